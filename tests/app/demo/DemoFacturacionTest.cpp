// The sales invoicing on the demo: the stored invoices and remito in view, an invoice from the order
// lines.
#include "documents/order_lines/ColumnasRenglonPedido.h"
#include "forms/Libreria.h"
#include "platform/ui/TestHost.h"
#include "tests/app/demo/Demo.h"
#include "tests/app/demo/FacturaDesdePedidos.h"
#include "treasury/library/Parametros.h"
#include "vouchers/order_lines/MFRMSeleccionRenglonPedido.h"
#include "vouchers/sales_invoicing/GrillasFacturacion.h"
#include "vouchers/sales_invoicing/MFRMVentasFacturacionRenglonPedido.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <sstream>
#include <sys/stat.h>
#include <utility>
#include <vector>

namespace {

// The demo's stored invoices (the book's and the electronic one) and its remito open in view with
// their lines and no message (a billing concept's line needs no order or remito application), and
// close on Esc.
TEST_F(Demo, TheStoredInvoicesAndRemitoOpenInViewOnTheDemo) {
    enSesion([&](ui::TestHost& host, data::Session& s) {
        forms::Libreria libreria(host);
        forms::InicializarLibreria(libreria, s.GLO_Usuario, s.GLO_Conexion);
        // The time of day is dropped before 5 is taken from the serial, so the result is a whole
        // day; all three cases below use it as the voucher's date.
        const db::DateTime fecha =
            db::DateTime::fromSerial(db::DateTime::now().dateOnly().toSerial() - 5).dateOnly();
        struct Caso {
            const char* tipo;
            const char* codigo;
            const char* letra;
            std::int16_t sucursal;
            const char* descripcion;
        };
        // The two "FV" cases differ only in the branch, 1 or 3, which is why the trace names code
        // and branch: "FV-1", "FV-3", "RP-1".
        for (const Caso& c :
             {Caso{"FC", "FV", "A", 1, "SERVICIO DE ACONDICIONAMIENTO"},
              Caso{"FC", "FV", "A", 3, "SERVICIO DE ACONDICIONAMIENTO"}, Caso{"RA", "RP", "R", 1, ""}}) {
            SCOPED_TRACE(std::string(c.codigo) + "-" + std::to_string(c.sucursal));
            // The opening below carries no voucher key among its properties, so the key travels in
            // these session globals. They are set again on each pass, before the form is opened,
            // because the session is shared by the three cases.
            s.GLO_Modo = "C";
            s.GLO_TipoComprobante = c.tipo;
            s.GLO_CodigoComprobante = s.GLO_CodigoComprobanteAlta = c.codigo;
            s.GLO_LetraComprobante = c.letra;
            s.GLO_SucursalComprobante = c.sucursal;
            s.GLO_NumeroComprobante = 1;
            s.GLO_FechaComprobante = fecha;
            s.GLO_UenCuentaComprobante = 1;
            s.GLO_CodigoCuentaComprobante = 1001;
            // Set inside the handler and checked after the opening; without it, a form that never
            // appeared would leave the handler's expectations unrun and the case would pass.
            bool visto = false;
            // Registered before the opening, since the form is shown and closed within
            // AbrirFormulario. The captures by reference hold because the handler runs inside this
            // same pass of the loop.
            host.onModal("MFRMVentasFacturacionRenglonPedido", [&](ui::Form& f) {
                auto& v = dynamic_cast<vouchers::MFRMVentasFacturacionRenglonPedido&>(f);
                visto = true;
                EXPECT_EQ(v.FSPRFacturaRenglon.maxRows(), 1);
                // The remito's description is "", whose first character is the terminator, so its
                // text is not compared.
                if (*c.descripcion) {
                    EXPECT_NE(v.FSPRFacturaRenglon.text(1, vouchers::RenColDescripcion).find(c.descripcion),
                              std::string::npos);
                }
                EXPECT_EQ(v.FTXTNombre.text(), "Agropecuaria Los Aromos S.R.L.");
                v.FSPRFacturaRenglon.setFocus();
                v.pressKey(ui::keys::Escape);  // a view closes on Esc
                EXPECT_FALSE(v.isVisible());
                // A failed EXPECT does not stop the handler, so a form that ignored Esc is hidden
                // here to let the modal call return.
                if (v.isVisible()) f.hide();
            });
            forms::Apertura a{s, "MFRMVentasFacturacionRenglonPedido"};
            a.propiedades = {{"PrimeraActivacion", db::Value(true)},
                             {"FacturaInterno", db::Value(false)},
                             {"FacturaDirecto", db::Value(true)}};
            EXPECT_TRUE(forms::AbrirFormulario(a));
            EXPECT_TRUE(visto);
            // Opening in view must ask nothing: no prepared answer is left over and no message was
            // shown.
            EXPECT_EQ(host.pendingAnswers(), 0u);
            EXPECT_TRUE(host.messages().empty());
        }
    });
}

// The demo's common order NV X-1-000102 is listed by the order-line selection of an invoice "FV" of
// Los Aromos, and "&Generar" opens the invoice with its line, account and application row.
TEST_F(Demo, AnInvoiceFromTheDemoOrderLinesOpensWithItsLines) {
    enSesion([&](ui::TestHost& host, data::Session& s) {
        forms::Libreria libreria(host);
        forms::InicializarLibreria(libreria, s.GLO_Usuario, s.GLO_Conexion);
        treasury::IECargarParametros(s);
        prueba::sesionFacturaDesdePedidos(s);
        vouchers::MFRMSeleccionRenglonPedido d(s);
        prueba::abrirSeleccionPedidos(d);
        ui::Grid& g = d.FSPRPedidosRenglon;
        // A row of 0 means the order was not found, so the assertion ends the session body before
        // a click on a row that does not exist.
        const int fila = prueba::filaPedido(g, "102");
        ASSERT_GT(fila, 0);
        g.userClickCell(fila, documents::colpedido::ColMarca);
        bool visto = false;
        // In place before the click on the generating button, because the invoice opens and closes
        // inside that call.
        host.onModal("MFRMVentasFacturacionRenglonPedido", [&](ui::Form& f) {
            auto& v = dynamic_cast<vouchers::MFRMVentasFacturacionRenglonPedido&>(f);
            visto = true;
            ASSERT_EQ(v.FSPRFacturaRenglon.maxRows(), 1);
            EXPECT_EQ(v.FSPRFacturaRenglon.value(1, vouchers::RenColArticulo), "3");
            EXPECT_FALSE(v.FSPRFacturaRenglon.text(1, vouchers::RenColImputacion).empty());
            // Compared as a number, so the way the cell writes its decimals does not matter: "20"
            // and "20.00" both pass.
            EXPECT_EQ(std::atof(v.FSPRFacturaRenglon.value(1, vouchers::RenColCantidad).c_str()), 20);
            EXPECT_EQ(v.FSPRFacturaAplicacion.maxRows(), 1);
            EXPECT_EQ(v.FTXTNombre.text(), "Agropecuaria Los Aromos S.R.L.");
            f.hide();
        });
        // Calls the button's handler directly; it returns once the handler above has hidden the
        // invoice, and only then can visto be checked.
        d.SCMDGrabar_Click();
        EXPECT_TRUE(visto);
        EXPECT_TRUE(host.messages().empty());
    });
}

}  // namespace
