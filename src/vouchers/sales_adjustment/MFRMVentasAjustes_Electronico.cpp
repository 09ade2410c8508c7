// The note on an electronic book: AFIP's voucher type and the output choice, the request record
// filled from the note (VAT item, tax items, associated vouchers or period, optional data) and the
// answer taken back into the form. The request runs before the save's transaction.
#include "business/CondicionIvaAFIP.h"
#include "business/journal/Comprobantes.h"
#include "documents/due_dates/PlanVencimientos.h"
#include "platform/db/Rounding.h"
#include "platform/os/Text.h"
#include "vouchers/ComprobanteElectronico.h"
#include "vouchers/sales_adjustment/MFRMVentasAjustes.h"

#include <cstdlib>

namespace vouchers {
namespace {

double redondear(double v) {
    return db::roundHalfEven(v, 2);
}

}  // namespace

// The output frame shows only with the mail service on; the type follows the note's side and
// whether the account discriminates VAT ("TA"/"TB" crediting, "BA"/"BB" debiting), and a changed
// type loads its own book.
bool MFRMVentasAjustes::PrepararComprobanteElectronico() {
    if (!SSFRPantallaImpresora.visible()) {
        if (s_.GLO_EnvioEmail != "S") {
            SOPTPantalla.setValue(true);
        } else {
            SSFRPantallaImpresora.setVisible(true);
            (SalidaElectronicaDefecto == "M" ? SOPTMail : SOPTPantalla).setValue(true);
        }
    }
    const std::string& lado = s_.GLO_AfectacionComprobante;
    if (lado != "H" && lado != "D") return true;
    const std::string tipo = std::string(lado == "H" ? "T" : "B") + (DiscriminaIVA ? "A" : "B");
    if (s_.GLO_TipoComprobante == tipo) return true;
    s_.GLO_TipoComprobante = tipo;
    s_.GLO_LetraComprobante = " ";
    return cargarTalonario();
}

documents::ComprobanteWSFE MFRMVentasAjustes::ArmarComprobanteElectronico() {
    documents::ComprobanteWSFE c;
    c.TipoComprobante = s_.GLO_TipoComprobante;
    c.CodigoComprobante = FTXTCodigoComprobante.text();
    c.LetraComprobante = FTXTLetracomprobante.text();
    c.PtoVta = static_cast<std::int16_t>(std::atoi(FPLISucursal.value().c_str()));
    c.CbteFch = fechaNota();
    c.FchVtoPago = documents::LeerPlanVencimientos(s_).PrimerVencimiento(c.CbteFch);
    c.CbteTipo = s_.GLO_DocContableAFIP;
    c.DocTipo = os::Trim(FPLIDNICUIT.value());
    c.DocNro = SoloDigitos(FMSKDnicuit.value());
    c.Concepto = 3;
    // The note's amounts are in pesos whatever its currency: AFIP gets them at rate 1.
    const double percIVA = NumeroTexto(FPDSPercIVa.value()), percIIBB = NumeroTexto(FPDSPercIIBB.value());
    c.ImpTotal = NumeroTexto(FPDSTotal.value());
    c.ImpTotConc = 0;
    c.ImpNeto = Totales.NetoGravado;
    c.ImpOpEx = Totales.NetoNoGravado;
    c.ImpTrib = redondear(Totales.ImporteAcrecentamiento + percIVA + percIIBB);
    c.ImpIVA = Totales.ImporteIVA;
    c.CondicionIVAReceptorId = business::ObtenerIdCondicionIvaAFIP(
        s_, static_cast<std::int16_t>(RsCuenta.eof() ? 0 : RsCuenta["MAE_SITUACIONIVA"].toInt32Or(0)));

    documents::CLS_ItemIvaWSFE iva;
    iva.IvaAlic(db::Value(Totales.AlicuotaIVA));
    iva.IvaBaseImp(db::Value(Totales.NetoGravado));
    iva.IvaImporte(db::Value(Totales.ImporteIVA));
    c.Iva.push_back(iva);

    if (Totales.ImporteAcrecentamiento != 0)
        AgregarTributo(c, 1, "IVA No Categorizado", redondear(TasaAdicional * Totales.AlicuotaIVA / 100),
                       redondear(Totales.BaseAcrecentamiento), Totales.ImporteAcrecentamiento);
    if (percIVA != 0)
        AgregarTributo(c, 1, "Percepción de IVA", TasaPercepcionIVA, redondear(Totales.BasePercepcionIVA),
                       percIVA);
    if (percIIBB != 0) AgregarTributosIIBB(c, FSPRPercepciones, [](double v) { return v; });

    const auto& diferencias = s_.GLO_DifCambioSeleccionadas;
    if (automatica() && !diferencias.empty()) {
        const data::DiferenciaCambioSeleccionada& primera = diferencias.front();
        if (business::VerificarDocContableAFIP(s_, primera.TipoComprobante, primera.PuntoVenta)) {
            for (const data::DiferenciaCambioSeleccionada& d : diferencias)
                AgregarAsociado(c, TipoAFIPTalonario(s_, d.TipoComprobante, d.PuntoVenta, 2), d.PuntoVenta,
                                d.Numero, s_.GLO_CuitEmpresa, d.Fecha.ddmmyyyy());
        } else {
            c.PeriodoAsocFchDesde = c.PeriodoAsocFchHasta = primera.Fecha.yyyymmdd();
        }
    }

    if (MLBLComprobanteFCE.visible()) {
        AgregarOpcionalesFCE(c, MCBXFEMipymeComercializa, CbuEmpresa, AliasCbuEmpresa);
        AgregarOpcional(c, 22, "N");
    }
    return c;
}

bool MFRMVentasAjustes::SolicitarCAEAjuste() {
    if (!PrepararComprobanteElectronico()) return false;
    documents::ComprobanteWSFE c = ArmarComprobanteElectronico();
    if (!PedirCAEComprobante(s_, c, SolicitarComprobante, FPLINumeroComprobante, FPDTFecha)) return false;
    caeAjuste_ = {c.CbteTipo, c.PtoVta, c.CbteNro};
    return true;
}

}  // namespace vouchers
