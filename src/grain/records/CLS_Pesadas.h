#pragma once
// `CLS_Pesadas`: one weighing (PESADAS) on the record engine, its 118 properties named as the catalogue
// says (registros::CatalogoPesadas), identified by type letter, direction, UEN and number; `Secuencia`
// takes no part in the identity. The insert gives the record the number our procedure stored it under
// (drawn from the weighing numbering when the record holds 0); the numbering is
// ObtenerProximoNumeroPesada, shared with the weigh tickets.
#include "grain/records/ObjetoRegistro.h"

#include <cstdint>
#include <string>

namespace grain {

class CLS_Pesadas : public ObjetoRegistro {
  public:
    explicit CLS_Pesadas(data::Session& s);

    const data::Recordset& Pesadas_RS() const { return RS(); }
    void Pesadas_RS(db::RecordSet rs) { AsignarRS(std::move(rs)); }

    bool Get_Pesadas(const std::string& TipoPesada = "", const std::string& Operacion = "",
                     std::int16_t UENPESADA = 0, std::int32_t NumeroPesada = 0, std::int16_t Secuencia = 0);
    bool Get_Pesadas_Local(data::Recordset& Pesadas_RS, const std::string& TipoPesada = "",
                           const std::string& OperacionPesada = "", std::int16_t UENPESADA = 0,
                           std::int32_t NumeroPesada = 0, std::int16_t Secuencia = 0,
                           std::int32_t Template = 0, std::int32_t ExpansionType = 0,
                           const std::string& Match = {});
    // On success `Pesada` holds the number the procedure stored; on failure it keeps its own.
    bool Alta_Pesada(CLS_Pesadas& Pesada, data::ConexionADO* Conexion = nullptr);
    bool Modi_Pesada(const CLS_Pesadas& Pesada, data::ConexionADO* Conexion = nullptr);
    bool Baja_Pesada(const CLS_Pesadas& Pesada, data::ConexionADO* Conexion = nullptr);
    // GETS_NUMEROPESADA on `Conexion` or GLO_ConexionNegocio, inside the caller's transaction: the next
    // number of the type's first letter, the direction and the UEN into NumeroPesada. A call that leaves no
    // number shows "Error al Intentar ObtenerPróximo Número de Pesada - " with the error and returns false,
    // NumeroPesada unchanged; a counter stored below 0 (whose next number would be below 1) shows instead
    // the "Numerador Agotado" box naming it, and the caller says what its save keeps.
    bool ObtenerProximoNumeroPesada(const std::string& TipoPesada, const std::string& OperacionPesada,
                                    std::int16_t UENPESADA, std::int32_t& NumeroPesada,
                                    data::ConexionADO* Conexion = nullptr);
};

}  // namespace grain
