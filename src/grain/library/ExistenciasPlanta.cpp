/*
 * Answers stock and plant questions from the database: a plant's stock before a date, whether
 * silos with a transit deposit exist, and the plant assigned to a producer's field. The first two
 * read through GLO_SQLADO on GLO_ConexionADO, the last directly on the session's read connection.
 * The stock is computed in one query from two subqueries, entries and exits, built by the same
 * helper so that both sides keep matching conditions.
 */
#include "grain/library/ExistenciasPlanta.h"

#include "data/config/ErrorEjecucion.h"

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

namespace grain {

namespace {

using db::Value;

// Turns an unset connection into a reported error instead of a null dereference.
db::Connection& lectura(data::Session& s) {
    if (!s.conexion) throw config::ErrorEjecucion(config::kErrorObjetoNoEstablecido, "conexion");
    return *s.conexion;
}

// The kilos of the plant, cereal and campaign that count for its stock before the date: the rows of
// Vist_EntradasSalidasPlanta (reported to ONCCA, product 9999, outside transit deposits), summed from
// the ticket table of the side with the view's own conditions. Summed through the view, the union of
// both sides with each ticket's presentation, a season's stock took several times as long.
std::string movimientosPrevios(bool entrada) {
    // Both ticket tables share column suffixes, so the prefix is enough for all but the kilos,
    // whose names differ. The text holds five placeholders, in order: cereal, plant UEN, plant,
    // campaign, date. The LEFT JOIN with COALESCE keeps tickets that have no silo row, and the
    // outer COALESCE gives 0 when no ticket matches.
    const std::string p = entrada ? "R.ROE_" : "R.SAL_";
    return std::string("(SELECT COALESCE(SUM(") +
           (entrada ? "R.ROE_KILOSNETOREMANENTE" : "R.SAL_KILOSNETOSALIDA") + "), 0) FROM " +
           (entrada ? "ROMANEOSENTRADA" : "ROMANEOSSALIDA") + " R JOIN CARGAS K ON K.CAR_CODIGO = " + p +
           "CARGA LEFT JOIN SILOS S ON S.SIL_UENPLANTA = " + p + "UENPLANTA AND S.SIL_PLANTA = " + p +
           "PLANTA AND S.SIL_CODIGO = " + p +
           "SILO WHERE K.CAR_SEINFORMAAONCA = 'S' AND K.CAR_CODIGODGI = ? AND " + p + "UENPLANTA = ? AND " +
           p + "PLANTA = ? AND " + p +
           "CAMPANIA = ? AND COALESCE(S.SIL_NUMERODEPTRANS, 0) = 0 AND "
           "K.CAR_CODIGOPRODUCTO = 9999 AND " +
           p + "FECHA < ?" + (entrada ? " AND R.ROE_SECUENCIA = 1" : "") + ")";
}

}  // namespace

std::int32_t ObtenerExistenciaAnteriorPlanta(data::Session& s, std::int16_t cereal, std::int16_t campania,
                                             std::int16_t uenPlanta, std::int16_t planta,
                                             const db::DateTime& fecha) {
    // The time is dropped and the comparison is strict, so movements of the day itself stay out of
    // the previous stock.
    const Value dia(fecha.dateOnly());
    db::RecordSet rs;
    // The 14 values follow the text: five for entries, the same five for exits, then cereal,
    // campaign, plant UEN and plant for the outer joins. Several presentations give several rows
    // with equal sums, so reading the first is enough.
    s.GLO_SQLADO.GetRS(
        rs, s.GLO_ConexionADO,
        "SELECT " + movimientosPrevios(true) + " AS ENTRADAS, " + movimientosPrevios(false) +
            " AS SALIDAS FROM PLANTAS P JOIN PLANTASPRESENTACION PP ON PP.PLP_UENPLANTA = P.PTA_CODIGOUEN "
            "AND "
            "PP.PLP_CODIGOPLANTA = P.PTA_CODIGO JOIN PRESENTACIONESPLANTA PR ON PR.PPL_CODIGO = "
            "PP.PLP_CODIGOPRESENTACION JOIN CEREALES C ON C.CER_CODIGO = ? JOIN CAMPANIAS CA ON "
            "CA.CAM_CODIGO = ? "
            "JOIN PARAMETROSGRALES G ON G.PAR_REGISTRO = 1 WHERE P.PTA_CODIGOUEN = ? AND P.PTA_CODIGO = ?",
        db::Params{Value(cereal), Value(uenPlanta), Value(planta), Value(campania), dia, Value(cereal),
                   Value(uenPlanta), Value(planta), Value(campania), dia, Value(cereal), Value(campania),
                   Value(uenPlanta), Value(planta)});
    // A plant without movements still returns a row with zeros; no row means that the plant, its
    // presentation, the cereal, the campaign or the parameters' row was not found.
    if (rs.eof()) throw config::ErrorEjecucion(config::kErrorBofEof, "Vist_EntradasSalidasPlanta");
    // In the default rounding mode halves go to the even number: 1000.5 gives 1000 and 1001.5
    // gives 1002. The result may be negative when exits exceed entries.
    const double existencia = std::nearbyint(rs["ENTRADAS"].toDouble() - rs["SALIDAS"].toDouble());
    // The range is tested on the double because converting an out-of-range value to an integer is
    // undefined.
    if (existencia > std::numeric_limits<std::int32_t>::max() ||
        existencia < std::numeric_limits<std::int32_t>::min())
        throw config::ErrorEjecucion(config::kErrorDesbordamiento, "ObtenerExistenciaAnteriorPlanta");
    return static_cast<std::int32_t>(existencia);
}

// The inner joins leave out silos whose plant is not of type 'F' or has no presentation, and a
// null deposit number fails the <> 0 test.
bool ExistenSilosConDepTrans(data::Session& s) {
    db::RecordSet rs;
    s.GLO_SQLADO.GetRS(
        rs, s.GLO_ConexionADO,
        "SELECT S.SIL_NUMERODEPTRANS FROM SILOS S JOIN PLANTAS P ON P.PTA_CODIGOUEN = S.SIL_UENPLANTA "
        "AND P.PTA_CODIGO = S.SIL_PLANTA AND P.PTA_TIPO = 'F' JOIN PLANTASPRESENTACION PP ON "
        "PP.PLP_UENPLANTA = P.PTA_CODIGOUEN AND PP.PLP_CODIGOPLANTA = P.PTA_CODIGO JOIN "
        "PRESENTACIONESPLANTA PR ON PR.PPL_CODIGO = PP.PLP_CODIGOPRESENTACION WHERE "
        "S.SIL_NUMERODEPTRANS <> 0",
        db::Params{});
    return !rs.eof();
}

bool ObtenerPlantaAsignadaCampo(data::Session& s, std::int16_t uenProductor, std::int32_t productor,
                                std::int16_t establecimiento, std::int16_t lote, std::int16_t& uenPlanta,
                                std::int16_t& planta, std::int16_t& kilometros, db::RecordSet& rs) {
    // Cleared before the query, so that neither a False result nor a failed read leaves the
    // caller's earlier values in place.
    uenPlanta = 0;
    planta = 0;
    kilometros = 0;
    rs = lectura(s).query(
        "SELECT * FROM KILOMETROSCAMPOS WHERE KMS_USOPLANTAODESTINO = 'P' AND KMS_UENPRODUCTOR = ? AND "
        "KMS_CODIGOPRODUCTOR = ? AND KMS_ESTABLECIMIENTO = ? AND KMS_LOTE = ? AND KMS_PLANTAODESTINOASIGNADO "
        "= 1",
        {Value(uenProductor), Value(productor), Value(establecimiento), Value(lote)});
    if (rs.eof()) {
        rs = db::RecordSet();
        return false;
    }
    // Several assigned plants also give False, but `rs` keeps their rows, whereas it is reset when
    // there are none; the caller can tell the two cases apart.
    if (rs.recordCount() != 1) return false;
    rs.moveFirst();
    uenPlanta = rs["KMS_UENPLANTAODESTINO"].toInt16();
    planta = rs["KMS_CODIGOPLANTAODESTINO"].toInt16();
    kilometros = rs["KMS_KMSDISTANCIA"].toInt16();
    return true;
}

}  // namespace grain
