/*
 * Turns the instalment editor's grid and header boxes into a plain PlanVencimientos and decides
 * whether that plan may be stored for a voucher. LeerPlanVencimientos copies the controls of the
 * session's editor; ErrorPlanVencimientos then works on that copy and on the voucher's texts,
 * without touching the session. Its checks go from dates to the sum in pesos, the signs and the
 * sum in currency, and stop at the first refusal. Pesos are compared exactly after rounding each
 * row to the cent, while amounts in currency keep their decimals and are compared with a
 * tolerance.
 */
#include "documents/due_dates/PlanVencimientos.h"

#include "documents/due_dates/MFRMNovedadesVencimientos.h"
#include "platform/db/Rounding.h"
#include "platform/os/Text.h"

#include <exception>
#include <memory>

namespace documents {

namespace {

// Text that cannot be parsed gives a zero amount with no signal, so a blank amount cell reads as 0
// and is left for the row checks to refuse.
db::Currency importe(const std::string& t) {
    return db::Currency::parse(os::Trim(t)).value_or(db::Currency{});
}

db::Currency absoluto(db::Currency c) {
    return c.units < 0 ? db::Currency{} - c : c;
}

// Cutting the last two characters relies on toFixed writing four decimals: 12.345 rounds half to
// even to 12.34, is written "12.3400" and comes back as "12.34".
std::string dosDecimales(db::Currency c) {
    const std::string t = db::roundHalfEven(c, 2).toFixed();
    return t.substr(0, t.size() - 2);
}

// The voucher's rate as the save divides by it: 1 when it is empty, no number or not above 0.
db::Currency cotizacion(const std::string& cambio) {
    const std::optional<db::Currency> c = db::Currency::parse(os::Trim(cambio));
    return c && db::Currency{} < *c ? *c : db::Currency::fromUnits(db::Currency::kScale);
}

const std::string kNoCoincide = "No coincide Total Facturado con Total Vencimientos";

}  // namespace

db::DateTime PlanVencimientos::PrimerVencimiento(const db::DateTime& defecto) const {
    if (Cuotas.empty() || Cuotas.front().Vencimiento.empty()) return defecto;
    std::optional<db::DateTime> fecha = db::DateTime::parse(Cuotas.front().Vencimiento);
    return fecha ? fecha->dateOnly() : defecto;
}

PlanVencimientos LeerPlanVencimientos(const data::Session& s) {
    PlanVencimientos plan;
    // The cast is unchecked, so the session's slot must hold an MFRMNovedadesVencimientos; a null
    // pointer stays null and leaves Cargado False.
    const auto editor = std::static_pointer_cast<MFRMNovedadesVencimientos>(s.GLO_EditorVencimientos);
    if (!editor) return plan;
    const MFRMNovedadesVencimientos& e = *editor;
    plan.Cargado = true;
    const ui::Grid& g = e.FSPRVencimientos;
    // Grid rows count from 1 and blank ones are copied too, so Cuotas[i] is grid row i + 1 and a
    // refusal can name the row by its grid number.
    for (int fila = 1; fila <= g.maxRows(); ++fila)
        plan.Cuotas.push_back({os::Trim(g.text(fila, e.ColVencimiento)),
                               importe(g.value(fila, e.ColImporteMoneda)),
                               importe(g.value(fila, e.ColImporte))});
    plan.Descripcion = e.FTXTDescripcion.text();
    plan.PrimerVencimientoCabecera = os::Trim(e.FPDT1erVto.text());
    plan.Total = os::Trim(e.FPDSTotal.value());
    plan.CantidadCuotas = os::Trim(e.FPLICuotas.value());
    plan.ImporteAcumulado = importe(e.FPDSImporteAcumulado.value());
    if (e.MCBXMoneda.listIndex() >= 0) plan.Moneda = e.MCBXMoneda.itemData(e.MCBXMoneda.listIndex());
    plan.Cotizacion = importe(e.FPDSCotizacionDolar.value());
    plan.CotizacionTexto = os::Trim(e.FPDSCotizacionDolar.text());
    return plan;
}

bool EditorVencimientosCargado(const data::Session& s) {
    return static_cast<bool>(s.GLO_EditorVencimientos);
}

// Both limits are included, and the time is dropped first so that an hour on 01/01/2100 does not
// push it past the last day.
bool VencimientoValido(const std::string& vencimiento) {
    const std::optional<db::DateTime> d = db::DateTime::parse(os::Trim(vencimiento));
    if (!d) return false;
    const db::DateTime dia = d->dateOnly();
    return !(dia < db::DateTime::date(1900, 1, 1)) && !(db::DateTime::date(2100, 1, 1) < dia);
}

std::string AvisoCuotaSinVencimiento(std::size_t cuota) {
    return "Fecha Vencimiento Inválida en Cuota " + std::to_string(cuota);
}

// A due date equal to the closing date is refused, while one equal to the voucher's date or to the
// previous instalment's passes: for a voucher of 05/04/2024 with an earlier closing, two
// instalments due 05/04/2024 are accepted.
std::optional<std::string> AvisoFechaCuota(const db::DateTime& vencimiento, const db::DateTime& anterior,
                                           const FechasPlanVencimientos& fechas) {
    const db::DateTime dia = vencimiento.dateOnly();
    if (fechas.Cierre.valid() && dia <= fechas.Cierre.dateOnly())
        return "Fecha Vencimiento Menor a Fecha último Cierre";
    if (fechas.Comprobante.valid() && dia < fechas.Comprobante.dateOnly())
        return "Fecha Vencimiento menor a Fecha Comprobante";
    if (anterior.valid() && dia < anterior.dateOnly()) return "Fecha menor a Fecha de Cuota Anterior";
    return std::nullopt;
}

CuotaVencimiento CuotaAlCentavo(const CuotaVencimiento& cuota) {
    return {cuota.Vencimiento, cuota.ImporteMoneda, db::roundHalfEven(cuota.Importe, 2)};
}

std::optional<std::string> ErrorPlanVencimientos(const PlanVencimientos& plan, const std::string& total,
                                                 const std::string& cambio, SignoTotal signo,
                                                 const FechasPlanVencimientos& fechas) {
    std::vector<CuotaVencimiento> cuotas;
    db::DateTime anterior;
    for (std::size_t i = 0; i < plan.Cuotas.size(); ++i) {
        if (!VencimientoValido(plan.Cuotas[i].Vencimiento)) return AvisoCuotaSinVencimiento(i + 1);
        // The save has no cell to keep: the refusal names the row.
        const db::DateTime vence = db::DateTime::parse(os::Trim(plan.Cuotas[i].Vencimiento))->dateOnly();
        if (const std::optional<std::string> aviso = AvisoFechaCuota(vence, anterior, fechas))
            return *aviso + "\rCuota " + std::to_string(i + 1) + ": " + vence.ddmmyyyy();
        anterior = vence;
        cuotas.push_back(CuotaAlCentavo(plan.Cuotas[i]));
    }
    // Whether the total could be read is kept apart from its amount: an unreadable total leaves
    // facturado at 0, which would otherwise agree with an empty plan.
    const std::optional<db::Currency> leido = db::Currency::parse(os::Trim(total));
    db::Currency facturado = leido ? db::roundHalfEven(*leido, 2) : db::Currency{};
    if (signo == SignoTotal::SinSigno) facturado = absoluto(facturado);
    db::Currency suma, sumaMoneda;
    for (const CuotaVencimiento& c : cuotas) {
        // The rows were rounded one by one before this sum, so it is the sum of what is stored:
        // three rows of 33.3333 give 99.99 and are refused against 100.00.
        suma = suma + c.Importe;
        sumaMoneda = sumaMoneda + c.ImporteMoneda;
    }
    // A total that is no number agrees with no plan.
    if (!leido || suma != facturado)
        return kNoCoincide + "\rTotal Facturado: " + (leido ? dosDecimales(facturado) : os::Trim(total)) +
               "\rTotal Vencimientos: " + dosDecimales(suma);

    // Each row is a movement of its own: of nothing it owes nothing, and a row of the other sign would
    // be a movement the voucher does not make, unless the document writes it on the other side.
    const bool negativo = facturado < db::Currency{};
    // A plan without rows skips this loop, and gets this far only when the total rounds to zero.
    for (std::size_t i = 0; i < cuotas.size(); ++i) {
        const CuotaVencimiento& c = cuotas[i];
        const bool enPesosNegativa = c.Importe < db::Currency{};
        const bool otroSigno = signo != SignoTotal::CadaCuotaConSigno && enPesosNegativa != negativo;
        const bool monedaDeOtroSigno = (c.ImporteMoneda < db::Currency{}) != enPesosNegativa;
        // The pesos are tested after rounding, so a row of 0.004 has become 0.00 and is refused;
        // the currency amount is tested unrounded.
        if (c.Importe == db::Currency{} || c.ImporteMoneda == db::Currency{} || otroSigno ||
            monedaDeOtroSigno)
            return "Verifique Cuotas de Vencimientos\rCuota " + std::to_string(i + 1) + ": " +
                   dosDecimales(c.Importe) + " (en moneda " + dosDecimales(c.ImporteMoneda) + ")";
    }

    // The amounts in currency add up to the total at the rate, to the cent: the editor keeps each row
    // to four decimals and gives the last the rest rounded to the cent.
    std::optional<db::Currency> enMoneda;
    // The divisor is above 0 by way of cotizacion; a division that still throws leaves enMoneda
    // empty, which ends in the refusal below with the total as typed.
    try {
        enMoneda = db::divideHalfEven(facturado, cotizacion(cambio));
    } catch (const std::exception&) {
    }
    // The difference must stay strictly under a cent: 100.00 at a rate of 3 is 33.3333, so a
    // single row of 33.33 passes and one of 33.32 does not.
    if (enMoneda && absoluto(sumaMoneda - *enMoneda) < db::Currency::fromUnits(db::Currency::kScale / 100))
        return std::nullopt;
    return kNoCoincide +
           "\rTotal Facturado Moneda: " + (enMoneda ? dosDecimales(*enMoneda) : os::Trim(total)) +
           "\rTotal Vencimientos Moneda: " + dosDecimales(sumaMoneda);
}

}  // namespace documents
