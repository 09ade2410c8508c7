#include "forms/Libreria.h"

#include "data/Bloqueos.h"
#include "data/Errores.h"
#include "data/Grabacion.h"
#include "forms/RegistroFormulario.h"
#include "platform/db/Error.h"
#include "platform/ui/Control.h"
#include "platform/ui/Form.h"

#include <map>
#include <stdexcept>

namespace forms {
namespace {
std::map<const ui::Host*, Libreria*>& bibliotecas() {
    static std::map<const ui::Host*, Libreria*> porHost;
    return porHost;
}
}  // namespace

Libreria::Libreria(ui::Host& host) : host_(host) {
    auto [it, nueva] = bibliotecas().emplace(&host, this);
    if (!nueva) throw std::logic_error("the host already has a forms library");
}

Libreria::~Libreria() {
    bibliotecas().erase(&host_);
}

Libreria* Libreria::de(const ui::Host& host) {
    auto it = bibliotecas().find(&host);
    return it == bibliotecas().end() ? nullptr : it->second;
}

void InicializarLibreria(Libreria& lib, const std::string& GLO_Usuario, const std::string& GLO_Conexion) {
    lib.GLO_CrLf = "\r\n";
    lib.GLO_Nulo = db::Value::null();
    lib.GLO_UsuarioBloqueo = GLO_Usuario;
    // Saves write through a connection of their own, so that a browse reading on the login's
    // connection never shares a transaction with them.
    lib.Graba_conexion = db::open(GLO_Conexion);
}

int NumeroError(const std::exception& e) {
    // A run-time error keeps its own number (a procedure's return among them).
    if (auto* propio = dynamic_cast<const config::ErrorEjecucion*>(&e)) return propio->numero();
    // The numbers the forms' messages have always carried for these failures.
    if (dynamic_cast<const std::out_of_range*>(&e)) return 9;       // subscript out of range
    if (dynamic_cast<const std::invalid_argument*>(&e)) return 13;  // type mismatch
    if (dynamic_cast<const std::overflow_error*>(&e)) return 6;     // overflow
    if (dynamic_cast<const ui::NoSuchControl*>(&e)) return 340;     // control array element missing
    if (auto* d = dynamic_cast<const db::Error*>(&e)) return d->engineCode() ? d->engineCode() : 40002;
    return 5;  // invalid procedure call or argument
}

void MostrarError(ui::Host& host, const std::exception& e, std::string_view prefijo) {
    // A refusal its own box has told: the save it ends says nothing more.
    if (dynamic_cast<const data::GrabacionRehusada*>(&e)) return;
    const auto* bd = dynamic_cast<const db::Error*>(&e);
    if (bd && bd->told()) return;
    // A record another station holds: the save's refusal in the program's words, as every save tells it.
    if (data::AvisarRegistroTomado(host, e)) return;
    data::PalabrasError p = data::PalabrasDe(e);
    if (bd && bd->isUniqueViolation()) {
        // A row already stored under the key a step wrote is a plain condition, not an internal error:
        // told once, in the program's words (what was met, and that nothing was saved), whichever step
        // or save it is raised again through.
        host.msgBox(data::ConNadaGrabado(p.propias.empty() ? data::TextoClaveRepetida({}) : p.propias),
                    ui::msg::Exclamation, "Registro Existente", p.delMotor);
        bd->markTold();
        return;
    }
    host.msgBox(std::string(prefijo) + "Numero: " + std::to_string(NumeroError(e)) + p.tras("\r\n"),
                ui::msg::Critical, "Mensaje de Error", p.delMotor);
}

void MostrarMensajeEstado(ui::Host& host, const std::string& texto) {
    try {
        for (ui::Form* form : host.forms()) {
            if (form->name() != "MFRMFondo") continue;
            if (auto* sb = dynamic_cast<ui::StatusBar*>(form->findControl("sb"))) {
                if (sb->panelCount() >= 3) sb->setPanelText(3, texto);
            }
            form->refresh();
            return;
        }
    } catch (const std::exception&) {
        // The status line is a courtesy: nothing may stop the caller for it.
    }
}

ui::MsgResult PreguntarDescartarModificaciones(ui::Host& host) {
    return host.msgBox("Está seguro que desea descartar las modificaciones..?",
                       ui::msg::YesNo + ui::msg::Question + ui::msg::DefaultButton2, "Atención");
}

}  // namespace forms
