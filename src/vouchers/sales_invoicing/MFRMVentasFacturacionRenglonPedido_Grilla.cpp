// The lines of a new voucher taken from the order lines the user marked in the order-line selection:
// the marked rows copied into the lines grid and the application grid, every copied cell completed
// from its article (ledger account, VAT, internal tax, price, cost, quantity, first due date), the
// fee line of each row of a fee voucher, the bonus concept, the lines summed from their application
// rows, and whether the voucher must name the vouchers it applies to.
#include "business/CuentaContable.h"
#include "business/ValidadoresCodigo.h"
#include "documents/GrabacionComprobante.h"
#include "documents/order_lines/ColumnasRenglonPedido.h"
#include "documents/order_lines/RenglonesMarcados.h"
#include "platform/os/Text.h"
#include "security/Permisos.h"
#include "vouchers/sales_invoicing/GrillasFacturacion.h"
#include "vouchers/sales_invoicing/MFRMVentasFacturacionRenglonPedido.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

namespace vouchers {
namespace {

// Compared exactly with the calling form's name. From this caller the line's quantity starts as
// the pending one, and inicializarGrilla does not turn the application tab on.
constexpr const char* kSeleccionVales = "MFRMSELECCIONVALESAFACTURAR";
// Position in Stabsolapas of the application tab, which inicializarGrilla may show and whose
// visibility decides whether comprobantesAsociados runs.
constexpr int kTabAplicacion = 1;

// The sales lines' own columns of the selection, after the common ones (GrillasFacturacion.h).
constexpr std::pair<int, int> kColumnasRenglonVenta[] = {
    {documents::colpedido::ColPrecioInteres, RenColPrecioInteres},
    {documents::colpedido::ColPrecioFlete, RenColPrecioFlete},
    {documents::colpedido::ColVencimientoEstimado, RenColVencimientoEstimado},
};

// The AFIP voucher kinds of the invoices and notes a credit note may name as associated.
constexpr int kTiposAsociables[] = {1, 2, 3, 4, 5, 34, 39, 60, 63, 88, 991};

std::string texto(const db::Value& v) {
    return os::Trim(v.toText());
}

// A rubro as two characters, blanks on the left.
std::string rubroDerecha(const std::string& rubro) {
    // "A" gives " A", an empty rubro gives two blanks, and anything longer is cut to its first two
    // characters.
    return rubro.size() >= 2 ? rubro.substr(0, 2) : std::string(2 - rubro.size(), ' ') + rubro;
}

// The value of a column of the grain-centre parameters row (nullopt when there is no row).
std::optional<db::Value> parametroCentro(data::Session& s, const char* columna) {
    // A column name cannot be a bound parameter, so it is joined into the statement; the callers
    // here pass literals. A row whose column is null still returns a value, which is why they read
    // it with toInt32Or(0).
    db::RecordSet rs;
    s.GLO_SQLADO.GetRS(
        rs, s.GLO_ConexionADO,
        std::string("SELECT ") + columna + " FROM PARAMETROSCENTROACOPIADORES WHERE PAR_CODIGO = ?",
        {db::Value(std::int16_t{1})});
    if (rs.eof()) return std::nullopt;
    return rs[columna];
}

// The statement must name its count N, since that is the column read; no row or a null gives 0.
std::int64_t contar(data::Session& s, const std::string& sql, const std::vector<db::Value>& p) {
    db::RecordSet rs;
    s.GLO_SQLADO.GetRS(rs, s.GLO_ConexionADO, sql, p);
    return rs.eof() ? 0 : static_cast<std::int64_t>(rs["N"].toDoubleOr(0));
}

// The row's cells and formulas copied onto another row of the same grid.
void copiarFila(ui::Grid& g, int desde, int hasta) {
    // The target row must already exist, so callers raise maxRows first. A cell with a formula
    // passes on the formula and not its result, so the new row goes on calculating.
    for (int c = 1; c <= g.maxCols(); ++c) {
        const std::string f = g.formula(desde, c);
        if (!f.empty())
            g.setFormula(hasta, c, f);
        else
            g.setText(hasta, c, g.text(desde, c));
    }
}

}  // namespace

// Finds the ledger account for the line and writes it formatted. Without one it names the article
// in a message, returns false and leaves the row untouched.
bool MFRMVentasFacturacionRenglonPedido::imputacionRenglon(int fila, const std::string& rubro,
                                                           std::int32_t articulo, const std::string& lado,
                                                           const std::string& codigo,
                                                           const std::string& item) {
    db::RecordSet imputacion;
    if (!business::ObtenerImputacionLiquidacion(s_, rubro, articulo, lado, codigo, 0, item, s_.GLO_UenProceso,
                                                imputacion)) {
        std::string r = rubro;
        // Pads on the right or cuts to two characters, so the article number starts at the same
        // place in the message; rubroDerecha pads on the left instead.
        r.resize(2, ' ');
        mensaje("Imputación Pendiente de Cargar: (" + s_.GLO_TipoComprobante + " " +
                s_.GLO_CodigoComprobante + " - " + r + documents::ConCeros(articulo, 6) + ")");
        return false;
    }
    ui::Grid& g = FSPRFacturaRenglon;
    const auto formato = business::FormatoCuenta::desdeParametros(s_.GLO_ParametrosIE);
    g.setText(fila, RenColImputacion,
              business::FormatearCuentaContable(formato, texto(imputacion["ASL_IMPUTACION"]), true));
    // Both rates go back to 0 here and tasasIvaRenglon fills them afterwards, so this method has
    // to run first or it would wipe the rates just found.
    g.setText(fila, RenColTasaIva, "0");
    g.setText(fila, RenColTasaAcrecentamiento, "0");
    return true;
}

// Fills the VAT cells of the line. When no VAT applies it returns true without writing, which
// leaves the zeros set by imputacionRenglon; false means only that the article's tax code was not
// found.
bool MFRMVentasFacturacionRenglonPedido::tasasIvaRenglon(int fila, std::int16_t tasa) {
    ui::Grid& g = FSPRFacturaRenglon;
    // A missing account row or a null situation reads as 0, the same value that takes the
    // perception rate below.
    const std::int32_t situacion = RsCuenta.eof() ? 0 : RsCuenta["MAE_SITUACIONIVA"].toInt32Or(0);
    if (FacturaInterno || situacion == 3 || ComprobanteCanje == "F" || tasa <= 0) return true;
    db::RecordSet iva;
    if (!business::ValidarImpuesto(s_, 1, tasa, "L", LOC_Modo, iva) || iva.eof()) {
        mensaje("Código Impuesto IVA Inexistente en Tabla");
        return false;
    }
    g.setText(fila, RenColTasaIva, texto(iva["ITO_PORCENTAJE"]));
    // Only situations 1 and 5 take the surcharge; for the others the cell keeps its 0.
    if (situacion == 1 || situacion == 5)
        g.setText(fila, RenColTasaAcrecentamiento, texto(iva["ITO_TASAADICIONAL"]));
    if (situacion == 0) g.setText(fila, RenColTasaPercepcionIva, DosDecimales(TasaPercepcionIVA));
    return true;
}

// Fills the internal tax value and its account. An article without a row for tax 10 is a normal
// case: it returns true, and the cell keeps the 0 that celdaArticulo wrote just before the call.
bool MFRMVentasFacturacionRenglonPedido::impuestoInternoRenglon(int fila, const db::RecordSet& art,
                                                                bool compra,
                                                                const business::FormatoCuenta& formato) {
    ui::Grid& g = FSPRFacturaRenglon;
    db::RecordSet imp;
    s_.GLO_SQLADO.GetRS(
        imp, s_.GLO_ConexionADO,
        "SELECT AIM_VALOR, AIM_IMPUTACION, AIM_IMPUTACIONCOMPRA FROM ARTICULOSIMPUESTOS WHERE "
        "AIM_IMPUESTO = 10 AND AIM_RUBRO = ? AND AIM_SUBRUBRO = ? AND AIM_ARTICULO = ?",
        {art["ART_RUBRO"], art["ART_SUBRUBRO"], art["ART_ARTICULO"]});
    if (imp.eof()) return true;
    g.setText(fila, RenColImpuestoInterno, texto(imp["AIM_VALOR"]));
    // The same tax row holds two accounts, and compra picks the purchase or the sales one.
    const std::string cuenta = texto(imp[compra ? "AIM_IMPUTACIONCOMPRA" : "AIM_IMPUTACION"]);
    if (cuenta.empty()) {
        // A tax row without an account stops the line: the account cell gets "0", the value
        // already written stays, and false travels up to end the loading.
        g.setText(fila, RenColImputacionImpuestoInterno, "0");
        mensaje("Imputación Pendiente de Cargar en Tabla Impuestos de Articulos: " +
                art["ART_DESCRIPCION"].toText());
        return false;
    }
    g.setText(fila, RenColImputacionImpuestoInterno,
              business::FormatearCuentaContable(formato, cuenta, true));
    return true;
}

// Prepares both grids for inicializarGrilla and puts them back afterwards. The earlier states are
// saved, not assumed, so a caller that had already paused the events finds them still paused.
bool MFRMVentasFacturacionRenglonPedido::InicializarGrilla() {
    ui::Grid& g = FSPRFacturaRenglon;
    ui::Grid& a = FSPRFacturaAplicacion;
    // The cells are written by the program: no cell check or recalculation runs on them meanwhile.
    const bool pausaRenglones = g.eventsPaused(), pausaAplicacion = a.eventsPaused();
    const bool control = ControlCeldaActivo;
    g.setEventsPaused(true);
    a.setEventsPaused(true);
    ControlCeldaActivo = false;
    const bool listo = forms::ConManejoError(host(), false, [&] { return inicializarGrilla(); });
    // These are plain statements and not a guard object, so the grids are released on failure only
    // because ConManejoError returns instead of letting the exception through.
    g.setEventsPaused(pausaRenglones);
    a.setEventsPaused(pausaAplicacion);
    ControlCeldaActivo = control;
    return listo;
}

// Walks the marked rows, opening a line when the order changes and adding an application row for
// each, then does the steps that depend on the voucher's code. A false stops at once and leaves
// the rows already added in the grids. Without a selection grid the loop has nothing to walk, but
// the later steps still run.
bool MFRMVentasFacturacionRenglonPedido::inicializarGrilla() {
    ui::Grid& g = FSPRFacturaRenglon;
    ui::Grid& a = FSPRFacturaAplicacion;
    const LlamadorFacturacion llamador(ObjetoLlamador);
    const ui::Grid* seleccion = llamador.grilla("FSPRPedidosRenglon");
    const std::string& codigo = s_.GLO_CodigoComprobante;
    const std::uint8_t clase = s_.GLO_ClaseMovimiento;
    std::string anterior;
    for (int i : seleccion ? documents::FilasMarcadas(*seleccion) : std::vector<int>{}) {
        // Published before any cell is completed, because celdaArticulo and celdaPrecio read
        // further columns of the selection through this row number.
        LOC_FilaSeleccion = i;
        const std::string pedido = seleccion->value(i, documents::colpedido::ColPedido);
        const std::string insumo = seleccion->value(i, documents::colpedido::ColTipoInsumo);
        // The order is compared only with that of the previous marked row: orders 10, 10, 20 open
        // two lines, while 10, 20, 10 would open three. Code "FN" opens no line here and gets only
        // application rows.
        if (codigo != "FN" && pedido != anterior) {
            anterior = pedido;
            g.setMaxRows(g.maxRows() + 1);
            const int fila = g.maxRows();
            const auto copiar = [&](int origen, int destino) {
                g.setText(fila, destino, seleccion->value(i, origen));
                // celdaArticulo reads both the rubro and the input type, so they are written
                // together, and the rubro's pair must come before the article's in
                // ColumnasRenglonSeleccion.
                if (destino == RenColRubro) g.setText(fila, RenColTipoInsumo, insumo);
                // Movement class 9 keeps the copied cells as they are: no article lookup, price or
                // account is run for it.
                if (clase == 9) return true;
                // InicializarCeldaGrilla takes its row and column from the active cell, so the
                // cell must be made active first.
                g.setActiveCell(fila, destino);
                return InicializarCeldaGrilla(false);
            };
            for (const auto& [origen, destino] : ColumnasRenglonSeleccion)
                if (!copiar(origen, destino)) return false;
            for (const auto& [origen, destino] : kColumnasRenglonVenta)
                if (!copiar(origen, destino)) return false;
        }
        // Remitos and returns apply their quantities as they are, whatever their side.
        const int filaAplicacion =
            AgregarFilaAplicacion(*seleccion, i, a, clase == 9 || clase == 2 || clase == 119);
        if (LOC_TipoEmpresa == "C" && codigo == "FL") {
            // lineaArancel changes the row number it is given, so it works on a copy; 0 coming
            // back ends the whole loading.
            int filaArancel = filaAplicacion;
            lineaArancel(filaArancel);
            if (filaArancel == 0) return false;
        }
    }
    if (LOC_TipoEmpresa == "T" && a.maxRows() > 0 && llamador.nombre() != kSeleccionVales)
        Stabsolapas.setTabVisible(kTabAplicacion, true);
    if (LOC_TipoEmpresa == "C" && codigo == "FS") conceptoBonificacion();
    // For codes outside this list the application rows are summed into the lines, matched by
    // order. For the listed ones nothing is summed and the quantity column of the application grid
    // is locked instead, if it has rows.
    if (codigo != "FN" && codigo != "FA" && codigo != "FL" && codigo != "FS" && codigo != "LIQFL" &&
        codigo != "LIQFI")
        AcumularAplicaciones(RenColPedido, RenColPendiente, RenColCantidad, AplColPedido, AplColPendiente,
                             AplColCantidad);
    else if (a.maxRows() > 0)
        a.setLock(ui::Block::cols(AplColCantidad, AplColCantidad), true);
    // Has to come after the tab may have been turned on above, because its visibility is part of
    // the condition.
    if (s_.GLO_AfectacionComprobante == "H" && s_.GLO_SubdiarioIva == "V" &&
        Stabsolapas.tabVisible(kTabAplicacion))
        comprobantesAsociados();
    return true;
}

// The fee concept of the grain centre as one more line and application row of the marked row; the
// row number comes back as 0 when the concept cannot be invoiced.
void MFRMVentasFacturacionRenglonPedido::lineaArancel(int& filaAplicacion) {
    const std::optional<db::Value> concepto = parametroCentro(s_, "PAR_CONCFACTARANCELONCCA");
    // Without a parameters row the number goes back unchanged, so the caller reads it as success
    // and the voucher simply has no fee line.
    if (!concepto) return;
    ui::Grid& g = FSPRFacturaRenglon;
    ui::Grid& a = FSPRFacturaAplicacion;
    // The fee line starts as a copy of the last line, so there must be one to copy. Only the
    // article is replaced; its completion then renews what depends on it.
    if (g.maxRows() > 0) {
        g.setMaxRows(g.maxRows() + 1);
        const int fila = g.maxRows();
        copiarFila(g, fila - 1, fila);
        g.setText(fila, RenColArticulo, std::to_string(concepto->toInt32Or(0)));
        g.setActiveCell(fila, RenColArticulo);
        // The true makes celdaArticulo also bring the description and price of the fee concept,
        // which would otherwise stay those of the copied line.
        if (!InicializarCeldaGrilla(true)) {
            filaAplicacion = 0;
            return;
        }
    }
    // The fee gets its own application row, a copy of the marked one, and the caller receives its
    // number.
    a.setMaxRows(a.maxRows() + 1);
    copiarFila(a, filaAplicacion, a.maxRows());
    filaAplicacion = a.maxRows();
}

// The bonus of a grain centre's voucher "FS": the concept of group "VS" the parameters name.
void MFRMVentasFacturacionRenglonPedido::conceptoBonificacion() {
    const std::optional<db::Value> concepto = parametroCentro(s_, "PAR_PORCENTAJEBONIFICACION");
    // The value is used as a concept number, whatever the column's name suggests; no row, a null
    // or 0 means the voucher carries no bonus.
    if (!concepto || concepto->toInt32Or(0) == 0) return;
    ui::Grid& g = FSPRFacturaRenglon;
    g.setMaxRows(g.maxRows() + 1);
    int fila = g.maxRows();
    if (!conceptoFacturacion("VS", concepto->toInt32Or(0), fila)) {
        // The row was added before the concept was checked, so a refusal takes it out again.
        // Deleting it and lowering the row count are separate steps, and both are needed.
        g.deleteRow(fila);
        g.setMaxRows(g.maxRows() - 1);
    }
    // Leaves the last line active; the max keeps the column at 1 or above when no column was
    // active.
    if (g.maxRows() > 0) g.setActiveCell(g.maxRows(), std::max(1, g.activeCol()));
}

// A credit note applied to remitos names its vouchers unless one of them was issued on a book of an
// invoice or note AFIP already knows.
void MFRMVentasFacturacionRenglonPedido::comprobantesAsociados() {
    // One matching book is enough to clear the flag and stop. Rows whose book is not found are
    // skipped, and with no match at all, or no rows, the flag ends up true.
    const ui::Grid& a = FSPRFacturaAplicacion;
    for (int fila = 1; fila <= a.maxRows(); ++fila) {
        db::RecordSet rs;
        s_.GLO_SQLADO.GetRS(
            rs, s_.GLO_ConexionADO,
            "SELECT TCO_DOCCONTABLE FROM IETCOMPROBSUC WHERE TCO_TIPO = ? AND TCO_SUCURSAL = ?",
            {db::Value(os::Trim(a.value(fila, AplColTipoRM))),
             db::Value(static_cast<std::int16_t>(NumeroTexto(a.value(fila, AplColSucursalRM))))});
        if (rs.eof()) continue;
        // A text such as "003" reads as 3, which is in the table and clears the flag; a blank or
        // non-numeric one reads as 0, which is not.
        const int tipo = std::atoi(texto(rs["TCO_DOCCONTABLE"]).c_str());
        for (int t : kTiposAsociables)
            if (tipo == t) {
                LOC_MostrarAplicacionComprobantes = false;
                return;
            }
    }
    LOC_MostrarAplicacionComprobantes = true;
}

// Completes the active cell according to its column; columns without a case are accepted as
// copied. The price and cost cases use the article that celdaArticulo left in LOC_RsArticulo, so
// the article cell of a row must be completed before them. Only the article, price and default
// branches pass on or give an answer directly; the others return true once done.
bool MFRMVentasFacturacionRenglonPedido::InicializarCeldaGrilla(bool InicializoCeldaCentro) {
    ui::Grid& g = FSPRFacturaRenglon;
    const int fila = g.activeRow();
    switch (g.activeCol()) {
        case RenColArticulo:
            return celdaArticulo(fila, InicializoCeldaCentro);
        case RenColPrecioPedido:
            return celdaPrecio(fila);
        case RenColCostoMoneda:
            celdaCosto(fila, false);
            return true;
        case RenColListaCosto:
            celdaCosto(fila, true);
            return true;
        case RenColPendiente: {
            // The quantity starts as the pending one for the vales selection and for company types
            // "C" and "T", and at 0 otherwise. celdaPrecio sets the same cell to 0, so whichever
            // of the two runs last decides it.
            const bool propia = LlamadorFacturacion(ObjetoLlamador).nombre() == kSeleccionVales ||
                                LOC_TipoEmpresa == "C" || LOC_TipoEmpresa == "T";
            g.setText(fila, RenColCantidad, propia ? g.value(fila, RenColPendiente) : "0");
            return true;
        }
        case RenColVencimientoEstimado:
            celdaVencimiento(fila);
            return true;
        default:
            return true;
    }
}

// Reads the article and fills what depends on it: type of goods, account, VAT and internal tax.
// The article, its rubro and its number stay in LOC_ members for celdaPrecio and celdaCosto. The
// first failure returns false and keeps the cells written so far.
bool MFRMVentasFacturacionRenglonPedido::celdaArticulo(int fila, bool centro) {
    ui::Grid& g = FSPRFacturaRenglon;
    LOC_RubroCelda = os::Trim(g.value(fila, RenColRubro));
    LOC_ArticuloCelda = static_cast<std::int32_t>(NumeroTexto(g.value(fila, RenColArticulo)));
    const std::string& rubro = LOC_RubroCelda;
    const std::int32_t articulo = LOC_ArticuloCelda;
    // The rubro is bound twice, as rubro and as subrubro, so only an article in which both are
    // equal is found.
    s_.GLO_SQLADO.GetRS(
        LOC_RsArticulo, s_.GLO_ConexionADO,
        "SELECT * FROM ARTICULOS WHERE ART_RUBRO = ? AND ART_SUBRUBRO = ? AND ART_ARTICULO = ?",
        {db::Value(rubro), db::Value(rubro), db::Value(articulo)});
    const db::RecordSet& art = LOC_RsArticulo;
    if (art.eof()) {
        mensaje("Articulo Inexistente");
        return false;
    }
    g.setText(fila, RenColTipoBien, texto(art["ART_BIENDECAMBIO"]));
    if (centro) {
        g.setText(fila, RenColDescripcion, texto(art["ART_DESCRIPCION"]));
        g.setText(fila, RenColPrecioPedido, CuatroDecimales(art["ART_PRECIOVENTA"].toDoubleOr(0)));
    }
    const std::uint8_t clase = s_.GLO_ClaseMovimiento;
    const std::string& comprobante = s_.GLO_CodigoComprobante;
    std::string lado =
        (s_.GLO_ImputaCanjeCompra == "S" && !ComprobanteCanje.empty()) || clase == 117 || clase == 119 ? "C"
                                                                                                       : "V";
    // Fixed before lado can turn into "E" below, so the internal tax account still follows the
    // purchase or sales side.
    const bool compra = lado == "C";
    std::string codigo = comprobante == "CO" || comprobante == "CU" ? "ORDEN" : "";
    std::string item;
    // The own-farm case needs no dictionary entry of this account for the whole rubro (article 0)
    // and at least one entry for the rubro in general. The tests run from left to right, so the
    // queries are made only for input type "A" on an internal invoice, and the second only when
    // the first counts 0.
    if (LOC_Comportamiento99 != "N") {
        // An input the customer supplies himself is imputed to the installation's own-farm accounts.
        if (os::Trim(g.value(fila, RenColTipoInsumo)) == "A" && FacturaInterno &&
            contar(s_,
                   "SELECT COUNT(*) AS N FROM DICARTICULOS WHERE DAR_CODIGOUENPROV = ? AND DAR_CODIGOPROV = "
                   "? AND "
                   "DAR_RUBRO = ? AND DAR_SUBRUBRO = ? AND DAR_ARTICULO = 0",
                   {db::Value(uenCuenta()), db::Value(cuenta()), db::Value(rubro), db::Value(rubro)}) == 0 &&
            contar(s_, "SELECT COUNT(*) AS N FROM DICARTICULOS WHERE DAR_RUBRO = ?", {db::Value(rubro)}) >
                0) {
            lado = "E";
            codigo = "*****";
        }
    } else if (LOC_Comportamiento143 == "S" && comprobante == "LIQFL") {
        codigo = "FLINS";
        const ui::Grid* seleccion = LlamadorFacturacion(ObjetoLlamador).grilla("FSPRPedidosRenglon");
        // The row number is checked against the selection before use; without a selection or a
        // valid row the key is 0. The cast drops any decimals.
        const double clave =
            seleccion && LOC_FilaSeleccion >= 1 && LOC_FilaSeleccion <= seleccion->maxRows()
                ? NumeroTexto(seleccion->value(LOC_FilaSeleccion, documents::colpedido::ColCodigoTasaIVA))
                : 0;
        item = documents::ConCeros(static_cast<long>(clave), 6);
    }
    // Comes before the VAT step because it sets the rates to 0.
    if (!imputacionRenglon(fila, rubro, articulo, lado, codigo, item)) return false;
    const auto formato = business::FormatoCuenta::desdeParametros(s_.GLO_ParametrosIE);
    if (!tasasIvaRenglon(fila, static_cast<std::int16_t>(art["ART_TASAIVA"].toInt32Or(0)))) return false;
    // Cleared first, so that an article without internal tax does not keep the value of the line
    // it was copied from.
    g.setText(fila, RenColImpuestoInterno, "0");
    if (!impuestoInternoRenglon(fila, art, compra, formato)) return false;
    // When the rubro is the one named by behaviour 29 the payment form is shown, and
    // registroFactura then takes it from the combo instead of the account. Nothing in this method
    // hides it again for a later article.
    const std::string opcion29 = os::Trim(permisos::ObtenerParametroComportamiento(s_, s_.GLO_CodigoUEN, 29));
    if (!opcion29.empty() && opcion29 == rubro) {
        MLBLFormaPago.setVisible(true);
        MDBCFormaPago.setVisible(true);
    }
    return true;
}

// Settles the price of the line: the order's if it is not 0, otherwise the article's with its
// currency. The stamp tax and the VAT-included price come afterwards, the latter because it starts
// from the price already settled.
bool MFRMVentasFacturacionRenglonPedido::celdaPrecio(int fila) {
    ui::Grid& g = FSPRFacturaRenglon;
    const db::RecordSet& art = LOC_RsArticulo;
    const std::string& codigo = s_.GLO_CodigoComprobante;
    g.setText(fila, RenColCantidad, "0");
    AsignarFormulasRenglon(fila);
    const double precio = NumeroTexto(g.value(fila, RenColPrecioPedido));
    if (precio != 0) {
        g.setText(fila, RenColPrecioPedido, CuatroDecimales(precio));
    } else if (codigo != "FN") {
        g.setText(fila, RenColPrecioPedido,
                  CuatroDecimales(art.eof() ? 0 : art["ART_PRECIOVENTA"].toDoubleOr(0)));
        g.setText(fila, RenColMonedaPedido, art.eof() ? "0" : texto(art["ART_MONEDA"]));
    } else {
        // An "FN" line without a price does not take the article's: its price and quantity cells
        // are locked.
        g.setLock(ui::Block::cell(fila, RenColPrecio), true);
        g.setLock(ui::Block::cell(fila, RenColCantidad), true);
    }
    if (LOC_TipoEmpresa == "C" && codigo == "FS") {
        // The stamp tax of a grain centre's voucher: its rate from the selection, its account from the
        // stamp concept.
        const ui::Grid* seleccion = LlamadorFacturacion(ObjetoLlamador).grilla("FSPRPedidosRenglon");
        if (seleccion && LOC_FilaSeleccion >= 1 && LOC_FilaSeleccion <= seleccion->maxRows())
            g.setText(fila, RenColImpuestoInterno,
                      seleccion->value(LOC_FilaSeleccion, documents::colpedido::ColCodigoTasaIVA));
        // Without a parameters row the account cell is left alone. A stamp concept with no article
        // gives "0" with no message and the line goes on, unlike a missing account in
        // impuestoInternoRenglon.
        if (const std::optional<db::Value> sellado = parametroCentro(s_, "PAR_CONCFACTSELLADO")) {
            db::RecordSet vs;
            s_.GLO_SQLADO.GetRS(
                vs, s_.GLO_ConexionADO,
                "SELECT ART_IMPUTACIONVENTA FROM ARTICULOS WHERE ART_RUBRO = ? AND ART_SUBRUBRO = ? "
                "AND ART_ARTICULO = ?",
                {db::Value("VS"), db::Value("VS"), db::Value(sellado->toInt32Or(0))});
            const auto formato = business::FormatoCuenta::desdeParametros(s_.GLO_ParametrosIE);
            g.setText(fila, RenColImputacionImpuestoInterno,
                      vs.eof() ? "0"
                               : business::FormatearCuentaContable(formato, texto(vs["ART_IMPUTACIONVENTA"]),
                                                                   true));
        }
    }
    // Uses the rates that celdaArticulo wrote in the row, so it depends on the article cell having
    // been completed first.
    if (!DiscriminaIVA && !art.eof() && art["ART_TASAIVA"].toInt32Or(0) > 0) {
        // The account is billed with VAT included: the order's net price grossed up with VAT and its
        // surcharge.
        const double p = NumeroTexto(g.value(fila, RenColPrecioPedido));
        const double r = NumeroTexto(g.value(fila, RenColTasaIva)) / 100;
        const double t = NumeroTexto(g.value(fila, RenColTasaAcrecentamiento));
        // The surcharge is a percentage of the VAT rate, applied to the price already raised by
        // VAT. With a price of 100, VAT 21 and no surcharge the result is 121; with a surcharge of
        // 50 it is 100 * 1.21 * 1.105 = 133.705.
        g.setText(fila, RenColPrecioPedido, CuatroDecimales(p * (1 + r) * (1 + r * t / 100)));
    }
    return true;
}

// The cost columns: the cost cell gives the cost the article's currency, the list cell reads the cost
// list when the line brings none; either reads the list when its own column is still 0. A missing
// list only warns.
void MFRMVentasFacturacionRenglonPedido::celdaCosto(int fila, bool celdaLista) {
    ui::Grid& g = FSPRFacturaRenglon;
    const db::RecordSet& art = LOC_RsArticulo;
    if (art.eof()) return;
    if (!celdaLista) g.setText(fila, RenColMonedaCosto, texto(art["ART_MONEDA"]));
    // On the cost cell the column tested is the currency just written above, so the list is read
    // there only when the article's currency is 0. On the list cell it is the list number brought
    // by the order.
    const int vacia = celdaLista ? RenColListaCosto : RenColMonedaCosto;
    // An article whose own cost list is 0 has nowhere to read from, so it leaves without the
    // warning.
    if (NumeroTexto(g.value(fila, vacia)) != 0 || art["ART_LISTACOSTO"].toInt32Or(0) == 0) return;
    const auto moneda = static_cast<std::int16_t>(NumeroTexto(g.value(fila, RenColMonedaCosto)));
    if (LeoCosto(LOC_RubroCelda, LOC_RubroCelda, LOC_ArticuloCelda, moneda)) return;
    mensaje(" Articulo no presente en Lista de Costo: " + rubroDerecha(LOC_RubroCelda) + "-" +
            documents::ConCeros(LOC_ArticuloCelda, 6));
}

// The first due date offered to the instalment editor: the first line's estimated date when it is
// not before the voucher's; a later line with another date leaves it to the user.
void MFRMVentasFacturacionRenglonPedido::celdaVencimiento(int fila) {
    const std::optional<db::DateTime> leida =
        db::DateTime::parse(os::Trim(FSPRFacturaRenglon.value(fila, RenColVencimientoEstimado)));
    // A blank or unreadable date becomes an empty DateTime, which fails the valid() test below.
    const db::DateTime d = leida ? leida->dateOnly() : db::DateTime();
    const db::DateTime fecha = fechaNota().dateOnly();
    // A date equal to the voucher's is accepted. For a voucher of the 10th that is not a batch
    // one, a first line due on the 15th offers the 15th, and a second line with the same date
    // keeps it. One due on the 20th clears it, and later lines do not bring it back.
    if (fila == 1 && d.valid() && !(d < fecha))
        VencimientoEstimado = d;
    else if (FacturaBatch)
        VencimientoEstimado = fecha;
    else if (VencimientoEstimado != d)
        VencimientoEstimado = db::DateTime();
}

}  // namespace vouchers
