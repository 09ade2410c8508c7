/*
 * Runs the cash desk and voucher code boxes of a carátula form, for leaving a box and for its
 * lookup button. A leave handler gives way to its lookup when the desk holds 0 or the code is
 * empty; otherwise it checks the box through the form's callbacks and then names the desk or
 * accepts the code. The lookups check whatever the box holds afterwards, chosen or typed. These
 * four handlers work inside paso, which passes them to the forms' error handling, while
 * RechazarDocContable runs without it and puts a refused code back both in the box and in
 * codigoAnterior.
 */
#include "documents/EncabezadoCaratula.h"

#include "documents/EncabezadoTesoreria.h"
#include "forms/Libreria.h"
#include "forms/Validacion.h"
#include "forms/ValorControl.h"
#include "platform/os/Text.h"
#include "treasury/library/Parametros.h"

namespace documents {

namespace {
bool vacio(const std::string& t) {
    return os::trimSpaces(t).empty();
}
// An early return inside f ends only that step: true is still handed back to ConManejoError
// afterwards, so a refused check does not count as a failure of the handler.
void paso(EncabezadoCaratula& e, const std::function<void()>& f) {
    forms::ConManejoError(e.form.host(), false, [&] {
        f();
        return true;
    });
}
}  // namespace

void SalirCajaCaratula(EncabezadoCaratula& e) {
    paso(e, [&] {
        if (forms::CMCancelLostFocus(e.form, e.caja, {&e.ayudaCaja, &e.salir})) return;
        if (os::trimSpaces(e.caja.value()) == "0") {
            AyudaCajaCaratula(e);
            return;
        }
        if (e.validarCampo(7, e.caja, "Codigo de Caja")) e.llenarCampo(9, &e.nombreCaja);
    });
}

void AyudaCajaCaratula(EncabezadoCaratula& e) {
    paso(e, [&] {
        e.form.setMousePointer(ui::MousePointer::Hourglass);
        const auto fila = ElegirEnAyuda(
            e.s, e.form, "MFRMAyuCajas",
            {{"ParSucursal", db::Value(e.sucursal)}, {"ParSucursalFisica", db::Value(e.s.GLO_CodigoUEN)}});
        e.fondo.refresh();
        e.form.setMousePointer(ui::MousePointer::Default);
        if (fila) {
            std::string caja = ColumnaAyuda(*fila, "CAJ_CODIGO");
            forms::CMAsignaControl(e.form, e.caja, false, "", caja);
        }
        // Runs also when nothing was chosen, so a desk typed before opening the lookup is checked
        // before it is named and the focus moves on.
        if (!e.validarCampo(7, e.caja, "Código de Caja")) return;
        e.llenarCampo(9, &e.nombreCaja);
        e.codigo.setFocus();
    });
}

void SalirCodigoCaratula(EncabezadoCaratula& e) {
    paso(e, [&] {
        if (forms::CMCancelLostFocus(e.form, e.codigo, {&e.ayudaCodigo, &e.salir})) return;
        if (vacio(e.codigo.unFmtText())) {
            AyudaCodigoCaratula(e);
            return;
        }
        if (!e.validarCampo(10, e.codigo, "Codigo de Comprobante")) return;
        // The code held on entry: nothing reloaded, the sections keep their rows.
        if (e.codigo.unFmtText() == e.codigoAnterior) return;
        // The result is not needed here because nothing follows; AyudaCodigoCaratula does test it,
        // to keep the focus from moving on after a refusal.
        e.aceptarCodigo();
    });
}

void AyudaCodigoCaratula(EncabezadoCaratula& e) {
    paso(e, [&] {
        e.form.setMousePointer(ui::MousePointer::Hourglass);
        const auto fila = ElegirEnAyuda(
            e.s, e.form, "MFRMAyuCodComprobante",
            {{"tipocomp", db::Value("")},
             {"tipoentidad", db::Value(treasury::ParametroIE(e.s, "PAR_ENT_CONTABILIDAD").toInt32Or(0))},
             {"visionctacte", db::Value(0)},
             {"origen", db::Value(4)},
             {"conceptocaja", db::Value(0)},
             {"ingresoegreso", db::Value(0)},
             {"afectacion", db::Value("")},
             {"ClaseMov", db::Value(e.claseMov)}});
        e.fondo.refresh();
        if (fila) {
            // The box holds type and code run together: type "CB" with code "12" becomes "CB12".
            std::string codigo = ColumnaAyuda(*fila, "TCC_TIPO") + ColumnaAyuda(*fila, "TCC_CODIGO");
            forms::CMAsignaControl(e.form, e.codigo, false, "", codigo);
        }
        e.form.setMousePointer(ui::MousePointer::Default);
        if (!e.validarCampo(10, e.codigo, "Codigo de Comprobante")) return;
        // The same code chosen again is accepted again.
        if (fila && !e.aceptarCodigo()) return;
        if (!e.fechaConEstado) {
            e.fechaIngreso.setFocus();
            return;
        }
        const forms::ListaSolapas& solapas = SolapasDe(e.form);
        forms::ActivarEstadoError(e.form, e.fechaIngreso, nullptr, &e.solapas, solapas);
        forms::DesactivarEstadoError(e.form, e.fechaIngreso, &e.solapas, solapas);
    });
}

void RechazarDocContable(EncabezadoCaratula& e, const std::string& documento, const std::string& anterior) {
    const forms::ListaSolapas& solapas = SolapasDe(e.form);
    forms::ActivarEstadoError(e.form, e.codigo, nullptr, &e.solapas, solapas);
    e.form.host().msgBox("Documento Contable Inexistente: " + documento, ui::msg::Critical,
                         "Mensaje de Error");
    e.form.setMousePointer(ui::MousePointer::Default);
    forms::MostrarMensajeEstado(e.form.host());
    std::string previo = anterior;
    forms::CMAsignaControl(e.form, e.codigo, false, "", previo);
    // Held again together with the box, so that leaving the restored code unchanged stops at the
    // comparison in SalirCodigoCaratula and accepts nothing twice.
    e.codigoAnterior = anterior;
    forms::DesactivarEstadoError(e.form, e.codigo, &e.solapas, solapas);
}

}  // namespace documents
