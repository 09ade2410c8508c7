/*
 * Reads a currency's name and use by its code; a code without a row gives an empty set.
 */
#include "treasury/receipt/LectorRecibo.h"

#include "treasury/library/Lectura.h"

namespace treasury::receipt {

db::RecordSet LeerMoneda(data::Session& s, std::int16_t moneda) {
    return conexionLectura(s).query(
        "SELECT MON_DENOMINACION, MON_TIPOUSO FROM IEMONEDAS WHERE MON_CODIGO = ?", {db::Value(moneda)});
}

}  // namespace treasury::receipt
