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
#include "platform/ui/TestHost.h"

#include <cmath>

namespace {

using banco::Clock;
using db::Value;
namespace t = banco::temporada;

constexpr int kVeces = 5;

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

struct Temporada {
    banco::BaseBanco base;
    ui::TestHost host;
    data::Session s{host};
    long contratos;
    Temporada(const std::string& archivo, long filas)
        : base(banco::baseCargada(archivo.c_str(), "incoming tickets", filas, t::cargarBoletos)),
          contratos(t::contratos(filas)) {
        s.GLO_ConexionADO = db::open(base.cs);
        s.conexion = db::open(base.cs);
    }
    ~Temporada() { banco::cerrarSesion(s, base); }
    // Ours: every contract's delivered and received kilos, their sum into `kilos`; its ms.
    double nuestra(long long& kilos) {
        kilos = 0;
        auto t0 = Clock::now();
        for (long c = 1; c <= contratos; ++c) {
            const std::string lado = c <= contratos / 2 ? "C" : "V";
            const auto n = static_cast<std::int32_t>(c);
            kilos += grain::ObtenerKilosEntregadosContrato(s, lado, 1, n, 1, 0, 0);
            kilos += grain::ObtenerKilosRecibidosContrato(s, lado, 1, n, 1, 0, 0);
        }
        return banco::ms(Clock::now() - t0);
    }
    double desnuda(long long& kilos) {
        kilos = 0;
        auto t0 = Clock::now();
        for (db::RecordSet rs = s.conexion->query(kEntradas); !rs.eof(); rs.moveNext())
            kilos += 2 * std::llround(rs[1].toDouble());
        for (db::RecordSet rs = s.conexion->query(kSalidas); !rs.eof(); rs.moveNext())
            kilos += std::llround(rs[1].toDouble()) + std::llround(rs[2].toDouble());
        return banco::ms(Clock::now() - t0);
    }
};

}  // namespace

int main(int argc, char** argv) {
    const long filas = banco::argumentoNumero(argc, argv, "--rows", t::kEntradas);
    Temporada decimo("contract_kilos_tenth.db", filas / 10), toda("contract_kilos.db", filas);
    std::vector<double> chica, grande, desnudo;
    long long a = 0, b = 0;
    toda.nuestra(a);  // warm the page cache of the files
    decimo.nuestra(a);
    for (int v = 0; v < kVeces; ++v) {
        chica.push_back(decimo.nuestra(a));
        grande.push_back(toda.nuestra(a));
        desnudo.push_back(toda.desnuda(b));
        if (a != b || a == 0) {
            std::fprintf(stderr, "the kilos differ from the bare statements' (%lld, %lld)\n", a, b);
            return 1;
        }
    }
    std::printf("delivered and received kilos of %ld contracts: %lld\n", toda.contratos, a);
    t::imprimirTemporada("contract kilos of every contract", filas, chica, grande,
                         "bare grouped reads of the two ticket tables by contract", desnudo);
    return 0;
}
