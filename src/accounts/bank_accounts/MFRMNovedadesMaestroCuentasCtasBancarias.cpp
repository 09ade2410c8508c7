/*
 * Edits one bank account row of an account: loads it, checks the entries and writes them through
 * one stored procedure each for insert, update and delete. The base class receives the controls
 * through Enlazar and reaches the record through the overrides. Load, update and delete find the
 * row by UEN, account and s_.GLO_ItemCtaBancariaElegida, which must hold the item beforehand; the
 * insert sends no item. The bank is kept as a code, and its name is shown for reading only.
 */
#include "accounts/bank_accounts/MFRMNovedadesMaestroCuentasCtasBancarias.h"

#include "business/ValidadoresCodigo.h"
#include "platform/os/Text.h"

namespace accounts {

namespace {

std::string texto(const db::Value& v) {
    return v.toText();
}

}  // namespace

bool CbuValido(const std::string& cbu) {
    const std::string t = os::Trim(cbu);
    // Only the length is tested, so 21 or 23 characters fail while blanks alone pass as empty.
    return t.empty() || t.size() == 22;
}

MFRMNovedadesMaestroCuentasCtasBancarias::MFRMNovedadesMaestroCuentasCtasBancarias(data::Session& s)
    : EdicionSubregistro(s, "MFRMNovedadesMaestroCuentasCtasBancarias") {
    setCaption("Actualización de Cuentas Bancarias");
    MLBLCuenta.setCaption("Cuenta");
    FTXTNombre.setWidthChars(40);
    putInRow({&MLBLCuenta, &FPLIUen, &FPLICodigoCuenta, &FTXTNombre});
    MLBLItem.setCaption("Item");
    FPLIItem.setRange("0", "99999999");
    // The item is never typed: the insert does not send it, and update and delete take it from the
    // session.
    FPLIItem.setReadOnly(true);
    FPLIItem.setTabStop(false);
    MLBLDescripcion.setCaption("Descripción");
    FTXTDescripcion.setMaxLength(50);
    FTXTDescripcion.setWidthChars(40);
    MLBLBanco.setCaption("Banco");
    FPLIBanco.setRange("0", "999999");
    FTXTBanco.setReadOnly(true);
    FTXTBanco.setTabStop(false);
    FTXTBanco.setWidthChars(40);
    MLBLNumeroCuenta.setCaption("Número de Cuenta");
    FTXTCuenta.setMaxLength(30);
    MLBLCbu.setCaption("C.B.U.");
    FTXTCbu.setAllowedChars("0123456789");
    // The field takes more than the 22 digits CbuValido accepts, so an entry of 23 to 30 digits
    // can be typed and is refused when ValidarDatos runs.
    FTXTCbu.setMaxLength(30);
    FTXTCbu.setWidthChars(24);
    MLBLAliasCBU.setCaption("Alias CBU");
    FTXTAliasCBU.setMaxLength(50);
    FTXTAliasCBU.setWidthChars(40);
    putInRow({&MLBLItem, &FPLIItem});
    putInRow({&MLBLDescripcion, &FTXTDescripcion});
    putInRow({&MLBLBanco, &FPLIBanco, &FTXTBanco});
    putInRow({&MLBLNumeroCuenta, &FTXTCuenta});
    putInRow({&MLBLCbu, &FTXTCbu});
    putInRow({&MLBLAliasCBU, &FTXTAliasCBU});
    putInRow({&SCMDGrabar, &SCMDSalir});
    // The handler's bool argument is ignored, so an unknown bank code does not hold the user in
    // the field.
    FPLIBanco.onValidate = [this](bool&) { FPLIBanco_Validate(); };
    Enlazar({FPLIUen, FPLICodigoCuenta, FTXTNombre, SFRMDatos, SFRMBotones, SCMDGrabar, SCMDSalir});
}

bool MFRMNovedadesMaestroCuentasCtasBancarias::CargarRegistro() {
    db::RecordSet rs;
    // The bank code is selected from IEBANCOS and not from the account row, so a stored code that
    // has no bank there comes back null.
    s_.GLO_SQLADO.GetRS(rs, s_.GLO_ConexionADO,
                        "SELECT M.MCB_ITEM, M.MCB_DESCRIPCION, B.BCO_CODIGO, B.BCO_DENOMINACION, "
                        "M.MCB_NUMEROCUENTA, M.MCB_CBU, M.MCB_ALIASCBU FROM MAESTROCUENTASCTASBANCARIAS M "
                        "LEFT OUTER JOIN IEBANCOS B ON B.BCO_CODIGO = M.MCB_CUENTAENBANCO WHERE "
                        "M.MCB_CODIGOUEN = ? AND M.MCB_CODIGOMAE = ? AND M.MCB_ITEM = ?",
                        {db::Value(Uen()), db::Value(Cuenta()), db::Value(s_.GLO_ItemCtaBancariaElegida)});
    // No such item for this UEN and account: the fields are left untouched and the caller is told
    // by false.
    if (rs.eof()) return false;
    // Columns are read by position, so this order must follow the SELECT list.
    FPLIItem.setText(texto(rs[0]));
    FTXTDescripcion.setText(texto(rs[1]));
    FPLIBanco.setText(texto(rs[2]));
    FTXTBanco.setText(texto(rs[3]));
    FTXTCuenta.setText(texto(rs[4]));
    FTXTCbu.setText(texto(rs[5]));
    FTXTAliasCBU.setText(texto(rs[6]));
    return true;
}

// A code of IEBANCOS shows its name; another opens the bank lookup, whose choice fills code and name.
// Left without a choice, the typed code stays without a name. An empty field is no bank.
void MFRMNovedadesMaestroCuentasCtasBancarias::FPLIBanco_Validate() {
    // Cleared first, so that the name of the former bank cannot stay beside a new code on any of
    // the paths below.
    FTXTBanco.setText("");
    if (os::Trim(FPLIBanco.text()).empty()) return;
    forms::ConManejoError(host(), false, [this] {
        db::RecordSet rs;
        s_.GLO_SQLADO.GetRS(rs, s_.GLO_ConexionADO,
                            "SELECT BCO_DENOMINACION FROM IEBANCOS WHERE BCO_CODIGO = ?",
                            {db::Value(Banco())});
        if (!rs.eof()) {
            FTXTBanco.setText(texto(rs[0]));
            return true;
        }
        // Reset before the lookup so that 0 afterwards means nothing was chosen; otherwise an
        // earlier choice would be taken for a new one.
        s_.GLO_BancoElegido = 0;
        business::AbrirAyudaSeleccion(s_, "MFRMGrillaBanco");
        if (s_.GLO_BancoElegido == 0) return false;
        FPLIBanco.setText(std::to_string(s_.GLO_BancoElegido));
        FTXTBanco.setText(s_.GLO_DescripcionElegida);
        return true;
    });
}

std::int32_t MFRMNovedadesMaestroCuentasCtasBancarias::Banco() const {
    const std::string t = os::Trim(FPLIBanco.value());
    // An empty field becomes code 0, which is also what the insert and update send when no bank is
    // given.
    return t.empty() ? 0 : std::stoi(t);
}

bool MFRMNovedadesMaestroCuentasCtasBancarias::ValidarDatos() {
    // The first failed check ends the validation, with its warning tied to the field concerned.
    if (os::Trim(FTXTDescripcion.text()).empty())
        return Advertir(FTXTDescripcion, "La Descripción no puede estar vacía", "Advertencia");
    if (!CbuValido(FTXTCbu.text())) return Advertir(FTXTCbu, "CBU incorrecto", "Advertencia");
    return true;
}

// The insert passes the bank before the description; the update the description before the bank.
bool MFRMNovedadesMaestroCuentasCtasBancarias::GrabarAlta() {
    // Parameters go to the procedure in the order they are added here. The four texts follow as
    // description, account number, CBU and alias, and must keep that order.
    data::IniciarSP(s_, "Alta_MaestroCuentasCtasBancarias");
    EntradaSP(s_, db::adSmallInt, db::Value(Uen()));
    EntradaSP(s_, db::adInteger, db::Value(Cuenta()));
    EntradaSP(s_, db::adInteger, db::Value(Banco()));
    for (const ui::TextBox* t : {&FTXTDescripcion, &FTXTCuenta, &FTXTCbu, &FTXTAliasCBU})
        EntradaSP(s_, db::adVarChar, db::Value(t->text()));
    return EjecutarSPSucursal(s_);
}

bool MFRMNovedadesMaestroCuentasCtasBancarias::GrabarModificacion() {
    data::IniciarSP(s_, "Modi_MaestroCuentasCtasBancarias");
    EntradaSP(s_, db::adSmallInt, db::Value(Uen()));
    EntradaSP(s_, db::adInteger, db::Value(Cuenta()));
    // The key comes from the session and not from the FPLIItem box, so it is the same item that
    // CargarRegistro loaded.
    EntradaSP(s_, db::adInteger, db::Value(s_.GLO_ItemCtaBancariaElegida));
    EntradaSP(s_, db::adVarChar, db::Value(FTXTDescripcion.text()));
    EntradaSP(s_, db::adInteger, db::Value(Banco()));
    for (const ui::TextBox* t : {&FTXTCuenta, &FTXTCbu, &FTXTAliasCBU})
        EntradaSP(s_, db::adVarChar, db::Value(t->text()));
    return EjecutarSPSucursal(s_);
}

bool MFRMNovedadesMaestroCuentasCtasBancarias::GrabarBaja() {
    // UEN, account and item are enough to identify the row, so no other field is sent.
    data::IniciarSP(s_, "Baja_MaestroCuentasCtasBancarias");
    EntradaSP(s_, db::adSmallInt, db::Value(Uen()));
    EntradaSP(s_, db::adInteger, db::Value(Cuenta()));
    EntradaSP(s_, db::adInteger, db::Value(s_.GLO_ItemCtaBancariaElegida));
    return EjecutarSPSucursal(s_);
}

AuditoriaSubregistro MFRMNovedadesMaestroCuentasCtasBancarias::Auditoria() const {
    // In mode "A" no item number is known here, so its place stays empty. UEN 1, account 250, item
    // 3, bank 11 and number 123 give "1-250/3/11-123"; the same data when added gives
    // "1-250//11-123".
    const std::string item = Modo() == "A" ? std::string() : std::to_string(s_.GLO_ItemCtaBancariaElegida);
    return {"MCCTASBANCARIAS", std::to_string(Uen()) + "-" + std::to_string(Cuenta()) + "/" + item + "/" +
                                   std::to_string(Banco()) + "-" + FTXTCuenta.text()};
}

}  // namespace accounts
