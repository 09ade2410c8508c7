/*
 * Turns a Lectura, or a ready statement with its keys, into SQL text and parameters, runs it, and
 * reduces the outcome to an open set, one value, a test or a count. An empty text key stops a
 * keyed reading before any connection is touched. Most readers swallow errors, but primerValor and
 * the date builders raise, so their callers need a catch of their own.
 */
#include "treasury/library/Lectura.h"

#include "data/LecturasDeCarga.h"
#include "data/config/ErrorEjecucion.h"

namespace treasury {

namespace {

// Raising here means that a bad date never becomes a condition. It happens while the caller is
// still building its Lectura, before the catch of the opening functions can act.
db::DateTime diaDe(std::string_view yyyymmdd) {
    auto d = db::DateTime::parse(yyyymmdd);
    if (!d)
        throw config::ErrorEjecucion(config::kErrorTiposNoCoinciden,
                                     "No es una fecha: \"" + std::string(yyyymmdd) + "\"");
    return d->dateOnly();
}

// Adding 1 to the serial moves one day on, across month and year ends: 31 December 2024 gives 1
// January 2025.
db::DateTime diaSiguiente(const db::DateTime& d) {
    return db::DateTime::fromSerial(d.toSerial() + 1).dateOnly();
}

db::Connection& conexionDe(data::Session& s, const Lectura& l) {
    return l.conexion ? *l.conexion : conexionLectura(s);
}

// Just a text of no length counts as empty: a blank " " or a number 0 goes to the database as a
// key.
bool textoVacio(const db::Value& v) {
    return v.type() == db::Type::Text && v.text().empty();
}

// The rows of `sql` into `rs` (no object when the read fails).
void abrirTexto(data::Session& s, db::Connection* conexion, std::string_view sql, const db::Params& valores,
                data::Recordset& rs, bool enCarga) {
    try {
        db::Connection& c = conexion ? *conexion : conexionLectura(s);
        rs = enCarga ? data::LeerEnCarga(c, sql, valores) : c.query(sql, valores);
    } catch (const std::exception&) {
        rs.reset();
    }
}

}  // namespace

db::Connection& conexionLectura(data::Session& s) {
    if (!s.conexion) throw config::ErrorEjecucion(config::kErrorObjetoNoEstablecido, "conexion");
    return *s.conexion;
}

Condicion fechaIgual(std::string_view columna, std::string_view yyyymmdd) {
    return fechaIgual(columna, diaDe(yyyymmdd));
}

Condicion fechaIgual(std::string_view columna, const db::DateTime& fecha) {
    const db::DateTime dia = fecha.dateOnly();
    std::string c(columna);
    // The upper bound is open, so 23:59 of that day is in and midnight of the next is out.
    return {c + " >= ? AND " + c + " < ?", {db::Value(dia), db::Value(diaSiguiente(dia))}};
}

Condicion fechaHasta(std::string_view columna, std::string_view yyyymmdd) {
    return {std::string(columna) + " < ?", {db::Value(diaSiguiente(diaDe(yyyymmdd)))}};
}

Condicion fechaDesde(std::string_view columna, std::string_view yyyymmdd) {
    return {std::string(columna) + " >= ?", {db::Value(diaDe(yyyymmdd))}};
}

bool Lectura::claveVacia() const {
    for (const Clave& c : claves)
        if (textoVacio(c.valor)) return true;
    return false;
}

// Keys come before conditions, and parametros() must walk them in the same order or values would
// meet the wrong markers. Key A = 1 with fechaHasta("F", "20241212") gives "WHERE A = ? AND F < ?"
// with 1 and 13 December.
std::string Lectura::sql(int limite) const {
    std::string t = "SELECT " + columnas + " FROM " + tabla;
    const char* enlace = " WHERE ";
    for (const Clave& c : claves) {
        t += enlace + c.columna + " = ?";
        enlace = " AND ";
    }
    for (const Condicion& c : condiciones) {
        t += enlace + c.sql;
        enlace = " AND ";
    }
    if (!orden.empty()) t += " ORDER BY " + orden;
    if (limite > 0) t += " LIMIT " + std::to_string(limite);
    return t;
}

db::Params Lectura::parametros() const {
    db::Params p;
    for (const Clave& c : claves) p.push_back(c.valor);
    for (const Condicion& c : condiciones) p.insert(p.end(), c.valores.begin(), c.valores.end());
    return p;
}

void abrirPorClave(data::Session& s, const Lectura& l, data::Recordset& rs, bool enCarga) {
    // Closed before the key test, so that the caller never keeps rows of an earlier reading.
    rs.reset();
    if (l.claveVacia()) return;
    abrirTexto(s, l.conexion, l.sql(), l.parametros(), rs, enCarga);
}

void abrirPorClave(data::Session& s, std::string_view sql, const db::Params& claves, data::Recordset& rs,
                   bool enCarga) {
    rs.reset();
    for (const db::Value& v : claves)
        if (textoVacio(v)) return;
    abrirTexto(s, nullptr, sql, claves, rs, enCarga);
}

std::string textoPorClave(data::Session& s, std::string_view sql, const db::Params& claves,
                          std::string_view columna) {
    for (const db::Value& v : claves)
        if (textoVacio(v)) return {};
    // Declared outside the try because `filas` may point to it after the read.
    db::RecordSet leidas;
    const db::RecordSet* filas = nullptr;
    try {
        filas = &data::FilasDeCarga(conexionLectura(s), sql, claves, leidas);
    } catch (const std::exception&) {
        return {};
    }
    return filas->eof() ? std::string() : (*filas)[columna].toText();
}

std::optional<db::Value> primerValor(data::Session& s, const Lectura& l) {
    if (l.claveVacia()) return std::nullopt;
    db::RecordSet rs = conexionDe(s, l).query(l.sql(1), l.parametros());
    // A null in the first row ends the search; later rows are not tried.
    if (rs.eof() || rs[0].isNull()) return std::nullopt;
    return rs[0];
}

bool existePorClave(data::Session& s, const Lectura& l) {
    if (l.claveVacia()) return false;
    try {
        // Tests for a row, not a value, so a row whose first column is null still counts as
        // existing.
        return !conexionDe(s, l).query(l.sql(1), l.parametros()).eof();
    } catch (const std::exception&) {
        return false;
    }
}

std::int32_t contarPorClave(data::Session& s, const Lectura& l) {
    Lectura cuenta = l;
    cuenta.columnas = "COUNT(*)";
    // An ORDER BY on a plain column next to COUNT(*) is rejected by some engines. The limit of 1
    // that primerValor adds applies to the single result row, not to the rows counted.
    cuenta.orden.clear();
    return obtenerPorClave<std::int32_t>(s, cuenta, 0);
}

std::string LeerCampoLargo(const data::Recordset& rs, std::string_view columna) {
    if (!rs || rs->eof() || columna.empty()) return {};
    try {
        return (*rs)[columna].toText();
    } catch (const std::exception&) {
        return {};
    }
}

std::int32_t ContarColumnasBase(db::Connection* conexion, std::string_view columna) {
    // Without a connection the answer is 0; there is no fallback to the read connection.
    if (columna.empty() || !conexion) return 0;
    try {
        db::Value n = conexion->scalar(conexion->dialect().countColumnsNamed(), {db::Value(columna)});
        return n.isNull() ? 0 : n.toInt32();
    } catch (const std::exception&) {
        return 0;
    }
}

}  // namespace treasury
