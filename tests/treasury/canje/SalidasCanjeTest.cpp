// A stored canje's outputs beyond the paper: the staged copy when two stations print it at once and
// when one of its writers fails, the PDFs of the canje and its certificates in the mail folder, and the
// mail through the account e-mail service to the loopback SMTP sink with its refusals. On both engines.
#include "accounts/email/ServicioEmail.h"
#include "documents/ServicioEmailCuenta.h"
#include "tests/accounts/email/Correo.h"
#include "tests/support/CatalogoConFalla.h"
#include "tests/treasury/CopiaListado.h"
#include "tests/treasury/SalidasCertificados.h"
#include "tests/treasury/canje/Canjes.h"

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <regex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

using namespace canjestest;
namespace fs = std::filesystem;
namespace imp = treasury::canje::impresion;

constexpr const char* kDireccion = "tesoreria@agronorte.test";

class SalidasCanje : public Canjes {
  protected:
    void SetUp() override {
        Canjes::SetUp();
        if (IsSkipped()) return;
        salidas_ = std::make_unique<tesoreriatest::SalidasCertificados>(s(), *admin, "canje-salidas");
        // The canje 1-50, where the certificates' books are, with two certificates issued.
        caratula(1, 50);
        for (std::int32_t id : {77, 78}) salidas_->certificado(id, "Agro Norte S.A.");
        salidas_->abreviatura("ACO");
    }
    // The canje 1-50 in view with the test's report output, these withholding rows (id and applied
    // amount) and the print choice; `antes` sees the form before the click.
    void listar(long opcion, const std::vector<std::pair<std::string, std::string>>& retenciones,
                const std::function<void(IEMFRMCanjes&)>& antes = {}) {
        abrir(
            4,
            [&](IEMFRMCanjes& f) {
                f.Reportes = salidas_->reportes.get();
                int r = 0;
                for (const auto& [id, aplicada] : retenciones)
                    tesoreriatest::SalidasCertificados::retencion(f.SsprRetenciones, ++r,
                                                                  {id, "RB", "B4396", aplicada, ""});
                if (antes) antes(f);
                f.McboImprime.setListIndex(f.McboImprime.findItemData(opcion));
                f.clickControl(f.ScmdListar);
                f.clickControl(f.ScmdSalir);
            },
            1, 50);
    }
    // The lines of the canje's staged copy as "group/side/net", and its values as "direction/total".
    std::vector<std::string> copia() {
        std::vector<std::string> out;
        for (db::RecordSet l = admin->query("SELECT * FROM LST_CARATULASIMPDET ORDER BY IMD_GRUPOLINEA");
             !l.eof(); l.moveNext())
            out.push_back(tesoreriatest::TextoCopia(l["IMD_GRUPOLINEA"]) + "/" +
                          tesoreriatest::TextoCopia(l["IMD_AFECTACION"]) + "/" +
                          tesoreriatest::MontoCopia(l["IMD_NETOLOCAL"]).toString());
        for (db::RecordSet v =
                 admin->query("SELECT * FROM LST_CARATULASVAL ORDER BY VAL_VALORINGEGR, VAL_NROLINEA");
             !v.eof(); v.moveNext())
            out.push_back("V" + tesoreriatest::TextoCopia(v["VAL_VALORINGEGR"]) + "/" +
                          tesoreriatest::MontoCopia(v["VAL_TOTAL"]).toString());
        return out;
    }
    // Three current-account lines and one value each way, as the canje's grids show them.
    static void lineas(IEMFRMCanjes& f, const char* pago = "100") {
        tesoreriatest::FilaGrilla(f.SsprCtaCte, 1, {{5, "FC"}, {6, "FAC"}, {17, "D"}, {25, pago}});
        tesoreriatest::FilaGrilla(f.SsprCtaCte, 2, {{5, "FC"}, {6, "FAC"}, {17, "H"}, {25, "50"}});
        tesoreriatest::FilaGrilla(f.SsprCtaCte, 3, {{5, "FC"}, {6, "FAC"}, {17, "D"}, {25, "25"}});
        tesoreriatest::FilaGrilla(f.SsprValoresIng, 1, {{1, "1"}, {4, "Efectivo"}, {25, "10"}});
        tesoreriatest::FilaGrilla(f.SsprValoresEgr, 1, {{1, "1"}, {4, "Efectivo"}, {25, "20"}});
    }
    int contarCopia() {
        return contar("SELECT COUNT(*) FROM LST_CARATULAS") +
               contar("SELECT COUNT(*) FROM LST_CARATULASIMPDET") +
               contar("SELECT COUNT(*) FROM LST_CARATULASVAL");
    }
    fs::path mails() const { return salidas_->raiz / "Exportaciones" / "Mails"; }

    std::unique_ptr<tesoreriatest::SalidasCertificados> salidas_;
};

ORV_ON_BOTH_ENGINES(SalidasCanje);

// Two stations printing one canje at once, each several times: each rewrite of the copy waits for the
// other's, and the copy holds the header once and each line and value once. The canje's number is a
// round one, which the rewrite's lock on PostgreSQL must carry whole.
TEST_P(SalidasCanje, TwoStationsPrintingOneCanjeLeaveEachLineOnce) {
    constexpr int kVeces = 4;
    caratula(1, 1000000);
    tesoreriatest::EnDosEstaciones([&](int i, const std::function<void()>& salida) {
        auto e = estacion(i == 0 ? "LUIS" : "EVA", i == 0 ? "PC-LUIS" : "PC-EVA");
        e->s->GLO_CodigoUEN = e->s->GLO_UenProceso = 1;
        e->s->GLO_Subsistema = "Orvanel";
        e->s->GLO_OperadorGrupo = 2;
        e->s->GLO_OperadorCodigo = 5;
        treasury::IECargarParametros(*e->s);
        forms::Libreria libreria(e->host);
        // Each station prints into its own output folder, to a printer that takes every job.
        reports::Reportes reportes(*e->s);
        reportes.CarpetaSalida = salidas_->tmp / ("salida" + std::to_string(i));
        reportes.ProgramaImpresion = "/bin/true";
        reportes.GLO_PathReportes = salidas_->reportes->GLO_PathReportes;
        int rc = 2;
        abrirEn(
            *e, 4,
            [&](IEMFRMCanjes& f) {
                f.Reportes = &reportes;
                lineas(f);
                f.McboImprime.setListIndex(f.McboImprime.findItemData(imp::UnaCopia));
                salida();
                for (int vez = 0; vez < kVeces; ++vez) f.clickControl(f.ScmdListar);
                rc = e->host.messages().empty() ? 0 : 1;
                for (const auto& m : e->host.messages())
                    std::fprintf(stderr, "station %d: %s %s\n", i, m.box.text.c_str(), m.box.detail.c_str());
                f.clickControl(f.ScmdSalir);
            },
            1, 1000000);
        return rc;
    });
    EXPECT_EQ(contar("SELECT COUNT(*) FROM LST_CARATULAS WHERE CAR_SUCURSAL = 1 AND CAR_CARATULA = 1000000"),
              1);
    EXPECT_EQ(copia(), (std::vector<std::string>{"1/D/100", "2/H/50", "3/D/25", "V1/10", "V2/20"}));
}

// A writer that fails (the header's, the lines', the values') shows its box and the command's, prints
// nothing and leaves the copy staged before it whole.
TEST_P(SalidasCanje, AFailingWriterLeavesThePreviousCopyWhole) {
    listar(imp::UnaCopia, {}, [&](IEMFRMCanjes& f) { lineas(f); });
    const std::vector<std::string> antes = copia();
    ASSERT_EQ(antes.size(), 5u);
    ASSERT_EQ(contarCopia(), 6);
    struct Caso {
        const char* procedimiento;
        const char* escritor;
    } casos[] = {{"Alta_Lst_Caratulas", "IEMFRMCanjes_ImprimirMaestro_Numero: 7"},
                 {"Alta_Lst_DetCaratulas", "SsprCtaCte_ImprimirDetalle_Numero: 7"},
                 {"Alta_Lst_ValCaratulas", "SsprValoresIng_ImprimirDetalle_Numero: 7"}};
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.procedimiento);
        salidas_->limpiarImpresos();
        prueba::CatalogoConFalla falla(k.procedimiento, 7);
        const db::Catalogue* propio = s().Catalogo;
        s().Catalogo = falla.get();
        host().expectMessage(k.escritor, ui::MsgResult::OK, "Mensaje de Error");
        host().expectMessage("Numero: 7", ui::MsgResult::OK, "Mensaje de Error");
        listar(imp::UnaCopia, {}, [&](IEMFRMCanjes& f) { lineas(f, "999"); });
        s().Catalogo = propio;
        EXPECT_EQ(host().pendingAnswers(), 0u);
        EXPECT_EQ(copia(), antes);
        EXPECT_EQ(contarCopia(), 6);
        EXPECT_TRUE(salidas_->impresos().empty());
    }
}

// "Pdf": the canje's PDF and each applied certificate's (its id in the name) in the mail folder of
// GLO_Path, made when missing, each showing what it holds; nothing on paper. An export in another
// second gets names of its own.
TEST_P(SalidasCanje, ThePdfsOfTheCanjeAndItsCertificatesInTheMailFolder) {
    fs::remove_all(salidas_->raiz);
    host().expectMessage("PDF guardados en ", ui::MsgResult::OK, "Exportación a PDF");
    listar(imp::Pdf, {{"77", "10"}, {"78", "5"}, {"78", "0"}});
    std::vector<fs::path> pdfs = tesoreriatest::SalidasCertificados::archivos(mails());
    ASSERT_EQ(pdfs.size(), 3u);
    // One box above the canje's window names the folder and the three files.
    ASSERT_EQ(host().messages().size(), 1u);
    for (const fs::path& p : pdfs)
        EXPECT_NE(host().messages()[0].box.text.find(p.filename().string()), std::string::npos);
    const std::string sello = R"(  \d\d-\d\d-\d{4} \d\dhrs \d\dmin \d\dseg \.PDF)";
    struct Archivo {
        const char* nombre;
        const char* texto;
    } esperados[] = {{R"(ACO-CB-0001-00000050)", "CANJE CONTABLE"},
                     {R"(ACO-CB-0001-00000050-Ret\.RB-B4396-77)", "Nº 1-77"},
                     {R"(ACO-CB-0001-00000050-Ret\.RB-B4396-78)", "Nº 1-78"}};
    for (std::size_t i = 0; i < pdfs.size(); ++i) {
        const std::string nombre = pdfs[i].filename().string();
        EXPECT_TRUE(std::regex_match(nombre, std::regex(esperados[i].nombre + sello))) << nombre;
        EXPECT_NE(prueba::pdfText(pdfs[i]).find(esperados[i].texto), std::string::npos) << nombre;
    }
    EXPECT_TRUE(salidas_->impresos().empty());

    // The stamp counts seconds: the next export waits for the next one.
    const auto segundo = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
    std::this_thread::sleep_until(segundo + std::chrono::milliseconds(1050));
    host().expectMessage("PDF guardado en ", ui::MsgResult::OK, "Exportación a PDF");
    listar(imp::Pdf, {});
    pdfs = tesoreriatest::SalidasCertificados::archivos(mails());
    ASSERT_EQ(pdfs.size(), 4u);
    int canjes = 0;
    for (const fs::path& p : pdfs)
        if (std::regex_match(p.filename().string(), std::regex(std::string(esperados[0].nombre) + sello)))
            ++canjes;
    EXPECT_EQ(canjes, 2);
}

// The mail through the account e-mail service to the loopback SMTP sink.
class MailCanje : public SalidasCanje {
  protected:
    void SetUp() override {
        SalidasCanje::SetUp();
        if (IsSkipped()) return;
        servidor_.preparar(*admin, s());
        s().GLO_Path = salidas_->raiz.string();
        correotest::ServidorCorreo::direccion(*admin, 1, 1001, "F", "GENERAL", kDireccion);
        admin->execute("DELETE FROM MAD_CONTACTOSFIJOS WHERE FIJ_DENOMINACION = 'GENERAL'");
        admin->execute(
            "INSERT INTO MAD_CONTACTOSFIJOS (FIJ_DENOMINACION, FIJ_ENVIAMAIL, "
            "FIJ_ENVIARAGENERALSINOTIENEEMAILS) VALUES ('GENERAL', 1, 0)");
        sustituto_ = std::make_unique<documents::ServicioEmailSustituto>(accounts::ServicioMOD_Emails());
    }
    void TearDown() override {
        sustituto_.reset();
        SalidasCanje::TearDown();
    }
    // The archive attached to mail n: its file name and its entries' names.
    std::pair<std::string, std::vector<std::string>> adjunto(std::size_t n) {
        const auto mails = servidor_.sink->mails();
        EXPECT_GT(mails.size(), n);
        if (mails.size() <= n) return {};
        const auto [nombre, entradas] = salidas_->adjunto(mails[n].data, n);
        std::vector<std::string> nombres;
        for (const auto& [e, texto] : entradas) nombres.push_back(e);
        return {nombre, nombres};
    }

    correotest::ServidorCorreo servidor_;
    std::unique_ptr<documents::ServicioEmailSustituto> sustituto_;
};

ORV_ON_BOTH_ENGINES(MailCanje);

// The mail to the account's general contact: its subject and body, one archive with the canje and its
// two certificates; a second mail with one certificate packs only the current files.
TEST_P(MailCanje, TheCanjeAndItsCertificatesGoInOneArchiveOfTheCurrentFiles) {
    listar(imp::Mail, {{"77", "10"}, {"78", "5"}});
    EXPECT_TRUE(host().messages().empty());
    ASSERT_EQ(servidor_.destinos(), (std::vector<std::vector<std::string>>{{kDireccion}}));
    const testnet::MimePart mime = testnet::parseMime(servidor_.sink->mails()[0].data);
    EXPECT_EQ(testnet::decodeHeaderWords(mime.header("Subject")), "Envío de Comprobante Electrónico");
    ASSERT_FALSE(mime.parts.empty());
    ASSERT_FALSE(mime.parts[0].parts.empty());
    EXPECT_EQ(mime.parts[0].parts[0].decoded(),
              "Estimado (a):  \r\nSe adjunta Comprobante de Canje Contable y Aplicaciones "
              "ACO-CB-0001-00000050 en formato PDF.\r\n\r\nPor favor no responder a este correo.\r\n\r\n"
              "Atentamente\r\n\r\nAcopios del Sur S.A.");
    struct Envio {
        std::vector<std::string> entradas;
    } envios[] = {{{"ACO-CB-0001-00000050-Ret.RB-B4396-77.pdf", "ACO-CB-0001-00000050-Ret.RB-B4396-78.pdf",
                    "ACO-CB-0001-00000050.pdf"}},
                  {{"ACO-CB-0001-00000050-Ret.RB-B4396-78.pdf", "ACO-CB-0001-00000050.pdf"}}};
    listar(imp::Mail, {{"78", "5"}});
    for (std::size_t n = 0; n < std::size(envios); ++n) {
        SCOPED_TRACE(n);
        const auto [nombre, entradas] = adjunto(n);
        EXPECT_EQ(nombre, "ACO-CB-0001-00000050.zip");
        EXPECT_EQ(entradas, envios[n].entradas);
    }
    EXPECT_TRUE(host().messages().empty());
}

// What stops the mail, each with its message and nothing sent: the service off (no message), an account
// of UEN 0, an account without addresses for its general contact, an archive that cannot be written,
// a mail the server refuses.
TEST_P(MailCanje, TheMailRefusalsSendNothing) {
    // A box the user sees: its icon (None when the test does not look at it), text and title.
    struct Mensaje {
        ui::MsgIcon icono;
        const char *texto, *titulo;
    };
    struct Caso {
        const char* nombre;
        std::function<void(IEMFRMCanjes&)> preparar;
        std::vector<Mensaje> mensajes;
    } casos[] = {
        {"service off",
         [&](IEMFRMCanjes&) { s().GLO_EnvioEmail = "N"; },
         {{ui::MsgIcon::Exclamation,
           "El envío de mails no está configurado en esta instalación: el comprobante no se envió.",
           "Mensaje de Validacion"}}},
        {"account UEN 0",
         [](IEMFRMCanjes& f) { f.FintUenCuenta.setValue("0"); },
         {{ui::MsgIcon::Exclamation, "Servicio de Mails, sólo para Orvanel", "Mensaje de Validacion"}}},
        {"no recipients",
         [](IEMFRMCanjes& f) { f.FintCodigoCuenta.setValue("1002"); },
         {{ui::MsgIcon::Exclamation,
           "La Cuenta Corriente= 1-1002 no tiene configurado el Servicio de Mail= F-GENERAL",
           "Mensaje de Validacion"}}},
        {"archive not written",
         [&](IEMFRMCanjes&) { fs::create_directories(mails() / "ACO-CB-0001-00000050.zip" / "ocupado"); },
         {{ui::MsgIcon::None, "IEMFRMCanjes_MailDemanda_Numero:", "Mensaje de Error"},
          {ui::MsgIcon::None, "Numero:", "Mensaje de Error"}}},
        {"refused by the server",
         [&](IEMFRMCanjes&) { servidor_.iniciarSink(*admin, {kDireccion}); },
         {{ui::MsgIcon::None, "", "ERROR AL ENVIAR EL MAIL"},
          {ui::MsgIcon::Critical, "El Mail no pudo ser Enviado", "Mensaje de Error"}}},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        fs::remove_all(mails());
        for (const Mensaje& m : k.mensajes)
            if (m.icono == ui::MsgIcon::None)
                host().expectMessage(m.texto, ui::MsgResult::OK, m.titulo);
            else
                host().expectMessage(m.icono, m.texto, ui::MsgResult::OK, m.titulo);
        listar(imp::Mail, {{"77", "10"}}, k.preparar);
        EXPECT_EQ(host().pendingAnswers(), 0u);
        s().GLO_EnvioEmail = "S";
        EXPECT_TRUE(servidor_.sink->mails().empty());
    }
}

}  // namespace
