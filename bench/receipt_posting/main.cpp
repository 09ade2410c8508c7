// The current-account posting of a receipt, in an SQLite company database: 1,000 instalments of 250
// vouchers (a fifth in dollars) paid in one save, each checked for cancellation, numbered after its
// voucher's payments, recorded and raised, and the receipt's own movement in pieces from 50 value lines;
// timed in the same run against the same number of bare keyed reads and inserts through the db layer in
// one transaction. Each run rolls back, so every run pays the same debts. Last line: "ratio: X", the
// posting over the bare statements (medians).
//
//   bench_receipt_posting [--rows N]
#include "bench/Comun.h"
#include "bench/PosteoCtaCte.h"
#include "data/Grabacion.h"
#include "documents/posting/ImputacionCtaCte.h"
#include "documents/posting/MovimientoPropioCtaCte.h"
#include "platform/ui/TestHost.h"

#include <string>
#include <vector>

namespace {

using namespace banco;
using db::Value;

constexpr int kVeces = 5;
constexpr int kValores = 50;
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
        documents::MovimientoPropioCtaCte m;
        m.clave = {Value(std::int16_t{1}),
                   Value(std::int16_t{1}),
                   Value(std::int32_t{10}),
                   Value("100"),
                   Value("RC"),
                   Value("CL"),
                   Value("R"),
                   Value(std::int16_t{1}),
                   Value(std::int32_t{77}),
                   Value("30/06/2015")};
        m.afectacion = "H";
        m.clasemov = Value("5");
        m.agrupacion = Value("1");
        m.moneda = 1;
        m.cambio = *db::Currency::parse("1");
        m.aplicado = total;
        m.sucursal = 1;
        m.caratula = 900;
        m.fecha = "30/06/2015";
        std::vector<documents::FuenteMovimientoPropio> valores;
        const db::Currency parte = db::Currency::fromUnits(total.units / kValores);
        for (int i = 1; i <= kValores; ++i)
            valores.push_back(
                {i == kValores ? total - db::Currency::fromUnits(parte.units * (kValores - 1)) : parte, "H",
                 "H", "30/06/2015", "Efectivo - Cobranza", static_cast<std::int16_t>(i)});
        documents::GrabarMovimientoPropio(s, m, valores);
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
    const long filas = argumentoNumero(argc, argv, "--rows", 1000);
    BaseBanco base = baseCargada("receipt_posting.db", "instalments", filas, cargar);
    ui::TestHost host;
    data::Session s(host);
    abrirSesion(s, base.cs);
    s.Graba_conexion = db::open(base.cs);
    const std::vector<documents::CuotaImputada> pagadas = filasPagadas(filas, kFacturas);
    db::Currency total;
    for (const documents::CuotaImputada& c : pagadas) total = total + c.pagoLocal;
    std::vector<double> tiempos, desnudos;
    for (int vez = 0; vez < kVeces; ++vez) {
        tiempos.push_back(postear(s, pagadas, total));
        // The pieces: one per value at least, more where a value covers several currencies' entries.
        desnudos.push_back(desnudo(*s.Graba_conexion, filas, kValores + 2));
    }
    s.Graba_conexion.reset();
    cerrarSesion(s, base);
    imprimirCociente("posting", tiempos, "bare statements", desnudos);
    return 0;
}
