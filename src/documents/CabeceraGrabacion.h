#pragma once
// The header record a treasury document's save writes (documents/posting/GrabacionCaratula.h), read
// where the receipt and the payment order agree: the positions of Alta_Caratulas from the header's
// boxes, the document's lookups and the session, and the totals in pesos and in the document's
// currency. Each document then sets its own positions (the manual number of a receipt, the request a
// payment order pays on account) and the listing copy's own items.
#include "data/Recordset.h"
#include "data/Session.h"
#include "documents/posting/GrabacionCaratula.h"
#include "platform/db/Value.h"
#include "platform/ui/Control.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Form.h"

#include <cstdint>
#include <string>

namespace documents {

// The boxes and lookups of the header.
struct CamposCabeceraGrabacion {
    ui::Form& form;
    data::Session& s;
    ui::Control &uen, &fechaIngreso, &caja, &fechaCaja, &domicilio, &iva, &agrupacion, &referencia,
        &pagoAnticipado;
    const ui::Edit &uenCuenta, &codigoCuenta, &nombre;
    const ui::MaskBox& cuit;
    const data::Recordset *operador, *codComprobante, *tipComprobante, *docContable, *codigoPostal;
};

// What the document decides: paid to an account (its key, its current-account code, the name as
// typed), the current-account code of a voucher code without one, the currency, the total in pesos,
// the rate (a foreign document at rate 0 cannot divide: error 11 naming `documento`), the imputation
// state and the observations.
struct ImportesCabeceraGrabacion {
    bool aCuentas;
    const char* codigoCtaCteDefecto;
    std::int16_t moneda;
    bool extranjera;
    db::Currency local, cambio;
    std::string cambioTexto;
    const char* documento;
    std::uint8_t imputacion;
    std::string observaciones;
};

// What every carátula document typed by its voucher code reads the same way: its dates, desk and
// reference boxes, its operator, code, type and accounting-document lookups.
struct CamposCabeceraCodigo {
    ui::Form& form;
    data::Session& s;
    ui::Control &fechaIngreso, &caja, &fechaCaja, &referencia;
    const data::Recordset *operador, *codComprobante, *tipComprobante, *docContable;
};
// Positions 3 to 15, 17, 26 and 27 of Alta_Caratulas from them (6 the entity type of the code).
void LeerPosicionesCodigo(const CamposCabeceraCodigo& k, std::array<db::Value, 42>& v);

// The entity type a carátula stores: its voucher code's, else (missing or "0") its voucher type's, else
// "0".
db::Value TipoEntidadCaratula(const data::Recordset* codComprobante, const data::Recordset* tipComprobante);

// Positions 1, 3 to 15, 17, 19 to 29 and 31 to 39, the observations, the currency and rate.
CabeceraCaratula LeerCabeceraGrabacion(const CamposCabeceraGrabacion& k, const ImportesCabeceraGrabacion& i);

}  // namespace documents
