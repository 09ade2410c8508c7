// The register of voucher books (COMPROBANTES): adding, replacing and deleting a book, the forms of
// a book already used or eliminated, and the listing of the forms still pending.
#include "database/procedures/Procedures.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

using procedimientos::fecha;

// The book's key as the messages name it.
std::string claveTexto(const db::ProcedureCall& c) {
    return c.arg(0).toText() + " " + c.arg(1).toText() + " " + c.arg(2).toText() + " " + c.arg(3).toText() +
           "-" + c.arg(4).toText();
}

// A number argument left empty by the caller is the column's zero.
db::Value numero(const db::Value& v) {
    return v.isNull() ? db::Value(std::int32_t{0}) : v;
}

const std::vector<db::Parameter> kColumnasTalonario = {
    {"CBT_CUIT", db::adVarChar},
    {"CBT_TIPO", db::adVarChar},
    {"CBT_LETRA", db::adVarChar},
    {"CBT_PUNTOVENTA", db::adSmallInt},
    {"CBT_PRIMERNUMERO", db::adInteger},
    {"CBT_ULTIMONUMERO", db::adInteger},
    {"CBT_CAI", db::adVarChar},
    {"CBT_VTOCAI", db::adVarChar},  // "dd/mm/yyyy"
    {"CBT_CONFIS", db::adVarChar},
    {"CBT_MEDIOTRANSPORTE", db::adVarChar},
    {"CBT_NUMEROPLANTAONCCA", db::adInteger},
    {"CBT_PRODUCCIONPROPIA", db::adVarChar},
    {"CBT_UENASIGNADA", db::adSmallInt},
    {"TRA_SUCURSAL", db::adSmallInt},
};

// The values of the columns after the key, in the order of the statements below.
db::Params datosTalonario(const db::ProcedureCall& c) {
    return {numero(c.arg(5)),  c.arg(6),  fecha(c.arg(7)),   c.arg(8),         c.arg(9),
            numero(c.arg(10)), c.arg(11), numero(c.arg(12)), numero(c.arg(13))};
}

const db::Registration kAltaTalonarioComprobante{
    {"Alta_TalonarioComprobante", kColumnasTalonario, db::adInteger, [](db::ProcedureCall& c) {
         db::Params p{c.arg(0), c.arg(1), c.arg(2), numero(c.arg(3)), numero(c.arg(4))};
         for (db::Value& v : datosTalonario(c)) p.push_back(std::move(v));
         try {
             c.connection().execute(
                 "INSERT INTO COMPROBANTES (CBT_CUIT, CBT_TIPO, CBT_LETRA, CBT_PUNTOVENTA, CBT_PRIMERNUMERO, "
                 "CBT_ULTIMONUMERO, CBT_CAI, CBT_VTOCAI, CBT_CONFIS, CBT_MEDIOTRANSPORTE, "
                 "CBT_NUMEROPLANTAONCCA, CBT_PRODUCCIONPROPIA, CBT_UENASIGNADA, TRA_SUCURSAL, TRA_OPERACION) "
                 "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'A')",
                 p);
         } catch (const db::Error& e) {
             if (!e.isUniqueViolation()) throw;
             throw db::ProcedureRefusal(db::ErrorKind::UniqueViolation,
                                        "El talonario " + claveTexto(c) + " ya está registrado.");
         }
         c.setReturn(db::Value(std::int32_t{0}));
     }}};

// Replaces the book of the key given (the key itself does not change).
const db::Registration kModiTalonarioComprobante{
    {"Modi_TalonarioComprobante", kColumnasTalonario, db::adInteger, [](db::ProcedureCall& c) {
         db::Params p = datosTalonario(c);
         for (const db::Value& v : {c.arg(0), c.arg(1), c.arg(2), numero(c.arg(3)), numero(c.arg(4))})
             p.push_back(v);
         const std::int64_t filas = c.connection().execute(
             "UPDATE COMPROBANTES SET CBT_ULTIMONUMERO = ?, CBT_CAI = ?, CBT_VTOCAI = ?, CBT_CONFIS = ?, "
             "CBT_MEDIOTRANSPORTE = ?, CBT_NUMEROPLANTAONCCA = ?, CBT_PRODUCCIONPROPIA = ?, CBT_UENASIGNADA "
             "= ?, "
             "TRA_SUCURSAL = ?, TRA_OPERACION = 'M' WHERE CBT_CUIT = ? AND CBT_TIPO = ? AND CBT_LETRA = ? "
             "AND "
             "CBT_PUNTOVENTA = ? AND CBT_PRIMERNUMERO = ?",
             p);
         if (filas == 0)
             throw db::ProcedureRefusal(db::ErrorKind::NotFound,
                                        "El talonario " + claveTexto(c) + " no está registrado.");
         c.setReturn(db::Value(std::int32_t{0}));
     }}};

const db::Registration kBajaTalonarioComprobante{
    {"Baja_TalonarioComprobante",
     {{"CBT_CUIT", db::adVarChar},
      {"CBT_TIPO", db::adVarChar},
      {"CBT_LETRA", db::adVarChar},
      {"CBT_PUNTOVENTA", db::adSmallInt},
      {"CBT_PRIMERNUMERO", db::adInteger},
      {"TRA_SUCURSAL", db::adSmallInt}},
     db::adInteger,
     [](db::ProcedureCall& c) {
         const std::int64_t filas = c.connection().execute(
             "DELETE FROM COMPROBANTES WHERE CBT_CUIT = ? AND CBT_TIPO = ? AND CBT_LETRA = ? AND "
             "CBT_PUNTOVENTA = ? AND CBT_PRIMERNUMERO = ?",
             {c.arg(0), c.arg(1), c.arg(2), numero(c.arg(3)), numero(c.arg(4))});
         if (filas == 0)
             throw db::ProcedureRefusal(db::ErrorKind::NotFound,
                                        "El talonario " + claveTexto(c) + " no está registrado.");
         c.setReturn(db::Value(std::int32_t{0}));
     }}};

// ---- the forms of a book already used

// Where the documents that used the forms of a book of one type are: the table with the type's
// and the point of sale's conditions (markers: the type `marcasTipo` times, the letter when
// `conLetra`, the point of sale), the column counted and the official number, which must lie in the
// book's range.
struct FuenteUso {
    const char* desde;
    const char* contada;
    const char* numero;
    int marcasTipo = 1;
    bool conLetra = false;
};

// The grain documents by their CAC types; every other type is used by the vouchers of the current
// accounts of that type, letter and point of sale (a book for any type, by those of any type).
std::vector<FuenteUso> fuentesUso(const std::string& tipo) {
    if (tipo == "CD")
        return {{"CERTIFICADOS WHERE CDO_TIPOCERTIFICADO = ? AND CDO_UENOFICIAL = ?", "CDO_NUMEROOFICIAL",
                 "CDO_NUMEROOFICIAL"}};
    if (tipo == "CE")
        return {{"CARTAPORTE WHERE POR_TIPOCARTAPORTE = ? AND POR_SUCUCARTAPORTE = ?", "POR_NUMECARTAPORTE",
                 "POR_NUMECARTAPORTE"}};
    if (tipo == "LF")
        return {{"PARCIALCOMPRA WHERE PAC_TIPOCOMPROBANTE = ? AND PAC_CODIGOCOMPROBANTE <> 'LF' AND "
                 "PAC_AFECTAF1116B = ? AND PAC_UENOFICIAL = ?",
                 "PAC_NUMEROOFICIAL", "PAC_NUMEROOFICIAL", 1, true},
                {"FINALCOMPRA WHERE FIC_TIPOCOMPROBANTE = ? AND FIC_AFECTAF1116B = ? AND FIC_UENOFICIAL = ?",
                 "FIC_NUMEROOFICIAL", "FIC_NUMEROOFICIAL", 1, true}};
    if (tipo == "RT")
        return {{"C1116RT WHERE CRT_TIPOC1116RT = ? AND CRT_SUCUC1116RTOFICIAL = ?", "CRT_NUMEC1116RT",
                 "CRT_NUMEC1116RTOFICIAL"}};
    return {
        {"IECTASCTES WHERE (DEU_TIPOCONCTACTE = ? OR ? = '') AND DEU_LETRACBANTE = ? AND "
         "DEU_PUNTOVENTACBANTE = ?",
         "DEU_NUMEROCBANTE", "DEU_NUMEROCBANTE", 2, true}};
}

// The kind under which the forms of a book of this type are eliminated for the grain authority;
// -1 when the type has none.
int tipoEliminado(const std::string& tipo, const std::string& letra) {
    if (tipo == "CD") return 1;
    if (tipo == "RT") return 2;
    if (tipo == "CE") return 5;
    if (tipo == "LF") return letra == "B" ? 3 : letra == "C" ? 4 : 0;
    return -1;
}

struct Libro {
    std::string tipo, letra;
    db::Value puntoVenta, primero, ultimo;
};

Libro libro(const db::ProcedureCall& c) {
    return {c.arg(0).toText(), c.arg(1).toText(), numero(c.arg(2)), numero(c.arg(3)), numero(c.arg(4))};
}

db::Params parametros(const FuenteUso& f, const Libro& l) {
    db::Params p;
    for (int i = 0; i < f.marcasTipo; ++i) p.emplace_back(l.tipo);
    if (f.conLetra) p.emplace_back(l.letra);
    p.push_back(l.puntoVenta);
    p.push_back(l.primero);
    p.push_back(l.ultimo);
    return p;
}

std::int32_t usados(db::Connection& conexion, const Libro& l) {
    std::int32_t n = 0;
    for (const FuenteUso& f : fuentesUso(l.tipo))
        n += conexion
                 .scalar(std::string("SELECT COUNT(DISTINCT ") + f.contada + ") FROM " + f.desde + " AND " +
                             f.numero + " BETWEEN ? AND ?",
                         parametros(f, l))
                 .toInt32Or(0);
    return n;
}

std::int32_t eliminados(db::Connection& conexion, const Libro& l) {
    const int tipo = tipoEliminado(l.tipo, l.letra);
    if (tipo < 0) return 0;
    return conexion
        .scalar(
            "SELECT COUNT(*) FROM ELIMINADOSPARAONCCA WHERE EPO_TIPOONCCACOMPROBANTE = ? AND "
            "EPO_UENOFICIAL = ? AND EPO_NUMEROOFICIAL BETWEEN ? AND ?",
            {db::Value(static_cast<std::int16_t>(tipo)), l.puntoVenta, l.primero, l.ultimo})
        .toInt32Or(0);
}

// The numbers of the book that a document used or that were eliminated, in order.
std::vector<std::int32_t> numerosOcupados(db::Connection& conexion, const Libro& l) {
    std::string sql;
    db::Params p;
    for (const FuenteUso& f : fuentesUso(l.tipo)) {
        sql += std::string(sql.empty() ? "" : " UNION ") + "SELECT " + f.numero + " AS NUMERO FROM " +
               f.desde + " AND " + f.numero + " BETWEEN ? AND ?";
        for (db::Value& v : parametros(f, l)) p.push_back(std::move(v));
    }
    if (const int tipo = tipoEliminado(l.tipo, l.letra); tipo >= 0) {
        sql +=
            " UNION SELECT EPO_NUMEROOFICIAL AS NUMERO FROM ELIMINADOSPARAONCCA WHERE "
            "EPO_TIPOONCCACOMPROBANTE = ? AND EPO_UENOFICIAL = ? AND EPO_NUMEROOFICIAL BETWEEN ? AND ?";
        for (const db::Value& v :
             {db::Value(static_cast<std::int16_t>(tipo)), l.puntoVenta, l.primero, l.ultimo})
            p.push_back(v);
    }
    db::RecordSet rs =
        conexion.query("SELECT DISTINCT NUMERO FROM (" + sql + ") AS OCUPADOS ORDER BY NUMERO", p);
    std::vector<std::int32_t> out;
    for (; !rs.eof(); rs.moveNext()) out.push_back(rs[0].toInt32());
    return out;
}

// How many forms of a book were used and how many eliminated (the register's usage columns).
const db::Registration kGetUsoTalonario{
    {"Get_UsoTalonario",
     {{"CBT_TIPO", db::adVarChar},
      {"CBT_LETRA", db::adVarChar},
      {"CBT_PUNTOVENTA", db::adSmallInt},
      {"CBT_PRIMERNUMERO", db::adInteger},
      {"CBT_ULTIMONUMERO", db::adInteger}},
     std::nullopt,
     [](db::ProcedureCall& c) {
         const Libro l = libro(c);
         c.addResult(db::RecordSet(
             {{"UTILIZADOS", db::Type::Int32}, {"ELIMINADOS", db::Type::Int32}},
             {{db::Value(usados(c.connection(), l)), db::Value(eliminados(c.connection(), l))}}));
     }}};

// The forms of a book neither used nor eliminated, one row per run of consecutive numbers, so that
// a book of any size lists in as many rows as it has gaps.
const db::Registration kListFormulariosFaltantes{
    {"List_FormulariosFaltantes",
     {{"CBT_TIPO", db::adVarChar},
      {"CBT_LETRA", db::adVarChar},
      {"CBT_PUNTOVENTA", db::adSmallInt},
      {"CBT_PRIMERNUMERO", db::adInteger},
      {"CBT_ULTIMONUMERO", db::adInteger}},
     std::nullopt,
     [](db::ProcedureCall& c) {
         const Libro l = libro(c);
         const std::int64_t primero = l.primero.toInt32(), ultimo = l.ultimo.toInt32();
         std::vector<db::RecordSet::Row> filas;
         auto pendientes = [&](std::int64_t desde, std::int64_t hasta) {
             if (desde > hasta) return;
             filas.push_back({db::Value(l.tipo), db::Value(l.letra), l.puntoVenta,
                              db::Value(static_cast<std::int32_t>(desde)),
                              db::Value(static_cast<std::int32_t>(hasta)),
                              db::Value(static_cast<std::int32_t>(hasta - desde + 1))});
         };
         std::int64_t siguiente = primero;
         if (primero <= ultimo) {
             for (std::int32_t n : numerosOcupados(c.connection(), l)) {
                 pendientes(siguiente, n - 1);
                 siguiente = std::int64_t{n} + 1;
             }
             pendientes(siguiente, ultimo);
         }
         c.addResult(db::RecordSet({{"TIPO", db::Type::Text},
                                    {"LETRA", db::Type::Text},
                                    {"PUNTOVENTA", db::Type::Int16},
                                    {"DESDE", db::Type::Int32},
                                    {"HASTA", db::Type::Int32},
                                    {"CANTIDAD", db::Type::Int32}},
                                   std::move(filas)));
     }}};

}  // namespace
