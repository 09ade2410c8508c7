/*
 * Checks how Sistema.ini becomes the program's configuration. Most tests start from a complete
 * list of entries, change or remove some, turn the list into file text and load it, then compare
 * the result's state, its message, the log and the configuration's fields. A load can be stopped
 * by the file's form, by a wait in [POSTGRESQL], by a number that does not convert or by a
 * mandatory key without a value, and the tests fix which of these is told first. Further tests
 * call the checks and the readers of single keys directly. Those that need a file on disk write it
 * in a scratch folder and remove the folder as their last step.
 */
#include "data/config/ErrorEjecucion.h"
#include "data/config/SistemaIni.h"
#include "tests/support/Scratch.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <vector>

namespace {

using config::ConfiguracionIni;
using config::ResultadoCargaInis;

// A complete Sistema.ini; tests take keys out or change them.
struct Entrada {
    std::string seccion, clave, valor;
};
// Entries of one section stand together, because texto opens a section each time the name changes.
// The values from DIRECTOS to ROMANEOS run from 1 to 17, apart from the two 5_ keys, in the order
// in which the first test lists their fields, so a field filled from the wrong key shows a wrong
// number. The 5_ keys hold 21 and 26 against the general 11 and 16, which tells the two readers
// apart.
std::vector<Entrada> completo() {
    return {
        {"TIPOCOMPROBANTES", "ComprobanteVentaA", "FA"},
        {"TIPOCOMPROBANTES", "ComprobanteDebitoVentaA", "NDA"},
        {"TIPOCOMPROBANTES", "ComprobanteCreditoVentaA", "NCA"},
        {"TIPOCOMPROBANTES", "ComprobanteVentaB", "FB"},
        {"TIPOCOMPROBANTES", "ComprobanteDebitoVentaB", "NDB"},
        {"TIPOCOMPROBANTES", "ComprobanteCreditoVentaB", "NCB"},
        {"TIPOCOMPROBANTES", "TipoVentaDirectaContratoNCA", "VNCA"},
        {"TIPOCOMPROBANTES", "TipoVentaDirectaContratoNDA", "VNDA"},
        {"TIPOCOMPROBANTES", "TipoVentaDirectaContratoNCB", "VNCB"},
        {"TIPOCOMPROBANTES", "TipoVentaDirectaContratoNDB", "VNDB"},
        {"TIPOCOMPROBANTES", "TipoVentaDirectaContratoNCE", "VNCE"},
        {"TIPOCOMPROBANTES", "TipoVentaDirectaContratoNDE", "VNDE"},
        {"TIPOCOMPROBANTES", "TipoLiquidoProductoA", "LPA"},
        {"TIPOCOMPROBANTES", "TipoLiquidoProductoB", "LPB"},
        {"VALEFLETE", "Copias", "3"},
        {"VALEFLETE", "TarifaReferencia", "12.5"},
        {"SQL", "Version", "80"},
        {"PATHS", "reportes", "/srv/orvanel/Reportes/"},
        {"PATHS", "datos", "/srv/orvanel/inicio.db"},
        {"PATHS", "reportes05", "/srv/orvanel/Reportes05/"},
        {"CARPETACONTRATOS", "CarpetaDestinoContratros", "/srv/contratos"},
        {"DIRECTOS", "UenPlantaDirectos", "1"},
        {"DIRECTOS", "CodigoPlantaDirectos", "2"},
        {"DIRECTOS", "SiloPlantaDirectos", "3"},
        {"DIRECTOS", "TipoSalidaProduccionPropia", "4"},
        {"RECHAZOSPROPIOS", "UenPlantaRechazosPropios", "5"},
        {"RECHAZOSPROPIOS", "CodigoPlantaRechazosPropios", "6"},
        {"RECHAZOSPROPIOS", "SiloPlantaRechazosPropios", "7"},
        {"RECHAZOSPROPIOS", "MotivoEntradaSalidaRechazosPropios", "8"},
        {"COBROSERVICIOSCONKILOS", "TipoOperacionEntrada", "9"},
        {"COBROSERVICIOSCONKILOS", "TipoOperacionSalida", "10"},
        {"COBROSERVICIOSCONKILOS", "UenPlantaServicios", "11"},
        {"COBROSERVICIOSCONKILOS", "CodigoPlantaServicios", "12"},
        {"COBROSERVICIOSCONKILOS", "SiloPlantaServicios", "13"},
        {"COBROSERVICIOSCONKILOS", "UenPlantaCompras", "14"},
        {"COBROSERVICIOSCONKILOS", "CodigoPlantaCompras", "15"},
        {"COBROSERVICIOSCONKILOS", "SiloPlantaCompras", "16"},
        {"COBROSERVICIOSCONKILOS", "5_UenPlantaServicios", "21"},
        {"COBROSERVICIOSCONKILOS", "5_SiloPlantaCompras", "26"},
        {"ROMANEOS", "DiasToleranciaConfirmacion", "17"},
        {"REPORTES", "Version", "9"},
        {"TRANSMISION", "IntegraTodo", "True"},
    };
}

std::string texto(const std::vector<Entrada>& entradas) {
    std::string out, seccion;
    for (const Entrada& e : entradas) {
        if (e.seccion != seccion) out += "[" + (seccion = e.seccion) + "]\r\n";
        out += e.clave + "=" + e.valor + "\r\n";
    }
    return out;
}

// With no section given, entries of that key go whatever their section. Version stands in both SQL
// and REPORTES, so a caller that means one of them has to name it. The list is taken by value, so
// the caller's own stays whole.
std::vector<Entrada> sin(std::vector<Entrada> entradas, const std::string& clave,
                         const std::string& seccion = "") {
    std::erase_if(entradas, [&](const Entrada& e) {
        return e.clave == clave && (seccion.empty() || e.seccion == seccion);
    });
    return entradas;
}

// Changes only entries that are already in the list. A key that is not there leaves the list as it
// was, and the test would then load an unaltered file without noticing; a new key has to be added
// with push_back.
std::vector<Entrada> con(std::vector<Entrada> entradas, const std::string& seccion, const std::string& clave,
                         const std::string& valor) {
    for (Entrada& e : entradas)
        if (e.seccion == seccion && e.clave == clave) e.valor = valor;
    return entradas;
}

// What one load gives back besides the configuration. The configuration is passed in by the caller
// instead, so that a test can fill it beforehand and see what the load overwrites.
struct Carga {
    ResultadoCargaInis resultado;
    std::vector<std::string> log;
};
// Loads from text in memory, with no file on disk. The callback receives a string_view, whose
// characters need not outlive the call, so each logged line is copied into a string of its own.
Carga cargar(const std::string& ini, ConfiguracionIni& cfg) {
    Carga c;
    c.resultado = config::Cargar_INIs(os::ProfileFile::fromText(ini), cfg,
                                      [&](std::string_view linea) { c.log.emplace_back(linea); });
    return c;
}

TEST(CargarInis, ACompleteFileSetsEveryGlobal) {
    ConfiguracionIni cfg;
    Carga c = cargar(texto(completo()), cfg);
    ASSERT_TRUE(c.resultado.ok());
    EXPECT_EQ(c.log, (std::vector<std::string>{"Cargar INIs - INI", "Cargar INIs - FIN"}));
    EXPECT_EQ(cfg.GLO_ComprobanteVentaA, "FA");
    EXPECT_EQ(cfg.GLO_TipoVentaDirectaContratoNDE, "VNDE");
    EXPECT_EQ(cfg.GLO_TipoLiquidoProductoB, "LPB");
    EXPECT_EQ(cfg.CopiasValeFlete, 3);
    EXPECT_EQ(cfg.GLO_TarifaReferencia, "12.5");
    EXPECT_EQ(cfg.GLO_VersionSql, "80");
    EXPECT_EQ(cfg.GLO_PathReportes, "/srv/orvanel/Reportes/");
    EXPECT_EQ(cfg.GLO_CarpetaContratos, "/srv/contratos");
    // The array must keep the order of the values 1 to 17 in completo, since index i is expected
    // to hold i + 1: GLO_UenPlantaServicios at index 10 holds 11. A further numeric key needs its
    // place in both lists and a larger bound in the loop below.
    const std::int16_t numeros[] = {cfg.GLO_UenPlantaDirectos,
                                    cfg.GLO_CodigoPlantaDirectos,
                                    cfg.GLO_CodigoSiloDirectos,
                                    cfg.GLO_TipoSalidaProduccionPropia,
                                    cfg.GLO_UenPlantaRechazosPropios,
                                    cfg.GLO_CodigoPlantaRechazosPropios,
                                    cfg.GLO_CodigoSiloRechazosPropios,
                                    cfg.GLO_MotivoRechazosPropios,
                                    cfg.GLO_TipoOperacionEntradaServicios,
                                    cfg.GLO_TipoOperacionSalidaServicios,
                                    cfg.GLO_UenPlantaServicios,
                                    cfg.GLO_CodigoPlantaServicios,
                                    cfg.GLO_CodigoSiloServicios,
                                    cfg.GLO_UenPlantaCompras,
                                    cfg.GLO_CodigoPlantaCompras,
                                    cfg.GLO_CodigoSiloCompras,
                                    cfg.GLO_DiasToleranciaConfirmacion};
    for (int i = 0; i < 17; ++i) EXPECT_EQ(numeros[i], i + 1) << i;
    // 9 is not the default, which is 7, so the value must have come from the file.
    // GLO_TipoSalidaProduccionPropia is covered the same way, with 4 in the file against a default
    // of 2.
    EXPECT_EQ(cfg.GLO_VersionReportes, 9);
    EXPECT_TRUE(cfg.GLO_IntegraTodo.empty());  // read only by LeerIntegraTodo
}

// Each mandatory key missing in turn (absent, empty, or "<No Existe>") is the one reported, even
// when every key after it is missing too.
TEST(CargarInis, MandatoryKeysAreReportedInTheirOrder) {
    // The first name is the key in the file, the second the name that the message shows. They
    // differ in the last three rows: Copias is told as CopiasValeFlete, Version as GLO_VersionSql
    // and reportes as GLO_PathReportes. The rows must stand in the order in which the loader
    // checks them, or the second half of the loop fails.
    const std::pair<const char*, const char*> obligatorias[] = {
        {"ComprobanteVentaA", "ComprobanteVentaA"},
        {"ComprobanteDebitoVentaA", "ComprobanteDebitoVentaA"},
        {"ComprobanteCreditoVentaA", "ComprobanteCreditoVentaA"},
        {"ComprobanteVentaB", "ComprobanteVentaB"},
        {"ComprobanteDebitoVentaB", "ComprobanteDebitoVentaB"},
        {"ComprobanteCreditoVentaB", "ComprobanteCreditoVentaB"},
        {"TipoVentaDirectaContratoNCA", "TipoVentaDirectaContratoNCA"},
        {"TipoVentaDirectaContratoNDA", "TipoVentaDirectaContratoNDA"},
        {"TipoVentaDirectaContratoNCB", "TipoVentaDirectaContratoNCB"},
        {"TipoVentaDirectaContratoNDB", "TipoVentaDirectaContratoNDB"},
        {"TipoVentaDirectaContratoNCE", "TipoVentaDirectaContratoNCE"},
        {"TipoVentaDirectaContratoNDE", "TipoVentaDirectaContratoNDE"},
        {"Copias", "CopiasValeFlete"},
        {"Version", "GLO_VersionSql"},
        {"reportes", "GLO_PathReportes"},
    };
    const std::vector<std::function<std::vector<Entrada>(std::vector<Entrada>, const Entrada&)>>
        formasDeFaltar = {
            [](std::vector<Entrada> e, const Entrada& k) { return sin(e, k.clave, k.seccion); },
            [](std::vector<Entrada> e, const Entrada& k) { return con(e, k.seccion, k.clave, ""); },
            [](std::vector<Entrada> e, const Entrada& k) {
                return con(e, k.seccion, k.clave, "<No Existe>");
            },
        };
    // Version occurs in two sections; passing over REPORTES makes the search return the one of
    // SQL, which is the mandatory one. The entry is returned by value because the list it comes
    // from is a temporary that ends with the loop. A name that is not found throws, so a misspelt
    // row cannot pass unnoticed.
    auto buscar = [](const char* clave) {
        for (const Entrada& e : completo())
            if (e.clave == clave && e.seccion != "REPORTES") return e;
        throw std::logic_error(clave);
    };
    for (std::size_t i = 0; i < std::size(obligatorias); ++i) {
        for (const auto& faltar : formasDeFaltar) {
            std::vector<Entrada> entradas = faltar(completo(), buscar(obligatorias[i].first));
            ConfiguracionIni cfg;
            Carga c = cargar(texto(entradas), cfg);
            ASSERT_EQ(c.resultado.estado, ResultadoCargaInis::Estado::FaltaEntrada) << obligatorias[i].first;
            EXPECT_EQ(c.resultado.entradaFaltante, obligatorias[i].second);
            std::string mensaje = std::string("   Faltan entradas en INI: ") + obligatorias[i].second;
            EXPECT_EQ(c.resultado.mensaje, mensaje);
            // The log ends with the message itself; the closing "Cargar INIs - FIN" is written
            // only by a load that gets through.
            EXPECT_EQ(c.log, (std::vector<std::string>{"Cargar INIs - INI", mensaje}));
        }
        // This key and every later mandatory one missing: still this one.
        std::vector<Entrada> entradas = completo();
        // Takes out row i and the rows after it, leaving the earlier ones in place. With i = 13
        // both Version of SQL and reportes are gone, and GLO_VersionSql has to be the one
        // reported: the check stops at the first gap and does not collect the others.
        for (std::size_t j = i; j < std::size(obligatorias); ++j) {
            Entrada k = buscar(obligatorias[j].first);
            entradas = sin(entradas, k.clave, k.seccion);
        }
        ConfiguracionIni cfg;
        EXPECT_EQ(cargar(texto(entradas), cfg).resultado.entradaFaltante, obligatorias[i].second);
    }
}

TEST(CargarInis, AMissingOrUnreadableFileReportsTheFirstKey) {
    ConfiguracionIni cfg;
    // The empty braces pass no log callback, which the loader must accept. A file that cannot be
    // opened acts like one without keys, so the first mandatory key is reported and not an error
    // about the file.
    auto resultado = config::Cargar_INIs(os::ProfileFile::load("/no/such/folder/Sistema.ini"), cfg, {});
    EXPECT_EQ(resultado.entradaFaltante, "ComprobanteVentaA");
    EXPECT_EQ(cargar("garbage \x01\x02 [[[ ===\n\xFF\xFE", cfg).resultado.entradaFaltante,
              "ComprobanteVentaA");
}

TEST(CargarInis, NumericKeysTakeTheirDefaultsWhenMissing) {
    std::vector<Entrada> entradas;
    // Keeps the four sections that hold the mandatory keys, so the load gets past its checks and
    // the numeric keys fall back on their defaults. Of the numbers looked at below, two have a
    // default other than 0: 7 for the reports version and 2 for GLO_TipoSalidaProduccionPropia.
    for (const Entrada& e : completo())
        if (e.seccion == "TIPOCOMPROBANTES" || e.seccion == "VALEFLETE" || e.seccion == "SQL" ||
            e.seccion == "PATHS")
            entradas.push_back(e);
    entradas = con(entradas, "VALEFLETE", "TarifaReferencia", "<No Existe>");
    ConfiguracionIni cfg;
    ASSERT_TRUE(cargar(texto(entradas), cfg).resultado.ok());
    EXPECT_EQ(cfg.GLO_VersionReportes, 7);
    EXPECT_EQ(cfg.GLO_TipoSalidaProduccionPropia, 2);
    EXPECT_EQ(cfg.GLO_UenPlantaDirectos, 0);
    EXPECT_EQ(cfg.GLO_DiasToleranciaConfirmacion, 0);
    EXPECT_EQ(cfg.GLO_CodigoSiloCompras, 0);
    EXPECT_EQ(cfg.GLO_TarifaReferencia, "");
    EXPECT_EQ(cfg.GLO_CarpetaContratos, "");
}

TEST(CargarInis, CopiasThatIsNoNumberPassesAndKeepsThePreviousValue) {
    ConfiguracionIni cfg;
    // The 4 has to survive the first load: "dos" satisfies the check for a mandatory value, since
    // there is one, but it is no number and is not stored. Blanks around a number do no harm, so "
    // 2 " then replaces the 4 with 2.
    cfg.CopiasValeFlete = 4;
    ASSERT_TRUE(cargar(texto(con(completo(), "VALEFLETE", "Copias", "dos")), cfg).resultado.ok());
    EXPECT_EQ(cfg.CopiasValeFlete, 4);
    ASSERT_TRUE(cargar(texto(con(completo(), "VALEFLETE", "Copias", " 2 ")), cfg).resultado.ok());
    EXPECT_EQ(cfg.CopiasValeFlete, 2);
}

TEST(CargarInis, ANumericKeyWithTextIsTheInitialisationError) {
    // "uno" and "7a" are no numbers and give the type error; 40000 and 99999 are numbers but
    // exceed 32767, the top of a sixteen-bit integer, and give the overflow. Copias is the mixed
    // case: text in it is ignored, as the test above shows, but a number out of range is an error.
    struct Caso {
        const char* seccion;
        const char* clave;
        const char* valor;
        int error;
    } casos[] = {
        {"DIRECTOS", "UenPlantaDirectos", "uno", config::kErrorTiposNoCoinciden},
        {"REPORTES", "Version", "7a", config::kErrorTiposNoCoinciden},
        {"ROMANEOS", "DiasToleranciaConfirmacion", "40000", config::kErrorDesbordamiento},
        {"VALEFLETE", "Copias", "99999", config::kErrorDesbordamiento},
    };
    for (const Caso& caso : casos) {
        ConfiguracionIni cfg;
        // Reading comes before checking: the error wins over a missing mandatory key.
        auto entradas = sin(con(completo(), caso.seccion, caso.clave, caso.valor), "ComprobanteVentaA");
        // The Copias row keeps ComprobanteVentaA in the file. That its error wins over a missing
        // mandatory key is thus not claimed; only the other three rows show that.
        if (std::string(caso.clave) == "Copias")
            entradas = con(completo(), caso.seccion, caso.clave, caso.valor);
        Carga c = cargar(texto(entradas), cfg);
        EXPECT_EQ(c.resultado.estado, ResultadoCargaInis::Estado::ErrorInicializacion) << caso.clave;
        EXPECT_EQ(c.resultado.errorNumero, caso.error) << caso.clave;
        EXPECT_FALSE(c.resultado.errorDescripcion.empty());
        // The opening line stands alone: this kind of failure is told through errorNumero and
        // errorDescripcion, and neither a message nor the closing line reaches the log.
        EXPECT_EQ(c.log, (std::vector<std::string>{"Cargar INIs - INI"}));
    }
}

TEST(CargarInis, ValuesAreCutAt255CharactersAndNamesIgnoreCase) {
    std::string largo(300, 'r');
    std::string ini = texto(con(completo(), "PATHS", "reportes", largo));
    // Lowers the whole text, section and key names as well as values. The keys must still be
    // found, while "fa" below comes from this loop and not from the reader, which returns a value
    // in the case it has in the file. The cast matters because tolower is undefined for a negative
    // char.
    for (char& ch : ini) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    ConfiguracionIni cfg;
    ASSERT_TRUE(cargar(ini, cfg).resultado.ok());
    EXPECT_EQ(cfg.GLO_PathReportes, std::string(255, 'r'));
    EXPECT_EQ(cfg.GLO_ComprobanteVentaA, "fa");
}

TEST(CargarInis, WindowsCodePageFilesAreDecoded) {
    ConfiguracionIni cfg;
    // The byte F1 is ñ in Windows-1252 and, followed by a plain letter, is not valid UTF-8; the
    // loader has to return it as UTF-8. The literal is split after it because a hex escape
    // swallows each hex digit that follows, and the next letter, a, is one.
    ASSERT_TRUE(cargar(texto(con(completo(), "PATHS", "reportes",
                                 "/srv/Campa\xF1"
                                 "a/")),
                       cfg)
                    .resultado.ok());
    EXPECT_EQ(cfg.GLO_PathReportes, "/srv/Campaña/");
}

// A Sistema.ini whose keys cannot be read at all is told by its own fault, not by the first key:
// saved in UTF-16 (with or without its mark), or with CR alone at the end of its lines.
// The line (from 1) of the first text `que` of `bytes`.
long lineaDe(const std::string& bytes, const std::string& que) {
    // Counts the LF bytes in front of the match, so a text on the first line gives 1 and a CR
    // alone starts no new line. `que` must occur in `bytes`, as the offset is used unchecked.
    // Callers include the = so that reportes= cannot match reportes05.
    return 1 + std::count(bytes.begin(), bytes.begin() + static_cast<long>(bytes.find(que)), '\n');
}

// Gives the text as the form check returns it. The message of a load has three blanks in front,
// which a caller comparing that message adds itself.
std::string mensajeCr(long linea) {
    return "El archivo Sistema.ini tiene un CR (retorno de carro) sin LF dentro de la línea " +
           std::to_string(linea) + "; quítelo y guarde el archivo con fin de línea CR LF (Windows) o LF.";
}

TEST(CargarInis, AFileThatCannotBeReadNamesItsFault) {
    const std::string bien = texto(completo());
    std::string soloCr = bien, utf16;
    // Removes the LF of each CR LF and keeps the CR. Searching from the beginning each time still
    // ends, because each pass leaves one pair fewer.
    for (std::size_t i; (i = soloCr.find("\r\n")) != std::string::npos;) soloCr.erase(i + 1, 1);
    // The text is plain ASCII, so a zero byte after each character gives its little-endian UTF-16
    // form, and three zero bytes, further down, give UTF-32. The braces matter: they build a
    // string from the listed characters, while parentheses would take the first argument as a
    // count.
    for (char c : bien) utf16 += std::string{c, '\0'};
    std::string conNulo = bien;
    const std::size_t clave = conNulo.find("ComprobanteVentaA");
    // Puts the NUL after the eleven letters of "Comprobante", in the middle of the key's name. The
    // key can then no longer be matched and is the entry reported, while the message names the
    // line where the NUL stands.
    conNulo.insert(clave + 11, 1, '\0');
    const long lineaNulo = 1 + std::count(bien.begin(), bien.begin() + static_cast<long>(clave), '\n');
    const std::string kUtf16 =
        "   El archivo Sistema.ini está guardado en UTF-16 (Unicode); guárdelo como texto ANSI o UTF-8.";
    const std::string kUtf32 =
        "   El archivo Sistema.ini está guardado en UTF-32 (Unicode); guárdelo como texto ANSI o UTF-8.";
    const std::string kCr =
        "   Las líneas del archivo Sistema.ini terminan con CR sin LF; guárdelo con fin de línea CR LF "
        "(Windows) o LF.";
    auto nulo = [](long linea) {
        return "   El archivo Sistema.ini tiene un carácter nulo (NUL) en la línea " + std::to_string(linea) +
               "; quítelo y guarde el archivo como texto ANSI o UTF-8.";
    };
    std::string utf32;
    for (char c : bien) utf32 += std::string{c, '\0', '\0', '\0'};
    // The file's fault where the first 64 KiB end, on their last byte or the first one past them: a
    // comment of its own line before the keys puts it there.
    auto aLaAltura = [](const std::string& bytes, std::size_t falla, std::size_t desde) {
        const std::size_t largo = desde - falla;  // the comment's line, its CR LF too
        return ";" + std::string(largo - 3, 'x') + "\r\n" + bytes;
    };
    // The first CR alone is the one that ends the first section's header. The comment line put in
    // front of it ends in CR LF, but it is one line against all the others, so the fault is still
    // told as the file's line end and not as a single line.
    const std::size_t k64 = 64 * 1024, crSolo = soloCr.find('\r');
    // Rows whose text holds a NUL build the string with an explicit length, since one made from a
    // plain char pointer would end at the NUL and the fault would be gone. The row with 254 digits
    // puts the NUL in the last position that is still read.
    const struct {
        const char* nombre;
        std::string bytes;
        std::string mensaje;
        // Stands for the rows that name no entry. When the keys cannot be matched at all, the
        // first mandatory one is reported; a fault inside a later key's value is reported under
        // that key.
        std::string entrada = "ComprobanteVentaA";
    } casos[] = {
        {"CR line ends", soloCr, kCr},
        {"UTF-16 with its mark", "\xFF\xFE" + utf16, kUtf16},
        {"UTF-16 without a mark", utf16, kUtf16},
        {"UTF-32 with its mark", std::string("\xFF\xFE\0\0", 4) + utf32, kUtf32},
        {"UTF-32 without a mark", utf32, kUtf32},
        // A NUL where a key is written: a text file, the line named.
        {"a NUL in a key", conNulo, nulo(lineaNulo)},
        {"a NUL on the last byte of the first 64 KiB", aLaAltura(conNulo, clave + 11, k64 - 1),
         nulo(lineaNulo + 1)},
        {"a NUL on the first byte past 64 KiB", aLaAltura(conNulo, clave + 11, k64), nulo(lineaNulo + 1)},
        {"a CR alone on the last byte of the first 64 KiB", aLaAltura(soloCr, crSolo, k64 - 1), kCr},
        {"a CR alone on the first byte past 64 KiB", aLaAltura(soloCr, crSolo, k64), kCr},
        // A NUL in a value every key being there: every call of the system would cut it there, so the
        // start-up stops at the first, before a number is read from it.
        {"a NUL in the first key's value",
         texto(con(completo(), "TIPOCOMPROBANTES", "ComprobanteVentaA", std::string("F\0A", 3))), nulo(2)},
        {"a NUL ending a path", texto(con(completo(), "PATHS", "reportes", std::string("/srv/rep\0", 9))),
         nulo(lineaDe(bien, "reportes=")), "GLO_PathReportes"},
        {"a NUL in a number", texto(con(completo(), "DIRECTOS", "UenPlantaDirectos", std::string("1\0", 2))),
         nulo(lineaDe(bien, "UenPlantaDirectos=")), "UenPlantaDirectos"},
        {"a NUL in a key that may be missing",
         texto(con(completo(), "TIPOCOMPROBANTES", "TipoLiquidoProductoA", std::string("\0", 1))),
         nulo(lineaDe(bien, "TipoLiquidoProductoA=")), "TipoLiquidoProductoA"},
        {"a NUL as the 255th character of a value",
         texto(con(completo(), "VALEFLETE", "Copias", std::string(254, '3') + std::string("\0", 1))),
         nulo(lineaDe(bien, "Copias=")), "CopiasValeFlete"},
        // A CR alone inside a value, the other lines ending in CR LF: the line named.
        {"a CR inside a path", texto(con(completo(), "PATHS", "reportes", "/srv/rep\r/otra")),
         "   " + mensajeCr(lineaDe(bien, "reportes=")), "GLO_PathReportes"},
        {"a CR inside a number", texto(con(completo(), "DIRECTOS", "UenPlantaDirectos", "1\r2")),
         "   " + mensajeCr(lineaDe(bien, "UenPlantaDirectos=")), "UenPlantaDirectos"},
        {"a CR inside a key that may be missing",
         texto(con(completo(), "TIPOCOMPROBANTES", "TipoLiquidoProductoA", "\rLPA")),
         "   " + mensajeCr(lineaDe(bien, "TipoLiquidoProductoA=")), "TipoLiquidoProductoA"},
    };
    const std::filesystem::path dir = prueba::scratchFolder("config");
    const std::filesystem::path file = config::RutaSistemaIni(dir);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        // The stream is a temporary, destroyed at the end of the statement. That flushes and
        // closes the file before load opens it; a named stream still open here could leave part of
        // the bytes unwritten.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << c.bytes;
        ConfiguracionIni cfg;
        std::vector<std::string> log;
        const ResultadoCargaInis r = config::Cargar_INIs(os::ProfileFile::load(file), cfg,
                                                         [&](std::string_view l) { log.emplace_back(l); });
        // A fault of form has the same state as a missing key, so a caller can tell the two apart
        // only by the message.
        EXPECT_EQ(r.estado, ResultadoCargaInis::Estado::FaltaEntrada);
        EXPECT_EQ(r.entradaFaltante, c.entrada);
        EXPECT_EQ(r.mensaje, c.mensaje);
        EXPECT_EQ(log.back(), c.mensaje);
    }
    // Past the 255 characters a value is read to, a NUL is never read.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << texto(con(
        completo(), "TIPOCOMPROBANTES", "ComprobanteVentaA", std::string(255, 'F') + std::string("\0", 1)));
    {
        // The NUL is character 256 here, after 255 letters, so the value comes back whole and the
        // load succeeds. One place earlier, as in the table above, it stops the load.
        ConfiguracionIni cfg;
        EXPECT_TRUE(config::Cargar_INIs(os::ProfileFile::load(file), cfg, {}).ok());
        EXPECT_EQ(cfg.GLO_ComprobanteVentaA, std::string(255, 'F'));
    }
    // The same keys with CR LF read whole.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bien;
    ConfiguracionIni cfg;
    EXPECT_TRUE(config::Cargar_INIs(os::ProfileFile::load(file), cfg, {}).ok());
    // A key that is missing from a sound file is still named by itself.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << texto(sin(completo(), "ComprobanteVentaB"));
    EXPECT_EQ(config::Cargar_INIs(os::ProfileFile::load(file), cfg, {}).mensaje,
              "   Faltan entradas en INI: ComprobanteVentaB");
    std::filesystem::remove_all(dir);
}

// The fault of a file's form at its edges: a CR alone is a fault only where a line follows it (CR CR LF
// ends a line as CR LF does); the file's line end when most lines end so, else named by its line, as a
// NUL is.
TEST(SistemaIni, TheFormOfAFileAtItsEdges) {
    using namespace std::string_view_literals;
    const std::string kCr =
        "Las líneas del archivo Sistema.ini terminan con CR sin LF; guárdelo con fin de línea CR LF "
        "(Windows) o "
        "LF.";
    const auto nulo = [](int linea) {
        return "El archivo Sistema.ini tiene un carácter nulo (NUL) en la línea " + std::to_string(linea) +
               "; quítelo y guarde el archivo como texto ANSI o UTF-8.";
    };
    const auto cr = [](int linea) { return mensajeCr(linea); };
    const struct {
        std::string_view bytes;
        std::string falla;
    } casos[] = {
        {"", ""},
        {"[SQL]\r\nVersion=80\r\n", ""},
        {"[SQL]\r\nVersion=80", ""},
        {"[SQL]\r\nVersion=80\r", ""},  // the last line's CR has no line after it
        {"\r", ""},
        {"\rVersion=80", kCr},
        {"[SQL]\rVersion=80\rX=1\r\n", kCr},  // two lines of three end in CR alone
        {"[SQL]\rVersion=80\r\n", cr(1)},     // one of two: a CR inside the first line
        {"[SQL]\r\nVersion=80\r[PATHS]", cr(2)},
        {"[SQL]\r\nVersion=8\r0\r\n[PATHS]\r\n", cr(2)},
        {"[SQL]\r\r\nVersion=80\r\r\n", ""},
        {"[SQL]\r\r\r\nVersion=80\r\r", ""},
        {"[SQL]\r\r\nVersion=80\r\r\n[PATHS]\r\rdatos=x\r\r\n", cr(3)},
        {"\0[SQL]"sv, nulo(1)},
        {"[SQL]\nVersion=8\0"sv, nulo(2)},
        {"[SQL]\r\n\r\nVersion=\0\r\n"sv, nulo(3)},
    };
    // PrintToString writes CR and NUL as escapes, so a failing row can be recognised in the
    // output.
    for (const auto& c : casos)
        EXPECT_EQ(config::FallaFormaSistemaIni(c.bytes), c.falla)
            << ::testing::PrintToString(std::string(c.bytes));
}

// [POSTGRESQL]'s waits: whole seconds in their range (Keepalive from 0, which turns the keepalives off;
// the others from 1), to 86400; missing (absent, empty, blank, "<No Existe>") the connection's default.
// Anything else stops the start-up naming the line and the value, before any key is read: never taken
// as the default without a word.
TEST(SistemaIni, TheWaitsAreWholeSecondsInTheirRangeOrTheStartUpStops) {
    // Thirty nines are more than a 64-bit integer holds, and 9223372036854775808 is the first
    // number past its signed range. Both must be refused, not wrapped round to something that
    // looks valid.
    const std::string kHuge(30, '9');
    // `segundos` is the outcome for a wait whose minimum is 1 and `keepalive` for one whose
    // minimum is 0. The columns differ only in the first row, where 0 is refused by the one and
    // accepted by the other.
    const struct {
        std::string valor;
        std::optional<long> segundos;  // nullopt: refused (Keepalive: see minimo)
        std::optional<long> keepalive;
    } casos[] = {
        {"0", std::nullopt, 0},
        {"1", 1, 1},
        {"9", 9, 9},
        {"86400", 86400, 86400},
        {"86401", std::nullopt, std::nullopt},
        {"-1", std::nullopt, std::nullopt},
        {"-0", std::nullopt, std::nullopt},
        {"+5", std::nullopt, std::nullopt},
        {"5s", std::nullopt, std::nullopt},
        {"1.5", std::nullopt, std::nullopt},
        {"5,0", std::nullopt, std::nullopt},
        {"1e2", std::nullopt, std::nullopt},
        {"0x10", std::nullopt, std::nullopt},
        {"5 5", std::nullopt, std::nullopt},
        {"cinco", std::nullopt, std::nullopt},
        {"\xD9\xA5", std::nullopt, std::nullopt},  // an Arabic-Indic five
        {kHuge, std::nullopt, std::nullopt},
        {"9223372036854775808", std::nullopt, std::nullopt},
        // More than the 255 characters a key is read to: a number cut there would be another one.
        {std::string(300, '0') + "5", 5, 5},
        {std::string(300, '1'), std::nullopt, std::nullopt},
        // The reader trims blanks and a pair of quotes: what is left is the number.
        {" 5 ", 5, 5},
        {"\t7\t", 7, 7},
        {"\"7\"", 7, 7},
        {"0005", 5, 5},
    };
    // Each wait is tried with each value, so a wait added to kEsperasSistemaIni is covered without
    // a change here, provided its minimum is 0 or 1 and its top 86400.
    for (const config::EsperaSistemaIni& e : config::kEsperasSistemaIni) {
        for (const auto& c : casos) {
            SCOPED_TRACE(std::string(e.clave) + "=" + ::testing::PrintToString(c.valor));
            const std::optional<long> esperado = e.minimo == 0 ? c.keepalive : c.segundos;
            std::vector<Entrada> entradas = completo();
            entradas.push_back({"POSTGRESQL", e.clave, c.valor});
            const std::string bytes = texto(entradas);
            const os::ProfileFile ini = os::ProfileFile::fromText(bytes);
            ConfiguracionIni cfg;
            // A value from before the load, which shows afterwards whether anything was stored: it
            // becomes FA if the file is accepted and stays if the wait is refused.
            cfg.GLO_ComprobanteVentaA = "previo";
            Carga carga = cargar(bytes, cfg);
            if (esperado) {
                EXPECT_EQ(config::FallaEsperasSistemaIni(ini), "");
                // The pair carries the connection's name for the wait, not the file's:
                // EsperaBloqueo comes out as lock_timeout. Waits that are not in the file are left
                // out, so the list has one element.
                EXPECT_EQ(config::EsperasSistemaIni(ini),
                          (std::vector<std::pair<std::string, long>>{{e.conexion, *esperado}}));
                EXPECT_TRUE(carga.resultado.ok());
                EXPECT_EQ(cfg.GLO_ComprobanteVentaA, "FA");
                continue;
            }
            // The message repeats the refused value uncut, even the one of 300 digits, and its
            // lower bound depends on the wait's minimum. A change of wording has to be made here
            // as well, since the whole text is compared.
            const std::string falla = "El archivo Sistema.ini tiene en la línea " +
                                      std::to_string(lineaDe(bytes, e.clave + std::string("="))) +
                                      " [POSTGRESQL] " + e.clave + "=\"" + c.valor +
                                      "\", que no es un número entero de segundos de " +
                                      (e.minimo == 0 ? "0 (sin keepalives)" : "1") +
                                      " a 86400; corríjalo, o déjelo vacío para la espera predeterminada.";
            EXPECT_EQ(config::FallaEsperasSistemaIni(ini), falla);
            EXPECT_EQ(config::EsperasSistemaIni(ini), (std::vector<std::pair<std::string, long>>{}));
            // The state is that of a missing key although the key is there; entradaFaltante then
            // holds the name of the refused wait.
            EXPECT_EQ(carga.resultado.estado, ResultadoCargaInis::Estado::FaltaEntrada);
            EXPECT_EQ(carga.resultado.entradaFaltante, e.clave);
            EXPECT_EQ(carga.resultado.mensaje, "   " + falla);
            EXPECT_EQ(carga.log, (std::vector<std::string>{"Cargar INIs - INI", "   " + falla}));
            // Nothing read from a refused file.
            EXPECT_EQ(cfg.GLO_ComprobanteVentaA, "previo");
        }
        // Missing: the connection's own default, and nothing to refuse.
        for (const char* falta : {"", "   ", "<No Existe>"}) {
            std::vector<Entrada> entradas = completo();
            entradas.push_back({"POSTGRESQL", e.clave, falta});
            const os::ProfileFile ini = os::ProfileFile::fromText(texto(entradas));
            EXPECT_EQ(config::FallaEsperasSistemaIni(ini), "") << falta;
            // No pair is returned for a wait without a value, rather than one that holds a
            // default, so the caller has nothing to pass on.
            EXPECT_TRUE(config::EsperasSistemaIni(ini).empty()) << falta;
        }
    }
    // The three together, in the file's words; the first wrong one is told.
    const os::ProfileFile juntas = os::ProfileFile::fromText(
        "[postgresql]\r\nkeepalive=0\r\nTransaccionInactiva = 600\r\nEsperaBloqueo=\"10\"\r\n");
    // The result has an order of its own and not the file's: keepalive comes first in the text and
    // last in the list. Lower-case names and blanks around the = are accepted too.
    EXPECT_EQ(config::EsperasSistemaIni(juntas),
              (std::vector<std::pair<std::string, long>>{
                  {"lock_timeout", 10}, {"idle_timeout", 600}, {"keepalive", 0}}));
    const std::string dosMal = "[POSTGRESQL]\r\nKeepalive=-1\r\nEsperaBloqueo=0\r\n";
    EXPECT_NE(config::FallaEsperasSistemaIni(os::ProfileFile::fromText(dosMal))
                  .find("en la línea 3 [POSTGRESQL] EsperaBloqueo=\"0\""),
              std::string::npos);
    // A control character in a wait is shown, not written into the message.
    EXPECT_NE(config::FallaEsperasSistemaIni(os::ProfileFile::fromText("[POSTGRESQL]\nEsperaBloqueo=5\x01\n"))
                  .find("EsperaBloqueo=\"5<0x01>\""),
              std::string::npos);
}

// The whole start-up's check of the file before any key is read: its form first (the file at its
// path), then the waits; nothing for a file that cannot be read (its missing keys tell).
TEST(SistemaIni, TheStartUpChecksTheFormThenTheWaits) {
    const std::filesystem::path dir = prueba::scratchFolder("config");
    const std::filesystem::path file = config::RutaSistemaIni(dir);
    auto falla = [&](const std::string& bytes) {
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
        return config::FallaSistemaIni(os::ProfileFile::load(file));
    };
    std::vector<Entrada> conEspera = completo();
    conEspera.push_back({"POSTGRESQL", "EsperaBloqueo", "5s"});
    // The wait is appended after the last entry, so the keys before it have the same line numbers
    // in both texts. That is why lineaDe can look in `bien` for a fault placed in a text that also
    // has the bad wait.
    const std::string bien = texto(completo()), malaEspera = texto(conEspera);
    EXPECT_EQ(falla(bien), "");
    EXPECT_NE(falla(malaEspera).find("[POSTGRESQL] EsperaBloqueo=\"5s\""), std::string::npos);
    // A NUL in the start-up database's path or in a UEN's reports folder: the line named, ahead of the
    // wait that comes after it.
    const std::string datos = texto(con(conEspera, "PATHS", "datos", std::string("/srv/in\0icio.db", 15)));
    EXPECT_EQ(falla(datos), "El archivo Sistema.ini tiene un carácter nulo (NUL) en la línea " +
                                std::to_string(lineaDe(bien, "datos=")) +
                                "; quítelo y guarde el archivo como texto ANSI o UTF-8.");
    // The 17 counts the sixteen characters of the path and the NUL behind them. Without the length
    // the string would stop before the NUL and the file would have no fault to report.
    const std::string reportes =
        texto(con(completo(), "PATHS", "reportes05", std::string("/srv/Reportes05/\0", 17)));
    EXPECT_EQ(falla(reportes), "El archivo Sistema.ini tiene un carácter nulo (NUL) en la línea " +
                                   std::to_string(lineaDe(bien, "reportes05=")) +
                                   "; quítelo y guarde el archivo como texto ANSI o UTF-8.");
    // A CR inside any value, one read elsewhere too.
    EXPECT_EQ(falla(texto(con(completo(), "PATHS", "datos", "/srv/in\ricio.db"))),
              mensajeCr(lineaDe(bien, "datos=")));
    EXPECT_EQ(falla(texto(con(completo(), "TRANSMISION", "IntegraTodo", "Tr\rue"))),
              mensajeCr(lineaDe(bien, "IntegraTodo=")));
    // CR CR LF: read as CR LF, every value as it is.
    std::string crcrlf = malaEspera;
    // Puts a second CR in front of each CR LF. After the insertion the pair stands at i + 1, and a
    // step of 3 lands just past its LF; a step of 1 would find the same pair again and the loop
    // would never end.
    for (std::size_t i = 0; (i = crcrlf.find("\r\n", i)) != std::string::npos; i += 3) crcrlf.insert(i, "\r");
    EXPECT_NE(falla(crcrlf).find("[POSTGRESQL] EsperaBloqueo=\"5s\""), std::string::npos);
    std::string crcrlfBien = bien;
    for (std::size_t i = 0; (i = crcrlfBien.find("\r\n", i)) != std::string::npos; i += 3)
        crcrlfBien.insert(i, "\r");
    EXPECT_EQ(falla(crcrlfBien), "");
    EXPECT_EQ(config::FallaSistemaIni(os::ProfileFile::load(dir / "no-existe.ini")), "");
    std::filesystem::remove_all(dir);
}

// A file whose lines end in CR CR LF (a CR LF file converted once more) reads as the same file with
// CR LF: every key, the numbers too (they were "No coinciden los tipos" when the CR stayed in them).
TEST(CargarInis, CrCrLfLineEndsReadAsCrLf) {
    std::string bytes = texto(completo());
    for (std::size_t i = 0; (i = bytes.find("\r\n", i)) != std::string::npos; i += 3) bytes.insert(i, "\r");
    // `crlf` takes the same entries with plain line ends and serves as the yardstick for the path;
    // the other values are compared with those written in completo.
    ConfiguracionIni cfg, crlf;
    ASSERT_TRUE(cargar(texto(completo()), crlf).resultado.ok());
    Carga c = cargar(bytes, cfg);
    ASSERT_TRUE(c.resultado.ok()) << c.resultado.mensaje << c.resultado.errorDescripcion;
    EXPECT_EQ(cfg.GLO_ComprobanteVentaA, "FA");
    EXPECT_EQ(cfg.GLO_PathReportes, crlf.GLO_PathReportes);
    EXPECT_EQ(cfg.GLO_TipoSalidaProduccionPropia, 4);
    EXPECT_EQ(cfg.GLO_VersionReportes, 9);
    EXPECT_EQ(cfg.CopiasValeFlete, 3);
    EXPECT_EQ(config::LeerPathBaseInicio(os::ProfileFile::fromText(bytes)), "/srv/orvanel/inicio.db");
}

// A refused file leaves the configuration as it was, whatever key refused it.
TEST(CargarInis, ARefusedFileLeavesTheConfigurationAsItWas) {
    // Covers four kinds of refusal: a NUL, a CR inside a value, a number that does not convert and
    // a mandatory key that is gone. The last is the strictest, because reportes is checked after
    // the other fourteen mandatory keys: a loader that stored values as it went would have changed
    // several fields by then.
    const std::vector<std::string> refusados = {
        texto(con(completo(), "PATHS", "reportes", std::string("/srv/rep\0", 9))),
        texto(con(completo(), "PATHS", "reportes", "/srv/rep\r/")),
        texto(con(completo(), "DIRECTOS", "TipoSalidaProduccionPropia", "cuatro")),
        texto(sin(completo(), "reportes", "PATHS")),
    };
    for (const std::string& bytes : refusados) {
        ConfiguracionIni cfg;
        cfg.GLO_ComprobanteVentaA = "previo";
        cfg.GLO_UenPlantaDirectos = 99;
        cfg.CopiasValeFlete = 8;
        EXPECT_FALSE(cargar(bytes, cfg).resultado.ok());
        EXPECT_EQ(cfg.GLO_ComprobanteVentaA, "previo");
        EXPECT_EQ(cfg.GLO_UenPlantaDirectos, 99);
        EXPECT_EQ(cfg.CopiasValeFlete, 8);
    }
}

TEST(SistemaIni, OlderSqlLayoutIsSeventyOrEmpty) {
    // The version is compared as text and not as a number, so 070 does not count as 70.
    const std::pair<const char*, bool> casos[] = {
        {"70", true}, {"", true}, {"80", false}, {"2019", false}, {"070", false}};
    for (const auto& [version, antigua] : casos) {
        ConfiguracionIni cfg;
        cfg.GLO_VersionSql = version;
        EXPECT_EQ(cfg.usaConexionSql70(), antigua) << version;
    }
}

TEST(SistemaIni, IntegraTodoIsATruthValue) {
    // Words and numbers are both taken: True, Verdadero, 1 and -1 are on, false and 0 are off. An
    // empty value is off without an error, whereas "Si", tried at the end, is no truth value and
    // raises the type error. The nullopt row leaves the key out of the file.
    const std::tuple<std::optional<std::string>, bool> casos[] = {
        {std::nullopt, false}, {"", false}, {"<No Existe>", false}, {"True", true}, {"false", false},
        {"Verdadero", true},   {"1", true}, {"0", false},           {"-1", true}};
    for (const auto& [valor, esperado] : casos) {
        auto entradas = sin(completo(), "IntegraTodo");
        if (valor) entradas.push_back({"TRANSMISION", "IntegraTodo", *valor});
        ConfiguracionIni cfg;
        EXPECT_EQ(config::LeerIntegraTodo(os::ProfileFile::fromText(texto(entradas)), cfg), esperado)
            << valor.value_or("(absent)");
        // The field keeps the text as the file has it, not the truth value read from it; only "<No
        // Existe>" is stored as an empty text.
        EXPECT_EQ(cfg.GLO_IntegraTodo, valor && *valor != "<No Existe>" ? *valor : "");
    }
    ConfiguracionIni cfg;
    try {
        config::LeerIntegraTodo(
            os::ProfileFile::fromText(texto(con(completo(), "TRANSMISION", "IntegraTodo", "Si"))), cfg);
        FAIL() << "no error";
    } catch (const config::ErrorEjecucion& error) {
        EXPECT_EQ(error.numero(), config::kErrorTiposNoCoinciden);
    }
}

TEST(SistemaIni, KeysReadElsewhere) {
    os::ProfileFile ini = os::ProfileFile::fromText(texto(completo()));
    EXPECT_EQ(config::LeerPathBaseInicio(ini), "/srv/orvanel/inicio.db");
    // The number goes into the key with two digits, so UEN 5 reads reportes05. UEN 7 has no such
    // key and gets an empty text, not the general reports folder.
    EXPECT_EQ(config::LeerPathReportesUen(ini, 5), "/srv/orvanel/Reportes05/");
    EXPECT_EQ(config::LeerPathReportesUen(ini, 7), "");
    EXPECT_EQ(config::LeerPathBaseInicio(os::ProfileFile::fromText("")), "");
}

TEST(SistemaIni, PlantsOfAUenReplaceTheSixGlobals) {
    os::ProfileFile ini = os::ProfileFile::fromText(texto(completo()));
    ConfiguracionIni cfg;
    ASSERT_TRUE(config::Cargar_INIs(ini, cfg, {}).ok());
    std::vector<std::string> log;
    // These keys begin with the UEN's number and an underscore, without the padding that the
    // reports key has. The file holds two of the six, so 11 becomes 21 and 16 becomes 26. The
    // general load has to run first, as it writes the same six fields and would put the general
    // values back.
    config::CargarPlantasServiciosUen(ini, 5, cfg, [&](std::string_view l) { log.emplace_back(l); });
    EXPECT_EQ(cfg.GLO_UenPlantaServicios, 21);
    EXPECT_EQ(cfg.GLO_CodigoPlantaServicios, 0);  // missing per-UEN keys give 0, not the general value
    EXPECT_EQ(cfg.GLO_CodigoSiloCompras, 26);
    EXPECT_EQ(cfg.GLO_TipoOperacionEntradaServicios, 9);  // not one of the six
    EXPECT_EQ(log.front(), "   Inicializa GLO_UenPlantaServicios");
    // One line is logged for each of the six fields, those without a key in the file included.
    EXPECT_EQ(log.size(), 6u);
}

TEST(SistemaIni, ReadsTheFileInTheProgramFolder) {
    std::filesystem::path dir = prueba::scratchFolder("config");
    std::filesystem::path file = config::RutaSistemaIni(dir);
    EXPECT_EQ(file, dir / "Sistema.ini");
    std::ofstream(file, std::ios::binary) << "[SQL]\r\nVersion=<No Existe>\r\n[PATHS]\r\nreportes=/r/\r\n";
    // "<No Existe>" written as a value reads as an empty text here too, so a caller need not test
    // for those words.
    EXPECT_EQ(config::LeerIni(file, "SQL", "Version"), "");
    EXPECT_EQ(config::LeerIni(file, "paths", "REPORTES"), "/r/");
    std::filesystem::remove_all(dir);
}

TEST(SistemaIni, AnInstallationOptionIsOnOnlyWhenItReadsS) {
    std::filesystem::path dir = prueba::scratchFolder("config");
    std::filesystem::path file = config::RutaSistemaIni(dir);
    std::ofstream(file, std::ios::binary)
        << "[OPCIONES]\r\nObligacionesExportacion=S\r\nObligacionesPorAgrupacion=N\r\nOtra=s\r\n";
    EXPECT_TRUE(config::OpcionInstalacion(file, "ObligacionesExportacion"));
    // Otra holds a lower-case s and is off: the value is compared with its case, unlike the names
    // of sections and keys. A key that is not in the file counts as off as well.
    for (const char* clave : {"ObligacionesPorAgrupacion", "Otra", "Ausente"}) {
        SCOPED_TRACE(clave);
        EXPECT_FALSE(config::OpcionInstalacion(file, clave));
    }
    // With no file to read the option is off and nothing is thrown, so a caller can ask before
    // Sistema.ini exists.
    EXPECT_FALSE(config::OpcionInstalacion(dir / "no-existe.ini", "ObligacionesExportacion"));
    std::filesystem::remove_all(dir);
}

}  // namespace
