#include "vouchers/order_lines/ConsultaRenglonesPedido.h"

#include "database/procedures/CantidadesPedido.h"

#include <initializer_list>

namespace vouchers {
namespace {

using db::Value;
namespace pd = procedimientos::pedidos;

bool entre(const std::string& codigo, std::initializer_list<const char*> codigos) {
    for (const char* c : codigos)
        if (codigo == c) return true;
    return false;
}

// SQL text with its bound values, in the order of their markers.
struct Sql {
    std::string t;
    db::Params p;
    Sql& operator+=(const std::string& s) {
        t += s;
        return *this;
    }
    // Text whose "?" markers all take the same value.
    void conValor(const std::string& s, const Value& v) {
        t += s;
        for (char c : s)
            if (c == '?') p.push_back(v);
    }
    void valor(const Value& v) { p.push_back(v); }
};

const char* kCanje = "(A.ARF_FACTURACODIGO = 'NK' AND R.RPE_COMERCIALIZACION IN ('CAN', 'CFU'))";

// The grid's columns 2 to 62 of a row, given its own parts.
struct Partes {
    std::string fechaComprobante, comprobante, rubro, articulo, descripcion, cantidad, entradaSalida;
    std::string claveComprobante[6];
    std::string operacion, noMas, pendiente, identificacion, liquidacion, notaCanje[8];
};

std::string unidad() {
    return "CASE ART_ENVASECONTENIDO WHEN 'E' THEN ENV_DESCRIPCION WHEN 'C' THEN UNI_ABREVIATURA ELSE NULL "
           "END";
}

std::string orden() {
    return "CASE WHEN COALESCE(C.CPE_NUMEROORDCOMCLTE, 0) = 0 THEN '' ELSE " +
           pd::Corte(pd::Ceros("C.CPE_SUCURSALORDCOMCLTE", 4) + " || '-' || " +
                         pd::Ceros("C.CPE_NUMEROORDCOMCLTE", 8),
                     15) +
           " END";
}

void columnas(Sql& q, const Partes& p, const pd::Contadores* k, const std::string& inicioResto) {
    q += "0 AS MARCA, R.RPE_FECHA AS PEDIDOFECHAVISIBLE, " + pd::TextoPedido() + " AS PEDIDOVISIBLE, " +
         p.fechaComprobante + " AS COMPROBANTEFECHA, " + p.comprobante + " AS COMPROBANTE, " + p.rubro +
         " AS RUBRO, " + p.articulo + " AS ARTICULOCODIGO, " + p.descripcion + " AS ARTICULO, " + p.cantidad +
         " AS CANTIDAD, " + unidad() +
         " AS ENVAUNID, COALESCE(MON_SIGLA, ' ') AS MONEDA, R.RPE_PRECIOARTICULO, R.RPE_MONEDA, "
         "ROUND(R.RPE_COSTOARTICULO, "
         "4) AS RPE_COSTOARTICULO, R.RPE_TASAINTERES, R.RPE_LISTACOSTO, R.RPE_CODIGOUENVENDEDOR, "
         "R.RPE_CODIGOMAEVENDEDOR, R.RPE_TIPOCOMPROBANTE, R.RPE_CODIGOCOMPROBANTE, R.RPE_LETRACOMPROBANTE, "
         "R.RPE_SUCURSALCOMPROBANTE, R.RPE_NUMEROCOMPROBANTE, R.RPE_RENGLON, " +
         p.entradaSalida + " AS ENTRADASALIDA";
    const char* nombres[] = {"COMPROBANTETIPO",     "COMPROBANTECODIGO", "COMPROBANTELETRA",
                             "COMPROBANTESUCURSAL", "COMPROBANTENUMERO", "COMPROBANTERENGLON"};
    for (int i = 0; i < 6; ++i) q += ", " + p.claveComprobante[i] + " AS " + nombres[i];
    q += ", " + p.operacion + " AS OPERACION, COALESCE(" + p.noMas + ", 0) AS NOMAS, ";
    if (k)
        q.conValor("ROUND(" + k->pedida + ", 2) AS RPE_CANTIDADPEDIDA, ROUND(" + k->hecha +
                       ", 2) AS CANTIDADFACTURADA, ROUND(" + k->deshecha + ", 2) AS CANTIDADNC",
                   Value(inicioResto));
    else
        q += "0 AS RPE_CANTIDADPEDIDA, 0 AS CANTIDADFACTURADA, 0 AS CANTIDADNC";
    q += ", " + p.pendiente + " AS PENDIENTE, I.IFH_FECHAVIGENCIA, " + pd::TextoPedido() +
         " AS PEDIDO, R.RPE_FECHA AS PEDIDOFECHA, " + p.identificacion +
         " AS IDENTIFICACION, CASE ART_ENVASECONTENIDO WHEN 'E' THEN ART_CANTIDADENVASE WHEN 'C' THEN 1 ELSE "
         "NULL END "
         "AS RELACIONCANJE, R.RPE_COMERCIALIZACION, R.RPE_CODIGOUENCTA AS CODIGOUENMAE, R.RPE_CODIGOMAE AS "
         "CODIGOMAE, " +
         p.liquidacion + " AS LIQUIDACIONCANJE";
    const char* nk[] = {"TIPONK",   "CODIGONK",  "LETRANK", "SUCURSALNK",
                        "NUMERONK", "RENGLONNK", "FECHANK", "AFECTACIONNK"};
    for (int i = 0; i < 8; ++i) q += ", " + p.notaCanje[i] + " AS " + nk[i];
    q += ", ART_TIPOINSUMO, ART_TASAIVA, ROUND(R.RPE_PRECIOINTERES, 4) AS RPE_PRECIOINTERES, "
         "ROUND(R.RPE_FLETEPRECIOUNITARIO, 4) AS RPE_FLETEPRECIOUNITARIO, C.CPE_COMERCIALIZACION, "
         "C.CPE_FECHAFACTURA, " +
         orden() + " AS ORDEN, C.CPE_BONIFICACION";
}

// A remitted row's barter note already settled in part: the settling voucher as code-branch-number,
// empty when the note has no partial settlement.
std::string liquidacionCanje() {
    return "COALESCE((SELECT " +
           pd::Corte("N.CNC_PARCIALCODIGO || '-' || " + pd::Ceros("N.CNC_PARCIALSUCURSAL", 2) +
                         " || '-' || " + pd::Ceros("N.CNC_PARCIALNUMERO", 6),
                     21) +
           " FROM NOTACANJECABEZA N WHERE N.CNC_TIPOCOMPROBANTE = A.ARF_FACTURATIPO AND "
           "N.CNC_CODIGOCOMPROBANTE = A.ARF_FACTURACODIGO AND N.CNC_LETRACOMPROBANTE = A.ARF_FACTURALETRA "
           "AND "
           "N.CNC_SUCURSALCOMPROBANTE = A.ARF_FACTURASUCURSAL AND N.CNC_NUMEROCOMPROBANTE = "
           "A.ARF_FACTURANUMERO AND N.CNC_FECHA = A.ARF_FACTURAFECHA AND N.CNC_CODIGOUENCTA = "
           "A.ARF_CODIGOUEN "
           "AND N.CNC_CODIGOMAE = A.ARF_CODIGOMAE AND COALESCE(N.CNC_PARCIALLETRA, '') <> ''), ' ')";
}

// The sum of a quantity over the application rows of the same order line as A.
std::string sumaMismoRenglon(const std::string& cantidad, const std::string& condicion) {
    return "(SELECT COALESCE(SUM(B." + cantidad +
           "), 0) FROM APLIFACVTAREMITO B WHERE B.ARF_PEDIDOTIPO = R.RPE_TIPOCOMPROBANTE AND "
           "B.ARF_PEDIDOCODIGO = "
           "R.RPE_CODIGOCOMPROBANTE AND B.ARF_PEDIDOLETRA = R.RPE_LETRACOMPROBANTE AND B.ARF_PEDIDOSUCURSAL "
           "= "
           "R.RPE_SUCURSALCOMPROBANTE AND B.ARF_PEDIDONUMERO = R.RPE_NUMEROCOMPROBANTE AND B.ARF_CODIGOUEN = "
           "R.RPE_CODIGOUENCTA AND B.ARF_CODIGOMAE = R.RPE_CODIGOMAE AND B.ARF_PEDIDOFECHA = R.RPE_FECHA AND "
           "B.ARF_PEDIDORENGLON = R.RPE_RENGLON AND " +
           condicion + ")";
}

// The trading kinds the code and the chosen option let through; "" none.
std::string comercializacion(const SolicitudRenglonesPedido& s, bool parteA) {
    const std::string& c = s.codigo;
    const std::string nkLetra = parteA && !s.notaCanjeUno ? " AND A.ARF_NKLETRA IS NOT NULL" : "";
    if (c == "NK") return "R.RPE_COMERCIALIZACION IN ('CAN', 'CFU')";
    if (entre(c, {"FK", "NCFK"})) {
        if (s.opcion == 'P') return "R.RPE_COMERCIALIZACION = 'PER'";
        if (s.opcion == 'F') return "R.RPE_COMERCIALIZACION = 'CAN'" + nkLetra;
        return "";
    }
    if (c == "FN") return "R.RPE_COMERCIALIZACION = 'DIR'";
    if (entre(c, {"CO", "CU", "FP", "CP"})) {
        if (s.opcion == 'C') return "R.RPE_COMERCIALIZACION = 'CYO'";
        if (s.opcion == 'P') return "R.RPE_COMERCIALIZACION = 'CPE'";
        if (s.opcion == 'F') return "R.RPE_COMERCIALIZACION = 'CFU'" + nkLetra;
        return "";
    }
    if (entre(c, {"LQCOV", "NCCOV"})) return "R.RPE_COMERCIALIZACION = 'LVO'";
    if (s.interno) return "R.RPE_COMERCIALIZACION = 'EXP'";
    if (entre(c, {"AICOM", "AIVEN"})) return "";
    return "R.RPE_COMERCIALIZACION IN ('COM', 'CON')";
}

const char* kListaPrecio =
    "COALESCE((SELECT MAX(LIR_PRECIOVENTA) FROM LCOSTORENGLON WHERE LIR_NUMEROLISTA = R.RPE_LISTACOSTO AND "
    "LIR_RUBRO = R.RPE_RUBRO AND LIR_SUBRUBRO = R.RPE_SUBRUBRO AND LIR_CODIGOARTICULO = R.RPE_ARTICULO), 0)";
const char* kListaCosto =
    "COALESCE((SELECT MAX(LIR_PRECIOCOSTO) FROM LCOSTORENGLON WHERE LIR_NUMEROLISTA = R.RPE_LISTACOSTO AND "
    "LIR_RUBRO = R.RPE_RUBRO AND LIR_SUBRUBRO = R.RPE_SUBRUBRO AND LIR_CODIGOARTICULO = R.RPE_ARTICULO), 0)";

// The authorisation condition of the mode (sales orders).
void autorizacion(Sql& q, const SolicitudRenglonesPedido& s) {
    if (s.pedidoCodigo != "NV" || s.autorizacion == '0') return;
    const std::string estado = "COALESCE(PA.RPA_ESTADO, '') = 'A'";
    if (s.autorizacion == '1') {
        q += " AND " + estado;
    } else if (s.autorizacion == '2') {
        q += " AND (" + estado + " OR COALESCE(ART_TIPOINSUMO, '') <> 'A')";
    } else {
        q += " AND (" + estado + " OR ROUND(" + std::string(kListaPrecio) +
             " * (100 - ?) / 100, 4) <= R.RPE_PRECIOARTICULO OR COALESCE(R.RPE_LISTACOSTO, 0) = 0";
        q.valor(Value(s.tolerancia));
        if (s.autorizacion == '4')
            q += " OR EXISTS (SELECT 1 FROM DICARTICULOS JOIN DICMAESTROCUENTAS ON DMA_CODIGOUENPROV = "
                 "DAR_CODIGOUENPROV AND DMA_CODIGOPROV = DAR_CODIGOPROV AND DMA_CATEGORIA = 'Y' WHERE "
                 "DAR_RUBRO = "
                 "R.RPE_RUBRO AND DAR_SUBRUBRO = R.RPE_SUBRUBRO AND DAR_ARTICULO = 0 AND "
                 "COALESCE(DAR_CODIGOPROVEEDOR, "
                 "'') <> 'PT')";
        q += ")";
    }
}

// The costing condition of option 54 (sales orders).
void costeo(Sql& q, const SolicitudRenglonesPedido& s, bool parteA) {
    if (s.pedidoCodigo != "NV") return;
    if (s.costeo == "S")
        q += " AND (COALESCE(R.RPE_MARCACOSTEADO, '') = 'S' OR COALESCE(R.RPE_LISTACOSTO, 0) = 0 OR "
             "(R.RPE_COSTOARTICULO "
             "= " +
             std::string(kListaCosto) + (parteA ? " AND R.RPE_COSTOARTICULO <> 0" : "") + "))";
    else if (s.costeo == "T")
        q += " AND COALESCE(R.RPE_MARCACOSTEADO, '') = 'S'";
}

void listaCuentaOrden(Sql& q, const SolicitudRenglonesPedido& s) {
    if (!s.cuentaOrden || s.articulosCuentaOrden.empty()) return;
    q += " AND COALESCE(R.RPE_RUBRO, '') || CAST(COALESCE(R.RPE_ARTICULO, 0) AS VARCHAR(8)) IN (";
    for (std::size_t i = 0; i < s.articulosCuentaOrden.size(); ++i) {
        q += i ? ", ?" : "?";
        q.valor(Value(s.articulosCuentaOrden[i]));
    }
    q += ")";
}

void rubroArticulo(Sql& q, const SolicitudRenglonesPedido& s, const char* rubro, const char* articulo) {
    if (s.cuentaOrden) return;
    if (!s.rubro.empty()) {
        q += std::string(" AND ") + rubro + " = ?";
        q.valor(Value(s.rubro));
    }
    if (s.articulo != 0) {
        q += std::string(" AND ") + articulo + " = ?";
        q.valor(Value(s.articulo));
    }
}

std::string uniones() {
    return std::string(pd::JoinCabezaArticulo()) + " LEFT JOIN IEMONEDAS ON MON_CODIGO = R.RPE_MONEDA" +
           pd::JoinImplementacion();
}

const char* kAutorizado =
    " LEFT JOIN PEDIDOSRENGLONAUTORIZADO PA ON PA.RPA_TIPOCOMPROBANTE = R.RPE_TIPOCOMPROBANTE AND "
    "PA.RPA_CODIGOCOMPROBANTE = R.RPE_CODIGOCOMPROBANTE AND PA.RPA_LETRACOMPROBANTE = R.RPE_LETRACOMPROBANTE "
    "AND "
    "PA.RPA_SUCURSALCOMPROBANTE = R.RPE_SUCURSALCOMPROBANTE AND PA.RPA_NUMEROCOMPROBANTE = "
    "R.RPE_NUMEROCOMPROBANTE "
    "AND PA.RPA_CODIGOUENCTA = R.RPE_CODIGOUENCTA AND PA.RPA_CODIGOMAE = R.RPE_CODIGOMAE AND PA.RPA_FECHA = "
    "R.RPE_FECHA AND PA.RPA_RENGLON = R.RPE_RENGLON";

}  // namespace

ConsultaRenglonesPedido ArmarConsultaRenglonesPedido(const db::Dialect& d,
                                                     const SolicitudRenglonesPedido& s) {
    const bool venta = s.pedidoCodigo == "NV";
    const bool aplicacion = entre(s.codigo, {"AICOM", "AIVEN"});
    const bool entrega = s.devolucion || s.retiro;
    const bool factura = s.clase == 1 || s.clase == 117, credito = s.clase == 2 || s.clase == 119;
    const pd::Contadores k =
        entrega ? pd::ContadoresEntrega(d, venta, "?") : pd::ContadoresFacturacion(d, venta, "?");
    const pd::Contadores kb = k;
    const bool autoriza = venta && s.autorizacion != '0';
    Sql q;

    // Part A: the application rows.
    Partes a;
    const char* sufijos[] = {"TIPO", "CODIGO", "LETRA", "SUCURSAL", "NUMERO", "RENGLON"};
    if (s.devolucion) {
        a.fechaComprobante = "A.ARF_REMITOFECHA";
        a.comprobante = pd::Corte(pd::TextoComprobante("REMITO", 4, 8), 22);
        a.descripcion = pd::Corte("A.ARF_FACTURACODIGO || '-' || " + pd::Ceros("A.ARF_FACTURASUCURSAL", 3) +
                                      " || '-' || " + pd::Ceros("A.ARF_FACTURANUMERO", 8) +
                                      " || '/' || CAST(COALESCE(A.ARF_FACTURARENGLON, 0) AS VARCHAR(6))",
                                  50);
        a.cantidad = "COALESCE(A.ARF_REMITOCANTIDAD, 0)";
        a.entradaSalida = "A.ARF_REMITOENTSAL";
        for (int i = 0; i < 6; ++i) a.claveComprobante[i] = std::string("A.ARF_REMITO") + sufijos[i];
    } else {
        a.fechaComprobante = pd::LadoVisible("A.ARF_REMITOFECHA", "A.ARF_FACTURAFECHA");
        a.comprobante =
            pd::LadoVisible(pd::TextoComprobante("REMITO", 4, 8), pd::TextoComprobante("FACTURA", 4, 8));
        a.descripcion = pd::PrefijoNotaCanje() + " || " + pd::TextoArticulo();
        a.cantidad = pd::CantidadFirmada(venta);
        if (aplicacion && s.notaCredito) {
            // Credit notes of an input application: the remittances count the other way round.
            const std::string adelante = venta ? "E" : "S";
            a.cantidad =
                "CASE WHEN A.ARF_FACTURACODIGO = 'NK' THEN (CASE WHEN A.ARF_REMITOENTSAL = 'E' THEN 1 ELSE "
                "-1 END) "
                "* COALESCE(A.ARF_REMITOCANTIDAD, 0) WHEN A.ARF_FACTURALETRA IS NULL THEN (CASE WHEN "
                "A.ARF_REMITOENTSAL = '" +
                adelante +
                "' THEN 1 ELSE -1 END) * COALESCE(A.ARF_REMITOCANTIDAD, 0) ELSE (CASE WHEN A.ARF_AFECTACION "
                "= '" +
                std::string(venta ? "H" : "D") +
                "' THEN 1 ELSE -1 END) * COALESCE(A.ARF_FACTURACANTIDAD, 0) END";
        }
        a.entradaSalida = pd::LadoClave("A.ARF_REMITOENTSAL", "A.ARF_AFECTACION");
        for (int i = 0; i < 6; ++i)
            a.claveComprobante[i] = pd::LadoClave(std::string("A.ARF_REMITO") + sufijos[i],
                                                  std::string("A.ARF_FACTURA") + sufijos[i]);
    }
    a.rubro = "A.ARF_RUBRO";
    a.articulo = "A.ARF_ARTICULO";
    a.operacion = "CASE WHEN A.TRA_OPERACION = 'E' THEN R.TRA_OPERACION ELSE A.TRA_OPERACION END";
    a.noMas = entrega ? "R.RPE_NOFACTURARMAS" : "R.RPE_NOENTREGARMAS";
    a.pendiente = "0";
    if (aplicacion)
        a.pendiente =
            "CASE WHEN A.ARF_FACTURALETRA IS NULL THEN " +
            sumaMismoRenglon(
                "ARF_REMITOCANTIDAD",
                "B.ARF_FACTURALETRA IS NULL AND B.ARF_REMITOENTSAL = (CASE WHEN A.ARF_REMITOENTSAL = "
                "'S' THEN 'E' ELSE 'S' END)") +
            " WHEN A.ARF_REMITOLETRA IS NULL THEN " +
            sumaMismoRenglon(
                "ARF_FACTURACANTIDAD",
                "B.ARF_REMITOLETRA IS NULL AND B.ARF_AFECTACION = (CASE WHEN A.ARF_AFECTACION = 'D' "
                "THEN 'H' ELSE 'D' END)") +
            " ELSE NULL END";
    a.identificacion = "COALESCE(A.TRA_IDENTIFICACION, 0)";
    a.liquidacion = s.devolucion ? liquidacionCanje() : "' '";
    const char* nk[] = {"TIPO", "CODIGO", "LETRA", "SUCURSAL", "NUMERO", "RENGLON", "FECHA", "AFECTACION"};
    for (int i = 0; i < 8; ++i) a.notaCanje[i] = std::string("A.ARF_NK") + nk[i];
    q += "SELECT ";
    columnas(q, a, aplicacion && !entrega ? nullptr : &k, s.inicioResto);
    q += " FROM APLIFACVTAREMITO A" + std::string(pd::JoinAplicacionRenglon()) + uniones() +
         " LEFT JOIN IETCOMPROBTCODIGO T ON T.TCC_TIPO = A.ARF_FACTURATIPO AND T.TCC_CODIGO = "
         "A.ARF_FACTURACODIGO";
    if (autoriza) q += kAutorizado;
    q += " WHERE A.ARF_PEDIDOCODIGO = ?";
    q.valor(Value(s.pedidoCodigo));
    rubroArticulo(q, s, "A.ARF_RUBRO", "A.ARF_ARTICULO");
    if (s.codigo != "FN") {
        q += " AND A.ARF_CODIGOUEN = ?";
        q.valor(Value(s.uen));
        if (s.cuenta > 0) {
            q += " AND A.ARF_CODIGOMAE = ?";
            q.valor(Value(s.cuenta));
        }
    }
    const std::string fechaTexto = s.desde ? s.desde->yyyymmdd() : std::string();
    if (s.devolucion) {
        if (s.codigo == "DC") q += " AND A.ARF_REMITOCODIGO = 'RP'";
        if (s.codigo == "DN") q += " AND A.ARF_REMITOCODIGO = 'RN'";
        if (s.codigo == "DP") q += " AND A.ARF_REMITOCODIGO = 'PP'";
        q += " AND (A.ARF_FACTURACODIGO IS NULL OR A.ARF_FACTURACODIGO NOT IN ('DC', 'DN', 'DP'))";
        if (s.desde) {
            q += " AND " + d.yyyymmdd("A.ARF_PEDIDOFECHA") + " >= ?";
            q.valor(Value(fechaTexto));
        }
    } else if (s.retiro) {
        if (s.codigo == "RP" || s.codigo == "PP")
            q += " AND (R.RPE_COMERCIALIZACION IS NULL OR R.RPE_COMERCIALIZACION <> 'DIR')";
        if (s.codigo == "RN") q += " AND R.RPE_COMERCIALIZACION = 'DIR'";
        q += " AND ART_TIPOINSUMO = 'A' AND COALESCE(R.RPE_NOENTREGARMAS, 0) = 0 AND A.ARF_REMITOLETRA IS "
             "NULL AND "
             "T.TCC_CLASEMOV IN (1, 117)";
    } else {
        const std::string cond = comercializacion(s, true);
        if (!cond.empty()) q += " AND " + cond;
        if (!aplicacion) {
            if (factura) {
                q +=
                    " AND COALESCE(R.RPE_COMERCIALIZACION, '') <> 'PRE' AND (A.ARF_FACTURALETRA IS NULL OR " +
                    std::string(kCanje) + ") AND COALESCE(R.RPE_NOFACTURARMAS, 0) = 0";
                if (venta) {
                    autorizacion(q, s);
                    costeo(q, s, true);
                }
                listaCuentaOrden(q, s);
                if (!venta && !s.netea) q += " AND A.ARF_REMITOENTSAL <> 'S'";
            } else if (credito) {
                q += " AND COALESCE(R.RPE_NONCMAS, 0) = 0 AND (";
                q += venta ? "((A.ARF_FACTURALETRA IS NULL OR " + std::string(kCanje) +
                                 ") AND A.ARF_REMITOENTSAL = 'E')"
                           : std::string("(A.ARF_FACTURALETRA IS NULL AND A.ARF_REMITOENTSAL = 'S')");
                if (s.anulacion) {
                    q += " OR ((A.ARF_REMITOLETRA IS NULL OR A.ARF_REMITOTIPO = 'RG') AND T.TCC_CLASEMOV IN "
                         "(1, 117)";
                    if (s.desde) {
                        q += " AND " + d.yyyymmdd("A.ARF_FACTURAFECHA") + " >= ?";
                        q.valor(Value(fechaTexto));
                    }
                    q += ")";
                } else {
                    q += " OR (A.ARF_REMITOLETRA IS NULL AND T.TCC_CLASEMOV IN (1, 117))";
                }
                q += ")";
            } else if (s.codigo == "NK") {
                q += " AND A.ARF_FACTURALETRA IS NULL AND COALESCE(R.RPE_NOFACTURARMAS, 0) = 0";
            }
        } else if (s.notaCredito) {
            const std::string d1 = venta ? "H" : "D", s1 = venta ? "E" : "S";
            q += " AND ((A.ARF_FACTURALETRA IS NULL AND A.ARF_REMITOENTSAL = '" + d1 + "' AND " +
                 sumaMismoRenglon("ARF_REMITOCANTIDAD",
                                  "B.ARF_FACTURALETRA IS NULL AND B.ARF_REMITOENTSAL = '" + s1 + "'") +
                 " > 0) OR (A.ARF_FACTURALETRA IS NULL AND A.ARF_REMITOENTSAL = '" + s1 + "' AND " +
                 sumaMismoRenglon("ARF_REMITOCANTIDAD",
                                  "B.ARF_FACTURALETRA IS NULL AND B.ARF_REMITOENTSAL = '" + d1 + "'") +
                 " > 0))";
        } else {
            // The eight kinds of row of an input application, each with the opposite quantity of its line.
            auto caso = [](const std::string& fila, const std::string& cantidad, const std::string& opuesta) {
                return "(" + fila + " AND " + sumaMismoRenglon(cantidad, opuesta) + " > 0)";
            };
            const std::string sinFactura = "A.ARF_FACTURALETRA IS NULL",
                              sinRemito = "A.ARF_REMITOLETRA IS NULL";
            const std::string sinFacturaONk = "(A.ARF_FACTURALETRA IS NULL OR A.ARF_FACTURATIPO = 'NK')";
            const std::string bSinFacturaONk = "(B.ARF_FACTURALETRA IS NULL OR B.ARF_FACTURATIPO = 'NK')";
            q += " AND (" +
                 caso(sinFactura + " AND A.ARF_REMITOENTSAL = 'S'", "ARF_FACTURACANTIDAD",
                      "B.ARF_REMITOLETRA IS NULL AND B.ARF_AFECTACION = 'D'") +
                 " OR " +
                 caso(sinRemito + " AND A.ARF_AFECTACION = 'D'", "ARF_REMITOCANTIDAD",
                      "B.ARF_FACTURALETRA IS NULL AND B.ARF_REMITOENTSAL = 'S'") +
                 " OR " +
                 caso(sinFactura + " AND A.ARF_REMITOENTSAL = 'E'", "ARF_FACTURACANTIDAD",
                      "B.ARF_REMITOLETRA IS NULL AND B.ARF_AFECTACION = 'H'") +
                 " OR " +
                 caso(sinRemito + " AND A.ARF_AFECTACION = 'H'", "ARF_REMITOCANTIDAD",
                      "B.ARF_FACTURALETRA IS NULL AND B.ARF_REMITOENTSAL = 'E'") +
                 " OR " +
                 caso(sinFacturaONk + " AND A.ARF_REMITOENTSAL = 'S'", "ARF_REMITOCANTIDAD",
                      bSinFacturaONk + " AND B.ARF_REMITOENTSAL = 'E'") +
                 " OR " +
                 caso(sinFacturaONk + " AND A.ARF_REMITOENTSAL = 'E'", "ARF_REMITOCANTIDAD",
                      bSinFacturaONk + " AND B.ARF_REMITOENTSAL = 'S'") +
                 " OR " +
                 caso(sinRemito + " AND A.ARF_AFECTACION = 'D'", "ARF_FACTURACANTIDAD",
                      "B.ARF_REMITOLETRA IS NULL AND B.ARF_AFECTACION = 'H'") +
                 " OR " +
                 caso(sinRemito + " AND A.ARF_AFECTACION = 'H'", "ARF_FACTURACANTIDAD",
                      "B.ARF_REMITOLETRA IS NULL AND B.ARF_AFECTACION = 'D'") +
                 ")";
        }
    }

    // Part B: the bare order lines, for the withdrawal and for invoices (not "FN"; not a future exchange
    // that needs its barter note, unless option 22 says otherwise).
    const bool parteB = s.retiro || (factura && s.codigo != "FN" && (s.opcion != 'F' || s.notaCanjeUno));
    if (parteB) {
        Partes b;
        b.fechaComprobante = b.comprobante = b.entradaSalida = "NULL";
        b.rubro = "R.RPE_RUBRO";
        b.articulo = "R.RPE_ARTICULO";
        b.descripcion = pd::TextoArticulo();
        b.cantidad = "0";
        for (auto& x : b.claveComprobante) x = "NULL";
        b.operacion = "R.TRA_OPERACION";
        b.noMas = a.noMas;
        b.pendiente = "0";
        b.identificacion = "0";
        b.liquidacion = "NULL";
        for (auto& x : b.notaCanje) x = "NULL";
        q += " UNION ALL SELECT ";
        columnas(q, b, &kb, s.inicioResto);
        q += " FROM PEDIDOSRENGLON R" + uniones();
        if (autoriza && !aplicacion) q += kAutorizado;
        q += " WHERE R.RPE_CODIGOCOMPROBANTE = ?";
        q.valor(Value(s.pedidoCodigo));
        rubroArticulo(q, s, "R.RPE_RUBRO", "R.RPE_ARTICULO");
        q += " AND R.RPE_CODIGOUENCTA = ? AND R.RPE_CODIGOMAE = ?";
        q.valor(Value(s.uen));
        q.valor(Value(s.cuenta));
        if (s.retiro) {
            q += " AND ART_TIPOINSUMO = 'A' AND COALESCE(R.RPE_NOENTREGARMAS, 0) = 0";
        } else {
            q += " AND COALESCE(R.RPE_COMERCIALIZACION, '') <> 'PRE'";
            const std::string cond = comercializacion(s, false);
            if (!cond.empty()) q += " AND " + cond;
            q += " AND COALESCE(R.RPE_NOFACTURARMAS, 0) = 0";
            if (venta && !aplicacion) {
                autorizacion(q, s);
                costeo(q, s, false);
            }
            listaCuentaOrden(q, s);
        }
    }
    ConsultaRenglonesPedido c;
    c.sql = "SELECT * FROM (" + q.t + ") P ORDER BY CODIGOUENMAE, CODIGOMAE, ";
    c.sql += s.lote && s.ordenLote ? "CPE_COMERCIALIZACION, CPE_FECHAFACTURA, PEDIDOFECHA, PEDIDO, "
                                   : "PEDIDOFECHA DESC, PEDIDO DESC, ";
    c.sql += "CASE WHEN COMPROBANTEFECHA IS NULL THEN 1 ELSE 0 END, COMPROBANTEFECHA DESC, COMPROBANTE DESC";
    c.parametros = std::move(q.p);
    return c;
}

}  // namespace vouchers
