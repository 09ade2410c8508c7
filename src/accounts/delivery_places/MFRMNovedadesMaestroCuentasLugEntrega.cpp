/*
 * Edits one delivery place of an account: loads its row into the boxes, checks them, and adds,
 * updates or deletes it through stored procedures. GLO_LugarEntregaElegido names the place
 * throughout: GrabarAlta sets it to the new number, and the other operations and the audit text
 * read it. The postal code has two forms, the official one the user types and the internal one
 * that is saved; MostrarCodigoPostal alone changes the stored pair. Loading reads on
 * GLO_ConexionADO, while the queries made during a save use GLO_ConexionTransaccion.
 */
#include "accounts/delivery_places/MFRMNovedadesMaestroCuentasLugEntrega.h"

#include "business/CodigosPostales.h"
#include "platform/db/Numbering.h"
#include "platform/os/Text.h"

namespace accounts {

namespace {

std::string texto(const db::Value& v) {
    return v.toText();
}

}  // namespace

MFRMNovedadesMaestroCuentasLugEntrega::MFRMNovedadesMaestroCuentasLugEntrega(data::Session& s)
    : EdicionSubregistro(s, "MFRMNovedadesMaestroCuentasLugEntrega") {
    setCaption("Actualización de Lugares de Entrega");
    MLBLCuenta.setCaption("Cuenta");
    FTXTNombre.setWidthChars(40);
    putInRow({&MLBLCuenta, &FPLIUen, &FPLICodigoCuenta, &FTXTNombre});
    MLBLLugarEntrega.setCaption("Código de Lugar de Entrega");
    FPLILugarEntrega.setRange("0", "99999999");
    MLBLDescripcion.setCaption("Descripción");
    FTXTDescripcion.setMaxLength(50);
    FTXTDescripcion.setWidthChars(40);
    MLBLCalle.setCaption("Calle");
    FTXTCalle.setMaxLength(50);
    FTXTCalle.setWidthChars(40);
    MLBLNumero.setCaption("Número");
    // The upper limit keeps the number within the 16-bit integer that EjecutarLugar casts it to.
    FPLINumero.setRange("0", "32000");
    MLBLBloque.setCaption("Bloque");
    MLBLPiso.setCaption("Piso");
    MLBLDepto.setCaption("Dpto");
    for (ui::TextBox* t : {&FTXTBloque, &FTXTPiso, &FTXTDepto}) t->setMaxLength(10);
    MLBLCpostal.setCaption("Código Postal");
    FTXTCpostal.setMaxLength(10);
    MLBLCiudad.setCaption("Ciudad");
    MLBLProvincia.setCaption("Pcia");
    // City and province are filled from the postal code and never typed, so they are read-only and
    // left out of the tab order.
    for (ui::TextBox* t : {&FTXTCiudad, &FTXTProvincia}) {
        t->setWidthChars(25);
        t->setReadOnly(true);
        t->setTabStop(false);
    }
    // The place number is shown only; GrabarAlta assigns it.
    for (ui::IntegerBox* t : {&FPLILugarEntrega}) {
        t->setReadOnly(true);
        t->setTabStop(false);
    }
    MCHKInhabilitado.setCaption("Inhabilitar Lugar Entrega");
    putInRow({&MLBLLugarEntrega, &FPLILugarEntrega});
    putInRow({&MLBLDescripcion, &FTXTDescripcion});
    putInRow({&MLBLCalle, &FTXTCalle, &MLBLNumero, &FPLINumero});
    putInRow({&MLBLBloque, &FTXTBloque, &MLBLPiso, &FTXTPiso, &MLBLDepto, &FTXTDepto});
    putInRow({&MLBLCpostal, &FTXTCpostal});
    putInRow({&MLBLCiudad, &FTXTCiudad, &MLBLProvincia, &FTXTProvincia});
    putInRow({&MCHKInhabilitado});
    putInRow({&SCMDGrabar, &SCMDSalir});
    // The handler's bool is left untouched, so a code that cannot be resolved is not refused here
    // but in ValidarDatos, when cpostal_ is still 0.
    FTXTCpostal.onValidate = [this](bool&) { FTXTCpostal_Validate(); };
    Enlazar({FPLIUen, FPLICodigoCuenta, FTXTNombre, SFRMDatos, SFRMBotones, SCMDGrabar, SCMDSalir});
}

bool MFRMNovedadesMaestroCuentasLugEntrega::CargarRegistro() {
    db::RecordSet rs;
    s_.GLO_SQLADO.GetRS(
        rs, s_.GLO_ConexionADO,
        "SELECT LEG_LUGARENTREGA, LEG_DESCRIPCION, LEG_CALLE, LEG_NUMERO, LEG_BLOQUE, LEG_PISO, "
        "LEG_DEPTO, LEG_CPOSTAL, LEG_DESHABILITADO FROM MAESTROCUENTASLUGENTREGA WHERE "
        "LEG_CODIGOUEN = ? AND LEG_CODIGOMAE = ? AND LEG_LUGARENTREGA = ?",
        {db::Value(Uen()), db::Value(Cuenta()), db::Value(s_.GLO_LugarEntregaElegido)});
    // The place may have been deleted since it was listed; no box has been changed at this point.
    if (rs.eof()) return false;
    FPLILugarEntrega.setText(texto(rs[0]));
    FTXTDescripcion.setText(texto(rs[1]));
    FTXTCalle.setText(texto(rs[2]));
    FPLINumero.setText(texto(rs[3]));
    FTXTBloque.setText(texto(rs[4]));
    FTXTPiso.setText(texto(rs[5]));
    FTXTDepto.setText(texto(rs[6]));
    // A null postal code is passed as 0, which leaves the place unresolved, so a valid code has to
    // be entered before it can be saved.
    MostrarCodigoPostal(rs[7].isNull() ? std::int16_t{0} : rs[7].toInt16());
    MCHKInhabilitado.setValue(rs[8].toInt32Or(0) != 0);
    return true;
}

// Resets to unresolved first and fills the members only once the row is found, so each early
// return leaves cpostal_ at 0 and the city and province blank. The typed official code is not
// cleared, which lets the user see and correct it.
void MFRMNovedadesMaestroCuentasLugEntrega::MostrarCodigoPostal(std::int16_t codigo) {
    cpostal_ = 0;
    FTXTCiudad.setText("");
    FTXTProvincia.setText("");
    if (codigo == 0) return;
    db::RecordSet rs;
    s_.GLO_SQLADO.GetRS(
        rs, s_.GLO_ConexionADO,
        "SELECT C.CPT_CODIGOOFICIAL, C.CPT_DESCRIPCION, P.PCI_DESCRIPCION FROM CODIGOPOSTAL C "
        "LEFT OUTER JOIN PROVINCIAS P ON P.PCI_CODIGO = C.CPT_PROVINCIA WHERE C.CPT_CODIGO = ?",
        {db::Value(codigo)});
    if (rs.eof()) return;  // a code no longer there stays unresolved
    cpostal_ = codigo;
    // Kept trimmed because FTXTCpostal_Validate compares it with trimmed text; padding from the
    // database would otherwise make an unchanged code look new.
    oficial_ = os::Trim(texto(rs[0]));
    FTXTCpostal.setText(texto(rs[0]));
    FTXTCiudad.setText(texto(rs[1]));
    FTXTProvincia.setText(texto(rs[2]));
}

// The official code typed: one postal code is taken, several or none open the postal-code lookup.
// A code already resolved and left unchanged is not looked up again.
void MFRMNovedadesMaestroCuentasLugEntrega::FTXTCpostal_Validate() {
    const std::string oficial = os::Trim(FTXTCpostal.text());
    // Both tests are needed. With "8000" resolved, leaving the box with " 8000 " returns here;
    // with "8000" still unresolved, the same text is looked up again.
    if (cpostal_ != 0 && oficial == oficial_) return;
    forms::ConManejoError(host(), false, [&] {
        // The old code is dropped before the lookup. If the box is empty or no code is chosen,
        // cpostal_ stays 0 and the form cannot save the previous code under a new text.
        MostrarCodigoPostal(0);
        if (oficial.empty() || !business::ElegirCodigoPostalOficial(s_, oficial)) return false;
        // The lookup leaves the internal code in this global; reading it back through
        // MostrarCodigoPostal fills the boxes and both members together.
        MostrarCodigoPostal(s_.GLO_CodigoPostalElegido);
        return true;
    });
}

bool MFRMNovedadesMaestroCuentasLugEntrega::ValidarDatos() {
    // The checks run in the order of the boxes and stop at the first failure, so one warning is
    // shown at a time.
    if (FTXTDescripcion.text().empty())
        return Advertir(FTXTDescripcion, "La Descripción no ha sido ingresada", "Atención");
    if (FTXTCalle.text().empty()) return Advertir(FTXTCalle, "La Calle no ha sido ingresada", "Atención");
    // Tests the resolved code and not the text, so a typed code that matched nothing is refused
    // too.
    if (cpostal_ == 0)
        return Advertir(FTXTCpostal, "El código postal no ha sido correctamente ingresado", "Atención");
    return true;
}

// The twelve arguments of the insert and the update, in their order.
bool MFRMNovedadesMaestroCuentasLugEntrega::EjecutarLugar(const char* procedimiento, std::int32_t lugar) {
    // Add and modify share this argument list, so a change here affects both procedures. The place
    // number is a parameter because an added place has just been numbered, while a modified one
    // keeps its own.
    const std::string numero = os::Trim(FPLINumero.value());
    data::IniciarSP(s_, procedimiento);
    EntradaSP(s_, db::adSmallInt, db::Value(Uen()));
    EntradaSP(s_, db::adInteger, db::Value(Cuenta()));
    EntradaSP(s_, db::adInteger, db::Value(lugar));
    EntradaSP(s_, db::adVarChar, db::Value(FTXTDescripcion.text()));
    EntradaSP(s_, db::adVarChar, db::Value(FTXTCalle.text()));
    // An empty number is sent as 0; std::stoi would throw on empty text.
    EntradaSP(s_, db::adSmallInt,
              db::Value(static_cast<std::int16_t>(numero.empty() ? 0 : std::stoi(numero))));
    for (const ui::TextBox* t : {&FTXTBloque, &FTXTPiso, &FTXTDepto})
        EntradaSP(s_, db::adVarChar, db::Value(t->text()));
    // The internal code is sent, not the official text. It is widened from 16 bits because this
    // argument is declared adInteger.
    EntradaSP(s_, db::adInteger, db::Value(static_cast<std::int32_t>(cpostal_)));
    EntradaSP(s_, db::adBoolean, db::Value(MCHKInhabilitado.value()));
    return EjecutarSPSucursal(s_);
}

// The number is taken inside the save's transaction, under the numbering's lock: a second station
// adding a place to the same account waits for the first's save and takes the next number.
bool MFRMNovedadesMaestroCuentasLugEntrega::GrabarAlta() {
    db::RecordSet rs;
    // The lock has to come before the MAX query, or two stations could read the same highest
    // number. Its name includes UEN and account, so UEN 1, account 250 locks
    // "MAESTROCUENTASLUGENTREGA|1|250" and does not hold up other accounts.
    if (s_.GLO_ConexionTransaccion)
        db::lockNumbering(*s_.GLO_ConexionTransaccion, "MAESTROCUENTASLUGENTREGA|" + std::to_string(Uen()) +
                                                           "|" + std::to_string(Cuenta()));
    // With places 1, 2 and 7 the result is 8, so gaps are not refilled. An account with no places
    // gives a null maximum, which becomes 0 and then 1. The aggregate returns one row even then,
    // so rs[0] can be read without an eof test.
    s_.GLO_SQLADO.GetRS(rs, s_.GLO_ConexionTransaccion,
                        "SELECT COALESCE(MAX(LEG_LUGARENTREGA), 0) + 1 FROM MAESTROCUENTASLUGENTREGA WHERE "
                        "LEG_CODIGOUEN = ? AND LEG_CODIGOMAE = ?",
                        {db::Value(Uen()), db::Value(Cuenta())});
    // Set before the insert, so that the audit text names the new place.
    s_.GLO_LugarEntregaElegido = rs[0].toInt32();
    return EjecutarLugar("Alta_MaestroCuentasLugEntrega", s_.GLO_LugarEntregaElegido);
}

bool MFRMNovedadesMaestroCuentasLugEntrega::GrabarModificacion() {
    return EjecutarLugar("Modi_MaestroCuentasLugEntrega", s_.GLO_LugarEntregaElegido);
}

// A place a delivery note names stays: the refusal keeps the form open and changes nothing.
bool MFRMNovedadesMaestroCuentasLugEntrega::GrabarBaja() {
    db::RecordSet rs;
    // Counted on the transaction's connection and before any delete call is started, so a refusal
    // has nothing to undo.
    s_.GLO_SQLADO.GetRS(
        rs, s_.GLO_ConexionTransaccion,
        "SELECT COUNT(*) FROM REMITOSCABEZA WHERE CRE_CODIGOUENCTA = ? AND CRE_CODIGOMAE = ? AND "
        "CRE_LUGARENTREGA = ?",
        {db::Value(Uen()), db::Value(Cuenta()), db::Value(s_.GLO_LugarEntregaElegido)});
    if (rs[0].toInt32() > 0) {
        host().msgBox("Existen remitos entregados a este Lugar de Entrega.\rNo se puede dar de baja...",
                      ui::msg::Exclamation, "Atención");
        return false;
    }
    data::IniciarSP(s_, "Baja_MaestroCuentasLugEntrega");
    EntradaSP(s_, db::adSmallInt, db::Value(Uen()));
    EntradaSP(s_, db::adInteger, db::Value(Cuenta()));
    EntradaSP(s_, db::adInteger, db::Value(s_.GLO_LugarEntregaElegido));
    return EjecutarSPSucursal(s_);
}

// UEN 1, account 250 and place 3 give "1-250/3". For an added place the number is right only after
// GrabarAlta has run.
AuditoriaSubregistro MFRMNovedadesMaestroCuentasLugEntrega::Auditoria() const {
    return {"LUGARENTREGA", std::to_string(Uen()) + "-" + std::to_string(Cuenta()) + "/" +
                                std::to_string(s_.GLO_LugarEntregaElegido)};
}

}  // namespace accounts
