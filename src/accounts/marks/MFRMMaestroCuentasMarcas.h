#pragma once
// "Marcaciones de una Cuenta Corriente": the marks one account carries. The account browse's pop-up
// item "Marcas" opens it with the account in the header controls FPLIUen, FPLICodigoCuenta and
// FTXTNombre; the grid lists every mark of the catalogue MAESTROCUENTASMARCAS with a tick for those
// the account has. Nothing is written until "&Grabar", which compares the grid with the stored rows
// inside one transaction with its audit row (posting/GrabarMarcasCuenta.h). A failed save keeps the
// form open with the user's ticks. "&Salir" leaves GLO_Respuesta False and the chosen account 0.
#include "data/Session.h"
#include "forms/Libreria.h"
#include "platform/ui/Control.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Grid.h"

#include <string>
#include <string_view>

namespace accounts {

class MFRMMaestroCuentasMarcas : public forms::Formulario {
  public:
    explicit MFRMMaestroCuentasMarcas(data::Session& s);

    bool PrimeraActivacion = false;
    // A caller's input by its property name (the header controls among them).
    bool AsignarPropiedad(std::string_view nombre, const db::Value& valor);

    // The grid's columns.
    static constexpr int ColMarca = 1, ColDescripcion = 2, ColSiNo = 3;

    ui::Frame& SFRMCuenta = add<ui::Frame>("SFRMCuenta");
    ui::Label& MLBLCuenta = addTo<ui::Label>(SFRMCuenta, "MLBLCuenta");
    ui::IntegerBox& FPLIUen = addTo<ui::IntegerBox>(SFRMCuenta, "FPLIUen");
    ui::IntegerBox& FPLICodigoCuenta = addTo<ui::IntegerBox>(SFRMCuenta, "FPLICodigoCuenta");
    ui::TextBox& FTXTNombre = addTo<ui::TextBox>(SFRMCuenta, "FTXTNombre");
    ui::Grid& FSPRMaestroCuentasMarcas = add<ui::Grid>("FSPRMaestroCuentasMarcas");
    ui::Button& SCMDGrabar = add<ui::Button>("SCMDGrabar");
    ui::Button& SCMDSalir = add<ui::Button>("SCMDSalir");

  private:
    void Form_Activate();
    // The catalogue into the grid with the account's ticks; false (after the message) when the
    // catalogue is empty.
    bool CargarMarcasCuenta();
    void SCMDGrabar_Click();
    void SCMDSalir_Click();
    void Cerrar();

    data::Session& s_;
    std::string modo_;
};

}  // namespace accounts
