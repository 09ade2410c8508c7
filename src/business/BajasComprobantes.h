#pragma once
// The cascading deletion of a stored voucher: one routine per stored procedure (the voucher, its
// current-account movements, their tax items, its monthly withholding lines, its pending notes, its
// remittance, its certificates, its links), each run inside the caller's save on Graba_conexion,
// and the check that refuses to delete a voucher later vouchers were applied to.
//
//   data::TransaccionGrabacion grabacion(s);
//   business::ClaveDocumento k = business::ClaveDeSesion(s);
//   if (!business::BajaCtaCteIm(s, k, s.GLO_CodigoUEN)) return;   // the destructor rolls back
//   if (!business::BajaCtaCte(s, 1, k, s.GLO_CodigoUEN)) return;
//   grabacion.CommitTrans();
//
// A routine gives True when its procedure returned 0; a non-zero or missing return value is False
// after the save error box. An error of the data layer (a procedure that cannot be prepared) names
// the routine in ProcesoGrabacion, unless it already names a step, and reaches the caller.
#include "business/journal/Comprobantes.h"
#include "data/Session.h"

#include <cstdint>
#include <string>

namespace business {

// type, code, letter, point of sale, number, account UEN, account, date, installation UEN
bool BajaFacturaVenta(data::Session& s, const ClaveDocumento& k, std::int16_t uenInstalacion);
bool BajaFacturaCompra(data::Session& s, const ClaveDocumento& k, std::int16_t uenInstalacion);
bool BajaLiquidacionCtaOrden(data::Session& s, const ClaveDocumento& k, std::int16_t uenInstalacion);
bool BajaNotaCanje(data::Session& s, const ClaveDocumento& k, std::int16_t uenInstalacion);
// type, code, letter, point of sale, number, date, account UEN, account, installation UEN
bool BajaRetencion(data::Session& s, const ClaveDocumento& k, std::int16_t uenInstalacion);
bool BajaParcial(data::Session& s, const ClaveDocumento& k, std::int16_t uenInstalacion);
bool BajaFinal(data::Session& s, const ClaveDocumento& k, std::int16_t uenInstalacion);
bool BajaParcialCompra(data::Session& s, const ClaveDocumento& k, std::int16_t uenInstalacion);
bool BajaFinalCompra(data::Session& s, const ClaveDocumento& k, std::int16_t uenInstalacion);
bool BajaPedidos(data::Session& s, const ClaveDocumento& k, std::int16_t uenInstalacion);
bool BajaNoDebCrePendientes(data::Session& s, const ClaveDocumento& k, std::int16_t uenInstalacion);
// account UEN, account, type, code, letter, point of sale, number, date, installation UEN
bool BajaRetencionesMensuales(data::Session& s, const ClaveDocumento& k, std::int16_t uenInstalacion);
bool BajaCtaCteIm(data::Session& s, const ClaveDocumento& k, std::int16_t uenInstalacion);
// The movements, then, with behaviour option 20 of GLO_CodigoUEN at "1", their freight movements.
bool BajaCtaCte(data::Session& s, std::int32_t tipo, const ClaveDocumento& k, std::int16_t uenInstalacion);
// Remittance kind "S" (codes "RP", "RN") or "E" ("PP").
bool BajaRemitoCabeza(data::Session& s, const std::string& tipoRemito, const ClaveDocumento& k,
                      std::int16_t uenInstalacion);
bool BajaRemitoRenglon(data::Session& s, const std::string& tipoRemito, const ClaveDocumento& k,
                       std::int16_t renglon, std::int16_t uenInstalacion);
// Link kind: the code's master table, or "DIFCAMBIO" for an automatic exchange-difference note.
bool MODI_DesenganchaComprobanteAsociado(data::Session& s, const std::string& tipoEnganche,
                                         const ClaveDocumento& k, std::int16_t uenInstalacion);
// Side "R" remittance or "F" invoice; the application line's identification.
bool BajaApliFacVtaRemito(data::Session& s, const std::string& lado, std::int32_t identificacion,
                          std::int16_t uenInstalacion);
bool BajaAnalisisVenta(data::Session& s, std::int32_t clave1, std::int32_t clave2, const db::DateTime& fecha,
                       std::int16_t uenInstalacion);
// The certificate kind chooses BAJA_CERTIFICADOFINAL or MODI_CERTIFICADOFINAL.
bool BajaCertificadoFinal(data::Session& s, const ClaveDocumento& k, std::int16_t uenInstalacion,
                          std::int16_t& marca, std::int16_t& puntoVentaVinculado,
                          std::int32_t& numeroVinculado, std::int16_t& valor, std::string& tipoCertificado);

// The kind of remittance of a voucher code of class 9 ("E", "D", ...): the remittances' library.
using LectorClaseRemito = std::function<std::string(const std::string& tipo, const std::string& codigo)>;

// True = the voucher must not be deleted (the message has been shown). Never lets an error
// through: a failure while testing is a refusal with its message.
bool VerificarAplicacionesPosteriores(data::Session& s, const ClaveDocumento& k,
                                      const LectorClaseRemito& claseRemito);

}  // namespace business
