#include "data/LecturasDeCarga.h"

#include <cstdint>
#include <functional>

namespace data {

namespace {

thread_local LecturasDeCarga* tCarga = nullptr;

void mezclar(std::size_t& h, std::size_t v) {
    h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
}

// The hash of a read: its connection, statement, and each value's type with its text or number (the
// other kinds by type alone; equal reads always hash alike, and the keeping compares them whole).
std::size_t hashLectura(const db::Connection& c, std::string_view sql, const db::Params& params) {
    std::size_t h = std::hash<std::string_view>{}(sql);
    mezclar(h, reinterpret_cast<std::uintptr_t>(&c));
    for (const db::Value& v : params) {
        mezclar(h, static_cast<std::size_t>(v.type()));
        switch (v.type()) {
            case db::Type::Text:
                mezclar(h, std::hash<std::string_view>{}(v.text()));
                break;
            case db::Type::Int16:
            case db::Type::Int32:
            case db::Type::Byte:
                mezclar(h, static_cast<std::size_t>(v.toInt32()));
                break;
            default:
                break;
        }
    }
    return h;
}

}  // namespace

LecturasDeCarga::LecturasDeCarga() : anterior_(tCarga) {
    tCarga = this;
}

LecturasDeCarga::~LecturasDeCarga() {
    tCarga = anterior_;
}

const db::RecordSet& LecturasDeCarga::guardada(db::Connection& c, std::string_view sql,
                                               const db::Params& params) {
    const std::size_t h = hashLectura(c, sql, params);
    const auto [desde, hasta] = filas_.equal_range(h);
    auto it = desde;
    // Values compare by kind and value: a null is not an empty text, nor 1 the text "1".
    while (it != hasta &&
           !(it->second.conexion == &c && it->second.sql == sql && it->second.valores == params))
        ++it;
    if (it == hasta) it = filas_.emplace(h, Lectura{&c, std::string(sql), params, c.query(sql, params)});
    return it->second.filas;
}

db::RecordSet LeerEnCarga(db::Connection& c, std::string_view sql, const db::Params& params) {
    if (!tCarga) return c.query(sql, params);
    db::RecordSet rs = tCarga->guardada(c, sql, params);
    rs.moveFirst();
    return rs;
}

const db::RecordSet& FilasDeCarga(db::Connection& c, std::string_view sql, const db::Params& params,
                                  db::RecordSet& leidas) {
    if (tCarga) return tCarga->guardada(c, sql, params);
    leidas = c.query(sql, params);
    return leidas;
}

}  // namespace data
