/*
 * Saves exchange rates by calling stored procedures inside one transaction per save. Dates are
 * checked first, then the transaction opens, the rate calls run, one audit call follows and the
 * commit comes last. Each step reports failure by throwing, so an exception leaves the function
 * before confirmar and the transaction object goes out of scope uncommitted.
 */
#include "lookups/exchange_rates/posting/GrabarCambiosMonedas.h"

#include "data/Grabacion.h"
#include "data/ParametrosQuery.h"
#include "data/config/ErrorEjecucion.h"
#include "data/rdoQuery.h"

#include <string_view>

namespace lookups {

namespace {

constexpr std::string_view kAlta = "{? = call Alta_CambiosMonedas (?,?,?,?,?)}";
constexpr std::string_view kModi = "{? = call Modi_CambiosMonedas (?,?,?,?,?)}";
constexpr std::string_view kBaja = "{? = call Baja_CambiosMonedas (?,?,?)}";
constexpr std::string_view kAuditoria = "{? = call Nove_Auditoria (?,?,?,?,?,?,?)}";
constexpr const char* kTablaAuditoria = "Cotizacion de Monedas";
constexpr const char* kSubsistemaAuditoria = "Caja y Contabilidad";
// A call that gave no return value at all.
constexpr std::int32_t kSinRetorno = 99999;
// The empty values of the parameters' types become 0 (AsignarParametroRDO).
constexpr std::uint8_t kVacioCero = 1;

// Turns the field's text into a day without time. Text that does not parse, or parses to an
// invalid date, raises an error quoting it.
db::DateTime dia(const std::string& texto) {
    std::optional<db::DateTime> d = db::DateTime::parse(texto);
    if (!d || !d->valid())
        throw config::ErrorEjecucion(config::kErrorTiposNoCoinciden, "Fecha Invalida: \"" + texto + "\"");
    return d->dateOnly();
}

data::rdoQuery preparar(data::Session& s, std::string_view llamada) {
    // Checked here because the query takes the connection by reference, and dereferencing an empty
    // one would be undefined.
    if (!s.Graba_conexion)
        throw config::ErrorEjecucion(config::kErrorObjetoNoEstablecido, "Graba_conexion no está abierta");
    return data::rdoQuery(*s.Graba_conexion, llamada, *s.Catalogo);
}

// Runs the call; a return other than 0 is raised as that number.
void ejecutar(data::rdoQuery& q) {
    q.Execute();
    const db::Value r = q.valorRetorno();
    // A null return must not pass for success, so it becomes 99999. A return of 0 ends normally; a
    // return of 547, say, is thrown as error 547.
    const std::int32_t numero = r.isNull() ? kSinRetorno : data::NumeroDeTexto(r.toText());
    if (numero != 0)
        throw config::ErrorEjecucion(numero, "Ha Ocurrido un Error al Intentar Grabar en: " + q.Name +
                                                 " (devolvió " + std::to_string(numero) + ")");
}

// Positions count the arguments inside the parentheses of kAlta and kModi, leaving out the leading
// ? of the return value. Both calls take the same five in this order.
void asignarCambio(data::Session& s, data::rdoQuery& q, const db::DateTime& d, const CambioMoneda& c) {
    data::AsignarParametroRDO(s, q, 1, db::Value(d), kVacioCero);
    data::AsignarParametroRDO(s, q, 2, db::Value(c.moneda), kVacioCero);
    data::AsignarParametroRDO(s, q, 3, db::Value(c.cambio), kVacioCero);
    data::AsignarParametroRDO(s, q, 4, db::Value(c.cambioCompra), kVacioCero);
    data::AsignarParametroRDO(s, q, 5, db::Value(s.GLO_CodigoUEN), kVacioCero);
}

void asignarBaja(data::Session& s, data::rdoQuery& q, const db::DateTime& d, std::int16_t moneda) {
    data::AsignarParametroRDO(s, q, 1, db::Value(d), kVacioCero);
    data::AsignarParametroRDO(s, q, 2, db::Value(moneda), kVacioCero);
    data::AsignarParametroRDO(s, q, 3, db::Value(s.GLO_CodigoUEN), kVacioCero);
}

void auditar(data::Session& s, OperacionCambio operacion, const std::string& informacion) {
    data::rdoQuery q = preparar(s, kAuditoria);
    data::AsignarParametroRDO(s, q, 1, db::Value("A"), kVacioCero);
    // The enum's values are the letters themselves, so the cast gives "A", "M" or "B" directly.
    data::AsignarParametroRDO(s, q, 2, db::Value(std::string(1, static_cast<char>(operacion))), kVacioCero);
    data::AsignarParametroRDO(s, q, 3, db::Value(s.GLO_CodigoUEN), kVacioCero);
    data::AsignarParametroRDO(s, q, 4, db::Value(s.GLO_Usuario), kVacioCero);
    data::AsignarParametroRDO(s, q, 5, db::Value(informacion), kVacioCero);
    data::AsignarParametroRDO(s, q, 6, db::Value(kTablaAuditoria), kVacioCero);
    data::AsignarParametroRDO(s, q, 7, db::Value(kSubsistemaAuditoria), kVacioCero);
    ejecutar(q);
}

void confirmar(data::TransaccionGrabacion& grabacion) {
    // A commit that reports false is raised as an error; otherwise the caller would take an
    // unwritten save for a finished one.
    if (!grabacion.CommitTrans())
        throw config::ErrorEjecucion(kSinRetorno, "No se pudo confirmar la grabación de los cambios");
}

}  // namespace

void GrabarCambioMoneda(data::Session& s, OperacionCambio operacion, const CambioMoneda& c) {
    // Parsed before the transaction opens, so a bad date fails without starting one.
    const db::DateTime d = dia(c.fecha);
    data::TransaccionGrabacion grabacion(s);
    // Alta passes through both blocks, delete then insert; Baja takes just this one and
    // Modificacion just the next.
    if (operacion != OperacionCambio::Modificacion) {
        data::rdoQuery baja = preparar(s, kBaja);
        asignarBaja(s, baja, d, c.moneda);
        ejecutar(baja);
    }
    if (operacion != OperacionCambio::Baja) {
        data::rdoQuery q = preparar(s, operacion == OperacionCambio::Alta ? kAlta : kModi);
        asignarCambio(s, q, d, c);
        ejecutar(q);
    }
    auditar(s, operacion, "-" + c.fecha + std::to_string(c.moneda));
    confirmar(grabacion);
}

void GrabarCambiosEntreFechas(data::Session& s, const CambioMoneda& c, const std::string& hasta) {
    const db::DateTime desde = dia(c.fecha), ultimo = dia(hasta);
    // Equal days pass this test and give a range of one day.
    if (ultimo < desde)
        throw config::ErrorEjecucion(config::kErrorTiposNoCoinciden,
                                     "Fecha Invalida: " + c.fecha + " es posterior a " + hasta);
    data::TransaccionGrabacion grabacion(s);
    // Each call prepared once and run for every day.
    data::rdoQuery baja = preparar(s, kBaja), alta = preparar(s, kAlta);
    // Adding 1 to the serial crosses month and year ends without calendar arithmetic. From the
    // 30th of a 30-day month to the 2nd of the next, the loop runs three times.
    for (db::DateTime d = desde; d <= ultimo; d = db::DateTime::fromSerial(d.toSerial() + 1).dateOnly()) {
        asignarBaja(s, baja, d, c.moneda);
        ejecutar(baja);
    }
    // The same days are walked again, now inserting; the prepared call has its parameters set anew
    // for each day.
    for (db::DateTime d = desde; d <= ultimo; d = db::DateTime::fromSerial(d.toSerial() + 1).dateOnly()) {
        asignarCambio(s, alta, d, c);
        ejecutar(alta);
    }
    auditar(s, OperacionCambio::Alta, "-" + c.fecha + hasta + "-" + std::to_string(c.moneda));
    confirmar(grabacion);
}

}  // namespace lookups
