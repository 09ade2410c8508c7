// The CAE request of a voucher on an electronic book, filled from the form before the save's
// transaction: the amounts (in pesos, or in dollars under the dollar rule), the VAT and other-tax
// items, the associated vouchers or period, the optional data and the service period.
//
// AFIP refuses a voucher whose total is not the sum of its parts, or whose VAT and other taxes are not
// the sums of their items; so the request's totals are those sums of the rounded items, and a form
// whose total is further from them than the items' rounding explains is stopped before anything is
// sent.
#include "business/CondicionIvaAFIP.h"
#include "documents/due_dates/PlanVencimientos.h"
#include "platform/db/Rounding.h"
#include "platform/os/Text.h"
#include "vouchers/ComprobanteElectronico.h"
#include "vouchers/sales_invoicing/GrillasFacturacion.h"
#include "vouchers/sales_invoicing/MFRMVentasFacturacionRenglonPedido.h"

#include <cmath>
#include <cstdlib>
#include <initializer_list>

namespace vouchers {
namespace {

constexpr int kTabComprobantes = 3;

double redondear(double v) {
    return db::roundHalfEven(v, 2);
}

long long centavos(double v) {
    return std::llround(v * 100);
}

bool entre(int valor, std::initializer_list<int> lista) {
    for (int v : lista)
        if (v == valor) return true;
    return false;
}

std::optional<db::DateTime> fechaCampo(const ui::DateBox& campo) {
    auto f = db::DateTime::parse(os::Trim(campo.text()));
    if (f && !f->valid()) return std::nullopt;
    return f;
}

}  // namespace

bool MFRMVentasFacturacionRenglonPedido::ReglaDolaresAFIP() {
    return LOC_Comportamiento93 == "S" && MCBXMoneda.listIndex() == 1 &&
           s_.GLO_MonedaImpresionComprobante == 2;
}

documents::ComprobanteWSFE MFRMVentasFacturacionRenglonPedido::ArmarComprobanteElectronico(
    std::string& diferencia) {
    diferencia.clear();
    documents::ComprobanteWSFE c;
    c.TipoComprobante = s_.GLO_TipoComprobante;
    c.CodigoComprobante = FTXTCodigoComprobante.text();
    c.LetraComprobante = FTXTLetracomprobante.text();
    c.PtoVta = sucursal();
    c.CbteFch = fechaNota();
    c.CbteTipo = s_.GLO_DocContableAFIP;
    c.DocTipo = os::Trim(FPLIDNICUIT.value());
    c.DocNro = SoloDigitos(FMSKDnicuit.value());
    const std::int16_t situacionIva =
        static_cast<std::int16_t>(RsCuenta.eof() ? 0 : RsCuenta["MAE_SITUACIONIVA"].toInt32Or(0));
    c.CondicionIVAReceptorId = business::ObtenerIdCondicionIvaAFIP(s_, situacionIva);

    // Products only when every line is an input of kind "A".
    const ui::Grid& g = FSPRFacturaRenglon;
    bool productos = g.maxRows() > 0;
    for (int fila = 1; fila <= g.maxRows(); ++fila)
        if (os::Trim(g.value(fila, RenColTipoInsumo)) != "A") productos = false;
    c.Concepto = productos ? 1 : 3;

    // Services need their period and the payment's due date: the associated period when the form has
    // one, and the first instalment, never before the voucher's date.
    const documents::PlanVencimientos plan = documents::LeerPlanVencimientos(s_);
    c.FchVtoPago = plan.PrimerVencimiento(c.CbteFch);
    if (!c.FchVtoPago.valid() || c.FchVtoPago.dateOnly() < c.CbteFch.dateOnly()) c.FchVtoPago = c.CbteFch;
    const auto desde = fechaCampo(FPDTFechaDesde), hasta = fechaCampo(FPDTFechaHasta);
    const bool periodo = Stabsolapas.tabVisible(kTabComprobantes) && desde && hasta;
    if (periodo) {
        c.FchServDesde = *desde;
        c.FchServHasta = *hasta;
    }

    const bool dolares = ReglaDolaresAFIP();
    const double cotizacion = NumeroTexto(FPDSCotizacionDolar.value());
    if (dolares && cotizacion <= 0) {
        diferencia = "La cotización del dólar debe ser mayor que cero para pedir el CAE en dólares.";
        return c;
    }
    c.MonId = dolares ? "DOL" : "PES";
    c.MonCotiz = dolares ? cotizacion : 1;
    // A peso amount as the request carries it: to cents, then in dollars to cents.
    const auto importe = [&](double pesos) {
        const double r = redondear(pesos);
        return dolares ? redondear(r / cotizacion) : r;
    };

    int redondeados = 0;
    c.ImpNeto = c.ImpIVA = c.ImpOpEx = c.ImpTrib = c.ImpTotConc = 0;
    bool exento = false;
    for (const AlicuotaIva& a : TablaAlicuotasIva) {
        if (a.Tasa == 0) {
            if (!exento) c.ImpOpEx = importe(a.Neto.toDouble());
            exento = true;
            continue;
        }
        documents::CLS_ItemIvaWSFE iva;
        iva.IvaAlic(db::Value(a.Tasa));
        iva.IvaBaseImp(db::Value(importe(a.Neto.toDouble())));
        iva.IvaImporte(db::Value(importe(a.Iva.toDouble())));
        c.ImpNeto += iva.IvaBaseImp();
        c.ImpIVA += iva.IvaImporte();
        c.Iva.push_back(iva);
        redondeados += 2;
    }
    if (exento) ++redondeados;

    const double percIVA = importeCampo(FPDSPercIVa), percIIBB = importeCampo(FPDSPercIIBB),
                 internos = importeCampo(FPDSImpuestosInternos);
    if (TotalAcrecIva != 0)
        for (const AlicuotaIva& a : TablaAlicuotasIva) {
            if (a.Acrecentamiento.toDouble() == 0) continue;
            const double base = situacionIva == 5 ? redondear(a.Neto.toDouble()) + redondear(a.Iva.toDouble())
                                                  : a.Neto.toDouble();
            AgregarTributo(c, 1, "IVA No Categorizado", redondear(a.Tasa * a.TasaAcrecentamiento / 100),
                           importe(base), importe(a.Acrecentamiento.toDouble()));
        }
    if (percIVA != 0)
        AgregarTributo(c, 1, "Percepción de IVA", TasaPercepcionIVA, importe(BasePercepcionIva),
                       importe(percIVA));
    if (percIIBB != 0) AgregarTributosIIBB(c, FSPRPercepciones, importe);
    if (internos != 0) {
        const bool fiscal = LOC_TipoEmpresa == "C";
        AgregarTributo(c, fiscal ? 2 : 4, fiscal ? "Impuesto Fiscal" : "Impuestos Internos", 0, 0,
                       importe(internos));
    }
    for (const documents::CLS_ItemTributoWSFE& t : c.Tributos) c.ImpTrib += t.TributoImporte();
    redondeados += static_cast<int>(c.Tributos.size());
    c.ImpNeto = redondear(c.ImpNeto);
    c.ImpIVA = redondear(c.ImpIVA);
    c.ImpTrib = redondear(c.ImpTrib);

    // The total AFIP checks is the sum of the parts; the form's own total may differ from it only by
    // the rounding of each item.
    const long long suma = centavos(c.ImpNeto) + centavos(c.ImpIVA) + centavos(c.ImpTrib) +
                           centavos(c.ImpOpEx) + centavos(c.ImpTotConc);
    double totalFormulario = importe(importeCampo(FPDSTotal));
    if (dolares && !plan.Cuotas.empty()) {
        db::Currency enMoneda;
        for (const documents::CuotaVencimiento& cuota : plan.Cuotas)
            enMoneda = enMoneda + cuota.ImporteMoneda;
        totalFormulario = redondear(enMoneda.toDouble());
    }
    c.ImpTotal = static_cast<double>(suma) / 100;
    if (std::llabs(centavos(totalFormulario) - suma) > (redondeados + 1) / 2)
        diferencia = "El total del comprobante (" + DosDecimales(totalFormulario) +
                     ") no coincide con la suma de sus importes para AFIP (" + DosDecimales(c.ImpTotal) +
                     "). Revise los importes antes de pedir el CAE.";

    if (Stabsolapas.tabVisible(kTabComprobantes)) {
        const ui::Grid& a = FSPRAplicacionComprobantes;
        for (int fila = 1; fila <= a.maxRows(); ++fila) {
            if (os::Trim(a.value(fila, CbteColMarca)) != "1") continue;
            const auto pv = static_cast<std::int16_t>(std::atoi(a.value(fila, CbteColSucursal).c_str()));
            AgregarAsociado(c, TipoAFIPTalonario(s_, os::Trim(a.value(fila, CbteColTipo)), pv, 0), pv,
                            std::atoi(a.value(fila, CbteColNumero).c_str()), s_.GLO_CuitEmpresa,
                            os::Trim(a.text(fila, CbteColFecha)));
        }
        if (c.CbtesAsoc.empty()) {
            c.PeriodoAsocFchDesde = desde ? desde->yyyymmdd() : "";
            c.PeriodoAsocFchHasta = hasta ? hasta->yyyymmdd() : "";
        }
    } else if (s_.GLO_SubdiarioIva == "V" && entre(c.CbteTipo, {2, 3, 7, 8, 202, 203, 207, 208})) {
        // One associated voucher per run of application rows of the same voucher.
        const ui::Grid& a = FSPRFacturaAplicacion;
        for (int fila = 1; fila <= a.maxRows(); ++fila) {
            const auto pv = static_cast<std::int16_t>(std::atoi(a.value(fila, AplColSucursalRM).c_str()));
            const std::int16_t tipo =
                TipoAFIPTalonario(s_, os::Trim(a.value(fila, AplColTipoRM)), pv, 0).toInt16();
            const std::int32_t numero = std::atoi(a.value(fila, AplColNumeroRM).c_str());
            const std::string fecha = os::Trim(a.text(fila, AplColFechaRM));
            if (!c.CbtesAsoc.empty()) {
                const documents::CLS_CbtesAsocWSFE& u = c.CbtesAsoc.back();
                if (u.DetalleCbtesAsocPtoVta() == pv && u.DetalleCbtesAsocTipo() == tipo &&
                    u.DetalleCbtesAsocNro() == numero && u.DetalleCbtesAsocFecha() == fecha)
                    continue;
            }
            AgregarAsociado(c, db::Value(tipo), pv, numero, s_.GLO_CuitEmpresa, fecha);
        }
    }

    if (os::Trim(FTXTLetracomprobante.text()) == "A")
        for (int fila = 1; fila <= g.maxRows(); ++fila) {
            const int bien = std::atoi(g.value(fila, RenColTipoBien).c_str());
            if (bien == 0) continue;
            if (bien != 4) AgregarOpcional(c, 5, std::to_string(bien));
            break;
        }
    if (MLBLComprobanteFCE.visible())
        AgregarOpcionalesFCE(c, MCBXFEMipymeComercializa, CbuEmpresa, AliasCbuEmpresa);
    if (SCHKEntregoFactura.visible()) AgregarOpcional(c, 22, SCHKEntregoFactura.value() ? "S" : "N");
    return c;
}

bool MFRMVentasFacturacionRenglonPedido::SolicitarCAEFactura() {
    std::string diferencia;
    documents::ComprobanteWSFE c = ArmarComprobanteElectronico(diferencia);
    if (!diferencia.empty()) {
        mensaje(diferencia);
        return false;
    }
    return PedirCAEComprobante(s_, c, SolicitarComprobante, FPLINumeroComprobante, FPDTFecha);
}

}  // namespace vouchers
