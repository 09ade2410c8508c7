/*
 * Writes or deletes a purchase adjustment note inside one transaction. GrabarAjusteCompra first
 * tests the instalment plan and the VAT periods of a new note, then puts the document's key in the
 * session and runs Alta or Baja of Grabacion, and ends with the audit row. The writing steps read
 * the key back from the session, so it has to be there before the first of them runs. The journal
 * entry's numbers live in the caller's struct: the header step fills them for a new note, and the
 * entry and the audit row read them afterwards. LineasAsientoAjusteCompra builds the entry's lines
 * from the same record and can be called apart from the save.
 */
#include "vouchers/purchase_adjustment/posting/GrabarAjusteCompra.h"

#include "business/BajasComprobantes.h"
#include "business/CuentaContable.h"
#include "business/ValidacionesComprobante.h"
#include "documents/GrabacionComprobante.h"
#include "documents/posting/CuotasComprobante.h"
#include "documents/posting/ImpuestoCtaCte.h"
#include "documents/posting/ImputacionAgrupacion.h"
#include "documents/posting/MovimientoCtaCte.h"
#include "documents/posting/PasoProcedimiento.h"
#include "documents/posting/RetencionMensual.h"
#include "platform/db/Rounding.h"
#include "platform/os/Text.h"
#include "treasury/library/Asientos.h"
#include "treasury/library/Monedas.h"
#include "treasury/library/ResolucionCuentas.h"
#include "vouchers/GrabacionAjuste.h"
#include "vouchers/GrabacionVenta.h"

#include <cmath>

namespace vouchers::purchase_adjustment {
namespace {

using db::Value;
using Valores = std::vector<Value>;

// The one difference a note without multiple application marks (an empty one when none was chosen,
// as the pending grid leaves it).
data::DiferenciaCambioSeleccionada PrimeraDiferencia(const AjusteCompraAGrabar& a) {
    // Copies the chosen difference, so the empty one returned for an empty list needs no storage
    // of its own.
    return a.diferencias.empty() ? data::DiferenciaCambioSeleccionada{} : a.diferencias.front();
}

// One run of the save's steps over a single note. It keeps references to the session, the record
// and the caller's numbers, so all three must outlive it. The record is const and stays as it
// came, while n_ changes when the header draws its numbers.
class Grabacion {
  public:
    Grabacion(data::Session& s, const AjusteCompraAGrabar& a, NumerosAjusteCompra& n) : s_(s), a_(a), n_(n) {}

    // The header goes first because it draws the numbers that the journal entry, written last, is
    // posted with. False comes only from a refused exchange-difference step; the other steps
    // return nothing, so a failure of theirs can leave here only as an exception.
    bool Alta() {
        AltaCabeza();
        for (std::size_t fila = 1; fila <= a_.plan.Cuotas.size(); ++fila)
            AltaCtaCte(static_cast<std::int16_t>(fila));
        const business::ClaveDocumento k = business::ClaveDeSesion(s_);
        // With multiple application each chosen difference is settled in turn, and the first
        // refusal ends the save. Otherwise a single one is passed on, the first of the list.
        if (a_.automatica) {
            if (a_.multipleAplicacion) {
                for (const data::DiferenciaCambioSeleccionada& d : a_.diferencias)
                    if (!AltaIeCtasCtesDCApl(s_, k, d)) return false;
            } else if (!ModiIeCtasCtesDC(s_, k, "A", PrimeraDiferencia(a_), kFechaVaciaAjuste)) {
                return false;
            }
        }
        // All three tax rows are written for each new note, even one without tax; the amounts are
        // settled in AltaCtaCteIm.
        for (const char* clave : {"I18", "B4396", "G2784"}) AltaCtaCteIm(clave);
        const bool generaAsientos = treasury::GeneraAsientosSucursal(s_, s_.GLO_UenProceso);
        // The register's key is this letter plus a fixed tail: side "H" gives "C3337" and "C3895",
        // any other side "E3337" and "E3895".
        const std::string inicial = a_.afectacion == "H" ? "C" : "E";
        if (generaAsientos && NumeroTexto(a_.percIva) > 0) RetencionMensual(inicial + "3337", 0);
        // A single gross-income amount needs only to differ from zero, so a negative one still
        // gets its row. The VAT perception above and the jurisdiction rows below must be greater
        // than zero.
        if (generaAsientos && NumeroTexto(a_.percIibb) != 0) {
            const std::string clave = inicial + "3895";
            if (!a_.porJurisdiccion) {
                RetencionMensual(clave, 0);
            } else {
                // Counts from 1, because RetencionMensual takes row 0 to mean a single amount with
                // no grid row behind it.
                for (int fila = 1; fila <= static_cast<int>(a_.percepciones.size()); ++fila)
                    if (NumeroTexto(percepcion(fila).importe) > 0) RetencionMensual(clave, fila);
            }
        }
        Asiento();
        return true;
    }

    // Removes the note table by table and closes with the journal entry. The first refusal returns
    // false, and the deletions made before it are undone with the transaction.
    bool Baja() {
        const business::ClaveDocumento k = business::ClaveDeSesion(s_);
        const std::int16_t uen = s_.GLO_CodigoUEN;
        if (!business::BajaFacturaCompra(s_, k, uen)) return false;
        if (!business::BajaCtaCte(s_, 1, k, uen)) return false;
        // Unlike Alta, this does not ask whether the note was automatic: a plain note passes
        // through the exchange-difference step as well, and multipleAplicacion alone picks which
        // one.
        if (!(a_.multipleAplicacion ? BajaIeCtasCtesDCApl(s_, k)
                                    : ModiIeCtasCtesDC(s_, k, "B", {}, kFechaVaciaAjuste)))
            return false;
        if (!business::BajaCtaCteIm(s_, k, uen)) return false;
        if (!business::BajaRetencionesMensuales(s_, k, uen)) return false;
        // The marking gives True or raises: a refusal or a failure of it reaches the save's transaction,
        // which rolls the whole deletion back.
        if (n_.asientoNumero != 0) {
            // Reached only with a number other than zero, since zero means that the note has no
            // entry to mark.
            business::LAPL_NORAX motor(s_, treasury::ParametrosContablesSesion(s_));
            motor.BajaLogicaAsiento(n_.asientoSucursal, n_.asientoNumero);
        }
        return true;
    }

  private:
    // Takes a row number counted from 1; at() raises for a number outside the grid instead of
    // reading past its end.
    const PercepcionAjusteCompraAGrabar& percepcion(int fila) const {
        return a_.percepciones.at(static_cast<std::size_t>(fila - 1));
    }

    void AltaCabeza() {
        // The name serves twice: an error is reported under it, and the numbering step receives it
        // too.
        const char* nombre = "GrabarAltaCabeza";
        documents::PasoEscrituraComprobante(s_, nombre, [&] {
            // The numbers have to be drawn before the parameters are gathered, as both are stored
            // in the header row itself.
            NumerarAsientoComprobante(s_, nombre, n_.asientoSucursal, n_.asientoNumero);
            const business::ClaveDocumento k = business::ClaveDeSesion(s_);
            // The values carry no names, so their order is all that ties them to the procedure's
            // parameters. A value added, dropped or moved here shifts the ones after it.
            Valores p;
            AgregarClaveNota(p, k);
            p.insert(p.end(), {Value(k.Fecha.ddmmyyyy()), Value(k.UenCuenta), Value(k.CodigoCuenta),
                               Value(a_.nombre)});
            documents::AgregarDomicilioCuenta(p, a_.cuenta);
            // Four zeros hold the places between the address and the tax amounts, and four more
            // follow "CC" below; both runs must keep their length.
            for (int i = 0; i < 4; ++i) p.push_back(ValorCorto(0));
            p.insert(p.end(), {Value(a_.iva), Value(a_.acrecIva), Value(a_.percIva),
                               Value(a_.tasaPercepcionIibb), Value(a_.percIibb), Value(a_.total),
                               Value(a_.agrupacion), Value(a_.cotizacion), Value("CC")});
            for (int i = 0; i < 4; ++i) p.push_back(ValorCorto(0));
            p.insert(p.end(), {Value(a_.observaciones), Value(a_.moneda), Value(n_.asientoSucursal),
                               Value(n_.asientoNumero), Value(a_.cai), Value(a_.vencimientoCai),
                               Value(a_.comprobanteFiscal), Value(a_.modo), Value(s_.GLO_CodigoUEN)});
            documents::EscribirProcedimientoComprobante(s_, "ALTA_FACTURACOMPRACABEZA", p);
        });
    }

    // Here fila is the instalment's number, counted from 1 and stored as CUOTA, while the plan's
    // list counts from 0.
    void AltaCtaCte(std::int16_t fila) {
        documents::PasoEscrituraComprobante(s_, "GrabarAltaCtaCte", [&] {
            // The amounts the save's instalment rule checked: both of a row carry its sign.
            const documents::CuotaVencimiento cuota =
                documents::CuotaAlCentavo(a_.plan.Cuotas.at(static_cast<std::size_t>(fila - 1)));
            const double enMoneda = cuota.ImporteMoneda.toDouble();
            // A negative instalment is written on the other side, with its amounts positive.
            std::string lado = a_.afectacion;
            // On side "D", an instalment of -100.00 becomes a movement of 100.00 on side "H". The
            // test looks at the amount in the voucher's currency, not at the local one.
            if (enMoneda < 0) lado = lado == "D" ? "H" : "D";
            // The first instalment of an automatic exchange-difference note is born settled, the second
            // stays open; later ones carry nothing.
            Value cancelado(0.0), marca = ValorCorto(0);
            if (a_.automatica) {
                // The settled amount drops its sign like the movement does: a first instalment of
                // -250.00 is stored as 250.00 both here and in IMPORTEMONEDA, which leaves nothing
                // open.
                cancelado = fila == 1 ? Value(std::fabs(enMoneda)) : fila == 2 ? Value(0.0) : Value();
                marca = fila == 1 ? ValorCorto(1) : fila == 2 ? ValorCorto(0) : Value();
            }
            documents::MovimientoCtaCte m =
                documents::MovimientoCtaCteComprobante(s_, business::ClaveDeSesion(s_));
            m.CUOTA = Value(fila);
            m.FECHADEUDA = Value(cuota.Vencimiento);
            m.AFECTACION = Value(lado);
            m.AGRUPACION = Value(a_.agrupacion);
            m.MONEDA = Value(a_.moneda);
            m.CAMBIO = Value(a_.cotizacion);
            m.IMPORTEMONEDA = Value(std::fabs(enMoneda));
            m.IMPORTELOCAL = Value(std::fabs(cuota.Importe.toDouble()));
            m.IMPORTEDIFCAMBIO = cancelado;
            m.DETALLE = Value(a_.plan.Descripcion);
            m.DIFCAMBIO = marca;
            m.UENPROCESO = Value(s_.GLO_UenProceso);
            documents::EscritorMovimientoCtaCte escritor(s_, documents::ValoresLlamada::ComoSon);
            escritor.preparar();
            documents::EscrituraComprobante([&] { escritor.escribir(m); });
        });
    }

    // Writes one tax row for the given key. Each row takes the subtotal as its base, but only
    // "I18" has an amount, the VAT plus the additional VAT; rate, total and balance are stored as
    // 0.
    void AltaCtaCteIm(const std::string& clave) {
        documents::PasoEscrituraComprobante(s_, "GrabarAltaCtaCteIm", [&] {
            const double cotizacion = NumeroTexto(a_.cotizacion);
            // Goes from local currency to the voucher's by dividing by the rate: 2100 at a rate of
            // 4 gives 525.00. A rate of zero leaves the amount as it is, which avoids a division
            // by zero.
            auto enMoneda = [&](double v) {
                return db::roundHalfEven(cotizacion != 0 ? v / cotizacion : v, 2);
            };
            const double impuesto =
                clave == "I18" ? enMoneda(NumeroTexto(a_.iva) + NumeroTexto(a_.acrecIva)) : 0;
            documents::ImpuestoCtaCte i =
                documents::ImpuestoCtaCteComprobante(s_, business::ClaveDeSesion(s_));
            i.CODCOMCONIMPOSITIV = Value(clave);
            i.BASEIMPONIBLE = Value(enMoneda(NumeroTexto(a_.subtotal)));
            i.TASA = i.TOTALIMPUESTO = i.SALDO = Value(0.0);
            i.IMPORTE = Value(impuesto);  // the VAT's in the voucher's currency; any other tax 0
            documents::EscritorImpuestoCtaCte escritor(s_, documents::ValoresLlamada::ComoSon);
            escritor.preparar();
            documents::EscrituraComprobante([&] { escritor.escribir(i); });
        });
    }

    // The address of a register row: the account's street parts that are not empty joined by single
    // blanks, then the postal code's official code and locality (a jurisdiction row: its own postal
    // code's).
    Value domicilioRetencion(int fila) {
        // Starts from the account's own postal data, which a grid row then replaces with those of
        // its jurisdiction; the street stays the account's in both cases.
        Value oficial = a_.cuenta.postalOficial, nombre = a_.cuenta.postalDescripcion;
        if (fila > 0) {
            const CodigoPostalJurisdiccion jurisdiccion =
                LeerCodigoPostalJurisdiccion(s_, CodigoPostalClaveCompra(percepcion(fila).clave));
            oficial = jurisdiccion.oficial;
            nombre = jurisdiccion.descripcion;
        }
        // Null and blank parts are skipped. Parts "MITRE", "" and "450" with official code "2000"
        // and locality "ROSARIO" give "MITRE 450 (2000) ROSARIO".
        std::string texto;
        for (const Value& v : documents::PartesCalle(a_.cuenta)) {
            const std::string parte = v.isNull() ? std::string() : os::Trim(v.toText());
            if (!parte.empty()) texto += (texto.empty() ? "" : " ") + parte;
        }
        return Value(texto + " (" + (os::Trim(oficial.toText())) + ") " + (os::Trim(nombre.toText())));
    }

    // The register row of the perception `clave`: `fila` of the perception grid, 0 for one amount (the
    // VAT perception or the single gross-income one).
    void RetencionMensual(const std::string& clave, int fila) {
        const char* nombre = "GrabarRetencionesMensuales";
        documents::PasoEscrituraComprobante(s_, nombre, [&] {
            const business::ClaveDocumento k = business::ClaveDeSesion(s_);
            const std::string fecha = k.Fecha.ddmmyyyy();
            std::string fechaPeriodo, periodo;
            // The register's month need not be the voucher's. The call gets the voucher's date and
            // its month as yyyymm, such as 202403, with the record's VAT sub-journal, and leaves
            // in the last two arguments the date and period used below.
            business::AjustarPeriodoIva(business::PeriodosIvaSesion(s_), fecha,
                                        k.Fecha.yyyymmdd().substr(0, 6), a_.subdiarioIva, fechaPeriodo,
                                        periodo);
            // Falls back on the voucher's own date when the period's date cannot be read.
            const db::DateTime enPeriodo = db::DateTime::parse(fechaPeriodo).value_or(k.Fecha);
            // The key's first letter depends on the note's side, so it is skipped: "C3337" and
            // "E3337" both mean the VAT perception.
            const bool iva = clave.size() > 1 && clave.substr(1) == "3337";
            const double subtotal = NumeroTexto(a_.subtotal);
            const double importe = fila > 0 ? NumeroTexto(percepcion(fila).importe)
                                            : NumeroTexto(iva ? a_.percIva : a_.percIibb);
            // The rate is worked back from the amount, not taken from the record: 30 on a subtotal
            // of 1000 gives 3.00. A jurisdiction row is also measured against the whole subtotal.
            // A zero subtotal gives 0 instead of a division by zero.
            const double tasa = subtotal != 0 ? db::roundHalfAwayFromZero(importe / subtotal * 100, 2) : 0;
            documents::RetencionMensual r = documents::RetencionMensualComprobante(s_, k);
            r.ANIOMES = Value(periodo);
            r.CODCOMRETENCION = Value(clave);
            // The taxable base is the subtotal in every case, so that the register's base is right.
            r.BASERETENCION = Value(subtotal);
            r.TASA = Value(tasa);
            r.MINIMONOIMPONIBLE = Value(iva ? a_.minimoPercepcionIva : 0.0);
            r.CONCEPTO = ValorCorto(0);
            r.TOTALRETENCION = Value(importe);
            r.RAZONCERTIFICADO = a_.cuenta.razonSocial;
            r.DOMICILIOCERTIFICADO = domicilioRetencion(fila);
            r.CUITCERTIFICADO = a_.cuenta.dniCuit;
            r.LEYENDA = Value("");
            // The VAT perception falls due by the register's period, the gross-income one by the
            // plan's first due date.
            r.FECHAVENCIMIENTO = Value((iva ? enPeriodo : a_.plan.PrimerVencimiento(k.Fecha)).ddmmyyyy());
            // A jurisdiction row takes its postal code from the same key as its address, so the
            // two agree.
            r.CODIGOPOSTAL =
                fila > 0 ? Value(CodigoPostalClaveCompra(percepcion(fila).clave)) : a_.cuenta.postalCodigo;
            r.REFERENCIA = Value(a_.plan.Descripcion);
            // Asked for inside the step, so each register row gets a certificate number of its
            // own.
            r.IDCERTIFICADO = Value(documents::IdCertificadoRetencion(s_, nombre, s_.GLO_UenProceso));
            documents::EscritorRetencionMensual escritor(s_, documents::ValoresLlamada::ComoSon);
            escritor.preparar(r);
            documents::EscrituraComprobante([&] { escritor.escribir(r); });
        });
    }

    // The journal entry, the save's last write; the entry's header takes the document as shown.
    void Asiento() {
        // The numbers must already be in n_, so this cannot run ahead of AltaCabeza. The lines are
        // passed as a function and get built only if GrabarAsientoAjuste calls it.
        DatosAsientoAjuste d = DatosAsientoDe(a_, n_.asientoSucursal, n_.asientoNumero);
        d.Cotizacion = NumeroTexto(a_.cotizacion);
        GrabarAsientoAjuste(s_, business::ClaveDeSesion(s_), d,
                            [&] { return LineasAsientoAjusteCompra(s_, a_); });
    }

    data::Session& s_;
    const AjusteCompraAGrabar& a_;
    NumerosAjusteCompra& n_;
};

// Before anything is written: the perceptions' register rows follow the record's VAT book, the
// journal entry (with an accounting document) the session's; each needs its book's last closed period.
bool PeriodoIvaUbicable(data::Session& s, const AjusteCompraAGrabar& a) {
    // Follows the tests by which Alta decides to write register rows, leaving aside the branch's
    // own condition. Change both together, or a save could write a row whose period was not
    // checked beforehand.
    const bool percepciones = NumeroTexto(a.percIva) > 0 || NumeroTexto(a.percIibb) != 0;
    if (percepciones && !documents::PeriodoIvaGrabable(s, a.subdiarioIva)) return false;
    return PeriodoIvaAsientoGrabable(s, "");
}

}  // namespace

std::vector<business::RenglonAsiento> LineasAsientoAjusteCompra(data::Session& s,
                                                                const AjusteCompraAGrabar& a) {
    return documents::PasoEscrituraComprobante(s, "Llenar_Linea_Asiento", [&] {
        std::vector<business::RenglonAsiento> renglones;
        const business::ParametrosContables par = treasury::ParametrosContablesSesion(s);
        auto linea = [&](const std::string& lado, const std::string& clave, const std::string& cuenta,
                         double importe) {
            renglones.push_back(RenglonAsientoAjuste(par, s.GLO_UenProceso, lado, clave, cuenta, importe));
        };
        std::string acreedor;
        // Account code 0 posts the creditor to the account found under "FACTURAS_A_PAGAR" for the
        // peso currency; any other code uses the account its grouping is imputed to.
        if (a.clave.CodigoCuenta == 0) {
            acreedor = treasury::ObtenerCuentaMoneda(s, s.GLO_UenProceso, par.PAR_GEN_MONEDAPESOS,
                                                     "FACTURAS_A_PAGAR");
        } else {
            acreedor = documents::ImputacionAgrupacion(s, a.agrupacion);
        }
        linea(a.afectacion, "ACREEDORES_POR_COMPRAS", acreedor, NumeroTexto(a.total));

        // The note's VAT as a whole picks the key of all its imputation lines: any VAT puts them
        // under "COMPRAS", none under "COMPRAS_NOGRAVADOS".
        const std::string clave = NumeroTexto(a.iva) == 0 ? "COMPRAS_NOGRAVADOS" : "COMPRAS";
        const business::FormatoCuenta formato = business::FormatoCuenta::desdeParametros(s.GLO_ParametrosIE);
        for (const ImputacionAjusteAGrabar& i : a.imputaciones) {
            // The typed account is worked on as a copy, so the record stays unchanged; the line is
            // posted with the internal form the call fills in.
            std::string tipeada = i.cuenta, interna;
            business::CodificarCuentaContable(formato, tipeada, interna);
            linea(i.lado, clave, interna, NumeroTexto(i.importe));
        }
        // VAT, VAT perception and a single gross-income perception each add a line even at zero. A
        // jurisdiction row adds one only when its amount is above zero.
        linea("", "IVA", "", NumeroTexto(a.iva));
        linea("", "IVA_PERCEPCION", "", NumeroTexto(a.percIva));
        if (a.porJurisdiccion) {
            for (const PercepcionAjusteCompraAGrabar& p : a.percepciones) {
                const double importe = NumeroTexto(p.importe);
                if (importe > 0) linea("", p.clave, "", importe);
            }
        } else {
            linea("", "IB_PERCEPCION", "", NumeroTexto(a.percIibb));
        }
        return renglones;
    });
}

// The numbers are copied from the record before anything else: Baja needs the stored entry's to
// mark it, and a new note starts from them until its header draws others.
bool GrabarAjusteCompra(data::Session& s, const AjusteCompraAGrabar& a, NumerosAjusteCompra& n) {
    n.asientoSucursal = a.asientoSucursal;
    n.asientoNumero = a.asientoNumero;
    return documents::GrabarEnTransaccion(s, [&] {
        // Both tests come before the first write, so a refused plan or an unusable period ends the
        // save before an entry number is drawn. A deletion needs neither.
        if (a.modo == "A" && !documents::PlanVencimientosGrabable(
                                 s, a.plan, a.total, a.cotizacion, documents::SignoTotal::CadaCuotaConSigno,
                                 a.clave.Fecha, documents::CuotasEnPeriodoCerrado::Rechazadas))
            return false;
        if (a.modo == "A" && !PeriodoIvaUbicable(s, a)) return false;
        // Must come before the steps below, which rebuild the key from the session each time they
        // need it.
        business::ClaveASesion(s, a.clave);
        Grabacion g(s, a, n);
        // Any mode other than "A" deletes the note, so callers must pass the mode with care.
        const bool ok = documents::PasosComprobante(s, [&] { return a.modo == "A" ? g.Alta() : g.Baja(); });
        // Written after the steps so that it records the numbers actually drawn, and only if they
        // succeeded. It belongs to the same transaction: if it fails, the note is not saved
        // either.
        return ok && documents::GrabarAuditoriaVoucher(
                         s, documents::InformacionAuditoria(business::ClaveDeSesion(s), a.nombre),
                         a.denominacion, a.modo, n.asientoSucursal, n.asientoNumero);
    });
}

}  // namespace vouchers::purchase_adjustment
