// The producer movements window loading every tab and its totals for one producer with 30,000 incoming
// and 10,000 outgoing weigh tickets of one load and campaign (a tenth of the incoming ones transfers
// from or to another producer, every delivery with its waybill and certificate) on an SQLite company
// database, timed in the same run against the seven bare SELECTs of the tabs' tables, with the same
// conditions, stepped to their last row.
// Last line: "ratio: X", the window's load over the bare path (medians of the runs).
//
//   bench_producer_movements [--rows N]   (N incoming tickets; a third as many outgoing ones)
#include "bench/Comun.h"
#include "grain/producer_movements/MFRMMovimientosProductor.h"
#include "platform/ui/TestHost.h"

namespace {

using banco::Clock;
using db::Value;

// Odd, so that the median of each series is one of its measured rounds.
constexpr int kVeces = 7;

// Fills the tickets around account 1/100, load 1 and campaign 2015, the key that consultasDesnudas
// binds and main enters in the window. With 30,000 incoming tickets it writes 27,000 deliveries,
// 1,500 transfers in each direction and 10,000 withdrawals.
void cargar(db::Connection& c, long entradas) {
    c.execute("INSERT INTO CAMPANIAS (CAM_CODIGO, CAM_ESTADO) VALUES (2015, 'A')");
    c.execute("INSERT INTO LUGARES (LUG_CODIGO, LUG_DESCRIPCION) VALUES (1, 'Pergamino')");
    auto e = c.bulkWriter(
        "ROMANEOSENTRADA",
        {"ROE_UENROMANEO",      "ROE_NUMEROROMANEO",   "ROE_SECUENCIA",        "ROE_FECHA",
         "ROE_UENPRODUCTOR",    "ROE_CODIGOPRODUCTOR", "ROE_UENRECIBE",        "ROE_CODIGORECIBE",
         "ROE_CARGA",           "ROE_CAMPANIA",        "ROE_ESTADO",           "ROE_TIPOENTRADA",
         "ROE_UENPLANTA",       "ROE_PROCEDENCIA",     "ROE_KILOSBRUTOORIGEN", "ROE_KILOSNETOORIGEN",
         "ROE_HUMEDAD",         "ROE_DETALLE",         "ROE_TIPOCARTAPORTE",   "ROE_CODIGOCARTAPORTE",
         "ROE_LETRACARTAPORTE", "ROE_SUCUCARTAPORTE",  "ROE_NUMECARTAPORTE"});
    auto p = c.bulkWriter("CARTAPORTE", {"POR_OPERACION", "POR_UENROMANEO", "POR_NUMEROROMANEO",
                                         "POR_SECUENCIA", "POR_UENTRANSPORTISTA", "POR_CODIGOTRANSPORTISTA",
                                         "POR_RAZONSOCIALTRANSPORTISTA", "POR_TARIFAFLETE"});
    auto b = c.bulkWriter("ROMANEOSBOLETINCERTIFICADO",
                          {"RBC_ENTRADASALIDA", "RBC_UENROMANEO", "RBC_NUMEROROMANEO", "RBC_SECUENCIA",
                           "RBC_SUCURSALC1116A", "RBC_NUMEROC1116A"});
    for (long i = 1; i <= entradas; ++i) {
        const bool transferencia = i % 10 == 0;
        // The month follows i % 12 and the day i % 28, so the day never passes 28 and the date
        // exists in any month: ticket 27 falls on 2015-4-28.
        const std::string n = std::to_string(i),
                          fecha = "2015-" + std::to_string(1 + i % 12) + "-" + std::to_string(1 + i % 28);
        // A transfer is a second sequence: to the producer, or from it to account 200.
        const std::string productor = transferencia && i % 20 == 0 ? "200" : "100";
        // Ticket 10 goes from 100 to 200, ticket 20 from 200 to 100, and ticket 7, a plain
        // delivery, has 0 as its receiver. Account 100 is thus on one side of each transfer.
        const std::string recibe = transferencia ? (productor == "100" ? "200" : "100") : "0";
        // The values follow the column list of the writer by position. Sequence 2 is what keeps a
        // transfer out of the deliveries' SELECT, which asks for sequence 1.
        e->addRow({"1",     n,      transferencia ? "2" : "1",
                   fecha,   "1",    productor,
                   "1",     recibe, "1",
                   "2015",  "R",    "1",
                   "1",     "1",    "30000",
                   "29500", "13.5", "Entrega",
                   "CP",    "CP",   "R",
                   "1",     n});
        // Transfers stop here, so the waybill and certificate rows exist for deliveries alone,
        // under sequence 1 like their tickets.
        if (transferencia) continue;
        p->addRow({"E", "1", n, "1", "1", "45", "Transportes Sur", "12.5"});
        b->addRow({"E", "1", n, "1", "1", n});
    }
    e->finish();
    p->finish();
    b->finish();
    auto s = c.bulkWriter(
        "ROMANEOSSALIDA",
        {"SAL_UENROMANEO", "SAL_NUMEROROMANEO", "SAL_SECUENCIA", "SAL_FECHA", "SAL_UENPRODUCTOR",
         "SAL_CODIGOPRODUCTOR", "SAL_CARGA", "SAL_CAMPANIA", "SAL_ESTADO", "SAL_TIPOSALIDA", "SAL_UENPLANTA",
         "SAL_KILOSNETOSALIDA", "SAL_MERMAHUMEDADSALIDA", "SAL_KILOSNETODESCARGA", "SAL_DETALLE",
         "SAL_TIPOCARTAPORTE", "SAL_SUCUCARTAPORTE", "SAL_NUMECARTAPORTE"});
    // Integer division: 30,000 incoming tickets give 10,000 outgoing ones, and main expects the
    // same entradas / 3. The numbers start again from 1, since these tickets have their own table.
    for (long i = 1; i <= entradas / 3; ++i) {
        const std::string n = std::to_string(i);
        // The net kilos less the humidity shrink give the unloaded ones: 28000 - 100 = 27900.
        s->addRow({"1", n, "1", "2015-06-" + std::to_string(1 + i % 28), "1", "100", "1", "2015", "R", "1",
                   "1", "28000", "100", "27900", "Retiro", "CP", "2", n});
    }
    s->finish();
}

// The bare path: each tab's table read with its account, load, campaign and kind, in date order.
double consultasDesnudas(db::Connection& c) {
    auto t0 = Clock::now();
    // One key serves the seven statements, because each has its four marks in the same order:
    // unit, account, load, campaign. A statement added to the list must keep that order.
    const std::vector<Value> clave{Value(std::int16_t{1}), Value(std::int32_t{100}), Value(std::int16_t{1}),
                                   Value(std::int16_t{2015})};
    double t = 0;
    // The first three read the incoming tickets as deliveries, transfers made and transfers
    // received, and the last reads the withdrawals. The three between them query tables that
    // cargar leaves empty, so they cost a query but return no rows. At the default size 40,000
    // rows are stepped in all.
    for (const char* sql :
         {"SELECT * FROM ROMANEOSENTRADA WHERE ROE_UENPRODUCTOR = ? AND ROE_CODIGOPRODUCTOR = ? AND "
          "ROE_CARGA = ? "
          "AND ROE_CAMPANIA = ? AND ROE_SECUENCIA = 1 AND ROE_ESTADO = 'R' AND ROE_TIPOENTRADA = 1 ORDER BY "
          "ROE_FECHA",
          "SELECT * FROM ROMANEOSENTRADA WHERE ROE_UENPRODUCTOR = ? AND ROE_CODIGOPRODUCTOR = ? AND "
          "ROE_CARGA = ? "
          "AND ROE_CAMPANIA = ? AND ROE_SECUENCIA <> 1 AND ROE_ESTADO = 'R' AND ROE_TIPOENTRADA = 1 ORDER BY "
          "ROE_FECHA",
          "SELECT * FROM ROMANEOSENTRADA WHERE ROE_UENRECIBE = ? AND ROE_CODIGORECIBE = ? AND ROE_CARGA = ? "
          "AND "
          "ROE_CAMPANIA = ? AND ROE_SECUENCIA <> 1 AND ROE_ESTADO = 'R' AND ROE_TIPOENTRADA = 1 ORDER BY "
          "ROE_FECHA",
          "SELECT * FROM PARCIALCOMPRA WHERE PAC_UENPRODUCTOR = ? AND PAC_CODIGOPRODUCTOR = ? AND PAC_CARGA "
          "= ? AND "
          "PAC_CAMPANIA = ? ORDER BY PAC_FECHA",
          "SELECT * FROM NOTACANJECABEZA WHERE CNC_CODIGOUENCTA = ? AND CNC_CODIGOMAE = ? AND CNC_CARGA = ? "
          "AND "
          "CNC_CAMPANIA = ? ORDER BY CNC_FECHA",
          "SELECT * FROM ORDENCOMPRAAFIJAR WHERE OAF_PRODUCTORUEN = ? AND OAF_PRODUCTORCODIGO = ? AND "
          "OAF_CARGA = ? "
          "AND OAF_CAMPANIA = ? ORDER BY OAF_FECHAOPERACION",
          "SELECT * FROM ROMANEOSSALIDA WHERE SAL_UENPRODUCTOR = ? AND SAL_CODIGOPRODUCTOR = ? AND SAL_CARGA "
          "= ? AND "
          "SAL_CAMPANIA = ? AND SAL_ESTADO = 'R' AND SAL_TIPOSALIDA IN (1, 4) ORDER BY SAL_FECHA"}) {
        db::RecordSet rs = c.query(sql, clave);
        long filas = 0;
        // Walks to the end so that every row is fetched; no column is read, and the count is not
        // checked.
        for (rs.moveFirst(); !rs.eof(); rs.moveNext()) ++filas;
        (void)filas;
    }
    t = banco::ms(Clock::now() - t0);
    return t;
}

}  // namespace

int main(int argc, char** argv) {
    const long entradas = banco::argumentoNumero(argc, argv, "--rows", 30000);
    const banco::BaseBanco base =
        banco::baseCargada("producer_movements.db", "incoming tickets", entradas, cargar);
    ui::TestHost host;
    data::Session s(host);
    // Two separate connections to the same file; both have to be closed before it can be removed
    // at the end.
    s.GLO_ConexionADO = db::open(base.cs);
    s.conexion = db::open(base.cs);
    s.GLO_CodigoUEN = 1;
    s.GLO_UenProceso = 1;
    s.GLO_FechaResto = db::DateTime::date(2015, 6, 30);
    consultasDesnudas(*s.conexion);  // warm the page cache of the file

    std::vector<double> forma, desnudo;
    for (int r = 0; r < kVeces; ++r) {
        // A new window for each round, so the grids start without the rows of the round before.
        grain::MFRMMovimientosProductor f(s);
        s.GLO_Modo = "C";
        f.PrimeraActivacion = true;
        f.TipoMovimiento = 1;
        // The account goes in before show and the load after it. Both come before the clock
        // starts, so whatever work entering them causes is left out of the time.
        f.FPLIUenCuenta.setText("1");
        f.FPLICodigoCuenta.setText("100");
        f.show();
        f.FPLICodigoCarga.setText("1");
        auto t0 = Clock::now();
        // Only this call is timed, not the making, showing or unloading of the window.
        f.CargarGrillas();
        auto t1 = Clock::now();
        // The deliveries are the tickets that are not a multiple of 10: 30,000 - 3,000 = 27,000.
        // The integer division keeps this exact for other sizes too: 35 tickets hold 3 transfers
        // and 32 deliveries.
        const int esperadas = static_cast<int>(entradas - entradas / 10);
        // Besides the row counts, a cell of the last delivered row must have text, which shows
        // that the grid was filled to its end and not merely sized. The counts are tested first,
        // so that row exists when its cell is read.
        if (f.FSPRKilosEntregados.maxRows() != esperadas || f.FSPRKilosRetirados.maxRows() != entradas / 3 ||
            f.FSPRKilosEntregados.text(esperadas, 11).empty()) {
            std::fprintf(stderr, "the window did not show its tickets (%d delivered, %d withdrawn)\n",
                         f.FSPRKilosEntregados.maxRows(), f.FSPRKilosRetirados.maxRows());
            return 1;
        }
        // Unloaded before the bare reads, so the window is gone while they are timed.
        f.unload();
        forma.push_back(banco::ms(t1 - t0));
        desnudo.push_back(consultasDesnudas(*s.conexion));
    }
    // Printed for information; the exit code stays 0.
    for (const std::string& falla : host.failures()) std::fprintf(stderr, "%s\n", falla.c_str());
    // Both connections are released before the file is removed, as an open database file cannot be
    // deleted on some platforms.
    s.conexion.reset();
    s.GLO_ConexionADO.reset();
    std::filesystem::remove(base.archivo);
    banco::imprimirCociente("producer movements load (seven tabs, totals and summary)", forma,
                            "bare SELECTs of the seven tabs' tables", desnudo);
    return 0;
}
