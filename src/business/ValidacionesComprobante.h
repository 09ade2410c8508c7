#pragma once
// The checks the voucher forms run while a voucher is typed or before it is changed or deleted:
// may its date be used with its voucher book, in which VAT period its journal entry falls, is the
// stored voucher locked, is the same number already registered for the account, was the day's
// RG 4310 register imported. Each check shows its own message and gives a verdict; the form
// decides what to do with it. Database errors reach the calling form's handler.
#include "business/journal/Comprobantes.h"
#include "data/Session.h"
#include "platform/db/RecordSet.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace business {

// The last closed VAT periods ("yyyymm") of IEPARAMETROS (GLO_ParametrosIE). Each is read one way
// everywhere: empty (null) means that no month of its book is closed yet; any other text must be a
// month "yyyymm", and one that is not is refused by name (FaltaPeriodoIva) before a voucher is placed.
struct PeriodosIva {
    std::string PAR_GEN_ANIOMESIVACOMPRAS;
    std::string PAR_GEN_ANIOMESIVAVENTAS;
};

// The periods of the session's parameter row (GLO_ParametrosIE); empty when it is not loaded.
PeriodosIva PeriodosIvaSesion(const data::Session& s);

// The month after a closed period "yyyymm": "202401" after "202312". A text that is not such a month
// throws db::ConversionError: its callers check the setting first (FaltaPeriodoIva).
std::string PrimerPeriodoAbierto(std::string_view ultimoCerrado);

// The first open period after a setting that may be left empty, where empty means that no period is
// closed: none when it is empty, or when it is not a month (FaltaPeriodoIva names that one).
std::optional<std::string> PrimerPeriodoAbiertoSiHay(std::string_view ultimoCerrado);

// The VAT period "yyyymm" a voucher of the book `libroIva` is placed in: `periodo`, or the book's first
// open period when `periodo` is earlier (closed); `periodo` itself when no month is closed or there is
// no book. A setting that is not a month throws config::ErrorEjecucion (13) with FaltaPeriodoIva's text:
// the saves check it before they write (documents::PeriodoIvaGrabable).
std::string PeriodoIvaAbierto(const PeriodosIva& par, std::string_view libroIva, const std::string& periodo);

// What stops a voucher of the VAT book `libroIva` ("C" purchases, any other text sales; empty after
// trimming: no book) from being placed in a VAT period: "" when the book's last closed period is empty
// (no month closed) or a month "yyyymm" (or there is no book), otherwise the message naming the setting
// of IEPARAMETROS that is not a month.
std::string FaltaPeriodoIva(const PeriodosIva& par, std::string_view libroIva);
// FaltaPeriodoIva shown (warning, "Atención") and false; true when the setting can be read.
bool VerificarPeriodoIva(data::Session& s, const PeriodosIva& par, std::string_view libroIva);

// The VAT period of a new voucher ("mmyyyy", the mask's unformatted text): the month after the last
// closed purchases-VAT month ("yyyymm..."); without one (null or not a month), the month of the
// work date.
std::string PeriodoIvaNuevo(const db::Value& anioMesCerrado, const db::DateTime& fechaTrabajo);

// The journal entry's date and VAT period ("yyyymm") of a voucher whose VAT month was typed
// ("yyyymm"): an issue month later than or equal to the VAT month keeps the issue date and month; an
// earlier one posts on the first day of the VAT month, in that month.
struct FechaPeriodoAsiento {
    db::DateTime Fecha;
    std::string Periodo;
};
FechaPeriodoAsiento FechaAsientoPorPeriodoIva(const db::DateTime& emision, std::string_view anioMesIva);

// Mode "A" only. False after a message, with `fecha` moved to the date the form shows next.
// `verificaCierre` "S" also refuses dates in the closed current-account period; `libroIva` is the
// model's VAT sub-journal ("C" purchases, "V" sales, other: none). A book with no month closed takes any
// date; one whose setting is not a month refuses the date with VerificarPeriodoIva's message, `fecha` as
// typed.
bool ValidarFechaComprobante(data::Session& s, const PeriodosIva& par, db::DateTime& fecha,
                             const db::DateTime& fechaMinima, const db::DateTime& fechaReferencia,
                             std::string_view verificaCierre, std::string_view libroIva,
                             std::string_view modo);

// The journal entry's date ("dd/mm/yyyy") and VAT period for a voucher: moved to the first open
// period of the book when the given one is closed (PeriodoIvaAbierto); kept as given when no month is
// closed. The saves check the book's setting before they write (documents::PeriodoIvaGrabable); one
// that is not a month throws config::ErrorEjecucion (13) with FaltaPeriodoIva's text.
void AjustarPeriodoIva(const PeriodosIva& par, const std::string& fechaComprobante,
                       const std::string& periodoIva, const std::string& libroIva, std::string& fechaAsiento,
                       std::string& periodoAsiento);

// A live payment proposal holding a voucher: its branch, number and carátula.
struct DatosPop {
    std::int32_t Uen = 0;
    std::int32_t Numero = 0;
    std::string Caratula;
};
// `BuscarPopMovimiento` of the payment proposals (entity type 1, the account, the key, any
// instalment); none when the proposals are not kept. The treasury library gives the search
// (treasury::BuscadorPopMovimiento), which every caller passes.
using BuscarPopMovimiento = std::function<std::optional<DatosPop>(const ClaveDocumento& clave)>;

// The notice of a movement a live payment proposal holds: "Movimiento Existente en Pop", the key's
// lines as the caller shows them and the proposal's; `cuota` adds the instalment's line. `titulo`: the
// first line (a caller that names the instalment says so instead).
std::string TextoMovimientoEnPop(const std::string& tipo, const std::string& codigo, const std::string& letra,
                                 const std::string& puntoVenta, const std::string& numero,
                                 const db::DateTime& fecha, std::optional<std::int16_t> cuota,
                                 const DatosPop& pop,
                                 const std::string& titulo = "Movimiento Existente en Pop");

// True = the voucher must not be modified or deleted (the message has been shown). A voucher whose
// entry has no VAT period, or whose book has no month closed, is not held by the closed-period rule; a
// book whose setting is not a month holds it with VerificarPeriodoIva's message.
bool VerificarBloqueoComprobante(data::Session& s, const PeriodosIva& par, const ClaveDocumento& clave,
                                 const std::string& periodoIva, const std::string& libroIva,
                                 const BuscarPopMovimiento& buscarPop = {});

// An exchange-difference note ("NCDC", "NDDC", "NCDCA", "NDDCA") registered as settling a difference.
bool EsNotaDiferenciaCambioAplicada(data::Session& s, const ClaveDocumento& clave);

// The current-account movements of the accounts with the CUIT typed on the form that carry the
// voucher's letter, point of sale, number and movement class, by account, concept and date;
// `sinTerceros` leaves out the received vouchers' own movements ("CT"), which their table reports.
db::RecordSet LeerComprobantesCuit(data::Session& s, const std::string& letra, std::int16_t puntoVenta,
                                   std::int32_t numero, std::int16_t claseMov, const std::string& cuit,
                                   bool sinTerceros);

// "" none, "D" the same voucher with the same date, "E" with another date; `detalle` one line per
// voucher found. The CUIT is the one typed on the form.
std::string BuscarComprobanteDuplicado(data::Session& s, const std::string& letra, std::int16_t puntoVenta,
                                       std::int32_t numero, const db::DateTime& fecha, std::int16_t claseMov,
                                       const std::string& cuit, std::string& detalle);

// Whether the RG 4310 register was imported for the day.
bool VerificarProcesoRG4310(data::Session& s, const db::DateTime& fecha);

}  // namespace business
