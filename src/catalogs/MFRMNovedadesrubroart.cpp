/*
 * Edits one article category on top of the NovedadesCatalogo life cycle. The base's first
 * activation calls the reading and preparing overrides here, which fill the fields from
 * `registro_` or blank them and then set what the mode allows. Leaving a field runs its validation
 * handler, and saving reaches `Grabar`, a single stored procedure call shared by add, modify and
 * delete. The session carries the key in and out: `GLO_RubroElegido` selects the row to read and
 * receives the code after a successful save.
 */
#include "catalogs/MFRMNovedadesrubroart.h"

#include "business/LectoresComprobante.h"
#include "business/ValidadoresCodigo.h"
#include "data/config/ErrorEjecucion.h"
#include "documents/catalog/BanderaTemporal.h"
#include "platform/os/Text.h"
#include "treasury/library/ClasificacionCuentas.h"

namespace catalogs {

namespace {

bool enBlanco(const std::string& t) {
    return os::Trim(t).empty();
}

}  // namespace

// With `ProtocoloGrabacion::Unica` the base opens the transaction but fetches no identification
// and writes no audit row, so the audit data has to travel among the arguments of `Grabar`.
MFRMNovedadesrubroart::MFRMNovedadesrubroart(data::Session& s)
    : NovedadesCatalogo(s, "MFRMNovedadesrubroart", ProtocoloGrabacion::Unica) {
    MLBLRubro.setCaption("Código");
    MLBLDescripcion.setCaption("Descripción");
    MLBLCompra.setCaption("Compra");
    MLBLVenta.setCaption("Venta");
    SCMDSalir.setCaption("&Cancelar");
    FTXTRubro.setMaxLength(2);
    FTXTDescripcion.setMaxLength(60);
    for (ui::MaskBox* m : {&FMSKImputacionCompra, &FMSKImputacionVenta}) m->setMask(MascaraCuentas());
    // These two boxes only display what the account check finds, so they are locked and left out
    // of the tab order; the user types in the mask box beside each.
    for (ui::TextBox* t : {&FTXTImputacionCompra, &FTXTImputacionVenta}) {
        Bloquear(*t, true);
        t->setTabStop(false);
        t->setWidthChars(40);
    }
    SFRMRubro.setLayoutRow(1);
    // `fila` moves on only after the last control of a row, so a label and its fields share a row:
    // code 1, description 2, purchase 3, sale 4.
    int fila = 1;
    MLBLRubro.setLayoutRow(fila);
    FTXTRubro.setLayoutRow(fila++);
    MLBLDescripcion.setLayoutRow(fila);
    FTXTDescripcion.setLayoutRow(fila++);
    MLBLCompra.setLayoutRow(fila);
    FMSKImputacionCompra.setLayoutRow(fila);
    FTXTImputacionCompra.setLayoutRow(fila++);
    MLBLVenta.setLayoutRow(fila);
    FMSKImputacionVenta.setLayoutRow(fila);
    FTXTImputacionVenta.setLayoutRow(fila);
    int tab = 1;
    for (ui::Control* c : std::initializer_list<ui::Control*>{&FTXTRubro, &FTXTDescripcion,
                                                              &FMSKImputacionCompra, &FMSKImputacionVenta})
        c->setTabIndex(tab++);
    SCMDGrabar.setLayoutRow(1);
    SCMDSalir.setLayoutRow(1);

    FTXTRubro.onValidate = [this](bool& cancel) { FTXTRubro_Validate(cancel); };
    FTXTDescripcion.onValidate = [this](bool& cancel) { FTXTDescripcion_Validate(cancel); };
    FMSKImputacionCompra.onValidate = [this](bool& cancel) {
        ValidarCampoCuenta(FMSKImputacionCompra, FTXTImputacionCompra, cancel);
    };
    FMSKImputacionVenta.onValidate = [this](bool& cancel) {
        ValidarCampoCuenta(FMSKImputacionVenta, FTXTImputacionVenta, cancel);
    };
}

void MFRMNovedadesrubroart::PrepararAlta() {
    setCaption("Alta de Rubro Articulo");
    for (ui::Edit* e :
         std::initializer_list<ui::Edit*>{&FTXTRubro, &FTXTDescripcion, &FMSKImputacionCompra,
                                          &FTXTImputacionCompra, &FMSKImputacionVenta, &FTXTImputacionVenta})
        e->setText("");
}

// Leaves the row in `registro_`, from which `MostrarRegistro` fills the fields. A false result
// makes the base close the form before its frames become visible.
bool MFRMNovedadesrubroart::LeerRegistro() {
    registro_ = conexion().query("SELECT * FROM RUBROARTICULO WHERE RUB_CODIGO = ?",
                                 {db::Value(s_.GLO_RubroElegido)});
    if (!registro_.eof()) return true;
    // A category deleted meanwhile is not shown: the form closes and changes nothing.
    host().msgBox("No se Puede Leer el Registro Seleccionado", ui::msg::Critical, "Advertencia");
    return false;
}

bool MFRMNovedadesrubroart::MostrarRegistro() {
    if (!LeerRegistro()) return false;
    FTXTRubro.setText(registro_["RUB_CODIGO"].toText());
    FTXTDescripcion.setText(registro_["RUB_DESCRIPCION"].toText());
    MostrarCuentaCampo(registro_["RUB_IMPUTACIONCOMPRA"], FMSKImputacionCompra, FTXTImputacionCompra);
    MostrarCuentaCampo(registro_["RUB_IMPUTACIONVENTA"], FMSKImputacionVenta, FTXTImputacionVenta);
    return true;
}

void MFRMNovedadesrubroart::PrepararModificacion() {
    // Returns before the base call, so the button is hidden rather than renamed, and the disabled
    // frames, not field locks, prevent editing.
    if (ModoFormulario == "C") {
        // Shown only: nothing to edit, nothing to save.
        setCaption("Consulta de Rubro Articulo");
        SFRMContenedor.setEnabled(false);
        SFRMRubro.setEnabled(false);
        SCMDGrabar.setVisible(false);
        return;
    }
    NovedadesCatalogo::PrepararModificacion();
    setCaption("Modificación de Rubro Articulo");
    // The code identifies the row being saved, so it cannot change here; being read-only also
    // makes `FTXTRubro_Validate` skip it.
    Bloquear(FTXTRubro, true);
}

void MFRMNovedadesrubroart::PrepararBaja() {
    NovedadesCatalogo::PrepararBaja();
    setCaption("Borrar Rubro de Articulo");
    SFRMRubro.setEnabled(false);
}

void MFRMNovedadesrubroart::FTXTRubro_Validate(bool& cancel) {
    // `LOC_CampoOK` is false while a save or the exit question is running, and a field losing
    // focus then must not raise messages of its own.
    if (!LOC_CampoOK || FTXTRubro.readOnly()) return;
    if (enBlanco(FTXTRubro.text())) {
        cancel = true;
        return;
    }
    // Only an add can collide with an existing code; in the other modes finding the row is
    // expected.
    if (ModoFormulario != "A") return;
    forms::ConManejoError(host(), false, [&] {
        db::RecordSet rs;
        if (!business::ValidarRubro(s_, FTXTRubro.text(), "L", rs)) return true;
        host().msgBox("Código Rubro Existente", ui::msg::Critical, "Advertencia");
        cancel = true;
        return false;
    });
}

void MFRMNovedadesrubroart::FTXTDescripcion_Validate(bool& cancel) {
    if (LOC_CampoOK && enBlanco(FTXTDescripcion.text())) cancel = true;
}

// Deleting takes the row as it is shown: no field checks (the base skips them in "B").
bool MFRMNovedadesrubroart::ValidarFormulario() {
    // Stops at the first blank field and puts the focus there. The mask boxes are tested by their
    // unformatted text, because the literals of an empty mask would otherwise count as content.
    for (ui::Edit* e :
         std::initializer_list<ui::Edit*>{&FTXTDescripcion, &FMSKImputacionCompra, &FMSKImputacionVenta}) {
        const std::string t = e == &FTXTDescripcion ? e->text() : e->unFmtText();
        if (!enBlanco(t)) continue;
        e->setFocus();
        return false;
    }
    return true;
}

// Arguments are bound by position, so their order must match the procedure's parameters.
// `ModoFormulario` tells it which operation to run, and the joined text describes the row: code
// "05" with description "Semillas" gives "05 Semillas".
bool MFRMNovedadesrubroart::Grabar() {
    return LlamarRDO(
        "GrabarFormulario", "nove_rubroarticulo",
        {db::Value(FTXTRubro.text()), db::Value(FTXTDescripcion.text()),
         db::Value(CodificarCuentaCampo(FMSKImputacionCompra)),
         db::Value(CodificarCuentaCampo(FMSKImputacionVenta)), db::Value(ModoFormulario),
         db::Value(std::int16_t{0}), db::Value(s_.GLO_CodigoUEN), db::Value(s_.GLO_Usuario),
         db::Value("RUBRO ARTICULO"), db::Value(s_.GLO_Subsistema),
         db::Value(FTXTRubro.text() + " " + FTXTDescripcion.text()), db::Value(std::int16_t{1})});
}

void MFRMNovedadesrubroart::DespuesDeGrabar() {
    s_.GLO_RubroElegido = FTXTRubro.text();
}

// The answer is also left in `GLO_Respuesta` for the caller. When the user stays, the focus
// returns to the description only if it is enabled, which it is not while deleting or consulting.
bool MFRMNovedadesrubroart::ConfirmarSalida() {
    const bool descartar = ConfirmarDescarte();
    s_.GLO_Respuesta = db::Value(descartar);
    if (descartar) return true;
    if (FTXTDescripcion.isEffectivelyEnabled()) FTXTDescripcion.setFocus();
    return false;
}

}  // namespace catalogs
