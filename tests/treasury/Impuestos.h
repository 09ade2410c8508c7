// What the withholding and tax tests share: the current-account fixture with the company row of the
// login, the tax tables and the register of withholdings made.
#pragma once

#include "tests/treasury/CtaCte.h"

#include <string>

namespace impuestostest {

using tesoreriatest::pesos;

class Impuestos : public ctactetest::CtaCte {
  protected:
    // The company row with these columns, read as the login reads it.
    void empresa(prueba::Columnas columnas) {
        admin->execute("DELETE FROM IEEMPRESA");
        columnas.insert(columnas.begin(), {"EMP_NOMBRE", db::Value("Acopios de Prueba S.A.")});
        prueba::fila(*admin, "IEEMPRESA", columnas);
        s().GLO_RsEmpresa = s().conexion->query("SELECT * FROM IEEMPRESA");
    }
    // A company that is every kind of withholding agent, with VAT condition 0.
    void empresaAgente() {
        empresa({{"EMP_RETENCIONGAN", db::Value("S")},
                 {"EMP_RETENCIONIBR", db::Value("S")},
                 {"EMP_PBARCIBA939", db::Value("S")},
                 {"EMP_RETIVA3125", db::Value("S")},
                 {"EMP_SITUACIONIVA", db::Value(std::int16_t{0})}});
    }
    void impuesto(std::int16_t numero, std::int16_t item, const char* porcentaje, const char* minimo,
                  const char* descripcion = "") {
        prueba::fila(*admin, "IMPUESTOS",
                     {{"ITO_CODIGOIMPUESTO", numero},
                      {"ITO_CODIGO", item},
                      {"ITO_DESCRIPCION", descripcion},
                      {"ITO_PORCENTAJE", pesos(porcentaje)},
                      {"ITO_MONTO", pesos(minimo)}});
    }
    void concepto(std::int16_t numero, const char* minimoNoImponible, const char* tasaInscripto,
                  const char* tasaNoInscripto, const char* sinRetencion, const char* nombre = "Concepto") {
        prueba::fila(*admin, "IEGANNORMALES",
                     {{"GNO_CONCEPTO", numero},
                      {"GNO_DENOMINACION", nombre},
                      {"GNO_MINNOIMPONIB", pesos(minimoNoImponible)},
                      {"GNO_TASAINSCRIPTO", pesos(tasaInscripto)},
                      {"GNO_TASANOINSCRIPTO", pesos(tasaNoInscripto)},
                      {"GNO_IMPSINRET", pesos(sinRetencion)}});
    }
    // A voucher code of a movement class with its income-tax regime (null when not given).
    void codigo(const std::string& tipo, const std::string& codigo, std::int16_t clase,
                const db::Value& regimenGanancias = db::Value()) {
        prueba::fila(*admin, "IETCOMPROBTCODIGO",
                     {{"TCC_TIPO", tipo},
                      {"TCC_CODIGO", codigo},
                      {"TCC_CLASEMOV", clase},
                      {"TCC_IMP_RTGAN2784", regimenGanancias}});
    }
    // One row of the register of withholdings made.
    void retencion(const prueba::Columnas& columnas) { prueba::fila(*admin, "IETIPOSENTRETEN", columnas); }
};

}  // namespace impuestostest
