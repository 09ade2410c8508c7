// Taking the value a new rejection is about: named by its number or picked in the cheque lookup, read
// and accepted by field 12, then the header's value fields, the three sides it came in or went out by,
// the reference, the total, the rejection's voucher code and accounting document, and the lock that keeps
// another station from rejecting the same value meanwhile.
#include "data/Bloqueos.h"
#include "documents/EncabezadoTesoreria.h"
#include "documents/TotalesDocumento.h"
#include "forms/Libreria.h"
#include "forms/Validacion.h"
#include "forms/ValorControl.h"
#include "platform/os/Text.h"
#include "security/Permisos.h"
#include "treasury/library/DocumentosCheque.h"
#include "treasury/library/TablasReferencia.h"
#include "treasury/rejection/IEMFRMRechazosCheques.h"

#include <initializer_list>
#include <string>

namespace treasury::rejection {

namespace {

constexpr const char* kBase = "BASE_DE_DATOS";
constexpr const char* kTarea = "Rechazo de Cheques";

std::string recortado(const std::string& t) {
    return std::string(os::trimSpaces(t));
}
std::string texto(const db::Value& v) {
    return v.toText();
}

}  // namespace

void IEMFRMRechazosCheques::ConectarCheque() {
    FtxtCheque.onGotFocus = [this] { ChequeAlEntrar = FtxtCheque.text(); };
    FtxtCheque.onLostFocus = [this] { FtxtCheque_LostFocus(); };
    ScmdAyuCheques.onClick = [this] { ScmdAyuCheques_Click(); };
}

void IEMFRMRechazosCheques::FtxtCheque_LostFocus() {
    forms::ConManejoError(host(), false, [&] {
        if (forms::CMCancelLostFocus(*this, FtxtCheque, {&ScmdAyuCheques, &ScmdSalir})) return true;
        if (FtxtCheque.text().empty()) {
            ScmdAyuCheques_Click();
            return true;
        }
        // An unchanged number is not read again.
        if (FtxtCheque.text() == ChequeAlEntrar) return true;
        if (ValidarCampo(12, FtxtCheque, "Numero de Cheque/Cupon")) CargarCheque();
        return true;
    });
}

void IEMFRMRechazosCheques::ScmdAyuCheques_Click() {
    if (!permisos::VerificarPermisoTransaccion(s_, s_.GLO_Subsistema, name(), "ScmdAyuCheques", 0)) return;
    bool detenido = false;
    forms::ConManejoError(host(), false, [&] {
        setMousePointer(ui::MousePointer::Hourglass);
        const auto fila = documents::ElegirEnAyuda(s_, *this, "MFRMAyuCheques",
                                                   {{"FI_ClaseValor", db::Value::byte(ClaseValor())},
                                                    {"Sucursal", db::Value(std::int16_t{0})},
                                                    {"codigobanco", db::Value(NumeroCaja(FintBanco))},
                                                    {"clasecheque", db::Value(std::int16_t{-1})},
                                                    {"origencheque", db::Value(std::int16_t{-1})},
                                                    {"Contexto", db::Value::byte(2)}});
        SfrmFondo.refresh();
        if (fila) {
            std::string banco = documents::ColumnaAyuda(*fila, "DOC_EMISOR");
            const std::string numero = documents::ColumnaAyuda(*fila, "DOC_NUMERODOC");
            if (banco != recortado(FintBanco.value()) || numero != FtxtCheque.text()) {
                forms::CMAsignaControl(*this, FintBanco, false, "", banco);
                if (!ValidarCampo(9, FintBanco, "Codigo de Banco")) {
                    detenido = true;
                    return true;
                }
                LlenarCampo(11, &FtxtNombreBanco);
                FtxtCheque.setText(numero);
                ChequeAlEntrar = numero;
                if (!ValidarCampo(12, FtxtCheque, "Numero de Cheque/Cupon") || !CargarCheque()) {
                    detenido = true;
                    return true;
                }
            }
        }
        return true;
    });
    setMousePointer(ui::MousePointer::Default);
    if (detenido) return;
    if (!FtxtCheque.text().empty())
        FdblComision.setFocus();
    else
        FtxtCheque.setFocus();
}

// The focus back on the number, the message (if any) under the error state.
void IEMFRMRechazosCheques::VolverACheque(const std::string& mensaje) {
    forms::ActivarEstadoError(*this, FtxtCheque, &ftxtprimerfoco, &Stabsolapas, documents::SolapasDe(*this));
    if (!mensaje.empty()) host().msgBox(mensaje, ui::msg::Critical, "Mensaje de Error");
    forms::DesactivarEstadoError(*this, FtxtCheque, &Stabsolapas, documents::SolapasDe(*this));
}

bool IEMFRMRechazosCheques::CargarCheque() {
    return forms::ConManejoError(host(), false, [&] {
        // Table A: the header's value fields.
        LlenarCamposValor();
        for (ui::Control* c :
             std::initializer_list<ui::Control*>{&FintMoneda, &FdblTotalMoneda, &FdblCambio, &FdblTotalPesos})
            c->setEnabled(false);
        const db::Value o = data::CampoSiHay(&PR_Aux_Documento, "DOC_ORIGENDOC");
        const db::Value e = data::CampoSiHay(&PR_Aux_Documento, "DOC_ESTADODOC");
        const int origen = o.isNull() ? -1 : o.toInt32(), estado = e.isNull() ? -1 : e.toInt32();
        // Table B: the side the value came in by (a received value) and the one it went out by.
        TomarLado(LadoIngreso, solapa::Ingreso, origen == kOrigenDocTerceros);
        TomarLado(LadoSalida, solapa::Salida, estado == kEstadoDocSalida);
        // Table C: the bank account of a deposited value or of the company's own cheque.
        if (origen == kOrigenDocPropio || estado == kEstadoDocDepositado) {
            HabilitarSolapa(solapa::CuentaBancaria);
            // The bank movement falls due on the entry date (field 80 given the value's row).
            for (int campo = 71; campo <= 83; ++campo)
                LlenarCampo(campo, ControlCtaBan(campo), campo == 80 ? &PR_Aux_Documento : nullptr);
            for (ui::Control* c : std::initializer_list<ui::Control*>{&FintSucursalCtaBan, &FtxtBoletaCtaBan,
                                                                      &FmskFechaCarCtaBan, &FintBancoCtaBan,
                                                                      &FtxtCtaCteCtaBan})
                c->setEnabled(false);
            FmskVenCtaBan.setEnabled(true);
        } else {
            DeshabilitarSolapa(solapa::CuentaBancaria);
        }
        FtxtReferencia.setText(TextoReferencia());
        FdblValoresTotal.setValue(
            (documents::MontoCaja(FdblTotalPesos) + documents::MontoCaja(FdblComision)).toString());
        // The rejection's voucher code: back to a supplier's account, to a sundry payee, or to the bank.
        CodigoComprobante = estado == kEstadoDocSalida       ? (CuentaFijada(LadoSalida) ? "CU" : "VA")
                            : estado == kEstadoDocDepositado ? "BA"
                                                             : "";
        AbrirCodComprobante(s_, TipoComprobante, CodigoComprobante, PR_Aux_CodComprobante);
        if (!data::TieneFila(&PR_Aux_CodComprobante)) {
            VolverACheque("Codigo de Comprobante Inexistente: " + CodigoComprobante);
            return false;
        }
        DocContable = texto(data::CampoSiHay(&PR_Aux_CodComprobante, "TCC_DOCCONTABLE"));
        AbrirDocContable(s_, SucursalComprobante, DocContable, PR_Aux_DocContable);
        if (!data::TieneFila(&PR_Aux_DocContable)) {
            VolverACheque("Documento Contable Inexistente: " + DocContable);
            return false;
        }
        return BloquearCheque();
    });
}

// The lock moves to the value on screen; a refused one leaves no key, so nothing of another station's
// is released later.
bool IEMFRMRechazosCheques::BloquearCheque() {
    if (!ClaveBloqueoDocumento.empty()) {
        data::IEDesbloquearReg(s_, kBase, "IEDOCUMENTOS", ClaveBloqueoDocumento);
        ClaveBloqueoDocumento.clear();
    }
    const std::string clave = ArmarClaveBloqueoCheque(ClaseValor(), NumeroCaja(FintBanco), FtxtCheque.text());
    if (!data::IEBloquearRegPuesto(s_, kBase, "IEDOCUMENTOS", clave, kTarea)) {
        VolverACheque("");
        return false;
    }
    ClaveBloqueoDocumento = clave;
    return true;
}

// A side the value passed by: filled from its carátula, the account locked when the document named
// one, the note emptied for the user; otherwise switched off.
void IEMFRMRechazosCheques::TomarLado(Lado& l, int n, bool aplica) {
    if (!aplica) {
        DeshabilitarSolapa(n);
        return;
    }
    HabilitarSolapa(n);
    const int base = l.primerCampo;
    ui::Control* controles[] = {nullptr,      &l.sucursal,     &l.nombreSucursal, &l.comprobante,
                                &l.fecha,     &l.codComp,      &l.nombreCodComp,  &l.referencia,
                                &l.uenCuenta, &l.codigoCuenta, nullptr,           &l.nombreCuenta};
    for (int d = 0; d <= 11; ++d)
        LlenarCampo(base + d, controles[d], d == 8 || d == 9 ? &l.caratula : nullptr);
    const bool cuenta = CuentaFijada(l);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&l.uenCuenta, &l.codigoCuenta, &l.ayudaCuenta})
        c->setEnabled(!cuenta);
    LimpiarNota(l, true);
}

// The note's fields emptied (and enabled, or locked when the side has no account).
void IEMFRMRechazosCheques::LimpiarNota(Lado& l, bool habilitar) {
    for (ui::TextBox* t : {&l.nombreNota, &l.detalle, &l.nombreMoneda}) t->setText("");
    for (ui::MaskBox* m : {&l.codNota, &l.vencimiento}) m->setText("");
    l.agrupacion.clear();
    l.agrupacion.setListIndex(-1);
    l.agrupacion.setText("");
    l.codigoMoneda.setValue("0");
    l.cambio.setValue("1");
    l.importe.setValue("0");
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&l.codNota, &l.ayudaNota, &l.agrupacion, &l.detalle,
                                             &l.vencimiento, &l.codigoMoneda, &l.ayudaMoneda, &l.cambio})
        c->setEnabled(habilitar);
}

ui::Control* IEMFRMRechazosCheques::ControlCtaBan(int campo) {
    switch (campo) {
        case 71:
            return &FintSucursalCtaBan;
        case 72:
            return &FtxtSucursalCtaBan;
        case 73:
            return &FtxtBoletaCtaBan;
        case 74:
            return &FmskFechaCarCtaBan;
        case 75:
            return &FintBancoCtaBan;
        case 76:
            return &FtxtBancoCtaBan;
        case 77:
            return &FtxtCtaCteCtaBan;
        case 79:
            return &FtxtDenCtaCteCtaBan;
        case 80:
            return &FmskVenCtaBan;
        case 81:
            return &FtxtMonedaCtaBan;
        case 82:
            return &FtxtdebcreCtaBan;
        case 83:
            return &FdbldebcreCtaBan;
        default:
            return nullptr;
    }
}

// "RZO. CH." (a coupon "RZO. CUP."), the value's side and key, then where it went: the deposit, or the
// account it came from (or went to, for an own cheque), or a sundry payee's name.
std::string IEMFRMRechazosCheques::TextoReferencia() {
    const std::uint8_t clase = ClaseValor();
    const std::string prefijo = clase == 11 || clase == 12 ? "RZO. CUP." : "RZO. CH.";
    const std::string valor = recortado(FintBanco.value()) + "-" + FtxtCheque.text();
    const db::Value o = data::CampoSiHay(&PR_Aux_Documento, "DOC_ORIGENDOC");
    const int origen = o.isNull() ? -1 : o.toInt32();
    const auto entrega = [&](const Lado& l) {
        const std::string nombre = recortado(l.nombreCuenta.text());
        return CuentaFijada(l) ? "-ENT: " + recortado(l.uenCuenta.value()) + "-" +
                                     recortado(l.codigoCuenta.value()) + "-" + nombre
                               : "-ENT: VARIOS-" + nombre;
    };
    if (origen == kOrigenDocTerceros) {
        const std::string destino = !recortado(FtxtBoletaCtaBan.text()).empty()
                                        ? "-DEP: " + recortado(FintBancoCtaBan.value()) + "-" +
                                              recortado(FtxtCtaCteCtaBan.text()) + "-" +
                                              recortado(FtxtBoletaCtaBan.text())
                                        : entrega(LadoIngreso);
        return prefijo + "-TER-" + valor + destino;
    }
    if (origen == kOrigenDocPropio) return prefijo + "-PRO-" + valor + entrega(LadoSalida);
    return prefijo + valor;
}

}  // namespace treasury::rejection
