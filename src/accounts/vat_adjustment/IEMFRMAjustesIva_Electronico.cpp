// The CAE of a sales adjustment on an electronic book: the request filled from the form (the whole
// amount is VAT: one VAT item of base 0, net 0), asked before the save's transaction, and AFIP's
// number, date and CAE taken back into the form and the session.
#include "accounts/vat_adjustment/IEMFRMAjustesIva.h"
#include "business/CondicionIvaAFIP.h"
#include "documents/wsfe/AvisoCAE.h"
#include "documents/wsfe/SolicitarCAE.h"
#include "forms/ValorControl.h"
#include "platform/os/Text.h"

#include <cstdlib>

namespace accounts {

namespace {

std::string texto(const db::Value& v) {
    return v.toText();
}

// Takes the number at the start of the text and gives 0 when there is none; it does not report bad
// input.
double numero(const std::string& t) {
    return std::atof(os::Trim(t).c_str());
}

std::string soloDigitos(const std::string& t) {
    std::string d;
    for (char c : t)
        if (c >= '0' && c <= '9') d += c;
    return d;
}

// An empty or unreadable date gives a default DateTime, not an error.
db::DateTime fechaDe(IEMFRMAjustesIva& f, ui::MaskBox& m) {
    const std::string t = forms::CMObtieneValorControl(f, m, false, false, "AAAAMMDD");
    return db::DateTime::parse(t).value_or(db::DateTime{});
}

}  // namespace

// Besides the boxes it reads the voucher type, code and AFIP document from the session, and the
// identification type and VAT condition from RsCuenta, so all of these must be set before the
// call. The voucher number is not filled in: it comes back with the answer.
documents::ComprobanteWSFE IEMFRMAjustesIva::ArmarComprobanteElectronico() {
    documents::ComprobanteWSFE c;
    c.TipoComprobante = s_.GLO_TipoComprobante;
    c.CodigoComprobante = s_.GLO_CodigoComprobante;
    c.LetraComprobante = FtxtLetra.text();
    c.PtoVta = static_cast<std::int16_t>(std::atoi(FintSucursal.value().c_str()));
    c.CbteFch = fechaDe(*this, FmskFechaEmision);
    c.FchVtoPago = fechaDe(*this, FmskFechaVencimiento);
    c.CbteTipo = s_.GLO_DocContableAFIP;
    c.DocTipo = os::Trim(texto(data::CampoSiHay(&RsCuenta, "MAE_CODIGOIDENTIFICACION")));
    c.DocNro = soloDigitos(FmskCuit.unFmtText());
    c.Concepto = 3;
    const double total = numero(FdblTotalesGenNeto.value());
    c.ImpTotal = total;
    c.ImpIVA = total;
    c.CondicionIVAReceptorId = business::ObtenerIdCondicionIvaAFIP(
        s_, static_cast<std::int16_t>(data::CampoSiHay(&RsCuenta, "MAE_SITUACIONIVA").toInt32Or(0)));
    documents::CLS_ItemIvaWSFE iva;
    iva.IvaAlic(db::Value(os::Trim(FdblPorcentajeIva.value())));
    iva.IvaBaseImp(db::Value(0.0));
    iva.IvaImporte(db::Value(total));
    c.Iva.push_back(iva);
    return c;
}

bool IEMFRMAjustesIva::ObtenerCAE() {
    // Reset before asking, so that a refused request cannot leave the previous voucher's CAE and
    // due date in the session.
    s_.GLO_CAEComprobante = "00000000000000";
    s_.GLO_VencimientoCAE = db::DateTime::date(1980, 1, 1);
    documents::ComprobanteWSFE c = ArmarComprobanteElectronico();
    // After an earlier authorization the box shows AFIP's date, not the one asked for. If the user
    // has not changed it, the request repeats the original date: asked for the 10th, answered with
    // the 12th, asked again with the 10th.
    if (CAEAjuste.CbteNro != 0 && c.CbteFch == CAEAjuste.FechaAfip) c.CbteFch = CAEAjuste.FechaPedida;
    const db::DateTime pedida = c.CbteFch;
    CAEAjuste = CAEAutorizado{};
    // SolicitarComprobante, when set, takes the place of the service call. Either one returns
    // number, date and CAE in c.
    const bool ok = SolicitarComprobante ? SolicitarComprobante(c) : documents::SolicitarCAE(s_, c);
    if (!ok) {
        documents::AvisarCAENoObtenido(s_, c);
        ScmdGrabar.setEnabled(true);
        setMousePointer(ui::MousePointer::Default);
        return false;
    }
    FintComprobante.setValue(std::to_string(c.CbteNro));
    std::string fecha = c.CbteFch.dateOnly().yyyymmdd();
    forms::CMAsignaControl(*this, FmskFechaEmision, false, "AAAAMMDD", fecha);
    s_.GLO_CAEComprobante = c.CAE;
    s_.GLO_VencimientoCAE = c.CAEFchVto;
    // Both dates are kept, since the next call compares the box with AFIP's date to decide whether
    // to go back to the requested one.
    CAEAjuste = {c.CbteTipo, c.PtoVta, c.CbteNro, pedida, c.CbteFch.dateOnly()};
    return true;
}

}  // namespace accounts
