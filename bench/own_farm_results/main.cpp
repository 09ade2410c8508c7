// The own farms' master plan (GenerarMasterPlanComparativo: each farm's budget beside the actual amounts
// of the period, with the hectares per grain) on a season's vouchers: 500 farms of 50 accounts (a tenth
// of them on a tenth of the season), ten
// budget lines each, one sales invoice charged to a farm for every ten incoming tickets of
// bench/Temporada.h's season (three of four a line of goods, one of four a freight invoice whose journal
// entry carries a short-freight line), a quarter of them in dollars, the others converted at the
// month's dollar rate. Timed in the same run against the bare statements that give the same rows: one
// read per kind of row and one prepared insert per row, in one transaction; and on a tenth of the
// season for the growth.
// Last lines: "growth: X" and "ratio: X" (medians of the runs).
//
//   bench_own_farm_results [--rows N]   (N incoming tickets; N / 10 invoices)
#include "bench/Temporada.h"
#include "grain/library/ExplotacionesPropias.h"
#include "platform/db/Dialect.h"
#include "platform/db/Rounding.h"

#include <cmath>
#include <map>

namespace {

using db::Value;
namespace t = banco::temporada;

// Farms per account, numbered from 1. The invoice loop takes its farm number modulo this same
// count, so each invoice lands on a farm that exists.
constexpr long kExplotaciones = 10;

// The accounts with farms: 50 on a whole season, ten farms each.
long cuentas(long entradas) {
    // 200,000 tickets give 50 accounts and a tenth of that gives 5. The floor of one matters
    // because the invoice loop divides by this number.
    return std::max(1L, entradas / 4000);
}

// One invoice for every ten tickets, but never fewer than ten, so a tiny run still has goods,
// freight and dollar invoices.
long facturas(long entradas) {
    return std::max(10L, entradas / 10);
}

// Fills the tables that both paths read. The unit, account and farm numbers are the thread between
// them: farms, hectares, budget lines and invoices carry the same three values, and finca joins on
// them. A row whose three values match no farm would drop out of the bare reads.
void cargar(db::Connection& c, long entradas) {
    t::cargarBoletos(c, entradas);
    auto m = c.bulkWriter("MAESTROCUENTAS",
                          {"MAE_CODIGOUEN", "MAE_CODIGO", "MAE_RAZONSOCIAL", "MAE_DESHABILITADO"});
    auto x = c.bulkWriter("EXPLOTACIONESCUENTA", {"EXC_CODIGOUENCTA", "EXC_CODIGOMAE", "EXC_CODIGOEXP",
                                                  "EXC_DESHABILITADO", "EXC_CLASIFICADOR"});
    auto sc =
        c.bulkWriter("EP1SUBCUENTAS", {"SC1_CODIGOUENCTA", "SC1_CODIGOMAE", "SC1_CODIGOEXP", "SC1_CARGA",
                                       "SC1_CAMPANIA", "SC1_HECTAREAS", "SC1_HECTAREASSEMBRADAS"});
    auto b = c.bulkWriter("EP1PRESUPUESTO", {"PR1_CUENTAUEN", "PR1_CUENTAMAE", "PR1_SUBCUENTA", "PR1_NIVEL0",
                                             "PR1_NIVEL1", "PR1_NIVEL2", "PR1_NIVEL3", "PR1_RUBRO",
                                             "PR1_SUBRUBRO", "PR1_ARTICULO", "PR1_CANTIDAD", "PR1_IMPORTE"});
    const long kCuentas = cuentas(entradas);
    for (long k = 0; k < kCuentas; ++k) {
        const std::string cuenta = std::to_string(1000 + k);
        m->addRow({"1", cuenta, "CAMPO " + cuenta, "0"});
        for (long e = 1; e <= kExplotaciones; ++e) {
            x->addRow({"1", cuenta, std::to_string(e), "0", "0"});
            // Farm e has 100 + e hectares and 90 + e sown, so farm 3 has 103 and 93. The load
            // number is 1 throughout, which leaves the hectares query a single group.
            sc->addRow({"1", cuenta, std::to_string(e), "1", "2015", std::to_string(100 + e),
                        std::to_string(90 + e)});
            for (long l = 1; l <= 10; ++l)
                b->addRow({"1", cuenta, std::to_string(e), l % 2 ? "1" : "2", "1", std::to_string(l), "0",
                           "01", "01", std::to_string(l), "1", std::to_string(1000 * l + e) + ".5"});
        }
    }
    m->finish();
    x->finish();
    sc->finish();
    b->finish();
    // Groups 0 for FAC and 3 for FLE are the constants that the bare reads put in their first
    // column; the two places must agree.
    c.execute(
        "INSERT INTO EP1MODELOPRESENTACIONGRUPOCBTE (GC1_TIPOCBTE, GC1_CODIGOCBTE, GC1_GRUPODELCOMPROBANTE) "
        "VALUES ('FA', 'FAC', 0)");
    c.execute(
        "INSERT INTO EP1MODELOPRESENTACIONGRUPOCBTE (GC1_TIPOCBTE, GC1_CODIGOCBTE, GC1_GRUPODELCOMPROBANTE) "
        "VALUES ('FA', 'FLE', 3)");
    // The rate rises by 10 a month, from 910 in January to 1020 in December, so a voucher
    // converted with the wrong month's rate changes the amounts.
    for (int mes = 1; mes <= 12; ++mes)
        c.execute("INSERT INTO IECAMBIOSDIARIOS (CMD_MONEDA, CMD_FECHA, CMD_CAMBIO) VALUES (2, ?, ?)",
                  {Value(db::DateTime::date(2015, mes, 1)), Value(900.0 + 10 * mes)});
    auto f = c.bulkWriter(
        "FACTURAVENTACABEZA",
        {"FVE_TIPOCOMPROBANTE", "FVE_CODIGOCOMPROBANTE", "FVE_LETRACOMPROBANTE", "FVE_SUCURSALCOMPROBANTE",
         "FVE_NUMEROCOMPROBANTE", "FVE_FECHA", "FVE_CODIGOUENCTA", "FVE_CODIGOMAE", "FVE_CODIGOAGP",
         "FVE_MONEDA", "FVE_CAMBIO", "FVE_IMPORTETOTAL", "FVE_SUCURSAL", "FVE_ASIENTO"});
    auto r = c.bulkWriter(
        "FACTURAVENTARENGLON",
        {"RVE_TIPOCOMPROBANTE", "RVE_CODIGOCOMPROBANTE", "RVE_LETRACOMPROBANTE", "RVE_SUCURSALCOMPROBANTE",
         "RVE_NUMEROCOMPROBANTE", "RVE_FECHA", "RVE_NUMERORENGLON", "RVE_CODIGOUENCTA", "RVE_CODIGOMAE",
         "RVE_RUBRO", "RVE_SUBRUBRO", "RVE_ARTICULO", "RVE_CANTIDAD", "RVE_PRECIOVENTA"});
    auto a = c.bulkWriter("IECTBASIENTODET", {"ASD_SUCURSAL", "ASD_NUMEROASIENTOINT", "ASD_NROSECUENCIA",
                                              "ASD_CLAVELOGICAMODELO", "ASD_TOTALMONEDA", "ASD_COLUMNA"});
    for (long i = 1; i <= facturas(entradas); ++i) {
        // Consecutive invoices go to different accounts, and the farm advances after each full
        // round of accounts. With 50 accounts, invoice 123 goes to account 1023, farm 3 (123 / 50
        // is 2, plus 1).
        const std::string n = std::to_string(i), cuenta = std::to_string(1000 + i % kCuentas);
        const std::string explotacion = std::to_string(1 + (i / kCuentas) % kExplotaciones);
        // Remainder 0 is freight, 1 is goods in dollars, 2 and 3 are goods in pesos. The two flags
        // are never both true, so a freight invoice is always in pesos.
        const bool flete = i % 4 == 0, dolar = i % 4 == 1;
        const std::string dia = t::fecha(i, "00:00:00");
        // The number n is also the journal entry number, through which the freight read finds its
        // charge. The goods line must repeat this header's date, since the join compares the dates
        // along with the voucher key.
        f->addRow({"FA", flete ? "FLE" : "FAC", "A", "1", n, dia, "1", cuenta, explotacion, dolar ? "2" : "1",
                   dolar ? "950" : "1", "12500", "1", n});
        // An invoice has either a journal line or a goods line, so it gives one row in the plan.
        // Invoice 4 becomes a charge of 3004.25 in column 'D'.
        if (flete)
            a->addRow({"1", n, "1", "FLETE_CORTO", std::to_string(3000 + i % 100) + ".25", "D"});
        else
            r->addRow({"FA", "FAC", "A", "1", n, dia, "1", "1", cuenta, "01", "01", "1",
                       std::to_string(1 + i % 9), std::to_string(1200 + i % 300) + ".75"});
    }
    f->finish();
    r->finish();
    a->finish();
}

// The station's rows, each counted and their amounts summed.
long long cifra(db::Connection& c) {
    return std::llround(
        c.scalar("SELECT COUNT(*) * 1000 + COALESCE(SUM(IMPORTEPRESU + 100 * IMPORTEREAL + "
                 "CANTIDADREAL + NIVEL2), 0) FROM LST_EP1MASTERPLANCOMPARATIVO WHERE NOMBREPC = "
                 "'BANCO'")
            .toDouble() +
        c.scalar("SELECT COALESCE(SUM(HECTAREAS + HECTAREASSEMBRADAS), 0) FROM "
                 "LST_EP1MASTERPLANCOMPARATIVOHASXCEREAL WHERE NOMBREPC = 'BANCO'")
            .toDouble());
}

// The markers stand for the columns that hold unit, account and farm in the table being joined.
// Both joins are inner, so a row without its farm or its account is left out.
const std::string kFinca =
    " INNER JOIN EXPLOTACIONESCUENTA X ON X.EXC_CODIGOUENCTA = {U} AND X.EXC_CODIGOMAE = {C} AND "
    "X.EXC_CODIGOEXP "
    "= {E} INNER JOIN MAESTROCUENTAS M ON M.MAE_CODIGOUEN = X.EXC_CODIGOUENCTA AND M.MAE_CODIGO = "
    "X.EXC_CODIGOMAE";

std::string finca(const std::string& u, const std::string& c, const std::string& e) {
    // Works on a copy, so the template keeps its markers for the next call. Each marker occurs
    // once; if one were missing, find would return npos and replace would throw.
    std::string s = kFinca;
    s.replace(s.find("{U}"), 3, u);
    s.replace(s.find("{C}"), 3, c);
    s.replace(s.find("{E}"), 3, e);
    return s;
}

// The 27 columns are bound by position: the station name first, then a read's 26 columns in order.
// Moving a column here means moving it in the three reads and in the indexes of the insert loop.
const char* const kInserta =
    "INSERT INTO LST_EP1MASTERPLANCOMPARATIVO (NOMBREPC, GRUPODELCOMPROBANTE, CUENTAUEN, CUENTAMAE, "
    "SUBCUENTA, "
    "NIVEL0, NIVEL1, NIVEL2, NIVEL3, RUBRO, SUBRUBRO, ARTICULO, CANTIDADPRESU, IMPORTEPRESU, TIPO, CODIGO, "
    "LETRA, "
    "SUCURSAL, NUMERO, RENGLON, FECHA, CANTIDADREAL, PRECIOREAL, CAMBIO, MONEDA, IMPORTEREAL, AFECTACION) "
    "VALUES "
    "(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";

// The bare statements: the budget, the goods lines, the freight charges (each row's 26 columns after
// NOMBREPC, in the work table's order), then the hectares.
std::vector<std::string> lecturas(const db::Dialect& d) {
    // The first column is the group, and -1 marks a budget row, which has no actual amount to work
    // out. Columns that a kind of row lacks are filled with constants so that all three reads have
    // the same shape. Dates come as yyyymmdd text, the form of the rate table's keys. Freight
    // changes sides: a journal 'D' is listed as 'H' and the reverse.
    return {
        "SELECT -1, X.EXC_CODIGOUENCTA, X.EXC_CODIGOMAE, X.EXC_CODIGOEXP, B.PR1_NIVEL0, B.PR1_NIVEL1, "
        "B.PR1_NIVEL2, "
        "B.PR1_NIVEL3, B.PR1_RUBRO, B.PR1_SUBRUBRO, B.PR1_ARTICULO, B.PR1_CANTIDAD, B.PR1_IMPORTE, '', '', "
        "'', 0, 0, "
        "0, '19000101', 0, 0, 0, 0, 0, CASE B.PR1_NIVEL0 WHEN 1 THEN 'D' WHEN 2 THEN 'H' END FROM "
        "EP1PRESUPUESTO B" +
            finca("B.PR1_CUENTAUEN", "B.PR1_CUENTAMAE", "B.PR1_SUBCUENTA"),
        "SELECT 0, X.EXC_CODIGOUENCTA, X.EXC_CODIGOMAE, X.EXC_CODIGOEXP, 0, 0, 0, 0, R.RVE_RUBRO, "
        "R.RVE_SUBRUBRO, "
        "R.RVE_ARTICULO, 0, 0, R.RVE_TIPOCOMPROBANTE, R.RVE_CODIGOCOMPROBANTE, R.RVE_LETRACOMPROBANTE, "
        "R.RVE_SUCURSALCOMPROBANTE, R.RVE_NUMEROCOMPROBANTE, R.RVE_NUMERORENGLON, " +
            d.yyyymmdd("R.RVE_FECHA") +
            ", R.RVE_CANTIDAD, R.RVE_PRECIOVENTA, F.FVE_CAMBIO, F.FVE_MONEDA, 0, 'H' FROM "
            "FACTURAVENTARENGLON R INNER "
            "JOIN FACTURAVENTACABEZA F ON F.FVE_TIPOCOMPROBANTE = R.RVE_TIPOCOMPROBANTE AND "
            "F.FVE_CODIGOCOMPROBANTE = "
            "R.RVE_CODIGOCOMPROBANTE AND F.FVE_LETRACOMPROBANTE = R.RVE_LETRACOMPROBANTE AND "
            "F.FVE_SUCURSALCOMPROBANTE = R.RVE_SUCURSALCOMPROBANTE AND F.FVE_NUMEROCOMPROBANTE = "
            "R.RVE_NUMEROCOMPROBANTE AND F.FVE_FECHA = R.RVE_FECHA" +
            finca("R.RVE_CODIGOUENCTA", "R.RVE_CODIGOMAE", "F.FVE_CODIGOAGP") +
            " WHERE R.RVE_CODIGOCOMPROBANTE = 'FAC'",
        "SELECT 3, X.EXC_CODIGOUENCTA, X.EXC_CODIGOMAE, X.EXC_CODIGOEXP, 2, 1, 5, 2, '', '', 0, 0, 0, "
        "F.FVE_TIPOCOMPROBANTE, F.FVE_CODIGOCOMPROBANTE, F.FVE_LETRACOMPROBANTE, F.FVE_SUCURSALCOMPROBANTE, "
        "F.FVE_NUMEROCOMPROBANTE, 0, " +
            d.yyyymmdd("F.FVE_FECHA") +
            ", 1, A.ASD_TOTALMONEDA, F.FVE_CAMBIO, F.FVE_MONEDA, 0, CASE A.ASD_COLUMNA WHEN 'D' THEN 'H' "
            "WHEN 'H' "
            "THEN 'D' END FROM FACTURAVENTACABEZA F INNER JOIN IECTBASIENTODET A ON A.ASD_SUCURSAL = "
            "F.FVE_SUCURSAL "
            "AND A.ASD_NUMEROASIENTOINT = F.FVE_ASIENTO AND A.ASD_CLAVELOGICAMODELO = 'FLETE_CORTO'" +
            finca("F.FVE_CODIGOUENCTA", "F.FVE_CODIGOMAE", "F.FVE_CODIGOAGP") +
            " WHERE F.FVE_CODIGOCOMPROBANTE = 'FLE'",
    };
}

}  // namespace

int main(int argc, char** argv) {
    // The bounds have to admit everything loaded, because the bare reads are not limited by range
    // or period. Accounts start at 1000, farms run from 1 to 10, and the period is the whole of
    // 2015, the year of the rates.
    grain::RangoExplotaciones rango;
    rango.uenDesde = 1;
    rango.cuentaDesde = 0;
    rango.explotacionDesde = 0;
    rango.uenHasta = 1;
    rango.cuentaHasta = 999999;
    rango.explotacionHasta = 99999;
    rango.granoHasta = 999;
    rango.campaniaHasta = 9999;
    rango.fechaDesde = "20150101";
    rango.fechaHasta = "20151231";
    return t::medirTemporada(
        argc, argv, "own_farm_results", 5, "rows and amounts of the farms' master plan",
        "master plan of every farm", "bare reads of the budget, lines and charges and their inserts",
        [&](t::Base& b, long long& total) {
            // The station name marks the rows of this run in the work tables. It has to be the
            // literal that cifra filters by and that the bare path writes and deletes.
            b.s.GLO_NombrePC = "BANCO";
            grain::GenerarMasterPlanComparativo(b.s, rango);
            // Both paths compute the figure inside their own function, so its cost weighs on the
            // two alike.
            total = cifra(*b.s.conexion);
        },
        [](t::Base& b, long long& total) {
            db::Connection& c = *b.s.conexion;
            std::map<std::string, double> tasas;  // the dollar rate of each month's first day
            for (db::RecordSet rs = c.query("SELECT " + c.dialect().yyyymmdd("CMD_FECHA") +
                                            ", CMD_CAMBIO FROM IECAMBIOSDIARIOS WHERE CMD_MONEDA = 2");
                 !rs.eof(); rs.moveNext())
                tasas[rs[0].toText()] = rs[1].toDouble();
            const std::vector<std::string> sql = lecturas(c.dialect());
            // The reads are issued before the transaction opens, and their rows are consumed
            // inside it by the insert loop.
            std::vector<db::RecordSet> filas;
            for (const std::string& q : sql) filas.push_back(c.query(q));
            db::RecordSet hectareas = c.query(
                "SELECT SC.SC1_CARGA, SUM(SC.SC1_HECTAREAS), SUM(SC.SC1_HECTAREASSEMBRADAS) FROM "
                "EP1SUBCUENTAS "
                "SC" +
                finca("SC.SC1_CODIGOUENCTA", "SC.SC1_CODIGOMAE", "SC.SC1_CODIGOEXP") +
                " GROUP BY SC.SC1_CARGA");
            db::Transaction tr(c);
            // Clears the rows that an earlier pass left under the same station name, which cifra
            // would otherwise count together with the new ones.
            c.execute("DELETE FROM LST_EP1MASTERPLANCOMPARATIVO WHERE NOMBREPC = 'BANCO'");
            auto inserta = c.prepare(kInserta);
            for (db::RecordSet& rs : filas)
                for (; !rs.eof(); rs.moveNext()) {
                    // The station name takes position 0, so column i of the read lands in v[i +
                    // 1]: the rate is rs[22] but v[23], and the actual amount rs[24] but v[25].
                    db::Params v{Value("BANCO")};
                    for (int i = 0; i < 26; ++i) v.push_back(rs[i]);
                    const int grupo = rs[0].toInt32();
                    if (grupo >= 0) {
                        // Quantity times price, in the invoice's currency as loaded. A freight row
                        // has quantity 1, so its charge passes through unchanged.
                        const double real = rs[20].toDouble() * rs[21].toDouble();
                        if (rs[23].toInt32() != 2) {
                            // Finds the latest rate dated on or before the voucher: upper_bound
                            // gives the first later one and prev steps back. The text keys sort in
                            // date order. For 20150315 it stops at 20150401 and takes 930 from
                            // 20150301. With no earlier rate, or an empty table, the rate is 1.
                            auto m = tasas.upper_bound(rs[19].toText());
                            const double tasa = m == tasas.begin() ? 1 : std::prev(m)->second;
                            // The row stores the month's rate in place of the invoice's own.
                            v[23] = Value(tasa);
                            // For 3 units at 1202.75 in March, 3608.25 / 930 is stored as 3.88. An
                            // exact half cent goes to the even cent here, but away from zero in
                            // the dollar branch.
                            v[25] = Value(db::roundHalfEven(real / tasa, 2));
                        } else {
                            // A dollar invoice is divided by the rate it carries, and v[23] keeps
                            // that rate. Invoice 1 has 2 units at 1201.75, so 2403.5 / 950 gives
                            // 2.53.
                            v[25] = Value(db::roundHalfAwayFromZero(real / rs[22].toDouble(), 2));
                        }
                    } else {
                        v[25] = Value(0.0);
                    }
                    inserta->execute(v);
                }
            // The hectares table is cleared and refilled within the same transaction, so both work
            // tables change together at the commit.
            c.execute("DELETE FROM LST_EP1MASTERPLANCOMPARATIVOHASXCEREAL WHERE NOMBREPC = 'BANCO'");
            auto insertaHectareas = c.prepare(
                "INSERT INTO LST_EP1MASTERPLANCOMPARATIVOHASXCEREAL (NOMBREPC, CARGA, HECTAREAS, "
                "HECTAREASSEMBRADAS) "
                "VALUES (?, ?, ?, ?)");
            for (; !hectareas.eof(); hectareas.moveNext())
                insertaHectareas->execute({Value("BANCO"), hectareas[0], hectareas[1], hectareas[2]});
            // The figure is read after the commit, so the bare time covers the complete write.
            tr.commit();
            total = cifra(c);
        },
        cargar);
}
