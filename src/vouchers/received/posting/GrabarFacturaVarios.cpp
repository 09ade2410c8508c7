/*
 * Saves, modifies or removes a received voucher together with the rows that hang from it: header,
 * lines, current-account movements, journal entry, withholding records, distribution, applied
 * orders and audit. GrabarFacturaVarios runs PasosFacturaVarios in a transaction; that routine
 * checks the VAT month and the instalments, then picks the steps for the action. The request is
 * read-only input, while EstadoFacturaVarios carries what one step leaves for the next: the
 * voucher's numbers, the payee's codes and the previous entry's dates. Order therefore matters:
 * the header fills the payee codes that movements and entry use. A step that fails throws, which
 * ends the sequence.
 */
#include "vouchers/received/posting/GrabarFacturaVarios.h"

#include "business/BajasComprobantes.h"
#include "business/CuentaContable.h"
#include "business/ValidacionesComprobante.h"
#include "data/Grabacion.h"
#include "data/Recordset.h"
#include "data/config/ErrorEjecucion.h"
#include "documents/GrabacionComprobante.h"
#include "documents/accounting_grid/GrillaRenglonesContables.h"
#include "documents/distribution/GrabacionDistribucionEP.h"
#include "documents/posting/CuotasComprobante.h"
#include "documents/posting/RenglonesAsiento.h"
#include "documents/posting/TablasTerceros.h"
#include "forms/Libreria.h"
#include "platform/db/Rounding.h"
#include "platform/os/Text.h"
#include "security/Permisos.h"
#include "treasury/library/Asientos.h"
#include "treasury/library/Monedas.h"
#include "treasury/library/Parametros.h"
#include "treasury/library/ResolucionCuentas.h"

#include <stdexcept>

namespace vouchers::received {
namespace {

using db::Value;

// DEU_DETALLE holds 60 characters: a long name is cut rather than failing the save.
constexpr std::size_t kLargoDetalle = 60;
// A jurisdiction row without postal code in its key, and the address of a postal code not found.
constexpr std::int32_t kCodigoPostalSinClave = 1923;
constexpr const char* kDomicilioSinCodigo = " (1900) LA PLATA";

// Blank or unreadable text comes back as zero, so a caller cannot tell it from a typed 0. Where
// that difference matters, as with the tax lines of the entry, the code tests the trimmed text
// itself.
db::Currency importe(const std::string& t) {
    return db::Currency::parse(os::Trim(t)).value_or(db::Currency{});
}

// The header's amounts as their boxes hold them, untrimmed.
db::Currency importeCaja(const std::string& t) {
    return db::Currency::parse(t).value_or(db::Currency{});
}

// The currency type counts in units of 1/kScale, so kScale units are exactly 1, the neutral
// exchange rate.
db::Currency uno() {
    return db::Currency::fromUnits(db::Currency::kScale);
}

// A text as a number the way the header's writer reads it: 0 when empty or not a number.
std::int32_t numero(const std::string& t) {
    const std::string limpio = os::Trim(t);
    const Value v(limpio);
    return !limpio.empty() && v.isNumeric() ? v.toInt32() : 0;
}

// A slice that gives an empty string when the text ends before `desde`, where substr alone would
// throw for a start beyond the end. Short or blank concepts and periods can thus be cut without a
// length check first.
std::string digitos(const std::string& t, std::size_t desde, std::size_t largo = std::string::npos) {
    return t.size() <= desde ? std::string() : t.substr(desde, largo);
}

// "yyyymm" of the VAT period box's "mmyyyy".
std::string anioMes(const std::string& periodo) {
    // "032024" becomes "202403". A text too short for the year loses that part: "03" stays "03",
    // so callers that need a full month check the length themselves.
    return digitos(periodo, 2, 4) + digitos(periodo, 0, 2);
}

// The installation's peso currency, read when a step converts.
std::int16_t monedaPesos(const data::Session& s) {
    return treasury::ParametroIE(s, "PAR_GEN_MONEDAPESOS").toInt16();
}

// A voucher without a movement type counts as 0, which matches none of the type codes compared
// below.
std::int32_t movimiento(const FacturaVariosAGrabar& r) {
    return r.tipoMovimiento ? static_cast<std::int32_t>(*r.tipoMovimiento) : 0;
}

// These two types turn the voucher round: the entry's total line goes to side D instead of H, and
// withholding codes start with "E" instead of "C".
bool notaCredito(const FacturaVariosAGrabar& r) {
    const std::int32_t m = movimiento(r);
    return m == 2 || m == 57;
}

// A field of the stored voucher's row; without one it fails as reading the row does.
const Value& guardado(const FacturaVariosAGrabar& r, const Value FacturaVariosGuardada::*campo,
                      const char* columna) {
    // Static because the function returns a reference, which must outlive the call. The recordset
    // stays empty: it is there only so that CampoRecordset reports the missing column in its usual
    // way.
    static const data::Recordset ninguno;
    if (!r.guardada) return data::CampoRecordset(ninguno, columna);
    return (*r.guardada).*campo;
}

// A step of the save: its own box, then the error again for the save to show and roll back.
template <class F>
void paso(data::Session& s, const char* prefijo, F&& cuerpo) {
    try {
        cuerpo();
    } catch (const std::exception& e) {
        forms::MostrarError(s.host, e, prefijo);
        // A bare throw passes on the same exception object with its own type. Swallowing it here
        // would let the next step run after a failed one.
        throw;
    }
}

// A removal routine that refused has shown its own box: the save shows only its own after it.
struct BajaRechazada : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The rate the movements are written at: 1 when the box is empty or not above 0.
db::Currency cambioMovimientos(const FacturaVariosAGrabar& r) {
    // Blank, unreadable, "0" and "-3" all give 1. The result is used as a divisor, so it must not
    // be zero.
    const db::Currency leido = importe(r.cambio);
    return leido > db::Currency{} ? leido : uno();
}

// The instalments the movements are written from: the editor's plan, or the header's due date for
// the whole total (in currency at the rate, kept to four decimals).
documents::PlanVencimientos CuotasAEscribir(const FacturaVariosAGrabar& r) {
    // With one instalment or none the editor's plan is ignored. A total of 1000 at a rate of 30
    // then gives a single row of 33.3333 in currency and 1000 in local money. The check before the
    // save and the writing of the movements both call this function, so they work from the same
    // amounts.
    if (r.cuotas > 1) return r.plan;
    documents::PlanVencimientos una;
    const db::Currency total = importe(r.total);
    una.Cuotas.push_back({r.fechaVencimiento, db::divideHalfEven(total, cambioMovimientos(r)), total});
    return una;
}

// The voucher's movements and tax rows; `varios` keys them by the voucher's branch and internal number.
void EscribirCtasCtes(data::Session& s, const FacturaVariosAGrabar& r, const EstadoFacturaVarios& e) {
    // The flag changes the key of movements and tax rows. A "varios" voucher has no account of its
    // own, so both account parts are "0", the account code is 1, and the branch and internal
    // number replace the printed ones. BajaCtaCte rebuilds this key from the stored voucher to
    // remove the rows, so a change to one must be made in the other.
    const bool varios = r.varios;
    const db::Currency cambio = cambioMovimientos(r);
    const std::int32_t tipoMovimiento = movimiento(r);
    // A type outside these six is still written, but with an empty CLASEMOV.
    const bool claseConocida = tipoMovimiento == 1 || tipoMovimiento == 2 || tipoMovimiento == 3 ||
                               tipoMovimiento == 56 || tipoMovimiento == 57 || tipoMovimiento == 58;
    const std::string codigo = os::Trim(r.codigo);
    const std::string impreso = "CT: " + codigo + "-" + r.letra + "-" + r.sucursal + "-" + r.comprobante;
    // The voucher's identity comes before the payee's name in both forms, so when the text is cut
    // to kLargoDetalle a long name loses its tail first.
    const std::string detalle = varios
                                    ? "COMPR. VARIOS-" + impreso + "-" + os::Trim(r.nombreCuenta)
                                    : impreso + "-" + os::Trim(r.referencia) + "-" + os::Trim(r.nombreCuenta);

    // The voucher's identity, values 1 to 10 of every row.
    const documents::ClaveCtaCte clave{Value(e.tipoEntidad),
                                       varios ? Value("0") : Value(r.uenCuenta),
                                       varios ? Value("0") : Value(r.codigoCuenta),
                                       Value(varios ? std::int32_t{1} : e.codigoCtaCte),
                                       Value("CT"),
                                       Value(codigo),
                                       Value(r.letra),
                                       varios ? Value(r.uenCompro) : Value(r.sucursal),
                                       varios ? Value(e.numeros.id) : Value(r.comprobante),
                                       Value(r.fechaEmision)};
    // Builds one movement row from the parts that differ between instalments; key, rate, currency
    // and detail are shared. The due date and the local amount arrive as Value so that the caller
    // can pass null for a box left blank.
    const auto movimientoCtaCte = [&](std::int16_t cuota, Value vencimiento, db::Currency enMoneda,
                                      Value local) {
        documents::MovimientoCtaCte m;
        m.Clave = clave;
        m.CUOTA = Value(cuota);
        m.FECHADEUDA = std::move(vencimiento);
        m.FECHACARGA = Value(r.fechaTrabajo);
        m.CLASEMOV = claseConocida ? Value(std::to_string(tipoMovimiento)) : Value("");
        // A voucher that brings no side of its own is written with "D".
        m.AFECTACION = Value(r.afectacion.empty() ? std::string("D") : r.afectacion);
        m.AGRUPACION = Value(varios ? std::int32_t{0} : e.codigoAgrupacion);
        m.MONEDA = Value(r.moneda);
        m.CAMBIO = Value(cambio);
        m.IMPORTEMONEDA = Value(enMoneda);
        m.IMPORTELOCAL = std::move(local);
        m.IMPORTEDIFCAMBIO = Value(db::Currency{});
        m.DETALLE = Value(std::string(os::utf8Prefix(detalle, kLargoDetalle)));
        m.DIFCAMBIO = Value(std::int16_t{0});
        m.UENPROCESO = Value(s.GLO_UenProceso);
        m.CERO3 = m.CERO4 = Value(std::int16_t{1});
        m.UEN = Value(s.GLO_CodigoUEN);
        return m;
    };

    // The amounts the save's instalment rule checked (CuotasAEscribir, each row to the cent).
    std::vector<documents::MovimientoCtaCte> movimientos;
    // The same test as in CuotasAEscribir: above 1 the plan's rows are written, otherwise the
    // single row made from the header.
    if (r.cuotas > 1) {
        for (const documents::CuotaVencimiento& cuota : r.plan.Cuotas) {
            const documents::CuotaVencimiento c = documents::CuotaAlCentavo(cuota);
            // The instalment number is taken from the list's size before the row is added, so the
            // rows are numbered 1, 2, 3 in the order of the plan.
            movimientos.push_back(movimientoCtaCte(static_cast<std::int16_t>(movimientos.size() + 1),
                                                   Value(c.Vencimiento), c.ImporteMoneda, Value(c.Importe)));
        }
        // Instalments promised and none to write would leave the voucher owing nothing.
        if (movimientos.empty()) throw std::runtime_error("Cuotas Incorrectas");
    } else {
        // CuotasAEscribir turns a blank total into 0 and supplies a row in any case, so the
        // original boxes are tested again here: a blank due date or total is stored as null, not
        // as a default date or a zero.
        const documents::CuotaVencimiento c = documents::CuotaAlCentavo(CuotasAEscribir(r).Cuotas.front());
        movimientos.push_back(movimientoCtaCte(1, r.fechaVencimiento.empty() ? Value() : Value(c.Vencimiento),
                                               c.ImporteMoneda,
                                               os::Trim(r.total).empty() ? Value() : Value(c.Importe)));
    }
    documents::AltaIectasctes(s, movimientos);

    const db::Currency neto = importe(r.subtotal) + importe(r.noGravado);
    const db::Currency iva = importe(r.iva) + importe(r.ivaRni);
    // Amounts are divided only for a currency other than the peso and a rate other than 1. With a
    // net of 1000, VAT of 210 and a rate of 2, the rows carry a base of 500 and a tax of 105.
    const bool convierte = r.moneda != monedaPesos(s) && cambio != uno();
    const db::Currency base = convierte ? db::divideHalfEven(neto, cambio) : neto;
    const db::Currency impuesto = convierte ? db::divideHalfEven(iva, cambio) : iva;
    // Each tax row repeats the movements' key and the same base; only the regime code and the tax
    // amount change. BajaCtaCteIm later removes them by that shared key.
    const auto fila = [&](const char* regimen, db::Currency total) {
        documents::ImpuestoCtaCte i;
        i.Clave = clave;
        i.CODCOMCONIMPOSITIV = Value(regimen);
        i.BASEIMPONIBLE = Value(base);
        i.TASA = Value(std::int16_t{0});
        // The shared procedure keeps the tax total from TOTALIMPUESTO and the amount from IMPORTE:
        // both carry it.
        i.TOTALIMPUESTO = i.IMPORTE = Value(total);
        i.SALDO = Value(std::int16_t{0});
        i.UEN = Value(s.GLO_CodigoUEN);
        return i;
    };
    std::vector<documents::ImpuestoCtaCte> impuestos;
    // The two regimes that depend on the net are recorded with their base and a tax of zero. A net
    // of zero or less gives neither row.
    if (neto > db::Currency{}) {
        impuestos.push_back(fila("B4396", db::Currency{}));
        impuestos.push_back(fila("G2784", db::Currency{}));
    }
    // The test looks at the local amount, the row stores the converted one. With no VAT there is
    // no row at all, not a row of zero.
    if (iva > db::Currency{}) impuestos.push_back(fila("I18", impuesto));
    documents::AltaIectasctesim(s, impuestos);
}

// One input line of a header amount; `total` builds the voucher-total line (side and account by the
// voucher kind and movement type) and ignores the key. `par`: the entry engine's parameters.
void DetalleAsientoPorTotales(data::Session& s, const FacturaVariosAGrabar& r, EstadoFacturaVarios& e,
                              const business::ParametrosContables& par, const std::string& claveLogica,
                              db::Currency monto, bool total) {
    try {
        business::RenglonAsiento l;
        l.ASD_CLAVELOGICAMODELO = claveLogica;
        // The total balances the other lines, so its side depends on the movement type: H for 1,
        // 3, 56 and 58, D for the two credit types. For another type the side is left unset and
        // the key empty.
        if (total) {
            const std::int32_t m = movimiento(r);
            const std::string clave = r.varios ? "FACTURAS_A_PAGAR" : "CUENTA_CORRIENTE";
            l.ASD_CLAVELOGICAMODELO.clear();
            if (m == 1 || m == 3 || m == 56 || m == 58) {
                l.ASD_COLUMNA = "H";
                l.ASD_CLAVELOGICAMODELO = clave;
            } else if (notaCredito(r)) {
                l.ASD_COLUMNA = "D";
                l.ASD_CLAVELOGICAMODELO = clave;
            }
            // The account of a "varios" voucher comes from the peso "bills to pay" account of its
            // branch, that of the others from the payee's group. The second lookup reads the codes
            // kept in `e`, so GrabarMaestro or RegrabarAsiento must have filled them earlier in
            // the same save.
            l.ASD_CUENTAFISICA =
                r.varios
                    ? treasury::ObtenerCuentaMoneda(s, e.sucursalComprobante, par.PAR_GEN_MONEDAPESOS,
                                                    "FACTURAS_A_PAGAR")
                    : treasury::ObtenerCuentaAgrupacion(s, e.codigoAgrupacion, e.tipoEntidad, e.codigoCtaCte);
        }
        l.ASD_TOTAL = monto;
        l.ASD_SUCURSAL = e.sucursalComprobante;
        l.ASD_BAN_FECHAMOVIMIENTO = l.ASD_BAN_FECHAVENCIMIENTO = par.fechaVacia();
        e.renglonesAsiento.push_back(std::move(l));
    } catch (const std::exception& ex) {
        // A total line that cannot be built fails the save: an entry without it would not be the
        // voucher's.
        forms::MostrarError(s.host, ex, "Grabar_DetalleAsientoPorTotales - ");
        throw;
    }
}

// The entry's header and lines handed to the journal-entry engine, dated and in the period given.
void EscribirAsiento(data::Session& s, const FacturaVariosAGrabar& r, EstadoFacturaVarios& e,
                     const db::DateTime& fecha, const db::DateTime& fechaCarga, const std::string& periodo) {
    // The branch's mode is used twice: the session gets it before the engine is built from that
    // same session, and the local copy goes to AsignarMonedaRenglones further down.
    const std::string modo = treasury::ObtenerModoMonedaAsientos(s, s.GLO_UenProceso);
    s.GLO_MonedaAsientos = modo;
    business::LAPL_NORAX motor(s, treasury::ParametrosContablesSesion(s));
    const business::ParametrosContables& par = motor.parametros();
    const std::string tipo = os::Trim(r.tipo), codigo = os::Trim(r.codigo);

    business::CabeceraAsiento c;
    c.ASE_NUMEROASIENTOINT = e.numeros.asiento;
    c.ASE_FECHA = fecha;
    c.ASE_SUCURSAL = e.sucursalComprobante;
    c.ASE_NROIMPUTACION = 1;
    c.ASE_TIPOENTIDAD = static_cast<std::int16_t>(numero(r.tipoEntidad.toText()));
    // Two digits of business unit and six of account: 1 and 45 give "01000045". A "varios" payee
    // has no account, so the field keeps its default.
    if (!r.varios)
        c.ASE_CODIGOENTIDAD =
            documents::ConCeros(r.uenCuentaValor, 2) + documents::ConCeros(r.codigoCuentaValor, 6);
    c.ASE_TIPOCONCTACTE = tipo;
    c.ASE_CONCEPTOCTACTE = codigo;
    // Five digits of branch and ten of order number: 3 and 1234 give "000030000001234".
    // GrabarRetenciones writes the same key in its records, which ties them to this voucher, so
    // both must keep the same widths.
    c.ASE_CLAVEMOVIMIENTO =
        documents::ConCeros(e.numeros.sucursal, 5) + documents::ConCeros(e.numeros.orden, 10);
    c.ASE_DOCCONTABLE = os::Trim(r.docContable);
    c.ASE_REFERENCIA = "CT: " + codigo + "-" + r.letra + "-" + std::to_string(r.sucursalValor) + "-" +
                       std::to_string(r.comprobanteValor) + "-" + os::Trim(r.referencia) + "-" +
                       os::Trim(r.nombreCuenta);
    c.ASE_TIPOASIENTO = 1;
    c.ASE_FECHACARGA = fechaCarga;
    const std::int32_t m = movimiento(r);
    // Copies the type only when it is one of the six known ones; otherwise the field stays as the
    // header was created.
    for (std::int32_t clase : {1, 2, 3, 56, 57, 58})
        if (m == clase) c.ASE_CLASEMOV = static_cast<std::uint8_t>(clase);
    c.ASE_ANIOMESIVA = periodo;
    c.ASE_IVACOMPROBANTE = r.letra + "-" + r.sucursal + "-" + r.comprobante;
    c.ASE_IVARAZONSOCIAL = os::Trim(r.nombreCuenta);
    c.ASE_IVACUIT = r.cuit;
    e.asiento = c;
    // The lines live in the state, not in this call, so they are emptied first: lines left from an
    // earlier attempt would otherwise be posted again with the new ones.
    e.renglonesAsiento.clear();

    const business::FormatoCuenta formato = business::FormatoCuenta::desdeParametros(s.GLO_ParametrosIE);
    const db::DateTime vacia = par.fechaVacia();
    for (const RenglonFacturaVariosAGrabar& f : r.renglones) {
        business::RenglonAsiento l;
        // The side is compared with "D" and "H" below, so it is trimmed and upper-cased first. A
        // row without a side counts as a debit.
        l.ASD_COLUMNA = os::asciiUpper(os::Trim(f.dh));
        if (l.ASD_COLUMNA.empty()) l.ASD_COLUMNA = "D";
        const auto iva = db::Currency::parse(os::Trim(f.porcentaje));
        // Only a percentage that reads as a number above zero makes the row taxed. Blank, "0" and
        // unreadable text all go to the untaxed key.
        l.ASD_CLAVELOGICAMODELO =
            iva && iva->units > 0 ? "IMPUTACIONES_GRAVADAS" : "IMPUTACIONES_NO_GRAVADAS";
        const std::string concepto = os::Trim(f.concepto);
        // The concept text holds two codes in one: the first two digits are the group, the rest
        // the concept. "01000123" gives group 1 and concept 123; a blank one gives 0 and 0.
        l.GrupoContable = static_cast<std::int16_t>(numero(digitos(concepto, 0, 2)));
        l.ConceptoContable = numero(digitos(concepto, 2));
        // The encoder works on a local copy because the request is const. A row without an account
        // skips it and leaves the physical account blank, so the line is then identified by its
        // group and concept.
        std::string cuenta = f.cuenta;
        if (!os::Trim(cuenta).empty()) business::CodificarCuentaContable(formato, cuenta, l.ASD_CUENTAFISICA);
        db::Currency monto = importe(f.monto);
        // The entry holds positive amounts, so a negative one changes sides: D with -50 is posted
        // as H with 50. A side that is neither D nor H keeps its text, but its amount still loses
        // the sign.
        if (monto < db::Currency{}) {
            l.ASD_COLUMNA = l.ASD_COLUMNA == "D" ? "H" : l.ASD_COLUMNA == "H" ? "D" : l.ASD_COLUMNA;
            monto = db::Currency{} - monto;
        }
        l.ASD_TOTAL = monto;
        l.ASD_SUCURSAL = e.sucursalComprobante;
        l.ASD_NROIMPUTACION = 1;
        // The shared routine asks for bank data by grid column. This row is a struct and not a
        // grid line, so the function translates each column number into its field and answers
        // empty for a column it does not know. The engine's empty date goes along as the last
        // argument.
        documents::PonerMovimientoBancarioRenglon(
            l,
            [&](int columna, const char*) -> std::string {
                switch (columna) {
                    case documents::col::BanCodComp:
                        return f.banCodigo;
                    case documents::col::BanClaveComp:
                        return f.banClave;
                    case documents::col::BanDivComp:
                        return f.banDivision;
                    case documents::col::BanDetalleComp:
                        return f.banDetalle;
                    case documents::col::BanFechaMov:
                        return f.banFechaMovimiento;
                    case documents::col::BanFechaVen:
                        return f.banFechaVencimiento;
                    default:
                        return {};
                }
            },
            vacia);
        e.renglonesAsiento.push_back(std::move(l));
    }

    // The tax lines: a field that holds a value gives its line, 0 included.
    const auto impuesto = [&](const std::string& campo, const char* clave) {
        // Blank means that the tax does not apply and gives no line. Text that is present but
        // cannot be read still gives a line, with an amount of 0.
        const std::string valor = os::Trim(campo);
        if (!valor.empty())
            DetalleAsientoPorTotales(s, r, e, par, clave, db::Currency::parse(valor).value_or(db::Currency{}),
                                     false);
    };
    const auto& a = r.asientoImpuestos;
    impuesto(a.iva, "IVA");
    impuesto(a.ivaRni, "IVA_NO_INSCRIPTO");
    impuesto(a.ivaPercepcion, "IVA_PERCEPCION");
    // The header's amount and the perception rows describe the same tax, so only one of them is
    // posted: the single amount when there are no rows, otherwise a line for each row above zero.
    // Posting both would count it twice.
    if (r.percepciones.empty()) {
        impuesto(a.ingresosBrutos, "INGRESOS_BRUTOS");
    } else {
        for (const PercepcionFacturaVariosAGrabar& p : r.percepciones) {
            const auto monto = db::Currency::parse(os::Trim(p.importe));
            if (!monto || monto->units <= 0) continue;
            // A perception row without a key of its own falls back to the general gross-income
            // key, the one used when there is no breakdown.
            const std::string clave = os::Trim(p.clave);
            DetalleAsientoPorTotales(s, r, e, par, clave.empty() ? "INGRESOS_BRUTOS" : clave, *monto, false);
        }
    }
    impuesto(a.impuestos, "OTROS_IMPUESTOS");
    const std::string total = os::Trim(a.total);
    if (!total.empty())
        DetalleAsientoPorTotales(s, r, e, par, "", db::Currency::parse(total).value_or(db::Currency{}), true);

    // The second currency of every line follows the branch's entry mode, dated as the entry.
    const db::Currency cambio = importe(r.cambio);
    // Runs once the total line has been added, because it goes over the whole list. An entry
    // currency of 0 stands for the peso. The rate is the box as read, so a blank one arrives here
    // as 0 and not as the 1 the movements use.
    motor.AsignarMonedaRenglones(
        modo, tipo, codigo, e.asiento.ASE_FECHA,
        static_cast<std::int16_t>(r.monedaAsiento != 0 ? r.monedaAsiento : par.PAR_GEN_MONEDAPESOS), cambio,
        e.renglonesAsiento);
    // A voucher stored without an entry number (its branch kept no entries then) gets none now: an
    // entry numbered 0 would be nobody's.
    if (e.numeros.asiento <= 0) return;
    // The engine reports a refusal by returning false. It is turned into an exception here, since
    // an ignored false would leave a voucher saved without its entry.
    if (!motor.GenerarAsiento(e.asiento, e.renglonesAsiento)) throw std::runtime_error("GenerarAsiento");
}

// The payee's address with a jurisdiction's postal code.
std::string DomicilioPercepcion(data::Session& s, const FacturaVariosAGrabar& r, std::int32_t codigoPostal) {
    // The result has the form "street (code) locality". The official code printed is the one found
    // in the table, not the number used to look it up.
    const std::string domicilio = os::Trim(r.domicilio);
    db::RecordSet cp = s.Graba_conexion->query(
        "SELECT CPT_CODIGOOFICIAL, CPT_DESCRIPCION FROM CODIGOPOSTAL WHERE CPT_CODIGO = ?",
        {Value(codigoPostal)});
    // A code that is not in the table and a row with either column null are treated alike: the
    // address ends in the fixed text and the save goes on.
    if (cp.eof() || cp["CPT_CODIGOOFICIAL"].isNull() || cp["CPT_DESCRIPCION"].isNull())
        return domicilio + kDomicilioSinCodigo;
    return domicilio + " (" + os::Trim(cp["CPT_CODIGOOFICIAL"].toText()) + ") " +
           os::Trim(cp["CPT_DESCRIPCION"].toText());
}

documents::DocumentoDistribucionEP DocumentoDistribucion(data::Session& s, const FacturaVariosAGrabar& r,
                                                         const EstadoFacturaVarios& e) {
    // Names the voucher to the distribution routines by the stored branch and order number.
    // BorrarEP uses it as it comes; GrabarDistribucion replaces the branch and the id with its own
    // before writing, and adds the date and period.
    documents::DocumentoDistribucionEP d;
    d.Sucursal = e.numeros.sucursal;
    d.IdComprobante = e.numeros.orden;
    d.SucursalAuditoria = e.numeros.sucursal;
    d.PuntoVenta = e.sucursalComprobante;
    d.UenAsiento = s.GLO_UenProceso;
    d.moneda.modo = documents::MonedaDistribucionEP::Modo::SegunSesion;
    d.moneda.Moneda = static_cast<std::int16_t>(r.monedaAsiento);
    d.moneda.Cambio = importe(r.cambio);
    d.InformacionBaja = InformacionAuditoria(r, e.numeros.orden);
    return d;
}

}  // namespace

// Text that identifies the voucher in the audit row and in the distribution's removal note. With
// type "FC", code "01", order 1234, letter "A", branch "0001" and number "00000055" it reads
// "FC.01-C:1234-N:A 0001 00000055"; without the code option the ".01" is left out.
std::string InformacionAuditoria(const FacturaVariosAGrabar& r, std::int32_t orden) {
    std::string informacion = os::Trim(r.tipo);
    if (r.conCodigo) informacion += "." + os::Trim(r.codigo);
    return informacion + "-C:" + std::to_string(orden) + "-N:" + r.letra + " " + r.sucursal + " " +
           r.comprobante;
}

// Fills a long list of positional parameters, inserts the header and then keeps four of those
// values in `e`. The movements and the entry's total line read them from there, so this must run
// before ActCtasCtes and GrabarAsiento.
void GrabarMaestro(data::Session& s, const FacturaVariosAGrabar& r, EstadoFacturaVarios& e) {
    paso(s, "MFRMFacturaVarios_GrabarMaestro_", [&] {
        const bool varios = r.varios;
        const db::Currency cambio = importeCaja(r.cambio);
        const bool extranjera = r.moneda != monedaPesos(s);
        // The list has its full size from the start and p() counts from 1, so parameter n sits in
        // v[n-1]. A new parameter in the middle would move all the later numbers, including the
        // indexes read back at the end.
        std::vector<Value> v(documents::kParametrosComprobanteTerceros);
        const auto p = [&](int n, Value valor) { v[static_cast<std::size_t>(n - 1)] = std::move(valor); };
        // An amount and its twin in the voucher's currency, which goes first.
        const auto par = [&](int n, db::Currency local) {
            // Each call fills two neighbouring positions: par(42, x) puts the amount in the
            // voucher's currency in 42 and the local one in 43. That is why the calls below go up
            // in steps of two.
            p(n, Value(documents::ImporteMonedaCabecera(local, cambio, extranjera)));
            p(n + 1, Value(local));
        };
        p(1, Value(r.uenCompro));
        p(2, Value(e.numeros.id));
        p(3, Value(r.tipoEntidad.isNull() ? "0" : r.tipoEntidad.toText()));
        // Five digits of business unit and ten of account: "1" and "45" give "000010000000045".
        // The journal entry uses narrower widths for the same account, so the two texts cannot be
        // compared directly.
        p(4, Value(varios ? std::string()
                          : documents::ConCeros(numero(r.uenCuenta), 5) +
                                documents::ConCeros(numero(r.codigoCuenta), 10)));
        p(5, Value(r.tipoMovimiento ? std::to_string(*r.tipoMovimiento) : ""));
        p(6, Value(r.letra));
        p(7, Value(r.sucursal));
        p(8, Value(r.comprobante));
        p(9, Value(""));
        p(10, Value(r.fechaEmision));
        p(11, Value(r.fechaTrabajo));
        const auto vacia = db::DateTime::parse(treasury::ParametroIE(s, "PAR_GEN_FECHASINI").toText());
        p(12, Value(vacia ? vacia->ddmmyyyy() : ""));
        p(13, Value(r.fechaVencimiento));
        // v[12] is parameter 13, the due date just stored, so this line must stay after the one
        // that sets it.
        p(14, v[12]);
        p(15, Value(r.docContable));
        p(16, Value(r.subdiario));
        p(17, Value(e.numeros.asiento));
        p(18, Value(varios ? "1" : r.codigoCtaCte.empty() ? "3" : r.codigoCtaCte));
        p(19, Value(cambio));
        p(20, Value(r.tipo));
        p(21, Value(r.codigo));
        p(22, Value(varios ? os::Trim(r.nombreCuenta) : r.nombreCuenta));
        p(23, Value(""));
        p(24, Value(r.domicilio));
        p(25, Value(r.codigoPostal.isNull() ? "0" : r.codigoPostal.toText()));
        p(26, Value(r.telefono));
        p(27, Value(r.condicionIva ? std::to_string(*r.condicionIva) : ""));
        p(28, Value(r.cuit));
        // Three cases: "0" for a "varios" payee, empty when no group was chosen, and otherwise the
        // group's number.
        p(29, Value(varios || !r.agrupacion ? (varios ? "0" : "") : std::to_string(*r.agrupacion)));
        // These positions are sent as empty text. Leaving them out would send the list's default
        // value instead.
        for (int n = 30; n <= 37; ++n) p(n, Value(""));
        p(38, Value(r.referencia));
        p(39, Value(""));
        p(40, Value(r.moneda));
        p(41, Value(cambio));
        const db::Currency subtotal = importeCaja(r.subtotal), noGravado = importeCaja(r.noGravado);
        par(42, subtotal);
        par(44, noGravado);
        // The net total is added up here from the two parts above and not taken from the form.
        par(46, subtotal + noGravado);
        par(48, importeCaja(r.iva));
        par(50, importeCaja(r.ivaRni));
        par(52, importeCaja(r.ivaPercepcion));
        par(54, importeCaja(r.impuestos));
        par(56, importeCaja(r.ingresosBrutos));
        par(58, importeCaja(r.total));
        p(60, Value(anioMes(r.periodoIva)));
        p(61, Value(s.GLO_CodigoUEN));
        // A blank authorisation code, like its blank due date on the next line, is stored as null
        // and not as empty text.
        p(62, r.cai.empty() ? Value() : Value(r.cai));
        p(63, r.vencimientoCai.empty() ? Value() : Value(r.vencimientoCai));
        p(64, Value(r.controladorFiscal ? "S" : "N"));

        documents::AltaComprobantesTerceros(s, v);
        // The indexes 2, 14, 17 and 28 are parameters 3, 15, 18 and 29. Reading them from the list
        // keeps the rules applied above, such as "3" for a blank account code, so the later steps
        // need not repeat them.
        e.tipoEntidad = static_cast<std::int16_t>(numero(v[2].toText()));
        e.docContable = v[14].toText();
        e.codigoCtaCte = numero(v[17].toText());
        e.codigoAgrupacion = numero(v[28].toText());
    });
}

// Writes one row for each line of the form, numbered from 1 in form order and keyed by the
// voucher's unit and internal number. It needs the numbers in `e` to be set already.
void GrabarDetalle(data::Session& s, const FacturaVariosAGrabar& r, const EstadoFacturaVarios& e) {
    paso(s, "SsprDCContabilidad_GrabarDetalle_", [&] {
        if (r.renglones.empty()) return;
        const std::string& lado = r.afectacionComprobante;
        // An unreadable rate becomes 1 here, while a rate typed as 0 stays 0 and is passed on as
        // such to ImporteMonedaLinea.
        const db::Currency cambio = db::Currency::parse(r.cambio).value_or(uno());
        const bool extranjera = r.moneda != monedaPesos(s);
        // The account layout, read once for the rows typed by account.
        std::optional<business::FormatoCuenta> formato;
        std::vector<std::vector<Value>> lineas;
        int fila = 0;
        for (const RenglonFacturaVariosAGrabar& f : r.renglones) {
            ++fila;
            db::Currency monto = db::Currency::parse(f.monto).value_or(db::Currency{});
            // The table keeps no side for the row, so the sign carries it: on a voucher of side D,
            // a row of side H for 100 is stored as -100. If either side is blank the amount stays
            // as typed.
            if (!lado.empty() && !f.dh.empty() && f.dh != lado) monto = db::Currency{} - monto;
            const std::string concepto = os::Trim(f.concepto);
            std::string clave;
            if (!concepto.empty()) {
                // The concept is split as in the entry, two digits and the rest, then padded to
                // five and ten: "01000123" gives "000010000000123".
                clave = documents::ConCeros(numero(digitos(concepto, 0, 2)), 5) +
                        documents::ConCeros(numero(digitos(concepto, 2, 10)), 10);
            } else {
                std::string cuenta = f.cuenta;
                // The layout is loaded when the first row without a concept turns up and reused
                // for the rest. A voucher typed only by concept does not load it.
                if (!formato) formato = business::FormatoCuenta::desdeParametros(s.GLO_ParametrosIE);
                business::CodificarCuentaContable(*formato, cuenta, clave);
            }
            // A blank percentage leaves the taxed flag blank as well, which keeps "not stated"
            // apart from the "0" of an untaxed row.
            std::string gravado;
            if (!f.porcentaje.empty())
                gravado = db::Currency::parse(f.porcentaje).value_or(db::Currency{}).units > 0 ? "1" : "0";
            // The fifth value tells how to read the key after it: "CT" for a concept, "CB" for an
            // account. The two keys are built differently, so this test must match the one that
            // built `clave`.
            lineas.push_back({Value(r.uenCompro), Value(e.numeros.id), Value(fila), Value("CB"),
                              Value(concepto.empty() ? "CB" : "CT"), Value(clave), Value(gravado),
                              Value(f.porcentaje),
                              Value(documents::ImporteMonedaLinea(monto, cambio, extranjera)), Value(monto),
                              Value(s.GLO_CodigoUEN)});
        }
        documents::AltaComprobantesTercerosDet(s, lineas);
    });
}

// Deletes by the stored branch and order number, so `e.numeros` must still hold the key under
// which the voucher was saved.
void BorrarMaestro(data::Session& s, const EstadoFacturaVarios& e) {
    paso(s, "MFRMFacturaVarios_BorrarMaestro_",
         [&] { documents::BajaComprobantesTerceros(s, e.numeros.sucursal, e.numeros.orden); });
}

void BorrarDetalle(data::Session& s, const EstadoFacturaVarios& e) {
    paso(s, "MFRMFacturaVarios_BorrarDetalle_",
         [&] { documents::BajaComprobantesTercerosDet(s, e.numeros.sucursal, e.numeros.orden); });
}

// Both kinds of payee go through the same writer, which looks at the flag itself. Only the prefix
// of the error box differs.
void ActCtasCtes(data::Session& s, const FacturaVariosAGrabar& r, const EstadoFacturaVarios& e) {
    paso(s, r.varios ? "MFRMFacturaVarios_ActCtasCtesVarios_" : "MFRMFacturaVarios_ActCtasCtes_",
         [&] { EscribirCtasCtes(s, r, e); });
}

// Removes the movements and tax rows under the key they were written with. Most of that key comes
// from the stored voucher and not from the form, where the user may have changed letter, number or
// date; the account's two codes come from the request.
void BajaCtaCte(data::Session& s, const FacturaVariosAGrabar& r) {
    try {
        const auto campo = [&](const Value FacturaVariosGuardada::*c, const char* columna) -> const Value& {
            return guardado(r, c, columna);
        };
        const auto texto = [](const Value& v) { return v.isNull() ? std::string() : os::Trim(v.toText()); };
        const Value& entidad = campo(&FacturaVariosGuardada::tipoEntidad, "TCE_TIPOENTIDAD");
        const std::int32_t tipo = entidad.isNull() ? 0 : entidad.toInt32Or(0);
        // The defaults differ on purpose of the comparison: a null entity counts as 0 and an
        // unreadable parameter as -1, so two missing values do not match and the voucher is not
        // taken for a "varios" one.
        const bool varios = tipo == treasury::ParametroIE(s, "PAR_ENT_VARIOS").toInt32Or(-1);
        business::ClaveDocumento k;
        k.Tipo = texto(campo(&FacturaVariosGuardada::tipoConCtaCte, "TCE_TIPOCONCTACTE"));
        k.Codigo = texto(campo(&FacturaVariosGuardada::conceptoCtaCte, "TCE_CONCEPTOCTACTE"));
        const Value& letra = campo(&FacturaVariosGuardada::letra, "TCE_LETRA");
        k.Letra = letra.isNull() ? std::string() : letra.toText();
        // A "varios" voucher was filed under its branch and internal number, the others under
        // their printed point of sale and number. Branch and number must follow the same case as
        // in EscribirCtasCtes, or the rows would not be found.
        k.Sucursal =
            static_cast<std::int16_t>((varios ? campo(&FacturaVariosGuardada::sucursal, "TCE_SUCURSAL")
                                              : campo(&FacturaVariosGuardada::puntoVenta, "TCE_PUNTOVENTA"))
                                          .toInt32Or(0));
        k.Numero = (varios ? campo(&FacturaVariosGuardada::idComprobante, "TCE_IDCOMPROBANTE")
                           : campo(&FacturaVariosGuardada::comprobante, "TCE_COMPROBANTE"))
                       .toInt32Or(0);
        k.UenCuenta = varios ? std::int16_t{0} : static_cast<std::int16_t>(r.uenCuentaValor);
        k.CodigoCuenta = varios ? 0 : r.codigoCuentaValor;
        const Value& emision = campo(&FacturaVariosGuardada::fechaEmision, "TCE_FECHAEMISION");
        // With a null issue date the key keeps its default date.
        if (!emision.isNull()) k.Fecha = emision.toDate();
        // The routines show their own box when they refuse; the vale applications go only where the
        // installation uses them (behaviour option 20).
        if (!business::BajaCtaCte(s, tipo, k, s.GLO_CodigoUEN) ||
            !business::BajaCtaCteIm(s, k, s.GLO_CodigoUEN))
            throw BajaRechazada("BajaCtaCte");
    } catch (const BajaRechazada&) {
        throw;
    } catch (const std::exception& e) {
        forms::MostrarError(s.host, e, "MFRMFacturaVarios_BajaCtaCte_");
        throw;
    }
}

// Used when the voucher is written whole. The entry's date and period are worked out from the
// issue date and the VAT month, whereas RegrabarAsiento keeps those of the entry it replaces. An
// issue date that cannot be read stops the save, since there would be nothing to derive them from.
void GrabarAsiento(data::Session& s, const FacturaVariosAGrabar& r, EstadoFacturaVarios& e) {
    paso(s, "MFRMFacturaVarios_GrabarAsiento_", [&] {
        const auto fecha = db::DateTime::parse(r.fechaEmision);
        if (!fecha) throw std::runtime_error("La fecha de emisión del comprobante no es válida.");
        const business::FechaPeriodoAsiento fp =
            business::FechaAsientoPorPeriodoIva(*fecha, anioMes(r.periodoIva));
        EscribirAsiento(s, r, e, fp.Fecha, s.GLO_FechaResto, fp.Periodo);
    });
}

// Replaces the entry of a voucher whose VAT month is closed, with the date, load date and period
// of the old one. BorrarAsientoAnterior reads those three from the old entry, so it has to run
// before this in the same save.
void RegrabarAsiento(data::Session& s, const FacturaVariosAGrabar& r, EstadoFacturaVarios& e) {
    paso(s, "MFRMFacturaVarios_RegrabarAsiento_", [&] {
        // The header row is not written again on this path: the payee's values come from the form by
        // the header's own rules.
        e.tipoEntidad = static_cast<std::int16_t>(numero(os::Trim(r.tipoEntidad.toText())));
        const std::string ctaCte = os::Trim(r.codigoCtaCte);
        // A "varios" payee has code 1 and a blank code counts as 3, the same defaults
        // GrabarMaestro stores in the header.
        e.codigoCtaCte = r.varios ? 1 : ctaCte.empty() ? 3 : numero(ctaCte);
        e.codigoAgrupacion = r.varios ? 0 : numero(r.agrupacionTexto);
        EscribirAsiento(s, r, e, e.fechaAsientoAnterior, e.fechaCargaAsientoAnterior, e.anioMesIvaAnterior);
    });
}

// Physically removes the voucher's present entry and keeps its dates. The entry number stays in
// `e.numeros`, so the entry written afterwards takes the same number.
void BorrarAsientoAnterior(data::Session& s, EstadoFacturaVarios& e) {
    paso(s, "MFRMFacturaVarios_BorrarAsientoAnterior_", [&] {
        if (e.numeros.asiento <= 0) return;
        business::LAPL_NORAX motor(s, treasury::ParametrosContablesSesion(s));
        business::CabeceraAsiento anterior;
        std::vector<business::RenglonAsiento> renglones;
        std::uint8_t subdiario = 0;
        // The header, the lines and the sub-ledger are output arguments. All three are passed on
        // to BajaFisicaAsiento, which is why the entry is read in full and not only looked up.
        motor.LeerAsiento(e.sucursalComprobante, e.numeros.asiento, anterior, renglones, subdiario);
        // A voucher whose entry is not there (taken away by hand) has nothing to remove.
        if (anterior.ASE_NUMEROASIENTOINT == 0) return;
        // Saved before the removal below, as RegrabarAsiento has no other source for them.
        e.fechaAsientoAnterior = anterior.ASE_FECHA;
        e.fechaCargaAsientoAnterior = anterior.ASE_FECHACARGA;
        e.anioMesIvaAnterior = anterior.ASE_ANIOMESIVA;
        if (!motor.BajaFisicaAsiento(anterior, renglones, subdiario))
            throw std::runtime_error("BajaFisicaAsiento");
    });
}

// Writes one record for the VAT perception and one for each gross-income perception, each with its
// own certificate number. A branch that generates no entries gets none, and neither does a voucher
// with both amounts at zero or below.
void GrabarRetenciones(data::Session& s, const FacturaVariosAGrabar& r, const EstadoFacturaVarios& e) {
    paso(s, "MFRMFacturaVarios_GrabarRetenciones_", [&] {
        const db::Currency percepcionIva = importe(r.ivaPercepcion),
                           ingresosBrutos = importe(r.ingresosBrutos);
        if (!treasury::GeneraAsientosSucursal(s, e.numeros.sucursal)) return;
        if (percepcionIva.units <= 0 && ingresosBrutos.units <= 0) return;

        // The first letter tells credit notes from the rest and is joined to the regime code:
        // regime 3337 is stored as "E3337" for a credit note and as "C3337" otherwise.
        const std::string inicial = notaCredito(r) ? "E" : "C";
        // A period of fewer than six characters is stored blank, because anioMes would make an
        // incomplete month of it.
        const std::string mes = r.periodoIva.size() >= 6 ? anioMes(r.periodoIva) : "";
        const db::Currency subtotal = importe(r.subtotal), baseIngresos = subtotal + importe(r.noGravado);
        const std::string tipo = os::Trim(r.tipo), codigo = os::Trim(r.codigo);
        const auto vacia = db::DateTime::parse(treasury::ParametroIE(s, "PAR_GEN_FECHASINI").toText());
        const std::int16_t entidad =
            r.varios ? static_cast<std::int16_t>(treasury::ParametroIE(s, "PAR_ENT_VARIOS").toInt32Or(0)) : 1;

        // One record; `fila` 0 for the header's amounts, else the perception grid's row (from 1).
        const auto registro = [&](const char* regimen, db::Currency base, db::Currency monto, int fila) {
            // No certificate, no record: a record numbered 0 would not be the supplier's.
            const std::int32_t certificado =
                documents::IdCertificadoRetencion(s, "GrabarRetenciones", e.numeros.sucursal);
            // The rate is worked back from the amounts: 30 on a base of 1000 gives 3. A base of
            // zero gives a rate of 0 and avoids the division.
            double tasa = base.units != 0 ? monto.toDouble() / base.toDouble() * 100 : 0;
            // Rates of grid rows are rounded to two decimals; the rate of a header amount goes on
            // unrounded to the currency conversion.
            if (fila > 0) tasa = db::roundHalfAwayFromZero(tasa, 2);
            std::int32_t codigoPostal = r.codigoPostal.isNull() ? 0 : r.codigoPostal.toInt32Or(0);
            std::string domicilio =
                os::Trim(r.domicilio) + " (" + os::Trim(r.codigoPostalTexto) + ") " + os::Trim(r.localidad);
            if (fila > 0) {
                // `fila` counts from 1, hence the subtraction. The postal code is read from
                // characters 17 to 21 of the row's key. A key of 16 characters or fewer gives 0,
                // while an empty key takes the fixed code.
                const std::string& clave = r.percepciones[static_cast<std::size_t>(fila - 1)].clave;
                codigoPostal =
                    clave.empty()
                        ? kCodigoPostalSinClave
                        : Value(os::Trim(clave.size() > 16 ? clave.substr(16, 5) : "")).toInt32Or(0);
                domicilio = DomicilioPercepcion(s, r, codigoPostal);
            }
            const db::Currency cero;
            documents::RetencionMensual m;
            m.SUCURSAL = Value(e.numeros.sucursal);
            m.IDCERTIFICADO = Value(certificado);
            // Grid rows are filed under entity type 1 even for a "varios" payee; only the header's
            // amounts use the type chosen above.
            m.TIPOENTIDAD = Value(fila > 0 ? std::int16_t{1} : entidad);
            m.CODIGOUEN = Value(static_cast<std::int16_t>(r.uenCuentaValor));
            m.CODIGOMAE = Value(r.codigoCuentaValor);
            m.ANIOMES = Value(mes);
            m.TIPCOMRETENCION = Value("CB");
            m.CODCOMRETENCION = Value(inicial + regimen);
            m.BASERETENCION = Value(base);
            m.TASA = Value(db::Currency::fromDouble(tasa));
            m.MINIMONOIMPONIBLE = m.IMPORTEACUMULADO = m.RETENIDOANTERIOR = Value(cero);
            m.CONCEPTO = Value(std::int16_t{0});
            m.TOTALRETENCION = Value(monto);
            m.TIPOCONCTACTE = Value(tipo);
            m.CONCEPTOCTACTE = Value(codigo);
            m.SUCURSALIMPUTACION = m.NROIMPUTACION = Value(std::int16_t{0});
            // The same branch and order key the entry carries in ASE_CLAVEMOVIMIENTO, with the
            // same widths of five and ten.
            m.CLAVEMOVIMIENTO =
                Value(documents::ConCeros(e.numeros.sucursal, 5) + documents::ConCeros(e.numeros.orden, 10));
            m.CARATULA = Value(std::int32_t{0});
            m.FECHACERTIFICADO = Value(r.fechaEmision);
            m.RAZONCERTIFICADO = Value(r.nombreCuenta);
            m.DOMICILIOCERTIFICADO = Value(domicilio);
            m.CUITCERTIFICADO = Value(r.cuit);
            m.LEYENDA = Value("");
            m.UEN = Value(s.GLO_CodigoUEN);
            // A missing due date is replaced by the installation's empty date only for a header
            // amount and only if that parameter reads as a date. In the other cases the box's text
            // is stored as it is, blank included.
            m.FECHAVENCIMIENTO = Value(r.fechaVencimiento.empty() && fila == 0 && vacia ? vacia->ddmmyyyy()
                                                                                        : r.fechaVencimiento);
            m.CODIGOPOSTAL = Value(codigoPostal);
            m.REFERENCIA = Value(r.referencia);
            documents::AltaRetencionesMensuales(s, m);
        };

        // The VAT perception is measured against the taxed subtotal alone; the gross-income ones
        // use the subtotal plus the untaxed amount. A subtotal of 800 with 200 untaxed gives bases
        // of 800 and 1000.
        if (percepcionIva.units > 0) registro("3337", subtotal, percepcionIva, 0);
        if (ingresosBrutos.units > 0) {
            if (r.percepciones.empty()) {
                registro("3895", baseIngresos, ingresosBrutos, 0);
            } else {
                // Rows of zero or less are skipped, but the number passed is the position in the
                // full list, so registro still finds the right key. Adding 1 keeps 0 free for the
                // header's amounts.
                for (std::size_t i = 0; i < r.percepciones.size(); ++i) {
                    const db::Currency monto = importe(r.percepciones[i].importe);
                    if (monto.units > 0) registro("3895", baseIngresos, monto, static_cast<int>(i) + 1);
                }
            }
        }
    });
}

// Removes the records by the voucher's branch and order number, so it does not need to know how
// many were written or under which certificates.
void BorrarRetenciones(data::Session& s, const EstadoFacturaVarios& e) {
    paso(s, "MFRMFacturaVarios_BorrarRetenciones_",
         [&] { documents::BajaRetencionesMensualesTer(s, e.numeros.sucursal, e.numeros.orden); });
}

// The builder's key is replaced with the voucher's branch and id, and the date and period are
// added. The issue date is required: without one the error is shown here and thrown, because this
// step does not run inside paso.
void GrabarDistribucion(data::Session& s, const FacturaVariosAGrabar& r, const EstadoFacturaVarios& e) {
    documents::DocumentoDistribucionEP d = DocumentoDistribucion(s, r, e);
    d.Sucursal = e.sucursalComprobante;
    d.IdComprobante = e.numeros.id;
    const std::optional<db::DateTime> emision =
        r.fechaEmision.empty() ? std::nullopt : db::DateTime::parse(r.fechaEmision);
    if (!emision) {
        const config::ErrorEjecucion error(config::kErrorTiposNoCoinciden,
                                           "La fecha de emisión del comprobante no es válida.");
        forms::MostrarError(s.host, error, "MFRMFacturaVarios_GrabarDistribucion_");
        throw error;
    }
    d.Fecha = *emision;
    // The period is passed only when the box holds all six characters; otherwise the field keeps
    // its default.
    if (r.periodoIva.size() == 6) d.PeriodoIva = anioMes(r.periodoIva);
    documents::GrabacionDistribucionEP(s, documents::OrigenComprobanteRecibido(), d)
        .GrabarDistribucion(r.distribucion);
}

// Needs only the voucher's key, currency and removal note, so no date is set. An unreadable issue
// date therefore does not prevent the removal.
void BorrarEP(data::Session& s, const FacturaVariosAGrabar& r, const EstadoFacturaVarios& e) {
    documents::GrabacionDistribucionEP(s, documents::OrigenComprobanteRecibido(),
                                       DocumentoDistribucion(s, r, e))
        .BorrarEP();
}

// Applies the marked orders to the voucher, one row for each, and decides for each whether it
// counts as finished. The decision compares the nets of all the marked orders together with the
// voucher's net, so it cannot be made order by order.
void GrabarOCC(data::Session& s, const FacturaVariosAGrabar& r, const EstadoFacturaVarios& e) {
    if (!r.ordenesCalidad) return;
    paso(s, "MFRMFacturaVarios_GrabarOCC_", [&] {
        const std::int32_t m = movimiento(r);
        double f = 0;
        // The tolerance is read for these four types only. For a credit note it stays 0, so an
        // order is then closed only by its own flag.
        if (m == 1 || m == 3 || m == 56 || m == 58) {
            const Value opcion(permisos::ObtenerParametroComportamiento(s, s.GLO_CodigoUEN, 128));
            if (!opcion.toText().empty() && opcion.isNumeric()) f = opcion.toDouble();
        }
        // A tolerance counts only strictly between 0 and 50; a setting outside that range acts as
        // if there were none.
        bool vigente = f > 0 && f < 50;
        double diferencia = 0;
        if (vigente) {
            db::Currency netos;
            // Orders that are not marked are left out of the sum, and a net that cannot be read
            // adds nothing.
            for (const OrdenCalidadAGrabar& o : r.ordenes)
                if (o.marcada)
                    for (const std::string* n : {&o.netoNoGravado, &o.netoGravado1, &o.netoGravado2})
                        netos = netos + db::Currency::parse(*n).value_or(db::Currency{});
            const double tt = netos.toDouble(),
                         mm = (db::Currency::parse(r.subtotal).value_or(db::Currency{}) +
                               db::Currency::parse(r.noGravado).value_or(db::Currency{}))
                                  .toDouble();
            vigente = tt > 0 && mm > 0;
            // The difference is measured against the larger of the two, so it comes out the same
            // in both directions: nets of 80 and 100 give 20 percent whichever side is larger.
            // Both were checked to be above zero, so the divisor is too.
            if (vigente) diferencia = tt < mm ? (mm - tt) / mm * 100 : (tt - mm) / tt * 100;
        }
        // CANTIDAD of a marked order: 1 when flagged not to be invoiced any more, or when the tolerance
        // covers the difference in percent between the orders' nets and the voucher's.
        const double tolerancia = vigente ? f : 0;
        const auto cantidad = [&](const OrdenCalidadAGrabar& o) -> std::int16_t {
            const Value v(o.noFacturarMas);
            // The order's own flag is looked at first and settles the matter. Otherwise the
            // tolerance decides: with a setting of 25 a difference of 20 gives 1, with a setting
            // of 15 it gives 0.
            if (!o.noFacturarMas.empty() && v.isNumeric() && v.toDouble() != 0) return 1;
            return tolerancia > 0 && diferencia >= 0 && diferencia <= tolerancia ? 1 : 0;
        };
        const Value uenCuenta(static_cast<std::int16_t>(numero(r.uenCuenta)));
        const Value codigoCuenta(numero(r.codigoCuenta));
        std::vector<std::vector<Value>> aplicaciones;
        for (const OrdenCalidadAGrabar& o : r.ordenes) {
            if (!o.marcada) continue;
            // An order without a date takes this fixed one. A date that cannot be read is passed
            // on as it was typed.
            std::string fecha = "01/01/1900";
            if (!o.fecha.empty()) {
                const auto d = db::DateTime::parse(o.fecha);
                fecha = d ? d->ddmmyyyy() : o.fecha;
            }
            // A positional row: first the voucher with its account, then the order with the same
            // account, the quantity and the unit. The voucher is named by its stored branch and
            // order number and not by its printed ones.
            aplicaciones.push_back({Value(std::int16_t{2}),
                                    Value(r.tipo),
                                    Value(r.codigo),
                                    Value(r.letra),
                                    Value(e.numeros.sucursal),
                                    Value(e.numeros.orden),
                                    Value(std::int16_t{0}),
                                    Value(r.fechaEmision),
                                    uenCuenta,
                                    codigoCuenta,
                                    Value("OC"),
                                    Value("OC"),
                                    Value("X"),
                                    Value(static_cast<std::int16_t>(numero(o.uen))),
                                    Value(numero(o.numero)),
                                    Value(std::int16_t{0}),
                                    Value(fecha),
                                    uenCuenta,
                                    codigoCuenta,
                                    Value(cantidad(o)),
                                    Value("A"),
                                    Value(s.GLO_CodigoUEN)});
        }
        documents::AltaAplicacionComprobantes(s, aplicaciones);
    });
}

// Collects the identifications of all the orders in the request, marked or not, and removes those
// applications in one call. It is used when the voucher itself is removed.
void BorrarOCC(data::Session& s, const FacturaVariosAGrabar& r) {
    if (!r.ordenesCalidad) return;
    paso(s, "MFRMFacturaVarios_BorrarOCC_", [&] {
        std::vector<std::int32_t> identificaciones;
        for (const OrdenCalidadAGrabar& o : r.ordenes) identificaciones.push_back(numero(o.identificacion));
        documents::BajaAplicacionComprobantes(s, identificaciones);
    });
}

// `operacion` is "A" for a new voucher, "M" for a modified one and "B" for a removed one. The row
// is written inside the save's transaction, so a save that is rolled back leaves no trace of it.
void Auditoria(data::Session& s, const FacturaVariosAGrabar& r, const EstadoFacturaVarios& e,
               const std::string& operacion) {
    paso(s, "MFRMFacturaVarios_Auditoria_", [&] {
        documents::NoveAuditoria(s, {Value("A"), Value(operacion), Value(e.numeros.sucursal),
                                     Value(s.GLO_Usuario), Value(InformacionAuditoria(r, e.numeros.orden)),
                                     Value("Comprobante de Terceros"), Value("Caja y Contabilidad")});
    });
}

namespace {

// The voucher written under its numbers, the same in an entry and in a modification of an open VAT
// month: header, lines, movements, entry, perception records, the audit row `operacion` and the
// distribution.
void EscribirFacturaVarios(data::Session& s, const FacturaVariosAGrabar& r, EstadoFacturaVarios& e,
                           const char* operacion) {
    // The header goes first because it leaves in `e` the entity type, account code and group that
    // the movements and the entry read. All the steps use the numbers already in `e`, and none of
    // them draws a voucher or entry number.
    GrabarMaestro(s, r, e);
    GrabarDetalle(s, r, e);
    ActCtasCtes(s, r, e);
    GrabarAsiento(s, r, e);
    GrabarRetenciones(s, r, e);
    Auditoria(s, r, e, operacion);
    GrabarDistribucion(s, r, e);
}

// An entry and a modification of an open VAT month write the voucher's movements.
bool EscribeCuotas(const FacturaVariosAGrabar& r) {
    return r.accion == 1 || (r.accion == 2 && !r.periodoIvaCerrado);
}

// The date the instalments start from: the header's due date, which the editor's plan starts on and
// takes its first row's back (the header may fall due a few days before the issue date).
db::DateTime FechaPrimerVencimiento(const FacturaVariosAGrabar& r) {
    // Trimmed and reduced to its date part. A due date that cannot be read gives a default date,
    // and PlanVencimientosGrabable receives it as the start.
    const std::optional<db::DateTime> d = db::DateTime::parse(os::Trim(r.fechaVencimiento));
    return d ? d->dateOnly() : db::DateTime();
}

// A new voucher of an account falls due after the current accounts' closing, as its header's due date
// must; a "Varios" payee's, or a modification's, keeps the dates it was given.
documents::CuotasEnPeriodoCerrado CierreCuotas(const FacturaVariosAGrabar& r) {
    return r.accion == 1 && !r.varios ? documents::CuotasEnPeriodoCerrado::Rechazadas
                                      : documents::CuotasEnPeriodoCerrado::Admitidas;
}

}  // namespace

bool PasosFacturaVarios(data::Session& s, const FacturaVariosAGrabar& r, EstadoFacturaVarios& e) {
    // An entry and a modification of an open VAT month (the saves that write the movements) declare
    // the voucher in a purchases-VAT month: a setting that is not a month refuses the save before
    // anything is written; a closed month moves to the first open one, and the voucher is saved in it.
    if (EscribeCuotas(r)) {
        std::string periodo = anioMes(r.periodoIva);
        // `periodo` goes in as "yyyymm" and may come back changed, which is how a move to another
        // month is noticed on the next line.
        if (!documents::PeriodoIvaDelComprobante(s, "C", periodo)) return false;
        if (periodo != anioMes(r.periodoIva)) {
            FacturaVariosAGrabar enPeriodoAbierto = r;
            // Turns the month back to the box's order: "202403" becomes "032024". The request is
            // const, so the save starts again with a changed copy, and the steps then all see the
            // same period. The second pass goes on once the check leaves the month as it is.
            enPeriodoAbierto.periodoIva = periodo.substr(4, 2) + periodo.substr(0, 4);
            return PasosFacturaVarios(s, enPeriodoAbierto, e);
        }
    }
    // Checked before any number is drawn or any row deleted, so a refused plan ends the save with
    // nothing written.
    if (EscribeCuotas(r) && !documents::PlanVencimientosGrabable(s, CuotasAEscribir(r), r.total, r.cambio,
                                                                 documents::SignoTotal::ConSigno,
                                                                 FechaPrimerVencimiento(r), CierreCuotas(r)))
        return false;
    if (r.accion == 1) {
        e.numeros.id = 0;
        documents::NumerosTerceros numeros;
        const bool numerado = documents::TomarNumerosTerceros(s, r.sucursalComprobante, numeros);
        // The entry number is copied before the result is tested; the other numbers are set only
        // after the draw succeeded. If the save does not go through, GrabarFacturaVarios clears
        // them all.
        e.numeros.asiento = numeros.asiento;
        if (!numerado) return false;
        // The drawn order number serves both as internal id and as order number. A modification
        // restores the same equality from the stored key, so the rows are found again.
        e.numeros.id = numeros.orden;
        e.numeros.sucursal = r.sucursalComprobante;
        e.numeros.orden = numeros.orden;
        e.sucursalComprobante = r.sucursalComprobante;
        EscribirFacturaVarios(s, r, e, "A");
        GrabarOCC(s, r, e);
        return true;
    }
    if (r.accion == 2) {
        // A modification stays in the branch and under the numbers it was stored with, whatever
        // branch the form shows. The entry number comes from the stored voucher, so the new entry
        // replaces the old one under the same number.
        e.sucursalComprobante = e.numeros.sucursal;
        e.numeros.id = e.numeros.orden;
        e.numeros.asiento =
            guardado(r, &FacturaVariosGuardada::asientoIngreso, "TCE_ASIENTOINGRESO").toInt32Or(0);
        if (r.periodoIvaCerrado) {
            // A closed VAT month keeps the header, the movements and the withholdings.
            BorrarDetalle(s, e);
            // Must come before RegrabarAsiento, which takes its dates from what is read here. The
            // other deletions likewise come before the rows that replace them.
            BorrarAsientoAnterior(s, e);
            BorrarEP(s, r, e);
            GrabarDetalle(s, r, e);
            RegrabarAsiento(s, r, e);
            Auditoria(s, r, e, "M");
            GrabarDistribucion(s, r, e);
        } else {
            // An open month is handled as removal and complete rewriting. BajaCtaCte can run after
            // the header is gone because it reads the stored voucher from the request and not from
            // the table. Applied orders are not touched on this path.
            BorrarMaestro(s, e);
            BorrarDetalle(s, e);
            BajaCtaCte(s, r);
            BorrarAsientoAnterior(s, e);
            BorrarRetenciones(s, e);
            BorrarEP(s, r, e);
            EscribirFacturaVarios(s, r, e, "M");
        }
        return true;
    }
    // A removal deletes the voucher's own rows, but the entry is removed logically, unlike the
    // physical removal a modification makes. The audit row records it as "B", and the orders
    // applied to the voucher are released last.
    if (r.accion == 3) {
        BorrarMaestro(s, e);
        BorrarDetalle(s, e);
        BajaCtaCte(s, r);
        const std::int32_t asiento =
            guardado(r, &FacturaVariosGuardada::asientoIngreso, "TCE_ASIENTOINGRESO").toInt32Or(0);
        // A branch without entries stored 0: there is no entry to take away.
        if (asiento > 0) {
            business::LAPL_NORAX motor(s, treasury::ParametrosContablesSesion(s));
            const auto sucursal = static_cast<std::int16_t>(
                guardado(r, &FacturaVariosGuardada::sucursal, "TCE_SUCURSAL").toInt32Or(0));
            // The branch is read from the stored voucher, as the entry number was, and not from
            // the state. A refusal by the engine becomes an exception, so the deletions before it
            // are rolled back.
            if (!motor.BajaLogicaAsiento(sucursal, asiento)) throw std::runtime_error("BajaLogicaAsiento");
        }
        BorrarRetenciones(s, e);
        Auditoria(s, r, e, "B");
        BorrarEP(s, r, e);
        BorrarOCC(s, r);
        return true;
    }
    // An action other than 1, 2 or 3 writes nothing and counts as not saved.
    return false;
}

// Returns true only when the transaction was confirmed. A step that returns false and one that
// throws both end in false here: exceptions are shown in a box and go no further, so the caller
// has only the result and `estado` to look at.
bool GrabarFacturaVarios(data::Session& s, const FacturaVariosAGrabar& r, EstadoFacturaVarios& e,
                         std::uint8_t& estado) {
    // Taken before the steps run, because they change the numbers as they go.
    const NumerosFacturaVarios antes = e.numeros;
    try {
        if (data::GrabarEnTransaccionPropia(
                s, [&] { return PasosFacturaVarios(s, r, e); }, &estado) == data::FinGrabacion::Confirmada)
            return true;
    } catch (const std::exception& ex) {
        forms::MostrarError(s.host, ex);
    }
    // A new voucher keeps no number it drew; a stored one keeps its key for a second attempt.
    if (r.accion == 1) {
        e.numeros = {};
    } else {
        // Only the branch and the order number are put back, as they are what a second attempt
        // starts from: the id and the entry number are worked out again from them and from the
        // stored voucher.
        e.numeros.sucursal = antes.sucursal;
        e.numeros.orden = antes.orden;
    }
    return false;
}

}  // namespace vouchers::received
