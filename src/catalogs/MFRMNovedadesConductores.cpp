/*
 * Form that adds, modifies, deletes or only shows one driver, a row of CONDUCTORES keyed by UEN,
 * carrier account and driver number. The key arrives in the LOC_CDR fields through
 * AsignarPropiedad; LeerRegistro fetches the row into registro_ and MostrarRegistro copies it to
 * the controls. From then on the controls hold the data: the validators correct them,
 * ValidarFormulario checks them together, and the Grabar methods build the stored procedure
 * arguments from them. The postal code is the exception, because its internal code lives in
 * LOC_CodigoPostal and must change together with the official code and city on screen. After a
 * save DespuesDeGrabar copies the key back to the LOC_CDR fields.
 */
#include "catalogs/MFRMNovedadesConductores.h"

#include "business/Conductores.h"
#include "business/CuentasAlertas.h"
#include "business/Cuit.h"
#include "business/ValidadoresCodigo.h"
#include "business/ValidarControlesGeneral.h"
#include "data/FuncionesAPIs.h"
#include "data/Numeradores.h"
#include "platform/os/Text.h"
#include "security/Permisos.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace catalogs {

namespace {

constexpr const char* kAtencion = "Atención";
constexpr const char* kNumeradorCuentas = "NUMERADOR_CUENTAS";
// The colours keep red in the lowest byte, so 255 is pure red and 16777215 (hex FFFFFF) is white.
// The red is also read back as a state by PintadaVencida, so a date control must not be given this
// background for another reason.
constexpr ui::Color kRojo = 255;
constexpr ui::Color kBlanco = 16777215;
constexpr ui::Color kNegro = 0;
// Behaviour option: drivers under follow-up.
constexpr std::int32_t kOpcionSeguimiento = 59;

// A null column becomes an empty text and padding is trimmed, so row values can go straight into a
// control.
std::string texto(const db::Value& v) {
    return v.isNull() ? std::string() : os::Trim(v.toText());
}

// A date control's value as the procedures take it: "yyyymmdd", empty for none.
std::string aTexto(const ui::DateBox& fecha) {
    // A text that does not parse gives the same empty result as a blank control, so the caller
    // cannot tell the two apart.
    const std::optional<db::DateTime> d = db::DateTime::parse(os::Trim(fecha.text()));
    return d ? d->yyyymmdd() : std::string();
}

// The narrowing keeps the value only up to 32767, which is the upper range the constructor sets on
// the UEN field. Do not use it for the carrier or driver number, whose range goes up to 99999999.
std::int16_t entero16(const ui::Edit& campo) {
    return static_cast<std::int16_t>(NovedadesCatalogo::EnteroCampo(campo));
}

}  // namespace

// Only sets up the controls and their handlers. Nothing is read from the database here, because
// the key is assigned to the finished object afterwards.
MFRMNovedadesConductores::MFRMNovedadesConductores(data::Session& s)
    : NovedadesCatalogo(s, "MFRMNovedadesConductores", ProtocoloGrabacion::ADO) {
    SFRMClave.setCaption("Identificación");
    SFRMDatosPersonales.setCaption("Datos Personales");
    SFRMDatosCamion.setCaption("Datos Camión");
    SFRMDAtosTarjetaRuta.setCaption("Datos Tarjeta Ruta");
    MLBLCodigouen.setCaption("U.E.N. ");
    MLBLCodigoMAE.setCaption("Transportista ");
    MLBLCodigo.setCaption("Código Conductor");
    MLBLNombre.setCaption("Apellido y Nombres");
    MLBLDomicilio.setCaption("Domicilio");
    MLBLCPOficial.setCaption("Cód. Postal");
    MLBLTelefono.setCaption("Teléfono");
    MLBLCelular.setCaption("Celular");
    MLBLDnicuit.setCaption("Cuit/Cuil Conductor");
    MLBLPatenteChasis.setCaption("Patente Chasis ");
    MLBLPatenteAcoplado.setCaption("Patente Acoplado");
    MLBLTarjetaRuta.setCaption("Tarjeta Ruta");
    MLBLFechaEmisionRuta.setCaption("Fecha Emisión Chasis");
    MLBLFechaVencimientoRuta.setCaption("Fecha Vencimiento Chasis");
    MLBLFechaVencimientoRutaAcopl.setCaption("Fecha Vencimiento Acoplado");
    MLBLVencimientoVTVChasis.setCaption("Vence VTV Chasis");
    MLBLVencimientoVTVAcoplado.setCaption("Vence VTV Acoplado");
    MLBLFechaVencimientoRegistro.setCaption("Vencimiento Licencia de Conductor");
    MLBLFechaVencimientoPsicofisico.setCaption("Vencimiento Evaluación Psicofísica");
    MLBLFechaVencimientoCharla.setCaption(
        "Vencimiento Certif.Idoneidad Profesional del Tte.Automotor de Cargas Generales");
    MLBLVencimientoSeguroChasis.setCaption("Vence Seguro Chasis");
    MLBLVencimientoSeguroAcoplado.setCaption("Vence Seguro Acoplado");
    MLBLVencimientoSeguroCarga.setCaption("Vence Seguro Carga");
    MLBLFechaVencimientoARTSeg.setCaption("Vencimiento ART / Seg.Personal");
    MCHKIncidenteLeve.setCaption("Posee Incidentes Leves");
    MCHKIncidenteGrave.setCaption("Posee Incidentes Graves");
    MDHKEfectuarSeguimiento.setCaption("EFECTUAR SEGUIMIENTO");
    // Hidden until PrepararAlta or MostrarRegistro has read the behaviour option that allows it.
    MDHKEfectuarSeguimiento.setVisible(false);
    MLBLFechaVencimientoCharla.setWordWrap(true);
    FPLICodigouen.setRange("0", "32767");
    FPLICodigoMAE.setRange("0", "99999999");
    FPLICodigo.setRange("0", "99999999");
    FTXTNombre.setMaxLength(60);
    FtxtDomicilio.setMaxLength(60);
    FTXTCPOficial.setMaxLength(8);
    FTXTTelefono.setMaxLength(30);
    FTXTCelular.setMaxLength(30);
    FTXTPatenteChasis.setMaxLength(10);
    FTXTPatenteAcoplado.setMaxLength(10);
    for (ui::TextBox* t : {&FTXTNombre, &FtxtDomicilio, &FTXTMAERazonSocial}) t->setWidthChars(26);
    FtxtUenNombre.setWidthChars(18);
    FTXTCiudad.setWidthChars(16);
    FTXTCPOficial.setWidthChars(8);
    // Shown from the code beside them, not typed.
    for (ui::Edit* e :
         std::initializer_list<ui::Edit*>{&FtxtUenNombre, &FTXTMAERazonSocial, &FTXTCiudad, &FPLICodigo}) {
        // The driver number is among the locked fields because nobody types it: an addition shows
        // 0 and GrabarAlta does not send it.
        Bloquear(*e, true);
        e->setTabStop(false);
    }
    // The tab order is the order of this list, counted from 1. A new input has to be inserted at
    // its place here; the locked fields are left out because they are no tab stops.
    int tab = 1;
    for (ui::Control* c : std::initializer_list<ui::Control*>{&FPLICodigouen,
                                                              &FPLICodigoMAE,
                                                              &FTXTNombre,
                                                              &FtxtDomicilio,
                                                              &FTXTCPOficial,
                                                              &FTXTTelefono,
                                                              &FTXTCelular,
                                                              &FMSKDnicuit,
                                                              &FPDTFechaVencimientoRegistro,
                                                              &FPDTFechaVencimientoPsicofisico,
                                                              &FPDTFechaVencimientoCharla,
                                                              &FPDTFechaVencimientoARTSeg,
                                                              &MCHKIncidenteLeve,
                                                              &MCHKIncidenteGrave,
                                                              &MDHKEfectuarSeguimiento,
                                                              &FTXTPatenteChasis,
                                                              &FTXTPatenteAcoplado,
                                                              &FPDTVencimientoVTVChasis,
                                                              &FPDTVencimientoVTVAcoplado,
                                                              &FPDTVencimientoSeguroChasis,
                                                              &FPDTVencimientoSeguroAcoplado,
                                                              &FPDTVencimientoSeguroCarga,
                                                              &FMSKTarjetaRuta,
                                                              &FPDTFechaEmisionRuta,
                                                              &FPDTFechaVencimientoRuta,
                                                              &FPDTFechaVencimientoRutaAcopl})
        c->setTabIndex(tab++);
    using Fila = std::initializer_list<std::initializer_list<ui::Control*>>;
    // Each inner list is one row and its controls share that row's number. The count starts again
    // at 1 with each call, so in the first call the UEN controls get row 1 and the name controls
    // row 4, while in the next call the address gets row 1 again. Each call therefore takes one
    // group of controls.
    auto filas = [](Fila f) {
        int n = 1;
        for (auto fila : f) {
            for (ui::Control* c : fila) c->setLayoutRow(n);
            ++n;
        }
    };
    filas({{&MLBLCodigouen, &FPLICodigouen, &FtxtUenNombre},
           {&MLBLCodigoMAE, &FPLICodigoMAE, &FTXTMAERazonSocial},
           {&MLBLCodigo, &FPLICodigo},
           {&MLBLNombre, &FTXTNombre}});
    filas({{&MLBLDomicilio, &FtxtDomicilio},
           {&MLBLCPOficial, &FTXTCPOficial, &FTXTCiudad},
           {&MLBLTelefono, &FTXTTelefono},
           {&MLBLCelular, &FTXTCelular},
           {&MLBLDnicuit, &FMSKDnicuit},
           {&MLBLFechaVencimientoRegistro, &FPDTFechaVencimientoRegistro},
           {&MLBLFechaVencimientoPsicofisico, &FPDTFechaVencimientoPsicofisico},
           // The long caption on a line of its own, above its date.
           {&MLBLFechaVencimientoCharla},
           {&FPDTFechaVencimientoCharla},
           {&MLBLFechaVencimientoARTSeg, &FPDTFechaVencimientoARTSeg},
           {&MCHKIncidenteLeve},
           {&MCHKIncidenteGrave},
           {&MDHKEfectuarSeguimiento}});
    filas({{&MLBLPatenteChasis, &FTXTPatenteChasis},
           {&MLBLPatenteAcoplado, &FTXTPatenteAcoplado},
           {&MLBLVencimientoVTVChasis, &FPDTVencimientoVTVChasis},
           {&MLBLVencimientoVTVAcoplado, &FPDTVencimientoVTVAcoplado},
           {&MLBLVencimientoSeguroChasis, &FPDTVencimientoSeguroChasis},
           {&MLBLVencimientoSeguroAcoplado, &FPDTVencimientoSeguroAcoplado},
           {&MLBLVencimientoSeguroCarga, &FPDTVencimientoSeguroCarga}});
    filas({{&MLBLTarjetaRuta, &FMSKTarjetaRuta},
           {&MLBLFechaEmisionRuta, &FPDTFechaEmisionRuta},
           {&MLBLFechaVencimientoRuta, &FPDTFechaVencimientoRuta},
           {&MLBLFechaVencimientoRutaAcopl, &FPDTFechaVencimientoRutaAcopl}});
    // The columns and the frames are placed the same way as the fields: the two columns side by
    // side on row 1, then two frames one under the other in each of the next two calls.
    filas({{&SFRMColumna1, &SFRMColumna2}});
    filas({{&SFRMClave}, {&SFRMDatosPersonales}});
    filas({{&SFRMDatosCamion}, {&SFRMDAtosTarjetaRuta}});
    SCMDGrabar.setLayoutRow(1);
    SCMDSalir.setLayoutRow(1);

    FPLICodigouen.onValidate = [this](bool& cancel) { FPLICodigouen_Validate(cancel); };
    FPLICodigoMAE.onValidate = [this](bool& cancel) { FPLICodigoMAE_Validate(cancel); };
    FMSKDnicuit.onValidate = [this](bool& cancel) { FMSKDnicuit_Validate(cancel); };
    FTXTCPOficial.onLostFocus = [this] { FTXTCPOficial_LostFocus(); };
    // The seven dates checked on leaving them; the insurance and ART dates are painted only when the
    // row is shown.
    for (ui::DateBox* d :
         {&FPDTFechaVencimientoRegistro, &FPDTVencimientoVTVChasis, &FPDTVencimientoVTVAcoplado,
          &FPDTFechaVencimientoRuta, &FPDTFechaVencimientoRutaAcopl, &FPDTFechaVencimientoPsicofisico,
          &FPDTFechaVencimientoCharla})
        d->onValidate = [this, d](bool& cancel) { FPDTFecha_Validate(*d, cancel); };
}

// Takes the values set by name from outside the form. An unknown name returns false and changes
// nothing; a null key part becomes 0.
bool MFRMNovedadesConductores::AsignarPropiedad(std::string_view nombre, const db::Value& valor) {
    if (nombre == "PrimeraActivacion") {
        PrimeraActivacion = valor.toBool();
        return true;
    }
    if (nombre == "LOC_CDRCodigoUEN") {
        LOC_CDRCodigoUEN = valor.isNull() ? std::int16_t{0} : valor.toInt16();
        return true;
    }
    if (nombre == "LOC_CDRCodigoMAE") {
        LOC_CDRCodigoMAE = valor.toInt32Or(0);
        return true;
    }
    if (nombre == "LOC_CDRCodigo") {
        LOC_CDRCodigo = valor.toInt32Or(0);
        return true;
    }
    return false;
}

// The order is part of the contract: MostrarRegistro pairs position i here with position i of
// business::kVencimientosConductor. Moving or adding a date in only one of the two lists would
// show a column's date in the wrong control. The const_cast lets this const method hand out
// controls that the caller can write to.
std::array<ui::DateBox*, 11> MFRMNovedadesConductores::Vencimientos() const {
    auto* f = const_cast<MFRMNovedadesConductores*>(this);
    return {&f->FPDTFechaVencimientoRuta,      &f->FPDTFechaVencimientoRutaAcopl,
            &f->FPDTVencimientoVTVChasis,      &f->FPDTVencimientoVTVAcoplado,
            &f->FPDTFechaVencimientoRegistro,  &f->FPDTFechaVencimientoPsicofisico,
            &f->FPDTFechaVencimientoCharla,    &f->FPDTVencimientoSeguroChasis,
            &f->FPDTVencimientoSeguroAcoplado, &f->FPDTFechaVencimientoARTSeg,
            &f->FPDTVencimientoSeguroCarga};
}

// The expired state is not stored apart; the background colour set by PintarVencida is the state.
bool MFRMNovedadesConductores::PintadaVencida(const ui::DateBox& fecha) {
    return fecha.backColor() == kRojo;
}

// Both colours are set in both cases, so a date that was corrected goes back from white on red to
// black on white.
void MFRMNovedadesConductores::PintarVencida(ui::DateBox& fecha, bool vencida) {
    fecha.setBackColor(vencida ? kRojo : kBlanco);
    fecha.setForeColor(vencida ? kBlanco : kNegro);
}

// Empty counts as expired; a date is expired when the session's date is later than it.
void MFRMNovedadesConductores::PintarFecha(ui::DateBox& fecha) {
    const std::optional<db::DateTime> d = db::DateTime::parse(os::Trim(fecha.text()));
    // Only the day counts, without the time. A date equal to the session's date is still valid and
    // turns red the day after.
    PintarVencida(fecha, !d || s_.GLO_FechaResto.dateOnly() > d->dateOnly());
}

// Gives an empty name when the UEN does not exist, so the label beside the code is blanked and no
// error is raised.
std::string MFRMNovedadesConductores::MostrarUen(std::int16_t uen) {
    db::RecordSet rs;
    s_.GLO_SQLADO.GetRS(rs, s_.GLO_ConexionADO, "SELECT UEN_NOMBRE FROM UEN WHERE UEN_CODIGO = ?",
                        {db::Value(uen)});
    return rs.eof() ? std::string() : texto(rs[0]);
}

void MFRMNovedadesConductores::PrepararAlta() {
    // The option is read for the session's UEN, not for the UEN the driver belongs to.
    MDHKEfectuarSeguimiento.setVisible(
        permisos::ObtenerParametroComportamiento(s_, s_.GLO_CodigoUEN, kOpcionSeguimiento) == "1");
    setCaption("Alta de Conductores");
    // The UEN received as a property is proposed and can still be changed, because on an addition
    // the key is not locked.
    FPLICodigouen.setText(std::to_string(LOC_CDRCodigoUEN));
    FtxtUenNombre.setText(MostrarUen(LOC_CDRCodigoUEN));
    FPLICodigo.setText("0");
    // The text is set with its hyphens, 16 zeros in four groups. MostrarRegistro fills the same
    // control with the bare digits through setUnFmtText instead.
    FMSKTarjetaRuta.setText("0000-0000-0000-0000");
}

// Leaves the row in registro_, where MostrarRegistro reads it. When there is none the user has
// already been told, so the caller only needs to stop on false.
bool MFRMNovedadesConductores::LeerRegistro() {
    s_.GLO_SQLADO.GetRS(
        registro_, s_.GLO_ConexionADO,
        "SELECT * FROM CONDUCTORES WHERE CDR_CODIGOUEN = ? AND CDR_CODIGOMAE = ? AND CDR_CODIGO = ?",
        {db::Value(LOC_CDRCodigoUEN), db::Value(LOC_CDRCodigoMAE), db::Value(LOC_CDRCodigo)});
    if (!registro_.eof()) return true;
    host().msgBox("No se Puede Leer el Registro Seleccionado", ui::msg::Critical, "Advertencia");
    return false;
}

bool MFRMNovedadesConductores::MostrarRegistro() {
    MDHKEfectuarSeguimiento.setVisible(
        permisos::ObtenerParametroComportamiento(s_, s_.GLO_CodigoUEN, kOpcionSeguimiento) == "1");
    // The controls are touched only once the row has been found; on false they keep what they had.
    if (!LeerRegistro()) return false;
    const db::RecordSet& r = registro_;
    FPLICodigouen.setText(texto(r["CDR_CODIGOUEN"]));
    FPLICodigoMAE.setText(texto(r["CDR_CODIGOMAE"]));
    FPLICodigo.setText(texto(r["CDR_CODIGO"]));
    FTXTNombre.setText(texto(r["CDR_NOMBRE"]));
    FtxtDomicilio.setText(texto(r["CDR_DOMICILIO"]));
    FTXTTelefono.setText(texto(r["CDR_TELEFONO"]));
    FTXTCelular.setText(texto(r["CDR_CELULAR"]));
    FMSKDnicuit.setUnFmtText(texto(r["CDR_REGISTRO"]));
    FTXTPatenteChasis.setText(texto(r["CDR_PATENTECHASIS"]));
    FTXTPatenteAcoplado.setText(texto(r["CDR_PATENTEACOPLADO"]));
    std::string tarjeta = texto(r["CDR_TARJETARUTA"]);
    // The card number may be stored with or without hyphens. They are removed and the digits
    // filled with zeros on the left up to 16, so "1234-5678" becomes "0000000012345678". A longer
    // text is left at its length.
    tarjeta.erase(std::remove(tarjeta.begin(), tarjeta.end(), '-'), tarjeta.end());
    if (tarjeta.size() < 16) tarjeta.insert(0, 16 - tarjeta.size(), '0');
    FMSKTarjetaRuta.setUnFmtText(tarjeta);
    // Unlike the expiry dates below, a null issue date leaves the control empty and is never
    // painted.
    FPDTFechaEmisionRuta.setText(
        r["CDR_FECHAEMISIONRUTA"].isNull() ? "" : r["CDR_FECHAEMISIONRUTA"].toDate().ddmmyyyy());
    MCHKIncidenteLeve.setValue(r["CDR_INCIDENTELEVE"].toBoolOr(false));
    MCHKIncidenteGrave.setValue(r["CDR_INCIDENTEGRAVE"].toBoolOr(false));
    MDHKEfectuarSeguimiento.setValue(r["CDR_CONDUCTORSEGUIBLE"].toBoolOr(false));
    const std::array<ui::DateBox*, 11> fechas = Vencimientos();
    for (std::size_t i = 0; i < fechas.size(); ++i) {
        // A null expiry is shown as 01/01/1900 and painted red. The control then holds a real
        // date, so a later save sends "19000101" for it unless the user types another one.
        const db::Value& v = r[business::kVencimientosConductor[i]];
        fechas[i]->setText(v.isNull() ? "01/01/1900" : v.toDate().ddmmyyyy());
        PintarVencida(*fechas[i], v.isNull() || s_.GLO_FechaResto.dateOnly() > v.toDate().dateOnly());
    }
    // Reads the UEN back from its control, so it has to come after the key has been shown.
    FtxtUenNombre.setText(MostrarUen(entero16(FPLICodigouen)));
    db::RecordSet cuenta;
    // The session's mode is kept and put back around the account check, so that showing a driver
    // leaves GLO_Modo as it was. The other validators that call such checks do the same.
    const std::string modo = s_.GLO_Modo;
    if (business::ValidarCuenta(s_, entero16(FPLICodigouen), EnteroCampo(FPLICodigoMAE), "V", "L", cuenta))
        FTXTMAERazonSocial.setText(texto(cuenta["MAE_RAZONSOCIAL"]));
    s_.GLO_Modo = modo;
    // A null postal code is searched as 0. When no row comes back, MostrarCodigoPostal clears the
    // code and the city.
    db::RecordSet postal = conexion().query("SELECT * FROM CODIGOPOSTAL WHERE CPT_CODIGO = ?",
                                            {db::Value(r["CDR_CODIGOPOSTAL"].toInt32Or(0))});
    MostrarCodigoPostal(postal);
    return true;
}

// The key must stay as it was read, because Modi_Conductores and Baja_Conductores receive it from
// these controls to say which driver is meant. The UEN and carrier validators also return at once
// when their field is read only.
void MFRMNovedadesConductores::BloquearClave() {
    for (ui::Edit* e : std::initializer_list<ui::Edit*>{&FPLICodigo, &FPLICodigouen, &FPLICodigoMAE}) {
        Bloquear(*e, true);
        e->setTabStop(false);
    }
}

void MFRMNovedadesConductores::PrepararModificacion() {
    BloquearClave();
    // A consultation comes through here as well. It disables the four frames and hides the save
    // button, then returns before the modification captions are set.
    if (ModoFormulario == "C") {
        setCaption("Consulta de Conductores");
        for (ui::Frame* f : {&SFRMClave, &SFRMDatosPersonales, &SFRMDatosCamion, &SFRMDAtosTarjetaRuta})
            f->setEnabled(false);
        SCMDGrabar.setVisible(false);
        return;
    }
    setCaption("Modificación de Conductores");
    SCMDGrabar.setCaption("&Aceptar");
}

void MFRMNovedadesConductores::PrepararBaja() {
    BloquearClave();
    setCaption("Baja de Conductores");
    // The data is shown only so the user can see which driver is being deleted; GrabarBaja sends
    // the key and none of these fields.
    for (ui::Frame* f : {&SFRMClave, &SFRMDatosPersonales, &SFRMDatosCamion, &SFRMDAtosTarjetaRuta})
        f->setEnabled(false);
    SCMDGrabar.setCaption("&Borrar");
}

// A new driver starts at the UEN, the first part of the key. In a consultation the frames are
// disabled, so the focus goes to the exit button.
ui::Control* MFRMNovedadesConductores::PrimerCampo() {
    if (ModoFormulario == "A") return &FPLICodigouen;
    if (ModoFormulario == "C") return &SCMDSalir;
    return &FTXTNombre;
}

// Sets the internal code and the two visible texts in one step. Datos saves LOC_CodigoPostal and
// the city, not the official code, so changing only the text on screen would not change the stored
// postal code.
void MFRMNovedadesConductores::MostrarCodigoPostal(const db::RecordSet& rs) {
    LOC_CodigoPostal = rs.eof() ? 0 : rs["CPT_CODIGO"].toInt32Or(0);
    FTXTCPOficial.setText(rs.eof() ? "" : texto(rs["CPT_CODIGOOFICIAL"]));
    FTXTCiudad.setText(rs.eof() ? "" : texto(rs["CPT_DESCRIPCION"]));
}

// Another installation's UEN: taken where it numbers its accounts; while simulating another UEN
// refused; otherwise after the question.
void MFRMNovedadesConductores::FPLICodigouen_Validate(bool& cancel) {
    if (FPLICodigouen.readOnly()) return;
    // The check runs inside the error handler with false as the fallback, so an error refuses the
    // value just as a failed check does and the user stays on the field.
    const bool ok = forms::ConManejoError(host(), false, [&] {
        db::RecordSet rs;
        const std::string modo = s_.GLO_Modo;
        const bool existe = business::ValidarUen(s_, entero16(FPLICodigouen), "A", ModoFormulario, rs);
        s_.GLO_Modo = modo;
        if (!existe) return false;
        // The code is written back from the row found, and uen is read only after that, so the
        // tests below apply to the UEN that was accepted and not to what was typed.
        FPLICodigouen.setText(texto(rs["UEN_CODIGO"]));
        FtxtUenNombre.setText(texto(rs["UEN_NOMBRE"]));
        const std::int16_t uen = entero16(FPLICodigouen);
        // The order matters: the session's own UEN passes without looking for a numerator, and a
        // UEN with its own account numerator passes without a question. Only the rest reach the
        // two messages.
        if (uen == s_.GLO_CodigoUEN || data::ExisteNumeradorSucursal(s_, uen, kNumeradorCuentas)) return true;
        if (data::SimulaOtraUen(s_)) {
            host().msgBox("Mientras simula otra Uen no se puede realizar la operación solicitada",
                          ui::msg::Critical, kAtencion);
            return false;
        }
        // The second button is the default, so pressing Enter without reading answers No and
        // refuses the UEN.
        return host().msgBox("Usted está a punto de ingresar un conductor de otra UEN. Está correcto..?",
                             ui::msg::YesNo | ui::msg::Exclamation | ui::msg::DefaultButton2,
                             kAtencion) == ui::MsgResult::Yes;
    });
    if (!ok) cancel = true;
}

// The carrier is an account (a missing one is chosen in the account lookup); choosing one of another
// UEN moves the driver there. A blocked account is refused.
void MFRMNovedadesConductores::FPLICodigoMAE_Validate(bool& cancel) {
    if (FPLICodigoMAE.readOnly()) return;
    const bool ok = forms::ConManejoError(host(), false, [&] {
        db::RecordSet rs;
        const std::string modo = s_.GLO_Modo;
        const bool valida =
            business::ValidarCuenta(s_, entero16(FPLICodigouen), EnteroCampo(FPLICodigoMAE), "V", "L", rs);
        s_.GLO_Modo = modo;
        if (!valida || rs.eof()) {
            // Clearing the UEN together with the carrier leaves no half key behind: with both at
            // 0, ValidarFormulario refuses the save until they are entered again.
            FPLICodigouen.setText("0");
            FPLICodigoMAE.setText("0");
            FTXTMAERazonSocial.setText("");
            return false;
        }
        // Both parts of the key come from the account found, since a carrier's number only has
        // meaning together with its UEN.
        FPLICodigouen.setText(texto(rs["MAE_CODIGOUEN"]));
        FPLICodigoMAE.setText(texto(rs["MAE_CODIGO"]));
        FTXTMAERazonSocial.setText(texto(rs["MAE_RAZONSOCIAL"]));
        // The result is inverted: a blocked account gives false and cancels. The fields already
        // show that account by then, so the user can see which one was refused.
        return !business::VerificarCuentaBloqueada(s_, entero16(FPLICodigouen), EnteroCampo(FPLICodigoMAE));
    });
    if (!ok) cancel = true;
}

// Checks the bare digits, without the hyphens of the mask. ValidarFormulario repeats the check,
// because this one runs only when the user leaves the field.
void MFRMNovedadesConductores::FMSKDnicuit_Validate(bool& cancel) {
    if (business::ValidarCuit(os::Trim(FMSKDnicuit.unFmtText()))) return;
    host().msgBox("La CUIT/CUIL no es válida", ui::msg::Exclamation, kAtencion);
    cancel = true;
}

// Empty or "0" opens the postal-code lookup; an official code that does not exist says so first.
void MFRMNovedadesConductores::FTXTCPOficial_LostFocus() {
    // Going to the exit button must not open the lookup, or a user who wants to leave with an
    // empty postal code would first have to close it.
    if (FTXTCPOficial.readOnly() || activeControl() == &SCMDSalir) return;
    forms::ConManejoError(host(), false, [&] {
        // When nothing is chosen, the former internal code and city stay as they are. The returned
        // value is not used here; the call is wrapped only for its error handling.
        if (!ElegirCodigoPostalTipeado(FTXTCPOficial.text())) return true;
        LOC_CodigoPostal = s_.GLO_CodigoPostalElegido;
        FTXTCPOficial.setText(s_.GLO_CodigoOficialElegido);
        FTXTCiudad.setText(s_.GLO_DescripcionElegida);
        return true;
    });
}

// An invalid date keeps the user on the field and the colour does not change. A valid one that has
// expired is only painted red and is accepted.
void MFRMNovedadesConductores::FPDTFecha_Validate(ui::DateBox& fecha, bool& cancel) {
    if (!fecha.isValidDate()) {
        host().msgBox("Fecha inválida", ui::msg::Exclamation, kAtencion);
        cancel = true;
        return;
    }
    PintarFecha(fecha);
}

// Always returns false, so a check can warn, move the focus to the field at fault and refuse the
// save in a single return statement.
bool MFRMNovedadesConductores::Advertir(const std::string& mensaje, ui::Control& campo, const char* titulo) {
    host().msgBox(mensaje, ui::msg::Exclamation, titulo);
    campo.setFocus();
    return false;
}

// Stops at the first failure, so the user gets one message at a time. Expired dates do not prevent
// saving, and a consultation has nothing to check.
bool MFRMNovedadesConductores::ValidarFormulario() {
    if (ModoFormulario == "C") return true;
    if (entero16(FPLICodigouen) == 0) return Advertir("Debe Informar una UEN", FPLICodigouen);
    if (os::Trim(FTXTNombre.text()).empty()) return Advertir("Debe Informar Apellido y Nombres", FTXTNombre);
    if (EnteroCampo(FPLICodigoMAE) == 0) return Advertir("Debe Informar un Transportista", FPLICodigoMAE);
    if (os::Trim(FTXTCPOficial.text()).empty())
        return Advertir("Debe Informar un Código Postal", FTXTCPOficial);
    if (!business::ValidarCuit(os::Trim(FMSKDnicuit.unFmtText())))
        return Advertir("La CUIT/CUIL no es válida", FMSKDnicuit, kAtencion);
    if (os::Trim(FTXTPatenteChasis.text()).empty())
        return Advertir("Debe Informar la Patente de Chasis", FTXTPatenteChasis);
    // The trailer plate is the one field that may stay empty, after a question whose default is
    // No. It comes last so that the question is asked only when everything else is right.
    if (os::Trim(FTXTPatenteAcoplado.text()).empty() &&
        host().msgBox("No se ha ingresado la Patente de Acoplado\rDesea continuar de todas formas..?",
                      ui::msg::YesNo | ui::msg::Question | ui::msg::DefaultButton2,
                      "Advertencia") != ui::MsgResult::Yes) {
        FTXTPatenteAcoplado.setFocus();
        return false;
    }
    return true;
}

// A deletion goes only after Yes; the fields are not checked then.
bool MFRMNovedadesConductores::ConfirmarGrabacion() {
    return ConfirmarBaja("Está seguro que desea eliminar el conductor..?");
}

// Builds the arguments shared by the addition and the modification. They carry empty names, so
// their position is what identifies them: the order must follow the parameters of both procedures,
// and a new one has to be added to both at the same place. The texts are trimmed, the dates go as
// "yyyymmdd" or empty, "19800101" is sent for every driver without being read from a control, and
// the session's UEN closes the list.
std::vector<data::ArgumentoSP> MFRMNovedadesConductores::Datos() const {
    auto v = [](std::int32_t tipo, db::Value valor) {
        return data::ArgumentoSP{"", tipo, 1, std::move(valor)};
    };
    auto t = [&](const ui::Edit& e) { return v(db::adVarChar, db::Value(os::Trim(e.text()))); };
    auto f = [&](const ui::DateBox& d) { return v(db::adVarChar, db::Value(aTexto(d))); };
    auto b = [&](const ui::CheckBox& c) { return v(db::adBoolean, db::Value(c.value())); };
    return {t(FTXTNombre),
            t(FtxtDomicilio),
            v(db::adSmallInt, db::Value(static_cast<std::int16_t>(LOC_CodigoPostal))),
            t(FTXTTelefono),
            t(FTXTCelular),
            t(FTXTCiudad),
            v(db::adVarChar, db::Value(os::Trim(FMSKDnicuit.unFmtText()))),
            t(FTXTPatenteChasis),
            t(FTXTPatenteAcoplado),
            v(db::adVarChar, db::Value(std::string("19800101"))),
            v(db::adVarChar, db::Value(os::Trim(FMSKTarjetaRuta.unFmtText()))),
            f(FPDTFechaEmisionRuta),
            f(FPDTFechaVencimientoRuta),
            f(FPDTFechaVencimientoRutaAcopl),
            f(FPDTVencimientoVTVChasis),
            f(FPDTVencimientoVTVAcoplado),
            f(FPDTFechaVencimientoRegistro),
            f(FPDTFechaVencimientoPsicofisico),
            f(FPDTFechaVencimientoCharla),
            b(MCHKIncidenteLeve),
            b(MCHKIncidenteGrave),
            f(FPDTVencimientoSeguroChasis),
            f(FPDTVencimientoSeguroAcoplado),
            f(FPDTFechaVencimientoARTSeg),
            b(MDHKEfectuarSeguimiento),
            f(FPDTVencimientoSeguroCarga),
            v(db::adSmallInt, db::Value(s_.GLO_CodigoUEN))};
}

bool MFRMNovedadesConductores::GrabarAlta() {
    // The key of an addition has only the UEN and the carrier; there is no driver number to send
    // yet.
    std::vector<data::ArgumentoSP> a{{"", db::adSmallInt, 1, db::Value(entero16(FPLICodigouen))},
                                     {"", db::adInteger, 1, db::Value(EnteroCampo(FPLICodigoMAE))}};
    // The list returned by Datos lives only for this loop, so its elements are moved and not
    // copied.
    for (data::ArgumentoSP& d : Datos()) a.push_back(std::move(d));
    return LlamarADO("GrabarAlta", "Alta_Conductores", a);
}

bool MFRMNovedadesConductores::GrabarModificacion() {
    // The driver number goes third, between the carrier and the data. This is the only difference
    // from the arguments of an addition.
    std::vector<data::ArgumentoSP> a{{"", db::adSmallInt, 1, db::Value(entero16(FPLICodigouen))},
                                     {"", db::adInteger, 1, db::Value(EnteroCampo(FPLICodigoMAE))},
                                     {"", db::adInteger, 1, db::Value(EnteroCampo(FPLICodigo))}};
    for (data::ArgumentoSP& d : Datos()) a.push_back(std::move(d));
    return LlamarADO("GrabarModificacion", "Modi_Conductores", a);
}

bool MFRMNovedadesConductores::GrabarBaja() {
    // After the driver's key goes the session's UEN, which can differ from the driver's own UEN in
    // the first argument.
    return LlamarADO("GrabarBaja", "Baja_Conductores",
                     {{"", db::adSmallInt, 1, db::Value(entero16(FPLICodigouen))},
                      {"", db::adInteger, 1, db::Value(EnteroCampo(FPLICodigoMAE))},
                      {"", db::adInteger, 1, db::Value(EnteroCampo(FPLICodigo))},
                      {"", db::adSmallInt, 1, db::Value(s_.GLO_CodigoUEN)}});
}

// For UEN 3, carrier 1520 and driver 7 the text is "Conductor: 3-1520/7".
std::string MFRMNovedadesConductores::InformacionAuditoria() {
    return "Conductor: " + FPLICodigouen.text() + "-" + FPLICodigoMAE.text() + "/" + FPLICodigo.text();
}

// The UEN and the carrier are read from the controls because the user may have changed them during
// an addition. The number is copied only in the other modes: on an addition its control holds the
// 0 set by PrepararAlta, which is not the number of the new driver.
void MFRMNovedadesConductores::DespuesDeGrabar() {
    CmdGrabar = true;
    LOC_CDRCodigoUEN = entero16(FPLICodigouen);
    LOC_CDRCodigoMAE = EnteroCampo(FPLICodigoMAE);
    if (ModoFormulario != "A") LOC_CDRCodigo = EnteroCampo(FPLICodigo);
}

}  // namespace catalogs
