/*
 * Writes the detail lines of a payment order from its grids: current account, D/C notes, sundry
 * vouchers, withholdings and accounting. Each writer hands GrabarLineasFilas a row count, a group
 * and a listing section, plus a callback that fills one line's record and returns the text its
 * listing copy shows. A grid marked as not available writes nothing. Some rows do more than store
 * a line: they take the request they came from as paid, draw note numbers, record monthly
 * withholdings or write bank movements. Those effects happen row by row, so a row that raises
 * comes after the earlier rows' effects.
 */
#include "treasury/payment_order/posting/DetalleOrdenPago.h"

#include "data/Recordset.h"
#include "data/config/ErrorEjecucion.h"
#include "documents/CopiaCaratula.h"
#include "documents/GrabacionComprobante.h"
#include "documents/accounting_grid/GrillaRenglonesContables.h"
#include "documents/posting/LineasContablesCaratula.h"
#include "platform/os/Text.h"
#include "treasury/library/CodigosComprobante.h"
#include "treasury/library/ListadoCaratula.h"
#include "treasury/library/MovimientoBancarioCaratula.h"
#include "treasury/library/Parametros.h"
#include "treasury/library/ReferenciasImputacion.h"
#include "treasury/library/TablasReferencia.h"
#include "treasury/payment_order/posting/ColumnasOrdenPago.h"
#include "treasury/payment_order/posting/EstadoPop.h"
#include "treasury/payment_order/posting/LineasOrdenPago.h"

#include <optional>
#include <string>

namespace treasury::payment_order {

namespace {

using db::Value;

// The run-time error of a text that is no number.
constexpr std::int32_t kErrorTipos = 13;
// The D/C grid's note number, account, code and detail.
constexpr int kColNumeroNota = 1, kColCuenta = 2, kColCodigo = 6, kColDetalle = 14;
// The current-account code a note takes when its voucher code names none.
constexpr const char* kCodigoCtaCteNotas = "3";

// A cell as a whole number: 0 when it is empty or holds anything else.
long long numero(const std::string& t) {
    // Lenient reading for cells where a bad text may pass as 0; where that would hide a mistake,
    // numeroEstricto is used.
    return documents::NumeroCopia(t).value_or(0);
}
// A cell that must hold a whole number when it holds anything: 0 when empty.
long long numeroEstricto(const std::string& t, const char* columna) {
    // Blank means nothing was entered and gives 0, but a text such as "12a" raises a type error
    // naming the column, so it cannot pass for an empty cell.
    if (os::Trim(t).empty()) return 0;
    const std::optional<long long> n = documents::NumeroCopia(t);
    if (!n)
        throw config::ErrorEjecucion(kErrorTipos,
                                     std::string("No coinciden los tipos: ") + columna + " \"" + t + "\"");
    return *n;
}
bool esMonto(const std::string& t) {
    return db::Currency::parse(os::Trim(t)).has_value();
}
bool esMontoNoVacio(const std::string& t) {
    // The blank test comes first, so a blank cell is no amount whatever the parser makes of an
    // empty text.
    return !os::Trim(t).empty() && esMonto(t);
}
std::string siEsMonto(const std::string& t) {
    return esMontoNoVacio(t) ? t : std::string();
}
std::string desde(const std::string& t, std::size_t i) {
    // std::string::substr throws when the start lies past the end, so a short text gives an empty
    // rest instead: "ND05" from 2 gives "05", "N" gives nothing.
    return t.size() > i ? t.substr(i) : std::string();
}

// The code's name the line's copy shows; none without a type and a code.
std::string denominacion(data::Session& s, const std::string& tipo, const std::string& codigo) {
    return tipo.empty() || codigo.empty() ? std::string()
                                          : ObtenerDenominacionCodComprobante(s, tipo, codigo);
}

// The request a row came from taken by the paying order.
void tomarPop(data::Session& s, RegistroImputacion& r, const ClaveLineasOrdenPago& k, long long uen,
              long long caratula) {
    // Links both sides: the line records the request, and the request is marked as paid with the
    // branch and carátula of the paying order. The first needs the line's record, so this is
    // called from within a row's callback.
    PonerPopLinea(r, true, static_cast<std::int16_t>(uen), static_cast<std::int32_t>(caratula));
    CambiarEstadoPop(s, static_cast<std::int16_t>(uen), static_cast<std::int32_t>(caratula), kPopPagado,
                     k.sucursalPago, k.caratulaPago);
}

int cantidad(const GrillaGrabacion& g) {
    // A grid that is not available counts as empty even if it still holds rows.
    return g.disponible ? static_cast<int>(g.filas.size()) : 0;
}

}  // namespace

const std::string& FilaGrabacion::celda(int columna) const {
    // The empty text is static because the method returns a reference, which must outlive the
    // call. Columns count from 1, so index 0 is never served, and a column past the row's end
    // reads as empty rather than failing.
    static const std::string vacia;
    return columna > 0 && static_cast<std::size_t>(columna) < celdas.size() ? celdas[columna] : vacia;
}

// Writes the instalments paid from the "Cta. Cte." tab. When lines carry requests and `uenPop` and
// `caratulaPop` are both above 0, that request is marked as paid once, before the rows and even if
// there are none; rows can then take requests of their own.
void GrabarLineasCtaCte(data::Session& s, const GrillaGrabacion& g, const ClaveLineasOrdenPago& k,
                        std::int16_t uenPop, std::int32_t caratulaPop) {
    if (!g.disponible) return;
    const bool conPop = LineasConPop(s);
    if (conPop && uenPop > 0 && caratulaPop > 0)
        CambiarEstadoPop(s, uenPop, caratulaPop, kPopPagado, k.sucursalPago, k.caratulaPago);
    const std::string fechaVacia = FechaVaciaLst(s);
    GrabarLineasFilas(
        s, {cantidad(g), grupos::CtaCte, seccionlst::CtaCte}, k.uen, k.caratula,
        [&](int fila, RegistroImputacion& r, bool pop) {
            // The callback counts rows from 1 and the vector from 0; `f.fila` is the number the
            // row itself carries, used in what goes back to the user's grid.
            const FilaGrabacion& f = g.filas[static_cast<std::size_t>(fila - 1)];
            const auto celda = [&](int columna) { return f.celda(columna); };
            const std::string tipo = celda(5), codigo = celda(6), letra = celda(7), fecha = celda(13);
            const long long puntoVenta = numero(celda(8)), numeroComprobante = numero(celda(9));
            r.poner(campoimp::TipoEntidad, Value(celda(1)));
            // The entity's code joins two numbers, column 2 in a width of 5 and column 3 in a
            // width of 10. Keeping the widths fixed is what lets the two be told apart in one
            // text.
            r.poner(campoimp::CodigoEntidad, Value(documents::CerosCopia(numero(celda(2)), 5) +
                                                   documents::CerosCopia(numero(celda(3)), 10)));
            r.poner(campoimp::CodigoCtaCte, Value(celda(4)));
            r.poner(campoimp::TipoConCtaCte, Value(tipo));
            r.poner(campoimp::ConceptoCtaCte, Value(codigo));
            r.poner(campoimp::FechaMovimiento, Value(fecha));
            r.directo(campoimp::ClaveMovimiento, letra.substr(0, 1) + documents::CerosCopia(puntoVenta, 5) +
                                                     documents::CerosCopia(numeroComprobante, 10));
            const long long cuota = numero(celda(15));
            // A text that is no amount becomes instalment 1, while a typed 0 stays 0. That is why
            // the amount test is needed beside the number, which is 0 in both cases.
            r.poner(campoimp::DivisMovimiento,
                    Value(std::to_string(cuota == 0 && !esMonto(celda(15)) ? 1 : cuota)));
            r.poner(campoimp::Afectacion, Value(celda(17)));
            r.poner(campoimp::Agrupacion, Value(celda(12)));
            r.poner(campoimp::Moneda, Value(celda(colctacte::Moneda)));
            const std::string cambio = celda(colctacte::Cambio);
            // A rate that does not read as an amount is stored as empty instead of being passed on
            // as text.
            r.poner(campoimp::Cambio, Value(esMonto(cambio) ? cambio : std::string()));
            r.poner(campoimp::DeudaMoneda, Value(esMonto(celda(20)) ? celda(20) : std::string()));
            r.poner(campoimp::DeudaLocal, Value(celda(24)));
            PonerPagoLinea(r, documents::MontoCopia(celda(colctacte::Pago)), celda(colctacte::Pago), cambio,
                           celda(21), celda(22), f.fila, "Cta. Cte.");
            // The reference: the vale's tag, else the request's; the voucher; the row's own text.
            const std::string letraVale = celda(27);
            // The vale and request cells are read strictly, unlike the voucher's above: they
            // decide the line's tag, its link to the vale and which request is taken as paid, so
            // an unreadable one must stop the save. This comes before the request's state is
            // touched.
            const long long uenVale = numeroEstricto(celda(28), "Uen Vale"),
                            numeroVale = numeroEstricto(celda(29), "Numero Vale");
            const long long uenFila = numeroEstricto(celda(colctacte::UenPop), "Uen Pop"),
                            caratulaFila = numeroEstricto(celda(colctacte::CaratulaPop), "Caratula Pop"),
                            numeroPop = numeroEstricto(celda(colctacte::NumeroPop), "Numero Pop");
            std::string etiqueta = EtiquetaVale(letraVale, uenVale, numeroVale);
            if (etiqueta.empty()) etiqueta = EtiquetaPedido(uenFila, numeroPop);
            std::string referencia = ConEtiqueta(
                etiqueta, DescripcionComprobante(tipo, codigo, letra, puntoVenta, numeroComprobante, fecha));
            const std::string extra = FiltrarReferenciaComprobante(tipo, celda(14));
            if (!extra.empty()) referencia += "-" + extra;
            r.directo(campoimp::Referencia, referencia);
            // The vale's key is stored just when letter, UEN and number are all there; a partial
            // vale would give a key that names none.
            if (!letraVale.empty() && uenVale > 0 && numeroVale > 0)
                r.poner(campoimp::BanClaveMovimiento, Value(ClaveVale(letraVale, uenVale, numeroVale)));
            r.poner(campoimp::BanFechaMovimiento, Value(fechaVacia));
            r.poner(campoimp::BanFechaVencimiento, Value(fechaVacia));
            // Taken after the line is filled, so a cell that fails above raises before the row's
            // request changes state.
            if (pop) tomarPop(s, r, k, uenFila, caratulaFila);
            return denominacion(s, tipo, codigo);
        });
}

// Writes one line per debit or credit note and draws each note's number as it goes. It has to run
// before the current-account posting of the same notes, which needs the numbers handed back
// through `numerada`.
void GrabarLineasDCCtaCte(data::Session& s, const GrillaGrabacion& g, const ClaveLineasOrdenPago& k,
                          const NotasDCOrdenPago& d) {
    if (!g.disponible) return;
    const Value pesos = ParametroIE(s, "PAR_GEN_MONEDAPESOS");
    data::Recordset codigoDC;
    GrabarLineasFilas(
        s, {cantidad(g), grupos::DCCtaCte, seccionlst::DCCtaCte}, k.uen, k.caratula,
        [&](int fila, RegistroImputacion& r, bool) {
            const FilaGrabacion& f = g.filas[static_cast<std::size_t>(fila - 1)];
            const auto celda = [&](int columna) { return f.celda(columna); };
            r.poner(campoimp::TipoEntidad, Value("1"));
            // "UU" and the account after it; both 0 unless the whole cell is a number.
            const std::string cuenta = celda(kColCuenta);
            // The test covers the whole cell, so "0112345" gives 1 and 12345, while "01A2345"
            // gives 0 and 0 rather than half an account.
            const bool conCuenta = documents::NumeroCopia(cuenta).has_value();
            r.poner(campoimp::CodigoEntidad,
                    Value(documents::CerosCopia(conCuenta ? numero(cuenta.substr(0, 2)) : 0, 5) +
                          documents::CerosCopia(conCuenta ? numero(desde(cuenta, 2)) : 0, 10)));
            const std::string codigoCompleto = celda(kColCodigo), tipo = codigoCompleto.substr(0, 2),
                              codigo = desde(codigoCompleto, 2);
            // The recordset is shared by the rows, so it is emptied first; otherwise a row without
            // a full code would pick up the current-account code of the row before it.
            codigoDC.reset();
            if (!tipo.empty() && !codigo.empty()) AbrirCodComprobante(s, tipo, codigo, codigoDC);
            const Value codigoCtaCte = data::CampoSiHay(&codigoDC, "TCC_CODIGOCTACTE");
            r.poner(campoimp::CodigoCtaCte,
                    Value(codigoCtaCte.isNull() ? std::string(kCodigoCtaCteNotas) : codigoCtaCte.toText()));
            r.poner(campoimp::TipoConCtaCte, Value(tipo));
            r.poner(campoimp::ConceptoCtaCte, Value(codigo));
            r.poner(campoimp::FechaMovimiento, Value(d.fecha));
            // One number per row, in row order; none fails the save, so no two notes share a key.
            const std::int32_t nota =
                documents::NumeroDebCreCuentas(s, "IEMFRMOrdenesPago_SsprDCCtaCte_GrabarDetalle", d.sucursal);
            // The number goes back under the row's own number in the grid, not its position here,
            // so the caller can put it on the right row.
            if (d.numerada) d.numerada(f.fila, std::to_string(nota));
            // The letter has two values and the side is stored as typed: "D" gives letter "D", and
            // another side, "H" or blank included, gives "C".
            const std::string lado = celda(coldcctacte::DH), letra = lado == "D" ? "D" : "C";
            r.directo(campoimp::ClaveMovimiento,
                      letra + documents::CerosCopia(d.sucursal, 5) + documents::CerosCopia(nota, 10));
            r.poner(campoimp::DivisMovimiento, Value("1"));
            r.poner(campoimp::Afectacion, Value(lado));
            r.poner(campoimp::Agrupacion, Value(d.agrupacion));
            r.poner(campoimp::Moneda, pesos);
            r.poner(campoimp::Cambio, Value("1"));
            // Notes are in pesos at a rate of 1, so gross and net, in currency and in local, are
            // one and the same amount.
            const std::string monto = documents::MontoCopia(celda(coldcctacte::Monto)).toString();
            for (int p :
                 {campoimp::BrutoMoneda, campoimp::BrutoLocal, campoimp::NetoMoneda, campoimp::NetoLocal})
                r.poner(p, Value(monto));
            // With code "ND05", side "D", branch 1 and note 48 the reference starts
            // "ND-05-D-1-48-", followed by the date and, if the row has one, its detail.
            std::string referencia = tipo + "-" + codigo + "-" + letra + "-" + std::to_string(d.sucursal) +
                                     "-" + std::to_string(nota) + "-" + d.fecha;
            if (!celda(kColDetalle).empty()) referencia += "-" + celda(kColDetalle);
            r.directo(campoimp::Referencia, referencia);
            return denominacion(s, tipo, codigo);
        });
    codigoDC.reset();
}

// Writes the sundry vouchers paid. They belong to no account, so the entity code is 0 and the
// current-account code 1. Cells are read more leniently than on the "Cta. Cte." tab: a request
// cell that is no number counts as 0 instead of raising.
void GrabarLineasVarios(data::Session& s, const GrillaGrabacion& g, const ClaveLineasOrdenPago& k) {
    if (!g.disponible) return;
    GrabarLineasFilas(
        s, {cantidad(g), grupos::Varios, seccionlst::Varios}, k.uen, k.caratula,
        [&](int fila, RegistroImputacion& r, bool pop) {
            const FilaGrabacion& f = g.filas[static_cast<std::size_t>(fila - 1)];
            const auto celda = [&](int columna) { return f.celda(columna); };
            const std::string tipo = celda(4), codigo = celda(5), letra = celda(6), fecha = celda(9);
            const long long puntoVenta = numero(celda(7)), numeroComprobante = numero(celda(8));
            r.poner(campoimp::TipoEntidad, ParametroIE(s, "PAR_ENT_VARIOS"));
            r.poner(campoimp::CodigoEntidad, Value("0"));
            r.poner(campoimp::CodigoCtaCte, Value("1"));
            r.poner(campoimp::TipoConCtaCte, Value(tipo));
            r.poner(campoimp::ConceptoCtaCte, Value(codigo));
            r.poner(campoimp::FechaMovimiento, Value(fecha));
            // The key comes from columns 2 and 3, not from the voucher's letter, point of sale and
            // number, which go into the reference alone.
            r.directo(campoimp::ClaveMovimiento, documents::CerosCopia(numero(celda(2)), 5) +
                                                     documents::CerosCopia(numero(celda(3)), 10));
            const std::optional<long long> cuota = documents::NumeroCopia(celda(11));
            // A cell without a whole number means instalment 1; a typed 0 is kept as 0.
            r.poner(campoimp::DivisMovimiento, Value(std::to_string(cuota ? *cuota : 1)));
            const std::string lado = celda(colvarios::DH);
            r.poner(campoimp::Afectacion, Value(lado));
            // Listed on the other side, as the order's print shows what it pays.
            if (!lado.empty()) r.ponerCopia(campoimp::Afectacion, Value(lado == "D" ? "H" : "D"));
            r.poner(campoimp::Agrupacion, Value("0"));
            r.poner(campoimp::Moneda, Value(celda(14)));
            const std::string cambio = celda(colvarios::Cambio);
            r.poner(campoimp::Cambio, Value(siEsMonto(cambio)));
            r.poner(campoimp::DeudaMoneda, Value(siEsMonto(celda(16))));
            r.poner(campoimp::DeudaLocal, Value(celda(20)));
            const std::string pago = celda(colvarios::Pago);
            // A blank or unreadable payment counts as 0. The amount's own text is then passed on
            // in place of the cell's, so the line's text and amount cannot differ.
            const db::Currency local = esMontoNoVacio(pago) ? documents::MontoCopia(pago) : db::Currency{};
            PonerPagoLinea(r, local, local.toString(), cambio, celda(17), celda(18), f.fila, "Varios");
            const long long uenFila = numero(celda(colvarios::UenPop)),
                            caratulaFila = numero(celda(colvarios::CaratulaPop)),
                            numeroPop = numero(celda(25));
            std::string referencia =
                DescripcionComprobante(tipo, codigo, letra, puntoVenta, numeroComprobante, fecha);
            const std::string extra = FiltrarReferenciaComprobante(tipo, celda(10));
            if (!extra.empty()) referencia += "-" + extra;
            r.directo(campoimp::Referencia, ConEtiqueta(EtiquetaPedido(uenFila, numeroPop), referencia));
            if (pop) tomarPop(s, r, k, uenFila, caratulaFila);
            return denominacion(s, tipo, codigo);
        });
}

// Decides what a withholding row leaves behind: a line when something was withheld or computed, a
// listing copy when something was withheld, and a monthly record when the order makes entries and
// something was withheld. With 0 withheld and 150 computed, the row gets a line but no copy. Cells
// that are no amount count as 0.
RetencionOrdenPago RetencionOrdenPagoFila(int fila, const documents::CeldasRetencion& c, bool asientos) {
    const auto monto = [](const std::string& t) {
        return db::Currency::parse(os::trimSpaces(t)).value_or(db::Currency{});
    };
    const bool aplicada = monto(c.retAplicada) > db::Currency{};
    RetencionOrdenPago r{fila, c};
    r.linea = aplicada || monto(c.retCalculada) > db::Currency{};
    r.copia = aplicada;
    // An income-tax row with a base and no withholding still counts its base for the month.
    r.mensual = asientos && (aplicada || (c.codigo == "G2784" && monto(c.baseCalculada) > db::Currency{}));
    return r;
}

// Works in two passes over the same rows, first the lines and then the monthly records, each
// following the marks RetencionOrdenPagoFila set. `numerada` is told each number drawn for a
// monthly record, with its row and column.
void GrabarRetencionesOrdenPago(
    data::Session& s, const RetencionesOrdenPagoAGrabar& k, const ClaveLineasOrdenPago& c,
    const std::function<void(int fila, int columna, const std::string& numero)>& numerada) {
    if (!k.disponible) return;
    const auto fila = [&](int n) -> const RetencionOrdenPago& {
        return k.filas[static_cast<std::size_t>(n - 1)];
    };
    GrabarLineasFilas(s,
                      {static_cast<int>(k.filas.size()), grupos::Retenciones, seccionlst::Retenciones,
                       [&](int n) { return fila(n).linea; }, [&](int n) { return fila(n).copia; }},
                      c.uen, c.caratula, [&](int n, RegistroImputacion& r, bool) {
                          return documents::PonerLineaRetencion(s, fila(n).celdas, r, k.fecha, "D");
                      });
    for (const RetencionOrdenPago& f : k.filas) {
        // A row may be monthly without having had a line above: one of code "G2784" with a base
        // but nothing withheld or computed.
        if (!f.mensual) continue;
        // Copied afresh for each row, so the carátula and the numbering callback set here do not
        // stay in the subject's shared data.
        documents::RetencionMensualAGrabar m = k.sujeto;
        m.caratula = c.caratula;
        const int n = f.fila;
        // The callback holds this turn's variables by reference, so it must not be kept or called
        // after GrabarRetencionMensual returns.
        m.numerar = [&](int columna, const std::string& numero) {
            if (numerada) numerada(n, columna, numero);
        };
        documents::GrabarRetencionMensual(s, m, f.celdas);
    }
}

// Writes the accounting rows, and for a bank row its bank movement as well. `movimientos` is the
// caller's running count of bank movements: it goes on from the value passed in and is left
// raised, so movements written elsewhere under the same carátula can go on from it.
void GrabarLineasContablesOrdenPago(data::Session& s, const ContablesOrdenPagoAGrabar& g,
                                    const ClaveLineasOrdenPago& k, const std::string& fecha,
                                    std::int32_t ordenPago, long& movimientos) {
    namespace col = documents::col;
    constexpr const char* kPaso = "IEMFRMOrdenesPago_SsprDCContabilidad_GrabarDetalle";
    constexpr const char* kNumeroBancario = "el número de débito/crédito bancario";
    if (!g.disponible) return;
    // An error met while the rows were read is kept and takes one extra turn at the end. With 3
    // good rows and an error there are 4 turns: three lines are written and the fourth raises the
    // error again.
    const int filas = static_cast<int>(g.filas.size()) + (g.error ? 1 : 0);
    const std::string vacia = FechaVaciaLst(s);
    GrabarLineasFilas(
        s, {filas, grupos::DCContabilidad, seccionlst::DCContabilidad}, k.uen, k.caratula,
        [&](int fila, RegistroImputacion& r, bool pop) {
            if (fila > static_cast<int>(g.filas.size())) std::rethrow_exception(g.error);
            const ContableOrdenPago& f = g.filas[static_cast<std::size_t>(fila - 1)];
            // A row naming neither concept nor account has nothing to be posted to, so it stops
            // the save with its row number.
            if (f.sinCuenta)
                throw config::ErrorEjecucion(1, "La fila " + std::to_string(fila) +
                                                    " de Contabilidad no tiene concepto ni cuenta contable.");
            const documents::CeldasFila& c = f.fila.celdas;
            const documents::ImputacionContable& imp = f.imputacion;
            r.poner(campoimp::TipoEntidad, ParametroIE(s, "PAR_ENT_CONTABILIDAD"));
            r.poner(campoimp::CodigoEntidad, Value("0"));
            r.poner(campoimp::CodigoCtaCte, Value("1"));
            r.poner(campoimp::TipoConCtaCte, Value("CB"));
            // The type is "CB" in both cases; the code tells a concept ("CT") from a ledger
            // account ("CB").
            r.poner(campoimp::ConceptoCtaCte, Value(imp.esConcepto ? "CT" : "CB"));
            r.poner(campoimp::FechaMovimiento, Value(fecha));
            r.directo(campoimp::ClaveMovimiento, imp.clave);
            r.poner(campoimp::DivisMovimiento, Value("1"));
            const std::string lado = c(col::DH);
            r.poner(campoimp::Afectacion, Value(lado));
            // The listing shows every side but "D" as a credit.
            if (!lado.empty()) r.ponerCopia(campoimp::Afectacion, Value(lado == "D" ? "D" : "H"));
            r.poner(campoimp::Agrupacion, Value("0"));
            const documents::MonedaContable& m = f.fila.moneda;
            r.poner(campoimp::Moneda, Value(m.moneda));
            r.poner(campoimp::Cambio, Value(m.cambio));
            // In local currency both amounts come from the same column. Otherwise the currency
            // amount has a column of its own, and the local one is still taken from the row rather
            // than worked out from the rate.
            r.poner(campoimp::NetoMoneda, Value(m.local ? c(col::Monto) : c(col::MontoUss)));
            r.poner(campoimp::NetoLocal, Value(c(col::Monto)));
            // The request's three cells stand together in columns 24, 25 and 26, the last one
            // holding its number.
            const long long uenPop = numero(c(coldccontab::UenPop)),
                            caratulaPop = numero(c(coldccontab::CaratulaPop)),
                            numeroPop = numero(c(coldccontab::Cantidad));
            r.directo(campoimp::Referencia, ConEtiqueta(EtiquetaPedido(uenPop, numeroPop), imp.nombre));
            const bool bancaria = c(col::Bancaria) == "B";
            MovimientoBancarioCaratula mov;
            if (bancaria) {
                // A concept's key is not an account, so the bank movement is given an empty
                // account for it.
                mov = documents::MovimientoBancarioFilaContable(
                    s, c, imp.esConcepto ? std::string() : imp.clave, m);
                // The line and the bank movement share these dates, so the empty-date value is put
                // in before either is written.
                if (mov.fechaMovimiento.empty()) mov.fechaMovimiento = vacia;
                if (mov.fechaVencimiento.empty()) mov.fechaVencimiento = vacia;
                r.poner(campoimp::BanTipoConCtaCte, Value(mov.tipo));
                r.poner(campoimp::BanConceptoCtaCte, Value(mov.codigo));
                r.poner(campoimp::BanClaveMovimiento, Value(c(col::BanClaveComp)));
                r.poner(campoimp::BanDivisMovimiento, Value(c(col::BanDivComp)));
                r.poner(campoimp::BanDetalle, Value(c(col::BanDetalleComp)));
                r.poner(campoimp::BanFechaMovimiento, Value(mov.fechaMovimiento));
                r.poner(campoimp::BanFechaVencimiento, Value(mov.fechaVencimiento));
            }
            // Same two steps as tomarPop, on the row's own UEN and carátula.
            if (pop) {
                PonerPopLinea(r, pop, static_cast<std::int16_t>(uenPop),
                              static_cast<std::int32_t>(caratulaPop));
                CambiarEstadoPop(s, static_cast<std::int16_t>(uenPop), static_cast<std::int32_t>(caratulaPop),
                                 kPopPagado, k.sucursalPago, k.caratulaPago);
            }
            if (bancaria) {
                // A bank voucher without its key takes the numerator's; without a number the save stops,
                // so that no movement is keyed by the order alone.
                const std::string tipeado = c(col::BanClaveComp);
                // The numerator is drawn just when no key was typed, so a typed key uses up no
                // number.
                std::int32_t numerado = 0;
                if (tipeado.empty()) {
                    numerado = documents::NumeradorSucursal(
                        s, kPaso, k.sucursalPago, "NUMERADOR_DEBCRE_BANCARIOS",
                        "Numeración de un Debito/Credito Bancario", kNumeroBancario);
                }
                // Raised before use, so the first movement after a count of 2 is number 3, and the
                // count tells apart the movements of one order.
                ++movimientos;
                mov.numero =
                    documents::NumeroMovimientoBancario(tipeado, numerado, k.sucursalPago, k.caratulaPago,
                                                        static_cast<std::int16_t>(movimientos));
                mov.sucursal = k.sucursalPago;
                mov.caratula = k.caratulaPago;
                // The movement carries the order's number as its document, while its own number
                // comes from the typed or drawn key.
                mov.numeroDocumento = std::to_string(ordenPago);
                GrabarMovimientoBancarioCaratula(s, mov);
            }
            // The listing copy shows the code as the user sees it, not the internal key stored on
            // the line.
            return imp.codigoVisible;
        });
}

}  // namespace treasury::payment_order
