#pragma once
// Numerators and next numbers.
//
// IEObtenerNumerador advances one of the program's counters under its logical lock and hands the
// number out. Inside a save (the connection in a transaction) the counter's change belongs to the
// save: a rollback returns the number, and two stations are serialised by the database (the row
// is locked FOR UPDATE on PostgreSQL before the logical lock is taken, so the two locks are always
// taken in the same order; SQLite has one writer). Outside a save the counter is read and written
// in a short transaction of its own.
//
//   std::int32_t n = data::IEObtenerNumerador(s, *s.Graba_conexion, data::kBaseDeDatos, "IESUCURSALESNUM",
//       "NUMERADOR_ASIENTOS", {{"SUN_CODIGO", db::Value(std::int16_t{1})}, {"SUN_NUMERADOR",
//       db::Value("NUMERADOR_ASIENTOS")}}, "Numeración de un Asiento", "SUN_VALOR", "SUN_TOPE");
//   if (n == -1) return;  // the save stops and rolls back
//
// The row is named by column = value pairs (the values bound as parameters, never a condition
// text); they must name the table's key columns and may add others (the letter of a voucher book),
// and must match one row.
#include "data/Session.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace data {

// Column = value pairs naming a numerator's row.
using CondicionNumerador = std::vector<std::pair<std::string, db::Value>>;

// The number given, always 1 or more, or -1 when none was given (lock refused, limit reached, a counter
// stored below what gives 1 ("Numerador Agotado" naming it, its limit aside), no such numerator,
// database error: each with its message; inside a SQLite save the message comes when the save ends).
// The message never says that nothing was saved: a save that ends on -1 adds it
// (data::AvisarNadaGrabado).
std::int32_t IEObtenerNumerador(Session& s, db::Connection& conexion, std::string_view base,
                                std::string_view tabla, std::string_view claveBloqueo,
                                const CondicionNumerador& condicion, std::string_view tarea,
                                std::string_view campoNumerador, std::string_view campoTope = {},
                                bool postIncremento = false);

// The row of a voucher book of IETCOMPROBSUC (a type at a branch), named with its first letter when
// the book keeps one, so that the numerator names one row; read on `conexion`.
CondicionNumerador CondicionLibro(db::Connection& conexion, std::string_view tipo, std::int16_t sucursal);

// The number of a voucher book of IETCOMPROBSUC whose counter, TCO_NUMEROINICIO, keeps the next number
// to issue (a VAT adjustment's sales book, a withholding certificate book): the value the book held,
// drawn as IEObtenerNumerador draws it on `conexion` (lock key the type followed by the branch in five
// digits, `condicion` naming the row, limit TCO_NUMEROFINAL counted on the advanced value, so that a
// book's final number is not issued), and the book left on the following one. -1 when it gives none,
// after IEObtenerNumerador's box, or, for a book at 0 or below (whose number would be below 1), the
// "Numerador Agotado" box naming the book by its type, branch and letter, as the books' procedure
// tells it. As with IEObtenerNumerador, the box never says that nothing was saved: a save that ends
// on -1 adds it (data::AvisarNadaGrabado).
std::int32_t NumeroPorEmitirTalonario(Session& s, db::Connection& conexion, std::string_view tipo,
                                      std::int16_t sucursal, const CondicionNumerador& condicion,
                                      std::string_view tarea);

// The box of a counter that stands behind what is stored: the number it gave (`que`, e.g. "La cuenta
// 1004 de la UEN 1") is taken already; `numerador` names the counter for the user. The caller writes
// nothing and rolls its save back.
void AvisarNumeroOcupado(Session& s, db::Connection& conexion, const std::string& que,
                         const std::string& numerador);

// A branch numerator exists (False also on any error, silently).
bool ExisteNumeradorSucursal(Session& s, std::int16_t sucursal, std::string_view numerador);
// The next value of a branch numerator without taking it; 0 when there is no row, the value is
// Null, or the reading fails.
std::int32_t ObtenerProximoNumeroSucursal(Session& s, std::int16_t sucursal, std::string_view numerador);

// The next replication identification, through GETS_PROX_IDENTIFICACION inside the caller's save
// on Graba_conexion (False after the save error box). A procedure that hands back no number fails
// the save as well: the output keeps its value and the save can no longer be committed. A counter
// stored below 0 (whose next number would be below 1) gives none: False after the "Numerador Agotado"
// box naming the identifications' counter, which says that nothing was saved (the failure is the last
// run-time error, told: the save error box stays silent).
bool ObtenerIdentificacion(Session& s, std::int32_t& identificacion);

// Its twins for the forms that save through the gateway: on `conexion` (GLO_ConexionNegocio when
// nullptr), and on the gateway's save connection GLO_ConexionTransaccion. False after the
// "Error al Procesar Obtener Identificación" box (no number handed back included), or, for a counter
// stored below 0, after its "Numerador Agotado" box (on the gateway's save saying that nothing was
// saved; on `conexion` the caller tells what its save keeps).
bool ObtenerIdentificacion_ADO(Session& s, std::int32_t& identificacion, db::Connection* conexion = nullptr);
bool ObtenerIdentificacion_SQLADO(Session& s, std::int32_t& identificacion);

// The "Numerador Agotado" box of a counter drawn outside data::IEObtenerNumerador that stands at `valor`,
// so that the number it would give, `numero`, is below 1 (numbers begin at 1): named `nombre` as its
// other boxes name it ("numerador de pesadas P de entrada de la UEN 1"), "No se grabó nada." after it
// when `nadaGrabado`. Shown as the numerators' boxes are, inside a SQLite save on `conexion` once the
// save has ended.
void AvisarNumeracionMenorQueUno(Session& s, db::Connection& conexion, std::string_view nombre,
                                 std::int64_t valor, std::int64_t numero, bool nadaGrabado = false);
// The same box for a row of one of the numerator tables (IENUMERADORES's "APLIFACVTAREMITO"), named as
// data::IEObtenerNumerador names it: its key (`clave`) and the TABLA, CLAVE and CAMPO lines. As that
// box, it never says that nothing was saved.
void AvisarNumeradorMenorQueUno(Session& s, db::Connection& conexion, std::string_view tabla,
                                std::string_view clave, std::string_view campo, std::int64_t valor,
                                std::int64_t numero);

// The next number of a voucher type, letter and branch (GETS_PROX_NRO_TIPOCOMPR) inside the caller's
// save: on Graba_conexion, on GLO_ConexionNegocio (_ADO) or on GLO_ConexionTransaccion (_SQLADO).
// False after a box naming the book and saying that nothing was saved (no number left, stored below 0
// so that it would give one below 1, missing, another station holding it, or any other failure), also
// when the procedure hands back no number or one below 1.
bool ObtenerNumeroComprobante(Session& s, std::string_view tipo, std::string_view letra,
                              std::int16_t sucursal, const db::DateTime& fecha, std::int32_t& numero);
bool ObtenerNumeroComprobante_ADO(Session& s, std::string_view tipo, std::string_view letra,
                                  std::int16_t sucursal, const db::DateTime& fecha, std::int32_t& numero);
bool ObtenerNumeroComprobante_SQLADO(Session& s, std::string_view tipo, std::string_view letra,
                                     std::int16_t sucursal, const db::DateTime& fecha, std::int32_t& numero);
// The next settlement number of a UEN (GETS_PROX_NRO_LIQUIDACION) inside the caller's save. False
// after a box naming the UEN's counter and saying that nothing was saved ("Numerador Agotado" at its
// limit, its highest number or stored below 0, another station holding it, any other failure).
bool ObtenerNumeroLiquidacion(Session& s, std::int16_t uen, std::int32_t& numero);

// The date from which an implementation applies; 01/01/1900 after a message when there is none.
db::DateTime ObtenerFechaVigenciaImplementacion(Session& s, std::int16_t codigo);

}  // namespace data
