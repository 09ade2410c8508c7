// What the ledger-account tests share: a company database per test on each engine, a session on it
// with the parameter row loaded (local currency 1), and the master rows that name accounts.
#pragma once

#include "tests/treasury/Tesoreria.h"

#include <cstdio>
#include <string>

namespace cuentastest {

// A 35-character internal account code: level 1 "00001", level 2 the number, the rest empty.
inline std::string cta(int n) {
    char nivel[16];
    std::snprintf(nivel, sizeof nivel, "%05d", n % 100000);
    return "00001" + std::string(nivel) + std::string(25, '0');
}

// The balancing-difference account of the parameter row is cta(900).
class Cuentas : public tesoreriatest::BaseTesoreria {
  protected:
    void SetUp() override {
        BaseTesoreria::SetUp();
        if (IsSkipped()) return;
        cargarParametros({{"PAR_CTB_CUENTADIFERENCIA", db::Value(cta(900))}});
    }
    // Loads the parameter row again, as the document windows do.
    void recargarParametros() { treasury::IECargarParametros(s()); }
    void fila(const std::string& tabla, const prueba::Columnas& columnas) {
        prueba::fila(*admin, tabla, columnas);
    }

    // The account of a currency key at a branch.
    void cuentaMoneda(std::int16_t sucursal, std::int16_t moneda, const std::string& clave,
                      const db::Value& cuenta) {
        fila("IEMONEDASCTAS", {{"MOC_SUCURSAL", db::Value(sucursal)},
                               {"MOC_CODIGO", db::Value(moneda)},
                               {"MOC_CLAVE", db::Value(clave)},
                               {"MOC_CUENTAFISICA", cuenta}});
    }
    // A voucher exception of a currency key's row.
    void excepcion(std::int16_t sucursal, const std::string& clave, const std::string& tipo,
                   const std::string& codigo, std::int16_t origen, std::int16_t moneda = 1) {
        fila("IEMONEDASCTASCBTES", {{"MOB_SUCURSAL", db::Value(sucursal)},
                                    {"MOB_CODIGO", db::Value(moneda)},
                                    {"MOB_CLAVE", db::Value(clave)},
                                    {"MOB_TIPOCOMPROBANTE", db::Value(tipo)},
                                    {"MOB_CODIGOCOMPROBANTE", db::Value(codigo)},
                                    {"MOB_ORIGENSUCURSAL", db::Value(origen)}});
    }
    void cuentaBancaria(std::int16_t banco, const std::string& codigo, const std::string& cuenta,
                        const db::Value& clase = db::Value(std::int16_t{1}),
                        const db::Value& baja = db::Value(db::DateTime::date(1900, 1, 1)),
                        const db::Value& formato = db::Value()) {
        fila("IEBANCOSCUENTA", {{"BCT_CODIGOBANCO", db::Value(banco)},
                                {"BCT_CODIGOCTACTE", db::Value(codigo)},
                                {"BCT_CUENTAFISICA", db::Value(cuenta)},
                                {"BCT_CLASECUENTA", clase},
                                {"BCT_FECHABAJA", baja},
                                {"BCT_CAUT_FORMATO", formato}});
    }
    void caja(std::int16_t sucursal, std::int32_t codigo, const db::Value& cuenta) {
        fila("IECAJAS", {{"CAJ_SUCURSAL", db::Value(sucursal)},
                         {"CAJ_CODIGO", db::Value(codigo)},
                         {"CAJ_CUENTAFISICA", cuenta}});
    }
    void cuentaCaja(std::int16_t sucursal, std::int32_t codigo, std::int16_t moneda, const std::string& clave,
                    const db::Value& cuenta) {
        fila("IECAJASCTAS", {{"CAC_SUCURSAL", db::Value(sucursal)},
                             {"CAC_CAJA", db::Value(codigo)},
                             {"CAC_MONEDA", db::Value(moneda)},
                             {"CAC_CLAVE", db::Value(clave)},
                             {"CAC_CUENTAFISICA", cuenta}});
    }
    void planCuentas(const std::string& cuenta, const std::string& nombre,
                     const db::Value& tipo = db::Value()) {
        fila("IECTBPLANCUENTAS", {{"CTA_CODIGOCUENTA", db::Value(cuenta)},
                                  {"CTA_DENOMINACION", db::Value(nombre)},
                                  {"CTA_TIPOCTA", tipo}});
    }
};

}  // namespace cuentastest
