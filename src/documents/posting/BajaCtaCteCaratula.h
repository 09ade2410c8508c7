#pragma once
// What a treasury document's deletion takes back from the current accounts, inside its transaction on
// Graba_conexion: the payments one of its imputations applied to an instalment, a movement it wrote
// to an account (a D/C note, one instalment) and its own movement with its tax detail. Every
// procedure's return other than 0 is raised, and so is a failed read, so the deletion rolls back whole.
//
//   documents::ReversionPagos pagos(s, 1, 815);
//   pagos.Revertir(clave);                                  // one instalment the document paid
//   documents::BajaMovimientoCtaCte(s, nota, false);        // a D/C note of the document
//   documents::BajaMovimientoCtaCte(s, documents::MovimientoLineaDC(linea, 1, fecha), true);
//   documents::BajaMovimientoPropio(s, propio);             // its own movement and tax detail
#include "data/LlamadaListado.h"
#include "data/Session.h"
#include "platform/db/Value.h"
#include "treasury/library/ClaveComprobanteCtaCte.h"

#include <cstdint>
#include <optional>
#include <string>

namespace documents {

// The payments the carátula's imputation 1 applied, instalment by instalment: what it paid on the
// instalment in its currency is read first (the stored payment, not recomputed from a grid, so that
// the paid total goes back exactly to what it was, also after a payment cut by less than a cent to
// settle the instalment), then its applied payments go (Baja_PagoAplicadoCtaCte, which refuses when
// there are none) and the paid total is lowered by it with the instalment open again
// (Modi_NetoImputadoCtaCte with "0"). The two calls are prepared once.
class ReversionPagos {
  public:
    ReversionPagos(data::Session& s, std::int16_t sucursal, std::int32_t caratula);
    // Gives back what was taken from the paid total, in the instalment's currency.
    db::Currency Revertir(const treasury::ClaveComprobanteCtaCte& cuota);

  private:
    data::Session& s_;
    std::int16_t sucursal_;
    std::int32_t caratula_;
    std::optional<data::LlamadaListado> pagos_, neto_;
};

// A movement a document wrote to an account, by its key as the procedures take it: each value a
// text, an empty one the parameter's empty value, the letter always as a text.
struct MovimientoABorrar {
    std::string tipoEntidad = "1", uenCuenta, codigoCuenta, codigoCtaCte, tipo, codigo, letra, puntoVenta,
                numero, fecha;
};

// A D/C current-account line as a document's grid shows it: its entity type, "Cuenta" (two characters
// of UEN, then the account), "Código D/C" (two of type, then the code), its current-account code, the
// movement's number and its side.
struct LineaDCABorrar {
    std::int16_t tipoEntidad = 1;
    std::string cuenta, codigoDC;
    std::int32_t codigoCtaCte = 1;
    std::string numero, debeHaber;
};
// The document's own movement of the line: written at the document's branch under the line's number,
// with its side ("D"; anything else "H") in the letter's place, on the document's date.
MovimientoABorrar MovimientoLineaDC(const LineaDCABorrar& l, std::int16_t sucursal, const std::string& fecha);

// One instalment (1) of the movement: Baja_Iectasctes, and with `impuestos` its tax detail
// (Baja_Iectasctesim) of the same key.
void BajaMovimientoCtaCte(data::Session& s, const MovimientoABorrar& m, bool impuestos);
// Every instalment of the document's own movement (Baja_Iectasctes_Tot) and, with `impuestos`, the tax
// detail of its instalment 1 (Baja_Iectasctesim; the receipt writes none).
void BajaMovimientoPropio(data::Session& s, const MovimientoABorrar& m, bool impuestos = true);

}  // namespace documents
