// The shared steps of the vouchers' saves (see GrabacionComprobante.h).
#include "documents/GrabacionComprobante.h"

#include "business/Archivos.h"
#include "business/ValidacionesComprobante.h"
#include "data/Auditoria.h"
#include "data/Bloqueos.h"
#include "data/Errores.h"
#include "data/Grabacion.h"
#include "data/Numeradores.h"
#include "data/ParametrosGenerales.h"
#include "data/config/ErrorEjecucion.h"
#include "documents/ServicioEmailCuenta.h"
#include "forms/Libreria.h"
#include "platform/os/Files.h"
#include "platform/os/Text.h"
#include "reports/ComprobantePDF.h"
#include "reports/ConfiguracionReporte.h"
#include "reports/Reportes.h"
#include "treasury/library/Asientos.h"

#include <cstdio>
#include <filesystem>

namespace documents {
namespace {

// Both throwing helpers below raise this same number; only the exception type differs between
// them.
constexpr std::int32_t kErrorSinNumero = 3;
constexpr const char* kAtencion = "Atención";
constexpr const char* kContacto = "FACTURACION_GENERAL";

}  // namespace

// Runs `pasos` in a transaction of its own and answers true only when that is confirmed. The
// numbers in `n` are the caller's own variables even though `n` is const, so branch and order are
// copied first, to be put back if an edit does not go through.
bool GrabarComprobanteTerceros(ui::Form& form, data::Session& s, bool alta,
                               const std::function<bool()>& pasos, std::uint8_t* estado,
                               ui::IntegerBox& orden, const NumerosGrabacionTerceros& n) {
    const std::int16_t sucursalGuardada = n.sucursal;
    const std::int32_t ordenGuardada = n.orden;
    try {
        if (data::GrabarEnTransaccionPropia(s, pasos, estado) == data::FinGrabacion::Confirmada) {
            if (alta) {
                constexpr const char* kSalto = "\r\n";
                // The order box shows the new number while the message is up and returns to 0
                // afterwards, ready for the next entry.
                orden.setValue(std::to_string(n.orden));
                form.host().msgBox("Tome nota del Número de Orden" + std::string(kSalto) + kSalto +
                                       "UEN: " + std::to_string(n.sucursal) + kSalto +
                                       "ORDEN: " + std::to_string(n.orden),
                                   ui::msg::Information, "Mensaje de Información");
                orden.setValue("0");
            }
            return true;
        }
    } catch (const std::exception& e) {
        // The error is shown and control falls through to the same restoring as a save that ended
        // unconfirmed without throwing.
        forms::MostrarError(form.host(), e);
    }
    // A new voucher goes back to zeros, so that a retry does not carry numbers from a transaction
    // that was not confirmed; an edited one gets back the branch and order it came in with.
    if (alta) {
        n.sucursal = 0;
        n.orden = 0;
        n.id = 0;
        n.asiento = 0;
    } else {
        n.sucursal = sucursalGuardada;
        n.orden = ordenGuardada;
    }
    return false;
}

// Pads on the left to `ancho`: 125 with width 8 gives "00000125". A longer value is not cut, and a
// minus sign counts in the width, so -5 with width 4 gives "-005".
std::string ConCeros(long valor, int ancho) {
    char t[32];
    std::snprintf(t, sizeof t, "%0*ld", ancho, valor);
    return t;
}

bool GrabarEnTransaccion(data::Session& s, const std::function<bool()>& cuerpo) {
    // Cleared first, so that a step name found in the catch below was set by this save and not by
    // an earlier one.
    s.ProcesoGrabacion.clear();
    try {
        return data::GrabarEnTransaccionPropia(s, cuerpo) == data::FinGrabacion::Confirmada;
    } catch (const std::exception& e) {
        // Steps that fail through the helpers below name themselves before throwing; any other
        // exception is put down to the save button.
        if (s.ProcesoGrabacion.empty()) s.ProcesoGrabacion = "SCMDGrabar";
        // The error has to be taken into the session before it is shown, because the next call
        // reads its number from `s.Err`.
        data::TomarError(s, e, data::NumeroErrorRDO(e));
        data::MostrarErrorGrabacion(s, s.Err.Number);
        return false;
    }
}

// Goes from the lightest test to the last: no period missing allows the save at once, a missing
// one is tolerated where the branch generates no entries, and what is left is decided by
// VerificarPeriodoIva.
bool PeriodoIvaGrabable(data::Session& s, const std::string& libroIva) {
    const business::PeriodosIva par = business::PeriodosIvaSesion(s);
    if (business::FaltaPeriodoIva(par, libroIva).empty()) return true;
    // Without entries the save writes no register rows and no entry: it places nothing in a period.
    if (!treasury::GeneraAsientosSucursal(s, s.GLO_UenProceso)) return true;
    return business::VerificarPeriodoIva(s, par, libroIva);
}

// Stricter than PeriodoIvaGrabable, as a branch without entries gets no exception here. `periodo`
// is replaced only when the check passes and it is not empty; an empty one stays empty.
bool PeriodoIvaDelComprobante(data::Session& s, const std::string& libroIva, std::string& periodo) {
    const business::PeriodosIva par = business::PeriodosIvaSesion(s);
    if (!business::VerificarPeriodoIva(s, par, libroIva)) return false;
    if (!periodo.empty()) periodo = business::PeriodoIvaAbierto(par, libroIva, periodo);
    return true;
}

// Keeps references to the box and the two entry numbers together with copies of their present
// values. It must therefore be built before the save changes them, and must not outlive them.
EstadoAntesDeGrabar::EstadoAntesDeGrabar(ui::Edit& numero, std::int16_t& sucursalAsiento,
                                         std::int32_t& numeroAsiento)
    : numero_(numero),
      numeroTipeado_(numero.text()),
      sucursalAsiento_(sucursalAsiento),
      numeroAsiento_(numeroAsiento),
      sucursalAnterior_(sucursalAsiento),
      numeroAnterior_(numeroAsiento) {}

// Const because it writes only through the references; the copies stay intact, so it can be called
// again.
void EstadoAntesDeGrabar::Devolver() const {
    numero_.setText(numeroTipeado_);
    sucursalAsiento_ = sucursalAnterior_;
    numeroAsiento_ = numeroAnterior_;
}

// Code FC, letter A, branch 3, number 125 and account 1-42 give "FC A 0003-00000125 (01-000042) "
// followed by the name.
std::string InformacionAuditoria(const business::ClaveDocumento& k, const std::string& nombre) {
    return k.Codigo + " " + k.Letra + " " + ConCeros(k.Sucursal, 4) + "-" + ConCeros(k.Numero, 8) + " (" +
           ConCeros(k.UenCuenta, 2) + "-" + ConCeros(k.CodigoCuenta, 6) + ") " + nombre;
}

// User, branch, date and subsystem come from the session; the caller gives only what was done and
// to which entry. The result must be looked at, since a false comes back without an exception.
bool GrabarAuditoriaVoucher(data::Session& s, const std::string& informacion, const std::string& tabla,
                            const std::string& operacion, std::int16_t sucursalAsiento,
                            std::int32_t numeroAsiento) {
    data::DatosAuditoria a;
    a.Uen = s.GLO_CodigoUEN;
    a.Usuario = s.GLO_Usuario;
    a.Informacion = informacion;
    a.Fecha = s.GLO_FechaResto;
    a.Tabla = tabla;
    a.Operacion = operacion;
    a.Subsistema = s.GLO_Subsistema;
    a.SucursalAsiento = sucursalAsiento;
    a.NumeroAsiento = numeroAsiento;
    return data::GrabarAuditoria(s, a);
}

// Does not return. The step name is set before the throw, so that GrabarEnTransaccion finds it and
// does not fall back to its default.
void SinNumeroGrabacion(data::Session& s, const char* paso, const std::string& que) {
    s.ProcesoGrabacion = paso;
    throw config::ErrorEjecucion(kErrorSinNumero, "No se obtuvo " + que);
}

// Same number and text as SinNumeroGrabacion but thrown as GrabacionRehusada, for a refusal the
// user has already been told about.
void SinNumeroAvisadoGrabacion(data::Session& s, const char* paso, const std::string& que) {
    s.ProcesoGrabacion = paso;
    throw data::GrabacionRehusada(kErrorSinNumero, "No se obtuvo " + que);
}

// The notice comes first because the second call leaves by exception.
void NumeradorRehusadoGrabacion(data::Session& s, const char* paso, const std::string& que) {
    data::AvisarNadaGrabado(s);
    SinNumeroAvisadoGrabacion(s, paso, que);
}

// Dereferences `s.Graba_conexion`, so that connection must be set before the call. The counter is
// the row of this branch and numerator name, so each branch numbers on its own. A caller that gets
// a value back can rely on it being 1 or more.
std::int32_t NumeradorSucursal(data::Session& s, const char* paso, std::int16_t sucursal,
                               const char* numerador, const char* tarea, const char* que) {
    const std::int32_t n = data::IEObtenerNumerador(
        s, *s.Graba_conexion, data::kBaseDeDatos, "IESUCURSALESNUM", numerador,
        {{"SUN_CODIGO", db::Value(sucursal)}, {"SUN_NUMERADOR", db::Value(numerador)}}, tarea, "SUN_VALOR",
        "SUN_TOPE");
    // The numerator gives 1 or more, or has said in its box why it gives none (its lock box answered
    // "Cancelar", its limit, a counter stored below 0).
    if (n < 1) NumeradorRehusadoGrabacion(s, paso, que);
    return n;
}

std::int32_t NumeroDebCreCuentas(data::Session& s, const char* paso, std::int16_t sucursal) {
    return NumeradorSucursal(s, paso, sucursal, "NUMERADOR_DEBCRE_CUENTAS",
                             "Numeración de un Debito/Credito a Cuentas", "el número de débito/crédito");
}

// An empty path is answered without touching the disk, and the error code overload turns a failed
// lookup into false instead of an exception.
bool ExisteArchivo(const std::string& ruta) {
    std::error_code e;
    return !ruta.empty() && std::filesystem::exists(os::localPath(ruta), e);
}

// Works in a transaction of its own, so a failure here costs only the image. Without a file there
// is nothing to do and nothing is said. The date goes into the key without its time.
void GuardarImagenQR(data::Session& s, ui::Form& form, const business::ClaveDocumento& k,
                     const std::string& archivo) {
    if (!ExisteArchivo(archivo)) return;
    bool guardada = false;
    try {
        s.GLO_SQLADO.BeginTransaccion(s.GLO_ConexionTransaccion);
        guardada = business::GuardarArchivoEnCampo(
            s, "FACTURAVENTAQR", "QR_IMAGENQR",
            "QR_TIPOCOMPROBANTE = ? AND QR_SUCURSALCOMPROBANTE = ? AND QR_NUMEROCOMPROBANTE = ? AND "
            "QR_CODIGOUENCTA = ? AND QR_CODIGOMAE = ? AND QR_FECHA = ?",
            {db::Value(k.Tipo), db::Value(k.Sucursal), db::Value(k.Numero), db::Value(k.UenCuenta),
             db::Value(k.CodigoCuenta), db::Value(k.Fecha.dateOnly())},
            archivo);
        if (guardada)
            s.GLO_SQLADO.CommitTransaccion(s.GLO_ConexionTransaccion);
        else
            s.GLO_SQLADO.RollbackTransaccion(s.GLO_ConexionTransaccion);
    } catch (const std::exception& e) {
        // The voucher is saved; only its image is missing, and the file stays for a later load.
        guardada = false;
        // The rollback may itself fail, for instance on a lost connection; that second error is
        // swallowed so that the message below still shows the first one.
        try {
            if (s.GLO_ConexionTransaccion) s.GLO_SQLADO.RollbackTransaccion(s.GLO_ConexionTransaccion);
        } catch (const std::exception&) {
        }
        form.host().msgBox(e.what(), ui::msg::Exclamation, kAtencion);
    }
    // The file goes only after a commit that did not throw: the catch resets the flag, which was
    // already true if the commit itself failed. A file that cannot be deleted is left without a
    // message.
    if (guardada) {
        std::error_code error;
        std::filesystem::remove(os::localPath(archivo), error);
    }
}

// False means that no mail service or recipient exists and `imprimir` was not called, so printing
// is still up to the caller. True means that `imprimir` was called, even if the report or the mail
// then failed.
bool EnviarComprobantePorMail(data::Session& s, reports::Reportes& r, const business::ClaveDocumento& k,
                              std::string& archivoPdf, const std::function<void()>& imprimir) {
    const documents::ServicioEmailCuenta& correo = documents::ServicioEmail();
    std::string carpeta;
    if (!correo || !correo.CargarDestinatariosEmail(s, k.UenCuenta, k.CodigoCuenta, "F", kContacto, carpeta))
        return false;
    const std::string archivo = reports::NombreArchivoMail(
        data::ObtenerAbreviaturaZip(s),
        reports::NombreArchivoComprobante(os::Trim(k.Tipo), k.Codigo, k.Letra, k.Sucursal, k.Numero,
                                          db::DateTime::now()));
    // Joined without a separator, so the session's path must already end in one. The caller's
    // variable is filled before `imprimir` runs, so that the printing can use it.
    archivoPdf = s.GLO_PathMails + archivo;
    try {
        imprimir();
    } catch (const reports::ErrorReporte&) {
        return true;  // the report output said why; no mail goes without its voucher
    }
    const std::string crlf = "\r\n";
    documents::EnvioEmailCuenta envio;
    envio.uen = k.UenCuenta;
    envio.cuenta = k.CodigoCuenta;
    envio.tipoContacto = "F";
    envio.idContacto = kContacto;
    envio.carpeta = s.GLO_PathMails;
    envio.archivo = archivo;
    envio.asunto = "Envío de Comprobante Electrónico";
    envio.cuerpo = "Estimado (a):  " + crlf + "Se adjunta Comprobante " + ConCeros(k.Sucursal, 4) + "-" +
                   k.Letra + "-" + ConCeros(k.Numero, 8) + " en formato PDF." + crlf + crlf +
                   "Por favor no responder a este correo." + crlf + crlf + "Atentamente" + crlf + crlf +
                   s.GLO_Empresa;
    // The last printed number moves on only when the mail was sent; the answer is true either way.
    if (correo.EnviarEmailCuenta(s, envio))
        reports::ActualizarUltimoNumeroImpreso(r, k.Tipo, k.Sucursal, k.Numero);
    return true;
}

}  // namespace documents
