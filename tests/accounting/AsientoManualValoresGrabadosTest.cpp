// What a manual journal entry added from its record stores, on both engines: the header's constant
// columns (entity type of the parameters, manual entry type, external number and class 0), the lines'
// sides and their second currency by the currency mode, the numerator and the audit row; a branch
// that keeps no entries gets number 0, no entry and an audit row that says so.
#include "accounting/journal_entry/posting/GrabarAsientoManual.h"
#include "tests/accounting/FormularioAsientos.h"
#include "tests/support/ValoresGrabados.h"

namespace {

using namespace asientosform;

// Adds to the base fixture what a save needs: a model row for each side of "ASMAN" and branch 1's
// numerator at 40. The first entry a test saves is therefore number 41, the number that cabeza and
// linea have fixed in their queries.
class AsientoManualValoresGrabados : public Novedadesasientos {
  protected:
    void SetUp() override {
        Novedadesasientos::SetUp();
        // A skip in the base only leaves the base's SetUp, so this one has to stop by itself
        // before it touches the connection.
        if (IsSkipped()) return;
        for (auto [columna, clave] : {std::pair{"D", "DEBE"}, std::pair{"H", "HABER"}})
            admin->execute(
                "INSERT INTO IECTBDOCCONTABLESMOD (CTM_SUCURSAL, CTM_CODIGO, CTM_COLUMNA, CTM_NROSECUENCIA, "
                "CTM_CLAVELOGICA, CTM_TIPOENTRADA, CTM_GRUPOCONTABLE, CTM_CONCONTABLE) VALUES (1, 'ASMAN', "
                "?, "
                "1, ?, 0, -1, 0)",
                {Value(columna), Value(clave)});
        admin->execute("UPDATE IECTBDOCCONTABLES SET CTD_RESUMECUENTAS = 0");
        // At 40 the next number drawn is 41; another starting value would leave the queries below
        // finding no rows.
        admin->execute(
            "INSERT INTO IESUCURSALESNUM (SUN_CODIGO, SUN_NUMERADOR, SUN_VALOR) VALUES (1, "
            "'NUMERADOR_ASIENTOS', 40)");
    }

    // A new "ASMAN" entry of branch 1 on 15/03/2024: 10 to the cash desk on a row whose side is empty,
    // 10 to sales on "H", in currency mode `modo` at `cambio`.
    static accounting::AsientoManualAGrabar registro(int modo = 1, const char* cambio = "1") {
        accounting::AsientoManualAGrabar a;
        a.accion = 1;
        a.sucursal = 1;
        a.uenTexto = "1";
        a.fecha = db::DateTime::date(2024, 3, 15);
        a.docContable = "ASMAN";
        a.referencia = "Arqueo de caja";
        a.importe = "10";
        a.modoMoneda = modo;
        // The parsed value is dereferenced without a check, so `cambio` has to be a text that
        // parses as an amount.
        a.cambio = *db::Currency::parse(cambio);
        const db::Currency diez = *db::Currency::parse("10");
        // Both lines carry 3 as their typed second amount in each mode, unlike the 10 in pesos, so
        // a stored 3 shows that the typed amount was taken and a 10 or a 2.5 that it was worked
        // out from the pesos. In mode 2 the pesos are left at zero.
        a.renglones = {{"", "", kCaja, modo == 2 ? db::Currency{} : diez, *db::Currency::parse("3")},
                       {"H", "", kVentas, modo == 2 ? db::Currency{} : diez, *db::Currency::parse("3")}};
        // The box follows the lines, whose pesos are zero in mode 2.
        if (modo == 2) a.importe = "0";
        return a;
    }

    // The assertion ends only this helper, not the test that calls it; the checks after the call
    // still run. A true result doesn't mean an entry was written: a branch that keeps no entries
    // also returns it.
    void grabar(const accounting::AsientoManualAGrabar& a) {
        accounting::AsientoManualGrabado g;
        ASSERT_TRUE(accounting::GrabarAsientoManual(s(), a, g));
    }
    // Gives the live session and not a copy, so what a test changes in it, such as the parameters,
    // is there for the next save.
    data::Session& s() { return **ana_; }
};
ORV_ON_BOTH_ENGINES(AsientoManualValoresGrabados);

// The braces stand for the column and have to be replaced before the query is run.
const char* const kCabeza =
    "SELECT {} FROM IECTBASIENTO WHERE ASE_SUCURSAL = 1 AND ASE_NUMEROASIENTOINT = 41";

// Works on a copy, so the template serves again. The replaced text can be an expression as well as
// a column, as with the COALESCE that reads a Null movement key as empty.
std::string cabeza(const std::string& columna) {
    std::string q = kCabeza;
    return q.replace(q.find("{}"), 2, columna);
}

// Finds a line by its account, which gives a single value only while the entry has one line per
// account; registro puts one on kCaja and one on kVentas.
std::string linea(const char* columna, const std::string& cuenta) {
    return std::string("SELECT ") + columna +
           " FROM IECTBASIENTODET WHERE ASD_SUCURSAL = 1 AND ASD_NUMEROASIENTOINT = 41 AND ASD_CUENTAFISICA "
           "= '" +
           cuenta + "'";
}

// The audit and the numerator are read without a filter, so this test makes a single save and
// expects one row in each table. The audit text joins branch and number: branch 1 and entry 41
// give "1-41".
TEST_P(AsientoManualValoresGrabados, AnAddStoresTheManualHeaderItsLinesAndTheAudit) {
    grabar(registro());
    prueba::EsperarValores(
        *admin,
        {
            {"the branch's numerator's next number", "SELECT SUN_VALOR FROM IESUCURSALESNUM", "41"},
            {"the date", cabeza("ASE_FECHA"), "2024-03-15"},
            {"external number 0", cabeza("ASE_NUMEROASIENTOEXT"), "0"},
            {"the accounting entity of the parameters", cabeza("ASE_TIPOENTIDAD"), "9"},
            {"a manual entry", cabeza("ASE_TIPOASIENTO"), "0"},
            {"movement class 0", cabeza("ASE_CLASEMOV"), "0"},
            {"the debit total as the amount", cabeza("ASE_IMPORTE"), "10"},
            {"the reference", cabeza("ASE_REFERENCIA"), "Arqueo de caja"},
            {"the session's date as the load date", cabeza("ASE_FECHACARGA"), "2024-03-05"},
            {"no movement key", cabeza("COALESCE(ASE_CLAVEMOVIMIENTO, '')"), ""},
            {"an empty side is a debit", linea("ASD_COLUMNA", kCaja), "D"},
            {"the credit", linea("ASD_COLUMNA", kVentas), "H"},
            {"mode 1: pesos", linea("ASD_CODIGOMONEDA", kCaja), "1"},
            {"mode 1: the amount in currency is the local one", linea("ASD_TOTALMONEDA", kCaja), "10"},
            {"mode 1: rate 1", linea("ASD_CAMBIOMONEDA", kCaja), "1"},
            {"the audit text: branch and number", "SELECT AUD_INFORMACION FROM AUDITORIA", "1-41"},
            {"an addition", "SELECT AUD_OPERACION FROM AUDITORIA", "A"},
            {"the audit's table", "SELECT AUD_TABLA FROM AUDITORIA", "Asientos Manuales"},
            {"the audit's subsystem", "SELECT AUD_SUBSISTEMA FROM AUDITORIA", "Caja y Contabilidad"},
        });
}

TEST_P(AsientoManualValoresGrabados, TheSecondCurrencyOfTheLinesByMode) {
    // `modo` and `cambio` go into the record; the other four values are what the sales line must
    // hold afterwards.
    struct Caso {
        const char* nombre;
        int modo;
        const char* cambio;
        const char* moneda;
        const char* enMoneda;
        const char* tasa;
        const char* local;
    };
    // At rate 4 the 10 pesos become 10 / 4 = 2.5. A rate of 0 can't divide, so 1 is stored in its
    // place and the amount stays 10. In mode 2 the typed 3 is stored as it is, with rate and pesos
    // at 0.
    const Caso casos[] = {
        {"mode 3 at 4: 10 / 4", 3, "4", "2", "2.5", "4", "10"},
        {"mode 3 at 0: rate 1", 3, "0", "2", "10", "1", "10"},
        {"mode 2: the dollar column, rate 0, pesos 0", 2, "1", "2", "3", "0", "0"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Each case saves under number 41 again: the previous case's lines and header go first,
        // then the numerator returns to 40. Without that last step the second case would be stored
        // as 42 and linea would find nothing.
        admin->execute("DELETE FROM IECTBASIENTODET WHERE ASD_NUMEROASIENTOINT = 41");
        admin->execute("DELETE FROM IECTBASIENTO WHERE ASE_NUMEROASIENTOINT = 41");
        admin->execute("UPDATE IESUCURSALESNUM SET SUN_VALOR = 40");
        grabar(registro(c.modo, c.cambio));
        prueba::EsperarValores(*admin,
                               {
                                   {"the currency", linea("ASD_CODIGOMONEDA", kVentas), c.moneda},
                                   {"the amount in currency", linea("ASD_TOTALMONEDA", kVentas), c.enMoneda},
                                   {"the rate", linea("ASD_CAMBIOMONEDA", kVentas), c.tasa},
                                   {"the local amount", linea("ASD_TOTAL", kVentas), c.local},
                               });
    }
}

// The save still succeeds and audits, but draws no number: the numerator stays at 40 and the text
// is "1-0". The one entry counted is the base fixture's.
TEST_P(AsientoManualValoresGrabados, ABranchWithoutEntriesAuditsNumberZeroAndWritesNoEntry) {
    admin->execute("UPDATE IESUCURSALES SET SUC_ASIENTOSMANUALES = 2 WHERE SUC_CODIGO = 1");
    grabar(registro());
    prueba::EsperarValores(*admin,
                           {
                               {"the numerator untouched", "SELECT SUN_VALOR FROM IESUCURSALESNUM", "40"},
                               {"no entry beside the stored one", "SELECT COUNT(*) FROM IECTBASIENTO", "1"},
                               {"the audit reads number 0", "SELECT AUD_INFORMACION FROM AUDITORIA", "1-0"},
                           });
}

// The first entry of a branch is number 1; the lines' bank dates are the parameters' empty date, or
// 01/01/1900 where the parameters give none.
TEST_P(AsientoManualValoresGrabados, TheFirstNumberAndTheEmptyDateOfTheLines) {
    admin->execute("UPDATE IESUCURSALESNUM SET SUN_VALOR = 0");
    // Changes the table and then reloads the session's own copy of the parameters; the update
    // alone would leave that copy with the old date.
    const auto fechaVacia = [&](const Value& v) {
        admin->execute("UPDATE IEPARAMETROS SET PAR_GEN_FECHASINI = ?", {v});
        s().GLO_ParametrosIE = admin->query("SELECT * FROM IEPARAMETROS");
    };
    fechaVacia(Value::null());
    grabar(registro());
    // This entry is number 1, so linea can't read it. The side is enough to pick one row, since
    // registro has a single debit.
    const std::string primera =
        "SELECT {} FROM IECTBASIENTODET WHERE ASD_SUCURSAL = 1 AND ASD_NUMEROASIENTOINT = 1 AND "
        "ASD_COLUMNA = 'D'";
    const auto de = [&](const char* columna) {
        std::string q = primera;
        return q.replace(q.find("{}"), 2, columna);
    };
    prueba::EsperarValores(*admin, {
                                       {"entry 1 stored", de("ASD_CUENTAFISICA"), kCaja},
                                       {"the numerator on 1", "SELECT SUN_VALOR FROM IESUCURSALESNUM", "1"},
                                       {"the movement's date", de("ASD_BAN_FECHAMOVIMIENTO"), "1900-01-01"},
                                   });
    // The second save draws number 2, which the queries below ask for. One date is read from the
    // debit and the other from the credit, so both lines are covered.
    fechaVacia(Value("19500301"));
    grabar(registro());
    prueba::EsperarValores(
        *admin, {{"the parameters' empty date",
                  "SELECT ASD_BAN_FECHAMOVIMIENTO FROM IECTBASIENTODET WHERE ASD_NUMEROASIENTOINT = 2 AND "
                  "ASD_COLUMNA = 'D'",
                  "1950-03-01"},
                 {"and the due date",
                  "SELECT ASD_BAN_FECHAVENCIMIENTO FROM IECTBASIENTODET WHERE ASD_NUMEROASIENTOINT = 2 AND "
                  "ASD_COLUMNA = 'H'",
                  "1950-03-01"}});
}

// A line without an account goes to the accounts of its concept: two digits of group, then the
// concept's code. A group alone names no concept: the line goes nowhere, and the entry it leaves
// unbalanced is refused with nothing stored.
TEST_P(AsientoManualValoresGrabados, ALineOfAConceptGoesToItsAccounts) {
    // Two concepts of the same group lead to different accounts, so reaching kVentas shows that
    // the code was read and not just the group. A share of 100 sends the whole amount to one
    // account.
    for (auto [grupo, codigo] : {std::pair{1, 1}, std::pair{1, 5}})
        admin->execute(
            "INSERT INTO IECONCONTABLESCTAS (CCC_SUCURSAL, CCC_GRUPOCONTABLE, CCC_CODIGO, CCC_CUENTAFISICA, "
            "CCC_PORCENTAJE) VALUES (1, ?, ?, ?, 100)",
            {Value(std::int16_t(grupo)), Value(codigo), Value(codigo == 5 ? kVentas : kCaja)});
    accounting::AsientoManualAGrabar a = registro();
    // The account is emptied because the concept counts for a line without one. "015" splits into
    // group 01 and concept 5, which leads to kVentas.
    a.renglones[1].cuenta.clear();
    a.renglones[1].concepto = "015";
    grabar(a);
    prueba::EsperarValores(*admin, {{"concept 5 of group 1: its account", linea("ASD_COLUMNA", kVentas), "H"},
                                    {"at its share", linea("ASD_TOTAL", kVentas), "10"}});

    a.renglones[1].concepto = "01";
    accounting::AsientoManualGrabado g;
    // With no line for the credit, the debit of 10 stands alone and the save throws.
    EXPECT_THROW(accounting::GrabarAsientoManual(s(), a, g), std::exception);
    // Two entries are the base fixture's and the 41 saved above. The numerator still on 41 shows
    // that the refused save used up no number.
    prueba::EsperarValores(*admin, {{"nothing more stored", "SELECT COUNT(*) FROM IECTBASIENTO", "2"},
                                    {"no number kept", "SELECT SUN_VALOR FROM IESUCURSALESNUM", "41"}});
}

}  // namespace
