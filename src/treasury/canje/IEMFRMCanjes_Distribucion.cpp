// The canje's own-farm vouchers: its distribution lines, read at "Grabar" and written at the end of a new
// canje's save (posting/GrabarCanje), and removed at the end of its deletion, through the document kit's one
// writer with the canje's origin
// ("DCA"/"CCA", Baja_ComprobantesCaratulasEP). The canje is the document being distributed: its
// carátula the key of the rows, its branch the point of sale and entry branch of the internal vouchers,
// its date theirs, its currency and rate those of the entries kept in dollars.
#include "documents/TotalesDocumento.h"
#include "documents/distribution/GrabacionDistribucionEP.h"
#include "platform/os/Text.h"
#include "treasury/canje/IEMFRMCanjes.h"

namespace treasury::canje {

namespace {

std::string campoTexto(data::Recordset& rs, const char* columna) {
    const db::Value v = data::CampoSiHay(&rs, columna);
    return v.isNull() ? std::string() : os::Trim(v.toText());
}

}  // namespace

std::string IEMFRMCanjes::InformacionDistribucionBaja() {
    return PrefijoDistribucionBaja() + std::to_string(GL_Cla_CAR_CARATULA);
}

std::string IEMFRMCanjes::PrefijoDistribucionBaja() {
    // The canje's voucher type and code, each only when the code's row has it; its carátula follows.
    const std::string tipo = campoTexto(PR_Aux_CodComprobante, "TCC_TIPO");
    const std::string codigo = campoTexto(PR_Aux_CodComprobante, "TCC_CODIGO");
    std::string t = tipo;
    if (!codigo.empty()) t += "." + codigo;
    return t + "-C:";
}

DistribucionCanjeAGrabar IEMFRMCanjes::DistribucionAGrabar(std::int16_t sucursal) {
    DistribucionCanjeAGrabar d{DocumentoDistribucion(), PrefijoDistribucionBaja(), RenglonDistribucionEP};
    d.documento.Sucursal = d.documento.SucursalAuditoria = d.documento.PuntoVenta = d.documento.UenAsiento =
        sucursal;
    return d;
}

documents::DocumentoDistribucionEP IEMFRMCanjes::DocumentoDistribucion() {
    documents::DocumentoDistribucionEP d;
    d.Sucursal = GI_Cla_CAR_SUCURSAL;
    d.IdComprobante = GL_Cla_CAR_CARATULA;
    d.SucursalAuditoria = GI_Cla_CAR_SUCURSAL;
    d.PuntoVenta = GI_Cla_CAR_SUCURSAL;
    d.UenAsiento = GI_Cla_CAR_SUCURSAL;
    if (const std::optional<db::DateTime> f =
            db::DateTime::parse(std::string(os::trimSpaces(FmskFechaIngreso.text()))))
        d.Fecha = f->dateOnly();
    // The entries follow the journal's currency mode of the UEN being processed; in dollars they take
    // the canje's currency and rate.
    d.moneda.modo = documents::MonedaDistribucionEP::Modo::SegunSesion;
    d.moneda.Moneda = static_cast<std::int16_t>(documents::NumeroTexto(FintMoneda.value()));
    d.moneda.Cambio =
        db::Currency::parse(std::string(os::trimSpaces(FdblCambio.value()))).value_or(db::Currency{});
    d.InformacionBaja = InformacionDistribucionBaja();
    return d;
}

void IEMFRMCanjes::GrabarDistribucion() {
    CanjeAGrabar c;
    c.sucursal = GI_Cla_CAR_SUCURSAL;
    c.distribucion = DistribucionAGrabar(c.sucursal);
    treasury::canje::GrabarDistribucion(s_, c, GL_Cla_CAR_CARATULA);
}

void IEMFRMCanjes::BorrarEP() {
    treasury::canje::BorrarEP(s_, DocumentoDistribucion());
}

}  // namespace treasury::canje
