// What the check on opening a company costs against the whole login, on a 1 GB company file: the
// demo company grown to a gigabyte of journal entries (built once and kept in the work folder), the
// real login on the test host from the start-up window to the main menu, and the check alone
// (db::SqliteIntegrity::sample on the company's connection, as the login runs it when it opens the
// company; the schema, which any first statement reads, already read). Both are measured
// with the file in the page cache and after dropping it from the cache (a login after a restart).
// Last line: "ratio: X" (the check over the login, the larger of the two).
//
//   bench_company_check [megabytes]
#include "app/MFRMFondo.h"
#include "app/MFRMPrimero.h"
#include "app/demo/EmpresaDemo.h"
#include "app/login/Login.h"
#include "app/login/MFRMPassword.h"
#include "app/security/Registro.h"
#include "bench/Prueba.h"
#include "platform/db/SqliteIntegrity.h"
#include "platform/ui/TestHost.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int kVeces = 5;

double segundos(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

// Journal entries of four lines until the file reaches the size, in saves of 20,000 entries.
void agrandar(const fs::path& archivo, std::uintmax_t bytes) {
    auto c = db::open(db::ConnectionString::sqlite(archivo.string()));
    auto cabecera = c->prepare(
        "INSERT INTO IECTBASIENTO (ASE_SUCURSAL, ASE_NUMEROASIENTOINT, ASE_FECHA, ASE_NUMEROASIENTOEXT, "
        "ASE_DOCCONTABLE, ASE_REFERENCIA, ASE_IMPORTE, ASE_SUBDIARIO, ASE_FECHACARGA, ASE_FECHABAJA) "
        "VALUES (1, ?, ?, ?, 'FACVE', ?, 1000, 1, ?, '1900-01-01')");
    auto linea = c->prepare(
        "INSERT INTO IECTBASIENTODET (ASD_SUCURSAL, ASD_NUMEROASIENTOINT, ASD_NROSECUENCIA, ASD_COLUMNA, "
        "ASD_CUENTAFISICA, ASD_REFERENCIA, ASD_TOTAL, ASD_NROLINEA) VALUES (1, ?, ?, ?, '1.1.01.01', ?, 250, "
        "?)");
    int numero = c->scalar("SELECT COALESCE(MAX(ASE_NUMEROASIENTOINT), 0) FROM IECTBASIENTO").toInt32();
    const std::string referencia(60, 'x');
    auto tamanio = [&] {
        std::error_code ec;
        std::uintmax_t wal = fs::file_size(archivo.string() + "-wal", ec);
        return fs::file_size(archivo) + (ec ? 0 : wal);
    };
    while (tamanio() < bytes) {
        db::Transaction t(*c);
        for (int i = 0; i < 20000; ++i) {
            ++numero;
            db::DateTime fecha =
                db::DateTime::fromSerial(db::DateTime::date(2015, 1, 1).toSerial() + numero % 3000);
            cabecera->execute({db::Value(numero), db::Value(fecha), db::Value(numero),
                               db::Value("Factura A 0001-" + std::to_string(numero) + " " + referencia),
                               db::Value(fecha)});
            for (int l = 1; l <= 4; ++l)
                linea->execute({db::Value(numero), db::Value(l), db::Value(l % 2 ? "D" : "H"),
                                db::Value("Línea " + std::to_string(l) + " " + referencia),
                                db::Value(static_cast<std::int16_t>(l))});
        }
        t.commit();
    }
}

// Drops the file's pages from the page cache, as after a restart.
void enfriar(const fs::path& archivo) {
    for (const char* s : {"", "-wal"}) {
        int fd = ::open((archivo.string() + s).c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) continue;
        ::fdatasync(fd);
        ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
        ::close(fd);
    }
}

std::string claveDe(const fs::path& archivoClave) {
    std::ifstream in(archivoClave);
    std::string linea;
    while (std::getline(in, linea))
        if (linea.rfind("Contraseña: ", 0) == 0) return linea.substr(std::string("Contraseña: ").size());
    throw std::runtime_error("no password in " + archivoClave.string());
}

// One login from the start-up window to the main menu; throws when it does not get there.
Clock::duration ingresar(const fs::path& dir, const std::string& clave) {
    ui::TestHost host;
    host.setScreen({1280, 1024});
    data::Session s(host);
    app::Programa p(s);
    p.carpetaPrograma = dir / "programa";
    p.carpetaInstancia = dir / "programa";
    bool menu = false;
    Clock::time_point fin;
    p.MostrarMenuPrincipal = [&](app::Programa&, app::MFRMFondo&) {
        fin = Clock::now();
        menu = true;
    };
    host.onModal("MFRMPassword", [&](ui::Form& f) {
        auto& d = static_cast<login::MFRMPassword&>(f);
        d.FTXTUsuario.setText(demo::kUsuarioDemo);
        d.FTXTPassword.setText(clave);
        d.clickControl(d.SCMDAceptar);
    });
    login::OpcionesLogin op;
    op.archivoConfiguracion = dir / "settings.ini";
    login::InstalarLogin(p, op);
    auto inicio = Clock::now();
    {
        app::MFRMPrimero primero(p);
        primero.show();
    }
    if (!menu) throw std::runtime_error("the login did not reach the main menu");
    return fin - inicio;
}

// The check as the login runs it: on the company's connection, whose schema its first statement reads
// anyway.
Clock::duration comprobar(const fs::path& empresa) {
    auto c = db::open(db::ConnectionString::sqlite(empresa.string()));
    c->scalar("SELECT COUNT(*) FROM sqlite_master");
    auto inicio = Clock::now();
    db::IntegrityVerdict v = db::SqliteIntegrity::sample(*c);
    auto fin = Clock::now();
    if (!v.sound) throw std::runtime_error("the company file is damaged: " + v.problem);
    return fin - inicio;
}

}  // namespace

int main(int argc, char** argv) {
    std::uintmax_t megas = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : banco::tamanoCorrida(1024);
    try {
        fs::path dir = ORV_BENCH_WORK_DIR;
        fs::create_directories(dir / "programa");
        demo::ResultadoDemo demo = demo::CrearDemo(dir / "demo", dir / "programa");
        fs::path empresa = dir / "demo" / demo::kArchivoEmpresa;
        const std::string clave = demo.creada ? demo.clave : claveDe(demo.archivoClave);
        auto a0 = Clock::now();
        agrandar(empresa, megas << 20);
        auto a1 = Clock::now();
        permisos::RegistrarFormularios();
        std::printf("company file: %.0f MB (grown in %.1f s)\n", fs::file_size(empresa) / 1048576.0,
                    segundos(a1 - a0));

        db::IntegrityVerdict v = db::SqliteIntegrity::sample(empresa);
        if (!v.sound) throw std::runtime_error("the company file is damaged: " + v.problem);
        ingresar(dir, clave);  // the first login after building brings nothing the others lack

        double ratio = 0;
        for (bool frio : {false, true}) {
            Clock::duration login = Clock::duration::max(), check = Clock::duration::max();
            for (int i = 0; i < kVeces; ++i) {
                if (frio) enfriar(empresa);
                login = std::min(login, ingresar(dir, clave));
                if (frio) enfriar(empresa);
                check = std::min(check, comprobar(empresa));
            }
            std::printf("%s: login %.1f ms, check on opening %.2f ms (%.1f %%)\n",
                        frio ? "file out of the page cache" : "file in the page cache",
                        1000 * segundos(login), 1000 * segundos(check),
                        100 * segundos(check) / segundos(login));
            ratio = std::max(ratio, segundos(check) / segundos(login));
        }
        std::printf("ratio: %.4f\n", ratio);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_company_check: %s\n", e.what());
        return 1;
    }
    return 0;
}
