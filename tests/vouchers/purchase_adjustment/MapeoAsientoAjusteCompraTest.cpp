// Each field of a new purchase adjustment note traced to the columns it stores when the note posts its
// journal entry, on both engines (MapeoGrabacion.h): the supplier's debit note of the table without an
// entry, now on the voucher code's accounting document "NOTCO" of branch 1 with one imputation row,
// every model line on an account of its own and each grouping on its own ledger account. The rows are
// those of the table without an entry, each with what it reaches in the entry, and the fields only the
// entry reads.
#include "tests/vouchers/purchase_adjustment/MapeoAjusteCompra.h"
#include "tests/vouchers/sales_adjustment/ModeloAsientoNota.h"

#include <functional>

namespace {

using namespace mapeoajustecompra;
using modeloasientonota::Cuenta;
using prueba::Clase;

class MapeoAsientoAjusteCompra : public MapeoAjusteCompra {
  protected:
    void SetUp() override {
        MapeoAjusteCompra::SetUp();
        if (IsSkipped()) return;
        modeloasientonota::Modelo(*admin, "NOTCO", 2,
                                  {{"D", "ACREEDORES_POR_COMPRAS", Cuenta(21)},
                                   {"H", "ACREEDORES_POR_COMPRAS", Cuenta(22)},
                                   {"D", "COMPRAS", Cuenta(51)},
                                   {"H", "COMPRAS", Cuenta(52)},
                                   {"D", "COMPRAS_NOGRAVADOS", Cuenta(53)},
                                   {"H", "COMPRAS_NOGRAVADOS", Cuenta(54)},
                                   {"H", "IVA", Cuenta(31)},
                                   {"H", "IVA_PERCEPCION", Cuenta(32)},
                                   {"H", "IB_PERCEPCION", Cuenta(33)}});
        // The voucher code's document, as the note's code loaded it.
        s().GLO_DocContable = "NOTCO";
        modeloasientonota::FormatoCuentas(*admin);
        s().GLO_ParametrosIE = admin->query("SELECT * FROM IEPARAMETROS");
        modeloasientonota::Agrupaciones(*admin, {{9, Cuenta(23)}, {7, Cuenta(24)}});
        if (enDolares_) prueba::opcion(*admin, 1, 140, "2");
        if (conResumen_) modeloasientonota::ConResumenes(*admin, s(), 2);
    }
    // Every company of the table posts in dollars (behaviour option 140 "2").
    bool enDolares_ = false;
    // The notes' sub-journal keeps its summary entry.
    bool conResumen_ = false;
};
ORV_ON_BOTH_ENGINES(MapeoAsientoAjusteCompra);

// Balanced as typed: the creditor's total on "D" is made up on "H" by the imputation row, the VAT and
// both perceptions (the VAT surcharge has no line of its own), so that each amount reaches its own
// line.
A RegistroAsiento() {
    A a = registro();
    a.imputaciones = {{"5.01.01.01.01", "H", "3400.50"}};
    return a;
}

const std::string cabecera = "IECTBASIENTO.ASE_", linea = "IECTBASIENTODET.ASD_";

std::vector<prueba::CampoGrabado<A>> TablaAsiento() {
    const std::vector<std::string> montos = {cabecera + "IMPORTE", linea + "TOTAL", linea + "TOTALMONEDA"};
    const std::string clave = cabecera + "CLAVEMOVIMIENTO", referencia = cabecera + "REFERENCIA";
    using modeloasientonota::Columnas;
    const std::vector<Columnas> enAsiento = {
        {"the name",
         {referencia, cabecera + "IVARAZONSOCIAL"},
         {{referencia, "Nota de Debito- NDEB-A-0003-00000077 (01-00100) Agro Norte SRL"}}},
        {"the entry's taxpayer document", {cabecera + "IVACUIT"}},
        // The creditor's line goes to the grouping's ledger account.
        {"the grouping", {linea + "CUENTAFISICA"}, {{linea + "CUENTAFISICA", Cuenta(24)}}},
        {"the code", {clave, cabecera + "CONCEPTOCTACTE", referencia}},
        {"the letter", {clave, referencia, cabecera + "IVACOMPROBANTE"}},
        {"the point of sale", {clave, referencia}},
        {"the number", {clave, referencia, cabecera + "IVACOMPROBANTE"}},
        {"the account's UEN", {clave, cabecera + "CODIGOENTIDAD", referencia}},
        {"the account",
         {clave, cabecera + "CODIGOENTIDAD", referencia},
         {{cabecera + "CODIGOENTIDAD", "01000110"}}},
        {"the date", {clave, cabecera + "FECHA"}, {{cabecera + "FECHA", "08/03/2024"}}},
        {"the voucher's name", {referencia}},
        {"the point of sale's text",
         {cabecera + "IVACOMPROBANTE"},
         {{cabecera + "IVACOMPROBANTE", "A-0013-77"}}},
        {"the VAT", montos},
        // The VAT surcharge has no line of its own in the purchase note's entry: it reaches only the
        // header's total, through the total.
        {"the VAT surcharge", {}},
        {"the VAT perception", montos},
        {"the gross income perception", montos},
        // The difference goes to the imputation, the first line on "H".
        {"the total",
         montos,
         {{cabecera + "IMPORTE", "7514.65"}, {linea + "TOTAL", "7514.65"}, {linea + "TOTAL", "3413.25"}}},
    };
    const auto imputacion = [](A& a) -> vouchers::ImputacionAjusteAGrabar& { return a.imputaciones[0]; };
    const std::vector<prueba::CampoGrabado<A>> propias = {
        {"the imputation's account",
         Clase::Codigo,
         "5.01.01.01.01",
         [imputacion](A& a) { imputacion(a).cuenta = "5.01.01.01.02"; },
         {linea + "CUENTAFISICA"},
         {{linea + "CUENTAFISICA", "00005000010000100001000020000000000"}}},
        {"the imputation's amount", Clase::Importe, "3400.50",
         [imputacion](A& a) { imputacion(a).importe = "3410.65"; }, montos},
        // The imputation moving to "D" leaves "H" short: the difference goes to the local amount of its
        // first line (the VAT), whose amount in currency stays as it was.
        {"the imputation's side",
         Clase::Opcion,
         "H",
         [imputacion](A& a) { imputacion(a).lado = "D"; },
         {cabecera + "IMPORTE", linea + "COLUMNA", linea + "TOTAL"}},
        // A credit note's purchase line is typed on the other side: the note's side alone would leave
        // every line on "H", an entry the engine refuses.
        {"the side",
         Clase::Opcion,
         "D",
         [imputacion](A& a) {
             a.afectacion = "H";
             imputacion(a).lado = "D";
         },
         {"IECTASCTES.DEU_AFECTACION", "IETIPOSENTRETEN.PRR_CODCOMRETENCION", cabecera + "IMPORTE",
          linea + "CLAVELOGICAMODELO", linea + "CUENTAFISICA", linea + "TOTAL", linea + "TOTALMONEDA"}},
    };
    return modeloasientonota::Mas<A>(FilasAlta(), enAsiento, propias);
}

TEST_P(MapeoAsientoAjusteCompra, EachFieldOfANewNoteFeedsItsEntry) {
    prueba::VerificarMapeo<A>(RegistroAsiento(), TablaAsiento(),
                              [&](const A& a) -> db::Connection& { return grabar(a); });
}

// What each line of the entry holds, by case: its side, key, account and amounts. The field tables see
// a line move with its field; here the lines of one save are read as stored, so that a line posted on
// another key, or left out, shows.
TEST_P(MapeoAsientoAjusteCompra, TheEntrysLinesAsStored) {
    const std::string compras = "00005000010000100001000010000000000";
    struct Caso {
        const char* caso;
        std::function<void(A&)> cambiar;
        std::vector<std::string> lineas;
    };
    const std::vector<Caso> casos = {
        {"the note as typed",
         {},
         {"D ACREEDORES_POR_COMPRAS " + Cuenta(23) + " 7501.9 7501.9",
          "H COMPRAS " + compras + " 3400.5 3400.5", "H IVA " + Cuenta(31) + " 1200.3 1200.3",
          "H IVA_PERCEPCION " + Cuenta(32) + " 1400.5 1400.5",
          "H IB_PERCEPCION " + Cuenta(33) + " 1500.6 1500.6"}},
        // Without VAT the purchases go to the untaxed key, and the VAT's line is sent at 0 all the same
        // (the first line on "H" takes what the VAT no longer makes up).
        {"no VAT",
         [](A& a) { a.iva = "0"; },
         {"D ACREEDORES_POR_COMPRAS " + Cuenta(23) + " 7501.9 7501.9",
          "H COMPRAS_NOGRAVADOS " + compras + " 4600.8 3400.5", "H IVA " + Cuenta(31) + " 0 0",
          "H IVA_PERCEPCION " + Cuenta(32) + " 1400.5 1400.5",
          "H IB_PERCEPCION " + Cuenta(33) + " 1500.6 1500.6"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        A a = RegistroAsiento();
        if (c.cambiar) c.cambiar(a);
        grabar(a);
        EXPECT_EQ(modeloasientonota::LineasAsiento(*admin, "NOTCO"), c.lineas);
    }
}

// A branch posting in dollars (behaviour option 140 "2"): every line carries its amount in dollars at
// the note's rate, so the rate and the currency reach each line too; the imputation moving side leaves
// the dollars short as well, made up on the same first line.
TEST_P(MapeoAsientoAjusteCompra, EachFieldOfANoteFeedsItsEntryInDollars) {
    enDolares_ = true;
    const std::vector<std::string> enMoneda = {linea + "CAMBIOMONEDA", linea + "TOTALMONEDA"};
    std::vector<std::pair<std::string, std::string>> alNuevoCambio;
    for (const char* v : {"2000.51", "320.08", "373.47", "400.16", "906.80"})
        alNuevoCambio.insert(alNuevoCambio.end(),
                             {{linea + "CAMBIOMONEDA", "3.75"}, {linea + "TOTALMONEDA", v}});
    prueba::VerificarMapeo<A>(
        RegistroAsiento(),
        modeloasientonota::Mas<A>(TablaAsiento(), {{"the currency", enMoneda},
                                                   {"the rate", enMoneda, alNuevoCambio},
                                                   {"the imputation's side", {linea + "TOTALMONEDA"}}}),
        [&](const A& a) -> db::Connection& { return grabar(a); });
}

// The summary entry of the notes' sub-journal: the note is stored beside an earlier one of its day
// (letter "B", its creditor and purchases on other accounts).
class MapeoResumenAjusteCompra : public MapeoAsientoAjusteCompra {
  protected:
    void SetUp() override {
        conResumen_ = true;
        MapeoAsientoAjusteCompra::SetUp();
    }
    modeloasientonota::NotaEnResumen<A> guardada() {
        empresaNueva();
        modeloasientonota::NotaEnResumen<A> g = modeloasientonota::EnResumen<A>(
            *admin, modeloasientonota::Anterior(RegistroAsiento(), "5.01.01.01.03"), RegistroAsiento(),
            [&](A& a) {
                pa::NumerosAjusteCompra n;
                if (!pa::GrabarAjusteCompra(s(), a, n)) throw std::runtime_error("a note was not saved");
                a.asientoSucursal = n.asientoSucursal;
                a.asientoNumero = n.asientoNumero;
            });
        s().GLO_FechaResto = db::DateTime::date(2024, 3, 20);
        return g;
    }
};
ORV_ON_BOTH_ENGINES(MapeoResumenAjusteCompra);

// The deletion takes the note's lines out of its sub-journal's summary entry: what stays is what the
// summary held before the note was saved, and the earlier note's entry stays live.
TEST_P(MapeoResumenAjusteCompra, ADeletionTakesItsEntryOutOfTheSummary) {
    const modeloasientonota::NotaEnResumen<A> g = guardada();
    ASSERT_NE(modeloasientonota::SaldosResumen(*admin), g.sinNota);
    pa::NumerosAjusteCompra n;
    ASSERT_TRUE(pa::GrabarAjusteCompra(s(), g.baja, n));
    EXPECT_EQ(modeloasientonota::SaldosResumen(*admin), g.sinNota);
    EXPECT_EQ(
        contar("SELECT COUNT(*) FROM IECTBASIENTO WHERE ASE_DOCCONTABLE = 'NOTCO' AND ASE_FECHABAJA > ?",
               {Value(db::DateTime::date(1900, 1, 2))}),
        1);
}

// The deletion's entry numbers pick the entry it marks deleted and takes out of the summary: another
// number (the earlier note's entry) marks that one and takes its lines out instead, and the note's stay
// (the two notes' amounts are alike: their lines differ in the creditor's and the purchases' accounts).
TEST_P(MapeoResumenAjusteCompra, EachFieldOfADeletionFeedsTheSummary) {
    const A base = guardada().baja;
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
                                    "AUDITORIA.AUD_ASIENTO", "IECTBASIENTODET.ASD_CUENTAFISICA"}},
                              },
                              [&](const A& a) -> db::Connection& {
                                  guardada();
                                  pa::NumerosAjusteCompra n;
                                  if (!pa::GrabarAjusteCompra(s(), a, n))
                                      throw std::runtime_error("nothing deleted");
                                  return *admin;
                              });
}

}  // namespace
