// The canje's imputation lines of its current-account, D/C current-account and Varios grids.
#include "data/config/ErrorEjecucion.h"
#include "tests/treasury/canje/Canjes.h"

namespace canjestest {
namespace {

// Calls the detail writers of the three grids directly on an open form and, once it has closed,
// reads the resulting rows of IECARATULASIMPDET. The helper escribir() fixes the canje number at
// 101, lets the test fill the grids, runs the writers and leaves by the exit button. The query in
// linea() relies on that same number. D/C rows also draw note numbers from a counter loaded by
// notas(), which has to exist before the writer runs.
class DetalleGrabacionCanje : public Canjes {
  protected:
    // Code D1 points to current account 7, the value expected in the line of the first D/C row.
    void SetUp() override {
        Canjes::SetUp();
        if (IsSkipped()) return;
        entidadVarios();
        admin->execute(
            "INSERT INTO IETCOMPROBTCODIGO (TCC_TIPO, TCC_CODIGO, TCC_DENOMINACION, TCC_CODIGOCTACTE) "
            "VALUES ('ND', 'D1', 'Nota de débito', 7)");
    }
    // Loads the last number used, not the next one: with 40 stored, the first note written is 41.
    void notas(std::int32_t valor) {
        admin->execute("INSERT INTO IESUCURSALESNUM (SUN_CODIGO, SUN_NUMERADOR, SUN_VALOR) VALUES (1, ?, ?)",
                       {Value("NUMERADOR_DEBCRE_CUENTAS"), Value(valor)});
    }
    // A new canje numbered 101, its grids filled by `llenar`, then `escribir` run on it.
    void escribir(const std::function<void(IEMFRMCanjes&)>& llenar,
                  const std::function<void(IEMFRMCanjes&)>& escribir) {
        abrir(
            1,
            [&](IEMFRMCanjes& f) {
                canjeValido(f);
                // The number is assigned by hand because the writers run here without a save of
                // the whole canje.
                f.LOC_NumeroCaratula = 101;
                llenar(f);
                escribir(f);
                f.clickControl(f.ScmdSalir);
            },
            5, 123, 63);
    }
    // A line is found by its group number, which is the row number plus a base for its grid: 0 for
    // current account, 100000 for D/C and 300000 for Varios.
    db::RecordSet linea(std::int32_t grupo) {
        return admin->query("SELECT * FROM IECARATULASIMPDET WHERE IMD_CARATULA = 101 AND IMD_GRUPOLINEA = ?",
                            {Value(grupo)});
    }
    // Grows the sheet when the row does not exist yet and never shrinks it, so rows may be filled
    // in sequence without sizing the grid first.
    static void fila(ui::Grid& g, int n, const std::vector<std::pair<int, std::string>>& celdas) {
        if (g.maxRows() < n) g.setMaxRows(n);
        for (const auto& [columna, texto] : celdas) g.setValue(n, columna, texto);
    }
};

// Each grid's rows in their own range, with the keys, rates and amounts each grid gives.
TEST_P(DetalleGrabacionCanje, TheThreeGridsAsOneTable) {
    notas(40);
    escribir(
        [&](IEMFRMCanjes& f) {
            // A row in currency 1 with no rate: the 500 is stored both as local and as currency
            // amount. Columns 7, 8 and 9 form the movement key: A, then 2 padded to five digits,
            // then 1534 padded to ten.
            fila(f.SsprCtaCte, 1,
                 {{1, "1"},
                  {2, "1"},
                  {3, "1001"},
                  {4, "3"},
                  {5, "FC"},
                  {6, "A1"},
                  {7, "A"},
                  {8, "2"},
                  {9, "1534"},
                  {13, "28112024"},
                  {14, "Trigo"},
                  {17, "H"},
                  {18, "1"},
                  {25, "500"}});
            // A foreign row: 15000 at a rate of 1000 is stored as 15 in its currency. With no
            // letter and no column 8, the key is just zeros ending in 9, fifteen characters
            // instead of sixteen.
            fila(f.SsprCtaCte, 2,
                 {{1, "1"},
                  {2, "1"},
                  {3, "1001"},
                  {5, "FC"},
                  {6, "A1"},
                  {9, "9"},
                  {15, "2"},
                  {17, "H"},
                  {18, "2"},
                  {23, "1000"},
                  {25, "15000"}});
            // The rate is left empty here and is stored as 1, so 100 stays 100 in both amounts.
            fila(f.SsprDCCtaCte, 1, {{2, "011001"}, {6, "NDD1"}, {20, "D"}, {25, "100"}});
            fila(f.SsprDCCtaCte, 2, {{2, "011001"}, {6, "NCX"}, {20, "H"}, {24, "2"}, {25, "50"}});
            // A row with neither rate nor amount is still written: it takes note number 43, a rate
            // of 1 and amounts of 0.
            fila(f.SsprDCCtaCte, 3, {{2, "011001"}, {6, "NCX"}, {20, "H"}});
            for (int n = 1; n <= 3; ++n)
                fila(f.SsprVarios, n,
                     {{2, "1"}, {3, std::to_string(70 + n)}, {4, "FC"}, {5, "A1"}, {13, "D"}, {21, "10"}});
        },
        [&](IEMFRMCanjes& f) {
            f.SsprCtaCte_GrabarDetalle();
            f.SsprDCCtaCte_GrabarDetalle();
            f.SsprVarios_GrabarDetalle();
            // The writer also puts the assigned note number back into column 1. The three rows
            // share one counter, so the ND row takes 41 and the NC rows 42 and 43.
            EXPECT_EQ(f.SsprDCCtaCte.value(1, 1), "41");
            EXPECT_EQ(f.SsprDCCtaCte.value(3, 1), "43");
        });
    struct Caso {
        std::int32_t grupo;
        const char* clave;
        const char* entidad;
        std::int32_t ctacte;
        const char* cambio;  // "" for Null
        const char* neto;
        const char* netoMoneda;
    };
    // Note keys start with D for the ND row and C for the NC rows, followed by 00001 and the
    // number padded to ten digits. The rate of 2 turns 50 into 25. Varios rows carry entity 0, and
    // their key comes from columns 2 and 3.
    const std::vector<Caso> casos = {
        {1, "A000020000001534", "000010000001001", 3, "", "500", "500"},
        {2, "000000000000009", "000010000001001", 0, "1000", "15000", "15"},
        {100001, "D000010000000041", "000010000001001", 7, "1", "100", "100"},
        {100002, "C000010000000042", "000010000001001", 1, "2", "50", "25"},
        {100003, "C000010000000043", "000010000001001", 1, "1", "0", "0"},
        {300001, "000010000000071", "0", 1, "", "10", "10"},
        {300003, "000010000000073", "0", 1, "", "10", "10"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.grupo);
        db::RecordSet r = linea(c.grupo);
        ASSERT_FALSE(r.eof());
        EXPECT_EQ(r["IMD_CLAVEMOVIMIENTO"].toText(), c.clave);
        EXPECT_EQ(r["IMD_CODIGOENTIDAD"].toText(), c.entidad);
        // A 0 in the table means the current account is not compared for that row.
        if (c.ctacte) {
            EXPECT_EQ(r["IMD_CODIGOCTACTE"].toInt32(), c.ctacte);
        }
        if (*c.cambio) {
            EXPECT_EQ(db::Currency::parse(r["IMD_CAMBIO"].toText()), db::Currency::parse(c.cambio));
        } else {
            // A line without a rate may hold either Null or 0.
            EXPECT_TRUE(r["IMD_CAMBIO"].isNull() || r["IMD_CAMBIO"].toText() == "0");
        }
        EXPECT_EQ(db::Currency::parse(r["IMD_NETOLOCAL"].toText()), db::Currency::parse(c.neto));
        EXPECT_EQ(db::Currency::parse(r["IMD_NETOMONEDA"].toText()), db::Currency::parse(c.netoMoneda));
    }
    EXPECT_EQ(linea(1)["IMD_REFERENCIA"].toText(), "Trigo");
    EXPECT_EQ(linea(2)["IMD_DIVISMOVIMIENTO"].toText(), "2");
    EXPECT_EQ(linea(100002)["IMD_AFECTACION"].toText(), "H");
    EXPECT_EQ(linea(300001)["IMD_TIPOENTIDAD"].toInt32(), 8);
    // Two current-account rows, three D/C rows and three Varios rows make 8. Group 300002 is not
    // in the table above and is covered by this total.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IECARATULASIMPDET"), 8);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM LST_CARATULASIMPDET"), 0) << "the canje keeps no listing copy";
}

// A D/C row that names no account, a note that cannot be numbered and a rate of 0 stop the writer with
// their own error; no note 0 is written.
TEST_P(DetalleGrabacionCanje, ARowThatCannotBeWrittenStopsTheWriter) {
    struct Caso {
        const char* nombre;
        bool numerador;
        std::vector<std::pair<int, std::string>> celdas;
        std::int32_t error;
    };
    // An explicit rate of 0 is an error, unlike an empty rate, which is written as 1. The case
    // without a numerator has a valid account and amount, so numbering is what fails.
    const std::vector<Caso> casos = {
        {"no account", true, {{6, "NDD1"}, {20, "D"}, {25, "100"}}, 12},
        {"no note numerator", false, {{2, "011001"}, {20, "D"}, {25, "100"}}, 3},
        {"a rate of 0", true, {{2, "011001"}, {20, "D"}, {24, "0"}, {25, "100"}}, 11},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // The cases share one database, so the counter is removed each time. The case without a
        // numerator then finds none, and the others start again from 40.
        admin->execute("DELETE FROM IESUCURSALESNUM");
        if (c.numerador) notas(40);
        if (!c.numerador) {
            // Two messages are expected in this case, the missing counter first and then the
            // notice that nothing was saved.
            host().expectMessage("Numerador Inexistente", ui::MsgResult::OK);
            host().expectMessage(ui::MsgIcon::Exclamation, "No se grabó nada.", ui::MsgResult::OK,
                                 "Atención");
        }
        escribir([&](IEMFRMCanjes& f) { fila(f.SsprDCCtaCte, 1, c.celdas); },
                 [&](IEMFRMCanjes& f) {
                     try {
                         f.SsprDCCtaCte_GrabarDetalle();
                         // Reached only if the writer returns normally, which would mean the
                         // invalid row was accepted.
                         ADD_FAILURE() << "the row was written";
                     } catch (const config::ErrorEjecucion& e) {
                         EXPECT_EQ(e.numero(), c.error);
                     }
                 });
        EXPECT_EQ(host().pendingAnswers(), 0u);
        // The error must leave no partial line behind, whichever step of the row failed.
        EXPECT_EQ(contar("SELECT COUNT(*) FROM IECARATULASIMPDET"), 0);
    }
}

ORV_ON_BOTH_ENGINES(DetalleGrabacionCanje);

}  // namespace
}  // namespace canjestest
