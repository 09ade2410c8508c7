// The current-account posting of a receipt, in an SQLite company database: 1,000 instalments of 250
// vouchers (a fifth in dollars) paid in one save, each checked for cancellation, numbered after its
// voucher's payments, recorded and raised, and the receipt's own movement in pieces from 50 value lines;
// timed in the same run against the same number of bare keyed reads and inserts through the db layer in
// one transaction. Each run rolls back, so every run pays the same debts. Last line: "ratio: X", the
// posting over the bare statements (medians).
//
//   bench_receipt_posting [--rows N]
#include "bench/Comun.h"
#include "bench/CuotasConPagos.h"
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
constexpr int kCuotasPorComprobante = 4;
constexpr int kValores = 50;
constexpr const char* kFecha = "10/01/2015";

bool enDolares(long comprobante) {
    return comprobante % 5 == 0;
}

void cargar(db::Connection& c, long filas) {
    cargarCuenta(c);
    auto w = c.bulkWriter(
        "IECTASCTES", {"DEU_TIPOENTIDAD", "DEU_CODIGOUEN", "DEU_CODIGOMAE", "DEU_CODIGOCTACTE",
                       "DEU_TIPOCONCTACTE", "DEU_CONCEPTOCTACTE", "DEU_LETRACBANTE", "DEU_PUNTOVENTACBANTE",
                       "DEU_NUMEROCBANTE", "DEU_FECHACBANTE", "DEU_CUOTA", "DEU_FECHADEUDA", "DEU_AFECTACION",
                       "DEU_MONEDA", "DEU_CAMBIO", "DEU_IMPORTEMONEDA", "DEU_IMPORTELOCAL"});
    for (long i = 0; i < filas; ++i) {
        const long comprobante = i / kCuotasPorComprobante + 1;
        const bool dolar = enDolares(comprobante);
        w->addRow({"1", "1", "10", "100", "FC", "FAC", "A", "1", std::to_string(comprobante), "2015-01-10",
                   std::to_string(i % kCuotasPorComprobante + 1), "2015-02-10", "D", dolar ? "2" : "1",
                   dolar ? "1000" : "1", "100", dolar ? "100000" : "100"});
    }
    w->finish();
}

std::vector<documents::CuotaImputada> filasPagadas(long filas) {
    std::vector<documents::CuotaImputada> v;
    for (long i = 0; i < filas; ++i) {
        const long comprobante = i / kCuotasPorComprobante + 1;
        const bool dolar = enDolares(comprobante);
        documents::CuotaImputada c;
        treasury::ClaveComprobanteCtaCte& k = c.clave;
        k.UenCuenta = 1;
        k.CodigoCuenta = 10;
        k.CodigoCtaCte = 100;
        k.TipoConcepto = "FC";
        k.Concepto = "FAC";
        k.Letra = "A";
        k.PuntoVenta = 1;
        k.Numero = static_cast<std::int32_t>(comprobante);
        k.Fecha = kFecha;
        k.Cuota = static_cast<std::int16_t>(i % kCuotasPorComprobante + 1);
        c.afectacion = "D";
        c.moneda = dolar ? 2 : 1;
        c.totalLocal = *db::Currency::parse(dolar ? "100000" : "100");
        c.cambioOrigen = c.cambio = *db::Currency::parse(dolar ? "1000" : "1");
        c.pagoLocal = c.totalLocal;
        v.push_back(c);
    }
    return v;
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
    for (long i = 0; i < filas; ++i) {
        const Value numero(static_cast<std::int32_t>(i / kCuotasPorComprobante + 1)),
            cuota(static_cast<std::int16_t>(i % kCuotasPorComprobante + 1));
        c.query(
            "SELECT DEU_IMPORTEMONEDA, DEU_IMPORTEPAGADO FROM IECTASCTES WHERE DEU_CODIGOUEN = 1 AND "
            "DEU_CODIGOMAE = 10 AND DEU_TIPOCONCTACTE = 'FC' AND DEU_CONCEPTOCTACTE = 'FAC' AND "
            "DEU_LETRACBANTE = 'A' AND DEU_PUNTOVENTACBANTE = 1 AND DEU_NUMEROCBANTE = ? AND "
            "DEU_FECHACBANTE = '2015-01-10' AND DEU_TIPOENTIDAD = 1 AND DEU_CUOTA = ?",
            {numero, cuota});
        const db::Value maximo = c.scalar(
            "SELECT MAX(PAG_NROPAGO) FROM IECTASCTESPG WHERE PAG_CODIGOUEN = 1 AND PAG_CODIGOMAE = 10 AND "
            "PAG_TIPOCONCTACTE = 'FC' AND PAG_CONCEPTOCTACTE = 'FAC' AND PAG_LETRACBANTE = 'A' AND "
            "PAG_PUNTOVENTACBANTE = 1 AND PAG_NUMEROCBANTE = ? AND PAG_FECHACBANTE = '2015-01-10' AND "
            "PAG_TIPOENTIDAD = 1",
            {numero});
        c.execute(
            "INSERT INTO IECTASCTESPG (PAG_TIPOENTIDAD, PAG_CODIGOUEN, PAG_CODIGOMAE, PAG_TIPOCONCTACTE, "
            "PAG_CONCEPTOCTACTE, PAG_LETRACBANTE, PAG_PUNTOVENTACBANTE, PAG_NUMEROCBANTE, "
            "PAG_FECHACBANTE, PAG_CUOTA, PAG_NROPAGO, PAG_IMPORTELOCAL) VALUES (1, 1, 10, 'FC', 'FAC', "
            "'A', 1, ?, '2015-01-10', ?, ?, 100)",
            {numero, cuota, Value(static_cast<std::int16_t>(maximo.isNull() ? 1 : maximo.toInt32() + 1))});
        c.execute(
            "UPDATE IECTASCTES SET DEU_IMPORTEPAGADO = DEU_IMPORTEPAGADO + 100 WHERE DEU_CODIGOUEN = 1 AND "
            "DEU_CODIGOMAE = 10 AND DEU_TIPOCONCTACTE = 'FC' AND DEU_CONCEPTOCTACTE = 'FAC' AND "
            "DEU_LETRACBANTE = 'A' AND DEU_PUNTOVENTACBANTE = 1 AND DEU_NUMEROCBANTE = ? AND "
            "DEU_FECHACBANTE = '2015-01-10' AND DEU_TIPOENTIDAD = 1 AND DEU_CUOTA = ?",
            {numero, cuota});
    }
    for (long p = 1; p <= piezas; ++p)
        c.execute(
            "INSERT INTO IECTASCTES (DEU_TIPOENTIDAD, DEU_CODIGOUEN, DEU_CODIGOMAE, DEU_TIPOCONCTACTE, "
            "DEU_CONCEPTOCTACTE, DEU_LETRACBANTE, DEU_PUNTOVENTACBANTE, DEU_NUMEROCBANTE, "
            "DEU_FECHACBANTE, DEU_CUOTA, DEU_FECHADEUDA, DEU_AFECTACION, DEU_MONEDA, DEU_CAMBIO, "
            "DEU_IMPORTEMONEDA, DEU_IMPORTELOCAL) VALUES (1, 1, 10, 'RC', 'CL', 'R', 1, 77, "
            "'2015-06-30', ?, '2015-06-30', 'H', 1, 1, 100, 100)",
            {Value(static_cast<std::int16_t>(p))});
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
    const std::vector<documents::CuotaImputada> pagadas = filasPagadas(filas);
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
