#include "catalogs/MFRMNovedadesArticuloGtin.h"

#include "platform/os/Text.h"

#include <cstdio>

namespace catalogs {

MFRMNovedadesArticuloGtin::MFRMNovedadesArticuloGtin(data::Session& s)
    : NovedadesCatalogo(s, "MFRMNovedadesArticuloGtin", ProtocoloGrabacion::Negocio) {
    setCaption(kCaption);
    MLBLArticulo.setCaption("Artículo");
    MLBLGtin.setCaption("GTIN");
    MLBLDescripcion.setCaption("Descripción");
    SFRMSerie.setCaption("Administración por Número de Serie");
    MOPTSi.setCaption("Si");
    MOPTNo.setCaption("No");
    MLBLCantidadEnvase.setCaption("Cantidad del Envase");
    SCMDLector.setCaption(" Obtener GTIN desde lector óptico");
    // No optical reader is connected to this program.
    SCMDLector.setEnabled(false);
    FTXTGtin.setMaxLength(14);
    FTXTDescripcion.setMaxLength(50);
    FPDSCantidadEnvase.setRange("0", "50");
    for (ui::Edit* e : std::initializer_list<ui::Edit*>{&FTXTRubro, &FPLIArticulo, &FTXTArticulo}) {
        Bloquear(*e, true);
        e->setTabStop(false);
    }
    FTXTArticulo.setWidthChars(40);
    FTXTDescripcion.setWidthChars(50);
    int fila = 1;
    MLBLArticulo.setLayoutRow(fila);
    SFRMArticulo.setLayoutRow(fila++);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&FTXTRubro, &FPLIArticulo, &FTXTArticulo})
        c->setLayoutRow(1);
    MLBLGtin.setLayoutRow(fila);
    FTXTGtin.setLayoutRow(fila);
    SCMDLector.setLayoutRow(fila++);
    MLBLDescripcion.setLayoutRow(fila);
    FTXTDescripcion.setLayoutRow(fila++);
    SFRMSerie.setLayoutRow(fila++);
    MOPTSi.setLayoutRow(1);
    MOPTNo.setLayoutRow(1);
    MLBLCantidadEnvase.setLayoutRow(fila);
    FPDSCantidadEnvase.setLayoutRow(fila);
    int tab = 1;
    for (ui::Control* c : std::initializer_list<ui::Control*>{&FTXTGtin, &FTXTDescripcion, &MOPTSi, &MOPTNo,
                                                              &FPDSCantidadEnvase})
        c->setTabIndex(tab++);
    SCMDGrabar.setLayoutRow(1);
    SCMDSalir.setLayoutRow(1);
}

ui::Control* MFRMNovedadesArticuloGtin::PrimerCampo() {
    return ModoFormulario == "A" || ModoFormulario == "M" ? static_cast<ui::Control*>(&FTXTGtin) : &SCMDSalir;
}

void MFRMNovedadesArticuloGtin::PrepararAlta() {
    setCaption(std::string(kCaption) + ": Alta");
    SCMDSalir.setCaption("&Cancelar");
    const std::string rubro = s_.GLO_RubroElegido;
    const std::int32_t numero = s_.GLO_ArticuloElegido;
    FTXTRubro.setText(rubro);
    FPLIArticulo.setText(std::to_string(numero));
    FTXTArticulo.setText(s_.GLO_DescripcionElegida);
    FTXTGtin.setText("");
    FTXTDescripcion.setText("");
    MOPTNo.setValue(true);
    FPDSCantidadEnvase.setText("0");
    const db::Params clave = {db::Value(rubro), db::Value(rubro), db::Value(numero)};
    const db::Value gtins = conexion().scalar(
        "SELECT COUNT(*) FROM SNSAARTICULOS WHERE SAR_RUBRO = ? AND SAR_SUBRUBRO = ? AND SAR_ARTICULO = ?",
        clave);
    if (gtins.toInt32() > 0) return;
    // The first GTIN of an article packs what the article itself says.
    db::RecordSet art = conexion().query(
        "SELECT ART_CANTIDADENVASE, ART_ENVASECONTENIDO FROM ARTICULOS WHERE ART_RUBRO = ? AND ART_SUBRUBRO "
        "= ? "
        "AND ART_ARTICULO = ?",
        clave);
    const bool porContenido = !art.eof() && !art["ART_ENVASECONTENIDO"].isNull() &&
                              os::Trim(art["ART_ENVASECONTENIDO"].toText()) == "C";
    const std::int32_t cantidad =
        porContenido && !art["ART_CANTIDADENVASE"].isNull() ? art["ART_CANTIDADENVASE"].toInt32() : 1;
    FPDSCantidadEnvase.setText(std::to_string(cantidad));
    Bloquear(FPDSCantidadEnvase, true);
}

bool MFRMNovedadesArticuloGtin::LeerRegistro() {
    auto r = std::make_unique<business::CLS_SNSAArticulos>(s_);
    if (!r->Get_SNSAArticulosXArtGtin(s_.GLO_RubroElegido, s_.GLO_RubroElegido, s_.GLO_ArticuloElegido,
                                      s_.GLO_GtinElegido)) {
        host().msgBox("No se Puede Leer el Registro Seleccionado", ui::msg::Critical, "Advertencia");
        return false;
    }
    registro_ = std::move(r);
    return true;
}

bool MFRMNovedadesArticuloGtin::MostrarRegistro() {
    if (!LeerRegistro()) return false;
    const business::CLS_SNSAArticulos& r = *registro_;
    FTXTRubro.setText(r["RUBRO"].toText());
    FPLIArticulo.setText(r["ARTICULO"].toText());
    FTXTArticulo.setText(s_.GLO_DescripcionElegida);
    FTXTGtin.setText(r["Gtin"].toText());
    (r["PorSerie"].toText() == "S" ? MOPTSi : MOPTNo).setValue(true);
    FTXTDescripcion.setText(r["Descripcion"].toText());
    char cantidad[32];
    std::snprintf(cantidad, sizeof cantidad, "%.2f", r["CantidadEnvase"].toDouble());
    FPDSCantidadEnvase.setText(cantidad);
    return true;
}

void MFRMNovedadesArticuloGtin::PrepararModificacion() {
    SCMDSalir.setCaption("&Cancelar");
    if (ModoFormulario == "C") {
        setCaption(std::string(kCaption) + ": Consulta");
        SFRMCampos.setEnabled(false);
        SCMDGrabar.setVisible(false);
        return;
    }
    setCaption(std::string(kCaption) + ": Modificación");
    // The GTIN is the row's key: a modification never changes it.
    Bloquear(FTXTGtin, true);
}

void MFRMNovedadesArticuloGtin::PrepararBaja() {
    NovedadesCatalogo::PrepararBaja();
    setCaption(std::string(kCaption) + ": Baja");
    SCMDSalir.setCaption("&Cancelar");
}

bool MFRMNovedadesArticuloGtin::Rechazar(const std::string& mensaje) {
    host().msgBox(mensaje, ui::msg::Exclamation, "Atención");
    if (FTXTGtin.isEffectivelyEnabled()) FTXTGtin.setFocus();
    return false;
}

bool MFRMNovedadesArticuloGtin::TieneEtiquetas() {
    const std::string rubro = FTXTRubro.text();
    return conexion()
               .scalar(
                   "SELECT COUNT(*) FROM SNSAREMITOSRENGLON JOIN REMITOSRENGLON ON "
                   "RRE_ENTRADASALIDA = SRR_ENTRADASALIDA AND RRE_TIPOCOMPROBANTE = SRR_TIPOCOMPROBANTE AND "
                   "RRE_CODIGOCOMPROBANTE = SRR_CODIGOCOMPROBANTE AND "
                   "RRE_LETRACOMPROBANTE = SRR_LETRACOMPROBANTE AND "
                   "RRE_SUCURSALCOMPROBANTE = SRR_SUCURSALCOMPROBANTE AND "
                   "RRE_NUMEROCOMPROBANTE = SRR_NUMEROCOMPROBANTE AND RRE_CODIGOUENCTA = SRR_CODIGOUENCTA "
                   "AND "
                   "RRE_CODIGOMAE = SRR_CODIGOMAE AND RRE_FECHA = SRR_FECHA AND RRE_RENGLON = SRR_RENGLON "
                   "WHERE RRE_RUBRO = ? AND RRE_SUBRUBRO = ? AND RRE_ARTICULO = ? AND SRR_GTIN = ?",
                   {db::Value(rubro), db::Value(rubro), db::Value(EnteroCampo(FPLIArticulo)),
                    db::Value(FTXTGtin.text())})
               .toInt32() > 0;
}

// A deletion is checked here (the field checks are not run in "B"): scanned labels lock the GTIN.
bool MFRMNovedadesArticuloGtin::ConfirmarGrabacion() {
    if (ModoFormulario != "B") return true;
    bool etiquetas = true;
    // A check that cannot be made refuses.
    if (!forms::ConManejoError(host(), false, [&] {
            etiquetas = TieneEtiquetas();
            return true;
        }))
        return false;
    if (!etiquetas) return true;
    host().msgBox(
        "No se puede borrar el registro porque existen etiquetas cargadas como Información de "
        "Trazabilidad para este artículo con este GTIN.",
        ui::msg::Exclamation, "Atención");
    return false;
}

bool MFRMNovedadesArticuloGtin::ValidarFormulario() {
    if (os::Trim(FTXTGtin.text()).empty()) return Rechazar("No se ha ingresado el GTIN");
    if (os::Trim(FTXTDescripcion.text()).empty()) return Rechazar("No se ha ingresado la descripcion");
    if (DecimalCampo(FPDSCantidadEnvase) == 0) return Rechazar("No se ha ingresado la Cantidad del Envase");
    return true;
}

// The values the user edits, and the UEN that writes the row.
void MFRMNovedadesArticuloGtin::TomarCampos(business::CLS_SNSAArticulos& r) {
    r["PorSerie"] = db::Value(MOPTSi.value() ? "S" : "N");
    r["Descripcion"] = db::Value(FTXTDescripcion.text());
    r["CantidadEnvase"] = db::Value(DecimalCampo(FPDSCantidadEnvase));
    r["TRA_SUCURSAL"] = db::Value(s_.GLO_CodigoUEN);
}

bool MFRMNovedadesArticuloGtin::GrabarAlta() {
    s_.ProcesoGrabacion = "GrabarAlta";
    business::CLS_SNSAArticulos r(s_);
    r["RUBRO"] = db::Value(FTXTRubro.text());
    r["SUBRUBRO"] = db::Value(FTXTRubro.text());
    r["ARTICULO"] = db::Value(EnteroCampo(FPLIArticulo));
    r["Gtin"] = db::Value(FTXTGtin.text());
    r["TRA_OPERACION"] = db::Value("A");
    TomarCampos(r);
    return r.Alta_SNSAArticulos(r);
}

bool MFRMNovedadesArticuloGtin::GrabarModificacion() {
    s_.ProcesoGrabacion = "GrabarModificacion";
    TomarCampos(*registro_);
    return registro_->Modi_SNSAArticulos(*registro_);
}

bool MFRMNovedadesArticuloGtin::GrabarBaja() {
    s_.ProcesoGrabacion = "GrabarBaja";
    (*registro_)["TRA_SUCURSAL"] = db::Value(s_.GLO_CodigoUEN);
    return registro_->Baja_SNSAArticulos(*registro_);
}

// "Nuevo GTIN: <gtin> para <rubro><number in six digits>/<description>", cut to the audit column.
std::string MFRMNovedadesArticuloGtin::InformacionAuditoria() {
    char numero[16];
    std::snprintf(numero, sizeof numero, "%06d", static_cast<int>(EnteroCampo(FPLIArticulo)));
    const std::string texto = "Nuevo GTIN: " + FTXTGtin.text() + " para " + FTXTRubro.text() + numero + "/" +
                              FTXTDescripcion.text();
    return std::string(os::utf8Prefix(texto, 50));
}

bool MFRMNovedadesArticuloGtin::ConfirmarSalida() {
    return ConfirmarDescarte();
}

}  // namespace catalogs
