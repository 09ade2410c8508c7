/*
 * Saves or deletes a livestock settlement from a prepared record inside one transaction. Checks
 * that write nothing come first, then the key goes into the session, the steps of the save or
 * deletion run, and the audit row closes the work. The steps read the key back from the session,
 * so a number drawn while writing the header reaches the lines, instalments and entry that follow.
 * The journal entry's numbers travel the same way in a struct owned by the caller. A row's
 * accumulator code is looked up twice, once for the register code and once for the accounting
 * model's key.
 */
#include "vouchers/livestock/posting/GrabarLiquidacionHacienda.h"

#include "business/BajasComprobantes.h"
#include "business/ValidacionesComprobante.h"
#include "data/Numeradores.h"
#include "documents/GrabacionComprobante.h"
#include "documents/posting/CuotasComprobante.h"
#include "documents/posting/ImpuestoCtaCte.h"
#include "documents/posting/ImputacionAgrupacion.h"
#include "documents/posting/MovimientoCtaCte.h"
#include "documents/posting/PasoProcedimiento.h"
#include "documents/posting/RetencionMensual.h"
#include "platform/db/Rounding.h"
#include "platform/os/Text.h"
#include "security/Permisos.h"
#include "treasury/library/Asientos.h"
#include "treasury/library/Monedas.h"
#include "vouchers/GrabacionAjuste.h"
#include "vouchers/GrabacionVenta.h"
#include "vouchers/RegistrosRetencion.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace vouchers::livestock {
namespace {

using db::Value;
using Valores = std::vector<Value>;

// The cast does not check the range, so a caller must pass a value between -32768 and 32767.
Value i16(long v) {
    return Value(static_cast<std::int16_t>(v));
}

Value i32(long v) {
    return Value(static_cast<std::int32_t>(v));
}

// Reads the leading number of a trimmed text: " 1500.50 " gives 1500.5, while an empty or
// non-numeric text gives 0 and raises nothing. AltaCtaCteIm relies on that 0 to recognise a
// missing exchange rate.
double numero(const std::string& t) {
    return std::atof(os::Trim(t).c_str());
}

// type, code, letter, point of sale, number
Valores comprobante(const business::ClaveDocumento& k) {
    // The header and line procedures both start with these five values and take the rest by
    // position after them, so a change of order here shifts both calls.
    return {Value(k.Tipo), Value(k.Codigo), Value(k.Letra), Value(k.Sucursal), Value(k.Numero)};
}

// The register code and the tax item of a line's accumulator: none when the code is empty.
struct CodigosLinea {
    // Empty means the row writes neither a register line nor a tax item, because RetencionMensual
    // returns before it looks at the flag below.
    std::string registro;
    // When set, RetencionMensual also writes a current-account tax item under the same code, after
    // the register line.
    bool impuesto = false;
};

// Codes match exactly, so an untrimmed or lower-case accumulator falls through to the empty
// result. PeriodoIvaUbicable uses the same lookup before the save, which keeps its check in step
// with what RetencionMensual will write.
CodigosLinea codigosAcumulador(const std::string& acumulador, bool venta, const db::DateTime& fecha) {
    if (acumulador == "P") return {"C3337"};
    if (acumulador == "PE") return {"I3337"};
    if (acumulador == "B") return {"C3895"};
    if (acumulador == "BCABA") return {"C939"};
    if (acumulador == "BE") return {"B3895", true};
    if (acumulador == "BECAB") return {"B939", true};
    // The withholdings the company suffers on a sale; a purchase's are the issuer's to register.
    if (!venta) return {};
    // Comparing yyyymmdd texts orders them as dates because the width is fixed: 20181130 gives
    // I129, 20181201 gives I4325.
    if (acumulador == "RETIV") return {fecha.yyyymmdd() < "20181201" ? "I129" : "I4325"};
    if (acumulador == "RETIB") return {"BAGRO"};
    if (acumulador == "RETGA") return {"G2784"};
    return {};
}

// The model's logical key of a grid row by its accumulator; empty for one the model does not know.
std::string claveAcumulador(const std::string& a, bool compra, bool acrecentamiento) {
    // The key picks the model's account for a journal line. A row with an unknown code still gets
    // its line, with an empty key and its own imputacion.
    if (a == "N") return compra ? "COMPRAS" : "VENTAS";
    if (a == "O") return compra ? "COMPRAS_NOGRAVADOS" : "VENTAS_NOGRAVADOS";
    // The caller has already combined the sale, the behaviour option and the row's rate code into
    // this flag. Only these two codes react to it; "A" goes to the surcharge key regardless.
    if (a == "I" || a == "ICER") return acrecentamiento ? "IVA_ACRECENTAMIENTO" : "IVA";
    if (a == "A") return "IVA_ACRECENTAMIENTO";
    if (a == "P" || a == "PE") return "IVA_PERCEPCION";
    if (a == "B" || a == "BE" || a == "BCABA" || a == "BECAB") return "IB_PERCEPCION";
    if (a == "RETIV") return "RETENCION_IVA";
    if (a == "RETIB") return "RETENCION_INGRESOS_BRUTOS";
    if (a == "RETGA") return "RETENCION_GANANCIAS";
    return "";
}

// Base and rate of a line's register line or tax item: quantity times price (the price alone without
// quantity) at the line's percentage; a line at 100% registers the taxed amount at the line's share.
void baseYTasa(const RenglonHaciendaAGrabar& r, double gravado, double& base, double& tasa) {
    // Signs are dropped: quantity -3 at 100.50 gives a base of 301.50. With quantity 0 and price
    // 5000 the base is 5000, unrounded.
    base = r.cantidad != 0 ? db::roundHalfEven(std::abs(r.cantidad * r.precio), 2) : std::abs(r.precio);
    tasa = std::abs(r.porcentaje);
    // At any other percentage the rate is the percentage itself. At 100 or -100 it is worked out
    // from the amounts: 300 on a taxed amount of 20000 gives a base of 20000 and a rate of 1.5. A
    // taxed amount of 0 gives rate 0 instead of a division by zero.
    if (tasa != 100) return;
    base = std::abs(gravado);
    tasa = base != 0 ? db::roundHalfEven(std::abs(r.importe) / base * 100, 2) : 0;
}

// Holds references to the session, the record and the numbers, so it must not outlive the call
// that created them. ClaveASesion has to run before either Alta or Baja, since the steps take the
// document's key from the session.
class Grabacion {
  public:
    Grabacion(data::Session& s, const LiquidacionHaciendaAGrabar& l, NumerosLiquidacionHacienda& n)
        : s_(s), l_(l), n_(n) {}

    // The header goes first because it may replace the document number in the session and it fills
    // in the entry's numbers, which the later steps use.
    void Alta() {
        AltaCabeza();
        // This answer governs only the register lines and their tax items; the instalments and the
        // entry below do not depend on it.
        const bool asientos = !l_.instalacionK && treasury::GeneraAsientosSucursal(s_, s_.GLO_UenProceso);
        for (const RenglonHaciendaAGrabar& r : l_.renglones) {
            // A fresh row without an item is no line of the settlement.
            if (r.item == 0) continue;
            AltaRenglon(r);
            if (asientos) RetencionMensual(r);
        }
        if (l_.instalacionK) return;
        // Counts from 1 because the value is stored as the instalment number; AltaCtaCte subtracts
        // 1 to index the plan.
        for (std::size_t cuota = 1; cuota <= l_.plan.Cuotas.size(); ++cuota)
            AltaCtaCte(static_cast<int>(cuota));
        // With no row given, these two items carry the taxed amount as base, and zero as rate and
        // amount.
        if (os::Trim(l_.subdiarioIva) == "C")
            for (const char* codigo : {"G2784", "B4396"}) AltaCtaCteIm(nullptr, codigo);
        Asiento();
    }

    // Stops at the first deletion that fails and returns false, which also keeps the audit row
    // from being written.
    bool Baja() {
        const business::ClaveDocumento k = business::ClaveDeSesion(s_);
        const std::int16_t uen = s_.GLO_CodigoUEN;
        // Only "P" selects the partial deletion; any other type is treated as final, the same
        // split the header and line writers make.
        const bool borrada =
            l_.tipoLiquidacion == "P" ? business::BajaParcial(s_, k, uen) : business::BajaFinal(s_, k, uen);
        if (!borrada || !business::BajaCtaCte(s_, 1, k, uen) || !business::BajaCtaCteIm(s_, k, uen) ||
            !business::BajaRetencionesMensuales(s_, k, uen))
            return false;
        // The numbers were seeded from the stored settlement before this runs; 0 means it has no
        // entry to delete.
        if (n_.asientoNumero == 0) return true;
        // A settlement whose entry stays would leave the books posting a document that is gone.
        business::LAPL_NORAX motor(s_, treasury::ParametrosContablesSesion(s_));
        return motor.BajaLogicaAsiento(n_.asientoSucursal, n_.asientoNumero);
    }

  private:
    void AltaCabeza() {
        const char* nombre = "GrabarAltaCabeza";
        documents::PasoEscrituraComprobante(s_, nombre, [&] {
            business::ClaveDocumento k = business::ClaveDeSesion(s_);
            // The drawn number replaces the typed one in three places: the local key for this
            // header, the caller's struct, and the session. Without the session update, the lines
            // and movements would be stored under the typed number.
            if (l_.prenumerado) {
                std::int32_t n = 0;
                // The book's box has named it and said why it gave none, and that nothing was saved.
                if (!data::ObtenerNumeroComprobante(s_, k.Tipo, k.Letra, k.Sucursal, k.Fecha, n))
                    documents::SinNumeroAvisadoGrabacion(s_, nombre, "el número del comprobante");
                k.Numero = n_.numero = n;
                business::ClaveASesion(s_, k);
            }
            // Must come before the parameter list is built, because the header stores the entry's
            // branch and number.
            NumerarAsientoComprobante(s_, nombre, n_.asientoSucursal, n_.asientoNumero);
            Valores p = comprobante(k);
            // The values are matched by position, so their order and count must follow the
            // procedure's parameters. The grouping is sent as 0 when conVencimientos is false,
            // although the current-account movements and the entry still use the record's
            // grouping.
            p.insert(p.end(), {Value(k.Fecha.ddmmyyyy()),
                               Value(k.UenCuenta),
                               Value(k.CodigoCuenta),
                               Value(l_.contribuyente.razonSocial),
                               Value(l_.contribuyente.calle),
                               Value(l_.contribuyente.numeroTexto),
                               Value(l_.contribuyente.bloque),
                               Value(l_.contribuyente.piso),
                               Value(l_.contribuyente.depto),
                               Value(l_.contribuyente.codigoPostal),
                               i16(l_.contribuyente.identificacion),
                               Value(l_.contribuyente.dniCuit),
                               Value(l_.contribuyente.condicionIva),
                               Value(""),
                               i32(0),
                               i32(0),
                               Value(l_.iva),
                               Value(l_.acrecIva),
                               Value(l_.percIva),
                               Value(l_.percIibb),
                               Value(l_.total),
                               Value(l_.conVencimientos ? l_.agrupacion : 0),
                               Value(l_.cotizacion),
                               Value(""),
                               Value(l_.monedaCabeza),
                               Value(n_.asientoSucursal),
                               Value(n_.asientoNumero),
                               Value(l_.cai),
                               Value(l_.vencimientoCai),
                               Value(l_.comprobanteFiscal),
                               i32(0),
                               i32(0),
                               i32(0),
                               Value(l_.modo),
                               Value(s_.GLO_CodigoUEN)});
            documents::EscribirProcedimientoComprobante(
                s_, l_.tipoLiquidacion == "P" ? "ALTA_PARCIALCABEZA" : "ALTA_FINALCABEZA", p);
        });
    }

    void AltaRenglon(const RenglonHaciendaAGrabar& r) {
        documents::PasoEscrituraComprobante(s_, "GrabarAltaRenglones", [&] {
            const business::ClaveDocumento k = business::ClaveDeSesion(s_);
            Valores p = comprobante(k);
            p.insert(p.end(),
                     {i16(r.fila), Value(k.UenCuenta), Value(k.CodigoCuenta), Value(k.Fecha.ddmmyyyy()),
                      i16(r.item), Value(r.cantidad), Value(r.precio), Value(r.porcentaje), Value(""), i32(0),
                      i32(0), Value(l_.modo), Value(s_.GLO_CodigoUEN)});
            documents::EscribirProcedimientoComprobante(
                s_, l_.tipoLiquidacion == "P" ? "ALTA_PARCIALRENGLON" : "ALTA_FINALRENGLON", p);
        });
    }

    // The register line and tax item of a row's accumulator; nothing for a row that has none.
    void RetencionMensual(const RenglonHaciendaAGrabar& fila) {
        const char* nombre = "GrabarRetencionesMensuales";
        const business::ClaveDocumento k = business::ClaveDeSesion(s_);
        const CodigosLinea c = codigosAcumulador(fila.acumulador, l_.compraVenta == "V", k.Fecha);
        // Leaves before the write step opens, so a row with no register code uses up no
        // certificate identifier.
        if (c.registro.empty()) return;
        documents::PasoEscrituraComprobante(s_, nombre, [&] {
            std::string fechaPeriodo, periodo;
            business::AjustarPeriodoIva(business::PeriodosIvaSesion(s_), k.Fecha.ddmmyyyy(),
                                        k.Fecha.yyyymmdd().substr(0, 6), l_.subdiarioIva, fechaPeriodo,
                                        periodo);
            // Falls back to the document's date if the adjusted period date cannot be parsed, so
            // the register always gets a valid month.
            const db::DateTime enPeriodo = db::DateTime::parse(fechaPeriodo).value_or(k.Fecha).dateOnly();
            const std::string& codigo = c.registro;
            const bool percepcionIva = codigo == "C3337" || codigo == "I3337";
            // The two VAT perception codes are dated within the VAT period; the other codes take
            // the plan's first due date.
            const db::DateTime registro =
                percepcionIva ? enPeriodo : l_.plan.PrimerVencimiento(k.Fecha).dateOnly();
            double base = 0, tasa = 0;
            baseYTasa(fila, l_.montoGravado, base, tasa);
            documents::RetencionMensual r = documents::RetencionMensualComprobante(s_, k);
            // The month comes from the adjusted period and not from the document: a period date of
            // 1 March 2024 gives "202403" even for a document dated in February.
            r.ANIOMES = Value(enPeriodo.yyyymmdd().substr(0, 6));
            // These four codes arise only on a sale. The remaining codes keep the type that
            // RetencionMensualComprobante put in the record.
            if (codigo == "I129" || codigo == "I4325" || codigo == "BAGRO" || codigo == "G2784")
                r.TIPCOMRETENCION = Value("RV");
            r.CODCOMRETENCION = Value(codigo);
            r.BASERETENCION = Value(base);
            r.TASA = Value(tasa);
            r.MINIMONOIMPONIBLE = Value(std::int16_t{0});
            r.CONCEPTO = Value(l_.categoria);
            // The register stores the magnitude, whereas the tax item written for the same row
            // keeps the sign of the amount.
            r.TOTALRETENCION = Value(std::abs(fila.importe));
            r.RAZONCERTIFICADO = Value(l_.contribuyente.razonSocial);
            r.DOMICILIOCERTIFICADO = Value(DomicilioContribuyente(l_.contribuyente));
            r.CUITCERTIFICADO = Value(l_.contribuyente.dniCuit);
            r.LEYENDA = Value(std::string());
            r.FECHAVENCIMIENTO = Value(registro.ddmmyyyy());
            r.CODIGOPOSTAL = Value(l_.contribuyente.codigoPostal);
            r.REFERENCIA = Value(l_.plan.Descripcion);
            r.IDCERTIFICADO = Value(documents::IdCertificadoRetencion(s_, nombre, s_.GLO_UenProceso));
            documents::EscritorRetencionMensual escritor(s_, documents::ValoresLlamada::ComoSon);
            escritor.preparar(r);
            documents::EscrituraComprobante([&] { escritor.escribir(r); });
        });
        // Runs after the register step has closed, so a failure here is reported under the tax
        // item's own step name.
        if (c.impuesto) AltaCtaCteIm(&fila, c.registro);
    }

    // The tax item of `codigo` for a row (none: without a line, on the taxed amount).
    void AltaCtaCteIm(const RenglonHaciendaAGrabar* fila, const std::string& codigo) {
        documents::PasoEscrituraComprobante(s_, "GrabarAltaCtaCteIm", [&] {
            // These defaults stand when no row is passed; with a row, baseYTasa overwrites the
            // base and rate.
            double base = std::abs(l_.montoGravado), tasa = 0, monto = 0;
            if (fila) {
                baseYTasa(*fila, l_.montoGravado, base, tasa);
                monto = fila->importe;
            }
            double cotizacion = numero(l_.cotizacion);
            // A blank, unreadable or zero exchange rate counts as 1, which leaves the base
            // unchanged and avoids dividing by zero.
            if (cotizacion == 0) cotizacion = 1;
            documents::ImpuestoCtaCte i =
                documents::ImpuestoCtaCteComprobante(s_, business::ClaveDeSesion(s_));
            i.CODCOMCONIMPOSITIV = Value(codigo);
            // Only the base is converted: 15000 at an exchange rate of 1000 is stored as 15.00,
            // while the rate and the amount go in as they are.
            i.BASEIMPONIBLE = Value(db::roundHalfEven(base / cotizacion, 2));
            i.TASA = Value(tasa);
            // The balance starts equal to the full amount of the item.
            i.TOTALIMPUESTO = i.IMPORTE = i.SALDO = Value(monto);
            documents::EscritorImpuestoCtaCte escritor(s_, documents::ValoresLlamada::ComoSon);
            escritor.preparar();
            documents::EscrituraComprobante([&] { escritor.escribir(i); });
        });
    }

    // `fila` counts from 1; a value outside the plan makes at() throw instead of reading past the
    // instalments.
    void AltaCtaCte(int fila) {
        documents::PasoEscrituraComprobante(s_, "GrabarAltaCtaCte", [&] {
            // The amounts the save's instalment rule checked.
            const documents::CuotaVencimiento cuota =
                documents::CuotaAlCentavo(l_.plan.Cuotas.at(static_cast<std::size_t>(fila - 1)));
            documents::MovimientoCtaCte m =
                documents::MovimientoCtaCteComprobante(s_, business::ClaveDeSesion(s_));
            m.CUOTA = Value(static_cast<std::int16_t>(fila));
            m.FECHADEUDA = Value(cuota.Vencimiento);
            m.AFECTACION = Value(l_.debeHaber);
            m.AGRUPACION = Value(l_.agrupacion);
            m.MONEDA = Value(l_.moneda);
            m.CAMBIO = Value(l_.cotizacion);
            m.IMPORTEMONEDA = Value(cuota.ImporteMoneda.toDouble());
            m.IMPORTELOCAL = Value(cuota.Importe.toDouble());
            m.IMPORTEDIFCAMBIO = Value(std::int16_t{0});
            m.DETALLE = Value(l_.plan.Descripcion);
            m.DIFCAMBIO = Value(std::int16_t{0});
            m.UENPROCESO = Value(s_.GLO_UenProceso);
            documents::EscritorMovimientoCtaCte escritor(s_, documents::ValoresLlamada::ComoSon);
            escritor.preparar();
            documents::EscrituraComprobante([&] { escritor.escribir(m); });
        });
    }

    // The journal entry, the save's last write.
    void Asiento() {
        DatosAsientoAjuste d;
        d.Denominacion = l_.denominacion;
        d.Nombre = l_.contribuyente.razonSocial;
        d.Cuit = l_.contribuyente.dniCuit;
        d.PuntoVentaTexto = l_.puntoVenta;
        // The entry takes the total without its sign; which side it falls on comes from debeHaber
        // in LineasAsientoHacienda.
        d.Total = std::abs(numero(l_.total));
        d.Sucursal = n_.asientoSucursal;
        d.Numero = n_.asientoNumero;
        d.Moneda = l_.moneda;
        d.Cotizacion = numero(l_.cotizacion);
        // A blank document keeps no entry (the shared writer would take the session's instead).
        if (os::Trim(l_.docContable).empty()) return;
        d.DocContable = l_.docContable;
        // The key is read from the session here, so the entry refers to the number the header
        // settled on.
        GrabarAsientoAjuste(s_, business::ClaveDeSesion(s_), d,
                            [&] { return LineasAsientoHacienda(s_, l_); });
    }

    data::Session& s_;
    const LiquidacionHaciendaAGrabar& l_;
    // The caller's struct, filled by AltaCabeza and read by Asiento, Baja and the audit row.
    NumerosLiquidacionHacienda& n_;
};

}  // namespace

std::vector<business::RenglonAsiento> LineasAsientoHacienda(data::Session& s,
                                                            const LiquidacionHaciendaAGrabar& l) {
    return documents::PasoEscrituraComprobante(s, "Llenar_Linea_Asiento", [&] {
        std::vector<business::RenglonAsiento> renglones;
        const business::ParametrosContables par = treasury::ParametrosContablesSesion(s);
        const bool compra = l.compraVenta == "C";
        const std::string cuentaAgrupacion = documents::ImputacionAgrupacion(s, l.agrupacion);
        // The opening line carries the whole total against the grouping's account, under the
        // creditors' key on a purchase and the debtors' key otherwise.
        renglones.push_back(RenglonAsientoAjuste(par, s.GLO_UenProceso, l.debeHaber,
                                                 compra ? "ACREEDORES_CEREAL" : "DEUDORES_CEREAL",
                                                 cuentaAgrupacion, std::abs(numero(l.total))));
        // On a sale the VAT at rate code 2 may go to the surcharge account (behaviour option 19).
        const bool acrecentamiento =
            !compra && os::Trim(permisos::ObtenerParametroComportamiento(s, s.GLO_CodigoUEN, 19)) == "1";
        // Rows with item 0 are included here, although Alta writes no settlement line for them.
        // Any side other than "D" is posted as "H".
        for (const RenglonHaciendaAGrabar& r : l.renglones)
            renglones.push_back(
                RenglonAsientoAjuste(par, s.GLO_UenProceso, r.afectacion == "D" ? "D" : "H",
                                     claveAcumulador(r.acumulador, compra, acrecentamiento && r.tasaIva == 2),
                                     r.imputacion, std::abs(r.importe)));
        return renglones;
    });
}

namespace {

// Before anything is written: the register rows of the rows whose accumulator registers follow the
// record's VAT book, the journal entry (with an accounting document) the session's; each needs its
// book's last closed period. An installation "K" writes neither.
bool PeriodoIvaUbicable(data::Session& s, const LiquidacionHaciendaAGrabar& l) {
    if (l.instalacionK) return true;
    const bool registro =
        std::any_of(l.renglones.begin(), l.renglones.end(), [&](const RenglonHaciendaAGrabar& r) {
            // Mirrors the rows Alta skips, and takes the date from the record because the session
            // does not hold this document's key yet.
            return r.item != 0 &&
                   !codigosAcumulador(r.acumulador, l.compraVenta == "V", l.clave.Fecha).registro.empty();
        });
    if (registro && !documents::PeriodoIvaGrabable(s, l.subdiarioIva)) return false;
    // A blank accounting document passes because Asiento writes no entry for it.
    return os::Trim(l.docContable).empty() || PeriodoIvaAsientoGrabable(s, l.docContable);
}

}  // namespace

bool GrabarLiquidacionHacienda(data::Session& s, const LiquidacionHaciendaAGrabar& l,
                               NumerosLiquidacionHacienda& n) {
    // Reset before the transaction opens, so a save that is refused early does not leave a number
    // from a previous call. The entry's numbers start from the stored ones, which Baja needs to
    // find the entry.
    n.numero = 0;
    n.asientoSucursal = l.asientoSucursal;
    n.asientoNumero = l.asientoNumero;
    return documents::GrabarEnTransaccion(s, [&] {
        // The due-date and period checks apply only to mode "A"; a deletion goes straight to its
        // steps.
        if (l.modo == "A" && !l.instalacionK &&
            !documents::PlanVencimientosGrabable(s, l.plan, l.total, l.cotizacion,
                                                 documents::SignoTotal::SinSigno, l.clave.Fecha,
                                                 documents::CuotasEnPeriodoCerrado::Rechazadas))
            return false;
        if (l.modo == "A" && !PeriodoIvaUbicable(s, l)) return false;
        // Has to precede the steps, which read the document's key from the session and not from
        // the record.
        business::ClaveASesion(s, l.clave);
        Grabacion g(s, l, n);
        const bool ok = documents::PasosComprobante(s, [&] {
            // Any mode other than "A" deletes, so the caller must pass exactly "A" to save.
            if (l.modo != "A") return g.Baja();
            g.Alta();
            return true;
        });
        // The audit row is written only after the steps succeed, and takes the key from the
        // session so that it shows a drawn number. If it returns false, the whole save does too.
        return ok && documents::GrabarAuditoriaVoucher(
                         s, documents::InformacionAuditoria(business::ClaveDeSesion(s), l.nombre),
                         l.denominacion, l.modo, n.asientoSucursal, n.asientoNumero);
    });
}

}  // namespace vouchers::livestock
