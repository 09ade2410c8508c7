/*
 * Shows which printer port each report of this computer uses and opens the edit form for a row.
 * The list is read when the grid gets the focus, and the three editing buttons share Editar, which
 * checks the permission, passes the row's key and then has the list read again. Two flags guard
 * against re-entry: LOC_FocoHabilitado during a load and LOC_Habilitado during an edit. The
 * session's GLO_Modo is borrowed for each edit and given back by Salir.
 */
#include "catalogs/MFRMGrillaComprobantesPuertos.h"

#include "documents/catalog/BanderaTemporal.h"
#include "forms/Aperturas.h"
#include "security/Permisos.h"

namespace catalogs {

MFRMGrillaComprobantesPuertos::MFRMGrillaComprobantesPuertos(data::Session& s)
    : VentanaLista(s, "MFRMGrillaComprobantesPuertos", "FSPRComprobantes",
                   {.caption = "Puertos de Impresión",
                    .area = "SAR_SPRCOMPROBANTES",
                    .filasPagina = 13,
                    .columnas = {{"Comprobante", "REB_DESCRIPCION", 3600, "TXT", ""},
                                 {"Puerto", "REP_PUERTO", 1000, "TXT", ""},
                                 {"Nombre Reporte", "REB_REPORTE", 2400, "TXT", ""}}}) {
    SFRMFondo.setCaption("Definiciones de Comprobantes Matriciales Para Esta PC");
    MLBLNombrePC.setCaption("Nombre PC");
    MLBLNombrePC.setLayoutRow(0);
    FTXTNombrePC.setLayoutRow(0);
    // The box only displays the name; Consulta filters by the session's value, so the two agree as
    // long as both come from GLO_NombrePC.
    FTXTNombrePC.setEnabled(false);
    FTXTNombrePC.setTabStop(false);
    FTXTNombrePC.setWidthChars(30);
    SCMDAgregar.setCaption("&Agregar");
    SCMDModificar.setCaption("&Modificar");
    SCMDEliminar.setCaption("&Eliminar");
    SCMDSalir.setCaption("&Salir");
    int tab = kTabGrilla + 1;
    for (ui::Button* b : {&SCMDAgregar, &SCMDModificar, &SCMDEliminar, &SCMDSalir}) {
        b->setLayoutRow(11);
        b->setTabIndex(tab++);
    }
    SCMDAgregar.onClick = [this] { Editar("A", SCMDAgregar); };
    SCMDModificar.onClick = [this] { Editar("M", SCMDModificar); };
    SCMDEliminar.onClick = [this] { Editar("B", SCMDEliminar); };
    // A box a load shows gives the focus back to the grid: that reads nothing again.
    grilla.onGotFocus = [this] {
        // While a load is running the flag is down, so the focus coming back after the message of
        // DespuesDeCargar ends here instead of starting another load and another message.
        if (!LOC_FocoHabilitado) return;
        BanderaTemporal ocupado(LOC_FocoHabilitado, false);
        Grilla_GotFocus();
    };
    SCMDSalir.onClick = [this] {
        // Editar leaves its own mode letter in GLO_Modo, so the mode found on opening is put back
        // before the caller goes on.
        s_.GLO_Modo = ModoFormulario;
        hide();
    };
}

void MFRMGrillaComprobantesPuertos::PrimeraActivacion() {
    // Must be read before the first edit, which overwrites GLO_Modo.
    ModoFormulario = s_.GLO_Modo;
    LOC_Habilitado = true;
    PrepararLista();
    FTXTNombrePC.setText(s_.GLO_NombrePC);
    EnfocarGrilla();
}

// The inner join drops a port row whose report is missing from REPORTESBAT.
lookups::ConsultaAyuda MFRMGrillaComprobantesPuertos::Consulta() {
    lookups::ConsultaAyuda c{
        "SELECT REB_DESCRIPCION, REP_PUERTO, REB_REPORTE FROM REPORTES INNER JOIN REPORTESBAT ON REP_REPORTE "
        "= "
        "REB_REPORTE"};
    c.Donde("REP_PC = ?", {db::Value(s_.GLO_NombrePC)});
    return c;
}

void MFRMGrillaComprobantesPuertos::DespuesDeCargar() {
    forms::DefinicionTabla* t = tabla();
    // Without a table definition, or with at least one row, there is nothing to warn about.
    if (!t || t->CantidadFilas > 0) return;
    host().msgBox(
        "No hay Reportes con puertos definidos.\rAl imprimir este comprobante se utilizará el "
        "puerto predefinido.",
        ui::msg::Exclamation, "Advertencia");
}

// The mode letter is "A" to add, "M" to modify or "B" to delete, and the button's name is the key
// under which the permission is checked.
void MFRMGrillaComprobantesPuertos::Editar(const std::string& modo, ui::Button& boton) {
    forms::ConManejoError(host(), false, [&] {
        // One question per click, after the re-entry test: a button protected by an authorisation
        // asks for it once.
        if (!LOC_Habilitado) return false;
        if (!permisos::VerificarPermisoTransaccion(s_, s_.GLO_Subsistema, name(), boton.name(), 0))
            return false;
        // Kept down while the edit form is open, so that a second click or double click meanwhile
        // returns at the test above.
        BanderaTemporal ocupado(LOC_Habilitado, false);
        forms::Apertura a{s_, "MFRMNovedadesComprobantesPuertos"};
        a.propiedades.emplace_back("PrimeraActivacion", db::Value(true));
        if (modo != "A") {
            // Modify and delete pass report and port as the key. With an empty list or no current
            // row both go as empty strings, so the edit form must cope with a key that names no
            // row.
            const bool hayFila = GR_Det && !GR_Det->EsFin() && GR_Det->AbsolutePosition() > 0;
            a.propiedades.emplace_back("LOC_Comprobante",
                                       hayFila ? GR_Det->Campo("REB_REPORTE") : db::Value(std::string()));
            a.propiedades.emplace_back("LOC_Puerto",
                                       hayFila ? GR_Det->Campo("REP_PUERTO") : db::Value(std::string()));
        }
        // Set only after the permission was granted, so a refused click leaves the session's mode
        // untouched.
        s_.GLO_Modo = modo;
        a.llamador = this;
        forms::AbrirFormularioOAvisar(a);
        SFRMFondo.refresh();
        // The list is read again with what the edit form changed.
        if (activeControl() == &grilla)
            grilla.onGotFocus();
        else
            EnfocarGrilla();
        return true;
    });
}

}  // namespace catalogs
