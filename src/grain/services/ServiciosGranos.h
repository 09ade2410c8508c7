#pragma once
// The grain-library services other areas call: the official numbers of the grain forms (annulled,
// used, the next one to propose), the campaign list of a combo, the SENASA transactions of a remito
// about to be deleted and AFIP's PDF of a grain document authorised with a COE.
//
// Official numbers are a branch and a number with the form's letter: "A" deposit certificates
// (CERTIFICADOS), "B" and "C" purchase settlements (FINALCOMPRA, then PARCIALCOMPRA), "R" and "T"
// withdrawal and transfer certificates (C1116RT), "P" waybills (CARTAPORTE).
#include "data/Session.h"
#include "platform/ui/Lists.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace grain {

// True when the official number of the letter was annulled (ELIMINADOSPARAONCCA of the letter's
// ONCCA type); a letter without one, or a read that fails, gives False.
bool EsFormularioAnulado(data::Session& s, const std::string& letra, std::int16_t sucursal,
                         std::int32_t numero);
// The same with a read error raised to the caller, for a check that must refuse when it cannot read.
bool FormularioAnulado(data::Session& s, const std::string& letra, std::int16_t sucursal,
                       std::int32_t numero);

// Mode "N": proposes the letter's next official number from the settlement parameters (register 1;
// False without it), warning when none is set ("A", "B", "C"; others propose 1 and 1). Any other
// mode: True when the number is used by a form of the letter. A read error reaches the caller.
bool ExisteNumeroOficial(data::Session& s, std::string_view modo, const std::string& letra,
                         std::int32_t& sucursal, std::int32_t& numero);

// Fills `combo` with the campaigns, newest first: mode 0 the given one and the open ones (none
// selected), 1 every campaign with the given one selected, 2 only the open ones with the given one
// (else the first) selected; "TODAS" (item data 0) first when asked for. Returns the combo's text.
std::string LlenarComboCampanias(data::Session& s, std::int16_t campania, ui::ComboBox& combo,
                                 std::int16_t modo = 0, bool todas = false);

// Before a remito is deleted: its traceability lines reported to SENASA (the remito of
// GLO_EntradaSalidaRemito and the document-key globals). This program cancels no transaction at
// SENASA, so when there are any the user is told to regularise them there. True lets the caller
// delete the remito; False (a read that failed) stops it.
bool CancelarTransaccionesSenasa(data::Session& s);

// AFIP's PDF of a grain document into GLO_PathMails + nombre + ".PDF": `nombre` ends in the COE as
// branch, "-" and number (13 characters); `tipo` "AJU" adjustment, "LIQ" settlement, "CG"
// certification; `servicio` "LPG", "LSG" or "CG". True only when the file was written; otherwise
// False with the reason in `error` (AFIP's error text, a name that is not a plain file name, no
// access), and in `detalle` the library's own words of an answer that did not arrive (libcurl's,
// OpenSSL's), for the box's detail. A settlement COE AFIP answers 1861 for is asked again as an
// adjustment ("LPG").
bool DescargarPdfComprobanteAFIP(data::Session& s, const std::string& nombre, const std::string& tipo,
                                 const std::string& servicio, std::string* error = nullptr,
                                 std::string* detalle = nullptr);

// The COE of a PDF name: its last 13 characters without "-".
std::string CoeDeNombre(const std::string& nombre);

}  // namespace grain
