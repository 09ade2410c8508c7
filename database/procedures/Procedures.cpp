// Anchor of the procedures library: the areas' files register their procedures beside it.
#include "database/procedures/Procedures.h"

#include "platform/db/Error.h"

#include <deque>
#include <string>
#include <vector>

namespace procedimientos {

namespace {

// "?, ?, ..." for n values.
std::string marcas(std::size_t n) {
    std::string t;
    for (std::size_t i = 0; i < n; ++i) t += i ? ", ?" : "?";
    return t;
}

}  // namespace

db::Value fecha(const db::Value& v) {
    if (v.isNull()) return {};
    std::string t = v.toText();
    if (t.find_first_not_of(' ') == std::string::npos) return {};
    auto d = db::DateTime::parse(t);
    if (!d) throw db::ConversionError("fecha inválida: " + t);
    return db::Value(*d);
}

std::vector<db::Parameter> parametros(const std::vector<Argumento>& args) {
    std::vector<db::Parameter> p;
    int reservado = 0;
    for (const Argumento& a : args)
        p.push_back({*a.columna ? a.columna : "RESERVADO_" + std::to_string(++reservado), a.tipo});
    return p;
}

namespace {

// The insert of `tabla` with the named columns of `args`, stamped "A"; built once per table and columns
// (compared by their names), as a document's save runs the same insert for every line.
const std::string& textoInsercion(const char* tabla, const std::vector<Argumento>& args) {
    struct Texto {
        std::string tabla;
        std::vector<std::string> columnas;
        std::string sql;
    };
    thread_local std::deque<Texto> textos;
    const auto mismas = [&](const Texto& t) {
        if (t.tabla != tabla) return false;
        std::size_t k = 0;
        for (const Argumento& a : args) {
            if (!*a.columna) continue;
            if (k == t.columnas.size() || t.columnas[k] != a.columna) return false;
            ++k;
        }
        return k == t.columnas.size();
    };
    for (const Texto& t : textos)
        if (mismas(t)) return t.sql;
    Texto t{tabla, {}, "INSERT INTO "};
    t.sql += tabla;
    t.sql += " (";
    for (const Argumento& a : args) {
        if (!*a.columna) continue;
        t.columnas.emplace_back(a.columna);
        t.sql += a.columna;
        t.sql += ", ";
    }
    t.sql += "TRA_OPERACION) VALUES (";
    for (std::size_t i = 0; i < t.columnas.size(); ++i) t.sql += "?, ";
    t.sql += "'A')";
    return textos.emplace_back(std::move(t)).sql;
}

}  // namespace

void insertar(db::ProcedureCall& c, const char* tabla, const std::vector<Argumento>& args) {
    const std::string& sql = textoInsercion(tabla, args);
    db::Params valores;
    valores.reserve(args.size());
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (!*args[i].columna) continue;
        const db::Value& v = c.arg(static_cast<int>(i));
        // Copied once into its place (a conditional expression would make a temporary to move).
        if (args[i].esFecha)
            valores.push_back(fecha(v));
        else
            valores.push_back(v);
    }
    c.connection().execute(sql, valores);
    c.setReturn(db::Value(std::int32_t{0}));
}

db::Value cero() {
    return db::Value(std::int32_t{0});
}

void borrarMovimientosBancarios(db::Connection& cn, const std::string& donde, const db::Params& clave) {
    db::RecordSet mov =
        cn.openForUpdate("IEBANCOSCTACTE",
                         {"DEU_CODIGOBANCO", "DEU_CODIGOCTACTE", "DEU_FECHAMOVIMIENTO", "DEU_TIPOCONCTACTE",
                          "DEU_CONCEPTOCTACTE", "DEU_CLAVEMOVIMIENTO", "DEU_DIVISMOVIMIENTO"},
                         donde, clave);
    for (; !mov.eof(); mov.moveNext())
        if (mov["DEU_CONC_TIPO"].toInt32Or(0) != 0)
            throw db::ProcedureRefusal(db::ErrorKind::General,
                                       "El movimiento bancario " + mov["DEU_CLAVEMOVIMIENTO"].toText() +
                                           " del banco " + mov["DEU_CODIGOBANCO"].toText() + ", cuenta " +
                                           mov["DEU_CODIGOCTACTE"].toText() +
                                           ", está conciliado: desconcílielo antes de eliminarlo.");
    cn.execute("DELETE FROM IEBANCOSCTACTE WHERE " + donde, clave);
}

void insertar(db::ProcedureCall& c, const std::string& tabla, const Fila& fila) {
    std::string columnas;
    db::Params valores;
    for (const auto& [columna, valor] : fila) {
        columnas += (columnas.empty() ? "" : ", ") + columna;
        valores.push_back(valor);
    }
    c.connection().execute(
        "INSERT INTO " + tabla + " (" + columnas + ") VALUES (" + marcas(valores.size()) + ")", valores);
}

}  // namespace procedimientos
