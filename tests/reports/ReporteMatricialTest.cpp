/*
 * Generates dot-matrix text pages from layouts stored in database tables and sends them to a
 * printer. The fixture registers two procedures in the test's own catalogue, one for a voucher and
 * one for its lines, and fills the layout tables that place their columns on the page.
 * GenerarReporteMatricial then writes the file, which is compared with a fixture or fails with a
 * warning, and ImprimirArchivoMatricial passes a file to the print script, to a device or to a
 * configured program.
 */
#include "Prueba.h"
#include "RutasProyecto.h"
#include "reports/ConfiguracionReporte.h"
#include "reports/ReporteMatricial.h"

namespace rtest {
namespace {

using reports::GenerarReporteMatricial;

// Extends the shared set-up with a complete voucher layout. The tests that need a broken one
// damage it themselves.
class ReporteMatricialTest : public ReportesTest {
  protected:
    void SetUp() override {
        ReportesTest::SetUp();
        if (IsSkipped()) return;
        // The voucher and its lines, from the literals of the argument text.
        auto parametros = std::vector<db::Parameter>{
            {"SUCURSAL", db::adSmallInt}, {"NUMERO", db::adInteger}, {"OBS", db::adVarChar}};
        catalogo_.add(
            {"List_PruebaMatricial", parametros, std::nullopt, [this](db::ProcedureCall& c) {
                 // Keeps the third argument as it reached the procedure, so a test can check how
                 // the argument text was taken apart.
                 llamadas.push_back(c.arg(2).toText());
                 char numero[32];
                 // Branch and number are padded with zeros: 3 and 1234 become 0003-00001234.
                 std::snprintf(numero, sizeof numero, "%04d-%08d", c.arg(0).toInt32(), c.arg(1).toInt32());
                 std::vector<db::Column> cols{{"NUMERO", db::Type::Text},
                                              {"CLIENTE", db::Type::Text},
                                              {"OBS", db::Type::Text},
                                              {"TOTAL", db::Type::Currency}};
                 std::vector<db::RecordSet::Row> filas;
                 // An empty result still carries its columns, so the failure under test is the
                 // lack of rows, not of a structure.
                 if (sinDatos) {
                     c.addResult(db::RecordSet(cols, filas));
                     return;
                 }
                 filas.push_back({numero, "Peña Hermanos", c.arg(2), db::Currency::fromUnits(12345000)});
                 c.addResult(db::RecordSet(cols, filas));
             }});
        catalogo_.add(
            {"List_PruebaRenglones", parametros, std::nullopt, [](db::ProcedureCall& c) {
                 std::vector<db::Column> cols{{"DETALLE", db::Type::Text}, {"IMPORTE", db::Type::Currency}};
                 // The lines are 1000.00 and 234.50, which add up to the 1234.50 of the voucher.
                 c.addResult(db::RecordSet(cols, {{"Soja", db::Currency::fromUnits(10000000)},
                                                  {"Maíz", db::Currency::fromUnits(2345000)}}));
             }});
        // The block of lines starts at row 4, column 1 of a page 8 rows long. The voucher's own
        // fields use rows 1 to 3 and 7, which leaves rows 4 to 6 for the lines.
        cn().execute(
            "INSERT INTO REPORTESMATRICIALES (RMA_NOMBREREPORTE, RMA_SECUENCIA, RMA_ARCHIVOAGENERAR, "
            "RMA_NombreList, "
            "RMA_NOMBRESUBREPORTE1, RMA_FILASUBREPORTE1, RMA_COLUMNASUBREPORTE1, RMA_SIGUEREPORTEANTERIOR1, "
            "RMA_LARGOREPORTE) VALUES ('FACTURAM', 0, 'FACTM', 'List_PruebaMatricial', 'FACTURAM_RENGLONES', "
            "4, 1, 0, 8)");
        cn().execute(
            "INSERT INTO REPORTESMATRICIALES (RMA_NOMBREREPORTE, RMA_SECUENCIA, RMA_NombreList) VALUES "
            "('FACTURAM_RENGLONES', 1, 'List_PruebaRenglones')");
        struct Campo {
            const char* reporte;
            int secuencia, fila, columna;
            const char* nombre;
            const char* tipo;
            const char* valor;
            int letra, negrita;
            const char* formato;
        };
        // Fields of type V name a column of the result, while C and T carry their text in valor.
        // The block's fields have row 0, since their place on the page comes from where the block
        // starts.
        const Campo campos[] = {
            {"FACTURAM", 0, 1, 1, "", "C", "FACTURA", 10, 1, ""},
            {"FACTURAM", 0, 1, 30, "NUMERO", "V", "", 10, 0, ""},
            {"FACTURAM", 0, 2, 1, "CLIENTE", "V", "", 10, 0, "@@@@@"},
            {"FACTURAM", 0, 3, 1, "OBS", "V", "", 12, 0, ""},
            {"FACTURAM", 0, 7, 1, "", "T", "TOTAL", 10, 1, ""},
            {"FACTURAM", 0, 7, 20, "TOTAL", "V", "", 10, 0, "##,##0.00"},
            {"FACTURAM_RENGLONES", 1, 0, 1, "DETALLE", "V", "", 10, 0, ""},
            {"FACTURAM_RENGLONES", 1, 0, 20, "IMPORTE", "V", "", 10, 0, "#,##0.00"},
        };
        for (const auto& c : campos)
            cn().execute(
                "INSERT INTO REPORTESCAMPOS (RPC_NOMBREREPORTE, RPC_SECUENCIA, RPC_FILA, RPC_COLUMNA, "
                "RPC_NOMBRECAMPO, RPC_TIPOCAMPO, RPC_VALORCAMPO, RPC_TAMANIOLETRA, RPC_NEGRITA, "
                "RPC_FORMATO) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                {c.reporte, std::int16_t(c.secuencia), double(c.fila), double(c.columna), c.nombre, c.tipo,
                 c.valor, std::int16_t(c.letra), std::int16_t(c.negrita), c.formato});
        // The workstation advances the paper 20 units before the page.
        cn().execute("INSERT INTO REPORTESBAT (REB_REPORTE, REB_PUERTO) VALUES ('FACTURAM', 'LPT1')");
        cn().execute(
            "INSERT INTO REPORTES (REP_PC, REP_REPORTE, REP_MARGENTOP) VALUES ('CAJA1', 'FACTURAM', 20)");
    }
    std::vector<std::string> llamadas;
    // Makes the voucher procedure return no rows. A test that sets it must reset it before
    // generating again.
    bool sinDatos = false;
};

TEST_P(ReporteMatricialTest, PageMatchesTheHandMadeFileByteForByte) {
    std::string archivo;
    ASSERT_TRUE(GenerarReporteMatricial(r(), "FACTURAM", "3, 1234, 'obs ''x'''", archivo));
    // The name joins the workstation, CAJA1, and the layout's file name, FACTM.
    EXPECT_EQ(archivo, (r().CarpetaSalida / "CAJA1FACTM.TXT").string());
    EXPECT_EQ(readFile(archivo),
              readFile(fs::path(ORV_SOURCE_DIR) / "tests/reports/fixtures/factura_matricial.txt"));
    // The argument text reached the procedure as bound values, the quote undoubled.
    ASSERT_FALSE(llamadas.empty());
    EXPECT_EQ(llamadas[0], "obs 'x'");
    EXPECT_EQ(r().GLO_ConfigReporte.Puerto, "LPT1");
    EXPECT_TRUE(host_.messages().empty());
}

TEST_P(ReporteMatricialTest, ArgumentTextIsNeverRunAsSql) {
    std::string archivo;
    // The text after the semicolon is not a literal, so the generation must throw; the eight field
    // rows inserted by the fixture must all remain.
    EXPECT_ANY_THROW(GenerarReporteMatricial(r(), "FACTURAM", "3, 1; DELETE FROM REPORTESCAMPOS", archivo));
    EXPECT_EQ(cn().scalar("SELECT COUNT(*) FROM REPORTESCAMPOS").toInt32(), 8);
}

// One way of spoiling the layout or its data, with the warning it must produce. nombre just labels
// the case.
struct CasoCarga {
    const char* nombre;
    const char* preparar;  // SQL run before the generation; may be empty
    bool sinDatos;
    const char* mensaje;
};

TEST_P(ReporteMatricialTest, LoadingFailuresWarnAndWriteNoFile) {
    const CasoCarga casos[] = {
        {"SinReporte", "DELETE FROM REPORTESMATRICIALES WHERE RMA_SECUENCIA = 0", false,
         "El Reporte no fue Cargado"},
        {"SinDatos", "", true, "No se Pueden Obtener los Datos del Reporte"},
        {"SinCampos", "DELETE FROM REPORTESCAMPOS WHERE RPC_SECUENCIA = 0", false,
         "No se Pueden Obtener los Campos del Reporte"},
        {"BloqueSinComienzo", "UPDATE REPORTESMATRICIALES SET RMA_COLUMNASUBREPORTE1 = NULL", false,
         "El Reporte tiene Subreporte 1\rPero no se Indicó Donde Comienza"},
        {"BloqueInexistente", "DELETE FROM REPORTESMATRICIALES WHERE RMA_SECUENCIA = 1", false,
         "El Subreporte 1 No se Encuentra"},
        {"BloqueSinCampos", "DELETE FROM REPORTESCAMPOS WHERE RPC_SECUENCIA = 1", false,
         "No se Pueden Obtener los Campos del Subreporte 1"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Each case spoils the layout inside a transaction that is rolled back, so the next one
        // starts from the whole layout. cn() is the session's own connection, which lets the
        // generation see the uncommitted change.
        cn().begin();
        if (*c.preparar) cn().execute(c.preparar);
        sinDatos = c.sinDatos;
        host_.expectMessage(c.mensaje, ui::MsgResult::OK, "Advertencia");
        std::string archivo;
        EXPECT_FALSE(GenerarReporteMatricial(r(), "FACTURAM", "3, 1234, ''", archivo));
        // The name may come back empty or filled in; either way no file may exist.
        EXPECT_FALSE(!archivo.empty() && fs::exists(archivo));
        EXPECT_EQ(host_.pendingAnswers(), 0u);
        cn().rollback();
        sinDatos = false;
    }
}

TEST_P(ReporteMatricialTest, ShippedPrintScriptSendsTheFileRawToTheQueue) {
    std::string archivo;
    ASSERT_TRUE(GenerarReporteMatricial(r(), "FACTURAM", "3, 1234, ''", archivo));
    fs::path bin = tmp_ / "bin", registro = tmp_ / "lp.args";
    fs::create_directories(bin);
    writeScript(bin / "lp", "printf '%s|' \"$@\" > '" + registro.string() + "'\n");
    r().PuertosImpresora["LPT1"] = "Epson_Caja";
    // Copied into a string before setenv, which may invalidate the pointer getenv returned.
    std::string antes = std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin:/bin";
    // The folder with the recording lp goes first, so it is found ahead of the system's; the rest
    // of PATH stays for the tools the script needs.
    setenv("PATH", (bin.string() + ":" + antes).c_str(), 1);
    bool ok = reports::ImprimirArchivoMatricial(r(), archivo, 2, "lpt1");
    setenv("PATH", antes.c_str(), 1);
    EXPECT_TRUE(ok);
    // The port was asked for as "lpt1" and found under "LPT1". The "--" ends the options, so a
    // file name beginning with a dash would still be read as a file.
    EXPECT_EQ(readFile(registro), "-d|Epson_Caja|-o|raw|-n|2|--|" + archivo + "|");
    // A device node is written straight away, without the print service.
    fs::remove(registro);
    // The record was deleted just before, so if it is still missing at the end, lp was not called
    // for the device.
    r().PuertosImpresora["LPT2"] = "/dev/null";
    setenv("PATH", (bin.string() + ":" + antes).c_str(), 1);
    EXPECT_TRUE(reports::ImprimirArchivoMatricial(r(), archivo, 2, "LPT2"));
    setenv("PATH", antes.c_str(), 1);
    EXPECT_FALSE(fs::exists(registro));
}

TEST_P(ReporteMatricialTest, PrintProgramGetsTheFiveArgumentsInOrder) {
    fs::path registro = tmp_ / "cbte.args";
    writeScript(tmp_ / "CBTE", "printf '%s|' \"$@\" > '" + registro.string() + "'\n");
    r().ProgramaCBTE = tmp_ / "CBTE";
    fs::path archivo = tmp_ / "salida" / "CAJA1 FACT M.TXT";  // a blank stays inside its argument
    EXPECT_TRUE(reports::ImprimirArchivoMatricial(r(), archivo.string(), 3, "/dev/usb/lp0"));
    // The arguments are "/", the folder with a closing slash, the full file name, the copies and
    // the port. The port has no entry in PuertosImpresora and goes through unchanged.
    EXPECT_EQ(readFile(registro),
              "/|" + (tmp_ / "salida").string() + "/|" + archivo.string() + "|3|/dev/usb/lp0|");
}

TEST_P(ReporteMatricialTest, FailingPrintProgramIsReported) {
    writeScript(tmp_ / "CBTE", "exit 3\n");
    r().ProgramaCBTE = tmp_ / "CBTE";
    // The exit code appears in the warning, and the caller learns of the failure from the false
    // result, not from an exception.
    host_.expectMessage("terminó con el código 3", ui::MsgResult::OK, "Advertencia");
    EXPECT_FALSE(reports::ImprimirArchivoMatricial(r(), (tmp_ / "x.TXT").string(), 1, "lpt1"));
}

// Gives the TEST_P cases above their engine parameter.
ORV_ON_BOTH_ENGINES(ReporteMatricialTest);

}  // namespace
}  // namespace rtest
