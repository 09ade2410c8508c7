/*
 * Runs the form on which the modifiable lines of an automatic journal entry are corrected. A
 * branch and an entry number, typed or passed by the opener, are validated, the entry is locked,
 * and numbered steps fill the header, a grid with the stored lines and a grid with the lines that
 * may change. The totals taken at loading stay on screen as the reference that the changed totals
 * must match before a save. claveBloqueo_ is set while the lock is held, and Cancel, Redo and the
 * destructor give it up.
 */
#include "accounting/entry_modification/MFRMModificacionAsientos.h"

#include "accounting/journal_entry/LectorAsientos.h"
#include "accounting/printing/ListarAsiento.h"
#include "accounting/source_document/ComprobanteOrigen.h"
#include "data/Bloqueos.h"
#include "forms/RegistroFormulario.h"
#include "forms/Validacion.h"
#include "forms/ValorControl.h"
#include "reports/Reportes.h"
#include "security/Permisos.h"
#include "treasury/library/Asientos.h"
#include "treasury/library/GrillaCambiosMonedas.h"
#include "treasury/library/Monedas.h"
#include "treasury/library/Parametros.h"
#include "treasury/library/TablasReferencia.h"

namespace accounting {

namespace {
// Taking the lock, releasing it and the destructor must all pass this same name with the key, or
// the lock released would not be the one taken.
constexpr const char* kTablaBloqueo = "IECTBASIENTO";
constexpr const char* kTarea = "Modificación de un Asiento";

// Empty or non-numeric text reads as 0, which AbiertoConClave takes as no entry number.
std::int32_t numero(const std::string& texto) {
    const db::Value v(texto);
    return texto.empty() || !v.isNumeric() ? 0 : v.toInt32();
}

// A box whose text is not an amount counts as zero, so the comparisons of totals need no check of
// their own.
db::Currency importe(const ui::DecimalBox& b) {
    return db::Currency::parse(b.value()).value_or(db::Currency{});
}

// The closing and opening documents of a fiscal year: their entries are never corrected here.
bool esCierreApertura(const std::string& doc) {
    return doc == "ASCIE" || doc == "ASAPE";
}
}  // namespace

// Only builds and wires the form. The entry cannot be loaded here because its key arrives later
// through AsignarPropiedad; the first activation does that. The flag in each Grilla tells the
// stored lines (false) from the modifiable ones (true), and TotalesGrilla chooses its totals by
// it.
MFRMModificacionAsientos::MFRMModificacionAsientos(data::Session& s)
    : forms::Formulario(s.host, "MFRMModificacionAsientos"),
      s_(s),
      original_{SsprDCContabilidad, 1, false, {}, {}, {}},
      modificable_{SsprModDCContabilidad, 2, true, {}, {}, {}} {
    setCaption("Modificación de Asientos Automáticos");
    setKeyPreview(true);
    // It only takes the first focus and sends it on: no host draws it.
    ftxtprimerfoco.setFocusStop(true);
    MLBLUen.setCaption("U.E.N. :");
    ScmdAyuSucursal.setCaption("...");
    MLBLOrden.setCaption("Nro. Asiento:");
    MLBLFecha.setCaption("Fecha :");
    MLBLDocumento.setCaption("Documento:");
    MLBLMoneda.setCaption("Tipo Moneda :");
    // The code reads the mode from the item data (1, 2 or 3), not from the position in the list,
    // so the items can be reordered but their data must keep these values.
    McboMoneda.addItem("1=En Moneda Local", 1);
    McboMoneda.addItem("2=En Moneda Funcional", 2);
    McboMoneda.addItem("3=En Moneda Local y Funcional", 3);
    MLBLCambio.setCaption("Cambio:");
    ScmdCambios.setCaption("Cot.");
    ScmdCambios.setTabStop(false);  // a click opens the rates: Enter and Tab go past it
    MLBLReferencia.setCaption("Referencia:");
    ScmdDistribucion.setCaption("Distribución");
    SfrmModDCContabilidad.setCaption("Conceptos/Cuentas Modificables");
    ScmdAceptar.setCaption("&Aceptar");
    ScmdRehacer.setCaption("&Rehacer");
    ScmdConsultar.setCaption("C&omprobante");
    ScmdListar.setCaption("&Listar");
    ScmdCancelar.setCaption("&Cancelar");
    // These fields are filled by the loading steps and the totals, so they take no typing and Tab
    // goes past them.
    for (ui::Edit* e : std::initializer_list<ui::Edit*>{
             &FtxtUenNombre, &FintNroAsientoExt, &FmskFechaAsi, &FtxtDocumcontab, &FtxtNomDocum,
             &FtxtdescSubdiario, &FtxtReferencia, &FdblDCContabilidadDebe, &FdblDCContabilidadHaber,
             &FdblDCContabilidadDebeUss, &FdblDCContabilidadHaberUss, &FdblModDCContabilidadDebe,
             &FdblModDCContabilidadHaber, &FdblModDCContabilidadDebeUss, &FdblModDCContabilidadHaberUss,
             &FdblNueDCContabilidadDebe, &FdblNueDCContabilidadHaber, &FdblNueDCContabilidadDebeUss,
             &FdblNueDCContabilidadHaberUss}) {
        e->setReadOnly(true);
        e->setTabStop(false);
    }
    // An accounting document's code is five characters ("FACPR").
    FtxtDocumcontab.setWidthChars(6);
    FtxtUenNombre.setWidthChars(16);
    FtxtNomDocum.setWidthChars(16);
    FtxtdescSubdiario.setWidthChars(14);
    FtxtReferencia.setWidthChars(34);
    for (ui::DecimalBox* t :
         {&FdblDCContabilidadDebe, &FdblDCContabilidadHaber, &FdblDCContabilidadDebeUss,
          &FdblDCContabilidadHaberUss, &FdblModDCContabilidadDebe, &FdblModDCContabilidadHaber,
          &FdblModDCContabilidadDebeUss, &FdblModDCContabilidadHaberUss, &FdblNueDCContabilidadDebe,
          &FdblNueDCContabilidadHaber, &FdblNueDCContabilidadDebeUss, &FdblNueDCContabilidadHaberUss})
        t->setWidthChars(8);
    MLBLModificados.setCaption("Totales Modificados:");
    MLBLCargados.setCaption("Totales a Mantener:");
    for (ui::Label* l : {&MLBLDebeUss, &MLBLModDebeUss, &MLBLNueDebeUss}) l->setCaption("Debe US$:");
    for (ui::Label* l : {&MLBLHaberUss, &MLBLModHaberUss, &MLBLNueHaberUss}) l->setCaption("Haber US$:");
    for (ui::Label* l : {&MLBLDebe, &MLBLModDebe, &MLBLNueDebe}) l->setCaption("Debe :");
    for (ui::Label* l : {&MLBLHaber, &MLBLModHaber, &MLBLNueHaber}) l->setCaption("Haber :");
    // Top to bottom, each caption beside its field: the header in the background frame, each grid's
    // totals under it in its frame (a row takes the row of its first control). The legend the
    // loading and the save show has a line of its own: beside the reference it was a caption of the
    // second column, whose width its text took, and with a long document name beside it the window
    // outgrew a 1024 screen with a window manager's frame and scrolled.
    auto enFila = [this](int fila, std::initializer_list<ui::Control*> controles) {
        (*controles.begin())->setLayoutRow(fila);
        putInRow(controles);
    };
    enFila(1, {&ftxtprimerfoco});
    enFila(2, {&sfrmfondo});
    enFila(3, {&SfrmDCContabilidad});
    enFila(4, {&SfrmModDCContabilidad});
    enFila(5, {&ScmdAceptar, &ScmdRehacer, &ScmdConsultar, &ScmdListar, &ScmdCancelar});
    // Row numbers are counted inside each container, which is why 1 starts again for the header
    // and for each grid's frame.
    enFila(1, {&MLBLUen, &FintUenAsiento, &FtxtUenNombre, &ScmdAyuSucursal, &MLBLOrden, &FintNroAsientoInt,
               &FintNroAsientoExt});
    enFila(2,
           {&MLBLFecha, &FmskFechaAsi, &MLBLDocumento, &FtxtDocumcontab, &FtxtNomDocum, &FtxtdescSubdiario});
    enFila(3, {&MLBLMoneda, &McboMoneda, &MLBLCambio, &FdblCambio, &ScmdCambios});
    enFila(4, {&MLBLReferencia, &FtxtReferencia, &ScmdDistribucion});
    enFila(5, {&MlblLeyenda});
    enFila(1, {&SsprDCContabilidad});
    enFila(2, {&MLBLDebeUss, &FdblDCContabilidadDebeUss, &MLBLHaberUss, &FdblDCContabilidadHaberUss,
               &MLBLDebe, &FdblDCContabilidadDebe, &MLBLHaber, &FdblDCContabilidadHaber});
    enFila(1, {&SsprModDCContabilidad});
    enFila(2, {&MLBLModificados, &MLBLModDebeUss, &FdblModDCContabilidadDebeUss, &MLBLModHaberUss,
               &FdblModDCContabilidadHaberUss, &MLBLModDebe, &FdblModDCContabilidadDebe, &MLBLModHaber,
               &FdblModDCContabilidadHaber});
    enFila(3, {&MLBLCargados, &MLBLNueDebeUss, &FdblNueDCContabilidadDebeUss, &MLBLNueHaberUss,
               &FdblNueDCContabilidadHaberUss, &MLBLNueDebe, &FdblNueDCContabilidadDebe, &MLBLNueHaber,
               &FdblNueDCContabilidadHaber});

    onActivate = [this] { Form_Activate(); };
    onKeyDown = [this](int& k, int shift) { Form_KeyDown(k, shift); };
    // Entering the branch or the number means another entry may be chosen, so Accept goes off
    // until CargarAsiento has validated and loaded one and turns it on again. A form opened on a
    // given entry keeps it as it is.
    auto sinClave = [this] {
        if (!AbiertoConClave()) ScmdAceptar.setEnabled(false);
    };
    FintUenAsiento.onGotFocus = sinClave;
    FintNroAsientoInt.onGotFocus = sinClave;
    FintUenAsiento.onLostFocus = [this] { FintUenAsiento_LostFocus(); };
    ScmdAyuSucursal.onClick = [this] { ScmdAyuSucursal_Click(); };
    FintNroAsientoInt.onLostFocus = [this] { FintNroAsientoInt_LostFocus(); };
    ScmdCancelar.onClick = [this] { ScmdCancelar_Click(); };
    ScmdRehacer.onClick = [this] { ScmdRehacer_Click(); };
    ScmdListar.onClick = [this] { ScmdListar_Click(); };
    ScmdConsultar.onClick = [this] { ScmdConsultar_Click(); };
    ScmdCambios.onClick = [this] {
        treasury::AbrirGrillaCambiosMonedasDelDia(s_, *this, FmskFechaAsi.text());
    };
    ScmdAceptar.onClick = [this] { ScmdAceptar_Click(); };
    ConectarGrillas();
}

MFRMModificacionAsientos::~MFRMModificacionAsientos() {
    // Covers a form destroyed without passing through Cancel. After Cancel or Redo the key is
    // already empty, since LiberarBloqueo clears it.
    forms::LiberarBloqueoAlDescargar(s_, kTablaBloqueo, claveBloqueo_);
}

// The properties common to all openings are tried first, then the two parts of the entry's key.
// The number is kept as text and converted by numero when needed. An unknown name returns false
// and changes nothing in this form.
bool MFRMModificacionAsientos::AsignarPropiedad(const std::string& nombre, const db::Value& v) {
    if (AsignarPropiedadApertura(nombre, v)) return true;
    if (nombre == "GS_Cla_SUCURSAL")
        GS_Cla_SUCURSAL = v.isNull() ? 0 : v.toInt16();
    else if (nombre == "GS_Cla_NUMEROASIENTOINT")
        GS_Cla_NUMEROASIENTOINT = v.toText();
    else
        return false;
    return true;
}

bool MFRMModificacionAsientos::AbiertoConClave() const {
    // Both parts are needed: branch 1 with "1250" opens directly on that entry, while branch 1
    // with an empty number, "0" or "abc" leaves the user to type it.
    return GS_Cla_SUCURSAL > 0 && numero(GS_Cla_NUMEROASIENTOINT) > 0;
}

std::int16_t MFRMModificacionAsientos::Uen() const {
    const std::string v = FintUenAsiento.value();
    return v.empty() || !db::Value(v).isNumeric() ? 0 : db::Value(v).toInt16();
}

int MFRMModificacionAsientos::ModoMoneda() const {
    const int i = McboMoneda.listIndex();
    // With nothing selected the mode reads as 1, local currency.
    return i < 0 ? 1 : static_cast<int>(McboMoneda.itemData(i));
}

void MFRMModificacionAsientos::SeleccionarModo(int modo) {
    // Looks for the mode in the item data. A mode that is not in the list clears the selection,
    // after which ModoMoneda answers 1.
    for (int i = 0; i < McboMoneda.listCount(); ++i)
        if (McboMoneda.itemData(i) == modo) {
            McboMoneda.setListIndex(i);
            return;
        }
    McboMoneda.setListIndex(-1);
}

// ---- the first activation

void MFRMModificacionAsientos::Form_Activate() {
    // Only the first activation loads. Later ones, such as the return from a lookup, just repaint,
    // so the loaded entry and the user's changes stay.
    if (!primeractivacion) {
        SfrmDCContabilidad.refresh();
        SfrmModDCContabilidad.refresh();
        return;
    }
    try {
        // Cleared before the loading starts, so a load that fails is not repeated by the next
        // activation and an activation that arrives meanwhile takes the short path above.
        primeractivacion = false;
        sfrmfondo.refresh();
        forms::MostrarMensajeEstado(host(), "Un momento por favor. Cargando los datos ...");
        // fare identifies the form's registration and both sub-areas hang from it, so it comes
        // first. Elsewhere fare > 0 is the test made before the grids' tables are used.
        fare = forms::RegistrarFormulario(*this);
        forms::AgregarSubArea(*this, fare, "SAR_SPRDCCONTAB");
        InicializarSpread(original_);
        forms::AgregarSubArea(*this, fare, "SAR_SPRMODDCCONTAB");
        InicializarSpread(modificable_);
        forms::ArmarOrdenTabulacion(*this);
        PR_Mae_Asientos.reset();
        PR_Det_DCContabilidad.reset();
        s_.RenglonDistribucionEP.clear();
        s_.GLO_MonedaAsientos = treasury::ObtenerModoMonedaAsientos(s_, s_.GLO_UenProceso);
        if (Action == 2) {
            setCaption("Modificación de Asientos Automáticos");
            for (ui::Control* c : std::initializer_list<ui::Control*>{
                     &SsprDCContabilidad, &SsprModDCContabilidad, &ScmdConsultar, &ScmdListar})
                c->setEnabled(false);
            ScmdAceptar.setEnabled(AbiertoConClave());
            ScmdRehacer.setEnabled(true);
        }
        FdblCambio.setEnabled(false);
        // The mode can be chosen only when the session's entry mode is "2", and only until an
        // entry is loaded: CargarAsiento disables the list.
        McboMoneda.setEnabled(s_.GLO_MonedaAsientos == "2");
        SeleccionarModo(1);
        FdblCambio.setValue("1");
        permisoAgrupacion_ =
            permisos::VerificarPermisoTransaccion(s_, s_.GLO_Subsistema, name(), "CAMBIO_AGRUPACION", 0);
        // With a key from the opener the same steps run as when the user types it: 2 reads the
        // branch, 3 shows the name that 2 found, 5 reads the header, and CargarAsiento validates
        // and loads.
        if (AbiertoConClave()) {
            FintUenAsiento.setValue(std::to_string(GS_Cla_SUCURSAL));
            MFRMModificacionAsientosLlenarCampo(2);
            MFRMModificacionAsientosLlenarCampo(3, &FtxtUenNombre);
            FintNroAsientoInt.setValue(GS_Cla_NUMEROASIENTOINT);
            MFRMModificacionAsientosLlenarCampo(5);
            CargarAsiento();
        } else {
            FintUenAsiento.setValue(std::to_string(s_.GLO_UenProceso));
            MFRMModificacionAsientosLlenarCampo(2);
            MFRMModificacionAsientosLlenarCampo(3, &FtxtUenNombre);
        }
        setMousePointer(ui::MousePointer::Default);
        forms::MostrarMensajeEstado(host());
        if (Action == 2) {
            if (AbiertoConClave()) {
                ScmdAceptar.setEnabled(true);
            } else {
                // The first-focus control should pass the focus on; if the branch field did not
                // end up with it, it is set there directly.
                ftxtprimerfoco.setFocus();
                if (!forms::EsControlActivo(*this, FintUenAsiento)) FintUenAsiento.setFocus();
            }
        }
    } catch (const std::exception& e) {
        setMousePointer(ui::MousePointer::Default);
        forms::MostrarError(host(), e, "FormActivate - ");
    }
    SfrmDCContabilidad.refresh();
    SfrmModDCContabilidad.refresh();
}

void MFRMModificacionAsientos::Form_KeyDown(int& tecla, int) {
    try {
        if (tecla == 13)
            forms::EnfocarControlSiguiente(tecla, *this);
        else if (tecla == 27) {
            const ui::Control* activo = activeControl();
            // A cell being edited takes its own Escape (the edit is given up).
            if (activo && activo->kind() == ui::Kind::Grid &&
                static_cast<const ui::Grid*>(activo)->editMode())
                return;
            // Escape has two meanings. With no entry locked it steps back to the previous field;
            // with one locked it closes the form, after asking if lines were changed.
            if (claveBloqueo_.empty()) {
                forms::RetrocederCampoConEscape(*this, tecla);
            } else {
                // The key is consumed before closing, so nothing that looks at it afterwards acts
                // on the same Escape.
                tecla = 0;
                CerrarConEscape();
            }
        }
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e, "FormKeyDown - ");
    }
}

void MFRMModificacionAsientos::CerrarConEscape() {
    // The question appears only when the lines differ from the snapshot taken at the end of the
    // load; answering no leaves the form open and the lock held.
    if (LineasModificables() != lineasCargadas_ && !forms::ConfirmarDescartarModificaciones(host())) return;
    ScmdCancelar_Click();
}

// Makes a comparable snapshot of the modifiable grid: one text per row, its five cells each
// followed by a tab. Concept 12, account 4101, side D, no dollars and 500.00 give 12, 4101, D, an
// empty cell and 500.00. Rows with all five cells empty are left out, so a blank row added at the
// end does not count as a change; neither does a difference in any other column.
std::vector<std::string> MFRMModificacionAsientos::LineasModificables() const {
    std::vector<std::string> lineas;
    const ui::Grid& g = SsprModDCContabilidad;
    for (int fila = 1; fila <= g.maxRows(); ++fila) {
        std::string linea;
        bool datos = false;
        for (int c : {col::Concepto, col::Cuenta, col::DH, col::MontoUss, col::Monto}) {
            const std::string v = g.value(fila, c);
            datos = datos || !v.empty();
            linea += v + '\t';
        }
        if (datos) lineas.push_back(std::move(linea));
    }
    return lineas;
}

// ---- the branch and the entry number

void MFRMModificacionAsientos::FintUenAsiento_LostFocus() {
    try {
        // When the focus is leaving for the lookup or Cancel the check is skipped, so a wrong or
        // empty branch does not stop the user from reaching those buttons.
        if (forms::CMCancelLostFocus(*this, FintUenAsiento, {&ScmdAyuSucursal, &ScmdCancelar})) return;
        if (MFRMModificacionAsientosValidarCampo(1, &FintUenAsiento, "Codigo de UEN"))
            MFRMModificacionAsientosLlenarCampo(3, &FtxtUenNombre);
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e);
    }
}

void MFRMModificacionAsientos::ScmdAyuSucursal_Click() {
    try {
        setMousePointer(ui::MousePointer::Hourglass);
        forms::Apertura a{s_, "MFRMAyuSucursales"};
        a.llamador = this;
        a.propiedades = {{"Action", db::Value::byte(5)}, {"primeractivacion", db::Value(true)}};
        forms::AbrirFormularioOAvisar(a);
        sfrmfondo.refresh();
        // A missing result reads as -1, so only a row really chosen in the lookup replaces the
        // branch in the field.
        if (a.resultado["selfila"].toInt32Or(-1) > 0)
            FintUenAsiento.setValue(a.resultado["SUC_CODIGO"].toText());
        setMousePointer(ui::MousePointer::Default);
        // A lookup closed without a choice still checks what the field holds.
        if (MFRMModificacionAsientosValidarCampo(1, &FintUenAsiento, "Codigo de UEN")) {
            MFRMModificacionAsientosLlenarCampo(3, &FtxtUenNombre);
            FintNroAsientoInt.setFocus();
        }
    } catch (const std::exception& e) {
        setMousePointer(ui::MousePointer::Default);
        forms::MostrarError(host(), e);
    }
}

void MFRMModificacionAsientos::FintNroAsientoInt_LostFocus() {
    if (forms::CMCancelLostFocus(*this, FintNroAsientoInt, {&ScmdCancelar})) return;
    CargarAsiento();
}

// Takes an entry from its number to a filled form. Validation comes first because it sets
// GS_Cla_ASE_SUCURSAL and GS_Cla_ASE_NUMEROASIENTOINT, from which the lock key is built; the
// fields and grids are filled only once the lock is granted.
void MFRMModificacionAsientos::CargarAsiento() {
    auto leyenda = [&](const std::string& texto) { MlblLeyenda.setCaption(texto); };
    try {
        leyenda("VALIDANDO ... ESPERE ...");
        if (!MFRMModificacionAsientosValidarCampo(4, &FintNroAsientoInt, "Número de Asiento")) {
            leyenda("");
            return;
        }
        leyenda("CARGANDO ... ESPERE ...");
        // Any lock from an earlier load goes before the new one is requested, so the form holds at
        // most one.
        LiberarBloqueo();
        const std::string clave =
            business::ClaveBloqueoAsiento(GS_Cla_ASE_SUCURSAL, numero(GS_Cla_ASE_NUMEROASIENTOINT));
        if (!data::IEBloquearReg(s_, data::kBaseDeDatos, kTablaBloqueo, clave, kTarea)) {
            // Another station holds the entry: nothing of it is shown and no key is kept.
            leyenda("");
            forms::ActivarEstadoError(*this, FintNroAsientoInt, nullptr, nullptr, forms::SolapasVacias);
            forms::DesactivarEstadoError(*this, FintNroAsientoInt, nullptr, forms::SolapasVacias);
            return;
        }
        // Stored only after the lock was granted: Escape, LiberarBloqueo and the destructor all
        // take a non-empty key as a lock held by this form.
        claveBloqueo_ = clave;
        // The order matters because steps use what earlier ones left: 8 shows the document code
        // that 9 looks up and 10 and 11 name, 12 finds the rate that 13 shows, and 15 and 17 fill
        // the grids that 16, 18 and 19 add up.
        for (int campo = 6; campo <= 19; ++campo) MFRMModificacionAsientosLlenarCampo(campo);
        // From here on the lock and the grids belong to this entry, so its branch, number, mode
        // and rate stay fixed until Redo or Cancel.
        for (ui::Control* c : std::initializer_list<ui::Control*>{
                 &FintUenAsiento, &ScmdAyuSucursal, &FintNroAsientoInt, &McboMoneda, &FdblCambio})
            c->setEnabled(false);
        SsprDCContabilidad.setEnabled(true);
        forms::BloquearCeldas(*this, SsprDCContabilidad, -1, -1, -1, -1);
        for (ui::Control* c : std::initializer_list<ui::Control*>{&ScmdConsultar, &ScmdListar,
                                                                  &SsprModDCContabilidad, &ScmdAceptar})
            c->setEnabled(true);
        leyenda("");
        // Taken after every filling step; any earlier, the loaded lines themselves would look like
        // the user's changes to CerrarConEscape.
        lineasCargadas_ = LineasModificables();
        if (SsprModDCContabilidad.maxRows() > 0)
            SsprModDCContabilidad.setFocus();
        else
            SsprDCContabilidad.setFocus();
    } catch (const std::exception& e) {
        leyenda("");
        forms::MostrarError(host(), e);
    }
}

// ---- the field loader

void MFRMModificacionAsientos::MFRMModificacionAsientosLlenarCampo(int campo, ui::Control* control) {
    // Each number is one step of the loading, and the callers choose the order. An exception is
    // shown and ends here, so the loop in CargarAsiento goes on with the next step and the form
    // keeps what could be read. A caller that needs a step's result must therefore test it, as the
    // checks do with uen_ and PR_Mae_Asientos.
    try {
        const bool hayAsiento = PR_Mae_Asientos && !PR_Mae_Asientos->eof();
        // Without an entry each column reads as Null, so the text fields come out blank instead of
        // failing.
        auto columna = [&](const char* nombre) {
            return hayAsiento ? (*PR_Mae_Asientos)[nombre] : db::Value();
        };
        auto mostrar = [&](ui::Control& c, std::string valor, const std::string& formato = "") {
            forms::CMAsignaControl(*this, c, false, formato, valor);
        };
        const bool hayDoc = docContable_ && !docContable_->eof();
        switch (campo) {
            case 2:
                // Cleared before the read, so an empty field or a failed read cannot leave the
                // previous branch's name on the form.
                uen_.reset();
                if (!FintUenAsiento.value().empty()) uen_ = LeerSucursal(s_, Uen());
                break;
            case 3: {
                ui::Control& c = control ? *control : FtxtUenNombre;
                mostrar(c, uen_ && !uen_->eof() ? (*uen_)["SUC_DENOMINACION"].toText() : "");
                break;
            }
            case 5:
                // Cleared first for the same reason: if the read fails, ValidarNumeroAsiento finds
                // no header and refuses the number instead of accepting the previous entry.
                PR_Mae_Asientos.reset();
                PR_Mae_Asientos = LeerCabeceraAsiento(s_, Uen(), numero(FintNroAsientoInt.value()));
                break;
            case 6:
                mostrar(FintNroAsientoExt, columna("ASE_NUMEROASIENTOEXT").toText());
                break;
            case 7: {
                const db::Value f = columna("ASE_FECHA");
                // An entry without a date shows the session's GLO_FechaResto.
                mostrar(FmskFechaAsi, f.isNull() ? s_.GLO_FechaResto.yyyymmdd() : f.toDate().yyyymmdd(),
                        "AAAAMMDD");
                break;
            }
            case 8:
                mostrar(FtxtDocumcontab, columna("ASE_DOCCONTABLE").toText());
                break;
            case 9:
                sucursal_ = Uen();
                treasury::AbrirDocContable(s_, sucursal_, FtxtDocumcontab.text(), docContable_);
                break;
            case 10:
                mostrar(FtxtNomDocum, hayDoc ? (*docContable_)["CTD_DENOMINACION"].toText() : "");
                break;
            case 11: {
                std::string nombre;
                // The subdiary is looked up only when the document has one; otherwise its name is
                // shown empty.
                if (hayDoc && !(*docContable_)["CTD_SUBDIARIO"].isNull()) {
                    treasury::AbrirTipoSubdiario(s_, (*docContable_)["CTD_SUBDIARIO"].toInt16(), subdiario_);
                    if (subdiario_ && !subdiario_->eof()) nombre = (*subdiario_)["TSD_DENOMINACION"].toText();
                }
                mostrar(FtxtdescSubdiario, nombre);
                break;
            }
            case 12: {
                // Local currency at a rate of 1 stands when there is no header to read; with one,
                // the entry's own mode and rate replace both.
                modo_ = 1;
                cambio_ = *db::Currency::parse("1");
                if (hayAsiento) {
                    std::int16_t moneda = 0;
                    modo_ = treasury::ObtenerMonedaAsiento(s_, columna("ASE_SUCURSAL").toInt16(),
                                                           columna("ASE_NUMEROASIENTOINT").toInt32(), moneda,
                                                           cambio_);
                }
                SeleccionarModo(modo_);
                break;
            }
            case 13:
                mostrar(FdblCambio, cambio_.toFixed());
                break;
            case 14:
                mostrar(FtxtReferencia, columna("ASE_REFERENCIA").toText());
                break;
            case 15:
                SsprDCContabilidad_LlenarSpread(true, false);
                break;
            case 16:
                Totales(Sumas(original_, false), FdblDCContabilidadDebe, FdblDCContabilidadHaber,
                        FdblDCContabilidadDebeUss, FdblDCContabilidadHaberUss);
                break;
            case 17:
                // periodoIva_ comes from ValidarNumeroAsiento, so this step relies on the entry
                // having been validated first.
                SsprModDCContabilidad_LlenarSpread(true, !periodoIva_);
                BloqueoModificables();
                break;
            case 18:
                Totales(SumasAsientoNuevo(), FdblModDCContabilidadDebe, FdblModDCContabilidadHaber,
                        FdblModDCContabilidadDebeUss, FdblModDCContabilidadHaberUss);
                break;
            case 19:
                // The same sums as step 18, written to other boxes. Run while loading, they become
                // the reference; TotalesGrilla later repeats only 18 or 16, so the two sets part
                // as the user edits and ValidarTotales compares them.
                Totales(SumasAsientoNuevo(), FdblNueDCContabilidadDebe, FdblNueDCContabilidadHaber,
                        FdblNueDCContabilidadDebeUss, FdblNueDCContabilidadHaberUss);
                break;
            case 20:
                ConvertirMoneda();
                break;
            default:
                break;
        }
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e, "MFRMModificacionAsientosLlenarCampo - ");
    }
}

// Adds up a grid by side: "D" goes to the debit and "H" to the credit, in local currency and in
// dollars separately. Lines D 100, H 60 and H 40 give 100 and 100. A cell that is not an amount,
// or a row with neither side, adds nothing. With soloFijas only the rows marked "A" count.
MFRMModificacionAsientos::SumasLineas MFRMModificacionAsientos::Sumas(Grilla& g, bool soloFijas) {
    SumasLineas t;
    auto sumar = [&](int fila, int columna, db::Currency& aDebe, db::Currency& aHaber) {
        const auto v = db::Currency::parse(Celda(g, fila, columna));
        if (!v) return;
        const std::string lado = Celda(g, fila, col::DH);
        if (lado == "D") aDebe = aDebe + *v;
        if (lado == "H") aHaber = aHaber + *v;
    };
    for (int fila = 1; fila <= g.grid.dataRowCnt(); ++fila) {
        if (soloFijas && Celda(g, fila, col::FilaAutomatica) != "A") continue;
        sumar(fila, col::Monto, t.debe, t.haber);
        sumar(fila, col::MontoUss, t.debeUss, t.haberUss);
    }
    return t;
}

// The totals of the entry the save writes: the modifiable lines and the stored ones it keeps ("A").
// The modifiable lines alone would read unbalanced on a balanced entry whose fixed lines (its VAT, its
// bank) lie on one side; the kept lines add the same to both readings, so the check that the modified
// totals keep those loaded is the same.
MFRMModificacionAsientos::SumasLineas MFRMModificacionAsientos::SumasAsientoNuevo() {
    // For example, a modifiable D 1000 with a kept D 210 and a kept H 1210 reads 1000 against 0 on
    // its own, and 1210 against 1210 once the kept lines are added.
    SumasLineas t = Sumas(modificable_, false);
    const SumasLineas fijas = Sumas(original_, true);
    t.debe = t.debe + fijas.debe;
    t.haber = t.haber + fijas.haber;
    t.debeUss = t.debeUss + fijas.debeUss;
    t.haberUss = t.haberUss + fijas.haberUss;
    return t;
}

void MFRMModificacionAsientos::Totales(const SumasLineas& t, ui::DecimalBox& debe, ui::DecimalBox& haber,
                                       ui::DecimalBox& debeUss, ui::DecimalBox& haberUss) {
    for (auto [box, valor] : {std::pair{&debe, t.debe}, std::pair{&haber, t.haber},
                              std::pair{&debeUss, t.debeUss}, std::pair{&haberUss, t.haberUss}}) {
        std::string texto = valor.toFixed();
        forms::CMAsignaControl(*this, *box, false, "", texto);
    }
}

void MFRMModificacionAsientos::TotalesGrilla(Grilla& g) {
    // The stored lines refresh their own totals and the modifiable ones theirs; the totals of step
    // 19 are left alone because they are the reference.
    MFRMModificacionAsientosLlenarCampo(g.modificable ? 18 : 16);
}

// Makes the two amounts of each modifiable line agree with the chosen mode: 2 sets the local
// amount to 0, 1 sets the dollars to 0, and 3 works out the dollars from the local amount. In mode
// 3 the typed local amount is the source, so a dollar amount already in the line is overwritten.
void MFRMModificacionAsientos::ConvertirMoneda() {
    const int modo = ModoMoneda();
    for (int fila = 1; fila <= SsprModDCContabilidad.dataRowCnt(); ++fila) {
        if (modo == 2) {
            Asignar(modificable_, fila, col::Monto, "0");
            continue;
        }
        if (modo != 3) {
            Asignar(modificable_, fila, col::MontoUss, "0");
            continue;
        }
        // The rate is the one in the form and the date the entry's, or GLO_FechaResto when the
        // field holds no valid date. An empty local amount is converted as zero.
        db::Currency tasa, dolares;
        treasury::CalcularImporteEnDolares(
            s_, treasury::ParametroIE(s_, "PAR_GEN_MONEDADOLARES").toInt16(), importe(FdblCambio),
            db::Currency::parse(Celda(modificable_, fila, col::Monto)).value_or(db::Currency{}),
            db::DateTime::parse(forms::CMObtieneValorControl(*this, FmskFechaAsi, false, false, "AAAAMMDD"))
                .value_or(s_.GLO_FechaResto),
            tasa, dolares);
        Asignar(modificable_, fila, col::MontoUss, dolares.toFixed());
    }
}

// ---- the checks

bool MFRMModificacionAsientos::RechazarCampo(ui::Control& control, const std::string& mensaje) {
    // Always returns false, so a check can show its message and refuse in a single return.
    forms::MostrarErrorValidacion(*this, control, mensaje);
    return false;
}

bool MFRMModificacionAsientos::MFRMModificacionAsientosValidarCampo(int campo, ui::Control* control,
                                                                    const std::string& etiqueta) {
    ui::Control& c = control ? *control : static_cast<ui::Control&>(FintUenAsiento);
    try {
        // Only 1 (branch), 4 (entry number) and 19 (totals) have a check; any other number is
        // accepted.
        switch (campo) {
            case 1:
                if (forms::CMObtieneValorControl(*this, c, false, false, "").empty())
                    return RechazarCampo(c, documents::MensajeObligatorio(etiqueta));
                // Reads the branch again from the field, so the answer concerns what the field
                // holds now. An empty recordset and a read that failed are refused alike.
                MFRMModificacionAsientosLlenarCampo(2);
                if (!uen_ || uen_->eof()) return RechazarCampo(c, "Uen Inexistente");
                return true;
            case 4:
                return ValidarNumeroAsiento(c, etiqueta);
            case 19:
                return ValidarTotales(c);
            default:
                return true;
        }
    } catch (const std::exception& e) {
        // A check that could not be made refuses.
        forms::ActivarEstadoError(*this, c, nullptr, nullptr, forms::SolapasVacias);
        forms::MostrarError(host(), e);
        forms::DesactivarEstadoError(*this, c, nullptr, forms::SolapasVacias);
        return false;
    }
}

bool MFRMModificacionAsientos::ValidarNumeroAsiento(ui::Control& c, const std::string& etiqueta) {
    if (forms::CMObtieneValorControl(*this, c, false, false, "").empty())
        return RechazarCampo(c, documents::MensajeObligatorio(etiqueta));
    // The header is read afresh and the first rule that fails decides the message. The entry's
    // key, periodoIva_ and the stored copy are written only after all rules pass, so a refused
    // number leaves them as they were; PR_Mae_Asientos is already replaced by then.
    MFRMModificacionAsientosLlenarCampo(5);
    if (!PR_Mae_Asientos || PR_Mae_Asientos->eof()) return RechazarCampo(c, "Asiento Inexistente");
    const db::RecordSet& a = *PR_Mae_Asientos;
    // A type of 0, or none, marks an entry made by hand; only automatic ones go on.
    if (a["ASE_TIPOASIENTO"].toInt32Or(0) == 0) return RechazarCampo(c, "Asiento Manual");
    const std::string tipo = a["ASE_TIPOCONCTACTE"].toText();
    if (tipo.empty() || tipo == "PO") return RechazarCampo(c, "Tipo de Comprobante no permitido");
    // An entry is live when its removal date equals the parameter PAR_GEN_FECHASINI. A Null date
    // is compared as "00000000", so it passes only if the parameter holds that same text.
    const std::string baja =
        a["ASE_FECHABAJA"].isNull() ? "00000000" : a["ASE_FECHABAJA"].toDate().yyyymmdd();
    if (baja != treasury::ParametroIE(s_, "PAR_GEN_FECHASINI").toText())
        return RechazarCampo(c, "Asiento Eliminado");
    if (a["ASE_SUBDIARIO"].toInt32Or(0) == 0) return RechazarCampo(c, "Asiento de Diario");
    const std::string doc = a["ASE_DOCCONTABLE"].toText();
    if (doc.empty()) return RechazarCampo(c, "Documento Contable Inválido");
    if (esCierreApertura(doc)) return RechazarCampo(c, "Asiento de Cierre-Apertura");
    db::DateTime cierre;
    const std::int32_t ultimoCierre = treasury::ObtenerUltimoAsientoCierre(
        s_, data::CampoRecordset(s_.GLO_EmpresaIE, "EMP_CODSUCURSAL").toInt16(), 1, cierre);
    // Year, month and day as text sort like dates. With a closing on 20231231, an entry of that
    // day is refused and one of 20240101 goes on. A closing number of 0 skips the rule.
    if (ultimoCierre > 0 && a["ASE_FECHA"].toDate().yyyymmdd() <= cierre.yyyymmdd())
        return RechazarCampo(c, "Cierre de Ejercicio Posterior");
    std::int16_t moneda = 0;
    db::Currency cambio;
    const int modo = treasury::ObtenerMonedaAsiento(s_, a["ASE_SUCURSAL"].toInt16(),
                                                    a["ASE_NUMEROASIENTOINT"].toInt32(), moneda, cambio);
    // Entries in local currency pass, those in functional currency alone are refused, and those in
    // both pass only when the session's entry mode is "2".
    if (modo == 2 || (modo == 3 && s_.GLO_MonedaAsientos != "2"))
        return RechazarCampo(c, "Tipo de Moneda Bimonetaria no permitido");
    GS_Cla_ASE_SUCURSAL = a["ASE_SUCURSAL"].toInt16();
    GS_Cla_ASE_NUMEROASIENTOINT = a["ASE_NUMEROASIENTOINT"].toText();
    const std::string periodo = a["ASE_ANIOMESIVA"].toText();
    // Null and "000000" both mean that the entry has no VAT period; a value such as "202403" sets
    // the flag, which step 17 reads when it fills the modifiable lines.
    periodoIva_ = !a["ASE_ANIOMESIVA"].isNull() && periodo != "000000";
    // The copy of the stored entry is emptied before LeerAsiento fills it, so no lines of a
    // previously validated entry remain among the new ones.
    cabeceraOriginal_ = {};
    renglonesOriginales_.clear();
    subdiarioOriginal_ = 0;
    business::LAPL_NORAX motor(s_, treasury::ParametrosContablesSesion(s_));
    motor.LeerAsiento(GS_Cla_ASE_SUCURSAL, numero(GS_Cla_ASE_NUMEROASIENTOINT), cabeceraOriginal_,
                      renglonesOriginales_, subdiarioOriginal_);
    return true;
}

// Tells whether an internal account is one of the configured difference accounts, whose rows
// ClavesLogicas leaves out. The second account, PAR_CTB_CUENTADIFERENCIABM, counts only when the
// session's entry mode is "2".
bool MFRMModificacionAsientos::EsCuentaDiferencia(const std::string& interna) const {
    if (interna.empty()) return false;
    auto parametro = [&](const char* columna) {
        // A parameter that cannot be read becomes empty text, which matches no account; the check
        // goes on without showing an error.
        try {
            const db::Value& v = treasury::ParametroIE(s_, columna);
            return v.toText();
        } catch (const std::exception&) {
            return std::string();
        }
    };
    const std::string diferencia = parametro("PAR_CTB_CUENTADIFERENCIA");
    if (!diferencia.empty() && interna == diferencia) return true;
    if (s_.GLO_MonedaAsientos != "2") return false;
    const std::string bm = parametro("PAR_CTB_CUENTADIFERENCIABM");
    return !bm.empty() && interna == bm;
}

// Checks that the rows carry a logical key and, with asignarComun, completes the missing ones.
// Keys K1, blank, K1 end as K1 throughout. K1, blank, K2 is refused, since nothing tells which one
// the blank row should take, and so is a grid with rows but no key at all. Different keys are
// accepted when no row lacks one.
bool MFRMModificacionAsientos::ClavesLogicas(Grilla& g, bool asignarComun) {
    int ultima = g.grid.dataRowCnt();
    // A blank last row is the one waiting for input, so it is not asked for a key.
    if (ultima >= 1 && forms::EsFilaVacia(*this, g.grid, Tabla(g), ultima)) --ultima;
    std::string comun;
    bool distintas = false, falta = false;
    std::vector<int> sinClave;
    for (int fila = 1; fila <= ultima; ++fila) {
        if (EsCuentaDiferencia(CuentaInterna(Celda(g, fila, col::Cuenta)))) continue;
        const std::string clave = Celda(g, fila, colmod::ClaveLogica);
        if (clave.empty()) {
            falta = true;
            sinClave.push_back(fila);
        } else if (comun.empty()) {
            comun = clave;
        } else if (clave != comun) {
            distintas = true;
        }
    }
    if (!asignarComun) return !falta;
    if (!falta) return true;
    if (distintas || comun.empty()) return false;
    // Assigned only after all rows have been looked at, so a refusal leaves the grid as it was.
    for (int fila : sinClave) Asignar(g, fila, colmod::ClaveLogica, comun);
    return true;
}

bool MFRMModificacionAsientos::ValidarTotales(ui::Control& c) {
    // The loaded totals beyond the kept lines' are the modifiable lines' own.
    const SumasLineas fijas = Sumas(original_, true);
    // When the reference totals equal those of the kept lines, the entry was loaded with nothing
    // to modify. With kept lines of 210 and 1210 and a reference of 1210 and 1210 the debits
    // differ, so the check goes on.
    if (importe(FdblNueDCContabilidadDebe) == fijas.debe &&
        importe(FdblNueDCContabilidadHaber) == fijas.haber)
        return RechazarCampo(c, "No se han encontrado Imputaciones Modificables");
    // Each side is compared with its own loaded total, not debit with credit. An entry loaded at
    // 1210 and 1210 and changed to 1300 and 1300 is balanced but still refused. Mode 2 compares
    // the dollars; the others compare the local amounts.
    const bool dolares = ModoMoneda() == 2;
    const bool iguales =
        dolares ? importe(FdblModDCContabilidadDebeUss) == importe(FdblNueDCContabilidadDebeUss) &&
                      importe(FdblModDCContabilidadHaberUss) == importe(FdblNueDCContabilidadHaberUss)
                : importe(FdblModDCContabilidadDebe) == importe(FdblNueDCContabilidadDebe) &&
                      importe(FdblModDCContabilidadHaber) == importe(FdblNueDCContabilidadHaber);
    if (!iguales) return RechazarCampo(c, business::kMensajeDesbalance);
    // The stored lines are only checked, while the modifiable ones also get their missing keys
    // filled in. This comes after the totals, so lines that do not add up are refused before the
    // grid is touched.
    if (!ClavesLogicas(original_, false)) return RechazarCampo(c, "Clave Lógica de Asiento Inexistente");
    if (!ClavesLogicas(modificable_, true)) return RechazarCampo(c, "Clave Lógica de Asiento Inexistente");
    // Has to run before the test below, which refuses the entry if the session's distribution list
    // holds anything.
    CargarDistribucionEPOrigen();
    if (!s_.RenglonDistribucionEP.empty())
        return RechazarCampo(c, "Asiento distribuye Explotaciones Propias no permitido");
    const std::int32_t clase =
        PR_Mae_Asientos && !PR_Mae_Asientos->eof() ? (*PR_Mae_Asientos)["ASE_CLASEMOV"].toInt32Or(0) : 0;
    if (clase == 117 || clase == 118 || clase == 119)
        return RechazarCampo(c, "Asiento de Explotaciones Propias no permitido");
    return true;
}

bool MFRMModificacionAsientos::MFRMModificacionAsientosValidarForm() {
    try {
        // Nothing is checked unless Accept has the focus; otherwise the answer is false without a
        // message.
        if (!forms::EsControlActivo(*this, ScmdAceptar)) return false;
        return MFRMModificacionAsientosValidarCampo(19, &FdblNueDCContabilidadDebe, "Total Debe/Haber");
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e, "MFRMModificacionAsientosValidarForm - ");
        return false;
    }
}

// ---- the printout and the source document

reports::Reportes& MFRMModificacionAsientos::reportes() {
    // A Reportes already set is used as it is. Otherwise the form makes one on first use;
    // reportesPropios_ owns it and Reportes only points to it, so it lives as long as the form.
    if (!Reportes) {
        reportesPropios_ = std::make_unique<reports::Reportes>(s_);
        Reportes = reportesPropios_.get();
    }
    return *Reportes;
}

void MFRMModificacionAsientos::ScmdListar_Click() {
    try {
        // The stored entry is printed, not what the grids hold now.
        const std::int32_t filas = fare > 0 ? TablaOriginal().CantidadFilas : 0;
        ListarAsiento(s_, *this, reportes(),
                      {PR_Mae_Asientos, PR_Det_DCContabilidad, FtxtDocumcontab.text(),
                       FtxtdescSubdiario.text(), filas});
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e, "Listar_Click - ");
    }
}

void MFRMModificacionAsientos::ScmdConsultar_Click() {
    try {
        // The journal-entry form asked its permission before it opened this one.
        if (PR_Mae_Asientos && !PR_Mae_Asientos->eof()) AbrirComprobanteOrigen(s_, *PR_Mae_Asientos);
        sfrmfondo.refresh();
        ScmdCancelar.setFocus();
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e);
    }
}

// ---- closing, redo and reset

void MFRMModificacionAsientos::LiberarBloqueo() {
    // Can be called at any time: without a key there is nothing to release. The key is cleared
    // after the release, so if that throws, the key remains for the destructor.
    if (claveBloqueo_.empty()) return;
    data::IEDesbloquearReg(s_, data::kBaseDeDatos, kTablaBloqueo, claveBloqueo_);
    claveBloqueo_.clear();
}

void MFRMModificacionAsientos::ScmdCancelar_Click() {
    try {
        // The fields and grids are reset while the form is still registered, because
        // HabilitarCuerpo works on the grids' tables; LiberarFormulario comes after that and after
        // the lock's release.
        HabilitarEncabezado();
        HabilitarCuerpo();
        for (ui::Control* c : std::initializer_list<ui::Control*>{&ScmdConsultar, &ScmdListar, &ScmdAceptar})
            c->setEnabled(true);
        LiberarBloqueo();
        forms::LiberarFormulario(fare, *this);
        CerrarCursores();
        hide();
        // The caller's background frame may go by either spelling of its name. If neither is
        // found, or it is not a container, the repaint is skipped.
        if (TABLA) {
            ui::Control* fondo = TABLA->findControl("SFRMFondo");
            if (!fondo) fondo = TABLA->findControl("sfrmfondo");
            if (auto* marco = dynamic_cast<ui::Container*>(fondo)) marco->refresh();
        }
        TABLA = nullptr;
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e, "ScmdCancelarClick - ");
    }
}

void MFRMModificacionAsientos::ScmdRehacer_Click() {
    try {
        if (Action != 2) return;
        Reinicializar();
        // A form opened on a given entry has no other to offer, so Redo closes it. One opened
        // without a key returns to the branch field for the next entry.
        if (AbiertoConClave()) {
            ScmdCancelar_Click();
            return;
        }
        ftxtprimerfoco.setFocus();
        if (!forms::EsControlActivo(*this, FintUenAsiento)) FintUenAsiento.setFocus();
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e, "ScmdRehacer_Click - ");
    }
}

void MFRMModificacionAsientos::Reinicializar() {
    try {
        // The distribution lines live in the session, not in the form, so they have to be emptied
        // here or they would outlast the entry that was loaded.
        s_.RenglonDistribucionEP.clear();
        HabilitarEncabezado();
        HabilitarCuerpo();
        for (ui::Control* c : std::initializer_list<ui::Control*>{&ScmdConsultar, &ScmdListar, &ScmdAceptar})
            c->setEnabled(true);
        sfrmfondo.refresh();
        LiberarBloqueo();
        if (fare > 0) {
            // Both spreads are set up again only when the form was registered; without that their
            // sub-areas do not exist yet.
            InicializarSpread(original_);
            InicializarSpread(modificable_);
        }
        CerrarCursores();
        GS_Cla_ASE_SUCURSAL = 0;
        GS_Cla_ASE_NUMEROASIENTOINT.clear();
        claveBloqueo_.clear();
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e, "Reinicializar - ");
    }
}

void MFRMModificacionAsientos::HabilitarEncabezado() {
    try {
        for (ui::Control* c :
             std::initializer_list<ui::Control*>{&FintUenAsiento, &ScmdAyuSucursal, &FintNroAsientoInt})
            c->setEnabled(true);
        // Goes back to the session's own branch and reads it again, so that uen_ and the name
        // shown match the number in the field.
        FintUenAsiento.setValue(std::to_string(s_.GLO_UenProceso));
        MFRMModificacionAsientosLlenarCampo(2);
        MFRMModificacionAsientosLlenarCampo(3, &FtxtUenNombre);
        FintNroAsientoInt.setValue("0");
        FintNroAsientoExt.setValue("0");
        for (ui::Edit* e : std::initializer_list<ui::Edit*>{&FmskFechaAsi, &FtxtDocumcontab, &FtxtNomDocum,
                                                            &FtxtdescSubdiario, &FtxtReferencia})
            e->setText("");
        SeleccionarModo(1);
        FdblCambio.setValue("1");
        FdblCambio.setEnabled(false);
        if (s_.GLO_MonedaAsientos != "2") McboMoneda.setEnabled(false);
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e, "HabilitarEncabezado - ");
    }
}

void MFRMModificacionAsientos::HabilitarCuerpo() {
    try {
        for (Grilla* g : {&original_, &modificable_}) {
            // Cleaning needs the grid's table, so it is skipped on a form that was never
            // registered; the row count is set back to one either way.
            if (fare > 0) forms::LimpiarGrilla(*this, g->grid, Tabla(*g));
            g->grid.setMaxRows(1);
        }
        for (ui::DecimalBox* t :
             {&FdblDCContabilidadDebe, &FdblDCContabilidadHaber, &FdblDCContabilidadDebeUss,
              &FdblDCContabilidadHaberUss, &FdblModDCContabilidadDebe, &FdblModDCContabilidadHaber,
              &FdblModDCContabilidadDebeUss, &FdblModDCContabilidadHaberUss, &FdblNueDCContabilidadDebe,
              &FdblNueDCContabilidadHaber, &FdblNueDCContabilidadDebeUss, &FdblNueDCContabilidadHaberUss})
            t->setValue("0");
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e, "HabilitarCuerpo - ");
    }
}

void MFRMModificacionAsientos::CerrarCursores() {
    try {
        // Dropping the recordsets and the stored copy together keeps the next load from mixing two
        // entries: until a new header is read, the loading steps see no entry.
        for (data::Recordset* rs :
             {&PR_Mae_Asientos, &PR_Det_DCContabilidad, &docContable_, &subdiario_, &uen_,
              &original_.concepto, &original_.cuenta, &modificable_.concepto, &modificable_.cuenta})
            rs->reset();
        cabeceraOriginal_ = {};
        renglonesOriginales_.clear();
        GruposLineaOrigen.clear();
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e, "CerrarCursores - ");
    }
}

// ---- the opener

void AbrirModificacionAsientos(forms::Apertura& a) {
    MFRMModificacionAsientos f(a.sesion);
    // The properties go in before the form is shown, because the first activation reads the key
    // and Action to decide what to load. A name that the form does not know is ignored here.
    for (const auto& [nombre, valor] : a.propiedades) f.AsignarPropiedad(nombre, valor);
    // The caller is only pointed to, not owned; Cancel uses it to repaint its frame and then drops
    // the pointer.
    f.TABLA = a.llamador;
    f.showModal();
    // Runs once the modal form has closed. The form is a local object, so its destructor follows
    // and deals with a lock still held.
    f.unload();
}

}  // namespace accounting
