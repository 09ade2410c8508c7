// The note's write steps inside the save's transaction on Graba_conexion: the header (or the
// settlement header of a note made on behalf of others) with its numbering, the QR row, one
// current-account movement per instalment, the exchange differences the note settles, its tax
// detail and monthly register rows, and the steps a deletion uses. Each step is one stored procedure
// run by the save protocol; True when it returned 0. An unexpected error names the step in
// ProcesoGrabacion (when still empty) and goes on to the save, which rolls everything back.
#include "business/ValidacionesComprobante.h"
#include "business/journal/Comprobantes.h"
#include "data/Grabacion.h"
#include "data/Numeradores.h"
#include "documents/due_dates/PlanVencimientos.h"
#include "documents/posting/ImpuestoCtaCte.h"
#include "documents/posting/RetencionMensual.h"
#include "platform/db/Rounding.h"
#include "platform/os/Text.h"
#include "treasury/Asientos.h"
#include "vouchers/GrabacionAjuste.h"
#include "vouchers/sales_adjustment/MFRMVentasAjustes.h"

#include <cstdlib>

namespace vouchers {
namespace {

using db::Value;

template <class F>
bool paso(data::Session& s, const char* nombre, F&& cuerpo) {
    return documents::PasoGrabacion(s, nombre, std::forward<F>(cuerpo));
}

}  // namespace

void MFRMVentasAjustes::numerarNota(const char* nombre, bool conservaElectronico) {
    if (!s_.GLO_Prenumerado) return;
    const std::int32_t apartado = s_.GLO_NumeroComprobante;
    std::int32_t numero = 0;
    if (!data::ObtenerNumeroComprobante(s_, s_.GLO_TipoComprobante, s_.GLO_LetraComprobante,
                                        s_.GLO_SucursalComprobante, s_.GLO_FechaComprobante, numero) ||
        numero < 1)
        documents::SinNumeroGrabacion(s_, nombre, "el número del comprobante");
    s_.GLO_NumeroComprobante = conservaElectronico && s_.GLO_TipoTalonario == 3 ? apartado : numero;
    FPLINumeroComprobante.setText(std::to_string(s_.GLO_NumeroComprobante));
}

void MFRMVentasAjustes::numerarAsiento(const char* paso) {
    SucursalAsiento = 0;
    NumeroAsiento = 0;
    if (!treasury::GeneraAsientosSucursal(s_, s_.GLO_UenProceso)) return;
    SucursalAsiento = s_.GLO_UenProceso;
    NumeroAsiento = documents::NumeradorSucursal(s_, paso, s_.GLO_UenProceso, "NUMERADOR_ASIENTOS",
                                                 "Numeración de un Asiento", "el número del asiento");
}

// The amounts, the journal entry and the authorisation the two header rows share (from the VAT on).
void MFRMVentasAjustes::agregarImportesCabeza(std::vector<Value>& p, int adicionales,
                                              bool electronico) const {
    const ui::Grid& g = FSPRPercepciones;
    const double tasaIIBB = g.maxRows() < 2 && g.maxRows() >= 1 ? NumeroTexto(g.text(1, ColPercTasa)) : 0;
    p.insert(p.end(), {Value(FPDSIVA.value()), Value(FPDSAcrecIVA.value()), Value(FPDSPercIVa.value()),
                       Value(tasaIIBB), Value(FPDSPercIIBB.value()), Value(FPDSTotal.value()),
                       Value(agrupacionNota()), Value(FPDSCotizacionDolar.value()), Value("CC")});
    for (int i = 0; i < adicionales; ++i) p.push_back(Value(0));
    p.insert(p.end(), {Value(FPMEObservaciones.text()), ValorCorto(monedaNota()), Value(SucursalAsiento),
                       Value(NumeroAsiento)});
    if (electronico)
        p.insert(p.end(), {Value(s_.GLO_CAEComprobante), Value(s_.GLO_VencimientoCAE.ddmmyyyy())});
    else
        p.insert(p.end(), {Value(""), Value(kFechaVaciaAjuste)});
    p.insert(p.end(), {Value(""), Value(ModoOperacion), Value(s_.GLO_CodigoUEN)});
}

// The account as it stands: name, address and tax data (the producers' register and the earnings
// concept only in the sales header).
void MFRMVentasAjustes::agregarCuentaCabeza(std::vector<Value>& p, bool ventas) const {
    p.push_back(Value(FTXTNombre.text()));
    for (const char* c : {"MAE_CALLE", "MAE_NUMERO", "MAE_BLOQUE", "MAE_PISO", "MAE_DEPTO",
                          "MAE_CODIGOPOSTAL", "MAE_CODIGOIDENTIFICACION", "MAE_DNICUIT", "MAE_SITUACIONIVA"})
        p.push_back(ColumnaNota(RsCuenta, c));
    if (ventas)
        for (const char* c : {"MAE_REGPRODUCTORES", "MAE_CONCEPTOGCIAS"})
            p.push_back(ColumnaNota(RsCuenta, c));
}

bool MFRMVentasAjustes::GrabarAltaCabeza() {
    return documents::PasoGrabacion(s_, "GrabarAltaCabeza", [&] {
        numerarNota("GrabarAltaCabeza", true);
        numerarAsiento("GrabarAltaCabeza");
        const business::ClaveDocumento k = claveNota();
        std::vector<Value> p;
        AgregarClaveNota(p, k);
        p.insert(p.end(), {Value(k.UenCuenta), Value(k.CodigoCuenta)});
        agregarCuentaCabeza(p, true);
        p.push_back(Value(k.Fecha.ddmmyyyy()));
        for (int i = 0; i < 4; ++i) p.push_back(Value(0));
        agregarImportesCabeza(p, 4, s_.GLO_TipoTalonario == 3);
        if (!data::GrabarLlamada(s_, "GrabarAltaCabeza",
                                 data::LlamadaProcedimiento("ALTA_FACTURAVENTACABEZA", 46), p))
            return false;
        // A note passed without a number took the next one inside the procedure: its movements and
        // the differences it settles are written under that number too.
        if (k.Numero == 0) {
            s_.GLO_NumeroComprobante = s_.ElQuery(5).Value.toInt32Or(0);
            if (s_.GLO_NumeroComprobante < 1)
                documents::SinNumeroGrabacion(s_, "GrabarAltaCabeza", "el número del comprobante");
            FPLINumeroComprobante.setText(std::to_string(s_.GLO_NumeroComprobante));
        }
        return true;
    });
}

bool MFRMVentasAjustes::GrabarAltaLiquidacionCtaOrdenCabeza() {
    const char* nombre = "GrabarAltaLiquidacionCtaOrdenCabeza";
    return documents::PasoGrabacion(s_, nombre, [&] {
        numerarNota(nombre, false);
        std::int32_t liquidacion = 0;
        if (!data::ObtenerNumeroLiquidacion(s_, s_.GLO_CodigoUEN, liquidacion) || liquidacion < 1)
            documents::SinNumeroGrabacion(s_, nombre, "el número de liquidación");
        numerarAsiento(nombre);
        const business::ClaveDocumento k = claveNota();
        std::vector<Value> p{Value(s_.GLO_CodigoUEN), Value(liquidacion)};
        AgregarClaveNota(p, k);
        p.insert(p.end(), {Value(k.Fecha.ddmmyyyy()), Value(k.UenCuenta), Value(k.CodigoCuenta)});
        agregarCuentaCabeza(p, false);
        for (int i = 0; i < 4; ++i) p.push_back(Value(0));
        agregarImportesCabeza(p, 6, false);
        return data::GrabarLlamada(s_, nombre,
                                   data::LlamadaProcedimiento("ALTA_LIQUIDACIONCTAORDENCABEZA", 48), p);
    });
}

bool MFRMVentasAjustes::GrabarAltaQR() {
    return documents::PasoGrabacion(s_, "GrabarAltaQR", [&] {
        const business::ClaveDocumento k = claveNota();
        std::vector<Value> p;
        AgregarClaveNota(p, k);
        p.insert(p.end(), {Value(k.UenCuenta), Value(k.CodigoCuenta), Value(k.Fecha.ddmmyyyy()), Value(),
                           Value(ModoOperacion), Value(s_.GLO_CodigoUEN)});
        return data::GrabarLlamada(s_, "GrabarAltaQR", data::LlamadaProcedimiento("ALTA_FACTURAVENTAQR", 11),
                                   p);
    });
}

bool MFRMVentasAjustes::GrabarAltaCtaCte(std::int16_t fila) {
    return documents::PasoGrabacion(s_, "GrabarAltaCtaCte", [&] {
        const documents::PlanVencimientos plan = documents::LeerPlanVencimientos(s_);
        const documents::CuotaVencimiento& cuota = plan.Cuotas.at(fila - 1);
        const business::ClaveDocumento k = claveNota();
        const double enMoneda = cuota.ImporteMoneda.toDouble();
        // Only the first instalment of an automatic exchange-difference note carries the difference.
        const bool diferencia = automatica() && fila == 1;
        documents::MovimientoCtaCte m = documents::MovimientoCtaCteComprobante(s_, k);
        m.CUOTA = Value(fila);
        m.FECHADEUDA = Value(cuota.Vencimiento);
        m.AFECTACION = Value(s_.GLO_AfectacionComprobante);
        m.AGRUPACION = Value(agrupacionNota());
        m.MONEDA = Value(monedaNota());
        m.CAMBIO = Value(FPDSCotizacionDolar.value());
        m.IMPORTEMONEDA = Value(enMoneda);
        m.IMPORTELOCAL = Value(cuota.Importe.toDouble());
        m.IMPORTEDIFCAMBIO = Value(diferencia ? enMoneda : 0.0);
        m.DETALLE = Value(plan.Descripcion);
        m.DIFCAMBIO = ValorCorto(diferencia ? 1 : 0);
        m.UENPROCESO = Value(s_.GLO_UenProceso);
        return documents::GrabarMovimientoCtaCte(s_, m);
    });
}

bool MFRMVentasAjustes::AltaIeCtasCtesDCApl(int indice) {
    return vouchers::AltaIeCtasCtesDCApl(s_, claveNota(), indice);
}

bool MFRMVentasAjustes::ModiIeCtasCtesDC(int indice) {
    return vouchers::ModiIeCtasCtesDC(s_, claveNota(), ModoOperacion, indice,
                                      db::DateTime::now().dateOnly().ddmmyyyy());
}

bool MFRMVentasAjustes::BajaIeCtasCtesDCApl() {
    return vouchers::BajaIeCtasCtesDCApl(s_, claveNota());
}

bool MFRMVentasAjustes::ModiNoDebCrePendientes() {
    return documents::PasoGrabacion(s_, "ModiNoDebCrePendientes", [&] {
        const ComprobanteAsociadoAjuste& a = ComprobanteAsociado;
        std::vector<Value> p{
            Value(a.TipoComprobante),  Value(a.CodigoComprobante),
            Value(a.LetraComprobante), Value(a.PuntoVenta),
            Value(a.Numero),           Value(a.TipoComprobante.empty() ? std::string() : a.Fecha.ddmmyyyy()),
            Value(uenCuenta()),        Value(cuenta())};
        const business::ClaveDocumento k = claveNota();
        AgregarClaveNota(p, k);
        p.insert(p.end(),
                 {Value(k.Fecha.ddmmyyyy()), Value(ModoOperacion), ValorCorto(0), Value(s_.GLO_CodigoUEN)});
        return data::GrabarLlamada(s_, "ModiNoDebCrePendientes",
                                   data::LlamadaProcedimiento("MODI_NODEBCREPENDIENTES", 17), p);
    });
}

bool MFRMVentasAjustes::GrabarAltaCtaCteIm(int fila) {
    return documents::PasoGrabacion(s_, "GrabarAltaCtaCteIm", [&] {
        const business::ClaveDocumento k = claveNota();
        const double cotizacion = cotizacionNota();
        auto enMoneda = [&](double v) { return db::roundHalfEven(cotizacion != 0 ? v / cotizacion : v, 2); };
        const ui::Grid& g = FSPRPercepciones;
        const bool iva = fila == 0;
        const double base = iva ? NumeroTexto(FPDSSubtotal.value()) : NumeroTexto(g.text(fila, ColPercBase));
        const Value tasa = iva ? Value(TasaPercepcionIVA) : Value(NumeroTexto(g.text(fila, ColPercTasa)));
        const Value importe =
            iva ? Value(FPDSPercIVa.value()) : Value(NumeroTexto(g.text(fila, ColPercImporte)));
        documents::ImpuestoCtaCte i = documents::ImpuestoCtaCteComprobante(s_, k);
        i.CODCOMCONIMPOSITIV = Value(ClaveImpuesto);
        i.BASEIMPONIBLE = Value(enMoneda(base));
        i.TASA = tasa;
        i.TOTALIMPUESTO = i.IMPORTE = i.SALDO = importe;
        return documents::GrabarImpuestoCtaCte(s_, i);
    });
}

// The address of a register row: the account's street parts, then the postal code's official code
// and name; any null part leaves the whole address null.
Value MFRMVentasAjustes::domicilioRetencion(int fila) {
    db::RecordSet jurisdiccion;
    const db::RecordSet* postal = &RsCodigoPostal;
    if (fila > 0 && FSPRPercepciones.maxRows() > 1) {
        const std::string clave = FSPRPercepciones.text(fila, ColPercClave);
        const std::string codigo = clave.size() > 19 ? clave.substr(19, 5) : std::string();
        jurisdiccion = s_.Graba_conexion->query("SELECT * FROM CODIGOPOSTAL WHERE CPT_CODIGO = ?",
                                                {Value(std::atoi(codigo.c_str()))});
        postal = &jurisdiccion;
    }
    std::string texto;
    for (const char* c : {"MAE_CALLE", "MAE_NUMERO", "MAE_BLOQUE", "MAE_PISO", "MAE_DEPTO"}) {
        const Value v = ColumnaNota(RsCuenta, c);
        if (v.isNull()) return {};
        texto += (c[4] == 'C' ? "" : " ") + v.toText();
    }
    const Value oficial = ColumnaNota(*postal, "CPT_CODIGOOFICIAL"),
                nombre = ColumnaNota(*postal, "CPT_DESCRIPCION");
    if (oficial.isNull() || nombre.isNull()) return {};
    return Value(texto + " (" + oficial.toText() + ") " + nombre.toText());
}

bool MFRMVentasAjustes::GrabarRetencionesMensuales(int fila) {
    return documents::PasoGrabacion(s_, "GrabarRetencionesMensuales", [&] {
        const business::ClaveDocumento k = claveNota();
        const std::string fecha = k.Fecha.ddmmyyyy();
        std::string fechaPeriodo, periodo;
        business::AjustarPeriodoIva(business::PeriodosIvaSesion(s_), fecha, k.Fecha.yyyymmdd().substr(0, 6),
                                    s_.GLO_SubdiarioIva, fechaPeriodo, periodo);
        const db::DateTime enPeriodo = db::DateTime::parse(fechaPeriodo).value_or(k.Fecha);
        const db::DateTime primerVencimiento = documents::LeerPlanVencimientos(s_).PrimerVencimiento(k.Fecha);
        const ui::Grid& g = FSPRPercepciones;
        const bool iva = fila == 0;
        const Value cero(0);
        documents::RetencionMensual r = documents::RetencionMensualComprobante(s_, k);
        r.ANIOMES = Value(enPeriodo.yyyymmdd().substr(0, 6));
        r.CODCOMRETENCION = Value(ClaveImpuesto);
        r.BASERETENCION = iva ? Value(FPDSSubtotal.value()) : Value(NumeroTexto(g.text(fila, ColPercBase)));
        r.TASA = iva ? Value(TasaPercepcionIVA) : Value(NumeroTexto(g.text(fila, ColPercTasa)));
        r.MINIMONOIMPONIBLE =
            iva ? Value(MinimoPercepcionIVA) : Value(NumeroTexto(g.text(fila, ColPercMinimo)));
        r.IMPORTEACUMULADO = r.RETENIDOANTERIOR = r.CONCEPTO = cero;
        r.TOTALRETENCION =
            iva ? Value(FPDSPercIVa.value()) : Value(NumeroTexto(g.text(fila, ColPercImporte)));
        r.SUCURSALIMPUTACION = r.NROIMPUTACION = cero;
        r.RAZONCERTIFICADO = ColumnaNota(RsCuenta, "MAE_RAZONSOCIAL");
        r.DOMICILIOCERTIFICADO = domicilioRetencion(fila);
        r.CUITCERTIFICADO = ColumnaNota(RsCuenta, "MAE_DNICUIT");
        r.LEYENDA = Value("");
        r.FECHAVENCIMIENTO = Value((iva ? enPeriodo : primerVencimiento).ddmmyyyy());
        r.CODIGOPOSTAL = ColumnaNota(RsCodigoPostal, "CPT_CODIGO");
        r.REFERENCIA = Value(documents::LeerPlanVencimientos(s_).Descripcion);
        return documents::GrabarRetencionMensual(s_, r);
    });
}

// One tax: its detail row, then (a branch that keeps entries) its register row under the key of
// the note's side.
bool MFRMVentasAjustes::grabarImpuesto(int fila, const char* clave, const char* claveRegistro) {
    ClaveImpuesto = clave;
    if (!GrabarAltaCtaCteIm(fila)) return false;
    if (!treasury::GeneraAsientosSucursal(s_, s_.GLO_UenProceso)) return true;
    ClaveImpuesto = s_.GLO_AfectacionComprobante != "D" ? claveRegistro : clave;
    return GrabarRetencionesMensuales(fila);
}

bool MFRMVentasAjustes::GrabarImpuestos() {
    if (NumeroTexto(FPDSPercIVa.value()) > 0 && !grabarImpuesto(0, "I3337", "D3337")) return false;
    if (NumeroTexto(FPDSPercIIBB.value()) <= 0) return true;
    const ui::Grid& g = FSPRPercepciones;
    // A single row is the province's perception, whatever its key says.
    if (g.maxRows() == 1) return grabarImpuesto(1, "B3895", "D3895");
    for (int fila = 1; fila <= g.maxRows(); ++fila) {
        if (NumeroTexto(g.text(fila, ColPercImporte)) <= 0) continue;
        const std::string clave = g.text(fila, ColPercClave);
        const int jurisdiccion = std::atoi(clave.size() > 14 ? clave.substr(14, 3).c_str() : "0");
        const bool ok = jurisdiccion == 2    ? grabarImpuesto(fila, "B3895", "D3895")
                        : jurisdiccion == 13 ? grabarImpuesto(fila, "B939", "D939")
                                             : true;
        if (!ok) return false;
    }
    return true;
}

bool MFRMVentasAjustes::GrabarAltaNota(bool conQR) {
    const std::string& tipo = s_.GLO_TipoComprobante;
    if (tipo != "CA" && tipo != "CC") {
        if (!GrabarAltaCabeza()) return false;
        if (conQR && !GrabarAltaQR()) return false;
    } else if (s_.GLO_CuentaYOrden == "S") {
        if (!GrabarAltaLiquidacionCtaOrdenCabeza()) return false;
    } else {
        return false;
    }
    const int cuotas = static_cast<int>(documents::LeerPlanVencimientos(s_).Cuotas.size());
    for (int fila = 1; fila <= cuotas; ++fila)
        if (!GrabarAltaCtaCte(static_cast<std::int16_t>(fila))) return false;
    if (automatica()) {
        const int n = static_cast<int>(s_.GLO_DifCambioSeleccionadas.size());
        for (int i = 0; i < n; ++i)
            if (!(LOC_ComprasConMultipleAplicacion ? AltaIeCtasCtesDCApl(i) : ModiIeCtasCtesDC(i)))
                return false;
    }
    if (!GrabarImpuestos()) return false;
    GrabarAlta_Asiento();
    return true;
}

}  // namespace vouchers
