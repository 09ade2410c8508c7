// The save of a received voucher: "&Aceptar" in entry, modification and deletion, and GrabarForm, the
// one transaction on Graba_conexion that takes the numbers and runs every writer and remover in the
// fixed order of its mode, writes the audit row and commits or rolls back. A failure shows the step's
// box and then the save's, leaves nothing in the database and keeps the form as the user typed it.
#include "business/journal/Asientos.h"
#include "data/Bloqueos.h"
#include "data/Grabacion.h"
#include "data/Numeradores.h"
#include "data/Recordset.h"
#include "documents/GrabacionComprobante.h"
#include "documents/posting/TablasTerceros.h"
#include "forms/Validacion.h"
#include "forms/ValorControl.h"
#include "platform/os/Text.h"
#include "treasury/library/Asientos.h"
#include "treasury/library/Monedas.h"
#include "treasury/library/Parametros.h"
#include "vouchers/received/MFRMFacturaVarios.h"

#include <initializer_list>
#include <stdexcept>

namespace vouchers {

namespace {

using db::Value;

constexpr const char* kSalto = "\r\n";

}  // namespace

// ---- the Accept button

void MFRMFacturaVarios::ScmdGrabar_Click() {
    const std::initializer_list<ui::Control*> botones = {&SfrmFondo, &ScmdGrabar, &ScmdRehacer, &ScmdSalir};
    const auto habilitar = [&] {
        for (ui::Control* c : botones) c->setEnabled(true);
        ScmdVencimientos.setEnabled(false);
    };
    const bool vencimientos = ScmdVencimientos.enabled();
    try {
        SfrmFondo.refresh();
        if (Action == 1) CalcularSubtotales();
        if (!ValidarForm()) return;
        if (Action == 1) {
            const std::string vtoCai =
                forms::CMObtieneValorControl(*this, FmskVencimientoCai, false, false, "AAAAMMDD");
            const std::string emision =
                forms::CMObtieneValorControl(*this, FmskFechaEmision, false, false, "AAAAMMDD");
            if (!vtoCai.empty() && db::DateTime::parse(vtoCai) && db::DateTime::parse(emision) &&
                emision > vtoCai &&
                host().msgBox("El CAI del Comprobante se encuentra vencido. ¿ Desea Continuar ?",
                              ui::msg::YesNo | ui::msg::Exclamation | ui::msg::DefaultButton2,
                              "Mensaje de Advertencia") != ui::MsgResult::Yes)
                return;
        }
        if (Action == 2 && GLO_CantDistribucionEP() > 0 &&
            host().msgBox(
                "Ud. va a modificar un Comprobante que tiene Distribución en Exp.Propias. Desea continuar ?",
                ui::msg::YesNo, "") != ui::MsgResult::Yes)
            return;
        if (Action == 1 || Action == 2) {
            for (ui::Control* c : botones) c->setEnabled(false);
            ScmdVencimientos.setEnabled(false);
        }
        const ResultadoGrabacion r = GrabarForm();
        if (Action == 1 || Action == 2) habilitar();
        // A failed save keeps the voucher as the user typed it, to be mended and saved again.
        if (r == ResultadoGrabacion::Fallido) {
            ScmdVencimientos.setEnabled(vencimientos);
            if (isVisible() && ScmdGrabar.visible()) ScmdGrabar.setFocus();
            return;
        }
        if (Action == 1 && !altaseleccion) {
            Reinicializar();
            habilitar();
            ftxtprimerfoco.setFocus();
            if (!forms::EsControlActivo(*this, McboFacturaa)) McboFacturaa.setFocus();
            return;
        }
        if (Action == 1) {
            const bool sinPreset = FI_UenCuenta == 0 && FI_CodigoCuenta == 0 && FI_Beneficiario.empty() &&
                                   FI_Domicilio.empty() && FI_Cuit.empty() && FI_Referencia.empty() &&
                                   FI_CodigoPostal == 0;
            if (sinPreset) {
                FI_Beneficiario = FtxtNombreCuenta.text();
                FI_Domicilio = FtxtDomicilio.text();
                FI_CodigoPostal = CodigoPostalEntidad;
                const long iva = McboIva.listIndex() < 0 ? 2 : McboIva.itemData(McboIva.listIndex());
                FI_CodigoIva = static_cast<std::uint8_t>(iva < 0 || iva > 255 ? 2 : iva);
                FI_Cuit = FmskCuit.unFmtText();
                FI_Referencia = FtxtReferencia.text();
            }
            if (!FmskCuit.unFmtText().empty() && FmskCuit.unFmtText() != FI_Cuit)
                FI_Cuit = FmskCuit.unFmtText();
        }
        // The key read by the caller survives the leaving.
        const std::int16_t sucursal = GI_Cla_CAR_SUCURSAL;
        const std::int32_t comprobante = GL_Cla_CAR_COMPROBA;
        ScmdSalir_Click();
        GI_Cla_CAR_SUCURSAL = sucursal;
        GL_Cla_CAR_COMPROBA = comprobante;
    } catch (const std::exception& e) {
        if (Action == 1 || Action == 2) habilitar();
        forms::MostrarError(host(), e, "SCMDGrabar_");
    }
}

// ---- the save

MFRMFacturaVarios::ResultadoGrabacion MFRMFacturaVarios::GrabarForm() {
    if (Action == 3 &&
        host().msgBox("Está a punto de Eliminar el siguiente Movimiento." + std::string(kSalto) +
                          FintComprobante.text(),
                      ui::msg::OKCancel, "Eliminar Comprobante de Compras") != ui::MsgResult::OK)
        return ResultadoGrabacion::Cancelado;
    const bool varios =
        McboFacturaa.listIndex() >= 0 && McboFacturaa.itemData(McboFacturaa.listIndex()) == facturaa::Varios;
    const auto cuentasCorrientes = [&] { varios ? ActCtasCtesVarios() : ActCtasCtes(); };
    // Every step of the mode written, or nothing: a numerator that gave no number has said why.
    const auto pasos = [&] {
        if (Action == 1) {
            IdComprobante = 0;
            documents::NumerosTerceros numeros;
            const bool numerado = documents::TomarNumerosTerceros(s_, SucursalComprobante, numeros);
            AsientoIngreso = numeros.asiento;
            if (numerado) {
                IdComprobante = numeros.orden;
                GI_Cla_CAR_SUCURSAL = SucursalComprobante;
                GL_Cla_CAR_COMPROBA = numeros.orden;
                GrabarMaestro();
                SsprDCContabilidad_GrabarDetalle();
                cuentasCorrientes();
                GrabarAsiento();
                GrabarRetenciones();
                Auditoria("A");
                GrabarDistribucion();
                GrabarOCC();
                return true;
            }
            return false;
        }
        if (Action == 2) {
            SucursalComprobante = GI_Cla_CAR_SUCURSAL;
            IdComprobante = GL_Cla_CAR_COMPROBA;
            AsientoIngreso = data::CampoRecordset(PR_Mae_ComprobTerceros, "TCE_ASIENTOINGRESO").toInt32Or(0);
            if (PeriodoIvaCerrado) {
                // A closed VAT month keeps the header, the movements and the withholdings.
                BorrarDetalle();
                BorrarAsientoAnterior();
                BorrarEP();
                SsprDCContabilidad_GrabarDetalle();
                RegrabarAsiento();
                Auditoria("M");
                GrabarDistribucion();
            } else {
                BorrarMaestro();
                BorrarDetalle();
                BajaCtaCte();
                BorrarAsientoAnterior();
                BorrarRetenciones();
                BorrarEP();
                GrabarMaestro();
                SsprDCContabilidad_GrabarDetalle();
                cuentasCorrientes();
                GrabarAsiento();
                GrabarRetenciones();
                Auditoria("M");
                GrabarDistribucion();
            }
            return true;
        }
        if (Action == 3) {
            BorrarMaestro();
            BorrarDetalle();
            BajaCtaCte();
            const std::int32_t asiento =
                data::CampoRecordset(PR_Mae_ComprobTerceros, "TCE_ASIENTOINGRESO").toInt32Or(0);
            // A branch without entries stored 0: there is no entry to take away.
            if (asiento > 0) {
                business::LAPL_NORAX motor(s_, treasury::ParametrosContablesSesion(s_));
                const auto sucursal = static_cast<std::int16_t>(
                    data::CampoRecordset(PR_Mae_ComprobTerceros, "TCE_SUCURSAL").toInt32Or(0));
                if (!motor.BajaLogicaAsiento(sucursal, asiento))
                    throw std::runtime_error("BajaLogicaAsiento");
            }
            BorrarRetenciones();
            Auditoria("B");
            BorrarEP();
            BorrarOCC();
            return true;
        }
        return false;
    };
    const bool grabado = documents::GrabarComprobanteTerceros(
        *this, s_, Action == 1, pasos, &EstadoGrabacion, FintOrden,
        {GI_Cla_CAR_SUCURSAL, GL_Cla_CAR_COMPROBA, IdComprobante, AsientoIngreso});
    return grabado ? ResultadoGrabacion::Grabado : ResultadoGrabacion::Fallido;
}

void MFRMFacturaVarios::Auditoria(const std::string& operacion) {
    try {
        documents::NoveAuditoria(s_, {Value("A"), Value(operacion), Value(GI_Cla_CAR_SUCURSAL),
                                      Value(s_.GLO_Usuario), Value(InformacionAuditoria()),
                                      Value("Comprobante de Terceros"), Value("Caja y Contabilidad")});
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e, "MFRMFacturaVarios_Auditoria_");
        throw;
    }
}

}  // namespace vouchers
