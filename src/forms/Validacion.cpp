/*
 * Checks what was typed in a form's fields and steers the focus around those checks. Two flags per
 * form tie the parts together: EstadoError is up while an error is being shown and EstadoEsc while
 * the user steps back a field. CMCancelLostFocus() reads them to tell a field whether to skip its
 * check on losing the focus, so each flag has to be raised before the focus moves. Enter moves
 * forward along the list that ArmarOrdenTabulacion() builds once per registered form, while
 * stepping back searches the form's controls afresh. The date and combo checks feed on the same
 * helpers.
 */
#include "forms/Validacion.h"

#include "forms/Libreria.h"
#include "platform/os/Text.h"
#include "platform/ui/Host.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>

namespace forms {
namespace {

// The flags live in the first registry entry with the form's name, else on the form itself.
bool& bandera(ui::Form& form, bool RegistroFormulario::*enEntrada, bool Formulario::*enForm) {
    // The registry entry wins over the form's own member, so readers and writers must all come
    // through here to see the same flag. The result is a reference because callers also assign
    // through it.
    if (RegistroFormulario* r = EntradaPorNombre(form)) return r->*enEntrada;
    if (auto* f = dynamic_cast<Formulario*>(&form)) return f->*enForm;
    throw std::invalid_argument("El formulario " + form.name() + " no tiene EstadoError ni EstadoEsc");
}
bool& estadoError(ui::Form& form) {
    return bandera(form, &RegistroFormulario::EstadoError, &Formulario::EstadoError);
}
bool& estadoEsc(ui::Form& form) {
    return bandera(form, &RegistroFormulario::EstadoEsc, &Formulario::EstadoEsc);
}

// Controls are compared by name, not by address, so two controls sharing a name count as the same
// one. With no active control the answer is false.
bool activo(ui::Form& form, const ui::Control& control) {
    ui::Control* a = form.activeControl();
    return a && a->name() == control.name();
}

void enfocar(ui::Form& form, ui::Control& control) {
    if (activo(form, control)) return;
    // A disabled control is enabled so that it can take the focus, and it is left enabled
    // afterwards.
    if (!control.enabled()) control.setEnabled(true);
    control.setFocus();
}

// Shows the first enabled tab (other than the shown one) that holds the active control.
void mostrarSolapaDelActivo(ui::Form& form, ui::TabControl& tabs, const ListaSolapas& solapas) {
    ui::Control* a = form.activeControl();
    if (!a) return;
    for (size_t i = 0; i < solapas.size(); ++i) {
        const Solapa& s = solapas[i];
        // A page without input controls has the range -1 to -1, which no TabIndex from 0 up can
        // match.
        if (a->tabIndex() < s.PrimerTabIndex || a->tabIndex() > s.UltimoTabIndex) continue;
        if (tabs.tab() == static_cast<int>(i) || !tabs.tabEnabled(static_cast<int>(i))) continue;
        tabs.setTab(static_cast<int>(i));
        return;
    }
}

bool esNumerico(std::string_view t) {
    if (t.empty()) return false;
    return std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Numeric as the combos take a typed code: optional sign, digits, optional decimals.
bool esNumeroTexto(std::string_view t, long& valor) {
    std::string_view s = os::trimSpaces(t);
    if (s.empty()) return false;
    size_t i = (s[0] == '-' || s[0] == '+') ? 1 : 0;
    if (i == s.size()) return false;
    for (size_t j = i; j < s.size(); ++j)
        if (s[j] < '0' || s[j] > '9') return false;
    // stol throws when the digits do not fit in a long; such text then counts as not numeric.
    // valor is written only on success.
    try {
        valor = std::stol(std::string(s));
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

// The text must be exactly two digits: for a month, "07" passes while "7" and "13" do not.
bool entreRangos(std::string_view t, int lo, int hi) {
    if (t.size() != 2 || !esNumerico(t)) return false;
    int v = (t[0] - '0') * 10 + (t[1] - '0');
    return v >= lo && v <= hi;
}

// desde1 counts from 1. A 0 would wrap round to a huge offset and make substr throw, so
// ValidarFecha() tests for an absent part before calling.
std::string_view sub(std::string_view t, size_t desde1, size_t largo) {
    return t.substr(desde1 - 1, largo);
}

// A check by code: day/month positions (0 = none), year position, whether the day and month are
// checked together.
struct ReglaFecha {
    const char* codigo;
    size_t largo;
    size_t dia, mes, anio;  // 1-based starts; 0 = absent
};
// With "AAAAMMDD" and the text "20240229", the year starts at 1 ("2024"), the month at 5 ("02")
// and the day at 7 ("29"). The lengths must match the codes, since ValidarFecha() relies on them
// to cut the parts without running past the text.
constexpr ReglaFecha kReglas[] = {
    {"DD", 2, 1, 0, 0},    {"MM", 2, 0, 1, 0},          {"AAAA", 4, 0, 0, 1},
    {"DDMM", 4, 1, 3, 0},  {"DDMMAAAA", 8, 1, 3, 5},    {"MMAAAA", 6, 0, 1, 3},
    {"DD/MM", 5, 1, 4, 0}, {"DD/MM/AAAA", 10, 1, 4, 7}, {"MM/AAAA", 7, 0, 1, 4},
    {"MMDD", 4, 3, 1, 0},  {"AAAAMMDD", 8, 7, 5, 1},    {"AAAAMM", 6, 0, 5, 1},
    {"MM/DD", 5, 4, 1, 0}, {"AAAA/MM/DD", 10, 9, 6, 1}, {"AAAA/MM", 7, 0, 6, 1},
};

}  // namespace

std::string MensajeDatoObligatorio(const std::string& campo) {
    return "El dato " + campo + " es obligatorio.";
}

std::string LineaRangoInvertido(const std::string& rango, bool fechas) {
    return rango + (fechas ? ": el hasta es anterior al desde." : ": el hasta es menor que el desde.");
}

// The result is false in every case, so a caller can return this call directly as its own failed
// check.
bool RechazarRangoInvertido(ui::Form& form, const std::string& mensaje, const std::string& rango,
                            ui::Control& desde, bool fechas) {
    form.host().msgBox(mensaje + "\r\n" + LineaRangoInvertido(rango, fechas), ui::msg::Exclamation,
                       "Atención");
    desde.setFocus();
    return false;
}

namespace {
void mostrarErrorValidacion(ui::Form& form, ui::Control& control, const std::string& mensaje,
                            const std::string& titulo, ui::TabControl* controlSolapas,
                            const ListaSolapas& solapas) {
    // EstadoError stays up from before the first focus move until after the message is closed, so
    // lost-focus checks set off in between are skipped and do not open a second message.
    ActivarEstadoError(form, control, nullptr, controlSolapas, solapas);
    form.host().msgBox(mensaje, ui::msg::Exclamation, titulo);
    DesactivarEstadoError(form, control, controlSolapas, solapas);
}
}  // namespace

void MostrarErrorValidacion(ui::Form& form, ui::Control& control, const std::string& mensaje,
                            ui::TabControl* controlSolapas, const ListaSolapas& solapas) {
    mostrarErrorValidacion(form, control, mensaje, kTituloValidacion, controlSolapas, solapas);
}

void MostrarErrorValidacion(ui::Form& form, ui::Control& control, const std::string& mensaje,
                            const std::string& titulo) {
    mostrarErrorValidacion(form, control, mensaje, titulo, nullptr, SolapasVacias);
}

bool EsEstadoError(ui::Form& form) {
    return ConManejoError(form.host(), false, [&] { return estadoError(form); });
}

bool EsEstadoEsc(ui::Form& form) {
    return ConManejoError(form.host(), false, [&] { return estadoEsc(form); });
}

void ActivarEstadoError(ui::Form& form, ui::Control& control, ui::Control* primerFoco,
                        ui::TabControl* controlSolapas, const ListaSolapas& solapas) {
    ConManejoError(form.host(), false, [&] {
        // The flag goes up before any focus moves, because the control being left may run its
        // lost-focus check during the move. primerFoco, when given, gets the focus first and
        // control ends up with it.
        estadoError(form) = true;
        if (primerFoco) enfocar(form, *primerFoco);
        enfocar(form, control);
        if (controlSolapas) mostrarSolapaDelActivo(form, *controlSolapas, solapas);
        return true;
    });
}

void DesactivarEstadoError(ui::Form& form, ui::Control& control, ui::TabControl* controlSolapas,
                           const ListaSolapas& solapas) {
    ConManejoError(form.host(), false, [&] {
        // The reverse order of ActivarEstadoError(): the focus returns to the control while the
        // flag is still up, and only then is the flag lowered. Lowering it first would let the
        // control that loses the focus run its own check.
        enfocar(form, control);
        if (controlSolapas) mostrarSolapaDelActivo(form, *controlSolapas, solapas);
        estadoError(form) = false;
        return true;
    });
}

void ActivarEstadoEsc(ui::Form& form, ui::Control& control) {
    ConManejoError(form.host(), false, [&] {
        // Raised before the move so that the check of the field being left finds it. If the
        // control is already active nothing moves, and the flag stays up until CMCancelLostFocus()
        // or DesactivarEstadoEsc() lowers it.
        estadoEsc(form) = true;
        if (!activo(form, control)) control.setFocus();
        return true;
    });
}

void DesactivarEstadoEsc(ui::Form& form) {
    ConManejoError(form.host(), false, [&] {
        estadoEsc(form) = false;
        return true;
    });
}

bool EsControlActivo(ui::Form& form, const ui::Control& control) {
    return ConManejoError(form.host(), false, [&] { return activo(form, control); });
}

bool EsControlDeshabilitado(ui::Form& form, const ui::Control& control) {
    return ConManejoError(form.host(), false, [&] { return !control.enabled(); });
}

bool EsActivoControlSolapas(ui::Form& form) {
    return ConManejoError(form.host(), false, [&] {
        ui::Control* a = form.activeControl();
        return a && a->kind() == ui::Kind::TabControl;
    });
}

// True means the field should skip its check. The control counts as not really left when it is
// disabled or still active, and salidas lists the controls, such as a cancel button, that may be
// entered without checking; null entries in it are ignored.
bool CMCancelLostFocus(ui::Form& form, const ui::Control& control,
                       const std::vector<const ui::Control*>& salidas) {
    return ConManejoError(
        form.host(), false,
        [&] {
            // EstadoError is only read, since whoever raised it lowers it. It is tested first, so
            // an error in progress does not use up a pending EstadoEsc.
            if (estadoError(form)) return true;
            // EstadoEsc is good for one skip: it is lowered here, and the next field to lose the
            // focus is checked again.
            if (bool& esc = estadoEsc(form)) {
                esc = false;
                return true;
            }
            if (!control.enabled() || activo(form, control)) return true;
            for (const ui::Control* s : salidas)
                if (s && activo(form, *s)) return true;
            return false;
        },
        "CMCancelLostFocus_");
}

// The form must already have its registry entry. The list is built once: when it has entries it is
// kept, so a control added later, or whose tabStop() was off at that moment, is not in it.
void ArmarOrdenTabulacion(ui::Form& form) {
    ConManejoError(form.host(), false, [&] {
        RegistroFormulario* r = EntradaFormulario(form);
        if (!r) throw std::out_of_range("Subindice fuera del intervalo");
        if (!r->Controles.empty()) return true;
        for (ui::Control* c : form.controls()) {
            if (!EsControlEntrada(*c) || !c->tabStop()) continue;
            // Inserting at the lower bound keeps the list sorted throughout: indexes 5, 2, 9
            // arriving in that order give 2, 5, 9. A control with an index already present goes in
            // front of the earlier one.
            auto donde = std::lower_bound(r->Controles.begin(), r->Controles.end(), c->tabIndex(),
                                          [](const ui::Control* a, int t) { return a->tabIndex() < t; });
            r->Controles.insert(donde, c);
        }
        return true;
    });
}

// Reacts to Enter (13) alone. It finds the active field by name in Controles and focuses the next
// entry that stopsTab() accepts at this moment. On the last field, or while the list is empty, the
// focus stays put. EstadoEsc is not raised, so the field being left gets its normal check.
void EnfocarControlSiguiente(int keyCode, ui::Form& form) {
    if (keyCode != 13) return;
    ui::Control* a = form.activeControl();
    if (!a) return;
    switch (a->kind()) {
        case ui::Kind::Grid:
        case ui::Kind::Memo:
        case ui::Kind::Button:
            return;  // they keep Enter for themselves
        default:
            break;
    }
    RegistroFormulario* r = EntradaFormulario(form);
    if (!r) return;
    // This limits which controls Enter may leave, not where it may land: the next stop can be a
    // button or a grid.
    auto esCampo = [](const ui::Control& c) {
        switch (c.kind()) {
            case ui::Kind::Integer:
            case ui::Kind::Text:
            case ui::Kind::Decimal:
            case ui::Kind::Currency:
            case ui::Kind::Mask:
            case ui::Kind::Date:
            case ui::Kind::Combo:
            case ui::Kind::Check:
                return true;
            default:
                return false;
        }
    };
    for (size_t i = 0; i < r->Controles.size(); ++i) {
        if (!esCampo(*r->Controles[i]) || r->Controles[i]->name() != a->name()) continue;
        for (size_t j = i + 1; j < r->Controles.size(); ++j) {
            ui::Control* c = r->Controles[j];
            if (c->stopsTab()) {
                c->setFocus();
                return;
            }
        }
        return;
    }
}

void EnfocarControlAnterior(ui::Form& form, ui::TabControl* controlSolapas, const ListaSolapas& solapas) {
    ui::Control* a = form.activeControl();
    if (!a) return;
    const int t = a->tabIndex();
    ui::Control* previo = nullptr;
    for (ui::Control* c : form.controls()) {
        if (!EsControlEntrada(*c) || !c->stopsTab()) continue;
        // Keeps the highest TabIndex below the active one: from 7, with stops at 2, 5 and 9, it
        // picks 5. Among equal indexes the last one found wins.
        if (c->tabIndex() < t && (!previo || c->tabIndex() >= previo->tabIndex())) previo = c;
    }
    if (!previo) return;
    if (controlSolapas) {
        const int n = BuscarSolapaTabIndex(solapas, previo->tabIndex());
        // The page is turned before the focus moves, so that the target is on the shown tab when
        // it receives it. BuscarSolapaTabIndex() counts tabs from 1 and the control from 0; 0 here
        // means no tab holds the index.
        if (n > 0 && controlSolapas->tab() != n - 1) controlSolapas->setTab(n - 1);
    }
    // Goes through ActivarEstadoEsc() rather than a plain setFocus(), so the field being left is
    // not checked on the way back.
    ActivarEstadoEsc(form, *previo);
}

// Does not look at which key was pressed; the caller must have done so. tecla is cleared only if
// the focus really moved, so on the first field the key keeps its value for whatever handles it
// next.
void RetrocederCampoConEscape(ui::Form& form, int& tecla) {
    const ui::Control* antes = form.activeControl();
    EnfocarControlAnterior(form, nullptr, SolapasVacias);
    if (form.activeControl() != antes) tecla = 0;
}

// Unlike RetrocederCampoConEscape(), this neither moves the focus itself nor raises EstadoEsc: it
// posts a Tab key to the form and leaves the move to it.
void RetrocederConEscape(ui::Form& form, int keyCode) {
    if (keyCode == 27) form.postKey(9, 1);
}

void CerrarConEscape(ui::Button& cerrar) {
    cerrar.setCancel(true);
}

bool EsDiaValido(std::string_view t) {
    return entreRangos(t, 1, 31);
}
bool EsMesValido(std::string_view t) {
    return entreRangos(t, 1, 12);
}

// A limit of 0 or less means no limit on that side. The text must be four digits, which also keeps
// stoi from throwing.
bool EsAnioValido(std::string_view t, const LimitesAnio& limites) {
    if (t.size() != 4 || !esNumerico(t)) return false;
    const int anio = std::stoi(std::string(t));
    if (limites.minimo > 0 && anio < limites.minimo) return false;
    if (limites.maximo > 0 && anio > limites.maximo) return false;
    return true;
}

// February counts 28 days, leaving day 29 to ValidarDiaMes(), which knows the year. Numbers
// outside 1 to 12 also give 30, so check the month first.
int DiasDelMes(int mes) {
    switch (mes) {
        case 1:
        case 3:
        case 5:
        case 7:
        case 8:
        case 10:
        case 12:
            return 31;
        case 2:
            return 28;
        default:
            return 30;
    }
}

bool ValidarDiaMes(std::string_view dia, std::string_view mes, std::string_view anio) {
    dia = dia.substr(0, 2);
    mes = mes.substr(0, 2);
    if (!EsDiaValido(dia) || !EsMesValido(mes)) return false;
    const int d = std::stoi(std::string(dia)), m = std::stoi(std::string(mes));
    if (m == 2 && d > DiasDelMes(2)) {
        // 29 February exists only in leap years, never without a year.
        if (anio == "0000" || anio.size() != 4 || !esNumerico(anio)) return false;
        // Days 29, 30 and 31 all get here, and ok() accepts only the 29th of a leap year. Year 0
        // is a leap year in the chrono calendar, which is why "0000" has to be turned away
        // beforehand.
        const std::chrono::year_month_day f{std::chrono::year{std::stoi(std::string(anio))},
                                            std::chrono::month{2},
                                            std::chrono::day{static_cast<unsigned>(d)}};
        return f.ok();
    }
    return d <= DiasDelMes(m);
}

// No format means nothing to check, so even an empty text passes; with a format, an empty text or
// an unlisted code fails.
bool ValidarFecha(const std::string& formato, const std::string& texto, const LimitesAnio& limites) {
    if (formato.empty()) return true;
    if (texto.empty()) return false;
    for (const ReglaFecha& r : kReglas) {
        if (formato != r.codigo) continue;
        if (texto.size() != r.largo) return false;
        const std::string_view t = texto;
        // "0000" stands for a missing year, so "29/02" under "DD/MM" is rejected while "28/02"
        // passes.
        const std::string_view anio = r.anio ? sub(t, r.anio, 4) : std::string_view("0000");
        if (r.dia && r.mes) {
            if (!ValidarDiaMes(sub(t, r.dia, 2), sub(t, r.mes, 2), anio)) return false;
        } else if (r.dia) {
            if (!EsDiaValido(sub(t, r.dia, 2))) return false;
        } else if (r.mes) {
            if (!EsMesValido(sub(t, r.mes, 2))) return false;
        }
        return r.anio ? EsAnioValido(anio, limites) : true;
    }
    return false;
}

// Accepts a list entry or a typed code that matches an entry's item data, and selects that entry:
// typing "12" picks the first entry whose data is 12. An empty text is accepted, so a combo
// cleared after a rejection passes the next time.
bool ValidarCombo(ui::Form& form, ui::ComboBox& combo, const std::string& etiqueta) {
    Libreria* lib = Libreria::de(form.host());
    const std::string crlf = lib ? lib->GLO_CrLf : "\r\n";
    std::string error;
    try {
        if (combo.listIndex() == -1) {
            const std::string texto = combo.text();
            long valor = 0;
            if (texto.empty()) return true;
            if (!esNumeroTexto(texto, valor)) {
                error = " debe ser Numérico";
            } else {
                for (int i = 0; i < combo.listCount(); ++i) {
                    if (combo.itemData(i) != valor) continue;
                    combo.setListIndex(i);
                    return true;
                }
                error = " no existe";
            }
        } else {
            // Several entries may share the same data; the selection moves to the first of them,
            // so with the value 7 at positions 2 and 5, choosing 5 ends on 2.
            const long dato = combo.itemData(combo.listIndex());
            for (int i = 0; i < combo.listCount(); ++i) {
                if (combo.itemData(i) != dato) continue;
                combo.setListIndex(i);
                break;
            }
            return true;
        }
    } catch (const std::exception& e) {
        ActivarEstadoError(form, combo, nullptr, nullptr, SolapasVacias);
        MostrarError(form.host(), e);
        DesactivarEstadoError(form, combo, nullptr, SolapasVacias);
        return true;
    }
    ActivarEstadoError(form, combo, nullptr, nullptr, SolapasVacias);
    form.host().msgBox(crlf + "El dato " + os::upperCase(etiqueta) + error, ui::msg::Exclamation,
                       kTituloValidacion);
    DesactivarEstadoError(form, combo, nullptr, SolapasVacias);
    // The combo is emptied only after the message has been closed and the focus is back on it, so
    // the rejected text stays visible while the user reads the error.
    combo.setListIndex(-1);
    combo.setText("");
    return false;
}

// Only text can be blank: a numeric zero is a value, while a text of nothing but spaces is empty.
bool EsValorVacio(const db::Value& valor) {
    if (valor.isNull()) return true;
    if (valor.type() != db::Type::Text) return false;
    return os::trimSpaces(valor.text()).empty();
}

}  // namespace forms

namespace forms {

// A rule that returns false is passed on without a message, so it must show its own. A rule that
// throws counts as failed: the error is shown with EstadoError up and the focus goes back to the
// control.
bool AplicarReglaCampo(ui::Form& form, ui::Control& control, const std::function<bool()>& regla) {
    try {
        return regla();
    } catch (const std::exception& e) {
        ActivarEstadoError(form, control, nullptr, nullptr, SolapasVacias);
        MostrarError(form.host(), e);
        DesactivarEstadoError(form, control, nullptr, SolapasVacias);
        return false;
    }
}

}  // namespace forms
