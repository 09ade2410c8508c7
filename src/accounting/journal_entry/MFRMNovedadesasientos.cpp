/*
 * Opens, loads, switches mode and closes one journal entry, for a new entry or a stored one. The
 * caller's properties fix the mode and the key, and the first activation then registers the form,
 * fills header, distribution and grid, and sets what may be edited. Three pieces of shared state
 * steer the rest: `Action` is the mode in force, `fare` tells that the form is registered, and
 * `claveBloqueo_` is non-empty while this form holds the entry's lock. Event handlers catch their
 * own errors and show them in a box, so a failed step does not reach the window loop. Closing
 * undoes these steps in order: reset, unlock, unregister, drop the rows, hide.
 */
#include "accounting/journal_entry/MFRMNovedadesasientos.h"

#include "accounting/journal_entry/LectorAsientos.h"
#include "accounting/printing/ListarAsiento.h"
#include "accounting/source_document/ComprobanteOrigen.h"
#include "business/journal/Asientos.h"
#include "data/Bloqueos.h"
#include "forms/RegistroFormulario.h"
#include "forms/Validacion.h"
#include "forms/ValorControl.h"
#include "reports/Reportes.h"
#include "security/IEMFRMSupervisor.h"
#include "security/Permisos.h"
#include "treasury/library/Monedas.h"
#include "treasury/library/Parametros.h"

#include <cctype>

namespace accounting {

namespace {
// The table part of the lock's key. Taking and releasing the lock must both pass this same name,
// or the release would not match what was taken.
constexpr const char* kTablaBloqueo = "IECTBASIENTO";
constexpr const char* kTituloError = "Mensaje de Error";

// The error box of an operation: its prefix, the number, a line break and the description.
void mostrarError(ui::Host& host, const std::exception& e, const std::string& prefijo = "") {
    forms::MostrarError(host, e, prefijo);
}

// The order number travels as text and becomes a number here. "125" gives 125, while an empty or
// non-numeric text gives 0 instead of raising.
std::int32_t numeroAsiento(const std::string& texto) {
    const db::Value v(texto);
    return texto.empty() || !v.isNumeric() ? 0 : v.toInt32();
}
}  // namespace

MFRMNovedadesasientos::MFRMNovedadesasientos(data::Session& s)
    : MFRMNovedadesasientos(s, "MFRMNovedadesasientos", false) {}

// Shared by the editing form and the read-only viewer, which passes its own name and `consulta`
// true. The controls already exist when this body runs, because the member initialisers of the
// class create them; the body gives them texts, limits and places, and connects the events last.
MFRMNovedadesasientos::MFRMNovedadesasientos(data::Session& s, const char* nombre, bool consulta)
    : forms::Formulario(s.host, nombre), s_(s), consulta_(consulta) {
    setCaption("Actualización de Asientos");
    setKeyPreview(true);
    ftxtprimerfoco.setWidthChars(1);
    MLBLUen.setCaption("U.E.N. :");
    ScmdAyuSucursal.setCaption("...");
    MLBLOrden.setCaption("Orden:");
    MLBLNroAsiento.setCaption("Nro. Asiento:");
    MLBLFecha.setCaption("Fecha :");
    MLBLDocumento.setCaption("Documento:");
    FtxtDocumcontab.setMaxLength(5);
    FtxtReferencia.setMaxLength(255);  // ASE_REFERENCIA
    ScmdAyuDocum.setCaption("...");
    MLBLMoneda.setCaption("Tipo Moneda :");
    McboMoneda.addItem("1=En Moneda Local", 1);
    McboMoneda.addItem("2=En Moneda Funcional", 2);
    McboMoneda.addItem("3=En Moneda Local y Funcional", 3);
    MLBLCambio.setCaption("Cambio:");
    FdblCambio.setRange("-9000000000", "9000000000");
    ScmdCambios.setCaption("Cot.");
    ScmdCambios.setTabStop(false);  // a click opens the rates: Enter and Tab go past it
    ScmdModelosContables.setCaption("Modelos");
    MLBLReferencia.setCaption("Referencia:");
    ScmdDistribucion.setCaption("Distribución");
    MLBLAjusteUss.setCaption("Ajuste US$:");
    MLBLDebeUss.setCaption("Debe US$:");
    MLBLHaberUss.setCaption("Haber US$:");
    MLBLDebe.setCaption("Debe :");
    MLBLHaber.setCaption("Haber :");
    // These boxes show looked-up names and calculated totals. The form writes them, so they take
    // no typing and Enter and Tab go past them.
    for (ui::Edit* e : std::initializer_list<ui::Edit*>{
             &FtxtUenNombre, &FtxtNomDocum, &FtxtdescSubdiario, &FtxtEliminado, &FdblAjusteUss,
             &FdblDCContabilidadDebeUss, &FdblDCContabilidadHaberUss, &FdblDCContabilidadDebe,
             &FdblDCContabilidadHaber}) {
        e->setReadOnly(true);
        e->setTabStop(false);
    }
    ScmdAceptar.setCaption("Aceptar");
    ScmdRehacer.setCaption("&Rehacer");
    ScmdConsultar.setCaption("Comprobante");
    ScmdListar.setCaption("&Listar");
    ScmdModificar.setCaption("&Modificar");
    ScmdCancelar.setCaption("Cancelar");
    FtxtUenNombre.setWidthChars(20);
    FtxtNomDocum.setWidthChars(20);
    FtxtdescSubdiario.setWidthChars(14);
    FtxtReferencia.setWidthChars(34);
    FtxtEliminado.setWidthChars(22);
    for (ui::DecimalBox* t : {&FdblAjusteUss, &FdblDCContabilidadDebeUss, &FdblDCContabilidadHaberUss,
                              &FdblDCContabilidadDebe, &FdblDCContabilidadHaber})
        t->setWidthChars(10);
    // Each row is placed by its first control, and the counter moves on after each one: UEN 2,
    // date 3, currency 4, reference 5, grid 6, dollar totals 7, peso totals 8, buttons 9. A new
    // row goes in by adding its block in order, with no other number to change.
    int fila = 2;  // the first-focus box keeps row 1 to itself
    putInRow({&MLBLUen, &FintUenAsiento, &FtxtUenNombre, &ScmdAyuSucursal, &MLBLOrden, &FintNroAsientoInt,
              &MLBLNroAsiento, &FintNroAsientoExt});
    MLBLUen.setLayoutRow(fila++);
    putInRow({&MLBLFecha, &FmskFechaAsi, &MLBLDocumento, &FtxtDocumcontab, &FtxtNomDocum, &ScmdAyuDocum,
              &FtxtdescSubdiario});
    MLBLFecha.setLayoutRow(fila++);
    putInRow({&MLBLMoneda, &McboMoneda, &MLBLCambio, &FdblCambio, &ScmdCambios, &ScmdModelosContables});
    MLBLMoneda.setLayoutRow(fila++);
    putInRow({&MLBLReferencia, &FtxtReferencia, &ScmdDistribucion});
    MLBLReferencia.setLayoutRow(fila++);
    SfrmDCContabilidad.setLayoutRow(fila++);
    // The totals under the grid: dollars, then pesos.
    putInRow({&MLBLAjusteUss, &FdblAjusteUss, &MLBLDebeUss, &FdblDCContabilidadDebeUss, &MLBLHaberUss,
              &FdblDCContabilidadHaberUss});
    MLBLAjusteUss.setLayoutRow(fila++);
    putInRow({&MLBLDebe, &FdblDCContabilidadDebe, &MLBLHaber, &FdblDCContabilidadHaber});
    MLBLDebe.setLayoutRow(fila++);
    putInRow({&ScmdAceptar, &ScmdRehacer, &ScmdConsultar, &ScmdListar, &ScmdModificar, &FtxtEliminado,
              &ScmdCancelar});
    ScmdAceptar.setLayoutRow(fila);

    onActivate = [this] { Form_Activate(); };
    onKeyDown = [this](int& k, int shift) { Form_KeyDown(k, shift); };
    ScmdModificar.onClick = [this] { ScmdModificar_Click(); };
    ScmdCancelar.onClick = [this] { ScmdCancelar_Click(); };
    ScmdRehacer.onClick = [this] {
        forms::ConManejoError(host(), false, [&] {
            HabilitarEncabezado();
            return true;
        });
    };
    ScmdAceptar.onClick = [this] { ScmdAceptar_Click(); };
    ScmdAceptar.onLostFocus = [this] { forms::CMCancelLostFocus(*this, ScmdAceptar, {&ScmdCancelar}); };
    ScmdModelosContables.onClick = [this] { ScmdModelosContables_Click(); };
    ScmdListar.onClick = [this] { ScmdListar_Click(); };
    ScmdConsultar.onClick = [this] { ScmdConsultar_Click(); };
    ScmdDistribucion.onClick = [this] { ScmdDistribucion_Click(); };
    ConectarEncabezado();
    ConectarGrilla();
}

// Covers a form destroyed without passing through Cerrar. After a normal close the key is already
// empty here.
MFRMNovedadesasientos::~MFRMNovedadesasientos() {
    forms::LiberarBloqueoAlDescargar(s_, kTablaBloqueo, claveBloqueo_);
}

// Action and primeractivacion are tried first, then the form's own names, which must match letter
// for letter. A null branch becomes 0. The Accept button is known by two names, as callers may use
// either.
bool MFRMNovedadesasientos::AsignarPropiedad(const std::string& nombre, const db::Value& v) {
    if (AsignarPropiedadApertura(nombre, v)) return true;
    if (nombre == "GS_Cla_ASE_SUCURSAL")
        GS_Cla_ASE_SUCURSAL = v.isNull() ? 0 : v.toInt16();
    else if (nombre == "GS_Cla_ASE_NUMEROASIENTOINT")
        GS_Cla_ASE_NUMEROASIENTOINT = v.toText();
    else if (nombre == "ScmdAceptar.Enabled" || nombre == "SCMDAceptarEnabled")
        ScmdAceptar.setEnabled(v.toBool());
    else
        return false;
    return true;
}

// The branch of the company record. The code below compares it with the branch being processed:
// when the two differ, this is a branch installation, which is limited to its own entries.
std::int16_t MFRMNovedadesasientos::SucursalEmpresa() const {
    return data::CampoRecordset(s_.GLO_EmpresaIE, "EMP_CODSUCURSAL").toInt16();
}

void MFRMNovedadesasientos::Enfocar(ui::Control& control) {
    if (!forms::EsControlActivo(*this, control)) control.setFocus();
}

// ---- the first activation

void MFRMNovedadesasientos::Form_Activate() {
    // Stands before the first-activation test, so the viewer hides the button on later activations
    // too.
    if (consulta_) ScmdAceptar.setVisible(false);
    // The form is activated again whenever the focus returns to it, for instance after a dialog.
    // Those activations just repaint the grid; loading again would discard what the user has
    // typed.
    if (!primeractivacion) {
        SfrmDCContabilidad.refresh();
        return;
    }
    try {
        // Cleared before the loading starts, so an activation raised by a message box during the
        // load takes the short path above and does not start a second load.
        primeractivacion = false;
        sfrmfondo.refresh();
        forms::MostrarMensajeEstado(host(), "Un momento por favor. Cargando los datos ...");
        // Registration comes first because the grid's sub-area is attached to the number it
        // returns. A value above 0 later tells Cerrar and the printout that `Tabla()` can be used.
        fare = forms::RegistrarFormulario(*this);
        forms::AgregarSubArea(*this, fare, "SAR_SPRDCCONTAB");
        SsprDCContabilidad_InicializarSpread();
        forms::ArmarOrdenTabulacion(*this);
        PR_Mae_Asientos.reset();
        PR_Det_DCContabilidad.reset();
        fechaDefecto_ = s_.GLO_FechaResto;
        docElegido_.clear();
        // A branch installation only changes its own entries.
        if ((Action == 2 || Action == 3) && s_.GLO_UenProceso != SucursalEmpresa() &&
            GS_Cla_ASE_SUCURSAL != s_.GLO_UenProceso)
            Action = 4;
        // Read before the modes are handled, since mode 2 below looks at it: with any value but
        // "2" the currency combo and the rate are closed to changes.
        s_.GLO_MonedaAsientos = treasury::ObtenerModoMonedaAsientos(s_, s_.GLO_UenProceso);
        // The own-farm distribution starts empty and is loaded with the stored entry (the viewer
        // shows none).
        RenglonDistribucionEP.clear();
        distribucionIncompleta_ = false;
        // Must follow the possible change to mode 4 above, so that title and buttons match the
        // mode in force and not the one asked for.
        CaptionYBotones();
        // The viewer loads in mode 4 alone. Any other mode, say 2, becomes 0 here and falls to the
        // default, so no lock is taken and nothing is opened for editing.
        switch (consulta_ && Action != 4 ? 0 : Action) {
            case 1:
                FintUenAsiento.setEnabled(true);
                ScmdAyuSucursal.setEnabled(true);
                FintUenAsiento.setValue(std::to_string(s_.GLO_UenProceso));
                LlenarCampo(2);
                LlenarCampo(3, &FtxtUenNombre);
                // A branch installation adds entries for its own branch, so the branch just filled
                // in cannot be changed. The focus rule at the end then starts on the date.
                if (s_.GLO_UenProceso != SucursalEmpresa()) {
                    FintUenAsiento.setEnabled(false);
                    ScmdAyuSucursal.setEnabled(false);
                }
                {
                    std::string fecha = fechaDefecto_.yyyymmdd();
                    forms::CMAsignaControl(*this, FmskFechaAsi, false, "AAAAMMDD", fecha);
                }
                MonedaNuevoAsiento();
                FintNroAsientoInt.setEnabled(false);
                FintNroAsientoExt.setEnabled(false);
                break;
            case 2:
                LlenarForm();
                if (claveBloqueo_.empty()) return;  // the lock was refused: the form closed
                CargarDistribucionEP();
                SsprDCContabilidad_LlenarSpread(true, true);
                if (s_.GLO_MonedaAsientos != "2") {
                    FdblCambio.setEnabled(false);
                    McboMoneda.setEnabled(false);
                }
                break;
            case 3:
            case 7:
                LlenarForm();
                if (claveBloqueo_.empty()) return;
                CargarDistribucionEP();
                SsprDCContabilidad_LlenarSpread(true, false);
                DeshabilitarEncabezado();
                break;
            case 4:
                LlenarForm();
                if (!consulta_) CargarDistribucionEP();
                SsprDCContabilidad_LlenarSpread(true, false);
                MarcaEliminado();
                DeshabilitarEncabezado();
                break;
            default:
                break;
        }
        setMousePointer(ui::MousePointer::Default);
        forms::MostrarMensajeEstado(host());
        // Enfocar does nothing on a control that is already active. Moving the focus to the helper
        // box first makes the real starting field receive it anew.
        if (Action == 1 || Action == 2) ftxtprimerfoco.setFocus();
        if (Action == 1)
            Enfocar(FintUenAsiento.enabled() ? static_cast<ui::Control&>(FintUenAsiento) : FmskFechaAsi);
        else if (Action == 2)
            Enfocar(FmskFechaAsi);
        else
            Enfocar(ScmdCancelar);
    } catch (const std::exception& e) {
        setMousePointer(ui::MousePointer::Default);
        mostrarError(host(), e, "FormActivate - ");
    }
}

void MFRMNovedadesasientos::CaptionYBotones() {
    const bool modificacion = Action == 2 || Action == 3;
    switch (Action) {
        case 1:
            setCaption("Alta de Asientos");
            break;
        case 2:
            setCaption("Modificación de Asientos");
            break;
        case 3:
            setCaption("Eliminación de Asientos");
            break;
        case 4:
            setCaption("Consulta de Asientos");
            break;
        case 7:
            setCaption("Rehabilitación de Asientos");
            break;
        default:
            break;
    }
    FtxtEliminado.setVisible(false);
    ScmdModificar.setVisible(false);
    ScmdRehacer.setVisible(Action == 1);
    ScmdModelosContables.setVisible(Action == 1);
    // Modes 2, 3 and 4 have a stored entry whose source can be opened. A new entry has none yet,
    // and mode 7 does not offer the button.
    ScmdConsultar.setVisible(!consulta_ && (modificacion || Action == 4));
    ScmdListar.setVisible(Action == 4);
    if (Action == 4) {
        // With nothing to accept, the cancel button becomes the plain way out and answers to
        // Escape as well.
        ScmdAceptar.setVisible(false);
        ScmdCancelar.setCaption("Cerrar");
        forms::CerrarConEscape(ScmdCancelar);
    }
}

// ---- loading the stored entry

void MFRMNovedadesasientos::LlenarForm() {
    try {
        // The key is emptied here, not released, so this must run while no lock is held. It is set
        // again when the lock is granted, which lets callers in modes 2, 3 and 7 read an empty key
        // as "do not go on".
        claveBloqueo_.clear();
        if (Action == 2 || Action == 3 || Action == 4 || Action == 7) AbrirMaestro();
        LlenarEncabezado();
        // The text describes the task to the lock and also decides whether one is needed: modes 1
        // and 4 have no text and leave before the lock. That is why a view can be reloaded while
        // another station works on the entry.
        const char* tarea = Action == 2   ? "Modificación de un Asiento"
                            : Action == 3 ? "Eliminación de un Asiento"
                            : Action == 7 ? "Rehabilitación de un Asiento"
                                          : nullptr;
        if (!tarea) return;
        // Branch 3 and number "125" give "00003" followed by "0000000125", that is
        // "000030000000125". The fixed widths keep two different entries from sharing a key.
        const std::string clave =
            business::ClaveBloqueoAsiento(GS_Cla_ASE_SUCURSAL, numeroAsiento(GS_Cla_ASE_NUMEROASIENTOINT));
        // The key is stored after the lock is granted. Storing it earlier would make a refused
        // form release the lock of the station that holds the entry.
        if (data::IEBloquearReg(s_, data::kBaseDeDatos, kTablaBloqueo, clave, tarea)) {
            claveBloqueo_ = clave;
            return;
        }
        // Another station keeps the entry: the form closes holding nothing.
        setMousePointer(ui::MousePointer::Default);
        forms::MostrarMensajeEstado(host());
        // Returns to the caller with the rows dropped and the form hidden, so the caller must test
        // the key before it loads the grid.
        Cerrar();
    } catch (const std::exception& e) {
        mostrarError(host(), e, name() + "LlenarForm - ");
    }
}

// Leaves the header row empty when there is no number or the read fails, and a failed read is
// shown here without being raised. Users of the row therefore test both that it is set and that it
// is not at its end.
void MFRMNovedadesasientos::AbrirMaestro() {
    try {
        PR_Mae_Asientos.reset();
        if (GS_Cla_ASE_NUMEROASIENTOINT.empty()) return;
        PR_Mae_Asientos =
            LeerCabeceraAsiento(s_, GS_Cla_ASE_SUCURSAL, numeroAsiento(GS_Cla_ASE_NUMEROASIENTOINT));
    } catch (const std::exception& e) {
        PR_Mae_Asientos.reset();
        mostrarError(host(), e, name() + "AbrirMaestro - ");
    }
}

void MFRMNovedadesasientos::LlenarEncabezado() {
    try {
        // The fields are filled in number order, and field 3, the branch name, is the one that
        // needs its control passed. The document's row is looked at after the loop because it is
        // the filling that loads it.
        for (int campo = 1; campo <= 13; ++campo) {
            ui::Control* control = campo == 3 ? static_cast<ui::Control*>(&FtxtUenNombre) : nullptr;
            LlenarCampo(campo, control);
        }
        // A missing document is reported but does not stop the load: the rest of the entry still
        // appears, without the cell locks that depend on the document.
        if (!docContable_ || docContable_->eof()) {
            host().msgBox("Documento Contable Inexistente: " + FtxtDocumcontab.text(), ui::msg::Critical,
                          kTituloError);
            setMousePointer(ui::MousePointer::Default);
            forms::MostrarMensajeEstado(host());
        } else {
            BloquearCeldasDocumento(SsprDCContabilidad.maxRows());
        }
        // The branch is part of the stored entry's key, so a modification cannot move the entry to
        // another one.
        if (Action == 2) {
            FintUenAsiento.setEnabled(false);
            ScmdAyuSucursal.setEnabled(false);
        }
        FintNroAsientoInt.setEnabled(false);
        FintNroAsientoExt.setEnabled(false);
        if (consulta_) {
            // The stored mode and rate are shown as they are; the columns keep their definition.
            McboMoneda.setEnabled(false);
            FdblCambio.setEnabled(false);
        } else {
            MonedaAsientoGuardado();
        }
    } catch (const std::exception& e) {
        setMousePointer(ui::MousePointer::Default);
        mostrarError(host(), e, name() + "LlenarEncabezado - ");
    }
}

// Relies on the header row that LlenarForm has just read and on CaptionYBotones having hidden both
// controls. It must run again after each reload in view mode, because the entry may have changed.
void MFRMNovedadesasientos::MarcaEliminado() {
    FtxtEliminado.setVisible(false);
    bool eliminado = false;
    if (PR_Mae_Asientos && !PR_Mae_Asientos->eof()) {
        const db::Value& baja = (*PR_Mae_Asientos)["ASE_FECHABAJA"];
        // A live entry may hold the installation's "no date" value instead of null. If the
        // parameter is "19000101", a row dated 1 January 1900 counts as live and one dated 15
        // March 2024 as deleted. The parameter is compared as text, so it must be in year, month,
        // day order.
        const std::string vacia = treasury::ParametroIE(s_, "PAR_GEN_FECHASINI").toText();
        if (!baja.isNull() && baja.toDate().yyyymmdd() != vacia) {
            eliminado = true;
            FtxtEliminado.setText("Eliminado el " + baja.toDate().ddmmyyyy());
            FtxtEliminado.setVisible(true);
        }
    }
    // A deleted entry gets no modify button, nor does the viewer. Behaviour parameter 60 must also
    // be "1"; the click checks it again.
    ScmdModificar.setVisible(!consulta_ && !eliminado &&
                             permisos::ObtenerParametroComportamiento(s_, s_.GLO_CodigoUEN, 60) == "1");
}

// ---- resetting and disabling the header

void MFRMNovedadesasientos::HabilitarEncabezado() {
    // Brings the form back to an empty new entry. "Rehacer" uses it to start over, and Cerrar to
    // leave nothing of the old entry behind. The fields are emptied first and the defaults of mode
    // 1 set afterwards, since the emptying would wipe them.
    try {
        for (ui::Control* c : std::initializer_list<ui::Control*>{&FintUenAsiento, &ScmdAyuSucursal,
                                                                  &FintNroAsientoInt, &FintNroAsientoExt})
            c->setEnabled(true);
        FtxtEliminado.setVisible(false);
        FintUenAsiento.setValue("0");
        FintNroAsientoInt.setValue("0");
        FintNroAsientoExt.setValue("0");
        for (ui::Edit* e :
             std::initializer_list<ui::Edit*>{&FtxtUenNombre, &FmskFechaAsi, &FtxtDocumcontab, &FtxtNomDocum,
                                              &FtxtdescSubdiario, &FtxtReferencia, &FtxtEliminado})
            e->setText("");
        // The distribution belongs to the grid rows about to be cleared. Left in place, it would
        // be checked against the lines of the next entry.
        RenglonDistribucionEP.clear();
        distribucionIncompleta_ = false;
        forms::LimpiarGrilla(*this, SsprDCContabilidad, Tabla());
        SsprDCContabilidad.setMaxRows(1);
        for (ui::DecimalBox* t : {&FdblDCContabilidadDebe, &FdblDCContabilidadHaber,
                                  &FdblDCContabilidadDebeUss, &FdblDCContabilidadHaberUss, &FdblAjusteUss})
            t->setValue("0");
        if (consulta_) {
            // The viewer is only emptied: a new entry's defaults mean nothing to it.
            McboMoneda.setListIndex(-1);
            McboMoneda.setText("");
            FdblCambio.setValue("1");
            return;
        }
        FintUenAsiento.setValue(std::to_string(s_.GLO_UenProceso));
        LlenarCampo(2);
        LlenarCampo(3, &FtxtUenNombre);
        if (s_.GLO_UenProceso != SucursalEmpresa()) {
            FintUenAsiento.setEnabled(false);
            ScmdAyuSucursal.setEnabled(false);
        }
        std::string fecha = s_.GLO_FechaResto.yyyymmdd();
        // The default date goes back to the same system date that the first activation used, so
        // both ways into a new entry start alike.
        fechaDefecto_ = s_.GLO_FechaResto;
        forms::CMAsignaControl(*this, FmskFechaAsi, false, "AAAAMMDD", fecha);
        MonedaNuevoAsiento();
        ColumnasMoneda(1);
        if (isVisible()) {
            ftxtprimerfoco.setFocus();
            Enfocar(FintUenAsiento.enabled() ? static_cast<ui::Control&>(FintUenAsiento) : FmskFechaAsi);
        }
    } catch (const std::exception& e) {
        mostrarError(host(), e, name() + "HabilitarEncabezado - ");
    }
}

// Called after the grid is filled, in modes 3, 4 and 7 and after each refill that follows a
// modification. The distribution and rates buttons are not in the list, so this leaves them as
// they are.
void MFRMNovedadesasientos::DeshabilitarEncabezado() {
    try {
        for (ui::Control* c : std::initializer_list<ui::Control*>{
                 &FintUenAsiento, &ScmdAyuSucursal, &FintNroAsientoInt, &FintNroAsientoExt, &FmskFechaAsi,
                 &FtxtDocumcontab, &McboMoneda, &FdblCambio, &FtxtReferencia, &ScmdAyuDocum})
            c->setEnabled(false);
        forms::BloquearCeldas(*this, SsprDCContabilidad, -1, -1, -1, -1);
    } catch (const std::exception& e) {
        mostrarError(host(), e, name() + "DeshabilitarEncabezado - ");
    }
}

// ---- modifying the entry shown

void MFRMNovedadesasientos::ScmdModificar_Click() {
    forms::ConManejoError(host(), false, [&] {
        // The checks run from the cheapest to the one that may ask the user: permission,
        // parameter, installation, then supervisor. The supervisor dialog thus does not appear
        // when the modification would be refused anyway.
        if (!permisos::VerificarPermisoTransaccion(s_, s_.GLO_Subsistema, name(), "ScmdModificar", 0))
            return false;
        if (permisos::ObtenerParametroComportamiento(s_, s_.GLO_CodigoUEN, 60) != "1") return false;
        if (s_.GLO_UenProceso != SucursalEmpresa()) return false;
        if (!AutorizaSupervisor()) return false;
        if (!PR_Mae_Asientos || PR_Mae_Asientos->eof()) return false;
        const db::Value tipo = (*PR_Mae_Asientos)["ASE_TIPOASIENTO"];
        if (tipo.isNull()) return false;
        // Branch and number are copied out of the row now, because LlenarForm replaces that row
        // further down.
        const db::Value sucursal((*PR_Mae_Asientos)["ASE_SUCURSAL"].toInt16());
        const db::Value numero((*PR_Mae_Asientos)["ASE_NUMEROASIENTOINT"].toText());
        // Type 1 is an automatic entry and has its own form; type 0 is a manual one and opens a
        // second instance of this form. Any other type opens nothing.
        if (tipo.toInt32() == 1) {
            forms::Apertura a{s_, "MFRMModificacionAsientos"};
            a.llamador = this;
            // The opened form loads on the activation that finds this flag set. Without it the
            // form would appear empty.
            a.propiedades = {{"primeractivacion", db::Value(true)},
                             {"Action", db::Value::byte(2)},
                             {"GS_Cla_SUCURSAL", sucursal},
                             {"GS_Cla_NUMEROASIENTOINT", db::Value(GS_Cla_ASE_NUMEROASIENTOINT)}};
            forms::AbrirFormularioOAvisar(a);
            sfrmfondo.refresh();
            // After an automatic entry only the lines are read again; the header stays as it was
            // loaded.
            SsprDCContabilidad_LlenarSpread(true, false);
            DeshabilitarEncabezado();
        } else if (tipo.toInt32() == 0) {
            forms::Apertura a{s_, "MFRMNovedadesasientos"};
            a.llamador = this;
            a.propiedades = {{"Action", db::Value::byte(2)},
                             {"primeractivacion", db::Value(true)},
                             {"GS_Cla_ASE_SUCURSAL", sucursal},
                             {"GS_Cla_ASE_NUMEROASIENTOINT", numero}};
            forms::AbrirFormularioOAvisar(a);
            sfrmfondo.refresh();
            setMousePointer(ui::MousePointer::Default);
            // The second instance is modal, so this runs once it has closed and let go of its
            // lock. This form is still in mode 4, so the entry is read again without taking a
            // lock.
            LlenarForm();
            // The modification may have changed the distribution too.
            RenglonDistribucionEP.clear();
            // Loading appends to the list. Without the clear above, each stored line would appear
            // twice after a modification.
            CargarDistribucionEP();
            SsprDCContabilidad_LlenarSpread(true, false);
            MarcaEliminado();
            DeshabilitarEncabezado();
        }
        return true;
    });
}

bool MFRMNovedadesasientos::AutorizaSupervisor() {
    return documents::AutorizaSupervisor(s_);
}

// ---- the printout and the source document

reports::Reportes& MFRMNovedadesasientos::reportes() {
    return reportesPropios_.obtener(s_, Reportes);
}

void MFRMNovedadesasientos::ScmdListar_Click() {
    try {
        // The row count comes from the registered definition, so a form that is not registered
        // passes 0 and leaves `Tabla()` alone.
        const std::int32_t filas = fare > 0 ? Tabla().CantidadFilas : 0;
        ListarAsiento(s_, *this, reportes(),
                      {PR_Mae_Asientos, PR_Det_DCContabilidad, FtxtDocumcontab.text(),
                       FtxtdescSubdiario.text(), filas});
    } catch (const std::exception& e) {
        mostrarError(host(), e, "Listar_Click - ");
    }
}

void MFRMNovedadesasientos::ScmdConsultar_Click() {
    if (consulta_) return;
    try {
        if (!permisos::VerificarPermisoTransaccion(s_, s_.GLO_Subsistema, name(), "SCMDConsultar", 0)) return;
        // With no header row there is no source to open, and the click just moves the focus to the
        // cancel button.
        if (PR_Mae_Asientos && !PR_Mae_Asientos->eof()) AbrirComprobanteOrigen(s_, *PR_Mae_Asientos);
        sfrmfondo.refresh();
        ScmdCancelar.setFocus();
    } catch (const std::exception& e) {
        mostrarError(host(), e);
    }
}

// ---- closing

void MFRMNovedadesasientos::ScmdCancelar_Click() {
    try {
        Cerrar();
    } catch (const std::exception& e) {
        mostrarError(host(), e, "ScmdCancelarClick - ");
    }
}

void MFRMNovedadesasientos::Cerrar() {
    // Must come before the form is unregistered, because the reset clears the grid through
    // `Tabla()`. A form that was never registered skips it.
    if (fare > 0) HabilitarEncabezado();
    ScmdConsultar.setVisible(!consulta_);
    ScmdAceptar.setVisible(!consulta_);
    ScmdListar.setVisible(true);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&ScmdModificar, &ScmdRehacer,
                                                              &ScmdModelosContables, &FtxtEliminado})
        c->setVisible(false);
    // Released before the form hides, so the entry is free by the time the caller has control
    // again.
    LiberarBloqueo();
    forms::LiberarFormulario(fare, *this);
    for (data::Recordset* rs :
         {&PR_Mae_Asientos, &PR_Det_DCContabilidad, &docContable_, &subdiario_, &uen_, &concepto_, &cuenta_})
        rs->reset();
    // Ends the modal display: `showModal` returns in the opener, which then unloads the form.
    hide();
    if (TABLA) {
        // Callers name their background frame in either of two spellings. If neither is found, or
        // the control is not a container, the cast gives null and the repaint is skipped.
        ui::Control* fondo = TABLA->findControl("SFRMFondo");
        if (!fondo) fondo = TABLA->findControl("sfrmfondo");
        if (auto* marco = dynamic_cast<ui::Container*>(fondo)) marco->refresh();
    }
    TABLA = nullptr;
}

// Does nothing without a key, so it can be called in any mode. The key is cleared after the
// unlock: if the unlock raises, the key remains and the destructor tries once more.
void MFRMNovedadesasientos::LiberarBloqueo() {
    if (claveBloqueo_.empty()) return;
    data::IEDesbloquearReg(s_, data::kBaseDeDatos, kTablaBloqueo, claveBloqueo_);
    claveBloqueo_.clear();
}

// Enter (13) moves to the next field and Escape (27) to the previous one. The key goes on by
// reference, so the helpers can change it for whoever handles it next.
void MFRMNovedadesasientos::Form_KeyDown(int& tecla, int) {
    try {
        if (tecla == 13)
            forms::EnfocarControlSiguiente(tecla, *this);
        else if (tecla == 27) {
            forms::RetrocederCampoConEscape(*this, tecla);
        }
    } catch (const std::exception& e) {
        mostrarError(host(), e, "FormKeyDown - ");
    }
}

// ---- the opener

void AbrirNovedadesasientos(forms::Apertura& a) {
    // The properties must be set before the form is shown, since the first activation reads them.
    // A name the form does not know is passed over without a message. The caller is set apart from
    // the properties, for the repaint at closing.
    MFRMNovedadesasientos f(a.sesion);
    for (const auto& [nombre, valor] : a.propiedades) f.AsignarPropiedad(nombre, valor);
    f.TABLA = a.llamador;
    f.showModal();
    f.unload();
}

}  // namespace accounting
