/*
 * Defines the columns of the invoicing grids and moves data between them. A selected order line is
 * copied into the application grid by AgregarFilaAplicacion, and AcumularAplicacionesGrillas then
 * sums those rows by key into the lines grid and drops the lines left without any. LeerCostoLista
 * and ActualizarCambiosGrilla fill the cost and exchange rate cells that the header's price and
 * cost formulas multiply. The grids' cells hold all the working state, addressed by the column
 * numbers of the header's enums, so a grid has to be defined before the other functions touch it.
 */
#include "vouchers/sales_invoicing/GrillasFacturacion.h"

#include "data/FuncionesAPIs.h"
#include "documents/GrillaDocumento.h"
#include "platform/os/Text.h"
#include "treasury/library/Monedas.h"
#include "vouchers/NotaAjuste.h"

#include <cstdio>

namespace vouchers {

namespace {

using documents::CeldaColumna;
using documents::ColumnaDocumento;

// A width in the grid's character units.
constexpr int ch(double caracteres) {
    // Adding 0.5 before the cast, which cuts off decimals, rounds to the nearest unit. That holds
    // for positive widths only, so the special width -1 in the tables is passed as it is and not
    // through here.
    return static_cast<int>(caracteres * ui::Grid::TwipsPerChar + 0.5);
}

// Bounds of the price and amount cells of the lines grid, kept as text because that is how a
// column definition takes them.
constexpr const char* kMaxPrecio = "99999999.99";
constexpr const char* kMinPrecio = "-99999999.99";

// A hidden column of text, or of numbers with its decimals.
constexpr ColumnaDocumento oculta(int col, const char* encabezado) {
    // Width 0 is what hides the column; its cells can still be read and written by number, which
    // is how formulas and loaders use them.
    return {col, encabezado, "TXT", "", encabezado, 0, CeldaColumna::Edicion};
}
constexpr ColumnaDocumento ocultaNumero(int col, const char* encabezado, int decimales) {
    return {col, encabezado, "DBL", "", encabezado, 0, CeldaColumna::Numero, decimales};
}

}  // namespace

namespace {

// The column count goes first, so that every column number in the list exists by the time its
// definition is applied.
void definir(ui::Grid& g, int columnas, int filas, std::initializer_list<ColumnaDocumento> c) {
    g.setMaxCols(columnas);
    g.setVisibleRows(filas);
    documents::DefinirColumnasGrilla(g, c);
}

void alturas(ui::Grid& g) {
    // Heights are in twips, 20 to a point: 18.9 * 20 = 378 and 13 * 20 = 260. Row 0 is the heading
    // and -1 stands for all the rows.
    g.setRowHeight(0, 378);   // 18.9 points
    g.setRowHeight(-1, 260);  // 13 points
}

// Three decimals match the pending and quantity columns, so 2.5 is written as "2.500". Text longer
// than the buffer would be cut by snprintf, not written past its end.
std::string tresDecimales(double v) {
    char b[48];
    std::snprintf(b, sizeof b, "%.3f", v);
    return b;
}

}  // namespace

// Reads the currency codes already in the row's order and costing cells and writes the matching
// rates beside them. The price formula multiplies columns AF and AG, so an order price of 100 at a
// rate of 3.5 becomes 350. Call it after the currency cells are filled or changed, since nothing
// here follows later changes.
void ActualizarCambiosGrilla(data::Session& s, ui::Grid& g, int fila, std::int16_t pesos, std::int32_t moneda,
                             const std::string& cotizacion, const db::DateTime& fecha) {
    const auto cambio = [&](const std::string& texto) {
        const auto m = static_cast<std::int16_t>(NumeroTexto(texto));
        // Pesos is tested before the voucher's currency, so a voucher in pesos gets 1 whatever
        // text `cotizacion` holds.
        if (m == pesos) return std::string("1");
        if (m == moneda) return os::Trim(cotizacion);
        // Nothing is remembered between cells: each one in a third currency asks for its rate
        // again, up to twice per line.
        return treasury::ObtenerCotizacionMoneda(s, m, fecha.yyyymmdd(), "").toFixed();
    };
    const int desde = fila == 0 ? 1 : fila, hasta = fila == 0 ? g.maxRows() : fila;
    for (int r = desde; r <= hasta; ++r) {
        g.setText(r, RenColCambioPedido, cambio(g.value(r, RenColMonedaPedido)));
        g.setText(r, RenColCambioCosto, cambio(g.value(r, RenColMonedaCosto)));
    }
}

// The list is chosen first, as the highest list number whose dates qualify, and only then is the
// article looked for in that one list. An article missing from it gives False even if an older
// list has it. The costing rate is not set here: ActualizarCambiosGrilla derives it from the
// currency cell written below.
bool LeerCostoLista(data::Session& s, ui::Grid& g, int fila, const std::string& rubro,
                    const std::string& subrubro, std::int32_t articulo, std::int16_t moneda, bool vigente) {
    // The time of day is dropped so that a list starting or ending today compares as equal and
    // counts. The same value is bound to both date marks.
    const db::Value hoy(s.GLO_FechaResto.dateOnly());
    db::RecordSet rs;
    // `vigente` only swaps the comparison on the end date. With list 7 running through March and
    // list 8 through April, on 15 April `>=` picks 8, still in force, and `<=` picks 7, already
    // ended. The values in the braces must keep the order of the question marks. When no list
    // qualifies, MAX gives null, which equals nothing, and the result is empty.
    s.GLO_SQLADO.GetRS(
        rs, s.GLO_ConexionADO,
        std::string("SELECT R.LIR_PRECIOCOSTO, R.LIR_TASAINTERES, R.LIR_NUMEROLISTA FROM LCOSTORENGLON R "
                    "WHERE R.LIR_NUMEROLISTA = (SELECT MAX(C.LIS_NUMEROLISTA) FROM LCOSTOCABEZA C "
                    "WHERE C.LIS_FECHAINICIAL <= ? AND C.LIS_FECHAFINAL ") +
            (vigente ? ">=" : "<=") +
            " ?) AND R.LIR_RUBRO = ? AND R.LIR_SUBRUBRO = ? AND R.LIR_CODIGOARTICULO = ?",
        {hoy, hoy, db::Value(rubro), db::Value(subrubro), db::Value(articulo)});
    // Leaves before any cell is written, so the line keeps whatever cost it had.
    if (rs.eof()) return false;
    g.setText(fila, RenColCostoMoneda, rs["LIR_PRECIOCOSTO"].toText());
    g.setText(fila, RenColMonedaCosto, std::to_string(moneda));
    // A null interest rate is written as "0", so the cell always holds a number to calculate with.
    g.setText(fila, RenColTasaCosto, rs["LIR_TASAINTERES"].isNull() ? "0" : rs["LIR_TASAINTERES"].toText());
    g.setText(fila, RenColListaCosto, rs["LIR_NUMEROLISTA"].toText());
    return true;
}

// Copies one selection row through ColumnasAplicacionSeleccion into a new last row. The supply
// type and the quantity to invoice are not in that table, so they are filled on the way, when the
// pending column comes up.
int AgregarFilaAplicacion(const ui::Grid& seleccion, int i, ui::Grid& a, bool sinSigno) {
    a.setMaxRows(a.maxRows() + 1);
    const int fila = a.maxRows();
    for (const auto& [origen, destino] : ColumnasAplicacionSeleccion) {
        a.setText(fila, destino, seleccion.value(i, origen));
        // Every column but the pending one is finished with the plain copy above.
        if (destino != AplColPendiente) continue;
        a.setText(fila, AplColTipoInsumo, seleccion.value(i, documents::colpedido::ColTipoInsumo));
        // The sign is removed from the text, not from a number, so the digits stay exactly as they
        // were: "-12.500" becomes "12.500" in both cells. Trimming first makes sure a leading
        // blank cannot hide the minus. Without `sinSigno` both cells keep "-12.500".
        std::string pendiente = os::Trim(seleccion.value(i, origen));
        if (sinSigno && !pendiente.empty() && pendiente[0] == '-') {
            pendiente.erase(0, 1);
            a.setText(fila, AplColPendiente, pendiente);
        }
        a.setText(fila, AplColCantidad, pendiente);
    }
    return fila;
}

void BorrarFilaAplicacion(ui::Form& form, ui::Grid& a) {
    const int fila = a.activeRow();
    // Besides protecting the only row, this ignores an active row on the heading (0) or past the
    // end. The focus stays where it is in these cases.
    if (a.maxRows() <= 1 || fila < 1 || fila > a.maxRows()) return;
    a.deleteRow(fila);
    // Deleting a row moves the later ones up but leaves the row count alone, so the empty row at
    // the bottom is cut off here.
    a.setMaxRows(a.maxRows() - 1);
    // Moves the focus by handing the form an Enter key that nobody pressed; the variable exists
    // because the key is passed as something the call may change, and its final value is dropped.
    int enter = ui::keys::Return;
    data::ConvertirEnterEnTab(form, enter);
}

// For a pending 10, the quantities 0.001 to 10 pass while 0, -1 and 10.001 do not; for a pending
// -4 the range runs from -4 up to but not including 0.
bool CantidadAplicacionValida(double cantidad, double pendiente) {
    if (pendiente > 0) return cantidad > 0 && cantidad <= pendiente;
    if (pendiente < 0) return cantidad < 0 && cantidad >= pendiente;
    return true;
}

// Works in three passes: every line is zeroed and marked "B", each run of neighbouring application
// rows with one key is added up and written to a line that turns "A", and lines still "B" are
// deleted. The old pending and quantity values are therefore lost, and an empty application grid
// empties the lines grid too.
void AcumularAplicacionesGrillas(ui::Grid& g, const ui::Grid& a, int colClave, int colPendiente,
                                 int colCantidad, int colClaveApl, int colPendienteApl, int colCantidadApl) {
    for (int fila = 1; fila <= g.maxRows(); ++fila) {
        g.setText(fila, colPendiente, "0");
        g.setText(fila, colCantidad, "0");
        g.setText(fila, RenColOperativa, "B");
    }
    // A run of rows goes to the first line of its key not summed yet, so an order line taken twice
    // (A, B, A) keeps both of its lines; a run left without one adds to the line already summed.
    const auto escribir = [&](const std::string& clave, double pendiente, double cantidad) {
        int destino = 0;
        // First choice: the topmost line of this key that no run has claimed yet.
        for (int fila = 1; fila <= g.maxRows() && destino == 0; ++fila)
            if (g.text(fila, colClave) == clave && g.text(fila, RenColOperativa) == "B") destino = fila;
        // Runs only when the first search found nothing. If the key's only line already holds
        // 5.000 and a later run brings 3, the two are added and 8.000 is written back.
        for (int fila = 1; fila <= g.maxRows() && destino == 0; ++fila)
            if (g.text(fila, colClave) == clave) {
                destino = fila;
                pendiente += NumeroTexto(g.value(fila, colPendiente));
                cantidad += NumeroTexto(g.value(fila, colCantidad));
            }
        // A run whose key has no line in the grid is left out of the sums.
        if (destino == 0) return;
        g.setText(destino, colPendiente, tresDecimales(pendiente));
        g.setText(destino, colCantidad, tresDecimales(cantidad));
        // Marking the line here is what sends the next run of the same key to a different line and
        // saves this one from the deletion below.
        g.setText(destino, RenColOperativa, "A");
    };
    // Empty until a row has been read, so the first row opens a run without writing one out.
    std::string anterior;
    double pendiente = 0, cantidad = 0;
    for (int fila = 1; fila <= a.maxRows(); ++fila) {
        const std::string clave = a.text(fila, colClaveApl);
        const double p = NumeroTexto(a.value(fila, colPendienteApl)),
                     c = NumeroTexto(a.value(fila, colCantidadApl));
        // A change of key closes the run: rows A 2, A 3, B 4 write 5 to A when B is reached, and
        // the totals restart at 4.
        if (clave != anterior && !anterior.empty()) {
            escribir(anterior, pendiente, cantidad);
            pendiente = p;
            cantidad = c;
        } else {
            pendiente += p;
            cantidad += c;
        }
        anterior = clave;
    }
    // The last run has no following key to close it, so it is written after the loop.
    if (!anterior.empty()) escribir(anterior, pendiente, cantidad);
    // Goes from the bottom up because a deletion shifts only the rows below, which have been
    // visited already.
    for (int fila = g.maxRows(); fila >= 1; --fila)
        if (g.text(fila, RenColOperativa) == "B") {
            g.deleteRow(fila);
            g.setMaxRows(g.maxRows() - 1);
        }
}

void DefinirGrillaRenglonesFacturacion(ui::Grid& renglones) {
    definir(
        renglones, RenColumnas, 8,
        {
            {RenColPedido, "Pedido", "TXT", "", "Pedido", ch(11), CeldaColumna::Texto},
            oculta(RenColRubro, "Rb"),
            ocultaNumero(RenColArticulo, "Articulo", 0),
            {RenColDescripcion, "Descripción", "TXT", "", "Descripción", ch(29.5), CeldaColumna::Texto},
            {RenColPendiente, "Pendiente", "DBL", "", "Pendiente", ch(8.37), CeldaColumna::Numero, 3},
            {RenColCantidad, "Facturar", "DBL", "R", "Facturar", ch(8.5), CeldaColumna::Numero, 3},
            {RenColUnidad, "Unidad", "TXT", "", "Unidad", ch(5.37), CeldaColumna::Texto},
            {RenColPrecio, "Precio", "DBL", "R", "Precio", ch(10), CeldaColumna::Numero, 4, kMinPrecio,
             kMaxPrecio},
            {RenColImporte, "Importe", "DBL", "", "Importe", ch(9.75), CeldaColumna::Numero, 2, kMinPrecio,
             kMaxPrecio},
            {RenColImputacion, "Imputación", "TXT", "R", "Imputación", ch(9.75), CeldaColumna::Edicion},
            oculta(RenColFechaPedido, "Fecha"),
            oculta(RenColPedidoTipo, "Tp."),
            oculta(RenColPedidoCodigo, "Có."),
            oculta(RenColPedidoLetra, "L"),
            ocultaNumero(RenColPedidoSucursal, "Suc.", 0),
            ocultaNumero(RenColPedidoNumero, "Pedido", 0),
            ocultaNumero(RenColPedidoRenglon, "Rg.", 0),
            ocultaNumero(RenColTasaIva, "Tasa I.V.A.", 2),
            ocultaNumero(RenColIva, "I.V.A.", 3),
            ocultaNumero(RenColTasaAcrecentamiento, "Tasa Acrec. I.V.A.", 2),
            ocultaNumero(RenColAcrecentamiento, "Acrec. I.V.A.", 2),
            ocultaNumero(RenColTasaPercepcionIva, "Porc. Perc. IVA", 2),
            ocultaNumero(RenColPercepcionIva, "Monto Per. IVA", 2),
            ocultaNumero(RenColCosto, "Costo", 4),
            ocultaNumero(RenColUenVendedor, "UEN Ve.", 0),
            ocultaNumero(RenColVendedor, "Cód. Vend.", 0),
            ocultaNumero(RenColTasaCosto, "Tasa Costo", 4),
            ocultaNumero(RenColListaCosto, "Lista Costo", 0),
            ocultaNumero(RenColImpuestoInterno, "Impuesto Interno", 2),
            ocultaNumero(RenColImporteImpuestoInterno, "Importe Impuesto Interno", 2),
            oculta(RenColImputacionImpuestoInterno, "Imp. Impuesto Internos"),
            ocultaNumero(RenColPrecioPedido, "Precio", 4),
            ocultaNumero(RenColCambioPedido, "Cambio Pedido", 4),
            ocultaNumero(RenColMonedaPedido, "Moneda Pedido", 0),
            ocultaNumero(RenColCostoMoneda, "Costo", 4),
            ocultaNumero(RenColCambioCosto, "Cambio Costeo", 4),
            ocultaNumero(RenColMonedaCosto, "Moneda Costeo", 0),
            oculta(RenColFechaImplementacion, "Fecha"),
            oculta(RenColOperativa, "Operativa"),
            ocultaNumero(RenColPrecioInteres, "Precio Interes", 2),
            ocultaNumero(RenColPrecioFlete, "Precio Flete", 2),
            oculta(RenColTipoInsumo, "Tipo Insumo"),
            {RenColVencimientoEstimado, "Vto. Estimado", "TXT", "", "Vto. Estimado", -1, CeldaColumna::Texto},
            ocultaNumero(RenColTipoBien, "Tipo Bien", 0),
        });
    // Column 0 is the row heading, which is not part of the definition list.
    renglones.setColWidth(0, ch(2.25));
    // Enter and Tab go from cell to cell ("Facturar" on to "Precio"), each cell checked as it is left;
    // F12 ends the lines.
    renglones.setProcessTab(true);
    alturas(renglones);
}

// Pending and quantity take three decimals as in the lines grid, so a sum carried over there loses
// no digits.
void DefinirGrillaAplicacionFacturacion(ui::Grid& aplicacion) {
    definir(aplicacion, AplColumnas, 8,
            {
                {AplColPedido, "Pedido", "TXT", "", "Pedido", ch(11), CeldaColumna::Texto},
                {AplColRemito, "Remito", "TXT", "", "Remito", ch(11), CeldaColumna::Texto},
                ocultaNumero(AplColArticulo, "Articulo", 0),
                {AplColDescripcion, "Descripción", "TXT", "", "Descripción", ch(29.5), CeldaColumna::Texto},
                {AplColPendiente, "Pendiente", "DBL", "", "Pendiente", ch(8.37), CeldaColumna::Numero, 3},
                {AplColCantidad, "Facturar", "DBL", "R", "Facturar", ch(11.25), CeldaColumna::Numero, 3},
                {AplColUnidad, "Unidad", "TXT", "", "Unidad", ch(5.37), CeldaColumna::Texto},
                oculta(AplColFechaPedido, "Fecha"),
                oculta(AplColPedidoTipo, "Tp."),
                oculta(AplColPedidoCodigo, "Có."),
                oculta(AplColPedidoLetra, "L"),
                ocultaNumero(AplColPedidoSucursal, "Suc.", 0),
                ocultaNumero(AplColPedidoNumero, "Pedido", 0),
                ocultaNumero(AplColPedidoRenglon, "Rg.", 0),
                oculta(AplColEntradaSalida, "Ent. / Sal. RM/NK"),
                oculta(AplColTipoRM, "Tipo  RM/NK"),
                oculta(AplColCodigoRM, "Código RM/NK"),
                oculta(AplColLetraRM, "Letra RM/NK"),
                ocultaNumero(AplColSucursalRM, "Sucursal RM/NK", 0),
                ocultaNumero(AplColNumeroRM, "Número RM/NK", 0),
                ocultaNumero(AplColRenglonRM, "Renglon RM/NK", 0),
                oculta(AplColFechaRM, "Fecha RM/NK"),
                oculta(AplColRubro, "Rb"),
                oculta(AplColFechaImplementacion, "Fecha"),
                ocultaNumero(AplColIdentificacion, "Identificación", 0),
                {AplColTipoInsumo, "Tipo Insumo", "TXT", "", "Tipo Insumo", -1, CeldaColumna::Texto},
                {AplColTipoRemito, "Tipo Remito", "TXT", "", "Tipo Remito", -1, CeldaColumna::Texto},
            });
    aplicacion.setColWidth(0, ch(2.25));
    alturas(aplicacion);
}

void DefinirGrillasFacturacion(ui::Grid& renglones, ui::Grid& aplicacion, ui::Grid& comprobantes,
                               ui::Grid& percepciones) {
    DefinirGrillaRenglonesFacturacion(renglones);
    DefinirGrillaAplicacionFacturacion(aplicacion);
    // The voucher's type, code, letter, branch and number sit in hidden columns next to the single
    // visible text, so each can be read on its own.
    definir(comprobantes, CbteColumnas, 6,
            {
                {CbteColMarca, nullptr, "INT", "R", "", ch(2.5), CeldaColumna::Marca},
                {CbteColComprobante, "Comprobante", "TXT", "", "Comprobante", ch(18), CeldaColumna::Texto},
                {CbteColFecha, "Fecha", "TXT", "", "Fecha", ch(9), CeldaColumna::Texto},
                {CbteColImporte, "Importe", "DBL", "", "Importe", ch(10), CeldaColumna::Numero, 2},
                {CbteColAfectacion, "D/H", "TXT", "", "D/H", ch(4), CeldaColumna::Texto},
                oculta(CbteColTipo, "Tipo Comprobante"),
                oculta(CbteColCodigo, "Código Comprobante"),
                oculta(CbteColLetra, "Letra Comprobante"),
                ocultaNumero(CbteColSucursal, "Sucursal Comprobante", 0),
                ocultaNumero(CbteColNumero, "Numero Comprobante", 0),
            });
    // The rate, base and minimum must stay in columns 4, 5 and 6, which FormulaPercepcionIIBB
    // reads as D, E and F. A rate of 3 on a base of 1000 with a minimum of 500 gives 30; a base of
    // exactly 500 gives 0.
    definir(percepciones, PercColumnas, 3,
            {
                {PercColDescripcion, "Descripción", "TXT", "", "Descripción", ch(15), CeldaColumna::Texto},
                {PercColImporte, "Importe", "DBL", "", "Importe", ch(9), CeldaColumna::Numero, 2},
                oculta(PercColClave, "Clave Lógica"),
                {PercColTasa, "%", "DBL", "", "%", -1, CeldaColumna::Numero, 2},
                {PercColBase, "Base Imponible", "DBL", "", "Base Imponible", -1, CeldaColumna::Numero, 2},
                {PercColMinimo, "Monto no Imponible", "DBL", "", "Monto no Imponible", -1,
                 CeldaColumna::Numero, 2},
            });
    alturas(percepciones);
}

// The count stops at the key, column 3, so this grid has no rate, base or minimum and the
// perception formula cannot be used in it.
void DefinirGrillaPercepcionesCompra(ui::Grid& percepciones) {
    definir(percepciones, PercColClave, 3,
            {
                {PercColDescripcion, "Descripción", "TXT", "", "Descripción", ch(15), CeldaColumna::Texto},
                {PercColImporte, "Importe", "DBL", "R", "Importe", ch(9), CeldaColumna::Numero, 2},
                oculta(PercColClave, "Clave Lógica"),
            });
    alturas(percepciones);
}

}  // namespace vouchers
