#include "accounts/mailing/MFRMEnvioEmail.h"

#include "accounts/email/MOD_Emails.h"
#include "platform/os/Text.h"

#include <exception>

namespace accounts {

MFRMEnvioEmail::MFRMEnvioEmail(data::Session& s) : MFRMEnvioEmailNuevo(s, "MFRMEnvioEmail") {}

bool MFRMEnvioEmail::PrepararDestinatario() {
    std::string nombre, email;
    bool leido = false;
    try {
        db::RecordSet rs;
        s_.GLO_SQLADO.GetRS(rs, s_.GLO_ConexionADO,
                            "SELECT MAE_RAZONSOCIAL, MAE_EMAIL FROM MAESTROCUENTAS, DATOSLISTADOS WHERE "
                            "DAT_CODIGO = 1 AND MAE_CODIGOUEN = ? AND MAE_CODIGO = ?",
                            {db::Value(CuentaUen), db::Value(CuentaMae)});
        if (!rs.eof()) {
            leido = true;
            nombre = os::Trim(rs[0].toText());
            email = rs[1].isNull() ? std::string() : os::Trim(rs[1].toText());
        }
    } catch (const std::exception&) {
        // the gateway said what failed
    }
    if (!leido) {
        host().msgBox("No se puede leer el registro de la cuenta corriente", ui::msg::Critical, "Atención");
        Cerrar(false);
        return false;
    }
    FTXTCuenta.setText("(" + std::to_string(CuentaUen) + "-" + std::to_string(CuentaMae) + ") " + nombre);
    FTXTArchivo.setText(ArchivoPDF);
    FTXTPara.setText(email);
    FTXTCC.setText(LeerIniEmail(s_, "CC"));
    FTXTCCO.setText(LeerIniEmail(s_, "CCO"));
    if (!FTXTPara.text().empty()) return true;
    host().msgBox("Debe cargar una dirección email a la Cuenta", ui::msg::Exclamation, "Atención");
    Cerrar(false);
    return false;
}

// The one file, attached as the box names it.
std::vector<std::string> MFRMEnvioEmail::Adjuntos() const {
    if (FTXTArchivo.text().empty()) return {};
    return {FTXTArchivo.text()};
}

std::vector<std::string> DireccionesCuenta(data::Session& s, std::int16_t uen, std::int32_t cuenta) {
    db::RecordSet rs;
    s.GLO_SQLADO.GetRS(rs, s.GLO_ConexionADO,
                       "SELECT MAE_EMAIL FROM MAESTROCUENTAS WHERE MAE_CODIGOUEN = ? AND MAE_CODIGO = ?",
                       {db::Value(uen), db::Value(cuenta)});
    if (rs.eof() || rs[0].isNull()) return {};
    const std::string email = os::Trim(rs[0].toText());
    if (email.empty()) return {};
    return {email};
}

void ConectarCorreoSaliente(data::Session& s, reports::CorreoSaliente& correo) {
    correo.DireccionesCuenta = [&s](std::int16_t uen, std::int32_t cuenta) {
        return DireccionesCuenta(s, uen, cuenta);
    };
    correo.FormularioEnvioEmail = [&s](const reports::EnvioEmail& envio) {
        MFRMEnvioEmail f(s);
        f.load();
        f.PrimeraActivacion = true;
        f.Automatico = envio.Automatico;
        f.CuentaUen = envio.CuentaUen;
        f.CuentaMae = envio.CuentaMae;
        f.ArchivoPDF = envio.ArchivoPDF;
        f.DireccionRta = envio.DireccionRta;
        f.FTXTAsunto.setText(envio.Asunto);
        f.FPMEObservaciones.setText(envio.Cuerpo);
        s.GLO_Respuesta = false;
        f.showModal();
        f.unload();
        return s.GLO_Respuesta.toBoolOr(false);
    };
}

}  // namespace accounts
