// The windows as a user reads them on the demo company: no technical text or control in view (the
// weighing sheet's focus box, the audit's table names), no empty label where the data exist (the
// withholding list's UEN, the reprint's voucher books), a mode shown from the window's opening (the
// reprint), one print choice in every treasury view (a list the first click opens), and Enter through
// the filters a user may change (the producer movements' campaign).
#include "app/admin/MFRMAuditoria.h"
#include "app/areas/RegistroAreas.h"
#include "documents/order_lines/ColumnasRenglonPedido.h"
#include "forms/Libreria.h"
#include "grain/producer_movements/MFRMMovimientosProductor.h"
#include "grain/weighing_sheets/MFRMDatosListadoPlanillaPesadas.h"
#include "platform/ui/TestHost.h"
#include "tests/app/demo/Demo.h"
#include "tests/app/demo/FacturaDesdePedidos.h"
#include "treasury/canje/IEMFRMCanjes.h"
#include "treasury/deposits/IEMFRMDepositosBan.h"
#include "treasury/library/Parametros.h"
#include "treasury/payment_order/IEMFRMOrdenesPago.h"
#include "treasury/receipt/IEMFRMRecibos.h"
#include "treasury/transfer/IEMFRMTransfValores.h"
#include "vouchers/order_lines/MFRMSeleccionRenglonPedido.h"
#include "vouchers/reprint/MFRMReimpresionComprobantes.h"
#include "vouchers/sales_invoicing/GrillasFacturacion.h"
#include "vouchers/sales_invoicing/MFRMVentasFacturacionRenglonPedido.h"
#include "vouchers/withholding/MFRMGrillaComprobantesRetenciones.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// The print choice of every treasury view is one list, never a box to type into: the user's first
// click opens it, and a letter typed picks an option, so that no view holds a print choice of its own
// words.
TEST_F(Demo, EveryTreasuryViewsPrintChoiceIsAListToPickFrom) {
    enSesion([&](ui::TestHost&, data::Session& s) {
        app::RegistrarAreas();
        treasury::IECargarParametros(s);
        struct Vista {
            const char* nombre;
            std::function<std::unique_ptr<ui::Form>()> crear;
            std::function<ui::ComboBox&(ui::Form&)> imprime;
        };
        const auto vista = [&](const char* nombre, auto* tipo) {
            using F = std::remove_pointer_t<decltype(tipo)>;
            return Vista{nombre, [&s] { return std::make_unique<F>(s); },
                         [](ui::Form& f) -> ui::ComboBox& { return static_cast<F&>(f).McboImprime; }};
        };
        for (const Vista& v :
             {vista("IEMFRMRecibos", static_cast<treasury::receipt::IEMFRMRecibos*>(nullptr)),
              vista("IEMFRMOrdenesPago", static_cast<treasury::payment_order::IEMFRMOrdenesPago*>(nullptr)),
              vista("IEMFRMCanjes", static_cast<treasury::canje::IEMFRMCanjes*>(nullptr)),
              vista("IEMFRMTransfValores", static_cast<treasury::transfer::IEMFRMTransfValores*>(nullptr)),
              vista("IEMFRMDepositosBan", static_cast<treasury::deposits::IEMFRMDepositosBan*>(nullptr))}) {
            SCOPED_TRACE(v.nombre);
            std::unique_ptr<ui::Form> f = v.crear();
            ui::ComboBox& imprime = v.imprime(*f);
            EXPECT_EQ(imprime.style(), ui::ComboBox::Style::DropDownList);
            ASSERT_GE(imprime.listCount(), 3);
            EXPECT_EQ(imprime.list(0).rfind("No Imprime", 0), 0u) << imprime.list(0);
            imprime.setListIndex(0);
            imprime.setText("Imprime lo que escribo");
            EXPECT_EQ(imprime.listIndex(), 0) << "the list took a text of its own";
        }
    });
}

// Enter from the load goes to the campaign; the arrows step through the campaigns there without
// starting the load, and the next Enter goes on, the load starting only past the filters.
TEST_F(Demo, TheProducerMovementsCampaignIsChangedWithTheKeysBeforeTheLoad) {
    enSesion([&](ui::TestHost&, data::Session& s) {
        app::RegistrarAreas();
        s.GLO_Modo = "C";
        grain::MFRMMovimientosProductor f(s);
        f.TipoMovimiento = 1;
        f.FPLIUenCuenta.setText("1");
        f.FPLICodigoCuenta.setText("1001");
        f.FTXTRazonSocialCuenta.setText("Agropecuaria Los Aromos S.R.L.");
        f.PrimeraActivacion = true;
        f.show();
        ASSERT_EQ(f.activeControl(), &f.FPLICodigoCarga);
        ASSERT_GE(f.MDBCCodigoCampania.listCount(), 2) << "the demo's campaigns";
        f.typeText("1");
        f.pressKey(ui::keys::Return);
        ASSERT_EQ(f.activeControl(), &f.MDBCCodigoCampania);
        const std::string propuesta = f.MDBCCodigoCampania.text();
        f.pressKey(ui::keys::Down);
        EXPECT_EQ(f.activeControl(), &f.MDBCCodigoCampania) << "the arrow left the campaign";
        EXPECT_NE(f.MDBCCodigoCampania.text(), propuesta);
        EXPECT_FALSE(f.STABMovimientosProductor.enabled()) << "loaded on the way through";
        const std::string elegida = f.MDBCCodigoCampania.text();
        f.pressKey(ui::keys::Return);
        EXPECT_NE(f.activeControl(), &f.MDBCCodigoCampania);
        EXPECT_FALSE(f.STABMovimientosProductor.enabled());
        f.pressKey(ui::keys::Return);
        EXPECT_TRUE(f.STABMovimientosProductor.enabled()) << "the load past the filters";
        EXPECT_EQ(f.Filtro().campania, std::stoi(elegida));
        f.hide();
    });
}

// The audit names each demo document as its save names it ("Recibo de Cobro", "Comprobante de
// Terceros"), never by the table it sits in.
TEST_F(Demo, TheAuditNamesEachDocumentAsItsSaveDoes) {
    enSesion([&](ui::TestHost&, data::Session& s) {
        app::RegistrarAreas();
        admin::MFRMAuditoria a(s);
        a.PrimeraActivacion = true;
        a.show();
        a.MDBCOperacion.setListIndex(1);  // "Completa"
        a.FSPRAuditoria.setFocus();
        std::set<std::string> tablas;
        for (int fila = 1; fila <= a.FSPRAuditoria.maxRows(); ++fila)
            tablas.insert(a.FSPRAuditoria.text(fila, 4));
        for (const char* tabla : {"IECARATULAS", "IETERCEROSCOM"})
            EXPECT_EQ(tablas.count(tabla), 0u) << tabla;
        for (const char* documento :
             {"Recibo de Cobro", "Orden de Pago", "Canje Contable", "Transferencia de Valores",
              "Deposito Bancario", "Rechazo de Cheque", "Comprobante de Terceros", "Comprobante Bancario"})
            EXPECT_EQ(tablas.count(documento), 1u) << documento;
        a.hide();
    });
}

// What each window shows where the data exist, and what it never shows: (window, control) -> the
// text in view, or that no host draws it.
TEST_F(Demo, TheWindowsShowTheirDataAndNoTechnicalControl) {
    enSesion([&](ui::TestHost&, data::Session& s) {
        app::RegistrarAreas();
        treasury::IECargarParametros(s);
        {
            SCOPED_TRACE("the weighing sheet's focus box");
            grain::weighing_sheets::MFRMDatosListadoPlanillaPesadas f(s);
            f.PrimeraActivacion = true;
            f.show();
            EXPECT_TRUE(f.FTXTFoco.focusStop()) << "\"Foco\" drawn";
            EXPECT_EQ(f.activeControl(), &f.FPLICodigoUEN);
            f.hide();
        }
        {
            SCOPED_TRACE("the withholding list's UEN");
            s.GLO_TipoProceso = "R";
            vouchers::MFRMGrillaComprobantesRetenciones f(s);
            f.PrimeraActivacion = true;
            f.show();
            EXPECT_EQ(f.FPLIcodigoUencuenta.text(), std::to_string(s.GLO_UenProceso));
            EXPECT_EQ(f.FTXTNombreuen.text(), "Casa Central");
            f.hide();
        }
        {
            SCOPED_TRACE("the reprint");
            vouchers::MFRMReimpresionComprobantes f(s);
            f.PrimeraActivacion = true;
            f.show();
            // The proposed authorisation's mode, in view from the opening.
            const std::string titulo = f.caption();
            const bool mail = f.SOPTMail.visible();
            EXPECT_EQ(titulo, "Impresión Copia de Comprobantes");
            f.MDBCComprobante.setFocus();
            EXPECT_EQ(f.caption(), titulo) << "the first click changed the caption";
            EXPECT_EQ(f.SOPTMail.visible(), mail) << "the first click changed \"Mail\"";
            ASSERT_GT(f.MDBCComprobante.listCount(), 1);
            for (int i = 1; i < f.MDBCComprobante.listCount(); ++i) {
                const std::string libro = f.MDBCComprobante.list(i);
                EXPECT_NE(libro.rfind("- (", 0), 0u) << "a voucher book without its name: " << libro;
            }
            f.hide();
        }
    });
}

// An invoice from the demo's order lines: the line shows its article's unit, and F8 on it opens the
// article's stock with that unit after "Unidad :".
TEST_F(Demo, AnOrderLinesInvoiceAndItsStockWindowShowTheArticlesUnit) {
    enSesion([&](ui::TestHost& host, data::Session& s) {
        app::RegistrarAreas();
        forms::Libreria libreria(host);
        forms::InicializarLibreria(libreria, s.GLO_Usuario, s.GLO_Conexion);
        treasury::IECargarParametros(s);
        prueba::sesionFacturaDesdePedidos(s);
        vouchers::MFRMSeleccionRenglonPedido d(s);
        prueba::abrirSeleccionPedidos(d);
        ui::Grid& p = d.FSPRPedidosRenglon;
        const int fila = prueba::filaPedido(p, "102");
        ASSERT_GT(fila, 0);
        EXPECT_EQ(p.text(fila, documents::colpedido::ColUnidad), "UN");
        p.userClickCell(fila, documents::colpedido::ColMarca);
        std::string enLinea, enExistencias = "-";
        host.onModal("MFRMExistenciasXDeposito", [&](ui::Form& f) {
            enExistencias = static_cast<ui::Label*>(f.findControl("MLBLUnidad"))->caption();
            f.hide();
        });
        host.onModal("MFRMVentasFacturacionRenglonPedido", [&](ui::Form& f) {
            auto& v = dynamic_cast<vouchers::MFRMVentasFacturacionRenglonPedido&>(f);
            ui::Grid& g = v.FSPRFacturaRenglon;
            ASSERT_EQ(g.maxRows(), 1);
            enLinea = g.text(1, vouchers::RenColUnidad);
            v.typeText("1");
            for (int i = 0; i < 30 && v.activeControl() != &g; ++i) v.pressKey(ui::keys::Return);
            ASSERT_EQ(v.activeControl(), &g);
            g.userClickCell(1, vouchers::RenColCantidad);
            v.pressKey(ui::keys::F8);
            f.hide();
        });
        d.SCMDGrabar_Click();
        EXPECT_EQ(enLinea, "UN");
        EXPECT_EQ(enExistencias, "UN") << "\"Unidad :\" empty";
    });
}

}  // namespace
