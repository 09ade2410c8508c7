#include "data/config/SistemaIni.h"

#include "data/config/Conversion.h"
#include "data/config/ErrorEjecucion.h"
#include "platform/os/ControlesVisibles.h"
#include "platform/os/Files.h"
#include "platform/os/Text.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <exception>
#include <optional>
#include <variant>
#include <vector>

namespace config {
namespace {

using Texto = std::string ConfiguracionIni::*;
using Entero = std::int16_t ConfiguracionIni::*;

struct Clave {
    const char* seccion;
    const char* clave;
    std::variant<Texto, Entero> destino;
    std::int16_t porDefecto = 0;        // for numeric keys
    const char* obligatoria = nullptr;  // the name reported when it is missing
};

// The keys of `Cargar_INIs`, in the order they are read; the mandatory ones are also in the
// order they are checked. [VALEFLETE] Copias is handled apart: it is read as text.
using C = ConfiguracionIni;
const Clave kClaves[] = {
    {"TIPOCOMPROBANTES", "ComprobanteVentaA", &C::GLO_ComprobanteVentaA, 0, "ComprobanteVentaA"},
    {"TIPOCOMPROBANTES", "ComprobanteDebitoVentaA", &C::GLO_ComprobanteDebitoVentaA, 0,
     "ComprobanteDebitoVentaA"},
    {"TIPOCOMPROBANTES", "ComprobanteCreditoVentaA", &C::GLO_ComprobanteCreditoVentaA, 0,
     "ComprobanteCreditoVentaA"},
    {"TIPOCOMPROBANTES", "ComprobanteVentaB", &C::GLO_ComprobanteVentaB, 0, "ComprobanteVentaB"},
    {"TIPOCOMPROBANTES", "ComprobanteDebitoVentaB", &C::GLO_ComprobanteDebitoVentaB, 0,
     "ComprobanteDebitoVentaB"},
    {"TIPOCOMPROBANTES", "ComprobanteCreditoVentaB", &C::GLO_ComprobanteCreditoVentaB, 0,
     "ComprobanteCreditoVentaB"},
    {"TIPOCOMPROBANTES", "TipoVentaDirectaContratoNCA", &C::GLO_TipoVentaDirectaContratoNCA, 0,
     "TipoVentaDirectaContratoNCA"},
    {"TIPOCOMPROBANTES", "TipoVentaDirectaContratoNDA", &C::GLO_TipoVentaDirectaContratoNDA, 0,
     "TipoVentaDirectaContratoNDA"},
    {"TIPOCOMPROBANTES", "TipoVentaDirectaContratoNCB", &C::GLO_TipoVentaDirectaContratoNCB, 0,
     "TipoVentaDirectaContratoNCB"},
    {"TIPOCOMPROBANTES", "TipoVentaDirectaContratoNDB", &C::GLO_TipoVentaDirectaContratoNDB, 0,
     "TipoVentaDirectaContratoNDB"},
    {"TIPOCOMPROBANTES", "TipoVentaDirectaContratoNCE", &C::GLO_TipoVentaDirectaContratoNCE, 0,
     "TipoVentaDirectaContratoNCE"},
    {"TIPOCOMPROBANTES", "TipoVentaDirectaContratoNDE", &C::GLO_TipoVentaDirectaContratoNDE, 0,
     "TipoVentaDirectaContratoNDE"},
    {"TIPOCOMPROBANTES", "TipoLiquidoProductoA", &C::GLO_TipoLiquidoProductoA},
    {"TIPOCOMPROBANTES", "TipoLiquidoProductoB", &C::GLO_TipoLiquidoProductoB},
    {"VALEFLETE", "TarifaReferencia", &C::GLO_TarifaReferencia},
    {"SQL", "Version", &C::GLO_VersionSql, 0, "GLO_VersionSql"},
    {"PATHS", "reportes", &C::GLO_PathReportes, 0, "GLO_PathReportes"},
    {"CARPETACONTRATOS", "CarpetaDestinoContratros", &C::GLO_CarpetaContratos},
    {"DIRECTOS", "UenPlantaDirectos", &C::GLO_UenPlantaDirectos},
    {"DIRECTOS", "CodigoPlantaDirectos", &C::GLO_CodigoPlantaDirectos},
    {"DIRECTOS", "SiloPlantaDirectos", &C::GLO_CodigoSiloDirectos},
    {"DIRECTOS", "TipoSalidaProduccionPropia", &C::GLO_TipoSalidaProduccionPropia, 2},
    {"RECHAZOSPROPIOS", "UenPlantaRechazosPropios", &C::GLO_UenPlantaRechazosPropios},
    {"RECHAZOSPROPIOS", "CodigoPlantaRechazosPropios", &C::GLO_CodigoPlantaRechazosPropios},
    {"RECHAZOSPROPIOS", "SiloPlantaRechazosPropios", &C::GLO_CodigoSiloRechazosPropios},
    {"RECHAZOSPROPIOS", "MotivoEntradaSalidaRechazosPropios", &C::GLO_MotivoRechazosPropios},
    {"COBROSERVICIOSCONKILOS", "TipoOperacionEntrada", &C::GLO_TipoOperacionEntradaServicios},
    {"COBROSERVICIOSCONKILOS", "TipoOperacionSalida", &C::GLO_TipoOperacionSalidaServicios},
    {"COBROSERVICIOSCONKILOS", "UenPlantaServicios", &C::GLO_UenPlantaServicios},
    {"COBROSERVICIOSCONKILOS", "CodigoPlantaServicios", &C::GLO_CodigoPlantaServicios},
    {"COBROSERVICIOSCONKILOS", "SiloPlantaServicios", &C::GLO_CodigoSiloServicios},
    {"COBROSERVICIOSCONKILOS", "UenPlantaCompras", &C::GLO_UenPlantaCompras},
    {"COBROSERVICIOSCONKILOS", "CodigoPlantaCompras", &C::GLO_CodigoPlantaCompras},
    {"COBROSERVICIOSCONKILOS", "SiloPlantaCompras", &C::GLO_CodigoSiloCompras},
    {"ROMANEOS", "DiasToleranciaConfirmacion", &C::GLO_DiasToleranciaConfirmacion},
    {"REPORTES", "Version", &C::GLO_VersionReportes, 7},
};

constexpr std::size_t kObligatoriasAntesDeCopias = 12;
constexpr const char* kSeccionServicios = "COBROSERVICIOSCONKILOS";

struct PlantaUen {
    const char* clave;
    Entero destino;
    const char* global;
};
const PlantaUen kPlantasUen[] = {
    {"UenPlantaServicios", &C::GLO_UenPlantaServicios, "GLO_UenPlantaServicios"},
    {"CodigoPlantaServicios", &C::GLO_CodigoPlantaServicios, "GLO_CodigoPlantaServicios"},
    {"SiloPlantaServicios", &C::GLO_CodigoSiloServicios, "GLO_CodigoSiloServicios"},
    {"UenPlantaCompras", &C::GLO_UenPlantaCompras, "GLO_UenPlantaCompras"},
    {"CodigoPlantaCompras", &C::GLO_CodigoPlantaCompras, "GLO_CodigoPlantaCompras"},
    {"SiloPlantaCompras", &C::GLO_CodigoSiloCompras, "GLO_CodigoSiloCompras"},
};

std::int16_t enteroDe(const std::string& texto, std::int16_t porDefecto) {
    return texto.empty() ? porDefecto : CIntTexto(texto);
}

std::int16_t leerEntero(const os::ProfileFile& ini, std::string_view seccion, std::string_view clave,
                        std::int16_t porDefecto) {
    return enteroDe(LeerIni(ini, seccion, clave), porDefecto);
}

std::string mensajeNulo(std::size_t linea) {
    return "El archivo Sistema.ini tiene un carácter nulo (NUL) en la línea " + std::to_string(linea) +
           "; quítelo y guarde el archivo como texto ANSI o UTF-8.";
}

std::string mensajeCr(std::size_t linea) {
    return "El archivo Sistema.ini tiene un CR (retorno de carro) sin LF dentro de la línea " +
           std::to_string(linea) + "; quítelo y guarde el archivo con fin de línea CR LF (Windows) o LF.";
}

constexpr std::string_view kSeccionEsperas = "POSTGRESQL";

// A wait as written, whole (not cut at 255 characters: a number cut there is another number); nullopt
// when missing.
std::optional<std::string> textoEspera(const os::ProfileFile& ini, const EsperaSistemaIni& e) {
    std::string valor = ini.read(kSeccionEsperas, e.clave, kNoExiste, std::string::npos);
    if (valor.empty() || valor == kNoExiste) return std::nullopt;
    return valor;
}

// The seconds a wait's text says: digits only (no sign, no blank inside, no fraction, no unit), from
// `minimo` to kEsperaMaxima; nullopt for any other text.
std::optional<long> segundosEspera(std::string_view texto, long minimo) {
    if (texto.empty() || texto.front() < '0' || texto.front() > '9') return std::nullopt;
    long n = -1;
    const auto r = std::from_chars(texto.data(), texto.data() + texto.size(), n);
    if (r.ec != std::errc() || r.ptr != texto.data() + texto.size() || n < minimo || n > kEsperaMaxima)
        return std::nullopt;
    return n;
}

// The first wait written and wrong, with its text; nullptr when none.
const EsperaSistemaIni* esperaMal(const os::ProfileFile& ini, std::string& texto) {
    for (const EsperaSistemaIni& e : kEsperasSistemaIni) {
        const std::optional<std::string> escrito = textoEspera(ini, e);
        if (!escrito || segundosEspera(*escrito, e.minimo)) continue;
        texto = *escrito;
        return &e;
    }
    return nullptr;
}

void log(const RegistroInicio& registro, std::string_view linea) {
    if (registro) registro(linea);
}

// The fault of the file's form, all of it (the file was read whole to be loaded): "" when it has none or
// cannot be read (the missing key says enough then).
std::string FallaFormaArchivo(const std::filesystem::path& archivo) {
    if (archivo.empty()) return {};
    std::error_code error;
    const std::optional<std::string> bytes = os::readFileBytes(archivo, error);
    return bytes ? FallaFormaSistemaIni(*bytes) : std::string();
}

}  // namespace

std::string FallaFormaSistemaIni(std::string_view bytes) {
    if (const std::string_view ancha = os::wideUnicodeName(bytes); !ancha.empty())
        return "El archivo Sistema.ini está guardado en " + std::string(ancha) +
               " (Unicode); guárdelo como texto ANSI o UTF-8.";
    // A NUL in a text file: the key on its line cannot be read as written.
    if (const std::size_t nulo = bytes.find('\0'); nulo != std::string_view::npos)
        return mensajeNulo(static_cast<std::size_t>(
            1 + std::count(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(nulo), '\n')));
    // CRs before an LF, or at the end of the file, end a line (CR CR LF as CR LF does). A CR before
    // anything else is the file's line end when most lines end so (a file saved with CR alone), else
    // one inside the line it is on.
    std::size_t sueltos = 0, primero = std::string_view::npos;
    for (std::size_t i = bytes.find('\r'); i != std::string_view::npos;) {
        const std::size_t despues = bytes.find_first_not_of('\r', i);
        if (despues == std::string_view::npos) break;
        if (bytes[despues] != '\n' && sueltos++ == 0) primero = i;
        i = bytes.find('\r', despues);
    }
    if (sueltos == 0) return {};
    if (sueltos > static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n')))
        return "Las líneas del archivo Sistema.ini terminan con CR sin LF; guárdelo con fin de línea CR "
               "LF (Windows) o LF.";
    return mensajeCr(static_cast<std::size_t>(
        1 + std::count(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(primero), '\n')));
}

std::string FallaEsperasSistemaIni(const os::ProfileFile& sistemaIni) {
    std::string texto;
    const EsperaSistemaIni* e = esperaMal(sistemaIni, texto);
    if (!e) return {};
    return "El archivo Sistema.ini tiene en la línea " +
           std::to_string(sistemaIni.lineOf(kSeccionEsperas, e->clave)) + " [POSTGRESQL] " + e->clave +
           "=\"" + os::controlesVisibles(texto) + "\", que no es un número entero de segundos de " +
           (e->minimo == 0 ? std::string("0 (sin keepalives)") : std::to_string(e->minimo)) + " a " +
           std::to_string(kEsperaMaxima) + "; corríjalo, o déjelo vacío para la espera predeterminada.";
}

std::vector<std::pair<std::string, long>> EsperasSistemaIni(const os::ProfileFile& sistemaIni) {
    std::vector<std::pair<std::string, long>> esperas;
    for (const EsperaSistemaIni& e : kEsperasSistemaIni)
        if (const std::optional<std::string> texto = textoEspera(sistemaIni, e))
            if (const std::optional<long> segundos = segundosEspera(*texto, e.minimo))
                esperas.emplace_back(e.conexion, *segundos);
    return esperas;
}

std::string FallaSistemaIni(const os::ProfileFile& sistemaIni) {
    if (std::string falla = FallaFormaArchivo(sistemaIni.path()); !falla.empty()) return falla;
    return FallaEsperasSistemaIni(sistemaIni);
}

std::filesystem::path RutaSistemaIni(const std::filesystem::path& carpetaPrograma) {
    return os::localPath(carpetaPrograma.string(), kNombreSistemaIni);
}

std::string LeerIni(const os::ProfileFile& sistemaIni, std::string_view seccion, std::string_view clave) {
    std::string valor = sistemaIni.read(seccion, clave, kNoExiste);
    return valor == kNoExiste ? std::string() : valor;
}

std::string LeerIni(const std::filesystem::path& sistemaIni, std::string_view seccion,
                    std::string_view clave) {
    return LeerIni(os::ProfileFile::load(sistemaIni), seccion, clave);
}

bool OpcionInstalacion(const std::filesystem::path& sistemaIni, std::string_view clave) {
    try {
        const std::filesystem::path ini =
            sistemaIni.empty() ? RutaSistemaIni(os::programFolder()) : sistemaIni;
        return LeerIni(ini, "OPCIONES", clave) == "S";
    } catch (const std::exception&) {
        return false;  // an option that cannot be read stays off
    }
}

ResultadoCargaInis Cargar_INIs(const os::ProfileFile& sistemaIni, ConfiguracionIni& cfg,
                               const RegistroInicio& registro) {
    ResultadoCargaInis resultado;
    log(registro, "Cargar INIs - INI");
    auto rechazar = [&](const char* nombre, std::string mensaje) {
        resultado.estado = ResultadoCargaInis::Estado::FaltaEntrada;
        resultado.entradaFaltante = nombre;
        resultado.mensaje = "   " + std::move(mensaje);
        log(registro, resultado.mensaje);
    };
    // A wait the file gets wrong is not taken as the default: the station would wait for the others
    // otherwise than the installation says, without a word.
    std::string espera;
    if (const EsperaSistemaIni* e = esperaMal(sistemaIni, espera)) {
        rechazar(e->clave, FallaEsperasSistemaIni(sistemaIni));
        return resultado;
    }
    // Read into a copy: a refused file leaves the configuration as it was.
    ConfiguracionIni leida = cfg;
    std::string copias;
    // A value holding a NUL would be cut there by every call of the system it reaches (a path, a code),
    // and one holding a CR (a line end some program saved inside the line) is not what the file shows:
    // the start-up stops naming its line, before a number is read from it.
    auto leer = [&](const char* seccion, const char* clave, const char* nombre) {
        std::string valor = LeerIni(sistemaIni, seccion, clave);
        const std::size_t linea = sistemaIni.lineOf(seccion, clave);
        if (valor.find('\0') != std::string::npos)
            rechazar(nombre ? nombre : clave, mensajeNulo(linea));
        else if (valor.find('\r') != std::string::npos)
            rechazar(nombre ? nombre : clave, mensajeCr(linea));
        else
            return std::optional<std::string>(std::move(valor));
        return std::optional<std::string>();
    };
    try {
        for (const Clave& c : kClaves) {
            std::optional<std::string> valor = leer(c.seccion, c.clave, c.obligatoria);
            if (!valor) return resultado;
            if (auto* texto = std::get_if<Texto>(&c.destino))
                leida.*(*texto) = std::move(*valor);
            else
                leida.*std::get<Entero>(c.destino) = enteroDe(*valor, c.porDefecto);
        }
        std::optional<std::string> valorCopias = leer("VALEFLETE", "Copias", "CopiasValeFlete");
        if (!valorCopias) return resultado;
        copias = std::move(*valorCopias);

        // The mandatory keys, in their order: the twelve voucher codes, Copias, then [SQL] and [PATHS].
        std::vector<std::pair<const char*, const std::string*>> obligatorias;
        for (const Clave& c : kClaves) {
            if (!c.obligatoria) continue;
            if (obligatorias.size() == kObligatoriasAntesDeCopias)
                obligatorias.emplace_back("CopiasValeFlete", &copias);
            obligatorias.emplace_back(c.obligatoria, &(leida.*std::get<Texto>(c.destino)));
        }
        for (const auto& [nombre, valor] : obligatorias) {
            if (valor->empty()) {
                resultado.entradaFaltante = nombre;
                break;
            }
        }
        if (!resultado.entradaFaltante.empty()) {
            resultado.estado = ResultadoCargaInis::Estado::FaltaEntrada;
            const std::string falla = FallaFormaArchivo(sistemaIni.path());
            resultado.mensaje = falla.empty()
                                    ? std::string(kPrefijoFaltanEntradas) + resultado.entradaFaltante
                                    : "   " + falla;
            log(registro, resultado.mensaje);
            return resultado;
        }
        if (EsNumerico(copias)) leida.CopiasValeFlete = CIntTexto(copias);
    } catch (const ErrorEjecucion& error) {
        resultado.estado = ResultadoCargaInis::Estado::ErrorInicializacion;
        resultado.errorNumero = error.numero();
        resultado.errorDescripcion = error.descripcion();
        return resultado;
    }
    cfg = std::move(leida);
    log(registro, "Cargar INIs - FIN");
    return resultado;
}

bool LeerIntegraTodo(const os::ProfileFile& sistemaIni, ConfiguracionIni& cfg) {
    cfg.GLO_IntegraTodo = LeerIni(sistemaIni, "TRANSMISION", "IntegraTodo");
    if (cfg.GLO_IntegraTodo.empty()) return false;
    return CBoolTexto(cfg.GLO_IntegraTodo);
}

std::string LeerPathBaseInicio(const os::ProfileFile& sistemaIni) {
    return LeerIni(sistemaIni, "PATHS", "datos");
}

std::string LeerPathReportesUen(const os::ProfileFile& sistemaIni, int uen) {
    char clave[32];
    std::snprintf(clave, sizeof clave, "reportes%02d", uen);
    return LeerIni(sistemaIni, "PATHS", clave);
}

void CargarPlantasServiciosUen(const os::ProfileFile& sistemaIni, int uen, ConfiguracionIni& cfg,
                               const RegistroInicio& registro) {
    for (const PlantaUen& p : kPlantasUen) {
        log(registro, std::string("   Inicializa ") + p.global);
        cfg.*p.destino = leerEntero(sistemaIni, kSeccionServicios, std::to_string(uen) + "_" + p.clave, 0);
    }
}

}  // namespace config
