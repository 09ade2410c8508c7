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
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <system_error>
#include <tuple>
#include <unistd.h>
#include <utility>
#include <vector>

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
    poblarConveniosGranos(c);
    poblarCertificados(c);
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
    poblarAjustesRomaneo(c);
    poblarPlanillasPesadas(c);
    poblarPedidos(c);
    poblarFacturacionPedidos(c);
    poblarNotasCanje(c);
    poblarAplicacionInsumos(c);
    poblarNumeracionFacturacion(c);
    poblarMailRecibo(c);
    poblarRetencionesRecibo(c);
    poblarRetencionesOrdenPago(c);
    poblarAntiguedadOrdenPago(c);
    poblarReparacionOrdenPago(c);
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
    poblarEvaluacionProveedores(c);
    poblarAperturas(c);
    t.commit();
}

namespace {

constexpr const char* kNombreEmpresa = "Acopios del Sur S.A. (demo)";

// The start-up row's server: "host" or "host:port" (a socket folder too).
std::string servidorDe(const db::ConnectionString& cs) {
    std::string servidor = cs.value("host");
    if (const std::string puerto = cs.value("port"); !puerto.empty()) servidor += ":" + puerto;
    return servidor;
}

std::string descripcionServidor(const std::string& base, const std::string& servidor) {
    return base + " en " + (servidor.empty() ? std::string("el servidor local") : servidor);
}

// Where the demo's company database is, as the tool tells the user (never with a password).
std::string descripcionEmpresa(const database::Company& e, const std::filesystem::path& carpetaDemo) {
    if (e.IN_MOTOR == db::Engine::SQLite) return e.connectionString(carpetaDemo).value("path");
    return descripcionServidor(e.IN_BASESQL, e.IN_SERVIDOR);
}

// The company the start-up database names; none when it has none or cannot be read.
std::optional<database::Company> empresaNombrada(const std::filesystem::path& baseInicio) {
    if (!std::filesystem::exists(baseInicio)) return std::nullopt;
    try {
        std::vector<database::Company> empresas = database::StartupDatabase(baseInicio).companies();
        if (!empresas.empty()) return empresas.front();
    } catch (const db::Error&) {
    }
    return std::nullopt;
}

// Whether the demo the start-up database names is in place. A server's database is not asked (a
// server down now is no reason for another demo); with `servidor`, it must be that server's.
bool demoEnSuLugar(const ResultadoDemo& r, const std::filesystem::path& carpetaDemo,
                   const std::optional<database::Company>& e,
                   const std::optional<db::ConnectionString>& servidor) {
    if (!std::filesystem::exists(r.baseInicio)) return false;
    if (servidor)
        return e && e->IN_MOTOR == db::Engine::PostgreSQL && e->IN_SERVIDOR == servidorDe(*servidor) &&
               e->IN_BASESQL == servidor->value("dbname");
    if (e && e->IN_MOTOR == db::Engine::PostgreSQL) return true;
    return std::filesystem::exists(carpetaDemo / kArchivoEmpresa);
}

bool tieneLaDemo(db::Connection& c) {
    return c.tableExists("IEEMPRESA") &&
           c.scalar("SELECT COUNT(*) FROM IEEMPRESA WHERE EMP_NOMBRE = ?", {db::Value(kNombreEmpresa)})
                   .toInt32Or(0) > 0;
}

void borrarBaseServidor(const db::ConnectionString& servidor) {
    db::ConnectionString administracion = servidor;
    administracion.set("dbname", "postgres");
    std::string nombre = "\"";
    for (char ch : servidor.value("dbname")) nombre += ch == '"' ? std::string("\"\"") : std::string(1, ch);
    db::open(administracion)->execute("DROP DATABASE IF EXISTS " + nombre + "\" WITH (FORCE)");
}

// The password the demo's password file keeps, or "" when there is none.
std::string claveDelArchivo(const std::filesystem::path& archivo) {
    std::ifstream in(archivo);
    const std::string prefijo = "Contraseña: ";
    for (std::string linea; std::getline(in, linea);)
        if (linea.rfind(prefijo, 0) == 0) return linea.substr(prefijo.size());
    return {};
}

// The company database on the server: created and filled when missing or empty, named as it is when
// it holds the demo already. A database this run created goes again when filling it fails.
void crearEnServidor(ResultadoDemo& r, const db::ConnectionString& servidor,
                     const std::filesystem::path& compartidos) {
    const std::string donde = descripcionServidor(servidor.value("dbname"), servidorDe(servidor));
    const bool nueva = !db::databaseExists(servidor);
    if (nueva) db::createDatabase(servidor);
    try {
        {
            auto base = db::open(servidor);
            if (tieneLaDemo(*base)) {
                r.delServidor = true;
                const std::string guardada =
                    base->scalar("SELECT USU_CONTRASENIA FROM SEG_USUARIOS WHERE USU_USUARIO = ?",
                                 {db::Value(kUsuarioDemo)})
                        .toText();
                // A password file of another demo would mislead: kept only when it opens this one.
                const std::string clave = claveDelArchivo(r.archivoClave);
                if (clave.empty() || !data::VerificarClave(kUsuarioDemo, clave, guardada))
                    std::filesystem::remove(r.archivoClave);
                return;
            }
            if (!base->tables().empty())
                throw std::runtime_error("la base de datos " + donde +
                                         " ya existe y no es la empresa de demostración; no se cambió nada");
        }
        r.clave = data::GenerarClaveAleatoria(12);
        auto base = database::openCompanyDatabase(servidor);
        PoblarEmpresaDemo(*base, data::HashearClaves(kUsuarioDemo, r.clave), compartidos.string());
    } catch (...) {
        if (nueva) {
            try {
                borrarBaseServidor(servidor);
            } catch (...) {
            }
        }
        throw;
    }
}

// The start-up row of the demo's company on the server (the password only in the start-up
// database, which only its owner can read).
database::Company empresaServidor(const db::ConnectionString& servidor) {
    database::Company c;
    c.IN_MOTOR = db::Engine::PostgreSQL;
    c.IN_SERVIDOR = servidorDe(servidor);
    c.IN_BASESQL = servidor.value("dbname");
    c.IN_UIDBASESQL = servidor.value("user");
    std::string clave = servidor.value("password");
    if (const char* entorno = std::getenv("PGPASSWORD"); clave.empty() && entorno) clave = entorno;
    if (!clave.empty()) c.IN_CLAVEBASESQL = clave;
    return c;
}

}  // namespace

db::ConnectionString ServidorDemo(std::string_view conninfo) {
    db::ConnectionString cs = db::ConnectionString::postgresql(conninfo);
    if (cs.value("dbname").empty()) cs.set("dbname", kBaseServidorDemo);
    return cs;
}

std::optional<db::ConnectionString> ServidorDemoDelEntorno() {
    const char* conninfo = std::getenv(kVariableServidor);
    if (!conninfo || !*conninfo) return std::nullopt;
    return ServidorDemo(conninfo);
}

ResultadoDemo CrearDemo(const std::filesystem::path& carpetaDemo,
                        const std::filesystem::path& carpetaPrograma) {
    return CrearDemo(carpetaDemo, carpetaPrograma, ServidorDemoDelEntorno());
}

ResultadoDemo CrearDemo(const std::filesystem::path& carpetaDemo,
                        const std::filesystem::path& carpetaPrograma,
                        const std::optional<db::ConnectionString>& servidor) {
    ResultadoDemo r;
    r.baseInicio = carpetaDemo / kArchivoBaseInicio;
    r.archivoClave = carpetaDemo / kArchivoClave;
    r.sistemaIni = config::RutaSistemaIni(carpetaPrograma);
    const std::filesystem::path empresa = carpetaDemo / kArchivoEmpresa;
    const std::filesystem::path compartidos = CarpetaCompartida(carpetaDemo);
    const std::optional<database::Company> nombrada = empresaNombrada(r.baseInicio);
    if (demoEnSuLugar(r, carpetaDemo, nombrada, servidor)) {
        r.baseEmpresa = nombrada ? descripcionEmpresa(*nombrada, carpetaDemo) : empresa.string();
    } else {
        std::filesystem::create_directories(carpetaDemo);
        std::filesystem::permissions(carpetaDemo, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::replace);
        auto quitar = [](const std::filesystem::path& p) {
            for (const char* sufijo : {"", "-wal", "-shm"}) std::filesystem::remove(p.string() + sufijo);
        };
        // A half-built demo of an earlier failed run is replaced whole. On a server nothing here is
        // touched before the server's database is in place (a refused one changes nothing), and
        // a company file that it replaces is left alone.
        if (!servidor)
            for (const std::filesystem::path& p : {r.baseInicio, empresa, r.archivoClave}) quitar(p);
        bool escrito = !servidor;
        try {
            std::filesystem::create_directories(compartidos);
            database::Company c;
            if (servidor) {
                crearEnServidor(r, *servidor, compartidos);
                c = empresaServidor(*servidor);
            } else {
                r.clave = data::GenerarClaveAleatoria(12);
                auto base = database::openCompanyDatabase(db::ConnectionString::sqlite(empresa.string()));
                PoblarEmpresaDemo(*base, data::HashearClaves(kUsuarioDemo, r.clave), compartidos.string());
                base.reset();
                c.IN_BASESQL = kArchivoEmpresa;
                c.IN_MOTOR = db::Engine::SQLite;
            }
            escrito = true;
            quitar(r.baseInicio);  // it named another company database
            database::StartupDatabase::create(r.baseInicio);
            database::StartupDatabase inicio(r.baseInicio);
            c.IN_CODIGO = 1;
            c.IN_EMPRESA = kNombreEmpresa;
            c.IN_PRODUCTO = "C";
            inicio.add(c);
            r.baseEmpresa = descripcionEmpresa(c, carpetaDemo);
            if (!r.delServidor) escribirClave(r.archivoClave, r.clave);
            r.creada = !r.delServidor;
        } catch (...) {
            std::error_code ec;
            if (escrito) std::filesystem::remove(r.baseInicio, ec);
            if (!servidor) {
                std::filesystem::remove(empresa, ec);
                std::filesystem::remove(r.archivoClave, ec);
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
