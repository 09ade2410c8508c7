/*
 * Seeds vouchers, journal entries and their lines through admin and checks the treasury readings
 * over them: the entry behind a voucher, the latest entry of a kind, totals, balances and a
 * branch's journal setting. An entry and its lines are tied by branch and internal number, so
 * asiento and linea must be given the same pair. Rows that must not count (deleted, of another
 * sub-journal, out of the period) are seeded next to those that must, with numbers or amounts that
 * would change the answer. Several tests finish by renaming a table to make a reading fail, which
 * has to come after the checks that need that table.
 */
#include "tests/treasury/Tesoreria.h"
#include "treasury/library/Asientos.h"

#include <chrono>
#include <string>

namespace {

using tesoreriatest::pesos;

// The empty date. It marks an entry as live when stored in ASE_FECHABAJA, and it is what the date
// readings give when they find nothing.
const db::DateTime kVacia = db::DateTime::date(1900, 1, 1);

class LecturaAsientos : public tesoreriatest::BaseTesoreria {
  protected:
    void SetUp() override {
        BaseTesoreria::SetUp();
        if (IsSkipped()) return;
        cargarParametros();
    }
    // A live entry of sub-journal 1 unless the columns say otherwise.
    void asiento(std::int16_t sucursal, std::int32_t numero, db::DateTime fecha, const char* doc,
                 prueba::Columnas resto = {}) {
        prueba::Columnas c{{"ASE_SUCURSAL", sucursal},
                           {"ASE_NUMEROASIENTOINT", numero},
                           {"ASE_FECHA", fecha},
                           {"ASE_DOCCONTABLE", doc}};
        // A default is added only when resto does not name its column, so that no column is given
        // twice in one insert. With {{"ASE_SUBDIARIO", 0}} the loop adds the deletion date and the
        // external number, and the 0 arrives with resto.
        for (auto [columna, valor] : prueba::Columnas{{"ASE_SUBDIARIO", std::int16_t{1}},
                                                      {"ASE_FECHABAJA", kVacia},
                                                      {"ASE_NUMEROASIENTOEXT", 0}}) {
            bool dada = false;
            for (const auto& r : resto) dada = dada || r.first == columna;
            if (!dada) c.emplace_back(columna, valor);
        }
        c.insert(c.end(), resto.begin(), resto.end());
        prueba::fila(*admin, "IECTBASIENTO", c);
    }
    // The amounts are db::Value so that a line can be stored without one; leaving totalMoneda out
    // stores a null.
    void linea(std::int16_t sucursal, std::int32_t numero, std::int32_t secuencia, const char* columna,
               const char* cuenta, const db::Value& total, const db::Value& totalMoneda = db::Value()) {
        prueba::fila(*admin, "IECTBASIENTODET",
                     {{"ASD_SUCURSAL", sucursal},
                      {"ASD_NUMEROASIENTOINT", numero},
                      {"ASD_NROSECUENCIA", secuencia},
                      {"ASD_COLUMNA", columna},
                      {"ASD_CUENTAFISICA", cuenta},
                      {"ASD_TOTAL", total},
                      {"ASD_TOTALMONEDA", totalMoneda}});
    }
    static db::Value importe(const char* t) { return db::Value(pesos(t)); }
    // Gives 35 characters as long as 10000 + n has five digits, that is for n from 0 to 89999:
    // cuenta(1) is thirty zeros and 10001.
    static std::string cuenta(int n) { return std::string(30, '0') + std::to_string(10000 + n); }
};

TEST_P(LecturaAsientos, TheEntryThatRecordedAVoucher) {
    const db::DateTime dia = db::DateTime::date(2024, 3, 10);
    // A treasury document's voucher: the carátula's entry, its branch even without one.
    prueba::fila(*admin, "IECARATULAS",
                 {{"CAR_SUCURSAL", std::int16_t{1}}, {"CAR_CARATULA", 10}, {"CAR_ASIENTOINGRESO", 55}});
    prueba::fila(*admin, "IECARATULAS", {{"CAR_SUCURSAL", std::int16_t{2}}, {"CAR_CARATULA", 11}});
    // A journal voucher, found by the end of its movement key whatever its deletion date.
    prueba::fila(*admin, "IETCOMPROBTCODIGO", {{"TCC_TIPO", "FC"}, {"TCC_CODIGO", "FAC"}});
    // From the "A" on, the key holds 0001, 00000123, 02 and 000345 and then the day: the letter,
    // 1, 123, 2, 345 and date that the calls below pass. Changing one of them here without the
    // other loses the match.
    asiento(3, 77, dia, "FAC",
            {{"ASE_TIPOCONCTACTE", "FC"},
             {"ASE_CONCEPTOCTACTE", "FAC"},
             {"ASE_CLAVEMOVIMIENTO", "01010A00010000012302000345" + dia.yyyymmdd()},
             {"ASE_FECHABAJA", db::DateTime::date(2024, 4, 1)}});
    // A received voucher, matched on its number.
    prueba::fila(*admin, "IETCOMPROBTCODIGO",
                 {{"TCC_TIPO", "CT"}, {"TCC_CODIGO", "TER"}, {"TCC_TCB_COM_TABLAMAESTRA", "IETERCEROSCOM"}});
    // Matches the same call by its own columns: letter A, 1, 123, the day, and an entity code made
    // of 2 and 345. Branch 4 and entry 88 are then the answer.
    prueba::fila(*admin, "IETERCEROSCOM",
                 {{"TCE_SUCURSAL", std::int16_t{4}},
                  {"TCE_IDCOMPROBANTE", 1},
                  {"TCE_TIPOCONCTACTE", "CT"},
                  {"TCE_CONCEPTOCTACTE", "TER"},
                  {"TCE_LETRA", "A"},
                  {"TCE_PUNTOVENTA", std::int16_t{1}},
                  {"TCE_COMPROBANTE", 123},
                  {"TCE_CODIGOENTIDAD", "000020000000345"},
                  {"TCE_FECHAEMISION", dia},
                  {"TCE_ASIENTOINGRESO", 88}});

    // The rows with a carátula carry voucher data that match nothing seeded, so 55 can come only
    // from IECARATULAS. The rows with 0 for branch and carátula are found by the voucher itself.
    struct {
        const char* caso;
        std::int16_t sucursal;
        std::int32_t caratula;
        const char *tipo, *codigo, *letra;
        std::int32_t numero;
        db::DateTime fecha;
        std::int32_t asiento;
        std::int16_t sucursalAsiento;
    } casos[] = {
        {"a carátula's entry", 1, 10, "RC", "REC", "R", 123, dia, 55, 1},
        {"a carátula without its entry", 2, 11, "RC", "REC", "R", 123, dia, 0, 2},
        {"a missing carátula", 1, 99, "RC", "REC", "R", 123, dia, 0, 0},
        {"a journal voucher, key fields trimmed", 0, 0, "FC ", " FAC", " A ", 123, dia, 77, 3},
        {"another number", 0, 0, "FC", "FAC", "A", 124, dia, 0, 0},
        {"another letter", 0, 0, "FC", "FAC", "B", 123, dia, 0, 0},
        {"another date", 0, 0, "FC", "FAC", "A", 123, db::DateTime::date(2024, 3, 11), 0, 0},
        {"a received voucher", 0, 0, "CT", "TER", "A", 123, dia, 88, 4},
        {"a received voucher of another date", 0, 0, "CT", "TER", "A", 123, db::DateTime::date(2024, 3, 9), 0,
         0},
    };
    for (const auto& c : casos) {
        // No case expects -1, so a reading that finds nothing must still set the branch to 0.
        std::int16_t sucursalAsiento = -1;
        EXPECT_EQ(treasury::ObtenerAsientoComprobante(s(), c.sucursal, c.caratula, c.tipo, c.codigo, c.letra,
                                                      1, c.numero, c.fecha, 2, 345, sucursalAsiento),
                  c.asiento)
            << c.caso;
        EXPECT_EQ(sucursalAsiento, c.sucursalAsiento) << c.caso;
    }
    // Entry 77 has a deletion date, yet its own date is given all the same.
    EXPECT_EQ(treasury::ObtenerFechaAsiento(s(), 3, 77), dia);
    EXPECT_EQ(treasury::ObtenerFechaAsiento(s(), 3, 78), kVacia);

    // Carátula 10 gave entry 55 and branch 1 above; with its table out of reach the same question
    // must give 0 for both.
    admin->execute("ALTER TABLE IECARATULAS RENAME TO IECARATULAS_FUERA");
    std::int16_t sucursalAsiento = -1;
    EXPECT_EQ(treasury::ObtenerAsientoComprobante(s(), 1, 10, "RC", "REC", "R", 1, 123, dia, 2, 345,
                                                  sucursalAsiento),
              0);
    EXPECT_EQ(sucursalAsiento, 0);
}

TEST_P(LecturaAsientos, TheLatestEntriesOfAKind) {
    const db::DateTime cierre23 = db::DateTime::date(2023, 12, 31),
                       cierre22 = db::DateTime::date(2022, 12, 31);
    // ASCIM and ASCIE both count as closing entries, and the later date goes before the higher
    // number: 6 wins over 9.
    asiento(1, 5, cierre23, "ASCIM");
    asiento(1, 6, cierre23, "ASCIE");
    asiento(1, 9, cierre22, "ASCIM");  // a higher number, an older date
    // Entries 10 and 11 have the newest date but must be passed over, one for its sub-journal 0
    // and the other for its deletion date.
    asiento(1, 10, db::DateTime::date(2024, 6, 30), "ASCIM", {{"ASE_SUBDIARIO", std::int16_t{0}}});
    asiento(1, 11, db::DateTime::date(2024, 6, 30), "ASCIE",
            {{"ASE_FECHABAJA", db::DateTime::date(2024, 7, 1)}});
    asiento(2, 1, cierre23, "ASCIM");
    asiento(2, 2, cierre22, "ASCIM");
    // Positions count down within the newest date alone, and -1, 0 and 1 all mean the first. In
    // branch 1 that date has entries 6 and 5, so position 2 gives 5 and position 3 gives nothing,
    // although entry 9 exists with an older date.
    struct {
        std::int16_t sucursal, posicion;
        std::int32_t asiento;
        db::DateTime fecha;
    } cierres[] = {
        {1, 0, 6, cierre23},  {1, 1, 6, cierre23}, {1, 2, 5, cierre23}, {1, 3, 0, kVacia},
        {1, -1, 6, cierre23}, {2, 1, 1, cierre23}, {2, 2, 0, kVacia},  // the second row is the older date's
        {3, 0, 0, kVacia},
    };
    for (const auto& c : cierres) {
        db::DateTime fecha = db::DateTime::date(2000, 1, 1);
        EXPECT_EQ(treasury::ObtenerUltimoAsientoCierre(s(), c.sucursal, c.posicion, fecha), c.asiento)
            << c.sucursal << " " << c.posicion;
        EXPECT_EQ(fecha, c.fecha) << c.sucursal << " " << c.posicion;
    }

    asiento(1, 20, db::DateTime::date(2023, 1, 1), "ASAPM");
    asiento(1, 21, db::DateTime::date(2022, 1, 1), "ASAPE");
    // Entry 31 falls exactly on the end of the range asked for below and entry 32 a day later, so
    // expecting 31 shows that the last day is included.
    asiento(1, 30, db::DateTime::date(2024, 1, 31), "SAJIN");
    asiento(1, 31, db::DateTime::date(2024, 2, 29), "SAJIN");
    asiento(1, 32, db::DateTime::date(2024, 3, 1), "SAJIN");
    db::DateTime fecha;
    // Here the number decides and not the date: 21 is expected although entry 20 is a year newer,
    // the reverse of the closing entries.
    EXPECT_EQ(treasury::ObtenerUltimoAsientoApertura(s(), 1, fecha), 21);
    EXPECT_EQ(fecha, db::DateTime::date(2022, 1, 1));
    EXPECT_EQ(treasury::ObtenerUltimoAsientoSAJIN(s(), 1, db::DateTime::date(2024, 1, 31),
                                                  db::DateTime::date(2024, 2, 29), fecha),
              31);
    EXPECT_EQ(fecha, db::DateTime::date(2024, 2, 29));
    // The SAJIN entries lie inside this range, but they are of another kind and must not be taken;
    // fecha goes back to the empty date.
    EXPECT_EQ(treasury::ObtenerUltimoAsientoSADIN(s(), 1, db::DateTime::date(2024, 1, 1),
                                                  db::DateTime::date(2024, 12, 31), fecha),
              0);
    EXPECT_EQ(fecha, kVacia);

    admin->execute("ALTER TABLE IECTBASIENTO RENAME TO IECTBASIENTO_FUERA");
    // The previous call left kVacia, which is also what is expected after the failure, so another
    // date has to be put in first.
    fecha = db::DateTime::date(2000, 1, 1);
    EXPECT_EQ(treasury::ObtenerUltimoAsientoCierre(s(), 1, 0, fecha), 0);
    EXPECT_EQ(fecha, kVacia);
}

TEST_P(LecturaAsientos, AccountsAndPeriodsWithEntries) {
    asiento(1, 1, db::DateTime::date(2024, 3, 10), "MAN");
    asiento(1, 2, db::DateTime::date(2024, 3, 11), "MAN",
            {{"ASE_FECHABAJA", db::DateTime::date(2024, 3, 12)}});
    // An external number other than 0 makes this entry a numbered one, which the checks for
    // unnumbered entries must skip.
    asiento(1, 3, db::DateTime::date(2024, 5, 31), "MAN", {{"ASE_NUMEROASIENTOEXT", 40}});
    asiento(1, 4, db::DateTime::date(2024, 7, 1), "MAN", {{"ASE_SUBDIARIO", std::int16_t{2}}});
    linea(1, 1, 1, "D", cuenta(1).c_str(), importe("10"), importe("2.5"));
    linea(1, 1, 2, "D", cuenta(2).c_str(), importe("5"), importe("1.25"));
    linea(1, 1, 3, "H", cuenta(3).c_str(), importe("15"), importe("3.75"));
    linea(1, 2, 1, "D", cuenta(4).c_str(), importe("1"));  // of a deleted entry
    EXPECT_TRUE(treasury::ExisteAsientoCuenta(s(), cuenta(1)));
    // Account 4 appears only in entry 2, which is deleted, and so counts as unused.
    EXPECT_FALSE(treasury::ExisteAsientoCuenta(s(), cuenta(4)));
    EXPECT_FALSE(treasury::ExisteAsientoCuenta(s(), ""));
    // One side is added up, not both: the debits are 2.5 + 1.25 = 3.75, the credit is 3.75 too,
    // and the two together would give 7.5.
    EXPECT_EQ(treasury::ObtenerTotalAsientoMoneda(s(), 1, 1), pesos("3.75"));
    EXPECT_EQ(treasury::ObtenerTotalAsientoMoneda(s(), 1, 2), pesos("0"));  // a null amount

    // Unnumbered live entries by month: entry 1 in March 2024, entry 4 in July (sub-journal 2).
    EXPECT_TRUE(treasury::ExisteAsientoSinNumerar(s(), 1, "202403", "202403"));
    // Sub-journal -1 means no filter, so entry 4 of sub-journal 2 is found. The limits may also be
    // full dates, as here, besides year and month.
    EXPECT_TRUE(treasury::ExisteAsientoSinNumerar(s(), -1, "20240701", "20241231"));
    EXPECT_FALSE(treasury::ExisteAsientoSinNumerar(s(), 1, "202404", "202406"));  // entry 3 is numbered
    EXPECT_FALSE(treasury::ExisteAsientoSinNumerar(s(), 1, "202407", "202412"));
    // The range crosses the year end and stops at July, the month of entry 4, so the last month is
    // included.
    EXPECT_TRUE(treasury::ExisteAsientoSinNumerar(s(), 2, "202312", "202407"));
    // Entry 1 lies in 2024 and would be found if the malformed limit were read loosely; the answer
    // must be false.
    EXPECT_FALSE(treasury::ExisteAsientoSinNumerar(s(), 1, "2024", "202412"));  // not a month
}

TEST_P(LecturaAsientos, TheBalanceOfAnAccountPutsTheTimeOutBack) {
    asiento(1, 1, db::DateTime::date(2024, 3, 10), "MAN");
    asiento(1, 2, db::DateTime::date(2024, 3, 31), "MAN");
    asiento(1, 3, db::DateTime::date(2024, 4, 1), "MAN");  // after the period
    asiento(1, 4, db::DateTime::date(2024, 3, 15), "MAN",
            {{"ASE_SUBDIARIO", std::int16_t{0}}});  // general journal
    asiento(1, 5, db::DateTime::date(2024, 3, 15), "MAN",
            {{"ASE_FECHABAJA", db::DateTime::date(2024, 3, 16)}});
    linea(1, 1, 1, "D", cuenta(1).c_str(), importe("100.1"));
    linea(1, 1, 2, "H", cuenta(1).c_str(), importe("0.2"));
    linea(1, 1, 3, "D", cuenta(2).c_str(), importe("1000"));
    linea(1, 2, 1, "H", cuenta(1).c_str(), importe("30.05"));
    // A line without an amount must add nothing and must not spoil the total.
    linea(1, 2, 2, "D", cuenta(1).c_str(), db::Value());
    // Entries 3, 4 and 5 are to be left out; with 5000 on each, counting a single one would throw
    // the balance far off.
    for (std::int32_t n : {3, 4, 5}) linea(1, n, 1, "D", cuenta(1).c_str(), importe("5000"));

    db::Connection& lectura = *s().conexion;
    // Gives the connection a known timeout, so that the checks after the readings can tell whether
    // it was put back.
    lectura.setTimeout(std::chrono::seconds(1200));  // as the login leaves it
    // Debits less credits of account 1 in March: 100.1 - 0.2 - 30.05 = 69.85. The 1000 in entry 1
    // belongs to account 2.
    EXPECT_EQ(treasury::CalcularSaldoCuentaContable(s(), cuenta(1), "20240301", "20240331"), pesos("69.85"));
    // The limits are also taken as day/month/year. Up to 10 March only entry 1 counts: 100.1 - 0.2
    // = 99.9.
    EXPECT_EQ(treasury::CalcularSaldoCuentaContable(s(), cuenta(1), "01/03/2024", "10/03/2024"),
              pesos("99.9"));
    EXPECT_EQ(lectura.timeout(), std::chrono::seconds(1200));
    EXPECT_EQ(treasury::CalcularSaldoCuentaContable(s(), "", "20240301", "20240331"), pesos("0"));
    EXPECT_EQ(treasury::CalcularSaldoCuentaContable(s(), cuenta(1), "", "20240331"), pesos("0"));

    admin->execute("ALTER TABLE IECTBASIENTODET RENAME TO IECTBASIENTODET_FUERA");
    EXPECT_EQ(treasury::CalcularSaldoCuentaContable(s(), cuenta(1), "20240301", "20240331"), pesos("0"));
    // The timeout must come back after a failed query as well, or later queries on this shared
    // connection would run with the wrong one.
    EXPECT_EQ(lectura.timeout(), std::chrono::seconds(1200));
}

TEST_P(LecturaAsientos, WhetherABranchWritesJournalEntries) {
    // A setting of 2 stops a branch from writing entries and 1 makes it a manual one. Null does
    // neither, and branch 9, which has no row, must behave like null.
    admin->execute(
        "INSERT INTO IESUCURSALES (SUC_CODIGO, SUC_ASIENTOSMANUALES) VALUES (1, 2), (2, 1), (3, NULL)");
    EXPECT_FALSE(treasury::GeneraAsientosSucursal(s(), 1));
    EXPECT_TRUE(treasury::GeneraAsientosSucursal(s(), 2));
    EXPECT_TRUE(treasury::GeneraAsientosSucursal(s(), 3));
    EXPECT_TRUE(treasury::GeneraAsientosSucursal(s(), 9));  // a branch without a row
    EXPECT_FALSE(treasury::EsSucursalAsientosManuales(s(), 1));
    EXPECT_TRUE(treasury::EsSucursalAsientosManuales(s(), 2));
    EXPECT_FALSE(treasury::EsSucursalAsientosManuales(s(), 3));
    EXPECT_FALSE(treasury::EsSucursalAsientosManuales(s(), 9));
    // The two branches asked next are those whose answer turns round: 1 said false and 2 said true
    // while the table could be read, so only the defaults for a failed read can satisfy these
    // checks.
    admin->execute("ALTER TABLE IESUCURSALES RENAME TO IESUCURSALES_FUERA");
    EXPECT_TRUE(treasury::GeneraAsientosSucursal(s(), 1));
    EXPECT_FALSE(treasury::EsSucursalAsientosManuales(s(), 2));
}

ORV_ON_BOTH_ENGINES(LecturaAsientos);

}  // namespace
