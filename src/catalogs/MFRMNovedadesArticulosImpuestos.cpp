/*
 * Maintains one article's row for a single tax: the caller hands in the tax code through
 * AsignarPropiedad, and that code completes the key in the read, the duplicate check and the save.
 * For an existing row, MostrarRegistro reads it into registro_, fills the key boxes and then looks
 * up the article's own data from them. For a new row, the rubro and article validators do that
 * work as the user leaves each box. All three kinds of save end in NOVE_ARTICULOSIMPUESTOS, which
 * takes the values from the boxes and the row's identification from registro_.
 */
#include "catalogs/MFRMNovedadesArticulosImpuestos.h"

#include "business/ValidadoresCodigo.h"
#include "documents/catalog/BanderaTemporal.h"
#include "platform/os/Text.h"

namespace catalogs {

MFRMNovedadesArticulosImpuestos::MFRMNovedadesArticulosImpuestos(data::Session& s)
    : NovedadesCatalogo(s, "MFRMNovedadesArticulosImpuestos", ProtocoloGrabacion::Unica) {
    setCaption("Novedades de Impuesto del Artículo");
    SFRMArticulo.setCaption(" Artículo ");
    SFRMPresentacion.setCaption(" Presentación ");
    SFRMImpuesto.setCaption("Impuesto");
    SFRMImputacion.setCaption("Imputación Contable");
    MLBLRubro.setCaption("Rubro");
    MLBLArticulo.setCaption("Código");
    MLBLDescripcion.setCaption("Descripción");
    MLBLTipoenvase.setCaption("Tipo de envase");
    MLBLCantidadenvase.setCaption("Cantidad del envase");
    MLBLUnidad.setCaption("Unidad de medida");
    MLBLValor.setCaption("Valor");
    MLBLImputacion.setCaption("Ventas");
    MLBLImputacionCompra.setCaption("Compras");
    FTXTRubro.setMaxLength(2);
    // The upper limit is the largest value a signed 16-bit integer holds.
    FPLIArticulo.setRange("0", "32767");
    FPDSValor.setRange("0", "9999999.9999");
    for (ui::MaskBox* m : {&FMSKImputacion, &FMSKImputacionCompra}) m->setMask(MascaraCuentas());
    // What the article shows is read from it, never typed.
    for (ui::Edit* e :
         std::initializer_list<ui::Edit*>{&FTXTDescripcion, &FTXTTipoenvase, &FPLICantidadenvase, &FTXTUnidad,
                                          &FTXTImputacion, &FTXTImputacionCompra}) {
        // The article lookup fills the first four of these boxes; the last two belong to the
        // account fields and change through ValidarCampoCuenta and MostrarCuentaCampo.
        Bloquear(*e, true);
        e->setTabStop(false);
    }
    FTXTDescripcion.setWidthChars(40);
    FTXTImputacion.setWidthChars(40);
    FTXTImputacionCompra.setWidthChars(40);
    // The counter runs on across the frames and does not restart in each one: the rubro pair gets
    // 1, the value pair 7 and the purchases account pair 9. It is raised only after the box is
    // placed, so the label must be set first to share the box's row.
    int fila = 1;
    for (auto [l, c] : std::initializer_list<std::pair<ui::Control*, ui::Control*>>{
             {&MLBLRubro, &FTXTRubro},
             {&MLBLArticulo, &FPLIArticulo},
             {&MLBLDescripcion, &FTXTDescripcion},
             {&MLBLTipoenvase, &FTXTTipoenvase},
             {&MLBLCantidadenvase, &FPLICantidadenvase},
             {&MLBLUnidad, &FTXTUnidad},
             {&MLBLValor, &FPDSValor},
             {&MLBLImputacion, &FMSKImputacion},
             {&MLBLImputacionCompra, &FMSKImputacionCompra}}) {
        l->setLayoutRow(fila);
        c->setLayoutRow(fila++);
    }
    // These two read the row already given to their account box (8 and 9), so they must come after
    // the loop.
    FTXTImputacion.setLayoutRow(FMSKImputacion.layoutRow());
    FTXTImputacionCompra.setLayoutRow(FMSKImputacionCompra.layoutRow());
    SFRMArticulo.setLayoutRow(1);
    SFRMPresentacion.setLayoutRow(2);
    SFRMImpuesto.setLayoutRow(3);
    SFRMImputacion.setLayoutRow(4);
    int tab = 1;
    for (ui::Control* c : std::initializer_list<ui::Control*>{&FTXTRubro, &FPLIArticulo, &FPDSValor,
                                                              &FMSKImputacion, &FMSKImputacionCompra})
        c->setTabIndex(tab++);
    SCMDGrabar.setLayoutRow(1);
    SCMDSalir.setLayoutRow(1);

    FTXTRubro.onValidate = [this](bool& cancel) { FTXTRubro_Validate(cancel); };
    FPLIArticulo.onValidate = [this](bool& cancel) { FPLIArticulo_Validate(cancel); };
    FMSKImputacion.onValidate = [this](bool& cancel) {
        ValidarCampoCuenta(FMSKImputacion, FTXTImputacion, cancel);
    };
    FMSKImputacionCompra.onValidate = [this](bool& cancel) {
        ValidarCampoCuenta(FMSKImputacionCompra, FTXTImputacionCompra, cancel);
    };
}

// Takes the tax code by property name and answers false to other names, leaving the form
// unchanged. It has to run before LeerRegistro or a validation, because both bind codigoimpuesto
// in their queries; a null becomes 0, the same as never having set it.
bool MFRMNovedadesArticulosImpuestos::AsignarPropiedad(std::string_view nombre, const db::Value& valor) {
    if (nombre != "codigoimpuesto") return false;
    codigoimpuesto = valor.isNull() ? std::int16_t{0} : valor.toInt16();
    return true;
}

// An addition starts at the key, a modification at the value because the key is locked there, and
// other modes on the exit button. The cast gives both branches of the conditional one pointer
// type, which a DecimalBox and a Button lack by themselves.
ui::Control* MFRMNovedadesArticulosImpuestos::PrimerCampo() {
    if (ModoFormulario == "A") return &FTXTRubro;
    return ModoFormulario == "M" ? static_cast<ui::Control*>(&FPDSValor) : &SCMDSalir;
}

// Numeric boxes start at "0" and not empty; ValidarFormulario later takes article 0 as "none
// entered".
void MFRMNovedadesArticulosImpuestos::PrepararAlta() {
    setCaption("Alta de Articulo");
    SCMDSalir.setCaption("&Cancelar");
    for (ui::Edit* e : std::initializer_list<ui::Edit*>{&FTXTRubro, &FTXTDescripcion, &FTXTTipoenvase,
                                                        &FTXTUnidad, &FMSKImputacion, &FTXTImputacion,
                                                        &FMSKImputacionCompra, &FTXTImputacionCompra})
        e->setText("");
    for (ui::Edit* e : std::initializer_list<ui::Edit*>{&FPLIArticulo, &FPLICantidadenvase, &FPDSValor})
        e->setText("0");
}

// Reads the row by its full four-part key into registro_, which stays loaded for the save. When no
// row matches, registro_ is left at its end and the caller gets false.
bool MFRMNovedadesArticulosImpuestos::LeerRegistro() {
    registro_ = conexion().query(
        "SELECT * FROM ARTICULOSIMPUESTOS WHERE AIM_RUBRO = ? AND AIM_SUBRUBRO = ? AND AIM_ARTICULO = ? AND "
        "AIM_IMPUESTO = ?",
        {db::Value(s_.GLO_RubroElegido), db::Value(s_.GLO_SubrubroElegido),
         db::Value(static_cast<std::int32_t>(s_.GLO_ArticuloElegido)), db::Value(codigoimpuesto)});
    if (!registro_.eof()) return true;
    host().msgBox("No se Puede Leer el Registro Seleccionado", ui::msg::Critical, "Advertencia");
    return false;
}

bool MFRMNovedadesArticulosImpuestos::MostrarRegistro() {
    if (!LeerRegistro()) return false;
    FTXTRubro.setText(registro_["AIM_RUBRO"].toText());
    FPLIArticulo.setText(registro_["AIM_ARTICULO"].toText());
    // Needs the rubro and article boxes filled just above, since it takes its key from them and
    // not from registro_.
    CargarControlesArticulos();
    FPDSValor.setText(registro_["AIM_VALOR"].isNull() ? "0" : registro_["AIM_VALOR"].toText());
    MostrarCuentaCampo(registro_["AIM_IMPUTACION"], FMSKImputacion, FTXTImputacion);
    MostrarCuentaCampo(registro_["AIM_IMPUTACIONCOMPRA"], FMSKImputacionCompra, FTXTImputacionCompra);
    return true;
}

// Serves two modes. "C" disables the whole field frame and leaves early, so the separate locks
// below matter only for a modification, where the value and the accounts stay open.
void MFRMNovedadesArticulosImpuestos::PrepararModificacion() {
    SCMDSalir.setCaption("&Cancelar");
    if (ModoFormulario == "C") {
        setCaption("Consulta de Articulo");
        SFRMCampos.setEnabled(false);
        return;
    }
    setCaption("Modificación de Articulo");
    Bloquear(FTXTRubro, true);
    Bloquear(FPLIArticulo, true);
}

void MFRMNovedadesArticulosImpuestos::PrepararBaja() {
    // The base preparation goes first so that the captions set afterwards are the ones that
    // remain.
    NovedadesCatalogo::PrepararBaja();
    setCaption("Baja del Articulo");
    SCMDSalir.setCaption("&Cancelar");
}

// Loads the read-only article boxes from the key typed or shown. The rubro is bound twice, also as
// the subrubro: rubro "05" with article 12 looks for 05/05/12. Without a match it returns false
// and leaves the boxes as they were. Package type and unit come from subqueries, so an article
// with no matching row in ENVASES or UNIDADES is still found, with a null in that column.
bool MFRMNovedadesArticulosImpuestos::CargarControlesArticulos() {
    const std::string rubro = FTXTRubro.text();
    db::RecordSet rs = conexion().query(
        "SELECT ART_DESCRIPCION, ART_CANTIDADENVASE, "
        "(SELECT ENV_DESCRIPCION FROM ENVASES WHERE ENV_CODIGO = ART_TIPOENVASE) AS ENV_DESCRIPCION, "
        "(SELECT UNI_ABREVIATURA FROM UNIDADES WHERE UNI_CODIGO = ART_UNIDAD) AS UNI_ABREVIATURA "
        "FROM ARTICULOS WHERE ART_RUBRO = ? AND ART_SUBRUBRO = ? AND ART_ARTICULO = ?",
        {db::Value(rubro), db::Value(rubro), db::Value(EnteroCampo(FPLIArticulo))});
    if (rs.eof()) return false;
    auto texto = [&](const char* c) { return rs[c].isNull() ? std::string() : rs[c].toText(); };
    FTXTDescripcion.setText(texto("ART_DESCRIPCION"));
    FTXTTipoenvase.setText(texto("ENV_DESCRIPCION"));
    FPLICantidadenvase.setText(rs["ART_CANTIDADENVASE"].isNull() ? "0" : rs["ART_CANTIDADENVASE"].toText());
    FTXTUnidad.setText(texto("UNI_ABREVIATURA"));
    return true;
}

// Replaces the typed rubro with the code as the table holds it. The inner function returns true
// whether or not the rubro is found, so the field is held only when ConManejoError itself reports
// failure. LOC_CampoOK is false during the run, which makes both validators return at once if a
// focus change calls them meanwhile.
void MFRMNovedadesArticulosImpuestos::FTXTRubro_Validate(bool& cancel) {
    if (!LOC_CampoOK || FTXTRubro.readOnly()) return;
    BanderaTemporal ocupado(LOC_CampoOK, false);
    const bool ok = forms::ConManejoError(host(), false, [&] {
        db::RecordSet rs;
        if (business::ValidarRubro(s_, FTXTRubro.text(), "", rs))
            FTXTRubro.setText(rs["RUB_CODIGO"].toText());
        return true;
    });
    if (!ok) cancel = true;
}

// Works in three steps: in an addition it refuses an article already taxed, then it offers the
// selection dialog if the article is missing, and last it loads the article's data, which decides
// whether the field is accepted. A locked box skips everything, so a modification never reaches
// the duplicate check.
void MFRMNovedadesArticulosImpuestos::FPLIArticulo_Validate(bool& cancel) {
    if (!LOC_CampoOK || FPLIArticulo.readOnly()) return;
    BanderaTemporal ocupado(LOC_CampoOK, false);
    const bool ok = forms::ConManejoError(host(), false, [&] {
        const std::string rubro = FTXTRubro.text();
        const db::Params clave = {db::Value(rubro), db::Value(rubro), db::Value(EnteroCampo(FPLIArticulo))};
        if (ModoFormulario == "A") {
            // The tax code goes into a copy because the ARTICULOS query below binds the same key
            // with only three placeholders.
            db::Params conImpuesto = clave;
            conImpuesto.push_back(db::Value(codigoimpuesto));
            if (!conexion()
                     .query("SELECT 1 FROM ARTICULOSIMPUESTOS WHERE AIM_RUBRO = ? AND AIM_SUBRUBRO = ? AND "
                            "AIM_ARTICULO = ? AND AIM_IMPUESTO = ?",
                            conImpuesto)
                     .eof()) {
                host().msgBox("Articulo Existente en Tabla Impuestos", ui::msg::Question, "Atención");
                FTXTRubro.setFocus();
                return false;
            }
        }
        if (conexion()
                .query(
                    "SELECT 1 FROM ARTICULOS WHERE ART_RUBRO = ? AND ART_SUBRUBRO = ? AND ART_ARTICULO = ?",
                    clave)
                .eof()) {
            // Only the rubro's active articles that still lack this tax can be chosen.
            s_.GLO_RubroElegido = rubro;
            // The dialog answers through the session, so both boxes are refilled from it. The
            // duplicate check is not repeated, which holds only while the dialog lists just
            // articles without this tax.
            business::AbrirAyudaSeleccion(s_, "MFRMGrillaArticuloSeleccion",
                                          {{"Codigo", db::Value(codigoimpuesto)}, {"TABLA", db::Value("A")}});
            FTXTRubro.setText(s_.GLO_RubroElegido);
            FPLIArticulo.setText(std::to_string(s_.GLO_ArticuloElegido));
        }
        if (CargarControlesArticulos()) return true;
        host().msgBox("Articulo Inexistente", ui::msg::Question, "Atención");
        FTXTRubro.setFocus();
        return false;
    });
    if (!ok) cancel = true;
}

// Stops the save without a message and only moves the focus to the missing key part. A rubro of
// blanks counts as empty. Value and accounts are not tested here, so a value of 0 goes through.
bool MFRMNovedadesArticulosImpuestos::ValidarFormulario() {
    if (os::Trim(FTXTRubro.text()).empty()) {
        FTXTRubro.setFocus();
        return false;
    }
    if (EnteroCampo(FPLIArticulo) == 0) {
        FPLIArticulo.setFocus();
        return false;
    }
    return true;
}

bool MFRMNovedadesArticulosImpuestos::NOVE_ARTICULOSIMPUESTOS() {
    const std::string rubro = FTXTRubro.text();
    // The tests run in this order for a reason: an addition has no row read, so the mode and the
    // end of the record set are checked before the column is touched. In each of those cases, and
    // for a null, 0 is sent.
    const std::int32_t identificacion =
        ModoFormulario == "A" || registro_.eof() || registro_["TRA_IDENTIFICACION"].isNull()
            ? 0
            : registro_["TRA_IDENTIFICACION"].toInt32();
    // Arguments are matched by position, fifteen in all, and their order differs from the table
    // key used in the queries: tax, article, rubro, then rubro again as subrubro. A new argument
    // must go where the procedure expects it. Modes other than "A" and "B" are sent under the name
    // GrabarModificacion.
    return LlamarRDO(
        ModoFormulario == "A"   ? "GrabarAlta"
        : ModoFormulario == "B" ? "GrabarBaja"
                                : "GrabarModificacion",
        "NOVE_ARTICULOSIMPUESTOS",
        {db::Value(codigoimpuesto), db::Value(EnteroCampo(FPLIArticulo)), db::Value(rubro), db::Value(rubro),
         db::Value(DecimalCampo(FPDSValor)), db::Value(CodificarCuentaCampo(FMSKImputacion)),
         db::Value(CodificarCuentaCampo(FMSKImputacionCompra)), db::Value(ModoFormulario),
         db::Value(identificacion), db::Value(s_.GLO_CodigoUEN), db::Value(s_.GLO_Usuario),
         db::Value("ARTICULOSIMPUESTOS"), db::Value(s_.GLO_Subsistema), db::Value(FTXTDescripcion.text()),
         db::Value(std::int16_t{1})});
}

bool MFRMNovedadesArticulosImpuestos::ConfirmarSalida() {
    if (ConfirmarDescarte()) return true;
    // A consultation disables the frame that holds this box, so focus goes back to it only when it
    // can take it.
    if (FTXTRubro.isEffectivelyEnabled()) FTXTRubro.setFocus();
    return false;
}

}  // namespace catalogs
