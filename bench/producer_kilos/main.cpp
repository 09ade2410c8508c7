// The producers' available storage kilos (ObtenerKilosDisponiblesCuenta of every producer of a season
// of one plant, bench/Temporada.h: the seven stock figures and the pending weighings), timed in the
// same run against the bare statements that give the same figures: one grouped read by producer of
// each ticket list that the season fills (delivered, received, transferred, withdrawn; the balances,
// settlements and notes it leaves empty add nothing), and on a tenth of the season for the growth.
// Last lines: "growth: X" and "ratio: X" (medians of the runs).
//
//   bench_producer_kilos [--rows N]   (N incoming tickets; half as many outgoing; N / 40 producers)
#include "bench/Temporada.h"
#include "grain/library/KilosProductor.h"

#include <cmath>

namespace {

namespace t = banco::temporada;

// Each by producer: delivered, received and withdrawn by the producer, transferred by the receiver.
const char* const kDesnudas[] = {
    "SELECT SUM(ROE_KILOSNETOORIGEN) FROM ROMANEOSENTRADA WHERE ROE_UENPRODUCTOR = 1 AND ROE_CARGA = 1 AND "
    "ROE_CAMPANIA = 2015 AND ROE_SECUENCIA = 1 AND ROE_ESTADO = 'R' AND ROE_TIPOENTRADA = 1 GROUP BY "
    "ROE_CODIGOPRODUCTOR",
    "SELECT SUM(ROE_KILOSNETOORIGEN) FROM ROMANEOSENTRADA WHERE ROE_UENPRODUCTOR = 1 AND ROE_CARGA = 1 AND "
    "ROE_CAMPANIA = 2015 AND ROE_ESTADO = 'R' AND ((ROE_TIPOENTRADA = 1 AND ROE_SECUENCIA <> 1) OR "
    "ROE_TIPOENTRADA = 6) GROUP BY ROE_CODIGOPRODUCTOR",
    "SELECT -SUM(ROE_KILOSNETOORIGEN) FROM ROMANEOSENTRADA WHERE ROE_UENRECIBE = 1 AND ROE_CARGA = 1 AND "
    "ROE_CAMPANIA = 2015 AND ROE_ESTADO = 'R' AND (ROE_SECUENCIA <> 1 OR ROE_TIPOENTRADA = 6) AND "
    "ROE_TIPOENTRADA IN (1, 6) GROUP BY ROE_CODIGORECIBE",
    "SELECT -SUM(COALESCE(SAL_KILOSNETOSALIDA, 0) - COALESCE(SAL_MERMAZARANDEOSALIDA, 0) - "
    "COALESCE(SAL_MERMAHUMEDADSALIDA, 0) - COALESCE(SAL_MERMAMANIPULEOSALIDA, 0) - "
    "COALESCE(SAL_MERMAVOLATILSALIDA, 0)) FROM ROMANEOSSALIDA WHERE SAL_UENPRODUCTOR = 1 AND SAL_CARGA = 1 "
    "AND "
    "SAL_CAMPANIA = 2015 AND SAL_ESTADO = 'R' AND SAL_TIPOSALIDA IN (1, 4) GROUP BY SAL_CODIGOPRODUCTOR",
};

}  // namespace

int main(int argc, char** argv) {
    return t::medirTemporada(
        argc, argv, "producer_kilos", 5, "available storage kilos of every producer",
        "available kilos of every producer", "bare grouped reads of the ticket lists by producer",
        [](t::Base& b, long long& kilos) {
            kilos = 0;
            const long productores = t::productores(b.filas);
            std::int32_t saldo, entregados, recibidos, transferidos, vendidos, adeudados, retirados,
                pendientes;
            for (long p = 0; p < productores; ++p)
                kilos += grain::ObtenerKilosDisponiblesCuenta(
                    b.s, t::kUen, static_cast<std::int32_t>(100 + p), t::kCarga, t::kCampania, "A", saldo,
                    entregados, recibidos, transferidos, vendidos, adeudados, retirados, pendientes, 0);
        },
        [](t::Base& b, long long& kilos) {
            kilos = 0;
            for (const char* sql : kDesnudas)
                for (db::RecordSet rs = b.s.conexion->query(sql); !rs.eof(); rs.moveNext())
                    kilos += std::llround(rs[0].toDouble());
        });
}
