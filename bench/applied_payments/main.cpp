// The applied-payments dialog on a voucher with 20,000 payments, in an SQLite company database: the
// dialog opened headless on the voucher's instalment, its first fill (the header, the totals and the
// first page), 30 one-row scrolls and 5 page jumps; timed in the same run against the bare page
// queries of the same steps (the first page, one row per scroll, one page per jump, with LIMIT and
// OFFSET through the db layer). Last line: "ratio: X", the dialog over the bare queries (medians).
//
//   bench_applied_payments [--rows N]
#include "accounts/analytic/IEMFRMDetallePagosAplicados.h"
#include "bench/Comun.h"
#include "bench/CuotasConPagos.h"
#include "forms/Libreria.h"
#include "platform/ui/TestHost.h"

#include <string>
#include <vector>

namespace {

using namespace banco;

constexpr int kVeces = 5;
constexpr int kScrolls = 30;
constexpr int kSaltos = 5;
constexpr int kSalto = 1000;

void cargar(db::Connection& c, long filas) {
    cargarCuenta(c);
    c.execute(
        "INSERT INTO IECTASCTES (DEU_TIPOENTIDAD, DEU_CODIGOUEN, DEU_CODIGOMAE, DEU_TIPOCONCTACTE, "
        "DEU_CONCEPTOCTACTE, DEU_LETRACBANTE, DEU_PUNTOVENTACBANTE, DEU_NUMEROCBANTE, DEU_FECHACBANTE, "
        "DEU_CUOTA, "
        "DEU_FECHADEUDA, DEU_AFECTACION, DEU_MONEDA, DEU_CAMBIO, DEU_IMPORTEMONEDA, DEU_IMPORTELOCAL, "
        "DEU_CODIGOCTACTE) VALUES (1, 1, 10, 'FC', 'FAC', 'A', 1, 1, '2015-01-10', 1, '2015-01-10', 'D', 1, "
        "1, "
        "9999999, 9999999, 100)");
    auto p = c.bulkWriter(
        "IECTASCTESPG", {"PAG_TIPOENTIDAD",   "PAG_CODIGOUEN",      "PAG_CODIGOMAE",   "PAG_CODIGOCTACTE",
                         "PAG_TIPOCONCTACTE", "PAG_CONCEPTOCTACTE", "PAG_LETRACBANTE", "PAG_PUNTOVENTACBANTE",
                         "PAG_NUMEROCBANTE",  "PAG_FECHACBANTE",    "PAG_CUOTA",       "PAG_NROPAGO",
                         "PAG_FECHAPAGO",     "PAG_MONEDA",         "PAG_CAMBIO",      "PAG_IMPORTEMONEDA",
                         "PAG_IMPORTELOCAL",  "PAG_SUCURSAL",       "PAG_CARATULA",    "PAG_NROIMPUTACION"});
    for (long i = 1; i <= filas; ++i)
        p->addRow({"1",
                   "1",
                   "10",
                   "100",
                   "FC",
                   "FAC",
                   "A",
                   "1",
                   "1",
                   "2015-01-10",
                   "1",
                   std::to_string(i),
                   "2015-02-10",
                   "1",
                   "1",
                   "10",
                   "10",
                   "1",
                   std::to_string(i),
                   "1"});
    p->finish();
}

// The same steps as bare page queries: the first page and the row below it, one row per scroll, a
// page per jump.
double paginasDesnudas(db::Connection& c) {
    const std::string sql =
        "SELECT G.*, C.CAR_CLASEMOV FROM IECTASCTESPG G LEFT JOIN IECARATULAS C ON C.CAR_SUCURSAL = "
        "G.PAG_SUCURSAL AND C.CAR_CARATULA = G.PAG_CARATULA WHERE G.PAG_CODIGOUEN = 1 AND G.PAG_CODIGOMAE = "
        "10 "
        "AND G.PAG_NUMEROCBANTE = 1 ORDER BY G.PAG_NROPAGO LIMIT ? OFFSET ?";
    double t = recorrerConsulta(c, sql, {db::Value(std::int32_t{9}), db::Value(std::int32_t{0})});
    for (int i = 1; i <= kScrolls; ++i)
        t += recorrerConsulta(c, sql, {db::Value(std::int32_t{1}), db::Value(std::int32_t{i + 7})});
    for (int j = 1; j <= kSaltos; ++j)
        t += recorrerConsulta(c, sql,
                              {db::Value(std::int32_t{8}), db::Value(std::int32_t{kScrolls + j * kSalto})});
    return t;
}

}  // namespace

int main(int argc, char** argv) {
    const long filas = argumentoNumero(argc, argv, "--rows", 20000);
    const BaseBanco base = baseCargada("applied_payments.db", "payments of the voucher", filas, cargar);
    ui::TestHost host;
    forms::Libreria lib(host);
    data::Session s(host);
    abrirSesion(s, base.cs);
    paginasDesnudas(*s.conexion);  // warm the page cache of the file

    std::vector<double> dialogo, desnudo;
    for (int r = 0; r < kVeces; ++r) {
        accounts::IEMFRMDetallePagosAplicados d(s);
        d.LOC_Accion = 4;
        d.primeractivacion = true;
        d.FI_TipoEntidad = db::Value(std::int16_t{1});
        d.FI_CodigoSuc = db::Value(std::int16_t{1});
        d.FI_CodigoMae = db::Value(std::int32_t{10});
        d.FI_CodigoCtaCte = db::Value(std::int32_t{100});
        d.FI_TipoCbante = db::Value(std::string("FC"));
        d.FI_CodigoCbante = db::Value(std::string("FAC"));
        d.FI_LetraCbante = db::Value(std::string("A"));
        d.FI_PuntoVentaCbante = db::Value(std::int16_t{1});
        d.FI_NumeroCbante = db::Value(std::int32_t{1});
        d.FI_FechaCbante = db::Value(std::string("10/01/2015"));
        d.FI_CuotaCbante = db::Value(std::int16_t{1});
        d.FI_EnMoneda = 1;
        d.FI_Cambio = db::Currency::fromUnits(db::Currency::kScale);
        d.FI_ACambioOriginal = true;
        auto t0 = Clock::now();
        d.show();
        for (int i = 1; i <= kScrolls; ++i) d.SsprTabla.setTopRow(d.SsprTabla.topRow() + 1);
        for (int j = 1; j <= kSaltos; ++j) d.SsprTabla.setTopRow(d.SsprTabla.topRow() + kSalto);
        auto t1 = Clock::now();
        if (d.SsprTabla.maxRows() != filas || d.SsprTabla.value(d.SsprTabla.topRow(), 2).empty()) {
            std::fprintf(stderr, "the dialog did not list the payments (%d rows)\n", d.SsprTabla.maxRows());
            return 1;
        }
        d.unload();
        dialogo.push_back(ms(t1 - t0));
        desnudo.push_back(paginasDesnudas(*s.conexion));
    }
    cerrarSesion(s, base);
    imprimirCociente("applied-payments dialog (first fill, 30 scrolls, 5 jumps)", dialogo,
                     "bare page queries of the same steps", desnudo);
    return 0;
}
