#pragma once
// The input lines of a treasury document's journal entry that the receipt and the payment order build
// alike: the amounts of a line in the entry's currency mode (pesos, or dollars as the second currency),
// the side opposite to a row's, and the value lines with their exchange difference. The engine
// (business::LAPL_NORAX) matches each line to the document's model by its logical key and side.
//
//   documents::ContextoAsiento k(s, sucursal, caratula, fecha);
//   documents::AgregarRenglonesValor(k, caja, valor, "D", "D", renglones);
#include "business/journal/Asientos.h"
#include "data/Session.h"
#include "platform/db/Value.h"

#include <cstdint>
#include <string>
#include <vector>

namespace documents {

// The entry being built: its branch and carátula, its date, the currency mode of the processing UEN
// (set into GLO_MonedaAsientos; "2" dollars) and the parameters the lines need.
struct ContextoAsiento {
    ContextoAsiento(data::Session& s, std::int16_t sucursal, std::int32_t caratula, db::DateTime fecha);
    data::Session& s;
    std::int16_t sucursal;
    std::int32_t caratula;
    db::DateTime fecha;
    bool dolares = false;
    std::int16_t pesos = 0, dolar = 0;
    db::DateTime fechaVacia;

    // A line with its key, side and account and the common fields (branch, carátula, imputation 1,
    // the empty date on the bank dates).
    business::RenglonAsiento Renglon(const std::string& clave, const std::string& lado,
                                     const std::string& cuenta) const;
    // The local amount A of currency C at rate R: in pesos A at rate 1; in dollars the dollar amount
    // and rate of that date.
    void Importes(business::RenglonAsiento& r, db::Currency A, std::int16_t C, db::Currency R,
                  const db::DateTime& fechaConversion) const;
    void Importes(business::RenglonAsiento& r, db::Currency A, std::int16_t C, db::Currency R) const {
        Importes(r, A, C, R, fecha);
    }
};

// "H" for "D" and for an empty side; "D" for any other.
std::string LadoOpuesto(const std::string& lado);

// One row of a values grid as its entry lines read it.
struct ValorAsiento {
    int fila = 0;
    std::uint8_t clase = 0;
    std::int16_t moneda = 0;
    std::int16_t emisor = 0, receptor = 0;
    std::string cuentaBancaria, cuentaFisica;
    std::uint8_t claseDoc = 0, origenDoc = 0;
    db::Currency totalMoneda, cambio, totalLocal;
};

// The ledger account of a value by its class: the cash desk's keys, the bank account of a deposit, the
// pre-printed account of a cheque's bank, the row's own account; "" for the classes without one.
std::string CuentaValor(const ContextoAsiento& k, std::int32_t caja, const ValorAsiento& v);

// The value's line ("VALORES" on `lado`, its row number) and, with PAR_CTB_CONTDCVALORES 1 in pesos
// mode for a foreign value at a rate other than 1 whose two totals differ, the value in its currency
// and right after it the difference ("DIFERENCIA_COTIZACION" on the currency's
// "VALORES_DIFERENCIA_COTIZACION" account), on `ladoAlza` when the rate is above 1.
void AgregarRenglonesValor(const ContextoAsiento& k, std::int32_t caja, const ValorAsiento& v,
                           const std::string& lado, const std::string& ladoAlza,
                           std::vector<business::RenglonAsiento>& renglones);

}  // namespace documents
