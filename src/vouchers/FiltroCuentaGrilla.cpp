/*
 * Validates the UEN, account and period filters of a list and writes the matching names beside
 * them. A number is first searched in its table, and only when no row answers does a lookup form
 * open. The lookups return their choice through the opening's results or the GLO_ fields of the
 * session, and change GLO_Modo on the way, so it is put back from ModoAnterior right after each
 * one. The period functions only compare dates and touch no session state.
 */
#include "vouchers/FiltroCuentaGrilla.h"

#include "business/ValidadoresCodigo.h"
#include "forms/Aperturas.h"
#include "forms/Validacion.h"
#include "platform/os/Text.h"

#include <optional>

namespace vouchers {
namespace {

constexpr const char* kAtencion = "Atención";
constexpr const char* kTodasLasUen = "Todas las Uen";

// The UEN's name, or nothing when the UEN names none.
std::optional<std::string> NombreUen(data::Session& s, std::int16_t uen) {
    db::RecordSet rs;
    s.GLO_SQLADO.GetRS(rs, s.GLO_ConexionADO, "SELECT UEN_NOMBRE FROM UEN WHERE UEN_CODIGO = ?",
                       {db::Value(uen)});
    // No row and a blank name are different answers: a UEN stored with an empty name counts as
    // found and opens no lookup.
    if (rs.eof()) return std::nullopt;
    return rs[0].toText();
}

std::int32_t enteroDe(const std::string& texto) {
    const std::string t = os::Trim(texto);
    if (t.empty()) return 0;
    // std::stol throws on text without a leading number or out of range; both become 0, which the
    // filters read as "all". Trailing characters are ignored: "12a" gives 12.
    try {
        return static_cast<std::int32_t>(std::stol(t));
    } catch (const std::exception&) {
        return 0;
    }
}

}  // namespace

std::int16_t CamposCuentaFiltro::uen() const {
    return static_cast<std::int16_t>(enteroDe(Uen.text()));
}

std::int32_t CamposCuentaFiltro::cuenta() const {
    return enteroDe(Cuenta.text());
}

void MostrarNombreUenFiltro(data::Session& s, const CamposCuentaFiltro& c) {
    const std::int16_t uen = c.uen();
    c.NombreUen.setText(uen == 0 ? std::string(kTodasLasUen) : NombreUen(s, uen).value_or(""));
}

void ValidarUenFiltro(data::Session& s, const CamposCuentaFiltro& c, bool& cancel) {
    const std::int16_t uen = c.uen();
    if (uen == 0) {
        c.NombreUen.setText(kTodasLasUen);
        return;
    }
    // The account field opens for typing as soon as the UEN is not 0, before its number is
    // searched, so it stays open even if the check then fails.
    c.Cuenta.setReadOnly(false);
    c.Cuenta.setBackColor(ui::colors::White);
    if (std::optional<std::string> nombre = NombreUen(s, uen)) {
        c.NombreUen.setText(*nombre);
        return;
    }
    forms::Apertura a{s, "MFRMGrillaUen"};
    s.GLO_Modo = "S";
    a.propiedades.emplace_back("PrimeraActivacion", db::Value(true));
    a.llamador = &c.formulario;
    std::int16_t elegida = 0;
    std::string nombre;
    if (forms::AbrirFormulario(a)) {
        elegida = a.resultado["Numerouen"].isNull() ? 0 : a.resultado["Numerouen"].toInt16();
        nombre = a.resultado["NombreUen"].toText();
    }
    // Restored whether or not the lookup gave a result, and before the message below.
    s.GLO_Modo = c.ModoAnterior;
    // Closing the lookup without a choice writes 0 and an empty name over the typed number, then
    // refuses the field.
    c.Uen.setText(std::to_string(elegida));
    c.NombreUen.setText(nombre);
    if (elegida == 0) {
        c.formulario.host().msgBox("Se debe Ingresar una UEN Valida", ui::msg::Exclamation, kAtencion);
        cancel = true;
    }
}

void ValidarCuentaFiltro(data::Session& s, const CamposCuentaFiltro& c, bool& cancel) {
    const std::int32_t cuenta = c.cuenta();
    if (cuenta == 0) {
        c.RazonSocial.setText("Todas las Cuentas");
        return;
    }
    // An account is identified by UEN and number together. With the UEN filter at 0 the query asks
    // for UEN 0 itself, not for every UEN, and when no row answers the lookup settles both
    // numbers.
    const std::int16_t uen = c.uen();
    db::RecordSet rs;
    s.GLO_SQLADO.GetRS(
        rs, s.GLO_ConexionADO,
        "SELECT MAE_RAZONSOCIAL FROM MAESTROCUENTAS WHERE MAE_CODIGOUEN = ? AND MAE_CODIGO = ?",
        {db::Value(uen), db::Value(cuenta)});
    if (!rs.eof()) {
        c.RazonSocial.setText(rs[0].toText());
        return;
    }
    business::AbrirAyudaSeleccion(s, "MFRMGrillaMaestroCuentas", {{"FPLIUen", db::Value(uen)}});
    s.GLO_Modo = c.ModoAnterior;
    // A chosen code of 0 is taken as no choice: the typed account then stays in the field and
    // `cancel` is set.
    if (s.GLO_CodigoElegido != 0) {
        c.Uen.setText(std::to_string(s.GLO_UenElegida));
        c.Cuenta.setText(std::to_string(s.GLO_CodigoElegido));
        c.RazonSocial.setText(s.GLO_NombreElegido);
        return;
    }
    c.formulario.host().msgBox("Se debe Ingresar una Cuenta Valida", ui::msg::Exclamation, kAtencion);
    cancel = true;
}

void ElegirCuentaFiltro(data::Session& s, const CamposCuentaFiltro& c) {
    business::AbrirAyudaSeleccion(s, "MFRMGrillaMaestroCuentas", {{"FPLIUen", db::Value(c.uen())}});
    s.GLO_Modo = c.ModoAnterior;
    c.Uen.setText(std::to_string(s.GLO_UenElegida));
    c.Cuenta.setText(std::to_string(s.GLO_CodigoElegido));
    c.RazonSocial.setText(s.GLO_NombreElegido);
}

bool PeriodoFiltroEnOrden(data::Session& s, const ui::DateBox& desde, const ui::DateBox& hasta) {
    const db::DateTime d = db::DateTime::parse(desde.text()).value_or(s.GLO_FechaResto).dateOnly();
    const db::DateTime h = db::DateTime::parse(hasta.text()).value_or(s.GLO_FechaResto).dateOnly();
    // Equal days are in order. With both dates empty the two fall back to the same GLO_FechaResto
    // and pass; with only the end empty, a start after that date fails.
    return !(h < d);
}

bool VerificarPeriodoFiltro(data::Session& s, ui::Form& f, ui::DateBox& desde, ui::DateBox& hasta) {
    if (PeriodoFiltroEnOrden(s, desde, hasta)) return true;
    return forms::RechazarRangoInvertido(f, "Verifique el rango de fechas solicitado", "Período", desde,
                                         true);
}

}  // namespace vouchers
