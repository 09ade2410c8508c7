// The printing of own cheques on both engines: the chequebooks it lists, the pending cheques by their
// cleaned number, laser pages of four and dot-matrix forms with voided forms for missing numbers, the
// counter after each page or form, a stop that keeps the unprinted cheque pending, the block from the
// first row, and the numbering lock of a stand-alone run.
#include "data/Bloqueos.h"
#include "platform/ui/TestHost.h"
#include "reports/Reportes.h"
#include "tests/support/Scratch.h"
#include "tests/treasury/chequebooks/Chequeras.h"
#include "treasury/library/cheque_printing/MFRMReimpresionCheques.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using db::Value;
using treasury::MFRMReimpresionCheques;
using ui::MsgResult;
using C = MFRMReimpresionCheques;

// The fixture writes this text into the chequebook's TCO_DESCRIPCION and abrir() passes it as the
// default parDescripcion; the two must match, because automatic mode finds its chequebook by the
// description.
constexpr const char* kLibro = "CHEQUERA 7 123/4";

// A file that does not exist gives an empty string, not an error, so a missing record reads the
// same as an empty one.
std::string leer(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream b;
    b << in.rdbuf();
    return b.str();
}

// Both printers are shell scripts in a scratch folder. They leave their output as files there, so
// a test compares three things: what was printed, the counter stored in the database and the text
// the form shows.
class ReimpresionCheques : public chequerastest::Chequeras {
  protected:
    void SetUp() override {
        Chequeras::SetUp();
        // A skipped engine has no session to build on; r_ and f_ then stay null, which TearDown
        // accepts because resetting an empty pointer does nothing.
        if (IsSkipped()) return;
        dir_ = prueba::scratchFolder("reimpresion-cheques");
        fs::create_directories(dir_ / "plantillas");
        fs::create_directories(dir_ / "trabajos");
        // The template is copied one level below dir_, so a test can also place a template beside
        // the report folder instead of inside it.
        fs::copy_file(reports::carpetaReportesPorDefecto() / "ChequesLaser.rpt",
                      dir_ / "plantillas" / "ChequesLaser.rpt");
        r_ = std::make_unique<reports::Reportes>(s());
        r_->GLO_PathReportes = (dir_ / "plantillas").string() + "/";
        r_->CarpetaSalida = dir_ / "salida";
        fs::create_directories(r_->CarpetaSalida);
        // The printer keeps each job as trabajos/<n>.pdf; it fails from job `falla` on when that file exists.
        prueba::writeScript(dir_ / "lp", "n=$(ls '" + (dir_ / "trabajos").string() +
                                             "' | wc -l)\n"
                                             "if [ -f '" +
                                             (dir_ / "falla").string() + "' ] && [ \"$n\" -ge \"$(cat '" +
                                             (dir_ / "falla").string() +
                                             "')\" ]; then exit 4; fi\n"
                                             "for a; do f=$a; done\ncp \"$f\" '" +
                                             (dir_ / "trabajos").string() + "'/$n.pdf\n");
        // The script names a job after the number of files already in trabajos, so the first is
        // 0.pdf, and it takes its last argument as the file to print. A failing call exits with 4
        // before the copy and leaves nothing to count.
        r_->ProgramaImpresion = (dir_ / "lp").string();
        // The dot-matrix printer records its arguments and the forms it got, and fails the same way.
        prueba::writeScript(dir_ / "CBTE", "n=$(cat '" + (dir_ / "formas").string() +
                                               "' 2>/dev/null | grep -c '^FORMA')\n"
                                               "if [ -f '" +
                                               (dir_ / "falla").string() + "' ] && [ \"$n\" -ge \"$(cat '" +
                                               (dir_ / "falla").string() +
                                               "')\" ]; then exit 4; fi\n"
                                               "printf '%s|' \"$@\" >> '" +
                                               (dir_ / "argumentos").string() +
                                               "'\n"
                                               "echo >> '" +
                                               (dir_ / "argumentos").string() +
                                               "'\n"
                                               "{ echo FORMA; tr -d '\\033\\014\\r' < \"$3\"; } >> '" +
                                               (dir_ / "formas").string() + "'\n");
        // Here the count is of FORMA lines already recorded. A call that succeeds appends one line
        // of arguments, each closed by a bar, then FORMA and the text of the third argument
        // without escape, form feed and carriage return characters. A failing call exits before
        // recording either.
        r_->ProgramaCBTE = dir_ / "CBTE";
        admin->execute(
            "UPDATE IETCOMPROBTCODIGO SET TCC_IMPRIME = 'S', TCC_REPORTE = 'ChequesLaser.rpt' WHERE TCC_TIPO "
            "= "
            "'FC' AND TCC_CODIGO = '12'");
        // The form shows these as first number 107, last number 150 and last printed 100, so the
        // cheques added below, 101 to 106, lie between the last printed and the first number.
        libro("0", 107, 150, 100);
        admin->execute("UPDATE IETCOMPROBSUC SET TCO_DESCRIPCION = ? WHERE TCO_TIPO = 'FC'", {Value(kLibro)});
        // 104 has no document. That gap is what the printing tests expect to see filled by a
        // voided form.
        for (const char* n : {"101", "102", "103", "105", "106"}) cheque(n);
        // Dot-matrix layout: the cheque's number and payee.
        admin->execute(
            "INSERT INTO REPORTESMATRICIALES (RMA_NOMBREREPORTE, RMA_SECUENCIA, RMA_ARCHIVOAGENERAR, "
            "RMA_NombreList, RMA_LARGOREPORTE) VALUES ('CHEQUEM', 0, 'CHEQ', 'List_ChequeMatricial', 4)");
        // NUMERO has to stay on row 1: formas() takes the first line after each FORMA mark as the
        // form's number. The payee goes on row 2.
        admin->execute(
            "INSERT INTO REPORTESCAMPOS (RPC_NOMBREREPORTE, RPC_SECUENCIA, RPC_FILA, RPC_COLUMNA, "
            "RPC_NOMBRECAMPO, RPC_TIPOCAMPO, RPC_VALORCAMPO, RPC_TAMANIOLETRA, RPC_NEGRITA, RPC_FORMATO) "
            "VALUES "
            "('CHEQUEM', 0, 1, 1, 'NUMERO', 'V', '', 10, 0, ''), "
            "('CHEQUEM', 0, 2, 1, 'DOC_SAL_ENTREGADOA', 'V', '', 10, 0, '')");
    }
    // The form goes first because it holds a plain pointer to the report object, and both go
    // before the base fixture ends the session they were built with.
    void TearDown() override {
        f_.reset();
        r_.reset();
        Chequeras::TearDown();
    }
    // With no caratula given, it is 500 plus the number's first three characters, so "101" gets
    // 601. Numbers whose first three characters read alike would share one: "1.02" and "1.050"
    // both give 501, which is why such numbers are added with an explicit caratula. A number that
    // does not begin with a digit makes stoi throw.
    void cheque(const std::string& numero, std::int32_t caratula = 0) {
        if (caratula == 0) caratula = 500 + static_cast<std::int32_t>(std::stoi(numero.substr(0, 3)));
        // The entity code comes back in the grid as UEN 2 and account 345.
        prueba::fila(*admin, "IECARATULAS",
                     {{"CAR_SUCURSAL", std::int16_t{1}},
                      {"CAR_CARATULA", caratula},
                      {"CAR_FECHAMOVIMIENTO", db::DateTime::date(2024, 11, 20)},
                      {"CAR_CODIGOENTIDAD", "000020000000345"}});
        // DOC_SAL_SUCURSAL and DOC_SAL_CARATULA point to the header row inserted just before, so
        // the two rows must carry the same pair of values.
        prueba::fila(*admin, "IEDOCUMENTOS",
                     {{"DOC_CLASEVALOR", std::int16_t{2}},
                      {"DOC_EMISOR", "7"},
                      {"DOC_NUMERODOC", numero},
                      {"DOC_ORIGENDOC", std::int16_t{1}},
                      {"DOC_ESTADODOC", std::int16_t{5}},
                      {"DOC_CLASEDOC", std::int16_t{0}},
                      {"DOC_CODIGOCTACTE", "123/4"},
                      {"DOC_FECHAEMISION", db::DateTime::date(2024, 11, 20)},
                      {"DOC_FECHAVENC", db::DateTime::date(2024, 11, 20)},
                      {"DOC_CODIGOMONEDA", std::int16_t{1}},
                      {"DOC_TOTALMONEDA", tesoreriatest::pesos("1500")},
                      {"DOC_SAL_ENTREGADOA", "Proveedor " + numero},
                      {"DOC_SAL_SUCURSAL", std::int16_t{1}},
                      {"DOC_SAL_CARATULA", caratula}});
    }
    // The report name also decides the printer: ChequesLaser.rpt goes through the laser script,
    // while a name with a row in REPORTESMATRICIALES goes through the dot-matrix one.
    void reporte(const char* nombre) {
        admin->execute("UPDATE IETCOMPROBTCODIGO SET TCC_REPORTE = ? WHERE TCC_TIPO = 'FC'", {Value(nombre)});
    }
    // The number is how many jobs or forms may already exist before printing fails: 1 lets the
    // first one through and fails the second. The temporary stream closes at the end of the
    // statement, so the scripts can read the value at once, and it stays in force until the file
    // is removed.
    void fallaDesde(int trabajo) { std::ofstream(dir_ / "falla") << trabajo; }
    // A non-empty description opens the form in automatic mode, an empty one stand-alone. The
    // properties are set before show() because opening already loads the chequebook and may raise
    // a message, so a test must announce that message before calling this. Opening again destroys
    // the previous form, and references to it are no longer valid.
    MFRMReimpresionCheques& abrir(const std::string& descripcion = kLibro) {
        f_ = std::make_unique<MFRMReimpresionCheques>(s());
        f_->Reportes = r_.get();
        f_->parDescripcion = descripcion;
        f_->PrimeraActivacion = true;
        f_->show();
        return *f_;
    }
    // Reads the stored counter through the admin connection, so it shows what was really saved,
    // whatever the form displays.
    std::int64_t impreso() {
        return admin->query("SELECT TCO_NUMEROIMPRESO FROM IETCOMPROBSUC WHERE TCO_TIPO = 'FC'")[0].toInt32();
    }
    // Pages are counted from 0, as the printer script names them.
    std::string pagina(int n) { return prueba::pdfText(dir_ / "trabajos" / (std::to_string(n) + ".pdf")); }
    int trabajos() {
        int n = 0;
        for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir_ / "trabajos")) ++n;
        return n;
    }
    // The numbers of the dot-matrix forms, in their order.
    std::vector<std::string> formas() {
        // The flag marks that the previous line was FORMA, so just the first line of a form is
        // kept and the payee below it is passed over.
        std::vector<std::string> r;
        std::istringstream in(leer(dir_ / "formas"));
        std::string linea;
        bool siguiente = false;
        while (std::getline(in, linea)) {
            if (linea == "FORMA") {
                siguiente = true;
            } else if (siguiente) {
                // Trailing blanks are cut. For a line of blanks find_last_not_of gives npos, and
                // npos + 1 wraps to 0, so the result is an empty text.
                r.push_back(linea.substr(0, linea.find_last_not_of(' ') + 1));
                siguiente = false;
            }
        }
        return r;
    }
    int bloqueos(const char* usuario) {
        return contar(std::string("SELECT COUNT(*) FROM IEBLOQUEOS WHERE BLO_USUARIO = '") + usuario + "'");
    }
    // Reads whichever form was opened last; grid rows count from 1, and an empty grid gives an
    // empty list.
    std::vector<std::string> columna(int c) {
        std::vector<std::string> out;
        for (int r = 1; r <= f_->FSPRComprobantes.maxRows(); ++r)
            out.push_back(f_->FSPRComprobantes.text(r, c));
        return out;
    }

    fs::path dir_;
    std::unique_ptr<reports::Reportes> r_;
    // Declared after r_, so it is also destroyed before it if TearDown has not already released
    // both.
    std::unique_ptr<MFRMReimpresionCheques> f_;
};
ORV_ON_BOTH_ENGINES(ReimpresionCheques);

TEST_P(ReimpresionCheques, AutomaticLaserPrintsPagesOfFourWithAVoidedFormAndMovesTheCounterAfterEach) {
    cheque("10B4", 700);  // a number with a letter is never listed
    cheque("000", 701);   // no form of an empty slot shows it
    MFRMReimpresionCheques& f = abrir();
    EXPECT_EQ(f.caption(), "Reimpresión de Cheques");
    EXPECT_FALSE(f.MDBCComprobante.enabled());
    EXPECT_EQ(f.MDBCComprobante.text(), kLibro);
    EXPECT_EQ(f.FintNroInicial.text(), "107");
    EXPECT_EQ(f.FintNroFinal.text(), "150");
    EXPECT_EQ(f.FintUltimoImpreso.text(), "100");
    EXPECT_EQ(columna(C::ColCheque), (std::vector<std::string>{"101", "102", "103", "105", "106"}));
    // The text joins branch, caratula, date as month-day-year, and amount: branch 1, caratula 500
    // + 101 = 601, 20 November 2024, 1500.
    EXPECT_EQ(f.FSPRComprobantes.text(1, C::ColDescripcion), "1-601-11-20-2024-$ 1500");
    EXPECT_EQ(f.FSPRComprobantes.text(1, C::ColUen), "2");
    EXPECT_EQ(f.FSPRComprobantes.text(1, C::ColCuenta), "345");
    EXPECT_EQ(f.FSPRComprobantes.text(1, C::ColNombre), "Proveedor 101");
    EXPECT_EQ(f.FSPRComprobantes.text(1, C::ColReporte), "ChequesLaser.rpt");
    EXPECT_TRUE(f.SCMDImprimir.enabled());
    f.SCMDImprimir_Click();
    // Six numbers in pages of four: 101, 102, 103 and the voided 104 on the first, 105 and 106 on
    // the second, which keeps two empty slots.
    ASSERT_EQ(trabajos(), 2);
    const std::string p1 = pagina(0), p2 = pagina(1);
    for (const char* n : {"Cheque Nº 101", "Cheque Nº 102", "Cheque Nº 103", "ANULADO", "Proveedor 103"})
        EXPECT_NE(p1.find(n), std::string::npos) << n << "\n" << p1;
    EXPECT_EQ(p1.find("105"), std::string::npos) << p1;
    for (const char* n : {"Cheque Nº 105", "Cheque Nº 106"}) EXPECT_NE(p2.find(n), std::string::npos) << n;
    EXPECT_EQ(p2.find("ANULADO"), std::string::npos) << p2;
    // The two empty slots must stay blank. A slot treated as number 0 would show up as a cheque
    // "0" or pick up the payee of the "000" document added above.
    EXPECT_EQ(p2.find("Cheque Nº 0"), std::string::npos) << p2;
    EXPECT_EQ(p2.find("Proveedor 000"), std::string::npos) << p2;
    // The counter ends on the last cheque, 106, and not on 108, where a full second page would
    // have ended.
    EXPECT_EQ(impreso(), 106);
    EXPECT_EQ(f.FintUltimoImpreso.text(), "106");
    EXPECT_EQ(f.MlblLeyenda.caption(), "PROCESO FINALIZADO");
    EXPECT_FALSE(f.isVisible()) << "automatic mode closes itself";
    EXPECT_EQ(bloqueos("ANA"), 0) << "automatic mode takes no lock";
}

TEST_P(ReimpresionCheques, APageThatFailsStopsTheRunAndItsChequesStayPending) {
    fallaDesde(1);  // page 2 cannot be printed
    MFRMReimpresionCheques& f = abrir();
    host().expectMessage("No se puede imprimir el reporte", MsgResult::No);  // no preview instead
    f.SCMDImprimir_Click();
    EXPECT_EQ(trabajos(), 1);
    // The first page ends with the voided form of 104, so the counter stands at 104 and not at
    // 103, the last real cheque.
    EXPECT_EQ(impreso(), 104) << "the counter stays at the page printed";
    EXPECT_EQ(f.MlblLeyenda.caption(), "PROCESO FINALIZADO CON ERROR");
    // The next run lists the cheques still pending.
    fs::remove(dir_ / "falla");
    // This second form replaces the first one, so f must not be used from here on.
    MFRMReimpresionCheques& g = abrir();
    EXPECT_EQ(columna(C::ColCheque), (std::vector<std::string>{"105", "106"}));
    g.SCMDImprimir_Click();
    EXPECT_EQ(impreso(), 106);
}

TEST_P(ReimpresionCheques, DotMatrixPrintsAFormPerChequeAndAVoidedOneForTheMissingNumber) {
    for (const char* nombre : {"CHEQUEM", "CHEQUEM.RPT"}) {
        SCOPED_TRACE(nombre);
        // Both passes print the same cheques, so the counter goes back to 100; otherwise the
        // second pass would find nothing pending.
        admin->execute("UPDATE IETCOMPROBSUC SET TCO_NUMEROIMPRESO = 100");
        // The script appends, so the previous pass's forms and arguments have to go. On the first
        // pass neither file exists, and remove then just returns false.
        fs::remove(dir_ / "formas");
        fs::remove(dir_ / "argumentos");
        reporte(nombre);
        // The layout is found under the full report name, so both layout tables are renamed along
        // with it for the name that carries an extension.
        if (std::string(nombre) == "CHEQUEM.RPT") {
            admin->execute("UPDATE REPORTESMATRICIALES SET RMA_NOMBREREPORTE = 'CHEQUEM.RPT'");
            admin->execute("UPDATE REPORTESCAMPOS SET RPC_NOMBREREPORTE = 'CHEQUEM.RPT'");
        }
        MFRMReimpresionCheques& f = abrir();
        f.SCMDImprimir_Click();
        EXPECT_EQ(formas(), (std::vector<std::string>{"101", "102", "103", "-", "105", "106"}));
        EXPECT_EQ(trabajos(), 0) << "nothing went to the laser printer";
        EXPECT_EQ(impreso(), 106);
        // The printing program gets its five arguments as a list: drive, folder, file, copies, port.
        const std::string argumentos = leer(dir_ / "argumentos");
        // The file name is the workstation's name followed by the layout's RMA_ARCHIVOAGENERAR,
        // CHEQ, and .TXT.
        const std::string archivo = (r_->CarpetaSalida / (s().GLO_NombrePC + "CHEQ.TXT")).string();
        // One line is recorded per form; comparing the first is enough to pin the argument list.
        // The closing bar belongs to the fifth argument, since the script writes one after each.
        EXPECT_EQ(argumentos.substr(0, argumentos.find('\n')),
                  "/|" + r_->CarpetaSalida.string() + "/|" + archivo + "|1|lpt1|")
            << argumentos;
    }
}

TEST_P(ReimpresionCheques, ADotMatrixFormThatFailsKeepsTheCounterAtTheLastPrintedCheque) {
    reporte("CHEQUEM");
    fallaDesde(3);  // the voided form of 104 does not print
    MFRMReimpresionCheques& f = abrir();
    host().expectMessage("terminó con el código 4", MsgResult::OK);
    f.SCMDImprimir_Click();
    EXPECT_EQ(formas(), (std::vector<std::string>{"101", "102", "103"}));
    // Dot matrix moves the counter form by form, so it stops at 103, where a laser page would have
    // moved it by the whole page.
    EXPECT_EQ(impreso(), 103);
    // A page that cannot be written (the layout is gone) stops before anything moves.
    fs::remove(dir_ / "falla");
    admin->execute("DELETE FROM REPORTESMATRICIALES");
    MFRMReimpresionCheques& g = abrir();
    host().answer(MsgResult::OK);
    g.SCMDImprimir_Click();
    EXPECT_EQ(impreso(), 103);
}

TEST_P(ReimpresionCheques, TwoNumbersThatCleanToOneValueEndTheRunWithAMessage) {
    // The caratula is given because the default would be worked out from "1.0".
    cheque("1.02", 800);  // cleans to 102 like "102"
    // The laser page holding both is never printed; the dot-matrix forms before it are.
    for (auto [nombre, queda] : {std::pair{"ChequesLaser.rpt", 100}, std::pair{"CHEQUEM", 102}}) {
        SCOPED_TRACE(nombre);
        admin->execute("UPDATE IETCOMPROBSUC SET TCO_NUMEROIMPRESO = 100");
        reporte(nombre);
        MFRMReimpresionCheques& f = abrir();
        // Both 102s are listed next to the other four cheques; the repeated number is noticed when
        // printing, not when loading.
        ASSERT_EQ(f.FSPRComprobantes.maxRows(), 6);
        host().expectMessage("repite el número 102", MsgResult::OK, "Atención");
        f.SCMDImprimir_Click();
        // Laser stays at 100 because 101 and both 102s fall on the same first page. Dot matrix has
        // already printed 101 and the first 102 when it meets the second, so it ends at 102.
        EXPECT_EQ(impreso(), queda);
        EXPECT_EQ(f.MlblLeyenda.caption(), "PROCESO FINALIZADO CON ERROR");
    }
}

TEST_P(ReimpresionCheques, StandAloneKeepsOnlyABlockFromTheFirstRowAndReleasesItsLock) {
    MFRMReimpresionCheques& f = abrir("");
    EXPECT_TRUE(f.MDBCComprobante.enabled());
    // A blank entry and the one chequebook, which is why index 1 is picked below.
    EXPECT_EQ(f.MDBCComprobante.listCount(), 2);
    EXPECT_FALSE(f.SCMDImprimir.enabled());
    f.MDBCComprobante.setListIndex(1);
    f.FSPRComprobantes.setFocus();
    ASSERT_EQ(f.FSPRComprobantes.maxRows(), 5);
    // The user's block runs from the active row, so this one covers rows 2 and 3.
    f.FSPRComprobantes.setActiveCell(2, 1);
    f.FSPRComprobantes.userSelectRows(3);
    EXPECT_FALSE(f.FSPRComprobantes.selection().has_value()) << "a block from row 2 is dropped at once";
    host().expectMessage(
        "El bloque seleccionado debe ser único y comenzar por la primera fila indefectiblemente.",
        MsgResult::OK, "Atención");
    // With the block dropped there is no selection left, so the button answers with the message
    // and neither prints nor leaves a lock behind.
    f.clickControl(f.SCMDImprimir);
    EXPECT_EQ(trabajos(), 0);
    EXPECT_EQ(impreso(), 100);
    EXPECT_EQ(bloqueos("ANA"), 0);
    // Rows 1 to 3: one page, 101 to 103; the grid goes back to the cheques still pending.
    f.FSPRComprobantes.setFocus();
    f.FSPRComprobantes.setSelection(ui::Block::rows(1, 3));
    f.clickControl(f.SCMDImprimir);
    EXPECT_EQ(trabajos(), 1);
    // The block ends at 103, so the page ends there as well: no voided 104 is added and the
    // counter does not go past the last chosen cheque.
    EXPECT_EQ(impreso(), 103);
    EXPECT_EQ(bloqueos("ANA"), 0);
    EXPECT_EQ(columna(C::ColCheque), (std::vector<std::string>{"105", "106"}));
    EXPECT_EQ(f.mousePointer(), ui::MousePointer::Default);
    // A page that fails leaves 105 pending and the lock released too.
    fallaDesde(1);
    host().expectMessage("No se puede imprimir el reporte", MsgResult::No);  // no preview instead
    // After the reload rows 1 and 2 are 105 and 106. One job already exists, so the limit of 1
    // makes this page fail.
    f.FSPRComprobantes.setSelection(ui::Block::rows(1, 2));
    f.clickControl(f.SCMDImprimir);
    EXPECT_EQ(impreso(), 103);
    EXPECT_EQ(f.MlblLeyenda.caption(), "PROCESO FINALIZADO CON ERROR");
    EXPECT_EQ(bloqueos("ANA"), 0);
    // The last rows printed: the grid is emptied and the focus goes back to the chequebooks.
    fs::remove(dir_ / "falla");
    f.FSPRComprobantes.setFocus();
    f.FSPRComprobantes.setSelection(ui::Block::rows(1, 2));
    f.clickControl(f.SCMDImprimir);
    EXPECT_EQ(impreso(), 106);
    EXPECT_EQ(f.FSPRComprobantes.maxRows(), 0);
    // The chequebook list gets the focus since an empty grid leaves nothing to select.
    EXPECT_EQ(f.activeControl(), &f.MDBCComprobante);
}

TEST_P(ReimpresionCheques, StandAloneWaitsForAnotherStationsLockUpToTheBound) {
    auto luis = estacion("LUIS", "PC-LUIS");
    // The lock sits on the numbering key of the type, FC, the same one a stand-alone run has to
    // take before it prints.
    ASSERT_TRUE(
        data::IEBloquearReg(**luis, data::kBaseDeDatos, "IETCOMPROBSUC", "FC", "Alta de Orden de Pago"));
    MFRMReimpresionCheques& f = abrir("");
    f.MDBCComprobante.setListIndex(1);
    f.FSPRComprobantes.setFocus();
    f.FSPRComprobantes.setSelection(ui::Block::rows(1, 5));
    const long long inicio = host().now();
    // The lock's box, given up each time, comes back after the lock layer's pause until the bound.
    const long long cajas = 1 + (treasury::kEsperaMaximaNumerador + 2999) / 3000;
    // One box for the first try plus one for each pause of 3000 needed to reach the bound, rounded
    // up: a bound of 10000 would give 1 + 12999 / 3000 = 5 boxes.
    for (long long i = 0; i < cajas; ++i) host().expectMessage("LUIS", MsgResult::Cancel);
    host().expectMessage("El numerador de cheques está bloqueado", MsgResult::OK);
    host().expectMessage("Numerador Bloqueado", MsgResult::OK);
    f.SCMDImprimir_Click();
    EXPECT_GE(host().now() - inicio, treasury::kEsperaMaximaNumerador);
    // The wait may overrun the bound by part of a pause, so the upper limit leaves some margin
    // while still catching a run that goes on waiting.
    EXPECT_LT(host().now() - inicio, treasury::kEsperaMaximaNumerador + 10'000);
    EXPECT_EQ(f.MlblLeyenda.caption(), "PROCESO FINALIZADO CON ERROR");
    EXPECT_EQ(trabajos(), 0);
    EXPECT_EQ(impreso(), 100);
    EXPECT_EQ(bloqueos("ANA"), 0);
    // Giving up must not remove the other station's lock.
    EXPECT_EQ(bloqueos("LUIS"), 1);
    // Automatic mode takes no lock: its caller already holds the numbering.
    abrir().SCMDImprimir_Click();
    // The other station's lock still stands at this point, yet the whole run prints, which shows
    // that automatic mode does not even check it.
    EXPECT_EQ(impreso(), 106);
    EXPECT_EQ(bloqueos("ANA"), 0);
}

TEST_P(ReimpresionCheques, NothingToPrintSaysSo) {
    // Everything printed: listed, but nothing pending.
    admin->execute("UPDATE IETCOMPROBSUC SET TCO_NUMEROIMPRESO = 106");
    // Announced before abrir() because the message appears while the form opens, not when the
    // button is pressed.
    host().expectMessage("No hay CHEQUES PENDIENTES de IMPRIMIR", MsgResult::OK, "Atención");
    MFRMReimpresionCheques& f = abrir();
    EXPECT_FALSE(f.SCMDImprimir.enabled());
    // "1.050" is listed by its cleaned value.
    admin->execute("UPDATE IETCOMPROBSUC SET TCO_NUMEROIMPRESO = 1049, TCO_NUMEROINICIO = 1051");
    // With 1049 printed and 1051 as the first number, 1050 is the one value in between, so the
    // document appears although its text contains a point; 101 to 106 are now behind the counter.
    cheque("1.050", 900);
    abrir();
    EXPECT_EQ(columna(C::ColCheque), (std::vector<std::string>{"1.050"}));
    // No voucher code of the type marked as printing: only the blank entry.
    admin->execute("UPDATE IETCOMPROBTCODIGO SET TCC_IMPRIME = 'N'");
    MFRMReimpresionCheques& g = abrir("");
    EXPECT_EQ(g.MDBCComprobante.listCount(), 1);
    host().expectMessage("No existen Chequeras PENDIENTES de IMPRESION.", MsgResult::OK, "Atención");
    // Moving the focus to the grid with no chequebook to choose is what raises the message.
    g.FSPRComprobantes.setFocus();
    // A description no chequebook has: nothing loaded, nothing printed.
    admin->execute("UPDATE IETCOMPROBTCODIGO SET TCC_IMPRIME = 'S'");
    MFRMReimpresionCheques& h = abrir("OTRA CHEQUERA");
    EXPECT_EQ(h.FSPRComprobantes.maxRows(), 0);
    EXPECT_FALSE(h.SCMDImprimir.enabled());
}

TEST_P(ReimpresionCheques, ATemplateNameReachingOutsideTheReportFolderPrintsNothing) {
    // The file really exists at the place the name leads to, so the "not found" message below
    // comes from the name leaving the report folder and not from a missing template.
    fs::copy_file(dir_ / "plantillas" / "ChequesLaser.rpt", dir_ / "Fuera.rpt");
    reporte("../Fuera.rpt");
    MFRMReimpresionCheques& f = abrir();
    host().expectMessage("No se encuentra el reporte: ../Fuera.rpt", MsgResult::OK, "Advertencia");
    f.SCMDImprimir_Click();
    EXPECT_EQ(trabajos(), 0);
    // A template that is refused counts as nothing printed, so the counter stays at 100 and the
    // cheques remain pending.
    EXPECT_EQ(impreso(), 100);
}

}  // namespace
