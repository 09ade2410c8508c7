/*
 * Adds, edits and deletes rows of CARGAS together with their grain attributes and options.
 * PrepararAlta sets the defaults for a new row, while MostrarRegistro reads the chosen one and
 * turns its codes into descriptions, option buttons and list choices. As the user leaves the load
 * type, DGI or product box, ValidarCodigo checks the code and refreshes the description beside it.
 * ValidarFormulario makes the final checks, and Argumentos turns the controls back into the
 * sixteen values that additions and modifications share, in the same letters MostrarRegistro
 * reads.
 */
#include "catalogs/MFRMNovedadesCargas.h"

#include "business/ValidadoresCodigo.h"
#include "catalogs/TiposGrano.h"
#include "platform/os/Text.h"

#include <initializer_list>

namespace catalogs {

// Besides captions and limits, this ties validation to the three code boxes only; an empty load
// description or a list with no choice is caught later, by ValidarFormulario.
MFRMNovedadesCargas::MFRMNovedadesCargas(data::Session& s)
    : NovedadesCatalogo(s, "MFRMNovedadesCargas", ProtocoloGrabacion::RDO) {
    setCaption("Actualización de Cargas");
    MLBLCodigoCarga.setCaption("Cereal:");
    MLBLDescripcionCarga.setCaption("Descrición:");
    MLBLTipoCarga.setCaption("Tipo Carga:");
    MLBLCodigoDGI.setCaption("Código AFIP:");
    MLBLProducto.setCaption("Producto:");
    MLBLCodigoCOT.setCaption("Código COT:");
    MLBLTipoGrano.setCaption("Tipo Grano:");
    MLBLVariedad.setCaption("Variedad:");
    SFRMAtributosCereal.setCaption("Atributos del Cereal");
    MLBLPesoEspecifico.setCaption("Peso Específico:");
    MLBLVolatilidad.setCaption("Volatilidad:");
    MLBLAdicionalCereal.setCaption("Adicional Cereal (Flete):");
    SFRMCosecha.setCaption("Tipo de &Cosecha");
    SOPTCosechaFina.setCaption("Fina");
    SOPTCosechaGruesa.setCaption("Gruesa");
    SOPTCosechaOtro.setCaption("Otro");
    SFRMRequiereAnalisis.setCaption("&Requiere Análisis");
    SOPTAnalisisSi.setCaption("Si");
    SOPTAnalisisNo.setCaption("No");
    SFRMTipoAnalisis.setCaption("&Tipo Análisis");
    SOPTStandard.setCaption("Standard");
    SOPTBase.setCaption("Base");
    SFRMInformaOnca.setCaption("&Informa A &ONCA");
    SOPTOncaSi.setCaption("Si");
    SOPTOncaNo.setCaption("No");
    SFRMHabilitaRomaneo.setCaption("&Habilita Romaneo");
    SOPTRomaneoSi.setCaption("Si");
    SOPTRomaneoNo.setCaption("No");

    FTXTDescripcionCarga.setMaxLength(60);
    // The limits on the code boxes matter beyond the screen: Entero narrows their value to 16
    // bits, where 40000 would turn into -25536. Widening a range means widening Entero and the
    // arguments too.
    FPLICodigoDGI.setRange("0", "32767");
    FPLICodigoTipoCarga.setRange("0", "32767");
    FPLICodigoProducto.setRange("0", "9999");
    // Kept as digits in a text box and sent as text, so leading zeros survive and all twenty
    // digits fit, more than a 64-bit integer can hold.
    FTXTCodigoCOT.setAllowedChars("0123456789");
    FTXTCodigoCOT.setMaxLength(20);
    FPDSPesoEspecifico.setRange("0", "99999.999");
    FPDSVolatilidad.setRange("0", "99999.999");
    FPDSAdicionalCereal.setRange("0", "999.99");
    // In this style the user can only pick from the list, so a negative index means that nothing
    // is chosen, which is what ValidarFormulario tests.
    MDBCCodigoTipoGrano.setStyle(ui::ComboBox::Style::DropDownList);
    MDBCCodigoVariedad.setStyle(ui::ComboBox::Style::DropDownList);
    // Shown, never typed: the code is the database's.
    Bloquear(FPLICodigoCarga, true);
    FPLICodigoCarga.setTabStop(false);
    for (ui::TextBox* d : {&FTXTDescripcionTipoCarga, &FTXTDescripcionCodigoDGI, &FTXTDescripcionProducto}) {
        Bloquear(*d, true);
        d->setTabStop(false);
    }
    // Tab order is set apart from the layout: the DGI code comes third, before the product,
    // although its frame is placed one row lower. The option buttons take the last numbers, 11 to
    // 21.
    int tab = 1;
    for (ui::Control* c : std::initializer_list<ui::Control*>{&FTXTDescripcionCarga,
                                                              &FPLICodigoTipoCarga,
                                                              &FPLICodigoDGI,
                                                              &FPLICodigoProducto,
                                                              &FTXTCodigoCOT,
                                                              &MDBCCodigoTipoGrano,
                                                              &MDBCCodigoVariedad,
                                                              &FPDSPesoEspecifico,
                                                              &FPDSVolatilidad,
                                                              &FPDSAdicionalCereal,
                                                              &SOPTCosechaFina,
                                                              &SOPTCosechaGruesa,
                                                              &SOPTCosechaOtro,
                                                              &SOPTAnalisisSi,
                                                              &SOPTAnalisisNo,
                                                              &SOPTStandard,
                                                              &SOPTBase,
                                                              &SOPTOncaSi,
                                                              &SOPTOncaNo,
                                                              &SOPTRomaneoSi,
                                                              &SOPTRomaneoNo})
        c->setTabIndex(tab++);
    // Pairs side by side, the option frames in one row, so that the window fits the screen.
    const auto fila = [](int n, std::initializer_list<ui::Control*> cs) {
        for (ui::Control* c : cs) c->setLayoutRow(n);
    };
    // Numbers start again at 1 after a frame is placed: the DGI group gets row 1 just after
    // SFRMCereales gets row 3. A number therefore does not tell the row in the window by itself.
    fila(1, {&MLBLCodigoCarga, &FPLICodigoCarga, &MLBLDescripcionCarga, &FTXTDescripcionCarga});
    fila(2, {&MLBLTipoCarga, &FPLICodigoTipoCarga, &FTXTDescripcionTipoCarga, &MLBLProducto,
             &FPLICodigoProducto, &FTXTDescripcionProducto});
    fila(3, {&SFRMCereales});
    fila(1, {&MLBLCodigoDGI, &FPLICodigoDGI, &FTXTDescripcionCodigoDGI});
    fila(4, {&MLBLCodigoCOT, &FTXTCodigoCOT, &MLBLTipoGrano, &MDBCCodigoTipoGrano, &MLBLVariedad,
             &MDBCCodigoVariedad});
    fila(5, {&SFRMAtributosCereal});
    fila(1, {&MLBLPesoEspecifico, &FPDSPesoEspecifico, &MLBLVolatilidad, &FPDSVolatilidad,
             &MLBLAdicionalCereal, &FPDSAdicionalCereal});
    fila(2, {&SFRMCosecha, &SFRMRequiereAnalisis, &SFRMTipoAnalisis, &SFRMInformaOnca, &SFRMHabilitaRomaneo});
    SCMDGrabar.setLayoutRow(1);
    SCMDSalir.setLayoutRow(1);

    // The three handlers differ only in the lookup function and the two columns they pass. The
    // column names must exist in the record set that function fills, since ValidarCodigo reads
    // them by name.
    FPLICodigoTipoCarga.onValidate = [this](bool& cancelar) {
        ValidarCodigo(FPLICodigoTipoCarga, FTXTDescripcionTipoCarga, business::ValidarTipoCarga, "TCA_CODIGO",
                      "TCA_DESCRIPCION", cancelar);
    };
    FPLICodigoDGI.onValidate = [this](bool& cancelar) {
        ValidarCodigo(FPLICodigoDGI, FTXTDescripcionCodigoDGI, business::ValidarCereal, "CER_CODIGO",
                      "CER_DESCRIPCION", cancelar);
    };
    FPLICodigoProducto.onValidate = [this](bool& cancelar) {
        ValidarCodigo(FPLICodigoProducto, FTXTDescripcionProducto, business::ValidarProducto, "PRO_CODIGO",
                      "PRO_DESCRIPCION", cancelar);
    };
}

// Reads an empty box as 0, the value the form treats as "no code". Text that is not a number would
// make std::stoi throw, so this is meant for the numeric boxes alone.
std::int16_t MFRMNovedadesCargas::Entero(const ui::Edit& e) {
    const std::string v = e.value();
    return v.empty() ? std::int16_t{0} : static_cast<std::int16_t>(std::stoi(v));
}

// Shared check behind the three code boxes. On success it writes back the code and description
// from the row found; otherwise it blanks the description, so that no text from an earlier code
// stays beside the new one, and holds the focus. A failure inside ConManejoError yields the false
// passed to it and ends the same way as a code not found.
void MFRMNovedadesCargas::ValidarCodigo(ui::IntegerBox& codigo, ui::TextBox& descripcion, Validador validar,
                                        const char* columnaCodigo, const char* columnaDescripcion,
                                        bool& cancelar) {
    const bool encontrado = forms::ConManejoError(host(), false, [&] {
        db::RecordSet rs;
        if (!validar(s_, Entero(codigo), "V", rs)) return false;
        codigo.setText(rs[columnaCodigo].toText());
        descripcion.setText(rs[columnaDescripcion].toText());
        return true;
    });
    if (encontrado) return;
    descripcion.setText("");
    cancelar = true;
}

// Hides the code box, since a new load has no code until it is saved. Each option group starts
// with one button set, so Argumentos finds a choice in all of them even if the user touches none.
void MFRMNovedadesCargas::PrepararAlta() {
    MLBLCodigoCarga.setVisible(false);
    FPLICodigoCarga.setVisible(false);
    FPLICodigoCarga.setText("");
    FTXTDescripcionCarga.setText("");
    FPLICodigoDGI.setText("0");
    FPLICodigoTipoCarga.setText("0");
    FPLICodigoProducto.setText("0");
    SOPTCosechaFina.setValue(true);
    SOPTAnalisisNo.setValue(true);
    SOPTStandard.setValue(true);
    SOPTOncaSi.setValue(true);
    SOPTRomaneoSi.setValue(true);
    LlenarTiposGrano(MDBCCodigoTipoGrano, true);
    LlenarVariedades(MDBCCodigoVariedad);
    // The lists must be filled first, as there is no item 0 to select before that. With both
    // preselected, the list checks in ValidarFormulario pass unless the selection is lost.
    MDBCCodigoTipoGrano.setListIndex(0);
    MDBCCodigoVariedad.setListIndex(0);
}

// Reads by the code left in the session. The result stays in registro_, which MostrarRegistro then
// uses through a reference.
bool MFRMNovedadesCargas::LeerRegistro() {
    registro_ =
        conexion().query("SELECT * FROM CARGAS WHERE CAR_CODIGO = ?", {db::Value(s_.GLO_CargaElegida)});
    if (!registro_.eof()) return true;
    host().msgBox("No se Puede Leer el Registro Seleccionado", ui::msg::Critical, "Advertencia");
    return false;
}

// Looks up one description for display. The query must have a single placeholder and return the
// named column; a code without a row gives an empty text and no message.
std::string MFRMNovedadesCargas::Descripcion(const std::string& sql, std::int16_t codigo,
                                             const char* columna) {
    db::RecordSet rs = conexion().query(sql, {db::Value(codigo)});
    return rs.eof() ? std::string() : rs[columna].toText();
}

// Fills the form from the stored row and stops before touching a control if it cannot be read.
// Descriptions are set directly and not through ValidarCodigo, so a code whose row has since gone
// shows a blank description instead of blocking the form.
bool MFRMNovedadesCargas::MostrarRegistro() {
    if (!LeerRegistro()) return false;
    const db::RecordSet& r = registro_;
    FPLICodigoCarga.setText(r["CAR_CODIGO"].toText());
    FTXTDescripcionCarga.setText(r["CAR_DESCRIPCION"].toText());
    // A null code becomes 0, so the box shows "0" and the save checks treat it as not entered.
    const auto entero = [&r](const char* c) { return static_cast<std::int16_t>(r[c].toInt32Or(0)); };
    FPLICodigoDGI.setText(std::to_string(entero("CAR_CODIGODGI")));
    FPLICodigoTipoCarga.setText(std::to_string(entero("CAR_TIPOCARGA")));
    FPLICodigoProducto.setText(std::to_string(entero("CAR_CODIGOPRODUCTO")));
    FTXTCodigoCOT.setText(r["CAR_CODIGOCOT"].toText());
    FPDSPesoEspecifico.setValue(r["CAR_PESOESPECIFICO"].toText());
    FPDSVolatilidad.setValue(r["CAR_VOLATILIDAD"].toText());
    FPDSAdicionalCereal.setValue(r["CAR_ADICIONALFLETE"].toText());
    // Each option has a fallback button for values it does not know. A harvest of "F" or "G" picks
    // its own button, and another value, an empty one included, picks Otro; Argumentos writes Otro
    // as "-", so a stored "X" would become "-" on the next save. The analysis type works alike:
    // what is not "S" shows as Base and is saved as "B".
    const std::string cosecha = r["CAR_COSECHA"].toText();
    (cosecha == "F" ? SOPTCosechaFina : cosecha == "G" ? SOPTCosechaGruesa : SOPTCosechaOtro).setValue(true);
    (r["CAR_REQUIEREANALISIS"].toInt32Or(0) != 0 ? SOPTAnalisisSi : SOPTAnalisisNo).setValue(true);
    (r["CAR_TIPOANALISIS"].toText() == "S" ? SOPTStandard : SOPTBase).setValue(true);
    (r["CAR_SEINFORMAAONCA"].toText() == "S" ? SOPTOncaSi : SOPTOncaNo).setValue(true);
    (r["CAR_HABILITAROMANEO"].toText() == "S" ? SOPTRomaneoSi : SOPTRomaneoNo).setValue(true);
    FTXTDescripcionCodigoDGI.setText(Descripcion("SELECT CER_DESCRIPCION FROM CEREALES WHERE CER_CODIGO = ?",
                                                 entero("CAR_CODIGODGI"), "CER_DESCRIPCION"));
    FTXTDescripcionTipoCarga.setText(Descripcion("SELECT TCA_DESCRIPCION FROM TIPOCARGA WHERE TCA_CODIGO = ?",
                                                 entero("CAR_TIPOCARGA"), "TCA_DESCRIPCION"));
    // Declared before the call because the lookup fills it; the description is read from it only
    // when the lookup returns true.
    db::RecordSet producto;
    FTXTDescripcionProducto.setText(business::ValidarProducto(s_, entero("CAR_CODIGOPRODUCTO"), "L", producto)
                                        ? producto["PRO_DESCRIPCION"].toText()
                                        : std::string());
    LlenarTiposGrano(MDBCCodigoTipoGrano, true);
    LlenarVariedades(MDBCCodigoVariedad);
    // Selection comes after the lists are filled. A null column looks for -1, and if no item ends
    // up selected, ValidarFormulario asks for a choice before saving.
    ElegirItem(MDBCCodigoTipoGrano, r["CAR_CODIGOTIPOGRANO"].toInt32Or(-1));
    ElegirItem(MDBCCodigoVariedad, r["CAR_CODIGOVARIEDAD"].toInt32Or(-1));
    return true;
}

// Returns false in every case, so a check can warn, move the focus and fail in a single return.
bool MFRMNovedadesCargas::Avisar(const char* mensaje, ui::Control& campo) {
    host().msgBox(mensaje, ui::msg::Exclamation, "Advertencia");
    campo.setFocus();
    return false;
}

// Checks run in order and the first failure ends them, so the user sees one message at a time.
// These tests repeat part of the work of the field handlers because a box never visited has not
// been validated: in an addition the codes still stand at 0.
bool MFRMNovedadesCargas::ValidarFormulario() {
    if (os::Trim(FTXTDescripcionCarga.text()).empty())
        return Avisar("Debe Informar una Descripción", FTXTDescripcionCarga);
    if (Entero(FPLICodigoTipoCarga) == 0)
        return Avisar("Debe Informar un Tipo de Carga", FPLICodigoTipoCarga);
    // The DGI code is required only for load type 1: type 1 with code 0 is stopped here, while
    // type 2 with code 0 goes on to the product check.
    if (Entero(FPLICodigoDGI) == 0 && Entero(FPLICodigoTipoCarga) == 1)
        return Avisar("Debe Informar un Código de DGI", FPLICodigoDGI);
    if (Entero(FPLICodigoProducto) == 0) return Avisar("Debe Informar un Producto", FPLICodigoProducto);
    if (MDBCCodigoTipoGrano.listIndex() < 0)
        return Avisar("Debe Seleccionar un Tipo de Grano", MDBCCodigoTipoGrano);
    if (MDBCCodigoVariedad.listIndex() < 0)
        return Avisar("Debe Seleccionar una Variedad", MDBCCodigoVariedad);
    return true;
}

// Positions 1 to 16 of the call, the code first.
std::vector<db::Value> MFRMNovedadesCargas::Argumentos(const db::Value& codigo) const {
    // An empty decimal box is sent as 0.0, never as null; the test also keeps std::stod from
    // throwing on empty text.
    const auto decimal = [](const ui::Edit& e) {
        const std::string v = e.value();
        return db::Value(v.empty() ? 0.0 : std::stod(v));
    };
    // Order is the contract here, since the values carry no names. Types differ between similar
    // options: the analysis requirement goes as a boolean, the others as letters. The grain type
    // and variety are sent as 32-bit values, unlike the 16-bit codes typed in the boxes.
    return {codigo,
            db::Value(FTXTDescripcionCarga.text()),
            db::Value(Entero(FPLICodigoDGI)),
            db::Value(Entero(FPLICodigoTipoCarga)),
            db::Value(SOPTCosechaFina.value()     ? "F"
                      : SOPTCosechaGruesa.value() ? "G"
                                                  : "-"),
            decimal(FPDSPesoEspecifico),
            db::Value(SOPTAnalisisSi.value()),
            db::Value(SOPTStandard.value() ? "S" : "B"),
            decimal(FPDSAdicionalCereal),
            decimal(FPDSVolatilidad),
            db::Value(Entero(FPLICodigoProducto)),
            db::Value(SOPTOncaSi.value() ? "S" : "N"),
            db::Value(SOPTRomaneoSi.value() ? "S" : "N"),
            db::Value(static_cast<std::int32_t>(ValorElegido(MDBCCodigoTipoGrano))),
            db::Value(static_cast<std::int32_t>(ValorElegido(MDBCCodigoVariedad))),
            db::Value(FTXTCodigoCOT.text())};
}

// Sends 0 as the code, as the load has none yet, and adds four values to the sixteen, twenty in
// all. The identification goes between the "A" and the UEN, a place the modification call does not
// have.
bool MFRMNovedadesCargas::GrabarAlta() {
    std::vector<db::Value> a = Argumentos(db::Value(std::int16_t{0}));
    a.insert(a.end(), {db::Value("A"), db::Value(LOC_Identificacion), db::Value(s_.GLO_CodigoUEN),
                       db::Value(std::int16_t{1})});
    // Must come before the code is read: the session holds the new code only once the call has
    // succeeded. On failure the code box keeps its old content.
    if (!LlamarRDOEspecial("GrabarAlta", "Alta_Cargas", a)) return false;
    // The audit row names the code the load was given.
    FPLICodigoCarga.setText(std::to_string(s_.IdentificacionGrabada.toInt32Or(0)));
    return true;
}

// Takes the code from the locked box, so MostrarRegistro must have filled it. Three values are
// added and not four, nineteen in all, so the two argument lists cannot be exchanged.
bool MFRMNovedadesCargas::GrabarModificacion() {
    std::vector<db::Value> a = Argumentos(db::Value(Entero(FPLICodigoCarga)));
    a.insert(a.end(), {db::Value("M"), db::Value(s_.GLO_CodigoUEN), db::Value(std::int16_t{1})});
    return LlamarRDOEspecial("GrabarModificacion", "Modi_Cargas", a);
}

// Needs only the code of the load shown, so it skips Argumentos and sends four values: the code,
// the mode letter, the UEN and the closing 1.
bool MFRMNovedadesCargas::GrabarBaja() {
    return LlamarRDOEspecial("GrabarBaja", "Baja_Cargas",
                             {db::Value(Entero(FPLICodigoCarga)), db::Value("B"), db::Value(s_.GLO_CodigoUEN),
                              db::Value(std::int16_t{1})});
}

}  // namespace catalogs
