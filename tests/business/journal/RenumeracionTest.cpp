/*
 * Checks which external numbers journal entries receive when they are renumbered, by sub-journal
 * or for the general journal. The renumbering tests insert entries with external number 0, run
 * LAPL_NORAX::RenumerarAsientos under a numbering mode and read the stored numbers back, so a
 * remaining 0 means that the entry was passed over or the pass undone. The admin connection writes
 * and reads the rows while a separate station does the renumbering. Progress callbacks, a lock
 * held by another station and the catalogue procedure that stores a single number are covered too.
 */
#include "data/Bloqueos.h"
#include "data/Errores.h"
#include "platform/db/Catalogue.h"
#include "tests/business/journal/Contabilidad.h"

using namespace asientostest;

namespace {

class Renumeracion : public BaseContable {
  protected:
    // An entry: branch 1, number, date "yyyy-mm-dd", sub-journal; `baja` marks it deleted.
    void asiento(std::int32_t numero, const char* fecha, std::int16_t subdiario, bool baja = false) {
        // A live entry carries 01/01/1900 in ASE_FECHABAJA, not NULL; a deleted one carries a real
        // date.
        admin->execute(
            "INSERT INTO IECTBASIENTO (ASE_SUCURSAL, ASE_NUMEROASIENTOINT, ASE_FECHA, ASE_NUMEROASIENTOEXT, "
            "ASE_SUBDIARIO, ASE_FECHABAJA) VALUES (1, ?, ?, 0, ?, ?)",
            {db::Value(numero), db::Value(*db::DateTime::parse(fecha)), db::Value(subdiario),
             db::Value(baja ? db::DateTime::date(2021, 8, 1) : db::DateTime::date(1900, 1, 1))});
    }
    // Searches by internal number alone, so a test must not repeat a number in two branches.
    std::int32_t externo(std::int32_t numero) {
        return admin
            ->scalar("SELECT ASE_NUMEROASIENTOEXT FROM IECTBASIENTO WHERE ASE_NUMEROASIENTOINT = ?",
                     {db::Value(numero)})
            .toInt32();
    }
};

TEST_P(Renumeracion, SubJournalModesByMonth) {
    // 14 entries before the 15th, dated in July; one in December.
    for (int i = 1; i <= 14; ++i) asiento(i, "2021-01-10", 3);
    asiento(15, "2021-07-02", 3);
    asiento(16, "2021-12-02", 3);
    // Dated one day before entry 15, so counting it by mistake would also shift the numbers
    // expected for 15 and 16.
    asiento(17, "2021-07-01", 3, true);  // deleted: not numbered
    asiento(18, "2022-01-03", 3);        // next fiscal year: not numbered
    struct Caso {
        std::int16_t modo;
        std::int32_t julio, diciembre;
    };
    // The 14 January entries lie before the start date but still count. Mode 3 joins the running
    // count and the two-digit month: 15 and 07 give 1507, 16 and 12 give 1612. Mode 1 counts on
    // from the first number passed, so 100 + 14 = 114, then 115. Entry 16 is numbered although it
    // falls after the end date passed.
    for (Caso caso : {Caso{3, 1507, 1612}, Caso{2, 1507, 1600}, Caso{1, 114, 115}}) {
        SCOPED_TRACE(caso.modo);
        auto e = estacion("ANA");
        auto p = parametros();
        p.PAR_CTB_NUMERACIONSUBDIARIO = caso.modo;
        business::LAPL_NORAX motor(*e->s, p);
        std::string desde = "20210315";
        motor.RenumerarAsientos(desde, "20210930", true, nullptr, 100, 2021);
        EXPECT_EQ(externo(15), caso.julio);
        EXPECT_EQ(externo(16), caso.diciembre);
        EXPECT_EQ(externo(17), 0);
        EXPECT_EQ(externo(18), 0);
    }
}

TEST_P(Renumeracion, OnePassPerSubJournalRestartsTheCounter) {
    admin->execute("INSERT INTO IECTBTIPOSUBDIARIOS VALUES (1, 'Compras'), (3, 'Ventas')");
    asiento(1, "2021-02-01", 1);
    asiento(2, "2021-02-01", 3);
    asiento(3, "2021-03-01", 1);
    asiento(4, "2021-03-01", 3);
    asiento(5, "2021-03-01", 0);
    auto e = estacion("ANA");
    auto p = parametros();
    // Mode 4 puts the sub-journal after the counter: 1 and 01 give 101, 2 and 01 give 201. The
    // pass for sub-journal 3 starts again at 1, giving 103 and 203. Entry 5, in sub-journal 0, is
    // in neither pass.
    p.PAR_CTB_NUMERACIONSUBDIARIO = 4;
    business::LAPL_NORAX motor(*e->s, p);
    std::vector<std::string> leyendas;
    business::ProgresoRenumeracion progreso;
    progreso.leyenda = [&](const std::string& t) { leyendas.push_back(t); };
    progreso.refrescar = [] {};
    std::string desde = "20210101";
    motor.RenumerarAsientos(desde, "20211231", true, &progreso, 1, 2021);
    EXPECT_EQ(externo(1), 101);
    EXPECT_EQ(externo(3), 201);
    EXPECT_EQ(externo(2), 103);
    EXPECT_EQ(externo(4), 203);
    EXPECT_EQ(externo(5), 0);
    EXPECT_EQ(leyendas, (std::vector<std::string>{"RENUMERANDO SUBDIARIO: 1 Desde el : 01/01/2021",
                                                  "RENUMERANDO SUBDIARIO: 3 Desde el : 01/01/2021"}));
}

TEST_P(Renumeracion, GeneralJournalModesAndAnEmptyRange) {
    asiento(1, "2021-05-01", 0);
    asiento(2, "2021-06-01", 0);
    struct Caso {
        std::int16_t modo;
        std::int32_t primero, segundo;
    };
    // Mode 1 counts on from the 50 passed in. Mode 3 appends the month to a count from 1, which
    // does not restart in June: 105, then 206. Mode 4 appends the year: 1 and 2021 give 12021.
    for (Caso caso : {Caso{1, 50, 51}, Caso{3, 105, 206}, Caso{4, 12021, 22021}}) {
        auto e = estacion("ANA");
        auto p = parametros();
        p.PAR_CTB_NUMERACIONDIARIO = caso.modo;
        business::LAPL_NORAX motor(*e->s, p);
        // The start date is passed by variable because an empty one is filled in by the call. Both
        // entries are dated before the date it returns and are numbered all the same.
        std::string desde;
        motor.RenumerarAsientos(desde, "20211231", false, nullptr, 50, 2021);
        EXPECT_EQ(desde, "20210731");  // the session date
        EXPECT_EQ(externo(1), caso.primero);
        EXPECT_EQ(externo(2), caso.segundo);
    }
    auto e = estacion("ANA");
    business::LAPL_NORAX motor(*e->s, parametros());
    std::vector<int> valores;
    int minimo = 0, maximo = 0;
    business::ProgresoRenumeracion progreso;
    progreso.rango = [&](int a, int b) { minimo = a, maximo = b; };
    progreso.valor = [&](int v) { valores.push_back(v); };
    // No entry is dated in 2023, yet the progress display must still get a range, 1 to 2, and
    // finish at its maximum.
    std::string desde = "20230101";
    motor.RenumerarAsientos(desde, "20231231", false, &progreso, 1, 2023);
    EXPECT_EQ(minimo, 1);
    EXPECT_EQ(maximo, 2);
    EXPECT_EQ(valores.back(), 2);
}

TEST_P(Renumeracion, AnEntryLockedByAnotherStationRollsThePassBack) {
    asiento(1, "2021-05-01", 0);
    asiento(2, "2021-06-01", 0);
    auto otra = estacion("LUIS");
    // Locks the later of the two entries, so the 0 expected on entry 1 shows that no number
    // survives the failure.
    ASSERT_TRUE(data::IEBloquearReg(*otra->s, data::kBaseDeDatos, "IECTBASIENTO",
                                    business::ClaveBloqueoAsiento(1, 2), "Modificación de Asiento"));
    auto e = estacion("ANA");
    business::LAPL_NORAX motor(*e->s, parametros());
    // Shortens the wait for the lock so that the failure comes quickly.
    motor.EsperaBloqueoRenumeracion = std::chrono::seconds(1);
    std::string desde = "20210101";
    std::int32_t numero = 0;
    try {
        motor.RenumerarAsientos(desde, "20211231", false, nullptr, 1, 2021);
    } catch (const config::ErrorEjecucion& ex) {
        numero = ex.numero();
    }
    EXPECT_EQ(numero, business::kErrorBloqueoAsiento);
    EXPECT_EQ(externo(1), 0);
    // The one lock left is the one LUIS took; the failed pass must leave none of its own.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IEBLOQUEOS"), 1);
}

// The external number goes to the entry under its branch and internal number; an entry gone by then
// (another station deleted it meanwhile) answers 46, a failed write, and nothing else changes.
TEST_P(Renumeracion, ANumberForAnEntryThatIsGoneAnswers46) {
    asiento(7, "2021-05-01", 0);
    const db::Catalogue& cat = db::Catalogue::global();
    auto llamar = [&](std::int16_t sucursal, std::int32_t numero, std::int32_t nuevo) {
        return cat
            .call(*admin, "Act_Asiento_NroExterno",
                  {db::Value(sucursal), db::Value(numero), db::Value(nuevo), db::Value(std::int16_t{1})})
            .returnValue.toInt32();
    };
    EXPECT_EQ(llamar(1, 7, 15), 0);
    EXPECT_EQ(externo(7), 15);
    EXPECT_EQ(llamar(1, 8, 16), 46);
    // Entry 7 exists only in branch 1, so the right number under the wrong branch also misses, and
    // the 15 stays.
    EXPECT_EQ(llamar(2, 7, 17), 46);
    EXPECT_EQ(externo(7), 15);
}

ORV_ON_BOTH_ENGINES(Renumeracion);

}  // namespace
