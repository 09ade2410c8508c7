// The posting of a new bank voucher from its record: the steps in their fixed order, each writer taking
// what the form read once.
#include "treasury/bank_voucher/posting/GrabarFacturaBancos.h"

#include "business/CuentaContable.h"
#include "business/ValidacionesComprobante.h"
#include "data/Grabacion.h"
#include "documents/GrabacionComprobante.h"
#include "documents/TotalesDocumento.h"
#include "documents/accounting_grid/GrillaRenglonesContables.h"
#include "documents/posting/RenglonesAsiento.h"
#include "forms/Libreria.h"
#include "platform/db/Rounding.h"
#include "platform/os/Text.h"
#include "treasury/library/Asientos.h"
#include "treasury/library/Monedas.h"
#include "treasury/library/Parametros.h"
#include "treasury/library/ResolucionCuentas.h"

#include <stdexcept>

namespace treasury::bank_voucher {

namespace {

using db::Value;

constexpr const char* kPasoRetenciones = "GrabarRetencionesMensuales";

std::string desde(const std::string& t, std::size_t inicio, std::size_t largo = std::string::npos) {
    return t.size() <= inicio ? std::string() : t.substr(inicio, largo);
}

std::int32_t entero(const std::string& t) {
    const Value v(os::Trim(t));
    return !v.toText().empty() && v.isNumeric() ? v.toInt32() : 0;
}

class Posteo {
  public:
    Posteo(data::Session& s, const FacturaBancosAGrabar& r, FacturaBancosGrabada& g) : s_(s), r_(r), g_(g) {}
    bool Grabar();

  private:
    void GrabarMaestro();
    void SsprDCContabilidad_GrabarDetalle();
    void GrabarCtaCteBancaria();
    void GrabarAsiento();
    void Grabar_DetalleAsientoPorTotal(const std::string& claveLogica, db::Currency importe, bool total);
    void GrabarRetencionesMensuales();
    std::int32_t orden() const { return g_.numeros.orden; }
    // The voucher's key in the entry and the register: the branch in five digits, the order in ten.
    std::string ClaveComprobante() const {
        return documents::ConCeros(r_.sucursal, 5) + documents::ConCeros(orden(), 10);
    }

    data::Session& s_;
    const FacturaBancosAGrabar& r_;
    FacturaBancosGrabada& g_;
};

bool Posteo::Grabar() {
    g_ = FacturaBancosGrabada{};
    const bool numerado = documents::TomarNumerosTerceros(s_, r_.sucursal, g_.numeros);
    if (!numerado) return false;
    if (r_.numerados) r_.numerados(g_.numeros);
    GrabarMaestro();
    SsprDCContabilidad_GrabarDetalle();
    GrabarCtaCteBancaria();
    GrabarAsiento();
    GrabarRetencionesMensuales();
    AuditoriaFacturaBancos(s_, "A", r_.sucursal, orden(), r_.auditoriaCodigo, r_.auditoriaComprobante);
    return true;
}

void Posteo::GrabarMaestro() {
    std::vector<Value> v = r_.cabecera;
    v.resize(documents::kParametrosComprobanteTerceros);
    v[1] = Value(orden());
    v[16] = Value(g_.numeros.asiento);
    documents::AltaComprobantesTerceros(s_, v);
}

// One line per data row with an amount; a row left out keeps its number, so line numbers may have
// gaps. A row of the side opposite the voucher's is stored negative: the stored lines carry no side,
// and the voucher's reader shows such a line on the other side with its amount positive. Both amounts
// are the pesos of the row, whatever the account's currency.
void Posteo::SsprDCContabilidad_GrabarDetalle() {
    if (r_.renglones.empty()) return;
    const business::FormatoCuenta formato = business::FormatoCuenta::desdeParametros(s_.GLO_ParametrosIE);
    const Value uen(r_.uen);
    std::vector<std::vector<Value>> lineas;
    for (const RenglonFacturaBancos& f : r_.renglones) {
        const db::Currency monto = f.montoConLado;
        if (monto.units == 0) continue;
        std::string clave;
        if (!f.concepto.empty()) {
            clave = documents::ConCeros(entero(desde(f.concepto, 0, 2)), 5) +
                    documents::ConCeros(entero(desde(f.concepto, 2)), 10);
        } else {
            std::string cuenta = f.cuenta;
            business::CodificarCuentaContable(formato, cuenta, clave);
        }
        Value gravado;
        if (!f.porcentaje.empty()) {
            const auto p = db::Currency::parse(os::Trim(f.porcentaje));
            if (p) gravado = Value(p->units > 0 ? "1" : "0");
        }
        lineas.push_back({uen, Value(orden()), Value(f.fila), Value("CB"),
                          Value(f.concepto.empty() ? "CB" : "CT"), Value(clave), gravado, Value(f.porcentaje),
                          Value(monto), Value(monto), Value(s_.GLO_CodigoUEN)});
    }
    documents::AltaComprobantesTercerosDet(s_, lineas);
}

// The lines of the breakdown, each through the treasury documents' writer; they carry the voucher's
// branch and order number, by which its deletion removes them.
void Posteo::GrabarCtaCteBancaria() {
    const CtaCteBancariaFacturaBancos& b = r_.ctaCteBancaria;
    std::vector<FilaBancaria> filas;
    if (b.desglose == desglose::Completo)
        for (const RenglonFacturaBancos& f : r_.renglones)
            filas.push_back({f.fila, f.montoConLado, f.referencia});
    const std::vector<LineaBancaria> lineas = LineasDesglose(b.desglose, b.componentes, filas);
    if (lineas.empty()) return;

    MovimientoBancarioCaratula m = b.movimiento;
    m.sucursal = r_.sucursal;
    m.numeroDocumento = std::to_string(orden());
    EscritorMovimientoBancario escritor(s_);
    int contador = 0;
    for (const LineaBancaria& l : lineas) {
        ++contador;
        // Without a voucher number the key names the voucher by its order and the line's counter.
        m.numero = b.numero.empty() ? "C:" + std::to_string(r_.sucursal) + "-" + std::to_string(orden()) +
                                          "-" + std::to_string(contador)
                                    : b.letra + b.puntoVenta + b.numero;
        m.division = l.leyenda;
        m.enMoneda = documents::ImporteMonedaCabecera(l.importe, b.cambio, b.extranjera).toString();
        m.local = l.importe.toString();
        escritor.grabar(m);
    }
}

// The header from the voucher, one line per grid row with an amount, one per tax with an amount and the
// counter line of the total on the bank's ledger account, handed to the journal-entry engine. An entry
// whose VAT month was typed after the emission month posts on the first day of that month.
void Posteo::GrabarAsiento() {
    const AsientoFacturaBancos& a = r_.asiento;
    const std::string modo = ObtenerModoMonedaAsientos(s_, s_.GLO_UenProceso);
    s_.GLO_MonedaAsientos = modo;
    business::LAPL_NORAX motor(s_, ParametrosContablesSesion(s_));
    const db::DateTime vacia = motor.parametros().fechaVacia();

    const auto emision = db::DateTime::parse(a.fechaEmision);
    if (!emision) throw std::runtime_error("La fecha de emisión del comprobante no es válida.");
    const business::FechaPeriodoAsiento fp = business::FechaAsientoPorPeriodoIva(*emision, a.periodoIva);

    business::CabeceraAsiento& c = g_.asiento;
    c = a.cabecera;
    c.ASE_NUMEROASIENTOINT = g_.numeros.asiento;
    c.ASE_FECHA = fp.Fecha;
    // The journal-entry forms reopen the voucher from this key: the branch, then the order number.
    c.ASE_CLAVEMOVIMIENTO = ClaveComprobante();
    c.ASE_ANIOMESIVA = fp.Periodo;

    // The grid's rows with an amount, each on its own side ("D" when it has none).
    const business::FormatoCuenta formato = business::FormatoCuenta::desdeParametros(s_.GLO_ParametrosIE);
    for (const RenglonFacturaBancos& f : r_.renglones) {
        if (f.monto.units == 0) continue;
        business::RenglonAsiento l;
        l.ASD_COLUMNA = f.dh.empty() ? "D" : f.dh;
        const std::string porcentaje = os::Trim(f.porcentaje);
        if (const auto iva = db::Currency::parse(porcentaje); iva && !porcentaje.empty())
            l.ASD_CLAVELOGICAMODELO = iva->units > 0 ? "IMPUTACIONES_GRAVADAS" : "IMPUTACIONES_NO_GRAVADAS";
        l.GrupoContable = static_cast<std::int16_t>(entero(desde(f.concepto, 0, 2)));
        l.ConceptoContable = entero(desde(f.concepto, 2));
        std::string cuenta = f.cuenta;
        if (!os::Trim(cuenta).empty()) business::CodificarCuentaContable(formato, cuenta, l.ASD_CUENTAFISICA);
        l.ASD_TOTAL = f.monto;
        l.ASD_SUCURSAL = r_.sucursal;
        l.ASD_NROIMPUTACION = 1;
        documents::PonerMovimientoBancarioRenglon(
            l,
            [&](int columna, const char*) {
                namespace col = documents::col;
                switch (columna) {
                    case col::BanCodComp:
                        return f.banCodigo;
                    case col::BanClaveComp:
                        return f.banClave;
                    case col::BanDivComp:
                        return f.banDivision;
                    case col::BanDetalleComp:
                        return f.banDetalle;
                    case col::BanFechaMov:
                        return f.banFechaMovimiento;
                    case col::BanFechaVen:
                        return f.banFechaVencimiento;
                    default:
                        return std::string();
                }
            },
            vacia);
        g_.renglones.push_back(std::move(l));
    }

    // The taxes with an amount, then the total on the bank account.
    for (const auto& [clave, importe] : a.impuestos) Grabar_DetalleAsientoPorTotal(clave, importe, false);
    if (a.total) Grabar_DetalleAsientoPorTotal("CUENTA_CORRIENTE", *a.total, true);

    // The second currency of every line follows the branch's entry mode, dated as the entry.
    motor.AsignarMonedaRenglones(modo, c.ASE_TIPOCONCTACTE, c.ASE_CONCEPTOCTACTE, c.ASE_FECHA, a.moneda,
                                 a.cambio, g_.renglones);
    // A branch that keeps no entries has no entry number: there is nothing to write.
    if (g_.numeros.asiento <= 0) return;
    if (!motor.GenerarAsiento(c, g_.renglones)) throw std::runtime_error("GenerarAsiento");
}

void Posteo::Grabar_DetalleAsientoPorTotal(const std::string& claveLogica, db::Currency importe, bool total) {
    try {
        business::RenglonAsiento l;
        l.ASD_CLAVELOGICAMODELO = claveLogica;
        if (total) {
            l.ASD_COLUMNA = r_.asiento.columnaTotal;
            l.ASD_CUENTAFISICA = ObtenerCuentaBanco(s_, r_.asiento.banco, r_.asiento.cuentaBanco);
        }
        l.ASD_TOTAL = importe;
        l.ASD_SUCURSAL = r_.sucursal;
        l.ASD_BAN_FECHAMOVIMIENTO = l.ASD_BAN_FECHAVENCIMIENTO = ParametrosContablesSesion(s_).fechaVacia();
        g_.renglones.push_back(std::move(l));
    } catch (const std::exception& e) {
        // An entry short of a tax or of its counter line would not be the voucher's: the save fails.
        forms::MostrarError(s_.host, e, "Grabar_DetalleAsientoPorTotal - ");
        throw;
    }
}

// The perceptions a bank charged, besides the journal entry: the VAT perception, then the gross-income
// perception, each with its own certificate number drawn inside the save. Only branches that keep
// journal entries record them.
void Posteo::GrabarRetencionesMensuales() {
    const RetencionesFacturaBancos& p = r_.retenciones;
    if (!GeneraAsientosSucursal(s_, r_.sucursal)) return;
    if (p.percepcionIva.units <= 0 && p.ingresosBrutos.units <= 0) return;
    const auto vacia = db::DateTime::parse(ParametroIE(s_, "PAR_GEN_FECHASINI").toText());
    // A null entity type of the banks cannot be recorded: the save fails.
    const std::int16_t entidad = ParametroIE(s_, "PAR_ENT_BANCOS").toInt16();
    const db::Currency subtotal = p.subtotal;
    const auto registro = [&](const char* regimen, db::Currency monto) {
        documents::RetencionMensual l = p.linea;
        l.SUCURSAL = Value(r_.sucursal);
        // No certificate, no line: a line numbered 0 would be no certificate's.
        l.IDCERTIFICADO = Value(documents::IdCertificadoRetencion(s_, kPasoRetenciones, r_.sucursal));
        l.TIPOENTIDAD = Value(entidad);
        l.CODCOMRETENCION = Value(p.inicial + regimen);
        l.BASERETENCION = Value(subtotal);
        l.TASA = subtotal.units == 0
                     ? Value("0.00")
                     : Value(db::divideHalfEven(db::Currency::fromUnits(monto.units * 100), subtotal));
        l.TOTALRETENCION = Value(monto);
        l.CLAVEMOVIMIENTO = Value(ClaveComprobante());
        l.FECHAVENCIMIENTO = Value(p.vencimiento.empty() && vacia ? vacia->ddmmyyyy() : p.vencimiento);
        documents::AltaRetencionesMensuales(s_, l);
    };
    if (p.percepcionIva.units > 0) registro("3337", p.percepcionIva);
    if (p.ingresosBrutos.units > 0) registro("3895", p.ingresosBrutos);
}

}  // namespace

bool PasosFacturaBancos(data::Session& s, const FacturaBancosAGrabar& r, FacturaBancosGrabada& g) {
    // Declared in a purchases-VAT month (the header, the entry and the register lines): a setting that is
    // not a month refuses the save before anything is written; a closed month moves to the first open one.
    std::string periodo = r.asiento.periodoIva;
    if (!documents::PeriodoIvaDelComprobante(s, "C", periodo)) return false;
    if (periodo != r.asiento.periodoIva) {
        FacturaBancosAGrabar enPeriodoAbierto = r;
        enPeriodoAbierto.asiento.periodoIva = periodo;
        if (enPeriodoAbierto.cabecera.size() >= 60) enPeriodoAbierto.cabecera[59] = Value(periodo);
        if (!enPeriodoAbierto.retenciones.linea.ANIOMES.isNull())
            enPeriodoAbierto.retenciones.linea.ANIOMES = Value(periodo);
        return PasosFacturaBancos(s, enPeriodoAbierto, g);
    }
    return Posteo(s, r, g).Grabar();
}

bool GrabarFacturaBancos(data::Session& s, const FacturaBancosAGrabar& r, FacturaBancosGrabada& g,
                         std::uint8_t& estado) {
    return data::GrabarEnTransaccionPropia(
               s, [&] { return PasosFacturaBancos(s, r, g); }, &estado) == data::FinGrabacion::Confirmada;
}

void AuditoriaFacturaBancos(data::Session& s, const std::string& operacion, std::int16_t sucursal,
                            std::int32_t orden, const std::string& codigo, const std::string& comprobante) {
    documents::NoveAuditoria(s, {Value("A"), Value(operacion), Value(sucursal), Value(s.GLO_Usuario),
                                 Value(codigo + "-C:" + std::to_string(orden) + "-N:" + comprobante),
                                 Value("Comprobante Bancario"), Value("Caja y Contabilidad")});
}

}  // namespace treasury::bank_voucher
