/*
 * Enters, edits and deletes one potential customer, and can open a current account for it. The
 * first activation copies GLO_Modo into modo_, picks the layout and then either prepares an empty
 * form ("A") or loads the row named by GLO_UenElegida and GLO_CodigoElegido. While the user moves
 * through the fields, the lost-focus handlers check each code and fill in its description, unless
 * the focus is going to Salir. Grabar validates the whole form, gathers it into a DatosPotencial
 * and passes that to GuardarPotencialCliente; the form hides only if the save succeeds. Lookups
 * opened on the way reuse the session's GLO_ fields, so GLO_Modo is put back after each borrowed
 * use and again on closing.
 */
#include "accounts/potential_customers/MFRMNovedadesPotencialesClientes.h"

#include "accounts/potential_customers/ZonaSegmento.h"
#include "accounts/potential_customers/posting/GrabarPotencialCliente.h"
#include "business/CodigosPostales.h"
#include "business/ValidadoresCodigo.h"
#include "data/FuncionesAPIs.h"
#include "data/Numeradores.h"
#include "forms/Aperturas.h"
#include "platform/os/Text.h"

#include <exception>

namespace accounts {

namespace {

constexpr const char* kAtencion = "Atención";
constexpr const char* kAdvertencia = "Advertencia";
// Both the UEN field's handler and the opening of the account ask for this numerator, so they
// agree on which foreign UENs can be used.
constexpr const char* kNumeradorCuentasSucursal = "NUMERADOR_CUENTAS";

// An empty box counts as 0, which the checks below treat as "not entered". The ranges set in the
// constructor keep the results small: a UEN of at most 9999 fits the int16 casts made by the
// callers, and a code of at most 999999 needs the int32 returned here.
std::int32_t entero(const ui::Edit& e) {
    const std::string v = e.value();
    return v.empty() ? 0 : std::stoi(v);
}

// A null column becomes an empty string, so an optional field loads as a blank box.
std::string textoDe(const db::RecordSet& rs, const char* campo) {
    return rs[campo].isNull() ? std::string() : rs[campo].toText();
}

// Null and a stored 0 give the same result here. Where the difference matters, as with the segment
// and the zone, the caller tests isNull itself.
std::int32_t enteroDe(const db::RecordSet& rs, const char* campo) {
    return rs[campo].isNull() ? 0 : rs[campo].toInt32();
}

// A stored date as the date box shows it.
std::string fechaDe(const db::RecordSet& rs, const char* campo) {
    // Returns an empty text for null, so the date box is left blank instead of showing a made-up
    // date.
    if (rs[campo].isNull()) return {};
    return rs[campo].toDate().ddmmyyyy();
}

}  // namespace

// Builds the static part of the form: captions, rows, limits and handlers. Nothing is read from
// the database here, because the mode and the layout are settled only at the first activation.
MFRMNovedadesPotencialesClientes::MFRMNovedadesPotencialesClientes(data::Session& s)
    : forms::Formulario(s.host, "MFRMNovedadesPotencialesClientes"), s_(s) {
    setCaption("Novedades de Potenciales Clientes");
    setBorderStyle(BorderStyle::FixedDialog);
    setMinButton(false);
    setMaxButton(false);
    setStartPosition(StartPosition::CenterOwner);
    // The form has to see the keys before its controls do for Enter to act as Tab. Moving on with
    // Enter therefore also fires the lost-focus checks.
    setKeyPreview(true);
    onKeyPress = [this](int& key) { enterAsTab(key); };
    FTXTFoco.setTabIndex(0);
    FTXTFoco.setWidthChars(1);
    int fila = 1;
    // Puts a label and its fields on the same row and then advances fila, which is captured by
    // reference, so the order of the calls is the order on screen. The 22 calls fill rows 1 to 22;
    // the account check box and its button then share row 23, and Grabar and Salir row 24.
    auto par = [&](ui::Label& l, const char* caption, std::initializer_list<ui::Control*> campos) {
        l.setCaption(caption);
        l.setLayoutRow(fila);
        for (ui::Control* c : campos) c->setLayoutRow(fila);
        ++fila;
    };
    par(MLBLUen, "Uen:", {&FPLIUENPotencialCliente, &FPLICodigoPotencialCliente});
    par(MLBLRazonSocial, "Potencial Cliente:", {&FTXTRazonSocialPotencialCliente});
    par(MLBLCalle, "Calle", {&FTXTCalle});
    par(MLBLNumero, "Número", {&FPLINumero});
    par(MLBLBloque, "Bloque", {&FTXTBloque});
    par(MLBLPiso, "Piso", {&FTXTPiso});
    par(MLBLDepto, "Dpto", {&FTXTDepto});
    par(MLBLCpostal, "C.Postal", {&FTXTCpostal});
    par(MLBLCiudad, "Ciudad", {&FTXTCiudad, &FPLITelediscado});
    par(MLBLTelefono, "Teléfono:", {&FTXTTelefono});
    par(MLBLCelular, "Celular:", {&FTXTCelular});
    par(MLBLCorreo, "E-mail:", {&FTXTCorreoElectronico});
    par(MLBLVendedor, "Vendedor:", {&FPLIUENVendedor, &FPLICodigoVendedor, &FTXTRazonSocialVendedor});
    par(MLBLAsesor, "Asesor:", {&FPLICodigoAsesor, &FTXTRazonSocialAsesor});
    par(MLBLRepresentante, "Representante:", {&FTXTRepresentante});
    par(MLBLPuntaje, "Puntaje:", {&FPLIPuntaje, &SCHKExclusivo});
    par(MLBLTipoCliente, "Tipo Cliente: ", {&MDBCTipoCliente});
    par(MLBLSegmento, "Segmento:", {&FPLICodigoActividad, &FTXTDescripcionActividad});
    par(MLBLZona, "Zona:", {&FPLICodigoUbicacion, &FTXTDescripcionUbicacion});
    par(MLBLFechaNacimiento, "Fecha Nacimiento:", {&FPDTFechaNacimiento});
    par(MLBLConyuge, "Cónyuge:", {&FTXTNombreConyuge});
    par(MLBLFechaNacimientoConyuge, "Fecha Nacimiento:", {&FPDTFechaNacimientoConyuge});
    SCHKPoseeCtaCte.setLayoutRow(fila);
    SCMDAbrirCtaCte.setLayoutRow(fila++);
    SCMDGrabar.setLayoutRow(fila);
    SCMDSalir.setLayoutRow(fila);

    // These limits support the narrowing casts further down: 9999 fits an int16, while customer
    // codes and street numbers up to 999999 do not and are kept as int32.
    FPLIUENPotencialCliente.setRange("0", "9999");
    FPLICodigoPotencialCliente.setRange("0", "999999");
    FPLINumero.setRange("0", "999999");
    FPLIUENVendedor.setRange("0", "9999");
    FPLICodigoVendedor.setRange("0", "99999");
    FPLIPuntaje.setRange("0", "99999");
    FPLICodigoAsesor.setRange("0", "99999");
    FPLICodigoActividad.setRange("0", "9999");
    FPLICodigoUbicacion.setRange("0", "9999");
    FTXTRazonSocialPotencialCliente.setMaxLength(60);
    FTXTRazonSocialPotencialCliente.setWidthChars(40);
    FTXTCalle.setMaxLength(40);
    FTXTCalle.setWidthChars(30);
    for (ui::TextBox* t : {&FTXTBloque, &FTXTPiso, &FTXTDepto}) t->setMaxLength(5);
    FTXTCpostal.setMaxLength(8);
    FTXTTelefono.setMaxLength(30);
    FTXTCelular.setMaxLength(30);
    FTXTCorreoElectronico.setMaxLength(60);
    FTXTCorreoElectronico.setWidthChars(40);
    FTXTRepresentante.setMaxLength(40);
    FTXTNombreConyuge.setMaxLength(40);
    // These fields show what a lookup or a validation found, so they are read-only and skipped by
    // Tab. Code fills them through setText.
    for (ui::Edit* e :
         {static_cast<ui::Edit*>(&FTXTCiudad), static_cast<ui::Edit*>(&FPLITelediscado),
          static_cast<ui::Edit*>(&FTXTRazonSocialVendedor), static_cast<ui::Edit*>(&FTXTRazonSocialAsesor),
          static_cast<ui::Edit*>(&FTXTDescripcionActividad),
          static_cast<ui::Edit*>(&FTXTDescripcionUbicacion)}) {
        Bloquear(*e, true);
        e->setTabStop(false);
    }
    FTXTCiudad.setWidthChars(30);
    FTXTRazonSocialVendedor.setWidthChars(30);
    FTXTRazonSocialAsesor.setWidthChars(30);
    SCHKExclusivo.setCaption("&Exclusivo");
    MDBCTipoCliente.setStyle(ui::ComboBox::Style::DropDownList);
    MDBCTipoCliente.setWidthChars(14);
    // The loaded record selects its type by the position that IndiceTipoCliente returns, so the
    // items must stay in the order that function counts in.
    for (const char* t : kTiposCliente) MDBCTipoCliente.addItem(t);
    SCHKPoseeCtaCte.setCaption("Posee Cuenta Corriente Abierta");
    // Disabled because it only reports whether an account exists. Code sets it, and the edit and
    // delete paths read it back as that fact.
    SCHKPoseeCtaCte.setEnabled(false);
    SCMDAbrirCtaCte.setCaption("&Abrir Cta.Cte.");
    SCMDGrabar.setCaption("&Grabar");
    SCMDSalir.setCaption("&Salir");

    onActivate = [this] { Form_Activate(); };
    FTXTFoco.onGotFocus = [this] { FTXTFoco_GotFocus(); };
    FPLIUENPotencialCliente.onGotFocus = [this] { FPLIUENPotencialCliente_GotFocus(); };
    FPLIUENPotencialCliente.onLostFocus = [this] { FPLIUENPotencialCliente_LostFocus(); };
    FPLICodigoPotencialCliente.onLostFocus = [this] { FPLICodigoPotencialCliente_LostFocus(); };
    // A required text sends the focus back while it is blank, and spaces alone count as blank.
    // SaleASalir is tested first, otherwise the user could not leave an empty form through Salir.
    FTXTRazonSocialPotencialCliente.onLostFocus = [this] {
        if (!SaleASalir() && os::Trim(FTXTRazonSocialPotencialCliente.text()).empty())
            FTXTRazonSocialPotencialCliente.setFocus();
    };
    FTXTCalle.onLostFocus = [this] {
        if (!SaleASalir() && os::Trim(FTXTCalle.text()).empty()) FTXTCalle.setFocus();
    };
    FTXTCpostal.onLostFocus = [this] { FTXTCpostal_LostFocus(); };
    FPLIUENVendedor.onLostFocus = [this] { FPLIUENVendedor_LostFocus(); };
    FPLICodigoVendedor.onLostFocus = [this] {
        if (!SaleASalir() && !ValidarVendedorCampo()) FPLICodigoVendedor.setFocus();
    };
    FPLICodigoAsesor.onLostFocus = [this] { FPLICodigoAsesor_LostFocus(); };
    FPLICodigoActividad.onLostFocus = [this] { FPLICodigoActividad_LostFocus(); };
    FPLICodigoUbicacion.onLostFocus = [this] { FPLICodigoUbicacion_LostFocus(); };
    SCMDGrabar.onClick = [this] { SCMDGrabar_Click(); };
    SCMDSalir.onClick = [this] { SCMDSalir_Click(); };
    SCMDAbrirCtaCte.onClick = [this] { SCMDAbrirCtaCte_Click(); };
}

// Lets the opener set values by name before the form is shown. Two names are plain members; any
// other name is looked up among the controls, and the kind of control decides the meaning of the
// value: text for an edit, checked state for a check box, visibility for a button. Returns false
// for an unknown name or another kind of control.
bool MFRMNovedadesPotencialesClientes::AsignarPropiedad(std::string_view nombre, const db::Value& valor) {
    if (nombre == "PrimeraActivacion") {
        PrimeraActivacion = valor.toBoolOr(false);
        return true;
    }
    if (nombre == "LOC_CODIGOPOSTAL") {
        // This is the internal postal code, not the official one typed in FTXTCpostal. Validation
        // needs both, so an opener that prefills the text must also pass this value.
        LOC_CODIGOPOSTAL = valor.isNull() ? std::int16_t{0} : valor.toInt16();
        return true;
    }
    // The account edit form's "&Alta Pot. Cliente" fills the controls by name.
    ui::Control* c = findControl(std::string(nombre));
    if (!c) return false;
    if (auto* e = dynamic_cast<ui::Edit*>(c)) {
        e->setText(valor.toText());
        // Locking the UEN also marks the form as prefilled: PrepararAltaPotencial then leaves the
        // defaults out, the UEN handlers return at once and the first focus goes to the name.
        if (e == &FPLIUENPotencialCliente) Bloquear(*e, true);
    } else if (auto* k = dynamic_cast<ui::CheckBox*>(c)) {
        k->setValue(valor.toBoolOr(false));
    } else if (auto* b = dynamic_cast<ui::Button*>(c)) {
        b->setVisible(valor.toBoolOr(false));
    } else {
        return false;
    }
    return true;
}

// The read-only state set here is more than appearance. Several handlers test readOnly() to decide
// whether the field is the user's to fill, so locking a field also switches off its checks.
void MFRMNovedadesPotencialesClientes::Bloquear(ui::Edit& campo, bool bloqueado) {
    campo.setReadOnly(bloqueado);
    campo.setBackColor(bloqueado ? ui::colors::ReadOnlyGreen : ui::colors::White);
}

// Relies on the active control already being the one that receives the focus when a lost-focus
// handler runs. Handlers that would pull the focus back or open a lookup ask this first, so Salir
// stays reachable with invalid data on screen.
bool MFRMNovedadesPotencialesClientes::SaleASalir() const {
    return activeControl() == &SCMDSalir;
}

// Runs its body once, although activation can happen again, for example when a lookup closes;
// clearing the flag first prevents a reload over what the user typed.
void MFRMNovedadesPotencialesClientes::Form_Activate() {
    if (!PrimeraActivacion) return;
    PrimeraActivacion = false;
    // The mode is kept in a member because GLO_Modo is shared and changes to "S" while a lookup is
    // open. From here on the form decides by modo_, not by the session.
    modo_ = s_.GLO_Modo;
    const bool ok = forms::ConManejoError(host(), false, [&] {
        // The layout must be known before anything else: MostrarDiseno shows fields by it, and
        // LlenarPotencialCliente passes it to the read and picks the columns by it.
        zonaSegmento_ = DisenoZonaSegmento(s_);
        MostrarDiseno();
        if (modo_ == "A") {
            PrepararAltaPotencial();
            return true;
        }
        if (!LlenarPotencialCliente()) return false;
        if (modo_ == "M") {
            PrepararModificacionPotencial();
            SCMDGrabar.setCaption("&Aceptar");
        } else if (modo_ == "B") {
            // Has to follow the load, since it reads the account check box that
            // LlenarPotencialCliente sets. A refusal leaves Grabar disabled, and the focus choice
            // below then falls on Salir.
            VerificarBaja();
            DeshabilitarPotencialCliente();
            SCMDGrabar.setCaption("&Borrar");
        }
        return true;
    });
    // A row or postal code that could not be read ends the form here, before the user can work on
    // half-filled fields.
    if (!ok) {
        CerrarPotencialCliente();
        return;
    }
    if (modo_ == "A")
        (FPLIUENPotencialCliente.readOnly() ? static_cast<ui::Control&>(FTXTRazonSocialPotencialCliente)
                                            : FPLIUENPotencialCliente)
            .setFocus();
    else
        (SCMDGrabar.enabled() ? SCMDGrabar : SCMDSalir).setFocus();
}

// Switches between two sets of fields. With zonaSegmento_ the type, segment and zone replace the
// score, the exclusive mark and the spouse's name. The spouse's birth date is not switched and
// stays visible in both layouts.
void MFRMNovedadesPotencialesClientes::MostrarDiseno() {
    for (ui::Control* c : {static_cast<ui::Control*>(&MLBLPuntaje), static_cast<ui::Control*>(&FPLIPuntaje),
                           static_cast<ui::Control*>(&SCHKExclusivo)})
        c->setVisible(!zonaSegmento_);
    for (ui::Control* c :
         {static_cast<ui::Control*>(&MLBLTipoCliente), static_cast<ui::Control*>(&MDBCTipoCliente),
          static_cast<ui::Control*>(&MLBLSegmento), static_cast<ui::Control*>(&FPLICodigoActividad),
          static_cast<ui::Control*>(&FTXTDescripcionActividad), static_cast<ui::Control*>(&MLBLZona),
          static_cast<ui::Control*>(&FPLICodigoUbicacion),
          static_cast<ui::Control*>(&FTXTDescripcionUbicacion)})
        c->setVisible(zonaSegmento_);
    MLBLConyuge.setVisible(!zonaSegmento_);
    FTXTNombreConyuge.setVisible(!zonaSegmento_);
}

// A read-only UEN means the opener has already filled the form, so the defaults below would
// overwrite its data and are skipped.
void MFRMNovedadesPotencialesClientes::PrepararAltaPotencial() {
    if (!FPLIUENPotencialCliente.readOnly()) {
        FPLIUENPotencialCliente.setText(std::to_string(s_.GLO_UenProceso));
        FPLICodigoPotencialCliente.setText("0");
        Bloquear(FPLICodigoPotencialCliente, true);
        // The session's seller is proposed only when both halves of its key are set. Otherwise the
        // UEN in process is proposed with seller 0, which validation later refuses, so the user
        // has to enter one.
        if (s_.GLO_UenVendedor != 0 && s_.GLO_CodigoVendedor != 0) {
            FPLIUENVendedor.setText(std::to_string(s_.GLO_UenVendedor));
            FPLICodigoVendedor.setText(std::to_string(s_.GLO_CodigoVendedor));
        } else {
            FPLIUENVendedor.setText(std::to_string(s_.GLO_UenProceso));
            FPLICodigoVendedor.setText("0");
        }
        SCHKPoseeCtaCte.setValue(false);
        SCHKPoseeCtaCte.setVisible(false);
        SCMDAbrirCtaCte.setVisible(false);
    }
    // Only a complete key is checked, to bring the seller's name. With seller 0, the default
    // without a session seller, the check would fail before the user had entered anything. The
    // result is not used: a failure just leaves the name unfilled.
    if (entero(FPLIUENVendedor) != 0 && entero(FPLICodigoVendedor) != 0) ValidarVendedorCampo();
}

void MFRMNovedadesPotencialesClientes::PrepararModificacionPotencial() {
    Bloquear(FPLIUENPotencialCliente, true);
    Bloquear(FPLICodigoPotencialCliente, true);
    // A potential customer with an account keeps the identity the account has.
    if (SCHKPoseeCtaCte.value()) SFRMPotencial.setEnabled(false);
}

void MFRMNovedadesPotencialesClientes::DeshabilitarPotencialCliente() {
    SFRMContenedor.setEnabled(false);
}

// Fills every field from the chosen row and returns false, after a message, when the row or its
// postal code cannot be found. Form_Activate closes the form on false.
bool MFRMNovedadesPotencialesClientes::LlenarPotencialCliente() {
    db::RecordSet rs = LeerPotencialCliente(s_, s_.GLO_UenElegida, s_.GLO_CodigoElegido, zonaSegmento_);
    if (rs.eof()) {
        host().msgBox("No se Puede Leer el Registro Seleccionado", ui::msg::Critical, kAdvertencia);
        return false;
    }
    FPLIUENPotencialCliente.setText(rs["PCL_UENCLIENTEPOTENCIAL"].toText());
    FPLICodigoPotencialCliente.setText(rs["PCL_CODIGOCLIENTEPOTENCIAL"].toText());
    FTXTRazonSocialPotencialCliente.setText(textoDe(rs, "PCL_RAZONSOCIAL"));
    FTXTCalle.setText(textoDe(rs, "PCL_CALLE"));
    FPLINumero.setText(std::to_string(enteroDe(rs, "PCL_NUMERO")));
    FTXTBloque.setText(textoDe(rs, "PCL_BLOQUE"));
    FTXTPiso.setText(textoDe(rs, "PCL_PISO"));
    FTXTDepto.setText(textoDe(rs, "PCL_DEPTO"));
    // The potential customer stores only the internal postal code. The official code, city,
    // dialling code and province come from this second read, and a null code is looked up as 0.
    db::RecordSet cp =
        LeerCodigoPostalPotencial(s_, static_cast<std::int16_t>(enteroDe(rs, "PCL_CODIGOPOSTAL")));
    if (cp.eof()) {
        host().msgBox("No existe el Codigo Postal que indica la cuenta", ui::msg::Critical, kAtencion);
        return false;
    }
    FTXTCpostal.setText(textoDe(cp, "CPT_CODIGOOFICIAL"));
    FTXTCiudad.setText(textoDe(cp, "CPT_DESCRIPCION"));
    FPLITelediscado.setText(std::to_string(enteroDe(cp, "CPT_CODIGOTELEDISCADO")));
    LOC_CODIGOPOSTAL = cp["CPT_CODIGO"].toInt16();
    provincia_ = static_cast<std::int16_t>(enteroDe(cp, "CPT_PROVINCIA"));
    FTXTTelefono.setText(textoDe(rs, "PCL_TELEFONO"));
    FTXTCelular.setText(textoDe(rs, "PCL_CELULAR"));
    FTXTCorreoElectronico.setText(textoDe(rs, "PCL_EMAIL"));
    const std::int16_t uenVendedor = static_cast<std::int16_t>(enteroDe(rs, "PCL_UENVENDEDOR"));
    const std::int32_t vendedor = enteroDe(rs, "PCL_CODIGOVENDEDOR");
    FPLIUENVendedor.setText(std::to_string(uenVendedor));
    FPLICodigoVendedor.setText(std::to_string(vendedor));
    db::RecordSet v;
    // A seller that fails validation does not stop the load: the code stays on screen with a blank
    // name, so an old record can still be opened.
    FTXTRazonSocialVendedor.setText(business::ValidarVendedor(s_, uenVendedor, vendedor, "L", modo_, v)
                                        ? textoDe(v, "VEN_RAZONSOCIAL")
                                        : "");
    const std::int32_t asesor = enteroDe(rs, "PCL_CODIGOASESOR");
    FPLICodigoAsesor.setText(std::to_string(asesor));
    db::RecordSet a;
    // Adviser 0 means none and is not looked up. Advisers are validated as sellers with UEN 0,
    // here and in FPLICodigoAsesor_LostFocus alike.
    FTXTRazonSocialAsesor.setText(asesor != 0 && business::ValidarVendedor(s_, 0, asesor, "L", modo_, a)
                                      ? textoDe(a, "VEN_RAZONSOCIAL")
                                      : "");
    FPLIPuntaje.setText(std::to_string(enteroDe(rs, "PCL_PUNTAJE")));
    FPDTFechaNacimiento.setText(fechaDe(rs, "PCL_FECHANACIMIENTO"));
    // PCL_NOMBRECONYUGE serves both layouts: it holds the spouse's name in one and the customer
    // type in the other. Datos writes it by the same flag, and the two must stay in step or a type
    // would be stored as a name.
    if (!zonaSegmento_) {
        FTXTNombreConyuge.setText(textoDe(rs, "PCL_NOMBRECONYUGE"));
    } else {
        MDBCTipoCliente.setListIndex(IndiceTipoCliente(textoDe(rs, "PCL_NOMBRECONYUGE")));
        // The remembered value is set only when the column is not null, so the save can tell "had
        // none" from a stored code. If segment 12 is loaded and the user enters 15, Datos carries
        // SegmentoRecordado 12 and Segmento 15. The zone works the same way.
        if (!rs["CEC_CAMPANIA"].isNull()) {
            segmentoRecordado_ = rs["CEC_CAMPANIA"].toInt32();
            FPLICodigoActividad.setText(std::to_string(*segmentoRecordado_));
            FTXTDescripcionActividad.setText(DescripcionActividad(s_, *segmentoRecordado_).value_or(""));
        }
        if (!rs["CEC_ESTABLECIMIENTO"].isNull()) {
            zonaRecordada_ = rs["CEC_ESTABLECIMIENTO"].toInt32();
            FPLICodigoUbicacion.setText(std::to_string(*zonaRecordada_));
            FTXTDescripcionUbicacion.setText(DescripcionZona(s_, *zonaRecordada_).value_or(""));
        }
    }
    FPDTFechaNacimientoConyuge.setText(fechaDe(rs, "PCL_FECHANACIMCONYUGE"));
    SCHKExclusivo.setValue(textoDe(rs, "PCL_EXCLUSIVO") == "S");
    FTXTRepresentante.setText(textoDe(rs, "PCL_REPRESENTANTE"));
    // An account can be opened only while none exists, so the button is the opposite of the check
    // box. The key is the one chosen in the session, the same one the row was read with.
    const bool cuenta = TieneCuentaCorriente(s_, s_.GLO_UenElegida, s_.GLO_CodigoElegido);
    SCHKPoseeCtaCte.setValue(cuenta);
    SCMDAbrirCtaCte.setEnabled(!cuenta);
    return true;
}

// Tests the three obstacles independently, so a customer with an account and interviews gets both
// messages. One refusal is enough to disable Grabar, and no later test enables it again.
void MFRMNovedadesPotencialesClientes::VerificarBaja() {
    const std::int16_t uen = s_.GLO_UenElegida;
    const std::int32_t codigo = s_.GLO_CodigoElegido;
    auto rechazo = [&](const char* mensaje) {
        host().msgBox(mensaje, ui::msg::Critical, kAdvertencia);
        SCMDGrabar.setEnabled(false);
    };
    if (SCHKPoseeCtaCte.value()) rechazo("No se puede Eliminar, posee Cuenta Corriente");
    if (ContarEntrevistas(s_, uen, codigo) > 0) rechazo("No se puede Eliminar, posee Entrevistas Realizadas");
    if (ContarObjetivos(s_, uen, codigo) > 0) rechazo("No se puede Eliminar, posee Objetivos Cargados");
}

// This box is first in the tab order and passes the focus on to the first field that can be used
// in the current mode. When editing a customer with an account, SFRMPotencial is disabled, so the
// focus goes to the representative instead.
void MFRMNovedadesPotencialesClientes::FTXTFoco_GotFocus() {
    if (modo_ == "A")
        FPLIUENPotencialCliente.setFocus();
    else if (modo_ == "M")
        (SFRMPotencial.enabled() ? static_cast<ui::Control&>(FTXTRazonSocialPotencialCliente)
                                 : FTXTRepresentante)
            .setFocus();
    else
        SCMDSalir.setFocus();
}

// Coming back to the UEN starts the key again: the UEN in process is proposed and the code returns
// to 0, so a code typed for another UEN is not carried over.
void MFRMNovedadesPotencialesClientes::FPLIUENPotencialCliente_GotFocus() {
    if (modo_ != "A" || FPLIUENPotencialCliente.readOnly()) return;
    FPLIUENPotencialCliente.setText(std::to_string(s_.GLO_UenProceso));
    FPLICodigoPotencialCliente.setText("0");
}

// Decides how the new customer gets its code. For the own UEN the code stays 0 and locked. For
// another UEN with its own numerator, the next number goes to TagCodigo and the code stays locked.
// For any other UEN the user must confirm and type the code, which is refused while another UEN is
// simulated.
void MFRMNovedadesPotencialesClientes::FPLIUENPotencialCliente_LostFocus() {
    if (modo_ != "A" || FPLIUENPotencialCliente.readOnly() || SaleASalir()) return;
    forms::ConManejoError(host(), false, [&] {
        // A number obtained for a previously entered UEN must not count for the new one, because
        // validation accepts a code of 0 whenever TagCodigo is filled.
        TagCodigo.clear();
        std::int16_t uen = static_cast<std::int16_t>(entero(FPLIUENPotencialCliente));
        if (!NombreUen(s_, uen)) {
            forms::Apertura a{s_, "MFRMGrillaUen"};
            a.propiedades.emplace_back("PrimeraActivacion", db::Value(true));
            // The lookup needs GLO_Modo "S" to return a choice. The old value is put back right
            // after the call, before the result is examined, so each path out of here leaves the
            // session as it was.
            const std::string modo = s_.GLO_Modo;
            s_.GLO_Modo = "S";
            const bool abierta = forms::AbrirFormulario(a);
            s_.GLO_Modo = modo;
            if (!abierta || a.resultado["Numerouen"].isNull()) {
                FPLIUENPotencialCliente.setFocus();
                return false;
            }
            uen = a.resultado["Numerouen"].toInt16();
            FPLIUENPotencialCliente.setText(std::to_string(uen));
        }
        FPLICodigoPotencialCliente.setText("0");
        Bloquear(FPLICodigoPotencialCliente, true);
        if (uen == s_.GLO_CodigoUEN) {
            FTXTRazonSocialPotencialCliente.setFocus();
            return true;
        }
        if (data::ExisteNumeradorSucursal(s_, uen, kNumeradorCuentasSucursal)) {
            TagCodigo =
                std::to_string(data::ObtenerProximoNumeroSucursal(s_, uen, kNumeradorCuentasSucursal));
            FTXTRazonSocialPotencialCliente.setFocus();
            return true;
        }
        if (data::SimulaOtraUen(s_)) {
            host().msgBox("Mientras simula otra Uen no se puede realizar la operación solicitada",
                          ui::msg::Critical, kAtencion);
            FPLIUENPotencialCliente.setFocus();
            return false;
        }
        if (host().msgBox("Usted está a punto de ingresar una cuenta de otra UEN. Está correcto..?",
                          ui::msg::YesNo | ui::msg::DefaultButton2 | ui::msg::Exclamation,
                          kAtencion) == ui::MsgResult::Yes) {
            Bloquear(FPLICodigoPotencialCliente, false);
            FPLICodigoPotencialCliente.setFocus();
        } else {
            FPLIUENPotencialCliente.setFocus();
        }
        return true;
    });
}

// Active only once the UEN handler has unlocked the code, that is, after the user confirmed an
// account of another UEN. A code of 0 returns the focus to the field, since no number will be
// assigned in that case.
void MFRMNovedadesPotencialesClientes::FPLICodigoPotencialCliente_LostFocus() {
    if (modo_ != "A" || FPLICodigoPotencialCliente.readOnly() || SaleASalir()) return;
    forms::ConManejoError(host(), false, [&] {
        const std::int32_t codigo = entero(FPLICodigoPotencialCliente);
        if (codigo == 0) {
            FPLICodigoPotencialCliente.setFocus();
            return false;
        }
        if (ExistePotencialCliente(s_, static_cast<std::int16_t>(entero(FPLIUENPotencialCliente)), codigo)) {
            host().msgBox("El Cliente Potencial Ingresado Ya Existe", ui::msg::Exclamation, kAdvertencia);
            FPLIUENVendedor.setFocus();
        }
        return true;
    });
}

// Copies the lookup's choice out of the session straight away, because those GLO_ fields are
// shared. The internal code and the province have no box of their own and live only in members
// until Datos collects them. A blank dialling code is shown as "0".
void MFRMNovedadesPotencialesClientes::TomarCodigoPostalElegido() {
    LOC_CODIGOPOSTAL = s_.GLO_CodigoPostalElegido;
    FTXTCpostal.setText(s_.GLO_CodigoOficialElegido);
    FTXTCiudad.setText(s_.GLO_DescripcionElegida);
    FPLITelediscado.setText(
        os::Trim(s_.GLO_TelediscadoElegido).empty() ? "0" : os::Trim(s_.GLO_TelediscadoElegido));
    provincia_ = s_.GLO_ProvinciaElegida;
}

void MFRMNovedadesPotencialesClientes::FTXTCpostal_LostFocus() {
    if (SaleASalir() || FTXTCpostal.readOnly()) return;
    forms::ConManejoError(host(), false, [&] {
        const std::string oficial = os::Trim(FTXTCpostal.text());
        // "0" is treated like an empty box: there is no message about a missing code, and the
        // lookup gets an empty text instead of the "0".
        const bool vacio = oficial.empty() || oficial == "0";
        if (!vacio && !ExisteCodigoOficial(s_, oficial))
            host().msgBox("Código Postal inexistente", ui::msg::Critical, kAtencion);
        // One official code is taken at once; none or several open the lookup.
        if (business::ElegirCodigoPostalOficial(s_, vacio ? std::string() : oficial))
            TomarCodigoPostalElegido();
        return true;
    });
}

void MFRMNovedadesPotencialesClientes::FPLIUENVendedor_LostFocus() {
    if (SaleASalir()) return;
    forms::ConManejoError(host(), false, [&] {
        db::RecordSet rs;
        // ValidarUen hands back the record in rs, and the box is rewritten from it, so the screen
        // shows the UEN that was accepted and not necessarily the one typed.
        if (!business::ValidarUen(s_, static_cast<std::int16_t>(entero(FPLIUENVendedor)), "V", modo_, rs)) {
            FPLIUENVendedor.setFocus();
            return false;
        }
        FPLIUENVendedor.setText(rs["UEN_CODIGO"].toText());
        if (entero(FPLICodigoVendedor) != 0) FPLICodigoVendedor.setFocus();
        return true;
    });
}

// Checks the seller by UEN and code together and rewrites both boxes and the name from the record
// found. It does not move the focus: the lost-focus handler does that on false, while
// PrepararAltaPotencial ignores the result.
bool MFRMNovedadesPotencialesClientes::ValidarVendedorCampo() {
    return forms::ConManejoError(host(), false, [&] {
        db::RecordSet rs;
        if (!business::ValidarVendedor(s_, static_cast<std::int16_t>(entero(FPLIUENVendedor)),
                                       entero(FPLICodigoVendedor), "V", modo_, rs))
            return false;
        FPLIUENVendedor.setText(rs["VEN_UENVENDEDOR"].toText());
        FPLICodigoVendedor.setText(rs["VEN_CODIGOVENDEDOR"].toText());
        FTXTRazonSocialVendedor.setText(textoDe(rs, "VEN_RAZONSOCIAL"));
        return true;
    });
}

void MFRMNovedadesPotencialesClientes::FPLICodigoAsesor_LostFocus() {
    if (SaleASalir()) return;
    // The adviser is optional, unlike the seller: 0 is accepted and clears the name, so that of a
    // previous adviser does not remain beside it.
    if (entero(FPLICodigoAsesor) == 0) {
        FTXTRazonSocialAsesor.setText("");
        return;
    }
    const bool ok = forms::ConManejoError(host(), false, [&] {
        db::RecordSet rs;
        if (!business::ValidarVendedor(s_, 0, entero(FPLICodigoAsesor), "V", modo_, rs)) return false;
        FPLICodigoAsesor.setText(rs["VEN_CODIGOVENDEDOR"].toText());
        FTXTRazonSocialAsesor.setText(textoDe(rs, "VEN_RAZONSOCIAL"));
        return true;
    });
    if (!ok) FPLICodigoAsesor.setFocus();
}

void MFRMNovedadesPotencialesClientes::FPLICodigoActividad_LostFocus() {
    // The segment exists only in the zone-and-segment layout; in the other one the field is hidden
    // and no lookup may appear for it.
    if (SaleASalir() || !zonaSegmento_) return;
    forms::ConManejoError(host(), false, [&] {
        TomarActividad(s_, entero(FPLICodigoActividad), FPLICodigoActividad, FTXTDescripcionActividad);
        return true;
    });
}

void MFRMNovedadesPotencialesClientes::FPLICodigoUbicacion_LostFocus() {
    if (SaleASalir() || !zonaSegmento_) return;
    forms::ConManejoError(host(), false, [&] {
        TomarZona(s_, entero(FPLICodigoUbicacion), FPLICodigoUbicacion, FTXTDescripcionUbicacion,
                  "Tabla de Zonas");
        return true;
    });
}

// Repeats the required checks at save time, because the field handlers do not run for fields never
// visited. It stops at the first failure, shows its message and puts the focus on the field
// concerned. A deletion passes unchecked, as its obstacles were tested on opening.
bool MFRMNovedadesPotencialesClientes::ValidarPotencialCliente() {
    if (modo_ == "B") return true;
    auto falla = [&](const char* mensaje, const char* titulo, ui::Control& campo) {
        host().msgBox(mensaje, ui::msg::Exclamation, titulo);
        campo.setFocus();
        return false;
    };
    // A code of 0 is acceptable for the own UEN, or when a numerator has supplied TagCodigo. With
    // own UEN 1, entering UEN 2 with code 0 passes if TagCodigo is "57" and fails if it is empty;
    // UEN 2 with a typed code 300 passes either way.
    if (entero(FPLIUENPotencialCliente) != s_.GLO_CodigoUEN && entero(FPLICodigoPotencialCliente) == 0 &&
        TagCodigo.empty())
        return falla(
            "Para Potenciales Clientes de otras uen, debe ingresar el código de la uen y el numero de "
            "cuenta.",
            kAtencion, FPLIUENPotencialCliente);
    if (os::Trim(FTXTRazonSocialPotencialCliente.text()).empty())
        return falla("Debe Informar una Razon Social", kAdvertencia, FTXTRazonSocialPotencialCliente);
    if (os::Trim(FTXTCalle.text()).empty())
        return falla("Debe Informar un Domicilio", kAdvertencia, FTXTCalle);
    // The text alone is not enough: it is LOC_CODIGOPOSTAL that goes into the data, and it stays 0
    // until a postal code has been loaded, chosen or passed in.
    if (os::Trim(FTXTCpostal.text()).empty() || LOC_CODIGOPOSTAL == 0)
        return falla("Debe Informar un Código Postal", kAdvertencia, FTXTCpostal);
    if (entero(FPLICodigoVendedor) == 0)
        return falla("Debe Informar un Vendedor", kAdvertencia, FPLIUENVendedor);
    if (!zonaSegmento_) return true;
    if (os::Trim(MDBCTipoCliente.text()).empty())
        return falla("Debe Informar un Tipo de Cliente", kAdvertencia, MDBCTipoCliente);
    if (entero(FPLICodigoActividad) == 0)
        return falla("Debe Informar un Segmento", kAdvertencia, FPLICodigoActividad);
    if (entero(FPLICodigoUbicacion) == 0)
        return falla("Debe Informar una Ubicación", kAdvertencia, FPLICodigoUbicacion);
    return true;
}

// Takes a snapshot of the screen, unvalidated, for both the save and the opening of the account.
// Fields hidden by the layout are collected too, so the receiver needs the layout flag to know
// which ones count.
DatosPotencial MFRMNovedadesPotencialesClientes::Datos() const {
    DatosPotencial p;
    p.Uen = static_cast<std::int16_t>(entero(FPLIUENPotencialCliente));
    p.Codigo = entero(FPLICodigoPotencialCliente);
    p.RazonSocial = FTXTRazonSocialPotencialCliente.text();
    p.Calle = FTXTCalle.text();
    p.Numero = entero(FPLINumero);
    p.Bloque = FTXTBloque.text();
    p.Piso = FTXTPiso.text();
    p.Depto = FTXTDepto.text();
    p.CodigoPostal = LOC_CODIGOPOSTAL;
    p.Provincia = provincia_;
    p.Telefono = FTXTTelefono.text();
    p.Celular = FTXTCelular.text();
    p.Email = FTXTCorreoElectronico.text();
    p.UenVendedor = static_cast<std::int16_t>(entero(FPLIUENVendedor));
    p.CodigoVendedor = entero(FPLICodigoVendedor);
    p.Puntaje = entero(FPLIPuntaje);
    p.FechaNacimiento = FPDTFechaNacimiento.text();
    // The customer type travels in the spouse-name field when the zone-and-segment layout is
    // active, mirroring the load.
    p.NombreConyuge = zonaSegmento_ ? os::Trim(MDBCTipoCliente.text()) : FTXTNombreConyuge.text();
    p.FechaNacimConyuge = FPDTFechaNacimientoConyuge.text();
    p.Exclusivo = SCHKExclusivo.value();
    p.Representante = FTXTRepresentante.text();
    p.CodigoAsesor = entero(FPLICodigoAsesor);
    p.Zona = entero(FPLICodigoUbicacion);
    p.Segmento = entero(FPLICodigoActividad);
    p.ZonaRecordada = zonaRecordada_;
    p.SegmentoRecordado = segmentoRecordado_;
    return p;
}

void MFRMNovedadesPotencialesClientes::SCMDGrabar_Click() {
    // The button stays disabled during the save so that a second click cannot start another one.
    SCMDGrabar.setEnabled(false);
    setMousePointer(ui::MousePointer::Hourglass);
    bool ok = false;
    const bool valido = forms::ConManejoError(host(), false, [&] { return ValidarPotencialCliente(); });
    if (valido) {
        // The copy is not const because the code is read back from it: a customer added with code
        // 0 shows the number given by the save before the form hides.
        DatosPotencial p = Datos();
        ok = GuardarPotencialCliente(s_, modo_, p, zonaSegmento_);
        if (ok) FPLICodigoPotencialCliente.setText(std::to_string(p.Codigo));
    }
    SCMDGrabar.setEnabled(true);
    setMousePointer(ui::MousePointer::Default);
    // A refused or failed save keeps the form open with what was typed.
    if (ok) {
        // The caller finds GLO_Modo as it was when the form was opened, whatever was opened in
        // between.
        s_.GLO_Modo = modo_;
        hide();
    }
}

void MFRMNovedadesPotencialesClientes::SCMDSalir_Click() {
    if (host().msgBox("Está Seguro que desea descartar las modificaciones..?",
                      ui::msg::YesNo | ui::msg::DefaultButton2 | ui::msg::Question,
                      kAtencion) == ui::MsgResult::Yes)
        CerrarPotencialCliente();
}

// The common way out without saving, used by Salir and by a failed first activation. It is valid
// there because modo_ is taken before anything can fail.
void MFRMNovedadesPotencialesClientes::CerrarPotencialCliente() {
    s_.GLO_Modo = modo_;
    hide();
}

// Opens the account from what is on screen at that moment, not from the stored row. The refusals
// come before the question, and the grouping is asked for only after the user agrees, so nothing
// is created until every step has been passed.
void MFRMNovedadesPotencialesClientes::SCMDAbrirCtaCte_Click() {
    forms::ConManejoError(host(), false, [&] {
        const DatosPotencial p = Datos();
        if (p.Uen != s_.GLO_CodigoUEN &&
            !data::ExisteNumeradorSucursal(s_, p.Uen, kNumeradorCuentasSucursal)) {
            host().msgBox(
                "No puede Abrir una Cuenta Corriente para un Cliente Potencial de otra Uen que no sea la "
                "propia",
                ui::msg::Exclamation, kAtencion);
            return false;
        }
        // The street number box accepts up to 999999, so a potential customer can carry 40000 and
        // be refused only here, when the account is opened.
        if (p.Numero > kMaximoNumeroDomicilioReal) {
            // The account keeps its street number in a small integer: a larger one cannot be stored.
            host().msgBox("El número de la Calle no puede ser mayor que 32767.", ui::msg::Exclamation,
                          kAtencion);
            return false;
        }
        if (host().msgBox("Se va a dar de alta la Cta.Cte. " + std::to_string(p.Uen) + "-" +
                              std::to_string(p.Codigo) + "-" + p.RazonSocial + "\rDesea continuar..?",
                          ui::msg::YesNo | ui::msg::Question, kAtencion) != ui::MsgResult::Yes)
            return false;
        // Cleared before the lookup so that 0 afterwards means nothing was chosen; otherwise a
        // grouping left over from an earlier lookup would be taken as the answer.
        s_.GLO_AgrupacionElegida = 0;
        const std::string modo = s_.GLO_Modo;
        s_.GLO_Modo = "S";
        forms::Apertura a{s_, "MFRMGrillaAgrupaciones", {{"PrimeraActivacion", db::Value(true)}}, {}, this};
        forms::AbrirFormularioOAvisar(a);
        s_.GLO_Modo = modo;
        if (s_.GLO_AgrupacionElegida == 0) {
            host().msgBox("No puede Abrir una Cuenta Corriente sin asignar Agrupación", ui::msg::Exclamation,
                          kAtencion);
            return false;
        }
        if (!AbrirCuentaCorrientePotencial(s_, p, s_.GLO_AgrupacionElegida)) return false;
        // Reached only when the account was created. The form stays open, so the check box and the
        // button are updated to prevent opening a second account.
        SCHKPoseeCtaCte.setValue(true);
        SCMDAbrirCtaCte.setEnabled(false);
        return true;
    });
}

}  // namespace accounts
