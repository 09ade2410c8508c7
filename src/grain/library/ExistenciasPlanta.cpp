#include "grain/library/ExistenciasPlanta.h"

#include "data/config/ErrorEjecucion.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace grain {

namespace {

using db::Value;

db::Connection& lectura(data::Session& s) {
    if (!s.conexion) throw config::ErrorEjecucion(config::kErrorObjetoNoEstablecido, "conexion");
    return *s.conexion;
}

// The movements of the plant, cereal and campaign that count for its stock before the date.
constexpr const char* kMovimientosPrevios =
    "FROM Vist_EntradasSalidasPlanta V WHERE V.OPERACION = ? AND V.SEINFORMAAONCA = 'S' AND V.CODIGOCEREAL = "
    "? "
    "AND V.UENPLANTA = ? AND V.PLANTA = ? AND V.CAMPANIA = ? AND V.DEPOSITOTRANSITORIO = 0 AND "
    "V.CODIGOPRODUCTO = 9999 AND V.FECHA < ?";

}  // namespace

std::int32_t ObtenerExistenciaAnteriorPlanta(data::Session& s, std::int16_t cereal, std::int16_t campania,
                                             std::int16_t uenPlanta, std::int16_t planta,
                                             const db::DateTime& fecha) {
    const Value dia(fecha.dateOnly());
    db::RecordSet rs;
    s.GLO_SQLADO.GetRS(
        rs, s.GLO_ConexionADO,
        std::string("SELECT (SELECT COALESCE(SUM(V.KILOSNETOENTRADA), 0) ") + kMovimientosPrevios +
            " AND V.SECUENCIA = 1) AS ENTRADAS, (SELECT COALESCE(SUM(V.KILOSNETOSALIDA), 0) " +
            kMovimientosPrevios +
            ") AS SALIDAS FROM PLANTAS P JOIN PLANTASPRESENTACION PP ON PP.PLP_UENPLANTA = P.PTA_CODIGOUEN "
            "AND "
            "PP.PLP_CODIGOPLANTA = P.PTA_CODIGO JOIN PRESENTACIONESPLANTA PR ON PR.PPL_CODIGO = "
            "PP.PLP_CODIGOPRESENTACION JOIN CEREALES C ON C.CER_CODIGO = ? JOIN CAMPANIAS CA ON "
            "CA.CAM_CODIGO = ? "
            "JOIN PARAMETROSGRALES G ON G.PAR_REGISTRO = 1 WHERE P.PTA_CODIGOUEN = ? AND P.PTA_CODIGO = ?",
        db::Params{Value("E"), Value(cereal), Value(uenPlanta), Value(planta), Value(campania), dia,
                   Value("S"), Value(cereal), Value(uenPlanta), Value(planta), Value(campania), dia,
                   Value(cereal), Value(campania), Value(uenPlanta), Value(planta)});
    if (rs.eof()) throw config::ErrorEjecucion(config::kErrorBofEof, "Vist_EntradasSalidasPlanta");
    const double existencia = std::nearbyint(rs["ENTRADAS"].toDouble() - rs["SALIDAS"].toDouble());
    if (existencia > std::numeric_limits<std::int32_t>::max() ||
        existencia < std::numeric_limits<std::int32_t>::min())
        throw config::ErrorEjecucion(config::kErrorDesbordamiento, "ObtenerExistenciaAnteriorPlanta");
    return static_cast<std::int32_t>(existencia);
}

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
    if (rs.recordCount() != 1) return false;
    rs.moveFirst();
    uenPlanta = rs["KMS_UENPLANTAODESTINO"].toInt16();
    planta = rs["KMS_CODIGOPLANTAODESTINO"].toInt16();
    kilometros = rs["KMS_KMSDISTANCIA"].toInt16();
    return true;
}

}  // namespace grain
