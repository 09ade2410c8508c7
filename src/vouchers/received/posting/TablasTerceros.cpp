/*
 * Runs the stored procedures that add or remove a received voucher's header, lines,
 * current-account movements, tax rows, retentions and audit row, and converts local amounts for
 * the header and the lines. Each writer reduces its data to positional values, which asignar binds
 * and ejecutar runs on Graba_conexion. Failure reaches the caller as an ErrorEjecucion. No
 * transaction is opened or closed here, so undoing rows already written is left to the caller.
 */
#include "vouchers/received/posting/TablasTerceros.h"

#include "data/Grabacion.h"
#include "data/ParametrosQuery.h"
#include "data/config/ErrorEjecucion.h"
#include "data/rdoQuery.h"
#include "platform/db/Rounding.h"

#include <string>

namespace vouchers {

namespace {
// A call that gave no return value at all.
constexpr std::int32_t kSinRetorno = 99999;

// The received voucher's writers are called as "{? = call NAME (?,...)}".
constexpr data::EstiloLlamada kEstilo = data::EstiloLlamada::Espaciado;

db::Connection& grabacion(data::Session& s) {
    if (!s.Graba_conexion)
        throw config::ErrorEjecucion(config::kErrorObjetoNoEstablecido, "Graba_conexion no está abierta");
    return *s.Graba_conexion;
}

// Binds by position: valores[0] goes to parameter 1, so the list must follow the procedure's own
// parameter order. Null and empty text are both sent through AsignarValorNulo.
void asignar(data::Session& s, data::rdoQuery& q, const std::vector<db::Value>& valores) {
    for (std::size_t i = 0; i < valores.size(); ++i) {
        const auto indice = static_cast<std::int16_t>(i + 1);
        const db::Value& v = valores[i];
        if (v.isNull() || (v.type() == db::Type::Text && v.toText().empty())) {
            q(indice).Value = db::Value();  // never the previous line's value
            data::AsignarValorNulo(s, nullptr, nullptr, "", &q, indice);
        } else {
            q(indice).Value = v;
        }
    }
}

// Zero is the procedure's success code. Any other return is raised as the error number with the
// procedure's name; a null or non-numeric return is raised as 99999.
void ejecutar(data::rdoQuery& q, const char* procedimiento) {
    q.Execute();
    const db::Value r = q.valorRetorno();
    const std::int32_t numero = r.isNull() ? kSinRetorno : r.toInt32Or(kSinRetorno);
    if (numero != 0) throw config::ErrorEjecucion(numero, procedimiento);
}

void llamar(data::Session& s, const char* procedimiento, const std::vector<db::Value>& valores) {
    data::rdoQuery q(grabacion(s), data::LlamadaProcedimiento(procedimiento, valores.size(), kEstilo),
                     *s.Catalogo);
    asignar(s, q, valores);
    ejecutar(q, procedimiento);
}

// A zero or negative rate counts as 1, which also keeps the divisors below above zero.
db::Currency cambioEfectivo(db::Currency cambio) {
    return cambio.units <= 0 ? db::Currency::fromUnits(db::Currency::kScale) : cambio;
}
bool convierte(db::Currency cambio, bool monedaExtranjera) {
    return monedaExtranjera && cambioEfectivo(cambio).units != db::Currency::kScale;
}

// The exact quotient taken once to two decimals, half to even (never first to four: 0.12501 is 0.13).
db::Currency cocienteCentesimos(db::Currency dividendo, db::Currency divisor) {
    // 128 bits keep the product by 100 from overflowing. The scales of both amounts cancel, so q
    // is in hundredths: 100.00 / 3.00 gives q = 3333, that is 33.33.
    __int128 n = static_cast<__int128>(dividendo.units) * 100, d = divisor.units;
    if (d < 0) n = -n, d = -d;
    __int128 q = n / d, r = n % d;
    if (r < 0) r = -r;
    // The division truncates towards zero, so rounding moves q away from zero, by the sign of n
    // because q may be 0. A tie moves only an odd q: 1.00 / 8.00 stays at 0.12, 3.00 / 8.00 goes
    // from 37 to 38 hundredths.
    if (2 * r > d || (2 * r == d && q % 2 != 0)) q += n < 0 ? -1 : 1;
    return db::Currency::fromUnits(static_cast<std::int64_t>(q * 100));
}

// One prepared call run once per row.
void llamarPorFila(data::Session& s, const char* procedimiento, int parametros,
                   const std::vector<std::vector<db::Value>>& filas) {
    // With no rows nothing is prepared and the connection is not even checked.
    if (filas.empty()) return;
    data::rdoQuery q(grabacion(s), data::LlamadaProcedimiento(procedimiento, parametros, kEstilo),
                     *s.Catalogo);
    // The query is reused, so each row needs exactly parametros values: a shorter one would leave
    // the previous row's values in the rest. The first failing row stops the loop.
    for (const std::vector<db::Value>& fila : filas) {
        asignar(s, q, fila);
        ejecutar(q, procedimiento);
    }
}
}  // namespace

void AltaComprobantesTerceros(data::Session& s, const std::vector<db::Value>& valores) {
    llamar(s, "Alta_ComprobantesTerceros", valores);
}

void AltaComprobantesTercerosDet(data::Session& s, const std::vector<std::vector<db::Value>>& lineas) {
    llamarPorFila(s, "Alta_ComprobantesTercerosDet", kParametrosDetalleTerceros, lineas);
}

void AltaIectasctes(data::Session& s, const std::vector<documents::MovimientoCtaCte>& movimientos) {
    std::vector<std::vector<db::Value>> filas;
    for (const documents::MovimientoCtaCte& m : movimientos)
        filas.push_back(documents::ParametrosMovimientoCtaCte(m));
    llamarPorFila(s, "Alta_Iectasctes", documents::kParametrosMovimientoCtaCte, filas);
}

void AltaIectasctesim(data::Session& s, const std::vector<documents::ImpuestoCtaCte>& impuestos) {
    std::vector<std::vector<db::Value>> filas;
    for (const documents::ImpuestoCtaCte& i : impuestos)
        filas.push_back(documents::ParametrosImpuestoCtaCte(i));
    llamarPorFila(s, "Alta_Iectasctesim", documents::kParametrosImpuestoCtaCte, filas);
}

void NoveAuditoria(data::Session& s, const std::vector<db::Value>& valores) {
    llamar(s, "Nove_Auditoria", valores);
}

// The key is completed with the session's GLO_CodigoUEN, not with a value from the caller.
void BajaComprobantesTerceros(data::Session& s, std::int16_t sucursal, std::int32_t idComprobante) {
    llamar(s, "Baja_ComprobantesTerceros",
           {db::Value(sucursal), db::Value(idComprobante), db::Value(s.GLO_CodigoUEN)});
}

void BajaComprobantesTercerosDet(data::Session& s, std::int16_t sucursal, std::int32_t idComprobante) {
    llamar(s, "Baja_ComprobantesTercerosDet",
           {db::Value(sucursal), db::Value(idComprobante), db::Value(s.GLO_CodigoUEN)});
}

void AltaRetencionesMensuales(data::Session& s, const documents::RetencionMensual& r) {
    llamar(s, "ALTA_RETENCIONESMENSUALES", documents::ParametrosRetencionMensual(r));
}

void BajaRetencionesMensualesTer(data::Session& s, std::int16_t sucursal, std::int32_t idComprobante) {
    llamar(s, "Baja_RetencionesMensuales_Ter",
           {db::Value(sucursal), db::Value(idComprobante), db::Value(s.GLO_CodigoUEN)});
}

// Without a foreign currency, or at an effective rate of 1, the amount comes back untouched, with
// no rounding.
db::Currency ImporteMonedaCabecera(db::Currency local, db::Currency cambio, bool monedaExtranjera) {
    return convierte(cambio, monedaExtranjera) ? db::divideHalfEven(local, cambioEfectivo(cambio)) : local;
}

// Differs from the header's conversion in rounding straight to cents.
db::Currency ImporteMonedaLinea(db::Currency local, db::Currency cambio, bool monedaExtranjera) {
    return convierte(cambio, monedaExtranjera) ? cocienteCentesimos(local, cambioEfectivo(cambio)) : local;
}

}  // namespace vouchers
