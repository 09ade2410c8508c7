/*
 * Runs the code fields of the filter dialogs: a typed, chosen or preset code is read from its
 * control, the row it names is opened into `fila`, and the name is shown from that row.
 * ValidarCampo decides whether a code is right, and LlenarCampo opens or shows without judging.
 * The fields and the list share one flag, RecargaHabilitada of the grid definition, which is
 * cleared before a left field is checked and set once it passes. Consulta in the derived dialogs
 * reads the codes from the controls, so a code must be written there before the list loads.
 */
#include "lookups/AyudaFiltros.h"

#include "forms/OrdenGrilla.h"
#include "forms/Validacion.h"
#include "forms/ValorControl.h"
#include "lookups/Apertura.h"
#include "platform/ui/Types.h"

#include <charconv>

namespace lookups {

namespace {
constexpr const char* kDatoObligatorio = "Dato Obligatorio";

// Reads the row the field's code names (no object for an empty or a partial code); failures reach
// the caller.
void abrirFila(const std::string& codigo, CampoFiltro& c) {
    // The old row goes first, so an empty code, a partial one or a failing read cannot leave the
    // name of the previous code behind.
    c.fila.reset();
    if (!codigo.empty() && (!c.completo || c.completo(codigo))) c.fila = c.abrir(codigo);
}
}  // namespace

std::optional<std::int32_t> CodigoEntero(const std::string& codigo) {
    std::int32_t n = 0;
    const char* fin = codigo.data() + codigo.size();
    auto [p, ec] = std::from_chars(codigo.data(), fin, n);
    // The whole text must be one number: "12" gives 12, while "", "12a", " 12", "+12" and
    // "3000000000" (too large for 32 bits) give nothing.
    if (ec != std::errc() || p != fin) return std::nullopt;
    return n;
}

CampoFiltro& AyudaFiltros::AgregarCampo(CampoFiltro campo) {
    // Each field has its own heap object because the LostFocus handler and the caller keep
    // references to it; these stay valid when a later field makes the vector grow.
    campos_.push_back(std::make_unique<CampoFiltro>(std::move(campo)));
    CampoFiltro& c = *campos_.back();
    c.codigo->onLostFocus = [this, &c] { Campo_LostFocus(c); };
    if (c.nombre) c.nombre->setTabStop(false);
    if (c.boton) {
        c.boton->setTabStop(false);
        c.boton->setCaption("...");
        c.boton->setWidthChars(3);
    }
    return c;
}

std::string AyudaFiltros::Valor(CampoFiltro& c) {
    return forms::CMObtieneValorControl(*this, *c.codigo, false, false, "");
}

void AyudaFiltros::EscribirCodigo(CampoFiltro& c, const std::string& codigo) {
    std::string valor = codigo;
    forms::CMAsignaControl(*this, *c.codigo, false, "", valor);
}

void AyudaFiltros::LlenarCampo(ModoCampo modo, CampoFiltro& c) {
    forms::ConManejoError(host(), false, [&] {
        if (modo == ModoCampo::Abrir) {
            abrirFila(Valor(c), c);
        } else if (c.nombre) {
            // Stays empty without a row, so showing a field whose code names nothing wipes the
            // former name.
            std::string nombre;
            if (c.fila && !c.fila->eof()) nombre = (*c.fila)[c.columnaNombre].toText();
            forms::CMAsignaControl(*this, *c.nombre, false, "", nombre);
        }
        return true;
    });
}

// Leaves the opened row in `fila` for LlenarCampo(Mostrar), so a caller needs no second read after
// a true result. An empty code passes unless the field is obligatory.
bool AyudaFiltros::ValidarCampo(CampoFiltro& c) {
    try {
        const std::string codigo = Valor(c);
        if (codigo.empty()) {
            c.fila.reset();
            if (!c.obligatorio) return true;
            forms::MostrarErrorValidacion(*this, *c.codigo, kDatoObligatorio);
            return false;
        }
        abrirFila(codigo, c);
        if (!c.fila) return true;  // a partial code
        std::string motivo = c.mensajeInexistente;
        // An opened set at its end keeps mensajeInexistente as the reason. A row that was found is
        // refused only by `rechazo`; without that function the reason becomes "" and the code
        // passes.
        if (!c.fila->eof()) motivo = c.rechazo ? c.rechazo(*c.fila) : std::string();
        if (motivo.empty()) return true;
        forms::MostrarErrorValidacion(*this, *c.codigo, motivo, c.titulo);
        return false;
    } catch (const std::exception& e) {
        // A check that could not be made refuses the field.
        forms::MostrarError(host(), e);
        if (activeControl() != c.codigo) c.codigo->setFocus();
        return false;
    }
}

void AyudaFiltros::Campo_LostFocus(CampoFiltro& c) {
    // A skipped check returns before the flag is touched, so the list may load or not just as
    // before.
    if (forms::CMCancelLostFocus(*this, *c.codigo, c.salidas)) return;
    // Cleared before the check because a refusal returns early: the list then cannot load with the
    // wrong code until a check passes.
    HabilitarCarga(false);
    if (!ValidarCampo(c)) {
        if (c.alRechazar) c.alRechazar();
        return;
    }
    HabilitarCarga(true);
    LlenarCampo(ModoCampo::Mostrar, c);
    if (forms::DefinicionTabla* t = tabla()) forms::LimpiarClaves(*this, *t);
}

void AyudaFiltros::Presetear(CampoFiltro& c, const std::string& codigo) {
    // The code is written first because LlenarCampo reads it back from the control. ValidarCampo
    // is not involved, so a preset code without a row shows an empty name and no refusal.
    EscribirCodigo(c, codigo);
    LlenarCampo(ModoCampo::Abrir, c);
    LlenarCampo(ModoCampo::Mostrar, c);
    c.codigo->setEnabled(false);
    if (c.boton) c.boton->setEnabled(false);
}

void AyudaFiltros::CerrarRecordsets() {
    // Only the rows are released; the fields stay, since their handlers still refer to them.
    for (auto& c : campos_) c->fila.reset();
}

std::optional<std::string> AyudaFiltros::ElegirCodigo(const std::string& formulario, std::string_view campo,
                                                      std::vector<forms::PropiedadApertura> propiedades) {
    std::optional<db::Value> v =
        ElegirEnAyuda(*this, &SFRMFondo, s_, formulario, campo, std::move(propiedades));
    if (!v) return std::nullopt;
    return v->toText();
}

bool AyudaFiltros::ValidarDesdeBoton(CampoFiltro& c) {
    if (!ValidarCampo(c)) return false;
    // A right code lists at once, also after a typed code had failed (which cleared the flag).
    HabilitarCarga(true);
    LlenarCampo(ModoCampo::Mostrar, c);
    EnfocarGrilla();
    return true;
}

void AyudaFiltros::ElegirSinValidar(CampoFiltro& c, const std::string& formulario, std::string_view columna,
                                    std::vector<forms::PropiedadApertura> propiedades) {
    forms::ConManejoError(host(), false, [&] {
        if (auto codigo = ElegirCodigo(formulario, columna, std::move(propiedades)))
            EscribirCodigo(c, *codigo);
        // Runs also when nothing was chosen: the code already in the field is read and named
        // again.
        LlenarCampo(ModoCampo::Abrir, c);
        LlenarCampo(ModoCampo::Mostrar, c);
        // Also after a typed code had failed, which cleared the flag.
        if (c.fila && !c.fila->eof()) HabilitarCarga(true);
        EnfocarGrilla();
        return true;
    });
}

db::RecordSet AyudaFiltros::AbrirSucursal(const std::string& codigo) {
    const std::optional<std::int32_t> uen = CodigoEntero(codigo);
    // Even this empty RecordSet fills the optional `fila`, so ValidarCampo does not mistake the
    // code for a partial one.
    if (!uen) return db::RecordSet();  // no UEN has such a code
    return conexion().query("SELECT SUC_DENOMINACION FROM IESUCURSALES WHERE SUC_CODIGO = ?",
                            {db::Value(*uen)});
}

db::RecordSet AyudaFiltros::AbrirBanco(const std::string& codigo) {
    const std::optional<std::int32_t> banco = CodigoEntero(codigo);
    if (!banco) return db::RecordSet();  // no bank has such a code
    return conexion().query("SELECT * FROM IEBANCOS WHERE BCO_CODIGO = ?", {db::Value(*banco)});
}

void AyudaFiltros::HabilitarCarga(bool habilitada) {
    // Does nothing while the grid has no definition.
    if (forms::DefinicionTabla* t = tabla()) t->RecargaHabilitada = habilitada;
}

}  // namespace lookups
