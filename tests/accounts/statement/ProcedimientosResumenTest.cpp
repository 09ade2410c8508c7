// The statement listings and the mailing-label procedure on both engines, called as the statement's
// print and batch call them: the listing's rows for each currency mode and grouping, a listing text
// whose argument carries a quote, and each kind of label mark.
#include "reports/CampoVB.h"
#include "tests/accounts/statement/Resumen.h"

namespace {

using resumentest::dia;
using resumentest::Movimiento;

// Checks two stored procedures against small sets of account movements whose expected balances can
// be worked by hand. Tests insert instalments with the inherited mov, then listar builds the
// textual Exec call from numbered parameters and runs it through the global catalogue, and columna
// turns one money column into texts to compare. Label marks go by marcar instead, a direct call on
// the write connection whose status is its return value. Rows inserted earlier in a test stay for
// its later listings, so the order of inserts and calls matters.
class ProcedimientosResumen : public resumentest::Resumen {
  protected:
    // "Exec List_ResumenCuenta ..." as the print builds it, run by the catalogue.
    db::RecordSet listar(const std::string& procedimiento, std::int32_t agrupacion,
                         std::optional<std::int16_t> moneda, const std::string& base = "V",
                         std::optional<std::int32_t> hasta = std::nullopt,
                         const char* fechaHasta = "21001231") {
        reports::ColeccionCampos v;
        reports::AgregarParametroReporte(v, 1, "2", db::Value(std::int16_t{1}));
        reports::AgregarParametroReporte(v, 2, "3", db::Value(std::int32_t{10}));
        reports::AgregarParametroReporte(v, 3, "1", db::Value("20240131"));
        reports::AgregarParametroReporte(v, 4, "1", db::Value(fechaHasta));
        // Grouping 0 stands for all of them and becomes the range 1 to 99999. Any other grouping
        // is both ends of the range unless hasta gives the upper one: (2) asks for 2 to 2, (1,
        // hasta 2) for 1 to 2.
        reports::AgregarParametroReporte(v, 5, "3", db::Value(agrupacion ? agrupacion : 1));
        reports::AgregarParametroReporte(v, 6, "3",
                                         db::Value(hasta        ? *hasta
                                                   : agrupacion ? agrupacion
                                                                : 99999));
        reports::AgregarParametroReporte(v, 7, "1", db::Value("20240305"));
        // Without a currency, parameter 8 is left out altogether and the basis keeps its number 9.
        // The listing by currencies is called this way.
        if (moneda) reports::AgregarParametroReporte(v, 8, "2", db::Value(*moneda));
        reports::AgregarParametroReporte(v, 9, "1", db::Value(base));
        return db::Catalogue::global()
            .execText(*s().conexion, reports::ArmarExecReporte(procedimiento, v))
            .firstResult();
    }
    // Walks the record set from its first row to the end, so callers that read single cells
    // afterwards move to the first row again. A null amount reads as zero.
    static std::vector<std::string> columna(db::RecordSet rs, const char* nombre) {
        std::vector<std::string> out;
        for (rs.moveFirst(); !rs.eof(); rs.moveNext()) out.push_back(rs[nombre].toCurrencyOr({}).toString());
        return out;
    }
    // Sets or clears one kind of mark on an account of UEN 1. The tests expect a status text that
    // begins with 1 when the mark is recorded and with 2 when it is refused.
    db::Value marcar(std::int32_t cuenta, bool marca, const char* tipo) {
        return db::Catalogue::global()
            .call(*s().Graba_conexion, "Modi_MaestroEtiquetas",
                  {db::Value(std::int16_t{1}), db::Value(cuenta), db::Value(marca), db::Value(tipo),
                   db::Value(std::int16_t{0})})
            .returnValue;
    }
};
ORV_ON_BOTH_ENGINES(ProcedimientosResumen);

// One Movimiento is reused for all the inserts, so each movement keeps the fields of the one
// before unless they are set again.
TEST_P(ProcedimientosResumen, TheListingsGiveTheStatementsRowsForEachCurrencyAndGrouping) {
    Movimiento m;
    m.fechaDeuda = dia(20, 1, 2024);  // opening
    m.importe = "100";
    mov(m);
    // No issue date is set yet, so mov stores the due date as the issue date for the first two
    // movements.
    m.numero = 2;
    m.fechaDeuda = dia(10, 2, 2024);
    m.importe = "30.555";
    m.afectacion = "H";
    mov(m);
    m.numero = 3;
    m.fechaCbte = dia(1, 3, 2024);
    m.fechaDeuda = dia(10, 4, 2024);  // due after the top date: deferred
    m.importe = "50";
    m.afectacion = "D";
    m.agrupacion = 2;
    mov(m);
    // The issue date is still 01/03/2024 from movement 3. By issue date this 900 therefore follows
    // the 50, and the balance goes 119.44, then 1019.44.
    m.numero = 4;
    m.moneda = 2;
    m.importe = "900";
    m.importeMoneda = "9";
    m.fechaDeuda = dia(11, 2, 2024);
    m.agrupacion = 1;
    mov(m);
    m.numero = 5;
    m.moneda = 1;
    m.importe = "7000";
    // Emptied so that the currency amount falls back to the local one; otherwise the 9 of the
    // dollar movement would stay.
    m.importeMoneda.clear();
    m.fechaCbte = dia(6, 3, 2024);  // issued after the top date: not in the statement
    m.fechaDeuda = dia(6, 3, 2024);
    mov(m);
    m.numero = 6;
    m.importe = "0.5";
    m.fechaCbte = dia(5, 3, 2024);  // issued on the top date itself: in the statement
    m.fechaDeuda = dia(5, 3, 2024);
    mov(m);

    db::RecordSet local = listar("List_ResumenCuenta", 0, 1);
    // Rows run by due date: 100 - 30.555 = 69.445, rounded half to even to 69.44; then + 900, +
    // 0.5 and + 50. The dollar movement counts here at its local amount.
    EXPECT_EQ(columna(local, "SALDO"),
              (std::vector<std::string>{"100", "69.44", "969.44", "969.94", "1019.94"}));
    local.moveFirst();
    // The period was asked from 31/01/2024, the last day that belongs to the opening balance, so
    // the caption names the day after.
    EXPECT_EQ(local["DESCRIPCION"].toText(), "Saldo inicial al 01/02/2024");
    EXPECT_EQ(local["FECHA"].toDate(), dia(1, 2, 2024));
    // Due up to 05/03/2024 is 969.94; the 50 that falls due on 10/04/2024 is the deferred part,
    // and both make the 1019.94.
    EXPECT_EQ(local["VENCIDO"].toCurrency().toString(), "969.94");
    EXPECT_EQ(local["DIFERIDO"].toCurrency().toString(), "50");
    EXPECT_EQ(local["SALDOTOTAL"].toCurrency().toString(), "1019.94");
    EXPECT_EQ(local["MAE_RAZONSOCIAL"].toText(), "Agro Norte S.A.");
    EXPECT_EQ(local["MAE_CODIGOUEN"].toInt32(), 1);
    EXPECT_EQ(local["MAE_CODIGO"].toInt32(), 10);
    EXPECT_EQ(columna(local, "DEBE"), (std::vector<std::string>{"100", "0", "900", "0.5", "50"}));
    EXPECT_EQ(columna(local, "HABER"), (std::vector<std::string>{"0", "30.555", "0", "0", "0"}));
    local.moveFirst();
    local.moveNext();
    EXPECT_EQ(local["COMPROBANTE"].toText(), "FAC-A 0001-00000002/01");
    EXPECT_EQ(local["FECHA"].toDate(), dia(10, 2, 2024));

    EXPECT_EQ(columna(listar("List_ResumenCuenta", 0, 2), "SALDO"), (std::vector<std::string>{"0", "9"}))
        << "currency 2: its own amounts";
    EXPECT_EQ(columna(listar("List_ResumenCuenta", 2, 1), "SALDO"), (std::vector<std::string>{"0", "50"}))
        << "one grouping";
    // Only movement 3 has a grouping of 2 or more, so the open range gives the same rows as
    // grouping 2 alone.
    EXPECT_EQ(columna(listar("List_ResumenCuenta", 2, 1, "V", 99999), "SALDO"),
              (std::vector<std::string>{"0", "50"}))
        << "from one grouping up to the last";
    EXPECT_EQ(columna(listar("List_ResumenCuenta", 1, 1, "V", 2), "SALDO"), columna(local, "SALDO"))
        << "a range of groupings: both ends in";
    EXPECT_EQ(columna(listar("List_ResumenCuenta", 0, 1, "V", std::nullopt, "20240409"), "SALDO"),
              (std::vector<std::string>{"100", "69.44", "969.44", "969.94"}))
        << "the period ends on its last day: due on 10/04/2024 is after it";

    // Here the dollar movement leaves the peso balance at 69.44 and adds its 9 to the currency
    // balance instead, so the pesos end at 119.94 and not 1019.94.
    db::RecordSet discriminado = listar("List_ResumenCuentaPorMonedas", 0, std::nullopt);
    EXPECT_EQ(columna(discriminado, "SALDO"),
              (std::vector<std::string>{"100", "69.44", "69.44", "69.94", "119.94"}));
    EXPECT_EQ(columna(discriminado, "SALDOMONEDA"), (std::vector<std::string>{"0", "0", "9", "9", "9"}));
    EXPECT_EQ(columna(discriminado, "DEBEMONEDA"), (std::vector<std::string>{"0", "0", "9", "0", "0"}));
    EXPECT_EQ(columna(discriminado, "HABERMONEDA"), (std::vector<std::string>{"0", "0", "0", "0", "0"}));
    // By issue date one row per voucher, and the top date limits nothing: the voucher issued on
    // 06/03/2024 is there.
    EXPECT_EQ(columna(listar("List_ResumenCuenta", 0, 1, "E"), "SALDO"),
              (std::vector<std::string>{"100", "69.44", "119.44", "1019.44", "1019.94", "8019.94"}));

    // An opening balance in credit shows as credit, in the local amounts only.
    mov(7, dia(25, 1, 2024), "H", "250");
    db::RecordSet acreedor = listar("List_ResumenCuenta", 0, 1);
    EXPECT_EQ(acreedor["DEBE"].toCurrency().toString(), "0");
    // The new credit of 250 is dated before the closing: 100 - 250 = -150, shown without sign
    // under HABER.
    EXPECT_EQ(acreedor["HABER"].toCurrency().toString(), "150");
    db::RecordSet acreedorMonedas = listar("List_ResumenCuentaPorMonedas", 0, std::nullopt);
    EXPECT_EQ(acreedorMonedas["HABER"].toCurrency().toString(), "150");
    EXPECT_EQ(acreedorMonedas["HABERMONEDA"].toCurrency().toString(), "0");
}

// The listing's arguments are values: a basis that carries a quote and SQL is no basis and is refused.
TEST_P(ProcedimientosResumen, AnArgumentCarryingSqlIsRefusedAsAValue) {
    mov(1, dia(10, 2, 2024), "D", "10");
    EXPECT_THROW(listar("List_ResumenCuenta", 0, 1, "V' OR '1'='1"), std::exception);
    // The refused call must leave the one movement in place.
    EXPECT_EQ(admin->scalar("SELECT COUNT(*) FROM IECTASCTES").toInt32(), 1);
}

TEST_P(ProcedimientosResumen, EachKindOfLabelMarkSetsItsOwnMarking) {
    EXPECT_EQ(marcar(10, true, "R").toText(), "100000000") << "the label row is made for the account";
    EXPECT_EQ(marcar(10, true, "F").toText(), "100000000");
    EXPECT_EQ(marcar(20, true, "M").toText(), "100000000");
    // Clearing R after F was set on the same account shows that one kind does not touch another's
    // column.
    EXPECT_EQ(marcar(10, false, "R").toText(), "100000000");
    db::RecordSet rs = admin->query(
        "SELECT MET_CODIGO, MET_MARCATRABAJO, MET_MARCAPERSONALIZADA, MET_MARCARESUMEN FROM MAESTROETIQUETAS "
        "ORDER BY MET_CODIGO");
    // Four calls on two accounts leave two rows: a later mark updates the account's row instead of
    // adding one.
    ASSERT_EQ(rs.recordCount(), 2);
    // Account 10 ends with only the F mark, held in MET_MARCAPERSONALIZADA; its R mark was set and
    // then cleared.
    EXPECT_EQ(rs[1].toInt32(), 0);
    EXPECT_EQ(rs[2].toInt32(), 1);
    EXPECT_EQ(rs[3].toInt32(), 0);
    rs.moveNext();
    // Account 20, whose M mark goes to MET_MARCATRABAJO.
    EXPECT_EQ(rs[1].toInt32(), 1);
    EXPECT_EQ(marcar(10, true, "X").toText().substr(0, 1), "2") << "an unknown kind";
    EXPECT_EQ(marcar(555, true, "R").toText().substr(0, 1), "2") << "an account the master does not hold";
    // Neither refusal may add a row, not even for the account that is missing from the master.
    EXPECT_EQ(admin->scalar("SELECT COUNT(*) FROM MAESTROETIQUETAS").toInt32(), 2);
}

}  // namespace
