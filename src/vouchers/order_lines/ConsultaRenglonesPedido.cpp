#include "vouchers/order_lines/ConsultaRenglonesPedido.h"

#include "database/procedures/CantidadesPedido.h"

namespace vouchers {
namespace {

namespace pd = procedimientos::pedidos;

// The columns of the order line the grid shows after the row's own: 10 to 24, then 33 to 45, 55 to 62
// are assembled around the row's parts below.
std::string renglon(const pd::Contadores& k) {
    return "ROUND(" + k.pedida + ", 2) AS RPE_CANTIDADPEDIDA, ROUND(" + k.hecha +
           ", 2) AS CANTIDADFACTURADA, ROUND(" + k.deshecha + ", 2) AS CANTIDADNC";
}

std::string unidad() {
    return "CASE ART_ENVASECONTENIDO WHEN 'E' THEN ENV_DESCRIPCION WHEN 'C' THEN UNI_ABREVIATURA ELSE NULL "
           "END";
}

std::string clavePedido() {
    return "R.RPE_TIPOCOMPROBANTE, R.RPE_CODIGOCOMPROBANTE, R.RPE_LETRACOMPROBANTE, "
           "R.RPE_SUCURSALCOMPROBANTE, "
           "R.RPE_NUMEROCOMPROBANTE, R.RPE_RENGLON";
}

std::string orden() {
    return "CASE WHEN COALESCE(C.CPE_NUMEROORDCOMCLTE, 0) = 0 THEN '' ELSE " +
           pd::Corte(pd::Ceros("C.CPE_SUCURSALORDCOMCLTE", 4) + " || '-' || " +
                         pd::Ceros("C.CPE_NUMEROORDCOMCLTE", 8),
                     15) +
           " END";
}

// Columns 2 to 62 of a row, given its own parts.
struct Partes {
    std::string fechaComprobante, comprobante, rubro, articulo, descripcion, cantidad, entradaSalida;
    std::string claveComprobante[6];
    std::string operacion, identificacion, notaCanje[8];
};

std::string columnas(const Partes& p, const pd::Contadores& k) {
    std::string c =
        "0 AS MARCA, R.RPE_FECHA AS PEDIDOFECHAVISIBLE, " + pd::TextoPedido() + " AS PEDIDOVISIBLE, " +
        p.fechaComprobante + " AS COMPROBANTEFECHA, " + p.comprobante + " AS COMPROBANTE, " + p.rubro +
        " AS RUBRO, " + p.articulo + " AS ARTICULOCODIGO, " + p.descripcion + " AS ARTICULO, " + p.cantidad +
        " AS CANTIDAD, " + unidad() +
        " AS ENVAUNID, COALESCE(MON_SIGLA, ' ') AS MONEDA, R.RPE_PRECIOARTICULO, R.RPE_MONEDA, "
        "ROUND(R.RPE_COSTOARTICULO, 4) AS RPE_COSTOARTICULO, R.RPE_TASAINTERES, R.RPE_LISTACOSTO, "
        "R.RPE_CODIGOUENVENDEDOR, R.RPE_CODIGOMAEVENDEDOR, " +
        clavePedido() + ", " + p.entradaSalida + " AS ENTRADASALIDA";
    const char* nombres[] = {"COMPROBANTETIPO",     "COMPROBANTECODIGO", "COMPROBANTELETRA",
                             "COMPROBANTESUCURSAL", "COMPROBANTENUMERO", "COMPROBANTERENGLON"};
    for (int i = 0; i < 6; ++i) c += ", " + p.claveComprobante[i] + " AS " + nombres[i];
    c += ", " + p.operacion + " AS OPERACION, COALESCE(R.RPE_NOENTREGARMAS, 0) AS RPE_NOENTREGARMAS, " +
         renglon(k) + ", 0 AS PENDIENTE, I.IFH_FECHAVIGENCIA, " + pd::TextoPedido() +
         " AS PEDIDO, R.RPE_FECHA AS PEDIDOFECHA, " + p.identificacion +
         " AS IDENTIFICACION, CASE ART_ENVASECONTENIDO WHEN 'E' THEN ART_CANTIDADENVASE WHEN 'C' THEN 1 ELSE "
         "NULL "
         "END AS RELACIONCANJE, R.RPE_COMERCIALIZACION, R.RPE_CODIGOUENCTA AS CODIGOUENMAE, R.RPE_CODIGOMAE "
         "AS "
         "CODIGOMAE, ' ' AS LIQUIDACIONCANJE";
    const char* nk[] = {"TIPONK",   "CODIGONK",  "LETRANK", "SUCURSALNK",
                        "NUMERONK", "RENGLONNK", "FECHANK", "AFECTACIONNK"};
    for (int i = 0; i < 8; ++i) c += ", " + p.notaCanje[i] + " AS " + nk[i];
    c += ", ART_TIPOINSUMO, ART_TASAIVA, ROUND(R.RPE_PRECIOINTERES, 4) AS RPE_PRECIOINTERES, "
         "ROUND(R.RPE_FLETEPRECIOUNITARIO, 4) AS RPE_FLETEPRECIOUNITARIO, C.CPE_COMERCIALIZACION, "
         "C.CPE_FECHAFACTURA, " +
         orden() + " AS ORDEN, C.CPE_BONIFICACION";
    return c;
}

std::string uniones() {
    return std::string(pd::JoinCabezaArticulo()) + " LEFT JOIN IEMONEDAS ON MON_CODIGO = R.RPE_MONEDA" +
           pd::JoinImplementacion();
}

}  // namespace

ConsultaRenglonesPedido ArmarConsultaRenglonesPedido(const db::Dialect& d, const std::string& pedidoCodigo,
                                                     std::int16_t uen, std::int32_t cuenta,
                                                     const std::string& inicioResto) {
    const bool venta = pedidoCodigo != "NP";
    const pd::Contadores k = pd::ContadoresFacturacion(d, venta, "?");
    ConsultaRenglonesPedido c;
    // The rest start appears once per counter expression that needs it: bound each time.
    auto resto = [&](const std::string& expr) {
        for (std::size_t p = expr.find('?'); p != std::string::npos; p = expr.find('?', p + 1))
            c.parametros.emplace_back(inicioResto);
    };

    Partes a;
    a.fechaComprobante = pd::LadoVisible("A.ARF_REMITOFECHA", "A.ARF_FACTURAFECHA");
    a.comprobante =
        pd::LadoVisible(pd::TextoComprobante("REMITO", 4, 8), pd::TextoComprobante("FACTURA", 4, 8));
    a.rubro = "A.ARF_RUBRO";
    a.articulo = "A.ARF_ARTICULO";
    a.descripcion = pd::PrefijoNotaCanje() + " || " + pd::TextoArticulo();
    a.cantidad = pd::CantidadFirmada(venta);
    a.entradaSalida = pd::LadoClave("A.ARF_REMITOENTSAL", "A.ARF_AFECTACION");
    const char* sufijos[] = {"TIPO", "CODIGO", "LETRA", "SUCURSAL", "NUMERO", "RENGLON"};
    for (int i = 0; i < 6; ++i)
        a.claveComprobante[i] = pd::LadoClave(std::string("A.ARF_REMITO") + sufijos[i],
                                              std::string("A.ARF_FACTURA") + sufijos[i]);
    a.operacion = "CASE WHEN A.TRA_OPERACION = 'E' THEN R.TRA_OPERACION ELSE A.TRA_OPERACION END";
    a.identificacion = "COALESCE(A.TRA_IDENTIFICACION, 0)";
    const char* nk[] = {"TIPO", "CODIGO", "LETRA", "SUCURSAL", "NUMERO", "RENGLON", "FECHA", "AFECTACION"};
    for (int i = 0; i < 8; ++i) a.notaCanje[i] = std::string("A.ARF_NK") + nk[i];

    Partes b;
    b.fechaComprobante = b.comprobante = b.entradaSalida = "NULL";
    b.rubro = "R.RPE_RUBRO";
    b.articulo = "R.RPE_ARTICULO";
    b.descripcion = pd::TextoArticulo();
    b.cantidad = "0";
    for (auto& x : b.claveComprobante) x = "NULL";
    b.operacion = "R.TRA_OPERACION";
    b.identificacion = "0";
    for (auto& x : b.notaCanje) x = "NULL";

    const std::string ca = columnas(a, k), cb = columnas(b, k);
    resto(ca);
    c.sql = "SELECT " + ca + " FROM APLIFACVTAREMITO A" + pd::JoinAplicacionRenglon() + uniones() +
            " WHERE A.ARF_PEDIDOCODIGO = ? AND A.ARF_CODIGOUEN = ? AND A.ARF_CODIGOMAE = ?";
    c.parametros.emplace_back(pedidoCodigo);
    c.parametros.emplace_back(uen);
    c.parametros.emplace_back(cuenta);
    resto(cb);
    c.sql += " UNION ALL SELECT " + cb + " FROM PEDIDOSRENGLON R" + uniones() +
             " WHERE R.RPE_CODIGOCOMPROBANTE = ? AND R.RPE_CODIGOUENCTA = ? AND R.RPE_CODIGOMAE = ?";
    c.parametros.emplace_back(pedidoCodigo);
    c.parametros.emplace_back(uen);
    c.parametros.emplace_back(cuenta);
    c.sql = "SELECT * FROM (" + c.sql +
            ") P ORDER BY CODIGOUENMAE, CODIGOMAE, PEDIDOFECHA DESC, PEDIDO DESC, CASE WHEN COMPROBANTEFECHA "
            "IS NULL "
            "THEN 1 ELSE 0 END, COMPROBANTEFECHA DESC, COMPROBANTE DESC";
    return c;
}

}  // namespace vouchers
