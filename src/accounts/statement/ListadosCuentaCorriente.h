#pragma once
// What the account statements' prints and actions hand to other areas, written once for the account
// statement and its freight twin: the statement listing's typed arguments, the pending-documents and
// obligations listings' arguments, the session's document key for a new adjustment note, and the
// openers of the note, opening-balance, cereal and pending-service forms for the account shown.
#include "data/Session.h"
#include "platform/db/RecordSet.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"
#include "reports/CampoVB.h"
#include "reports/Reportes.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace accounts {

// The statement listing and its arguments in order: List_ResumenCuenta (UEN, account, from, to,
// grouping range, issue ceiling, currency, basis) or, discriminated (moneda -1),
// List_ResumenCuentaPorMonedas (the same without the currency). A local statement (moneda 0) names
// the local currency `monedaPesos`.
struct ListadoResumen {
    std::string procedimiento;
    reports::ColeccionCampos valores;
};
ListadoResumen ArgumentosResumenCuenta(std::int16_t uen, std::int32_t cuenta, const db::DateTime& desde,
                                       const db::DateTime& hasta, std::int32_t agrupacion,
                                       const db::DateTime& topeCbte, std::int16_t moneda,
                                       std::int16_t monedaPesos, const std::string& base);

// List_Pendientes of one account: kind ("R", "F", "C"), side ("NV", "NP"), from `inicio` (yyyymmdd)
// to 31/12/2100; `origen` is "B" for the account statement and "A" for the freight statement.
reports::ColeccionCampos ArgumentosPendientes(const std::string& tipo, const std::string& lado,
                                              std::int16_t uen, std::int32_t cuenta,
                                              const std::string& inicio, const std::string& origen);

// List_SaldosVencimientos of one account in `moneda`.
reports::ColeccionCampos ArgumentosObligaciones(std::int16_t uen, std::int32_t cuenta, std::int32_t moneda);

// The session's document key for a new note of the account statements: a sales note starts with its
// voucher code in GLO_ComprobanteAIngresar, a purchase note with it in GLO_CodigoComprobante.
void PrepararNotaAjuste(data::Session& s, const std::string& codigo, bool venta);

// The UEN typed in a statement's UEN field: nothing when it exists; otherwise the one chosen in the UEN
// lookup (0 when none), opened in mode "S" with GLO_Modo put back to `modo`. A failed read raises.
std::optional<std::int16_t> UenElegidaResumen(data::Session& s, ui::Form& llamador, std::int16_t uen,
                                              const std::string& modo);

// The account of a statement's account fields: its record when it exists; otherwise the account chosen
// in the account lookup (`uen` and `cuenta` take it, `elegida` is set), read again. An empty record set
// when none is chosen or the chosen one is gone. A failed read raises.
db::RecordSet CuentaElegidaResumen(data::Session& s, const std::string& modo, std::int16_t& uen,
                                   std::int32_t& cuenta, bool& elegida);

// Leaving a statement's UEN field: a UEN that does not exist becomes the one chosen in the lookup
// (UenElegidaResumen). The field is never refused: a failed read (the gateway reported it) leaves it.
void TomarUenResumen(data::Session& s, ui::Form& llamador, ui::IntegerBox& uen, const std::string& modo);

// A statement's "Buscar": from the highlighted row on (past the row found last, `filaBuscada`), the
// first row whose column `columna` holds `buscado` in any letter case becomes the highlighted and
// selected row and `filaBuscada`; false when no row below holds it.
bool BuscarFilaResumen(ui::Grid& g, int columna, const std::string& buscado, int& filaBuscada);

// The number a statement's number field holds (0 when empty or not a number).
std::int32_t EnteroCampoResumen(const ui::Edit& e);

// Leaving a statement's account field: the account of the UEN and account fields, or the one chosen
// in the lookup (both fields then show it), into `maestro`, `uenCuenta` and `codigoCuenta`. False
// when there is none, or it is a secure account (negative classifier) and `autorizaSegura` refuses
// it (asked with the account's numbers already taken). A failed read raises.
bool TomarCuentaResumen(data::Session& s, const std::string& modo, ui::IntegerBox& uen,
                        ui::IntegerBox& cuenta, db::RecordSet& maestro, std::int16_t& uenCuenta,
                        std::int32_t& codigoCuenta, const std::function<bool()>& autorizaSegura);

// The account a statement shows, as it hands it to the forms it opens (itself the caller): the UEN,
// account and name as shown, and the account's numbers.
struct CuentaMostrada {
    data::Session& s;
    ui::Form& llamador;
    std::string uen, cuenta, nombre;
    std::int16_t uenCuenta = 0;
    std::int32_t codigoCuenta = 0;
};

// The adjustment note `formulario` for the account, with the session's key for a new note; a form
// nobody registered yet says so, changes nothing of the session and gives false. GLO_Modo is left as
// the note set it: the caller puts its own back.
bool AbrirNotaAjuste(const CuentaMostrada& c, const char* formulario, const std::string& codigo, bool venta);

// The opening-balance form in `modo` ("A", or "M"/"B" on the instalment `cuotaElegida`).
void AbrirSaldoApertura(const CuentaMostrada& c, const std::string& modo, const std::string& sufijo,
                        std::int16_t cuotaElegida);

// The account's cereal movements of `tipoMovimiento`, in mode "C"; false (nothing changed) until
// that form is registered.
bool AbrirCtaCteCereal(const CuentaMostrada& c, std::int16_t tipoMovimiento);

// The account's services pending to be invoiced.
void AbrirServiciosPendientes(const CuentaMostrada& c);

// Runs a listing owned by another area into its report, previewed under `titulo`; until that area
// registers the listing the action is not available yet. The arguments are typed values: the
// catalogue runs the call with them, never as SQL.
void ImprimirListadoCuenta(data::Session& s, ui::Host& host, reports::Reportes& r, const std::string& titulo,
                           const char* listado, const std::string& archivo,
                           const reports::ColeccionCampos& valores);

// List_Pendientes of the account into "Pendientes.rpt", from the installation's PAR_FECHAINICIO_RESTO.
void ImprimirPendientesCuenta(const CuentaMostrada& c, reports::Reportes& r, const std::string& titulo,
                              const std::string& tipo, const std::string& lado, const std::string& origen);

// List_SaldosVencimientos of the account in `moneda` into "saldosvencimientos.rpt"; the report's first
// parameter is the chosen currency entry `elegida` as it is.
void ImprimirObligacionesCuenta(const CuentaMostrada& c, reports::Reportes& r, const std::string& titulo,
                                long elegida, std::int32_t moneda);

}  // namespace accounts
