// The treasury parameter row, the company row and the cash date as the library loads them, and the
// two general readers (a long column, the columns of a name in the database).
#include "data/config/ErrorEjecucion.h"
#include "tests/treasury/Tesoreria.h"
#include "treasury/library/Lectura.h"
#include "treasury/library/Monedas.h"

#include <functional>

namespace {

using namespace tesoreriatest;

class Parametros : public BaseTesoreria {
  protected:
    // Row 0 gets a fixed general date, 2 December 2024, and row 1 the cash date under test, which
    // may be null.
    void fechas(const db::Value& caja) {
        admin->execute("INSERT INTO FECHAS (FEH_CODIGO, FEH_DESCRIPCION, FEH_FECHA) VALUES (0, 'General', ?)",
                       {db::Value(db::DateTime::date(2024, 12, 2))});
        admin->execute("INSERT INTO FECHAS (FEH_CODIGO, FEH_DESCRIPCION, FEH_FECHA) VALUES (1, 'Caja', ?)",
                       {caja});
    }
    // Gives the number of the ErrorEjecucion that the read throws, or 0 when it throws nothing. An
    // exception of another type passes through and fails the test.
    std::int32_t numeroError(const std::function<void()>& lectura) {
        try {
            lectura();
        } catch (const config::ErrorEjecucion& e) {
            return e.numero();
        }
        return 0;
    }
};

TEST_P(Parametros, AReloadReplacesTheRowAndTheCashDate) {
    // The dates go in before the parameters are loaded, because that load also sets GLO_FechaCaja.
    fechas(db::Value(db::DateTime::date(2024, 12, 3)));
    cargarParametros({{"PAR_CTB_FINEJERCICIO", db::Value("0630")}});
    EXPECT_EQ(treasury::ParametroIE(s(), "PAR_CTB_FINEJERCICIO").toText(), "0630");
    EXPECT_EQ(treasury::ParametroIE(s(), "PAR_GEN_MONEDADOLARES").toInt16(), 2);
    EXPECT_EQ(s().GLO_FechaCaja, db::DateTime::date(2024, 12, 3));

    admin->execute("UPDATE IEPARAMETROS SET PAR_CTB_FINEJERCICIO = '1231'");
    // Both tables change behind the session's back. The one IECargarParametros below has to pick
    // up the new parameter and the new cash date together.
    admin->execute("UPDATE FECHAS SET FEH_FECHA = ? WHERE FEH_CODIGO = 1",
                   {db::Value(db::DateTime::date(2024, 12, 9))});
    EXPECT_EQ(treasury::ParametroIE(s(), "PAR_CTB_FINEJERCICIO").toText(), "0630");  // held until reloaded
    treasury::IECargarParametros(s());
    EXPECT_EQ(treasury::ParametroIE(s(), "PAR_CTB_FINEJERCICIO").toText(), "1231");
    EXPECT_EQ(s().GLO_FechaCaja, db::DateTime::date(2024, 12, 9));

    admin->execute(
        "INSERT INTO IEEMPRESA (EMP_NOMBRE, EMP_CUIT, EMP_RETENCIONGAN, EMP_RETIVA3125) VALUES ('Acopios', "
        "'30-1', 'S', 'N')");
    treasury::IECargarEmpresa(s());
    ASSERT_TRUE(s().GLO_EmpresaIE);
    EXPECT_EQ(data::CampoRecordset(s().GLO_EmpresaIE, "EMP_RETENCIONGAN").toText(), "S");
    // The company row is held in the session too, so the change shows only after a second
    // IECargarEmpresa.
    admin->execute("UPDATE IEEMPRESA SET EMP_RETENCIONGAN = 'N'");
    treasury::IECargarEmpresa(s());
    EXPECT_EQ(data::CampoRecordset(s().GLO_EmpresaIE, "EMP_RETENCIONGAN").toText(), "N");
    EXPECT_TRUE(host().messages().empty());
}

TEST_P(Parametros, TheCashDateIsRowOneOfTheSessionDates) {
    struct Caso {
        const char* nombre;
        std::function<void()> preparar;
        db::DateTime esperada;
    };
    // Neither row written by fechas holds this date (row 0 has 2 December), so a match cannot come
    // from the table.
    const db::DateTime resto = db::DateTime::date(2024, 12, 1);
    // The order matters, since the cases share one database: the first inserts the rows, the
    // second deletes row 1 of them and the third drops the table. Serial 0 and 30 December 1899
    // are the same day.
    const Caso casos[] = {
        {"a null date: the zero date", [&] { fechas(db::Value()); }, db::DateTime::fromSerial(0)},
        {"no row 1: the zero date", [&] { admin->execute("DELETE FROM FECHAS WHERE FEH_CODIGO = 1"); },
         db::DateTime::date(1899, 12, 30)},
        {"a failed read: the general date", [&] { admin->execute("DROP TABLE FECHAS"); }, resto},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        c.preparar();
        // A date that no case expects, so that a load which left the field untouched would be
        // noticed.
        s().GLO_FechaCaja = db::DateTime::date(2024, 1, 1);
        EXPECT_EQ(treasury::LeerFechaCaja(s()), c.esperada);
        treasury::IECargarParametros(s());
        EXPECT_EQ(s().GLO_FechaCaja, c.esperada);
    }
    EXPECT_TRUE(host().messages().empty());
}

TEST_P(Parametros, AnEmptyParameterTableMakesEveryReaderAnswerItsErrorDefault) {
    // Currency 2 and its rate of 1000 exist, so the defaults below come from the missing parameter
    // row and not from missing currency data.
    prueba::fila(*admin, "IEMONEDAS",
                 {{"MON_CODIGO", db::Value(std::int16_t{2})}, {"MON_DENOMINACION", "Dólares"}});
    cambio(2, db::DateTime::date(2024, 12, 1), db::Value(pesos("1000")));
    treasury::IECargarParametros(s());
    ASSERT_TRUE(s().GLO_ParametrosIE);  // open, without a row
    EXPECT_TRUE(s().GLO_ParametrosIE->eof());
    // An open set without a row gives this error; a set that was never opened gives
    // kErrorObjetoNoEstablecido, as the failed load further down shows.
    EXPECT_EQ(numeroError([&] { treasury::ParametroIE(s(), "PAR_GEN_MONEDAPESOS"); }), config::kErrorBofEof);

    db::Currency cambioDolar, dolares;
    // On failure the outputs are still filled: the rate becomes 1 and the 500 pesos come back as
    // 500, without the stored rate of 1000.
    EXPECT_FALSE(treasury::CalcularImporteEnDolares(s(), 1, {}, pesos("500"), db::DateTime::date(2024, 12, 5),
                                                    cambioDolar, dolares));
    EXPECT_EQ(cambioDolar, pesos("1"));
    EXPECT_EQ(dolares, pesos("500"));
    EXPECT_EQ(treasury::ObtenerMonedaPorDenominacion(s(), "en Dólares"), 0);
    // Starts at -1 so that the 0 expected below proves the function wrote it.
    std::int16_t moneda = -1;
    db::Currency tasa;
    EXPECT_EQ(treasury::ObtenerMonedaAsiento(s(), 1, 1, moneda, tasa), 1);
    EXPECT_EQ(tasa, pesos("1"));
    EXPECT_EQ(moneda, 0) << "no local currency to name";
    // Unlike the readers above, this one lets the error reach its caller.
    EXPECT_THROW(treasury::ContextoMonedasSesion(s()), config::ErrorEjecucion);
    // The rate itself reads no parameter.
    EXPECT_EQ(treasury::ObtenerCotizacionMoneda(s(), 2, "20241205", ""), pesos("1000"));
    EXPECT_TRUE(host().messages().empty());
}

TEST_P(Parametros, AFailedLoadShowsTheErrorBoxAndLeavesNoRow) {
    fechas(db::Value(db::DateTime::date(2024, 12, 3)));
    cargarParametros();
    ASSERT_TRUE(s().GLO_ParametrosIE);
    admin->execute("DROP TABLE IEPARAMETROS");
    // The cash date in the table moves to the 9th, so finding the 3rd afterwards shows that the
    // failed load did not take it over.
    admin->execute("UPDATE FECHAS SET FEH_FECHA = ? WHERE FEH_CODIGO = 1",
                   {db::Value(db::DateTime::date(2024, 12, 9))});
    // The answer has to be queued before the load, which shows the box while it runs.
    host().expectMessage("Numero: 40002", ui::MsgResult::OK, "Mensaje de Error");
    treasury::IECargarParametros(s());
    EXPECT_EQ(host().lastMessage()->icon, ui::MsgIcon::Critical);
    // The row loaded earlier is dropped rather than kept, so a later read fails with an error
    // instead of answering from old values.
    EXPECT_FALSE(s().GLO_ParametrosIE);
    EXPECT_EQ(s().GLO_FechaCaja, db::DateTime::date(2024, 12, 3));  // kept
    EXPECT_EQ(numeroError([&] { treasury::ParametroIE(s(), "PAR_GEN_FECHASINI"); }),
              config::kErrorObjetoNoEstablecido);

    admin->execute("DROP TABLE IEEMPRESA");
    host().expectMessage("Numero: 40002", ui::MsgResult::OK, "Mensaje de Error");
    treasury::IECargarEmpresa(s());
    EXPECT_FALSE(s().GLO_EmpresaIE);
    EXPECT_EQ(host().pendingAnswers(), 0u);
}

TEST_P(Parametros, ALongColumnIsReadWhole) {
    std::string detalle;
    // The pieces are numbered so that a block lost or swapped while reading would break the
    // comparison; the text is then cut to exactly 40000 characters.
    for (int i = 0; detalle.size() < 40000; ++i) detalle += "Obs. " + std::to_string(i % 100000) + ";";
    detalle.resize(40000);
    admin->execute(
        "INSERT INTO IECARATULAS (CAR_SUCURSAL, CAR_CARATULA, CAR_DETALLE) VALUES (1, 7, ?), (1, 8, NULL)",
        {db::Value(detalle)});
    data::Recordset rs = s().conexion->query("SELECT * FROM IECARATULAS ORDER BY CAR_CARATULA");
    EXPECT_EQ(treasury::LeerCampoLargo(rs, "CAR_DETALLE"), detalle);

    struct Caso {
        const char* nombre;
        data::Recordset rs;
        const char* columna;
    };
    // The cases need three separate positions: alFinal past the last row, nulo on row 8 with its
    // null text, and rs still on row 7, where only the column name is at fault.
    data::Recordset alFinal = rs;
    alFinal->moveLast();
    alFinal->moveNext();
    data::Recordset nulo = rs;
    nulo->moveNext();
    const Caso vacios[] = {{"no set", std::nullopt, "CAR_DETALLE"},
                           {"at its end", alFinal, "CAR_DETALLE"},
                           {"no name", rs, ""},
                           {"a null value", nulo, "CAR_DETALLE"},
                           {"no such column", rs, "CAR_OTRA"}};
    for (const Caso& c : vacios) EXPECT_EQ(treasury::LeerCampoLargo(c.rs, c.columna), "") << c.nombre;
}

TEST_P(Parametros, ColumnsOfANameAreCountedOverEveryTable) {
    db::Connection* c = s().conexion.get();
    EXPECT_EQ(treasury::ContarColumnasBase(c, ""), 0);
    // With an empty name the answer is 0 even without a connection.
    EXPECT_EQ(treasury::ContarColumnasBase(nullptr, ""), 0);
    EXPECT_EQ(treasury::ContarColumnasBase(c, "PAR_CTB_CUENTADIFERENCIABM"), 0);  // not in this database
    // The count goes from 0 to 1 on the same connection, so the earlier answer must not be
    // remembered.
    admin->execute("ALTER TABLE IEPARAMETROS ADD COLUMN PAR_CTB_CUENTADIFERENCIABM VARCHAR(35)");
    EXPECT_EQ(treasury::ContarColumnasBase(c, "PAR_CTB_CUENTADIFERENCIABM"), 1);
    admin->execute("CREATE TABLE PRUEBA_A (COLUMNA_REPETIDA INTEGER)");
    // The two columns differ in type and place; only the name decides, in either case of letters.
    admin->execute("CREATE TABLE PRUEBA_B (OTRA INTEGER, COLUMNA_REPETIDA VARCHAR(5))");
    EXPECT_EQ(treasury::ContarColumnasBase(c, "COLUMNA_REPETIDA"), 2);
    EXPECT_EQ(treasury::ContarColumnasBase(c, "columna_repetida"), 2);
    // The name is a value, never part of the statement.
    EXPECT_EQ(treasury::ContarColumnasBase(c, "x' OR '1' = '1"), 0);
    // From here on c must not be used: it was taken from the session's connection without owning
    // it.
    s().conexion.reset();
    EXPECT_EQ(treasury::ContarColumnasBase(admin.get(), "COLUMNA_REPETIDA"), 2);  // on the connection given
}

ORV_ON_BOTH_ENGINES(Parametros);

}  // namespace
