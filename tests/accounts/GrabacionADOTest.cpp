// The short saves of the account master's catalogue forms (GrabacionADO.h) on both engines: what an
// error raised inside one names in its box (the place, whatever an earlier save of the session left
// named, and the engine's words of this error, not an earlier one's), and that the save's rows go with it.
#include "accounts/posting/GrabacionADO.h"
#include "platform/db/Error.h"
#include "tests/accounts/Catalogos.h"

#include <string>

namespace {

using db::Value;

class GrabacionADO : public cuentastest::Catalogos {};
ORV_ON_BOTH_ENGINES(GrabacionADO);

TEST_P(GrabacionADO, AnErrorNamesItsStepOrElseTheSavesPlaceAndWritesNothing) {
    struct Caso {
        const char* que;
        const char* anterior;  // what an earlier save of the session left named
        const char* paso;      // the step the error is raised in (none: outside every step)
        const char* nombrado;  // the place the box and the session name
    };
    const Caso casos[] = {
        {"inside a step", "", "GrabarAlta", "GrabarAlta"},
        {"outside every step", "", nullptr, "SCMDGrabar"},
        // An earlier save's step is not this one's: the box names this save's own.
        {"inside a step, after another save's failure", "Alta_Agrupaciones", "GrabarModificacion",
         "GrabarModificacion"},
        {"outside every step, after another save's failure", "Alta_Agrupaciones", nullptr, "SCMDGrabar"},
    };
    std::int32_t codigo = 10;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        s().ProcesoGrabacion = c.anterior;
        host_.expectMessage(std::string("Ha Ocurrido un Error al Intentar Grabar en:  ") + c.nombrado + "\r",
                            ui::MsgResult::OK);
        const bool grabado = accounts::GuardarADO(s(), "SCMDGrabar", [&] {
            s().GLO_ConexionTransaccion->execute(
                "INSERT INTO MAESTROCUENTASCLASIF (MCC_CODIGO, MCC_DESCRIPCION) VALUES (?, 'Acopios')",
                {Value(++codigo)});
            const auto falla = [&]() -> bool {
                throw db::Error(db::ErrorKind::General, "falla de prueba " + std::to_string(codigo));
            };
            return c.paso ? accounts::EnPaso(s(), c.paso, falla) : falla();
        });
        EXPECT_FALSE(grabado);
        ASSERT_NE(host_.lastMessage(), nullptr);
        const std::string dicho = host_.lastMessage()->text + "\n" + host_.lastMessage()->detail;
        EXPECT_NE(dicho.find("falla de prueba " + std::to_string(codigo)), std::string::npos) << dicho;
        // These saves have no internal number of their own.
        EXPECT_NE(dicho.find("\rError Interno: 0\r"), std::string::npos) << dicho;
        EXPECT_EQ(s().ProcesoGrabacion, c.nombrado);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM MAESTROCUENTASCLASIF"), 0);
        EXPECT_EQ(host_.pendingAnswers(), 0u);
    }
}

}  // namespace
