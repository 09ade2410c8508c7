/*
 * Covers sorting and browsing in grids, from the text of an order list to a grid that reads a
 * database table page by page. A list such as 2¶TXT²1¶COD pairs grid columns with fields; it gives
 * both the ORDER BY clause and the keys by which a row is remembered and found again. The first
 * tests work on small record sets in memory. The later ones run GrillaConsulta on a real table,
 * where the same keys bring the selection back after sorting or rereading, and count page reads to
 * show that the whole set is not loaded.
 */
#include "forms/Libreria.h"
#include "forms/OrdenGrilla.h"
#include "platform/db/Connection.h"
#include "platform/ui/TestHost.h"
#include "tests/support/Engines.h"

#include <gtest/gtest.h>

namespace forms {
namespace {

// Holds the same number twice, as an integer and as text, so one record set can show both ways of
// ordering: 9 comes before 10 as a number and after it as text.
db::RecordSet claves(std::initializer_list<int> valores) {
    std::vector<db::RecordSet::Row> filas;
    for (int v : valores) filas.push_back({db::Value(v), db::Value(std::to_string(v))});
    return db::RecordSet({{"COD", db::Type::Int32}, {"TXT", db::Type::Text}}, std::move(filas));
}

class OrdenTest : public testing::Test {
  protected:
    OrdenTest() {
        grid.setMaxCols(3);
        // The last argument becomes the default order list: column 1 of the grid shows field COD.
        // TipoDato is set afterwards because keys are compared as amounts or as texts according to
        // it.
        InicializarDefinicionTabla(tabla, grid, kGrillaConsulta, "1¶COD");
        tabla.Columna(1).TipoDato = "INT";
    }
    ui::TestHost host;
    Libreria lib{host};
    Formulario form{host, "MFRMConsulta"};
    ui::Grid& grid = form.add<ui::Grid>("FSPRConsulta");
    DefinicionTabla tabla;
};

struct CasoOrden {
    const char* nombre;
    const char* lista;
    const char* orderBy;
};
void PrintTo(const CasoOrden& c, std::ostream* os) {
    *os << c.nombre;
}

class ArmarOrderByTest : public OrdenTest, public testing::WithParamInterface<CasoOrden> {};

TEST_P(ArmarOrderByTest, FromTheActiveList) {
    // Initialising leaves ColumnaOrden at -1, so no column's own list applies and the default list
    // is used.
    tabla.OrdenPorDefecto = GetParam().lista;
    // Entries are split at ² and then at ¶. In 1¶TCC_TIPO¶2¶TCC_CODIGO there is no ², so it is a
    // single entry whose field is TCC_TIPO and the rest is ignored. Empty entries, column 0, a
    // column that is not a number and a blank field are dropped; if nothing remains, there is no
    // clause at all.
    EXPECT_EQ(ArmarOrderBy(form, tabla), GetParam().orderBy);
}

INSTANTIATE_TEST_SUITE_P(
    Listas, ArmarOrderByTest,
    testing::Values(CasoOrden{"Vacia", "", ""}, CasoOrden{"Una", "1¶SUC_CODIGO", " Order by SUC_CODIGO"},
                    CasoOrden{"NombreLuegoCodigo", "2¶CTA_DENOMINACION²1¶CTA_CODIGOCUENTA",
                              " Order by CTA_DENOMINACION,CTA_CODIGOCUENTA"},
                    CasoOrden{"SeparadorEquivocado", "1¶TCC_TIPO¶2¶TCC_CODIGO", " Order by TCC_TIPO"},
                    CasoOrden{"SeparadoresEnLosExtremosYVacios", "²1¶A²²3¶B  ²", " Order by A,B"},
                    CasoOrden{"ColumnaCeroYCampoVacio", "0¶X²2¶ ²x¶Y", ""}),
    [](const testing::TestParamInfo<CasoOrden>& i) { return std::string(i.param.nombre); });

TEST_F(OrdenTest, TheSortedColumnsListIsActiveAboveZero) {
    tabla.Columna(2).Orden = "2¶TXT²1¶COD";
    tabla.ColumnaOrden = 2;
    EXPECT_EQ(ArmarOrderBy(form, tabla), " Order by TXT,COD");
    // 0 selects no column either, so the clause comes from the default list again, just as with
    // -1.
    tabla.ColumnaOrden = 0;
    EXPECT_EQ(ArmarOrderBy(form, tabla), " Order by COD");
}

TEST_F(OrdenTest, KeySearchFindsTheRowOrTheFirstGreater) {
    ResultadoRecordSet rs(claves({1, 2, 3}));
    // Each pair is a remembered key and the row expected for it. Key 5 is greater than all three
    // rows and gives 4, one past the end, so a caller has to bring the result back into range
    // before selecting it.
    const std::pair<const char*, int> casos[] = {{"2", 2}, {"5", 4}, {"0", 1}, {"1", 1}, {"3", 3}};
    for (auto [clave, posicion] : casos) {
        tabla.Columna(1).ValorGuardado = clave;
        EXPECT_EQ(BuscarPosicionClave(form, tabla, 3, rs), posicion) << clave;
    }
}

TEST_F(OrdenTest, KeysCompareAsAmountsOrAsTexts) {
    ResultadoRecordSet rs(claves({9}));
    tabla.Columna(1).ValorGuardado = "10";
    // The sign places the remembered key against the current record: 10 is greater than 9.
    EXPECT_EQ(CompararClave(form, tabla, rs), ">");
    tabla.OrdenPorDefecto = "1¶TXT";
    // With the same data compared as text, 10 comes before 9 because its first character is lower.
    tabla.Columna(1).TipoDato = "TXT";
    EXPECT_EQ(CompararClave(form, tabla, rs), "<");
    // The set has one row, so position 2 is past its end. With no record to compare, the answer is
    // the equals sign.
    rs.MoverA(2);
    EXPECT_EQ(CompararClave(form, tabla, rs), "=");
}

TEST_F(OrdenTest, RememberAndForgetKeys) {
    ResultadoRecordSet rs(claves({4, 5, 6}));
    rs.MoverA(2);
    EXPECT_FALSE(ExisteClaveGuardada(form, tabla));
    // Keys are kept in ValorGuardado of the columns named in the active list, as text even when
    // the field is an integer.
    GuardarClaves(form, tabla, &rs);
    EXPECT_EQ(tabla.Columna(1).ValorGuardado, "5");
    EXPECT_TRUE(ExisteClaveGuardada(form, tabla));
    // Forgetting the keys also takes the first row back to 1, so a stale scroll position does not
    // outlive the row it belonged to.
    tabla.PrimeraFila = 7;
    LimpiarClaves(form, tabla);
    EXPECT_FALSE(ExisteClaveGuardada(form, tabla));
    EXPECT_EQ(tabla.PrimeraFila, 1);
}

TEST_F(OrdenTest, PagingKeysAtTheEdgesOfTheGrid) {
    ResultadoRecordSet rs(claves({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    grid.setMaxRows(12);
    for (int f = 1; f <= 12; ++f) grid.setText(f, 1, std::to_string(f));
    grid.setVisibleRows(5);
    grid.setTopRow(3);
    grid.setActiveCell(4, 1);
    rs.MoverA(4);
    // Rows 3 to 7 are in view. The first PageUp can scroll only two rows, to top row 1, and the
    // active row stays at 4; the second finds the grid already at the top and selects row 1.
    NavegarGrilla(form, grid, tabla, rs, ui::keys::PageUp);
    EXPECT_EQ(grid.topRow(), 1);
    EXPECT_EQ(grid.activeRow(), 4);
    NavegarGrilla(form, grid, tabla, rs, ui::keys::PageUp);
    EXPECT_EQ(grid.activeRow(), 1);
    EXPECT_EQ(rs.AbsolutePosition(), 1);
    EXPECT_EQ(grid.backColor(1, 2), ui::rgb(0, 0, 0));
    NavegarGrilla(form, grid, tabla, rs, ui::keys::Up);
    EXPECT_EQ(grid.activeRow(), 1);
    NavegarGrilla(form, grid, tabla, rs, ui::keys::Down);  // not at the bottom edge: the grid moves itself
    EXPECT_EQ(grid.activeRow(), 1);
    grid.setTopRow(8);
    SeleccionarFila(form, grid, tabla, rs, 12);
    // The distance of the selected row from the top row is stored on selection: row 12 under top
    // row 8 gives 4.
    EXPECT_EQ(tabla.Desplazamiento, 12 - grid.topRow());
    NavegarGrilla(form, grid, tabla, rs, ui::keys::Down);  // the last data row
    EXPECT_EQ(grid.activeRow(), 12);
    EXPECT_EQ(rs.AbsolutePosition(), 12);

    // Fewer data rows than rows: Down goes as far as the last data row, and no further.
    grid.clear(ui::Block::rows(11, 12));
    // The grid keeps its 12 rows and the record set its 12 records. The count of rows with data,
    // now 10, is what has to stop the Down key.
    ASSERT_EQ(grid.dataRowCnt(), 10);
    SeleccionarFila(form, grid, tabla, rs, 9);
    ASSERT_EQ(grid.topRow(), 8);
    NavegarGrilla(form, grid, tabla, rs, ui::keys::Down);
    EXPECT_EQ(grid.activeRow(), 10);
    EXPECT_EQ(rs.AbsolutePosition(), 10);
    NavegarGrilla(form, grid, tabla, rs, ui::keys::Down);
    EXPECT_EQ(grid.activeRow(), 10);
    EXPECT_EQ(rs.AbsolutePosition(), 10);
}

// The host moves the active cell before the click handler runs: the row highlighted before the
// click goes back to plain, so only the clicked row shows chosen.
TEST_F(OrdenTest, AClickedRowIsTheOnlyOneHighlighted) {
    ResultadoRecordSet rs(claves({1, 2, 3, 4}));
    grid.setMaxRows(4);
    for (int f = 1; f <= 4; ++f) grid.setText(f, 1, std::to_string(f));
    SeleccionarFila(form, grid, tabla, rs, 1);
    ASSERT_EQ(grid.backColor(1, 2), ui::rgb(0, 0, 0));
    grid.setActiveCell(3, 2);  // where the click put it
    // The active cell is already in row 3 here, so the row to repaint can't be taken from
    // activeRow(): the previous selection has to be known from elsewhere.
    SeleccionarFila(form, grid, tabla, rs, 3);
    EXPECT_EQ(grid.activeRow(), 3);
    EXPECT_EQ(rs.AbsolutePosition(), 3);
    EXPECT_EQ(grid.backColor(3, 2), ui::rgb(0, 0, 0));
    EXPECT_EQ(grid.backColor(1, 2), grid.grayAreaBackColor());
    for (int f : {1, 2, 4}) EXPECT_NE(grid.backColor(f, 2), ui::rgb(0, 0, 0)) << f;
}

TEST_F(OrdenTest, HeaderHelpOverSortableColumns) {
    // The help text goes to the status bar of this other form, not to one on the form that holds
    // the grid.
    ui::Form fondo(host, "MFRMFondo");
    auto& sb = fondo.add<ui::StatusBar>("sb");
    sb.setPanelCount(3);
    tabla.Columna(2).Ordenable = true;
    grid.setDisplayRowHeaders(true);
    // Half the width of column 2 past the row header and column 1, so the point falls inside the
    // sortable column whatever the widths are.
    const int x = grid.colWidth(0) + grid.colWidth(1) + grid.colWidth(2) / 2;
    MostrarAyudaOrden(form, grid, tabla, static_cast<float>(x), 10);
    EXPECT_EQ(sb.panelText(3), "Pulse Doble Click para Ordenar");
    // Moving over a column that does not sort has to clear the text left by the one before.
    MostrarAyudaOrden(form, grid, tabla, static_cast<float>(grid.colWidth(0) + 5), 10);
    EXPECT_EQ(sb.panelText(3), "");
}

// A browse grid over a database table, read page by page, on both engines.
class GrillaConsultaTest : public OrdenTest, public testing::WithParamInterface<db::Engine> {
  protected:
    void SetUp() override {
        ORV_SKIP_WITHOUT_ENGINE(GetParam());
        base = std::make_unique<prueba::FreshDatabase>(GetParam());
        conn = base->open();
        conn->executeScript(
            "CREATE TABLE CUENTAS (CTA_CODIGO INTEGER PRIMARY KEY, CTA_NOMBRE VARCHAR(40) NOT NULL)");
        // Names run backwards against the codes, so the two orders differ.
        auto w = conn->bulkWriter("CUENTAS", {"CTA_CODIGO", "CTA_NOMBRE"});
        for (int i = 1; i <= kFilas; ++i) {
            char nombre[32];
            // Code 1 gets CUENTA 01000 and code 1000 gets CUENTA 00001. In general the number in
            // the name is 1001 minus the code, and the expected names below follow from that.
            std::snprintf(nombre, sizeof nombre, "CUENTA %05d", kFilas + 1 - i);
            const std::string codigo = std::to_string(i);
            w->addRow({codigo, nombre});
        }
        w->finish();
        tabla.OrdenPorDefecto = "1¶CTA_CODIGO";
        tabla.Columna(2).Ordenable = true;
        // The code comes second to settle equal names. The keys remembered for a row then identify
        // it, since the code is the primary key.
        tabla.Columna(2).Orden = "2¶CTA_NOMBRE²1¶CTA_CODIGO";
        grid.setVisibleRows(10);
        consulta = std::make_unique<GrillaConsulta>(
            form, grid, tabla, std::vector<std::string>{"CTA_CODIGO", "CTA_NOMBRE"},
            [this](const std::string& orden) {
                // GrillaConsulta asks for a new result through this function whenever it reads,
                // passing the clause for the current order. It takes ownership of the result;
                // ultimo just points at the newest one so that tests can count its page reads.
                auto r = std::make_unique<ResultadoPaginado>(
                    *conn, "SELECT CTA_CODIGO, CTA_NOMBRE FROM CUENTAS WHERE CTA_CODIGO > ?",
                    db::Params{db::Value(0)}, orden, 50);
                ultimo = r.get();
                return r;
            });
        consulta->EnlazarEventos();
    }
    void TearDown() override {
        // The order matters: the results held by the grid query read through the connection, and
        // the connection belongs to the database. GoogleTest also calls this when SetUp stops
        // early, and resetting an empty pointer does nothing.
        consulta.reset();
        conn.reset();
        base.reset();
    }
    static constexpr int kFilas = 1000;
    std::unique_ptr<prueba::FreshDatabase> base;
    std::unique_ptr<db::Connection> conn;
    std::unique_ptr<GrillaConsulta> consulta;
    ResultadoPaginado* ultimo = nullptr;
};

TEST_P(GrillaConsultaTest, OpensOnTheFirstPageWithoutReadingTheWholeSet) {
    consulta->Leer();
    EXPECT_EQ(grid.maxRows(), kFilas);
    EXPECT_EQ(tabla.CantidadFilas, kFilas);
    EXPECT_EQ(consulta->FilaSeleccionada(), 1);
    EXPECT_EQ(grid.text(1, 1), "1");
    EXPECT_EQ(grid.text(10, 2), "CUENTA 00991");
    // Opening needs one page of 50 rows, although the grid already has all 1000 rows. End then
    // reads just the last page, which makes two.
    EXPECT_EQ(ultimo->LecturasPagina(), 1);
    form.show();
    // Keys pressed on the form go to the focused control, so the form has to be shown and the grid
    // focused first.
    grid.setFocus();
    form.pressKey(ui::keys::End);
    EXPECT_EQ(consulta->FilaSeleccionada(), kFilas);
    EXPECT_EQ(grid.text(kFilas, 1), std::to_string(kFilas));
    EXPECT_EQ(ultimo->LecturasPagina(), 2);
}

TEST_P(GrillaConsultaTest, HeaderDoubleClickSortsAndKeepsTheSelectedRowByItsKeys) {
    consulta->Leer();
    grid.userClickCell(7, 1);
    ASSERT_EQ(consulta->FilaSeleccionada(), 7);
    EXPECT_EQ(grid.text(7, 2), "CUENTA 00994");
    // Row 0 is the header row, so this is a request to sort by column 2.
    grid.userDblClickCell(0, 2);
    EXPECT_EQ(tabla.ColumnaOrden, 2);
    // Sorted by name, code 7 ("CUENTA 00994") is row 994: still the selected one.
    EXPECT_EQ(consulta->FilaSeleccionada(), 994);
    EXPECT_EQ(grid.activeRow(), 994);
    EXPECT_EQ(grid.text(994, 1), "7");
    EXPECT_EQ(ultimo->Campo("CTA_CODIGO").toInt32(), 7);
    EXPECT_EQ(grid.backColor(994, 2), ui::rgb(0, 0, 0));
    EXPECT_EQ(grid.topRow(), 994);
    // Halving 1000 rows takes about ten probes, and one probe reads at most a page. Walking
    // forward to row 994 would take 20 pages of 50.
    EXPECT_LT(ultimo->LecturasPagina(), 15);  // a binary search, page by page
    // A header that cannot sort changes nothing.
    grid.userDblClickCell(0, 1);
    EXPECT_EQ(tabla.ColumnaOrden, 2);
}

TEST_P(GrillaConsultaTest, ReadingAgainReturnsToTheRememberedRow) {
    consulta->Leer();
    form.show();
    grid.setFocus();
    form.pressKey(ui::keys::PageDown);
    form.pressKey(ui::keys::Down);
    // PageDown moves by the 10 visible rows, from 1 to 11, and Down makes it 12.
    ASSERT_EQ(consulta->FilaSeleccionada(), 12);
    // The keys have to be stored before reading again, since the search runs on the new result.
    // Deleting codes 1 to 4 moves code 12 up to row 8, which shows that the key is followed and
    // not the row number.
    consulta->RecordarFilaSeleccionada();
    conn->execute("DELETE FROM CUENTAS WHERE CTA_CODIGO < ?", {db::Value(5)});
    consulta->Leer();
    EXPECT_EQ(grid.maxRows(), kFilas - 4);
    EXPECT_EQ(consulta->FilaSeleccionada(), 8);
    EXPECT_EQ(grid.text(8, 1), "12");
    // The remembered row is gone: the next one is selected.
    consulta->RecordarFilaSeleccionada();
    conn->execute("DELETE FROM CUENTAS WHERE CTA_CODIGO = ?", {db::Value(12)});
    consulta->Leer();
    EXPECT_EQ(grid.text(consulta->FilaSeleccionada(), 1), "13");
}

TEST_P(GrillaConsultaTest, EmptyResultLeavesAnEmptyGrid) {
    conn->execute("DELETE FROM CUENTAS");
    consulta->Leer();
    EXPECT_EQ(grid.maxRows(), 0);
    EXPECT_EQ(consulta->FilaSeleccionada(), 0);
    EXPECT_TRUE(host.messages().empty());
}

TEST_P(GrillaConsultaTest, TheFormsOwnGridHandlersRunFirst) {
    int elegidas = 0;
    // This assignment replaces the handler linked in SetUp, so EnlazarEventos has to run again to
    // put the grid's handling behind the form's. The key comes by reference: setting it to 0 tells
    // the code after it that nothing is left to do. Home would otherwise select row 1, and the
    // selection stays at 2.
    grid.onKeyDown = [&](int& key, int) {
        if (key == ui::keys::Return) ++elegidas;
        if (key == ui::keys::Home) key = 0;  // the form keeps this key for itself
    };
    consulta->EnlazarEventos();
    consulta->Leer();
    form.show();
    grid.setFocus();
    form.pressKey(ui::keys::Down);
    form.pressKey(ui::keys::Return);
    form.pressKey(ui::keys::Home);
    EXPECT_EQ(elegidas, 1);
    EXPECT_EQ(consulta->FilaSeleccionada(), 2);
}

TEST_P(GrillaConsultaTest, PagesReadFromTheEndHoldTheSameRowsAsForwardReads) {
    const std::string select = "SELECT CTA_CODIGO, CTA_NOMBRE FROM CUENTAS";
    // The two clauses mean the same to the engine, but only the first is in the form that
    // InvertirOrderBy accepts, so just this result can read pages from the end. Pages of 30 leave
    // a last page of 10 rows (33 times 30 is 990), which shows up any misaligned reverse read.
    ResultadoPaginado inversa(*conn, select, {}, " Order by CTA_NOMBRE,CTA_CODIGO", 30);
    ResultadoPaginado directa(*conn, select, {}, " ORDER BY CTA_NOMBRE, CTA_CODIGO", 30);
    ASSERT_EQ(inversa.CantidadFilas(), kFilas);
    for (int p = 1; p <= kFilas; ++p)
        ASSERT_EQ(inversa.CampoEn(p, "CTA_CODIGO").toInt32(), directa.CampoEn(p, "CTA_CODIGO").toInt32())
            << p;
    EXPECT_EQ(inversa.CampoEn(kFilas, "CTA_CODIGO").toInt32(), 1);
    // A row past the end gives a null value, not an error.
    EXPECT_TRUE(inversa.CampoEn(kFilas + 1, "CTA_CODIGO").isNull());
}

TEST(InvertirOrderBy, OnlyThePlainFieldList) {
    EXPECT_EQ(ResultadoPaginado::InvertirOrderBy(" Order by A,B"), " Order by A DESC,B DESC");
    EXPECT_EQ(ResultadoPaginado::InvertirOrderBy(" Order by T.A"), " Order by T.A DESC");
    EXPECT_EQ(ResultadoPaginado::InvertirOrderBy(""), "");
    // An empty result means that the clause can't be reversed. Fields that already carry a
    // direction, gaps in the list and another spelling of the opening words are left alone and not
    // guessed at.
    EXPECT_EQ(ResultadoPaginado::InvertirOrderBy(" Order by A DESC"), "");
    EXPECT_EQ(ResultadoPaginado::InvertirOrderBy(" Order by A,,B"), "");
    EXPECT_EQ(ResultadoPaginado::InvertirOrderBy(" ORDER BY A"), "");
}

ORV_ON_BOTH_ENGINES(GrillaConsultaTest);

}  // namespace
}  // namespace forms
