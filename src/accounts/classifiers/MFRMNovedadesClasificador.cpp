/*
 * Runs one edit from first activation to close: it copies the mode from the session, loads the row
 * unless adding, and on saving passes a Clasificador to the posting routine. The mode is read once
 * and kept in modo_, which then drives the checks, the procedure chosen and the value written back
 * on closing. Each way of closing passes through Cerrar, which only hides the form; the browse
 * unloads it.
 */
#include "accounts/classifiers/MFRMNovedadesClasificador.h"

#include "accounts/classifiers/posting/GrabarClasificador.h"
#include "platform/os/Text.h"

#include <cstdlib>
#include <exception>

namespace accounts {

MFRMNovedadesClasificador::MFRMNovedadesClasificador(data::Session& s)
    : forms::Formulario(s.host, "MFRMNovedadesClasificador"), s_(s) {
    setCaption("Novedades Clasificador");
    setBorderStyle(BorderStyle::FixedDialog);
    setMinButton(false);
    setMaxButton(false);
    setStartPosition(StartPosition::CenterOwner);
    setKeyPreview(true);
    onKeyPress = [this](int& key) { enterAsTab(key); };
    MLBLCodigo.setCaption("Código");
    MLBLCodigo.setLayoutRow(1);
    FPLICodigo.setLayoutRow(1);
    FPLICodigo.setWidthChars(6);
    FPLICodigo.setReadOnly(true);
    FPLICodigo.setBackColor(ui::colors::ReadOnlyGreen);
    FPLICodigo.setTabStop(false);
    MLBLDescripcion.setCaption("Descripción");
    MLBLDescripcion.setLayoutRow(2);
    FTXTDescripcion.setLayoutRow(2);
    FTXTDescripcion.setMaxLength(60);
    FTXTDescripcion.setWidthChars(40);
    SCMDGrabar.setCaption("&Grabar");
    SCMDGrabar.setLayoutRow(3);
    SCMDSalir.setCaption("&Salir");
    SCMDSalir.setLayoutRow(3);
    onActivate = [this] { Form_Activate(); };
    SCMDGrabar.onClick = [this] { SCMDGrabar_Click(); };
    SCMDSalir.onClick = [this] { Cerrar(); };
}

bool MFRMNovedadesClasificador::AsignarPropiedad(std::string_view nombre, const db::Value& valor) {
    if (nombre == "PrimeraActivacion") {
        PrimeraActivacion = valor.toBoolOr(false);
    } else if (nombre == "CuentasSeguras") {
        CuentasSeguras = valor.toBoolOr(false);
    } else {
        return false;
    }
    return true;
}

// The flag is cleared first, so a later activation does not read the row again over what the user
// typed. Adding skips the read: codigo_ stays 0 and the code box is left unfilled.
void MFRMNovedadesClasificador::Form_Activate() {
    if (!PrimeraActivacion) return;
    PrimeraActivacion = false;
    modo_ = s_.GLO_Modo;
    if (modo_ == "A") {
        FTXTDescripcion.setFocus();
        return;
    }
    if (!forms::ConManejoError(host(), false, [&] { return LeerClasificador(); })) {
        Cerrar();
        return;
    }
    // Deleting locks the description but keeps it loaded, since it is still sent on for the audit
    // row.
    if (modo_ == "B") {
        FTXTDescripcion.setReadOnly(true);
        FTXTDescripcion.setBackColor(ui::colors::ReadOnlyGreen);
        SCMDGrabar.setCaption("&Borrar");
        SCMDGrabar.setFocus();
    } else {
        SCMDGrabar.setCaption("&Aceptar");
        FTXTDescripcion.setFocus();
    }
}

// The row is read afresh by its real code, so one that is gone since the grid was loaded ends in
// the message and the form closes.
bool MFRMNovedadesClasificador::LeerClasificador() {
    db::RecordSet rs;
    s_.GLO_SQLADO.GetRS(rs, s_.GLO_ConexionADO, "SELECT * FROM MAESTROCUENTASCLASIF WHERE MCC_CODIGO = ?",
                        {db::Value(static_cast<std::int32_t>(s_.GLO_ClasificadorElegido))});
    if (rs.eof()) {
        host().msgBox("No se Puede Leer el Registro Seleccionado", ui::msg::Critical, "Advertencia");
        return false;
    }
    // codigo_ keeps the sign that the box drops: for -3 the user sees 3, while the procedures
    // receive -3.
    codigo_ = rs["MCC_CODIGO"].toInt32();
    // A secured account's classifier shows as the browse lists it.
    FPLICodigo.setText(std::to_string(std::abs(codigo_)));
    FTXTDescripcion.setText(rs["MCC_DESCRIPCION"].toText());
    return true;
}

// The button is disabled while the save runs, so it cannot be started twice. Each return below has
// to call listo() first, or the form would stay with the hourglass and a dead button.
void MFRMNovedadesClasificador::SCMDGrabar_Click() {
    setMousePointer(ui::MousePointer::Hourglass);
    SCMDGrabar.setEnabled(false);
    auto listo = [this] {
        setMousePointer(ui::MousePointer::Default);
        SCMDGrabar.setEnabled(true);
    };
    // Trim serves only the test: a text of blanks is refused, but an accepted one is saved exactly
    // as typed. Deleting needs no description.
    if (modo_ != "B" && os::Trim(FTXTDescripcion.text()).empty()) {
        host().msgBox("Debe Informar una Descripción", ui::msg::Exclamation, "Advertencia");
        listo();
        FTXTDescripcion.setFocus();
        return;
    }
    const ui::MsgResult respuesta =
        host().msgBox("¿ Confirma la Actualización ?", ui::msg::Exclamation | ui::msg::YesNo, "Advertencia");
    s_.GLO_RespuestaMsg = db::Value(static_cast<std::int32_t>(respuesta));
    // Answering No drops the edit and closes the form, unlike an empty description, which keeps it
    // open.
    if (respuesta == ui::MsgResult::No) {
        listo();
        Cerrar();
        return;
    }
    // When adding, codigo is 0 and goes unused; seguro matters only then, because an existing code
    // already carries its sign.
    Clasificador c;
    c.codigo = codigo_;
    c.descripcion = FTXTDescripcion.text();
    c.seguro = CuentasSeguras;
    const bool ok = GuardarClasificador(s_, modo_, c);
    listo();
    if (!ok) {
        // The form stays as the user left it, to try again or leave.
        s_.GLO_Respuesta = false;
        return;
    }
    Cerrar();
}

void MFRMNovedadesClasificador::Cerrar() {
    s_.GLO_Modo = modo_;
    hide();
}

}  // namespace accounts
