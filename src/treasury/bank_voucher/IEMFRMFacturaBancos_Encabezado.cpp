// A new bank voucher's header lookups: the bank concept with its accounting document, the bank, the
// bank account with its address, postal code, currency, rate and point of sale, and the postal code. A
// field left unchanged keeps its dependents; each lookup, chosen or cancelled, checks the field it fills.
#include "documents/EncabezadoTesoreria.h"
#include "documents/FormularioDocumento.h"
#include "documents/TotalesDocumento.h"
#include "forms/Libreria.h"
#include "forms/Validacion.h"
#include "forms/ValorControl.h"
#include "platform/os/Text.h"
#include "treasury/bank_voucher/IEMFRMFacturaBancos.h"
#include "treasury/library/Parametros.h"
#include "treasury/library/TablasReferencia.h"

namespace treasury::bank_voucher {

namespace {
std::string recortado(const std::string& t) {
    return std::string(os::trimSpaces(t));
}
}  // namespace

void IEMFRMFacturaBancos::ConectarEncabezado() {
    FmskConcepto.onGotFocus = [this] { ConceptoAnterior = FmskConcepto.unFmtText(); };
    FintBanco.onGotFocus = [this] { BancoAnterior = FintBanco.value(); };
    FtxtCuentaBanco.onGotFocus = [this] { CuentaBancariaAnterior = recortado(FtxtCuentaBanco.text()); };
    FmskConcepto.onLostFocus = [this] { FmskConcepto_LostFocus(); };
    FintBanco.onLostFocus = [this] { FintBanco_LostFocus(); };
    FtxtCuentaBanco.onLostFocus = [this] { FtxtCuentaBanco_LostFocus(); };
    ScmdAyuConcepto.onClick = [this] { ScmdAyuConcepto_Click(); };
    ScmdAyuBanco.onClick = [this] { ScmdAyuBanco_Click(); };
    ScmdAyuCuentaBanco.onClick = [this] { ScmdAyuCuentaBanco_Click(); };
    FtxtCodigoPostal.onLostFocus = [this] { FtxtCodigoPostal_LostFocus(); };
    ScmdAyuCodigoPostal.onClick = [this] { ScmdAyuCodigoPostal_Click(); };
}

// ---- the concept

void IEMFRMFacturaBancos::FmskConcepto_LostFocus() {
    forms::ConManejoError(host(), false, [&] {
        if (forms::CMCancelLostFocus(*this, FmskConcepto, {&ScmdAyuConcepto, &ScmdSalir})) return true;
        if (recortado(FmskConcepto.unFmtText()).empty()) {
            ScmdAyuConcepto_Click();
            return true;
        }
        if (!ValidarCampo(7, FmskConcepto, "Concepto de Egreso")) return true;
        if (FmskConcepto.unFmtText() != ConceptoAnterior) ResolverConcepto();
        return true;
    });
}

void IEMFRMFacturaBancos::ScmdAyuConcepto_Click() {
    forms::ConManejoError(host(), false, [&] {
        setMousePointer(ui::MousePointer::Hourglass);
        const long clase = McboTipoMovimiento.listIndex() < 0
                               ? 0
                               : McboTipoMovimiento.itemData(McboTipoMovimiento.listIndex());
        const auto fila = documents::ElegirEnAyuda(
            s_, *this, "MFRMAyuCodComprobante",
            {{"tipocomp", db::Value("MB")},
             {"tipoentidad", db::Value(ParametroIE(s_, "PAR_ENT_BANCOS").toInt32Or(0))},
             {"visionctacte", db::Value(0)},
             {"origen", db::Value(0)},
             {"conceptocaja", db::Value(0)},
             {"ingresoegreso", db::Value(0)},
             {"afectacion", db::Value("")},
             {"ClaseMov", db::Value(static_cast<std::int32_t>(clase))}});
        SfrmFondo.refresh();
        setMousePointer(ui::MousePointer::Default);
        if (fila) {
            ConceptoAnterior = FmskConcepto.unFmtText();
            std::string concepto =
                documents::ColumnaAyuda(*fila, "TCC_TIPO") + documents::ColumnaAyuda(*fila, "TCC_CODIGO");
            forms::CMAsignaControl(*this, FmskConcepto, false, "", concepto);
        }
        if (!ValidarCampo(7, FmskConcepto, "Concepto de Egreso")) return true;
        if (fila && !ResolverConcepto()) return true;
        FintBanco.setFocus();
        return true;
    });
}

// The concept's accounting document (the branch's for the code, else the code's): missing, the previous
// concept comes back; found, the lines and totals start afresh under it and "Desglose" proposes
// "1-Sin Desglose", locked there when the code carries its values' total to the current account.
bool IEMFRMFacturaBancos::ResolverConcepto() {
    const std::string valor = FmskConcepto.unFmtText();
    // Kept now: the box's focus coming back with the error box takes the refused concept as its own.
    const std::string anterior = ConceptoAnterior;
    const std::string tipo = recortado(valor.substr(0, std::min<std::size_t>(2, valor.size())));
    const std::string codigo = recortado(valor.size() > 2 ? valor.substr(2) : "");
    DocContable.clear();
    PR_Aux_DocContable.reset();
    PR_Aux_CodComprobanteSuc.reset();
    AbrirCodComprobanteSuc(s_, tipo, codigo, SucursalComprobante, PR_Aux_CodComprobanteSuc);
    for (const auto& [rs, columna] : {std::pair{&PR_Aux_CodComprobanteSuc, "CCO_DOCCONTABLE"},
                                      std::pair{&PR_Aux_CodComprobante, "TCC_DOCCONTABLE"}}) {
        const db::Value v = data::CampoSiHay(rs, columna);
        if (DocContable.empty() && !v.isNull()) DocContable = recortado(v.toText());
    }
    AbrirDocContable(s_, SucursalComprobante, DocContable, PR_Aux_DocContable);
    if (!data::TieneFila(&PR_Aux_DocContable)) {
        forms::ActivarEstadoError(*this, FmskConcepto, nullptr, nullptr, forms::SolapasVacias);
        host().msgBox("Documento Contable Inexistente: " + DocContable, ui::msg::Critical,
                      "Mensaje de Error");
        setMousePointer(ui::MousePointer::Default);
        forms::MostrarMensajeEstado(host());
        std::string previo = anterior;
        forms::CMAsignaControl(*this, FmskConcepto, false, "", previo);
        ConceptoAnterior = anterior;
        LlenarCampo(8);
        forms::DesactivarEstadoError(*this, FmskConcepto, nullptr, forms::SolapasVacias);
        return false;
    }
    ConceptoAnterior = valor;
    CodigoComprobante = codigo;
    LlenarCampo(9);
    HabilitarCuerpo();
    McboDesglose.setEnabled(true);
    std::string sinDesglose = "1";
    forms::CMAsignaControl(*this, McboDesglose, false, "", sinDesglose);
    const db::Value totales = data::CampoSiHay(&PR_Aux_CodComprobante, "TCC_CTACTE_TOTVALORES");
    if (!totales.isNull() && totales.toInt32Or(0) != 0) McboDesglose.setEnabled(false);
    return true;
}

// ---- the bank and its account

void IEMFRMFacturaBancos::FintBanco_LostFocus() {
    forms::ConManejoError(host(), false, [&] {
        if (forms::CMCancelLostFocus(*this, FintBanco, {&ScmdAyuBanco, &ScmdSalir})) return true;
        if (documents::NumeroTexto(FintBanco.value()) == 0) {
            ScmdAyuBanco_Click();
            return true;
        }
        if (!ValidarCampo(10, FintBanco, "Codigo de Banco")) return true;
        if (FintBanco.value() != BancoAnterior) DependientesBanco();
        return true;
    });
}

void IEMFRMFacturaBancos::ScmdAyuBanco_Click() {
    forms::ConManejoError(host(), false, [&] {
        setMousePointer(ui::MousePointer::Hourglass);
        const auto fila = documents::ElegirEnAyuda(s_, *this, "MFRMAyuBancos", {});
        SfrmFondo.refresh();
        setMousePointer(ui::MousePointer::Default);
        bool cambio = false;
        if (fila) {
            const std::string banco = documents::ColumnaAyuda(*fila, "BCO_CODIGO");
            cambio = banco != recortado(FintBanco.value());
            if (cambio) FintBanco.setValue(banco);
        }
        if (!ValidarCampo(10, FintBanco, "Codigo de Banco")) return true;
        if (cambio) DependientesBanco();
        FtxtCuentaBanco.setFocus();
        return true;
    });
}

// Another bank: its name, VAT condition and CUIT; the account of the previous one goes.
void IEMFRMFacturaBancos::DependientesBanco() {
    LlenarCampo(12);
    FtxtCuentaBanco.setText("");
    Ftxtnombrectabanco.setText("");
    LlenarCampo(21);
    LlenarCampo(22);
}

void IEMFRMFacturaBancos::FtxtCuentaBanco_LostFocus() {
    forms::ConManejoError(host(), false, [&] {
        if (forms::CMCancelLostFocus(*this, FtxtCuentaBanco, {&ScmdAyuCuentaBanco, &ScmdSalir})) return true;
        if (recortado(FtxtCuentaBanco.text()).empty()) {
            ScmdAyuCuentaBanco_Click();
            return true;
        }
        if (!ValidarCampo(13, FtxtCuentaBanco, "Codigo de Cuenta Bancaria")) return true;
        if (recortado(FtxtCuentaBanco.text()) != CuentaBancariaAnterior) DependientesCuenta();
        return true;
    });
}

void IEMFRMFacturaBancos::ScmdAyuCuentaBanco_Click() {
    forms::ConManejoError(host(), false, [&] {
        setMousePointer(ui::MousePointer::Hourglass);
        const auto fila = documents::ElegirEnAyuda(
            s_, *this, "MFRMAyuBancosCuentas",
            {{"Automatico", db::Value(false)}, {"codigobanco", db::Value(recortado(FintBanco.value()))}});
        SfrmFondo.refresh();
        setMousePointer(ui::MousePointer::Default);
        bool cambio = false;
        if (fila) {
            const std::string cuenta = documents::ColumnaAyuda(*fila, "BCT_CODIGOCTACTE");
            cambio = cuenta != FtxtCuentaBanco.text();
            if (cambio) FtxtCuentaBanco.setText(cuenta);
        }
        if (!ValidarCampo(13, FtxtCuentaBanco, "Cuenta Bancaria")) return true;
        if (cambio) DependientesCuenta();
        FtxtDomicilio.setFocus();
        return true;
    });
}

// Another account: its name, address, postal code, currency with its rate, and point of sale.
void IEMFRMFacturaBancos::DependientesCuenta() {
    LlenarCampo(15);
    LlenarCampo(16);
    CodigoPostalInterno = data::CampoSiHay(&PR_Aux_BancoCuenta, "BCT_SUCCODIGOPOSTAL").toInt32Or(0);
    LlenarCampo(17);
    LlenarCampo(18);
    LlenarCampo(20);
    LlenarCampo(23);
    documents::ReglaCambioMoneda(s_, *this, FdblCambio, MonedaComprobante, FmskFechaEmision);
    LlenarCampo(26);
    LlenarCampo(40);
}

// ---- the postal code

// An official code of one locality is taken; one of several, or none, opens the lookup.
void IEMFRMFacturaBancos::FtxtCodigoPostal_LostFocus() {
    forms::ConManejoError(host(), false, [&] {
        if (forms::CMCancelLostFocus(*this, FtxtCodigoPostal, {&ScmdAyuCodigoPostal, &ScmdSalir}))
            return true;
        LlenarCampo(19);
        CodigoPostalInterno = 0;
        if (PR_Aux_CodigoPostal && PR_Aux_CodigoPostal->recordCount() == 1)
            CodigoPostalInterno = (*PR_Aux_CodigoPostal)["CPT_CODIGO"].toInt32Or(0);
        if (!recortado(FtxtCodigoPostal.text()).empty() && CodigoPostalInterno == 0) {
            ScmdAyuCodigoPostal_Click();
            return true;
        }
        LlenarCampo(18);
        LlenarCampo(20);
        return true;
    });
}

// The lookup filtered by the typed code when it matched localities; unfiltered otherwise.
void IEMFRMFacturaBancos::ScmdAyuCodigoPostal_Click() {
    forms::ConManejoError(host(), false, [&] {
        setMousePointer(ui::MousePointer::Hourglass);
        const std::string oficial = recortado(FtxtCodigoPostal.text());
        const auto fila = documents::ElegirEnAyuda(
            s_, *this, "IEMFRMAyuCodigoPostal",
            {{"parcodigooficial", db::Value(data::TieneFila(&PR_Aux_CodigoPostal) ? oficial : "")}});
        SfrmFondo.refresh();
        setMousePointer(ui::MousePointer::Default);
        if (fila) {
            CodigoPostalInterno = db::Value(documents::ColumnaAyuda(*fila, "CPT_CODIGO")).toInt32Or(0);
            FtxtCodigoPostal.setText(documents::ColumnaAyuda(*fila, "CPT_CODIGOOFICIAL"));
        }
        if (!ValidarCampo(18, FtxtCodigoPostal, "Codigo Postal")) return true;
        LlenarCampo(18);
        LlenarCampo(20);
        McboIva.setFocus();
        return true;
    });
}

}  // namespace treasury::bank_voucher
