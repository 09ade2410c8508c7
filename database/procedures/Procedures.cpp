// Anchor of the procedures library: the areas' files register their procedures beside it.
#include "database/procedures/Procedures.h"

#include "platform/db/Error.h"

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

void insertar(db::ProcedureCall& c, const char* tabla, const std::vector<Argumento>& args) {
    // Written straight into one text: every line of a document's save builds it.
    std::string sql;
    sql.reserve(48 + args.size() * 32);
    sql += "INSERT INTO ";
    sql += tabla;
    sql += " (";
    db::Params valores;
    valores.reserve(args.size());
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (!*args[i].columna) continue;
        sql += args[i].columna;
        sql += ", ";
        const db::Value& v = c.arg(static_cast<int>(i));
        valores.push_back(args[i].esFecha ? fecha(v) : v);
    }
    sql += "TRA_OPERACION) VALUES (";
    for (std::size_t i = 0; i < valores.size(); ++i) sql += "?, ";
    sql += "'A')";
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
