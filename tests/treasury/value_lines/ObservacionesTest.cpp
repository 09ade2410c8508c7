// The observation memo, opened by name as the documents open it: what comes back from each mode and
// button, the caption, and Enter inside the memo.
#include "forms/Aperturas.h"
#include "tests/treasury/value_lines/DialogosValor.h"
#include "treasury/library/value_lines/IEMFRMObservaciones.h"

#include <functional>
#include <string>

namespace {

using db::Value;
using treasury::IEMFRMObservaciones;

// The CRLF and the accented letter make the comparisons below also cover line breaks and non-ASCII
// text.
const char* const kTexto = "Entrega parcial\r\nSaldo a 30 días";

class Observaciones : public valorestest::BaseDialogoValor<> {
  protected:
    // Unlike abrirDialogo, this returns the text the dialog leaves in the opening's
    // FI_Observaciones, the same property that carried kTexto in. The title goes in as
    // FI_TituloObservaciones.
    std::string abrir(std::uint8_t accion, const std::string& titulo,
                      const std::function<void(IEMFRMObservaciones&)>& usuario) {
        // Registered before the opening, because the handler plays the user while the dialog is
        // modal. It holds usuario by reference, so it must run before abrir returns.
        host().onModal("IEMFRMObservaciones",
                       [&](ui::Form& f) { usuario(dynamic_cast<IEMFRMObservaciones&>(f)); });
        forms::Apertura a{s(), "IEMFRMObservaciones"};
        a.llamador = documento_.get();
        a.propiedades = {{"Action", Value::byte(accion)},
                         {"primeractivacion", Value(true)},
                         {"FI_Observaciones", Value(kTexto)},
                         {"FI_TituloObservaciones", Value(titulo)}};
        // EXPECT rather than ASSERT: a fatal assertion returns without a value, which a function
        // returning a string does not allow.
        EXPECT_TRUE(forms::AbrirFormulario(a));
        EXPECT_EQ(host().pendingAnswers(), 0u);
        return a.resultado["FI_Observaciones"].toText();
    }
};

// Action 4 is the read-only mode; the tests below use 6 for editing.
TEST_P(Observaciones, ReadOnlyModeOffersOnlySalirAndGivesTheTextBack) {
    const std::string vuelta = abrir(4, "Observaciones (RC-X-1-15)", [](IEMFRMObservaciones& d) {
        EXPECT_EQ(d.caption(), "Observaciones (RC-X-1-15)");
        EXPECT_EQ(d.FmemObservaciones.text(), kTexto);
        EXPECT_TRUE(d.FmemObservaciones.readOnly());
        EXPECT_FALSE(d.ScmdGrabar.visible());
        EXPECT_EQ(d.activeControl(), &d.FmemObservaciones);
        d.clickControl(d.ScmdSalir);
    });
    EXPECT_EQ(vuelta, kTexto);
}

// Salir gives back what came in; Aceptar the edited text, also when emptied.
TEST_P(Observaciones, EditModeSalirAndAceptar) {
    struct Caso {
        const char* editado;
        bool acepta;
        std::string vuelta;
    };
    // The first case types "otra cosa" and leaves by Salir, so kTexto is due back; the last
    // accepts an empty memo, so "" must come back and not the original.
    for (const Caso& c : {Caso{"otra cosa", false, kTexto},
                          Caso{"linea 1\r\nlinea 2", true, "linea 1\r\nlinea 2"}, Caso{"", true, ""}}) {
        SCOPED_TRACE(c.editado);
        // With an empty title the caption falls back to plain "Observaciones".
        const std::string vuelta = abrir(6, "", [&](IEMFRMObservaciones& d) {
            EXPECT_EQ(d.caption(), "Observaciones");
            EXPECT_FALSE(d.FmemObservaciones.readOnly());
            EXPECT_TRUE(d.ScmdGrabar.visible());
            EXPECT_EQ(d.ScmdGrabar.caption(), "&Aceptar");
            d.FmemObservaciones.setFocus();
            d.FmemObservaciones.setValue(c.editado);
            d.clickControl(c.acepta ? d.ScmdGrabar : d.ScmdSalir);
        });
        EXPECT_EQ(vuelta, c.vuelta);
    }
}

TEST_P(Observaciones, EnterInsideTheMemoStaysThere) {
    abrir(6, "", [](IEMFRMObservaciones& d) {
        d.FmemObservaciones.setFocus();
        // Key 13 is Enter; focus must neither move on nor trigger a button.
        d.pressKey(13);
        EXPECT_EQ(d.activeControl(), &d.FmemObservaciones);
        d.clickControl(d.ScmdSalir);
    });
}

// TEST_P bodies run only once their suite is instantiated.
ORV_ON_BOTH_ENGINES(Observaciones);

}  // namespace
