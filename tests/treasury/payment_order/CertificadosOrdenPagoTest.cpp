// What goes with a payment order besides its print: the certificates of its applied withholdings (the
// template and copies of each, the number recorded in its book right after a new order's save, the
// active row's preview), the PDFs of the order and its certificates in the mail folder, and the mail:
// its refusals, and against the SMTP sink the archive of the current files. On both engines.
#include "accounts/email/ServicioEmail.h"
#include "documents/ServicioEmailCuenta.h"
#include "reports/MFRMCrystalReportViewer.h"
#include "tests/accounts/email/Correo.h"
#include "tests/treasury/SalidasCertificados.h"
#include "tests/treasury/payment_order/OrdenesPago.h"

#include <regex>

namespace {

using namespace ordenespagotest;
namespace fs = std::filesystem;
using Salidas = tesoreriatest::SalidasCertificados;

constexpr const char* kDireccion = "pagos@litoral.test";

class CertificadosOrdenPago : public OrdenesPago {
  protected:
    void SetUp() override {
        OrdenesPago::SetUp();
        if (IsSkipped()) return;
        salidas_ = std::make_unique<Salidas>(s(), *admin, "orden-pago-certificados");
        for (std::int32_t id : {77, 78, 79}) salidas_->certificado(id, "Transportes del Litoral S.A.");
        salidas_->abreviatura("ACO");
    }
    // The payment order 1-50 in view mode, number 4321, with the test's report output and these
    // withholding rows.
    void ver(const std::vector<Salidas::Retencion>& filas,
             const std::function<void(IEMFRMOrdenesPago&)>& usuario) {
        abrir(4, [&](IEMFRMOrdenesPago& f) {
            f.Reportes = salidas_->reportes.get();
            f.FintOrdenPago.setValue("4321");
            f.SsprRetenciones.setMaxRows(0);
            int r = 0;
            for (const Salidas::Retencion& x : filas) Salidas::retencion(f.SsprRetenciones, ++r, x);
            usuario(f);
            f.clickControl(f.SCMDSalir);
        });
    }
    // The order printed with one of the "Imprime :" options.
    void imprimir(const std::vector<Salidas::Retencion>& filas, long opcion) {
        ver(filas, [&](IEMFRMOrdenesPago& f) {
            f.McboImprime.setListIndex(f.McboImprime.findItemData(opcion));
            f.clickControl(f.ScmdListar);
        });
    }
    fs::path carpeta() const { return salidas_->raiz / "Exportaciones" / "Mails"; }

    std::unique_ptr<Salidas> salidas_;
};

// The certificates, as one table: what prints (template and copies, in grid order) and which book's
// last printed number is set, by mode and rows.
TEST_P(CertificadosOrdenPago, EachAppliedWithholdingPrintsItsCertificateAndANewOrderNumbersIt) {
    struct Caso {
        const char* nombre;
        int accion;
        std::vector<Salidas::Retencion> filas;
        std::vector<std::string> impresos;                // "template copies" of each certificate job
        std::vector<std::pair<std::string, int>> libros;  // book and its last printed number, when set
    } casos[] = {
        {"no rows", 1, {}, {}, {}},
        {"nothing applied", 1, {{"77", "RB", "B4396", "0", "501"}, {"78", "RJ", "G2784", "", "502"}}, {}, {}},
        {"stored order: each with its code's copies, no book",
         4,
         {{"77", "RB", "B4396", "10", "501"},
          {"78", "RJ", "G2784", "5", "502"},
          {"79", "RH", "I18", "2", "503"}},
         {"B4396 3", "G2784 1", "B4396 1"},
         {}},
        {"right after the save: RB, RJ and RH",
         1,
         {{"77", "RB", "B4396", "10", "501"},
          {"78", "RJ", "G2784", "5", "502"},
          {"79", "RH", "I18", "2", "503"}},
         {"B4396 3", "G2784 1", "B4396 1"},
         {{"RB", 501}, {"RJ", 502}, {"RH", 503}}},
        {"a regime without certificate", 1, {{"77", "RB", "ZZ9", "4", "504"}}, {}, {}},
        {"no number, no book",
         1,
         {{"77", "RB", "B4396", "10", ""}, {"78", "RJ", "G2784", "5", "0"}},
         {"B4396 3", "G2784 1"},
         {}},
        {"a trailing empty row", 4, {{"77", "RB", "B4396", "10", ""}, {"", "", "", "", ""}}, {"B4396 3"}, {}},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        admin->execute("UPDATE IETCOMPROBSUC SET TCO_NUMEROIMPRESO = 0");
        salidas_->limpiarImpresos();
        ver(k.filas, [&](IEMFRMOrdenesPago& f) {
            f.Action = static_cast<std::uint8_t>(k.accion);
            f.Impresiones_Retenciones();
            f.Action = 4;
        });
        EXPECT_EQ(salidas_->trabajos(), k.impresos);
        for (const char* libro : {"RB", "RJ", "RH"}) {
            int esperado = 0;
            for (const auto& [l, n] : k.libros)
                if (l == libro) esperado = n;
            EXPECT_EQ(salidas_->ultimoImpreso(libro), esperado) << libro;
        }
    }
    EXPECT_TRUE(host().messages().empty());
}

// A book that refuses the number stops the certificates after it with the box; the order's print went.
TEST_P(CertificadosOrdenPago, ABookThatRefusesStopsTheRest) {
    admin->execute("DELETE FROM IETCOMPROBSUC WHERE TCO_TIPO = 'RB'");
    ver({{"77", "RB", "B4396", "10", "501"}, {"78", "RJ", "G2784", "5", "502"}}, [&](IEMFRMOrdenesPago& f) {
        f.Action = 1;
        host().expectMessage("IEMFRMOrdenesPago_Impresiones_Retenciones_Numero:", ui::MsgResult::OK,
                             "Mensaje de Error");
        f.Impresiones_Retenciones();
        f.Action = 4;
    });
    EXPECT_EQ(salidas_->trabajos(), (std::vector<std::string>{"B4396 3"}));
    EXPECT_EQ(salidas_->ultimoImpreso("RJ"), 0);
    EXPECT_EQ(host().pendingAnswers(), 0u);
}

// "Imprimir Retención" previews the active row's certificate only: an applied row shows its own, a row
// applied 0, an empty row and no row show nothing; nothing prints and no book changes.
TEST_P(CertificadosOrdenPago, TheCertificateButtonPreviewsTheActiveRowOnly) {
    std::vector<std::string> vistos;
    host().onModal("MFRMCrystalReportViewer", [&](ui::Form& v) {
        auto& visor = dynamic_cast<reports::MFRMCrystalReportViewer&>(v);
        vistos.push_back(visor.caption());
        v.clickControl(visor.SCMDSalir);
    });
    ver({{"77", "RB", "B4396", "10", "501"}, {"78", "RB", "B4396", "0", "502"}, {"", "", "", "", ""}},
        [&](IEMFRMOrdenesPago& f) {
            f.SsprRetenciones.setMaxRows(4);
            for (int fila : {1, 2, 3, 4}) {
                SCOPED_TRACE(fila);
                vistos.clear();
                f.SsprRetenciones.setActiveCell(fila, 1);
                f.clickControl(f.ScmdListarRetencion);
                EXPECT_EQ(vistos.size(), fila == 1 ? 1u : 0u);
            }
        });
    EXPECT_TRUE(salidas_->impresos().empty());
    EXPECT_EQ(salidas_->ultimoImpreso("RB"), 0);
    EXPECT_TRUE(host().messages().empty());
}

// "Pdf": the order and each certificate (its id in the name, so that two of one type and regime in the
// same second are two files) in GLO_Path's mail folder, made when missing; each file readable.
TEST_P(CertificadosOrdenPago, ThePdfsOfTheOrderAndItsCertificatesInTheMailFolder) {
    fs::remove_all(salidas_->raiz);
    host().expectMessage("PDF guardados en ", ui::MsgResult::OK, "Exportación a PDF");
    imprimir(
        {{"77", "RB", "B4396", "10", ""}, {"78", "RB", "B4396", "5", ""}, {"79", "RB", "B4396", "0", ""}}, 9);
    const std::vector<fs::path> pdfs = Salidas::archivos(carpeta());
    ASSERT_EQ(pdfs.size(), 3u);
    const std::string sello = R"(  \d\d-\d\d-\d{4} \d\dhrs \d\dmin \d\dseg \.PDF)";
    const std::string base = R"(ACO-OP-0001-00004321)";
    const std::pair<std::string, const char*> esperados[] = {
        {base + sello, "Páguese a"},
        {base + R"(-Ret\.RB-B4396-77)" + sello, "Nº 1-77"},
        {base + R"(-Ret\.RB-B4396-78)" + sello, "Nº 1-78"}};
    for (std::size_t i = 0; i < 3; ++i) {
        const std::string nombre = pdfs[i].filename().string();
        EXPECT_TRUE(std::regex_match(nombre, std::regex(esperados[i].first))) << nombre;
        const std::string t = prueba::pdfText(pdfs[i]);
        EXPECT_NE(t.find(esperados[i].second), std::string::npos) << nombre << "\n" << t;
    }
    EXPECT_TRUE(salidas_->impresos().empty());
    ASSERT_EQ(host().messages().size(), 1u);  // the box naming the files
    for (const fs::path& p : pdfs)
        EXPECT_NE(host().messages()[0].box.text.find(p.filename().string()), std::string::npos);
}

// The mail's refusals, before anything is exported: the service off says nothing, an order to a concept
// has no account, an account without the supplier payment contact says so.
TEST_P(CertificadosOrdenPago, TheMailRefusalsExportNothing) {
    struct Caso {
        const char* nombre;
        const char* envio;
        const char *uen, *cuenta;
        const char* mensaje;
    } casos[] = {
        {"service off", "N", "1", "1004",
         "El envío de mails no está configurado en esta instalación: el comprobante no se envió."},
        {"concept", "S", "", "", "Servicio de Mails, sólo para Orvanel"},
        {"no account number", "S", "1", "0", "Servicio de Mails, sólo para Orvanel"},
        {"no payment contact", "S", "1", "1004",
         "La Cuenta Corriente= 1-1004 no tiene configurado el Servicio de Mail= F-PAGO_PROVEEDOR"},
    };
    documents::ServicioEmailCuenta sin;
    std::string contacto;
    sin.CargarDestinatariosEmail = [&](data::Session&, std::int16_t, std::int32_t, const std::string& tipo,
                                       const std::string& id, std::string&) {
        contacto = tipo + "-" + id;
        return false;
    };
    int enviados = 0;
    sin.EnviarEmailCuenta = [&](data::Session&, const documents::EnvioEmailCuenta&) {
        return ++enviados > 0;
    };
    documents::ServicioEmailSustituto sustituto(sin);
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        s().GLO_EnvioEmail = k.envio;
        fs::remove_all(salidas_->raiz);
        if (k.mensaje)
            host().expectMessage(ui::MsgIcon::Exclamation, k.mensaje, ui::MsgResult::OK,
                                 "Mensaje de Validacion");
        ver({{"77", "RB", "B4396", "10", ""}}, [&](IEMFRMOrdenesPago& f) {
            f.FintUenCuenta.setValue(k.uen);
            f.FintCodigoCuenta.setValue(k.cuenta);
            f.McboImprime.setListIndex(f.McboImprime.findItemData(10));
            f.clickControl(f.ScmdListar);
        });
        EXPECT_EQ(host().pendingAnswers(), 0u);
        EXPECT_FALSE(fs::exists(salidas_->raiz / "Exportaciones"));
    }
    EXPECT_EQ(contacto, "F-PAGO_PROVEEDOR");
    EXPECT_EQ(enviados, 0);
    EXPECT_EQ(host().messages().size(), 4u);  // one box a case
}

ORV_ON_BOTH_ENGINES(CertificadosOrdenPago);

// The mail through the account e-mail service to the loopback SMTP sink.
class MailOrdenPago : public CertificadosOrdenPago {
  protected:
    void SetUp() override {
        CertificadosOrdenPago::SetUp();
        if (IsSkipped()) return;
        servidor_.preparar(*admin, s());
        s().GLO_Path = salidas_->raiz.string();
        correotest::ServidorCorreo::direccion(*admin, 1, 1004, "F", "PAGO_PROVEEDOR", kDireccion);
        admin->execute("DELETE FROM MAD_CONTACTOSFIJOS WHERE FIJ_DENOMINACION = 'PAGO_PROVEEDOR'");
        admin->execute(
            "INSERT INTO MAD_CONTACTOSFIJOS (FIJ_DENOMINACION, FIJ_ENVIAMAIL, "
            "FIJ_ENVIARAGENERALSINOTIENEEMAILS) "
            "VALUES ('PAGO_PROVEEDOR', 1, 0)");
        sustituto_ = std::make_unique<documents::ServicioEmailSustituto>(accounts::ServicioMOD_Emails());
    }
    void TearDown() override {
        sustituto_.reset();
        CertificadosOrdenPago::TearDown();
    }
    // Mails the order 1-50 to account 1-1004 with these withholding rows.
    void mandar(const std::vector<Salidas::Retencion>& filas) {
        ver(filas, [&](IEMFRMOrdenesPago& f) {
            f.FintUenCuenta.setValue("1");
            f.FintCodigoCuenta.setValue("1004");
            f.McboImprime.setListIndex(f.McboImprime.findItemData(10));
            f.clickControl(f.ScmdListar);
        });
    }
    std::pair<std::string, std::map<std::string, std::string>> adjunto(std::size_t n) {
        const auto mails = servidor_.sink->mails();
        EXPECT_GT(mails.size(), n);
        if (mails.size() <= n) return {};
        return salidas_->adjunto(mails[n].data, n);
    }
    static std::vector<std::string> nombres(const std::map<std::string, std::string>& entradas) {
        std::vector<std::string> out;
        for (const auto& [n, texto] : entradas) out.push_back(n);
        return out;
    }

    correotest::ServidorCorreo servidor_;
    std::unique_ptr<documents::ServicioEmailSustituto> sustituto_;
};

// An order without withholdings mails only its own PDF (the mail folder made at the first mail); with
// two certificates of one type and regime the archive holds three files; a second mail only the
// current ones.
TEST_P(MailOrdenPago, TheOrderAndItsCertificatesGoInOneArchiveOfTheCurrentFiles) {
    fs::remove_all(salidas_->raiz);
    mandar({});
    EXPECT_TRUE(host().messages().empty());
    ASSERT_EQ(servidor_.destinos(), (std::vector<std::vector<std::string>>{{kDireccion}}));
    const testnet::MimePart mime = testnet::parseMime(servidor_.sink->mails()[0].data);
    EXPECT_EQ(testnet::decodeHeaderWords(mime.header("Subject")), "Envío de Comprobante Electrónico");
    ASSERT_FALSE(mime.parts.empty());
    ASSERT_FALSE(mime.parts[0].parts.empty());
    EXPECT_EQ(mime.parts[0].parts[0].decoded(),
              "Estimado (a):  \r\nSe adjunta Comprobante de Pago ACO-OP-0001-00004321 en formato PDF.\r\n\r\n"
              "Por favor no responder a este correo.\r\n\r\nAtentamente\r\n\r\nAcopios del Sur S.A.");
    const auto [nombre, entradas] = adjunto(0);
    EXPECT_EQ(nombre, "ACO-OP-0001-00004321.zip");
    ASSERT_EQ(nombres(entradas), (std::vector<std::string>{"ACO-OP-0001-00004321.pdf"}));
    EXPECT_NE(entradas.at("ACO-OP-0001-00004321.pdf").find("Páguese a"), std::string::npos);

    mandar({{"77", "RB", "B4396", "10", ""}, {"78", "RB", "B4396", "5", ""}, {"79", "RJ", "G2784", "0", ""}});
    const auto [nombre2, entradas2] = adjunto(1);
    EXPECT_EQ(nombre2, "ACO-OP-0001-00004321.zip");
    EXPECT_EQ(nombres(entradas2), (std::vector<std::string>{"ACO-OP-0001-00004321-Ret.RB-B4396-77.pdf",
                                                            "ACO-OP-0001-00004321-Ret.RB-B4396-78.pdf",
                                                            "ACO-OP-0001-00004321.pdf"}));
    EXPECT_NE(entradas2.at("ACO-OP-0001-00004321-Ret.RB-B4396-78.pdf").find("Nº 1-78"), std::string::npos);

    mandar({{"78", "RB", "B4396", "5", ""}});
    const auto [nombre3, entradas3] = adjunto(2);
    EXPECT_EQ(nombres(entradas3), (std::vector<std::string>{"ACO-OP-0001-00004321-Ret.RB-B4396-78.pdf",
                                                            "ACO-OP-0001-00004321.pdf"}));
    EXPECT_TRUE(host().messages().empty());
}

// A packing failure sends nothing and shows why; a mail the server refuses says so.
TEST_P(MailOrdenPago, APackingFailureSendsNothingAndARefusalIsReported) {
    fs::create_directories(carpeta() / "ACO-OP-0001-00004321.zip" / "ocupado");
    host().expectMessage("IEMFRMOrdenesPago_MailDemanda_Numero:", ui::MsgResult::OK, "Mensaje de Error");
    host().expectMessage("IEMFRMOrdenesPago_Impresiones_Numero:", ui::MsgResult::OK, "Mensaje de Error");
    mandar({{"77", "RB", "B4396", "10", ""}});
    EXPECT_EQ(host().pendingAnswers(), 0u);
    EXPECT_TRUE(servidor_.sink->mails().empty());
    fs::remove_all(carpeta() / "ACO-OP-0001-00004321.zip");

    servidor_.iniciarSink(*admin, {kDireccion});
    host().expectMessage("", ui::MsgResult::OK, "ERROR AL ENVIAR EL MAIL");
    host().expectMessage(ui::MsgIcon::Critical, "El Mail no pudo ser Enviado", ui::MsgResult::OK,
                         "Mensaje de Error");
    mandar({});
    EXPECT_EQ(host().pendingAnswers(), 0u);
}

ORV_ON_BOTH_ENGINES(MailOrdenPago);

}  // namespace
