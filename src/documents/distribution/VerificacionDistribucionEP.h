#pragma once
// The own-farm distribution checked against the document's accounting grid before a save (the received
// voucher, the canje and the manual journal entry alike): every row of a bridge account is distributed
// whole on its own account with the voucher of its side, no other row is, and the distributed total
// equals the bridge rows' total. Each document gives its rows, its list of lines and the voucher codes
// of its two sides; option 151 then says what a missing or different distribution asks.
#include "business/CuentaContable.h"
#include "data/Session.h"
#include "data/globals/Tesoreria.h"
#include "platform/db/Value.h"
#include "platform/ui/Host.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace documents {

inline constexpr std::int32_t kEPNoPuente = 186, kEPSinDistribucion = 187, kEPSignoCruzado = 188,
                              kEPOtraCuenta = 189, kEPOtroImporte = 190;

// A row of the accounting grid as typed: its ledger account (the internal 35-character form), its
// amount (none when not a number) and its side.
struct FilaContableEP {
    std::string cuenta;
    std::optional<db::Currency> monto;
    std::string lado;
};

struct ReglasDistribucionEP {
    // Whether an internal account is a bridge of own farms.
    std::function<bool(const std::string&)> esPuente;
    // The code of the "DI" voucher a line must carry on a row of side "D" and of side "H".
    std::string codigoDebe, codigoHaber;
    business::FormatoCuenta formato;
};

// The check's finding: 0 valid, or 186 to 190 with the account shown with dots (or "TOTAL GENERAL
// DISTRIBUIDO") and the grid row (1 to the rows given) it names.
struct ResultadoDistribucionEP {
    std::int32_t codigo = 0;
    std::string cuenta;
    int fila = 0;
};

// `filas` are the grid's rows (row j is filas[j - 1]), of which the first `enUso` are in use; a line
// may name a row past those (its account is still read there) and a line of row 0 belongs to no row.
ResultadoDistribucionEP VerificarDistribucionEP(const std::vector<FilaContableEP>& filas, int enUso,
                                                const std::vector<data::DistribucionEP>& lineas,
                                                const ReglasDistribucionEP& reglas);

// The message of a finding (186 to 190), before the account.
std::string MensajeDistribucionEP(std::int32_t codigo);

// Behaviour option 49 "1" of the installation switches the own-farm checks off.
bool DistribucionEPDesactivada(data::Session& s);

// A supervisor's consent: the operator is one, or a supervisor signs in the dialog (its password is
// checked there and kept nowhere).
bool AutorizaSupervisor(data::Session& s);

// "Distribución Explotaciones": the user may go on with the finding `mensaje` (OK) or correct it.
bool ConfirmarDistribucionEP(ui::Host& host, const std::string& mensaje);

// What option 151 (`opcion`) makes of a finding other than 0.
enum class DecisionDistribucionEP {
    Aceptada,   // the user went on
    Rechazada,  // refused: the caller shows the finding
    Cancelada,  // the user declined, or no supervisor consented: refused with nothing more said
};
// "2" accepts everything; a missing distribution or a different amount (187, 190) is asked with "1",
// asked after a supervisor's consent with "0" or nothing, refused with any other value; the other
// findings are refused.
DecisionDistribucionEP DecidirDistribucionEP(data::Session& s, const std::string& opcion,
                                             const ResultadoDistribucionEP& r);

}  // namespace documents
