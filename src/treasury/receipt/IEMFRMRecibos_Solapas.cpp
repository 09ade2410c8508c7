// The receipt's tabs: the tab list of its registry entry and the emptying of a tab, which gives back
// the record locks its rows hold (the chosen instalments, the values taken from the portfolio).
#include "data/Bloqueos.h"
#include "documents/FormularioDocumento.h"
#include "forms/RegistroFormulario.h"
#include "forms/Validacion.h"
#include "forms/ValorControl.h"
#include "security/Permisos.h"
#include "treasury/receipt/IEMFRMRecibos.h"

#include <initializer_list>
#include <vector>

namespace treasury::receipt {

namespace {

// Decides when each tab of the receipt is filled, emptied, opened or shut. A click on a tab leads
// to LlenarSolapa, which loads or computes its contents and marks it loaded in the form's registry
// entry; later clicks read that mark. HabilitarSolapa resets a tab to empty and usable, and
// DeshabilitarSolapa builds on it to shut one. InicializarSolapas must run first, since the marks
// and the focus order live in the entries it prepares. Tabs count from 1 here but from 0 in
// StabSolapas, hence the n - 1 in its calls.
constexpr const char* kBase = "BASE_DE_DATOS";
// The first and last TabIndex of the totals tab, which has no input control.
constexpr std::int16_t kSinControles = 9999;

void ponerCero(std::initializer_list<ui::DecimalBox*> cajas) {
    for (ui::DecimalBox* c : cajas) c->setValue("0");
}

}  // namespace

void IEMFRMRecibos::InicializarSolapas() {
    forms::ConManejoError(host(), false, [&] {
        forms::RegistroFormulario* r = forms::EntradaFormulario(*this);
        if (!r) return false;
        // The list only grows; entries beyond the tab count are kept and not reset below.
        if (r->Solapas.size() < static_cast<size_t>(StabSolapas.tabs()))
            r->Solapas.resize(StabSolapas.tabs());
        // The order must follow the solapa numbers 1 to 5, because the loop picks the grid with n
        // - 1.
        const ui::Control* grillas[] = {&SsprCtaCte, &SsprDCCtaCte, &SsprDCContabilidad, &SsprRetenciones,
                                        &SsprValores};
        for (int n = 1; n <= StabSolapas.tabs(); ++n) {
            forms::Solapa& t = r->Solapas[n - 1];
            t.Cargada = false;
            // This tab has input controls besides its grid, so its range runs from the grid to
            // Schkimpantiguedad; the other grid tabs start and end on the grid itself.
            if (n == solapa::CtaCte) {
                t.PrimerTabIndex = static_cast<std::int16_t>(SsprCtaCte.tabIndex());
                t.UltimoTabIndex = static_cast<std::int16_t>(Schkimpantiguedad.tabIndex());
            } else if (n <= solapa::Valores) {
                t.PrimerTabIndex = t.UltimoTabIndex = static_cast<std::int16_t>(grillas[n - 1]->tabIndex());
            } else {
                t.PrimerTabIndex = t.UltimoTabIndex = kSinControles;
            }
        }
        return true;
    });
}

void IEMFRMRecibos::MarcarSolapaCargada(int n) {
    if (forms::RegistroFormulario* r = forms::EntradaFormulario(*this))
        forms::MarcarSolapaCargada(host(), n, r->Solapas);
}

bool IEMFRMRecibos::EsSolapaCargada(int n) const {
    const forms::RegistroFormulario* r = forms::EntradaFormulario(*this);
    // A form without a registry entry counts as not loaded, so its tab would be filled again on
    // the next click.
    return r && forms::EsSolapaCargada(host(), n, r->Solapas);
}

// Fills one tab and marks it loaded. Outside a new receipt the stored lines are loaded and every cell
// locked; the tab's totals always.
void IEMFRMRecibos::LlenarSolapa(int n) {
    forms::ConManejoError(host(), false, [&] {
        const bool nuevo = Action == 1;
        auto bloquear = [&](ui::Grid& g) {
            // A new receipt keeps its cells open for typing. For a stored one this runs after the
            // loading, so the lock covers the rows just brought in.
            if (!nuevo) forms::BloquearCeldas(*this, g, -1, -1, -1, -1);
        };
        switch (n) {
            case solapa::CtaCte:
                if (!nuevo) {
                    LlenarCampo(37, &FdblPagoAnticipado, &PR_Mae_Caratulas);
                    LlenarCampo(38, &Schkimpantiguedad, &PR_Mae_Caratulas);
                    LlenarCampo(36, &SsprCtaCte);
                }
                LlenarCampo(39);
                LlenarCampo(40);
                if (!nuevo)
                    for (ui::Control* c : std::initializer_list<ui::Control*>{
                             &ScmdAyuCtaCte, &ScmdRetencionesVentas, &FdblPagoAnticipado, &Schkimpantiguedad})
                        c->setEnabled(false);
                bloquear(SsprCtaCte);
                break;
            case solapa::DCCtaCte:
                if (!nuevo) LlenarCampo(41, &SsprDCCtaCte);
                LlenarCampo(42);
                bloquear(SsprDCCtaCte);
                break;
            case solapa::DCContabilidad:
                if (!nuevo) LlenarCampo(43, &SsprDCContabilidad);
                LlenarCampo(44);
                bloquear(SsprDCContabilidad);
                break;
            case solapa::Retenciones:
                // A new receipt has no stored withholdings, so they are computed from the debts
                // now in the current-account grid. Field 46 is filled afterwards to add up the
                // fresh rows.
                if (nuevo) {
                    LlenarCampo(58, &FdblTotalesDCCtaCteCredito);
                    CalcularRetenciones();
                } else {
                    ScmdAgregarRetencion.setEnabled(false);
                    LlenarCampo(45, &SsprRetenciones);
                }
                LlenarCampo(46, &FdblRetencionesTotal);
                bloquear(SsprRetenciones);
                break;
            case solapa::Valores:
                if (!nuevo) LlenarCampo(47, &SsprValores);
                LlenarCampo(48, &FdblValoresTotal);
                LlenarCampo(49, &FdblValoresNeto);
                LlenarCampo(50, &FdblDiferenciaValores);
                bloquear(SsprValores);
                break;
            case solapa::Totales: {
                const auto cajas = CajasTotales();
                // Field numbers map to boxes by subtracting 51: field 51 is cajas[0], 62 is
                // cajas[11] and 72 is cajas[21]. CajasTotales must therefore keep this order and
                // hold at least 22 boxes.
                for (int campo = 51; campo <= 62; ++campo) LlenarCampo(campo, cajas[campo - 51]);
                // The withholdings are computed again between the two runs of fields, so that
                // fields 63 to 72 are filled after the new withholding total is in place.
                if (nuevo) {
                    CalcularRetenciones();
                    LlenarCampo(46, &FdblRetencionesTotal);
                }
                for (int campo = 63; campo <= 72; ++campo) LlenarCampo(campo, cajas[campo - 51]);
                break;
            }
            default:
                // A number that is no known tab returns here and is not marked loaded.
                return true;
        }
        // An exception in the steps above skips this mark, so the next click tries to fill the tab
        // again. CalcularRetenciones handles its own failure and reports it through
        // RetencionesFallidas, so such a failure does not stop the mark.
        MarcarSolapaCargada(n);
        return true;
    });
}

// The user chose a tab: the tabs not loaded yet fill; the values and the totals add up again.
void IEMFRMRecibos::StabSolapas_Click() {
    forms::ConManejoError(host(), false, [&] {
        // While SolapasActivas is false, a tab change has no effect here: no permission check, no
        // filling and no move of the focus.
        if (!SolapasActivas) return true;
        const int n = StabSolapas.tab() + 1;
        // A new receipt's first two tabs are the user's by right: refused, the tab is emptied and shut.
        if (Action == 1 && (n == solapa::CtaCte || n == solapa::DCCtaCte) &&
            !permisos::VerificarPermisoTransaccion(s_, s_.GLO_Subsistema, name(), "Stabsolapas", n - 1)) {
            if (n == solapa::CtaCte) CtaCteDenegada = true;
            DeshabilitarSolapa(n);
            return true;
        }
        pagina(n).refresh();
        switch (n) {
            case solapa::DCCtaCte:
            case solapa::DCContabilidad:
                if (!EsSolapaCargada(n)) LlenarSolapa(n);
                break;
            case solapa::Retenciones:
                // A new receipt computes its withholdings on every visit, because the debts may
                // have changed since the last one; a stored receipt loads them once.
                if (!EsSolapaCargada(n) || Action == 1) LlenarSolapa(n);
                break;
            case solapa::Valores:
                // On a return visit the value total comes first, then the whole totals tab, and
                // only then the net and the difference, so those two are filled after the totals
                // are up to date.
                if (EsSolapaCargada(n)) {
                    LlenarCampo(48, &FdblValoresTotal);
                    LlenarSolapa(solapa::Totales);
                    LlenarCampo(49, &FdblValoresNeto);
                    LlenarCampo(50, &FdblDiferenciaValores);
                } else {
                    LlenarSolapa(n);
                }
                break;
            case solapa::Totales:
                LlenarSolapa(n);
                break;
            default:
                // The current-account tab ends here: a click does not fill it.
                break;
        }
        if (Action == 1) {
            ScmdGrabar.setCaption(n == solapa::Totales ? "Grabar" : "Aceptar");
            EnfocarSolapa();
        }
        return true;
    });
}

// The tab control takes the focus only from a click on a tab, and the click's tab change happens only
// while it holds the focus: so the focus leaves it once the tab has changed. A tab chosen by the
// program moves the focus only to Grabar.
void IEMFRMRecibos::EnfocarSolapa() {
    forms::ConManejoError(host(), false, [&] {
        if (Action != 1) return true;
        const int n = StabSolapas.tab() + 1;
        if (n == solapa::Totales) {
            // Enabled first, because a disabled control cannot take the focus.
            ScmdGrabar.setEnabled(true);
            ScmdGrabar.setFocus();
        } else if (!forms::EsControlActivo(*this, StabSolapas)) {
            return true;
        } else if (const forms::RegistroFormulario* r = forms::EntradaFormulario(*this)) {
            forms::EnfocarPrimerControlSolapa(*this, n, r->Solapas);
        }
        return true;
    });
}

void IEMFRMRecibos::DeshabilitarSolapa(int n) {
    forms::ConManejoError(host(), false, [&] {
        // The reset comes first: it empties the rows and gives back their locks, but also enables
        // the tab and its controls. Done after the switch, it would open again what was just shut.
        HabilitarSolapa(n);
        if (!StabSolapas.tabEnabled(n - 1)) return true;
        std::vector<ui::Control*> apagar;
        switch (n) {
            case solapa::CtaCte:
                apagar = {&ScmdAyuCtaCte, &ScmdRetencionesVentas, &SsprCtaCte, &FdblPagoAnticipado,
                          &Schkimpantiguedad};
                break;
            case solapa::DCCtaCte:
                apagar = {&SsprDCCtaCte};
                break;
            case solapa::DCContabilidad:
                apagar = {&SsprDCContabilidad};
                break;
            case solapa::Retenciones:
                apagar = {&ScmdAgregarRetencion, &SsprRetenciones};
                break;
            case solapa::Valores:
                apagar = {&SsprValores};
                break;
            default:
                break;
        }
        // The totals tab adds nothing to this list; only its tab is disabled.
        for (ui::Control* c : apagar) c->setEnabled(false);
        StabSolapas.setTabEnabled(n - 1, false);
        return true;
    });
}

void IEMFRMRecibos::HabilitarSolapas() {
    // Both limits are needed: a tab control with fewer tabs than solapa::Cantidad must not be
    // asked for one it lacks.
    for (int n = 1; n <= solapa::Cantidad && n <= StabSolapas.tabs(); ++n) HabilitarSolapa(n);
}

void IEMFRMRecibos::HabilitarSolapa(int n) {
    forms::ConManejoError(host(), false, [&] {
        // Only the enabling depends on the tab's state. An open tab is emptied below just the
        // same, so a call on a tab in use discards what was typed there.
        if (!StabSolapas.tabEnabled(n - 1)) StabSolapas.setTabEnabled(n - 1, true);
        // The rows' locks go with them.
        auto vaciar = [&](ui::Frame& marco, ui::Grid& g, int area, int filas) {
            // The lock keys are held in the grid's own rows, so the locks must be given back
            // before the rows are emptied; afterwards the keys would be gone. The other tabs give
            // back no locks here.
            if (area == solapa::CtaCte)
                documents::LiberarBloqueosFilas(*this, s_, g, colctacte::Bloqueo, "IECTASCTES");
            if (area == solapa::Valores)
                documents::LiberarBloqueosFilas(*this, s_, g, colvalores::ClaveBloqueo, "IEDOCUMENTOS");
            documents::VaciarGrillaSolapa(*this, marco, g, Tabla(area), filas);
        };
        switch (n) {
            case solapa::CtaCte:
                for (ui::Control* c : std::initializer_list<ui::Control*>{
                         &ScmdAyuCtaCte, &ScmdRetencionesVentas, &FdblPagoAnticipado, &Schkimpantiguedad})
                    c->setEnabled(true);
                vaciar(SfrmCtaCte, SsprCtaCte, n, 0);
                // The boxes are not part of the grid, so they are set to zero separately;
                // otherwise they would still show the sums of the removed rows.
                ponerCero({&FdblPagoAnticipado, &FdblAnticipoMoneda, &FdblCtaCteDebe, &FdblCtaCteHaber,
                           &FdblCtaCteDescuentos, &FdblCtaCteRecargos});
                Schkimpantiguedad.setValue(false);
                break;
            case solapa::DCCtaCte:
                vaciar(SfrmDCCtaCte, SsprDCCtaCte, n, 1);
                ponerCero({&FdblDCCtaCteDebe, &FdblDCCtaCteHaber});
                break;
            case solapa::DCContabilidad: {
                vaciar(SfrmDCContabilidad, SsprDCContabilidad, n, 1);
                // The accounting document may allow no group, or no account, to be typed.
                const int ultima = SsprDCContabilidad.maxRows();
                if (data::TieneFila(&PR_DocContable)) {
                    const db::Value grupos = data::CampoSiHay(&PR_DocContable, "CTD_CTB_TE_GRUPOS");
                    // Only an explicit 0 locks the cells; a null or a value that is no integer
                    // leaves them open. With groups at 0 and accounts null, columns 1 and 2 of the
                    // last row are locked and 4 and 5 stay open. Without a document row nothing is
                    // locked.
                    if (!grupos.isNull() && grupos.toInt32Or(1) == 0)
                        forms::BloquearCeldas(*this, SsprDCContabilidad, ultima, 1, ultima, 2);
                    const db::Value cuentas = data::CampoSiHay(&PR_DocContable, "CTD_CTB_TE_CUENTAS");
                    if (!cuentas.isNull() && cuentas.toInt32Or(1) == 0)
                        forms::BloquearCeldas(*this, SsprDCContabilidad, ultima, 4, ultima, 5);
                }
                ponerCero({&FdblDCContabilidadDebe, &FdblDCContabilidadHaber});
                break;
            }
            case solapa::Retenciones:
                ScmdAgregarRetencion.setEnabled(true);
                vaciar(SfrmRetenciones, SsprRetenciones, n, 0);
                ponerCero({&FdblRetencionesTotal});
                break;
            case solapa::Valores:
                vaciar(SfrmValores, SsprValores, n, 1);
                ponerCero({&FdblValoresTotal, &FdblValoresNeto});
                break;
            case solapa::Totales:
                SfrmTotales.setEnabled(true);
                // This tab has no grid to empty, so its boxes are the whole reset.
                for (ui::DecimalBox* c : CajasTotales()) c->setValue("0");
                break;
            default:
                break;
        }
        return true;
    });
}

}  // namespace treasury::receipt
