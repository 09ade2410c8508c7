/*
 * Posts a payment order to the current account inside the save, in an order where each step feeds
 * the next. The instalments are imputed row by row while their vales are added up, and then the
 * advance is spread by age. The amount that step applies goes into the order's own movement and
 * lowers the base of the advance's tax detail. The own movement's key is what the tax detail and
 * the vales' links hang from, so without that movement the posting ends early.
 */
#include "treasury/payment_order/posting/CtaCteOrdenPago.h"

#include "data/Grabacion.h"
#include "documents/CopiaCaratula.h"
#include "documents/posting/ImpuestoCtaCte.h"
#include "platform/db/Rounding.h"
#include "treasury/library/Asientos.h"
#include "treasury/library/CuotasCtaCte.h"
#include "treasury/library/LineaValor.h"
#include "treasury/library/Parametros.h"
#include "treasury/payment_order/posting/LineasOrdenPago.h"

namespace treasury::payment_order {

namespace {

using db::Currency;
using db::Value;

// A value due this many days before the egress date or earlier falls due on the egress date.
constexpr double kDiasVencimientoAnterior = 7;

}  // namespace

// `d` is taken by value because the save's carátula and the line callbacks are put into it.
// `linea` goes in as the last line number used and is handed on by reference to the imputation.
db::Currency ImputarAntiguedadOrdenPago(data::Session& s, documents::DocumentoAntiguedad d,
                                        std::int32_t caratula, std::int32_t& linea) {
    d.documento.caratula = caratula;
    const bool conPop = LineasConPop(s);
    // One flag picks both the line procedure and what each line gets, so the two must keep
    // agreeing. The lines come from no request, hence UEN and carátula 0.
    d.llamada = LlamadaLineasOrdenPago(conPop);
    d.completarLinea = [conPop](RegistroImputacion& r) { PonerPopLinea(r, conPop, 0, 0); };
    return documents::ActCtasCtes_ImputacionAntiguedad(s, d, linea);
}

std::vector<documents::FuenteMovimientoPropio> FuentesMovimientoPropioOrdenPago(
    data::Session& s, const CtaCteOrdenPagoAGrabar& c) {
    std::vector<documents::FuenteMovimientoPropio> fuentes;
    const std::optional<db::DateTime> egreso = db::DateTime::parse(c.fecha);
    for (const FuenteValorOrdenPago& v : c.fuentesValores) {
        documents::FuenteMovimientoPropio f = v.fuente;
        f.vencimiento = c.fecha;
        // A value keeps its own due date unless it lies over a week before the egress date or in a
        // closed current-account period.
        const std::optional<db::DateTime> vence = db::DateTime::parse(v.vencimiento);
        // The difference is in whole days, value minus egress: -7 keeps the value's own date, -8
        // falls back to the egress date already set. When the egress date does not parse, just the
        // closed period is checked; when the value's does not, the egress date stays.
        if (vence &&
            !(egreso &&
              vence->dateOnly().toSerial() - egreso->dateOnly().toSerial() < -kDiasVencimientoAnterior) &&
            !EsPeriodoCerradoCtaCte(s, data::ConexionGrabacion(s), vence->dateOnly()))
            f.vencimiento = vence->ddmmyyyy();
        f.detalle = ArmarDetalleAbreviadoValor(s, v.registro) + c.referencia;
        fuentes.push_back(std::move(f));
    }
    fuentes.insert(fuentes.end(), c.otrasFuentes.begin(), c.otrasFuentes.end());
    return fuentes;
}

std::optional<documents::ClaveCtaCte> GrabarMovimientoPropioOrdenPago(data::Session& s,
                                                                      const CtaCteOrdenPagoAGrabar& c,
                                                                      const NumerosCtaCteOrdenPago& n,
                                                                      db::Currency aplicado) {
    // Returning no key here also leaves out the advance's tax detail and the vales' links, which
    // the caller hangs from it.
    if (documents::MetodoDiferenciaCambio(s) >= 3 || c.porTotales) return std::nullopt;
    documents::MovimientoPropioCtaCte m = c.movimiento;
    m.clave.NUMEROCBANTE = Value(n.ordenPago);
    // The form's figure lacks what was applied by age, so 300 there and 200 by age are posted as
    // 500.
    m.aplicado = m.aplicado + aplicado;
    m.caratula = n.caratula;
    if (documents::GrabarMovimientoPropio(s, m, FuentesMovimientoPropioOrdenPago(s, c)) == 0)
        return std::nullopt;
    return m.clave;
}

// Writes one tax line per regime on the part of the advance still open, with the rate and the
// amounts at 0 and just the base filled in. Nothing is written when the advance is used up or the
// branch generates no entries.
void GrabarImpuestosAnticipoOrdenPago(data::Session& s, const CtaCteOrdenPagoAGrabar& c,
                                      const documents::ClaveCtaCte& clave, db::Currency aplicado) {
    if (!c.aCuentas) return;
    const Currency F = c.creditoDC - aplicado;
    if (!(F > Currency{}) || !GeneraAsientosSucursal(s, c.sucursal)) return;
    const Currency uno = Currency::fromUnits(Currency::kScale);
    // A rate of 0 or less counts as 1, so the division below cannot be by zero.
    const Currency cambio = c.cambio > Currency{} ? c.cambio : uno;
    const bool enOtraMoneda = cambio != uno && c.moneda != ParametroIE(s, "PAR_GEN_MONEDAPESOS").toInt32Or(0);
    documents::EscritorImpuestoCtaCte impuestos(s);
    for (const RegimenAnticipo& r : c.regimenes) {
        Currency base;
        if (r.retenido > Currency{})
            base = r.aplicada;
        else if (r.baseCalculada && r.calculada > Currency{})
            base = r.calculada;
        // The base is capped at the open advance. With 1000 open, a base of 1500 becomes 1000 and
        // one of 600 stays 600, which at a rate of 4 in another currency is stored as 150. A
        // regime with no base is skipped.
        if (!(base < F)) base = F;
        if (!(base > Currency{})) continue;
        documents::ImpuestoCtaCte i;
        i.Clave = clave;
        i.CODCOMCONIMPOSITIV = Value(r.codigo);
        i.BASEIMPONIBLE = Value(enOtraMoneda ? db::divideHalfEven(base, cambio) : base);
        i.TASA = i.TOTALIMPUESTO = i.IMPORTE = i.SALDO = Value(Currency{});
        i.UEN = Value(s.GLO_CodigoUEN);
        impuestos.escribir(i);
    }
}

CtaCteOrdenPagoGrabada ActCtasCtesOrdenPago(
    data::Session& s, const CtaCteOrdenPagoAGrabar& c, const GrillaGrabacion& ctaCte,
    const NumerosCtaCteOrdenPago& n,
    const std::function<std::optional<documents::ClaveCtaCte>()>& movimientoPropio) {
    CtaCteOrdenPagoGrabada r;
    documents::ImputacionCtaCte imputacion(s, {c.sucursal, n.caratula, c.fecha, c.afectacion});
    // A tab the save does not store posts nothing either: the deletion takes back only what the stored
    // lines name.
    const std::vector<FilaGrabacion> ninguna;
    const std::vector<FilaGrabacion>& filas = ctaCte.disponible ? ctaCte.filas : ninguna;
    for (const FilaGrabacion& f : filas) {
        const documents::CuotaImputada cuota =
            documents::CuotaImputadaCeldas([&](int columna) { return f.celda(columna); }, s);
        const documents::PagoCuota pago = imputacion.Imputar(cuota);
        const auto numero = [&](int columna) { return documents::NumeroCopia(f.celda(columna)).value_or(0); };
        // Each row's payment in local currency is added to the vale named in columns 27 to 34,
        // with cells that are no number read as 0.
        AcumularVale(r.vales,
                     {f.celda(27),
                      static_cast<std::int16_t>(numero(28)),
                      static_cast<std::int32_t>(numero(29)),
                      static_cast<std::int16_t>(numero(30)),
                      static_cast<std::int32_t>(numero(31)),
                      documents::FechaCeldaOVacia(f.celda(32), s),
                      static_cast<std::int16_t>(numero(33)),
                      static_cast<std::int32_t>(numero(34)),
                      {}},
                     pago.local, cuota.afectacion);
    }
    std::int32_t linea = static_cast<std::int32_t>(filas.size());
    r.aplicado = ImputarAntiguedadOrdenPago(s, c.antiguedad, n.caratula, linea);
    if (c.conNotas) {
        documents::DocumentoDCCtaCte d = c.documentoNotas;
        d.caratula = n.caratula;
        documents::ActCtasCtes_DCCtaCte(s, d, c.notas, false);
    }
    // The freight links and the advance's tax detail name the order's own movement: none written, none
    // of them.
    const std::optional<documents::ClaveCtaCte> propio =
        movimientoPropio ? movimientoPropio() : GrabarMovimientoPropioOrdenPago(s, c, n, r.aplicado);
    if (propio) GrabarImpuestosAnticipoOrdenPago(s, c, *propio, r.aplicado);
    if (!propio || r.vales.empty()) return r;
    // The links are written last because they need the vales added up above and the own movement's
    // key, and just for an account marked for them.
    if (VinculaVales(s, c.uenCuenta, c.codigoCuenta))
        GrabarVinculosVales(s, r.vales, *propio, c.sucursal, n.caratula, c.afectacion);
    return r;
}

}  // namespace treasury::payment_order
