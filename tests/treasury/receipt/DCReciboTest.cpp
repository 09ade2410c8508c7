// A new receipt's D/C grids: the current-account notes (account, D/C code, side and amount checks,
// the refill of a changed account or code, the two lookups, the keys) and the ledger lines (the
// concept, account, bank movement, side and amount checks against the accounting document, the
// after-change rules, the lookups, the keys with appended and deleted rows, the bank-voucher dialog).
// On both engines.
#include "tests/support/Aperturas.h"
#include "tests/support/FilasContables.h"
#include "tests/treasury/NotasDC.h"
#include "tests/treasury/receipt/Recibos.h"
#include "treasury/library/Parametros.h"
#include "treasury/library/TablasReferencia.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace recibostest;
namespace tab = treasury::receipt::solapa;
namespace col = documents::col;

constexpr int kDCMonto = treasury::receipt::coldcctacte::Monto, kDCLado = treasury::receipt::coldcctacte::DH;

// 5.01.02.03.nn: accounts of group 5, imputable in the cash desk.
using prueba::cuenta5;
using prueba::tipeada5;

class DCRecibo : public Recibos {
  protected:
    void SetUp() override {
        Recibos::SetUp();
        if (IsSkipped()) return;
        admin->execute(
            "UPDATE IEPARAMETROS SET PAR_CTB_NIVELCODCTA = 5, PAR_CTB_DIGITOSNIVEL1 = 1, "
            "PAR_CTB_DIGITOSNIVEL2 = "
            "2, PAR_CTB_DIGITOSNIVEL3 = 2, PAR_CTB_DIGITOSNIVEL4 = 2, PAR_CTB_DIGITOSNIVEL5 = 2");
        tesoreriatest::FilasNotasDC(*admin, s());
        // The ledger lines: 10 a cash desk's account, 11 a bank's, 12 and 13 plain ones; the concept 01-5
        // of branch 1; a bank voucher code of the debit side.
        for (int n : {10, 11, 12, 13, 20})
            admin->execute(
                "INSERT INTO IECTBPLANCUENTAS (CTA_CODIGOCUENTA, CTA_DENOMINACION, CTA_IMPUTCONTAB, "
                "CTA_IMPUTCAJA) VALUES (?, ?, 1, 1)",
                {Value(cuenta5(n)), Value("CUENTA " + std::to_string(n))});
        prueba::fila(*admin, "IECAJASCTAS",
                     {{"CAC_SUCURSAL", Value(std::int16_t{1})},
                      {"CAC_CAJA", Value(std::int32_t{3})},
                      {"CAC_MONEDA", Value(std::int16_t{1})},
                      {"CAC_CLAVE", Value("CAJA_EFECTIVO")},
                      {"CAC_CUENTAFISICA", Value(cuenta5(10))}});
        prueba::fila(*admin, "IEBANCOSCUENTA",
                     {{"BCT_CODIGOBANCO", Value(std::int16_t{11})},
                      {"BCT_CODIGOCTACTE", Value("123/4")},
                      {"BCT_CUENTAFISICA", Value(cuenta5(11))},
                      {"BCT_CLASECUENTA", Value(std::int16_t{1})},
                      {"BCT_FECHABAJA", Value(db::DateTime::date(1900, 1, 1))}});
        admin->execute(
            "INSERT INTO IECONCONTABLES (CCT_SUCURSAL, CCT_GRUPOCONTABLE, CCT_CODIGO, CCT_DENOMINACION) "
            "VALUES "
            "(1, 1, 5, 'GASTOS DE COBRANZA')");
        admin->execute("INSERT INTO IETCOMPROB (TCB_TIPO, TCB_DENOMINACION) VALUES ('BA', 'Bancos')");
        prueba::fila(*admin, "IETCOMPROBTCODIGO",
                     {{"TCC_TIPO", "BA"}, {"TCC_CODIGO", "DEP"}, {"TCC_AFECTACION", "D"}});
        treasury::IECargarParametros(s());
    }
    // The receipt being entered: its voucher code and accounting document (`flags`: the document's
    // settings, as an UPDATE's SET list), on the tab of the grid.
    void nuevo(IEMFRMRecibos& f, const std::string& flags = "") {
        admin->execute(
            "UPDATE IECTBDOCCONTABLES SET CTD_CTB_TE_REPCUENTAS = NULL, CTD_CTB_TE_CUENTAS = NULL, "
            "CTD_CTB_TE_GRUPOS = NULL, CTD_CTB_TE_CUENTASBANC = NULL, CTD_CTB_TE_CONCILBANC = NULL, "
            "CTD_CTB_TE_AGREGARFILAS = NULL, CTD_CTB_TE_BORRARFILAS = NULL, CTD_CTB_TE_COLUMNA = NULL, "
            "CTD_DOCCONTABLE = 'RECIB'");
        if (!flags.empty()) admin->execute("UPDATE IECTBDOCCONTABLES SET " + flags);
        treasury::AbrirCodComprobante(s(), "RC", "CL", f.PR_CodComprobante);
        f.PR_DocContable = s().conexion->query("SELECT * FROM IECTBDOCCONTABLES WHERE CTD_SUCURSAL = 1");
        f.FintUenRecibo.setValue("1");
        f.FmskFechaIngreso.setText("02/12/2024");
    }
    // Rows of the ledger grid: concept, account, side, amount, automatic mark (and an entry row below),
    // on a grid emptied of the cells a former case's checks wrote.
    using Fila = prueba::FilaContable;
    static void filas(IEMFRMRecibos& f, const std::vector<Fila>& rs, bool filaEntrada = true) {
        ui::Grid& g = f.SsprDCContabilidad;
        for (int r = 1; r <= g.maxRows(); ++r)
            for (int c = 1; c <= g.maxCols(); ++c) g.setValue(r, c, "");
        prueba::filasContables(g, rs, filaEntrada);
    }
    static int tecla(IEMFRMRecibos& f, int fila, int columna, int k, bool ingreso = true) {
        f.SsprDCContabilidad_ProcesarTecla(fila, columna, k, ingreso);
        return k;
    }
};

// ---- the current-account notes

// The cell check, as the notes' table of cases (tests/treasury/NotasDC.h).
TEST_P(DCRecibo, TheNoteCellChecks) {
    abrir(1, [&](IEMFRMRecibos& f) {
        nuevo(f);
        ui::Grid& g = f.SsprDCCtaCte;
        g.setMaxRows(2);
        tesoreriatest::ProbarCeldasNotaDC(host(), g,
                                          [&](int c) { return f.SsprDCCtaCte_ValidarCelda(1, c); });
        EXPECT_EQ(host().pendingAnswers(), 0u);
        f.clickControl(f.ScmdSalir);
    });
}

// The refills and lookups of a note (tests/treasury/NotasDC.h).
TEST_P(DCRecibo, TheNoteRefillsAndLookups) {
    abrir(1, [&](IEMFRMRecibos& f) {
        nuevo(f);
        tesoreriatest::ProbarBusquedasNotaDC(
            host(), s(), f.SsprDCCtaCte, f.Tabla(tab::DCCtaCte),
            [&](int fila, int columna) { f.SsprDCCtaCte_RecalcularCelda(fila, columna); },
            [&](int columna, int fila) { f.SsprDCCtaCte_ButtonClicked(columna, fila); });
        f.clickControl(f.ScmdSalir);
    });
}

// Enter on the amount of a complete last row adds a row at "Cuenta"; deleting a middle row moves the
// rows below up and the totals follow; the last row is emptied in place.
TEST_P(DCRecibo, TheNoteKeysAppendAndDelete) {
    abrir(1, [&](IEMFRMRecibos& f) {
        nuevo(f);
        ui::Grid& g = f.SsprDCCtaCte;
        forms::DefinicionTabla& t = f.Tabla(tab::DCCtaCte);
        g.setMaxRows(1);
        const auto nota = [&](int r, const char* monto, const char* lado) {
            g.setValue(r, 2, "011");
            g.setValue(r, 6, "DRNDI");
            g.setValue(r, kDCLado, lado);
            g.setValue(r, kDCMonto, monto);
        };
        nota(1, "100", "D");
        int k = ui::keys::Return;
        f.SsprDCCtaCte_ProcesarTecla(1, kDCMonto, k, true);
        ASSERT_EQ(g.maxRows(), 2);
        EXPECT_EQ(g.activeRow(), 2);
        EXPECT_EQ(g.activeCol(), 2);
        // A debit note lowers what the receipt collects: its side "D" sums into "Haber".
        EXPECT_EQ(f.FdblDCCtaCteHaber.value(), "100");
        nota(2, "30", "H");
        g.setMaxRows(3);
        nota(3, "7", "D");
        const auto borrar = [&](int fila) {
            t.FilaMarcada = fila;
            host().expectMessage(ui::MsgIcon::Question,
                                 "Está a punto de Eliminar la Fila Número " + std::to_string(fila),
                                 ui::MsgResult::OK, "Desea realmente Eliminar el Débito/Crédito ?");
            int d = ui::keys::Delete;
            f.SsprDCCtaCte_ProcesarTecla(1, 2, d, true);
        };
        borrar(2);
        ASSERT_EQ(g.maxRows(), 2);
        EXPECT_EQ(g.value(2, kDCMonto), "7");
        EXPECT_EQ(f.FdblDCCtaCteDebe.value(), "0");
        EXPECT_EQ(f.FdblDCCtaCteHaber.value(), "107");
        borrar(2);
        EXPECT_EQ(g.maxRows(), 2);
        EXPECT_EQ(g.value(2, kDCMonto), "");
        EXPECT_EQ(f.FdblDCCtaCteHaber.value(), "100");
        EXPECT_EQ(host().pendingAnswers(), 0u);
        f.clickControl(f.ScmdSalir);
    });
}

// ---- the ledger lines

// The cell check, as one table over the document's settings.
TEST_P(DCRecibo, TheLedgerLineChecks) {
    abrir(1, [&](IEMFRMRecibos& f) {
        struct Caso {
            const char* nombre;
            const char* flags;
            std::vector<Fila> filas;
            int fila, columna;
            const char* mensaje;  // nullptr: accepted
            std::function<void()> despues = [] {};
        };
        ui::Grid& g = f.SsprDCContabilidad;
        const Caso casos[] = {
            {"no concept where accounts are not taken",
             "CTD_CTB_TE_CUENTAS = 0",
             {{"", "", "D", "1", ""}},
             1,
             col::Concepto,
             "\r\nEl dato CONCEPTO es obligatorio."},
            {"no concept, an account line", "", {{"", "", "D", "1", ""}}, 1, col::Concepto, nullptr},
            {"concept and account: only the concept",
             "",
             {{"0105", "999", "D", "1", ""}},
             1,
             col::Cuenta,
             nullptr},
            {"unknown concept",
             "",
             {{"0199", "", "D", "1", ""}},
             1,
             col::Concepto,
             "Concepto Contable Inexistente"},
            {"no document code: the group",
             "CTD_DOCCONTABLE = ''",
             {{"0105", "", "D", "1", ""}},
             1,
             col::Concepto,
             "Grupo Contable no Permitido"},
            {"no document code: the account",
             "CTD_DOCCONTABLE = ''",
             {{"", tipeada5(12), "D", "1", ""}},
             1,
             col::Cuenta,
             "Cuenta Contable no Habilitada"},
            {"the account typed", "", {{"", tipeada5(12), "D", "1", ""}}, 1, col::Cuenta, nullptr},
            {"an unknown account",
             "",
             {{"", tipeada5(55), "D", "1", ""}},
             1,
             col::Cuenta,
             "Cuenta Contable Inexistente"},
            {"repeated account on the other side",
             "CTD_CTB_TE_REPCUENTAS = 1",
             {{"", tipeada5(12), "D", "1", ""}, {"", tipeada5(12), "H", "1", ""}},
             2,
             col::DH,
             nullptr},
            {"repeated account on the same side",
             "CTD_CTB_TE_REPCUENTAS = 1",
             {{"", tipeada5(12), "D", "1", ""}, {"", tipeada5(12), "D", "1", ""}},
             2,
             col::DH,
             "Columna Duplicada"},
            {"repeated concept, no repetition",
             "CTD_CTB_TE_REPCUENTAS = 0",
             {{"0105", "", "D", "1", ""}, {"0105", "", "H", "1", ""}},
             2,
             col::Concepto,
             "Columna Duplicada"},
            {"a cash desk's account",
             "",
             {{"", tipeada5(10), "D", "1", ""}},
             1,
             col::Cuenta,
             "Cuenta Contable Caja"},
            {"a bank account where banks are taken",
             "CTD_CTB_TE_CUENTASBANC = 1",
             {{"", tipeada5(11), "D", "1", ""}},
             1,
             col::Cuenta,
             nullptr,
             [&] { EXPECT_EQ(g.value(1, col::Bancaria), "B"); }},
            {"a bank account where they are not",
             "CTD_CTB_TE_CUENTASBANC = 0",
             {{"", tipeada5(11), "D", "1", ""}},
             1,
             col::Cuenta,
             "Cuenta Contable Bancaria"},
            {"31 February as the movement date",
             "",
             {{"", tipeada5(11), "D", "1", ""}},
             1,
             col::BanFechaMov,
             "El Movimiento Bancario Ingresado no es Válido"},
            {"a bank code of the other side",
             "",
             {{"", tipeada5(11), "H", "1", ""}},
             1,
             col::BanCodComp,
             "El Movimiento Bancario Ingresado no es Válido"},
            {"no reconciliation",
             "CTD_CTB_TE_CONCILBANC = 0",
             {{"", tipeada5(11), "D", "1", ""}},
             1,
             col::BanFechaMov,
             nullptr},
            {"a side the document does not allow",
             "CTD_CTB_TE_COLUMNA = 'D'",
             {{"0105", "", "H", "1", ""}},
             1,
             col::DH,
             "Afectacion no Habilitada"},
            {"a side in lower case",
             "",
             {{"0105", "", "d", "1", ""}},
             1,
             col::DH,
             "Afectacion debe ser D o H"},
            {"no side",
             "",
             {{"0105", "", "", "1", ""}},
             1,
             col::DH,
             "\r\nEl dato AFECTACION es obligatorio."},
            {"a zero amount",
             "",
             {{"0105", "", "D", "0.00", ""}},
             1,
             col::Monto,
             "\r\nEl dato MONTO PESOS es obligatorio."},
            {"a negative amount", "", {{"0105", "", "D", "-3", ""}}, 1, col::Monto, nullptr},
            {"an automatic row's vanished concept",
             "",
             {{"0177", "", "D", "1", "A"}},
             1,
             col::Concepto,
             nullptr},
            {"an automatic row's account", "", {{"", "", "D", "1", "A"}}, 1, col::Cuenta, nullptr},
            {"an automatic row's side is tested",
             "",
             {{"0177", "", "x", "1", "A"}},
             1,
             col::DH,
             "Afectacion debe ser D o H"},
        };
        for (const Caso& c : casos) {
            nuevo(f, c.flags);
            filas(f, c.filas);
            // The document's side and the bank cells come from the checks of concept and account.
            for (int r = 1; r <= static_cast<int>(c.filas.size()); ++r) {
                if (c.columna == col::DH || c.columna == col::Monto || c.columna >= col::BanCodComp) {
                    if (!c.filas[r - 1].concepto.empty() && c.filas[r - 1].automatica.empty())
                        f.SsprDCContabilidad_ValidarCelda(r, col::Concepto);
                    if (!c.filas[r - 1].cuenta.empty()) f.SsprDCContabilidad_ValidarCelda(r, col::Cuenta);
                }
            }
            if (c.columna >= col::BanCodComp && c.columna <= col::BanFechaVen) {
                g.setValue(c.fila, col::BanCodComp, "BADEP");
                g.setValue(c.fila, col::BanFechaMov, c.columna == col::BanFechaMov ? "20240231" : "20241202");
                g.setValue(c.fila, col::BanFechaVen, "20241202");
            }
            if (c.mensaje) avisa(c.mensaje);
            EXPECT_EQ(f.SsprDCContabilidad_ValidarCelda(c.fila, c.columna), c.mensaje == nullptr) << c.nombre;
            c.despues();
            EXPECT_EQ(host().pendingAnswers(), 0u) << c.nombre;
        }
        f.clickControl(f.ScmdSalir);
    });
}

// A classification that cannot be read refuses the account (the error shown).
TEST_P(DCRecibo, AnUnreadableClassificationRefusesTheAccount) {
    abrir(1, [&](IEMFRMRecibos& f) {
        nuevo(f);
        filas(f, {{"", tipeada5(12), "D", "1", ""}});
        admin->execute("DROP TABLE IECAJASCTAS");
        host().expectMessage("Numero: ", ui::MsgResult::OK, "Mensaje de Error");
        EXPECT_FALSE(f.SsprDCContabilidad_ValidarCelda(1, col::Cuenta));
        f.clickControl(f.ScmdSalir);
    });
}

// A concept whose document side is "H" fills and locks "D/H" and refreshes the totals, and its lookup
// goes on to the amount; blanking it where accounts are not taken keeps the account locked; the button
// of the row just below the data rows works, further down nothing opens.
TEST_P(DCRecibo, TheLedgerAfterChangeRulesAndLookups) {
    abrir(1, [&](IEMFRMRecibos& f) {
        nuevo(f, "CTD_CTB_TE_COLUMNA = 'H', CTD_CTB_TE_CUENTAS = 0");
        ui::Grid& g = f.SsprDCContabilidad;
        filas(f, {{"", "", "", "250", ""}});
        int abiertas = 0;
        std::map<std::string, std::string> dado;
        prueba::AperturaSustituta ayuda("MFRMAyuConContables", [&](forms::Apertura& a) {
            ++abiertas;
            for (const auto& [n, v] : a.propiedades) dado[n] = v.toText();
            a.resultado["selfila"] = Value(std::int32_t{1});
            a.resultado["CCT_GRUPOCONTABLE"] = Value(std::int16_t{1});
            a.resultado["CCT_CODIGO"] = Value(std::int32_t{5});
        });
        f.SsprDCContabilidad_ButtonClicked(2, 4);
        EXPECT_EQ(abiertas, 0);
        f.SsprDCContabilidad_ButtonClicked(2, 1);
        ASSERT_EQ(abiertas, 1);
        EXPECT_EQ(dado["Sucursal"], "1");
        EXPECT_EQ(dado["Grupo"], "-2");
        EXPECT_EQ(g.value(1, col::Concepto), "015");
        EXPECT_EQ(g.value(1, col::Referencia), "GASTOS DE COBRANZA");
        EXPECT_EQ(g.value(1, col::DH), "H");
        EXPECT_TRUE(g.locked(1, col::DH));
        EXPECT_TRUE(g.locked(1, col::Cuenta));
        EXPECT_EQ(f.FdblDCContabilidadHaber.value(), "250");
        EXPECT_EQ(g.activeCol(), col::Monto);
        // The row below the last data row.
        f.SsprDCContabilidad_ButtonClicked(2, 2);
        EXPECT_EQ(abiertas, 2);

        forms::DefinicionTabla& t = f.Tabla(tab::DCContabilidad);
        t.Columna(col::Concepto).ValorGuardado = g.value(1, col::Concepto);
        g.setValue(1, col::Concepto, "");
        f.SsprDCContabilidad_AplicarCambio(1, col::Concepto);
        EXPECT_EQ(g.value(1, col::Referencia), "");
        EXPECT_TRUE(g.locked(1, col::Cuenta));
        EXPECT_TRUE(g.locked(1, col::BotonCuenta));
        EXPECT_FALSE(g.locked(1, col::DH));
        f.clickControl(f.ScmdSalir);
    });
}

// Enter on the amount of a valid last row appends a row at "Concepto" (its account locked where the
// document takes no accounts); where the document appends nothing the cursor stays.
TEST_P(DCRecibo, EnterOnTheLastAmountAppendsARow) {
    abrir(1, [&](IEMFRMRecibos& f) {
        ui::Grid& g = f.SsprDCContabilidad;
        for (const char* flags : {"CTD_CTB_TE_CUENTAS = 0", "CTD_CTB_TE_AGREGARFILAS = 0"}) {
            nuevo(f, flags);
            filas(f, {{"0105", "", "D", "40", ""}}, false);
            EXPECT_EQ(tecla(f, 1, col::Monto, ui::keys::Return), 0);
            if (std::string(flags) == "CTD_CTB_TE_CUENTAS = 0") {
                ASSERT_EQ(g.maxRows(), 2);
                EXPECT_EQ(g.activeRow(), 2);
                EXPECT_EQ(g.activeCol(), col::Concepto);
                EXPECT_TRUE(g.locked(2, col::Cuenta));
                EXPECT_FALSE(g.locked(2, col::Concepto));
                EXPECT_EQ(f.FdblDCContabilidadDebe.value(), "40");
            } else {
                EXPECT_EQ(g.maxRows(), 1);
                EXPECT_EQ(g.activeRow(), 1);
                EXPECT_EQ(g.activeCol(), col::Monto);
            }
        }
        // Insert does nothing.
        const int filasAntes = g.maxRows();
        tecla(f, 1, col::Monto, ui::keys::Insert);
        EXPECT_EQ(g.maxRows(), filasAntes);
        f.clickControl(f.ScmdSalir);
    });
}

// A bank line opens MFRMCompBancario on Enter at its amount: Action 2 in entry (an unchanged dialog
// rewrites nothing, and the missing movement then refuses the row), Action 4 outside it (nothing read
// back).
TEST_P(DCRecibo, ABankLineOpensItsVoucher) {
    abrir(1, [&](IEMFRMRecibos& f) {
        nuevo(f, "CTD_CTB_TE_CONCILBANC = 1");
        ui::Grid& g = f.SsprDCContabilidad;
        filas(f, {{"", tipeada5(11), "D", "80", ""}}, false);
        ASSERT_TRUE(f.SsprDCContabilidad_ValidarCelda(1, col::Cuenta));
        ASSERT_EQ(g.value(1, col::Bancaria), "B");
        std::vector<std::string> acciones;
        std::map<std::string, std::string> dado;
        bool cambiar = false;
        prueba::AperturaSustituta dialogo("MFRMCompBancario", [&](forms::Apertura& a) {
            for (const auto& [n, v] : a.propiedades) dado[n] = v.toText();
            acciones.push_back(dado["Action"]);
            for (const auto& [n, v] : a.propiedades) a.resultado[n] = v;
            if (cambiar) {
                a.resultado["codigocomp"] = Value("BADEP");
                a.resultado["fechamov"] = Value("20241202");
                a.resultado["FechaVen"] = Value("20241202");
            }
        });
        g.setValue(1, col::CodigoMoneda, "1");
        avisa("El Movimiento Bancario Ingresado no es Válido");
        tecla(f, 1, col::Monto, ui::keys::Return);
        ASSERT_EQ(acciones, std::vector<std::string>{"2"});
        EXPECT_EQ(dado["FechaEmisionControl"], "20241202");
        EXPECT_EQ(g.value(1, col::CodigoMoneda), "1");
        EXPECT_EQ(g.value(1, col::Cambio), "");
        EXPECT_EQ(g.maxRows(), 1);

        cambiar = true;
        tecla(f, 1, col::Monto, ui::keys::Return);
        EXPECT_EQ(g.value(1, col::BanCodComp), "BADEP");
        EXPECT_EQ(g.maxRows(), 2);

        const std::string antes = g.value(1, col::BanCodComp);
        tecla(f, 1, col::Monto, ui::keys::Return, false);
        EXPECT_EQ(acciones.back(), "4");
        EXPECT_EQ(g.value(1, col::BanCodComp), antes);
        EXPECT_EQ(host().pendingAnswers(), 0u);
        f.clickControl(f.ScmdSalir);
    });
}

// Deletion: a mandatory row is refused; a middle row moves the rows below up with their values and
// locks and the totals follow; the last row is emptied in place while rows are appended, and the grid
// shrinks where the document appends none.
TEST_P(DCRecibo, DeletingLedgerLines) {
    abrir(1, [&](IEMFRMRecibos& f) {
        nuevo(f);
        ui::Grid& g = f.SsprDCContabilidad;
        forms::DefinicionTabla& t = f.Tabla(tab::DCContabilidad);
        filas(
            f,
            {{"0105", "", "D", "10", ""}, {"", tipeada5(12), "H", "4", ""}, {"", tipeada5(13), "D", "1", ""}},
            false);
        forms::BloquearCeldas(f, g, 3, col::DH, 3, col::DH);
        g.setValue(1, col::FilaObligatoria, "O");
        const auto borrar = [&](int fila, bool confirma = true) {
            t.FilaMarcada = fila;
            if (confirma)
                host().expectMessage(ui::MsgIcon::Question,
                                     "Está a punto de Eliminar la Fila Número " + std::to_string(fila),
                                     ui::MsgResult::OK, "Desea realmente Eliminar el Movimiento Contable ?");
            tecla(f, 1, col::Monto, ui::keys::Delete);
        };
        avisa("La Fila no puede ser Borrada");
        borrar(1, false);
        EXPECT_EQ(g.maxRows(), 3);
        borrar(2);
        ASSERT_EQ(g.maxRows(), 2);
        EXPECT_EQ(g.value(2, col::Cuenta), tipeada5(13));
        EXPECT_TRUE(g.locked(2, col::DH));
        EXPECT_EQ(f.FdblDCContabilidadDebe.value(), "11");
        EXPECT_EQ(f.FdblDCContabilidadHaber.value(), "0");
        borrar(2);
        EXPECT_EQ(g.maxRows(), 2);
        EXPECT_EQ(g.value(2, col::Cuenta), "");
        EXPECT_EQ(f.FdblDCContabilidadDebe.value(), "10");

        nuevo(f, "CTD_CTB_TE_AGREGARFILAS = 0");
        filas(f, {{"0105", "", "D", "10", ""}, {"", tipeada5(12), "H", "4", ""}}, false);
        borrar(2);
        EXPECT_EQ(g.maxRows(), 1);
        EXPECT_EQ(host().pendingAnswers(), 0u);
        f.clickControl(f.ScmdSalir);
    });
}

TEST_P(DCRecibo, TheReceiptDistributesNothing) {
    abrir(1, [&](IEMFRMRecibos& f) {
        host().expectMessage(ui::MsgIcon::Exclamation, "Distribución no permitida", ui::MsgResult::OK,
                             "Validación");
        f.ScmdDistribucion_Click();
        EXPECT_EQ(host().pendingAnswers(), 0u);
        f.clickControl(f.ScmdSalir);
    });
}

ORV_ON_BOTH_ENGINES(DCRecibo);

}  // namespace
