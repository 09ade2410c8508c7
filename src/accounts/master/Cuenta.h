#pragma once
// The account master record (MAESTROCUENTAS) as the account edit form holds it: the values it sends
// to Alta_MaestroCuentas and Modi_MaestroCuentas, in their order, and the field rules the save
// relies on. The key is the UEN and the code within it; code 0 names no account.
#include "data/Session.h"

#include <array>
#include <cstdint>
#include <string>

namespace accounts {

// The numerator of a UEN's accounts (IESUCURSALESNUM); without it the general counter NUMERADORES.
inline constexpr const char* kNumeradorCuentas = "NUMERADOR_CUENTAS";
// What a date left empty is stored as ("yyyymmdd").
inline constexpr const char* kFechaVacia = "19000101";
// The highest real-address number the record holds (a small integer, like the street number).
inline constexpr std::int32_t kMaximoNumeroDomicilioReal = 32767;

// One withholding or perception regime: its rate code, the preferential percentage and the date up
// to which that percentage holds ("yyyymmdd").
struct RegimenCuenta {
    std::int16_t Codigo = 0;
    double PorcentajeAlternativo = 0;
    std::string Vence = kFechaVacia;
};

// The eight regimes, in the order the procedures take them.
enum Regimen {
    PercepcionIIBB3895,
    RetencionIVA,
    RetencionIIBB4396,
    RetencionIIBBParcial,
    RetencionIVA3125,
    PercepcionIVA3337,
    PercepcionIIBBCABA,
    RetencionIIBBCABA,
    CantidadRegimenes
};

struct DatosCuenta {
    std::int16_t MAE_CODIGOUEN = 0;
    std::int32_t MAE_CODIGO = 0;  // given by the numbering when the account is added
    std::string MAE_RAZONSOCIAL;
    std::int16_t MAE_DOMICILIOURBANORURAL = 1;  // 1 urban, 2 rural
    std::string MAE_CALLE;
    std::int16_t MAE_NUMERO = 0;
    std::string MAE_BLOQUE, MAE_PISO, MAE_DEPTO;
    std::int16_t MAE_CODIGOPOSTAL = 0, MAE_PROVINCIA = 0;
    std::string MAE_TELEFONO, MAE_FAX, MAE_CELULAR;
    std::int16_t MAE_CODIGOIDENTIFICACION = 80;  // 80: CUIT
    std::string MAE_DNICUIT;                     // digits only
    std::int16_t MAE_SITUACIONIVA = 0;
    std::array<RegimenCuenta, CantidadRegimenes> Regimenes{};
    std::int16_t MAE_SITUACIONCABA = 1;
    std::string MAE_INSCRIPCIONCABA;
    std::uint8_t MAE_REGPRODUCTORES = 0;
    std::int16_t MAE_SITUACIONGCIAS = 1;
    double MAE_TIPORETGCIASALT = 0;
    std::string MAE_VENCETIPORETGCIASALT = kFechaVacia;
    std::string MAE_CALLE2;
    std::int32_t MAE_NUMERO2 = 0;  // what the field holds; the record takes up to 32767
    std::string MAE_BLOQUE2, MAE_PISO2, MAE_DEPTO2;
    std::int16_t MAE_CODIGOPOSTAL2 = 0;
    std::string MAE_TELEFONO2, MAE_CONTACTO, MAE_ORDENCHEQUE;
    double MAE_LIMITECREDITO = 0;
    std::int16_t MAE_CONCEPTOGCIAS = 0;
    std::string MAE_FIRMANTENOMBRE, MAE_FIRMANTETIPODOC, MAE_FIRMANTENUMERODOC;
    std::int32_t MAE_CODIGOACTIVIDAD = 0, MAE_CODOPONCCANOARANCELADO = 0, MAE_CODOPONCCAARANCELADO = 0;
    std::string MAE_VTOCUIT;  // "yyyymmdd"; empty is sent as kFechaVacia
    std::int32_t MAE_CLASIFICADOR = 0;
    std::int16_t MAE_CATEGORIAMONOTRIBUTO = 0;
    std::string MAE_OBSERVACIONES;
    std::int16_t MAE_UENVENDEDOR = 0;  // a seller 1 or more, another responsible -1; sent 0 without a code
    std::int32_t MAE_CODIGOVENDEDOR = 0;
    std::string MAE_TIPOCLIENTE;
    // The main grouping typed on the form, written when the account is added.
    std::int32_t Agrupacion = 0;
};

// The audit information of an account: UEN "0000", "-", code "00000", a blank and the name
// (UEN 12, code 7, ACME: "0012-00007 ACME").
std::string InformacionAuditoriaCuenta(std::int16_t uen, std::int32_t codigo, const std::string& nombre);

// The field rule of the real-address number: 0 to 32767. A larger number shows
// "El número del Domicilio Real no puede ser mayor que 32767." (warning, "Atención") and gives
// False, so the field keeps the focus and the save never starts with a value it cannot store.
bool ValidarNumeroDomicilioReal(data::Session& s, std::int32_t numero);

}  // namespace accounts
