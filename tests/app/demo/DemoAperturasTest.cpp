// Every stored document of the demo opens through a way a user has: the analytic query's "Consultar"
// on the received invoices, the audit of movements' entry and the entry's "Comprobante" on the
// treasury documents and the bank voucher; an entry with no document says so. And what the stored
// documents print: their totals as their forms show them, and a certificate's parties.
#include "accounting/Registro.h"
#include "accounting/journal_entry/MFRMNovedadesasientos.h"
#include "accounts/Registro.h"
#include "accounts/analytic/IEMFRMCtaCteAnalitica.h"
#include "app/Programa.h"
#include "app/admin/MFRMAuditoria.h"
#include "app/admin/Registro.h"
#include "app/demo/EmpresaDemo.h"
#include "app/security/Registro.h"
#include "business/DocumentosOrigen.h"
#include "documents/GrillaRetenciones.h"
#include "documents/accounting_grid/GrillaRenglonesContables.h"
#include "forms/Libreria.h"
#include "lookups/Registro.h"
#include "platform/os/Files.h"
#include "platform/os/Regional.h"
#include "platform/ui/TestHost.h"
#include "tests/app/demo/Demo.h"
#include "tests/support/Scratch.h"
#include "treasury/bank_voucher/IEMFRMFacturaBancos.h"
#include "treasury/bank_voucher/Registro.h"
#include "treasury/canje/IEMFRMCanjes.h"
#include "treasury/canje/Registro.h"
#include "treasury/deposits/IEMFRMDepositosBan.h"
#include "treasury/deposits/Registro.h"
#include "treasury/library/Parametros.h"
#include "treasury/library/Registro.h"
#include "treasury/payment_order/IEMFRMOrdenesPago.h"
#include "treasury/payment_order/Registro.h"
#include "treasury/receipt/IEMFRMRecibos.h"
#include "treasury/receipt/Registro.h"
#include "treasury/rejection/IEMFRMRechazosCheques.h"
#include "treasury/rejection/Registro.h"
#include "treasury/transfer/IEMFRMTransfValores.h"
#include "treasury/transfer/Registro.h"
#include "vouchers/Registro.h"
#include "vouchers/received/MFRMFacturaVarios.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

// A document form shown modally: its name and key ("IEMFRMTransfValores 1-2") noted, then closed.
template <class F, class K>
void anotar(ui::TestHost& host, const char* nombre, K F::*numero, std::vector<std::string>& abiertos) {
    host.onModal(nombre, [nombre, numero, &abiertos](ui::Form& f) {
        auto& d = dynamic_cast<F&>(f);
        abiertos.push_back(std::string(nombre) + " " + std::to_string(d.GI_Cla_CAR_SUCURSAL) + "-" +
                           std::to_string(d.*numero));
        f.hide();
    });
}

// The first amount ("180,000.00") printed after `rotulo` in `texto`, or "" when there is none.
std::string importeTras(const std::string& texto, const std::string& rotulo, std::size_t desde = 0) {
    const std::size_t p = texto.find(rotulo, desde);
    if (p == std::string::npos) return {};
    std::smatch m;
    const std::string resto = texto.substr(p + rotulo.size());
    return std::regex_search(resto, m, std::regex("[0-9][0-9,]*\\.[0-9][0-9]")) ? m.str() : std::string();
}

// A box's value as the printout writes an amount ("180000.00" as "180,000.00").
std::string comoImpreso(const std::string& valor) {
    const std::optional<db::Currency> c = db::Currency::parse(valor);
    return c ? os::formatearNumero(c->toFixed(), 2) : "(" + valor + ")";
}

class DemoAperturas : public pruebademo::SesionDemo {
  protected:
    DemoAperturas() : SesionDemo("demo-aperturas") {}
    // Every document area registered, the demo made and the supervisor logged in.
    void SetUp() override {
        permisos::RegistrarFormularios();
        accounts::RegistrarFormularios();
        accounting::RegistrarFormularios();
        admin::RegistrarFormularios();
        vouchers::RegistrarFormularios();
        lookups::RegistrarFormularios();
        treasury::RegistrarFormularios();
        treasury::receipt::RegistrarFormularios();
        treasury::payment_order::RegistrarFormularios();
        treasury::canje::RegistrarFormularios();
        treasury::transfer::RegistrarFormularios();
        treasury::rejection::RegistrarFormularios();
        treasury::deposits::RegistrarFormularios();
        treasury::bank_voucher::RegistrarFormularios();
        ASSERT_NO_FATAL_FAILURE(crearEIngresar());
        if (IsSkipped()) return;  // PostgreSQL without its server
        treasury::IECargarEmpresa(s_);
        libreria_ = std::make_unique<forms::Libreria>(host_);
        forms::InicializarLibreria(*libreria_, s_.GLO_Usuario, s_.GLO_Conexion);
        using namespace treasury;
        anotar(host_, "IEMFRMRecibos", &receipt::IEMFRMRecibos::GL_Cla_CAR_CARATULA, abiertos_);
        anotar(host_, "IEMFRMOrdenesPago", &payment_order::IEMFRMOrdenesPago::GL_Cla_CAR_CARATULA, abiertos_);
        anotar(host_, "IEMFRMCanjes", &canje::IEMFRMCanjes::GL_Cla_CAR_CARATULA, abiertos_);
        anotar(host_, "IEMFRMTransfValores", &transfer::IEMFRMTransfValores::GL_Cla_CAR_CARATULA, abiertos_);
        anotar(host_, "IEMFRMRechazosCheques", &rejection::IEMFRMRechazosCheques::GL_Cla_CAR_CARATULA,
               abiertos_);
        anotar(host_, "IEMFRMDepositosBan", &deposits::IEMFRMDepositosBan::GL_Cla_CAR_CARATULA, abiertos_);
        anotar(host_, "IEMFRMFacturaBancos", &bank_voucher::IEMFRMFacturaBancos::GL_Cla_CAR_COMPROBA,
               abiertos_);
        anotar(host_, "MFRMFacturaVarios", &vouchers::MFRMFacturaVarios::GL_Cla_CAR_COMPROBA, abiertos_);
    }
    // No box but the `cajasEsperadas_` the test expected.
    void TearDown() override {
        if (host_.messages().size() != cajasEsperadas_)
            for (const auto& m : host_.messages()) ADD_FAILURE() << "box: " << m.box.text;
        libreria_.reset();
    }
    // The analytic query of the carrier 1-1004 shown with its settled movements too, as a user opens it.
    static void consultarTransportista(accounts::IEMFRMCtaCteAnalitica& q) {
        q.Action = 4;
        q.primeractivacion = true;
        q.FI_UenCuenta = 1;
        q.FI_CodigoCuenta = 1004;
        q.FI_NombreCuenta = "Transportes del Litoral S.A.";
        q.show();
        q.SchkNoCancelados.setValue(false);
        q.requestFocus(q.FmskFechaDesde);
        q.requestFocus(q.Ssprtabla);
    }
    // The key text of a stored received voucher ("MFRMFacturaVarios 1-7") by its type and number.
    std::string comprobanteRecibido(const char* formulario, const char* tipo, std::int32_t numero) {
        db::RecordSet rs = s_.conexion->query(
            "SELECT TCE_SUCURSAL, TCE_IDCOMPROBANTE FROM IETERCEROSCOM WHERE TCE_TIPOCONCTACTE = ? AND "
            "(? = 0 OR TCE_COMPROBANTE = ?)",
            {db::Value(tipo), db::Value(numero), db::Value(numero)});
        return rs.eof() ? std::string("none")
                        : std::string(formulario) + " " + rs[0].toText() + "-" + rs[1].toText();
    }

    // The PDFs a document's "Pdf" wrote in the mail folder, their text by name, sorted.
    std::vector<std::pair<std::string, std::string>> pdfsExportados() {
        std::vector<std::pair<std::string, std::string>> v;
        for (const auto& e :
             std::filesystem::directory_iterator(os::localPath(s_.GLO_Path, "\\Exportaciones\\Mails")))
            v.emplace_back(e.path().filename().string(), prueba::pdfText(e.path()));
        std::sort(v.begin(), v.end());
        return v;
    }

    // The box "Pdf" showed last above the document's window: where the files went ("" when none).
    std::string cajaPdf() const {
        std::string texto;
        for (const auto& m : host_.messages())
            if (m.box.title == "Exportación a PDF") texto = m.box.text;
        return texto;
    }

    std::unique_ptr<forms::Libreria> libreria_;
    std::vector<std::string> abiertos_;
    std::size_t cajasEsperadas_ = 0;
};

// The carrier 1-1004's two received freight invoices: "Consultar", a double click and Enter on their
// rows of the analytic query open each in the received-voucher form.
TEST_F(DemoAperturas, TheAnalyticQueryOpensTheCarriersReceivedInvoices) {
    accounts::IEMFRMCtaCteAnalitica q(s_);
    consultarTransportista(q);
    std::vector<int> filas;
    for (int f = 1; f <= q.Ssprtabla.maxRows(); ++f) {
        const std::string t = q.Ssprtabla.text(f, accounts::IEMFRMCtaCteAnalitica::ColComprobante);
        if (t.find("A-3-15872-") != std::string::npos || t.find("A-3-16044-") != std::string::npos)
            filas.push_back(f);
    }
    ASSERT_EQ(filas.size(), 2u) << "the query lists both invoices";
    for (int f : filas) {
        q.Ssprtabla.onCellClick(1, f);
        q.clickControl(q.SCMDConsultar);
    }
    q.Ssprtabla.onCellClick(1, filas[0]);
    q.Ssprtabla.onCellDblClick(1, filas[0]);
    q.Ssprtabla.setActiveCell(filas[1], 1);
    q.Ssprtabla.setFocus();
    q.Ssprtabla.onCellClick(1, filas[1]);
    int enter = ui::keys::Return;
    q.Ssprtabla.onKeyDown(enter, 0);
    const std::string a = comprobanteRecibido("MFRMFacturaVarios", "CT", 15872),
                      b = comprobanteRecibido("MFRMFacturaVarios", "CT", 16044);
    EXPECT_EQ(abiertos_, (std::vector<std::string>{a, b, a, b}));
    q.unload();
}

// Each received invoice of the demo shows its stored lines in view mode.
TEST_F(DemoAperturas, TheCarriersReceivedInvoicesShowTheirLines) {
    std::vector<std::string> lineas;
    host_.onModal("MFRMFacturaVarios", [&](ui::Form& f) {
        auto& v = dynamic_cast<vouchers::MFRMFacturaVarios&>(f);
        const ui::Grid& g = v.SsprDCContabilidad;
        lineas.push_back(std::to_string(g.dataRowCnt()) + " " + g.text(1, documents::col::Monto));
        f.hide();
    });
    accounts::IEMFRMCtaCteAnalitica q(s_);
    consultarTransportista(q);
    for (const char* numero : {"A-3-15872-", "A-3-16044-"})
        for (int f = 1; f <= q.Ssprtabla.maxRows(); ++f)
            if (q.Ssprtabla.text(f, accounts::IEMFRMCtaCteAnalitica::ColComprobante).find(numero) !=
                std::string::npos) {
                q.Ssprtabla.onCellClick(1, f);
                q.clickControl(q.SCMDConsultar);
                break;
            }
    EXPECT_EQ(lineas, (std::vector<std::string>{"1 150,000.00", "1 80,000.00"}));
    q.unload();
}

// The audit of movements lists every stored document's entry; each entry's "Comprobante" opens the
// document: the transfers 1-2 and 1-3, the rejection 1-41, the deposit and the bank voucher among them.
TEST_F(DemoAperturas, EveryAuditedEntryOpensItsDocument) {
    int filas = 0;
    host_.onModal("MFRMNovedadesasientos", [&](ui::Form& f) {
        auto& asiento = dynamic_cast<accounting::MFRMNovedadesasientos&>(f);
        EXPECT_TRUE(asiento.ScmdConsultar.visible());
        asiento.clickControl(asiento.ScmdConsultar);
        asiento.clickControl(asiento.ScmdCancelar);
    });
    host_.onModal("MFRMAuditoria", [&](ui::Form& form) {
        auto& auditoria = dynamic_cast<admin::MFRMAuditoria&>(form);
        auditoria.MDBCOperacion.setListIndex(1);
        auditoria.FTXTUsuario.setFocus();
        auditoria.FSPRAuditoria.setFocus();
        filas = auditoria.FSPRAuditoria.maxRows();
        for (int i = 1; i <= filas; ++i) {
            auditoria.FSPRAuditoria.setActiveCell(i, 1);
            auditoria.clickControl(auditoria.SCMDAsiento);
        }
        auditoria.clickControl(auditoria.SCMDSalir);
    });
    forms::Apertura a{s_, "MFRMAuditoria"};
    ASSERT_TRUE(forms::AbrirFormulario(a));
    const int documentos =
        s_.conexion
            ->scalar(
                "SELECT (SELECT COUNT(*) FROM IECARATULAS WHERE CAR_ASIENTOINGRESO > 0) + (SELECT "
                "COUNT(*) FROM IETERCEROSCOM WHERE TCE_ASIENTOINGRESO > 0)")
            .toInt32();
    EXPECT_EQ(filas, documentos);
    EXPECT_EQ(static_cast<int>(abiertos_.size()), documentos) << "every audited entry opened its document";
    const std::set<std::string> vistos(abiertos_.begin(), abiertos_.end());
    const std::string deposito =
        "IEMFRMDepositosBan 1-" +
        s_.conexion->scalar("SELECT MIN(CAR_CARATULA) FROM IECARATULAS WHERE CAR_CLASEMOV = 15").toText();
    for (const std::string& esperado :
         {std::string("IEMFRMTransfValores 1-2"), std::string("IEMFRMTransfValores 1-3"),
          std::string("IEMFRMRechazosCheques 1-41"), deposito,
          comprobanteRecibido("IEMFRMFacturaBancos", "MB", 0),
          comprobanteRecibido("MFRMFacturaVarios", "CT", 15872)})
        EXPECT_EQ(vistos.count(esperado), 1u) << esperado;
}

// The entry of the seed sale FC FAC 125 (a current-account voucher without a form of its own):
// "Comprobante" says that it has no document to open.
TEST_F(DemoAperturas, AnEntryWithoutADocumentSaysSo) {
    const db::Value numero = s_.conexion->scalar(
        "SELECT MIN(ASE_NUMEROASIENTOINT) FROM IECTBASIENTO WHERE ASE_TIPOCONCTACTE = 'FC' AND "
        "ASE_REFERENCIA "
        "= 'FC FAC 125'");
    ASSERT_FALSE(numero.isNull());
    accounting::MFRMNovedadesasientos asiento(s_);
    asiento.Action = 4;
    asiento.primeractivacion = true;
    asiento.GS_Cla_ASE_SUCURSAL = demo::kUenCentral;
    asiento.GS_Cla_ASE_NUMEROASIENTOINT = numero.toText();
    asiento.show();
    ASSERT_TRUE(asiento.ScmdConsultar.visible());
    host_.expectMessage("no fue generado por un comprobante que se pueda abrir", ui::MsgResult::OK,
                        "Consultar comprobante");
    asiento.clickControl(asiento.ScmdConsultar);
    EXPECT_EQ(host_.pendingAnswers(), 0u);
    EXPECT_TRUE(abiertos_.empty());
    asiento.unload();
    cajasEsperadas_ = 1;
}

// The payment order 1-50 and the canje 1-60 exported as PDFs: the order's
// "Total imputado" is what the order pays, its values' total on "Totales" (the debit note and the
// discount taken off, not added); the canje's ledger section totals Debe and Haber as its "Totales" do
// and names its account; the canje's certificate names the withheld account's CUIT and address and
// the agent.
TEST_F(DemoAperturas, TheStoredOrderAndCanjePrintTheirFormsTotalsAndTheCertificateItsParties) {
    std::string valores, debe, haber, base;
    host_.onModal("IEMFRMOrdenesPago", [&](ui::Form& f) {
        auto& o = dynamic_cast<treasury::payment_order::IEMFRMOrdenesPago&>(f);
        // The values paid out, which the grid holds as outgoing (negative).
        valores = o.FdblValoresTotal.value();
        if (!valores.empty() && valores[0] == '-') valores.erase(0, 1);
        host_.expectMessage("PDF guardado en ", ui::MsgResult::OK, "Exportación a PDF");
        host_.expectMessage("Existen cheques pendientes de imprimir", ui::MsgResult::No);
        o.McboImprime.setListIndex(o.McboImprime.findItemData(9));  // "Pdf"
        o.clickControl(o.ScmdListar);
        o.clickControl(o.SCMDSalir);
    });
    // Each opened in view as the analytic query and the journal entry open it.
    const auto abrirCaratula = [&](int clase, std::int32_t caratula) {
        forms::Apertura a = business::AperturaDocumentoOrigen(
            s_, *business::BuscarDocumentoOrigen(clase, db::Value()), 1, caratula, nullptr);
        return forms::AbrirFormulario(a);
    };
    ASSERT_TRUE(abrirCaratula(18, 50));
    std::vector<std::pair<std::string, std::string>> pdfs = pdfsExportados();
    ASSERT_EQ(pdfs.size(), 1u);
    // The user is told above the order's window which file was written, and where.
    EXPECT_NE(cajaPdf().find(pdfs[0].first), std::string::npos) << cajaPdf();
    EXPECT_NE(cajaPdf().find("Mails"), std::string::npos) << cajaPdf();
    ASSERT_FALSE(valores.empty());
    EXPECT_EQ(importeTras(pdfs[0].second, "Total imputado"), comoImpreso(valores)) << pdfs[0].second;
    EXPECT_EQ(pdfs[0].second.find("184,000.00"), std::string::npos);
    for (const auto& [nombre, texto] : pdfs)
        std::filesystem::remove(std::filesystem::path(os::localPath(s_.GLO_Path, "\\Exportaciones\\Mails")) /
                                nombre);

    host_.onModal("IEMFRMCanjes", [&](ui::Form& f) {
        auto& k = dynamic_cast<treasury::canje::IEMFRMCanjes&>(f);
        debe = k.FdblTotalesDCContabilidadDebe.value();
        haber = k.FdblTotalesDCContabilidadHaber.value();
        base = k.SsprRetenciones.value(1, documents::colretencion::BaseAplicada);
        k.McboImprime.setListIndex(k.McboImprime.findItemData(treasury::canje::impresion::Pdf));
        host_.expectMessage("PDF guardados en ", ui::MsgResult::OK, "Exportación a PDF");
        k.clickControl(k.ScmdListar);
        k.clickControl(k.ScmdSalir);
    });
    ASSERT_TRUE(abrirCaratula(16, 60));
    EXPECT_EQ(host_.pendingAnswers(), 0u);
    cajasEsperadas_ = 3;  // the order's pending cheques and each document's box naming its PDFs
    pdfs = pdfsExportados();
    ASSERT_EQ(pdfs.size(), 2u);
    // The canje's box names both files: the carátula's and the certificate's.
    for (const auto& [nombre, texto] : pdfs)
        EXPECT_NE(cajaPdf().find(nombre), std::string::npos) << cajaPdf();
    const std::string& caratula = pdfs[0].second;
    const std::size_t contabilidad = caratula.find("Contabilidad");
    ASSERT_NE(contabilidad, std::string::npos) << caratula;
    const std::size_t total = caratula.find("Total", contabilidad);
    EXPECT_EQ(importeTras(caratula, "Debe", total), comoImpreso(debe)) << caratula;
    EXPECT_EQ(importeTras(caratula, "Haber", total), comoImpreso(haber)) << caratula;
    EXPECT_EQ(comoImpreso(debe), "25,000.00");
    EXPECT_EQ(comoImpreso(haber), "5,000.00");
    db::RecordSet cuenta = s_.conexion->query(
        "SELECT MAE_RAZONSOCIAL, MAE_DNICUIT, MAE_CALLE, MAE_NUMERO FROM MAESTROCUENTAS WHERE MAE_CODIGOUEN "
        "= "
        "1 AND MAE_CODIGO = 1001");
    ASSERT_FALSE(cuenta.eof());
    EXPECT_NE(caratula.find("Cuenta: 1-1001"), std::string::npos) << caratula;
    const std::string& certificado = pdfs[1].second;
    // The withheld party's CUIT, kept as digits, prints with its dashes as the agent's does.
    const std::string cuit = cuenta["MAE_DNICUIT"].toText();
    ASSERT_EQ(cuit.size(), 11u);
    EXPECT_NE(
        certificado.find("CUIT: " + cuit.substr(0, 2) + "-" + cuit.substr(2, 8) + "-" + cuit.substr(10)),
        std::string::npos)
        << certificado;
    EXPECT_NE(
        certificado.find("Domicilio: " + cuenta["MAE_CALLE"].toText() + " " + cuenta["MAE_NUMERO"].toText()),
        std::string::npos)
        << certificado;
    EXPECT_NE(certificado.find("Agente de retención: Acopios del Sur S.A. (demo)"), std::string::npos)
        << certificado;
    EXPECT_NE(certificado.find("CUIT: 30-71234567-1"), std::string::npos) << certificado;
    // The base its grid shows.
    EXPECT_EQ(importeTras(certificado, "Base imponible"), comoImpreso(base)) << certificado;
}

// The stored receipt 1-1 exported as a PDF: its card line names the coupon as the value grid
// holds it, leading zeros and all ("Cup: 000123"), wrapped onto the next line rather than cut at the
// column's edge.
TEST_F(DemoAperturas, TheStoredReceiptPrintsItsCouponWhole) {
    host_.onModal("IEMFRMRecibos", [&](ui::Form& f) {
        auto& r = dynamic_cast<treasury::receipt::IEMFRMRecibos&>(f);
        r.McboImprime.setListIndex(r.McboImprime.findItemData(8));  // "Pdf"
        host_.expectMessage("PDF guardados en ", ui::MsgResult::OK, "Exportación a PDF");
        r.clickControl(r.ScmdListar);
        r.clickControl(r.ScmdSalir);
    });
    forms::Apertura a = business::AperturaDocumentoOrigen(
        s_, *business::BuscarDocumentoOrigen(5, db::Value()), 1, 1, nullptr);
    ASSERT_TRUE(forms::AbrirFormulario(a));
    cajasEsperadas_ = 1;  // the box naming the PDF
    const std::vector<std::pair<std::string, std::string>> pdfs = pdfsExportados();
    ASSERT_FALSE(pdfs.empty());
    const std::string& texto = pdfs[0].second;
    const std::size_t cupon = texto.find("- Cup:");
    ASSERT_NE(cupon, std::string::npos) << texto;
    // On its line or wrapped onto the next one, beside the amount.
    EXPECT_NE(texto.find("000123", cupon), std::string::npos) << pdfs[0].second;
}

}  // namespace
