#pragma once
// The session: every value the original kept in global variables for the life of one run, held in
// one object with the globals' own names. The program creates one at start-up; each test creates
// its own, so nothing leaks from one test into another and two sessions can live side by side.
//
// Areas that need more of the original's globals add them here, grouped with their kind, under
// the same names (the login adds the company, user and parameter records; the forms library its
// own state in forms::Libreria). Keep it one plain struct: members are read and written directly,
// as the globals were.
#include "data/CLS_SQLADO.h"
#include "data/rdoQuery.h"
#include "platform/db/Catalogue.h"
#include "platform/db/Connection.h"
#include "platform/db/Value.h"
#include "platform/ui/Host.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace data {

// The last run-time error (`Err`): what the save error box shows after "Error: (".
struct ErrorVB {
    std::int32_t Number = 0;
    std::string Description;
    void Clear() {
        Number = 0;
        Description.clear();
    }
};

// The parameter row IEPARAMETROS (`GLO_ParametrosIE`); the parameters' loader fills the rest.
struct ParametrosIE {
    std::string PAR_GEN_FECHASINI;  // the empty date, as "yyyymmdd" text
};

struct Session {
    explicit Session(ui::Host& host) : host(host), GLO_SQLADO(*this) {}
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Message boxes, forms and timers of this session.
    ui::Host& host;
    // The stored procedures the session calls (the program's catalogue unless a test gives one).
    const db::Catalogue* Catalogo = &db::Catalogue::global();

    // ---- program and workstation
    std::string GLO_Subsistema;  // the module name: the application title
    std::string GLO_NombrePC;    // the computer name, upper case
    db::Value GLO_Respuesta;     // the shared answer (also the login result: true after a good login)
    // The support line shown by the save error boxes (a setting; see kTelefonoSoportePorDefecto).
    std::string TelefonoSoporte{kTelefonoSoportePorDefecto};

    // ---- company, UEN, user and dates (filled by the login)
    std::string GLO_Empresa;
    std::int16_t GLO_CodigoUEN = 0;  // the installation's own UEN
    std::int16_t GLO_UenProceso = 0;  // the UEN being processed
    std::string GLO_Usuario;
    db::DateTime GLO_FechaResto;  // the session's general date
    db::DateTime GLO_FechaCaja;   // the session's cash date
    ParametrosIE GLO_ParametrosIE;
    db::Value GLO_Nulo;  // the database null

    // ---- database gateway and its connections
    CLS_SQLADO GLO_SQLADO;
    std::string GLO_Conexion;  // the company's connection text ("engine=...;...")
    ConexionADO GLO_ConexionADO;          // reads, and writes outside a save
    ConexionADO GLO_ConexionTransaccion;  // the ADO save in progress, between Begin and Commit/Rollback
    // The stored-procedure call being prepared (entries from 1; entry 0 is never used).
    std::vector<ArgumentoSP> GLO_ArgumentosSP{ArgumentoSP{}};
    std::int32_t GLO_CantArgumentosSP = 0;
    // Before the call: the argument index of each output; after it, the output values (from 1).
    std::vector<db::Value> GLO_RetornosSP{db::Value{}};
    std::int32_t GLO_CantRetornoSP = 0;
    // What is being saved: shown by the save error boxes.
    std::string ProcesoGrabacion;

    // ---- save protocol on the write connection
    std::unique_ptr<db::Connection> conexion;        // the read connection
    std::unique_ptr<db::Connection> Graba_conexion;  // the write connection and its save transactions
    rdoQuery ElQuery;                   // the write being prepared
    rdoQuery ElQueryMerma;              // the grain-shrink calculation's own query
    std::vector<db::Value> ParametrosSalida{db::Value{}};  // outputs of Grabar, from element 0
    db::Value IdentificacionGrabada;
    bool ResultadoGrabacion = false;
    ErrorVB Err;
    // Failed steps of the protocol so far (TransaccionGrabacion refuses to commit after one).
    std::uint64_t PasosFallidos = 0;

    // ---- end of the program
    // The original's End: code that shows a modal form checks `Finalizado` when it returns and
    // stops. `AlFinalizar` (set by the program) ends the event loop with the exit code.
    bool Finalizado = false;
    int CodigoSalida = 0;
    std::function<void(int codigo)> AlFinalizar;
    // Marks the session ended, hides every open form (their modal loops return) and calls AlFinalizar.
    void FinalizarPrograma(int codigo = 0);
};

}  // namespace data
