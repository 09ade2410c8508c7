// The stored lines of a receipt in its grids: which grid shows a line by its group and imputation, the
// loader's rows (count, extra row, reloading, a failure on the way) and what each grid's cells show of
// a stored current-account, D/C and value line. On both engines.
#include "documents/LineasCaratula.h"
#include "tests/treasury/receipt/Recibos.h"
#include "treasury/library/DetalleCaratula.h"
#include "treasury/library/Lectura.h"

#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace recibostest;
namespace tab = treasury::receipt::solapa;

class LineasRecibo : public Recibos {
  protected:
    void valor(std::int16_t nroLinea, const prueba::Columnas& otras = {}) {
        prueba::Columnas c{{"VAL_SUCURSAL", std::int16_t{1}},
                           {"VAL_CARATULA", std::int32_t{10}},
                           {"VAL_NROLINEA", nroLinea},
                           {"VAL_VALORINGEGR", std::int16_t{1}}};
        c.insert(c.end(), otras.begin(), otras.end());
        prueba::fila(*admin, "IECARATULASVAL", c);
    }
    // The cells of one row from column 1.
    static std::vector<std::string> fila(const ui::Grid& g, int r) {
        std::vector<std::string> v;
        for (int c = 1; c <= g.maxCols(); ++c) v.push_back(g.value(r, c));
        return v;
    }
};

// Each grid takes the lines of its group range (both ends included) and imputation 1; the groups 300001
// to 400000 go to none; a grid without lines has no rows; loading again leaves the stored rows; the
// extra row adds one row to type on without counting it.
TEST_P(LineasRecibo, EachGridLoadsTheLinesOfItsGroups) {
    struct Caso {
        std::int32_t grupo;
        std::int16_t imputacion;
        int ctaCte, dcCtaCte, dcContabilidad;
    };
    const Caso casos[] = {{100000, 1, 1, 0, 0},
                          {100001, 1, 0, 1, 0},
                          {300000, 1, 0, 0, 1},
                          {350000, 1, 0, 0, 0},
                          {5, 2, 0, 0, 0}};
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.grupo);
        admin->execute("DELETE FROM IECARATULASIMPDET");
        linea(k.grupo, {}, k.imputacion);
        abrir(4, [&](IEMFRMRecibos& f) {
            EXPECT_EQ(f.SsprCtaCte.maxRows(), k.ctaCte);
            EXPECT_EQ(f.Tabla(tab::CtaCte).CantidadFilas, k.ctaCte);
            EXPECT_EQ(f.SsprDCCtaCte.maxRows(), k.dcCtaCte);
            EXPECT_EQ(f.SsprDCContabilidad.maxRows(), k.dcContabilidad);
            EXPECT_EQ(f.SsprValores.maxRows(), 0);
            f.clickControl(f.ScmdSalir);
        });
    }
    admin->execute("DELETE FROM IECARATULASIMPDET");
    for (std::int32_t g : {3, 1, 2}) linea(g, {{"IMD_TIPOENTIDAD", std::int16_t(g)}});
    abrir(4, [&](IEMFRMRecibos& f) {
        f.SsprCtaCte_LlenarSpread(false, false, treasury::apertura::SoloLectura);
        EXPECT_EQ(f.SsprCtaCte.maxRows(), 3);
        // In group order, whatever order the engine keeps.
        for (int r = 1; r <= 3; ++r) EXPECT_EQ(f.SsprCtaCte.value(r, 1), std::to_string(r));
        f.SsprCtaCte_LlenarSpread(true, true, treasury::apertura::SoloLectura);
        EXPECT_EQ(f.SsprCtaCte.maxRows(), 4);
        EXPECT_EQ(f.Tabla(tab::CtaCte).CantidadFilas, 3);
        EXPECT_EQ(f.SsprCtaCte.value(4, 1), "");
        EXPECT_TRUE(f.SsprCtaCte.reDraw());
        f.clickControl(f.ScmdSalir);
    });
    // An incomplete key opens nothing.
    data::Recordset rs;
    treasury::AbrirDetalleImputaciones(treasury::conexionLectura(s()), 3,
                                       {Value(std::int16_t{1}), Value(""), Value(1), Value(1), Value(9)}, rs);
    EXPECT_FALSE(rs.has_value());
    EXPECT_TRUE(host().messages().empty());
}

// A failure inside the load stops it there: the rows filled stay, the grid is repainted and the pointer
// restored, with the error box; the form goes on.
TEST_P(LineasRecibo, AFailedLoadRepaintsTheGridAndRestoresThePointer) {
    for (std::int32_t g : {1, 2, 3}) linea(g, {{"IMD_TIPOENTIDAD", std::int16_t(g)}});
    abrir(4, [&](IEMFRMRecibos& f) {
        const std::size_t antes = host().messages().size();
        host().expectMessage(ui::MsgIcon::Critical, "Numero: 5\r\nlectura cortada", ui::MsgResult::OK,
                             "Mensaje de Error");
        documents::LlenarGrillaDetalle(
            {f, f.SsprCtaCte, f.Tabla(tab::CtaCte), s()},
            [&] {
                f.SsprCtaCte_AbrirDetalle(
                    treasury::conexionLectura(s()), 3,
                    treasury::ClaveDetalleImputaciones(1, 10, 1, treasury::grupos::CtaCte));
                return &f.PR_Det_CtaCte;
            },
            [&](int r) {
                if (r == 2) throw std::runtime_error("lectura cortada");
                f.SsprCtaCte_LlenarFila(r);
            },
            true, false);
        EXPECT_EQ(f.SsprCtaCte.value(1, 1), "1");
        EXPECT_EQ(f.SsprCtaCte.value(2, 1), "");
        EXPECT_TRUE(f.SsprCtaCte.reDraw());
        EXPECT_EQ(f.mousePointer(), ui::MousePointer::Default);
        EXPECT_EQ(host().messages().size(), antes + 1);
        f.clickControl(f.ScmdSalir);
    });
}

// The current-account line: the key with and without its letter or of another length, the rates and
// debt at origin, the fixed columns, and the current-account code's view and currency.
TEST_P(LineasRecibo, TheCurrentAccountLineShowsItsVoucherAndAmounts) {
    admin->execute(
        "INSERT INTO IECTACTECODIGOS (CCC_TIPOENTIDAD, CCC_CODIGOCTACTE, CCC_VISIONCTACTE, CCC_MONEDA) "
        "VALUES "
        "(1, 4, 'D', 2)");
    const prueba::Columnas comun{{"IMD_TIPOCONCTACTE", "FC"},
                                 {"IMD_CONCEPTOCTACTE", "FAC"},
                                 {"IMD_CODIGOENTIDAD", "000010000000045"},
                                 {"IMD_CODIGOCTACTE", std::int32_t{4}},
                                 {"IMD_DIVISMOVIMIENTO", "00002"},
                                 {"IMD_AFECTACION", "D"},
                                 {"IMD_FECHAMOVIMIENTO", db::DateTime::date(2024, 10, 3)}};
    auto con = [&](prueba::Columnas c) {
        c.insert(c.begin(), comun.begin(), comun.end());
        return c;
    };
    linea(1, con({{"IMD_TIPOENTIDAD", std::int16_t{1}},
                  {"IMD_CLAVEMOVIMIENTO", "A000030000000125"},
                  {"IMD_MONTODRRMONEDA", tesoreriatest::pesos("0")},
                  {"IMD_CAMBIO", tesoreriatest::pesos("-1")},
                  {"IMD_MONTODRR", tesoreriatest::pesos("0")},
                  {"IMD_DEUDALOCAL", tesoreriatest::pesos("150")},
                  {"IMD_BRUTOLOCAL", tesoreriatest::pesos("100")}}));
    linea(2, con({{"IMD_TIPOENTIDAD", std::int16_t{1}}, {"IMD_CLAVEMOVIMIENTO", "000030000000126"}}));
    linea(3, con({{"IMD_CLAVEMOVIMIENTO", "X-77"}, {"IMD_REFERENCIA", "saldo"}}));
    abrir(4, [&](IEMFRMRecibos& f) {
        const ui::Grid& g = f.SsprCtaCte;
        ASSERT_EQ(g.maxRows(), 3);
        const std::vector<std::string> r1 = fila(g, 1), r2 = fila(g, 2), r3 = fila(g, 3);
        // Entity, account, code, voucher: letter, point of sale and number without their zeros.
        EXPECT_EQ(std::vector<std::string>(r1.begin(), r1.begin() + 9),
                  (std::vector<std::string>{"1", "1", "45", "4", "FC", "FAC", "A", "3", "125"}));
        EXPECT_EQ(r1[9], "D");
        EXPECT_EQ(r1[10], "2");
        EXPECT_EQ(r1[13], "FC-FAC-A-3-125-");
        EXPECT_EQ(r1[14], "2");
        EXPECT_EQ(r1[15], "");  // no lock key
        EXPECT_EQ(r1[16], "D");
        // Rates of 0 or less show 1; a debt at origin of 0 shows the debt in pesos.
        EXPECT_EQ(db::Currency::parse(r1[20]), db::Currency::parse("1"));
        EXPECT_EQ(db::Currency::parse(r1[22]), db::Currency::parse("1"));
        EXPECT_EQ(db::Currency::parse(r1[21]), db::Currency::parse("150"));
        EXPECT_EQ(db::Currency::parse(r1[23]), db::Currency::parse("150"));
        EXPECT_EQ(db::Currency::parse(r1[24]), db::Currency::parse("100"));
        for (int c : {19, 27, 28, 29}) EXPECT_EQ(db::Currency::parse(r1[c - 1]), db::Currency{}) << c;
        // Without the letter: an empty letter and two dashes in the description.
        EXPECT_EQ(r2[6], "");
        EXPECT_EQ(r2[7], "3");
        EXPECT_EQ(r2[8], "126");
        EXPECT_EQ(r2[13], "FC-FAC--3-126-");
        // Another length: point of sale and number 0, the whole key in the description; an empty entity
        // type finds no code (view empty, currency 0).
        EXPECT_EQ(r3[7], "0");
        EXPECT_EQ(r3[8], "0");
        EXPECT_EQ(r3[13], "FC-FAC-X-77-saldo");
        EXPECT_EQ(r3[9], "");
        EXPECT_EQ(r3[10], "0");
        // A code read while loading is kept for that load only: a code changed since shows in the next.
        admin->execute("UPDATE IECTACTECODIGOS SET CCC_VISIONCTACTE = 'H', CCC_MONEDA = 1");
        f.SsprCtaCte_LlenarSpread(false, false, 4);
        EXPECT_EQ(fila(g, 1)[9], "H");
        EXPECT_EQ(fila(g, 2)[10], "1");
        f.clickControl(f.ScmdSalir);
    });
    EXPECT_TRUE(host().messages().empty());
}

// A cell that cannot be worked out (a key whose point of sale is not a number) shows its error box and
// stays empty; the row's other cells, those after it too, fill as ever, the code's view and currency
// among them.
TEST_P(LineasRecibo, ACellThatFailsLeavesTheOtherCellsOfItsRowFilled) {
    admin->execute(
        "INSERT INTO IECTACTECODIGOS (CCC_TIPOENTIDAD, CCC_CODIGOCTACTE, CCC_VISIONCTACTE, CCC_MONEDA) "
        "VALUES (1, 4, 'D', 2)");
    linea(1, {{"IMD_TIPOENTIDAD", std::int16_t{1}},
              {"IMD_CODIGOCTACTE", std::int32_t{4}},
              {"IMD_TIPOCONCTACTE", "FC"},
              {"IMD_CLAVEMOVIMIENTO", "0000X0000000126"},
              {"IMD_DEUDALOCAL", tesoreriatest::pesos("150")}});
    // The point of sale (cell 8) and the description (cell 14).
    host().expectMessage("No coinciden los tipos", ui::MsgResult::OK);
    host().expectMessage("No coinciden los tipos", ui::MsgResult::OK);
    abrir(4, [&](IEMFRMRecibos& f) {
        ASSERT_EQ(f.SsprCtaCte.maxRows(), 1);
        const std::vector<std::string> r = fila(f.SsprCtaCte, 1);
        EXPECT_EQ(r[0], "1");
        EXPECT_EQ(r[7], "");
        EXPECT_EQ(r[8], "126");
        EXPECT_EQ(r[9], "D");
        EXPECT_EQ(r[10], "2");
        EXPECT_EQ(r[13], "");
        EXPECT_EQ(db::Currency::parse(r[23]), db::Currency::parse("150"));
        f.clickControl(f.ScmdSalir);
    });
    EXPECT_EQ(host().messages().size(), 2u);
}

// The D/C lines: the account as UEN "00" and its number, the note's number, the code with a null type,
// the concept and ledger account by the key's length, the concept's name for the receipt's branch, and
// a row with no account after one with a name; the cells an edit refreshes without a stored line.
TEST_P(LineasRecibo, TheDebitCreditLinesShowTheirAccountCodeAndConcept) {
    prueba::fila(*admin, "MAESTROCUENTAS",
                 {{"MAE_CODIGOUEN", std::int16_t{1}},
                  {"MAE_CODIGO", std::int32_t{45}},
                  {"MAE_RAZONSOCIAL", "Don Pedro"}});
    admin->execute(
        "INSERT INTO IETCOMPROBTCODIGO (TCC_TIPO, TCC_CODIGO, TCC_DENOMINACION, TCC_AFECTACION) VALUES "
        "('ND', "
        "'INT', 'Intereses', 'H')");
    admin->execute(
        "INSERT INTO IECTACTECODIGOS (CCC_TIPOENTIDAD, CCC_CODIGOCTACTE, CCC_VISIONCTACTE, CCC_MONEDA) "
        "VALUES "
        "(1, 4, 'D', 2)");
    admin->execute(
        "INSERT INTO IECONCONTABLES (CCT_SUCURSAL, CCT_GRUPOCONTABLE, CCT_CODIGO, CCT_DENOMINACION) VALUES "
        "(1, 1, "
        "25, 'Fletes cobrados'), (2, 1, 25, 'Otra sucursal')");
    linea(100001, {{"IMD_CLAVEMOVIMIENTO", "D000010000000123"},
                   {"IMD_CODIGOENTIDAD", "000010000000045"},
                   {"IMD_TIPOCONCTACTE", "ND"},
                   {"IMD_CONCEPTOCTACTE", "INT"},
                   {"IMD_AFECTACION", "D"},
                   {"IMD_NETOLOCAL", tesoreriatest::pesos("12.5")}});
    linea(100002, {{"IMD_CLAVEMOVIMIENTO", "C000010000000007"}, {"IMD_CONCEPTOCTACTE", "NCINT"}});
    linea(200001, {{"IMD_CONCEPTOCTACTE", "CT"}, {"IMD_CLAVEMOVIMIENTO", "000010000000025"}});
    linea(200002, {{"IMD_CONCEPTOCTACTE", "CT"}, {"IMD_CLAVEMOVIMIENTO", "0000100000000025"}});
    linea(200003, {{"IMD_CONCEPTOCTACTE", "CB"}, {"IMD_CLAVEMOVIMIENTO", std::string(34, '1')}});
    linea(200004, {{"IMD_CONCEPTOCTACTE", "CT"},
                   {"IMD_CLAVEMOVIMIENTO", "000010000000025"},
                   {"IMD_BAN_TIPOCONCTACTE", "BC"},
                   {"IMD_BAN_FECHAMOVIMIENTO", db::DateTime::date(2024, 11, 2)}});
    abrir(4, [&](IEMFRMRecibos& f) {
        const ui::Grid& dc = f.SsprDCCtaCte;
        ASSERT_EQ(dc.maxRows(), 2);
        EXPECT_EQ(dc.value(1, 1), "123");
        EXPECT_EQ(dc.value(1, 2), "0145");
        EXPECT_EQ(dc.value(1, 5), "Don Pedro");
        EXPECT_EQ(dc.value(1, 6), "NDINT");
        EXPECT_EQ(dc.value(1, 15), "D");
        // A null type shows the code alone; no account, no name after a row that had one.
        EXPECT_EQ(dc.value(2, 1), "7");
        EXPECT_EQ(dc.value(2, 2), "");
        EXPECT_EQ(dc.value(2, 5), "");
        EXPECT_EQ(dc.value(2, 6), "NCINT");
        const ui::Grid& ct = f.SsprDCContabilidad;
        ASSERT_EQ(ct.maxRows(), 4);
        EXPECT_EQ(ct.value(1, 1), "0125");
        EXPECT_EQ(ct.value(1, 7), "Fletes cobrados");
        EXPECT_EQ(ct.value(2, 1), "");  // "CT" with 16 characters
        EXPECT_EQ(ct.value(3, 4), "");  // "CB" with 34 characters
        EXPECT_EQ(ct.value(3, 7), "");
        // Only the bank voucher's type: not a bank line, the type alone; the date's 8 digits.
        EXPECT_EQ(ct.value(4, 10), "");
        EXPECT_EQ(ct.value(4, 11), "BC");
        EXPECT_EQ(ct.value(4, 15), "20241102");
        // Without a stored line, as the editing refreshes a row: the side is the D/C code's, and the
        // current-account code data come from the row's cells.
        f.SsprDCCtaCte_LlenarCelda(1, 8, nullptr);
        f.SsprDCCtaCte_LlenarCelda(1, 15, nullptr);
        EXPECT_EQ(dc.value(1, 9), "Intereses");
        EXPECT_EQ(dc.value(1, 15), "H");
        f.SsprCtaCte.setMaxRows(1);
        f.SsprCtaCte.setText(1, 1, "1");
        f.SsprCtaCte.setText(1, 4, "4");
        f.SsprCtaCte_LlenarCelda(1, 10, nullptr);
        f.SsprCtaCte_LlenarCelda(1, 11, nullptr);
        EXPECT_EQ(f.SsprCtaCte.value(1, 10), "D");
        EXPECT_EQ(f.SsprCtaCte.value(1, 11), "2");
        // A cell filled again with nothing to show loses what it showed.
        f.SsprCtaCte.setText(1, 7, "X");
        f.SsprCtaCte_LlenarCelda(1, 7, nullptr);
        EXPECT_EQ(f.SsprCtaCte.value(1, 7), "");
        f.clickControl(f.ScmdSalir);
    });
    EXPECT_TRUE(host().messages().empty());
}

// The value lines: a class missing from the classes shows its number and no description; a null due date
// shows empty, the parameters' empty date its 8 digits; a class above 255 shows the error box and the
// load goes on; no lock key is carried over.
TEST_P(LineasRecibo, TheValueLinesShowTheirClassDatesAndDetail) {
    admin->execute("INSERT INTO IECLASESVALORES (CVA_CODIGO, CVA_DENOMINACION) VALUES (1, 'Efectivo')");
    valor(2, {{"VAL_CLASEVALOR", std::int16_t{9}}, {"VAL_FECHAVENCIMIENTO", db::DateTime::date(1900, 1, 1)}});
    valor(1, {{"VAL_CLASEVALOR", std::int16_t{1}},
              {"VAL_TOTAL", tesoreriatest::pesos("300")},
              {"VAL_FECHAEMISION", db::DateTime::date(2024, 11, 28)}});
    valor(3, {{"VAL_CLASEVALOR", std::int16_t{300}}, {"VAL_TOTAL", tesoreriatest::pesos("5")}});
    host().expectMessage("Numero: 6", ui::MsgResult::OK, "Mensaje de Error");
    abrir(4, [&](IEMFRMRecibos& f) {
        const ui::Grid& g = f.SsprValores;
        ASSERT_EQ(g.maxRows(), 3);
        EXPECT_EQ(g.value(1, 1), "1");
        EXPECT_EQ(g.value(1, 4), "Efectivo");
        EXPECT_EQ(g.value(1, 10), "20241128");
        EXPECT_EQ(g.value(1, 11), "");
        EXPECT_EQ(db::Currency::parse(g.value(1, 25)), db::Currency::parse("300"));
        EXPECT_EQ(g.value(2, 1), "9");
        EXPECT_EQ(g.value(2, 4), "");
        EXPECT_EQ(g.value(2, 11), "19000101");
        // The class that does not fit a byte: the box, and the row's later cells still written.
        EXPECT_EQ(g.value(3, 1), "300");
        EXPECT_EQ(db::Currency::parse(g.value(3, 25)), db::Currency::parse("5"));
        for (int r = 1; r <= 3; ++r) EXPECT_EQ(g.value(r, 26), "");
        f.clickControl(f.ScmdSalir);
    });
    EXPECT_EQ(host().messages().size(), 1u);
}

// Each value row names its own class: a class read for one row is not shown on the next, whether
// that one has another class, a class without a row or none at all.
TEST_P(LineasRecibo, EachValueRowNamesItsOwnClass) {
    admin->execute(
        "INSERT INTO IECLASESVALORES (CVA_CODIGO, CVA_DENOMINACION) VALUES (1, 'Efectivo'), (2, 'Cheque')");
    const struct {
        std::optional<std::int16_t> clase;
        const char* nombre;
    } casos[] = {{1, "Efectivo"},    {2, "Cheque"}, {7, ""}, {1, "Efectivo"},
                 {std::nullopt, ""}, {2, "Cheque"}, {7, ""}};
    std::int16_t n = 0;
    for (const auto& c : casos)
        valor(++n, c.clase ? prueba::Columnas{{"VAL_CLASEVALOR", *c.clase}} : prueba::Columnas{});
    abrir(4, [&](IEMFRMRecibos& f) {
        ASSERT_EQ(f.SsprValores.maxRows(), static_cast<int>(std::size(casos)));
        for (int r = 1; r <= f.SsprValores.maxRows(); ++r) {
            SCOPED_TRACE(r);
            EXPECT_EQ(f.SsprValores.value(r, 4), casos[r - 1].nombre);
        }
        f.clickControl(f.ScmdSalir);
    });
    EXPECT_TRUE(host().messages().empty());
}

ORV_ON_BOTH_ENGINES(LineasRecibo);

}  // namespace
