// The rejection's tabs: the tab list of its registry entry, the loading of a tab, the tab events, the
// grouping combos of the two sides and the switching of a tab on (enabled and empty) or off.
#include "forms/RegistroFormulario.h"
#include "forms/ValorControl.h"
#include "platform/os/Text.h"
#include "treasury/library/LecturaCtaCte.h"
#include "treasury/rejection/IEMFRMRechazosCheques.h"
#include "treasury/rejection/LectorRechazo.h"

#include <array>
#include <initializer_list>
#include <optional>

namespace treasury::rejection {

namespace {

// The first and last TabIndex of the totals tab, which has no input control.
constexpr std::int16_t kSinControles = 9999;

// A side's input controls, which entry edits and the other modes lock.
std::array<ui::Control*, 16> editables(IEMFRMRechazosCheques::Lado& l) {
    // The boxes filled by the program (the names and the amount) are left out, so they are not
    // switched by these loops. The size must match the list: callers use each pointer without a
    // null test, and a size larger than the list would leave null entries at the end.
    return {&l.sucursal,     &l.comprobante,  &l.fecha,       &l.codComp,   &l.referencia, &l.uenCuenta,
            &l.codigoCuenta, &l.ayudaCuenta,  &l.codNota,     &l.ayudaNota, &l.agrupacion, &l.detalle,
            &l.vencimiento,  &l.codigoMoneda, &l.ayudaMoneda, &l.cambio};
}

}  // namespace

// Prepares the registry entry that the other tab methods read; with no entry it stops and changes
// nothing. The list grows to the number of tabs and is not shrunk.
void IEMFRMRechazosCheques::InicializarSolapas() {
    forms::ConManejoError(host(), false, [&] {
        forms::RegistroFormulario* r = forms::EntradaFormulario(*this);
        if (!r) return false;
        if (r->Solapas.size() < static_cast<size_t>(Stabsolapas.tabs()))
            r->Solapas.resize(Stabsolapas.tabs());
        // One pair for each tab with inputs, in the order of the tab numbers, since tab n reads
        // entry n - 1. A new tab before the totals needs its pair here, or the index runs past the
        // array. The bank tab has a single box in its range, so its first and last are the same.
        const std::pair<const ui::Control*, const ui::Control*> rangos[] = {
            {&LadoIngreso.uenCuenta, &LadoIngreso.cambio},
            {&LadoSalida.uenCuenta, &LadoSalida.cambio},
            {&FmskVenCtaBan, &FmskVenCtaBan}};
        for (int n = 1; n <= Stabsolapas.tabs(); ++n) {
            forms::Solapa& t = r->Solapas[n - 1];
            // Clearing the mark makes the next visit load the tab again.
            t.Cargada = false;
            if (n < solapa::Totales) {
                // The limits are read from the controls themselves, so a changed tab order is
                // picked up without touching this code.
                t.PrimerTabIndex = static_cast<std::int16_t>(rangos[n - 1].first->tabIndex());
                t.UltimoTabIndex = static_cast<std::int16_t>(rangos[n - 1].second->tabIndex());
            } else {
                t.PrimerTabIndex = t.UltimoTabIndex = kSinControles;
            }
        }
        return true;
    });
}

void IEMFRMRechazosCheques::MarcarSolapaCargada(int n) {
    if (forms::RegistroFormulario* r = forms::EntradaFormulario(*this))
        forms::MarcarSolapaCargada(host(), n, r->Solapas);
}

// With no registry entry the answer is false, so a tab is filled again at each visit instead of
// being taken as loaded.
bool IEMFRMRechazosCheques::EsSolapaCargada(int n) const {
    const forms::RegistroFormulario* r = forms::EntradaFormulario(*this);
    return r && forms::EsSolapaCargada(host(), n, r->Solapas);
}

// Loads one tab and marks it loaded: outside entry the stored sides and bank account, their inputs
// locked; the totals in every mode. An error leaves the tab unmarked, to be loaded again.
void IEMFRMRechazosCheques::LlenarSolapa(int n) {
    const bool guardado = !edicion();
    const bool hecho = forms::ConManejoError(host(), false, [&] {
        auto ladoGuardado = [&](Lado& l) {
            // During entry the side is left as typed, yet the tab is still marked as loaded at the
            // end.
            if (!guardado) return;
            const int p = l.primerCampo;
            // Position in the array is the field's offset within the side: 9 is the account code,
            // 12 the note code. A null marks a field with no box (0, 10 and 13); LlenarCampo is
            // still called for it, so the positions must not be closed up.
            ui::Control* controles[] = {nullptr,      &l.sucursal,     &l.nombreSucursal, &l.comprobante,
                                        &l.fecha,     &l.codComp,      &l.nombreCodComp,  &l.referencia,
                                        &l.uenCuenta, &l.codigoCuenta, nullptr,           &l.nombreCuenta,
                                        &l.codNota,   nullptr,         &l.nombreNota};
            for (int d = 0; d <= 14; ++d) LlenarCampo(p + d, controles[d]);
            // The fill is split in two for this step. The list is read by the uen and account that
            // offsets 8 and 9 have just put in their boxes, and it must exist before offset 15
            // sets the grouping, which is chosen from it.
            if (!l.codNota.unFmtText().empty()) LlenarComboAgrupacion(l);
            ui::Control* resto[] = {&l.agrupacion, &l.detalle,      &l.vencimiento, &l.codigoMoneda,
                                    nullptr,       &l.nombreMoneda, &l.cambio,      &l.importe};
            for (int d = 15; d <= 22; ++d) LlenarCampo(p + d, resto[d - 15]);
            // Locking comes last, after both runs of fields have been filled.
            for (ui::Control* c : editables(l)) c->setEnabled(false);
        };
        switch (n) {
            case solapa::Ingreso:
                ladoGuardado(LadoIngreso);
                break;
            case solapa::Salida:
                ladoGuardado(LadoSalida);
                break;
            case solapa::CuentaBancaria:
                if (guardado) {
                    ui::Control* controles[] = {
                        &FintSucursalCtaBan,  &FtxtSucursalCtaBan, &FtxtBoletaCtaBan, &FmskFechaCarCtaBan,
                        &FintBancoCtaBan,     &FtxtBancoCtaBan,    &FtxtCtaCteCtaBan, nullptr,
                        &FtxtDenCtaCteCtaBan, &FmskVenCtaBan,      &FtxtMonedaCtaBan, &FtxtdebcreCtaBan,
                        &FdbldebcreCtaBan};
                    // Field 71 is entry 0, so field 80 is entry 9, the due date that ConectarLados
                    // validates under the same number. Field 78 has no box.
                    for (int campo = 71; campo <= 83; ++campo) LlenarCampo(campo, controles[campo - 71]);
                    for (ui::Control* c : std::initializer_list<ui::Control*>{
                             &FintSucursalCtaBan, &FtxtBoletaCtaBan, &FmskFechaCarCtaBan, &FintBancoCtaBan,
                             &FtxtCtaCteCtaBan, &FmskVenCtaBan})
                        c->setEnabled(false);
                }
                break;
            case solapa::Totales: {
                // Fourteen boxes for fields 84 to 97. Commissions have a debit and a net but no
                // credit box, so the groups are not all of three: 93 and 94 are commissions and 95
                // already starts the general totals.
                ui::Control* cajas[] = {
                    &FdblTotalesVariosDebe,      &FdblTotalesVariosHaber,      &FdblTotalesVariosNeto,
                    &FdblTotalesDCCtaCteDebe,    &FdblTotalesDCCtaCteHaber,    &FdblTotalesDCCtaCteNeto,
                    &FdblTotalesDCBancariosDebe, &FdblTotalesDCBancariosHaber, &FdblTotalesDCBancariosNeto,
                    &FdblTotalesComisionesDebe,  &FdblTotalesComisionesNeto,   &FdblTotalesGenDebe,
                    &FdblTotalesGenHaber,        &FdblTotalesGenNeto};
                for (int campo = 84; campo <= 97; ++campo) LlenarCampo(campo, cajas[campo - 84]);
                break;
            }
            default:
                // An unknown tab number counts as not done, so it is not marked as loaded.
                return false;
        }
        return true;
    });
    if (hecho) MarcarSolapaCargada(n);
}

// A tab chosen while the tabs answer clicks: "Salida" and "Cuenta Bancaria" load once, "Totales" is
// computed at every visit; a new rejection's button reads "Grabar" on the totals, "Aceptar" elsewhere.
void IEMFRMRechazosCheques::Stabsolapas_Click() {
    forms::ConManejoError(host(), false, [&] {
        // While the flag is off, a change of tab made by the program neither loads data nor moves
        // the focus.
        if (!HabilitaClickSolapas) return true;
        // The control counts tabs from 0 and the solapa numbers from 1: tab 0 is number 1.
        const int n = Stabsolapas.tab() + 1;
        switch (n) {
            case solapa::Ingreso:
                SfrmIngreso.refresh();
                if (edicion()) ScmdGrabar.setCaption("Aceptar");
                break;
            case solapa::Salida:
            case solapa::CuentaBancaria:
                (n == solapa::Salida ? SfrmEgreso : SfrmCtaBan).refresh();
                // During entry this first visit just marks the tab, so values already typed in it
                // stay.
                if (!EsSolapaCargada(n)) LlenarSolapa(n);
                if (edicion()) {
                    ScmdGrabar.setCaption("Aceptar");
                    if (n == solapa::CuentaBancaria) {
                        // The button is enabled before it is given the focus, because a disabled
                        // control cannot take it.
                        ScmdGrabar.setEnabled(true);
                        ScmdGrabar.setFocus();
                    }
                }
                break;
            case solapa::Totales:
                SfrmTotales.refresh();
                // There is no test of the loaded mark here: the sides may have changed since the
                // last visit, and old totals would otherwise remain on view.
                LlenarSolapa(n);
                if (edicion()) {
                    ScmdGrabar.setCaption("Grabar");
                    ScmdGrabar.setEnabled(true);
                    ScmdGrabar.setFocus();
                }
                break;
            default:
                break;
        }
        return true;
    });
}

// Passes the focus on from the tab strip during entry; in the other modes the strip keeps it.
void IEMFRMRechazosCheques::Stabsolapas_GotFocus() {
    forms::ConManejoError(host(), false, [&] {
        if (!edicion()) return true;
        // The totals have no input to receive the focus, so it goes to the button. The other tabs
        // use the TabIndex ranges set by InicializarSolapas, or an empty list when the form has no
        // registry entry.
        if (Stabsolapas.tab() == solapa::Totales - 1) {
            ScmdGrabar.setEnabled(true);
            ScmdGrabar.setFocus();
            return true;
        }
        const forms::RegistroFormulario* r = forms::EntradaFormulario(*this);
        forms::EnfocarPrimerControlSolapa(*this, Stabsolapas.tab() + 1,
                                          r ? r->Solapas : forms::SolapasVacias);
        return true;
    });
}

// The groupings enabled for the side's account: "###" code, " - ", the description in capitals in 20.
void IEMFRMRechazosCheques::LlenarComboAgrupacion(Lado& l) {
    forms::ConManejoError(host(), false, [&] {
        // Stays empty when the uen or the account is blank, or when the read fails. The combo is
        // rebuilt in those cases too, so the call does not depend on having rows.
        std::optional<db::RecordSet> filas;
        if (!os::trimSpaces(l.uenCuenta.value()).empty() && !os::trimSpaces(l.codigoCuenta.value()).empty())
            forms::ConManejoError(host(), false, [&] {
                filas.emplace(LeerAgrupacionesHabilitadas(
                    s_, NumeroCaja(l.uenCuenta), ctacte::numeroTexto(l.codigoCuenta.value()).value_or(0)));
                return true;
            });
        forms::LlenarComboCodigos(l.agrupacion, filas, "AGP_CODIGO", "AGP_DESCRIPCION", 20);
        // With nothing selected the text is emptied too, so that no earlier grouping stays on
        // view.
        if (l.agrupacion.listIndex() < 0) l.agrupacion.setText("");
        return true;
    });
}

void IEMFRMRechazosCheques::LlenarComboAgrupacionIng() {
    LlenarComboAgrupacion(LadoIngreso);
}

void IEMFRMRechazosCheques::LlenarComboAgrupacionEgr() {
    LlenarComboAgrupacion(LadoSalida);
}

// Entering a side's grouping list with a note code: refilled, and the first grouping when none is chosen.
void IEMFRMRechazosCheques::AgrupacionGotFocus(Lado& l) {
    forms::ConManejoError(host(), false, [&] {
        if (l.codNota.unFmtText().empty()) return true;
        LlenarComboAgrupacion(l);
        if (l.agrupacion.listCount() > 0 && l.agrupacion.listIndex() < 0) {
            // The value assigned is the item's number as plain text: 5 gives "5", not the padded
            // "005" shown in the list.
            std::string primera = std::to_string(l.agrupacion.itemData(0));
            forms::CMAsignaControl(*this, l.agrupacion, false, "", primera);
        }
        return true;
    });
}

void IEMFRMRechazosCheques::McboAgrupacionIng_GotFocus() {
    AgrupacionGotFocus(LadoIngreso);
}

void IEMFRMRechazosCheques::McboAgrupacionEgr_GotFocus() {
    AgrupacionGotFocus(LadoSalida);
}

// Switches the tab on before touching its controls, an order DeshabilitarSolapa counts on. What
// was typed in the tab is lost, so it suits the start of an entry and not a refresh. The loaded
// mark is left as it is.
void IEMFRMRechazosCheques::HabilitarSolapa(int n) {
    forms::ConManejoError(host(), false, [&] {
        if (!Stabsolapas.tabEnabled(n - 1)) Stabsolapas.setTabEnabled(n - 1, true);
        auto lado = [&](Lado& l) {
            l.marco.setEnabled(true);
            // Enables the note's boxes too, whatever the account; the finer states of the note are
            // set by EstadoPorCuenta and EstadoPorNota.
            for (ui::Control* c : editables(l)) c->setEnabled(true);
            for (ui::TextBox* t : {&l.nombreSucursal, &l.comprobante, &l.nombreCodComp, &l.referencia,
                                   &l.nombreCuenta, &l.nombreNota, &l.detalle, &l.nombreMoneda})
                t->setText("");
            for (ui::MaskBox* m : {&l.fecha, &l.codComp, &l.codNota, &l.vencimiento}) m->setText("");
            for (ui::IntegerBox* i : {&l.sucursal, &l.uenCuenta, &l.codigoCuenta, &l.codigoMoneda})
                i->setValue("0");
            // The items go as well as the selection, since they belonged to the former account;
            // the list is filled again when the grouping is next entered with a note code.
            l.agrupacion.clear();
            l.agrupacion.setListIndex(-1);
            l.agrupacion.setText("");
            // The rate starts at 1 and not 0, the same value the local currency uses.
            l.cambio.setValue("1");
            l.importe.setValue("0");
        };
        switch (n) {
            case solapa::Ingreso:
                lado(LadoIngreso);
                break;
            case solapa::Salida:
                lado(LadoSalida);
                break;
            case solapa::CuentaBancaria:
                for (ui::Control* c : std::initializer_list<ui::Control*>{
                         &SfrmCtaBan, &FintSucursalCtaBan, &FtxtBoletaCtaBan, &FmskFechaCarCtaBan,
                         &FintBancoCtaBan, &FtxtCtaCteCtaBan, &FmskVenCtaBan})
                    c->setEnabled(true);
                // Includes the names and descriptions filled by the program, which were not
                // enabled above: they are emptied but stay as they were otherwise.
                for (ui::TextBox* t :
                     {&FtxtSucursalCtaBan, &FtxtBoletaCtaBan, &FtxtBancoCtaBan, &FtxtCtaCteCtaBan,
                      &FtxtDenCtaCteCtaBan, &FtxtMonedaCtaBan, &FtxtdebcreCtaBan})
                    t->setText("");
                for (ui::MaskBox* m : {&FmskFechaCarCtaBan, &FmskVenCtaBan}) m->setText("");
                for (ui::IntegerBox* i : {&FintSucursalCtaBan, &FintBancoCtaBan}) i->setValue("0");
                FdbldebcreCtaBan.setValue("0");
                break;
            case solapa::Totales:
                // Just the frame is enabled; the boxes are set to zero until LlenarSolapa computes
                // them at the next visit.
                SfrmTotales.setEnabled(true);
                for (ui::DecimalBox* d :
                     {&FdblTotalesVariosDebe, &FdblTotalesVariosHaber, &FdblTotalesVariosNeto,
                      &FdblTotalesDCCtaCteDebe, &FdblTotalesDCCtaCteHaber, &FdblTotalesDCCtaCteNeto,
                      &FdblTotalesDCBancariosDebe, &FdblTotalesDCBancariosHaber, &FdblTotalesDCBancariosNeto,
                      &FdblTotalesComisionesDebe, &FdblTotalesComisionesNeto, &FdblTotalesGenDebe,
                      &FdblTotalesGenHaber, &FdblTotalesGenNeto})
                    d->setValue("0");
                break;
            default:
                break;
        }
        return true;
    });
}

// A tab that does not apply to the value: emptied, its inputs locked (the frame stays enabled) and the
// tab switched off.
void IEMFRMRechazosCheques::DeshabilitarSolapa(int n) {
    forms::ConManejoError(host(), false, [&] {
        // HabilitarSolapa is called for its emptying, which also enables everything; the inputs
        // are then locked again below. Locking before this call would be undone by it.
        HabilitarSolapa(n);
        // The call above switches the tab on first, so finding it off means that step did not
        // succeed, and there is nothing left to switch off.
        if (!Stabsolapas.tabEnabled(n - 1)) return true;
        switch (n) {
            case solapa::Ingreso:
            case solapa::Salida:
                for (ui::Control* c : editables(n == solapa::Ingreso ? LadoIngreso : LadoSalida))
                    c->setEnabled(false);
                break;
            case solapa::CuentaBancaria:
                for (ui::Control* c : std::initializer_list<ui::Control*>{
                         &FintSucursalCtaBan, &FtxtBoletaCtaBan, &FmskFechaCarCtaBan, &FintBancoCtaBan,
                         &FtxtCtaCteCtaBan, &FmskVenCtaBan})
                    c->setEnabled(false);
                break;
            default:
                break;
        }
        // The tab goes off last, after its inputs are locked. The totals have no inputs, so for
        // them this is the one step after the emptying.
        Stabsolapas.setTabEnabled(n - 1, false);
        return true;
    });
}

}  // namespace treasury::rejection
