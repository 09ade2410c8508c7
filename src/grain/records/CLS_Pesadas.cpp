/*
 * Reads and writes weighings through the record engine and draws their numbers from the database.
 * An insert passes the procedure's outputs back into the caller's record once it has succeeded.
 * Drawing a number on its own calls GETS_NUMEROPESADA, and a null result is then examined to tell
 * a counter below zero from other failures. Both kinds of failure are shown to the user and
 * reported as false.
 */
#include "grain/records/CLS_Pesadas.h"

#include "data/Numeradores.h"
#include "data/Procedimiento.h"
#include "data/config/ErrorEjecucion.h"
#include "database/procedures/granos/CatalogosGranos.h"

namespace grain {

namespace {

// Shared by both reads so that they search on the same four values in the same order.
db::Params clave(const std::string& tipo, const std::string& operacion, std::int16_t uen,
                 std::int32_t numero) {
    return {db::Value(tipo), db::Value(operacion), db::Value(uen), db::Value(numero)};
}

// A weighing counter that gave no number because it stands below 0 (its next number would be below
// 1), told in its box naming it; false when it does not.
bool avisarContadorBajoCero(data::Session& s, db::Connection& c, const std::string& tipo,
                            const std::string& operacion, std::int16_t uen) {
    const db::Value valor = c.scalar(
        "SELECT PNU_ULTIMONUMERO FROM PESADASNUMERACION WHERE PNU_TIPOPESADA = ? AND PNU_OPERACION = ? AND "
        "PNU_UEN = ?",
        {db::Value(tipo), db::Value(operacion), db::Value(uen)});
    // A null value or a counter at 0 or above is not this case, and the caller goes on to its
    // general error path.
    if (valor.isNull() || valor.toInt32() >= 0) return false;
    // The box gets the stored value and the one after it: a counter at -5 is reported with -5 and
    // -4.
    data::AvisarNumeracionMenorQueUno(s, c, registros::NombreNumeracionPesadas(tipo, operacion, uen),
                                      valor.toInt32(), std::int64_t{valor.toInt32()} + 1);
    return true;
}

}  // namespace

CLS_Pesadas::CLS_Pesadas(data::Session& s) : ObjetoRegistro(s, registros::CatalogoPesadas()) {}

bool CLS_Pesadas::Get_Pesadas(const std::string& TipoPesada, const std::string& Operacion,
                              std::int16_t UENPESADA, std::int32_t NumeroPesada, std::int16_t) {
    return Leer(clave(TipoPesada, Operacion, UENPESADA, NumeroPesada));
}

bool CLS_Pesadas::Get_Pesadas_Local(data::Recordset& rs, const std::string& TipoPesada,
                                    const std::string& OperacionPesada, std::int16_t UENPESADA,
                                    std::int32_t NumeroPesada, std::int16_t, std::int32_t, std::int32_t,
                                    const std::string&) {
    return LeerLocal(rs, clave(TipoPesada, OperacionPesada, UENPESADA, NumeroPesada));
}

bool CLS_Pesadas::Alta_Pesada(CLS_Pesadas& Pesada, data::ConexionADO* Conexion) {
    std::vector<db::Value> salidas;
    // The outputs are applied only after a successful insert, so a failed one leaves the number in
    // the record alone. This is why Pesada is not const here, unlike in the update and delete.
    if (!Alta(Pesada, Conexion, &salidas)) return false;
    Pesada.TomarSalidas(salidas);
    return true;
}

bool CLS_Pesadas::Modi_Pesada(const CLS_Pesadas& Pesada, data::ConexionADO* Conexion) {
    return Modi(Pesada, Conexion);
}

bool CLS_Pesadas::Baja_Pesada(const CLS_Pesadas& Pesada, data::ConexionADO* Conexion) {
    return Baja(Pesada, Conexion);
}

bool CLS_Pesadas::ObtenerProximoNumeroPesada(const std::string& TipoPesada,
                                             const std::string& OperacionPesada, std::int16_t UENPESADA,
                                             std::int32_t& NumeroPesada, data::ConexionADO* Conexion) {
    try {
        data::ConexionADO& c = Conexion ? *Conexion : s_.GLO_ConexionNegocio;
        // Tested before c is dereferenced below, and thrown inside the try so that a missing
        // connection ends in the same error box.
        if (!c) throw config::ErrorEjecucion(config::kErrorObjetoNoEstablecido, "Object variable not set");
        // An empty type stays empty here, as substr accepts position 0 of an empty string; a
        // longer one such as "EX" becomes "E".
        const std::string tipo = TipoPesada.substr(0, 1);
        db::CallResult r = data::EjecutarProcedimiento(*c, [&](db::Connection& en) {
            return s_.Catalogo->call(en, "GETS_NUMEROPESADA",
                                     {db::Value(tipo), db::Value(OperacionPesada),
                                      db::Value(std::int32_t{UENPESADA}), db::Value(NumeroPesada)});
        });
        // The extra query runs only when no number came back. It must stay ahead of the conversion
        // below, otherwise the exhausted counter would get the general error box instead of its
        // own.
        if (r.outputs.at(0).isNull() && avisarContadorBajoCero(s_, *c, tipo, OperacionPesada, UENPESADA))
            return false;
        // The caller's variable is assigned last, so an exception from any earlier step leaves it
        // as it was.
        NumeroPesada = r.outputs.at(0).toInt32();
        return true;
    } catch (const std::exception& e) {
        MostrarErrorRegistro(s_, "Error al Intentar ObtenerPróximo Número de Pesada - ",
                             "ObtenerProximoNumeroPesada", e);
        return false;
    }
}

}  // namespace grain
