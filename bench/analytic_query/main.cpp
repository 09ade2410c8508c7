// The analytic current-account query of one account with 20,000 instalments, a fifth of them in
// dollars with 1 to 3 payments each, in an SQLite company database: the window opened with the
// account, every instalment listed in "$" at the original rate, and the grid given the focus, so that
// the totals pass (every instalment's amounts in pesos with its payments) and the first page run;
// timed in the same run against one bare aggregate query of the same totals (the account's amounts
// with its payments summed per instalment) stepped to its end. Last line: "ratio: X", the query over
// the bare aggregate (medians of the runs).
//
//   bench_analytic_query [--rows N]
#include "accounts/analytic/IEMFRMCtaCteAnalitica.h"
#include "bench/Comun.h"
#include "forms/Libreria.h"
#include "platform/ui/TestHost.h"
#include "treasury/Parametros.h"

#include <string>
#include <vector>

namespace {

using namespace banco;

constexpr int kVeces = 7;

void cargar(db::Connection& c, long filas) {
    c.execute("INSERT INTO UEN (UEN_CODIGO, UEN_NOMBRE) VALUES (1, 'CASA CENTRAL')");
    c.execute(
        "INSERT INTO IEPARAMETROS (PAR_REGISTRO, PAR_GEN_FECHASINI, PAR_FECHAINICIO_RESTO, "
        "PAR_GEN_MONEDAPESOS, "
        "PAR_GEN_MONEDADOLARES) VALUES (1, '19000101', '20240101', 1, 2)");
    c.execute("INSERT INTO PARAMETROSGRALES (PAR_REGISTRO, PAR_UNIDAD) VALUES (1, 'C')");
    c.execute(
        "INSERT INTO MAESTROCUENTAS (MAE_CODIGOUEN, MAE_CODIGO, MAE_RAZONSOCIAL) VALUES (1, 10, 'CUENTA')");
    auto w = c.bulkWriter(
        "IECTASCTES", {"DEU_TIPOENTIDAD",    "DEU_CODIGOUEN",   "DEU_CODIGOMAE",        "DEU_TIPOCONCTACTE",
                       "DEU_CONCEPTOCTACTE", "DEU_LETRACBANTE", "DEU_PUNTOVENTACBANTE", "DEU_NUMEROCBANTE",
                       "DEU_FECHACBANTE",    "DEU_CUOTA",       "DEU_FECHADEUDA",       "DEU_AFECTACION",
                       "DEU_MONEDA",         "DEU_CAMBIO",      "DEU_IMPORTEMONEDA",    "DEU_IMPORTELOCAL",
                       "DEU_IMPORTEPAGADO",  "DEU_AGRUPACION",  "DEU_DETALLE",          "DEU_CODIGOCTACTE",
                       "DEU_SUCURSAL",       "DEU_CARATULA",    "DEU_CLASEMOV"});
    auto p = c.bulkWriter(
        "IECTASCTESPG",
        {"PAG_TIPOENTIDAD", "PAG_CODIGOUEN", "PAG_CODIGOMAE", "PAG_CODIGOCTACTE", "PAG_TIPOCONCTACTE",
         "PAG_CONCEPTOCTACTE", "PAG_LETRACBANTE", "PAG_PUNTOVENTACBANTE", "PAG_NUMEROCBANTE",
         "PAG_FECHACBANTE", "PAG_CUOTA", "PAG_NROPAGO", "PAG_FECHAPAGO", "PAG_MONEDA", "PAG_IMPORTEMONEDA",
         "PAG_IMPORTELOCAL", "PAG_SUCURSAL", "PAG_CARATULA", "PAG_NROIMPUTACION"});
    char fecha[16];
    long pago = 0;
    for (long i = 0; i < filas; ++i) {
        const int dias = static_cast<int>(i % 3000);
        std::snprintf(fecha, sizeof fecha, "%04d-%02d-%02d", 2010 + dias / 360, 1 + dias % 360 / 30,
                      1 + dias % 30 % 28);
        const bool dolar = i % 5 == 0;
        const long importe = 100 + i % 900;
        const int pagos = dolar ? static_cast<int>(1 + i % 3) : 0;
        const std::string numero = std::to_string(i + 1);
        w->addRow({"1",
                   "1",
                   "10",
                   "FC",
                   "FAC",
                   "A",
                   "1",
                   numero,
                   fecha,
                   "1",
                   fecha,
                   i % 3 ? "D" : "H",
                   dolar ? "2" : "1",
                   dolar ? "1000" : "1",
                   std::to_string(importe),
                   std::to_string(dolar ? importe * 1000 : importe),
                   std::to_string(pagos * 10),
                   "1",
                   "FACTURA",
                   "100",
                   "0",
                   "0",
                   dolar ? "5" : "1"});
        for (int k = 1; k <= pagos; ++k)
            p->addRow({"1", "1", "10", "100", "FC", "FAC", "A", "1", numero, fecha, "1", std::to_string(k),
                       fecha, "2", "10", "10500", "1", std::to_string(++pago), "1"});
    }
    w->finish();
    p->finish();
}

// The same totals as one aggregate: each instalment's amount in pesos and what its payments add up to.
double agregadoDesnudo(db::Connection& c) {
    return recorrerConsulta(
        c,
        "SELECT D.DEU_AFECTACION, SUM(D.DEU_IMPORTELOCAL), SUM(P.L), COUNT(*) FROM IECTASCTES D LEFT JOIN "
        "(SELECT PAG_NUMEROCBANTE, PAG_CUOTA, SUM(PAG_IMPORTELOCAL) AS L FROM IECTASCTESPG WHERE "
        "PAG_CODIGOUEN = ? "
        "AND PAG_CODIGOMAE = ? GROUP BY PAG_NUMEROCBANTE, PAG_CUOTA) P ON P.PAG_NUMEROCBANTE = "
        "D.DEU_NUMEROCBANTE "
        "AND P.PAG_CUOTA = D.DEU_CUOTA WHERE D.DEU_CODIGOUEN = ? AND D.DEU_CODIGOMAE = ? GROUP BY "
        "D.DEU_AFECTACION",
        {db::Value(std::int16_t{1}), db::Value(std::int32_t{10}), db::Value(std::int16_t{1}),
         db::Value(std::int32_t{10})});
}

}  // namespace

int main(int argc, char** argv) {
    const long filas = argumentoNumero(argc, argv, "--rows", 20000);
    const BaseBanco base = baseCargada("analytic_query.db", "instalments of the account", filas, cargar);
    ui::TestHost host;
    forms::Libreria lib(host);
    data::Session s(host);
    s.GLO_ConexionADO = db::open(base.cs);
    s.conexion = db::open(base.cs);
    s.GLO_Subsistema = "Orvanel";
    s.GLO_CodigoUEN = 1;
    s.GLO_UenProceso = 1;
    s.GLO_Usuario = "SUPERVISOR";
    s.GLO_FechaResto = db::DateTime::date(2015, 6, 30);
    treasury::IECargarParametros(s);
    agregadoDesnudo(*s.conexion);  // warm the page cache of the file

    std::vector<double> consulta, desnuda;
    for (int r = 0; r < kVeces; ++r) {
        accounts::IEMFRMCtaCteAnalitica q(s);
        q.Action = 4;
        q.primeractivacion = true;
        q.FI_UenCuenta = 1;
        q.FI_CodigoCuenta = 10;
        q.FI_NombreCuenta = "CUENTA";
        q.FI_NoCancelados = 2;  // every instalment listed
        q.show();
        q.requestFocus(q.FmskFechaDesde);
        auto t0 = Clock::now();
        q.requestFocus(q.Ssprtabla);
        auto t1 = Clock::now();
        if (q.Ssprtabla.maxRows() != filas ||
            q.Ssprtabla.value(1, accounts::IEMFRMCtaCteAnalitica::ColDebe).empty()) {
            std::fprintf(stderr, "the query did not list the instalments (%d rows)\n", q.Ssprtabla.maxRows());
            return 1;
        }
        q.unload();
        consulta.push_back(ms(t1 - t0));
        desnuda.push_back(agregadoDesnudo(*s.conexion));
    }
    s.conexion.reset();
    s.GLO_ConexionADO.reset();
    fs::remove(base.archivo);
    imprimirCociente("analytic query in \"$\" (totals pass and first page)", consulta,
                     "bare aggregate of the same totals", desnuda);
    return 0;
}
