#pragma once
// The save of a grain voucher's new official branch and number from its record, with no form: in one
// transaction of Graba_conexion the voucher book of the new number held, the number checked again (a
// number another station gave meanwhile is seen now), every place that keeps it changed by the
// voucher's kind and the change audited. A refused number writes nothing and says why; a failed step
// shows the save error box and rolls the whole save back.
//
//   grain::official_number::NumeroOficialAGrabar n = form.ArmarNumeroOficialAGrabar();
//   std::string rechazo;
//   bool grabado = grain::official_number::GrabarNumeroOficial(s, n, rechazo);
#include "business/journal/Comprobantes.h"
#include "data/Session.h"

#include <cstdint>
#include <string>

namespace grain::official_number {

// What the change writes, taken from the form and the document-key globals once at "Grabar".
struct NumeroOficialAGrabar {
    std::string tipo;                // TIPOCOMPROBANTE: "CD", "RT", "LF" or "LP"
    business::ClaveDocumento clave;  // the voucher the document-key globals name
    std::string letra;               // FTXTF1116, the form letter (a partial settlement's as stored)
    std::int16_t sucursal = 0;       // FPLISucursalnuevo
    std::int32_t numero = 0;         // FPLINumeronuevo
    std::string sucursalTipeada;     // FPLISucursalnuevo as typed, for the refusals' texts
    std::string numeroTipeado;       // FPLINumeronuevo as typed
    std::string operacion = "M";     // the procedures' and the audit's operation
};

// The audit row's table of each kind; nullptr for a kind this change does not write.
const char* TablaAuditoriaNumeroOficial(const std::string& tipo);

// Why the new number is refused, in the checks' order (zero, in use, no voucher book, its C.A.C.
// expired on the voucher's date, an annulled form); "" when it is accepted.
std::string RechazoNumeroOficial(data::Session& s, const NumeroOficialAGrabar& n);

// The audit row's text: "Cambio Nº Final: <new number> / <code> <voucher number> (<account>) ".
std::string InformacionAuditoriaNumeroOficial(const NumeroOficialAGrabar& n);

// The save: true once committed; false with `rechazo` set when the check inside the save refused the
// number, or after the save error box.
bool GrabarNumeroOficial(data::Session& s, const NumeroOficialAGrabar& n, std::string& rechazo);

}  // namespace grain::official_number
