#pragma once
// Replacing a tax roll and updating the accounts' groups from it, all or nothing, shared by the three
// roll imports (MFRMDn7007ActualizacionAlicuota, MFRMDn4212, MFRMDn93913CABA).
//
// Rolls in the company database: one save transaction holds the emptying of the roll, its load and
// CUIT index, the log of the workstation (LST_DN4212), the comparison of every account, the account
// updates and the audit row. Rolls in the database "Padrones" (behaviour option 137 "1"), which cannot
// share that transaction: the file is loaded into a staging copy there, the comparison, the updates, the
// log, the audit and the record of the pending replacement (PADRONESREEMPLAZOS) run in the company
// transaction reading the staging rows, and the staging copy replaces the roll after that commit. A
// failure before that leaves the previous roll and every account as they were. A replacement that
// fails or is cut short after it keeps the staging copy and its record: the next import of the roll,
// or the next start of the program (CompletarReemplazosPadron), completes it first, so that the roll
// and the accounts always agree.
//
// A file that is missing, a folder, unreadable, or without one data line (empty, or blank lines
// only: what a failed download leaves) is refused before anything is touched.
#include "data/Session.h"
#include "vouchers/tax_rolls/CargaPadron.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace vouchers {

enum class TipoActualizacion {
    PercepcionARBA,
    RetencionARBA,
    MonotributoLocal,
    Agropecuario,
    PercepcionCABA,
    RetencionCABA
};

// The roll's layout, log kinds ("MODIF" / "NOEXIST" + the kind), audit table and report kind.
const DisenoPadron& DisenoDe(TipoActualizacion t);
std::string TipoListado(TipoActualizacion t);  // "70070", "70071", "1821", "4212", "939130", "939131"

// An account as the comparison reads it.
struct CuentaPadron {
    std::int16_t uen = 0;
    std::int32_t codigo = 0;
    std::string razonSocial;
    std::string cuit;
    std::int16_t situacionIva = 0;
    std::int16_t percIIBB = 0, retIIBB = 0, retAgrop = 0, percCaba = 0, retCaba = 0;
};

// The roll row of a CUIT (the columns the comparison uses).
struct FilaPadron {
    std::int16_t grupo = 0, grupoPerc = 0, grupoRet = 0;
    std::string alicuotaPerc, alicuotaRet, tipoContrib;
};

// What the comparison does with one account.
struct DecisionCuenta {
    bool actualiza = false;    // log it and call the update
    bool sinRegistro = false;  // counted as not in the roll (else as processed when it updates)
    std::string tipoLog;       // "MODIF70070" ...
    std::int16_t anterior = 0, nuevo = 0;
    std::int16_t perc = 0, ret = 0, tipoContrib = 0;  // the update's arguments (per roll)
};
DecisionCuenta DecidirCuenta(TipoActualizacion t, const CuentaPadron& c,
                             const std::optional<FilaPadron>& fila);

// The CABA group of a rate ("P" perception, any other kind withholding), compared as decimals; a rate
// not in the table (or no number) gives `porDefecto`.
std::int16_t ObtenerGrupoAlicuota(std::string_view tipo, std::int16_t porDefecto, std::string_view alicuota);

struct ResultadoActualizacion {
    std::int32_t procesadas = 0;
    std::int32_t sinRegistro = 0;
};

// Why an update failed, by where: before the comparison (the file, the roll database), the file's
// lines, the comparison with the log and audit, or the swap of a separate roll after the commit.
class ErrorActualizacion : public std::runtime_error {
  public:
    enum class Etapa { Incorporacion, Lectura, Proceso, Reemplazo };
    ErrorActualizacion(Etapa etapa, std::int32_t numero, const std::string& descripcion,
                       std::string detalle = {}, std::int64_t linea = 0);
    Etapa etapa;
    std::int32_t numero;
    std::string descripcion;
    std::string detalle;  // the engine's words
    std::int64_t linea;   // Lectura: the refused line
};

struct PedidoActualizacion {
    TipoActualizacion tipo;
    std::filesystem::path archivo;
    std::string informacion;              // the audit row's text
    std::string nombreBase = "Padrones";  // the roll database (option 137 "1")
    // Each account in turn: its position from 1, the total, "Procesando: uen-code-name".
    std::function<void(std::int32_t, std::int32_t, const std::string&)> avance;
    // Rolls apart: called inside the replacement's transaction, the old roll dropped and the new one
    // not yet committed (the tests end the program there).
    std::function<void()> alReemplazar;
};

// The comparison, the log, the account updates and the audit row over the roll as it stands in the
// company database, in one transaction (the update without its load).
ResultadoActualizacion CompararPadron(data::Session& s, const PedidoActualizacion& pedido);

// The whole update. Raises ErrorActualizacion; a box the gateway showed comes first.
ResultadoActualizacion ActualizarPadron(data::Session& s, const PedidoActualizacion& pedido);

// For the start of the program: completes every replacement of a separate roll that a run left
// pending. False after its box when one could not be completed (its record stays for the next try).
bool CompletarReemplazosPadron(data::Session& s);

}  // namespace vouchers
