#include "vouchers/sales_adjustment/posting/GrabarAjusteVenta.h"

#include "business/BajasComprobantes.h"
#include "business/CuentaContable.h"
#include "data/Grabacion.h"
#include "data/Numeradores.h"
#include "documents/GrabacionComprobante.h"
#include "documents/posting/CuentaComprobante.h"
#include "documents/posting/CuotasComprobante.h"
#include "documents/posting/ImputacionAgrupacion.h"
#include "documents/posting/MovimientoCtaCte.h"
#include "documents/posting/PasoProcedimiento.h"
#include "documents/wsfe/CAEPendiente.h"
#include "platform/os/Text.h"
#include "security/Permisos.h"
#include "treasury/library/Asientos.h"
#include "treasury/library/Monedas.h"
#include "vouchers/GrabacionAjuste.h"

#include <cstdlib>

namespace vouchers::sales_adjustment {
namespace {

using db::Value;
using Valores = std::vector<Value>;

// The day a released difference's date is cleared to, as the note's form always sent it.
std::string hoy() {
    return db::DateTime::now().dateOnly().ddmmyyyy();
}

}  // namespace

PasosAjusteVenta::PasosAjusteVenta(data::Session& s, const AjusteVentaAGrabar& a, NumerosAjusteVenta& n)
    : s_(s), a_(a), n_(n) {}

business::ClaveDocumento PasosAjusteVenta::clave() const {
    return business::ClaveDeSesion(s_);
}

// A pre-numbered book gives the note its next number; an electronic one keeps AFIP's (`conservaElectronico`),
// while its book still advances.
void PasosAjusteVenta::numerarNota(const char* paso, bool conservaElectronico) {
    if (!a_.prenumerado) return;
    const std::int32_t apartado = s_.GLO_NumeroComprobante;
    const std::int32_t numero = NumeroLibroVenta(s_, paso);
    s_.GLO_NumeroComprobante = n_.numero = conservaElectronico && a_.electronico ? apartado : numero;
}

// The account as it stands: name, address and tax data (the producers' register and the earnings
// concept only in the sales header).
void PasosAjusteVenta::agregarCuenta(Valores& p, bool ventas) const {
    p.push_back(Value(a_.nombre));
    documents::AgregarDomicilioCuenta(p, a_.cuenta);
    if (ventas) p.insert(p.end(), {a_.cuenta.regProductores, a_.cuenta.conceptoGcias});
}

// The amounts, the journal entry and the authorisation the two header rows share (from the VAT on).
void PasosAjusteVenta::agregarImportes(Valores& p, int adicionales, bool electronico) const {
    ImportesCabezaVenta i;
    i.Iva = a_.iva;
    i.AcrecIva = a_.acrecIva;
    i.PercIva = a_.percIva;
    i.PercIIBB = a_.percIibb;
    i.Total = a_.total;
    i.Cambio = a_.cotizacion;
    i.Observaciones = a_.observaciones;
    // The rate of a single perception row (several rows have each their own).
    i.TasaIIBB = a_.percepciones.size() == 1 ? NumeroTexto(a_.percepciones.front().tasa) : 0;
    i.Agrupacion = a_.agrupacion;
    i.Moneda = a_.moneda;
    i.SucursalAsiento = n_.asientoSucursal;
    i.NumeroAsiento = n_.asientoNumero;
    i.Electronico = electronico;
    i.Modo = a_.modo;
    AgregarImportesCabezaVenta(p, i, adicionales, a_.cae, a_.vencimientoCae, s_.GLO_CodigoUEN);
}

void PasosAjusteVenta::AltaCabeza() {
    const char* nombre = "GrabarAltaCabeza";
    documents::PasoEscrituraComprobante(s_, nombre, [&] {
        numerarNota(nombre, true);
        NumerarAsientoComprobante(s_, nombre, n_.asientoSucursal, n_.asientoNumero);
        const business::ClaveDocumento k = clave();
        Valores p;
        AgregarClaveNota(p, k);
        p.insert(p.end(), {Value(k.UenCuenta), Value(k.CodigoCuenta)});
        agregarCuenta(p, true);
        p.push_back(Value(k.Fecha.ddmmyyyy()));
        for (int i = 0; i < 4; ++i) p.push_back(Value(0));
        agregarImportes(p, 4, a_.electronico);
        documents::LlamadaPaso q(s_, "ALTA_FACTURAVENTACABEZA", documents::ValoresLlamada::ComoSon);
        q.preparar(p.size());
        documents::EscrituraComprobante([&] { q.ejecutar(p); });
        // A note passed without a number took the next one inside the procedure: its movements and
        // the differences it settles are written under that number too.
        if (k.Numero == 0) {
            s_.GLO_NumeroComprobante = n_.numero = q.salida(5).toInt32Or(0);
            if (n_.numero < 1) documents::SinNumeroGrabacion(s_, nombre, "el número del comprobante");
        }
    });
}

void PasosAjusteVenta::AltaLiquidacionCtaOrdenCabeza() {
    const char* nombre = "GrabarAltaLiquidacionCtaOrdenCabeza";
    documents::PasoEscrituraComprobante(s_, nombre, [&] {
        numerarNota(nombre, false);
        std::int32_t liquidacion = 0;
        // The counter's box has told why it gave none: the save stops with no box of its own.
        if (!data::ObtenerNumeroLiquidacion(s_, s_.GLO_CodigoUEN, liquidacion))
            documents::SinNumeroAvisadoGrabacion(s_, nombre, "el número de liquidación");
        if (liquidacion < 1) documents::SinNumeroGrabacion(s_, nombre, "el número de liquidación");
        NumerarAsientoComprobante(s_, nombre, n_.asientoSucursal, n_.asientoNumero);
        const business::ClaveDocumento k = clave();
        Valores p{Value(s_.GLO_CodigoUEN), Value(liquidacion)};
        AgregarClaveNota(p, k);
        p.insert(p.end(), {Value(k.Fecha.ddmmyyyy()), Value(k.UenCuenta), Value(k.CodigoCuenta)});
        agregarCuenta(p, false);
        for (int i = 0; i < 4; ++i) p.push_back(Value(0));
        agregarImportes(p, 6, false);
        documents::EscribirProcedimientoComprobante(s_, "ALTA_LIQUIDACIONCTAORDENCABEZA", p);
    });
}

void PasosAjusteVenta::AltaQR() {
    EscribirAltaQRVenta(s_, clave(), a_.modo);
}

void PasosAjusteVenta::AltaCtaCte(std::int16_t cuota) {
    documents::PasoEscrituraComprobante(s_, "GrabarAltaCtaCte", [&] {
        documents::MovimientoCtaCte m = MovimientoCuotaVenta(s_, clave(), a_.plan, cuota, a_.afectacion,
                                                             a_.agrupacion, a_.moneda, a_.cotizacion);
        // Only the first instalment of an automatic exchange-difference note carries the difference.
        const bool diferencia = a_.automatica && cuota == 1;
        m.IMPORTEDIFCAMBIO = Value(diferencia ? m.IMPORTEMONEDA.toDouble() : 0.0);
        m.DIFCAMBIO = ValorCorto(diferencia ? 1 : 0);
        documents::EscritorMovimientoCtaCte escritor(s_, documents::ValoresLlamada::ComoSon);
        escritor.preparar();
        documents::EscrituraComprobante([&] { escritor.escribir(m); });
    });
}

bool PasosAjusteVenta::DiferenciasCambio() {
    if (!a_.automatica) return true;
    const business::ClaveDocumento k = clave();
    for (const data::DiferenciaCambioSeleccionada& d : a_.diferencias)
        if (!(a_.multipleAplicacion ? AltaIeCtasCtesDCApl(s_, k, d)
                                    : ModiIeCtasCtesDC(s_, k, a_.modo, d, hoy())))
            return false;
    return true;
}

void PasosAjusteVenta::Impuestos() {
    auto percepcion = [&](int fila) {
        return PercepcionDeFilas(a_.percepciones, fila, a_.subtotal, a_.percIva, a_.tasaPercepcionIva,
                                 a_.minimoPercepcionIva);
    };
    auto detalle = [&](int fila, const std::string& impuesto) {
        EscribirImpuestoCtaCteVenta(s_, clave(), impuesto, percepcion(fila), NumeroTexto(a_.cotizacion));
    };
    auto registro = [&](int fila, const std::string& impuesto) {
        const char* nombre = "GrabarRetencionesMensuales";
        documents::PasoEscrituraComprobante(s_, nombre, [&] {
            // One of several perception rows is certified at its jurisdiction's postal code (its key's
            // characters 20 to 24); the VAT perception and a single row at the account's.
            Value oficial = a_.cuenta.postalOficial, localidad = a_.cuenta.postalDescripcion;
            if (fila > 0 && a_.percepciones.size() > 1) {
                const std::string& k = a_.percepciones.at(static_cast<std::size_t>(fila - 1)).clave;
                const std::string codigo = k.size() > 19 ? k.substr(19, 5) : std::string();
                const CodigoPostalJurisdiccion postal =
                    LeerCodigoPostalJurisdiccion(s_, std::atoi(codigo.c_str()));
                oficial = postal.oficial;
                localidad = postal.descripcion;
            }
            const CertificadoVenta c{
                a_.cuenta.razonSocial,
                DomicilioCertificadoVenta(documents::PartesCalle(a_.cuenta), oficial, localidad),
                a_.cuenta.dniCuit, a_.cuenta.postalCodigo};
            EscribirRetencionMensualVenta(s_, clave(), impuesto, percepcion(fila), c, a_.plan);
        });
    };
    RecorrerPercepcionesVenta(s_, a_.percepciones, NumeroTexto(a_.percIva), NumeroTexto(a_.percIibb),
                              a_.afectacion, detalle, registro);
}

// The journal entry, the save's last write; the entry's header takes the document's digits.
void PasosAjusteVenta::Asiento() {
    DatosAsientoAjuste d = DatosAsientoDe(a_, n_.asientoSucursal, n_.asientoNumero);
    d.Cotizacion = NumeroTexto(a_.cotizacion);
    d.DocContable = a_.docContable;
    GrabarAsientoAjuste(s_, clave(), d, [&] { return LineasAsientoAjusteVenta(s_, a_); });
}

bool PasosAjusteVenta::Alta() {
    const std::string tipo = clave().Tipo;
    if (tipo != "CA" && tipo != "CC") {
        AltaCabeza();
        if (a_.conQR) AltaQR();
    } else if (a_.cuentaYOrden) {
        AltaLiquidacionCtaOrdenCabeza();
    } else {
        return false;
    }
    for (std::size_t cuota = 1; cuota <= a_.plan.Cuotas.size(); ++cuota)
        AltaCtaCte(static_cast<std::int16_t>(cuota));
    if (!DiferenciasCambio()) return false;
    Impuestos();
    Asiento();
    return true;
}

// Releasing the vouchers the note stood for does not decide the deletion: a refusal (or no answer)
// shows the save error box and the deletion goes on. A failed run, after which the transaction cannot
// go on, stops it as any writer's does.
void PasosAjusteVenta::ModiNoDebCrePendientes() {
    documents::PasoEscrituraComprobante(s_, "ModiNoDebCrePendientes", [&] {
        const AsociadoAjusteVentaAGrabar& c = a_.asociado;
        const business::ClaveDocumento k = clave();
        Valores p{Value(c.tipo),      Value(c.codigo),
                  Value(c.letra),     Value(c.puntoVenta),
                  Value(c.numero),    Value(c.tipo.empty() ? std::string() : c.fecha.ddmmyyyy()),
                  Value(k.UenCuenta), Value(k.CodigoCuenta)};
        AgregarClaveNota(p, k);
        p.insert(p.end(),
                 {Value(k.Fecha.ddmmyyyy()), Value(a_.modo), ValorCorto(0), Value(s_.GLO_CodigoUEN)});
        documents::LlamadaPaso q(s_, "MODI_NODEBCREPENDIENTES", documents::ValoresLlamada::ComoSon);
        q.preparar(p.size());
        try {
            q.ejecutar(p);
        } catch (const documents::ErrorProcedimiento& e) {
            // The box names the refused call; the later steps name their own.
            const std::string nombrado = s_.ProcesoGrabacion;
            s_.Err.Clear();
            s_.ProcesoGrabacion =
                e.sinRetorno() ? std::string("Funcion Grabar: ElQuery = Null") : e.llamada();
            data::MostrarErrorGrabacion(s_, e.numero());
            s_.ProcesoGrabacion = nombrado;
        } catch (...) {
            throw documents::FallaEscrituraComprobante(std::current_exception());
        }
    });
}

// What unhooking lets go of: the account's exchange differences that name the note as their applying
// voucher. The form offers unhooking only for a note that had them when it was loaded; none now (another
// station unhooked or deleted the note meanwhile) would commit an audit row for nothing. Locked as
// found: a station unhooking the same note at once waits here for the other's commit, then finds none.
bool PasosAjusteVenta::DiferenciasEnganchadas(const business::ClaveDocumento& k) const {
    return !s_.Graba_conexion
                ->queryForUpdate(
                    "SELECT 1 FROM IECTASCTESDC WHERE DDC_CODIGOUEN = ? AND DDC_CODIGOMAE = ? AND "
                    "DDC_APL_TIPOCONCTACTE = ? AND DDC_APL_CONCEPTOCTACTE = ? AND DDC_APL_LETRACBANTE = ? "
                    "AND "
                    "DDC_APL_PUNTOVENTACBANTE = ? AND DDC_APL_NUMEROCBANTE = ? AND DDC_APL_FECHACBANTE = ?",
                    {Value(k.UenCuenta), Value(k.CodigoCuenta), Value(k.Tipo), Value(k.Codigo),
                     Value(k.Letra), Value(k.Sucursal), Value(k.Numero), Value(k.Fecha.dateOnly())})
                .eof();
}

bool PasosAjusteVenta::Baja() {
    const business::ClaveDocumento k = clave();
    const std::int16_t uen = s_.GLO_CodigoUEN;
    if (a_.desenganchar) {
        if (!DiferenciasEnganchadas(k)) {
            s_.host.msgBox("El comprobante " + documents::InformacionAuditoria(k, a_.nombre) +
                               " no tiene diferencias de cambio enganchadas (otra estación pudo haberlas "
                               "desenganchado); no se desenganchó nada.",
                           ui::msg::Exclamation, "Atención");
            return false;
        }
        return business::MODI_DesenganchaComprobanteAsociado(s_, "DIFCAMBIO", k, uen);
    }
    if (k.Tipo != "CA" && k.Tipo != "CC") {
        if (!business::BajaFacturaVenta(s_, k, uen)) return false;
    } else if (a_.cuentaYOrden) {
        if (!business::BajaLiquidacionCtaOrden(s_, k, uen)) return false;
    } else {
        return false;
    }
    if (!business::BajaCtaCte(s_, 1, k, uen)) return false;
    const bool aplicaciones =
        os::Trim(permisos::ObtenerParametroComportamiento(s_, s_.GLO_UenProceso, 138)) == "1";
    if (!(aplicaciones ? BajaIeCtasCtesDCApl(s_, k) : ModiIeCtasCtesDC(s_, k, a_.modo, 0, hoy())))
        return false;
    ModiNoDebCrePendientes();
    if (!business::BajaCtaCteIm(s_, k, uen)) return false;
    if (!business::BajaRetencionesMensuales(s_, k, uen)) return false;
    if (n_.asientoNumero != 0) {
        business::LAPL_NORAX motor(s_, treasury::ParametrosContablesSesion(s_));
        if (!motor.BajaLogicaAsiento(n_.asientoSucursal, n_.asientoNumero)) return false;
    }
    return true;
}

std::vector<business::RenglonAsiento> LineasAsientoAjusteVenta(data::Session& s,
                                                               const AjusteVentaAGrabar& a) {
    return documents::PasoEscrituraComprobante(s, "Llenar_Linea_Asiento", [&] {
        std::vector<business::RenglonAsiento> renglones;
        const business::ParametrosContables par = treasury::ParametrosContablesSesion(s);
        auto linea = [&](const std::string& lado, const std::string& clave, const std::string& cuenta,
                         double importe) {
            renglones.push_back(RenglonAsientoAjuste(par, s.GLO_UenProceso, lado, clave, cuenta, importe));
        };
        linea(a.afectacion, a.cuentaYOrden ? "ACREEDORES_POR_COMPRAS" : "DEUDORES_POR_VENTAS",
              documents::ImputacionAgrupacion(s, a.agrupacion), NumeroTexto(a.total));

        const std::string claveVentas =
            std::string(a.cuentaYOrden ? "COMPRAS" : "VENTAS") + (a.codigoTasaIva != 0 ? "" : "_NOGRAVADOS");
        const business::FormatoCuenta formato = business::FormatoCuenta::desdeParametros(s.GLO_ParametrosIE);
        for (const ImputacionAjusteAGrabar& i : a.imputaciones) {
            std::string tipeada = i.cuenta, interna;
            business::CodificarCuentaContable(formato, tipeada, interna);
            linea(i.lado, claveVentas, interna, NumeroTexto(i.importe));
        }

        if (a.importeIva > 0) {
            // With behaviour option 19 the VAT at rate code 2 goes to the increased VAT's account.
            const bool acrecentamiento =
                os::Trim(permisos::ObtenerParametroComportamiento(s, s.GLO_CodigoUEN, 19)) == "1" &&
                a.codigoTasaIva == 2;
            linea("", acrecentamiento ? "IVA_ACRECENTAMIENTO" : "IVA", "", a.importeIva);
        }
        if (NumeroTexto(a.acrecIva) > 0) linea("", "IVA_ACRECENTAMIENTO", "", NumeroTexto(a.acrecIva));
        if (NumeroTexto(a.percIva) > 0) linea("", "IVA_PERCEPCION", "", NumeroTexto(a.percIva));
        if (NumeroTexto(a.percIibb) > 0)
            for (const PercepcionVentaAGrabar& p : a.percepciones) {
                const double importe = NumeroTexto(p.importe);
                if (importe > 0) linea("", p.clave, "", importe);
            }
        return renglones;
    });
}

namespace {

// Before anything is written: the perceptions' register rows and the journal entry (with an
// accounting document) follow the session's VAT book, whose last closed period they need.
bool PeriodoIvaUbicable(data::Session& s, const AjusteVentaAGrabar& a) {
    const bool percepciones = NumeroTexto(a.percIva) > 0 || NumeroTexto(a.percIibb) > 0;
    if (percepciones && !documents::PeriodoIvaGrabable(s, s.GLO_SubdiarioIva)) return false;
    return PeriodoIvaAsientoGrabable(s, a.docContable);
}

}  // namespace

bool GrabarAjusteVenta(data::Session& s, const AjusteVentaAGrabar& a, NumerosAjusteVenta& n) {
    n.numero = a.clave.Numero;
    n.asientoSucursal = a.asientoSucursal;
    n.asientoNumero = a.asientoNumero;
    const bool alta = a.modo == "A";
    return documents::GrabarEnTransaccion(s, [&] {
        if (alta && !documents::PlanVencimientosGrabable(s, a.plan, a.total, a.cotizacion,
                                                         documents::SignoTotal::ConSigno, a.clave.Fecha,
                                                         documents::CuotasEnPeriodoCerrado::Rechazadas))
            return false;
        if (alta && !PeriodoIvaUbicable(s, a)) return false;
        business::ClaveASesion(s, a.clave);
        PasosAjusteVenta g(s, a, n);
        bool ok = documents::PasosComprobante(s, [&] { return alta ? g.Alta() : g.Baja(); });
        // The kept CAE goes with the note's rows, so that a rolled-back save keeps it for the next try.
        const CAEAjusteVentaAGrabar& cae = a.caePendiente;
        if (ok && alta && cae.cbteNro != 0)
            ok = documents::BajaCAEPendiente(s, cae.cbteTipo, cae.ptoVta, cae.cbteNro);
        const bool desengancha = a.desenganchar && a.modo == "B";
        return ok && documents::GrabarAuditoriaVoucher(
                         s,
                         documents::InformacionAuditoria(
                             business::ClaveDeSesion(s),
                             desengancha ? std::string("Desengancha Comprobantes Asociados") : a.nombre),
                         a.denominacion, desengancha ? "M" : a.modo, n.asientoSucursal, n.asientoNumero);
    });
}

}  // namespace vouchers::sales_adjustment
