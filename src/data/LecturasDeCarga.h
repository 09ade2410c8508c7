#pragma once
// The reference rows a grid's load reads, kept while the load runs: the thousands of lines of one
// document name a handful of ledger accounts, value classes or codes, and a reference row does not
// change in the middle of a load. A read outside a load (a cell typed while editing) reads the table
// again; a read that fails is not kept. Loads nest, each keeping its own rows.
//
//   const data::LecturasDeCarga carga;   // for the load's life, on the thread that loads
//   db::RecordSet rs = data::LeerEnCarga(conexion, "SELECT * FROM T WHERE K = ?", {clave});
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

}  // namespace data
