// The plant stock at a date (ObtenerExistenciaAnteriorPlanta: the entries less the exits of the
// plant's cereal and campaign before the date, through Vist_EntradasSalidasPlanta) on a season of one
// plant (bench/Temporada.h), timed in the same run against the bare statement that sums the two ticket
// tables with the same conditions, and on a tenth of the season for the growth.
// Last lines: "growth: X" and "ratio: X" (medians of the runs).
//
//   bench_plant_stock [--rows N]   (N incoming tickets; half as many outgoing)
#include "bench/Temporada.h"
#include "grain/library/ExistenciasPlanta.h"

namespace {

using db::Value;
namespace t = banco::temporada;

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

const db::DateTime kFecha = db::DateTime::date(2015, 9, 15);

}  // namespace

int main(int argc, char** argv) {
    return t::medirTemporada(
        argc, argv, "plant_stock", 7, "stock of the plant before 2015-09-15 (kilos)", "plant stock at a date",
        "bare SELECT of the two ticket tables' sums",
        [](t::Base& b, long long& kilos) {
            kilos = grain::ObtenerExistenciaAnteriorPlanta(b.s, t::kCereal, t::kCampania, t::kUen, t::kPlanta,
                                                           kFecha);
        },
        [](t::Base& b, long long& kilos) {
            kilos = b.s.conexion
                        ->scalar(kDesnuda, {Value(std::int16_t{t::kCereal}), Value(std::int16_t{t::kUen}),
                                            Value(std::int16_t{t::kPlanta}),
                                            Value(std::int16_t{t::kCampania}), Value(kFecha)})
                        .toInt32();
        });
}
