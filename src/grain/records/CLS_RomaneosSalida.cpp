/*
 * Passes outgoing weigh tickets between callers and the record engine, reading by UEN, number and
 * sequence and writing from a record the caller has filled.
 */
#include "grain/records/CLS_RomaneosSalida.h"

#include "database/procedures/granos/CatalogosGranos.h"

namespace grain {

CLS_RomaneosSalida::CLS_RomaneosSalida(data::Session& s)
    : ObjetoRegistro(s, registros::CatalogoRomaneosSalida()) {}

bool CLS_RomaneosSalida::Get_RomaneoSalida(std::int16_t UenRomaneo, std::int32_t NumeroRomaneo,
                                           std::int16_t SecuenciaRomaneo) {
    // The order of the three values matters, as they carry no column names.
    return Leer({db::Value(UenRomaneo), db::Value(NumeroRomaneo), db::Value(SecuenciaRomaneo)});
}

bool CLS_RomaneosSalida::Get_RomaneoSalida_Local(data::Recordset& rs, std::int16_t UenRomaneo,
                                                 std::int32_t NumeroRomaneo, std::int16_t SecuenciaRomaneo,
                                                 std::int32_t, std::int32_t, const std::string&) {
    // Uses the same key as the read above, so both must change together if the identity of a
    // ticket does.
    return LeerLocal(rs, {db::Value(UenRomaneo), db::Value(NumeroRomaneo), db::Value(SecuenciaRomaneo)});
}

bool CLS_RomaneosSalida::Alta_RomaneoSalida(const CLS_RomaneosSalida& RomaneoSalida,
                                            data::ConexionADO* Conexion) {
    // The writers add no checks of their own; the result is whatever the engine reports.
    return Alta(RomaneoSalida, Conexion);
}

bool CLS_RomaneosSalida::Modi_RomaneoSalida(const CLS_RomaneosSalida& RomaneoSalida,
                                            data::ConexionADO* Conexion) {
    return Modi(RomaneoSalida, Conexion);
}

bool CLS_RomaneosSalida::Baja_RomaneoSalida(const CLS_RomaneosSalida& RomaneoSalida,
                                            data::ConexionADO* Conexion) {
    // Conexion should be the one used for the other writes of the same operation, so that the
    // delete commits or rolls back with them.
    return Baja(RomaneoSalida, Conexion);
}

}  // namespace grain
