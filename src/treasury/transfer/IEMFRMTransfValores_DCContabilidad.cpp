// The transfer's accounting lines ("Contabilidad") in entry mode, on the accounting grids' engine
// documents::GrillaRenglonesContables as the receipt's, the payment order's and the canje's: the checks of
// a carátula document's line by the transfer's rules (its accounting document, table 1, accounts
// imputable in the cash desk, the reserved kinds of account classified for any voucher), the refresh of an
// accepted cell, the keys with appended and deleted rows, the row mark, the two lookups and a bank line's
// voucher. The grid's events stay on the kit's documents::GrillaDocumento.
#include "documents/accounting_grid/GrillaRenglonesContables.h"
#include "treasury/transfer/IEMFRMTransfValores.h"

#include <memory>
#include <utility>

namespace treasury::transfer {

namespace {
// The accounting table the transfer's grid stands for, incoming and outgoing transfers alike.
constexpr std::uint8_t kTabla = 1;
}  // namespace

void IEMFRMTransfValores::ConectarDCContabilidad() {
    documents::GrillaDocumento& grilla = Grilla(solapa::Contabilidad);
    documents::GrillaDocumento::Ganchos& c = grilla.ganchos();
    c.validarCelda = [this](int fila, int columna) {
        return SsprDCContabilidad_ValidarCelda(fila, columna, PR_Aux_DocContable, kTabla, true);
    };
    c.validarFila = [this](int fila) {
        return SsprDCContabilidad_ValidarFila(fila, PR_Aux_DocContable, kTabla, true);
    };
    c.recalcularCelda = [this](int fila, int columna) {
        SsprDCContabilidad_ActualizarFila(fila, columna, PR_Aux_DocContable, kTabla);
    };
    c.salirCelda = [this](int columna, int fila, int nuevaColumna, int nuevaFila) {
        return SsprDCContabilidad_SalirCelda(columna, fila, nuevaColumna, nuevaFila, PR_Aux_DocContable,
                                             kTabla, true);
    };
    c.procesarTecla = [this](int fila, int columna, int& tecla, bool editable) {
        SsprDCContabilidad_ProcesarTecla(fila, columna, tecla, editable, PR_Aux_DocContable, kTabla, true);
    };
    c.totales = [this] { TotalesDCContabilidad(); };
    documents::GrillaRenglonesContables::Ganchos h = documents::GanchosLineasComprobante(
        s_,
        {[this]() -> forms::DefinicionTabla& { return Tabla(solapa::Contabilidad); },
         [this](int fila, int columna) {
             return SsprDCContabilidad_ValidarCelda(fila, columna, PR_Aux_DocContable, kTabla, true);
         },
         [this](int fila) { return SsprDCContabilidad_ValidarFila(fila, PR_Aux_DocContable, kTabla, true); },
         [this](int fila, int columna) {
             SsprDCContabilidad_ActualizarFila(fila, columna, PR_Aux_DocContable, kTabla);
         },
         PR_Aux_DocContable, PR_Aux_ConContable, PR_Aux_PlanCuentas,
         [this](int fila, int columna) { SsprDCContabilidad_LlenarCelda(fila, columna, nullptr); },
         [this] { return edicion(); }, [this] { TotalesDCContabilidad(); }});
    h.documento = [this]() -> const data::Recordset& { return *docLineas_; };
    h.tablaContable = kTabla;
    h.dialogoBancario = [this](int fila, std::uint8_t modo) {
        SsprDCContabilidad_AbrirComprobanteBancario(fila, modo);
    };
    // The dialog fills the bank cells the row check then tests.
    h.dialogoAntesDeFila = true;
    contable_ = std::make_unique<documents::GrillaRenglonesContables>(s_, *this, SsprDCContabilidad,
                                                                      grilla.Moviendo(), std::move(h));
    SsprDCContabilidad.onButtonClicked = [this](int columna, int fila, int) {
        if (edicion()) SsprDCContabilidad_ButtonClicked(columna, fila);
    };
}

documents::ReglasLineaCaratula IEMFRMTransfValores::ReglasLinea(const data::Recordset& doc,
                                                                std::uint8_t tabla, bool caja) {
    docLineas_ = &doc;
    documents::ReglasLineaCaratula r;
    r.tabla = tabla;
    r.imputCaja = caja;
    r.permisoFila = "SsprDCContabilidad";
    return r;
}

void IEMFRMTransfValores::TotalesDCContabilidad() {
    LlenarCampo(21);
    LlenarSolapa(solapa::Totales);
    LlenarCampo(33, &FdblTotalIngresos);
    LlenarCampo(34, &FdblTotalEgresos);
    LlenarCampo(35, &FdblTotalNeto);
}

bool IEMFRMTransfValores::SsprDCContabilidad_ValidarCelda(int fila, int columna, const data::Recordset& doc,
                                                          std::uint8_t tabla, bool caja) {
    return contable_->ValidarCeldaCaratula(fila, columna, ReglasLinea(doc, tabla, caja));
}

bool IEMFRMTransfValores::SsprDCContabilidad_ValidarFila(int fila, const data::Recordset& doc,
                                                         std::uint8_t tabla, bool caja) {
    return contable_->ValidarFilaCaratula(fila, ReglasLinea(doc, tabla, caja));
}

void IEMFRMTransfValores::SsprDCContabilidad_ActualizarFila(int fila, int columna, const data::Recordset& doc,
                                                            std::uint8_t tabla) {
    ReglasLinea(doc, tabla, true);
    contable_->ActualizarCelda(fila, columna);
}

void IEMFRMTransfValores::SsprDCContabilidad_ProcesarTecla(int fila, int columna, int& tecla, bool editable,
                                                           const data::Recordset& doc, std::uint8_t tabla,
                                                           bool caja) {
    ReglasLinea(doc, tabla, caja);
    contable_->ProcesarTecla(fila, columna, tecla, editable);
}

bool IEMFRMTransfValores::SsprDCContabilidad_SalirCelda(int columna, int fila, int nuevaColumna,
                                                        int nuevaFila, const data::Recordset& doc,
                                                        std::uint8_t tabla, bool caja) {
    ReglasLinea(doc, tabla, caja);
    return contable_->SalirCelda(columna, fila, nuevaColumna, nuevaFila);
}

void IEMFRMTransfValores::SsprDCContabilidad_MarcarFila(int fila, const data::Recordset& doc,
                                                        std::uint8_t tabla, bool caja) {
    ReglasLinea(doc, tabla, caja);
    Grilla(solapa::Contabilidad).MarcarDesmarcarFila(fila);
}

// The concept lookup offers the concepts of the transfer's UEN; the chart lookup, accounts imputable in
// the cash desk.
void IEMFRMTransfValores::SsprDCContabilidad_ButtonClicked(int columna, int fila) {
    contable_->ButtonClicked(columna, fila, SucursalEncabezado(), false, true);
}

// A bank line's voucher, dated by the transfer's entry date.
void IEMFRMTransfValores::SsprDCContabilidad_AbrirComprobanteBancario(int fila, std::uint8_t modo) {
    contable_->AbrirComprobanteBancario(fila, modo, FmskFechaIngreso.text());
}

}  // namespace treasury::transfer
