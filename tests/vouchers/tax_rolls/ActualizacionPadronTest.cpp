// The roll imports without their forms, on both engines: what each roll does to the accounts and
// their log, the malformed files and the failures that leave the previous roll and every account as
// they were, with the rolls in the company database and in the separate one.
#include "tests/vouchers/tax_rolls/Padrones.h"

#include <csignal>
#include <cstdio>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <tuple>
#include <unistd.h>

namespace padronestest {
namespace {

using vouchers::ErrorActualizacion;
using T = vouchers::TipoActualizacion;

constexpr const char* kA = "20123456786";
constexpr const char* kB = "27000000006";
constexpr const char* kC = "30712345671";
constexpr const char* kD = "20111111112";
constexpr const char* kE = "20222222223";

// ARBA's line: regime, publication, validity, CUIT, type, marks, rate, group; the trailing ";".
std::string arba(const char* regimen, const std::string& cuit, const char* grupo,
                 const char* alicuota = "0,00") {
    return std::string(regimen) + ";26022024;01032024;31032024;" + cuit + ";D;N;N;" + alicuota + ";" + grupo +
           ";";
}
// The City's line: dates, CUIT, type, marks, both rates, both groups, the name (Windows-1252 "Peña").
std::string caba(const std::string& cuit, const char* tipo, const char* perc, const char* ret,
                 const char* gPerc, const char* gRet) {
    return "26022024;01032024;31032024;" + cuit + ";" + tipo + ";N;S;" + perc + ";" + ret + ";" + gPerc +
           ";" + gRet +
           ";Pe\xF1"
           "a Hnos S.A.;";
}

// A refusal's reason quoted escaped: a byte of the file that is no UTF-8 stays readable in the log.
std::string visible(const std::string& texto) {
    return testing::PrintToString(texto);
}

class Actualizacion : public Padrones {
  protected:
    void SetUp() override {
        Padrones::SetUp();
        if (IsSkipped()) return;
        cuenta(1, kA);
        cuenta(2, kB);
        cuenta(3, kC);
        cuenta(4, kD, 7, 0);
        cuenta(5, kE, 2);
    }
};
ORV_ON_BOTH_ENGINES(Actualizacion);

struct Caso {
    const char* nombre;
    T tipo;
    std::vector<std::string> lineas;
    const char* columna;      // the group the roll sets
    std::vector<int> grupos;  // accounts 1 to 5 after the update
    const char* log;
    std::int32_t procesadas, sinRegistro;
    const char* otraColumna = nullptr;  // a second group the roll sets, and its accounts 1 to 5
    std::vector<int> otrosGrupos = {};
};

TEST_P(Actualizacion, EachRollSetsTheAccountsAndLogsThem) {
    const Caso casos[] = {
        {"perception: a different group changes, missing accounts get 26 or 0 for VAT 7 and 2",
         T::PercepcionARBA,
         {arba("P", kA, "00"), arba("P", kB, "05", "1,50")},
         "MAE_CODIGOPERCIIBB3895",
         {0, 5, 26, 0, 0},
         "MODIF70070:1:5:0 NOEXIST70070:3:0:26 NOEXIST70070:4:0:0 NOEXIST70070:5:0:0 ",
         1,
         3},
        {"withholding: missing accounts get 23",
         T::RetencionARBA,
         {arba("R", kA, "12", "3,00"), arba("R", kB, "05")},
         "MAE_CODIGORETIIBB4396",
         {12, 5, 23, 0, 0},
         "MODIF70071:1:5:12 NOEXIST70071:3:0:23 NOEXIST70071:4:0:0 NOEXIST70071:5:0:0 ",
         1,
         3},
        {"monotributo: only listed accounts with a group not 0, either of them",
         T::MonotributoLocal,
         {std::string(kA) + "*Pe\xF1"
                            "a Juan*01032024*31032024*",
          std::string(kD) + "*Otro*01032024*31032024*", std::string(kE) + "*Tercero*01032024*31032024*"},
         "MAE_CODIGOPERCIIBB3895",
         {0, 5, 5, 0, 0},
         "MODIF1821:1:0:0 MODIF1821:5:0:0 ",
         2,
         0,
         "MAE_CODIGORETIIBB4396",
         {0, 5, 5, 0, 0}},
        {"agricultural: missing accounts get 1, logged (0, 1)",
         T::Agropecuario,
         {arba("R", kA, "03"), arba("R", kB, "05")},
         "MAE_CODIGORETIIBBPARCIAL",
         {3, 5, 1, 1, 1},
         "MODIF4212:1:5:3 NOEXIST4212:3:0:1 NOEXIST4212:4:0:1 NOEXIST4212:5:0:1 ",
         1,
         3},
        {"CABA perception: 2,5 gives 8 whatever the roll's group; a rate out of the table keeps it",
         T::PercepcionCABA,
         {caba(kA, "D", "2,5", "0,00", "3", "1"), caba(kB, "C", "9,99", "0,75", "7", "1")},
         "MAE_CODIGOPERCIIBBCABA",
         {8, 7, 0, 0, 0},
         "MODIF939130:1:5:8 MODIF939130:2:5:7 NOEXIST939130:3:0:0 NOEXIST939130:4:0:0 NOEXIST939130:5:0:0 ",
         2,
         3},
        {"CABA withholding: 0,75 gives 5",
         T::RetencionCABA,
         {caba(kA, "X", "0,75", "0,75", "3", "9"), caba(kB, "C", "0", "1,25", "7", "1")},
         "MAE_CODIGORETIIBBCABA",
         {5, 8, 0, 0, 0},
         "MODIF939131:2:5:8 NOEXIST939131:3:0:0 NOEXIST939131:4:0:0 NOEXIST939131:5:0:0 ",
         1,
         3},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        admin->execute(
            "UPDATE MAESTROCUENTAS SET MAE_CODIGOPERCIIBB3895 = 5, MAE_CODIGORETIIBB4396 = 5, "
            "MAE_CODIGORETIIBBPARCIAL = 5, MAE_CODIGOPERCIIBBCABA = 5, MAE_CODIGORETIIBBCABA = 5, "
            "MAE_SITUACIONCABA = 9");
        admin->execute(
            "UPDATE MAESTROCUENTAS SET MAE_CODIGOPERCIIBB3895 = 0, MAE_CODIGORETIIBB4396 = 0 WHERE "
            "MAE_CODIGO = 4");
        admin->execute("UPDATE MAESTROCUENTAS SET MAE_CODIGORETIIBB4396 = 0 WHERE MAE_CODIGO = 5");
        const vouchers::ResultadoActualizacion r = actualizar(c.tipo, archivo("padron.txt", c.lineas));
        EXPECT_EQ(r.procesadas, c.procesadas);
        EXPECT_EQ(r.sinRegistro, c.sinRegistro);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(columna(i + 1, c.columna).toInt32(), c.grupos[i]) << "account " << i + 1;
        for (int i = 0; c.otraColumna && i < 5; ++i)
            EXPECT_EQ(columna(i + 1, c.otraColumna).toInt32(), c.otrosGrupos[i]) << "account " << i + 1;
        EXPECT_EQ(log(), c.log);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM " + std::string(vouchers::DisenoDe(c.tipo).tabla)),
                  static_cast<std::int32_t>(c.lineas.size()));
    }
    // The CABA rolls' other side and the contributor type: D 1, C 2, another 4, a missing account 4.
    EXPECT_EQ(columna(1, "MAE_CODIGOPERCIIBBCABA").toInt32(), 5);
    EXPECT_EQ(columna(1, "MAE_SITUACIONCABA").toInt32(), 9);  // unchanged group: type unchanged
    EXPECT_EQ(columna(2, "MAE_SITUACIONCABA").toInt32(), 2);
    EXPECT_EQ(columna(3, "MAE_SITUACIONCABA").toInt32(), 4);
    EXPECT_EQ(admin->scalar("SELECT RAZONSOCIAL FROM PADRON_DN93913 WHERE CUIT = ?", {Value(kA)}).toText(),
              "Peña Hnos S.A.");
    EXPECT_EQ(contar("SELECT COUNT(*) FROM AUDITORIA WHERE AUD_TABLA = 'DN93913 CABA'"), 2);
    EXPECT_EQ(admin->scalar("SELECT AUD_INFORMACION FROM AUDITORIA WHERE AUD_TABLA = 'DN4212 BSAS'").toText(),
              "padron.txt (1/3)");
    // Every update is audited as a modification, under the session's subsystem.
    EXPECT_EQ(
        contar("SELECT COUNT(*) FROM AUDITORIA WHERE AUD_OPERACION = 'M' AND AUD_SUBSISTEMA = 'Orvanel'"), 6);
}

// An account whose group was never set reads as group 0: a roll listing it in group 0 leaves it and
// logs nothing; another group sets it, logged from 0.
TEST_P(Actualizacion, AnAccountWithoutAGroupIsInGroupZero) {
    admin->execute("UPDATE MAESTROCUENTAS SET MAE_CODIGOPERCIIBB3895 = NULL WHERE MAE_CODIGO IN (1, 2)");
    actualizar(T::PercepcionARBA, archivo("padron.txt", {arba("P", kA, "00"), arba("P", kB, "04")}));
    EXPECT_TRUE(columna(1, "MAE_CODIGOPERCIIBB3895").isNull());
    EXPECT_EQ(columna(2, "MAE_CODIGOPERCIIBB3895").toInt32(), 4);
    EXPECT_EQ(log(), "MODIF70070:2:0:4 NOEXIST70070:3:0:26 NOEXIST70070:4:0:0 NOEXIST70070:5:0:0 ");
}

TEST_P(Actualizacion, TheContributorTypeOfTheCityRoll) {
    actualizar(T::PercepcionCABA,
               archivo("caba.txt", {caba(kA, "D", "1", "0", "1", "1"), caba(kB, "C", "1", "0", "1", "1"),
                                    caba(kC, "E", "1", "0", "1", "1")}));
    EXPECT_EQ(columna(1, "MAE_SITUACIONCABA").toInt32(), 1);
    EXPECT_EQ(columna(2, "MAE_SITUACIONCABA").toInt32(), 2);
    EXPECT_EQ(columna(3, "MAE_SITUACIONCABA").toInt32(), 4);
    EXPECT_EQ(columna(5, "MAE_SITUACIONCABA").toInt32(), 4);
    EXPECT_EQ(columna(5, "MAE_CODIGOPERCIIBBCABA").toInt32(), 0);
    EXPECT_EQ(columna(5, "MAE_CODIGORETIIBBCABA").toInt32(), 5);  // the other side stays
}

// A malformed line anywhere refuses the whole file: the previous roll, the accounts, the log and the
// audit stay as they were, and the error names the line and why.
TEST_P(Actualizacion, AMalformedFileChangesNothing) {
    actualizar(T::PercepcionARBA, archivo("previo.txt", {arba("P", kA, "07"), arba("P", kB, "05")}));
    const std::string antes = cuentas(), logAntes = log();
    const std::int32_t auditorias = contar("SELECT COUNT(*) FROM AUDITORIA");
    const std::string buena = arba("P", kC, "01");
    // The line with its publication date as given.
    auto publicada = [](const char* fecha) {
        return "P;" + std::string(fecha) + ";01032024;31032024;" + kD + ";D;N;N;0,00;01;";
    };
    const struct {
        const char* nombre;
        std::string mala;
        const char* motivo;
    } malas[] = {
        {"short line", "P;26022024;01032024;31032024;20123456786;D;N;N;0,00;", "cantidad de campos"},
        {"10-digit CUIT", arba("P", "2012345678", "01"), "no tiene 11 dígitos"},
        {"group not numeric", arba("P", kD, "X1"), "no es un grupo numérico"},
        {"date not ddmmyyyy", "P;26022024;32032024;31032024;" + std::string(kD) + ";D;N;N;0,00;01;", "fecha"},
        {"rate with a point", arba("P", kD, "01", "1.50"), "coma decimal"},
        // The one-letter fields: a regime of two letters, a contributor type that is a control character.
        {"regime of two letters", arba("PP", kD, "01"), "REGIMEN \"PP\" tiene más de 1 caracteres"},
        // Only the texts lose the characters that show nothing: a CUIT holding one is no CUIT.
        {"a zero-width space in the CUIT", arba("P", std::string(kD) + "\xE2\x80\x8B", "01"),
         "no tiene 11 dígitos"},
        {"control character as the type",
         "P;26022024;01032024;31032024;" + std::string(kD) + ";\x01;N;N;0,00;01;",
         "TIPOCONTRINSC \"<0x01>\" tiene un carácter de control"},
        // What no agency sends: the check digit, a period that ends before it starts, year 0000, a group
        // of more than two digits.
        {"wrong check digit", arba("P", "20123456780", "01"),
         "el CUIT \"20123456780\" no tiene un dígito verificador válido"},
        {"CUIT of zeros", arba("P", "20000000000", "01"), "dígito verificador"},
        {"inverted period", "P;26022024;31032024;01032024;" + std::string(kD) + ";D;N;N;0,00;01;",
         "la vigencia termina (FECHAVIGHASTA \"01032024\") antes de empezar (FECHAVIGDESDE \"31032024\")"},
        {"year 0000", "P;26022024;01030000;31032024;" + std::string(kD) + ";D;N;N;0,00;01;",
         "FECHAVIGDESDE \"01030000\" no es una fecha"},
        {"group 9999", arba("P", kD, "9999"), "GRUPO \"9999\" no es un grupo del padrón"},
        {"group 0000", arba("P", kD, "0000"), "GRUPO \"0000\" no es un grupo del padrón"},
        {"group of three digits", arba("P", kD, "100"), "GRUPO \"100\" no es un grupo del padrón"},
        {"empty group", arba("P", kD, ""), "GRUPO \"\" no es un grupo numérico"},
        {"rate with nothing after its comma", arba("P", kD, "01", "1,"),
         "ALICUOTA \"1,\" no es una alícuota"},
        // The days of each month, 29 February only in a leap year (not 1900, a century).
        {"29/02 of a common year", publicada("29022023"), "FECHAPUBLICACION \"29022023\" no es una fecha"},
        {"29/02 of 1900", publicada("29021900"), "FECHAPUBLICACION \"29021900\" no es una fecha"},
        {"32/07", publicada("32072024"), "FECHAPUBLICACION \"32072024\" no es una fecha"},
        {"day 0", publicada("00072024"), "FECHAPUBLICACION \"00072024\" no es una fecha"},
        {"month 13", publicada("01132024"), "FECHAPUBLICACION \"01132024\" no es una fecha"},
        {"year 1899", publicada("31121899"), "FECHAPUBLICACION \"31121899\" no es una fecha"},
        // A regime of one character: U+2028 starting the line is still a line end, not a regime.
        {"U+2028 as the regime", "\xE2\x80\xA8" + publicada("26022024").substr(1),
         "la línea tiene el carácter de control U+2028"},
        {"a line with CR alone", arba("P", kD, "01") + "\r" + arba("P", kE, "01"),
         "la línea termina con CR sin LF"},
        {"a line ending in CR CR LF", arba("P", kD, "01") + "\r",
         "la línea termina con CR CR (CR CR LF: un archivo CR LF convertido otra vez)"},
        {"a line longer than the roll's", arba("P", kD, "01") + std::string(100, ' '),
         "la línea tiene más de 69 caracteres"},
    };
    for (const auto& m : malas) {
        for (int posicion : {1, 2, 3}) {
            SCOPED_TRACE(std::string(m.nombre) + " at line " + std::to_string(posicion));
            std::vector<std::string> lineas = {buena, buena, buena};
            lineas[posicion - 1] = m.mala;
            try {
                actualizar(T::PercepcionARBA, archivo("malo.txt", lineas));
                ADD_FAILURE() << "loaded";
            } catch (const ErrorActualizacion& e) {
                EXPECT_EQ(e.etapa, ErrorActualizacion::Etapa::Lectura);
                EXPECT_EQ(e.linea, posicion);
                EXPECT_NE(e.descripcion.find("Línea " + std::to_string(posicion) + ": "), std::string::npos)
                    << visible(e.descripcion);
                EXPECT_NE(e.descripcion.find(m.motivo), std::string::npos) << visible(e.descripcion);
            }
            EXPECT_EQ(contar("SELECT COUNT(*) FROM PADRON_DN7007PER"), 2);
            EXPECT_EQ(
                contar("SELECT COUNT(*) FROM PADRON_DN7007PER WHERE CUIT = ? AND GRUPO = 7", {Value(kA)}), 1);
            EXPECT_EQ(cuentas(), antes);
            EXPECT_EQ(log(), logAntes);
            EXPECT_EQ(contar("SELECT COUNT(*) FROM AUDITORIA"), auditorias);
        }
    }
    // The dates beside those refused are taken: 29 February of a leap year and of 2000, the last of
    // December and of July, the first of 1900; a period of one day.
    const std::pair<const char*, const char*> fechas[] = {
        {kA, "29022024"}, {kB, "29022000"}, {kC, "31122024"}, {kD, "31072024"}, {kE, "01011900"}};
    std::vector<std::string> lineas;
    for (const auto& [cuit, fecha] : fechas)
        lineas.push_back("P;" + std::string(fecha) +
                         (cuit == kE ? ";01032024;01032024;" : ";01032024;31032024;") + cuit +
                         ";D;N;N;0,00;01;");
    actualizar(T::PercepcionARBA, archivo("fechas.txt", lineas));
    for (const auto& [cuit, fecha] : fechas)
        EXPECT_EQ(admin->scalar("SELECT FECHAPUBLICACION FROM PADRON_DN7007PER WHERE CUIT = ?", {Value(cuit)})
                      .toText(),
                  fecha);
    // A one-letter text keeps its letter without the zero-width space beside it.
    actualizar(T::PercepcionARBA, archivo("invisible.txt", {arba("P\xE2\x80\x8B", kA, "07")}));
    EXPECT_EQ(admin->scalar("SELECT REGIMEN FROM PADRON_DN7007PER WHERE CUIT = ?", {Value(kA)}).toText(),
              "P");
}

// The file's own form: the agencies publish their rolls in Windows-1252 with CR LF; a file saved as
// UTF-8 (with or without its mark) is read as UTF-8, one in UTF-16, with CR-only line ends, or a line
// with no end at all is refused at once naming it; a CUIT given twice with different groups is refused
// with both lines, whichever row the engine would have returned. Nothing applied to the accounts.
TEST_P(Actualizacion, TheFileItselfIsReadAsItIsOrRefusedNamingItsFault) {
    actualizar(T::PercepcionARBA, archivo("previo.txt", {arba("P", kA, "07"), arba("P", kB, "05")}));
    const std::string antes = cuentas(), logAntes = log();
    auto escribir = [&](const std::string& nombre, const std::string& bytes) {
        const std::filesystem::path p = carpeta_ / "Importaciones" / nombre;
        std::ofstream(p, std::ios::binary) << bytes;
        return p;
    };
    const std::string a = arba("P", kA, "03"), c = arba("P", kC, "04");
    const struct {
        const char* nombre;
        std::string bytes;
        std::int64_t linea;
        const char* motivo;
    } malos[] = {
        {"CR-only line ends", a + "\r" + c + "\r", 1, "la línea termina con CR sin LF"},
        {"UTF-16",
         std::string("\xFF\xFE"
                     "P\0;\0",
                     6),
         1, "el archivo está en UTF-16"},
        {"UTF-32",
         std::string("\xFF\xFE\0\0"
                     "P\0\0\0",
                     8),
         1, "el archivo está en UTF-32"},
        {"UTF-32 without its mark, big-endian",
         std::string("\0\0\0P\0\0\0;\0\0\0"
                     "2",
                     12),
         1, "el archivo está en UTF-32"},
        {"no line end in 3 MB", a + std::string(3 << 20, '7'), 1, "la línea tiene más de 69 caracteres"},
        {"the mark of UTF-8 on a Windows file",
         "\xEF\xBB\xBF" + a + "\r\n" + arba("P", kC, "04") + "\r\n" + caba(kD, "D", "1", "0", "1", "1") +
             "\r\n",
         3, "el archivo empieza con la marca de UTF-8 pero la línea no está en UTF-8"},
        {"the same CUIT twice with different groups", a + "\r\n" + c + "\r\n" + arba("P", kA, "05") + "\r\n",
         3, "el CUIT \"20123456786\" ya figura en la línea 1 con otro GRUPO (\"03\" y aquí \"05\")"},
        {"the same CUIT twice alike, then with another group",
         a + "\r\n" + a + "\r\n" + c + "\r\n" + arba("P", kA, "05") + "\r\n", 4,
         "el CUIT \"20123456786\" ya figura en la línea 1 con otro GRUPO (\"03\" y aquí \"05\")"},
    };
    for (const auto& m : malos) {
        SCOPED_TRACE(m.nombre);
        try {
            actualizar(T::PercepcionARBA, escribir("malo.txt", m.bytes));
            ADD_FAILURE() << "loaded";
        } catch (const ErrorActualizacion& e) {
            EXPECT_EQ(e.etapa, ErrorActualizacion::Etapa::Lectura);
            EXPECT_EQ(e.linea, m.linea);
            EXPECT_NE(e.descripcion.find("Línea " + std::to_string(m.linea) + ": " + m.motivo),
                      std::string::npos)
                << visible(e.descripcion);
        }
        EXPECT_EQ(contar("SELECT COUNT(*) FROM PADRON_DN7007PER WHERE CUIT = ? AND GRUPO = 7", {Value(kA)}),
                  1);
        EXPECT_EQ(cuentas(), antes);
        EXPECT_EQ(log(), logAntes);
    }

    // The mark of UTF-8 is no part of the regime; a CUIT twice with the same group is the same row.
    actualizar(T::PercepcionARBA, escribir("marca.txt", "\xEF\xBB\xBF" + a + "\r\n" + c + "\n" + a + "\n"));
    EXPECT_EQ(columna(1, "MAE_CODIGOPERCIIBB3895").toInt32(), 3);
    EXPECT_EQ(columna(3, "MAE_CODIGOPERCIIBB3895").toInt32(), 4);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM PADRON_DN7007PER WHERE REGIMEN = 'P'"), 3);

    // The City's roll saved as UTF-8 keeps its names as they are, with its mark or without it.
    for (const std::string marca : {"", "\xEF\xBB\xBF"}) {
        std::string linea = caba(kA, "D", "1", "0", "1", "1");
        linea.replace(linea.find("Pe\xF1"
                                 "a"),
                      4, "P\xC3\x89REZ");
        actualizar(T::PercepcionCABA, escribir("caba.txt", marca + linea + "\r\n"));
        EXPECT_EQ(admin->scalar("SELECT RAZONSOCIAL FROM PADRON_DN93913").toText(), "PÉREZ Hnos S.A.");
    }
}

// The City's roll is read in one encoding: its mark, else its first line past ASCII, tells which, and a
// line in the other is refused naming it (2,000 UTF-8 names and one in Windows-1252 were once read
// whole as Windows-1252). Bytes Windows-1252 leaves undefined, C1 controls and Unicode's line
// separators in UTF-8, a mark then a blank line, UTF-16 without its mark: refused before anything is
// stored, or taken as what they are. A rate is compared as a number: "2,50" and "2,5" are one rate.
TEST_P(Actualizacion, TheCityRollInOneEncodingItsRatesAsNumbers) {
    actualizar(T::PercepcionCABA, archivo("previo.txt", {caba(kA, "D", "2,5", "0,00", "3", "1")}));
    const std::string antes = cuentas(), logAntes = log();
    auto escribir = [&](const std::string& nombre, const std::string& bytes) {
        const std::filesystem::path p = carpeta_ / "Importaciones" / nombre;
        std::ofstream(p, std::ios::binary) << bytes;
        return p;
    };
    // The City's line with its name as given: "PÉREZ" in UTF-8, "GÓMEZ" in Windows-1252.
    auto conNombre = [](const std::string& cuit, const std::string& nombre, const char* perc = "1") {
        std::string l = caba(cuit, "D", perc, "0", "1", "1");
        return l.replace(l.find("Pe\xF1"
                                "a Hnos S.A."),
                         std::string("Pe\xF1"
                                     "a Hnos S.A.")
                             .size(),
                         nombre);
    };
    const std::string perez = conNombre(kB, "P\xC3\x89REZ"), gomez = conNombre(kC, "G\xD3MEZ");
    std::string dosMil;
    for (int i = 0; i < 2000; ++i) dosMil += perez + "\r\n";
    const std::string vacio = "El archivo no tiene ningún registro del padrón";
    std::string finalU2028 = conNombre(kD, "P\xC3\x89REZ\xE2\x80\xA8");
    finalU2028.pop_back();  // the last separator
    struct Malo {
        std::string nombre, bytes;
        std::int64_t linea;  // 0: the file has nothing to load
        std::string motivo;
    };
    std::vector<Malo> malos = {
        {"2,000 UTF-8 lines and one in Windows-1252", dosMil + gomez + "\r\n", 2001,
         "la línea está en Windows-1252 (ANSI) pero la línea 1 en UTF-8"},
        {"a UTF-8 line right after a Windows-1252 one", gomez + "\r\n" + perez + "\r\n", 2,
         "la línea está en UTF-8 pero la línea 1 en Windows-1252 (ANSI)"},
        {"the mark then a line in Windows-1252", "\xEF\xBB\xBF" + perez + "\r\n" + gomez + "\r\n", 2,
         "el archivo empieza con la marca de UTF-8 pero la línea no está en UTF-8"},
        {"U+0085 in UTF-8", perez + "\r\n" + conNombre(kD, "P\xC3\x89REZ\xC2\x85S.A.") + "\r\n", 2,
         "la línea tiene el carácter de control U+0085"},
        {"U+2028 in UTF-8", conNombre(kD, "P\xC3\x89REZ\xE2\x80\xA8S.A.") + "\r\n", 1,
         "la línea tiene el carácter de control U+2028"},
        {"U+0080 in UTF-8", conNombre(kD, "\xC2\x80") + "\r\n", 1,
         "la línea tiene el carácter de control U+0080"},
        {"U+009F in UTF-8", conNombre(kD, "\xC2\x9F") + "\r\n", 1,
         "la línea tiene el carácter de control U+009F"},
        {"the mark then a blank line", "\xEF\xBB\xBF\r\n", 0, vacio},
        {"the mark alone", "\xEF\xBB\xBF", 0, vacio},
        {"UTF-16 without its mark, little-endian",
         std::string("2\0"
                     "6\0"
                     "0\0"
                     "2\0",
                     8),
         1, "el archivo está en UTF-16"},
        {"UTF-16 without its mark, big-endian",
         std::string("\0"
                     "2\0"
                     "6\0"
                     "0\0"
                     "2",
                     8),
         1, "el archivo está en UTF-16"},
        {"the same CUIT with another rate",
         caba(kD, "D", "2,50", "0", "1", "1") + "\r\n" + caba(kD, "D", "2,51", "0", "1", "1") + "\r\n", 2,
         "el CUIT \"" + std::string(kD) +
             "\" ya figura en la línea 1 con otro ALICUOTAPERC (\"2,50\" y aquí \"2,51\")"},
        {"the same CUIT with a rate a tenth apart",
         caba(kD, "D", "2,5", "0", "1", "1") + "\r\n" + caba(kD, "D", "2,6", "0", "1", "1") + "\r\n", 2,
         "el CUIT \"" + std::string(kD) +
             "\" ya figura en la línea 1 con otro ALICUOTAPERC (\"2,5\" y aquí \"2,6\")"},
        {"the same CUIT with another contributor type",
         caba(kD, "D", "1", "0", "1", "1") + "\r\n" + caba(kD, "C", "1", "0", "1", "1") + "\r\n", 2,
         "el CUIT \"" + std::string(kD) +
             "\" ya figura en la línea 1 con otro TIPOCONTRIB (\"D\" y aquí \"C\")"},
        {"U+2029 in UTF-8", conNombre(kD, "P\xC3\x89REZ\xE2\x80\xA9S.A.") + "\r\n", 1,
         "la línea tiene el carácter de control U+2029"},
        {"U+2028 ending the line, which has no last separator", finalU2028 + "\r\n", 1,
         "la línea tiene el carácter de control U+2028"},
        // Rates and groups are numbers: "2,50" and "05" say what "2,5" and "5" do, so the two lines
        // differ in their withholding group only.
        {"the same CUIT with its rate and group written two ways and another withholding group",
         caba(kD, "D", "2,50", "0", "05", "1") + "\r\n" + caba(kD, "D", "2,5", "0", "5", "2") + "\r\n", 2,
         "el CUIT \"" + std::string(kD) +
             "\" ya figura en la línea 1 con otro GRUPORET (\"1\" y aquí \"2\")"},
        {"DEL in a name", conNombre(kD, "G\x7F") + "\r\n", 1,
         "RAZONSOCIAL \"G<0x7F>\" tiene un carácter de control"},
        {"a name of 121 characters", conNombre(kD, std::string(121, 'N')) + "\r\n", 1,
         "RAZONSOCIAL \"" + std::string(121, 'N') + "\" tiene más de 120 caracteres"},
        // A zero-width space is no character of the name's 120; one more letter is.
        {"121 characters beside a zero-width space",
         conNombre(kD, std::string(60, 'N') + "\xE2\x80\x8B" + std::string(61, 'N')) + "\r\n", 1,
         "RAZONSOCIAL \"" + std::string(121, 'N') + "\" tiene más de 120 caracteres"},
        // A line that reads in either encoding follows the others: after a UTF-8 line it is UTF-8, and a
        // Windows-1252 line then is refused; after a Windows-1252 line, its bytes are Windows-1252's.
        {"a UTF-8 line, one of either encoding, one in Windows-1252",
         perez + "\r\n" + conNombre(kD, "\xC4\x80") + "\r\n" + gomez + "\r\n", 3,
         "la línea está en Windows-1252 (ANSI) pero la línea 1 en UTF-8"},
        {"a line of either encoding with a C1 control, then a UTF-8 line",
         conNombre(kD, "\xC4\x80\xC2\x85") + "\r\n" + perez + "\r\n", 1,
         "la línea tiene el carácter de control U+0085"},
        {"a line of either encoding with 0x81, then a Windows-1252 line",
         conNombre(kD, "\xC4\x81") + "\r\n" + gomez + "\r\n", 1,
         "la línea tiene el byte 0x81, que Windows-1252 (ANSI) no define"},
        {"a line of either encoding with 0x81, alone", conNombre(kD, "\xC4\x81") + "\r\n", 1,
         "la línea tiene el byte 0x81, que Windows-1252 (ANSI) no define"},
    };
    // Each byte Windows-1252 leaves undefined; 0x80 (the euro) and 0x9F (Ÿ) beside them are letters.
    for (const char* byte : {"\x81", "\x8D", "\x8F", "\x90", "\x9D"}) {
        char hex[8];
        std::snprintf(hex, sizeof hex, "0x%02X", static_cast<unsigned char>(byte[0]));
        malos.push_back(
            {std::string("the undefined byte ") + hex,
             gomez + "\r\n" + conNombre(kD, std::string("G") + byte) + "\r\n", 2,
             std::string("la línea tiene el byte ") + hex + ", que Windows-1252 (ANSI) no define"});
    }
    for (const Malo& m : malos) {
        SCOPED_TRACE(m.nombre);
        try {
            actualizar(T::PercepcionCABA, escribir("malo.txt", m.bytes));
            ADD_FAILURE() << "loaded";
        } catch (const ErrorActualizacion& e) {
            EXPECT_EQ(e.etapa, ErrorActualizacion::Etapa::Lectura);
            if (m.linea > 0) {
                EXPECT_EQ(e.linea, m.linea);
                EXPECT_NE(e.descripcion.find("Línea " + std::to_string(m.linea) + ": " + m.motivo),
                          std::string::npos)
                    << visible(e.descripcion);
            } else {
                EXPECT_NE(e.descripcion.find(m.motivo), std::string::npos) << visible(e.descripcion);
            }
        }
        EXPECT_EQ(contar("SELECT COUNT(*) FROM PADRON_DN93913"), 1);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM PADRON_DN93913 WHERE CUIT = ?", {Value(kA)}), 1);
        EXPECT_EQ(cuentas(), antes);
        EXPECT_EQ(log(), logAntes);
    }

    // Taken as they are: the euro and Ÿ of Windows-1252, the mark then a blank line before the roll, one
    // CUIT with its rate written two ways.
    actualizar(T::PercepcionCABA, escribir("bien.txt", gomez + "\r\n" + conNombre(kD, "G\x80\x9F") + "\r\n"));
    EXPECT_EQ(admin->scalar("SELECT RAZONSOCIAL FROM PADRON_DN93913 WHERE CUIT = ?", {Value(kD)}).toText(),
              "G€Ÿ");
    // U+2019 beside the line separators (U+2028, U+2029) is a letter; a name of 120 characters fits.
    actualizar(T::PercepcionCABA,
               escribir("bien.txt", conNombre(kD,
                                              "D\xE2\x80\x99"
                                              "ALESSANDRO") +
                                        "\r\n" + conNombre(kC, std::string(120, 'N')) + "\r\n"));
    EXPECT_EQ(admin->scalar("SELECT RAZONSOCIAL FROM PADRON_DN93913 WHERE CUIT = ?", {Value(kD)}).toText(),
              "D’ALESSANDRO");
    EXPECT_EQ(admin->scalar("SELECT RAZONSOCIAL FROM PADRON_DN93913 WHERE CUIT = ?", {Value(kC)}).toText(),
              std::string(120, 'N'));
    // Each line past ASCII tells the encoding: a Windows-1252 name that is well-formed UTF-8 by chance
    // ("JOSÉ" and a no-break space read "JOSɠ") reads in either, so the file follows its other lines, and
    // alone is Windows-1252; a UTF-8 line holds only Windows-1252's characters (its last Latin-1 letter,
    // ÿ) unless another tells UTF-8 (Ā, the next character). The characters that show nothing are
    // dropped from the names, in either encoding (0xAD is Windows-1252's soft hyphen), and their
    // neighbours kept: the hair space before the zero-width space, the hyphen after the marks, the signs
    // beside the soft hyphen, the Arabic letter before the byte-order mark.
    const std::string jose = "JOS\xC9\xA0GOMEZ";
    const struct {
        const char* nombre;
        std::vector<std::string> nombres;    // of accounts D, C and B, in this order
        std::vector<std::string> guardados;  // as stored
    } leidos[] = {
        {"a Windows-1252 name well-formed as UTF-8, then another",
         {jose, "G\xD3MEZ"},
         {"JOSÉ\u00A0GOMEZ", "GÓMEZ"}},
        {"a Windows-1252 name well-formed as UTF-8 after another",
         {"G\xD3MEZ", jose},
         {"GÓMEZ", "JOSÉ\u00A0GOMEZ"}},
        {"a Windows-1252 name well-formed as UTF-8, alone", {jose}, {"JOSÉ\u00A0GOMEZ"}},
        {"ÿ in UTF-8", {"\xC3\xBF"}, {"ÿ"}},
        {"Ā in UTF-8, alone", {"\xC4\x80"}, {"Ä€"}},
        {"Ā in UTF-8 after a UTF-8 line", {"P\xC3\x89REZ", "\xC4\x80"}, {"PÉREZ", "Ā"}},
        {"U+FEFF, U+200B and U+00AD in UTF-8 names",
         {"P\xC3\x89\xEF\xBB\xBFREZ", "GO\xE2\x80\x8BMEZ",
          "PE\xC2\xAD\xC3\x91"
          "A"},
         {"PÉREZ", "GOMEZ", "PEÑA"}},
        {"the marks and joiners in UTF-8",
         {"\xE2\x80\x8C\xE2\x80\x8D\xE2\x80\x8E\xE2\x80\x8FP\xC3\x89REZ",
          "\xE2\x80\xAA\xE2\x80\xAEG\xE2\x81\xA0\xE2\x81\xA4O\xE2\x81\xA6\xE2\x81\xAFMEZ"},
         {"PÉREZ", "GOMEZ"}},
        {"0xAD in a Windows-1252 name",
         {"PE\xAD\xD1"
          "A"},
         {"PEÑA"}},
        {"the neighbours of the characters that show nothing",
         {"P\xC3\x89REZ",
          "A\xE2\x80\x8A"
          "B\xE2\x80\x90"
          "C\xE2\x80\xAF"
          "D\xE2\x81\x9F"
          "E\xE2\x81\xB0"
          "F",
          "G\xC2\xAC"
          "H\xC2\xAE"
          "I\xEF\xBB\xBC"
          "J"},
         {"PÉREZ", "A\u200AB\u2010C\u202FD\u205FE\u2070F", "G¬H®I\uFEFCJ"}},
        {"120 characters beside a zero-width space",
         {std::string(60, 'N') + "\xE2\x80\x8B" + std::string(60, 'N')},
         {std::string(120, 'N')}},
    };
    for (const auto& l : leidos) {
        SCOPED_TRACE(l.nombre);
        const char* const cuits[] = {kD, kC, kB};
        std::string bytes;
        for (std::size_t i = 0; i < l.nombres.size(); ++i)
            bytes += conNombre(cuits[i], l.nombres[i]) + "\r\n";
        actualizar(T::PercepcionCABA, escribir("leido.txt", bytes));
        for (std::size_t i = 0; i < l.guardados.size(); ++i)
            EXPECT_EQ(
                admin->scalar("SELECT RAZONSOCIAL FROM PADRON_DN93913 WHERE CUIT = ?", {Value(cuits[i])})
                    .toText(),
                l.guardados[i])
                << i;
    }
    actualizar(T::PercepcionCABA, escribir("uno.txt", conNombre(kD, "PEÑA", "2,5") + "\r\n" + dosMil));
    const std::string conUnaLinea = cuentas();
    actualizar(T::PercepcionCABA,
               escribir("bien.txt", "\xEF\xBB\xBF\r\n" + conNombre(kD, "PEÑA", "2,50") + "\r\n" +
                                        conNombre(kD, "PEÑA", "2,5") + "\r\n" + dosMil));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM PADRON_DN93913 WHERE CUIT = ?", {Value(kD)}), 2);
    EXPECT_EQ(admin->scalar("SELECT RAZONSOCIAL FROM PADRON_DN93913 WHERE CUIT = ?", {Value(kB)}).toText(),
              "PÉREZ");
    EXPECT_EQ(cuentas(), conUnaLinea);
}

// The two rolls that give each CUIT its name (razón social): the monotributo list and the City's roll. A
// name that shows nothing (empty, spaces, no-break or other Unicode blanks, the characters dropped as
// invisible, or a mix of them) refuses the whole file naming its line, in either encoding; a name with
// one character that shows is taken. The previous roll and every account stay as they were.
TEST_P(Actualizacion, ARollLineWhoseNameShowsNothingIsRefused) {
    auto monotributo = [](const std::string& cuit, const std::string& nombre) {
        return cuit + "*" + nombre + "*01032024*31032024*";
    };
    auto ciudad = [](const std::string& cuit, const std::string& nombre) {
        return "26022024;01032024;31032024;" + cuit + ";D;N;S;1;0;1;1;" + nombre + ";";
    };
    const struct {
        T tipo;
        std::function<std::string(const std::string&, const std::string&)> linea;
    } rollos[] = {{T::MonotributoLocal, monotributo}, {T::PercepcionCABA, ciudad}};
    const std::string kBlanco = "RAZONSOCIAL está en blanco";
    // The characters past Windows-1252 read as UTF-8 only in a file another line tells is UTF-8 (alone,
    // they are Windows-1252 letters by chance): the line before names "GÓMEZ" in UTF-8 then.
    const struct {
        const char* nombre;
        std::string blanco;
        bool utf8 = false;
    } nombres[] = {
        {"empty", ""},
        {"a space", " "},
        {"spaces", "     "},
        {"a no-break space in UTF-8", "\xC2\xA0"},
        {"no-break spaces in Windows-1252", "\xA0\xA0"},
        {"a zero-width space", "\xE2\x80\x8B"},
        {"a byte-order mark and a soft hyphen", "\xEF\xBB\xBF\xC2\xAD"},
        {"a soft hyphen in Windows-1252", "\xAD"},
        {"an ideographic space, an em space and a narrow no-break space",
         "\xE3\x80\x80\xE2\x80\x83\xE2\x80\xAF", true},
        {"the en quad and the hair space, the ends of the typographic spaces", "\xE2\x80\x80\xE2\x80\x8A",
         true},
        {"the Ogham space and the medium mathematical space", "\xE1\x9A\x80\xE2\x81\x9F", true},
        {"the braille blank and the Hangul fillers",
         "\xE2\xA0\x80\xE3\x85\xA4\xE1\x85\x9F\xE1\x85\xA0\xEF\xBE\xA0", true},
        {"a mix", " \xE2\x80\x8B\xC2\xA0\xE2\x80\x8D "},
    };
    for (const auto& rollo : rollos) {
        const std::string tabla = vouchers::DisenoDe(rollo.tipo).tabla;
        SCOPED_TRACE(tabla);
        actualizar(rollo.tipo, archivo("previo.txt", {rollo.linea(kA, "PREVIO")}));
        const std::string antes = cuentas(), logAntes = log();
        const std::int32_t auditorias = contar("SELECT COUNT(*) FROM AUDITORIA");
        auto sinCambios = [&] {
            EXPECT_EQ(contar("SELECT COUNT(*) FROM " + tabla), 1);
            EXPECT_EQ(
                admin->scalar("SELECT RAZONSOCIAL FROM " + tabla + " WHERE CUIT = ?", {Value(kA)}).toText(),
                "PREVIO");
            EXPECT_EQ(cuentas(), antes);
            EXPECT_EQ(log(), logAntes);
            EXPECT_EQ(contar("SELECT COUNT(*) FROM AUDITORIA"), auditorias);
        };
        for (const auto& n : nombres) {
            SCOPED_TRACE(n.nombre);
            try {
                actualizar(rollo.tipo,
                           archivo("blanco.txt", {rollo.linea(kB, n.utf8 ? "G\xC3\x93MEZ" : "GOMEZ"),
                                                  rollo.linea(kD, n.blanco), rollo.linea(kE, "PEREZ")}));
                ADD_FAILURE() << "loaded";
            } catch (const ErrorActualizacion& e) {
                EXPECT_EQ(e.etapa, ErrorActualizacion::Etapa::Lectura);
                EXPECT_EQ(e.linea, 2);
                EXPECT_NE(e.descripcion.find("Línea 2: " + kBlanco), std::string::npos)
                    << visible(e.descripcion);
            }
            sinCambios();
        }
        // A tab is a control character: refused as one, the line named too.
        try {
            actualizar(rollo.tipo, archivo("tab.txt", {rollo.linea(kB, "GOMEZ"), rollo.linea(kD, "\t")}));
            ADD_FAILURE() << "loaded";
        } catch (const ErrorActualizacion& e) {
            EXPECT_NE(e.descripcion.find("Línea 2: RAZONSOCIAL \"<TAB>\" tiene un carácter de control"),
                      std::string::npos)
                << visible(e.descripcion);
        }
        sinCambios();
        // One character that shows is a name: a letter between blanks, a full stop, a letter beside a
        // no-break space and a zero-width one.
        actualizar(rollo.tipo, archivo("bien.txt", {rollo.linea(kB, " X "), rollo.linea(kD, "."),
                                                    rollo.linea(kE, "\xC2\xA0Z\xE2\x80\x8B")}));
        EXPECT_EQ(contar("SELECT COUNT(*) FROM " + tabla), 3);
        EXPECT_EQ(admin->scalar("SELECT RAZONSOCIAL FROM " + tabla + " WHERE CUIT = ?", {Value(kE)}).toText(),
                  "\xC2\xA0Z");
    }
}

// A file with nothing to load (0 bytes, or blank lines only: what a failed download leaves), a file
// that is not there, a folder: every roll import refuses it in Spanish before anything is touched,
// with the rolls in the company database and in the separate one. A refused line's reason shows a
// NUL byte of the line and what follows it.
TEST_P(Actualizacion, AFileWithNothingToLoadChangesNothing) {
    const std::vector<std::pair<T, std::string>> previos = {
        {T::PercepcionARBA, arba("P", kA, "07")},
        {T::MonotributoLocal, std::string(kA) + "*Juan*01032024*31032024*"},
        {T::Agropecuario, arba("R", kA, "03")},
        {T::PercepcionCABA, caba(kA, "D", "2,5", "0,00", "3", "1")},
    };
    const std::string vacio = "El archivo no tiene ningún registro del padrón";
    const std::string conNulo = std::string(kB) + "*Pe" + std::string(1, '\0') + "a Juan*01032024*31032024*";
    const struct {
        const char* nombre;
        std::function<std::filesystem::path()> archivo;
        std::string motivo;
        bool todos;  // tried on every roll (else on the monotributo list, whose names are text)
    } casos[] = {
        {"0 bytes", [&] { return archivo("vacio.txt", {}); }, vacio, true},
        {"blank lines",
         [&] {
             return archivo("blancos.txt", {"", "", "   ", "\t"});
         },
         vacio, true},
        {"the UTF-8 mark and blank lines",
         [&] {
             return archivo("marca.txt", {"\xEF\xBB\xBF", "", " "});
         },
         vacio, true},
        {"missing", [&] { return carpeta_ / "Importaciones" / "no-esta.txt"; }, "El archivo no existe.",
         true},
        {"folder", [&] { return carpeta_ / "Importaciones"; }, "Es una carpeta, no un archivo de padrón.",
         true},
        {"a NUL in a name", [&] { return archivo("nulo.txt", {conNulo}); },
         "Línea 1: RAZONSOCIAL \"Pe<NUL>a Juan\" tiene un carácter de control", false},
    };
    for (bool separada : {false, true}) {
        SCOPED_TRACE(separada ? "rolls in the Padrones database" : "rolls in the company database");
        std::unique_ptr<db::Connection> padron;
        if (separada) padron = baseDePadrones();
        db::Connection& rollos = separada ? *padron : *admin;
        for (const auto& [tipo, linea] : previos) {
            const std::string tabla = vouchers::DisenoDe(tipo).tabla;
            SCOPED_TRACE(tabla);
            actualizar(tipo, archivo("previo.txt", {linea}));
            const std::string antes = cuentas(), logAntes = log();
            const std::int32_t auditorias = contar("SELECT COUNT(*) FROM AUDITORIA");
            for (const auto& c : casos) {
                if (!c.todos && tipo != T::MonotributoLocal) continue;
                SCOPED_TRACE(c.nombre);
                try {
                    actualizar(tipo, c.archivo());
                    ADD_FAILURE() << "loaded";
                } catch (const ErrorActualizacion& e) {
                    EXPECT_EQ(e.etapa, ErrorActualizacion::Etapa::Lectura);
                    EXPECT_NE(e.descripcion.find(c.motivo), std::string::npos) << visible(e.descripcion);
                    EXPECT_EQ(e.descripcion.find('\0'), std::string::npos);
                }
                EXPECT_EQ(contar("SELECT COUNT(*) FROM " + tabla, {}, &rollos), 1);
                EXPECT_EQ(contar("SELECT COUNT(*) FROM " + tabla + " WHERE CUIT = ?", {Value(kA)}, &rollos),
                          1);
                EXPECT_EQ(cuentas(), antes);
                EXPECT_EQ(log(), logAntes);
                EXPECT_EQ(contar("SELECT COUNT(*) FROM AUDITORIA"), auditorias);
            }
        }
    }
}

// A run killed inside the replacement of a separate roll, after the company commit: the accounts
// follow the new roll while the old one is still in place, its staging copy beside it. The next
// start of the program, or the next import of that roll, completes the replacement first: the roll
// and the accounts agree, and no staging copy is left.
TEST_P(Actualizacion, AReplacementCutShortIsCompletedAtTheNextStart) {
    std::unique_ptr<db::Connection> padron = baseDePadrones();
    for (const std::string siguiente : {"the program", "the import", "a refused import"}) {
        SCOPED_TRACE("completed by the next start of " + siguiente);
        actualizar(T::RetencionARBA, archivo("previo.txt", {arba("R", kA, "07")}));
        const std::filesystem::path nuevo = archivo("nuevo.txt", {arba("R", kA, "09"), arba("R", kB, "02")});
        int tubo[2];
        ASSERT_EQ(pipe(tubo), 0);
        const pid_t hijo = fork();
        ASSERT_GE(hijo, 0);
        if (hijo == 0) {
            // Another run of the program on this workstation, ended inside the replacement.
            try {
                ui::TestHost h;
                auto sesion = prueba::sesionIniciada(h, base->cs(), "ANA", "PC-ANA");
                sesion->GLO_Subsistema = "Orvanel";
                sesion->GLO_CodigoUEN = 1;
                sesion->GLO_FechaResto = db::DateTime::date(2024, 3, 5);
                sesion->GLO_NombrePC = "PC-ANA";
                vouchers::PedidoActualizacion p;
                p.tipo = T::RetencionARBA;
                p.archivo = nuevo;
                p.informacion = "nuevo.txt";
                p.nombreBase = nombrePadrones_;
                p.alReemplazar = [&] {
                    if (write(tubo[1], "R", 1) != 1) _exit(2);
                    for (;;) pause();
                };
                vouchers::ActualizarPadron(*sesion, p);
            } catch (const std::exception& e) {
                std::fprintf(stderr, "import: %s\n", e.what());
            } catch (...) {
            }
            if (write(tubo[1], "X", 1) != 1) _exit(2);
            _exit(1);
        }
        char senal = 0;
        if (read(tubo[0], &senal, 1) != 1) senal = 0;
        kill(hijo, SIGKILL);
        int estado = 0;
        waitpid(hijo, &estado, 0);
        close(tubo[0]);
        close(tubo[1]);
        ASSERT_EQ(senal, 'R');
        // What the kill left: the accounts from the new roll, the old roll, the replacement pending.
        EXPECT_EQ(columna(1, "MAE_CODIGORETIIBB4396").toInt32(), 9);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM PADRONESREEMPLAZOS"), 1);
        {
            auto visto = db::open(*padrones_);
            EXPECT_EQ(contar("SELECT COUNT(*) FROM PADRON_DN7007RET WHERE GRUPO = 7", {}, visto.get()), 1);
        }
        if (siguiente == "the program") {
            EXPECT_TRUE(vouchers::CompletarReemplazosPadron(s()));
        } else if (siguiente == "the import") {
            const vouchers::ResultadoActualizacion r = actualizar(T::RetencionARBA, nuevo);
            EXPECT_EQ(r.procesadas, 0);  // the accounts were updated already
        } else {
            // A file refused for a line still completes the pending replacement first, and leaves no
            // staging copy of its own.
            try {
                actualizar(T::RetencionARBA, archivo("malo.txt", {arba("R", kA, "X1")}));
                ADD_FAILURE() << "loaded";
            } catch (const ErrorActualizacion& e) {
                EXPECT_EQ(e.etapa, ErrorActualizacion::Etapa::Lectura) << visible(e.descripcion);
            }
        }
        auto visto = db::open(*padrones_);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM PADRON_DN7007RET", {}, visto.get()), 2);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM PADRON_DN7007RET WHERE CUIT = ? AND GRUPO = 9", {Value(kA)},
                         visto.get()),
                  1);
        EXPECT_EQ(columna(2, "MAE_CODIGORETIIBB4396").toInt32(), 2);
        EXPECT_FALSE(visto->tableExists("PADRON_DN7007RET_CARGA"));
        EXPECT_EQ(contar("SELECT COUNT(*) FROM PADRONESREEMPLAZOS"), 0);
    }
}

// A failure during the comparison, or an audit row that cannot be written, rolls everything back.
TEST_P(Actualizacion, AFailureDuringTheComparisonLeavesTheRollAndTheAccounts) {
    for (bool separada : {false, true}) {
        SCOPED_TRACE(separada ? "rolls in the Padrones database" : "rolls in the company database");
        std::unique_ptr<db::Connection> padron;
        if (separada) padron = baseDePadrones();
        db::Connection& rollos = separada ? *padron : *admin;
        actualizar(T::RetencionARBA, archivo("previo.txt", {arba("R", kA, "07")}));
        ASSERT_EQ(contar("SELECT COUNT(*) FROM PADRON_DN7007RET WHERE GRUPO = 7", {}, &rollos), 1);
        const std::string antes = cuentas();
        const std::int32_t auditorias = contar("SELECT COUNT(*) FROM AUDITORIA");
        const std::string logAntes = log();
        for (const char* falla : {"audit", "update"}) {
            SCOPED_TRACE(falla);
            const std::string tabla = falla == std::string("audit") ? "AUDITORIA" : "MAESTROCUENTAS";
            // The account update or the audit row refuses for this update only.
            if (tabla == "AUDITORIA")
                admin->execute("ALTER TABLE AUDITORIA RENAME TO AUDITORIA_X");
            else
                admin->execute("ALTER TABLE MAESTROCUENTAS RENAME COLUMN MAE_CODIGORETIIBB4396 TO MAE_X");
            host_.answer(ui::MsgResult::OK);  // the gateway's own box
            try {
                actualizar(T::RetencionARBA,
                           archivo("nuevo.txt", {arba("R", kA, "09"), arba("R", kB, "02")}));
                ADD_FAILURE() << "processed";
            } catch (const ErrorActualizacion& e) {
                EXPECT_EQ(e.etapa, ErrorActualizacion::Etapa::Proceso) << visible(e.descripcion);
            }
            if (tabla == "AUDITORIA")
                admin->execute("ALTER TABLE AUDITORIA_X RENAME TO AUDITORIA");
            else
                admin->execute("ALTER TABLE MAESTROCUENTAS RENAME COLUMN MAE_X TO MAE_CODIGORETIIBB4396");
            EXPECT_EQ(cuentas(), antes);
            EXPECT_EQ(log(), logAntes);
            EXPECT_EQ(contar("SELECT COUNT(*) FROM AUDITORIA"), auditorias);
            EXPECT_EQ(contar("SELECT COUNT(*) FROM PADRON_DN7007RET", {}, &rollos), 1);
            EXPECT_EQ(contar("SELECT COUNT(*) FROM PADRON_DN7007RET WHERE GRUPO = 7", {}, &rollos), 1);
            // The staging copy the failed update loaded goes with it.
            if (separada) {
                EXPECT_FALSE(rollos.tableExists("PADRON_DN7007RET_CARGA"));
            }
        }
        // With the rolls apart, a good update replaces the roll there and the company's copy stays.
        if (separada) {
            actualizar(T::RetencionARBA, archivo("nuevo.txt", {arba("R", kA, "09"), arba("R", kB, "02")}));
            EXPECT_EQ(contar("SELECT COUNT(*) FROM PADRON_DN7007RET", {}, &rollos), 2);
            EXPECT_EQ(columna(1, "MAE_CODIGORETIIBB4396").toInt32(), 9);
        }
    }
}

// Each workstation's log is its own, and emptied at its next update.
TEST_P(Actualizacion, TheLogsOfTwoWorkstationsStayApart) {
    actualizar(T::Agropecuario, archivo("a.txt", {arba("R", kA, "03")}));
    s().GLO_NombrePC = "PC-LUIS";
    actualizar(T::Agropecuario, archivo("b.txt", {arba("R", kA, "03"), arba("R", kB, "04")}));
    EXPECT_EQ(log("PC-ANA"),
              "MODIF4212:1:5:3 NOEXIST4212:2:0:1 NOEXIST4212:3:0:1 NOEXIST4212:4:0:1 NOEXIST4212:5:0:1 ");
    EXPECT_EQ(log("PC-LUIS"), "MODIF4212:2:1:4 NOEXIST4212:3:0:1 NOEXIST4212:4:0:1 NOEXIST4212:5:0:1 ");
    actualizar(T::Agropecuario,
               archivo("c.txt", {arba("R", kA, "03"), arba("R", kB, "04"), arba("R", kC, "01"),
                                 arba("R", kD, "01"), arba("R", kE, "01")}));
    EXPECT_EQ(log("PC-LUIS"), "");
    EXPECT_NE(log("PC-ANA"), "");
}

// The account updates an import calls: each sets its own groups on that account only, and an account
// that is not there is refused naming it, nothing changed. The listing reads this workstation's rows
// of the import kind, changed then missing, with the heading's values on every row.
TEST_P(Actualizacion, TheAccountUpdatesAndTheListingOfTheLog) {
    const db::Catalogue& cat = db::Catalogue::global();
    const auto i16 = [](int v) { return Value(static_cast<std::int16_t>(v)); };
    const struct {
        const char* procedimiento;
        std::vector<Value> grupos;
        const char* cuenta3;  // account 3's groups afterwards, as cuentas() shows them
    } modis[] = {
        {"Modi_MaestroCuentasAlicuotasIIBB", {i16(11), i16(12)}, "3,11,12,5,5,5,9;"},
        {"Modi_MaestroCuentasAlicuotasIIBBAgrop", {i16(13)}, "3,11,12,13,5,5,9;"},
        {"Modi_MaestroCuentasAlicuotasIIBBCaba", {i16(14), i16(15), i16(2)}, "3,11,12,13,14,15,2;"},
    };
    for (const auto& m : modis) {
        SCOPED_TRACE(m.procedimiento);
        const std::string antes = cuentas();
        std::vector<Value> faltante = {i16(2), Value(std::int32_t{99})};
        faltante.insert(faltante.end(), m.grupos.begin(), m.grupos.end());
        try {
            cat.call(*admin, m.procedimiento, faltante);
            ADD_FAILURE() << "updated";
        } catch (const db::ProcedureRefusal& e) {
            EXPECT_NE(std::string(e.what()).find("La cuenta 02-000099 no existe."), std::string::npos)
                << e.what();
        }
        EXPECT_EQ(cuentas(), antes);
        std::vector<Value> args = {i16(1), Value(std::int32_t{3})};
        args.insert(args.end(), m.grupos.begin(), m.grupos.end());
        const db::Value devuelto = cat.call(*admin, m.procedimiento, args).returnValue;
        EXPECT_FALSE(devuelto.isNull());
        EXPECT_EQ(devuelto.toInt32(), 0);
        std::string esperado = antes;
        const std::size_t desde = esperado.find(";3,") + 1;
        esperado.replace(desde, esperado.find(';', desde) + 1 - desde, m.cuenta3);
        EXPECT_EQ(cuentas(), esperado);
    }

    for (const auto& [pc, tipo, codigo] :
         {std::tuple{"PC-ANA", "NOEXIST939130", 2}, std::tuple{"PC-ANA", "MODIF939130", 3},
          std::tuple{"PC-ANA", "MODIF70070", 4}, std::tuple{"PC-LUIS", "MODIF939130", 5},
          std::tuple{"PC-ANA", "NOEXIST939131", 1}})
        admin->execute(
            "INSERT INTO LST_DN4212 (LST_NOMBREPC, LST_TIPO, LST_CODIGOUEN, LST_CODIGOMAE, "
            "LST_GRUPOANTERIOR, "
            "LST_GRUPONUEVO) VALUES (?, ?, 1, ?, 0, 7)",
            {Value(pc), Value(tipo), Value(std::int32_t{codigo})});
    db::RecordSet rs = cat.call(*admin, "List_MaestroCuentasIIBBSinReg",
                                {Value("ANA"), Value("caba.txt"), Value(std::int32_t{6}),
                                 Value(std::int32_t{8}), Value("PC-ANA"), Value("939130")})
                           .firstResult();
    std::string filas;
    for (; !rs.eof(); rs.moveNext())
        filas += rs["USUARIO"].toText() + "," + rs["ARCHIVO"].toText() + "," + rs["PROCESADAS"].toText() +
                 "," + rs["SINREGISTRO"].toText() + "," + rs["LST_TIPO"].toText() + "," +
                 rs["LST_CODIGOMAE"].toText() + "," + rs["MAE_DNICUIT"].toText() + ";";
    EXPECT_EQ(filas, "ANA,caba.txt,6,8,MODIF939130,3," + std::string(kC) +
                         ";ANA,caba.txt,6,8,NOEXIST939130,2," + kB + ";");
}

TEST(ObtenerGrupoAlicuota, ComparesDecimalValues) {
    const struct {
        const char* tipo;
        const char* alicuota;
        int esperado;
    } casos[] = {{"P", "2,5", 8},    {"P", "2,50", 8}, {"P", "0,75", 99}, {"R", "0,75", 5},
                 {"R", "0,7500", 5}, {"P", "0", 1},    {"R", "4,5", 16},  {"P", "6", 16},
                 {"P", "", 99},      {"R", "x", 99},   {"P", "0,1", 2},   {"R", "2.5", 12},
                 {"P", "1,5", 7},    {"P", "4", 14},   {"R", "0,90", 6},  {"R", "3", 14}};
    for (const auto& c : casos)
        EXPECT_EQ(vouchers::ObtenerGrupoAlicuota(c.tipo, 99, c.alicuota), c.esperado)
            << c.tipo << " " << c.alicuota;
}

}  // namespace
}  // namespace padronestest
