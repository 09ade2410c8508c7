#pragma once
// The forms that show the document behind a movement, by its movement class, written once for every
// view that opens a source document read-only (the journal-entry forms' "Comprobante", the analytic
// current-account query's "Consultar"): the form, where its key comes from, whether a deleted entry
// still opens it, and the extra properties the form expects. A document form plugs in by registering
// its name; until then the registry says the function is not available yet.
//
//   class                form                   key
//   5 15 16 17 18 36     the treasury document  the carátula (branch, number)
//   1-3 56-58 type "CT"  MFRMFacturaVarios      the received voucher (branch, number)
//   1-3 56-58 type "MB"  IEMFRMFacturaBancos    as "CT"
//   40-42                IEMFRMAjustesIva       as "CT"
#include "data/Session.h"
#include "forms/Aperturas.h"
#include "platform/db/Value.h"

#include <cstdint>
#include <string>
#include <vector>

namespace business {

enum class ClaveDocumentoOrigen {
    Caratula,     // GI_Cla_CAR_SUCURSAL, GL_Cla_CAR_CARATULA
    Comprobante,  // GI_Cla_CAR_SUCURSAL, GL_Cla_CAR_COMPROBA
};

struct DocumentoOrigen {
    std::vector<int> clases;
    const char* tipo;  // the voucher type required; nullptr: any
    const char* formulario;
    ClaveDocumentoOrigen clave;
    bool soloVigente;  // a deleted entry opens nothing
    std::vector<forms::PropiedadApertura> extras;
};

const std::vector<DocumentoOrigen>& DocumentosOrigen();
// The entry of a class and voucher type; nullptr when that class opens nothing.
const DocumentoOrigen* BuscarDocumentoOrigen(int clase, const db::Value& tipo);

// The opening in view mode (Action 4, primeractivacion, the key, the extras); `llamador` is the
// form refreshed when the document closes (TABLA), nullptr for none.
forms::Apertura AperturaDocumentoOrigen(data::Session& s, const DocumentoOrigen& d, std::int16_t sucursal,
                                        std::int32_t numero, ui::Form* llamador);

// What an opener says when its row has nothing to open: every view that opens a source document
// tells the user why nothing opened instead of doing nothing.
inline constexpr const char* kSinDocumentoOrigen =
    "Este movimiento no tiene un comprobante que se pueda abrir desde aquí.";
void AvisarSinDocumentoOrigen(ui::Host& host, const std::string& motivo);

}  // namespace business
