// The desktop as a user meets it on the demo company: printouts whose totals add up what they print, one
// keyboard (Escape closes, Enter keeps every digit typed, typing over a proposed value replaces it, a
// query loads on its last required field), one format for money and kilos, the PDF named where the user
// sees it, and the README's road to the grain windows.
#include "accounts/analytic/IEMFRMCtaCteAnalitica.h"
#include "accounts/statement/MFRMVercuentacorriente.h"
#include "accounts/vat_adjustment/IEMFRMGrillaAjustesIva.h"
#include "app/areas/RegistroAreas.h"
#include "app/menu/AccionesMenu.h"
#include "app/menu/MFRMMenuPrincipal.h"
#include "business/DocumentosOrigen.h"
#include "documents/order_lines/ColumnasRenglonPedido.h"
#include "forms/Aperturas.h"
#include "forms/Libreria.h"
#include "platform/print/PageModel.h"
#include "platform/ui/TestHost.h"
#include "reports/MFRMCrystalReportViewer.h"
#include "tests/app/demo/Demo.h"
#include "tests/app/demo/FacturaDesdePedidos.h"
#include "tests/app/demo/Impresos.h"
#include "treasury/canje/IEMFRMCanjes.h"
#include "treasury/library/Parametros.h"
#include "vouchers/exchange_difference/MFRMGrillaComprobanteCtasCtes.h"
#include "vouchers/order_lines/MFRMSeleccionRenglonPedido.h"
#include "vouchers/purchase_adjustment/MFRMComprasAjustes.h"
#include "vouchers/sales_invoicing/GrillasFacturacion.h"
#include "vouchers/sales_invoicing/MFRMVentasFacturacionRenglonPedido.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using pruebademo::Centavos;
using pruebademo::Linea;
using pruebademo::RenglonesImpresos;

// The stored canje 1-60 printed on screen from its view, as a user reprints it: the pages the viewer
// laid out, and `enVista` called on the form before it prints.
print::Document CanjeImpreso(ui::TestHost& host, data::Session& s,
                             const std::function<void(treasury::canje::IEMFRMCanjes&)>& enVista = {}) {
    forms::Libreria libreria(host);
    forms::InicializarLibreria(libreria, s.GLO_Usuario, s.GLO_Conexion);
    print::Document paginas;
    host.onModal("MFRMCrystalReportViewer", [&](ui::Form& v) {
        auto& visor = static_cast<reports::MFRMCrystalReportViewer&>(v);
        if (visor.Report) paginas = *visor.Report;
        visor.clickControl(visor.SCMDSalir);
    });
    host.onModal("IEMFRMCanjes", [&](ui::Form& f) {
        auto& k = dynamic_cast<treasury::canje::IEMFRMCanjes&>(f);
        if (enVista) enVista(k);
        k.McboImprime.setListIndex(k.McboImprime.findItemData(treasury::canje::impresion::Pantalla));
        host.expectMessage("Existen cheques pendientes de imprimir de la chequera: CHEQUERA 11 4417/21",
                           ui::MsgResult::No);
        k.clickControl(k.ScmdListar);
        k.clickControl(k.ScmdSalir);
    });
    const business::DocumentoOrigen* d = business::BuscarDocumentoOrigen(16, db::Value());
    if (!d) return paginas;
    forms::Apertura a = business::AperturaDocumentoOrigen(s, *d, 1, 60, nullptr);
    forms::AbrirFormulario(a);
    return paginas;
}

}  // namespace

// The canje 1-60's printout, read line by line as a clerk checks it: each section that closes with
// "Total ... Debe x ... Haber y" prints as x and y the figures the canje's "Totales" tab shows for that
// section, x the sum of its D lines and y the sum of its H lines, but the current accounts, whose lines
// print the side their "Cta. Cte." tab shows (the account's) and total as that tab does, on the
// canje's (the D item of 200,000.00 under Haber); the withholding under Haber, the D/C note's D line of
// 50,000.00 under Debe; the values sections close with the total named by their own section.
TEST_F(Demo, TheCanjePrintoutTotalsEachSectionByTheSidesItPrints) {
    enSesion([&](ui::TestHost& host, data::Session& s) {
        app::RegistrarAreas();
        struct Pantalla {
            std::optional<long long> debe, haber;
        };
        std::map<std::string, Pantalla> enPantalla;
        const print::Document d = CanjeImpreso(host, s, [&](treasury::canje::IEMFRMCanjes& k) {
            enPantalla = {
                {"Cuentas corrientes",
                 {Centavos(k.FdblTotalesCtaCteDebe.text()), Centavos(k.FdblTotalesCtaCteHaber.text())}},
                {"Débitos y créditos de cuentas corrientes",
                 {Centavos(k.FdblTotalesDCCtaCteDebe.text()), Centavos(k.FdblTotalesDCCtaCteHaber.text())}},
                {"Contabilidad",
                 {Centavos(k.FdblTotalesDCContabilidadDebe.text()),
                  Centavos(k.FdblTotalesDCContabilidadHaber.text())}},
                {"Otras líneas",
                 {Centavos(k.FdblTotalesVariosDebe.text()), Centavos(k.FdblTotalesVariosHaber.text())}},
                {"Retenciones", {0, Centavos(k.FdblTotalesRetencionesHaber.text())}}};
        });
        ASSERT_EQ(enPantalla["Cuentas corrientes"].haber, 20000000);
        ASSERT_EQ(enPantalla["Débitos y créditos de cuentas corrientes"].debe, 5000000);
        const auto renglones = RenglonesImpresos(d);
        ASSERT_FALSE(renglones.empty()) << "the canje printed nothing";
        long long debe = 0, haber = 0, valores = 0;
        int lineasD = 0, lineasH = 0;
        std::string seccion;
        std::vector<std::string> totalizadas;
        bool ingresos = false, egresos = false;
        std::ostringstream impreso;
        for (const auto& r : renglones) {
            impreso << Linea(r) << "\n";
            if (r.size() == 1 &&
                (enPantalla.count(r[0]) || r[0] == "Ingreso de valores" || r[0] == "Egreso de valores")) {
                debe = haber = valores = 0;
                seccion = r[0];
                continue;
            }
            if (r.size() >= 2 && (r[r.size() - 2] == "D" || r[r.size() - 2] == "H") && Centavos(r.back())) {
                ((r[r.size() - 2] == "D") != (seccion == "Cuentas corrientes") ? debe : haber) +=
                    *Centavos(r.back());
                ++(r[r.size() - 2] == "D" ? lineasD : lineasH);
                continue;
            }
            if (!r.empty() && r[0] == "Total" && r.size() == 5 && r[1] == "Debe" && r[3] == "Haber") {
                SCOPED_TRACE(seccion + ": " + Linea(r));
                ASSERT_TRUE(Centavos(r[2]) && Centavos(r[4]));
                EXPECT_EQ(*Centavos(r[2]), debe) << "Debe of a section is the sum of its lines on that side";
                EXPECT_EQ(*Centavos(r[4]), haber)
                    << "Haber of a section is the sum of its lines on that side";
                ASSERT_TRUE(enPantalla.count(seccion));
                EXPECT_EQ(Centavos(r[2]), enPantalla[seccion].debe) << "the section's Debe on the screen";
                EXPECT_EQ(Centavos(r[4]), enPantalla[seccion].haber) << "the section's Haber on the screen";
                totalizadas.push_back(seccion);
                debe = haber = valores = 0;
                continue;
            }
            if (!r.empty() && (r[0] == "Total de ingresos" || r[0] == "Total de egresos") && r.size() == 2) {
                (r[0] == "Total de ingresos" ? ingresos : egresos) = true;
                EXPECT_EQ(Centavos(r[1]), valores) << Linea(r);
                debe = haber = valores = 0;
                continue;
            }
            if (r.size() >= 2 && Centavos(r.back()) && r[0] != "Total del comprobante:")
                valores += *Centavos(r.back());
        }
        EXPECT_EQ(totalizadas.size(), enPantalla.size()) << impreso.str();
        EXPECT_GT(lineasD, 0);
        EXPECT_GT(lineasH, 0);
        EXPECT_TRUE(ingresos) << impreso.str();
        EXPECT_TRUE(egresos) << impreso.str();
        EXPECT_EQ(impreso.str().find("Total de ingresos:"), std::string::npos) << impreso.str();
    });
}

// Escape closes each view and query window a user meets with no other use for the key, opened as the
// menu opens it: from the first field, where there is nowhere to step back to, the window closes as
// its close box does, with no box.
TEST_F(Demo, EscapeClosesTheViewAndQueryWindowsOfTheMenu) {
    enSesion([&](ui::TestHost& host, data::Session& s) {
        app::RegistrarAreas();
        forms::Libreria libreria(host);
        forms::InicializarLibreria(libreria, s.GLO_Usuario, s.GLO_Conexion);
        treasury::IECargarParametros(s);
        menu::MFRMMenuPrincipal m(s);
        struct Caso {
            const char* item;
            const char* ventana;
        };
        for (const Caso& c : {Caso{"MNUCuentacorrienteanalitica", "IEMFRMCtaCteAnalitica"},
                              Caso{"MMNUVisualizacionresumen", "MFRMVercuentacorriente"},
                              Caso{"MNUAuditoriademovimientos", "MFRMAuditoria"},
                              Caso{"MMNUAjustes", "MFRMGrillaComprobanteCtasCtes"}}) {
            SCOPED_TRACE(c.item);
            bool vista = false, cerrada = false;
            host.onModal(c.ventana, [&](ui::Form& f) {
                vista = true;
                f.pressKey(ui::keys::Escape);
                cerrada = !f.isVisible();
                if (f.isVisible()) f.hide();
            });
            const menu::AccionMenu* a = menu::BuscarAccion(c.item);
            ASSERT_NE(a, nullptr);
            const std::size_t cajas = host.messages().size();
            m.EjecutarAccion(*a);
            EXPECT_TRUE(vista);
            EXPECT_TRUE(cerrada) << "Escape left " << c.ventana << " open";
            EXPECT_EQ(host.messages().size(), cajas);
        }
    });
}

// Escape closes a query or list from any of its boxes, after its load too: the analytic query of 1-1002
// from a filter and from the grid once loaded, and after a receipt opened from it and closed; the VAT
// adjustments' list once loaded (its UEN's Enter going on to "Ajustes de Iva a" with the UEN's name
// shown, past the lookup button). One Escape each, no box.
TEST_F(Demo, EscapeClosesTheQueryAndTheVatListFromAnyBoxAfterTheirLoad) {
    enSesion([&](ui::TestHost& host, data::Session& s) {
        app::RegistrarAreas();
        forms::Libreria libreria(host);
        forms::InicializarLibreria(libreria, s.GLO_Usuario, s.GLO_Conexion);
        treasury::IECargarParametros(s);
        menu::MFRMMenuPrincipal m(s);
        // The account typed as a user types it, Enter after each box: the grid loads on the last.
        const auto cargar = [](ui::Form& f, ui::Control& uen, ui::Control& grilla) {
            f.requestFocus(uen);
            f.typeText("1");
            f.pressKey(ui::keys::Return);
            f.typeText("1002");
            f.pressKey(ui::keys::Return);
            if (f.activeControl() != &grilla) f.requestFocus(grilla);
        };
        enum class Desde { Filtro, Grilla, TrasDocumento };
        int recibos = 0;
        host.onModal("IEMFRMRecibos", [&](ui::Form& r) {
            ++recibos;
            r.pressKey(ui::keys::Escape);  // the receipt in view mode closes on Escape as well
            if (r.isVisible()) r.hide();
        });
        for (const Desde desde : {Desde::Filtro, Desde::Grilla, Desde::TrasDocumento}) {
            SCOPED_TRACE(static_cast<int>(desde));
            bool cerrada = false;
            host.onModal("IEMFRMCtaCteAnalitica", [&](ui::Form& f) {
                auto& q = dynamic_cast<accounts::IEMFRMCtaCteAnalitica&>(f);
                cargar(q, q.FintUenCuenta, q.Ssprtabla);
                ASSERT_GT(q.Ssprtabla.maxRows(), 0) << "the account's instalments are listed";
                if (desde == Desde::Filtro) q.requestFocus(q.FmskFechaDesde);
                if (desde == Desde::TrasDocumento) {
                    int fila = 0;
                    for (int r = 1; r <= q.Ssprtabla.maxRows() && fila == 0; ++r)
                        if (q.Ssprtabla.text(r, accounts::IEMFRMCtaCteAnalitica::ColTipo).find("REC") !=
                            std::string::npos)
                            fila = r;
                    ASSERT_GT(fila, 0) << "the receipt's row";
                    q.Ssprtabla.onCellClick(1, fila);
                    q.clickControl(q.SCMDConsultar);
                    ASSERT_EQ(recibos, 1) << "the receipt opened from the query";
                }
                q.pressKey(ui::keys::Escape);
                cerrada = !q.isVisible();
                if (q.isVisible()) q.hide();
            });
            const std::size_t cajas = host.messages().size();
            m.EjecutarAccion(*menu::BuscarAccion("MNUCuentacorrienteanalitica"));
            EXPECT_TRUE(cerrada) << "one Escape left the query open";
            EXPECT_EQ(host.messages().size(), cajas);
        }
        bool cerrada = false;
        host.onModal("IEMFRMGrillaAjustesIva", [&](ui::Form& f) {
            auto& l = dynamic_cast<accounts::IEMFRMGrillaAjustesIva&>(f);
            l.requestFocus(l.FintUenCompras);
            l.typeText("1");
            l.pressKey(ui::keys::Return);
            EXPECT_EQ(l.activeControl(), &l.McboComprasa)
                << "Enter from the UEN stopped short of \"Ajustes de Iva a\"";
            EXPECT_FALSE(l.FtxtUenNombre.text().empty()) << "the UEN's name";
            l.typeText("1001");  // a pick-only list: digits choose nothing and write nothing
            EXPECT_EQ(l.McboComprasa.text(), "Cuentas");
            l.pressKey(ui::keys::Return);
            EXPECT_EQ(l.activeControl(), &l.FintUenCuenta)
                << "Enter from \"Ajustes de Iva a\" goes to the account";
            cargar(l, l.FintUenCuenta, l.Ssprtabla);
            l.requestFocus(l.FmskFechaDesde);
            l.pressKey(ui::keys::Escape);
            cerrada = !l.isVisible();
            if (l.isVisible()) l.hide();
        });
        const std::size_t cajas = host.messages().size();
        m.EjecutarAccion(*menu::BuscarAccion("MNUAjustedeiva"));
        EXPECT_TRUE(cerrada) << "one Escape left the VAT list open";
        EXPECT_EQ(host.messages().size(), cajas);
    });
}

// The statement proposes the session's UEN in its first field; a user who types "2" there means UEN 2:
// the proposed value is replaced, not added to.
TEST_F(Demo, TypingOverTheStatementsProposedUenReplacesIt) {
    enSesion([&](ui::TestHost& host, data::Session& s) {
        app::RegistrarAreas();
        forms::Libreria libreria(host);
        forms::InicializarLibreria(libreria, s.GLO_Usuario, s.GLO_Conexion);
        treasury::IECargarParametros(s);
        menu::MFRMMenuPrincipal m(s);
        bool visto = false;
        host.onModal("MFRMVercuentacorriente", [&](ui::Form& f) {
            auto& r = dynamic_cast<accounts::MFRMVercuentacorriente&>(f);
            visto = true;
            EXPECT_EQ(r.activeControl(), &r.FPLIUen);
            EXPECT_FALSE(r.FPLIUen.text().empty()) << "a UEN is proposed";
            r.typeText("2");
            EXPECT_EQ(r.FPLIUen.text(), "2");
            r.hide();
        });
        m.EjecutarAccion(*menu::BuscarAccion("MMNUVisualizacionresumen"));
        EXPECT_TRUE(visto);
        EXPECT_EQ(host.pendingAnswers(), 0u);
    });
}

// The analytic query loads on the Enter after the account code: its other filters all start on a
// value, so that Enter takes the user to the instalments of the account.
TEST_F(Demo, TheAnalyticQueryLoadsOnTheEnterAfterTheAccountCode) {
    enSesion([&](ui::TestHost& host, data::Session& s) {
        app::RegistrarAreas();
        forms::Libreria libreria(host);
        forms::InicializarLibreria(libreria, s.GLO_Usuario, s.GLO_Conexion);
        treasury::IECargarParametros(s);
        menu::MFRMMenuPrincipal m(s);
        bool visto = false;
        host.onModal("IEMFRMCtaCteAnalitica", [&](ui::Form& f) {
            auto& q = dynamic_cast<accounts::IEMFRMCtaCteAnalitica&>(f);
            visto = true;
            EXPECT_EQ(q.activeControl(), &q.FintUenCuenta);
            q.typeText("1");
            q.pressKey(ui::keys::Return);
            EXPECT_EQ(q.activeControl(), &q.FintCodigoCuenta);
            q.typeText("1001");
            q.pressKey(ui::keys::Return);
            EXPECT_EQ(q.activeControl(), &q.Ssprtabla);
            EXPECT_GT(q.Ssprtabla.maxRows(), 0) << "the account's instalments are listed";
            q.hide();
        });
        m.EjecutarAccion(*menu::BuscarAccion("MNUCuentacorrienteanalitica"));
        EXPECT_TRUE(visto);
        EXPECT_TRUE(host.messages().empty());
    });
}

// An invoice from the demo's order lines, its line typed as a user types it: the quantity over
// "Facturar", Enter, the price, Enter. The "Unidad" between them takes no typing, so Enter passes over
// it and every digit typed lands in the cell it was typed for.
TEST_F(Demo, TheInvoiceGridsEnterPathFromFacturarToPrecioKeepsEveryDigit) {
    enSesion([&](ui::TestHost& host, data::Session& s) {
        forms::Libreria libreria(host);
        forms::InicializarLibreria(libreria, s.GLO_Usuario, s.GLO_Conexion);
        treasury::IECargarParametros(s);
        prueba::sesionFacturaDesdePedidos(s);
        vouchers::MFRMSeleccionRenglonPedido d(s);
        prueba::abrirSeleccionPedidos(d);
        ui::Grid& p = d.FSPRPedidosRenglon;
        const int fila = prueba::filaPedido(p, "102");
        ASSERT_GT(fila, 0);
        p.userClickCell(fila, documents::colpedido::ColMarca);
        bool visto = false;
        host.onModal("MFRMVentasFacturacionRenglonPedido", [&](ui::Form& f) {
            auto& v = dynamic_cast<vouchers::MFRMVentasFacturacionRenglonPedido&>(f);
            visto = true;
            ui::Grid& g = v.FSPRFacturaRenglon;
            ASSERT_EQ(g.maxRows(), 1);
            // The header as a user fills it: the point of sale, then Enter on to the lines.
            v.typeText("1");
            for (int i = 0; i < 30 && v.activeControl() != &g; ++i) v.pressKey(ui::keys::Return);
            ASSERT_EQ(v.activeControl(), &g) << "Enter reaches the lines";
            if (g.activeCol() != vouchers::RenColCantidad) g.userClickCell(1, vouchers::RenColCantidad);
            ASSERT_EQ(g.activeCol(), vouchers::RenColCantidad);
            v.typeText("15");
            v.pressKey(ui::keys::Return);
            EXPECT_EQ(g.activeCol(), vouchers::RenColPrecio) << "Enter passed over \"Unidad\"";
            v.typeText("1234");
            v.pressKey(ui::keys::Return);
            EXPECT_EQ(std::atof(g.value(1, vouchers::RenColCantidad).c_str()), 15);
            EXPECT_EQ(std::atof(g.value(1, vouchers::RenColPrecio).c_str()), 1234);
            f.hide();
        });
        d.SCMDGrabar_Click();
        EXPECT_TRUE(visto);
    });
}

namespace {

// A voucher added from the menu's "Novedades de Ajustes" as a clerk adds it: the side chosen, the voucher
// picked from the list, "Agregar".
void AgregarComprobante(ui::TestHost& host, menu::MFRMMenuPrincipal& m, bool compra,
                        const std::string& nombre) {
    host.onModal("MFRMGrillaComprobanteCtasCtes", [&, compra, nombre](ui::Form& f) {
        auto& g = dynamic_cast<vouchers::MFRMGrillaComprobanteCtasCtes&>(f);
        g.clickControl(compra ? g.SOPTCompra : g.SOPTVenta);
        for (int i = 0; i < g.MDBCComprobantes.listCount(); ++i)
            if (g.MDBCComprobantes.list(i).rfind(nombre, 0) == 0) g.MDBCComprobantes.setListIndex(i);
        g.clickControl(g.SCMDAgregar);
        f.hide();
    });
    const menu::AccionMenu* a = menu::BuscarAccion("MMNUAjustes");
    ASSERT_NE(a, nullptr);
    m.EjecutarAccion(*a);
}

}  // namespace

// A click out of a line grid takes the keys where the user clicked once the grid lets them go, and a
// grid that keeps them says so. The purchase debit note of 1-1004: with the line 5.1.01.02.001 at 500.00
// typed, a click on "Sucursal", "3", Enter, "91" fill the point of sale and the number (the grid's way
// out to "I.V.A." takes none of it) and the line stays; with the line not typed yet, the click shows
// "Verifique la completitud y corrección de los datos en renglones" and the keys stay in the grid. The
// sales invoice of 1-1001 with its branch taken and no line yet: a click into "Observaciones" shows that
// the invoice lacks its item and the lines keep the keys, F9 adding a concept.
TEST_F(Demo, AClickOutOfALineGridTakesTheKeysOrItsCheckSaysWhyNot) {
    enSesion([&](ui::TestHost& host, data::Session& s) {
        app::RegistrarAreas();
        forms::Libreria libreria(host);
        forms::InicializarLibreria(libreria, s.GLO_Usuario, s.GLO_Conexion);
        treasury::IECargarParametros(s);
        menu::MFRMMenuPrincipal m(s);
        for (const bool conLinea : {true, false}) {
            SCOPED_TRACE(conLinea ? "a line typed" : "no line yet");
            bool vista = false;
            host.onModal("MFRMComprasAjustes", [&](ui::Form& f) {
                auto& n = dynamic_cast<vouchers::MFRMComprasAjustes&>(f);
                vista = true;
                ui::Grid& g = n.FSPRImputaciones;
                n.pressKey(ui::keys::Return);
                n.typeText("1004");
                n.pressKey(ui::keys::Return);
                n.pressKey(ui::keys::Return);
                ASSERT_EQ(n.activeControl(), &g);
                if (conLinea) {
                    n.typeText("5.1.01.02.001");
                    n.pressKey(ui::keys::Return);
                    n.pressKey(ui::keys::Return);
                    n.typeText("500");
                    n.pressKey(ui::keys::Return);
                    ASSERT_EQ(g.text(1, 1), "5.1.01.02.001");
                } else {
                    host.expectMessage("Verifique la completitud y corrección de los datos en renglones",
                                       ui::MsgResult::OK);
                }
                n.clickControl(n.FPLISucursal);
                if (conLinea) {
                    n.typeText("3");
                    n.pressKey(ui::keys::Return);
                    n.typeText("91");
                    EXPECT_EQ(n.FPLISucursal.value(), "3");
                    EXPECT_EQ(n.FPLINumeroComprobante.value(), "91");
                    EXPECT_EQ(n.FPDSIVA.text(), "105.00");
                    EXPECT_EQ(g.text(1, 1), "5.1.01.02.001");
                    EXPECT_EQ(g.value(1, 4), "500");
                } else {
                    // The keys go on into the line the box named.
                    EXPECT_EQ(n.activeControl(), &g);
                    n.typeText("3");
                    EXPECT_EQ(g.text(g.activeRow(), g.activeCol()), "3");
                    EXPECT_EQ(n.FPLISucursal.value(), "0");
                }
                host.answer(ui::MsgResult::Yes);  // "descartar las modificaciones"
                n.clickControl(n.SCMDSalir);
                if (n.isVisible()) n.hide();
            });
            AgregarComprobante(host, m, true, "Nota de Débito de Compra");
            EXPECT_TRUE(vista);
            EXPECT_EQ(host.pendingAnswers(), 0u);
        }

        bool vista = false, conceptos = false;
        host.onModal("MFRMGrillaConceptoFacturacion", [&](ui::Form& f) {
            conceptos = true;
            f.hide();
        });
        host.onModal("MFRMVentasFacturacionRenglonPedido", [&](ui::Form& f) {
            auto& v = dynamic_cast<vouchers::MFRMVentasFacturacionRenglonPedido&>(f);
            vista = true;
            ui::Grid& g = v.FSPRFacturaRenglon;
            v.pressKey(ui::keys::Return);
            v.typeText("1001");
            v.pressKey(ui::keys::Return);
            v.pressKey(ui::keys::Return);
            v.typeText("1");  // the branch
            for (int i = 0; i < 10 && v.activeControl() != &g; ++i) v.pressKey(ui::keys::Return);
            ASSERT_EQ(v.activeControl(), &g);
            ASSERT_EQ(g.maxRows(), 0);
            host.expectMessage("Falta Ingresar Item correspondiente al Concepto de Facturación",
                               ui::MsgResult::OK);
            v.clickControl(v.FPMEObservaciones);
            EXPECT_EQ(v.activeControl(), &g);
            host.expectMessage("Articulo Inexistente", ui::MsgResult::OK);  // the lookup closed unchosen
            v.pressKey(ui::keys::F9);
            EXPECT_TRUE(conceptos);
            f.hide();
        });
        AgregarComprobante(host, m, false, "Factura de Venta");
        EXPECT_TRUE(vista);
        EXPECT_EQ(host.pendingAnswers(), 0u);
    });
}

// Alt+C on the sales invoice of 1-1001, its branch taken and no line yet, the keys in the lines: the
// date's "&Cambiar" and "&Cancelar" share the letter, so the key only moves the focus to the next of them
// after the lines, "&Cancelar", with no check of the lines on the way and nothing pressed; Enter there
// cancels the invoice. Pressed again, it goes round to "&Cambiar", which it does not press either.
TEST_F(Demo, AltCOnTheSalesInvoiceGoesToCancelarWithoutCheckingTheLines) {
    enSesion([&](ui::TestHost& host, data::Session& s) {
        app::RegistrarAreas();
        forms::Libreria libreria(host);
        forms::InicializarLibreria(libreria, s.GLO_Usuario, s.GLO_Conexion);
        treasury::IECargarParametros(s);
        menu::MFRMMenuPrincipal m(s);
        for (const bool otraVez : {false, true}) {
            SCOPED_TRACE(otraVez ? "Alt+C twice" : "Alt+C, Enter");
            bool vista = false;
            host.onModal("MFRMVentasFacturacionRenglonPedido", [&](ui::Form& f) {
                auto& v = dynamic_cast<vouchers::MFRMVentasFacturacionRenglonPedido&>(f);
                vista = true;
                ui::Grid& g = v.FSPRFacturaRenglon;
                v.pressKey(ui::keys::Return);
                v.typeText("1001");
                v.pressKey(ui::keys::Return);
                v.pressKey(ui::keys::Return);
                v.typeText("1");  // the branch
                for (int i = 0; i < 10 && v.activeControl() != &g; ++i) v.pressKey(ui::keys::Return);
                ASSERT_EQ(v.activeControl(), &g);
                ASSERT_EQ(g.maxRows(), 0);
                const std::size_t cajas = host.messages().size();
                const std::string fecha = v.FPDTFecha.text();
                v.pressKey('C', ui::shiftmask::Alt);
                EXPECT_EQ(v.activeControl(), &v.SCMDSalir);
                EXPECT_EQ(host.messages().size(), cajas)
                    << host.lastMessage()->text;  // no check, no question
                ASSERT_TRUE(v.isVisible());
                if (otraVez) {
                    v.pressKey('C', ui::shiftmask::Alt);
                    EXPECT_EQ(v.activeControl(), &v.SCMDCambiarFecha);
                    EXPECT_EQ(host.messages().size(), cajas);
                    EXPECT_TRUE(v.isVisible());
                    EXPECT_EQ(v.FPDTFecha.text(), fecha);
                    f.hide();
                    return;
                }
                host.answer(ui::MsgResult::Yes);  // "descartar las modificaciones"
                v.pressKey(ui::keys::Return);
                EXPECT_FALSE(v.isVisible());
            });
            AgregarComprobante(host, m, false, "Factura de Venta");
            EXPECT_TRUE(vista);
            EXPECT_EQ(host.pendingAnswers(), 0u);
        }
    });
}

namespace {

// One grain window of the README's list: its form names, and the menu item and window a user reaches
// it through (both empty for "no menu").
struct VentanaGranos {
    std::vector<std::string> formularios;
    std::string item, ventana;
};

// The list the README keeps between its two markers, one "- `form` ...: menu item `item`, window
// `window` ..." or "...: no menu ..." entry a window, an entry running on over its indented lines.
std::vector<VentanaGranos> VentanasGranosDelReadme() {
    std::ifstream in(std::filesystem::path(ORVANEL_SOURCE_DIR) / "README.md");
    std::vector<std::string> entradas;
    bool dentro = false;
    for (std::string linea; std::getline(in, linea);) {
        if (linea.find("<!-- granos-ventanas -->") != std::string::npos) {
            dentro = true;
        } else if (linea.find("<!-- /granos-ventanas -->") != std::string::npos) {
            dentro = false;
        } else if (dentro) {
            const auto inicio = linea.find_first_not_of(' ');
            if (inicio == std::string::npos) continue;
            if (linea.compare(inicio, 2, "- ") == 0)
                entradas.push_back(linea.substr(inicio + 2));
            else if (!entradas.empty())
                entradas.back() += " " + linea.substr(inicio);
        }
    }
    const auto nombres = [](const std::string& texto) {
        std::vector<std::string> v;
        for (std::size_t a = texto.find('`'); a != std::string::npos; a = texto.find('`', a + 1)) {
            const std::size_t b = texto.find('`', a + 1);
            if (b == std::string::npos) break;
            v.push_back(texto.substr(a + 1, b - a - 1));
            a = b;
        }
        return v;
    };
    std::vector<VentanaGranos> lista;
    for (const std::string& e : entradas) {
        const std::size_t dosPuntos = e.find("):");
        if (dosPuntos == std::string::npos) continue;
        const std::string cabeza = e.substr(0, e.find(" ("));
        VentanaGranos v;
        v.formularios = nombres(cabeza);
        const std::string camino = e.substr(dosPuntos + 2);
        if (camino.find("menu item `") != std::string::npos) {
            const auto n = nombres(camino);
            if (n.size() >= 2) v.item = n[0], v.ventana = n[1];
        }
        lista.push_back(std::move(v));
    }
    return lista;
}

// Whether a form's own folder (the folder of its <form>.cpp under src/) names `formulario` in one of its
// sources: the window opens it by name. Registration files only register.
bool CarpetaAbre(const std::string& ventana, const std::string& formulario) {
    const std::filesystem::path src = std::filesystem::path(ORVANEL_SOURCE_DIR) / "src";
    for (const auto& e : std::filesystem::recursive_directory_iterator(src)) {
        if (e.path().filename() != ventana + ".cpp") continue;
        for (const auto& f : std::filesystem::directory_iterator(e.path().parent_path())) {
            if (f.path().extension() != ".cpp" || f.path().filename() == "Registro.cpp") continue;
            if (f.path().stem() == formulario) continue;
            std::ifstream in(f.path());
            std::stringstream texto;
            texto << in.rdbuf();
            if (texto.str().find("\"" + formulario + "\"") != std::string::npos) return true;
        }
    }
    return false;
}

}  // namespace

// The README's road to each grain window, against the program: every window it lists is registered;
// one it says a menu reaches is opened by that item's window; one it says no menu reaches is no menu
// item's target and is not opened by any window a menu item opens.
TEST(DemoEscritorio, TheReadmesGrainWindowsAreReachedAsItSays) {
    // It reads no database: the SQLite registration runs it, the PostgreSQL one has nothing of its own.
    if (pruebademo::MotorDemo() == db::Engine::PostgreSQL) GTEST_SKIP() << "no database: run on SQLite";
    app::RegistrarAreas();
    const std::vector<VentanaGranos> lista = VentanasGranosDelReadme();
    ASSERT_GE(lista.size(), 8u) << "the README lists the grain windows";
    std::vector<std::string> destinos;
    for (const menu::AccionMenu& a : menu::AccionesMenuPrincipal())
        if (!a.destino.empty()) destinos.emplace_back(a.destino);
    std::sort(destinos.begin(), destinos.end());
    destinos.erase(std::unique(destinos.begin(), destinos.end()), destinos.end());
    for (const VentanaGranos& v : lista) {
        ASSERT_FALSE(v.formularios.empty());
        for (const std::string& f : v.formularios) {
            SCOPED_TRACE(f);
            EXPECT_TRUE(forms::Aperturas::global().EstaRegistrado(f));
            EXPECT_EQ(std::count(destinos.begin(), destinos.end(), f), 0) << "a menu item opens it directly";
            if (!v.item.empty()) {
                const menu::AccionMenu* a = menu::BuscarAccion(v.item);
                ASSERT_NE(a, nullptr) << v.item;
                EXPECT_EQ(a->destino, v.ventana);
                EXPECT_TRUE(CarpetaAbre(v.ventana, f)) << v.ventana << " does not open it";
            } else {
                for (const std::string& d : destinos)
                    EXPECT_FALSE(CarpetaAbre(d, f)) << "the menu's window " << d << " opens it";
            }
        }
    }
}
