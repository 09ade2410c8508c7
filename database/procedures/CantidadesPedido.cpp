/*
 * Builds SQL fragments that readers of pending order lines splice into their own statements;
 * nothing is executed here. The fragments name fixed aliases (R, I, A and C), so the caller's FROM
 * has to supply those a fragment uses, mostly through the join helpers below. Line sums feed the
 * two counter builders, which measure invoicing against deliveries and deliveries against
 * invoicing.
 */
#include "database/procedures/CantidadesPedido.h"

namespace procedimientos::pedidos {
namespace {

// The order-line columns of a line table (prefix RRE, RVE, RCO) against the order line R.
std::string mismoRenglon(const std::string& p) {
    // Unlike the application join below, the voucher type is compared too. A null in one of these
    // columns never equals anything, so such a line is left out of the sums.
    return p + "_PEDIDOTIPO = R.RPE_TIPOCOMPROBANTE AND " + p +
           "_PEDIDOCODIGO = R.RPE_CODIGOCOMPROBANTE AND " + p + "_PEDIDOLETRA = R.RPE_LETRACOMPROBANTE AND " +
           p + "_PEDIDOSUCURSAL = R.RPE_SUCURSALCOMPROBANTE AND " + p +
           "_PEDIDONUMERO = R.RPE_NUMEROCOMPROBANTE AND " + p + "_PEDIDORENGLON = R.RPE_RENGLON AND " + p +
           "_CODIGOUENCTA = R.RPE_CODIGOUENCTA AND " + p + "_CODIGOMAE = R.RPE_CODIGOMAE AND " + p +
           "_PEDIDOFECHA = R.RPE_FECHA";
}

// Null counters read as 0; otherwise one of them would turn a whole subtraction null.
std::string propio(const char* columna) {
    return std::string("COALESCE(R.") + columna + ", 0)";
}

// ordered when the line still goes on; else its own counters before the implementation date; else
// the ordered quantity for a line before the rest start nothing was done for; else done - undone.
std::string pedida(const db::Dialect& d, const char* sigue, const char* propioHecho,
                   const char* propioDeshecho, const std::string& hecho, const std::string& deshecho,
                   const std::string& inicioResto) {
    // The first true branch wins, so an open line (flag 0 or null) never reaches the sums. Closed
    // line, ordered 100, delivered 60, given back 10: the result is 60 - 10 = 50. `hecho` appears
    // twice in the text but `inicioResto` once, so a "?" there needs one bound value for each use
    // of the expression.
    return "CASE WHEN COALESCE(R." + std::string(sigue) + ", 0) = 0 THEN " + propio("RPE_CANTIDADPEDIDA") +
           " WHEN " + AntesImplementacion(d) + " THEN " + propio(propioHecho) + " - " +
           propio(propioDeshecho) + " WHEN " + AntesInicioResto(d, inicioResto) + " AND " + hecho +
           " = 0 THEN " + propio("RPE_CANTIDADPEDIDA") + " ELSE " + hecho + " - " + deshecho + " END";
}

// Only the implementation date matters here; the rest start affects the ordered quantity alone.
std::string propioAntes(const db::Dialect& d, const char* columna, const std::string& calculado) {
    return "CASE WHEN " + AntesImplementacion(d) + " THEN " + propio(columna) + " ELSE " + calculado + " END";
}

}  // namespace

const char* DireccionAdelante(bool venta) {
    return venta ? "S" : "E";
}
const char* DireccionAtras(bool venta) {
    return venta ? "E" : "S";
}

const char* JoinImplementacion() {
    return " LEFT JOIN IMPLEMENTACIONESFECHA I ON I.IFH_CODIGO = 3";
}

// SUM over no rows is null, and the COALESCE makes it the 0 that pedida tests for.
std::string Entregado(const char* direccion) {
    return "(SELECT COALESCE(SUM(RRE_CANTIDAD), 0) FROM REMITOSRENGLON WHERE " + mismoRenglon("RRE") +
           " AND RRE_ENTRADASALIDA = '" + direccion + "')";
}

// The inner join supplies the class, so an invoice line whose type and code are not in
// IETCOMPROBTCODIGO counts neither as invoice nor as credit note.
std::string Facturado(bool venta, bool notasCredito) {
    const std::string p = venta ? "RVE" : "RCO";
    const std::string tabla = venta ? "FACTURAVENTARENGLON" : "FACTURACOMPRARENGLON";
    return "(SELECT COALESCE(SUM(" + p + "_CANTIDAD), 0) FROM " + tabla +
           " JOIN IETCOMPROBTCODIGO ON TCC_TIPO = " + p + "_TIPOCOMPROBANTE AND TCC_CODIGO = " + p +
           "_CODIGOCOMPROBANTE WHERE " + mismoRenglon(p) + " AND TCC_CLASEMOV IN " +
           (notasCredito ? "(2, 119)" : "(1, 117)") + ")";
}

// Strictly less: a line dated on the implementation date itself uses the sums. The null test makes
// this false, not unknown, when the left join found no row for code 3.
std::string AntesImplementacion(const db::Dialect& d) {
    return "(I.IFH_FECHAVIGENCIA IS NOT NULL AND " + d.yyyymmdd("R.RPE_FECHA") + " < " +
           d.yyyymmdd("I.IFH_FECHAVIGENCIA") + ")";
}

// A null start leaves the comparison unknown, which a CASE treats as not met.
std::string AntesInicioResto(const db::Dialect& d, const std::string& inicioResto) {
    return "(" + d.yyyymmdd("R.RPE_FECHA") + " < " + inicioResto + ")";
}

Contadores ContadoresFacturacion(const db::Dialect& d, bool venta, const std::string& inicioResto) {
    const std::string adelante = Entregado(DireccionAdelante(venta)),
                      atras = Entregado(DireccionAtras(venta));
    // The order must follow the fields of Contadores; all three are strings, so a swap would still
    // compile.
    return {pedida(d, "RPE_NOENTREGARMAS", "RPE_CANTIDADENTREGADA", "RPE_CANTIDADDEVUELTA", adelante, atras,
                   inicioResto),
            propioAntes(d, "RPE_CANTIDADFACTURADA", Facturado(venta, false)),
            propioAntes(d, "RPE_CANTIDADNC", Facturado(venta, true))};
}

// Mirror of the builder above: a line closed to invoicing has as its ordered quantity what was
// invoiced less what was credited.
Contadores ContadoresEntrega(const db::Dialect& d, bool venta, const std::string& inicioResto) {
    const std::string facturas = Facturado(venta, false), notas = Facturado(venta, true);
    return {pedida(d, "RPE_NOFACTURARMAS", "RPE_CANTIDADFACTURADA", "RPE_CANTIDADNC", facturas, notas,
                   inicioResto),
            propioAntes(d, "RPE_CANTIDADENTREGADA", Entregado(DireccionAdelante(venta))),
            propioAntes(d, "RPE_CANTIDADDEVUELTA", Entregado(DireccionAtras(venta)))};
}

// Puts n zeros in front and skips as many characters as the number has, which leaves the last n.
// With n = 2, 7 gives '007' from position 2, '07'; 123 gives '00123' from position 4, '23'. Null
// gives '00'.
std::string Ceros(const std::string& expr, int n) {
    const std::string t = "CAST(COALESCE(" + expr + ", 0) AS VARCHAR(12))";
    return "SUBSTR('" + std::string(static_cast<std::size_t>(n), '0') + "' || " + t + ", LENGTH(" + t +
           ") + 1)";
}

std::string Corte(const std::string& expr, int n) {
    return "SUBSTR(" + expr + ", 1, " + std::to_string(n) + ")";
}

std::string TextoPedido() {
    return Corte("R.RPE_CODIGOCOMPROBANTE || '-' || " + Ceros("R.RPE_SUCURSALCOMPROBANTE", 2) +
                     " || '-' || " + Ceros("R.RPE_NUMEROCOMPROBANTE", 6) +
                     " || '/' || CAST(R.RPE_RENGLON AS VARCHAR(6))",
                 21);
}

// Needs ARTICULOS joined; the COALESCEs keep the text when the article is not found, since
// concatenating a null would make all of it null.
std::string TextoArticulo() {
    return "'(' || COALESCE(R.RPE_RUBRO, '') || '-' || " + Ceros("R.RPE_ARTICULO", 6) +
           " || ') ' || COALESCE(ART_DESCRIPCION, '')";
}

// A null line shows as "/0", but a null code makes the whole text null.
std::string TextoComprobante(const std::string& lado, int sucursal, int numero) {
    return Corte("A.ARF_" + lado + "CODIGO || '-' || " + Ceros("A.ARF_" + lado + "SUCURSAL", sucursal) +
                     " || '-' || " + Ceros("A.ARF_" + lado + "NUMERO", numero) +
                     " || '/' || CAST(COALESCE(A.ARF_" + lado + "RENGLON, 0) AS VARCHAR(6))",
                 21);
}

// On a row without an invoice side the code is null, the test is not met and the prefix is ''.
std::string PrefijoNotaCanje() {
    return "CASE WHEN A.ARF_FACTURACODIGO = 'NK' THEN " + TextoComprobante("FACTURA", 2, 6) +
           " || '  **|**  ' ELSE '' END";
}

// Inner join: an application row that matches no order line drops out of the result.
const char* JoinAplicacionRenglon() {
    return " JOIN PEDIDOSRENGLON R ON R.RPE_CODIGOCOMPROBANTE = A.ARF_PEDIDOCODIGO AND "
           "R.RPE_LETRACOMPROBANTE = "
           "A.ARF_PEDIDOLETRA AND R.RPE_SUCURSALCOMPROBANTE = A.ARF_PEDIDOSUCURSAL AND "
           "R.RPE_NUMEROCOMPROBANTE = "
           "A.ARF_PEDIDONUMERO AND R.RPE_CODIGOUENCTA = A.ARF_CODIGOUEN AND R.RPE_CODIGOMAE = "
           "A.ARF_CODIGOMAE AND "
           "R.RPE_FECHA = A.ARF_PEDIDOFECHA AND R.RPE_RENGLON = A.ARF_PEDIDORENGLON";
}

// The header is required, while article, unit and container are left joined so that an order line
// without them still appears.
const char* JoinCabezaArticulo() {
    return " JOIN PEDIDOSCABEZA C ON C.CPE_CODIGOCOMPROBANTE = R.RPE_CODIGOCOMPROBANTE AND "
           "C.CPE_LETRACOMPROBANTE = "
           "R.RPE_LETRACOMPROBANTE AND C.CPE_SUCURSALCOMPROBANTE = R.RPE_SUCURSALCOMPROBANTE AND "
           "C.CPE_NUMEROCOMPROBANTE = R.RPE_NUMEROCOMPROBANTE AND C.CPE_CODIGOUENCTA = R.RPE_CODIGOUENCTA "
           "AND "
           "C.CPE_CODIGOMAE = R.RPE_CODIGOMAE AND C.CPE_FECHA = R.RPE_FECHA LEFT JOIN ARTICULOS ON ART_RUBRO "
           "= "
           "R.RPE_RUBRO AND ART_SUBRUBRO = R.RPE_SUBRUBRO AND ART_ARTICULO = R.RPE_ARTICULO LEFT JOIN "
           "UNIDADES ON "
           "UNI_CODIGO = ART_UNIDAD LEFT JOIN ENVASES ON ENV_CODIGO = ART_TIPOENVASE";
}

// A null letter marks a side as absent. Those tests come first, so a barter note with a single
// side shows that side whatever the trading kind.
std::string LadoVisible(const std::string& remito, const std::string& factura) {
    return "CASE WHEN A.ARF_REMITOLETRA IS NULL THEN " + factura + " WHEN A.ARF_FACTURALETRA IS NULL THEN " +
           remito + " WHEN A.ARF_FACTURACODIGO = 'NK' AND R.RPE_COMERCIALIZACION IN ('CAN', 'CFU') THEN " +
           remito + " WHEN A.ARF_FACTURACODIGO = 'NK' THEN NULL ELSE " + factura + " END";
}

// Differs from LadoVisible on barter notes with both sides: the key remains the invoice's even
// where the remittance or nothing is shown.
std::string LadoClave(const std::string& remito, const std::string& factura) {
    return "CASE WHEN A.ARF_FACTURALETRA IS NULL THEN " + remito + " ELSE " + factura + " END";
}

// Barter notes are tested first and take the remittance's quantity, with 'S' positive on sales and
// purchases alike. Elsewhere the sign depends on the side: on a sale a lone 'E' remittance of 5
// gives -5, and an invoice of 8 with 'H' gives 8, which on a purchase would be -8.
std::string CantidadFirmada(bool venta) {
    return "CASE WHEN A.ARF_FACTURACODIGO = 'NK' THEN (CASE WHEN A.ARF_REMITOENTSAL = 'S' THEN 1 ELSE -1 "
           "END) * "
           "COALESCE(A.ARF_REMITOCANTIDAD, 0) WHEN A.ARF_FACTURALETRA IS NULL THEN (CASE WHEN "
           "A.ARF_REMITOENTSAL = '" +
           std::string(DireccionAdelante(venta)) +
           "' THEN 1 ELSE -1 END) * COALESCE(A.ARF_REMITOCANTIDAD, 0) ELSE (CASE WHEN A.ARF_AFECTACION = '" +
           std::string(venta ? "H" : "D") + "' THEN 1 ELSE -1 END) * COALESCE(A.ARF_FACTURACANTIDAD, 0) END";
}

}  // namespace procedimientos::pedidos
