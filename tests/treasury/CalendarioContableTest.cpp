/*
 * Checks the session's accounting settings and the adjustment coefficients through the library
 * functions that use them. Each test first loads the settings with cargarParametros; parametro
 * then changes one column and reloads, since the functions work from the copy in
 * s().GLO_ParametrosIE and not from the table. Resetting that copy leaves the session without
 * settings, and the functions differ there: the fiscal year throws, while the entry number and the
 * minimum difference fall back to a plain result.
 */
#include "tests/treasury/Tesoreria.h"
#include "treasury/library/CalendarioContable.h"

#include <string>

namespace {

using tesoreriatest::pesos;

class CalendarioContable : public tesoreriatest::BaseTesoreria {
  protected:
    // The column name is joined into the statement because a placeholder can stand only for a
    // value. The UPDATE inserts nothing, so the settings row must be there beforehand.
    void parametro(const char* columna, const db::Value& valor) {
        admin->execute(std::string("UPDATE IEPARAMETROS SET ") + columna + " = ?", {valor});
        treasury::IECargarParametros(s());
    }
};

TEST_P(CalendarioContable, TheFiscalYearOfTheLoadedYearEnd) {
    cargarParametros({{"PAR_CTB_FINEJERCICIO", db::Value("0630")}});
    // The year-end is month and day, so 0630 closes the year on 30 June, that day included:
    // 30/06/2021 still falls in 01/07/2020 to 30/06/2021, and the next day opens the following
    // year.
    struct {
        db::DateTime fecha, inicio, fin;
    } casos[] = {
        {db::DateTime::date(2021, 6, 30), db::DateTime::date(2020, 7, 1), db::DateTime::date(2021, 6, 30)},
        {db::DateTime::date(2021, 7, 1), db::DateTime::date(2021, 7, 1), db::DateTime::date(2022, 6, 30)},
    };
    for (const auto& c : casos) {
        db::DateTime inicio, fin;
        treasury::ObtenerEjercicioContable(s(), c.fecha, inicio, fin);
        EXPECT_EQ(inicio, c.inicio) << c.fecha.ddmmyyyy();
        EXPECT_EQ(fin, c.fin) << c.fecha.ddmmyyyy();
    }
    parametro("PAR_CTB_FINEJERCICIO", "1231");
    for (int mes : {1, 6, 12}) {
        db::DateTime inicio, fin;
        treasury::ObtenerEjercicioContable(s(), db::DateTime::date(2021, mes, mes == 12 ? 31 : 1), inicio,
                                           fin);
        EXPECT_EQ(inicio, db::DateTime::date(2021, 1, 1)) << mes;
        EXPECT_EQ(fin, db::DateTime::date(2021, 12, 31)) << mes;
    }
    // The routine leaves a bad year-end, or none, to its caller.
    db::DateTime inicio, fin;
    parametro("PAR_CTB_FINEJERCICIO", "13");
    EXPECT_ANY_THROW(treasury::ObtenerEjercicioContable(s(), db::DateTime::date(2021, 3, 1), inicio, fin));
    s().GLO_ParametrosIE.reset();
    EXPECT_ANY_THROW(treasury::ObtenerEjercicioContable(s(), db::DateTime::date(2021, 3, 1), inicio, fin));
}

TEST_P(CalendarioContable, EntryNumbersByDisplayMode) {
    cargarParametros();
    // A number too short to be cut stays whole, and one with just enough digits keeps the bar in
    // front: in mode 2, 5 gives 5 and 12 gives /12; in mode 5 for the sub-journal 123 stays as it
    // is, and in mode 6 1234 gives /12/34. Mode 4 cuts four digits for the journal but two for the
    // sub-journal.
    struct {
        std::int16_t modo;
        std::uint8_t subdiario;
        std::int32_t numero;
        const char* texto;
    } casos[] = {
        {1, 0, 123456, "123456"},
        {1, 1, 123456, "123456"},
        {2, 0, 123456, "1234/56"},
        {3, 1, 123456, "1234/56"},
        {2, 0, 5, "5"},
        {2, 0, 12, "/12"},
        {4, 0, 123456, "12/3456"},
        {4, 1, 123456, "1234/56"},
        {4, 0, 123, "123"},
        {5, 0, 123456, "123456"},
        {5, 1, 123456, "12/34/56"},
        {6, 1, 1234, "/12/34"},
        {5, 1, 123, "123"},
        {7, 1, 123456, "123456"},
    };
    for (const auto& c : casos) {
        // The other column is held at 2 so that reading the wrong one would show: a mode 1 case
        // would give 1234/56 in place of 123456.
        parametro(c.subdiario ? "PAR_CTB_NUMERACIONSUBDIARIO" : "PAR_CTB_NUMERACIONDIARIO", c.modo);
        // The other setting never decides.
        parametro(c.subdiario ? "PAR_CTB_NUMERACIONDIARIO" : "PAR_CTB_NUMERACIONSUBDIARIO", std::int16_t{2});
        EXPECT_EQ(treasury::FormatearNumeroAsiento(s(), c.subdiario, c.numero), c.texto)
            << "mode " << c.modo << " sub-journal " << int(c.subdiario) << " " << c.numero;
    }
    s().GLO_ParametrosIE.reset();
    EXPECT_EQ(treasury::FormatearNumeroAsiento(s(), 0, 123456), "123456");
}

TEST_P(CalendarioContable, TheMinimumExchangeDifferenceAndTheAdjustmentCoefficients) {
    cargarParametros({{"PAR_CTB_CONTDCMINIMA", db::Value(pesos("12.5"))}});
    treasury::CargarDiferenciaCambioMinima(s());
    EXPECT_EQ(s().DiferenciaCambioMinima, pesos("12.5"));
    parametro("PAR_CTB_CONTDCMINIMA", db::Value());
    treasury::CargarDiferenciaCambioMinima(s());
    EXPECT_EQ(s().DiferenciaCambioMinima, pesos("0"));
    // Set to 3 because the previous step already left 0; the 0 expected below then proves that the
    // function writes it.
    s().DiferenciaCambioMinima = pesos("3");
    s().GLO_ParametrosIE.reset();  // not loaded
    treasury::CargarDiferenciaCambioMinima(s());
    EXPECT_EQ(s().DiferenciaCambioMinima, pesos("0"));

    const db::DateTime cierre = db::DateTime::date(2023, 12, 31);
    prueba::fila(*admin, "IECTBCOEFICIENTESAJUSTES",
                 {{"CAJ_FECHACIERRE", cierre}, {"CAJ_ANIOMES", "202301"}, {"CAJ_COEFICIENTE", 2.11223344}});
    // This month has a row but no coefficient, and it gives the same 0 as a month or closing date
    // with no row, so the result can't tell the two apart.
    prueba::fila(*admin, "IECTBCOEFICIENTESAJUSTES",
                 {{"CAJ_FECHACIERRE", cierre}, {"CAJ_ANIOMES", "202302"}});
    EXPECT_DOUBLE_EQ(treasury::ObtenerCoeficienteAjuste(s(), cierre, "202301"), 2.11223344);
    EXPECT_EQ(treasury::ObtenerCoeficienteAjuste(s(), cierre, "202302"), 0);
    EXPECT_EQ(treasury::ObtenerCoeficienteAjuste(s(), db::DateTime::date(2022, 12, 31), "202301"), 0);
    EXPECT_EQ(treasury::ObtenerCoeficienteAjuste(s(), cierre, ""), 0);
}

ORV_ON_BOTH_ENGINES(CalendarioContable);

}  // namespace
