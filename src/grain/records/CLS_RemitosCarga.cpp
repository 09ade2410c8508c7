/*
 * Reads and writes load remittances through the record engine, with one helper building the
 * five-part key for both reads so that they cannot drift apart; the writers hand over the caller's
 * record whole.
 */
#include "grain/records/CLS_RemitosCarga.h"

#include "database/procedures/granos/CatalogosGranos.h"

namespace grain {

namespace {

// The order is type, code, letter, branch, number. The first three are all strings, so exchanging
// two of them would compile and search for another remittance.
db::Params clave(const std::string& tipo, const std::string& codigo, const std::string& letra,
                 std::int16_t sucursal, std::int32_t numero) {
    return {db::Value(tipo), db::Value(codigo), db::Value(letra), db::Value(sucursal), db::Value(numero)};
}

}  // namespace

CLS_RemitosCarga::CLS_RemitosCarga(data::Session& s)
    : ObjetoRegistro(s, registros::CatalogoRemitosCargaCereal()) {}

bool CLS_RemitosCarga::Get_RemitosCargaCereal(const std::string& Tipo, const std::string& Codigo,
                                              const std::string& Letra, std::int16_t Sucursal,
                                              std::int32_t Numero, const db::DateTime&, std::int16_t,
                                              std::int32_t) {
    // Two calls that differ only in date or account read the same row, since those parameters are
    // unnamed and never reach the key.
    return Leer(clave(Tipo, Codigo, Letra, Sucursal, Numero));
}

bool CLS_RemitosCarga::Get_RemitosCargaCereal_Local(data::Recordset& rs, const std::string& Tipo,
                                                    const std::string& Codigo, const std::string& Letra,
                                                    std::int16_t Sucursal, std::int32_t Numero,
                                                    const db::DateTime&, std::int16_t, std::int32_t,
                                                    std::int32_t, std::int32_t, const std::string&) {
    return LeerLocal(rs, clave(Tipo, Codigo, Letra, Sucursal, Numero));
}

bool CLS_RemitosCarga::Alta_RemitosCargaCereal(const CLS_RemitosCarga& RemitoCargaCereal) {
    return Alta(RemitoCargaCereal);
}

bool CLS_RemitosCarga::Modi_RemitosCargaCereal(const CLS_RemitosCarga& RemitoCargaCereal) {
    // The result is the engine's own, so a caller must check it before carrying on with its
    // transaction.
    return Modi(RemitoCargaCereal);
}

bool CLS_RemitosCarga::Baja_RemitosCargaCereal(const CLS_RemitosCarga& RemitoCargaCereal) {
    return Baja(RemitoCargaCereal);
}

}  // namespace grain
