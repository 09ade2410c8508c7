// The read-only journal-entry viewer loading one entry of 5,000 lines (over 500 accounts of the
// chart) on an SQLite company database: header, lines, each line's account name and the totals,
// timed in the same run against the bare join of the header, its lines and the account names
// stepped to its last row.
// Last line: "ratio: X", the viewer's load over the bare join (medians of the runs).
//
//   bench_entry_viewer [--lines N]
#include "accounting/journal_entry/MFRMNovedadesasientosConsulta.h"
#include "database/CompanyDatabase.h"
#include "forms/Libreria.h"
#include "platform/db/Connection.h"
#include "platform/ui/TestHost.h"
#include "treasury/library/Parametros.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// An odd count lets mediana return a true middle value, the fourth of seven sorted times.
constexpr int kVeces = 7;
constexpr int kCuentas = 500;

double ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// The vector is taken by value, so sorting leaves the caller's samples in their order. At least
// one sample is needed; with an even count the upper of the two middle values is returned.
double mediana(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// 35 characters: five levels 1-2-2-2-2 of five characters each, then two empty levels.
std::string cuenta(int n) {
    // Account 10 has the levels 2, 1, 0, 1 and 1, each padded to five digits. The first level runs
    // from 1 to 9 and the next two from 0 to 98, so they fit the one and two digits declared for
    // them, and codes do not repeat below 9 * 99 * 99 = 88,209 accounts.
    char t[40];
    std::snprintf(t, sizeof t, "%05d%05d%05d%05d%05d0000000000", 1 + n % 9, n / 9 % 99, n / 891 % 99, 1, 1);
    return t;
}

// Builds a company with a single entry, number 1 of branch 1. main and joinDesnudo ask for exactly
// that key.
void cargar(db::Connection& c, long lineas) {
    c.execute("INSERT INTO UEN (UEN_CODIGO, UEN_NOMBRE) VALUES (1, 'CASA CENTRAL')");
    c.execute("INSERT INTO IESUCURSALES (SUC_CODIGO, SUC_DENOMINACION) VALUES (1, 'CASA CENTRAL')");
    // The five level widths 1, 2, 2, 2, 2 describe the codes that cuenta builds, so the two have
    // to change together.
    c.execute(
        "INSERT INTO IEPARAMETROS (PAR_REGISTRO, PAR_GEN_FECHASINI, PAR_GEN_MONEDAPESOS, "
        "PAR_GEN_MONEDADOLARES, "
        "PAR_CTB_NIVELCODCTA, PAR_CTB_DIGITOSNIVEL1, PAR_CTB_DIGITOSNIVEL2, PAR_CTB_DIGITOSNIVEL3, "
        "PAR_CTB_DIGITOSNIVEL4, PAR_CTB_DIGITOSNIVEL5) VALUES (1, '19000101', 1, 2, 5, 1, 2, 2, 2, 2)");
    c.execute("INSERT INTO IEEMPRESA (EMP_NOMBRE, EMP_CODSUCURSAL) VALUES ('ACOPIOS', 1)");
    // There is no column list, so the values depend on the table having exactly these two columns
    // in this order.
    c.execute("INSERT INTO IECTBTIPOSUBDIARIOS VALUES (1, 'General')");
    c.execute(
        "INSERT INTO IECTBDOCCONTABLES (CTD_SUCURSAL, CTD_DOCCONTABLE, CTD_DENOMINACION, CTD_SUBDIARIO) "
        "VALUES "
        "(1, 'ASMAN', 'Asiento manual', 1)");
    for (int i = 0; i < kCuentas; ++i)
        c.execute(
            "INSERT INTO IECTBPLANCUENTAS (CTA_CODIGOCUENTA, CTA_DENOMINACION, CTA_IMPUTCONTAB) VALUES (?, "
            "?, 1)",
            {db::Value(cuenta(i)), db::Value("CUENTA " + std::to_string(i))});
    c.execute(
        "INSERT INTO IECTBASIENTO (ASE_SUCURSAL, ASE_NUMEROASIENTOINT, ASE_FECHA, ASE_NUMEROASIENTOEXT, "
        "ASE_DOCCONTABLE, ASE_REFERENCIA, ASE_IMPORTE, ASE_TIPOASIENTO, ASE_SUBDIARIO, ASE_FECHABAJA) VALUES "
        "(1, 1, '2024-03-01', 0, 'ASMAN', 'Asiento grande', 0, 0, 1, '1900-01-01')");
    auto w = c.bulkWriter("IECTBASIENTODET", {"ASD_SUCURSAL", "ASD_NUMEROASIENTOINT", "ASD_NROSECUENCIA",
                                              "ASD_COLUMNA", "ASD_CUENTAFISICA", "ASD_CODIGOMONEDA",
                                              "ASD_TOTALMONEDA", "ASD_CAMBIOMONEDA", "ASD_TOTAL"});
    // Lines alternate between D and H and go round the accounts, so 5,000 lines put ten on each.
    // Amounts run from 100.25 to 999.25 and start again after 900 lines: the line with i = 901 has
    // sequence 902, column H and 101.25.
    for (long i = 0; i < lineas; ++i) {
        const std::string importe = std::to_string(100 + i % 900) + ".25";
        w->addRow({"1", "1", std::to_string(i + 1), i % 2 ? "H" : "D", cuenta(static_cast<int>(i % kCuentas)),
                   "1", importe, "1", importe});
    }
    w->finish();
}

// The bare join of the header, its lines and the account names, every row stepped through.
double joinDesnudo(db::Connection& c) {
    auto t0 = Clock::now();
    // The left join keeps a line whose account is not in the chart, so the rows stepped through
    // match the entry's lines even if a name is absent.
    db::RecordSet rs = c.query(
        "SELECT A.*, D.*, P.CTA_DENOMINACION FROM IECTBASIENTO A JOIN IECTBASIENTODET D ON D.ASD_SUCURSAL = "
        "A.ASE_SUCURSAL AND D.ASD_NUMEROASIENTOINT = A.ASE_NUMEROASIENTOINT LEFT JOIN IECTBPLANCUENTAS P ON "
        "P.CTA_CODIGOCUENTA = D.ASD_CUENTAFISICA WHERE A.ASE_SUCURSAL = ? AND A.ASE_NUMEROASIENTOINT = ?",
        {db::Value(std::int16_t{1}), db::Value(std::int32_t{1})});
    long filas = 0;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) ++filas;
    const double t = ms(Clock::now() - t0);
    // An empty result is only reported; the time is returned all the same.
    if (filas == 0) std::fprintf(stderr, "no rows\n");
    return t;
}

}  // namespace

int main(int argc, char** argv) {
    long lineas = 5000;
    // The value is consumed together with its option. A final --lines without a value is ignored
    // and the default stays.
    for (int i = 1; i < argc; ++i)
        if (!std::strcmp(argv[i], "--lines") && i + 1 < argc) lineas = std::atol(argv[++i]);
    const fs::path dir = ORV_BENCH_WORK_DIR;
    fs::create_directories(dir);
    const fs::path archivo = dir / "entry_viewer.db";
    // A file left by an earlier run would already hold these rows, so loading starts from a new
    // one. Removing a file that does not exist is not an error.
    fs::remove(archivo);
    const auto cs = db::ConnectionString::sqlite(archivo.string());
    {
        // The loading connection lives only in this block and is gone before the session opens its
        // own two.
        auto c = database::openCompanyDatabase(cs);
        auto t0 = Clock::now();
        cargar(*c, lineas);
        std::printf("entry lines: %ld over %d accounts (loaded in %.0f ms)\n", lineas, kCuentas,
                    ms(Clock::now() - t0));
    }

    ui::TestHost host;
    data::Session s(host);
    forms::Libreria libreria(host);
    s.GLO_ConexionADO = db::open(cs);
    s.conexion = db::open(cs);
    s.GLO_Subsistema = "Orvanel";
    s.GLO_CodigoUEN = 1;
    s.GLO_UenProceso = 1;
    s.GLO_Usuario = "SUPERVISOR";
    s.GLO_FechaResto = db::DateTime::date(2024, 3, 5);
    treasury::IECargarParametros(s);
    treasury::IECargarEmpresa(s);
    joinDesnudo(*s.conexion);  // warm the page cache of the file

    std::vector<double> visor, desnudo;
    for (int r = 0; r < kVeces; ++r) {
        accounting::MFRMNovedadesasientosConsulta f(s);
        // Everything the viewer needs is set before show(), because the load happens inside that
        // call.
        f.Action = 4;
        f.primeractivacion = true;
        f.GS_Cla_ASE_SUCURSAL = 1;
        f.GS_Cla_ASE_NUMEROASIENTOINT = "1";
        // Only show() is timed; building the form, checking it and unloading it stay outside.
        auto t0 = Clock::now();
        f.show();  // the first activation loads the entry
        auto t1 = Clock::now();
        // Besides the row count, a cell of the last row must be filled, which catches a grid that
        // was sized but not loaded to its end. The cell is read only when the count matches, so
        // the row exists.
        if (f.SsprDCContabilidad.maxRows() != lineas || f.SsprDCContabilidad.value(lineas, 7).empty()) {
            std::fprintf(stderr, "the viewer did not show the lines (%d rows)\n",
                         f.SsprDCContabilidad.maxRows());
            return 1;
        }
        f.unload();
        visor.push_back(ms(t1 - t0));
        // Each round times both sides one after the other, so a slow spell of the machine tends to
        // affect both.
        desnudo.push_back(joinDesnudo(*s.conexion));
    }
    // Failures noted by the host are printed but do not change the exit code.
    for (const std::string& falla : host.failures()) std::fprintf(stderr, "%s\n", falla.c_str());
    // Both connections are released before the file is removed, since some systems refuse to
    // delete a file that is still open.
    s.conexion.reset();
    s.GLO_ConexionADO.reset();
    fs::remove(archivo);

    const double v = mediana(visor), d = mediana(desnudo);
    std::printf("viewer load (header, lines, account names, totals): %.2f ms\n", v);
    std::printf("bare join of header, lines and account names stepped to its last row: %.2f ms\n", d);
    // Above 1 the viewer is slower than the join: 30 ms against 10 ms prints 3.00.
    std::printf("ratio: %.2f\n", v / d);
    return 0;
}
