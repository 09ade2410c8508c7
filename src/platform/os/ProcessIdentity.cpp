#include "platform/os/ProcessIdentity.h"

#include "platform/os/HostName.h"

#include <cerrno>
#include <csignal>
#include <fstream>
#include <mutex>
#include <optional>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace os {

namespace {

constexpr std::size_t kLargoMaximo = 200;  // the lock table's column

std::string leerLinea(const char* archivo) {
    std::ifstream in(archivo);
    std::string linea;
    std::getline(in, linea);
    return linea;
}

// The kernel's id of this boot: it changes when the machine restarts.
std::string arranqueMaquina() {
    return leerLinea("/proc/sys/kernel/random/boot_id");
}

// The process-number namespace this process sees (a container has its own): numbers are only
// comparable inside one.
std::string espacioProcesos() {
    struct stat st {};
    if (::stat("/proc/self/ns/pid", &st) != 0) return {};
    return std::to_string(static_cast<unsigned long long>(st.st_ino));
}

struct Estadistica {
    char estado = '?';
    std::string inicio;  // clock ticks after the boot
};

// The process's state and start time from /proc/<pid>/stat ("pid (name) state ppid ...", the name
// may hold blanks and brackets: the fields count from its last closing bracket).
std::optional<Estadistica> estadistica(long pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string texto;
    if (!in || !std::getline(in, texto)) return std::nullopt;
    const std::size_t cierre = texto.rfind(')');
    if (cierre == std::string::npos) return std::nullopt;
    std::istringstream campos(texto.substr(cierre + 1));
    std::vector<std::string> c;
    for (std::string campo; campos >> campo;) c.push_back(campo);
    constexpr std::size_t kInicio = 19;  // field 22 of the line, the 20th after the name
    if (c.size() <= kInicio || c[0].empty()) return std::nullopt;
    return Estadistica{c[0][0], c[kInicio]};
}

std::string calcularIdentidad(long pid) {
    const std::optional<Estadistica> propia = estadistica(pid);
    const std::string arranque = arranqueMaquina(), espacio = espacioProcesos();
    if (!propia || arranque.empty() || espacio.empty()) return {};
    std::string host;
    try {
        host = ObtenerNombrePC();
    } catch (...) {
        return {};
    }
    std::string id = host + "|" + arranque + "|" + espacio + "|" + std::to_string(pid) + "|" + propia->inicio;
    return id.size() <= kLargoMaximo ? id : std::string();
}

std::vector<std::string> partes(std::string_view texto) {
    std::vector<std::string> out;
    std::size_t desde = 0;
    for (std::size_t i = 0; i <= texto.size(); ++i)
        if (i == texto.size() || texto[i] == '|') {
            out.emplace_back(texto.substr(desde, i - desde));
            desde = i + 1;
        }
    return out;
}

}  // namespace

std::string identidadProceso() {
    // Read once per process: a forked child (another station) computes its own.
    static std::mutex m;
    static long pidCalculado = 0;
    static std::string identidad;
    std::lock_guard<std::mutex> lock(m);
    const long pid = static_cast<long>(::getpid());
    if (pid != pidCalculado) {
        identidad = calcularIdentidad(pid);
        pidCalculado = pid;
    }
    return identidad;
}

EstadoProceso estadoProceso(std::string_view identidad) {
    const std::vector<std::string> p = partes(identidad);
    if (p.size() != 5 || p[0].empty() || p[3].empty() || p[3].find_first_not_of("0123456789") != p[3].npos ||
        p[3].size() > 9)
        return EstadoProceso::Vivo;
    std::string host;
    try {
        host = ObtenerNombrePC();
    } catch (...) {
        return EstadoProceso::Vivo;
    }
    if (p[0] != host) return EstadoProceso::OtraMaquina;
    const std::string arranque = arranqueMaquina();
    if (arranque.empty()) return EstadoProceso::Vivo;
    if (p[1] != arranque) return EstadoProceso::Terminado;  // this machine restarted since
    if (p[2] != espacioProcesos()) return EstadoProceso::Vivo;
    const long pid = std::stol(p[3]);
    if (pid <= 0) return EstadoProceso::Vivo;
    if (::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH) return EstadoProceso::Terminado;
    const std::optional<Estadistica> e = estadistica(pid);
    if (!e) return EstadoProceso::Vivo;  // it exists (kill said so) but is hidden from this user
    // A zombie holds nothing any more; another start time is another process under a reused number.
    if (e->estado == 'Z' || e->estado == 'X' || e->inicio != p[4]) return EstadoProceso::Terminado;
    return EstadoProceso::Vivo;
}

}  // namespace os
