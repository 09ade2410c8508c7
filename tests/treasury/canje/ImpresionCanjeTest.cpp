// Printing a stored canje: the listing copy of its header and of each section's lines as the grids
// show them, the print choices (the copy removed only, printed copies, the preview, the PDFs, the mail's
// first refusals), a refused permission, and the certificates that go with the prints. On both engines.
#include "reports/MFRMCrystalReportViewer.h"
#include "tests/support/ImpresoraPrueba.h"
#include "tests/treasury/SalidasCertificados.h"
#include "tests/treasury/canje/Canjes.h"

#include <filesystem>
#include <memory>
#include <regex>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace canjestest;
namespace fs = std::filesystem;
namespace imp = treasury::canje::impresion;

// Fixture for printing a stored canje through its real form. A test opens the form with ver, fills
// fields or grids as a user would, picks an entry of McboImprime and clicks ScmdListar; it then
// reads the LST_ tables through admin and the printed output through salidas_.
class ImpresionCanje : public Canjes {
  protected:
    void SetUp() override {
        Canjes::SetUp();
        // A skip raised in the base SetUp returns from that function alone, so without this check
        // the lines below would go on to use s() and admin in a test already marked as skipped.
        if (IsSkipped()) return;
        salidas_ = std::make_unique<tesoreriatest::SalidasCertificados>(s(), *admin, "canje-impresion");
        // A canje of branch 1, where the certificates' books are.
        caratula(1, 50);
    }
    // The canje in view with the test's report output; `usuario` sees it open.
    void ver(const std::function<void(IEMFRMCanjes&)>& usuario, std::int16_t sucursal = 5,
             std::int32_t numero = 123) {
        // The report output is attached before usuario runs, because any listing made there prints
        // through it. The form gets a plain pointer, so salidas_ keeps ownership and must outlive
        // the form. A failed ASSERT inside usuario leaves that lambda alone: the exit click still
        // runs and closes the form.
        abrir(
            4,
            [&](IEMFRMCanjes& f) {
                f.Reportes = salidas_->reportes.get();
                usuario(f);
                f.clickControl(f.ScmdSalir);
            },
            sucursal, numero);
    }
    // Selects by the entry's item data, not by its position, so the tests can pass the imp::
    // constants whatever the order of the combo.
    static void elegir(ui::ComboBox& c, long dato) { c.setListIndex(c.findItemData(dato)); }
    // Grows the grid when row r is missing but never shrinks it, and writes just the cells given.
    // An empty list therefore adds a blank row, and a row filled before keeps the cells that are
    // not named again.
    static void fila(ui::Grid& g, int r, const std::vector<std::pair<int, std::string>>& celdas) {
        if (g.maxRows() < r) g.setMaxRows(r);
        for (const auto& [c, v] : celdas) g.setValue(r, c, v);
    }
    // Counts the rows of the three listing tables with no filter by key, so 0 means that nothing
    // at all is staged. A canje listed without any lines counts 1, its header.
    int filasCopia() {
        return contar("SELECT COUNT(*) FROM LST_CARATULAS") +
               contar("SELECT COUNT(*) FROM LST_CARATULASIMPDET") +
               contar("SELECT COUNT(*) FROM LST_CARATULASVAL");
    }
    // Null gets its own mark so that an expectation can tell it from an empty string; the header
    // without account has both.
    static std::string texto(const db::Value& v) { return v.isNull() ? "<null>" : v.toText(); }
    // Null reads as zero here, so a comparison of amounts does not tell an empty column from a
    // stored 0.
    static db::Currency monto(const db::Value& v) { return v.isNull() ? db::Currency{} : v.toCurrency(); }
    fs::path mails() const { return salidas_->raiz / "Exportaciones" / "Mails"; }

    // Created in SetUp once the base has its session and connection; it stays null in a skipped
    // test.
    std::unique_ptr<tesoreriatest::SalidasCertificados> salidas_;
};

ORV_ON_BOTH_ENGINES(ImpresionCanje);

// The header: with the account its key, name, grouping and recipient; without one (UEN or code 0) the
// empty values and zeros; a foreign canje's incoming total at its rate.
TEST_P(ImpresionCanje, TheHeaderWithAndWithoutAccount) {
    // enMoneda is the incoming total of 100 divided by cambio: 100 / 1 = 100 in the first case and
    // 100 / 4 = 25 in the second.
    struct Caso {
        const char* nombre;
        bool sinCuenta;
        const char *moneda, *cambio, *enMoneda;
    } casos[] = {{"account in pesos", false, "1", "1", "100"},
                 {"no account in dollars", true, "2", "4", "25"}};
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        ver([&](IEMFRMCanjes& f) {
            // Clearing the code alone is enough to lose the account: the UEN is left as loaded,
            // yet CAR_UENCUENTA is expected to be 0 as well.
            if (k.sinCuenta) f.LOC_CodigoCuenta = 0;
            // Address and CUIT are filled in both cases, so their empty columns in the case
            // without account show that the listing drops them, not that they were never there.
            f.LOC_Domicilio = "Ruta 9 km 300";
            f.LOC_Cuit = "30-11111111-1";
            f.FintMoneda.setValue(k.moneda);
            f.FdblCambio.setValue(k.cambio);
            f.FdblTotalIngresos.setValue("100");
            elegir(f.McboImprime, imp::UnaCopia);
            f.clickControl(f.ScmdListar);
        });
        EXPECT_TRUE(host().messages().empty());
        // Read after ver has closed the form, so the copy has to survive it. Both cases list the
        // same key, 5-123, and the second one's values must be found in the row read first.
        db::RecordSet c =
            admin->query("SELECT * FROM LST_CARATULAS WHERE CAR_SUCURSAL = 5 AND CAR_CARATULA = 123");
        ASSERT_FALSE(c.eof());
        EXPECT_EQ(texto(c["CAR_TITULO"]), "CANJE CONTABLE");
        EXPECT_EQ(texto(c["CAR_FECHABAJA"]), "01/01/1900");
        EXPECT_EQ(texto(c["CAR_TIPCONCTACTE"]), "CB");
        EXPECT_EQ(texto(c["CAR_MONEDA"]), k.moneda);
        EXPECT_EQ(monto(c["CAR_TOTALMONEDA"]), db::Currency::parse(k.enMoneda));
        EXPECT_EQ(monto(c["CAR_NETOMONEDA"]), db::Currency::parse(k.enMoneda));
        EXPECT_EQ(monto(c["CAR_TOTALLOCAL"]), db::Currency::parse("100"));
        EXPECT_EQ(texto(c["CAR_ULTIMAIMPUTACION"]), "1");
        const std::pair<const char*, const char*> conCuenta[] = {{"CAR_CODIGOENTIDAD", "000010000001001"},
                                                                 {"CAR_NOMBREENTIDAD", "Agro Norte S.A."},
                                                                 {"CAR_UENCUENTA", "1"},
                                                                 {"CAR_CODIGOCUENTA", "1001"},
                                                                 {"CAR_NOMBRERECIBO", "Agro Norte S.A."},
                                                                 {"CAR_DOMICILIORECIBO", "Ruta 9 km 300"},
                                                                 {"CAR_CUIT", "30-11111111-1"}};
        // Three kinds of empty are expected without an account: null for the entity's key and
        // name, 0 for the numeric columns and an empty string for the recipient's data. Swapping
        // one for another fails the test.
        const std::pair<const char*, const char*> sinCuenta[] = {
            {"CAR_CODIGOENTIDAD", "<null>"}, {"CAR_NOMBREENTIDAD", "<null>"}, {"CAR_AGRUPACION", "0"},
            {"CAR_UENCUENTA", "0"},          {"CAR_CODIGOCUENTA", "0"},       {"CAR_NOMBRERECIBO", ""},
            {"CAR_DOMICILIORECIBO", ""},     {"CAR_CODIGOPOSTAL", "0"},       {"CAR_CUIT", ""}};
        // The two arrays differ in length and so in type; copying each into a vector gives both
        // branches of the conditional one common type to loop over.
        for (const auto& [columna, valor] : k.sinCuenta
                                                ? std::vector(std::begin(sinCuenta), std::end(sinCuenta))
                                                : std::vector(std::begin(conCuenta), std::end(conCuenta)))
            EXPECT_EQ(texto(c[columna]), valor) << columna;
    }
}

// What each section stages: an empty middle row is staged, the empty last row is not; the D/C notes in
// their own currency and rate; the sundry lines on the other side; only the applied withholdings, each
// under its own row's group; the values by their direction.
TEST_P(ImpresionCanje, EachSectionStagesItsRows) {
    // The certificates must exist before the listing, since one printed copy takes those of the
    // applied withholdings with it. That is also why this test works on canje 1-50.
    for (std::int32_t id : {77, 78}) salidas_->certificado(id, "Agro Norte S.A.");
    ver(
        [&](IEMFRMCanjes& f) {
            // Column 17 holds the side and 25 the local amount. Rows 2 and 4 are both blank: row 2
            // has a filled row after it and is staged as group 2, while row 4 closes the grid and
            // is dropped.
            fila(f.SsprCtaCte, 1, {{5, "FC"}, {6, "FAC"}, {17, "D"}, {25, "100"}});
            fila(f.SsprCtaCte, 2, {});
            fila(f.SsprCtaCte, 3, {{5, "FC"}, {6, "FAC"}, {17, "H"}, {25, "50"}});
            fila(f.SsprCtaCte, 4, {});
            // Currency 2 in column 21, rate 4 in column 24 and 100 in column 25 give a staged net
            // of 100 / 4 = 25 in currency and 100 in local money.
            fila(f.SsprDCCtaCte, 1,
                 {{1, "55"},
                  {6, "NDCJ"},
                  {10, "7"},
                  {18, "Ajuste"},
                  {20, "D"},
                  {21, "2"},
                  {24, "4"},
                  {25, "100"}});
            fila(f.SsprVarios, 1, {{4, "FC"}, {5, "FAC"}, {13, "D"}, {21, "10"}});
            fila(f.SsprVarios, 2, {{4, "FC"}, {5, "FAC"}, {13, "H"}, {21, "5"}});
            fila(f.SsprRetenciones, 1,
                 {{1, "77"}, {2, "RB"}, {3, "B4396"}, {4, "B4396"}, {12, "1000"}, {13, "10"}});
            // This row has neither a certificate in column 1 nor an amount in column 13, so it is
            // not staged. The next row still keeps its own place, 400003 and not 400002.
            fila(f.SsprRetenciones, 2, {{2, "RB"}, {3, "B4396"}, {4, "B4396"}, {6, "3"}});
            fila(f.SsprRetenciones, 3,
                 {{1, "78"}, {2, "RB"}, {3, "B4396"}, {4, "B4396"}, {12, "1000"}, {13, "5"}});
            // The incoming value carries 19000101 as its issue date and the outgoing one carries
            // none; both are expected to be staged with an empty date.
            fila(f.SsprValoresIng, 1, {{1, "1"}, {4, "Efectivo"}, {10, "19000101"}, {25, "10"}});
            fila(f.SsprValoresEgr, 1, {{1, "1"}, {4, "Efectivo"}, {25, "20"}});
            elegir(f.McboImprime, imp::UnaCopia);
            f.clickControl(f.ScmdListar);
        },
        1, 50);
    EXPECT_TRUE(host().messages().empty());
    // grupo is (section - 1) * 100000 plus the grid row: row 2 of section 4 gives 300002. The rows
    // must stay in ascending order of grupo, because the loop below walks them in step with the
    // ordered query.
    struct Linea {
        int grupo;
        const char *seccion, *lado, *moneda, *enMoneda, *local;
    } esperadas[] = {
        {1, "1", "D", "0", "100", "100"},    {2, "1", "<null>", "0", "0", "0"},
        {3, "1", "H", "0", "50", "50"},      {100001, "2", "D", "2", "25", "100"},
        {300001, "4", "H", "0", "10", "10"}, {300002, "4", "D", "0", "5", "5"},
        {400001, "5", "D", "1", "0", "10"},  {400003, "5", "D", "1", "0", "5"},
    };
    db::RecordSet l = admin->query("SELECT * FROM LST_CARATULASIMPDET ORDER BY IMD_GRUPOLINEA");
    for (const Linea& e : esperadas) {
        SCOPED_TRACE(e.grupo);
        ASSERT_FALSE(l.eof());
        EXPECT_EQ(l["IMD_GRUPOLINEA"].toInt32(), e.grupo);
        EXPECT_EQ(texto(l["IMD_SECCION"]), e.seccion);
        EXPECT_EQ(texto(l["IMD_AFECTACION"]), e.lado);
        EXPECT_EQ(texto(l["IMD_MONEDA"]), e.moneda);
        // The withholdings' net in currency is not compared, so the "0" in their expected rows is
        // a mere filler.
        if (e.grupo < 400000) {
            EXPECT_EQ(monto(l["IMD_NETOMONEDA"]), db::Currency::parse(e.enMoneda));
        }
        EXPECT_EQ(monto(l["IMD_NETOLOCAL"]), db::Currency::parse(e.local));
        l.moveNext();
    }
    // Catches any row staged beyond the expected ones, such as the blank last row or the
    // withholding that was not applied.
    EXPECT_TRUE(l.eof());
    db::RecordSet dc = admin->query("SELECT * FROM LST_CARATULASIMPDET WHERE IMD_GRUPOLINEA = 100001");
    // The key is the letter D, the branch in five digits and the number in ten: 00001 and
    // 0000000055. The reference below splits the code NDCJ into ND and CJ and ends with the text
    // of column 18.
    EXPECT_EQ(texto(dc["IMD_CLAVEMOVIMIENTO"]), "D000010000000055");
    EXPECT_EQ(texto(dc["IMD_CODIGOCTACTE"]), "7");
    EXPECT_EQ(monto(dc["IMD_CAMBIO"]), db::Currency::parse("4"));
    EXPECT_EQ(texto(dc["IMD_REFERENCIA"]), "ND-CJ-D-1-55-28/11/2024-Ajuste");
    std::vector<std::string> valores;
    for (db::RecordSet v = admin->query("SELECT * FROM LST_CARATULASVAL ORDER BY VAL_VALORINGEGR"); !v.eof();
         v.moveNext())
        valores.push_back(texto(v["VAL_VALORINGEGR"]) + "/" + texto(v["VAL_FECHAEMISION"]));
    EXPECT_EQ(valores, (std::vector<std::string>{"1/", "2/"}));
}

// The print choices: "No Imprime" removes the copy and prints nothing; one and two copies; the
// preview prints nothing; the PDFs go under the mail folder and no copy is printed; the mail stops at
// a canje without account. A refused permission touches nothing.
TEST_P(ImpresionCanje, ThePrintChoices) {
    // One open form serves every allowed choice, so each round also shows that the form still
    // works after the one before it.
    ver([&](IEMFRMCanjes& f) {
        bool visto = false;
        host().onModal("MFRMCrystalReportViewer", [&](ui::Form& v) {
            visto = true;
            v.clickControl(dynamic_cast<reports::MFRMCrystalReportViewer&>(v).SCMDSalir);
        });
        // The order matters. NoImprime follows a round that left one row, so its 0 shows a real
        // removal; Pantalla follows DosCopias and still finds 1, so a new listing replaces the old
        // copy instead of adding to it. Two copies print twice but stage once.
        struct Caso {
            long opcion;
            std::size_t impresos;
            int filas;
            bool previa;
        } casos[] = {{imp::UnaCopia, 1, 1, false},
                     {imp::NoImprime, 0, 0, false},
                     {imp::DosCopias, 2, 1, false},
                     {imp::Pantalla, 0, 1, true}};
        for (const Caso& k : casos) {
            SCOPED_TRACE(k.opcion);
            salidas_->limpiarImpresos();
            visto = false;
            elegir(f.McboImprime, k.opcion);
            f.clickControl(f.ScmdListar);
            EXPECT_EQ(salidas_->impresos().size(), k.impresos);
            // With nothing printed this loop checks nothing; the size comparison above covers that
            // case.
            for (const std::string& t : salidas_->textosImpresos())
                EXPECT_NE(t.find("CANJE CONTABLE"), std::string::npos) << t;
            EXPECT_EQ(filasCopia(), k.filas);
            EXPECT_EQ(visto, k.previa);
            EXPECT_TRUE(f.ScmdListar.enabled());
            EXPECT_TRUE(f.SfrmFondo.enabled());
        }

        salidas_->limpiarImpresos();
        salidas_->abreviatura("ACO");
        elegir(f.McboImprime, imp::Pdf);
        host().expectMessage("PDF guardado en ", ui::MsgResult::OK, "Exportación a PDF");
        f.clickControl(f.ScmdListar);
        EXPECT_TRUE(salidas_->impresos().empty());
        const std::vector<fs::path> pdfs = tesoreriatest::SalidasCertificados::archivos(mails());
        // Guards pdfs[0]. On failure the rest of this lambda, the mail part included, is skipped,
        // but the form is closed and the refused permission is still tested.
        ASSERT_EQ(pdfs.size(), 1u);
        const std::string nombre = pdfs[0].filename().string();
        EXPECT_NE(host().lastMessage()->text.find(nombre), std::string::npos) << "the box names the file";
        // Only the digits of the date and time are left free. Branch 5 is padded to four digits
        // and number 123 to eight, after the abbreviation set above and the code CB.
        EXPECT_TRUE(std::regex_match(
            nombre, std::regex(R"(ACO-CB-0005-00000123  \d\d-\d\d-\d{4} \d\dhrs \d\dmin \d\dseg \.PDF)")))
            << nombre;
        EXPECT_NE(prueba::pdfText(pdfs[0]).find("CANJE CONTABLE"), std::string::npos);

        s().GLO_EnvioEmail = "N";
        host().expectMessage("El envío de mails no está configurado", ui::MsgResult::OK,
                             "Mensaje de Validacion");
        elegir(f.McboImprime, imp::Mail);
        f.clickControl(f.ScmdListar);
        // Mail has to be enabled again before the account is cleared, or the click would meet the
        // first refusal once more and never reach this one.
        s().GLO_EnvioEmail = "S";
        f.FintUenCuenta.setValue("0");
        host().expectMessage("Servicio de Mails, sólo para Orvanel", ui::MsgResult::OK,
                             "Mensaje de Validacion");
        f.clickControl(f.ScmdListar);
        // Zero pending answers proves that the expected boxes really came up, the PDF one
        // included.
        EXPECT_EQ(host().pendingAnswers(), 0u);
        EXPECT_TRUE(salidas_->impresos().empty());
    });

    // Denied only now, since the rounds above need the permission; the form is then opened afresh.
    objetoDenegado("SCMDListar", 0);
    const int antes = filasCopia();
    ver([&](IEMFRMCanjes& f) {
        salidas_->limpiarImpresos();
        // NoImprime is the choice that deletes rows, so it is the one where a refusal coming too
        // late could change the count.
        elegir(f.McboImprime, imp::NoImprime);
        host().expectMessage("Usuario NO AUTORIZADO a ejecutar la Transaccion Seleccionada",
                             ui::MsgResult::OK);
        f.clickControl(f.ScmdListar);
        EXPECT_EQ(filasCopia(), antes);
        EXPECT_TRUE(salidas_->impresos().empty());
    });
}

// The certificates of the applied withholdings go with the printed copies, after the first one; a
// preview prints none.
TEST_P(ImpresionCanje, TheCertificatesGoWithThePrintedCopies) {
    for (std::int32_t id : {77, 78}) salidas_->certificado(id, "Agro Norte S.A.");
    struct Caso {
        long opcion;
        // The certificate jobs expected, without the report itself. Rows 1 and 3 below carry "10"
        // and "4" as their fourth value and give one job each; row 2 carries "0" and gives none.
        std::vector<std::string> trabajos;
    } casos[] = {{imp::UnaCopia, {"B4396 3", "B4396 3"}}, {imp::Pantalla, {}}};
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.opcion);
        salidas_->limpiarImpresos();
        host().onModal("MFRMCrystalReportViewer", [&](ui::Form& v) {
            v.clickControl(dynamic_cast<reports::MFRMCrystalReportViewer&>(v).SCMDSalir);
        });
        ver(
            [&](IEMFRMCanjes& f) {
                tesoreriatest::SalidasCertificados::retencion(f.SsprRetenciones, 1,
                                                              {"77", "RB", "B4396", "10", "5"});
                tesoreriatest::SalidasCertificados::retencion(f.SsprRetenciones, 2,
                                                              {"78", "RB", "B4396", "0", ""});
                tesoreriatest::SalidasCertificados::retencion(f.SsprRetenciones, 3,
                                                              {"78", "RB", "B4396", "4", ""});
                elegir(f.McboImprime, k.opcion);
                f.clickControl(f.ScmdListar);
            },
            1, 50);
        EXPECT_TRUE(host().messages().empty());
        EXPECT_EQ(salidas_->trabajos(), k.trabajos);
        // A stored canje records no certificate number.
        EXPECT_EQ(salidas_->ultimoImpreso("RB"), 0);
    }
}

}  // namespace

// The canje's own cheques after its report: the chequebook's description taken after the staging, the
// offer to print its cheques once the report ran (and before the PDF), the column emptied afterwards.
TEST_P(ImpresionCanje, TheOwnChequesAreOfferedAfterTheReport) {
    // The value 12 ties this data together: the account's BCT_CAUT_FORMATO, the code in
    // IETCOMPROBTCODIGO and the branch in IETCOMPROBSUC. With bank 77 and account 123/1 in the
    // grid, it leads to the description quoted in the question.
    admin->execute(
        "INSERT INTO IEBANCOS (BCO_CODIGO, BCO_ABREVIATURA, BCO_DENOMINACION) VALUES (77, 'GAL', "
        "'Banco de Galicia')");
    prueba::fila(*admin, "IEBANCOSCUENTA",
                 {{"BCT_CODIGOBANCO", std::int16_t{77}},
                  {"BCT_CODIGOCTACTE", "123/1"},
                  {"BCT_DENOMINACION", "Cuenta corriente"},
                  {"BCT_FECHABAJA", db::DateTime::date(1900, 1, 1)},
                  {"BCT_CAUT_FORMATO", std::int16_t{12}}});
    prueba::fila(*admin, "IETCOMPROBTCODIGO",
                 {{"TCC_TIPO", "FC"},
                  {"TCC_CODIGO", "12"},
                  {"TCC_DENOMINACION", "CHEQUERA GALICIA"},
                  {"TCC_IMPRIME", "S"}});
    prueba::fila(*admin, "IETCOMPROBSUC",
                 {{"TCO_TIPO", "FC"},
                  {"TCO_SUCURSAL", std::int16_t{12}},
                  {"TCO_LETRA", "0"},
                  {"TCO_DESCRIPCION", "CHEQUERA GALICIA"},
                  {"TCO_NUMEROIMPRESO", std::int32_t{100}},
                  {"TCO_NUMEROINICIO", std::int32_t{103}},
                  {"TCO_NUMEROFINAL", std::int32_t{150}}});
    ver([&](IEMFRMCanjes& f) {
        std::vector<std::string> pasos;
        host().onModal("MFRMCrystalReportViewer", [&](ui::Form& v) {
            pasos.push_back("previa");
            v.clickControl(dynamic_cast<reports::MFRMCrystalReportViewer&>(v).SCMDSalir);
        });
        // The grid is emptied first because fila would leave earlier cells in place, and what a
        // previous round wrote in column 27 must not reach the next.
        const auto chequePropio = [&] {
            f.SsprValoresEgr.setMaxRows(0);
            fila(f.SsprValoresEgr, 1, {{1, "2"}, {6, "77"}, {7, "123/1"}, {13, "1"}});
        };
        struct Caso {
            long opcion;
            bool pregunta;
        } casos[] = {{imp::NoImprime, false}, {imp::Pantalla, true}, {imp::Pdf, true}};
        for (const Caso& k : casos) {
            SCOPED_TRACE(k.opcion);
            pasos.clear();
            chequePropio();
            elegir(f.McboImprime, k.opcion);
            // The question is queued ahead of the PDF box, in the order in which they should
            // appear. Answering No keeps any cheque from being printed.
            if (k.pregunta)
                host().expectMessage("Desea Imprimir los cheques de la chequera: CHEQUERA GALICIA ?",
                                     ui::MsgResult::No);
            if (k.opcion == imp::Pdf)
                host().expectMessage("PDF guardado en ", ui::MsgResult::OK, "Exportación a PDF");
            f.clickControl(f.ScmdListar);
            EXPECT_EQ(host().pendingAnswers(), 0u);
            // Checked in every round, also under NoImprime, where no question is asked.
            EXPECT_EQ(f.SsprValoresEgr.text(1, 27), "");
            if (k.opcion == imp::Pantalla) {
                EXPECT_EQ(pasos, std::vector<std::string>{"previa"});
            }
        }
        // The rounds share one mail folder, so a single file means that only the PDF choice wrote
        // there.
        EXPECT_EQ(tesoreriatest::SalidasCertificados::archivos(mails()).size(), 1u);
    });
}
