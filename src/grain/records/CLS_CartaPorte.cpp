/*
 * Turns a waybill's typed arguments into the positional value lists the record engine expects, and
 * leaves the reading and writing itself to `ObjetoRegistro`. Both keyed reads build the same ten
 * values through `clave`, which extends the five of `numero`. The query by form number reuses
 * those five behind the direction. The writers and the delete take their data from the object
 * passed in, not from loose arguments.
 */
#include "grain/records/CLS_CartaPorte.h"

#include "database/procedures/granos/CatalogosGranos.h"

namespace grain {

namespace {

// Gives the form's five values in the order type, code, letter, branch, number. Both `clave` and
// the condition in `Gets_CPXOperacionNumero` rely on that order, because values are matched to
// placeholders by position, not by name.
db::Params numero(const std::string& tipo, const std::string& codigo, const std::string& letra,
                  std::int16_t sucursal, std::int32_t numero) {
    return {db::Value(tipo), db::Value(codigo), db::Value(letra), db::Value(sucursal), db::Value(numero)};
}

// The form number comes first and the ticket's five values after it, so the engine gets ten values
// in the key's order. The parameter is called `nume` because one called `numero` would hide the
// function used in the body.
db::Params clave(const std::string& tipo, const std::string& codigo, const std::string& letra,
                 std::int16_t sucursal, std::int32_t nume, const std::string& operacion,
                 std::int16_t tipoOperacion, std::int16_t uen, std::int32_t romaneo, std::int16_t secuencia) {
    db::Params p = numero(tipo, codigo, letra, sucursal, nume);
    p.insert(p.end(), {db::Value(operacion), db::Value(tipoOperacion), db::Value(uen), db::Value(romaneo),
                       db::Value(secuencia)});
    return p;
}

}  // namespace

CLS_CartaPorte::CLS_CartaPorte(data::Session& s) : ObjetoRegistro(s, registros::CatalogoCartaPorte()) {}

bool CLS_CartaPorte::Get_CartaPorte(const std::string& Tipo, const std::string& Codigo,
                                    const std::string& Letra, std::int16_t Sucursal, std::int32_t Numero,
                                    const std::string& Operacion, std::int16_t TipoOperacion,
                                    std::int16_t UenRomaneo, std::int32_t NumeroRomaneo,
                                    std::int16_t Secuencia) {
    return Leer(clave(Tipo, Codigo, Letra, Sucursal, Numero, Operacion, TipoOperacion, UenRomaneo,
                      NumeroRomaneo, Secuencia));
}

bool CLS_CartaPorte::Get_CartaPorte_Local(data::Recordset& rs, const std::string& Tipo,
                                          const std::string& Codigo, const std::string& Letra,
                                          std::int16_t Sucursal, std::int32_t Numero,
                                          const std::string& Operacion, std::int16_t TipoOperacion,
                                          std::int16_t UenRomaneo, std::int32_t NumeroRomaneo,
                                          std::int16_t Secuencia, std::int32_t, std::int32_t,
                                          const std::string&) {
    return LeerLocal(rs, clave(Tipo, Codigo, Letra, Sucursal, Numero, Operacion, TipoOperacion, UenRomaneo,
                               NumeroRomaneo, Secuencia));
}

bool CLS_CartaPorte::Gets_CPXOperacionNumero(data::Recordset& rs, const std::string& Tipo,
                                             const std::string& Codigo, const std::string& Letra,
                                             std::int16_t Sucursal, std::int32_t Numero,
                                             const std::string& Operacion, std::int32_t, std::int32_t,
                                             const std::string&) {
    // The direction goes in first because `POR_OPERACION` holds the first placeholder. The loop
    // then appends the form's five values, which makes six values for six placeholders. A
    // condition added to the text needs its value at the same position here.
    db::Params valores{db::Value(Operacion)};
    for (db::Value& v : numero(Tipo, Codigo, Letra, Sucursal, Numero)) valores.push_back(std::move(v));
    return LeerConjunto(rs,
                        "POR_OPERACION = ? AND POR_TIPOCARTAPORTE = ? AND POR_CODIGOCARTAPORTE = ? AND "
                        "POR_LETRACARTAPORTE = ? AND POR_SUCUCARTAPORTE = ? AND POR_NUMECARTAPORTE = ?",
                        valores, "No se Puede Obtener el Conjunto de Resultado");
}

bool CLS_CartaPorte::Alta_CartaPorte(const CLS_CartaPorte& CartaPorte) {
    return Alta(CartaPorte);
}

bool CLS_CartaPorte::Modi_CartaPorte(const CLS_CartaPorte& CartaPorte) {
    return Modi(CartaPorte);
}

bool CLS_CartaPorte::Modi_CartaPorteXRomaneo(const CLS_CartaPorte& CartaPorte) {
    // Goes through the same engine call as `Modi_CartaPorte`, with no connection of its own (the
    // null) and with this operation's name given explicitly in both text arguments.
    return Modi(CartaPorte, nullptr, "Modi_CartaPorteXRomaneo", "Modi_CartaPorteXRomaneo");
}

bool CLS_CartaPorte::Baja_CartaPorte(const CLS_CartaPorte& CartaPorte) {
    return Baja(CartaPorte);
}

}  // namespace grain
