// The plant stock at a date (ObtenerExistenciaAnteriorPlanta: the entries less the exits of the
// plant's cereal and campaign before the date, through Vist_EntradasSalidasPlanta) on a season of one
// plant (bench/Temporada.h), timed in the same run against the bare statement that sums the two ticket
// tables with the same conditions, and on a tenth of the season for the growth.
// Last lines: "growth: X" and "ratio: X" (medians of the runs).
//
//   bench_plant_stock [--rows N]   (N incoming tickets; half as many outgoing)
#include "bench/Temporada.h"
#include "grain/library/ExistenciasPlanta.h"
#include "platform/ui/TestHost.h"

namespace {

using banco::Clock;
using db::Value;
namespace t = banco::temporada;

constexpr int kVeces = 7;

const char* const kDesnuda =
    "SELECT (SELECT COALESCE(SUM(R.ROE_KILOSNETOREMANENTE), 0) FROM ROMANEOSENTRADA R JOIN CARGAS C ON "
    "C.CAR_CODIGO = R.ROE_CARGA LEFT JOIN SILOS S ON S.SIL_UENPLANTA = R.ROE_UENPLANTA AND S.SIL_PLANTA = "
    "R.ROE_PLANTA AND S.SIL_CODIGO = R.ROE_SILO WHERE C.CAR_CODIGODGI = ?1 AND C.CAR_SEINFORMAAONCA = 'S' "
    "AND "
    "C.CAR_CODIGOPRODUCTO = 9999 AND R.ROE_UENPLANTA = ?2 AND R.ROE_PLANTA = ?3 AND R.ROE_CAMPANIA = ?4 AND "
    "COALESCE(S.SIL_NUMERODEPTRANS, 0) = 0 AND R.ROE_SECUENCIA = 1 AND R.ROE_FECHA < ?5) - (SELECT "
    "COALESCE(SUM(R.SAL_KILOSNETOSALIDA), 0) FROM ROMANEOSSALIDA R JOIN CARGAS C ON C.CAR_CODIGO = "
    "R.SAL_CARGA "
    "LEFT JOIN SILOS S ON S.SIL_UENPLANTA = R.SAL_UENPLANTA AND S.SIL_PLANTA = R.SAL_PLANTA AND S.SIL_CODIGO "
    "= "
    "R.SAL_SILO WHERE C.CAR_CODIGODGI = ?1 AND C.CAR_SEINFORMAAONCA = 'S' AND C.CAR_CODIGOPRODUCTO = 9999 "
    "AND "
    "R.SAL_UENPLANTA = ?2 AND R.SAL_PLANTA = ?3 AND R.SAL_CAMPANIA = ?4 AND COALESCE(S.SIL_NUMERODEPTRANS, "
    "0) = 0 "
    "AND R.SAL_FECHA < ?5)";

struct Temporada {
    banco::BaseBanco base;
    ui::TestHost host;
    data::Session s{host};
    Temporada(const std::string& archivo, long filas)
        : base(banco::baseCargada(archivo.c_str(), "incoming tickets", filas, t::cargarBoletos)) {
        s.GLO_ConexionADO = db::open(base.cs);
        s.conexion = db::open(base.cs);
    }
    ~Temporada() { banco::cerrarSesion(s, base); }
    // Ours: its ms, and the stock into `kilos`.
    double nuestra(std::int32_t& kilos) {
        auto t0 = Clock::now();
        kilos = grain::ObtenerExistenciaAnteriorPlanta(s, t::kCereal, t::kCampania, t::kUen, t::kPlanta,
                                                       db::DateTime::date(2015, 9, 15));
        return banco::ms(Clock::now() - t0);
    }
    double desnuda(std::int32_t& kilos) {
        auto t0 = Clock::now();
        kilos = s.conexion
                    ->scalar(kDesnuda, {Value(std::int16_t{t::kCereal}), Value(std::int16_t{t::kUen}),
                                        Value(std::int16_t{t::kPlanta}), Value(std::int16_t{t::kCampania}),
                                        Value(db::DateTime::date(2015, 9, 15))})
                    .toInt32();
        return banco::ms(Clock::now() - t0);
    }
};

}  // namespace

int main(int argc, char** argv) {
    const long filas = banco::argumentoNumero(argc, argv, "--rows", t::kEntradas);
    Temporada decimo("plant_stock_tenth.db", filas / 10), toda("plant_stock.db", filas);
    std::vector<double> chica, grande, desnudo;
    std::int32_t a = 0, b = 0;
    toda.nuestra(a);  // warm the page cache of the files
    decimo.nuestra(a);
    for (int v = 0; v < kVeces; ++v) {
        chica.push_back(decimo.nuestra(a));
        grande.push_back(toda.nuestra(a));
        desnudo.push_back(toda.desnuda(b));
        if (a != b || a == 0) {
            std::fprintf(stderr, "the stock differs from the bare statement's (%d, %d)\n", a, b);
            return 1;
        }
    }
    std::printf("stock of the plant before 2015-09-15: %d kilos\n", a);
    t::imprimirTemporada("plant stock at a date", filas, chica, grande,
                         "bare SELECT of the two ticket tables' sums", desnudo);
    return 0;
}
