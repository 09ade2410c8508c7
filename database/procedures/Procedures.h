// Stored procedures live here, one file per area (procedures/<area>.cpp), each registering its
// procedures under their original names in db::Catalogue::global():
//
//   namespace {
//   const db::Registration kAltaBloqueoLogico{{
//       "Alta_BloqueoLogico",
//       {{"BLO_BASE", db::adVarChar}, {"BLO_TABLA", db::adVarChar}, {"BLO_CLAVE", db::adVarChar}, ...},
//       db::adInteger,
//       [](db::ProcedureCall& c) {
//           c.connection().execute("INSERT INTO IEBLOQUEOS (...) VALUES (?, ?, ...)", {c.arg(0), c.arg(1),
//           ...}); c.setReturn(0);
//       }}};
//   }
//
// Procedures receive dates as the program sends them ("dd/mm/yyyy" or "yyyymmdd" text): parse them
// with db::DateTime::parse and store DateTime values (ISO text). Write SQL in the common subset and
// go through db::Dialect for the rest.
#pragma once

#include "platform/db/Catalogue.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace procedimientos {

// adCurrency: amounts keep their four decimals.
inline constexpr int kMoneda = 6;
// The argument kinds of the writers' tables: text, 16-bit and 32-bit integers.
inline constexpr int kTexto = db::adVarChar;
inline constexpr int kCorto = db::adSmallInt;
inline constexpr int kEntero = db::adInteger;

// A date argument as the program sends it ("dd/mm/yyyy" text); an empty text is the database null,
// anything that is no date a ConversionError.
db::Value fecha(const db::Value& v);

// One argument of an insert procedure, in call order: the column it fills ("" for a position no
// column takes) and whether it arrives as "dd/mm/yyyy" text. The names, like the table's, are literals
// or texts kept for the program's life: the insert built from them is found again by their addresses.
struct Argumento {
    const char* columna;
    int tipo;
    bool esFecha = false;
};
// The procedure's parameters: each column's name, "RESERVADO_n" for the positions no column takes.
std::vector<db::Parameter> parametros(const std::vector<Argumento>& args);
// Inserts the row of a call into `tabla`, stamped "A" for transmission, and answers 0.
void insertar(db::ProcedureCall& c, const char* tabla, const std::vector<Argumento>& args);

// Runs `sql` with every argument of the call as its values, in order (one marker each); the positions
// `fechas` arrive as "dd/mm/yyyy" text and go as dates. The call's arguments stay as they came.
void ejecutarConArgumentos(db::ProcedureCall& c, std::string_view sql,
                           std::initializer_list<std::size_t> fechas);

// The answer of a writer that did its work.
db::Value cero();

// A CUIT as every printout shows it: eleven digits as "30-71122334-3"; any other text (a CUIT already
// written with its dashes, a DNI, nothing) as it is, blanks trimmed.
std::string CuitImpreso(std::string_view cuit);
// The listing's rows with the CUITs of the named text columns as printed (CuitImpreso); a column the
// listing has not is left alone.
db::RecordSet ConCuitsImpresos(db::RecordSet rs, std::initializer_list<std::string_view> columnas);
// The text of an insert into the columns given one by one, a marker each.
class TextoInsercion {
  public:
    void columna(std::string_view nombre) {
        if (cuantas_++) columnas_ += ", ";
        columnas_ += nombre;
    }
    std::string sql(std::string_view tabla) const;

  private:
    std::string columnas_;
    std::size_t cuantas_ = 0;
};
// A row's column = value pairs.
using Fila = std::vector<std::pair<std::string, db::Value>>;
// One row of `tabla` from its column = value pairs.
void insertar(db::ProcedureCall& c, const std::string& tabla, const Fila& fila);

// The account's exchange differences that name the note (type, code, letter, point of sale, number,
// date) as their applying voucher become pending again (the current-account procedures, ctacte.cpp).
void desmarcarDiferencias(db::Connection& cn, const db::Value& uen, const db::Value& cuenta,
                          const db::Params& nota);

// Removes the bank current-account movements `donde` names (IEBANCOSCTACTE), refusing when one of them is
// reconciled: the statement line or movement it is reconciled with would be left naming a movement that
// no longer exists. The movements are held on PostgreSQL until the save ends, so a reconciliation another
// station makes meanwhile waits for it.
void borrarMovimientosBancarios(db::Connection& cn, const std::string& donde, const db::Params& clave);

// A number drawn as "the highest stored + 1" is drawn under the numbering's lock
// (db::lockNumbering), named by `tabla` and the values the number runs within.
void bloquearNumeracion(db::Connection& cn, std::string_view tabla, const db::Params& valores = {});

}  // namespace procedimientos
