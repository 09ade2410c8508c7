#pragma once
// The workstation configuration read from "Sistema.ini" in the program folder: one plain struct
// whose members are named after the globals they stand for, filled by `Cargar_INIs`.
//
// Every key is text; a key is missing when it is absent, empty or holds "<No Existe>". Numeric
// keys become 16-bit integers only when present; missing ones take their default (0, or 2 for
// [DIRECTOS] TipoSalidaProduccionPropia, 7 for [REPORTES] Version). Fifteen keys are mandatory and
// are checked in a fixed order; the first one missing stops the start-up.
#include "platform/os/ProfileFile.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace config {

struct ConfiguracionIni {
    // [TIPOCOMPROBANTES]: voucher codes of the grain sales documents (the first twelve mandatory).
    std::string GLO_ComprobanteVentaA;
    std::string GLO_ComprobanteDebitoVentaA;
    std::string GLO_ComprobanteCreditoVentaA;
    std::string GLO_ComprobanteVentaB;
    std::string GLO_ComprobanteDebitoVentaB;
    std::string GLO_ComprobanteCreditoVentaB;
    std::string GLO_TipoVentaDirectaContratoNCA;
    std::string GLO_TipoVentaDirectaContratoNDA;
    std::string GLO_TipoVentaDirectaContratoNCB;
    std::string GLO_TipoVentaDirectaContratoNDB;
    std::string GLO_TipoVentaDirectaContratoNCE;
    std::string GLO_TipoVentaDirectaContratoNDE;
    std::string GLO_TipoLiquidoProductoA;
    std::string GLO_TipoLiquidoProductoB;
    // [VALEFLETE]: Copias is mandatory, and sets the copies only when it is a number.
    std::int16_t CopiasValeFlete = 0;
    std::string GLO_TarifaReferencia;
    // [SQL] Version: "70" or empty selects the older connection layout.
    std::string GLO_VersionSql;
    // [PATHS] reportes: the folder of the report templates.
    std::string GLO_PathReportes;
    // [CARPETACONTRATOS] CarpetaDestinoContratros (the key's spelling is the installed one).
    std::string GLO_CarpetaContratos;
    // [DIRECTOS]
    std::int16_t GLO_UenPlantaDirectos = 0;
    std::int16_t GLO_CodigoPlantaDirectos = 0;
    std::int16_t GLO_CodigoSiloDirectos = 0;
    std::int16_t GLO_TipoSalidaProduccionPropia = 2;
    // [RECHAZOSPROPIOS]
    std::int16_t GLO_UenPlantaRechazosPropios = 0;
    std::int16_t GLO_CodigoPlantaRechazosPropios = 0;
    std::int16_t GLO_CodigoSiloRechazosPropios = 0;
    std::int16_t GLO_MotivoRechazosPropios = 0;
    // [COBROSERVICIOSCONKILOS]
    std::int16_t GLO_TipoOperacionEntradaServicios = 0;
    std::int16_t GLO_TipoOperacionSalidaServicios = 0;
    std::int16_t GLO_UenPlantaServicios = 0;
    std::int16_t GLO_CodigoPlantaServicios = 0;
    std::int16_t GLO_CodigoSiloServicios = 0;
    std::int16_t GLO_UenPlantaCompras = 0;
    std::int16_t GLO_CodigoPlantaCompras = 0;
    std::int16_t GLO_CodigoSiloCompras = 0;
    // [ROMANEOS]
    std::int16_t GLO_DiasToleranciaConfirmacion = 0;
    // [REPORTES] Version: 7 swaps the export libraries around each print.
    std::int16_t GLO_VersionReportes = 7;
    // [TRANSMISION] IntegraTodo, set by `LeerIntegraTodo`.
    std::string GLO_IntegraTodo;

    // "70" or empty: the older connection-string and data-source layout.
    bool usaConexionSql70() const { return GLO_VersionSql.empty() || GLO_VersionSql == "70"; }
};

inline constexpr std::string_view kNombreSistemaIni = "\\Sistema.ini";
inline constexpr std::string_view kNoExiste = "<No Existe>";
inline constexpr std::string_view kTituloFaltanEntradas = "Atención!!!!";
inline constexpr std::string_view kPrefijoFaltanEntradas = "   Faltan entradas en INI: ";

// The path of Sistema.ini in a program folder.
std::filesystem::path RutaSistemaIni(const std::filesystem::path& carpetaPrograma);

// `LeerIni`: the key's value, or an empty text when it is missing (absent, empty, "<No Existe>").
// At most 255 characters. The first form reads the file now; the second a file already read.
std::string LeerIni(const std::filesystem::path& sistemaIni, std::string_view seccion,
                    std::string_view clave);
std::string LeerIni(const os::ProfileFile& sistemaIni, std::string_view seccion, std::string_view clave);

using RegistroInicio = std::function<void(std::string_view linea)>;  // the start-up log

struct ResultadoCargaInis {
    enum class Estado { Cargado, FaltaEntrada, ErrorInicializacion };
    Estado estado = Estado::Cargado;
    std::string entradaFaltante;  // the name reported: "ComprobanteVentaA", "CopiasValeFlete", ...
    std::string mensaje;          // "   Faltan entradas en INI: <name>", logged and to be shown
    int errorNumero = 0;          // for Estado::ErrorInicializacion
    std::string errorDescripcion;
    bool ok() const { return estado == Estado::Cargado; }
};

// What keeps a Sistema.ini's keys from being read as written, in the users' words ("" when nothing
// does): a file saved in UTF-16 or UTF-32 (with its mark or without it), one holding a NUL (named with
// its line), one whose lines end in CR alone (every key would then read as missing), or a CR alone
// inside a line (named with its line: the value would hold it). CR CR LF ends a line as CR LF does.
std::string FallaFormaSistemaIni(std::string_view bytes);

// [POSTGRESQL] of Sistema.ini: how long a station waits for the others, in whole seconds, each the
// company connection's key of its name (see db::ConnectionString::seconds). Missing (absent or empty),
// a wait takes the connection's default; any other value that is not a whole number from `minimo` to
// kEsperaMaxima stops the start-up naming its line.
struct EsperaSistemaIni {
    const char* clave;
    const char* conexion;
    long minimo;  // 0 for Keepalive: no keepalives
};
inline constexpr long kEsperaMaxima = 86400;
inline constexpr EsperaSistemaIni kEsperasSistemaIni[] = {
    {"EsperaBloqueo", "lock_timeout", 1},
    {"TransaccionInactiva", "idle_timeout", 1},
    {"Keepalive", "keepalive", 0},
};

// The refusal of the first [POSTGRESQL] wait that is not missing and not a whole number in its range,
// naming its line and value; "" when none.
std::string FallaEsperasSistemaIni(const os::ProfileFile& sistemaIni);

// The waits written and right, as the company connection's keys and their seconds ("lock_timeout", 5).
std::vector<std::pair<std::string, long>> EsperasSistemaIni(const os::ProfileFile& sistemaIni);

// What the start-up checks before it reads any key of Sistema.ini (so that a refused file is not half
// read): the form of the file at `sistemaIni.path()` (FallaFormaSistemaIni; nothing when it cannot be
// read: the missing keys tell then), then its waits (FallaEsperasSistemaIni). "" when it can be read.
std::string FallaSistemaIni(const os::ProfileFile& sistemaIni);

// `Cargar_INIs`: logs "Cargar INIs - INI", reads every key of the first group in its order, checks the
// fifteen mandatory keys in theirs and, at the first missing one, logs its message and returns it (the
// caller shows it with the error icon and the title "Atención!!!!", then closes the module). When the
// file itself is what keeps the key from being read (FallaFormaSistemaIni of the whole file at
// `sistemaIni.path()`), the message names that instead. A value read holding a NUL, or a CR, stops it
// the same way, every key being there, with its line (the key's own name, or the reported one of a
// mandatory key, as `entradaFaltante`): every call of the system would cut the value at the NUL, and
// a CR inside a value is a line end some program saved in the wrong place. Before the first key, a
// [POSTGRESQL] wait that is not a whole number in its range stops it the same way (FallaEsperasSistemaIni,
// its key as `entradaFaltante`). A numeric key holding no number returns the initialisation error (13,
// or 6 for a number out of range), before any mandatory check. `cfg` changes only on success, which
// sets the copies when [VALEFLETE] Copias is a number and logs "Cargar INIs - FIN".
ResultadoCargaInis Cargar_INIs(const os::ProfileFile& sistemaIni, ConfiguracionIni& cfg,
                               const RegistroInicio& registro);

// `LeerIntegraTodo`: [TRANSMISION] IntegraTodo into `GLO_IntegraTodo`; false when missing, else the
// text as a truth value (throws ErrorEjecucion when it is none).
bool LeerIntegraTodo(const os::ProfileFile& sistemaIni, ConfiguracionIni& cfg);

// An installation option: [OPCIONES] `clave` of Sistema.ini, on only when it reads "S" (off when
// the key or the file is missing or cannot be read). An empty path is the program folder's file.
bool OpcionInstalacion(const std::filesystem::path& sistemaIni, std::string_view clave);

// [PATHS] datos: the start-up database (empty when missing).
std::string LeerPathBaseInicio(const os::ProfileFile& sistemaIni);

// [PATHS] "reportes" + the UEN as two digits ("reportes05"): `GLO_PathReportesUen`.
std::string LeerPathReportesUen(const os::ProfileFile& sistemaIni, int uen);

// The six service and purchase plants of a UEN, from the "<uen>_<key>" keys of
// [COBROSERVICIOSCONKILOS] (0 when missing), for the UEN's own parameters when its behaviour
// option 98 is "S". `registro` gets "   Inicializa <global>" before each. Throws ErrorEjecucion.
void CargarPlantasServiciosUen(const os::ProfileFile& sistemaIni, int uen, ConfiguracionIni& cfg,
                               const RegistroInicio& registro = {});

}  // namespace config
