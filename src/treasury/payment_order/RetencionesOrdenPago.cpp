/*
 * Works out the tax withholdings of a payment order in two phases: it adds the grid rows that the
 * payee kind and its vouchers call for, then computes and writes the rows one by one. A second
 * entry point recomputes a single row from the base typed in it. Both take from regla what a row's
 * concept needs, so a change there reaches the full computation and the recompute alike. The class
 * code in the row chooses the tax: "B4396" for IIBB, "G2784" for income tax and "I18" for VAT. One
 * reader and one monotributo result serve a whole computation.
 */
#include "treasury/payment_order/RetencionesOrdenPago.h"

#include "documents/GrillaRetenciones.h"
#include "forms/ValorControl.h"
#include "platform/os/Text.h"
#include "treasury/library/CalculoImpuestos.h"
#include "treasury/library/FallosLectura.h"
#include "treasury/library/Impuestos.h"
#include "treasury/library/ImpuestosCtaCte.h"
#include "treasury/library/Retenciones.h"
#include "treasury/payment_order/IEMFRMOrdenesPago.h"

#include <optional>

namespace treasury::payment_order {

namespace {

using documents::ComprobanteImputado;
using documents::kRegimenReservado;
using documents::kSinRegimen;
using documents::LecturasRetencion;
using documents::ResultadoRetencion;
namespace col = documents::colretencion;

// The monotributo test runs only while this implementation is in force on the payment order's
// date.
constexpr std::int16_t kImplementacionMonotributo = 12;
constexpr std::int16_t kMonotributista = 4;

// On a current account this gates the payee's own income-tax concept; the concepts by letter and
// the monotributo ones are computed without asking it.
bool esGananciasRetiene(std::int16_t situacion) {
    return situacion == kGananciasInscripto || situacion == kGananciasNoInscripto;
}

// A regime of a voucher code that names a concept (neither 0 nor one of the reserved values).
bool regimenValido(std::int16_t r) {
    return r != 0 && r != kSinRegimen && r != kRegimenReservado;
}

// Whole pesos scaled to Currency units, so the limits compare exactly with the totals read.
db::Currency pesos(std::int64_t n) {
    return db::Currency::fromUnits(n * db::Currency::kScale);
}

// The voucher's regime for the concept asked: its code's, the payee's concept standing in on a current
// account where the code records none; under "G2784" and "I18" a letter "M" counts only for 101 and
// 201 and a letter "A" invoice (classes 56 to 58) only for 301, each past the concept's minimum, and the
// monotributo concepts count for every other voucher.
std::int16_t regimenOrden(LecturasRetencion& l, const ComprobanteImputado& c, std::int16_t impuesto,
                          std::int16_t concepto, const std::string& codigo, bool ctaCte,
                          std::int16_t conceptoPago) {
    // The payee's concept replaces only kSinRegimen: a code that records 0 or kRegimenReservado
    // keeps that value, and off a current account nothing is replaced.
    auto delCodigo = [&] {
        const std::int16_t r = l.Regimen(c.tipo, c.codigo, impuesto);
        return ctaCte && r == kSinRegimen ? conceptoPago : r;
    };
    // IIBB leaves here, so the voucher's letter has no bearing on it.
    if (codigo != "G2784" && codigo != "I18") return delCodigo();
    const std::string letra = os::asciiUpper(os::Trim(c.letra));
    if (letra == "M")
        return concepto == 101 || concepto == 201 ? documents::RegimenPorMinimo(l, c, codigo, concepto)
                                                  : kSinRegimen;
    // A letter "A" voucher of another class, such as a note, goes on to the rule below: under
    // "G2784" it counts for 104 but not automatically for 301.
    if (letra == "A" && documents::EsClaseFactura(c.claseMov))
        return concepto == 301 ? documents::RegimenPorMinimo(l, c, codigo, 301) : kSinRegimen;
    const bool propio =
        codigo == "G2784" ? concepto == 104 || concepto == 105 : concepto == 102 || concepto == 103;
    // Answering with the concept asked is what makes the voucher count for it, whatever regime its
    // code records.
    return propio ? concepto : delCodigo();
}

// Chooses how the vouchers enter the base before summing them. On a current account the
// monotributo concepts 104, 105 and VAT 102 use the Pago form and VAT 103 the Cero form; the rest
// stay on Guardada. Concept 104 under "G2784" is thus Pago for a supplier's account and Guardada
// for Varios. The sum also leaves the vouchers' tax in impuestoOut.
db::Currency baseOrden(LecturasRetencion& l, const std::vector<ComprobanteImputado>& comprobantes,
                       std::int16_t impuesto, std::int16_t concepto, const std::string& codigo, bool ctaCte,
                       std::int16_t conceptoPago, db::Currency& impuestoOut) {
    documents::BaseComprobante forma = documents::BaseComprobante::Guardada;
    if (ctaCte &&
        ((codigo == "G2784" && (concepto == 104 || concepto == 105)) || (codigo == "I18" && concepto == 102)))
        forma = documents::BaseComprobante::Pago;
    if (ctaCte && codigo == "I18" && concepto == 103) forma = documents::BaseComprobante::Cero;
    return documents::SumarBaseRetencion(
        l, comprobantes, concepto, codigo, forma,
        [&](const ComprobanteImputado& c) {
            return regimenOrden(l, c, impuesto, concepto, codigo, ctaCte, conceptoPago);
        },
        impuestoOut);
}

// The monotributo test of a monotributista payee: whether its totals of the twelve months ending on the
// payment order's date pass a limit, and which income-tax concept that brings (104 services, 105 the
// sale of goods when it is the larger). Read once per computation.
class Monotributo {
  public:
    explicit Monotributo(const DatosRetencionOrden& d) : d_(d) {}
    // 0 when the payee is withheld on no monotributo concept.
    std::int16_t ConceptoGanancias(data::Session& s) {
        if (!leido_) leer(s);
        return concepto_;
    }

  private:
    void leer(data::Session& s) {
        // Set before the early return, so a payee outside the test is remembered too. The concept
        // cannot serve as the mark, since 0 is a valid answer.
        leido_ = true;
        const std::optional<db::DateTime>& f = d_.d.fechaIngreso;
        if (d_.d.cuenta.situacionIva != kMonotributista ||
            !documents::ImplementacionVigente(s, kImplementacionMonotributo, f))
            return;
        // From the same day a year before, the day after it, to the date.
        db::DateTime antes = db::DateTime::date(f->year - 1, f->month, f->day);
        // Only 29 February can be missing a year earlier. For 29/02/2024 the day falls back to
        // 28/02/2023 and the range runs from 01/03/2023; for 15/05/2024 it runs from 16/05/2023.
        if (!antes.valid()) antes = db::DateTime::date(f->year - 1, f->month, f->day - 1);
        const db::DateTime desde = db::DateTime::fromSerial(antes.toSerial() + 1);
        const db::DateTime hasta = f->dateOnly();
        const db::Currency servicios =
            ObtenerTotalServiciosCtaCte(s, d_.uenMaestro, d_.codigoMaestro, desde, hasta, 0);
        const db::Currency ventas =
            ObtenerTotalEnajenacionCtaCte(s, d_.uenMaestro, d_.codigoMaestro, desde, hasta, 0);
        // A total equal to its limit does not pass it. Once either limit is passed, the larger
        // total decides the concept, not the limit that was passed: services of 900 and sales of
        // 700 give 104 even when only the sales went over, and a tie also gives 104.
        if (servicios > pesos(kLimiteServiciosMonotributo) || ventas > pesos(kLimiteEnajenacionMonotributo))
            concepto_ = servicios < ventas ? 105 : 104;
    }
    // A reference, so the order's data must outlive this object.
    const DatosRetencionOrden& d_;
    bool leido_ = false;
    std::int16_t concepto_ = 0;
};

// Phase one: a row for every regime and concept the payee kind needs.
void agregarFilas(LecturasRetencion& l, const documents::GrillaLineas& g, const DatosRetencionOrden& o,
                  Monotributo& mono) {
    data::Session& s = g.s;
    const documents::DatosRetencion& d = o.d;
    const documents::CuentaRetenciones& a = d.cuenta;
    const bool ctaCte = EsPagoCtaCte(o.pagoA), varios = o.pagoA == pagoa::Varios;
    std::vector<std::int16_t> lista;
    // On a current account the payee's own regime is the gate: with 0, the regimes of its
    // vouchers' codes add no IIBB row either.
    if (ctaCte && a.regimenIIBB != 0) {
        lista.push_back(a.regimenIIBB);
        documents::AgregarRegimenesComprobantes(l, d.comprobantes, kImpuestoRetencionIIBB, false, lista);
    } else if (o.pagoA == pagoa::ConceptosEgresos && regimenValido(o.regimenIIBBCodigo)) {
        lista.push_back(o.regimenIIBBCodigo);
    } else if (varios) {
        documents::AgregarRegimenesComprobantes(l, d.comprobantes, kImpuestoRetencionIIBB, false, lista);
    }
    // ClasePorCodigo gives null for a code it does not know. The result is used untested here, so
    // the three literals in this function must remain known codes.
    documents::AgregarFilasFaltantes(g, *documents::ClasePorCodigo("B4396"), lista);
    // An egress concept ends here with at most its IIBB row; income tax and VAT rows are for
    // current accounts and Varios.
    if (!ctaCte && !varios) return;
    const std::vector<std::int16_t> porLetra =
        documents::ConceptosPorLetra(s, d.comprobantes, d.fechaIngreso);
    const bool monotributista = a.situacionIva == kMonotributista;
    // The list is shared by the three taxes and must be emptied between them, or an IIBB regime
    // would be added as an income-tax concept.
    lista.clear();
    // A monotributista gets no row from the account's own concept, only those by letter and by the
    // monotributo test below.
    if (ctaCte && !monotributista && esGananciasRetiene(a.situacionGanancias)) {
        lista.push_back(a.conceptoGanancias);
        documents::AgregarRegimenesComprobantes(l, d.comprobantes, kImpuestoRetencionGanancias, true, lista);
    }
    for (std::int16_t c : porLetra) documents::AgregarConcepto(lista, c);
    if (ctaCte && mono.ConceptoGanancias(s) != 0)
        documents::AgregarConcepto(lista, mono.ConceptoGanancias(s));
    documents::AgregarFilasFaltantes(g, *documents::ClasePorCodigo("G2784"), lista);
    lista.clear();
    if (ctaCte && !monotributista && a.regimenIVA != 0) {
        lista.push_back(a.regimenIVA);
        documents::AgregarRegimenesComprobantes(l, d.comprobantes, kImpuestoRetencionIVA, false, lista);
    }
    for (std::int16_t c : porLetra) documents::AgregarConcepto(lista, c);
    // Either monotributo concept, 104 or 105, brings VAT concept 102. Concept 103 is not added
    // here, though regla computes a row that carries it.
    if (ctaCte && mono.ConceptoGanancias(s) != 0) documents::AgregarConcepto(lista, 102);
    documents::AgregarFilasFaltantes(g, *documents::ClasePorCodigo("I18"), lista);
}

// What a row's concept needs of its tax for the payee kind, as the computation and the recompute
// share it: whether anything is computed, the account's regime the base's vouchers stand for, the
// income-tax status and month accumulation, whether the advance payment adds to the base, and the
// alternative rate.
struct Regla {
    // When false, the row is still written, with the result's amounts left at their defaults.
    bool calcula = false;
    std::int16_t conceptoPago = 0;
    // The default serves the concepts that do not depend on the account's income-tax status, such
    // as 101 or 104; only the ordinary income-tax concepts replace it.
    std::int16_t estado = kGananciasInscripto;
    bool acumuladoMes = false;
    bool anticipo = false;
};

// Besides the returned rule it sets r.alternativa, and only on the row of the account's own
// regime. With account IIBB regime 5 and rows 5 and 8, both are computed, but only row 5 takes the
// advance payment and the alternative rate.
Regla regla(const std::string& codigo, std::int16_t n, const DatosRetencionOrden& o, ResultadoRetencion& r) {
    const documents::DatosRetencion& d = o.d;
    const documents::CuentaRetenciones& a = d.cuenta;
    const bool dn = esConceptoDN1575(n);
    Regla x;
    if (EsPagoCtaCte(o.pagoA)) {
        if (codigo == "B4396") {
            x.conceptoPago = a.regimenIIBB;
            x.calcula = a.regimenIIBB != 0 && n != 0;
            if (x.calcula && n == a.regimenIIBB) {
                x.anticipo = true;
                r.alternativa = documents::CodigoTasaAlternativa(d.fechaIngreso, a.venceIIBB, a.tasaIIBB);
            }
        } else if (codigo == "G2784") {
            x.conceptoPago = a.conceptoGanancias;
            // Tested before the income-tax status, so these concepts are computed even for a payee
            // whose status withholds nothing. Those of 101, 201 and 301 leave the advance payment
            // out, as they rest on the vouchers alone.
            if (dn || n == 104 || n == 105) {
                x.calcula = true;
                x.anticipo = !dn;
            } else if (esGananciasRetiene(a.situacionGanancias)) {
                x.calcula = true;
                x.estado = a.situacionGanancias;
                x.acumuladoMes = true;
                if (n == a.conceptoGanancias) {
                    x.anticipo = true;
                    r.alternativa =
                        documents::CodigoTasaAlternativa(d.fechaIngreso, a.venceGanancias, a.tasaGanancias);
                }
            }
        } else {
            x.conceptoPago = a.regimenIVA;
            if (dn || n == 102 || n == 103) {
                x.calcula = true;
                // Concept 103 takes no advance payment, and its vouchers enter with the Cero form
                // in baseOrden.
                x.anticipo = n == 102;
            } else if (a.regimenIVA != 0 && n != 0) {
                x.calcula = true;
                if (n == a.regimenIVA) {
                    x.anticipo = true;
                    r.alternativa = documents::CodigoTasaAlternativa(d.fechaIngreso, a.venceIVA, a.tasaIVA);
                }
            }
        }
    } else if (o.pagoA == pagoa::ConceptosEgresos) {
        x.calcula = codigo == "B4396" && regimenValido(o.regimenIIBBCodigo) && n != 0;
    } else if (o.pagoA == pagoa::Varios) {
        // Varios has no account behind it: any IIBB regime is computed, but income tax and VAT
        // only for 101, 201 and 301.
        x.calcula = codigo == "B4396" ? n != 0 : dn;
    }
    return x;
}

// Phase two: one row recomputed on the payment.
void calcularFila(LecturasRetencion& l, const documents::GrillaLineas& g, int fila,
                  const DatosRetencionOrden& o) {
    const std::string codigo = os::Trim(forms::ObtenerCelda(g.form, g.grid, fila, col::Codigo, false, ""));
    const documents::ClaseRetencion* k = documents::ClasePorCodigo(codigo);
    // A row whose code names no class is left as it stands.
    if (!k) return;
    const std::int16_t n = documents::ConceptoFila(g, fila);
    ResultadoRetencion r;
    const Regla x = regla(codigo, n, o, r);
    db::Currency t;
    if (x.calcula) {
        if (o.pagoA == pagoa::ConceptosEgresos) {
            // The egress concept's regime withholds on the values paid.
            if (n == o.regimenIIBBCodigo) r.base = o.valores;
        } else if (EsPagoCtaCte(o.pagoA)) {
            r.base =
                CalcularBaseRetencionCtaCte(l, o.d.comprobantes, k->impuesto, n, codigo, x.conceptoPago, t);
        } else {
            r.base = CalcularBaseRetencionVarios(l, o.d.comprobantes, k->impuesto, n, codigo, t);
        }
        // The advance payment has no voucher, so it is added after the sum and leaves the
        // vouchers' tax in t unchanged.
        if (x.anticipo) r.base = r.base + o.anticipo;
        documents::CalcularImporteRetencion(g.s, codigo, n, x.estado, x.acumuladoMes, o.d, t, r);
    }
    documents::EscribirRetencionCalculada(g, fila, n, r);
}

}  // namespace

// The range is inclusive and relies on the current-account kinds having consecutive values.
bool EsPagoCtaCte(long pagoA) {
    return pagoA >= pagoa::CtaCteProveedores && pagoA <= pagoa::CtaCtePrestadores;
}

db::Currency CalcularBaseRetencionCtaCte(LecturasRetencion& l,
                                         const std::vector<ComprobanteImputado>& comprobantes,
                                         std::int16_t impuesto, std::int16_t concepto,
                                         const std::string& codigo, std::int16_t conceptoPago,
                                         db::Currency& impuestoOut) {
    return baseOrden(l, comprobantes, impuesto, concepto, codigo, true, conceptoPago, impuestoOut);
}

db::Currency CalcularBaseRetencionVarios(LecturasRetencion& l,
                                         const std::vector<ComprobanteImputado>& comprobantes,
                                         std::int16_t impuesto, std::int16_t concepto,
                                         const std::string& codigo, db::Currency& impuestoOut) {
    // Without a current account no payee concept stands in, so the 0 is not used.
    return baseOrden(l, comprobantes, impuesto, concepto, codigo, false, 0, impuestoOut);
}

void CalcularRetencionesOrden(const documents::GrillaLineas& g, const DatosRetencionOrden& d) {
    VigilanciaLecturas v;
    LecturasRetencion l(g.s, d.d.tipoRetencion);
    Monotributo mono(d);
    agregarFilas(l, g, d, mono);
    v.Verificar();
    // Counted after phase one so that the rows just added are computed too.
    const int n = documents::FilasDatos(g);
    for (int fila = 1; fila <= n; ++fila) {
        calcularFila(l, g, fila, d);
        v.Verificar();
    }
}

void RecalcularRetencionOrden(const documents::GrillaLineas& g, int fila, const DatosRetencionOrden& o) {
    VigilanciaLecturas v;
    LecturasRetencion l(g.s, o.d.tipoRetencion);
    const std::string codigo = os::Trim(forms::ObtenerCelda(g.form, g.grid, fila, col::Codigo, false, ""));
    if (!documents::ClasePorCodigo(codigo)) return;
    const std::int16_t n = documents::ConceptoFila(g, fila);
    ResultadoRetencion r;
    Regla x = regla(codigo, n, o, r);
    if (x.calcula) {
        // The typed base is taken whole: the advance payment is not added again, even where the
        // rule asks for it.
        r.base = documents::BaseAplicadaFila(g, fila);
        db::Currency t;
        // VAT of 101, 201 and 301: the vouchers' tax in the typed base's proportion; on a current
        // account a typed base above the computed one withholds nothing.
        if (codigo == "I18" && esConceptoDN1575(n) && r.base.units > 0) {
            db::Currency impuesto;
            const db::Currency calculada =
                EsPagoCtaCte(o.pagoA)
                    ? CalcularBaseRetencionCtaCte(l, o.d.comprobantes, kImpuestoRetencionIVA, n, codigo,
                                                  x.conceptoPago, impuesto)
                    : CalcularBaseRetencionVarios(l, o.d.comprobantes, kImpuestoRetencionIVA, n, codigo,
                                                  impuesto);
            // With a computed base of 1000 and a tax of 210, a typed base of 500 carries a tax of
            // 105. A computed base of zero gives no tax and avoids the division.
            t = calculada.units > 0 ? proporcion(r.base, impuesto, calculada) : db::Currency{};
            // A typed 1200 against a computed 1000 stops the calculation on a current account; on
            // Varios it goes on, with a tax of 252.
            if (EsPagoCtaCte(o.pagoA) && calculada < r.base) x.calcula = false;
        }
        if (x.calcula)
            documents::CalcularImporteRetencion(g.s, codigo, n, x.estado, x.acumuladoMes, o.d, t, r);
    }
    // The reads are checked before the row is written, so a failure raised here leaves the row
    // unchanged.
    v.Verificar();
    documents::EscribirRetencionRecalculada(g, fila, n, r);
}

}  // namespace treasury::payment_order
