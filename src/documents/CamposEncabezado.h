#pragma once
// The header fields a treasury document's numbered loader fills alike (the receipt's, the payment
// order's), by the same numbers: 1 and 2 the operator, 3 the cash date, 4 and 5 the branch, 6 the
// carátula, 7 the document's number, 8 to 10 the cash desk, 12 the movement date, 13 to 24 the payee
// (its account key, name, address, postal code, IVA, tax id and grouping), 25 to 27 the concept, 28 to
// 31 the currency and rate, 32 the reference. From the stored carátula when one is passed (`rs`), else
// from the document's state, boxes and open lookups. A failed read raises (the form's error box shows it).
#include "data/Recordset.h"
#include "data/Session.h"
#include "platform/db/Value.h"
#include "platform/ui/Control.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Form.h"
#include "platform/ui/Lists.h"

#include <cstdint>

namespace documents {

struct CamposEncabezado {
    ui::Form& form;
    data::Session& s;
    // The document's state: its branch and operator, carátula and number, the date a new one takes,
    // the internal postal code of its payee.
    std::int16_t sucursal, grupoOperador, codigoOperador;
    std::int32_t caratula, numero;
    const db::DateTime& fechaMovimiento;
    std::int32_t codigoPostal;
    // The boxes the lookups read.
    const ui::IntegerBox& uen;
    const ui::IntegerBox& caja;
    const ui::IntegerBox& uenCuenta;
    const ui::IntegerBox& codigoCuenta;
    const ui::TextBox& codigoPostalOficial;
    ui::ComboBox& iva;
    ui::ComboBox& agrupacion;
    const ui::MaskBox& concepto;
    const ui::IntegerBox& moneda;
    // The lookups kept open.
    data::Recordset& operador;
    data::Recordset& registroCaja;
    data::Recordset& cuenta;
    data::Recordset& registroCodigoPostal;
    data::Recordset& codComprobante;
    data::Recordset& registroMoneda;
};

// Fills field `campo` into `control`; false for a field it does not hold (the form's own).
bool LlenarCampoEncabezado(const CamposEncabezado& e, int campo, ui::Control* control, data::Recordset* rs);

}  // namespace documents
