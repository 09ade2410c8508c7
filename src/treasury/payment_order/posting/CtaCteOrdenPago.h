#pragma once
// The current-account posting of a payment order to accounts as its save takes it: the instalments the
// "Cta. Cte." rows pay with the vale each names (from the rows the lines were written from), and what
// the form read once at "Grabar" (the advance spread by age, the D/C notes, the order's own movement with its
// sources and the tax detail of its advance), and the posting from those records inside the save after the
// lines. What only the save knows (the carátula and order numbers, the note numbers drawn, the own cheques'
// numbers) it puts in itself.
//
//   CtaCteOrdenPagoGrabada r = ActCtasCtesOrdenPago(s, c, filasCtaCte, {caratula, ordenPago});
#include "data/Session.h"
#include "data/globals/Tesoreria.h"
#include "documents/posting/DCCtaCte.h"
#include "documents/posting/ImputacionAntiguedad.h"
#include "documents/posting/ImputacionCtaCte.h"
#include "documents/posting/MovimientoPropioCtaCte.h"
#include "platform/db/Value.h"
#include "treasury/payment_order/posting/DetalleOrdenPago.h"
#include "treasury/payment_order/posting/ValesOrdenPago.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace treasury::payment_order {

// A value row as a source of the own movement: the source without its detail and due date, the value
// line its detail is abbreviated from (the number of an own cheque drawn in the save put in by the
// save) and the value's own due date as the row shows it.
struct FuenteValorOrdenPago {
    documents::FuenteMovimientoPropio fuente;
    data::LineaValor registro;
    std::string vencimiento;
};

// A withholding regime's row the advance's tax detail takes its base from.
struct RegimenAnticipo {
    std::string codigo;          // the tax detail's CODCOMCONIMPOSITIV
    bool baseCalculada = false;  // income tax also takes the computed base when nothing was withheld
    db::Currency calculada, aplicada, retenido;
};

struct CtaCteOrdenPagoAGrabar {
    std::int16_t sucursal = 0;
    std::string fecha;       // "dd/mm/yyyy"
    std::string afectacion;  // the order's side (TCC_AFECTACION)
    // The advance spread by age (its document's carátula and line procedure the save puts in).
    documents::DocumentoAntiguedad antiguedad;
    // The D/C notes (the D/C tab stored), their numbers drawn by the D/C lines before.
    bool conNotas = false;
    documents::DocumentoDCCtaCte documentoNotas;
    std::vector<documents::NotaDCCtaCte> notas;
    // The own movement: none by totals (TCC_CTACTE_TOTVALORES not "0"); its voucher's number and
    // carátula come from the save, `aplicado` here without the advance applied by age.
    bool porTotales = false;
    documents::MovimientoPropioCtaCte movimiento;
    std::vector<FuenteValorOrdenPago> fuentesValores;
    std::vector<documents::FuenteMovimientoPropio> otrasFuentes;  // withholdings, then D/C accounting
    std::string referencia;                                       // " - " and the order's reference
    // The tax detail of the advance (to accounts only): the D/C credit total, the order's currency and rate.
    bool aCuentas = false;
    db::Currency creditoDC;
    std::int16_t moneda = 0;
    db::Currency cambio;
    std::vector<RegimenAnticipo> regimenes;
    // The payee's account, whose freight-voucher mark decides the vales' links.
    std::int16_t uenCuenta = 0;
    std::int32_t codigoCuenta = 0;
};

struct NumerosCtaCteOrdenPago {
    std::int32_t caratula = 0;
    std::int32_t ordenPago = 0;
};

// What the posting answers: the part of the advance applied by age and the vales it added up.
struct CtaCteOrdenPagoGrabada {
    db::Currency aplicado;
    std::vector<AcumuladoVale> vales;
};

// The advance spread by age, its lines numbered after `linea`; the part applied.
db::Currency ImputarAntiguedadOrdenPago(data::Session& s, documents::DocumentoAntiguedad d,
                                        std::int32_t caratula, std::int32_t& linea);

// The own movement (none by totals, or with a method of 3 or more, or when no piece was written);
// `aplicado` the part of the advance applied by age.
std::optional<documents::ClaveCtaCte> GrabarMovimientoPropioOrdenPago(data::Session& s,
                                                                      const CtaCteOrdenPagoAGrabar& c,
                                                                      const NumerosCtaCteOrdenPago& n,
                                                                      db::Currency aplicado);
// The sources of the own movement in their order: values (the due date and detail worked out), then
// the others.
std::vector<documents::FuenteMovimientoPropio> FuentesMovimientoPropioOrdenPago(
    data::Session& s, const CtaCteOrdenPagoAGrabar& c);
// The tax detail of the advance left open, on the own movement `clave`.
void GrabarImpuestosAnticipoOrdenPago(data::Session& s, const CtaCteOrdenPagoAGrabar& c,
                                      const documents::ClaveCtaCte& clave, db::Currency aplicado);

// The whole posting in its order: the instalments of the "Cta. Cte." rows, advance by age, D/C notes,
// own movement and the advance's tax detail, the vales' links. `movimientoPropio`, when set, stands for
// the own movement's writer.
CtaCteOrdenPagoGrabada ActCtasCtesOrdenPago(
    data::Session& s, const CtaCteOrdenPagoAGrabar& c, const GrillaGrabacion& ctaCte,
    const NumerosCtaCteOrdenPago& n,
    const std::function<std::optional<documents::ClaveCtaCte>()>& movimientoPropio = {});

}  // namespace treasury::payment_order
