// The main menu walked on the demo company as a user would: every item a user can choose is chosen
// once, with every form of the program registered as at its start, and the items that still answer
// "Esta función todavía no está disponible." are the ones the README lists as not done yet.
#include "app/Programa.h"
#include "app/areas/RegistroAreas.h"
#include "app/demo/EmpresaDemo.h"
#include "app/menu/AccionesMenu.h"
#include "app/menu/ArbolMenu.h"
#include "app/menu/MFRMMenuPrincipal.h"
#include "forms/Aperturas.h"
#include "platform/ui/TestHost.h"
#include "tests/app/demo/Demo.h"
#include "tests/app/demo/DemoCopiada.h"
#include "tests/support/Scratch.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A host that answers everything as a user who only looks: a box is closed (No or Cancel where
// offered), a dialog cancelled, and a window that opens modally is closed again at once. It keeps
// which boxes an item showed before any window of its own opened.
class HostRecorrido : public ui::TestHost {
  public:
    ui::MsgResult showMessage(const ui::MessageBox& box) override {
        if (ventanasDelItem == 0 && box.text == forms::kFuncionNoDisponible) noDisponible = true;
        textosDelItem.push_back((ventanasDelItem ? "(en su ventana) " : "") + box.text);
        if (box.icon == ui::MsgIcon::Critical) errores.push_back(box.text);
        const auto botones = box.buttonList();
        if (std::find(botones.begin(), botones.end(), ui::MsgResult::No) != botones.end())
            return ui::MsgResult::No;
        return box.dismissResult();
    }
    std::optional<std::string> inputBox(const std::string&, const std::string&, const std::string&) override {
        return std::nullopt;
    }
    std::optional<std::string> openFileDialog(const ui::FileDialog&) override { return std::nullopt; }
    std::optional<std::string> saveFileDialog(const ui::FileDialog&) override { return std::nullopt; }
    std::optional<std::string> chooseFolder(const std::string&, const std::string&) override {
        return std::nullopt;
    }
    std::optional<ui::PrintSetup> printDialog(const ui::PrintSetup&) override { return std::nullopt; }

    // The menu itself runs the walk; every other window is closed as soon as it is shown.
    std::function<void(ui::Form&)> alMenu;
    int ventanasDelItem = 0;
    bool noDisponible = false;
    std::vector<std::string> textosDelItem;
    std::vector<std::string> errores;  // error boxes of the item being chosen

  protected:
    void runModal(ui::Form& form) override {
        if (form.name() == "MFRMMenuPrincipal" && alMenu) {
            auto recorrer = std::move(alMenu);
            alMenu = nullptr;
            recorrer(form);
            return;
        }
        ++ventanasDelItem;
        form.hide();
    }
    ui::MenuItem* runPopup(ui::Form&, ui::MenuItem&) override { return nullptr; }
};

// "Orvanel > Novedades de Cuentas": the captions from the menu bar down, without their accelerators.
std::string Ruta(const ui::MenuItem& item) {
    std::vector<std::string> partes;
    for (const ui::MenuItem* m = &item; m; m = m->parentItem()) {
        std::string c;
        for (char ch : m->caption())
            if (ch != '&') c += ch;
        while (!c.empty() && c.back() == ' ') c.pop_back();
        while (!c.empty() && c.front() == ' ') c.erase(c.begin());
        partes.push_back(c);
    }
    std::string ruta;
    for (auto p = partes.rbegin(); p != partes.rend(); ++p) ruta += (ruta.empty() ? "" : " > ") + *p;
    return ruta;
}

void Hojas(ui::MenuItem& item, std::vector<ui::MenuItem*>& hojas) {
    if (item.isSeparator() || !item.isAvailable()) return;
    if (item.items().empty()) {
        hojas.push_back(&item);
        return;
    }
    for (ui::MenuItem* hijo : item.items()) Hojas(*hijo, hojas);
}

// The list the README keeps between its two markers, one "- path" line an item.
std::set<std::string> ListaDelReadme() {
    std::ifstream in(std::filesystem::path(ORVANEL_SOURCE_DIR) / "README.md");
    std::set<std::string> lista;
    bool dentro = false;
    for (std::string linea; std::getline(in, linea);) {
        if (linea.find("<!-- menu-pendiente -->") != std::string::npos)
            dentro = true;
        else if (linea.find("<!-- /menu-pendiente -->") != std::string::npos)
            dentro = false;
        else if (dentro && linea.rfind("- ", 0) == 0)
            lista.insert(linea.substr(2));
    }
    return lista;
}

}  // namespace

TEST(DemoMenu, TheItemsThatAreNotAvailableYetAreTheOnesTheReadmeLists) {
    const auto carpeta = prueba::scratchFolder("demo-menu");
    std::filesystem::create_directories(carpeta / "bin");
    demo::ResultadoDemo r = prueba::DemoCopiada(carpeta / "datos" / "orvanel" / "demo", carpeta / "bin");
    ASSERT_TRUE(r.creada);
    app::RegistrarAreas();

    HostRecorrido host;
    std::set<std::string> pendientes;
    std::vector<std::string> recorridos;
    std::ostringstream errores;  // an item merely opened and closed shows no error
    {
        data::Session s(host);
        s.GLO_Subsistema = "Orvanel";
        app::Programa p(s);
        p.carpetaPrograma = carpeta / "bin";
        p.carpetaInstancia = carpeta / "bin";
        ASSERT_NO_FATAL_FAILURE(pruebademo::IngresarDemo(p, carpeta, r.clave));

        menu::MFRMMenuPrincipal m(s);
        host.alMenu = [&](ui::Form&) {
            std::vector<ui::MenuItem*> hojas;
            for (const auto& fila : menu::ArbolMenuPrincipal())
                if (fila.nivel == 0)
                    if (auto* barra = dynamic_cast<ui::MenuItem*>(m.findControl(std::string(fila.nombre))))
                        Hojas(*barra, hojas);
            for (ui::MenuItem* item : hojas) {
                const menu::AccionMenu* a = menu::BuscarAccion(item->name());
                if (!a || a->especial == menu::Especial::Salir) continue;
                host.ventanasDelItem = 0;
                host.noDisponible = false;
                host.textosDelItem.clear();
                host.errores.clear();
                item->choose();
                recorridos.push_back(Ruta(*item));
                for (const auto& e : host.errores) errores << Ruta(*item) << ": " << e << "\n";
                if (std::getenv("ORV_DEMO_MENU_TRAZA")) {
                    std::fprintf(stderr, "%s [%d]", Ruta(*item).c_str(), host.ventanasDelItem);
                    for (const auto& t : host.textosDelItem) std::fprintf(stderr, " | %s", t.c_str());
                    std::fprintf(stderr, "\n");
                }
                if (host.noDisponible) pendientes.insert(Ruta(*item));
            }
            m.hide();
        };
        m.PrimeraActivacion = true;
        m.showModal();
        m.unload();
        pruebademo::CerrarConexiones(s);
    }
    std::filesystem::remove_all(carpeta);

    EXPECT_GT(recorridos.size(), 50u) << "the walk reached the menu's items";
    EXPECT_EQ(errores.str(), "");
    const std::set<std::string> readme = ListaDelReadme();
    std::ostringstream faltan, sobran;
    for (const auto& p : pendientes)
        if (!readme.count(p)) faltan << "- " << p << "\n";
    for (const auto& p : readme)
        if (!pendientes.count(p)) sobran << "- " << p << "\n";
    EXPECT_EQ(faltan.str(), "") << "items that say they are not available and the README does not list";
    EXPECT_EQ(sobran.str(), "") << "items the README lists that work now";
}
