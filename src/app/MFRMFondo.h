#pragma once
// The background window: behind every other window for the whole session. On load it refuses a
// second instance and checks the regional formats; on its first activation it runs the login,
// writes the entry audit row, shows the main menu, writes the exit row and ends the program.
// Other areas write into its title panels and status bar.
#include "app/Programa.h"
#include "platform/db/RecordSet.h"
#include "platform/ui/Control.h"
#include "platform/ui/Form.h"
#include "platform/ui/Lists.h"

#include <exception>
#include <optional>
#include <string_view>
#include <vector>

namespace app {

class MFRMPrimero;

// Status-bar panels by number.
namespace panel {
inline constexpr int Fecha = 1, Usuario = 2, Mensajes = 3, FechaSistema = 4, Hora = 5, Mayusculas = 6,
                     Numerico = 7, Insertar = 8;
}

// The colour of a product letter ("C", "T", "G"): the title panels' and its logo's; none for
// another letter.
std::optional<ui::Color> ColorProducto(std::string_view producto);

class MFRMFondo : public ui::Form {
  public:
    MFRMFondo(Programa& programa, MFRMPrimero& primero);

    ui::Panel& SSSPanelIzquierdo = add<ui::Panel>("SSSPanelIzquierdo");
    ui::Panel& SSSPanelCentro = add<ui::Panel>("SSSPanelCentro");
    ui::Panel& SSSPanelDerecho = add<ui::Panel>("SSSPanelDerecho");
    ui::Line& Line1 = add<ui::Line>("Line1");
    ui::StatusBar& sb = add<ui::StatusBar>("sb");
    ui::Timer& MTMRMuestraFecha = add<ui::Timer>("MTMRMuestraFecha");
    ui::Label& MLBLVerificandoPerfil = add<ui::Label>("MLBLVerificandoPerfil");
    ui::FileListBox& MFILArchivos = add<ui::FileListBox>("MFILArchivos");

    bool PrimeraActivacion = false;
    db::RecordSet ADO_FechasStatusBar;

    // Paints the three title panels in the shaded colour with white text.
    void SombrearForm();
    // The title panels' colour and the start-up window's icon by the chosen company's product
    // letter ("C", "T", "G"); any other letter leaves them as they were.
    void ColorearPorProducto(std::string_view producto);
    // The start-up window behind it (the login sets its icon by product).
    MFRMPrimero& primero() const { return primero_; }
    // Closes the read and write connections and the gateway's connection, and ends the program.
    void CerrarAplicacion();
    bool VerificarConfiguracionRegional();

    // The colours SombrearForm steps through, from RGB(145, 36, 39) down.
    const std::vector<ui::Color>& bandasSombreado() const { return bandas_; }

  private:
    void Form_Load();
    void Form_Activate();
    void Form_KeyPress(int& KeyAscii);
    void MTMRMuestraFecha_Timer();
    void Acomodar();
    void MostrarErrorInicializacion(const std::exception& e);
    bool Auditar(const std::string& usuario, const std::string& informacion);

    Programa& programa_;
    MFRMPrimero& primero_;
    bool fechasAbiertas_ = false;
    std::vector<ui::Color> bandas_;
};

}  // namespace app
