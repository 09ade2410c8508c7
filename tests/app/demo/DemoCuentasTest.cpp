// The demo's accounts after a login: the adjustment notes on a demo account, new accounts, an account
// saved unchanged, a VAT adjustment, the mailing labels and the agent's tax rolls.
#include "accounting/journal_entry/MFRMNovedadesasientos.h"
#include "accounts/edit/MFRMNovedadesCuentas.h"
#include "accounts/labels/MFRMMailingImpresion.h"
#include "accounts/statement/ListadosCuentaCorriente.h"
#include "accounts/vat_adjustment/IEMFRMAjustesIva.h"
#include "app/demo/EmpresaDemo.h"
#include "business/Cuit.h"
#include "forms/Libreria.h"
#include "platform/ui/TestHost.h"
#include "reports/MFRMCrystalReportViewer.h"
#include "tests/app/demo/Demo.h"
#include "tests/app/demo/DocumentosDemo.h"
#include "vouchers/purchase_adjustment/MFRMComprasAjustes.h"
#include "vouchers/sales_adjustment/MFRMVentasAjustes.h"
#include "vouchers/tax_rolls/ActualizacionPadron.h"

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

using namespace pruebademo;

// The adjustment notes opened after a login on the demo (TheAdjustmentNotes... below).
void probarNotasAjuste(ui::TestHost& host, data::Session& s) {
    forms::Libreria libreria(host);
    forms::InicializarLibreria(libreria, s.GLO_Usuario, s.GLO_Conexion);
    forms::Formulario estado(host, "MFRMVercuentacorriente");

    struct Nota {
        const char* formulario;
        const char* codigo;
        bool venta;
        std::int32_t cuenta;
        const char* razon;
        const char* tipo;
        const char* denominacion;
    };
    for (const Nota& n : {Nota{"MFRMComprasAjustes", "NCRE", false, 1004, "Transportes del Litoral S.A.",
                               "CA", "Nota de Crédito de Compra"},
                          Nota{"MFRMComprasAjustes", "NDEB", false, 1004, "Transportes del Litoral S.A.",
                               "CA", "Nota de Débito de Compra"},
                          Nota{"MFRMVentasAjustes", "NCRE", true, 1001, "Agropecuaria Los Aromos S.R.L.",
                               "NC", "Nota de Crédito de Venta"},
                          Nota{"MFRMVentasAjustes", "NDEB", true, 1001, "Agropecuaria Los Aromos S.R.L.",
                               "ND", "Nota de Débito de Venta"}}) {
        SCOPED_TRACE(std::string(n.formulario) + " " + n.codigo);
        bool mostrada = false;
        host.onModal(n.formulario, [&](ui::Form& f) {
            mostrada = true;
            if (n.venta) {
                auto& v = static_cast<vouchers::MFRMVentasAjustes&>(f);
                EXPECT_EQ(v.FTXTNombre.text(), n.razon);
                // The point of sale of the note's book, typed and left: the book loads.
                v.requestFocus(v.FPLISucursal);
                v.FPLISucursal.setText("1");
                v.requestFocus(v.FPDTFecha);
                EXPECT_NE(v.activeControl(), &v.FPLISucursal);
                EXPECT_EQ(v.FTXTComprobante.text(), n.denominacion);
                EXPECT_EQ(v.FTXTCodigoComprobante.text(), n.codigo);
                EXPECT_EQ(v.FTXTLetracomprobante.text(), "A");
                EXPECT_EQ(v.MDBCAgrupacion.listCount(), 1);
                EXPECT_TRUE(v.SCMDGrabar.enabled());
            } else {
                auto& c = static_cast<vouchers::MFRMComprasAjustes&>(f);
                EXPECT_EQ(c.FTXTNombre.text(), n.razon);
                EXPECT_EQ(c.FTXTComprobante.text(), n.denominacion);
                EXPECT_EQ(c.FTXTCodigoComprobante.text(), n.codigo);
                EXPECT_EQ(c.FTXTLetracomprobante.text(), "A");
                EXPECT_EQ(c.MDBCAgrupacion.listCount(), 1);
                EXPECT_TRUE(c.SCMDGrabar.enabled());
                // The date is checked against the demo's closed VAT months on the way out.
                c.requestFocus(c.FPDTFecha);
                c.requestFocus(c.SCMDGrabar);
                EXPECT_EQ(c.activeControl(), &c.SCMDGrabar);
            }
            EXPECT_EQ(s.GLO_TipoComprobante, n.tipo);
            f.hide();
        });
        const accounts::CuentaMostrada cuenta{s, estado, "1", std::to_string(n.cuenta), n.razon, 1, n.cuenta};
        ASSERT_TRUE(accounts::AbrirNotaAjuste(cuenta, n.formulario, n.codigo, n.venta));
        EXPECT_TRUE(mostrada);
    }

    // The VAT adjustment of a purchase invoice: the concept lookup on "CT" offers the demo's code.
    auto tipear = &tipearAjuste;
    accounts::IEMFRMAjustesIva ajuste(s);
    nuevoAjusteProveedor(ajuste);
    EXPECT_EQ(ajuste.FtxtNombreCuenta.text(), "Transportes del Litoral S.A.");
    std::vector<std::string> ofrecidos;
    elegirPrimerCodigo(host, ofrecidos);
    tipear(ajuste, ajuste.FmskConcepto, "");
    EXPECT_EQ(ofrecidos, std::vector<std::string>{"CTAJIVA"});
    EXPECT_EQ(ajuste.FmskConcepto.unFmtText(), "CTAJIVA");
    EXPECT_EQ(ajuste.FtxtNombreConcepto.text(), "Ajuste de I.V.A. Compras");
    EXPECT_EQ(ajuste.McboAgrupacion.listCount(), 1);
    ajuste.hide();
    ajuste.unload();

    estado.unload();
    EXPECT_TRUE(host.failures().empty()) << host.failures().front();
}

// New accounts in each UEN, an account saved unchanged, a VAT adjustment and a label run (below), the
// demo's files in `carpetaDemo`.
void probarAltasAjusteEtiquetas(ui::TestHost& host, data::Session& s,
                                const std::filesystem::path& carpetaDemo) {
    forms::Libreria libreria(host);
    forms::InicializarLibreria(libreria, s.GLO_Usuario, s.GLO_Conexion);
    auto abrirCuenta = [&](const char* modo, std::int16_t uen, std::int32_t codigo) {
        s.GLO_Modo = modo;
        s.GLO_UenElegida = uen;
        s.GLO_CodigoElegido = codigo;
        auto f = std::make_unique<accounts::MFRMNovedadesCuentas>(s);
        f->PrimeraActivacion = true;
        f->show();
        return f;
    };
    auto salir = [](accounts::MFRMNovedadesCuentas& f, ui::Control& campo, const std::string& texto) {
        campo.setFocus();
        static_cast<ui::Edit&>(campo).setText(texto);
        f.pressKey(ui::keys::Tab);
    };
    struct Alta {
        std::int16_t uen;
        const char* cuit;
        std::int32_t codigo;
    };
    for (const Alta& a :
         {Alta{demo::kUenCentral, "20123456786", 1005}, Alta{demo::kUenSucursal, "27000000001", 2002}}) {
        SCOPED_TRACE(a.uen);
        auto f = abrirCuenta("A", 0, 0);
        salir(*f, f->FPLICodigouen, std::to_string(a.uen));
        f->SCMDSalir.setFocus();  // no rule runs on the way to Cancelar
        f->FTXTNombre.setText("Nueva Cuenta S.A.");
        f->FPLICodigoagrupacion.setText("1");
        f->FTXTCalle.setText("Belgrano");
        f->FPLINumero.setText("455");
        salir(*f, f->FTXTCpostal, "S2600");
        f->SCMDSalir.setFocus();
        f->FMSKDnicuit.setText(a.cuit);
        f->MCBXCondicionIva.setListIndex(f->MCBXCondicionIva.findItemData(0));
        f->MCBXPercepcionIIBB.setListIndex(26);
        f->MCBXRetencionIIBB.setListIndex(23);
        // The new account's code, drawn by the save, in a box.
        host.expectMessage("Se dio de alta la cuenta " + std::to_string(a.uen) + "-" +
                               std::to_string(a.codigo) + " Nueva Cuenta S.A.",
                           ui::MsgResult::OK, "Alta de Cuenta");
        f->clickControl(f->SCMDGrabar);
        EXPECT_FALSE(f->isVisible());
        EXPECT_EQ(
            s.conexion
                ->scalar(
                    "SELECT MAE_RAZONSOCIAL FROM MAESTROCUENTAS WHERE MAE_CODIGOUEN = ? AND MAE_CODIGO = ?",
                    {db::Value(a.uen), db::Value(a.codigo)})
                .toText(),
            "Nueva Cuenta S.A.");
    }

    // Account 1001 modified without a change: the registered taxpayer stays one, and its groups stay.
    auto fila = [&] {
        db::RecordSet rs = s.conexion->query(
            "SELECT MAE_SITUACIONIVA, MAE_CODIGOPERCIIBB3895, MAE_CODIGORETIIBB4396 FROM MAESTROCUENTAS "
            "WHERE "
            "MAE_CODIGOUEN = 1 AND MAE_CODIGO = 1001");
        return std::vector<std::string>{rs[0].toText(), rs[1].toText(), rs[2].toText()};
    };
    const std::vector<std::string> antes = fila();
    EXPECT_EQ(antes, (std::vector<std::string>{"0", "26", "23"}));
    {
        auto f = abrirCuenta("M", 1, 1001);
        EXPECT_EQ(f->MCBXCondicionIva.text(), "Responsable Inscripto");
        f->clickControl(f->SCMDGrabar);
        EXPECT_FALSE(f->isVisible());
    }
    EXPECT_EQ(fila(), antes);

    // A VAT adjustment of the supplier's purchase invoice.
    auto tipear = &tipearAjuste;
    {
        accounts::IEMFRMAjustesIva ajuste(s);
        nuevoAjusteProveedor(ajuste);
        tipear(ajuste, ajuste.FmskConcepto, "CTAJIVA");
        tipear(ajuste, ajuste.McboAgrupacion, "1");
        tipear(ajuste, ajuste.FtxtLetra, "A");
        tipear(ajuste, ajuste.FintSucursal, "3");
        tipear(ajuste, ajuste.FintComprobante, "15873");
        const db::DateTime hoy = db::DateTime::now();
        char fecha[16];
        std::snprintf(fecha, sizeof fecha, "%02d%02d%04d", hoy.day, hoy.month, hoy.year);
        tipear(ajuste, ajuste.FmskFechaEmision, fecha);
        tipear(ajuste, ajuste.FtxtReferencia, "Ajuste de fletes");
        tipear(ajuste, ajuste.FmemDetalle, "Diferencia de alícuota");
        tipear(ajuste, ajuste.FdblPorcentajeIva, "21");
        tipear(ajuste, ajuste.Fdbliva, "2100");
        ajuste.ScmdGrabar.setFocus();
        ajuste.SCMDGrabar_Click();
        // Ready for the next one, the window names the number the saved adjustment got.
        EXPECT_NE(ajuste.caption().find("Grabado el ajuste Nº 1-"), std::string::npos) << ajuste.caption();
        ajuste.unload();
    }
    EXPECT_EQ(
        s.conexion
            ->scalar("SELECT COUNT(*) FROM IETERCEROSCOM WHERE TCE_SUCURSAL = 1 AND TCE_IDCOMPROBANTE = 2")
            .toInt32Or(0),
        1);

    // The self-adhesive labels of every UEN print through the "QQ" code's report.
    std::string reporte;
    host.onModal("MFRMCrystalReportViewer", [&](ui::Form& v) {
        auto& visor = static_cast<reports::MFRMCrystalReportViewer&>(v);
        reporte = visor.NombreReporte;
        visor.clickControl(visor.SCMDSalir);
    });
    {
        accounts::MFRMMailingImpresion etiquetas(s);
        etiquetas.PrimeraActivacion = true;
        etiquetas.show();
        etiquetas.MCBXFormato.setListIndex(0);
        etiquetas.clickControl(etiquetas.SCMDImprimir);
        etiquetas.unload();
    }
    EXPECT_TRUE(reporte.ends_with("EtiquetasMailing.rpt")) << reporte;

    // The agent's rolls of this month, in the folder the imports read: each import moves the two
    // accounts it lists to their groups.
    const db::DateTime hoy = db::DateTime::now();
    char mes[8];
    std::snprintf(mes, sizeof mes, "%02d%04d", hoy.month, hoy.year);
    for (const auto& [tipo, nombre, columna, grupo] :
         {std::tuple{vouchers::TipoActualizacion::PercepcionARBA, "Per", "MAE_CODIGOPERCIIBB3895", 3},
          std::tuple{vouchers::TipoActualizacion::RetencionARBA, "Ret", "MAE_CODIGORETIIBB4396", 4}}) {
        SCOPED_TRACE(nombre);
        vouchers::PedidoActualizacion pedido;
        pedido.tipo = tipo;
        pedido.archivo = demo::CarpetaCompartida(carpetaDemo) / "Importaciones" /
                         (std::string("PadronRGS") + nombre + mes + ".txt");
        pedido.informacion = "Padrón de la demo";
        ASSERT_TRUE(std::filesystem::exists(pedido.archivo));
        vouchers::ActualizarPadron(s, pedido);
        EXPECT_EQ(s.conexion
                      ->scalar(std::string("SELECT ") + columna +
                               " FROM MAESTROCUENTAS WHERE MAE_CODIGOUEN = 1 AND MAE_CODIGO = 1001")
                      .toInt32Or(-1),
                  grupo);
    }

    // The supervisor is the branch's supervising operator, and behaviour option 60 lets a stored
    // entry be modified from its viewer.
    EXPECT_EQ(s.GLO_OperadorGrupo, 1);
    EXPECT_EQ(s.GLO_OperadorCodigo, 1);
    const db::Value asiento = s.conexion->scalar(
        "SELECT ASE_NUMEROASIENTOINT FROM IECTBASIENTO WHERE ASE_TIPOCONCTACTE = 'FC' ORDER BY "
        "ASE_NUMEROASIENTOINT");
    ASSERT_FALSE(asiento.isNull()) << "the stored vouchers have their entries";
    {
        accounting::MFRMNovedadesasientos visor(s);
        visor.Action = 4;
        visor.primeractivacion = true;
        visor.GS_Cla_ASE_SUCURSAL = demo::kUenCentral;
        visor.GS_Cla_ASE_NUMEROASIENTOINT = asiento.toText();
        visor.show();
        EXPECT_TRUE(visor.ScmdModificar.visible());
        visor.unload();
    }
    EXPECT_GE(s.conexion->scalar("SELECT COUNT(*) FROM CEREALES").toInt32Or(0), 1);
    EXPECT_TRUE(host.failures().empty()) << host.failures().front();
}

// The adjustment notes on the demo after a login, each on a demo account: the purchase and sales
// notes as the statement's "Ajustes" button opens them, and a new VAT adjustment with its concept
// chosen in the lookup. Every one accepts the account and its voucher code and shows the code's
// name; an unexpected box (such as "Comprobante Inexistente") fails the test.
TEST_F(Demo, TheAdjustmentNotesAcceptADemoAccountAndTheirVoucherCode) {
    enSesion([](ui::TestHost& host, data::Session& s) { probarNotasAjuste(host, s); });
}

// What a new user saves first on the demo: an account in each UEN (numbered after the stored ones),
// an account modified without a change (its VAT condition and the IIBB groups of an agent company
// stay), a VAT adjustment of the received vouchers' supplier (numbered after the stored received
// voucher) and the self-adhesive labels through the "QQ" code's report. An unexpected box fails.
TEST_F(Demo, NewAccountsAnUnchangedAccountAVatAdjustmentAndLabelsSaveOnTheDemo) {
    enSesion([this](ui::TestHost& host, data::Session& s) { probarAltasAjusteEtiquetas(host, s, demo()); });
}

}  // namespace
