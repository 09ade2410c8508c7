#pragma once
// The current-account posting the treasury documents share (the receipt, the payment order, the
// canje, the sundry payments): each instalment a row of the current-account grid pays is first checked
// under its lock for what it still owes (Verif_SaldoCuotaCtaCte: a second payment of a paid instalment
// refuses the save), then for cancellation, its exchange difference written (IECTASCTESDC with its
// audit row), its applied payment recorded (Alta_PagoAplicadoCtaCte, numbered after the voucher's
// highest), its paid total raised (Modi_NetoImputadoCtaCte) and the payment added to the per-currency
// table GLO_AcumuladosMoneda.
// Everything runs on Graba_conexion inside the document's save: the readers see what the save wrote
// before, and a failed read, a refusing procedure or a number another station took first raises, so
// the save rolls back.
//
//   documents::ImputacionCtaCte imputacion(s, {sucursal, caratula, "05/03/2024", "H"});
//   for (int fila = 1; fila <= n; ++fila) imputacion.Imputar(documents::CuotaImputadaFila(f, grid, fila, s));
#include "data/LlamadaListado.h"
#include "data/Session.h"
#include "platform/db/Value.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"
#include "treasury/library/ClaveComprobanteCtaCte.h"
#include "treasury/library/CuotasCtaCte.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace documents {

struct CuotaImputada;
struct PagoCuota;

// The document that pays: its carátula, the date of the payment ("dd/mm/yyyy") and its side (the
// code's TCC_AFECTACION: "H" for a receipt, "D" for a payment order).
struct DocumentoImputador {
    std::int16_t sucursal = 0;
    std::int32_t caratula = 0;
    std::string fecha;
    std::string afectacion;
    // The exchange difference of a payment, in place of ComprobanteDiferenciaCotizacion (a document
    // with rules of its own gives it).
    std::function<void(const CuotaImputada&, const PagoCuota&)> diferencia{};
    // The payments join GLO_AcumuladosMoneda (the current-account grids'; the sundry grids' do not).
    bool acumulaMonedas = true;
};

// One instalment a row pays: its key with the instalment, its side, currency, total in pesos, the
// balance in its currency, the rate it was issued at, the rate it is paid at and the payment in pesos.
struct CuotaImputada {
    treasury::ClaveComprobanteCtaCte clave;
    std::string afectacion;
    std::int16_t moneda = 0;
    db::Currency totalLocal, deuda, cambioOrigen, cambio, pagoLocal;
};

// The row of a current-account grid (the receipt's and the payment order's share their columns): an
// empty or non-numeric cell takes its default, the rates 1 also when 0 or negative, the currency the
// local one, the date the empty date.
CuotaImputada CuotaImputadaFila(ui::Form& form, ui::Grid& grid, int fila, data::Session& s);
// The same from a row read once: `celda` answers a column's text as the grid shows it (column 13, the
// date, as "dd/mm/yyyy").
CuotaImputada CuotaImputadaCeldas(const std::function<std::string(int columna)>& celda, data::Session& s);
// A grid's date cell as the postings read it: an empty cell is the empty date of the treasury
// parameters (PAR_GEN_FECHASINI), "dd/mm/yyyy", never a missing date.
std::string FechaCeldaOVacia(const std::string& celda, data::Session& s);

// What a row paid: in pesos, in the instalment's currency and whether it cancels the instalment.
struct PagoCuota {
    db::Currency local, moneda;
    bool cancela = false;
};

// The method of PAR_CTB_CONTDCCTASCTES: 0 by totals, 1 by rate, 2 by rate for the codes of an
// associated buy/sell group and by totals for the others; 3 or more posts no amounts and no
// differences.
std::int32_t MetodoDiferenciaCambio(data::Session& s);

// One payment's exchange difference: the side ("" none) and the amount in pesos.
struct DiferenciaCotizacion {
    std::string afectacion;
    db::Currency importe;
};
// The figures a difference is worked out from: P the payment in pesos, R its rate, T the
// instalment's issue value in pesos, E the payment in its currency, F the issue rate; H the pesos
// paid before and X the net of the earlier differences, read only when the method needs them.
struct DatosDiferencia {
    db::Currency P, R, T, E, F;
    bool cancela = false;
    std::function<db::Currency()> H, X;
};
// By totals (porCotizacion false) or by rate. `pagosLeidos` gets H when it was read (0 otherwise).
DiferenciaCotizacion CalcularDiferenciaCotizacion(bool porCotizacion, const DatosDiferencia& d,
                                                  db::Currency& pagosLeidos);

// The exchange difference of one payment, before its applied payment is recorded: nothing for an
// instalment in pesos, a code whose TCC_DIFERENCIACAMBIO is not 1 or a method of 3 or more; else the
// difference above DiferenciaCambioMinima is written (numbered after the instalment's highest) with
// its audit row.
void ComprobanteDiferenciaCotizacion(data::Session& s, const DocumentoImputador& d, const CuotaImputada& c,
                                     const PagoCuota& p);

// The posting of a document's imputed rows; it empties GLO_AcumuladosMoneda when it starts (unless
// it goes on from an earlier posting of the same save). The two procedures are prepared at the first
// row and run once per row.
class ImputacionCtaCte {
  public:
    ImputacionCtaCte(data::Session& s, DocumentoImputador d, bool vaciarAcumulados = true);

    // Pays one instalment: the payment (none with a method of 3 or more), cut or raised by less than
    // 0.01 to settle the instalment exactly, its difference, its applied payment and paid total, and
    // its currency's totals.
    PagoCuota Imputar(const CuotaImputada& c);

  private:
    // Refuses the whole save when the instalment cannot take the payment (cancelled, owing nothing, or
    // owing less than the payment: paid by another save since the row was selected, or typed above its
    // debt): Verif_SaldoCuotaCtaCte.
    // Answers whether the payment cancels the instalment, on the row the check read when it read one.
    bool verificarSaldo(const CuotaImputada& c, const PagoCuota& p, db::Currency& exceso);
    void registrarPago(const CuotaImputada& c, const PagoCuota& p);
    void sumarNeto(const CuotaImputada& c, const PagoCuota& p);

    data::Session& s_;
    DocumentoImputador d_;
    std::int32_t metodo_;
    std::optional<data::LlamadaListado> saldo_, pago_, neto_;
    treasury::NumeracionPagosComprobante numeros_;
};

// The key's ten values in call order from 1 (`desde`), its letter, concept kind and concept as
// they are (a key column, also when empty).
void PonerClaveCuota(data::LlamadaListado& q, std::int16_t desde, const treasury::ClaveComprobanteCtaCte& k);

}  // namespace documents
