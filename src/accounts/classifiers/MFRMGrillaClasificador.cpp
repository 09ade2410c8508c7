/*
 * Feeds the base list with its layout, SQL and order, and sends each edit through one routine. The
 * first activation keeps the incoming GLO_Modo, because every edit overwrites it, and leaving puts
 * it back. Abrir hands the mode and the chosen code to the modal edit form through the session, so
 * both must be set before that form is shown. CuentasSeguras decides the title, the filter, the
 * order and the kind of classifier added, and has to be set before the first activation.
 */
#include "accounts/classifiers/MFRMGrillaClasificador.h"

#include "accounts/classifiers/MFRMNovedadesClasificador.h"
#include "forms/RegistroFormulario.h"
#include "security/Permisos.h"

namespace accounts {

namespace {

// The code column is bound to the alias MCC_CODIGOVISTO, so the alias must stay the same here and
// in Consulta.
lookups::DisenoAyuda disenoClasificador() {
    return {
        .caption = "Tabla de Clasificadores",
        .area = "SAR_SPRCLASIFICADOR",
        .filasPagina = 14,
        .columnas = {{"Código", "MCC_CODIGOVISTO", 760, "INT"}, {"Descripción", "MCC_DESCRIPCION", 5100}}};
}

}  // namespace

MFRMGrillaClasificador::MFRMGrillaClasificador(data::Session& s)
    : VentanaLista(s, "MFRMGrillaClasificador", "FSPRClasificador", disenoClasificador()) {
    SPNLTitulo.setCaption("Tabla de Clasificadores");
    SPNLTitulo.setLayoutRow(1);
    const struct {
        ui::Button& boton;
        const char* caption;
    } botones[] = {{SCMDAgregar, "&Agregar"},
                   {SCMDModificar, "&Modificar"},
                   {SCMDBorrar, "&Borrar"},
                   {SCMDSalir, "&Salir"}};
    // Tab order follows the array: the buttons take the positions right after the grid.
    int tab = kTabGrilla + 1;
    for (const auto& b : botones) {
        b.boton.setCaption(b.caption);
        b.boton.setTabIndex(tab++);
        b.boton.setLayoutRow(11);
    }
    SCMDAgregar.onClick = [this] { Abrir("SCMDAgregar", "A", false); };
    SCMDModificar.onClick = [this] { Abrir("SCMDModificar", "M", true); };
    SCMDBorrar.onClick = [this] { Abrir("SCMDBorrar", "B", true); };
    SCMDSalir.onClick = [this] { SCMDSalir_Click(); };
}

bool MFRMGrillaClasificador::AsignarPropiedad(std::string_view nombre, const db::Value& valor) {
    if (nombre == "CuentasSeguras") {
        CuentasSeguras = valor.toBoolOr(false);
        return true;
    }
    return VentanaLista::AsignarPropiedad(nombre, valor);
}

void MFRMGrillaClasificador::PrimeraActivacion() {
    modo_ = s_.GLO_Modo;
    PrepararLista();
    if (CuentasSeguras) SPNLTitulo.setCaption("Tabla de Clasificadores (Cuentas Seguras)");
    EnfocarGrilla();
}

// Selects both the real code and its absolute value: the grid shows the second, the actions need
// the first. A row with code 0 appears in neither variant.
lookups::ConsultaAyuda MFRMGrillaClasificador::Consulta() {
    lookups::ConsultaAyuda c;
    c.sql =
        "SELECT MCC_CODIGO, ABS(MCC_CODIGO) AS MCC_CODIGOVISTO, MCC_DESCRIPCION FROM MAESTROCUENTASCLASIF";
    c.Donde(CuentasSeguras ? "MCC_CODIGO < 0" : "MCC_CODIGO > 0");
    return c;
}

// Descending order on negative codes gives -1, -2, -3, shown as 1, 2, 3; ascending would show the
// numbers backwards.
std::string MFRMGrillaClasificador::Orden() {
    return CuentasSeguras ? " ORDER BY MCC_CODIGO DESC" : " ORDER BY MCC_CODIGO ASC";
}

void MFRMGrillaClasificador::DespuesDeCargar() {
    SCMDModificar.setDefault(true);
}

void MFRMGrillaClasificador::ElegirFila() {
    Abrir("SCMDModificar", "M", true);
}

// Clearing the code first keeps a failed read from leaving the previous choice in the session. The
// value comes from MCC_CODIGO, not from the grid text: a secured row showing 3 yields -3.
bool MFRMGrillaClasificador::LeerClasificadorElegido() {
    s_.GLO_ClasificadorElegido = 0;
    if (!GR_Det || grilla.activeRow() < 1 || grilla.activeRow() > grilla.maxRows()) return false;
    // The list's row under the grid's active row.
    GR_Det->MoveFirst();
    GR_Det->MoverA(grilla.activeRow());
    if (GR_Det->EsFin()) return false;
    s_.GLO_ClasificadorElegido = GR_Det->Campo("MCC_CODIGO").toInt16();
    return true;
}

// The checks run before GLO_Modo is touched, so a refused action leaves the session's mode as it
// was.
void MFRMGrillaClasificador::Abrir(const char* clave, const char* modo, bool leeClasificador) {
    forms::ConManejoError(host(), false, [&] {
        // Shared master data: changed only at the central installation.
        if (s_.GLO_Unidad != "C") {
            host().msgBox("No está habilitado para efectuar esta operación", ui::msg::Exclamation,
                          "Advertencia");
            return false;
        }
        if (!permisos::VerificarPermisoTransaccion(s_, s_.GLO_Subsistema, name(), clave, 0)) return false;
        if (leeClasificador && !LeerClasificadorElegido()) return false;
        s_.GLO_Modo = modo;
        {
            // PrimeraActivacion must be true before showModal: without it the edit form's
            // activation returns at once, reading neither the mode nor the row.
            MFRMNovedadesClasificador novedades(s_);
            novedades.PrimeraActivacion = true;
            novedades.CuentasSeguras = CuentasSeguras;
            novedades.showModal();
            novedades.unload();
        }
        SFRMFondo.refresh();
        // The grid reloads on its focus; when it holds it already, it is loaded here.
        if (activeControl() == &grilla)
            Grilla_GotFocus();
        else
            grilla.setFocus();
        return true;
    });
}

// After an edit GLO_Modo still holds that edit's mode, such as "M", so the caller's own mode is
// restored here.
void MFRMGrillaClasificador::SCMDSalir_Click() {
    s_.GLO_Modo = modo_;
    forms::LiberarFormulario(fare, *this);
    GR_Det.reset();
    hide();
}

}  // namespace accounts
