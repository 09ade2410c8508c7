#pragma once
// The pieces of a CAE request that the sales vouchers of this area (the adjustment note and the
// invoicing form) fill alike: the other-tax and optional items, the gross-income perception items of
// the perception grid (PercepcionesIIBB.h), the credit invoice's optionals, AFIP's type of a voucher
// book and an associated voucher.
#include "data/Session.h"
#include "documents/wsfe/ComprobanteWSFE.h"
#include "platform/ui/Ui.h"

#include <cstdint>
#include <functional>
#include <string>

namespace vouchers {

// The digits of a text (a CUIT typed with its dashes).
std::string SoloDigitos(const std::string& texto);

void AgregarTributo(documents::ComprobanteWSFE& c, int id, const std::string& descripcion, double alicuota,
                    double base, double importe);
void AgregarOpcional(documents::ComprobanteWSFE& c, int id, const std::string& valor);

// One "Percepción de IIBB <jurisdiction>" item (id 2) per row of the perception grid: the row's
// rate, its base and amount rounded to cents and handed to `importe` (the request's currency).
void AgregarTributosIIBB(documents::ComprobanteWSFE& c, const ui::Grid& percepciones,
                         const std::function<double(double)>& importe);

// A credit invoice (AFIP types 201, 206, 211): 27 the transfer system chosen in `comercializa` ("SCA"
// entry 1, "ADC" entry 2) while it shows, 2101 the company's bank key and 2102 its alias when given.
// Nothing for any other type.
void AgregarOpcionalesFCE(documents::ComprobanteWSFE& c, const ui::ComboBox& comercializa,
                          const std::string& cbu, const std::string& alias);

// AFIP's type (TCO_DOCCONTABLE) of the voucher book of a type at a point of sale; `defecto` without
// the book. A failed read is raised.
db::Value TipoAFIPTalonario(data::Session& s, const std::string& tipo, std::int16_t sucursal,
                            std::int16_t defecto);

// An associated voucher of the company's own (its CUIT), dated as shown ("dd/mm/yyyy").
void AgregarAsociado(documents::ComprobanteWSFE& c, const db::Value& tipoAFIP, std::int16_t puntoVenta,
                     std::int32_t numero, const std::string& cuit, const std::string& fecha);

// The voucher's CAE asked for the request `c`, before its save: the session's kept CAE reset, the
// request sent through `enviar` (unset: documents::SolicitarCAE), a refusal told
// (documents::AvisarCAENoObtenido). On True AFIP's number and date are in the form's `numero` and
// `fecha` and the CAE and its due date in the session.
bool PedirCAEComprobante(data::Session& s, documents::ComprobanteWSFE& c,
                         const std::function<bool(documents::ComprobanteWSFE&)>& enviar, ui::Edit& numero,
                         ui::Edit& fecha);

}  // namespace vouchers
