// The row-information box (F8): what the active row's order line ordered, remitted, returned, invoiced
// and credited and what it still has pending; for a row of an application, its voucher line's quantity
// and the lines applied to it. It only reads.
#include "database/procedures/CantidadesPedido.h"
#include "vouchers/order_lines/MFRMSeleccionRenglonPedido.h"

#include <cstdio>
#include <cstdlib>

namespace vouchers {

using namespace documents::colpedido;  // the columns of the grid this dialog fills
namespace {

using db::Value;
namespace pd = procedimientos::pedidos;

// The text box's lines are joined with this pair, and the text is built whole before it is shown.
constexpr const char* kCrLf = "\r\n";

// "#########0.00"
std::string cantidad(double v) {
    // A negative that rounds to nothing would print as "-0.00", so the sign is taken off.
    char b[32];
    std::snprintf(b, sizeof b, "%.2f", v);
    std::string t = b;
    if (t == "-0.00") t = "0.00";
    return t;
}

// The text is turned into a number first, so "7" at width 4 gives "0007" and a blank gives "0000".
// A number longer than the width is not cut.
std::string ceros(const std::string& v, int ancho) {
    char b[32];
    std::snprintf(b, sizeof b, "%0*ld", ancho, std::strtol(v.c_str(), nullptr, 10));
    return b;
}

// A null counts as zero, so the sums and differences below need no test of their own.
double numero(const Value& v) {
    return v.isNull() ? 0.0 : v.toDouble();
}

std::string texto(const Value& v) {
    return v.isNull() ? std::string() : v.toText();
}

// A null date gives an empty text; without the test it would be converted to a date.
std::string fecha(const Value& v) {
    return v.isNull() ? std::string() : v.toDate().dateOnly().ddmmyyyy();
}

// The sum of one kind of line pointing to the order line R (its account, order columns and date).
std::string suma(const std::string& tabla, const std::string& p, const std::string& cantidad,
                 const std::string& condicion) {
    // Builds a correlated subquery whose outer query must name the order line R. An order line
    // with nothing against it gives 0 through COALESCE. The arguments are joined into the SQL as
    // they are, so only fixed texts from the code belong here; condicion has to start with its own
    // " AND ".
    return "(SELECT COALESCE(SUM(" + cantidad + "), 0) FROM " + tabla + " L WHERE L." + p +
           "_CODIGOUENCTA = R.RPE_CODIGOUENCTA AND L." + p + "_CODIGOMAE = R.RPE_CODIGOMAE AND L." + p +
           "_PEDIDOTIPO = R.RPE_TIPOCOMPROBANTE AND L." + p +
           "_PEDIDOCODIGO = R.RPE_CODIGOCOMPROBANTE AND L." + p +
           "_PEDIDOLETRA = R.RPE_LETRACOMPROBANTE AND L." + p +
           "_PEDIDOSUCURSAL = R.RPE_SUCURSALCOMPROBANTE AND L." + p +
           "_PEDIDONUMERO = R.RPE_NUMEROCOMPROBANTE AND L." + p + "_PEDIDORENGLON = R.RPE_RENGLON AND L." +
           p + "_PEDIDOFECHA = R.RPE_FECHA" + condicion + ")";
}

std::string facturado(bool venta, const char* clases) {
    // The prefix and the table must go together, as the prefix forms every column name. The
    // movement class is tested with EXISTS, so a line is summed once even if its code were listed
    // twice; "(1, 117)" gives the invoiced quantity and "(2, 119)" the credited one.
    const std::string p = venta ? "RVE" : "RCO";
    return suma(venta ? "FACTURAVENTARENGLON" : "FACTURACOMPRARENGLON", p, "L." + p + "_CANTIDAD",
                " AND EXISTS (SELECT 1 FROM IETCOMPROBTCODIGO WHERE TCC_TIPO = L." + p +
                    "_TIPOCOMPROBANTE AND TCC_CODIGO = L." + p + "_CODIGOCOMPROBANTE AND TCC_CLASEMOV IN " +
                    clases + ")");
}

}  // namespace

void MFRMSeleccionRenglonPedido::MostrarInfoRenglon() {
    MostrarInfoPedRem();
}

// The text grows in t through linea: the order and its quantities first, then the voucher line and
// its applications if the row has any. The box is filled and shown only at the end.
void MFRMSeleccionRenglonPedido::MostrarInfoPedRem() {
    ui::Grid& g = FSPRPedidosRenglon;
    const int r = g.activeRow();
    if (r < 1 || r > g.maxRows()) return;
    // Set before the focus leaves the grid, so that its return does not reload the rows.
    // Auxiliar_GotFocus also does nothing while this is true.
    LOC_OmitirCarga = true;
    MTXTDetallePedRem.setText("");
    std::string t = kCrLf;
    const auto linea = [&t](const std::string& s) { t += s + kCrLf; };
    const std::string codigo = g.value(r, ColPedidoCodigo);
    // The row's own order code, not the dialog's mode, decides which delivery direction counts as
    // forward and which invoice table is read.
    const bool venta = codigo == "NV";
    const db::Dialect& d = s_.GLO_ConexionADO->dialect();
    const auto fechaPedido = db::DateTime::parse(g.value(r, ColFechaPedido));
    // One query brings the order line with its four sums. The date is compared as yyyymmdd text
    // through the dialect, so the same statement works whatever way the database stores dates.
    db::RecordSet p;
    s_.GLO_SQLADO.GetRS(
        p, s_.GLO_ConexionADO,
        "SELECT R.*, " +
            suma("REMITOSRENGLON", "RRE", "L.RRE_CANTIDAD",
                 std::string(" AND L.RRE_ENTRADASALIDA = '") + pd::DireccionAdelante(venta) + "'") +
            " AS REMITIDO, " +
            suma("REMITOSRENGLON", "RRE", "L.RRE_CANTIDAD",
                 std::string(" AND L.RRE_ENTRADASALIDA = '") + pd::DireccionAtras(venta) + "'") +
            " AS DEVUELTO, " + facturado(venta, "(1, 117)") + " AS FACTURADO, " +
            facturado(venta, "(2, 119)") +
            " AS NCRED FROM PEDIDOSRENGLON R WHERE R.RPE_TIPOCOMPROBANTE = ? AND R.RPE_CODIGOCOMPROBANTE = ? "
            "AND "
            "R.RPE_LETRACOMPROBANTE = ? AND R.RPE_SUCURSALCOMPROBANTE = ? AND R.RPE_NUMEROCOMPROBANTE = ? "
            "AND "
            "R.RPE_RENGLON = ? AND " +
            d.yyyymmdd("R.RPE_FECHA") + " = ?",
        {Value(g.value(r, ColPedidoTipo)), Value(codigo), Value(g.value(r, ColPedidoLetra)),
         Value(static_cast<std::int16_t>(std::atoi(g.value(r, ColPedidoSucursal).c_str()))),
         Value(std::atoi(g.value(r, ColPedidoNumero).c_str())),
         Value(static_cast<std::int16_t>(std::atoi(g.value(r, ColPedidoRenglon).c_str()))),
         Value(fechaPedido ? fechaPedido->yyyymmdd() : std::string())});
    // The heading comes from the grid's cells, so it is shown even when the order line is not
    // found.
    linea("Pedido: " + codigo + "-" + g.value(r, ColPedidoLetra) + "-" + g.value(r, ColPedidoSucursal) + "-" +
          g.value(r, ColPedidoNumero) + "/" + g.value(r, ColPedidoRenglon) + " (" +
          g.value(r, ColFechaPedido) + ")");
    if (!p.eof()) {
        const double pedida = numero(p["RPE_CANTIDADPEDIDA"]), remitido = numero(p["REMITIDO"]),
                     devuelto = numero(p["DEVUELTO"]), fact = numero(p["FACTURADO"]), nc = numero(p["NCRED"]);
        // Any value other than zero counts as set. The first flag closes the line for delivery and
        // the second for invoicing, as the two formulas below show.
        const bool nrm = numero(p["RPE_NOENTREGARMAS"]) != 0, nfm = numero(p["RPE_NOFACTURARMAS"]) != 0;
        linea("             CANTIDAD PEDIDA    : " + cantidad(pedida));
        linea("             Cant Remitida      : " + cantidad(remitido) + (nrm ? "   (NRM)" : ""));
        linea("             Cant Devuelta      : " + cantidad(devuelto));
        linea("             Cant Facturada     : " + cantidad(fact) + (nfm ? "    (NFM)" : ""));
        linea("             Cant N.Crédito     : " + cantidad(nc));
        // Ordered 100, remitted 60, returned 20, invoiced 50 and credited 5 leave 60 to remit.
        // When invoicing is closed, only what was invoiced is still owed: 50 - 5 - 60 + 20 = 5.
        // When delivery is closed, nothing is.
        const double remitir = nrm ? 0 : nfm ? fact - nc - remitido + devuelto : pedida - remitido + devuelto;
        // The mirror of the line above: the same numbers leave 55 to invoice. When delivery is
        // closed, the net remitted quantity is the limit: 60 - 20 - 50 + 5 = -5. Negative results
        // are shown as they are, meaning more was invoiced than remitted.
        const double facturar = nfm ? 0 : nrm ? remitido - devuelto - fact + nc : pedida - fact + nc;
        linea("             Pendiente Remitir  : " + cantidad(remitir));
        linea("             Pendiente Facturar : " + cantidad(facturar));
    }
    linea("");
    linea("");
    const std::string identificacion = g.value(r, ColIdentificacion);
    // The second part needs an application number other than zero and a voucher text of more than
    // two characters; atoi makes a blank number zero.
    if (std::atoi(identificacion.c_str()) != 0 && g.value(r, ColComprobante).size() > 2) {
        // The row's voucher line and what is applied to it; a row whose application is gone shows the
        // order part only.
        const std::string tipo = g.value(r, ColTipoRM), cod = g.value(r, ColCodigoRM),
                          letra = g.value(r, ColLetraRM), suc = g.value(r, ColSucursalRM),
                          num = g.value(r, ColNumeroRM), ren = g.value(r, ColRenglonRM),
                          fec = g.value(r, ColFechaComprobante);
        db::RecordSet a;
        s_.GLO_SQLADO.GetRS(a, s_.GLO_ConexionADO,
                            "SELECT * FROM APLIFACVTAREMITO WHERE TRA_IDENTIFICACION = ?",
                            {Value(std::atoi(identificacion.c_str()))});
        if (!a.eof()) {
            t += "Comprobante: " + cod + "-" + letra + "-" + ceros(suc, 4) + "-" + ceros(num, 8) + "/" +
                 ceros(ren, 2) + " (" + fec + ")";
            // Compares the row's voucher with one side of the application, with lado completing
            // the column names. All six parts must match as text, so a number padded in only one
            // of the two places would not match; the date is not compared.
            const auto igual = [&](const char* lado) {
                const std::string l = lado;
                return texto(a["ARF_" + l + "TIPO"]) == tipo && texto(a["ARF_" + l + "CODIGO"]) == cod &&
                       texto(a["ARF_" + l + "LETRA"]) == letra && texto(a["ARF_" + l + "SUCURSAL"]) == suc &&
                       texto(a["ARF_" + l + "NUMERO"]) == num && texto(a["ARF_" + l + "RENGLON"]) == ren;
            };
            // The invoice side is tried first. If neither side matches, clase stays empty and no
            // applied lines are listed.
            const std::string clase = igual("FACTURA") ? "F" : igual("REMITO") ? "R" : "";
            const auto f = db::DateTime::parse(fec);
            const Value dia = f ? Value(f->dateOnly()) : Value();
            // The same seven values serve both queries below, so their order must follow the
            // question marks in each: type, code, letter, branch, number, line and date.
            const db::Params clave{Value(tipo),
                                   Value(cod),
                                   Value(letra),
                                   Value(static_cast<std::int16_t>(std::atoi(suc.c_str()))),
                                   Value(std::atoi(num.c_str())),
                                   Value(static_cast<std::int16_t>(std::atoi(ren.c_str()))),
                                   dia};
            std::string sql;
            // An unrecognised side also takes the second branch and looks for a delivery note
            // line.
            if (clase == "F")
                sql = venta
                          ? "SELECT RVE_CANTIDAD FROM FACTURAVENTARENGLON WHERE RVE_TIPOCOMPROBANTE = ? AND "
                            "RVE_CODIGOCOMPROBANTE = ? AND RVE_LETRACOMPROBANTE = ? AND "
                            "RVE_SUCURSALCOMPROBANTE = ? "
                            "AND RVE_NUMEROCOMPROBANTE = ? AND RVE_NUMERORENGLON = ? AND RVE_FECHA = ?"
                          : "SELECT RCO_CANTIDAD FROM FACTURACOMPRARENGLON WHERE RCO_TIPOCOMPROBANTE = ? AND "
                            "RCO_CODIGOCOMPROBANTE = ? AND RCO_LETRACOMPROBANTE = ? AND "
                            "RCO_SUCURSALCOMPROBANTE = ? "
                            "AND RCO_NUMEROCOMPROBANTE = ? AND RCO_NUMERORENGLON = ? AND RCO_FECHA = ?";
            else
                sql =
                    "SELECT RRE_CANTIDAD FROM REMITOSRENGLON WHERE RRE_TIPOCOMPROBANTE = ? AND "
                    "RRE_CODIGOCOMPROBANTE = ? AND RRE_LETRACOMPROBANTE = ? AND RRE_SUCURSALCOMPROBANTE = ? "
                    "AND "
                    "RRE_NUMEROCOMPROBANTE = ? AND RRE_RENGLON = ? AND RRE_FECHA = ?";
            db::RecordSet c;
            s_.GLO_SQLADO.GetRS(c, s_.GLO_ConexionADO, sql, clave);
            // A voucher line that is not found counts as zero here, while the heading simply
            // leaves its quantity out.
            const double cant = c.eof() ? 0 : numero(c[0]);
            if (!c.eof()) t += "   Cant.: " + texto(c[0]);
            t += kCrLf;
            if (!clase.empty()) {
                // The applications are searched by the row's own side, and the opposite side is
                // what gets listed: an invoice shows its delivery notes, and a delivery note its
                // invoices.
                const std::string propio = clase == "F" ? "FACTURA" : "REMITO",
                                  otro = clase == "F" ? "REMITO" : "FACTURA";
                db::RecordSet ap;
                s_.GLO_SQLADO.GetRS(ap, s_.GLO_ConexionADO,
                                    "SELECT * FROM APLIFACVTAREMITO WHERE ARF_" + propio +
                                        "TIPO = ? AND ARF_" + propio + "CODIGO = ? AND ARF_" + propio +
                                        "LETRA = ? AND ARF_" + propio + "SUCURSAL = ? AND ARF_" + propio +
                                        "NUMERO = ? AND ARF_" + propio + "RENGLON = ? AND ARF_" + propio +
                                        "FECHA = ? ORDER BY ARF_IDENTIFICACION",
                                    clave);
                double total = 0;
                for (ap.moveFirst(); !ap.eof(); ap.moveNext()) {
                    const Value& q = ap["ARF_" + otro + "CANTIDAD"];
                    // An application without a quantity on the other side adds neither a line nor
                    // an amount.
                    if (q.isNull()) continue;
                    char codigo5[16];
                    // Right-aligns the code in five places so that the rows line up; a longer code
                    // is kept up to the 15 characters the buffer holds.
                    std::snprintf(codigo5, sizeof codigo5, "%5s",
                                  texto(ap["ARF_" + otro + "CODIGO"]).c_str());
                    linea(std::string("     ") + codigo5 + "-" + texto(ap["ARF_" + otro + "LETRA"]) + "-" +
                          ceros(texto(ap["ARF_" + otro + "SUCURSAL"]), 4) + "-" +
                          ceros(texto(ap["ARF_" + otro + "NUMERO"]), 8) + "/" +
                          ceros(texto(ap["ARF_" + otro + "RENGLON"]), 2) + " (" +
                          fecha(ap["ARF_" + otro + "FECHA"]) + ")    " + cantidad(numero(q)));
                    total += numero(q);
                }
                linea("           Total aplicado : " + cantidad(total));
                // A line of 100 with applications of 30 and 45 shows 75 applied and 25 left. The
                // result is negative when more was applied than the line holds.
                linea("           Sin aplicar    : " + cantidad(cant - total));
            }
        }
    }
    // The box is made visible before its button takes the focus. That button's handler hides the
    // box and gives the focus back to the grid.
    MTXTDetallePedRem.setText(t);
    MPICInfoPedRem.setVisible(true);
    MCMDCerrarInfoPedRem.setFocus();
}

}  // namespace vouchers
