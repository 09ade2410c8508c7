#include "catalogs/MFRMNovedadesDepositos.h"

#include "business/ContraseniaSenasa.h"
#include "business/ValidadoresCodigo.h"
#include "platform/os/Text.h"
#include "security/Permisos.h"

namespace catalogs {

namespace {

constexpr const char* kAdvertencia = "Advertencia";
// Behaviour option: the deposits' sub-GLN is checked to be a GLN.
constexpr std::int32_t kOpcionValidarGLN = 76;

bool enBlanco(const std::string& t) {
    return os::Trim(t).empty();
}

}  // namespace

MFRMNovedadesDepositos::MFRMNovedadesDepositos(data::Session& s)
    : NovedadesCatalogo(s, "MFRMNovedadesDepositos", ProtocoloGrabacion::ADO) {
    setCaption("Novedades de Depósitos");
    MLBLCodigo.setCaption("Código");
    MLBLDescripcion.setCaption("Descripción");
    MLBLUen.setCaption("Uen que lo administra");
    MLBLSubGLN.setCaption("SubGLN");
    SFRMSenasa.setCaption("Para comunicarse con WebServices SENASA");
    MLBLSenasaUsuario.setCaption("Usuario");
    MLBLSenasaContrasena.setCaption("Contraseña");
    MLBLDirecto.setCaption("Deposito de uen Directos...");
    FTXTDescripcion.setMaxLength(60);
    FTXTSubGLN.setMaxLength(14);
    FTXTSenasaUsuario.setMaxLength(60);
    FTXTSenasaContrasena.setMaxLength(60);
    FTXTSenasaContrasena.setPassword(true);
    MCBXUen.setStyle(ui::ComboBox::Style::DropDownList);
    MCBXDirecto.setStyle(ui::ComboBox::Style::DropDownList);
    MCBXDirecto.addItem("Ninguno", 0);
    MCBXDirecto.setListIndex(0);
    int fila = 1;
    for (auto [etiqueta, campo] :
         std::initializer_list<std::pair<ui::Control*, ui::Control*>>{{&MLBLCodigo, &FPLICodigo},
                                                                      {&MLBLDescripcion, &FTXTDescripcion},
                                                                      {&MLBLUen, &MCBXUen},
                                                                      {&MLBLSubGLN, &FTXTSubGLN}}) {
        etiqueta->setLayoutRow(fila);
        campo->setLayoutRow(fila++);
    }
    SFRMSenasa.setLayoutRow(fila++);
    MLBLSenasaUsuario.setLayoutRow(1);
    FTXTSenasaUsuario.setLayoutRow(1);
    MLBLSenasaContrasena.setLayoutRow(2);
    FTXTSenasaContrasena.setLayoutRow(2);
    MLBLDirecto.setLayoutRow(fila);
    MCBXDirecto.setLayoutRow(fila);
    int tab = 1;
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&FPLICodigo, &FTXTDescripcion, &MCBXUen, &FTXTSubGLN,
                                             &FTXTSenasaUsuario, &FTXTSenasaContrasena, &MCBXDirecto})
        c->setTabIndex(tab++);
    SCMDGrabar.setLayoutRow(1);
    SCMDSalir.setLayoutRow(1);

    FTXTSubGLN.onValidate = [this](bool& cancel) { FTXTSubGLN_Validate(cancel); };
}

void MFRMNovedadesDepositos::LlenarUens(std::int32_t elegida) {
    db::RecordSet uens;
    s_.GLO_SQLADO.GetRS(uens, s_.GLO_ConexionADO,
                        "SELECT UEN_CODIGO, UEN_NOMBRE FROM UEN ORDER BY UEN_CODIGO");
    MCBXUen.clear();
    for (; !uens.eof(); uens.moveNext()) MCBXUen.addItem(uens[1].toText(), uens[0].toInt32Or(0));
    const int i = MCBXUen.findItemData(elegida);
    MCBXUen.setListIndex(i >= 0 ? i : (MCBXUen.listCount() > 0 ? 0 : -1));
}

void MFRMNovedadesDepositos::PrepararAlta() {
    Bloquear(FPLICodigo, true);
    LlenarUens(-1);
}

bool MFRMNovedadesDepositos::LeerRegistro() {
    s_.GLO_SQLADO.GetRS(
        registro_, s_.GLO_ConexionADO,
        "SELECT DEPOSITOS.*, COALESCE(dep_subglnempresa, '') AS subgln, "
        "COALESCE(dep_usuariosenasa, '') AS usuariosenasa, COALESCE(dep_contraseniasenasa, '') "
        "AS contraseniasenasa FROM DEPOSITOS WHERE DEP_DEPOSITO = ?",
        {db::Value(s_.GLO_DepositoElegido)});
    if (!registro_.eof()) return true;
    host().msgBox("No se Puede Leer el Registro Seleccionado", ui::msg::Critical, kAdvertencia);
    return false;
}

bool MFRMNovedadesDepositos::MostrarRegistro() {
    if (!LeerRegistro()) return false;
    FPLICodigo.setText(registro_["DEP_DEPOSITO"].toText());
    FTXTDescripcion.setText(registro_["DEP_DESCRIPCION"].toText());
    FTXTSubGLN.setText(registro_["subgln"].toText());
    FTXTSenasaUsuario.setText(registro_["usuariosenasa"].toText());
    guardada_ = registro_["contraseniasenasa"].toText();
    FTXTSenasaContrasena.setText(guardada_.empty() ? std::string() : kContraseniaGuardada);
    LlenarUens(registro_["DEP_UEN"].toInt32Or(-1));
    return true;
}

void MFRMNovedadesDepositos::PrepararModificacion() {
    NovedadesCatalogo::PrepararModificacion();
    FPLICodigo.setEnabled(false);
}

void MFRMNovedadesDepositos::FTXTSubGLN_Validate(bool& cancel) {
    if (!LOC_CampoOK) return;
    forms::ConManejoError(host(), false, [&] {
        if (permisos::ObtenerParametroComportamiento(s_, s_.GLO_CodigoUEN, kOpcionValidarGLN) != "1")
            return true;
        if (business::ValidarGLN(FTXTSubGLN.text())) return true;
        host().msgBox("Debe ingresar un GLN válido", ui::msg::Exclamation, "Atención");
        cancel = true;
        return false;
    });
}

bool MFRMNovedadesDepositos::ContraseniaNueva() const {
    return FTXTSenasaContrasena.text() != kContraseniaGuardada && !FTXTSenasaContrasena.text().empty();
}

bool MFRMNovedadesDepositos::ValidarFormulario() {
    if (enBlanco(FTXTDescripcion.text())) {
        host().msgBox("Debe Informar una Descripción", ui::msg::Exclamation, kAdvertencia);
        FTXTDescripcion.setFocus();
        return false;
    }
    if (!enBlanco(FTXTSubGLN.text()) &&
        (enBlanco(FTXTSenasaUsuario.text()) || enBlanco(FTXTSenasaContrasena.text()))) {
        host().msgBox(
            "Si el depósito tiene SubGLN, DEBE ingresar el usuario y la contraseña de conexión con Senasa.",
            ui::msg::YesNo | ui::msg::Question | ui::msg::DefaultButton2, kAdvertencia);
        FTXTSenasaUsuario.setFocus();
        return false;
    }
    if (ContraseniaNueva() && !business::LeerClaveSenasa(almacen)) {
        host().msgBox(
            "Esta estación no tiene la clave con que se guardan las contraseñas de Senasa, por lo que no "
            "puede grabar una contraseña nueva. La contraseña guardada no se modifica.",
            ui::msg::Exclamation, kAdvertencia);
        FTXTSenasaContrasena.setFocus();
        return false;
    }
    return true;
}

db::Value MFRMNovedadesDepositos::ContraseniaAGrabar() const {
    if (FTXTSenasaContrasena.text() == kContraseniaGuardada) return db::Value(guardada_);
    if (FTXTSenasaContrasena.text().empty()) return db::Value(std::string());
    const std::optional<business::ClaveSenasa> clave = business::LeerClaveSenasa(almacen);
    // ValidarFormulario asked for the key; one gone meanwhile fails the save.
    if (!clave) throw std::runtime_error("No se encuentra la clave de las contraseñas de Senasa.");
    return db::Value(business::CifrarContraseniaSenasa(*clave, FTXTSenasaContrasena.text()));
}

std::vector<data::ArgumentoSP> MFRMNovedadesDepositos::Datos() const {
    const long uen = MCBXUen.listIndex() < 0 ? 0 : MCBXUen.itemData(MCBXUen.listIndex());
    const long directo = MCBXDirecto.listIndex() < 0 ? 0 : MCBXDirecto.itemData(MCBXDirecto.listIndex());
    return {{"", db::adVarChar, 1, db::Value(FTXTDescripcion.text())},
            {"", db::adSmallInt, 1, db::Value(static_cast<std::int16_t>(uen))},
            {"", db::adVarChar, 1, db::Value(os::Trim(FTXTSubGLN.text()))},
            {"", db::adSmallInt, 1, db::Value(static_cast<std::int16_t>(directo))},
            {"", db::adVarChar, 1, db::Value(FTXTSenasaUsuario.text())},
            {"", db::adVarChar, 1, ContraseniaAGrabar()}};
}

bool MFRMNovedadesDepositos::GrabarAlta() {
    std::vector<data::ArgumentoSP> a = Datos();
    a.push_back({"", db::adSmallInt, 3, db::Value(s_.GLO_DepositoElegido)});
    a.push_back({"", db::adInteger, 1, db::Value(static_cast<std::int32_t>(s_.GLO_CodigoUEN))});
    if (!LlamarADO("GrabarAlta", "Alta_Deposito", a)) return false;
    if (!s_.GLO_RetornosSP.empty()) {
        s_.GLO_DepositoElegido = s_.GLO_RetornosSP.back().toInt16();
        FPLICodigo.setText(std::to_string(s_.GLO_DepositoElegido));
    }
    return true;
}

bool MFRMNovedadesDepositos::GrabarModificacion() {
    std::vector<data::ArgumentoSP> a{{"", db::adSmallInt, 1, db::Value(s_.GLO_DepositoElegido)}};
    for (data::ArgumentoSP& d : Datos()) a.push_back(std::move(d));
    a.push_back({"", db::adInteger, 1, db::Value(static_cast<std::int32_t>(s_.GLO_CodigoUEN))});
    return LlamarADO("GrabarModificacion", "Modi_Deposito", a);
}

bool MFRMNovedadesDepositos::GrabarBaja() {
    return LlamarADO("GrabarBaja", "Baja_Deposito",
                     {{"", db::adSmallInt, 1, db::Value(s_.GLO_DepositoElegido)},
                      {"", db::adInteger, 1, db::Value(static_cast<std::int32_t>(s_.GLO_CodigoUEN))}});
}

std::string MFRMNovedadesDepositos::InformacionAuditoria() {
    return FTXTDescripcion.text() + "(" + FPLICodigo.text() + ")";
}

}  // namespace catalogs
