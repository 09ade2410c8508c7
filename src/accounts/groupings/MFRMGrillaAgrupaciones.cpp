/*
 * Shows the groupings in a grid and hands the row under the cursor on to the entry form or to the
 * opener. PrimeraActivacion notes the opening mode in modo_ and sets the buttons from it. Consulta
 * and Orden supply the query, and DespuesDeCargar adjusts the buttons to what a load found. An
 * action on a row first goes through LeerAgrupacionElegida, which puts the row's code and
 * description into the session, where the next form or the opener reads them.
 */
#include "accounts/groupings/MFRMGrillaAgrupaciones.h"

#include "accounts/groupings/MFRMNovedadesAgrupaciones.h"
#include "forms/RegistroFormulario.h"
#include "security/Permisos.h"

namespace accounts {

namespace {

// The field names must match those Consulta selects, and LeerAgrupacionElegida reads the rows by
// the same two names.
lookups::DisenoAyuda disenoAgrupaciones() {
    return {.caption = "Tabla de Agrupaciones",
            .area = "SAR_SPRAGRUPACIONES",
            .filasPagina = 14,
            .columnas = {{"Descripción", "AGP_DESCRIPCION", 4320}, {"Código", "AGP_CODIGO", 900, "INT"}}};
}

}  // namespace

MFRMGrillaAgrupaciones::MFRMGrillaAgrupaciones(data::Session& s)
    : VentanaLista(s, "MFRMGrillaAgrupaciones", "FSPRAgrupaciones", disenoAgrupaciones()) {
    SCMDBuscar.setCaption("B&uscar:");
    SCMDBuscar.setTabStop(false);
    SCMDBuscar.setLayoutRow(1);
    FTXTBuscar.setTabIndex(kTabCampos);
    FTXTBuscar.setLayoutRow(1);
    FTXTBuscar.setMaxLength(60);
    FTXTBuscar.setWidthChars(30);
    const struct {
        ui::Button& boton;
        const char* caption;
    } botones[] = {{SCMDAgregar, "&Agregar"},
                   {SCMDModificar, "&Modificar"},
                   {SCMDBorrar, "&Borrar"},
                   {SCMDSeleccionar, "Se&leccionar"},
                   {SCMDSalir, "&Salir"}};
    // The buttons follow the grid in array order: Agregar gets kTabGrilla + 1 and Salir kTabGrilla
    // + 5.
    int tab = kTabGrilla + 1;
    for (const auto& b : botones) {
        b.boton.setCaption(b.caption);
        b.boton.setTabIndex(tab++);
        b.boton.setLayoutRow(11);
    }
    SCMDBuscar.onClick = [this] { FTXTBuscar.setFocus(); };
    // Each change of the text lists again at once.
    FTXTBuscar.onChange = [this] {
        if (tabla()) Grilla_GotFocus();
    };
    SCMDAgregar.onClick = [this] { Abrir("SCMDAgregar", false, "A"); };
    // The two "C" differ: in GLO_Unidad it is the central installation, as a mode it is
    // consultation. The permission key stays "SCMDModificar" either way.
    SCMDModificar.onClick = [this] { Abrir("SCMDModificar", true, s_.GLO_Unidad == "C" ? "M" : "C"); };
    SCMDBorrar.onClick = [this] { Abrir("SCMDBorrar", true, "B"); };
    SCMDSeleccionar.onClick = [this] { SCMDSeleccionar_Click(); };
    SCMDSalir.onClick = [this] { SCMDSalir_Click(); };
    grilla.onLostFocus = [this] {
        // The default goes with the grid, unless the focus goes to Salir.
        if (activeControl() == &SCMDSalir) return;
        // Only one of the two is the default, by mode, so clearing both needs no test.
        SCMDSeleccionar.setDefault(false);
        SCMDModificar.setDefault(false);
    };
}

void MFRMGrillaAgrupaciones::PrimeraActivacion() {
    // Abrir overwrites GLO_Modo with the entry form's mode, so EsSeleccion relies on this copy and
    // Cerrar puts it back.
    modo_ = s_.GLO_Modo;
    PrepararLista();
    lista_ = true;
    // Shared master data: added and deleted only at the central installation.
    const bool central = s_.GLO_Unidad == "C";
    // Kept in fields because DespuesDeCargar needs them when it enables the buttons again.
    agregarHabilitado_ = borrarHabilitado_ = central;
    if (!central) SCMDModificar.setCaption("&Consultar");
    if (EsSeleccion()) {
        for (ui::Button* b : {&SCMDAgregar, &SCMDModificar, &SCMDBorrar, &SCMDSalir}) b->setEnabled(false);
        SCMDSeleccionar.setEnabled(true);
    } else {
        SCMDAgregar.setEnabled(agregarHabilitado_);
        SCMDBorrar.setEnabled(borrarHabilitado_);
        SCMDModificar.setEnabled(true);
        SCMDSeleccionar.setEnabled(false);
    }
    EnfocarGrilla();
}

lookups::ConsultaAyuda MFRMGrillaAgrupaciones::Consulta() {
    lookups::ConsultaAyuda c;
    c.sql = "SELECT AGP_DESCRIPCION, AGP_CODIGO FROM AGRUPACIONES";
    // This is a starting point in the order, not a prefix filter: "CL" lists "CLIENTES" and also
    // "PROVEEDORES".
    c.Donde("AGP_DESCRIPCION >= ?", {db::Value(FTXTBuscar.text())});
    return c;
}

std::string MFRMGrillaAgrupaciones::Orden() {
    return " ORDER BY AGP_DESCRIPCION, AGP_CODIGO";
}

void MFRMGrillaAgrupaciones::DespuesDeCargar() {
    lista_ = false;
    (EsSeleccion() ? SCMDSeleccionar : SCMDModificar).setDefault(true);
    // No recordset, a recordset at its end and a grid without rows all count as an empty list.
    const bool hay = GR_Det && !GR_Det->EsFin() && grilla.maxRows() > 0;
    if (!hay) {
        host().msgBox("No Hay Registros para Visualizar", ui::msg::Critical, "Advertencia");
        SCMDModificar.setEnabled(false);
        SCMDBorrar.setEnabled(false);
        SCMDAgregar.setEnabled(agregarHabilitado_ && !EsSeleccion());
        // A lookup starts with Salir disabled; with nothing to choose, this is its way out.
        SCMDSalir.setEnabled(true);
    } else if (s_.GLO_Modo == "A" || s_.GLO_Modo == "M") {
        // Back from adding or changing one: the buttons a failed load disabled come back.
        SCMDAgregar.setEnabled(agregarHabilitado_);
        SCMDModificar.setEnabled(true);
        SCMDBorrar.setEnabled(borrarHabilitado_);
    }
    lista_ = true;
}

void MFRMGrillaAgrupaciones::ElegirFila() {
    // onClick is called directly here, so the button's enabled state is tested first.
    if (EsSeleccion())
        SCMDSeleccionar_Click();
    else if (SCMDModificar.enabled())
        SCMDModificar.onClick();
}

bool MFRMGrillaAgrupaciones::LeerAgrupacionElegida() {
    // Grid rows count from 1. The session values are written only after every check, so a false
    // result leaves the previous choice in place.
    if (!GR_Det || grilla.activeRow() < 1 || grilla.activeRow() > grilla.maxRows()) return false;
    // The list's row under the grid's active row.
    GR_Det->MoveFirst();
    GR_Det->MoverA(grilla.activeRow());
    if (GR_Det->EsFin()) return false;
    s_.GLO_DescripcionElegida = GR_Det->Campo("AGP_DESCRIPCION").toText();
    s_.GLO_AgrupacionElegida = GR_Det->Campo("AGP_CODIGO").toInt16();
    return true;
}

// GLO_Modo changes only once the permission and the row are settled, so a refusal leaves it alone.
// Agregar needs no row, and so works on an empty list.
void MFRMGrillaAgrupaciones::Abrir(const char* clave, bool leeAgrupacion, const char* modo) {
    forms::ConManejoError(host(), false, [&] {
        if (!permisos::VerificarPermisoTransaccion(s_, s_.GLO_Subsistema, name(), clave, 0)) return false;
        if (leeAgrupacion && !LeerAgrupacionElegida()) return false;
        s_.GLO_Modo = modo;
        {
            MFRMNovedadesAgrupaciones novedades(s_);
            // Must be set before showModal: without it Form_Activate returns at once and loads
            // nothing.
            novedades.PrimeraActivacion = true;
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

void MFRMGrillaAgrupaciones::SCMDSeleccionar_Click() {
    // lista_ is false while DespuesDeCargar runs, message box included, so nothing can be chosen
    // then.
    if (!lista_ || !LeerAgrupacionElegida()) return;
    Elegida = true;
    s_.GLO_Respuesta = true;
    Cerrar();
}

void MFRMGrillaAgrupaciones::SCMDSalir_Click() {
    s_.GLO_Respuesta = false;
    Cerrar();
}

void MFRMGrillaAgrupaciones::Cerrar() {
    // Both exits pass here after setting GLO_Respuesta, and the opener finds GLO_Modo as it was
    // before Abrir changed it.
    s_.GLO_Modo = modo_;
    forms::LiberarFormulario(fare, *this);
    GR_Det.reset();
    hide();
}

}  // namespace accounts
