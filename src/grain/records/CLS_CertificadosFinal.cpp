/*
 * Reads and inserts certificate applications by handing a six-value key, or a whole object, to the
 * record engine. The two reads share `clave`, so they look for the same row and differ in where
 * the result goes: the properties, or the caller's record set.
 */
#include "grain/records/CLS_CertificadosFinal.h"

#include "database/procedures/granos/CatalogosGranos.h"

namespace grain {

namespace {

// The engine receives these values by position: type, code, letter, branch, number and, last, the
// sequence. Swapping two of the same type, such as code and letter, would still compile but look
// for another key.
db::Params clave(const std::string& tipo, const std::string& codigo, const std::string& letra,
                 std::int16_t sucursal, std::int32_t numero, std::int16_t secuencia) {
    return {db::Value(tipo),     db::Value(codigo), db::Value(letra),
            db::Value(sucursal), db::Value(numero), db::Value(secuencia)};
}

}  // namespace

CLS_CertificadosFinal::CLS_CertificadosFinal(data::Session& s)
    : ObjetoRegistro(s, registros::CatalogoCertificadosFinal()) {}

bool CLS_CertificadosFinal::Get_CertificadoFinal(const std::string& Tipo, const std::string& Codigo,
                                                 const std::string& Letra, std::int16_t Sucursal,
                                                 std::int32_t Numero, std::int16_t Secuencia) {
    return Leer(clave(Tipo, Codigo, Letra, Sucursal, Numero, Secuencia));
}

bool CLS_CertificadosFinal::Get_CertificadoFinal_Local(data::Recordset& rs, const std::string& Tipo,
                                                       const std::string& Codigo, const std::string& Letra,
                                                       std::int16_t Sucursal, std::int32_t Numero,
                                                       std::int16_t Secuencia) {
    return LeerLocal(rs, clave(Tipo, Codigo, Letra, Sucursal, Numero, Secuencia));
}

bool CLS_CertificadosFinal::Alta_CertificadoFinal(const CLS_CertificadosFinal& CertificadoFinal) {
    return Alta(CertificadoFinal);
}

}  // namespace grain
