/*
 * Shows the data of one weighing sheet, checks the UEN and the sheet number as the user leaves
 * their boxes, and previews the report that fits the sheet's kind. The opener sets the properties
 * through AsignarPropiedad before showing the form; the first activation then fills the boxes and
 * locks the number in closing mode. Printing refuses a zero number, builds the listing call from
 * the two boxes and hides the form. The kind of weighing and the direction decide both the sheet
 * looked up in PESADAS and the report printed.
 */
#include "grain/weighing_sheets/MFRMDatosListadoPlanillaPesadas.h"

#include "business/ValidadoresCodigo.h"
#include "forms/Libreria.h"
#include "reports/ImprimirReporte.h"

#include <charconv>
#include <initializer_list>

namespace grain::weighing_sheets {

namespace {

constexpr const char* kAdvertencia = "Advertencia";

// An empty box, text that does not start with a number or a value too large for a long gives 0.
// The final cast does not check the size, so T must hold the range set on the box in the
// constructor: up to 999 for the UEN and 999999 for the sheet, which is more than 16 bits can
// hold.
template <typename T>
T entero(const ui::IntegerBox& b) {
    const std::string v = b.value();
    long n = 0;
    const auto r = std::from_chars(v.data(), v.data() + v.size(), n);
    return r.ec == std::errc() ? static_cast<T>(n) : T{0};
}

}  // namespace

MFRMDatosListadoPlanillaPesadas::MFRMDatosListadoPlanillaPesadas(data::Session& s)
    : ui::Form(s.host, "MFRMDatosListadoPlanillaPesadas"), s_(s) {
    setBorderStyle(BorderStyle::Fixed);
    setMinButton(false);
    setMaxButton(false);
    // The form sees each key before the focused control does, which enterAsTab needs to turn Enter
    // into a move to the next box.
    setKeyPreview(true);
    setStartPosition(StartPosition::CenterOwner);
    onKeyPress = [this](int& key) { enterAsTab(key); };
    MLBLUsuario.setCaption("Usuario:");
    MLBLFecha.setCaption("Fecha:");
    MLBLUen.setCaption("UEN Pesada:");
    MLBLPlanilla.setCaption("Planilla:");
    MLBLCopias.setCaption("Copias:");
    FTXTFoco.setText("Foco");
    SCMDImprimir.setCaption("&Imprimir");
    SCMDSalir.setCaption("&Salir");
    // The session's user and date are shown only.
    for (ui::Edit* e : std::initializer_list<ui::Edit*>{&FTXTUsuario, &FPDTFecha, &FTXTDescripcionUEN}) {
        e->setReadOnly(true);
        e->setBackColor(ui::colors::ReadOnlyGreen);
    }
    FTXTUsuario.setWidthChars(20);
    FTXTDescripcionUEN.setWidthChars(30);
    FPLICodigoUEN.setRange("0", "999");
    FPLICodigoUEN.setWidthChars(5);
    FPLINumeroPlanilla.setRange("0", "999999");
    FPLINumeroPlanilla.setWidthChars(8);
    // The copies are not asked: one copy is previewed.
    for (ui::Control* c : std::initializer_list<ui::Control*>{&MLBLCopias, &FPLICopias}) c->setVisible(false);
    // The focus box only hands the focus on: no host draws it.
    FTXTFoco.setFocusStop(true);
    // Leaving checks nothing.
    SCMDSalir.setCausesValidation(false);

    int fila = 0;
    // Each inner list is one row of the layout, numbered from 1 in the order written.
    for (auto grupo : std::initializer_list<std::initializer_list<ui::Control*>>{
             {&MLBLUsuario, &FTXTUsuario, &MLBLFecha, &FPDTFecha},
             {&MLBLUen, &FPLICodigoUEN, &FTXTDescripcionUEN},
             {&MLBLPlanilla, &FPLINumeroPlanilla, &MLBLCopias, &FPLICopias},
             {&SCMDImprimir, &SCMDSalir}}) {
        ++fila;
        for (ui::Control* c : grupo) c->setLayoutRow(fila);
    }

    onActivate = [this] { Form_Activate(); };
    FTXTFoco.onGotFocus = [this] { FTXTFoco_GotFocus(); };
    FPLICodigoUEN.onValidate = [this](bool& c) { FPLICodigoUEN_Validate(c); };
    // A changed number has to be checked again, whatever the last check left in the flag.
    FPLINumeroPlanilla.onChange = [this] { verificar_ = true; };
    FPLINumeroPlanilla.onValidate = [this](bool& c) { FPLINumeroPlanilla_Validate(c); };
    SCMDImprimir.onClick = [this] { SCMDImprimir_Click(); };
    // Hiding ends the modal display and leaves the form alive; the opener, which owns it, unloads
    // it afterwards.
    SCMDSalir.onClick = [this] { hide(); };
}

// Names are compared exactly, capitals included. Cierre and PrimeraActivacion must arrive before
// the form is shown, because the first activation acts on them.
bool MFRMDatosListadoPlanillaPesadas::AsignarPropiedad(std::string_view nombre, const db::Value& valor) {
    if (nombre == "PrimeraActivacion") {
        PrimeraActivacion = valor.toBool();
    } else if (nombre == "Cierre") {
        Cierre = valor.toBool();
    } else if (nombre == "TipoPesada") {
        TipoPesada = valor.toText();
    } else if (nombre == "TipoPlanilla") {
        TipoPlanilla = valor.toText();
    } else if (nombre == "Caption") {
        setCaption(valor.toText());
    } else if (nombre == "FPLINumeroPlanilla") {
        FPLINumeroPlanilla.setText(valor.toText());
    } else if (nombre == "FPLICodigoUEN") {
        FPLICodigoUEN.setText(valor.toText());
    } else {
        return false;
    }
    return true;
}

// The weighing type is tested first, so the direction counts just for own weighings: "P" with "E"
// gives the entries template, and "P" with any other direction the exits one.
std::string MFRMDatosListadoPlanillaPesadas::PlantillaPlanilla() const {
    if (TipoPesada != "P") return "PlanillaTerceros.rpt";
    return TipoPlanilla == "E" ? "PlanillaEntradas.rpt" : "PlanillaSalidas.rpt";
}

// Tests the same conditions in the same order as PlantillaPlanilla. The two must change together,
// or a template would receive the rows of another listing.
std::string MFRMDatosListadoPlanillaPesadas::ListadoPlanilla() const {
    if (TipoPesada != "P") return "List_PlanillaPesadasTerceros";
    return TipoPlanilla == "E" ? "List_PlanillaEntrada" : "List_PlanillaSalida";
}

void MFRMDatosListadoPlanillaPesadas::Form_Activate() {
    // The form can be activated more than once. Lowering the flag before the work keeps a later
    // activation from filling the boxes and moving the focus again.
    if (PrimeraActivacion) {
        PrimeraActivacion = false;
        InicializarDatos();
    }
    verificar_ = true;
}

void MFRMDatosListadoPlanillaPesadas::InicializarDatos() {
    FTXTUsuario.setText(s_.GLO_Usuario);
    // An invalid session date leaves the box empty.
    FPDTFecha.setText(s_.GLO_FechaResto.valid() ? s_.GLO_FechaResto.dateOnly().ddmmyyyy() : "");
    if (Cierre) {
        FPLINumeroPlanilla.setReadOnly(true);
        FPLINumeroPlanilla.setBackColor(ui::colors::ReadOnlyGreen);
    }
    FPLICodigoUEN.setFocus();
}

void MFRMDatosListadoPlanillaPesadas::FTXTFoco_GotFocus() {
    // In closing mode the sheet number is locked: the UEN is what is left to type.
    if (Cierre)
        FPLICodigoUEN.setFocus();
    else
        FPLINumeroPlanilla.setFocus();
}

std::int16_t MFRMDatosListadoPlanillaPesadas::uen() const {
    return entero<std::int16_t>(FPLICodigoUEN);
}

std::int32_t MFRMDatosListadoPlanillaPesadas::planilla() const {
    return entero<std::int32_t>(FPLINumeroPlanilla);
}

// Replaces what was typed with the code and name of the row found. A refused code, or a read that
// fails, sets the code to 0, clears the name and cancels, which keeps the user in the box.
void MFRMDatosListadoPlanillaPesadas::FPLICodigoUEN_Validate(bool& cancel) {
    db::RecordSet rs;
    bool valida = false;
    // An error thrown inside leaves `valida` false, so it ends in the same refusal as an unknown
    // UEN.
    forms::ConManejoError(host(), false, [&] {
        valida = business::ValidarUen(s_, uen(), "V", "", rs);
        return valida;
    });
    // Both tests are needed: the code was accepted, and there is a row to take the name from.
    if (valida && !rs.eof()) {
        FPLICodigoUEN.setText(rs["UEN_CODIGO"].toText());
        FTXTDescripcionUEN.setText(rs["UEN_NOMBRE"].toText());
        return;
    }
    FPLICodigoUEN.setText("0");
    FTXTDescripcionUEN.setText("");
    cancel = true;
}

void MFRMDatosListadoPlanillaPesadas::FPLINumeroPlanilla_Validate(bool& cancel) {
    // In closing mode the number was just given by the closing and cannot be edited, so it is not
    // looked up. The flag stays down while the query and its box run, so a validation raised in
    // the meantime returns at once and does not show a second box.
    if (Cierre || !verificar_) return;
    verificar_ = false;
    bool existe = false;
    // A read that fails refuses, as an unknown sheet does.
    forms::ConManejoError(host(), false, [&] {
        // One weighing of the same type and direction on that sheet is enough for it to exist. The
        // values must follow the order of the three markers.
        existe = !s_.conexion
                      ->query(
                          "SELECT PES_PESADA FROM PESADAS WHERE PES_TIPOPESADA = ? AND PES_OPERACION = ? AND "
                          "PES_PLANILLA = ?",
                          {db::Value(TipoPesada), db::Value(TipoPlanilla), db::Value(planilla())})
                      .eof();
        return existe;
    });
    if (!existe) {
        host().msgBox("Número de Planilla Inexistente", ui::msg::Exclamation, kAdvertencia);
        cancel = true;
    }
    verificar_ = true;
}

// Catches what the box's own check can miss: a number box the user never entered, or the closing
// mode, where that check is skipped. An empty box reads as 0 and is refused as well.
bool MFRMDatosListadoPlanillaPesadas::ValidarNumeroPlanilla() {
    if (planilla() != 0) return true;
    host().msgBox("El Número de Planilla No Puede Ser Cero", ui::msg::Exclamation, kAdvertencia);
    FPLINumeroPlanilla.setFocus();
    return false;
}

void MFRMDatosListadoPlanillaPesadas::SCMDImprimir_Click() {
    if (!ValidarNumeroPlanilla()) return;
    ImprimirPlanilla();
}

void MFRMDatosListadoPlanillaPesadas::ImprimirPlanilla() {
    reports::Reportes& r = reportesPropios_.obtener(s_, Reportes);
    // The report state may belong to the caller, so parameters left by an earlier report are
    // removed first. The collection stays empty here: the UEN and the sheet travel inside the SQL
    // text.
    reports::VaciarColeccion(r.GLO_ParametrosReporte);
    reports::ColeccionCampos valores;
    // The listing receives the UEN first and the sheet second.
    reports::AgregarParametroReporte(valores, 1, "2", db::Value(uen()));
    reports::AgregarParametroReporte(valores, 2, "3", db::Value(planilla()));
    reports::SolicitudReporte p;
    p.ArchivoReporte = r.RutaReporte(PlantillaPlanilla());
    p.Destino = "P";
    p.Copias = 1;
    p.FormatoExportacion = 0;
    p.DestinoExportacion = 0;
    p.DesasignarRecordSet = "S";
    // This is a pointer into the report state, which must stay alive until ImprimirReporte
    // returns.
    p.Parametros = &r.GLO_ParametrosReporte;
    p.OrigenDatos = "OLEDB";
    p.TextoSQL = reports::ArmarExecReporte(ListadoPlanilla(), valores);
    p.Titulo = caption();
    try {
        reports::ImprimirReporte(r, p);
    } catch (const std::exception&) {
        // The report window said why.
    }
    // Reached after a failed report too, so the form closes in both cases and the sheet must be
    // opened again to retry.
    hide();
}

}  // namespace grain::weighing_sheets
