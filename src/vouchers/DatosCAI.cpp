/*
 * Checks and fills the CAI, its due date and the fiscal flag through the references held in
 * CamposCAI. The values come from typing, from the book found for the supplier's number, or from
 * the register form. Both ways of filling read everything first and write the three fields last,
 * so a failed read does not leave them half changed. The due date check also decides whether the
 * save button is enabled.
 */
#include "vouchers/DatosCAI.h"

#include "forms/Aperturas.h"
#include "forms/Libreria.h"
#include "platform/os/Text.h"
#include "treasury/library/Talonarios.h"

#include <cstdlib>

namespace vouchers {
namespace {

constexpr const char* kAtencion = "Atención";

// An empty or non-numeric text gives 0.
std::int32_t entero(const ui::Edit& e) {
    return static_cast<std::int32_t>(std::atol(os::Trim(e.value()).c_str()));
}

}  // namespace

void ConectarCamposCAI(const CamposCAI& c, std::function<bool()> saliendo) {
    // The handlers copy CamposCAI, but its members are references, so they act on the form's live
    // controls, which must outlive them. `saliendo` is asked again at each validation and must
    // hold a callable.
    c.cai.onValidate = [c, saliendo](bool& cancel) {
        if (saliendo() || !os::Trim(c.cai.text()).empty()) return;
        c.form.host().msgBox("Valor invalido", ui::msg::Exclamation, kAtencion);
        cancel = true;
    };
    c.fiscal.onValidate = [c, saliendo](bool& cancel) {
        if (saliendo()) return;
        const std::string v = os::Trim(c.fiscal.text());
        // The comparison is exact after trimming: a lower-case "s" is refused.
        if (v == "S" || v == "N") return;
        c.form.host().msgBox("Valor invalido", ui::msg::Exclamation, kAtencion);
        cancel = true;
    };
    c.vencimiento.onValidate = [c, saliendo](bool& cancel) {
        if (!saliendo() && !ValidarVencimientoCAI(c)) cancel = true;
    };
}

bool ValidarVencimientoCAI(const CamposCAI& c) {
    const auto vto = db::DateTime::parse(c.vencimiento.text());
    // The test of `vto` also protects the dereferences below. This refusal leaves the save button
    // as it was.
    if (c.vencimiento.isEmpty() || !c.vencimiento.isValidDate() || !vto) {
        c.form.host().msgBox("Se debe Ingresar una Fecha valida", ui::msg::Exclamation, kAtencion);
        return false;
    }
    const auto fecha = db::DateTime::parse(c.fecha.text());
    // A CAI due on the voucher's own day passes, one due the day before does not. A voucher date
    // that cannot be parsed skips the comparison, and the due date is accepted.
    if (fecha && vto->dateOnly() < fecha->dateOnly()) {
        c.form.host().msgBox("El C.A.I. se encuentra vencido, No ingrese este Comprobante",
                             ui::msg::Exclamation, kAtencion);
        c.grabar.setEnabled(false);
        return false;
    }
    c.grabar.setEnabled(true);
    return true;
}

void CompletarCAITalonario(const CamposCAI& c) {
    std::string cai, controlador;
    db::DateTime vto = treasury::VencimientoSinFijar();
    const bool leido = forms::ConManejoError(c.form.host(), false, [&] {
        treasury::ObtenerCaiTalonario(c.s, c.cuit.unFmtText(), c.letra.text(),
                                      static_cast<std::int16_t>(entero(c.puntoVenta)), entero(c.numero), cai,
                                      vto, controlador);
        return true;
    });
    // Without a book `cai` is still empty, so this one test covers both the failed read and the
    // missing book.
    if (!leido || cai.empty()) return;
    c.cai.setText(cai);
    c.vencimiento.setText(vto.ddmmyyyy());
    c.fiscal.setText(controlador);
}

void RegistrarCAI(const CamposCAI& c, bool sinCAI) {
    if (!sinCAI && os::Trim(c.cai.text()).empty()) return;
    c.form.setMousePointer(ui::MousePointer::Hourglass);
    forms::Apertura a{c.s, "IEMFRMGrillaTalonariosComprobantes"};
    a.llamador = &c.form;
    a.propiedades = {{"Action", db::Value(std::int16_t{5})},
                     {"PrimeraActivacion", db::Value(true)},
                     {"ParCuit", db::Value(os::Trim(c.cuit.unFmtText()))},
                     {"ParLetra", db::Value(os::Trim(c.letra.text()))},
                     {"ParPuntoVenta", db::Value(static_cast<std::int16_t>(entero(c.puntoVenta)))},
                     {"ParComprobante", db::Value(entero(c.numero))},
                     {"ParVarios", db::Value(false)}};
    // Any error of the lookup, also in what it gives back, shows the library's error box; the grid
    // is gone by then and the three fields stay as they were.
    forms::ConManejoError(c.form.host(), false, [&] {
        if (!forms::AbrirFormularioOAvisar(a)) return false;
        const std::string cai = os::Trim(a.resultado["Sal_Cai"].toText());
        if (cai.empty()) return true;
        const db::Value& vto = a.resultado["Sal_VtoCai"];
        // Starts from the field's own text, so a register row whose due date is null or the "not
        // set" date keeps what was typed.
        std::string vencimiento = c.vencimiento.text();
        if (!vto.isNull() && vto.toDate().dateOnly() != treasury::VencimientoSinFijar().dateOnly())
            vencimiento = vto.toDate().ddmmyyyy();
        const std::string fiscal = a.resultado["Sal_ControladorFiscal"].toText();
        // Written only after the conversions above, any of which could raise.
        c.cai.setText(cai);
        c.vencimiento.setText(vencimiento);
        c.fiscal.setText(fiscal);
        return true;
    });
    // Placed after the guarded block so that the pointer is restored when the lookup fails or is
    // cancelled too.
    c.form.setMousePointer(ui::MousePointer::Default);
    c.fecha.setFocus();
}

}  // namespace vouchers
