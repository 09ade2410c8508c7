// The lines grid while a voucher is entered: the per-line formulas, the check of every line and of a
// cell left, the keys (F8 stock, F9 a billing concept, Supr a line, F12 the end of the entry), a
// remito line's warehouse and the cost of a line from the cost list in force.
#include "business/ValidadoresCodigo.h"
#include "data/FuncionesAPIs.h"
#include "documents/GrabacionComprobante.h"
#include "platform/db/Rounding.h"
#include "platform/os/Text.h"
#include "vouchers/ImputacionesAjuste.h"
#include "vouchers/sales_invoicing/GrillasFacturacion.h"
#include "vouchers/sales_invoicing/MFRMVentasFacturacionRenglonPedido.h"

namespace vouchers {
namespace {

constexpr const char* kAtencion = "Atención";
constexpr const char* kCantidadInvalida =
    "Cantidad a Facturar debe ser Mayor que 0 y Menor o Igual a Pendiente de Facturar";

// Reads the cell through value(), not text(), so the checks below compare numbers and not what the
// cell displays.
double celda(const ui::Grid& g, int fila, int col) {
    return NumeroTexto(g.value(fila, col));
}

// Returns null for a code that has no sentence here. That covers "D", where the warehouse lookup
// has already been shown, and the empty code left when the check ended in an error. The caller
// then refuses without a second message.
const char* mensajeFalta(const std::string& codigo) {
    if (codigo == "P") return "Falta Ingresar Precio Unitario";
    if (codigo == "I") return "Falta Ingresar Item correspondiente al Concepto de Facturación";
    if (codigo == "C") return "Valor Cantidad Invalido";
    if (codigo == "T") return "Importe Total del renglon no puede ser 0";
    if (codigo == "CE") return "Costo Erroneo en Nota de Venta ";
    if (codigo == "B") return "Falta Ingresar Imputación Contable";
    return nullptr;
}

}  // namespace

// RecalculoHabilitado is the common brake of these handlers: code that writes cells or boxes
// itself turns it off first, so its own writes do not start the calculation again.
void MFRMVentasFacturacionRenglonPedido::conectarRenglones() {
    ui::Grid& g = FSPRFacturaRenglon;
    g.onKeyDown = [this](int& tecla, int) { FSPRFacturaRenglon_KeyDown(tecla); };
    g.onLeaveCell = [this](int col, int fila, int nc, int nf, bool& cancel) {
        FSPRFacturaRenglon_LeaveCell(col, fila, nc, nf, cancel);
    };
    g.onGotFocus = [this] { FSPRFacturaRenglon_GotFocus(); };
    // Stays quiet during a bulk change such as a line deletion, because that code calls
    // CalcularTotales itself once the grid is consistent again.
    g.onGridChange = [this](int, int) {
        if (RecalculoHabilitado) CalcularTotales();
    };
    g.onRightClick = [this](int, int, int, int, int) { AgregaConcepto(); };
    // ValidarRenglonesFactura returns true for a faulty grid, so true cancels here. A form that is
    // closing skips the check, otherwise incomplete lines would hold the user in it.
    g.onValidate = [this](bool& cancel) {
        if (LOC_Modo == "A" && !saliendo() && ValidarRenglonesFactura()) cancel = true;
    };
    // A change in one of these six boxes only re-adds the grand total and leaves the lines alone.
    // CalcularTotales keeps the flag off while it fills them and asks for the sum once at the end.
    for (ui::DecimalBox* d :
         {&FPDSSubtotal, &FPDSIVA, &FPDSAcrecIVA, &FPDSPercIVa, &FPDSPercIIBB, &FPDSImpuestosInternos})
        d->onChange = [this] {
            if (RecalculoHabilitado) CalcularTotalComprobante();
        };
    // No call to CalcularTotales is needed here: ActualizarCambiosRenglones ends with it when the
    // grid has lines.
    FPDSCotizacionDolar.onChange = [this] {
        if (LOC_Modo == "A" && RecalculoHabilitado) ActualizarCambiosRenglones(0);
    };
    FPDSCotizacionDolar.onValidate = [this](bool& cancel) {
        if (LOC_Modo != "A" || saliendo() || NumeroTexto(FPDSCotizacionDolar.value()) != 0) return;
        host().msgBox("Se debe Ingresar un Valor", ui::msg::Exclamation, kAtencion);
        cancel = true;
    };
}

// Row 0 stands for the whole grid, any other number for that row alone. With 3 rows, 0 gives rows
// 1 to 3 and 21 formulas, while 2 gives the 7 formulas of row 2. On an empty grid the loop does
// not run and an empty list is handed over.
void MFRMVentasFacturacionRenglonPedido::AsignarFormulasRenglon(int fila) {
    ui::Grid& g = FSPRFacturaRenglon;
    std::vector<ui::Grid::CellFormula> formulas;
    const int desde = fila == 0 ? 1 : fila, hasta = fila == 0 ? g.maxRows() : fila;
    for (int r = desde; r <= hasta; ++r)
        for (const auto& [col, formula] : {std::pair{RenColPrecio, &LOC_FormulaPrecio},
                                           {RenColImporte, &LOC_FormulaImporte},
                                           {RenColIva, &LOC_FormulaIVA},
                                           {RenColAcrecentamiento, &LOC_FormulaAcrecIVA},
                                           {RenColPercepcionIva, &LOC_FormulaPercIVA},
                                           {RenColImporteImpuestoInterno, &LOC_FormulaImpInterno},
                                           {RenColCosto, &LOC_FormulaCosto}})
            formulas.push_back({r, col, *formula});
    // The formulas go to the grid in one call after the loop, not cell by cell.
    g.setFormulas(formulas);
}

// Stops at the first faulty line and leaves its reason in codigo, which mensajeFalta turns into a
// sentence. A grid without lines passes for a remito, but fails with "I" for other vouchers
// because no line set conItem.
bool MFRMVentasFacturacionRenglonPedido::Correcto_FSPRFacturaRenglon(std::string& codigo) {
    const ui::Grid& g = FSPRFacturaRenglon;
    const std::string& comprobante = s_.GLO_CodigoComprobante;
    bool conItem = false;
    codigo.clear();
    for (int fila = 1; fila <= g.maxRows(); ++fila) {
        const double cantidad = celda(g, fila, RenColCantidad);
        if (esRemito()) {
            // In a remito the price column holds the warehouse number, not a price. This call may
            // open the lookup and write the chosen number back to the cell, so the check can
            // change the grid.
            if (!ValidarDepositoRenglon(fila, static_cast<std::int16_t>(celda(g, fila, RenColPrecio)))) {
                codigo = "D";
                return false;
            }
            if (cantidad <= 0) {
                codigo = "C";
                return false;
            }
            // A remito line needs only its warehouse and a positive quantity; the price, account,
            // amount and cost checks below do not apply to it.
            continue;
        }
        const double precio = celda(g, fila, RenColPrecio);
        const bool bloqueado = g.locked(fila, RenColPrecio);
        // A zero price is refused only where the user could have typed one. A locked zero gets
        // past this test, yet the line still needs a nonzero amount further down. For conItem a
        // priced line counts if its price is unlocked; in "CO" and "CU" a locked price counts too.
        if (precio == 0 && !bloqueado)
            codigo = "P";
        else if (precio != 0 && (!bloqueado || comprobante == "CO" || comprobante == "CU"))
            conItem = true;
        // The codigo.empty() guards keep the first reason found. A line with neither price nor
        // quantity reports "P", not "C", so the order of these tests decides which message the
        // user sees.
        if (codigo.empty() && cantidad <= 0) codigo = "C";
        // The account is demanded only of a line that has a price.
        if (codigo.empty() && precio != 0 && os::Trim(g.text(fila, RenColImputacion)).empty()) codigo = "B";
        if (codigo.empty() && celda(g, fila, RenColImporte) == 0) codigo = "T";
        // The cost matters only when the voucher has a cost account. A line without its own cost
        // tries the purchase cost; the result stays in these local variables and is not written to
        // the grid.
        if (codigo.empty() && !CuentaContableComprobante.empty()) {
            double costo = celda(g, fila, RenColCostoMoneda), cambio = celda(g, fila, RenColCambioCosto);
            if (costo == 0) {
                std::string descripcion;
                costoCompraArticulo(os::Trim(g.text(fila, RenColRubro)),
                                    static_cast<std::int32_t>(celda(g, fila, RenColArticulo)), costo, cambio,
                                    descripcion);
            }
            // A cost that vanishes on rounding to cents is refused as well: 3 units at 0.001 with
            // rate 1 give 0.003, which rounds to 0.00 and yields "CE".
            if (costo == 0 || db::roundHalfEven(cantidad * costo * cambio, 2) == 0) codigo = "CE";
        }
        if (!codigo.empty()) return false;
    }
    // Reached when the lines passed one by one; what is still missing is a line that set conItem.
    if (!esRemito() && !conItem) {
        codigo = "I";
        return false;
    }
    return true;
}

// costo and cambio are filled by reference, so a caller's earlier values may be replaced. The
// lookup works with the peso currency and the voucher's own date.
void MFRMVentasFacturacionRenglonPedido::costoCompraArticulo(const std::string& rubro, std::int32_t articulo,
                                                             double& costo, double& cambio,
                                                             std::string& descripcion) {
    sales_invoicing::CostoCompraArticulo(s_, rubro, articulo, contextoMonedas().monedaPesos, fechaNota(),
                                         costo, cambio, descripcion);
}

// The result is inverted with respect to Correcto_FSPRFacturaRenglon: true means the lines are
// faulty and the caller must stop. An error during the check counts as faulty too, through the
// false given to ConManejoError.
bool MFRMVentasFacturacionRenglonPedido::ValidarRenglonesFactura() {
    std::string codigo;
    const bool correcto =
        forms::ConManejoError(host(), false, [&] { return Correcto_FSPRFacturaRenglon(codigo); });
    if (correcto) return false;
    if (const char* m = mensajeFalta(codigo)) host().msgBox(m, ui::msg::Exclamation, kAtencion);
    return true;
}

// Accepts a warehouse that exists and belongs to the business unit in process, or to another one
// when GLO_UsaDepositosAjenos allows it. Otherwise it opens the lookup, and the choice comes back
// in the session's GLO_DepositoElegido. Returns true when the line ends up with a warehouse, which
// is also written to the cell.
bool MFRMVentasFacturacionRenglonPedido::ValidarDepositoRenglon(int fila, std::int16_t deposito) {
    db::RecordSet rs;
    s_.GLO_SQLADO.GetRS(rs, s_.GLO_ConexionADO,
                        "SELECT DEP_DEPOSITO, DEP_UEN FROM DEPOSITOS WHERE DEP_DEPOSITO = ?",
                        {db::Value(deposito)});
    // Set before the test so that the accepted number and the one picked in the lookup leave by
    // the same path below.
    s_.GLO_DepositoElegido = deposito;
    if (rs.eof() || (rs["DEP_UEN"].toInt32Or(0) != s_.GLO_UenProceso && !s_.GLO_UsaDepositosAjenos)) {
        // Opening the lookup can make the grid lose the cell. With the flag off, the LeaveCell
        // handler returns at once and does not start this validation a second time.
        ControlCeldaActivo = false;
        // Cleared so that closing the lookup without a choice can be told from picking a
        // warehouse; otherwise the refused number would still stand.
        s_.GLO_DepositoElegido = 0;
        // The session's mode is shared between forms: the lookup runs under "S", and the previous
        // mode is put back when it returns.
        const std::string modo = s_.GLO_Modo;
        s_.GLO_Modo = "S";
        forms::Apertura a{s_, "MFRMGrillaDepositos"};
        a.llamador = this;
        a.propiedades = {{"PrimeraActivacion", db::Value(true)}};
        forms::AbrirFormularioOAvisar(a);
        s_.GLO_Modo = modo;
        ControlCeldaActivo = true;
    }
    // A lookup left without a choice leaves no warehouse: the line is refused.
    if (s_.GLO_DepositoElegido == 0) return false;
    FSPRFacturaRenglon.setText(fila, RenColPrecio, std::to_string(s_.GLO_DepositoElegido));
    return true;
}

// The cost is loaded for the grid's active row, not for a row passed in, so the line concerned
// must be the active one before the call.
bool MFRMVentasFacturacionRenglonPedido::LeoCosto(const std::string& rubro, const std::string& subrubro,
                                                  std::int32_t articulo, std::int16_t moneda) {
    // Both dates on or before the session's day (not a range test): the newest list begun and ended.
    return LeerCostoLista(s_, FSPRFacturaRenglon, FSPRFacturaRenglon.activeRow(), rubro, subrubro, articulo,
                          moneda, false);
}

// Compares the key as exact text in the column the caller names.
void MFRMVentasFacturacionRenglonPedido::BorrarAplicacionesPedido(const std::string& clave, int col) {
    ui::Grid& a = FSPRFacturaAplicacion;
    // Walked upwards, so consecutive rows of the key all go.
    for (int fila = a.maxRows(); fila >= 1; --fila)
        if (a.text(fila, col) == clave) {
            // Removing the row and lowering the row count are two separate steps, and both are
            // needed to avoid an empty row at the end.
            a.deleteRow(fila);
            a.setMaxRows(a.maxRows() - 1);
        }
}

void MFRMVentasFacturacionRenglonPedido::FSPRFacturaRenglon_KeyDown(int& tecla) {
    if (LOC_Modo != "A") return;
    ui::Grid& g = FSPRFacturaRenglon;
    const int fila = g.activeRow();
    if (tecla == ui::keys::Delete) {
        // The last remaining line can be deleted only when FacturaDirecto is set.
        if ((g.maxRows() > 1 || FacturaDirecto) && fila >= 1 && fila <= g.maxRows()) {
            // The order key must be read before the row goes, because it is needed afterwards to
            // find the matching application rows.
            const std::string clave = g.text(fila, RenColPedido);
            const bool recalculo = RecalculoHabilitado;
            // Off while the two grids are out of step, so the deletion does not recalculate
            // halfway. The previous value is restored, not simply true, and CalcularTotales then
            // runs once.
            RecalculoHabilitado = false;
            g.deleteRow(fila);
            g.setMaxRows(g.maxRows() - 1);
            // A local Return is handed over, so the key the grid is processing keeps its own
            // value.
            int enter = ui::keys::Return;
            data::ConvertirEnterEnTab(*this, enter);
            BorrarAplicacionesPedido(clave, AplColPedido);
            RecalculoHabilitado = recalculo;
        }
        CalcularTotales();
    } else if (tecla == ui::keys::F9) {
        // tecla is a reference to the grid's key, so zeroing it consumes F9 before the concept is
        // added.
        tecla = 0;
        AgregaConcepto();
    } else if (tecla == ui::keys::F8) {
        const int col = g.activeCol();
        // Neither the Rubro nor the Articulo column opens the stock form, nor does a grid without
        // an active row.
        if (col == RenColRubro || col == RenColArticulo || fila < 1) return;
        forms::Apertura a{s_, "MFRMExistenciasXDeposito"};
        a.llamador = this;
        a.propiedades = {{"PrimeraActivacion", db::Value(true)},
                         {"RUBRO", db::Value(g.text(fila, RenColRubro))},
                         {"ARTICULO", db::Value(static_cast<std::int32_t>(celda(g, fila, RenColArticulo)))},
                         {"Descripcion", db::Value(g.text(fila, RenColDescripcion))},
                         {"Unidad", db::Value(g.text(fila, RenColUnidad))}};
        forms::AbrirFormularioOAvisar(a);
    } else if (tecla == ui::keys::F12) {
        // Focus leaves the grid only when the lines are complete; otherwise the message has been
        // shown and the user stays in the grid.
        if (!ValidarRenglonesFactura()) focoTrasGrilla(true);
    }
}

// The first target that applies wins: editable totals, the vouchers tab if the caller wants it and
// it is visible, the payment form, and finally the remarks.
void MFRMVentasFacturacionRenglonPedido::focoTrasGrilla(bool pasarPorComprobantes) {
    if (totalesEditables()) {
        FPDSSubtotal.setFocus();
    } else if (pasarPorComprobantes && Stabsolapas.tabVisible(3)) {
        // The page must be in front before one of its controls can take the focus.
        Stabsolapas.setTab(3);
        FPDTFechaDesde.setFocus();
    } else if (MDBCFormaPago.visible()) {
        MDBCFormaPago.setFocus();
    } else {
        FPMEObservaciones.setFocus();
    }
}

void MFRMVentasFacturacionRenglonPedido::FSPRFacturaRenglon_LeaveCell(int col, int fila, int, int,
                                                                      bool& cancel) {
    // ControlCeldaActivo also guards against re-entry: a message or lookup opened below may fire
    // this event again.
    if (LOC_Modo != "A" || saliendo() || !ControlCeldaActivo || fila < 1) return;
    ControlCeldaActivo = false;
    ui::Grid& g = FSPRFacturaRenglon;
    // The lambda's result becomes cancel, so true keeps the user in the cell. An error while
    // checking gives true as well.
    cancel = forms::ConManejoError(host(), true, [&] {
        if (col == RenColCantidad) {
            const double cantidad = celda(g, fila, RenColCantidad),
                         pendiente = celda(g, fila, RenColPendiente);
            // With 10 pending, 10 is accepted while 0 and 10.5 are refused. With nothing pending
            // only a negative quantity is refused here; a zero is caught later by the check of the
            // whole grid.
            if (cantidad < 0 || (pendiente > 0 && (cantidad == 0 || cantidad > pendiente))) {
                host().msgBox(kCantidadInvalida, ui::msg::Exclamation, kAtencion);
                return true;
            }
        } else if (col == RenColPrecio) {
            // For a remito this column is the warehouse, so the zero-price rule below must not see
            // it.
            if (esRemito())
                return !ValidarDepositoRenglon(fila, static_cast<std::int16_t>(celda(g, fila, RenColPrecio)));
            if (celda(g, fila, RenColPrecio) == 0) {
                host().msgBox("Se debe Ingresar un Valor Válido", ui::msg::Exclamation, kAtencion);
                return true;
            }
        } else if (col == RenColImputacion) {
            return ValidarCuentaImputacion(s_, *this, g, fila, g.text(fila, RenColImputacion),
                                           s_.GLO_CodigoComprobante, RenColImputacion, 0);
        }
        return false;
    });
    ControlCeldaActivo = true;
}

void MFRMVentasFacturacionRenglonPedido::FSPRFacturaRenglon_GotFocus() {
    if (LOC_Modo != "A") return;
    ui::Grid& g = FSPRFacturaRenglon;
    const std::string& codigo = s_.GLO_CodigoComprobante;
    if (codigo != "FN") {
        // "2" is the default and leaves the account column as it is. It also stands when the query
        // finds no value or fails, since ConManejoError then returns a null value.
        std::string entrada = "2";
        if (!s_.GLO_DocContable.empty() && (codigo == "LIQFL" || codigo == "CO" || codigo == "CU")) {
            const db::Value tipo = forms::ConManejoError(host(), db::Value(), [&] {
                return s_.GLO_ConexionADO->scalar(
                    "SELECT CTM_TIPOENTRADA FROM IECTBDOCCONTABLESMOD WHERE CTM_SUCURSAL = ? AND "
                    "CTM_CODIGO = ? AND CTM_CLAVELOGICA = 'VENTAS'",
                    {db::Value(s_.GLO_UenProceso), db::Value(s_.GLO_DocContable)});
            });
            if (!tipo.isNull()) entrada = os::Trim(tipo.toText());
        }
        // Unlocks the account column from the first row to the last, so lines added since the
        // previous focus are included.
        if ((entrada != "2" || AltaxAFIP) && g.maxRows() > 0)
            g.setLock(ui::Block{1, RenColImputacion, g.maxRows(), RenColImputacion}, false);
        g.setActiveCell(g.activeRow(), g.activeCol());
    }
    // Outside the block above, so "FN" vouchers also drop the rate code once no lines are left.
    if (g.maxRows() == 0) CodigoTasaIVA = 0;
}

}  // namespace vouchers
