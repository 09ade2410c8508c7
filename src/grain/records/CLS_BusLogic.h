#pragma once
// The grain side's business-logic gateway `CLS_BusLogic` (namespace `business`, the name its callers
// have always used): its two connections, the general-parameter row, the next quality-bulletin number
// of a UEN and the grain stock of an account (CLS_BusLogic_Kilos.cpp). It holds no state: it works on
// the session's globals. The record engine (ObjetoRegistro.h) reads and writes through its connections.
#include "data/Session.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace business {

class CLS_BusLogic {
  public:
    explicit CLS_BusLogic(data::Session& s) : s_(s) {}
    // Opens `Conexion` (or, when null, the session's shared auxiliary connection GLO_ConexionAux)
    // with GLO_Conexion and no time-out. On error shows "Error de Conexion a SQL Aux - " with the
    // error and returns false.
    bool ConectarASQL_Aux(data::ConexionADO* Conexion = nullptr);
    // The readers' shared auxiliary connection, opened with ConectarASQL_Aux unless it is already open on
    // the session's connection text; null after the connection box.
    db::Connection* ConexionLectura();
    // The business connection GLO_ConexionNegocio: the session's write connection Graba_conexion when
    // it is open (the caller's save is then one transaction on one connection, whichever of the two
    // its steps write on), else a connection opened like the auxiliary one ("Error de Conexion a SQL - ").
    // A connection the caller gives is opened in place. One this call opened earlier on the same
    // connection text, outside a transaction, is kept.
    bool ConectarASQL(data::ConexionADO* Conexion = nullptr);
    // The PARAMETROSGRALES row of `Registro` into `ParametrosGrales` (empty when there is none), on the
    // auxiliary connection; false on any error, with no message. The trailing arguments are ignored.
    bool Get_ParametrosGrales(db::RecordSet& ParametrosGrales, std::int16_t Registro,
                              std::int32_t Template = 0, std::int32_t ExpansionType = 0,
                              const std::string& Match = {});
    // Does nothing: always false, its argument untouched.
    bool Get_PresentacionesPlanta(db::RecordSet& ADO_PresentacionesPlanta);
    // The highest CON_NUMEROBOLETIN of the UEN plus 1 (1 for a UEN with none) into NUMEROBOLETIN, read on
    // `Conexion` or GLO_ConexionNegocio inside the caller's write transaction; the table's unique key
    // refuses a second bulletin of one number, so a number two stations were both given is stored once.
    // On error shows "No se Puede Obtener el Próximo Número de ConjuntoBoletinCabeza" (title
    // "Advertencia") and returns false with NUMEROBOLETIN unchanged.
    bool Get_NumeroBoletin(std::int16_t UENBOLETIN, std::int32_t& NUMEROBOLETIN,
                           data::ConexionADO* Conexion = nullptr, std::int32_t Template = 0,
                           std::int32_t ExpansionType = 0, const std::string& Match = {});

    // The grain stock of one account, grain and campaign (CLS_BusLogic_Kilos.cpp). The totals run their
    // stored procedure on `Conexion` or GLO_ConexionNegocio: the seven figures in the outputs (0 first)
    // and the available kilos, opening + delivered + received - transferred - sold - owed - withdrawn,
    // as the result. A failure shows "Error al Intentar Obtener Kilos Disponibles - " with the
    // operation's name and the error, and gives 0 with the outputs as they were. `Fallo`, when given,
    // tells that 0 apart from 0 kilos: true after a failure, false otherwise.
    std::int32_t Gets_KilosDisponibleCuenta_ADO(std::int16_t UENPRODUCTOR, std::int32_t CODIGOPRODUCTOR,
                                                std::int16_t CARGA, std::int16_t Campania,
                                                const std::string& TipoDisponible,
                                                std::int32_t& KilosSaldoInicio, std::int32_t& KilosEntregados,
                                                std::int32_t& KilosRecibidos, std::int32_t& KilosTransferidos,
                                                std::int32_t& KilosVendidos, std::int32_t& KilosAdeudados,
                                                std::int32_t& KilosRetirados,
                                                data::ConexionADO* Conexion = nullptr, bool* Fallo = nullptr);
    // The same figures, asked of the procedure the balance refresh uses for the campaign before.
    std::int32_t Gets_KilosDisponibleCuenta_AUX_ADO(
        std::int16_t UENPRODUCTOR, std::int32_t CODIGOPRODUCTOR, std::int16_t CARGA, std::int16_t Campania,
        const std::string& TipoDisponible, std::int32_t& KilosSaldoInicio, std::int32_t& KilosEntregados,
        std::int32_t& KilosRecibidos, std::int32_t& KilosTransferidos, std::int32_t& KilosVendidos,
        std::int32_t& KilosAdeudados, std::int32_t& KilosRetirados, data::ConexionADO* Conexion = nullptr,
        bool* Fallo = nullptr);
    // The figures of one plant UEN (0: every plant).
    std::int32_t Gets_KilosDisponibleCuenta_X_Planta_ADO(
        const std::string& TipoDisponible, std::int16_t UENPRODUCTOR, std::int32_t CODIGOPRODUCTOR,
        std::int16_t CARGA, std::int16_t Campania, std::int16_t UENPLANTA, std::int32_t& KilosSaldoInicio,
        std::int32_t& KilosEntregados, std::int32_t& KilosRecibidos, std::int32_t& KilosTransferidos,
        std::int32_t& KilosVendidos, std::int32_t& KilosAdeudados, std::int32_t& KilosRetirados,
        data::ConexionADO* Conexion = nullptr, bool* Fallo = nullptr);
    // The movements behind six of the figures, by movement kind (1 storage, 2 services, other: other
    // entries and exits), on the auxiliary connection: true with the rows in `rs`; false on any error,
    // with no message and `rs` untouched. The trailing arguments are ignored.
    bool Get_KilosEntregados(db::RecordSet& rs, std::int16_t UenCuenta, std::int32_t CodigoCuenta,
                             std::int16_t CARGA, std::int16_t Campania, std::int16_t TipoMovimiento,
                             std::int32_t Template = 0, std::int32_t ExpansionType = 0,
                             const std::string& Match = {});
    bool Get_KilosRecibidos(db::RecordSet& rs, std::int16_t UenCuenta, std::int32_t CodigoCuenta,
                            std::int16_t CARGA, std::int16_t Campania, std::int16_t TipoMovimiento,
                            std::int32_t Template = 0, std::int32_t ExpansionType = 0,
                            const std::string& Match = {});
    bool Get_KilosTransferidos(db::RecordSet& rs, std::int16_t UenCuenta, std::int32_t CodigoCuenta,
                               std::int16_t CARGA, std::int16_t Campania, std::int16_t TipoMovimiento,
                               std::int32_t Template = 0, std::int32_t ExpansionType = 0,
                               const std::string& Match = {});
    bool Get_KilosVendidos(db::RecordSet& rs, std::int16_t UenCuenta, std::int32_t CodigoCuenta,
                           std::int16_t CARGA, std::int16_t Campania, std::int16_t TipoMovimiento,
                           std::int32_t Template = 0, std::int32_t ExpansionType = 0,
                           const std::string& Match = {});
    bool Get_KilosAdeudados(db::RecordSet& rs, std::int16_t UenCuenta, std::int32_t CodigoCuenta,
                            std::int16_t CARGA, std::int16_t Campania, std::int16_t TipoMovimiento,
                            std::int32_t Template = 0, std::int32_t ExpansionType = 0,
                            const std::string& Match = {});
    bool Get_KilosRetirados(db::RecordSet& rs, std::int16_t UenCuenta, std::int32_t CodigoCuenta,
                            std::int16_t CARGA, std::int16_t Campania, std::int16_t TipoMovimiento,
                            std::int32_t Template = 0, std::int32_t ExpansionType = 0,
                            const std::string& Match = {});

  private:
    std::int32_t kilosDisponibles(const char* operacion, const char* procedimiento,
                                  std::vector<db::Value> entradas,
                                  const std::array<std::int32_t*, 7>& figuras, data::ConexionADO* Conexion,
                                  bool* Fallo);
    bool movimientos(int lectura, db::RecordSet& rs, std::int16_t UenCuenta, std::int32_t CodigoCuenta,
                     std::int16_t CARGA, std::int16_t Campania, std::int16_t TipoMovimiento);
    data::Session& s_;
};

}  // namespace business
