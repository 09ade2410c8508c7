#pragma once
// Readers of a stored voucher for the voucher forms: its current-account data, its pending
// debit/credit note, its withholding header, its place in grain barters, its journal entry and its
// currency. The result-set readers hand an open set to the caller, who reads and closes it.
// Database errors reach the calling form's handler; not-found is told only by the result.
#include "business/CuentaContable.h"
#include "business/Monedas.h"
#include "business/journal/Comprobantes.h"
#include "data/Session.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace ui {
class ComboBox;
class Edit;
}  // namespace ui

namespace business {

// DEU_MONEDA, DEU_CAMBIO, DEU_AGRUPACION, DEU_FECHADEUDA, DEU_DETALLE, one row per due date; the set
// is released when nothing is found.
bool LeerDatosCtaCteComprobante(data::Session& s, const ClaveDocumento& k, db::RecordSet& rs);
// The key of the note pending for the voucher (DCP_NOTATIPO ... DCP_NOTAFECHA).
bool LeerNotaPendienteComprobante(data::Session& s, const ClaveDocumento& k, db::RecordSet& rs);
// Every column of the voucher's RETENCIONESCABEZA row.
bool LeerRetencionComprobante(data::Session& s, const ClaveDocumento& k, db::RecordSet& rs);
// The invoices made from an order (RVE_TIPOCOMPROBANTE ... RVE_FECHA of its invoice lines).
bool LeerFacturasPedido(data::Session& s, const ClaveDocumento& pedido, db::RecordSet& rs);
// The barter rows where the voucher plays the role "C" grain, "I" input or "P" RG 2459 voucher;
// another role leaves `rs` as it was.
void LeerComprobanteEnCanje(data::Session& s, std::string_view rol, const ClaveDocumento& k,
                            db::RecordSet& rs);

// The voucher's journal entry: by branch and number when the number is not 0 (deleted or not),
// else the live entry of the voucher. Not found: branch and number 0, sub-journal "0", no period,
// True. Found: VerificarModeloAsiento decides.
bool BuscarAsientoComprobante(data::Session& s, const ClaveDocumento& k, std::int16_t& sucursalAsiento,
                              std::int32_t& numeroAsiento, std::string& periodoIva, std::string& subdiarioIva,
                              const std::string& modo);
// Another live entry of the voucher in the same branch (0 and 0 when none). Always True.
bool BuscarOtroAsientoComprobante(data::Session& s, const ClaveDocumento& k, std::int16_t& sucursalAsiento,
                                  std::int32_t& numeroAsiento);

// Completes a missing currency or rate from the voucher's current-account rows (the local currency
// at 1 when none) and fills the combo with it; the combo's text goes to GLO_Respuesta. True.
bool CargarMonedaComprobante(data::Session& s, const ContextoMonedas& ctx, const ClaveDocumento& k,
                             std::int16_t moneda, ui::Edit& cambio, ui::ComboBox& combo);

// Whether an RG 2459 voucher was issued in the barter of a contract.
bool TieneComprobanteRG2459Contrato(data::Session& s, std::int32_t uenCuenta, std::int32_t cuenta,
                                    const std::string& tipoContrato, std::int32_t uenContrato,
                                    std::int32_t numeroContrato, const std::string& secuenciaContrato);

// `ClasificarCuentaContable` of the treasury library: the kind of a ledger account ("B" bank,
// "J" cash, "C" current account, "I" tax, "A" automatic, "R" cheque rejections, "" none). The forms
// pass treasury::ClasificadorCuentaContable with their voucher and mask.
using ClasificarCuenta = std::function<std::string(const std::string& codigoInterno)>;

// The typed account exists in the chart (IECTBPLANCUENTAS) and may be imputed freely; `rs` holds
// its row. An empty account is True. Missing: mode "L" False, otherwise the chart's lookup of the
// accounts a cash desk may impute (ImputCaja), whose choice is read again.
bool ValidarCuentaContable(data::Session& s, const FormatoCuenta& formato, const ClasificarCuenta& clasificar,
                           std::string& tipeada, const std::string& modo, db::RecordSet& rs);

}  // namespace business
