// The canje's tabs: the tab list of its registry entry, the filling of a tab, its enabling and disabling
// (which empty it and give back the record locks its rows hold: the chosen instalments and sundry
// vouchers, the cheques of the values and of the ledger's bank lines), the tab click and its focus.
#include "data/Bloqueos.h"
#include "documents/FormularioDocumento.h"
#include "documents/accounting_grid/GrillaRenglonesContables.h"
#include "forms/RegistroFormulario.h"
#include "forms/ValorControl.h"
#include "platform/os/Text.h"
#include "security/Permisos.h"
#include "treasury/canje/IEMFRMCanjes.h"

#include <initializer_list>
#include <stdexcept>

namespace treasury::canje {

namespace {

constexpr const char* kBase = "BASE_DE_DATOS";
// The first and last TabIndex of the totals tab, which has no input control.
constexpr std::int16_t kSinControles = 9999;

}  // namespace

// The cheque lock a ledger bank row holds: its kind letter (column 10) gives the value class ("02" a
// paper cheque for "D" and "A", "10" an electronic one for "E", "C", "T", "U", "V" and "W"), then the
// bank voucher key (column 12): the issuing bank in its first five characters and the number, trimmed
// and left-aligned in 30. "" for any other letter.
std::string ClaveBloqueoBancaria(const std::string& letra, const std::string& clave) {
    std::string clase;
    if (letra == "D" || letra == "A")
        clase = "02";
    else if (letra.size() == 1 && std::string("ECTUVW").find(letra) != std::string::npos)
        clase = "10";
    else
        return {};
    std::string numero(os::trimSpaces(clave.size() > 5 ? clave.substr(5) : std::string()));
    numero.resize(30, ' ');
    return clase + clave.substr(0, std::min<std::size_t>(5, clave.size())) + numero;
}

void IEMFRMCanjes::InicializarSolapas() {
    forms::ConManejoError(host(), false, [&] {
        // Each section tab holds its grid; "Totales" no input control.
        documents::InicializarSolapasDocumento(*this, StabSolapas, [&](int n) {
            const std::int16_t i =
                n < solapa::Totales ? static_cast<std::int16_t>(GrillaSolapa(n).tabIndex()) : kSinControles;
            return std::pair{i, i};
        });
        return true;
    });
}

void IEMFRMCanjes::MarcarSolapaCargada(int n) {
    documents::MarcarSolapaDocumento(*this, n);
}

bool IEMFRMCanjes::EsSolapaCargada(int n) const {
    return documents::EsSolapaCargadaDocumento(*this, n);
}

ui::Grid& IEMFRMCanjes::GrillaSolapa(int n) {
    switch (n) {
        case solapa::CtaCte:
            return SsprCtaCte;
        case solapa::DCCtaCte:
            return SsprDCCtaCte;
        case solapa::Varios:
            return SsprVarios;
        case solapa::DCContabilidad:
            return SsprDCContabilidad;
        case solapa::Retenciones:
            return SsprRetenciones;
        case solapa::ValoresIng:
            return SsprValoresIng;
        case solapa::ValoresEgr:
            return SsprValoresEgr;
        default:
            throw std::out_of_range("solapa sin grilla");
    }
}

ui::Frame& IEMFRMCanjes::MarcoSolapa(int n) {
    ui::Frame* marcos[] = {&SfrmCtaCte,      &SfrmDCCtaCte,   &SfrmVarios,     &SfrmDCContabilidad,
                           &SfrmRetenciones, &SfrmValoresIng, &SfrmValoresEgr, &SfrmTotales};
    if (n < 1 || n > solapa::Cantidad) throw std::out_of_range("solapa");
    return *marcos[n - 1];
}

int IEMFRMCanjes::SubAreaSolapa(int n) {
    const int areas[] = {subarea::CtaCte,         subarea::DCCtaCte,    subarea::Varios,
                         subarea::DCContabilidad, subarea::Retenciones, subarea::ValoresIng,
                         subarea::ValoresEgr};
    if (n < 1 || n >= solapa::Totales) throw std::out_of_range("solapa sin grilla");
    return areas[n - 1];
}

// Fills one tab and marks it loaded. Outside a new canje the stored lines are loaded, the tab's chooser
// disabled and every cell locked; the tab's totals always.
void IEMFRMCanjes::LlenarSolapa(int n) {
    forms::ConManejoError(host(), false, [&] {
        const bool nuevo = Action == 1;
        auto seccion = [&](int cargar, int totales, ui::Control* totalCaja, ui::Button* selector) {
            if (!nuevo) LlenarCampo(cargar, &GrillaSolapa(n));
            LlenarCampo(totales, totalCaja);
            if (nuevo) return;
            if (selector) selector->setEnabled(false);
            forms::BloquearCeldas(*this, GrillaSolapa(n), -1, -1, -1, -1);
        };
        switch (n) {
            case solapa::CtaCte:
                seccion(27, 28, nullptr, &ScmdAyuCtaCte);
                break;
            case solapa::DCCtaCte:
                seccion(29, 30, nullptr, nullptr);
                break;
            case solapa::Varios:
                seccion(31, 32, nullptr, &ScmdAyuMovimientos);
                break;
            case solapa::DCContabilidad:
                // The distribution stays open: it shows the stored lines of a row.
                seccion(33, 34, nullptr, nullptr);
                break;
            case solapa::Retenciones:
                // The automatic withholdings of a new canje are computed with the sections' editing.
                if (nuevo) CalcularRetenciones();
                seccion(35, 36, &FdblRetencionesTotal, &ScmdAgregarRetencion);
                break;
            case solapa::ValoresIng:
                seccion(37, 38, &FdblValoresIngTotal, nullptr);
                break;
            case solapa::ValoresEgr:
                seccion(39, 40, &FdblValoresEgrTotal, &ScmdCarteraCheque);
                break;
            case solapa::Totales: {
                const auto cajas = CajasTotales();
                for (int campo = 41; campo <= 52; ++campo) LlenarCampo(campo, cajas[campo - 41]);
                if (nuevo) {
                    CalcularRetenciones();
                    LlenarCampo(36, &FdblRetencionesTotal);
                }
                for (int campo = 53; campo <= 61; ++campo) LlenarCampo(campo, cajas[campo - 41]);
                break;
            }
            default:
                return true;
        }
        MarcarSolapaCargada(n);
        return true;
    });
}

void IEMFRMCanjes::HabilitarSolapas() {
    for (int n = 1; n <= StabSolapas.tabs(); ++n) HabilitarSolapa(n);
}

// Turns the tab on and empties it for a new canje: its frame, chooser and grid enabled, every cell
// unlocked, the record locks of its rows given back, the rows cleared and its totals at 0.
void IEMFRMCanjes::HabilitarSolapa(int n) {
    forms::ConManejoError(host(), false, [&] {
        forms::RegistroFormulario* r = forms::EntradaFormulario(*this);
        if (n < 1 || n > solapa::Cantidad || !r) return true;
        if (!StabSolapas.tabEnabled(n - 1)) forms::HabilitarSolapa(*this, StabSolapas, n, r->Solapas);
        if (n == solapa::Totales) {
            SfrmTotales.setEnabled(true);
            for (ui::DecimalBox* c : CajasTotales()) c->setValue("0");
            return true;
        }
        ui::Grid& g = GrillaSolapa(n);
        switch (n) {
            case solapa::CtaCte:
                documents::LiberarBloqueosFilas(*this, s_, g, colctacte::Bloqueo, "IECTASCTES");
                break;
            case solapa::Varios:
                documents::LiberarBloqueosFilas(*this, s_, g, colvarios::Bloqueo, "IETERCEROSCOM");
                break;
            case solapa::ValoresIng:
            case solapa::ValoresEgr:
                documents::LiberarBloqueosFilas(*this, s_, g, colvalores::ClaveBloqueo, "IEDOCUMENTOS");
                break;
            case solapa::DCContabilidad:
                for (int fila = 1; fila <= g.maxRows(); ++fila) {
                    const std::string clave = ClaveBloqueoBancaria(
                        forms::ObtenerCelda(*this, g, fila, documents::col::Bancaria, false, ""),
                        forms::ObtenerCelda(*this, g, fila, documents::col::BanClaveComp, false, ""));
                    if (!clave.empty()) data::IEDesbloquearReg(s_, kBase, "IEDOCUMENTOS", clave);
                }
                break;
            default:
                break;
        }
        // The sections fed by choosers and computation start without rows; the others with one to type on.
        const bool sinFilas = n == solapa::CtaCte || n == solapa::Varios || n == solapa::Retenciones;
        documents::VaciarGrillaSolapa(*this, MarcoSolapa(n), g, Tabla(SubAreaSolapa(n)), sinFilas ? 0 : 1);
        switch (n) {
            case solapa::CtaCte:
                ScmdAyuCtaCte.setEnabled(true);
                documents::PonerCero(
                    {&FdblCtaCteDebe, &FdblCtaCteHaber, &FdblCtaCteDebeUss, &FdblCtaCteHaberUss});
                break;
            case solapa::DCCtaCte:
                documents::PonerCero({&FdblDCCtaCteDebe, &FdblDCCtaCteHaber});
                break;
            case solapa::Varios:
                ScmdAyuMovimientos.setEnabled(true);
                documents::PonerCero({&FdblVariosDebe, &FdblVariosHaber});
                break;
            case solapa::DCContabilidad: {
                // The accounting document may allow no concept, or no account, to be typed.
                const int ultima = g.maxRows();
                const db::Value grupos = data::CampoSiHay(&PR_Aux_DocContable, "CTD_CTB_TE_GRUPOS");
                if (!grupos.isNull() && grupos.toInt32Or(1) == 0)
                    forms::BloquearCeldas(*this, g, ultima, documents::col::Concepto, ultima,
                                          documents::col::BotonConcepto);
                const db::Value cuentas = data::CampoSiHay(&PR_Aux_DocContable, "CTD_CTB_TE_CUENTAS");
                if (!cuentas.isNull() && cuentas.toInt32Or(1) == 0)
                    forms::BloquearCeldas(*this, g, ultima, documents::col::Cuenta, ultima,
                                          documents::col::BotonCuenta);
                documents::PonerCero({&FdblDCContabilidadDebe, &FdblDCContabilidadHaber});
                break;
            }
            case solapa::Retenciones:
                ScmdAgregarRetencion.setEnabled(true);
                documents::PonerCero({&FdblRetencionesTotal});
                break;
            case solapa::ValoresIng:
                documents::PonerCero({&FdblValoresIngTotal});
                break;
            case solapa::ValoresEgr:
                ScmdCarteraCheque.setEnabled(true);
                documents::PonerCero({&FdblValoresEgrTotal});
                break;
            default:
                break;
        }
        return true;
    });
}

// Empties the tab (HabilitarSolapa) and turns it off with its grid and chooser.
void IEMFRMCanjes::DeshabilitarSolapa(int n) {
    forms::ConManejoError(host(), false, [&] {
        forms::RegistroFormulario* r = forms::EntradaFormulario(*this);
        if (n < 1 || n > solapa::Cantidad || !r) return true;
        HabilitarSolapa(n);
        if (!StabSolapas.tabEnabled(n - 1)) return true;
        if (n < solapa::Totales) GrillaSolapa(n).setEnabled(false);
        for (auto [t, b] :
             {std::pair{solapa::CtaCte, &ScmdAyuCtaCte}, std::pair{solapa::Varios, &ScmdAyuMovimientos},
              std::pair{solapa::Retenciones, &ScmdAgregarRetencion},
              std::pair{solapa::ValoresEgr, &ScmdCarteraCheque}})
            if (t == n) b->setEnabled(false);
        forms::DeshabilitarSolapa(*this, StabSolapas, n, r->Solapas);
        return true;
    });
}

// The user (or the form) chose a tab: a new canje asks the current-account permissions; the tabs not
// loaded yet fill, the withholdings of a new canje and the totals every time; the save button follows.
void IEMFRMCanjes::StabSolapas_Click() {
    forms::ConManejoError(host(), false, [&] {
        if (!LOC_FormularioCargado) return true;
        const int n = StabSolapas.tab() + 1;
        if (edicion() && (n == solapa::CtaCte || n == solapa::DCCtaCte) &&
            !permisos::VerificarPermisoTransaccion(s_, s_.GLO_Subsistema, name(), "Stabsolapas", n - 1)) {
            if (n == solapa::CtaCte) LOC_SinPermisoCtaCte = true;
            DeshabilitarSolapa(n);
            return true;
        }
        MarcoSolapa(n).refresh();
        switch (n) {
            case solapa::CtaCte:
                break;
            case solapa::Retenciones:
                if (!EsSolapaCargada(n) || edicion()) LlenarSolapa(n);
                break;
            case solapa::Totales:
                LlenarSolapa(n);
                break;
            default:
                if (!EsSolapaCargada(n)) LlenarSolapa(n);
                break;
        }
        if (edicion()) {
            LeyendaGrabarPorSolapa();
            if (n == solapa::Totales) {
                ScmdGrabar.setEnabled(true);
                ScmdGrabar.setFocus();
            }
        }
        return true;
    });
}

void IEMFRMCanjes::StabSolapas_GotFocus() {
    forms::ConManejoError(host(), false, [&] {
        if (!edicion()) return true;
        const int n = StabSolapas.tab() + 1;
        if (n == solapa::Totales) {
            ScmdGrabar.setEnabled(true);
            ScmdGrabar.setFocus();
        } else if (forms::RegistroFormulario* r = forms::EntradaFormulario(*this)) {
            forms::EnfocarPrimerControlSolapa(*this, n, r->Solapas);
        }
        return true;
    });
}

}  // namespace treasury::canje
