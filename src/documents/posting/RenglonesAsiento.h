#pragma once
// The input lines of a treasury document's journal entry that the receipt and the payment order build
// alike: the amounts of a line in the entry's currency mode (pesos, or dollars as the second currency),
// the side opposite to a row's, and the value lines with their exchange difference. The engine
// (business::LAPL_NORAX) matches each line to the document's model by its logical key and side.
//
//   documents::ContextoAsiento k(s, sucursal, caratula, fecha);
//   documents::AgregarRenglonesValor(k, caja, valor, "D", "D", renglones);
#include "business/journal/Asientos.h"
#include "data/Recordset.h"
#include "data/Session.h"
#include "platform/db/Value.h"

#include <cstdint>
#include <functional>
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

// A grid cell as an entry line reads it: an amount (0 when empty or not a number), a rate (1 also when
// 0 or negative), the first two characters of a code or the rest after them, trimmed.
db::Currency MontoCelda(const std::string& t);
db::Currency TasaCelda(const std::string& t);
std::string MitadCodigo(const std::string& t, bool primera);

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
    std::uint8_t estadoDoc = 0;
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
// The same on an account the document chose for the value.
void AgregarRenglonesValorEnCuenta(const ContextoAsiento& k, const std::string& cuenta, const ValorAsiento& v,
                                   const std::string& lado, const std::string& ladoAlza,
                                   std::vector<business::RenglonAsiento>& renglones);

// The ledger account of a value paid out (the payment order's, the canje's outgoing ones): cash and
// deposits from the desk's cash; a received cheque from its bank's pre-printed account, else the desk's
// third-party cheques; an own cheque still in the company's hands (state 0) from its bank account, one
// already out from the desk's cash; card coupons alike with the desk's card key; a card of the company
// (origin 1) from its own account; an interdeposit from its bank account; the row's own account.
std::string CuentaValorEgreso(const ContextoAsiento& k, std::int32_t caja, const ValorAsiento& v);

// The voucher a current-account line pays, as the entry lookup takes it.
struct ComprobanteAsiento {
    std::int16_t sucursal = 0;
    std::int32_t caratula = 0;
    std::string tipo, codigo, letra;
    std::int16_t puntoVenta = 0;
    std::int32_t numero = 0;
    db::DateTime fecha = db::DateTime::date(1900, 1, 1);
    std::int16_t uen = 0;
    std::int32_t cuenta = 0;
};
// The date a current-account line converts at: in the dollar mode, for a peso line, the date of the
// entry that recorded the paid voucher, else the voucher's date, else the entry's own date; the entry's
// date for every other line.
db::DateTime FechaConversionAsiento(const ContextoAsiento& k, std::int16_t moneda,
                                    const ComprobanteAsiento& c);

// With PAR_CTB_CONTDCCTASCTES 3 or more a current-account line keeps only its key, side and account.
business::RenglonAsiento SinImportes(const business::RenglonAsiento& r);

// The "CUENTA_CORRIENTE" lines of the current-account lines the imputation by age wrote earlier in the
// same save (carátula `sucursal`-`caratula`, read on Graba_conexion): each on the side opposite to the
// line's, at its rate, converted at the paid voucher's date.
void AgregarRenglonesAntiguedad(const ContextoAsiento& k, std::int16_t sucursal, std::int32_t caratula,
                                std::vector<business::RenglonAsiento>& renglones);

// The "CONTABILIDAD" line of a D/C accounting row (the grid's columns through `celda`): its own side ("D"
// when empty), concept or typed account, currency, rate and bank voucher. `estricto` (the carátula
// documents', the value transfer's and the canje's): a concept that is not a number and a bank date that
// is not one raise instead of reading as 0 and as the empty date.
business::RenglonAsiento RenglonContable(const ContextoAsiento& k,
                                         const std::function<std::string(int)>& celda, bool estricto = false);

// A lookup of an account that never fails the entry: a failed read gives "" and the model decides.
std::string CuentaSiHay(const std::function<std::string()>& leer);

// The header of a carátula document's entry: its number, the entry date and the branch and carátula of
// `k`, the entity type of the voucher code (else of its type), the code's type, code and movement class,
// the accounting document the engine expands, the reference; no entity.
business::CabeceraAsiento CabeceraAsientoCaratula(const ContextoAsiento& k, std::int32_t asiento,
                                                  data::Recordset& codComprobante,
                                                  data::Recordset& tipComprobante,
                                                  data::Recordset& docContable,
                                                  const std::string& referencia);

// The ledger account of a value a carátula moves between desks (the value transfer's values, the canje's
// incoming ones but deposits): cash from the desk's cash; a received cheque or card coupon (origin 0) from
// its bank's pre-printed account, else the desk's key; an own one (origin 1) from the desk's cash or card;
// a card coupon of class 4 from the desk's card (going out, of origin 0 or 1 only); "" otherwise. The
// lookups never fail.
std::string CuentaValorCaratula(const ContextoAsiento& k, std::int32_t caja, const ValorAsiento& v,
                                bool egreso);

// A cell of the row an entry line is built from, read as plain text or with a format ("DD/MM/AAAA").
using CeldaAsiento = std::function<std::string(int columna, const char* formato)>;
// A voucher date cell: the empty date when blank, 01/01/1900 when it holds no date.
db::DateTime FechaComprobanteAsiento(const ContextoAsiento& k, const std::string& ddmmaaaa);
// The bank movement a ledger line of a third party's voucher names, read from the accounting grid's
// bank columns: the voucher code split into type and concept, key, division, detail and both dates
// (a date that does not read is `vacia`).
void PonerMovimientoBancarioRenglon(business::RenglonAsiento& r, const CeldaAsiento& celda,
                                    const db::DateTime& vacia);

// The columns of a current-account grid that differ between documents; the rest are the same in all:
// entity type 1, account 2 and 3, current-account code 4, voucher 5 to 9, grouping 12, date 13.
struct ColumnasCtaCteAsiento {
    int dh, moneda, cambio, pago, sucursalCaratula, caratula;
};
// The "CUENTA_CORRIENTE" line of an instalment paid: on the side opposite to the instalment's, on its
// grouping's account, the payment at its rate converted at the paid voucher's date (the entry's date but
// for a peso instalment in the dollar mode); only key, side and account without `conImportes`.
business::RenglonAsiento RenglonCtaCteAsiento(const ContextoAsiento& k, const CeldaAsiento& v,
                                              const ColumnasCtaCteAsiento& c, bool conImportes);

// The "CUENTA_CORRIENTE" line of a D/C note on a voucher code (the receipt's, the payment order's): on the
// side opposite to the note's, on the code's account (column 6) at the branch, the amount in the
// document's currency and rate; only key, side and account without `conImportes`.
business::RenglonAsiento RenglonDCCodigoAsiento(const ContextoAsiento& k, const CeldaAsiento& v, int dh,
                                                int monto, std::int16_t moneda, db::Currency cambio,
                                                bool conImportes);

// The columns of a sundry-voucher grid that differ between documents; the same in all: the voucher's
// branch 2, the voucher 4 to 8, its date 9.
struct ColumnasVariosAsiento {
    int moneda, cambio, pago, sucursalCaratula, uen, cuenta;
};
// The "FACTURAS_A_PAGAR" line of a sundry instalment paid, on `lado`, on the payable vouchers' account of
// the voucher's branch, the payment at its rate converted at the paid voucher's date.
business::RenglonAsiento RenglonVariosAsiento(const ContextoAsiento& k, const std::string& lado,
                                              const CeldaAsiento& v, const ColumnasVariosAsiento& c);

// The withholdings applied, rows 1 to `filas` (regime in column 3, amount in `aplicada`): one "H" line a
// row whose amount is not 0, on its regime's key, in the document's currency and rate.
void AgregarRenglonesRetencion(const ContextoAsiento& k, int filas,
                               const std::function<std::string(int fila, int columna)>& celda, int aplicada,
                               std::int16_t moneda, db::Currency cambio,
                               std::vector<business::RenglonAsiento>& renglones);

// The model key of a withholding's regime: "RETENCION_B4396", "RETENCION_G2784", "RETENCION_I18"; ""
// for any other, which the engine refuses.
std::string ClaveRetencionAsiento(const std::string& regimen);

}  // namespace documents
