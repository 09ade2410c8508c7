// The demo's withholding vouchers, livestock settlements, exchange difference and electronic books after
// a login.
#include "documents/due_dates/MFRMNovedadesVencimientos.h"
#include "forms/Libreria.h"
#include "platform/ui/TestHost.h"
#include "tests/app/demo/Demo.h"
#include "vouchers/afip_control/MFRMGrillaControl_FE_AFIP.h"
#include "vouchers/exchange_difference/MFRMGrillaDiferenciaCambio.h"
#include "vouchers/livestock/MFRMVentasComprasHacienda.h"
#include "vouchers/received/MFRMFacturaVarios.h"
#include "vouchers/reprint/MFRMReimpresionComprobantes.h"
#include "vouchers/withholding/MFRMGrillaComprobantesRetenciones.h"
#include "vouchers/withholding/MFRMVentasComprasRetenciones.h"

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

// How many codes the voucher list of a process offers on each side, purchases first.
std::vector<int> codigosOfrecidos(ui::TestHost& host, data::Session& s, const char* proceso) {
    std::vector<int> ofrecidos;
    host.onModal("MFRMGrillaComprobantesRetenciones", [&](ui::Form& f) {
        auto& g = static_cast<vouchers::MFRMGrillaComprobantesRetenciones&>(f);
        for (ui::OptionButton* lado : {&g.SOPTCompra, &g.SOPTVenta}) {
            g.clickControl(*lado);
            ofrecidos.push_back(g.MDBCComprobantes.listCount() - 1);  // without "Todos"
        }
        g.clickControl(g.SCMDSalir);
    });
    vouchers::AbrirListaRetenciones(s, proceso);
    return ofrecidos;
}

// The withholding vouchers, the electronic books' forms and the received voucher (below).
void probarRetencionesYLibros(ui::TestHost& host, data::Session& s) {
    forms::Libreria libreria(host);
    forms::InicializarLibreria(libreria, s.GLO_Usuario, s.GLO_Conexion);

    // The list of each side offers its codes.
    EXPECT_EQ(codigosOfrecidos(host, s, "R"), (std::vector<int>{2, 3}));

    struct Codigo {
        const char *lado, *tipo, *codigo, *caption;
    };
    for (const Codigo& c : {Codigo{"C", "RI", "G2784", "Alta de Retención de Ganancias"},
                            Codigo{"C", "RI", "B4396", "Alta de Retención de II.BB."},
                            Codigo{"V", "PI", "I2459", "Alta de Percepción I.V.A. RG 2459"},
                            Codigo{"V", "BA", "B3895", "Alta de Débito Percepción II.BB."},
                            Codigo{"V", "TA", "D3895", "Alta de Crédito Percepción II.BB."}}) {
        SCOPED_TRACE(c.codigo);
        s.GLO_Modo = "A";
        s.GLO_CompraVenta = c.lado;
        s.GLO_TipoComprobante = c.tipo;
        s.GLO_CodigoComprobante = c.codigo;
        bool mostrado = false;
        host.onModal("MFRMVentasComprasRetenciones", [&](ui::Form& f) {
            mostrado = true;
            auto& v = static_cast<vouchers::MFRMVentasComprasRetenciones&>(f);
            if (v.EmiteComprobanteOficial) {
                // An own note's type follows the account's VAT condition: its point of sale and a
                // registered account typed first.
                v.FPLISucursalComprobante.setText("1");
                v.requestFocus(v.FPLICodigoUENCta);
                v.FPLICodigoUENCta.setText("1");
                v.requestFocus(v.FPLICodigoCuenta);
                v.FPLICodigoCuenta.setText("1001");
                v.requestFocus(v.FPDTFecha);
                EXPECT_EQ(v.FTXTNombre.text(), "Agropecuaria Los Aromos S.R.L.");
            }
            EXPECT_EQ(v.caption(), c.caption);
            EXPECT_EQ(v.FTXTCodigoComprobante.text(), c.codigo);
            EXPECT_EQ(v.FPLISucursalComprobante.text(), "1");
            EXPECT_TRUE(v.SCMDGrabar.visible());
            if (std::string(c.codigo) == "G2784") {
                // A withholding typed and saved: the supplier, an income-tax concept and one item.
                v.requestFocus(v.FPLICodigoUENCta);
                v.FPLICodigoUENCta.setText("1");
                v.requestFocus(v.FPLICodigoCuenta);
                v.FPLICodigoCuenta.setText("1004");
                v.requestFocus(v.FPDTFecha);
                EXPECT_EQ(v.FTXTNombre.text(), "Transportes del Litoral S.A.");
                v.MDBCCategoriaGanancias.setListIndex(v.MDBCCategoriaGanancias.listCount() - 1);
                v.requestFocus(v.FSPRItemsParcial);
                v.FSPRItemsParcial.setActiveCell(1, 1);
                v.typeText("1");
                v.pressKey(ui::keys::Tab);
                v.FSPRItemsParcial.setActiveCell(1, 3);
                v.typeText("100000");
                v.pressKey(ui::keys::Tab);
                EXPECT_EQ(v.FPDSTotal.value(), "2000");
                host.expectMessage("Se va a imprimir: Retención de Ganancias", ui::MsgResult::No, "Atención");
                v.clickControl(v.SCMDGrabar);
            }
            f.hide();
        });
        forms::Apertura a{s, "MFRMVentasComprasRetenciones"};
        ASSERT_TRUE(forms::AbrirFormulario(a));
        EXPECT_TRUE(mostrado);
    }
    // The withholding saved took the branch's next certificate (after the demo receipt's 1 and the demo
    // canje's 2) and its journal entry.
    EXPECT_EQ(s.conexion
                  ->scalar("SELECT PRR_IDCERTIFICADO FROM IETIPOSENTRETEN WHERE PRR_CONCEPTOCTACTE = "
                           "'G2784'")
                  .toInt32Or(0),
              3);
    EXPECT_EQ(s.conexion->scalar("SELECT COUNT(*) FROM IECTBASIENTO WHERE ASE_CONCEPTOCTACTE = 'G2784'")
                  .toInt32Or(0),
              1);

    // The AFIP control lists the electronic books after "Todos".
    {
        vouchers::MFRMGrillaControl_FE_AFIP control(s);
        control.PrimeraActivacion = true;
        control.show();
        EXPECT_EQ(control.MDBCComprobante.listCount(), 3);
        control.unload();
    }
    // The reprint of electronic vouchers offers the same books after the empty entry.
    {
        vouchers::MFRMReimpresionComprobantes reimpresion(s);
        reimpresion.PrimeraActivacion = true;
        reimpresion.show();
        reimpresion.MCBXTipoAutorizacionAFIP.setFocus();
        reimpresion.MCBXTipoAutorizacionAFIP.setListIndex(3);  // "C.A.E."
        reimpresion.MDBCComprobante.setFocus();
        ASSERT_EQ(reimpresion.MDBCComprobante.listCount(), 3);
        for (int i = 1; i < 3; ++i)
            EXPECT_NE(reimpresion.MDBCComprobante.list(i).find("Electrónicos"), std::string::npos)
                << reimpresion.MDBCComprobante.list(i);
        reimpresion.unload();
    }

    // The received invoice and credit note: the concept typed takes its accounting model.
    for (const auto& [concepto, credito] : {std::pair{"CTFACPR", false}, std::pair{"CTNCPRO", true}}) {
        SCOPED_TRACE(concepto);
        vouchers::MFRMFacturaVarios f(s);
        f.Action = 1;
        f.primeractivacion = true;
        f.show();
        f.McboFacturaa.setFocus();
        f.McboTipoMovimiento.setFocus();
        f.McboTipoMovimiento.setListIndex(f.McboTipoMovimiento.findItemData(credito ? 2 : 1));
        if (credito)
            host.expectMessage("Confirma elección del Tipo de Movimiento?", ui::MsgResult::OK,
                               "Advertencia Tipo de Movimiento");
        f.FmskConcepto.setFocus();
        f.FmskConcepto.setText(concepto);
        f.FintUenCuenta.setFocus();
        EXPECT_EQ(f.FmskConcepto.unFmtText(), concepto);
        EXPECT_EQ(f.activeControl(), &f.FintUenCuenta);
        f.unload();
    }
    EXPECT_TRUE(host.failures().empty()) << host.failures().front();
}

// The livestock settlements made by others: their list and a purchase typed and saved (below).
void probarHacienda(ui::TestHost& host, data::Session& s) {
    // Each side of the list offers its settlement code.
    EXPECT_EQ(codigosOfrecidos(host, s, "LH"), (std::vector<int>{1, 1}));

    // A consignee's purchase settlement as the list's "Agregar" opens it: the consignee's number and
    // CAI, the account, one line of livestock, its due date, saved with its journal entry.
    s.GLO_Modo = "A";
    s.GLO_CompraVenta = "C";
    s.GLO_TipoComprobante = "LH";
    s.GLO_CodigoComprobante = "LHC";
    s.GLO_LetraComprobante = " ";
    s.GLO_SucursalComprobante = 0;
    s.GLO_NumeroComprobante = 0;
    host.onModal("MFRMNovedadesVencimientos", [](ui::Form& f) {
        auto& e = static_cast<documents::MFRMNovedadesVencimientos&>(f);
        e.requestFocus(e.FSPRVencimientos);  // one instalment for the whole total
        e.clickControl(e.SCMDGrabar);
    });
    bool mostrado = false;
    host.onModal("MFRMVentasComprasHacienda", [&](ui::Form& f) {
        mostrado = true;
        auto& v = static_cast<vouchers::MFRMVentasComprasHacienda&>(f);
        EXPECT_EQ(v.FTXTComprobante.text(), "Liquidación de Compra de Hacienda");
        auto tipear = [&v](ui::Control& campo, const char* texto, ui::Control& siguiente) {
            v.requestFocus(campo);
            static_cast<ui::Edit&>(campo).setText(texto);
            v.requestFocus(siguiente);
        };
        tipear(v.FPLISucursalComprobante, "5", v.FPLINumeroComprobante);
        tipear(v.FPLINumeroComprobante, "123", v.FTXTCAI);
        tipear(v.FTXTCAI, "12345678901234", v.FPDTVtoCAI);
        tipear(v.FPDTVtoCAI, "31/12/2030", v.FTXTCompFiscal);
        tipear(v.FTXTCompFiscal, "N", v.FPLICodigoUENCta);
        tipear(v.FPLICodigoUENCta, "1", v.FPLICodigoCuenta);
        tipear(v.FPLICodigoCuenta, "1001", v.FTXTLetracomprobante);
        EXPECT_EQ(v.FTXTNombre.text(), "Agropecuaria Los Aromos S.R.L.");
        v.requestFocus(v.FSPRItemsParcial);
        for (const auto& [col, texto] : {std::pair{1, "6"}, std::pair{3, "10"}, std::pair{4, "5000"}}) {
            v.FSPRItemsParcial.setActiveCell(1, col);
            v.FSPRItemsParcial.setValue(1, col, "");
            v.typeText(texto);
            v.pressKey(ui::keys::Tab);
        }
        EXPECT_EQ(v.FPDSTotal.value(), "50000");
        v.clickControl(v.SCMDVencimientos);
        v.clickControl(v.SCMDGrabar);
        f.hide();
    });
    forms::Apertura a{s, "MFRMVentasComprasHacienda"};
    ASSERT_TRUE(forms::AbrirFormulario(a));
    EXPECT_TRUE(mostrado);
    EXPECT_EQ(s.conexion
                  ->scalar("SELECT COUNT(*) FROM FINALCABEZA WHERE FIV_CODIGOCOMPROBANTE = 'LHC' AND "
                           "FIV_NUMEROCOMPROBANTE = 123")
                  .toInt32Or(0),
              1);
    // Its entry: the livestock bought on its account against what is owed to the consignee.
    db::RecordSet lineas = s.conexion->query(
        "SELECT ASD_COLUMNA, ASD_CUENTAFISICA, ASD_TOTAL FROM IECTBASIENTODET INNER JOIN IECTBASIENTO ON "
        "ASE_SUCURSAL = ASD_SUCURSAL AND ASE_NUMEROASIENTOINT = ASD_NUMEROASIENTOINT WHERE "
        "ASE_CONCEPTOCTACTE = 'LHC' ORDER BY ASD_COLUMNA");
    std::vector<std::string> asiento;
    for (; !lineas.eof(); lineas.moveNext())
        asiento.push_back(lineas[0].toText() + " " + lineas[1].toText() + " " +
                          db::Currency::fromDouble(lineas[2].toDouble()).toString());
    EXPECT_EQ(asiento, (std::vector<std::string>{"D 00005000010000100002000010000000000 50000",
                                                 "H 00002000010000100001000010000000000 50000"}));
    EXPECT_TRUE(host.failures().empty()) << host.failures().front();
}

// The exchange difference waiting for its note (below).
void probarDiferenciaCambio(ui::TestHost& host, data::Session& s) {
    using G = vouchers::MFRMGrillaDiferenciaCambio;
    std::vector<std::string> fila;
    host.onModal("MFRMGrillaDiferenciaCambio", [&](ui::Form& f) {
        auto& g = static_cast<G&>(f);
        g.MCBXSeleccione.setListIndex(0);
        g.SOPTOperacionVenta.setValue(true);
        const ui::Grid& p = g.FSPRDiferenciaCambio;
        if (p.maxRows() == 1)
            fila = {p.text(1, G::PComprobanteAplicado), p.text(1, G::PComprobanteCancelatorio),
                    p.text(1, G::PDH),
                    db::Currency::fromDouble(std::atof(p.value(1, G::PImporte).c_str())).toString(),
                    p.text(1, G::PCuenta)};
        g.SCMDSalir_Click();
    });
    forms::Apertura a{s, "MFRMGrillaDiferenciaCambio"};
    a.propiedades.emplace_back("PrimeraActivacion", db::Value(true));
    ASSERT_TRUE(forms::AbrirFormulario(a));
    EXPECT_EQ(fila, (std::vector<std::string>{"FC-FAC-A-0001-00000125", "RC-REC-1-318", "D", "70000",
                                              "01-001002 Martínez, Juan Carlos"}));
    EXPECT_TRUE(host.failures().empty()) << host.failures().front();
}

// The withholding vouchers, the electronic books and the received voucher on the demo after a login:
// the list offers the codes of either side and each code opens its voucher on its book; a
// withholding saved draws its certificate from the branch's numerator; the AFIP control and the
// reprint of electronic vouchers list the demo's electronic books; the received invoice and credit
// note take their concept with its accounting model. An unexpected box (such as "Comprobantes No
// Existentes") fails the test.
TEST_F(Demo, WithholdingsLivestockSettlementsExchangeDifferencesAndElectronicBooksWorkOnTheDemo) {
    enSesion([this](ui::TestHost& host, data::Session& s) {
        probarRetencionesYLibros(host, s);
        if (!HasFatalFailure()) probarHacienda(host, s);
        if (!HasFatalFailure()) probarDiferenciaCambio(host, s);
    });
}

}  // namespace
