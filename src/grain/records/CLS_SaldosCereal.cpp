/*
 * Reads and writes grain balances through the record engine, which receives the eight key values
 * and the connection to use. Reads without a connection go to the auxiliary one and writes without
 * one to the business one, so a caller in the middle of a transaction passes its own to see its
 * changes. The delete by campaign bypasses the engine and runs its two statements directly, with
 * its own error box.
 */
#include "grain/records/CLS_SaldosCereal.h"

#include "data/Errores.h"
#include "data/config/ErrorEjecucion.h"
#include "database/procedures/granos/CatalogosGranos.h"

namespace grain {

namespace {

// Values for the eight "?" of the key condition, matched by position: a swap of two of the same
// type, such as grain and campaign, would compile and search for another balance.
db::Params clave(std::int16_t uenCuenta, std::int32_t cuenta, std::int16_t cereal, std::int16_t campania,
                 std::int16_t uenPlanta, std::int32_t planta, std::int16_t silo, const std::string& tipo) {
    return {db::Value(uenCuenta), db::Value(cuenta), db::Value(cereal), db::Value(campania),
            db::Value(uenPlanta), db::Value(planta), db::Value(silo),   db::Value(tipo)};
}

}  // namespace

CLS_SaldosCereal::CLS_SaldosCereal(data::Session& s) : ObjetoRegistro(s, registros::CatalogoSaldosCereal()) {}

bool CLS_SaldosCereal::Get_SaldosCereal(std::int16_t UenCuenta, std::int32_t NumeroCuenta,
                                        std::int16_t CEREAL, std::int16_t Campania, std::int16_t UENPLANTA,
                                        std::int32_t CODIGOPLANTA, std::int16_t CODIGOSILO,
                                        const std::string& TipoSaldo, const data::ConexionADO* conexion) {
    return Leer(
        clave(UenCuenta, NumeroCuenta, CEREAL, Campania, UENPLANTA, CODIGOPLANTA, CODIGOSILO, TipoSaldo),
        conexion);
}

bool CLS_SaldosCereal::Get_SaldosCereal_Local(data::Recordset& rs, std::int16_t UenCuenta,
                                              std::int32_t NumeroCuenta, std::int16_t CEREAL,
                                              std::int16_t Campania, std::int16_t UENPLANTA,
                                              std::int32_t CODIGOPLANTA, std::int16_t CODIGOSILO,
                                              const std::string& TipoSaldo) {
    // Only the caller's record set is filled; the members and NoExiste stay as they were.
    return LeerLocal(
        rs, clave(UenCuenta, NumeroCuenta, CEREAL, Campania, UENPLANTA, CODIGOPLANTA, CODIGOSILO, TipoSaldo));
}

bool CLS_SaldosCereal::Alta_SaldosCereal(const CLS_SaldosCereal& registro, data::ConexionADO* conexion) {
    return Alta(registro, conexion);
}

bool CLS_SaldosCereal::Modi_SaldosCereal(const CLS_SaldosCereal& registro, data::ConexionADO* conexion) {
    return Modi(registro, conexion);
}

bool CLS_SaldosCereal::Baja_SaldosCereal(const CLS_SaldosCereal& registro, data::ConexionADO* conexion) {
    return Baja(registro, conexion);
}

bool CLS_SaldosCereal::Baja_SaldosCereal_X_Campaña(std::int16_t Campania, const std::string& operacion,
                                                   std::int16_t sucursal, data::ConexionADO* conexion) {
    try {
        // The business connection replaces only a null pointer: a connection that is given but not
        // set raises the error below instead of falling back.
        data::ConexionADO& c = conexion ? *conexion : s_.GLO_ConexionNegocio;
        if (!c) throw config::ErrorEjecucion(config::kErrorObjetoNoEstablecido, "Object variable not set");
        // The stamp has to come first, since after the delete there are no rows left to carry the
        // operation and branch.
        c->execute("UPDATE SALDOSCEREAL SET TRA_OPERACION = ?, TRA_SUCURSAL = ? WHERE SCA_CAMPANIA = ?",
                   {db::Value(operacion), db::Value(sucursal), db::Value(Campania)});
        c->execute("DELETE FROM SALDOSCEREAL WHERE SCA_CAMPANIA = ?", {db::Value(Campania)});
        return true;
    } catch (const std::exception& e) {
        data::PalabrasError p = data::PalabrasDe(e);
        s_.host.msgBox(
            "Error al Intentar Borrar Baja_SaldosCereal_X_Campaña - \rFunción "
            "Baja_SaldosCereal_X_CampañaError Nº: " +
                std::to_string(data::NumeroErrorADO(e)) + p.tras("-"),
            ui::msg::Critical, "Atención", p.delMotor);
        // If the delete fails after the update went through, the stamps are still pending in the
        // caller's transaction, so a false here must lead the caller to undo it.
        return false;
    }
}

}  // namespace grain
