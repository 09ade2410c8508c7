// Printing a value transfer: the listing copy written from what the form shows (the header, the
// accounting lines, the incoming and outgoing values), the print choices, a failing writer or print
// that leaves the previous copy and the stored transfer whole, the printing after a save and the
// report's PDF. On both engines.
#include "platform/db/Catalogue.h"
#include "reports/Reportes.h"
#include "tests/support/CatalogoConFalla.h"
#include "tests/support/EsperasEstacion.h"
#include "tests/support/ImpresoraPrueba.h"
#include "tests/support/Scratch.h"
#include "tests/treasury/transfer/Transferencias.h"
#include "treasury/library/ListadoCaratula.h"

#include <filesystem>
#include <memory>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using namespace transferenciastest;
namespace fs = std::filesystem;

// Each test gets a session whose reports go to a test printer, plus the accounting master data the
// lines refer to. The helpers fill the form's grids as a user would and then read the LST_ tables,
// so a check compares what was on screen with what was staged.
class ImpresionTransferencia : public Transferencias {
  protected:
    void SetUp() override {
        Transferencias::SetUp();
        // A skip in the base SetUp returns only from that function, so this one must stop too,
        // before it uses a session or connection that may not be there.
        if (IsSkipped()) return;
        impresora_ = std::make_unique<prueba::ImpresoraPrueba>(s(), "transferencia-impresion");
        // Group 1, code 25 is the concept the tests type in a grid as "0125"; it comes back as
        // "1.25" with the key 000010000000025.
        admin->execute(
            "INSERT INTO IECONCONTABLES (CCT_SUCURSAL, CCT_GRUPOCONTABLE, CCT_CODIGO, CCT_DENOMINACION) "
            "VALUES (1, 1, 25, 'Gastos bancarios')");
        // The level widths 1, 1, 2, 2 and 3 add up to nine digits, so 110102001 is shown as
        // 1.1.01.02.001. The entity 9 is the one expected as IMD_TIPOENTIDAD in each accounting
        // line.
        admin->execute(
            "UPDATE IEPARAMETROS SET PAR_CTB_NIVELCODCTA = 5, PAR_CTB_DIGITOSNIVEL1 = 1, "
            "PAR_CTB_DIGITOSNIVEL2 "
            "= 1, PAR_CTB_DIGITOSNIVEL3 = 2, PAR_CTB_DIGITOSNIVEL4 = 2, PAR_CTB_DIGITOSNIVEL5 = 3, "
            "PAR_ENT_CONTABILIDAD = 9");
        // Must follow the UPDATE: the session works with the parameters loaded here, and a change
        // in the table alone would not reach it.
        treasury::IECargarParametros(s());
        admin->execute("INSERT INTO IECTBPLANCUENTAS (CTA_CODIGOCUENTA, CTA_DENOMINACION) VALUES (?, 'Caja')",
                       {Value(kCuenta)});
    }
    // The transfer 1-20 (or `numero`) in a mode, with the test's report output; `usuario` sees it open.
    void usar(std::uint8_t accion, const std::function<void(IEMFRMTransfValores&)>& usuario,
              std::int32_t numero = 20) {
        abrir(
            accion,
            [&](IEMFRMTransfValores& f) {
                // Set before `usuario` runs, so that whatever it prints goes to the test printer.
                // A failed ASSERT inside `usuario` returns from that callback only, and the exit
                // click below still closes the form.
                f.Reportes = &impresora_->reportes;
                usuario(f);
                f.clickControl(f.SCMDSalir);
            },
            numero);
    }
    // Picks the entry by its item data, not by its position in the list; for the print choice that
    // number is the number of copies.
    static void elegir(ui::ComboBox& c, long dato) { c.setListIndex(c.findItemData(dato)); }
    static void fila(ui::Grid& g, int r, const std::vector<std::pair<int, std::string>>& celdas) {
        // The grid only grows here. Rows further down and cells not named in `celdas` keep what
        // they had, so a test that needs exact contents calls vaciar first. An empty `celdas` just
        // makes sure the row exists.
        if (g.maxRows() < r) g.setMaxRows(r);
        for (const auto& [c, v] : celdas) g.setValue(r, c, v);
    }
    static void vaciar(ui::Grid& g) {
        // One row remains, with each cell blanked, because a grid on the form ends in an empty
        // row. Shrinking alone would leave the old contents of row 1.
        g.setMaxRows(1);
        for (int c = 1; c <= g.maxCols(); ++c) g.setValue(1, c, "");
    }
    // The listing the report reads, as List_Caratula gives it.
    db::RecordSet listado(std::int32_t caratula = 20) {
        return db::Catalogue::global()
            .call(*admin, "List_Caratula", {Value(std::int16_t{1}), Value(caratula)})
            .firstResult();
    }
    // Counts the three staging tables whole, with no filter by transfer. A header with one
    // accounting line and one value gives 3, and rows left over from an earlier print would show
    // up as a higher number.
    int filasCopia() {
        return contar("SELECT COUNT(*) FROM LST_CARATULAS") +
               contar("SELECT COUNT(*) FROM LST_CARATULASIMPDET") +
               contar("SELECT COUNT(*) FROM LST_CARATULASVAL");
    }
    std::vector<fs::path> impresos() const { return impresora_->impresos(); }
    void borrarImpresos() { impresora_->vaciar(); }
    // Null gets a text of its own, so an expected "" and an expected null cannot be mistaken for
    // each other.
    static std::string texto(const db::Value& v) { return v.isNull() ? "<null>" : v.toText(); }
    // Null reads as zero here; where that difference matters, compare with texto instead.
    static db::Currency monto(const db::Value& v) { return v.isNull() ? db::Currency{} : v.toCurrency(); }
    void controlesHabilitados(const IEMFRMTransfValores& f) {
        // The casts give the list one element type, since the controls are of different classes. A
        // print, whether it worked or failed, has to leave these enabled.
        for (const ui::Control* c :
             {static_cast<const ui::Control*>(&f.SfrmFondo), static_cast<const ui::Control*>(&f.ScmdListar),
              static_cast<const ui::Control*>(&f.SCMDSalir)})
            EXPECT_TRUE(c->enabled()) << c->name();
    }

    // The stored key of account 1.1.01.02.001: each level is padded to five digits (00001 00001
    // 00001 00002 00001), and ten zeros complete the 35 characters.
    static inline const std::string kCuenta = "00001000010000100002000010000000000";
    // Stays null when SetUp stops at a skip.
    std::unique_ptr<prueba::ImpresoraPrueba> impresora_;
};

// The header as the listing gives it: the form's key, dates, operator, voucher, cash desk, journal entry,
// the local currency, the incoming total in four decimals, the print choice and the caller's title.
TEST_P(ImpresionTransferencia, TheHeaderCopyThroughTheListing) {
    // Stored directly in the transfer's row before the form opens; the listing must give back the
    // same 77, PC-ANA and 3.
    admin->execute(
        "UPDATE IECARATULAS SET CAR_ASIENTOINGRESO = 77, CAR_EQUIPOINGRESO = 'PC-ANA', CAR_TIPOENTIDAD = 3 "
        "WHERE CAR_CARATULA = 20");
    // The first argument is the side, 1 for incoming and 2 for outgoing, and the second the line
    // number. This single value is the whole incoming total checked below.
    valor(1, 1, "1500.25");
    usar(4, [&](IEMFRMTransfValores& f) {
        EXPECT_EQ(f.FdblTotalIngresos.value(), "1500.25");
        // Changed on the open form and never saved, yet expected as CAR_DETALLE: the copy takes
        // the detail from the form and not from the stored row.
        f.LOC_Observaciones = "Traslado semanal";
        elegir(f.McboImprime, 1);
        f.clickControl(f.ScmdListar);
        controlesHabilitados(f);
    });
    EXPECT_TRUE(host().messages().empty());
    db::RecordSet l = listado();
    ASSERT_FALSE(l.eof());
    const std::pair<const char*, const char*> esperado[] = {{"CAR_SUCURSAL", "1"},
                                                            {"CAR_CARATULA", "20"},
                                                            {"CAR_FECHAINGRESO", "28/11/2024"},
                                                            {"CAR_GRUPOOPERADOR", "2"},
                                                            {"CAR_CODIGOOPERADOR", "5"},
                                                            {"CAR_TIPOENTIDAD", "3"},
                                                            {"CAR_CLASEMOV", "36"},
                                                            {"CAR_TIPCONCTACTE", "CB"},
                                                            {"CAR_CODCONCTACTE", "ENVAL"},
                                                            {"CAR_CAJA", "3"},
                                                            {"CAR_FECHAMOVIMIENTO", "29/11/2024"},
                                                            {"CAR_EQUIPOINGRESO", "PC-ANA"},
                                                            {"CAR_FECHABAJA", "01/01/1900"},
                                                            {"CAR_CODDOCCONTABLE", "TRANS"},
                                                            {"CAR_ASIENTOINGRESO", "77"},
                                                            {"CAR_REFERENCIA", "Envio a Rosario"},
                                                            {"CAR_DETALLE", "Traslado semanal"},
                                                            {"CAR_MONEDA", "1"},
                                                            {"CAR_ULTIMAIMPUTACION", "1"},
                                                            {"CAR_TITULO", "TRANSFERENCIA DE VALORES"}};
    for (const auto& [columna, valor] : esperado) EXPECT_EQ(texto(l[columna]), valor) << columna;
    // The transfer is in the local currency at a rate of 1, so the three amounts agree. They are
    // compared as currency, which makes 1500.25 and 1500.2500 equal.
    for (const char* c : {"CAR_TOTALMONEDA", "CAR_TOTALLOCAL", "CAR_NETOMONEDA"})
        EXPECT_EQ(monto(l[c]), db::Currency::parse("1500.25")) << c;
    EXPECT_EQ(monto(l["CAR_CAMBIO"]), db::Currency::parse("1"));
}

// The accounting lines, as one table of what each grid row stages.
TEST_P(ImpresionTransferencia, TheAccountingLines) {
    usar(4, [&](IEMFRMTransfValores& f) {
        ui::Grid& g = f.SsprDCContabilidad;
        vaciar(g);
        // With no currency in column 18 the line falls back to currency 1 at rate 1, and the 70
        // pesos of column 21 serve as both amounts.
        fila(g, 1, {{1, "0125"}, {17, "D"}, {18, ""}, {21, "70"}});
        // A side other than "D" is staged as "H". Currency "0" counts as the local one, so the 9
        // in column 19 is ignored and both amounts are 30.
        fila(g, 2, {{4, "110102001"}, {17, "X"}, {18, "0"}, {19, "9"}, {21, "30"}});
        // A currency that is not a number is also taken as local: the amount in currency is 40,
        // from column 21, and not 9.
        fila(g, 3, {{4, "110102001"}, {17, "D"}, {18, "x"}, {19, "9"}, {21, "40"}});
        // The foreign currency line keeps its own figures: 5 in column 19 at the rate of 1000 in
        // column 20 makes the 5000 pesos of column 21. It is also the only row with bank data, in
        // columns 10 to 15.
        fila(g, 4,
             {{1, "0125"},
              {10, "B"},
              {11, "CBDEP"},
              {12, "K1"},
              {13, "D1"},
              {14, "Depósito"},
              {15, "20241128"},
              {17, "H"},
              {18, "2"},
              {19, "5"},
              {20, "1000"},
              {21, "5000"}});
        elegir(f.McboImprime, 1);
        f.clickControl(f.ScmdListar);
    });
    EXPECT_TRUE(host().messages().empty());
    // The expected rows, in grid order. The key pointers into kCuenta stay valid because that
    // string is static.
    struct Linea {
        const char *clave, *codigo, *nombre, *lado, *moneda, *cambio, *enMoneda, *enPesos, *banTipo,
            *banFecha, *banVence;
    } esperadas[] = {
        {"000010000000025", "1.25", "Gastos bancarios", "D", "1", "1", "70", "70", "<null>", "01/01/1900",
         "01/01/1900"},
        {kCuenta.c_str(), "1.1.01.02.001", "Caja", "H", "1", "1", "30", "30", "<null>", "01/01/1900",
         "01/01/1900"},
        {kCuenta.c_str(), "1.1.01.02.001", "Caja", "D", "1", "1", "40", "40", "<null>", "01/01/1900",
         "01/01/1900"},
        {"000010000000025", "1.25", "Gastos bancarios", "H", "2", "1000", "5", "5000", "CB", "28/11/2024",
         "<null>"},
    };
    // Sorted by line number because the loop pairs rows with `esperadas` by position.
    db::RecordSet l = admin->query("SELECT * FROM LST_CARATULASIMPDET ORDER BY IMD_GRUPOLINEA");
    int r = 0;
    for (const Linea& e : esperadas) {
        // The increment happens here, before the checks, so the first row is compared with 200001
        // and a failure names the grid row it belongs to.
        SCOPED_TRACE(++r);
        ASSERT_FALSE(l.eof());
        EXPECT_EQ(l["IMD_GRUPOLINEA"].toInt32(), 200000 + r);
        EXPECT_EQ(texto(l["IMD_TIPOENTIDAD"]), "9");
        // A line typed by concept is staged as CT and one typed by account as CB. The std::string
        // is needed because == on two char pointers would compare addresses.
        EXPECT_EQ(texto(l["IMD_CONCEPTOCTACTE"]), std::string(e.codigo) == "1.25" ? "CT" : "CB");
        EXPECT_EQ(texto(l["IMD_CLAVEMOVIMIENTO"]), e.clave);
        EXPECT_EQ(texto(l["IMD_DENOMINACION"]), e.codigo);
        EXPECT_EQ(texto(l["IMD_REFERENCIA"]), e.nombre);
        EXPECT_EQ(texto(l["IMD_AFECTACION"]), e.lado);
        EXPECT_EQ(texto(l["IMD_MONEDA"]), e.moneda);
        EXPECT_EQ(monto(l["IMD_CAMBIO"]), db::Currency::parse(e.cambio));
        EXPECT_EQ(monto(l["IMD_NETOMONEDA"]), db::Currency::parse(e.enMoneda));
        EXPECT_EQ(monto(l["IMD_NETOLOCAL"]), db::Currency::parse(e.enPesos));
        EXPECT_EQ(texto(l["IMD_BAN_TIPOCONCTACTE"]), e.banTipo);
        EXPECT_EQ(texto(l["IMD_BAN_FECHAMOVIMIENTO"]), e.banFecha);
        EXPECT_EQ(texto(l["IMD_BAN_FECHAVENCIMIENTO"]), e.banVence);
        EXPECT_EQ(texto(l["IMD_FECHAMOVIMIENTO"]), "28/11/2024");
        EXPECT_EQ(texto(l["IMD_SECCION"]), "3");
        l.moveNext();
    }
    // Four grid rows must give exactly four lines.
    EXPECT_TRUE(l.eof());
    db::RecordSet b = admin->query("SELECT * FROM LST_CARATULASIMPDET WHERE IMD_GRUPOLINEA = 200004");
    // "CBDEP" in column 11 is split: CB went to IMD_BAN_TIPOCONCTACTE, checked above, and the
    // remaining DEP is the concept.
    EXPECT_EQ(texto(b["IMD_BAN_CONCEPTOCTACTE"]), "DEP");
    EXPECT_EQ(texto(b["IMD_BAN_CLAVEMOVIMIENTO"]), "K1");
    EXPECT_EQ(texto(b["IMD_BAN_DETALLE"]), "Depósito");
    db::RecordSet n = admin->query("SELECT * FROM LST_CARATULASIMPDET WHERE IMD_GRUPOLINEA = 200001");
    // A line without bank data stores nulls in these columns, not empty texts.
    for (const char* c : {"IMD_BAN_TIPOCONCTACTE", "IMD_BAN_CONCEPTOCTACTE", "IMD_BAN_CLAVEMOVIMIENTO",
                          "IMD_BAN_DIVISMOVIMIENTO", "IMD_BAN_DETALLE"})
        EXPECT_EQ(texto(n[c]), "<null>") << c;
}

// The values of both grids, each numbered from 1: issuer and receiver as numbers, the dates, the empty
// date and the program's empty date, the incoming ones listed before the outgoing ones.
TEST_P(ImpresionTransferencia, TheIncomingAndOutgoingValues) {
    // The second pass prints over the copy left by the first, so the row checks also show that a
    // new print replaces the old rows and does not add to them.
    for (const char* vacia : {"19000101", "19991231"}) {
        SCOPED_TRACE(vacia);
        admin->execute("UPDATE IEPARAMETROS SET PAR_GEN_FECHASINI = ?", {Value(vacia)});
        // Reloaded before the form opens, so that this pass works with the empty date just stored.
        treasury::IECargarParametros(s());
        usar(4, [&](IEMFRMTransfValores& f) {
            vaciar(f.SsprValoresIng);
            vaciar(f.SsprValoresEgr);
            // Column 6 is the issuer, 8 the receiver, 10 the issue date, 11 the due date, 14 the
            // state and 25 the amount. The issue date is left empty on purpose.
            fila(f.SsprValoresIng, 1,
                 {{1, "2"},
                  {4, "Cheque"},
                  {5, "123"},
                  {6, "7"},
                  {8, "11"},
                  {10, ""},
                  {11, "20241215"},
                  {14, "3"},
                  {25, "100"}});
            fila(f.SsprValoresIng, 2, {{1, "1"}, {4, "Efectivo"}, {25, "50"}});
            fila(f.SsprValoresIng, 3, {});  // the empty last row
            // A state that is not a number is staged as 0. The line number starts again at 1
            // because each grid is counted separately.
            fila(f.SsprValoresEgr, 1, {{1, "1"}, {4, "Efectivo"}, {14, "x"}, {25, "150"}});
            elegir(f.McboImprime, 1);
            f.clickControl(f.ScmdListar);
        });
        EXPECT_TRUE(host().messages().empty());
        // VAL_VALORINGEGR is 1 for incoming and 2 for outgoing, so this order puts both incoming
        // rows first.
        db::RecordSet v =
            admin->query("SELECT * FROM LST_CARATULASVAL ORDER BY VAL_VALORINGEGR, VAL_NROLINEA");
        ASSERT_FALSE(v.eof());
        EXPECT_EQ(texto(v["VAL_VALORINGEGR"]), "1");
        EXPECT_EQ(texto(v["VAL_NROLINEA"]), "1");
        // Compared as amounts so that the number of decimals in the column's text does not matter.
        EXPECT_EQ(db::Currency::parse(texto(v["VAL_EMISOR"])), db::Currency::parse("7"));
        EXPECT_EQ(db::Currency::parse(texto(v["VAL_RECEPTOR"])), db::Currency::parse("11"));
        // An empty cell takes the program's empty date: 19991231 comes out as 31/12/1999, while
        // 19000101 reads back as an empty text.
        EXPECT_EQ(texto(v["VAL_FECHAEMISION"]), std::string(vacia) == "19000101" ? "" : "31/12/1999");
        EXPECT_EQ(texto(v["VAL_FECHAVENCIMIENTO"]), "15/12/2024");
        EXPECT_EQ(texto(v["VAL_ESTADODOC"]), "3");
        EXPECT_EQ(texto(v["VAL_DENOMINACION"]), "Cheque");
        v.moveNext();
        EXPECT_EQ(texto(v["VAL_NROLINEA"]), "2");
        v.moveNext();
        ASSERT_FALSE(v.eof());
        EXPECT_EQ(texto(v["VAL_VALORINGEGR"]), "2");
        EXPECT_EQ(texto(v["VAL_NROLINEA"]), "1");
        EXPECT_EQ(texto(v["VAL_ESTADODOC"]), "0");
        EXPECT_EQ(monto(v["VAL_TOTAL"]), db::Currency::parse("150"));
        v.moveNext();
        EXPECT_TRUE(v.eof());
        // The listing: the incoming values (section 6), then the outgoing one (section 7).
        std::vector<std::string> secciones;
        for (db::RecordSet l = listado(); !l.eof(); l.moveNext())
            secciones.push_back(texto(l["LIN_SECCION"]) + "/" + texto(l["LIN_ORDEN"]));
        // Two incoming rows and one outgoing: the empty third row of the incoming grid produced no
        // line.
        EXPECT_EQ(secciones, (std::vector<std::string>{"6/1", "6/2", "7/1"}));
    }
}

// The print choices on a reprint: "No Imprime" removes the copy and prints nothing; one copy, one job;
// two copies, two jobs of one copy and the rows staged once; grids holding only their empty last row
// stage nothing but the header. The PDF shows the title and the lines.
TEST_P(ImpresionTransferencia, ThePrintChoicesAndThePdf) {
    // With the header, this accounting line and the outgoing value below make the 3 rows the cases
    // expect.
    linea(200001, {{"IMD_CONCEPTOCTACTE", "CT"},
                   {"IMD_CLAVEMOVIMIENTO", "000010000000025"},
                   {"IMD_AFECTACION", "D"},
                   {"IMD_NETOLOCAL", tesoreriatest::pesos("1500")}});
    admin->execute("INSERT INTO IECLASESVALORES (CVA_CODIGO, CVA_DENOMINACION) VALUES (1, 'Efectivo')");
    valor(2, 1, "1500");
    usar(4, [&](IEMFRMTransfValores& f) {
        struct Caso {
            long copias;
            std::size_t impresos;
            int filas;
        } casos[] = {{1, 1, 3}, {0, 0, 0}, {2, 2, 3}, {-1, 0, 0}};
        // The order of the cases matters. 0 follows 1 and -1 follows 2, so each finds a copy of 3
        // rows and has to bring it down to 0; on empty tables the check would prove nothing.
        for (const Caso& k : casos) {
            SCOPED_TRACE(k.copias);
            // impresos() accumulates, so it is emptied before each case to count that case's jobs
            // alone.
            borrarImpresos();
            elegir(f.McboImprime, k.copias);
            f.clickControl(f.ScmdListar);
            EXPECT_EQ(impresos().size(), k.impresos);
            EXPECT_EQ(filasCopia(), k.filas);
        }
        // The job's PDF.
        borrarImpresos();
        // The last case left a choice that does not print, so one copy is selected again.
        elegir(f.McboImprime, 1);
        f.clickControl(f.ScmdListar);
        ASSERT_EQ(impresos().size(), 1u);
        const std::string pdf = prueba::pdfText(impresos().front());
        for (const char* t : {"TRANSFERENCIA DE VALORES", "Carátula: 1-20", "Contabilidad", "1.25",
                              "Gastos bancarios", "Egreso de valores", "Efectivo", "1,500.00"})
            EXPECT_NE(pdf.find(t), std::string::npos) << t << "\n" << pdf;
        // Empty grids: the header alone.
        for (ui::Grid* g : {&f.SsprDCContabilidad, &f.SsprValoresIng, &f.SsprValoresEgr}) vaciar(*g);
        // One copy is still selected, so this click does print, and the single row left is the
        // header.
        f.clickControl(f.ScmdListar);
        EXPECT_EQ(filasCopia(), 1);
    });
    EXPECT_TRUE(host().messages().empty());
}

// A staging procedure that fails: one box, nothing printed, the previous copy whole and the controls
// enabled again. A line without its concept fails alike.
TEST_P(ImpresionTransferencia, AFailingWriterLeavesThePreviousCopyWhole) {
    valor(1, 1, "10");
    usar(4, [&](IEMFRMTransfValores& f) {
        elegir(f.McboImprime, 1);
        f.clickControl(f.ScmdListar);
        borrarImpresos();
        const int antes = filasCopia();
        // The header and one value. After a failure, a copy that had been deleted would give 0,
        // and one rewritten only up to the header would give 1.
        ASSERT_EQ(antes, 2);
        for (const char* falla : {"Alta_Lst_Caratulas", "Alta_Lst_ValCaratulas"}) {
            SCOPED_TRACE(falla);
            prueba::CatalogoConFalla catalogo(falla, 7);
            // The session holds a bare pointer and `catalogo` dies at the end of each pass, so the
            // original must be put back before then.
            const db::Catalogue* propio = s().Catalogo;
            s().Catalogo = catalogo.get();
            // Registered before the click, because the box appears while the click is running. Its
            // number is the 7 given to the failing catalogue.
            host().expectMessage("Numero: 7", ui::MsgResult::OK, "Mensaje de Error");
            f.clickControl(f.ScmdListar);
            s().Catalogo = propio;
            EXPECT_EQ(filasCopia(), antes);
            EXPECT_TRUE(impresos().empty());
            controlesHabilitados(f);
        }
        // Group 1 has no concept 99 in the fixture's data, so with the real catalogue back in
        // place it is the line itself that makes the print fail.
        fila(f.SsprDCContabilidad, 1, {{1, "0199"}, {21, "5"}});
        host().expectMessage("Numero:", ui::MsgResult::OK, "Mensaje de Error");
        f.clickControl(f.ScmdListar);
        EXPECT_EQ(filasCopia(), antes);
        EXPECT_TRUE(impresos().empty());
    });
    // No expected message is left over, so each of the failures did show its box.
    EXPECT_EQ(host().pendingAnswers(), 0u);
}

// After a save: the header comes from the row just stored; "No Imprime" stages nothing; a print that
// fails leaves the stored transfer as it was committed.
TEST_P(ImpresionTransferencia, ThePrintingAfterASave) {
    // These values differ from what the form is given below, so finding them in the copy shows
    // they were read from the stored row.
    caratula(21, {{"CAR_TIPOENTIDAD", std::int16_t{4}},
                  {"CAR_IMPUTACIONUNICA", std::int16_t{1}},
                  {"CAR_EQUIPOINGRESO", "PC-EVA"},
                  {"CAR_CODIGOSUBDIARIO", std::int16_t{6}}});
    // A lambda, so that the count is taken when it is called, after the failed print, and not
    // here.
    const auto guardada = [&] {
        return contar(
            "SELECT COUNT(*) FROM IECARATULAS WHERE CAR_CARATULA = 21 AND CAR_EQUIPOINGRESO = 'PC-EVA'");
    };
    usar(
        1,
        [&](IEMFRMTransfValores& f) {
            // As the posting leaves the form.
            f.LOC_Caratula = 21;
            // The journal entry is the exception: 88 is set only on the form and must reach the
            // copy as CAR_ASIENTOINGRESO.
            f.LOC_Asiento = 88;
            f.Impresiones();  // "No Imprime", the entry's default
            EXPECT_EQ(filasCopia(), 0);
            elegir(f.McboImprime, 1);
            fila(f.SsprValoresIng, 1, {{1, "1"}, {25, "10"}});
            f.Impresiones();
            EXPECT_EQ(impresos().size(), 1u);
            db::RecordSet c =
                admin->query("SELECT * FROM LST_CARATULAS WHERE CAR_SUCURSAL = 1 AND CAR_CARATULA = 21");
            ASSERT_FALSE(c.eof());
            const std::pair<const char*, const char*> esperado[] = {
                {"CAR_TIPOENTIDAD", "4"},        {"CAR_CLASEMOV", "36"},       {"CAR_IMPUTACIONUNICA", "1"},
                {"CAR_EQUIPOINGRESO", "PC-EVA"}, {"CAR_CODIGOSUBDIARIO", "6"}, {"CAR_ASIENTOINGRESO", "88"}};
            for (const auto& [columna, valor] : esperado) EXPECT_EQ(texto(c[columna]), valor) << columna;
            EXPECT_EQ(contar("SELECT COUNT(*) FROM LST_CARATULASVAL"), 1);
            // A print that fails: the template is not there.
            borrarImpresos();
            // Points at a folder that does not exist, so the failure comes from the report and not
            // from the staging. The change ends with this test's printer.
            impresora_->reportes.GLO_PathReportes = (impresora_->carpeta / "sin-reportes").string();
            host().expectMessage("Numero: 53", ui::MsgResult::OK, "Mensaje de Error");
            f.Impresiones();
            EXPECT_TRUE(impresos().empty());
            EXPECT_EQ(guardada(), 1);
        },
        21);
    EXPECT_EQ(host().pendingAnswers(), 0u);
}

// Two stations printing the same transfer at once, three times each: every job prints the whole copy,
// each line once, and the copy left holds each line once.
TEST_P(ImpresionTransferencia, TwoStationsPrintingOneTransferEachPrintAWholeCopy) {
    for (std::int32_t g : {200001, 200002, 200003})
        linea(g, {{"IMD_CONCEPTOCTACTE", "CT"},
                  {"IMD_CLAVEMOVIMIENTO", "000010000000025"},
                  {"IMD_NETOLOCAL", tesoreriatest::pesos("10")}});
    admin->execute("INSERT INTO IECLASESVALORES (CVA_CODIGO, CVA_DENOMINACION) VALUES (1, 'Efectivo')");
    // Two values on each side, so "Efectivo" must appear four times in each PDF, as "Gastos
    // bancarios" must three times for the lines above.
    for (std::int16_t n : {1, 2}) valor(1, n, "5"), valor(2, n, "5");
    constexpr int kVeces = 3;
    // Created before the fork so that both children inherit it; it holds them back until the two
    // are ready.
    prueba::Pipe tubo;
    pid_t hijos[2];
    for (int i = 0; i < 2; ++i) {
        hijos[i] = fork();
        ASSERT_GE(hijos[i], 0);
        if (hijos[i] != 0) continue;
        // The exit code tells the parent what went wrong: 1 an exception, 2 the form did not open,
        // 3 no start signal, 4 a message was shown.
        int rc = 0;
        try {
            // Each child opens a station of its own. The connections inherited through fork are
            // shared with the parent, and using them from two processes would mix their traffic.
            auto e = estacion(i == 0 ? "ANA" : "EVA", i == 0 ? "PC-ANA" : "PC-EVA");
            data::Session& es = **e;
            es.GLO_CodigoUEN = es.GLO_UenProceso = 1;
            es.GLO_Subsistema = s().GLO_Subsistema;
            es.GLO_OperadorGrupo = 2;
            es.GLO_OperadorCodigo = 5;
            treasury::IECargarParametros(es);
            reports::Reportes r(es);
            // Separate output folders keep the two stations from writing over each other's files,
            // while the print program is the fixture's for both.
            r.CarpetaSalida = impresora_->carpeta / ("salida" + std::to_string(i));
            r.ProgramaImpresion = impresora_->reportes.ProgramaImpresion;
            forms::Libreria libreria(e->host);
            // Blocks until the parent writes. It comes after the slow setup so that the two
            // stations start printing as close together as possible.
            if (tubo.receive() != 'G') _exit(3);
            e->host.onModal("IEMFRMTransfValores", [&](ui::Form& f) {
                auto& t = dynamic_cast<IEMFRMTransfValores&>(f);
                t.Reportes = &r;
                elegir(t.McboImprime, 1);
                for (int vez = 0; vez < kVeces; ++vez) t.clickControl(t.ScmdListar);
                t.clickControl(t.SCMDSalir);
            });
            forms::Apertura a{es, "IEMFRMTransfValores"};
            a.propiedades = {{"Action", Value::byte(4)},
                             {"primeractivacion", Value(true)},
                             {"GI_Cla_CAR_SUCURSAL", Value(std::int16_t{1})},
                             {"GL_Cla_CAR_CARATULA", Value(std::int32_t{20})}};
            if (!forms::AbrirFormulario(a)) rc = 2;
            // No message is expected here, so any box counts as a failure. It goes to stderr
            // because a failed check in the child would not be counted in the parent's results.
            for (const ui::TestHost::Shown& m : e->host.messages()) {
                std::fprintf(stderr, "station %d: %s\n", i, m.box.text.c_str());
                rc = 4;
            }
        } catch (const std::exception& ex) {
            std::fprintf(stderr, "station %d: %s\n", i, ex.what());
            rc = 1;
        }
        // Leaves without returning to the test runner; a normal return would run the fixture's
        // cleanup and the remaining tests in the child as well.
        _exit(rc);
    }
    // One byte for each child, as each reads a single one.
    for (int i = 0; i < 2; ++i) tubo.send('G');
    for (pid_t h : hijos) {
        const int status = prueba::terminarEstacion(h);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "exit " << WEXITSTATUS(status);
    }
    // Two stations with three prints each: 6 jobs, none lost or merged.
    ASSERT_EQ(impresos().size(), 2u * kVeces);
    for (const fs::path& p : impresos()) {
        const std::string pdf = prueba::pdfText(p);
        // Rows of both stations mixed in one print would raise these counts, and a copy replaced
        // halfway through would lower them.
        EXPECT_EQ(prueba::countOf(pdf, "Gastos bancarios"), 3) << pdf;
        EXPECT_EQ(prueba::countOf(pdf, "Efectivo"), 4) << pdf;
    }
    // One header, three accounting lines and four values: the 8 rows of a single copy, though six
    // were staged.
    EXPECT_EQ(filasCopia(), 1 + 3 + 4);
}

// The TEST_P bodies need this instantiation to run, once for each engine.
ORV_ON_BOTH_ENGINES(ImpresionTransferencia);

}  // namespace
