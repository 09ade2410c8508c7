// A receipt mailed on demand through the account e-mail service to the loopback SMTP sink: the
// subject, the body, one archive holding the receipt and each certificate, only the current files on
// a second mail, a packing failure that sends nothing, a refused mail. On both engines.
#include "accounts/email/ServicioEmail.h"
#include "documents/ServicioEmailCuenta.h"
#include "tests/accounts/email/Correo.h"
#include "tests/treasury/receipt/Certificados.h"

namespace {

using namespace recibostest;

constexpr const char* kDireccion = "pagos@agronorte.test";

class MailRecibo : public CertificadosRecibo {
  protected:
    void SetUp() override {
        CertificadosRecibo::SetUp();
        if (IsSkipped()) return;
        servidor_.preparar(*admin, s());
        s().GLO_Path = raiz_.string();
        correotest::ServidorCorreo::direccion(*admin, 1, 7, "F", "GENERAL", kDireccion);
        admin->execute("DELETE FROM MAD_CONTACTOSFIJOS WHERE FIJ_DENOMINACION = 'GENERAL'");
        admin->execute(
            "INSERT INTO MAD_CONTACTOSFIJOS (FIJ_DENOMINACION, FIJ_ENVIAMAIL, "
            "FIJ_ENVIARAGENERALSINOTIENEEMAILS) "
            "VALUES ('GENERAL', 1, 0)");
        prueba::fila(*admin, "MAESTROCUENTAS",
                     {{"MAE_CODIGOUEN", std::int16_t{1}},
                      {"MAE_CODIGO", std::int32_t{7}},
                      {"MAE_RAZONSOCIAL", "Agro Norte S.A."}});
        abreviatura("ACO");
        sustituto_ = std::make_unique<documents::ServicioEmailSustituto>(accounts::ServicioMOD_Emails());
    }
    void TearDown() override {
        sustituto_.reset();
        CertificadosRecibo::TearDown();
    }
    // Mails the receipt 1-10 to account 1-7 with these withholding rows (id, applied amount).
    void mandar(const std::vector<std::pair<std::string, std::string>>& filas) {
        ver([&](IEMFRMRecibos& f) {
            elegir(f.McboCobranzaa, 1);
            f.FintUenCuenta.setValue("1");
            f.FintCodigoCuenta.setValue("7");
            int r = 0;
            for (const auto& [id, aplicada] : filas) retencion(f, ++r, id, "RB", "B4396", aplicada, "");
            elegir(f.McboImprime, 9);
            f.clickControl(f.ScmdListar);
        });
    }
    fs::path carpeta() const { return raiz_ / "Exportaciones" / "Mails"; }
    // The archive attached to mail n: its file name and its entries with their text.
    std::pair<std::string, std::map<std::string, std::string>> adjunto(std::size_t n) {
        const auto mails = servidor_.sink->mails();
        EXPECT_GT(mails.size(), n);
        if (mails.size() <= n) return {};
        return salidas_->adjunto(mails[n].data, n);
    }

    correotest::ServidorCorreo servidor_;
    std::unique_ptr<documents::ServicioEmailSustituto> sustituto_;
};

// The mail: its subject and body, one archive with the receipt and both certificates of one type and
// regime; a second mail with one certificate packs only the current files.
TEST_P(MailRecibo, TheReceiptAndItsCertificatesGoInOneArchive) {
    mandar({{"77", "10"}, {"78", "5"}, {"79", "0"}});
    EXPECT_TRUE(host().messages().empty());
    ASSERT_EQ(servidor_.destinos(), (std::vector<std::vector<std::string>>{{kDireccion}}));
    const testnet::MimePart mime = testnet::parseMime(servidor_.sink->mails()[0].data);
    EXPECT_EQ(testnet::decodeHeaderWords(mime.header("Subject")), "Envío de Comprobante Electrónico");
    // The body's text part (beside its HTML twin).
    ASSERT_FALSE(mime.parts.empty());
    ASSERT_FALSE(mime.parts[0].parts.empty());
    EXPECT_EQ(
        mime.parts[0].parts[0].decoded(),
        "Estimado (a):  \r\nSe adjunta Comprobante de Cobro ACO-RC-0001-00001234 en formato PDF.\r\n\r\n"
        "Por favor no responder a este correo.\r\n\r\nAtentamente\r\n\r\nAcopios del Sur S.A.");
    const auto [nombre, entradas] = adjunto(0);
    EXPECT_EQ(nombre, "ACO-RC-0001-00001234.zip");
    ASSERT_EQ(entradas.size(), 3u);
    EXPECT_NE(entradas.at("ACO-RC-0001-00001234.pdf").find("RECIBO A CUENTAS"), std::string::npos);
    EXPECT_NE(entradas.at("ACO-RC-0001-00001234-Ret.RB-B4396-77.pdf").find("Nº 1-77"), std::string::npos);
    EXPECT_NE(entradas.at("ACO-RC-0001-00001234-Ret.RB-B4396-78.pdf").find("Nº 1-78"), std::string::npos);

    mandar({{"78", "5"}});
    ASSERT_EQ(servidor_.sink->mails().size(), 2u);
    const auto [nombre2, entradas2] = adjunto(1);
    EXPECT_EQ(nombre2, "ACO-RC-0001-00001234.zip");
    std::vector<std::string> nombres;
    for (const auto& [n, texto] : entradas2) nombres.push_back(n);
    EXPECT_EQ(nombres, (std::vector<std::string>{"ACO-RC-0001-00001234-Ret.RB-B4396-78.pdf",
                                                 "ACO-RC-0001-00001234.pdf"}));
    EXPECT_TRUE(host().messages().empty());
}

// An archive that cannot be written sends nothing and shows why; a mail the server refuses says so.
TEST_P(MailRecibo, APackingFailureSendsNothingAndARefusalIsReported) {
    fs::create_directories(carpeta() / "ACO-RC-0001-00001234.zip" / "ocupado");
    host().expectMessage("IEMFRMRecibos_MailDemanda_Numero:", ui::MsgResult::OK, "Mensaje de Error");
    host().expectMessage("IEMFRMRecibos_Impresiones_Numero:", ui::MsgResult::OK, "Mensaje de Error");
    mandar({{"77", "10"}});
    EXPECT_EQ(host().pendingAnswers(), 0u);
    EXPECT_TRUE(servidor_.sink->mails().empty());
    fs::remove_all(carpeta() / "ACO-RC-0001-00001234.zip");

    // The service says why first, then the receipt that the mail did not go.
    servidor_.iniciarSink(*admin, {kDireccion});
    host().expectMessage("", ui::MsgResult::OK, "ERROR AL ENVIAR EL MAIL");
    host().expectMessage(ui::MsgIcon::Critical, "El Mail no pudo ser Enviado", ui::MsgResult::OK,
                         "Mensaje de Error");
    mandar({{"77", "10"}});
    EXPECT_EQ(host().pendingAnswers(), 0u);
}

ORV_ON_BOTH_ENGINES(MailRecibo);

}  // namespace
