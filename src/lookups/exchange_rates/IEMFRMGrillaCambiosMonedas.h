#pragma once
// The daily exchange-rate table: the rates of IECAMBIOSDIARIOS between two days (either may be
// empty) of one currency or all, oldest first or by currency (a double click on the "Moneda"
// header), one rate shown, the list printed ("CotizacionesMonedas.rpt" over
// List_CotizacionesMonedas). Action 4, "Consulta de Cambios de Monedas", is how the "Cot." button
// of the document windows opens it (treasury::AbrirGrillaCambiosMonedas); Action 6,
// "Actualización de Cambios de Monedas", also adds, changes and deletes single rates and enters one
// rate for a range of days, through IEMFRMCambiosMonedas and IEMFRMCambiosMonedasFechas.
//
// The grid loads whenever it receives the focus, unless a filter field failed its check (the load
// flag); opened with a filter it loads at once, without one the focus waits in the from-date. After
// an entry window closes the grid loads again with its filters unchanged and selects the row worked
// on, or the rate just added. Every button asks its permission first (VerificarPermisoTransaccion);
// a refused one does nothing. The window gives nothing back; GR_Det_Cambios goes with Salir.
// The list and its grid routines: VentanaLista.h; the queries: LectorCambiosMonedas.h.
#include "lookups/VentanaLista.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Lists.h"
#include "reports/ReportesFormulario.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace reports {
struct Reportes;
}

namespace lookups {

class IEMFRMGrillaCambiosMonedas : public VentanaLista {
  public:
    explicit IEMFRMGrillaCambiosMonedas(data::Session& s);
    ~IEMFRMGrillaCambiosMonedas() override;
    bool AsignarPropiedad(std::string_view nombre, const db::Value& valor) override;

    // The filters to open with: days "dd/mm/yyyy" (or empty) and a currency (0: all).
    std::string ParFechaDesde;
    std::string ParFechaHasta;
    std::int16_t parmoneda = 0;
    // The report output Listar uses; one of its own when none is given.
    reports::Reportes* Reportes = nullptr;

    ui::Grid& FSPRGrillaCambios = grilla;
    std::unique_ptr<ResultadoAyuda>& GR_Det_Cambios = GR_Det;

    ui::Button& SCMDFecha = addTo<ui::Button>(SFRMFondo, "SCMDFecha");
    ui::MaskBox& FMSKFechaDesde = addTo<ui::MaskBox>(SFRMFondo, "FMSKFechaDesde", "##/##/####");
    ui::MaskBox& FMSKFechaHasta = addTo<ui::MaskBox>(SFRMFondo, "FMSKFechaHasta", "##/##/####");
    ui::Label& MLBLMoneda = addTo<ui::Label>(SFRMFondo, "MLBLMoneda");
    ui::ComboBox& McboMoneda = addTo<ui::ComboBox>(SFRMFondo, "McboMoneda");
    ui::Button& SCMDConsultar = addTo<ui::Button>(SFRMFondo, "SCMDConsultar");
    ui::Button& SCMDAgregar = addTo<ui::Button>(SFRMFondo, "SCMDAgregar");
    ui::Button& SCMDActualizar = addTo<ui::Button>(SFRMFondo, "SCMDActualizar");
    ui::Button& SCMDEliminar = addTo<ui::Button>(SFRMFondo, "SCMDEliminar");
    ui::Button& ScmdListar = addTo<ui::Button>(SFRMFondo, "ScmdListar");
    ui::Button& ScmdCambiosentreFechas = addTo<ui::Button>(SFRMFondo, "ScmdCambiosentreFechas");
    ui::Button& SCMDSalir = addTo<ui::Button>(SFRMFondo, "SCMDSalir");

  protected:
    ConsultaAyuda Consulta() override;
    std::string TextoCelda(int columna, const ColumnaAyuda& col) override;

  private:
    void PrimeraActivacion() override;
    void DespuesDeCargar() override;
    void ElegirFila() override;
    // The leave check of a filter field: the load flag is set again only when the field is right.
    void Filtro(ui::Control& campo, std::function<bool()> validar);
    bool ValidarFechaFiltro(ui::MaskBox& campo, bool esDesde);
    bool Permitido(const char* clave);
    // Consultar (4), Modificar (2) and Eliminar (3): the entry window on the current row.
    void AbrirCambio(std::uint8_t accion, const char* clave);
    void SCMDAgregar_Click();
    void ScmdCambiosentreFechas_Click();
    void ScmdListar_Click();
    void SCMDSalir_Click();
    // After an entry window: repainted, the pointer back and the grid loaded again.
    void VolverALaGrilla();
    void RecordarFila(forms::ResultadoGrilla* fila);

    reports::ReportesFormulario reportesPropios_;
};

}  // namespace lookups
