// The grain library's choice lists (texts, codes, the item each selects), the UEN copied into the
// destinations with an amount, and the signer-data check with the account form stood in for.
#include "grain/library/ListasGranos.h"
#include "tests/support/Aperturas.h"
#include "tests/support/Empresa.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using db::Value;
using std::int16_t;
using std::int32_t;

// Each test starts from a company with UEN 1, a station whose own UEN and process UEN are both 1,
// and an empty combo on a form of that station. DatosFirmante builds on the same setup.
class ListasGranos : public prueba::EmpresaTest {
  protected:
    void SetUp() override {
        EmpresaTest::SetUp();
        // A skip raised in the base SetUp only leaves that function, so each derived SetUp has to
        // check for it before using what the base prepares.
        if (IsSkipped()) return;
        prueba::uen(*admin, 1, "CASA CENTRAL");
        // The station comes first because the form is built on its host, and the combo on the
        // form.
        ana = estacion("ANA", "PC-ANA");
        (**ana).GLO_CodigoUEN = 1;
        (**ana).GLO_UenProceso = 1;
        formulario = std::make_unique<ui::Form>(ana->host, "MFRMPrueba");
        combo = std::make_unique<ui::ComboBox>(*formulario, "MDBCLista");
    }
    void tipo(const char* codigo, const char* descripcion) {
        prueba::fila(*admin, "TIPOCONTRATO",
                     {{"TCT_CODIGO", Value(codigo)}, {"TCT_DESCRIPCION", Value(descripcion)}});
    }
    // Writes each item as its text, "=", its code and a space, so the expected strings end in a
    // space and an empty list gives "".
    std::string lista() const {
        std::string t;
        for (int i = 0; i < combo->listCount(); ++i)
            t += combo->list(i) + "=" + std::to_string(combo->itemData(i)) + " ";
        return t;
    }
    data::Session& s() { return **ana; }
    // Members are destroyed in reverse order, so the combo goes before its form and the form
    // before the station whose host it uses. Keep this order.
    std::unique_ptr<prueba::Estacion> ana;
    std::unique_ptr<ui::Form> formulario;
    std::unique_ptr<ui::ComboBox> combo;
};
ORV_ON_BOTH_ENGINES(ListasGranos);

TEST_P(ListasGranos, ContractTypes) {
    // An item of no contract type, so that a filler that cleared the list before finding the table
    // empty would show.
    combo->addItem("ANTES", 9);
    ana->host.expectMessage(ui::MsgIcon::Critical, "No Hay Tipos de Contrato Disponibles", ui::MsgResult::OK,
                            "Advertencia");
    EXPECT_EQ(grain::LlenarComboTiposContrato(s(), 4, *combo, 1, -1), "");
    EXPECT_EQ(lista(), "ANTES=9 ");  // left as it was

    // Inserted out of order, with codes that tell the two sortings apart: as text they would run
    // 1, 10, 4, as numbers 1, 4, 10.
    tipo("10", "CANJE");
    tipo("4", "FORWARD");
    tipo("1", "DISPONIBLE");
    // In code order, the codes as numbers.
    EXPECT_EQ(grain::LlenarComboTiposContrato(s(), 4, *combo, 1, -1), "FORWARD");
    EXPECT_EQ(lista(), "TODOS=0 DISPONIBLE=1 FORWARD=4 CANJE=10 ");
    // An unknown code selects the first item: "TODOS" when it is there.
    EXPECT_EQ(grain::LlenarComboTiposContrato(s(), 7, *combo, 1, -1), "TODOS");
    EXPECT_EQ(grain::LlenarComboTiposContrato(s(), 7, *combo, 1, 0), "DISPONIBLE");
    // No selection asked: none.
    grain::LlenarComboTiposContrato(s(), 4, *combo, 0, 0);
    EXPECT_EQ(combo->listIndex(), -1);
    // The one message queued was used by the call on the empty table.
    EXPECT_EQ(ana->host.pendingAnswers(), 0u);
}

// One fixed list: the filler's call, the texts and codes it leaves, and the text selected.
struct CasoLista {
    const char* nombre;
    // Takes only the combo, so fillers with different parameters fit one loop. A filler that
    // returns the chosen text can check it inside its own lambda.
    std::function<void(ui::ComboBox&)> llenar;
    // Null means the items are not compared in this case, only the text selected.
    const char* items;  // "" = the list untouched
    const char* elegido;
};

TEST_P(ListasGranos, TheFixedLists) {
    const CasoLista casos[] = {
        {"estados RECHAZADO, sin seleccion",
         [](ui::ComboBox& c) {
             // Called without the third argument, and the state's text is still both returned and
             // selected. The next case passes an unknown text and ends on "ANULADO", the last
             // item.
             EXPECT_EQ(grain::LlenarComboEstadosOtorgamiento("RECHAZADO", c), "RECHAZADO");
         },
         "INDEFINIDO=0 OTORGADO=1 CONFIRMADO=2 CONFIRMACIÓN DEFINITIVA=3 RECHAZADO=4 DESVIADO=5 ANULADO=6 ",
         "RECHAZADO"},
        {"estados, texto desconocido",
         [](ui::ComboBox& c) { EXPECT_EQ(grain::LlenarComboEstadosOtorgamiento("OTRO", c, 1), "ANULADO"); },
         nullptr, "ANULADO"},
        {"tipos de grano 99", [](ui::ComboBox& c) { grain::LlenarComboTiposGrano(99, c); }, nullptr,
         "Alto Oleico"},
        {"tipos de grano 50", [](ui::ComboBox& c) { grain::LlenarComboTiposGrano(50, c); }, nullptr, "Unico"},
        {"tipo de produccion 0", [](ui::ComboBox& c) { grain::LlenarComboTipoProduccion(0, c); },
         "Producción Propia=1 Consignación=2 NO Produccion Propia=3 Otras=0 ", "Otras"},
        {"tipo de produccion desconocido", [](ui::ComboBox& c) { grain::LlenarComboTipoProduccion(8, c); },
         nullptr, "Producción Propia"},
        {"productor o comerciante", [](ui::ComboBox& c) { grain::LlenarComboProductorComerciante(2, c, 1); },
         "Productor=1 Comerciante=2 ", "Comerciante"},
        {"productor o comerciante sin seleccion",
         [](ui::ComboBox& c) { grain::LlenarComboProductorComerciante(2, c); }, nullptr, ""},
        {"procedencia fuera del modo P",
         [](ui::ComboBox& c) { grain::LlenarComboProcedenciaGrano("M", c, 2); }, "", "ANTES"},
        {"procedencia en modo P", [](ui::ComboBox& c) { grain::LlenarComboProcedenciaGrano("P", c, 4); },
         "N/A=0 Silo Bolsa=1 Acopio=2 Silo Propio=3 Cosecha Directa=4 Otra=5 ", "Cosecha Directa"},
        {"procedencia sin codigo", [](ui::ComboBox& c) { grain::LlenarComboProcedenciaGrano("P", c, -1); },
         nullptr, ""},
        {"motivos en modo P", [](ui::ComboBox& c) { grain::LlenarComboMotivosTraslado("P", c, 6); },
         "N/A=0 Rechazo a Puerto=1 Previo Entrega a Puerto=2 Rechazo Industria=3 Previo Entrega a "
         "Industria=4 "
         "Otras=5 Traspile=6 Rechazo Propio=7 ",
         "Traspile"},
        {"motivos fuera del modo P", [](ui::ComboBox& c) { grain::LlenarComboMotivosTraslado("", c, 6); }, "",
         "ANTES"},
        {"seleccion por codigo en modo P", [](ui::ComboBox& c) { grain::SeleccionarItemCombo("P", c, 3); },
         "", "DESPUES"},
        {"seleccion fuera del modo P", [](ui::ComboBox& c) { grain::SeleccionarItemCombo("V", c, 3); }, "",
         "ANTES"},
        {"seleccion de un codigo que no esta",
         [](ui::ComboBox& c) { grain::SeleccionarItemCombo("P", c, 8); }, "", "ANTES"},
    };
    for (const CasoLista& c : casos) {
        SCOPED_TRACE(c.nombre);
        // The cases share one combo, so each starts again from two known items with the first
        // selected. "DESPUES" has code 3 for the selection cases: code 3 in mode "P" moves to it,
        // while another mode, or code 8, which no item has, stays on "ANTES".
        combo->clear();
        combo->addItem("ANTES", 9);
        combo->addItem("DESPUES", 3);
        combo->setListIndex(0);
        c.llenar(*combo);
        if (c.items) {
            // An empty expectation stands for the two starting items, which shows that the call
            // neither cleared nor added to the list.
            EXPECT_EQ(lista(), *c.items == '\0' ? std::string("ANTES=9 DESPUES=3 ") : std::string(c.items));
        }
        // Where a refill selects nothing the text is "", so the earlier selection of "ANTES" does
        // not survive it.
        EXPECT_EQ(combo->text(), c.elegido);
    }
}

TEST_P(ListasGranos, TheUenIntoTheDestinationsWithAnAmount) {
    // The starting 9 and "X" match no expected result, so a destination the call skipped would be
    // noticed.
    int16_t codigo = 9;
    std::string nombre = "X";
    std::array<int16_t, 5> codigos{9, 9, 9, 9, 9};
    std::array<std::string, 5> nombres{"X", "X", "X", "X", "X"};
    // The results are read back from codigos and nombres, so each destination has to refer to its
    // elements and not hold copies. The amounts are the only thing that changes between calls.
    auto destinos = [&](std::array<double, 5> importes) {
        return std::array<grain::DestinoUen, 5>{{{importes[0], codigos[0], nombres[0]},
                                                 {importes[1], codigos[1], nombres[1]},
                                                 {importes[2], codigos[2], nombres[2]},
                                                 {importes[3], codigos[3], nombres[3]},
                                                 {importes[4], codigos[4], nombres[4]}}};
    };
    // The rule is an amount other than 0, not a positive one: 100, -5 and 0.01 take the UEN.
    grain::AsignarUenSiImporte(s(), 1, codigo, nombre, destinos({100, 0, -5, 0, 0.01}));
    EXPECT_EQ(codigo, 1);
    EXPECT_EQ(nombre, "CASA CENTRAL");
    // The second and fourth codes go from 9 to 0: a destination without an amount is cleared, not
    // left as it was.
    EXPECT_EQ(codigos, (std::array<int16_t, 5>{1, 0, 1, 0, 1}));
    EXPECT_EQ(nombres, (std::array<std::string, 5>{"CASA CENTRAL", "", "CASA CENTRAL", "", "CASA CENTRAL"}));
    // Every amount 0: the first pair still takes the UEN.
    grain::AsignarUenSiImporte(s(), 1, codigo, nombre, destinos({0, 0, 0, 0, 0}));
    EXPECT_EQ(codigo, 1);
    EXPECT_EQ(nombre, "CASA CENTRAL");
    // The first, third and fifth codes held 1 from the call before, so these zeros show that an
    // earlier assignment is wiped.
    EXPECT_EQ(codigos, (std::array<int16_t, 5>{0, 0, 0, 0, 0}));
    // A UEN that does not exist: every code 0 and every name empty.
    grain::AsignarUenSiImporte(s(), 7, codigo, nombre, destinos({100, 100, 100, 100, 100}));
    EXPECT_EQ(codigo, 0);
    EXPECT_EQ(nombre, "");
    EXPECT_EQ(codigos, (std::array<int16_t, 5>{0, 0, 0, 0, 0}));
    EXPECT_EQ(nombres, (std::array<std::string, 5>{"", "", "", "", ""}));
}

class DatosFirmante : public ListasGranos {
  protected:
    void SetUp() override {
        ListasGranos::SetUp();
        if (IsSkipped()) return;
        prueba::cuenta(*admin, 1, 500);
        // The signer has a name, but the document type is only blanks and no number is set here,
        // so the data counts as incomplete until completar runs.
        admin->execute(
            "UPDATE MAESTROCUENTAS SET MAE_FIRMANTENOMBRE = 'JUAN PEREZ', MAE_FIRMANTETIPODOC = '  ' "
            "WHERE MAE_CODIGO = 500");
    }
    // Fills the type and number together; the name is already there from SetUp. It writes through
    // the admin connection while the check is still running, so the check sees the change only by
    // reading the account again after the form closes.
    void completar() {
        admin->execute(
            "UPDATE MAESTROCUENTAS SET MAE_FIRMANTETIPODOC = '96', MAE_FIRMANTENUMERODOC = '20111222' "
            "WHERE MAE_CODIGO = 500");
    }
    static constexpr const char* kPregunta =
        "Faltan definir datos del firmante los cuales son usados en la impresión de las liquidaciones y su "
        "posterior Certificación.\r\rSI NO INGRESA ESTA INFORMACION EN FORMA COMPLETA, LAS LIQUIDACIONES "
        "1116B/C "
        "NO SERAN INCLUIDAS EN LA PRESENTACION PARA CERTIFICACION.\r\rDesea ingresar esta información "
        "ahora..?";
};
// A derived fixture is a test suite of its own, so its parameterised tests need their own
// instantiation besides the one for ListasGranos.
ORV_ON_BOTH_ENGINES(DatosFirmante);

TEST_P(DatosFirmante, TheQuestionAndTheAccountForm) {
    int abiertas = 0;
    prueba::AperturaSustituta edicion("MFRMNovedadesCuentas", [&](forms::Apertura& a) {
        // Counted before the checks, so the value is 1 during the first opening and 2 during the
        // second, the one that completes the data.
        ++abiertas;
        // Opened in modification on the account, with its first activation.
        EXPECT_EQ(a.sesion.GLO_Modo, "M");
        // The account reaches the form through the session: UEN 1 and code 500 are the arguments
        // given to the check.
        EXPECT_EQ(a.sesion.GLO_UenElegida, 1);
        EXPECT_EQ(a.sesion.GLO_CodigoElegido, 500);
        // The default is false, so an opening that does not set the property fails here.
        EXPECT_TRUE(a.propiedadBool("PrimeraActivacion", false));
        if (abiertas == 2) completar();  // the user completes the data the second time
    });
    // No: the check ends.
    ana->host.expectMessage(ui::MsgIcon::Question, kPregunta, ui::MsgResult::No, "Atención");
    grain::VerificarDatosFirmante(s(), 1, 500);
    EXPECT_EQ(abiertas, 0);
    // Yes, the form closed with the data still missing: the question again; then completed there:
    // no further question.
    ana->host.expectMessage(ui::MsgIcon::Question, kPregunta, ui::MsgResult::Yes, "Atención");
    // One answer is queued for each expected question: Yes, first opening, data still missing;
    // Yes, second opening, data completed; then the check returns.
    ana->host.expectMessage(ui::MsgIcon::Question, kPregunta, ui::MsgResult::Yes, "Atención");
    grain::VerificarDatosFirmante(s(), 1, 500);
    EXPECT_EQ(abiertas, 2);
    EXPECT_EQ(ana->host.pendingAnswers(), 0u);
    // Complete data: nothing asked.
    grain::VerificarDatosFirmante(s(), 1, 500);
    EXPECT_EQ(abiertas, 2);
    // Three questions in all: one answered No and two answered Yes. The call on complete data
    // added none.
    EXPECT_EQ(ana->host.messages().size(), 3u);
}

TEST_P(DatosFirmante, WhileAnotherUenIsSimulated) {
    int abiertas = 0;
    prueba::AperturaSustituta edicion("MFRMNovedadesCuentas", [&](forms::Apertura&) { ++abiertas; });
    // The process UEN now differs from the station's own UEN, 1, which is what the check takes as
    // simulating another.
    s().GLO_UenProceso = 2;
    ana->host.expectMessage(ui::MsgIcon::Question, kPregunta, ui::MsgResult::Yes, "Atención");
    ana->host.expectMessage(ui::MsgIcon::Critical,
                            "Mientras simula otra Uen no se puede realizar la operación solicitada",
                            ui::MsgResult::OK, "Atención");
    // After the refusal the check warns that the data is still incomplete and returns, without
    // putting the question again as it does after the form closes.
    ana->host.expectMessage(
        ui::MsgIcon::Critical,
        "Los datos del firmante siguen incompletos.\rSi prosigue no saldran impresos cuando "
        "se los requieran.",
        ui::MsgResult::OK, "Atención");
    grain::VerificarDatosFirmante(s(), 1, 500);
    // The user answered Yes, yet the form was not opened: the refusal comes before any opening.
    EXPECT_EQ(abiertas, 0);
    EXPECT_EQ(ana->host.pendingAnswers(), 0u);
}

TEST_P(DatosFirmante, WithoutTheAccountFormTheUserIsTold) {
    // With the real form registered, Yes would open it and the notice expected below would not
    // come, so the test applies only where the form is absent.
    if (forms::EstaRegistrado("MFRMNovedadesCuentas")) GTEST_SKIP() << "the account form is registered here";
    ana->host.expectMessage(ui::MsgIcon::Question, kPregunta, ui::MsgResult::Yes, "Atención");
    ana->host.expectMessage(ui::MsgIcon::Information, std::string(forms::kFuncionNoDisponible),
                            ui::MsgResult::OK, "Atención");
    grain::VerificarDatosFirmante(s(), 1, 500);
    // Both the question and the notice were shown, so a missing form is reported to the user and
    // the check still returns normally.
    EXPECT_EQ(ana->host.pendingAnswers(), 0u);
}

}  // namespace
