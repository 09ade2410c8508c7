// The scale closing (the confirmation, the answer's two sheet numbers, a failed closing, two closings
// in a row) and the weighing-sheet form headless (its checks, the closing mode's lock, the template and
// listing of each kind, the print's typed values read back from the PDF).
#include "grain/weighing_sheets/CierreBalanza.h"
#include "grain/weighing_sheets/MFRMDatosListadoPlanillaPesadas.h"
#include "grain/weighing_sheets/Registro.h"
#include "platform/print/CairoOutput.h"
#include "reports/MFRMCrystalReportViewer.h"
#include "reports/Reportes.h"
#include "tests/support/Empresa.h"
#include "tests/support/Scratch.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

using db::Value;
using grain::weighing_sheets::MFRMDatosListadoPlanillaPesadas;
using std::int16_t;
using std::int32_t;
namespace fs = std::filesystem;

constexpr const char* kForm = "MFRMDatosListadoPlanillaPesadas";

class PlanillasPesadas : public prueba::EmpresaTest {
  protected:
    void SetUp() override {
        EmpresaTest::SetUp();
        if (IsSkipped()) return;
        prueba::uen(*admin, 1, "CASA CENTRAL");
        prueba::uen(*admin, 2, "PLANTA NORTE");
        prueba::cuenta(*admin, 1, 1001);
        admin->execute(
            "INSERT INTO CARGAS (CAR_CODIGO, CAR_DESCRIPCION, CAR_CODIGODGI) VALUES (1, 'SOJA', 23)");
        ana = estacion("ANA", "PC-ANA");
        s().GLO_CodigoUEN = 1;
        s().GLO_Usuario = "ANA";
        s().GLO_FechaResto = db::DateTime::date(2024, 5, 10);
        grain::weighing_sheets::RegistrarFormularios(registro);
        reportes = std::make_unique<reports::Reportes>(s());
    }
    void pesada(const char* tipo, const char* operacion, int16_t uen, int32_t numero, Value planilla = {},
                int32_t neto = 28000) {
        prueba::fila(*admin, "PESADAS",
                     {{"PES_TIPOPESADA", Value(tipo)},
                      {"PES_OPERACION", Value(operacion)},
                      {"PES_UENPESADA", Value(uen)},
                      {"PES_PESADA", Value(numero)},
                      {"PES_FECHA", Value(db::DateTime(2024, 5, 10, 9, 30, 0))},
                      {"PES_CHAPA", Value("AB123CD")},
                      {"PES_CARGA", Value(int16_t{1})},
                      {"PES_UENPRODUCTOR", Value(int16_t{1})},
                      {"PES_CODIGOPRODUCTOR", Value(int32_t{1001})},
                      {"PES_BRUTO", Value(neto + 15000)},
                      {"PES_TARA", Value(int32_t{15000})},
                      {"PES_NETO", Value(neto)},
                      {"PES_PLANILLA", planilla}});
    }
    // The sheets of the weighings, "<type><direction><number>=<sheet> ".
    std::string planillas() {
        std::string t;
        db::RecordSet rs = admin->query(
            "SELECT PES_TIPOPESADA, PES_OPERACION, PES_PESADA, PES_PLANILLA FROM PESADAS ORDER BY "
            "PES_TIPOPESADA, "
            "PES_OPERACION, PES_PESADA");
        for (; !rs.eof(); rs.moveNext())
            t += rs[0].toText() + rs[1].toText() + rs[2].toText() + "=" +
                 (rs[3].isNull() ? std::string("-") : rs[3].toText()) + " ";
        return t;
    }
    // The viewer's call and the PDF's text, kept for the test to read.
    void capturarImpresion() {
        host().onModal("MFRMCrystalReportViewer", [this](ui::Form& v) {
            auto& visor = dynamic_cast<reports::MFRMCrystalReportViewer&>(v);
            llamada = visor.TextoSQL;
            const fs::path pdf = prueba::scratchFolder("planillas_pesadas") / "planilla.pdf";
            print::writePdf(*visor.Report, pdf);
            texto = prueba::pdfText(pdf);
            v.clickControl(visor.SCMDSalir);
        });
    }
    // The form as a caller opens it, the script run while it is shown.
    void abrir(bool cierre, const char* tipoPesada, const char* tipoPlanilla, int32_t numero,
               const std::function<void(MFRMDatosListadoPlanillaPesadas&)>& script) {
        host().onModal(kForm, [&](ui::Form& v) {
            auto& f = dynamic_cast<MFRMDatosListadoPlanillaPesadas&>(v);
            f.Reportes = reportes.get();
            script(f);
            if (f.isVisible()) f.clickControl(f.SCMDSalir);
        });
        forms::Apertura a{s(), kForm};
        a.propiedades = {{"PrimeraActivacion", Value(true)},
                         {"Caption", Value("Datos Listados de Planilla")},
                         {"Cierre", Value(cierre)},
                         {"TipoPesada", Value(tipoPesada)},
                         {"TipoPlanilla", Value(tipoPlanilla)},
                         {"FPLINumeroPlanilla", Value(numero)}};
        ASSERT_TRUE(registro.Abrir(a));
    }
    static void uen(MFRMDatosListadoPlanillaPesadas& f, const char* codigo) {
        f.FPLICodigoUEN.setFocus();
        f.FPLICodigoUEN.setText(codigo);
    }
    // The closing form's script: the UEN typed and the sheet printed.
    void imprimirEnCierre() {
        host().onModal(kForm, [this](ui::Form& v) {
            auto& f = dynamic_cast<MFRMDatosListadoPlanillaPesadas&>(v);
            f.Reportes = reportes.get();
            abiertas.push_back(f.TipoPlanilla + f.FPLINumeroPlanilla.value() +
                               (f.FPLINumeroPlanilla.readOnly() ? "L" : ""));
            uen(f, "1");
            f.clickControl(f.SCMDImprimir);
        });
    }
    data::Session& s() { return **ana; }
    ui::TestHost& host() { return ana->host; }

    std::unique_ptr<prueba::Estacion> ana;
    forms::Aperturas registro;
    std::unique_ptr<reports::Reportes> reportes;
    std::string llamada, texto;
    std::vector<std::string> abiertas;
};
ORV_ON_BOTH_ENGINES(PlanillasPesadas);

TEST_P(PlanillasPesadas, DecliningTheClosingChangesNothing) {
    pesada("P", "E", 1, 10);
    host().expectMessage(ui::MsgIcon::Exclamation, "¿ Confirma El Cierre de Balanza ?", ui::MsgResult::No,
                         "Advertencia");
    grain::weighing_sheets::CerrarBalanza(s(), registro);
    EXPECT_EQ(planillas(), "PE10=- ");
    EXPECT_TRUE(host().modalLog().empty());
    EXPECT_EQ(host().pendingAnswers(), 0u);
}

// The own weighings of the UEN without a sheet take the next one of their direction; the sheet form
// opens in closing mode with the number locked, and prints; a second closing finds nothing.
TEST_P(PlanillasPesadas, AClosingSheetsTheOwnWeighingsOnceAndPrintsEachSheet) {
    pesada("P", "E", 1, 10, Value(int32_t{4}));  // already on sheet 4
    pesada("P", "E", 1, 11);
    pesada("P", "E", 1, 12, Value(int32_t{0}));
    pesada("P", "S", 1, 20);
    pesada("P", "E", 2, 30);  // another UEN's
    pesada("T", "E", 1, 40);  // another party's
    capturarImpresion();
    imprimirEnCierre();
    host().expectMessage("¿ Confirma El Cierre de Balanza ?", ui::MsgResult::Yes, "Advertencia");
    host().expectMessage(ui::MsgIcon::Exclamation, "Está por Imprimir la Planilla de Entradas Nº: 5",
                         ui::MsgResult::OK, "Advertencia");
    host().expectMessage(ui::MsgIcon::Exclamation, "Está por Imprimir la Planilla de Salidas Nº: 1",
                         ui::MsgResult::OK, "Advertencia");
    grain::weighing_sheets::CerrarBalanza(s(), registro);
    EXPECT_EQ(planillas(), "PE10=4 PE11=5 PE12=5 PE30=- PS20=1 TE40=- ");
    EXPECT_EQ(abiertas, (std::vector<std::string>{"E5L", "S1L"}));
    EXPECT_EQ(llamada, "Exec List_PlanillaSalida '1', '1'");
    EXPECT_EQ(host().pendingAnswers(), 0u);

    // Nothing left without a sheet: both directions say so and nothing opens.
    host().expectMessage("¿ Confirma El Cierre de Balanza ?", ui::MsgResult::Yes, "Advertencia");
    host().expectMessage(ui::MsgIcon::Exclamation, "No Hay Pesadas Propias de Entrada para Listar",
                         ui::MsgResult::OK, "Advertencia");
    host().expectMessage(ui::MsgIcon::Exclamation, "No Hay Pesadas Propias de Salida para Listar",
                         ui::MsgResult::OK, "Advertencia");
    grain::weighing_sheets::CerrarBalanza(s(), registro);
    EXPECT_EQ(planillas(), "PE10=4 PE11=5 PE12=5 PE30=- PS20=1 TE40=- ");
    EXPECT_EQ(abiertas.size(), 2u);

    // A new weighing takes the next sheet, never one already used.
    pesada("P", "E", 1, 13);
    host().expectMessage("¿ Confirma El Cierre de Balanza ?", ui::MsgResult::Yes, "Advertencia");
    host().expectMessage("Planilla de Entradas Nº: 6", ui::MsgResult::OK, "Advertencia");
    host().expectMessage("No Hay Pesadas Propias de Salida para Listar", ui::MsgResult::OK, "Advertencia");
    grain::weighing_sheets::CerrarBalanza(s(), registro);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM PESADAS WHERE PES_PLANILLA = 6"), 1);
    EXPECT_EQ(host().pendingAnswers(), 0u);
}

// A sheets' counter stored below 0 gives its waiting weighings no sheet below 1: the closing is refused
// with the "Numerador Agotado" box naming the counter and that nothing was saved, and no other box;
// no weighing takes a sheet, the counters stay as they were, nothing is printed. A counter below 0 with
// no weighing waiting is not used, and the other direction is closed.
TEST_P(PlanillasPesadas, ASheetsCounterStoredBelowZeroRefusesTheClosingNamingIt) {
    const struct {
        const char* caso;
        const char* operacion;
        int32_t valor;
        bool conPesadas;
        const char* nombre;
    } casos[] = {{"entries at -1", "E", -1, true, "El numerador de planillas de entrada de la UEN 1"},
                 {"exits at -5", "S", -5, true, "El numerador de planillas de salida de la UEN 1"},
                 {"entries at -1, none waiting", "E", -1, false, nullptr}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        admin->execute("DELETE FROM PESADAS");
        admin->execute("DELETE FROM PLANILLASPESADASNUMERACION");
        admin->execute(
            "INSERT INTO PLANILLASPESADASNUMERACION (PPN_UENPESADA, PPN_OPERACION, PPN_ULTIMAPLANILLA) "
            "VALUES "
            "(1, ?, ?)",
            {Value(c.operacion), Value(c.valor)});
        if (c.conPesadas) pesada("P", "E", 1, 10);
        pesada("P", "S", 1, 20);
        const std::size_t desde = host().messages().size();
        host().expectMessage("¿ Confirma El Cierre de Balanza ?", ui::MsgResult::Yes, "Advertencia");
        if (c.nombre) {
            host().expectMessage(ui::MsgIcon::Exclamation,
                                 std::string(c.nombre) + " está en " + std::to_string(c.valor) +
                                     ": daría el número " + std::to_string(c.valor + 1) +
                                     ", y los números empiezan en 1.\r\nAvise por favor a su Administrador "
                                     "para que lo corrija.\r\nNo se grabó nada.",
                                 ui::MsgResult::OK, "Numerador Agotado");
        } else {
            capturarImpresion();
            imprimirEnCierre();
            host().expectMessage("No Hay Pesadas Propias de Entrada para Listar", ui::MsgResult::OK);
            host().expectMessage("Está por Imprimir la Planilla de Salidas Nº: 1", ui::MsgResult::OK);
        }
        grain::weighing_sheets::CerrarBalanza(s(), registro);
        EXPECT_EQ(host().pendingAnswers(), 0u);
        EXPECT_EQ(host().messages().size() - desde, c.nombre ? 2u : 3u);
        EXPECT_EQ(planillas(), c.nombre ? (c.conPesadas ? "PE10=- PS20=- " : "PS20=- ") : "PS20=1 ");
        EXPECT_EQ(contar("SELECT PPN_ULTIMAPLANILLA FROM PLANILLASPESADASNUMERACION WHERE PPN_OPERACION = '" +
                         std::string(c.operacion) + "'"),
                  c.valor);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM PLANILLASPESADASNUMERACION"), c.nombre ? 1 : 2);
    }
    EXPECT_EQ(abiertas, (std::vector<std::string>{"S1L"}));
}

// The closing's procedure at the ends of the sheets' numbers: a counter at 0 gives sheet 1, one at 9998
// sheet 9999; one at 9999 is refused naming the direction of its counter.
TEST_P(PlanillasPesadas, TheClosingStopsAtTheLastSheetNumber) {
    const struct {
        const char* caso;
        const char* operacion;
        int32_t valor;
        const char* resultado;
    } casos[] = {
        {"entries at 0: the first sheet", "E", 0, "1100010000"},
        {"entries at 9998", "E", 9998, "1199990000"},
        {"exits at 9998", "S", 9998, "1100009999"},
        {"entries at 9999", "E", 9999, "La numeración de planillas de entrada llegó a su último número"},
        {"exits at 9999", "S", 9999, "La numeración de planillas de salida llegó a su último número"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        admin->execute("DELETE FROM PESADAS");
        admin->execute("DELETE FROM PLANILLASPESADASNUMERACION");
        admin->execute(
            "INSERT INTO PLANILLASPESADASNUMERACION (PPN_UENPESADA, PPN_OPERACION, PPN_ULTIMAPLANILLA) "
            "VALUES "
            "(1, ?, ?)",
            {Value(c.operacion), Value(c.valor)});
        pesada("P", c.operacion, 1, 10);
        std::string resultado;
        try {
            resultado = db::Catalogue::global()
                            .call(*admin, "Nove_CierrePlanillasPlanta",
                                  {Value("A"), Value(int16_t{0}), Value(int16_t{1}), Value("ANA"),
                                   Value("PESADAS"), Value(""), Value(int16_t{0})})
                            .returnValue.toText();
        } catch (const std::exception& e) {
            resultado = e.what();
        }
        EXPECT_NE(resultado.find(c.resultado), std::string::npos) << resultado;
    }
    // The closing refused at the entries' last number, with the exits' counter at 0 and a weighing waiting:
    // the save error box tells it, not a counter below 0, and no sheet is given.
    admin->execute("DELETE FROM PESADAS");
    admin->execute("DELETE FROM PLANILLASPESADASNUMERACION");
    admin->execute(
        "INSERT INTO PLANILLASPESADASNUMERACION (PPN_UENPESADA, PPN_OPERACION, PPN_ULTIMAPLANILLA) VALUES "
        "(1, "
        "'E', 9999), (1, 'S', 0)");
    pesada("P", "E", 1, 10);
    pesada("P", "S", 1, 20);
    host().expectMessage("¿ Confirma El Cierre de Balanza ?", ui::MsgResult::Yes, "Advertencia");
    host().expectMessage("Ha Ocurrido un Error al Intentar Grabar", ui::MsgResult::OK);
    grain::weighing_sheets::CerrarBalanza(s(), registro);
    EXPECT_EQ(host().pendingAnswers(), 0u);
    EXPECT_EQ(planillas(), "PE10=- PS20=- ");
}

// A closing procedure stood in: its answer decides what is printed; a failure prints nothing.
TEST_P(PlanillasPesadas, TheClosingsAnswerDecidesWhatIsPrinted) {
    db::Catalogue catalogo;
    std::function<void(db::ProcedureCall&)> cuerpo;
    catalogo.add({"Nove_CierrePlanillasPlanta",
                  {{"OPERACION", db::adVarChar},
                   {"PLANILLA", db::adSmallInt},
                   {"UENPESADA", db::adSmallInt},
                   {"USUARIO", db::adVarChar},
                   {"TABLA", db::adVarChar},
                   {"PROGRAMA", db::adVarChar},
                   {"RETORNO", db::adSmallInt}},
                  db::adVarChar,
                  [&](db::ProcedureCall& c) { cuerpo(c); }});
    // The sheet's listing is the program's.
    catalogo.add(db::Catalogue::global().require("List_PlanillaEntrada"));
    s().Catalogo = &catalogo;
    std::string recibido;
    cuerpo = [&](db::ProcedureCall& c) {
        recibido = c.arg(0).toText() + "|" + c.arg(1).toText() + "|" + c.arg(2).toText() + "|" +
                   c.arg(3).toText() + "|" + c.arg(4).toText() + "|" + c.arg(6).toText();
        c.setReturn(Value("1100120000"));  // entries 12, exits 0
    };
    pesada("P", "E", 1, 10, Value(int32_t{12}));
    capturarImpresion();
    imprimirEnCierre();
    host().expectMessage("¿ Confirma El Cierre de Balanza ?", ui::MsgResult::Yes, "Advertencia");
    host().expectMessage(ui::MsgIcon::Exclamation, "Está por Imprimir la Planilla de Entradas Nº: 12",
                         ui::MsgResult::OK, "Advertencia");
    host().expectMessage(ui::MsgIcon::Exclamation, "No Hay Pesadas Propias de Salida para Listar",
                         ui::MsgResult::OK, "Advertencia");
    grain::weighing_sheets::CerrarBalanza(s(), registro);
    EXPECT_EQ(recibido, "A|0|1|ANA|PESADAS|0");
    EXPECT_EQ(abiertas, (std::vector<std::string>{"E12L"}));
    EXPECT_EQ(llamada, "Exec List_PlanillaEntrada '1', '12'");
    EXPECT_EQ(host().pendingAnswers(), 0u);

    // A failed closing is told by the save protocol, and nothing opens.
    cuerpo = [](db::ProcedureCall&) { throw db::Error(db::ErrorKind::General, "sin conexion"); };
    host().expectMessage("¿ Confirma El Cierre de Balanza ?", ui::MsgResult::Yes, "Advertencia");
    host().expectMessage("Ha Ocurrido un Error al Intentar Grabar", ui::MsgResult::OK);
    grain::weighing_sheets::CerrarBalanza(s(), registro);
    // A refusal ("2..." answer) too.
    cuerpo = [](db::ProcedureCall& c) { c.setReturn(Value("2000000007")); };
    host().expectMessage("¿ Confirma El Cierre de Balanza ?", ui::MsgResult::Yes, "Advertencia");
    host().expectMessage("Ha Ocurrido un Error al Intentar Grabar", ui::MsgResult::OK);
    grain::weighing_sheets::CerrarBalanza(s(), registro);
    EXPECT_EQ(abiertas.size(), 1u);
    EXPECT_EQ(host().pendingAnswers(), 0u);
}

TEST_P(PlanillasPesadas, TheSheetNumbersOfTheClosingsAnswer) {
    const struct {
        Value resultado;
        int16_t entradas, salidas;
    } casos[] = {{Value(int32_t{100120000}), 12, 0},
                 {Value(int32_t{100120034}), 12, 34},
                 {Value(int32_t{199999999}), 9999, 9999},
                 {Value(int32_t{1}), 0, 1},
                 {Value(), 0, 0}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.resultado.isNull() ? std::string("null") : c.resultado.toText());
        const auto p = grain::weighing_sheets::LeerPlanillasCierre(c.resultado);
        EXPECT_EQ(p.entradas, c.entradas);
        EXPECT_EQ(p.salidas, c.salidas);
    }
}

TEST_P(PlanillasPesadas, TheSheetFormsChecks) {
    pesada("P", "E", 1, 10, Value(int32_t{7}));
    abrir(false, "P", "E", 0, [&](MFRMDatosListadoPlanillaPesadas& f) {
        EXPECT_EQ(f.FTXTUsuario.text(), "ANA");
        EXPECT_EQ(f.FPDTFecha.text(), "10/05/2024");
        EXPECT_FALSE(f.FPLINumeroPlanilla.readOnly());
        uen(f, "1");
        // Sheet 0 is refused on printing.
        host().expectMessage(ui::MsgIcon::Exclamation, "El Número de Planilla No Puede Ser Cero",
                             ui::MsgResult::OK, "Advertencia");
        f.clickControl(f.SCMDImprimir);
        EXPECT_EQ(f.activeControl(), &f.FPLINumeroPlanilla);
        EXPECT_EQ(f.FTXTDescripcionUEN.text(), "CASA CENTRAL");
        // An unknown sheet is refused on leaving the box, and the focus stays.
        f.FPLINumeroPlanilla.setText("8");
        host().expectMessage(ui::MsgIcon::Exclamation, "Número de Planilla Inexistente", ui::MsgResult::OK,
                             "Advertencia");
        f.FPLICodigoUEN.setFocus();
        EXPECT_EQ(f.activeControl(), &f.FPLINumeroPlanilla);
        // A sheet of the exits is unknown for the entries' form too; leaving for Salir checks nothing.
        f.FPLINumeroPlanilla.setText("9");
        const std::size_t vistos = host().messages().size();
        f.clickControl(f.SCMDSalir);
        EXPECT_EQ(host().messages().size(), vistos);
        EXPECT_FALSE(f.isVisible());
    });
    EXPECT_TRUE(llamada.empty());
    EXPECT_EQ(host().pendingAnswers(), 0u);

    // In closing mode the number is locked and never checked.
    abrir(true, "P", "E", 55, [&](MFRMDatosListadoPlanillaPesadas& f) {
        EXPECT_TRUE(f.FPLINumeroPlanilla.readOnly());
        EXPECT_EQ(f.FPLINumeroPlanilla.value(), "55");
        uen(f, "2");
        f.FPLINumeroPlanilla.setFocus();
        f.FPLICodigoUEN.setFocus();
        EXPECT_EQ(f.activeControl(), &f.FPLICodigoUEN);
    });
    EXPECT_EQ(host().pendingAnswers(), 0u);
}

// Each kind's template and listing; the other parties' sheet whatever the direction; the print sends
// the UEN and the sheet as typed values, and the sheet shows its weighings.
TEST_P(PlanillasPesadas, EachKindPrintsItsSheetWithTheTypedValues) {
    pesada("P", "E", 1, 10, Value(int32_t{7}), 28350);
    pesada("P", "E", 1, 11, Value(int32_t{7}), 30000);
    pesada("P", "S", 1, 20, Value(int32_t{7}), 25000);
    pesada("T", "S", 1, 40, Value(int32_t{7}), 12000);
    capturarImpresion();
    const struct {
        const char* tipoPesada;
        const char* tipoPlanilla;
        const char* plantilla;
        const char* llamada;
    } casos[] = {{"P", "E", "PlanillaEntradas.rpt", "Exec List_PlanillaEntrada '1', '7'"},
                 {"P", "S", "PlanillaSalidas.rpt", "Exec List_PlanillaSalida '1', '7'"},
                 {"T", "E", "PlanillaTerceros.rpt", "Exec List_PlanillaPesadasTerceros '1', '7'"},
                 {"T", "S", "PlanillaTerceros.rpt", "Exec List_PlanillaPesadasTerceros '1', '7'"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.tipoPesada) + c.tipoPlanilla);
        llamada.clear();
        abrir(true, c.tipoPesada, c.tipoPlanilla, 7, [&](MFRMDatosListadoPlanillaPesadas& f) {
            EXPECT_EQ(f.PlantillaPlanilla(), c.plantilla);
            uen(f, "1");
            f.clickControl(f.SCMDImprimir);
            EXPECT_FALSE(f.isVisible());
        });
        EXPECT_EQ(llamada, c.llamada);
    }
    // The entries' sheet as printed.
    abrir(true, "P", "E", 7, [&](MFRMDatosListadoPlanillaPesadas& f) {
        uen(f, "1");
        f.clickControl(f.SCMDImprimir);
    });
    for (const char* t : {"Planilla de Entradas de Pesadas Propias", "CASA CENTRAL", "Planilla Nº: 7",
                          "AB123CD", "SOJA", "1-1001"})
        EXPECT_NE(texto.find(t), std::string::npos) << t << "\n" << texto;
    EXPECT_TRUE(texto.find("58.350") != std::string::npos || texto.find("58,350") != std::string::npos)
        << texto;
    EXPECT_EQ(texto.find("25.000"), std::string::npos) << texto;  // the exit is on the exits' sheet
    EXPECT_EQ(host().pendingAnswers(), 0u);
}

}  // namespace
