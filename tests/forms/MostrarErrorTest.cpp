// The library's error box: "Numero: " and the words of what failed; a row already stored under the key a
// write gave told once, whichever steps it is raised again through, in the program's words; a refusal a
// box told already shows nothing.
#include "data/Grabacion.h"
#include "forms/Libreria.h"
#include "platform/db/Error.h"
#include "platform/ui/TestHost.h"

#include <exception>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

TEST(MostrarError, ARowAlreadyStoredIsToldOnceAndARefusalToldAlreadyNotAtAll) {
    const std::string repetida =
        "La cuota 1 del comprobante CT FACT A 3-77 del 05/03/2024 ya está en la cuenta corriente 1-1004: su "
        "número está repetido.";
    struct Caso {
        const char* nombre;
        std::shared_ptr<const std::exception> error;
        std::string texto, titulo;  // "" when nothing is shown
    } casos[] = {
        {"a procedure's words for a repeated row",
         std::make_shared<db::ProcedureRefusal>(db::ErrorKind::UniqueViolation, repetida, "Alta_Iectasctes"),
         repetida + "\r\nNo se grabó nada.", "Registro Existente"},
        {"the engine's duplicate key",
         std::make_shared<db::DuplicateKey>("UNIQUE constraint failed: IECTASCTES.DEU_CUOTA", "IECTASCTES"),
         "Ya existe un registro grabado con la misma identificación en la tabla IECTASCTES.\r\nNo se grabó "
         "nada.",
         "Registro Existente"},
        {"a unique violation without its table",
         std::make_shared<db::Error>(db::ErrorKind::UniqueViolation, "duplicate key value"),
         "Ya existe un registro grabado con la misma identificación.\r\nNo se grabó nada.",
         "Registro Existente"},
        {"a refusal its box told",
         std::make_shared<data::GrabacionRehusada>(3, "No se obtuvo el número del asiento"), "", ""},
        {"any other failure", std::make_shared<db::Error>(db::ErrorKind::General, "syntax error"),
         "MFRMFacturaVarios_ActCtasCtes_Numero: 40002", "Mensaje de Error"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        ui::TestHost host;
        if (!c.texto.empty()) host.expectMessage(c.texto, ui::MsgResult::OK, c.titulo);
        // The step's box, then its save's, as a save's step raises its error again.
        forms::MostrarError(host, *c.error, "MFRMFacturaVarios_ActCtasCtes_");
        if (!c.texto.empty() && c.titulo == "Mensaje de Error")
            host.expectMessage("Numero: 40002", ui::MsgResult::OK, c.titulo);
        forms::MostrarError(host, *c.error);
        EXPECT_EQ(host.pendingAnswers(), 0u);
        EXPECT_EQ(host.messages().size(), c.texto.empty() ? 0u : c.titulo == "Mensaje de Error" ? 2u : 1u);
        if (c.titulo == "Registro Existente") {
            EXPECT_EQ(host.messages().front().box.text, c.texto);
        }
    }
}

}  // namespace
