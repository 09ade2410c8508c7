// A new canje's D/C notes on accounts: the stored line's key cells, the cells that follow a typed
// currency and amount, the cell checks (account, grouping, due-date window, closed period, currency of
// the code, rate, amount) as one table, and an unexpected error refusing the cell. On both engines.
#include "documents/accounting_grid/GrillaRenglonesContables.h"
#include "forms/ValorControl.h"
#include "tests/support/Aperturas.h"
#include "tests/treasury/canje/Canjes.h"
#include "treasury/library/Lectura.h"

#include <map>
#include <string>

namespace {

using namespace canjestest;

// Drives the D/C notes grid of a new canje through its fill, update, check and button handlers,
// and compares the cells, the accepted or refused result and the messages. SetUp loads a small
// catalogue whose rows are chosen so that each refusal has one cause, and every test then works on
// row 1 through nuevo(). Checks on one cell lean on lookups made from others: a grouping is judged
// against the account and the code last looked up, and a currency against the code. Those lookups
// therefore have to be refilled after the cells are written and before the check runs. An expected
// message is queued before the call that raises it.
class DCCanje : public Canjes {
  protected:
    // The base fixture runs first, and a skipped test returns before touching the database.
    void SetUp() override {
        Canjes::SetUp();
        if (IsSkipped()) return;
        prueba::fila(*admin, "MAESTROCUENTAS",
                     {{"MAE_CODIGOUEN", std::int16_t{1}},
                      {"MAE_CODIGO", std::int32_t{123}},
                      {"MAE_RAZONSOCIAL", "Molinos del Sur"}});
        // D1 carries no currency of its own, while D2 is tied to currency 2. The currency cases
        // depend on that difference: D1 accepts currency 2, and D2 refuses currency 1.
        admin->execute(
            "INSERT INTO IETCOMPROBTCODIGO (TCC_TIPO, TCC_CODIGO, TCC_DENOMINACION, TCC_AFECTACION, "
            "TCC_TIPOENTIDAD, TCC_MONEDA) VALUES ('ND', 'D1', 'Nota de Debito', 'D', 1, NULL), "
            "('ND', 'D2', 'Nota en Dolares', 'D', 1, 2)");
        admin->execute(
            "INSERT INTO AGRUPACIONES (AGP_CODIGO, AGP_DESCRIPCION, AGP_CODIGOCTACTE) VALUES (5, 'Hacienda', "
            "7)");
        // The account has groupings 5 and 4 enabled, but code D1 is linked below to 5 only.
        // Grouping 4 is thus refused because of the code, not because of the account.
        admin->execute(
            "INSERT INTO AGRUPACIONESCUENTA (ACU_CODIGOUEN, ACU_CODIGOMAE, ACU_CODIGOAGP, ACU_DESHABILITADO) "
            "VALUES (1, 123, 5, 0), (1, 123, 4, 0)");
        admin->execute(
            "INSERT INTO IECTACTEAGRCCOD (ACO_TIPO, ACO_CODIGO, ACO_CODIGOAGP) VALUES ('ND', 'D1', 5)");
        // Currency 3 exists but has use 2, so it is refused as not permitted, whereas currency 9
        // is refused as unknown.
        admin->execute(
            "INSERT INTO IEMONEDAS (MON_CODIGO, MON_DENOMINACION, MON_TIPOUSO) VALUES (3, 'Bono', 2)");
    }
    void nuevo(const std::function<void(IEMFRMCanjes&)>& usuario) { nuevoCanje(2 | 4, usuario); }
    void avisa(const std::string& texto) {
        host().expectMessage(ui::MsgIcon::Exclamation, texto, ui::MsgResult::OK, "Mensaje de Validacion");
    }
    // Writes the due date of row 1 through the form's own cell assignment with an explicit format,
    // so cases can state dates as yyyymmdd whatever the cell displays. An empty string stands for
    // no date.
    static void vencimiento(IEMFRMCanjes& f, std::string yyyymmdd) {
        forms::AsignarCelda(f, f.SsprDCCtaCte, f.Tabla(treasury::canje::subarea::DCCtaCte), 1, 19, false,
                            "AAAAMMDD", yyyymmdd);
    }
};

// A stored line: the account's packed key as UEN and code without zeros, the note's number from the
// movement key; typing that account finds it.
TEST_P(DCCanje, TheStoredLineAndItsAccount) {
    nuevo([&](IEMFRMCanjes& f) {
        data::Recordset linea;
        // The entity key reads as 00001 and 0000000123, which the grid shows as a two-digit UEN
        // followed by the bare code, 01123. The last ten digits of the movement key, 0000000012,
        // become note number 12.
        linea.emplace(treasury::conexionLectura(s()).query(
            "SELECT '000010000000123' AS IMD_CODIGOENTIDAD, '0000050000000012' AS IMD_CLAVEMOVIMIENTO, "
            "'ND' AS IMD_TIPOCONCTACTE, 'D1' AS IMD_CONCEPTOCTACTE, 'H' AS IMD_AFECTACION"));
        ui::Grid& g = f.SsprDCCtaCte;
        for (int c = 1; c <= 25; ++c) f.SsprDCCtaCte_LlenarCelda(1, c, &linea);
        EXPECT_EQ(g.value(1, 2), "01123");
        EXPECT_EQ(g.value(1, 1), "12");
        EXPECT_EQ(g.value(1, 5), "Molinos del Sur");
        EXPECT_EQ(g.value(1, 9), "Nota de Debito");
        // The stored side wins over the code's: D1 is defined with D, yet the line was saved with
        // H and must show H.
        EXPECT_EQ(g.value(1, 20), "H");
        // Checking the account cell also leaves the account found in PR_Aux_CuentaDC, which the
        // next line reads.
        EXPECT_TRUE(f.SsprDCCtaCte_ValidarCelda(1, 2));
        EXPECT_EQ(data::CampoSiHay(&f.PR_Aux_CuentaDC, "MAE_CODIGO").toInt32(), 123);
    });
}

// The currency's rate cell and the amount in the line's currency.
TEST_P(DCCanje, TheRateFollowsTheCurrencyAndGivesTheAmount) {
    nuevo([&](IEMFRMCanjes& f) {
        ui::Grid& g = f.SsprDCCtaCte;
        forms::DefinicionTabla& t = f.Tabla(treasury::canje::subarea::DCCtaCte);
        // Types a currency as a user would. The column's saved value is blanked first, so each
        // update starts from the same state whatever currency came before.
        const auto moneda = [&](const char* m) {
            t.Columna(21).ValorGuardado = "";
            g.setValue(1, 21, m);
            f.SsprDCCtaCte_ActualizarCelda(1, 21);
        };
        // A leftover rate of 7 proves that currency 1 overwrites the rate with 1 and locks the
        // cell, instead of merely keeping what was there.
        g.setValue(1, 24, "7");
        moneda("1");
        EXPECT_EQ(g.value(1, 24), "1");
        EXPECT_TRUE(g.locked(1, 24));
        moneda("2");
        // Changing to currency 2 keeps the 1 as a starting value but unlocks the cell, so another
        // rate can be typed.
        EXPECT_EQ(g.value(1, 24), "1");
        EXPECT_FALSE(g.locked(1, 24));
        struct Caso {
            const char* cambio;
            const char* monto;
        } casos[] = {{"0", "1000"}, {"", "1000"}, {"4", "250"}, {"-2", "1000"}};
        // Column 25 holds the amount in pesos and column 23 receives it in the line's currency:
        // 1000 at a rate of 4 gives 250. A zero, empty or negative rate is not used as a divisor,
        // and the amount passes through as 1000.
        for (const Caso& c : casos) {
            g.setValue(1, 24, c.cambio);
            g.setValue(1, 25, "1000");
            f.SsprDCCtaCte_ActualizarCelda(1, 25);
            EXPECT_EQ(g.value(1, 23), c.monto) << c.cambio;
        }
        // A note on side D adds its peso amount to the debit total. The rate still in the row is
        // -2, which does not alter the 1000.
        g.setValue(1, 20, "D");
        f.SsprDCCtaCte_ActualizarCelda(1, 25);
        EXPECT_EQ(db::Currency::parse(f.FdblDCCtaCteDebe.value()), db::Currency::parse("1000"));
    });
}

// The cell checks, as one table.
TEST_P(DCCanje, TheCellChecks) {
    // Current accounts are closed up to 20 November 2024. This is loaded before the form opens.
    prueba::fila(
        *admin, "PARAMETROSGRALES",
        {{"PAR_REGISTRO", std::int16_t{1}}, {"PAR_CIERRECTASCTES", Value(db::DateTime::date(2024, 11, 20))}});
    nuevo([&](IEMFRMCanjes& f) {
        ui::Grid& g = f.SsprDCCtaCte;
        struct Caso {
            const char* nombre;
            int columna;
            // Cells written to row 1 before the check. The row is not cleared between cases, so a
            // case that depends on an account or a code writes it itself, or blanks it.
            std::map<int, std::string> celdas;
            const char* vence;    // yyyymmdd in column 19, nullptr: empty
            const char* mensaje;  // nullptr: accepted
        };
        // These strings are named variables because the table keeps only their c_str() pointers,
        // which must stay valid through the loop.
        const std::string cambio = documents::MensajeObligatorio("Cambio");
        const std::string monto = documents::MensajeObligatorio("Monto Pesos");
        // The names of the due-date cases place the base date on 2 December 2024. 25 November is
        // seven days earlier and passes; 1 December 2029 is 1825 days later, five times 365, and
        // is the last date accepted. The closing date itself, 20 November, is also outside the
        // window but gives the closed-period message, so that check takes precedence. Amounts
        // differ from rates: a negative rate is refused, a negative amount is accepted.
        const Caso casos[] = {
            {"a UEN alone", 2, {{2, "01"}}, nullptr, "Cuenta Inexistente"},
            {"an unknown account", 2, {{2, "01999"}}, nullptr, "Cuenta Inexistente"},
            {"a known account", 2, {{2, "01123"}}, nullptr, nullptr},
            {"an unknown code", 6, {{6, "NDXX"}}, nullptr, "Código Débito/Crédito Inexistente"},
            {"a grouping enabled for both", 14, {{2, "01123"}, {6, "NDD1"}, {14, "5"}}, nullptr, nullptr},
            {"a grouping the code does not admit",
             14,
             {{2, "01123"}, {6, "NDD1"}, {14, "4"}},
             nullptr,
             "Agrupacion no Permitida"},
            {"a grouping with nothing looked up", 14, {{2, ""}, {6, ""}, {14, "4"}}, nullptr, nullptr},
            {"an unknown grouping", 14, {{14, "77"}}, nullptr, "Agrupacion Inexistente"},
            {"due a week before", 19, {}, "20241125", nullptr},
            {"due eight days before", 19, {}, "20241124", "Vencimiento Inválido"},
            {"due five years after", 19, {}, "20291201", nullptr},
            {"due a day later", 19, {}, "20291202", "Vencimiento Inválido"},
            {"no due date", 19, {}, nullptr, "Vencimiento Inválido"},
            {"due on the closing date",
             19,
             {},
             "20241120",
             "Vencimiento corresponde a período cerrado de Cuenta Corriente"},
            {"a side other than D or H", 20, {{20, "X"}}, nullptr, "Afectacion debe ser D o H"},
            {"any currency of use 0 or 1", 21, {{6, "NDD1"}, {21, "2"}}, nullptr, nullptr},
            {"a currency of use 2", 21, {{6, "NDD1"}, {21, "3"}}, nullptr, "Moneda no Permitida"},
            {"the code's own currency only", 21, {{6, "NDD2"}, {21, "1"}}, nullptr, "Moneda no Permitida"},
            {"an unknown currency", 21, {{21, "9"}}, nullptr, "Moneda Inexistente"},
            {"a rate 0", 24, {{24, "0"}}, nullptr, cambio.c_str()},
            {"a negative rate", 24, {{24, "-1"}}, nullptr, cambio.c_str()},
            {"an amount 0", 25, {{25, "0"}}, nullptr, monto.c_str()},
            {"a negative amount", 25, {{25, "-10"}}, nullptr, nullptr},
        };
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.nombre);
            for (const auto& [col, v] : c.celdas) g.setValue(1, col, v);
            // Column 19 is rewritten for every case, so a date from an earlier case cannot linger.
            vencimiento(f, c.vence ? c.vence : "");
            // The code's lookup belongs to the row's code, as the row check leaves it.
            if (c.columna == 14 || c.columna == 21) {
                f.SsprDCCtaCte_LlenarCelda(1, 4, nullptr);
                f.SsprDCCtaCte_LlenarCelda(1, 8, nullptr);
            }
            if (c.mensaje) avisa(c.mensaje);
            EXPECT_EQ(f.SsprDCCtaCte_ValidarCelda(1, c.columna), c.mensaje == nullptr);
            // No answer left over means the expected message was really shown, not only that the
            // cell was refused.
            EXPECT_EQ(host().pendingAnswers(), 0u);
        }
    });
}

// A restricted account is refused, and so is one whose restrictions cannot be read; an unexpected
// error refuses the cell.
TEST_P(DCCanje, RestrictionsAndErrorsRefuse) {
    // The exclusion names this user and account 123 of UEN 1 only, so account 1001, used below,
    // has no restriction of its own.
    admin->execute(
        "INSERT INTO SEG_USUARIOSRESTRICCIONES (SUC_UENUSUARIO, SUC_USUARIO, SUC_TIPOENTIDAD, "
        "SUC_CAMPO1ENTIDAD, "
        "SUC_CAMPO2ENTIDAD, SUC_OPERACION, SUC_INCLUYEEXCLUYE) VALUES (?, ?, '1', '1', '123', 'A', 'E')",
        {Value(s().GLO_CodigoUEN), Value(s().GLO_Usuario)});
    nuevo([&](IEMFRMCanjes& f) {
        f.SsprDCCtaCte.setValue(1, 2, "01123");
        avisa("Acceso Denegado por Módulo de Seguridad");
        EXPECT_FALSE(f.SsprDCCtaCte_ValidarCelda(1, 2));
        admin->execute("DROP TABLE SEG_USUARIOSRESTRICCIONES");
        // Account 1001 is refused with the same message once the restrictions table is gone:
        // failing to read the restrictions counts as a denial.
        f.SsprDCCtaCte.setValue(1, 2, "011001");
        avisa("Acceso Denegado por Módulo de Seguridad");
        EXPECT_FALSE(f.SsprDCCtaCte_ValidarCelda(1, 2));
        // The enabled groupings cannot be listed.
        admin->execute("DROP TABLE IECTACTEAGRCCOD");
        f.SsprDCCtaCte.setValue(1, 2, "01123");
        f.SsprDCCtaCte.setValue(1, 6, "NDD1");
        f.SsprDCCtaCte.setValue(1, 14, "5");
        // The account and code are looked up by filling their cells directly, since checking
        // column 2 would now be refused. Grouping 5 is otherwise valid for both, so the refusal
        // that follows can only come from the error.
        f.SsprDCCtaCte_LlenarCelda(1, 4, nullptr);
        f.SsprDCCtaCte_LlenarCelda(1, 8, nullptr);
        host().expectMessage("Numero: ", ui::MsgResult::OK, "Mensaje de Error");
        EXPECT_FALSE(f.SsprDCCtaCte_ValidarCelda(1, 14));
    });
}

// The code and grouping lookups: a choice is written, checked and its cells refilled; a lookup closed
// without a choice checks the empty cell; a row two below the last data row is ignored.
TEST_P(DCCanje, TheLookups) {
    nuevo([&](IEMFRMCanjes& f) {
        ui::Grid& g = f.SsprDCCtaCte;
        std::string codigo, agrupacion;
        // The substitutes read codigo and agrupacion by reference, so changing a string decides
        // what the next opening returns. An empty one answers with row -1, meaning nothing was
        // chosen. NDD1 is split into type ND and code D1.
        prueba::AperturaSustituta codigos("MFRMAyuCodComprobante", [&](forms::Apertura& a) {
            a.resultado["selfila"] = Value(std::int32_t{codigo.empty() ? -1 : 1});
            a.resultado["TCC_TIPO"] = Value(codigo.substr(0, std::min<std::size_t>(2, codigo.size())));
            a.resultado["TCC_CODIGO"] = Value(codigo.size() > 2 ? codigo.substr(2) : "");
        });
        prueba::AperturaSustituta agrupaciones("IEMFRMAyuAgrupaciones", [&](forms::Apertura& a) {
            // The grouping lookup must be opened with the account and the note type of the row,
            // which is why the code is chosen and the account looked up before button 15 is
            // clicked.
            EXPECT_EQ(a.propiedad("CodigoMae").toInt32(), 123);
            EXPECT_EQ(a.propiedad("TipoCbante").toText(), "ND");
            a.resultado["selfila"] = Value(std::int32_t{agrupacion.empty() ? -1 : 1});
            a.resultado["AGP_Codigo"] = Value(agrupacion);
        });
        avisa(documents::MensajeObligatorio("Codigo de D/C"));
        f.SsprDCCtaCte_ButtonClicked(7, 1);
        codigo = "NDD1";
        f.SsprDCCtaCte_ButtonClicked(7, 1);
        EXPECT_EQ(g.value(1, 6), "NDD1");
        EXPECT_EQ(g.value(1, 9), "Nota de Debito");
        EXPECT_EQ(g.value(1, 20), "D");
        g.setValue(1, 2, "01123");
        // setValue alone does not look the account up; filling column 4 does.
        f.SsprDCCtaCte_LlenarCelda(1, 4, nullptr);
        agrupacion = "4";
        avisa("Agrupacion no Permitida");
        f.SsprDCCtaCte_ButtonClicked(15, 1);
        // A refused choice does not stay in the row: grouping 4 is written, checked and then
        // cleared.
        EXPECT_EQ(g.value(1, 14), "");
        agrupacion = "5";
        f.SsprDCCtaCte_ButtonClicked(15, 1);
        EXPECT_EQ(g.value(1, 14), "5");
        EXPECT_EQ(g.value(1, 17), "Hacienda");
        f.SsprDCCtaCte_ButtonClicked(7, 3);
    });
}

ORV_ON_BOTH_ENGINES(DCCanje);

}  // namespace
