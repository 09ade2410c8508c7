// The rejection's company ready for postings: no journal entries at the branch, the carátula, note and
// bank-note numerators from 76, 100000 and 41, the company's own cheques on the bank 7's account, the
// accounts of the current-account codes 1 and 3 and the cheque's dates; and, when a test asks, the
// branch's automatic entries with the model of "RECHA".
#pragma once

#include "tests/treasury/rejection/EntradaRechazo.h"

#include <utility>

namespace rechazostest {

class ContableRechazo : public EntradaRechazo {
  protected:
    void SetUp() override {
        EntradaRechazo::SetUp();
        if (IsSkipped()) return;
        admin->execute("UPDATE IESUCURSALES SET SUC_ASIENTOSMANUALES = 2");
        for (const auto& [numerador, valor] : {std::pair{"NUMERADOR_CARATULAS", 76},
                                               {"NUMERADOR_DEBCRE_CUENTAS", 100000},
                                               {"NUMERADOR_DEBCRE_BANCARIOS", 41}})
            prueba::fila(*admin, "IESUCURSALESNUM",
                         {{"SUN_CODIGO", std::int16_t{1}},
                          {"SUN_NUMERADOR", numerador},
                          {"SUN_VALOR", std::int32_t{valor}}});
        // The company's own cheques are drawn on the bank 7's account of the same number.
        prueba::fila(*admin, "IEBANCOSCUENTA",
                     {{"BCT_CODIGOBANCO", std::int16_t{7}},
                      {"BCT_CODIGOCTACTE", "4417/21"},
                      {"BCT_DENOMINACION", "Propia"},
                      {"BCT_MONEDA", std::int16_t{1}}});
        admin->execute("UPDATE IEBANCOSCUENTA SET BCT_CUENTAFISICA = '1110200'");
        for (std::int32_t codigo : {1, 3})
            prueba::fila(*admin, "IECTACTECODIGOS",
                         {{"CCC_TIPOENTIDAD", std::int16_t{1}},
                          {"CCC_CODIGOCTACTE", codigo},
                          {"CCC_CUENTAFISICA", codigo == 1 ? "1130100" : "2110100"}});
        admin->execute(
            "UPDATE IEDOCUMENTOS SET DOC_DEP_CARATULA = 9, DOC_FECHAEMISION = ?, DOC_FECHAVENC = ?",
            {Value(db::DateTime::date(2024, 11, 1)), Value(db::DateTime::date(2024, 11, 5))});
    }
    // The branch keeps automatic entries from 31 on: the model lines of "RECHA" and the rejected
    // cheques' accounts.
    void asientosAutomaticos() {
        admin->execute("UPDATE IESUCURSALES SET SUC_ASIENTOSMANUALES = 1");
        prueba::fila(*admin, "IESUCURSALESNUM",
                     {{"SUN_CODIGO", std::int16_t{1}},
                      {"SUN_NUMERADOR", "NUMERADOR_ASIENTOS"},
                      {"SUN_VALOR", std::int32_t{30}}});
        admin->execute("UPDATE IECTBDOCCONTABLES SET CTD_SUBDIARIO = 1, CTD_RESUMECUENTAS = 0");
        admin->execute(
            "INSERT INTO IECTBDOCCONTABLESMOD (CTM_SUCURSAL, CTM_CODIGO, CTM_COLUMNA, CTM_NROSECUENCIA, "
            "CTM_CLAVELOGICA, CTM_TIPOENTRADA, CTM_GRUPOCONTABLE, CTM_CONCONTABLE, CTM_CUENTAFISICA) VALUES "
            "(1, 'RECHA', 'D', 1, 'DEUDORES_CHEQUES_RECHAZADOS', 0, -1, 0, NULL), "
            "(1, 'RECHA', 'H', 1, 'ACREED_CHEQUES_RECHAZADOS', 0, -1, 0, NULL), "
            "(1, 'RECHA', 'D', 2, 'BANCO', 0, -1, 0, NULL), (1, 'RECHA', 'H', 2, 'BANCO', 0, -1, 0, NULL), "
            "(1, 'RECHA', 'D', 3, 'COMISION', 0, -1, 0, '5110100')");
        admin->execute(
            "INSERT INTO IEMONEDASCTAS (MOC_SUCURSAL, MOC_CODIGO, MOC_CLAVE, MOC_CUENTAFISICA) VALUES "
            "(1, 1, 'DEUDORES_CHEQUES_RECHAZADOS', '1130100'), (1, 1, 'ACREEDORES_CHEQUES_RECHAZADOS', "
            "'2110100')");
    }
};

}  // namespace rechazostest
