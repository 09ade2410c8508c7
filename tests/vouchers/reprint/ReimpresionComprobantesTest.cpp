// The voucher reprint on both engines: the voucher books each mode offers, the list of a book (where a
// first print starts, what copy mode filters), the printed range and the book's printed number, the
// three print routes, the mail with its file names and archives, and the official-number dialog.
#include "business/ValidarControlesGeneral.h"
#include "documents/ServicioEmailCuenta.h"
#include "forms/Aperturas.h"
#include "grain/Registro.h"
#include "platform/archive/Zip.h"
#include "platform/db/Catalogue.h"
#include "platform/ui/TestHost.h"
#include "reports/ComprobantePDF.h"
#include "reports/MFRMCrystalReportViewer.h"
#include "reports/Reportes.h"
#include "tests/grain/afip/AfipGranosPrueba.h"
#include "tests/support/Aperturas.h"
#include "tests/support/Empresa.h"
#include "tests/support/Estacion.h"
#include "tests/support/Filas.h"
#include "tests/support/Scratch.h"
#include "vouchers/Registro.h"
#include "vouchers/reprint/MFRMReimpresionComprobantes.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <tuple>

namespace {

namespace fs = std::filesystem;
using db::Value;
using i16 = std::int16_t;
using vouchers::MFRMReimpresionComprobantes;
using Col = vouchers::MFRMReimpresionComprobantes::Col;
using ui::MsgResult;

// The title of the message boxes the tests expect. Two expectations leave it out, "No hay datos
// para listar" and "No se puede obtener el ADO Recorset", so a change of wording here does not
// reach them.
constexpr const char* kAtencion = "Atención";

// Puts a folder first in PATH for the test's life.
class RutaConPrimero {
  public:
    // The old value is copied in the initialiser, before the body calls setenv, because a later
    // setenv may invalidate the pointer getenv returned. An unset PATH is taken as an empty
    // string, since a std::string cannot be built from a null pointer.
    explicit RutaConPrimero(const fs::path& dir) : anterior_(std::getenv("PATH") ? std::getenv("PATH") : "") {
        // The folder goes in front and the old path stays behind it: with PATH "/usr/bin" the
        // result is "<dir>:/usr/bin". A test's fake lp or xdg-open is thus found first, while the
        // shell and tools the scripts use are still found. The last argument, 1, makes setenv
        // overwrite the present value.
        setenv("PATH", (dir.string() + ":" + anterior_).c_str(), 1);
    }
    // Runs on every way out of the test body, an early return by an ASSERT included, so a fake
    // program does not stay in front for the tests that follow in the same process.
    ~RutaConPrimero() { setenv("PATH", anterior_.c_str(), 1); }

  private:
    std::string anterior_;
};

// The fixture of the form tests. SetUp prepares a company, a session and a reports gateway whose
// printer is a logging script; a test then stores codes, books and vouchers, calls abrir and
// elegir, presses the form's buttons, and checks the grid, the print log and the book's number in
// the database. Codes and books must be stored before abrir, as the form offers them from the
// moment it opens.
class Reimpresion : public prueba::EmpresaTest {
  protected:
    void SetUp() override {
        vouchers::RegistrarFormularios();
        EmpresaTest::SetUp();
        // A skip raised in the base SetUp only leaves that function, so the derived one has to
        // look for itself. Without this return the lines below would run for a test that is not
        // going to take place.
        if (IsSkipped()) return;
        prueba::uen(*admin, 1, "CASA CENTRAL");
        // The two accounts the vouchers belong to. Some sources store no name of their own: the
        // "RK" row of the grain documents and the printed freight voucher are expected to show
        // "Cuenta 100" and "Cuenta 200", which no column of those rows holds.
        prueba::cuenta(*admin, 1, 100);
        prueba::cuenta(*admin, 1, 200);
        s_ = prueba::sesionIniciada(host_, base->cs(), "ANA", "PC-ANA");
        s().GLO_Subsistema = "Orvanel";
        s().GLO_CodigoUEN = 1;
        s().GLO_EnvioEmail = "S";
        // The folder's name has a blank on purpose of the checks: a path under it that were split
        // on its way to a program would show up as two lines in the script's log. The trailing
        // slash is part of the value, which the tests join with file names.
        s().GLO_PathMails = (dir_ / "Mis Mails").string() + "/";
        // The file is named here but not written. The certificate test writes it half way through,
        // to switch on the question about the destination.
        s().ArchivoSistemaIni = dir_ / "Sistema.ini";
        fs::create_directories(dir_ / "Mis Mails");
        r_ = std::make_unique<reports::Reportes>(s());
        r_->CarpetaSalida = dir_ / "salida";
        prueba::writeScript(dir_ / "lp-registro",
                            "printf '%s\\n' \"$@\" >> '" + (dir_ / "impresiones").string() + "'\n");
        r_->ProgramaImpresion = (dir_ / "lp-registro").string();
    }
    void TearDown() override {
        // The order matters: the form holds a reference to the session and a plain pointer to the
        // reports object, and the reports object was built on the session, so they go in that
        // order. The session's connections are dropped before the session itself. The null check
        // covers a skipped test, where SetUp returned before making one.
        f_.reset();
        r_.reset();
        if (s_) {
            s_->conexion.reset();
            s_->Graba_conexion.reset();
            s_->GLO_ConexionADO.reset();
        }
        s_.reset();
        // A message nobody expected ends up here as a failure. The streamed front() is evaluated
        // only when the check fails, so the empty list of a good run is not read.
        EXPECT_TRUE(host_.failures().empty()) << host_.failures().front();
        // This makes each expectMessage a check as well as an answer: one that was queued and not
        // used up by the form fails the test at this point.
        EXPECT_EQ(host_.pendingAnswers(), 0u);
    }
    data::Session& s() { return *s_; }

    // Stores a voucher code with its report and number of copies. The letter is fixed at "A", yet
    // the grain documents test keeps vouchers of letters X and R under such codes and still
    // expects their report, so a test need not store a code per letter.
    void codigo(const char* tipo, const char* cod, const char* reporte, int copias,
                const char* imprime = "S") {
        prueba::fila(*admin, "IETCOMPROBTCODIGO",
                     {{"TCC_TIPO", Value(tipo)},
                      {"TCC_CODIGO", Value(cod)},
                      {"TCC_LETRA", Value("A")},
                      {"TCC_IMPRIME", Value(imprime)},
                      {"TCC_REPORTE", Value(reporte)},
                      {"TCC_COPIAS", Value(i16(copias))}});
    }
    // Stores a book of point of sale 1. `tipoTalonario` is matched against the authorisation type
    // given to abrir. The default start of 100 keeps a book on offer for a first print, as the
    // difference with the printed number has to be above 1: with 10 printed, 100 - 10 = 90.
    void talonario(const char* tipo, int tipoTalonario, int impreso, int inicio = 100,
                   const char* nombre = "NOTA") {
        prueba::fila(*admin, "IETCOMPROBSUC",
                     {{"TCO_TIPO", Value(tipo)},
                      {"TCO_SUCURSAL", Value(i16(1))},
                      {"TCO_LETRA", Value("A")},
                      {"TCO_DESCRIPCION", Value(nombre)},
                      {"TCO_NUMEROINICIO", Value(inicio)},
                      {"TCO_NUMEROIMPRESO", Value(impreso)},
                      {"TCO_TIPOTALONARIO", Value(i16(tipoTalonario))}});
    }
    // A stored sales note of book `tipo`, point of sale 1.
    void nota(const char* tipo, int numero, db::DateTime fecha, const char* cod = "NCRE", int cuenta = 100) {
        // Letter, point of sale and unit are fixed, so notes of the same type and code are told
        // apart by their number. The account's name is built from its number: a note with the
        // default account lists as "Cuenta 100".
        prueba::fila(*admin, "FACTURAVENTACABEZA",
                     {{"FVE_TIPOCOMPROBANTE", Value(tipo)},
                      {"FVE_CODIGOCOMPROBANTE", Value(cod)},
                      {"FVE_LETRACOMPROBANTE", Value("A")},
                      {"FVE_SUCURSALCOMPROBANTE", Value(i16(1))},
                      {"FVE_NUMEROCOMPROBANTE", Value(numero)},
                      {"FVE_CODIGOUENCTA", Value(i16(1))},
                      {"FVE_CODIGOMAE", Value(cuenta)},
                      {"FVE_RAZONSOCIALMAE", Value("Cuenta " + std::to_string(cuenta))},
                      {"FVE_FECHA", Value(fecha)},
                      {"FVE_OBSERVACIONES", Value("Observación")},
                      {"FVE_IMPORTETOTAL", Value(db::Currency::fromDouble(121))}});
    }
    // A grain certificate of book CD, point of sale 1, with its official branch and number.
    void certificado(int numero, int sucursalOficial, int numeroOficial) {
        // The official branch and number are stored apart from the certificate's own ones, and
        // they make up the row's description: certificado(5, 3001, 123) is expected to list as
        // voucher 5 with the text "COE A 3001-     123".
        prueba::fila(*admin, "CERTIFICADOS",
                     {{"CDO_TIPOCERTIFICADO", Value("CD")},
                      {"CDO_CODIGOCERTIFICADO", Value("C1116")},
                      {"CDO_LETRACERTIFICADO", Value("A")},
                      {"CDO_SUCURSALCERTIFICADO", Value(i16(1))},
                      {"CDO_NUMEROCERTIFICADO", Value(numero)},
                      {"CDO_FECHACERTIFICADO", Value(db::DateTime::date(2024, 3, 5))},
                      {"CDO_UENPRODUCTOR", Value(i16(1))},
                      {"CDO_CODIGOPRODUCTOR", Value(100)},
                      {"CDO_RAZONSOCIAL", Value("Productor")},
                      {"CDO_UENOFICIAL", Value(i16(sucursalOficial))},
                      {"CDO_NUMEROOFICIAL", Value(numeroOficial)}});
    }
    // Reads the printed number from the table and not from the open form, so a test sees what was
    // really stored. It looks by type alone, which works because no test stores two books of one
    // type. A null number reads as 0.
    int impreso(const char* tipo) {
        const Value v =
            admin->scalar("SELECT TCO_NUMEROIMPRESO FROM IETCOMPROBSUC WHERE TCO_TIPO = ?", {Value(tipo)});
        return v.isNull() ? 0 : v.toInt32();
    }

    // The form opened as the menu opens it, with the authorisation type left.
    MFRMReimpresionComprobantes& abrir(int autorizacion, bool copiaFiel = false) {
        // A fresh form for each call; the one before is destroyed by the assignment, so references
        // returned by earlier calls must not be used any more. The mode and the reports object are
        // set before show(), as they decide what the form does while it opens.
        f_ = std::make_unique<MFRMReimpresionComprobantes>(s());
        f_->PrimeraActivacion = true;
        f_->CopiaFiel = copiaFiel;
        f_->Reportes = r_.get();
        f_->show();
        // The focus is first put on the type so that moving to the book list counts as leaving it.
        // Setting the index without this pair of focus changes would not go through the validation
        // that fills the book list.
        f_->MCBXTipoAutorizacionAFIP.setFocus();
        f_->MCBXTipoAutorizacionAFIP.setListIndex(autorizacion);
        f_->MDBCComprobante.setFocus();  // leaving the type validates it
        return *f_;
    }
    // The book of that list entry chosen and the grid entered.
    void elegir(int libro) {
        // Follows the user's path by hand: the entry is set, its click handler takes the book, and
        // entering the grid loads the list. Entry 0 of the combo is not a book, so the first book
        // is elegir(1). Tests that type filters make the three calls themselves, with the filters
        // between the last two.
        f_->MDBCComprobante.setListIndex(libro);
        f_->MDBCComprobante_Click();
        f_->FSPRComprobantes_GotFocus();
    }
    // Gives one column from top to bottom. Grid rows count from 1, and a list without rows gives
    // an empty vector.
    std::vector<std::string> columna(int col) const {
        std::vector<std::string> r;
        for (int i = 1; i <= f_->FSPRComprobantes.maxRows(); ++i)
            r.push_back(f_->FSPRComprobantes.text(i, col));
        return r;
    }
    // Starts at 1 to leave out entry 0, which is not a book: a combo with listCount 3 gives two
    // names.
    std::vector<std::string> libros() const {
        std::vector<std::string> r;
        for (int i = 1; i < f_->MDBCComprobante.listCount(); ++i) r.push_back(f_->MDBCComprobante.list(i));
        return r;
    }
    // The whole log since the test began, not just the last job, so a test that prints more than
    // once has to cut off the part it has already seen. Before the first job there is no log file,
    // and the tests expect an empty text then.
    std::string impresiones() const { return prueba::readFile(dir_ / "impresiones"); }

    // Declared from the least to the most dependent. Members are destroyed in reverse, so even
    // without TearDown the form would go before the reports object and the session, and the host
    // of the message boxes last.
    fs::path dir_ = prueba::scratchFolder("reimpresion");
    ui::TestHost host_;
    std::unique_ptr<data::Session> s_;
    std::unique_ptr<reports::Reportes> r_;
    std::unique_ptr<MFRMReimpresionComprobantes> f_;
};

// First print offers the books of types C.A.I. and C.A.C. that have vouchers left to print; copy mode
// every book of the chosen type; each mode says so in the caption and shows its filters.
TEST_P(Reimpresion, EachModeOffersItsVoucherBooks) {
    codigo("TA", "NCRE", "ComprobanteAjuste.rpt", 1);
    codigo("TB", "NCRE", "ComprobanteAjuste.rpt", 1);
    codigo("TM", "NCRE", "ComprobanteAjuste.rpt", 1);
    codigo("DA", "NCRE", "ComprobanteAjuste.rpt", 1);
    // Pending means start minus printed number above 1: here 7 - 5 = 2, so both books are offered,
    // one of type 1 and one of type 2. Book TM below differs from TA by one unit in the start
    // number, which places it just on the other side of the limit.
    talonario("TA", 1, 5, 7, "CAI PENDIENTE");
    talonario("TB", 2, 5, 7, "CAC PENDIENTE");
    talonario("TM", 1, 5, 6, "CAI AL DIA");  // 6 - 5 is not above 1
    talonario("DA", 0, 5, 100, "INTERNO");
    struct Caso {
        int autorizacion;
        bool copiaFiel;
        std::vector<std::string> libros;
        std::string titulo;
    };
    // Types 1 and 2 give the same first-print list, with the books of both. Type 0 goes to copy
    // mode by itself. The last case opens type 1 for copies: TM comes in although it has nothing
    // pending, and TB drops out because its type is 2.
    const std::vector<Caso> casos = {
        {1, false, {"CAI PENDIENTE - (TA-0001)", "CAC PENDIENTE - (TB-0001)"}, "Impresión de Comprobantes"},
        {2, false, {"CAI PENDIENTE - (TA-0001)", "CAC PENDIENTE - (TB-0001)"}, "Impresión de Comprobantes"},
        {0, false, {"INTERNO - (DA-0001)"}, "Impresión Copia de Comprobantes"},
        {1, true, {"CAI PENDIENTE - (TA-0001)", "CAI AL DIA - (TM-0001)"}, "Impresión Copia de Comprobantes"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.autorizacion) + (c.copiaFiel ? " copia" : ""));
        MFRMReimpresionComprobantes& f = abrir(c.autorizacion, c.copiaFiel);
        std::vector<std::string> l = libros();
        // Both lists are sorted before the comparison, so the order in which the form offers its
        // books is left open by this test.
        std::sort(l.begin(), l.end());
        std::vector<std::string> esperados = c.libros;
        std::sort(esperados.begin(), esperados.end());
        EXPECT_EQ(l, esperados);
        EXPECT_EQ(f.caption(), c.titulo);
        // Compared with the form's own ModoCopia, while the caption above pins the mode from
        // outside: together they tie the filters to the right mode.
        EXPECT_EQ(f.FPLINumeroComprobante.visible(), f.ModoCopia());
        EXPECT_EQ(f.SSFRPantallaImpresora.visible(), f.ModoCopia());
        // No list has been loaded yet, as this test stops before the grid is entered; the button
        // must stay off until there are rows.
        EXPECT_FALSE(f.SCMDImprimir.enabled());
    }
    // No book of the type: the form says so and closes.
    host_.expectMessage("No existen comprobantes definidos.", MsgResult::OK, kAtencion);
    // None of the four books has type 4. The message comes up inside this call, which is why its
    // answer has to be queued beforehand. The form closes itself but f_ still owns it, so the
    // reference can be asked whether it is visible.
    MFRMReimpresionComprobantes& f = abrir(4);
    EXPECT_FALSE(f.isVisible());
}

// A first print lists the book's vouchers after its printed number, from the date of the lowest
// pending one: a later number with an earlier date stays out. Nothing pending says so.
TEST_P(Reimpresion, AFirstPrintStartsAtTheLowestPendingNumbersDate) {
    codigo("TA", "NCRE", "ComprobanteAjuste.rpt", 1);
    talonario("TA", 1, 5);
    // With 5 printed, notes 6, 7 and 8 are pending. The lowest, 6, is dated 10 March and sets the
    // starting date: 8, of 12 March, comes in, and 7, of 2 March, stays out. Note 5 falls out by
    // its number. The rows are stored out of order, so the list cannot lean on the order of
    // insertion.
    nota("TA", 5, db::DateTime::date(2024, 3, 1));
    nota("TA", 6, db::DateTime::date(2024, 3, 10));
    nota("TA", 8, db::DateTime::date(2024, 3, 12));
    nota("TA", 7, db::DateTime::date(2024, 3, 2));
    abrir(1);
    elegir(1);
    EXPECT_EQ(columna(Col::ColNumero), (std::vector<std::string>{"6", "8"}));
    EXPECT_EQ(f_->FSPRComprobantes.text(1, Col::ColComprobante), "NCRE-A 0001-00000006");
    EXPECT_EQ(f_->FSPRComprobantes.text(1, Col::ColReporte), "ComprobanteAjuste.rpt");
    EXPECT_EQ(f_->FSPRComprobantes.text(1, Col::ColNombre), "Cuenta 100");
    EXPECT_TRUE(f_->SCMDImprimir.enabled());

    // The printed number lives in two places, the table and the open form's Talonarios. Both are
    // moved to 8 so that they agree; no note has a higher number, so nothing is pending.
    admin->execute("UPDATE IETCOMPROBSUC SET TCO_NUMEROIMPRESO = 8");
    f_->Talonarios[0].NumeroImpreso = 8;
    host_.expectMessage("No hay comprobantes faltantes de imprimir", MsgResult::OK, kAtencion);
    // Entering the grid again reloads the list on the form already open. The old two rows must go
    // and the print button must be switched off again, not just the message shown.
    f_->FSPRComprobantes_GotFocus();
    EXPECT_EQ(f_->FSPRComprobantes.maxRows(), 0);
    EXPECT_FALSE(f_->SCMDImprimir.enabled());
}

// Copy mode filters by the typed number and account, except for the kinds that always start after the
// printed number ("LQ" among them).
TEST_P(Reimpresion, CopyModeFiltersByNumberAndAccountWhereTheKindAllows) {
    for (const char* tipo : {"DA", "LQ"}) {
        codigo(tipo, "NCRE", "ComprobanteAjuste.rpt", 1);
        talonario(tipo, 0, 5);
        // Notes 3 to 7 in each book: the odd ones belong to account 100, the even ones to 200.
        // With number 4 and account 100 typed, "DA" keeps 5 and 7. "LQ" ignores both filters and
        // starts after its printed number 5, so it lists 6 and 7, although 6 belongs to account
        // 200.
        for (int n = 3; n <= 7; ++n) nota(tipo, n, db::DateTime::date(2024, 3, n), "NCRE", n % 2 ? 100 : 200);
    }
    struct Caso {
        int libro;
        std::vector<std::string> numeros;
    };
    MFRMReimpresionComprobantes& f = abrir(0);
    // Entry 0 plus the two books. The loop below counts on exactly these two indexes, so it stops
    // here if one is missing.
    ASSERT_EQ(f.MDBCComprobante.listCount(), 3);
    for (int libro = 1; libro <= 2; ++libro) {
        // elegir is not used because it would load the list at once; the filters have to be typed
        // after the click, which presets them, and before the grid is entered.
        f.MDBCComprobante.setListIndex(libro);
        f.MDBCComprobante_Click();
        // The type is read from the chosen book, so the test does not depend on which of the two
        // the combo lists first.
        const bool lq = f.talonarioElegido()->Tipo == "LQ";
        SCOPED_TRACE(f.talonarioElegido()->Tipo);
        // Choosing a book presets the number filter with its printed number, 5. The presets
        // overwrite what was there, which is why the test types its own values after this point.
        EXPECT_EQ(f.FPLINumeroComprobante.text(), "5");
        f.FPLINumeroComprobante.setText("4");
        f.FPLIcodigoUencuenta.setText("1");
        f.FPLICodigoCuenta.setText("100");
        f.FSPRComprobantes_GotFocus();
        const std::vector<std::string> esperados =
            lq ? std::vector<std::string>{"6", "7"} : std::vector<std::string>{"5", "7"};
        EXPECT_EQ(columna(Col::ColNumero), esperados);
    }
}

// A kind without a source says so and lists nothing. A date that is no date keeps the list closed.
TEST_P(Reimpresion, KindsWithoutASourceListNothing) {
    codigo("FV", "X", "X.rpt", 1);
    // The book is offered like any other; that its kind cannot be listed comes out when the grid
    // is entered, not when the book is chosen.
    talonario("FV", 0, 0);
    MFRMReimpresionComprobantes& f = abrir(0);
    f.MDBCComprobante.setListIndex(1);
    host_.expectMessage("El comprobante seleccionado no puede ser impreso por esta Opción", MsgResult::OK,
                        kAtencion);
    f.FSPRComprobantes_GotFocus();
    EXPECT_EQ(f.FSPRComprobantes.maxRows(), 0);
    // February has no 31st. The focus is sent to the control ahead of the grid, and the validation
    // of the date must bring it back, so the user cannot reach the list with a date that does not
    // exist.
    f.FPDTFechaDesde.setText("31/02/2024");
    host_.expectMessage("Fecha Inválida", MsgResult::OK, kAtencion);
    f.MTXTAntesgrilla.setFocus();
    EXPECT_EQ(f.activeControl(), &f.FPDTFechaDesde);
}

// The user's block of rows is kept only when it starts at the list's first row; a lower one is
// dropped as it is selected, leaving the active row as the range.
TEST_P(Reimpresion, ABlockSelectedBelowTheFirstRowIsDropped) {
    codigo("TA", "NCRE", "ComprobanteAjuste.rpt", 2);
    talonario("TA", 1, 10);
    // Four rows in both modes: a first print takes the numbers after 10, and a copy starts at the
    // number preset from the book, which is also 10.
    for (int n = 11; n <= 14; ++n) nota("TA", n, db::DateTime::date(2024, 3, 5));
    for (bool copia : {false, true}) {
        SCOPED_TRACE(copia ? "copy" : "first print");
        MFRMReimpresionComprobantes& f = abrir(1, copia);
        elegir(1);
        ASSERT_EQ(f.FSPRComprobantes.maxRows(), 4);
        ui::Grid& g = f.FSPRComprobantes;
        // The drag goes from row 2 to row 4, a block that starts below the first row. It is
        // dropped, and the range falls back to the active row: (2, 2).
        g.userClickCell(2, 1);
        g.userSelectRows(4);
        EXPECT_FALSE(g.selection());
        EXPECT_EQ(f.RangoSeleccionado(), std::make_pair(2, 2));
        // Dragged upwards, from row 3 to row 1. What counts is where the block begins and not
        // where the mouse did, so it is kept, and the range comes out with the lower row first:
        // (1, 3).
        g.userClickCell(3, 1);
        g.userSelectRows(1);
        ASSERT_TRUE(g.selection());
        EXPECT_EQ(f.RangoSeleccionado(), std::make_pair(1, 3));
    }
}

// A first print must start at the first row; rows 1 to 3 then print with the copies of their code, the
// book's printed number ends at row 3's, and the list, printed to its end, empties.
TEST_P(Reimpresion, AFirstPrintRunsFromTheFirstRowAndAdvancesTheBook) {
    codigo("TA", "NCRE", "ComprobanteAjuste.rpt", 2);
    talonario("TA", 1, 10);
    for (int n = 11; n <= 13; ++n) nota("TA", n, db::DateTime::date(2024, 3, 5));
    MFRMReimpresionComprobantes& f = abrir(1);
    elegir(1);
    ASSERT_EQ(f.FSPRComprobantes.maxRows(), 3);

    // Set straight on the grid, because a block the user drags from row 2 is dropped on selection,
    // as the test before shows. This way the wrong block gets to the print button, which has its
    // own check for a first print.
    f.FSPRComprobantes.setSelection(ui::Block::rows(2, 3));
    host_.expectMessage(
        "El bloque seleccionado debe ser único y comenzar por la primera fila indefectiblemente.",
        MsgResult::OK, kAtencion);
    f.SCMDImprimir_Click();
    // The refusal comes before anything is sent: the log is still empty and the book still at 10,
    // even though rows 2 and 3 are valid vouchers.
    EXPECT_EQ(impresiones(), "");
    EXPECT_EQ(impreso("TA"), 10);
    // The range ended at the last row: the list is left for the authorisation type, as after a print.
    EXPECT_EQ(f.FSPRComprobantes.maxRows(), 0);
    EXPECT_EQ(f.activeControl(), &f.MCBXTipoAutorizacionAFIP);

    // The list was emptied and the focus left on the authorisation type, so the book has to be
    // chosen again to load the three rows.
    f.MDBCComprobante.setFocus();
    elegir(1);
    ASSERT_EQ(f.FSPRComprobantes.maxRows(), 3);
    // Set again before each further press of the print button on a form that stays open, here and
    // in the AFIP certificate test. A newly opened form is printed from without it.
    f.ImpresionHabilitada = true;
    f.FSPRComprobantes.setSelection(ui::Block::rows(1, 3));
    f.SCMDImprimir_Click();
    const std::string lp = impresiones();
    std::size_t copias = 0;
    // Counts the jobs of two copies in the log. The position is assigned inside the condition, and
    // ++i then steps past the match just found. Three matches mean one job for each voucher, with
    // the 2 copies of its code, and not a single job for the range.
    for (std::size_t i = 0; (i = lp.find("-n\n2\n", i)) != std::string::npos; ++i) ++copias;
    EXPECT_EQ(copias, 3u) << lp;
    // The table and the form's own copy must both move from 10 to 13. If the copy in memory lagged
    // behind, a further list from the same form could start from another number than the table
    // holds.
    EXPECT_EQ(impreso("TA"), 13);
    EXPECT_EQ(f.Talonarios[0].NumeroImpreso, 13);
    EXPECT_EQ(f.FSPRComprobantes.maxRows(), 0);
    EXPECT_EQ(f.activeControl(), &f.MCBXTipoAutorizacionAFIP);
}

// A first print goes in the book's order: a voucher that cannot be printed stops the run there, and
// the book's number stays at the last voucher that printed.
TEST_P(Reimpresion, AFirstPrintStopsAtAVoucherThatDidNotPrint) {
    codigo("TA", "NCRE", "ComprobanteAjuste.rpt", 1);
    // The report name of code NDEB has no listing the reprint knows, so voucher 12 cannot be
    // printed. It stands between two that can, 11 and 13.
    codigo("TA", "NDEB", "SinListado.rpt", 1);
    talonario("TA", 1, 10);
    nota("TA", 11, db::DateTime::date(2024, 3, 5));
    nota("TA", 12, db::DateTime::date(2024, 3, 5), "NDEB");
    nota("TA", 13, db::DateTime::date(2024, 3, 5));
    MFRMReimpresionComprobantes& f = abrir(1);
    elegir(1);
    ASSERT_EQ(f.FSPRComprobantes.maxRows(), 3);
    f.FSPRComprobantes.setSelection(ui::Block::rows(1, 3));
    host_.expectMessage("No se puede procesar la impresión del comprobante", MsgResult::OK, kAtencion);
    f.SCMDImprimir_Click();
    // Voucher 11 printed and was counted, 12 failed, and 13 was not tried. Moving on to 13 would
    // leave the book past 12 and a later first print, which lists what comes after the printed
    // number, would not offer 12 again.
    EXPECT_EQ(impreso("TA"), 11);
    const std::string lp = impresiones();
    std::size_t trabajos = 0;
    // Matches "-n" with whatever number of copies follows, so a job sent by mistake with other
    // copies would be counted too.
    for (std::size_t i = 0; (i = lp.find("-n\n", i)) != std::string::npos; ++i) ++trabajos;
    EXPECT_EQ(trabajos, 1u) << lp;
}

// A copy on screen is one preview with every switch on, and the book's number stays; a copy of a
// first-print book opened for copies (CopiaFiel) is a bare preview.
TEST_P(Reimpresion, ACopyPreviewsOneCopyAndKeepsTheBooksNumber) {
    // "DA" becomes a book of type 0 and "TA" one of type 1, so each pass below finds a single book
    // under its type. The code asks for 3 copies, which lets the test tell a preview of 1 copy
    // from one that took the code's number.
    for (const char* tipo : {"DA", "TA"}) {
        codigo(tipo, "NCRE", "ComprobanteAjuste.rpt", 3);
        talonario(tipo, tipo[0] == 'D' ? 0 : 1, 10);
        nota(tipo, 12, db::DateTime::date(2024, 3, 5));
    }
    for (bool copiaFiel : {false, true}) {
        SCOPED_TRACE(copiaFiel);
        std::vector<std::pair<int, bool>> vistas;
        // Stands in for the user at the viewer: it notes what the form set and hides the window,
        // which ends the modal. It is registered again on each pass because it holds a reference
        // to `vistas`, a new vector every time round.
        host_.onModal("MFRMCrystalReportViewer", [&](ui::Form& v) {
            auto& visor = static_cast<reports::MFRMCrystalReportViewer&>(v);
            vistas.emplace_back(visor.CopiasReporte, visor.Controles[0]);
            v.hide();
        });
        MFRMReimpresionComprobantes& f = abrir(copiaFiel ? 1 : 0, copiaFiel);
        elegir(1);
        ASSERT_EQ(f.FSPRComprobantes.maxRows(), 1);
        // No destination has been chosen, so this also fixes the one a copy starts with: the
        // screen.
        f.SCMDImprimir_Click();
        ASSERT_EQ(vistas.size(), 1u);
        EXPECT_EQ(vistas[0].first, 1);
        // The first switch stands for the set: on for the plain copy of "DA", off for "TA" opened
        // with CopiaFiel.
        EXPECT_EQ(vistas[0].second, !copiaFiel);
        EXPECT_EQ(impreso(f.talonarioElegido()->Tipo.c_str()), 10);
    }
}

// Withholding vouchers of book RI, point of sale 1: voucher 5 with its own certificate 1/77; voucher 8,
// whose certificate 1/78 went out with treasury document 1-9, lists once, from the certificate's row;
// a "PI" voucher of the same point of sale belongs to another book.
class ReimpresionRetenciones : public Reimpresion {
  protected:
    // Stores codes and vouchers but no book, because the tests need different ones: type 0 for the
    // plain list and type 1 for the first print. Each test must call talonario before abrir.
    void SetUp() override {
        Reimpresion::SetUp();
        if (IsSkipped()) return;
        codigo("RI", "G2784", "CertifG2784.rpt", 2);
        codigo("PI", "G2784", "CertifG2784.rpt", 2);
        retencion("RI", 5, "Ganancias marzo");
        certificadoRetencion("RI", 5, 77, 0);
        retencion("RI", 8, "Ganancias pagada");
        certificadoRetencion("RI", 8, 78, 9);
        // The treasury document 1-9 itself. Its number is the one stored in the certificate of
        // voucher 8, and its branch is the certificate's, which links the two rows.
        prueba::fila(*admin, "IECARATULAS", {{"CAR_SUCURSAL", Value(i16(1))}, {"CAR_CARATULA", Value(9)}});
        retencion("PI", 6, "Percepción");
        certificadoRetencion("PI", 6, 79, 0);
    }
    void retencion(const char* tipo, int numero, const char* detalle) {
        // The name stored here, "Cuenta 100", differs from the "Certificado <id>" of the
        // certificate rows, so the name in the list tells which table a row was read from.
        prueba::fila(*admin, "RETENCIONESCABEZA",
                     {{"REC_TIPOCOMPROBANTE", Value(tipo)},
                      {"REC_CODIGOCOMPROBANTE", Value("G2784")},
                      {"REC_LETRACOMPROBANTE", Value("A")},
                      {"REC_SUCURSALCOMPROBANTE", Value(i16(1))},
                      {"REC_NUMEROCOMPROBANTE", Value(numero)},
                      {"REC_FECHA", Value(db::DateTime::date(2024, 3, 5))},
                      {"REC_CODIGOUENCTA", Value(i16(1))},
                      {"REC_CODIGOMAE", Value(100)},
                      {"REC_RAZONSOCIALMAE", Value("Cuenta 100")},
                      {"REC_DETALLE", Value(detalle)}});
    }
    // The certificate of voucher `numero`; `caratula` above 0 when a treasury document issued it.
    void certificadoRetencion(const char* tipo, int numero, int id, int caratula) {
        // Two numbers must be kept apart: PRR_NROCERTIFICADO holds the voucher's number, and
        // PRR_IDCERTIFICADO the certificate's own, which the listing is asked for. Voucher 8 goes
        // with id 78. A `caratula` of 0 is stored as null, the mark of a certificate no treasury
        // document issued.
        prueba::fila(*admin, "IETIPOSENTRETEN",
                     {{"PRR_SUCURSAL", Value(i16(1))},
                      {"PRR_IDCERTIFICADO", Value(id)},
                      {"PRR_CODIGOUEN", Value(i16(1))},
                      {"PRR_CODIGOMAE", Value(100)},
                      {"PRR_TIPCOMRETENCION", Value(tipo)},
                      {"PRR_CODCOMRETENCION", Value("G2784")},
                      {"PRR_TIPOCONCTACTE", Value(tipo)},
                      {"PRR_CONCEPTOCTACTE", Value("G2784")},
                      {"PRR_CARATULA", caratula ? Value(caratula) : Value::null()},
                      {"PRR_NROCERTIFICADO", Value(numero)},
                      {"PRR_FECHACERTIFICADO", Value(db::DateTime::date(2024, 3, 5))},
                      {"PRR_RAZONCERTIFICADO", Value("Certificado " + std::to_string(id))}});
    }
};

// The book's list holds its vouchers and the certificates its treasury documents issued, each with
// the certificate the print feeds its listing from.
TEST_P(ReimpresionRetenciones, TheListHoldsTheVouchersAndTheTreasuryCertificates) {
    talonario("RI", 0, 0);
    abrir(0);
    elegir(1);
    struct Fila {
        std::string comprobante, descripcion, nombre, codigo, letra, numero, letraCert, sucursalCert, idCert;
    };
    // The first row comes from the voucher, with its letter, detail and account name. The second
    // comes from the certificate: the letter is a blank, there is no description, and the voucher
    // text ends in 9, the treasury document's number, while the number column keeps the voucher's
    // 8. The "PI" certificate 79 must not appear.
    const std::vector<Fila> esperadas = {
        {"RI-G2784-A 0001-00000005", "Ganancias marzo", "Cuenta 100", "G2784", "A", "5", "A", "1", "77"},
        {"RI-G2784-  0001-00000009", "", "Certificado 78", "G2784", " ", "8", " ", "1", "78"},
    };
    ASSERT_EQ(f_->FSPRComprobantes.maxRows(), static_cast<int>(esperadas.size()));
    // Grid rows count from 1 and the vector from 0, hence the i - 1 below.
    for (int i = 1; i <= f_->FSPRComprobantes.maxRows(); ++i) {
        SCOPED_TRACE(i);
        const Fila& e = esperadas[static_cast<std::size_t>(i - 1)];
        const ui::Grid& g = f_->FSPRComprobantes;
        EXPECT_EQ(g.text(i, Col::ColComprobante), e.comprobante);
        EXPECT_EQ(g.text(i, Col::ColDescripcion), e.descripcion);
        EXPECT_EQ(g.text(i, Col::ColNombre), e.nombre);
        EXPECT_EQ(g.text(i, Col::ColCodigo), e.codigo);
        EXPECT_EQ(g.text(i, Col::ColLetra), e.letra);
        EXPECT_EQ(g.text(i, Col::ColNumero), e.numero);
        EXPECT_EQ(g.text(i, Col::ColLetraCertificado), e.letraCert);
        EXPECT_EQ(g.text(i, Col::ColSucursalCertificado), e.sucursalCert);
        EXPECT_EQ(g.text(i, Col::ColNumeroCertificado), e.idCert);
        EXPECT_EQ(g.text(i, Col::ColReporte), "CertifG2784.rpt");
        EXPECT_EQ(g.text(i, Col::ColCopias), "2");
    }
    // The copy-mode filters reach both parts: from number 6 only the treasury certificate is left.
    f_->FPLINumeroComprobante.setText("6");
    // Voucher 5 falls below the typed 6. The filter must be applied to the rows read from the
    // certificates as well as to those read from the vouchers.
    f_->FSPRComprobantes_GotFocus();
    EXPECT_EQ(columna(Col::ColNumero), (std::vector<std::string>{"8"}));
}

// A first print of a CAI book prints each certificate with its code's copies and advances the book to
// the last one; a copy previews one and leaves the book where it was.
TEST_P(ReimpresionRetenciones, AFirstPrintAdvancesTheBookAndACopyDoesNot) {
    talonario("RI", 1, 4);
    // The order of the passes matters. Both work on the same database: the first print moves the
    // book from 4 to 8, and the copy then starts from that 8 and has to leave it there.
    for (bool copiaFiel : {false, true}) {
        SCOPED_TRACE(copiaFiel ? "copy" : "first print");
        std::vector<int> vistas;
        host_.onModal("MFRMCrystalReportViewer", [&](ui::Form& v) {
            vistas.push_back(static_cast<reports::MFRMCrystalReportViewer&>(v).CopiasReporte);
            v.hide();
        });
        // The log keeps growing, so its length before the pass is used to cut out what this pass
        // printed.
        const std::string antes = impresiones();
        MFRMReimpresionComprobantes& f = abrir(1, copiaFiel);
        elegir(1);
        // Without this the list would start at 8, where the first pass left the book, and voucher
        // 5 would be missing from the two rows expected below.
        if (copiaFiel) {  // a copy starts at the typed number, preset to the book's printed one
            f.FPLINumeroComprobante.setText("1");
            f.FSPRComprobantes_GotFocus();
        }
        ASSERT_EQ(f.FSPRComprobantes.maxRows(), 2);
        f.FSPRComprobantes.setSelection(ui::Block::rows(1, 2));
        f.SCMDImprimir_Click();
        // TextoSQL keeps the last statement run, the one of row 2. It carries branch 1 and
        // certificate id 78, not the voucher's number 8 nor the treasury document's 9.
        EXPECT_EQ(f.TextoSQL, "Exec List_CertificadoRetencion '1', '78'");
        const std::string lp = impresiones().substr(antes.size());
        std::size_t trabajos = 0;
        for (std::size_t i = 0; (i = lp.find("-n\n2\n", i)) != std::string::npos; ++i) ++trabajos;
        if (copiaFiel) {
            // Two previews of one copy each, although the code asks for two, and nothing new in
            // the printer's log.
            EXPECT_EQ(vistas, (std::vector<int>{1, 1}));
            EXPECT_EQ(lp, "");
            EXPECT_EQ(impreso("RI"), 8);  // as the first print left it
        } else {
            EXPECT_TRUE(vistas.empty());
            EXPECT_EQ(trabajos, 2u) << lp;
            EXPECT_EQ(impreso("RI"), 8);
            EXPECT_EQ(f.Talonarios[0].NumeroImpreso, 8);
        }
    }
}

// The report name of a row picks its listing and its template or dot-matrix layout.
TEST(NombresReporteReimpresion, TheRowsReportNamePicksItsListing) {
    struct Caso {
        const char* reporte;
        const char* tipo;
        const char* base;
        const char* plantilla;
        const char* procedimiento;  // "" = no listing the reprint knows
    };
    // The base name is in capitals and loses the extension, the "LAS_" in front and endings such
    // as "_laser", "WEB", "_A" or "&B"; it picks the listing. The template keeps the name as
    // stored, with two exceptions: the "LAS_" name without an extension gets ".RPT", and the I129
    // one ends in "WEB" instead of "_A". A plain name without an extension stays as it is.
    const Caso casos[] = {
        {"ComprobanteAjuste.rpt", "TA", "COMPROBANTEAJUSTE", "ComprobanteAjuste.rpt",
         "List_ComprobanteAjuste"},
        {"comprobanteajuste_laser.rpt", "TA", "COMPROBANTEAJUSTE", "comprobanteajuste_laser.rpt",
         "List_ComprobanteAjuste"},
        {"ComprobanteFVWEB.rpt", "DA", "COMPROBANTEFV", "ComprobanteFVWEB.rpt", "List_ComprobanteFactVenta"},
        {"LAS_COMPROBANTEFINALCOMPRA&B", "LF", "COMPROBANTEFINALCOMPRA", "LAS_COMPROBANTEFINALCOMPRA&B.RPT",
         "List_ComprobanteFinalCompra"},
        {"COMPROBANTEREMITO", "RG", "COMPROBANTEREMITO", "COMPROBANTEREMITO", "List_ComprobanteRemito"},
        {"ComprobanteRetencionI129_A.rpt", "PI", "COMPROBANTERETENCIONI129",
         "ComprobanteRetencionI129WEB.rpt", "List_ComprobanteRetenciones"},
        {"OTRO.rpt", "DA", "OTRO", "OTRO.rpt", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.reporte);
        const vouchers::NombresReporte n = vouchers::NombresReporteReimpresion(c.reporte, c.tipo, 1);
        EXPECT_EQ(n.Base, c.base);
        EXPECT_EQ(n.Plantilla, c.plantilla);
        const auto l = vouchers::ListadoDeReporte(n.Base);
        // An unknown base gives an empty optional, compared here as an empty text: "OTRO" still
        // gets a base and a template but no listing.
        EXPECT_EQ(l ? l->Procedimiento : "", c.procedimiento);
    }
    EXPECT_EQ(vouchers::ListadoDeReporte("COMPROBANTEVALEFLETE")->Contacto, "VALE_FLETE_TRANSPORTE");
}

// The official text of a grain voucher: AFIP's "COE " above branch 3000, the numbers as the database
// writes them in a field of 10.
TEST(TextoOficial, NumbersKeepTheirBlanks) {
    // The branch is set to the right in five places and the number in eight, so 12 and 123 keep
    // their leading blanks. The second case fills its eight digits, and its branch 3001 turns the
    // "CAC " passed in into "COE ".
    EXPECT_EQ(vouchers::TextoOficial("CAC ", "A", 12, 123), "CAC A   12-     123");
    EXPECT_EQ(vouchers::TextoOficial("CAC ", "A", 3001, 12345678), "COE A 3001-12345678");
}

// The mailed PDF's name: prefix, type, branch, letter and number; "OL" codes by code and moment; a
// prefix or code holding a folder cannot leave the mail folder.
TEST(NombreArchivoMail, NamesFollowThePrefixAndTheVoucher) {
    // One digit in month, day, hour, minute and second, so the "OL" name shows that each is filled
    // to two: 05-03-2024, 09hrs 07min 03seg. The other names do not carry the moment.
    const db::DateTime t{2024, 3, 5, 9, 7, 3};
    struct Caso {
        std::string prefijo, tipo, codigo;
        std::string esperado;
    };
    // Branch 2 is filled to four digits and number 1234 to eight. With code "OL" the code takes
    // the place of the type, the letter is left out and the moment is added. The prefix "../x/y"
    // comes out as "__x_y", and the type "F/" as "F_".
    const Caso casos[] = {
        {"ABC", "FV", "FA", "ABC-FV-0002A00001234.pdf"},
        {"ABC", "FV", "OL", "ABC-OL-0002-00001234  05-03-2024 09hrs 07min 03seg .pdf"},
        {"../x/y", "FV", "FA", "__x_y-FV-0002A00001234.pdf"},
        {"ABC", "F/", "FA", "ABC-F_-0002A00001234.pdf"},
    };
    for (const Caso& c : casos) {
        const std::string n = reports::NombreArchivoMail(
            c.prefijo, reports::NombreArchivoComprobante(c.tipo, c.codigo, "A", 2, 1234, t));
        EXPECT_EQ(n, c.esperado);
        // A path's file name equals the whole text only when there is no folder part in it, so
        // this covers separators wherever they came from.
        EXPECT_EQ(fs::path(n).filename().string(), n);
    }
}

// A certificate whose official branch is above 3000 is AFIP's: its PDF is downloaded by its file name,
// kind and service and goes to the printer as one argument; one of branch 12 is the system's own.
TEST_P(Reimpresion, ACertificateAuthorisedByAfipPrintsAfipsPdf) {
    codigo("CD", "C1116", "ComprobanteCertificado.rpt", 1);
    talonario("CD", 0, 0);
    certificado(5, 3001, 123);
    certificado(6, 12, 456);
    fs::create_directories(dir_ / "bin");
    // AFIP's PDF goes to the "lp" found in PATH and not to the program set in ProgramaImpresion,
    // so this fake has to be put there. It writes with a single ">", which leaves the arguments of
    // the last job alone in the file.
    prueba::writeScript(dir_ / "bin" / "lp",
                        "printf '%s\\n' \"$@\" > '" + (dir_ / "lp-args").string() + "'\n");
    RutaConPrimero ruta(dir_ / "bin");
    // The grain library's routine against AFIP's fake grain service.
    prueba::AfipGranos afip(s(), dir_, *admin);
    afip.wslpg.setPdf("%PDF de AFIP");
    forms::Aperturas granos;
    grain::RegistrarFormularios(granos);
    // The form asks for the download by the name of an opening; the substitution hands it to the
    // grain library's own register of forms. The lambda refers to `granos`, so that object is
    // declared first and outlives the substitution.
    prueba::AperturaSustituta descarga("DescargarPdfComprobanteAFIP",
                                       [&](forms::Apertura& a) { granos.Abrir(a); });
    MFRMReimpresionComprobantes& f = abrir(0);
    elegir(1);
    ASSERT_EQ(f.FSPRComprobantes.maxRows(), 2);
    // Certificate 5 has official branch 3001 and turns into AFIP's: the text starts with "COE" and
    // the report column holds AFIP's kind and service instead of the file name stored with the
    // code. Certificate 6, of branch 12, keeps "CAC".
    EXPECT_EQ(f.FSPRComprobantes.text(1, Col::ColDescripcion), "COE A 3001-     123");
    EXPECT_EQ(f.FSPRComprobantes.text(1, Col::ColReporte), "CG  CG ");
    EXPECT_EQ(f.FSPRComprobantes.text(2, Col::ColDescripcion), "CAC A   12-     456");
    EXPECT_TRUE(f.SCMDNumerooficial.enabled());

    f.SOPTImpresora.setValue(true);
    f.FSPRComprobantes.setSelection(ui::Block::rows(1, 1));
    f.SCMDImprimir_Click();  // no question: the installation does not ask for certificates
    ASSERT_EQ(afip.wslpg.operations(), (std::vector<std::string>{"cgConsultarXCoe"}));
    // AFIP is asked by one number made of the official branch in four digits and the official
    // number in eight: 3001 and 123 give 300100000123.
    EXPECT_EQ(afip.wslpg.requests()[0].value("coe"), "300100000123");
    EXPECT_EQ(prueba::readFile(fs::path(s().GLO_PathMails) / "C1116_3001-00000123.PDF"), "%PDF de AFIP");
    // The log must hold two lines, the "--" and the path. The "--" ends the options, so a path is
    // not taken for one. The mail folder's name has a blank, and a path cut there would add a
    // third line.
    EXPECT_EQ(prueba::readFile(dir_ / "lp-args"),
              "--\n" + (fs::path(s().GLO_PathMails) / "C1116_3001-00000123.PDF").string() + "\n");
    EXPECT_EQ(impreso("CD"), 0);  // a copy leaves the book as it was

    // The installation that asks: No previews.
    prueba::writeFile(dir_ / "Sistema.ini", "[OPCIONES]\r\nPreguntarDestinoCertificados=S\r\n");
    f.ImpresionHabilitada = true;
    host_.expectMessage("Desea imprimir directamente a la impresora", MsgResult::Yes, kAtencion);
    f.SCMDImprimir_Click();
    // The second print asks AFIP again, although the PDF of the first one is still in the mail
    // folder.
    EXPECT_EQ(afip.wslpg.requests().size(), 2u);

    // AFIP cannot make the PDF: its reason is shown and nothing is printed.
    fs::remove(dir_ / "lp-args");
    f.ImpresionHabilitada = true;
    // The next answer of the fake service is an error. The user sees its code and text joined as
    // "1021 - No se pudo generar el PDF", after the question about the destination; the two
    // messages are queued in that order.
    afip.wslpg.queue({testnet::FakeWslpg::Kind::Errors, {{"1021", "No se pudo generar el PDF"}}});
    host_.expectMessage("Desea imprimir directamente a la impresora", MsgResult::Yes, kAtencion);
    host_.expectMessage("1021 - No se pudo generar el PDF", MsgResult::OK, kAtencion);
    f.SCMDImprimir_Click();
    EXPECT_FALSE(fs::exists(dir_ / "lp-args"));
}

// A grain sale settlement ("LS") always prints AFIP's PDF, its service and kind read from its report
// name; on screen it is opened, and a copy leaves the book's number alone.
TEST_P(Reimpresion, AGrainSaleSettlementAlwaysPrintsAfipsPdf) {
    // The report name holds the service first and the kind second. The settlements of type "LF"
    // hold them the other way round, "LIQ LPG", so the two cannot be read by the same positions.
    codigo("LS", "LQVTA", "LSG LIQ", 1);
    talonario("LS", 0, 0);
    prueba::fila(*admin, "PARCIALCABEZA",
                 {{"PAV_TIPOCOMPROBANTE", Value("LS")},
                  {"PAV_CODIGOCOMPROBANTE", Value("LQVTA")},
                  {"PAV_LETRACOMPROBANTE", Value("A")},
                  {"PAV_SUCURSALCOMPROBANTE", Value(i16(1))},
                  {"PAV_NUMEROCOMPROBANTE", Value(42)},
                  {"PAV_FECHA", Value(db::DateTime::date(2024, 3, 5))},
                  {"PAV_CODIGOUENCTA", Value(i16(1))},
                  {"PAV_CODIGOMAE", Value(100)},
                  {"PAV_DETALLE", Value("Liquidación de granos de la campaña")}});
    fs::create_directories(dir_ / "bin");
    prueba::writeScript(dir_ / "bin" / "xdg-open",
                        "printf '%s\\n' \"$@\" > '" + (dir_ / "abierto").string() + "'\n");
    // From here to the end of the test the form's call to open a document finds the script above,
    // which notes what it was given and opens nothing.
    RutaConPrimero ruta(dir_ / "bin");
    std::vector<std::string> descargas;
    // Notes the file name, kind and service the form asks for and answers that the download went
    // well. It writes no file: the form goes by the answer "Descargado" and passes the path on to
    // be opened.
    prueba::AperturaSustituta descarga("DescargarPdfComprobanteAFIP", [&](forms::Apertura& a) {
        descargas.push_back(a.propiedad("NombreArchivo").toText() + " " +
                            a.propiedad("TipoComprobanteAFIP").toText() + " " +
                            a.propiedad("ServicioAFIP").toText());
        a.resultado["Descargado"] = db::Value(true);
    });
    MFRMReimpresionComprobantes& f = abrir(0);
    elegir(1);
    ASSERT_EQ(f.FSPRComprobantes.maxRows(), 1);
    // The detail is cut at 30 characters, counted as characters and not as bytes: the "ó" counts
    // as one. "Liquidación de granos de la campaña" ends at "ca".
    EXPECT_EQ(f.FSPRComprobantes.text(1, Col::ColDescripcion), "Liquidación de granos de la ca");
    // No destination was chosen, so this takes the screen route; for AFIP's PDF that means opening
    // the file and not the report viewer.
    f.SCMDImprimir_Click();
    EXPECT_EQ(descargas, (std::vector<std::string>{"LQVTA_0001-00000042 LIQ LSG"}));
    EXPECT_NE(prueba::readFile(dir_ / "abierto").find("LQVTA_0001-00000042.PDF"), std::string::npos);
    EXPECT_EQ(impreso("LS"), 0);
}

// "&Numero Oficial" opens the dialog for one row only, with the letter, the old branch and the old
// number of its official text.
TEST_P(Reimpresion, TheOfficialNumberDialogGetsTheRowsOfficialNumber) {
    codigo("CD", "C1116", "ComprobanteCertificado.rpt", 1);
    talonario("CD", 0, 0);
    certificado(5, 12, 456);
    certificado(6, 13, 457);
    std::vector<std::map<std::string, db::Value>> aperturas;
    // The handler is lent the opening by reference, so the properties are copied out to be looked
    // at after the click has returned. It gives no result back, as if the dialog had been closed.
    prueba::AperturaSustituta dialogo("MFRMModificacionNumeroOficialCertificado", [&](forms::Apertura& a) {
        std::map<std::string, db::Value> p;
        for (const auto& [k, v] : a.propiedades) p[k] = v;
        aperturas.push_back(p);
    });
    MFRMReimpresionComprobantes& f = abrir(0);
    elegir(1);
    f.FSPRComprobantes.setSelection(ui::Block::rows(1, 2));
    // Two rows are marked: the button must do nothing, and no message is expected either.
    f.SCMDNumerooficial_Click();
    EXPECT_TRUE(aperturas.empty());
    f.FSPRComprobantes.setSelection(ui::Block::rows(1, 1));
    f.SCMDNumerooficial_Click();
    ASSERT_EQ(aperturas.size(), 1u);
    // The fields come from the description of row 1, "CAC A   12-     456": letter A, branch 12
    // and number 456. The letter goes both to the old and to the new field, so the user starts
    // from the present one.
    EXPECT_EQ(aperturas[0]["FTXTF1116"].toText(), "A");
    EXPECT_EQ(aperturas[0]["FTXTF1116Nuevo"].toText(), "A");
    EXPECT_EQ(aperturas[0]["FPLISucursalviejo"].toInt32(), 12);
    EXPECT_EQ(aperturas[0]["FPLINumeroviejo"].toInt32(), 456);
    EXPECT_EQ(aperturas[0]["TIPOCOMPROBANTE"].toText(), "CD");
    // The session carries the certificate's own number, 5, and not the official 456; with the type
    // passed above it tells the dialog which certificate to change.
    EXPECT_EQ(s().GLO_NumeroComprobante, 5);
}

// An invoice of services mailed with behaviour option 79: one ZIP archive with its PDF and one PDF per
// waybill of its lines, under the installation's prefix; a waybill that could not be exported is
// reported and that invoice is not mailed.
class ReimpresionMail : public Reimpresion {
  protected:
    void SetUp() override {
        Reimpresion::SetUp();
        if (IsSkipped()) return;
        // The prefix every file name of these tests starts with, in the archive and in the PDFs
        // inside it.
        admin->execute("INSERT INTO PARAMETROSGRALES (PAR_REGISTRO, PAR_ABREVIATURAZIP) VALUES (1, 'ABC')");
        prueba::fila(*admin, "PARAMETROSCOMPORTAMIENTO",
                     {{"PAR_UEN", Value(i16(1))}, {"PAR_CODIGO", Value(79)}, {"PAR_VALOR", Value("S")}});
        // The invoice's own layout: one line is enough for its PDF.
        fs::create_directories(dir_ / "reportes");
        prueba::writeFile(dir_ / "reportes" / "ComprobanteAjuste.rpt",
                          "report \"Factura\"\npaper A4\nmargins top=12mm bottom=12mm left=12mm "
                          "right=12mm\nfont default \"Sans\" 9\ndetail height=6mm\n"
                          "  field 0 0 FVE_NUMEROCOMPROBANTE width=30mm\nend\n");
        // The reports path takes one folder, and the invoice's small layout is already there, so
        // the shipped waybill template is copied next to it.
        fs::copy_file(reports::carpetaReportesPorDefecto() / "ComprobanteCartaPorte_Email.rpt",
                      dir_ / "reportes" / "ComprobanteCartaPorte_Email.rpt");
        r_->GLO_PathReportes = (dir_ / "reportes").string() + "/";
        codigo("TA", "FS", "ComprobanteAjuste.rpt", 1);
        talonario("TA", 0, 0);
        nota("TA", 9, kFecha, "FS");
        // Stands in for the lookup of recipients. It must give back the folder where the files are
        // written and return true, or there would be no folder to check the archive in.
        servicio_.CargarDestinatariosEmail = [](data::Session& s, std::int16_t, std::int32_t,
                                                const std::string&, const std::string& id,
                                                std::string& carpeta) {
            EXPECT_EQ(id, "FACTURACION_GENERAL");
            carpeta = s.GLO_PathMails;
            return true;
        };
        // Keeps what would have been sent, so a test can look at the archive's name, subject and
        // folder without any mail going out.
        servicio_.EnviarEmailCuenta = [this](data::Session&, const documents::EnvioEmailCuenta& e) {
            envios_.push_back(e);
            return true;
        };
    }
    // A line of the invoice that names weighing ticket 50/`renglon` and its waybill 0003-`numero`.
    void cartaPorte(int renglon, int numero, const char* letra = "A") {
        // The two rows are joined by the ticket: branch 1, number 50 and `renglon` appear in the
        // invoice line's order columns and again as unit, number and sequence of the weighing
        // ticket. Both must be given the same `renglon`, and each waybill a different one.
        prueba::fila(*admin, "FACTURAVENTARENGLON",
                     {{"RVE_TIPOCOMPROBANTE", Value("TA")},
                      {"RVE_CODIGOCOMPROBANTE", Value("FS")},
                      {"RVE_LETRACOMPROBANTE", Value("A")},
                      {"RVE_SUCURSALCOMPROBANTE", Value(i16(1))},
                      {"RVE_NUMEROCOMPROBANTE", Value(9)},
                      {"RVE_CODIGOUENCTA", Value(i16(1))},
                      {"RVE_CODIGOMAE", Value(100)},
                      {"RVE_FECHA", Value(kFecha)},
                      {"RVE_PEDIDOTIPO", Value("RO")},
                      {"RVE_PEDIDOSUCURSAL", Value(i16(1))},
                      {"RVE_PEDIDONUMERO", Value(50)},
                      {"RVE_PEDIDORENGLON", Value(i16(renglon))}});
        prueba::fila(*admin, "ROMANEOSENTRADA",
                     {{"ROE_UENROMANEO", Value(i16(1))},
                      {"ROE_NUMEROROMANEO", Value(50)},
                      {"ROE_SECUENCIA", Value(i16(renglon))},
                      {"ROE_TIPOENTRADA", Value(i16(1))},
                      {"ROE_TIPOCARTAPORTE", Value("CP")},
                      {"ROE_CODIGOCARTAPORTE", Value("CP")},
                      {"ROE_LETRACARTAPORTE", letra ? Value(letra) : Value::null()},
                      {"ROE_SUCUCARTAPORTE", Value(i16(3))},
                      {"ROE_NUMECARTAPORTE", Value(numero)}});
    }
    void enviar() {
        // The substitute service is in place until this function returns, so the whole sending has
        // to happen inside it. An ASSERT that fails here leaves this helper but not the test that
        // called it.
        documents::ServicioEmailSustituto sustituto(servicio_);
        MFRMReimpresionComprobantes& f = abrir(0);
        elegir(1);
        ASSERT_EQ(f.FSPRComprobantes.maxRows(), 1);
        f.SOPTMail.setValue(true);
        f.SCMDImprimir_Click();
    }
    std::vector<std::string> contenido(const std::string& zip) const {
        std::vector<std::string> r;
        for (const archive::ZipEntry& e : archive::listZip(fs::path(s_->GLO_PathMails) / zip))
            r.push_back(e.name);
        // Sorted, so the order in which the files were added to the archive does not matter to the
        // comparisons.
        std::sort(r.begin(), r.end());
        return r;
    }

    static inline const db::DateTime kFecha = db::DateTime::date(2024, 3, 5);
    documents::ServicioEmailCuenta servicio_;
    std::vector<documents::EnvioEmailCuenta> envios_;
};

TEST_P(ReimpresionMail, AnInvoiceOfServicesGoesWithItsWaybillsInOneArchive) {
    // First without waybills, then with two. The order cannot be turned round, as the lines stored
    // in the second pass stay in the database.
    for (bool conCartas : {false, true}) {
        SCOPED_TRACE(conCartas);
        // The fixture's list outlives the pass; without this the second one would see two
        // sendings.
        envios_.clear();
        if (conCartas) {
            cartaPorte(1, 77);
            cartaPorte(2, 78);
        }
        enviar();
        ASSERT_EQ(envios_.size(), 1u);
        EXPECT_EQ(envios_[0].archivo, "ABC-TA-0001A00000009.zip");
        EXPECT_EQ(envios_[0].asunto, "FS 0001-A-00000009");
        EXPECT_EQ(envios_[0].carpeta, s().GLO_PathMails);
        // The archive has the same name in both passes, so the second one also shows that the old
        // file is replaced. The list is in sorted order, where "CP" comes before "TA", to match
        // what contenido gives.
        const std::vector<std::string> esperados =
            conCartas ? std::vector<std::string>{"ABC-CP_0003_00000077.pdf", "ABC-CP_0003_00000078.pdf",
                                                 "ABC-TA-0001A00000009.pdf"}
                      : std::vector<std::string>{"ABC-TA-0001A00000009.pdf"};
        EXPECT_EQ(contenido(envios_[0].archivo), esperados);
        EXPECT_EQ(impreso("TA"), 0);
    }
}

TEST_P(ReimpresionMail, AWaybillThatCouldNotBeExportedStopsItsInvoicesMail) {
    cartaPorte(1, 77);
    // Waybill 77 could be exported, and still nothing goes out: the mail would otherwise reach the
    // customer with one waybill short. Two messages come up, first the one of the empty listing
    // and then the one naming invoice and waybill.
    cartaPorte(2, 78, nullptr);  // its listing finds no row: no PDF
    host_.expectMessage("No hay datos para listar", MsgResult::OK);
    host_.expectMessage(
        "No se envía el comprobante FS 0001-A-00000009: no se pudo exportar la carta de porte "
        "0003-00000078.",
        MsgResult::OK, kAtencion);
    enviar();
    EXPECT_TRUE(envios_.empty());
    // No archive may be left in the mail folder, not even one holding the PDFs that did work.
    EXPECT_FALSE(fs::exists(fs::path(s().GLO_PathMails) / "ABC-TA-0001A00000009.zip"));
}

// The grain documents, each kind from its own table, one voucher of each: the voucher text, the
// description the kind shows, account and name, report, entry/exit mark, code, letter and the
// certificate columns the print reads.
TEST_P(Reimpresion, GrainDocumentsListFromTheirOwnTables) {
    const db::DateTime fecha = db::DateTime::date(2024, 3, 5);
    // Official branch 3001 makes this one AFIP's: the text begins with "COE" and the report
    // becomes "CG  CG ", whatever the code's report says. The "T" in "COE T 3001-     456" comes
    // from CRT_USORETIROTRANSF and not from the voucher's letter, which is A.
    prueba::fila(*admin, "C1116RT",
                 {{"CRT_TIPOC1116RT", Value("RT")},
                  {"CRT_CODIGOC1116RT", Value("C1116")},
                  {"CRT_LETRAC1116RT", Value("A")},
                  {"CRT_SUCUC1116RT", Value(i16(1))},
                  {"CRT_NUMEC1116RT", Value(7)},
                  {"CRT_FECHAEMISION", Value(fecha)},
                  {"CRT_UENDEPOSITANTE", Value(i16(1))},
                  {"CRT_CODIGODEPOSITANTE", Value(100)},
                  {"CRT_RAZONSOCIALDEPOSITANTE", Value("Depositante")},
                  {"CRT_USORETIROTRANSF", Value("T")},
                  {"CRT_SUCUC1116RTOFICIAL", Value(i16(3001))},
                  {"CRT_NUMEC1116RTOFICIAL", Value(456)}});
    // The letter of the certificate columns comes from PAC_AFECTAF1116B, hence "B/1/3" for a
    // voucher of letter A. The branch in it is the voucher's own 1 and not the official 5.
    prueba::fila(*admin, "PARCIALCOMPRA",
                 {{"PAC_TIPOCOMPROBANTE", Value("LP")},
                  {"PAC_CODIGOCOMPROBANTE", Value("LP")},
                  {"PAC_LETRACOMPROBANTE", Value("A")},
                  {"PAC_SUCURSALCOMPROBANTE", Value(i16(1))},
                  {"PAC_NUMEROCOMPROBANTE", Value(3)},
                  {"PAC_FECHA", Value(fecha)},
                  {"PAC_UENPRODUCTOR", Value(i16(1))},
                  {"PAC_CODIGOPRODUCTOR", Value(200)},
                  {"PAC_RAZONSOCIAL", Value("Productor")},
                  {"PAC_DETALLE", Value("Parcial de soja")},
                  {"PAC_AFECTAF1116B", Value("B")},
                  {"PAC_UENOFICIAL", Value(i16(5))},
                  {"PAC_NUMEROOFICIAL", Value(3)}});
    prueba::fila(*admin, "NOTACANJECABEZA",
                 {{"CNC_TIPOCOMPROBANTE", Value("NK")},
                  {"CNC_CODIGOCOMPROBANTE", Value("NCJ")},
                  {"CNC_LETRACOMPROBANTE", Value("A")},
                  {"CNC_SUCURSALCOMPROBANTE", Value(i16(1))},
                  {"CNC_NUMEROCOMPROBANTE", Value(4)},
                  {"CNC_CODIGOUENCTA", Value(i16(1))},
                  {"CNC_CODIGOMAE", Value(100)},
                  {"CNC_FECHA", Value(fecha)},
                  {"CNC_RAZONSOCIALMAE", Value("Canjeador")},
                  {"CNC_DETALLE", Value("Canje por gasoil")}});
    prueba::fila(*admin, "PEDIDOSCABEZA",
                 {{"CPE_TIPOCOMPROBANTE", Value("PG")},
                  {"CPE_CODIGOCOMPROBANTE", Value("PED")},
                  {"CPE_LETRACOMPROBANTE", Value("X")},
                  {"CPE_SUCURSALCOMPROBANTE", Value(i16(1))},
                  {"CPE_NUMEROCOMPROBANTE", Value(8)},
                  {"CPE_FECHA", Value(fecha)},
                  {"CPE_CODIGOUENCTA", Value(i16(1))},
                  {"CPE_CODIGOMAE", Value(200)},
                  {"CPE_RAZONSOCIAL", Value("Cliente del pedido")},
                  {"CPE_OBSERVACION", Value("Entregar el lunes")}});
    // The table has neither code nor letter, so the list shows "VT" and "X" for them. The voucher
    // text starts with the entry or exit mark instead: "S 0001-00000012". That mark also fills the
    // certificate's letter column.
    prueba::fila(*admin, "VALEFLETE",
                 {{"VAF_ENTRADASALIDA", Value("S")},
                  {"VAF_CODIGOUENVALE", Value(i16(1))},
                  {"VAF_NUMEROVALE", Value(12)},
                  {"VAF_FECHA", Value(fecha)},
                  {"VAF_UENTRANSPORTISTA", Value(i16(1))},
                  {"VAF_CODIGOTRANSPORTISTA", Value(200)},
                  {"VAF_OBSERVACIONES", Value("Flete a puerto")}});
    // There is no name column here; the list takes "Cuenta 100" from the account. The destination
    // serves as the description.
    prueba::fila(*admin, "REMITOSCARGACEREAL",
                 {{"RCC_REMITOTIPO", Value("RK")},
                  {"RCC_REMITOCODIGO", Value("RCC")},
                  {"RCC_REMITOLETRA", Value("R")},
                  {"RCC_REMITOSUCURSAL", Value(i16(1))},
                  {"RCC_REMITONUMERO", Value(21)},
                  {"RCC_REMITOFECHA", Value(fecha)},
                  {"RCC_REMITOCODIGOUEN", Value(i16(1))},
                  {"RCC_REMITOCODIGOMAE", Value(100)},
                  {"RCC_DESTINO", Value("Puerto Quequén")}});
    prueba::fila(*admin, "REMITOSCABEZA",
                 {{"CRE_ENTRADASALIDA", Value("E")},
                  {"CRE_TIPOCOMPROBANTE", Value("RG")},
                  {"CRE_CODIGOCOMPROBANTE", Value("REM")},
                  {"CRE_LETRACOMPROBANTE", Value("R")},
                  {"CRE_SUCURSALCOMPROBANTE", Value(i16(1))},
                  {"CRE_NUMEROCOMPROBANTE", Value(30)},
                  {"CRE_FECHA", Value(fecha)},
                  {"CRE_CODIGOUENCTA", Value(i16(1))},
                  {"CRE_CODIGOMAE", Value(100)},
                  {"CRE_RAZONSOCIALMAE", Value("Cuenta 100")},
                  {"CRE_OBSERVACION", Value("Entrega parcial")}});
    codigo("RT", "C1116", "ComprobanteC1116RT.rpt", 2);
    codigo("LP", "LP", "ComprobanteLPG.rpt", 1);
    codigo("NK", "NCJ", "ComprobanteCanje.rpt", 1);
    codigo("PG", "PED", "ComprobantePedido.rpt", 1);
    codigo("VT", "VT", "ComprobanteValeFlete.rpt", 1);
    codigo("RK", "RCC", "ComprobanteRemitoCarga.rpt", 1);
    codigo("RG", "REM", "ComprobanteRemito", 1);
    for (const char* tipo : {"RT", "LP", "NK", "PG", "VT", "RK", "RG"}) talonario(tipo, 0, 0);
    // The delivery notes' book prints on its pre-printed form.
    admin->execute("UPDATE IETCOMPROBSUC SET TCO_FORPREIMPRESO = 'F1 ' WHERE TCO_TIPO = 'RG'");
    struct Fila {
        std::string comprobante, descripcion, cuenta, nombre, reporte, es, codigo, letra, certificado;
    };
    const std::map<std::string, Fila> esperadas = {
        {"RT",
         {"C1116-A 0001-00000007", "COE T 3001-     456", "100", "Depositante", "CG  CG ", " ", "C1116", "A",
          "A/1/7"}},
        {"LP",
         {"LP-A 0001-00000003", "Parcial de soja", "200", "Productor", "ComprobanteLPG.rpt", " ", "LP", "A",
          "B/1/3"}},
        {"NK",
         {"NCJ-A 0001-00000004", "Canje por gasoil", "100", "Canjeador", "ComprobanteCanje.rpt", " ", "NCJ",
          "A", "A/1/4"}},
        {"PG",
         {"PED-X 0001-00000008", "Entregar el lunes", "200", "Cliente del pedido", "ComprobantePedido.rpt",
          " ", "PED", "X", "X/1/8"}},
        {"VT",
         {"S 0001-00000012", "Flete a puerto", "200", "", "ComprobanteValeFlete.rpt", "S", "VT", "X",
          "S/1/12"}},
        {"RK",
         {"RCC-R 0001-00000021", "Puerto Quequén", "100", "Cuenta 100", "ComprobanteRemitoCarga.rpt", " ",
          "RCC", "R", "R/1/21"}},
        {"RG",
         {"REM-R 0001-00000030", "Entrega parcial", "100", "Cuenta 100", "ComprobanteRemito_F1.RPT", "E",
          "REM", "R", "R/1/30"}},
    };
    MFRMReimpresionComprobantes& f = abrir(0);
    // Entry 0 and seven books, one for each kind stored above.
    ASSERT_EQ(f.MDBCComprobante.listCount(), 8);
    for (int libro = 1; libro < f.MDBCComprobante.listCount(); ++libro) {
        f.MDBCComprobante.setFocus();
        elegir(libro);
        const std::string tipo = f.talonarioElegido()->Tipo;
        SCOPED_TRACE(tipo);
        ASSERT_EQ(f.FSPRComprobantes.maxRows(), 1);
        const ui::Grid& g = f.FSPRComprobantes;
        // Looked up by the type of the chosen book, so the order of the combo does not matter. A
        // type that is not in the table throws and fails the test.
        const Fila& e = esperadas.at(tipo);
        EXPECT_EQ(g.text(1, Col::ColFecha), "05/03/2024");
        EXPECT_EQ(g.text(1, Col::ColComprobante), e.comprobante);
        EXPECT_EQ(g.text(1, Col::ColDescripcion), e.descripcion);
        EXPECT_EQ(g.text(1, Col::ColCuenta), e.cuenta);
        EXPECT_EQ(g.text(1, Col::ColNombre), e.nombre);
        EXPECT_EQ(g.text(1, Col::ColReporte), e.reporte);
        EXPECT_EQ(g.text(1, Col::ColEntradaSalida), e.es);
        EXPECT_EQ(g.text(1, Col::ColCodigo), e.codigo);
        EXPECT_EQ(g.text(1, Col::ColLetra), e.letra);
        EXPECT_EQ(g.text(1, Col::ColLetraCertificado) + "/" + g.text(1, Col::ColSucursalCertificado) + "/" +
                      g.text(1, Col::ColNumeroCertificado),
                  e.certificado);
        // Of the seven kinds, "RT" is the one whose official number can be changed from here. The
        // additional copy option is not shown for any of them.
        EXPECT_EQ(f.SCMDNumerooficial.enabled(), tipo == "RT");
        EXPECT_FALSE(f.SCHKCopiaAdicional.visible());
    }
}

// A voucher whose listing cannot be read (here the certificates' listing, which is not there) is not
// printed: the gateway says why, the first print stops there and the book keeps its number.
TEST_P(Reimpresion, AVoucherWhoseListingFailsIsNotPrinted) {
    // Official branch 12 keeps both certificates off AFIP's route, so they must be printed through
    // the listing, which is the step that fails.
    for (int numero : {1, 2})
        prueba::fila(*admin, "C1116RT",
                     {{"CRT_TIPOC1116RT", Value("RT")},
                      {"CRT_CODIGOC1116RT", Value("C1116")},
                      {"CRT_LETRAC1116RT", Value("A")},
                      {"CRT_SUCUC1116RT", Value(i16(1))},
                      {"CRT_NUMEC1116RT", Value(numero)},
                      {"CRT_FECHAEMISION", Value(db::DateTime::date(2024, 3, 5))},
                      {"CRT_UENDEPOSITANTE", Value(i16(1))},
                      {"CRT_CODIGODEPOSITANTE", Value(100)},
                      {"CRT_USORETIROTRANSF", Value("R")},
                      {"CRT_SUCUC1116RTOFICIAL", Value(i16(12))},
                      {"CRT_NUMEC1116RTOFICIAL", Value(numero)}});
    codigo("RT", "C1116", "ComprobanteC1116RT.rpt", 1);
    talonario("RT", 1, 0);
    MFRMReimpresionComprobantes& f = abrir(1);
    elegir(1);
    ASSERT_EQ(f.FSPRComprobantes.maxRows(), 2);
    f.FSPRComprobantes.setSelection(ui::Block::rows(1, 2));
    // One message for a range of two rows: had the run gone on to the second voucher, a second
    // message would have come up unexpected, and TearDown would fail the test.
    host_.expectMessage("No se puede obtener el ADO Recorset", MsgResult::OK);
    f.SCMDImprimir_Click();
    EXPECT_EQ(impresiones(), "");
    EXPECT_EQ(impreso("RT"), 0);
}

// Final purchase settlements ("LF"): each with the first certificate it applies on its date, which
// names AFIP's kind of settlement; its LPG notes once, without certificates; the partial settlements
// that are not final ones. An installation of kind "K" lists only the ones it issued itself.
TEST_P(Reimpresion, FinalSettlementsListWithTheirFirstCertificate) {
    const db::DateTime fecha = db::DateTime::date(2024, 3, 5);
    // FINALCOMPRA and PARCIALCOMPRA have the same columns behind different prefixes, so one helper
    // fills both. The official number is 50 plus the voucher's, which keeps the two apart in the
    // checks: voucher 1 shows as 51. A null `operacion` is stored as null.
    auto liquidacion = [&](const char* tabla, const char* p, const char* cod, int numero, int sucursalOficial,
                           const char* afecta, const char* operacion) {
        const std::string x = p;
        prueba::fila(*admin, tabla,
                     {{x + "TIPOCOMPROBANTE", Value("LF")},
                      {x + "CODIGOCOMPROBANTE", Value(cod)},
                      {x + "LETRACOMPROBANTE", Value("A")},
                      {x + "SUCURSALCOMPROBANTE", Value(i16(1))},
                      {x + "NUMEROCOMPROBANTE", Value(numero)},
                      {x + "FECHA", Value(fecha)},
                      {x + "UENPRODUCTOR", Value(i16(1))},
                      {x + "CODIGOPRODUCTOR", Value(100)},
                      {x + "RAZONSOCIAL", Value("Productor")},
                      {x + "AFECTAF1116B", Value(afecta)},
                      {x + "UENOFICIAL", Value(i16(sucursalOficial))},
                      {x + "NUMEROOFICIAL", Value(50 + numero)},
                      {"TRA_OPERACION", operacion ? Value(operacion) : Value::null()}});
    };
    // Links a certificate to final settlement `numero`. The day, the code in `parcial` and the
    // identification `id` are what decides which certificate of a settlement is the first.
    auto certificadoFinal = [&](int numero, db::DateTime dia, const char* parcial, int id) {
        prueba::fila(*admin, "CERTIFICADOSFINAL",
                     {{"CYF_UENPRODUCTOR", Value(i16(1))},
                      {"CYF_CODIGOPRODUCTOR", Value(100)},
                      {"CYF_FECHAOPERACION", Value(dia)},
                      {"CYF_CODIGOCOMPROBANTEPARCIAL", Value(parcial)},
                      {"CYF_TIPOCOMPROBANTEFINAL", Value("LF")},
                      {"CYF_CODIGOCOMPROBANTEFINAL", Value("LF1")},
                      {"CYF_LETRACOMPROBANTEFINAL", Value("A")},
                      {"CYF_SUCURSALCOMPROBANTEFINAL", Value(i16(1))},
                      {"CYF_NUMEROCOMPROBANTEFINAL", Value(numero)},
                      {"TRA_IDENTIFICACION", Value(id)}});
    };
    // Settlement 1 has three certificates. Identification 1 is the lowest but is dated the day
    // before, so it does not count; of the two of 5 March, 4 comes before 9. Its code "LF" makes
    // the settlement a "LIQ", where either of the "AJ" ones would not speak of a settlement.
    liquidacion("FINALCOMPRA", "FIC_", "LF1", 1, 3001, "B", "M");
    certificadoFinal(1, fecha, "AJ", 9);
    certificadoFinal(1, fecha, "LF", 4);  // the first of the day: a settlement
    certificadoFinal(1, db::DateTime::date(2024, 3, 4), "AJ", 1);
    liquidacion("FINALCOMPRA", "FIC_", "LF1", 2, 12, "C", "M");
    certificadoFinal(2, fecha, "AJ", 3);
    // An LPG note without any certificate: the join to the certificates must not make it
    // disappear, nor list it twice.
    liquidacion("FINALCOMPRA", "FIC_", "NDLPG", 3, 3001, "B", nullptr);
    liquidacion("PARCIALCOMPRA", "PAC_", "PLF", 4, 12, "B", "M");
    liquidacion("PARCIALCOMPRA", "PAC_", "LF", 5, 12, "B", "M");  // a final one: listed as such
    codigo("LF", "LF1", "ComprobanteFinalCompra.rpt", 2);
    codigo("LF", "NDLPG", "ComprobanteFinalCompra.rpt", 1);
    codigo("LF", "PLF", "ComprobanteLPG.rpt", 1);
    codigo("LF", "LF", "ComprobanteLPG.rpt", 1);
    talonario("LF", 0, 0);
    MFRMReimpresionComprobantes& f = abrir(0);
    elegir(1);
    EXPECT_TRUE(f.SCHKCopiaAdicional.visible());
    EXPECT_TRUE(f.SCMDNumerooficial.enabled());
    EXPECT_EQ(columna(Col::ColNumero), (std::vector<std::string>{"1", "2", "3", "4"}));
    // Branch 3001 gives 1 and 3 AFIP's kind and service in place of the report; 2 and 4, of branch
    // 12, keep the report of their code.
    EXPECT_EQ(columna(Col::ColReporte), (std::vector<std::string>{"LIQ LPG", "ComprobanteFinalCompra.rpt",
                                                                  "LIQ LPG", "ComprobanteLPG.rpt"}));
    EXPECT_EQ(columna(Col::ColDescripcion),
              (std::vector<std::string>{"COE B 3001-      51", "CAC C   12-      52", "COE B 3001-      53",
                                        "CAC B   12-      54"}));
    EXPECT_EQ(columna(Col::ColLetraCertificado), (std::vector<std::string>{"B", "C", "B", "B"}));

    // AFIP's settlement: its PDF by the official number, kind and service from the report.
    ASSERT_TRUE(f.LeerFilaComprobante(1));
    EXPECT_EQ(f.AutorizacionFila, "COE");
    EXPECT_EQ(f.SucursalCertificado, 3001);
    EXPECT_EQ(f.NumeroCertificado, 51);
    EXPECT_EQ(f.TipoComprobanteAFIP, "LIQ");
    EXPECT_EQ(f.ServicioAFIP, "LPG");

    prueba::fila(*admin, "PARAMETROSLIQUIDACION",
                 {{"PAL_REGISTRO", Value(i16(1))}, {"PAL_TIPOEMPRESA", Value("K")}});
    // The session keeps the settlement parameters in memory, so a row added to the table has to be
    // read again. The form stays open, and the list picks up the new kind when the grid is
    // entered.
    business::LeerParametrosLiquidacion(s(), 1, "L", "", s().GLO_RsParametrosLiquidacion);
    f.FSPRComprobantes_GotFocus();
    // Settlement 3 drops out; it is the one stored with a null TRA_OPERACION.
    EXPECT_EQ(columna(Col::ColNumero), (std::vector<std::string>{"1", "2", "4"}));
}

// The settlements' listing belongs to the grain settlements, not built yet: the settlement's number
// stands in for it.
const db::Registration kLiquidacionSustituta{
    {"List_ComprobanteFinalCompra",
     {{"TIPOCOMPROBANTE", db::adVarChar},
      {"CODIGOCOMPROBANTE", db::adVarChar},
      {"LETRACOMPROBANTE", db::adVarChar},
      {"SUCURSALCOMPROBANTE", db::adSmallInt},
      {"NUMEROCOMPROBANTE", db::adInteger},
      {"FECHA", db::adVarChar},
      {"CODIGOUENCTA", db::adSmallInt},
      {"CODIGOMAE", db::adInteger}},
     std::nullopt,
     [](db::ProcedureCall& c) {
         // Uses two of the eight arguments, counted from 0: the type (0) and the number (4), once
         // for each table, because a settlement may be in either. The column is called NUMERO in
         // the first SELECT, which names it for the whole union; the templates of the next test
         // print it by that name.
         c.addResult(c.connection().query(
             "SELECT FIC_NUMEROCOMPROBANTE AS NUMERO FROM FINALCOMPRA WHERE FIC_TIPOCOMPROBANTE = ? AND "
             "FIC_NUMEROCOMPROBANTE = ? UNION ALL SELECT PAC_NUMEROCOMPROBANTE FROM PARCIALCOMPRA WHERE "
             "PAC_TIPOCOMPROBANTE = ? AND PAC_NUMEROCOMPROBANTE = ?",
             {c.arg(0), c.arg(4), c.arg(0), c.arg(4)}));
     }}};

// An internal settlement ("LI") that is its own official one prints once; another of form "B" prints on
// the settlement parameters' "B" template with its voucher code's copies, fed by the settlement's
// listing. The official number shows as the row's mark.
TEST_P(Reimpresion, AnInternalSettlementPrintsOnItsOwnForm) {
    const db::DateTime fecha = db::DateTime::date(2024, 3, 5);
    // Voucher 11 has official number 11, its own; voucher 12 has 99. That difference decides below
    // which template each one gets and how many copies.
    for (const auto& [tabla, p, numero, oficial] :
         std::initializer_list<std::tuple<const char*, std::string, int, int>>{
             {"FINALCOMPRA", "FIC_", 11, 11}, {"PARCIALCOMPRA", "PAC_", 12, 99}}) {
        prueba::fila(*admin, tabla,
                     {{p + "TIPOCOMPROBANTE", Value("LI")},
                      {p + "CODIGOCOMPROBANTE", Value("LIQ")},
                      {p + "LETRACOMPROBANTE", Value("A")},
                      {p + "SUCURSALCOMPROBANTE", Value(i16(1))},
                      {p + "NUMEROCOMPROBANTE", Value(numero)},
                      {p + "FECHA", Value(fecha)},
                      {p + "UENPRODUCTOR", Value(i16(1))},
                      {p + "CODIGOPRODUCTOR", Value(100)},
                      {p + "RAZONSOCIAL", Value("Productor")},
                      {p + "AFECTAF1116B", Value("B")},
                      {p + "UENOFICIAL", Value(i16(12))},
                      {p + "NUMEROOFICIAL", Value(oficial)}});
    }
    prueba::fila(*admin, "PARAMETROSLIQUIDACION",
                 {{"PAL_REGISTRO", Value(i16(1))}, {"PAL_REPORTEB", Value("LiquidacionFormB.rpt")}});
    // Reads the "B" template's name into the session. It has to come after the row is stored and
    // before the print.
    business::LeerParametrosLiquidacion(s(), 1, "L", "", s().GLO_RsParametrosLiquidacion);
    codigo("LI", "LIQ", "ComprobanteFinalCompra.rpt", 3);
    talonario("LI", 1, 10);
    // Each template says which it is; the printer keeps each job's file.
    fs::create_directories(dir_ / "reportes");
    // The two templates differ in the words they print in front of the number, so the text of a
    // PDF tells which one it was made with.
    for (const auto& [archivo, nombre] : {std::pair{"ComprobanteFinalCompra.rpt", "Formulario propio"},
                                          std::pair{"LiquidacionFormB.rpt", "Formulario B"}})
        prueba::writeFile(dir_ / "reportes" / archivo,
                          std::string("report \"Liquidación\"\npaper A4\nfont default \"Sans\" 9\n"
                                      "detail height=6mm\n  field 0 0 {\"") +
                              nombre + " \" & NUMERO} width=80mm\nend\n");
    r_->GLO_PathReportes = (dir_ / "reportes").string() + "/";
    fs::create_directories(dir_ / "trabajos");
    // Logs its arguments as the usual script does, then walks through them to keep the last, the
    // file to print, and copies it to a folder. The copy is named after the count of files already
    // there: the first job gives 0.pdf and the second 1.pdf.
    prueba::writeScript(dir_ / "lp-copia", "printf '%s\\n' \"$@\" >> '" + (dir_ / "impresiones").string() +
                                               "'\nfor a; do ultimo=$a; done\n"
                                               "cp \"$ultimo\" '" +
                                               (dir_ / "trabajos").string() + "'/$(ls '" +
                                               (dir_ / "trabajos").string() + "' | wc -l).pdf\n");
    r_->ProgramaImpresion = (dir_ / "lp-copia").string();
    MFRMReimpresionComprobantes& f = abrir(1);
    elegir(1);
    ASSERT_EQ(f.FSPRComprobantes.maxRows(), 2);
    // The official numbers 11 and 99 appear in the column that shows the entry or exit mark for
    // other kinds.
    EXPECT_EQ(columna(Col::ColEntradaSalida), (std::vector<std::string>{"11", "99"}));
    EXPECT_EQ(columna(Col::ColDescripcion),
              (std::vector<std::string>{"INT B   12-      11", "INT B   12-      99"}));
    f.FSPRComprobantes.setSelection(ui::Block::rows(1, 2));
    f.SCMDImprimir_Click();
    const std::string lp = impresiones();
    // The search starts one character past the first "-n", so it finds the second job's. The five
    // characters compared below are "-n", a line break, the copies and another line break.
    const std::size_t segundo = lp.find("-n\n", lp.find("-n\n") + 1);
    ASSERT_NE(segundo, std::string::npos) << lp;
    // Voucher 11 prints one copy although its code asks for 3; the 3 apply to voucher 12, which
    // goes on form "B".
    EXPECT_EQ(lp.substr(lp.find("-n\n"), 5), "-n\n1\n") << lp;
    EXPECT_EQ(lp.substr(segundo, 5), "-n\n3\n") << lp;
    EXPECT_NE(prueba::pdfText(dir_ / "trabajos" / "0.pdf").find("Formulario propio 11"), std::string::npos);
    EXPECT_NE(prueba::pdfText(dir_ / "trabajos" / "1.pdf").find("Formulario B 12"), std::string::npos);
    EXPECT_EQ(impreso("LI"), 12);
}

// A freight voucher ("VT") prints on the shipped template through the freight voucher's listing, the
// one its print after a remito's save uses.
TEST_P(Reimpresion, AFreightVoucherPrintsThroughItsListing) {
    // The printed total is the sum of the three amounts: 1500 + 250 + 0 = 1750, expected in the
    // PDF as "1,750.00".
    prueba::fila(*admin, "VALEFLETE",
                 {{"VAF_ENTRADASALIDA", Value("S")},
                  {"VAF_CODIGOUENVALE", Value(i16(1))},
                  {"VAF_NUMEROVALE", Value(12)},
                  {"VAF_FECHA", Value(db::DateTime::date(2024, 3, 5))},
                  {"VAF_UENTRANSPORTISTA", Value(i16(1))},
                  {"VAF_CODIGOTRANSPORTISTA", Value(200)},
                  {"VAF_IMPORTEFLETE", Value(1500.0)},
                  {"VAF_IMPORTETIERRA", Value(250.0)},
                  {"VAF_IMPORTEADICIONALCEREAL", Value(0.0)},
                  {"VAF_OBSERVACIONES", Value("Flete a puerto")},
                  {"VAF_OBSERVACIONESFLETE", Value("Flete a puerto")}});
    codigo("VT", "VT", "ComprobanteValeFlete.rpt", 1);
    talonario("VT", 1, 0);
    // The shipped templates are used here, not one written by the test, so the checks on the text
    // cover the real layout together with its listing.
    r_->GLO_PathReportes = reports::carpetaReportesPorDefecto().string() + "/";
    fs::create_directories(dir_ / "trabajos");
    // Keeps only the last argument, the file to print, under a fixed name; one job is expected, so
    // it needs no numbering.
    prueba::writeScript(dir_ / "lp-copia", "for a; do ultimo=$a; done\ncp \"$ultimo\" '" +
                                               (dir_ / "trabajos").string() + "'/vale.pdf\n");
    r_->ProgramaImpresion = (dir_ / "lp-copia").string();
    MFRMReimpresionComprobantes& f = abrir(1);
    elegir(1);
    ASSERT_EQ(f.FSPRComprobantes.maxRows(), 1);
    f.SCMDImprimir_Click();
    // The listing is asked by the voucher's unit, 1, and its number, 12, the same pair the PDF
    // shows as "Nº 1-12".
    EXPECT_EQ(f.TextoSQL, "Exec List_ComprobanteValeFlete '1', '12'");
    const std::string texto = prueba::pdfText(dir_ / "trabajos" / "vale.pdf");
    for (const char* esperado :
         {"VALE DE FLETE", "Nº 1-12", "05/03/2024", "Cuenta 200", "1,750.00", "Flete a puerto"})
        EXPECT_NE(texto.find(esperado), std::string::npos) << esperado << "\n" << texto;
}

// A TEST_P does not run until its suite is instantiated, and a derived fixture is a suite of its
// own, so each of the three classes needs its line. A new fixture derived from Reimpresion needs
// one too. The plain TEST cases touch no database and are run once.
ORV_ON_BOTH_ENGINES(Reimpresion);
ORV_ON_BOTH_ENGINES(ReimpresionMail);
ORV_ON_BOTH_ENGINES(ReimpresionRetenciones);

}  // namespace
