/*
 * Checks the way from a command line to the start-up options. The line, or the argv array, is
 * first cut into pieces; the reader then takes the pieces that begin with a known switch and
 * stores what follows the letter in a field. The steps are checked one by one, and once joined,
 * from argv to the fields. The usage text is checked by its title, its start, its end and two
 * passages.
 */
#include "data/config/LineaComando.h"

#include <gtest/gtest.h>

namespace {

using config::OpcionesEjecucion;

TEST(LineaComando, SplitsTheOriginalWay) {
    // A run of blanks separates two pieces once, and blanks at the end add nothing. A blank at the
    // very start does yield an empty first piece, so " -E5" gives two pieces.
    const std::pair<const char*, std::vector<std::string>> casos[] = {
        {"", {}},
        {"-E5", {"-E5"}},
        {"-E5 -AFechaServidor", {"-E5", "-AFechaServidor"}},
        {"-E5    -n archivo ", {"-E5", "-n", "archivo"}},
        {" -E5", {"", "-E5"}},
        {"?", {"?"}},
    };
    for (const auto& [linea, piezas] : casos) EXPECT_EQ(config::PartirLineaComando(linea), piezas) << linea;
}

const OpcionesEjecucion kVacias{"", "", "", "", "", ""};

struct Caso {
    std::vector<std::string> piezas;
    bool resultado;
    OpcionesEjecucion esperadas;
};

TEST(LineaComando, ReadsTheSwitchesCaseSensitively) {
    // The expected fields follow the switches -A, -d, -C, -S, -E, -n in that order. A repeated
    // switch keeps its last value, so -E3 -E7 gives 7, and ? makes the result false only as the
    // first piece.
    const Caso casos[] = {
        {{"-E5"}, true, {"", "", "", "", "5", ""}},
        {{"-e5"}, true, kVacias},  // lower-case e is no switch
        {{"-E"}, true, kVacias},   // -E alone: empty code, every company listed
        {{"-E3", "-E7"}, true, {"", "", "", "", "7", ""}},
        {{"-ABackup", "-C/srv/copias/", "-dEmpresa Uno", "-SServidor1", "-nmanual.zip"},
         true,
         {"Backup", "Empresa Uno", "/srv/copias/", "Servidor1", "", "manual.zip"}},
        {{"-AFechaServidor", "-D1", "-c2", "-s3", "-N4", "x", "-"},
         true,
         {"FechaServidor", "", "", "", "", ""}},
        {{"?"}, false, kVacias},
        {{"?", "-E5"}, false, kVacias},
        {{"-E5", "?"}, true, {"", "", "", "", "5", ""}},
        {{"", "-E5"}, true, kVacias},  // a line that began with a blank reads nothing
    };
    for (const Caso& caso : casos) {
        // Five fields start with a stale value to show that the reader clears them when their
        // switch is absent, even when it returns false. NombreArchivo starts empty because it is
        // not cleared.
        OpcionesEjecucion o{"viejo", "viejo", "viejo", "viejo", "viejo", ""};
        EXPECT_EQ(config::LeerArgumentosEjecucion(caso.piezas, o), caso.resultado);
        const OpcionesEjecucion& e = caso.esperadas;
        std::string donde = caso.piezas.empty() ? "" : caso.piezas.front();
        EXPECT_EQ(o.Autoproceso, e.Autoproceso) << donde;
        EXPECT_EQ(o.BaseDatos, e.BaseDatos) << donde;
        EXPECT_EQ(o.Carpeta, e.Carpeta) << donde;
        EXPECT_EQ(o.Servidor, e.Servidor) << donde;
        EXPECT_EQ(o.Empresa, e.Empresa) << donde;
        EXPECT_EQ(o.NombreArchivo, e.NombreArchivo) << donde;
    }
}

TEST(LineaComando, TheFileNameKeepsItsValueWhenNotGiven) {
    OpcionesEjecucion o;
    o.NombreArchivo = "anterior";
    o.Empresa = "9";
    ASSERT_TRUE(config::LeerArgumentosEjecucion({"-E1"}, o));
    EXPECT_EQ(o.NombreArchivo, "anterior");
    EXPECT_EQ(o.Empresa, "1");
}

TEST(LineaComando, ArgumentsAreOnePieceEach) {
    // The program's name in argv[0] is dropped. The other arguments are trimmed at their ends but
    // not cut at inner blanks, and an empty one still yields a piece.
    const char* argv[] = {"orvanel", "-C/srv/mis copias/", " -E5 ", ""};
    EXPECT_EQ(config::PiezasArgumentos(4, argv), (std::vector<std::string>{"-C/srv/mis copias/", "-E5", ""}));
    OpcionesEjecucion o;
    ASSERT_TRUE(config::LeerArgumentosEjecucion(config::PiezasArgumentos(4, argv), o));
    EXPECT_EQ(o.Carpeta, "/srv/mis copias/");
    EXPECT_EQ(o.Empresa, "5");
}

TEST(LineaComando, UsageHelpText) {
    const std::string& ayuda = config::TextoAyudaUso();
    EXPECT_EQ(config::kTituloAyudaUso, "Ayuda de uso del comando");
    EXPECT_TRUE(ayuda.starts_with(
        "Autoproceso [-A -d -C -S -E -P]\n\n"
        "  -AFechaServidor = ejecuta Modi_FechaDelDia para actualizar la tabla "
        "                                         FECHAS a la fecha del equipo servidor\n\n"));
    EXPECT_NE(
        ayuda.find(
            "\n                                       contenedora de la carpeta Backup y terminar en \\\n"),
        std::string::npos);
    EXPECT_NE(ayuda.find("               -SServidor = acompaña si se ingresa el operador -d\n"
                         "                                      debe figurar tal como en la access\n\n"),
              std::string::npos);
    EXPECT_TRUE(ayuda.ends_with("  -ECodigo = codigo de la empresa tal como figura en tabla de inicio\n\n"));
}

}  // namespace
