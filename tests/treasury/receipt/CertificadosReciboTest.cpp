// What goes with a receipt besides its print: the certificates of its applied withholdings (the
// template and copies of each, the number recorded in its book for a new receipt, a failure that stops
// them), the PDFs of the receipt and its certificates in the mail folder, and the mail refusals. On
// both engines; the mail itself against the SMTP sink is in MailReciboTest.cpp.
#include "documents/ServicioEmailCuenta.h"
#include "tests/support/CatalogoConFalla.h"
#include "tests/support/Scratch.h"
#include "tests/treasury/receipt/Certificados.h"

#include <algorithm>

namespace {

using namespace recibostest;

// The certificates, as one table: what prints (template title and copies, in grid order) and which
// book's last printed number is set, by option, mode and rows.
TEST_P(CertificadosRecibo, EachAppliedWithholdingPrintsItsCertificateAndANewReceiptNumbersIt) {
    struct Fila {
        const char *id, *tipo, *codigo, *aplicada, *numero;
    };
    struct Caso {
        const char* nombre;
        long opcion;
        int accion;
        std::vector<Fila> filas;
        std::vector<std::string> impresos;                // "title copies" of each certificate job
        std::vector<std::pair<std::string, int>> libros;  // book and its last printed number, when set
    } casos[] = {
        {"no rows", 2, 1, {}, {}, {}},
        {"nothing applied",
         2,
         1,
         {{"77", "RB", "B4396", "0", "501"}, {"78", "RJ", "G2784", "", "502"}},
         {},
         {}},
        {"option 2: each once, the code's copies",
         2,
         4,
         {{"77", "RB", "B4396", "10", "501"},
          {"78", "RJ", "G2784", "5", "502"},
          {"79", "RH", "I18", "2", "503"}},
         {"B4396 3", "G2784 1", "B4396 1"},
         {}},
        {"a new receipt records in RB, RJ and RH",
         3,
         1,
         {{"77", "RB", "B4396", "10", "501"},
          {"78", "RJ", "G2784", "5", "502"},
          {"79", "RH", "I18", "2", "503"}},
         {"B4396 3", "G2784 1", "B4396 1"},
         {{"RB", 501}, {"RJ", 502}, {"RH", 503}}},
        {"an unknown regime is B4396", 6, 1, {{"80", "RX", "ZZ9", "4", "504"}}, {"B4396 1"}, {{"RB", 504}}},
        {"a new receipt numbers without printing",
         4,
         1,
         {{"77", "RB", "B4396", "10", "501"}},
         {},
         {{"RB", 501}}},
        {"no number recorded without one", 2, 1, {{"77", "RB", "B4396", "10", ""}}, {"B4396 3"}, {}},
        {"view mode records nothing", 6, 4, {{"77", "RB", "B4396", "10", "501"}}, {"B4396 3"}, {}},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        admin->execute("UPDATE IETCOMPROBSUC SET TCO_NUMEROIMPRESO = 0");
        limpiarImpresos();
        ver([&](IEMFRMRecibos& f) {
            f.SsprRetenciones.setMaxRows(0);
            int r = 0;
            for (const Fila& x : k.filas) retencion(f, ++r, x.id, x.tipo, x.codigo, x.aplicada, x.numero);
            elegir(f.McboImprime, k.opcion);
            f.Action = static_cast<std::uint8_t>(k.accion);
            f.Impresiones_Retenciones();
            f.Action = 4;
        });
        EXPECT_EQ(trabajos(), k.impresos);
        for (const char* libro : {"RB", "RJ", "RH"}) {
            int esperado = 0;
            for (const auto& [l, n] : k.libros)
                if (l == libro) esperado = n;
            EXPECT_EQ(ultimoImpreso(libro), esperado) << libro;
        }
    }
    EXPECT_TRUE(host().messages().empty());
}

// The certificate's listing takes each row's own id: a stored row with id 0 goes with 0, and a row
// whose id cell is empty goes with 0 too, never with the id of the row before it.
TEST_P(CertificadosRecibo, ARowWithoutIdPrintsCertificateZeroNotThePreviousOne) {
    certificado(0, "SIN CERTIFICADO");
    ver([&](IEMFRMRecibos& f) {
        retencion(f, 1, "77", "RB", "B4396", "10", "");
        retencion(f, 2, "", "RB", "B4396", "5", "");
        retencion(f, 3, "0", "RB", "B4396", "5", "");
        elegir(f.McboImprime, 6);
        f.Impresiones_Retenciones();
    });
    const std::vector<std::string> textos = textosImpresos();
    ASSERT_EQ(textos.size(), 3u);
    EXPECT_NE(textos[0].find("Nº 1-77"), std::string::npos) << textos[0];
    for (int i : {1, 2}) {
        EXPECT_NE(textos[i].find("Nº 1-0"), std::string::npos) << textos[i];
        EXPECT_EQ(textos[i].find("1-77"), std::string::npos) << textos[i];
        EXPECT_NE(textos[i].find("SIN CERTIFICADO"), std::string::npos) << textos[i];
    }
    EXPECT_TRUE(host().messages().empty());
}

// A certificate that fails (its book refuses the number) shows the box, stops the rows after it, and
// the receipt's outputs go on; a template missing from the report folder does the same.
TEST_P(CertificadosRecibo, AFailingCertificateStopsTheRestAndThePrintGoesOn) {
    prueba::CatalogoConFalla falla("Modi_IetcomprobsucNumero", 7);
    ver([&](IEMFRMRecibos& f) {
        retencion(f, 1, "77", "RB", "B4396", "10", "501");
        retencion(f, 2, "78", "RJ", "G2784", "5", "502");
        elegir(f.McboImprime, 3);
        f.Action = 1;
        const db::Catalogue* propio = s().Catalogo;
        s().Catalogo = falla.get();
        host().expectMessage("IEMFRMRecibos_Impresiones_Retenciones_Numero: 7", ui::MsgResult::OK,
                             "Mensaje de Error");
        f.clickControl(f.ScmdListar);
        s().Catalogo = propio;
        f.Action = 4;
    });
    // The receipt and the first certificate printed; the second never did.
    EXPECT_EQ(trabajos(), (std::vector<std::string>{"B4396 3"}));
    EXPECT_EQ(impresos().size(), 2u);
    EXPECT_EQ(host().pendingAnswers(), 0u);

    limpiarImpresos();
    fs::remove(plantillas_ / "CertifG2784.rpt");
    ver([&](IEMFRMRecibos& f) {
        retencion(f, 1, "78", "RJ", "G2784", "5", "");
        retencion(f, 2, "77", "RB", "B4396", "10", "");
        elegir(f.McboImprime, 3);
        host().expectMessage("IEMFRMRecibos_Impresiones_Retenciones_Numero: 53", ui::MsgResult::OK,
                             "Mensaje de Error");
        f.clickControl(f.ScmdListar);
    });
    EXPECT_TRUE(trabajos().empty());
    EXPECT_EQ(impresos().size(), 1u);  // the receipt
    EXPECT_EQ(host().pendingAnswers(), 0u);
}

// The PDFs: the receipt and each certificate (its id in the name) in GLO_Path's mail folder, made
// when missing; the installation prefix before "-RC", made safe; the files show what they hold.
TEST_P(CertificadosRecibo, ThePdfsOfTheReceiptAndItsCertificatesInTheMailFolder) {
    struct Caso {
        const char* nombre;
        const char* prefijo;
        const char* inicio;
    } casos[] = {{"prefix", "ACO", "ACO-RC-0001-00001234"},
                 {"no prefix", "", "-RC-0001-00001234"},
                 {"a prefix with separators", "../x/..", "__x__-RC-0001-00001234"}};
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        abreviatura(k.prefijo);
        fs::remove_all(raiz_);
        ver([&](IEMFRMRecibos& f) {
            retencion(f, 1, "77", "RB", "B4396", "10", "");
            retencion(f, 2, "78", "RB", "B4396", "5", "");
            retencion(f, 3, "79", "RB", "B4396", "0", "");
            elegir(f.McboImprime, 8);
            host().expectMessage("PDF guardados en ", ui::MsgResult::OK, "Exportación a PDF");
            f.clickControl(f.ScmdListar);
        });
        const std::vector<fs::path> pdfs = archivos(raiz_ / "Exportaciones" / "Mails");
        ASSERT_EQ(pdfs.size(), 3u);
        std::vector<std::string> nombres;
        for (const fs::path& p : pdfs) nombres.push_back(p.filename().string());
        std::sort(nombres.begin(), nombres.end());
        const std::string sello = R"(  \d\d-\d\d-\d{4} \d\dhrs \d\dmin \d\dseg \.PDF)";
        const std::string base = std::regex_replace(k.inicio, std::regex(R"([.\-])"), R"(\$&)");
        EXPECT_TRUE(std::regex_match(nombres[0], std::regex(base + sello))) << nombres[0];
        EXPECT_TRUE(std::regex_match(nombres[1], std::regex(base + R"(-Ret\.RB-B4396-77)" + sello)))
            << nombres[1];
        EXPECT_TRUE(std::regex_match(nombres[2], std::regex(base + R"(-Ret\.RB-B4396-78)" + sello)))
            << nombres[2];
        for (const fs::path& p : pdfs) {
            const std::string t = prueba::pdfText(p);
            const std::string n = p.filename().string();
            const char* esperado = n.find("-77") != std::string::npos   ? "Nº 1-77"
                                   : n.find("-78") != std::string::npos ? "Nº 1-78"
                                                                        : "RECIBO A CUENTAS";
            EXPECT_NE(t.find(esperado), std::string::npos) << n << "\n" << t;
        }
        EXPECT_TRUE(impresos().empty());
    }
    // Each export's one box, naming the files, and nothing else.
    EXPECT_EQ(host().messages().size(), std::size(casos));
    for (const auto& m : host().messages()) EXPECT_EQ(m.box.title, "Exportación a PDF");
}

// The mail's refusals, before anything is exported: the service off says nothing, a receipt for a
// concept or a sundry one has no account, an account without its general contact says so.
TEST_P(CertificadosRecibo, TheMailRefusalsExportNothing) {
    struct Caso {
        const char* nombre;
        const char* envio;
        long cobranza;
        const char *uen, *cuenta;
        const char* mensaje;
    } casos[] = {
        {"service off", "N", 1, "1", "7",
         "El envío de mails no está configurado en esta instalación: el comprobante no se envió."},
        {"concept", "S", 3, "", "", "Servicio de Mails, sólo para Orvanel"},
        {"sundry", "S", 4, "0", "0", "Servicio de Mails, sólo para Orvanel"},
        {"no account number", "S", 1, "1", "", "Servicio de Mails, sólo para Orvanel"},
        {"no general contact", "S", 1, "1", "7",
         "La Cuenta Corriente= 1-7 no tiene configurado el Servicio de Mail= F-GENERAL"},
    };
    documents::ServicioEmailCuenta sin;
    sin.CargarDestinatariosEmail = [](data::Session&, std::int16_t, std::int32_t, const std::string&,
                                      const std::string&, std::string&) { return false; };
    int enviados = 0;
    sin.EnviarEmailCuenta = [&](data::Session&, const documents::EnvioEmailCuenta&) {
        return ++enviados > 0;
    };
    documents::ServicioEmailSustituto sustituto(sin);
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        s().GLO_EnvioEmail = k.envio;
        fs::remove_all(raiz_);
        if (k.mensaje)
            host().expectMessage(ui::MsgIcon::Exclamation, k.mensaje, ui::MsgResult::OK,
                                 "Mensaje de Validacion");
        ver([&](IEMFRMRecibos& f) {
            elegir(f.McboCobranzaa, k.cobranza);
            f.FintUenCuenta.setValue(k.uen);
            f.FintCodigoCuenta.setValue(k.cuenta);
            elegir(f.McboImprime, 9);
            f.clickControl(f.ScmdListar);
        });
        EXPECT_EQ(host().pendingAnswers(), 0u);
        EXPECT_FALSE(fs::exists(raiz_ / "Exportaciones"));
    }
    EXPECT_EQ(enviados, 0);
    EXPECT_EQ(host().messages().size(), 5u);  // one box a case
}

ORV_ON_BOTH_ENGINES(CertificadosRecibo);

}  // namespace
