/*
 * Runs the backup window: it names the archive, makes a full or data-only backup, copies it
 * elsewhere on request and records an audit row. SCMDComenzar_Click drives the work: it checks the
 * folders, picks the name, calls one of two methods that return whether the archive exists and
 * fill in the audit subject, and turns exceptions into messages. Events are pumped while a backup
 * runs, so handlers can be entered in the middle of it, which is why a data-only start first tests
 * listo_.
 */
#include "app/admin/MFRMBackup.h"

#include "app/admin/Backup.h"
#include "app/login/ParametrosSesion.h"
#include "data/Auditoria.h"
#include "data/Errores.h"
#include "data/Grabacion.h"
#include "data/config/SistemaIni.h"
#include "platform/os/Files.h"

namespace admin {
namespace fs = std::filesystem;

namespace {
constexpr const char* kAtencion = "Atención";
constexpr const char* kDescripcionInicial = "Presione Backup para comenzar...";
constexpr const char* kGenerando = "Generando información para el Backup";
}  // namespace

MFRMBackup::MFRMBackup(data::Session& s)
    : ui::Form(s.host, "MFRMBackup"), CarpetaPrograma(os::programFolder()), s_(s) {
    setCaption("Backup de los Datos");
    setKeyPreview(true);
    onKeyPress = [this](int& key) { enterAsTab(key); };
    MOPTCompleto.setCaption("Completo");
    MOPTSoloDatos.setCaption("Solo Datos");
    MLBLDescripcion.setAlignment(ui::Alignment::Center);
    MLBLDescripcion.setCaption(kDescripcionInicial);
    MPBRTabla.setVisible(false);
    MCHKResguardar.setCaption("Resguardar luego en...");
    MDRLDrive.setEnabled(false);
    MDLBCarpeta.setEnabled(false);
    MFILArchivos.setVisible(false);
    SCMDComenzar.setCaption("&Backup");
    SCMDCancelar.setCaption("&Cancelar");
    SCMDCancelar.setCancel(true);

    MOPTCompleto.setLayoutRow(1);
    MOPTSoloDatos.setLayoutRow(1);
    MDRLDrive.setLayoutRow(MDLBCarpeta.layoutRow());
    SCMDComenzar.setLayoutRow(SCMDCancelar.layoutRow());
    onLoad = [this] { Form_Load(); };
    onActivate = [this] { Form_Activate(); };
    onUnload = [this](bool&) { Form_Unload(); };
    SCMDComenzar.onClick = [this] { SCMDComenzar_Click(); };
    SCMDComenzar.onLostFocus = [this] {
        setMousePointer(ui::MousePointer::Default);
        listo_ = true;
    };
    SCMDCancelar.onClick = [this] { SCMDCancelar_Click(); };
    MDRLDrive.onChange = [this] { MDRLDrive_Change(); };
    MCHKResguardar.onClick = [this] { MCHKResguardar_Click(); };
}

void MFRMBackup::Form_Load() {
    carpeta_ = os::localPath(s_.GLO_Path, "\\Backup");
    SCMDComenzar.setEnabled(true);
    listo_ = true;
    // Only the supervisor may take the data-only copy; everyone starts on the full backup.
    MOPTCompleto.setValue(true);
    // Hiding the option is what bars the other users: SCMDComenzar_Click takes data only as chosen
    // just when the option is visible too.
    if (s_.GLO_Usuario != "SUPERVISOR") MOPTSoloDatos.setVisible(false);
    MFILArchivos.setPath(carpeta_.string());
    // The copy goes to this folder unless the user picks another.
    MDLBCarpeta.setPath(CarpetaPrograma.string());
}

void MFRMBackup::Form_Activate() {
    if (!PrimeraActivacion) return;
    PrimeraActivacion = false;
    // Read on activation, not in the constructor, so that a CarpetaPrograma replaced after
    // construction is the one used.
    demora_ = DemoraBackup(config::LeerIni(config::RutaSistemaIni(CarpetaPrograma), "BACKUP", "Delay"));
    if (InicioDirecto) {
        SCMDComenzar_Click();
        // With InicioDirecto, SCMDComenzar_Click leaves the window showing when it ends without an
        // exception, so it is hidden here.
        hide();
    }
}

void MFRMBackup::Fase(const std::string& fase, const std::string& descripcion) {
    MLBLFase.setCaption(fase);
    MLBLDescripcion.setCaption(descripcion);
    // Lets the new captions be painted before the caller goes into a long step.
    host().doEvents();
}

void MFRMBackup::Resguardar(const fs::path& archivo, const std::string& fase) {
    fs::path destino = MDLBCarpeta.path();
    Fase(fase, "Resguardando en " + destino.string());
    ResguardarBackup(archivo, destino);
}

bool MFRMBackup::BackupSoloDatos(const std::string& nombre, std::string& tabla) {
    if (!listo_) return false;
    // The export pumps events, so a second click on Backup can arrive while it runs;
    // SCMDComenzar_Click drops a data-only start while this is false. Form_Load and the button's
    // loss of focus set it back.
    listo_ = false;
    MPBRTabla.setVisible(true);
    MPBRTabla.setMax(100);
    Fase("Fase 1", kGenerando);
    OpcionesSoloDatos op;
    op.demora = demora_;
    op.pump = [this] { host().doEvents(); };
    op.avance = [this](const std::string& t, int porcentaje) {
        MLBLDescripcion.setCaption(std::string(kGenerando) + "\r\r" + t);
        MPBRTabla.setValue(porcentaje);
        host().doEvents();
    };
    // Tested before the dereference below; the exception ends as a message in the general catch of
    // SCMDComenzar_Click.
    if (!s_.conexion)
        throw config::ErrorEjecucion(config::kErrorObjetoNoEstablecido, "Object variable not set");
    ExportarTablas(*s_.conexion, carpeta_, op);
    MPBRTabla.setVisible(false);
    Fase("Fase 2", "Compactando los datos generados");
    // Exports that are not packed are a plain copy of every table left in the shared folder.
    if (nombre == "X") {
        DescartarExportaciones(carpeta_);
        return false;
    }
    CompactarBackup(carpeta_, nombre);
    fs::path zip = carpeta_ / (nombre + ".zip");
    // Without an archive the exports are removed, and the false result makes the audit row tell of
    // a failed attempt.
    if (!fs::exists(zip)) {
        DescartarExportaciones(carpeta_);
        return false;
    }
    // Filled only once the archive exists, so an attempt that returned false is audited with an
    // empty subject.
    tabla = "Backup Solo Datos " + nombre + ".zip";
    if (MCHKResguardar.value()) Resguardar(zip, "Fase 3");
    BorrarTemporalesBackup(carpeta_);
    return true;
}

bool MFRMBackup::BackupCompleto(const std::string& nombre, std::string& tabla) {
    Fase("Fase 1", "Procesando backup completo");
    fs::path dat = carpeta_ / (nombre + ".dat");
    // The admin:: is needed because this member has the same name and would hide the free
    // function. The full backup takes connection data rather than the session's open connection,
    // so the string is parsed here.
    admin::BackupCompleto(db::ConnectionString::parse(s_.GLO_Conexion), dat,
                          [this](const std::string&, int) { host().doEvents(); });
    if (!fs::exists(dat)) return false;
    tabla = "Backup Completo " + nombre + ".dat";
    if (MCHKResguardar.value()) Resguardar(dat, "Fase 2");
    return true;
}

void MFRMBackup::GrabarAuditoriaBackup(const std::string& tabla) {
    data::TransaccionGrabacion grabacion(s_);
    data::DatosAuditoria fila;
    fila.Uen = s_.GLO_CodigoUEN;
    fila.Usuario = s_.GLO_Usuario;
    fila.Informacion = s_.GLO_TextoAuxiliar;
    fila.Fecha = s_.GLO_FechaResto;
    fila.Tabla = tabla;
    fila.Operacion = "A";
    fila.Subsistema = s_.GLO_Subsistema;
    // Commits only when the row was written.
    if (data::GrabarAuditoria(s_, fila)) grabacion.CommitTrans();
}

void MFRMBackup::SCMDComenzar_Click() {
    bool soloDatos = MOPTSoloDatos.value() && MOPTSoloDatos.visible();
    if (soloDatos && !listo_) return;
    setMousePointer(ui::MousePointer::Hourglass);
    std::string tabla;
    try {
        // Both folders are checked first, so that a missing one stops the backup before any file.
        ExigirCarpetaBackup(carpeta_);
        if (MCHKResguardar.value()) ExigirCarpetaBackup(MDLBCarpeta.path());
        std::string nombre = NombreBackup(NombrePorDia, login::ObtenerAbreviaturaZip(s_), s_.GLO_CodigoUEN,
                                          db::DateTime::now(), carpeta_);
        if (nombre == "X")
            host().msgBox("Ha generado 10 backups en este día", ui::msg::Exclamation, kAtencion);
        bool hecho = false;
        if (soloDatos || MOPTCompleto.value()) {
            hecho = soloDatos ? BackupSoloDatos(nombre, tabla) : BackupCompleto(nombre, tabla);
            s_.GLO_TextoAuxiliar = hecho ? "Se ha efectuado el backup correctamente"
                                         : "Se ha intentado sin éxito efectuar el backup";
        }
        SeHizo = hecho;
    } catch (const ErrorTabla& e) {
        // ErrorTabla is caught before std::exception, its base; in the other order the general
        // message would be shown, without the table's name.
        MPBRTabla.setVisible(false);
        host().msgBox("La tabla " + e.tabla + " no ha podido ser procesada.", ui::msg::Critical, kAtencion,
                      e.what());
        SeHizo = false;
        setMousePointer(ui::MousePointer::Default);
        hide();
        return;
    } catch (const std::exception& e) {
        MPBRTabla.setVisible(false);
        data::PalabrasError p = data::PalabrasDe(e);
        host().msgBox(
            "Se ha producido un error.\r(" + std::to_string(data::NumeroErrorADO(e)) + ")" + p.tras(" "),
            ui::msg::Critical, kAtencion, p.delMotor);
        SeHizo = false;
        setMousePointer(ui::MousePointer::Default);
        hide();
        return;
    }
    // Reached whether the method returned true or false, while the catch blocks above return
    // first. The text of the row is the GLO_TextoAuxiliar set inside the try.
    GrabarAuditoriaBackup(tabla);
    setMousePointer(ui::MousePointer::Default);
    if (!InicioDirecto) hide();
}

void MFRMBackup::SCMDCancelar_Click() {
    if (!listo_) return;
    SeHizo = true;
    hide();
}

void MFRMBackup::MDRLDrive_Change() {
    MDLBCarpeta.setPath(MDRLDrive.path());
    // A drive that cannot be read sends the list back to the program folder, so that the copy's
    // destination is not left on an unavailable path.
    if (!MDLBCarpeta.readable()) {
        host().msgBox("El dispositivo no está disponible en este momento.", ui::msg::Critical, kAtencion);
        MDLBCarpeta.setPath(CarpetaPrograma.string());
    }
}

void MFRMBackup::MCHKResguardar_Click() {
    MDRLDrive.setEnabled(MCHKResguardar.value());
    MDLBCarpeta.setEnabled(MCHKResguardar.value());
}

void MFRMBackup::Form_Unload() {
    // Both are choices of whoever opens the window: left set, a later showing of this object could
    // start by itself or keep the daily name. SeHizo is left alone because the opener reads it.
    InicioDirecto = false;
    NombrePorDia = false;
}

}  // namespace admin
