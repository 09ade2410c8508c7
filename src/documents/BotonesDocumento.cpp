/*
 * Gates a document's save behind two clicks and opens the observations of the voucher a grid row
 * names. The save button's caption is the state: while it reads "Aceptar" a click is spent on
 * reaching the totals, and once it reads "Grabar" the click is left for the caller to carry on to
 * the held save. Setting the caption again from the shown tab lets a refused check return to the
 * right step.
 */
#include "documents/BotonesDocumento.h"

#include "documents/TotalesDocumento.h"
#include "forms/Aperturas.h"
#include "forms/Libreria.h"
#include "forms/ValorControl.h"
#include "platform/os/Text.h"
#include "treasury/library/Caratulas.h"

#include <initializer_list>
#include <string>

namespace documents {

namespace {

// The columns of a treasury document's current-account grid that name the voucher of a row.
namespace colcomprobante {
inline constexpr int Tipo = 5, Codigo = 6, PuntoVenta = 8, Numero = 9;
}

void habilitar(const BotonGrabar& b, bool si) {
    for (ui::Control* c : std::initializer_list<ui::Control*>{&b.fondo, &b.grabar, &b.rehacer, &b.salir})
        c->setEnabled(si);
}

}  // namespace

void LeyendaGrabarPorSolapa(const BotonGrabar& b) {
    b.grabar.setCaption(b.solapas.tab() == b.solapaTotales ? "Grabar" : "Aceptar");
}

bool AceptarHaciaTotales(const BotonGrabar& b, bool& solapasActivas) {
    // The exact caption text decides, so changing it in one place only would break the two steps.
    if (b.grabar.caption() != "Aceptar") return false;
    if (b.solapas.tab() == b.solapaTotales) {
        b.grabar.setCaption("Grabar");
        return true;
    }
    // Set before the tab changes, so that whatever the change sets off already finds it true.
    solapasActivas = true;
    b.solapas.setTab(b.solapaTotales);
    b.fondo.refresh();
    b.totales.refresh();
    return true;
}

ResultadoGrabacion GrabarConFormularioDetenido(const BotonGrabar& b, bool& enCurso,
                                               const std::function<ResultadoGrabacion()>& grabar,
                                               const std::function<void()>& despues) {
    // The flag is set here but not tested: turning away a second click rests with the caller that
    // owns it.
    enCurso = true;
    habilitar(b, false);
    try {
        const ResultadoGrabacion r = grabar();
        // Runs inside the try with the controls still disabled, so an error it throws also gives
        // them back before passing on.
        if (r == ResultadoGrabacion::Grabado) despues();
        habilitar(b, true);
        enCurso = false;
        return r;
    } catch (...) {
        habilitar(b, true);
        enCurso = false;
        throw;
    }
}

void ObservacionesComprobanteCtaCte(data::Session& s, ui::Form& form, ui::Grid& g, int fila) {
    if (fila < 1 || fila > g.maxRows()) return;
    form.setMousePointer(ui::MousePointer::Hourglass);
    forms::ConManejoError(form.host(), false, [&] {
        auto celda = [&](int c) {
            return std::string(os::trimSpaces(forms::ObtenerCelda(form, g, fila, c, false, "")));
        };
        const std::string tipo = celda(colcomprobante::Tipo), codigo = celda(colcomprobante::Codigo);
        const std::int32_t puntoVenta = NumeroTexto(celda(colcomprobante::PuntoVenta));
        const std::int32_t numero = NumeroTexto(celda(colcomprobante::Numero));
        // Leaves before the lookup, so nothing opens for such a row.
        if ((tipo != "RC" && tipo != "OP") || codigo.empty() || puntoVenta <= 0 || numero <= 0) return true;
        const std::string texto = treasury::ObtenerDetalleCaratulaNroExterno(
            s, tipo, codigo, static_cast<std::int16_t>(puntoVenta), std::to_string(numero));
        forms::Apertura a{s, "IEMFRMObservaciones"};
        a.llamador = &form;
        // The title is built from the parsed numbers, so padding is dropped: RC, X, 0003 and
        // 00001250 give "Observaciones (RC-X-3-1250)".
        a.propiedades = {{"Action", db::Value::byte(4)},
                         {"primeractivacion", db::Value(true)},
                         {"FI_Observaciones", db::Value(texto)},
                         {"FI_TituloObservaciones",
                          db::Value("Observaciones (" + tipo + "-" + codigo + "-" +
                                    std::to_string(puntoVenta) + "-" + std::to_string(numero) + ")")}};
        forms::AbrirFormularioOAvisar(a);
        // A form without a container of that name skips the repaint.
        if (auto* fondo = dynamic_cast<ui::Container*>(form.findControl("SfrmFondo"))) fondo->refresh();
        return true;
    });
    form.setMousePointer(ui::MousePointer::Default);
}

}  // namespace documents
