/*
 * Builds a station from a host and a session with its own connections, and checks the host when
 * the station ends. The session keeps using the host it was given, so the host has to outlive it.
 */
#include "tests/support/Estacion.h"

#include "data/Grabacion.h"

#include <gtest/gtest.h>

namespace prueba {

ui::MsgResult HostEstacion::showMessage(const ui::MessageBox& box) {
    // Needs both the preset answer and the exact title; any other box goes on to the scripted host
    // and then to `alMostrar`.
    if (respuestaBloqueo && box.title == kCajaBloqueo) {
        ++cajasBloqueo;
        return *respuestaBloqueo;
    }
    ui::MsgResult r = ui::TestHost::showMessage(box);
    if (alMostrar) alMostrar(box);
    return r;
}

void iniciarSesion(data::Session& s, const db::ConnectionString& cs, const std::string& usuario,
                   const std::string& maquina) {
    s.GLO_Conexion = cs.text();
    s.Graba_conexion = db::open(cs);
    s.conexion = db::open(cs);
    s.GLO_ConexionADO = db::open(cs);
    s.GLO_Usuario = usuario;
    s.GLO_UsuarioBloqueo = usuario;
    s.GLO_NombrePC = maquina;
    data::AtenderEsperasDeEstacion(s, *s.Graba_conexion);
}

std::unique_ptr<data::Session> sesionIniciada(ui::Host& host, const db::ConnectionString& cs,
                                              const std::string& usuario, const std::string& maquina) {
    auto s = std::make_unique<data::Session>(host);
    iniciarSesion(*s, cs, usuario, maquina);
    return s;
}

Estacion::Estacion(const db::ConnectionString& cs, const std::string& usuario, const std::string& maquina)
    : s(sesionIniciada(host, cs, usuario, maquina)) {}

Estacion::~Estacion() {
    if (s) s->Graba_conexion.reset();  // boxes of an open save are shown while the host still lives
    // The streamed front() is evaluated only when the check fails, so it never runs on an empty
    // list.
    EXPECT_TRUE(host.failures().empty()) << host.failures().front();
}

}  // namespace prueba
