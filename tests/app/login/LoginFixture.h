// The whole start-up on the test host with the real login installed: a demo company created in a
// scratch folder (start-up database, company database, Sistema.ini), the background window run to
// its end, and what it left: session, start-up log, audit rows, settings.
#pragma once

#include "app/MFRMFondo.h"
#include "app/MFRMPrimero.h"
#include "app/demo/EmpresaDemo.h"
#include "app/login/Login.h"
#include "app/login/MFRMPassword.h"
#include "app/security/Registro.h"
#include "data/ClaveUsuario.h"
#include "data/config/Loguin.h"
#include "database/startup/StartupDatabase.h"
#include "platform/os/SettingsStore.h"
#include "platform/ui/TestHost.h"
#include "tests/app/demo/DemoCopiada.h"
#include "tests/support/Aperturas.h"
#include "tests/support/Filas.h"
#include "tests/support/Scratch.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace logintest {

// Types the user and password and presses "&Aceptar".
inline void ingresar(login::MFRMPassword& d, const std::string& usuario, const std::string& clave) {
    d.FTXTUsuario.setText(usuario);
    d.FTXTPassword.setText(clave);
    d.clickControl(d.SCMDAceptar);
}

class LoginTest : public ::testing::Test {
  protected:
    LoginTest() : s_(host_), p_(s_) {
        carpeta_ = prueba::scratchFolder("login");
        p_.carpetaPrograma = carpeta_;
        p_.carpetaInstancia = carpeta_;
        host_.setScreen({1280, 1024});
        demo_ = prueba::DemoCopiada(carpeta_ / "demo", carpeta_);
        clave_ = demo_.clave;
        permisos::RegistrarFormularios();
        login::OpcionesLogin op;
        op.archivoConfiguracion = carpeta_ / "settings.ini";
        opciones_ = op;
        p_.MostrarMenuPrincipal = [this](app::Programa&, app::MFRMFondo&) { menu_ = true; };
    }
    ~LoginTest() override {
        primero_.reset();
        std::error_code ec;
        std::filesystem::remove_all(carpeta_, ec);
    }

    std::filesystem::path baseEmpresa() const { return carpeta_ / "demo" / demo::kArchivoEmpresa; }
    std::unique_ptr<db::Connection> empresa() const {
        return db::open(db::ConnectionString::sqlite(baseEmpresa().string()));
    }
    // Another user of the own UEN.
    void agregarUsuario(const std::string& usuario, const std::string& clave, const char* supervisor = "N") {
        prueba::usuario(*empresa(), usuario, clave, supervisor);
    }
    // A second company in the start-up database, a copy of the demo company under another name.
    void agregarEmpresa(std::int32_t codigo, const std::string& nombre) {
        std::filesystem::path archivo = carpeta_ / "demo" / ("empresa" + std::to_string(codigo) + ".db");
        std::filesystem::copy_file(baseEmpresa(), archivo);
        db::open(db::ConnectionString::sqlite(archivo.string()))
            ->execute("UPDATE DATOSLISTADOS SET DAT_EMPRESA = ?", {db::Value(nombre)});
        database::StartupDatabase inicio(demo_.baseInicio);
        database::Company c;
        c.IN_CODIGO = codigo;
        c.IN_EMPRESA = nombre;
        c.IN_BASESQL = archivo.filename().string();
        c.IN_PRODUCTO = "T";
        inicio.add(c);
    }

    // The script the login dialog runs while it is shown.
    void alIngresar(std::function<void(login::MFRMPassword&)> accion) {
        host_.onModal("MFRMPassword",
                      [accion](ui::Form& f) { accion(static_cast<login::MFRMPassword&>(f)); });
    }

    // Runs the program to its end, as main() does.
    void arrancar() {
        login::InstalarLogin(p_, opciones_);
        primero_ = std::make_unique<app::MFRMPrimero>(p_);
        primero_->show();
    }

    std::vector<std::string> lineasLog() const {
        std::ifstream in(p_.logInicio.ruta(), std::ios::binary);
        std::vector<std::string> out;
        std::string linea;
        while (std::getline(in, linea)) {
            if (!linea.empty() && linea.back() == '\r') linea.pop_back();
            out.push_back(linea);
        }
        return out;
    }
    std::string textoLog() const {
        std::ifstream in(p_.logInicio.ruta(), std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    std::vector<std::string> auditoria() const {
        std::vector<std::string> out;
        db::RecordSet rs =
            // The session's rows: the demo's stored documents come with theirs, which name their entries.
            empresa()->query(
                "SELECT AUD_USUARIO, AUD_INFORMACION FROM AUDITORIA WHERE AUD_ASIENTO = 0 ORDER BY "
                "AUD_FECHA");
        for (; !rs.eof(); rs.moveNext())
            out.push_back(rs["AUD_INFORMACION"].toText() + " [" + rs["AUD_USUARIO"].toText() + "]");
        return out;
    }
    std::string leerConfiguracion(const char* valor) const {
        return os::LeerRegistro(os::SettingsStore(carpeta_ / "settings.ini"), config::kClaveLoguin, valor);
    }

    ui::TestHost host_;
    data::Session s_;
    app::Programa p_;
    std::filesystem::path carpeta_;
    demo::ResultadoDemo demo_;
    std::string clave_;
    login::OpcionesLogin opciones_;
    std::unique_ptr<app::MFRMPrimero> primero_;
    bool menu_ = false;
};

}  // namespace logintest
