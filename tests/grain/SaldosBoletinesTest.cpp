// The grain balances by their eight values and the campaign delete; the quality bulletins' header and
// analysis lines with the next bulletin number; the sales-quality listing's row.
#include "grain/records/CLS_BoletinCabeza.h"
#include "grain/records/CLS_BusLogic.h"
#include "grain/records/CLS_LST_CalidVta.h"
#include "grain/records/CLS_SaldosCereal.h"
#include "tests/grain/ProcedimientosEscuchados.h"
#include "tests/support/Empresa.h"

#include <gtest/gtest.h>

namespace {

using db::Value;
using grain::CLS_BoletinAnalisis;
using grain::CLS_BoletinCabeza;
using grain::CLS_LST_CalidVta;
using grain::CLS_SaldosCereal;

// Day zero of OLE Automation dates, which is what a null date column reads as in these records.
const db::DateTime kVacia{1899, 12, 30, 0, 0, 0};

// Gives Value a 16-bit integer, where a plain literal would make a 32-bit one. The cast does not
// check the range, so callers pass numbers that fit.
std::int16_t i16(int v) {
    return static_cast<std::int16_t>(v);
}

// Holds one workstation and the helpers that open and close its business transaction. The writers
// work on that connection, while the admin connection checks the tables from outside.
class SaldosBoletines : public prueba::EmpresaTest {
  protected:
    void SetUp() override {
        prueba::EmpresaTest::SetUp();
        if (IsSkipped()) return;
        ana = estacion("ANA", "PC-ANA");
    }
    data::Session& s() { return **ana; }
    // ConectarASQL has to come first, because it provides the connection on which the transaction
    // begins. A failed ASSERT in this helper leaves the helper and not the calling test.
    void empezar(data::Session& x) {
        ASSERT_TRUE(business::CLS_BusLogic(x).ConectarASQL());
        x.GLO_ConexionNegocio->begin();
    }
    void empezar() { empezar(s()); }
    // Ends the transaction and then drops the connection, so the next empezar opens a fresh one.
    // Between the two calls the session has no business connection, and several tests use that gap
    // to make a writer fail.
    void terminar(data::Session& x, bool confirmar = true) {
        if (confirmar)
            x.GLO_ConexionNegocio->commit();
        else
            x.GLO_ConexionNegocio->rollback();
        x.GLO_ConexionNegocio.reset();
    }
    void terminar(bool confirmar = true) { terminar(s(), confirmar); }
    // A balance of account 1-1001, grain 1, campaign 2024, plant UEN 2, at `planta` and `silo`.
    static void saldo(CLS_SaldosCereal& c, std::int32_t planta, std::int16_t silo, std::int32_t kilos) {
        // Fills the eight key values plus kilos, date and remarks. The cancellation values, the
        // origin and the TRA_ stamps stay unset, so a test that needs them assigns them
        // afterwards.
        c["UenCuenta"] = Value(i16(1));
        c["NumeroCuenta"] = Value(1001);
        c["CEREAL"] = Value(i16(1));
        c["Campania"] = Value(i16(2024));
        c["TipoSaldo"] = Value("A");
        c["UENPLANTA"] = Value(i16(2));
        c["CODIGOPLANTA"] = Value(planta);
        c["CODIGOSILO"] = Value(silo);
        c["KilosSaldo"] = Value(kilos);
        c["Fecha"] = Value(db::DateTime::date(2024, 6, 30));
        c["OBSERVACIONES"] = Value("Saldo de cierre");
    }
    std::int32_t cuenta(const std::string& sql) { return admin->scalar(sql).toInt32(); }
    std::unique_ptr<prueba::Estacion> ana;
};
ORV_ON_BOTH_ENGINES(SaldosBoletines);

// Plant and silo are part of a balance's name: two silos of one plant UEN are two balances, read,
// changed and deleted apart; zeros name a balance kept without a plant.
TEST_P(SaldosBoletines, TwoSilosOfAPlantAreTwoBalances) {
    CLS_SaldosCereal a(s());
    saldo(a, 5, 1, 8000);
    CLS_SaldosCereal b(s());
    saldo(b, 5, 2, 1500);
    CLS_SaldosCereal sinPlanta(s());
    saldo(sinPlanta, 0, 0, 300);
    // Has to follow saldo, which sets the plant UEN to 2; with plant and silo already 0, this
    // makes all three parts zero.
    sinPlanta["UENPLANTA"] = Value(i16(0));
    empezar();
    ASSERT_TRUE(a.Alta_SaldosCereal(a));
    ASSERT_TRUE(b.Alta_SaldosCereal(b));
    ASSERT_TRUE(sinPlanta.Alta_SaldosCereal(sinPlanta));
    terminar();
    // Three rows were stored, and the one without a plant has UEN 0, so two are counted.
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM SALDOSCEREAL WHERE SCA_UENPLANTA = 2"), 2);

    // One object serves all the reads below. The arguments run account UEN, account, grain,
    // campaign, plant UEN, plant, silo and type, so 2, 5, 2 asks for silo 2 and its 1500 kilos.
    CLS_SaldosCereal l(s());
    ASSERT_TRUE(l.Get_SaldosCereal(1, 1001, 1, 2024, 2, 5, 2, "A"));
    EXPECT_EQ(l["KilosSaldo"], Value(std::int32_t{1500}));
    EXPECT_EQ(l["OBSERVACIONES"], Value("Saldo de cierre"));
    EXPECT_EQ(l["Fecha"].valor().toDate(), db::DateTime::date(2024, 6, 30));
    ASSERT_TRUE(l.Get_SaldosCereal(1, 1001, 1, 2024, 0, 0, 0, "A"));
    EXPECT_EQ(l["KilosSaldo"], Value(std::int32_t{300}));
    // Not stored: false, no box, nothing changed.
    EXPECT_FALSE(l.Get_SaldosCereal(1, 1001, 1, 2024, 2, 5, 3, "A"));
    EXPECT_EQ(l["KilosSaldo"], Value(std::int32_t{300}));
    data::Recordset rs;
    EXPECT_TRUE(l.Get_SaldosCereal_Local(rs, 1, 1001, 1, 2024, 2, 5, 1, "A"));

    // Silo 2 is changed and silo 1 deleted in the same transaction; if either writer ignored the
    // silo, the reads that follow would find 1500 kilos, or a row too many or too few.
    b["KilosSaldo"] = Value(1700);
    empezar();
    ASSERT_TRUE(b.Modi_SaldosCereal(b));
    ASSERT_TRUE(a.Baja_SaldosCereal(a));
    terminar();
    ASSERT_TRUE(l.Get_SaldosCereal(1, 1001, 1, 2024, 2, 5, 2, "A"));
    EXPECT_EQ(l["KilosSaldo"], Value(std::int32_t{1700}));
    EXPECT_FALSE(l.Get_SaldosCereal(1, 1001, 1, 2024, 2, 5, 1, "A"));
    // Covers the failed reads as well: a balance that is not found is reported by the return value
    // alone.
    EXPECT_TRUE(ana->host.messages().empty());
}

// A balance whose every value differs: each lands in its own column, the key read finds it by its
// eight values in their order and copies each column into its own property, and the update rewrites
// them. A balance stored before the later columns existed reads its nulls as empty.
TEST_P(SaldosBoletines, EachValueOfTheBalanceInItsOwnColumn) {
    // Ties a property of the record to its column, with the value to insert and a different one
    // for the update, so a column the update forgets shows up with its old value.
    struct Campo {
        const char* propiedad;
        const char* columna;
        Value alta;
        Value modi;
    };
    // Within each pass no two of these values are equal, and none repeats a key value, so two
    // swapped columns cannot cancel out. The 40-character remarks would also show a text cut
    // short.
    const std::vector<Campo> campos = {
        {"Fecha", "SCA_FECHA", Value(db::DateTime::date(2024, 6, 30)),
         Value(db::DateTime::date(2024, 7, 31))},
        {"KilosSaldo", "SCA_KILOSSALDO", Value(8000), Value(8100)},
        {"CANCELACEREAL", "SCA_CANCELACEREAL", Value(i16(11)), Value(i16(21))},
        {"CANCELACAMPANIA", "SCA_CANCELACAMPANIA", Value(i16(2023)), Value(i16(2022))},
        {"CANCELAKILOS", "SCA_CANCELAKILOS", Value(-400), Value(-500)},
        {"CANCELAFECHA", "SCA_CANCELAFECHA", Value(db::DateTime::date(2024, 5, 15)),
         Value(db::DateTime::date(2024, 5, 16))},
        {"OBSERVACIONES", "SCA_OBSERVACIONES", Value(std::string(40, 'o')), Value(std::string(40, 'p'))},
        {"ORIGENSALDO", "SCA_ORIGENSALDO", Value("M"), Value("T")},
        {"TRA_OPERACION", "TRA_OPERACION", Value("A"), Value("M")},
        {"TRA_IDENTIFICACION", "TRA_IDENTIFICACION", Value(77), Value(78)},
        {"TRA_SUCURSAL", "TRA_SUCURSAL", Value(i16(9)), Value(i16(19))},
    };
    CLS_SaldosCereal a(s());
    // The key values differ from one another too: 3, 4, 6, 8 and 70 would expose arguments passed
    // in the wrong order.
    a["UenCuenta"] = Value(i16(3));
    a["NumeroCuenta"] = Value(1001);
    a["CEREAL"] = Value(i16(4));
    a["Campania"] = Value(i16(2024));
    a["TipoSaldo"] = Value("D");
    a["UENPLANTA"] = Value(i16(6));
    a["CODIGOPLANTA"] = Value(70);
    a["CODIGOSILO"] = Value(i16(8));
    for (const Campo& c : campos) a[c.propiedad] = c.alta;
    // Looks at the row twice, by a plain query on the columns and through the key read. A swap
    // made alike by the insert and the read would pass the second look but not the first.
    auto revisar = [&](bool modi) {
        db::RecordSet rs = admin->query(
            "SELECT * FROM SALDOSCEREAL WHERE SCA_UENCUENTA = 3 AND SCA_NUMEROCUENTA = 1001 AND SCA_CEREAL = "
            "4 "
            "AND SCA_CAMPANIA = 2024 AND SCA_TIPOSALDO = 'D' AND SCA_UENPLANTA = 6 AND SCA_CODIGOPLANTA = 70 "
            "AND SCA_CODIGOSILO = 8");
        ASSERT_FALSE(rs.eof());
        CLS_SaldosCereal l(s());
        ASSERT_TRUE(l.Get_SaldosCereal(3, 1001, 4, 2024, 6, 70, 8, "D"));
        for (const Campo& c : campos) {
            SCOPED_TRACE(c.columna);
            const Value& esperado = modi ? c.modi : c.alta;
            // Raw columns are compared as dates or as text, which does not depend on the integer
            // width the engine returns; the property below must equal the expected Value itself.
            if (esperado.type() == db::Type::Date)
                EXPECT_EQ(rs[c.columna].toDate(), esperado.toDate());
            else
                EXPECT_EQ(rs[c.columna].toText(), esperado.toText());
            EXPECT_EQ(l[c.propiedad].valor(), esperado);
        }
        // The key is not in campos, so the read is checked here for copying its eight values as
        // well.
        for (const auto& [propiedad, valor] :
             std::vector<std::pair<const char*, Value>>{{"UenCuenta", Value(i16(3))},
                                                        {"NumeroCuenta", Value(1001)},
                                                        {"CEREAL", Value(i16(4))},
                                                        {"Campania", Value(i16(2024))},
                                                        {"TipoSaldo", Value("D")},
                                                        {"UENPLANTA", Value(i16(6))},
                                                        {"CODIGOPLANTA", Value(70)},
                                                        {"CODIGOSILO", Value(i16(8))}})
            EXPECT_EQ(l[propiedad].valor(), valor) << propiedad;
    };
    empezar();
    ASSERT_TRUE(a.Alta_SaldosCereal(a));
    terminar();
    {
        SCOPED_TRACE("insert");
        revisar(false);
    }
    // The key properties keep their values, so the update reaches the row just inserted.
    for (const Campo& c : campos) a[c.propiedad] = c.modi;
    empezar();
    ASSERT_TRUE(a.Modi_SaldosCereal(a));
    terminar();
    {
        SCOPED_TRACE("update");
        revisar(true);
    }
    // Each of the eight values names the balance: one changed finds nothing.
    CLS_SaldosCereal l(s());
    EXPECT_FALSE(l.Get_SaldosCereal(3, 1001, 4, 2024, 6, 70, 9, "D"));
    EXPECT_FALSE(l.Get_SaldosCereal(3, 1001, 4, 2024, 6, 70, 8, "A"));

    // No WHERE is needed, since this balance is the one row of the table. The key columns are left
    // alone so that the read below still finds it.
    admin->execute(
        "UPDATE SALDOSCEREAL SET SCA_FECHA = NULL, SCA_KILOSSALDO = NULL, SCA_CANCELACEREAL = NULL, "
        "SCA_CANCELACAMPANIA = NULL, SCA_CANCELAKILOS = NULL, SCA_CANCELAFECHA = NULL, "
        "SCA_OBSERVACIONES = NULL, SCA_ORIGENSALDO = NULL, TRA_OPERACION = NULL, "
        "TRA_IDENTIFICACION = NULL, TRA_SUCURSAL = NULL");
    ASSERT_TRUE(l.Get_SaldosCereal(3, 1001, 4, 2024, 6, 70, 8, "D"));
    for (const Campo& c : campos) {
        SCOPED_TRACE(c.propiedad);
        const Value& v = l[c.propiedad].valor();
        // The empty value depends on the type: day zero for a date, an empty text for a text, and
        // 0 for a number.
        if (c.alta.type() == db::Type::Date)
            EXPECT_EQ(v.toDate(), kVacia);
        else if (c.alta.type() == db::Type::Text)
            EXPECT_EQ(v, Value(""));
        else
            EXPECT_EQ(v.toInt32(), 0);
    }

    // The writers' boxes name this balance by its own values.
    empezar();
    // The row is already stored, so a second insert of the same key fails. Its box names five
    // values, without plant UEN, plant and silo, while the delete's box further down names all
    // eight.
    ana->host.expectMessage(
        "Error al Intentar Alta SaldosCereal - \rFunción Alta_SaldosCereal\rClave: 3,1001,4,2024,D\rError "
        "Nº: ",
        ui::MsgResult::OK, "Atención");
    EXPECT_FALSE(a.Alta_SaldosCereal(a));
    terminar(false);
    // terminar has just dropped the connection, so this delete fails for want of one, although its
    // row exists.
    ana->host.expectMessage(
        "Error al Intentar Borrar SaldosCereal - \rFunción Baja_SaldosCereal\rClave: "
        "3,1001,4,2024,6,70,8,D\rError Nº: ",
        ui::MsgResult::OK, "Atención");
    EXPECT_FALSE(a.Baja_SaldosCereal(a));
}

// The writers' boxes name the balance; every whole number travels as a 32-bit integer.
TEST_P(SaldosBoletines, TheWritersNameTheBalanceInTheirError) {
    CLS_SaldosCereal a(s());
    saldo(a, 5, 1, 8000);
    empezar();
    ASSERT_TRUE(a.Alta_SaldosCereal(a));
    ana->host.expectMessage(
        "Error al Intentar Alta SaldosCereal - \rFunción Alta_SaldosCereal\rClave: "
        "1,1001,1,2024,A\rError Nº: ",
        ui::MsgResult::OK, "Atención");
    EXPECT_FALSE(a.Alta_SaldosCereal(a));
    // Undoes the first insert too, as both ran in one transaction, and so leaves the table empty
    // for what follows.
    terminar(false);
    CLS_SaldosCereal otro(s());
    // Silo 9 was not stored: an update that finds no row is an error with a box, unlike a read
    // that finds none.
    saldo(otro, 5, 9, 1);
    empezar();
    ana->host.expectMessage(
        "Error al Intentar Modificar SaldosCereal - \rFunción Modi_SaldosCereal\rClave: "
        "1,1001,1,2024,A\rError Nº: ",
        ui::MsgResult::OK, "Atención");
    EXPECT_FALSE(otro.Modi_SaldosCereal(otro));
    terminar(false);
    // Without the business connection the delete fails too, naming the eight values.
    ana->host.expectMessage(
        "Error al Intentar Borrar SaldosCereal - \rFunción Baja_SaldosCereal\rClave: "
        "1,1001,1,2024,2,5,9,A\rError Nº: ",
        ui::MsgResult::OK, "Atención");
    EXPECT_FALSE(otro.Baja_SaldosCereal(otro));

    prueba::ProcedimientosEscuchados e{"Alta_SaldosCereal", "Baja_SaldosCereal"};
    const db::Catalogue* antes = s().Catalogo;
    // From here the two listed procedures are looked up in the listening catalogue, which records
    // each call's parameter names in order and their values.
    s().Catalogo = &e.catalogo;
    empezar();
    EXPECT_TRUE(a.Alta_SaldosCereal(a));
    EXPECT_TRUE(a.Baja_SaldosCereal(a));
    terminar();
    // Restored ahead of the ASSERT below, which could leave the test while the session still
    // pointed into the local e.
    s().Catalogo = antes;
    ASSERT_EQ(e.llamadas.size(), 2u);
    EXPECT_EQ(e.llamadas[0].orden.size(), 19u);
    // The balance type goes fifth and the plant values after the origin; the delete instead sends
    // the plant values first and the type after the silo. Moving a name in one list does not carry
    // over to the other.
    EXPECT_EQ(
        e.llamadas[0].orden,
        (std::vector<std::string>{"UENCUENTA", "NUMEROCUENTA", "CEREAL", "CAMPANIA", "TipoSaldo", "FECHA",
                                  "KILOSSALDO", "CANCELACEREAL", "CANCELACAMPANIA", "CANCELAKILOS",
                                  "CANCELAFECHA", "OBSERVACIONES", "ORIGENSALDO", "UENPLANTA", "CODIGOPLANTA",
                                  "CODIGOSILO", "OPERACION", "IDENTIFICACION", "SUCURSAL"}));
    // These properties were set from 16-bit integers or left unset, and still have to arrive as
    // 32-bit ones.
    for (const char* p : {"UENCUENTA", "CEREAL", "CAMPANIA", "UENPLANTA", "CODIGOSILO", "SUCURSAL"})
        EXPECT_EQ(e.llamadas[0].parametros.at(p).type(), db::Type::Int32) << p;
    // June 30, 2024 travels as eight digits, year first.
    EXPECT_EQ(e.llamadas[0].parametros.at("FECHA"), Value("20240630"));
    EXPECT_EQ(e.llamadas[1].orden,
              (std::vector<std::string>{"UENCUENTA", "NUMEROCUENTA", "CEREAL", "CAMPANIA", "UENPLANTA",
                                        "CODIGOPLANTA", "CODIGOSILO", "TipoSaldo", "UEN", "RETORNO"}));
}

// The campaign delete stamps and deletes the campaign's balances of every account, and leaves the
// other campaigns; a campaign with none is no error.
TEST_P(SaldosBoletines, ACampaignsDeletionStampsAndDeletesThoseOfEveryAccount) {
    // Two accounts in campaign 2024 and one balance in 2023: the delete must take the first two
    // whatever their account, and leave the third.
    for (auto [cuentaNumero, campania] : {std::pair{1001, 2024}, {1002, 2024}, {1001, 2023}}) {
        CLS_SaldosCereal c(s());
        saldo(c, 5, 1, 100);
        // The account and the campaign replace the fixed ones that saldo has just written, so they
        // come after it.
        c["NumeroCuenta"] = Value(cuentaNumero);
        c["Campania"] = Value(i16(campania));
        empezar();
        ASSERT_TRUE(c.Alta_SaldosCereal(c));
        terminar();
    }
    // Inside the caller's transaction: a rollback keeps the rows, the stamp included.
    CLS_SaldosCereal c(s());
    empezar();
    ASSERT_TRUE(c.Baja_SaldosCereal_X_Campaña(2024, "B", 7));
    // Zero from either side of the transaction: inside it the stamped rows are already deleted,
    // and outside it nothing has been committed. The count of 3 after the rollback is what shows
    // the rows came back.
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM SALDOSCEREAL WHERE TRA_OPERACION = 'B'"), 0);
    terminar(false);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM SALDOSCEREAL"), 3);
    empezar();
    ASSERT_TRUE(c.Baja_SaldosCereal_X_Campaña(2024, "B", 7));
    ASSERT_TRUE(c.Baja_SaldosCereal_X_Campaña(1990, "B", 7));
    terminar();
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM SALDOSCEREAL"), 1);
    // Reads a single value without a WHERE, which is sound because the line above found exactly
    // one row.
    EXPECT_EQ(cuenta("SELECT SCA_CAMPANIA FROM SALDOSCEREAL"), 2023);
    // A failure says so and gives false.
    ana->host.expectMessage(
        "Error al Intentar Borrar Baja_SaldosCereal_X_Campaña - \rFunción Baja_SaldosCereal_X_CampañaError "
        "Nº: ",
        ui::MsgResult::OK, "Atención");
    // The transaction was closed above, so there is no business connection; campaign 2023 does
    // have a row, and it must still be there afterwards.
    EXPECT_FALSE(c.Baja_SaldosCereal_X_Campaña(2023, "B", 7));
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM SALDOSCEREAL"), 1);
}

// The campaign delete stamps the rows before it deletes them: what each row held as it went, kept by a
// trigger, is the operation letter and the branch given.
TEST_P(SaldosBoletines, TheCampaignDeleteStampsEachRowBeforeDeletingIt) {
    // Two plants in campaign 2024 and a third in 2023, whose row must not set off the trigger.
    for (auto [planta, campania] : {std::pair{5, 2024}, {6, 2024}, {7, 2023}}) {
        CLS_SaldosCereal c(s());
        saldo(c, planta, 1, 100);
        c["Campania"] = Value(i16(campania));
        // The rows start with letter A and branch 1, so a B and a 7 seen by the trigger can come
        // from nothing but the campaign delete.
        c["TRA_OPERACION"] = Value("A");
        c["TRA_SUCURSAL"] = Value(i16(1));
        empezar();
        ASSERT_TRUE(c.Alta_SaldosCereal(c));
        terminar();
    }
    // Receives the letter and the branch of each row as they stand at the moment of deletion; the
    // rows themselves are gone by the time the test looks.
    admin->execute("CREATE TABLE PRUEBA_BORRADOS (OPERACION VARCHAR(1), SUCURSAL INTEGER)");
    // SQLite takes the trigger's statements in its own body, while PostgreSQL needs a separate
    // function that the trigger calls.
    if (admin->engine() == db::Engine::SQLite) {
        admin->execute(
            "CREATE TRIGGER PRUEBA_SELLO BEFORE DELETE ON SALDOSCEREAL BEGIN INSERT INTO PRUEBA_BORRADOS "
            "VALUES (OLD.TRA_OPERACION, OLD.TRA_SUCURSAL); END");
    } else {
        // RETURN OLD matters: in PostgreSQL a BEFORE DELETE row trigger that returns null cancels
        // the deletion of that row.
        admin->execute(
            "CREATE FUNCTION prueba_sello() RETURNS trigger AS $$ BEGIN INSERT INTO PRUEBA_BORRADOS VALUES "
            "(OLD.TRA_OPERACION, OLD.TRA_SUCURSAL); RETURN OLD; END $$ LANGUAGE plpgsql");
        admin->execute(
            "CREATE TRIGGER prueba_sello BEFORE DELETE ON SALDOSCEREAL FOR EACH ROW EXECUTE FUNCTION "
            "prueba_sello()");
    }
    CLS_SaldosCereal c(s());
    empezar();
    ASSERT_TRUE(c.Baja_SaldosCereal_X_Campaña(2024, "B", 7));
    terminar();
    // One record per deleted row: two for campaign 2024. The next count proves both carried the
    // new stamp, and the last that the 2023 row kept its A.
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM PRUEBA_BORRADOS"), 2);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM PRUEBA_BORRADOS WHERE OPERACION = 'B' AND SUCURSAL = 7"), 2);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM SALDOSCEREAL WHERE TRA_OPERACION = 'A'"), 1);
}

// A header and three analysis lines: the key read copies the first line and keeps the rest in its
// record set; the values not read stay as they were.
TEST_P(SaldosBoletines, TheBulletinWithItsAnalysisLines) {
    CLS_BoletinCabeza c(s());
    c["UENBOLETIN"] = Value(i16(1));
    c["NUMEROBOLETIN"] = Value(40);
    c["CARGA"] = Value(i16(15));
    c["FECHAANALISIS"] = Value(db::DateTime::date(2024, 5, 2));
    c["Factor"] = Value(99.5);
    c["CERTIFICADOCODIGO"] = Value("C1116");
    empezar();
    ASSERT_TRUE(c.Alta_BoletinCabeza(c));
    // Inserted out of order, so the test assumes nothing about which line the read puts first; it
    // asks the object for that further down.
    for (int rubro : {3, 1, 2}) {
        CLS_BoletinAnalisis a(s());
        a["UENBOLETIN"] = Value(i16(1));
        a["NUMEROBOLETIN"] = Value(40);
        a["RUBRO"] = Value(i16(rubro));
        // Gives 4.5, 1.5 and 3 for items 3, 1 and 2, so the percentage identifies the line it was
        // read from.
        a["Porcentaje"] = Value(rubro * 1.5);
        a["BONIFICACION"] = Value(2.5);
        a["Grado"] = Value(i16(2));
        a["Observacion"] = Value("Línea " + std::to_string(rubro));
        ASSERT_TRUE(a.Alta_BoletinAnalisis(a));
    }
    terminar();
    CLS_BoletinCabeza lc(s());
    ASSERT_TRUE(lc.Get_BoletinCabeza(1, 40));
    EXPECT_EQ(lc["Factor"], Value(99.5));
    EXPECT_EQ(lc["CERTIFICADOCODIGO"], Value("C1116"));
    EXPECT_EQ(lc["FECHAANALISIS"].valor().toDate(), db::DateTime::date(2024, 5, 2));
    EXPECT_FALSE(lc.Get_BoletinCabeza(1, 41));
    // The 40 comes from the earlier successful read; the failed one for 41 did not touch it.
    EXPECT_EQ(lc["NUMEROBOLETIN"], Value(std::int32_t{40}));

    CLS_BoletinAnalisis la(s());
    // Marks three properties beforehand, to tell a value the read leaves alone from one it
    // overwrites with an empty one.
    la["Observacion"] = Value("propia");
    la["PORCENTAJE_AL_XX"] = Value(7.0);
    la["BONIFICACIONCALCULADA"] = Value(9.0);
    ASSERT_TRUE(la.Get_BoletinAnalisis(1, 40));
    // Whichever item came first; the expected percentage and the record set's first row are both
    // derived from it.
    const std::int16_t primero = la["RUBRO"].valor().toInt16();
    std::size_t lineas = 0;
    for (db::RecordSet rs = *la.BoletinAnalisis_RS(); !rs.eof(); rs.moveNext()) {
        // The record set must still stand on the line the properties were copied from: a read that
        // had moved past it would show another item here and give fewer than three lines.
        if (lineas == 0) {
            EXPECT_EQ(rs["CBA_RUBRO"].toInt16(), primero);
        }
        ++lineas;
    }
    EXPECT_EQ(lineas, 3u);
    EXPECT_EQ(la["Porcentaje"], Value(primero * 1.5));
    EXPECT_EQ(la["BONIFICACION"], Value(2.0));  // stored as the whole number it travelled as
    EXPECT_EQ(la["Observacion"], Value("propia"));
    EXPECT_EQ(la["PORCENTAJE_AL_XX"], Value(7.0));
    EXPECT_EQ(la["BONIFICACIONCALCULADA"], Value(9.0));
    // The lines were inserted with grade 2, yet the property holds the 0 of a fresh object: the
    // key read does not bring the grade back into it.
    EXPECT_EQ(la["Grado"], Value(i16(0)));
    // The insert stores the bonus and grade given as the calculated ones.
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM CONJUNTOBOLETINANALISIS WHERE CBA_BONIFICACIONCALCULADA = 2 AND "
                     "CBA_GRADOCALCULADO = 2"),
              3);

    // The update writes its own item's line; the delete the whole bulletin.
    la["Porcentaje"] = Value(50.0);
    empezar();
    // The object carries the item of the first line from its read, so one of the three lines gets
    // the 50.
    ASSERT_TRUE(la.Modi_BoletinAnalisis(la));
    terminar();
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM CONJUNTOBOLETINANALISIS WHERE CBA_PORCENTAJE = 50"), 1);
    c["Grado"] = Value(i16(3));
    empezar();
    ASSERT_TRUE(c.Modi_BoletinCabeza(c));
    // la still holds a single item, but the delete goes by bulletin and takes the three lines; the
    // header is removed after them.
    ASSERT_TRUE(la.Baja_BoletinAnalisis(la));
    ASSERT_TRUE(c.Baja_BoletinCabeza(c));
    terminar();
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM CONJUNTOBOLETINANALISIS"), 0);
    EXPECT_FALSE(lc.Get_BoletinCabeza(1, 40));
    EXPECT_TRUE(ana->host.messages().empty());
}

// What each writer sends: no identification on the updates, no calculated values on the analysis
// update, the bonus as a whole number, the delete only the bulletin.
TEST_P(SaldosBoletines, WhatTheBulletinsWritersSend) {
    // Lists the procedures by their stored names, which contain Conjunto, unlike the methods that
    // call them.
    prueba::ProcedimientosEscuchados e{"Alta_ConjuntoBoletinCabeza", "Modi_ConjuntoBoletinCabeza",
                                       "Alta_ConjuntoBoletinAnalisis", "Modi_ConjuntoBoletinAnalisis",
                                       "Baja_ConjuntoBoletinAnalisis"};
    const db::Catalogue* antes = s().Catalogo;
    s().Catalogo = &e.catalogo;
    CLS_BoletinCabeza c(s());
    CLS_BoletinAnalisis a(s());
    // Both values end in a half, to show the rounding: 2.5 goes down to 2 and 3.5 up to 4, each to
    // the even neighbour.
    a["BONIFICACION"] = Value(2.5);
    a["REBAJA"] = Value(3.5);
    a["Grado"] = Value(i16(2));
    // An 8 that must not be sent: the insert is expected to carry 2 as the calculated bonus, which
    // can come from the 2.5 above but not from this.
    a["BONIFICACIONCALCULADA"] = Value(8.0);
    empezar();
    ASSERT_TRUE(c.Alta_BoletinCabeza(c));
    ASSERT_TRUE(c.Modi_BoletinCabeza(c));
    ASSERT_TRUE(a.Alta_BoletinAnalisis(a));
    ASSERT_TRUE(a.Modi_BoletinAnalisis(a));
    ASSERT_TRUE(a.Baja_BoletinAnalisis(a));
    terminar();
    s().Catalogo = antes;
    ASSERT_EQ(e.llamadas.size(), 5u);
    EXPECT_EQ(e.llamadas[0].orden.size(), 23u);
    // One fewer than the insert's 23, the missing one being the identification checked on the next
    // line.
    EXPECT_EQ(e.llamadas[1].orden.size(), 22u);
    EXPECT_EQ(e.llamadas[1].parametros.count("IDENTIFICACION"), 0u);
    const auto& alta = e.llamadas[2].parametros;
    EXPECT_EQ(e.llamadas[2].orden.size(), 17u);
    EXPECT_EQ(alta.at("BONIFICACION"), Value(std::int32_t{2}));
    EXPECT_EQ(alta.at("REBAJA"), Value(std::int32_t{4}));  // half to even
    EXPECT_EQ(alta.at("BONIFICACIONCALCULADA"), Value(std::int32_t{2}));
    EXPECT_EQ(alta.at("GRADOCALCULADO"), Value(std::int32_t{2}));
    const auto& modi = e.llamadas[3];
    // The insert sends 17; taking away the four names in the loop below leaves these 13.
    EXPECT_EQ(modi.orden.size(), 13u);
    for (const char* p : {"IDENTIFICACION", "BONIFICACIONCALCULADA", "REBAJACALCULADA", "GRADOCALCULADO"})
        EXPECT_EQ(modi.parametros.count(p), 0u) << p;
    EXPECT_EQ(modi.parametros.at("BONIFICACION"), Value(std::int32_t{2}));
    // The item is not among the parameters, so the procedure has nothing to tell one line from
    // another and works on the whole bulletin.
    EXPECT_EQ(e.llamadas[4].orden,
              (std::vector<std::string>{"UENBOLETIN", "NUMEROBOLETIN", "UEN", "RETORNO"}));
}

// The next number is the gateway's: max + 1 of the UEN inside the caller's transaction, and a number
// two stations were both given is stored once.
TEST_P(SaldosBoletines, TheNextBulletinNumberIsTheGateways) {
    auto beto = estacion("BETO", "PC-BETO");
    // Bulletin 7 of UEN 1 is the highest stored, and it has just its two key columns, so it also
    // serves for the read of empty values.
    prueba::fila(*admin, "CONJUNTOBOLETINCABEZA",
                 {{"CON_UENBOLETIN", Value(i16(1))}, {"CON_NUMEROBOLETIN", Value(7)}});
    CLS_BoletinCabeza a(s());
    CLS_BoletinCabeza b(**beto);
    // A header stored with its number alone reads its other values empty.
    ASSERT_TRUE(a.Get_BoletinCabeza(1, 7));
    EXPECT_EQ(a["Factor"], Value(0.0));
    EXPECT_EQ(a["ESTADO"], Value(""));
    std::int32_t na = 0, nb = 0, portal = 0;
    empezar();
    ASSERT_TRUE(a.Get_NumeroBoletin(1, na));
    // Asking reserves nothing: this second request, made through the other class before anything
    // is stored, gets the same 8.
    ASSERT_TRUE(business::CLS_BusLogic(s()).Get_NumeroBoletin(1, portal));
    EXPECT_EQ(na, 8);
    EXPECT_EQ(portal, na);
    // UEN 2 has no bulletins, so its numbering starts at 1 and is not affected by the 7 of UEN 1.
    ASSERT_TRUE(a.Get_NumeroBoletin(2, nb));
    EXPECT_EQ(nb, 1);
    a["UENBOLETIN"] = Value(i16(1));
    a["NUMEROBOLETIN"] = Value(na);
    ASSERT_TRUE(a.Alta_BoletinCabeza(a));
    terminar();
    // The second station was given the same number before the first one stored it: refused.
    b["UENBOLETIN"] = Value(i16(1));
    // Takes the first station's number without asking again, because a request made now, after the
    // commit, would see 8 stored.
    b["NUMEROBOLETIN"] = Value(na);
    empezar(**beto);
    // The box is expected on the second station's own host, since the failing writer works with
    // that session.
    beto->host.expectMessage("Error al Intentar Alta ConjuntoBoletinCabeza - \rFunción Alta_BoletinCabeza",
                             ui::MsgResult::OK, "Atención");
    EXPECT_FALSE(b.Alta_BoletinCabeza(b));
    terminar(**beto, false);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM CONJUNTOBOLETINCABEZA WHERE CON_NUMEROBOLETIN = 8"), 1);
}

// The listing row: thirty groups of their own, unset ones stored as 0 and empty texts; the delete
// leaves every workstation's rows.
TEST_P(SaldosBoletines, TheQualityListingsRow) {
    // Sets group 7 alone among the thirty, so a group that took its neighbour's values would show.
    CLS_LST_CalidVta f(s());
    f["LST_SUBSISTEMA"] = Value("Granos");
    f["LST_NOMBREPC"] = Value("PC-ANA");
    f["LST_NUMECARTAPORTE"] = Value(123);
    f["LST_FACTOR"] = Value(98.75);
    f["LST_PORCENTAJERUBRO7"] = Value(1.25);
    f["LST_ABREVIATURARUBRO7"] = Value("M.E.");
    for (int n = 1; n <= 30; ++n) {
        if (n == 7) continue;
        EXPECT_EQ(f["LST_PORCENTAJERUBRO" + std::to_string(n)], Value(0.0)) << n;
        EXPECT_EQ(f["LST_ABREVIATURARUBRO" + std::to_string(n)], Value("")) << n;
    }
    // Reading the other 29 groups must not have disturbed the one that was set.
    EXPECT_EQ(f["LST_PORCENTAJERUBRO7"], Value(1.25));
    // There is no record set before the insert, and the same check after the insert and the delete
    // finds that neither of them made one.
    EXPECT_FALSE(f.LST_CalidadesVenta_RS());
    // A row of the same subsystem under another workstation's name, so that the final count of 2
    // covers both this station's row and someone else's.
    CLS_LST_CalidVta otra(s());
    otra["LST_SUBSISTEMA"] = Value("Granos");
    otra["LST_NOMBREPC"] = Value("PC-BETO");
    empezar();
    ASSERT_TRUE(f.Alta_LST_CalidadesVenta(f));
    ASSERT_TRUE(otra.Alta_LST_CalidadesVenta(otra));
    EXPECT_TRUE(f.Baja_LST_CalidadesVenta());
    terminar();
    EXPECT_FALSE(f.LST_CalidadesVenta_RS());
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM LST_CALIDADESVENTA"), 2);
    db::RecordSet rs = admin->query("SELECT * FROM LST_CALIDADESVENTA WHERE LST_NOMBREPC = 'PC-ANA'");
    ASSERT_FALSE(rs.eof());
    EXPECT_EQ(rs["LST_NUMECARTAPORTE"].toInt32(), 123);
    EXPECT_EQ(rs["LST_ABREVIATURARUBRO7"].toText(), "M.E.");
    for (int n = 1; n <= 30; ++n) {
        if (n == 7) continue;
        const std::string g = std::to_string(n);
        EXPECT_EQ(rs["LST_CODIGORUBRO" + g].toInt32(), 0) << n;
        EXPECT_EQ(rs["LST_DESCRIPCIONRUBRO" + g].toText(), "") << n;
        EXPECT_EQ(rs["LST_ABREVIATURARUBRO" + g].toText(), "") << n;
        EXPECT_EQ(rs["LST_PORCENTAJERUBRO" + g].toDouble(), 0.0) << n;
    }
    // 130 values in their order, the 16-bit ones as int; on a closed connection the insert's box.
    prueba::ProcedimientosEscuchados e{"Alta_LST_CalidadesVenta"};
    const db::Catalogue* antes = s().Catalogo;
    s().Catalogo = &e.catalogo;
    empezar();
    ASSERT_TRUE(f.Alta_LST_CalidadesVenta(f));
    terminar();
    s().Catalogo = antes;
    ASSERT_EQ(e.llamadas.size(), 1u);
    // Ten leading values and then four for each group (code, description, abbreviation and
    // percentage): 10 + 30 x 4 = 130. That is why position 10 holds the code of group 1 and the
    // last position the percentage of group 30.
    EXPECT_EQ(e.llamadas[0].orden.size(), 130u);
    EXPECT_EQ(e.llamadas[0].orden.back(), "LST_PORCENTAJERUBRO30");
    EXPECT_EQ(e.llamadas[0].orden[10], "LST_CODIGORUBRO1");
    EXPECT_EQ(e.llamadas[0].parametros.at("LST_CODIGORUBRO1").type(), db::Type::Int32);
    ana->host.expectMessage("Error al Intentar Alta LST_CalidadesVenta - \rFunción Alta_LST_CalidadesVenta",
                            ui::MsgResult::OK, "Atención");
    // This same row was accepted a moment ago; what has changed is that terminar dropped the
    // connection.
    EXPECT_FALSE(f.Alta_LST_CalidadesVenta(f));
    ana->host.expectMessage(
        "Error al Intentar Borrar Alta_LST_CalidadesVenta - \rFunción Baja_Alta_LST_CalidadesVenta",
        ui::MsgResult::OK, "Atención");
    // Passes a null connection explicitly, so the delete fails with its box, whereas the call
    // without an argument succeeded inside the open transaction.
    EXPECT_FALSE(f.Baja_LST_CalidadesVenta(nullptr));
}

}  // namespace
