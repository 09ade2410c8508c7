// The payment order's imputation grids: the protocol in view mode (nothing edits, the keys still reach
// the grids, where the focus lands) and in entry mode (the row mark, the row check with the D/C grids'
// permission, leaving a grid), which grid shows a stored line by its group and imputation, and what
// the current-account grid's 40 columns show of a stored line. On both engines.
#include "tests/support/Filas.h"
#include "tests/treasury/payment_order/OrdenesPago.h"

#include <string>
#include <utility>
#include <vector>

namespace {

using namespace ordenespagotest;
namespace po = treasury::payment_order;
namespace sa = treasury::payment_order::subarea;

class Imputaciones : public OrdenesPago {
  protected:
    static std::optional<db::Currency> monto(const std::string& t) { return db::Currency::parse(t); }
    // A window button the user's level may not use.
    void sinPermiso(const char* objeto) {
        admin->execute(
            "INSERT INTO SEG_TRANSACCIONES (TNS_NOMBRESUBSISTEMA, TNS_NOMBREFORMULARIO, TNS_NOMBREOBJETO, "
            "TNS_INDEXOBJETO, TNS_DESCRIPCION, TNS_NIVELVISIBLE, TNS_NIVELENABLED, TNS_NIVELCONTRASENIA) "
            "VALUES ('Orvanel', 'IEMFRMOrdenesPago', ?, 0, 'x', 0, 9, 0)",
            {Value(objeto)});
    }
    // A D/C accounting row in entry mode that its cell checks accept: an automatic line ("A"), whose
    // concept and account stand as they are.
    static void filaContable(IEMFRMOrdenesPago& f, int fila, const char* monto) {
        ui::Grid& g = f.SsprDCContabilidad;
        if (g.maxRows() < fila + 1) g.setMaxRows(fila + 1);
        g.setValue(fila, documents::col::FilaAutomatica, "A");
        g.setValue(fila, po::coldccontab::DH, "D");
        g.setValue(fila, po::coldccontab::Monto, monto);
    }
};

ORV_ON_BOTH_ENGINES(Imputaciones);

// View mode: the stored lines show in all 40 columns, every cell locked; typing, leaving a cell and the
// double click change nothing and never cancel a move; Enter and the arrows reach the key procedure
// with the entry flag false; the focus lands on the first row still to pay, else on the last row.
TEST_P(Imputaciones, ViewModeShowsTheLinesAndEditsNothing) {
    lineaCtaCte(1, "100");
    lineaCtaCte(2, "0");
    lineaCtaCte(3, "50");
    abrir(4, [&](IEMFRMOrdenesPago& f) {
        ui::Grid& g = f.SsprCtaCte_;
        ASSERT_EQ(g.maxRows(), 3);
        EXPECT_EQ(g.maxCols(), 40);
        for (int c = 1; c <= 40; ++c) EXPECT_TRUE(g.locked(1, c)) << c;
        EXPECT_EQ(g.value(1, 14), "FC-FAC--1-123-Flete");
        EXPECT_EQ(g.value(1, 3), "1004");
        EXPECT_EQ(g.value(1, 38), "0");

        forms::DefinicionTabla& t = f.Tabla(sa::CtaCte);
        t.Modificada = false;
        bool cancelar = false;
        g.onGridChange(25, 1);
        g.onLeaveCell(25, 1, 25, 2, cancelar);
        g.onCellDblClick(0, 1);
        EXPECT_FALSE(t.Modificada);
        EXPECT_FALSE(cancelar);
        EXPECT_LE(t.FilaMarcada, 0);

        std::vector<std::pair<int, bool>> teclas;
        auto& ganchos = f.Grilla(sa::CtaCte).ganchos();
        auto procesar = ganchos.procesarTecla;
        ganchos.procesarTecla = [&](int fila, int columna, int& tecla, bool ingreso) {
            teclas.emplace_back(tecla, ingreso);
            procesar(fila, columna, tecla, ingreso);
        };
        for (int tecla : {ui::keys::Return, ui::keys::Left, ui::keys::Right, int{ui::keys::M}}) {
            int k = tecla;
            g.onKeyDown(k, tecla == ui::keys::M ? ui::shiftmask::Alt : 0);
        }
        EXPECT_EQ(teclas, (std::vector<std::pair<int, bool>>{
                              {ui::keys::Return, false}, {ui::keys::Left, false}, {ui::keys::Right, false}}));
        EXPECT_LE(t.FilaMarcada, 0);

        f.Grilla(sa::CtaCte).GotFocus();
        EXPECT_EQ(g.activeRow(), 2);
        g.setValue(2, po::colctacte::Pago, "10.00");
        f.Grilla(sa::CtaCte).GotFocus();
        EXPECT_EQ(g.activeRow(), 3);
        f.clickControl(f.SCMDSalir);
    });
}

// Each grid takes the lines of its group range (both ends) and of imputation 1: a withholding line and a
// line of another imputation appear in none; loading again shows each line once; an empty branch or
// carátula reads nothing and leaves the grid empty without a message.
TEST_P(Imputaciones, EachGridShowsTheLinesOfItsGroups) {
    // Each line's amount names its group.
    const auto lineaGrupo = [&](std::int32_t grupo, std::int16_t imputacion) {
        const db::Value monto = tesoreriatest::pesos(std::to_string(grupo).c_str());
        linea(grupo, {{"IMD_NETOLOCAL", monto}, {"IMD_BRUTOLOCAL", monto}}, imputacion);
    };
    for (std::int32_t grupo : {1, 100000, 100001, 200000, 200001, 300000, 300001, 400000, 400001})
        lineaGrupo(grupo, 1);
    lineaGrupo(5, 2);
    abrir(4, [&](IEMFRMOrdenesPago& f) {
        struct Caso {
            const ui::Grid* grilla;
            int columnaMonto;
            std::vector<std::string> grupos;
        };
        const auto grupos = [](const ui::Grid& g, int columna) {
            std::vector<std::string> r;
            for (int fila = 1; fila <= g.maxRows(); ++fila) {
                const std::optional<db::Currency> m = db::Currency::parse(g.value(fila, columna));
                r.push_back(m ? m->toString() : "?");
            }
            return r;
        };
        const auto como = [](std::initializer_list<const char*> g) {
            std::vector<std::string> r;
            for (const char* x : g) r.push_back(db::Currency::parse(x)->toString());
            return r;
        };
        const auto comprobar = [&] {
            for (const Caso& c :
                 {Caso{&f.SsprCtaCte_, po::colctacte::Pago, como({"1", "100000"})},
                  Caso{&f.SsprDCCtaCte, po::coldcctacte::Monto, como({"100001", "200000"})},
                  Caso{&f.SsprDCContabilidad, po::coldccontab::Monto, como({"200001", "300000"})},
                  Caso{&f.SsprVarios_, po::colvarios::Pago, como({"300001", "400000"})}})
                EXPECT_EQ(grupos(*c.grilla, c.columnaMonto), c.grupos) << c.grilla->name();
        };
        comprobar();
        f.SsprCtaCte_LlenarSpread(true, false, treasury::apertura::SoloLectura);
        f.SsprDCCtaCte_LlenarSpread(true, false, treasury::apertura::SoloLectura);
        f.SsprDCContabilidad_LlenarSpread(true, false, treasury::apertura::SoloLectura, &f.PR_Mae_DocContable,
                                          1);
        f.SsprVarios_LlenarSpread(true, false, treasury::apertura::SoloLectura);
        comprobar();
        for (auto [sucursal, caratula] : {std::pair<std::int16_t, std::int32_t>{0, 50}, {1, 0}}) {
            f.GI_Cla_CAR_SUCURSAL = sucursal;
            f.GL_Cla_CAR_CARATULA = caratula;
            f.SsprCtaCte_LlenarSpread(true, false, treasury::apertura::SoloLectura);
            f.SsprVarios_LlenarSpread(true, false, treasury::apertura::SoloLectura);
            EXPECT_FALSE(f.PR_Det_CtaCte.has_value());
            EXPECT_FALSE(f.PR_Det_Varios.has_value());
            EXPECT_EQ(f.SsprCtaCte_.maxRows(), 0);
            EXPECT_EQ(f.SsprCtaCte_.activeRow(), 1);
            EXPECT_EQ(f.SsprCtaCte_.activeCol(), 1);
        }
        f.clickControl(f.SCMDSalir);
    });
    EXPECT_TRUE(host().messages().empty());
}

// What the current-account grid shows of a stored line, one line a row: the movement key of 15
// characters and of another length, a reference that names its voucher, the vale prefix, a long account
// code, the rates and debts that fall back, the request columns; a key part that is not a number says
// the error, leaves its cell and the row goes on.
TEST_P(Imputaciones, TheCurrentAccountCellsFollowTheStoredLine) {
    struct Caso {
        prueba::Columnas linea;
        std::vector<std::pair<int, std::string>> celdas;
    };
    const std::vector<Caso> casos = {
        {{}, {{7, ""}, {8, "1"}, {9, "123"}, {14, "FC-FAC--1-123-Flete"}, {27, ""}, {28, "0"}, {29, "0"}}},
        {{{"IMD_CLAVEMOVIMIENTO", "XYZ"}}, {{7, ""}, {8, "0"}, {9, "0"}, {14, "FC-FAC-XYZ-Flete"}}},
        {{{"IMD_CLAVEMOVIMIENTO", "B000030000000077"}},
         {{7, "B"}, {8, "3"}, {9, "77"}, {14, "FC-FAC-B-3-77-Flete"}}},
        {{{"IMD_REFERENCIA", "FC A 0003-77"}}, {{14, "FC A 0003-77"}}},
        {{{"IMD_REFERENCIA", "FC A 0003-77"}, {"IMD_BAN_CLAVEMOVIMIENTO", "S000020000000045"}},
         {{14, "(V-S-2-45)-FC A 0003-77"}, {27, "S"}, {28, "2"}, {29, "45"}}},
        {{{"IMD_BAN_CLAVEMOVIMIENTO", "S000020000000045"}}, {{14, "(V-S-2-45)-FC-FAC--1-123-Flete"}}},
        {{{"IMD_BAN_CLAVEMOVIMIENTO", "S000000000000045"}}, {{14, "FC-FAC--1-123-Flete"}, {28, "0"}}},
        {{{"IMD_BAN_CLAVEMOVIMIENTO", "S000020000000000"}}, {{14, "FC-FAC--1-123-Flete"}, {29, "0"}}},
        {{{"IMD_CODIGOENTIDAD", "000010000123456"}}, {{2, "1"}, {3, "123456"}}},
        {{{"IMD_POPSUCURSAL", std::int16_t{0}}},
         {{35, "0"}, {36, "0"}, {37, "0"}, {19, "0"}, {38, "0"}, {39, "0"}, {40, "0"}}},
        {{{"IMD_CODIGOENTIDAD", "0000X0000000123"}}, {{2, ""}, {3, "123"}, {14, "FC-FAC--1-123-Flete"}}},
    };
    for (std::size_t i = 0; i < casos.size(); ++i)
        lineaCtaCte(static_cast<std::int32_t>(i + 1), "10", casos[i].linea);
    // The rates and debts that fall back, on the first line.
    admin->execute(
        "UPDATE IECARATULASIMPDET SET IMD_MONTODRRMONEDA = 0, IMD_MONTODRR = -1, IMD_DEUDALOCAL = 77 WHERE "
        "IMD_GRUPOLINEA = 1");
    host().expectMessage("Numero: ", ui::MsgResult::OK, "Mensaje de Error");
    abrir(4, [&](IEMFRMOrdenesPago& f) {
        const ui::Grid& g = f.SsprCtaCte_;
        ASSERT_EQ(g.maxRows(), static_cast<int>(casos.size()));
        for (std::size_t i = 0; i < casos.size(); ++i)
            for (const auto& [columna, esperado] : casos[i].celdas)
                EXPECT_EQ(g.value(static_cast<int>(i + 1), columna), esperado)
                    << "line " << i + 1 << " column " << columna;
        EXPECT_EQ(monto(g.value(1, 21)), monto("1"));
        EXPECT_EQ(monto(g.value(1, 22)), monto("77"));
        EXPECT_EQ(monto(g.value(1, 25)), monto("10"));
        for (int c : {16, 26, 30, 31, 32, 33, 34}) EXPECT_EQ(g.value(1, c), "") << c;
        f.clickControl(f.SCMDSalir);
    });

    // With no line, the defaults; the code columns still look the row's code up.
    admin->execute(
        "INSERT INTO IECTACTECODIGOS (CCC_TIPOENTIDAD, CCC_CODIGOCTACTE, CCC_VISIONCTACTE, CCC_MONEDA) "
        "VALUES "
        "(1, 100, 'H', 2)");
    abrir(1, [&](IEMFRMOrdenesPago& f) {
        ui::Grid& g = f.SsprCtaCte_;
        g.setMaxRows(1);
        g.setValue(1, 1, "1");
        g.setValue(1, 4, "100");
        for (int c = 5; c <= 40; ++c) f.SsprCtaCte_LlenarCelda(1, c, nullptr);
        for (const auto& [columna, esperado] : std::vector<std::pair<int, std::string>>{{8, "0"},
                                                                                        {9, "0"},
                                                                                        {10, "H"},
                                                                                        {11, "2"},
                                                                                        {14, ""},
                                                                                        {19, "0"},
                                                                                        {20, ""},
                                                                                        {25, ""},
                                                                                        {28, "0"},
                                                                                        {35, "0"},
                                                                                        {37, "0"},
                                                                                        {40, "0"}})
            EXPECT_EQ(g.value(1, columna), esperado) << columna;
        EXPECT_EQ(monto(g.value(1, 21)), monto("1"));
        f.clickControl(f.SCMDSalir);
    });
}

// Entry mode: a row marked twice loses its mark, the empty last row is never marked, Alt+M marks and
// Alt with Shift or Ctrl does not; a refused D/C accounting permission makes every typed row invalid (the
// empty last row passes unchecked), keeps the old mark, and a grid left with such a row keeps its totals;
// leaving for Salir checks nothing.
TEST_P(Imputaciones, EntryModeMarksAndChecksTheRows) {
    abrir(1, [&](IEMFRMOrdenesPago& f) {
        // Kind 1 applied first, with every imputation tab open; a reference, which leaving checks.
        f.imput_cuentas = 7;
        f.ftxtprimerfoco.setFocus();
        f.FtxtReferencia.setText("Pago de prueba");
        ui::Grid& g = f.SsprDCContabilidad;
        forms::DefinicionTabla& t = f.Tabla(sa::DCContabilidad);
        filaContable(f, 1, "10.00");
        filaContable(f, 2, "20.00");
        EXPECT_EQ(g.maxRows(), 3);
        f.SsprDCContabilidad_MarcarFila(1);
        EXPECT_EQ(t.FilaMarcada, 1);
        f.SsprDCContabilidad_MarcarFila(1);
        EXPECT_LE(t.FilaMarcada, 0);
        f.SsprDCContabilidad_MarcarFila(3);
        EXPECT_LE(t.FilaMarcada, 0);
        g.setActiveCell(2, 1);
        for (int shift :
             {ui::shiftmask::Alt | ui::shiftmask::Shift, ui::shiftmask::Ctrl | ui::shiftmask::Alt}) {
            int m = ui::keys::M;
            g.onKeyDown(m, shift);
        }
        EXPECT_LE(t.FilaMarcada, 0);
        int m = ui::keys::M;
        g.onKeyDown(m, ui::shiftmask::Alt);
        EXPECT_EQ(t.FilaMarcada, 2);

        sinPermiso("SsprDCContabilidad");
        EXPECT_TRUE(f.SsprDCContabilidad_ValidarFila(3));
        EXPECT_TRUE(host().messages().empty());
        for (int fila : {1, 2}) {
            host().expectMessage("NO AUTORIZADO", ui::MsgResult::OK);
            EXPECT_FALSE(f.SsprDCContabilidad_ValidarFila(fila)) << fila;
        }
        // The row under edit is checked before another row takes the mark.
        t.FilaEnEdicion = 1;
        host().expectMessage("NO AUTORIZADO", ui::MsgResult::OK);
        f.SsprDCContabilidad_MarcarFila(2);
        EXPECT_EQ(t.FilaMarcada, 2);
        EXPECT_EQ(t.FilaEnEdicion, 1);
        t.FilaEnEdicion = 0;

        // Leaving with an invalid active row: its message only, the totals as they were.
        f.StabSolapas.setTab(po::solapa::DCContabilidad - 1);
        f.FdblDCContabilidadDebe.setValue("7");
        g.setFocus();
        g.setActiveCell(1, 1);
        host().expectMessage("NO AUTORIZADO", ui::MsgResult::OK);
        f.FtxtReferencia.setFocus();
        EXPECT_EQ(monto(f.FdblDCContabilidadDebe.value()), monto("7"));
        g.setFocus();
        f.SCMDSalir.setFocus();
        EXPECT_EQ(monto(f.FdblDCContabilidadDebe.value()), monto("7"));
        EXPECT_EQ(host().pendingAnswers(), 0u);
        f.clickControl(f.SCMDSalir);
    });
}

// An error inside the row check is said and refuses the row; a grid left with valid rows adds up its
// totals; the double click on the rate's header offers its two objects only to a user defining security.
TEST_P(Imputaciones, AFailedRowCheckRefusesTheRowAndTheRateHeaderRegistersItsObjects) {
    abrir(1, [&](IEMFRMOrdenesPago& f) {
        f.imput_cuentas = 7;
        f.ftxtprimerfoco.setFocus();
        ui::Grid& g = f.SsprDCContabilidad;
        filaContable(f, 1, "10.00");
        f.StabSolapas.setTab(po::solapa::DCContabilidad - 1);
        g.setFocus();
        g.setActiveCell(1, 1);
        f.FtxtReferencia.setFocus();
        EXPECT_EQ(monto(f.FdblDCContabilidadDebe.value()), monto("10"));

        f.SsprCtaCte_.onCellDblClick(po::colctacte::Cambio, 0);
        EXPECT_TRUE(host().messages().empty());
        s().GLO_DefineSeguridad = "S";
        for (const char* indice : {"Indice:101", "Indice:102"})
            host().expectMessage(indice, ui::MsgResult::No);
        f.SsprCtaCte_.onCellDblClick(po::colctacte::Cambio, 0);
        EXPECT_EQ(host().pendingAnswers(), 0u);
        s().GLO_DefineSeguridad = "N";

        admin->execute("DROP TABLE SEG_TRANSACCIONES");
        host().expectMessage("Numero: ", ui::MsgResult::OK, "Mensaje de Error");
        EXPECT_FALSE(f.SsprDCContabilidad_ValidarFila(1));
        EXPECT_EQ(host().pendingAnswers(), 0u);
        f.clickControl(f.SCMDSalir);
    });
}

}  // namespace
