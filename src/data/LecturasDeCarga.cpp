#include "data/LecturasDeCarga.h"

#include <cstdint>

namespace data {

namespace {

thread_local LecturasDeCarga* tCarga = nullptr;

// The read's key: the connection, the statement and each value with its type (a null apart from an
// empty text).
std::string clave(const db::Connection& c, std::string_view sql, const db::Params& params) {
    std::string k = std::to_string(reinterpret_cast<std::uintptr_t>(&c));
    k += '\n';
    k += sql;
    for (const db::Value& v : params) {
        k += '\n';
        k += std::to_string(static_cast<int>(v.type()));
        if (!v.isNull()) {
            k += ':';
            k += v.toText();
        }
    }
    return k;
}

}  // namespace

LecturasDeCarga::LecturasDeCarga() : anterior_(tCarga) {
    tCarga = this;
}

LecturasDeCarga::~LecturasDeCarga() {
    tCarga = anterior_;
}

db::RecordSet LeerEnCarga(db::Connection& c, std::string_view sql, const db::Params& params) {
    if (!tCarga) return c.query(sql, params);
    std::string k = clave(c, sql, params);
    auto it = tCarga->filas_.find(k);
    if (it == tCarga->filas_.end()) it = tCarga->filas_.emplace(std::move(k), c.query(sql, params)).first;
    db::RecordSet rs = it->second;
    rs.moveFirst();
    return rs;
}

}  // namespace data
