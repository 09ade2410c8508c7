// The contract kilos (ObtenerKilosEntregadosContrato and ObtenerKilosRecibidosContrato) of every
// contract of a season of one plant (bench/Temporada.h: a thousand purchases delivered by the incoming
// tickets, a thousand sales by the outgoing ones), timed in the same run against the bare statements
// that give the same figures (one grouped read of each ticket table by contract), and on a tenth of the
// season for the growth.
// Last lines: "growth: X" and "ratio: X" (medians of the runs).
//
//   bench_contract_kilos [--rows N]   (N incoming tickets; half as many outgoing; N / 100 contracts)
#include "bench/Temporada.h"
#include "grain/library/KilosContratos.h"

#include <cmath>

namespace {

using db::Value;
namespace t = banco::temporada;

const char* const kEntradas =
    "SELECT ROE_CONTRATO, SUM(ROE_KILOSNETOREMANENTE) FROM ROMANEOSENTRADA WHERE ROE_UENCONTRATO = 1 GROUP "
    "BY "
    "ROE_CONTRATO";
const char* const kSalidas =
    "SELECT SAL_NUMEROCONTRATO, SUM(SAL_KILOSNETOSALIDA - SAL_MERMAZARANDEOSALIDA - SAL_MERMAHUMEDADSALIDA - "
    "SAL_MERMAVOLATILSALIDA - SAL_MERMAMANIPULEOSALIDA), SUM(SAL_KILOSNETODESCARGA - "
    "SAL_MERMAZARANDEODESCARGA - "
    "SAL_MERMAHUMEDADDESCARGA - SAL_MERMAVOLATILDESCARGA - SAL_MERMAMANIPULEODESCARGA) FROM ROMANEOSSALIDA "
    "WHERE "
    "SAL_UENCONTRATO = 1 GROUP BY SAL_NUMEROCONTRATO";

}  // namespace

int main(int argc, char** argv) {
    return t::medirTemporada(
        argc, argv, "contract_kilos", 5, "delivered and received kilos of every contract",
        "contract kilos of every contract", "bare grouped reads of the two ticket tables by contract",
        [](t::Base& b, long long& kilos) {
            kilos = 0;
            const long contratos = t::contratos(b.filas);
            for (long c = 1; c <= contratos; ++c) {
                const std::string lado = c <= contratos / 2 ? "C" : "V";
                const auto n = static_cast<std::int32_t>(c);
                kilos += grain::ObtenerKilosEntregadosContrato(b.s, lado, 1, n, 1, 0, 0);
                kilos += grain::ObtenerKilosRecibidosContrato(b.s, lado, 1, n, 1, 0, 0);
            }
        },
        [](t::Base& b, long long& kilos) {
            kilos = 0;
            for (db::RecordSet rs = b.s.conexion->query(kEntradas); !rs.eof(); rs.moveNext())
                kilos += 2 * std::llround(rs[1].toDouble());
            for (db::RecordSet rs = b.s.conexion->query(kSalidas); !rs.eof(); rs.moveNext())
                kilos += std::llround(rs[1].toDouble()) + std::llround(rs[2].toDouble());
        });
}
