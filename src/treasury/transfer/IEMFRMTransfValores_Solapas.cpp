// The transfer's tabs: the tab list of its registry entry, the filling of a tab, the tab events, and the
// emptying of a tab, which gives back the cheque locks its value rows hold.
#include "documents/FormularioDocumento.h"
#include "forms/RegistroFormulario.h"
#include "forms/ValorControl.h"
#include "treasury/transfer/IEMFRMTransfValores.h"

#include <initializer_list>

namespace treasury::transfer {

namespace {

// The first and last TabIndex of the totals tab, which has no input control.
constexpr std::int16_t kSinControles = 9999;

// The pointers are used unchecked, so a null box may not be listed.
void ponerCero(std::initializer_list<ui::DecimalBox*> cajas) {
    for (ui::DecimalBox* c : cajas) c->setValue("0");
}

}  // namespace

// Gives each tab its entry in the form's registration, marked as not loaded. Without a
// registration it changes nothing and reports false to ConManejoError.
void IEMFRMTransfValores::InicializarSolapas() {
    forms::ConManejoError(host(), false, [&] {
        forms::RegistroFormulario* r = forms::EntradaFormulario(*this);
        if (!r) return false;
        // The list only grows: entries beyond the tab count are kept, and the loop below can index
        // every tab.
        if (r->Solapas.size() < static_cast<size_t>(StabSolapas.tabs()))
            r->Solapas.resize(StabSolapas.tabs());
        const ui::Control* grillas[] = {&SsprDCContabilidad, &SsprValoresIng, &SsprValoresEgr};
        for (int n = 1; n <= StabSolapas.tabs(); ++n) {
            forms::Solapa& t = r->Solapas[n - 1];
            // Clearing the mark is what makes the first click on a value tab fill it.
            t.Cargada = false;
            // A grid tab has its grid as both first and last control, hence one index for both.
            // The test against Totales also keeps n - 1 inside the three-entry array.
            t.PrimerTabIndex = t.UltimoTabIndex =
                n < solapa::Totales ? static_cast<std::int16_t>(grillas[n - 1]->tabIndex()) : kSinControles;
        }
        return true;
    });
}

// Without a registration the mark is silently lost, and EsSolapaCargada goes on answering false.
void IEMFRMTransfValores::MarcarSolapaCargada(int n) {
    if (forms::RegistroFormulario* r = forms::EntradaFormulario(*this))
        forms::MarcarSolapaCargada(host(), n, r->Solapas);
}

// False also means that the form has no registration; a value tab is then filled again at each
// click.
bool IEMFRMTransfValores::EsSolapaCargada(int n) const {
    const forms::RegistroFormulario* r = forms::EntradaFormulario(*this);
    return r && forms::EsSolapaCargada(host(), n, r->Solapas);
}

// Fills one tab and marks it loaded: outside entry the stored lines, every cell locked; the tab's totals
// always.
void IEMFRMTransfValores::LlenarSolapa(int n) {
    forms::ConManejoError(host(), false, [&] {
        const bool nuevo = edicion();
        auto bloquear = [&](ui::Grid& g) {
            // Called last in each grid's case, once the rows it has to lock are there.
            if (!nuevo) forms::BloquearCeldas(*this, g, -1, -1, -1, -1);
        };
        switch (n) {
            case solapa::Contabilidad:
                LlenarCampo(20);
                LlenarCampo(21);
                bloquear(SsprDCContabilidad);
                break;
            case solapa::ValoresIng:
                LlenarCampo(22);
                // The section total follows the lines it adds up, and goes to the box named here.
                LlenarCampo(23, &FdblValoresIngTotal);
                // HabilitarSolapa leaves this button enabled, so it is turned off again when a
                // stored transfer is shown: the pick would add cheques to it.
                if (!nuevo) ScmdCarteraChequeIng.setEnabled(false);
                bloquear(SsprValoresIng);
                break;
            case solapa::ValoresEgr:
                LlenarCampo(24);
                LlenarCampo(25, &FdblValoresEgrTotal);
                if (!nuevo) ScmdCarteraChequeEgr.setEnabled(false);
                bloquear(SsprValoresEgr);
                break;
            case solapa::Totales: {
                ui::DecimalBox* cajas[] = {&FdblTotalesDCContabilidadDebe, &FdblTotalesDCContabilidadHaber,
                                           &FdblTotalesDCContabilidadNeto, &FdblTotalesValoresIngDebe,
                                           &FdblTotalesValoresIngNeto,     &FdblTotalesValoresEgrHaber,
                                           &FdblTotalesValoresEgrNeto};
                // The order of cajas is the order of the fields: 26 fills cajas[0], the accounting
                // debit, 29 fills cajas[3], the incoming debit, and 32 fills cajas[6], the
                // outgoing net. A new box must keep both in step.
                for (int campo = 26; campo <= 32; ++campo) LlenarCampo(campo, cajas[campo - 26]);
                break;
            }
            default:
                // An unknown tab leaves before the mark, so nothing is recorded as loaded.
                return true;
        }
        MarcarSolapaCargada(n);
        return true;
    });
}

// A tab chosen while the tabs are active: a value tab not loaded yet is filled, the totals every time; a
// new transfer's save button reads "Grabar" on the totals (and takes the focus) and "Aceptar" elsewhere.
void IEMFRMTransfValores::StabSolapas_Click() {
    forms::ConManejoError(host(), false, [&] {
        // With the flag off the click does nothing, so code can change the current tab without
        // filling it.
        if (!LOC_ActualizaSolapas) return true;
        // The control counts tabs from 0, the solapa constants from 1.
        const int n = StabSolapas.tab() + 1;
        switch (n) {
            case solapa::Contabilidad:
                // The accounting tab is only repainted; this handler does not load its lines.
                SfrmDCContabilidad.refresh();
                break;
            case solapa::ValoresIng:
            case solapa::ValoresEgr:
                (n == solapa::ValoresIng ? SfrmValoresIng : SfrmValoresEgr).refresh();
                // Filling once keeps a return to the tab from running the fill again over rows
                // already there.
                if (!EsSolapaCargada(n)) LlenarSolapa(n);
                break;
            case solapa::Totales:
                SfrmTotales.refresh();
                // Refilled at each visit because the other tabs may have changed the amounts since
                // the last one.
                LlenarSolapa(n);
                if (edicion()) {
                    SCMDGrabar.setCaption("Grabar");
                    SCMDGrabar.setEnabled(true);
                    SCMDGrabar.setFocus();
                }
                // Leaves before the line after the switch, which would turn the caption back to
                // "Aceptar".
                return true;
            default:
                return true;
        }
        if (edicion()) SCMDGrabar.setCaption("Aceptar");
        return true;
    });
}

// Sends the focus on to where work continues, in entry only: the save button on the totals, which
// have no input control, otherwise the tab's first control.
void IEMFRMTransfValores::StabSolapas_GotFocus() {
    forms::ConManejoError(host(), false, [&] {
        if (!edicion()) return true;
        if (StabSolapas.tab() == solapa::Totales - 1) {
            SCMDGrabar.setEnabled(true);
            SCMDGrabar.setFocus();
            return true;
        }
        // A form without a registration passes the kit's empty list instead of dereferencing null.
        const forms::RegistroFormulario* r = forms::EntradaFormulario(*this);
        forms::EnfocarPrimerControlSolapa(*this, StabSolapas.tab() + 1,
                                          r ? r->Solapas : forms::SolapasVacias);
        return true;
    });
}

void IEMFRMTransfValores::HabilitarSolapas() {
    // Stops at the smaller of the two counts, so a control with fewer tabs is not indexed past its
    // end.
    for (int n = 1; n <= solapa::Cantidad && n <= StabSolapas.tabs(); ++n) HabilitarSolapa(n);
}

// Enabling a tab also empties it: rows are dropped and totals return to zero. Do not call it on a
// tab whose typed rows must be kept.
void IEMFRMTransfValores::HabilitarSolapa(int n) {
    forms::ConManejoError(host(), false, [&] {
        if (!StabSolapas.tabEnabled(n - 1)) StabSolapas.setTabEnabled(n - 1, true);
        // The value rows' cheque locks go with them.
        auto valores = [&](ui::Frame& marco, ui::Grid& g, ui::Button& cartera, int area,
                           ui::DecimalBox& total) {
            cartera.setEnabled(true);
            // Must run before the grid is emptied: the locks are found through the ClaveBloqueo
            // column of the rows, and with the rows gone they could no longer be released.
            documents::LiberarBloqueosFilas(*this, s_, g, colvalores::ClaveBloqueo, "IEDOCUMENTOS");
            documents::VaciarGrillaSolapa(*this, marco, g, Tabla(area), 1);
            total.setValue("0");
        };
        switch (n) {
            case solapa::Contabilidad: {
                documents::VaciarGrillaSolapa(*this, SfrmDCContabilidad, SsprDCContabilidad,
                                              Tabla(solapa::Contabilidad), 1);
                // A document that does not let the user choose concepts or accounts locks their cells.
                auto cero = [&](const char* columna) {
                    const db::Value v = data::CampoSiHay(&PR_Aux_DocContable, columna);
                    // Only a real 0 locks. A null gives false, and a value that does not convert
                    // counts as 1, so in both cases the cells stay open.
                    return !v.isNull() && v.toInt32Or(1) == 0;
                };
                if (data::TieneFila(&PR_Aux_DocContable)) {
                    // The locks come after the emptying so that they apply to the fresh first row:
                    // columns 1 and 2 here, 4 and 5 for the accounts.
                    if (cero("CTD_CTB_TE_GRUPOS"))
                        forms::BloquearCeldas(*this, SsprDCContabilidad, 1, 1, 1, 2);
                    if (cero("CTD_CTB_TE_CUENTAS"))
                        forms::BloquearCeldas(*this, SsprDCContabilidad, 1, 4, 1, 5);
                }
                ponerCero({&FdblDCContabilidadDebe, &FdblDCContabilidadHaber});
                break;
            }
            case solapa::ValoresIng:
                valores(SfrmValoresIng, SsprValoresIng, ScmdCarteraChequeIng, solapa::ValoresIng,
                        FdblValoresIngTotal);
                break;
            case solapa::ValoresEgr:
                valores(SfrmValoresEgr, SsprValoresEgr, ScmdCarteraChequeEgr, solapa::ValoresEgr,
                        FdblValoresEgrTotal);
                break;
            case solapa::Totales:
                SfrmTotales.setEnabled(true);
                // Ten boxes: the seven that LlenarSolapa fills from fields 26 to 32, and the three
                // general totals, which TotalesValores fills from fields 33 to 35.
                ponerCero({&FdblTotalesDCContabilidadDebe, &FdblTotalesDCContabilidadHaber,
                           &FdblTotalesDCContabilidadNeto, &FdblTotalesValoresIngDebe,
                           &FdblTotalesValoresIngNeto, &FdblTotalesValoresEgrHaber,
                           &FdblTotalesValoresEgrNeto, &FdblTotalIngresos, &FdblTotalEgresos,
                           &FdblTotalNeto});
                break;
            default:
                break;
        }
        return true;
    });
}

// Empties the tab through HabilitarSolapa before closing it, so a disabled tab holds no rows,
// amounts or cheque locks from earlier entry.
void IEMFRMTransfValores::DeshabilitarSolapa(int n) {
    forms::ConManejoError(host(), false, [&] {
        HabilitarSolapa(n);
        // If the tab is still disabled after that call, there is nothing left to close.
        if (!StabSolapas.tabEnabled(n - 1)) return true;
        switch (n) {
            case solapa::Contabilidad:
                SsprDCContabilidad.setEnabled(false);
                break;
            case solapa::ValoresIng:
                // HabilitarSolapa has just enabled this button, so it has to be turned off after
                // that call, not before.
                ScmdCarteraChequeIng.setEnabled(false);
                SsprValoresIng.setEnabled(false);
                break;
            case solapa::ValoresEgr:
                ScmdCarteraChequeEgr.setEnabled(false);
                SsprValoresEgr.setEnabled(false);
                break;
            default:
                // The totals tab has neither grid nor pick button, so it falls through to the tab
                // itself being disabled.
                break;
        }
        StabSolapas.setTabEnabled(n - 1, false);
        return true;
    });
}

}  // namespace treasury::transfer
