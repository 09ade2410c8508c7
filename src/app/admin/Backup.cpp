#include "app/admin/Backup.h"

#include "app/admin/Texto.h"
#include "data/Errores.h"
#include "data/config/ErrorEjecucion.h"
#include "platform/archive/Zip.h"
#include "platform/db/BulkLoad.h"
#include "platform/db/Collation.h"
#include "platform/os/Files.h"
#include "platform/os/Process.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fnmatch.h>
#include <fstream>
#include <sqlite3.h>
#include <sstream>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace admin {
namespace fs = std::filesystem;

namespace {

// "Path not found", as the original reported a folder that is not there.
constexpr std::int32_t kErrorRutaNoEncontrada = 76;

std::string dosDigitos(int n) {
    char b[16];
    std::snprintf(b, sizeof b, "%02d", n);
    return b;
}

// What failed, in the program's words, and why, in the engine's (SQLite, the system, a tool): a box
// shows the first and keeps the second as its detail.
[[noreturn]] void falla(const std::string& que, const std::string& motor) {
    throw config::ErrorEjecucion(data::kErrorComando, que, motor);
}

[[noreturn]] void fallaArchivo(const std::string& que, const fs::path& ruta) {
    falla("No se puede " + que + " " + ruta.string(), std::strerror(errno));
}

// Creates the file empty (or empties it) readable by its owner only: backups and exports carry the
// users' password hashes and the AFIP ticket. Writers that open it afterwards keep its mode.
void archivoPrivado(const fs::path& ruta) {
    int fd = ::open(ruta.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) fallaArchivo("crear", ruta);
    bool ok = ::fchmod(fd, 0600) == 0;
    ::close(fd);
    if (!ok) fallaArchivo("proteger", ruta);
}

// The folder of the backups, created (owner only) when it is not there yet; its parent must exist.
fs::path carpetaDe(const fs::path& archivo) {
    return archivo.has_parent_path() ? archivo.parent_path() : fs::path(".");
}

// A file beside the final one, private to this process: created empty with mode 0600 and removed
// when the scope ends. Its name, ".<final>.tmp-<pid><suffix>", is what the sweep looks for when a
// killed process could not remove it.
class Temporal {
  public:
    Temporal(const fs::path& junto, std::string_view sufijo)
        : ruta_(carpetaDe(junto) / ("." + junto.filename().string() + ".tmp-" + std::to_string(getpid()) +
                                    std::string(sufijo))) {
        std::error_code ec;
        fs::remove(ruta_, ec);
        archivoPrivado(ruta_);
    }
    ~Temporal() {
        std::error_code ec;
        fs::remove(ruta_, ec);
        fs::remove(ruta_.string() + "-journal", ec);
    }
    Temporal(const Temporal&) = delete;
    Temporal& operator=(const Temporal&) = delete;
    const fs::path& ruta() const { return ruta_; }

  private:
    fs::path ruta_;
};

// A folder that backups write into. Each holds it shared while it works; one that gets it exclusive at
// once knows that none is at work and sweeps what killed ones left behind (a full image of the
// database, a partial dump or archive) before it starts. Where the folder cannot be locked (some
// network file systems) nothing is swept: a live backup's files must never be taken from under it.
class CarpetaEnUso {
  public:
    CarpetaEnUso(const fs::path& carpeta, const std::vector<std::string>& restos) {
        fd_ = ::open(carpeta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd_ < 0) return;  // the work itself says what is wrong with the folder
        if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) barrer(carpeta, restos);
        while (::flock(fd_, LOCK_SH) != 0 && errno == EINTR) {
        }
    }
    ~CarpetaEnUso() {
        if (fd_ >= 0) ::close(fd_);
    }
    CarpetaEnUso(const CarpetaEnUso&) = delete;
    CarpetaEnUso& operator=(const CarpetaEnUso&) = delete;

  private:
    static void barrer(const fs::path& carpeta, const std::vector<std::string>& restos) {
        std::error_code ec;
        std::vector<fs::path> viejos;
        for (fs::directory_iterator it(carpeta, ec), fin; !ec && it != fin; it.increment(ec)) {
            std::string nombre = it->path().filename().string();
            for (const std::string& patron : restos)
                if (::fnmatch(patron.c_str(), nombre.c_str(), FNM_CASEFOLD) == 0) {
                    viejos.push_back(it->path());
                    break;
                }
        }
        for (const fs::path& v : viejos) fs::remove_all(v, ec);
    }
    int fd_ = -1;
};

// What a killed backup leaves in a backup folder: the temporaries of Temporal and the hidden
// folders of the zip writer, all named after an archive of the folder.
std::vector<std::string> restosBackup() {
    return {".*.dat.tmp-*", ".*.zip.tmp-*"};
}

// ---- SQLite: the online backup, page by page, into a temporary image.

bool esDano(int rc) {
    int primario = rc & 0xff;
    return primario == SQLITE_CORRUPT || primario == SQLITE_NOTADB;
}

// The indexes of names are ordered by the program's collation: a check of them needs it.
void conColacion(sqlite3* db) {
    if (db)
        sqlite3_create_collation_v2(db, db::kSpanishCollation, SQLITE_UTF8, nullptr, db::collateSpanish,
                                    nullptr);
}

// The lines of an integrity check (`pragma` is "quick_check" or "integrity_check") that are not
// "ok", the engine's own error among them; empty when the database is sound. An error that is no
// damage (busy, out of memory, unreadable) throws `sinVerificar` with it.
std::vector<std::string> problemasIntegridad(sqlite3* db, const char* pragma,
                                             const std::string& sinVerificar) {
    std::vector<std::string> problemas;
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db, (std::string("PRAGMA ") + pragma).c_str(), -1, &st, nullptr);
    if (rc == SQLITE_OK) {
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            const unsigned char* t = sqlite3_column_text(st, 0);
            std::string linea = t ? reinterpret_cast<const char*>(t) : "";
            if (linea != "ok" && problemas.size() < 3) problemas.push_back(linea);
        }
    }
    int codigo = sqlite3_extended_errcode(db);
    std::string error = sqlite3_errmsg(db);
    sqlite3_finalize(st);
    if (rc == SQLITE_DONE) return problemas;
    if (!esDano(rc) && !esDano(codigo)) falla(sinVerificar, error);
    problemas.push_back(error);
    return problemas;
}

std::string unir(const std::vector<std::string>& lineas) {
    std::string r;
    for (const std::string& l : lineas) r += (r.empty() ? "" : "; ") + l;
    return r;
}

// A backup of a damaged database is a damaged backup, and it would stand in for the sound ones it
// pushes out: the database is checked before it is copied, and a damaged one is not copied at all.
void comprobarBase(sqlite3* db, const std::string& archivo) {
    std::vector<std::string> problemas =
        problemasIntegridad(db, "quick_check", "No se puede verificar la base de datos " + archivo);
    if (!problemas.empty())
        falla("La base de datos " + archivo +
                  " está dañada: no se hizo el backup y se conservan los anteriores",
              unir(problemas));
}

void imagenSqlite(const db::ConnectionString& cs, const fs::path& imagen, const AvanceBackup& avance) {
    std::string origen = cs.value("path");
    if (origen.empty()) throw std::runtime_error("La conexión no indica el archivo de la base de datos");
    sqlite3* src = nullptr;
    sqlite3* dst = nullptr;
    auto cerrar = [&] {
        if (src) sqlite3_close(src);
        if (dst) sqlite3_close(dst);
    };
    if (sqlite3_open_v2(origen.c_str(), &src, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK ||
        sqlite3_open_v2(imagen.c_str(), &dst, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
            SQLITE_OK) {
        std::string error = src ? sqlite3_errmsg(src) : "sin memoria";
        if (dst && sqlite3_errcode(dst) != SQLITE_OK) error = sqlite3_errmsg(dst);
        cerrar();
        falla("No se puede abrir la base de datos para el backup", error);
    }
    sqlite3_busy_timeout(src, 60000);
    conColacion(src);
    try {
        comprobarBase(src, origen);
    } catch (...) {
        cerrar();
        throw;
    }
    sqlite3_backup* b = sqlite3_backup_init(dst, "main", src, "main");
    if (!b) {
        std::string error = sqlite3_errmsg(dst);
        cerrar();
        falla("No se puede iniciar el backup", error);
    }
    int rc = SQLITE_OK;
    while (true) {
        rc = sqlite3_backup_step(b, 64);
        if (rc == SQLITE_DONE) break;
        if (rc == SQLITE_OK || rc == SQLITE_BUSY || rc == SQLITE_LOCKED) {
            if (rc != SQLITE_OK) std::this_thread::sleep_for(std::chrono::milliseconds(20));
            int total = sqlite3_backup_pagecount(b);
            int hechas = total - sqlite3_backup_remaining(b);
            if (avance) avance({}, total > 0 ? hechas * 100 / total : 0);
            continue;
        }
        break;
    }
    sqlite3_backup_finish(b);
    rc = rc == SQLITE_DONE ? sqlite3_errcode(dst) : rc;
    std::string error = sqlite3_errmsg(dst);
    cerrar();
    if (rc != SQLITE_OK) falla("El backup de la base de datos falló", error);
}

// ---- PostgreSQL: pg_dump and pg_restore, run from an argument list.

// A libpq conninfo of the connection without its password (that travels in the environment).
std::string conninfoSinClave(const db::ConnectionString& cs) {
    std::string r;
    for (const auto& [clave, valor] : cs.items()) {
        if (clave == "password" || clave == "schema" || clave == "busy_timeout") continue;
        std::string v;
        for (char c : valor) {
            if (c == '\'' || c == '\\') v += '\\';
            v += c;
        }
        if (!r.empty()) r += ' ';
        r += clave + "='" + v + "'";
    }
    return r;
}

// Runs a program with the caller's environment plus `extra` (never on its command line) and
// standard error into `errores`; waits for it, pumping events. Throws when it fails.
void ejecutar(const std::vector<std::string>& argv, const std::vector<std::string>& extra,
              const fs::path& errores, const AvanceBackup& avance) {
    os::OpcionesProceso opciones{extra, errores.string()};
    os::ResultadoProceso r = os::EjecutarYEsperar(argv, opciones, [&avance] {
        if (avance) avance({}, 0);
    });
    if (!r.iniciado) falla("No se puede ejecutar " + argv[0], r.error);
    if (r.ok()) return;
    if (!r.error.empty()) throw std::runtime_error("No se puede esperar a " + argv[0]);
    std::error_code ec;
    std::string detalle = os::readFileBytes(errores, ec).value_or("");
    while (!detalle.empty() && (detalle.back() == '\n' || detalle.back() == '\r')) detalle.pop_back();
    std::size_t corte = detalle.rfind('\n');
    if (corte != std::string::npos) detalle.erase(0, corte + 1);
    falla(argv[0] + " terminó con error", detalle);
}

std::vector<std::string> entornoClave(const db::ConnectionString& cs) {
    auto clave = cs.get("password");
    if (!clave) return {};
    return {"PGPASSWORD=" + *clave};
}

// The first bytes of a file ("" when it cannot be read).
std::string comienzo(const fs::path& archivo, std::size_t bytes) {
    std::ifstream in(archivo, std::ios::binary);
    std::string r(bytes, '\0');
    in.read(r.data(), static_cast<std::streamsize>(bytes));
    r.resize(static_cast<std::size_t>(std::max<std::streamsize>(in.gcount(), 0)));
    return r;
}

// A restore installs nothing but a whole, sound database: the archive may be damaged, cut short or
// no backup at all. The image is checked where it was unpacked, before anything is replaced.
[[noreturn]] void imagenInvalida(const fs::path& archivo, const std::string& por) {
    throw std::runtime_error("El backup " + archivo.string() + " no contiene una base de datos válida (" +
                             por + "); no se ha restaurado nada");
}

// An SQLite URI of the file, so that it is opened immutable: read as it is, without side files.
std::string uriInmutable(const fs::path& archivo) {
    std::string r = "file:";
    for (unsigned char c : fs::absolute(archivo).string()) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '.' || c == '_' || c == '~') {
            r += static_cast<char>(c);
        } else {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            r += hex;
        }
    }
    return r + "?immutable=1";
}

void validarImagenSqlite(const fs::path& imagen, const fs::path& archivo) {
    std::string encabezado = comienzo(imagen, 100);
    if (encabezado.size() < 100 || encabezado.compare(0, 16, std::string("SQLite format 3\0", 16)) != 0)
        imagenInvalida(archivo, "no es una base de datos SQLite");
    auto byte = [&](int i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(encabezado[i])); };
    auto entero = [&](int i) { return byte(i) << 24 | byte(i + 1) << 16 | byte(i + 2) << 8 | byte(i + 3); };
    std::uint32_t pagina = byte(16) << 8 | byte(17);
    if (pagina == 1) pagina = 65536;
    if (pagina < 512 || pagina > 65536 || (pagina & (pagina - 1)) != 0)
        imagenInvalida(archivo, "su encabezado está dañado");
    std::error_code ec;
    std::uintmax_t tamano = fs::file_size(imagen, ec);
    // The page count of the header is to be trusted when the header says so (its two counters agree).
    std::uint64_t paginas = entero(24) == entero(92) ? entero(28) : 0;
    if (ec || tamano % pagina != 0 || paginas * pagina > tamano)
        imagenInvalida(archivo, "está incompleta: el archivo fue cortado");
    sqlite3* db = nullptr;
    int rc =
        sqlite3_open_v2(uriInmutable(imagen).c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    conColacion(db);
    std::vector<std::string> problemas;
    try {
        if (rc != SQLITE_OK)
            problemas.push_back(db ? sqlite3_errmsg(db) : "sin memoria");
        else
            problemas = problemasIntegridad(db, "integrity_check",
                                            "No se puede verificar el backup " + archivo.string());
    } catch (...) {
        sqlite3_close(db);
        throw;
    }
    sqlite3_close(db);
    if (!problemas.empty())
        imagenInvalida(archivo, "la verificación de integridad falló: " + unir(problemas));
}

void volcadoPostgres(const db::ConnectionString& cs, const fs::path& volcado, const AvanceBackup& avance) {
    Temporal errores(volcado, ".log");
    ejecutar(ArgumentosPgDump(cs, volcado), entornoClave(cs), errores.ruta(), avance);
}

std::string entradaImagen(const fs::path& archivo, db::Engine engine) {
    return archivo.stem().string() + (engine == db::Engine::SQLite ? ".db" : ".dump");
}

void escribirErrorTabla(const fs::path& carpeta, const std::string& tabla, const std::string& detalle) {
    try {
        archivoPrivado(carpeta / (tabla + ".err"));
        os::writeTextFileCrLf(carpeta / (tabla + ".err"), detalle + "\n", os::CodePage::Utf8);
    } catch (...) {
    }
}

std::string lineaControl(const std::string& tabla, std::int64_t filas) {
    std::string linea = tabla;
    if (linea.size() < 40) linea.append(40 - linea.size(), ' ');
    char cuenta[32];
    std::snprintf(cuenta, sizeof cuenta, "%010lld", static_cast<long long>(filas));
    return linea + cuenta;
}

// Table names come from the catalogue; anything but a plain name is refused rather than spliced.
const std::string& nombreSeguro(const std::string& tabla) {
    bool ok = !tabla.empty() && std::all_of(tabla.begin(), tabla.end(),
                                            [](unsigned char c) { return std::isalnum(c) || c == '_'; });
    if (!ok) throw std::runtime_error("Nombre de tabla no válido: " + tabla);
    return tabla;
}

// Writes a file under a temporary name beside `destino` and renames it over; the copy is the owner's
// only, as the backup is.
void copiarAtomico(const fs::path& origen, const fs::path& destino) {
    Temporal tmp(destino, ".part");
    fs::copy_file(origen, tmp.ruta(), fs::copy_options::overwrite_existing);
    fs::permissions(tmp.ruta(), fs::perms::owner_read | fs::perms::owner_write);
    fs::rename(tmp.ruta(), destino);
}

// The exports ("*.txt", the control file among them) of a data-only backup.
void borrarExportaciones(const fs::path& carpeta) {
    for (const std::string& n : os::listarArchivos(carpeta, "*.txt")) {
        std::error_code ec;
        fs::remove(carpeta / n, ec);
    }
}

// What a restore may unpack: the database image is one entry, as large as a company database may
// grow, and no more compressible than a database is.
archive::Limits limitesImagen() {
    archive::Limits l;
    l.maxEntryBytes = std::uint64_t{256} << 30;
    return l;
}

}  // namespace

void ExigirCarpetaBackup(const fs::path& carpeta) {
    std::error_code ec;
    if (fs::is_directory(carpeta.empty() ? fs::path(".") : carpeta, ec)) return;
    throw config::ErrorEjecucion(kErrorRutaNoEncontrada,
                                 "No existe la carpeta de destino del backup: " + carpeta.string());
}

int SiguienteDigitoBackup(const std::vector<std::string>& nombres, std::string_view base) {
    int mayor = -1;
    std::string b = mayusculas(base);
    for (const std::string& n : nombres) {
        std::string u = mayusculas(n);
        if (u.size() != b.size() + 5 || u.compare(0, b.size(), b) != 0) continue;
        std::string ext = u.substr(b.size() + 1);
        if (ext != ".ZIP" && ext != ".DAT") continue;
        // The digit follows the day, wherever the installation's prefix makes it fall.
        char d = u[b.size()];
        if (!std::isdigit(static_cast<unsigned char>(d))) continue;
        mayor = std::max(mayor, d - '0');
    }
    return mayor >= 9 ? -1 : mayor + 1;
}

std::string NombreBackup(bool nombrePorDia, const std::string& prefijo, std::int16_t uen,
                         const db::DateTime& hoy, const fs::path& carpeta) {
    if (!nombrePorDia) return "Backup";
    std::string base = prefijo + "B" + dosDigitos(uen) + hoy.yyyymmdd();
    int digito = SiguienteDigitoBackup(os::listarArchivos(carpeta, base + "?.zip;" + base + "?.dat"), base);
    return digito < 0 ? "X" : base + std::to_string(digito);
}

std::chrono::milliseconds DemoraBackup(std::string_view valorIni) {
    std::string t = os::Trim(valorIni);
    for (char& c : t)
        if (c == ',') c = '.';
    char* fin = nullptr;
    double segundos = t.empty() ? 0 : std::strtod(t.c_str(), &fin);
    if (t.empty() || fin != t.c_str() + t.size() || segundos < 0) return std::chrono::milliseconds(1000);
    return std::chrono::milliseconds(static_cast<long long>(segundos * 1000 + 0.5));
}

std::vector<std::string> TablasBackup(db::Connection& conn) {
    std::vector<std::string> r;
    for (const std::string& t : conn.tables()) {
        std::string p = mayusculas(std::string_view(t).substr(0, 4));
        if (p != "LST_" && p != "REC_") r.push_back(t);
    }
    std::sort(r.begin(), r.end(),
              [](const std::string& a, const std::string& b) { return mayusculas(a) < mayusculas(b); });
    return r;
}

std::vector<std::string> ArgumentosPgDump(const db::ConnectionString& cs, const fs::path& volcado) {
    std::vector<std::string> argv = {"pg_dump",
                                     "--format=custom",
                                     "--no-owner",
                                     "--no-privileges",
                                     "--file=" + volcado.string(),
                                     "--dbname=" + conninfoSinClave(cs)};
    if (auto esquema = cs.get("schema"); esquema && !esquema->empty()) argv.push_back("--schema=" + *esquema);
    return argv;
}

void BackupCompleto(const db::ConnectionString& cs, const fs::path& destino, const AvanceBackup& avance) {
    fs::path carpeta = carpetaDe(destino);
    ExigirCarpetaBackup(carpeta);
    CarpetaEnUso uso(carpeta, restosBackup());
    Temporal imagen(destino, cs.engine() == db::Engine::SQLite ? ".db" : ".dump");
    if (cs.engine() == db::Engine::SQLite)
        imagenSqlite(cs, imagen.ruta(), avance);
    else
        volcadoPostgres(cs, imagen.ruta(), avance);
    archive::ZipWriter zip(destino, archive::FileMode::Private);
    zip.addFile(imagen.ruta(), entradaImagen(destino, cs.engine()));
    zip.commit();
}

void RestaurarBackupCompleto(const fs::path& archivo, const db::ConnectionString& destino) {
    std::string entrada = entradaImagen(archivo, destino.engine());
    if (destino.engine() == db::Engine::SQLite) {
        fs::path final = destino.value("path");
        if (final.empty()) throw std::runtime_error("La conexión no indica el archivo de la base de datos");
        if (fs::exists(final)) throw std::runtime_error("La base de datos " + final.string() + " ya existe");
        CarpetaEnUso uso(carpetaDe(final), {"." + final.filename().string() + ".tmp-*"});
        Temporal imagen(final, ".restore");
        archive::extractZipEntry(archivo, entrada, imagen.ruta(), limitesImagen(),
                                 archive::FileMode::Private);
        validarImagenSqlite(imagen.ruta(), archivo);
        // A link never replaces a file that appeared meanwhile; the temporary name goes with `imagen`.
        if (::link(imagen.ruta().c_str(), final.c_str()) != 0) {
            if (errno == EEXIST)
                throw std::runtime_error("La base de datos " + final.string() + " ya existe");
            if (fs::exists(final))
                throw std::runtime_error("La base de datos " + final.string() + " ya existe");
            fs::rename(imagen.ruta(), final);  // a file system without links
        }
        return;
    }
    CarpetaEnUso uso(carpetaDe(archivo), restosBackup());
    Temporal volcado(archivo, ".restore");
    archive::extractZipEntry(archivo, entrada, volcado.ruta(), limitesImagen(), archive::FileMode::Private);
    Temporal errores(volcado.ruta(), ".log");
    if (comienzo(volcado.ruta(), 5) != "PGDMP") imagenInvalida(archivo, "no es un volcado de PostgreSQL");
    try {
        ejecutar({"pg_restore", "--list", volcado.ruta().string()}, {}, errores.ruta(), {});
    } catch (const std::exception& e) {
        imagenInvalida(archivo, e.what());
    }
    ejecutar({"pg_restore", "--no-owner", "--no-privileges", "--exit-on-error", "--single-transaction",
              "--dbname=" + conninfoSinClave(destino), volcado.ruta().string()},
             entornoClave(destino), errores.ruta(), {});
}

void BorrarTemporalesBackup(const fs::path& carpeta) {
    for (const std::string& n : os::listarArchivos(carpeta, "*.txt;*.err")) {
        std::error_code ec;
        fs::remove(carpeta / n, ec);
    }
}

namespace {
void exportar(db::Connection& conn, const fs::path& carpeta, const OpcionesSoloDatos& op) {
    archivoPrivado(carpeta / kArchivoControl);
    os::TextFileWriter control(carpeta / kArchivoControl, os::CodePage::Windows1252);
    db::Transaction lectura(conn, db::TransactionMode::Read);
    std::vector<std::string> tablas = TablasBackup(conn);
    db::ExportOptions formato;
    formato.rowTerminator = kFinDeFila;
    for (std::size_t i = 0; i < tablas.size(); ++i) {
        const std::string& tabla = tablas[i];
        if (op.avance) op.avance(tabla, static_cast<int>(i * 100 / tablas.size()));
        std::int64_t filas = 0;
        try {
            archivoPrivado(carpeta / (nombreSeguro(tabla) + ".TXT"));
            db::exportDelimitedFile(conn, nombreSeguro(tabla), carpeta / (tabla + ".TXT"), formato);
            filas = conn.scalar("SELECT COUNT(*) FROM " + nombreSeguro(tabla)).toInt32();
        } catch (const std::exception& e) {
            escribirErrorTabla(carpeta, tabla, e.what());
            throw ErrorTabla(tabla, e.what());
        }
        os::Esperar(op.demora, op.pump);
        control.writeLine(lineaControl(tabla, filas));
    }
    lectura.commit();
    control.close();
}
}  // namespace

void ExportarTablas(db::Connection& conn, const fs::path& carpeta, const OpcionesSoloDatos& op) {
    ExigirCarpetaBackup(carpeta);
    CarpetaEnUso uso(carpeta, restosBackup());
    BorrarTemporalesBackup(carpeta);
    try {
        exportar(conn, carpeta, op);
    } catch (...) {
        borrarExportaciones(carpeta);
        throw;
    }
}

void CompactarBackup(const fs::path& carpeta, const std::string& nombre) {
    ExigirCarpetaBackup(carpeta);
    CarpetaEnUso uso(carpeta, restosBackup());
    try {
        archive::ZipWriter zip(carpeta / (nombre + ".zip"), archive::FileMode::Private);
        for (const std::string& n : os::listarArchivos(carpeta, "*.txt")) zip.addFile(carpeta / n, n);
        zip.commit();
    } catch (...) {
        borrarExportaciones(carpeta);
        throw;
    }
}

void DescartarExportaciones(const fs::path& carpeta) {
    borrarExportaciones(carpeta);
}

void ResguardarBackup(const fs::path& archivo, const fs::path& carpetaDestino) {
    ExigirCarpetaBackup(carpetaDestino);
    CarpetaEnUso uso(carpetaDestino, restosBackup());
    copiarAtomico(archivo, carpetaDestino / archivo.filename());
}

}  // namespace admin
