#pragma once
// The save of one chequebook, in one transaction of the write connection: an addition
// (Alta_ChequeraFC, or Alta_Chequera on a database without the format column), an edit (the stored
// chequebook removed by Baja_Fisica_Chequera and inserted again with its registration date), or a
// deletion; the format book of a paper chequebook created or reset (ReglasChequeras.h); the audit
// row (Nove_Auditoria "A", "M" or "B", "Chequeras Bancarias").
//
// What the form checked before is checked again inside the transaction, where it counts: the ranges
// of the bank's other chequebooks and the previous chequebook of the format. On PostgreSQL the save
// first locks the bank's row (and the format book's), so that two stations saving chequebooks of one
// bank go one after the other and the second sees the first one's chequebook; on SQLite the save
// holds the only write lock.
#include "data/Session.h"
#include "treasury/library/ReglasChequeras.h"

#include <cstdint>
#include <string>

namespace treasury {

enum class OperacionChequera { Alta, Modificacion, Baja };

struct DatosChequera {
    ClaveChequera clave;     // the chequebook as typed (bank, first and last number, trimmed)
    ClaveChequera guardada;  // the stored chequebook (edit and deletion)
    std::string cuenta;
    std::string fechaIngreso;  // "dd/mm/yyyy": the session's date for an addition, the stored one for an edit
    std::uint8_t claseValor = 2;
    std::uint8_t claseCheque = 0;  // 0 normal, 1 deferred
    std::int32_t formato = 0;      // 0: none chosen
};

// The audit row's text: bank, account, first and last number joined by "-".
std::string InformacionAuditoriaChequera(const DatosChequera& d);

// Runs the save. True when committed. False when a step of the save protocol failed (its box was
// shown) and everything was rolled back. A rule the save finds broken raises RechazoChequera with
// the user's message; any other error is raised as it came; both after the rollback.
bool GrabarChequera(data::Session& s, OperacionChequera operacion, const DatosChequera& d,
                    const std::string& saltoLinea);

}  // namespace treasury
