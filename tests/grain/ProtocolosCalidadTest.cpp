// The quality protocols of a mailed remito: the names its lines give (each article once), found under
// the protocols' folder, packed with the mailed PDF into one zip; a protocol name that reaches out of
// that folder is refused before anything is packed.
#include "grain/library/ProtocolosCalidad.h"
#include "platform/archive/Zip.h"
#include "reports/ComprobantePDF.h"
#include "tests/support/Empresa.h"
#include "tests/support/Scratch.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using db::Value;

// Stored in each line by renglon and passed again by obtener and GLO_FechaComprobante, so lines
// and lookups agree on the date.
const db::DateTime kFecha = db::DateTime::date(2024, 5, 2);

// Each test starts with four stored lines of remito RP R 1-55 and two protocol files under a
// scratch folder used as GLO_Path. Options 73 and 74 are not set here; a test that needs them
// inserts them itself.
class ProtocolosCalidad : public prueba::EmpresaTest {
  protected:
    void SetUp() override {
        EmpresaTest::SetUp();
        // A skip raised in the base SetUp only leaves that function, so this one has to stop by
        // itself before using the database.
        if (IsSkipped()) return;
        ana = estacion("ANA", "PC-ANA");
        dir = prueba::scratchFolder("protocolos");
        s().GLO_Path = dir.string();
        s().GLO_CodigoUEN = 1;
        r = std::make_unique<reports::Reportes>(s());
        // The option is read from the database at each call, so a row a test inserts midway counts
        // from the next call on, without rebuilding r.
        r->ParametroComportamiento = [this](int n) { return permisos_opcion(n); };
        // Article 12 on two lines, article 13 without a protocol file, rubro "7" padded.
        renglon(1, "AG", 12);
        renglon(2, "AG", 12);
        renglon(3, "AG", 13);
        renglon(4, "7", 12);
        prueba::writeFile(dir / "Importaciones/ProtocoloCalidad/AG-00012.pdf", "protocolo AG 12");
        // The leading space belongs to the name: rubro "7" is padded to two characters.
        prueba::writeFile(dir / "Importaciones/ProtocoloCalidad/ 7-00012.pdf", "protocolo 7 12");
        prueba::writeFile(dir / "Exportaciones/Mails/RP-1.PDF", "%PDF");
    }
    data::Session& s() { return **ana; }
    std::string permisos_opcion(int n) {
        const db::Value v = admin->scalar(
            "SELECT PAR_VALOR FROM PARAMETROSCOMPORTAMIENTO WHERE PAR_UEN = 1 AND "
            "PAR_CODIGO = ?",
            {Value(n)});
        return v.toText();
    }
    // The fixed key values are the ones obtener asks for; only line number, rubro and article
    // vary.
    void renglon(int renglon, const char* rubro, std::int32_t articulo) {
        prueba::fila(*admin, "REMITOSRENGLON",
                     {{"RRE_TIPOCOMPROBANTE", Value("PG")},
                      {"RRE_CODIGOCOMPROBANTE", Value("RP")},
                      {"RRE_LETRACOMPROBANTE", Value("R")},
                      {"RRE_SUCURSALCOMPROBANTE", Value(std::int16_t{1})},
                      {"RRE_NUMEROCOMPROBANTE", Value(55)},
                      {"RRE_RENGLON", Value(static_cast<std::int16_t>(renglon))},
                      {"RRE_CODIGOUENCTA", Value(std::int16_t{1})},
                      {"RRE_CODIGOMAE", Value(300)},
                      {"RRE_FECHA", Value(kFecha)},
                      {"RRE_RUBRO", Value(rubro)},
                      {"RRE_ARTICULO", Value(articulo)}});
    }
    // The defaults are the combination that finds protocols once both options are on; a test
    // changes one of them to see it refused.
    bool obtener(const char* codigo = "RP", std::uint8_t clase = 9) {
        return grain::ObtenerProtocolosCalidadRemito(*r, clase, "", "PG", codigo, "R", 1, 55, kFecha, 1, 300);
    }
    // Declared before r, which is built on this station's session: members are destroyed in
    // reverse order, so r goes first.
    std::unique_ptr<prueba::Estacion> ana;
    std::unique_ptr<reports::Reportes> r;
    fs::path dir;
};
ORV_ON_BOTH_ENGINES(ProtocolosCalidad);

// Five digits is a minimum width: 12 becomes 00012, while 123456 keeps its six digits.
TEST(NombreProtocoloCalidad, PaddedRubroAndFiveDigitArticle) {
    EXPECT_EQ(grain::NombreProtocoloCalidad("7", 12), " 7-00012.pdf");
    EXPECT_EQ(grain::NombreProtocoloCalidad("AG", 123456), "AG-123456.pdf");
}

TEST_P(ProtocolosCalidad, TheRemitoTravelsWithItsProtocols) {
    // Without both options nothing is listed and nothing packed.
    r->GLO_ProtocolosCalidad = "previo";
    EXPECT_FALSE(obtener());
    // A refused call leaves the earlier list untouched instead of emptying it.
    EXPECT_EQ(r->GLO_ProtocolosCalidad, "previo");
    prueba::opcion(*admin, 1, 73, "1");
    EXPECT_FALSE(obtener());
    const std::string carpeta = (dir / "Exportaciones/Mails").string() + "\\";
    // True does not mean a zip was made: with option 73 alone the call succeeds and packs nothing,
    // hence the check on the file.
    EXPECT_TRUE(reports::ComprimirRemitoConProtocolos(*r, 9, "RP", carpeta, "RP-1"));
    EXPECT_FALSE(fs::exists(dir / "Exportaciones/Mails/RP-1.zip"));

    prueba::opcion(*admin, 1, 74, "1");
    EXPECT_FALSE(obtener("FA"));
    EXPECT_FALSE(obtener("RP", 8));
    ASSERT_TRUE(obtener());
    EXPECT_EQ(r->GLO_ProtocolosCalidad, " 7-00012.pdf,AG-00012.pdf");
    ASSERT_TRUE(reports::ComprimirRemitoConProtocolos(*r, 9, "RP", carpeta, "RP-1"));
    std::vector<std::string> nombres;
    for (const auto& e : archive::listZip(dir / "Exportaciones/Mails/RP-1.zip")) nombres.push_back(e.name);
    EXPECT_EQ(nombres, (std::vector<std::string>{"RP-1.PDF", " 7-00012.pdf", "AG-00012.pdf"}));
    // Packing uses up the list, so the next remito does not inherit these names.
    EXPECT_TRUE(r->GLO_ProtocolosCalidad.empty());
}

TEST_P(ProtocolosCalidad, ANameThatLeavesTheFolderIsRefused) {
    prueba::opcion(*admin, 1, 73, "1");
    prueba::opcion(*admin, 1, 74, "1");
    // This file really exists where ..\..\secreto.pdf leads from the protocols' folder, so the
    // refusal cannot come from a missing file.
    prueba::writeFile(dir / "secreto.pdf", "fuera");
    const std::string carpeta = (dir / "Exportaciones/Mails").string() + "\\";
    // The first two lists open with a valid name: one bad name refuses the whole list, and no zip
    // is left with the good part.
    for (const char* lista :
         {"AG-00012.pdf,..\\..\\secreto.pdf", "AG-00012.pdf,sub/x.pdf", "..", "a\\b.pdf"}) {
        SCOPED_TRACE(lista);
        r->GLO_ProtocolosCalidad = lista;
        ana->host.expectMessage("Nombre de protocolo no válido", ui::MsgResult::OK, "Advertencia");
        EXPECT_FALSE(reports::ComprimirRemitoConProtocolos(*r, 9, "RP", carpeta, "RP-1"));
        EXPECT_FALSE(fs::exists(dir / "Exportaciones/Mails/RP-1.zip"));
        // Unlike a successful packing, a refusal keeps the list.
        EXPECT_EQ(r->GLO_ProtocolosCalidad, lista);
    }
    EXPECT_EQ(ana->host.pendingAnswers(), 0u);
}

// The remito's export as the mail form receives it: the PDF packed with the protocols its lines name, or
// the PDF alone when the remito does not travel with them.
class RemitoExportado : public reports::DocumentoPDF {
  public:
    // Writes a small file at ArchivoPDF in place of a printed document, so the export has
    // something to pack.
    void Imprimir() override { prueba::writeFile(ArchivoPDF, "%PDF remito"); }
};

TEST_P(ProtocolosCalidad, TheRemitoIsSentWithItsProtocols) {
    // The export takes the remito's identity from the session, so these values repeat the key of
    // the stored lines.
    s().GLO_ClaseMovimiento = 9;
    s().GLO_TipoComprobante = "PG";
    s().GLO_CodigoComprobante = "RP";
    s().GLO_LetraComprobante = "R";
    s().GLO_SucursalComprobante = 1;
    s().GLO_NumeroComprobante = 55;
    s().GLO_UenCuentaComprobante = 1;
    s().GLO_CodigoCuentaComprobante = 300;
    s().GLO_FechaComprobante = kFecha;
    std::string enviado;
    reports::CorreoSaliente correo;
    // Keeps the path the mail form would receive, which is how the test tells a lone PDF from a
    // zip.
    correo.FormularioEnvioEmail = [&](const reports::EnvioEmail& e) {
        enviado = e.ArchivoPDF;
        return false;  // not sent: nothing recorded
    };
    RemitoExportado remito;
    std::string archivo;
    grain::EnviarRemitoPDF(*r, correo, true, "", remito, archivo);
    EXPECT_EQ(fs::path(enviado).extension(), ".PDF") << enviado;

    prueba::opcion(*admin, 1, 73, "1");
    prueba::opcion(*admin, 1, 74, "1");
    archivo.clear();
    grain::EnviarRemitoPDF(*r, correo, true, "", remito, archivo);
    ASSERT_EQ(fs::path(enviado).extension(), ".zip") << enviado;
    std::vector<std::string> nombres;
    for (const auto& e : archive::listZip(enviado)) nombres.push_back(e.name);
    // Checked with ASSERT because the entries are indexed next. The first entry's name is not
    // compared, only the two protocols after it.
    ASSERT_EQ(nombres.size(), 3u);
    EXPECT_EQ(nombres[1], " 7-00012.pdf");
    EXPECT_EQ(nombres[2], "AG-00012.pdf");
    EXPECT_TRUE(r->GLO_ProtocolosCalidad.empty());
}

}  // namespace
