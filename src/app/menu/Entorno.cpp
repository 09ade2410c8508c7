/*
 * Prepares the surroundings of the main menu: which controls the user sees, the version label,
 * notices on pending transmissions, the status text and the list of users. The profile is applied
 * in two passes, first the levels stored per control and then rules tied to control names, which
 * can overrule the levels. Functions that query the database throw when the session has no
 * connection, while the version label and the audit entry give up quietly so that the menu can
 * still open.
 */
#include "app/menu/Entorno.h"

#include "app/login/ParametrosSesion.h"
#include "data/Auditoria.h"
#include "forms/Libreria.h"
#include "platform/db/Error.h"
#include "platform/os/Files.h"
#include "platform/os/HostName.h"
#include "platform/os/Text.h"
#include "security/Permisos.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <functional>
#include <map>
#include <sys/stat.h>

namespace menu {
namespace {

// A null level counts as 0, so it restricts nobody whose own level is 0 or higher.
std::int16_t nivel(const db::Value& v) {
    return v.isNull() ? std::int16_t{0} : v.toInt16();
}

// The per-name rules of the profile: each sets its control's visibility, or leaves it.
void aplicarReglasPorNombre(data::Session& s, ui::Control& c) {
    // Two kinds of rule live here. MNU_PruebaWebService and MNUAutorizacionesRemotas can only be
    // shown, and otherwise keep what the levels decided; the others are set both ways by their
    // option. Some options are read for GLO_CodigoUEN and others for GLO_UenProceso, so the two
    // are not interchangeable.
    const std::string& n = c.name();
    auto opcion = [&](std::int16_t uen, int codigo) {
        return permisos::ObtenerParametroComportamiento(s, uen, codigo);
    };
    if (n == "MNU_PruebaWebService") {
        if (os::asciiUpper(os::Trim(s.GLO_Usuario)) == "SUPERVISOR") c.setVisible(true);
    } else if (n == "MNU_OrdenesServicios") {
        c.setVisible(opcion(s.GLO_CodigoUEN, 86) == "1");
    } else if (n == "GenerarTransferenciasExplotacionesPropias") {
        c.setVisible(opcion(s.GLO_CodigoUEN, 81) == "1");
    } else if (n == "MNUCOntratosOrdenCompraCereal") {
        c.setVisible(!opcion(s.GLO_CodigoUEN, 85).empty());
    } else if (n == "MNUAutorizacionesRemotas") {
        // Two conditions must hold: some UEN works with remote authorisations, and the user either
        // defines security or has the "B" authorisation. The second is looked up only for users
        // who do not define security.
        if (!HayUenConAutorizacionesRemotas(s)) return;
        if (!s.GLO_UsuarioDefineSeguridad && !permisos::VerificarAutorizacionEntidad(
                                                 s, s.GLO_CodigoUEN, s.GLO_Usuario, "0", "", "", "", "", "B"))
            return;
        c.setVisible(true);
    } else if (n == "MNUOrdenDeProduccion") {
        c.setVisible(!opcion(s.GLO_UenProceso, 121).empty());
    } else if (n == "MNUMaquila") {
        c.setVisible(!opcion(s.GLO_UenProceso, 122).empty());
    } else if (n == "MNUCertificacionElectronicaSinCalidadEnLote") {
        c.setVisible(!opcion(s.GLO_UenProceso, 141).empty());
    }
}

// A window without the label still gets its pointer changed and is repainted.
void mostrarProgreso(ui::Form& ventana, const std::string& texto, ui::MousePointer puntero) {
    if (auto* l = dynamic_cast<ui::Label*>(ventana.findControl("MLBLVerificandoPerfil")))
        l->setCaption(texto);
    ventana.host().setScreenPointer(puntero);
    ventana.refresh();
}

}  // namespace

bool ConfigurarPerfilUsuario(data::Session& s, ui::Form& ventana) {
    mostrarProgreso(ventana, "Configurando perfil del usuario...", ui::MousePointer::Hourglass);
    // The pointer comes back whatever happens below.
    struct Restaurar {
        ui::Form& v;
        ~Restaurar() { mostrarProgreso(v, "", ui::MousePointer::Default); }
    } restaurar{ventana};
    // The restoring object already exists at this point, so this exception also clears the
    // progress text and resets the pointer.
    if (!s.conexion) throw db::Error(db::ErrorKind::Connection, "conexion no está abierta");
    db::RecordSet rs = s.conexion->query(
        "SELECT * FROM SEG_TRANSACCIONES WHERE TNS_NOMBRESUBSISTEMA = ? AND TNS_NOMBREFORMULARIO = ?",
        {db::Value(s.GLO_Subsistema), db::Value(ventana.name())});
    for (; !rs.eof(); rs.moveNext()) {
        ui::Control* c = ventana.findControl(os::Trim(rs["TNS_NOMBREOBJETO"].toText()));
        if (!c) continue;
        const std::int16_t visible = nivel(rs["TNS_NIVELVISIBLE"]);
        const std::int16_t habilitado = nivel(rs["TNS_NIVELENABLED"]);
        const std::int16_t contrasenia = nivel(rs["TNS_NIVELCONTRASENIA"]);
        // With a user at level 3, a visible level of 5 hides the control. An enabled level of 5
        // disables it if the password level is 2, but leaves it enabled if the password level is
        // 4. Nothing here shows or enables a control; the loop can only take away.
        if (visible > s.GLO_NivelUsuario) c->setVisible(false);
        // Above the user's password level the item stays enabled: choosing it asks for an authorisation.
        if (contrasenia <= s.GLO_NivelUsuario && habilitado > s.GLO_NivelUsuario) c->setEnabled(false);
    }
    // Must run after the levels: a rule may show again an item that its stored level has just
    // hidden.
    for (ui::Control* c : ventana.controls()) aplicarReglasPorNombre(s, *c);
    return true;
}

// One qualifying UEN is enough, so the search stops at the first whose option 95 is above zero or
// whose option 17 is "2".
bool HayUenConAutorizacionesRemotas(data::Session& s) {
    if (!s.conexion) throw db::Error(db::ErrorKind::Connection, "conexion no está abierta");
    db::RecordSet rs = s.conexion->query(
        "SELECT UEN_CODIGO FROM UEN INNER JOIN IESUCURSALES ON SUC_CODIGO = UEN_CODIGO WHERE "
        "SUC_ASIENTOSMANUALES < 2 "
        "ORDER BY UEN_CODIGO");
    for (; !rs.eof(); rs.moveNext()) {
        const std::int16_t uen = rs["UEN_CODIGO"].toInt16();
        std::string o95 = os::Trim(permisos::ObtenerParametroComportamiento(s, uen, 95));
        std::string o17 = os::Trim(permisos::ObtenerParametroComportamiento(s, uen, 17));
        if (o95.empty()) o95 = "0";
        if (o17.empty()) o17 = "0";
        long n95 = 0;
        // stol reads leading digits, so "12x" counts as 12. Text without a number, or one too
        // large for a long, throws and counts as 0.
        try {
            n95 = std::stol(o95);
        } catch (const std::exception&) {
            n95 = 0;
        }
        if (n95 > 0 || o17 == "2") return true;
    }
    return false;
}

// Looks for the name with .EXE first, so that file wins when both are present. Letter case is
// ignored, and an empty path means neither was found.
std::filesystem::path ArchivoEjecutable(const data::Session& s) {
    const std::filesystem::path carpeta = os::localPath(s.GLO_Path, "\\Ejecutables\\");
    // The shared folder may keep the Windows name of the program or its plain name.
    for (const std::string& nombre : {std::string("Orvanel") + ".EXE", std::string("Orvanel")})
        if (auto f = os::findFileNoCase(carpeta, nombre)) return *f;
    return {};
}

void MostrarVersionEjecutable(const data::Session& s, ui::Label& MLBLVersion) {
    std::error_code ec;
    std::filesystem::path archivo = s.GLO_Path.empty() ? std::filesystem::path() : ArchivoEjecutable(s);
    // Without a usable file in the shared folder, the label describes the running program's own
    // file, which Linux exposes as /proc/self/exe. If that fails too, the label keeps its caption.
    if (archivo.empty() || !std::filesystem::is_regular_file(archivo, ec))
        archivo = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec || archivo.empty() || !std::filesystem::is_regular_file(archivo, ec)) return;
    const auto tamanio = std::filesystem::file_size(archivo, ec);
    if (ec) return;
    struct stat st {};
    if (::stat(archivo.c_str(), &st) != 0) return;
    const std::time_t t = st.st_mtime;
    std::tm local{};
    localtime_r(&t, &local);
    char fecha[32], hora[16];
    // tm_mon counts from 0 and tm_year from 1900, so 0 and 100 print as month 01 of the year 2000.
    // The time is local.
    std::snprintf(fecha, sizeof fecha, "%02d/%02d/%04d", local.tm_mday, local.tm_mon + 1,
                  local.tm_year + 1900);
    std::snprintf(hora, sizeof hora, "%02d:%02d", local.tm_hour, local.tm_min);
    MLBLVersion.setCaption(std::string(fecha) + "    " + hora + "    (" + std::to_string(tamanio) +
                           " Bytes)");
}

// Any type other than "R" gives the sending folder. With GLO_Path "S:\Datos", "R" yields
// "S:\Datos\Tran\Recibir".
std::string CarpetaTransmision(const data::Session& s, std::string_view tipo) {
    return os::Trim(s.GLO_Path + "\\Tran\\" + (tipo == "R" ? "Recibir" : "Enviar"));
}

// Takes the first character, "S" in the example above. The folder text is not empty even without
// GLO_Path, because the fixed part remains.
std::string UnidadCarpetaTransmision(const data::Session& s, std::string_view tipo) {
    std::string carpeta = CarpetaTransmision(s, tipo);
    return carpeta.substr(0, 1);
}

bool HayEnviosPendientes(data::Session& s) {
    if (s.GLO_Path.empty()) return false;
    const std::string carpeta = os::localPath(CarpetaTransmision(s, "R"), "\\ARecibir\\");
    const std::string patron = login::ObtenerAbreviaturaZip(s) + "T" + "??????_????????.zip";
    return !os::listarArchivos(carpeta, patron).empty();
}

void AvisarEnviosPendientes(data::Session& s) {
    if (!HayEnviosPendientes(s)) return;
    s.host.msgBox(std::string("Existen envíos de transmisión pendientes de recibir !!!") + "\r" +
                      "Se recomienda procesarlos antes de efectuar cualquier operación.",
                  ui::msg::Exclamation, "Atención");
    data::DatosAuditoria fila;
    fila.Uen = s.GLO_CodigoUEN;
    fila.Usuario = s.GLO_Usuario;
    fila.Informacion = "A V I S O :  Existen envíos pendientes de recibir";
    fila.Fecha = s.GLO_FechaResto;
    fila.Tabla = "General";
    fila.Operacion = "I";
    fila.Subsistema = s.GLO_Subsistema;
    try {
        data::GrabarAuditoria(s, fila);
    } catch (const std::exception&) {
        // The warning was shown; the menu opens in any case.
    }
}

void MostrarModoCabezal(data::Session& s) {
    // Exactly "M" reads as manual; any other value, empty included, is shown as automatic.
    std::string texto =
        s.GLO_CbzTipoOperacion == "M" ? "Operación Cabezal: MANUAL" : "Operación Cabezal: AUTOMATICO";
    forms::MostrarMensajeEstado(s.host, texto + " - Máquina: " + s.GLO_NombrePC);
}

// One regular file directly inside the marker folder is enough; an empty folder or one with just
// subfolders does not count. Otherwise this computer's name must equal the server's, ignoring
// letter case.
bool EsEquipoDesarrolloOServidor(const data::Session& s) {
    std::error_code ec;
    const std::filesystem::path marcas = os::localPath(s.GLO_Path, "\\%Desarrollo%\\");
    if (!s.GLO_Path.empty() && std::filesystem::is_directory(marcas, ec))
        for (const auto& e : std::filesystem::directory_iterator(marcas, ec))
            if (e.is_regular_file(ec)) return true;
    return os::asciiUpper(os::ObtenerNombrePC()) == os::asciiUpper(os::Trim(s.GLO_ServidorHost));
}

bool MostrarVersionMDAC(data::Session& s, const os::SettingsStore& almacen) {
    const std::string version =
        os::LeerRegistro(almacen, "Software\\Microsoft\\DataAccess", "FullInstallVer");
    s.host.msgBox("Su Versión Actual de MDAC es: \r\r" + version, ui::msg::Information, "Información");
    return false;
}

// Returns the text of the list after loading, or empty text when the UEN has no users. The list is
// cleared before the connection is checked, so it ends up empty if that throws.
std::string CargarComboUsuarios(data::Session& s, std::int16_t uenUsuario, std::string_view usuario,
                                ui::ListBox& lista, bool seleccionar) {
    lista.clear();
    if (!s.conexion) throw db::Error(db::ErrorKind::Connection, "conexion no está abierta");
    db::RecordSet rs = s.conexion->query(
        "SELECT USU_USUARIO FROM SEG_USUARIOS WHERE USU_UENUSUARIO = ? ORDER BY USU_UENUSUARIO, USU_USUARIO",
        {db::Value(uenUsuario)});
    if (rs.eof()) {
        s.host.msgBox("No Hay Usuarios para Cargar", ui::msg::Critical, "Advertencia");
        return {};
    }
    // The blank row takes index 0 and users start at 1. With users A1 and B2, asking for B2
    // selects index 2, and a name that is not in the list selects the blank row.
    lista.addItem("");
    for (; !rs.eof(); rs.moveNext()) lista.addItem(rs["USU_USUARIO"].toText());
    if (seleccionar) {
        int elegido = 0;
        for (int i = 1; i < lista.listCount(); ++i)
            if (lista.list(i) == usuario) elegido = i;
        lista.setListIndex(elegido);
    }
    return lista.text();
}

}  // namespace menu
