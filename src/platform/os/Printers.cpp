/*
 * Builds a list of printers and, from it, a list of ports with Windows-style names.
 * ListarImpresoras takes its text from lpstat or from the CUPS configuration file and hands it to
 * the matching parser. EnumerarPuertos joins those printers with the parallel devices present, and
 * ListarPuertosLPT narrows the result to LPT names. The parsers and the port mapping work only on
 * their arguments, so they can run on sample text without a printing system.
 */
#include "platform/os/Printers.h"

#include "platform/os/Files.h"
#include "platform/os/Process.h"
#include "platform/os/Text.h"

#include <charconv>
#include <filesystem>
#include <system_error>

namespace os {
namespace {

// The lines are views into `text` and must not outlive it. Blank lines are kept, but a line end at
// the very end adds no empty last line.
std::vector<std::string_view> splitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (line.ends_with('\r')) line.remove_suffix(1);
        lines.push_back(line);
        if (end == text.npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

// "/dev/lp0" -> 0; -1 when the text is not that device with a number.
int deviceNumber(std::string_view path, std::string_view prefix) {
    if (!path.starts_with(prefix)) return -1;
    path.remove_prefix(prefix.size());
    int n = -1;
    // Parsing stops at the first character that is not a digit, so options after the number do no
    // harm: "/dev/ttyS0?baud=9600" gives 0.
    auto [end, ec] = std::from_chars(path.data(), path.data() + path.size(), n);
    if (ec != std::errc() || end == path.data() || n < 0) return -1;
    return n;
}

// The Windows port name a device URI stands for, and its type bits.
std::pair<std::string, unsigned> portFor(std::string_view uri) {
    if (uri.starts_with("parallel:")) {
        int n = deviceNumber(uri.substr(9), "/dev/lp");
        // Linux numbers these devices from 0 and Windows its ports from 1: "parallel:/dev/lp0"
        // becomes "LPT1:".
        if (n >= 0) return {"LPT" + std::to_string(n + 1) + ":", kPuertoEscritura | kPuertoLectura};
    }
    if (uri.starts_with("serial:")) {
        int n = deviceNumber(uri.substr(7), "/dev/ttyS");
        if (n >= 0) return {"COM" + std::to_string(n + 1) + ":", kPuertoEscritura | kPuertoLectura};
    }
    if (uri.starts_with("file:")) return {"FILE:", kPuertoEscritura};
    // Parallel and serial URIs still get here when their device does not fit the numbered form,
    // such as "serial:/dev/ttyUSB0"; they keep the URI as port name but are not marked as network
    // ports.
    bool local = uri.starts_with("usb:") || uri.starts_with("parallel:") || uri.starts_with("serial:");
    return {std::string(uri), kPuertoEscritura | (local ? 0u : kPuertoEnRed)};
}

std::vector<std::string> localParallelDevices() {
    std::vector<std::string> devices;
    std::error_code ec;
    for (int n = 0; n < 4; ++n) {
        std::string device = "/dev/lp" + std::to_string(n);
        if (std::filesystem::exists(device, ec)) devices.push_back(device);
    }
    return devices;
}

}  // namespace

std::string sinCredenciales(std::string_view uri) {
    std::size_t scheme = uri.find("://");
    if (scheme == uri.npos) return std::string(uri);
    std::size_t hostStart = scheme + 3;
    std::size_t hostEnd = uri.find('/', hostStart);
    std::size_t at = uri.substr(0, hostEnd).rfind('@');
    if (at == uri.npos || at < hostStart) return std::string(uri);
    return std::string(uri.substr(0, hostStart)) + std::string(uri.substr(at + 1));
}

std::vector<Impresora> leerSalidaLpstat(std::string_view salidaDispositivos,
                                        std::string_view salidaPredeterminada) {
    std::string predeterminada;
    for (std::string_view line : splitLines(salidaPredeterminada)) {
        constexpr std::string_view kPrefix = "system default destination: ";
        // Without such a line the name stays empty and no named printer is marked as default.
        if (line.starts_with(kPrefix)) predeterminada = trimWhitespace(line.substr(kPrefix.size()));
    }
    std::vector<Impresora> impresoras;
    for (std::string_view line : splitLines(salidaDispositivos)) {
        constexpr std::string_view kPrefix = "device for ";
        if (!line.starts_with(kPrefix)) continue;
        line.remove_prefix(kPrefix.size());
        std::size_t colon = line.find(": ");
        if (colon == line.npos) continue;
        Impresora impresora;
        impresora.nombre = line.substr(0, colon);
        impresora.dispositivo = sinCredenciales(trimWhitespace(line.substr(colon + 2)));
        impresora.predeterminada = impresora.nombre == predeterminada;
        impresoras.push_back(std::move(impresora));
    }
    return impresoras;
}

std::vector<Impresora> leerPrintersConf(std::string_view texto) {
    std::vector<Impresora> impresoras;
    // True between a printer's opening and closing tags. A DeviceURI line is read only then, which
    // also ensures that back() has a printer to refer to.
    bool inside = false;
    for (std::string_view raw : splitLines(texto)) {
        std::string_view line = trimWhitespace(raw);
        bool isDefault = line.starts_with("<DefaultPrinter ");
        if ((line.starts_with("<Printer ") || isDefault) && line.ends_with('>')) {
            std::string_view name = line.substr(line.find(' ') + 1);
            // Drops the closing ">", which the condition above has checked: "<Printer Laser>"
            // leaves "Laser".
            name.remove_suffix(1);
            impresoras.push_back({std::string(trimWhitespace(name)), {}, isDefault});
            inside = true;
        } else if (line == "</Printer>" || line == "</DefaultPrinter>") {
            inside = false;
        } else if (inside && line.starts_with("DeviceURI ")) {
            impresoras.back().dispositivo = sinCredenciales(trimWhitespace(line.substr(10)));
        }
    }
    return impresoras;
}

std::vector<PuertoImpresora> puertosDeImpresoras(const std::vector<Impresora>& impresoras,
                                                 const std::vector<std::string>& dispositivosParalelos) {
    std::vector<PuertoImpresora> puertos;
    // Returns the port of that name, ignoring case, or appends it. A port already listed keeps its
    // monitor and type. The reference holds only until the next call, since growing the vector may
    // move its elements.
    auto add = [&](std::string nombre, std::string monitor, unsigned tipo) -> PuertoImpresora& {
        for (PuertoImpresora& p : puertos)
            if (equalsNoCase(p.nombrePuerto, nombre)) return p;
        puertos.push_back({std::move(nombre), std::move(monitor), {}, tipo});
        return puertos.back();
    };
    // The devices go first, so a printer on "parallel:/dev/lp0" joins the existing "LPT1:" entry,
    // which stays a "Local Port".
    for (const std::string& device : dispositivosParalelos) {
        int n = deviceNumber(device, "/dev/lp");
        if (n >= 0) add("LPT" + std::to_string(n + 1) + ":", "Local Port", kPuertoEscritura | kPuertoLectura);
    }
    for (const Impresora& impresora : impresoras) {
        if (impresora.dispositivo.empty()) continue;
        auto [nombre, tipo] = portFor(impresora.dispositivo);
        PuertoImpresora& puerto = add(nombre, "CUPS", tipo);
        // Printers that share a port are listed together in its description, as in "Laser,
        // Matriz".
        if (!puerto.descripcion.empty()) puerto.descripcion += ", ";
        puerto.descripcion += impresora.nombre;
    }
    return puertos;
}

std::vector<std::string> puertosLPT(const std::vector<PuertoImpresora>& puertos) {
    std::vector<std::string> lpt;
    for (const PuertoImpresora& puerto : puertos) {
        const std::string& name = puerto.nombrePuerto;
        if (name.size() < 3 || !equalsNoCase(std::string_view(name).substr(0, 3), "LPT")) continue;
        // Cuts the colon off, so "LPT1:" gives "LPT1"; a name without one is kept whole.
        lpt.push_back(name.substr(0, name.find(':')));
    }
    return lpt;
}

std::vector<Impresora> ListarImpresoras() {
    SalidaProceso devices = EjecutarYCapturar({"lpstat", "-v"});
    // The configuration file is read only if lpstat did not start; a run that names no printers
    // gives an empty list. An unreadable file gives an empty list too, so callers cannot tell it
    // from having no printers.
    if (devices.resultado.iniciado) {
        SalidaProceso predeterminada = EjecutarYCapturar({"lpstat", "-d"});
        return leerSalidaLpstat(devices.salida, predeterminada.salida);
    }
    std::error_code ec;
    std::optional<std::string> conf = readFileBytes("/etc/cups/printers.conf", ec);
    return conf ? leerPrintersConf(*conf) : std::vector<Impresora>{};
}

std::vector<PuertoImpresora> EnumerarPuertos(std::string_view /*servidor*/) {
    return puertosDeImpresoras(ListarImpresoras(), localParallelDevices());
}

std::vector<std::string> ListarPuertosLPT() {
    return puertosLPT(EnumerarPuertos());
}

}  // namespace os
