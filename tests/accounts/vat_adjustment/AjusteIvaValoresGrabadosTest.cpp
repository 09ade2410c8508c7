// What a new VAT adjustment saved from its record stores, on both engines: the voucher row's
// constant and derived columns, its one instalment, the entry's header and sides, the books and the
// audit row, for a purchase in a foreign currency, a sale on paper and on an electronic book, and a
// branch that keeps no entries.
#include "accounts/vat_adjustment/posting/GrabarAjusteIva.h"
#include "tests/accounts/vat_adjustment/AjusteNuevo.h"
#include "tests/support/ValoresGrabados.h"

namespace ajustesivatest {
namespace {

using prueba::kNulo;

// Builds adjustment records in memory, hands them straight to GrabarAjusteIva without going
// through the form, and reads the stored rows back with plain SQL on the admin connection. The
// fixture leaves the internal book "CT" at 100 and the entry numerator at 50, so the first save of
// a test becomes voucher 101 and entry 51, and the query helpers have those two numbers written
// into them. Tests that save several times on one database use the numbers the save returns, or
// put the counters back after each case. Parameters changed by SQL are loaded into the session
// again before saving.
class AjusteIvaValoresGrabados : public AjusteNuevo {
  protected:
    // The purchase adjustment of the fixture's "CT.AJIVA" code for account 1-10: 1000 of VAT in
    // dollars at 4, issued on 15/03/2024 for the VAT month of April.
    static accounts::AjusteIvaAGrabar compra() {
        // Fields that need to tell one column from another hold different values: the working
        // date, issue date and due date are 5, 15 and 25 March, so a column filled from the wrong
        // one shows up at once.
        accounts::AjusteIvaAGrabar a;
        a.conDescripcion = true;
        a.uenComprobante = 1;
        a.uenCompro = "1";
        a.tipoEntidad = Value(std::int16_t{1});
        a.codigoCtaCte = Value(std::int16_t{3});
        a.tipo = Value("CT");
        a.codigo = Value("AJIVA");
        a.claseMov = Value(std::int16_t{40});
        a.afectacion = Value("D");
        a.docContable = Value("AJI");
        a.subdiario = Value(std::int16_t{2});
        a.uenCuenta = "1";
        a.cuenta = "10";
        a.letra = "A";
        a.sucursal = "3";
        a.numero = "1234";
        // The issue date is held twice, as dd/mm/yyyy here and as yyyymmdd in the next field; a
        // test that changes one must change the other.
        a.emision = "15/03/2024";
        a.emisionAaaammdd = "20240315";
        a.trabajo = "05/03/2024";
        a.vencimiento = "25/03/2024";
        // Written as mmyyyy: "042024" is stored as 202404. April is later than the issue month,
        // which is what moves the entry to the first day of April.
        a.mesIva = "042024";
        // The trailing space is needed: the instalment's description and the entry's VAT name are
        // expected without it. The spaces around the reference below serve the same check.
        a.nombre = "Cuenta 10 ";
        a.domicilio = "Ruta 8";
        a.telefono = Value("0341-4210000");
        a.cuit = "30712345671";
        a.condicionIva = 1;
        a.agrupacion = 7;
        a.porcentajeIva = "21";
        a.referencia = " Ajuste marzo ";
        // Longer than the 255 characters the save keeps, so the stored length proves the cut.
        a.detalle = std::string(300, 'x');
        a.moneda = 2;
        a.monedaAsiento = "2";
        a.cambioTexto = "4";
        // Both amounts are in pesos and equal, because the adjustment is nothing but VAT and its
        // net stays 0. At the rate of 4 they give 1000 / 4 = 250 in the adjustment's currency.
        a.iva = a.total = "1000";
        return a;
    }

    // A credit note "NA.AJVTA" of the fixture (the current account on "H") at point of sale 3, whose
    // book gives 15; issued on 15/03/2024 for the VAT month of February.
    static accounts::AjusteIvaAGrabar venta() {
        // Whatever is not replaced below stays as in the purchase: account 1-10, letter A, point
        // of sale 3, the dates, the reference and the accounting document "AJI". A change in
        // compra() therefore reaches the sales tests too.
        accounts::AjusteIvaAGrabar a = compra();
        a.ventas = true;
        // Null makes the save choose the current account by itself, which for a sale is 1.
        a.codigoCtaCte = Value();
        a.tipo = Value("NA");
        a.codigo = Value("AJVTA");
        a.claseMov = Value(std::int16_t{41});
        a.afectacion = Value("H");
        a.numero = "15";
        // February is earlier than the issue month of March, the opposite of the purchase, so the
        // entry stays on the issue date instead of going to the first day of a month.
        a.mesIva = "022024";
        a.moneda = 1;
        a.monedaAsiento = "1";
        a.cambioTexto = "1";
        a.iva = a.total = "121";
        return a;
    }

    // Returns void because ASSERT_TRUE can only be used in a void function. A failed save ends
    // this helper but not the test that called it, so the checks after it still run and fail as
    // well.
    void grabar(const accounts::AjusteIvaAGrabar& a) {
        accounts::AjusteIvaGrabado g;
        std::uint8_t estado = 0;
        ASSERT_TRUE(accounts::GrabarAjusteIva(s(), a, g, &estado));
    }
};

// The tests below are parameterised, so they run only through this instantiation, once for each
// engine.
ORV_ON_BOTH_ENGINES(AjusteIvaValoresGrabados);

// Voucher 101 is the fixture's internal book at 100 plus one, for purchases and sales alike. The
// query fits only the first save after SetUp; a second one in the same test would be 102.
const char* const kFila = "SELECT {} FROM IETERCEROSCOM WHERE TCE_SUCURSAL = 1 AND TCE_IDCOMPROBANTE = 101";

// The text goes in place of the "{}" mark, so an expression works as well as a column name:
// fila("LENGTH(TCE_DETALLE)") selects the length. The constant is copied first, since replace
// changes the string it is called on.
std::string fila(const std::string& columna) {
    std::string q = kFila;
    return q.replace(q.find("{}"), 2, columna);
}

// Gives the side, "D" or "H", on which entry 51 holds an account; 51 is the numerator's 50 plus
// one. It expects one line per account in the entry, as the fixture's model gives.
std::string lado(const char* cuenta) {
    return std::string(
               "SELECT ASD_COLUMNA FROM IECTBASIENTODET WHERE ASD_SUCURSAL = 1 AND "
               "ASD_NUMEROASIENTOINT = 51 AND ASD_CUENTAFISICA = '") +
           cuenta + "'";
}

TEST_P(AjusteIvaValoresGrabados, APurchaseInDollarsStoresItsRowInstalmentEntryAndAudit) {
    // An installation whose empty date is the day before the usual one.
    admin->execute("UPDATE IEPARAMETROS SET PAR_GEN_FECHASINI = '18991230'");
    // The save takes the empty date from the session's parameters, so they must be loaded again
    // after the UPDATE; otherwise the deletion date would be checked against the usual one.
    treasury::IECargarParametros(s());
    grabar(compra());
    // The padded keys can be worked out from UEN 1, account 10 and voucher 101: the row's entity
    // is 00001 + 0000000010, the entry's entity is 01 + 000010 and the movement key is 00001 +
    // 0000000101. The columns show why each width is checked with LENGTH: 000010000000010 and
    // 10000000010 are equal once read as numbers.
    prueba::EsperarValores(
        *admin,
        {
            {"the entity: UEN of 5 digits, account of 10", fila("TCE_CODIGOENTIDAD"), "000010000000010"},
            {"the voucher code's entity type", fila("TCE_TIPOENTIDAD"), "1"},
            {"a purchase keeps the number typed", fila("TCE_COMPROBANTE"), "1234"},
            {"the working date as the entry date", fila("TCE_FECHAINGRESO"), "2024-03-05"},
            {"the due date", fila("TCE_FECHAVENC"), "2024-03-25"},
            {"the due date again as the original one", fila("TCE_FECHAVENCORIGINAL"), "2024-03-25"},
            {"the installation's empty date as the deletion date", fila("TCE_FECHABAJA"), "1899-12-30"},
            {"the accounting document's sub-journal", fila("TCE_SUBDIARIO"), "2"},
            {"the entry numerator's next number", fila("TCE_ASIENTOINGRESO"), "51"},
            {"the code's current account", fila("TCE_CODIGOCTACTE"), "3"},
            {"no postal code: 0", fila("TCE_CODPOSTAL"), "0"},
            {"the account's telephone", fila("TCE_TELEFONO"), "0341-4210000"},
            {"the rate as typed", fila("TCE_COTIZACION"), "4"},
            {"the detail cut at 255", fila("LENGTH(TCE_DETALLE)"), "255"},
            {"the rate", fila("TCE_CAMBIO"), "4"},
            {"the VAT in dollars: 1000 / 4", fila("TCE_IVAMONEDA"), "250"},
            {"the VAT in pesos", fila("TCE_IVALOCAL"), "1000"},
            {"the total in dollars", fila("TCE_TOTALMONEDA"), "250"},
            {"the total in pesos", fila("TCE_TOTALLOCAL"), "1000"},
            {"the net columns at 0", fila("TCE_NETOLOCAL"), "0"},
            {"the VAT month \"mmyyyy\" as \"yyyymm\"", fila("TCE_ANIOMESIVA"), "202404"},
            {"no CAE off an electronic book", fila("TCE_CAI"), kNulo},
            {"no CAE due date", fila("TCE_VTOCAI"), kNulo},
            {"no fiscal controller", fila("TCE_CONFIS"), kNulo},
            {"the instalment is number 1", "SELECT DEU_CUOTA FROM IECTASCTES", "1"},
            {"the instalment falls due on the due date", "SELECT DEU_FECHADEUDA FROM IECTASCTES",
             "2024-03-25"},
            {"the instalment on the code's side", "SELECT DEU_AFECTACION FROM IECTASCTES", "D"},
            {"the instalment in dollars", "SELECT DEU_IMPORTEMONEDA FROM IECTASCTES", "250"},
            {"the instalment's rate", "SELECT DEU_CAMBIO FROM IECTASCTES", "4"},
            {"the instalment's description, reference and name trimmed", "SELECT DEU_DETALLE FROM IECTASCTES",
             "CT/AJIVA-A-3-1234-Ajuste marzo-Cuenta 10"},
            {"an issue month before the VAT month: the entry on its first day",
             "SELECT ASE_FECHA FROM IECTBASIENTO WHERE ASE_NUMEROASIENTOINT = 51", "2024-04-01"},
            {"and in the VAT month",
             "SELECT ASE_ANIOMESIVA FROM IECTBASIENTO WHERE ASE_NUMEROASIENTOINT = 51", "202404"},
            {"the entry's entity: UEN of 2 digits, account of 6",
             "SELECT ASE_CODIGOENTIDAD FROM IECTBASIENTO WHERE ASE_NUMEROASIENTOINT = 51", "01000010"},
            {"the entry's movement key: branch and internal number",
             "SELECT ASE_CLAVEMOVIMIENTO FROM IECTBASIENTO WHERE ASE_NUMEROASIENTOINT = 51",
             "000010000000101"},
            // The keys' digits are read as numbers above: their widths are checked apart.
            {"the movement key's branch in 5 digits and number in 10",
             "SELECT LENGTH(ASE_CLAVEMOVIMIENTO) FROM IECTBASIENTO WHERE ASE_NUMEROASIENTOINT = 51", "15"},
            {"the entry's entity in 8 digits",
             "SELECT LENGTH(ASE_CODIGOENTIDAD) FROM IECTBASIENTO WHERE ASE_NUMEROASIENTOINT = 51", "8"},
            {"the row's entity in 15 digits", fila("LENGTH(TCE_CODIGOENTIDAD)"), "15"},
            {"imputation 1", "SELECT ASE_NROIMPUTACION FROM IECTBASIENTO WHERE ASE_NUMEROASIENTOINT = 51",
             "1"},
            {"entry type 1", "SELECT ASE_TIPOASIENTO FROM IECTBASIENTO WHERE ASE_NUMEROASIENTOINT = 51", "1"},
            {"the VAT voucher", "SELECT ASE_IVACOMPROBANTE FROM IECTBASIENTO WHERE ASE_NUMEROASIENTOINT = 51",
             "A-3-1234"},
            {"the VAT name trimmed",
             "SELECT ASE_IVARAZONSOCIAL FROM IECTBASIENTO WHERE ASE_NUMEROASIENTOINT = 51", "Cuenta 10"},
            {"the current account on \"D\"", lado(kCuentaCtaCte), "D"},
            {"the VAT on the other side", lado(kCuentaIva), "H"},
            {"the internal book holds the last number",
             "SELECT TCO_NUMEROINICIO FROM IETCOMPROBSUC WHERE "
             "TCO_TIPO = 'CT'",
             "101"},
            {"the audit text", "SELECT AUD_INFORMACION FROM AUDITORIA", "CT.AJIVA-C:101-N:A 3 1234"},
            {"the audit's table", "SELECT AUD_TABLA FROM AUDITORIA", "Ajuste de Iva"},
            {"the audit's subsystem", "SELECT AUD_SUBSISTEMA FROM AUDITORIA", "Caja y Contabilidad"},
            {"an addition", "SELECT AUD_OPERACION FROM AUDITORIA", "A"},
        });
}

// A rate typed as 0 counts as 1: the amounts in the adjustment's currency are the pesos'.
TEST_P(AjusteIvaValoresGrabados, ARateOfZeroCountsAsOne) {
    // The currency stays at 2, so the rate is the only thing that differs from the first test.
    accounts::AjusteIvaAGrabar a = compra();
    a.cambioTexto = "0";
    grabar(a);
    // 1000 / 1 leaves 1000 where the rate of 4 gave 250. The stored rate is 1 too, in the voucher
    // and in its instalment, not the 0 that was typed.
    prueba::EsperarValores(
        *admin, {
                    {"the rate", fila("TCE_CAMBIO"), "1"},
                    {"the VAT in dollars", fila("TCE_IVAMONEDA"), "1000"},
                    {"the instalment's rate", "SELECT DEU_CAMBIO FROM IECTASCTES", "1"},
                    {"the instalment in dollars", "SELECT DEU_IMPORTEMONEDA FROM IECTASCTES", "1000"},
                });
}

// Two books take part in a sale. The voucher number comes from the "NA" book, which stores the
// next number to give: at 15 it gives 15 and is left on 16. The internal number still comes from
// the "CT" book, which stores the last number given: at 100 it gives 101 and is left on 101.
TEST_P(AjusteIvaValoresGrabados, ASaleTakesTheBooksNumberPostsOnHAndDatesItsBook) {
    grabar(venta());
    // The code is on "H", so the instalment and the current account go to "H" and the VAT to "D",
    // the reverse of the purchase. The book's last issue date moves from the fixture's 2 January
    // to 15 March, and the book of point of sale 5 must stay at 40.
    prueba::EsperarValores(
        *admin,
        {
            {"the book's number, not the one typed", fila("TCE_COMPROBANTE"), "15"},
            {"no current account on the code: 1 for a sale", fila("TCE_CODIGOCTACTE"), "1"},
            {"in pesos the amounts are equal", fila("TCE_TOTALMONEDA"), "121"},
            {"the book left on the next number",
             "SELECT TCO_NUMEROINICIO FROM IETCOMPROBSUC WHERE TCO_TIPO = 'NA' AND TCO_SUCURSAL = 3", "16"},
            {"the book's last issue date",
             "SELECT TCO_ULTIMAGENERACION FROM IETCOMPROBSUC WHERE TCO_TIPO = 'NA' AND TCO_SUCURSAL = 3",
             "2024-03-15"},
            {"the other book untouched",
             "SELECT TCO_NUMEROINICIO FROM IETCOMPROBSUC WHERE TCO_TIPO = 'NA' AND TCO_SUCURSAL = 5", "40"},
            {"the instalment on \"H\"", "SELECT DEU_AFECTACION FROM IECTASCTES", "H"},
            {"the instalment carries the book's number", "SELECT DEU_NUMEROCBANTE FROM IECTASCTES", "15"},
            {"an issue month after the VAT month: the entry on the issue date",
             "SELECT ASE_FECHA FROM IECTBASIENTO WHERE ASE_NUMEROASIENTOINT = 51", "2024-03-15"},
            {"and in the issue month",
             "SELECT ASE_ANIOMESIVA FROM IECTBASIENTO WHERE ASE_NUMEROASIENTOINT = 51", "202403"},
            {"the current account on \"H\"", lado(kCuentaCtaCte), "H"},
            {"the VAT on \"D\"", lado(kCuentaIva), "D"},
            {"the audit names the book's number", "SELECT AUD_INFORMACION FROM AUDITORIA",
             "NA.AJVTA-C:101-N:A 3 15"},
        });
}

TEST_P(AjusteIvaValoresGrabados, AnElectronicSaleKeepsAfipsNumberAndCarriesItsCae) {
    // The CAE and its due date reach the save through the session, not through the adjustment
    // record, so they have to be set before grabar().
    s().GLO_TipoTalonario = 3;
    s().GLO_CAEComprobante = "74123456789012";
    s().GLO_VencimientoCAE = dia(25, 3, 2024);
    accounts::AjusteIvaAGrabar a = venta();
    a.electronico = true;
    // Far from the book's 15, so the stored number shows which source was used. The book advances
    // by its own count, from 15 to 16, and not to 43.
    a.numero = "42";
    grabar(a);
    prueba::EsperarValores(
        *admin,
        {
            {"AFIP's number", fila("TCE_COMPROBANTE"), "42"},
            {"the CAE", fila("TCE_CAI"), "74123456789012"},
            {"its due date", fila("TCE_VTOCAI"), "2024-03-25"},
            {"the book still advanced",
             "SELECT TCO_NUMEROINICIO FROM IETCOMPROBSUC WHERE TCO_TIPO = 'NA' AND TCO_SUCURSAL = 3", "16"},
        });
}

// The VAT setting of the adjustment's book (purchases, or sales for a sale) read one way by the save from
// its record: left empty no month is closed and the adjustment goes in its VAT month; a setting that is
// no month is refused by name before any number is taken; a VAT month in a closed month is saved in the
// book's first open one, the entry on its first day.
TEST_P(AjusteIvaValoresGrabados, TheVatSettingIsReadOneWayByTheSave) {
    // Builds the expected refusal for either book. The quoted "abcdef" is fixed, so a case with
    // another unreadable setting would need its own text.
    const auto ilegible = [](const char* libro, const char* columna) {
        return std::string("En Parámetros, el último período cerrado del Subdiario de IVA ") + libro + " (" +
               columna + ") no es un período aaaamm: \"abcdef\"";
    };
    // A null `periodo` marks a refused case: the save must return false, and the two entry columns
    // are not looked at.
    struct Caso {
        const char* nombre;
        bool venta;
        const char* cerrado;  // the book's setting; nullptr: NULL
        const char* periodo;  // stored TCE_ANIOMESIVA; nullptr: refused
        const char *periodoAsiento, *fechaAsiento;
    };
    // A closed 203012 sends the April purchase to 203101, later than its issue month, so the entry
    // goes on 1 January 2031. A closed 202402 sends the February sale to 202403, which is its
    // issue month, so the entry stays on 15 March.
    const Caso casos[] = {
        {"purchase, empty", false, nullptr, "202404", "202404", "20240401"},
        {"purchase, no month", false, "abcdef", nullptr, nullptr, nullptr},
        {"purchase, closed", false, "203012", "203101", "203101", "20310101"},
        {"sale, empty", true, nullptr, "202402", "202403", "20240315"},
        {"sale, no month", true, "abcdef", nullptr, nullptr, nullptr},
        {"sale, closed", true, "202402", "202403", "202403", "20240315"},
    };
    // The cases share one database and run in order. The purchases setting is still 203012 while
    // the sales cases run, so the empty sale landing in 202402 also shows that a sale does not
    // look at the purchases setting.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const char* columna = c.venta ? "PAR_GEN_ANIOMESIVAVENTAS" : "PAR_GEN_ANIOMESIVACOMPRAS";
        admin->execute(std::string("UPDATE IEPARAMETROS SET ") + columna + " = ?",
                       {c.cerrado ? Value(c.cerrado) : Value()});
        treasury::IECargarParametros(s());
        // The answer is queued before the save that asks for it; the later check for 0 pending
        // answers proves that the box really appeared.
        if (!c.periodo)
            host().expectMessage(ilegible(c.venta ? "Ventas" : "Compras", columna), ui::MsgResult::OK,
                                 "Atención");
        // Rows saved by earlier cases stay in the table, so a refusal is checked against the count
        // and the numerator taken here and not against fixed numbers.
        const int filas = contar("SELECT COUNT(*) FROM IETERCEROSCOM");
        const int asientos = contar(
            "SELECT SUN_VALOR FROM IESUCURSALESNUM WHERE SUN_NUMERADOR = "
            "'NUMERADOR_ASIENTOS' AND SUN_CODIGO = 1");
        accounts::AjusteIvaAGrabar a = c.venta ? venta() : compra();
        // The audit gains a row with each adjustment saved, so the typed number changes from one
        // saved case to the next: starting from an empty audit, 1300 first and 1301 after one
        // save.
        a.numero = std::to_string(1300 + contar("SELECT COUNT(*) FROM AUDITORIA"));
        accounts::AjusteIvaGrabado g;
        std::uint8_t estado = 0;
        EXPECT_EQ(accounts::GrabarAjusteIva(s(), a, g, &estado), c.periodo != nullptr);
        EXPECT_EQ(host().pendingAnswers(), 0u);
        if (!c.periodo) {
            EXPECT_EQ(contar("SELECT COUNT(*) FROM IETERCEROSCOM"), filas);
            EXPECT_EQ(contar("SELECT SUN_VALOR FROM IESUCURSALESNUM WHERE SUN_NUMERADOR = "
                             "'NUMERADOR_ASIENTOS' AND SUN_CODIGO = 1"),
                      asientos);
            continue;
        }
        // Several vouchers exist by now, so the row is looked up by the internal number the save
        // returned; fila() would keep reading voucher 101.
        EXPECT_EQ(admin
                      ->scalar("SELECT TCE_ANIOMESIVA FROM IETERCEROSCOM WHERE TCE_SUCURSAL = 1 AND "
                               "TCE_IDCOMPROBANTE = ?",
                               {Value(g.numeroInterno)})
                      .toText(),
                  c.periodo);
        db::RecordSet e = admin->query(
            "SELECT ASE_ANIOMESIVA, ASE_FECHA FROM IECTBASIENTO WHERE ASE_SUCURSAL = 1 AND "
            "ASE_NUMEROASIENTOINT = ?",
            {Value(g.numeroAsiento)});
        // Stops the test if the entry is not there, before its columns are read from an empty
        // result.
        ASSERT_FALSE(e.eof());
        EXPECT_EQ(e[0].toText(), c.periodoAsiento);
        EXPECT_EQ(e[1].toDate().yyyymmdd(), c.fechaAsiento);
    }
}

// The internal number does not depend on entries: the "CT" book moves from 100 to 101 while the
// entry numerator stays at 50. With both code fields null, the save falls back to current account
// 3 and side "D" for a purchase.
TEST_P(AjusteIvaValoresGrabados, ABranchWithoutEntriesSavesEntryZeroAndNoCodeSideAsD) {
    admin->execute("UPDATE IESUCURSALES SET SUC_ASIENTOSMANUALES = 2 WHERE SUC_CODIGO = 1");
    accounts::AjusteIvaAGrabar a = compra();
    a.codigoCtaCte = Value();
    a.afectacion = Value();
    grabar(a);
    prueba::EsperarValores(
        *admin,
        {
            {"entry 0", fila("TCE_ASIENTOINGRESO"), "0"},
            {"no current account on the code: 3 for a purchase", fila("TCE_CODIGOCTACTE"), "3"},
            {"no side on the code: the instalment on \"D\"", "SELECT DEU_AFECTACION FROM IECTASCTES", "D"},
            {"no entry written", "SELECT COUNT(*) FROM IECTBASIENTO", "0"},
            {"the entry numerator untouched", "SELECT SUN_VALOR FROM IESUCURSALESNUM WHERE SUN_CODIGO = 1",
             "50"},
            {"the internal book advanced", "SELECT TCO_NUMEROINICIO FROM IETCOMPROBSUC WHERE TCO_TIPO = 'CT'",
             "101"},
        });
}

// Counters that never gave a number give their first one: the branch's entry numerator entry 1, the
// internal book voucher 1, an electronic sales book advances to 1 while the voucher keeps AFIP's
// number. An internal book whose first number is stored already says so, and an exhausted one, or one
// stored below 0, names itself by its type and branch, "No se grabó nada." after it; so does a paper
// sales book at 0, whose voucher would be number 0; none writes anything nor keeps a number drawn.
TEST_P(AjusteIvaValoresGrabados, TheFirstNumberOfEachCounterAndABookThatGivesNone) {
    // `preparar` changes the database just before the save, and `mensaje` decides whether the save
    // must fail. The two flags default to false, so most cases leave them out.
    struct Caso {
        const char* nombre;
        std::function<void()> preparar;
        const char* mensaje;       // nullptr: saved
        bool nadaGrabado = false;  // its box is followed by "No se grabó nada."
        bool enPapel = false;      // a sale on a paper book, which numbers the voucher itself
    };
    // A counter that stores its last number gives the stored value plus one: 0 gives 1, -1 would
    // give 0 and -5 would give -4, and with a final number of 100 a book at 100 has none left. The
    // paper sales book gives the stored value itself, so there 0 is already refused. "CT00001" is
    // the type followed by the branch in five digits.
    const Caso casos[] = {
        {"counters that never gave a number",
         [&] {
             admin->execute("UPDATE IESUCURSALESNUM SET SUN_VALOR = 0");
             admin->execute("UPDATE IETCOMPROBSUC SET TCO_NUMEROINICIO = 0 WHERE TCO_TIPO IN ('CT', 'NA')");
         },
         nullptr},
        {"an internal book behind its first stored voucher",
         [&] {
             // At 0 the book would give voucher 1 of branch 1, the very one stored by the lines
             // below, so the clash is certain.
             admin->execute("UPDATE IETCOMPROBSUC SET TCO_NUMEROINICIO = 0 WHERE TCO_TIPO = 'CT'");
             Ajuste guardado;
             guardado.sucursal = 1;
             guardado.id = 1;
             guardar(guardado);
         },
         "El comprobante interno 1 de la UEN 1 ya existe"},
        {"an exhausted internal book",
         [&] { admin->execute("UPDATE IETCOMPROBSUC SET TCO_NUMEROFINAL = 100 WHERE TCO_TIPO = 'CT'"); },
         "El Numerador CT00001 ", true},
        {"an internal book stored below 0",
         [&] { admin->execute("UPDATE IETCOMPROBSUC SET TCO_NUMEROINICIO = -1 WHERE TCO_TIPO = 'CT'"); },
         "El Numerador CT00001 está en -1: daría el número 0", true},
        {"the entry numerator stored below 0",
         [&] { admin->execute("UPDATE IESUCURSALESNUM SET SUN_VALOR = -5"); },
         "El Numerador NUMERADOR_ASIENTOS está en -5: daría el número -4", true},
        {"a paper sales book at 0",
         [&] {
             admin->execute(
                 "UPDATE IETCOMPROBSUC SET TCO_NUMEROINICIO = 0 WHERE TCO_TIPO = 'NA' AND TCO_SUCURSAL = 3");
         },
         "El talonario de comprobantes NA de la sucursal 3, letra A está en 0: daría el número 0, y los "
         "números empiezan en 1.",
         true, true},
    };
    // Set once for the electronic cases of the loop, whose CAE the save reads from the session.
    s().GLO_TipoTalonario = 3;
    s().GLO_CAEComprobante = "74123456789012";
    s().GLO_VencimientoCAE = dia(25, 3, 2024);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        c.preparar();
        // Counted after `preparar`, because one case stores a voucher of its own: there the count
        // is 1 before the save and must still be 1 after it. The sales book is read at the same
        // point, since a case may have set it to 0.
        const std::int32_t terceros = contar("SELECT COUNT(*) FROM IETERCEROSCOM");
        const char* const kLibroVentas =
            "SELECT TCO_NUMEROINICIO FROM IETCOMPROBSUC WHERE TCO_TIPO = 'NA' AND TCO_SUCURSAL = 3";
        const std::int32_t libroVentas = contar(kLibroVentas);
        accounts::AjusteIvaAGrabar a = venta();
        // The paper case has to be a sale numbered by its book, as an electronic one keeps its own
        // number and would not stop at a book on 0.
        a.electronico = !c.enPapel;
        if (!c.enPapel) a.numero = "42";
        // The boxes are queued in the order they appear: the one naming the counter first, then
        // "No se grabó nada." where the case expects it.
        if (c.mensaje) host().expectMessage(c.mensaje, ui::MsgResult::OK);
        if (c.nadaGrabado)
            host().expectMessage(ui::MsgIcon::Exclamation, "No se grabó nada.", ui::MsgResult::OK,
                                 "Atención");
        accounts::AjusteIvaGrabado g;
        std::uint8_t estado = 0;
        EXPECT_EQ(accounts::GrabarAjusteIva(s(), a, g, &estado), c.mensaje == nullptr);
        EXPECT_EQ(host().pendingAnswers(), 0u);
        if (c.mensaje) {
            EXPECT_EQ(contar("SELECT COUNT(*) FROM IETERCEROSCOM"), terceros);
            EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTBASIENTO"), 0);
            // A numerator still at 50 shows that an entry number drawn before the refusal was not
            // kept. The one case that stores -5 itself must find that same -5.
            EXPECT_EQ(contar("SELECT SUN_VALOR FROM IESUCURSALESNUM WHERE SUN_CODIGO = 1"),
                      std::string(c.nombre) == "the entry numerator stored below 0" ? -5 : 50);
            EXPECT_EQ(contar(kLibroVentas), libroVentas);
        } else {
            // Only the first case gets here, with the tables still empty, so the queries need no
            // WHERE to find the single voucher and its entry.
            prueba::EsperarValores(
                *admin,
                {
                    {"the internal number 1", "SELECT TCE_IDCOMPROBANTE FROM IETERCEROSCOM", "1"},
                    {"entry 1", "SELECT TCE_ASIENTOINGRESO FROM IETERCEROSCOM", "1"},
                    {"AFIP's number", "SELECT TCE_COMPROBANTE FROM IETERCEROSCOM", "42"},
                    {"the entry written as 1", "SELECT ASE_NUMEROASIENTOINT FROM IECTBASIENTO", "1"},
                    {"the sales book on 1",
                     "SELECT TCO_NUMEROINICIO FROM IETCOMPROBSUC WHERE TCO_TIPO = 'NA' AND TCO_SUCURSAL = 3",
                     "1"},
                });
        }
        // The next case counts on empty tables: its check for no entries is an absolute 0, and a
        // voucher left behind could take a number it expects to be free.
        for (const char* t : {"IETERCEROSCOM", "IECTASCTES", "IECTBASIENTO", "IECTBASIENTODET", "AUDITORIA"})
            admin->execute(std::string("DELETE FROM ") + t);
        admin->execute("UPDATE IESUCURSALESNUM SET SUN_VALOR = 50");
        // The final number goes back to NULL as well; left at 100, it would keep the book
        // exhausted and the later cases would stop with the wrong message.
        admin->execute(
            "UPDATE IETCOMPROBSUC SET TCO_NUMEROINICIO = 100, TCO_NUMEROFINAL = NULL WHERE TCO_TIPO = 'CT'");
        admin->execute(
            "UPDATE IETCOMPROBSUC SET TCO_NUMEROINICIO = 15 WHERE TCO_TIPO = 'NA' AND TCO_SUCURSAL = 3");
    }
}

}  // namespace
}  // namespace ajustesivatest
