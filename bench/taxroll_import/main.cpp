// The tax-roll import of an ARBA DN 70/07 withholding roll: 2,585,659 lines (about 145 MB, CR LF, the
// trailing ";") streamed, checked line by line and loaded into PADRON_DN7007RET of a company database
// on SQLite, without the index, timed against the sqlite3 tool's .import of the same file into a
// table with the same columns. Then, as separate figures, the CUIT index and the update of 20,000
// accounts from the roll (the comparison, the log, the account updates and the audit row in one
// transaction). Last line: "ratio: X" (our load over .import's).
//
//   bench_taxroll_import [--lines N] [--accounts N] [--keep]
#include "data/Session.h"
#include "database/CompanyDatabase.h"
#include "platform/db/BulkLoad.h"
#include "platform/ui/TestHost.h"
#include "vouchers/tax_rolls/ActualizacionPadron.h"
#include "vouchers/tax_rolls/CargaPadron.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// The CUIT of a person's document number: prefix 20, or 23 where 20 would ask for the check digit 10,
// as AFIP assigns them, so that every line passes the import's check of the check digit.
unsigned long long cuitDeDocumento(unsigned long long documento) {
    static constexpr int kPesos[10] = {5, 4, 3, 2, 7, 6, 5, 4, 3, 2};
    for (unsigned long long prefijo : {20ULL, 23ULL}) {
        const unsigned long long cuerpo = prefijo * 100000000ULL + documento;
        int suma = 0;
        unsigned long long resto = cuerpo;
        for (int k = 9; k >= 0; --k, resto /= 10) suma += static_cast<int>(resto % 10) * kPesos[k];
        const int digito = suma % 11 == 0 ? 0 : 11 - suma % 11;
        if (digito < 10) return cuerpo * 10 + static_cast<unsigned long long>(digito);
    }
    throw std::logic_error("no CUIT for document " + std::to_string(documento));
}

// The CUIT of line i: every third document, so that a third of the accounts finds its row.
unsigned long long cuit(long i) {
    return cuitDeDocumento(static_cast<unsigned long long>(i) * 3 + 1);
}

// The CUIT of account i (from 0).
unsigned long long cuitCuenta(long i) {
    return cuitDeDocumento(static_cast<unsigned long long>(i) + 1);
}

void generar(const fs::path& archivo, long lineas) {
    std::FILE* f = std::fopen(archivo.c_str(), "wb");
    if (!f) throw std::runtime_error("cannot write " + archivo.string());
    std::vector<char> buf(1 << 20);
    size_t usado = 0;
    unsigned semilla = 12345;
    for (long i = 0; i < lineas; ++i) {
        semilla = semilla * 1103515245u + 12345u;
        const int alicuota = static_cast<int>((semilla >> 8) % 600);
        char linea[96];
        const int n = std::snprintf(
            linea, sizeof linea, "R;26122026;01012027;31012027;%011llu;%c;%c;%c;%d,%02d;%02d;\r\n", cuit(i),
            "CDE"[(semilla >> 4) % 3], (semilla & 2) ? 'S' : 'N', (semilla & 4) ? 'S' : 'N', alicuota / 100,
            alicuota % 100, static_cast<int>((semilla >> 12) % 30));
        if (usado + static_cast<size_t>(n) > buf.size()) {
            std::fwrite(buf.data(), 1, usado, f);
            usado = 0;
        }
        std::memcpy(buf.data() + usado, linea, static_cast<size_t>(n));
        usado += static_cast<size_t>(n);
    }
    std::fwrite(buf.data(), 1, usado, f);
    std::fclose(f);
}

int ejecutar(const std::vector<std::string>& argv) {
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    posix_spawn_file_actions_t acciones;
    posix_spawn_file_actions_init(&acciones);
    posix_spawn_file_actions_addopen(&acciones, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid;
    const int rc = posix_spawnp(&pid, args[0], &acciones, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&acciones);
    if (rc != 0) return -1;
    int estado = 0;
    waitpid(pid, &estado, 0);
    return WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
}

double segundos(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double>(b - a).count();
}

// The process's peak resident memory in MB since the last reset.
double picoMb() {
    std::FILE* f = std::fopen("/proc/self/status", "r");
    if (!f) return 0;
    char linea[256];
    long kb = 0;
    while (std::fgets(linea, sizeof linea, f))
        if (!std::strncmp(linea, "VmHWM:", 6)) kb = std::atol(linea + 6);
    std::fclose(f);
    return kb / 1024.0;
}
void reiniciarPico() {
    if (std::FILE* f = std::fopen("/proc/self/clear_refs", "w")) {
        std::fputs("5", f);
        std::fclose(f);
    }
}

void borrarBase(const fs::path& p) {
    for (const char* s : {"", "-wal", "-shm", "-journal"}) fs::remove(p.string() + s);
}

}  // namespace

int main(int argc, char** argv) {
    long lineas = 2585659, cuentas = 20000;
    bool conservar = false;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--lines") && i + 1 < argc)
            lineas = std::atol(argv[++i]);
        else if (!std::strcmp(argv[i], "--accounts") && i + 1 < argc)
            cuentas = std::atol(argv[++i]);
        else if (!std::strcmp(argv[i], "--keep"))
            conservar = true;
    }
    try {
        const fs::path trabajo = ORV_BENCH_WORK_DIR;
        fs::create_directories(trabajo);
        const fs::path padron = trabajo / "PadronRGSRet012027.txt";
        generar(padron, lineas);
        std::printf("tax-roll import of %ld lines (%.1f MB)\n", lineas, fs::file_size(padron) / 1e6);

        const fs::path nuestra = trabajo / "empresa.db", referencia = trabajo / "referencia.db";
        borrarBase(nuestra);
        borrarBase(referencia);
        const auto cs = db::ConnectionString::sqlite(nuestra.string());
        database::openCompanyDatabase(cs).reset();
        const vouchers::DisenoPadron& d = vouchers::DisenoDN7007Ret();
        const std::vector<std::string> columnas = vouchers::ColumnasPadron(d);
        {
            // The same columns for .import, and one more for the empty field after the trailing ";".
            auto cr = db::ConnectionString::sqlite(referencia.string());
            db::createDatabase(cr);
            std::string ddl = "CREATE TABLE PADRON_DN7007RET (";
            for (const std::string& c : columnas) ddl += c + " VARCHAR(11), ";
            db::open(cr)->execute(ddl + "RELLENO VARCHAR(1))");
        }

        auto c = db::open(cs);
        c->execute("DROP INDEX IF EXISTS " + vouchers::IndiceCuit(d.tabla));
        reiniciarPico();
        const double antes = picoMb();
        const auto t0 = Clock::now();
        const auto cargadas =
            db::loadDelimitedFile(*c, d.tabla, columnas, padron, vouchers::OpcionesCarga(d));
        const auto t1 = Clock::now();
        const double pico = picoMb();
        const int rc = ejecutar({"sqlite3", referencia.string(), "-cmd", ".mode csv", "-cmd", ".separator ;",
                                 ".import " + padron.string() + " PADRON_DN7007RET"});
        const auto t2 = Clock::now();
        if (rc != 0) throw std::runtime_error("sqlite3 .import failed (" + std::to_string(rc) + ")");
        if (cargadas != lineas) throw std::runtime_error("loaded " + std::to_string(cargadas) + " lines");
        const double ratio = segundos(t0, t1) / segundos(t1, t2);
        std::printf("peak memory while loading: %.1f MB (%.1f MB before)\n", pico, antes);
        std::printf("load (stream, check, load): ours %.3f s   sqlite3 .import %.3f s\n", segundos(t0, t1),
                    segundos(t1, t2));

        const auto i0 = Clock::now();
        c->execute("CREATE INDEX " + vouchers::IndiceCuit(d.tabla) + " ON " + d.tabla + " (CUIT)");
        std::printf("index: %.3f s\n", segundos(i0, Clock::now()));

        // The accounts: every one's CUIT on the roll's step, a third of them in it.
        {
            db::Transaction t(*c);
            c->execute("INSERT INTO UEN (UEN_CODIGO, UEN_NOMBRE) VALUES (1, 'CASA CENTRAL')");
            for (long i = 0; i < cuentas; ++i)
                c->execute(
                    "INSERT INTO MAESTROCUENTAS (MAE_CODIGOUEN, MAE_CODIGO, MAE_RAZONSOCIAL, MAE_DNICUIT, "
                    "MAE_SITUACIONIVA, MAE_CODIGORETIIBB4396, MAE_CODIGOPERCIIBB3895) VALUES (1, ?, ?, ?, 1, "
                    "5, 5)",
                    {db::Value(static_cast<std::int32_t>(i + 1)), db::Value("Cuenta " + std::to_string(i)),
                     db::Value(std::to_string(cuitCuenta(i)))});
            t.commit();
        }
        c.reset();
        ui::TestHost host;
        data::Session s(host);
        s.GLO_Conexion = cs.text();
        s.GLO_ConexionADO = db::open(cs);
        s.GLO_Subsistema = "Orvanel";
        s.GLO_CodigoUEN = 1;
        s.GLO_Usuario = "BENCH";
        s.GLO_NombrePC = "PC-BENCH";
        s.GLO_FechaResto = db::DateTime::date(2027, 1, 5);
        // The update without the load: the roll as loaded above.
        vouchers::PedidoActualizacion p;
        p.tipo = vouchers::TipoActualizacion::RetencionARBA;
        p.informacion = padron.filename().string() + " Ret.";
        const auto u0 = Clock::now();
        const vouchers::ResultadoActualizacion r = vouchers::CompararPadron(s, p);
        std::printf("account update (%ld accounts: %d changed, %d not in the roll): %.3f s\n", cuentas,
                    r.procesadas, r.sinRegistro, segundos(u0, Clock::now()));
        s.GLO_ConexionADO.reset();
        if (!conservar) {
            borrarBase(nuestra);
            borrarBase(referencia);
            fs::remove(padron);
        }
        std::printf("ratio: %.3f\n", ratio);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_taxroll_import: %s\n", e.what());
        return 1;
    }
    return 0;
}
