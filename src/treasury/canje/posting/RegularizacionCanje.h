#pragma once
// The rows of a canje's accounting grid that regularise a rejected cheque or card coupon, with no form.
//
// A row's letter (column 10) names the value class and the half of the regularisation: "D"/"A" a cheque
// (or, by the bank voucher code of column 11, an e-cheque or coupon), "E"/"C" an e-cheque, "T"/"U" a
// credit-card coupon, "V"/"W" a debit-card coupon; column 12 holds the value's key, the issuing bank in
// its first five characters and the number after them. Two rows of one value regularise it whole when
// one is the other's counterpart (EsContraparteRegularizacion); a value that came in and went out through
// branches and was never regularised before is regularised only in part by a single row.
#include "data/Session.h"
#include "platform/db/Connection.h"
#include "platform/db/Value.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace treasury::canje {

// One regularisation row of the grid: its row, letter, the value's class, bank and number.
struct LineaRegularizacion {
    int fila = 0;
    std::string tipo;
    std::uint8_t clase = 0;
    std::int16_t banco = 0;
    std::string numero;
};

// Whether a letter is one of the eight of a regularisation.
bool EsTipoRegularizacion(const std::string& tipo);
// The letter of a row by its bank voucher ("RZ" and a regularisation code), as a stored canje's line
// keeps it (its grid shows such a line as a bank line); "" for any other voucher.
std::string TipoPorComprobante(const std::string& comprobante);
// The value class a row regularises: by its letter, and for "D"/"A" by the bank voucher code of the row
// ("RZ" or "MB" and the code: "RGDEC"/"RGAEC" 10, "RGDTC"/"RGATC" 11, "RGDTB"/"RGATB" 12, any other 2).
std::uint8_t ClaseRegularizacion(const std::string& tipo, const std::string& comprobante);
// Whether a row of letter `otro` is the other half of a row of letter `tipo`: a first letter of a pair
// ("D", "E", "T", "V") other than `tipo`, or the second letter of the pair `tipo` opens.
bool EsContraparteRegularizacion(const std::string& tipo, const std::string& otro);

// A row's regularisation from its letter, bank voucher code and key; a key whose bank part is not a bank
// code raises error 13 naming the row (nothing of the canje is written then).
LineaRegularizacion LeerLineaRegularizacion(int fila, const std::string& tipo, const std::string& comprobante,
                                            const std::string& clave);
// Whether some other row of `lineas` is the other half of `l` for the same bank and number.
bool TieneContraparte(const std::vector<LineaRegularizacion>& lineas, const LineaRegularizacion& l);

// What the register holds of a regularised value, read on the connection given (inside a save, its own).
struct DocumentoRegularizado {
    bool existe = false;
    // DOC_ING_SUCURSAL and DOC_SAL_SUCURSAL both above 0.
    bool ambasSucursales = false;
    // DOC_REG_CARATULA above 0: regularised by an earlier carátula.
    bool regularizadoAntes = false;
    std::uint8_t estado = 0;
    // The rejection it went through (0 and the empty date when not stored).
    std::int16_t sucursalRechazo = 0;
    std::int32_t caratulaRechazo = 0;
    std::int16_t lineaRechazo = 0;
    std::optional<db::DateTime> fechaRechazo;
};
DocumentoRegularizado LeerDocumentoRegularizado(db::Connection& c, const LineaRegularizacion& l);

}  // namespace treasury::canje
