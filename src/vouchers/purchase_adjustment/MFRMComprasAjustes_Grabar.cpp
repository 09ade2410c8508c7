// The save of a note (SCMDGrabar): in mode "A" the checks, then the note's record saved by
// purchase_adjustment/posting/GrabarAjusteCompra (every write and the audit row in one transaction on
// Graba_conexion; in mode "B" the deletion of every row of the note and its journal entry marked
// deleted). A refused or failed save keeps the form as it was typed, with the instalments, for another
// try.
#include "business/ValidacionesComprobante.h"
#include "documents/due_dates/PlanVencimientos.h"
#include "platform/db/Rounding.h"
#include "platform/os/Text.h"
#include "treasury/library/Monedas.h"
#include "vouchers/GrabacionAjuste.h"
#include "vouchers/purchase_adjustment/MFRMComprasAjustes.h"
#include "vouchers/purchase_adjustment/posting/GrabarAjusteCompra.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace vouchers {
namespace {

constexpr const char* kAtencion = "Atención";

std::string dosDecimales(double v) {
    char t[40];
    std::snprintf(t, sizeof t, "%.2f", v);
    return t;
}

}  // namespace

bool MFRMComprasAjustes::ValidarGrabacion() {
    auto aviso = [&](const std::string& texto, ui::Control& foco) {
        host().msgBox(texto, ui::msg::Exclamation, kAtencion);
        foco.setFocus();
        return false;
    };
    if (business::LetraRequiereCAI(FTXTLetracomprobante.text())) {
        if (os::Trim(FTXTCAI.text()).empty()) return aviso("Valor invalido", FTXTCAI);
        const std::string fiscal = os::Trim(FTXTCompFiscal.text());
        if (fiscal != "S" && fiscal != "N") return aviso("Valor invalido", FTXTCompFiscal);
        if (!ValidarVencimientoCAI(camposCAI())) {
            FPDTVtoCAI.setFocus();
            return false;
        }
    }
    const std::optional<db::DateTime> fecha = db::DateTime::parse(FPDTFecha.text());
    if (fecha) {
        std::string detalle;
        std::string hallado;
        // The CUIT as the accounts keep it: the masked text of the field would never match a stored one.
        const std::string cuit = RsCuenta.eof() || RsCuenta["MAE_DNICUIT"].isNull()
                                     ? os::Trim(FMSKDnicuit.unFmtText())
                                     : os::Trim(RsCuenta["MAE_DNICUIT"].toText());
        try {
            hallado = business::BuscarComprobanteDuplicado(
                s_, FTXTLetracomprobante.text(),
                static_cast<std::int16_t>(std::atoi(FPLISucursal.value().c_str())),
                static_cast<std::int32_t>(std::atol(FPLINumeroComprobante.value().c_str())),
                fecha->dateOnly(), s_.GLO_ClaseMovimiento, cuit, detalle);
        } catch (const std::exception& e) {
            // A duplicate that cannot be ruled out is not saved.
            forms::MostrarError(host(), e);
            return false;
        }
        if (!hallado.empty()) {
            const std::string texto = "Hay Comprobantes que ya se encuentran Registrados: \r" + detalle;
            if (hallado == "D") return aviso(texto, FPLINumeroComprobante);
            if (host().msgBox(texto + "\r\rEstá seguro que desea CONTINUAR..?",
                              ui::msg::YesNo + ui::msg::Question + ui::msg::DefaultButton2,
                              kAtencion) != ui::MsgResult::Yes) {
                FPLINumeroComprobante.setFocus();
                return false;
            }
        }
    }
    if (!fecha) {
        FPDTFecha.setFocus();
        return false;
    }
    const double total = NumeroTexto(FPDSTotal.value());
    {
        const documents::PlanVencimientos plan = documents::LeerPlanVencimientos(s_);
        auto moneda = [](const ui::ComboBox& c) {
            return c.listIndex() >= 0 ? c.itemData(c.listIndex()) : 0;
        };
        if (!plan.Cargado || std::fabs(plan.ImporteAcumulado.toDouble()) != std::fabs(total) ||
            plan.Moneda.value_or(0) != moneda(MCBXMoneda) || plan.Cotizacion.toDouble() != cotizacionNota())
            return aviso("No coincide Total Facturado con Total Vencimientos", SCMDVencimientos);
    }
    if (total == 0)
        return aviso(
            "Se ha encontrado diferencias en el asiento contable\rPor favor verifique y vuelva a intentar...",
            FSPRImputaciones);
    if (!RenglonesCompletos(true))
        return aviso("Verifique la completitud y corrección de los datos en renglones", FSPRImputaciones);
    if (automatica()) {
        const double t = db::roundHalfEven(total, 2), d = db::roundHalfEven(DifCambio_Importe, 2);
        if (t != d) {
            const bool menor = t < d;
            const std::string texto =
                std::string("El importe total del comprobante es ") + (menor ? "MENOR" : "MAYOR") +
                " al registrado como diferencia de cambio original y que Ud ha seleccionado en la grilla "
                "anterior.\rSi continúa el comprobante generará dos vencimientos, el normal más un segundo "
                "con " +
                (menor ? "afectación contraria" : "la misma afectación") + ", que tendrá la diferencia de $" +
                dosDecimales(db::roundHalfEven(std::fabs(d - t), 2)) +
                " la cual quedará sin cancelar.\r\rDesea continuar..?";
            if (host().msgBox(texto, ui::msg::YesNo + ui::msg::Question + ui::msg::DefaultButton2,
                              kAtencion) != ui::MsgResult::Yes) {
                FSPRImputaciones.setFocus();
                return false;
            }
        }
    }
    return true;
}

bool MFRMComprasAjustes::GrabarNota() {
    const bool alta = ModoOperacion == "A";
    purchase_adjustment::NumerosAjusteCompra n;
    const bool ok = purchase_adjustment::GrabarAjusteCompra(s_, ArmarAjusteCompraAGrabar(), n);
    // The entry numbers the save draws are the form's only after a commit.
    if (ok && alta) {
        SucursalAsiento = n.asientoSucursal;
        NumeroAsiento = n.asientoNumero;
    }
    s_.GLO_Respuesta = db::Value(ok);
    return ok;
}

void MFRMComprasAjustes::SCMDGrabar_Click() {
    SCMDGrabar.setEnabled(false);
    setMousePointer(ui::MousePointer::Hourglass);
    auto restaurar = [&] {
        SCMDGrabar.setEnabled(true);
        setMousePointer(ui::MousePointer::Default);
    };
    const bool alta = ModoOperacion == "A";
    if (alta && !ValidarGrabacion()) {
        restaurar();
        return;
    }
    s_.GLO_Modo = ModoOperacion;
    if (!GrabarNota()) {
        // The form keeps what was typed (and the instalments) for another try.
        restaurar();
        return;
    }
    s_.GLO_EditorVencimientos.reset();
    totalVencimientos_.clear();
    business::MostrarCotizacion(contextoMonedas(), false, 0, s_.GLO_FechaResto);
    restaurar();
    if (!alta || LOC_SolounComprobante) {
        hide();
        return;
    }
    // The next note starts with empty observations: the saved note's would be stored again with it
    // (only the first note keeps what its opener wrote there).
    FPMEObservaciones.setText("");
    FPLICodigoCuenta.setText("0");
    Auxiliar.setFocus();
}

}  // namespace vouchers
