/*
 * Ties the record engine ObjetoRegistro to two catalogues, the bulletin header and its analysis
 * lines. Nearly every method is a thin forward to the engine, and both classes read with the same
 * UEN and number key. The insert of an analysis line does more, as it writes an adjusted copy. The
 * next bulletin number comes from the business gateway, which needs a transaction already open on
 * GLO_ConexionNegocio, so ask for it inside the save that uses it.
 */
#include "grain/records/CLS_BoletinCabeza.h"

#include "database/procedures/granos/CatalogosGranos.h"
#include "grain/records/CLS_BusLogic.h"

namespace grain {

namespace {

// The engine gets these values by position, so the UEN must stay before the number.
db::Params boletin(std::int16_t uen, std::int32_t numero) {
    return {db::Value(uen), db::Value(numero)};
}

}  // namespace

CLS_BoletinCabeza::CLS_BoletinCabeza(data::Session& s)
    : ObjetoRegistro(s, registros::CatalogoConjuntoBoletinCabeza()) {}

bool CLS_BoletinCabeza::Get_BoletinCabeza(std::int16_t UENBOLETIN, std::int32_t NUMEROBOLETIN) {
    return Leer(boletin(UENBOLETIN, NUMEROBOLETIN));
}

bool CLS_BoletinCabeza::Get_BoletinCabeza_Local(data::Recordset& rs, std::int16_t UENBOLETIN,
                                                std::int32_t NUMEROBOLETIN) {
    return LeerLocal(rs, boletin(UENBOLETIN, NUMEROBOLETIN));
}

bool CLS_BoletinCabeza::Get_NumeroBoletin(std::int16_t UENBOLETIN, std::int32_t& NUMEROBOLETIN) {
    // A temporary gateway is enough, as it holds only the session reference. With no transaction
    // open it shows its box, returns false and leaves NUMEROBOLETIN alone.
    return business::CLS_BusLogic(s_).Get_NumeroBoletin(UENBOLETIN, NUMEROBOLETIN);
}

bool CLS_BoletinCabeza::Alta_BoletinCabeza(const CLS_BoletinCabeza& registro) {
    return Alta(registro);
}

bool CLS_BoletinCabeza::Modi_BoletinCabeza(const CLS_BoletinCabeza& registro) {
    return Modi(registro);
}

bool CLS_BoletinCabeza::Baja_BoletinCabeza(const CLS_BoletinCabeza& registro) {
    return Baja(registro);
}

CLS_BoletinAnalisis::CLS_BoletinAnalisis(data::Session& s)
    : ObjetoRegistro(s, registros::CatalogoConjuntoBoletinAnalisis()) {}

bool CLS_BoletinAnalisis::Get_BoletinAnalisis(std::int16_t UENBOLETIN, std::int32_t NUMEROBOLETIN) {
    return Leer(boletin(UENBOLETIN, NUMEROBOLETIN));
}

bool CLS_BoletinAnalisis::Get_BoletinAnalisis_Local(data::Recordset& rs, std::int16_t UENBOLETIN,
                                                    std::int32_t NUMEROBOLETIN) {
    return LeerLocal(rs, boletin(UENBOLETIN, NUMEROBOLETIN));
}

bool CLS_BoletinAnalisis::Alta_BoletinAnalisis(const CLS_BoletinAnalisis& registro) {
    // `registro` is const, so the changes go on a copy; copying by index works because both
    // objects use the same catalogue.
    CLS_BoletinAnalisis enviado(s_);
    for (std::size_t i = 0; i < Catalogo().columnas.size(); ++i) enviado.Asignar(i, registro.Valor(i));
    // These must follow the loop, which would otherwise overwrite them: a BONIFICACION of 2 with a
    // BONIFICACIONCALCULADA of 5 is sent as 2 and 2.
    enviado["BONIFICACIONCALCULADA"] = registro["BONIFICACION"];
    enviado["REBAJACALCULADA"] = registro["REBAJA"];
    enviado["GRADOCALCULADO"] = registro["Grado"];
    return Alta(enviado);
}

bool CLS_BoletinAnalisis::Modi_BoletinAnalisis(const CLS_BoletinAnalisis& registro) {
    return Modi(registro);
}

bool CLS_BoletinAnalisis::Baja_BoletinAnalisis(const CLS_BoletinAnalisis& registro) {
    return Baja(registro);
}

}  // namespace grain
