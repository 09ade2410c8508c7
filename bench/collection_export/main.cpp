// The collection export of the obligations form over 200,000 open instalments of 20,000 accounts (a
// tenth of them unapplied receipts, a fifth in dollars) in an SQLite company database, timed in the
// same run against the bare query reading the same open movements with their accounts, stepped to
// its end. Last line: "ratio: X", the export over the bare query (medians of the runs).
//
//   bench_collection_export [--rows N]
#include "accounts/listings/ExportarCobranzas.h"
#include "bench/Comun.h"
#include "forms/Libreria.h"
#include "platform/ui/TestHost.h"

#include <string>
#include <vector>

namespace {

using namespace banco;

constexpr int kVeces = 5;
// Fixed whatever --rows says, so a smaller run spreads fewer movements over the same accounts; the
// default 200,000 gives each account ten.
constexpr long kCuentas = 20000;

// Runs as one transaction, so the inserts share a single commit instead of paying for one each.
void cargar(db::Connection& c, long filas) {
    db::Transaction t(c);
    auto cuenta =
        c.prepare("INSERT INTO MAESTROCUENTAS (MAE_CODIGOUEN, MAE_CODIGO, MAE_RAZONSOCIAL) VALUES (?, ?, ?)");
    // Index i becomes unit 1 + i % 5 and code 1 + i / 5, so i = 7 is unit 3, code 2. The pairs
    // never repeat, and the movements below must use the same formula or the join on unit and code
    // loses them.
    for (long i = 0; i < kCuentas; ++i)
        cuenta->execute({db::Value(static_cast<std::int16_t>(1 + i % 5)),
                         db::Value(static_cast<std::int32_t>(1 + i / 5)),
                         db::Value("Cuenta " + std::to_string(i))});
    auto mov = c.prepare(
        "INSERT INTO IECTASCTES (DEU_TIPOENTIDAD, DEU_CODIGOUEN, DEU_CODIGOMAE, DEU_TIPOCONCTACTE, "
        "DEU_CONCEPTOCTACTE, DEU_LETRACBANTE, DEU_PUNTOVENTACBANTE, DEU_NUMEROCBANTE, DEU_FECHACBANTE, "
        "DEU_CUOTA, "
        "DEU_FECHADEUDA, DEU_AFECTACION, DEU_MONEDA, DEU_IMPORTEMONEDA, DEU_IMPORTELOCAL, DEU_IMPORTEPAGADO, "
        "DEU_AGRUPACION, DEU_DETALLE, DEU_CLASEMOV) VALUES (1, ?, ?, ?, ?, 'A', 1, ?, ?, 1, ?, ?, ?, ?, ?, "
        "0, 1, "
        "'Detalle', ?)");
    for (long i = 0; i < filas; ++i) {
        const long n = i % kCuentas;
        // The two flags never meet, since a multiple of 10 leaves 0 when divided by 5. As 20,000
        // is a multiple of both, an account's movements are all receipts or all invoices, and the
        // dollar ones all fall in unit 2.
        const bool pago = i % 10 == 0, dolar = i % 5 == 1;
        // Issue dates run over 700 days, from 2014-01-01 to 2015-12-01; each movement falls due 30
        // days later.
        const db::DateTime emision =
            db::DateTime::fromSerial(db::DateTime::date(2014, 1, 1).toSerial() + i % 700);
        // At least 100,000 units, never zero: the paid amount is inserted as 0, so every row
        // passes the "amount <> paid" filter and counts as open.
        const db::Currency importe = db::Currency::fromUnits(100000 + (i * 7919) % 50000000);
        mov->execute({db::Value(static_cast<std::int16_t>(1 + n % 5)),
                      db::Value(static_cast<std::int32_t>(1 + n / 5)), db::Value(pago ? "RC" : "FC"),
                      db::Value(pago ? "REC" : "FAC"), db::Value(static_cast<std::int32_t>(i)),
                      db::Value(emision), db::Value(db::DateTime::fromSerial(emision.toSerial() + 30)),
                      db::Value(pago ? "H" : "D"), db::Value(static_cast<std::int16_t>(dolar ? 2 : 1)),
                      db::Value(importe), db::Value(importe),
                      db::Value(static_cast<std::int16_t>(pago ? 5 : 1))});
    }
    t.commit();
    // Gives SQLite's planner statistics on the filled tables, for both sides of the comparison.
    c.execute("ANALYZE");
}

double consultaDesnuda(db::Connection& c) {
    return recorrerConsulta(
        c,
        "SELECT D.*, M.MAE_RAZONSOCIAL FROM IECTASCTES D JOIN MAESTROCUENTAS M ON M.MAE_CODIGOUEN = "
        "D.DEU_CODIGOUEN AND M.MAE_CODIGO = D.DEU_CODIGOMAE WHERE D.DEU_IMPORTEMONEDA <> D.DEU_IMPORTEPAGADO "
        "ORDER BY D.DEU_FECHADEUDA, D.DEU_CODIGOUEN, D.DEU_CODIGOMAE");
}

}  // namespace

int main(int argc, char** argv) {
    const long filas = argumentoNumero(argc, argv, "--rows", 200000);
    const BaseBanco base = baseCargada("collection_export.db", "open instalments", filas, cargar);
    ui::TestHost host;
    forms::Libreria lib(host);
    data::Session s(host);
    abrirSesion(s, base.cs);
    // A subfolder of its own, because the run ends by deleting it whole.
    s.GLO_Path = (fs::path(ORV_BENCH_WORK_DIR) / "compartido").string();
    accounts::PedidoCobranzas p;
    // Wide enough to take in every loaded date, which the line count check below relies on.
    p.fechaDesde = "19000101";
    p.fechaHasta = "21001231";
    consultaDesnuda(*s.conexion);  // warm the page cache of the file

    std::vector<double> exportacion, desnuda;
    for (int r = 0; r < kVeces; ++r) {
        auto t0 = Clock::now();
        const accounts::ResultadoCobranzas res = accounts::ExportarCobranzas(s, p);
        auto t1 = Clock::now();
        // Checked after the clock stops; an export that skipped movements would give a flattering
        // time.
        if (res.registros != filas) {
            std::fprintf(stderr, "the export wrote %d lines of %ld\n", res.registros, filas);
            return 1;
        }
        exportacion.push_back(ms(t1 - t0));
        desnuda.push_back(consultaDesnuda(*s.conexion));
    }
    fs::remove_all(s.GLO_Path);
    cerrarSesion(s, base);
    imprimirCociente("collection export (listing, payments, file)", exportacion,
                     "bare query of the open movements with their accounts", desnuda);
    return 0;
}
