// The pending order lines: the listing List_Pendientes (the pending-orders print of the statements,
// the obligations listing's pending orders, the pending-items generation) and Alta_CCIPendientes,
// the writer of a workstation's pending rows. Every value arrives typed from the call and is bound.
#include "database/procedures/Pendientes.h"

#include "database/procedures/CantidadesPedido.h"
#include "database/procedures/Procedures.h"

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace procedimientos {
namespace {

using db::Value;
namespace pd = pedidos;

// The joins every row of an order line needs: its header, article, unit, container, account and the
// implementation date.
std::string unionesRenglon() {
    return std::string(pd::JoinCabezaArticulo()) +
           " LEFT JOIN MAESTROCUENTAS M ON M.MAE_CODIGOUEN = R.RPE_CODIGOUENCTA AND M.MAE_CODIGO = "
           "R.RPE_CODIGOMAE" +
           pd::JoinImplementacion();
}

// The columns of the order line itself, then its counters, in the listing's order.
std::string columnasRenglon(const pd::Contadores& k, const char* marca) {
    return "R.RPE_TIPOCOMPROBANTE, R.RPE_CODIGOCOMPROBANTE, R.RPE_LETRACOMPROBANTE, "
           "R.RPE_SUCURSALCOMPROBANTE, "
           "R.RPE_NUMEROCOMPROBANTE, R.RPE_RENGLON, R.RPE_FECHA AS PEDIDOFECHA, " +
           pd::TextoPedido() + " AS Pedido, " + "ROUND(" + k.pedida + ", 2) AS RPE_CANTIDADPEDIDA, ROUND(" +
           k.hecha + ", 2) AS CANTIDADFACTURADA, ROUND(" + k.deshecha + ", 2) AS CANTIDADNC, COALESCE(R." +
           marca +
           ", 0) AS marca, R.RPE_COMERCIALIZACION, C.CPE_COMERCIALIZACION AS Fecha1erVto, 1 AS CantidadVto, "
           "R.RPE_MONEDA, R.RPE_PRECIOARTICULO, COALESCE(M.MAE_RAZONSOCIAL, C.CPE_RAZONSOCIAL, '') AS "
           "cuenta, "
           "CASE ART_ENVASECONTENIDO WHEN 'E' THEN ENV_DESCRIPCION WHEN 'C' THEN UNI_ABREVIATURA ELSE NULL "
           "END AS "
           "ENVAUNID, R.RPE_CODIGOUENCTA AS CodigoUenMae, R.RPE_CODIGOMAE AS CodigoMae";
}

// The request's conditions on the order line and its header.
std::string filtros(const SolicitudPendientes& s, const db::Dialect& d, db::Params& p) {
    std::string w = " WHERE R.RPE_CODIGOCOMPROBANTE = ?";
    p.emplace_back(s.lado);
    if (s.comercializacion != "T") {
        w += " AND R.RPE_COMERCIALIZACION = ?";
        p.emplace_back(s.comercializacion);
    }
    w += " AND COALESCE(R.RPE_RUBRO, ' ') BETWEEN ? AND ? AND COALESCE(R.RPE_ARTICULO, 0) BETWEEN ? AND ?"
         " AND R.RPE_CODIGOUENCTA BETWEEN ? AND ? AND R.RPE_CODIGOMAE BETWEEN ? AND ?"
         " AND COALESCE(R.RPE_CODIGOUENVENDEDOR, 0) BETWEEN ? AND ? AND COALESCE(R.RPE_CODIGOMAEVENDEDOR, 0) "
         "BETWEEN ? AND ?";
    for (const Value& v : {Value(s.rubroDesde), Value(s.rubroHasta), Value(s.articuloDesde),
                           Value(s.articuloHasta), Value(s.uenDesde), Value(s.uenHasta), Value(s.cuentaDesde),
                           Value(s.cuentaHasta), Value(s.uenVendedorDesde), Value(s.uenVendedorHasta),
                           Value(s.vendedorDesde), Value(s.vendedorHasta)})
        p.push_back(v);
    // The planned invoicing date of the order, its own date when it has none; the open ends add nothing.
    const std::string fecha =
        "COALESCE(" + d.yyyymmdd("C.CPE_FECHAFACTURA") + ", " + d.yyyymmdd("R.RPE_FECHA") + ")";
    if (s.fechaDesde != "19000101") {
        w += " AND " + fecha + " >= ?";
        p.emplace_back(s.fechaDesde);
    }
    if (s.fechaHasta != "21001231") {
        w += " AND " + fecha + " <= ?";
        p.emplace_back(s.fechaHasta);
    }
    if (s.autorizacion != 0)
        w += " AND EXISTS (SELECT 1 FROM PEDIDOSRENGLONAUTORIZADO WHERE RPA_TIPOCOMPROBANTE = "
             "R.RPE_TIPOCOMPROBANTE "
             "AND RPA_CODIGOCOMPROBANTE = R.RPE_CODIGOCOMPROBANTE AND RPA_LETRACOMPROBANTE = "
             "R.RPE_LETRACOMPROBANTE "
             "AND RPA_SUCURSALCOMPROBANTE = R.RPE_SUCURSALCOMPROBANTE AND RPA_NUMEROCOMPROBANTE = "
             "R.RPE_NUMEROCOMPROBANTE AND RPA_CODIGOUENCTA = R.RPE_CODIGOUENCTA AND RPA_CODIGOMAE = "
             "R.RPE_CODIGOMAE "
             "AND RPA_FECHA = R.RPE_FECHA AND RPA_RENGLON = R.RPE_RENGLON AND RPA_ESTADO = 'A')";
    if (s.formaPago != 0) {
        w += " AND C.CPE_BONIFICACION = ?";
        p.emplace_back(s.formaPago);
    }
    // What each kind still lets through: a line that delivers (invoices, credits) no more has nothing
    // pending of that kind; prepaid lines are never invoiced from here.
    if (s.tipo == "R") w += " AND COALESCE(R.RPE_NOENTREGARMAS, 0) = 0";
    if (s.tipo == "F")
        w += " AND COALESCE(R.RPE_NOFACTURARMAS, 0) = 0 AND COALESCE(R.RPE_COMERCIALIZACION, '') <> 'PRE'";
    if (s.tipo == "C") w += " AND COALESCE(R.RPE_NONCMAS, 0) = 0";
    return w;
}

// The rest start of the parameter row, "yyyymmdd"; only digits reach the statement.
std::string inicioResto(db::Connection& cn) {
    std::string t;
    if (cn.tableExists("IEPARAMETROS") && cn.columnExists("IEPARAMETROS", "PAR_FECHAINICIO_RESTO")) {
        const Value v = cn.scalar("SELECT MAX(PAR_FECHAINICIO_RESTO) FROM IEPARAMETROS");
        if (!v.isNull()) t = v.toText();
    }
    while (!t.empty() && t.back() == ' ') t.pop_back();
    if (t.size() != 8 || t.find_first_not_of("0123456789") != std::string::npos) t = "19000101";
    return "'" + t + "'";
}

}  // namespace

ConsultaPendientes ArmarConsultaPendientes(db::Connection& cn, const SolicitudPendientes& s) {
    const db::Dialect& d = cn.dialect();
    const bool venta = s.lado == "NV";
    const std::string resto = inicioResto(cn);
    const pd::Contadores k =
        s.tipo == "R" ? pd::ContadoresEntrega(d, venta, resto) : pd::ContadoresFacturacion(d, venta, resto);
    const char* marca = s.tipo == "R" ? "RPE_NOFACTURARMAS" : "RPE_NOENTREGARMAS";
    ConsultaPendientes c;

    // Part A: the application rows of the order line that are still open for this kind.
    auto columna = [&](const char* sufijo) {
        return pd::LadoClave(std::string("A.ARF_REMITO") + sufijo, std::string("A.ARF_FACTURA") + sufijo);
    };
    const std::string canje = "A.ARF_FACTURACODIGO = 'NK' AND R.RPE_COMERCIALIZACION IN ('CAN', 'CFU')";
    std::string a =
        "SELECT " + columnasRenglon(k, marca) + ", " + pd::PrefijoNotaCanje() + " || " + pd::TextoArticulo() +
        " AS ARTICULO, " + pd::LadoClave("A.ARF_REMITOENTSAL", "A.ARF_AFECTACION") + " AS ENTRADASALIDA, " +
        columna("TIPO") + " AS ComprobanteTipo, " + columna("CODIGO") + " AS ComprobanteCodigo, " +
        columna("LETRA") + " AS ComprobanteLetra, " + columna("SUCURSAL") + " AS ComprobanteSucursal, " +
        columna("NUMERO") + " AS ComprobanteNumero, " + columna("RENGLON") + " AS COMPROBANTERENGLON, " +
        pd::LadoVisible("A.ARF_REMITOFECHA", "A.ARF_FACTURAFECHA") + " AS ComprobanteFecha, " +
        pd::LadoVisible(pd::TextoComprobante("REMITO", 4, 8), pd::TextoComprobante("FACTURA", 4, 8)) +
        " AS Comprobante, " + pd::CantidadFirmada(venta) +
        " AS Cantidad, COALESCE(A.TRA_IDENTIFICACION, 0) AS TRAIDENTIFICACION3N FROM APLIFACVTAREMITO A" +
        pd::JoinAplicacionRenglon() + unionesRenglon();
    if (s.tipo == "R")
        a += " LEFT JOIN IETCOMPROBTCODIGO T ON T.TCC_TIPO = A.ARF_FACTURATIPO AND T.TCC_CODIGO = "
             "A.ARF_FACTURACODIGO";
    a += filtros(s, d, c.parametros);
    if (s.tipo == "F")  // delivered and not invoiced yet (a future-exchange barter note counts as delivered)
        a += " AND (A.ARF_FACTURALETRA IS NULL OR (" + canje + "))";
    else if (s.tipo == "C")  // given back and not credited yet
        a += " AND A.ARF_FACTURALETRA IS NULL AND A.ARF_REMITOENTSAL = '" +
             std::string(pd::DireccionAtras(venta)) + "'";
    else if (s.tipo == "R")  // invoiced and not delivered yet
        a += " AND A.ARF_REMITOLETRA IS NULL AND T.TCC_CLASEMOV IN (1, 117)";
    else
        a += " AND 1 = 0";
    c.sql = a;

    // Part B: the bare order line, which its reader nets; credit notes are only what was given back.
    if (s.tipo == "R" || s.tipo == "F") {
        c.sql +=
            " UNION ALL SELECT " + columnasRenglon(k, marca) + ", " + pd::TextoArticulo() +
            " AS ARTICULO, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0, 0 FROM PEDIDOSRENGLON R" +
            unionesRenglon() + filtros(s, d, c.parametros);
    }
    // The rows of one order line together, the bare one (no voucher date) after those with one.
    c.sql = "SELECT * FROM (" + c.sql +
            ") P ORDER BY CodigoUenMae, CodigoMae, PEDIDOFECHA DESC, Pedido DESC, CASE WHEN ComprobanteFecha "
            "IS NULL "
            "THEN 1 ELSE 0 END, ComprobanteFecha DESC, Comprobante DESC";
    return c;
}

db::Currency CantidadVolcada(double cantidad) {
    const double leida = db::Currency::fromDouble(cantidad).toDouble();
    return db::Currency::fromDouble(std::abs(leida));
}

SolicitudPendientes SolicitudDe(const std::vector<Value>& argumentos) {
    SolicitudPendientes s;
    auto arg = [&](int i) -> const Value& { return argumentos.at(static_cast<std::size_t>(i)); };
    auto texto = [&](int i) { return arg(i).isNull() ? std::string() : arg(i).toText(); };
    auto numero = [&](int i) { return arg(i).toInt32Or(0); };
    s.tipo = texto(0);
    s.lado = texto(1);
    s.comercializacion = texto(2);
    s.rubroDesde = texto(3);
    s.articuloDesde = numero(4);
    s.rubroHasta = texto(5);
    s.articuloHasta = numero(6);
    s.uenDesde = numero(7);
    s.cuentaDesde = numero(8);
    s.uenHasta = numero(9);
    s.cuentaHasta = numero(10);
    s.fechaDesde = texto(11);
    s.fechaHasta = texto(12);
    s.uenVendedorDesde = numero(13);
    s.vendedorDesde = numero(14);
    s.uenVendedorHasta = numero(15);
    s.vendedorHasta = numero(16);
    s.autorizacion = numero(17);
    s.formaPago = numero(19);
    for (std::string* t : {&s.tipo, &s.lado, &s.comercializacion})
        for (char& ch : *t) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return s;
}

namespace {

// kind, side, trading kind, rubro and article from, rubro and article to, account UEN and code from and
// to, planned invoicing dates ("yyyymmdd"), seller UEN and code from and to, authorisation, origin
// ("A" or "B": the same rows), payment terms.
const db::Registration kListPendientes{{"List_Pendientes",
                                        {{"RFC", db::adVarChar},
                                         {"COMPRAVENTA", db::adVarChar},
                                         {"COMERCIALIZACION", db::adVarChar},
                                         {"RUBRODESDE", db::adVarChar},
                                         {"ARTICULODESDE", db::adInteger},
                                         {"RUBROHASTA", db::adVarChar},
                                         {"ARTICULOHASTA", db::adInteger},
                                         {"UENDESDE", db::adSmallInt},
                                         {"CUENTADESDE", db::adInteger},
                                         {"UENHASTA", db::adSmallInt},
                                         {"CUENTAHASTA", db::adInteger},
                                         {"FECHADESDE", db::adVarChar},
                                         {"FECHAHASTA", db::adVarChar},
                                         {"UENVENDEDORDESDE", db::adSmallInt},
                                         {"VENDEDORDESDE", db::adInteger},
                                         {"UENVENDEDORHASTA", db::adSmallInt},
                                         {"VENDEDORHASTA", db::adInteger},
                                         {"AUTORIZACION", db::adSmallInt},
                                         {"ORIGEN", db::adVarChar},
                                         {"FORMAPAGO", db::adInteger}},
                                        std::nullopt,
                                        [](db::ProcedureCall& c) {
                                            const ConsultaPendientes q = ArmarConsultaPendientes(
                                                c.connection(), SolicitudDe(c.arguments()));
                                            c.addResult(c.connection().query(q.sql, q.parametros));
                                        }}};

// The columns of a pending row, in the order the writers give their values.
constexpr const char* kColumnasPendiente =
    "CCP_NOMBREPC, CCP_PERIODO, CCP_TIPO, CCP_RUBRO, CCP_SUBRUBRO, CCP_CODARTICULO, CCP_UMA, CCP_CUENTAUEN, "
    "CCP_CUENTAMAE, CCP_PEDTIPO, CCP_PEDCODIGO, CCP_PEDLETRA, CCP_PEDSUCURSAL, CCP_PEDNUMERO, "
    "CCP_PEDRENGLON, "
    "CCP_PEDFECHA, CCP_CBTEENTRADASALIDA, CCP_CBTETIPO, CCP_CBTECODIGO, CCP_CBTELETRA, CCP_CBTESUCURSAL, "
    "CCP_CBTENUMERO, CCP_CBTERENGLON, CCP_CBTEFECHA, CCP_CANTIDAD, CCP_IDENTIFICACION, CCP_COMERCIALIZACION, "
    "CCP_CODIGOUEN, TRA_OPERACION, TRA_SUCURSAL";

const std::string kInsertarPendiente =
    std::string("INSERT INTO CCIPENDIENTES (") + kColumnasPendiente +
    ") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'A', ?)";

// The insert of a pending row, prepared once for every row of one transaction of a connection (a
// generation copies thousands of rows in one).
class InsercionesPendientes {
  public:
    db::Statement& de(db::Connection& cn) {
        auto it = sentencias_.find(&cn);
        if (it != sentencias_.end()) return *it->second;
        auto st = cn.prepare(kInsertarPendiente);
        db::Statement& ref = *st;
        sentencias_.emplace(&cn, std::move(st));
        auto quitar = [this, p = &cn] { sentencias_.erase(p); };
        cn.onCommit(quitar);
        cn.onRollback(quitar);
        return ref;
    }

  private:
    std::map<const db::Connection*, std::unique_ptr<db::Statement>> sentencias_;
};

InsercionesPendientes& inserciones() {
    static InsercionesPendientes i;
    return i;
}

// One pending row of a workstation, period and kind (the 28 values of a generation's work-table row).
const db::Registration kAltaCCIPendientes{
    {"Alta_CCIPendientes",
     {{"NOMBREPC", db::adVarChar},
      {"PERIODO", db::adVarChar},
      {"TIPO", db::adSmallInt},
      {"RUBRO", db::adVarChar},
      {"SUBRUBRO", db::adVarChar},
      {"CODARTICULO", db::adInteger},
      {"UMA", db::adVarChar},
      {"CUENTAUEN", db::adSmallInt},
      {"CUENTAMAE", db::adInteger},
      {"PEDTIPO", db::adVarChar},
      {"PEDCODIGO", db::adVarChar},
      {"PEDLETRA", db::adVarChar},
      {"PEDSUCURSAL", db::adSmallInt},
      {"PEDNUMERO", db::adInteger},
      {"PEDRENGLON", db::adSmallInt},
      {"PEDFECHA", db::adVarChar},
      {"CBTEENTRADASALIDA", db::adVarChar},
      {"CBTETIPO", db::adVarChar},
      {"CBTECODIGO", db::adVarChar},
      {"CBTELETRA", db::adVarChar},
      {"CBTESUCURSAL", db::adSmallInt},
      {"CBTENUMERO", db::adInteger},
      {"CBTERENGLON", db::adSmallInt},
      {"CBTEFECHA", db::adVarChar},
      {"CANTIDAD", db::adDouble},
      {"IDENTIFICACION", db::adDouble},
      {"COMERCIALIZACION", db::adVarChar},
      {"CODIGOUEN", db::adSmallInt}},
     std::nullopt,
     [](db::ProcedureCall& c) {
         db::Connection& cn = c.connection();
         db::Params p;
         p.reserve(29);
         for (int i = 0; i < 28; ++i) {
             if (i == 15 || i == 23)
                 p.push_back(fecha(c.arg(i)));
             else if (i == 24)
                 p.emplace_back(db::Currency::fromDouble(c.arg(i).toDoubleOr(0)));
             else if (i == 25)
                 p.emplace_back(static_cast<std::int32_t>(c.arg(i).toDoubleOr(0)));
             else
                 p.push_back(c.arg(i));
         }
         p.push_back(c.arg(27));
         if (cn.inTransaction())
             inserciones().de(cn).execute(p);
         else
             cn.execute(kInsertarPendiente, p);
     }}};

// Every row of a generation's work table (`TABLA`, the connection's temporary table as the original
// names it, "#PEND_..."), in one statement and in the order the netting walked: the rows that
// Alta_CCIPendientes writes one by one, with the same values (the dates as they were kept, the quantity
// as CANTIDADVOLCADA holds it). The table holds the rows of one workstation, period and kind, which
// come from the arguments.
const db::Registration kAltaCCIPendientesTabla{
    {"Alta_CCIPendientesTabla",
     {{"NOMBREPC", db::adVarChar},
      {"PERIODO", db::adVarChar},
      {"TIPO", db::adSmallInt},
      {"CODIGOUEN", db::adSmallInt},
      {"TABLA", db::adVarChar}},
     std::nullopt,
     [](db::ProcedureCall& c) {
         // Reduced to letters, digits and "_": the name never reaches the SQL text as it came.
         const std::string tabla = db::tempTableName(c.arg(4).isNull() ? std::string() : c.arg(4).toText());
         c.connection().execute(
             std::string("INSERT INTO CCIPENDIENTES (") + kColumnasPendiente +
                 ") SELECT ?, ?, CAST(? AS SMALLINT), RUBRO, SUBRUBRO, CODARTICULO, UMA, CUENTAUEN, "
                 "CUENTAMAE, "
                 "PEDTIPO, PEDCODIGO, PEDLETRA, PEDSUCURSAL, PEDNUMERO, PEDRENGLON, PEDFECHA, "
                 "CBTEENTRADASALIDA, CBTETIPO, CBTECODIGO, CBTELETRA, CBTESUCURSAL, CBTENUMERO, CBTERENGLON, "
                 "CBTEFECHA, CANTIDADVOLCADA, IDENTIFICACION, COMERCIALIZACION, CAST(? AS SMALLINT), 'A', "
                 "CAST(? AS SMALLINT) FROM " +
                 tabla + kOrdenTrabajoPendientes,
             {c.arg(0), c.arg(1), c.arg(2), c.arg(3), c.arg(3)});
     }}};

}  // namespace
}  // namespace procedimientos
