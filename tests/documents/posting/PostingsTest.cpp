// The shared postings on both engines: for each document kind, the record as the document fills it
// gives the very values (value and type, in call order) the document sent before as a positional
// list, and its writer leaves the row that list left (IECTASCTES, IECTASCTESIM, IETIPOSENTRETEN);
// the register line's writer draws its certificate first; a procedure that fails or a call that
// cannot be made reaches the caller, and the save it ran in leaves nothing.
#include "data/Grabacion.h"
#include "data/LlamadaListado.h"
#include "documents/GrabacionComprobante.h"
#include "documents/posting/DiferenciasCambio.h"
#include "documents/posting/GrabacionCaratula.h"
#include "documents/posting/ImpuestoCtaCte.h"
#include "documents/posting/MovimientoCtaCte.h"
#include "documents/posting/PasoProcedimiento.h"
#include "documents/posting/RetencionMensual.h"
#include "forms/Libreria.h"
#include "tests/support/CatalogoConFalla.h"
#include "tests/support/Empresa.h"
#include "tests/support/Estacion.h"
#include "tests/support/Filas.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using db::Value;
using Valores = std::vector<Value>;
using Fila = std::vector<std::pair<std::string, Value>>;

// Makes a value of 16-bit type. The parameter lists are compared by type as well as by number, so
// i16(1) and Value(1) are different expectations, and swapping one for the other below fails a
// case even where both would store the same number.
Value i16(int v) {
    return Value(static_cast<std::int16_t>(v));
}
// Makes a currency value from its text. The parse result is dereferenced without a check, so the
// text has to be a well-formed amount such as "121" or "12.5".
Value moneda(const char* t) {
    return Value(*db::Currency::parse(t));
}

// The opening of the save error box. The two spaces after the colon belong to the text, since one
// test passes it as the expected message and another compares it as the exact start of a box.
constexpr const char* kGrabar = "Ha Ocurrido un Error al Intentar Grabar en:  ";

// A document kind: its record as the document fills it, and the list it sent before.
template <class Registro>
struct CasoPosting {
    // The label given to SCOPED_TRACE, so that a failed comparison in the shared loop says which
    // document it belongs to.
    const char* documento;
    // A function and not a stored record: it runs when comparar reaches the case, reads the
    // session as it stands at that moment, and hands out a fresh record the writer may change.
    std::function<Registro()> registro;
    // The expected values in parameter order. Its size also decides how many parameters the
    // reference call is built with, so a value left out here changes that call and not merely the
    // comparison.
    Valores hoy;
};

// The fixture gives each test one company, one signed-in session and one voucher key. The tests
// write through the session and read the result back through admin, and the helpers put tables and
// numerator back so that two ways of writing the same row start from the same state.
class Postings : public prueba::EmpresaTest {
  protected:
    // The voucher's one instalment in currency 2 at rate 1, 20 on the credit side, with its detail and no
    // exchange difference.
    documents::MovimientoCtaCte movimientoDeUnaCuota() {
        // The builder supplies the key, the loading date, the movement class, the constant values
        // and the UEN from the session and the voucher key; what is set below is what a document
        // adds. At rate 1 the currency and local amounts are the same 20.
        documents::MovimientoCtaCte m = documents::MovimientoCtaCteComprobante(s(), k_);
        m.CUOTA = i16(1);
        m.FECHADEUDA = Value("05/04/2024");
        m.AFECTACION = Value("H");
        m.AGRUPACION = Value(1);
        m.MONEDA = Value(2);
        m.CAMBIO = Value("1");
        m.IMPORTEMONEDA = m.IMPORTELOCAL = Value(20.0);
        m.DETALLE = Value("Detalle");
        m.IMPORTEDIFCAMBIO = m.DIFCAMBIO = m.UENPROCESO = i16(0);
        return m;
    }
    void SetUp() override {
        EmpresaTest::SetUp();
        // A skip raised in the base SetUp leaves that function but not this one, so it has to be
        // asked for here; going on would use a company that was not prepared. s_ then stays empty,
        // which TearDown allows for.
        if (IsSkipped()) return;
        prueba::uen(*admin, 1, "CASA CENTRAL");
        prueba::cuenta(*admin, 1, 100);
        prueba::fila(*admin, "IESUCURSALES", {{"SUC_CODIGO", i16(1)}});
        // The certificate numerator stands at 500, so the next number drawn is 501. Tests rely on
        // this start: filaEscrita puts it back after each save, and the failure test expects to
        // find 500 untouched.
        prueba::fila(*admin, "IESUCURSALESNUM",
                     {{"SUN_CODIGO", i16(1)},
                      {"SUN_NUMERADOR", Value("NUMERADOR_CERTIFICADOS")},
                      {"SUN_VALOR", Value(500)}});
        s_ = prueba::sesionIniciada(host_, base->cs(), "ANA", "PC-ANA");
        // Both branch values are 1 here, so a test that has to tell the installation's branch from
        // the process branch changes one of them itself, as the register line's test does with
        // GLO_UenProceso = 2.
        s().GLO_CodigoUEN = 1;
        s().GLO_UenProceso = 1;
        s().GLO_FechaResto = db::DateTime::date(2024, 3, 5);
        s().GLO_ClaseMovimiento = 210;
        s().GLO_CodigoCtaCteComprobante = 1;
        // The voucher key the record builders receive. Its parts reappear in clave() as ND, NDA,
        // A, 1, 42 and the date text 05/03/2024, so a change here has to be made there and in the
        // box texts that quote the voucher.
        k_.Tipo = "ND";
        k_.Codigo = "NDA";
        k_.Letra = "A";
        k_.Sucursal = 1;
        k_.Numero = 42;
        k_.Fecha = db::DateTime::date(2024, 3, 5);
        k_.UenCuenta = 1;
        k_.CodigoCuenta = 100;
    }
    void TearDown() override {
        // The session is empty when SetUp stopped at a skip. Otherwise its three connections are
        // dropped first, then the session, and the base TearDown comes last, so the company is
        // taken down with none of them still held by this session.
        if (s_) {
            s_->conexion.reset();
            s_->Graba_conexion.reset();
            s_->GLO_ConexionADO.reset();
        }
        s_.reset();
        EmpresaTest::TearDown();
    }
    data::Session& s() { return *s_; }

    // The ten key values a voucher typed by hand sent before: entity 1, account 1-100, current
    // account 1, the note ND NDA A 1-42 and its date.
    static Valores clave() {
        // The types are part of the expectation: entity, branches and current account are 16-bit,
        // the account and the voucher number 32-bit, and the date is a day-first text, 5 March
        // 2024 being 05/03/2024.
        return {i16(1),       i16(1),     Value(100), i16(1),    Value("ND"),
                Value("NDA"), Value("A"), i16(1),     Value(42), Value("05/03/2024")};
    }
    // Takes the list by value, so the caller's key is copied and then extended. For a movement the
    // 10 key values plus 20 more make the 30 that ALTA_IECTASCTES is called with.
    static Valores con(Valores p, std::initializer_list<Value> resto) {
        p.insert(p.end(), resto);
        return p;
    }
    // The received voucher's and the VAT adjustment's key, from their boxes' texts.
    static documents::ClaveCtaCte claveTerceros(const char* codigo, const char* numero) {
        // Holds the same ten positions as clave(), but account, point of sale and number are texts
        // and the current account is 32-bit. A record that turned these texts into numbers would
        // fail the comparison.
        return {i16(1),        Value("1"), Value("100"), Value(1),      Value("CT"),
                Value(codigo), Value("A"), Value("4"),   Value(numero), Value("05/03/2024")};
    }

    // The one row `escribir` leaves in `tabla`, run as a save of its own; the table emptied and the
    // numerator back after it.
    Fila filaEscrita(const char* tabla, const std::function<bool()>& escribir) {
        // The writer runs inside its own save, and the row is read back through admin once that
        // save has ended. Whatever the writer returns decides the save, so a writer that gives
        // false fails here before the row is looked at.
        EXPECT_TRUE(documents::GrabarEnTransaccion(s(), escribir));
        db::RecordSet r = admin->query(std::string("SELECT * FROM ") + tabla);
        Fila fila;
        // An EXPECT and not an ASSERT, because the fatal form cannot be used in a function that
        // returns a value. The eof check below then keeps an empty table from being read, and the
        // empty row returned fails the caller's comparison too.
        EXPECT_EQ(r.recordCount(), 1) << tabla;
        // Column names are kept beside the values, in table order, so comparing two rows covers
        // each column of the table and a mismatch prints with the name of its column.
        if (!r.eof())
            for (int i = 0; i < r.fieldCount(); ++i) fila.emplace_back(r.column(i).name, r[i]);
        // Emptying the table lets the next writer store the same key again, and setting the
        // numerator back to 500 makes it draw 501 again. The update has no branch condition, so it
        // also serves the test that moves the numerator to branch 2.
        admin->execute(std::string("DELETE FROM ") + tabla);
        admin->execute("UPDATE IESUCURSALESNUM SET SUN_VALOR = 500");
        return fila;
    }
    // The reference side of each comparison: the raw list sent through the save protocol's call,
    // with as many parameters as the list has values, and the row it leaves read back in the same
    // way as the writer's.
    Fila filaDeLista(const char* tabla, const char* procedimiento, const Valores& hoy) {
        return filaEscrita(tabla, [&] {
            return data::GrabarLlamada(
                s(), "hoy", data::LlamadaProcedimiento(procedimiento, static_cast<int>(hoy.size())), hoy);
        });
    }

    // Each case's writer leaves the row its list left, and its record's values (after the writer, which
    // may draw a number into it) are that list's, value and type.
    template <class Registro, class Escribir>
    void comparar(const std::vector<CasoPosting<Registro>>& casos, const char* tabla,
                  const char* procedimiento, Valores (*parametros)(const Registro&), Escribir escribir) {
        // The order matters for the register line. Its record has no certificate until the writer
        // draws one, so the parameters are compared last: the list holds 501, the numerator is
        // back at 500 after the list's row, the writer draws 501 into the record, and both then
        // agree.
        for (const CasoPosting<Registro>& c : casos) {
            SCOPED_TRACE(c.documento);
            Registro r = c.registro();
            const Fila hoy = filaDeLista(tabla, procedimiento, c.hoy);
            EXPECT_EQ(filaEscrita(tabla, [&] { return escribir(r); }), hoy);
            EXPECT_EQ(parametros(r), c.hoy);
        }
    }

    // Declared before s_, which is opened on it, so that it is destroyed after the session.
    prueba::HostEstacion host_;
    std::unique_ptr<data::Session> s_;
    business::ClaveDocumento k_;
};
ORV_ON_BOTH_ENGINES(Postings);

// One instalment per document kind, as each fills it and as each sent it before (UENPROCESO, the
// exchange-difference pair and the trailing values are where they differ).
TEST_P(Postings, EachDocumentsMovementIsTheRowItsListWrote) {
    using Caso = CasoPosting<documents::MovimientoCtaCte>;
    // Sets what the voucher kinds have in common and leaves IMPORTEDIFCAMBIO, DIFCAMBIO and
    // UENPROCESO to each case. One amount goes to both the currency and the local field, since the
    // rate is 1.
    const auto comprobante = [&](int cuota, const char* vencimiento, const char* lado, double importe) {
        documents::MovimientoCtaCte m = documents::MovimientoCtaCteComprobante(s(), k_);
        m.CUOTA = i16(cuota);
        m.FECHADEUDA = Value(vencimiento);
        m.AFECTACION = Value(lado);
        m.AGRUPACION = Value(1);
        m.MONEDA = Value(2);
        m.CAMBIO = Value("1");
        m.IMPORTEMONEDA = m.IMPORTELOCAL = Value(importe);
        m.DETALLE = Value("Detalle");
        return m;
    };
    // After the ten key values each list runs CUOTA, FECHADEUDA, FECHACARGA, CLASEMOV, AFECTACION,
    // AGRUPACION, MONEDA, CAMBIO, IMPORTEMONEDA, IMPORTELOCAL, UNO, CERO1, IMPORTEDIFCAMBIO,
    // DETALLE, DIFCAMBIO, UENPROCESO, CERO2, CERO3, CERO4 and UEN. The difference's amount and its
    // mark stand on either side of the detail, which is easy to get wrong when adding a case.
    const std::vector<Caso> casos{
        {"withholding voucher",
         [&] {
             documents::MovimientoCtaCte m = comprobante(1, "05/04/2024", "H", 20);
             m.IMPORTEDIFCAMBIO = m.DIFCAMBIO = i16(0);
             // The session's process branch is 1, so the 2 expected at position 26 can come from
             // this assignment alone and not from the session.
             m.UENPROCESO = i16(2);  // the journal entry's branch
             return m;
         },
         con(clave(), {i16(1),
                       Value("05/04/2024"),
                       Value("05/03/2024"),
                       Value(std::uint8_t{210}),
                       Value("H"),
                       Value(1),
                       Value(2),
                       Value("1"),
                       Value(20.0),
                       Value(20.0),
                       i16(1),
                       i16(0),
                       i16(0),
                       Value("Detalle"),
                       i16(0),
                       i16(2),
                       i16(0),
                       i16(0),
                       i16(0),
                       i16(1)})},
        {"livestock settlement",
         [&] {
             documents::MovimientoCtaCte m = comprobante(2, "05/05/2024", "D", 10);
             m.IMPORTEDIFCAMBIO = m.DIFCAMBIO = i16(0);
             // The session's value is passed as it is, and the list expects i16(1) for it: the
             // type of the session field reaches the procedure unchanged.
             m.UENPROCESO = Value(s().GLO_UenProceso);
             return m;
         },
         con(clave(), {i16(2),
                       Value("05/05/2024"),
                       Value("05/03/2024"),
                       Value(std::uint8_t{210}),
                       Value("D"),
                       Value(1),
                       Value(2),
                       Value("1"),
                       Value(10.0),
                       Value(10.0),
                       i16(1),
                       i16(0),
                       i16(0),
                       Value("Detalle"),
                       i16(0),
                       i16(1),
                       i16(0),
                       i16(0),
                       i16(0),
                       i16(1)})},
        {"sales note, first instalment of an automatic difference",
         [&] {
             documents::MovimientoCtaCte m = comprobante(1, "05/04/2024", "D", 20);
             // The difference's amount is a double and its mark a 16-bit 1. They land at positions
             // 23 and 25, so this case shows that the two are not exchanged, which the cases with
             // two equal zeros cannot show.
             m.IMPORTEDIFCAMBIO = Value(20.0);
             m.DIFCAMBIO = i16(1);
             m.UENPROCESO = Value(s().GLO_UenProceso);
             return m;
         },
         con(clave(), {i16(1),
                       Value("05/04/2024"),
                       Value("05/03/2024"),
                       Value(std::uint8_t{210}),
                       Value("D"),
                       Value(1),
                       Value(2),
                       Value("1"),
                       Value(20.0),
                       Value(20.0),
                       i16(1),
                       i16(0),
                       Value(20.0),
                       Value("Detalle"),
                       i16(1),
                       i16(1),
                       i16(0),
                       i16(0),
                       i16(0),
                       i16(1)})},
        {"purchase note, third instalment of an automatic difference",
         [&] {
             documents::MovimientoCtaCte m = comprobante(3, "05/06/2024", "H", 5);
             // Both stay empty and not zero, and the list expects empty values at positions 23 and
             // 25. The record has to carry the difference between "nothing" and 0 as far as the
             // call.
             m.IMPORTEDIFCAMBIO = m.DIFCAMBIO = Value();
             m.UENPROCESO = Value(s().GLO_UenProceso);
             return m;
         },
         con(clave(), {i16(3),
                       Value("05/06/2024"),
                       Value("05/03/2024"),
                       Value(std::uint8_t{210}),
                       Value("H"),
                       Value(1),
                       Value(2),
                       Value("1"),
                       Value(5.0),
                       Value(5.0),
                       i16(1),
                       i16(0),
                       Value(),
                       Value("Detalle"),
                       Value(),
                       i16(1),
                       i16(0),
                       i16(0),
                       i16(0),
                       i16(1)})},
        {"received voucher",
         [&] {
             // Starts from a plain record, not from the voucher builder, so key, loading date,
             // class and UEN are set by hand. UNO, CERO1 and CERO2 are not set: the 16-bit 1, 0
             // and 0 expected for them are the record's own initial values.
             documents::MovimientoCtaCte m;
             m.Clave = claveTerceros("FCA", "1234");
             m.CUOTA = i16(1);
             m.FECHADEUDA = Value("05/04/2024");
             m.FECHACARGA = Value("06/03/2024");
             m.CLASEMOV = Value("1");
             m.AFECTACION = Value("H");
             m.AGRUPACION = Value(3);
             m.MONEDA = i16(1);
             m.CAMBIO = moneda("1");
             m.IMPORTEMONEDA = m.IMPORTELOCAL = moneda("121");
             // A currency of zero, which is a value with a type, unlike the empty Value() of the
             // purchase note.
             m.IMPORTEDIFCAMBIO = Value(db::Currency{});
             m.DETALLE = Value("CT: FCA-A-4-1234-REF-Cuenta 100");
             m.DIFCAMBIO = i16(0);
             m.UENPROCESO = Value(s().GLO_UenProceso);
             // Despite their names these two fields carry 1 for this document, at positions 28 and
             // 29; the voucher builder's records leave them at 0.
             m.CERO3 = m.CERO4 = i16(1);
             m.UEN = Value(s().GLO_CodigoUEN);
             return m;
         },
         {i16(1),
          Value("1"),
          Value("100"),
          Value(1),
          Value("CT"),
          Value("FCA"),
          Value("A"),
          Value("4"),
          Value("1234"),
          Value("05/03/2024"),
          i16(1),
          Value("05/04/2024"),
          Value("06/03/2024"),
          Value("1"),
          Value("H"),
          Value(3),
          i16(1),
          moneda("1"),
          moneda("121"),
          moneda("121"),
          i16(1),
          i16(0),
          Value(db::Currency{}),
          Value("CT: FCA-A-4-1234-REF-Cuenta 100"),
          i16(0),
          i16(1),
          i16(0),
          i16(1),
          i16(1),
          i16(1)}},
        {"VAT adjustment",
         [&] {
             documents::MovimientoCtaCte m;
             m.Clave = claveTerceros("AJI", "77");
             // This document sends 32-bit numbers where the others send 16-bit ones, so UNO and
             // the CERO fields, which a new record holds as 16-bit, are all assigned again below
             // even where the number stays the same.
             m.CUOTA = Value(1);
             m.FECHADEUDA = Value("05/04/2024");
             m.FECHACARGA = Value("06/03/2024");
             m.CLASEMOV = i16(56);
             m.AFECTACION = Value("D");
             m.AGRUPACION = Value(0);
             m.MONEDA = i16(1);
             m.CAMBIO = moneda("1");
             m.IMPORTEMONEDA = m.IMPORTELOCAL = moneda("100");
             m.UNO = Value(1);
             m.CERO1 = m.IMPORTEDIFCAMBIO = m.DIFCAMBIO = m.CERO2 = Value(0);
             m.DETALLE = Value("Ajuste");
             // A text here, while the UEN two lines further down is the session's 16-bit number;
             // the list expects "1" at position 26 and i16(1) at position 30.
             m.UENPROCESO = Value("1");
             m.CERO3 = m.CERO4 = Value(1);
             m.UEN = Value(s().GLO_CodigoUEN);
             return m;
         },
         {i16(1),
          Value("1"),
          Value("100"),
          Value(1),
          Value("CT"),
          Value("AJI"),
          Value("A"),
          Value("4"),
          Value("77"),
          Value("05/03/2024"),
          Value(1),
          Value("05/04/2024"),
          Value("06/03/2024"),
          i16(56),
          Value("D"),
          Value(0),
          i16(1),
          moneda("1"),
          moneda("100"),
          moneda("100"),
          Value(1),
          Value(0),
          Value(0),
          Value("Ajuste"),
          Value(0),
          Value("1"),
          Value(0),
          Value(1),
          Value(1),
          i16(1)}},
        {"foreign-currency note of another branch's account",
         [&] {
             // Every key value and session value of its own, and the two amounts apart.
             business::ClaveDocumento k = k_;
             k.UenCuenta = 2;
             k.CodigoCuenta = 200;
             k.Sucursal = 3;
             // The builder reads the session while it builds the record, so 4 and 5 have to be in
             // place before the call and show up at positions 4 and 30. They are put back at once,
             // because the writer and the cases that follow run on the same session.
             const auto ctaCte = s().GLO_CodigoCtaCteComprobante;
             const auto uen = s().GLO_CodigoUEN;
             s().GLO_CodigoCtaCteComprobante = 4;
             s().GLO_CodigoUEN = 5;
             documents::MovimientoCtaCte m = documents::MovimientoCtaCteComprobante(s(), k);
             s().GLO_CodigoCtaCteComprobante = ctaCte;
             s().GLO_CodigoUEN = uen;
             m.CUOTA = i16(1);
             m.FECHADEUDA = Value("05/04/2024");
             m.AFECTACION = Value("D");
             m.AGRUPACION = Value(1);
             m.MONEDA = Value(2);
             m.CAMBIO = Value("1000");
             // 20 at rate 1000 is 20000 in local currency. In the other cases the two amounts are
             // equal, so this is the one that would show them exchanged.
             m.IMPORTEMONEDA = Value(20.0);
             m.IMPORTELOCAL = Value(20000.0);
             m.IMPORTEDIFCAMBIO = m.DIFCAMBIO = i16(0);
             m.DETALLE = Value("Detalle");
             m.UENPROCESO = Value(s().GLO_UenProceso);
             m.CERO3 = i16(1);  // not its neighbour's value
             return m;
         },
         {i16(1),
          i16(2),
          Value(200),
          i16(4),
          Value("ND"),
          Value("NDA"),
          Value("A"),
          i16(3),
          Value(42),
          Value("05/03/2024"),
          i16(1),
          Value("05/04/2024"),
          Value("05/03/2024"),
          Value(std::uint8_t{210}),
          Value("D"),
          Value(1),
          Value(2),
          Value("1000"),
          Value(20.0),
          Value(20000.0),
          i16(1),
          i16(0),
          i16(0),
          Value("Detalle"),
          i16(0),
          i16(1),
          i16(0),
          i16(1),
          i16(0),
          i16(5)}},
    };
    // Nothing has been saved up to here: the cases are descriptions, and this call runs each of
    // them twice, once through the raw list and once through the writer, comparing the rows and
    // then the values.
    comparar(casos, "IECTASCTES", "ALTA_IECTASCTES", documents::ParametrosMovimientoCtaCte,
             [&](documents::MovimientoCtaCte& m) { return documents::GrabarMovimientoCtaCte(s(), m); });
}

// The tax item of each kind: the total and the amount apart in the purchase note, one value for both
// elsewhere; the received voucher's rate and balance as 0.
TEST_P(Postings, EachDocumentsTaxItemIsTheRowItsListWrote) {
    using Caso = CasoPosting<documents::ImpuestoCtaCte>;
    // Leaves TOTALIMPUESTO, IMPORTE and SALDO to the case. Base and rate are passed as ready
    // values because the documents send them in different types, for instance a rate of "2" as
    // text in one and 2.0 as a double in another.
    const auto comprobante = [&](const char* codigo, Value base, Value tasa) {
        documents::ImpuestoCtaCte i = documents::ImpuestoCtaCteComprobante(s(), k_);
        i.CODCOMCONIMPOSITIV = Value(codigo);
        i.BASEIMPONIBLE = std::move(base);
        i.TASA = std::move(tasa);
        return i;
    };
    // Adds to the ten key values the two that the cases do not set, then the seven they do: code,
    // base, rate, total, amount, balance and UEN, 19 values in all.
    const auto cb = [](std::initializer_list<Value> resto) {
        return con(con(clave(), {i16(1), Value("CB")}), resto);
    };
    const std::vector<Caso> casos{
        {"withholding voucher",
         [&] {
             documents::ImpuestoCtaCte i = comprobante("NDA", Value(500.0), Value("2"));
             i.TOTALIMPUESTO = i.IMPORTE = i.SALDO = Value("20");
             return i;
         },
         cb({Value("NDA"), Value(500.0), Value("2"), Value("20"), Value("20"), Value("20"), i16(1)})},
        {"livestock settlement",
         [&] {
             documents::ImpuestoCtaCte i = comprobante("I129", Value(50.0), Value(2.0));
             i.TOTALIMPUESTO = i.IMPORTE = i.SALDO = Value(1.0);
             return i;
         },
         cb({Value("I129"), Value(50.0), Value(2.0), Value(1.0), Value(1.0), Value(1.0), i16(1)})},
        {"sales note",
         [&] {
             documents::ImpuestoCtaCte i = comprobante("I3337", Value(100.0), Value(3.0));
             i.TOTALIMPUESTO = i.IMPORTE = i.SALDO = Value("3");
             return i;
         },
         cb({Value("I3337"), Value(100.0), Value(3.0), Value("3"), Value("3"), Value("3"), i16(1)})},
        {"purchase note",
         [&] {
             // Total and balance are 0 and the amount is 21, at positions 16, 17 and 18. With one
             // value in all three, as the other voucher kinds send, an exchange of the amount with
             // a neighbour would go unseen.
             documents::ImpuestoCtaCte i = comprobante("I18", Value(100.0), Value(0.0));
             i.TOTALIMPUESTO = i.SALDO = Value(0.0);
             i.IMPORTE = Value(21.0);
             return i;
         },
         cb({Value("I18"), Value(100.0), Value(0.0), Value(0.0), Value(21.0), Value(0.0), i16(1)})},
        {"received voucher",
         [&] {
             // Built without the voucher builder, so the key comes from the box texts. The 16-bit
             // 1 and "CB" at positions 11 and 12 are not assigned here and are expected from the
             // record's own initial values.
             documents::ImpuestoCtaCte i;
             i.Clave = claveTerceros("FCA", "1234");
             i.CODCOMCONIMPOSITIV = Value("I18");
             i.BASEIMPONIBLE = moneda("100");
             i.TASA = i.SALDO = i16(0);
             i.TOTALIMPUESTO = i.IMPORTE = moneda("21");
             i.UEN = Value(s().GLO_CodigoUEN);
             return i;
         },
         {i16(1), Value("1"), Value("100"), Value(1), Value("CT"), Value("FCA"), Value("A"), Value("4"),
          Value("1234"), Value("05/03/2024"), i16(1), Value("CB"), Value("I18"), moneda("100"), i16(0),
          moneda("21"), moneda("21"), i16(0), i16(1)}},
    };
    comparar(casos, "IECTASCTESIM", "ALTA_IECTASCTESIM", documents::ParametrosImpuestoCtaCte,
             [&](documents::ImpuestoCtaCte& i) { return documents::GrabarImpuestoCtaCte(s(), i); });
}

// The register line of each kind, its certificate the branch's next number (501) drawn by the writer;
// the zeros of the sales note are 32-bit where the others send 16-bit ones. The station processes
// branch 2, so the certificate's branch and its numerator are the process branch's (branch 1 has none),
// the row's UEN the installation's (1).
TEST_P(Postings, EachDocumentsRegisterLineIsTheRowItsListWrote) {
    using Caso = CasoPosting<documents::RetencionMensual>;
    prueba::fila(*admin, "IESUCURSALES", {{"SUC_CODIGO", i16(2)}});
    prueba::fila(*admin, "IESUCURSALESNUM",
                 {{"SUN_CODIGO", i16(2)},
                  {"SUN_NUMERADOR", Value("NUMERADOR_CERTIFICADOS")},
                  {"SUN_VALOR", Value(500)}});
    // With the numerator of branch 1 gone, a writer that drew from the installation's branch would
    // find no number to draw, instead of passing by chance with another 501.
    admin->execute("DELETE FROM IESUCURSALESNUM WHERE SUN_CODIGO = 1");
    // Set before any record is built or written, since both the record and its certificate depend
    // on it. The list accordingly opens with branch 2 and number 501, while the 16-bit 1 at
    // position 27 stays the installation's.
    s().GLO_UenProceso = 2;
    // The voucher's key as one text, expected at position 20. It is taken from the same function
    // for all cases, so the test checks that the text arrives in its place and not how it is
    // composed.
    const std::string movimiento = business::ClaveMovimiento(k_);
    // The certificate number is left out on purpose, as the writer fills it. TIPCOMRETENCION,
    // CONCEPTO and CODIGOPOSTAL are left to the cases, and a case that does not set the first gets
    // "CB". ANIOMES is the year and month of the voucher's date, 5 March 2024 giving "202403".
    const auto comprobante = [&](const char* codigo, Value base, Value tasa, Value minimo, Value total) {
        documents::RetencionMensual r = documents::RetencionMensualComprobante(s(), k_);
        r.ANIOMES = Value("202403");
        r.CODCOMRETENCION = Value(codigo);
        r.BASERETENCION = std::move(base);
        r.TASA = std::move(tasa);
        r.MINIMONOIMPONIBLE = std::move(minimo);
        r.TOTALRETENCION = std::move(total);
        r.RAZONCERTIFICADO = Value("Cuenta 100");
        r.DOMICILIOCERTIFICADO = Value("Calle 1    (2000) Rosario");
        r.CUITCERTIFICADO = Value("20-11111111-2");
        r.LEYENDA = Value("");
        r.FECHAVENCIMIENTO = Value("05/04/2024");
        r.REFERENCIA = Value("Obs");
        return r;
    };
    // Values 1 to 8, then 9 to 30 of a voucher typed by hand with the zeros `z` and the postal code.
    const auto lista = [&](const char* origen, const char* codigo, Value base, Value tasa, Value minimo,
                           Value z, Value concepto, Value total, Value postal) {
        // The value z stands in four places, 12, 13, 18 and 19, because those zeros change width
        // together. The concept at position 14 is a parameter of its own: the withholding voucher
        // sends it 32-bit beside 16-bit zeros.
        return Valores{i16(2),
                       Value(501),
                       i16(1),
                       i16(1),
                       Value(100),
                       Value("202403"),
                       Value(origen),
                       Value(codigo),
                       base,
                       tasa,
                       minimo,
                       z,
                       z,
                       concepto,
                       total,
                       Value("ND"),
                       Value("NDA"),
                       z,
                       z,
                       Value(movimiento),
                       Value(42),
                       Value("05/03/2024"),
                       Value("Cuenta 100"),
                       Value("Calle 1    (2000) Rosario"),
                       Value("20-11111111-2"),
                       Value(""),
                       i16(1),
                       Value("05/04/2024"),
                       postal,
                       Value("Obs")};
    };
    const std::vector<Caso> casos{
        {"withholding voucher",
         [&] {
             // Base, rate and total are texts in this document and doubles in the livestock
             // settlement, with the same code I129; the record keeps whichever type it is given.
             documents::RetencionMensual r =
                 comprobante("I129", Value("500"), Value("2"), i16(0), Value("20"));
             r.TIPCOMRETENCION = Value(std::string("ND"));  // not a primary operation: the voucher's type
             r.CONCEPTO = Value(0);
             r.CODIGOPOSTAL = i16(2000);
             return r;
         },
         lista("ND", "I129", Value("500"), Value("2"), i16(0), i16(0), Value(0), Value("20"), i16(2000))},
        {"livestock settlement",
         [&] {
             documents::RetencionMensual r = comprobante("I129", Value(50.0), Value(2.0), i16(0), Value(1.0));
             r.TIPCOMRETENCION = Value("RV");
             r.CONCEPTO = Value(0);
             r.CODIGOPOSTAL = i16(2000);
             return r;
         },
         lista("RV", "I129", Value(50.0), Value(2.0), i16(0), i16(0), Value(0), Value(1.0), i16(2000))},
        {"sales note",
         [&] {
             documents::RetencionMensual r =
                 comprobante("D3337", Value("100"), Value(3.0), Value(0.0), Value("3"));
             // These fields come out of the builder as 16-bit zeros, so this document has to
             // assign them again to send 32-bit ones. CONCEPTO goes with them, and all five are
             // expected as Value(0).
             r.IMPORTEACUMULADO = r.RETENIDOANTERIOR = r.CONCEPTO = Value(0);
             r.SUCURSALIMPUTACION = r.NROIMPUTACION = Value(0);
             r.CODIGOPOSTAL = Value(2000);
             return r;
         },
         lista("CB", "D3337", Value("100"), Value(3.0), Value(0.0), Value(0), Value(0), Value("3"),
               Value(2000))},
        {"purchase note",
         [&] {
             documents::RetencionMensual r =
                 comprobante("I3337", Value(100.0), Value(3.0), Value(0.0), Value(3.0));
             // The concept is 16-bit here and 32-bit in the sales note, while the postal code is
             // 32-bit in both, so neither type can be deduced from the other.
             r.CONCEPTO = i16(0);
             r.CODIGOPOSTAL = Value(2000);
             return r;
         },
         lista("CB", "I3337", Value(100.0), Value(3.0), Value(0.0), i16(0), i16(0), Value(3.0), Value(2000))},
    };
    comparar(casos, "IETIPOSENTRETEN", "ALTA_RETENCIONESMENSUALES", documents::ParametrosRetencionMensual,
             [&](documents::RetencionMensual& r) { return documents::GrabarRetencionMensual(s(), r); });
}

// The exchange differences a note settles: the application row, the mark of one difference by the
// note ("A") and by no voucher (the forced deletion's), and the deletion of the note's application
// rows; an application row is the one its list
// wrote, and the deletion removes it.
TEST_P(Postings, TheExchangeDifferenceRecordsGiveTheListsTheDocumentsSent) {
    const documents::ClaveCtaCte diferencia{
        i16(1),       i16(1),     Value(100), Value(1),  Value("FA"),
        Value("FAA"), Value("A"), i16(3),     Value(77), Value("01/02/2024")};
    // Written out again and not derived from the record above, so that the order in which the
    // record lays out its key is checked against an independent list.
    const Valores deDiferencia{i16(1),       i16(1),     Value(100), Value(1),  Value("FA"),
                               Value("FAA"), Value("A"), i16(3),     Value(77), Value("01/02/2024")};
    const Valores nota{Value("ND"), Value("NDA"), Value("A"), i16(1), Value(42), Value("05/03/2024")};
    // Joins the partial lists in the order given. The application row is 10 values of the
    // difference, 2 for instalment and difference number, 6 of the note and 2 for amount and UEN,
    // 20 in all.
    const auto lista = [](std::initializer_list<Valores> partes) {
        Valores v;
        for (const Valores& p : partes) v.insert(v.end(), p.begin(), p.end());
        return v;
    };

    documents::AplicacionDiferenciaCambio a;
    a.Clave = diferencia;
    a.CUOTA = i16(1);
    a.NUMERODC = i16(2);
    a.Aplicante = documents::ComprobanteAplicanteDe(k_);
    a.APL_IMPORTEAPLICADO = Value(12.5);
    a.UEN = i16(1);
    const Valores alta = lista({deDiferencia, {i16(1), i16(2)}, nota, {Value(12.5), i16(1)}});
    EXPECT_EQ(documents::ParametrosAplicacionDiferenciaCambio(a), alta);
    const Fila hoy = filaDeLista("IECTASCTESDCAPL", "ALTA_IECTASCTESDCAPL", alta);
    EXPECT_EQ(
        filaEscrita("IECTASCTESDCAPL", [&] { return documents::GrabarAplicacionDiferenciaCambio(s(), a); }),
        hoy);

    // CODIGOUEN is 1 and UEN is 2, so the two cannot be exchanged unnoticed in the list. The row
    // to delete was written with UEN 1, and the test expects it gone all the same.
    documents::BajaAplicacionesDiferenciaCambio b;
    b.Aplicante = documents::ComprobanteAplicanteDe(k_);
    b.CODIGOUEN = i16(1);
    b.CODIGOMAE = Value(100);
    b.UEN = i16(2);
    EXPECT_EQ(documents::ParametrosBajaAplicacionesDiferenciaCambio(b),
              lista({nota, {i16(1), Value(100), i16(2)}}));
    // Insertion and deletion share one save, and the deletion runs only when the insertion gave
    // true. The EXPECT_TRUE therefore gives the count below its meaning: the table is empty
    // because the row was removed, not because it was never written.
    EXPECT_TRUE(documents::GrabarEnTransaccion(s(), [&] {
        return documents::GrabarAplicacionDiferenciaCambio(s(), a) &&
               documents::GrabarBajaAplicacionesDiferenciaCambio(s(), b, "BajaIeCtasCtesDCApl");
    }));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTASCTESDCAPL"), 0);

    // The mark carries the difference's key, the note and the operation, but no amount. The 12.5
    // expected later as paid can therefore come only from the DDC_IMPORTEFINAL of the stored row.
    documents::MarcaDiferenciaCambio marca;
    marca.Clave = diferencia;
    marca.SUCURSALCARATULA = i16(0);
    marca.NUMEROCARATULA = Value(0);
    marca.Aplicante = documents::ComprobanteAplicanteDe(k_);
    marca.OPERACION = Value("A");
    marca.UEN = i16(1);
    EXPECT_EQ(documents::ParametrosMarcaDiferenciaCambio(marca),
              lista({deDiferencia, {i16(0), Value(0)}, nota, {Value("A"), i16(1)}}));
    // The mark names the note as the difference's applying voucher, paid in full.
    prueba::fila(*admin, "IECTASCTESDC",
                 {{"DDC_TIPOENTIDAD", i16(1)},
                  {"DDC_CODIGOUEN", i16(1)},
                  {"DDC_CODIGOMAE", Value(100)},
                  {"DDC_CODIGOCTACTE", Value(1)},
                  {"DDC_TIPOCONCTACTE", Value("FA")},
                  {"DDC_CONCEPTOCTACTE", Value("FAA")},
                  {"DDC_LETRACBANTE", Value("A")},
                  {"DDC_PUNTOVENTACBANTE", i16(3)},
                  {"DDC_NUMEROCBANTE", Value(77)},
                  {"DDC_FECHACBANTE", Value(db::DateTime::date(2024, 2, 1))},
                  {"DDC_CUOTA", i16(1)},
                  {"DDC_NUMERODC", i16(2)},
                  {"DDC_IMPORTEFINAL", moneda("12.5")}});
    // The row was stored with a real date, 1 February 2024, and the mark sends the text
    // 01/02/2024, so finding the row also depends on that text being read day first.
    EXPECT_TRUE(documents::GrabarEnTransaccion(
        s(), [&] { return documents::GrabarMarcaDiferenciaCambio(s(), marca); }));
    db::RecordSet marcada = admin->query(
        "SELECT DDC_APL_CONCEPTOCTACTE, DDC_APL_NUMEROCBANTE, DDC_APL_IMPORTEPAGADO FROM IECTASCTESDC");
    ASSERT_FALSE(marcada.eof());
    EXPECT_EQ(marcada["DDC_APL_CONCEPTOCTACTE"].toText(), "NDA");
    EXPECT_EQ(marcada["DDC_APL_NUMEROCBANTE"].toInt32Or(0), 42);
    EXPECT_EQ(marcada["DDC_APL_IMPORTEPAGADO"].toCurrency(), *db::Currency::parse("12.5"));
    // A mark that names no voucher sends placeholders and not empty values: a full stop for each
    // text, zeros, and 01/01/1900 as date. Here the list alone is compared; nothing is saved.
    marca.Aplicante = {Value("."), Value("."), Value("."), i16(0), Value(0), Value("01/01/1900")};
    EXPECT_EQ(documents::ParametrosMarcaDiferenciaCambio(marca),
              lista({deDiferencia,
                     {i16(0), Value(0), Value("."), Value("."), Value("."), i16(0), Value(0),
                      Value("01/01/1900"), Value("A"), i16(1)}}));
}

// A procedure that answers an error: the writer gives false after the save error box under its step,
// and the save leaves nothing (the certificate's number too). A call that cannot be made at all
// (a procedure the catalogue does not hold) raises to the caller with the step named.
TEST_P(Postings, AFailingProcedureReachesTheCaller) {
    // The last two texts have different uses: tabla is counted to show that nothing was left, and
    // paso is the step name the session must hold after a call that could not be made.
    struct Caso {
        const char* procedimiento;
        const char* tabla;
        const char* paso;
        std::function<bool()> escribir;
    };
    documents::MovimientoCtaCte m = documents::MovimientoCtaCteComprobante(s(), k_);
    m.CUOTA = i16(1);
    documents::ImpuestoCtaCte i = documents::ImpuestoCtaCteComprobante(s(), k_);
    documents::RetencionMensual r = documents::RetencionMensualComprobante(s(), k_);
    const std::vector<Caso> casos{
        {"ALTA_IECTASCTES", "IECTASCTES", "GrabarAltaCtaCte",
         [&] { return documents::GrabarMovimientoCtaCte(s(), m); }},
        {"ALTA_IECTASCTESIM", "IECTASCTESIM", "GrabarAltaCtaCteIm",
         [&] { return documents::GrabarImpuestoCtaCte(s(), i); }},
        {"ALTA_RETENCIONESMENSUALES", "IETIPOSENTRETEN", "GrabarRetencionesMensuales",
         [&] { return documents::GrabarRetencionMensual(s(), r); }},
        {"ALTA_IECTASCTES", "IECTASCTES", "AltaNota",
         [&] {
             // Goes through the general step with a name of its own, "AltaNota", for the same
             // procedure as the first case. It shows that the step named is the one the caller
             // gives and not one tied to the procedure.
             return documents::GrabarProcedimiento(s(), "AltaNota", "ALTA_IECTASCTES",
                                                   documents::ParametrosMovimientoCtaCte(m));
         }},
    };
    // Kept so that it can be put back: inside the loop the session points at catalogues that live
    // in a shorter scope, and it must not still point at one of them when that scope ends.
    const db::Catalogue* propio = s().Catalogo;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.procedimiento);
        {
            prueba::CatalogoConFalla catalogo(c.procedimiento, 547);
            s().Catalogo = catalogo.get();
            s().Err.Avisado = true;  // an earlier error's box, already told: this refusal has its own
            host_.expectMessage(kGrabar, ui::MsgResult::OK);
            // Starts as true so that the later check on false proves two things: the writer was
            // reached, and it was the writer itself that returned false, not merely the save
            // around it.
            bool escrito = true;
            EXPECT_FALSE(documents::GrabarEnTransaccion(s(), [&] { return escrito = c.escribir(); }));
            s().Catalogo = propio;
            EXPECT_FALSE(escrito);
            EXPECT_EQ(host_.pendingAnswers(), 0u);
        }
        EXPECT_EQ(contar(std::string("SELECT COUNT(*) FROM ") + c.tabla), 0);
        // The register line draws its certificate before its procedure refuses, so a numerator
        // still at 500 shows that the draw was undone together with the save.
        EXPECT_EQ(contar("SELECT SUN_VALOR FROM IESUCURSALESNUM"), 500);

        const db::Catalogue vacio;
        s().Catalogo = &vacio;
        // The first half of the case may have left this step's name in the session. Clearing it
        // makes the comparison below prove that the call that raised has set it.
        s().ProcesoGrabacion.clear();
        // Called without a surrounding save, so what is seen here is the exception as the writer
        // lets it out, not the save's handling of it.
        EXPECT_ANY_THROW(c.escribir());
        s().Catalogo = propio;
        EXPECT_EQ(s().ProcesoGrabacion, c.paso);
    }
}

// A writer in its default mode sends an empty value as its parameter's empty value (0 for a number,
// NULL for a text); a procedure that gives no answer at all fails the save with the save error box,
// which names no call.
TEST_P(Postings, AMovementsEmptyValuesAndAProcedureWithoutAnswer) {
    documents::MovimientoCtaCte m = movimientoDeUnaCuota();
    m.DETALLE = Value("");
    m.IMPORTEDIFCAMBIO = m.DIFCAMBIO = Value();
    EXPECT_TRUE(documents::GrabarEnTransaccion(s(), [&] {
        // This writer raises on failure and returns nothing, so the lambda itself answers true for
        // the save to be kept; a refusal would leave as an exception before that line.
        documents::EscribirMovimientoCtaCte(s(), m);
        return true;
    }));
    db::RecordSet r = admin->query("SELECT DEU_IMPORTEDIFCAMBIO, DEU_DIFCAMBIO, DEU_DETALLE FROM IECTASCTES");
    ASSERT_FALSE(r.eof());
    EXPECT_FALSE(r["DEU_IMPORTEDIFCAMBIO"].isNull());
    EXPECT_EQ(r["DEU_IMPORTEDIFCAMBIO"].toDouble(), 0.0);
    EXPECT_FALSE(r["DEU_DIFCAMBIO"].isNull());
    EXPECT_EQ(r["DEU_DIFCAMBIO"].toInt32(), 0);
    EXPECT_TRUE(r["DEU_DETALLE"].isNull());
    admin->execute("DELETE FROM IECTASCTES");

    // A copy of the whole catalogue in which one procedure has an empty body: it can be found and
    // called but sets no answer. The other procedures stay as they are, and since p is a copy the
    // global catalogue is not changed.
    db::Catalogue mudo;
    for (const std::string& n : db::Catalogue::global().names()) {
        db::Procedure p = *db::Catalogue::global().find(n);
        if (n == "ALTA_IECTASCTES") p.body = [](db::ProcedureCall&) {};
        mudo.add(std::move(p));
    }
    const db::Catalogue* propio = s().Catalogo;
    s().Catalogo = &mudo;
    s().ProcesoGrabacion.clear();
    // The count of boxes before the failing save. The check for exactly one more comes after the
    // direct writer call as well, so it also shows that the raising writer shows no box of its
    // own.
    const std::size_t antes = host_.messages().size();
    host_.expectMessage("", ui::MsgResult::OK);
    EXPECT_FALSE(
        documents::GrabarEnTransaccion(s(), [&] { return documents::GrabarMovimientoCtaCte(s(), m); }));
    // The words a carátula's box shows for it name the procedure.
    try {
        // The same lack of an answer seen from the raising writer: the error carries 99999, the
        // number also expected in the save error box, and its text names the procedure although
        // that box does not.
        documents::EscribirMovimientoCtaCte(s(), m);
        ADD_FAILURE() << "no raise";
    } catch (const documents::ErrorProcedimiento& e) {
        EXPECT_STREQ(e.what(), "El procedimiento ALTA_IECTASCTES devolvió el error 99999.");
    }
    s().Catalogo = propio;
    ASSERT_EQ(host_.messages().size(), antes + 1);
    const std::string caja = host_.messages().back().box.text;
    // A rfind from position 0 that gives 0 is a test for "starts with", so what follows the two
    // carriage returns is left free except for the error number looked for next.
    EXPECT_EQ(caja.rfind(std::string(kGrabar) + "Funcion Grabar: ElQuery = Null\r\r", 0), 0u) << caja;
    EXPECT_NE(caja.find("Error Interno: 99999"), std::string::npos) << caja;
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTASCTES"), 0);
}

// Each shared table's one writer raises the procedure's refusal, and each save shape turns it into its
// own box with the very text the call it replaced showed: the voucher's step the save error box of the
// save protocol's call, the carátula's step the library's box of a printout's call.
TEST_P(Postings, EachWritersRefusalShowsTheBoxItsCallShowed) {
    // One refusal in the forms to be compared: valores feeds the raw reference calls, escribir is
    // the writer that raises, and grabar is the step that answers false. The register line has no
    // grabar, so its save protocol comparison is left out.
    struct Caso {
        const char* procedimiento;
        Valores valores;
        std::function<void()> escribir;
        std::function<bool()> grabar;
    };
    documents::MovimientoCtaCte m = documents::MovimientoCtaCteComprobante(s(), k_);
    m.CUOTA = i16(1);
    documents::ImpuestoCtaCte i = documents::ImpuestoCtaCteComprobante(s(), k_);
    documents::RetencionMensual r = documents::RetencionMensualComprobante(s(), k_);
    // The reference list is taken from this record before any writer has run, so the certificate
    // is given by hand; GrabarRetencionMensual, which would draw one, is not called in this test.
    r.IDCERTIFICADO = Value(500);
    const std::vector<Caso> casos{
        {"ALTA_IECTASCTES", documents::ParametrosMovimientoCtaCte(m),
         [&] { documents::EscribirMovimientoCtaCte(s(), m); },
         [&] { return documents::GrabarMovimientoCtaCte(s(), m); }},
        {"ALTA_IECTASCTESIM", documents::ParametrosImpuestoCtaCte(i),
         [&] { documents::EscritorImpuestoCtaCte(s()).escribir(i); },
         [&] { return documents::GrabarImpuestoCtaCte(s(), i); }},
        {"ALTA_RETENCIONESMENSUALES", documents::ParametrosRetencionMensual(r),
         [&] { documents::EscribirRetencionMensual(s(), r); }, nullptr},
    };
    // The text of the box `paso` leaves, run in a save that rolls back.
    const auto caja = [&](const std::function<void()>& paso) {
        // Boxes are counted before the step and again after the save has gone out of scope, so one
        // shown while the save ends would count too. As the save is never confirmed, each run
        // leaves the tables as it found them and the next can write the same record.
        const std::size_t antes = host_.messages().size();
        host_.expectMessage("", ui::MsgResult::OK);
        s().ProcesoGrabacion.clear();
        {
            data::TransaccionGrabacion grabacion(s());
            paso();
        }
        EXPECT_EQ(host_.messages().size(), antes + 1);
        return host_.messages().empty() ? std::string() : host_.messages().back().box.text;
    };
    // Imitates a carátula's save: PasoCaratula turns whatever the step throws into a failure
    // holding the step name and the original exception, which is rethrown here to reach its text.
    // The inner function is captured by copy, because the returned lambda outlives the argument it
    // was made from.
    const auto deCaratula = [&](const std::function<void()>& escribir) {
        return [&, escribir] {
            try {
                documents::PasoCaratula("Paso", escribir);
            } catch (const documents::FallaPasoCaratula& f) {
                try {
                    std::rethrow_exception(f.error);
                } catch (const std::exception& e) {
                    forms::MostrarError(host_, e, f.paso + "_");
                }
            }
        };
    };
    const db::Catalogue* propio = s().Catalogo;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.procedimiento);
        prueba::CatalogoConFalla catalogo(c.procedimiento, 547);
        s().Catalogo = catalogo.get();
        try {
            c.escribir();
            ADD_FAILURE() << "no raise";
        } catch (const documents::ErrorProcedimiento& e) {
            EXPECT_EQ(e.numero(), 547);
        }
        // The reference text comes from a printout's call made by hand with the same values. It is
        // checked literally below, and only then is the writer's box compared with it, so the two
        // cannot agree on a wrong text.
        const std::string listado = caja(deCaratula([&] {
            data::LlamadaListado q(s(), data::LlamadaProcedimiento(c.procedimiento, c.valores.size(),
                                                                   data::EstiloLlamada::Espaciado));
            // Parameter positions count from 1 and the vector from 0, so valores[0] goes to
            // position 1.
            for (std::size_t k = 0; k < c.valores.size(); ++k)
                q.poner(static_cast<std::int16_t>(k + 1), c.valores[k]);
            q.ejecutar();
        }));
        EXPECT_EQ(listado, "Paso_Numero: 547\r\nEl procedimiento " + std::string(c.procedimiento) +
                               " devolvió el error 547.");
        EXPECT_EQ(caja(deCaratula(c.escribir)), listado);
        if (c.grabar) {
            const std::string protocolo = caja([&] {
                data::GrabarLlamada(s(), "hoy", data::LlamadaProcedimiento(c.procedimiento, c.valores.size()),
                                    c.valores);
            });
            EXPECT_NE(protocolo.find("Error Interno: 547"), std::string::npos) << protocolo;
            // Two expectations in one: the step answers false, and the one box it shows is the
            // text of the save protocol's call, character for character.
            EXPECT_EQ(caja([&] { EXPECT_FALSE(c.grabar()); }), protocolo);
        }
        // Put back before this round's failing catalogue goes out of scope, so the session is not
        // left pointing at it.
        s().Catalogo = propio;
        EXPECT_EQ(host_.pendingAnswers(), 0u);
    }
}

// A procedure that fails in its run (not by its answer) shows in the voucher's step the box the save
// protocol showed for it: for a row already stored under the table's key, the procedure, the procedure's
// words naming what was met, and that nothing was saved.
TEST_P(Postings, AProcedureFailingInItsRunShowsTheSaveProtocolsBox) {
    documents::MovimientoCtaCte m = movimientoDeUnaCuota();
    const auto grabar = [&](const std::function<bool()>& paso) {
        host_.expectMessage("", ui::MsgResult::OK);
        s().ProcesoGrabacion.clear();
        {
            // Leaving this block without confirming undoes both movements. The two runs compared
            // in this test therefore each begin with an empty table; a first row left behind would
            // make the next run's first write fail already.
            data::TransaccionGrabacion grabacion(s());
            paso();
        }
        return host_.messages().back().box.text;
    };
    // The same movement twice: the second is refused by the table's key.
    const auto dosVeces = [&](const std::function<bool()>& escribir) {
        // The first write must succeed, which ties the box to the second one. The writer is
        // captured by copy so that the returned function can be called after the argument is gone.
        return [&, escribir] {
            EXPECT_TRUE(escribir());
            return escribir();
        };
    };
    const Valores valores = documents::ParametrosMovimientoCtaCte(m);
    const std::string protocolo = grabar(dosVeces([&] {
        return data::GrabarLlamada(s(), "hoy", data::LlamadaProcedimiento("ALTA_IECTASCTES", valores.size()),
                                   valores);
    }));
    // The numbers in the text come from the record: instalment 1, voucher ND NDA A 1-42 of
    // 05/03/2024 and account 1-100. Changing k_ or movimientoDeUnaCuota changes this sentence.
    EXPECT_EQ(
        protocolo,
        "No se pudo grabar en:  ALTA_IECTASCTES\r\rLa cuota 1 del comprobante ND NDA A 1-42 del 05/03/2024 "
        "ya está en la cuenta corriente 1-100: su número está repetido.\r\nNo se grabó nada.");
    EXPECT_EQ(grabar(dosVeces([&] { return documents::GrabarMovimientoCtaCte(s(), m); })), protocolo);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTASCTES"), 0);
}

// The voucher family's one step contract: the writers of a save's body raise, and its one step
// (PasosComprobante) shows the first writer's refusal, or the failure of its run, once, with the box
// the save protocol's call showed, and stops the body there; an error that is not a writer's (a
// numerator, a read) is left to the save's transaction, the step that met it named.
TEST_P(Postings, TheVoucherSavesOneStepShowsAWritersFailureOnceAndLeavesTheRestToTheSave) {
    documents::MovimientoCtaCte m = movimientoDeUnaCuota();
    const Valores valores = documents::ParametrosMovimientoCtaCte(m);
    const auto protocolo = [&] {
        return data::GrabarLlamada(s(), "hoy", data::LlamadaProcedimiento("ALTA_IECTASCTES", valores.size()),
                                   valores);
    };
    // A writer as a save's body uses it: it returns nothing and lets its failure out as an
    // exception. PasoEscrituraComprobante gives it the step name, and it is left to
    // PasosComprobante around the body to show the box.
    const auto escritor = [&] {
        documents::PasoEscrituraComprobante(s(), "GrabarAltaCtaCte", [&] {
            documents::EscribirProcedimientoComprobante(s(), "ALTA_IECTASCTES", valores);
        });
    };
    // The boxes `cuerpo` shows in a save that rolls back.
    const auto cajas = [&](const std::function<void()>& cuerpo) {
        // Returns all the boxes shown and not just the last, so that a failure told twice, once by
        // the step and once by the save, would make the list longer than the reference.
        const std::size_t antes = host_.messages().size();
        host_.expectMessage("", ui::MsgResult::OK);
        s().ProcesoGrabacion.clear();
        {
            data::TransaccionGrabacion grabacion(s());
            cuerpo();
        }
        std::vector<std::string> textos;
        for (std::size_t n = antes; n < host_.messages().size(); ++n)
            textos.push_back(host_.messages()[n].box.text);
        return textos;
    };
    const db::Catalogue* propio = s().Catalogo;
    {
        SCOPED_TRACE("a refusal");
        prueba::CatalogoConFalla catalogo("ALTA_IECTASCTES", 547);
        s().Catalogo = catalogo.get();
        const std::vector<std::string> llamada = cajas([&] { EXPECT_FALSE(protocolo()); });
        // Set after the writer inside the body, so if it is still false at the end, the body was
        // left at the refusal and the following steps did not run.
        bool siguiente = false;
        const std::vector<std::string> paso = cajas([&] {
            EXPECT_FALSE(documents::PasosComprobante(s(), [&] {
                escritor();
                siguiente = true;
                return true;
            }));
        });
        s().Catalogo = propio;
        ASSERT_EQ(llamada.size(), 1u);
        // Compares the whole lists, so the step has to match the reference in number of boxes as
        // well as in text; the size check above has fixed that number at one.
        EXPECT_EQ(paso, llamada);
        EXPECT_FALSE(siguiente);
    }
    {
        SCOPED_TRACE("a failed run: the same movement twice");
        const std::vector<std::string> llamada = cajas([&] {
            EXPECT_TRUE(protocolo());
            EXPECT_FALSE(protocolo());
        });
        const std::vector<std::string> paso = cajas([&] {
            // The first writer stores the movement and the second meets it under the same key. The
            // failure leaves the body there, so the answer true is not reached and the step as a
            // whole gives false.
            EXPECT_FALSE(documents::PasosComprobante(s(), [&] {
                escritor();
                escritor();
                return true;
            }));
        });
        ASSERT_EQ(llamada.size(), 1u);
        EXPECT_EQ(llamada[0].rfind("No se pudo grabar en:  ALTA_IECTASCTES", 0), 0u) << llamada[0];
        EXPECT_EQ(paso, llamada);
    }
    {
        SCOPED_TRACE("another error");
        s().ProcesoGrabacion.clear();
        const std::size_t antes = host_.messages().size();
        // PasosComprobante turns a writer's failure into false and a box, but lets this exception
        // through with its type intact. What the caller gets besides is the step name left in the
        // session, which the save needs in order to tell where it happened.
        EXPECT_THROW(documents::PasosComprobante(s(),
                                                 [&]() -> bool {
                                                     documents::PasoEscrituraComprobante(
                                                         s(), "GrabarAltaCabeza",
                                                         [] { throw std::runtime_error("sin número"); });
                                                     return true;
                                                 }),
                     std::runtime_error);
        EXPECT_EQ(host_.messages().size(), antes);
        EXPECT_EQ(s().ProcesoGrabacion, "GrabarAltaCabeza");
    }
    {
        SCOPED_TRACE("a call that cannot be made: the step's preparation, not a writer's run");
        s().ProcesoGrabacion.clear();
        const std::size_t antes = host_.messages().size();
        // With an empty catalogue the call fails while it is being prepared, so the same writer
        // that gave a box in the earlier blocks now raises without one. The block runs outside a
        // save, where the exception can be seen directly.
        const db::Catalogue vacio;
        s().Catalogo = &vacio;
        EXPECT_ANY_THROW(documents::PasosComprobante(s(), [&] {
            escritor();
            return true;
        }));
        s().Catalogo = propio;
        EXPECT_EQ(host_.messages().size(), antes);
        EXPECT_EQ(s().ProcesoGrabacion, "GrabarAltaCtaCte");
    }
    // Covers all the blocks above: the movements that were written successfully went with their
    // unconfirmed saves, and each expected box was in fact shown.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTASCTES"), 0);
    EXPECT_EQ(host_.pendingAnswers(), 0u);
}

}  // namespace
