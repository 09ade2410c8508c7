// The voucher-book register: its filters, the books it lists page by page, the choice it hands back,
// the permission every way of opening a book asks, the listing of pending forms and the main menu's
// item.
#include "app/menu/AccionesMenu.h"
#include "app/menu/MFRMMenuPrincipal.h"
#include "app/menu/Registro.h"
#include "lookups/voucher_books/IEMFRMGrillaTalonariosComprobantes.h"
#include "lookups/voucher_books/IEMFRMTalonariosComprobantes.h"
#include "reports/MFRMCrystalReportViewer.h"
#include "tests/lookups/voucher_books/Talonarios.h"

namespace {

using lookups::IEMFRMGrillaTalonariosComprobantes;
using talonariostest::kCai;
using talonariostest::kCuitEmpresa;
using talonariostest::kCuitProveedor;
using G = IEMFRMGrillaTalonariosComprobantes;

// Fixture of the register's tests. abrir() returns the window before it is shown, so that a test
// can still set filters and flags; the books are read when the grid takes the focus, which is why
// the tests call Ssprtabla.setFocus() before looking at rows. Action 0 consults, 5 selects a book
// for a caller and 6 maintains the books; 4 is used here for the grain books.
class Grilla : public talonariostest::Talonarios {
  protected:
    std::unique_ptr<G> abrir(std::uint8_t accion) {
        auto f = std::make_unique<G>(s());
        f->Action = accion;
        f->primeractivacion = true;
        return f;
    }
    // The grid's first column over its rows (the CUITs as shown).
    static std::vector<std::string> filas(const ui::Grid& g, int columna) {
        // Rows count from 1. The column is the caller's choice, so this also serves for columns
        // other than the CUIT. On a long list, reading cells may load further pages.
        std::vector<std::string> out;
        for (int r = 1; r <= g.maxRows(); ++r) out.push_back(g.text(r, columna));
        return out;
    }
    // A protected button of the register, enabled from a level above the user's.
    void sinPermiso(const std::string& boton) {
        // The row ties the permission to this form and to the button named. It stays in the
        // database, so within a test whatever opens afterwards is bound by it too.
        admin->execute(
            "INSERT INTO SEG_TRANSACCIONES (TNS_NOMBRESUBSISTEMA, TNS_NOMBREFORMULARIO, TNS_NOMBREOBJETO, "
            "TNS_INDEXOBJETO, TNS_DESCRIPCION, TNS_NIVELVISIBLE, TNS_NIVELENABLED, TNS_NIVELCONTRASENIA) "
            "VALUES ('Orvanel', 'IEMFRMGrillaTalonariosComprobantes', ?, 0, 'x', 0, 9, 0)",
            {db::Value(boton)});
    }
};
ORV_ON_BOTH_ENGINES(Grilla);

TEST_P(Grilla, SelectionWithAVoucherNumberListsTheBooksThatHoldIt) {
    // Of the five books two hold number 1234 for this CUIT and letter A: 1001 to 2000 and 1200 to
    // 1300. The first ends at 1000, the fourth has letter B and the fifth belongs to another CUIT,
    // although both of their ranges contain the number. The CAIs differ so that the rows can be
    // told apart.
    libro(kCuitProveedor, "FA", "A", 1, 1, 1000, "11111111111111");
    libro(kCuitProveedor, "FA", "A", 1, 1001, 2000, "22222222222222");
    libro(kCuitProveedor, "**", "A", 1, 1200, 1300, "33333333333333");
    libro(kCuitProveedor, "FA", "B", 1, 1, 5000, "44444444444444");
    libro("30500000011", "FA", "A", 1, 1, 5000, "55555555555555");
    auto f = abrir(5);
    // Filters handed over by the caller are fixed: their fields come up disabled, and the focus
    // goes to one that was left open.
    f->ParCuit = kCuitProveedor;
    f->ParLetra = "A";
    f->ParComprobante = 1234;
    f->show();
    EXPECT_EQ(f->caption(), "Selección de Talonario de Comprobantes");
    EXPECT_FALSE(f->FmskCuit.enabled());
    EXPECT_EQ(f->FmskCuit.text(), "20-12345678-6");
    EXPECT_EQ(f->FtxtCuitDe.text(), "Cuenta Corriente");
    EXPECT_FALSE(f->FintComprobante.enabled());
    EXPECT_FALSE(f->ScmdListar.visible());
    EXPECT_EQ(f->activeControl(), &f->FintPuntoVenta) << "the first filter not given";
    f->Ssprtabla.setFocus();
    // The book for any type ("**") first: it shows an empty type, then its expiry and its forms.
    EXPECT_EQ(filas(f->Ssprtabla, G::ColCai), (std::vector<std::string>{"33333333333333", "22222222222222"}));
    EXPECT_EQ(f->Ssprtabla.text(1, G::ColTipo), "");
    EXPECT_EQ(f->Ssprtabla.text(2, G::ColTipo), "FA");
    EXPECT_EQ(f->Ssprtabla.text(1, G::ColCuit), "20-12345678-6");
    EXPECT_EQ(f->Ssprtabla.text(1, G::ColVencimiento), "31/12/2025");
    // Both ends count: 1300 - 1200 + 1 = 101 forms.
    EXPECT_EQ(f->Ssprtabla.text(1, G::ColTotal), "101");
    EXPECT_TRUE(f->SCMDSeleccionar.enabled());
    f->Ssprtabla.userClickCell(2, 1);
    f->Ssprtabla.userClickCell(1, 1);
    // Choosing closes the window and leaves the book's CAI, expiry and fiscal controller mark in
    // the Sal_ members, where the caller picks them up.
    f->clickControl(f->SCMDSeleccionar);
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(f->Sal_Cai, "33333333333333");
    EXPECT_EQ(f->Sal_VtoCai, db::DateTime::date(2025, 12, 31));
    EXPECT_EQ(f->Sal_ControladorFiscal, "N");
}

TEST_P(Grilla, TheCaiButtonsGetNothingBackWhenNoBookIsChosen) {
    libro(kCuitProveedor, "FA", "A", 1, 1, 1000);
    // The opening below is modal and does not return until the window closes, so the user's part
    // is registered first and runs while the window is up. A handler that did not close it would
    // leave the test waiting.
    host_.onModal("IEMFRMGrillaTalonariosComprobantes", [](ui::Form& f) {
        auto& g = static_cast<G&>(f);
        g.Ssprtabla.setFocus();
        g.clickControl(g.SCMDSalir);
    });
    // Here the window is opened by name, the way other forms do it: values go in through
    // propiedades and the Sal_ members come back in resultado.
    forms::Apertura a{s(), "IEMFRMGrillaTalonariosComprobantes"};
    a.propiedades = {{"primeractivacion", db::Value(true)},
                     {"Action", db::Value::byte(5)},
                     {"ParCuit", db::Value(kCuitProveedor)},
                     {"Sal_Cai", db::Value("valor previo")}};
    ASSERT_TRUE(forms::AbrirFormulario(a));
    // Sal_Cai went in with an earlier value and comes back empty, so leaving without a choice
    // cannot be mistaken for choosing that CAI. The date comes back as 01/01/1900, which stands
    // for no date.
    EXPECT_EQ(a.resultado["Sal_Cai"].toText(), "");
    EXPECT_EQ(a.resultado["Sal_VtoCai"].toDate(), db::DateTime::date(1900, 1, 1));
    EXPECT_EQ(a.resultado["Sal_ControladorFiscal"].toText(), "");
    // A double click on a book chooses it.
    host_.onModal("IEMFRMGrillaTalonariosComprobantes", [](ui::Form& f) {
        auto& g = static_cast<G&>(f);
        g.Ssprtabla.setFocus();
        g.Ssprtabla.userDblClickCell(1, 1);
    });
    forms::Apertura b{s(), "IEMFRMGrillaTalonariosComprobantes"};
    // The same opening as before, so the way the user leaves the window is the only difference.
    b.propiedades = a.propiedades;
    ASSERT_TRUE(forms::AbrirFormulario(b));
    EXPECT_EQ(b.resultado["Sal_Cai"].toText(), kCai);
    EXPECT_EQ(b.resultado["Sal_VtoCai"].toDate(), db::DateTime::date(2025, 12, 31));
    // And so does Enter on it.
    host_.onModal("IEMFRMGrillaTalonariosComprobantes", [](ui::Form& f) {
        auto& g = static_cast<G&>(f);
        g.Ssprtabla.setFocus();
        g.pressKey(ui::keys::Return);
    });
    forms::Apertura c{s(), "IEMFRMGrillaTalonariosComprobantes"};
    c.propiedades = a.propiedades;
    ASSERT_TRUE(forms::AbrirFormulario(c));
    EXPECT_EQ(c.resultado["Sal_Cai"].toText(), kCai);
}

TEST_P(Grilla, FiveHundredBooksReadOnePageAndMoreAsTheUserScrolls) {
    {
        // Book i covers i * 100 + 1 to i * 100 + 100: 1 to 100, 101 to 200 and so on, up to 49901
        // to 50000. That makes the first number of grid row r equal to (r - 1) * 100 + 1, which
        // the checks below use.
        auto w = admin->bulkWriter("COMPROBANTES", {"CBT_CUIT", "CBT_TIPO", "CBT_LETRA", "CBT_PUNTOVENTA",
                                                    "CBT_PRIMERNUMERO", "CBT_ULTIMONUMERO", "CBT_CAI"});
        for (int i = 0; i < 500; ++i)
            w->addRow({kCuitProveedor, "FA", "A", "1", std::to_string(i * 100 + 1),
                       std::to_string(i * 100 + 100), kCai});
        w->finish();
    }
    auto f = abrir(6);
    f->show();
    EXPECT_EQ(f->caption(), "Actualización de Talonarios de Comprobantes");
    // There is no book to consult until the grid has been filled; the button comes alive with the
    // first rows.
    EXPECT_FALSE(f->SCMDConsultar.enabled());
    f->Ssprtabla.setFocus();
    // The reader of pages must exist once the grid has the focus; the counts below go through this
    // pointer.
    ASSERT_NE(f->PR_Det_Comprobantes(), nullptr);
    // The grid already knows its full length, although only the first page has been read.
    EXPECT_EQ(f->Ssprtabla.maxRows(), 500);
    // Row 21 is the last of the first page: 20 * 100 + 1 = 2001. Reading it costs no further page.
    EXPECT_EQ(f->Ssprtabla.text(21, G::ColPrimero), "2001");
    EXPECT_EQ(f->PR_Det_Comprobantes()->LecturasPagina(), 1) << "one page of 21 books";
    EXPECT_TRUE(f->SCMDConsultar.enabled());
    // End jumps to row 500 and reads the page that holds it, skipping those between: two reads in
    // total, where going through the 500 books 21 at a time would take 24. The count must be
    // checked before row 22 is looked at, because reading a cell can itself load a page.
    f->pressKey(ui::keys::End);
    EXPECT_EQ(f->Ssprtabla.activeRow(), 500);
    EXPECT_EQ(f->Ssprtabla.text(500, G::ColPrimero), "49901");
    EXPECT_EQ(f->PR_Det_Comprobantes()->LecturasPagina(), 2);
    EXPECT_EQ(f->Ssprtabla.text(22, G::ColPrimero), "2101");
    EXPECT_EQ(f->PR_Det_Comprobantes()->LecturasPagina(), 3) << "row 22 is on the next page";
}

TEST_P(Grilla, ABookForAnyTypeAsksItsPendingFormsWithAnEmptyType) {
    libro(kCuitProveedor, "**", "A", 1, 1, 10);
    // Forms 3, 4 and 7 of the book from 1 to 10 are used, which leaves three runs free: 1 to 2, 5
    // to 6 and 8 to 10.
    for (int numero : {3, 4, 7})
        prueba::fila(*admin, "IECTASCTES",
                     {{"DEU_TIPOENTIDAD", db::Value(std::int16_t{1})},
                      {"DEU_CODIGOUEN", db::Value(std::int16_t{1})},
                      {"DEU_CODIGOMAE", db::Value(300)},
                      {"DEU_TIPOCONCTACTE", db::Value("FA")},
                      {"DEU_CONCEPTOCTACTE", db::Value("FAC")},
                      {"DEU_LETRACBANTE", db::Value("A")},
                      {"DEU_PUNTOVENTACBANTE", db::Value(std::int16_t{1})},
                      {"DEU_NUMEROCBANTE", db::Value(numero)},
                      {"DEU_FECHACBANTE", db::Value(db::DateTime::date(2024, 3, 1))},
                      {"DEU_CUOTA", db::Value(std::int16_t{1})},
                      {"DEU_FECHADEUDA", db::Value(db::DateTime::date(2024, 3, 1))}});
    std::string texto;
    int filasListadas = 0;
    host_.onModal("MFRMCrystalReportViewer", [&](ui::Form& v) {
        auto& visor = static_cast<reports::MFRMCrystalReportViewer&>(v);
        texto = visor.TextoSQL;
        // -1 marks a viewer that got no record set, so it cannot pass for an empty listing.
        filasListadas = visor.GLO_RsReporte ? visor.GLO_RsReporte->recordCount() : -1;
        visor.clickControl(visor.SCMDSalir);
    });
    auto f = abrir(0);
    f->show();
    // The listing is about the book the grid stands on, so the grid needs its rows and the focus
    // before the button is pressed.
    f->Ssprtabla.setFocus();
    f->clickControl(f->ScmdListar);
    // The book's "**" goes to the procedure as an empty type, followed by letter, point of sale,
    // first and last number, each as quoted text.
    EXPECT_EQ(texto, "Exec List_FormulariosFaltantes '', 'A', '1', '1', '10'");
    EXPECT_EQ(filasListadas, 3);
    // The runs of forms no voucher used.
    db::RecordSet rs = db::Catalogue::global()
                           .execText(*admin, "Exec List_FormulariosFaltantes '', 'A', '1', '1', '10'")
                           .firstResult();
    std::vector<std::string> tramos;
    for (; !rs.eof(); rs.moveNext())
        tramos.push_back(rs["DESDE"].toText() + "-" + rs["HASTA"].toText() + ":" + rs["CANTIDAD"].toText());
    EXPECT_EQ(tramos, (std::vector<std::string>{"1-2:2", "5-6:2", "8-10:3"}));

    // A grain book's runs leave out the forms its own documents used and those eliminated under its
    // kind at its point of sale; a book of one form lists it; each row names the book.
    for (int n : {2, 3})
        prueba::fila(*admin, "CERTIFICADOS",
                     {{"CDO_TIPOCERTIFICADO", db::Value("CD")},
                      {"CDO_UENOFICIAL", db::Value(std::int16_t{5})},
                      {"CDO_NUMEROOFICIAL", db::Value(n)}});
    // The first row eliminates form 5 under kind 1, the certificates' kind. The second eliminates
    // form 2 under kind 0, which the LF book of letter A answers to.
    for (auto [tipo, n] : {std::pair<int, int>{1, 5}, {0, 2}})
        prueba::fila(*admin, "ELIMINADOSPARAONCCA",
                     {{"EPO_TIPOONCCACOMPROBANTE", db::Value(static_cast<std::int16_t>(tipo))},
                      {"EPO_UENOFICIAL", db::Value(std::int16_t{5})},
                      {"EPO_NUMEROOFICIAL", db::Value(n)}});
    // CD from 1 to 10 loses 2 and 3 as used and 5 as eliminated, leaving 1, 4 and 6 to 10. LF from
    // 1 to 3 loses only 2: the certificate numbered 3 is not its document, so 3 remains. The last
    // call has an empty type, hence the blank at the start of its row, and its single form 9 gives
    // a run from 9 to 9.
    const struct {
        const char* llamada;
        std::vector<std::string> tramos;
    } casos[] = {
        {"Exec List_FormulariosFaltantes 'CD', 'A', '5', '1', '10'",
         {"CD A 5 1-1:1", "CD A 5 4-4:1", "CD A 5 6-10:5"}},
        {"Exec List_FormulariosFaltantes 'LF', 'A', '5', '1', '3'", {"LF A 5 1-1:1", "LF A 5 3-3:1"}},
        {"Exec List_FormulariosFaltantes '', 'A', '1', '9', '9'", {" A 1 9-9:1"}},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.llamada);
        std::vector<std::string> t;
        for (db::RecordSet r = db::Catalogue::global().execText(*admin, k.llamada).firstResult(); !r.eof();
             r.moveNext())
            t.push_back(r["TIPO"].toText() + " " + r["LETRA"].toText() + " " + r["PUNTOVENTA"].toText() +
                        " " + r["DESDE"].toText() + "-" + r["HASTA"].toText() + ":" + r["CANTIDAD"].toText());
        EXPECT_EQ(t, k.tramos);
    }
}

TEST_P(Grilla, EveryWayOfOpeningABookAsksThePermissionOfConsultar) {
    libro(kCuitProveedor, "FA", "A", 1, 1, 100);
    // The handler counts the windows opened and checks that each came up for viewing, with the
    // stored book in it.
    int abiertas = 0;
    host_.onModal("IEMFRMTalonariosComprobantes", [&](ui::Form& f) {
        auto& e = static_cast<lookups::IEMFRMTalonariosComprobantes&>(f);
        ++abiertas;
        EXPECT_EQ(e.Action, 4);
        EXPECT_EQ(e.FintUltimoComprobante.text(), "100");
        e.clickControl(e.SCMDSalir);
    });
    // The allowed round has to come first: the row written by sinPermiso() stays and would refuse
    // it as well.
    for (bool permitido : {true, false}) {
        SCOPED_TRACE(permitido ? "allowed" : "refused");
        if (!permitido) sinPermiso("SCMDConsultar");
        abiertas = 0;
        auto f = abrir(6);
        f->show();
        f->Ssprtabla.setFocus();
        if (!permitido)
            for (int i = 0; i < 3; ++i)
                host_.expectMessage("Usuario NO AUTORIZADO a ejecutar la Transaccion Seleccionada",
                                    ui::MsgResult::OK);
        f->Ssprtabla.userDblClickCell(1, 1);
        f->pressKey(ui::keys::Return);
        f->clickControl(f->SCMDConsultar);
        // The double click and Enter answer to the button's permission too, so a refusal leaves
        // the count at 0 for the three of them.
        EXPECT_EQ(abiertas, permitido ? 3 : 0);
        f->clickControl(f->SCMDSalir);
    }
}

TEST_P(Grilla, AnAddedBookIsWhereTheCursorGoes) {
    // The two stored books leave room for 101 to 200 between them, so the new one belongs in row 2
    // and not at the end.
    libro(kCuitProveedor, "FA", "A", 1, 1, 100);
    libro(kCuitProveedor, "FA", "A", 1, 201, 300);
    // The handler takes the place of a user who adds a book: it leaves a key in the edit window
    // and closes it. The register goes by that key when it gets control back.
    host_.onModal("IEMFRMTalonariosComprobantes", [](ui::Form& f) {
        auto& e = static_cast<lookups::IEMFRMTalonariosComprobantes&>(f);
        EXPECT_EQ(e.Action, 1);
        // A book typed in and saved, as the edit window's tests do it (the key it hands back).
        e.GS_Cla_CUIT = kCuitProveedor;
        e.GS_Cla_TIPO = "FA";
        e.GS_Cla_LETRA = "A";
        e.GI_Cla_PUNTOVENTA = 1;
        e.GL_Cla_PRIMERNUMERO = 101;
        e.clickControl(e.SCMDSalir);
    });
    auto f = abrir(6);
    f->show();
    f->Ssprtabla.setFocus();
    // The row is stored after the grid was filled with two books. Seeing three afterwards shows
    // that the register read them again, and did not merely move its cursor.
    libro(kCuitProveedor, "FA", "A", 1, 101, 200);
    f->clickControl(f->SCMDAgregar);
    EXPECT_EQ(f->Ssprtabla.maxRows(), 3);
    EXPECT_EQ(f->Ssprtabla.activeRow(), 2);
    EXPECT_EQ(f->Ssprtabla.text(2, G::ColPrimero), "101");
}

TEST_P(Grilla, TheGrainBooksShowTheirFormsUsedEliminatedAndPending) {
    // These four types are set up as grain books. The register lists the books of such types,
    // which is what keeps the FA book below out of it.
    for (auto [tipo, descripcion] : {std::pair<const char*, const char*>{"CD", "Certificado"},
                                     {"LF", "Liquidación final"},
                                     {"CE", "Carta de porte"},
                                     {"RT", "Retiro y transferencia"}})
        prueba::fila(*admin, "IETCOMPROBSUC",
                     {{"TCO_TIPO", db::Value(tipo)},
                      {"TCO_SUCURSAL", db::Value(std::int16_t{5})},
                      {"TCO_LETRA", db::Value("A")},
                      {"TCO_TIPOTALONARIO", db::Value(std::int16_t{2})},
                      {"TCO_DESCRIPCION", db::Value(descripcion)}});
    libro(kCuitEmpresa, "CD", "A", 5, 1, 10);
    libro(kCuitEmpresa, "LF", "B", 5, 101, 110);
    libro(kCuitEmpresa, "LF", "C", 5, 401, 410);
    libro(kCuitEmpresa, "CE", "A", 5, 201, 210);
    libro(kCuitEmpresa, "RT", "A", 5, 301, 310);
    libro(kCuitEmpresa, "FA", "A", 1, 1, 100);  // a CAI book: not listed
    // Certificate 3 is there twice and must count once: two forms used, not three.
    for (int n : {2, 3, 3})
        prueba::fila(*admin, "CERTIFICADOS",
                     {{"CDO_TIPOCERTIFICADO", db::Value("CD")},
                      {"CDO_UENOFICIAL", db::Value(std::int16_t{5})},
                      {"CDO_NUMEROOFICIAL", db::Value(n)}});
    // A settlement's forms can be used by partial and by final documents: 101 comes from a partial
    // and 102 from a final one, and both count for the book of letter B.
    prueba::fila(*admin, "PARCIALCOMPRA",
                 {{"PAC_TIPOCOMPROBANTE", db::Value("LF")},
                  {"PAC_CODIGOCOMPROBANTE", db::Value("LFP")},
                  {"PAC_AFECTAF1116B", db::Value("B")},
                  {"PAC_UENOFICIAL", db::Value(std::int16_t{5})},
                  {"PAC_NUMEROOFICIAL", db::Value(101)}});
    prueba::fila(*admin, "FINALCOMPRA",
                 {{"FIC_TIPOCOMPROBANTE", db::Value("LF")},
                  {"FIC_AFECTAF1116B", db::Value("B")},
                  {"FIC_UENOFICIAL", db::Value(std::int16_t{5})},
                  {"FIC_NUMEROOFICIAL", db::Value(102)}});
    // The same kind of document marked C counts for the C book: the mark, matched with the book's
    // letter, separates the two LF books.
    prueba::fila(*admin, "PARCIALCOMPRA",
                 {{"PAC_TIPOCOMPROBANTE", db::Value("LF")},
                  {"PAC_CODIGOCOMPROBANTE", db::Value("LFP")},
                  {"PAC_AFECTAF1116B", db::Value("C")},
                  {"PAC_UENOFICIAL", db::Value(std::int16_t{5})},
                  {"PAC_NUMEROOFICIAL", db::Value(401)}});
    prueba::fila(*admin, "CARTAPORTE",
                 {{"POR_TIPOCARTAPORTE", db::Value("CE")},
                  {"POR_SUCUCARTAPORTE", db::Value(std::int16_t{5})},
                  {"POR_NUMECARTAPORTE", db::Value(203)}});
    // The document has a number of its own, 9, and an official one, 305. Only the official number
    // falls within the book from 301 to 310, and that is the one counted.
    prueba::fila(*admin, "C1116RT",
                 {{"CRT_TIPOC1116RT", db::Value("RT")},
                  {"CRT_SUCUC1116RTOFICIAL", db::Value(std::int16_t{5})},
                  {"CRT_NUMEC1116RT", db::Value(9)},
                  {"CRT_NUMEC1116RTOFICIAL", db::Value(305)}});
    // The first number of each pair is the kind under which the form was eliminated: 1 for CD, 2
    // for RT, 3 for LF of letter B, 4 for LF of letter C and 5 for CE. The pair 4, 109 has a
    // number from the B book's range under the C book's kind, so it counts for neither.
    for (auto [tipo, n] :
         {std::pair<int, int>{1, 5}, {3, 108}, {3, 110}, {4, 109}, {4, 402}, {5, 204}, {2, 306}})
        prueba::fila(*admin, "ELIMINADOSPARAONCCA",
                     {{"EPO_TIPOONCCACOMPROBANTE", db::Value(static_cast<std::int16_t>(tipo))},
                      {"EPO_UENOFICIAL", db::Value(std::int16_t{5})},
                      {"EPO_NUMEROOFICIAL", db::Value(n)}});
    auto f = abrir(4);
    f->LOC_CAC = true;
    // For this opening the CUIT travels in through Sal_Cai, a member that otherwise carries a CAI
    // out.
    f->Sal_Cai = kCuitEmpresa;
    f->show();
    f->Ssprtabla.setFocus();
    ASSERT_EQ(f->Ssprtabla.maxRows(), 5);
    // Joins the type with the columns from ColTotal to ColPendientes and skips those between, so
    // it depends on the order of the column constants.
    auto fila = [&](int r) {
        std::string t;
        for (int c = G::ColTipo; c <= G::ColPendientes; ++c)
            if (c == G::ColTipo || c >= G::ColTotal) t += "/" + f->Ssprtabla.text(r, c);
        return t;
    };
    // Certificates 2 and 3 used, 5 eliminated; the settlement B's forms 101 and 102 used, 108 and 110
    // eliminated; the settlement C's 401 used, 402 eliminated (109 is C's kind out of its range); the
    // waybill's 203 used, 204 eliminated; the withdrawal's 305 used, 306 eliminated.
    std::vector<std::string> filas;
    for (int r = 1; r <= 5; ++r) filas.push_back(fila(r));
    // After the type come total, used, eliminated and pending, where pending is what remains: 10 -
    // 2 - 1 = 7 for CD and 10 - 2 - 2 = 6 for LF of letter B. The rows follow type and letter, not
    // the order in which the books were stored.
    EXPECT_EQ(filas, (std::vector<std::string>{"/CD/10/2/1/7", "/CE/10/1/1/8", "/LF/10/2/2/6", "/LF/10/1/1/8",
                                               "/RT/10/1/1/8"}));
    EXPECT_FALSE(f->Ssprtabla.colHidden(G::ColPendientes));
}

TEST_P(Grilla, OutsideTheGrainBooksTheUsageColumnsAreHidden) {
    // LOC_CAC is left unset here, in contrast to the test above. The columns are settled on
    // showing the window, so the grid needs no focus.
    auto f = abrir(6);
    f->show();
    EXPECT_TRUE(f->Ssprtabla.colHidden(G::ColUtilizados));
    EXPECT_TRUE(f->Ssprtabla.colHidden(G::ColPendientes));
    EXPECT_FALSE(f->MCHKSoloVencidos.visible());
}

// The main menu's item: the register of the company's own books in mode 0.
class GrillaDesdeMenu : public Grilla {};
// To GoogleTest a derived fixture is a suite of its own, so the instantiation of Grilla does not
// cover it.
ORV_ON_BOTH_ENGINES(GrillaDesdeMenu);

TEST_P(GrillaDesdeMenu, TheMenuOpensTheCompanysOwnBooks) {
    // The menu opens the register by name, so the forms have to be registered before the action
    // runs.
    menu::RegistrarFormularios();
    libro(kCuitEmpresa, "FA", "A", 1, 1, 100);  // numbered at point of sale 1: an own book
    libro(kCuitEmpresa, "FA", "A", 9, 1, 100);  // not numbered there
    libro(kCuitProveedor, "FA", "A", 1, 1, 100);
    // The checks inside the handler run only if the window opens. Without this flag a menu item
    // that opened nothing would pass the test.
    bool abierta = false;
    host_.onModal("IEMFRMGrillaTalonariosComprobantes", [&](ui::Form& f) {
        auto& g = static_cast<G&>(f);
        abierta = true;
        EXPECT_EQ(g.Action, 0);
        EXPECT_TRUE(g.LOC_Propios);
        EXPECT_FALSE(g.LOC_CAC);
        EXPECT_EQ(g.caption(), "Consulta de Talonarios de Comprobantes");
        EXPECT_EQ(g.FmskCuit.text(), "30-71234567-1");
        EXPECT_TRUE(g.FmskCuit.readOnly());
        EXPECT_TRUE(g.MCHKSoloVencidos.visible());
        // The date proposed is the day before the session's, the same day the edit window's tests
        // use for an expired CAI.
        EXPECT_EQ(g.FPDTFecha.text(), "04/03/2024");
        for (ui::Button* b : {&g.SCMDConsultar, &g.SCMDAgregar, &g.SCMDEliminar, &g.SCMDModificar,
                              &g.SCMDSeleccionar, &g.ScmdListar})
            EXPECT_TRUE(b->visible() && b->enabled()) << b->name();
        g.Ssprtabla.setFocus();
        // One book is left of the three: the one at point of sale 9 is not numbered there, and the
        // last belongs to a supplier.
        EXPECT_EQ(filas(g.Ssprtabla, G::ColPuntoVenta), (std::vector<std::string>{"1"}));
        g.clickControl(g.SCMDSalir);
    });
    menu::MFRMMenuPrincipal m(s());
    m.EjecutarAccion(*menu::BuscarAccion("NovedadesTalonariosComprobantes"));
    EXPECT_TRUE(abierta);
}

}  // namespace
