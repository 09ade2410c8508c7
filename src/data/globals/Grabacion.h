#pragma once
// The session's globals of the save protocol on the write connection: the connections, the write
// being prepared, its outputs and the last run-time error.
#include "data/rdoQuery.h"
#include "platform/db/Connection.h"
#include "platform/db/Value.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace data {

// The last run-time error (`Err`): what the save error box shows after "Error: (". The program's
// own words are its Description; an engine's words are its Detalle (the box's detail).
struct ErrorVB {
    std::int32_t Number = 0;
    std::string Description;
    std::string Detalle;
    // The step gave up waiting for a record another station holds (db::LockTimeout): the save's box
    // is the lock's, not an internal error's.
    bool RegistroTomado = false;
    // The step met a row already stored under the same key (db::DuplicateKey, or a procedure's own
    // refusal of one): the save's box says so, naming the step and the table.
    bool ClaveRepetida = false;
    std::string Procedimiento;  // the stored procedure whose statement met it, when known
    // A box has told the user already (a refusal a numerator or a book told, a row already stored told
    // by a step's box): the save error box tells nothing more.
    bool Avisado = false;
    void Clear() {
        Number = 0;
        Description.clear();
        Detalle.clear();
        RegistroTomado = false;
        ClaveRepetida = false;
        Procedimiento.clear();
        Avisado = false;
    }
};

struct GlobalesGrabacion {
    std::unique_ptr<db::Connection> conexion;              // the read connection
    std::unique_ptr<db::Connection> Graba_conexion;        // the write connection and its save transactions
    rdoQuery ElQuery;                                      // the write being prepared
    rdoQuery ElQueryMerma;                                 // the grain-shrink calculation's own query
    std::vector<db::Value> ParametrosSalida{db::Value{}};  // outputs of Grabar, from element 0
    db::Value IdentificacionGrabada;
    bool ResultadoGrabacion = false;
    ErrorVB Err;
    // Failed steps of the protocol so far (TransaccionGrabacion refuses to commit after one).
    std::uint64_t PasosFallidos = 0;
};

}  // namespace data
