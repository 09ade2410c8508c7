// The payment order's tabs: the tab list of its registry entry, the filling of a tab (its stored lines
// outside entry, its totals), the tab click, the emptying of a tab, which gives back the record locks
// its rows hold (the chosen instalments and sundry vouchers, the requests, the cheques taken for the
// values), and the disabling of a tab; the current-account button of a stored payment order.
#include "data/Bloqueos.h"
#include "documents/FormularioDocumento.h"
#include "documents/TotalesDocumento.h"
#include "forms/Aperturas.h"
#include "forms/RegistroFormulario.h"
#include "forms/ValorControl.h"
#include "security/Permisos.h"
#include "treasury/library/CuotasCtaCte.h"
#include "treasury/payment_order/IEMFRMOrdenesPago.h"

#include <cstdio>
#include <initializer_list>

namespace treasury::payment_order {

namespace {

// The first and last TabIndex of the totals tab, which has no input control.
constexpr std::int16_t kSinControles = 9999;

// The "POPS" key of a request: its UEN in five digits and its carátula in ten; "" unless both are above 0.
std::string clavePop(std::int32_t uen, std::int32_t caratula) {
    // Either part missing gives the empty key, which both callers take as nothing to lock or
    // release. UEN 3 with carátula 1250 gives "000030000001250"; without the zero padding, 1 with
    // 23 would read the same as 12 with 3.
    if (uen <= 0 || caratula <= 0) return "";
    char clave[32];
    std::snprintf(clave, sizeof clave, "%05d%010d", static_cast<int>(uen), static_cast<int>(caratula));
    return clave;
}

void ponerCero(std::initializer_list<ui::DecimalBox*> cajas) {
    for (ui::DecimalBox* c : cajas) c->setValue("0");
}

}  // namespace

// Sets every tab to not loaded and records the TabIndex range of its input controls. Without a
// registry entry for the form it gives up and changes nothing. Tabs are numbered from 1 here,
// while the entry's list counts from 0.
void IEMFRMOrdenesPago::InicializarSolapas() {
    forms::ConManejoError(host(), false, [&] {
        forms::RegistroFormulario* r = forms::EntradaFormulario(*this);
        if (!r) return false;
        // The list grows to the number of tabs but is not cut, so the indexing below stays within
        // it and surplus elements keep what they held.
        if (r->Solapas.size() < static_cast<size_t>(StabSolapas.tabs()))
            r->Solapas.resize(StabSolapas.tabs());
        for (int n = 1; n <= StabSolapas.tabs(); ++n) {
            forms::Solapa& t = r->Solapas[n - 1];
            t.Cargada = false;
            // This tab has inputs beside its grid, so its range runs from the grid to the check
            // box. The other tabs before the totals have the grid alone, and their first and last
            // index are the same.
            if (n == solapa::CtaCte) {
                t.PrimerTabIndex = static_cast<std::int16_t>(SsprCtaCte_.tabIndex());
                t.UltimoTabIndex = static_cast<std::int16_t>(Schkimpantiguedad.tabIndex());
            } else if (n < solapa::Totales) {
                t.PrimerTabIndex = t.UltimoTabIndex = static_cast<std::int16_t>(GrillaSolapa(n).tabIndex());
            } else {
                t.PrimerTabIndex = t.UltimoTabIndex = kSinControles;
            }
        }
        return true;
    });
}

// With no registry entry nothing is recorded, and EsSolapaCargada then answers false, so a click
// treats the tab as still to be filled.
void IEMFRMOrdenesPago::MarcarSolapaCargada(int n) {
    if (forms::RegistroFormulario* r = forms::EntradaFormulario(*this))
        forms::MarcarSolapaCargada(host(), n, r->Solapas);
}

bool IEMFRMOrdenesPago::EsSolapaCargada(int n) const {
    const forms::RegistroFormulario* r = forms::EntradaFormulario(*this);
    return r && forms::EsSolapaCargada(host(), n, r->Solapas);
}

// Outside entry the stored lines of the tab (then every cell locked); its totals always; on
// "Retenciones" of a new payment order, the withholdings computed again.
void IEMFRMOrdenesPago::LlenarSolapa(int n) {
    forms::ConManejoError(host(), false, [&] {
        // In entry the rows exist in the grids alone, so the stored lines are not read and the
        // cells stay open to typing; totals are filled in both modes.
        const bool nuevo = edicion();
        auto bloquear = [&](ui::Grid& g) {
            if (!nuevo) forms::BloquearCeldas(*this, g, -1, -1, -1, -1);
        };
        // A grid's tab: its stored lines (field `lineas`), its totals (field `totales`), then locked.
        auto seccion = [&](int lineas, ui::Grid& g, int totales) {
            if (!nuevo) LlenarCampo(lineas, &g);
            LlenarCampo(totales);
            bloquear(g);
        };
        switch (n) {
            case solapa::CtaCte:
                if (!nuevo) {
                    // The advance and the check box come from the payment order's own record. In
                    // entry they are the user's input and must not be overwritten.
                    LlenarCampo(35, &FdblPagoAnticipado, &PR_Mae_Caratulas);
                    LlenarCampo(36, &Schkimpantiguedad, &PR_Mae_Caratulas);
                }
                seccion(34, SsprCtaCte_, 37);
                LlenarCampo(38);
                // Leaves the switch, not the method: the tab is still marked as loaded below, and
                // the buttons and inputs keep the state HabilitarSolapa gave them.
                if (nuevo) break;
                // A payment of vales shows them from the button.
                ScmdAyuCtaCte.setEnabled(PagoDeVales() && permisos::ObtenerParametroComportamiento(
                                                              s_, s_.GLO_CodigoUEN, 20) == "1");
                ScmdAltaSelCtaCte.setEnabled(false);
                FdblPagoAnticipado.setEnabled(false);
                Schkimpantiguedad.setEnabled(false);
                break;
            case solapa::DCCtaCte:
                seccion(39, SsprDCCtaCte, 40);
                break;
            case solapa::Varios:
                seccion(43, SsprVarios_, 44);
                if (!nuevo) ScmdAyuVarios.setEnabled(false);
                break;
            case solapa::DCContabilidad:
                seccion(41, SsprDCContabilidad, 42);
                break;
            case solapa::Retenciones:
                if (nuevo) {
                    // This box must be filled before the computation, because DatosRetenciones
                    // reads it as the order's advance; the other order would compute on the amount
                    // of the previous visit.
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
                // RefrescarValores also fills the totals tab, so loading the values marks both
                // tabs as loaded.
                RefrescarValores();
                bloquear(SsprValores);
                break;
            case solapa::Totales:
                // The totals go in two passes around the withholdings. Field 58, in this first
                // pass, is an input of the computation; fields 68 to 75, ending in the net total,
                // are filled once the withholdings and their total are up to date.
                for (int campo = 51; campo <= 67; ++campo) LlenarCampo(campo, CajaTotal(campo));
                if (nuevo) {
                    CalcularRetenciones();
                    LlenarCampo(46, &FdblRetencionesTotal);
                }
                for (int campo = 68; campo <= 75; ++campo) LlenarCampo(campo, CajaTotal(campo));
                break;
            default:
                return true;
        }
        // An exception in a step above skips this line, so the tab stays not loaded. A failed
        // withholding computation does not: CalcularRetenciones handles its own error, the tab
        // counts as loaded, and ValidarRetenciones holds back the save of the new order.
        MarcarSolapaCargada(n);
        return true;
    });
}

// The values' total, the totals tab, the net the values pay and the difference.
void IEMFRMOrdenesPago::RefrescarValores() {
    // The total must come first, since the totals tab recomputes the withholdings in entry and
    // DatosRetenciones reads this box with its sign turned: a total of -1000 counts as 1000 paid.
    // The net and the difference follow once the totals are refreshed. The totals case of
    // LlenarSolapa does not call back here, so there is no loop.
    LlenarCampo(48, &FdblValoresTotal);
    LlenarSolapa(solapa::Totales);
    LlenarCampo(49, &FdblValoresNeto);
    LlenarCampo(50, &FdblDiferenciaValores);
}

// A tab chosen while the tabs are active: a tab not loaded fills, the values and the totals add up
// again, and a new payment order's save button reads "Grabar" on the totals and "Aceptar" elsewhere.
void IEMFRMOrdenesPago::StabSolapas_Click() {
    forms::ConManejoError(host(), false, [&] {
        // While the flag is off, a tab change made by code or by the user has no effect here, so
        // nothing is filled or recomputed.
        if (!SolapasHabilitadas) return true;
        // The control counts tabs from 0, the solapa constants from 1; the calls that address the
        // control or its permissions therefore pass n - 1.
        const int n = StabSolapas.tab() + 1;
        const bool nuevo = edicion();
        // A new payment order without the permission on the current-account tabs gets them empty and
        // disabled.
        if (nuevo && (n == solapa::CtaCte || n == solapa::DCCtaCte) &&
            !permisos::VerificarPermisoTransaccion(s_, s_.GLO_Subsistema, name(), "Stabsolapas", n - 1)) {
            // The refusal is remembered for the current-account tab alone. The return below skips
            // the filling, so the refused tab is not marked as loaded by this click.
            if (n == solapa::CtaCte) SolapaCtaCteDenegada = true;
            DeshabilitarSolapa(n);
            return true;
        }
        // Indexed by tab number minus one, so the order must follow the solapa constants; a new
        // tab needs its frame at the matching place.
        ui::Frame* marcos[] = {&SfrmCtaCte,      &SfrmDCCtaCte, &SfrmVarios, &SfrmDCContabilidad,
                               &SfrmRetenciones, &SfrmValores,  &SfrmTotales};
        if (n >= 1 && n <= solapa::Cantidad) marcos[n - 1]->refresh();
        // The current-account tab has no case here, so a click redraws its frame but does not fill
        // it.
        switch (n) {
            case solapa::DCCtaCte:
            case solapa::Varios:
            case solapa::DCContabilidad:
                // A loaded tab is left alone: filling it again outside entry would read the stored
                // lines once more for no gain.
                if (!EsSolapaCargada(n)) LlenarSolapa(n);
                break;
            case solapa::Retenciones:
                // In entry the withholdings depend on amounts held in the other tabs, so each
                // visit computes them again even if the tab is already loaded.
                if (!EsSolapaCargada(n) || nuevo) LlenarSolapa(n);
                break;
            case solapa::Valores:
                // Once loaded, the rows stay and the sums alone are renewed. The other branch
                // needs no refresh of its own, as LlenarSolapa does it for this tab.
                if (EsSolapaCargada(n))
                    RefrescarValores();
                else
                    LlenarSolapa(n);
                break;
            case solapa::Totales:
                LlenarSolapa(n);
                break;
            default:
                break;
        }
        if (nuevo) {
            CaptionPorSolapa();
            if (n == solapa::Totales) {
                SCMDGrabar.setEnabled(true);
                SCMDGrabar.setFocus();
            }
        }
        return true;
    });
}

// Enabling is also emptying: HabilitarSolapa clears rows and totals and releases the locks, so
// calling this in the middle of an entry would lose what was typed.
void IEMFRMOrdenesPago::HabilitarSolapas() {
    for (int n = 1; n <= solapa::Cantidad && n <= StabSolapas.tabs(); ++n) HabilitarSolapa(n);
}

// Both parts of the account must be above 0 before the lookup is made, so an order without a
// current account is not one of vales.
bool IEMFRMOrdenesPago::PagoDeVales() {
    const std::int16_t uen = static_cast<std::int16_t>(NumeroCaja(FintUenCuenta));
    const std::int32_t cuenta = NumeroCaja(FintCodigoCuenta);
    return uen > 0 && cuenta > 0 && EsCuentaDeVales(s_, uen, cuenta);
}

bool IEMFRMOrdenesPago::OpcionPops() {
    return permisos::ObtenerParametroComportamiento(s_, s_.GLO_CodigoUEN, 40) == "1";
}

// Notes that the lock on this request belongs to this form; it takes no lock itself. A lock that
// is not noted here will not be given back by LiberarBloqueoPop.
void IEMFRMOrdenesPago::RecordarBloqueoPop(std::int16_t uen, std::int32_t caratula) {
    const std::string clave = clavePop(uen, caratula);
    if (!clave.empty()) BloqueosPopPropios.insert(clave);
}

// A viewed or deleted payment order took no "POPS" lock: one that exists is another user's and stays.
void IEMFRMOrdenesPago::LiberarBloqueoPop(const std::string& uen, const std::string& caratula) {
    const std::string clave = clavePop(documents::NumeroTexto(uen), documents::NumeroTexto(caratula));
    // The erase is both the ownership test and the removal of the note. If two rows carry the same
    // request, the first releases the lock and the second finds no key and returns.
    if (clave.empty() || BloqueosPopPropios.erase(clave) == 0) return;
    data::IEDesbloquearReg(s_, "BASE_DE_DATOS", "POPS", clave);
}

// Makes a tab usable from a blank state: releases the locks its rows hold, empties the grid and
// zeroes the totals. The locks must go first, because their keys are read from the rows. It does
// not itself clear the loaded mark; InicializarSolapas does that.
void IEMFRMOrdenesPago::HabilitarSolapa(int n) {
    forms::ConManejoError(host(), false, [&] {
        if (!StabSolapas.tabEnabled(n - 1)) StabSolapas.setTabEnabled(n - 1, true);
        // The rows' locks go with them.
        auto liberar = [&](ui::Grid& g, int columna, const char* tabla) {
            documents::LiberarBloqueosFilas(*this, s_, g, columna, tabla);
        };
        auto liberarPops = [&](ui::Grid& g, int columnaUen, int columnaCaratula) {
            if (!OpcionPops()) return;
            // Runs over the rows of the whole grid, not just the filled ones; an empty row yields
            // an empty key and LiberarBloqueoPop passes over it.
            for (int fila = 1; fila <= g.maxRows(); ++fila)
                LiberarBloqueoPop(forms::ObtenerCelda(*this, g, fila, columnaUen, false, ""),
                                  forms::ObtenerCelda(*this, g, fila, columnaCaratula, false, ""));
        };
        auto vaciar = [&](ui::Frame& marco, ui::Grid& g, int area, int filas) {
            documents::VaciarGrillaSolapa(*this, marco, g, Tabla(area), filas);
        };
        switch (n) {
            case solapa::CtaCte:
                for (ui::Control* c : std::initializer_list<ui::Control*>{&ScmdAyuCtaCte, &FdblPagoAnticipado,
                                                                          &Schkimpantiguedad})
                    c->setEnabled(true);
                documents::LiberarBloqueosFilas(*this, s_, SsprCtaCte_, colctacte::Bloqueo,
                                                TablaBloqueoCuota);
                liberarPops(SsprCtaCte_, colctacte::UenPop, colctacte::CaratulaPop);
                vaciar(SfrmCtaCte, SsprCtaCte_, subarea::CtaCte, 0);
                // The request paid through the advance stands in these two fields, not in a row,
                // so the loop over the grid does not reach it. Its lock must be released before
                // the fields are zeroed below, or the key would be lost.
                if (OpcionPops())
                    LiberarBloqueoPop(std::to_string(CodigoUenPopASaldo_),
                                      std::to_string(NumeroCaratulaPopASaldo_));
                // ValidarAnticipoPops skips its limit when either of the first two is not 0, so a
                // leftover value would exempt the next advance from the check.
                CodigoUenPopASaldo_ = 0;
                NumeroCaratulaPopASaldo_ = 0;
                NumeroPopASaldo = 0;
                ponerCero({&FdblPagoAnticipado, &FdblAnticipoMoneda, &FdblCtaCteDebe, &FdblCtaCteHaber,
                           &FdblCtaCteDebeUss, &FdblCtaCteHaberUss, &FdblCtaCteDescuentos,
                           &FdblCtaCteRecargos});
                Schkimpantiguedad.setValue(false);
                break;
            case solapa::DCCtaCte:
                vaciar(SfrmDCCtaCte, SsprDCCtaCte, subarea::DCCtaCte, 1);
                ponerCero({&FdblDCCtaCteDebe, &FdblDCCtaCteHaber});
                break;
            case solapa::Varios:
                ScmdAyuVarios.setEnabled(true);
                liberar(SsprVarios_, colvarios::Bloqueo, "IETERCEROSCOM");
                liberarPops(SsprVarios_, colvarios::UenPop, colvarios::CaratulaPop);
                vaciar(SfrmVarios, SsprVarios_, subarea::Varios, 0);
                ponerCero({&FdblVariosDebe, &FdblVariosHaber});
                break;
            case solapa::DCContabilidad:
                liberarPops(SsprDCContabilidad, coldccontab::UenPop, coldccontab::CaratulaPop);
                vaciar(SfrmDCContabilidad, SsprDCContabilidad, subarea::DCContabilidad, 1);
                documents::BloquearCeldasDocContable(*this, SsprDCContabilidad, PR_Mae_DocContable);
                ponerCero({&FdblDCContabilidadDebe, &FdblDCContabilidadHaber});
                break;
            case solapa::Retenciones:
                ScmdAgregarRetencion.setEnabled(true);
                vaciar(SfrmRetenciones, SsprRetenciones, subarea::Retenciones, 0);
                ponerCero({&FdblRetencionesTotal});
                break;
            case solapa::Valores:
                liberar(SsprValores, colvalores::ClaveBloqueo, "IEDOCUMENTOS");
                vaciar(SfrmValores, SsprValores, subarea::Valores, 1);
                ponerCero({&FdblValoresTotal, &FdblValoresNeto});
                break;
            case solapa::Totales:
                SfrmTotales.setEnabled(true);
                // The same boxes, 51 to 75, that LlenarSolapa fills in its two passes.
                for (int campo = 51; campo <= 75; ++campo) CajaTotal(campo)->setValue("0");
                break;
            default:
                break;
        }
        return true;
    });
}

void IEMFRMOrdenesPago::DeshabilitarSolapa(int n) {
    forms::ConManejoError(host(), false, [&] {
        // Emptying and releasing are left to HabilitarSolapa, which also turns the tab and some
        // controls on. It must therefore run first; called after the lines below, it would undo
        // them.
        HabilitarSolapa(n);
        switch (n) {
            case solapa::CtaCte:
                for (ui::Control* c : std::initializer_list<ui::Control*>{
                         &ScmdAyuCtaCte, &SsprCtaCte_, &FdblPagoAnticipado, &Schkimpantiguedad})
                    c->setEnabled(false);
                break;
            case solapa::Varios:
                ScmdAyuVarios.setEnabled(false);
                SsprVarios_.setEnabled(false);
                break;
            case solapa::Retenciones:
                ScmdAgregarRetencion.setEnabled(false);
                SsprRetenciones.setEnabled(false);
                break;
            case solapa::Totales:
                break;
            default:
                // Serves the tabs whose grid is the one control to turn off: both D/C tabs and the
                // values. The range test keeps GrillaSolapa from being asked for a tab without a
                // grid.
                if (n >= 1 && n <= solapa::Valores) GrillaSolapa(n).setEnabled(false);
                break;
        }
        if (n >= 1 && n <= StabSolapas.tabs()) StabSolapas.setTabEnabled(n - 1, false);
        return true;
    });
}

// Outside entry: the vales of a payment of vales (option 20), else the payment order's requests (option
// 40), each in its selection's view; else nothing.
void IEMFRMOrdenesPago::ScmdAyuCtaCte_Click() {
    forms::ConManejoError(host(), false, [&] {
        // In entry this handler does nothing; it serves viewing alone.
        if (edicion()) return true;
        const std::int16_t uen = static_cast<std::int16_t>(NumeroCaja(FintUenCuenta));
        const std::int32_t cuenta = NumeroCaja(FintCodigoCuenta);
        if (uen <= 0 || cuenta <= 0) return true;
        forms::Apertura a{s_, ""};
        a.llamador = this;
        // These values are handed to the selection form whichever one is opened; the branches
        // below add its name and the one property that differs.
        a.propiedades = {{"Action", db::Value::byte(4)},
                         {"primeractivacion", db::Value(true)},
                         {"FI_UenCuenta", db::Value(uen)},
                         {"FI_CodigoCuenta", db::Value(cuenta)},
                         {"FI_NombreCuenta", db::Value(FtxtNombreCuenta.text())},
                         {"FI_UenCaratula", db::Value(GI_Cla_CAR_SUCURSAL)},
                         {"FI_NumeroCaratula", db::Value(GL_Cla_CAR_CARATULA)}};
        // Vales are tested first, so with both options on, an account of vales opens the vales.
        // With option 20 off, the same account falls through to the requests if option 40 is on.
        if (PagoDeVales() && permisos::ObtenerParametroComportamiento(s_, s_.GLO_CodigoUEN, 20) == "1") {
            a.formulario = "IEMFRMSelCtaCteVales";
            a.propiedades.push_back({"FI_FechaDesde", db::Value("")});
        } else if (OpcionPops()) {
            a.formulario = "IEMFRMSelCtaCtePops";
            a.propiedades.push_back({"FI_TipoPops", db::Value::byte(19)});
        } else {
            return true;
        }
        forms::AbrirFormulario(a);
        SfrmFondo.refresh();
        return true;
    });
}

}  // namespace treasury::payment_order
