#pragma once
// A producer's kilos of one grain and campaign: what the producer still has at the company's plants
// (the seven stock figures of database/procedures/MovimientosGranos.h and the pending weighings), how
// much of it certificates back, what is left on one certificate, the check before a withdrawal (which
// has the user pick the certificate in MFRMGrillaCertificadoFinal, opened by name), and the weigh-ticket
// lookups the same callers need. Nothing here writes; every value is bound. A read that fails raises
// to the caller, except ObtenerUenPlantaRomaneo's, which gives 0.
#include "data/Session.h"
#include "platform/db/Connection.h"

#include <cstdint>
#include <string>

namespace grain {

// Behaviour option 98 of GLO_UenProceso: "S" keeps producer kilos per plant.
inline constexpr std::int32_t kOpcionKilosPorPlanta = 98;

// The account's available kilos of the availability kind ("A" storage, "S" services, any other text
// other entries and exits): campaign balance + delivered + received - transferred - sold - owed -
// withdrawn, with each figure (and the pending weighings, not part of it) given back. With option 98
// "S" and a plant UEN not 0 every sum but the owed kilos is that plant's; otherwise the company's.
std::int32_t ObtenerKilosDisponiblesCuenta(
    data::Session& s, std::int16_t UenCuenta, std::int32_t CodigoCuenta, std::int16_t Carga,
    std::int16_t Campania, const std::string& TipoDisponible, std::int32_t& SaldoCampania,
    std::int32_t& Entregados, std::int32_t& Recibidos, std::int32_t& Transferidos, std::int32_t& Vendidos,
    std::int32_t& Adeudados, std::int32_t& Retirados, std::int32_t& Pendientes, std::int16_t UenPlanta);

// True when the withdrawal of `KilosRetirar` may go on. Warns when the producer's available kilos less
// the pending weighings do not cover it, then has the user choose the certificate (the grid in mode
// "R", filtered by the account, grain and campaign): a certificate with fewer kilos available than the
// withdrawal refuses after its message (branch and number 0); one that covers it gives its branch and
// number. Leaving the grid without a choice answers false. Nothing to check (grain, campaign, account or
// kilos 0): true at once, branch and number 0. The five kilo values are the chosen certificate's.
bool ValidarRetiroCertificado(data::Session& s, std::int16_t UenCuenta, std::int32_t CodigoCuenta,
                              std::int16_t Carga, std::int16_t Campania, const std::string& TipoDisponible,
                              std::int16_t& SucursalCertificado, std::int32_t& NumeroCertificado,
                              std::int32_t& KilosRetirar, std::int32_t& KilosCertificado,
                              std::int32_t& KilosFinalCertificado, std::int32_t& KilosRetiradosCertificado,
                              std::int32_t& KilosTransferidosCertificado,
                              std::int32_t& KilosDisponiblesCertificado);

// Storage kilos of all plants: in (delivered + received), out (transferred + withdrawn), owed, sold
// (partial settlements and contract settlement lines), available (in - out - owed - sold) and the
// certified kilos still available. Always true.
bool ObtenerResumenKilosProductor(data::Session& s, std::int16_t Carga, std::int32_t Campania,
                                  std::int16_t UenCuenta, std::int32_t CodigoCuenta,
                                  std::int32_t& KilosEntrada, std::int32_t& KilosSalida,
                                  std::int32_t& KilosAdeudados, std::int32_t& KilosVendidos,
                                  std::int32_t& KilosDisponibles, std::int32_t& KilosCertificadosDisponibles);

// The certified kilos still available to the account (certificates and transfer certificates received,
// less what was applied, withdrawn and transferred), never below 0; 0 for an account not in the master.
// Always true.
bool ObtenerKilosCertificadosDisponibles(data::Session& s, std::int16_t& Carga, std::int32_t& Campania,
                                         std::int16_t& UenCuenta, std::int32_t& CodigoCuenta,
                                         std::int32_t& Resultado);

// The kilos left on one deposit certificate (certified - applied - withdrawn - transferred by the
// depositor), which may be negative; 0 when it does not exist.
void ObtenerKilosRemanentesCertificado(data::Session& s, const std::string& Tipo, const std::string& Codigo,
                                       const std::string& Letra, std::int16_t Sucursal, std::int32_t Numero,
                                       std::int16_t UenDepositante, std::int32_t CodigoDepositante,
                                       std::int32_t& Resultado);

// True when the deposit certificate exists; `Certificado` then holds its row.
bool LeerCertificado(data::Session& s, const std::string& Tipo, const std::string& Codigo,
                     const std::string& Letra, std::int16_t Sucursal, std::int32_t Numero,
                     db::RecordSet& Certificado);

// True when the official form was annulled for ONCCA.
bool ExisteEliminadoParaONCCA(data::Session& s, std::int16_t TipoONCCA, std::int16_t UenOficial,
                              std::int32_t NumeroOficial);

// Days past the grace: with days of grace, from the producer's last delivery of the grain and campaign
// plus the grace to `Fecha` (0 without a delivery or within the grace); without, from `FechaReferencia`
// (when set) to `Fecha`.
std::int32_t CalcularDiasDesdeUltimaEntrega(data::Session& s, std::int32_t UenProductor,
                                            std::int32_t CodigoProductor, std::int16_t Carga,
                                            std::int16_t Campania, const db::DateTime& Fecha,
                                            const db::DateTime& FechaReferencia, std::int16_t DiasGracia);

// The plant UEN of an incoming ticket's sequence; 0 when there is none or the read fails.
std::int16_t ObtenerUenPlantaRomaneo(data::Session& s, std::int16_t UenRomaneo, std::int32_t NumeroRomaneo,
                                     const db::Value& Secuencia);

// True when the ticket ("E" incoming, anything else outgoing) and its partner of the other side both go
// direct to factory and carry the same waybill.
bool VerificarDirectoFabrica(data::Session& s, const std::string& EntradaSalida, std::int16_t UenRomaneo,
                             std::int32_t NumeroRomaneo);

}  // namespace grain
