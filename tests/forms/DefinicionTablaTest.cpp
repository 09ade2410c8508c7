/*
 * Exercises the grid helpers that work from a DefinicionTabla: finding editable columns, moving
 * the cursor, painting rows, and clearing or locking blocks. A shared fixture builds a grid of 6
 * rows and 5 columns and a definition to match; the helpers take both, since a column counts as
 * editable by its flag in the definition and its visibility in the grid. Tests then change one of
 * the two and check the active cell, colours, modes and remembered texts. Rows and columns count
 * from 1, with column 0 as the row header.
 */
#include "forms/DefinicionTabla.h"
#include "forms/Libreria.h"
#include "platform/ui/TestHost.h"

#include <gtest/gtest.h>

namespace forms {
namespace {

// An edit grid: column 1 static (read-only), 2 edit, 3 number, 4 hidden, 5 currency.
class GrillaTest : public testing::Test {
  protected:
    // The columns have to exist before InicializarDefinicionTabla runs, because the definition
    // takes its column count from the grid. The Editable flags come after it, as they are set on
    // the columns it creates.
    GrillaTest() {
        grid.setMaxCols(5);
        grid.setMaxRows(6);
        tipo(1, ui::CellType::Static);
        tipo(2, ui::CellType::Edit);
        tipo(3, ui::CellType::Number);
        tipo(4, ui::CellType::Edit);
        tipo(5, ui::CellType::Currency);
        grid.setColHidden(4, true);
        InicializarDefinicionTabla(tabla, grid, kGrillaEdicion);
        // Column 4 is flagged editable although it is hidden, so the searches have to skip it for
        // being hidden and not for its flag.
        for (int c : {2, 3, 4, 5}) tabla.Columna(c).Editable = true;
        tabla.Columna(2).RecordarAlIngresar = true;
        tabla.Columna(3).ReemplazarAlEditar = true;
    }
    void tipo(int col, ui::CellType t) {
        ui::CellFormat f;
        f.type = t;
        f.decimals = t == ui::CellType::Number || t == ui::CellType::Currency ? 2 : 0;
        grid.setColumnFormat(col, f);
    }
    void todasSoloLectura() {
        for (auto& c : tabla.Columnas) c.Editable = false;
    }
    std::pair<int, int> activa() const { return {grid.activeRow(), grid.activeCol()}; }

    // Members are built in this order and destroyed in reverse: the library and the form use the
    // host, and grid is a reference to a control added to the form.
    ui::TestHost host;
    Libreria lib{host};
    Formulario form{host, "MFRMGrilla"};
    ui::Grid& grid = form.add<ui::Grid>("FSPRDetalle");
    DefinicionTabla tabla;
};

TEST_F(GrillaTest, SetUpValuesOfAnEditGrid) {
    EXPECT_EQ(tabla.CantidadColumnas(), grid.maxCols());
    EXPECT_EQ(tabla.ColumnaOrden, -1);
    // -1 means that no row was marked yet, while DesmarcarFila leaves 0; the marking test covers
    // both.
    EXPECT_EQ(tabla.FilaMarcada, -1);
    EXPECT_TRUE(tabla.PrimerIngreso);
    EXPECT_EQ(tabla.Columna(1).TipoDato, "TXT");
    LimpiarDefinicionTabla(tabla);
    EXPECT_EQ(tabla.CantidadColumnas(), 0);
    EXPECT_FALSE(tabla.PrimerIngreso);
}

TEST_F(GrillaTest, EditableColumnSearchSkipsReadOnlyAndHiddenColumns) {
    EXPECT_EQ(BuscarPrimeraColumna(form, grid, tabla), 2);
    EXPECT_EQ(BuscarUltimaColumna(form, grid, tabla), 5);
    EXPECT_EQ(BuscarColumnaSiguiente(form, grid, tabla, 3), 5);
    // With no editable column further on, the forward search gives 1, while the backward search
    // gives 0 when nothing is left before the start. Neither result is promised to be an editable
    // column: column 1 is read-only here.
    EXPECT_EQ(BuscarColumnaSiguiente(form, grid, tabla, 5), 1);
    EXPECT_EQ(BuscarColumnaAnterior(form, grid, tabla, 5), 3);
    EXPECT_EQ(BuscarColumnaAnterior(form, grid, tabla, 2), 0);
    EXPECT_FALSE(EsColumnaEditable(form, grid, tabla, 4));
    EXPECT_FALSE(EsColumnaEditable(form, grid, tabla, 0));
    EXPECT_FALSE(EsColumnaEditable(form, grid, tabla, 6));
    todasSoloLectura();
    // With nothing editable the searches fall back to the edges of the grid, 1 and 5, so the
    // cursor still has somewhere to go.
    EXPECT_EQ(BuscarPrimeraColumna(form, grid, tabla), 1);
    EXPECT_EQ(BuscarUltimaColumna(form, grid, tabla), 5);
}

struct Movimiento {
    const char* nombre;
    int fila, columna;
    const char* direccion;
    int filaFinal, columnaFinal;
};
// GoogleTest finds this overload by its name and prints the case name in failures, instead of the
// raw bytes of the struct.
void PrintTo(const Movimiento& m, std::ostream* os) {
    *os << m.nombre;
}

class PosicionarCeldaTest : public GrillaTest, public testing::WithParamInterface<Movimiento> {};

TEST_P(PosicionarCeldaTest, LandsOnAnEditableCell) {
    const Movimiento& m = GetParam();
    // The requested column is tried first, then the search goes on in the given direction. Asking
    // for row 2, column 6 with DER runs off the right edge and lands on row 3, column 2. Row 6 has
    // no next row, so the same request there ends on its last editable column, 5.
    EXPECT_TRUE(PosicionarCelda(form, grid, tabla, m.fila, false, m.columna, m.direccion));
    EXPECT_EQ(activa(), std::make_pair(m.filaFinal, m.columnaFinal));
    EXPECT_EQ(grid.operationMode(), ui::Grid::OperationMode::Normal);
}

INSTANTIATE_TEST_SUITE_P(Casos, PosicionarCeldaTest,
                         testing::Values(Movimiento{"DerechaSaltaOculta", 2, 4, "DER", 2, 5},
                                         Movimiento{"DerechaPasaALaFilaSiguiente", 2, 6, "DER", 3, 2},
                                         Movimiento{"DerechaEnLaUltimaFilaSeQueda", 6, 6, "DER", 6, 5},
                                         Movimiento{"IzquierdaEnFilaUnoVaALaPrimera", 1, 1, "IZQ", 1, 2},
                                         Movimiento{"IzquierdaEnFilaCincoVaALaAnterior", 5, 1, "IZQ", 4, 5},
                                         Movimiento{"IzquierdaSaltaOculta", 3, 4, "IZQ", 3, 3}),
                         [](const testing::TestParamInfo<Movimiento>& i) {
                             return std::string(i.param.nombre);
                         });

TEST_F(GrillaTest, RowsOutsideTheGridChangeNothing) {
    grid.setActiveCell(2, 2);
    // A row outside 1 to 6 is not a failure: the call returns true and leaves the active cell
    // alone.
    EXPECT_TRUE(PosicionarCelda(form, grid, tabla, 0, false, 3));
    EXPECT_TRUE(PosicionarCelda(form, grid, tabla, 7, false, 3));
    EXPECT_EQ(activa(), std::make_pair(2, 2));
}

TEST_F(GrillaTest, AllReadOnlyRightwardsFromTheLastCellStaysOnTheLastRow) {
    todasSoloLectura();
    PosicionarCelda(form, grid, tabla, 6, false, 5, "DER");
    EXPECT_EQ(activa(), std::make_pair(6, 5));
}

TEST_F(GrillaTest, EnteringARowRemembersTextsAndSetsTheReplaceMode) {
    grid.setText(3, 2, "Trigo");
    // The true asks for the texts to be remembered on entry. Column 2 is stored although the
    // cursor goes to column 3, because RecordarAlIngresar is read for the columns of the row, not
    // just for the target.
    PosicionarCelda(form, grid, tabla, 3, true, 3);
    EXPECT_EQ(tabla.Columna(2).ValorGuardado, "Trigo");
    EXPECT_TRUE(grid.editModePermanent());
    EXPECT_TRUE(grid.editModeReplace());
    EXPECT_EQ(grid.selectBlockOptions(), 0);
    // The replace mode follows the column entered: column 3 has ReemplazarAlEditar and column 2
    // does not, so moving there has to switch it off again.
    PosicionarCeldaEdicion(form, grid, tabla, 3, 2, false);
    EXPECT_FALSE(grid.editModeReplace());
    EXPECT_EQ(activa(), std::make_pair(3, 2));
    DesactivarFilaActiva(form, grid, tabla);
    EXPECT_EQ(grid.operationMode(), ui::Grid::OperationMode::ReadOnly);
}

TEST_F(GrillaTest, CursorEntersTheLastRowFirstThenReturnsToItsFirstEditableCellWhenEmpty) {
    // PrimerIngreso is used up by this first call, which goes to the last row. Later calls look at
    // the row the cursor is in: while it is empty they go back to its first editable cell, and
    // once it holds data they leave the cursor in place.
    PosicionarCursorGrilla(form, grid, tabla);
    EXPECT_FALSE(tabla.PrimerIngreso);
    EXPECT_EQ(activa(), std::make_pair(6, 2));
    grid.setActiveCell(6, 5);
    PosicionarCursorGrilla(form, grid, tabla);
    EXPECT_EQ(activa(), std::make_pair(6, 2));
    grid.setValue(6, 5, "10");
    grid.setActiveCell(6, 5);
    PosicionarCursorGrilla(form, grid, tabla);
    EXPECT_EQ(activa(), std::make_pair(6, 5));
}

TEST_F(GrillaTest, EmptyRowLooksAtVisibleEditableCellsOnly) {
    grid.setText(2, 1, "fijo");    // read-only column
    grid.setText(2, 4, "oculto");  // hidden column
    EXPECT_TRUE(EsFilaVacia(form, grid, tabla, 2));
    grid.setValue(2, 5, "12.5");  // an amount alone is data
    EXPECT_FALSE(EsFilaVacia(form, grid, tabla, 2));
    // A typed zero is data, so emptiness is judged by the text of the cell and not by its amount.
    grid.setValue(3, 3, "0");
    EXPECT_FALSE(EsFilaVacia(form, grid, tabla, 3));
    EXPECT_TRUE(EsFilaVacia(form, grid, tabla, 99));
}

TEST_F(GrillaTest, MarkedRowColoursAndUnmarking) {
    for (int f = 1; f <= 3; ++f) grid.setText(f, 2, "x");
    MarcarFila(form, grid, tabla, 2);
    EXPECT_EQ(tabla.FilaMarcada, 2);
    // Starts at 0 because marking paints the row header too.
    for (int c = 0; c <= 5; ++c) {
        EXPECT_EQ(grid.backColor(2, c), ui::rgb(0, 0, 128));
        EXPECT_EQ(grid.foreColor(2, c), ui::rgb(255, 255, 255));
        EXPECT_EQ(grid.lockForeColor(2, c), ui::rgb(255, 255, 255));
    }
    DesmarcarFila(form, grid, tabla);
    EXPECT_EQ(tabla.FilaMarcada, 0);
    EXPECT_EQ(grid.backColor(2, 3), ui::rgb(255, 255, 255));
    EXPECT_EQ(grid.foreColor(2, 3), ui::rgb(0, 0, 0));
    EXPECT_EQ(grid.lockForeColor(2, 3), ui::rgb(0, 0, 0));
    // -1 and 0 mean that no row is marked, and 4 lies below the three rows with text. In these
    // cases unmarking returns early and does not reset FilaMarcada to 0.
    for (int marcada : {-1, 0, 4}) {
        tabla.FilaMarcada = marcada;
        DesmarcarFila(form, grid, tabla);
        EXPECT_EQ(tabla.FilaMarcada, marcada);
    }
}

TEST_F(GrillaTest, BrowseRowsArePaintedActiveAndInactive) {
    for (int f = 1; f <= 4; ++f) grid.setText(f, 2, "x");
    // A row that stops being active takes the grey area colour, so the test fixes that colour to a
    // known value.
    grid.setGrayAreaBackColor(ui::rgb(192, 192, 192));
    tabla.TipoGrilla = kGrillaConsulta;
    PosicionarCelda(form, grid, tabla, 3);
    // A browse grid does not look for an editable column: the cursor goes to column 1, which is
    // read-only.
    EXPECT_EQ(activa(), std::make_pair(3, 1));
    EXPECT_EQ(grid.backColor(3, 1), ui::rgb(0, 0, 0));
    EXPECT_EQ(grid.foreColor(3, 5), ui::rgb(255, 255, 255));
    DesactivarFilaActiva(form, grid, tabla);
    EXPECT_EQ(grid.backColor(3, 2), ui::rgb(192, 192, 192));
    EXPECT_EQ(grid.foreColor(3, 2), ui::rgb(0, 0, 0));

    tabla.TipoGrilla = kGrillaConsultaDesde2;
    grid.setBackColor(ui::Block::all(), ui::colors::White);
    PosicionarCelda(form, grid, tabla, 2);
    EXPECT_EQ(grid.backColor(2, 1), ui::colors::White);  // column 1 keeps its own look
    EXPECT_EQ(grid.backColor(2, 2), ui::rgb(0, 0, 0));
}

TEST_F(GrillaTest, BlocksClearAndLockByTheirRanges) {
    for (int f = 1; f <= 6; ++f)
        for (int c : {1, 2, 3, 5}) grid.setValue(f, c, c == 1 || c == 2 ? "a" : "1");
    // The numbers are first row, first column, last row, last column. Row 0 to 0 stands for every
    // row, so this empties columns 3 to 5 and leaves column 2.
    LimpiarBloque(form, grid, tabla, 0, 3, 0, 5);
    for (int f = 1; f <= 6; ++f) {
        EXPECT_EQ(grid.value(f, 2), "a");
        EXPECT_EQ(grid.value(f, 3), "");
        EXPECT_EQ(grid.value(f, 5), "");
    }
    // Here the zeros are in the column places: rows 2 and 3 are locked across their whole width,
    // and row 4 stays open.
    BloquearCeldas(form, grid, 2, 0, 3, 0);
    EXPECT_TRUE(grid.locked(2, 1));
    EXPECT_TRUE(grid.locked(3, 5));
    EXPECT_FALSE(grid.locked(4, 1));
    DesbloquearCeldas(form, grid, 2, 0, 3, 0);
    EXPECT_FALSE(grid.locked(2, 1));
    // The columns to lock come as a comma-separated list of three-digit numbers.
    BloquearColumnasFila(form, grid, 4, "002,005");
    EXPECT_TRUE(grid.locked(4, 2));
    EXPECT_TRUE(grid.locked(4, 5));
    EXPECT_FALSE(grid.locked(4, 3));
    EXPECT_TRUE(LimpiarGrilla(form, grid, tabla));
    EXPECT_EQ(grid.dataRowCnt(), 0);
    // Clearing a grid that is already empty still reports success.
    EXPECT_TRUE(LimpiarGrilla(form, grid, tabla));
}

TEST_F(GrillaTest, AnErrorShowsTheLibraryMessageAndGivesTheErrorResult) {
    tabla.Columnas.resize(2);  // the definition no longer covers the grid
    // The message has to be announced before the call that shows it. The helper catches its own
    // error, shows the box and returns false, so a caller can't tell this result from a column
    // that is not editable.
    host.expectMessage(ui::MsgIcon::Critical, "Numero: 9\r\nSubindice fuera del intervalo", ui::MsgResult::OK,
                       "Mensaje de Error");
    EXPECT_FALSE(EsColumnaEditable(form, grid, tabla, 3));
    ASSERT_NE(host.lastMessage(), nullptr);
}

}  // namespace
}  // namespace forms
