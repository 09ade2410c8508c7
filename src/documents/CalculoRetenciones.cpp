/*
 * Fills and recomputes a withholdings grid from the vouchers a document pays. CalcularRetenciones
 * first adds the rows that the account's regimes, the voucher codes and the voucher letters call
 * for, then finds a base and an amount row by row. The base comes from regimenComprobante, which
 * decides whether a voucher counts, and from BaseCuota and SumarBaseRetencion;
 * CalcularImporteRetencion turns it into an amount. One LecturasRetencion is built per computation
 * and passed down, so repeated reads are answered from memory. RecalcularFilaRetencion starts
 * instead from the base typed in the row, and the edited mark it leaves is respected by later full
 * runs.
 */
#include "documents/CalculoRetenciones.h"

#include "data/Numeradores.h"
#include "documents/EncabezadoTesoreria.h"
#include "documents/GrillaRetenciones.h"
#include "forms/DefinicionTabla.h"
#include "forms/ValorControl.h"
#include "platform/os/Text.h"
#include "treasury/library/CalculoImpuestos.h"
#include "treasury/library/ClaveComprobanteCtaCte.h"
#include "treasury/library/CuotasCtaCte.h"
#include "treasury/library/FallosLectura.h"
#include "treasury/library/Impuestos.h"
#include "treasury/library/ImpuestosCtaCte.h"
#include "treasury/library/Parametros.h"
#include "treasury/library/Retenciones.h"

#include <algorithm>
#include <charconv>
#include <string_view>

namespace documents {

namespace col = colretencion;

namespace {

// The current-account key of a paid voucher.
treasury::ClaveComprobanteCtaCte clave(const ComprobanteImputado& c) {
    // Both the tax-line read and the total read of LecturasRetencion build their key here, so base
    // and total belong to the same voucher.
    treasury::ClaveComprobanteCtaCte k;
    k.TipoEntidad = c.tipoEntidad;
    k.UenCuenta = c.uen;
    k.CodigoCuenta = c.cuenta;
    k.CodigoCtaCte = c.ctacte;
    k.TipoConcepto = c.tipo;
    k.Concepto = c.codigo;
    k.Letra = c.letra;
    k.PuntoVenta = c.puntoVenta;
    k.Numero = c.numero;
    k.Fecha = c.fecha;
    return k;
}

// The implementations that decide the concepts of the letter rule.
constexpr std::int16_t kImplementacionDN1575 = 13, kImplementacionM201 = 32, kImplementacion104 = 12;
// Code for "an alternative rate of 0 is in force". A plain 0 cannot say that, since it already
// means that no alternative applies. A real alternative rate of 999 would be taken for it.
constexpr std::int64_t kTasaCero = 999;

// The amount 1 in scaled units. It serves as the neutral exchange rate and as the divisor or
// factor that lets treasury::proporcion do a plain multiplication or division.
const db::Currency kUno = db::Currency::fromUnits(db::Currency::kScale);

db::Currency codigoTasaCero() {
    return db::Currency::fromUnits(kTasaCero * db::Currency::kScale);
}

// The whole trimmed text must be an integer: " 301 " gives 301, while "", "30x" and a number too
// large for int give 0.
int numero(std::string_view t) {
    t = os::trimSpaces(t);
    int n = 0;
    const auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), n);
    return !t.empty() && ec == std::errc() && p == t.data() + t.size() ? n : 0;
}

db::Currency monto(const std::string& t) {
    return db::Currency::parse(os::trimSpaces(t)).value_or(db::Currency{});
}

std::string celda(const GrillaLineas& g, int fila, int columna) {
    return forms::ObtenerCelda(g.form, g.grid, fila, columna, false, "");
}

void poner(const GrillaLineas& g, int fila, int columna, std::string valor) {
    forms::AsignarCelda(g.form, g.grid, g.tabla, fila, columna, false, "", valor);
}
void poner(const GrillaLineas& g, int fila, int columna, db::Currency valor) {
    poner(g, fila, columna, valor.toString());
}

db::Value campo(const data::Recordset* rs, const char* nombre) {
    return data::CampoSiHay(rs, nombre);
}
// A missing or null column reads as 0, which the regime checks take as "the account has no
// regime".
std::int16_t entero(const data::Recordset* rs, const char* nombre) {
    const db::Value v = campo(rs, nombre);
    return v.isNull() ? std::int16_t{0} : static_cast<std::int16_t>(v.toInt32Or(0));
}
db::Currency importe(const data::Recordset* rs, const char* nombre) {
    const db::Value v = campo(rs, nombre);
    return v.isNull() ? db::Currency{} : v.toCurrency();
}
// Null and empty text both become "no date", so callers need to test only the optional.
std::optional<db::DateTime> fecha(const data::Recordset* rs, const char* nombre) {
    const db::Value v = campo(rs, nombre);
    if (v.isNull() || v.toText().empty()) return std::nullopt;
    return v.toDate();
}

// Letters are compared trimmed and in upper case, so "m " counts as "M".
std::string letraMayuscula(const std::string& l) {
    return os::asciiUpper(os::Trim(l));
}

// Phase one: a row for every regime and concept that applies.
void agregarFilas(LecturasRetencion& l, const GrillaLineas& g, const DatosRetencion& d) {
    const CuentaRetenciones& a = d.cuenta;
    // Worked out once and used for both income tax and VAT below; IIBB has no letter concepts.
    const std::vector<std::int16_t> porLetra = ConceptosPorLetra(g.s, d.comprobantes, d.fechaIngreso);
    if (a.regimenIIBB != 0) {
        // The account's own regime goes in first, so its missing row is added ahead of those the
        // vouchers bring. The list stays free of duplicates because later entries go through
        // AgregarConcepto.
        std::vector<std::int16_t> lista{a.regimenIIBB};
        AgregarRegimenesComprobantes(l, d.comprobantes, treasury::kImpuestoRetencionIIBB, false, lista);
        AgregarFilasFaltantes(g, *ClasePorCodigo("B4396"), lista);
    }
    // Stays empty unless the account's status is one of the two that withhold. The letter concepts
    // are added after that test and so reach the grid under any status, which matches aplica
    // accepting them before it looks at the status.
    std::vector<std::int16_t> ganancias;
    if (a.situacionGanancias == treasury::kGananciasInscripto ||
        a.situacionGanancias == treasury::kGananciasNoInscripto) {
        ganancias.push_back(a.conceptoGanancias);
        // Zero is accepted here (`true`), unlike for IIBB and VAT: 0 is a usable income-tax
        // concept, whereas for the other two taxes it means no regime.
        AgregarRegimenesComprobantes(l, d.comprobantes, treasury::kImpuestoRetencionGanancias, true,
                                     ganancias);
    }
    for (std::int16_t c : porLetra) AgregarConcepto(ganancias, c);
    AgregarFilasFaltantes(g, *ClasePorCodigo("G2784"), ganancias);
    std::vector<std::int16_t> iva;
    if (a.regimenIVA != 0) {
        iva.push_back(a.regimenIVA);
        AgregarRegimenesComprobantes(l, d.comprobantes, treasury::kImpuestoRetencionIVA, false, iva);
    }
    // As with income tax, the letter concepts get a VAT row even when the account has no VAT
    // regime.
    for (std::int16_t c : porLetra) AgregarConcepto(iva, c);
    AgregarFilasFaltantes(g, *ClasePorCodigo("I18"), iva);
}

// The month key of the accumulation: 20240315 gives "202403", no date gives "".
std::string anioMes(const std::optional<db::DateTime>& f) {
    return f ? f->yyyymmdd().substr(0, 6) : "";
}

// The receipt's withholding of a row: the letter concepts under status 1 without the month's
// accumulation, the others under the account's status with it.
void calcular(data::Session& s, const std::string& codigo, std::int16_t c, const DatosRetencion& d,
              db::Currency t, ResultadoRetencion& r) {
    // The one flag drives both choices: a letter concept forces the status and also switches the
    // month's accumulation off.
    const bool dn = treasury::esConceptoDN1575(c);
    CalcularImporteRetencion(s, codigo, c, dn ? treasury::kGananciasInscripto : d.cuenta.situacionGanancias,
                             !dn, d, t, r);
}

// Whether the row's tax and concept are computed for this account, and the alternative-rate code and
// account regime of its base.
bool aplica(const std::string& codigo, std::int16_t c, const DatosRetencion& d, db::Currency& alternativa,
            std::int16_t& regimen) {
    const CuentaRetenciones& a = d.cuenta;
    // Cleared before any exit, so a row that does not apply, or one under a concept other than the
    // account's, never carries an alternative rate.
    alternativa = {};
    if (!d.ctaCte) return false;
    const bool dn = treasury::esConceptoDN1575(c);
    if (codigo == "B4396") {
        regimen = a.regimenIIBB;
        // Concept 0 is refused for IIBB and VAT but not for income tax, where it can be a real
        // concept.
        if (a.regimenIIBB == 0 || c == 0) return false;
        // The alternative rate belongs to the account's own regime. With account regime 5, a row
        // of concept 5 may get it, while a row of concept 7 brought by a voucher runs on the
        // table's rate.
        if (c == a.regimenIIBB) alternativa = CodigoTasaAlternativa(d.fechaIngreso, a.venceIIBB, a.tasaIIBB);
        return true;
    }
    if (codigo == "G2784") {
        regimen = a.conceptoGanancias;
        // Must come before the status test: letter concepts are computed whatever the account's
        // income-tax status.
        if (dn) return true;
        if (a.situacionGanancias != treasury::kGananciasInscripto &&
            a.situacionGanancias != treasury::kGananciasNoInscripto)
            return false;
        if (c == a.conceptoGanancias)
            alternativa = CodigoTasaAlternativa(d.fechaIngreso, a.venceGanancias, a.tasaGanancias);
        return true;
    }
    // Any code other than the two above is handled as VAT, so callers look the code up with
    // ClasePorCodigo before trusting the result.
    regimen = a.regimenIVA;
    if (dn) return true;
    if (a.regimenIVA == 0 || c == 0) return false;
    if (c == a.regimenIVA) alternativa = CodigoTasaAlternativa(d.fechaIngreso, a.venceIVA, a.tasaIVA);
    return true;
}

// The rate mark of an alternative rate in force.
void marcarTasa(const GrillaLineas& g, int fila, db::Currency alternativa) {
    if (alternativa.units == 0) return;
    // Turns the code back into a readable rate: 999 is marked as 0, 3.5 as 3.5. Code 0 has already
    // returned, leaving the detail text as it was.
    const db::Currency tasa = alternativa == codigoTasaCero() ? db::Currency{} : alternativa;
    poner(g, fila, col::Retencion, treasury::AgregarTasaDetalle(celda(g, fila, col::Retencion), tasa));
}

// Shared by the full computation and the recompute of one row. A result left at its defaults
// writes zeros, which clears amounts from an earlier run.
void ponerAplicadas(const GrillaLineas& g, int fila, std::int16_t c, const ResultadoRetencion& r) {
    poner(g, fila, col::Tasa, r.tasa);
    poner(g, fila, col::Minimo, r.minimo);
    poner(g, fila, col::TasaExcedente, r.excedente);
    poner(g, fila, col::MontoFijo, r.fijo);
    poner(g, fila, col::Concepto, std::to_string(c));
    poner(g, fila, col::BaseAplicada, r.base);
    poner(g, fila, col::RetAplicada, r.retencion);
}

// The regime a voucher is of for the receipt's computation of a tax and concept (255: none): the
// voucher code's, the account's regime standing in where the code records none; under "G2784" and
// "I18" a letter "M" only for 101 and 201 and a voucher not of a letter "A" invoice only for 301, each
// past the concept's minimum.
std::int16_t regimenComprobante(LecturasRetencion& l, const ComprobanteImputado& c, std::int16_t impuesto,
                                std::int16_t concepto, const std::string& codigo,
                                std::int16_t regimenDefecto) {
    // Only 255 falls back to the default regime; a reserved 254 is passed on and later dropped by
    // SumarBaseRetencion. The default may itself be 255, and then the voucher does not count.
    auto delCodigo = [&] {
        const std::int16_t r = l.Regimen(c.tipo, c.codigo, impuesto);
        return r == kSinRegimen ? regimenDefecto : r;
    };
    // IIBB ignores the letter and goes by the voucher code alone.
    if (codigo != "G2784" && codigo != "I18") return delCodigo();
    const std::string letra = letraMayuscula(c.letra);
    // For a letter "M" voucher the answer depends on the concept being summed: asked for 201 it
    // may return 201, asked for an ordinary concept such as 5 it returns 255, so its base never
    // enters an ordinary row.
    if (letra == "M")
        return concepto == 101 || concepto == 201 ? RegimenPorMinimo(l, c, codigo, concepto) : kSinRegimen;
    if (letra == "A" && EsClaseFactura(c.claseMov)) return delCodigo();
    return concepto == 301 ? RegimenPorMinimo(l, c, codigo, 301) : kSinRegimen;
}

// Phase two: one row recomputed on the vouchers' base.
void calcularFila(LecturasRetencion& l, const GrillaLineas& g, int fila, const DatosRetencion& d) {
    const std::string codigo = os::Trim(celda(g, fila, col::Codigo));
    const ClaseRetencion* k = ClasePorCodigo(codigo);
    // Rows of an unknown code are left exactly as they stand.
    if (!k) return;
    const std::int16_t c = ConceptoFila(g, fila);
    // Starts at zeros and is written even when aplica refuses the row, so a row that no longer
    // applies shows 0 rather than its former amounts.
    ResultadoRetencion r;
    std::int16_t regimen = 0;
    db::Currency t;
    if (aplica(codigo, c, d, r.alternativa, regimen)) {
        // Also fills `t` with the vouchers' tax share, which must be ready before calcular because
        // the VAT calculator receives it.
        r.base = BaseRetencionComprobantes(l, d.comprobantes, k->impuesto, c, codigo, regimen, t);
        calcular(g.s, codigo, c, d, t, r);
    }
    EscribirRetencionCalculada(g, fila, c, r);
}

}  // namespace

void AgregarFilasRetencion(LecturasRetencion& l, const GrillaLineas& g, const DatosRetencion& d) {
    agregarFilas(l, g, d);
}

db::Currency BaseRetencionComprobantes(LecturasRetencion& l,
                                       const std::vector<ComprobanteImputado>& comprobantes,
                                       std::int16_t impuesto, std::int16_t concepto,
                                       const std::string& codigo, std::int16_t regimenDefecto,
                                       db::Currency& impuestoOut) {
    return SumarBaseRetencion(
        l, comprobantes, concepto, codigo, BaseComprobante::Guardada,
        [&](const ComprobanteImputado& c) {
            // The concept is passed in as well as compared afterwards, because the letter rule
            // answers differently for each concept.
            return regimenComprobante(l, c, impuesto, concepto, codigo, regimenDefecto);
        },
        impuestoOut);
}

CuentaRetenciones LeerCuentaRetenciones(const data::Recordset* rs) {
    CuentaRetenciones a;
    // Without a row the defaults stand: regimes 0 and no dates, so neither IIBB nor VAT is
    // withheld on the account's own regime.
    if (!data::TieneFila(rs)) return a;
    a.regimenIIBB = entero(rs, "MAE_CODIGORETIIBB4396");
    a.tasaIIBB = importe(rs, "MAE_PORCRETIIBB4396ALT");
    a.venceIIBB = fecha(rs, "MAE_VENCERETIIBB4396ALT");
    a.situacionGanancias = entero(rs, "MAE_SITUACIONGCIAS");
    a.conceptoGanancias = entero(rs, "MAE_CONCEPTOGCIAS");
    a.tasaGanancias = importe(rs, "MAE_TIPORETGCIASALT");
    a.venceGanancias = fecha(rs, "MAE_VENCETIPORETGCIASALT");
    a.regimenIVA = entero(rs, "MAE_CODIGORETIVA3125");
    a.tasaIVA = importe(rs, "MAE_PORCRETIVA3125ALT");
    a.venceIVA = fecha(rs, "MAE_VENCERETIVA3125ALT");
    a.situacionIva = entero(rs, "MAE_SITUACIONIVA");
    return a;
}

db::Currency CodigoTasaAlternativa(const std::optional<db::DateTime>& fechaIngreso,
                                   const std::optional<db::DateTime>& vence, db::Currency tasa) {
    // 19000101 is the stored form of "no expiry recorded" and counts as no alternative rate, as
    // does a missing entry date.
    if (!fechaIngreso || !vence || vence->yyyymmdd() == "19000101") return {};
    // Year-month-day text sorts in date order, so comparing strings is enough. The expiry day
    // itself is included: an entry on 20240331 still gets a rate that expires on 20240331.
    if (fechaIngreso->yyyymmdd() > vence->yyyymmdd()) return {};
    return tasa.units == 0 ? codigoTasaCero() : tasa;
}

bool ImplementacionVigente(data::Session& s, std::int16_t codigo, const std::optional<db::DateTime>& fecha) {
    // Without an entry date nothing is in force, and the date is not read at all.
    if (!fecha) return false;
    const std::string desde = data::ObtenerFechaVigenciaImplementacion(s, codigo).yyyymmdd();
    // The first day counts: an implementation dated 20240401 is in force for an entry of that same
    // day.
    return desde != "19000101" && desde <= fecha->yyyymmdd();
}

LecturasRetencion::LecturasRetencion(data::Session& s, std::string tipoRetencion)
    : s_(s), tipoRetencion_(std::move(tipoRetencion)) {}

std::int16_t LecturasRetencion::Regimen(const std::string& tipo, const std::string& codigo,
                                        std::int16_t impuesto) {
    // A 255 answer is kept too, so a code with no recorded regime is not asked for again.
    const auto k = std::make_tuple(tipo, codigo, impuesto);
    const auto i = regimenes_.find(k);
    if (i != regimenes_.end()) return i->second;
    const std::int16_t r = treasury::ObtenerRegimenImpuestoCodComprobante(s_, tipo, codigo, impuesto);
    regimenes_.emplace(k, r);
    return r;
}

const std::map<std::string, LecturasRetencion::Detalle>& LecturasRetencion::detalles(
    const ComprobanteImputado& c) {
    // The address is the key, so the voucher list must not be copied, grown or reordered while
    // this object is in use; otherwise an entry could be missed or answer for another voucher.
    auto it = detalles_.find(&c);
    if (it != detalles_.end()) return it->second;
    std::map<std::string, Detalle> d;
    for (const auto& [codigo, linea] : treasury::leerDetallesImpuesto(s_, clave(c), tipoRetencion_))
        // A detail already cancelled has no base left to withhold on.
        d.emplace(codigo, linea.cancelado.units <= 0 ? Detalle{linea.base, linea.impuesto} : Detalle{});
    // An empty result is stored as well, so a voucher without tax lines costs one read. References
    // into a std::map survive later insertions, so the returned one stays good.
    return detalles_.emplace(&c, std::move(d)).first->second;
}

db::Currency LecturasRetencion::BaseCuota(const ComprobanteImputado& c, int modo, const std::string& codigo,
                                          db::Currency& impuesto) {
    Detalle d;
    if (!codigo.empty()) {
        const std::map<std::string, Detalle>& lineas = detalles(c);
        const auto linea = lineas.find(codigo);
        if (linea != lineas.end()) d = linea->second;
    }
    // Set before the early returns below, so each exit leaves the tax that goes with the base it
    // returns.
    impuesto = d.impuesto;
    // Mode 1 wants the whole base, and a base of 0 or less has nothing to share out; either way
    // the voucher's total is not read.
    if (modo != 0 || d.base.units <= 0) return d.base;
    auto t = totales_.find(&c);
    if (t == totales_.end()) {
        std::int16_t cuotas = 0;
        // The total is read on first need and kept per voucher; the count that comes back in
        // `cuotas` is not used.
        t = totales_.emplace(&c, treasury::ObtenerTotalComprobanteCtaCte(s_, clave(c), cuotas)).first;
    }
    // Guards the division below: with a total of 0 the whole base and tax are returned.
    if (t->second.units == 0) return d.base;
    // Example: base 1000, tax 210, total 1210 and a debt of 605 give a tax of 105 here and a base
    // of 500 below.
    impuesto = d.impuesto.units > 0 ? treasury::proporcion(c.deuda, d.impuesto, t->second) : d.impuesto;
    return treasury::proporcion(c.deuda, d.base, t->second);
}

db::Currency LecturasRetencion::MinimoLetra(const std::string& codigo, std::int16_t concepto) {
    // The code is part of the key because the same concept, 201 for instance, has one minimum for
    // income tax and another for VAT.
    const auto k = std::make_pair(codigo, concepto);
    const auto i = minimos_.find(k);
    if (i != minimos_.end()) return i->second;
    const db::Currency m =
        codigo == "G2784" ? treasury::ObtenerMinimoNoImponibleGanancias(s_, concepto)
                          : treasury::ObtenerMontoImpuesto(s_, treasury::kImpuestoRetencionIVA, concepto);
    minimos_.emplace(k, m);
    return m;
}

std::int16_t RegimenPorMinimo(LecturasRetencion& l, const ComprobanteImputado& c, const std::string& codigo,
                              std::int16_t concepto) {
    db::Currency impuesto;
    // Mode 1 compares the voucher's whole base, so owing or paying only part of it does not drop
    // it below the minimum. A base equal to the minimum counts.
    return l.BaseCuota(c, 1, codigo, impuesto) < l.MinimoLetra(codigo, concepto) ? kSinRegimen : concepto;
}

db::Currency SumarBaseRetencion(LecturasRetencion& l, const std::vector<ComprobanteImputado>& comprobantes,
                                std::int16_t concepto, const std::string& codigo, BaseComprobante forma,
                                const std::function<std::int16_t(const ComprobanteImputado&)>& regimen,
                                db::Currency& impuestoOut) {
    db::Currency base, tax;
    impuestoOut = {};
    for (const ComprobanteImputado& c : comprobantes) {
        const std::int16_t r = regimen(c);
        // The three exclusions hold even when `concepto` is negative and any regime is accepted;
        // otherwise 254 and 255 would be summed as if they were regimes.
        if (r < 0 || r == kSinRegimen || r == kRegimenReservado || (concepto >= 0 && r != concepto)) continue;
        db::Currency parteBase, parteImpuesto;
        // The payment form takes the amount as it stands and brings no tax share. `Cero` enters
        // neither branch, so its share stays 0 and the voucher is skipped below.
        if (forma == BaseComprobante::Pago) {
            parteBase = c.pago;
        } else if (forma == BaseComprobante::Guardada) {
            db::Currency impuestoCuota;
            const db::Currency baseCuota = l.BaseCuota(c, 0, codigo, impuestoCuota);
            if (baseCuota.units > 0) {
                // A rate of 0 is read as 1, which also keeps the next line from dividing by zero.
                const db::Currency cambio = c.cambio.units == 0 ? kUno : c.cambio;
                // Brings the payment to the voucher's own currency before it is set against the
                // debt: 302500 at a rate of 1000 is 302.5.
                const db::Currency pagado = treasury::proporcion(c.pago, kUno, cambio);
                if (c.deuda.units > 0) {
                    // The paid part of the base: with 302.5 paid on a debt of 605, a base of 500
                    // gives 250. A debt of 0 or less adds nothing.
                    parteBase = treasury::proporcion(pagado, baseCuota, c.deuda);
                    if (impuestoCuota.units > 0)
                        parteImpuesto = treasury::proporcion(pagado, impuestoCuota, c.deuda);
                }
                // Back to pesos at the voucher's original rate, not at the payment's: 250 at an
                // original rate of 900 is 225000.
                parteBase = treasury::proporcion(parteBase, c.cambioOriginal, kUno);
                parteImpuesto = treasury::proporcion(parteImpuesto, c.cambioOriginal, kUno);
            }
        }
        // The other two forms drop a share of 0 or less. A stored-base share goes on to the sum
        // with its sign, where 0 changes nothing.
        if (forma != BaseComprobante::Guardada && parteBase.units <= 0) continue;
        if (os::trimSpaces(c.dh) == "H") {
            base = base + parteBase;
            tax = tax + parteImpuesto;
        } else {
            base = base - parteBase;
            tax = tax - parteImpuesto;
        }
    }
    // Base and tax keep their sign and can end below 0 when the subtracting lines weigh more;
    // CalcularImporteRetencion then withholds nothing.
    impuestoOut = tax;
    return base;
}

bool EsClaseFactura(std::int16_t clase) {
    return clase >= 56 && clase <= 58;
}

// The implementation dates are asked only when a voucher could bring a concept (a letter "M", or a
// letter "A" of classes 56 to 58).
std::vector<std::int16_t> ConceptosPorLetra(data::Session& s,
                                            const std::vector<ComprobanteImputado>& comprobantes,
                                            const std::optional<db::DateTime>& fecha) {
    std::vector<std::int16_t> r;
    const bool letraM =
        std::any_of(comprobantes.begin(), comprobantes.end(),
                    [](const ComprobanteImputado& c) { return letraMayuscula(c.letra) == "M"; });
    const bool facturaA =
        std::any_of(comprobantes.begin(), comprobantes.end(), [](const ComprobanteImputado& c) {
            return letraMayuscula(c.letra) == "A" && EsClaseFactura(c.claseMov);
        });
    if (!letraM && !facturaA) return r;
    // Implementation 32 takes precedence over 13: with both in force a letter "M" brings 201 and
    // not 101. With only 13 in force it brings 101, and a letter "A" invoice brings nothing.
    if (ImplementacionVigente(s, kImplementacionM201, fecha)) {
        if (letraM) r.push_back(201);
        if (facturaA) r.push_back(301);
    } else if (letraM && ImplementacionVigente(s, kImplementacionDN1575, fecha)) {
        r.push_back(101);
    }
    return r;
}

void AgregarConcepto(std::vector<std::int16_t>& lista, std::int16_t concepto) {
    if (std::find(lista.begin(), lista.end(), concepto) == lista.end()) lista.push_back(concepto);
}

void AgregarRegimenesComprobantes(LecturasRetencion& l, const std::vector<ComprobanteImputado>& comprobantes,
                                  std::int16_t impuesto, bool conCero, std::vector<std::int16_t>& lista) {
    for (const ComprobanteImputado& c : comprobantes) {
        const std::int16_t r = l.Regimen(c.tipo, c.codigo, impuesto);
        // With `conCero` a regime of 0 enters the list; without it the values start at 1. In both
        // cases 254 and 255 stay out.
        if ((conCero ? r >= 0 : r > 0) && r != kSinRegimen && r != kRegimenReservado)
            AgregarConcepto(lista, r);
    }
}

void AgregarFilasFaltantes(const GrillaLineas& g, const ClaseRetencion& k,
                           const std::vector<std::int16_t>& lista) {
    // The grid is searched again for each concept, so a row just added is found and running this
    // twice adds no second copy. Row numbers start at 1, which leaves 0 to mean "not found".
    for (std::int16_t c : lista)
        if (BuscarFilaRetencion(g, k.tipo, k.codigo, c) == 0)
            AgregarFilaRetencion(g, k, c, DescripcionRetencion(g.s, k, c));
}

int FilasDatos(const GrillaLineas& g) {
    return FilasDatos(g.form, g.grid, g.tabla);
}

void CalcularImporteRetencion(data::Session& s, const std::string& codigo, std::int16_t c,
                              std::int16_t estadoGanancias, bool acumuladoMes, const DatosRetencion& d,
                              db::Currency t, ResultadoRetencion& r) {
    // On a base of 0 or less the calculators are not called: withholding, rate and minimum keep
    // the zeros the result came with.
    if (r.base.units <= 0) return;
    if (codigo == "B4396") {
        r.retencion = treasury::CalcularRetencionIIBB(s, treasury::kImpuestoRetencionIIBB, c, r.base,
                                                      r.alternativa, r.tasa, r.minimo);
    } else if (codigo == "G2784") {
        // These stay 0 when no accumulation is asked for, so the calculator sees the base as the
        // first of the month.
        db::Currency baseMes, retenidoMes;
        if (acumuladoMes)
            treasury::ObtenerAcumuladoRetencionesMes(s, 1, d.uenCuenta, d.codigoCuenta,
                                                     anioMes(d.fechaIngreso), d.tipoRetencion, "G2784", 1, c,
                                                     baseMes, retenidoMes);
        // The calculator also fills rate, minimum, excess rate and fixed amount. The IIBB and VAT
        // branches leave the last two at 0.
        r.retencion =
            treasury::CalcularRetencionGanancias(s, estadoGanancias, c, r.base, baseMes, retenidoMes,
                                                 r.alternativa, r.tasa, r.minimo, r.excedente, r.fijo);
    } else {
        r.retencion = treasury::CalcularRetencionIVA(s, treasury::kImpuestoRetencionIVA, c, r.base,
                                                     r.alternativa, t, r.tasa, r.minimo);
    }
}

void EscribirRetencionCalculada(const GrillaLineas& g, int fila, std::int16_t c,
                                const ResultadoRetencion& r) {
    marcarTasa(g, fila, r.alternativa);
    poner(g, fila, col::BaseCalculada, r.base);
    poner(g, fila, col::RetCalculada, r.retencion);
    // An edited row keeps what the user typed in the applied columns, while the computed columns
    // above are refreshed beside it for comparison.
    if (os::trimSpaces(celda(g, fila, col::Editada)) != "1") ponerAplicadas(g, fila, c, r);
}

void EscribirRetencionRecalculada(const GrillaLineas& g, int fila, std::int16_t c,
                                  const ResultadoRetencion& r) {
    marcarTasa(g, fila, r.alternativa);
    ponerAplicadas(g, fila, c, r);
    // This mark is what makes a later full run leave the applied columns alone.
    poner(g, fila, col::Editada, "1");
}

std::int16_t ConceptoFila(const GrillaLineas& g, int fila) {
    return static_cast<std::int16_t>(numero(celda(g, fila, col::Concepto)));
}

db::Currency BaseAplicadaFila(const GrillaLineas& g, int fila) {
    return monto(celda(g, fila, col::BaseAplicada));
}

std::vector<ComprobanteImputado> LeerComprobantesImputados(const GrillaLineas& g,
                                                           const ColumnasComprobante& k,
                                                           const ComprobanteImputado& fijos) {
    auto texto = [&](int fila, int columna) { return os::Trim(celda(g, fila, columna)); };
    // An empty cell and one that does not parse both give the fallback, which is 0 for amounts and
    // 1 for exchange rates. A written 0 stays 0.
    auto importeCelda = [&](int fila, int columna, db::Currency siNo) {
        const std::string t = texto(fila, columna);
        return t.empty() ? siNo : db::Currency::parse(t).value_or(siNo);
    };
    auto enteroCelda = [&](int fila, int columna, std::int32_t fijo) -> std::int32_t {
        // Column 0 means the grid does not hold this part of the key, so the caller's fixed value
        // stands in.
        if (columna == 0) return fijo;
        // Parsed as an amount so that a number shown with decimals is still accepted; the decimals
        // are cut off, not rounded.
        const std::optional<db::Currency> n = db::Currency::parse(texto(fila, columna));
        return n ? static_cast<std::int32_t>(n->units / db::Currency::kScale) : 0;
    };
    // A voucher without date is keyed by the system's empty date.
    const std::string vacia = treasury::ParametroIE(g.s, "PAR_GEN_FECHASINI").toText();
    // Reorders year-month-day into the key's form: 19000101 becomes "01/01/1900". A shorter
    // parameter text gives "".
    const std::string sinFecha =
        vacia.size() >= 8 ? vacia.substr(6, 2) + "/" + vacia.substr(4, 2) + "/" + vacia.substr(0, 4) : "";
    std::vector<ComprobanteImputado> r;
    const int n = FilasDatos(g);
    r.reserve(static_cast<std::size_t>(n));
    for (int fila = 1; fila <= n; ++fila) {
        ComprobanteImputado c;
        c.tipoEntidad = static_cast<std::int16_t>(enteroCelda(fila, k.tipoEntidad, fijos.tipoEntidad));
        c.uen = static_cast<std::int16_t>(enteroCelda(fila, k.uen, fijos.uen));
        c.cuenta = enteroCelda(fila, k.cuenta, fijos.cuenta);
        c.ctacte = enteroCelda(fila, k.ctacte, fijos.ctacte);
        c.tipo = texto(fila, k.tipo);
        c.codigo = texto(fila, k.codigo);
        c.letra = texto(fila, k.letra);
        c.puntoVenta = static_cast<std::int16_t>(enteroCelda(fila, k.puntoVenta, 0));
        c.numero = enteroCelda(fila, k.numero, 0);
        // An empty date cell is the empty date; a filled one is read as the selection wrote it.
        if (!texto(fila, k.fecha).empty()) {
            // The date is asked for again as year-month-day, so the key does not depend on how the
            // grid displays it: 20240315 becomes "15/03/2024".
            const std::string d =
                os::Trim(forms::ObtenerCelda(g.form, g.grid, fila, k.fecha, false, "AAAAMMDD"));
            if (d.size() == 8 && d.find_first_not_of("0123456789") == std::string::npos)
                c.fecha = d.substr(6, 2) + "/" + d.substr(4, 2) + "/" + d.substr(0, 4);
        }
        // Also catches a filled cell whose text was not eight digits.
        if (c.fecha.empty()) c.fecha = sinFecha;
        c.dh = texto(fila, k.dh);
        c.deuda = importeCelda(fila, k.deuda, {});
        // Rates fall back to 1 so that a voucher without one is treated as being in pesos.
        c.cambioOriginal = importeCelda(fila, k.cambioOriginal, kUno);
        c.cambio = importeCelda(fila, k.cambio, kUno);
        c.pago = importeCelda(fila, k.pago, {});
        c.claseMov = static_cast<std::int16_t>(enteroCelda(fila, k.claseMov, 0));
        r.push_back(std::move(c));
    }
    return r;
}

void CalcularRetenciones(const GrillaLineas& g, const DatosRetencion& d) {
    // Created before any read so that it covers them all; Verificar raises if one failed without
    // saying so.
    treasury::VigilanciaLecturas v;
    LecturasRetencion l(g.s, d.tipoRetencion);
    // Off a current account no rows are added, but the existing ones are still visited below and
    // come out at 0.
    if (d.ctaCte) agregarFilas(l, g, d);
    // Checked before any amount is computed, since a failed read here could mean that rows are
    // missing.
    v.Verificar();
    // Counted after the missing rows went in, so they are computed in the same run.
    const int n = FilasDatos(g);
    for (int fila = 1; fila <= n; ++fila) {
        calcularFila(l, g, fila, d);
        // Checked row by row, so a failed read stops the run at the row it touched instead of
        // being carried through the rest.
        v.Verificar();
    }
}

void RecalcularFilaRetencion(const GrillaLineas& g, int fila, const DatosRetencion& d) {
    treasury::VigilanciaLecturas v;
    LecturasRetencion l(g.s, d.tipoRetencion);
    const std::string codigo = os::Trim(celda(g, fila, col::Codigo));
    const std::int16_t c = ConceptoFila(g, fila);
    ResultadoRetencion r;
    std::int16_t regimen = 0;
    db::Currency t;
    // A row whose code is unknown or that does not apply is still written below, with zeros, and
    // marked edited.
    if (ClasePorCodigo(codigo) && aplica(codigo, c, d, r.alternativa, regimen)) {
        r.base = BaseAplicadaFila(g, fila);
        // VAT of 101, 201 and 301: the paid vouchers' tax in the typed base's proportion.
        if (codigo == "I18" && treasury::esConceptoDN1575(c)) {
            r.alternativa = {};
            // `f` is the vouchers' own base and `t` the tax that belongs to it; the typed base
            // replaces neither.
            db::Currency f = BaseRetencionComprobantes(l, d.comprobantes, treasury::kImpuestoRetencionIVA, c,
                                                       codigo, regimen, t);
            // Example: vouchers with base 1000 and tax 210, and a typed base of 500, give a tax of
            // 105. If either base is 0 or less the tax is 0, which also avoids dividing by zero.
            t = f.units > 0 && r.base.units > 0 ? treasury::proporcion(r.base, t, f) : db::Currency{};
        } else {
            t = {};
        }
        calcular(g.s, codigo, c, d, t, r);
    }
    // Comes before the write, so a failed read leaves the user's row untouched.
    v.Verificar();
    EscribirRetencionRecalculada(g, fila, c, r);
}

bool ConceptoRetencionPermitido(data::Session& s, const std::string& tipo, int concepto,
                                const std::optional<db::DateTime>& fechaIngreso) {
    // 0 means no condition: types other than "RJ" and "RH", and concepts not named below, may be
    // added at any date.
    std::int16_t implementacion = 0;
    if (tipo == "RJ" || tipo == "RH") {
        if (concepto == 101) implementacion = kImplementacionDN1575;
        if (concepto == 201 || concepto == 301) implementacion = kImplementacionM201;
        // 104 and 105 wait for their implementation under "RJ" only, 102 and 103 under "RH" only;
        // concept 102 under "RJ" is therefore free.
        if (tipo == "RJ" && (concepto == 104 || concepto == 105)) implementacion = kImplementacion104;
        if (tipo == "RH" && (concepto == 102 || concepto == 103)) implementacion = kImplementacion104;
    }
    // A concept that depends on an implementation is refused when there is no entry date.
    return implementacion == 0 || ImplementacionVigente(s, implementacion, fechaIngreso);
}

bool AgregarRetencionElegida(const GrillaLineas& g, const RetencionElegida& r,
                             const std::optional<db::DateTime>& fechaIngreso) {
    // Concept 0 is accepted; only a negative one marks an incomplete choice.
    if (r.clase <= 0 || r.tipo.empty() || r.codigo.empty() || r.concepto < 0) return false;
    const ClaseRetencion* k = ClasePorTipo(r.tipo);
    // The duplicate check comes before the date check, so a row already listed is refused without
    // reading implementation dates.
    if (!k || BuscarFilaRetencion(g, r.tipo, r.codigo, r.concepto) != 0) return false;
    if (!ConceptoRetencionPermitido(g.s, r.tipo, r.concepto, fechaIngreso)) return false;
    AgregarFilaRetencion(g, *k, r.concepto, DescripcionRetencion(g.s, *k, r.concepto));
    return true;
}

void AgregarRetencionManual(const GrillaLineas& g, ui::Frame& fondo,
                            const std::function<bool()>& soloPorLetra,
                            const std::optional<db::DateTime>& fechaIngreso) {
    const std::optional<RetencionElegida> elegida = PedirRetencionManual(g.form, g.s);
    // Leaving the dialog without a choice ends here: no refresh, no message and no change of
    // focus.
    if (!elegida) return;
    fondo.refresh();
    // Asked only now, because the caller's answer is wanted as it stands once the choice is known.
    if (soloPorLetra() && !PermitidaEnVarios(*elegida)) {
        g.form.host().msgBox(kCategoriaNoPermitidaEnVarios, ui::msg::Exclamation, "Mensaje de Validación");
    } else {
        AgregarRetencionElegida(g, *elegida, fechaIngreso);
    }
    // Reached after the refusal message as well as after an addition.
    g.grid.setFocus();
}

}  // namespace documents
