// What a sales or purchase voucher made from order lines leaves on what it settles, inside the
// caller's save: the application rows of APLIFACVTAREMITO (an order line with its remito line and its
// invoice line), the counters of the orders dated before the application rows came in, the note a
// freight-difference credit note leaves on its freight voucher, and the removal of an application.
// Each answers 0 when it did its work and 1 when what it should change is not there (the save then
// shows its error and rolls back), a new row's 3 when its identifications' counter gives none (below 0);
// an engine error reaches the save as well.
#include "database/procedures/Procedures.h"

#include <cctype>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace {

using db::Value;
using procedimientos::Argumento;
using procedimientos::fecha;
using procedimientos::kCorto;
using procedimientos::kEntero;
using procedimientos::kTexto;

constexpr int kDoble = db::adDouble;

Value uno() {
    return Value(std::int32_t{1});
}

bool vacio(const Value& v) {
    return v.isNull() || v.toText().find_first_not_of(' ') == std::string::npos;
}

// The 32 values of a new application row, in call order.
const std::vector<Argumento> kAltaAplicacion = {
    {"ARF_CODIGOUEN", kCorto},          {"ARF_CODIGOMAE", kEntero},      {"ARF_PEDIDOTIPO", kTexto},
    {"ARF_PEDIDOCODIGO", kTexto},       {"ARF_PEDIDOLETRA", kTexto},     {"ARF_PEDIDOSUCURSAL", kEntero},
    {"ARF_PEDIDONUMERO", kEntero},      {"ARF_PEDIDORENGLON", kEntero},  {"ARF_PEDIDOFECHA", kTexto, true},
    {"ARF_FACTURATIPO", kTexto},        {"ARF_FACTURACODIGO", kTexto},   {"ARF_FACTURALETRA", kTexto},
    {"ARF_FACTURASUCURSAL", kEntero},   {"ARF_FACTURANUMERO", kEntero},  {"ARF_FACTURARENGLON", kEntero},
    {"ARF_FACTURAFECHA", kTexto, true}, {"ARF_FACTURACANTIDAD", kDoble}, {"ARF_REMITOENTSAL", kTexto},
    {"ARF_REMITOTIPO", kTexto},         {"ARF_REMITOCODIGO", kTexto},    {"ARF_REMITOLETRA", kTexto},
    {"ARF_REMITOSUCURSAL", kEntero},    {"ARF_REMITONUMERO", kEntero},   {"ARF_REMITORENGLON", kEntero},
    {"ARF_REMITOFECHA", kTexto, true},  {"ARF_REMITOCANTIDAD", kDoble},  {"ARF_RUBRO", kTexto},
    {"ARF_SUBRUBRO", kTexto},           {"ARF_ARTICULO", kEntero},       {"ARF_AFECTACION", kTexto},
    {"TRA_OPERACION", kTexto},          {"TRA_SUCURSAL", kCorto},
};
// Where each part of the row starts in the call (type, code, letter, point of sale, number, line,
// date, quantity) and its side (the remito's entry or exit, the invoice's afectación).
constexpr int kParteFactura = 9, kLadoFactura = 29, kParteRemito = 18, kLadoRemito = 17;

// A new row's procedure that has no identification for it (its counter below 0) writes nothing and
// answers this; its caller tells why.
constexpr std::int32_t kSinIdentificacion = 3;

// The next application row's identification, from its counter (IENUMERADORES "APLIFACVTAREMITO"),
// never below the highest row stored. Every sales and barter document that applies order lines draws
// one, so on PostgreSQL the counter moves on the lock connection, in a statement of its own: a second
// station draws the next one at once instead of waiting for the first's save to end (a save rolled back
// leaves its identification unused; it is an internal key, not a voucher's number). On SQLite the
// counter is part of the save. 0, the counter unchanged, when the higher of the counter and the highest
// row stored (the counter alone when none is) stands below 0: the next identification would be below 1.
std::int32_t siguienteAplicacion(db::Connection& cn) {
    db::Connection& contador = cn.lockConnection();
    const Value clave("APLIFACVTAREMITO");
    const char* avanzar =
        "UPDATE IENUMERADORES SET NUM_VALOR = CASE WHEN (SELECT MAX(ARF_IDENTIFICACION) FROM "
        "APLIFACVTAREMITO) > COALESCE(NUM_VALOR, 0) THEN (SELECT MAX(ARF_IDENTIFICACION) FROM "
        "APLIFACVTAREMITO) ELSE COALESCE(NUM_VALOR, 0) END + 1 WHERE NUM_CLAVE = ? AND (COALESCE(NUM_VALOR, "
        "0) >= 0 OR (SELECT MAX(ARF_IDENTIFICACION) FROM APLIFACVTAREMITO) >= 0) RETURNING NUM_VALOR";
    db::RecordSet rs = contador.query(avanzar, {clave});
    if (rs.eof()) {
        contador.execute(
            "INSERT INTO IENUMERADORES (NUM_CLAVE, NUM_VALOR) VALUES (?, 0) ON CONFLICT DO NOTHING", {clave});
        rs = contador.query(avanzar, {clave});
    }
    return rs.eof() ? 0 : rs.field(0).toInt32();
}

// A part whose voucher code is empty is no document: the whole part stays null, so that the row
// waits for it (the order-line selection looks for the part that is null).
void insertarAplicacion(db::ProcedureCall& c) {
    const bool sinFactura = vacio(c.arg(kParteFactura + 1)), sinRemito = vacio(c.arg(kParteRemito + 1));
    auto nulo = [&](int i) {
        if (sinFactura && (i == kLadoFactura || (i >= kParteFactura && i < kParteFactura + 8))) return true;
        return sinRemito && i >= kLadoRemito && i < kParteRemito + 8;
    };
    const std::int32_t id = siguienteAplicacion(c.connection());
    if (id < 1) {
        c.setReturn(Value(kSinIdentificacion));
        return;
    }
    procedimientos::Fila fila{{"ARF_IDENTIFICACION", Value(id)}, {"TRA_IDENTIFICACION", Value(id)}};
    for (std::size_t i = 0; i < kAltaAplicacion.size(); ++i) {
        const Argumento& a = kAltaAplicacion[i];
        const Value& v = c.arg(static_cast<int>(i));
        if (nulo(static_cast<int>(i))) continue;
        fila.emplace_back(a.columna, a.esFecha ? fecha(v) : v);
    }
    procedimientos::insertar(c, "APLIFACVTAREMITO", fila);
    c.setReturn(procedimientos::cero());
}

const db::Registration kAltaAplicFacVtaRemito{{"ALTA_APLICFACVTAREMITO",
                                               procedimientos::parametros(kAltaAplicacion), db::adInteger,
                                               insertarAplicacion}};

const std::vector<Argumento> kModiAplicacion = {
    {"LADO", kTexto},         {"TIPO", kTexto},      {"CODIGO", kTexto},   {"LETRA", kTexto},
    {"SUCURSAL", kCorto},     {"NUMERO", kEntero},   {"RENGLON", kEntero}, {"FECHA", kTexto, true},
    {"CANTIDAD", kDoble},     {"PENDIENTE", kDoble}, {"PARTE", kTexto},    {"IDENTIFICACION", kEntero},
    {"TRA_SUCURSAL", kCorto},
};

const char* kSufijos[] = {"TIPO", "CODIGO", "LETRA", "SUCURSAL", "NUMERO", "RENGLON", "FECHA"};

// The application row `id` completed with this document: a remito (side "E" or "S") fills the
// remito part, an invoice or note (side "D" or "H") the invoice part. A barter note that held the
// invoice part (part letter "F") moves to the row's barter columns first. When the document takes
// less than the other part holds, the rest stays pending in a new row of its own. A row that is gone,
// or whose part was filled meanwhile, is not completed (1).
void completarAplicacion(db::ProcedureCall& c) {
    db::Connection& cn = c.connection();
    const Value id = c.arg(11);
    // Under the row's lock: two saves completing one row wait their turn, and the second sees the part
    // the first filled.
    db::RecordSet fila =
        cn.queryForUpdate("SELECT * FROM APLIFACVTAREMITO WHERE TRA_IDENTIFICACION = ?", {id});
    if (fila.eof()) {
        c.setReturn(uno());
        return;
    }
    const std::string lado = c.arg(0).toText();
    const bool remito = lado == "E" || lado == "S";
    std::string parte = remito ? "ARF_REMITO" : "ARF_FACTURA", otra = remito ? "ARF_FACTURA" : "ARF_REMITO";
    std::string sql = "UPDATE APLIFACVTAREMITO SET ";
    db::Params p;
    // An input application takes the other part of a row (a remito row's invoice part with the
    // mirrored letter "E", an invoice row's remito part with "H"): the part letter names it when the
    // letter's own part is taken and the other one is still open.
    const std::string parteLetra = c.arg(10).toText();
    if (!fila[parte + "LETRA"].isNull() && fila[otra + "LETRA"].isNull() &&
        parteLetra == (remito ? "F" : "R")) {
        std::swap(parte, otra);
    } else if (!fila[parte + "LETRA"].isNull()) {
        const bool canje = !remito && parteLetra == "F" && fila["ARF_NKLETRA"].isNull();
        if (!canje) {
            c.setReturn(uno());
            return;
        }
        for (const char* s : kSufijos) {
            sql += std::string("ARF_NK") + s + " = ?, ";
            p.push_back(fila[std::string("ARF_FACTURA") + s]);
        }
        sql += "ARF_NKAFECTACION = ?, ";
        p.push_back(fila["ARF_AFECTACION"]);
    }
    for (int i = 0; i < 7; ++i) {
        sql += parte + kSufijos[i] + " = ?, ";
        p.push_back(i == 6 ? fecha(c.arg(7)) : c.arg(i + 1));
    }
    sql +=
        parte + "CANTIDAD = ?, " + (parte == "ARF_REMITO" ? "ARF_REMITOENTSAL" : "ARF_AFECTACION") + " = ?";
    const double cantidad = std::fabs(c.arg(8).toDouble());
    p.insert(p.end(), {Value(cantidad), c.arg(0)});
    // The other part's quantity beyond this document's stays pending in a copy of the row as it was.
    const Value previa = fila[otra + "CANTIDAD"];
    const double resto = previa.isNull() ? 0 : previa.toDouble() - cantidad;
    if (!fila[otra + "LETRA"].isNull() && resto > 0.00005) {
        sql += ", " + otra + "CANTIDAD = ?";
        p.push_back(Value(cantidad));
        const std::int32_t nuevo = siguienteAplicacion(cn);
        if (nuevo < 1) {
            c.setReturn(Value(kSinIdentificacion));
            return;
        }
        procedimientos::Fila copia;
        for (const db::Column& col : fila.columns()) {
            std::string nombre = col.name;
            for (char& ch : nombre) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
            Value v = fila[col.name];
            if (nombre == "ARF_IDENTIFICACION" || nombre == "TRA_IDENTIFICACION") v = Value(nuevo);
            if (nombre == otra + "CANTIDAD") v = Value(resto);
            if (!v.isNull()) copia.emplace_back(nombre, v);
        }
        procedimientos::insertar(c, "APLIFACVTAREMITO", copia);
    }
    p.push_back(id);
    cn.execute(sql + " WHERE TRA_IDENTIFICACION = ?", p);
    c.setReturn(procedimientos::cero());
}

const db::Registration kModiAplicFacVtaRemito{{"MODI_APLICFACVTAREMITO",
                                               procedimientos::parametros(kModiAplicacion), db::adInteger,
                                               completarAplicacion}};

const std::vector<Argumento> kModiCantAplicacion = {
    {"PARTE", kTexto},
    {"CANTIDAD", kDoble},
    {"IDENTIFICACION", kEntero},
    {"TRA_SUCURSAL", kCorto},
};

// An application row split by an input application: its part still open ("R" the remito's, "F" the
// invoice's) keeps only this quantity; the rest goes on to a row of its own (ALTA_APLICFACVTAREMITO).
// A row that is gone, or a part letter that names no part, changes nothing (1).
void cantidadAplicacion(db::ProcedureCall& c) {
    const std::string parte = c.arg(0).toText();
    if (parte != "R" && parte != "F") {
        c.setReturn(uno());
        return;
    }
    const std::string columna = parte == "R" ? "ARF_REMITOCANTIDAD" : "ARF_FACTURACANTIDAD";
    const long n =
        c.connection().execute("UPDATE APLIFACVTAREMITO SET " + columna + " = ? WHERE TRA_IDENTIFICACION = ?",
                               {Value(std::fabs(c.arg(1).toDouble())), c.arg(2)});
    c.setReturn(n > 0 ? procedimientos::cero() : uno());
}

const db::Registration kModiCantAplicFacVtaRemito{{"MODI_CANTAPLICFACVTAREMITO",
                                                   procedimientos::parametros(kModiCantAplicacion),
                                                   db::adInteger, cantidadAplicacion}};

// The removal of a voucher's part of an application row: "F" its invoice part, "R" its remito part;
// a row left without either goes.
void quitarAplicacion(db::ProcedureCall& c) {
    db::Connection& cn = c.connection();
    const std::string parte = c.arg(0).toText() == "R" ? "ARF_REMITO" : "ARF_FACTURA";
    std::string sql = "UPDATE APLIFACVTAREMITO SET ";
    for (const char* s : kSufijos) sql += parte + s + " = NULL, ";
    sql += parte + "CANTIDAD = NULL, " + (parte == "ARF_REMITO" ? "ARF_REMITOENTSAL" : "ARF_AFECTACION") +
           " = NULL WHERE TRA_IDENTIFICACION = ?";
    if (cn.execute(sql, {c.arg(1)}) == 0) {
        c.setReturn(uno());
        return;
    }
    cn.execute(
        "DELETE FROM APLIFACVTAREMITO WHERE TRA_IDENTIFICACION = ? AND ARF_FACTURALETRA IS NULL AND "
        "ARF_REMITOLETRA IS NULL AND ARF_NKLETRA IS NULL",
        {c.arg(1)});
    c.setReturn(procedimientos::cero());
}

const db::Registration kBajaAplicFacVtaRemito{
    {"Baja_APLIFACVTAREMITO",
     {{"PARTE", db::adVarChar}, {"IDENTIFICACION", db::adInteger}, {"TRA_SUCURSAL", db::adSmallInt}},
     db::adInteger,
     quitarAplicacion}};

// The order line's key as both counter writers send it: code of the voucher, then the order's type,
// code, letter, point of sale, number, line and date, and the account.
std::vector<Argumento> argumentosPedido(bool factura) {
    std::vector<Argumento> a = {
        {"CODIGOCOMPROBANTE", kTexto}, {"PEDIDOTIPO", kTexto},        {"PEDIDOCODIGO", kTexto},
        {"PEDIDOLETRA", kTexto},       {"PEDIDOSUCURSAL", kEntero},   {"PEDIDONUMERO", kEntero},
        {"PEDIDORENGLON", kEntero},    {"PEDIDOFECHA", kTexto, true}, {"CODIGOUENCTA", kCorto},
        {"CODIGOMAE", kEntero},
    };
    if (factura) a.push_back({"NOTACREDITO", kCorto});
    a.insert(a.end(), {{"CANTIDAD", kDoble}, {"OPERACION", kTexto}, {"TRA_SUCURSAL", kCorto}});
    return a;
}

// Adds the quantity to one counter of the order line (mode "B" takes it off again). An order line
// that is not there cannot be traced (1). The order's date and account narrow the line only when
// sent.
void contarPedido(db::ProcedureCall& c, const std::string& contador, double cantidad, int operacion) {
    const double signo = c.arg(operacion).toText() == "B" ? -1 : 1;
    std::string sql =
        "UPDATE PEDIDOSRENGLON SET " + contador + " = COALESCE(" + contador +
        ", 0) + ? WHERE RPE_TIPOCOMPROBANTE = ? AND RPE_CODIGOCOMPROBANTE = ? AND "
        "RPE_LETRACOMPROBANTE = ? AND RPE_SUCURSALCOMPROBANTE = ? AND RPE_NUMEROCOMPROBANTE = ? "
        "AND RPE_RENGLON = ?";
    db::Params p{Value(signo * cantidad)};
    for (int i = 1; i <= 6; ++i) p.push_back(c.arg(i));
    if (const Value f = fecha(c.arg(7)); !f.isNull()) {
        sql += " AND RPE_FECHA = ?";
        p.push_back(f);
    }
    sql += " AND RPE_CODIGOUENCTA = ? AND RPE_CODIGOMAE = ?";
    p.insert(p.end(), {c.arg(8), c.arg(9)});
    c.setReturn(c.connection().execute(sql, p) > 0 ? procedimientos::cero() : uno());
}

// An invoice adds to the invoiced quantity, a credit note (flag 1) to the credited one.
const db::Registration kModiFacturaPedido{
    {"MODI_FACTURAPEDIDO", procedimientos::parametros(argumentosPedido(true)), db::adInteger,
     [](db::ProcedureCall& c) {
         const bool credito = c.arg(10).toInt32Or(0) == 1;
         contarPedido(c, credito ? "RPE_CANTIDADNC" : "RPE_CANTIDADFACTURADA",
                      std::fabs(c.arg(11).toDouble()), 12);
     }}};

// A remito's quantity keeps its sign: an exit adds to the delivered quantity, a return (negative) to
// the returned one.
const db::Registration kModiRemitoPedido{
    {"MODI_REMITOPEDIDO", procedimientos::parametros(argumentosPedido(false)), db::adInteger,
     [](db::ProcedureCall& c) {
         const double q = c.arg(10).toDouble();
         contarPedido(c, q < 0 ? "RPE_CANTIDADDEVUELTA" : "RPE_CANTIDADENTREGADA", std::fabs(q), 11);
     }}};

// The freight-difference credit note on the freight voucher it corrects (mode "B" clears it).
const std::vector<Argumento> kValeFleteNC = {
    {"CODIGOUENVALE", kCorto}, {"NUMEROVALE", kEntero}, {"CODIGOUENCTA", kCorto}, {"CODIGOMAE", kEntero},
    {"NCTIPO", kTexto},        {"NCCODIGO", kTexto},    {"NCLETRA", kTexto},      {"NCSUCURSAL", kCorto},
    {"NCNUMERO", kEntero},     {"NCFECHA", kTexto},     {"OPERACION", kTexto},    {"TRA_SUCURSAL", kCorto},
};

const db::Registration kModiValeFleteNC{
    {"MODI_VALEFLETENC", procedimientos::parametros(kValeFleteNC), db::adInteger, [](db::ProcedureCall& c) {
         const bool baja = c.arg(10).toText() == "B";
         std::string sql = "UPDATE VALEFLETE SET ";
         db::Params p;
         const char* columnas[] = {"VAF_NCCODIGOUENCTA", "VAF_NCCODIGOMAE", "VAF_NCTIPO",   "VAF_NCCODIGO",
                                   "VAF_NCLETRA",        "VAF_NCSUCURSAL",  "VAF_NCNUMERO", "VAF_NCFECHA"};
         for (int i = 0; i < 8; ++i) {
             sql += std::string(i ? ", " : "") + columnas[i] + " = ?";
             p.push_back(baja ? Value() : i == 7 ? fecha(c.arg(9)) : c.arg(i + 2));
         }
         p.insert(p.end(), {c.arg(0), c.arg(1)});
         const std::int64_t n =
             c.connection().execute(sql + " WHERE VAF_CODIGOUENVALE = ? AND VAF_NUMEROVALE = ?", p);
         c.setReturn(n > 0 ? procedimientos::cero() : uno());
     }}};

}  // namespace
