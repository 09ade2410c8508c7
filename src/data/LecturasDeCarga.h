#pragma once
// The reference rows a grid's load reads, kept while the load runs: the thousands of lines of one
// document name a handful of ledger accounts, value classes or codes, and a reference row does not
// change in the middle of a load. A read outside a load (a cell typed while editing) reads the table
// again; a read that fails is not kept. Loads nest, each keeping its own rows.
//
//   const data::LecturasDeCarga carga;   // for the load's life, on the thread that loads
//   db::RecordSet rs = data::LeerEnCarga(conexion, "SELECT * FROM T WHERE K = ?", {clave});
//   db::RecordSet leidas;
//   const db::RecordSet& filas = data::FilasDeCarga(conexion, "SELECT * FROM T WHERE K = ?", {clave},
//   leidas);
#include "platform/db/Connection.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>

namespace data {

class LecturasDeCarga {
  public:
    LecturasDeCarga();
    ~LecturasDeCarga();
    LecturasDeCarga(const LecturasDeCarga&) = delete;
    LecturasDeCarga& operator=(const LecturasDeCarga&) = delete;

  private:
    friend db::RecordSet LeerEnCarga(db::Connection& c, std::string_view sql, const db::Params& params);
    friend const db::RecordSet& FilasDeCarga(db::Connection& c, std::string_view sql,
                                             const db::Params& params, db::RecordSet& leidas);
    // The rows of the read, kept: read now unless the load holds them already.
    const db::RecordSet& guardada(db::Connection& c, std::string_view sql, const db::Params& params);
    // One read kept: the same connection, statement and values (each of the same type) read it again.
    struct Lectura {
        const db::Connection* conexion;
        std::string sql;
        db::Params valores;
        db::RecordSet filas;
    };
    LecturasDeCarga* anterior_;
    // By a hash of the read, so that finding one builds no text: the statements share long
    // beginnings, and a read of a load is found thousands of times.
    std::unordered_multimap<std::size_t, Lectura> filas_;
};

// The rows of `sql` on `c` with `params`, read once while a load runs (each call gets its own copy,
// at its first row).
db::RecordSet LeerEnCarga(db::Connection& c, std::string_view sql, const db::Params& params);
// The same rows for a reader that only reads them (one name of a reference row): in a load the kept
// rows themselves, not copied, standing on their first row (they are never moved); outside a load the
// rows read into `leidas`. Valid while the load, or `leidas`, lives.
const db::RecordSet& FilasDeCarga(db::Connection& c, std::string_view sql, const db::Params& params,
                                  db::RecordSet& leidas);

}  // namespace data
