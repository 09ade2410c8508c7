// The sales voucher's CAE request against the fake AFIP: pesos and dollars, the concept and the
// service dates, the kind-of-good optional, the associated vouchers and period, the receiver's VAT
// condition, and the amounts adding up as AFIP checks them where the form's own total is a cent off.
#include "documents/due_dates/MFRMNovedadesVencimientos.h"
#include "platform/db/Rounding.h"
#include "tests/vouchers/AfipDePrueba.h"
#include "tests/vouchers/sales_invoicing/electronic/ReceptorAFIP.h"
#include "tests/vouchers/withholding/Retenciones.h"
#include "vouchers/sales_invoicing/GrillasFacturacion.h"
#include "vouchers/sales_invoicing/MFRMVentasFacturacionRenglonPedido.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace {

using namespace retenciones;
using namespace vouchers;
using F = MFRMVentasFacturacionRenglonPedido;

// enviado() and cantidad() put this path before the name they are given, so the cases write
// "MonId" for "FeCAEReq/FeDetReq/FECAEDetRequest/MonId".
constexpr const char* kDetalle = "FeCAEReq/FeDetReq/FECAEDetRequest/";

// Each test takes a form from factura(), changes what its case needs, calls SolicitarCAEFactura()
// and reads back the last FECAESolicitar the fake received through enviado(), numero() and
// cantidad(). The form and the helpers also communicate through the session's GLO_ values, so
// changes belong after factura(), which sets several of them again.
class CAEFacturacion : public Retenciones {
  protected:
    void SetUp() override {
        Retenciones::SetUp();
        // A skip raised in the base SetUp only returns from that function, so this one has to stop
        // by itself before it uses the session or the connection.
        if (IsSkipped()) return;
        afip.Preparar(s(), *admin);
        facturacion::ReceptorInscriptoAFIP(*admin);
        // The associated vouchers of the cases are cited as "DA" of branch 1, and the AFIP type
        // they expect, "1", is the TCO_DOCCONTABLE given here.
        prueba::fila(*admin, "IETCOMPROBSUC",
                     {{"TCO_TIPO", Value("DA")},
                      {"TCO_SUCURSAL", Value(i16(1))},
                      {"TCO_LETRA", Value("A")},
                      {"TCO_TIPOTALONARIO", Value(i16(3))},
                      {"TCO_DOCCONTABLE", Value("1")}});
        // Last number authorised at point of sale 3 for type 1, so the first invoice a test gets
        // authorised is 42, the one the rounding test looks up.
        wsfe.setLast(3, 1, 41);
        wsfe.setLast(3, 3, 11);
    }
    void TearDown() override {
        // A test that returns early at a failed ASSERT never reaches its own reset, so the
        // session's reference to the editor is dropped here too.
        if (!IsSkipped()) s().GLO_EditorVencimientos.reset();
        Retenciones::TearDown();
    }

    // An invoice "A" at point of sale 3 for account 1-100, with one rate row and one line of input kind
    // "A"; the request goes to the fake AFIP.
    std::unique_ptr<F> factura() {
        // No test of this fixture saves its voucher, and an authorised CAE stays in this table
        // until a save commits. Without the delete, a row left by the previous case could stand in
        // for the request this form has to send.
        admin->execute("DELETE FROM WSFECAEPENDIENTES");
        // These values live in the session, not in the form: nota() changes the type and the AFIP
        // document, and the dollar cases change the currency. Setting them for each form keeps one
        // case from leaking into the next.
        s().GLO_TipoComprobante = "DA";
        s().GLO_DocContableAFIP = 1;
        s().GLO_SubdiarioIva = "V";
        s().GLO_MonedaImpresionComprobante = 1;
        auto f = std::make_unique<F>(s());
        f->FTXTCodigoComprobante.setText("FV");
        f->FTXTLetracomprobante.setText("A");
        f->FPLISucursal.setText("3");
        f->FPDTFecha.setText("05/03/2024");
        f->FPLIDNICUIT.setText("80");
        f->FMSKDnicuit.setText("20-12345678-6");
        // The account is queried here, so a test that changes MAESTROCUENTAS does it before
        // calling factura().
        f->RsCuenta = admin->query("SELECT * FROM MAESTROCUENTAS WHERE MAE_CODIGO = 100");
        f->LOC_Comportamiento93 = "N";
        f->MCBXMoneda.addItem("Pesos", 1);
        f->MCBXMoneda.addItem("Dólares", 2);
        f->MCBXMoneda.setListIndex(0);
        // With tab 3 visible the request carries an associated period or the marked vouchers, so
        // it starts hidden and the cases that want it show it.
        f->Stabsolapas.setTabVisible(3, false);
        alicuotas(*f, {{21, 100, 21}});
        f->FPDSTotal.setText("121.00");
        lineas(*f, {"A"});
        // The form sends through this callable, which leads to the fake. A test can also call it
        // directly with a voucher it has altered.
        f->SolicitarComprobante = afip.Enviador(s());
        return f;
    }
    // The rate is a percentage and the amounts are in pesos, also for a voucher in dollars.
    struct Alicuota {
        double tasa, neto, iva;
    };
    static void alicuotas(F& f, const std::vector<Alicuota>& filas) {
        // The rows replace those factura() loaded; they are not added to them.
        f.TablaAlicuotasIva.clear();
        double iva = 0;
        for (const Alicuota& a : filas) {
            f.TablaAlicuotasIva.push_back({a.tasa, db::Currency::fromDouble(a.neto),
                                           db::Currency::fromDouble(a.iva), 0, db::Currency{}});
            iva += a.iva;
        }
        // The form's total rounds once, after adding: 2.114 + 1.004 = 3.118 gives 3.12, while
        // rounding each rate first gives 2.11 + 1.00 = 3.11. The rounding test rests on that cent.
        f.TotalIva = db::roundHalfEven(iva, 2);
    }
    // One line per input kind, kind of good 1.
    static void lineas(F& f, const std::vector<const char*>& insumos, const char* bien = "1") {
        ui::Grid& g = f.FSPRFacturaRenglon;
        // An empty list leaves the grid with no rows and the loop does nothing, which is the
        // voucher without lines.
        g.setMaxRows(static_cast<int>(insumos.size()));
        for (int fila = 1; fila <= g.maxRows(); ++fila) {
            // Grid rows count from 1 and the vector from 0.
            g.setText(fila, RenColTipoInsumo, insumos[fila - 1]);
            g.setText(fila, RenColTipoBien, bien);
        }
    }
    // The instalment editor's plan: one instalment due on `vencimiento` of `enMoneda`.
    void cuota(const std::string& vencimiento, const std::string& enMoneda) {
        auto e = std::make_shared<documents::MFRMNovedadesVencimientos>(s());
        e->FSPRVencimientos.setMaxRows(1);
        e->FSPRVencimientos.setText(1, e->ColVencimiento, vencimiento);
        // The amount is in the voucher's currency: a form total of 126000.00 pesos at a rate of
        // 1000 takes an instalment of 126.
        e->FSPRVencimientos.setText(1, e->ColImporteMoneda, enMoneda);
        editor = e;
        s().GLO_EditorVencimientos = e;
    }
    // A note of that AFIP type applied to invoices DA 1-<numero> of that date, one application row each.
    void nota(F& f, std::int16_t tipoAFIP, const std::vector<const char*>& numeros, const char* fecha) {
        // This overrides what factura() has just set, so a note is prepared after the form is
        // created, never before.
        s().GLO_TipoComprobante = "TA";
        s().GLO_DocContableAFIP = tipoAFIP;
        ui::Grid& a = f.FSPRFacturaAplicacion;
        a.setMaxRows(static_cast<int>(numeros.size()));
        for (int fila = 1; fila <= a.maxRows(); ++fila) {
            a.setText(fila, AplColTipoRM, "DA");
            a.setText(fila, AplColSucursalRM, "1");
            a.setText(fila, AplColNumeroRM, numeros[static_cast<std::size_t>(fila - 1)]);
            a.setText(fila, AplColFechaRM, fecha);
        }
    }
    // nullopt means either that no request was sent or that the element is missing, so a case
    // expecting an absent element first asserts that the request succeeded. Where an element
    // repeats, the first one is read: with vouchers 7 and 8 associated, the expected Nro is "7".
    std::optional<std::string> enviado(const std::string& campo) const {
        auto r = wsfe.lastRequest("FECAESolicitar");
        if (!r) return std::nullopt;
        return r->value(kDetalle + campo);
    }
    // A missing element reads as -1, which no case expects, so it fails the comparison instead of
    // passing as a zero.
    double numero(const std::string& campo) const {
        auto v = enviado(campo);
        return v ? std::stod(*v) : -1;
    }
    // Returns -1 when nothing was sent, to tell that from a request holding none of the element.
    int cantidad(const std::string& campo) const {
        auto r = wsfe.lastRequest("FECAESolicitar");
        return r ? r->count(kDetalle + campo) : -1;
    }

    prueba::AfipDePrueba afip{"facturacion_wsfe"};
    // Refers to a member of afip, so afip has to stay declared above it.
    testnet::FakeWsfe& wsfe = afip.wsfe;
    std::shared_ptr<documents::MFRMNovedadesVencimientos> editor;
};
ORV_ON_BOTH_ENGINES(CAEFacturacion);

// Each case's form, and what AFIP received of it (a value of nullopt: the element is not sent).
TEST_P(CAEFacturacion, WhatEachVoucherSends) {
    using Valores = std::map<std::string, std::optional<std::string>>;
    // preparar runs on a fresh form. The expected numbers are kept apart from the texts because
    // they are compared by value, however many decimals the request writes; the last two maps can
    // be left out.
    struct Caso {
        const char* nombre;
        std::function<void(F&)> preparar;
        Valores textos;
        std::map<std::string, double> numeros = {};
        std::map<std::string, int> cantidades = {};
    };
    const std::vector<Caso> casos{
        {"pesos",
         [](F&) {},
         {{"MonId", "PES"},
          {"Concepto", "1"},
          {"CondicionIVAReceptorId", "1"},
          {"FchServDesde", std::nullopt},
          {"Opcionales/Opcional/Id", "5"},
          {"Opcionales/Opcional/Valor", "1"}},
         {{"MonCotiz", 1}, {"ImpTotal", 121}, {"ImpNeto", 100}, {"ImpIVA", 21}, {"Iva/AlicIva/Importe", 21}}},
        {"dolares",
         [this](F& f) {
             // The behaviour flag, the chosen currency and the session's printing currency are set
             // together here, and again in the dollar part of the rounding test.
             f.LOC_Comportamiento93 = "S";
             f.MCBXMoneda.setListIndex(1);
             s().GLO_MonedaImpresionComprobante = 2;
             f.FPDSCotizacionDolar.setText("1000");
             // The request divides by the rate: 100000 gives a net of 100 and 21000 a VAT of 21.
             // The row at rate 0 goes to ImpOpEx as 5000 / 1000 = 5, and 100 + 21 + 5 makes the
             // total of 126.
             alicuotas(f, {{21, 100000, 21000}, {0, 5000, 0}});
             f.FPDSTotal.setText("126000.00");
             cuota("20/03/2024", "126");
         },
         {{"MonId", "DOL"}},
         {{"MonCotiz", 1000},
          {"ImpTotal", 126},
          {"ImpNeto", 100},
          {"ImpIVA", 21},
          {"ImpOpEx", 5},
          {"Iva/AlicIva/BaseImp", 100}}},
        {"servicios sin periodo: la fecha del comprobante y el primer vencimiento",
         [this](F& f) {
             // Kinds "A" and "S" together give concept 3, where "A" alone gives 1 in the first
             // case. Kind of good "4" sends no optional, while "1" sends optional 5.
             lineas(f, {"A", "S"}, "4");
             cuota("20/03/2024", "121");
         },
         {{"Concepto", "3"},
          {"FchServDesde", "20240305"},
          {"FchServHasta", "20240305"},
          {"FchVtoPago", "20240320"},
          {"Opcionales", std::nullopt}}},
        {"sin renglones, un vencimiento anterior al comprobante",
         [this](F& f) {
             lineas(f, {});
             // The instalment falls before the voucher's date, 05/03/2024, and the payment date
             // sent is moved up to that date.
             cuota("01/03/2024", "121");
         },
         {{"Concepto", "3"}, {"FchVtoPago", "20240305"}}},
        {"solapa 3 sin marcas: el periodo asociado",
         [](F& f) {
             lineas(f, {"S"});
             // The tab is visible but no voucher is marked, so the form's dates go out both as the
             // associated period and as the service dates.
             f.Stabsolapas.setTabVisible(3, true);
             f.FPDTFechaDesde.setText("01/02/2024");
             f.FPDTFechaHasta.setText("29/02/2024");
         },
         {{"PeriodoAsoc/FchDesde", "20240201"},
          {"PeriodoAsoc/FchHasta", "20240229"},
          {"FchServDesde", "20240201"},
          {"FchServHasta", "20240229"},
          {"CbtesAsoc", std::nullopt}}},
        {"solapa 3 con una marca",
         [](F& f) {
             f.Stabsolapas.setTabVisible(3, true);
             ui::Grid& c = f.FSPRAplicacionComprobantes;
             c.setMaxRows(2);
             for (int fila : {1, 2}) {
                 // Only row 1, voucher 7, is marked. Row 2 is complete but unmarked, so a count of
                 // 1 shows that the mark decides, and one mark is enough to leave the period out.
                 c.setText(fila, CbteColMarca, fila == 1 ? "1" : "0");
                 c.setText(fila, CbteColFecha, "01/03/2024");
                 c.setText(fila, CbteColTipo, "DA");
                 c.setText(fila, CbteColSucursal, "1");
                 c.setText(fila, CbteColNumero, std::to_string(6 + fila));
             }
         },
         {{"CbtesAsoc/CbteAsoc/Tipo", "1"},
          {"CbtesAsoc/CbteAsoc/Nro", "7"},
          {"CbtesAsoc/CbteAsoc/CbteFch", "20240301"},
          {"PeriodoAsoc", std::nullopt}},
         {},
         {{"CbtesAsoc/CbteAsoc", 1}}},
        {"nota de credito: las corridas de filas de un comprobante, una vez",
         [this](F& f) {
             // Four application rows give two associated vouchers, since the three consecutive
             // rows of 7 count once.
             nota(f, 3, {"7", "7", "7", "8"}, "01/03/2024");
         },
         {{"CbtesAsoc/CbteAsoc/Nro", "7"}, {"CbtesAsoc/CbteAsoc/Tipo", "1"}},
         {},
         {{"CbtesAsoc/CbteAsoc", 2}}},
        {"nota de credito de credito electronica (208): sus comprobantes asociados",
         [this](F& f) {
             nota(f, 208, {"9", "9", "10"}, "02/03/2024");
         },
         {{"CbtesAsoc/CbteAsoc/Nro", "9"},
          {"CbtesAsoc/CbteAsoc/Tipo", "1"},
          {"CbtesAsoc/CbteAsoc/CbteFch", "20240302"}},
         {},
         {{"CbtesAsoc/CbteAsoc", 2}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        auto f = factura();
        c.preparar(*f);
        ASSERT_TRUE(f->SolicitarCAEFactura());
        // A CAE has 14 characters, but so does the string of zeros a failed request leaves, so
        // this says something only after the assertion above.
        EXPECT_EQ(s().GLO_CAEComprobante.size(), 14u);
        for (const auto& [campo, valor] : c.textos) EXPECT_EQ(enviado(campo), valor) << campo;
        for (const auto& [campo, valor] : c.numeros) EXPECT_DOUBLE_EQ(numero(campo), valor) << campo;
        for (const auto& [campo, n] : c.cantidades) EXPECT_EQ(cantidad(campo), n) << campo;
        // factura() does not clear the instalment plan, and the next case would otherwise inherit
        // this one's due date.
        s().GLO_EditorVencimientos.reset();
    }
}

// The surcharge of a receiver not categorised ("IVA No Categorizado"): its base is the net plus the VAT
// for VAT status 5, the net alone for another; the internal taxes are "Impuesto Fiscal" (id 2) for a
// company of type "C" and "Impuestos Internos" (id 4) for any other.
TEST_P(CAEFacturacion, TheTaxItemsFollowTheVatStatusAndTheCompanyType) {
    // The fixture only loads VAT status 1, and a condition needs its AFIP id for the request to go
    // out.
    prueba::fila(*admin, "CONDICIONIVA",
                 {{"IVA_CODIGO", Value(i16(5))},
                  {"IVA_SITUACION", Value("Consumidor Final")},
                  {"IVA_DISCRIMINAIVA", Value("N")},
                  {"IVA_CODIGOAFIP", Value(i16(5))}});
    for (const auto& [situacion, base] : {std::pair{5, 121.0}, std::pair{1, 100.0}}) {
        SCOPED_TRACE(situacion);
        admin->execute("UPDATE MAESTROCUENTAS SET MAE_SITUACIONIVA = ? WHERE MAE_CODIGO = 100",
                       {Value(i16(situacion))});
        auto f = factura();
        // The expected rate of 10.5 is 50% of the 21% rate, and it stays the same whether the base
        // is 121 or 100.
        f->TablaAlicuotasIva[0].TasaAcrecentamiento = 50;
        f->TablaAlicuotasIva[0].Acrecentamiento = db::Currency::fromDouble(10.5);
        f->TotalAcrecIva = 10.5;
        // The total has to include the surcharge, 100 + 21 + 10.50, because a total that strays
        // from the sum of the items stops the request.
        f->FPDSTotal.setText("131.50");
        ASSERT_TRUE(f->SolicitarCAEFactura());
        EXPECT_EQ(enviado("Tributos/Tributo/Id"), "1");
        EXPECT_EQ(enviado("Tributos/Tributo/Desc"), "IVA No Categorizado");
        EXPECT_DOUBLE_EQ(numero("Tributos/Tributo/BaseImp"), base);
        EXPECT_DOUBLE_EQ(numero("Tributos/Tributo/Alic"), 10.5);
        EXPECT_DOUBLE_EQ(numero("Tributos/Tributo/Importe"), 10.5);
    }
    admin->execute("UPDATE MAESTROCUENTAS SET MAE_SITUACIONIVA = 1 WHERE MAE_CODIGO = 100");
    for (const auto& [tipo, id, descripcion] :
         {std::tuple{"C", "2", "Impuesto Fiscal"}, std::tuple{"A", "4", "Impuestos Internos"}}) {
        SCOPED_TRACE(tipo);
        auto f = factura();
        f->LOC_TipoEmpresa = tipo;
        f->FPDSImpuestosInternos.setText("5.00");
        // 121 plus the 5.00 of internal taxes, which are sent with a base of 0.
        f->FPDSTotal.setText("126.00");
        ASSERT_TRUE(f->SolicitarCAEFactura());
        EXPECT_EQ(enviado("Tributos/Tributo/Id"), id);
        EXPECT_EQ(enviado("Tributos/Tributo/Desc"), descripcion);
        EXPECT_DOUBLE_EQ(numero("Tributos/Tributo/Importe"), 5);
        EXPECT_DOUBLE_EQ(numero("Tributos/Tributo/BaseImp"), 0);
    }
}

// A condition without AFIP id stops before anything is sent.
TEST_P(CAEFacturacion, AConditionWithoutAFIPId) {
    admin->execute("UPDATE CONDICIONIVA SET IVA_CODIGOAFIP = NULL");
    auto f = factura();
    // Two boxes come in this order: the reason first, then the general notice that no CAE was
    // obtained.
    host_.expectMessage("no tiene su código de AFIP", ui::MsgResult::OK, "Atención");
    host_.expectMessage("No Se Pudo Obtener el CAE.-", ui::MsgResult::OK, "Atención");
    EXPECT_FALSE(f->SolicitarCAEFactura());
    EXPECT_EQ(wsfe.requestCount("FECAESolicitar"), 0);
    EXPECT_EQ(s().GLO_CAEComprobante, "00000000000000");
}

// Two rates whose VAT rounds a cent below the form's total VAT: the request's VAT, net and total are
// the sums of the rounded items and AFIP accepts it, in pesos and in dollars; the same request with
// the VAT and total the form shows is refused; a total further off stops before anything is sent.
TEST_P(CAEFacturacion, TheAmountsAddUpAsAFIPChecksThem) {
    auto centavoDeMas = [&](F& f) {
        // The nets add up to 20, so the form shows 20 + 3.12 = 23.12 where the rounded items give
        // 20 + 3.11 = 23.11.
        alicuotas(f, {{21, 10, 2.114}, {10.5, 10, 1.004}});
        EXPECT_DOUBLE_EQ(f.TotalIva, 3.12);
        f.FPDSTotal.setText("23.12");
    };
    {
        SCOPED_TRACE("pesos");
        auto f = factura();
        centavoDeMas(*f);
        std::string diferencia;
        // Builds the voucher without sending it. An empty diferencia means the cent between the
        // form's total and the items was taken as rounding.
        documents::ComprobanteWSFE c = f->ArmarComprobanteElectronico(diferencia);
        EXPECT_EQ(diferencia, "");
        EXPECT_DOUBLE_EQ(c.ImpIVA, 3.11);
        EXPECT_DOUBLE_EQ(c.ImpNeto, 20);
        EXPECT_DOUBLE_EQ(c.ImpTotal, 23.11);
        // Built with the form's VAT and total, AFIP refuses it.
        documents::ComprobanteWSFE formulario = c;
        // 20 + 3.12 does add up to 23.12, so what disagrees is the VAT total against its items,
        // which sum 3.11.
        formulario.ImpIVA = f->TotalIva;
        formulario.ImpTotal = 23.12;
        host_.expectMessage("10051", ui::MsgResult::OK, "Errores AFIP - Solicitud Rechazada ");
        EXPECT_FALSE(f->SolicitarComprobante(formulario));
        // The refusal above used up no number, so this request is still authorised as 42.
        ASSERT_TRUE(f->SolicitarCAEFactura());
        EXPECT_DOUBLE_EQ(numero("ImpTotal"), 23.11);
        EXPECT_DOUBLE_EQ(wsfe.voucher(3, 1, 42)->impIva, 3.11);
    }
    {
        SCOPED_TRACE("dolares");
        auto f = factura();
        centavoDeMas(*f);
        f->LOC_Comportamiento93 = "S";
        f->MCBXMoneda.setListIndex(1);
        s().GLO_MonedaImpresionComprobante = 2;
        f->FPDSCotizacionDolar.setText("4");
        // 23.12 / 4 = 5.78, the same total the converted items give: 5 of net plus 0.53 + 0.25 of
        // VAT.
        cuota("05/03/2024", "5.78");
        ASSERT_TRUE(f->SolicitarCAEFactura());
        EXPECT_DOUBLE_EQ(numero("ImpNeto"), 5);
        EXPECT_DOUBLE_EQ(numero("ImpIVA"), 0.78);  // 2.11 / 4 and 1.00 / 4, each to cents
        EXPECT_DOUBLE_EQ(numero("ImpTotal"), 5.78);
        s().GLO_EditorVencimientos.reset();
    }
    {
        SCOPED_TRACE("total fuera del redondeo");
        auto f = factura();
        centavoDeMas(*f);
        f->FPDSTotal.setText("23.20");
        // The fake has already counted the requests of the blocks above, so the check compares
        // with this figure and not with zero.
        const int pedidos = wsfe.requestCount("FECAESolicitar");
        // The message quotes the sum of the items, 23.11. The form's 23.20 is nine cents away,
        // against the single cent accepted above.
        host_.expectMessage("no coincide con la suma de sus importes para AFIP (23.11)", ui::MsgResult::OK,
                            "Atención");
        EXPECT_FALSE(f->SolicitarCAEFactura());
        EXPECT_EQ(wsfe.requestCount("FECAESolicitar"), pedidos);
    }
}

}  // namespace
