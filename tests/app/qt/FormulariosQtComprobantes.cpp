// The offscreen form table (FormulariosQt.h): the vouchers: adjustments, withholdings, livestock, tax rolls,
// AFIP control and reprint.
#include "documents/distribution/MFRMFacturaVariosEPDetalle.h"
#include "documents/order_lines/ColumnasRenglonPedido.h"
#include "tests/app/qt/FormulariosQt.h"
#include "treasury/library/Denominaciones.h"
#include "treasury/library/Parametros.h"
#include "vouchers/afip_control/MFRMComprobanteAFIPFE.h"
#include "vouchers/afip_control/MFRMGrillaControl_FE_AFIP.h"
#include "vouchers/exchange_difference/MFRMAplicacionDifCambio.h"
#include "vouchers/exchange_difference/MFRMGrillaComprobanteCtasCtes.h"
#include "vouchers/exchange_difference/MFRMGrillaDiferenciaCambio.h"
#include "vouchers/livestock/MFRMVentasComprasHacienda.h"
#include "vouchers/order_lines/MFRMGeneraPendientes.h"
#include "vouchers/order_lines/MFRMSeleccionRenglonPedido.h"
#include "vouchers/purchase_adjustment/MFRMComprasAjustes.h"
#include "vouchers/purchase_invoicing/MFRMComprasFacturacionRenglonPedido.h"
#include "vouchers/received/IEMFRMSelOrdenCompraCalidad.h"
#include "vouchers/received/MFRMEvaluacionProveedor.h"
#include "vouchers/received/MFRMFacturaVarios.h"
#include "vouchers/reprint/MFRMReimpresionComprobantes.h"
#include "vouchers/sales_adjustment/MFRMVentasAjustes.h"
#include "vouchers/sales_invoicing/GrillasFacturacion.h"
#include "vouchers/sales_invoicing/MFRMExistenciasXDeposito.h"
#include "vouchers/sales_invoicing/MFRMVentasFacturacionRenglonPedido.h"
#include "vouchers/tax_rolls/MFRMDn4212.h"
#include "vouchers/tax_rolls/MFRMDn7007ActualizacionAlicuota.h"
#include "vouchers/tax_rolls/MFRMDn93913CABA.h"
#include "vouchers/withholding/MFRMGrillaComprobantesRetenciones.h"
#include "vouchers/withholding/MFRMVentasComprasRetenciones.h"

#include <QApplication>
#include <QComboBox>
#include <QEventLoop>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>
#include <memory>
#include <string>

namespace formulariosqt {

namespace {

// A stored sales voucher of the demo (number 1 of point 1, five days ago, account 1-1001) opened in a mode.
std::unique_ptr<ui::Form> facturaDemo(Entorno& e, const char* modo, const char* tipo, const char* codigo,
                                      const char* letra) {
    treasury::IECargarParametros(e.s);
    e.s.GLO_TipoComprobante = tipo;
    e.s.GLO_CodigoComprobante = codigo;
    e.s.GLO_LetraComprobante = letra;
    e.s.GLO_SucursalComprobante = 1;
    e.s.GLO_NumeroComprobante = 1;
    e.s.GLO_FechaComprobante =
        db::DateTime::fromSerial(db::DateTime::now().dateOnly().toSerial() - 5).dateOnly();
    e.s.GLO_UenCuentaComprobante = 1;
    e.s.GLO_CodigoCuentaComprobante = 1001;
    return novedades<vouchers::MFRMVentasFacturacionRenglonPedido>(e, modo);
}

// The purchase voucher as the order-line selection's "&Generar" opens it on the demo supplier's pending
// order (Semillería del Sur, NP X-1-000201, 500 kg of wheat seed): the selection stays behind as its
// caller, its row marked.
class CompraDesdeSeleccion : public vouchers::MFRMComprasFacturacionRenglonPedido {
  public:
    explicit CompraDesdeSeleccion(Entorno& e)
        : vouchers::MFRMComprasFacturacionRenglonPedido(e.s), seleccion_(e.s) {
        ui::Grid& g = seleccion_.FSPRPedidosRenglon;
        g.setMaxCols(documents::colpedido::ColumnasRenglonPedido);
        g.setMaxRows(1);
        using namespace documents::colpedido;
        for (const auto& [c, v] :
             std::initializer_list<std::pair<int, const char*>>{{ColMarca, "1"},
                                                                {ColRubro, "IN"},
                                                                {ColArticulo, "1"},
                                                                {ColDescripcion, "SEMILLA DE TRIGO"},
                                                                {ColCantidad, "500"},
                                                                {ColUnidad, "KG"},
                                                                {ColPrecio, "12.5"},
                                                                {ColMoneda, "1"},
                                                                {ColPedidoTipo, "PE"},
                                                                {ColPedidoCodigo, "NP"},
                                                                {ColPedidoLetra, "X"},
                                                                {ColPedidoSucursal, "1"},
                                                                {ColPedidoNumero, "201"},
                                                                {ColPedidoRenglon, "1"},
                                                                {ColPendiente, "500"},
                                                                {ColFechaImplementacion, "01/01/2020"},
                                                                {ColPedido, "NP-01-000201/1"},
                                                                {ColFechaPedido, "20/02/2024"},
                                                                {ColIdentificacion, "0"},
                                                                {ColTipoInsumo, "A"}})
            g.setText(1, c, v);
        ObjetoLlamador = &seleccion_;
    }

  private:
    vouchers::MFRMSeleccionRenglonPedido seleccion_;
};

const Caso kCasos[] = {
    {"MFRMDn7007ActualizacionAlicuota",
     [](Entorno& e) { return conPrimeraActivacion<vouchers::MFRMDn7007ActualizacionAlicuota>(e.s); }},
    {"MFRMDn7007ActualizacionAlicuota_Monotributo",
     [](Entorno& e) -> std::unique_ptr<ui::Form> {
         auto f = conPrimeraActivacion<vouchers::MFRMDn7007ActualizacionAlicuota>(e.s);
         static_cast<vouchers::MFRMDn7007ActualizacionAlicuota&>(*f).MonotributistaLocal = true;
         return f;
     }},
    {"MFRMDn4212", [](Entorno& e) { return conPrimeraActivacion<vouchers::MFRMDn4212>(e.s); }},
    {"MFRMDn93913CABA", [](Entorno& e) { return conPrimeraActivacion<vouchers::MFRMDn93913CABA>(e.s); }},
    {"MFRMGrillaComprobantesRetenciones",
     [](Entorno& e) {
         e.s.GLO_TipoProceso = "R";
         return conPrimeraActivacion<vouchers::MFRMGrillaComprobantesRetenciones>(e.s);
     }},
    // As the demo receipt's "&RET." opens it: the sales side of account 1-1002.
    {"MFRMGrillaComprobantesRetenciones_Recibo",
     [](Entorno& e) -> std::unique_ptr<ui::Form> {
         e.s.GLO_TipoProceso = "R";
         auto f = conPrimeraActivacion<vouchers::MFRMGrillaComprobantesRetenciones>(e.s);
         auto& g = static_cast<vouchers::MFRMGrillaComprobantesRetenciones&>(*f);
         g.ParCompraVenta = "V";
         g.FPLIcodigoUencuenta.setText("1");
         g.FPLICodigoCuenta.setText("1002");
         g.FTXTNombreuen.setText(treasury::ObtenerDenominacionSucursal(e.s, 1));
         g.FTXTRazonSocial.setText(treasury::ObtenerRazonSocialCuenta(e.s, 1, 1002));
         return f;
     }},
    {"MFRMVentasComprasRetenciones",
     [](Entorno& e) {
         treasury::IECargarParametros(e.s);  // as the main menu left them (the currencies)
         e.s.GLO_CompraVenta = "V";
         return novedades<vouchers::MFRMVentasComprasRetenciones>(e, "A");
     }},
    {"MFRMVentasComprasHacienda",
     [](Entorno& e) {
         treasury::IECargarParametros(e.s);
         e.s.GLO_TipoLiquidacion = "P";
         // No stored settlement: the form stays cleared; the taxpayer frame shown for its layout.
         auto f = novedades<vouchers::MFRMVentasComprasHacienda>(e, "C");
         static_cast<vouchers::MFRMVentasComprasHacienda&>(*f).SFRMContribuyente.setVisible(true);
         return f;
     }},
    {"MFRMVentasAjustes",
     [](Entorno& e) {
         treasury::IECargarParametros(e.s);
         e.s.GLO_CodigoComprobanteAlta = "NCRE";  // a credit note from the main menu
         return novedades<vouchers::MFRMVentasAjustes>(e, "A");
     }},
    {"MFRMComprasAjustes",
     [](Entorno& e) {
         treasury::IECargarParametros(e.s);
         e.s.GLO_CodigoComprobante = "NCRE";  // a credit note from the main menu
         return novedades<vouchers::MFRMComprasAjustes>(e, "A");
     }},
    // The applications of one difference (no header; the demo has none, which it says).
    {"MFRMAplicacionDifCambio",
     [](Entorno& e) -> std::unique_ptr<ui::Form> {
         treasury::IECargarParametros(e.s);
         e.s.GLO_Modo = "C";
         e.s.GLO_UenCuentaComprobante = 1;
         e.s.GLO_CodigoCuentaComprobante = 1001;
         auto f = std::make_unique<vouchers::MFRMAplicacionDifCambio>(e.s);
         f->Consulta = 1;
         f->PrimeraActivacion = true;
         return f;
     }},
    {"MFRMGrillaComprobanteCtasCtes",
     [](Entorno& e) -> std::unique_ptr<ui::Form> {
         auto f = std::make_unique<vouchers::MFRMGrillaComprobanteCtasCtes>(e.s);
         f->ComunDifCambio = "C";
         f->PrimeraActivacion = true;
         return f;
     }},
    {"MFRMGrillaControl_FE_AFIP",
     [](Entorno& e) { return conPrimeraActivacion<vouchers::MFRMGrillaControl_FE_AFIP>(e.s); }},
    {"MFRMGrillaDiferenciaCambio",
     [](Entorno& e) { return conPrimeraActivacion<vouchers::MFRMGrillaDiferenciaCambio>(e.s); }},
    // Without its first activation: the offscreen run asks AFIP nothing; the register button shown.
    {"MFRMComprobanteAFIPFE",
     [](Entorno& e) -> std::unique_ptr<ui::Form> {
         auto f = std::make_unique<vouchers::MFRMComprobanteAFIPFE>(e.s);
         f->SCMDAgregar.setVisible(true);
         return f;
     }},
    // The voucher reprint with its copy-mode filters shown.
    {"MFRMReimpresionComprobantes",
     [](Entorno& e) { return conPrimeraActivacion<vouchers::MFRMReimpresionComprobantes>(e.s); }},
    {"MFRMFacturaVarios", [](Entorno& e) { return enModo<vouchers::MFRMFacturaVarios>(e, 1); }},
    {"IEMFRMSelOrdenCompraCalidad",
     [](Entorno& e) -> std::unique_ptr<ui::Form> {
         auto f = std::make_unique<vouchers::IEMFRMSelOrdenCompraCalidad>(e.s);
         f->Action = 5;
         f->FI_UenCuenta = 1;
         f->FI_CodigoCuenta = 1001;
         f->FI_NombreCuenta = "Agropecuaria Los Aromos S.R.L.";
         return f;
     }},
    {"MFRMEvaluacionProveedor",
     [](Entorno& e) -> std::unique_ptr<ui::Form> {
         auto f = std::make_unique<vouchers::MFRMEvaluacionProveedor>(e.s);
         f->PrimeraActivacion = true;
         f->CuentaUen = 1;
         f->CuentaCod = 1001;
         return f;
     }},
    {"MFRMFacturaVarios_4",
     [](Entorno& e) -> std::unique_ptr<ui::Form> {
         auto f = std::make_unique<vouchers::MFRMFacturaVarios>(e.s);
         f->Action = 4;  // the demo company's stored invoice
         f->primeractivacion = true;
         f->GI_Cla_CAR_SUCURSAL = 1;
         f->GL_Cla_CAR_COMPROBA = 1;
         return f;
     }},
    {"MFRMFacturaVariosEPDetalle",
     [](Entorno& e) -> std::unique_ptr<ui::Form> {
         auto f = std::make_unique<documents::MFRMFacturaVariosEPDetalle>(e.s, e.s.RenglonDistribucionEP);
         f->Action = 1;
         f->primeractivacion = true;
         f->parOrigenMovimiento = 1;
         f->parafectacion = "D";
         f->parImporteADistribuir = db::Currency::parse("1000").value_or(db::Currency{});
         f->parI = 1;
         f->ParComprobante = "A-4-1234";
         f->parCuentaFC = "1-1001-Agropecuaria Los Aromos S.R.L.";
         f->FtxtImputacion.setText("1.02.03.00.00");
         return f;
     }},
    // The sales voucher by concepts, as the voucher grid's "&Agregar" opens it.
    {"MFRMVentasFacturacionRenglonPedido",
     [](Entorno& e) -> std::unique_ptr<ui::Form> {
         treasury::IECargarParametros(e.s);
         e.s.GLO_CodigoComprobante = e.s.GLO_CodigoComprobanteAlta = "FV";
         e.s.GLO_UenCuentaComprobante = e.s.GLO_UenProceso;
         auto f = novedades<vouchers::MFRMVentasFacturacionRenglonPedido>(e, "A");
         static_cast<vouchers::MFRMVentasFacturacionRenglonPedido&>(*f).FacturaDirecto = true;
         return f;
     }},
    // The demo's stored invoice in view, and its delivery note in delete mode.
    {"MFRMVentasFacturacionRenglonPedido_Consulta",
     [](Entorno& e) { return facturaDemo(e, "C", "FC", "FV", "A"); }},
    {"MFRMVentasFacturacionRenglonPedido_Remito",
     [](Entorno& e) { return facturaDemo(e, "B", "RA", "RP", "R"); }},
    // The pending-items window as it shows while it works, for the debt projection's request (the work
    // itself does not start: it would hide the window at once).
    {"MFRMGeneraPendientes",
     [](Entorno& e) -> std::unique_ptr<ui::Form> {
         auto f = std::make_unique<vouchers::MFRMGeneraPendientes>(e.s);
         f->periodo = "PROYDE";
         f->RFC = "Facturar";
         f->compraventa = "Venta";
         f->Comercializacion = "Todas";
         f->RubroDesde = " ";
         f->RubroHasta = "zz";
         f->ArticuloDesde = 1;
         f->ArticuloHasta = 999999;
         f->Uendesde = 1;
         f->Uenhasta = 99;
         f->Cuentadesde = 1;
         f->Cuentahasta = 999999;
         f->FechaFacturacionDesde = "20240101";
         f->FechaFacturacionHasta = "21001231";
         f->UenVendedorHasta = 99;
         f->CuentaVendedorHasta = 9999;
         f->NombrePC = e.s.GLO_NombrePC;
         f->Ingreso.setVisible(false);
         f->MostrarSolicitud();
         f->MLBLInformacion.setCaption("FASE 2:  Cargando registros en la tabla " + f->TablaTrabajo() +
                                       "...");
         f->prbProgreso.setVisible(true);
         f->prbProgreso.setValue(40);
         return f;
     }},
    // The order-line selection as the barter note opens it on the demo's account: selection mode, code
    // "NK", sales orders, every line of the note still free.
    {"MFRMSeleccionRenglonPedido",
     [](Entorno& e) -> std::unique_ptr<ui::Form> {
         treasury::IECargarParametros(e.s);
         e.s.GLO_Modo = "S";
         e.s.GLO_CodigoComprobanteEmitir = "NK";
         e.s.GLO_TipoComprobante = "NK";
         e.s.GLO_CodigoComprobante = "NV";
         e.s.GLO_LetraComprobante = "X";
         e.s.GLO_SucursalComprobante = 0;
         e.s.GLO_NumeroComprobante = 0;
         e.s.GLO_FechaComprobante = e.s.GLO_FechaResto;
         e.s.GLO_UenCuentaComprobante = 1;
         e.s.GLO_CodigoCuentaComprobante = 1001;
         e.s.GLO_DescripcionElegida = "Agropecuaria Los Aromos S.R.L.";
         e.s.GLO_DenominacionComprobante = "Nota de Canje";
         auto f = std::make_unique<vouchers::MFRMSeleccionRenglonPedido>(e.s);
         f->PrimeraActivacion = true;
         f->RmCantRenglones = 20;
         return f;
     }},
    {"MFRMComprasFacturacionRenglonPedido",
     [](Entorno& e) -> std::unique_ptr<ui::Form> {
         treasury::IECargarParametros(e.s);
         e.s.GLO_Modo = "A";
         e.s.GLO_CodigoComprobanteEmitir = "FCPED";
         e.s.GLO_TipoComprobante = "CA";
         e.s.GLO_CodigoComprobante = "FCPED";
         e.s.GLO_LetraComprobante = "A";
         e.s.GLO_UenCuentaComprobante = 1;
         e.s.GLO_CodigoCuentaComprobante = 950;
         auto f = std::make_unique<CompraDesdeSeleccion>(e);
         f->PrimeraActivacion = true;
         return f;
     }},
    {"MFRMExistenciasXDeposito",
     [](Entorno& e) -> std::unique_ptr<ui::Form> {
         auto f = std::make_unique<vouchers::MFRMExistenciasXDeposito>(e.s);
         f->PrimeraActivacion = true;
         f->RUBRO = "VS";
         f->ARTICULO = 1;
         f->Descripcion = "CUOTA SOCIAL";
         f->Unidad = "UN";
         return f;
     }},
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Todos, FormulariosQt, ::testing::ValuesIn(kCasos), nombreDelCaso);

namespace {

// The user's click where a button was seen: at that point of the screen, on whatever is there now.
bool clicEnPantalla(QWidget* ventana, QPoint donde) {
    QWidget* w = ventana->childAt(ventana->mapFromGlobal(donde));
    if (!w) return false;
    QPointF local = w->mapFromGlobal(QPointF(donde));
    QMouseEvent abajo(QEvent::MouseButtonPress, local, QPointF(donde), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(w, &abajo);
    QMouseEvent arriba(QEvent::MouseButtonRelease, local, QPointF(donde), Qt::LeftButton, Qt::NoButton,
                       Qt::NoModifier);
    QApplication::sendEvent(w, &arriba);
    QApplication::processEvents();
    return true;
}

QPoint centroEnPantalla(Entorno& e, ui::Control& c) {
    QWidget* w = e.host.widget(c);
    return w->mapToGlobal(w->rect().center());
}

}  // namespace

// The first click after a choice in a list or F12 in a grid acts: the window does not move or
// resize under the pointer (Agregar of the withholding list, Grabar of the withholding form).
TEST_F(FormulariosQt, TheFirstClickAfterAComboChoiceOrF12Acts) {
    Entorno& e = *g_entorno;
    {
        e.s.GLO_TipoProceso = "R";
        vouchers::MFRMGrillaComprobantesRetenciones lista(e.s);
        lista.PrimeraActivacion = true;
        lista.show();
        e.host.sync();
        QWidget* ventana = e.host.window(lista);
        e.ultima = ventana;
        int agregados = 0;
        lista.SCMDAgregar.onClick = [&] { ++agregados; };
        const QPoint agregar = centroEnPantalla(e, lista.SCMDAgregar);
        ASSERT_GT(lista.MDBCComprobantes.listCount(), 1);
        lista.MDBCComprobantes.setFocus();
        e.host.sync();
        auto* combo = qobject_cast<QComboBox*>(e.host.widget(lista.MDBCComprobantes));
        ASSERT_NE(combo, nullptr);
        emit combo->activated(1);  // the user's choice in the list
        e.host.sync();
        QApplication::processEvents();
        ASSERT_TRUE(clicEnPantalla(ventana, agregar));
        EXPECT_EQ(agregados, 1) << "the click after the choice was lost";
        lista.hide();
        lista.unload();
    }
    {
        // A withholding of income tax typed as a user does: its supplier, a concept, one item, F12.
        treasury::IECargarParametros(e.s);
        e.s.GLO_Modo = "A";
        e.s.GLO_CompraVenta = "C";
        e.s.GLO_TipoComprobante = "RI";
        e.s.GLO_CodigoComprobante = "G2784";
        vouchers::MFRMVentasComprasRetenciones v(e.s);
        v.PrimeraActivacion = true;
        v.show();
        e.host.sync();
        QWidget* ventana = e.host.window(v);
        e.ultima = ventana;
        int grabados = 0;
        v.SCMDGrabar.onClick = [&] { ++grabados; };
        const QPoint grabar = centroEnPantalla(e, v.SCMDGrabar);
        v.requestFocus(v.FPLICodigoUENCta);
        v.FPLICodigoUENCta.setText("1");
        v.requestFocus(v.FPLICodigoCuenta);
        v.FPLICodigoCuenta.setText("1004");
        v.requestFocus(v.FPDTFecha);
        ASSERT_EQ(v.FTXTNombre.text(), "Transportes del Litoral S.A.");
        v.MDBCCategoriaGanancias.setListIndex(v.MDBCCategoriaGanancias.listCount() - 1);
        v.requestFocus(v.FSPRItemsParcial);
        v.FSPRItemsParcial.setActiveCell(1, 1);
        v.typeText("1");
        v.pressKey(ui::keys::Tab);
        v.FSPRItemsParcial.setActiveCell(1, 3);
        v.typeText("100000");
        v.pressKey(ui::keys::Tab);
        ASSERT_EQ(v.activeControl(), &v.FSPRItemsParcial);
        v.pressKey(ui::keys::F12);
        e.host.sync();
        QApplication::processEvents();
        ASSERT_NE(v.activeControl(), &v.FSPRItemsParcial) << "F12 leaves the items";
        ASSERT_TRUE(clicEnPantalla(ventana, grabar));
        EXPECT_EQ(grabados, 1) << "the click after F12 was lost";
        v.hide();
        v.unload();
    }
    e.ultima = nullptr;
}

}  // namespace formulariosqt

namespace formulariosqt {

// Typing over the invoicing grid's filled "Precio" (0.0000) replaces it: 1500, not 01500; after Ctrl+A
// and Backspace 9, not 15009; F2 goes on after the text.
TEST_F(FormulariosQt, TypingOverAFilledInvoicePriceReplacesIt) {
    Entorno& e = *g_entorno;
    treasury::IECargarParametros(e.s);
    e.s.GLO_CodigoComprobante = e.s.GLO_CodigoComprobanteAlta = "FV";
    e.s.GLO_UenCuentaComprobante = e.s.GLO_UenProceso;
    e.s.GLO_Modo = "A";
    vouchers::MFRMVentasFacturacionRenglonPedido f(e.s);
    f.PrimeraActivacion = true;
    f.FacturaDirecto = true;
    f.show();
    e.host.sync();
    e.ultima = e.host.window(f);
    // A line as a concept gives it, its price still 0.
    ui::Grid& g = f.FSPRFacturaRenglon;
    g.setMaxRows(1);
    g.setValue(1, vouchers::RenColDescripcion, "CUOTA SOCIAL");
    g.setValue(1, vouchers::RenColPrecio, "0");
    g.setOperationMode(ui::Grid::OperationMode::Normal);
    g.setLock(ui::Block::cell(1, vouchers::RenColPrecio), false);
    ASSERT_EQ(g.text(1, vouchers::RenColPrecio), "0.00");
    EXPECT_EQ(teclearSobreCelda(e, g, 1, vouchers::RenColPrecio),
              (std::vector<std::string>{"1500", "9", "91"}));
    e.ultima = nullptr;
    f.hide();
    f.unload();
}

}  // namespace formulariosqt

namespace formulariosqt {

// A purchase debit note opened from the menu keeps the size it opened with once the account 1-1004 is
// typed as a user types it (Enter on the proposed UEN, "1004" over the code's "0", Enter): the code box
// takes the typing over its "0" and the boxes the account fills fit in the room the window gave them.
TEST_F(FormulariosQt, ThePurchaseNoteKeepsItsSizeOnceItsAccountIsTaken) {
    Entorno& e = *g_entorno;
    treasury::IECargarParametros(e.s);
    e.s.GLO_CodigoComprobante = "NDEB";
    e.s.GLO_Modo = "A";
    vouchers::MFRMComprasAjustes n(e.s);
    n.PrimeraActivacion = true;
    n.show();
    const auto asentar = [&] {
        for (int i = 0; i < 5; ++i) {
            e.host.sync();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            QEventLoop espera;
            QTimer::singleShot(20, &espera, &QEventLoop::quit);
            espera.exec();
        }
        e.host.sync();
    };
    asentar();
    QWidget* ventana = e.host.window(n);
    e.ultima = ventana;
    const QRect abierta = ventana->frameGeometry();
    ASSERT_EQ(n.activeControl(), &n.FPLICodigoUENCta);
    tecla(e, Qt::Key_Return, Qt::NoModifier, "\r");
    ASSERT_EQ(n.activeControl(), &n.FPLICodigoCuenta);
    for (const char* d : {"1", "0", "0", "4"}) tecla(e, Qt::Key_0 + (d[0] - '0'), Qt::NoModifier, d);
    EXPECT_EQ(n.FPLICodigoCuenta.text(), "1004");
    tecla(e, Qt::Key_Return, Qt::NoModifier, "\r");
    ASSERT_EQ(n.FTXTNombre.text(), "Transportes del Litoral S.A.");
    asentar();
    EXPECT_EQ(ventana->frameGeometry(), abierta) << "the window changed once the account was taken";
    e.ultima = nullptr;
    n.hide();
    n.unload();
}

}  // namespace formulariosqt
