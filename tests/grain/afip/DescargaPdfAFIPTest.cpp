// AFIP's PDF of a grain document by its COE, on both engines, against the fake WSAA and WSLPG: the
// query each kind and service sends, the retry of a settlement COE that is an adjustment's, AFIP's
// refusals and a lost answer leaving no file and False, and a name that is not a plain file name.
#include "AfipGranosPrueba.h"
#include "grain/Registro.h"
#include "grain/services/ServiciosGranos.h"
#include "support/HostileXml.h"
#include "tests/support/Empresa.h"
#include "tests/support/Scratch.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using testnet::FakeWslpg;
using Ops = std::vector<std::string>;

class DescargaPdf : public prueba::EmpresaTest {
  protected:
    void SetUp() override {
        EmpresaTest::SetUp();
        if (IsSkipped()) return;
        ana = estacion("ANA", "PC-ANA");
        afip.emplace(s(), dir, *admin);
        s().GLO_PathMails = (dir / "Exportaciones" / "Mails").string() + "/";
        fs::create_directories(dir / "Exportaciones" / "Mails");
    }
    void TearDown() override {
        afip.reset();
        ana.reset();
        EmpresaTest::TearDown();
    }
    data::Session& s() { return **ana; }
    fs::path pdf(const std::string& nombre) const {
        return dir / "Exportaciones" / "Mails" / (nombre + ".PDF");
    }

    fs::path dir = prueba::scratchFolder("pdf-granos");
    std::unique_ptr<prueba::Estacion> ana;
    std::optional<prueba::AfipGranos> afip;
};
ORV_ON_BOTH_ENGINES(DescargaPdf);

TEST_P(DescargaPdf, TheQueryOfEachKindAndServiceAndTheRetryOfAnAdjustmentsCoe) {
    const FakeWslpg::Answer ajuste{FakeWslpg::Kind::Errors, {{"1861", "El COE corresponde a un ajuste"}}};
    struct Caso {
        const char *tipo, *servicio;
        std::vector<FakeWslpg::Answer> respuestas;
        Ops consultas;
    } casos[] = {
        {"AJU", "LPG", {}, {"ajusteXCoeConsultar"}},
        {"AJU", "LSG", {}, {"lsgConsultarXCoe"}},
        {"LIQ", "LPG", {}, {"liquidacionXCoeConsultar"}},
        {"LIQ", "LPG", {ajuste}, {"liquidacionXCoeConsultar", "ajusteXCoeConsultar"}},
        {"LIQ", "LSG", {ajuste}, {"lsgConsultarXCoe", "lsgConsultarXCoe"}},
        {"CG", "CG", {}, {"cgConsultarXCoe"}},
    };
    afip->wslpg.setPdf("%PDF-1.4 de AFIP");
    std::size_t antes = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.tipo) + " " + c.servicio + " " + std::to_string(c.respuestas.size()));
        for (const auto& r : c.respuestas) afip->wslpg.queue(r);
        const std::string nombre = std::string("LQ_") + c.tipo + "_3301-00012345";
        std::string error;
        EXPECT_TRUE(grain::DescargarPdfComprobanteAFIP(s(), nombre, c.tipo, c.servicio, &error)) << error;
        EXPECT_EQ(prueba::readFile(pdf(nombre)), "%PDF-1.4 de AFIP");
        const auto pedidos = afip->wslpg.requests();
        Ops hechas;
        for (std::size_t i = antes; i < pedidos.size(); ++i) {
            hechas.push_back(pedidos[i].operation);
            EXPECT_FALSE(pedidos[i].refused) << pedidos[i].body;
            EXPECT_EQ(pedidos[i].value("coe"), "330100012345");  // the name's last 13 without "-"
            EXPECT_EQ(pedidos[i].value("pdf"), "S");
            EXPECT_EQ(pedidos[i].value("auth/cuit"), prueba::AfipGranos::kCuit);
            EXPECT_EQ(pedidos[i].value("auth/token"), afip->wsaa.tokenFor("wslpg"));
        }
        antes = pedidos.size();
        EXPECT_EQ(hechas, c.consultas);
    }
    EXPECT_EQ(afip->wsaa.issued(), 1);  // one ticket serves the three grain services
    EXPECT_EQ(grain::CoeDeNombre("C1116_3001-00000123"), "300100000123");
}

TEST_P(DescargaPdf, AfipsRefusalsAndALostAnswerLeaveNoFileAndFalse) {
    struct Caso {
        const char* caso;
        std::vector<FakeWslpg::Answer> respuestas;
        const char* texto;
        const char* detalle = "";  // words the detail holds (libcurl's of a lost answer)
    } casos[] = {
        {"sin PDF",
         {{FakeWslpg::Kind::Errors, {{"1021", "No se pudo generar el PDF"}}}},
         "1021 - No se pudo generar"},
        {"error de formato",
         {{FakeWslpg::Kind::FormatErrors, {{"3", "coe mal formado"}}}},
         "3 - coe mal formado"},
        {"falla del servicio", {{FakeWslpg::Kind::Fault}}, "Client"},
        // The retry of an adjustment's COE refused as well.
        {"ajuste sin PDF",
         {{FakeWslpg::Kind::Errors, {{"1861", "Es un ajuste"}}},
          {FakeWslpg::Kind::Errors, {{"1021", "No se pudo generar el PDF"}}}},
         "1021"},
        // Last: an HTTP client may send the request again after a dropped kept-alive connection.
        // The program's words, whole; libcurl's the detail.
        {"respuesta perdida",
         {{FakeWslpg::Kind::Drop}, {FakeWslpg::Kind::Drop}},
         "Falló la comunicación con 127.0.0.1: la conexión se cortó antes de la respuesta",
         "Empty reply"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        prueba::writeFile(pdf("LQ_3301-00012345"), "%PDF de antes");
        for (const auto& r : c.respuestas) afip->wslpg.queue(r);
        std::string error, detalle;
        EXPECT_FALSE(
            grain::DescargarPdfComprobanteAFIP(s(), "LQ_3301-00012345", "LIQ", "LPG", &error, &detalle));
        EXPECT_NE(error.find(c.texto), std::string::npos) << error;
        EXPECT_NE(detalle.find(c.detalle), std::string::npos) << detalle;
        EXPECT_EQ(detalle.empty(), *c.detalle == 0) << detalle;
        EXPECT_FALSE(error.empty());
        EXPECT_FALSE(fs::exists(pdf("LQ_3301-00012345")));  // the earlier copy is not passed off as this one
    }
}

// The .PDF the user opens and mails is written only from an answer that holds a PDF: one whose pdf
// is not base64 or not a PDF, or that is nested deep, is refused naming the element and the
// operation, and no file is left.
TEST_P(DescargaPdf, AnAnswerWithoutARealPdfWritesNoFile) {
    struct Caso {
        const char* caso;
        std::string pdf;
        const char* alteracion;  // "base64": the pdf element's text changed; "anidada": the body nested
        const char* texto;
    } casos[] = {
        {"una página de error", "<html><body>Servicio no disponible</body></html>", "",
         "La respuesta de AFIP a liquidacionXCoeConsultar no se puede leer: el elemento pdf no contiene un "
         "PDF"},
        {"bytes que no son PDF", std::string("PK\x03\x04zip", 7), "",
         "liquidacionXCoeConsultar no se puede leer: el elemento pdf no contiene un PDF"},
        {"no es base64", "%PDF-1.4", "base64",
         "liquidacionXCoeConsultar no se puede leer: el elemento pdf no es base64"},
        {"anidada", "%PDF-1.4", "anidada", "no tiene la forma esperada (liquidacionXCoeConsultar)"},
    };
    std::string alteracion;
    afip->wslpg.alterAnswer = [&](const std::string&, std::string a) {
        if (alteracion == "base64") return testnet::withText(std::move(a), "pdf", "%PDF-1.4 sin codificar");
        if (alteracion == "anidada") return testnet::nestedInside(std::move(a), "Body", testnet::kDeepLevels);
        return a;
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        afip->wslpg.setPdf(c.pdf);
        alteracion = c.alteracion;
        prueba::writeFile(pdf("LQ_3301-00012345"), "%PDF de antes");
        std::string error;
        EXPECT_FALSE(grain::DescargarPdfComprobanteAFIP(s(), "LQ_3301-00012345", "LIQ", "LPG", &error));
        EXPECT_NE(error.find(c.texto), std::string::npos) << error;
        EXPECT_FALSE(fs::exists(pdf("LQ_3301-00012345")));
    }
}

TEST_P(DescargaPdf, ANameThatIsNoPlainFileNameIsRefused) {
    for (const char* nombre : {"../LQ_3301-00012345", "sub/LQ_3301-00012345", "..\\LQ_3301-00012345", ""}) {
        std::string error;
        EXPECT_FALSE(grain::DescargarPdfComprobanteAFIP(s(), nombre, "LIQ", "LPG", &error)) << nombre;
        EXPECT_NE(error.find("no es válido"), std::string::npos) << error;
    }
    std::string error;
    EXPECT_FALSE(grain::DescargarPdfComprobanteAFIP(s(), "XX_3301-00012345", "OTRO", "LPG", &error));
    EXPECT_TRUE(afip->wslpg.requests().empty());
}

// The name the reprint opens: Descargado only with the file written, AFIP's reason shown otherwise.
TEST_P(DescargaPdf, TheRegisteredNameAnswersDescargado) {
    forms::Aperturas registro;
    grain::RegistrarFormularios(registro);
    auto abrir = [&] {
        forms::Apertura a{s(),
                          "DescargarPdfComprobanteAFIP",
                          {{"NombreArchivo", db::Value("CG_3301-00012345")},
                           {"TipoComprobanteAFIP", db::Value("CG")},
                           {"ServicioAFIP", db::Value("CG")}}};
        EXPECT_TRUE(registro.Abrir(a));
        return a.resultado["Descargado"].toBool();
    };
    EXPECT_TRUE(abrir());
    EXPECT_TRUE(fs::exists(pdf("CG_3301-00012345")));
    afip->wslpg.queue({FakeWslpg::Kind::Errors, {{"1021", "No se pudo generar el PDF"}}});
    ana->host.expectMessage("1021 - No se pudo generar el PDF", ui::MsgResult::OK, "Atención");
    EXPECT_FALSE(abrir());
    EXPECT_EQ(ana->host.pendingAnswers(), 0u);
}

}  // namespace
