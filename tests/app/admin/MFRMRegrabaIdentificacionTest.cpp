/*
 * Runs the form that renumbers the rows of replicated tables and checks the rows, the counter in
 * PARAMETROSGRALES and the messages. The counter starts at 100 and holds the next number to give,
 * while each seeded row starts as M7/3, so an untouched row is easy to tell from a rewritten one
 * such as A100/5. Tests create tables with tabla(), start a run with grabar() and read the outcome
 * with filas() and contador(). A table name limits the run to that table; an empty one takes the
 * replicated tables together, and they share one sequence of numbers.
 */
#include "app/admin/MFRMRegrabaIdentificacion.h"
#include "tests/app/admin/AdminFixture.h"

namespace {

class RegrabaTest : public admintest::AdminTest {
  protected:
    void SetUp() override {
        AdminTest::SetUp();
        if (IsSkipped()) return;
        prueba::uen(*admin, 1, "Casa Central");
        admin->execute("INSERT INTO PARAMETROSGRALES (PAR_REGISTRO, PAR_IDENTIFICACION) VALUES (1, 100)");
        // A PostgreSQL trigger has to call a function, so it must exist before tabla() creates its
        // first trigger; SQLite writes the body in the trigger itself.
        if (!isSqlite())
            admin->execute(
                "CREATE FUNCTION trg_nada() RETURNS trigger AS $$ BEGIN RETURN NEW; END $$ LANGUAGE plpgsql");
        f = std::make_unique<admin::MFRMRegrabaIdentificacion>(s());
        f->PrimeraActivacion = true;
        f->show();
    }
    void TearDown() override {
        // Released first because the form uses the session that the base class ends.
        f.reset();
        AdminTest::TearDown();
    }
    // A replicated table (listed in TABLAS with its trigger) holding `filas` rows; a CHECK on the
    // identification makes the row that would get `rechazada` fail.
    void tabla(const std::string& nombre, int filas, int rechazada = -1, bool replicada = true) {
        admin->execute("CREATE TABLE " + nombre +
                       " (ID INTEGER PRIMARY KEY, TRA_OPERACION VARCHAR(1), TRA_IDENTIFICACION INTEGER, "
                       "TRA_SUCURSAL SMALLINT, CHECK (TRA_IDENTIFICACION IS NULL OR TRA_IDENTIFICACION <> " +
                       std::to_string(rechazada) + "))");
        for (int i = 1; i <= filas; ++i)
            admin->execute("INSERT INTO " + nombre + " VALUES (?, 'M', 7, 3)", {db::Value(i)});
        // The table is listed even when replicada is false, so such a table differs from the
        // others only by its missing trigger.
        admin->execute("INSERT INTO TABLAS (TAB_NOMBRETABLA) VALUES (?)", {db::Value(nombre)});
        if (!replicada) return;
        if (isSqlite())
            admin->execute("CREATE TRIGGER TRAA_" + nombre + " AFTER INSERT ON " + nombre +
                           " BEGIN SELECT 1; END");
        else
            admin->execute("CREATE TRIGGER TRAA_" + nombre + " AFTER INSERT ON " + nombre +
                           " FOR EACH ROW EXECUTE FUNCTION trg_nada()");
    }
    // Gives operation, identification and branch as one text, for example A100/5, in the order of
    // ID so that the numbering can be compared row by row.
    std::vector<std::string> filas(const std::string& nombre) {
        std::vector<std::string> r;
        for (auto rs = admin->query("SELECT TRA_OPERACION, TRA_IDENTIFICACION, TRA_SUCURSAL FROM " + nombre +
                                    " ORDER BY ID");
             !rs.eof(); rs.moveNext())
            r.push_back(rs[0].toText() + rs[1].toText() + "/" + rs[2].toText());
        return r;
    }
    int contador() { return admin->scalar("SELECT PAR_IDENTIFICACION FROM PARAMETROSGRALES").toInt32(); }
    // The default branch 5 differs from the 3 in the seeded rows, so a rewritten branch shows.
    void grabar(const std::string& tabla, int sucursal = 5) {
        f->FPLICodigoSucursal.setText(std::to_string(sucursal));
        f->FTXTNombreTabla.setText(tabla);
        f->clickControl(f->SCMDGrabar);
    }
    std::unique_ptr<admin::MFRMRegrabaIdentificacion> f;
};

TEST_P(RegrabaTest, OneTableGetsConsecutiveIdentificationsAndTheCounterMovesOn) {
    tabla("GRANOS", 3);
    // The spaces around the name must be trimmed for the table to be found.
    grabar("  GRANOS ");
    EXPECT_EQ(filas("GRANOS"), (std::vector<std::string>{"A100/5", "A101/5", "A102/5"}));
    EXPECT_EQ(contador(), 103);
    // The form shows the last number given, 102, while the counter already holds the next one,
    // 103.
    EXPECT_EQ(f->FPLIIdentificacion.text(), "102");
}

TEST_P(RegrabaTest, AnEmptyTableChangesNothing) {
    tabla("VACIA", 0);
    grabar("VACIA");
    EXPECT_EQ(contador(), 100);
}

TEST_P(RegrabaTest, EmptyNameProcessesEveryReplicatedTableInNameOrder) {
    // Created out of name order on purpose: ACOPIOS must still get 100 and 101 and leave 102 to
    // ZONAS.
    tabla("ZONAS", 1);
    tabla("ACOPIOS", 2);
    tabla("SINTRIGGER", 1, -1, false);
    EXPECT_EQ(admin::TablasReplicadas(*admin), (std::vector<std::string>{"ACOPIOS", "ZONAS"}));
    grabar("");
    EXPECT_EQ(filas("ACOPIOS"), (std::vector<std::string>{"A100/5", "A101/5"}));
    EXPECT_EQ(filas("ZONAS"), (std::vector<std::string>{"A102/5"}));
    EXPECT_EQ(filas("SINTRIGGER"), (std::vector<std::string>{"M7/3"}));
    EXPECT_EQ(contador(), 103);
}

TEST_P(RegrabaTest, StoppingAfterAFailedRowUndoesTheWholeRun) {
    tabla("ACOPIOS", 2);
    // ACOPIOS uses 100 and 101, the first row here gets 102, and the second would get 103, which
    // the CHECK refuses.
    tabla("BALANZAS", 3, 103);  // its second row fails
    tabla("ZONAS", 1);
    host().expectMessage("Error en la tabla BALANZAS, desea continuar?", ui::MsgResult::No, "Atención");
    grabar("");
    // Answering No also takes back ACOPIOS, which had been finished without error, and the counter
    // returns to 100.
    EXPECT_EQ(filas("ACOPIOS"), (std::vector<std::string>{"M7/3", "M7/3"}));
    EXPECT_EQ(filas("BALANZAS"), (std::vector<std::string>{"M7/3", "M7/3", "M7/3"}));
    EXPECT_EQ(filas("ZONAS"), (std::vector<std::string>{"M7/3"}));
    EXPECT_EQ(contador(), 100);
    EXPECT_TRUE(f->FTXTNombreTabla.hasFocus());
}

TEST_P(RegrabaTest, GoingOnAfterAFailedRowSkipsTheRestOfThatTable) {
    tabla("ACOPIOS", 2);
    tabla("BALANZAS", 3, 103);
    tabla("ZONAS", 1);
    host().expectMessage("Error en la tabla BALANZAS, desea continuar?", ui::MsgResult::Yes, "Atención");
    grabar("");
    EXPECT_EQ(filas("ACOPIOS"), (std::vector<std::string>{"A100/5", "A101/5"}));
    // The row written before the failure stays. The refused 103 is not lost: ZONAS takes it, and
    // the counter ends at 104.
    EXPECT_EQ(filas("BALANZAS"), (std::vector<std::string>{"A102/5", "M7/3", "M7/3"}));
    EXPECT_EQ(filas("ZONAS"), (std::vector<std::string>{"A103/5"}));
    EXPECT_EQ(contador(), 104);
}

TEST_P(RegrabaTest, ATableThatCannotBeProcessedIsReportedAndTheRunGoesOn) {
    struct Caso {
        const char* nombre;
    } casos[] = {{"NO_EXISTE"}, {"UEN"} /* no replication columns */, {"UEN; DROP TABLE UEN"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        host().expectMessage("La Tabla Informada No Existe", ui::MsgResult::OK, "Advertencia");
        grabar(c.nombre);
        EXPECT_EQ(contador(), 100);
        // The third name carries a second statement; UEN still being there shows that it was not
        // run.
        EXPECT_TRUE(admin->tableExists("UEN"));
    }
}

TEST_P(RegrabaTest, NothingToProcessOrNoParametersRollsBack) {
    host().expectMessage("No hay Tablas para Procesar", ui::MsgResult::OK, "Atención");
    // No table has been listed yet, so the run ends before the parameters matter. The second run
    // has a table but no counter row to number from.
    grabar("");
    tabla("ZONAS", 1);
    admin->execute("DELETE FROM PARAMETROSGRALES");
    host().expectMessage("La Tabla Parámetros Está Vacía", ui::MsgResult::OK, "Atención");
    grabar("");
    EXPECT_EQ(filas("ZONAS"), (std::vector<std::string>{"M7/3"}));
}

TEST_P(RegrabaTest, BranchNameOrSucursalInexistenteButTheNumberIsWrittenAnyway) {
    // The name is looked up when the focus leaves the branch field, so each number is typed with
    // the focus on it and the focus then moves on.
    f->FPLICodigoSucursal.setFocus();
    f->FPLICodigoSucursal.setText("1");
    f->FTXTNombreTabla.setFocus();
    EXPECT_EQ(f->FTXTNombreSucursal.text(), "Casa Central");
    f->FPLICodigoSucursal.setFocus();
    f->FPLICodigoSucursal.setText("77");
    f->FTXTNombreTabla.setFocus();
    EXPECT_EQ(f->FTXTNombreSucursal.text(), "SUCURSAL INEXISTENTE");
    tabla("ZONAS", 1);
    // The branch is not checked against UEN on saving, so 77 reaches the row.
    grabar("ZONAS", 77);
    EXPECT_EQ(filas("ZONAS"), (std::vector<std::string>{"A100/77"}));
}

ORV_ON_BOTH_ENGINES(RegrabaTest);

}  // namespace
