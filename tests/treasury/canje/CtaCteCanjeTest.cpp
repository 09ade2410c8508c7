// The canje and the current accounts: the exchange difference of a Varios line's payment, read from the
// grid as the canje's save reads it, and the reversal of a deleted canje's current-account side.
#include "data/Grabacion.h"
#include "data/config/ErrorEjecucion.h"
#include "documents/posting/PagosVarios.h"
#include "platform/db/Rounding.h"
#include "tests/support/CatalogoConFalla.h"
#include "tests/treasury/canje/Canjes.h"

#include <functional>
#include <memory>
#include <vector>

namespace canjestest {
namespace {

using db::Currency;
using tesoreriatest::pesos;

// The procedures a step called, each with its arguments as text ("" for Null).
class CatalogoEspia {
  public:
    struct Llamada {
        std::string nombre;
        std::vector<db::Value> argumentos;
    };
    // Builds a catalogue with the same procedures as the global one, each wrapped so that it notes
    // its call and then does its usual work. Tests can thus check the calls and the resulting rows
    // in one run.
    CatalogoEspia() {
        for (const std::string& n : db::Catalogue::global().names()) {
            // Taken by value, so replacing the body below leaves the global catalogue as it was.
            db::Procedure p = *db::Catalogue::global().find(n);
            // The capture copies the old body before the assignment replaces it, so `original` is
            // the real procedure and not this wrapper. The list is captured as a shared pointer,
            // which keeps it alive for as long as a wrapper exists.
            p.body = [original = p.body, n, l = llamadas_](db::ProcedureCall& c) {
                Llamada ll{n, {}};
                for (int i = 0; i < c.argumentCount(); ++i) ll.argumentos.push_back(c.arg(i));
                // Noted before the real body runs, so a call that raises is on record too.
                l->push_back(std::move(ll));
                original(c);
            };
            catalogo_.add(std::move(p));
        }
    }
    // Points into this object, so the spy must outlive the time the session uses it as its
    // catalogue.
    const db::Catalogue* get() const { return &catalogo_; }
    // Copies of the calls to one procedure in the order they were made, or an empty list if there
    // were none.
    std::vector<Llamada> de(const std::string& nombre) const {
        std::vector<Llamada> r;
        for (const Llamada& l : *llamadas_)
            if (l.nombre == nombre) r.push_back(l);
        return r;
    }

  private:
    // Declared with its initialiser so that the list exists before the constructor's body hands it
    // to the wrappers.
    std::shared_ptr<std::vector<Llamada>> llamadas_ = std::make_shared<std::vector<Llamada>>();
    db::Catalogue catalogo_;
};

// Common ground of the current-account tests: the Varios entity, two voucher codes, and helpers
// that write one instalment key into tables with different column prefixes or into a grid row. The
// two fixtures further down build on it.
class CtaCteCanje : public Canjes {
  protected:
    void SetUp() override {
        Canjes::SetUp();
        if (IsSkipped()) return;
        entidadVarios();
        // FCV carries the exchange difference mark and FSD does not, so the same payment can be
        // tried with and without it.
        admin->execute(
            "INSERT INTO IETCOMPROBTCODIGO (TCC_TIPO, TCC_CODIGO, TCC_DENOMINACION, TCC_DIFERENCIACAMBIO) "
            "VALUES ('CT', 'FCV', 'Factura de servicios', 1), ('CT', 'FSD', 'Factura sin diferencia', 0)");
    }
    // Changes the setting that decides how differences are worked out. The parameters are loaded
    // again because the session holds them apart from the table; without that, a case would run
    // with the previous case's method.
    void metodo(int m) {
        admin->execute("UPDATE IEPARAMETROS SET PAR_CTB_CONTDCCTASCTES = ?", {Value(std::int16_t(m))});
        treasury::IECargarParametros(s());
    }
    // The Varios instalment 1 of CT <codigo> A, branch 1, number 70, of 10/03/2024, as the grids and
    // tables hold it.
    static treasury::ClaveComprobanteCtaCte claveVarios(const char* codigo = "FCV") {
        treasury::ClaveComprobanteCtaCte k;
        // The account's UEN and code are left at their defaults; the notes written for this entity
        // are expected with UEN 0.
        k.TipoEntidad = 8;
        k.CodigoCtaCte = 1;
        k.TipoConcepto = "CT";
        k.Concepto = codigo;
        k.Letra = "A";
        k.PuntoVenta = 1;
        k.Numero = 70;
        k.Fecha = "10/03/2024";
        k.Cuota = 1;
        return k;
    }
    // Joins the prefix to each key column, so "PAG_" gives PAG_TIPOENTIDAD and "DEU_" gives
    // DEU_TIPOENTIDAD, and then appends the table's own columns. One key can so be stored in the
    // instalment, payment and note tables without differing in a field.
    prueba::Columnas clave(const std::string& x, const treasury::ClaveComprobanteCtaCte& k,
                           prueba::Columnas resto) {
        // The date and the instalment are dereferenced, so the key must have a valid date and an
        // instalment number set.
        prueba::Columnas c{{x + "TIPOENTIDAD", k.TipoEntidad},
                           {x + "CODIGOUEN", k.UenCuenta},
                           {x + "CODIGOMAE", k.CodigoCuenta},
                           {x + "CODIGOCTACTE", k.CodigoCtaCte},
                           {x + "TIPOCONCTACTE", k.TipoConcepto},
                           {x + "CONCEPTOCTACTE", k.Concepto},
                           {x + "LETRACBANTE", k.Letra},
                           {x + "PUNTOVENTACBANTE", k.PuntoVenta},
                           {x + "NUMEROCBANTE", k.Numero},
                           {x + "FECHACBANTE", *k.fecha()},
                           {x + "CUOTA", *k.Cuota}};
        c.insert(c.end(), resto.begin(), resto.end());
        return c;
    }
    // Writes the given cells of row `n` and leaves the others with their earlier text. The grid
    // grows when the row is beyond its end and never shrinks. Inside the fixtures this name hides
    // prueba::fila, which is why the database helper is called with its namespace.
    static void fila(ui::Grid& g, int n, const std::vector<std::pair<int, std::string>>& celdas) {
        if (g.maxRows() < n) g.setMaxRows(n);
        for (const auto& [columna, texto] : celdas) g.setValue(n, columna, texto);
    }
};

// One table of Varios payments: what a payment of b pesos at rate C does to an instalment of T pesos
// booked at F, with H pesos paid and an earlier note X; by totals (0), by rate (1), none (3).
TEST_P(CtaCteCanje, TheExchangeDifferencesOfAVariosLineAsOneTable) {
    // The amounts are texts in pesos, except F and C, which are rates. An empty `lado` means that
    // no note is expected.
    struct Caso {
        const char* nombre;
        int metodo;
        const char* codigo;
        const char* moneda;
        const char *T, *F, *C, *b;
        bool cancela;
        const char *H, *X;
        const char *lado, *importe;
    };
    // By totals, 600 paid before plus 525 now is 1125, which is 125 past the booked 1000: a note
    // of 125 on "D". By rate, 525 at 10.5 is 50 dollars, booked at 10 as 500, so the note is for
    // 25. Settling with 980 falls 20 short of 1000 and gives "H" 20. In the final payment by rate,
    // 600 plus 400 is exactly 1000, so there is no note.
    const std::vector<Caso> casos = {
        {"a local instalment", 0, "FCV", "1", "1000", "1", "1", "1100", true, "0", "0", "", ""},
        {"a code without the mark", 0, "FSD", "2", "1000", "10", "10.5", "1050", true, "0", "0", "", ""},
        {"no notes by the setting", 3, "FCV", "2", "1000", "10", "10.5", "1050", true, "0", "0", "", ""},
        {"totals, partial below the local amount", 0, "FCV", "2", "1000", "10", "10.5", "525", false, "0",
         "0", "", ""},
        {"totals, partial past it", 0, "FCV", "2", "1000", "10", "10.5", "525", false, "600", "0", "D",
         "125"},
        {"rate, partial at the own rate", 1, "FCV", "2", "1000", "10", "10", "500", false, "0", "0", "", ""},
        {"rate, partial at a higher rate", 1, "FCV", "2", "1000", "10", "10.5", "525", false, "0", "0", "D",
         "25"},
        {"rate, final payment equal to the local amount", 1, "FCV", "2", "1000", "10", "10.5", "400", true,
         "600", "30", "", ""},
        {"totals, settled at 10.5", 0, "FCV", "2", "1000", "10", "10.5", "1050", true, "0", "0", "D", "50"},
        {"totals, settled at 9.8", 0, "FCV", "2", "1000", "10", "9.8", "980", true, "0", "0", "H", "20"},
    };
    abrir(1, [&](IEMFRMCanjes& f) {
        // The key of the canje is set by hand, as no canje is loaded. The notes are looked up
        // below by this carátula, 101.
        f.GI_Cla_CAR_SUCURSAL = 1;
        f.GL_Cla_CAR_CARATULA = 101;
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.nombre);
            // One form serves the whole table of cases, so what the previous case stored has to
            // go: earlier payments and notes count in the sums, and the audit row is read without
            // a filter.
            for (const char* t : {"IECTASCTESDC", "IECTASCTESPG", "AUDITORIA"})
                admin->execute(std::string("DELETE FROM ") + t);
            metodo(c.metodo);
            const treasury::ClaveComprobanteCtaCte k = claveVarios(c.codigo);
            // A row is stored only when something was paid before. Its currency amount follows
            // from the booked rate: 600 pesos at 10 is 60.
            if (pesos(c.H) != Currency{})
                prueba::fila(*admin, "IECTASCTESPG",
                             clave("PAG_", k,
                                   {{"PAG_NROPAGO", std::int16_t{1}},
                                    {"PAG_IMPORTELOCAL", pesos(c.H)},
                                    {"PAG_IMPORTEMONEDA", db::divideHalfEven(pesos(c.H), pesos(c.F))}}));
            if (pesos(c.X) != Currency{})
                prueba::fila(*admin, "IECTASCTESDC",
                             clave("DDC_", k,
                                   {{"DDC_NUMERODC", std::int16_t{1}},
                                    {"DDC_AFECTACION", "D"},
                                    {"DDC_IMPORTEFINAL", pesos(c.X)},
                                    {"DDC_CANCELADA", std::int16_t{1}}}));
            // The grid holds the date without separators, "10032024", and the key read from it
            // must come out as "10/03/2024". Columns 15, 17, 19 and 21 take T, F, C and b.
            fila(f.SsprVarios, 1,
                 {{2, "1"},
                  {3, "70"},
                  {4, "CT"},
                  {5, c.codigo},
                  {6, "A"},
                  {9, "10032024"},
                  {11, "1"},
                  {13, "D"},
                  {14, c.moneda},
                  {15, c.T},
                  {17, c.F},
                  {19, c.C},
                  {21, c.b}});
            // The line goes through the same reading of the grid as in a save, so a column read
            // wrongly shows up here and not just in the amounts.
            const documents::CuotaImputada cuota = documents::CuotaVariosFila(f, f.SsprVarios, 1, s());
            EXPECT_EQ(cuota.clave.TipoEntidad, 8);
            EXPECT_EQ(cuota.clave.Fecha, "10/03/2024");
            // The payment in the instalment's currency, rounded half to even: 525 at 10.5 is 50.
            documents::PagoCuota pago{cuota.pagoLocal, db::divideHalfEven(cuota.pagoLocal, cuota.cambio),
                                      c.cancela};
            {
                // The block commits and closes the transaction before the note is looked up
                // through `admin`.
                data::TransaccionGrabacion t(s());
                f.ComprobanteDiferenciaCotizacion(cuota, pago);
                ASSERT_TRUE(t.CommitTrans());
            }
            db::RecordSet d = admin->query("SELECT * FROM IECTASCTESDC WHERE DDC_CARATULA = 101");
            // Without a difference there must be no audit row either; the checks that follow need
            // a note, so the case ends here.
            if (*c.lado == '\0') {
                EXPECT_TRUE(d.eof()) << "no note";
                EXPECT_EQ(contar("SELECT COUNT(*) FROM AUDITORIA"), 0);
                continue;
            }
            ASSERT_FALSE(d.eof());
            EXPECT_EQ(d["DDC_AFECTACION"].toText(), c.lado);
            EXPECT_EQ(d["DDC_IMPORTEFINAL"].toCurrency(), pesos(c.importe));
            EXPECT_EQ(d["DDC_TIPOENTIDAD"].toInt32(), 8);
            EXPECT_EQ(d["DDC_CODIGOUEN"].toInt32(), 0);
            EXPECT_EQ(d["DDC_PUNTOVENTACBANTE"].toInt32(), 1);
            EXPECT_EQ(d["DDC_NUMEROCBANTE"].toInt32(), 70);
            EXPECT_EQ(d["DDC_NUMERODC"].toInt32(), pesos(c.X) != Currency{} ? 2 : 1);
            EXPECT_EQ(d["DDC_SUCURSAL"].toInt32(), 1);
            db::RecordSet a = admin->query("SELECT * FROM AUDITORIA");
            ASSERT_FALSE(a.eof());
            EXPECT_EQ(a["AUD_TABLA"].toText(), "Dif Cot Caratula");
            // rfind with position 0 tests the beginning of the text, for example
            // "C:101-I=125-P=525". What comes after the payment is left out of the comparison.
            EXPECT_EQ(
                a["AUD_INFORMACION"].toText().rfind(std::string("C:101-I=") + c.importe + "-P=" + c.b, 0), 0u)
                << a["AUD_INFORMACION"].toText();
        }
        // A long carátula and amounts: the audit text stops at 50 characters.
        for (const char* t : {"IECTASCTESDC", "IECTASCTESPG", "AUDITORIA"})
            admin->execute(std::string("DELETE FROM ") + t);
        metodo(0);
        f.GL_Cla_CAR_CARATULA = 123456789;
        // Only the amounts and rates change; code FCV and currency 2 stay from the last case. The
        // payment exceeds the booked amount by exactly 1000000, so by totals a note is due and
        // with it an audit text.
        fila(f.SsprVarios, 1, {{15, "9500000.1234"}, {17, "9.5"}, {19, "10.5"}, {21, "10500000.1234"}});
        const documents::CuotaImputada cuota = documents::CuotaVariosFila(f, f.SsprVarios, 1, s());
        {
            data::TransaccionGrabacion t(s());
            f.ComprobanteDiferenciaCotizacion(cuota, {cuota.pagoLocal, pesos("1000000"), true});
            ASSERT_TRUE(t.CommitTrans());
        }
        const std::string texto = admin->scalar("SELECT AUD_INFORMACION FROM AUDITORIA").toText();
        EXPECT_EQ(texto.size(), 50u) << texto;
        // The 12 characters of the beginning are whole, which shows that the cut is made at the
        // end of the text.
        EXPECT_EQ(texto.substr(0, 12), "C:123456789-");
        f.clickControl(f.ScmdSalir);
    });
}

// ---- the reversal

class BajaCtaCteCanje : public CtaCteCanje {
  protected:
    // An instalment of account 1-1001 that the canje 1-101 paid 40 of in dollars (at 10.0001: 400.004
    // pesos), leaving it at `pagado` paid, with the canje's payment row.
    treasury::ClaveComprobanteCtaCte cuotaPagada(const char* letra, const char* pagado = "40") {
        // Entity type is left at its default here, unlike the Varios key, and account 1-1001 is
        // named instead.
        treasury::ClaveComprobanteCtaCte k;
        k.UenCuenta = 1;
        k.CodigoCuenta = 1001;
        k.CodigoCtaCte = 3;
        k.TipoConcepto = "FC";
        k.Concepto = "A1";
        k.Letra = letra;
        k.PuntoVenta = 2;
        k.Numero = 1534;
        k.Fecha = "28/11/2024";
        k.Cuota = 1;
        prueba::fila(*admin, "IECTASCTES",
                     clave("DEU_", k,
                           {{"DEU_IMPORTEMONEDA", pesos("100")},
                            {"DEU_IMPORTEPAGADO", pesos(pagado)},
                            {"DEU_CANCELADA", std::int16_t{0}},
                            {"DEU_FECHADEUDA", db::DateTime::date(2024, 12, 28)}}));
        // The stored payment is 39.9996 dollars, that is 400 pesos at 10.0001, while the
        // instalment counts 40 as paid. A reversal has to choose between the two figures, and the
        // tests use that gap.
        prueba::fila(*admin, "IECTASCTESPG",
                     clave("PAG_", k,
                           {{"PAG_NROPAGO", std::int16_t{1}},
                            {"PAG_IMPORTEMONEDA", pesos("39.9996")},
                            {"PAG_IMPORTELOCAL", pesos("400")},
                            {"PAG_SUCURSAL", std::int16_t{1}},
                            {"PAG_CARATULA", std::int32_t{101}},
                            {"PAG_NROIMPUTACION", std::int16_t{1}}}));
        return k;
    }
    // The canje's own D/C note number `numero` on account 3-1001, side `lado`, with its tax detail.
    void notaPropia(std::int32_t numero, const char* lado, const char* pagado = "0",
                    const char* concepto = "D1") {
        // The note's side travels in the letter of its key: `lado` goes into Letra and into the
        // letter column of the tax detail.
        treasury::ClaveComprobanteCtaCte k;
        k.UenCuenta = 3;
        k.CodigoCuenta = 1001;
        k.CodigoCtaCte = 7;
        k.TipoConcepto = "ND";
        k.Concepto = concepto;
        k.Letra = lado;
        k.PuntoVenta = 1;
        k.Numero = numero;
        k.Fecha = "02/12/2024";
        k.Cuota = 1;
        prueba::fila(*admin, "IECTASCTES",
                     clave("DEU_", k,
                           {{"DEU_IMPORTEMONEDA", pesos("100")},
                            {"DEU_IMPORTEPAGADO", pesos(pagado)},
                            {"DEU_FECHADEUDA", db::DateTime::date(2024, 12, 2)}}));
        // The tax row lists its key by hand because clave() would add an entity type and a current
        // account, which are not given for this table. The remaining key fields must match the
        // instalment stored above.
        prueba::fila(*admin, "IECTASCTESIM",
                     {{"DIM_CODIGOUEN", std::int16_t{3}},
                      {"DIM_CODIGOMAE", std::int32_t{1001}},
                      {"DIM_TIPOCONCTACTE", "ND"},
                      {"DIM_CONCEPTOCTACTE", concepto},
                      {"DIM_LETRACBANTE", lado},
                      {"DIM_PUNTOVENTACBANTE", std::int16_t{1}},
                      {"DIM_NUMEROCBANTE", numero},
                      {"DIM_FECHACBANTE", db::DateTime::date(2024, 12, 2)},
                      {"DIM_CUOTA", std::int16_t{1}},
                      {"DIM_IMPUESTO", std::int16_t{1}},
                      {"DIM_IMPORTE", pesos("21")}});
    }
    static treasury::canje::LineaDCCanje linea(const char* numero, const char* lado,
                                               const char* codigoDC = "NDD1") {
        // Describes a note of notaPropia() the way the canje's grid gives it: "031001" is UEN 3
        // with account 1001, and "NDD1" is type ND with code D1. Changing one of the two helpers
        // means changing the other.
        treasury::canje::LineaDCCanje l;
        l.cuenta = "031001";
        l.codigoDC = codigoDC;
        l.numero = numero;
        l.debeHaber = lado;
        l.codigoCtaCte = 7;
        return l;
    }
    // Holds the key and date of the canje with no lines; each test adds the instalments and notes
    // it needs.
    treasury::canje::CtaCteCanjeABorrar canje() {
        treasury::canje::CtaCteCanjeABorrar c;
        c.sucursal = 1;
        c.caratula = 101;
        c.fecha = "02/12/2024";
        return c;
    }
    // The reversal inside a deletion of its own; false when it raised (the deletion rolled back).
    bool borrar(const treasury::canje::CtaCteCanjeABorrar& c, const db::Catalogue* catalogo = nullptr) {
        // The session's catalogue is swapped for the length of one reversal. It is put back after
        // the exception has been caught, so that the session does not keep a pointer to a
        // catalogue that belongs to the test.
        const db::Catalogue* antes = s().Catalogo;
        if (catalogo) s().Catalogo = catalogo;
        bool ok = false;
        {
            data::TransaccionGrabacion t(s());
            try {
                treasury::canje::BajaCtaCte(s(), c);
                // Reached only if the reversal did not raise. Otherwise the transaction is left
                // without a commit, and the closing of the block undoes it.
                ok = t.CommitTrans();
            } catch (const std::exception& e) {
                error = e.what();
            }
        }
        s().Catalogo = antes;
        return ok;
    }
    // Text of the last exception. A successful reversal does not empty it, so a test that reads it
    // after several runs clears it first.
    std::string error;
};

// The reversal as one table of what it is given and what it calls: the carátula's removals also with no
// line, option 20 deciding the freight applications, a D/C side other than "D" removed as "H", an empty
// letter of a current-account line sent as an empty text.
TEST_P(BajaCtaCteCanje, TheReversalCallsAsOneTable) {
    // A null `opcion20` stores no row for the option, which is a case apart from a stored "0";
    // both expect no call for the freights.
    struct Caso {
        const char* nombre;
        bool cuota, notas;
        const char* opcion20;
        int fletes;
    };
    const std::vector<Caso> casos = {
        {"no lines, option 20 on", false, false, "1", 1},
        {"no lines, option 20 off", false, false, "0", 0},
        {"no lines, option 20 missing", false, false, nullptr, 0},
        {"an instalment with no letter and two notes", true, true, "1", 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // The options are emptied as well, or the "1" of the first case would still be there in
        // the one that has no option.
        for (const char* t : {"IECTASCTES", "IECTASCTESPG", "IECTASCTESIM", "PARAMETROSCOMPORTAMIENTO"})
            admin->execute(std::string("DELETE FROM ") + t);
        // Stored under the session's own UEN, not a fixed one.
        if (c.opcion20) prueba::opcion(*admin, s().GLO_CodigoUEN, 20, c.opcion20);
        treasury::canje::CtaCteCanjeABorrar b = canje();
        if (c.cuota) b.cuotas.push_back(cuotaPagada(""));
        if (c.notas) {
            notaPropia(41, "D");
            notaPropia(42, "H", "0", "D");
            // Note 42 is stored with side "H", but its line says "X": it is found only if a side
            // other than "D" is turned into "H". Its code "NDD" leaves a single letter, "D", after
            // the type.
            b.lineasDC = {linea("41", "D"), linea("42", "X", "NDD")};
        }
        // A new spy for each case, so the counts below start from zero.
        CatalogoEspia espia;
        ASSERT_TRUE(borrar(b, espia.get())) << error;
        // These two go by carátula and not by line, so one call of each is expected even when the
        // canje has neither instalments nor notes.
        EXPECT_EQ(espia.de("Baja_CtaCte_X_Caratula").size(), 1u);
        EXPECT_EQ(espia.de("Baja_CtaCteDC_X_Caratula").size(), 1u);
        EXPECT_EQ(espia.de("Baja_IectasctesFLCaratula").size(), static_cast<std::size_t>(c.fletes));
        EXPECT_EQ(espia.de("Baja_PagoAplicadoCtaCte").size(), c.cuota ? 1u : 0u);
        if (c.cuota) {
            const auto pago = espia.de("Baja_PagoAplicadoCtaCte")[0];
            // Argument 6 is the letter, counting from 0. A Null would not do in its place: in SQL
            // an equality with Null matches no row, and the payment with an empty letter would not
            // be found.
            EXPECT_FALSE(pago.argumentos[6].isNull()) << "the letter travels as an empty text";
            EXPECT_EQ(pago.argumentos[6].toText(), "");
            const auto neto = espia.de("Modi_NetoImputadoCtaCte");
            ASSERT_EQ(neto.size(), 1u);
            EXPECT_FALSE(neto[0].argumentos[6].isNull());
            EXPECT_EQ(neto[0].argumentos[12].toText(), "0");
            EXPECT_EQ(neto[0].argumentos[13].toText(), std::to_string(s().GLO_CodigoUEN));
        }
        const auto movimientos = espia.de("Baja_Iectasctes"), impuestos = espia.de("Baja_Iectasctesim");
        // The sizes are asserted first because the loop below indexes the expected keys and the
        // tax calls by the same position.
        ASSERT_EQ(movimientos.size(), c.notas ? 2u : 0u);
        ASSERT_EQ(impuestos.size(), movimientos.size());
        // Each note's own key: entity type, the account's UEN and code, its current account, the
        // note's type and code (a one-letter code too), side, the canje's branch, number and date.
        const std::vector<std::vector<std::string>> claves = {
            {"1", "3", "1001", "7", "ND", "D1", "D", "1", "41", "02/12/2024"},
            {"1", "3", "1001", "7", "ND", "D", "H", "1", "42", "02/12/2024"}};
        for (std::size_t i = 0; i < movimientos.size(); ++i) {
            std::vector<std::string> clave;
            for (std::size_t a = 0; a < 10; ++a) clave.push_back(movimientos[i].argumentos[a].toText());
            EXPECT_EQ(clave, claves[i]);
            // Instalment 1, and the station's UEN on both calls.
            for (const auto* llamada : {&movimientos[i], &impuestos[i]}) {
                EXPECT_EQ(llamada->argumentos[10].toText(), "1");
                EXPECT_EQ(llamada->argumentos[11].toText(), std::to_string(s().GLO_CodigoUEN));
            }
            // The tax detail must be removed with the very key of its note, field by field, or it
            // would be left behind when the note goes.
            for (std::size_t a = 0; a < 10; ++a)
                EXPECT_EQ(impuestos[i].argumentos[a].toText(), movimientos[i].argumentos[a].toText()) << a;
        }
        if (c.notas) {
            // Besides the calls, the rows themselves are gone. The count is limited to type ND, as
            // the instalment that was paid is of type FC and stays.
            EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTASCTES WHERE DEU_TIPOCONCTACTE = 'ND'"), 0);
            EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTASCTESIM"), 0);
        }
    }
}

// The paid total comes back by what the canje's payment row holds in the instalment's currency (the save
// may have moved it by less than a cent to settle the instalment): the row goes and the instalment opens.
TEST_P(BajaCtaCteCanje, ThePaidTotalComesBackByWhatTheCanjePaid) {
    // Paid 99.9996, less the 39.9996 of the payment row, is exactly 60. Taking back the round 40
    // would give 59.9996 instead.
    const treasury::ClaveComprobanteCtaCte k = cuotaPagada("A", "99.9996");
    treasury::canje::CtaCteCanjeABorrar b = canje();
    b.cuotas.push_back(k);
    ASSERT_TRUE(borrar(b)) << error;
    db::RecordSet d = admin->query("SELECT * FROM IECTASCTES WHERE DEU_NUMEROCBANTE = 1534");
    ASSERT_FALSE(d.eof());
    EXPECT_EQ(d["DEU_IMPORTEPAGADO"].toCurrency(), pesos("60"));
    EXPECT_EQ(d["DEU_CANCELADA"].toInt32(), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTASCTESPG"), 0);
}

// What stops the reversal, leaving every row as it was: a payment of the canje no longer stored, a
// removal that refuses.
TEST_P(BajaCtaCteCanje, ARefusedReversalLeavesEverythingAsItWas) {
    struct Caso {
        const char* nombre;
        // Runs once the tables have been emptied, since it stores the rows of its case and adds
        // the matching lines to the reversal.
        std::function<void(treasury::canje::CtaCteCanjeABorrar&)> preparar;
        const char* falla;  // a procedure answering 547
        const char* mensaje;
    };
    // The first case stores the payment and then deletes it, so the reversal is given an
    // instalment whose payment it cannot find. In the second the rows are complete and the failure
    // comes from the procedure.
    const std::vector<Caso> casos = {
        {"the payment is gone",
         [&](treasury::canje::CtaCteCanjeABorrar& b) {
             b.cuotas.push_back(cuotaPagada("A"));
             admin->execute("DELETE FROM IECTASCTESPG");
         },
         nullptr, "no existe"},
        {"the tax detail's removal refuses",
         [&](treasury::canje::CtaCteCanjeABorrar& b) {
             b.cuotas.push_back(cuotaPagada("A"));
             notaPropia(41, "D");
             b.lineasDC = {linea("41", "D")};
         },
         "Baja_Iectasctesim", "547"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        for (const char* t : {"IECTASCTES", "IECTASCTESPG", "IECTASCTESIM"})
            admin->execute(std::string("DELETE FROM ") + t);
        treasury::canje::CtaCteCanjeABorrar b = canje();
        c.preparar(b);
        // Counted after the case is prepared and before the reversal, so each case is compared
        // with its own starting point; in the first one there are no payments.
        const int movimientos = contar("SELECT COUNT(*) FROM IECTASCTES"),
                  pagos = contar("SELECT COUNT(*) FROM IECTASCTESPG"),
                  impuestos = contar("SELECT COUNT(*) FROM IECTASCTESIM");
        // Made only for a case that names a procedure, and kept outside the call so that it lives
        // until the reversal has finished.
        std::unique_ptr<prueba::CatalogoConFalla> falla;
        if (c.falla) falla = std::make_unique<prueba::CatalogoConFalla>(c.falla, 547);
        // Empties the message of the previous case, which could otherwise satisfy the search
        // below.
        error.clear();
        EXPECT_FALSE(borrar(b, falla ? falla->get() : nullptr));
        EXPECT_NE(error.find(c.mensaje), std::string::npos) << error;
        EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTASCTES"), movimientos);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTASCTESPG"), pagos);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTASCTESIM"), impuestos);
        // Equal row counts would not reveal a paid total that had been changed, so the amount is
        // checked too: it must still be 40.
        EXPECT_EQ(admin->scalar("SELECT DEU_IMPORTEPAGADO FROM IECTASCTES WHERE DEU_NUMEROCBANTE = 1534")
                      .toCurrency(),
                  pesos("40"));
    }
}

// ---- the Varios payments

class PagosVariosCanje : public CtaCteCanje {
  protected:
    // Instalment `cuota` of the Varios voucher CT FCV <letra> 1-70 of 10/03/2024: US$ 100 booked at 10.
    void voucher(const char* letra, std::int16_t cuota, const char* pagado = "0") {
        // Starts from the common Varios key and changes the letter and the instalment, so that
        // several instalments can belong to one voucher.
        treasury::ClaveComprobanteCtaCte k = claveVarios();
        k.Letra = letra;
        k.Cuota = cuota;
        prueba::fila(*admin, "IECTASCTES",
                     clave("DEU_", k,
                           {{"DEU_FECHADEUDA", db::DateTime::date(2024, 4, 10)},
                            {"DEU_AFECTACION", "H"},
                            {"DEU_MONEDA", std::int16_t{2}},
                            {"DEU_CAMBIO", pesos("10")},
                            {"DEU_IMPORTEMONEDA", pesos("100")},
                            {"DEU_IMPORTELOCAL", pesos("1000")},
                            {"DEU_IMPORTEPAGADO", pesos(pagado)},
                            {"DEU_CANCELADA", std::int16_t{0}}}));
    }
    // Row `n` of the Varios grid paying `pago` pesos at `cambio` on that instalment.
    static void varios(IEMFRMCanjes& f, int n, const char* letra, const char* cuota, const char* pago,
                       const char* cambio) {
        // The booked figures repeat those of voucher(): 1000 pesos, 100 dollars, rate 10. The
        // first column is entity type 8, and together with the voucher's cells it has to lead to
        // the stored instalment.
        fila(f.SsprVarios, n,
             {{1, "8"},
              {2, "1"},
              {3, "70"},
              {4, "CT"},
              {5, "FCV"},
              {6, letra},
              {9, "10032024"},
              {11, cuota},
              {13, "D"},
              {14, "2"},
              {15, "1000"},
              {16, "100"},
              {17, "10"},
              {19, cambio},
              {21, pago}});
    }
    // Gives the form the key and date under which payments and notes are stored; the queries by
    // carátula 101 rely on it.
    static void canje101(IEMFRMCanjes& f) {
        f.GI_Cla_CAR_SUCURSAL = 1;
        f.GL_Cla_CAR_CARATULA = 101;
        f.FmskFechaIngreso.setText("02/12/2024");
    }
    // Runs a step in its own transaction and commits it. If the step raises, the commit is not
    // reached and the exception goes on to the test.
    void enGrabacion(const std::function<void()>& cuerpo) {
        data::TransaccionGrabacion t(s());
        cuerpo();
        ASSERT_TRUE(t.CommitTrans());
    }
    // Gives the paid total and the settled mark as one text, "100 1" for an instalment paid in
    // full. It looks by instalment number alone, so a test may have just one stored row with that
    // number.
    std::string pagadoDe(std::int16_t cuota) {
        db::RecordSet r = admin->query(
            "SELECT DEU_IMPORTEPAGADO, DEU_CANCELADA FROM IECTASCTES WHERE DEU_CUOTA = ?", {Value(cuota)});
        return r["DEU_IMPORTEPAGADO"].toCurrency().toString() + " " + r["DEU_CANCELADA"].toText();
    }
};

// One Varios row of the canje as a table: less than a cent over or short of the balance in dollars settles
// the instalment exactly, a cent or more stays; rate 0 is 1; the canje's own exchange difference is
// written before the payment, under its carátula. The reversal gives the paid total back exactly, also
// with an empty letter and a payment at rate 0 (taken back as stored, at 1), and removes the note.
TEST_P(PagosVariosCanje, TheSettlingTheDifferenceAndTheReversalAsOneTable) {
    // At 10.5, 1050.042 pesos is 100.004 dollars and 1049.958 is 99.996; both are less than a cent
    // from 100 and are stored as 100. 1050.105 is 100.01, a full cent over, and is kept as it is.
    // The three go past the booked 1000 pesos, so each brings a note; 525 and 40 do not.
    struct Caso {
        const char *nombre, *letra, *pago, *cambio, *enMoneda, *pagadoDespues;
        int notas;
    } casos[] = {
        {"0.004 over", "A", "1050.042", "10.5", "100", "100 1", 1},
        {"0.004 short", "A", "1049.958", "10.5", "100", "100 1", 1},
        {"a cent over", "A", "1050.105", "10.5", "100.01", "100.01 1", 1},
        {"partial, empty letter", "", "525", "10.5", "50", "50 0", 0},
        {"rate 0", "A", "40", "0", "40", "40 0", 0},
    };
    // By totals, which is what the expected number of notes in each case is based on.
    metodo(0);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        for (const char* t : {"IECTASCTES", "IECTASCTESPG", "IECTASCTESDC", "AUDITORIA"})
            admin->execute(std::string("DELETE FROM ") + t);
        voucher(c.letra, 1);
        abrir(1, [&](IEMFRMCanjes& f) {
            canje101(f);
            varios(f, 1, c.letra, "1", c.pago, c.cambio);
            // Committed before the checks, which read through `admin`.
            enGrabacion([&] { f.ActPagosVarios(); });
            db::RecordSet p = admin->query("SELECT * FROM IECTASCTESPG");
            ASSERT_FALSE(p.eof());
            EXPECT_EQ(p["PAG_IMPORTEMONEDA"].toCurrency().toString(), c.enMoneda);
            // The settling touches the dollar amount alone; the pesos stay as they were entered,
            // 1050.042 for instance.
            EXPECT_EQ(p["PAG_IMPORTELOCAL"].toCurrency(), pesos(c.pago));
            EXPECT_EQ(p["PAG_TIPOENTIDAD"].toInt32(), 8);
            EXPECT_EQ(p["PAG_CARATULA"].toInt32(), 101);
            EXPECT_EQ(pagadoDe(1), c.pagadoDespues);
            EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTASCTESDC WHERE DDC_CARATULA = 101"), c.notas);
            // The reversal runs on the same form, whose grid still has the row that was paid.
            enGrabacion([&] { f.BajaPagosVarios(); });
            f.clickControl(f.ScmdSalir);
        });
        // The paid total is 0 again and the settled mark is off, also where the payment had closed
        // the instalment.
        EXPECT_EQ(pagadoDe(1), "0 0");
        EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTASCTESPG"), 0);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTASCTESDC"), 0);
    }
}

// Two rows of one voucher are numbered after its highest payment (3): 4 and 5, whichever instalment they
// pay; a refused payment or reversal raises and the save leaves nothing.
TEST_P(PagosVariosCanje, ConsecutiveNumbersAndFailures) {
    voucher("A", 1);
    voucher("A", 2);
    treasury::ClaveComprobanteCtaCte k = claveVarios();
    // A payment of another canje, 99, on the same voucher. Its amount is 0, so it raises the
    // numbering to 3 without altering the paid totals.
    prueba::fila(*admin, "IECTASCTESPG",
                 clave("PAG_", k,
                       {{"PAG_NROPAGO", std::int16_t{3}},
                        {"PAG_IMPORTEMONEDA", pesos("0")},
                        {"PAG_SUCURSAL", std::int16_t{1}},
                        {"PAG_CARATULA", std::int32_t{99}},
                        {"PAG_NROIMPUTACION", std::int16_t{1}}}));
    abrir(1, [&](IEMFRMCanjes& f) {
        canje101(f);
        // 100 and 200 pesos at rate 10 pay 10 and 20 dollars, both partial, so neither instalment
        // is settled.
        varios(f, 1, "A", "1", "100", "10");
        varios(f, 2, "A", "2", "200", "10");
        // One failure in the storing of the payment and one in the updating of the paid total.
        // After either, the single payment left must be that of canje 99.
        for (const char* falla : {"Alta_PagoAplicadoCtaCte", "Modi_NetoImputadoCtaCte"}) {
            SCOPED_TRACE(falla);
            prueba::CatalogoConFalla catalogo(falla, 547);
            s().Catalogo = catalogo.get();
            {
                data::TransaccionGrabacion t(s());
                // The exception is caught here, so the test goes on; the transaction has no commit
                // and is undone when the block ends.
                EXPECT_ANY_THROW(f.ActPagosVarios());
            }
            // Put back before `catalogo` goes out of scope, since the session holds a bare pointer
            // to it.
            s().Catalogo = &db::Catalogue::global();
            EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTASCTESPG"), 1);
            EXPECT_EQ(pagadoDe(1), "0 0");
        }
        enGrabacion([&] { f.ActPagosVarios(); });
        // The query selects the payment's number and not a count: contar() gives back the first
        // value as an integer.
        EXPECT_EQ(contar("SELECT PAG_NROPAGO FROM IECTASCTESPG WHERE PAG_CARATULA = 101 AND PAG_CUOTA = 1"),
                  4);
        EXPECT_EQ(contar("SELECT PAG_NROPAGO FROM IECTASCTESPG WHERE PAG_CARATULA = 101 AND PAG_CUOTA = 2"),
                  5);
        EXPECT_EQ(pagadoDe(2), "20 0");
        {
            prueba::CatalogoConFalla catalogo("Baja_CtaCteDC_X_Caratula", 547);
            s().Catalogo = catalogo.get();
            {
                data::TransaccionGrabacion t(s());
                EXPECT_ANY_THROW(f.BajaPagosVarios());
            }
            s().Catalogo = &db::Catalogue::global();
            // The payment of canje 99 and the two of this canje: a reversal that fails removes
            // none of them.
            EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTASCTESPG"), 3);
        }
        // The same reversal succeeds once the usual catalogue is back, which shows that the failed
        // attempt left nothing in its way.
        enGrabacion([&] { f.BajaPagosVarios(); });
        f.clickControl(f.ScmdSalir);
    });
    // What remains is the payment of canje 99: the reversal goes by the canje and not by the
    // voucher they share.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTASCTESPG"), 1);
    EXPECT_EQ(pagadoDe(1), "0 0");
    EXPECT_EQ(pagadoDe(2), "0 0");
}

// A derived fixture is a test suite of its own, so each of the three needs its own instantiation
// on the engines.
ORV_ON_BOTH_ENGINES(CtaCteCanje);
ORV_ON_BOTH_ENGINES(PagosVariosCanje);
ORV_ON_BOTH_ENGINES(BajaCtaCteCanje);

}  // namespace
}  // namespace canjestest
