#include "app/admin/Backup.h"

#include "app/admin/Texto.h"
#include "data/config/ErrorEjecucion.h"
#include "platform/archive/Zip.h"
#include "platform/db/BulkLoad.h"
#include "platform/os/Files.h"
#include "platform/os/Process.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sqlite3.h>
#include <sstream>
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

// A file beside the final one, private to this process, removed when the scope ends.
class Temporal {
  public:
    Temporal(const fs::path& junto, std::string_view sufijo)
        : ruta_(junto.parent_path() /
                ("." + junto.filename().string() + "." + std::to_string(getpid()) + std::string(sufijo))) {
        std::error_code ec;
        fs::remove(ruta_, ec);
    }
    ~Temporal() {
        std::error_code ec;
        fs::remove(ruta_, ec);
    }
    Temporal(const Temporal&) = delete;
    Temporal& operator=(const Temporal&) = delete;
    const fs::path& ruta() const { return ruta_; }

  private:
    fs::path ruta_;
};

// ---- SQLite: the online backup, page by page, into a temporary image.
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
        throw std::runtime_error("No se puede abrir la base de datos para el backup: " + error);
    }
    sqlite3_busy_timeout(src, 60000);
    sqlite3_backup* b = sqlite3_backup_init(dst, "main", src, "main");
    if (!b) {
        std::string error = sqlite3_errmsg(dst);
        cerrar();
        throw std::runtime_error("No se puede iniciar el backup: " + error);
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
    if (rc != SQLITE_OK) throw std::runtime_error("El backup de la base de datos falló: " + error);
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
    if (!r.iniciado) throw std::runtime_error("No se puede ejecutar " + argv[0] + ": " + r.error);
    if (r.ok()) return;
    if (!r.error.empty()) throw std::runtime_error("No se puede esperar a " + argv[0]);
    std::error_code ec;
    std::string detalle = os::readFileBytes(errores, ec).value_or("");
    while (!detalle.empty() && (detalle.back() == '\n' || detalle.back() == '\r')) detalle.pop_back();
    std::size_t corte = detalle.rfind('\n');
    if (corte != std::string::npos) detalle.erase(0, corte + 1);
    throw std::runtime_error(argv[0] + " terminó con error" + (detalle.empty() ? "" : ": " + detalle));
}

std::vector<std::string> entornoClave(const db::ConnectionString& cs) {
    auto clave = cs.get("password");
    if (!clave) return {};
    return {"PGPASSWORD=" + *clave};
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

// Writes a file under a temporary name beside `destino` and renames it over.
void copiarAtomico(const fs::path& origen, const fs::path& destino) {
    Temporal tmp(destino, ".part");
    fs::copy_file(origen, tmp.ruta(), fs::copy_options::overwrite_existing);
    fs::rename(tmp.ruta(), destino);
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
    ExigirCarpetaBackup(destino.parent_path());
    Temporal imagen(destino, cs.engine() == db::Engine::SQLite ? ".db" : ".dump");
    if (cs.engine() == db::Engine::SQLite)
        imagenSqlite(cs, imagen.ruta(), avance);
    else
        volcadoPostgres(cs, imagen.ruta(), avance);
    archive::ZipWriter zip(destino);
    zip.addFile(imagen.ruta(), entradaImagen(destino, cs.engine()));
    zip.commit();
}

void RestaurarBackupCompleto(const fs::path& archivo, const db::ConnectionString& destino) {
    Temporal imagen(destino.engine() == db::Engine::SQLite ? fs::path(destino.value("path")) : archivo,
                    ".restore");
    {
        std::string datos = archive::readZipEntry(archivo, entradaImagen(archivo, destino.engine()));
        std::ofstream out(imagen.ruta(), std::ios::binary | std::ios::trunc);
        out.write(datos.data(), static_cast<std::streamsize>(datos.size()));
        out.close();
        if (!out) throw std::runtime_error("No se puede escribir " + imagen.ruta().string());
    }
    if (destino.engine() == db::Engine::SQLite) {
        fs::path final = destino.value("path");
        if (fs::exists(final)) throw std::runtime_error("La base de datos " + final.string() + " ya existe");
        fs::rename(imagen.ruta(), final);
        return;
    }
    Temporal errores(imagen.ruta(), ".log");
    ejecutar({"pg_restore", "--no-owner", "--no-privileges", "--exit-on-error", "--single-transaction",
              "--dbname=" + conninfoSinClave(destino), imagen.ruta().string()},
             entornoClave(destino), errores.ruta(), {});
}

void BorrarTemporalesBackup(const fs::path& carpeta) {
    for (const std::string& n : os::listarArchivos(carpeta, "*.txt;*.err")) {
        std::error_code ec;
        fs::remove(carpeta / n, ec);
    }
}

void ExportarTablas(db::Connection& conn, const fs::path& carpeta, const OpcionesSoloDatos& op) {
    ExigirCarpetaBackup(carpeta);
    BorrarTemporalesBackup(carpeta);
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

void CompactarBackup(const fs::path& carpeta, const std::string& nombre) {
    ExigirCarpetaBackup(carpeta);
    archive::ZipWriter zip(carpeta / (nombre + ".zip"));
    for (const std::string& n : os::listarArchivos(carpeta, "*.txt")) zip.addFile(carpeta / n, n);
    zip.commit();
}

void ResguardarBackup(const fs::path& archivo, const fs::path& carpetaDestino) {
    ExigirCarpetaBackup(carpetaDestino);
    copiarAtomico(archivo, carpetaDestino / archivo.filename());
}

}  // namespace admin
