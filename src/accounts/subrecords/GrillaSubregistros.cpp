/*
 * Keeps a grid of an account's sub-records in step with the database and launches the edit form on
 * its rows. Nearly all paths end in VolverAGrilla: the grid's focus handler calls CargarLista,
 * which runs the family's query, and then sets the buttons by the row count. While the search box
 * has the focus, a timer compares its text with the last one seen and reloads when it differs.
 * GLO_Modo is shared with the edit form, so modo_ holds the browse's own mode and is written back
 * on leaving.
 */
#include "accounts/subrecords/GrillaSubregistros.h"

#include "accounts/subrecords/EdicionSubregistro.h"
#include "data/FuncionesAPIs.h"
#include "data/Numeradores.h"
#include "platform/os/Text.h"
#include "security/Permisos.h"

#include <exception>

namespace accounts {

namespace {

// Kept as text because it is stored in the timer's tag, from which FTXTBuscar_GotFocus reads the
// interval.
constexpr const char* kIntervaloBusqueda = "2300";  // ms between two looks at the search text
constexpr const char* kNumeradorCuentas = "NUMERADOR_CUENTAS";

std::int32_t entero(const std::string& texto) {
    try {
        const std::string t = os::Trim(texto);
        return t.empty() ? 0 : std::stoi(t);
    } catch (const std::exception&) {
        return 0;
    }
}

}  // namespace

// Appends to an existing WHERE clause, since both branches start with AND. The placeholder and its
// value are added together, so values for earlier placeholders must already be in `parametros`.
// With "ga", the first branch matches the text anywhere through "%ga%"; the second asks for values
// >= "ga", which also lets in "gz" or "m", because it positions the list rather than filtering by
// prefix.
void AgregarBusqueda(ConsultaSubregistros& c, const db::Dialect& dialecto, const char* columna,
                     const std::string& texto, bool enCualquierParte) {
    if (texto.empty()) return;
    if (enCualquierParte) {
        c.sql += std::string(" AND ") + dialecto.likeInsensitive(columna);
        c.parametros.push_back(db::Value("%" + texto + "%"));
    } else {
        c.sql += std::string(" AND ") + columna + " >= ?";
        c.parametros.push_back(db::Value(texto));
    }
}

GrillaSubregistros::GrillaSubregistros(data::Session& s, std::string nombre)
    : forms::Formulario(s.host, std::move(nombre)), s_(s) {}

// Returns false for a name it does not know. The three header names go through c_, so they can be
// assigned only after Enlazar.
bool GrillaSubregistros::AsignarPropiedad(std::string_view nombre, const db::Value& valor) {
    if (nombre == "PrimeraActivacion")
        PrimeraActivacion = valor.toBoolOr(false);
    else if (nombre == "FPLIUen")
        c_->FPLIUen.setText(valor.toText());
    else if (nombre == "FPLICodigoCuenta")
        c_->FPLICodigoCuenta.setText(valor.toText());
    else if (nombre == "FTXTNombre")
        c_->FTXTNombre.setText(valor.toText());
    else
        return false;
    return true;
}

std::int16_t GrillaSubregistros::Uen() const {
    return static_cast<std::int16_t>(entero(c_->FPLIUen.text()));
}

std::int32_t GrillaSubregistros::Cuenta() const {
    return entero(c_->FPLICodigoCuenta.text());
}

void GrillaSubregistros::Enlazar(const Controles& controles) {
    c_.emplace(controles);
    Controles& c = *c_;
    setKeyPreview(true);
    for (ui::Edit* e : std::initializer_list<ui::Edit*>{&c.FPLIUen, &c.FPLICodigoCuenta, &c.FTXTNombre}) {
        e->setReadOnly(true);
        e->setTabStop(false);
    }
    c.grilla.setOperationMode(ui::Grid::OperationMode::RowMode);
    c.SCMDAgregar.setCaption("&Agregar");
    c.SCMDModificar.setCaption("&Modificar");
    c.SCMDBorrar.setCaption("&Borrar");
    c.SCMDConsultar.setCaption("&Consultar");
    c.SCMDSeleccionar.setCaption("Se&leccionar");
    c.SCMDSalir.setCaption("&Salir");
    c.SCMDSalir.setCausesValidation(false);

    onActivate = [this] { Form_Activate(); };
    onKeyPress = [this](int& k) { data::ConvertirEnterEnTab(*this, k); };
    c.grilla.onGotFocus = [this] { Grilla_GotFocus(); };
    c.grilla.onLostFocus = [this] { Grilla_LostFocus(); };
    c.grilla.onCellDblClick = [this](int, int fila) { Grilla_DblClick(fila); };
    c.SCMDAgregar.onClick = [this] { AbrirEdicion("SCMDAgregar", "A", false, false); };
    c.SCMDModificar.onClick = [this] { AbrirEdicion("SCMDModificar", "M", true, true); };
    c.SCMDBorrar.onClick = [this] { AbrirEdicion("SCMDBorrar", "B", true, true); };
    c.SCMDConsultar.onClick = [this] { AbrirEdicion(nullptr, "C", true, false); };
    c.SCMDSeleccionar.onClick = [this] { SCMDSeleccionar_Click(); };
    c.SCMDSalir.onClick = [this] { SCMDSalir_Click(); };
    // The search box stands for the whole search group: a family that supplies it must supply the
    // two options, the timer and the slider too, as they are used below without a test of their
    // own.
    if (c.FTXTBuscar) {
        c.FTXTBuscar->setMaxLength(50);
        c.MOPTBuscarInicial->setCaption("al principio");
        c.MOPTBuscarLike->setCaption("en cualquier parte");
        c.MOPTBuscarInicial->setValue(true);
        c.MTMRBuscar->setTag(kIntervaloBusqueda);
        c.MTMRBuscar->setEnabled(false);
        c.MSLDBuscar->setMin(0);
        c.MSLDBuscar->setMax(1);
        c.MSLDBuscar->setVisible(false);
        c.FTXTBuscar->onGotFocus = [this] { FTXTBuscar_GotFocus(); };
        c.FTXTBuscar->onLostFocus = [this] { FTXTBuscar_LostFocus(); };
        // The hidden slider marks whether the typed text has been taken up: 0 after a change, its
        // maximum of 1 once the timer reloads the list.
        c.FTXTBuscar->onChange = [this] { c_->MSLDBuscar->setValue(0); };
        c.MOPTBuscarInicial->onClick = [this] { VolverAGrilla(); };
        c.MOPTBuscarLike->onClick = [this] { VolverAGrilla(); };
        c.MTMRBuscar->onTimer = [this] { MTMRBuscar_Timer(); };
    }
}

void GrillaSubregistros::Form_Activate() {
    if (!PrimeraActivacion) return;
    PrimeraActivacion = false;
    // Folding "s" into "S" here lets the other methods compare with one letter.
    modo_ = s_.GLO_Modo == "s" ? "S" : s_.GLO_Modo;
    c_->SCMDSeleccionar.setVisible(!modo_.empty());
    c_->SCMDSeleccionar.setDefault(modo_ == "S");
    // The family's part runs before the first load, and modo_ is already set because the grid's
    // focus handler chooses the default button by it.
    AlActivarPrimeraVez();
    VolverAGrilla();
}

int GrillaSubregistros::CargarLista() {
    if (!s_.GLO_ConexionADO) return -1;
    const ConsultaSubregistros q = ArmarSqlGrilla();
    // Read into a new record set, so that when the query throws, filas_ and the grid still hold
    // the same earlier rows.
    auto rs = std::make_shared<db::RecordSet>();
    try {
        s_.GLO_SQLADO.GetRS(*rs, s_.GLO_ConexionADO, q.sql, q.parametros);
    } catch (const std::exception&) {
        return -1;  // the gateway said what failed; the grid keeps what it showed
    }
    filas_ = rs;
    MostrarEnGrilla(c_->grilla, filas_, [this](int col, const db::Value& v) { return TextoCelda(col, v); });
    return c_->grilla.maxRows();
}

void GrillaSubregistros::Grilla_GotFocus() {
    Controles& c = *c_;
    (modo_ == "S" ? c.SCMDSeleccionar : c.SCMDModificar).setDefault(true);
    const int filas = CargarLista();
    // A failed read (-1) leaves the buttons as they were, matching the rows still on display. An
    // empty list (0) disables those that need a row and keeps Agregar.
    if (filas >= 0) {
        for (ui::Button* b : {&c.SCMDModificar, &c.SCMDBorrar, &c.SCMDConsultar, &c.SCMDSeleccionar})
            b->setEnabled(filas > 0);
        c.SCMDAgregar.setEnabled(true);
    }
    // Called after a failed read as well, so an override has to expect -1.
    DespuesDeCargar(filas);
    if (filas == 0) c.SCMDSalir.setFocus();
}

void GrillaSubregistros::Grilla_LostFocus() {
    // Takes back the default given on entering the grid, touching only a button that still holds
    // it.
    for (ui::Button* b : {&c_->SCMDSalir, &c_->SCMDModificar, &c_->SCMDSeleccionar})
        if (b->isDefault()) b->setDefault(false);
}

void GrillaSubregistros::Grilla_DblClick(int fila) {
    ui::Grid& g = c_->grilla;
    if (fila < 1 || fila > g.maxRows()) return;
    // The clicked row has to become the current one first, because LeerFilaSeleccionada gives the
    // current row's key. If the grid refuses the move, nothing is opened, so another row is not
    // edited by mistake.
    if (fila != g.activeRow() && !g.setActiveCell(fila, g.activeCol())) return;
    if (modo_ == "S")
        SCMDSeleccionar_Click();
    else
        AbrirEdicion("SCMDModificar", "M", true, true);
}

void GrillaSubregistros::VolverAGrilla() {
    ui::Grid& g = c_->grilla;
    // A grid that already has the focus is reloaded directly, without waiting for a focus change.
    if (g.hasFocus()) {
        Grilla_GotFocus();
        return;
    }
    // Off a button the focus move re-reads the list; a grid that cannot take it is re-read here.
    if (!g.setFocus()) Grilla_GotFocus();
}

// The order is fixed: permission, mode, row key, simulation rule, form. A step that refuses skips
// the rest, yet the list is still reloaded at the end. GLO_Modo keeps the letter of the last
// attempt; SCMDSeleccionar_Click and SCMDSalir_Click restore the browse's mode.
void GrillaSubregistros::AbrirEdicion(const char* clavePermiso, const char* modo, bool leeFila,
                                      bool reglaSimulacion) {
    forms::ConManejoError(host(), false, [&] {
        if (clavePermiso &&
            !permisos::VerificarPermisoTransaccion(s_, s_.GLO_Subsistema, name(), clavePermiso, 0))
            return false;
        s_.GLO_Modo = modo;
        if (leeFila && !LeerFilaSeleccionada()) return false;
        if (reglaSimulacion && ReglaSimulacion() && !PermiteSimulacion()) return false;
        std::unique_ptr<EdicionSubregistro> edicion = CrearEdicion();
        edicion->load();
        // The flag and the account have to be set before showModal, since the form's first
        // activation runs during that call. It returns once the form hides itself, and only then
        // is the form unloaded.
        edicion->PrimeraActivacion = true;
        edicion->AsignarCuenta(c_->FPLIUen.text(), c_->FPLICodigoCuenta.text(), c_->FTXTNombre.text());
        edicion->showModal();
        edicion->unload();
        return true;
    });
    VolverAGrilla();
}

// While the session works on another UEN, a sub-record of an account of a UEN without its own account
// numerator cannot be changed from here.
bool GrillaSubregistros::PermiteSimulacion() {
    // Depends on GLO_UenElegida, which is why AbrirEdicion reads the selected row before asking.
    if (!data::SimulaOtraUen(s_) || data::ExisteNumeradorSucursal(s_, s_.GLO_UenElegida, kNumeradorCuentas))
        return true;
    s_.GLO_Respuesta = static_cast<std::int32_t>(
        host().msgBox("Mientras simula otra Uen no se puede realizar la operación solicitada",
                      ui::msg::Critical, "Atención"));
    return false;
}

void GrillaSubregistros::SCMDSeleccionar_Click() {
    // Without a readable row the browse stays open and GLO_Respuesta is left as it was.
    if (!LeerFilaSeleccionada()) return;
    s_.GLO_Respuesta = true;
    // Stopped before hiding, so no tick reaches a hidden browse.
    if (c_->MTMRBuscar) c_->MTMRBuscar->setEnabled(false);
    s_.GLO_Modo = modo_;
    hide();
}

void GrillaSubregistros::SCMDSalir_Click() {
    s_.GLO_Respuesta = false;
    s_.GLO_UenElegida = 0;
    s_.GLO_CodigoElegido = 0;
    if (c_->MTMRBuscar) c_->MTMRBuscar->setEnabled(false);
    s_.GLO_Modo = modo_;
    hide();
}

std::optional<std::int32_t> GrillaSubregistros::NumeroFilaActual(int col) const {
    const ui::Grid& g = c_->grilla;
    const int fila = g.activeRow();
    if (fila < 1 || fila > g.maxRows()) return std::nullopt;
    return entero(g.text(fila, col));
}

// Columns are numbered from 1 in list order. The header uses `c` and the width uses it before the
// increment, so {"A", 8}, {"B", 30} sets column 1 to "A" with width 8 and column 2 to "B" with
// width 30. Setting the rows to 0 empties the grid.
void GrillaSubregistros::DefinirColumnas(ui::Grid& g,
                                         std::initializer_list<std::pair<const char*, double>> columnas) {
    g.setMaxCols(static_cast<int>(columnas.size()));
    g.setMaxRows(0);
    int c = 1;
    for (const auto& [titulo, ancho] : columnas) {
        g.setColumnHeader(c, titulo);
        g.setColWidthChars(c++, ancho);
    }
}

std::string GrillaSubregistros::TextoBuscar() const {
    return c_->FTXTBuscar ? c_->FTXTBuscar->text() : std::string();
}

bool GrillaSubregistros::BuscarEnCualquierParte() const {
    return c_->MOPTBuscarLike && c_->MOPTBuscarLike->value();
}

void GrillaSubregistros::FTXTBuscar_GotFocus() {
    ui::Timer& t = *c_->MTMRBuscar;
    t.setInterval(static_cast<int>(entero(t.tag())));
    t.setEnabled(true);
}

void GrillaSubregistros::FTXTBuscar_LostFocus() {
    c_->MTMRBuscar->setEnabled(false);
    // An option clicked takes the focus to the grid itself, once it holds the choice.
    const ui::Control* destino = activeControl();
    if (destino == c_->MOPTBuscarInicial || destino == c_->MOPTBuscarLike) return;
    VolverAGrilla();
}

// The list follows the typed text at most one tick late; a tick without a change does nothing.
void GrillaSubregistros::MTMRBuscar_Timer() {
    const std::string texto = c_->FTXTBuscar->text();
    if (!c_->FTXTBuscar->hasFocus() || texto == textoVisto_) return;
    // Recorded before the load, so a failed read is not repeated on each tick and a tick during
    // the message below finds no change. Typing "g" and then "ga" between two ticks costs one
    // query, for "ga".
    textoVisto_ = texto;
    c_->MSLDBuscar->setValue(c_->MSLDBuscar->max());
    const int filas = CargarLista();
    DespuesDeCargar(filas);
    if (filas != 0) return;
    host().msgBox("No Hay Registros para Visualizar", ui::msg::Critical, "Advertencia");
    // Agregar stays enabled, because adding needs no row.
    for (ui::Button* b : {&c_->SCMDModificar, &c_->SCMDBorrar, &c_->SCMDConsultar, &c_->SCMDSeleccionar})
        b->setEnabled(false);
    BusquedaSinRegistros();
}

}  // namespace accounts
