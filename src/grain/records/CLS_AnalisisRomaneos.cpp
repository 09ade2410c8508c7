/*
 * Turns the weighing's identifying values into the engine's key and hands reads and writes to the
 * base class. Both readers build the key through `clave`, so they look for the same row.
 */
#include "grain/records/CLS_AnalisisRomaneos.h"

#include "database/procedures/granos/CatalogosGranos.h"

namespace grain {

namespace {

// The key in the catalogue's order: UEN, number, direction, item.
db::Params clave(const std::string& operacion, std::int16_t uen, std::int32_t numero, std::int16_t rubro) {
    // The order differs from the parameters': direction "E", UEN 3, number 1500 and item 7 become
    // 3, 1500, "E", 7. Swapping UEN and item would still compile.
    return {db::Value(uen), db::Value(numero), db::Value(operacion), db::Value(rubro)};
}

}  // namespace

CLS_AnalisisRomaneos::CLS_AnalisisRomaneos(data::Session& s)
    : ObjetoRegistro(s, registros::CatalogoAnalisisRomaneos()) {}

bool CLS_AnalisisRomaneos::Get_AnalisisRomaneos(const std::string& Operacion, std::int16_t UenRomaneo,
                                                std::int32_t NumeroRomaneo, std::int16_t RubroObservacion) {
    return Leer(clave(Operacion, UenRomaneo, NumeroRomaneo, RubroObservacion));
}

// Same key as the reader above, but the result goes to the caller's `rs`.
bool CLS_AnalisisRomaneos::Get_AnalisisRomaneos_Local(data::Recordset& rs, const std::string& Operacion,
                                                      std::int16_t, std::int16_t UenRomaneo,
                                                      std::int32_t NumeroRomaneo,
                                                      std::int16_t RubroObservacion, std::int32_t,
                                                      std::int32_t, const std::string&) {
    return LeerLocal(rs, clave(Operacion, UenRomaneo, NumeroRomaneo, RubroObservacion));
}

// This and the two writers below act on the record passed in, not on this object's own properties.
bool CLS_AnalisisRomaneos::Alta_AnalisisRomaneos(const CLS_AnalisisRomaneos& AnalisisRomaneo) {
    return Alta(AnalisisRomaneo);
}

bool CLS_AnalisisRomaneos::Modi_AnalisisRomaneos(const CLS_AnalisisRomaneos& AnalisisRomaneo) {
    return Modi(AnalisisRomaneo);
}

bool CLS_AnalisisRomaneos::Baja_AnalisisRomaneos(const CLS_AnalisisRomaneos& AnalisisRomaneo) {
    return Baja(AnalisisRomaneo);
}

}  // namespace grain
