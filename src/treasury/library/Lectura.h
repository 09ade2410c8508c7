#pragma once
// The reading conventions of the treasury library, written once. Every reader of the library has
// one of three shapes, named by the original's prefixes:
//
//   Abrir...   open by key: the caller's set variable is closed, then refilled with every column of
//              the rows whose keys equal the arguments (an open set, perhaps at its end); an empty
//              text key leaves no object without reading, a failure leaves no object.
//   Obtener... obtain by key: one value of the first row, or the routine's default when a text key
//              is empty, there is no row, the value is null or anything fails.
//   Es/Existe/Tiene/Contar...  test: True when a row exists, or a count.
//
// A routine states only its table, keys, columns and default:
//
//   std::string ObtenerDenominacionMoneda(data::Session& s, std::int16_t moneda) {
//       return obtenerPorClave(s, {"IEMONEDAS", {{"MON_CODIGO", moneda}}, "MON_DENOMINACION"},
//                              std::string());
//   }
//   Lectura l{"IECAMBIOSDIARIOS", {{"CMD_MONEDA", moneda}}, "CMD_CAMBIO"};
//   l.donde(fechaHasta("CMD_FECHA", "20241212")).orden = "CMD_FECHA DESC";  // the newest on or before
//
// Values always travel as parameters; texts are compared and returned as stored. Reads run on the
// read connection `conexion` unless the Lectura names another (the routines that take a connection:
// the write connection inside a save sees the rows the save wrote). Errors are swallowed: callers
// cannot tell a missing row from a failed read, as the original.
//
// The original read some tables without shared locks (NOLOCK) and named indexes in hints; here the
// engines read only committed rows of other stations, and the indexes are in the schema.
#include "data/Recordset.h"
#include "data/Session.h"
#include "platform/db/Connection.h"
#include "platform/db/Value.h"

#include <chrono>
#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace treasury {

// The connection a reading runs on: `conexion` (raises 91 while it is closed).
db::Connection& conexionLectura(data::Session& s);

// One key column and the value it must equal. A text value that is empty stops the reading.
struct Clave {
    std::string columna;
    db::Value valor;
};

// A condition of a reading, with the values of its "?" markers.
struct Condicion {
    std::string sql;
    db::Params valores;
};

// The original compares a date column by its "yyyymmdd" text. Here the column is compared with the
// bounds of the day, so that the index on the column serves the comparison and a time of day stored
// with a date changes nothing. `yyyymmdd` that is no date raises (and the reading gives its default).
Condicion fechaIgual(std::string_view columna, std::string_view yyyymmdd);  // that day
Condicion fechaIgual(std::string_view columna, const db::DateTime& dia);    // the same, from the date
Condicion fechaHasta(std::string_view columna, std::string_view yyyymmdd);  // on or before that day
Condicion fechaDesde(std::string_view columna, std::string_view yyyymmdd);  // on or after that day

// A reading of one table: SELECT columnas FROM tabla WHERE clave = ? AND ... [AND condiciones]
// [ORDER BY orden].
struct Lectura {
    Lectura(std::string tabla_, std::vector<Clave> claves_ = {}, std::string columnas_ = "*")
        : tabla(std::move(tabla_)), claves(std::move(claves_)), columnas(std::move(columnas_)) {}

    std::string tabla;
    std::vector<Clave> claves;
    std::string columnas = "*";
    std::vector<Condicion> condiciones;
    std::string orden;
    db::Connection* conexion = nullptr;  // nullptr: the read connection

    Lectura& donde(Condicion c) {
        condiciones.push_back(std::move(c));
        return *this;
    }
    // True when a text key is empty: the reading stops without going to the database.
    bool claveVacia() const;
    // The statement and its values; `limite` > 0 reads that many rows at most.
    std::string sql(int limite = 0) const;
    db::Params parametros() const;
};

// ---- the three shapes

// 1. Open by key; `enCarga` keeps the rows read while a grid's load runs (data/LecturasDeCarga.h),
// for the reference tables, whose rows no load changes.
void abrirPorClave(data::Session& s, const Lectura& l, data::Recordset& rs, bool enCarga = false);
// The same on the read connection from the statement of a reading with keys only (its
// Lectura::sql()) and the keys' values in their order: for a reader that opens one table over and over.
void abrirPorClave(data::Session& s, std::string_view sql, const db::Params& claves, data::Recordset& rs,
                   bool enCarga = false);

// The text of `columna` in the first row that the same abrirPorClave (with `enCarga`) would open,
// without opening a set: "" for an empty text key, a failed read, no row or a null; a column the rows
// lack raises, as reading it from the opened set does. A load's kept rows are read in place.
std::string textoPorClave(data::Session& s, std::string_view sql, const db::Params& claves,
                          std::string_view columna);

// The first column of the first row, or nullopt when a text key is empty, there is no row or the
// value is null. Raises what the read raises.
std::optional<db::Value> primerValor(data::Session& s, const Lectura& l);

// A value read from the database as the result type of a routine.
template <class T>
T comoTipo(const db::Value& v);
template <>
inline std::string comoTipo(const db::Value& v) {
    return v.toText();
}
template <>
inline std::int16_t comoTipo(const db::Value& v) {
    return v.toInt16();
}
template <>
inline std::int32_t comoTipo(const db::Value& v) {
    return v.toInt32();
}
template <>
inline std::uint8_t comoTipo(const db::Value& v) {
    return v.toByte();
}
template <>
inline db::Currency comoTipo(const db::Value& v) {
    return v.toCurrency();
}
template <>
inline double comoTipo(const db::Value& v) {
    return v.toDouble();
}
template <>
inline bool comoTipo(const db::Value& v) {
    return v.toBool();
}
template <>
inline db::DateTime comoTipo(const db::Value& v) {
    return v.toDate();
}

// 2. Obtain by key: the first column of the first row as T, else `porDefecto`.
template <class T>
T obtenerPorClave(data::Session& s, const Lectura& l, T porDefecto) {
    try {
        std::optional<db::Value> v = primerValor(s, l);
        return v ? comoTipo<T>(*v) : porDefecto;
    } catch (const std::exception&) {
        return porDefecto;
    }
}

// 3. Test: True when the reading finds a row; False also when a text key is empty or it fails.
bool existePorClave(data::Session& s, const Lectura& l);
// The number of rows the reading finds; 0 when a text key is empty or it fails.
std::int32_t contarPorClave(data::Session& s, const Lectura& l);

// ---- the two general readers

// `LeerCampoLargo`: the whole text of a column of the current row of an open set; the empty text
// without a set, at its end, for an empty name, a null value or any error. Sets are read whole, so
// the value needs no reading in chunks.
std::string LeerCampoLargo(const data::Recordset& rs, std::string_view columna);

// `ContarColumnasBase`: how many columns of that name the database's tables have, on the connection
// given; a result above 0 means this database has the column. 0 for an empty name (without reading)
// and on any error.
std::int32_t ContarColumnasBase(db::Connection* conexion, std::string_view columna);

// A command time-out for one long read or call; the one in force before comes back however it ends
// (a routine never leaves the session's connection with its own time-out).
class TiempoLectura {
  public:
    TiempoLectura(db::Connection& c, std::chrono::seconds segundos) : c_(c), anterior_(c.timeout()) {
        c_.setTimeout(segundos);
    }
    ~TiempoLectura() {
        try {
            c_.setTimeout(anterior_);
        } catch (...) {
        }
    }
    TiempoLectura(const TiempoLectura&) = delete;
    TiempoLectura& operator=(const TiempoLectura&) = delete;

  private:
    db::Connection& c_;
    std::chrono::seconds anterior_;
};

}  // namespace treasury
