/*
 * Keeps the table of registered forms of a host and answers questions about their tabs, grid areas
 * and controls. A slot is a position in that table counted from 1, with 0 for none; Formulario
 * remembers its own in `fare`. Forms are expected to leave in the reverse order of registration,
 * because only the last entry can be removed without shifting the others. Tabs know their controls
 * through a range of tab indexes, which ArmarListaSolapas computes and the enabling, focus and
 * availability functions then test. Tab numbers also count from 1, while the tab control counts
 * from 0.
 */
#include "forms/RegistroFormulario.h"

#include "forms/Validacion.h"
#include "platform/ui/Lists.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <stdexcept>

namespace forms {
namespace {

// For the calls that cannot work without the library; the lookups further down return 0 or null
// instead.
Libreria& libreriaDe(const ui::Form& form) {
    Libreria* lib = Libreria::de(form.host());
    if (!lib) throw std::logic_error("the forms library was not started for this host");
    return *lib;
}

RegistroFormulario& entrada(Libreria& lib, std::int16_t slot) {
    if (slot < 1 || slot > static_cast<int>(lib.TablaFormularios.size()))
        throw std::out_of_range("Subindice fuera del intervalo");
    return lib.TablaFormularios[static_cast<size_t>(slot - 1)];
}

const Solapa& solapaN(const ListaSolapas& solapas, int n) {
    if (n < 1 || n > static_cast<int>(solapas.size()))
        throw std::out_of_range("Subindice fuera del intervalo");
    return solapas[static_cast<size_t>(n - 1)];
}

// A tab without inputs has the limits -1 and -1, so no index from 0 up falls in it.
bool enRango(const Solapa& s, int tabIndex) {
    return s.PrimerTabIndex <= tabIndex && tabIndex <= s.UltimoTabIndex;
}

void cambiarHabilitacion(ui::Form& form, ui::TabControl& tabs, int solapa, const ListaSolapas& solapas,
                         bool on) {
    // Fetched first, so a wrong tab number throws before any control has changed.
    const Solapa& s = solapaN(solapas, solapa);
    // Goes by tab index over the whole form, not by container: an input outside the page whose
    // index falls in the range is switched too.
    for (ui::Control* c : form.controls())
        if (EsControlEntrada(*c) && enRango(s, c->tabIndex())) c->setEnabled(on);
    tabs.setTabEnabled(solapa - 1, on);
}

// Tab n or grid area n of the form's entry, for the key and record-set hand-outs.
template <class F>
void conArea(Libreria& lib, const ui::Form* form, const std::string& nombre, const std::string& tipoArea,
             int area, F&& usar) {
    // An area of 0 or less, an unknown form or area type and a number past the end all return
    // without calling `usar`, so the caller's result keeps its starting value.
    if (area <= 0 || lib.TablaFormularios.empty()) return;
    std::int16_t slot = BuscarFormulario(lib, form, nombre);
    if (slot == 0) return;
    RegistroFormulario& r = entrada(lib, slot);
    if (tipoArea == kAreaSolapa) {
        if (area <= r.CantidadSolapas()) usar(r.Solapas[static_cast<size_t>(area - 1)]);
    } else if (tipoArea == kAreaSubArea) {
        if (area <= r.CantidadSubAreas()) usar(r.SubAreas[static_cast<size_t>(area - 1)]);
    }
}

// Drops only this entry's hold on the record sets; someone who got one from ObtenerRecordsetArea
// keeps it open.
template <class Area>
void liberarArea(Area& a) {
    a.RecordsetDAO.reset();
    a.ResultsetRDO.reset();
    a.Claves.clear();
    LimpiarDefinicionTabla(a.Tabla);
}

}  // namespace

// Buttons and grids count as inputs here, while frames and other containers do not. The tab
// ranges, the enabling and the first focus all rest on this list.
bool EsControlEntrada(const ui::Control& c) {
    switch (c.kind()) {
        case ui::Kind::Integer:
        case ui::Kind::Text:
        case ui::Kind::Decimal:
        case ui::Kind::Currency:
        case ui::Kind::Memo:
        case ui::Kind::Mask:
        case ui::Kind::Date:
        case ui::Kind::Button:
        case ui::Kind::Combo:
        case ui::Kind::Option:
        case ui::Kind::Check:
        case ui::Kind::Grid:
            return true;
        default:
            return false;
    }
}

// The new entry goes last, so its slot equals the new size of the table. A form that is not a
// Formulario has to keep the returned slot and release it itself, as no destructor does it.
std::int16_t RegistrarFormulario(ui::Form& form, ui::TabControl* controlSolapas) {
    Libreria& lib = libreriaDe(form);
    RegistroFormulario r;
    r.NombreFormulario = form.name();
    r.Formulario = &form;
    r.ControlSolapas = controlSolapas;
    lib.TablaFormularios.push_back(std::move(r));
    const auto slot = static_cast<std::int16_t>(lib.TablaFormularios.size());
    if (auto* f = dynamic_cast<Formulario*>(&form)) f->fare = slot;
    return slot;
}

void AgregarSubArea(ui::Form& form, std::int16_t slot, const std::string& nombre) {
    SubArea area;
    area.Nombre = nombre;
    entrada(libreriaDe(form), slot).SubAreas.push_back(std::move(area));
}

void AgregarControlFormulario(std::int16_t slot, ui::Control& control) {
    // The entry does not own the control; the pointer has to be dropped before the control goes.
    entrada(libreriaDe(control.form()), slot).Controles.push_back(&control);
}

// Full release happens only for the last entry, and only if its name is the form's. With three
// forms registered, releasing slot 2 leaves the table as it is, so slot 3 stays valid.
void LiberarFormulario(std::int16_t slot, ui::Form& form) {
    Libreria& lib = libreriaDe(form);
    auto& tabla = lib.TablaFormularios;
    const int cuenta = static_cast<int>(tabla.size());
    if (slot > 0 && slot == cuenta && tabla.back().NombreFormulario == form.name()) {
        RegistroFormulario& r = tabla.back();
        // Unlinked before the areas are released, so a lookup by address no longer finds the form
        // meanwhile.
        r.Formulario = nullptr;
        r.ControlSolapas = nullptr;
        if (r.CantidadSolapas() > 0) LiberarSolapas(lib.host(), r.Solapas);
        if (r.CantidadSubAreas() > 0) LiberarSubAreas(lib.host(), r.SubAreas);
        if (r.CantidadControles() > 0) LiberarControles(lib.host(), r.Controles);
        if (slot > 1) tabla.resize(static_cast<size_t>(slot - 1));
    }
    // Slot 1 is not covered by the resize above; the table is emptied here.
    if (slot == 1 && tabla.size() == 1) tabla.clear();
    // `fare` goes back to 0 only when the entry is really gone. Otherwise the destructor still
    // needs it to find the entry that stayed.
    if (auto* f = dynamic_cast<Formulario*>(&form);
        f && f->fare == slot && static_cast<int>(tabla.size()) < slot)
        f->fare = 0;
}

Formulario::~Formulario() {
    Libreria* lib = Libreria::de(host());
    if (!lib || fare < 1 || fare > static_cast<int>(lib->TablaFormularios.size())) return;
    RegistroFormulario& r = lib->TablaFormularios[static_cast<size_t>(fare - 1)];
    // The slot may belong to another form by now, and that entry must not be touched.
    if (r.Formulario != this) return;
    try {
        LiberarFormulario(fare, *this);
    } catch (...) {
        // A destructor must not throw; the entry is then only unlinked from the form below.
    }
    // Reached with the entry still there when it was not the last one. It stays to hold its place,
    // but its pointers to the form and controls are cleared because they are about to dangle. The
    // table is looked up again since the release may have shortened it.
    if (fare >= 1 && fare <= static_cast<int>(lib->TablaFormularios.size()) &&
        lib->TablaFormularios[static_cast<size_t>(fare - 1)].Formulario == this) {
        RegistroFormulario& kept = lib->TablaFormularios[static_cast<size_t>(fare - 1)];
        kept.Formulario = nullptr;
        kept.ControlSolapas = nullptr;
        kept.Controles.clear();
    }
}

bool LiberarSolapas(ui::Host& host, ListaSolapas& solapas) {
    return ConManejoError(host, false, [&] {
        for (Solapa& s : solapas) liberarArea(s);
        solapas.clear();
        return true;
    });
}

bool LiberarSubAreas(ui::Host& host, std::vector<SubArea>& areas) {
    return ConManejoError(host, false, [&] {
        for (SubArea& a : areas) liberarArea(a);
        areas.clear();
        return true;
    });
}

bool LiberarControles(ui::Host& host, std::vector<ui::Control*>& controles) {
    return ConManejoError(host, false, [&] {
        controles.clear();
        return true;
    });
}

// A given form takes precedence over `nombre`, but only its name is compared. With two open
// instances of one form the lower slot is returned; SlotFormulario tells them apart by address.
std::int16_t BuscarFormulario(Libreria& lib, const ui::Form* form, const std::string& nombre) {
    return ConManejoError<std::int16_t>(lib.host(), 0, [&]() -> std::int16_t {
        const std::string& buscado = form ? form->name() : nombre;
        for (size_t i = 0; i < lib.TablaFormularios.size(); ++i)
            if (lib.TablaFormularios[i].NombreFormulario == buscado) return static_cast<std::int16_t>(i + 1);
        return 0;
    });
}

std::string ObtenerClaveArea(Libreria& lib, const ui::Form* form, const std::string& nombre,
                             const std::string& tipoArea, int area, std::int32_t indice) {
    return ConManejoError<std::string>(lib.host(), "", [&] {
        std::string clave;
        // `indice` counts from 0. `at` throws when it is out of range, and a negative one becomes
        // huge in the cast and throws as well; the caller then gets the empty text, the same as
        // for an unknown area.
        conArea(lib, form, nombre, tipoArea, area,
                [&](auto& a) { clave = a.Claves.at(static_cast<size_t>(indice)); });
        return clave;
    });
}

// Type 1 asks for the DAO set and any other value for the RDO one; the pointer not asked for is
// left alone. It returns true even if the area does not exist, so the caller must check the
// pointer itself.
bool ObtenerRecordsetArea(Libreria& lib, const ui::Form* form, const std::string& nombre,
                          const std::string& tipoArea, int area, std::uint8_t tipoRecordset,
                          std::shared_ptr<db::RecordSet>& recordsetDAO,
                          std::shared_ptr<db::RecordSet>& resultsetRDO) {
    (tipoRecordset == 1 ? recordsetDAO : resultsetRDO).reset();
    return ConManejoError(lib.host(), false, [&] {
        conArea(lib, form, nombre, tipoArea, area, [&](auto& a) {
            if (tipoRecordset == 1)
                recordsetDAO = a.RecordsetDAO;
            else
                resultsetRDO = a.ResultsetRDO;
        });
        return true;
    });
}

// The remembered slot is used when there is one; other forms are searched by address, which does
// not confuse two instances with the same name.
std::int16_t SlotFormulario(const ui::Form& form) {
    if (auto* f = dynamic_cast<const Formulario*>(&form); f && f->fare > 0) return f->fare;
    Libreria* lib = Libreria::de(form.host());
    if (!lib) return 0;
    for (size_t i = 0; i < lib->TablaFormularios.size(); ++i)
        if (lib->TablaFormularios[i].Formulario == &form) return static_cast<std::int16_t>(i + 1);
    return 0;
}

// Points into the table, so use it at once and do not keep it while forms are registered or
// released.
RegistroFormulario* EntradaFormulario(const ui::Form& form) {
    Libreria* lib = Libreria::de(form.host());
    std::int16_t slot = SlotFormulario(form);
    if (!lib || slot < 1 || slot > static_cast<int>(lib->TablaFormularios.size())) return nullptr;
    return &lib->TablaFormularios[static_cast<size_t>(slot - 1)];
}

// Takes the first entry with that name, which may be another instance's, or one left by a
// destroyed form, whose Formulario is null.
RegistroFormulario* EntradaPorNombre(const ui::Form& form) {
    Libreria* lib = Libreria::de(form.host());
    if (!lib) return nullptr;
    for (RegistroFormulario& r : lib->TablaFormularios)
        if (r.NombreFormulario == form.name()) return &r;
    return nullptr;
}

// Throws where EntradaFormulario would return null, because a reference has to refer to something.
DefinicionTabla& TablaSubArea(const ui::Form& form, int area) {
    RegistroFormulario* r = EntradaFormulario(form);
    if (!r || area < 1 || area > r->CantidadSubAreas())
        throw std::out_of_range("Subindice fuera del intervalo");
    return r->SubAreas[static_cast<size_t>(area - 1)].Tabla;
}

namespace {
// Descends into nested containers, so an input inside a frame counts for its page. A `menor` below
// 0 means none found yet: indexes 4, 2 and 7 leave 2 and 7.
void limitesTabIndex(const ui::Container& c, int& menor, int& mayor) {
    for (const ui::Control* hijo : c.children()) {
        if (EsControlEntrada(*hijo)) {
            menor = menor < 0 ? hijo->tabIndex() : std::min(menor, hijo->tabIndex());
            mayor = std::max(mayor, hijo->tabIndex());
        }
        if (auto* dentro = dynamic_cast<const ui::Container*>(hijo)) limitesTabIndex(*dentro, menor, mayor);
    }
}
}  // namespace

ListaSolapas ArmarListaSolapas(const ui::TabControl& controlSolapas) {
    ListaSolapas solapas(static_cast<size_t>(controlSolapas.tabs()));
    for (int t = 0; t < controlSolapas.tabs(); ++t) {
        // A page without inputs keeps -1 in both limits.
        int menor = -1, mayor = -1;
        limitesTabIndex(controlSolapas.page(t), menor, mayor);
        solapas[static_cast<size_t>(t)].PrimerTabIndex = static_cast<std::int16_t>(menor);
        solapas[static_cast<size_t>(t)].UltimoTabIndex = static_cast<std::int16_t>(mayor);
    }
    return solapas;
}

bool EsSolapaCargada(ui::Host& host, int solapa, const ListaSolapas& solapas) {
    return ConManejoError(host, false, [&] { return solapaN(solapas, solapa).Cargada; });
}

bool MarcarSolapaCargada(ui::Host& host, int solapa, ListaSolapas& solapas) {
    return ConManejoError(host, false, [&] {
        // The list itself is not const here; solapaN is reused for its range check, and the cast
        // only undoes the const it adds.
        const_cast<Solapa&>(solapaN(solapas, solapa)).Cargada = true;
        return true;
    });
}

// Returns the first tab whose range holds the index, so ranges must not overlap for the answer to
// be unique. 0 means the index belongs to no tab.
std::uint8_t BuscarSolapaTabIndex(const ListaSolapas& solapas, int tabIndex) {
    for (size_t i = 0; i < solapas.size(); ++i)
        if (enRango(solapas[i], tabIndex)) return static_cast<std::uint8_t>(i + 1);
    return 0;
}

void MostrarSolapaControlActivo(ui::Form& form, ui::TabControl& controlSolapas, const ListaSolapas& solapas) {
    ui::Control* activo = form.activeControl();
    if (!activo) return;
    for (size_t i = 0; i < solapas.size(); ++i) {
        if (!enRango(solapas[i], activo->tabIndex())) continue;
        // The right tab is already in front, so it is not selected again.
        if (controlSolapas.tab() == static_cast<int>(i)) continue;
        controlSolapas.setTab(static_cast<int>(i));
        return;
    }
}

void HabilitarSolapa(ui::Form& form, ui::TabControl& controlSolapas, int solapa,
                     const ListaSolapas& solapas) {
    ConManejoError(form.host(), false, [&] {
        cambiarHabilitacion(form, controlSolapas, solapa, solapas, true);
        return true;
    });
}

void DeshabilitarSolapa(ui::Form& form, ui::TabControl& controlSolapas, int solapa,
                        const ListaSolapas& solapas) {
    ConManejoError(form.host(), false, [&] {
        cambiarHabilitacion(form, controlSolapas, solapa, solapas, false);
        return true;
    });
}

// Without a tab control there is nothing to restrict, and a failure also answers true.
bool EsSolapaDisponible(ui::Form& form, int solapa, const ui::TabControl* controlSolapas,
                        const ListaSolapas& solapas) {
    return ConManejoError(form.host(), true, [&] {
        if (!controlSolapas) return true;
        return controlSolapas->tabEnabled(solapa - 1) && solapaN(solapas, solapa).Cargada;
    });
}

bool EsControlDisponible(ui::Form& form, const ui::Control& control, const ui::TabControl* controlSolapas,
                         const ListaSolapas& solapas) {
    return ConManejoError(form.host(), true, [&] {
        if (!control.isEffectivelyVisible()) return false;
        if (!controlSolapas || solapas.empty()) return true;
        const int t = control.tabIndex();
        // Indexes before the first tab's range or after the last one's belong to controls outside
        // the tabs. This needs the tabs in ascending index order: with ranges 5 to 9 and 10 to 14,
        // index 3 is available whatever the tabs' state.
        if (t < solapas.front().PrimerTabIndex || t > solapas.back().UltimoTabIndex) return true;
        const int n = BuscarSolapaTabIndex(solapas, t);
        // An index in a gap between two ranges finds no tab and counts as unavailable.
        return n > 0 && controlSolapas->tabEnabled(n - 1) && solapas[static_cast<size_t>(n - 1)].Cargada;
    });
}

// Looks for the lowest tab index among the tab's inputs that are visible and enabled, since the
// form's control list need not be in that order. Indexes from 9999 up are passed over, and nothing
// takes the focus while the form is in an error state.
void EnfocarPrimerControlSolapa(ui::Form& form, int solapa, const ListaSolapas& solapas) {
    ConManejoError(form.host(), false, [&] {
        if (EsEstadoError(form)) return false;
        const Solapa& s = solapaN(solapas, solapa);
        ui::Control* elegido = nullptr;
        for (ui::Control* c : form.controls()) {
            if (!EsControlEntrada(*c) || !enRango(s, c->tabIndex())) continue;
            if (!c->isEffectivelyEnabled() || !c->isEffectivelyVisible() || c->tabIndex() >= 9999) continue;
            if (!elegido || c->tabIndex() < elegido->tabIndex()) elegido = c;
        }
        if (elegido) elegido->setFocus();
        return true;
    });
}

void MostrarControlesDatos(ui::Form& form, bool visible) {
    for (ui::Control* c : form.controls()) {
        if (c->kind() != ui::Kind::Frame) continue;
        c->setVisible(visible);
        // The kind test above is what makes this cast valid.
        if (visible) static_cast<ui::Frame*>(c)->refresh();
    }
}

void CentrarFormulario(ui::Form& form) {
    try {
        const ui::ScreenInfo s = form.host().screen();
        // Form sizes are in twips, so the pixels are converted first: 1024 pixels at 15 twips are
        // 15360, and a form 9360 wide goes to 3000. If the screen cannot be read, the form stays
        // where it is.
        const int alto = s.heightPixels * s.twipsPerPixelY, ancho = s.widthPixels * s.twipsPerPixelX;
        form.move((ancho - form.width()) / 2, (alto - form.height()) / 2);
    } catch (const std::exception&) {
    }
}

void EmitirPitidos(ui::Host& host, int cantidad) {
    for (int i = 0; i < cantidad; ++i) host.beep();
}

void MostrarRelojArena(ui::Host& host) {
    try {
        // Pending events run before the pointer changes, so other handlers may execute inside this
        // call.
        host.doEvents();
        host.setScreenPointer(ui::MousePointer::Hourglass);
    } catch (const std::exception&) {
    }
}

// Time is up only after the limit has passed: start 100 and limit 8 give false at 108, with the
// bar at 100, and true at 109. The sum is made in 64 bits so that a large limit cannot overflow.
bool EsTiempoCumplido(std::int32_t inicio, std::int32_t limite, ui::ProgressBar* barra, std::int32_t ahora) {
    if (static_cast<std::int64_t>(inicio) + limite < ahora) return true;
    // Skips the bar before any time has passed, and for a limit of 0, which would divide by zero.
    // At 101 in the example above, 12.5 shows as 12; at 103, 37.5 shows as 38.
    if (barra && ahora - inicio > 0 && limite != 0) {
        // Halves go to the even whole number, as the progress bars always showed them.
        barra->setValue(static_cast<int>(std::nearbyint(double(ahora - inicio) / limite * 100.0)));
    }
    return false;
}

// Takes the present as seconds since local midnight, so 10:05:30 is 36330; `inicio` must be on the
// same scale.
bool EsTiempoCumplido(std::int32_t inicio, std::int32_t limite, ui::ProgressBar* barra) {
    std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    return EsTiempoCumplido(inicio, limite, barra, local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec);
}

// Acts only while a grid has the focus, so the same keys typed in a text field press nothing.
// Enter, point and minus each have a button, and a null or disabled one is ignored.
void PulsarBotonDesdeGrilla(ui::Form& form, int tecla, ui::Button* menos, ui::Button* punto,
                            ui::Button* enter) {
    ui::Control* activo = form.activeControl();
    if (!activo || activo->kind() != ui::Kind::Grid) return;
    ui::Button* boton = tecla == 13 ? enter : tecla == '.' ? punto : tecla == '-' ? menos : nullptr;
    if (boton && boton->isEffectivelyEnabled()) boton->doClick();
}

}  // namespace forms
