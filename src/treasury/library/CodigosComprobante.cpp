/*
 * Reads single facts about voucher codes, their numbering and used receipt numbers, each with its
 * own small query. Most readers describe a row through ajuste or numeracion and hand it to the
 * shared key readers with a default, whose type also fixes the type of the answer. The functions
 * keep no state between calls, so a change in the tables shows at the next call. Two functions
 * touch no database: the reference filter and the letter of a window mode.
 */
#include "treasury/library/CodigosComprobante.h"

#include "treasury/library/Lectura.h"
#include "treasury/library/LecturaCtaCte.h"

#include <exception>

namespace treasury {

namespace {

// One setting of a voucher code.
Lectura ajuste(const std::string& tipo, const std::string& codigo, const char* columna) {
    return {"IETCOMPROBTCODIGO", {{"TCC_TIPO", tipo}, {"TCC_CODIGO", codigo}}, columna};
}

// T is deduced from porDefecto, so callers spell out the width, as in std::uint8_t{0}; a bare 0
// would ask for an int and then narrow it on return.
template <class T>
T leerAjuste(data::Session& s, const std::string& tipo, const std::string& codigo, const char* columna,
             T porDefecto) {
    return obtenerPorClave(s, ajuste(tipo, codigo, columna), porDefecto);
}

Lectura numeracion(const std::string& tipo, std::int16_t sucursal, const char* columna) {
    Lectura l{"IETCOMPROBSUC", {{"TCO_TIPO", tipo}, {"TCO_SUCURSAL", sucursal}}, columna};
    // A type may have several rows at one branch, one per letter; the order makes the row that is
    // read the first by letter instead of an arbitrary one.
    l.orden = "TCO_LETRA";
    return l;
}

}  // namespace

std::string ObtenerDenominacionCodComprobante(data::Session& s, const std::string& tipo,
                                              const std::string& codigo) {
    return leerAjuste(s, tipo, codigo, "TCC_DENOMINACION", std::string());
}

std::string ObtenerAfectacionCodComprobante(data::Session& s, const std::string& tipo,
                                            const std::string& codigo) {
    // This goes round leerAjuste because that helper gives one default for a missing row and for a
    // failed read, and here the two must differ: no value gives an empty text, an exception gives
    // "D".
    try {
        std::optional<db::Value> v = primerValor(s, ajuste(tipo, codigo, "TCC_AFECTACION"));
        return v ? v->toText() : std::string();
    } catch (const std::exception&) {
        return "D";
    }
}

std::uint8_t ObtenerCopiasCodComprobante(data::Session& s, const std::string& tipo,
                                         const std::string& codigo) {
    return leerAjuste(s, tipo, codigo, "TCC_COPIAS", std::uint8_t{0});
}

std::string ObtenerTablaMaestraCodComprobante(data::Session& s, const std::string& tipo,
                                              const std::string& codigo) {
    return leerAjuste(s, tipo, codigo, "TCC_TCB_COM_TABLAMAESTRA", std::string());
}

std::string ObtenerReporteCodComprobante(data::Session& s, const std::string& tipo,
                                         const std::string& codigo) {
    return leerAjuste(s, tipo, codigo, "TCC_REPORTE", std::string());
}

std::uint8_t ObtenerDiferenciaCambioCodComprobante(data::Session& s, const std::string& tipo,
                                                   const std::string& codigo) {
    return leerAjuste(s, tipo, codigo, "TCC_DIFERENCIACAMBIO", std::uint8_t{0});
}

std::uint8_t ObtenerClaseMovCodComprobante(data::Session& s, const std::string& tipo,
                                           const std::string& codigo) {
    return leerAjuste(s, tipo, codigo, "TCC_CLASEMOV", std::uint8_t{0});
}

std::int16_t ObtenerMonedaCodComprobante(data::Session& s, const std::string& tipo,
                                         const std::string& codigo) {
    std::int16_t pesos = 0;
    try {
        // The fallback is fetched before the setting and has a try of its own, so that a failure
        // here leaves pesos at 0 and the code's own currency is still read below. It costs this
        // read even when the code has a currency.
        pesos = ctacte::monedaPesos(s);
    } catch (const std::exception&) {
        // No parameter row: no local currency to fall back on.
    }
    return leerAjuste(s, tipo, codigo, "TCC_MONEDA", pesos);
}

bool EsComprobanteCompraVenta(data::Session& s, const std::string& tipo, const std::string& codigo) {
    if (tipo.empty() || codigo.empty()) return false;
    return ctacte::leer(s, false, [&](db::Connection& c) {
        // The answer is whether a row comes back, so LIMIT 1 is enough. The inner join drops a
        // code whose group has no 'COMPRAVENTA' row, and COALESCE makes a null association count
        // as 0, that is, not associated.
        return !c.query(
                     "SELECT T.TCC_TIPO FROM IETCOMPROBTCODIGO T INNER JOIN IETCOMPROBTCODIGOGRU G ON "
                     "G.CCG_CLAVE = 'COMPRAVENTA' AND G.CCG_CODIGO = T.TCC_GRUPOCOMPRASVENTAS AND "
                     "COALESCE(G.CCG_ASOCIACION, 0) = 1 WHERE T.TCC_TIPO NOT IN ('DI', 'FC', 'RM', 'PB', "
                     "'PD', 'PI', 'RV', 'SU', 'PN') AND T.TCC_TIPO = ? AND T.TCC_CODIGO = ? LIMIT 1",
                     {db::Value(tipo), db::Value(codigo)})
                    .eof();
    });
}

std::string FiltrarReferenciaComprobante(const std::string& tipo, const std::string& referencia) {
    if (tipo.empty()) return {};
    // "CT" is tested apart because its vouchers can be named in two ways: "CT-15" and "COMPR.
    // VARIOS-CT-15" both give an empty text, while "FC-15" comes back whole.
    if (tipo == "CT") {
        if (referencia.rfind("CT", 0) == 0 || referencia.rfind("COMPR. VARIOS-CT", 0) == 0) return {};
        return referencia;
    }
    // Compares exactly two characters, so only a two-letter type can match: "FC" empties "FC-A-8"
    // and keeps "ND-A-8". A reference shorter than two characters is compared as it is, without
    // raising.
    return referencia.substr(0, 2) == tipo ? std::string() : referencia;
}

std::string ObtenerLetraAccion(std::uint8_t modo) {
    switch (modo) {
        case 1:
            return "A";
        case 2:
        case 6:
        case 7:
            return "M";
        case 3:
            return "B";
        // Mode 0 and the modes from 8 up end here too, along with 4 and 5.
        default:
            return "C";
    }
}

std::int16_t ObtenerSucursalNumeracion(data::Session& s, const std::string& tipo) {
    Lectura l{"IETCOMPROBSUC", {{"TCO_TIPO", tipo}}, "TCO_SUCURSAL"};
    // The ascending order is what makes the first row the lowest branch: with rows for 7, 3 and 5
    // the answer is 3.
    l.orden = "TCO_SUCURSAL";
    return obtenerPorClave(s, l, std::int16_t{0});
}

std::int32_t ObtenerNumeroInicioComprobante(data::Session& s, const std::string& tipo,
                                            std::int16_t sucursal) {
    return obtenerPorClave(s, numeracion(tipo, sucursal, "TCO_NUMEROINICIO"), std::int32_t{0});
}

bool ExisteNumeracionComprobante(data::Session& s, const std::string& tipo, std::int16_t sucursal) {
    // Tests the row and not a value, so it tells a numbering that starts at 0 from no numbering,
    // which ObtenerNumeroInicioComprobante answers alike.
    return existePorClave(s, numeracion(tipo, sucursal, "TCO_SUCURSAL"));
}

bool ExisteReciboManual(data::Session& s, std::int16_t puntoVenta, std::int32_t numeroRecibo) {
    return ctacte::verificar(s, true, [&] {
        Lectura l{"IECARATULAS",
                  {{"CAR_PUNTOVENTARECIBO", puntoVenta}, {"CAR_NUMERORECIBO", numeroRecibo}},
                  "CAR_SUCURSAL, CAR_CARATULA"};
        // A carátula is live while CAR_FECHABAJA holds the empty date; one with a real date there
        // no longer blocks its receipt number. The empty date is obtained inside the lambda, so a
        // failure to get it also counts as a failed check and answers True.
        l.donde(fechaIgual("CAR_FECHABAJA", ctacte::fechaVacia(s).yyyymmdd()));
        return primerValor(s, l).has_value();
    });
}

}  // namespace treasury
