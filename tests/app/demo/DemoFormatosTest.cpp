// Money and kilos read one way in every window of the demo company, as a clerk meets them: amounts with
// two decimals and thousands separators (a price kept to four decimals shows those past the second only
// when they are not zero), kilos whole with separators, numbers to the right. One table of what each
// window shows in the cells a user reads.
#include "RutasProyecto.h"
#include "app/areas/RegistroAreas.h"
#include "catalogs/MFRMGrillaConceptoFacturacion.h"
#include "documents/due_dates/MFRMNovedadesVencimientos.h"
#include "documents/order_lines/ColumnasRenglonPedido.h"
#include "forms/Aperturas.h"
#include "forms/Libreria.h"
#include "grain/barter_note/MFRMNotaCanjeRenglon.h"
#include "grain/customer_agreements/MFRMNovedadesConveniosClienteCereal.h"
#include "grain/producer_movements/MFRMMovimientosProductor.h"
#include "platform/print/Mask.h"
#include "platform/ui/AmountText.h"
#include "platform/ui/TestHost.h"
#include "tests/app/demo/Demo.h"
#include "tests/app/demo/FacturaDesdePedidos.h"
#include "treasury/library/Parametros.h"
#include "vouchers/order_lines/MFRMSeleccionRenglonPedido.h"
#include "vouchers/sales_invoicing/GrillasFacturacion.h"
#include "vouchers/sales_invoicing/MFRMVentasFacturacionRenglonPedido.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

// One reading: the window, the cell, what it showed and what it should show. Readings are gathered
// first and compared at the end, so one wrong cell does not hide the others.
struct Mostrado {
    std::string ventana, celda, texto, esperado;
};

// Anything that is neither right nor centre reads as "izquierda", the default included.
const char* lado(ui::Alignment a) {
    return a == ui::Alignment::Right ? "derecha" : a == ui::Alignment::Center ? "centro" : "izquierda";
}

// A grid cell as it reads on screen: its text and the side it stands on.
std::string celda(const ui::Grid& g, int fila, int col) {
    // Joining text and side lets a single string comparison check both, as in "1,912.50
    // (derecha)". The side is the one shown on screen, asked of the UI layer.
    return g.text(fila, col) + " (" + lado(ui::shownAlignment(g, fila, col)) + ")";
}

}  // namespace

// Each window has its own block, so its form is gone before the next one is built. The session and
// its globals are shared, so each block sets the mode or voucher key it depends on; the rows all
// go to one table, judged after the last block.
TEST_F(Demo, MoneyAndKilosReadOneWayInEveryWindow) {
    enSesion([&](ui::TestHost& host, data::Session& s) {
        app::RegistrarAreas();
        forms::Libreria libreria(host);
        forms::InicializarLibreria(libreria, s.GLO_Usuario, s.GLO_Conexion);
        treasury::IECargarEmpresa(s);
        treasury::IECargarParametros(s);
        std::vector<Mostrado> tabla;

        // The instalments of a voucher of 3,825.00 in two, in pesos at a rate of 1.
        {
            s.GLO_Modo = "A";
            documents::MFRMNovedadesVencimientos v(s);
            // These are the inputs the grid is computed from: 3825 in 2 instalments gives 1912.50
            // each, 50 % of the total, and the rate of 1 leaves pesos and currency amounts equal.
            v.FPDSTotal.setValue("3825");
            v.FPLICuotas.setText("2");
            v.FPDT1erVto.setText(s.GLO_FechaResto.ddmmyyyy());
            v.FPDSCotizacionDolar.setValue("1");
            // The currency list gets its only entry from the test itself, then that entry is
            // selected.
            v.MCBXMoneda.addItem("Pesos", 1);
            v.MCBXMoneda.setListIndex(0);
            v.PrimeraActivacion = true;
            v.show();
            // Called after the total, the instalments, the first date and the rate are in place,
            // since the rows read below are worked out from them.
            v.InicializoSpread();
            // The focus rests on a button, so no amount field is being edited while the texts are
            // read; the barter note and the agreement below do the same.
            v.SCMDSalir.setFocus();
            const ui::Grid& g = v.FSPRVencimientos;
            tabla.push_back({"Vencimientos", "Pesos, cuota 1", celda(g, 1, 2), "1,912.50 (derecha)"});
            tabla.push_back({"Vencimientos", "Importe, cuota 1", celda(g, 1, 3), "1,912.50 (derecha)"});
            tabla.push_back({"Vencimientos", "%, cuota 1", celda(g, 1, 4), "50.00 (derecha)"});
            tabla.push_back(
                {"Vencimientos", "TOTALES moneda", ui::shownText(v.FPDSImporteAcumuladoMoneda), "3,825.00"});
            tabla.push_back(
                {"Vencimientos", "TOTALES pesos", ui::shownText(v.FPDSImporteAcumulado), "3,825.00"});
        }

        // The invoice from the demo's order 102: 15 at a price of 1500, typed as a user types them.
        {
            prueba::sesionFacturaDesdePedidos(s);
            vouchers::MFRMSeleccionRenglonPedido d(s);
            prueba::abrirSeleccionPedidos(d);
            ui::Grid& p = d.FSPRPedidosRenglon;
            // A missing order (row 0) skips the click and does not stop the test; the invoice's
            // rows would then be absent and the final count would tell.
            if (const int fila = prueba::filaPedido(p, "102"))
                p.userClickCell(fila, documents::colpedido::ColMarca);
            host.onModal("MFRMVentasFacturacionRenglonPedido", [&](ui::Form& f) {
                auto& v = dynamic_cast<vouchers::MFRMVentasFacturacionRenglonPedido&>(f);
                ui::Grid& g = v.FSPRFacturaRenglon;
                v.typeText("1");
                // Enter is pressed until the grid has the focus, at most 30 times, so a form that
                // never reaches it cannot hang the test.
                for (int i = 0; i < 30 && v.activeControl() != &g; ++i) v.pressKey(ui::keys::Return);
                // The grid may be entered at another column; the quantity cell is clicked then,
                // because the typing that follows goes to the active cell.
                if (g.activeCol() != vouchers::RenColCantidad) g.userClickCell(1, vouchers::RenColCantidad);
                // Quantity, Enter, price, Enter: the second Enter completes the price, and the
                // amount becomes 15 x 1500 = 22,500.00.
                v.typeText("15");
                v.pressKey(ui::keys::Return);
                v.typeText("1500");
                v.pressKey(ui::keys::Return);
                tabla.push_back(
                    {"Factura", "Precio", celda(g, 1, vouchers::RenColPrecio), "1,500.00 (derecha)"});
                tabla.push_back(
                    {"Factura", "Importe", celda(g, 1, vouchers::RenColImporte), "22,500.00 (derecha)"});
                // Put straight into the cell, not typed: only the display of the third and fourth
                // decimals is of interest here, and the amount has already been read.
                g.setValue(1, vouchers::RenColPrecio, "1500.1234");
                tabla.push_back({"Factura", "Precio de cuatro decimales", celda(g, 1, vouchers::RenColPrecio),
                                 "1,500.1234 (derecha)"});
                f.hide();
            });
            d.SCMDGrabar_Click();
        }

        // The invoice's printout prints its price with the mask of its template's line.
        {
            // The mask is read from the report template itself, so the check follows the template
            // if its mask is changed. Should several lines print this field, the last one counts.
            std::ifstream plantilla(std::filesystem::path(ORV_RESOURCES_DIR) / "reports" /
                                    "ComprobanteFV.inc");
            std::string linea, mascara;
            while (std::getline(plantilla, linea))
                if (linea.find("field") != std::string::npos &&
                    linea.find("RVE_PRECIOVENTA") != std::string::npos) {
                    // The 6 is the length of mask=" so the text starts just after the opening
                    // quote and runs to the next one. In mask="ABC" found at position 0, the start
                    // is 6, the closing quote is at 9 and 3 characters are taken.
                    const auto desde = linea.find("mask=\"") + 6;
                    mascara = linea.substr(desde, linea.find('"', desde) - desde);
                }
            tabla.push_back({"Factura impresa", "Precio",
                             print::formatField(print::Value::real(1500), mascara), "1,500.00"});
            // The same mask must serve both prices: 1500 stops at two decimals, 1500.1234 keeps
            // its four.
            tabla.push_back({"Factura impresa", "Precio de cuatro decimales",
                             print::formatField(print::Value::real(1500.1234), mascara), "1,500.1234"});
        }

        // The billing concepts' prices.
        {
            s.GLO_Modo = "C";
            catalogs::MFRMGrillaConceptoFacturacion c(s);
            c.FacturacionExplotacion = "C";
            host.onModal("MFRMGrillaConceptoFacturacion", [&](ui::Form& f) {
                auto& l = static_cast<catalogs::MFRMGrillaConceptoFacturacion&>(f);
                // The rows are found by their price in column 7 and not by position, so the order
                // of the list is free. Each match adds a reading, and the final count of 27
                // expects two matches in all.
                for (int r = 1; r <= l.grilla.maxRows(); ++r) {
                    const std::string precio = l.grilla.value(r, 7);
                    // value() gives the stored number without format, "1500", while celda() reads
                    // the text on screen, "1,500.00"; the first picks the row and the second is
                    // what gets checked.
                    if (precio == "800" || precio == "1500")
                        tabla.push_back({"Conceptos de Facturación", "Precio " + precio,
                                         celda(l.grilla, r, 7),
                                         precio == "800" ? "800.00 (derecha)" : "1,500.00 (derecha)"});
                }
                f.hide();
            });
            c.primeractivacion = true;
            c.showModal();
            c.unload();
        }

        // The stored barter note 1, in view.
        {
            s.GLO_Modo = "C";
            s.GLO_TipoComprobante = "NK";
            s.GLO_CodigoComprobante = "NK";
            s.GLO_LetraComprobante = "X";
            s.GLO_SucursalComprobante = 1;
            s.GLO_NumeroComprobante = 1;
            // The date belongs to the key of the stored note, so it is taken from the note's own
            // header row instead of being worked out from today.
            s.GLO_FechaComprobante =
                s.conexion->scalar("SELECT CNC_FECHA FROM NOTACANJECABEZA WHERE CNC_CODIGOCOMPROBANTE = 'NK'")
                    .toDate();
            s.GLO_UenCuentaComprobante = 1;
            s.GLO_CodigoCuentaComprobante = 1001;
            // Built after the globals above, which name the note to show.
            grain::barter_note::MFRMNotaCanjeRenglon n(s);
            n.PrimeraActivacion = true;
            n.show();
            n.SCMDSalir.setFocus();
            namespace cn = grain::barter_note;
            const ui::Grid& g = n.FSPRCanjeRenglon;
            // Kilos show no decimals (0, 10 and 1,500), while the rate and the price of the same
            // window show two.
            tabla.push_back({"Nota de Canje", "Entregado", celda(g, 1, cn::ColEntregado), "0 (derecha)"});
            tabla.push_back({"Nota de Canje", "Canje", celda(g, 1, cn::ColCanje), "10 (derecha)"});
            tabla.push_back({"Nota de Canje", "Devolver", celda(g, 1, cn::ColDevolver), "1,500 (derecha)"});
            tabla.push_back({"Nota de Canje", "TOTAL A DEVOLVER", ui::shownText(n.FPDSTotal), "1,500"});
            tabla.push_back({"Nota de Canje", "Cotiz.", ui::shownText(n.FPDSCotizacionDolar), "1.00"});
            tabla.push_back({"Nota de Canje", "Precio", ui::shownText(n.FPDSPrecioproductor), "250,000.00"});
            n.hide();
        }

        // The agreement's terms, three decimals kept beside two.
        {
            s.GLO_Modo = "A";
            grain::customer_agreements::MFRMNovedadesConveniosClienteCereal a(s);
            a.show();
            // Values given with one decimal or none must come back with two: 0.8 as 0.80, 100 as
            // 100.00 and 14.5 as 14.50.
            a.FPDSComisionCompra.setText("0.8");
            a.FPDSPorcentajeaLiquidar.setText("100");
            a.FPDSHumedadInicial.setText("14.5");
            a.SCMDGrabar.setFocus();
            tabla.push_back({"Convenio", "Comisión", ui::shownText(a.FPDSComisionCompra), "0.80"});
            tabla.push_back(
                {"Convenio", "Porcentaje a Liquidar", ui::shownText(a.FPDSPorcentajeaLiquidar), "100.00"});
            tabla.push_back({"Convenio", "Humedad inicial", ui::shownText(a.FPDSHumedadInicial), "14.50"});
            a.hide();
        }

        // The producer's movements of soy: the weigh tickets, the sales and their price per quintal.
        {
            s.GLO_Modo = "C";
            forms::Apertura m{s, "MFRMMovimientosProductor"};
            // The account goes in as text and the movement type as a 16-bit number; the handler
            // below then only has to choose the grain.
            m.propiedades = {
                {"PrimeraActivacion", db::Value(true)},
                {"FPLIUENCuenta", db::Value(std::string("1"))},
                {"FPLICodigoCuenta", db::Value(std::string("1001"))},
                {"FTXTRazonSocialCuenta", db::Value(std::string("Agropecuaria Los Aromos S.R.L."))},
                {"TipoMovimiento", db::Value(std::int16_t{1})}};
            host.onModal("MFRMMovimientosProductor", [&](ui::Form& f) {
                auto& v = dynamic_cast<grain::MFRMMovimientosProductor&>(f);
                // The code is entered and the focus moved on to the control before the grids, as a
                // user would leave the field; the three grids are read only after that.
                v.FPLICodigoCarga.setFocus();
                v.FPLICodigoCarga.setText("1");
                v.MTXTAntesgrilla.setFocus();
                const ui::Grid& e = v.FSPRKilosEntregados;
                // Row 1 is read only if there is one. An empty grid adds nothing to the table, and
                // the final count turns that silence into a failure; the two grids below are
                // guarded in the same way.
                if (e.maxRows() > 0) {
                    tabla.push_back({"Movimientos del Productor", "UEN Rom.", celda(e, 1, 1), "1 (derecha)"});
                    tabla.push_back(
                        {"Movimientos del Productor", "Número Romaneo", celda(e, 1, 2), "3 (derecha)"});
                    tabla.push_back({"Movimientos del Productor", "Sec.", celda(e, 1, 3), "1 (derecha)"});
                    tabla.push_back(
                        {"Movimientos del Productor", "Neto", celda(e, 1, 8), "30,300 (derecha)"});
                }
                const ui::Grid& ve = v.FSPRKilosVendidos;
                if (ve.maxRows() > 0)
                    tabla.push_back(
                        {"Movimientos del Productor", "Precio/QQ", celda(ve, 1, 4), "3,150.00 (derecha)"});
                const ui::Grid& ad = v.FSPRKilosAdeudados;
                if (ad.maxRows() > 0)
                    tabla.push_back(
                        {"Movimientos del Productor", "Kilos Adeudados", celda(ad, 1, 3), "3,500 (derecha)"});
                f.hide();
            });
            // The result is not looked at here: if the window did not open, its six readings are
            // missing from the table.
            forms::AbrirFormulario(m);
        }

        // Holds everything that was read, printed if the count below fails, so that the window
        // without rows can be picked out.
        std::ostringstream leido;
        for (const Mostrado& m : tabla) leido << m.ventana << " | " << m.celda << " | " << m.texto << "\n";
        for (const Mostrado& m : tabla) EXPECT_EQ(m.texto, m.esperado) << m.ventana << ", " << m.celda;
        // The readings by block are 5 + 3 + 2 + 2 + 6 + 3 + 6 = 27. This catches a handler that
        // never ran or a grid left empty, which the comparison above cannot see; a reading added
        // or removed must change the number too.
        EXPECT_EQ(tabla.size(), 27u) << "a window showed none of its rows:\n" << leido.str();
    });
}
