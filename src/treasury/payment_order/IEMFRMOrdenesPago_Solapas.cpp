// The payment order's tabs: the tab list of its registry entry, the tab click, and the emptying of a
// tab, which gives back the record locks its rows hold (the chosen instalments and sundry vouchers, the
// cheques taken for the values).
#include "documents/FormularioDocumento.h"
#include "forms/RegistroFormulario.h"
#include "forms/ValorControl.h"
#include "treasury/payment_order/IEMFRMOrdenesPago.h"

#include <initializer_list>

namespace treasury::payment_order {

namespace {

// The first and last TabIndex of the totals tab, which has no input control.
constexpr std::int16_t kSinControles = 9999;

void ponerCero(std::initializer_list<ui::DecimalBox*> cajas) {
    for (ui::DecimalBox* c : cajas) c->setValue("0");
}

}  // namespace

void IEMFRMOrdenesPago::InicializarSolapas() {
    forms::ConManejoError(host(), false, [&] {
        forms::RegistroFormulario* r = forms::EntradaFormulario(*this);
        if (!r) return false;
        if (r->Solapas.size() < static_cast<size_t>(StabSolapas.tabs()))
            r->Solapas.resize(StabSolapas.tabs());
        for (int n = 1; n <= StabSolapas.tabs(); ++n) {
            forms::Solapa& t = r->Solapas[n - 1];
            t.Cargada = false;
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

void IEMFRMOrdenesPago::MarcarSolapaCargada(int n) {
    if (forms::RegistroFormulario* r = forms::EntradaFormulario(*this))
        forms::MarcarSolapaCargada(host(), n, r->Solapas);
}

bool IEMFRMOrdenesPago::EsSolapaCargada(int n) const {
    const forms::RegistroFormulario* r = forms::EntradaFormulario(*this);
    return r && forms::EsSolapaCargada(host(), n, r->Solapas);
}

// A tab chosen while the tabs are active: marked loaded; a new payment order's save button reads
// "Grabar" on the totals and "Aceptar" elsewhere.
void IEMFRMOrdenesPago::StabSolapas_Click() {
    forms::ConManejoError(host(), false, [&] {
        if (!SolapasHabilitadas) return true;
        const int n = StabSolapas.tab() + 1;
        if (!EsSolapaCargada(n)) MarcarSolapaCargada(n);
        if (Action == 1) CaptionPorSolapa();
        return true;
    });
}

void IEMFRMOrdenesPago::HabilitarSolapas() {
    for (int n = 1; n <= solapa::Cantidad && n <= StabSolapas.tabs(); ++n) HabilitarSolapa(n);
}

void IEMFRMOrdenesPago::HabilitarSolapa(int n) {
    forms::ConManejoError(host(), false, [&] {
        if (!StabSolapas.tabEnabled(n - 1)) StabSolapas.setTabEnabled(n - 1, true);
        // The rows' locks go with them.
        auto liberar = [&](ui::Grid& g, int columna, const char* tabla) {
            documents::LiberarBloqueosFilas(*this, s_, g, columna, tabla);
        };
        auto vaciar = [&](ui::Frame& marco, ui::Grid& g, int area, int filas) {
            documents::VaciarGrillaSolapa(*this, marco, g, Tabla(area), filas);
        };
        switch (n) {
            case solapa::CtaCte:
                for (ui::Control* c : std::initializer_list<ui::Control*>{&ScmdAyuCtaCte, &FdblPagoAnticipado,
                                                                          &Schkimpantiguedad})
                    c->setEnabled(true);
                liberar(SsprCtaCte_, colctacte::Bloqueo, "IECTASCTES");
                vaciar(SfrmCtaCte, SsprCtaCte_, subarea::CtaCte, 0);
                ponerCero({&FdblPagoAnticipado, &FdblAnticipoMoneda, &FdblCtaCteDebe, &FdblCtaCteHaber});
                Schkimpantiguedad.setValue(false);
                break;
            case solapa::DCCtaCte:
                vaciar(SfrmDCCtaCte, SsprDCCtaCte, subarea::DCCtaCte, 1);
                ponerCero({&FdblDCCtaCteDebe, &FdblDCCtaCteHaber});
                break;
            case solapa::Varios:
                ScmdAyuVarios.setEnabled(true);
                liberar(SsprVarios_, colvarios::Bloqueo, "IETERCEROSCOM");
                vaciar(SfrmVarios, SsprVarios_, subarea::Varios, 0);
                ponerCero({&FdblVariosDebe, &FdblVariosHaber});
                break;
            case solapa::DCContabilidad:
                vaciar(SfrmDCContabilidad, SsprDCContabilidad, subarea::DCContabilidad, 1);
                ponerCero({&FdblDCContabilidadDebe, &FdblDCContabilidadHaber});
                break;
            case solapa::Retenciones:
                ScmdAgregarRetencion.setEnabled(true);
                vaciar(SfrmRetenciones, SsprRetenciones, subarea::Retenciones, 1);
                ponerCero({&FdblRetencionesTotal});
                break;
            case solapa::Valores:
                liberar(SsprValores, colvalores::ClaveBloqueo, "IEDOCUMENTOS");
                vaciar(SfrmValores, SsprValores, subarea::Valores, 1);
                ponerCero({&FdblValoresTotal});
                break;
            case solapa::Totales:
                SfrmTotales.setEnabled(true);
                ponerCero({&FdblTotalesCtaCteNeto, &FdblTotalesDCCtaCteNeto, &FdblTotalesDCCtaCteCredito,
                           &FdblTotalesVariosNeto, &FdblTotalesDCContabilidadNeto,
                           &FdblTotalesRetencionesNeto, &FdblTotalesValoresNeto, &FdblTotalesGenNeto});
                break;
            default:
                break;
        }
        return true;
    });
}

}  // namespace treasury::payment_order
