// The received voucher's save from its record held to the values its rules fix: the numbers a new
// voucher takes (the "CT" book and the entry numerator of its branch; none of the entry's for a
// branch without entries), the audit row's constant texts, and each perception record's regime by
// the voucher's kind with its base and its constant columns. The record is the one the form builds
// for a typed invoice; each case changes in it only what the case is about.
#include "documents/GrabacionComprobante.h"
#include "tests/vouchers/received/GrabacionFacturaVarios.h"
#include "vouchers/received/posting/GrabarFacturaVarios.h"

#include <functional>

namespace facturavariostest {
namespace {

namespace rv = vouchers::received;

class PosteoFacturaVarios : public GrabacionFacturaVarios {
  protected:
    void SetUp() override {
        GrabacionFacturaVarios::SetUp();
        if (IsSkipped()) return;
        for (int sucursal : {1, 2})
            admin->execute(
                "INSERT INTO IESUCURSALESNUM (SUN_CODIGO, SUN_NUMERADOR, SUN_VALOR, SUN_TOPE) VALUES (?, "
                "'NUMERADOR_CERTIFICADOS', 700, 999999)",
                {Value(static_cast<std::int16_t>(sucursal))});
    }
    // The typed invoice's record: account 3-125, "A" 4-`numero`, lines 100 and 200 at 21 %. Each
    // save types a number of its own (the form asks before typing one stored).
    rv::FacturaVariosAGrabar registro(std::int16_t sucursal = 1) {
        auto f = tipeada(sucursal, std::to_string(++numero_).c_str());
        rv::FacturaVariosAGrabar r = f->ArmarFacturaVariosAGrabar();
        f->ScmdSalir_Click();
        return r;
    }
    bool grabar(const rv::FacturaVariosAGrabar& r, rv::EstadoFacturaVarios& e) {
        std::uint8_t estado = 0;
        return rv::GrabarFacturaVarios(s(), r, e, estado);
    }
    // The perception step of a save on a voucher already numbered `e`, committed.
    void retenciones(const rv::FacturaVariosAGrabar& r, const rv::EstadoFacturaVarios& e) {
        data::TransaccionGrabacion grabacion(s());
        rv::GrabarRetenciones(s(), r, e);
        ASSERT_TRUE(grabacion.CommitTrans());
    }
    int numero_ = 1499;
};

ORV_ON_BOTH_ENGINES(PosteoFacturaVarios);

// A new voucher takes the next "CT" number of its branch as its order and, at a branch that keeps
// entries, the next entry number; a branch without entries stores entry 0 and leaves no entry. The
// audit row names the voucher by its code, order, letter, point of sale and number, under the
// constant table and subsystem texts.
TEST_P(PosteoFacturaVarios, TheNumbersAndTheAuditRowOfANewVoucher) {
    struct Caso {
        std::int16_t sucursal;
        std::int32_t orden, asiento, asientos;
    };
    for (const Caso& c : {Caso{1, 101, 51, 1}, Caso{2, 57, 0, 0}}) {
        SCOPED_TRACE(c.sucursal);
        rv::EstadoFacturaVarios e;
        ASSERT_TRUE(grabar(registro(c.sucursal), e));
        EXPECT_EQ(e.numeros.sucursal, c.sucursal);
        EXPECT_EQ(e.numeros.orden, c.orden);
        db::RecordSet h =
            admin->query("SELECT * FROM IETERCEROSCOM WHERE TCE_SUCURSAL = ? AND TCE_IDCOMPROBANTE = ?",
                         {Value(c.sucursal), Value(c.orden)});
        ASSERT_FALSE(h.eof());
        EXPECT_EQ(h["TCE_IDCOMPROBANTE"].toInt32(), c.orden);
        EXPECT_EQ(h["TCE_ASIENTOINGRESO"].toInt32Or(-1), c.asiento);
        EXPECT_EQ(
            contar("SELECT COUNT(*) FROM IECTBASIENTO WHERE ASE_SUCURSAL = " + std::to_string(c.sucursal)),
            c.asientos);
        db::RecordSet a = admin->query("SELECT * FROM AUDITORIA WHERE AUD_UEN = ?", {Value(c.sucursal)});
        ASSERT_FALSE(a.eof());
        EXPECT_EQ(a["AUD_OPERACION"].toText(), "A");
        EXPECT_EQ(a["AUD_INFORMACION"].toText(),
                  "CT.FACPR-C:" + std::to_string(c.orden) + "-N:A 4 " + std::to_string(numero_));
        EXPECT_EQ(a["AUD_TABLA"].toText(), "Comprobante de Terceros");
        EXPECT_EQ(a["AUD_SUBSISTEMA"].toText(), "Caja y Contabilidad");
    }
    EXPECT_EQ(libroCT(1), 101);
    EXPECT_EQ(libroCT(2), 57);
    EXPECT_EQ(asientos(), 51);
}

// The perception step from the record: each record's regime by the voucher's kind ("C" for an invoice, "E"
// for the credit movements 2 and 57), the VAT perception's base the subtotal and the gross income's the
// subtotal and the not-taxed amount (the rate on that base), and the columns every record takes alike: "CB",
// the voucher's type, its key of branch and order, its own certificate.
TEST_P(PosteoFacturaVarios, ThePerceptionRecordsByKind) {
    struct Caso {
        const char* nombre;
        std::function<void(rv::FacturaVariosAGrabar&)> preparar;
        std::vector<std::string> regimenes;
        const char *base, *tasa;
    };
    // The perception added to the typed 300 + 63.
    const auto iva = [](rv::FacturaVariosAGrabar& r) { r.ivaPercepcion = "30"; };
    const auto ingresos = [](rv::FacturaVariosAGrabar& r) {
        r.ingresosBrutos = "16";
        r.noGravado = "500";
    };
    const std::vector<Caso> casos = {
        {"VAT perception of an invoice", iva, {"C3337"}, "300", "10"},
        {"VAT perception of movement 2",
         [&](rv::FacturaVariosAGrabar& r) {
             iva(r);
             r.tipoMovimiento = 2;
         },
         {"E3337"},
         "300",
         "10"},
        {"VAT perception of movement 57",
         [&](rv::FacturaVariosAGrabar& r) {
             iva(r);
             r.tipoMovimiento = 57;
         },
         {"E3337"},
         "300",
         "10"},
        {"gross income without a grid", ingresos, {"C3895"}, "800", "2"},
        {"gross income of a credit note",
         [&](rv::FacturaVariosAGrabar& r) {
             ingresos(r);
             r.tipoMovimiento = 57;
         },
         {"E3895"},
         "800",
         "2"},
    };
    std::int32_t certificado = 700, orden = 200;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        rv::FacturaVariosAGrabar r = registro();
        c.preparar(r);
        rv::EstadoFacturaVarios e;
        e.numeros = {1, ++orden, orden, 0};
        retenciones(r, e);
        db::RecordSet p = admin->query("SELECT * FROM IETIPOSENTRETEN WHERE PRR_CLAVEMOVIMIENTO = ?",
                                       {Value("00001" + documents::ConCeros(e.numeros.orden, 10))});
        std::vector<std::string> regimenes;
        for (; !p.eof(); p.moveNext()) {
            regimenes.push_back(p["PRR_CODCOMRETENCION"].toText());
            EXPECT_EQ(p["PRR_TIPCOMRETENCION"].toText(), "CB");
            EXPECT_EQ(p["PRR_TIPOCONCTACTE"].toText(), "CT");
            EXPECT_EQ(p["PRR_CONCEPTOCTACTE"].toText(), "FACPR");
            EXPECT_EQ(p["PRR_BASERETENCION"].toCurrency(), monto(c.base));
            EXPECT_EQ(p["PRR_TASA"].toCurrency(), monto(c.tasa));
            EXPECT_EQ(p["PRR_IDCERTIFICADO"].toInt32(), ++certificado);
            EXPECT_EQ(p["PRR_CODIGOUEN"].toInt32(), 3);
            EXPECT_EQ(p["PRR_CODIGOMAE"].toInt32(), 125);
        }
        EXPECT_EQ(regimenes, c.regimenes);
    }
    // A branch without entries records none.
    rv::FacturaVariosAGrabar r = registro(2);
    iva(r);
    rv::EstadoFacturaVarios e;
    e.numeros = {2, 300, 300, 0};
    retenciones(r, e);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IETIPOSENTRETEN WHERE PRR_SUCURSAL = 2"), 0);
}

}  // namespace
}  // namespace facturavariostest
