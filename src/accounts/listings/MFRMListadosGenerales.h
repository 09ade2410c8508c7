#pragma once
// The general listings, by `Listado`: the menu opens 2 "Detalle Facturación de Artículos entre
// Fechas" (List_FacturacionPeriodo into "facturacionperiodo.rpt": item groups, purchase or sale,
// commercialisation, order) and 19 "Detalle Facturación entre Fechas" (List_FacturacionPeriodoCabeza
// into "facturacionperiodocabeza.rpt", by classifier); the form also takes the pending notes by UEN
// (4, 5), the warehouse movements (6, 7, 8, 14 to 17, 20 to 22), the internal taxes (18) and the
// movements for stock (23), each showing only the fields its listing needs. A user with UENs he may
// not consult lists one UEN at a time. After each print the selection is back to its starting values.
#include "accounts/listings/ImpresionListados.h"
#include "data/Session.h"
#include "forms/Libreria.h"
#include "platform/ui/Control.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Lists.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace accounts {

class MFRMListadosGenerales : public forms::Formulario {
  public:
    explicit MFRMListadosGenerales(data::Session& s);

    ui::Label& MLBLUen = add<ui::Label>("MLBLUen");
    ui::ComboBox& MCBXUen = add<ui::ComboBox>("MCBXUen");
    ui::Frame& SFRMDeposito = add<ui::Frame>("SFRMDeposito");
    ui::Label& MLBLDeposito = addTo<ui::Label>(SFRMDeposito, "MLBLDeposito");
    ui::IntegerBox& FPLIDeposito = addTo<ui::IntegerBox>(SFRMDeposito, "FPLIDeposito");
    ui::Label& MLBLDepositofinal = addTo<ui::Label>(SFRMDeposito, "MLBLDepositofinal");
    ui::IntegerBox& FPLIDepositofinal = addTo<ui::IntegerBox>(SFRMDeposito, "FPLIDepositofinal");
    ui::Frame& SFRMRubro = add<ui::Frame>("SFRMRubro");
    ui::CheckBox& SCHKTodos = addTo<ui::CheckBox>(SFRMRubro, "SCHKTodos");
    ui::TextBox& FTXTRubroInicial = addTo<ui::TextBox>(SFRMRubro, "FTXTRubroInicial");
    ui::Button& SCMDAyudaRubroInicial = addTo<ui::Button>(SFRMRubro, "SCMDAyudaRubroInicial");
    ui::TextBox& FTXTDescripcionInicial = addTo<ui::TextBox>(SFRMRubro, "FTXTDescripcionInicial");
    ui::TextBox& FTXTRubroFinal = addTo<ui::TextBox>(SFRMRubro, "FTXTRubroFinal");
    ui::Button& SCMDAyudaRubroFinal = addTo<ui::Button>(SFRMRubro, "SCMDAyudaRubroFinal");
    ui::TextBox& FTXTdescripcionFinal = addTo<ui::TextBox>(SFRMRubro, "FTXTdescripcionFinal");
    ui::Frame& SFRMPeriodo = add<ui::Frame>("SFRMPeriodo");
    ui::Label& MLBLFechadesde = addTo<ui::Label>(SFRMPeriodo, "MLBLFechadesde");
    ui::DateBox& FPDTFechadesde = addTo<ui::DateBox>(SFRMPeriodo, "FPDTFechadesde");
    ui::Label& MLBLFechahasta = addTo<ui::Label>(SFRMPeriodo, "MLBLFechahasta");
    ui::DateBox& FPDTFechahasta = addTo<ui::DateBox>(SFRMPeriodo, "FPDTFechahasta");
    ui::Frame& SFRMContable = add<ui::Frame>("SFRMContable");
    ui::Label& MLBLPeriodoContable = addTo<ui::Label>(SFRMContable, "MLBLPeriodoContable");
    ui::TextBox& FmskPeriodo = addTo<ui::TextBox>(SFRMContable, "FmskPeriodo");
    ui::Frame& SFRMArticulos = add<ui::Frame>("SFRMArticulos");
    ui::Label& MLBLArticuloDesde = addTo<ui::Label>(SFRMArticulos, "MLBLArticuloDesde");
    ui::IntegerBox& FPLIArticuloDesde = addTo<ui::IntegerBox>(SFRMArticulos, "FPLIArticuloDesde");
    ui::Button& SCMDAyudaArticuloDesde = addTo<ui::Button>(SFRMArticulos, "SCMDAyudaArticuloDesde");
    ui::Label& MLBLArticuloHasta = addTo<ui::Label>(SFRMArticulos, "MLBLArticuloHasta");
    ui::IntegerBox& FPLIArticuloHasta = addTo<ui::IntegerBox>(SFRMArticulos, "FPLIArticuloHasta");
    ui::Button& SCMDAyudaArticuloHasta = addTo<ui::Button>(SFRMArticulos, "SCMDAyudaArticuloHasta");
    ui::Label& MLBLTipo = add<ui::Label>("MLBLTipo");
    ui::OptionButton& SOPTCompra = add<ui::OptionButton>("SOPTCompra");
    ui::OptionButton& SOPTVenta = add<ui::OptionButton>("SOPTVenta");
    ui::Label& MLBLComercializacion = add<ui::Label>("MLBLComercializacion");
    ui::ComboBox& MDBCComercializacion = add<ui::ComboBox>("MDBCComercializacion");
    ui::Frame& MFRAOrden = add<ui::Frame>("MFRAOrden");
    ui::OptionButton& MOPTPorEmision = addTo<ui::OptionButton>(MFRAOrden, "MOPTPorEmision");
    ui::OptionButton& MOPTPor1erVto = addTo<ui::OptionButton>(MFRAOrden, "MOPTPor1erVto");
    ui::Button& SCMDClasificador = add<ui::Button>("SCMDClasificador");
    ui::ComboBox& MCBXClasificador = add<ui::ComboBox>("MCBXClasificador");
    ui::Button& SCMDAceptar = add<ui::Button>("SCMDAceptar");
    ui::Button& SCMDSalir = add<ui::Button>("SCMDSalir");

    // ---- public members, set before the showing
    std::int16_t Listado = 2;
    bool PrimeraActivacion = false;
    SalidaListados Salida;

    bool AsignarPropiedad(std::string_view nombre, const db::Value& valor);

    // The first day of the invoicing period for a session date: 1 March of its year from March on,
    // else of the year before.
    static db::DateTime FechaDesdeInicial(const db::DateTime& fechaResto);
    // The commercialisation codes, by the combo's index ("Maquila (MAQ)" is 'MQL').
    static std::string CodigoComercializacion(int indice);

    // The variant's listing, its template and its arguments from the current selection.
    struct ListadoGeneral {
        std::string procedimiento, archivo;
        ArgumentosListado argumentos;
    };
    ListadoGeneral ArmarListado() const;

  private:
    void Form_Load();
    void Form_Activate();
    bool CargarUenesListado();
    void InicializarSeleccionFacturacion();
    void SCHKTodos_Click();
    void Rubro_LostFocus(ui::TextBox& rubro, ui::TextBox& descripcion);
    void AyudaRubro(ui::TextBox& rubro, ui::TextBox& descripcion);
    void Deposito_LostFocus(ui::IntegerBox& deposito);
    void AyudaArticulo(ui::IntegerBox& articulo);
    bool VerificarSeleccion();
    void SCMDAceptar_Click();

    data::Session& s_;
    std::string modoAnterior_;
    std::string tipoEmpresa_;  // PAL_TIPOEMPRESA: "T" looks articles up among the billing concepts
    // The movement type the warehouse-movement listings pass first: none is set in this system.
    std::string tipoMovimiento_;
    bool tieneExcluidas_ = false;
    bool buscandoRubro_ = false;
};

}  // namespace accounts
