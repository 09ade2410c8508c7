// What the current-account analysis tests share: the account fixture with the parameter row (pesos 1,
// dollar 2), the two currencies, the company heading of the listings, the forms library, and the rows
// an analysis reads (instalments of IECTASCTES, groupings) written in a line each.
#pragma once

#include "forms/Libreria.h"
#include "tests/accounts/Cuentas.h"
#include "treasury/library/Parametros.h"

#include <memory>
#include <string>
#include <vector>

namespace analisistest {

class Analisis : public cuentastest::Cuentas {
  protected:
    void SetUp() override {
        Cuentas::SetUp();
        if (IsSkipped()) return;
        prueba::parametrosEmpresa(*admin, {{"PAR_GEN_FECHASINI", db::Value("19000101")},
                                           {"PAR_GEN_MONEDAPESOS", db::Value(std::int16_t{1})},
                                           {"PAR_GEN_MONEDADOLARES", db::Value(std::int16_t{2})},
                                           {"PAR_FECHAINICIO_RESTO", db::Value("20200101")}});
        admin->execute(
            "INSERT INTO IEMONEDAS (MON_CODIGO, MON_DENOMINACION, MON_SIGLA, MON_TIPOUSO) VALUES "
            "(1, 'PESOS', '$', 0), (2, 'DOLAR', 'U$S', 0)");
        admin->execute(
            "INSERT INTO DATOSLISTADOS (DAT_CODIGO, DAT_EMPRESA, DAT_CALLE, DAT_NUMERO, DAT_CODIGOPOSTAL, "
            "DAT_LOCALIDAD, DAT_TELEFONOS) VALUES (1, 'Acopios del Sur S.A.', 'Belgrano', '455', '2600', "
            "'Venado Tuerto', '03462-421000')");
        treasury::IECargarParametros(s());
        lib_ = std::make_unique<forms::Libreria>(host_);
    }
    void TearDown() override {
        lib_.reset();
        Cuentas::TearDown();
    }

    // One instalment of a voucher of the account, due on the day, in pesos (or in dollars at `cambio`).
    void cuota(std::int16_t uen, std::int32_t codigo, const db::DateTime& vencimiento, const char* afectacion,
               const std::string& importe, std::int16_t moneda = 1, const std::string& importeMoneda = "") {
        prueba::fila(*admin, "IECTASCTES",
                     {{"DEU_TIPOENTIDAD", db::Value(std::int16_t{1})},
                      {"DEU_CODIGOUEN", db::Value(uen)},
                      {"DEU_CODIGOMAE", db::Value(codigo)},
                      {"DEU_TIPOCONCTACTE", db::Value("CC")},
                      {"DEU_CONCEPTOCTACTE", db::Value(afectacion[0] == 'D' ? "FCV" : "REC")},
                      {"DEU_LETRACBANTE", db::Value("A")},
                      {"DEU_PUNTOVENTACBANTE", db::Value(std::int16_t{1})},
                      {"DEU_NUMEROCBANTE", db::Value(++numero_)},
                      {"DEU_FECHACBANTE", db::Value(vencimiento)},
                      {"DEU_CUOTA", db::Value(std::int16_t{1})},
                      {"DEU_FECHADEUDA", db::Value(vencimiento)},
                      {"DEU_AFECTACION", db::Value(afectacion)},
                      {"DEU_MONEDA", db::Value(moneda)},
                      {"DEU_IMPORTELOCAL", db::Value(*db::Currency::parse(importe))},
                      {"DEU_IMPORTEMONEDA",
                       db::Value(*db::Currency::parse(importeMoneda.empty() ? importe : importeMoneda))}});
    }
    static db::DateTime dia(int d, int m, int a) { return db::DateTime::date(a, m, d); }

    static std::vector<std::string> columna(const ui::Grid& g, int col, int filas = -1) {
        std::vector<std::string> out;
        for (int r = 1; r <= (filas < 0 ? g.maxRows() : filas); ++r) out.push_back(g.text(r, col));
        return out;
    }
    // The grid's row whose account column (`col`) holds the code.
    static int filaDe(const ui::Grid& g, int col, std::int32_t codigo) {
        for (int r = 1; r <= g.maxRows(); ++r)
            if (g.value(r, col) == std::to_string(codigo)) return r;
        return -1;
    }

    std::unique_ptr<forms::Libreria> lib_;
    std::int32_t numero_ = 0;
};

}  // namespace analisistest
