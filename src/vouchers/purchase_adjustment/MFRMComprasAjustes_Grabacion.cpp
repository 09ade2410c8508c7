// The note's write steps inside the save's transaction on Graba_conexion: the header with the
// journal-entry number, one current-account movement per instalment, the tax detail and the monthly
// perception register rows, each with its certificate number. Each step is one stored procedure run
// by the save protocol; True when it returned 0. A number not given fails the save with error 3.
#include "business/ValidacionesComprobante.h"
#include "data/Grabacion.h"
#include "documents/due_dates/PlanVencimientos.h"
#include "documents/posting/ImpuestoCtaCte.h"
#include "documents/posting/RetencionMensual.h"
#include "platform/db/Rounding.h"
#include "platform/os/Text.h"
#include "treasury/library/Asientos.h"
#include "vouchers/GrabacionAjuste.h"
#include "vouchers/purchase_adjustment/MFRMComprasAjustes.h"

#include <cmath>
#include <cstdlib>

namespace vouchers {
namespace {

using db::Value;

}  // namespace

bool MFRMComprasAjustes::perceptionsPorJurisdiccion() const {
    return FSPRPercepciones.maxRows() > 1;
}

bool MFRMComprasAjustes::GrabarAltaCabeza() {
    return documents::PasoGrabacion(s_, "GrabarAltaCabeza", [&] {
        SucursalAsiento = 0;
        NumeroAsiento = 0;
        if (treasury::GeneraAsientosSucursal(s_, s_.GLO_UenProceso)) {
            SucursalAsiento = s_.GLO_UenProceso;
            NumeroAsiento =
                documents::NumeradorSucursal(s_, "GrabarAltaCabeza", s_.GLO_UenProceso, "NUMERADOR_ASIENTOS",
                                             "Numeración de un Asiento", "el número del asiento");
        }
        const business::ClaveDocumento k = claveNota();
        std::vector<Value> p;
        AgregarClaveNota(p, k);
        p.insert(p.end(), {Value(k.Fecha.ddmmyyyy()), Value(k.UenCuenta), Value(k.CodigoCuenta),
                           Value(FTXTNombre.text())});
        for (const char* c :
             {"MAE_CALLE", "MAE_NUMERO", "MAE_BLOQUE", "MAE_PISO", "MAE_DEPTO", "MAE_CODIGOPOSTAL",
              "MAE_CODIGOIDENTIFICACION", "MAE_DNICUIT", "MAE_SITUACIONIVA"})
            p.push_back(ColumnaNota(RsCuenta, c));
        for (int i = 0; i < 4; ++i) p.push_back(ValorCorto(0));
        p.insert(p.end(), {Value(FPDSIVA.value()), Value(FPDSAcrecIVA.value()), Value(FPDSPercIVa.value()),
                           Value(TasaPercepcionIIBB), Value(FPDSPercIIBB.value()), Value(FPDSTotal.value()),
                           Value(agrupacionNota()), Value(FPDSCotizacionDolar.value()), Value("CC")});
        for (int i = 0; i < 4; ++i) p.push_back(ValorCorto(0));
        const std::string vto = os::Trim(FPDTVtoCAI.text());
        p.insert(p.end(),
                 {Value(FPMEObservaciones.text()), Value(monedaNota()), Value(SucursalAsiento),
                  Value(NumeroAsiento), Value(FTXTCAI.text()),
                  Value(vto.empty() || !FPDTVtoCAI.isValidDate() ? std::string(kFechaVaciaAjuste) : vto),
                  Value(FTXTCompFiscal.text()), Value(ModoOperacion), Value(s_.GLO_CodigoUEN)});
        return data::GrabarLlamada(s_, "GrabarAltaCabeza",
                                   data::LlamadaProcedimiento("ALTA_FACTURACOMPRACABEZA", 44), p);
    });
}

bool MFRMComprasAjustes::GrabarAltaCtaCte(std::int16_t fila) {
    return documents::PasoGrabacion(s_, "GrabarAltaCtaCte", [&] {
        const documents::PlanVencimientos plan = documents::LeerPlanVencimientos(s_);
        const documents::CuotaVencimiento& cuota = plan.Cuotas.at(fila - 1);
        const business::ClaveDocumento k = claveNota();
        const double enMoneda = cuota.ImporteMoneda.toDouble();
        // A negative instalment is written on the other side, with its amounts positive.
        std::string lado = s_.GLO_AfectacionComprobante;
        if (enMoneda < 0) lado = lado == "D" ? "H" : "D";
        // The first instalment of an automatic exchange-difference note is born settled, the second
        // stays open; later ones carry nothing.
        Value cancelado(0.0), marca = ValorCorto(0);
        if (automatica()) {
            cancelado = fila == 1 ? Value(std::fabs(enMoneda)) : fila == 2 ? Value(0.0) : Value();
            marca = fila == 1 ? ValorCorto(1) : fila == 2 ? ValorCorto(0) : Value();
        }
        documents::MovimientoCtaCte m = documents::MovimientoCtaCteComprobante(s_, k);
        m.CUOTA = Value(fila);
        m.FECHADEUDA = Value(cuota.Vencimiento);
        m.AFECTACION = Value(lado);
        m.AGRUPACION = Value(agrupacionNota());
        m.MONEDA = Value(monedaNota());
        m.CAMBIO = Value(FPDSCotizacionDolar.value());
        m.IMPORTEMONEDA = Value(std::fabs(enMoneda));
        m.IMPORTELOCAL = Value(std::fabs(cuota.Importe.toDouble()));
        m.IMPORTEDIFCAMBIO = cancelado;
        m.DETALLE = Value(plan.Descripcion);
        m.DIFCAMBIO = marca;
        m.UENPROCESO = Value(s_.GLO_UenProceso);
        return documents::GrabarMovimientoCtaCte(s_, m);
    });
}

bool MFRMComprasAjustes::GrabarAltaCtaCteIm() {
    return documents::PasoGrabacion(s_, "GrabarAltaCtaCteIm", [&] {
        const business::ClaveDocumento k = claveNota();
        const double cotizacion = cotizacionNota();
        auto enMoneda = [&](double v) { return db::roundHalfEven(cotizacion != 0 ? v / cotizacion : v, 2); };
        const double impuesto =
            ClaveImpuesto == "I18"
                ? enMoneda(NumeroTexto(FPDSIVA.value()) + NumeroTexto(FPDSAcrecIVA.value()))
                : 0;
        documents::ImpuestoCtaCte i = documents::ImpuestoCtaCteComprobante(s_, k);
        i.CODCOMCONIMPOSITIV = Value(ClaveImpuesto);
        i.BASEIMPONIBLE = Value(enMoneda(NumeroTexto(FPDSSubtotal.value())));
        i.TASA = i.TOTALIMPUESTO = i.SALDO = Value(0.0);
        i.IMPORTE = Value(impuesto);  // the VAT's in the voucher's currency; any other tax 0
        return documents::GrabarImpuestoCtaCte(s_, i);
    });
}

// The address of a register row: the account's street parts that are not empty joined by single
// blanks, then the postal code's official code and locality (a jurisdiction row: its own postal code).
Value MFRMComprasAjustes::domicilioRetencion(int fila) {
    db::RecordSet jurisdiccion;
    const db::RecordSet* postal = &RsCodigoPostal;
    if (fila > 0) {
        const std::string clave = FSPRPercepciones.text(fila, ColPercClave);
        const std::string codigo = clave.size() > 14 ? clave.substr(14, 5) : std::string();
        jurisdiccion = s_.Graba_conexion->query("SELECT * FROM CODIGOPOSTAL WHERE CPT_CODIGO = ?",
                                                {Value(std::atoi(codigo.c_str()))});
        postal = &jurisdiccion;
    }
    std::string texto;
    for (const char* c : {"MAE_CALLE", "MAE_NUMERO", "MAE_BLOQUE", "MAE_PISO", "MAE_DEPTO"}) {
        const Value v = ColumnaNota(RsCuenta, c);
        const std::string parte = v.isNull() ? std::string() : os::Trim(v.toText());
        if (!parte.empty()) texto += (texto.empty() ? "" : " ") + parte;
    }
    const Value oficial = ColumnaNota(*postal, "CPT_CODIGOOFICIAL"),
                nombre = ColumnaNota(*postal, "CPT_DESCRIPCION");
    return Value(texto + " (" + (os::Trim(oficial.toText())) + ") " + (os::Trim(nombre.toText())));
}

bool MFRMComprasAjustes::GrabarRetencionesMensuales(int fila) {
    return documents::PasoGrabacion(s_, "GrabarRetencionesMensuales", [&] {
        const business::ClaveDocumento k = claveNota();
        const std::string fecha = k.Fecha.ddmmyyyy();
        std::string fechaPeriodo, periodo;
        business::AjustarPeriodoIva(business::PeriodosIvaSesion(s_), fecha, k.Fecha.yyyymmdd().substr(0, 6),
                                    s_.GLO_SubdiarioIva, fechaPeriodo, periodo);
        const db::DateTime enPeriodo = db::DateTime::parse(fechaPeriodo).value_or(k.Fecha);
        const bool iva = ClaveImpuesto.size() > 1 && ClaveImpuesto.substr(1) == "3337";
        const double subtotal = NumeroTexto(FPDSSubtotal.value());
        const double percepcion = fila > 0 ? NumeroTexto(FSPRPercepciones.text(fila, ColPercImporte))
                                           : NumeroTexto((iva ? FPDSPercIVa : FPDSPercIIBB).value());
        const double tasa = subtotal != 0 ? db::roundHalfAwayFromZero(percepcion / subtotal * 100, 2) : 0;
        documents::RetencionMensual r = documents::RetencionMensualComprobante(s_, k);
        r.ANIOMES = Value(periodo);
        r.CODCOMRETENCION = Value(ClaveImpuesto);
        // The taxable base is the subtotal in every case, so that the register's base is right.
        r.BASERETENCION = Value(subtotal);
        r.TASA = Value(tasa);
        r.MINIMONOIMPONIBLE = Value(iva ? MinimoPercepcionIVA : 0.0);
        r.CONCEPTO = ValorCorto(0);
        r.TOTALRETENCION = Value(percepcion);
        r.RAZONCERTIFICADO = ColumnaNota(RsCuenta, "MAE_RAZONSOCIAL");
        r.DOMICILIOCERTIFICADO = domicilioRetencion(fila);
        r.CUITCERTIFICADO = ColumnaNota(RsCuenta, "MAE_DNICUIT");
        r.LEYENDA = Value("");
        const db::DateTime primerVencimiento = documents::LeerPlanVencimientos(s_).PrimerVencimiento(k.Fecha);
        r.FECHAVENCIMIENTO = Value((iva ? enPeriodo : primerVencimiento).ddmmyyyy());
        const std::string clave = fila > 0 ? FSPRPercepciones.text(fila, ColPercClave) : std::string();
        r.CODIGOPOSTAL = fila > 0 ? Value(std::atoi(clave.size() > 14 ? clave.substr(14, 5).c_str() : "0"))
                                  : ColumnaNota(RsCodigoPostal, "CPT_CODIGO");
        r.REFERENCIA = Value(documents::LeerPlanVencimientos(s_).Descripcion);
        return documents::GrabarRetencionMensual(s_, r);
    });
}

bool MFRMComprasAjustes::GrabarAltaNota() {
    if (!GrabarAltaCabeza()) return false;
    const int cuotas = static_cast<int>(documents::LeerPlanVencimientos(s_).Cuotas.size());
    for (int fila = 1; fila <= cuotas; ++fila)
        if (!GrabarAltaCtaCte(static_cast<std::int16_t>(fila))) return false;
    const business::ClaveDocumento k = claveNota();
    if (automatica()) {
        if (LOC_ComprasConMultipleAplicacion) {
            for (int i = 0; i < static_cast<int>(s_.GLO_DifCambioSeleccionadas.size()); ++i)
                if (!AltaIeCtasCtesDCApl(s_, k, i)) return false;
        } else if (!ModiIeCtasCtesDC(s_, k, "A", 0, kFechaVaciaAjuste)) {
            return false;
        }
    }
    for (const char* clave : {"I18", "B4396", "G2784"}) {
        ClaveImpuesto = clave;
        if (!GrabarAltaCtaCteIm()) return false;
    }
    const bool generaAsientos = treasury::GeneraAsientosSucursal(s_, s_.GLO_UenProceso);
    const std::string inicial = s_.GLO_AfectacionComprobante == "H" ? "C" : "E";
    if (generaAsientos && NumeroTexto(FPDSPercIVa.value()) > 0) {
        ClaveImpuesto = inicial + "3337";
        if (!GrabarRetencionesMensuales(0)) return false;
    }
    if (generaAsientos && NumeroTexto(FPDSPercIIBB.value()) != 0) {
        ClaveImpuesto = inicial + "3895";
        if (!perceptionsPorJurisdiccion()) {
            if (!GrabarRetencionesMensuales(0)) return false;
        } else {
            for (int fila = 1; fila <= FSPRPercepciones.maxRows(); ++fila)
                if (NumeroTexto(FSPRPercepciones.text(fila, ColPercImporte)) > 0 &&
                    !GrabarRetencionesMensuales(fila))
                    return false;
        }
    }
    GrabarAlta_Asiento();
    return true;
}

}  // namespace vouchers
