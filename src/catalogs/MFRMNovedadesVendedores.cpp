/*
 * Adds or changes a row of MAESTROVENDEDORES for the kind of person named in Figura, whose
 * FiguraVendedor entry supplies the caption, a possible fixed UEN and the audit table. The boxes
 * are filled from defaults on an alta or from the stored row on a change, and one procedure call,
 * NOVE_MAESTROVENDEDORES, saves either according to ModoFormulario. The postal code lives twice:
 * the user sees the official code, while LOC_CodigoPostal holds the internal one that is saved.
 * After the save the session's chosen UEN, code and name point to the saved row.
 */
#include "catalogs/MFRMNovedadesVendedores.h"

#include "business/ValidadoresCodigo.h"
#include "catalogs/Vendedores.h"
#include "data/Numeradores.h"
#include "platform/os/Text.h"

#include <initializer_list>
#include <utility>

namespace catalogs {

namespace {

constexpr const char* kAtencion = "Atención";

// Narrows to the 16 bits used for a UEN; a larger number would not survive the cast.
std::int16_t entero16(const ui::Edit& campo) {
    return static_cast<std::int16_t>(NovedadesCatalogo::EnteroCampo(campo));
}

}  // namespace

MFRMNovedadesVendedores::MFRMNovedadesVendedores(data::Session& s)
    : NovedadesCatalogo(s, "MFRMNovedadesVendedores", ProtocoloGrabacion::Unica) {
    SCMDSalir.setCaption("&Cancelar");
    MLBLCodigouen.setCaption("U.E.N.");
    MLBLCodigoVendedor.setCaption("Código");
    MLBLRazonSocial.setCaption("Razon Social");
    MLBLDomicilio.setCaption("Domicilio");
    MLBLCpostal.setCaption("Código Postal");
    MLBLCiudad.setCaption("Ciudad");
    MLBLTelefono.setCaption("TE");
    MLBLCelular.setCaption("Celular");
    MLBLEmail.setCaption("Email");
    // The top limit is the largest int16, so a UEN within the range passes entero16 unchanged.
    FPLICodigouen.setRange("-1", "32767");
    FPLICodigoVendedor.setRange("0", "99999999");
    FTXTRazonSocial.setMaxLength(60);
    FtxtDomicilio.setMaxLength(60);
    FTXTCpostal.setMaxLength(8);
    FTXTTelefono.setMaxLength(30);
    FTXTCelular.setMaxLength(30);
    FTXTEmail.setMaxLength(100);
    FTXTRazonSocial.setWidthChars(40);
    FtxtDomicilio.setWidthChars(40);
    FTXTEmail.setWidthChars(40);
    FPLITelediscado.setWidthChars(8);
    // Shown from the postal code, not typed.
    for (ui::Edit* e : std::initializer_list<ui::Edit*>{&FTXTCiudad, &FPLITelediscado}) {
        Bloquear(*e, true);
        e->setTabStop(false);
    }
    // The code is not typed either: an alta shows 0 until DespuesDeGrabar puts in the saved one.
    Bloquear(FPLICodigoVendedor, true);
    FPLICodigoVendedor.setTabStop(false);
    int tab = 1;
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&FPLICodigouen, &FTXTRazonSocial, &FtxtDomicilio, &FTXTCpostal,
                                             &FTXTTelefono, &FTXTCelular, &FTXTEmail})
        c->setTabIndex(tab++);
    int fila = 1;
    for (auto [etiqueta, campo] : std::initializer_list<std::pair<ui::Control*, ui::Control*>>{
             {&MLBLCodigouen, &FPLICodigouen},
             {&MLBLCodigoVendedor, &FPLICodigoVendedor},
             {&MLBLRazonSocial, &FTXTRazonSocial},
             {&MLBLDomicilio, &FtxtDomicilio},
             {&MLBLCpostal, &FTXTCpostal},
             {&MLBLCiudad, &FTXTCiudad},
             {&MLBLTelefono, &FPLITelediscado},
             {&MLBLCelular, &FTXTCelular},
             {&MLBLEmail, &FTXTEmail}}) {
        etiqueta->setLayoutRow(fila);
        campo->setLayoutRow(fila++);
    }
    // The telephone shares row 7 with its dialling code FPLITelediscado, the seventh pair above;
    // it has to follow if a pair is inserted before that.
    FTXTTelefono.setLayoutRow(7);
    SCMDGrabar.setLayoutRow(1);
    SCMDSalir.setLayoutRow(1);

    FPLICodigouen.onValidate = [this](bool& cancel) { FPLICodigouen_Validate(cancel); };
    // The box cannot be left empty or with spaces only; ValidarFormulario repeats the test for a
    // box the user never entered.
    FTXTRazonSocial.onValidate = [this](bool& cancel) {
        if (os::Trim(FTXTRazonSocial.text()).empty()) cancel = true;
    };
    FTXTCpostal.onValidate = [this](bool& cancel) { FTXTCpostal_Validate(cancel); };
}

// Takes values by exact name and returns false for a name it does not know. Figura has to arrive
// before the form is prepared, because caption and fixed UEN depend on it.
bool MFRMNovedadesVendedores::AsignarPropiedad(std::string_view nombre, const db::Value& valor) {
    if (nombre == "Figura") {
        Figura = valor.toText();
        return true;
    }
    if (nombre == "PrimeraActivacion") {
        PrimeraActivacion = valor.toBool();
        return true;
    }
    return false;
}

const FiguraVendedor* MFRMNovedadesVendedores::figura() const {
    // Looked up at each call, so a change of Figura takes effect at once. The result can be null,
    // and callers test it.
    return BuscarFigura(Figura);
}

std::string MFRMNovedadesVendedores::NombreFigura() const {
    const FiguraVendedor* f = figura();
    return f ? f->nombre : "";
}

// Advisers and account managers keep the UEN of their kind.
void MFRMNovedadesVendedores::FijarUen() {
    const FiguraVendedor* f = figura();
    // An unknown Figura, or one without a fixed UEN, leaves the box as it was, open to typing.
    if (!f || !f->uenFija) return;
    FPLICodigouen.setText(std::to_string(*f->uenFija));
    Bloquear(FPLICodigouen, true);
    FPLICodigouen.setTabStop(false);
}

void MFRMNovedadesVendedores::PrepararAlta() {
    // 0 counts as no UEN chosen: with GLO_UenElegida 0 and GLO_UenProceso 3 the box shows 3.
    // FijarUen comes after this so that a fixed UEN replaces the default.
    FPLICodigouen.setText(std::to_string(s_.GLO_UenElegida != 0 ? s_.GLO_UenElegida : s_.GLO_UenProceso));
    FijarUen();
    FPLICodigoVendedor.setText("0");
    for (ui::Edit* e : std::initializer_list<ui::Edit*>{&FTXTRazonSocial, &FtxtDomicilio, &FTXTTelefono,
                                                        &FTXTCelular, &FTXTEmail})
        e->setText("");
    // The company's own postal code, by its official code.
    db::RecordSet rs = conexion().query("SELECT * FROM CODIGOPOSTAL WHERE CPT_CODIGOOFICIAL = ?",
                                        {db::Value(os::Trim(s_.GLO_CodigoPostal))});
    // A missing postal code only warns; the alta goes on and the user can type another.
    if (rs.eof())
        host().msgBox("No existe el Codigo Postal que indica la cuenta", ui::msg::Critical, kAtencion);
    else
        MostrarCodigoPostal(rs);
    setCaption("Alta de " + NombreFigura());
}

bool MFRMNovedadesVendedores::LeerRegistro() {
    // The code alone does not select a seller: the row is found by UEN and code together, both
    // taken from the session.
    registro_ = conexion().query(
        "SELECT * FROM MAESTROVENDEDORES WHERE VEN_UENVENDEDOR = ? AND VEN_CODIGOVENDEDOR = ?",
        {db::Value(s_.GLO_UenElegida), db::Value(s_.GLO_CodigoElegido)});
    if (!registro_.eof()) return true;
    host().msgBox("No se Puede Leer el Registro Seleccionado", ui::msg::Critical, "Advertencia");
    return false;
}

bool MFRMNovedadesVendedores::MostrarRegistro() {
    if (!LeerRegistro()) return false;
    auto texto = [&](const char* campo) {
        const db::Value v = registro_[campo];
        return v.toText();
    };
    FPLICodigouen.setText(texto("VEN_UENVENDEDOR"));
    FPLICodigoVendedor.setText(texto("VEN_CODIGOVENDEDOR"));
    FTXTRazonSocial.setText(texto("VEN_RAZONSOCIAL"));
    FtxtDomicilio.setText(texto("VEN_DOMICILIO"));
    FTXTTelefono.setText(texto("VEN_TELEFONO"));
    FTXTCelular.setText(texto("VEN_CELULAR"));
    FTXTEmail.setText(texto("VEN_EMAIL"));
    // The row stores the internal code, so the search is by CPT_CODIGO, unlike the alta's search
    // by official code. A null is looked up as 0, and if no row has it the postal boxes are
    // emptied.
    db::RecordSet rs = conexion().query(
        "SELECT * FROM CODIGOPOSTAL WHERE CPT_CODIGO = ?",
        {db::Value(registro_["VEN_POSTAL"].isNull() ? std::int16_t{0} : registro_["VEN_POSTAL"].toInt16())});
    MostrarCodigoPostal(rs);
    return true;
}

void MFRMNovedadesVendedores::PrepararModificacion() {
    // The UEN is part of the key the row was read by, so a change cannot move the seller to
    // another one.
    Bloquear(FPLICodigouen, true);
    FPLICodigouen.setTabStop(false);
    setCaption("Modificación de " + NombreFigura());
}

// A postal code row into its fields; none empties them.
void MFRMNovedadesVendedores::MostrarCodigoPostal(const db::RecordSet& rs) {
    if (rs.eof()) {
        // Cleared together with the boxes, so that a code no longer shown is not saved.
        LOC_CodigoPostal = 0;
        FTXTCpostal.setText("");
        FTXTCiudad.setText("");
        FPLITelediscado.setText("");
        return;
    }
    // This internal code is what the save sends; the three boxes below are for display.
    LOC_CodigoPostal = rs["CPT_CODIGO"].isNull() ? std::int16_t{0} : rs["CPT_CODIGO"].toInt16();
    FTXTCpostal.setText(rs["CPT_CODIGOOFICIAL"].toText());
    FTXTCiudad.setText(rs["CPT_DESCRIPCION"].toText());
    FPLITelediscado.setText(rs["CPT_CODIGOTELEDISCADO"].toText());
}

ui::Control* MFRMNovedadesVendedores::PrimerCampo() {
    // A UEN locked by FijarUen cannot take typing, so the name comes first then, as it does in a
    // change.
    if (ModoFormulario == "A" && !FPLICodigouen.readOnly()) return &FPLICodigouen;
    return &FTXTRazonSocial;
}

// The UEN must exist (a missing one is chosen in the UEN lookup). A seller of another UEN than the
// installation's is taken only where that UEN does not number its own sellers.
void MFRMNovedadesVendedores::FPLICodigouen_Validate(bool& cancel) {
    // A locked UEN was set by the form, not typed, and is not checked again.
    if (FPLICodigouen.readOnly()) return;
    const bool ok = forms::ConManejoError(host(), false, [&] {
        db::RecordSet rs;
        // Mode and chosen UEN are put back whatever ValidarUen and its lookup leave in them, and
        // before the result is tested, so a refusal restores them too.
        const std::string modo = s_.GLO_Modo;
        const std::int16_t uenElegida = s_.GLO_UenElegida;
        const bool existe = business::ValidarUen(s_, entero16(FPLICodigouen), "A", ModoFormulario, rs);
        s_.GLO_Modo = modo;
        s_.GLO_UenElegida = uenElegida;
        if (!existe) return false;
        // The box takes the code of the row returned, which may be one picked in the lookup
        // instead of the number typed; the test below must use that one.
        FPLICodigouen.setText(rs["UEN_CODIGO"].toText());
        const std::int16_t uen = entero16(FPLICodigouen);
        if (Figura == "V" && uen != s_.GLO_CodigoUEN &&
            !data::ExisteNumeradorSucursal(s_, uen, kNumeradorVendedor)) {
            host().msgBox(
                "No se puede ingresar un vendedor de una UEN que tenga la posibilidad de dar de alta sus "
                "propios vendedores",
                ui::msg::Exclamation, kAtencion);
            return false;
        }
        FPLICodigoVendedor.setText("0");
        return true;
    });
    if (!ok) cancel = true;
}

// Never refuses: an official code that does not exist, or several rows, open the postal-code lookup.
void MFRMNovedadesVendedores::FTXTCpostal_Validate(bool&) {
    forms::ConManejoError(host(), false, [&] {
        // When no code is chosen the boxes and LOC_CodigoPostal stay as they were. Otherwise the
        // choice comes back in GLO_CodigoPostalElegido as an internal code, and the row is read
        // again by it.
        if (!ElegirCodigoPostalTipeado(FTXTCpostal.text())) return true;
        db::RecordSet rs = conexion().query("SELECT * FROM CODIGOPOSTAL WHERE CPT_CODIGO = ?",
                                            {db::Value(s_.GLO_CodigoPostalElegido)});
        MostrarCodigoPostal(rs);
        return true;
    });
}

bool MFRMNovedadesVendedores::ValidarFormulario() {
    // Returns false without a message; the focus moves to the empty name instead.
    if (!os::Trim(FTXTRazonSocial.text()).empty()) return true;
    FTXTRazonSocial.setFocus();
    return false;
}

bool MFRMNovedadesVendedores::NOVE_MAESTROVENDEDORES() {
    const FiguraVendedor* f = figura();
    // A change passes on the TRA_IDENTIFICACION read with the row; an alta, or a row where it is
    // null, sends 0.
    const db::Value identificacion =
        ModoFormulario == "M" && !registro_.eof() && !registro_["TRA_IDENTIFICACION"].isNull()
            ? registro_["TRA_IDENTIFICACION"]
            : db::Value(std::int32_t{0});
    // The values go by position. An alta sends 0 as the seller's code whatever the box shows, and
    // an unknown Figura sends null as the audit table.
    return LlamarRDO(ModoFormulario == "A" ? "GrabarAlta" : "GrabarModificacion", "NOVE_MAESTROVENDEDORES",
                     {db::Value(entero16(FPLICodigouen)),
                      db::Value(ModoFormulario == "A" ? 0 : EnteroCampo(FPLICodigoVendedor)),
                      db::Value(os::Trim(FTXTRazonSocial.text())), db::Value(os::Trim(FtxtDomicilio.text())),
                      db::Value(LOC_CodigoPostal), db::Value(os::Trim(FTXTTelefono.text())),
                      db::Value(os::Trim(FTXTCelular.text())), db::Value(os::Trim(FTXTEmail.text())),
                      db::Value(ModoFormulario), identificacion, db::Value(s_.GLO_CodigoUEN),
                      db::Value(s_.GLO_Usuario), f ? db::Value(f->tablaAuditoria) : db::Value(),
                      db::Value(s_.GLO_Subsistema), db::Value(std::int16_t{1})});
}

void MFRMNovedadesVendedores::DespuesDeGrabar() {
    // The box is filled first because GLO_CodigoElegido is read back from it: an
    // IdentificacionGrabada of 57 shows 57 and leaves 57 in the session. Without a value both
    // become 0.
    FPLICodigoVendedor.setText(std::to_string(s_.IdentificacionGrabada.toInt32Or(0)));
    s_.GLO_UenElegida = entero16(FPLICodigouen);
    s_.GLO_CodigoElegido = EnteroCampo(FPLICodigoVendedor);
    s_.GLO_NombreElegido = os::Trim(FTXTRazonSocial.text());
}

bool MFRMNovedadesVendedores::ConfirmarSalida() {
    // If the user keeps the changes, the form stays open with the focus on the name.
    if (ConfirmarDescarte()) return true;
    FTXTRazonSocial.setFocus();
    return false;
}

}  // namespace catalogs
