// The current-account voucher grid, shown through the test host: what each side lists, the form each
// voucher opens in, the permission asked before opening, the vouchers that cannot be added here, the
// carátula filter of the exchange-difference notes and an empty date range.
#include "tests/vouchers/withholding/Retenciones.h"
#include "vouchers/exchange_difference/MFRMGrillaComprobanteCtasCtes.h"
#include "vouchers/withholding/CodigosRetencion.h"

namespace {

using namespace retenciones;
using vouchers::MFRMGrillaComprobanteCtasCtes;

constexpr const char* kGrilla = "MFRMGrillaComprobanteCtasCtes";

class GrillaComprobantes : public Retenciones {
  protected:
    void SetUp() override {
        Retenciones::SetUp();
        if (IsSkipped()) return;
        s().Ini.GLO_ComprobanteVentaA = "FA";
        s().Ini.GLO_ComprobanteDebitoVentaA = "ND";
        s().Ini.GLO_ComprobanteCreditoVentaA = "NC";
        const char* codigos[][3] = {{"FA", "FV", "Factura A"},
                                    {"NC", "NCRE", "Nota de Crédito A"},
                                    {"ND", "NDEB", "Nota de Débito A"},
                                    {"ND", "NDDC", "Nota de Débito Dif. Cambio"},
                                    {"NC", "NCDC", "Nota de Crédito Dif. Cambio"},
                                    {"CA", "NCRE", "Nota de Crédito de Compra"},
                                    {"CA", "NDEB", "Nota de Débito de Compra"},
                                    {"CA", "NCDC", "Nota de Crédito Dif. Cambio Compra"},
                                    {"MA", "DCAPL", "Aplicación Dif. Cambio"}};
        for (const auto& c : codigos)
            prueba::fila(*admin, "IETCOMPROBTCODIGO",
                         {{"TCC_TIPO", Value(c[0])},
                          {"TCC_CODIGO", Value(c[1])},
                          {"TCC_LETRA", Value("A")},
                          {"TCC_DENOMINACION", Value(c[2])}});
    }

    void venta(const char* tipo, const char* codigo, std::int32_t numero, int dia,
               const char* tabla = "FACTURAVENTACABEZA", const char* x = "FVE_") {
        const std::string p = x;
        prueba::Columnas c{{p + "TIPOCOMPROBANTE", Value(tipo)},
                           {p + "CODIGOCOMPROBANTE", Value(codigo)},
                           {p + "LETRACOMPROBANTE", Value("A")},
                           {p + "SUCURSALCOMPROBANTE", Value(i16(1))},
                           {p + "NUMEROCOMPROBANTE", Value(numero)},
                           {p + "FECHA", Value(db::DateTime::date(2024, 3, dia))},
                           {p + "CODIGOUENCTA", Value(i16(1))},
                           {p + "CODIGOMAE", Value(100)},
                           {p + "OBSERVACIONES", Value("Observación " + std::to_string(numero))}};
        if (p == "LCA_") {
            c.emplace_back("LCA_CODIGOUEN", Value(i16(1)));
            c.emplace_back("LCA_NUMEROLIQUIDACION", Value(numero));
        }
        prueba::fila(*admin, tabla, c);
    }
    // A detail line of a voucher: the first one, invoicing an order (`pedido` not 0) or not.
    void renglon(const char* tabla, const char* x, const char* tipo, const char* codigo, std::int32_t numero,
                 int dia, std::int32_t pedido = 0) {
        const std::string p = x;
        prueba::Columnas c{
            {p + "TIPOCOMPROBANTE", Value(tipo)},     {p + "CODIGOCOMPROBANTE", Value(codigo)},
            {p + "LETRACOMPROBANTE", Value("A")},     {p + "SUCURSALCOMPROBANTE", Value(i16(1))},
            {p + "NUMEROCOMPROBANTE", Value(numero)}, {p + "FECHA", Value(db::DateTime::date(2024, 3, dia))},
            {p + "CODIGOUENCTA", Value(i16(1))},      {p + "CODIGOMAE", Value(100)},
            {p + "NUMERORENGLON", Value(i16(1))}};
        if (p == "RVE_") c.emplace_back("RVE_PEDIDONUMERO", Value(pedido));
        prueba::fila(*admin, tabla, c);
    }

    // The grid as the menu opens it; the script drives it and leaves through Salir.
    void grilla(const char* comun, const std::function<void(MFRMGrillaComprobanteCtasCtes&)>& script) {
        host_.onModal(kGrilla, [&](ui::Form& f) {
            auto& g = static_cast<MFRMGrillaComprobanteCtasCtes&>(f);
            g.FPDTFechadesde.setText("01/03/2024");
            script(g);
            if (g.isVisible()) g.clickControl(g.SCMDSalir);
        });
        forms::Apertura a{s(), kGrilla};
        a.propiedades = {{"ComunDifCambio", Value(comun)}, {"PrimeraActivacion", Value(true)}};
        ASSERT_TRUE(forms::AbrirFormulario(a));
    }
    // A side chosen (its click runs).
    static void lado(MFRMGrillaComprobanteCtasCtes&, ui::OptionButton& o) { o.setValue(true); }
    static void elegir(MFRMGrillaComprobanteCtasCtes& g, const std::string& codigo) {
        for (int i = 0; i < g.MDBCComprobantes.listCount(); ++i)
            if (vouchers::LeerItemComprobante(g.MDBCComprobantes.list(i)).Codigo == codigo)
                g.MDBCComprobantes.setListIndex(i);
        g.clickControl(g.MDBCComprobantes);
    }
    static void fila(MFRMGrillaComprobanteCtasCtes& g, int n) { g.FSPRComprobantes.setActiveCell(n, 1); }
    // The voucher the session's key names, as an opened form would read it.
    std::string clave() const {
        return s_->GLO_Modo + " " + s_->GLO_TipoComprobante + "/" + s_->GLO_CodigoComprobante + " " +
               std::to_string(s_->GLO_NumeroComprobante) + " " + s_->GLO_CuentaYOrden;
    }
};
ORV_ON_BOTH_ENGINES(GrillaComprobantes);

// The sale side with "Todos" lists only FV, NCRE and NDEB, newest first, never an invoice made from
// order lines; a voucher with lines opens in the invoicing form, one without lines in the sales note;
// the copy takes the four visible columns.
TEST_P(GrillaComprobantes, TheSaleSideAndTheFormOfEachVoucher) {
    venta("FA", "FV", 1, 1);
    renglon("FACTURAVENTARENGLON", "RVE_", "FA", "FV", 1, 1);
    venta("NC", "NCRE", 2, 2);
    venta("ND", "NDEB", 3, 3);
    renglon("FACTURAVENTARENGLON", "RVE_", "ND", "NDEB", 3, 3, 50);  // from an order line
    venta("ND", "NDDC", 4, 4);
    venta("MA", "DCAPL", 5, 4);
    std::vector<std::string> abiertas;
    // The note deletes the voucher it was opened to delete.
    prueba::AperturaSustituta nota("MFRMVentasAjustes", [&](forms::Apertura&) {
        abiertas.push_back(clave());
        if (s().GLO_Modo == "B")
            admin->execute("DELETE FROM FACTURAVENTACABEZA WHERE FVE_NUMEROCOMPROBANTE = ?",
                           {Value(s().GLO_NumeroComprobante)});
    });
    std::vector<std::string> facturas;
    prueba::AperturaSustituta facturacion("MFRMVentasFacturacionRenglonPedido",
                                          [&](forms::Apertura&) { facturas.push_back(clave()); });
    grilla("C", [&](MFRMGrillaComprobanteCtasCtes& g) {
        EXPECT_EQ(g.SPNLParcial.caption(), "Comprobantes de Facturación");
        EXPECT_TRUE(g.SOPTVenta.value());
        EXPECT_FALSE(g.SCMDConsultar.enabled());
        EXPECT_EQ(g.MDBCComprobantes.listCount(), 4);  // "Todos" and the three codes
        EXPECT_FALSE(g.SCMDCaratula.visible());
        g.requestFocus(g.FSPRComprobantes);
        ASSERT_EQ(g.FSPRComprobantes.maxRows(), 2);
        EXPECT_EQ(g.FSPRComprobantes.text(1, 2), "NCRE-A-0001-00000002");
        EXPECT_EQ(g.FSPRComprobantes.text(2, 2), "FV-A-0001-00000001");
        EXPECT_EQ(g.FSPRComprobantes.text(1, 3), "(1-100) - Cuenta 100");
        EXPECT_EQ(g.FSPRComprobantes.text(1, 4), "Observación 2");
        EXPECT_TRUE(g.SCMDConsultar.enabled());
        g.clickControl(g.SCMDCopiaralportapapeles);
        EXPECT_EQ(host_.clipboardText().rfind("Fecha\tComprobante\tCuenta\tObservación\r\n", 0), 0u);
        fila(g, 2);
        g.clickControl(g.SCMDConsultar);  // lines: the invoicing form
        EXPECT_TRUE(abiertas.empty());
        fila(g, 1);
        g.clickControl(g.SCMDConsultar);
        g.clickControl(g.SCMDBorrar);
        // Back from the note the list is read again: the deleted voucher is gone.
        ASSERT_EQ(g.FSPRComprobantes.maxRows(), 1);
        EXPECT_EQ(g.FSPRComprobantes.text(1, 2), "FV-A-0001-00000001");
    });
    EXPECT_EQ(abiertas, (std::vector<std::string>{"C NC/NCRE 2 ", "B NC/NCRE 2 "}));
    EXPECT_EQ(facturas, (std::vector<std::string>{"C FA/FV 1 "}));
    EXPECT_EQ(s().GLO_Modo, "");  // emptied on leaving
}

// The purchase side lists the received notes and the settlements made on behalf of others (" (E)");
// such a settlement opens in the sales note; deleting a purchase voucher with lines is not offered yet.
TEST_P(GrillaComprobantes, ThePurchaseSideAndTheSettlementsOnBehalfOfOthers) {
    venta("CA", "NCRE", 7, 2, "FACTURACOMPRACABEZA", "FCO_");
    renglon("FACTURACOMPRARENGLON", "RCO_", "CA", "NCRE", 7, 2);
    venta("CA", "NDEB", 9, 1, "FACTURACOMPRACABEZA", "FCO_");
    venta("CA", "NCDC", 8, 3, "LIQUIDACIONCTAORDENCABEZA", "LCA_");
    std::vector<std::string> abiertas;
    prueba::AperturaSustituta ventas("MFRMVentasAjustes",
                                     [&](forms::Apertura&) { abiertas.push_back(clave()); });
    prueba::AperturaSustituta compras("MFRMComprasAjustes",
                                      [&](forms::Apertura&) { abiertas.push_back("compra " + clave()); });
    host_.expectMessage(ui::MsgIcon::Information, "Opción aún no habilitada", ui::MsgResult::OK,
                        "Información...");
    grilla("C", [&](MFRMGrillaComprobanteCtasCtes& g) {
        lado(g, g.SOPTCompra);
        EXPECT_EQ(g.FPLIcodigoUencuenta.text(), "0");
        g.requestFocus(g.FSPRComprobantes);
        ASSERT_EQ(g.FSPRComprobantes.maxRows(), 3);
        EXPECT_EQ(g.FSPRComprobantes.text(1, 2), "NCDC-A-0001-00000008 (E)");
        EXPECT_EQ(g.FSPRComprobantes.text(1, 13), "S");
        EXPECT_EQ(g.FSPRComprobantes.text(2, 2), "NCRE-A-0001-00000007");
        fila(g, 1);
        g.clickControl(g.SCMDConsultar);
        fila(g, 2);
        g.clickControl(g.SCMDBorrar);  // lines: refused
        fila(g, 3);
        g.clickControl(g.SCMDBorrar);
    });
    EXPECT_EQ(abiertas, (std::vector<std::string>{"C CA/NCDC 8 S", "compra B CA/NDEB 9 "}));
}

// Adding needs a voucher code, and the exchange-difference vouchers come only from their own option;
// none of those opens anything. A sale code other than FV asks how to invoice: "Manual" opens the
// sales note on a new voucher of that code, "Por Conceptos" the invoicing form; a purchase code the
// purchase note.
TEST_P(GrillaComprobantes, WhatCanBeAddedFromTheGrid) {
    struct Caso {
        const char* comun;
        int lado;  // 0 sales, 1 purchases, 2 others
        const char* codigo;
        const char* mensaje;
    };
    const char* kSoloDifCambio =
        "Estos comprobantes solo se pueden agregar desde la opción 'Diferencia de Cotización'";
    const Caso casos[] = {{"C", 0, "", "Debe seleccionar un comprobante"},
                          {"D", 0, "NCDC", kSoloDifCambio},
                          {"D", 0, "NDDC", kSoloDifCambio},
                          {"D", 1, "NCDC", kSoloDifCambio},
                          {"C", 2, "DCAPL", kSoloDifCambio}};
    int abiertas = 0;
    prueba::AperturaSustituta v("MFRMVentasAjustes", [&](forms::Apertura&) { ++abiertas; });
    prueba::AperturaSustituta c("MFRMComprasAjustes", [&](forms::Apertura&) { ++abiertas; });
    prueba::AperturaSustituta a("MFRMAplicacionDifCambio", [&](forms::Apertura&) { ++abiertas; });
    for (const Caso& k : casos) {
        SCOPED_TRACE(std::string(k.comun) + " " + k.codigo);
        host_.expectMessage(ui::MsgIcon::Exclamation, k.mensaje, ui::MsgResult::OK, "Atención");
        // A refused code leaves the focus to the grid, which reads the (empty) list again.
        if (*k.codigo) host_.expectMessage("No Hay Registros para Visualizar", ui::MsgResult::OK);
        grilla(k.comun, [&](MFRMGrillaComprobanteCtasCtes& g) {
            if (k.lado == 1) lado(g, g.SOPTCompra);
            if (k.lado == 2) lado(g, g.SOPTOtros);
            if (*k.codigo) elegir(g, k.codigo);
            EXPECT_EQ(g.SCMDCaratula.visible(),
                      std::string(k.codigo) == "NCDC" || std::string(k.codigo) == "NDDC");
            g.clickControl(g.SCMDAgregar);
        });
    }
    EXPECT_EQ(abiertas, 0);

    std::vector<std::string> notas;
    prueba::AperturaSustituta ventas("MFRMVentasAjustes", [&](forms::Apertura& ap) {
        notas.push_back(s().GLO_Modo + " " + s().GLO_CodigoComprobanteAlta + " " +
                        (ap.propiedadBool("SinPercepcionIIBB", true) ? "con" : "sin") + " " +
                        std::to_string(s().GLO_SucursalComprobante) + "-" +
                        std::to_string(s().GLO_NumeroComprobante) + " " +
                        std::to_string(s().GLO_UenCuentaComprobante) + "-" +
                        std::to_string(s().GLO_CodigoCuentaComprobante));
    });
    prueba::AperturaSustituta compras("MFRMComprasAjustes", [&](forms::Apertura&) {
        notas.push_back("compra " + s().GLO_CodigoComprobante + " " + s().GLO_LetraComprobante + ".");
    });
    prueba::AperturaSustituta facturacion("MFRMVentasFacturacionRenglonPedido", [&](forms::Apertura&) {
        notas.push_back("factura " + s().GLO_Modo + " " + s().GLO_CodigoComprobanteAlta);
    });
    host_.answerPopup("MNU_TipoFacturacionManual");
    host_.answerPopup("MNU_TipoFacuracionConceptos");
    // The grid reads its list again after each opening, and an empty one says nothing then: the note
    // opened and closed, what the list shows is what is left.
    grilla("C", [&](MFRMGrillaComprobanteCtasCtes& g) {
        elegir(g, "NCRE");
        g.clickControl(g.SCMDAgregar);
        g.clickControl(g.SCMDAgregar);
        lado(g, g.SOPTCompra);
        elegir(g, "NDEB");
        g.clickControl(g.SCMDAgregar);
    });
    EXPECT_EQ(notas, (std::vector<std::string>{"A NCRE sin 0-0 1-0", "factura A NCRE", "compra NDEB  ."}));

    // The kind of invoicing dismissed: nothing opens, and the list read again says it is empty.
    notas.clear();
    host_.answerPopup("");
    host_.expectMessage("No Hay Registros para Visualizar", ui::MsgResult::OK);
    grilla("C", [&](MFRMGrillaComprobanteCtasCtes& g) {
        elegir(g, "NCRE");
        g.clickControl(g.SCMDAgregar);
    });
    EXPECT_TRUE(notas.empty());
}

// The list shows what its filters select as soon as they are set, quietly and leaving the focus where
// the user is: on opening "Todos" for the day, then the voucher chosen, a date typed and left, a code
// without vouchers (Agregar offered, not focused) and another side.
TEST_P(GrillaComprobantes, TheListFollowsItsFiltersAsTheyAreSet) {
    venta("FA", "FV", 2, 2);
    venta("NC", "NCRE", 1, 2);
    venta("FA", "FV", 3, 1);  // the day before
    s().GLO_FechaResto = db::DateTime::date(2024, 3, 2);
    const auto listado = [](const MFRMGrillaComprobanteCtasCtes& g) {
        std::vector<std::string> v;
        for (int f = 1; f <= g.FSPRComprobantes.maxRows(); ++f) v.push_back(g.FSPRComprobantes.text(f, 2));
        return v;
    };
    using Lista = std::vector<std::string>;
    host_.onModal(kGrilla, [&](ui::Form& f) {
        auto& g = static_cast<MFRMGrillaComprobanteCtasCtes&>(f);
        ui::Control* const foco = g.activeControl();
        EXPECT_EQ(listado(g), (Lista{"FV-A-0001-00000002", "NCRE-A-0001-00000001"}));
        EXPECT_TRUE(g.SCMDConsultar.enabled());
        elegir(g, "FV");
        EXPECT_EQ(listado(g), Lista{"FV-A-0001-00000002"});
        EXPECT_EQ(g.activeControl(), &g.MDBCComprobantes);
        g.requestFocus(g.FPDTFechadesde);
        g.typeText("01032024");
        g.pressKey(ui::keys::Tab);
        EXPECT_EQ(listado(g), (Lista{"FV-A-0001-00000002", "FV-A-0001-00000003"}));
        EXPECT_EQ(g.activeControl(), &g.FPDTFechahasta);
        elegir(g, "NDEB");
        EXPECT_TRUE(listado(g).empty());
        EXPECT_EQ(g.activeControl(), &g.MDBCComprobantes);
        EXPECT_TRUE(g.SCMDAgregar.enabled());
        EXPECT_FALSE(g.SCMDConsultar.enabled()) << "no voucher to consult";
        EXPECT_FALSE(g.SCMDBorrar.enabled()) << "no voucher to delete";
        elegir(g, "NCRE");
        EXPECT_EQ(listado(g), Lista{"NCRE-A-0001-00000001"});
        EXPECT_TRUE(g.SCMDConsultar.enabled());
        lado(g, g.SOPTCompra);
        EXPECT_TRUE(listado(g).empty());
        EXPECT_FALSE(g.SCMDConsultar.enabled());
        EXPECT_NE(foco, &g.FSPRComprobantes);
        g.clickControl(g.SCMDSalir);
    });
    forms::Apertura a{s(), kGrilla};
    a.propiedades = {{"ComunDifCambio", Value("C")}, {"PrimeraActivacion", Value(true)}};
    ASSERT_TRUE(forms::AbrirFormulario(a));
}

// A date range that ends before it starts is refused naming the period, before the list is read: it
// lists nothing, the focus goes back to its start, and consult and delete stay off.
TEST_P(GrillaComprobantes, AnInvertedDateRangeIsRefusedAndListsNothing) {
    venta("NC", "NCRE", 2, 2);
    grilla("C", [&](MFRMGrillaComprobanteCtasCtes& g) {
        g.FPDTFechadesde.setText("05/03/2024");
        g.FPDTFechahasta.setText("01/03/2024");
        host_.expectMessage(
            ui::MsgIcon::Exclamation,
            "Verifique el rango de fechas solicitado\r\nPeríodo: el hasta es anterior al desde.",
            ui::MsgResult::OK, "Atención");
        g.requestFocus(g.FSPRComprobantes);
        EXPECT_EQ(host_.pendingAnswers(), 0u);
        EXPECT_EQ(g.activeControl(), &g.FPDTFechadesde);
        EXPECT_EQ(g.FSPRComprobantes.maxRows(), 0);
        EXPECT_FALSE(g.SCMDConsultar.enabled());
        EXPECT_FALSE(g.SCMDBorrar.enabled());
    });
}

// The issued exchange-difference notes: with "NDDC" and a carátula only the notes that settled
// differences of that treasury document.
TEST_P(GrillaComprobantes, TheCaratulaFilterOfTheExchangeDifferenceNotes) {
    venta("ND", "NDDC", 10, 2);
    venta("ND", "NDDC", 11, 3);
    venta("NC", "NCDC", 12, 3);
    prueba::fila(*admin, "IECTASCTESDC", {{"DDC_TIPOENTIDAD", Value(i16(1))},
                                          {"DDC_CODIGOUEN", Value(i16(1))},
                                          {"DDC_CODIGOMAE", Value(100)},
                                          {"DDC_CODIGOCTACTE", Value(1)},
                                          {"DDC_TIPOCONCTACTE", Value("FA")},
                                          {"DDC_CONCEPTOCTACTE", Value("FV")},
                                          {"DDC_LETRACBANTE", Value("A")},
                                          {"DDC_PUNTOVENTACBANTE", Value(i16(1))},
                                          {"DDC_NUMEROCBANTE", Value(1)},
                                          {"DDC_FECHACBANTE", Value(db::DateTime::date(2024, 2, 1))},
                                          {"DDC_CUOTA", Value(i16(1))},
                                          {"DDC_NUMERODC", Value(i16(1))},
                                          {"DDC_SUCURSAL", Value(i16(3))},
                                          {"DDC_CARATULA", Value(77)},
                                          {"DDC_APL_TIPOCONCTACTE", Value("ND")},
                                          {"DDC_APL_CONCEPTOCTACTE", Value("NDDC")},
                                          {"DDC_APL_LETRACBANTE", Value("A")},
                                          {"DDC_APL_PUNTOVENTACBANTE", Value(i16(1))},
                                          {"DDC_APL_NUMEROCBANTE", Value(10)},
                                          {"DDC_APL_FECHACBANTE", Value(db::DateTime::date(2024, 3, 2))}});
    auto numeros = [](const MFRMGrillaComprobanteCtasCtes& g) { return columna(g.FSPRComprobantes, 10); };
    grilla("D", [&](MFRMGrillaComprobanteCtasCtes& g) {
        g.requestFocus(g.FSPRComprobantes);
        EXPECT_EQ(numeros(g), (std::vector<std::string>{"12", "11", "10"}));
        elegir(g, "NDDC");
        EXPECT_TRUE(g.FPLICaratulaNro.visible());
        g.requestFocus(g.FSPRComprobantes);
        EXPECT_EQ(numeros(g), (std::vector<std::string>{"11", "10"}));
        g.requestFocus(g.FPLICaratulaUen);
        g.FPLICaratulaUen.setText("3");
        g.FPLICaratulaNro.setText("77");
        g.requestFocus(g.FSPRComprobantes);
        EXPECT_EQ(numeros(g), std::vector<std::string>{"10"});
        EXPECT_EQ(g.FSPRComprobantes.text(1, 2), "NDDC-A-0001-00000010");
        // Every code again: the carátula hidden and forgotten.
        elegir(g, "");
        EXPECT_FALSE(g.FPLICaratulaNro.visible());
        EXPECT_EQ(g.FPLICaratulaNro.text(), "0");
    });
}

// "Otros": the application vouchers; "&Borrar" opens the application voucher to delete it, after the
// same permission check every opening asks (a refused one opens nothing).
TEST_P(GrillaComprobantes, TheOthersSideDeletesAnApplicationVoucherWhenAllowed) {
    venta("MA", "DCAPL", 5, 4);
    std::vector<std::string> abiertas;
    prueba::AperturaSustituta apl("MFRMAplicacionDifCambio", [&](forms::Apertura& a) {
        abiertas.push_back(clave() + std::to_string(a.propiedad("Consulta").toInt32Or(-1)));
    });
    grilla("C", [&](MFRMGrillaComprobanteCtasCtes& g) {
        lado(g, g.SOPTOtros);
        g.requestFocus(g.FSPRComprobantes);
        ASSERT_EQ(g.FSPRComprobantes.maxRows(), 1);
        g.clickControl(g.SCMDConsultar);  // nothing opens a voucher of this side for a view
        g.clickControl(g.SCMDBorrar);
    });
    EXPECT_EQ(abiertas, std::vector<std::string>{"B MA/DCAPL 5 0"});
    for (const char* boton : {"SCMDConsultar", "SCMDBorrar"})
        admin->execute(
            "INSERT INTO SEG_TRANSACCIONES (TNS_NOMBRESUBSISTEMA, TNS_NOMBREFORMULARIO, TNS_NOMBREOBJETO, "
            "TNS_INDEXOBJETO, TNS_DESCRIPCION, TNS_NIVELVISIBLE, TNS_NIVELENABLED, TNS_NIVELCONTRASENIA) "
            "VALUES ('Orvanel', ?, ?, 0, 'x', 0, 9, 0)",
            {Value(kGrilla), Value(boton)});
    for (int i = 0; i < 2; ++i)
        host_.expectMessage("Usuario NO AUTORIZADO a ejecutar la Transaccion Seleccionada",
                            ui::MsgResult::OK);
    grilla("C", [&](MFRMGrillaComprobanteCtasCtes& g) {
        lado(g, g.SOPTOtros);
        g.requestFocus(g.FSPRComprobantes);
        g.clickControl(g.SCMDConsultar);
        g.clickControl(g.SCMDBorrar);
    });
    EXPECT_EQ(abiertas.size(), 1u);
}

// A double click on a voucher consults it as "Consulta" does; one on the header opens nothing.
TEST_P(GrillaComprobantes, ADoubleClickOnAVoucherConsultsIt) {
    venta("NC", "NCRE", 2, 2);
    std::vector<std::string> abiertas;
    prueba::AperturaSustituta nota("MFRMVentasAjustes",
                                   [&](forms::Apertura&) { abiertas.push_back(clave()); });
    grilla("C", [&](MFRMGrillaComprobanteCtasCtes& g) {
        g.requestFocus(g.FSPRComprobantes);
        ASSERT_EQ(g.FSPRComprobantes.maxRows(), 1);
        g.FSPRComprobantes.onCellDblClick(1, 0);
        EXPECT_TRUE(abiertas.empty());
        g.FSPRComprobantes.onCellDblClick(2, 1);
    });
    EXPECT_EQ(abiertas, std::vector<std::string>{"C NC/NCRE 2 "});
}

// The list opens on the process UEN and shows that UEN's name, not the text of UEN 0; a process UEN
// that does not exist opens quietly on "Todas las Uen" (no lookup, no message). Choosing a side starts
// from every UEN and account, named as their 0 is. The names beside the codes take no typing, and the branch
// filter takes no more than a branch number holds.
TEST_P(GrillaComprobantes, TheProcessUenOpensWithItsName) {
    prueba::uen(*admin, 7, "Sucursal Norte", 0);
    const std::pair<std::int16_t, const char*> casos[] = {{7, "Sucursal Norte"}, {9, "Todas las Uen"}};
    for (const auto& [uen, nombre] : casos) {
        SCOPED_TRACE(uen);
        s().GLO_UenProceso = uen;
        grilla("C", [&](MFRMGrillaComprobanteCtasCtes& g) {
            EXPECT_EQ(g.caption(), "Comprobantes de Cuentas Corrientes");
            EXPECT_EQ(g.MLBLSucursal.caption(), "Sucursal");
            EXPECT_EQ(g.FPLIcodigoUencuenta.text(), std::to_string(uen));
            EXPECT_EQ(g.FTXTNombreuen.text(), nombre);
            g.requestFocus(g.FTXTRazonSocial);
            g.typeText("x");
            EXPECT_EQ(g.FTXTRazonSocial.text(), "Todas las Cuentas");
            g.requestFocus(g.FPLIUENComprobante);
            g.FPLIUENComprobante.selectAll();
            g.typeText("70000");
            EXPECT_EQ(g.FPLIUENComprobante.text(), "7000");
            lado(g, g.SOPTCompra);
            EXPECT_EQ(g.FPLIcodigoUencuenta.text(), "0");
            EXPECT_EQ(g.FTXTNombreuen.text(), "Todas las Uen");
            EXPECT_EQ(g.FTXTRazonSocial.text(), "Todas las Cuentas");
        });
    }
}

}  // namespace
