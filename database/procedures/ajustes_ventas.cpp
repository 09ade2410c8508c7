// The writers of a sales voucher's save: its header (or its settlement header when it is made on
// behalf of others), the row of its QR image, the pending notes it stands for and its monthly
// withholding and perception rows; the next-number procedures of the voucher books and of the
// settlements (its current-account movements, exchange differences and tax detail are written by the
// current-account procedures, ctacte.cpp). Every one runs inside the caller's save and returns 0, or
// an error number (3: no number could be given).
#include "database/procedures/Procedures.h"
#include "platform/db/Value.h"

#include <cstdio>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace {

using db::Value;
using procedimientos::cero;
using procedimientos::desmarcarDiferencias;
using procedimientos::fecha;
using procedimientos::Fila;
using procedimientos::insertar;
using procedimientos::kMoneda;

constexpr std::int32_t kSinNumero = 3;

// `opcionales`: trailing parameters a call may leave out (Null).
std::vector<db::Parameter> parametros(std::initializer_list<std::pair<const char*, int>> lista,
                                      std::initializer_list<const char*> opcionales = {}) {
    std::vector<db::Parameter> p;
    for (auto& [nombre, tipo] : lista) {
        p.push_back({nombre, tipo});
        for (const char* o : opcionales)
            if (std::string_view(o) == nombre) p.back().defaultValue = Value();
    }
    return p;
}

// The header values both header procedures take, in the order of the sales header; `desde` is the
// position of the voucher type among the arguments.
std::vector<db::Parameter> parametrosCabeza(bool liquidacion) {
    std::vector<db::Parameter> p;
    if (liquidacion) p = parametros({{"CODIGOUEN", db::adSmallInt}, {"NUMEROLIQUIDACION", db::adInteger}});
    auto mas = [&](std::initializer_list<std::pair<const char*, int>> lista) {
        for (auto& [nombre, tipo] : lista) p.push_back({nombre, tipo});
    };
    mas({{"TIPOCOMPROBANTE", db::adVarChar},
         {"CODIGOCOMPROBANTE", db::adVarChar},
         {"LETRACOMPROBANTE", db::adVarChar},
         {"SUCURSALCOMPROBANTE", db::adSmallInt},
         {"NUMEROCOMPROBANTE", db::adInteger}});
    if (liquidacion) mas({{"FECHA", db::adVarChar}});
    mas({{"CODIGOUENCTA", db::adSmallInt},
         {"CODIGOMAE", db::adInteger},
         {"RAZONSOCIALMAE", db::adVarChar},
         {"CALLEMAE", db::adVarChar},
         {"NUMEROMAE", db::adVarChar},
         {"BLOQUEMAE", db::adVarChar},
         {"PISOMAE", db::adVarChar},
         {"DEPTOMAE", db::adVarChar},
         {"CODIGOPOSTALMAE", db::adInteger},
         {"CODIGOIDENTIFICACIONMAE", db::adSmallInt},
         {"DNICUITMAE", db::adVarChar},
         {"SITUACIONIVAMAE", db::adSmallInt}});
    if (!liquidacion)
        mas({{"REGPRODUCTORESMAE", db::adVarChar},
             {"CONCEPTOGCIASMAE", db::adSmallInt},
             {"FECHA", db::adVarChar}});
    mas({{"IMPUESTOIMPORTE01", kMoneda},
         {"IMPUESTOIMPORTE02", kMoneda},
         {"IMPUESTOIMPORTE03", kMoneda},
         {"IMPUESTOIMPORTE04", kMoneda},
         {"IMPORTEIVA", kMoneda},
         {"IMPORTEACRIVA", kMoneda},
         {"IMPORTEPERIVA", kMoneda},
         {"TASAIIBB", db::adDouble},
         {"IMPORTEPERIIBB", kMoneda},
         {"IMPORTETOTAL", kMoneda},
         {"CODIGOAGP", db::adInteger},
         {"CAMBIO", kMoneda},
         {"CONDICIONVENTA", db::adVarChar}});
    const int adicionales = liquidacion ? 6 : 4;
    for (int i = 1; i <= adicionales; ++i) {
        static const char* const nombres[] = {"IMPORTEADICIONAL01", "IMPORTEADICIONAL02",
                                              "IMPORTEADICIONAL03", "IMPORTEADICIONAL04",
                                              "IMPORTEADICIONAL05", "IMPORTEADICIONAL06"};
        p.push_back({nombres[i - 1], kMoneda});
    }
    mas({{"OBSERVACIONES", db::adVarChar},
         {"MONEDA", db::adSmallInt},
         {"SUCURSAL", db::adSmallInt},
         {"ASIENTO", db::adInteger},
         {"CAI", db::adVarChar},
         {"VENCIMIENTOCAI", db::adVarChar},
         {"REFERENCIA", db::adVarChar},
         {"OPERACION", db::adVarChar},
         {"UEN", db::adSmallInt}});
    // The sales header hands back the number it stored (it gives one to a voucher passed with 0).
    if (!liquidacion)
        for (db::Parameter& q : p)
            if (q.name == "NUMEROCOMPROBANTE") q.direction = db::Direction::InputOutput;
    return p;
}

// A sales voucher passed with number 0 (a book the system does not number, such as the internal
// application voucher) takes the next number of its type, code, letter and point of sale here,
// inside the caller's save, under the numbering's lock: a second station waits for the first's save
// and takes the number after it. The internal vouchers' unique key still refuses a number stored
// twice (a number written by hand in the book): that save fails with a message.
Value proximoNumeroVenta(db::ProcedureCall& c) {
    procedimientos::bloquearNumeracion(c.connection(), "FACTURAVENTACABEZA",
                                       {c.arg(0), c.arg(1), c.arg(2), c.arg(3)});
    const Value n = c.connection().scalar(
        "SELECT MAX(FVE_NUMEROCOMPROBANTE) FROM FACTURAVENTACABEZA WHERE FVE_TIPOCOMPROBANTE = ? AND "
        "FVE_CODIGOCOMPROBANTE = ? AND FVE_LETRACOMPROBANTE = ? AND FVE_SUCURSALCOMPROBANTE = ?",
        {c.arg(0), c.arg(1), c.arg(2), c.arg(3)});
    return Value(std::int32_t{(n.isNull() ? 0 : n.toInt32()) + 1});
}

// The header row: every argument into the column of its name, with the table's prefix.
void altaCabeza(db::ProcedureCall& c, const std::string& tabla, const std::string& prefijo) {
    Fila fila;
    const auto& ps = c.procedure().parameters;
    const bool numerar = prefijo == "FVE_" && c.arg("NUMEROCOMPROBANTE").toInt32Or(0) == 0;
    Value numero;
    const bool venta = prefijo == "FVE_";
    for (std::size_t i = 0; i < ps.size(); ++i) {
        const std::string& n = ps[i].name;
        Value v = c.arg(static_cast<int>(i));
        if (n == "FECHA" || n == "VENCIMIENTOCAI") v = fecha(v);
        if (n == "NUMEROCOMPROBANTE" && numerar) v = numero = proximoNumeroVenta(c);
        // The sales header keeps its internal taxes (the second additional amount) and its payment
        // form (sent where the earnings concept goes) where a stored voucher is read back from; the
        // first tax position arrives as a zero.
        if (venta && n == "IMPUESTOIMPORTE01") continue;
        if (venta && n == "IMPORTEADICIONAL02") fila.emplace_back("FVE_IMPUESTOIMPORTE01", v);
        if (venta && n == "CONCEPTOGCIASMAE") fila.emplace_back("FVE_TIPORETGCIAS", v);
        fila.emplace_back(n == "OPERACION" ? "TRA_OPERACION"
                          : n == "UEN"     ? "TRA_SUCURSAL"
                                           : prefijo + n,
                          std::move(v));
    }
    try {
        insertar(c, tabla, fila);
    } catch (const db::Error& e) {
        if (!numerar || !e.isUniqueViolation()) throw;
        throw db::ProcedureRefusal(db::ErrorKind::UniqueViolation,
                                   "El número " + numero.toText() + " del comprobante " + c.arg(0).toText() +
                                       " " + c.arg(1).toText() + " " + c.arg(2).toText() + " " +
                                       c.arg(3).toText() +
                                       " fue tomado por otra grabación al mismo tiempo. Vuelva a grabar.");
    }
    if (prefijo == "FVE_") c.setOutput("NUMEROCOMPROBANTE", numerar ? numero : c.arg("NUMEROCOMPROBANTE"));
    c.setReturn(cero());
}

const db::Registration kAltaFacturaVentaCabeza{
    {"ALTA_FACTURAVENTACABEZA", parametrosCabeza(false), db::adInteger,
     [](db::ProcedureCall& c) { altaCabeza(c, "FACTURAVENTACABEZA", "FVE_"); }}};

const db::Registration kAltaLiquidacionCtaOrdenCabeza{
    {"ALTA_LIQUIDACIONCTAORDENCABEZA", parametrosCabeza(true), db::adInteger,
     [](db::ProcedureCall& c) { altaCabeza(c, "LIQUIDACIONCTAORDENCABEZA", "LCA_"); }}};

// The QR row; its image comes after the save.
const db::Registration kAltaFacturaVentaQR{{"ALTA_FACTURAVENTAQR",
                                            parametros({{"TIPOCOMPROBANTE", db::adVarChar},
                                                        {"CODIGOCOMPROBANTE", db::adVarChar},
                                                        {"LETRACOMPROBANTE", db::adVarChar},
                                                        {"SUCURSALCOMPROBANTE", db::adSmallInt},
                                                        {"NUMEROCOMPROBANTE", db::adInteger},
                                                        {"CODIGOUENCTA", db::adSmallInt},
                                                        {"CODIGOMAE", db::adInteger},
                                                        {"FECHA", db::adVarChar},
                                                        {"IMAGENQR", db::adVarChar},
                                                        {"OPERACION", db::adVarChar},
                                                        {"UEN", db::adSmallInt}}),
                                            db::adInteger, [](db::ProcedureCall& c) {
                                                insertar(c, "FACTURAVENTAQR",
                                                         {{"QR_TIPOCOMPROBANTE", c.arg(0)},
                                                          {"QR_CODIGOCOMPROBANTE", c.arg(1)},
                                                          {"QR_LETRACOMPROBANTE", c.arg(2)},
                                                          {"QR_SUCURSALCOMPROBANTE", c.arg(3)},
                                                          {"QR_NUMEROCOMPROBANTE", c.arg(4)},
                                                          {"QR_CODIGOUENCTA", c.arg(5)},
                                                          {"QR_CODIGOMAE", c.arg(6)},
                                                          {"QR_FECHA", fecha(c.arg(7))},
                                                          {"QR_IMAGENQR", c.arg(8)},
                                                          {"TRA_OPERACION", c.arg(9)},
                                                          {"TRA_SUCURSAL", c.arg(10)}});
                                                c.setReturn(cero());
                                            }}};

// The voucher a pending note was meant for (arguments 0 to 5) and the note (8 to 13). Adding records
// the note against the voucher; deleting releases every voucher of the account the note stood for.
const db::Registration kModiNoDebCrePendientes{
    {"MODI_NODEBCREPENDIENTES",
     parametros({{"TIPOCOMPROBANTE", db::adVarChar},
                 {"CODIGOCOMPROBANTE", db::adVarChar},
                 {"LETRACOMPROBANTE", db::adVarChar},
                 {"SUCURSALCOMPROBANTE", db::adSmallInt},
                 {"NUMEROCOMPROBANTE", db::adInteger},
                 {"FECHA", db::adVarChar},
                 {"CODIGOUENCTA", db::adSmallInt},
                 {"CODIGOMAE", db::adInteger},
                 {"NOTATIPO", db::adVarChar},
                 {"NOTACODIGO", db::adVarChar},
                 {"NOTALETRA", db::adVarChar},
                 {"NOTASUCURSAL", db::adSmallInt},
                 {"NOTANUMERO", db::adInteger},
                 {"NOTAFECHA", db::adVarChar},
                 {"OPERACION", db::adVarChar},
                 {"CERO", db::adSmallInt},
                 {"UEN", db::adSmallInt}}),
     db::adInteger, [](db::ProcedureCall& c) {
         db::Connection& cn = c.connection();
         const db::Params nota = {c.arg(8), c.arg(9), c.arg(10), c.arg(11), c.arg(12), fecha(c.arg(13))};
         if (c.arg(14).toText() == "B") {
             db::Params p = {c.arg(6), c.arg(7)};
             p.insert(p.end(), nota.begin(), nota.end());
             cn.execute(
                 "UPDATE NODEBCREPENDIENTES SET DCP_NOTATIPO = NULL, DCP_NOTACODIGO = NULL, DCP_NOTALETRA = "
                 "NULL, "
                 "DCP_NOTASUCURSAL = NULL, DCP_NOTANUMERO = NULL, DCP_NOTAFECHA = NULL WHERE "
                 "DCP_CODIGOUENCTA = ? "
                 "AND DCP_CODIGOMAE = ? AND DCP_NOTATIPO = ? AND DCP_NOTACODIGO = ? AND DCP_NOTALETRA = ? "
                 "AND "
                 "DCP_NOTASUCURSAL = ? AND DCP_NOTANUMERO = ? AND DCP_NOTAFECHA = ?",
                 p);
         } else {
             db::Params p = nota;
             for (int i : {0, 1, 2, 3, 4}) p.push_back(c.arg(i));
             p.push_back(fecha(c.arg(5)));
             p.push_back(c.arg(6));
             p.push_back(c.arg(7));
             cn.execute(
                 "UPDATE NODEBCREPENDIENTES SET DCP_NOTATIPO = ?, DCP_NOTACODIGO = ?, DCP_NOTALETRA = ?, "
                 "DCP_NOTASUCURSAL = ?, DCP_NOTANUMERO = ?, DCP_NOTAFECHA = ? WHERE DCP_TIPOCOMPROBANTE = ? "
                 "AND "
                 "DCP_CODIGOCOMPROBANTE = ? AND DCP_LETRACOMPROBANTE = ? AND DCP_SUCURSALCOMPROBANTE = ? AND "
                 "DCP_NUMEROCOMPROBANTE = ? AND DCP_FECHA = ? AND DCP_CODIGOUENCTA = ? AND DCP_CODIGOMAE = ?",
                 p);
         }
         c.setReturn(cero());
     }}};

// The monthly withholding and perception register is IETIPOSENTRETEN: the thirty values onto its
// columns in order (value 27, the installation UEN, is the row's replication branch), and the
// certificate's number in its book that the treasury documents' lines add.
const db::Registration kAltaRetencionesMensuales{
    {"ALTA_RETENCIONESMENSUALES",
     parametros({{"SUCURSAL", db::adSmallInt},
                 {"IDCERTIFICADO", db::adInteger},
                 {"TIPOENTIDAD", db::adSmallInt},
                 {"CODIGOUEN", db::adSmallInt},
                 {"CODIGOMAE", db::adInteger},
                 {"ANIOMES", db::adVarChar},
                 {"TIPCOMRETENCION", db::adVarChar},
                 {"CODCOMRETENCION", db::adVarChar},
                 {"BASERETENCION", kMoneda},
                 {"TASA", kMoneda},
                 {"MINIMONOIMPONIBLE", kMoneda},
                 {"IMPORTEACUMULADO", kMoneda},
                 {"RETENIDOANTERIOR", kMoneda},
                 {"CONCEPTO", db::adSmallInt},
                 {"TOTALRETENCION", kMoneda},
                 {"TIPOCONCTACTE", db::adVarChar},
                 {"CONCEPTOCTACTE", db::adVarChar},
                 {"SUCURSALIMPUTACION", db::adSmallInt},
                 {"NROIMPUTACION", db::adSmallInt},
                 {"CLAVEMOVIMIENTO", db::adVarChar},
                 {"CARATULA", db::adInteger},
                 {"FECHACERTIFICADO", db::adVarChar},
                 {"RAZONCERTIFICADO", db::adVarChar},
                 {"DOMICILIOCERTIFICADO", db::adVarChar},
                 {"CUITCERTIFICADO", db::adVarChar},
                 {"LEYENDA", db::adVarChar},
                 {"UEN", db::adSmallInt},
                 {"FECHAVENCIMIENTO", db::adVarChar},
                 {"CODIGOPOSTAL", db::adInteger},
                 {"REFERENCIA", db::adVarChar},
                 {"NROCERTIFICADO", db::adInteger}},
                {"NROCERTIFICADO"}),
     db::adInteger, [](db::ProcedureCall& c) {
         Fila fila;
         const auto& ps = c.procedure().parameters;
         for (std::size_t i = 0; i < ps.size(); ++i) {
             const std::string& n = ps[i].name;
             Value v = c.arg(static_cast<int>(i));
             if (n == "FECHACERTIFICADO" || n == "FECHAVENCIMIENTO") v = fecha(v);
             fila.emplace_back(n == "UEN" ? "TRA_SUCURSAL" : "PRR_" + n, std::move(v));
         }
         fila.emplace_back("TRA_OPERACION", Value("A"));
         insertar(c, "IETIPOSENTRETEN", fila);
         c.setReturn(cero());
     }}};

// Every register row a treasury document's carátula wrote (its branch and carátula), in one call.
const db::Registration kBajaRetencionesMensuales{
    {"Baja_RetencionesMensuales",
     parametros({{"SUCURSAL", db::adSmallInt}, {"CARATULA", db::adInteger}, {"UEN", db::adSmallInt}}),
     db::adInteger, [](db::ProcedureCall& c) {
         c.connection().execute("DELETE FROM IETIPOSENTRETEN WHERE PRR_SUCURSAL = ? AND PRR_CARATULA = ?",
                                {c.arg(0), c.arg(1)});
         c.setReturn(cero());
     }}};

// Every register row of a voucher, found by its 36-character movement key: type (2) and code (5)
// left-aligned, letter, point of sale (4 digits), number (8), account UEN (2), account (6), date.
const db::Registration kBajaRetencionesMensualesTot{
    {"BAJA_RETENCIONESMENSUALES_TOT",
     parametros({{"CODIGOUEN", db::adInteger},
                 {"CODIGOMAE", db::adInteger},
                 {"TIPOCONCTACTE", db::adVarChar},
                 {"CONCEPTOCTACTE", db::adVarChar},
                 {"LETRACBANTE", db::adVarChar},
                 {"PUNTOVENTACBANTE", db::adInteger},
                 {"NUMEROCBANTE", db::adInteger},
                 {"FECHACBANTE", db::adVarChar},
                 {"UEN", db::adSmallInt}}),
     db::adInteger, [](db::ProcedureCall& c) {
         const Value f = fecha(c.arg(7));
         const std::string letra = c.arg(4).toText();
         char clave[64];
         std::snprintf(clave, sizeof clave, "%-2.2s%-5.5s%-1.1s%04d%08d%02d%06d%s", c.arg(2).toText().c_str(),
                       c.arg(3).toText().c_str(), letra.empty() ? " " : letra.c_str(), c.arg(5).toInt32Or(0),
                       c.arg(6).toInt32Or(0), c.arg(0).toInt32Or(0), c.arg(1).toInt32Or(0),
                       f.isNull() ? "" : f.toDate().yyyymmdd().c_str());
         c.connection().execute("DELETE FROM IETIPOSENTRETEN WHERE PRR_CLAVEMOVIMIENTO = ?",
                                {Value(std::string(clave))});
         c.setReturn(cero());
     }}};

// The next number of a voucher book: TCO_NUMEROINICIO holds the last one given. The UPDATE locks
// the book's row until the caller's save ends, so two stations never get one number and a rollback
// gives it back. No book, a book at TCO_NUMEROFINAL (when set), one at the highest number its column
// holds, or one stored below 0 (whose next number would be below 1) gives no number and changes
// nothing: 3, alike on both engines (never the engine's overflow); the caller tells which.
const db::Registration kGetsProxNroTipoCompr{
    {"GETS_PROX_NRO_TIPOCOMPR",
     {{"TIPO", db::adVarChar},
      {"LETRA", db::adVarChar},
      {"SUCURSAL", db::adSmallInt},
      {"FECHA", db::adVarChar},
      {"NUMERO", db::adInteger, db::Direction::Output}},
     db::adInteger,
     [](db::ProcedureCall& c) {
         db::Connection& cn = c.connection();
         const Value f = fecha(c.arg(3));
         const db::Params clave = {c.arg(0), c.arg(2), c.arg(1)};
         // The book's last generation date only moves forward.
         std::string sql = "UPDATE IETCOMPROBSUC SET TCO_NUMEROINICIO = COALESCE(TCO_NUMEROINICIO, 0) + 1";
         db::Params p;
         if (!f.isNull()) {
             sql +=
                 ", TCO_ULTIMAGENERACION = CASE WHEN TCO_ULTIMAGENERACION IS NULL OR TCO_ULTIMAGENERACION < "
                 "? "
                 "THEN ? ELSE TCO_ULTIMAGENERACION END";
             p = {f, f};
         }
         p.insert(p.end(), clave.begin(), clave.end());
         if (cn.execute(
                 sql + " WHERE TCO_TIPO = ? AND TCO_SUCURSAL = ? AND TCO_LETRA = ? AND "
                       "(COALESCE(TCO_NUMEROFINAL, 0) = 0 OR COALESCE(TCO_NUMEROINICIO, 0) < "
                       "TCO_NUMEROFINAL) AND "
                       "COALESCE(TCO_NUMEROINICIO, 0) >= 0 AND COALESCE(TCO_NUMEROINICIO, 0) < 2147483647",
                 p) == 0) {
             c.setReturn(Value(kSinNumero));
             return;
         }
         c.setOutput(4, cn.scalar("SELECT TCO_NUMEROINICIO FROM IETCOMPROBSUC WHERE TCO_TIPO = ? AND "
                                  "TCO_SUCURSAL = ? AND TCO_LETRA = ?",
                                  clave));
         c.setReturn(cero());
     }}};

// The next settlement number of a UEN, on its counter of LIQUIDACIONESNUM (the first one is 1); a
// counter at its limit, at the highest number its column holds, or stored below 0, gives no number: 3.
const db::Registration kGetsProxNroLiquidacion{
    {"GETS_PROX_NRO_LIQUIDACION",
     {{"UEN", db::adSmallInt}, {"NUMERO", db::adInteger, db::Direction::Output}},
     db::adInteger,
     [](db::ProcedureCall& c) {
         db::Connection& cn = c.connection();
         const db::Params uen = {c.arg(0)};
         if (cn.execute(
                 "UPDATE LIQUIDACIONESNUM SET LNU_VALOR = LNU_VALOR + 1 WHERE LNU_CODIGOUEN = ? AND "
                 "(COALESCE(LNU_TOPE, 0) = 0 OR LNU_VALOR < LNU_TOPE) AND LNU_VALOR >= 0 AND LNU_VALOR < "
                 "2147483647",
                 uen) == 0) {
             if (!cn.scalar("SELECT LNU_VALOR FROM LIQUIDACIONESNUM WHERE LNU_CODIGOUEN = ?", uen).isNull()) {
                 c.setReturn(Value(kSinNumero));
                 return;
             }
             cn.execute("INSERT INTO LIQUIDACIONESNUM (LNU_CODIGOUEN, LNU_VALOR) VALUES (?, 1)", uen);
         }
         c.setOutput(1, cn.scalar("SELECT LNU_VALOR FROM LIQUIDACIONESNUM WHERE LNU_CODIGOUEN = ?", uen));
         c.setReturn(cero());
     }}};

}  // namespace

namespace {

// The listings of a printed note: its header row by the note's key (type, code, letter, point of
// sale, number, date "yyyymmdd", account UEN, account). The adjustment's listing takes the eight
// observation lines of the dot-matrix layout after the key and hands them back as OBSERVACION1..8.
std::vector<db::Parameter> parametrosListado(int observaciones) {
    std::vector<db::Parameter> p = parametros({{"TIPOCOMPROBANTE", db::adVarChar},
                                               {"CODIGOCOMPROBANTE", db::adVarChar},
                                               {"LETRACOMPROBANTE", db::adVarChar},
                                               {"SUCURSALCOMPROBANTE", db::adSmallInt},
                                               {"NUMEROCOMPROBANTE", db::adInteger},
                                               {"FECHA", db::adVarChar},
                                               {"CODIGOUENCTA", db::adSmallInt},
                                               {"CODIGOMAE", db::adInteger}});
    for (int i = 1; i <= observaciones; ++i)
        p.push_back({"OBSERVACION" + std::to_string(i), db::adVarChar, db::Direction::Input, Value("")});
    return p;
}

void listarNota(db::ProcedureCall& c, const std::string& tabla, const std::string& x) {
    std::string columnas = "*";
    db::Params p;
    for (int i = 8; i < c.argumentCount(); ++i) {
        columnas += ", CAST(? AS VARCHAR(60)) AS OBSERVACION" + std::to_string(i - 7);
        p.push_back(c.arg(i));
    }
    for (int i : {0, 1, 2, 3, 4}) p.push_back(c.arg(i));
    p.insert(p.end(), {fecha(c.arg(5)), c.arg(6), c.arg(7)});
    c.addResult(procedimientos::ConCuitsImpresos(
        c.connection().query("SELECT " + columnas + " FROM " + tabla + " WHERE " + x +
                                 "TIPOCOMPROBANTE = ? AND " + x + "CODIGOCOMPROBANTE = ? AND " + x +
                                 "LETRACOMPROBANTE = ? AND " + x + "SUCURSALCOMPROBANTE = ? AND " + x +
                                 "NUMEROCOMPROBANTE = ? AND " + x + "FECHA = ? AND " + x +
                                 "CODIGOUENCTA = ? AND " + x + "CODIGOMAE = ?",
                             p),
        {x + "DNICUITMAE"}));
}

const db::Registration kListComprobanteAjuste{
    {"List_ComprobanteAjuste", parametrosListado(8), std::nullopt,
     [](db::ProcedureCall& c) { listarNota(c, "FACTURAVENTACABEZA", "FVE_"); }}};

const db::Registration kListComprobanteLiquidacion{
    {"List_ComprobanteLiquidacion", parametrosListado(0), std::nullopt,
     [](db::ProcedureCall& c) { listarNota(c, "LIQUIDACIONCTAORDENCABEZA", "LCA_"); }}};

// The deletions of a stored note: type, code, letter, point of sale, number, account UEN, account,
// date, installation UEN (the unhooking takes its kind first).
std::vector<db::Parameter> parametrosBaja(bool conEnganche) {
    std::vector<db::Parameter> p;
    if (conEnganche) p.push_back({"TIPOENGANCHE", db::adVarChar});
    for (const auto& q : parametros({{"TIPOCOMPROBANTE", db::adVarChar},
                                     {"CODIGOCOMPROBANTE", db::adVarChar},
                                     {"LETRACOMPROBANTE", db::adVarChar},
                                     {"SUCURSALCOMPROBANTE", db::adInteger},
                                     {"NUMEROCOMPROBANTE", db::adInteger},
                                     {"CODIGOUENCTA", db::adInteger},
                                     {"CODIGOMAE", db::adInteger},
                                     {"FECHA", db::adVarChar},
                                     {"UEN", db::adSmallInt}}))
        p.push_back(q);
    return p;
}

// The key values from argument `desde` on, the date in the place the tables keep it.
db::Params claveBaja(db::ProcedureCall& c, int desde) {
    db::Params p;
    for (int i = desde; i < desde + 5; ++i) p.push_back(c.arg(i));
    p.insert(p.end(), {fecha(c.arg(desde + 7)), c.arg(desde + 5), c.arg(desde + 6)});
    return p;
}

std::string dondeClave(const std::string& x) {
    return " WHERE " + x + "TIPOCOMPROBANTE = ? AND " + x + "CODIGOCOMPROBANTE = ? AND " + x +
           "LETRACOMPROBANTE = ? AND " + x + "SUCURSALCOMPROBANTE = ? AND " + x +
           "NUMEROCOMPROBANTE = ? AND " + x + "FECHA = ? AND " + x + "CODIGOUENCTA = ? AND " + x +
           "CODIGOMAE = ?";
}

// The header goes with its QR row and its lines (an invoice's lines would otherwise outlive it); a
// voucher that is not there is no deletion (1).
const db::Registration kBajaFacturaVenta{
    {"BAJA_FACTURAVENTA", parametrosBaja(false), db::adInteger, [](db::ProcedureCall& c) {
         const db::Params k = claveBaja(c, 0);
         c.connection().execute("DELETE FROM FACTURAVENTAQR" + dondeClave("QR_"), k);
         c.connection().execute("DELETE FROM FACTURAVENTARENGLON" + dondeClave("RVE_"), k);
         const std::int64_t filas =
             c.connection().execute("DELETE FROM FACTURAVENTACABEZA" + dondeClave("FVE_"), k);
         c.setReturn(Value(std::int32_t{filas > 0 ? 0 : 1}));
     }}};

const db::Registration kBajaLiquidacionCtaOrden{
    {"BAJA_LIQUIDACIONCTAORDEN", parametrosBaja(false), db::adInteger, [](db::ProcedureCall& c) {
         const std::int64_t filas = c.connection().execute(
             "DELETE FROM LIQUIDACIONCTAORDENCABEZA" + dondeClave("LCA_"), claveBaja(c, 0));
         c.setReturn(Value(std::int32_t{filas > 0 ? 0 : 1}));
     }}};

// "DIFCAMBIO": the account's exchange differences the note settled become pending again. Any other
// kind of link is not kept by these tables and is refused (1) rather than reported as done.
const db::Registration kModiDesenganchaComprobanteAsociado{
    {"MODI_DESENGANCHACOMPROBANTEASOCIADO", parametrosBaja(true), db::adInteger, [](db::ProcedureCall& c) {
         // "RETENCIONESCABEZA": a withholding voucher keeps its reference with the letter "*".
         if (c.arg(0).toText() == "RETENCIONESCABEZA") {
             const std::int64_t filas = c.connection().execute(
                 "UPDATE RETENCIONESCABEZA SET REC_COMPROBANTELETRA = '*', TRA_OPERACION = 'M'" +
                     dondeClave("REC_"),
                 claveBaja(c, 1));
             c.setReturn(Value(std::int32_t{filas > 0 ? 0 : 1}));
             return;
         }
         // "FACTURAVENTACABEZA": a freight settlement lets go of the freight vouchers its lines settle; a
         // line marked "*" in its order letter holds none (the form no longer offers the unhooking), and
         // one with nothing left to let go is refused.
         if (c.arg(0).toText() == "FACTURAVENTACABEZA") {
             const std::int64_t filas =
                 c.connection().execute("UPDATE FACTURAVENTARENGLON SET RVE_PEDIDOLETRA = '*'" +
                                            dondeClave("RVE_") + " AND COALESCE(RVE_PEDIDOLETRA, '') <> '*'",
                                        claveBaja(c, 1));
             c.setReturn(Value(std::int32_t{filas > 0 ? 0 : 1}));
             return;
         }
         if (c.arg(0).toText() != "DIFCAMBIO") {
             c.setReturn(Value(std::int32_t{1}));
             return;
         }
         db::Params nota;
         for (int i = 1; i < 6; ++i) nota.push_back(c.arg(i));
         nota.push_back(fecha(c.arg(8)));
         desmarcarDiferencias(c.connection(), c.arg(6), c.arg(7), nota);
         c.setReturn(cero());
     }}};

}  // namespace
