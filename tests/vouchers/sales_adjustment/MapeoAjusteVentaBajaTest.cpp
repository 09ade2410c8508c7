// Each field of a sales adjustment note's deletion ("B") and of its unhooking traced to what it takes
// away, on both engines (MapeoGrabacion.h, the notes' deletion set-up in MapeoBajaComprobante.h): the new
// credit note of the field tables is saved beside its journal entry, then deleted by its key; once per
// field the deletion changes that field alone. The key finds the note or the deletion refuses, so each
// of its parts is held to the refusal instead. The same for a note made on behalf of others, kept as a
// settlement header.
#include "tests/support/CatalogoConFalla.h"
#include "tests/support/EsperasEstacion.h"
#include "tests/vouchers/MapeoBajaComprobante.h"
#include "tests/vouchers/sales_adjustment/MapeoAjusteVenta.h"

#include <optional>

namespace {

using namespace mapeoajusteventa;
using prueba::Clase;

class MapeoAjusteVentaBaja
    : public mapeobaja::BajaComprobante<MapeoAjusteVenta, A, sa::NumerosAjusteVenta, sa::GrabarAjusteVenta> {
  protected:
    // The pre-numbered book gave the stored note its number.
    std::int32_t numeroGuardado(const sa::NumerosAjusteVenta& n) const override { return n.numero; }
    // The invoice the note was made against, pending under the note's key, for the deletion to release.
    void junto(std::int32_t numero) override {
        prueba::fila(*admin, "NODEBCREPENDIENTES",
                     {{"DCP_TIPOCOMPROBANTE", Value("DA")},
                      {"DCP_CODIGOCOMPROBANTE", Value("FK")},
                      {"DCP_LETRACOMPROBANTE", Value("B")},
                      {"DCP_SUCURSALCOMPROBANTE", Value(i16(4))},
                      {"DCP_NUMEROCOMPROBANTE", Value(907)},
                      {"DCP_FECHA", Value(db::DateTime::date(2024, 2, 12))},
                      {"DCP_CODIGOUENCTA", Value(i16(3))},
                      {"DCP_CODIGOMAE", Value(125)},
                      {"DCP_NOTATIPO", Value("TA")},
                      {"DCP_NOTACODIGO", Value("NCRE")},
                      {"DCP_NOTALETRA", Value("A")},
                      {"DCP_NOTASUCURSAL", Value(i16(1))},
                      {"DCP_NOTANUMERO", Value(numero)},
                      {"DCP_NOTAFECHA", Value(db::DateTime::date(2024, 3, 6))}});
    }
};
ORV_ON_BOTH_ENGINES(MapeoAjusteVentaBaja);

// The note's own name reaches the audit row's table (MapeoBajaComprobante.h: what both notes' fields feed).
// The pending invoices are released by the note's key: the voucher the record says the note was made
// against reaches nothing.
TEST_P(MapeoAjusteVentaBaja, EachFieldOfADeletionFeedsItsColumns) {
    A base = baja(registro());
    base.asociado = {"DA", "FK", "B", 4, 907, db::DateTime::date(2024, 2, 12)};
    prueba::VerificarMapeo<A>(
        base,
        mapeobaja::FilasBaja<A>({
            {"the note's name (audit)",
             Clase::Texto,
             "Nota de Credito",
             [](A& a) { a.denominacion = "Nota de Debito"; },
             {"AUDITORIA.AUD_TABLA"}},
            // The sales note's deletion unmarks its differences or removes their application rows by
            // the processing UEN's behaviour option 138, not by the record's mark.
            {"the multiple application mark",
             Clase::Opcion,
             "0",
             [](A& a) { a.multipleAplicacion = true; },
             {}},
            {"the invoice's type", Clase::Codigo, "DA", [](A& a) { a.asociado.tipo = "DB"; }, {}},
            {"the invoice's code", Clase::Codigo, "FK", [](A& a) { a.asociado.codigo = "FV"; }, {}},
            {"the invoice's letter", Clase::Codigo, "B", [](A& a) { a.asociado.letra = "C"; }, {}},
            {"the invoice's point of sale", Clase::Codigo, "4", [](A& a) { a.asociado.puntoVenta = 5; }, {}},
            {"the invoice's number", Clase::Codigo, "907", [](A& a) { a.asociado.numero = 908; }, {}},
            {"the invoice's date",
             Clase::Fecha,
             "2024-02-12",
             [](A& a) { a.asociado.fecha = db::DateTime::date(2024, 2, 13); },
             {}},
        }),
        borrar(registro()));
}

// A deletion by another letter, point of sale, number, date or account finds no header; a refused
// unmarking of its differences, removal of their applications or marking of its entry stops it too:
// the save's error box, nothing written, the note whole.
TEST_P(MapeoAjusteVentaBaja, ADeletionThatCannotBeDoneRefusesAndKeepsTheNote) {
    const std::string cabeza = "Ha Ocurrido un Error al Intentar Grabar en:  {?=CALL BAJA_FACTURAVENTA";
    Rechazos(registro(), baja(registro()),
             mapeobaja::RechazosNota<A>({
                 {"the letter", [](A& a) { a.clave.Letra = "B"; }, {}, cabeza},
                 {"the point of sale", [](A& a) { a.clave.Sucursal = 11; }, {}, cabeza},
                 {"the number", [](A& a) { a.clave.Numero += 10; }, {}, cabeza},
                 {"the date", [](A& a) { a.clave.Fecha = db::DateTime::date(2024, 3, 9); }, {}, cabeza},
                 {"the account's UEN", [](A& a) { a.clave.UenCuenta = 13; }, {}, cabeza},
                 {"the account", [](A& a) { a.clave.CodigoCuenta = 135; }, {}, cabeza},
                 {"the applications' removal refused (option 138)",
                  {},
                  [](db::Connection& c) { prueba::opcion(c, 1, 138, "1"); },
                  "Ha Ocurrido un Error al Intentar Grabar en:  {?=CALL BAJA_IECTASCTESDCAPL",
                  "BAJA_IECTASCTESDCAPL"},
             }));
}

// Behaviour option 138 of the processing branch (not of the session's UEN) chooses how the deletion lets
// go of the differences the note settled: their application rows removed, or the differences unmarked.
TEST_P(MapeoAjusteVentaBaja, TheProcessingBranchsOption138ChoosesHowTheDifferencesGo) {
    struct Caso {
        const char* caso;
        std::int16_t uen;  // where the option is "1"
        int aplicaciones, marcadas;
    };
    for (const Caso& c :
         {Caso{"on the processing branch", 1, 0, 1}, Caso{"on the session's UEN only", 3, 1, 0}}) {
        SCOPED_TRACE(c.caso);
        const A b = baja(registro());
        prueba::opcion(*admin, c.uen, 138, "1");
        s().GLO_CodigoUEN = 3;
        sa::NumerosAjusteVenta n;
        ASSERT_TRUE(sa::GrabarAjusteVenta(s(), b, n));
        EXPECT_EQ(contar("SELECT COUNT(*) FROM iectasctesdcapl"), c.aplicaciones);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTASCTESDC WHERE DDC_APL_NUMEROCBANTE IS NOT NULL"),
                  c.marcadas);
    }
}

// Unhooking ("Desenganchar") lets go of the exchange differences the note settled and keeps the note:
// the audit row "M" names the note by its key with its own text, whatever the name. The key finds the
// differences or the unhooking refuses (below), so its parts are held to the refusal.
A BaseDesenganche(A base) {
    base.desenganchar = true;
    // Another entry number than the note's point of sale, so that one is not taken for the other.
    base.asientoNumero = 501;
    return base;
}

TEST_P(MapeoAjusteVentaBaja, EachFieldOfAnUnhookingFeedsItsColumns) {
    prueba::VerificarMapeo<A>(
        BaseDesenganche(baja(registro())),
        {
            // The unhooking's audit text is its own: the name reaches nothing.
            {"the name", Clase::Texto, "Agro Norte SA", [](A& a) { a.nombre = "Agro Sur SA"; }, {}},
            {"the note's name (audit)",
             Clase::Texto,
             "Nota de Credito",
             [](A& a) { a.denominacion = "Nota de Debito"; },
             {"AUDITORIA.AUD_TABLA"}},
            // The note and its entry stay: the entry's numbers only name it in the audit row.
            {"the entry's branch",
             Clase::Codigo,
             "2",
             [](A& a) { a.asientoSucursal = 4; },
             {"AUDITORIA.AUD_SUCURSAL"}},
            {"the entry's number",
             Clase::Codigo,
             "501",
             [](A& a) { a.asientoNumero = 502; },
             {"AUDITORIA.AUD_ASIENTO"}},
        },
        [&](const A& a) -> db::Connection& {
            guardada(registro());
            sa::NumerosAjusteVenta n;
            if (!sa::GrabarAjusteVenta(s(), a, n)) throw std::runtime_error("nothing unhooked");
            return *admin;
        });
}

// An unhooking by another part of the key finds no difference naming the note, as when another station
// unhooked it first: the box says so and nothing is written, not even the audit row. A refused unhooking
// procedure stops it with the save's error box.
TEST_P(MapeoAjusteVentaBaja, AnUnhookingThatFindsNothingRefusesAndWritesNothing) {
    const std::string nada = "El comprobante ";
    using R = mapeobaja::RechazoBaja<A>;
    Rechazos(
        registro(), BaseDesenganche(baja(registro())),
        {
            R{"the code", [](A& a) { a.clave.Codigo = "NCRX"; }, {}, nada},
            R{"the letter", [](A& a) { a.clave.Letra = "B"; }, {}, nada},
            R{"the point of sale", [](A& a) { a.clave.Sucursal = 11; }, {}, nada},
            R{"the number", [](A& a) { a.clave.Numero += 10; }, {}, nada},
            R{"the date", [](A& a) { a.clave.Fecha = db::DateTime::date(2024, 3, 9); }, {}, nada},
            R{"the account's UEN", [](A& a) { a.clave.UenCuenta = 13; }, {}, nada},
            R{"the account", [](A& a) { a.clave.CodigoCuenta = 135; }, {}, nada},
            R{"unhooked by another station",
              {},
              [](db::Connection& c) {
                  c.execute(
                      "UPDATE IECTASCTESDC SET DDC_APL_TIPOCONCTACTE = NULL, DDC_APL_CONCEPTOCTACTE = NULL, "
                      "DDC_APL_LETRACBANTE = NULL, DDC_APL_PUNTOVENTACBANTE = NULL, DDC_APL_NUMEROCBANTE = "
                      "NULL, DDC_APL_FECHACBANTE = NULL, DDC_APL_IMPORTEPAGADO = NULL");
              },
              "El comprobante NCRE A 0001-00000042 (03-000125) Agro Norte SA no tiene diferencias de "
              "cambio enganchadas (otra estación pudo haberlas desenganchado); no se desenganchó nada."},
            R{"the unhooking refused",
              {},
              {},
              "Ha Ocurrido un Error al Intentar Grabar en:  {?=CALL MODI_DESENGANCHACOMPROBANTEASOCIADO",
              "MODI_DESENGANCHACOMPROBANTEASOCIADO"},
        });
}

// A note's unhooking lets go of its exchange differences whatever master table its code names for
// other vouchers' links (an invoice's freight vouchers, a withholding's reference): those kinds of link
// are not a note's, and unhooking by them would find nothing of it.
TEST_P(MapeoAjusteVentaBaja, TheUnhookingLetsGoOfTheDifferencesWhateverTheCodesMasterTable) {
    for (const char* tabla : {"", "DIFCAMBIO", "FACTURAVENTACABEZA", "RETENCIONESCABEZA"}) {
        SCOPED_TRACE(tabla);
        const A b = BaseDesenganche(baja(registro()));
        codigo("TA", "NCRE", "Nota de Credito", 4, *tabla ? tabla : nullptr);
        sa::NumerosAjusteVenta n;
        EXPECT_TRUE(sa::GrabarAjusteVenta(s(), b, n));
        EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTASCTESDC WHERE DDC_APL_NUMEROCBANTE IS NULL"), 1);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM FACTURAVENTACABEZA"), 1);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM AUDITORIA WHERE AUD_OPERACION = 'M'"), 1);
    }
}

// Two stations unhooking one note at once: the second waits for the first one's commit, then finds no
// difference left and refuses; one audit row "M", the differences released once.
TEST_P(MapeoAjusteVentaBaja, TwoStationsUnhookingOneNoteUnhookItOnce) {
    const A b = BaseDesenganche(baja(registro()));
    auto luis = otraEstacionComo(s());
    data::Session& otra = **luis;
    std::optional<bool> suya;
    luis->host.expectMessage("(otra estación pudo haberlas desenganchado); no se desenganchó nada.",
                             ui::MsgResult::OK, "Atención");
    // The other station starts once this one has found the differences, before it lets them go.
    carreraEnPaso(
        s(), "MODI_DESENGANCHACOMPROBANTEASOCIADO",
        [&] {
            sa::NumerosAjusteVenta n;
            suya = sa::GrabarAjusteVenta(otra, b, n);
        },
        [&] {
            sa::NumerosAjusteVenta n;
            EXPECT_TRUE(sa::GrabarAjusteVenta(s(), b, n));
        });
    EXPECT_EQ(suya, std::optional<bool>(false));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTASCTESDC WHERE DDC_APL_NUMEROCBANTE IS NULL"), 1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM AUDITORIA WHERE AUD_OPERACION = 'M'"), 1);
}

// A note made on behalf of others ("CA", the on-behalf mark) is kept as a settlement header
// (LIQUIDACIONCTAORDENCABEZA): its deletion takes that header away with the rest of the note.
class MapeoAjusteVentaCtaOrdenBaja : public MapeoAjusteVentaBaja {
  protected:
    void SetUp() override {
        MapeoAjusteVentaBaja::SetUp();
        if (IsSkipped()) return;
        for (const char* tipo : {"CA", "CC"})
            prueba::fila(*admin, "IETCOMPROBSUC",
                         {{"TCO_TIPO", Value(tipo)},
                          {"TCO_SUCURSAL", Value(i16(1))},
                          {"TCO_LETRA", Value("A")},
                          {"TCO_NUMEROINICIO", Value(61)},
                          {"TCO_ULTIMAGENERACION", Value(db::DateTime::date(2024, 2, 20))}});
    }
    // The type of the note stored (on behalf of others: "CA" or "CC").
    const char* tipo_ = "CA";
    // The pending invoice under the on-behalf note's key.
    void junto(std::int32_t numero) override {
        MapeoAjusteVentaBaja::junto(numero);
        admin->execute("UPDATE NODEBCREPENDIENTES SET DCP_NOTATIPO = ?", {Value(tipo_)});
    }
};
ORV_ON_BOTH_ENGINES(MapeoAjusteVentaCtaOrdenBaja);

A RegistroCtaOrden(const char* tipo = "CA") {
    A a = registro();
    a.clave.Tipo = tipo;
    a.cuentaYOrden = true;
    return a;
}

TEST_P(MapeoAjusteVentaCtaOrdenBaja, EachFieldOfADeletionFeedsItsColumns) {
    prueba::VerificarMapeo<A>(baja(RegistroCtaOrden()),
                              mapeobaja::FilasBaja<A>({
                                  {"the note's name (audit)",
                                   Clase::Texto,
                                   "Nota de Credito",
                                   [](A& a) { a.denominacion = "Nota de Debito"; },
                                   {"AUDITORIA.AUD_TABLA"}},
                              }),
                              borrar(RegistroCtaOrden()));
}

// What the stored note of either type left goes with it: the settlement header, its movement, its
// perception's tax detail and register row; its entry is marked deleted and the voucher it was made against
// released.
TEST_P(MapeoAjusteVentaCtaOrdenBaja, ADeletionTakesTheSettlementAway) {
    for (const char* tipo : {"CA", "CC"}) {
        SCOPED_TRACE(tipo);
        tipo_ = tipo;
        const A b = baja(RegistroCtaOrden(tipo));
        const std::vector<const char*> tablas = {"LIQUIDACIONCTAORDENCABEZA", "IECTASCTES", "IECTASCTESIM",
                                                 "IETIPOSENTRETEN"};
        for (const char* t : tablas) ASSERT_EQ(contar(std::string("SELECT COUNT(*) FROM ") + t), 1) << t;
        sa::NumerosAjusteVenta n;
        ASSERT_TRUE(sa::GrabarAjusteVenta(s(), b, n));
        for (const char* t : tablas) EXPECT_EQ(contar(std::string("SELECT COUNT(*) FROM ") + t), 0) << t;
        EXPECT_EQ(
            contar("SELECT COUNT(*) FROM IECTBASIENTO WHERE ASE_SUCURSAL = 2 AND ASE_NUMEROASIENTOINT = 1 "
                   "AND ASE_FECHABAJA > ?",
                   {Value(db::DateTime::date(1900, 1, 2))}),
            1);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTBASIENTO WHERE ASE_FECHABAJA > ?",
                         {Value(db::DateTime::date(1900, 1, 2))}),
                  1);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTASCTESDC WHERE DDC_APL_NUMEROCBANTE IS NULL OR "
                         "DDC_APL_NUMEROCBANTE = 0"),
                  1);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM NODEBCREPENDIENTES WHERE DCP_NOTATIPO IS NULL"), 1);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM AUDITORIA WHERE AUD_OPERACION = 'B'"), 1);
    }
}

// A note of the type on behalf of others whose code lacks the on-behalf mark has no header the deletion
// knows how to take away: it deletes nothing and is rolled back, with no box of its own (such a note
// cannot have been saved either: the add refuses the same combination).
TEST_P(MapeoAjusteVentaCtaOrdenBaja, WithoutTheOnBehalfMarkNothingIsDeleted) {
    A b = baja(RegistroCtaOrden());
    b.cuentaYOrden = false;
    const prueba::mapeo::Tablas antes = prueba::mapeo::LeerTodas(*admin, {});
    sa::NumerosAjusteVenta n;
    EXPECT_FALSE(sa::GrabarAjusteVenta(s(), b, n));
    EXPECT_EQ(host_.messages().size(), 0u);
    for (auto& m : host_.messages()) ADD_FAILURE() << m.box.text;
    EXPECT_EQ(
        prueba::mapeo::Lista(prueba::mapeo::ColumnasDistintas(antes, prueba::mapeo::LeerTodas(*admin, {}))),
        "");
}

// A deletion by another part of the key finds no settlement header: the save's error box, nothing
// written, the note whole.
TEST_P(MapeoAjusteVentaCtaOrdenBaja, ADeletionThatCannotBeDoneRefusesAndKeepsTheNote) {
    const std::string cabeza =
        "Ha Ocurrido un Error al Intentar Grabar en:  {?=CALL BAJA_LIQUIDACIONCTAORDEN";
    Rechazos(RegistroCtaOrden(), baja(RegistroCtaOrden()),
             mapeobaja::RechazosNota<A>({
                 {"the letter", [](A& a) { a.clave.Letra = "B"; }, {}, cabeza},
                 {"the point of sale", [](A& a) { a.clave.Sucursal = 11; }, {}, cabeza},
                 {"the number", [](A& a) { a.clave.Numero += 10; }, {}, cabeza},
                 {"the date", [](A& a) { a.clave.Fecha = db::DateTime::date(2024, 3, 9); }, {}, cabeza},
                 {"the account's UEN", [](A& a) { a.clave.UenCuenta = 13; }, {}, cabeza},
                 {"the account", [](A& a) { a.clave.CodigoCuenta = 135; }, {}, cabeza},
             }));
}

}  // namespace
