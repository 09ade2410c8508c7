#pragma once
// Crop campaigns in the grain library: a producer's grain balances carried from campaign to campaign
// (SALDOSCEREAL through CLS_SaldosCereal), the harvest combo, the closed kilos periods (CIERRESKILOS),
// the settlement parameter of certificates of different campaigns and the check of another UEN's plant.
#include "data/Session.h"
#include "platform/ui/Lists.h"

#include <cstdint>
#include <string>

namespace grain {

// Carries the account's available kilos of `Campania` (Kilos 0: asked of the kilos totals; any other
// value: the balance of the first campaign written) as the opening balance of each later campaign, a
// campaign's remaining kilos opening the next one. Always the general balance (plant 0); with
// behaviour option 98 "S" of GLO_UenProceso the plant's balance too, and then the general pass works
// from the auxiliary totals of the campaign before (with plant UEN 0, on `Campania` alone). Existing
// rows carried here (origin "A") take the kilos with their cancellation cleared, or are deleted at 0
// kilos; rows entered otherwise are only restamped; a new row takes a new identification. True without
// writing when PAR_ACTUALIZASALDOCEREAL is "N".
// Without `Conexion` it works on a connection and transaction of its own; with one it works on it,
// inside the caller's transaction. A kilos total or a balance read that fails, or a failed write,
// gives false (after the box of the part that failed) and, with its own transaction, rolls back
// every campaign written.
bool ActualizarSaldosCereal(data::Session& s, std::int16_t UenCuenta, std::int32_t CodigoCuenta,
                            std::int16_t Carga, std::int16_t Campania, std::int16_t UenPlanta,
                            std::int32_t CodigoPlanta, std::int16_t CodigoSilo, const std::string& TipoSaldo,
                            const db::DateTime& Fecha, std::int32_t Kilos,
                            data::ConexionADO* Conexion = nullptr);

// A campaign's harvest label: 2021 is "20-21".
std::string EtiquetaCosecha(std::int32_t campania);

// Fills `Combo` with the harvests, oldest first (item data the campaign): the one asked for (with a
// warning when it is closed) and the open ones, every one with Modo 1; with Modo not 0 the one asked
// for (else the first) selected. Returns the combo's text; empty after the warning of no campaign.
std::string LlenarComboCosechas(data::Session& s, const std::string& Cosecha, ui::ComboBox& Combo,
                                std::int16_t Modo = 0);

// True when a voucher of `Fecha` may change kilos at `Uen`: its month is later than the UEN's latest
// closed month (or none is closed). Otherwise the warning of `Operacion` ("A" add, "M" modify kilos,
// "T" transfer, "B" delete; none for another letter) and false; a read that fails refuses after its
// error box.
bool ValidarPeriodoCerradoKilos(data::Session& s, const db::DateTime& Fecha, std::int16_t Uen,
                                const std::string& Operacion);

// PAL_CERTCAMPANIASDIFERENTES of the settlement-parameter row `Fila` is positioned on into `Valor`
// ("S" or "N"; "N" when the column is null, empty or missing): true. After any other error "N", false.
bool ObtenerCertCampaniasDiferentes(const db::RecordSet& Fila, std::string& Valor);

// True for a plant of the UEN being processed, or of any UEN when the company works with other UENs'
// plants; otherwise the warning and false.
bool ValidarUenPlanta(data::Session& s, std::int16_t Uen);

}  // namespace grain
