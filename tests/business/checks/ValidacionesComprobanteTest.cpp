/*
 * Checks the rules that decide whether a voucher's date, VAT period and number are acceptable, and
 * on which date and period its journal entry posts. The period arithmetic runs as plain tests on
 * values, while rules that read tables or session settings run on the shared fixture. Many of them
 * take a PeriodosIva, the last closed month of purchases followed by that of sales, and the book
 * letter, C or V, picks which of the two counts. Expected messages are scripted on the host before
 * the call, and a pending count of zero afterwards shows that they were used.
 */
#include "business/ValidacionesComprobante.h"
#include "data/config/ErrorEjecucion.h"
#include "tests/business/checks/Fixture.h"
#include "tests/support/Filas.h"

namespace {

using checkstest::clave;
using db::DateTime;

// Adding one to the number works for 202311 but would turn 202312 into 202313, so December has to
// roll over to January of the next year.
TEST(PrimerPeriodoAbierto, FollowsTheClosedMonthAcrossTheYear) {
    EXPECT_EQ(business::PrimerPeriodoAbierto("202311"), "202312");
    EXPECT_EQ(business::PrimerPeriodoAbierto("202312"), "202401");
    EXPECT_EQ(business::PrimerPeriodoAbierto("202401"), "202402");
}

// The VAT month moves the entry only when it is later than the issue month. An issue date of
// 15/03/2024 with 202404 posts on 01/04/2024 in 202404; with 202402 it stays on 15/03/2024, and
// the period is 202403, the issue month and not the VAT month.
TEST(FechaAsientoPorPeriodoIva, AnEarlierIssueMonthPostsOnTheFirstDayOfTheVatMonth) {
    struct Caso {
        DateTime emision;
        const char* mesIva;
        DateTime fecha;
        const char* periodo;
    };
    // The row of 31/12/2023 with 202401 needs year and month compared together: by month alone, 12
    // would look later than 01 and the entry would stay in December.
    for (const Caso& c :
         {Caso{DateTime::date(2024, 3, 15), "202404", DateTime::date(2024, 4, 1), "202404"},
          Caso{DateTime::date(2024, 3, 15), "202402", DateTime::date(2024, 3, 15), "202403"},
          Caso{DateTime::date(2024, 3, 15), "202403", DateTime::date(2024, 3, 15), "202403"},
          Caso{DateTime::date(2023, 12, 31), "202401", DateTime::date(2024, 1, 1), "202401"},
          Caso{DateTime::date(2024, 11, 15), "202412", DateTime::date(2024, 12, 1), "202412"}}) {
        SCOPED_TRACE(c.mesIva);
        const business::FechaPeriodoAsiento r = business::FechaAsientoPorPeriodoIva(c.emision, c.mesIva);
        EXPECT_EQ(r.Fecha.yyyymmdd(), c.fecha.yyyymmdd());
        EXPECT_EQ(r.Periodo, c.periodo);
    }
}

// One voucher and its expected entry. Dates are dd/mm/yyyy text and periods are yyyymm; fecha,
// periodo and libro go in, and the two Asiento fields are what must come out.
struct CasoPeriodo {
    const char* nombre;
    const char* fecha;
    const char* periodo;
    const char* libro;
    const char* fechaAsiento;
    const char* periodoAsiento;
};

TEST(AjustarPeriodoIva, EntryDateAndPeriodFollowTheFirstOpenPeriod) {
    // Both books are closed up to 202311, so the first open period is 202312 whichever book a case
    // names.
    business::PeriodosIva par{"202311", "202311"};
    const CasoPeriodo casos[] = {
        {"closed November moves to December", "20/11/2023", "202311", "V", "01/12/2023", "202312"},
        {"open December is kept", "05/12/2023", "202312", "C", "05/12/2023", "202312"},
        {"no VAT book keeps the date, not the period", "20/11/2023", "202311", " ", "20/11/2023", "antes"},
    };
    for (const auto& c : casos) {
        // periodo starts with a marker text to show whether the call writes it. With a blank book
        // the date is copied out, but the marker "antes" must survive.
        std::string fecha, periodo = "antes";
        business::AjustarPeriodoIva(par, c.fecha, c.periodo, c.libro, fecha, periodo);
        EXPECT_EQ(fecha, c.fechaAsiento) << c.nombre;
        EXPECT_EQ(periodo, c.periodoAsiento) << c.nombre;
    }
}

class FechaComprobante : public checkstest::Chequeos {};

// One date and the settings it is judged under. When valida is false, corregida is the date that
// the call must put in place of the typed one.
struct CasoFecha {
    const char* nombre;
    // Modes "M" and "C" accept any date in this table, from 2020 to 2030; the rules apply under
    // "A".
    const char* modo;
    // Goes into GLO_PermiteFechaNoCorrelativa. It lifts the lowest date, the current account
    // closing and the VAT period, but not the reference date.
    bool noCorrelativa;
    bool sigueServidor;  // of the book's own date row
    std::size_t fila;    // the book's date row (GLO_CodigoFechaTalonario)
    DateTime fecha;
    const char* libro;
    bool valida;
    DateTime corregida;  // when refused
    const char* mensaje;
};

// Lowest date 01/03/2024, reference 15/03/2024, current accounts closed on 05/03/2024, last closed
// VAT period of sales December 2023 and of purchases March 2024. The session has the date rows 0
// (general) and 1 (cash), as FECHAS gives them in FEH_CODIGO order; the row the book does not name
// always says the opposite, so that reading any other row than the book's turns the verdict.
TEST_P(FechaComprobante, TableOfDateRules) {
    // The closing day itself counts as closed: a voucher of 05/03/2024 is refused and moved to
    // 06/03/2024.
    con().execute("INSERT INTO PARAMETROSGRALES (PAR_REGISTRO, PAR_CIERRECTASCTES) VALUES (1, ?)",
                  {db::Value(DateTime::date(2024, 3, 5))});
    // The two books disagree on purpose. 10/03/2024 lies in a closed month for purchases, which
    // moves it to 01/04/2024, and in an open one for sales.
    business::PeriodosIva par{"202403", "202312"};
    // A date outside these limits is replaced by the limit it crossed: 28/02 becomes 01/03, and
    // 16/03 becomes 15/03.
    const DateTime minima = DateTime::date(2024, 3, 1), referencia = DateTime::date(2024, 3, 15);
    const char* const mayor = "La Fecha ingresada es Mayor a Fecha de Sistema";
    // The order of the rules shows in the messages. 28/02/2024 is before the lowest date and also
    // before the closing day of 05/03, yet the lowest-date message is expected, so that rule has
    // to be tested first.
    const CasoFecha casos[] = {
        {"mode M skips every rule", "M", false, false, 0, DateTime::date(2020, 1, 1), "V", true, {}, ""},
        {"mode C skips every rule", "C", false, false, 0, DateTime::date(2030, 1, 1), "V", true, {}, ""},
        {"before the lowest date", "A", false, false, 0, DateTime::date(2024, 2, 28), "V", false, minima,
         "Se debe Ingresar una Fecha mayor ó igual a 01/03/2024 que es la del último comprobante generado"},
        {"after the reference date", "A", false, false, 0, DateTime::date(2024, 3, 16), "V", false,
         referencia, mayor},
        {"after the reference date when the general-date book follows the server",
         "A",
         false,
         true,
         0,
         DateTime::date(2024, 3, 16),
         "V",
         true,
         {},
         ""},
        {"after the reference date when the cash-date book follows the server",
         "A",
         false,
         true,
         1,
         DateTime::date(2024, 3, 16),
         "V",
         true,
         {},
         ""},
        {"cash-date book that does not follow the server", "A", false, false, 1, DateTime::date(2024, 3, 16),
         "V", false, referencia, mayor},
        {"a date row the session does not have does not follow the server", "A", false, false, 2,
         DateTime::date(2024, 3, 16), "V", false, referencia, mayor},
        {"out-of-order book still refuses dates after the reference", "A", true, false, 0,
         DateTime::date(2024, 3, 20), "V", false, referencia, mayor},
        {"on the closing day of current accounts", "A", false, false, 0, DateTime::date(2024, 3, 5), "V",
         false, DateTime::date(2024, 3, 6),
         "La Fecha Ingresada corresponde un Período Cerrado de Cuenta Corriente"},
        {"out-of-order book skips lowest, closing and VAT rules",
         "A",
         true,
         false,
         0,
         DateTime::date(2024, 2, 1),
         "C",
         true,
         {},
         ""},
        {"in a closed purchases period", "A", false, false, 0, DateTime::date(2024, 3, 10), "C", false,
         DateTime::date(2024, 4, 1), "Fecha no respeta Subdiario de IVA corriente"},
        {"sales period open", "A", false, false, 0, DateTime::date(2024, 3, 10), "V", true, {}, ""},

        {"no VAT book", "A", false, false, 0, DateTime::date(2024, 3, 10), "0", true, {}, ""},
    };
    for (const auto& c : casos) {
        s->GLO_PermiteFechaNoCorrelativa = c.noCorrelativa;
        // The index may be 2 although there are two rows. Such a book must count as one that does
        // not follow the server.
        s->GLO_CodigoFechaTalonario = static_cast<std::int16_t>(c.fila);
        const char* propia = c.sigueServidor ? "S" : "N";
        const char* otra = c.sigueServidor ? "N" : "S";
        // Both rows first get the opposite answer, and then the row named by the book gets its
        // own. For row 2 nothing is overwritten, so both rows say "S" and a fallback to either of
        // them would wrongly accept the date.
        s->GLO_Fechas.assign(2, data::FechaSesion{db::Value(referencia), db::Value(otra)});
        // The bound check keeps the case of row 2 from writing past the end of the vector.
        if (c.fila < s->GLO_Fechas.size()) s->GLO_Fechas[c.fila].FEH_SIGUEFECHASERVER = db::Value(propia);
        if (!c.valida) host.expectMessage(c.mensaje, ui::MsgResult::OK, "Atención");
        // The call may rewrite the date, so it works on a copy and the table row keeps the typed
        // value.
        DateTime fecha = c.fecha;
        EXPECT_EQ(business::ValidarFechaComprobante(*s, par, fecha, minima, referencia, "S", c.libro, c.modo),
                  c.valida)
            << c.nombre;
        // An accepted date must come back untouched, and a refused one must already hold the
        // correction.
        EXPECT_EQ(fecha, c.valida ? c.fecha : c.corregida) << c.nombre;
    }
    EXPECT_EQ(host.pendingAnswers(), 0u);
}

TEST_P(FechaComprobante, ADecemberVoucherAfterADecemberCloseMovesToJanuary) {
    // Purchases have no closed month here, so the refusal below can come only from the sales
    // setting.
    business::PeriodosIva par{"", "202312"};
    // The dates in this test are all earlier than the reference of 01/02/2024, so whether the row
    // follows the server does not affect the verdicts.
    s->GLO_Fechas = {data::FechaSesion{db::Value(), db::Value(true)}};
    s->GLO_CodigoFechaTalonario = 0;
    // The closed month is December 2023, so the correction has to change the year as well:
    // 20/12/2023 becomes 01/01/2024.
    DateTime fecha = DateTime::date(2023, 12, 20);
    host.expectMessage("Fecha no respeta Subdiario de IVA corriente", ui::MsgResult::OK);
    EXPECT_FALSE(business::ValidarFechaComprobante(*s, par, fecha, DateTime::date(2023, 1, 1),
                                                   DateTime::date(2024, 2, 1), "N", "V", "A"));
    EXPECT_EQ(fecha, DateTime::date(2024, 1, 1));
    // The first open month itself is open, from its first day.
    for (const DateTime dia : {DateTime::date(2024, 1, 1), DateTime::date(2024, 1, 31)}) {
        fecha = dia;
        EXPECT_TRUE(business::ValidarFechaComprobante(*s, par, fecha, DateTime::date(2023, 1, 1),
                                                      DateTime::date(2024, 2, 1), "N", "V", "A"));
        EXPECT_EQ(fecha, dia);
    }
}

// Each book's last closed period is read from its own column of the company's parameters, whatever the
// session's other settings.
TEST_P(FechaComprobante, EachBooksClosedPeriodIsReadFromItsOwnColumn) {
    // At this point the test has loaded no company parameters, and the reader must give an empty
    // period instead of failing.
    EXPECT_EQ(business::PeriodosIvaSesion(*s).PAR_GEN_ANIOMESIVACOMPRAS, "");
    // The two columns get different months, so that swapping them or reading one twice would show.
    prueba::parametrosEmpresa(con(), {{"PAR_GEN_ANIOMESIVACOMPRAS", db::Value("202403")},
                                      {"PAR_GEN_ANIOMESIVAVENTAS", db::Value("202312")}});
    // The session works on the parameters held in GLO_ParametrosIE, so they are queried after the
    // insert and before the second reading.
    s->GLO_ParametrosIE = con().query("SELECT * FROM IEPARAMETROS");
    s->GLO_PermiteFechaNoCorrelativa = false;
    const business::PeriodosIva par = business::PeriodosIvaSesion(*s);
    EXPECT_EQ(par.PAR_GEN_ANIOMESIVACOMPRAS, "202403");
    EXPECT_EQ(par.PAR_GEN_ANIOMESIVAVENTAS, "202312");
}

// The last closed VAT period is read one way: empty means that no month of the book is closed (any
// period is open); a month closes it and the months before; any other text is refused by name.
TEST(FaltaPeriodoIva, AnEmptySettingClosesNoMonthOneThatIsNoMonthIsNamed) {
    // The message must name both the book and its parameter column, so the expected texts are
    // built from these two descriptions.
    const std::string compras =
        "el último período cerrado del Subdiario de IVA Compras (PAR_GEN_ANIOMESIVACOMPRAS)";
    const std::string ventas =
        "el último período cerrado del Subdiario de IVA Ventas (PAR_GEN_ANIOMESIVAVENTAS)";
    // falta is the full text expected, and empty means that nothing is wrong. The refused values
    // cover letters among the figures, month 13 and month 00.
    struct Caso {
        business::PeriodosIva par;
        const char* libro;
        std::string falta;
    } casos[] = {
        {{"", "202312"}, "C", ""},
        {{"  ", "202312"}, "C", ""},
        {{"2023AB", "202312"}, "C", "En Parámetros, " + compras + " no es un período aaaamm: \"2023AB\""},
        {{"202313", "202312"}, "C", "En Parámetros, " + compras + " no es un período aaaamm: \"202313\""},
        {{"202312", ""}, "V", ""},
        {{"202312", "abcdef"}, "V", "En Parámetros, " + ventas + " no es un período aaaamm: \"abcdef\""},
        {{"202312", ""}, "C", ""},
        {{"", ""}, " ", ""},
        {{"202400", "202312"}, "C", "En Parámetros, " + compras + " no es un período aaaamm: \"202400\""},
        // Only the first six figures make the month: what follows them is not read.
        {{"202311x", ""}, "C", ""},
        {{"2023115", ""}, "C", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.par.PAR_GEN_ANIOMESIVACOMPRAS + "/" + c.par.PAR_GEN_ANIOMESIVAVENTAS + " " + c.libro);
        EXPECT_EQ(business::FaltaPeriodoIva(c.par, c.libro), c.falta);
    }
    // PrimerPeriodoAbierto has no way to report a bad setting other than by throwing. A caller
    // that wants to show a message has to ask FaltaPeriodoIva first.
    EXPECT_THROW(business::PrimerPeriodoAbierto("2023AB"), db::ConversionError);
}

// A new voucher's VAT period ("mmyyyy"): the month after the last closed one, across the year; the work
// date's month where no month is closed or the setting is no month.
TEST(PeriodoIvaNuevo, TheMonthAfterTheClosedOneOrTheWorkDatesMonth) {
    // The work date is the fallback: wherever the setting gives no usable month, the result is
    // 052024.
    const DateTime trabajo = DateTime::date(2024, 5, 20);
    // The setting is yyyymm and the result mmyyyy, so 202311 gives 122023 and 202312 gives 012024.
    // The five figures of 20231 are too few for a month, while 202311x is read by its first six.
    // 201909 gives 102019: an old closed month still wins over the work date.
    const struct {
        db::Value cerrado;
        const char* periodo;
    } casos[] = {
        {db::Value("202311"), "122023"}, {db::Value("202312"), "012024"}, {db::Value("202311x"), "122023"},
        {db::Value("202401"), "022024"}, {db::Value::null(), "052024"},   {db::Value(""), "052024"},
        {db::Value("20231"), "052024"},  {db::Value("2023AB"), "052024"}, {db::Value("202313"), "052024"},
        {db::Value("202300"), "052024"}, {db::Value("201909"), "102019"},
    };
    for (const auto& c : casos) {
        // A null setting is one of the cases, so it gets a fixed label instead of being converted
        // to text.
        SCOPED_TRACE(c.cerrado.isNull() ? "null" : c.cerrado.toText());
        EXPECT_EQ(business::PeriodoIvaNuevo(c.cerrado, trabajo), c.periodo);
    }
}

// The entry's date and period: moved to the first open period when the voucher's is closed, kept when
// it is open or when no month is closed (an empty setting is no internal error); a setting that is not
// a month, met by a save that did not check first, still names itself.
TEST(AjustarPeriodoIva, TheEntrysPeriodByTheSetting) {
    // The case closed up to 202308 has 202309 as its first open month, yet a voucher of 202311
    // keeps its own period: entries are moved forward out of closed months, not back to the first
    // open one.
    struct Caso {
        const char* nombre;
        business::PeriodosIva par;
        const char* libro;
        const char* periodo;
        const char *fecha, *periodoAsiento;  // expected; nullptr: refused
    } casos[] = {
        {"no month closed", {"", ""}, "C", "202311", "20/11/2023", "202311"},
        {"no month closed, sales", {"202312", ""}, "V", "202311", "20/11/2023", "202311"},
        {"closed", {"202311", ""}, "C", "202311", "01/12/2023", "202312"},
        {"closed in December", {"", "202312"}, "V", "202312", "01/01/2024", "202401"},
        {"open", {"202310", ""}, "C", "202311", "20/11/2023", "202311"},
        {"open, months after the first open one", {"202308", ""}, "C", "202311", "20/11/2023", "202311"},
        {"no book", {"abcdef", "abcdef"}, " ", "202311", "20/11/2023", ""},
        {"not a month", {"abcdef", ""}, "C", "202311", nullptr, nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        std::string fecha, periodo;
        try {
            // The date stays 20/11/2023 in every case, so the period decides. With 202312 closed
            // and given as the period, the entry goes to 01/01/2024 although the date itself is in
            // November.
            business::AjustarPeriodoIva(c.par, "20/11/2023", c.periodo, c.libro, fecha, periodo);
            // Getting here means that nothing was thrown, which is wrong for a case with a null
            // fecha. The assertion must come before the comparisons, because comparing a string
            // with a null pointer is undefined.
            ASSERT_NE(c.fecha, nullptr) << "a period was made up";
            EXPECT_EQ(fecha, c.fecha);
            EXPECT_EQ(periodo, c.periodoAsiento);
        } catch (const config::ErrorEjecucion& e) {
            // The opposite check: an exception is a failure for any case that expected a date. The
            // error must carry the same text that FaltaPeriodoIva gives, so both routes tell the
            // user the same thing.
            ASSERT_EQ(c.fecha, nullptr) << e.descripcion();
            EXPECT_EQ(e.descripcion(), business::FaltaPeriodoIva(c.par, c.libro));
        }
    }
}

TEST_P(FechaComprobante, ABookWithNoMonthClosedTakesTheDateOneThatIsNoMonthRefusesItAsTyped) {
    s->GLO_Fechas = {data::FechaSesion{db::Value(), db::Value(true)}};
    s->GLO_CodigoFechaTalonario = 0;
    // The two settings look alike but must act in opposite ways: the empty one closes nothing and
    // the date passes, while "2023AB" is refused.
    for (const char* cerrado : {"", "2023AB"}) {
        SCOPED_TRACE(cerrado);
        const business::PeriodosIva par{cerrado, "202312"};
        DateTime fecha = DateTime::date(2024, 3, 10);
        // Serves both as the expected verdict and as the switch for the expected message.
        const bool vacio = !*cerrado;
        if (!vacio) host.expectMessage(business::FaltaPeriodoIva(par, "C"), ui::MsgResult::OK, "Atención");
        EXPECT_EQ(business::ValidarFechaComprobante(*s, par, fecha, DateTime::date(2024, 1, 1),
                                                    DateTime::date(2024, 3, 15), "N", "C", "A"),
                  vacio);
        // The date stays as typed in both rounds. An unreadable setting gives no first open month,
        // so there is nothing to correct the date to.
        EXPECT_EQ(fecha, DateTime::date(2024, 3, 10));
        if (!vacio) {
            EXPECT_NE(host.lastMessage()->text.find("PAR_GEN_ANIOMESIVACOMPRAS"), std::string::npos);
        }
    }
    EXPECT_EQ(host.pendingAnswers(), 0u);
}

class BloqueoComprobante : public checkstest::Chequeos {};

TEST_P(BloqueoComprobante, TableOfLockRules) {
    // Current accounts are closed up to 29/02/2024 and both VAT books up to 202402, so a default
    // key dated in March with period 202403 is open under each rule.
    con().execute("INSERT INTO PARAMETROSGRALES (PAR_REGISTRO, PAR_CIERRECTASCTES) VALUES (1, ?)",
                  {db::Value(DateTime::date(2024, 2, 29))});
    business::PeriodosIva par{"202402", "202402"};
    auto libre = clave("CC", "FCV", 1);
    // Same situation as libre, except that 10 has already been paid on its instalment, which is
    // enough to lock it.
    auto pagado = clave("CC", "FCV", 2);
    movimiento(libre, DateTime::date(2024, 4, 1));
    movimiento(pagado, DateTime::date(2024, 4, 1), 10);
    auto viejo = clave("CC", "FCV", 3);
    // 10/02/2024 is before the closing of 29/02/2024. The cases pair this voucher with the open
    // period 202403, so that the VAT rule does not lock it first.
    viejo.Fecha = DateTime::date(2024, 2, 10);
    movimiento(viejo, DateTime::date(2024, 4, 1));
    // This note also has a payment of 10. The IECTASCTESDC row inserted next names it as the
    // applied voucher, and that exempts it from the rule on paid instalments.
    auto nota = clave("CC", "NCDC", 4);
    movimiento(nota, DateTime::date(2024, 4, 1), 10);
    con().execute(
        "INSERT INTO IECTASCTESDC (DDC_CODIGOUEN, DDC_CODIGOMAE, DDC_APL_TIPOCONCTACTE, "
        "DDC_APL_CONCEPTOCTACTE, DDC_APL_LETRACBANTE, DDC_APL_PUNTOVENTACBANTE, DDC_APL_NUMEROCBANTE, "
        "DDC_APL_FECHACBANTE) VALUES (1, 500, 'CC', 'NCDC', 'A', 1, 4, ?)",
        {db::Value(nota.Fecha)});
    auto sinMovimientos = clave("CC", "FCV", 5);
    // 05/01/2024 is also before the closing date, but this voucher has no current account rows. It
    // must stay unlocked, since the closing rule concerns vouchers that have such rows.
    sinMovimientos.Fecha = DateTime::date(2024, 1, 5);

    struct Caso {
        const char* nombre;
        business::ClaveDocumento k;
        const char* periodo;
        const char* libro;
        bool bloqueado;
        const char* mensaje;
    };
    // A month before the last closed one is closed too: purchases are closed up to 202402, and
    // 202401 must lock. An empty period leaves the VAT rule with nothing to test.
    const Caso casos[] = {
        {"closed VAT period", libre, "202402", "V", true,
         "Comprobante con IVA pertenciente a un periodo Cerrado"},
        {"open VAT period, nothing paid", libre, "202403", "V", false, ""},
        {"closed purchases VAT period", libre, "202401", "C", true,
         "Comprobante con IVA pertenciente a un periodo Cerrado"},
        {"open purchases VAT period", libre, "202403", "C", false, ""},
        {"no VAT period in the entry", libre, "", "C", false, ""},
        {"paid instalments", pagado, "202403", "V", true, " Vencimientos con Pagos Aplicados "},
        {"settling exchange-difference note with payments", nota, "202403", "V", false, ""},
        {"closed current-account period", viejo, "202403", "V", true,
         "La Fecha del Comprobante corresponde un Período de Cuenta Corriente Cerrado"},
        {"no current-account rows", sinMovimientos, "202403", "V", false, ""},
    };
    for (const auto& c : casos) {
        // A message is scripted for locked cases alone, because an unlocked voucher must pass
        // silently.
        if (c.bloqueado) host.expectMessage(c.mensaje, ui::MsgResult::OK, "Atención");
        EXPECT_EQ(business::VerificarBloqueoComprobante(*s, par, c.k, c.periodo, c.libro), c.bloqueado)
            << c.nombre;
    }
    // No month of the book closed: no period is; a setting that is no month locks it, naming itself.
    EXPECT_FALSE(business::VerificarBloqueoComprobante(*s, {"202402", ""}, libre, "202401", "V"));
    const business::PeriodosIva ilegible{"202402", "abcdef"};
    host.expectMessage(business::FaltaPeriodoIva(ilegible, "V"), ui::MsgResult::OK, "Atención");
    EXPECT_TRUE(business::VerificarBloqueoComprobante(*s, ilegible, libre, "202403", "V"));
    EXPECT_EQ(host.pendingAnswers(), 0u);
}

TEST_P(BloqueoComprobante, AVoucherInAPaymentProposalIsLocked) {
    // The closed months lie far before 202403, which leaves the payment proposal as the reason for
    // the lock.
    business::PeriodosIva par{"202301", "202301"};
    // The proposal lookup is passed in as a function. This one reports the same proposal, number
    // 77 with caption Semanal, for whatever voucher it is asked about.
    auto pop = [](const business::ClaveDocumento&) {
        return std::optional<business::DatosPop>({2, 77, "Semanal"});
    };
    host.expectMessage("Movimiento Existente en Pop\r\nTipo=CC\r\nCódigo=FCV", ui::MsgResult::OK,
                       "Mensaje de Validación");
    EXPECT_TRUE(business::VerificarBloqueoComprobante(*s, par, clave(), "202403", "V", pop));
    // The scripted text covers the opening of the message; the proposal's number and caption are
    // checked here, in the text that was shown.
    EXPECT_NE(host.lastMessage()->text.find("Numero POP =77\r\nCaratula POP =Semanal"), std::string::npos);
}

// Each of the four exchange-difference notes is looked up in the settling register of option 138 when
// its account type is CC or CA, in the other register otherwise; every note here
// stands only in the settling register.
TEST_P(BloqueoComprobante, TheSettlingRegisterFollowsOption138) {
    std::vector<business::ClaveDocumento> notas;
    for (const char* tipo : {"CC", "CA", "CP"})
        for (const char* codigo : {"NCDC", "NDDC", "NCDCA", "NDDCA", "FCV"}) {
            // The number is 10 plus the notes collected so far, so the fifteen vouchers get 10 to
            // 24. No two share a number, and each can match just its own register row.
            notas.push_back(clave(tipo, codigo, static_cast<std::int32_t>(10 + notas.size())));
            con().execute(
                "INSERT INTO iectasctesdcapl (DCA_CODIGOUEN, DCA_CODIGOMAE, DCA_APL_TIPOCONCTACTE, "
                "DCA_APL_CONCEPTOCTACTE, DCA_APL_LETRACBANTE, DCA_APL_PUNTOVENTACBANTE, "
                "DCA_APL_NUMEROCBANTE, "
                "DCA_APL_FECHACBANTE) VALUES (1, 500, ?, ?, 'A', 1, ?, ?)",
                {db::Value(tipo), db::Value(codigo), db::Value(notas.back().Numero),
                 db::Value(notas.back().Fecha)});
        }
    // Before the option is set, none of the fifteen may be found, although each has a row in
    // iectasctesdcapl: the other register is the one being read.
    for (const auto& k : notas)
        EXPECT_FALSE(business::EsNotaDiferenciaCambioAplicada(*s, k)) << k.Tipo << k.Codigo;
    opcion(1, 138, "1");
    // With the option at "1", eight of the fifteen must be found: four note codes for each of CC
    // and CA. The CP notes are still looked up in the other register, and FCV is not an
    // exchange-difference note.
    for (const auto& k : notas)
        EXPECT_EQ(business::EsNotaDiferenciaCambioAplicada(*s, k), k.Codigo != "FCV" && k.Tipo != "CP")
            << k.Tipo << " " << k.Codigo;
}

class Duplicados : public checkstest::Chequeos {};

TEST_P(Duplicados, SameDateOtherDateOrNone) {
    // Two accounts share one CUIT, so a search by CUIT must bring the vouchers of both, whichever
    // account they were entered under.
    cuenta(1, 500, "20-12345678-6");
    cuenta(1, 600, "20-12345678-6");
    auto otraFecha = clave("CC", "FCC", 300);
    otraFecha.Fecha = DateTime::date(2024, 1, 5);
    movimiento(otraFecha, DateTime::date(2024, 2, 5), 0, 2);
    // Voucher 300 again, now in account 600 and with the default date of 10/03/2024. The one in
    // account 500 is dated 05/01/2024.
    auto mismaFecha = clave("CC", "FCC", 300);
    mismaFecha.CodigoCuenta = 600;
    movimiento(mismaFecha, DateTime::date(2024, 4, 5), 0, 2);
    std::string detalle;
    struct Caso {
        const char* nombre;
        DateTime fecha;
        std::int16_t clase;
        const char* cuit;
        const char* resultado;
    };
    // The first row found decides the verdict. Asking for 10/03/2024 gives "E" because the first
    // row is of 05/01, even though the second has the very date asked for; asking for 05/01/2024
    // gives "D". Another CUIT or movement class gives an empty text.
    const Caso casos[] = {
        {"first row has another date", DateTime::date(2024, 3, 10), 2, "20-12345678-6", "E"},
        {"first row has the same date", DateTime::date(2024, 1, 5), 2, "20-12345678-6", "D"},
        {"another CUIT", DateTime::date(2024, 3, 10), 2, "20-99999999-0", ""},
        {"another movement class", DateTime::date(2024, 3, 10), 1, "20-12345678-6", ""},
        {"a quote in the CUIT is a value, not SQL", DateTime::date(2024, 3, 10), 2, "' OR '1'='1", ""},
    };
    for (const auto& c : casos)
        EXPECT_EQ(business::BuscarComprobanteDuplicado(*s, "A", 1, 300, c.fecha, c.clase, c.cuit, detalle),
                  c.resultado)
            << c.nombre;
    // Called again because the last case of the table found nothing. The detail lists both
    // vouchers whatever the verdict, each ended by a carriage return.
    business::BuscarComprobanteDuplicado(*s, "A", 1, 300, DateTime::date(2024, 3, 10), 2, "20-12345678-6",
                                         detalle);
    EXPECT_EQ(detalle, "Cta.:(1-500) Cbante.:CC FCC 05/01/2024\rCta.:(1-600) Cbante.:CC FCC 10/03/2024\r");
}

TEST_P(Duplicados, RG4310RegisterOfTheDay) {
    // Logs one import. The time of the log entry and the date written in its text are separate,
    // because the check has to look at both.
    auto fila = [&](DateTime cuando, const std::string& info) {
        con().execute(
            "INSERT INTO AUDITORIA (AUD_UEN, AUD_INFORMACION, AUD_FECHA, AUD_TABLA) VALUES (1, ?, ?, ?)",
            {db::Value(info), db::Value(cuando), db::Value("Proceso RG_4310.zip")});
    };
    // The newest row logged up to the end of the day asked for must name that day in its text. The
    // row logged on 12/03 names 11/03, so it serves neither day: on the 11th it is not yet logged,
    // and on the 12th it names another date.
    fila(DateTime{2024, 3, 10, 9, 0, 0}, "Importado 10/03/2024");
    fila(DateTime{2024, 3, 12, 9, 0, 0}, "Importado 11/03/2024");
    // The next day's import at its first second is not the day's.
    fila(DateTime{2024, 3, 20, 23, 59, 59}, "Importado 20/03/2024");
    fila(DateTime{2024, 3, 21, 0, 0, 0}, "Importado 21/03/2024");
    EXPECT_TRUE(business::VerificarProcesoRG4310(*s, DateTime::date(2024, 3, 10)));
    EXPECT_FALSE(
        business::VerificarProcesoRG4310(*s, DateTime::date(2024, 3, 11)));  // newest up to then is the 10th
    // Needs an exact end of day. If the row of 21/03 at 00:00:00 were taken in, it would be the
    // newest, its text would name the 21st, and the answer would turn false.
    EXPECT_TRUE(business::VerificarProcesoRG4310(*s, DateTime::date(2024, 3, 20)));
    EXPECT_TRUE(business::VerificarProcesoRG4310(*s, DateTime::date(2024, 3, 21)));
    EXPECT_FALSE(business::VerificarProcesoRG4310(*s, DateTime::date(2024, 3, 12)));  // imported for the 11th
    // No import was logged by 01/03, and having no row at all counts as not processed.
    EXPECT_FALSE(business::VerificarProcesoRG4310(*s, DateTime::date(2024, 3, 1)));
}

// Each fixture class needs its own instantiation for its TEST_P bodies to run; a new fixture in
// this file needs a line here too. The plain TEST cases above do not depend on it.
ORV_ON_BOTH_ENGINES(FechaComprobante);
ORV_ON_BOTH_ENGINES(BloqueoComprobante);
ORV_ON_BOTH_ENGINES(Duplicados);

}  // namespace
