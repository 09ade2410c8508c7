// The current-account posting of a receipt, in an SQLite company database: 1,000 instalments of 250
// vouchers (a fifth in dollars) paid in one save, each checked for cancellation, numbered after its
// voucher's payments, recorded and raised, and the receipt's own movement in pieces from 50 value lines;
// timed in the same run against the same number of bare keyed reads and inserts through the db layer in
// one transaction. Each run rolls back, so every run pays the same debts. Last line: "ratio: X", the
// posting over the bare statements (medians).
//
//   bench_receipt_posting [--rows N] [--postgresql]
#include "bench/Comun.h"
#include "bench/PosteoCtaCte.h"
#include "data/Grabacion.h"
#include "documents/posting/ImputacionCtaCte.h"

#include <string>
#include <vector>

namespace {

using namespace banco;

// The sales invoices a receipt pays.
constexpr CarteraPosteo kFacturas{"FAC", "100", "D"};

void cargar(db::Connection& c, long filas) {
    cargarCuenta(c);
    cargarCuotasPagadas(c, filas, kFacturas);
}

// The posting of one receipt, rolled back.
double postear(data::Session& s, const std::vector<documents::CuotaImputada>& filas, db::Currency total) {
    auto t0 = Clock::now();
    {
        data::TransaccionGrabacion t(s);
        documents::ImputacionCtaCte imputacion(s, {1, 900, "30/06/2015", "H"});
        for (const documents::CuotaImputada& c : filas) imputacion.Imputar(c);
        documents::GrabarMovimientoPropio(s, movimientoPropio("100", "RC", "CL", "R", "H", "5", total),
                                          valoresPosteo(total, "H", "Efectivo - Cobranza"));
        t.RollbackTrans();
    }
    return ms(Clock::now() - t0);
}

// The same number of bare keyed reads and inserts: per instalment its row, its voucher's highest
// payment, the payment and the paid total; per piece one row.
double desnudo(db::Connection& c, long filas, long piezas) {
    auto t0 = Clock::now();
    c.begin();
    pagosDesnudos(c, filas, kFacturas);
    piezasDesnudas(c, piezas, "RC", "CL", "R", "H");
    c.rollback();
    return ms(Clock::now() - t0);
}

}  // namespace

int main(int argc, char** argv) {
    if (!banco::elegirMotor(argc, argv)) return 1;
    const long filas = argumentoNumero(argc, argv, "--rows", 1000);
    BaseBanco base = baseCargada("receipt_posting.db", "instalments", filas, cargar);
    const std::vector<documents::CuotaImputada> pagadas = filasPagadas(filas, kFacturas);
    db::Currency total;
    for (const documents::CuotaImputada& c : pagadas) total = total + c.pagoLocal;
    // The pieces: one per value at least, more where a value covers several currencies' entries.
    medirPosteo(
        base, [&](data::Session& s) { return postear(s, pagadas, total); },
        [&](db::Connection& c) { return desnudo(c, filas, kValoresPosteo + 2); });
    return 0;
}
