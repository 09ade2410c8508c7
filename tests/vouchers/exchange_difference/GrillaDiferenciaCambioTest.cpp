// The pending exchange differences: the grid's reads, the selection handed to each note (through
// stand-ins of the notes), the netting of the multiple application, the amounts applied by hand, the
// sales invoicing placeholder and the forced removal in one save.
#include "data/Grabacion.h"
#include "tests/support/CatalogoConFalla.h"
#include "tests/vouchers/withholding/Retenciones.h"
#include "vouchers/GrabacionAjuste.h"
#include "vouchers/exchange_difference/MFRMGrillaDiferenciaCambio.h"

#include <functional>
#include <map>

namespace {

using namespace retenciones;
using vouchers::CodigoNotaDC;
using vouchers::EmisorNotaDiferencia;
using vouchers::MFRMGrillaDiferenciaCambio;
using G = MFRMGrillaDiferenciaCambio;

// The name serves twice: AbrirFormulario opens the form by it and the host finds the modal script
// by it, so both uses have to stay the same string.
constexpr const char* kGrilla = "MFRMGrillaDiferenciaCambio";
// Part of the key of the seeded voucher. diferencia, diferenciaFactura100 and the row of an
// earlier application share it, so that they name the same instalment.
const db::DateTime kFechaFactura = db::DateTime::date(2024, 2, 10);

// ---- the note's code and side, without the form

struct CasoCodigo {
    EmisorNotaDiferencia emisor;
    // In the table below `mismo` alone decides the side: true gives "D" and false "H", whoever
    // issues the note and whatever the other two flags are.
    bool cuentaYOrden, mismo, agrupado;
    const char *codigo, *afectacion;
};

// A pure function checked without database or form. The form tests further down expect the same
// codes, so a change to this table has to be carried over to them.
TEST(CodigoNotaDiferencia, FollowsTheIssuerTheSidesAndTheGroupedMode) {
    using E = EmisorNotaDiferencia;
    // The third-party flag swaps the code for an own purchase note (NDDC becomes NCDC) but leaves
    // the side alone. A received note already starts from the swapped code, and its row with the
    // flag gives the same result as the one without it. Grouping adds a final "A" to the code and
    // keeps the side.
    const CasoCodigo casos[] = {
        {E::Venta, false, true, false, "NDDC", "D"},
        {E::Venta, false, false, false, "NCDC", "H"},
        {E::Venta, false, true, true, "NDDCA", "D"},
        {E::Venta, false, false, true, "NCDCA", "H"},
        // A sale ignores the third-party flag.
        {E::Venta, true, true, false, "NDDC", "D"},
        {E::CompraPropia, false, true, false, "NDDC", "D"},
        {E::CompraPropia, false, false, false, "NCDC", "H"},
        {E::CompraPropia, true, true, false, "NCDC", "D"},
        {E::CompraPropia, true, false, false, "NDDC", "H"},
        {E::CompraRecibida, false, true, false, "NCDC", "D"},
        {E::CompraRecibida, false, false, false, "NDDC", "H"},
        {E::CompraRecibida, true, true, false, "NCDC", "D"},
    };
    for (const CasoCodigo& c : casos) {
        const auto r = CodigoNotaDC(c.emisor, c.cuentaYOrden, c.mismo, c.agrupado);
        // The case's inputs are streamed into the failure text because the loop has no other trace
        // of which row failed.
        EXPECT_EQ(r.Codigo, c.codigo)
            << static_cast<int>(c.emisor) << c.cuentaYOrden << c.mismo << c.agrupado;
        EXPECT_EQ(r.Afectacion, c.afectacion) << static_cast<int>(c.emisor) << c.cuentaYOrden << c.mismo;
    }
    // Type and code count together: "CP" qualifies under both CA and TL, while "FP" qualifies
    // under CA and not under TL.
    EXPECT_TRUE(vouchers::EsCuentaYOrden("CA", "FP"));
    EXPECT_TRUE(vouchers::EsCuentaYOrden("CA", "CP"));
    EXPECT_TRUE(vouchers::EsCuentaYOrden("TL", "CP"));
    EXPECT_FALSE(vouchers::EsCuentaYOrden("TL", "FP"));
    EXPECT_FALSE(vouchers::EsCuentaYOrden("CA", "FC"));
}

// ---- on the company database

// One difference to seed: the applied voucher, its instalment and the carátula that produced it.
struct Dif {
    // The defaults describe invoice TA FV 100 paid by carátula 1-50, the one diferenciaFactura100
    // selects; change them together. Callers use designated initializers, which C++ accepts in
    // declaration order, so moving a field breaks them.
    const char* tipo = "TA";
    const char* codigo = "FV";
    int numero = 100;
    const char* ladoCuota = "D";  // the applied voucher's side
    const char* lado = "D";       // the difference's side
    double importe = 100;
    // `numeroDC` tells apart two differences of the same instalment; a second one on the same
    // voucher and `cuota` is given 2.
    int cuota = 1, numeroDC = 1;
    int caratula = 50, sucursal = 1;
    int cuenta = 100;
    // Goes to the TIPOENTIDAD column of both the instalment and the difference.
    int entidad = 1;
};

class GrillaDiferencia : public Retenciones {
  protected:
    void SetUp() override {
        Retenciones::SetUp();
        // A skip raised in the base SetUp returns from that function alone, so this one has to
        // stop by itself before it touches the database.
        if (IsSkipped()) return;
        codigo("TA", "FV", "Factura de venta", 1);
        codigo("CA", "FC", "Factura de compra", 2);
        codigo("CA", "FP", "Liquidación cuenta y orden", 2);
        // The group separates sales (1) from purchases (2) and matches the two group rows inserted
        // below. TCC_IMPRIME matters too: the 'N' given to CA is what makes the grid refuse an own
        // note on a purchase.
        admin->execute(
            "UPDATE IETCOMPROBTCODIGO SET TCC_GRUPOCOMPRASVENTAS = 1, TCC_IMPRIME = 'S' WHERE TCC_TIPO = "
            "'TA'");
        admin->execute(
            "UPDATE IETCOMPROBTCODIGO SET TCC_GRUPOCOMPRASVENTAS = 2, TCC_IMPRIME = 'N' WHERE TCC_TIPO = "
            "'CA'");
        for (int g : {1, 2})
            prueba::fila(*admin, "IETCOMPROBTCODIGOGRU",
                         {{"CCG_CLAVE", Value("COMPRAVENTA")},
                          {"CCG_CODIGO", Value(g)},
                          {"CCG_DENOMINACION", Value(g == 1 ? "Ventas" : "Compras")},
                          {"CCG_ASOCIACION", Value(i16(g))}});
        // The session's UEN. Differences seeded with `sucursal` 1 belong to it; one seeded with 2
        // is refused as generated by another UEN.
        s().GLO_CodigoUEN = 1;
        // The restriction row of the forced removal's permission test names this same user.
        s().GLO_Usuario = "ANA";
    }
    void TearDown() override {
        sustitutos_.clear();
        Retenciones::TearDown();
    }

    // Seeds up to three linked rows: the carátula, the voucher's instalment and the difference
    // itself. The first two are inserted when not there yet, so several calls can share them; the
    // difference is inserted on every call and starts out unpaid, therefore pending.
    void diferencia(const Dif& d) {
        const db::DateTime fechaCar = db::DateTime::date(2024, 3, 1);
        // Two differences may come from one carátula, as the two instalments of the grouping test
        // do, so its row is inserted once per branch and number.
        if (contar("SELECT COUNT(*) FROM IECARATULAS WHERE CAR_SUCURSAL = ? AND CAR_CARATULA = ?",
                   {Value(i16(d.sucursal)), Value(d.caratula)}) == 0)
            prueba::fila(*admin, "IECARATULAS",
                         {{"CAR_SUCURSAL", Value(i16(d.sucursal))},
                          {"CAR_CARATULA", Value(d.caratula)},
                          {"CAR_FECHAMOVIMIENTO", Value(fechaCar)},
                          {"CAR_TIPCONCTACTE", Value("RC")},
                          {"CAR_CODCONCTACTE", Value("REC")},
                          {"CAR_NROEXTERNO", Value(std::to_string(d.caratula + 1000))}});
        // The key columns that the instalment and the difference have in common, without prefix.
        // Writing them once keeps both rows pointing at the same voucher.
        const prueba::Columnas clave = {{"TIPOENTIDAD", Value(i16(d.entidad))},
                                        {"CODIGOUEN", Value(i16(1))},
                                        {"CODIGOMAE", Value(d.cuenta)},
                                        {"CODIGOCTACTE", Value(1)},
                                        {"TIPOCONCTACTE", Value(d.tipo)},
                                        {"CONCEPTOCTACTE", Value(d.codigo)},
                                        {"LETRACBANTE", Value("A")},
                                        {"PUNTOVENTACBANTE", Value(i16(3))},
                                        {"NUMEROCBANTE", Value(d.numero)},
                                        {"FECHACBANTE", Value(kFechaFactura)},
                                        {"CUOTA", Value(i16(d.cuota))}};
        // Puts the table's prefix on each key column and appends the table's own columns: CUOTA
        // becomes DEU_CUOTA or DDC_CUOTA.
        auto con = [&](const std::string& x, prueba::Columnas resto) {
            prueba::Columnas c;
            for (const auto& [n, v] : clave) c.emplace_back(x + n, v);
            c.insert(c.end(), resto.begin(), resto.end());
            return c;
        };
        const std::string filtro =
            "DEU_CODIGOMAE = ? AND DEU_TIPOCONCTACTE = ? AND DEU_CONCEPTOCTACTE = ? AND DEU_NUMEROCBANTE = ? "
            "AND "
            "DEU_CUOTA = ?";
        // An instalment already seeded is kept as it is, so `ladoCuota` of a later call on it has
        // no effect. Tests that change that side delete the table first.
        if (contar("SELECT COUNT(*) FROM IECTASCTES WHERE " + filtro,
                   {Value(d.cuenta), Value(d.tipo), Value(d.codigo), Value(d.numero), Value(i16(d.cuota))}) ==
            0)
            prueba::fila(*admin, "IECTASCTES",
                         con("DEU_", {{"DEU_FECHADEUDA", Value(db::DateTime::date(2024, 3, 10))},
                                      {"DEU_AFECTACION", Value(d.ladoCuota)},
                                      {"DEU_MONEDA", Value(i16(2))},
                                      {"DEU_CAMBIO", Value(db::Currency::fromDouble(850))}}));
        // The rate here is 900 against 850 on the instalment; the note's observations quote both,
        // the first for the cancelling receipt and the second for the applied voucher.
        prueba::fila(*admin, "IECTASCTESDC",
                     con("DDC_", {{"DDC_NUMERODC", Value(i16(d.numeroDC))},
                                  {"DDC_SUCURSAL", Value(i16(d.sucursal))},
                                  {"DDC_CARATULA", Value(d.caratula)},
                                  {"DDC_AFECTACION", Value(d.lado)},
                                  {"DDC_IMPORTEFINAL", Value(db::Currency::fromDouble(d.importe))},
                                  {"DDC_CAMBIOACTUALIZADO", Value(db::Currency::fromDouble(900))}}));
    }
    int pendientes() {
        // An unpaid difference may hold NULL or 0, and both count as pending. The count covers the
        // whole table, whatever the account or side.
        return contar("SELECT COUNT(*) FROM IECTASCTESDC WHERE COALESCE(DDC_APL_IMPORTEPAGADO, 0) = 0");
    }

    // A stand-in of a form opened by name: what it was given and the session's key at that moment.
    struct Apertura {
        int veces = 0;
        // Filled by name at each opening, so a second opening replaces the values it repeats and
        // keeps the others.
        std::map<std::string, db::Value> propiedades;
        std::string codigoAlta, codigo, tipo, letra, afectacion, cuentaYOrden, modo;
        // -1 is a value the tests do not expect from the grid, so a 0 found here was really read
        // from the session and is not an untouched default.
        std::int16_t uenElegida = -1;
        std::int32_t codigoElegido = -1;
        db::DateTime fecha;
        // A copy of the selection as the opened form would find it, independent of what the
        // session's list holds later.
        std::vector<data::DiferenciaCambioSeleccionada> diferencias;
    };
    Apertura& sustituto(const std::string& nombre) {
        auto a = std::make_unique<Apertura>();
        Apertura* p = a.get();
        sustitutos_.push_back(
            std::make_unique<prueba::AperturaSustituta>(nombre, [this, p](forms::Apertura& ap) {
                ++p->veces;
                for (const auto& [n, v] : ap.propiedades) p->propiedades[n] = v;
                // The session's key is read inside the callback because that is when the real form
                // would read it; after the grid returns it may hold something else.
                p->codigoAlta = s().GLO_CodigoComprobanteAlta;
                p->codigo = s().GLO_CodigoComprobante;
                p->tipo = s().GLO_TipoComprobante;
                p->letra = s().GLO_LetraComprobante;
                p->afectacion = s().GLO_AfectacionComprobante;
                p->cuentaYOrden = s().GLO_CuentaYOrden;
                p->modo = s().GLO_Modo;
                p->uenElegida = s().GLO_UenElegida;
                p->codigoElegido = s().GLO_CodigoElegido;
                p->fecha = s().GLO_FechaComprobante;
                p->diferencias = s().GLO_DifCambioSeleccionadas;
            }));
        aperturas_.push_back(std::move(a));
        return *p;
    }

    // The grid shown modally by its menu opener; the script runs on it, then Salir.
    void grilla(const std::function<void(G&)>& script) {
        // The script is registered before the form opens, since AbrirFormulario does not return
        // until the modal form is left. A failed ASSERT in the script returns from the script
        // alone, so the exit below still runs and the form is closed.
        host_.onModal(kGrilla, [&](ui::Form& f) {
            auto& g = static_cast<G&>(f);
            script(g);
            if (g.isVisible()) g.SCMDSalir_Click();
        });
        forms::Apertura a{s(), kGrilla};
        a.propiedades.emplace_back("PrimeraActivacion", Value(true));
        ASSERT_TRUE(forms::AbrirFormulario(a));
    }
    // The mode of the combo and the side; the chosen grid reads as it takes the focus.
    static void elegir(G& g, int item, bool venta) {
        // Item 0 is the pending list in FSPRDiferenciaCambio and item 1 the multiple application
        // in FSPRDiferenciaCambioMA. Setting the side may already read the list, so a test that
        // expects the empty-list message queues it before calling this.
        g.MCBXSeleccione.setListIndex(item);
        (venta ? g.SOPTOperacionVenta : g.SOPTOperacionCompra).setValue(true);
    }
    static void cuenta(G& g, int uen, int codigo) {
        // Setting the texts is all this does; the callers ask for the reading themselves with
        // LeerPendientes or LeerAplicacionMultiple.
        g.FPLIUENCuenta.setText(std::to_string(uen));
        g.FPLICodigoCuenta.setText(std::to_string(codigo));
    }
    void opcion138() {
        // Written for UEN 1, the session's own. It has to be there before the grid opens, which is
        // why the derived fixture calls it from SetUp.
        prueba::fila(*admin, "PARAMETROSCOMPORTAMIENTO",
                     {{"PAR_UEN", Value(i16(1))}, {"PAR_CODIGO", Value(138)}, {"PAR_VALOR", Value("1")}});
    }

    std::vector<std::unique_ptr<prueba::AperturaSustituta>> sustitutos_;
    std::vector<std::unique_ptr<Apertura>> aperturas_;
};
ORV_ON_BOTH_ENGINES(GrillaDiferencia);

TEST_P(GrillaDiferencia, ThePendingGridGroupsACaratulaVoucherRatesAndSideAndNetsTheTotal) {
    // Two instalments of one voucher paid by one carátula, a credit of the same voucher, one already
    // settled, and a purchase's (not a sale).
    diferencia({.importe = 100.004, .cuota = 1});
    diferencia({.importe = 50.004, .cuota = 2});
    // Same voucher and carátula but the other side, so it makes a second row and is subtracted
    // from the total.
    diferencia({.lado = "H", .importe = 30, .cuota = 1, .numeroDC = 2});
    diferencia({.numero = 101, .importe = 70});
    // Paid in full, which takes voucher 101 off the pending list although its difference row still
    // exists.
    admin->execute("UPDATE IECTASCTESDC SET DDC_APL_IMPORTEPAGADO = 70 WHERE DDC_NUMEROCBANTE = 101");
    diferencia({.tipo = "CA", .codigo = "FC", .numero = 300, .ladoCuota = "H", .importe = 5});
    grilla([&](G& g) {
        elegir(g, 0, true);
        const ui::Grid& p = g.FSPRDiferenciaCambio;
        ASSERT_EQ(p.maxRows(), 2);
        EXPECT_EQ(p.text(1, G::PComprobanteAplicado), "TA-FV-A-0003-00000100");
        // The receipt's last number is the carátula's external number, seeded as the carátula plus
        // 1000: 50 gives 1050.
        EXPECT_EQ(p.text(1, G::PComprobanteCancelatorio), "RC-REC-1-1050");
        EXPECT_EQ(p.text(1, G::PDH), "D");
        // Each row rounded to 2 before the sum.
        EXPECT_DOUBLE_EQ(std::atof(p.value(1, G::PImporte).c_str()), 150.0);
        EXPECT_EQ(p.text(2, G::PDH), "H");
        EXPECT_EQ(p.text(1, G::PCuenta), "01-000100 Cuenta 100");
        EXPECT_EQ(p.text(1, G::PFecha), "10/02/2024");
        // The net of both rows, "D" less "H": 150 - 30 = 120.
        EXPECT_DOUBLE_EQ(std::atof(g.FPDSTotal.value().c_str()), 120.0);
    });
}

// The difference of invoice TA FV A 3-100 and carátula 1-50 as the pending grid selects it.
data::DiferenciaCambioSeleccionada diferenciaFactura100() {
    // Filled by hand for the tests that call the save without going through the grid. Its values
    // have to equal those diferencia writes by default; a mismatch in the key would leave the save
    // with no row to mark.
    data::DiferenciaCambioSeleccionada d;
    d.TipoEntidad = 1;
    d.CodigoCtaCte = 1;
    d.TipoComprobante = "TA";
    d.CodigoComprobante = "FV";
    d.LetraComprobante = "A";
    d.PuntoVenta = 3;
    d.Numero = 100;
    d.Fecha = kFechaFactura;
    d.SucursalCaratula = 1;
    d.NumeroCaratula = 50;
    return d;
}

// What a saved note leaves: its difference paid, so off the list; the note's deletion puts it back.
TEST_P(GrillaDiferencia, ANoteTakesItsDifferenceOffThePendingListAndItsDeletionPutsItBack) {
    diferencia({.importe = 80});
    s().GLO_DifCambioSeleccionadas = {diferenciaFactura100()};
    business::ClaveDocumento nota{"TA", "NDDC", "A", 3, 7, 1, 100, db::DateTime::date(2024, 3, 5)};
    // The note is saved and then deleted with the same key and the same selection, each in a
    // transaction of its own. "A" leaves no pending difference and "B" brings the one back.
    for (const char* modo : {"A", "B"}) {
        data::TransaccionGrabacion t(s());
        ASSERT_TRUE(vouchers::ModiIeCtasCtesDC(s(), nota, modo, 0, "01/01/1900")) << modo;
        ASSERT_TRUE(t.CommitTrans());
        EXPECT_EQ(pendientes(), std::string(modo) == "A" ? 0 : 1) << modo;
    }
    // A deletion has to empty the note's key as well as the amount paid; pendientes would not
    // notice a number left behind.
    EXPECT_TRUE(admin->query("SELECT 1 FROM IECTASCTESDC WHERE DDC_APL_NUMEROCBANTE IS NOT NULL").eof());
}

// A difference one note settled is never settled again by another (two stations that selected it
// before either saved): the second note's save is refused naming the difference and the note that
// settled it; the same note marking it again (its modification) passes.
TEST_P(GrillaDiferencia, ADifferenceAnotherNoteSettledIsRefusedToASecondNote) {
    diferencia({.importe = 80});
    s().GLO_DifCambioSeleccionadas = {diferenciaFactura100()};
    const business::ClaveDocumento primera{"TA", "NDDC", "A", 3, 7, 1, 100, db::DateTime::date(2024, 3, 5)},
        segunda{"TA", "NDDC", "A", 3, 8, 1, 100, db::DateTime::date(2024, 3, 6)};
    // The same note on purpose, twice: the second pass finds the difference already settled by
    // this very key and has to accept it.
    for (const business::ClaveDocumento* nota : {&primera, &primera}) {
        data::TransaccionGrabacion t(s());
        ASSERT_TRUE(vouchers::ModiIeCtasCtesDC(s(), *nota, "A", 0, "01/01/1900"));
        ASSERT_TRUE(t.CommitTrans());
    }
    host_.expectMessage(
        "La diferencia de cambio del comprobante TA FV A 3-100 ya fue aplicada por el "
        "comprobante TA NDDC A 3-7",
        ui::MsgResult::OK);
    {
        // The block ends the refused save's transaction, which has no CommitTrans, before the row
        // is read back below.
        data::TransaccionGrabacion t(s());
        EXPECT_FALSE(vouchers::ModiIeCtasCtesDC(s(), segunda, "A", 0, "01/01/1900"));
    }
    // Nothing left in the queue means that the refusal was really shown, with the text expected
    // above.
    EXPECT_EQ(host_.pendingAnswers(), 0u);
    // Still the first note's number, 7 and not 8: the refused save did not overwrite who settled
    // the difference.
    EXPECT_EQ(admin->scalar("SELECT DDC_APL_NUMEROCBANTE FROM IECTASCTESDC").toInt32(), 7);
}

TEST_P(GrillaDiferencia, ASaleDifferenceOpensTheSalesNoteWithItsCodeSideAndTexts) {
    struct Caso {
        // The difference stays on "D" and the voucher's side changes. Equal sides give a debit
        // note on "D", different ones a credit note on "H"; the side passed for the note's own
        // grid is the opposite of the note's.
        const char *ladoCuota, *codigo, *afectacion, *debeHaberGrilla;
    } casos[] = {{"D", "NDDC", "D", "H"}, {"H", "NCDC", "H", "D"}};
    for (const Caso& c : casos) {
        admin->execute("DELETE FROM IECTASCTESDC");
        // The instalment has to go too. diferencia keeps an existing one, so the second case would
        // otherwise run with the first case's side "D".
        admin->execute("DELETE FROM IECTASCTES");
        diferencia({.ladoCuota = c.ladoCuota, .lado = "D", .importe = 123.456});
        Apertura& nota = sustituto("MFRMVentasAjustes");
        grilla([&](G& g) {
            elegir(g, 0, true);
            ASSERT_EQ(g.FSPRDiferenciaCambio.maxRows(), 1);
            g.SCMDAjustes_Click();
        });
        ASSERT_EQ(nota.veces, 1) << c.ladoCuota;
        EXPECT_EQ(nota.codigoAlta, c.codigo);
        EXPECT_EQ(nota.afectacion, c.afectacion);
        EXPECT_EQ(nota.modo, "A");
        EXPECT_EQ(nota.propiedades["DifCambio_DebeHaberGrilla"].toText(), c.debeHaberGrilla);
        // The seeded 123.456 reaches the note rounded to two decimals.
        EXPECT_DOUBLE_EQ(nota.propiedades["DifCambio_Importe"].toDouble(), 123.46);
        EXPECT_TRUE(nota.propiedades["DifCambio_Automatica"].toBool());
        EXPECT_TRUE(nota.propiedades["LOC_SolounComprobante"].toBool());
        EXPECT_EQ(nota.propiedades["FPLICodigoCuenta"].toText(), "100");
        // The short description writes the number as 3-100, while the observations below pad it to
        // 0003-00000100.
        EXPECT_EQ(nota.propiedades["DifCambio_DescripcionCtaCte"].toText(),
                  "Dif.Cambio e/TA-FV-A-3-100 y RC-REC-1-1050");
        const std::string obs = nota.propiedades["FPMEObservaciones"].toText();
        // Searching backwards from position 0 can match at the start alone, so this checks the
        // beginning of the text and lets the rest follow.
        EXPECT_EQ(
            obs.rfind("Diferencia de Cambio\r\n--------------------\r\n\r\nAplicado a: TA-FV-A-0003-00000100",
                      0),
            0u);
        EXPECT_NE(obs.find("Fecha: 10/02/2024 Cambio: 850.0000"), std::string::npos);
        EXPECT_NE(obs.find("Cancelado por: RC-REC-1-1050\r\nFecha: 01/03/2024 Cambio: 900.0000"),
                  std::string::npos);
        // 29 is the length of the closing line. The size is compared first because the subtraction
        // is unsigned and would wrap around on a shorter text.
        EXPECT_TRUE(obs.size() > 29 && obs.substr(obs.size() - 29) == "--- COMPROBANTE CANCELADO ---") << obs;
        ASSERT_EQ(nota.diferencias.size(), 1u);
        EXPECT_EQ(nota.diferencias[0].Numero, 100);
        EXPECT_EQ(nota.diferencias[0].NumeroCaratula, 50);
        EXPECT_EQ(nota.tipo, "TA");
        sustitutos_.clear();
    }
}

TEST_P(GrillaDiferencia, TheGroupedModeIssuesTheGroupedCodes) {
    // Both places that switch the grid to the grouped mode, this test and the forced removal's
    // fixture, seed this row first.
    prueba::fila(*admin, "IETCOMPROBSUC",
                 {{"TCO_TIPO", Value("DI")}, {"TCO_SUCURSAL", Value(i16(99))}, {"TCO_LETRA", Value("A")}});
    diferencia({.ladoCuota = "D", .lado = "D", .importe = 10});
    // Another voucher and another carátula, so the two differences stay on separate rows and one
    // note has to gather them: 10 + 20 = 30.
    diferencia({.numero = 101, .ladoCuota = "D", .lado = "D", .importe = 20, .caratula = 51});
    struct Caso {
        bool debito, debe;
        const char* codigo;
    } casos[] = {{true, true, "NDDCA"}, {false, true, "NCDCA"}};
    for (const Caso& c : casos) {
        // Moves the differences to "H" while their vouchers stay on "D". The sides now differ, so
        // the grouped code changes from NDDCA to NCDCA.
        if (!c.debito) admin->execute("UPDATE IECTASCTESDC SET DDC_AFECTACION = 'H'");
        Apertura& nota = sustituto("MFRMVentasAjustes");
        grilla([&](G& g) {
            elegir(g, 0, true);
            cuenta(g, 1, 100);
            int f12 = ui::keys::F12;
            // Shift+F12 on the account code turns the grouped mode on; the account has been filled
            // in beforehand.
            g.FPLICodigoCuenta_KeyDown(f12, ui::shiftmask::Shift);
            ASSERT_TRUE(g.AjusteAgrupado);
            (c.debito ? g.SOPTAjusteDebito : g.SOPTAjusteCredito).setValue(true);
            // The debit or credit option has just been set, so the list is read explicitly before
            // its rows are counted and selected.
            g.LeerPendientes();
            ASSERT_EQ(g.FSPRDiferenciaCambio.maxRows(), 2);
            g.FSPRDiferenciaCambio.setSelection(ui::Block::rows(1, 2));
            g.SCMDAjustes_Click();
        });
        ASSERT_EQ(nota.veces, 1);
        EXPECT_EQ(nota.codigoAlta, c.codigo);
        EXPECT_TRUE(nota.propiedades["AjusteAgrupado"].toBool());
        EXPECT_DOUBLE_EQ(nota.propiedades["DifCambio_Importe"].toDouble(), 30.0);
        EXPECT_EQ(nota.diferencias.size(), 2u);
        sustitutos_.clear();
    }
}

TEST_P(GrillaDiferencia, ADifferenceOfAnotherUenIsRefusedWithThatUen) {
    // The branch of the carátula decides, not the account's UEN: the account is still in UEN 1,
    // the session's, and the difference is refused all the same.
    diferencia({.sucursal = 2});
    Apertura& nota = sustituto("MFRMVentasAjustes");
    grilla([&](G& g) {
        elegir(g, 0, true);
        host_.expectMessage("Esta Diferencia de Cambio fue generada por la uen 2.", ui::MsgResult::OK,
                            "Atención");
        g.SCMDAjustes_Click();
    });
    EXPECT_EQ(nota.veces, 0);
}

TEST_P(GrillaDiferencia, AnEmptyPendingGridIssuesNothing) {
    Apertura& nota = sustituto("MFRMVentasAjustes");
    grilla([&](G& g) {
        // Two messages at two moments: this one comes while the side is being chosen and the list
        // read, the next one from the button. Each is queued just before the step that shows it.
        host_.expectMessage("No Hay Registros para Visualizar", ui::MsgResult::OK);
        elegir(g, 0, true);
        host_.expectMessage("No hay diferencias de cambio pendientes para emitir.", ui::MsgResult::OK);
        g.SCMDAjustes_Click();
    });
    EXPECT_EQ(nota.veces, 0);
}

TEST_P(GrillaDiferencia, APurchaseDifferenceGoesToTheReceivedNoteUnlessTheSupplierMustIssueIt) {
    // Voucher and difference both on "H" count as the same side, which for a received note gives
    // NCDC on "D".
    diferencia({.tipo = "CA", .codigo = "FC", .numero = 300, .ladoCuota = "H", .lado = "H", .importe = 40});
    Apertura& recibida = sustituto("MFRMComprasAjustes");
    Apertura& propia = sustituto("MFRMVentasAjustes");
    grilla([&](G& g) {
        elegir(g, 0, false);
        ASSERT_EQ(g.FSPRDiferenciaCambio.maxRows(), 1);
        // The purchase's voucher code prints nothing: its supplier issues the note.
        host_.answerPopup("mnuComprasGenero");
        host_.expectMessage(
            "Por Resolución General AFIP 4540/2019 los ajustes deberan ser emitidos por el Proveedor.",
            ui::MsgResult::OK, "Atención");
        g.SCMDAjustes_Click();
        // The refusal leaves the grid and its row usable, so the second click tries the same
        // difference again as a note received from the supplier.
        host_.answerPopup("mnuComprasRecibi");
        g.SCMDAjustes_Click();
    });
    EXPECT_EQ(propia.veces, 0);
    ASSERT_EQ(recibida.veces, 1);
    EXPECT_EQ(recibida.codigo, "NCDC");
    EXPECT_EQ(recibida.afectacion, "D");
    // CA FC is not a third-party voucher, as EsCuentaYOrden says above; the flag travels as "N"
    // and not as an empty text.
    EXPECT_EQ(recibida.cuentaYOrden, "N");
    const std::string obs = recibida.propiedades["FPMEObservaciones"].toText();
    EXPECT_EQ(obs.find("COMPROBANTE CANCELADO"), std::string::npos) << obs;
    // Looked up with count because operator[] would create the missing entry. The property is
    // expected to be absent in the single mode and is true in the multiple one.
    EXPECT_FALSE(recibida.propiedades.count("LOC_ComprasConMultipleAplicacion"));
}

// The purchases with option 138: two differences of a purchase "H" voucher, one on each side.
class AplicacionMultiple : public GrillaDiferencia {
  protected:
    void SetUp() override {
        GrillaDiferencia::SetUp();
        if (IsSkipped()) return;
        opcion138();
    }
    // Both differences with their amounts to apply typed.
    void aplicar(G& g, std::initializer_list<const char*> importes) {
        // Item 1 on the purchase side, then the account, then the reading: the rows must exist
        // before amounts can be typed on them.
        elegir(g, 1, false);
        cuenta(g, 1, 100);
        g.LeerAplicacionMultiple();
        // Needs one amount per listed row. A failure returns from this helper alone, so the
        // calling script goes on.
        ASSERT_EQ(g.FSPRDiferenciaCambioMA.maxRows(), static_cast<int>(importes.size()));
        int fila = 0;
        // Rows count from 1, hence the increment before use. Amounts go in by list order, so
        // callers pass them in the order in which they seeded the vouchers.
        for (const char* i : importes) g.FSPRDiferenciaCambioMA.setValue(++fila, G::MAplicar, i);
    }
};
// The derived fixture is a test suite of its own for GoogleTest, so the base fixture's line does
// not cover it.
ORV_ON_BOTH_ENGINES(AplicacionMultiple);

TEST_P(AplicacionMultiple, TheNetDecidesBetweenTheApplicationVoucherARefusalAndTheNote) {
    // Three outcomes. 100 against 100 nets to zero and leads to the application voucher. 100
    // against 99.996 leaves 0.004, which is not zero but is under the 0.01 minimum. FC with FP
    // mixes own and third-party purchases and is refused although its net of 50 would be enough.
    struct Caso {
        const char *tipo, *codigoA, *codigoB;
        double debe, haber;
        const char* mensaje;  // "": no refusal
        bool aplicacion;
    } casos[] = {
        {"CA", "FC", "FC", 100, 100, "", true},
        {"CA", "FC", "FC", 100, 99.996, "El neto seleccionado no puede ser menor a $ 0,01", false},
        {"CA", "FC", "FP", 100, 50,
         "No pueden procesarse juntos operaciones de compra de CyO con las que no lo son.", false},
    };
    for (const Caso& c : casos) {
        // Every case reuses vouchers 300 and 301, so both tables are emptied before seeding again.
        admin->execute("DELETE FROM IECTASCTESDC");
        admin->execute("DELETE FROM IECTASCTES");
        // `debe` is seeded on "H", the same side as its voucher, and `haber` below on "D", the
        // opposite one; that opposition is what makes them net.
        diferencia({.tipo = c.tipo,
                    .codigo = c.codigoA,
                    .numero = 300,
                    .ladoCuota = "H",
                    .lado = "H",
                    .importe = c.debe});
        diferencia({.tipo = c.tipo,
                    .codigo = c.codigoB,
                    .numero = 301,
                    .ladoCuota = "H",
                    .lado = "D",
                    .importe = c.haber});
        Apertura& voucher = sustituto("MFRMAplicacionDifCambio");
        Apertura& recibida = sustituto("MFRMComprasAjustes");
        grilla([&](G& g) {
            // The temporary strings live until the end of this call, so their c_str pointers are
            // good while aplicar reads them. 99.996 is typed as "99.996000", which keeps the
            // decimals the case depends on.
            aplicar(g, {std::to_string(c.debe).c_str(), std::to_string(c.haber).c_str()});
            // The third case's message and the second's are queued here; an empty text means that
            // no refusal is expected.
            if (*c.mensaje) host_.expectMessage(c.mensaje, ui::MsgResult::OK, "Atención");
            if (c.aplicacion)
                host_.expectMessage("El importe resultante es CERO", ui::MsgResult::Yes, "Atención");
            g.SCMDAjustes_Click();
        });
        EXPECT_EQ(voucher.veces, c.aplicacion ? 1 : 0) << c.haber;
        // Holds in the three cases: a zero net goes to the application voucher and a refusal opens
        // nothing.
        EXPECT_EQ(recibida.veces, 0);
        if (c.aplicacion) {
            EXPECT_EQ(voucher.modo, "A");
            EXPECT_EQ(voucher.propiedades["FPLICodigoCuenta"].toText(), "100");
            ASSERT_EQ(voucher.diferencias.size(), 2u);
            // The amount typed on the second row travels with its difference, not just the net.
            EXPECT_DOUBLE_EQ(voucher.diferencias[1].ImporteAplicar, 100.0);
        }
        sustitutos_.clear();
    }
}

TEST_P(AplicacionMultiple, AnOwnNoteOnTwoDifferencesIsRefusedAReceivedOneIsNot) {
    // Two differences on the same side, so they add up instead of netting: 100 + 20 = 120 is what
    // the received note gets.
    diferencia({.tipo = "CA", .codigo = "FC", .numero = 300, .ladoCuota = "H", .lado = "H", .importe = 100});
    diferencia({.tipo = "CA", .codigo = "FC", .numero = 301, .ladoCuota = "H", .lado = "H", .importe = 20});
    Apertura& recibida = sustituto("MFRMComprasAjustes");
    Apertura& propia = sustituto("MFRMVentasAjustes");
    grilla([&](G& g) {
        aplicar(g, {"100", "20"});
        host_.answerPopup("mnuComprasGenero");
        host_.expectMessage("No se puede generar sobre selecciones de múltiples registros.",
                            ui::MsgResult::OK);
        g.SCMDAjustes_Click();
        host_.answerPopup("mnuComprasRecibi");
        // The first refusal keeps the typed amounts, so the same selection serves the second
        // attempt without filling it in again.
        g.SCMDAjustes_Click();
    });
    EXPECT_EQ(propia.veces, 0);
    ASSERT_EQ(recibida.veces, 1);
    // A net debit received from the supplier: its credit note.
    EXPECT_EQ(recibida.codigo, "NCDC");
    EXPECT_EQ(recibida.afectacion, "D");
    EXPECT_TRUE(recibida.propiedades["LOC_ComprasConMultipleAplicacion"].toBool());
    EXPECT_DOUBLE_EQ(recibida.propiedades["DifCambio_Importe"].toDouble(), 120.0);
    EXPECT_EQ(recibida.diferencias.size(), 2u);
}

TEST_P(AplicacionMultiple, AnAmountUpToThePendingPassesAndAboveItIsRefused) {
    // With the 40 applied below, 60 is left pending. Exactly 60 passes and 60.0001 is refused, so
    // the limit is compared to four decimals and not to cents.
    diferencia({.tipo = "CA", .codigo = "FC", .numero = 300, .ladoCuota = "H", .lado = "H", .importe = 100});
    // 40 of it already applied by an earlier voucher.
    prueba::fila(*admin, "iectasctesdcapl",
                 {{"DCA_TIPOENTIDAD", Value(i16(1))},
                  {"DCA_CODIGOUEN", Value(i16(1))},
                  {"DCA_CODIGOMAE", Value(100)},
                  {"DCA_CODIGOCTACTE", Value(1)},
                  {"DCA_TIPOCONCTACTE", Value("CA")},
                  {"DCA_CONCEPTOCTACTE", Value("FC")},
                  {"DCA_LETRACBANTE", Value("A")},
                  {"DCA_PUNTOVENTACBANTE", Value(i16(3))},
                  {"DCA_NUMEROCBANTE", Value(300)},
                  {"DCA_FECHACBANTE", Value(kFechaFactura)},
                  {"DCA_CUOTA", Value(i16(1))},
                  {"DCA_NUMERODC", Value(i16(1))},
                  {"dca_apl_tipoconctacte", Value("MA")},
                  {"dca_apl_conceptoctacte", Value("DCAPL")},
                  {"dca_apl_letracbante", Value("X")},
                  {"dca_apl_puntoventacbante", Value(i16(1))},
                  {"dca_apl_numerocbante", Value(1)},
                  {"dca_apl_fechacbante", Value(kFechaFactura)},
                  {"DCA_APL_IMPORTEAPLICADO", Value(db::Currency::fromDouble(40))}});
    grilla([&](G& g) {
        elegir(g, 1, false);
        cuenta(g, 1, 100);
        g.LeerAplicacionMultiple();
        ui::Grid& m = g.FSPRDiferenciaCambioMA;
        ASSERT_EQ(m.maxRows(), 1);
        EXPECT_DOUBLE_EQ(std::atof(m.value(1, G::MAplicado).c_str()), 40.0);
        EXPECT_DOUBLE_EQ(std::atof(m.value(1, G::MPendiente).c_str()), 60.0);
        EXPECT_EQ(m.text(1, G::MComprobanteAplicado), "CA-FC-A-0003-00000300/1-1");
        // The cell has to be the active one before its value is set, because the amount is checked
        // when the cell is left.
        m.setActiveCell(1, G::MAplicar);
        m.setValue(1, G::MAplicar, "60");
        // Leaving the cell succeeds and brings the total of applied amounts up to date, which the
        // next line reads.
        EXPECT_TRUE(m.setActiveCell(1, G::MPendiente));
        EXPECT_DOUBLE_EQ(std::atof(g.FPDSAplicado.value().c_str()), 60.0);
        m.setActiveCell(1, G::MAplicar);
        m.setValue(1, G::MAplicar, "60.0001");
        // Queued after the value is set: typing too much says nothing by itself, the message comes
        // with the move below.
        host_.expectMessage(ui::MsgIcon::Exclamation, "No se puede aplicar un importe mayor a lo pendiente.",
                            ui::MsgResult::OK, "Atención");
        // The move is refused and the active cell stays on the amount, so a figure over the limit
        // cannot be left behind.
        EXPECT_FALSE(m.setActiveCell(1, G::MPendiente));
        EXPECT_EQ(m.activeCol(), G::MAplicar);
        // Fully applied: the difference leaves the grid.
        admin->execute("UPDATE iectasctesdcapl SET DCA_APL_IMPORTEAPLICADO = 100");
        host_.expectMessage("No Hay Registros para Visualizar", ui::MsgResult::OK);
        // The return value is the number of rows read: 100 applied out of 100 leaves nothing
        // pending.
        EXPECT_EQ(g.LeerAplicacionMultiple(), 0);
    });
}

TEST_P(GrillaDiferencia, TheOwnManualNoteReachesTheInvoicingFormWithItsInputs) {
    // A pending difference is there to prove that the manual note leaves it alone: the row count
    // and the pending count are the same afterwards.
    diferencia({});
    const int antes = contar("SELECT COUNT(*) FROM IECTASCTESDC");
    Apertura& credito = sustituto("MFRMVentasFacturacionRenglonPedido");
    grilla([&](G& g) {
        elegir(g, 0, true);
        host_.expectMessage("Se va a generar un movimiento NO CANCELADO", ui::MsgResult::Yes, "Atención");
        g.SCMDAjustesManuales_Click();
        ASSERT_TRUE(g.MFRAManual.visible());
        // Continuing with nothing chosen is refused and the panel stays open, so the choices below
        // are made on the same panel.
        host_.expectMessage("Debe seleccionar si es un comprobante propio a generar", ui::MsgResult::OK);
        g.SCMDContinuar_Click();
        g.MOPTPropio.setValue(true);
        g.MOPTNC.setValue(true);
        g.SCMDContinuar_Click();
        EXPECT_FALSE(g.MFRAManual.visible());
    });
    EXPECT_EQ(credito.veces, 1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTASCTESDC"), antes);
    EXPECT_EQ(pendientes(), antes);

    // The inputs the invoicing form reads.
    Apertura& factura = sustituto("MFRMVentasFacturacionRenglonPedido");
    grilla([&](G& g) {
        elegir(g, 0, true);
        host_.expectMessage("Se va a generar un movimiento NO CANCELADO", ui::MsgResult::Yes);
        g.SCMDAjustesManuales_Click();
        g.MOPTPropio.setValue(true);
        g.MOPTND.setValue(true);
        g.SCMDContinuar_Click();
    });
    ASSERT_EQ(factura.veces, 1);
    // This form gets the code in GLO_CodigoComprobante with the code for additions empty, the
    // reverse of what MFRMVentasAjustes is checked for above.
    EXPECT_EQ(factura.codigo, "NDDC");
    EXPECT_EQ(factura.codigoAlta, "");
    EXPECT_EQ(factura.tipo, "");
    // A single space, not an empty text.
    EXPECT_EQ(factura.letra, " ");
    EXPECT_EQ(factura.modo, "A");
    EXPECT_EQ(factura.uenElegida, 0);
    EXPECT_EQ(factura.codigoElegido, 0);
    EXPECT_EQ(factura.fecha.ddmmyyyy(), "05/03/2024");
    EXPECT_TRUE(factura.propiedades["PrimeraActivacion"].toBool());
    EXPECT_FALSE(factura.propiedades["FacturaInterno"].toBool());
    EXPECT_TRUE(factura.propiedades["FacturaDirecto"].toBool());
}

// ---- the forced removal

class EliminacionForzada : public GrillaDiferencia {
  protected:
    void SetUp() override {
        GrillaDiferencia::SetUp();
        if (IsSkipped()) return;
        prueba::fila(
            *admin, "IETCOMPROBSUC",
            {{"TCO_TIPO", Value("DI")}, {"TCO_SUCURSAL", Value(i16(99))}, {"TCO_LETRA", Value("A")}});
        // One difference of 75 on the default voucher and carátula; the audit text checked below
        // is built from these values.
        diferencia({.importe = 75});
    }
    // The grouped mode on the account and its first row removed; `respuesta` to the confirmation.
    void eliminar(ui::MsgResult respuesta = ui::MsgResult::Yes, const char* error = nullptr) {
        grilla([&](G& g) {
            elegir(g, 0, true);
            cuenta(g, 1, 100);
            int f12 = ui::keys::F12;
            g.FPLICodigoCuenta_KeyDown(f12, ui::shiftmask::Shift);
            g.LeerPendientes();
            ASSERT_EQ(g.FSPRDiferenciaCambio.maxRows(), 1);
            // The removal works on the active row, so the row is chosen before it is called.
            g.FSPRDiferenciaCambio.setActiveCell(1, 1);
            host_.expectMessage("Está a punto de utilizar una herramienta", respuesta, "Atención");
            if (error) {
                host_.answer(ui::MsgResult::OK);  // the save's own box
                host_.expectMessage(error, ui::MsgResult::OK, "Atención");
            } else if (respuesta == ui::MsgResult::Yes) {
                host_.expectMessage("No Hay Registros para Visualizar", ui::MsgResult::OK);
            }
            g.EliminarDePendientes();
        });
    }
    int auditorias() {
        // Counts by the label this removal writes as table name, so audit rows from other
        // operations do not disturb the result.
        return contar("SELECT COUNT(*) FROM AUDITORIA WHERE AUD_TABLA = 'Elim.Forzada Dif.Cbio.'");
    }
};
ORV_ON_BOTH_ENGINES(EliminacionForzada);

// A removal does not delete the row: it marks the difference as paid by a voucher that does not
// exist, type "." and number 0, which is enough to take it off the pending list.
TEST_P(EliminacionForzada, MarksTheDifferenceAndWritesItsAuditRow) {
    eliminar();
    EXPECT_EQ(pendientes(), 0);
    EXPECT_EQ(auditorias(), 1);
    db::RecordSet a = admin->query(
        "SELECT AUD_INFORMACION, AUD_OPERACION FROM AUDITORIA WHERE AUD_TABLA = "
        "'Elim.Forzada Dif.Cbio.'");
    // Built from the seeded values: account 1-100, voucher FV-A-3-100, carátula 1-50 and the
    // amount with two decimals.
    EXPECT_EQ(a[0].toText(), "(Cta.1-100) FV-A-3-100 Carat.1-50 $75.00");
    EXPECT_EQ(a[1].toText(), "B");
    db::RecordSet d = admin->query("SELECT DDC_APL_TIPOCONCTACTE, DDC_APL_NUMEROCBANTE FROM IECTASCTESDC");
    EXPECT_EQ(d[0].toText(), ".");
    EXPECT_EQ(d[1].toInt32(), 0);
    // The pending listing leaves it out too.
    db::RecordSet l = admin->query("SELECT 1 FROM IECTASCTESDC WHERE COALESCE(DDC_APL_IMPORTEPAGADO, 0) = 0");
    EXPECT_TRUE(l.eof());
}

TEST_P(EliminacionForzada, ANoOrARefusedUserChangesNothing) {
    eliminar(ui::MsgResult::No);
    EXPECT_EQ(pendientes(), 1);
    // Inserted after the first half, so the "No" above is tested with a user who is still allowed.
    admin->execute(
        "INSERT INTO SEG_USUARIOSRESTRICCIONES (SUC_UENUSUARIO, SUC_USUARIO, SUC_TIPOENTIDAD, "
        "SUC_CAMPO1ENTIDAD, "
        "SUC_CAMPO2ENTIDAD, SUC_CAMPO3ENTIDAD, SUC_CAMPO4ENTIDAD, SUC_OPERACION, SUC_INCLUYEEXCLUYE) VALUES "
        "(1, "
        "'ANA', 'F', 'BORRAR DIFERENCIA CAMBIO', '', '', '', 'T', 'E')");
    // Does not go through eliminar, because the permission is checked before the confirmation and
    // that helper would wait for a box that is not shown.
    grilla([&](G& g) {
        elegir(g, 0, true);
        host_.expectMessage("Usuario NO AUTORIZADO a ejecutar la Transaccion Seleccionada",
                            ui::MsgResult::OK);
        g.EliminarDePendientes();
    });
    EXPECT_EQ(pendientes(), 1);
    EXPECT_EQ(auditorias(), 0);
}

// Makes one procedure fail at a time. Whichever of the two has already run, neither the mark nor
// the audit row may remain.
TEST_P(EliminacionForzada, AFailedStepRollsTheWholeRemovalBack) {
    struct Caso {
        const char *procedimiento, *mensaje;
    } casos[] = {{"MODI_IECTASCTESDC", "No se pudo eliminar los pendientes de diferencia de cambio"},
                 {"Alta_Auditoria_NUE", "No se pudo grabar Auditoría"}};
    for (const Caso& c : casos) {
        prueba::CatalogoConFalla catalogo(c.procedimiento, 547);
        const db::Catalogue* propio = s().Catalogo;
        // The session holds a plain pointer to a catalogue that lives for this pass, so the
        // original has to be put back before the pass ends; otherwise the session would point at a
        // destroyed object.
        s().Catalogo = catalogo.get();
        eliminar(ui::MsgResult::Yes, c.mensaje);
        s().Catalogo = propio;
        // The difference is pending again, which also lets the second case run without seeding
        // anew.
        EXPECT_EQ(pendientes(), 1) << c.procedimiento;
        EXPECT_EQ(auditorias(), 0) << c.procedimiento;
        // Checks the key columns as well, since a mark half undone could leave the type "." on a
        // row that still counts as pending.
        EXPECT_TRUE(admin->query("SELECT 1 FROM IECTASCTESDC WHERE DDC_APL_TIPOCONCTACTE IS NOT NULL").eof());
    }
}

}  // namespace
