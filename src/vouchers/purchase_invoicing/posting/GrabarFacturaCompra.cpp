/*
 * Records a purchase invoicing voucher, or withdraws one, as a sequence of steps inside one
 * transaction. GrabarFacturaCompra seeds the numbers, checks due dates and VAT periods for a new
 * voucher, then runs Alta or Baja and, if that succeeds, the audit step. The constructor puts the
 * voucher key in the session and the steps read it back from there, so the header, which may
 * assign the number, has to come before the lines, current account, tax rows and journal entry.
 * The VAT book decides between the purchase and sales layouts and which tax rows are written. The
 * entry numbers taken with the header are shared by the later steps.
 */
#include "vouchers/purchase_invoicing/posting/GrabarFacturaCompra.h"

#include "business/BajasComprobantes.h"
#include "business/ValidacionesComprobante.h"
#include "data/Recordset.h"
#include "documents/GrabacionComprobante.h"
#include "documents/posting/CuentaComprobante.h"
#include "documents/posting/CuotasComprobante.h"
#include "documents/posting/ImpuestoCtaCte.h"
#include "documents/posting/MovimientoCtaCte.h"
#include "documents/posting/PasoProcedimiento.h"
#include "documents/posting/RetencionMensual.h"
#include "platform/db/Rounding.h"
#include "platform/os/Text.h"
#include "treasury/library/Asientos.h"
#include "treasury/library/Monedas.h"
#include "vouchers/GrabacionAjuste.h"
#include "vouchers/GrabacionVenta.h"
#include "vouchers/NotaAjuste.h"
#include "vouchers/RegistrosRetencion.h"

#include <cmath>

namespace vouchers::purchase_invoicing {
namespace {

using db::Value;
using Valores = std::vector<Value>;

// A settlement on behalf of others keeps the number it was given, even in a pre-numbered book.
bool liquidacion(const std::string& codigo) {
    return codigo == "FP" || codigo == "CP";
}

// A null value becomes an empty string, so address parts can be passed on without a null check by
// the caller.
std::string texto(const Value& v) {
    return v.isNull() ? std::string() : os::Trim(v.toText());
}

}  // namespace

bool AjustarImpuestosInternos(std::vector<RenglonAsientoFacturacion>& renglones, double total) {
    double suma = 0, cantidad = 0;
    int lineas = 0;
    for (const RenglonAsientoFacturacion& r : renglones) {
        if (r.ImpuestoInterno == 0) continue;
        suma += r.ImpuestoInterno;
        cantidad += r.Cantidad;
        ++lineas;
    }
    double diferencia = db::roundHalfAwayFromZero(total - suma, 4);
    if (diferencia == 0 || lineas == 0) return false;
    // The sign is set aside so the shares are worked out on a positive amount; it is put back when
    // a share is added, so a negative gap lowers the lines.
    const double signo = diferencia < 0 ? -1 : 1;
    diferencia = std::fabs(diferencia);
    for (RenglonAsientoFacturacion& r : renglones) {
        if (lineas == 0) break;
        // Must skip the same lines the first loop skipped, because the countdown in lineas decides
        // which line is the last and takes the remainder.
        if (r.ImpuestoInterno == 0) continue;
        // The last line with internal tax takes what the others' rounded shares leave.
        const double parte = --lineas == 0 || cantidad == 0
                                 ? diferencia
                                 : db::roundHalfAwayFromZero(diferencia * r.Cantidad / cantidad, 2);
        r.ImpuestoInterno = NumeroTexto(DosDecimales(r.ImpuestoInterno + signo * parte));
        diferencia -= parte;
    }
    return true;
}

// Builds the entry lines from a copy of the voucher's entry data, with the date supplied by the
// caller. The date is a parameter because the one finally used is known once the entry header
// exists.
std::vector<business::RenglonAsiento> LineasAsientoFacturaCompra(data::Session& s,
                                                                 const FacturaCompraAGrabar& f,
                                                                 const db::DateTime& fechaAsiento) {
    return documents::PasoEscrituraComprobante(s, "Llenar_Linea_Asiento", [&] {
        DatosAsientoFacturacion d = f.asiento;
        d.FechaAsiento = fechaAsiento;
        // The copied lines and perceptions are dropped and rebuilt from the voucher's own lists.
        // This is how line amounts corrected by AjustarImpuestosInternos reach the journal entry,
        // and why nothing is counted twice.
        d.Renglones.clear();
        for (const RenglonFacturaCompraAGrabar& r : f.renglones) d.Renglones.push_back(r.asiento);
        d.Percepciones.clear();
        for (const PercepcionFacturaCompraAGrabar& p : f.percepciones)
            d.Percepciones.push_back({p.importe, os::Trim(p.clave)});
        std::vector<business::RenglonAsiento> renglones;
        LlenarLineasAsientoFacturacion(s, ReglasAsientoCompra(), d, renglones);
        return renglones;
    });
}

GrabacionFacturaCompra::GrabacionFacturaCompra(data::Session& s, const FacturaCompraAGrabar& f,
                                               NumerosFacturaCompra& n)
    : s_(s), f_(f), n_(n) {
    // Puts the voucher key in the session before any step runs; the steps fetch it with
    // ClaveDeSesion instead of taking it as a parameter.
    business::ClaveASesion(s_, f_.clave);
}

// Amounts travel in the voucher as text and are converted at each use, so comparisons and sums go
// through here while the header procedure receives the text itself.
double GrabacionFacturaCompra::importe(const std::string& campo) const {
    return NumeroTexto(campo);
}

// Writes a new voucher in dependency order: header, lines with their links, order applications,
// current account and taxes, then the journal entry. A false result stops the sequence at the
// order applications and goes back to the caller, which then skips the audit step.
bool GrabacionFacturaCompra::Alta() {
    std::vector<RenglonAsientoFacturacion> asiento;
    for (const RenglonFacturaCompraAGrabar& r : f_.renglones) asiento.push_back(r.asiento);
    // The corrected lines are stored back in this object's own voucher, because Asiento later
    // builds the entry from it. The caller's voucher is const and keeps its amounts.
    if (AjustarImpuestosInternos(asiento, importe(f_.impuestosInternos)))
        for (std::size_t i = 0; i < asiento.size(); ++i) f_.renglones[i].asiento = asiento[i];
    const bool ventas = LibroVentas();
    AltaCabeza(ventas);
    documents::DocumentoVinculos vinculos;
    vinculos.Modo = f_.modo;
    vinculos.CanjeComoRemito = true;
    vinculos.Afectacion = f_.afectacion;
    std::vector<RenglonFacturacionAGrabar> renglones;
    // Rows are numbered from 1, while the vector is indexed from 0; AltaRenglon subtracts the 1
    // again.
    for (std::size_t i = 0; i < f_.renglones.size(); ++i) {
        const auto fila = static_cast<std::int16_t>(i + 1);
        AltaRenglon(fila, ventas);
        EscribirVinculosRenglon(s_, f_.renglones[i].renglon, vinculos);
        renglones.push_back(f_.renglones[i].renglon);
    }
    if (!GrabarAplicacionesPedido(s_, renglones, f_.aplicaciones, vinculos)) return false;
    if (f_.conCuentaCorriente) {
        // One movement per instalment, numbered from 1; an empty plan writes none.
        for (std::size_t i = 1; i <= f_.plan.Cuotas.size(); ++i) AltaCtaCte(static_cast<std::int16_t>(i));
        const bool asientos = treasury::GeneraAsientosSucursal(s_, s_.GLO_UenProceso);
        const bool debe = f_.afectacion == "D";
        const double percIva = importe(f_.percIva), percIIBB = importe(f_.percIibb);
        // Book C writes its three tax rows whatever the amounts, and monthly rows when the branch
        // generates entries. Book V writes a tax row per positive perception. Any other book gets
        // neither. The first letter of the monthly key depends on book and affectation: in book V,
        // a gross income perception of 50 gives a B3895 tax row in both cases, but its monthly row
        // is B3895 with affectation D and D3895 otherwise.
        if (f_.subdiarioIva == "C") {
            for (const char* clave : {"I18", "B4396", "G2784"}) AltaCtaCteIm(clave);
            if (percIva > 0 && asientos) RetencionesMensuales(debe ? "E3337" : "C3337");
            if (percIIBB != 0 && asientos) RetencionesMensuales(debe ? "E3895" : "C3895");
        } else if (f_.subdiarioIva == "V") {
            if (percIva > 0) {
                AltaCtaCteIm("I3337");
                if (asientos) RetencionesMensuales(debe ? "I3337" : "D3337");
            }
            if (percIIBB > 0) {
                AltaCtaCteIm("B3895");
                if (asientos) RetencionesMensuales(debe ? "B3895" : "D3895");
            }
        }
    }
    if (f_.conCuentaCorriente || f_.facturaInterna) Asiento();
    return true;
}

// Withdraws the voucher in the order header, order links, applications, current account and taxes,
// and finally the journal entry. The steps that report failure end the sequence with false, so
// what follows them is not attempted.
bool GrabacionFacturaCompra::Baja() {
    const business::ClaveDocumento k = business::ClaveDeSesion(s_);
    const std::int16_t uen = s_.GLO_CodigoUEN;
    if (!business::BajaFacturaCompra(s_, k, uen)) return false;
    for (const RenglonFacturaCompraAGrabar& r : f_.renglones)
        if (PedidoAnteriorImplementacion(r.renglon)) EscribirFacturaPedido(s_, r.renglon, "B");
    // The linked type picks the side on which the application is removed: empty or RG goes as F,
    // anything else as R.
    for (const AplicacionPedidoAGrabar& a : f_.aplicaciones) {
        const std::string& tipo = a.fila.VinculadoTipo;
        const std::string lado = tipo.empty() || tipo == "RG" ? "F" : "R";
        if (!business::BajaApliFacVtaRemito(s_, lado, a.identificacion, uen)) return false;
    }
    // A settlement on behalf of others ends here, leaving current account, taxes, monthly rows and
    // journal entry untouched.
    if (f_.liquidacionCtaOrden) return true;
    // An internal invoice skips the three current-account removals but still goes on to the entry
    // below. For the rest, the removals run left to right and the first failure stops the others.
    if (!f_.facturaInterna && (!business::BajaCtaCte(s_, 1, k, uen) || !business::BajaCtaCteIm(s_, k, uen) ||
                               !business::BajaRetencionesMensuales(s_, k, uen)))
        return false;
    // The entry is identified by the numbers GrabarFacturaCompra copied from the voucher; zero
    // means there is no entry to withdraw.
    if (n_.asientoNumero != 0) {
        business::LAPL_NORAX motor(s_, treasury::ParametrosContablesSesion(s_));
        motor.BajaLogicaAsiento(n_.asientoSucursal, n_.asientoNumero);
    }
    return true;
}

// Any book other than C counts as a sales book, except a blank one, which is handled with the
// purchase layout. This is wider than the test for V in Alta: another letter gets the sales header
// and lines but no tax rows.
bool GrabacionFacturaCompra::LibroVentas() const {
    return f_.subdiarioIva != "C" && !os::Trim(f_.subdiarioIva).empty();
}

// Settles the voucher number and the entry number, then writes the header with both. The
// procedures take their values by position, so the order in which p is filled is part of the
// contract.
void GrabacionFacturaCompra::AltaCabeza(bool ventas) {
    const char* paso = ventas ? "GrabarAltaCabezaVenta" : "GrabarAltaCabeza";
    documents::PasoEscrituraComprobante(s_, paso, [&] {
        // In a pre-numbered book the typed number is replaced by the next one, except for a
        // settlement outside the sales books. Since the new number goes into the session, the key
        // must be read after this block, as is done below.
        if (f_.prenumerado && (ventas || !liquidacion(f_.clave.Codigo))) {
            s_.GLO_NumeroComprobante = 0;
            s_.GLO_NumeroComprobante = NumeroLibroVenta(s_, paso);
            n_.numerado = true;
        }
        n_.numeroComprobante = s_.GLO_NumeroComprobante;
        if (s_.GLO_NumeroComprobante < 1)
            documents::SinNumeroGrabacion(s_, paso, "el número del comprobante");
        // The sales layout takes an entry number in every case. The purchase layout takes one when
        // the voucher has a current account or is an internal invoice, the same condition under
        // which Alta calls Asiento; otherwise both numbers are cleared so that no stale ones reach
        // the header.
        if (ventas) {
            NumerarAsientoComprobante(s_, paso, n_.asientoSucursal, n_.asientoNumero);
        } else {
            n_.asientoSucursal = 0;
            n_.asientoNumero = 0;
            if (f_.conCuentaCorriente || f_.facturaInterna)
                NumerarAsientoComprobante(s_, paso, n_.asientoSucursal, n_.asientoNumero);
        }
        const business::ClaveDocumento k = business::ClaveDeSesion(s_);
        Valores p;
        AgregarClaveNota(p, k);
        // The two layouts differ in more than the procedure name: the date comes after the address
        // in one and before the account in the other, and the run of zeros is four long against
        // three. A value added to one branch does not belong at the same place in the other.
        if (ventas) {
            p.insert(p.end(), {Value(k.UenCuenta), Value(k.CodigoCuenta), Value(f_.nombre)});
            documents::AgregarDomicilioCuenta(p, f_.cuenta);
            p.insert(p.end(), {f_.cuenta.regProductores, f_.cuenta.conceptoGcias, Value(k.Fecha.ddmmyyyy())});
            for (int i = 0; i < 4; ++i) p.push_back(ValorCorto(0));
        } else {
            p.insert(p.end(), {Value(k.Fecha.ddmmyyyy()), Value(k.UenCuenta), Value(k.CodigoCuenta),
                               Value(f_.nombre)});
            documents::AgregarDomicilioCuenta(p, f_.cuenta);
            p.push_back(f_.cuenta.conceptoGcias);
            for (int i = 0; i < 3; ++i) p.push_back(ValorCorto(0));
        }
        // The amounts from the VAT on in the sales layout, with the supplier's CAI, its due date and the
        // fiscal mark in place of the CAE.
        ImportesCabezaVenta i;
        i.Iva = f_.iva;
        i.AcrecIva = f_.acrecIva;
        i.PercIva = f_.percIva;
        i.PercIIBB = f_.percIibb;
        i.Total = f_.total;
        i.Cambio = f_.cotizacion;
        i.Observaciones = f_.observaciones;
        i.TasaIIBB = f_.tasaPercepcionIibb;
        i.Agrupacion = f_.agrupacion;
        i.Moneda = f_.moneda;
        i.SucursalAsiento = n_.asientoSucursal;
        i.NumeroAsiento = n_.asientoNumero;
        i.Modo = f_.modo;
        AgregarImportesCabezaVenta(s_, p, i, 4);
        // These four values overwrite slots counted from the end of the list, the twelfth, fifth,
        // fourth and third from last. They must run after AgregarImportesCabezaVenta, and any
        // value added to or removed from that tail shifts the slots they hit.
        p[p.size() - 12] = Value(f_.impuestosInternos);
        p[p.size() - 5] = Value(f_.cai);
        p[p.size() - 4] = Value(f_.vencimientoCai);
        p[p.size() - 3] = Value(f_.comprobanteFiscal);
        documents::EscribirProcedimientoComprobante(
            s_, ventas ? "ALTA_FACTURAVENTACABEZA" : "ALTA_FACTURACOMPRACABEZA", p);
    });
}

// Writes one voucher line, fila being its number from 1; a number outside the list throws at the
// at() call. The purchase layout finishes early, and the rest of the body serves the sales layout
// alone.
void GrabacionFacturaCompra::AltaRenglon(std::int16_t fila, bool ventas) {
    documents::PasoEscrituraComprobante(s_, ventas ? "GrabarAltaRenglonesVenta" : "GrabarAltaRenglones", [&] {
        const RenglonFacturaCompraAGrabar& r = f_.renglones.at(static_cast<std::size_t>(fila - 1));
        const business::ClaveDocumento k = business::ClaveDeSesion(s_);
        if (!ventas) {
            documents::EscribirProcedimientoComprobante(
                s_, "ALTA_FACTURACOMPRARENGLON", ValoresRenglonCompra(s_, k, r.renglon, fila, f_.modo));
            return;
        }
        // The line falls due with the plan's last instalment (the voucher's date as typed without a plan).
        const std::string vence = f_.plan.Cuotas.empty() ? std::string() : f_.plan.Cuotas.back().Vencimiento;
        Valores p = ValoresRenglonVenta(k, r.renglon, fila, vence.empty() ? f_.fecha : vence);
        p.insert(p.end(),
                 {ValorCorto(0), ValorCorto(0), Value(r.tipoBien), Value(f_.modo), Value(s_.GLO_CodigoUEN)});
        documents::EscribirProcedimientoComprobante(s_, "ALTA_FACTURAVENTARENGLON", p);
    });
}

// Writes the current-account movement for one instalment of the plan, fila counting from 1.
void GrabacionFacturaCompra::AltaCtaCte(std::int16_t fila) {
    documents::PasoEscrituraComprobante(s_, "GrabarAltaCtaCte", [&] {
        documents::MovimientoCtaCte m =
            MovimientoCuotaVenta(s_, business::ClaveDeSesion(s_), f_.plan, fila, f_.afectacion, f_.agrupacion,
                                 f_.moneda, f_.cotizacion);
        // A supplier's voucher records no processing branch on its movement.
        m.UENPROCESO = ValorCorto(0);
        documents::EscritorMovimientoCtaCte escritor(s_, documents::ValoresLlamada::ComoSon);
        escritor.preparar();
        documents::EscrituraComprobante([&] { escritor.escribir(m); });
    });
}

// Writes one tax row of the current account for concept c. All amounts start at zero and the
// concept fills in its own, so B4396 and G2784 carry just a taxable base.
void GrabacionFacturaCompra::AltaCtaCteIm(const std::string& c) {
    documents::PasoEscrituraComprobante(s_, "GrabarAltaCtaCteIm", [&] {
        const double r = importe(f_.cotizacion);
        // Converts to the voucher's currency by dividing by its rate, so 1500 at a rate of 100
        // becomes 15.00. A rate of zero leaves the amount as it is, apart from rounding, and
        // avoids the division.
        const auto enMoneda = [&](double v) { return db::roundHalfAwayFromZero(r != 0 ? v / r : v, 2); };
        // Drops the leading letter, so B3895 and D3895 are both treated as 3895. An empty concept
        // gives an empty type and falls through to the zero amounts.
        const std::string tipo = c.size() > 1 && c[0] == 'D' ? c.substr(1) : c.substr(c.empty() ? 0 : 1);
        double base = importe(f_.subtotal);
        documents::ImpuestoCtaCte i = documents::ImpuestoCtaCteComprobante(s_, business::ClaveDeSesion(s_));
        i.CODCOMCONIMPOSITIV = Value(c);
        i.TASA = i.TOTALIMPUESTO = i.IMPORTE = i.SALDO = Value(0.0);
        if (c == "I18" || c == "DI18") {
            i.IMPORTE = Value(enMoneda(importe(f_.iva) + importe(f_.acrecIva)));
        } else if (tipo == "3337") {
            i.TOTALIMPUESTO = i.IMPORTE = i.SALDO = Value(importe(f_.percIva));
        } else if (tipo == "3895") {
            // The internal taxes join the gross income base when the company's setting is 1; a
            // setting that yields no number counts as 0 and leaves the subtotal alone.
            if (data::CampoSiHay(&s_.GLO_EmpresaIE, "EMP_PIBRIMPINT").toInt32Or(0) == 1)
                base += importe(f_.impuestosInternos);
            i.TASA = Value(f_.tasaPercepcionIibb);
            i.TOTALIMPUESTO = i.IMPORTE = i.SALDO = Value(importe(f_.percIibb));
        }
        i.BASEIMPONIBLE = Value(enMoneda(base));
        documents::EscritorImpuestoCtaCte escritor(s_, documents::ValoresLlamada::ComoSon);
        escritor.preparar();
        documents::EscrituraComprobante([&] { escritor.escribir(i); });
    });
}

// Writes the monthly register rows for one perception key: normally a single row with the whole
// amount, or one per jurisdiction for a purchase with several gross income perceptions.
void GrabacionFacturaCompra::RetencionesMensuales(const std::string& clave) {
    const char* nombre = "GrabarRetencionesMensuales";
    documents::PasoEscrituraComprobante(s_, nombre, [&] {
        const business::ClaveDocumento k = business::ClaveDeSesion(s_);
        const bool iibb = clave.size() > 1 && clave.substr(1) == "3895";
        std::string fechaIva, periodo;
        // The VAT period can move the date, and the month and the VAT due date of the row follow
        // the adjusted one. If no date can be read from the result, the voucher's own date is
        // used.
        business::AjustarPeriodoIva(business::PeriodosIvaSesion(s_), k.Fecha.ddmmyyyy(),
                                    k.Fecha.yyyymmdd().substr(0, 6), f_.subdiarioIva, fechaIva, periodo);
        const db::DateTime enPeriodo = db::DateTime::parse(fechaIva).value_or(k.Fecha);
        const double subtotal = importe(f_.subtotal);
        double base = subtotal;
        // The internal taxes enter the base for the two sales-book keys alone; C3895 and E3895
        // keep the subtotal even with the company setting on.
        if ((clave == "B3895" || clave == "D3895") &&
            data::CampoSiHay(&s_.GLO_EmpresaIE, "EMP_PIBRIMPINT").toInt32Or(0) == 1)
            base += importe(f_.impuestosInternos);
        // Builds and writes one row. It starts from a fresh record and asks for its own
        // certificate number each time, so rows of several jurisdictions share neither.
        const auto fila = [&](double monto, const Value& oficial, const Value& localidad,
                              const Value& codigoPostal) {
            documents::RetencionMensual r = documents::RetencionMensualComprobante(s_, k);
            r.ANIOMES = Value(enPeriodo.yyyymmdd().substr(0, 6));
            r.CODCOMRETENCION = Value(clave);
            r.BASERETENCION = Value(base);
            // The rate is the perception against the subtotal, whatever the base.
            r.TASA = Value(subtotal != 0 ? db::roundHalfAwayFromZero(monto / subtotal * 100, 2) : 0.0);
            r.MINIMONOIMPONIBLE = Value(iibb ? f_.minimoPercepcionIibb : f_.minimoPercepcionIva);
            r.CONCEPTO = ValorCorto(0);
            r.TOTALRETENCION = Value(monto);
            r.RAZONCERTIFICADO = f_.cuenta.razonSocial;
            r.DOMICILIOCERTIFICADO = Value(DomicilioContribuyente(
                texto(f_.cuenta.calle), texto(f_.cuenta.numero), texto(f_.cuenta.bloque),
                texto(f_.cuenta.piso), texto(f_.cuenta.depto), texto(oficial), texto(localidad)));
            r.CUITCERTIFICADO = f_.cuenta.dniCuit;
            r.LEYENDA = Value("");
            r.FECHAVENCIMIENTO = Value((iibb ? f_.plan.PrimerVencimiento(k.Fecha) : enPeriodo).ddmmyyyy());
            r.CODIGOPOSTAL = codigoPostal;
            r.REFERENCIA = Value(f_.plan.Descripcion);
            r.IDCERTIFICADO = Value(documents::IdCertificadoRetencion(s_, nombre, s_.GLO_UenProceso));
            documents::EscritorRetencionMensual escritor(s_, documents::ValoresLlamada::ComoSon);
            escritor.preparar(r);
            documents::EscrituraComprobante([&] { escritor.escribir(r); });
        };
        // With one perception or none in the list, the total from the voucher goes in a single row
        // under the supplier's own postal data. The split by jurisdiction needs at least two.
        if (!((clave == "C3895" || clave == "E3895") && f_.percepciones.size() > 1)) {
            fila(importe(iibb ? f_.percIibb : f_.percIva), f_.cuenta.postalOficial,
                 f_.cuenta.postalDescripcion, f_.cuenta.postalCodigo);
            return;
        }
        for (const PercepcionFacturaCompraAGrabar& p : f_.percepciones) {
            // Zero and negative perceptions leave no row.
            if (p.importe <= 0) continue;
            // The jurisdiction's postal code is the key's, whether or not the table describes it.
            const std::int32_t codigo = CodigoPostalClaveCompra(p.clave);
            const CodigoPostalJurisdiccion postal = LeerCodigoPostalJurisdiccion(s_, codigo);
            fila(p.importe, postal.oficial, postal.descripcion, Value(codigo));
        }
    });
}

// Writes the journal entry under the numbers taken with the header; a zero branch means none was
// assigned and nothing is written.
void GrabacionFacturaCompra::Asiento() {
    if (n_.asientoSucursal == 0) return;
    DatosAsientoAjuste d = DatosAsientoDe(f_, n_.asientoSucursal, n_.asientoNumero);
    d.Cotizacion = importe(f_.cotizacion);
    d.DocContable = f_.docContable;
    d.MonedaEnRenglones = true;
    // The entry's header, once written, dates the dollar conversion: an invoice of a closed VAT month
    // posts on the first day of the open one, at that day's rate.
    business::CabeceraAsiento cabecera;
    d.Cabecera = &cabecera;
    std::vector<business::RenglonAsiento> renglones;
    // The lines are built inside the callback, not beforehand, because their date comes from
    // cabecera, which is filled during this same call. The callback fills the vector that was also
    // passed as an argument and reports its size through cantidad. If the header has no valid
    // date, the voucher's entry date is used.
    GrabarAsientoAjuste(s_, business::ClaveDeSesion(s_), d, renglones, [&](std::int32_t& cantidad) {
        renglones = LineasAsientoFacturaCompra(
            s_, f_, cabecera.ASE_FECHA.valid() ? cabecera.ASE_FECHA : f_.asiento.FechaAsiento);
        cantidad = static_cast<std::int32_t>(renglones.size());
    });
}

// Runs after Alta or Baja because it records the session key and entry numbers as those steps left
// them.
bool GrabacionFacturaCompra::Auditoria() {
    return documents::GrabarAuditoriaVoucher(
        s_, documents::InformacionAuditoria(business::ClaveDeSesion(s_), f_.nombre), f_.denominacion, f_.modo,
        n_.asientoSucursal, n_.asientoNumero);
}

namespace {

// Before anything is written: the perceptions' register rows follow the record's VAT book, the
// journal entry (with an accounting document) the session's; each needs its book's last closed period.
bool PeriodoIvaUbicable(data::Session& s, const FacturaCompraAGrabar& f) {
    const double percIva = NumeroTexto(f.percIva), percIibb = NumeroTexto(f.percIibb);
    // Mirrors the conditions under which Alta asks for monthly rows, including the difference
    // between books: a negative gross income perception counts in C but not in V. The two places
    // have to change together. Whether the branch generates entries is not considered here, so the
    // period is checked even when no monthly row will follow.
    const bool registro =
        f.conCuentaCorriente && ((f.subdiarioIva == "C" && (percIva > 0 || percIibb != 0)) ||
                                 (f.subdiarioIva == "V" && (percIva > 0 || percIibb > 0)));
    if (registro && !documents::PeriodoIvaGrabable(s, f.subdiarioIva)) return false;
    return !(f.conCuentaCorriente || f.facturaInterna) || PeriodoIvaAsientoGrabable(s, f.docContable);
}

}  // namespace

// Entry point for both operations: mode A records the voucher and any other mode withdraws it. The
// numbers are reset and then seeded from the voucher, since a withdrawal needs the existing entry
// numbers, while a new voucher replaces them as its header is written.
bool GrabarFacturaCompra(data::Session& s, const FacturaCompraAGrabar& f, NumerosFacturaCompra& n) {
    n = NumerosFacturaCompra{};
    n.numeroComprobante = f.clave.Numero;
    n.asientoSucursal = f.asientoSucursal;
    n.asientoNumero = f.asientoNumero;
    s.ProcesoGrabacion.clear();
    return documents::GrabarEnTransaccion(s, [&] {
        // Both checks apply to new vouchers alone and come before the object is built, so a
        // rejection leaves neither rows written nor the voucher key placed in the session. The due
        // dates matter just when there is a current account.
        if (f.modo == "A" && f.conCuentaCorriente &&
            !documents::PlanVencimientosGrabable(s, f.plan, f.total, f.cotizacion,
                                                 documents::SignoTotal::ConSigno, f.clave.Fecha,
                                                 documents::CuotasEnPeriodoCerrado::Rechazadas))
            return false;
        if (f.modo == "A" && !PeriodoIvaUbicable(s, f)) return false;
        GrabacionFacturaCompra g(s, f, n);
        const bool ok = documents::PasosComprobante(s, [&] { return f.modo == "A" ? g.Alta() : g.Baja(); });
        // The audit record is attempted only after the steps succeed, and its own failure makes
        // the whole operation return false to the transaction.
        return ok && g.Auditoria();
    });
}

}  // namespace vouchers::purchase_invoicing
