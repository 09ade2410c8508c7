// The historic account statement by due date of one account with 5,000 instalments, in an SQLite
// company database of 2,000,000 instalments over 20,000 accounts: the window opened in mode "h", the
// account typed and the period left empty, so that the opening balance, the rows query, the running
// balance and the grid's fill all run; timed in the same run against the bare indexed rows query (the
// account and due-date range on IECTASCTES_UEN_CUENTA_VENCIMIENTO, in due-date order) stepped to its
// last row. Last line: "ratio: X", the statement over the bare query (medians of the runs).
//
//   bench_resumen_cuenta [--rows N] [--total N] [--accounts N]
#include "accounts/statement/MFRMVercuentacorriente.h"
#include "bench/Comun.h"
#include "platform/ui/TestHost.h"

#include <string>
#include <vector>

namespace {

using namespace banco;

constexpr int kVeces = 7;

// `filas` instalments of the statement's account 10; the rest of `total` spread over the other
// accounts, so that the index holds what a company's does.
void cargar(db::Connection& c, long filas, long total, int cuentas) {
    c.execute("INSERT INTO UEN (UEN_CODIGO, UEN_NOMBRE) VALUES (1, 'CASA CENTRAL')");
    c.execute(
        "INSERT INTO IEPARAMETROS (PAR_REGISTRO, PAR_GEN_FECHASINI, PAR_FECHAINICIO_RESTO, "
        "PAR_GEN_MONEDAPESOS, "
        "PAR_GEN_MONEDADOLARES) VALUES (1, '19000101', '20240101', 1, 2)");
    c.execute("INSERT INTO IEMONEDAS (MON_CODIGO, MON_DENOMINACION, MON_TIPOUSO) VALUES (1, 'PESOS', 1)");
    c.execute("INSERT INTO PARAMETROSGRALES (PAR_REGISTRO, PAR_UNIDAD) VALUES (1, 'C')");
    c.execute(
        "INSERT INTO MAESTROCUENTAS (MAE_CODIGOUEN, MAE_CODIGO, MAE_RAZONSOCIAL) VALUES (1, 10, 'CUENTA')");
    c.execute(
        "INSERT INTO MAESTROCUENTAS (MAE_CODIGOUEN, MAE_CODIGO, MAE_RAZONSOCIAL) VALUES (1, 11, 'OTRA')");
    auto w = c.bulkWriter(
        "IECTASCTES", {"DEU_TIPOENTIDAD",    "DEU_CODIGOUEN",     "DEU_CODIGOMAE",        "DEU_TIPOCONCTACTE",
                       "DEU_CONCEPTOCTACTE", "DEU_LETRACBANTE",   "DEU_PUNTOVENTACBANTE", "DEU_NUMEROCBANTE",
                       "DEU_FECHACBANTE",    "DEU_CUOTA",         "DEU_FECHADEUDA",       "DEU_AFECTACION",
                       "DEU_MONEDA",         "DEU_IMPORTEMONEDA", "DEU_IMPORTELOCAL",     "DEU_AGRUPACION",
                       "DEU_DETALLE",        "DEU_CODIGOCTACTE",  "DEU_SUCURSAL",         "DEU_CARATULA"});
    char fecha[16], vto[16], importe[24];
    const long otras = std::max(1, cuentas - 1);
    const long porCuenta = std::max(1L, (total - filas) / otras);
    for (long k = 0; k <= otras; ++k) {
        const int cuenta = k == 0 ? 10 : static_cast<int>(10 + k);
        const long n = k == 0 ? filas : porCuenta;
        for (long i = 0; i < n; ++i) {
            const long voucher = i / 5, cuota = i % 5 + 1;
            const int dias = static_cast<int>(voucher % 3000);
            std::snprintf(fecha, sizeof fecha, "%04d-%02d-%02d", 2010 + dias / 360, 1 + dias % 360 / 30,
                          1 + dias % 30 % 28);
            const int d2 = dias + static_cast<int>(cuota) * 30;
            std::snprintf(vto, sizeof vto, "%04d-%02d-%02d", 2010 + d2 / 360, 1 + d2 % 360 / 30,
                          1 + d2 % 30 % 28);
            std::snprintf(importe, sizeof importe, "%ld.%04ld", 100 + i % 900, (i * 37) % 10000);
            w->addRow({"1",
                       "1",
                       std::to_string(cuenta),
                       "FC",
                       "FAC",
                       "A",
                       "1",
                       std::to_string(voucher + 1),
                       fecha,
                       std::to_string(cuota),
                       vto,
                       i % 3 ? "D" : "H",
                       "1",
                       importe,
                       importe,
                       "1",
                       "FACTURA",
                       "100",
                       "0",
                       "0"});
        }
    }
    w->finish();
}

// The bare rows query on its index, every row stepped through.
double consultaDesnuda(db::Connection& c) {
    return recorrerConsulta(
        c,
        "SELECT * FROM IECTASCTES WHERE DEU_CODIGOUEN = ? AND DEU_CODIGOMAE = ? AND DEU_FECHADEUDA >= ? AND "
        "DEU_FECHADEUDA < ? ORDER BY DEU_FECHADEUDA",
        {db::Value(std::int16_t{1}), db::Value(std::int32_t{10}), db::Value(db::DateTime::date(1980, 1, 2)),
         db::Value(db::DateTime::date(2101, 1, 1))});
}

}  // namespace

int main(int argc, char** argv) {
    const long filas = argumentoNumero(argc, argv, "--rows", 5000);
    const long total = argumentoNumero(argc, argv, "--total", 2000000);
    const int cuentas = static_cast<int>(argumentoNumero(argc, argv, "--accounts", 20000));
    const BaseBanco base = baseCargada("resumen_cuenta.db", "instalments of the account", filas,
                                       [&](db::Connection& c, long n) { cargar(c, n, total, cuentas); });
    std::printf("instalments in all: %ld over %d accounts\n", std::max(total, filas), cuentas);

    ui::TestHost host;
    data::Session s(host);
    abrirSesion(s, base.cs);
    consultaDesnuda(*s.GLO_ConexionADO);  // warm the page cache of the file

    std::vector<double> resumen, desnuda;
    for (int r = 0; r < kVeces; ++r) {
        s.GLO_Modo = "h";
        accounts::MFRMVercuentacorriente f(s);
        f.VencEmi = "V";
        f.PrimeraActivacion = true;
        f.show();
        auto t0 = Clock::now();
        f.requestFocus(f.FPLICuenta);
        f.FPLICuenta.setText("10");
        f.requestFocus(f.MCBXMoneda);  // the account: header, groupings, then the period
        f.requestFocus(f.FPDTHasta);
        f.requestFocus(f.FSPRCuentascorrientes);  // leaving Hasta builds the statement
        auto t1 = Clock::now();
        if (f.FSPRCuentascorrientes.maxRows() != filas + 1 ||
            f.FSPRCuentascorrientes.text(filas + 1, 6).empty()) {
            std::fprintf(stderr, "the statement did not list the instalments (%d rows)\n",
                         f.FSPRCuentascorrientes.maxRows());
            return 1;
        }
        f.unload();
        resumen.push_back(ms(t1 - t0));
        desnuda.push_back(consultaDesnuda(*s.GLO_ConexionADO));
    }
    cerrarSesion(s, base);

    imprimirCociente("statement (opening balance, rows, running balance, grid)", resumen,
                     "bare indexed rows query stepped to its last row", desnuda);
    return 0;
}
