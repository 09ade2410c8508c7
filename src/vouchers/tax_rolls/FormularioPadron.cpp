/*
 * Carries a tax-roll import from the chosen file to the closing of the form, leaving the checks,
 * the kind of roll and some messages to virtual methods. A click in the file list stores the full
 * path in FTXTArchivo and the bare name in LOC_ArchivoPadron. Accepting validates, packs the
 * request and hands it to ActualizarPadron; its result fills the two counters the listing reads,
 * while an ErrorActualizacion becomes a message chosen by its stage. The click comes first, since
 * the ARBA forms build their audit text from the bare name.
 */
#include "vouchers/tax_rolls/FormularioPadron.h"

#include "platform/os/Files.h"
#include "reports/CampoVB.h"
#include "reports/ImprimirReporte.h"
#include "reports/Reportes.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace vouchers {

namespace {
constexpr const char* kAtencion = "Atención";

// The text takes 19 characters and its terminator, so it fits the 32 bytes. The time is the
// workstation's local time, and localtime_r writes to the caller's own tm instead of a shared
// static one.
std::string fechaHora(std::chrono::system_clock::time_point t) {
    const std::time_t tt = std::chrono::system_clock::to_time_t(t);
    std::tm tm{};
    localtime_r(&tt, &tm);
    char texto[32];
    std::strftime(texto, sizeof texto, "%d/%m/%Y %H:%M:%S", &tm);
    return texto;
}

// Takes only spaces off both ends; tabs stay. For "  N " both searches give 2, so substr(2, 1)
// returns "N". An empty or all-space text leaves early, because substr would throw with npos as
// its start.
std::string trim(std::string t) {
    const auto a = t.find_first_not_of(' ');
    if (a == std::string::npos) return {};
    return t.substr(a, t.find_last_not_of(' ') - a + 1);
}
}  // namespace

FormularioPadron::FormularioPadron(data::Session& s, const std::string& nombre)
    : ui::Form(s.host, nombre), s_(s) {
    setKeyPreview(true);
    onKeyPress = [this](int& key) { enterAsTab(key); };
    SCMDAceptar.setCaption("&Actualizar");
    SCMDSalir.setCaption("&Salir");
    SCMDSalir.setCancel(true);
    MLBLArchivo.setCaption("Archivo Origen de la Actualización");
    MFILArchivos.setPattern("*.txt;*.lst");
    MDRLDrive.setEnabled(false);
    MDLBCarpeta.setEnabled(false);
    MPGBProgreso.setVisible(false);
    SCMDAceptar.setLayoutRow(SCMDSalir.layoutRow());
    SCMDAceptar.onClick = [this] { SCMDAceptar_Click(); };
    SCMDSalir.onClick = [this] { SalirActualizacion(); };
}

std::string FormularioPadron::DatoEmpresa(const char* columna) const {
    const data::Recordset& e = s_.GLO_EmpresaIE;
    // Each test needs the one before it: a row, then the column, then a value. Callers compare the
    // result with "N", so a missing or null flag counts as not switched off.
    if (!e || e->eof() || !e->hasColumn(columna) || (*e)[columna].isNull()) return {};
    return trim((*e)[columna].toText());
}

std::string FormularioPadron::carpetaImportaciones() const {
    return os::localPath(s_.GLO_Path, "\\Importaciones");
}

void FormularioPadron::SalirActualizacion() {
    setMousePointer(ui::MousePointer::Default);
    hide();
}

void FormularioPadron::MFILArchivos_Click(bool conFecha) {
    const std::string nombre = MFILArchivos.fileName();
    if (nombre.empty()) return;
    // This must stay the same folder as carpetaImportaciones, which fills the list, or the path
    // would name a file the list did not show.
    const std::string ruta = os::localPath(s_.GLO_Path, "\\Importaciones\\" + nombre);
    FTXTArchivo.setText(ruta);
    std::string texto = "Se va a realizar la importación de los registros del archivo " + ruta;
    if (conFecha) {
        const auto fecha = os::fechaCreacionArchivo(ruta);
        texto += " creado con fecha " + (fecha ? fechaHora(*fecha) : std::string());
    }
    host().msgBox(texto, ui::msg::Information, kAtencion);
    LOC_ArchivoPadron = nombre;
}

void FormularioPadron::SCMDAceptar_Click() {
    // Disabled for the whole run: the progress callback calls doEvents, and a second click handled
    // there would start another update inside this one.
    SCMDAceptar.setEnabled(false);
    setMousePointer(ui::MousePointer::Hourglass);
    if (!ValidarDatosActualizacion()) {
        SCMDAceptar.setEnabled(true);
        setMousePointer(ui::MousePointer::Default);
        return;
    }
    PedidoActualizacion p;
    p.tipo = tipo();
    p.archivo = FTXTArchivo.text();
    p.informacion = informacionAuditoria();
    p.nombreBase = BaseDatosPadrones;
    p.avance = [this](std::int32_t posicion, std::int32_t total, const std::string& texto) {
        FTXTRegistros.setVisible(false);
        MPGBProgreso.setVisible(true);
        MPGBProgreso.setMax(total);
        MPGBProgreso.setValue(posicion);
        MLBLGenerando.setCaption(texto);
        host().doEvents();
    };
    LOC_CuentasProcesadas = LOC_CuentasSinRegistro = 0;
    MLBLGenerando.setCaption(
        "Importando Registros desde el Archivo Seleccionado. Aguarde unos instantes por favor...");
    try {
        const ResultadoActualizacion r = ActualizarPadron(s_, p);
        LOC_CuentasProcesadas = r.procesadas;
        LOC_CuentasSinRegistro = r.sinRegistro;
        MLBLGenerando.setCaption("");
        host().msgBox(
            "Se Concluyó satisfactoriamente.\r\rCuentas procesadas: " + std::to_string(r.procesadas) +
                "\rCuentas sin registro en el Padrón: " + std::to_string(r.sinRegistro),
            ui::msg::Information, kAtencion);
        if (r.procesadas != 0 || r.sinRegistro != 0) mostrarListado();
    } catch (const ErrorActualizacion& e) {
        MLBLGenerando.setCaption("");
        using E = ErrorActualizacion::Etapa;
        const std::string numeroDescripcion = "\r" + std::to_string(e.numero) + "-" + e.descripcion;
        // The stage tells how far the update got. Lectura shows the path and the description
        // without the error number; Incorporacion and Proceso take their first words from the
        // derived form. With Reemplazo the accounts are already updated, but the counters stay 0
        // and no listing is shown, as ActualizarPadron threw instead of returning them.
        switch (e.etapa) {
            case E::Lectura:
                host().msgBox("Se encontró un error al Leer el Archivo " + std::string(FTXTArchivo.text()) +
                                  "\r" + e.descripcion,
                              ui::msg::Critical, kAtencion, e.detalle);
                break;
            case E::Incorporacion:
                host().msgBox(mensajeIncorporacion() + numeroDescripcion, ui::msg::Critical, kAtencion,
                              e.detalle);
                break;
            case E::Proceso:
                host().msgBox(mensajeProceso() + numeroDescripcion, ui::msg::Critical, kAtencion, e.detalle);
                break;
            case E::Reemplazo:
                host().msgBox(
                    "Las cuentas se actualizaron, pero no se pudo reemplazar el padrón en la base de "
                    "datos de padrones. Se completará en la próxima actualización o al iniciar el "
                    "programa." +
                        numeroDescripcion,
                    ui::msg::Critical, kAtencion, e.detalle);
                break;
        }
    }
    // Reached after a success and after a reported failure alike; a refused validation returned
    // earlier and leaves the form open for another try.
    SalirActualizacion();
    SCMDAceptar.setEnabled(true);
    setMousePointer(ui::MousePointer::Default);
}

// The workstation's log of this update; every value reaches the listing as a quoted literal of the
// call, parsed back into a bound argument.
void FormularioPadron::mostrarListado() {
    // The update is over by now, so a failing listing must not keep the click handler from closing
    // the form and enabling its button again; any std::exception therefore ends here.
    try {
        reports::Reportes r(s_);
        reports::ColeccionCampos valores;
        reports::AgregarParametroReporte(valores, 1, "1", db::Value(trim(s_.GLO_Usuario)));
        reports::AgregarParametroReporte(valores, 2, "1", db::Value(std::string(FTXTArchivo.text())));
        reports::AgregarParametroReporte(valores, 3, "3", db::Value(LOC_CuentasProcesadas));
        reports::AgregarParametroReporte(valores, 4, "3", db::Value(LOC_CuentasSinRegistro));
        reports::AgregarParametroReporte(valores, 5, "1", db::Value(s_.GLO_NombrePC));
        reports::AgregarParametroReporte(valores, 6, "1", db::Value(TipoListado(tipo())));
        reports::SolicitudReporte pedido;
        pedido.ArchivoReporte = r.RutaReporte("MAESTROCUENTASIIBBSinReg.rpt");
        pedido.Destino = "P";
        pedido.Copias = 1;
        pedido.OrigenDatos = "OLEDB";
        pedido.TextoSQL = " " + reports::ArmarExecReporte("List_MaestroCuentasIIBBSinReg", valores);
        pedido.Titulo = caption();
        reports::ImprimirReporte(r, pedido);
    } catch (const std::exception&) {
        // The report showed why.
    }
}

}  // namespace vouchers
