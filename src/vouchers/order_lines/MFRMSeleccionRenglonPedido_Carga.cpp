// The loading of the rows: the grid's focus, Inicializarrenglones, the netting of the loaded rows, the
// order's observation as the cursor moves, the row-information box.
#include "business/journal/Comprobantes.h"
#include "platform/os/Text.h"
#include "vouchers/order_lines/ConsultaRenglonesPedido.h"
#include "vouchers/order_lines/MFRMSeleccionRenglonPedido.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <vector>

namespace vouchers {

using namespace documents::colpedido;  // the columns of the grid this dialog fills
namespace {

using db::Value;

// NetearFilas decides which marks are locked and LlenarGrilla paints them: this colour is the
// background of the mark cell alone.
constexpr ui::Color kMarcaBloqueada = ui::rgb(219, 244, 228);
// Used as the text colour of a whole locked row, those whose operation column holds "E".
constexpr ui::Color kFilaBorrada = ui::rgb(244, 219, 224);
constexpr int kF8 = 119, kF12 = 123;

// An empty cell counts as zero, and so does text that does not start with a number, because strtod
// then returns 0.
double numero(const std::string& t) {
    return t.empty() ? 0.0 : std::strtod(t.c_str(), nullptr);
}

// The netting compares its results with zero using ==, so the tail that binary fractions leave has
// to go first: 0.1 + 0.2 - 0.3 is not zero as a double, but it is after this rounding.
double redondeo2(double v) {
    return std::round(v * 100.0) / 100.0;
}

// A tiny negative would otherwise print with a sign: -0.001 with two decimals gives "-0.00", which
// becomes "0.00". The sign is dropped only for the two- and four-decimal forms of zero.
std::string textoNumero(double v, int decimales) {
    char b[64];
    std::snprintf(b, sizeof b, "%.*f", decimales, v);
    std::string t = b;
    if (t == "-0.00" || t == "-0.0000") t.erase(0, 1);
    return t;
}

// A cell of the query as the grid keeps it: dates as dd/mm/yyyy.
std::string celda(const Value& v) {
    // A null becomes an empty text, which LlenarGrilla then does not write to the grid.
    if (v.isNull()) return {};
    if (v.type() == db::Type::Date) return v.toDate().dateOnly().ddmmyyyy();
    // The shape is tested before parsing: ten characters or more with dashes after the year and
    // the month. "2024-03-05" comes out as "05/03/2024", whichever column it came from.
    std::string t = v.toText();
    // SQLite hands dates back as ISO text.
    if (t.size() >= 10 && t[4] == '-' && t[7] == '-')
        if (const auto d = db::DateTime::parse(t)) return d->dateOnly().ddmmyyyy();
    // Text that has the shape of a date but does not parse also ends here and is kept as it came.
    return t;
}

}  // namespace

// What the rows are read for: the order code, the voucher to issue, the modes, the filters, the trading
// kind chosen and the behaviour options.
SolicitudRenglonesPedido MFRMSeleccionRenglonPedido::Solicitud() const {
    SolicitudRenglonesPedido q;
    q.pedidoCodigo = LOC_PedidoCodigo;
    q.codigo = s_.GLO_CodigoComprobanteEmitir;
    q.clase = s_.GLO_ClaseMovimiento;
    q.devolucion = RemitoDevolucion;
    q.retiro = RemitoRetiro;
    q.interno = FacturaInterno;
    q.cuentaOrden = FacturaLiquidacionCtaOrden;
    q.lote = FacturaxLote;
    q.rubro = os::Trim(FTXTRubro.text());
    // These codes go through atoi, so a blank or non-numeric field gives 0 and raises no error.
    q.articulo = std::atoi(FPLIArticulo.value().c_str());
    q.uen = static_cast<std::int16_t>(std::atoi(FPLICodigoUENCta.value().c_str()));
    q.cuenta = std::atoi(FPLICodigoCuenta.value().c_str());
    const bool fechaVisible = FPDTFechadesde.visible();
    // The starting date is taken only for a return or an invoice annulment, and only while its
    // field is on screen. Otherwise, or when the text does not parse, q.desde keeps its initial
    // value.
    if (fechaVisible && (RemitoDevolucion || SCHKAnulacionFactura.value())) {
        if (const auto d = db::DateTime::parse(FPDTFechadesde.text())) q.desde = d->dateOnly();
    }
    // SOPTComun counts only when it is both chosen and visible; after it the first chosen option
    // wins, and 0 means none. With the frame hidden, q.opcion is not touched at all.
    if (SSFRTipoComercializacion.visible())
        q.opcion = SOPTComun.value() && SOPTComun.visible() ? 'C'
                   : SOPTPermuta.value()                    ? 'P'
                   : SOPTCanjeFuturo.value()                ? 'F'
                                                            : 0;
    q.notaCredito = SCHKNotaCredito.value();
    q.netea = SCHKNeteaCantidades.value();
    q.anulacion = SCHKAnulacionFactura.value();
    // Only the first character of the option matters, and an option without text counts as '0'.
    q.autorizacion = LOC_Comportamiento25.empty() ? '0' : LOC_Comportamiento25[0];
    q.tolerancia = std::strtod(LOC_Comportamiento156.c_str(), nullptr);
    q.costeo = LOC_Comportamiento54;
    q.notaCanjeUno = LOC_Comportamiento22 == "1";
    // Here having any text at all turns the ordering on, unlike LOC_Comportamiento22 above, which
    // must be exactly "1".
    q.ordenLote = !LOC_Comportamiento142.empty();
    // The settlement's article list, "('01123', '02045')": one value per entry.
    if (FacturaLiquidacionCtaOrden) {
        std::string entrada;
        // The comma added at the end flushes the last entry, which has none of its own. Brackets
        // and quotes are skipped, so "('01123', '02045')" yields "01123" at the first comma and "
        // 02045" at the added one, trimmed to "02045". Blank entries are left out.
        for (char c : s_.GLO_RubroElegido + ",") {
            if (c == ',') {
                const std::string e = os::Trim(entrada);
                if (!e.empty()) q.articulosCuentaOrden.push_back(e);
                entrada.clear();
            } else if (c != '(' && c != ')' && c != '\'') {
                entrada += c;
            }
        }
    }
    // This start date stands when the parameters are not loaded, have no row or hold a null. The
    // replacement below is used as it comes, only trimmed.
    q.inicioResto = "19000101";
    if (s_.GLO_ParametrosIE && !s_.GLO_ParametrosIE->eof()) {
        const Value& v = (*s_.GLO_ParametrosIE)["PAR_FECHAINICIO_RESTO"];
        if (!v.isNull()) q.inicioResto = os::Trim(v.toText());
    }
    return q;
}

// The grid loads itself when it receives the focus, so other methods ask for a reload by setting
// LOC_Recargar and moving the focus here.
void MFRMSeleccionRenglonPedido::FSPRPedidosRenglon_GotFocus() {
    // This skip works once: the information box sets the flag, and the focus that comes back from
    // it clears the flag without loading, so the rows and their marks stay as they were.
    if (LOC_OmitirCarga) {
        LOC_OmitirCarga = false;
        return;
    }
    if (!LOC_Recargar) return;
    // After a load the first row is current, so its observation is shown here directly, without
    // waiting for a cell change.
    if (Inicializarrenglones()) {
        SCMDGrabar.setEnabled(true);
        SCMDMarcar.setEnabled(true);
        MostrarObservacionPedido(1);
        FSPRPedidosRenglon.setActiveCell(1, ColMarca);
        return;
    }
    // Disabling SCMDGrabar also stops Auxiliar_GotFocus, which returns at once while that button
    // is disabled.
    SCMDGrabar.setEnabled(false);
    SCMDMarcar.setEnabled(false);
    // With nothing to choose, the focus goes to a field where the user can alter the request. A
    // run from a weighing, a batch, or a selection that is not a settlement has no such field, so
    // the dialog is left instead.
    if (s_.GLO_Modo != "S") {
        if (FacturaLiquidacionCtaOrden)
            SOPTComun.setFocus();
        else if (!RemitirDesdePesadas && !FacturaxLote)
            FPLICodigoUENCta.setFocus();
        else
            SCMDSalir_Click();
    } else if (FacturaLiquidacionCtaOrden) {
        SOPTComun.setFocus();
        LOC_Recargar = true;
    } else {
        SCMDSalir_Click();
    }
}

// Returns true only when at least one row is in the grid after the netting. The voucher type and
// its accounting model are checked first, so a failure there leaves the grid's present rows
// untouched.
bool MFRMSeleccionRenglonPedido::Inicializarrenglones() {
    business::DatosComprobante d;
    d.Letra = s_.GLO_LetraComprobante;
    if (!business::CargarTipoComprobante(s_, s_.GLO_TipoComprobante, s_.GLO_CodigoComprobante, d)) {
        FTXTComprobante.setText("");
        s_.GLO_RespuestaMsg = Value(static_cast<std::int32_t>(
            host().msgBox("Comprobante Inexistente", ui::msg::Exclamation, "Atención")));
        return false;
    }
    // The session fields read from here on, such as the voucher's name and accounting document,
    // are filled from d, so this has to come before the caption and the check of the model.
    business::PasarASesion(s_, d);
    FTXTComprobante.setText(s_.GLO_DenominacionComprobante);
    if (LOC_Modo != "S") {
        setCaption("Seleccion de Renglones de Pedidos Pendientes de: " + s_.GLO_DenominacionComprobante);
        // The model is verified only for vouchers that have an accounting document. When it fails,
        // GLO_Respuesta is set to false for whoever opened the dialog.
        if (!os::Trim(s_.GLO_DocContable).empty()) {
            std::string subdiario;
            if (!business::VerificarModeloAsiento(s_, s_.GLO_UenProceso, s_.GLO_DocContable, subdiario,
                                                  LOC_Modo)) {
                s_.GLO_Respuesta = Value(false);
                return false;
            }
            s_.GLO_SubdiarioIva = subdiario;
        }
    } else {
        s_.GLO_CantidadRenglones = RmCantRenglones;
    }
    // SCMDGrabar_Click refuses to go on while this is zero, so a new load starts with nothing
    // chosen.
    LOC_CantidadRenglones = 0;
    ui::Grid& g = FSPRPedidosRenglon;
    g.setMaxRows(0);
    // Drawing stays off while the rows are replaced; every return below this point has to turn it
    // on again.
    g.setReDraw(false);
    // While the query runs a further focus event must not start a second load, and the grid's
    // handler does nothing when this is false. It goes back to true whether the query succeeds or
    // throws.
    LOC_Recargar = false;
    const auto consulta = ArmarConsultaRenglonesPedido(s_.GLO_ConexionADO->dialect(), Solicitud());
    db::RecordSet rs;
    try {
        s_.GLO_SQLADO.GetRS(rs, s_.GLO_ConexionADO, consulta.sql, consulta.parametros);
    } catch (const std::exception&) {
        // The gateway said why; the load ends with no rows and the dialog stays usable.
        LOC_Recargar = true;
        g.setReDraw(true);
        return false;
    }
    LOC_Recargar = true;
    if (rs.eof()) {
        g.setReDraw(true);
        s_.GLO_RespuestaMsg = Value(static_cast<std::int32_t>(
            host().msgBox("No Hay Registros para Visualizar", ui::msg::Critical, "Advertencia")));
        return false;
    }
    SCMDGrabar.setEnabled(true);
    SCMDMarcar.setEnabled(true);
    // The rows are netted as they come, then bound to the grid once.
    std::vector<Fila> filas(static_cast<std::size_t>(rs.recordCount()));
    std::size_t i = 0;
    // The vector was sized from recordCount and is indexed without a check, so that count has to
    // match the rows walked here.
    for (rs.moveFirst(); !rs.eof(); rs.moveNext(), ++i) {
        std::vector<std::string>& f = filas[i].celdas;
        // Cells are numbered from 1 like the grid's columns, which leaves slot 0 unused. Field c -
        // 1 of the query feeds column c, so the order of the SELECT list must follow the column
        // constants.
        f.resize(ColumnasRenglonPedido + 1);
        for (int c = 1; c <= ColumnasRenglonPedido; ++c) f[static_cast<std::size_t>(c)] = celda(rs[c - 1]);
    }
    data::CerrarRecordsetADO(rs);
    std::string tipo;
    const std::string codigo = s_.GLO_CodigoComprobanteEmitir;
    const int clase = s_.GLO_ClaseMovimiento;
    // The order of these tests matters: the two delivery modes win over the voucher code, and the
    // code over the movement class. When none fits, tipo stays empty and NetearFilas nets the rows
    // without the sign rules of withdrawals and invoices.
    if (RemitoRetiro)
        tipo = "RemitoRetiro";
    else if (RemitoDevolucion)
        tipo = "RemitoDevolucion";
    else if (codigo == "AICOM" || codigo == "AIVEN" || codigo == "FN")
        tipo = "Aplicacion";
    else if (clase == 1 || clase == 117)
        tipo = "Factura";
    else if (clase == 2 || clase == 119)
        tipo = "Credito";
    else if (codigo == "NK" || codigo.empty())
        tipo = "NotaCanje";
    NetearFilas(filas,
                {ColPedido, ColPedidoVisible, ColComprobante, ColCantidad, ColOperacion, ColPendiente,
                 ColFechaPedidoVisible},
                tipo);
    LlenarGrilla(filas);
    // Counted after the netting, which can remove rows, so it may be lower than the count of the
    // query.
    LOC_Renglones = g.maxRows();
    g.setReDraw(true);
    LOC_ValidacionMarcaHabilitada = true;
    // The query may have returned rows that the netting then dropped to the last one; the user
    // gets the same message as for an empty query.
    if (LOC_Renglones > 0) return true;
    s_.GLO_RespuestaMsg = Value(static_cast<std::int32_t>(
        host().msgBox("No Hay Registros para Visualizar", ui::msg::Critical, "Advertencia")));
    g.setMaxRows(0);
    return false;
}

// Repeats the netting on the rows already in the grid: reads the cells out, passes them through
// NetearFilas and binds what is left. The new row count goes back in renglones, and the result is
// true in every case.
bool MFRMSeleccionRenglonPedido::VerificoCantidadesFacturacion(
    std::int32_t colPedido, std::int32_t colPedidoVisible, std::int32_t colRemito, std::int32_t colCantidad,
    std::int32_t /*colCantidadFacturada*/, std::int32_t colOperacion, std::int32_t colEcuacion,
    std::int32_t /*colFechaImplementacion*/, std::int32_t /*colFechaPedido*/,
    std::int32_t colFechaPedidoVisible, const std::string& comprobante, std::int32_t& renglones) {
    ui::Grid& g = FSPRPedidosRenglon;
    std::vector<Fila> filas(static_cast<std::size_t>(g.maxRows()));
    for (int r = 1; r <= g.maxRows(); ++r) {
        // Only the cell texts are read back. The locks are worked out again by NetearFilas from
        // those texts.
        std::vector<std::string>& f = filas[static_cast<std::size_t>(r - 1)].celdas;
        f.resize(static_cast<std::size_t>(g.maxCols() + 1));
        for (int c = 1; c <= g.maxCols(); ++c) f[static_cast<std::size_t>(c)] = g.value(r, c);
    }
    NetearFilas(filas,
                {colPedido, colPedidoVisible, colRemito, colCantidad, colOperacion, colEcuacion,
                 colFechaPedidoVisible},
                comprobante);
    LlenarGrilla(filas);
    renglones = g.maxRows();
    return true;
}

// The netting itself, on the rows read out of the grid or in from the statement: rows removed leave
// the vector, the rest keep their order.
void MFRMSeleccionRenglonPedido::NetearFilas(std::vector<Fila>& filas, const ColumnasNeteo& k,
                                             const std::string& comprobante) const {
    // There are three ways through: returns keep every row as it is, the grouping kinds only blank
    // a repeated order, and the rest are netted order by order. The last two compare a row with
    // those before it, so rows of one order must arrive together.
    const int colPedido = k.pedido, colPedidoVisible = k.pedidoVisible, colRemito = k.remito,
              colCantidad = k.cantidad, colOperacion = k.operacion, colEcuacion = k.ecuacion,
              colFechaPedidoVisible = k.fechaPedidoVisible;
    const auto col = [](Fila& f, int c) -> std::string& { return f.celdas[static_cast<std::size_t>(c)]; };
    // The pending formula: ordered - (invoiced - credited).
    for (Fila& f : filas)
        col(f, colEcuacion) =
            textoNumero(redondeo2(numero(col(f, ColPedida)) -
                                  (numero(col(f, ColFacturado)) - numero(col(f, ColNotaCredito)))),
                        2);
    const bool retiro = comprobante == "RemitoRetiro", factura = comprobante == "Factura";
    const bool agrupa = comprobante == "Aplicacion" || comprobante == "Credito" || comprobante == "NotaCanje";
    std::vector<Fila> quedan;
    quedan.reserve(filas.size());
    std::string clave;
    bool nueva = true;
    double suma = 0;
    std::size_t inicioClave = 0;
    for (Fila& f : filas) {
        // Set before the kinds part ways, so a row with this operation is locked in all of them.
        if (col(f, colOperacion) == "E") f.bloqueada = true;
        if (comprobante == "RemitoDevolucion") {
            quedan.push_back(std::move(f));
            continue;
        }
        if (agrupa) {
            // The comparison uses the hidden order column, which is never blanked, so a third row
            // of the same order is still recognised after the second lost its visible text.
            if (!quedan.empty() && col(f, colPedido) == col(quedan.back(), colPedido)) {
                col(f, colPedidoVisible).clear();
                col(f, colFechaPedidoVisible).clear();
            }
            quedan.push_back(std::move(f));
            continue;
        }
        // Ordered 100, invoiced 60 and credited 10 gave "50.00" above; as that text is already
        // rounded, the test against zero is exact.
        const double p = numero(col(f, colEcuacion));
        if (p == 0 || (p < 0 && (retiro || factura))) {
            // A dropped row also closes the running group, so the next row starts a new sum even
            // if it belongs to the same order.
            nueva = true;
            continue;
        }
        double cantidad = numero(col(f, colCantidad));
        // A row without a quantity of its own takes the pending one. A withdrawal on an order
        // other than "NV" takes it with the sign turned: 50 pending becomes "-50.00".
        if (cantidad == 0) {
            cantidad = retiro && LOC_PedidoCodigo != "NV" ? -p : p;
            col(f, colCantidad) = textoNumero(cantidad, 2);
        }
        if (nueva || col(f, colPedido) != clave) {
            nueva = false;
            clave = col(f, colPedido);
            suma = cantidad;
            // Remembers where the order's rows start among those kept, so that all their marks can
            // be locked later.
            inicioClave = quedan.size();
            quedan.push_back(std::move(f));
            continue;
        }
        col(f, colPedidoVisible).clear();
        col(f, colFechaPedidoVisible).clear();
        // A row without a voucher only adds to the sum; the first later row of the order that has
        // one is where the sum is settled.
        if (col(f, colRemito).empty()) {
            suma += cantidad;
            quedan.push_back(std::move(f));
            continue;
        }
        // What the earlier rows leave of the pending quantity: 50 pending less 30 summed gives 20,
        // written "20.00", or "-20.00" for a withdrawal. The sum may be negative, hence the
        // absolute value.
        double resto = redondeo2(p - std::fabs(suma));
        if (retiro) resto = -resto;
        col(f, colCantidad) = textoNumero(resto, 2);
        // The earlier rows already exceed what is pending: 50 less 60 gives -10 on an invoice, and
        // 10 on a withdrawal after the turn of sign. The order's marks are then locked from its
        // first kept row through this one.
        if ((retiro && resto > 0) || (factura && resto < 0)) {
            for (std::size_t i = inicioClave; i < quedan.size(); ++i) quedan[i].marcaBloqueada = true;
            f.marcaBloqueada = true;
        }
        // The settled row ends the group, and one with nothing left is dropped while the rows
        // before it stay.
        nueva = true;
        if (resto == 0) continue;
        quedan.push_back(std::move(f));
    }
    filas = std::move(quedan);
}

// The rows bound to the grid: their cells, the locked rows and marks.
void MFRMSeleccionRenglonPedido::LlenarGrilla(std::vector<Fila>& filas) {
    ui::Grid& g = FSPRPedidosRenglon;
    const int columnas = g.maxCols();
    const auto col = [](Fila& f, int c) -> std::string& { return f.celdas[static_cast<std::size_t>(c)]; };
    // The grid is emptied before it is sized, because the loop below skips empty cells and would
    // otherwise leave an old value standing. Each row's celdas must reach the last grid column, as
    // col does not check the index.
    g.setMaxRows(0);
    g.setMaxRows(static_cast<int>(filas.size()));
    for (int r = 1; r <= g.maxRows(); ++r) {
        Fila& f = filas[static_cast<std::size_t>(r - 1)];
        for (int c = 1; c <= columnas; ++c)
            if (!col(f, c).empty()) g.setValue(r, c, col(f, c));
        if (f.bloqueada) {
            g.setLock(ui::Block::rows(r, r), true);
            g.setForeColor(ui::Block::rows(r, r), kFilaBorrada);
        }
        // Only the mark is locked here, so the row can be seen and walked through but not chosen.
        if (f.marcaBloqueada) {
            g.setLock(ui::Block::cell(r, ColMarca), true);
            g.setBackColor(ui::Block::cell(r, ColMarca), kMarcaBloqueada);
        }
    }
}

void MFRMSeleccionRenglonPedido::FSPRPedidosRenglon_LeaveCell(int, int row, int, int newRow, bool&) {
    // Moving sideways stays on the same order, so the query runs only on a change of row.
    if (newRow > 0 && newRow != row) MostrarObservacionPedido(newRow);
}

// The observation of the row's order.
void MFRMSeleccionRenglonPedido::MostrarObservacionPedido(int fila) {
    ui::Grid& g = FSPRPedidosRenglon;
    if (fila < 1 || fila > g.maxRows()) return;
    // The order comes from the row, but the unit and the account come from the dialog's fields, so
    // those must still be the ones the rows were loaded with. When no order is found the caption
    // is cleared, and the previous row's text does not linger.
    db::RecordSet rs;
    s_.GLO_SQLADO.GetRS(
        rs, s_.GLO_ConexionADO,
        "SELECT CPE_OBSERVACION FROM PEDIDOSCABEZA WHERE CPE_TIPOCOMPROBANTE = ? AND "
        "CPE_CODIGOCOMPROBANTE = ? AND CPE_LETRACOMPROBANTE = ? AND CPE_SUCURSALCOMPROBANTE = ? AND "
        "CPE_NUMEROCOMPROBANTE = ? AND CPE_CODIGOUENCTA = ? AND CPE_CODIGOMAE = ?",
        {Value(g.value(fila, ColPedidoTipo)), Value(g.value(fila, ColPedidoCodigo)),
         Value(g.value(fila, ColPedidoLetra)),
         Value(static_cast<std::int16_t>(std::atoi(g.value(fila, ColPedidoSucursal).c_str()))),
         Value(std::atoi(g.value(fila, ColPedidoNumero).c_str())),
         Value(static_cast<std::int16_t>(std::atoi(FPLICodigoUENCta.value().c_str()))),
         Value(std::atoi(FPLICodigoCuenta.value().c_str()))});
    MLBLObservacion.setCaption(rs.eof() ? "" : rs[0].toText());
}

void MFRMSeleccionRenglonPedido::FSPRPedidosRenglon_KeyDown(int& keyCode, int) {
    if (keyCode == kF12) {
        // The key is passed by reference, and setting it to 0 marks it as handled.
        keyCode = 0;
        SCMDGrabar.setFocus();
    } else if (keyCode == kF8) {
        keyCode = 0;
        MostrarInfoRenglon();
    }
}

void MFRMSeleccionRenglonPedido::MCMDCerrarInfoPedRem_Click() {
    MPICInfoPedRem.setVisible(false);
    // This must precede setFocus, which raises the grid's focus event; without the flag that event
    // could reload the rows and lose the marks.
    LOC_OmitirCarga = true;
    FSPRPedidosRenglon.setFocus();
}

}  // namespace vouchers
