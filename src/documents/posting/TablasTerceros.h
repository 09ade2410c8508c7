#pragma once
// The received-voucher tables' writers and removers, inside the caller's save on Graba_conexion:
// Alta_ComprobantesTerceros (64 values in call order), Alta_ComprobantesTercerosDet (11 per line),
// Baja_ComprobantesTerceros and Baja_ComprobantesTercerosDet (branch, voucher id, installation UEN).
// Values are texts as the form holds them; an empty text goes as the database null to a text
// parameter and as 0 to a numeric one. A return value other than 0 is raised as an error with that
// number (config::ErrorEjecucion), so that the caller's save rolls back. The received-voucher form,
// the bank voucher, the VAT adjustments and the modification of automatic entries call them.
#include "data/Session.h"
#include "documents/posting/AplicacionComprobantes.h"
#include "documents/posting/ImpuestoCtaCte.h"
#include "documents/posting/RetencionMensual.h"
#include "platform/db/Value.h"

#include <cstdint>
#include <vector>

namespace documents {

// The two numbers of a new voucher of these tables, drawn inside the caller's save on Graba_conexion:
// the entry number (the branch's NUMERADOR_ASIENTOS) only where the branch keeps automatic entries, 0
// where it does not; then, only with an entry number, the order number of the branch's "CT" book (lock
// key "CT" + the branch in five digits). False when a numerator gave no number (it has said why, and
// "No se grabó nada." follows: data::AvisarNadaGrabado): nothing more is drawn, the entry number stays -1
// when its numerator refused and the order 0; the caller writes nothing and rolls its save back, which gives
// back what was drawn.
struct NumerosTerceros {
    std::int32_t asiento = -1;
    std::int32_t orden = 0;
};
bool TomarNumerosTerceros(data::Session& s, std::int16_t sucursal, NumerosTerceros& numeros);

inline constexpr int kParametrosComprobanteTerceros = 64;
inline constexpr int kParametrosDetalleTerceros = 11;

void AltaComprobantesTerceros(data::Session& s, const std::vector<db::Value>& valores);
// One call per line, with the same prepared query; no line, no call.
void AltaComprobantesTercerosDet(data::Session& s, const std::vector<std::vector<db::Value>>& lineas);
void BajaComprobantesTerceros(data::Session& s, std::int16_t sucursal, std::int32_t idComprobante);
void BajaComprobantesTercerosDet(data::Session& s, std::int16_t sucursal, std::int32_t idComprobante);

// The voucher's current-account movements, one call per instalment (Alta_Iectasctes, the record's
// 30 values), their tax rows (Alta_Iectasctesim, 19 values) and the save's audit row (Nove_Auditoria,
// 7 values), with the same return rule. No row, no call.
void AltaIectasctes(data::Session& s, const std::vector<MovimientoCtaCte>& movimientos);
void AltaIectasctesim(data::Session& s, const std::vector<ImpuestoCtaCte>& impuestos);
void NoveAuditoria(data::Session& s, const std::vector<db::Value>& valores);

// The voucher's applications to quality purchase orders: documents/posting/AplicacionComprobantes.h.

// The voucher's perception records in the withholding register IETIPOSENTRETEN:
// ALTA_RETENCIONESMENSUALES (the record's 30 values) and Baja_RetencionesMensuales_Ter, which removes
// every record of the voucher (branch, voucher id, installation UEN); the same return rule.
void AltaRetencionesMensuales(data::Session& s, const RetencionMensual& r);
void BajaRetencionesMensualesTer(data::Session& s, std::int16_t sucursal, std::int32_t idComprobante);

// The amounts in the voucher's currency. The header keeps four decimals; a line is rounded to two,
// half to even. Pesos, or a rate of 1, keep the local amount; a rate of 0 or less counts as 1 (it
// divides nothing).
db::Currency ImporteMonedaCabecera(db::Currency local, db::Currency cambio, bool monedaExtranjera);
db::Currency ImporteMonedaLinea(db::Currency local, db::Currency cambio, bool monedaExtranjera);

}  // namespace documents
