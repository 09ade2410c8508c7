#include "app/demo/EmpresaDemo.h"

#include "RutasProyecto.h"
#include "app/demo/AreasDemo.h"
#include "data/ClaveUsuario.h"
#include "data/config/SistemaIni.h"
#include "database/CompanyDatabase.h"
#include "database/startup/StartupDatabase.h"
#include "platform/os/ProfileFile.h"

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <system_error>
#include <tuple>
#include <unistd.h>
#include <utility>

namespace demo {

namespace {

// Two tax rolls of ARBA's DN 70/07 for this month in the folder the roll imports read, unless the
// folder has them: the perception and the withholding groups of two demo accounts.
void escribirPadronesDemo(const std::filesystem::path& carpeta) {
    const db::DateTime hoy = db::DateTime::now().dateOnly();
    const db::DateTime desde = db::DateTime::date(hoy.year, hoy.month, 1);
    const db::DateTime siguiente = hoy.month == 12 ? db::DateTime::date(hoy.year + 1, 1, 1)
                                                   : db::DateTime::date(hoy.year, hoy.month + 1, 1);
    const db::DateTime hasta = db::DateTime::fromSerial(siguiente.toSerial() - 1).dateOnly();
    auto ddmmyyyy = [](const db::DateTime& d) {
        char t[16];
        std::snprintf(t, sizeof t, "%02d%02d%04d", d.day, d.month, d.year);
        return std::string(t);
    };
    char mes[8];
    std::snprintf(mes, sizeof mes, "%02d%04d", hoy.month, hoy.year);
    for (const auto& [regimen, nombre, grupoA, grupoB] :
         {std::tuple{"P", "Per", "03", "08"}, std::tuple{"R", "Ret", "04", "09"}}) {
        const std::filesystem::path archivo = carpeta / (std::string("PadronRGS") + nombre + mes + ".txt");
        if (std::filesystem::exists(archivo)) continue;
        std::FILE* f = std::fopen(archivo.c_str(), "wb");
        if (!f) throw std::system_error(errno, std::generic_category(), archivo.string());
        for (const auto& [cuit, grupo] : {std::pair{"30700112256", grupoA}, std::pair{"20145556660", grupoB}})
            std::fprintf(f, "%s;%s;%s;%s;%s;D;N;N;1,50;%s;\r\n", regimen, ddmmyyyy(desde).c_str(),
                         ddmmyyyy(desde).c_str(), ddmmyyyy(hasta).c_str(), cuit, grupo);
        std::fclose(f);
    }
}

// The file holding the password for the user: created with mode 0600, never readable by others.
void escribirClave(const std::filesystem::path& archivo, const std::string& clave) {
    int fd = ::open(archivo.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) throw std::system_error(errno, std::generic_category(), archivo.string());
    ::fchmod(fd, 0600);
    std::string texto = "Usuario: " + std::string(kUsuarioDemo) + "\nContraseña: " + clave + "\n";
    ssize_t n = ::write(fd, texto.data(), texto.size());
    int err = errno;
    ::close(fd);
    if (n != static_cast<ssize_t>(texto.size()))
        throw std::system_error(err, std::generic_category(), archivo.string());
}

void escribirSistemaIni(const std::filesystem::path& ruta, const std::filesystem::path& baseInicio) {
    const bool existia = std::filesystem::exists(ruta);
    os::ProfileFile ini = os::ProfileFile::load(ruta);
    if (existia) {
        // A start-up database that exists is the installation's own; one that is gone is replaced.
        const std::string actual = config::LeerPathBaseInicio(ini);
        if (!actual.empty() && std::filesystem::exists(actual)) return;
        ini.write("PATHS", "datos", baseInicio.string());
        ini.save();
        return;
    }
    ini.write("PATHS", "datos", baseInicio.string());
    ini.write("PATHS", "reportes", std::string(ORV_RESOURCES_DIR) + "/reports");
    ini.write("SQL", "Version", "90");
    for (const char* clave :
         {"ComprobanteVentaA", "ComprobanteDebitoVentaA", "ComprobanteCreditoVentaA", "ComprobanteVentaB",
          "ComprobanteDebitoVentaB", "ComprobanteCreditoVentaB", "TipoVentaDirectaContratoNCA",
          "TipoVentaDirectaContratoNDA", "TipoVentaDirectaContratoNCB", "TipoVentaDirectaContratoNDB",
          "TipoVentaDirectaContratoNCE", "TipoVentaDirectaContratoNDE"}) {
        std::string k = clave;
        std::string valor = k.rfind("Comprobante", 0) == 0 ? (k.find("Debito") != std::string::npos    ? "ND"
                                                              : k.find("Credito") != std::string::npos ? "NC"
                                                                                                       : "FC")
                                                           : k.substr(k.size() - 3);
        ini.write("TIPOCOMPROBANTES", k, valor);
    }
    ini.write("VALEFLETE", "Copias", "2");
    ini.save();
}

// The folders of the shared folder the program writes into or reads from without creating them: the
// backups (<PAR_DIRECTORIO>\Backup), the transport documents (PAR_DIRECTORIOCOT) and the files to
// import (<PAR_DIRECTORIO>\Importaciones, with this month's tax rolls).
void crearCarpetasCompartidas(const std::filesystem::path& compartidos) {
    // Private: backups carry password hashes and the AFIP ticket.
    for (const char* carpeta : {"Backup", "COT", "Importaciones"}) {
        const std::filesystem::path ruta = compartidos / carpeta;
        if (std::filesystem::exists(ruta)) continue;
        std::filesystem::create_directories(ruta);
        std::filesystem::permissions(ruta, std::filesystem::perms::owner_all);
    }
    escribirPadronesDemo(compartidos / "Importaciones");
}

}  // namespace

std::filesystem::path CarpetaCompartida(const std::filesystem::path& carpetaDemo) {
    return carpetaDemo / "compartido";
}

std::filesystem::path CarpetaDemo() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg && std::filesystem::path(xdg).is_absolute())
        return std::filesystem::path(xdg) / "orvanel" / "demo";
    const char* home = std::getenv("HOME");
    std::filesystem::path base =
        home && *home ? std::filesystem::path(home) : std::filesystem::temp_directory_path();
    return base / ".local" / "share" / "orvanel" / "demo";
}

void PoblarEmpresaDemo(db::Connection& c, const data::ClaveGuardada& claveAlmacenada,
                       const std::string& carpetaArchivos) {
    db::Transaction t(c);
    // Each area's rows (AreasDemo.h), in the order their foreign keys need.
    poblarParametros(c, carpetaArchivos);
    poblarSupervisor(c, claveAlmacenada);
    poblarTesoreria(c);
    poblarComprobantesTerceros(c);
    poblarCondicionesIva(c);
    poblarCuentas(c);
    poblarAsientos(c);
    poblarBancos(c);
    poblarComprobantesBancarios(c);
    poblarMovimientos(c);
    poblarNotasAjuste(c);
    poblarDiferenciaCambio(c);
    poblarChequesCartera(c);
    poblarChequeras(c);
    poblarChequeRechazado(c);
    poblarRecibos(c);
    poblarChequesImprimir(c);
    poblarLineasRecibo(c);
    poblarModelosTerceros(c);
    poblarRetenciones(c);
    poblarCertificadoRecibo(c);
    poblarHacienda(c);
    poblarZonasActividades(c);
    poblarCereales(c);
    poblarMovimientosGranos(c);
    poblarOrdenesPago(c);
    poblarLineasOrdenPago(c);
    poblarConceptosEgreso(c);
    poblarSeleccionesOrdenPago(c);
    poblarTransferencias(c);
    poblarDepositos(c);
    poblarCanjes(c);
    poblarValoresCanje(c);
    poblarContabilidadCanje(c);
    poblarSeleccionesCanje(c);
    poblarEncabezadoCanje(c);
    poblarDistribucionCanje(c);
    poblarEntradaTransferencias(c);
    poblarRechazos(c);
    poblarEntradaRechazos(c);
    poblarGrabacionRechazos(c);
    poblarFacturacion(c);
    poblarConceptosIngreso(c);
    poblarDCRecibo(c);
    poblarDCOrdenPago(c);
    poblarContabilidadOrdenPago(c);
    poblarVariosOrdenPago(c);
    poblarPagosAplicados(c);
    poblarRenglonesFacturacion(c);
    poblarRemitos(c);
    poblarPedidos(c);
    poblarFacturacionPedidos(c);
    poblarNumeracionFacturacion(c);
    poblarMailRecibo(c);
    poblarRetencionesRecibo(c);
    poblarRetencionesOrdenPago(c);
    poblarAntiguedadOrdenPago(c);
    poblarAsientosComprobantes(c);
    poblarFacturasBancos(c);
    poblarEntradaFacturasBancos(c);
    poblarGrabacionFacturasBancos(c);
    poblarImpresionFacturacion(c);
    poblarNumeracionRecibos(c);
    poblarSalidasOrdenPago(c);
    poblarFacturacionCompra(c);
    poblarNumeracionLineasRecibo(c);
    poblarValoresOrdenPago(c);
    poblarGrabacionValoresCanje(c);
    poblarImputacionCtaCte(c);
    poblarContabilidadTransferencias(c);
    poblarImpresionCanje(c);
    poblarChequePropioCanje(c);
    poblarRetencionesCanje(c);
    poblarGrillaCanje(c);
    poblarAsientoRecibo(c);
    poblarAsientoOrdenPago(c);
    poblarAsientoCanje(c);
    poblarOrdenesCompraOrdenPago(c);
    poblarAperturas(c);
    t.commit();
}

ResultadoDemo CrearDemo(const std::filesystem::path& carpetaDemo,
                        const std::filesystem::path& carpetaPrograma) {
    ResultadoDemo r;
    r.baseInicio = carpetaDemo / kArchivoBaseInicio;
    r.archivoClave = carpetaDemo / kArchivoClave;
    r.sistemaIni = config::RutaSistemaIni(carpetaPrograma);
    const std::filesystem::path empresa = carpetaDemo / kArchivoEmpresa;
    const std::filesystem::path compartidos = CarpetaCompartida(carpetaDemo);
    if (!std::filesystem::exists(r.baseInicio) || !std::filesystem::exists(empresa)) {
        std::filesystem::create_directories(carpetaDemo);
        std::filesystem::permissions(carpetaDemo, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::replace);
        // A half-built demo of an earlier failed run is replaced whole.
        for (const std::filesystem::path& p : {r.baseInicio, empresa, r.archivoClave})
            for (const char* sufijo : {"", "-wal", "-shm"}) std::filesystem::remove(p.string() + sufijo);
        try {
            r.clave = data::GenerarClaveAleatoria(12);
            std::filesystem::create_directories(compartidos);
            auto base = database::openCompanyDatabase(db::ConnectionString::sqlite(empresa.string()));
            PoblarEmpresaDemo(*base, data::HashearClaves(kUsuarioDemo, r.clave), compartidos.string());
            base.reset();
            database::StartupDatabase::create(r.baseInicio);
            database::StartupDatabase inicio(r.baseInicio);
            database::Company c;
            c.IN_CODIGO = 1;
            c.IN_EMPRESA = "Acopios del Sur S.A. (demo)";
            c.IN_BASESQL = kArchivoEmpresa;
            c.IN_PRODUCTO = "C";
            c.IN_MOTOR = db::Engine::SQLite;
            inicio.add(c);
            escribirClave(r.archivoClave, r.clave);
            r.creada = true;
        } catch (...) {
            for (const std::filesystem::path& p : {r.baseInicio, empresa, r.archivoClave}) {
                std::error_code ec;
                std::filesystem::remove(p, ec);
            }
            throw;
        }
    }
    // Also for a demo made before the shared folder had them.
    crearCarpetasCompartidas(compartidos);
    escribirSistemaIni(r.sistemaIni, r.baseInicio);
    return r;
}

}  // namespace demo
