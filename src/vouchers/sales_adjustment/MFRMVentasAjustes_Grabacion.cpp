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
#include "treasury/library/Asientos.h"
#include "vouchers/GrabacionAjuste.h"
#include "vouchers/GrabacionVenta.h"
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
    const std::int32_t numero = NumeroLibroVenta(s_, nombre);
    s_.GLO_NumeroComprobante = conservaElectronico && s_.GLO_TipoTalonario == 3 ? apartado : numero;
    FPLINumeroComprobante.setText(std::to_string(s_.GLO_NumeroComprobante));
}

void MFRMVentasAjustes::numerarAsiento(const char* paso) {
    NumerarAsientoVenta(s_, paso, SucursalAsiento, NumeroAsiento);
}

// The amounts, the journal entry and the authorisation the two header rows share (from the VAT on).
void MFRMVentasAjustes::agregarImportesCabeza(std::vector<Value>& p, int adicionales,
                                              bool electronico) const {
    ImportesCabezaVenta i = ImportesDeFormulario(*this);
    i.Agrupacion = agrupacionNota();
    i.Moneda = monedaNota();
    i.SucursalAsiento = SucursalAsiento;
    i.NumeroAsiento = NumeroAsiento;
    i.Electronico = electronico;
    i.Modo = ModoOperacion;
    AgregarImportesCabezaVenta(s_, p, i, adicionales);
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
    return GrabarAltaQRVenta(s_, claveNota(), ModoOperacion);
}

bool MFRMVentasAjustes::GrabarAltaCtaCte(std::int16_t fila) {
    return documents::PasoGrabacion(s_, "GrabarAltaCtaCte", [&] {
        const documents::PlanVencimientos plan = documents::LeerPlanVencimientos(s_);
        documents::MovimientoCtaCte m = MovimientoCuotaVenta(s_, claveNota(), plan, fila, agrupacionNota(),
                                                             monedaNota(), FPDSCotizacionDolar.value());
        // Only the first instalment of an automatic exchange-difference note carries the difference.
        const bool diferencia = automatica() && fila == 1;
        m.IMPORTEDIFCAMBIO = Value(diferencia ? m.IMPORTEMONEDA.toDouble() : 0.0);
        m.DIFCAMBIO = ValorCorto(diferencia ? 1 : 0);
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
    return GrabarImpuestoCtaCteVenta(s_, claveNota(), ClaveImpuesto, PercepcionDeFormulario(*this, fila),
                                     cotizacionNota());
}

// The postal code of a register row: the account's, or for one of several perception rows the
// jurisdiction's of its key.
db::RecordSet MFRMVentasAjustes::postalRetencion(int fila) {
    if (fila == 0 || FSPRPercepciones.maxRows() <= 1) return RsCodigoPostal;
    const std::string clave = FSPRPercepciones.text(fila, ColPercClave);
    const std::string codigo = clave.size() > 19 ? clave.substr(19, 5) : std::string();
    return s_.Graba_conexion->query("SELECT * FROM CODIGOPOSTAL WHERE CPT_CODIGO = ?",
                                    {Value(std::atoi(codigo.c_str()))});
}

bool MFRMVentasAjustes::GrabarRetencionesMensuales(int fila) {
    return documents::PasoGrabacion(s_, "GrabarRetencionesMensuales", [&] {
        const CertificadoVenta c{ColumnaNota(RsCuenta, "MAE_RAZONSOCIAL"),
                                 DomicilioCertificadoVenta(RsCuenta, postalRetencion(fila)),
                                 ColumnaNota(RsCuenta, "MAE_DNICUIT"),
                                 ColumnaNota(RsCodigoPostal, "CPT_CODIGO")};
        return GrabarRetencionMensualVenta(s_, claveNota(), ClaveImpuesto,
                                           PercepcionDeFormulario(*this, fila), c);
    });
}

bool MFRMVentasAjustes::GrabarImpuestos() {
    return GrabarPercepcionesVenta(
        s_, FSPRPercepciones, NumeroTexto(FPDSPercIVa.value()), NumeroTexto(FPDSPercIIBB.value()),
        ClaveImpuesto, [this](int fila) { return GrabarAltaCtaCteIm(fila); },
        [this](int fila) { return GrabarRetencionesMensuales(fila); });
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
