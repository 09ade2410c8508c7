// The plant scale's services: the operation types' combo under option 122 and its modes, one type read,
// and the warning about own weighings without their weigh ticket.
#include "grain/library/BalanzaPlanta.h"
#include "platform/ui/Form.h"
#include "tests/support/Empresa.h"

#include <gtest/gtest.h>

namespace {

using db::Value;
using std::int16_t;

// Gives each test a station of unit 1 and an empty combo on a form. No operation types or
// weighings are loaded here, so each test adds exactly the rows its result depends on.
class BalanzaPlanta : public prueba::EmpresaTest {
  protected:
    void SetUp() override {
        EmpresaTest::SetUp();
        // A skipped test leaves the station, form and combo null, so nothing below may run.
        if (IsSkipped()) return;
        prueba::uen(*admin, 1, "CASA CENTRAL");
        ana = estacion("ANA", "PC-ANA");
        s().GLO_CodigoUEN = 1;
        s().GLO_UenProceso = 1;
        formulario = std::make_unique<ui::Form>(ana->host, "MFRMPrueba");
        combo = std::make_unique<ui::ComboBox>(*formulario, "MDBCTipoOperacion");
    }
    // Class M is offered only under option 122, and a state other than the default H, such as D,
    // keeps the type out of the combo. TOP_ACEPTAPRODUCTOR is not given and so stays null, which
    // the reading test relies on.
    void tipo(const char* operacion, int16_t codigo, const char* descripcion, const char* clase,
              const char* estado = "H") {
        prueba::fila(*admin, "TIPOOPERACIONPESADAS",
                     {{"TOP_OPERACION", Value(operacion)},
                      {"TOP_CODIGO", Value(codigo)},
                      {"TOP_DESCRIPCION", Value(descripcion)},
                      {"TOP_TIPO", Value(clase)},
                      {"TOP_AFECTAC14", Value("S")},
                      {"TOP_ESTADO", Value(estado)}});
    }
    // Writes the items in combo order as text=code, with a blank after each one, the last
    // included. The expected strings therefore end in a blank, and an empty combo gives an empty
    // string.
    std::string lista() const {
        std::string t;
        for (int i = 0; i < combo->listCount(); ++i)
            t += combo->list(i) + "=" + std::to_string(combo->itemData(i)) + " ";
        return t;
    }
    // The default P is an own weighing, the only kind that can be pending. The unit is fixed at 1,
    // and the ticket must carry the same unit and number to match.
    void pesada(const char* operacion, std::int32_t numero, const char* tipoPesada = "P") {
        prueba::fila(*admin, "PESADAS",
                     {{"PES_TIPOPESADA", Value(tipoPesada)},
                      {"PES_OPERACION", Value(operacion)},
                      {"PES_UENPESADA", Value(int16_t{1})},
                      {"PES_PESADA", Value(numero)}});
    }
    data::Session& s() { return **ana; }
    // Order matters: members are destroyed from last to first, so the combo goes before its form
    // and the form before the station whose host it was built on.
    std::unique_ptr<prueba::Estacion> ana;
    std::unique_ptr<ui::Form> formulario;
    std::unique_ptr<ui::ComboBox> combo;
};
ORV_ON_BOTH_ENGINES(BalanzaPlanta);

// One filling: option 122, the code to select and the mode, the items left and the text answered.
struct CasoCombo {
    const char* nombre;
    const char* opcion122;  // "" = none stored
    int16_t codigo;
    int16_t modo;
    const char* items;
    const char* texto;
};

// Types are stored out of order to show that the combo is sorted; the expected order is both by
// description and by code. The exit type VENTA must not appear, since only operation E is asked
// for. In the last case mode 2 hides codes 1 and 7, so the requested code 1 is gone and the first
// item left, DEPOSITO, is chosen.
TEST_P(BalanzaPlanta, TheOperationTypesComboFiltersByKindOptionAndMode) {
    tipo("E", 7, "TRANSFERENCIA", "A");
    tipo("E", 1, "COMPRA", "A");
    tipo("E", 3, "DEPOSITO", "S");
    tipo("E", 5, "MANUAL", "M");
    tipo("E", 9, "DESHABILITADO", "A", "D");
    tipo("S", 2, "VENTA", "A");
    const CasoCombo casos[] = {
        {"sin opcion 122 no hay M, modo 0 no elige", "", 3, 0, "COMPRA=1 DEPOSITO=3 TRANSFERENCIA=7 ", ""},
        {"modo 1 elige el codigo", "", 3, 1, "COMPRA=1 DEPOSITO=3 TRANSFERENCIA=7 ", "DEPOSITO"},
        {"modo 1 con codigo desconocido elige el primero", "", 44, 1, "COMPRA=1 DEPOSITO=3 TRANSFERENCIA=7 ",
         "COMPRA"},
        {"opcion 122 con valor ofrece M", "1", 5, 1, "COMPRA=1 DEPOSITO=3 MANUAL=5 TRANSFERENCIA=7 ",
         "MANUAL"},
        {"modo 2 oculta 1 y 7", "1", 1, 2, "DEPOSITO=3 MANUAL=5 ", "DEPOSITO"},
    };
    for (const CasoCombo& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Option 122 from an earlier case would otherwise keep offering MANUAL.
        admin->execute("DELETE FROM PARAMETROSCOMPORTAMIENTO");
        if (*c.opcion122) prueba::opcion(*admin, 1, 122, c.opcion122);
        // A leftover item that must be gone afterwards: filling replaces the content instead of
        // adding to it.
        combo->addItem("ANTES", 99);
        EXPECT_EQ(grain::LlenarComboTiposOperacion(s(), "E", c.codigo, *combo, c.modo), c.texto);
        EXPECT_EQ(lista(), c.items);
        // An empty answer alone would not prove that nothing is selected, so the index is checked
        // too.
        if (c.modo == 0) {
            EXPECT_EQ(combo->listIndex(), -1);
        }
    }
    EXPECT_EQ(ana->host.pendingAnswers(), 0u);
}

TEST_P(BalanzaPlanta, NoTypesLeavesTheComboEmptyAndSaysSo) {
    tipo("E", 5, "MANUAL", "M");  // not offered without option 122
    combo->addItem("ANTES", 99);
    // The expected box and its reply have to be queued before the call that shows it; the check
    // for pending answers at the end proves it was used.
    ana->host.expectMessage(ui::MsgIcon::Critical, "No Hay Tipos de Operaciones Disponibles",
                            ui::MsgResult::OK, "Advertencia");
    EXPECT_EQ(grain::LlenarComboTiposOperacion(s(), "E", 5, *combo, 1), "");
    EXPECT_EQ(combo->listCount(), 0);
    EXPECT_EQ(ana->host.pendingAnswers(), 0u);
}

TEST_P(BalanzaPlanta, ReadingATypeCopiesItsRowAndAMissingOneLeavesTheRecord) {
    tipo("E", 3, "DEPOSITO", "S");
    grain::TipoOperacionPesada t;
    t.TOP_DESCRIPCION = "SIN TOCAR";
    // Type 4 does not exist and the call still returns true, so the result does not tell whether a
    // row was found. A caller sees that only from the record, which keeps its earlier content.
    EXPECT_TRUE(grain::LeerTipoOperacionPesada(s(), "E", 4, t));
    EXPECT_EQ(t.TOP_DESCRIPCION, "SIN TOCAR");
    EXPECT_TRUE(grain::LeerTipoOperacionPesada(s(), "E", 3, t));
    EXPECT_EQ(t.TOP_OPERACION, "E");
    EXPECT_EQ(t.TOP_CODIGO, 3);
    EXPECT_EQ(t.TOP_DESCRIPCION, "DEPOSITO");
    EXPECT_EQ(t.TOP_TIPO, "S");
    EXPECT_EQ(t.TOP_AFECTAC14, "S");
    EXPECT_EQ(t.TOP_ACEPTAPRODUCTOR, "");  // null reads empty
}

// Pending weighings are own weighings without their weigh ticket; before implementation 21 nothing is
// checked.
TEST_P(BalanzaPlanta, PendingWeighingsAreOwnWeighingsWithoutTheirTicket) {
    prueba::fila(
        *admin, "IMPLEMENTACIONESFECHA",
        {{"IFH_CODIGO", Value(int16_t{21})}, {"IFH_FECHAVIGENCIA", Value(db::DateTime::date(2024, 1, 1))}});
    pesada("E", 10);
    pesada("S", 20, "T");  // another party's: never pending
    // One day before the implementation date, with weighing 10 already lacking its ticket: the
    // false comes from the date alone.
    s().GLO_FechaResto = db::DateTime::date(2023, 12, 31);
    EXPECT_FALSE(grain::VerificarPesadasPendientes(s()));
    EXPECT_TRUE(ana->host.messages().empty());

    s().GLO_FechaResto = db::DateTime::date(2024, 5, 2);
    ana->host.expectMessage(ui::MsgIcon::Critical,
                            "Existen Pesadas de Entrada y/ó Salida\rPendientes de Confirmar como Romaneos",
                            ui::MsgResult::OK, "Advertencia");
    EXPECT_TRUE(grain::VerificarPesadasPendientes(s()));
    EXPECT_EQ(ana->host.pendingAnswers(), 0u);

    // With its ticket the weighing is no longer pending.
    prueba::fila(*admin, "ROMANEOSENTRADA",
                 {{"ROE_UENROMANEO", Value(int16_t{1})},
                  {"ROE_NUMEROROMANEO", Value(std::int32_t{10})},
                  {"ROE_SECUENCIA", Value(int16_t{1})}});
    // The earlier box stays in the host's list, so "no new box" is an unchanged count.
    const std::size_t vistos = ana->host.messages().size();
    // Still true with nothing pending: the result tells that the check is in force, and only the
    // box tells that weighings are waiting.
    EXPECT_TRUE(grain::VerificarPesadasPendientes(s()));
    EXPECT_EQ(ana->host.messages().size(), vistos);

    // An own exit weighing without its ticket is pending too.
    pesada("S", 30);
    ana->host.expectMessage("Pendientes de Confirmar como Romaneos", ui::MsgResult::OK, "Advertencia");
    EXPECT_TRUE(grain::VerificarPesadasPendientes(s()));
    EXPECT_EQ(ana->host.pendingAnswers(), 0u);
}

}  // namespace
