#pragma once
// A station: a session connected to the company as after a login, and the host its boxes go to.
//
//   auto ana = estacion("ANA", "PC-ANA");        // EmpresaTest, or Estacion(cs, "ANA", "PC-ANA")
//   ana->host.answer(ui::MsgResult::Retry);
//   data::IEBloquearReg(**ana, ...);
#include "data/Session.h"
#include "platform/db/ConnectionString.h"
#include "platform/ui/TestHost.h"
#include "tests/support/EsperasEstacion.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace prueba {

// The title of the box a lock held by another station shows.
inline constexpr const char* kCajaBloqueo = "Recurso Bloqueado por la Red";

// The test host of a station. A test may act while a box is open (another station releasing its
// lock meanwhile), and may answer every lock box with one button instead of a script.
class HostEstacion : public ui::TestHost {
  public:
    // Runs after each scripted box was answered.
    std::function<void(const ui::MessageBox&)> alMostrar;
    // When set, lock boxes get this button without a script; they are counted, not recorded.
    std::optional<ui::MsgResult> respuestaBloqueo;
    int cajasBloqueo = 0;

    ui::MsgResult showMessage(const ui::MessageBox& box) override;
};

// Leaves a session as a login does: the company's connection text, the read, write and ADO
// connections open, the user (also the lock holder) and the host name. The area's globals (UEN,
// dates, subsystem) are the test's.
void iniciarSesion(data::Session& s, const db::ConnectionString& cs, const std::string& usuario = "",
                   const std::string& maquina = "");
// A new session on `host`, as iniciarSesion leaves it.
std::unique_ptr<data::Session> sesionIniciada(ui::Host& host, const db::ConnectionString& cs,
                                              const std::string& usuario = "",
                                              const std::string& maquina = "");

// One station working on the company: its host and its session.
struct Estacion {
    HostEstacion host;
    std::unique_ptr<data::Session> s;

    Estacion(const db::ConnectionString& cs, const std::string& usuario, const std::string& maquina);
    // Checks that no box went unanswered.
    ~Estacion();
    Estacion(const Estacion&) = delete;
    Estacion& operator=(const Estacion&) = delete;

    data::Session& operator*() { return *s; }
};

}  // namespace prueba
