// The order-line applications (each invoice line is the sum of its group of application rows) and
// the applied vouchers (the customer's earlier vouchers a note refers to), with the perception
// grid's button and the instalment button.
#include "data/FuncionesAPIs.h"
#include "documents/GrabacionComprobante.h"
#include "platform/os/Text.h"
#include "vouchers/sales_invoicing/GrillasFacturacion.h"
#include "vouchers/sales_invoicing/MFRMVentasFacturacionRenglonPedido.h"

#include <cstdio>

namespace vouchers {
namespace {

constexpr const char* kAtencion = "Atención";

}  // namespace

// Wires the handlers of the three grids and their buttons. The lambdas capture this, so they are
// valid only while the form object lives. The two period boxes merely raise CambioPeriodo; the
// voucher list is read again later, when its grid next gets the focus.
void MFRMVentasFacturacionRenglonPedido::conectarAplicaciones() {
    ui::Grid& a = FSPRFacturaAplicacion;
    a.onGotFocus = [this] {
        // Mode "A" is the one in which the quantity and delete handlers below act as well; in
        // other modes focus leaves the active cell alone.
        if (LOC_Modo == "A")
            FSPRFacturaAplicacion.setActiveCell(FSPRFacturaAplicacion.activeRow(),
                                                FSPRFacturaAplicacion.activeCol());
    };
    a.onGridChange = [this](int, int) { FSPRFacturaAplicacion_Change(); };
    a.onLeaveCell = [this](int col, int fila, int nc, int nf, bool& cancel) {
        FSPRFacturaAplicacion_LeaveCell(col, fila, nc, nf, cancel);
    };
    a.onKeyDown = [this](int& tecla, int) { FSPRFacturaAplicacion_KeyDown(tecla); };
    ui::Grid& c = FSPRAplicacionComprobantes;
    c.onGotFocus = [this] { FSPRAplicacionComprobantes_GotFocus(); };
    // The saliendo() test comes first, so the message about unmarked vouchers does not appear
    // while the form is being left.
    c.onValidate = [this](bool& cancel) {
        if (!saliendo() && ValidarComprobantesAplicados()) cancel = true;
    };
    c.onKeyDown = [this](int& tecla, int) { FSPRAplicacionComprobantes_KeyDown(tecla); };
    FPDTFechaDesde.onChange = [this] { CambioPeriodo = true; };
    FPDTFechaHasta.onChange = [this] { CambioPeriodo = true; };
    ui::Grid& p = FSPRPercepciones;
    // Enabled once the point of sale gives the voucher its perception rows.
    SCMDPercIIBB.setEnabled(false);
    p.onKeyDown = [this](int& tecla, int) { FSPRPercepciones_KeyDown(tecla); };
    const auto mostrarPercepciones = [this] {
        FSPRPercepciones.setVisible(true);
        FSPRPercepciones.setFocus();
    };
    SCMDPercIIBB.onGotFocus = mostrarPercepciones;
    SCMDPercIIBB.onClick = mostrarPercepciones;
    SCMDVencimientos.onClick = [this] { SCMDVencimientos_Click(); };
}

void MFRMVentasFacturacionRenglonPedido::AcumularAplicaciones(int colClave, int colPendiente, int colCantidad,
                                                              int colClaveApl, int colPendienteApl,
                                                              int colCantidadApl) {
    AcumularAplicacionesGrillas(FSPRFacturaRenglon, FSPRFacturaAplicacion, colClave, colPendiente,
                                colCantidad, colClaveApl, colPendienteApl, colCantidadApl);
}

// Regroups the application rows into their invoice lines, then recomputes the totals, which depend
// on the regrouped quantities. RecalculoHabilitado is lowered for the whole pass, so a change
// event raised by these writes returns at once instead of starting the pass again.
void MFRMVentasFacturacionRenglonPedido::FSPRFacturaAplicacion_Change() {
    if (!RecalculoHabilitado) return;
    RecalculoHabilitado = false;
    // Code "FN" skips the grouping: its invoice lines are not rebuilt from application rows, and
    // only the totals are refreshed.
    if (s_.GLO_CodigoComprobante != "FN")
        AcumularAplicaciones(RenColPedido, RenColPendiente, RenColCantidad, AplColPedido, AplColPendiente,
                             AplColCantidad);
    CalcularTotales();
    RecalculoHabilitado = true;
}

void MFRMVentasFacturacionRenglonPedido::FSPRFacturaAplicacion_LeaveCell(int col, int fila, int, int,
                                                                         bool& cancel) {
    // Only the quantity column of a real row is checked; row 0 or below is no data row.
    // ControlCeldaActivo keeps the check from running again if the message box itself causes
    // another leave event.
    if (LOC_Modo != "A" || saliendo() || !ControlCeldaActivo || col != AplColCantidad || fila < 1) return;
    ControlCeldaActivo = false;
    const ui::Grid& a = FSPRFacturaAplicacion;
    if (!CantidadAplicacionValida(NumeroTexto(a.value(fila, AplColCantidad)),
                                  NumeroTexto(a.value(fila, AplColPendiente)))) {
        host().msgBox("Cantidad a Facturar debe ser Mayor que 0 y Menor o Igual a Pendiente de Facturar",
                      ui::msg::Exclamation, kAtencion);
        // A rejected quantity keeps the cursor in the cell and disables the save. With 10 pending,
        // the message asks for more than 0 and up to 10. Nothing in this handler enables the
        // button again.
        cancel = true;
        SCMDGrabar.setEnabled(false);
    }
    ControlCeldaActivo = true;
}

void MFRMVentasFacturacionRenglonPedido::FSPRFacturaAplicacion_KeyDown(int& tecla) {
    if (LOC_Modo != "A" || tecla != ui::keys::Delete) return;
    // The flag is lowered before the row goes, so a change event raised by the removal cannot
    // regroup a half-updated grid. The lines are then regrouped once, from the rows that remain.
    RecalculoHabilitado = false;
    BorrarFilaAplicacion(*this, FSPRFacturaAplicacion);
    if (s_.GLO_CodigoComprobante != "FN")
        AcumularAplicaciones(RenColPedido, RenColPendiente, RenColCantidad, AplColPedido, AplColPendiente,
                             AplColCantidad);
    RecalculoHabilitado = true;
    CalcularTotales();
}

// True when at least one row carries the mark "1", or for a remito, which needs none. Otherwise
// codigo comes back as "I"; an empty grid gives that result too. codigo is cleared first, so an
// earlier value never survives a success.
bool MFRMVentasFacturacionRenglonPedido::Correcto_FSPRAplicacionComprobantes(std::string& codigo) {
    codigo.clear();
    if (esRemito()) return true;
    const ui::Grid& c = FSPRAplicacionComprobantes;
    for (int fila = 1; fila <= c.maxRows(); ++fila)
        if (os::Trim(c.value(fila, CbteColMarca)) == "1") return true;
    codigo = "I";
    return false;
}

bool MFRMVentasFacturacionRenglonPedido::ValidarComprobantesAplicados() {
    std::string codigo;
    if (!Correcto_FSPRAplicacionComprobantes(codigo) && codigo == "I")
        host().msgBox("Falta Ingresar Item correspondiente al Comprobante Aplicados", ui::msg::Exclamation,
                      kAtencion);
    // Reported, not refused: a voucher may apply none.
    return false;
}

// Lists the account's vouchers of the chosen period, all unmarked. A filled grid is kept until a
// period date changes, because reading again would lose the marks the user has set.
void MFRMVentasFacturacionRenglonPedido::FSPRAplicacionComprobantes_GotFocus() {
    ui::Grid& c = FSPRAplicacionComprobantes;
    if (c.maxRows() > 0 && !CambioPeriodo) return;
    const auto desde = db::DateTime::parse(FPDTFechaDesde.text()),
               hasta = db::DateTime::parse(FPDTFechaHasta.text());
    // The fragment is fixed text without placeholders, so the four bound values stay aligned
    // whichever filter is chosen. A visible SCHKEntregoFactura wins over SCHKTodosCbtes, and it is
    // its visibility that counts here, not its value.
    std::string tipos = "AND S.TCO_DOCCONTABLE < 201";
    if (SCHKEntregoFactura.visible())
        tipos = "AND (S.TCO_DOCCONTABLE BETWEEN 201 AND 208 OR S.TCO_DOCCONTABLE BETWEEN 211 AND 213)";
    else if (SCHKTodosCbtes.value())
        tipos.clear();
    db::RecordSet rs;
    const bool leido = forms::ConManejoError(host(), false, [&] {
        s_.GLO_SQLADO.GetRS(
            rs, s_.GLO_ConexionADO,
            "SELECT F.FVE_TIPOCOMPROBANTE, F.FVE_CODIGOCOMPROBANTE, F.FVE_LETRACOMPROBANTE, "
            "F.FVE_SUCURSALCOMPROBANTE, F.FVE_NUMEROCOMPROBANTE, F.FVE_FECHA, F.FVE_IMPORTETOTAL, "
            "C.TCC_AFECTACION FROM FACTURAVENTACABEZA F JOIN IETCOMPROBTCODIGO C ON C.TCC_TIPO = "
            "F.FVE_TIPOCOMPROBANTE AND C.TCC_CODIGO = F.FVE_CODIGOCOMPROBANTE JOIN IETCOMPROBSUC S ON "
            "S.TCO_TIPO = F.FVE_TIPOCOMPROBANTE AND S.TCO_SUCURSAL = F.FVE_SUCURSALCOMPROBANTE WHERE "
            "F.FVE_CODIGOUENCTA = ? AND F.FVE_CODIGOMAE = ? AND F.FVE_FECHA BETWEEN ? AND ? " +
                tipos + " ORDER BY F.FVE_FECHA, F.FVE_NUMEROCOMPROBANTE",
            {db::Value(uenCuenta()), db::Value(cuenta()),
             db::Value(desde.value_or(db::DateTime{}).dateOnly()),
             db::Value(hasta.value_or(db::DateTime{}).dateOnly())});
        return true;
    });
    // The old rows go even when the read failed. CambioPeriodo is then still unchanged and the
    // grid empty, so the next focus tries again.
    c.setMaxRows(0);
    if (!leido) return;
    int fila = 0;
    for (; !rs.eof(); rs.moveNext()) {
        c.setMaxRows(++fila);
        const std::string codigo = os::Trim(rs["FVE_CODIGOCOMPROBANTE"].toText()),
                          letra = os::Trim(rs["FVE_LETRACOMPROBANTE"].toText());
        const int sucursalCbte = rs["FVE_SUCURSALCOMPROBANTE"].toInt32Or(0);
        const int numero = rs["FVE_NUMEROCOMPROBANTE"].toInt32Or(0);
        c.setText(fila, CbteColMarca, "0");
        // Code "FN", letter "A", point of sale 3 and number 1234 give "FN A 0003-00001234"; the
        // text is cut at 25 characters. The key's parts are also stored in columns of their own,
        // so nothing has to be parsed back out of this text.
        c.setText(fila, CbteColComprobante,
                  (codigo + " " + letra + " " + documents::ConCeros(sucursalCbte, 4) + "-" +
                   documents::ConCeros(numero, 8))
                      .substr(0, 25));
        c.setText(fila, CbteColFecha, rs["FVE_FECHA"].toDate().ddmmyyyy());
        c.setText(fila, CbteColImporte, DosDecimales(rs["FVE_IMPORTETOTAL"].toDoubleOr(0)));
        c.setText(fila, CbteColAfectacion, rs["TCC_AFECTACION"].toText());
        c.setText(fila, CbteColTipo, rs["FVE_TIPOCOMPROBANTE"].toText());
        c.setText(fila, CbteColCodigo, codigo);
        c.setText(fila, CbteColLetra, letra);
        c.setText(fila, CbteColSucursal, std::to_string(sucursalCbte));
        c.setText(fila, CbteColNumero, std::to_string(numero));
    }
    CambioPeriodo = false;
    // An empty period sends the user back to the start date. The grid has no rows then, so
    // returning to it queries again even if the dates stay the same.
    if (fila == 0) {
        host().msgBox(std::string("No Hay Registros para Visualizar") + '\r' + "Debe Actualizar esta Tabla",
                      ui::msg::Exclamation, "Advertencia");
        FPDTFechaDesde.setFocus();
    }
}

// F12 moves the focus on from the grid. The check runs on every key, not just F12, so its message
// can appear on any key press while no row is marked.
void MFRMVentasFacturacionRenglonPedido::FSPRAplicacionComprobantes_KeyDown(int& tecla) {
    if (ValidarComprobantesAplicados() || tecla != ui::keys::F12) return;
    focoTrasGrilla(false);
}

}  // namespace vouchers
