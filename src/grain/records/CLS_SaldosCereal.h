#pragma once
// `CLS_SaldosCereal`: one grain balance (SALDOSCEREAL) on the record engine, its properties named as the
// catalogue says (registros::CatalogoSaldosCereal): the reader and the key read by the eight values that
// name a balance (account UEN and code, grain, campaign, plant UEN, plant, silo, balance type; plant and
// silo 0 for a balance kept without them), the writers, whose boxes name the balance ("Clave: ..."),
// and the campaign delete, which stamps and then deletes every balance of a campaign. The key read
// marks nothing when it finds no row.
#include "grain/records/ObjetoRegistro.h"

#include <cstdint>
#include <string>

namespace grain {

class CLS_SaldosCereal : public ObjetoRegistro {
  public:
    explicit CLS_SaldosCereal(data::Session& s);

    const data::Recordset& SaldosCereal_RS() const { return RS(); }
    void SaldosCereal_RS(db::RecordSet rs) { AsignarRS(std::move(rs)); }

    // On `conexion` when given: the balance carry-over reads there what its own transaction wrote.
    bool Get_SaldosCereal(std::int16_t UenCuenta, std::int32_t NumeroCuenta, std::int16_t CEREAL,
                          std::int16_t Campania, std::int16_t UENPLANTA, std::int32_t CODIGOPLANTA,
                          std::int16_t CODIGOSILO, const std::string& TipoSaldo,
                          const data::ConexionADO* conexion = nullptr);
    bool Get_SaldosCereal_Local(data::Recordset& SaldosCereal_RS, std::int16_t UenCuenta,
                                std::int32_t NumeroCuenta, std::int16_t CEREAL, std::int16_t Campania,
                                std::int16_t UENPLANTA, std::int32_t CODIGOPLANTA, std::int16_t CODIGOSILO,
                                const std::string& TipoSaldo);
    bool Alta_SaldosCereal(const CLS_SaldosCereal& registro, data::ConexionADO* conexion = nullptr);
    bool Modi_SaldosCereal(const CLS_SaldosCereal& registro, data::ConexionADO* conexion = nullptr);
    bool Baja_SaldosCereal(const CLS_SaldosCereal& registro, data::ConexionADO* conexion = nullptr);
    // Stamps the campaign's balances of every account with the operation and branch, then deletes them,
    // on `conexion` or GLO_ConexionNegocio inside the caller's transaction (true for a campaign with
    // none).
    bool Baja_SaldosCereal_X_Campaña(std::int16_t Campania, const std::string& operacion,
                                     std::int16_t sucursal, data::ConexionADO* conexion = nullptr);
};

}  // namespace grain
