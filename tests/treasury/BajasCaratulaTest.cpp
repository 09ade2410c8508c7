// The removals by carátula a treasury document's deletion calls: its current-account movements with
// their tax detail, its freight-voucher applications, its bank movements, its exchange differences and
// the payments it applied. Each removes only the
// rows of the carátula named, and refuses, removing nothing, when a movement is still in use. On both
// engines.
#include "platform/db/Catalogue.h"
#include "platform/db/Error.h"
#include "tests/treasury/Tesoreria.h"

#include <string>

namespace {

using db::Value;

// Seeds four movements with their tax items and differences, three freight rows and four bank
// movements, and reduces what is left to one string. A single comparison then shows which rows
// went and which stayed, in each table at once.
class BajasCaratula : public tesoreriatest::BaseTesoreria {
  protected:
    void SetUp() override {
        BaseTesoreria::SetUp();
        // A skip raised in the base SetUp only ends that function; without this return the inserts
        // would still run in a test that has been called off.
        if (IsSkipped()) return;
        // Carátula 1-77 wrote two movements (one with a tax item), one freight application, two bank
        // movements and two exchange differences; 1-78 and rows of no carátula (0-0) are another
        // document's.
        for (const auto& [caratula, numero] :
             {std::pair{77, 100001}, {77, 100002}, {78, 100003}, {0, 100009}}) {
            const db::DateTime f = db::DateTime::date(2024, 12, 2);
            prueba::fila(*admin, "IECTASCTES",
                         {{"DEU_TIPOENTIDAD", std::int16_t{1}},
                          {"DEU_CODIGOUEN", std::int16_t{1}},
                          {"DEU_CODIGOMAE", std::int32_t{1}},
                          {"DEU_TIPOCONCTACTE", "ND"},
                          {"DEU_CONCEPTOCTACTE", "RCH"},
                          {"DEU_LETRACBANTE", "D"},
                          {"DEU_PUNTOVENTACBANTE", std::int16_t{1}},
                          {"DEU_NUMEROCBANTE", std::int32_t{numero}},
                          {"DEU_FECHACBANTE", f},
                          {"DEU_CUOTA", std::int16_t{1}},
                          {"DEU_FECHADEUDA", f},
                          {"DEU_SUCURSAL", std::int16_t{1}},
                          {"DEU_CARATULA", std::int32_t{caratula}}});
            // The row names no carátula and is tied to its movement by the voucher key. The
            // removal therefore has to reach it through the movement, and quedan has to join the
            // two tables to show whose it is.
            prueba::fila(*admin, "IECTASCTESIM",
                         {{"DIM_CODIGOUEN", std::int16_t{1}},
                          {"DIM_CODIGOMAE", std::int32_t{1}},
                          {"DIM_TIPOCONCTACTE", "ND"},
                          {"DIM_CONCEPTOCTACTE", "RCH"},
                          {"DIM_LETRACBANTE", "D"},
                          {"DIM_PUNTOVENTACBANTE", std::int16_t{1}},
                          {"DIM_NUMEROCBANTE", std::int32_t{numero}},
                          {"DIM_FECHACBANTE", f},
                          {"DIM_IMPUESTO", std::int16_t{1}}});
            prueba::fila(*admin, "IECTASCTESDC",
                         {{"DDC_TIPOENTIDAD", std::int16_t{1}},
                          {"DDC_CODIGOUEN", std::int16_t{1}},
                          {"DDC_CODIGOMAE", std::int32_t{1}},
                          {"DDC_TIPOCONCTACTE", "ND"},
                          {"DDC_CONCEPTOCTACTE", "RCH"},
                          {"DDC_LETRACBANTE", "D"},
                          {"DDC_PUNTOVENTACBANTE", std::int16_t{1}},
                          {"DDC_NUMEROCBANTE", std::int32_t{numero}},
                          {"DDC_FECHACBANTE", f},
                          {"DDC_CUOTA", std::int16_t{1}},
                          {"DDC_NUMERODC", std::int16_t{1}},
                          {"DDC_SUCURSAL", std::int16_t{1}},
                          {"DDC_CARATULA", std::int32_t{caratula}}});
            // Movement 100002 gets no freight application, so the freight part starts as 77 78 0
            // while the other parts start as 77 77 78 0.
            if (numero == 100002) continue;
            prueba::fila(*admin, "IECTASCTESFL",
                         {{"DFL_CODIGOUEN", std::int16_t{1}},
                          {"DFL_CODIGOMAE", std::int32_t{1}},
                          {"DFL_TIPOCONCTACTE", "ND"},
                          {"DFL_CONCEPTOCTACTE", "RCH"},
                          {"DFL_LETRACBANTE", "D"},
                          {"DFL_PUNTOVENTACBANTE", std::int16_t{1}},
                          {"DFL_NUMEROCBANTE", std::int32_t{numero}},
                          {"DFL_FECHACBANTE", f},
                          {"DFL_FECHADEUDA", f},
                          {"DFL_SUCURSAL", std::int16_t{1}},
                          {"DFL_CARATULA", std::int32_t{caratula}}});
        }
        // The keys sort as text in the order given here, since 0000000042 comes before 0000000043
        // and 0000000044, and the ending 1 before 2, so the bank part also reads 77 77 78 0.
        for (const auto& [caratula, clave] : {std::pair{77, "0000000042-C:1-77-1"},
                                              {77, "0000000042-C:1-77-2"},
                                              {78, "0000000043-C:1-78-1"},
                                              {0, "0000000044"}})
            prueba::fila(*admin, "IEBANCOSCTACTE",
                         {{"DEU_CODIGOBANCO", std::int16_t{11}},
                          {"DEU_CODIGOCTACTE", "4417/21"},
                          {"DEU_FECHAMOVIMIENTO", db::DateTime::date(2024, 12, 2)},
                          {"DEU_TIPOCONCTACTE", "BA"},
                          {"DEU_CONCEPTOCTACTE", "RZ"},
                          {"DEU_CLAVEMOVIMIENTO", clave},
                          {"DEU_DIVISMOVIMIENTO", "1"},
                          {"DEU_CAR_SUCURSAL", std::int16_t{1}},
                          {"DEU_CAR_CARATULA", std::int32_t{caratula}}});
    }
    // Takes the carátula before the branch so that the calls for 1-77 need name neither, but hands
    // them to the procedure as branch, then number. The third argument is 1 in each call. A
    // refusal leaves as an exception, so a returned value means the procedure ran to its end.
    db::CallResult baja(const char* procedimiento, std::int32_t caratula = 77, std::int16_t sucursal = 1) {
        return db::Catalogue::global().call(*admin, procedimiento,
                                            {Value(sucursal), Value(caratula), Value(std::int16_t{1})});
    }
    // The carátulas left in each table, in order: movements, tax items, freight, bank, differences.
    std::string quedan() {
        std::string r;
        // The first query fills r, and from then on each table adds a bar before its values. The
        // rows of 78 and of carátula 0 stay in IECTASCTES throughout, so r is not empty after the
        // first query and each table keeps its place in the string.
        for (const char* sql :
             {"SELECT DEU_CARATULA AS C FROM IECTASCTES ORDER BY DEU_NUMEROCBANTE",
              "SELECT DEU_CARATULA AS C FROM IECTASCTESIM JOIN IECTASCTES ON DEU_NUMEROCBANTE = "
              "DIM_NUMEROCBANTE ORDER BY DIM_NUMEROCBANTE",
              "SELECT DFL_CARATULA AS C FROM IECTASCTESFL ORDER BY DFL_NUMEROCBANTE",
              "SELECT DEU_CAR_CARATULA AS C FROM IEBANCOSCTACTE ORDER BY DEU_CLAVEMOVIMIENTO",
              "SELECT DDC_CARATULA AS C FROM IECTASCTESDC ORDER BY DDC_NUMEROCBANTE"}) {
            if (!r.empty()) r += " |";
            for (db::RecordSet q = admin->query(sql); !q.eof(); q.moveNext()) r += " " + q["C"].toText();
        }
        // The join above hides a tax item whose movement is gone, so the items are also counted on
        // their own. After Baja_CtaCte_X_Caratula the join gives 78 0 whether or not the items of
        // 100001 and 100002 went; only the count, 2 rather than 4, proves it.
        const db::Value im = admin->scalar("SELECT COUNT(*) FROM IECTASCTESIM");
        return r + " | " + im.toText() + " tax items";
    }
};

// Each removal takes the rows of its carátula and leaves the other carátula's and those of no
// carátula; the key 0-0 and a carátula that wrote nothing remove nothing.
TEST_P(BajasCaratula, EachRemovesOnlyItsCaratulasRows) {
    const std::string todo = quedan();
    // An ASSERT, since the expected strings below are this one with some 77s taken out: if the
    // rows were not written as planned, the cases would mean nothing.
    ASSERT_EQ(todo, " 77 77 78 0 | 77 77 78 0 | 77 78 0 | 77 77 78 0 | 77 77 78 0 | 4 tax items");
    const struct {
        const char* procedimiento;
        const char* despues;
    } casos[] = {
        {"Baja_CtaCte_X_Caratula", " 78 0 | 78 0 | 77 78 0 | 77 77 78 0 | 77 77 78 0 | 2 tax items"},
        {"Baja_IectasctesFLCaratula",
         " 77 77 78 0 | 77 77 78 0 | 78 0 | 77 77 78 0 | 77 77 78 0 | 4 tax items"},
        {"Baja_CtaCteBancaria_X_Caratula",
         " 77 77 78 0 | 77 77 78 0 | 77 78 0 | 78 0 | 77 77 78 0 | 4 tax items"},
        {"Baja_CtaCteDC_X_Caratula", " 77 77 78 0 | 77 77 78 0 | 77 78 0 | 77 77 78 0 | 78 0 | 4 tax items"},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.procedimiento);
        admin->begin();
        EXPECT_EQ(baja(k.procedimiento, 0, 0).returnValue.toInt32(), 0);
        EXPECT_EQ(baja(k.procedimiento, 79).returnValue.toInt32(), 0);
        EXPECT_EQ(quedan(), todo);
        EXPECT_EQ(baja(k.procedimiento).returnValue.toInt32(), 0);
        EXPECT_EQ(quedan(), k.despues);
        admin->rollback();
    }
}

// A movement still in use refuses the whole removal: a note with payments applied, a bank movement
// already reconciled, an exchange difference a note has settled.
TEST_P(BajasCaratula, AMovementInUseRefusesAndRemovesNothing) {
    const std::string todo = quedan();
    admin->execute("UPDATE IECTASCTES SET DEU_IMPORTEPAGADO = 10 WHERE DEU_NUMEROCBANTE = 100002");
    try {
        baja("Baja_CtaCte_X_Caratula");
        // Reached only if the call returns. Without it, a call that neither removed nor refused
        // anything would pass, because the comparison below would still hold.
        ADD_FAILURE() << "a paid note was removed";
    } catch (const db::ProcedureRefusal& e) {
        EXPECT_EQ(std::string(e.what()),
                  "El comprobante ND RCH D 1-100002 de la cuenta 1-1 tiene pagos aplicados.");
    }
    EXPECT_EQ(quedan(), todo);

    admin->execute(
        "UPDATE IEBANCOSCTACTE SET DEU_CONC_TIPO = 1 WHERE DEU_CLAVEMOVIMIENTO = '0000000042-C:1-77-2'");
    try {
        baja("Baja_CtaCteBancaria_X_Caratula");
        ADD_FAILURE() << "a reconciled movement was removed";
    } catch (const db::ProcedureRefusal& e) {
        EXPECT_EQ(std::string(e.what()),
                  "El movimiento bancario 0000000042-C:1-77-2 del banco 11, cuenta 4417/21, está conciliado: "
                  "desconcílielo antes de eliminarlo.");
    }
    EXPECT_EQ(quedan(), todo);

    admin->execute(
        "UPDATE IECTASCTESDC SET DDC_APL_TIPOCONCTACTE = 'NC', DDC_APL_NUMEROCBANTE = 501 WHERE "
        "DDC_NUMEROCBANTE = 100002");
    try {
        baja("Baja_CtaCteDC_X_Caratula");
        ADD_FAILURE() << "a settled difference was removed";
    } catch (const db::ProcedureRefusal& e) {
        EXPECT_EQ(
            std::string(e.what()),
            "La diferencia de cambio de la carátula 1-77 ya fue aplicada por la nota 501: elimine la nota "
            "antes.");
    }
    EXPECT_EQ(quedan(), todo);
}

// A payment the deletion would take back that is not there refuses naming the instalment and the
// carátula: a deletion run twice reverses nothing the second time.
TEST_P(BajasCaratula, APaymentNotThereRefusesNamingItsInstalmentAndCaratula) {
    try {
        // The voucher itself exists, as SetUp wrote 1-100001 with instalment 1 under 1-77 on 2
        // December 2024, but this class writes no payment for it. The refusal is thus about the
        // payment and not about a missing voucher.
        db::Catalogue::global().call(
            *admin, "Baja_PagoAplicadoCtaCte",
            {Value(std::int16_t{1}), Value(std::int16_t{1}), Value(std::int32_t{1}), Value(std::int32_t{1}),
             Value("ND"), Value("RCH"), Value("D"), Value(std::int16_t{1}), Value(std::int32_t{100001}),
             Value("02/12/2024"), Value(std::int16_t{1}), Value("1"), Value("77"), Value("3"),
             Value(std::int16_t{1})});
        ADD_FAILURE() << "a payment that is not there was taken back";
    } catch (const db::ProcedureRefusal& e) {
        EXPECT_EQ(std::string(e.what()),
                  "El pago de la cuota 1 del comprobante ND RCH D 1-100001 por la carátula 1-77 no existe.");
    }
}

ORV_ON_BOTH_ENGINES(BajasCaratula);

}  // namespace
