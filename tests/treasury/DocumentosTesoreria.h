// What the carátula tests share: the rows of carátulas, of payment-order requests (POP) and of the
// imputation lines that name current-account vouchers, on the current-account fixture.
#pragma once

#include "tests/treasury/CtaCte.h"

#include <cstdio>
#include <string>

namespace caratulastest {

// The 15-digit entity code of an account: UEN as 5 digits and account as 10.
inline std::string entidad(std::int16_t uen, std::int32_t cuenta) {
    char t[32];
    std::snprintf(t, sizeof t, "%05d%010d", uen, cuenta);
    return t;
}

// The movement key of an imputation line: letter, point of sale (5) and number (10); without the
// letter for the entity types other than 1.
inline std::string claveMovimiento(const treasury::ClaveComprobanteCtaCte& k) {
    char t[32];
    std::snprintf(t, sizeof t, "%05d%010d", k.PuntoVenta, k.Numero);
    return (k.TipoEntidad == 1 ? k.Letra : std::string()) + t;
}

class DocumentosTesoreria : public ctactetest::CtaCte {
  protected:
    // A carátula with the columns the test names.
    void caratula(std::int16_t sucursal, std::int32_t numero, prueba::Columnas resto = {}) {
        resto.insert(resto.begin(), {{"CAR_SUCURSAL", sucursal}, {"CAR_CARATULA", numero}});
        prueba::fila(*admin, "IECARATULAS", resto);
    }
    // A payment-order request in that state, live unless deleted.
    void pop(std::int16_t sucursal, std::int32_t numero, const char* nroExterno, std::int16_t estado = 3,
             db::DateTime baja = db::DateTime::date(1900, 1, 1)) {
        caratula(sucursal, numero,
                 {{"CAR_TIPCONCTACTE", "PO"},
                  {"CAR_CODCONCTACTE", "POP"},
                  {"CAR_NROEXTERNO", nroExterno},
                  {"CAR_IMPUTCTACTE", estado},
                  {"CAR_FECHABAJA", baja}});
    }
    // An imputation line of the carátula naming the voucher's instalment (the key's Cuota, or 1).
    void linea(std::int16_t sucursal, std::int32_t numero, std::int32_t grupo,
               const treasury::ClaveComprobanteCtaCte& k, const char* netoLocal = "0",
               const char* netoMoneda = "0", std::int16_t nroImputacion = 1) {
        prueba::fila(*admin, "IECARATULASIMPDET",
                     {{"IMD_SUCURSAL", sucursal},
                      {"IMD_CARATULA", numero},
                      {"IMD_NROIMPUTACION", nroImputacion},
                      {"IMD_GRUPOLINEA", grupo},
                      {"IMD_TIPOENTIDAD", k.TipoEntidad},
                      {"IMD_CODIGOENTIDAD", entidad(k.UenCuenta, k.CodigoCuenta)},
                      {"IMD_TIPOCONCTACTE", k.TipoConcepto},
                      {"IMD_CONCEPTOCTACTE", k.Concepto},
                      {"IMD_CLAVEMOVIMIENTO", claveMovimiento(k)},
                      {"IMD_AFECTACION", "D"},
                      {"IMD_FECHAMOVIMIENTO", *k.fecha()},
                      {"IMD_DIVISMOVIMIENTO", std::to_string(k.Cuota.value_or(1))},
                      {"IMD_NETOLOCAL", tesoreriatest::pesos(netoLocal)},
                      {"IMD_NETOMONEDA", tesoreriatest::pesos(netoMoneda)}});
    }
};

}  // namespace caratulastest
