/*
 * Passes incoming weigh tickets between callers and the record engine, reading by a three-part key
 * and writing from a filled record; a second delete goes through a different procedure for
 * transferred tickets.
 */
#include "grain/records/CLS_RomaneosEntrada.h"

#include "database/procedures/granos/CatalogosGranos.h"

namespace grain {

CLS_RomaneosEntrada::CLS_RomaneosEntrada(data::Session& s)
    : ObjetoRegistro(s, registros::CatalogoRomaneosEntrada()) {}

bool CLS_RomaneosEntrada::Get_RomaneoEntrada(std::int16_t UenRomaneo, std::int32_t NumeroRomaneo,
                                             std::int16_t SecuenciaRomaneo) {
    // UEN, number and sequence go by position. The sequence is part of the key, so 1/500/0 and
    // 1/500/1 are two different tickets.
    return Leer({db::Value(UenRomaneo), db::Value(NumeroRomaneo), db::Value(SecuenciaRomaneo)});
}

bool CLS_RomaneosEntrada::Get_RomaneoEntrada_Local(data::Recordset& rs, std::int16_t UenRomaneo,
                                                   std::int32_t NumeroRomaneo, std::int16_t SecuenciaRomaneo,
                                                   std::int32_t, std::int32_t, const std::string&) {
    return LeerLocal(rs, {db::Value(UenRomaneo), db::Value(NumeroRomaneo), db::Value(SecuenciaRomaneo)});
}

bool CLS_RomaneosEntrada::Alta_RomaneoEntrada(const CLS_RomaneosEntrada& RomaneoEntrada,
                                              data::ConexionADO* Conexion) {
    // Conexion may be null, and the engine then chooses the connection; a caller with its own
    // transaction elsewhere must pass that connection.
    return Alta(RomaneoEntrada, Conexion);
}

bool CLS_RomaneosEntrada::Modi_RomaneoEntrada(const CLS_RomaneosEntrada& RomaneoEntrada,
                                              data::ConexionADO* Conexion) {
    return Modi(RomaneoEntrada, Conexion);
}

bool CLS_RomaneosEntrada::Baja_RomaneoEntrada(const CLS_RomaneosEntrada& RomaneoEntrada,
                                              data::ConexionADO* Conexion) {
    return Baja(RomaneoEntrada, Conexion);
}

bool CLS_RomaneosEntrada::Baja_RomaneoEntradaTransferido(const CLS_RomaneosEntrada& RomaneoEntrada,
                                                         data::ConexionADO* Conexion) {
    // The procedure and the method name are both spelled out here, whereas the plain delete leaves
    // them to the engine's defaults. Calling the plain delete instead would run the other
    // procedure.
    return Baja(RomaneoEntrada, Conexion, "Baja_RomaneosEntradaTransf", "Baja_RomaneoEntradaTransferido");
}

}  // namespace grain
