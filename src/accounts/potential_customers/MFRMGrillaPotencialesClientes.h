#pragma once
// "Maestro de Clientes Potenciales": the browse of the potential customers (the account browse's
// pop-up "Potencial Cliente", GLO_Modo empty) and, in GLO_Modo "S", their selection (the choice in
// GLO_UenElegida, GLO_CodigoElegido, GLO_NombreElegido). The list: the name search "al principio"
// (the names from the text on) or "en cualquier parte", the UEN filter and, in the zone-and-segment
// layout (behaviour option 75), the customer type, segment and zone; re-read whenever the grid gets
// the focus and at each change of the search text, every value bound. Agregar, Modificar, Borrar and
// the double click open MFRMNovedadesPotencialesClientes, the pop-up "Contactos" the contacts of the
// potential customer (MFRMGrillaMaestroCuentasContactos, by name); each runs through one routine
// (Abrir): the permission of its key, the chosen row, the simulated-UEN rule.
// The list and its grid routines: lookups/VentanaLista.h.
#include "lookups/VentanaLista.h"
#include "platform/ui/Control.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Lists.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace accounts {

class MFRMGrillaPotencialesClientes : public lookups::VentanaLista {
  public:
    explicit MFRMGrillaPotencialesClientes(data::Session& s);

    // Only the potential customers of one seller (no caller of this system sets it).
    bool Estimacion = false;
    std::int16_t UenVendedorEstimacion = 0;
    std::int32_t CodigoVendedorEstimacion = 0;
    bool AsignarPropiedad(std::string_view nombre, const db::Value& valor) override;

    ui::Grid& FSPRGrillaPotencialesClientes = grilla;
    ui::Button& SCMDBuscar = addTo<ui::Button>(SFRMFondo, "SCMDBuscar");
    ui::TextBox& FTXTBuscar = addTo<ui::TextBox>(SFRMFondo, "FTXTBuscar");
    ui::OptionButton& MOPTBuscarInicial = addTo<ui::OptionButton>(SFRMFondo, "MOPTBuscarInicial");
    ui::OptionButton& MOPTBuscarLike = addTo<ui::OptionButton>(SFRMFondo, "MOPTBuscarLike");
    ui::Button& SCMDUen = addTo<ui::Button>(SFRMFondo, "SCMDUen");
    ui::IntegerBox& FPLIUen = addTo<ui::IntegerBox>(SFRMFondo, "FPLIUen");
    ui::TextBox& FTXTNombreuen = addTo<ui::TextBox>(SFRMFondo, "FTXTNombreuen");
    ui::Label& MLBLTipoCliente = addTo<ui::Label>(SFRMFondo, "MLBLTipoCliente");
    ui::ComboBox& MDBCTipoCliente = addTo<ui::ComboBox>(SFRMFondo, "MDBCTipoCliente");
    ui::Label& MLBLSegmento = addTo<ui::Label>(SFRMFondo, "MLBLSegmento");
    ui::IntegerBox& FPLICodigoActividad = addTo<ui::IntegerBox>(SFRMFondo, "FPLICodigoActividad");
    ui::TextBox& FTXTDescripcionActividad = addTo<ui::TextBox>(SFRMFondo, "FTXTDescripcionActividad");
    ui::Label& MLBLZona = addTo<ui::Label>(SFRMFondo, "MLBLZona");
    ui::IntegerBox& FPLICodigoUbicacion = addTo<ui::IntegerBox>(SFRMFondo, "FPLICodigoUbicacion");
    ui::TextBox& FTXTDescripcionUbicacion = addTo<ui::TextBox>(SFRMFondo, "FTXTDescripcionUbicacion");
    ui::Button& SCMDAgregar = addTo<ui::Button>(SFRMFondo, "SCMDAgregar");
    ui::Button& SCMDModificar = addTo<ui::Button>(SFRMFondo, "SCMDModificar");
    ui::Button& SCMDBorrar = addTo<ui::Button>(SFRMFondo, "SCMDBorrar");
    ui::Button& SCMDSeleccionar = addTo<ui::Button>(SFRMFondo, "SCMDSeleccionar");
    ui::Button& SCMDSalir = addTo<ui::Button>(SFRMFondo, "SCMDSalir");
    ui::MenuItem& MNUPopUpMenu = add<ui::MenuItem>("MNUPopUpMenu");
    ui::MenuItem& MNUGrillaContactos = add<ui::MenuItem>("MNUGrillaContactos", &MNUPopUpMenu);

  protected:
    lookups::ConsultaAyuda Consulta() override;
    std::string Orden() override;

  private:
    void PrimeraActivacion() override;
    void DespuesDeCargar() override;
    void ElegirFila() override;
    bool EsSeleccion() const { return modo_ == "S"; }
    // The active row into GLO_UenElegida, GLO_CodigoElegido and GLO_NombreElegido; false without one.
    bool LeerPotencialElegido();
    // Agregar (no row), Modificar, Borrar, Contactos: the one path of every action that opens a form.
    void Abrir(const char* clave, const char* modo, bool contactos);
    void FPLIUen_LostFocus();
    void FPLICodigoActividad_LostFocus();
    void FPLICodigoUbicacion_LostFocus();
    void FSPRGrillaPotencialesClientes_RightClick(int columna, int fila);
    void SCMDSeleccionar_Click();
    void Cerrar();

    std::string modo_;
    bool zonaSegmento_ = false;
};

}  // namespace accounts
