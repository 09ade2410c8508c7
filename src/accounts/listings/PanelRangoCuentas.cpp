#include "accounts/listings/PanelRangoCuentas.h"

#include "business/ValidadoresCodigo.h"
#include "forms/Validacion.h"
#include "platform/os/Text.h"

#include <exception>
#include <string>

namespace accounts {

namespace {

std::int32_t enteroDe(const ui::Edit& e) {
    try {
        return e.value().empty() ? 0 : std::stoi(e.value());
    } catch (const std::exception&) {
        return 0;
    }
}

}  // namespace

PanelRangoCuentas::PanelRangoCuentas(forms::Formulario& f, data::Session& s, Estilo estilo)
    : SFRMUen(f.add<ui::Frame>("SFRMUen")),
      SOPTTodasuen(f.addTo<ui::OptionButton>(SFRMUen, "SOPTTodasuen")),
      SOPTPropiauen(f.addTo<ui::OptionButton>(SFRMUen, "SOPTPropiauen")),
      SOPTRangouen(f.addTo<ui::OptionButton>(SFRMUen, "SOPTRangouen")),
      FPLIUendesde(f.addTo<ui::IntegerBox>(SFRMUen, "FPLIUendesde")),
      MLBLUenhasta(f.addTo<ui::Label>(SFRMUen, "MLBLUenhasta")),
      FPLIUenhasta(f.addTo<ui::IntegerBox>(SFRMUen, "FPLIUenhasta")),
      SFRMCuenta(f.add<ui::Frame>("SFRMCuenta")),
      SOPTTodascuentas(f.addTo<ui::OptionButton>(SFRMCuenta, "SOPTTodascuentas")),
      SOPTRangocuentas(f.addTo<ui::OptionButton>(SFRMCuenta, "SOPTRangocuentas")),
      FPLICuentadesde(f.addTo<ui::IntegerBox>(SFRMCuenta, "FPLICuentadesde")),
      MLBLCuentahasta(f.addTo<ui::Label>(SFRMCuenta, "MLBLCuentahasta")),
      FPLICuentahasta(f.addTo<ui::IntegerBox>(SFRMCuenta, "FPLICuentahasta")),
      SCHKTodaslascuentas(f.add<ui::CheckBox>("SCHKTodaslascuentas")),
      f_(f),
      s_(s),
      estilo_(estilo) {
    SFRMUen.setCaption(" U.E.N.");
    SOPTTodasuen.setCaption("Todas");
    SOPTPropiauen.setCaption("Solo la propia");
    SOPTRangouen.setCaption("En el rango de");
    MLBLUenhasta.setCaption("hasta");
    FPLIUendesde.setRange("0", "99");
    FPLIUenhasta.setRange("0", "99");
    f.putInRow({&SOPTTodasuen, &SOPTPropiauen, &SOPTRangouen, &FPLIUendesde, &MLBLUenhasta, &FPLIUenhasta});
    SFRMCuenta.setCaption(" Cuenta ");
    SOPTTodascuentas.setCaption("Todas");
    SOPTRangocuentas.setCaption("En el rango de");
    MLBLCuentahasta.setCaption("hasta");
    FPLICuentadesde.setRange("0", "999999");
    FPLICuentahasta.setRange("0", "999999");
    f.putInRow({&SOPTTodascuentas, &SOPTRangocuentas, &FPLICuentadesde, &MLBLCuentahasta, &FPLICuentahasta});
    SCHKTodaslascuentas.setCaption("Todas las cuentas");
    SOPTTodasuen.setValue(true);
    SOPTTodascuentas.setValue(true);

    SOPTTodasuen.onClick = [this] { SOPTTodasuen_Click(); };
    SOPTPropiauen.onClick = [this] { SOPTPropiauen_Click(); };
    SOPTRangouen.onClick = [this] { SOPTRangouen_Click(); };
    SOPTTodascuentas.onClick = [this] { SOPTTodascuentas_Click(); };
    SOPTRangocuentas.onClick = [this] { SOPTRangocuentas_Click(); };
    SCHKTodaslascuentas.onClick = [this] { SCHKTodaslascuentas_Click(); };
    for (ui::IntegerBox* c : {&FPLIUendesde, &FPLIUenhasta}) {
        c->onChange = [this, c] { ElegirRangoTecleado(SOPTRangouen, *c); };
        if (estilo_ == Estilo::Saldos) c->onGotFocus = [this] { ElegirRango(SOPTRangouen); };
    }
    for (ui::IntegerBox* c : {&FPLICuentadesde, &FPLICuentahasta}) {
        c->onChange = [this, c] { ElegirRangoTecleado(SOPTRangocuentas, *c); };
        if (estilo_ == Estilo::Saldos) c->onGotFocus = [this] { ElegirRango(SOPTRangocuentas); };
    }
    // A field's value is the range only under "En el rango de": under "Todas" the fields show 0 while
    // the whole range is listed.
    FPLIUendesde.onLostFocus = [this] {
        if (SOPTRangouen.value()) uenDesde_ = LeerUen(FPLIUendesde);
    };
    FPLIUenhasta.onLostFocus = [this] {
        if (SOPTRangouen.value()) uenHasta_ = LeerUen(FPLIUenhasta);
    };
    FPLICuentadesde.onLostFocus = [this] {
        if (SOPTRangocuentas.value()) cuentaDesde_ = enteroDe(FPLICuentadesde);
    };
    FPLICuentahasta.onLostFocus = [this] {
        if (SOPTRangocuentas.value()) cuentaHasta_ = enteroDe(FPLICuentahasta);
    };
}

void PanelRangoCuentas::PonerTexto(ui::IntegerBox& campo, std::int32_t valor) {
    cargando_ = true;
    campo.setText(std::to_string(valor));
    cargando_ = false;
}

void PanelRangoCuentas::Reiniciar() {
    PonerTexto(FPLIUendesde, 1);
    PonerTexto(FPLIUenhasta, 99);
    PonerTexto(FPLICuentadesde, 1);
    PonerTexto(FPLICuentahasta, 999999);
    uenDesde_ = 1;
    uenHasta_ = 99;
    cuentaDesde_ = 1;
    cuentaHasta_ = 999999;
}

void PanelRangoCuentas::SOPTTodasuen_Click() {
    if (estilo_ == Estilo::Padron) {
        PonerTexto(FPLIUendesde, 0);
        PonerTexto(FPLIUenhasta, 0);
    }
    uenDesde_ = 1;
    uenHasta_ = 99;
}

void PanelRangoCuentas::SOPTPropiauen_Click() {
    if (estilo_ == Estilo::Padron) {
        PonerTexto(FPLIUendesde, 0);
        PonerTexto(FPLIUenhasta, 0);
    }
    uenDesde_ = uenHasta_ = s_.GLO_UenProceso;
    SCHKTodaslascuentas.setValue(false);
}

void PanelRangoCuentas::SOPTRangouen_Click() {
    PonerTexto(FPLIUendesde, 1);
    PonerTexto(FPLIUenhasta, 1);
    uenDesde_ = uenHasta_ = 1;
    if (!FPLIUendesde.hasFocus() && !FPLIUenhasta.hasFocus()) FPLIUendesde.setFocus();
    SCHKTodaslascuentas.setValue(false);
}

void PanelRangoCuentas::SOPTTodascuentas_Click() {
    if (estilo_ == Estilo::Padron) {
        PonerTexto(FPLICuentadesde, 0);
        PonerTexto(FPLICuentahasta, 0);
    }
    cuentaDesde_ = 1;
    cuentaHasta_ = 999999;
}

void PanelRangoCuentas::SOPTRangocuentas_Click() {
    PonerTexto(FPLICuentadesde, 1);
    PonerTexto(FPLICuentahasta, 1);
    cuentaDesde_ = cuentaHasta_ = 1;
    if (!FPLICuentadesde.hasFocus() && !FPLICuentahasta.hasFocus()) FPLICuentadesde.setFocus();
    SCHKTodaslascuentas.setValue(false);
}

void PanelRangoCuentas::SCHKTodaslascuentas_Click() {
    if (!SCHKTodaslascuentas.value()) return;
    SOPTTodasuen.setValue(true);
    SOPTTodascuentas.setValue(true);
    if (alElegirTodasLasCuentas) alElegirTodasLasCuentas();
}

void PanelRangoCuentas::ElegirRango(ui::OptionButton& rango) {
    if (!cargando_ && !rango.value()) rango.setValue(true);
}

void PanelRangoCuentas::ElegirRangoTecleado(ui::OptionButton& rango, ui::IntegerBox& campo) {
    if (cargando_ || rango.value()) return;
    const std::string tecleado = campo.text();
    rango.setValue(true);
    cargando_ = true;
    campo.setText(tecleado);
    cargando_ = false;
}

// The value of a UEN field; in the account listings a field left at 0 that names no UEN asks for
// one through the UEN lookup (the guard keeps the lookup from opening twice).
std::int16_t PanelRangoCuentas::LeerUen(ui::IntegerBox& campo) {
    std::int16_t uen = static_cast<std::int16_t>(enteroDe(campo));
    if (estilo_ != Estilo::Padron || uen != 0 || buscandoUen_) return uen;
    db::RecordSet rs;
    s_.GLO_SQLADO.GetRS(rs, s_.GLO_ConexionADO, "select UEN_NOMBRE from UEN Where UEN_CODIGO = ?",
                        db::Params{db::Value(uen)});
    if (!rs.eof()) return uen;
    buscandoUen_ = true;
    business::AbrirAyudaSeleccion(s_, "MFRMGrillaUen");
    buscandoUen_ = false;
    uen = s_.GLO_UenElegida;
    PonerTexto(campo, uen);
    return uen;
}

void PanelRangoCuentas::UenCeroEsUno() {
    if (uenDesde_ == 0) uenDesde_ = 1;
    if (uenHasta_ == 0) uenHasta_ = 1;
}

bool PanelRangoCuentas::VerificarRango() {
    // The box names the range by its frame, as the clerk sees it.
    auto rechazar = [this](const ui::Frame& marco, ui::IntegerBox& foco) {
        return forms::RechazarRangoInvertido(f_, "Verifique el rango solicitado", os::Trim(marco.caption()),
                                             foco);
    };
    if (SOPTRangouen.value() && uenHasta_ < uenDesde_) {
        PonerTexto(FPLIUendesde, 1);
        PonerTexto(FPLIUenhasta, 99);
        uenDesde_ = 1;
        uenHasta_ = 99;
        return rechazar(SFRMUen, FPLIUendesde);
    }
    if (SOPTRangocuentas.value() && cuentaHasta_ < cuentaDesde_) {
        PonerTexto(FPLICuentadesde, 1);
        PonerTexto(FPLICuentahasta, 999999);
        cuentaDesde_ = 1;
        cuentaHasta_ = 999999;
        return rechazar(SFRMCuenta, FPLICuentadesde);
    }
    return true;
}

}  // namespace accounts
