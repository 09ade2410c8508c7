// Each field of a new sales adjustment note traced to the columns it stores when the note posts its
// journal entry, on both engines (MapeoGrabacion.h): the credit note of the table without an entry,
// now on the accounting document "NOTVE" of branch 1 with one imputation row, every model line on an
// account of its own and each grouping on its own ledger account. The rows are those of the table
// without an entry, each with what it reaches in the entry, and the fields only the entry reads.
#include "tests/vouchers/sales_adjustment/MapeoAjusteVenta.h"
#include "tests/vouchers/sales_adjustment/ModeloAsientoNota.h"

#include <functional>

namespace {

using namespace mapeoajusteventa;
using modeloasientonota::Cuenta;
using prueba::Clase;

// Each line of the model on an account of its own, the debtor's and the sales' on both sides.
std::vector<modeloasientonota::LineaModelo> lineas() {
    return {{"D", "DEUDORES_POR_VENTAS", Cuenta(11)},
            {"H", "DEUDORES_POR_VENTAS", Cuenta(12)},
            {"D", "VENTAS", Cuenta(41)},
            {"H", "VENTAS", Cuenta(42)},
            {"D", "VENTAS_NOGRAVADOS", Cuenta(43)},
            {"H", "VENTAS_NOGRAVADOS", Cuenta(44)},
            {"D", "IVA", Cuenta(21)},
            {"D", "IVA_ACRECENTAMIENTO", Cuenta(22)},
            {"D", "IVA_PERCEPCION", Cuenta(23)},
            {"D", "IB_PERCEPCION_002", Cuenta(24)},
            {"H", "ACREEDORES_POR_COMPRAS", Cuenta(15)},
            {"D", "COMPRAS", Cuenta(51)}};
}

class MapeoAsientoAjusteVenta : public MapeoAjusteVenta {
  protected:
    void SetUp() override {
        MapeoAjusteVenta::SetUp();
        if (IsSkipped()) return;
        modeloasientonota::Modelo(*admin, "NOTVE", 3, lineas());
        // The code's own document in the session, with the same lines: a save posting it instead of the
        // note's shows in the document's row.
        for (const char* documento : {"NOTV2", "NOTV3"})
            modeloasientonota::Modelo(*admin, documento, 3, lineas());
        s().GLO_DocContable = "NOTV3";
        modeloasientonota::FormatoCuentas(*admin);
        s().GLO_ParametrosIE = admin->query("SELECT * FROM IEPARAMETROS");
        modeloasientonota::Agrupaciones(*admin, {{9, Cuenta(13)}, {7, Cuenta(14)}});
        // The book of the notes made on behalf of others.
        prueba::fila(*admin, "IETCOMPROBSUC",
                     {{"TCO_TIPO", Value("CA")},
                      {"TCO_SUCURSAL", Value(i16(1))},
                      {"TCO_LETRA", Value("A")},
                      {"TCO_NUMEROINICIO", Value(61)},
                      {"TCO_ULTIMAGENERACION", Value(db::DateTime::date(2024, 2, 20))}});
        if (enDolares_) prueba::opcion(*admin, 1, 140, "2");
        // The session's UEN apart from the branch that posts (the processing UEN 1): the entry's lines
        // and its model options are the processing branch's.
        s().GLO_CodigoUEN = 3;
        if (conResumen_) modeloasientonota::ConResumenes(*admin, s(), 3);
    }
    // The notes' sub-journal keeps its summary entry.
    bool conResumen_ = false;
    // Every company of the table posts in dollars (behaviour option 140 "2").
    bool enDolares_ = false;
};
ORV_ON_BOTH_ENGINES(MapeoAsientoAjusteVenta);

// Balanced as typed: the imputation row and the three VAT lines on "D" make up the total on "H", so
// that each amount reaches its own line (an unbalanced entry carries the difference to the first line
// of its short side, which would hide the line of the amount that moved).
A RegistroAsiento() {
    A a = registro();
    a.docContable = "NOTVE";
    a.imputaciones = {{"4.01.01.01.01", "D", "2089.95"}};
    return a;
}

const std::string cabecera = "IECTBASIENTO.ASE_", linea = "IECTBASIENTODET.ASD_";

// The rows of the table without an entry with what each reaches in the entry posted in pesos, and the
// fields only the entry reads. Posting in pesos, every line at its amount and rate 1: the note's rate
// and currency reach no line.
std::vector<prueba::CampoGrabado<A>> TablaAsiento() {
    // An amount changed alone unbalances the entry: the difference goes to the first line of the short
    // side, and the entry's total moves with the larger side.
    const std::vector<std::string> montos = {cabecera + "IMPORTE", linea + "TOTAL", linea + "TOTALMONEDA"};
    // The key names the entry: its movement key, its reference and the VAT voucher's text.
    const std::string clave = cabecera + "CLAVEMOVIMIENTO", referencia = cabecera + "REFERENCIA";
    using modeloasientonota::Columnas;
    const std::vector<Columnas> enAsiento = {
        {"the name",
         {referencia, cabecera + "IVARAZONSOCIAL"},
         {{referencia, "Nota de Credito- NCRE-A-0001-00000042 (03-00125) Agro Norte SRL"}}},
        {"the entry's taxpayer document", {cabecera + "IVACUIT"}},
        // The debtor's line goes to the grouping's ledger account.
        {"the grouping", {linea + "CUENTAFISICA"}, {{linea + "CUENTAFISICA", Cuenta(14)}}},
        {"the code", {clave, cabecera + "CONCEPTOCTACTE", referencia}},
        {"the letter", {clave, referencia, cabecera + "IVACOMPROBANTE"}},
        {"the account's UEN", {clave, cabecera + "CODIGOENTIDAD", referencia}},
        {"the account",
         {clave, cabecera + "CODIGOENTIDAD", referencia},
         {{cabecera + "CODIGOENTIDAD", "03000135"}}},
        {"the date", {clave, cabecera + "FECHA"}, {{cabecera + "FECHA", "08/03/2024"}}},
        {"the voucher's name", {referencia}},
        {"the point of sale's text",
         {cabecera + "IVACOMPROBANTE"},
         {{cabecera + "IVACOMPROBANTE", "A-0011-42"}}},
        {"the VAT surcharge", montos},
        {"the VAT perception", montos},
        // The difference goes to the imputation, the first line on "D".
        {"the total",
         montos,
         {{cabecera + "IMPORTE", "6014.05"}, {linea + "TOTAL", "6014.05"}, {linea + "TOTAL", "2102.70"}}},
        {"the VAT of the last computation", montos},
    };
    const auto imputacion = [](A& a) -> vouchers::ImputacionAjusteAGrabar& { return a.imputaciones[0]; };
    const std::vector<prueba::CampoGrabado<A>> propias = {
        // Another document of the branch with the same lines: the note's own, not the code's in the
        // session, is the one posted.
        {"the accounting document",
         Clase::Codigo,
         "NOTVE",
         [](A& a) { a.docContable = "NOTV2"; },
         {cabecera + "DOCCONTABLE"}},
        // Any taxed rate's code posts the sales on one key; no rate (0) on the untaxed sales'.
        {"the VAT rate's code",
         Clase::Codigo,
         "6",
         [](A& a) { a.codigoTasaIva = 0; },
         {linea + "CLAVELOGICAMODELO"},
         {{linea + "CLAVELOGICAMODELO", "VENTAS_NOGRAVADOS"}}},
        {"the imputation's account",
         Clase::Codigo,
         "4.01.01.01.01",
         [imputacion](A& a) { imputacion(a).cuenta = "4.01.01.01.02"; },
         {linea + "CUENTAFISICA"},
         {{linea + "CUENTAFISICA", "00004000010000100001000020000000000"}}},
        {"the imputation's amount", Clase::Importe, "2089.95",
         [imputacion](A& a) { imputacion(a).importe = "2099.85"; }, montos},
        // A debit note's sales line is typed on the other side: the note's side alone would leave every
        // line on "D", an entry the engine refuses.
        {"the side",
         Clase::Opcion,
         "H",
         [imputacion](A& a) {
             a.afectacion = "D";
             imputacion(a).lado = "H";
         },
         {"IECTASCTES.DEU_AFECTACION", "IETIPOSENTRETEN.PRR_CODCOMRETENCION", cabecera + "IMPORTE",
          linea + "CLAVELOGICAMODELO", linea + "CUENTAFISICA", linea + "TOTAL", linea + "TOTALMONEDA"}},
        // The lines are stored "D" first: the imputation moving to "H" changes what each place holds,
        // and the difference it leaves goes to the first line on "D" (the VAT).
        {"the imputation's side",
         Clase::Opcion,
         "D",
         [imputacion](A& a) { imputacion(a).lado = "H"; },
         {cabecera + "IMPORTE", linea + "COLUMNA", linea + "CLAVELOGICAMODELO", linea + "CUENTAFISICA",
          linea + "TOTAL", linea + "TOTALMONEDA"}},
    };
    return modeloasientonota::Mas<A>(FilasAlta(), enAsiento, propias);
}

TEST_P(MapeoAsientoAjusteVenta, EachFieldOfANewNoteFeedsItsEntry) {
    prueba::VerificarMapeo<A>(RegistroAsiento(), TablaAsiento(),
                              [&](const A& a) -> db::Connection& { return grabar(a); });
}

// What each line of the entry holds, by case: its side, key, account and amounts. The field tables see
// a line move with its field; here the lines of one save are read as stored, so that a line posted on
// another key, or left out, shows.
TEST_P(MapeoAsientoAjusteVenta, TheEntrysLinesAsStored) {
    const std::string ventas = "00004000010000100001000010000000000";
    struct Caso {
        const char* caso;
        std::function<void(A&)> cambiar;
        std::function<void(db::Connection&)> preparar;
        std::vector<std::string> lineas;
    };
    const std::vector<Caso> casos = {
        {"the note as typed",
         {},
         {},
         {"D VENTAS " + ventas + " 2089.95 2089.95", "D IVA " + Cuenta(21) + " 1210.45 1210.45",
          "D IVA_ACRECENTAMIENTO " + Cuenta(22) + " 1300.4 1300.4",
          "D IVA_PERCEPCION " + Cuenta(23) + " 1400.5 1400.5",
          "H DEUDORES_POR_VENTAS " + Cuenta(13) + " 6001.3 6001.3"}},
        // Behaviour option 19 of the session's UEN (not the processing branch's) sends the VAT of rate
        // code 2 to the increased VAT's key.
        {"rate code 2 under option 19",
         [](A& a) { a.codigoTasaIva = 2; },
         [](db::Connection& c) { prueba::opcion(c, 3, 19, "1"); },
         {"D VENTAS " + ventas + " 2089.95 2089.95",
          "D IVA_ACRECENTAMIENTO " + Cuenta(22) + " 1210.45 1210.45",
          "D IVA_ACRECENTAMIENTO " + Cuenta(22) + " 1300.4 1300.4",
          "D IVA_PERCEPCION " + Cuenta(23) + " 1400.5 1400.5",
          "H DEUDORES_POR_VENTAS " + Cuenta(13) + " 6001.3 6001.3"}},
        {"rate code 2, option 19 only on the processing branch",
         [](A& a) { a.codigoTasaIva = 2; },
         [](db::Connection& c) { prueba::opcion(c, 1, 19, "1"); },
         {"D VENTAS " + ventas + " 2089.95 2089.95", "D IVA " + Cuenta(21) + " 1210.45 1210.45",
          "D IVA_ACRECENTAMIENTO " + Cuenta(22) + " 1300.4 1300.4",
          "D IVA_PERCEPCION " + Cuenta(23) + " 1400.5 1400.5",
          "H DEUDORES_POR_VENTAS " + Cuenta(13) + " 6001.3 6001.3"}},
        // A VAT below a peso still has its line; the difference of a smaller VAT goes to the first line
        // on "D", in its local amount only.
        {"a VAT of fifty cents",
         [](A& a) { a.importeIva = 0.5; },
         {},
         {"D VENTAS " + ventas + " 3299.9 2089.95", "D IVA " + Cuenta(21) + " 0.5 0.5",
          "D IVA_ACRECENTAMIENTO " + Cuenta(22) + " 1300.4 1300.4",
          "D IVA_PERCEPCION " + Cuenta(23) + " 1400.5 1400.5",
          "H DEUDORES_POR_VENTAS " + Cuenta(13) + " 6001.3 6001.3"}},
        // No surcharge and no perception: no line of theirs, not even at 0.
        {"no surcharge, no perception",
         [](A& a) {
             a.acrecIva = "0";
             a.percIva = "0";
         },
         {},
         {"D VENTAS " + ventas + " 4790.85 2089.95", "D IVA " + Cuenta(21) + " 1210.45 1210.45",
          "H DEUDORES_POR_VENTAS " + Cuenta(13) + " 6001.3 6001.3"}},
        {"no VAT computed",
         [](A& a) { a.importeIva = 0; },
         {},
         {"D VENTAS " + ventas + " 3300.4 2089.95", "D IVA_ACRECENTAMIENTO " + Cuenta(22) + " 1300.4 1300.4",
          "D IVA_PERCEPCION " + Cuenta(23) + " 1400.5 1400.5",
          "H DEUDORES_POR_VENTAS " + Cuenta(13) + " 6001.3 6001.3"}},
        // A note made on behalf of others owes the total to the creditors and imputes purchases.
        {"a note on behalf of others",
         [](A& a) {
             a.clave.Tipo = "CA";
             a.cuentaYOrden = true;
         },
         {},
         {"D COMPRAS " + ventas + " 2089.95 2089.95", "D IVA " + Cuenta(21) + " 1210.45 1210.45",
          "D IVA_ACRECENTAMIENTO " + Cuenta(22) + " 1300.4 1300.4",
          "D IVA_PERCEPCION " + Cuenta(23) + " 1400.5 1400.5",
          "H ACREEDORES_POR_COMPRAS " + Cuenta(13) + " 6001.3 6001.3"}},
        // A gross-income perception row posts on its own key.
        {"a gross-income perception row",
         [](A& a) {
             a.percIibb = "1500.6";
             a.percepciones = {{"IB_PERCEPCION_002", "1500.60", "2.5", "2100.10", "0"}};
             a.imputaciones[0].importe = "589.35";
         },
         {},
         {"D VENTAS " + ventas + " 589.35 589.35", "D IVA " + Cuenta(21) + " 1210.45 1210.45",
          "D IVA_ACRECENTAMIENTO " + Cuenta(22) + " 1300.4 1300.4",
          "D IVA_PERCEPCION " + Cuenta(23) + " 1400.5 1400.5",
          "D IB_PERCEPCION_002 " + Cuenta(24) + " 1500.6 1500.6",
          "H DEUDORES_POR_VENTAS " + Cuenta(13) + " 6001.3 6001.3"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        A a = RegistroAsiento();
        if (c.cambiar) c.cambiar(a);
        empresaNueva();
        if (c.preparar) c.preparar(*admin);
        sa::NumerosAjusteVenta n;
        ASSERT_TRUE(sa::GrabarAjusteVenta(s(), a, n));
        EXPECT_EQ(modeloasientonota::LineasAsiento(*admin, "NOTVE"), c.lineas);
    }
}

// The header's numbers and marks as stored: the number drawn, the session's movement class and date of
// load, the entity kind of an account, the VAT period of the session's VAT book. (The writer sends the
// external number as 0 whatever the header holds: the journal numbers it later.)
TEST_P(MapeoAsientoAjusteVenta, TheEntrysHeaderAsStored) {
    s().GLO_ClaseMovimiento = 7;
    s().GLO_FechaResto = db::DateTime::date(2024, 3, 12);
    s().GLO_SubdiarioIva = "V";
    sa::NumerosAjusteVenta n;
    ASSERT_TRUE(sa::GrabarAjusteVenta(s(), RegistroAsiento(), n));
    db::RecordSet e = admin->query("SELECT * FROM IECTBASIENTO WHERE ASE_DOCCONTABLE = 'NOTVE'");
    ASSERT_FALSE(e.eof());
    EXPECT_EQ(n.asientoNumero, 501);
    EXPECT_EQ(e["ASE_NUMEROASIENTOINT"].toInt32(), 501);
    EXPECT_EQ(e["ASE_SUCURSAL"].toInt32(), 1);
    EXPECT_EQ(e["ASE_CLASEMOV"].toInt32(), 7);
    EXPECT_EQ(e["ASE_TIPOENTIDAD"].toInt32(), 1);
    EXPECT_EQ(e["ASE_TIPOASIENTO"].toInt32(), 1);
    EXPECT_EQ(e["ASE_FECHACARGA"].toDate().dateOnly(), db::DateTime::date(2024, 3, 12));
    EXPECT_EQ(e["ASE_FECHA"].toDate().dateOnly(), db::DateTime::date(2024, 3, 6));
    EXPECT_EQ(e["ASE_ANIOMESIVA"].toText(), "202403");
    EXPECT_EQ(e["ASE_IMPORTE"].toCurrency(), *db::Currency::parse("6001.30"));
}

// A branch posting in dollars (behaviour option 140 "2"): every line carries its amount in dollars at
// the note's rate, so the rate and the currency reach each line too.
TEST_P(MapeoAsientoAjusteVenta, EachFieldOfANoteFeedsItsEntryInDollars) {
    enDolares_ = true;
    const std::vector<std::string> enMoneda = {linea + "CAMBIOMONEDA", linea + "TOTALMONEDA"};
    std::vector<std::pair<std::string, std::string>> aTresSetentaYCinco;
    for (const char* v : {"1600.35", "557.32", "322.79", "346.77", "373.47"})
        aTresSetentaYCinco.insert(aTresSetentaYCinco.end(),
                                  {{linea + "CAMBIOMONEDA", "3.75"}, {linea + "TOTALMONEDA", v}});
    prueba::VerificarMapeo<A>(
        RegistroAsiento(),
        modeloasientonota::Mas<A>(TablaAsiento(),
                                  {{"the currency", enMoneda}, {"the rate", enMoneda, aTresSetentaYCinco}}),
        [&](const A& a) -> db::Connection& { return grabar(a); });
}

// The summary entry of the notes' sub-journal: the note is stored beside an earlier one of its day
// (letter "B", its debtor and sales on other accounts).
class MapeoResumenAjusteVenta : public MapeoAsientoAjusteVenta {
  protected:
    void SetUp() override {
        conResumen_ = true;
        MapeoAsientoAjusteVenta::SetUp();
    }
    modeloasientonota::NotaEnResumen<A> guardada() {
        empresaNueva();
        modeloasientonota::NotaEnResumen<A> g = modeloasientonota::EnResumen<A>(
            *admin, modeloasientonota::Anterior(RegistroAsiento(), "4.01.01.01.03"), RegistroAsiento(),
            [&](A& a) {
                sa::NumerosAjusteVenta n;
                if (!sa::GrabarAjusteVenta(s(), a, n)) throw std::runtime_error("a note was not saved");
                a.clave.Numero = n.numero;
                a.asientoSucursal = n.asientoSucursal;
                a.asientoNumero = n.asientoNumero;
            });
        s().GLO_FechaResto = db::DateTime::date(2024, 3, 20);
        return g;
    }
};
ORV_ON_BOTH_ENGINES(MapeoResumenAjusteVenta);

// The deletion takes the note's lines out of its sub-journal's summary entry: what stays is what the
// summary held before the note was saved, and the earlier note's entry stays live.
TEST_P(MapeoResumenAjusteVenta, ADeletionTakesItsEntryOutOfTheSummary) {
    const modeloasientonota::NotaEnResumen<A> g = guardada();
    ASSERT_NE(modeloasientonota::SaldosResumen(*admin), g.sinNota);
    sa::NumerosAjusteVenta n;
    ASSERT_TRUE(sa::GrabarAjusteVenta(s(), g.baja, n));
    EXPECT_EQ(modeloasientonota::SaldosResumen(*admin), g.sinNota);
    EXPECT_EQ(
        contar("SELECT COUNT(*) FROM IECTBASIENTO WHERE ASE_DOCCONTABLE = 'NOTVE' AND ASE_FECHABAJA > ?",
               {Value(db::DateTime::date(1900, 1, 2))}),
        1);
}

// The deletion's entry numbers pick the entry it marks deleted and takes out of the summary: another
// number (the earlier note's entry) marks that one and takes its lines out instead, and the note's stay
// (the two notes' amounts are alike: their lines differ in the debtor's and the sales' accounts).
TEST_P(MapeoResumenAjusteVenta, EachFieldOfADeletionFeedsTheSummary) {
    const A base = guardada().baja;
    const std::string resumen = "IECTBASIENTODET.ASD_";
    prueba::VerificarMapeo<A>(base,
                              {
                                  {"the name (audit)",
                                   Clase::Texto,
                                   "Agro Norte SA",
                                   [](A& a) { a.nombre = "Agro Sur SA"; },
                                   {"AUDITORIA.AUD_INFORMACION"}},
                                  {"the entry's number",
                                   Clase::Codigo,
                                   std::to_string(base.asientoNumero),
                                   [](A& a) { a.asientoNumero -= 1; },
                                   {"IECTBASIENTO.ASE_FECHABAJA", "IECTBASIENTO.TRA_OPERACION",
                                    "AUDITORIA.AUD_ASIENTO", resumen + "CUENTAFISICA"}},
                              },
                              [&](const A& a) -> db::Connection& {
                                  guardada();
                                  sa::NumerosAjusteVenta n;
                                  if (!sa::GrabarAjusteVenta(s(), a, n))
                                      throw std::runtime_error("nothing deleted");
                                  return *admin;
                              });
}

}  // namespace
