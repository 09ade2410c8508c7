// The rows a new settlement's save writes inside its transaction on Graba_conexion: the header (with
// the voucher and entry numbers drawn there), one line per item, the register line and tax item
// each accumulator calls for, and one current-account movement per due date. Each writer is one
// stored procedure through the save protocol, true when it returned 0; an unexpected error names
// the writer in ProcesoGrabacion and goes on to the save, which rolls everything back.
#include "business/ValidacionesComprobante.h"
#include "data/Grabacion.h"
#include "data/Numeradores.h"
#include "documents/GrabacionComprobante.h"
#include "documents/due_dates/PlanVencimientos.h"
#include "documents/posting/ImpuestoCtaCte.h"
#include "documents/posting/RetencionMensual.h"
#include "platform/db/Rounding.h"
#include "platform/os/Text.h"
#include "treasury/library/Asientos.h"
#include "treasury/library/Monedas.h"
#include "vouchers/RegistrosRetencion.h"
#include "vouchers/livestock/MFRMVentasComprasHacienda.h"

#include <cmath>
#include <cstdlib>

namespace vouchers {
namespace {

using db::Value;
using Valores = std::vector<Value>;

constexpr const char* kFechaVacia = "01/01/1900";
constexpr int ColItem = 1, ColCantidad = 3, ColPrecio = 4, ColPorcentaje = 5, ColImporte = 6,
              ColAcumulador = 8;

double numero(const std::string& t) {
    return std::atof(os::Trim(t).c_str());
}

Value i16(long v) {
    return Value(static_cast<std::int16_t>(v));
}

Value i32(long v) {
    return Value(static_cast<std::int32_t>(v));
}

// type, code, letter, point of sale, number
Valores comprobante(const business::ClaveDocumento& k) {
    return {Value(k.Tipo), Value(k.Codigo), Value(k.Letra), Value(k.Sucursal), Value(k.Numero)};
}

// The register code and the tax item of a line's accumulator: none when the code is empty.
struct CodigosLinea {
    std::string registro;
    bool impuesto = false;
};

CodigosLinea codigosAcumulador(const std::string& acumulador, bool venta, const db::DateTime& fecha) {
    if (acumulador == "P") return {"C3337"};
    if (acumulador == "PE") return {"I3337"};
    if (acumulador == "B") return {"C3895"};
    if (acumulador == "BCABA") return {"C939"};
    if (acumulador == "BE") return {"B3895", true};
    if (acumulador == "BECAB") return {"B939", true};
    // The withholdings the company suffers on a sale; a purchase's are the issuer's to register.
    if (!venta) return {};
    if (acumulador == "RETIV") return {fecha.yyyymmdd() < "20181201" ? "I129" : "I4325"};
    if (acumulador == "RETIB") return {"BAGRO"};
    if (acumulador == "RETGA") return {"G2784"};
    return {};
}

}  // namespace

bool MFRMVentasComprasHacienda::GrabarAltaCabeza() {
    const char* nombre = "GrabarAltaCabeza";
    return documents::PasoGrabacion(s_, nombre, [&] {
        business::ClaveDocumento k = clave();
        if (s_.GLO_Prenumerado) {
            std::int32_t n = 0;
            if (!data::ObtenerNumeroComprobante(s_, k.Tipo, k.Letra, k.Sucursal, k.Fecha, n) || n < 1)
                documents::SinNumeroGrabacion(s_, nombre, "el número del comprobante");
            k.Numero = n;
            business::ClaveASesion(s_, k);
            FPLINumeroComprobante.setText(std::to_string(n));
        }
        LOC_AsientoSucursal = 0;
        LOC_AsientoNumero = 0;
        if (treasury::GeneraAsientosSucursal(s_, s_.GLO_UenProceso)) {
            LOC_AsientoSucursal = s_.GLO_UenProceso;
            LOC_AsientoNumero =
                documents::NumeradorSucursal(s_, nombre, s_.GLO_UenProceso, "NUMERADOR_ASIENTOS",
                                             "Numeración de un Asiento", "el número del asiento");
        }
        const bool conVencimientos = SCMDVencimientos.visible() && SCMDVencimientos.enabled();
        const std::int32_t moneda = esInstalacionK()
                                        ? treasury::ParametrosContablesSesion(s_).PAR_GEN_MONEDAPESOS
                                        : datoCombo(MCBXMoneda);
        Valores p = comprobante(k);
        p.insert(p.end(), {Value(k.Fecha.ddmmyyyy()),
                           Value(k.UenCuenta),
                           Value(k.CodigoCuenta),
                           Value(FTXTContribuyenteRazonSocial.text()),
                           Value(FTXTContribuyenteCalle.text()),
                           Value(FPLIContribuyenteNumero.text()),
                           Value(FTXTContribuyenteBloque.text()),
                           Value(FTXTContribuyentePiso.text()),
                           Value(FTXTContribuyenteDepto.text()),
                           Value(LOC_CodigoPostalContribuyente),
                           i16(std::atoi(os::Trim(MCBXContribuyenteIdentificacion.text()).c_str())),
                           Value(FMSKContribuyenteDNICUIT.value()),
                           Value(datoCombo(MCBXCondicionIva)),
                           Value(""),
                           i32(0),
                           i32(0),
                           Value(FPDSIVA.value()),
                           Value(FPDSAcrecIVA.value()),
                           Value(FPDSPercIVA.value()),
                           Value(FPDSPercIIBB.value()),
                           Value(FPDSTotal.value()),
                           Value(conVencimientos ? datoCombo(MDBCAgrupacion) : 0),
                           Value(FPDSCotizacionDolar.value()),
                           Value(""),
                           Value(moneda),
                           Value(LOC_AsientoSucursal),
                           Value(LOC_AsientoNumero),
                           Value(FTXTCAI.text()),
                           Value(FPDTVtoCAI.isEmpty() ? std::string(kFechaVacia) : FPDTVtoCAI.text()),
                           Value(FTXTCompFiscal.text()),
                           i32(0),
                           i32(0),
                           i32(0),
                           Value(ModoFormulario),
                           Value(s_.GLO_CodigoUEN)});
        const char* procedimiento = s_.GLO_TipoLiquidacion == "P" ? "ALTA_PARCIALCABEZA" : "ALTA_FINALCABEZA";
        return data::GrabarLlamada(s_, nombre, data::LlamadaProcedimiento(procedimiento, 40), p);
    });
}

bool MFRMVentasComprasHacienda::GrabarAltaRenglones(int fila) {
    const char* nombre = "GrabarAltaRenglones";
    return documents::PasoGrabacion(s_, nombre, [&] {
        const business::ClaveDocumento k = clave();
        const ui::Grid& g = FSPRItemsParcial;
        Valores p = comprobante(k);
        p.insert(p.end(), {i16(fila), Value(k.UenCuenta), Value(k.CodigoCuenta), Value(k.Fecha.ddmmyyyy()),
                           i16(std::atoi(os::Trim(g.value(fila, ColItem)).c_str())),
                           Value(numero(g.value(fila, ColCantidad))), Value(numero(g.value(fila, ColPrecio))),
                           Value(numero(g.value(fila, ColPorcentaje))), Value(""), i32(0), i32(0),
                           Value(ModoFormulario), Value(s_.GLO_CodigoUEN)});
        const char* procedimiento =
            s_.GLO_TipoLiquidacion == "P" ? "ALTA_PARCIALRENGLON" : "ALTA_FINALRENGLON";
        return data::GrabarLlamada(s_, nombre, data::LlamadaProcedimiento(procedimiento, 18), p);
    });
}

// Base and rate of a line's register line or tax item: quantity times price (the price alone without
// quantity) at the line's percentage; a line at 100% registers the taxed amount at the line's share.
static void baseYTasa(const ui::Grid& g, int fila, double gravado, double& base, double& tasa) {
    const double cantidad = numero(g.value(fila, ColCantidad)), precio = numero(g.value(fila, ColPrecio));
    base = cantidad != 0 ? db::roundHalfEven(std::abs(cantidad * precio), 2) : std::abs(precio);
    tasa = std::abs(numero(g.value(fila, ColPorcentaje)));
    if (tasa != 100) return;
    base = std::abs(gravado);
    tasa = base != 0 ? db::roundHalfEven(std::abs(numero(g.value(fila, ColImporte))) / base * 100, 2) : 0;
}

bool MFRMVentasComprasHacienda::GrabarRetencionesMensuales(int fila) {
    const ui::Grid& g = FSPRItemsParcial;
    const business::ClaveDocumento k = clave();
    const CodigosLinea c =
        codigosAcumulador(os::Trim(g.text(fila, ColAcumulador)), s_.GLO_CompraVenta == "V", k.Fecha);
    if (c.registro.empty()) return true;
    LOC_CodigoImpuesto = c.registro;
    const bool escrita = documents::PasoGrabacion(s_, "GrabarRetencionesMensuales", [&] {
        std::string fechaPeriodo, periodo;
        business::AjustarPeriodoIva(business::PeriodosIvaSesion(s_), k.Fecha.ddmmyyyy(),
                                    k.Fecha.yyyymmdd().substr(0, 6), s_.GLO_SubdiarioIva, fechaPeriodo,
                                    periodo);
        const db::DateTime enPeriodo = db::DateTime::parse(fechaPeriodo).value_or(k.Fecha).dateOnly();
        const std::string& codigo = c.registro;
        const bool percepcionIva = codigo == "C3337" || codigo == "I3337";
        const db::DateTime registro =
            percepcionIva ? enPeriodo
                          : documents::LeerPlanVencimientos(s_).PrimerVencimiento(k.Fecha).dateOnly();
        double base = 0, tasa = 0;
        baseYTasa(g, fila, numero(FPDSMontoGravado.value()), base, tasa);
        documents::RetencionMensual r = documents::RetencionMensualComprobante(s_, k);
        r.ANIOMES = Value(enPeriodo.yyyymmdd().substr(0, 6));
        if (codigo == "I129" || codigo == "I4325" || codigo == "BAGRO" || codigo == "G2784")
            r.TIPCOMRETENCION = Value("RV");
        r.CODCOMRETENCION = Value(codigo);
        r.BASERETENCION = Value(base);
        r.TASA = Value(tasa);
        r.MINIMONOIMPONIBLE = Value(std::int16_t{0});
        r.CONCEPTO = Value(MDBCCategoriaGanancias.visible() ? datoCombo(MDBCCategoriaGanancias) : 0);
        r.TOTALRETENCION = Value(std::abs(numero(g.value(fila, ColImporte))));
        r.RAZONCERTIFICADO = Value(FTXTContribuyenteRazonSocial.text());
        r.DOMICILIOCERTIFICADO = Value(DomicilioContribuyente(
            FTXTContribuyenteCalle.text(), FPLIContribuyenteNumero.text(), FTXTContribuyenteBloque.text(),
            FTXTContribuyentePiso.text(), FTXTContribuyenteDepto.text(), FTXTContribuyenteCpostal.text(),
            FTXTContribuyenteCiudad.text()));
        r.CUITCERTIFICADO = Value(FMSKContribuyenteDNICUIT.value());
        r.LEYENDA = Value(std::string());
        r.FECHAVENCIMIENTO = Value(registro.ddmmyyyy());
        r.CODIGOPOSTAL = Value(LOC_CodigoPostalContribuyente);
        r.REFERENCIA = Value(documents::LeerPlanVencimientos(s_).Descripcion);
        return documents::GrabarRetencionMensual(s_, r);
    });
    if (!escrita || !c.impuesto) return escrita;
    return GrabarAltaCtaCteIm(fila, c.registro);
}

bool MFRMVentasComprasHacienda::GrabarAltaCtaCteIm(int fila, const std::string& codigo) {
    const ui::Grid& g = FSPRItemsParcial;
    const double gravado = numero(FPDSMontoGravado.value());
    double base = std::abs(gravado), tasa = 0, monto = 0;
    if (fila > 0) {
        baseYTasa(g, fila, gravado, base, tasa);
        monto = numero(g.value(fila, ColImporte));
    }
    double cotizacion = numero(FPDSCotizacionDolar.value());
    if (cotizacion == 0) cotizacion = 1;
    documents::ImpuestoCtaCte i = documents::ImpuestoCtaCteComprobante(s_, clave());
    i.CODCOMCONIMPOSITIV = Value(codigo);
    i.BASEIMPONIBLE = Value(db::roundHalfEven(base / cotizacion, 2));
    i.TASA = Value(tasa);
    i.TOTALIMPUESTO = i.IMPORTE = i.SALDO = Value(monto);
    return documents::GrabarImpuestoCtaCte(s_, i);
}

bool MFRMVentasComprasHacienda::GrabarAltaCtaCte(int fila) {
    const documents::PlanVencimientos plan = documents::LeerPlanVencimientos(s_);
    const documents::CuotaVencimiento& cuota = plan.Cuotas.at(static_cast<std::size_t>(fila - 1));
    documents::MovimientoCtaCte m = documents::MovimientoCtaCteComprobante(s_, clave());
    m.CUOTA = Value(static_cast<std::int16_t>(fila));
    m.FECHADEUDA = Value(cuota.Vencimiento);
    m.AFECTACION = Value(LOC_DebeHaber);
    m.AGRUPACION = Value(datoCombo(MDBCAgrupacion));
    m.MONEDA = Value(datoCombo(MCBXMoneda));
    m.CAMBIO = Value(FPDSCotizacionDolar.value());
    m.IMPORTEMONEDA = Value(cuota.ImporteMoneda.toDouble());
    m.IMPORTELOCAL = Value(cuota.Importe.toDouble());
    m.IMPORTEDIFCAMBIO = Value(std::int16_t{0});
    m.DETALLE = Value(plan.Descripcion);
    m.DIFCAMBIO = Value(std::int16_t{0});
    m.UENPROCESO = Value(s_.GLO_UenProceso);
    return documents::GrabarMovimientoCtaCte(s_, m);
}

}  // namespace vouchers
