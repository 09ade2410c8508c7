/*
 * Adds sorting by column heading, searching and record editing to the lookup grid it derives from.
 * Reloads go through RecargarLista, whether they come from focus, a heading, typing or the timer,
 * and end in DespuesDeListar. Two flags prevent re-entry: LOC_FocoHabilitado during a load and
 * LOC_Habilitado during an edit. TomarModo stores the session mode, Editar overwrites it for the
 * edit form, and Devolver puts it back.
 */
#include "documents/catalog/GrillaCatalogo.h"

#include "business/PosicionarGrilla.h"
#include "forms/Aperturas.h"
#include "platform/os/Text.h"
#include "security/Permisos.h"

#include <algorithm>
#include <cctype>

namespace catalogs {

namespace {

constexpr const char* kDigitos = "0123456789";

// The parameter is unsigned char because std::isdigit is undefined for negative values. An empty
// text is not a number.
bool esNumero(const std::string& t) {
    return !t.empty() && std::all_of(t.begin(), t.end(), [](unsigned char c) { return std::isdigit(c); });
}

// Puts the direction at every "{d}": "A {d}, B {d}" descending becomes "A DESC, B DESC". An order
// without the mark comes out unchanged, whatever the direction.
std::string conDireccion(std::string orden, bool ascendente) {
    const std::string d = ascendente ? "ASC" : "DESC";
    for (std::size_t p = orden.find("{d}"); p != std::string::npos; p = orden.find("{d}", p + d.size()))
        orden.replace(p, 3, d);
    return orden;
}

}  // namespace

GrillaCatalogo::GrillaCatalogo(data::Session& s, const std::string& formulario,
                               const std::string& nombreGrilla, lookups::DisenoAyuda diseno)
    : AyudaBusqueda(s, formulario, nombreGrilla, std::move(diseno)) {
    SCMDAgregar.setCaption("&Agregar");
    SCMDModificar.setCaption("&Modificar");
    SCMDBorrar.setCaption("&Borrar");
    int tab = kTabGrilla + 3;
    for (ui::Button* b : {&SCMDAgregar, &SCMDModificar, &SCMDBorrar}) {
        // Hidden until AplicarBotones decides which of them the catalogue and the mode call for.
        b->setVisible(false);
        b->setTabIndex(tab++);
        b->setLayoutRow(11);
    }
    // The timer stays off until Presets gives it an interval.
    MTMRBuscar.setInterval(0);

    SCMDAgregar.onClick = [this] { Editar("A", SCMDAgregar); };
    SCMDModificar.onClick = [this] { Editar("M", SCMDModificar); };
    SCMDBorrar.onClick = [this] { Editar("B", SCMDBorrar); };
    MTMRBuscar.onTimer = [this] { MTMRBuscar_Timer(); };
    FTXTBuscar.onChange = [this] { FTXTBuscar_Change(); };
    // The grid's own handlers stay; these run around them.
    grilla.onGotFocus = [this] { RecargarLista(); };
    // The earlier handler is copied before being replaced, and may be empty. Row clicks are passed
    // on to it; a click on row 0 is not when sorting by heading is enabled.
    auto click = grilla.onCellClick;
    grilla.onCellClick = [this, click](int columna, int fila) {
        if (fila == 0 && !orden_.columnas.empty() && orden_.clicEncabezado) {
            forms::ConManejoError(host(), false, [&] {
                Grilla_HeaderClick(columna);
                return true;
            });
            return;
        }
        if (click) click(columna, fila);
    };
}

void GrillaCatalogo::TomarModo() {
    // Kept for Devolver, since Editar changes the session's mode.
    ModoFormulario = s_.GLO_Modo;
    Action = forms::EsModoSeleccion(s_) ? 5 : 0;
    LOC_Habilitado = true;
}

void GrillaCatalogo::Presets() {
    AyudaBusqueda::Presets();
    if (!orden_.columnas.empty()) {
        LOC_ColumnaOrden = orden_.columnaInicial;
        LOC_Ascendente = orden_.ascendenteInicial;
    }
    // Forgetting the last search lets the first tick reload if the box already holds text.
    ultimaBusqueda_.clear();
    contadorBusqueda_ = 0;
    if (intervaloBusqueda_ > 0) MTMRBuscar.setInterval(intervaloBusqueda_);
    AplicarBotones();
}

// Maintenance: the editing buttons the catalogue has, Seleccionar hidden; selection: Seleccionar,
// and Agregar where the catalogue allows it there.
void GrillaCatalogo::AplicarBotones() {
    // A catalogue without editing keeps the buttons as they are.
    if (!TieneEdicion()) return;
    const bool seleccion = EnModoSeleccion();
    SCMDSeleccionar.setVisible(seleccion);
    SCMDAgregar.setVisible(edicion_.agregar && (!seleccion || edicion_.agregarEnSeleccion));
    SCMDModificar.setVisible(edicion_.modificar && (!seleccion || edicion_.editarEnSeleccion));
    SCMDBorrar.setVisible(edicion_.borrar && (!seleccion || edicion_.editarEnSeleccion));
    SCMDSalir.setVisible(!seleccion || edicion_.salirEnSeleccion);
}

// Columns count from 1 and the list of orders from 0. A column out of range or without an order
// yields no ORDER BY at all; a catalogue with no orders uses the base one.
std::string GrillaCatalogo::Orden() {
    if (orden_.columnas.empty()) return AyudaBusqueda::Orden();
    const int n = static_cast<int>(orden_.columnas.size());
    if (LOC_ColumnaOrden < 1 || LOC_ColumnaOrden > n) return {};
    const std::string& orden = orden_.columnas[static_cast<std::size_t>(LOC_ColumnaOrden - 1)];
    return orden.empty() ? std::string() : " ORDER BY " + conDireccion(orden, LOC_Ascendente);
}

void GrillaCatalogo::CondicionBusqueda(lookups::ConsultaAyuda& c, const std::string& campoDescripcion) {
    if (orden_.columnaCodigo > 0 && LOC_ColumnaOrden == orden_.columnaCodigo) {
        // By code: digits only, an empty box lists from code 0.
        FTXTBuscar.setAllowedChars(kDigitos);
        // Has to come before the conversion below, which throws on text without digits: "abc"
        // becomes "0" and lists every code from 0 up.
        if (!esNumero(FTXTBuscar.text())) FTXTBuscar.setText("0");
        c.Donde(orden_.campoCodigo + " >= ?", {db::Value(std::stoll(FTXTBuscar.text()))});
        return;
    }
    if (orden_.columnaCodigo > 0) {
        // By description: a number left from a code search is no name.
        FTXTBuscar.setAllowedChars("");
        if (esNumero(FTXTBuscar.text())) FTXTBuscar.setText("");
    }
    CondicionDesde(c, campoDescripcion);
}

// The pointer is tested first, as the other tests go through it.
bool GrillaCatalogo::HayFilaElegida() const {
    return GR_Det && !GR_Det->EsFin() && GR_Det->AbsolutePosition() > 0 && grilla.maxRows() > 0;
}

void GrillaCatalogo::RecargarLista(bool silencioso) {
    // The focus coming back from the empty-list message (or any box of a load) reads nothing again.
    if (!LOC_FocoHabilitado) return;
    // Held for the whole load, message included, and restored even if the load throws; otherwise
    // the list could never be reloaded again.
    BanderaTemporal ocupado(LOC_FocoHabilitado, false);
    Grilla_GotFocus();
    DespuesDeListar(silencioso);
}

// `silencioso` holds back only the message, so that typing a search with no matches does not
// interrupt the user; ListaCargada is told about the empty list either way.
void GrillaCatalogo::DespuesDeListar(bool silencioso) {
    if (!tabla()) return;
    business::PosicionarGrilla(grilla);
    const bool vacia = grilla.maxRows() <= 0;
    if (!silencioso && vacia && !mensajeVacia_.empty())
        host().msgBox(mensajeVacia_, iconoVacia_, "Advertencia");
    ListaCargada(vacia);
}

void GrillaCatalogo::Grilla_HeaderClick(int columna) {
    const int n = static_cast<int>(orden_.columnas.size());
    if (columna < 1 || columna > n || orden_.columnas[static_cast<std::size_t>(columna - 1)].empty()) return;
    // Clicking the current column reverses it. Moving to another keeps the present direction, so
    // after a descending column 1, column 2 also starts descending, unless `invierteAlCambiar`
    // flips it.
    if (columna == LOC_ColumnaOrden || orden_.invierteAlCambiar) LOC_Ascendente = !LOC_Ascendente;
    LOC_ColumnaOrden = columna;
    RecargarLista();
}

void GrillaCatalogo::FTXTBuscar_Change() {
    // Allows the timer one more reload for the new text.
    contadorBusqueda_ = 0;
    if (alEscribir_ && tabla()) RecargarLista(true);
}

// One reload a tick after the text changed, only while the search box is where the user types.
void GrillaCatalogo::MTMRBuscar_Timer() {
    if (intervaloBusqueda_ <= 0 || !tabla()) return;
    ui::Control* activo = activeControl();
    if (!activo || os::asciiUpper(activo->name()) != "FTXTBUSCAR") return;
    // Typing "a" sets the counter to 0; the next tick sees a new text, raises it to 1 and reloads.
    // Later ticks find the same text and stop here.
    if (FTXTBuscar.text() == ultimaBusqueda_) return;
    ultimaBusqueda_ = FTXTBuscar.text();
    if (++contadorBusqueda_ != 1) return;
    RecargarLista(true);
}

// Runs the buttons' own handlers, so choosing a row passes the same checks as pressing them. In
// maintenance a hidden Modificar means nothing happens.
void GrillaCatalogo::ElegirFila() {
    if (EnModoSeleccion()) {
        SCMDSeleccionar.onClick();
        return;
    }
    if (TieneEdicion() && SCMDModificar.isEffectivelyVisible()) SCMDModificar.onClick();
}

// Checks come first and the form last; a refusal returns before the session's mode is touched.
// Afterwards the list is reloaded by moving the focus to the grid, or directly when the grid
// already has it.
void GrillaCatalogo::Editar(std::string_view modo, ui::Button& boton, const std::string& formulario) {
    forms::ConManejoError(host(), false, [&] {
        if (edicion_.soloCentral && s_.GLO_Unidad != "C") {
            host().msgBox(edicion_.mensajeCentral, ui::msg::Exclamation, "Advertencia");
            return false;
        }
        // `supervisorEn` holds the mode letters that need a supervisor: with "MB", adding is open
        // to other users.
        if (edicion_.soloSupervisor && edicion_.supervisorEn.find(modo) != std::string::npos &&
            !permisos::VerificarUsuarioSupervisor(s_, s_.GLO_Usuario))
            return false;
        // One question per click, before the re-entry test: a button protected by an authorisation
        // asks for it once.
        if (!LOC_Habilitado) return false;
        // Consulting, mode "C", skips the permission unless the catalogue asks for it.
        if ((modo != "C" || edicion_.permisoConsulta) &&
            !permisos::VerificarPermisoTransaccion(s_, s_.GLO_Subsistema, name(), boton.name(), 0)) {
            EnfocarGrilla();
            return false;
        }
        if (!EdicionPermitida(modo)) {
            EnfocarGrilla();
            return false;
        }
        // From here until the edit ends, another click on an editing button is refused; leaving
        // early or by an exception releases the flag.
        BanderaTemporal ocupado(LOC_Habilitado, false);
        // Adding needs no row. The other modes read the chosen one before the hooks below run, so
        // these can use its values.
        if (modo != "A") {
            if (!HayFilaElegida()) {
                EnfocarGrilla();
                return false;
            }
            LeerFilaElegida();
        }
        s_.GLO_Modo = std::string(modo);
        AntesDeEditar(modo);
        forms::Apertura a{s_, formulario.empty() ? edicion_.formulario : formulario};
        a.propiedades.emplace_back("PrimeraActivacion", db::Value(true));
        for (auto& p : PropiedadesEdicion()) a.propiedades.push_back(std::move(p));
        a.llamador = this;
        forms::AbrirFormularioOAvisar(a);
        DespuesDeEditar(a);
        SFRMFondo.refresh();
        // The list is read again, with what the edit form changed.
        if (activeControl() == &grilla)
            RecargarLista();
        else
            grilla.setFocus();
        return true;
    });
}

void GrillaCatalogo::Devolver() {
    // Stopped first, so that no tick reloads the list while the form is returning its choice.
    MTMRBuscar.setInterval(0);
    if (selfila > 0 && GR_Det && !GR_Det->EsFin())
        LeerFilaElegida();
    else
        SalirSinElegir();
    s_.GLO_Modo = ModoFormulario;
}

// Like the two readers below, needs GR_Det to exist and stand on a row; HayFilaElegida tells
// whether it does.
std::string GrillaCatalogo::Texto(std::string_view campo) const {
    return GR_Det->Campo(campo).toText();
}

std::int32_t GrillaCatalogo::Entero(std::string_view campo) const {
    return GR_Det->Campo(campo).toInt32Or(0);
}

// Null is tested apart so that it reads as 0, as in Entero.
std::int16_t GrillaCatalogo::Entero16(std::string_view campo) const {
    const db::Value v = GR_Det->Campo(campo);
    return v.isNull() ? std::int16_t{0} : v.toInt16();
}

}  // namespace catalogs
