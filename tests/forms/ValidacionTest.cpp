/*
 * Drives a small data-entry form through the test host to check how required fields, combos and
 * dates are validated. Leaving a field runs its lost-focus handler, which first asks whether
 * validation has to be skipped, and otherwise shows a message and puts the focus back. The error
 * and Esc flags that decide this live in the library's table of forms, so the form has to be
 * registered on activation before they can work. The date and empty-value checks at the end are
 * plain functions that need no form.
 */
#include "forms/Libreria.h"
#include "forms/RegistroFormulario.h"
#include "forms/Validacion.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Lists.h"
#include "platform/ui/TestHost.h"

#include <gtest/gtest.h>

namespace forms {
namespace {

// A data-entry form that validates its required fields on lost focus, as every form does.
class FormaAlta : public Formulario {
  public:
    // The controls declared below are built before this body runs, so the handlers can safely
    // refer to them. They are added in the order Enter walks through them in the tests: Codigo,
    // Nombre, Cantidad, Observaciones and the exit button.
    explicit FormaAlta(ui::Host& host, std::string nombre = "MFRMAlta")
        : Formulario(host, std::move(nombre)) {
        setKeyPreview(true);
        requerido(FTXTCodigo, "Codigo");
        requerido(FTXTNombre, "Nombre");
        onActivate = [this] {
            // A form can be activated more than once. The test on fare lets it register on the
            // first activation alone; without it each return to the form would push another entry
            // for the same form.
            if (fare == 0) {
                RegistrarFormulario(*this);
                ArmarOrdenTabulacion(*this);
            }
        };
        onKeyDown = [this](int& key, int) {
            if (key == ui::keys::Return) EnfocarControlSiguiente(key, *this);
            if (key == ui::keys::Escape) EnfocarControlAnterior(*this, nullptr, SolapasVacias);
        };
    }
    void requerido(ui::TextBox& caja, std::string campo) {
        // The field name is captured by copy because the handler outlives this call and its
        // parameter. The box is captured by reference, as it belongs to the form, just like the
        // handler.
        caja.onLostFocus = [this, &caja, campo] {
            ++validaciones;
            // This question comes before the look at the text: it answers true when the focus goes
            // to the exit button, when the form is in the error state, or after Esc. An empty
            // field may then be left without a message.
            if (CMCancelLostFocus(*this, caja, {&SCMDSalir})) return;
            if (!caja.text().empty()) return;
            // The two required fields take different roads to the same result: Nombre uses the
            // single call that does it all, Codigo goes through the separate steps below, so the
            // tests cover both.
            if (&caja == &FTXTNombre) {
                MostrarErrorValidacion(*this, caja, MensajeDatoObligatorio(campo));
                return;
            }
            // The error state is set before the message and cleared after it. While it is on, a
            // lost focus raised by the message or by moving the focus back is not validated, which
            // would otherwise bring up a second message.
            ActivarEstadoError(*this, caja, nullptr, nullptr, SolapasVacias);
            host().msgBox(MensajeDatoObligatorio(campo), ui::msg::Exclamation, kTituloValidacion);
            DesactivarEstadoError(*this, caja, nullptr, SolapasVacias);
        };
    }
    ui::TextBox& FTXTCodigo = add<ui::TextBox>("FTXTCodigo");
    ui::TextBox& FTXTNombre = add<ui::TextBox>("FTXTNombre");
    ui::IntegerBox& FPLICantidad = add<ui::IntegerBox>("FPLICantidad");
    ui::MemoBox& FTXTObservaciones = add<ui::MemoBox>("FTXTObservaciones");
    ui::Button& SCMDSalir = add<ui::Button>("SCMDSalir");
    int validaciones = 0;
};

// The library is declared before the form because the form registers itself in it when SetUp shows
// it, and it must still be there when the form is destroyed.
class ValidacionTest : public testing::Test {
  protected:
    void SetUp() override { form.show(); }
    ui::TestHost host;
    Libreria lib{host};
    FormaAlta form{host};
};

TEST_F(ValidacionTest, WrongFieldKeepsTheFocusAndShowsTheValidationMessage) {
    ASSERT_EQ(form.activeControl(), &form.FTXTCodigo);
    // The answer is queued before the key is pressed, because the message box opens and wants its
    // reply while pressKey is still running.
    host.expectMessage(ui::MsgIcon::Exclamation, "El dato Codigo es obligatorio.", ui::MsgResult::OK,
                       "Mensaje de Validacion");
    form.pressKey(ui::keys::Tab);
    EXPECT_EQ(form.activeControl(), &form.FTXTCodigo);
    ASSERT_EQ(host.messages().size(), 1u);
    EXPECT_FALSE(EsEstadoError(form));
    EXPECT_EQ(host.pendingAnswers(), 0u);
    EXPECT_TRUE(host.failures().empty());
}

TEST_F(ValidacionTest, ExitButtonAndTheErrorStateSkipValidation) {
    form.clickControl(form.SCMDSalir);
    EXPECT_TRUE(host.messages().empty());
    form.FTXTCodigo.setFocus();
    ActivarEstadoError(form, form.FTXTCodigo, nullptr, nullptr, SolapasVacias);
    // No exit button is passed here, so the true answer comes from the error state alone. It holds
    // for Nombre although the error was raised on Codigo, since the flag belongs to the form.
    EXPECT_TRUE(CMCancelLostFocus(form, form.FTXTNombre));
    DesactivarEstadoError(form, form.FTXTCodigo, nullptr, SolapasVacias);
    EXPECT_EQ(form.activeControl(), &form.FTXTCodigo);
}

TEST_F(ValidacionTest, EnterMovesOnAndEscMovesBackWithoutValidating) {
    form.FTXTCodigo.setText("A1");
    form.pressKey(ui::keys::Return);
    EXPECT_EQ(form.activeControl(), &form.FTXTNombre);
    // Nombre is empty: Esc leaves it without its message, and the flag is used once.
    form.pressKey(ui::keys::Escape);
    EXPECT_EQ(form.activeControl(), &form.FTXTCodigo);
    EXPECT_TRUE(host.messages().empty());
    EXPECT_FALSE(EsEstadoEsc(form));
    // Esc on the first field does nothing.
    form.pressKey(ui::keys::Escape);
    EXPECT_EQ(form.activeControl(), &form.FTXTCodigo);
    // Enter from Nombre still empty validates it and keeps the focus there.
    form.pressKey(ui::keys::Return);
    host.expectMessage("El dato Nombre es obligatorio.", ui::MsgResult::OK, kTituloValidacion);
    form.pressKey(ui::keys::Return);
    EXPECT_EQ(form.activeControl(), &form.FTXTNombre);
    form.FTXTNombre.setText("Trigo");
    form.pressKey(ui::keys::Return);
    EXPECT_EQ(form.activeControl(), &form.FPLICantidad);
}

TEST_F(ValidacionTest, EnterOnTheLastFieldOrInAMemoStays) {
    form.FTXTCodigo.setText("A1");
    form.FTXTNombre.setText("Trigo");
    form.FTXTObservaciones.setFocus();
    form.pressKey(ui::keys::Return);
    // Enter stays in the memo even though the exit button after it could take the focus.
    EXPECT_EQ(form.activeControl(), &form.FTXTObservaciones);
    form.FPLICantidad.setFocus();
    // With the two later controls disabled, Cantidad becomes the last one that can take the focus,
    // and Enter has nowhere to go.
    form.FTXTObservaciones.setEnabled(false);
    form.SCMDSalir.setEnabled(false);
    form.pressKey(ui::keys::Return);
    EXPECT_EQ(form.activeControl(), &form.FPLICantidad);
}

// The flags are looked up by form name, so the second instance, in slot 2, writes to the entry in
// slot 1, and the first form sees the error state as its own.
TEST_F(ValidacionTest, TwoInstancesShareTheFlagsOfTheFirstEntry) {
    FormaAlta otra(host);
    otra.show();
    EXPECT_EQ(otra.fare, 2);
    ActivarEstadoError(otra, otra.FTXTCodigo, nullptr, nullptr, SolapasVacias);
    EXPECT_TRUE(EsEstadoError(form));
    EXPECT_TRUE(lib.TablaFormularios[0].EstadoError);
    EXPECT_FALSE(lib.TablaFormularios[1].EstadoError);
    // The flag is cleared by hand, as the matching call that leaves the error state is not made
    // here.
    lib.TablaFormularios[0].EstadoError = false;
}

TEST_F(ValidacionTest, ComboTakesATypedCodeOrRefusesIt) {
    ui::ComboBox& combo = form.add<ui::ComboBox>("MCBXMoneda");
    combo.addItem("Pesos", 1);
    combo.addItem("Dolares", 2);
    combo.setText("2");
    EXPECT_TRUE(ValidarCombo(form, combo, "Moneda"));
    // The typed text is matched with the item data, not with the position: 2 is the data of
    // Dolares, which sits at index 1.
    EXPECT_EQ(combo.listIndex(), 1);
    combo.setListIndex(-1);
    combo.setText("dos");
    host.expectMessage("El dato MONEDA debe ser Numérico", ui::MsgResult::OK, kTituloValidacion);
    EXPECT_FALSE(ValidarCombo(form, combo, "Moneda"));
    // The message begins with a line break that the expected text above leaves out, so the full
    // text is compared here. The field name is shown in capitals however the caller writes it.
    EXPECT_EQ(host.lastMessage()->text, "\r\nEl dato MONEDA debe ser Numérico");
    EXPECT_EQ(combo.text(), "");
    EXPECT_EQ(form.activeControl(), &combo);
    combo.setText("9");
    host.expectMessage("El dato MONEDA no existe", ui::MsgResult::OK, kTituloValidacion);
    EXPECT_FALSE(ValidarCombo(form, combo, "moneda"));
    combo.setText("");
    // An empty combo is accepted; whether the field is required has to be checked elsewhere.
    EXPECT_TRUE(ValidarCombo(form, combo, "Moneda"));
}

struct CasoFecha {
    const char* nombre;
    const char* formato;
    const char* texto;
    bool valida;
};
// GoogleTest finds this function through the namespace of its argument and prints the case name
// instead of the raw bytes of the struct.
void PrintTo(const CasoFecha& c, std::ostream* os) {
    *os << c.nombre;
}

class ValidarFechaTest : public testing::TestWithParam<CasoFecha> {};

TEST_P(ValidarFechaTest, ByFormatCode) {
    EXPECT_EQ(ValidarFecha(GetParam().formato, GetParam().texto), GetParam().valida);
}

// Separators and length must fit the code, so "20211231" fails under DD/MM/AAAA. Without a year
// February has 28 days, which refuses "2902", while 29022024 passes because 2024 is a leap year.
// An empty code accepts the text, an unknown one refuses it.
INSTANTIATE_TEST_SUITE_P(Casos, ValidarFechaTest,
                         testing::Values(CasoFecha{"SinFormatoTodoVale", "", "", true},
                                         CasoFecha{"TextoVacio", "DD/MM/AAAA", "", false},
                                         CasoFecha{"BisiestoDDMMAAAA", "DDMMAAAA", "29022024", true},
                                         CasoFecha{"NoBisiesto", "DDMMAAAA", "29022023", false},
                                         CasoFecha{"VeintinueveFebreroSinAnio", "DDMM", "2902", false},
                                         CasoFecha{"TreintaYUnoAbril", "DDMM", "3104", false},
                                         CasoFecha{"FinDeAnio", "DD/MM/AAAA", "31/12/2021", true},
                                         CasoFecha{"AnioPrimeroConDDMMAAAA", "DD/MM/AAAA", "20211231", false},
                                         CasoFecha{"AAAAMMDD", "AAAAMMDD", "20211231", true},
                                         CasoFecha{"MesTrece", "AAAAMM", "202113", false},
                                         CasoFecha{"AnioMes", "AAAA/MM", "2021/12", true},
                                         CasoFecha{"MesDia", "MM/DD", "12/31", true},
                                         CasoFecha{"DiaCero", "DD", "00", false},
                                         CasoFecha{"NoNumerico", "AAAA", "20a1", false},
                                         CasoFecha{"CodigoDesconocido", "XX", "01", false}),
                         [](const testing::TestParamInfo<CasoFecha>& i) {
                             // GoogleTest makes this part of the test name, so each nombre has to
                             // be unique and made of letters, digits or underscores.
                             return std::string(i.param.nombre);
                         });

// The pair holds the lowest and highest year: 2021 is below 2022 and 2031 is above 2030, so both
// are refused.
TEST(ValidarFecha, YearLimitsOfTheParameterRow) {
    EXPECT_TRUE(ValidarFecha("DD/MM/AAAA", "31/12/2021", {2000, 2030}));
    EXPECT_FALSE(ValidarFecha("DD/MM/AAAA", "31/12/2021", {2022, 0}));
    EXPECT_FALSE(ValidarFecha("AAAAMMDD", "20311231", {0, 2030}));
    EXPECT_EQ(DiasDelMes(2), 28);
    // A month outside 1 to 12 gives 30 and no error, so the caller has to check the month itself.
    EXPECT_EQ(DiasDelMes(13), 30);
}

TEST(EsValorVacio, NullAndBlankTexts) {
    EXPECT_TRUE(EsValorVacio(db::Value::null()));
    EXPECT_TRUE(EsValorVacio(db::Value("   ")));
    EXPECT_FALSE(EsValorVacio(db::Value(" a ")));
    // A numeric zero is a value; only null and texts made of blanks count as empty.
    EXPECT_FALSE(EsValorVacio(db::Value(0)));
}

}  // namespace
}  // namespace forms
