// The current-account posting of a payment order, in an SQLite company database: 1,000 instalments of
// 250 received vouchers (a fifth in dollars) paid by its rows, then its advance spread by age over 5,000
// open debts of the same supplier (each checked, numbered, recorded, raised, with its imputation line and
// listing copy), and its own movement in pieces from 50 value lines; timed in the same run against the
// same rows read and written by bare prepared statements through the db layer in one transaction. Each
// run rolls back, so every run pays the same debts. Last line: "ratio: X" (medians).
//
//   bench_payment_order_save [--rows N] [--debts N]
#include "bench/Comun.h"
#include "bench/PosteoCtaCte.h"
#include "data/Grabacion.h"
#include "documents/posting/ImputacionAntiguedad.h"
#include "documents/posting/ImputacionCtaCte.h"

#include <string>
#include <vector>

namespace {

using namespace banco;
using db::Value;

// The received invoices a payment order pays.
constexpr CarteraPosteo kFacturas{"01", "3", "H"};
// The vouchers of the imputation by age are numbered after the rows' ones, at point of sale 2, dated later.
constexpr long kPrimerAntiguo = 100000;

void cargar(db::Connection& c, long filas, long deudas) {
    cargarCuenta(c);
    cargarCuotasPagadas(c, filas, kFacturas);
    // The open debts the advance pays oldest first, one instalment each.
    auto w = c.bulkWriter(
        "IECTASCTES", {"DEU_TIPOENTIDAD", "DEU_CODIGOUEN", "DEU_CODIGOMAE", "DEU_CODIGOCTACTE",
                       "DEU_TIPOCONCTACTE", "DEU_CONCEPTOCTACTE", "DEU_LETRACBANTE", "DEU_PUNTOVENTACBANTE",
                       "DEU_NUMEROCBANTE", "DEU_FECHACBANTE", "DEU_CUOTA", "DEU_FECHADEUDA", "DEU_AFECTACION",
                       "DEU_MONEDA", "DEU_CAMBIO", "DEU_IMPORTEMONEDA", "DEU_IMPORTELOCAL"});
    for (long i = 0; i < deudas; ++i)
        w->addRow({"1", "1", "10", kFacturas.codigoCtaCte, "FC", kFacturas.concepto, "A", "2",
                   std::to_string(kPrimerAntiguo + i), i % 2 ? "2015-03-10" : "2015-03-11", "1", "2015-04-10",
                   kFacturas.afectacion, "1", "1", "100", "100"});
    w->finish();
}

// The posting of one order, rolled back.
double postear(data::Session& s, const std::vector<documents::CuotaImputada>& filas, db::Currency total,
               db::Currency anticipo) {
    auto t0 = Clock::now();
    {
        data::TransaccionGrabacion t(s);
        const documents::DocumentoImputador orden{1, 900, "30/06/2015", "D"};
        documents::ImputacionCtaCte imputacion(s, orden);
        for (const documents::CuotaImputada& c : filas) imputacion.Imputar(c);
        documents::DocumentoAntiguedad d;
        d.documento = orden;
        d.uenLineas = Value("1");
        d.uenCuenta = 1;
        d.codigoCuenta = 10;
        d.moneda = 1;
        d.cambio = *db::Currency::parse("1");
        d.fechaCotizacion = "20150630";
        d.anticipo = anticipo;
        d.porAntiguedad = true;
        d.afectacionDeudas = "H";
        d.afectacionAnticipo = "H";
        std::int32_t linea = static_cast<std::int32_t>(filas.size());
        const db::Currency aplicado = documents::ActCtasCtes_ImputacionAntiguedad(s, d, linea);
        const db::Currency pagado = total + aplicado;
        documents::GrabarMovimientoPropio(s, movimientoPropio("3", "OP", "PR", "P", "D", "18", pagado),
                                          valoresPosteo(pagado, "D", "Efectivo - Pago"));
        t.RollbackTrans();
    }
    return ms(Clock::now() - t0);
}

// The same rows by bare statements: per instalment its payment; the open debts read once, and per debt
// its payment, its line and copy; per piece one row.
double desnudo(db::Connection& c, long filas, long deudas, long piezas) {
    auto t0 = Clock::now();
    c.begin();
    pagosDesnudos(c, filas, kFacturas);
    recorrerConsulta(
        c,
        "SELECT * FROM IECTASCTES WHERE DEU_TIPOENTIDAD = 1 AND DEU_CODIGOUEN = 1 AND DEU_CODIGOMAE "
        "= 10 AND DEU_AFECTACION = 'H' AND DEU_IMPORTEMONEDA > DEU_IMPORTEPAGADO ORDER BY "
        "DEU_FECHACBANTE, DEU_LETRACBANTE, DEU_PUNTOVENTACBANTE, DEU_NUMEROCBANTE, DEU_CUOTA");
    for (long i = 0; i < deudas; ++i) {
        pagoDesnudo(c, kFacturas, Value(std::int16_t{2}),
                    Value(static_cast<std::int32_t>(kPrimerAntiguo + i)),
                    Value(i % 2 ? "2015-03-10" : "2015-03-11"), Value(std::int16_t{1}));
        for (const char* tabla : {"IECARATULASIMPDET", "LST_CARATULASIMPDET"})
            c.execute(std::string("INSERT INTO ") + tabla +
                          " (IMD_SUCURSAL, IMD_CARATULA, IMD_NROIMPUTACION, IMD_GRUPOLINEA, IMD_TIPOENTIDAD, "
                          "IMD_CODIGOENTIDAD, IMD_CLAVEMOVIMIENTO, IMD_NETOLOCAL) VALUES (1, 900, 1, ?, 1, "
                          "'000010000000010', 'A000020000100000', 100)",
                      {Value(static_cast<std::int32_t>(filas + i + 1))});
    }
    piezasDesnudas(c, piezas, "OP", "PR", "P", "D");
    c.rollback();
    return ms(Clock::now() - t0);
}

}  // namespace

int main(int argc, char** argv) {
    const long filas = argumentoNumero(argc, argv, "--rows", 1000);
    const long deudas = argumentoNumero(argc, argv, "--debts", 5000);
    BaseBanco base = baseCargada("payment_order_save.db", "instalments and open debts", filas + deudas,
                                 [&](db::Connection& c, long) { cargar(c, filas, deudas); });
    const std::vector<documents::CuotaImputada> pagadas = filasPagadas(filas, kFacturas);
    db::Currency total;
    for (const documents::CuotaImputada& c : pagadas) total = total + c.pagoLocal;
    // Enough to pay every open debt.
    const db::Currency anticipo = db::Currency::fromUnits(db::Currency::kScale * 100 * deudas);
    // The pieces: one per value at least, more where a value covers several currencies' entries.
    medirPosteo(
        base, [&](data::Session& s) { return postear(s, pagadas, total, anticipo); },
        [&](db::Connection& c) { return desnudo(c, filas, deudas, kValoresPosteo + 2); });
    return 0;
}
