#pragma once
// The forms library's state and services: the library-wide values set at start-up, the error
// message every operation shows, and the table of registered forms. One Libreria serves one
// ui::Host (the program has one; every test makes its own), so no state outlives its session.
#include "platform/db/Connection.h"
#include "platform/db/Value.h"
#include "platform/ui/Form.h"
#include "platform/ui/Host.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace forms {

struct RegistroFormulario;

// A form that uses the library: its registry slot and, for forms without an entry, the two
// validation flags. Forms derive from it; the library also serves plain ui::Form objects.
class Formulario : public ui::Form {
  public:
    using ui::Form::Form;
    // A form unloaded by code and gone without its exit handler still holds its entry: it is released
    // here as the exit handler would, and an entry kept under a later one no longer names the form,
    // so that no entry outlives its form.
    ~Formulario() override;
    std::int16_t fare = 0;
    bool EstadoError = false;
    bool EstadoEsc = false;
};

class Libreria {
  public:
    explicit Libreria(ui::Host& host);
    ~Libreria();
    Libreria(const Libreria&) = delete;
    Libreria& operator=(const Libreria&) = delete;

    // The library serving a host; nullptr when none was created for it.
    static Libreria* de(const ui::Host& host);
    ui::Host& host() const { return host_; }

    std::string GLO_CrLf = "\r\n";
    db::Value GLO_Nulo;
    std::string GLO_UsuarioBloqueo;
    std::unique_ptr<db::Connection> Graba_conexion;

    std::vector<RegistroFormulario> TablaFormularios;  // slot n is element n-1

    // What ends the session after a fatal grid fault: the record locks of the lock owner are
    // released (the lock layer sets it; skipped for an empty owner), then the program ends
    // (std::exit when unset).
    std::function<void(const std::string& usuario)> IEDesbloquearUsuario;
    std::function<void()> TerminarPrograma;

  private:
    ui::Host& host_;
};

// Library start-up (the main menu calls it once): the line break, the null value, the lock owner
// and a write connection of its own opened from the session's connection text.
void InicializarLibreria(Libreria& lib, const std::string& GLO_Usuario, const std::string& GLO_Conexion);

// The error number shown in the library's messages for an exception.
int NumeroError(const std::exception& e);
// "Numero: <n>", a line break and the description, with the error icon and "Mensaje de Error".
// `prefijo` names the operation where the message does ("CMAsignaControl_"). A row already stored
// under the key a write gave (a unique violation) is "Registro Existente" instead: the program's words
// and that nothing was saved, with no number or prefix, and the error is marked told (db::Error::told),
// so that a step's box and its save's show it once; a record another station holds (db::LockTimeout) is
// the save's refusal of data::AvisarRegistroTomado, told once the same way; a told error, or a refusal
// its box told (data::GrabacionRehusada), shows nothing.
void MostrarError(ui::Host& host, const std::exception& e, std::string_view prefijo = "");

// Runs an operation that handles its own errors: on an exception the message is shown and the
// operation's error result returned. Test-host failures pass through untouched. The prefix is a view:
// the grids' cell reads and writes run here thousands of times a load and never build it.
template <class T, class F>
T ConManejoError(ui::Host& host, T siError, F&& operacion, std::string_view prefijo = "") {
    try {
        return operacion();
    } catch (const std::exception& e) {
        MostrarError(host, e, prefijo);
        return siError;
    }
}

// The question a form asks before it closes on what the user typed and did not save: Yes leaves,
// No (the default button) stays. The caller decides where the focus goes when it stays.
ui::MsgResult PreguntarDescartarModificaciones(ui::Host& host);
inline bool ConfirmarDescartarModificaciones(ui::Host& host) {
    return PreguntarDescartarModificaciones(host) == ui::MsgResult::Yes;
}

// Panel 3 of the background window's status bar (`MFRMFondo.sb`); "" clears it. Errors ignored.
void MostrarMensajeEstado(ui::Host& host, const std::string& texto = "");

}  // namespace forms
