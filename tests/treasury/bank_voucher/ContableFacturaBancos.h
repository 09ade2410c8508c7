// The bank voucher's company ready for postings: the types' codes, the "CT" book from 100, the entry and
// certificate numerators from 50 and 700, the document "BANCO"'s model (the rows on their own accounts
// on either side, the taxes on theirs, the total on the bank account) and a dollar account of the bank.
#pragma once

#include "tests/treasury/bank_voucher/FacturaBancos.h"
#include "treasury/library/TablasReferencia.h"

#include <utility>

namespace facturabancostest {

inline constexpr const char* kImpuestos = "00001000030000100000000000000000000";  // 1.03.01

class ContableFacturaBancos : public FacturaBancos {
  protected:
    void SetUp() override {
        FacturaBancos::SetUp();
        if (IsSkipped()) return;
        // The vouchers posted here are of January and February 2021: open months.
        admin->execute("UPDATE IEPARAMETROS SET PAR_ENT_BANCOS = 4, PAR_GEN_ANIOMESIVACOMPRAS = '202012'");
        treasury::IECargarParametros(s());
        admin->execute(
            "UPDATE IETCOMPROBTCODIGO SET TCC_CLASEMOV = 1, TCC_TIPOENTIDAD = 4, TCC_AFECTACION = 'H', "
            "TCC_DOCCONTABLE = 'BANCO' WHERE TCC_CODIGO = 'NDBAN'");
        admin->execute(
            "INSERT INTO IETCOMPROBSUC (TCO_TIPO, TCO_SUCURSAL, TCO_LETRA, TCO_NUMEROINICIO, "
            "TCO_NUMEROFINAL, "
            "TCO_TIPOTALONARIO, TCO_CODIGOFECHA) VALUES ('CT', 1, ' ', 100, 99999999, 1, 0)");
        for (const auto& [numerador, valor] :
             {std::pair{"NUMERADOR_ASIENTOS", 50}, std::pair{"NUMERADOR_CERTIFICADOS", 700}})
            prueba::fila(*admin, "IESUCURSALESNUM",
                         {{"SUN_CODIGO", std::int16_t{1}},
                          {"SUN_NUMERADOR", numerador},
                          {"SUN_VALOR", std::int32_t{valor}},
                          {"SUN_TOPE", std::int32_t{999999}}});
        prueba::fila(*admin, "IECTBPLANCUENTAS",
                     {{"CTA_CODIGOCUENTA", kImpuestos}, {"CTA_DENOMINACION", "IVA"}});
        // The bank's model: the rows on their own accounts on either side, the taxes on theirs, the
        // total on the bank account. No sub-journal, so that no summary entry is kept.
        admin->execute("UPDATE IECTBDOCCONTABLES SET CTD_SUBDIARIO = 0, CTD_RESUMECUENTAS = 0");
        int secuencia = 0;
        const auto linea = [&](const char* columna, const char* clave, int tipo, const char* cuenta) {
            prueba::fila(*admin, "IECTBDOCCONTABLESMOD",
                         {{"CTM_SUCURSAL", Value(std::int16_t{1})},
                          {"CTM_CODIGO", Value("BANCO")},
                          {"CTM_COLUMNA", Value(columna)},
                          {"CTM_NROSECUENCIA", Value(std::int16_t(++secuencia))},
                          {"CTM_CLAVELOGICA", Value(clave)},
                          {"CTM_TIPOENTRADA", Value(std::int16_t(tipo))},
                          {"CTM_GRUPOCONTABLE", Value(std::int16_t{-1})},
                          {"CTM_CONCONTABLE", Value(std::int32_t{0})},
                          {"CTM_CUENTAFISICA", cuenta ? Value(cuenta) : Value()}});
        };
        for (const char* lado : {"D", "H"}) {
            linea(lado, "IMPUTACIONES_GRAVADAS", 0, kGastos);
            linea(lado, "IMPUTACIONES_NO_GRAVADAS", 0, kGastos);
            linea(lado, "CUENTA_CORRIENTE", 0, kBanco);
        }
        for (const char* clave :
             {"IVA", "IVA_NO_INSCRIPTO", "IVA_PERCEPCION", "INGRESOS_BRUTOS", "OTROS_IMPUESTOS"})
            linea("D", clave, 2, kImpuestos);
        // The concept 01-123 splits whole to the bank charges.
        admin->execute("INSERT INTO IECONCONTABLESCTAS VALUES (1, 1, 123, ?, ?)",
                       {Value(kGastos), Value(*db::Currency::parse("100"))});
        // A dollar account of the same bank.
        prueba::fila(*admin, "IEMONEDAS",
                     {{"MON_CODIGO", std::int16_t{2}},
                      {"MON_DENOMINACION", "Dólares"},
                      {"MON_TIPOUSO", std::int16_t{0}}});
        prueba::fila(*admin, "IEBANCOSCUENTA",
                     {{"BCT_CODIGOBANCO", std::int16_t{11}},
                      {"BCT_CODIGOCTACTE", "U$S 99"},
                      {"BCT_DENOMINACION", "Galicia Dólares"},
                      {"BCT_MONEDA", std::int16_t{2}},
                      {"BCT_CLASECUENTA", std::int16_t{1}},
                      {"BCT_CUENTAFISICA", kBanco}});
    }
};

}  // namespace facturabancostest
