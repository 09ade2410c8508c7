/*
 * Mails vouchers as PDF attachments to an SMTP server running inside the test, then checks the
 * message received, the files left on disk and the rows or marks recorded. The fixture fills the
 * session with one voucher, registers substitutes for the two procedures that record a mailing,
 * and points the outgoing mail at the sink. Each mailing test changes what it needs in that state
 * and calls EnviarComprobantePDF, which gets its PDF through ListadoPDF. The last tests need no
 * database or mail: they check the file name and the body text alone.
 */
#include "Prueba.h"
#include "platform/archive/Zip.h"
#include "reports/CampoVB.h"
#include "reports/ComprobantePDF.h"
#include "reports/ImprimirReporte.h"
#include "support/SmtpSink.h"

namespace rtest {
namespace {

using reports::EnviarComprobantePDF;

// The document form: its voucher is the workstation settings listing, exported as a PDF.
struct ListadoPDF : reports::DocumentoPDF {
    // Keeps a reference to r, which therefore has to outlive the document.
    explicit ListadoPDF(reports::Reportes& r) : r(r) {}
    reports::Reportes& r;
    // Tells a fresh export from a mailing that reuses the file already on disk.
    int exportaciones = 0;
    void Imprimir() override {
        ++exportaciones;
        reports::ColeccionCampos valores;
        reports::AgregarParametroReporte(valores, 1, "1", "CAJA1");
        reports::SolicitudReporte p;
        p.ArchivoReporte = r.RutaReporte("ReportesPC.rpt");
        p.Destino = "E";
        // Only the address of valores is stored, so the collection must live until ImprimirReporte
        // returns.
        p.Parametros = &valores;
        p.TextoSQL = reports::ArmarExecReporte("List_ReportesPC", valores);
        // ArchivoPDF comes from the base class and is not set by these tests; it decides where the
        // export is written.
        p.ArchivoExportacion = ArchivoPDF;
        reports::ImprimirReporte(r, p);
    }
};

// Searches depth first and returns the first part marked as an attachment, or null if there is
// none. The result points into the tree passed in, so that tree must be kept in a variable while
// the pointer is used.
const testnet::MimePart* adjunto(const testnet::MimePart& p) {
    if (p.header("content-disposition").find("attachment") != std::string::npos) return &p;
    for (const auto& hijo : p.parts)
        if (auto* a = adjunto(hijo)) return a;
    return nullptr;
}

const testnet::MimePart* texto(const testnet::MimePart& p) {
    // Looks for a substring because the header may go on with parameters such as the charset.
    if (p.header("content-type").find("text/plain") != std::string::npos) return &p;
    for (const auto& hijo : p.parts)
        if (auto* a = texto(hijo)) return a;
    return nullptr;
}

class ComprobantePDFTest : public ReportesTest {
  protected:
    void SetUp() override {
        ReportesTest::SetUp();
        // A skip raised in the base SetUp only returns from that function, so without this check
        // the rest would run on a fixture that is not ready.
        if (IsSkipped()) return;
        cargarReportesPC();
        // The parameters are named by position, p0 to p11. The types must keep the order of the
        // call, since the procedure body reads its arguments by index.
        std::vector<db::Parameter> alta;
        for (int t :
             {db::adVarChar, db::adVarChar, db::adVarChar, db::adSmallInt, db::adInteger, db::adSmallInt,
              db::adSmallInt, db::adInteger, db::adVarChar, db::adVarChar, db::adVarChar, db::adInteger})
            alta.push_back({"p" + std::to_string(alta.size()), t});
        catalogo_.add(
            {"Alta_PEDIDOSRENGLONAUTORIZADO", alta, db::adInteger, [](db::ProcedureCall& c) {
                 // Only the first ten of the twelve arguments are stored; argument 8 arrives as
                 // text and is parsed into a date.
                 c.connection().execute(
                     "INSERT INTO PEDIDOSRENGLONAUTORIZADO (RPA_TIPOCOMPROBANTE, RPA_CODIGOCOMPROBANTE, "
                     "RPA_LETRACOMPROBANTE, RPA_SUCURSALCOMPROBANTE, RPA_NUMEROCOMPROBANTE, RPA_RENGLON, "
                     "RPA_CODIGOUENCTA, RPA_CODIGOMAE, RPA_FECHA, RPA_ESTADO) VALUES (?, ?, ?, ?, ?, ?, ?, "
                     "?, "
                     "?, ?)",
                     {c.arg(0), c.arg(1), c.arg(2), c.arg(3), c.arg(4), c.arg(5), c.arg(6), c.arg(7),
                      db::Value(*db::DateTime::parse(c.arg(8).toText())), c.arg(9)});
                 c.setReturn(0);
             }});
        std::vector<db::Parameter> modi;
        for (int t : {db::adVarChar, db::adVarChar, db::adVarChar, db::adSmallInt, db::adInteger,
                      db::adVarChar, db::adSmallInt, db::adInteger, db::adVarChar, db::adInteger})
            modi.push_back({"p" + std::to_string(modi.size()), t});
        catalogo_.add({"Modi_PedidosCabezaEmail", modi, db::adInteger, [this](db::ProcedureCall& c) {
                           // Keeps the type, number and date of the order in one string, which is
                           // enough to see which header was marked.
                           pedidosMarcados.push_back(c.arg(0).toText() + c.arg(4).toText() + "/" +
                                                     c.arg(5).toText());
                           c.setReturn(0);
                       }});
        // The export and import folders used in the tests lie under this root, inside the
        // temporary directory.
        s().GLO_Path = (tmp_ / "raiz").string();
        s().GLO_CodigoUEN = 1;
        s().GLO_TipoComprobante = "FC";
        s().GLO_CodigoComprobante = "FA";
        s().GLO_LetraComprobante = "A";
        // Branch 3, letter A and number 1234 appear in file names as 0003A00001234: four digits
        // for the branch and eight for the number.
        s().GLO_SucursalComprobante = 3;
        s().GLO_NumeroComprobante = 1234;
        s().GLO_UenCuentaComprobante = 1;
        s().GLO_CodigoCuentaComprobante = 4455;
        s().GLO_FechaComprobante = db::DateTime::date(2026, 12, 21);
        correo.servidor.host = "127.0.0.1";
        // The sink is a member, so it is already built and its port known when SetUp runs.
        correo.servidor.port = sink.port();
        correo.servidor.security = net::SmtpSecurity::None;
        correo.servidor.connectTimeout = std::chrono::seconds(5);
        correo.remitente = {"facturacion@acopio.test", s().GLO_Empresa};
        correo.copia = {{"archivo@acopio.test", {}}};
        // Only account 4455 of unit 1 has an address; any other pair gets an empty list, which is
        // what the test without addresses relies on.
        correo.DireccionesCuenta = [](std::int16_t uen, std::int32_t cuenta) {
            return uen == 1 && cuenta == 4455 ? std::vector<std::string>{"cliente@campo.test"}
                                              : std::vector<std::string>{};
        };
    }
    // Counts the rows written by the substitute Alta_PEDIDOSRENGLONAUTORIZADO.
    int registrados() { return cn().scalar("SELECT COUNT(*) FROM PEDIDOSRENGLONAUTORIZADO").toInt32(); }

    testnet::SmtpSink sink;
    reports::CorreoSaliente correo;
    std::vector<std::string> pedidosMarcados;
};

TEST_P(ComprobantePDFTest, VoucherPdfArrivesWithItsAttachmentIntactAndIsRecordedOnce) {
    ListadoPDF doc(r());
    std::string archivo;
    std::int16_t empaquetar = 0;
    EnviarComprobantePDF(r(), correo, false, "vendedor@acopio.test", doc, archivo, empaquetar);
    EXPECT_EQ(archivo, (tmp_ / "raiz/Exportaciones/Mails/FC-0003A00001234.PDF").string());
    ASSERT_EQ(sink.mails().size(), 1u);
    auto mail = sink.mails()[0];
    // The customer comes first and the fixed copy second. The seller is not a recipient and
    // appears only as the reply address.
    EXPECT_EQ(mail.recipients, (std::vector<std::string>{"cliente@campo.test", "archivo@acopio.test"}));
    testnet::MimePart m = testnet::parseMime(mail.data);
    EXPECT_EQ(testnet::decodeHeaderWords(m.header("subject")), "Envío de Comprobante Electrónico");
    EXPECT_NE(m.header("reply-to").find("vendedor@acopio.test"), std::string::npos);
    const testnet::MimePart* cuerpo = texto(m);
    ASSERT_NE(cuerpo, nullptr);
    std::string c = cuerpo->decoded();
    EXPECT_NE(c.find("Se adjunta Comprobante 0003-A-00001234 en formato PDF."), std::string::npos) << c;
    EXPECT_NE(c.find("de su vendedor vendedor@acopio.test"), std::string::npos);
    EXPECT_NE(c.find("Atentamente\r\n\r\nAcopiadora del Sur S.A."), std::string::npos);
    const testnet::MimePart* a = adjunto(m);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->param("content-disposition", "filename"), "FC-0003A00001234.PDF");
    std::string pdf = a->decoded();
    // The attachment must match the file on disk byte for byte, so any damage from the mail
    // encoding shows here.
    EXPECT_EQ(pdf, readFile(archivo));
    // pdfText takes a path, so the received bytes are written out first; reading them back shows
    // that the attachment is a usable PDF.
    writeFile(tmp_ / "recibido.pdf", pdf);
    EXPECT_NE(pdfText(tmp_ / "recibido.pdf").find("Total: 3 reportes"), std::string::npos);
    EXPECT_EQ(registrados(), 1);
    EXPECT_EQ(s().GLO_Respuesta, db::Value(true));

    // A second mailing of the same voucher sends the file unchanged and records nothing new.
    EnviarComprobantePDF(r(), correo, false, "", doc, archivo, empaquetar);
    EXPECT_EQ(doc.exportaciones, 1);
    EXPECT_EQ(sink.mails().size(), 2u);
    EXPECT_EQ(registrados(), 1);
}

TEST_P(ComprobantePDFTest, OrdersMarkTheirHeaderInstead) {
    s().GLO_TipoComprobante = "PG";
    s().GLO_CodigoComprobante = "PV";
    ListadoPDF doc(r());
    std::string archivo;
    std::int16_t empaquetar = 0;
    EnviarComprobantePDF(r(), correo, true, "", doc, archivo, empaquetar);
    // An order's file name goes on with the date and time after two spaces, so only the fixed
    // start can be compared here.
    EXPECT_NE(archivo.find("PV-0003-00001234  "), std::string::npos) << archivo;
    // PG is argument 0, 1234 argument 4 and 20261221 argument 5, the session's voucher date
    // written as year, month and day.
    EXPECT_EQ(pedidosMarcados, std::vector<std::string>{"PG1234/20261221"});
    EXPECT_EQ(registrados(), 0);
}

TEST_P(ComprobantePDFTest, UnreachableServerSaysSoAndRecordsNothing) {
    std::uint16_t cerrado;
    {
        // The inner block destroys this sink before its port is used, which leaves a port number
        // where nothing should be listening.
        testnet::SmtpSink otro;
        cerrado = otro.port();
    }
    correo.servidor.port = cerrado;
    ListadoPDF doc(r());
    std::string archivo;
    std::int16_t empaquetar = 0;
    // The expected message has to be registered before the call that shows it.
    host_.expectMessage("No hay conexión a internet. Proceso cancelado.", ui::MsgResult::OK, "Advertencia");
    EnviarComprobantePDF(r(), correo, false, "", doc, archivo, empaquetar);
    EXPECT_EQ(registrados(), 0);
    EXPECT_TRUE(sink.mails().empty());
}

TEST_P(ComprobantePDFTest, AccountWithoutAddressesSendsNothing) {
    // Account 1 has no entry in DireccionesCuenta.
    s().GLO_CodigoCuentaComprobante = 1;
    ListadoPDF doc(r());
    std::string archivo = (tmp_ / "x.pdf").string();
    std::int16_t empaquetar = 0;
    host_.expectMessage("Debe cargar una dirección email a la Cuenta", ui::MsgResult::OK);
    EnviarComprobantePDF(r(), correo, false, "", doc, archivo, empaquetar);
    EXPECT_TRUE(sink.mails().empty());
    // No export took place, so the addresses are looked up before the PDF is made.
    EXPECT_EQ(doc.exportaciones, 0);
}

TEST_P(ComprobantePDFTest, DeliveryNotesTravelZippedWithTheirQualityProtocols) {
    s().GLO_TipoComprobante = "RT";
    s().GLO_CodigoComprobante = "RP";
    s().GLO_ClaseMovimiento = 9;
    // Only options 73 and 74 answer "1"; the rest answer "0".
    r().ParametroComportamiento = [](int opcion) { return opcion == 73 || opcion == 74 ? "1" : "0"; };
    fs::path protocolos = tmp_ / "raiz/Importaciones/ProtocoloCalidad";
    fs::create_directories(protocolos);
    writeFile(protocolos / "P1.pdf", "protocolo uno");
    writeFile(protocolos / "P 2.pdf", "protocolo dos");
    // One name contains a space, so the list has to be split at the comma, with the blank after it
    // dropped and the inner one kept.
    r().GLO_ProtocolosCalidad = "P1.pdf, P 2.pdf";
    ListadoPDF doc(r());
    std::string archivo;
    std::int16_t empaquetar = 1;
    EnviarComprobantePDF(r(), correo, false, "", doc, archivo, empaquetar);
    // archivo now names the zip and not the PDF, and the zip is what gets attached.
    EXPECT_EQ(archivo, (tmp_ / "raiz/Exportaciones/Mails/RT-0003A00001234.zip").string());
    std::vector<std::string> nombres;
    for (auto& e : archive::listZip(archivo)) nombres.push_back(e.name);
    // The voucher comes first, then the protocols in the order of the list.
    EXPECT_EQ(nombres, (std::vector<std::string>{"RT-0003A00001234.PDF", "P1.pdf", "P 2.pdf"}));
    EXPECT_EQ(archive::readZipEntry(archivo, "P 2.pdf"), "protocolo dos");
    // The list is emptied after a successful packing, so the next voucher does not carry these
    // protocols.
    EXPECT_TRUE(r().GLO_ProtocolosCalidad.empty());
    ASSERT_EQ(sink.mails().size(), 1u);
    testnet::MimePart m = testnet::parseMime(sink.mails()[0].data);
    const testnet::MimePart* a = adjunto(m);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->param("content-disposition", "filename"), "RT-0003A00001234.zip");
    EXPECT_EQ(a->decoded(), readFile(archivo));
}

TEST_P(ComprobantePDFTest, AMissingProtocolLeavesNoArchive) {
    r().ParametroComportamiento = [](int) { return "1"; };
    r().GLO_ProtocolosCalidad = "NoEsta.pdf";
    fs::create_directories(tmp_ / "raiz/Exportaciones/Mails");
    // ComprimirRemitoConProtocolos is called directly here, with no export before it, so the
    // voucher's PDF has to be put in place by hand.
    writeFile(tmp_ / "raiz/Exportaciones/Mails/RT-1.PDF", "%PDF");
    std::string carpeta = (tmp_ / "raiz/Exportaciones/Mails").string() + "\\";
    host_.expectMessage("Error de empaquetado de archivos", ui::MsgResult::OK);
    EXPECT_FALSE(reports::ComprimirRemitoConProtocolos(r(), 9, "RP", carpeta, "RT-1"));
    EXPECT_FALSE(fs::exists(tmp_ / "raiz/Exportaciones/Mails/RT-1.zip"));
    // After a failure the list is kept, unlike after a successful packing.
    EXPECT_EQ(r().GLO_ProtocolosCalidad, "NoEsta.pdf");
    // Other vouchers are not packed at all.
    EXPECT_TRUE(reports::ComprimirRemitoConProtocolos(r(), 9, "FA", carpeta, "RT-1"));
}

// TEST_P only defines the tests; this line makes them run, once for each database engine.
ORV_ON_BOTH_ENGINES(ComprobantePDFTest);

struct CasoNombre {
    const char* nombre;
    const char* tipo;
    const char* codigo;
    const char* esperado;
};

class NombreArchivo : public ::testing::TestWithParam<CasoNombre> {};

TEST_P(NombreArchivo, FollowsTheVoucherKind) {
    ui::TestHost host;
    data::Session s(host);
    // r is built on s and s on host, so they are declared in this order and destroyed in reverse.
    reports::Reportes r(s);
    s.GLO_TipoComprobante = GetParam().tipo;
    s.GLO_CodigoComprobante = GetParam().codigo;
    s.GLO_LetraComprobante = "A";
    s.GLO_SucursalComprobante = 3;
    s.GLO_NumeroComprobante = 1234;
    // A fixed time makes the whole name predictable, including 14hrs 07min 09seg.
    db::DateTime t{2021, 3, 5, 14, 7, 9};
    EXPECT_EQ(reports::NombreArchivoComprobante(r, t), GetParam().esperado);
}

// The invoice takes its prefix from the type, in capitals even when given as "fc", and has no time
// stamp. OL and PV use the code as prefix, drop the letter A and add the date and time, with a
// space at the end.
INSTANTIATE_TEST_SUITE_P(Casos, NombreArchivo,
                         ::testing::Values(CasoNombre{"Factura", "fc", "FA", "FC-0003A00001234"},
                                           CasoNombre{"OrdenDeLiquidacion", "FC", "OL",
                                                      "OL-0003-00001234  05-03-2021 14hrs 07min 09seg "},
                                           CasoNombre{"Pedido", "PG", "PV",
                                                      "PV-0003-00001234  05-03-2021 14hrs 07min 09seg "}),
                         [](const auto& info) { return std::string(info.param.nombre); });

TEST(CuerpoEmail, AOneCharacterReplyAddressAddsNoParagraph) {
    ui::TestHost host;
    data::Session s(host);
    s.GLO_Empresa = "Acopio";
    reports::Reportes r(s);
    s.GLO_SucursalComprobante = 1;
    s.GLO_LetraComprobante = "B";
    s.GLO_NumeroComprobante = 7;
    // Without its outer blanks " x " is a single character, too short for the paragraph naming the
    // seller's address, so the text goes straight from the attachment line to the request not to
    // reply.
    EXPECT_EQ(reports::CuerpoEmailComprobante(r, " x "),
              "Estimado (a):  \r\nSe adjunta Comprobante 0001-B-00000007 en formato PDF.\r\n\r\nPor favor no "
              "responder a este correo.\r\n\r\nAtentamente\r\n\r\nAcopio");
}

}  // namespace
}  // namespace rtest
