// The events of the two sides' tabs ("Ingreso" and "Salida" alike): the account with its lookup, the
// note's code with its lookup, grouping, detail, due date, currency with its lookup and rate, and the
// bank account's due date. Each side's note moves between three states: no account (everything off),
// an account (the note to type) and a note code (its fields on, the local currency proposed).
#include "business/ValidadoresCodigo.h"
#include "documents/EncabezadoTesoreria.h"
#include "documents/TotalesDocumento.h"
#include "forms/Libreria.h"
#include "forms/RegistroFormulario.h"
#include "forms/Validacion.h"
#include "forms/ValorControl.h"
#include "platform/os/Text.h"
#include "treasury/library/Monedas.h"
#include "treasury/library/Parametros.h"
#include "treasury/rejection/IEMFRMRechazosCheques.h"

#include <string>

namespace treasury::rejection {

namespace {

// Text made of blanks alone comes out as "", so the emptiness tests below treat a box holding
// spaces like one with nothing typed in it.
std::string recortado(const std::string& t) {
    return std::string(os::trimSpaces(t));
}

}  // namespace

// Wires both sides with one set of handlers. Each lambda refers to its own Lado, a member of the
// form, so the form must outlive the handlers and stay where it is; ing is copied because it is
// local to the loop. A field number is primerCampo plus an offset that means the same box on
// either side: 8 the uen, 9 the account, 12 the note code, 15 to 18 the grouping, detail, due date
// and currency. LlenarSolapa walks the same offsets, so a renumbering has to reach both places.
void IEMFRMRechazosCheques::ConectarLados() {
    for (Lado* l : {&LadoIngreso, &LadoSalida}) {
        Lado& d = *l;
        const bool ing = l == &LadoIngreso;
        d.uenCuenta.onLostFocus = [this, &d, ing] {
            EventoLado(d, d.uenCuenta, d.primerCampo + 8,
                       ing ? "Uen de Cuenta de Ingreso" : "Uen de Cuenta de Egreso", &d.ayudaCuenta);
        };
        d.codigoCuenta.onLostFocus = [this, &d] { CodigoCuenta_LostFocus(d); };
        d.ayudaCuenta.onClick = [this, &d] { AyudaCuenta_Click(d); };
        d.codNota.onLostFocus = [this, &d] { CodigoNota_LostFocus(d); };
        d.ayudaNota.onClick = [this, &d] { AyudaNota_Click(d); };
        // The grouping is validated and nothing more: no name box is filled from it and the note's
        // state does not depend on it.
        d.agrupacion.onLostFocus = [this, &d, ing] {
            if (forms::CMCancelLostFocus(*this, d.agrupacion, {&ScmdSalir})) return;
            ValidarCampo(d.primerCampo + 15, d.agrupacion, ing ? "Agrupacion Ingreso" : "Agrupacion Egreso");
        };
        d.detalle.onLostFocus = [this, &d] { Detalle_LostFocus(d); };
        d.vencimiento.onLostFocus = [this, &d, ing] {
            EventoLado(d, d.vencimiento, d.primerCampo + 17,
                       ing ? "Venc. Debito de Ingreso" : "Venc. Credito de Egreso", nullptr);
        };
        d.codigoMoneda.onLostFocus = [this, &d] { Moneda_LostFocus(d); };
        d.ayudaMoneda.onClick = [this, &d] { AyudaMoneda_Click(d); };
        // The rate has no ValidarCampo call here; leaving the box runs TotalNota again with the
        // rate now typed.
        d.cambio.onLostFocus = [this, &d] {
            forms::ConManejoError(host(), false, [&] {
                if (forms::CMCancelLostFocus(*this, d.cambio, {&ScmdSalir})) return true;
                TotalNota(d);
                SeguirSolapa();
                return true;
            });
        };
    }
    // This box belongs to the bank tab and not to a side, so its field number is absolute: 80, the
    // tenth of the fields 71 to 83 that LlenarSolapa fills there.
    FmskVenCtaBan.onLostFocus = [this] {
        forms::ConManejoError(host(), false, [&] {
            if (forms::CMCancelLostFocus(*this, FmskVenCtaBan, {&ScmdSalir})) return true;
            if (ValidarCampo(80, FmskVenCtaBan, "Venc. Bancario")) SeguirSolapa();
            return true;
        });
    };
}

// The tab control shows the tab of the control that has the focus now.
void IEMFRMRechazosCheques::SeguirSolapa() {
    forms::MostrarSolapaControlActivo(*this, Stabsolapas, documents::SolapasDe(*this));
}

// The common path for boxes that need validation alone. It gives true just when the value was
// accepted and the tab followed the focus; a cancelled event and a rejected value both give false.
bool IEMFRMRechazosCheques::EventoLado(Lado&, ui::Control& control, int campo, const char* etiqueta,
                                       ui::Control* ayuda) {
    return forms::ConManejoError(host(), false, [&] {
        // The exit button, and the lookup button if the box has one, are the controls handed to
        // the cancel test, so that going to them need not first pass validation of a half-typed
        // value.
        std::vector<const ui::Control*> salidas{&ScmdSalir};
        if (ayuda) salidas.push_back(ayuda);
        if (forms::CMCancelLostFocus(*this, control, salidas)) return false;
        if (!ValidarCampo(campo, control, etiqueta)) return false;
        SeguirSolapa();
        return true;
    });
}

// The note's state by the account: none clears and locks it; an account opens it to be typed, unless a
// note is already being typed.
void IEMFRMRechazosCheques::EstadoPorCuenta(Lado& l) {
    // Without an account the note is wiped even if a code was typed, since a note cannot stand
    // without its account.
    if (!CuentaFijada(l)) {
        LimpiarNota(l, false);
        return;
    }
    // The note is reset when its code box is locked or empty. A code in an enabled box is left
    // alone, so replacing one account by another keeps the note already typed.
    if (!l.codNota.enabled() || recortado(l.codNota.unFmtText()).empty()) LimpiarNota(l, true);
}

// A rejected account returns before anything else changes: name, note state and reference stay as
// they were. Once accepted, the name is filled from offset 11, the note is opened or wiped, and
// the reference text is rebuilt.
void IEMFRMRechazosCheques::CodigoCuenta_LostFocus(Lado& l) {
    forms::ConManejoError(host(), false, [&] {
        if (forms::CMCancelLostFocus(*this, l.codigoCuenta, {&l.ayudaCuenta, &ScmdSalir})) return true;
        const bool ing = &l == &LadoIngreso;
        if (!ValidarCampo(l.primerCampo + 9, l.codigoCuenta,
                          ing ? "Codigo de Cuenta de Ingreso" : "Codigo de Cuenta de Egreso"))
            return true;
        LlenarCampoLado(l, 11, &l.nombreCuenta, nullptr);
        EstadoPorCuenta(l);
        FtxtReferencia.setText(TextoReferencia());
        SeguirSolapa();
        return true;
    });
}

void IEMFRMRechazosCheques::AyudaCuenta_Click(Lado& l) {
    forms::ConManejoError(host(), false, [&] {
        // The lookup talks to the form through the session: the uen typed so far goes in as its
        // filter, and the chosen uen and account come back in GLO_UenElegida and
        // GLO_CodigoElegido. The filter must therefore be set before the dialog opens.
        s_.GLO_FiltroUen = NumeroCaja(l.uenCuenta);
        business::AbrirAyudaSeleccion(s_, "MFRMGrillaMaestroCuentas", {{"SoloEP", db::Value(false)}});
        SfrmFondo.refresh();
        setMousePointer(ui::MousePointer::Default);
        // Both halves of the key must be above zero for the choice to count. The uen is assigned
        // before the account so that both boxes are in place when the account is validated.
        if (s_.GLO_UenElegida > 0 && s_.GLO_CodigoElegido > 0) {
            std::string uen = std::to_string(s_.GLO_UenElegida),
                        codigo = std::to_string(s_.GLO_CodigoElegido);
            forms::CMAsignaControl(*this, l.uenCuenta, false, "", uen);
            forms::CMAsignaControl(*this, l.codigoCuenta, false, "", codigo);
            if (!ValidarCampo(l.primerCampo + 9, l.codigoCuenta, "Codigo de Cuenta")) return true;
            LlenarCampoLado(l, 11, &l.nombreCuenta, nullptr);
        }
        // Runs with or without a choice, so the note's state follows whatever account the boxes
        // now hold. The focus moves to the note code just when there is an account, because
        // otherwise that box is locked.
        EstadoPorCuenta(l);
        if (CuentaFijada(l)) l.codNota.setFocus();
        SeguirSolapa();
        return true;
    });
    setMousePointer(ui::MousePointer::Default);
}

// A note code set opens its fields; without a currency the local one, at rate 1.
void IEMFRMRechazosCheques::EstadoPorNota(Lado& l) {
    if (recortado(l.codNota.unFmtText()).empty()) {
        // LimpiarNota with false locks the code box as well, so the code and its lookup are
        // enabled again afterwards; in the reverse order they would end up locked.
        LimpiarNota(l, false);
        l.codNota.setEnabled(true);
        l.ayudaNota.setEnabled(true);
        return;
    }
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&l.codNota, &l.ayudaNota, &l.agrupacion, &l.detalle,
                                             &l.vencimiento, &l.codigoMoneda, &l.ayudaMoneda, &l.cambio})
        c->setEnabled(true);
    // An empty or zero currency counts as none chosen. The rate is locked here after the loop
    // above, which enables it along with the rest. Offset 19 has no box on the form, yet its field
    // is filled too, before the currency's name at 20.
    if (documents::NumeroTexto(l.codigoMoneda.value()) == 0) {
        l.codigoMoneda.setValue(ParametroIE(s_, "PAR_GEN_MONEDAPESOS").toText());
        LlenarCampoLado(l, 19, nullptr, nullptr);
        LlenarCampoLado(l, 20, &l.nombreMoneda, nullptr);
        l.cambio.setValue("1");
        l.cambio.setEnabled(false);
    }
    TotalNota(l);
}

// The typed route to the note: the same validation, name and state as AyudaNota_Click, without
// moving the focus to the grouping.
void IEMFRMRechazosCheques::CodigoNota_LostFocus(Lado& l) {
    forms::ConManejoError(host(), false, [&] {
        if (forms::CMCancelLostFocus(*this, l.codNota, {&l.ayudaNota, &ScmdSalir})) return true;
        const bool ing = &l == &LadoIngreso;
        if (!ValidarCampo(l.primerCampo + 12, l.codNota,
                          ing ? "Codigo de Debito de Ingreso" : "Codigo de Credito de Egreso"))
            return true;
        LlenarCampoLado(l, 14, &l.nombreNota, nullptr);
        EstadoPorNota(l);
        SeguirSolapa();
        return true;
    });
}

void IEMFRMRechazosCheques::AyudaNota_Click(Lado& l) {
    forms::ConManejoError(host(), false, [&] {
        const bool ing = &l == &LadoIngreso;
        setMousePointer(ui::MousePointer::Hourglass);
        // The sides differ in two filters: "Ingreso" asks with "D" and 13, "Salida" with "H" and
        // 14. The other values are the same for both.
        const auto fila =
            documents::ElegirEnAyuda(s_, *this, "MFRMAyuCodComprobante",
                                     {{"tipocomp", db::Value("MC")},
                                      {"tipoentidad", db::Value(std::int16_t{1})},
                                      {"visionctacte", db::Value(std::int16_t{0})},
                                      {"origen", db::Value(std::int16_t{3})},
                                      {"conceptocaja", db::Value(std::int16_t{0})},
                                      {"ingresoegreso", db::Value(std::int16_t{0})},
                                      {"afectacion", db::Value(ing ? "D" : "H")},
                                      {"ClaseMov", db::Value(static_cast<std::int16_t>(ing ? 13 : 14))}});
        SfrmFondo.refresh();
        setMousePointer(ui::MousePointer::Default);
        if (fila) {
            // The code box takes type and code as one text, joined with nothing between them. When
            // no row is chosen the box keeps its content, which is still validated below.
            std::string codigo =
                documents::ColumnaAyuda(*fila, "TCC_TIPO") + documents::ColumnaAyuda(*fila, "TCC_CODIGO");
            forms::CMAsignaControl(*this, l.codNota, false, "", codigo);
        }
        if (!ValidarCampo(l.primerCampo + 12, l.codNota,
                          ing ? "Codigo Debito Ingreso" : "Codigo Credito Salida"))
            return true;
        LlenarCampoLado(l, 14, &l.nombreNota, nullptr);
        EstadoPorNota(l);
        if (!recortado(l.codNota.unFmtText()).empty()) l.agrupacion.setFocus();
        return true;
    });
    // Covers an error raised while the lookup is opening, when the inner reset has not been
    // reached and the hourglass would stay on.
    setMousePointer(ui::MousePointer::Default);
}

// An empty due date takes the entry date.
void IEMFRMRechazosCheques::Detalle_LostFocus(Lado& l) {
    forms::ConManejoError(host(), false, [&] {
        if (forms::CMCancelLostFocus(*this, l.detalle, {&ScmdSalir})) return true;
        const bool ing = &l == &LadoIngreso;
        if (!ValidarCampo(l.primerCampo + 16, l.detalle,
                          ing ? "Detalle Debito de Ingreso" : "Detalle Credito de Egreso"))
            return true;
        // Just an empty due date is filled, so a date typed earlier survives another pass through
        // the detail.
        if (recortado(l.vencimiento.unFmtText()).empty()) {
            l.vencimiento.setText(FmskFechaIngreso.text());
            // The focus may already be in the due date when this event runs. In that case the
            // box's error state is switched on and then off again, so it ends switched off with
            // the new date in place.
            if (forms::EsControlActivo(*this, l.vencimiento)) {
                forms::ActivarEstadoError(*this, l.vencimiento, &ftxtprimerfoco, &Stabsolapas,
                                          documents::SolapasDe(*this));
                forms::DesactivarEstadoError(*this, l.vencimiento, &Stabsolapas, documents::SolapasDe(*this));
            }
        }
        SeguirSolapa();
        return true;
    });
}

// The rate of the note's currency: 1 and locked for the local currency, else the day's rate at the
// entry date (the session's date when there is none).
void IEMFRMRechazosCheques::CambioMoneda(Lado& l) {
    const std::int16_t moneda = NumeroCaja(l.codigoMoneda);
    l.cambio.setEnabled(true);
    if (moneda == ParametroIE(s_, "PAR_GEN_MONEDAPESOS").toInt32Or(1)) {
        l.cambio.setValue("1");
        l.cambio.setEnabled(false);
    } else {
        const std::optional<db::DateTime> ingreso = FechaIngresoTipeada();
        const std::string dia = (ingreso ? *ingreso : s_.GLO_FechaResto).yyyymmdd();
        std::string cambio = ObtenerCotizacionMoneda(s_, moneda, dia, "").toString();
        forms::CMAsignaControl(*this, l.cambio, false, "", cambio);
    }
    TotalNota(l);
}

void IEMFRMRechazosCheques::Moneda_LostFocus(Lado& l) {
    forms::ConManejoError(host(), false, [&] {
        if (forms::CMCancelLostFocus(*this, l.codigoMoneda, {&l.ayudaMoneda, &ScmdSalir})) return true;
        const bool ing = &l == &LadoIngreso;
        if (!ValidarCampo(l.primerCampo + 18, l.codigoMoneda,
                          ing ? "Moneda Debito Ingreso" : "Moneda Credito Egreso"))
            return true;
        LlenarCampoLado(l, 20, &l.nombreMoneda, nullptr);
        CambioMoneda(l);
        SeguirSolapa();
        return true;
    });
}

// Closing the lookup without a choice leaves the currency as it was, but it is still validated and
// its rate is worked out again.
void IEMFRMRechazosCheques::AyudaMoneda_Click(Lado& l) {
    forms::ConManejoError(host(), false, [&] {
        const bool ing = &l == &LadoIngreso;
        setMousePointer(ui::MousePointer::Hourglass);
        const auto fila =
            documents::ElegirEnAyuda(s_, *this, "MFRMAyuMonedas", {{"TipoUso", db::Value(std::int16_t{1})}});
        SfrmFondo.refresh();
        setMousePointer(ui::MousePointer::Default);
        if (fila) {
            std::string moneda = documents::ColumnaAyuda(*fila, "MON_CODIGO");
            if (!moneda.empty()) forms::CMAsignaControl(*this, l.codigoMoneda, false, "", moneda);
        }
        if (!ValidarCampo(l.primerCampo + 18, l.codigoMoneda,
                          ing ? "Moneda Debito Ingreso" : "Moneda Credito Egreso"))
            return true;
        LlenarCampoLado(l, 20, &l.nombreMoneda, nullptr);
        CambioMoneda(l);
        // CambioMoneda has just set this flag, so an enabled rate means a foreign currency, whose
        // proposed rate the user may want to correct.
        if (l.cambio.enabled()) {
            l.cambio.setFocus();
            return true;
        }
        // The local currency: on to the next thing to type.
        if (ing) {
            // From "Ingreso" the focus goes to the first enabled box of the other side, tried in
            // typing order. With all three locked, the bank due date ends the list and takes it.
            for (ui::Control* c : std::initializer_list<ui::Control*>{
                     &LadoSalida.uenCuenta, &LadoSalida.codigoCuenta, &LadoSalida.codNota, &FmskVenCtaBan})
                if (c->enabled() || c == &FmskVenCtaBan) {
                    c->setFocus();
                    break;
                }
        } else if (FmskVenCtaBan.enabled()) {
            FmskVenCtaBan.setFocus();
        } else {
            ScmdGrabar.setFocus();
        }
        return true;
    });
    setMousePointer(ui::MousePointer::Default);
}

}  // namespace treasury::rejection
