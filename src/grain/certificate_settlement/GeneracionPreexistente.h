#pragma once
// The generation of one pre-existing deposit certificate, for the certificate grid in mode "P": the
// certificate the grid left in the document globals (a C1116A, type "CD", or a C1116RT) is authorised
// at AFIP as a pre-existing certificate (kind "E") and stored as a new certificate of letter "P" that
// stands for it, with its application to the final certificates and an audit row, in one save on the
// write connection. The request is kept before it goes and the COE AFIP gave beside it until that save
// stores it, so that a retry after a failed save, or after the work ended at any point once the request
// went, stores the certificate AFIP holds for it without asking AFIP for another.
//
//   s.GLO_TipoComprobante = "CD"; ...                       // as CargarCertificadoSeleccionado leaves them
//   if (GenerarCertificadoPreexistente(s, kilosDisponibles)) ...
#include "data/Session.h"

#include <cstdint>

namespace grain::certificate_settlement {

// The plant's ONCCA establishment number (PRESENTACIONESPLANTA through PLANTASPRESENTACION); 0 when it
// has none, or on any error.
std::int32_t ObtenerEstablecimientoPlanta(data::Session& s, std::int16_t uenPlanta, std::int32_t planta);

// True when AFIP authorised the certificate and its rows were committed. AFIP's refusal ends with the
// client's messages and nothing written; any other failure rolls the save back and says why.
bool GenerarCertificadoPreexistente(data::Session& s, std::int32_t KilosDisponiblesCertificado);

}  // namespace grain::certificate_settlement
