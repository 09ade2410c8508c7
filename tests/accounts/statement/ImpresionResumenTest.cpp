// The statement's printout and its batch run headless on both engines: the report and its titles
// read back from the PDF, the accounts a batch prints and the mailing labels it clears and sets,
// a label that cannot be written, and the mail through the account e-mail service's seam.
#include "accounts/email/ServicioEmail.h"
#include "documents/ServicioEmailCuenta.h"
#include "platform/print/CairoOutput.h"
#include "reports/MFRMCrystalReportViewer.h"
#include "tests/accounts/email/Correo.h"
#include "tests/accounts/statement/Resumen.h"

namespace {

using accounts::MFRMVercuentacorriente;
using resumentest::dia;
using resumentest::Movimiento;
using ui::MsgResult;
namespace fs = std::filesystem;

class ImpresionResumen : public resumentest::Resumen {
  protected:
    void SetUp() override {
        Resumen::SetUp();
        if (IsSkipped()) return;
        cuenta(1, 30, "Zeta S.A.");
        mov(1, dia(10, 1, 2024), "D", "1500.50");  // account 10: opening and a movement
        mov(2, dia(10, 2, 2024), "H", "200.25");
        mov(3, dia(10, 1, 2024), "D", "70", 30);  // account 30: an opening balance only
    }
    // The batch as the batch statement form runs it: the accounts in order, the period, the output.
    void lote(const std::string& modo, const std::string& salida = "I", std::int16_t moneda = 0) {
        if (f_) f_->unload();
        s().GLO_Modo = modo;
        f_ = std::make_unique<MFRMVercuentacorriente>(s());
        f_->VencEmi = "V";
        f_->Reportes = reportes_.get();
        f_->RDO_Maestrocuentas =
            s().conexion->query("SELECT * FROM MAESTROCUENTAS WHERE MAE_CODIGOUEN = 1 ORDER BY MAE_CODIGO");
        f_->LOC_FechaDesde = dia(31, 1, 2024);
        f_->LOC_FechaHasta = dia(31, 12, 2100);
        f_->LOC_FechaTopeCbte = dia(5, 3, 2024);
        f_->LOC_MONEDA = moneda;
        f_->LOC_Pesos = moneda == 0;
        f_->LOC_DescripcionMoneda = moneda == 0 ? "PESOS" : "Discriminada";
        f_->LOC_ImpresoraMail = salida;
        f_->PrimeraActivacion = true;
        f_->show();
    }
    void marca5(std::int32_t cuenta) {
        admin->execute(
            "INSERT INTO MAESTROCUENTASMARCASON (MCM_CODIGOUEN, MCM_CODIGOMAE, MCM_MARCA) VALUES (1, ?, 5)",
            {db::Value(cuenta)});
    }
    void etiquetas() {
        admin->execute(
            "INSERT INTO MAESTROETIQUETAS (MET_CODIGOUEN, MET_CODIGO, MET_MARCARESUMEN) SELECT "
            "MAE_CODIGOUEN, "
            "MAE_CODIGO, 1 FROM MAESTROCUENTAS");
    }
    std::vector<std::int32_t> marcadas() {
        std::vector<std::int32_t> out;
        db::RecordSet rs = admin->query(
            "SELECT MET_CODIGO FROM MAESTROETIQUETAS WHERE MET_MARCARESUMEN = 1 ORDER BY MET_CODIGO");
        for (rs.moveFirst(); !rs.eof(); rs.moveNext()) out.push_back(rs[0].toInt32());
        return out;
    }
    // The preview's pages written as a PDF, then closed.
    void leerVistaPrevia(std::string& texto) {
        host_.onModal("MFRMCrystalReportViewer", [this, &texto](ui::Form& v) {
            auto& visor = dynamic_cast<reports::MFRMCrystalReportViewer&>(v);
            fs::path pdf = tmp_ / "vista.pdf";
            print::writePdf(*visor.Report, pdf);
            texto += prueba::pdfText(pdf);
            v.clickControl(visor.SCMDSalir);
        });
    }
};
ORV_ON_BOTH_ENGINES(ImpresionResumen);

TEST_P(ImpresionResumen, TheInteractivePrintPreviewsTheStatementWithItsTitlesAndTotals) {
    MFRMVercuentacorriente& f = abrir("C");
    elegirCuenta(f, 20);
    host_.expectMessage("La cuenta no posee movimientos ni saldo", MsgResult::OK, "Atención");
    f.clickControl(f.SCMDImprimir);

    elegirCuenta(f, 10);
    std::string texto;
    leerVistaPrevia(texto);
    f.clickControl(f.SCMDImprimir);
    // pdftotext lays out a run of blanks as one.
    EXPECT_NE(texto.find("RESUMEN DE CUENTA AL 05/03/2024 (x V T O)"), std::string::npos) << texto;
    EXPECT_NE(texto.find("Vencimientos desde el 01/02/2024 - Emitidos hasta el 05/03/2024"),
              std::string::npos)
        << texto;
    EXPECT_NE(texto.find("Saldo inicial al 01/02/2024"), std::string::npos) << texto;
    EXPECT_NE(texto.find("Agro Norte S.A."), std::string::npos);
    EXPECT_EQ(texto.find("Moneda:"), std::string::npos) << "the local currency's report names no currency";
    EXPECT_NE(texto.find("Saldo de la Cuenta"), std::string::npos);
    EXPECT_GE(prueba::countOf(texto, "1,300.25"), 2) << "the last running balance and the account's balance";

    // A user below the print's level, and a check that cannot read, print nothing.
    texto.clear();
    admin->execute(
        "INSERT INTO SEG_TRANSACCIONES (TNS_NOMBRESUBSISTEMA, TNS_NOMBREFORMULARIO, TNS_NOMBREOBJETO, "
        "TNS_INDEXOBJETO, TNS_DESCRIPCION, TNS_NIVELVISIBLE, TNS_NIVELENABLED, TNS_NIVELCONTRASENIA) VALUES "
        "('Orvanel', 'MFRMVercuentacorriente', 'SCMDImprimir', 0, 'x', 0, 9, 0)");
    host_.expectMessage(ui::MsgIcon::Critical, "Usuario NO AUTORIZADO a ejecutar la Transaccion Seleccionada",
                        MsgResult::OK, "Advertencia");
    f.clickControl(f.SCMDImprimir);
    admin->execute("DROP TABLE SEG_TRANSACCIONES");
    host_.expectMessage("Numero: ", MsgResult::OK, "Mensaje de Error");
    f.clickControl(f.SCMDImprimir);
    EXPECT_EQ(host_.pendingAnswers(), 0u);
    EXPECT_EQ(texto, "");
}

// Another currency prints its own report, naming the currency, with the movements in it.
TEST_P(ImpresionResumen, AnotherCurrencysPrintNamesItAndListsItsMovements) {
    Movimiento dolares;
    dolares.numero = 4;
    dolares.fechaDeuda = dia(12, 2, 2024);
    dolares.moneda = 2;
    dolares.importe = "98765";
    dolares.importeMoneda = "43.21";
    mov(dolares);
    MFRMVercuentacorriente& f = abrir("C");
    elegirCuenta(f, 10);
    ASSERT_EQ(f.MCBXMoneda.list(1), "DOLAR");
    f.MCBXMoneda.setListIndex(1);
    std::string texto;
    leerVistaPrevia(texto);
    f.clickControl(f.SCMDImprimir);
    EXPECT_NE(texto.find("Moneda: DOLAR"), std::string::npos) << texto;
    EXPECT_NE(texto.find("43.21"), std::string::npos) << texto;
    EXPECT_EQ(texto.find("1,500.50"), std::string::npos) << "no movement in pesos" << texto;
}

TEST_P(ImpresionResumen, TheObligationsActionPrintsTheAccountsOpenInstalments) {
    MFRMVercuentacorriente& f = abrir("C");
    elegirCuenta(f, 10);
    std::string texto;
    leerVistaPrevia(texto);
    host_.answerPopup("MNUObligaciones");
    f.clickControl(f.SCMDConsultasVarias);
    EXPECT_NE(texto.find("Listado de Obligaciones"), std::string::npos) << texto;
    EXPECT_NE(texto.find("Agro Norte S.A."), std::string::npos) << texto;
    EXPECT_NE(texto.find("1,500.50"), std::string::npos) << texto;
    EXPECT_NE(texto.find("1,300.25"), std::string::npos) << "the account's open total" << texto;
    EXPECT_EQ(texto.find("Zeta S.A."), std::string::npos) << "only the statement's account";
}

TEST_P(ImpresionResumen, TheHistoricBatchPrintsEveryAccountWithABalanceOrAMovement) {
    lote("H");
    EXPECT_FALSE(f_->isVisible()) << "the batch closes its window";
    const std::string texto = textoImpresos();
    EXPECT_EQ(impresos().size(), 2u);
    EXPECT_NE(texto.find("Agro Norte S.A."), std::string::npos);
    EXPECT_NE(texto.find("Zeta S.A."), std::string::npos);
    EXPECT_EQ(texto.find("Martínez"), std::string::npos);
    EXPECT_NE(texto.find("RESUMEN HISTORICO (x V T O)"), std::string::npos);
    EXPECT_EQ(f_->MLBLVencido.caption(), "Vencido al") << "a historic batch names no due date";
    EXPECT_TRUE(host_.messages().empty());
}

TEST_P(ImpresionResumen, AnEmptyBatchListSaysSoAndCloses) {
    admin->execute("DELETE FROM MAESTROCUENTAS");
    lote("H");
    EXPECT_EQ(f_->SPANImprimiendo.caption(), "No existe ninguna cuenta con los parámetros seleccionados");
    EXPECT_FALSE(f_->isVisible());
    EXPECT_TRUE(impresos().empty());
}

// A caller that opens the batch by name (the numerals' print item) names one account by its key.
TEST_P(ImpresionResumen, ABatchNamingOneAccountByItsKeyPrintsThatAccount) {
    s().GLO_Modo = "H";
    f_ = std::make_unique<MFRMVercuentacorriente>(s());
    f_->VencEmi = "V";
    f_->Reportes = reportes_.get();
    f_->UenCuenta = 1;
    f_->CodigoCuenta = 30;
    f_->LOC_FechaDesde = dia(31, 1, 2024);
    f_->LOC_FechaHasta = dia(31, 12, 2100);
    f_->LOC_FechaTopeCbte = dia(5, 3, 2024);
    f_->LOC_ImpresoraMail = "I";
    f_->PrimeraActivacion = true;
    f_->show();
    EXPECT_EQ(impresos().size(), 1u);
    const std::string texto = textoImpresos();
    EXPECT_NE(texto.find("Zeta S.A."), std::string::npos) << texto;
    EXPECT_EQ(texto.find("Agro Norte S.A."), std::string::npos);
}

struct CasoLote {
    const char* modo;
    std::int16_t moneda;
    bool vistaPrevia;
    std::vector<std::int32_t> marcadasDespues;
    const char* titulo;
};

// Modes "I", "D" and "DC" print only the accounts with mark 5, clear the statement label of every
// account of the list, and only "I" sets it again for the accounts it printed.
TEST_P(ImpresionResumen, MarkedBatchesPrintOnlyMark5AndClearEveryLabel) {
    const CasoLote casos[] = {{"I", 0, false, {10}, "RESUMEN DE CUENTA AL 05/03/2024 (x V T O)"},
                              {"D", -1, false, {}, "RESUMEN DISCRIMINADO POR MONEDAS (x V T O)"},
                              {"DC", -1, true, {}, "RESUMEN DISCRIMINADO POR MONEDAS + CONTABLE (x V T O)"}};
    marca5(10);
    marca5(20);  // marked, but nothing to print: its one voucher is issued the day after the limit
    Movimiento despues;
    despues.cuenta = 20;
    despues.numero = 9;
    despues.fechaCbte = dia(6, 3, 2024);
    despues.fechaDeuda = dia(10, 3, 2024);
    despues.importe = "33";
    mov(despues);
    // The label's writer as it is, keeping the five arguments of each call (the fifth is reserved: 0).
    std::vector<std::string> llamadas;
    db::Catalogue catalogo = resumentest::catalogoSin({"Modi_MaestroEtiquetas"});
    db::Procedure escritor = *db::Catalogue::global().find("Modi_MaestroEtiquetas");
    escritor.body = [&llamadas, cuerpo = escritor.body](db::ProcedureCall& c) {
        std::string t;
        for (int i = 0; i < c.argumentCount(); ++i) t += (i ? " " : "") + c.arg(i).toText();
        llamadas.push_back(t);
        cuerpo(c);
    };
    catalogo.add(escritor);
    s().Catalogo = &catalogo;
    for (const CasoLote& c : casos) {
        SCOPED_TRACE(c.modo);
        llamadas.clear();
        admin->execute("DELETE FROM MAESTROETIQUETAS");
        etiquetas();
        for (const fs::path& p : impresos()) fs::remove(p);
        std::string vista;
        if (c.vistaPrevia) leerVistaPrevia(vista);
        lote(c.modo, "I", c.moneda);
        const std::string texto = c.vistaPrevia ? vista : textoImpresos();
        EXPECT_NE(texto.find("Agro Norte S.A."), std::string::npos);
        EXPECT_NE(texto.find(c.titulo), std::string::npos) << texto;
        EXPECT_EQ(texto.find("Zeta S.A."), std::string::npos) << "no mark 5";
        EXPECT_EQ(texto.find("Martínez"), std::string::npos) << "issued after the limit";
        EXPECT_EQ(impresos().size(), c.vistaPrevia ? 0u : 1u);
        EXPECT_EQ(marcadas(), c.marcadasDespues);
        if (std::string(c.modo) == "I") {
            EXPECT_EQ(llamadas, (std::vector<std::string>{"1 10 False R 0", "1 10 True R 0", "1 20 False R 0",
                                                          "1 30 False R 0"}));
        }
    }
    EXPECT_EQ(host_.modalLog(), (std::vector<std::string>{"MFRMCrystalReportViewer"})) << "DC previews";
    s().Catalogo = &db::Catalogue::global();
}

// The label of an account the master does not hold cannot be written: both warnings, and the
// statement is printed all the same.
TEST_P(ImpresionResumen, ALabelThatCannotBeWrittenWarnsAndTheStatementStillPrints) {
    marca5(10);
    lote("I");  // a first run with the master as it is
    ASSERT_EQ(impresos().size(), 1u);
    fs::remove(impresos()[0]);
    f_->unload();
    f_.reset();
    admin->execute("DELETE FROM MAESTROCUENTAS WHERE MAE_CODIGO = 10");
    admin->execute("DELETE FROM MAESTROETIQUETAS");
    s().GLO_Modo = "I";
    f_ = std::make_unique<MFRMVercuentacorriente>(s());
    f_->VencEmi = "V";
    f_->Reportes = reportes_.get();
    f_->RDO_Maestrocuentas = db::RecordSet(
        {{"MAE_CODIGOUEN", db::Type::Int16},
         {"MAE_CODIGO", db::Type::Int32},
         {"MAE_RAZONSOCIAL", db::Type::Text}},
        {{db::Value(std::int16_t{1}), db::Value(std::int32_t{10}), db::Value("Agro Norte S.A.")}});
    f_->LOC_FechaDesde = dia(31, 1, 2024);
    f_->LOC_FechaHasta = dia(31, 12, 2100);
    f_->LOC_FechaTopeCbte = dia(5, 3, 2024);
    f_->PrimeraActivacion = true;
    host_.expectMessage(
        ui::MsgIcon::Exclamation,
        "Es posible que por el error producido, no se genere el resumen para la cuenta \r(1-10) "
        "Agro Norte S.A.\r\rVerifique al emitir el mailing.",
        MsgResult::OK, "Atención");
    host_.expectMessage(
        ui::MsgIcon::Exclamation,
        "No se pudo generar la etiqueta para el mailing en la cuenta :\r(1-10) Agro Norte S.A.\r\rComo "
        "el resumen de cuenta se ha generado de todas maneras, marque esta cuenta a mano al momento "
        "de generar el mailing.",
        MsgResult::OK, "Atención");
    f_->show();
    EXPECT_EQ(impresos().size(), 1u);
    EXPECT_TRUE(marcadas().empty());
}

// The mail goes through the account e-mail service: without it every statement is printed; with it
// "M" mails the accounts that have recipients and leaves the others, "A" prints those, and a mail
// that fails is printed.
TEST_P(ImpresionResumen, BatchMailGoesThroughTheEmailServiceOrPrints) {
    lote("H", "M");
    EXPECT_EQ(impresos().size(), 2u) << "no e-mail service: printed";
    for (const fs::path& p : impresos()) fs::remove(p);

    std::vector<documents::EnvioEmailCuenta> enviados;
    bool falla = false;
    fs::path mails = tmp_ / "Mails";
    fs::create_directories(mails);
    documents::ServicioEmailCuenta servicio;
    servicio.CargarDestinatariosEmail = [&](data::Session&, std::int16_t, std::int32_t cuenta,
                                            const std::string& tipo, const std::string& id,
                                            std::string& carpeta) {
        EXPECT_EQ(tipo, "F");
        EXPECT_EQ(id, "RESUMEN_CUENTA");
        carpeta = mails.string();
        return cuenta == 10;
    };
    std::vector<std::string> adjuntos;  // the attachment's text, read while the mail goes out
    servicio.EnviarEmailCuenta = [&](data::Session&, const documents::EnvioEmailCuenta& e) {
        enviados.push_back(e);
        adjuntos.push_back(prueba::pdfText(fs::path(e.carpeta) / e.archivo));
        return !falla;
    };
    documents::ServicioEmailSustituto sustituto(servicio);

    lote("H", "M");
    ASSERT_EQ(enviados.size(), 1u);
    EXPECT_EQ(enviados[0].cuenta, 10);
    EXPECT_EQ(enviados[0].asunto, "Envío de Resumen de Cuenta");
    EXPECT_EQ(enviados[0].archivo, "ResumenCuenta_01-02-2024_al_31-12-2100.pdf");
    EXPECT_EQ(fs::path(enviados[0].carpeta).parent_path(), mails) << "a working folder in the mail folder";
    EXPECT_NE(adjuntos[0].find("Agro Norte S.A."), std::string::npos);
    EXPECT_EQ(
        enviados[0].cuerpo,
        "Estimado(a):  \r\nSe adjunta Resumen de Cuenta del período 01/02/2024 al 31/12/2100 en formato "
        "PDF.\r\n\r\nPor favor no responder a este correo.\r\n\r\nAtentamente\r\n\r\n" +
            s().GLO_Empresa);
    EXPECT_FALSE(fs::exists(enviados[0].carpeta)) << "removed once the mail went out";
    EXPECT_TRUE(impresos().empty()) << "account 30 has no recipients: nothing";

    lote("H", "A");
    EXPECT_EQ(enviados.size(), 2u);
    ASSERT_EQ(impresos().size(), 1u);
    EXPECT_NE(textoImpresos().find("Zeta S.A."), std::string::npos) << "without recipients: printed";
    for (const fs::path& p : impresos()) fs::remove(p);

    falla = true;
    lote("H", "M");
    ASSERT_EQ(impresos().size(), 1u);
    EXPECT_NE(textoImpresos().find("Agro Norte S.A."), std::string::npos) << "a failed mail is printed";
}

// Interactively the mail is offered when the account has recipients; No previews it.
TEST_P(ImpresionResumen, TheInteractivePrintOffersTheMail) {
    int enviados = 0;
    documents::ServicioEmailCuenta servicio;
    servicio.CargarDestinatariosEmail = [&](data::Session&, std::int16_t, std::int32_t, const std::string&,
                                            const std::string&, std::string& carpeta) {
        carpeta = tmp_.string();
        return true;
    };
    servicio.EnviarEmailCuenta = [&](data::Session&, const documents::EnvioEmailCuenta&) {
        return ++enviados > 0;
    };
    documents::ServicioEmailSustituto sustituto(servicio);
    MFRMVercuentacorriente& f = abrir("h");
    elegirCuenta(f, 10);
    periodo(f, "", "");
    host_.expectMessage("Desea enviarlo por este medio..?", MsgResult::Yes, "Atención");
    f.clickControl(f.SCMDImprimir);
    EXPECT_EQ(enviados, 1);
    std::string texto;
    leerVistaPrevia(texto);
    host_.expectMessage("Desea enviarlo por este medio..?", MsgResult::No, "Atención");
    f.clickControl(f.SCMDImprimir);
    EXPECT_EQ(enviados, 1);
    EXPECT_NE(texto.find("RESUMEN HISTORICO"), std::string::npos);
}

// With the e-mail service in place, a batch "M" mails each statement's PDF to the account's statement
// recipients through the SMTP server, logs it, and prints nothing.
TEST_P(ImpresionResumen, BatchMailReachesTheStatementRecipientsThroughTheSmtpServer) {
    correotest::ServidorCorreo servidor;
    servidor.preparar(*admin, s());
    correotest::ServidorCorreo::direccion(*admin, 1, 10, "F", "RESUMEN_CUENTA", "pagos@agronorte.test");
    correotest::ServidorCorreo::direccion(*admin, 1, 10, "F", "RESUMEN_CUENTA", "tesoreria@agronorte.test");
    documents::ServicioEmailSustituto sustituto(accounts::ServicioMOD_Emails());
    lote("H", "M");
    EXPECT_EQ(servidor.destinos(), (std::vector<std::vector<std::string>>{{"pagos@agronorte.test"},
                                                                          {"tesoreria@agronorte.test"}}));
    for (const auto& m : servidor.sink->mails()) {
        const testnet::MimePart mime = testnet::parseMime(m.data);
        EXPECT_EQ(testnet::decodeHeaderWords(mime.header("Subject")), "Envío de Resumen de Cuenta");
        ASSERT_EQ(mime.parts.size(), 2u);
        EXPECT_EQ(mime.parts[1].param("Content-Disposition", "filename"),
                  "ResumenCuenta_01-02-2024_al_31-12-2100.pdf");
        EXPECT_EQ(mime.parts[1].decoded().rfind("%PDF", 0), 0u);
    }
    const std::vector<std::string> registro = correotest::ServidorCorreo::registro(*admin);
    ASSERT_EQ(registro.size(), 2u);
    EXPECT_EQ(registro[0].rfind("1 F-RESUMEN_CUENTA pagos@agronorte.test", 0), 0u) << registro[0];
    EXPECT_TRUE(impresos().empty()) << "mailed, not printed; account 30 has no recipients";
}

}  // namespace

namespace {

// A statement the printer refused was not issued: the batch says why, goes on, and "I" leaves that
// account's label cleared.
TEST_P(ImpresionResumen, AStatementThePrinterRefusedLeavesItsLabelCleared) {
    marca5(10);
    etiquetas();
    prueba::writeScript(tmp_ / "lp-roto", "exit 3\n");
    reportes_->ProgramaImpresion = (tmp_ / "lp-roto").string();
    // The failed print offers the preview, which the user declines.
    host_.expectMessage("No se puede imprimir el reporte", MsgResult::No, "Advertencia");
    lote("I");
    EXPECT_FALSE(f_->isVisible());
    EXPECT_TRUE(marcadas().empty());
}

}  // namespace

namespace {

// Two stations mail the statements of the same period at once: each attaches its own customer's
// statement, never the file the other wrote under the same name. Mode "I" labels only what it
// printed: a mailed statement gets no mailing label.
TEST_P(ImpresionResumen, TwoStationsMailingOnePeriodNeverAttachEachOthersStatement) {
    marca5(10);
    marca5(30);
    etiquetas();
    fs::path mails = tmp_ / "Mails";
    fs::create_directories(mails);
    std::vector<std::pair<std::int32_t, std::string>> adjuntos;
    bool otraEstacion = true;
    documents::ServicioEmailCuenta servicio;
    servicio.CargarDestinatariosEmail = [&](data::Session&, std::int16_t, std::int32_t cuenta,
                                            const std::string&, const std::string&, std::string& carpeta) {
        carpeta = mails.string();
        return cuenta == 10 || cuenta == 30;
    };
    servicio.EnviarEmailCuenta = [&](data::Session& ses, const documents::EnvioEmailCuenta& e) {
        if (otraEstacion) {
            // While this station's mail goes out, the other one exports and mails account 30's
            // statement of the same period.
            otraEstacion = false;
            const std::string estacion = ses.GLO_NombrePC;
            ses.GLO_NombrePC = "CAJA2";
            ses.GLO_Modo = "H";
            MFRMVercuentacorriente otra(ses);
            otra.VencEmi = "V";
            otra.Reportes = reportes_.get();
            otra.RDO_Maestrocuentas = ses.conexion->query(
                "SELECT * FROM MAESTROCUENTAS WHERE MAE_CODIGOUEN = 1 AND MAE_CODIGO = 30");
            otra.LOC_FechaDesde = dia(31, 1, 2024);
            otra.LOC_FechaHasta = dia(31, 12, 2100);
            otra.LOC_FechaTopeCbte = dia(5, 3, 2024);
            otra.LOC_ImpresoraMail = "M";
            otra.PrimeraActivacion = true;
            otra.show();
            otra.unload();
            ses.GLO_NombrePC = estacion;
            ses.GLO_Modo = "I";
        }
        adjuntos.emplace_back(e.cuenta, prueba::pdfText(fs::path(e.carpeta) / e.archivo));
        return true;
    };
    documents::ServicioEmailSustituto sustituto(servicio);
    lote("I", "M");
    ASSERT_EQ(adjuntos.size(), 3u) << "30 by the other station, then 10 and 30 by this one";
    for (const auto& [cuenta, texto] : adjuntos) {
        SCOPED_TRACE(cuenta);
        EXPECT_NE(texto.find(cuenta == 10 ? "Agro Norte S.A." : "Zeta S.A."), std::string::npos);
        EXPECT_EQ(texto.find(cuenta == 10 ? "Zeta S.A." : "Agro Norte S.A."), std::string::npos);
    }
    EXPECT_TRUE(impresos().empty());
    EXPECT_TRUE(marcadas().empty()) << "mailed statements get no mailing label";
}

}  // namespace
