// The voucher's journal entry inside the save (its lines from the form through the invoiced vouchers'
// line builder with the purchase rules) and the rows of the monthly perception register, each with a
// certificate number of its own drawn inside the save.
#include "business/ValidacionesComprobante.h"
#include "data/Recordset.h"
#include "documents/GrabacionComprobante.h"
#include "documents/due_dates/PlanVencimientos.h"
#include "documents/posting/RetencionMensual.h"
#include "platform/db/Rounding.h"
#include "platform/os/Text.h"
#include "vouchers/GrabacionAjuste.h"
#include "vouchers/RegistrosRetencion.h"
#include "vouchers/purchase_invoicing/MFRMComprasFacturacionRenglonPedido.h"
#include "vouchers/sales_invoicing/GrillasFacturacion.h"

#include <cstdlib>

namespace vouchers {
namespace {

using db::Value;

std::string texto(const db::RecordSet& rs, const char* columna) {
    const Value v = ColumnaNota(rs, columna);
    return v.isNull() ? std::string() : os::Trim(v.toText());
}

// The jurisdiction's postal code: characters 15 to 19 of the perception's logical key.
std::int32_t codigoPostalClave(const std::string& clave) {
    return clave.size() > 14 ? std::atoi(clave.substr(14, 5).c_str()) : 0;
}

}  // namespace

DatosAsientoFacturacion MFRMComprasFacturacionRenglonPedido::DatosAsientoCompra() {
    DatosAsientoFacturacion d = DatosAsientoDeFormulario(s_, *this);
    d.Moneda = static_cast<std::int16_t>(monedaNota());
    d.Cotizacion = cotizacionNota();
    d.Agrupacion = agrupacionNota();
    d.FacturaInterno = FacturaInterna;
    d.UenCuenta = uenCuenta();
    d.Cuenta = cuenta();
    d.TotalIva = importeCampo(FPDSIVA);
    d.Fecha = d.FechaAsiento = fechaNota();
    return d;
}

void MFRMComprasFacturacionRenglonPedido::Llenar_Linea_Asiento(std::int32_t& cantidad) {
    cantidad = 0;
    RenglonesAsiento.clear();
    try {
        documents::PasoGrabacion(s_, "Llenar_Linea_Asiento", [&] {
            cantidad = LlenarLineasAsientoFacturacion(s_, ReglasAsientoCompra(), DatosAsientoCompra(),
                                                      RenglonesAsiento);
        });
    } catch (...) {
        // Half an entry is never handed on: the save rolls back with the error.
        RenglonesAsiento.clear();
        cantidad = 0;
        throw;
    }
}

void MFRMComprasFacturacionRenglonPedido::GrabarAlta_Asiento() {
    if (LOC_SucursalAsiento == 0) return;
    DatosAsientoAjuste d;
    d.Denominacion = FTXTComprobante.text();
    d.Nombre = FTXTNombre.text();
    d.Cuit = FMSKDnicuit.text();
    d.PuntoVentaTexto = FPLISucursalComprobante.text();
    d.Total = importeCampo(FPDSTotal);
    d.Sucursal = LOC_SucursalAsiento;
    d.Numero = LOC_NumeroAsiento;
    d.Moneda = monedaNota();
    d.Cotizacion = cotizacionNota();
    d.MonedaEnRenglones = true;
    GrabarAsientoAjuste(s_, claveNota(), d, RenglonesAsiento,
                        [this](std::int32_t& cantidad) { Llenar_Linea_Asiento(cantidad); });
}

bool MFRMComprasFacturacionRenglonPedido::GrabarRetencionesMensuales() {
    return documents::PasoGrabacion(s_, "GrabarRetencionesMensuales", [&] {
        const business::ClaveDocumento k = claveNota();
        const std::string& clave = LOC_ClaveImpuesto;
        const bool iibb = clave.size() > 1 && clave.substr(1) == "3895";
        std::string fechaIva, periodo;
        business::AjustarPeriodoIva(business::PeriodosIvaSesion(s_), k.Fecha.ddmmyyyy(),
                                    k.Fecha.yyyymmdd().substr(0, 6), s_.GLO_SubdiarioIva, fechaIva, periodo);
        const db::DateTime enPeriodo = db::DateTime::parse(fechaIva).value_or(k.Fecha);
        const documents::PlanVencimientos plan = documents::LeerPlanVencimientos(s_);
        const double subtotal = importeCampo(FPDSSubtotal);
        double base = subtotal;
        if ((clave == "B3895" || clave == "D3895") &&
            data::CampoSiHay(&s_.GLO_EmpresaIE, "EMP_PIBRIMPINT").toInt32Or(0) == 1)
            base += importeCampo(FPDSImpuestosInternos);
        const auto fila = [&](double importe, const db::RecordSet& postal, const Value& codigoPostal) {
            documents::RetencionMensual r = documents::RetencionMensualComprobante(s_, k);
            r.ANIOMES = Value(enPeriodo.yyyymmdd().substr(0, 6));
            r.CODCOMRETENCION = Value(clave);
            r.BASERETENCION = Value(base);
            // The rate is the perception against the subtotal, whatever the base.
            r.TASA = Value(subtotal != 0 ? db::roundHalfAwayFromZero(importe / subtotal * 100, 2) : 0.0);
            r.MINIMONOIMPONIBLE = Value(iibb ? LOC_MinimoPercIIBB : MinimoPercepcionIVA);
            r.CONCEPTO = ValorCorto(0);
            r.TOTALRETENCION = Value(importe);
            r.RAZONCERTIFICADO = ColumnaNota(RsCuenta, "MAE_RAZONSOCIAL");
            r.DOMICILIOCERTIFICADO = Value(DomicilioContribuyente(
                texto(RsCuenta, "MAE_CALLE"), texto(RsCuenta, "MAE_NUMERO"), texto(RsCuenta, "MAE_BLOQUE"),
                texto(RsCuenta, "MAE_PISO"), texto(RsCuenta, "MAE_DEPTO"), texto(postal, "CPT_CODIGOOFICIAL"),
                texto(postal, "CPT_DESCRIPCION")));
            r.CUITCERTIFICADO = ColumnaNota(RsCuenta, "MAE_DNICUIT");
            r.LEYENDA = Value("");
            r.FECHAVENCIMIENTO = Value((iibb ? plan.PrimerVencimiento(k.Fecha) : enPeriodo).ddmmyyyy());
            r.CODIGOPOSTAL = codigoPostal;
            r.REFERENCIA = Value(plan.Descripcion);
            return documents::GrabarRetencionMensual(s_, r);
        };
        const ui::Grid& p = FSPRPercepciones;
        if (!((clave == "C3895" || clave == "E3895") && p.maxRows() > 1))
            return fila(importeCampo(iibb ? FPDSPercIIBB : FPDSPercIVa), RsCodigoPostal,
                        ColumnaNota(RsCodigoPostal, "CPT_CODIGO"));
        for (int i = 1; i <= p.maxRows(); ++i) {
            const double importe = NumeroTexto(p.value(i, ComPercImporte));
            if (importe <= 0) continue;
            // The jurisdiction's postal code is the key's, whether or not the table describes it.
            const Value codigo(codigoPostalClave(p.text(i, ComPercClave)));
            db::RecordSet postal;
            s_.GLO_SQLADO.GetRS(postal, s_.GLO_ConexionADO, "SELECT * FROM CODIGOPOSTAL WHERE CPT_CODIGO = ?",
                                {codigo});
            if (!fila(importe, postal, codigo)) return false;
        }
        return true;
    });
}

}  // namespace vouchers
