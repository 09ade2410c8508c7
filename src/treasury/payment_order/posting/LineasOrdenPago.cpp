/*
 * Writes a payment order's grid rows as imputation lines, using one record and one stored call for
 * the whole grid. GrabarLineasGrilla only turns a grid into a row count and hands over to
 * GrabarLineasFilas, which sets the key once, puts the shared defaults for each row, lets the
 * caller's llenar fill in the rest and then executes. PonerPopLinea and PonerPagoLinea put groups
 * of fields on that same record.
 */
#include "treasury/payment_order/posting/LineasOrdenPago.h"

#include "data/config/ErrorEjecucion.h"
#include "documents/CopiaCaratula.h"
#include "platform/db/Rounding.h"
#include "platform/os/Text.h"
#include "security/Permisos.h"
#include "treasury/library/ListadoCaratula.h"

#include <optional>

namespace treasury::payment_order {

namespace {

constexpr std::int32_t kErrorDivisionPorCero = 11;
const db::Currency kUno = db::Currency::fromUnits(db::Currency::kScale);

}  // namespace

bool LineasConPop(data::Session& s) {
    return permisos::ObtenerParametroComportamiento(s, s.GLO_CodigoUEN, 40) == "1";
}

LlamadaImputacion LlamadaLineasOrdenPago(bool conPop) {
    // The field count has to go with the procedure name, because fields 40 and 41 exist only in
    // this call.
    if (conPop) return {"Alta_DetalleImputacionCaratulaPop", campopop::Cantidad};
    return {};
}

void PonerPopLinea(RegistroImputacion& r, bool conPop, std::int16_t uen, std::int32_t caratula) {
    if (!conPop) return;
    r.poner(campopop::Sucursal, db::Value(uen));
    r.poner(campopop::Numero, db::Value(caratula));
}

void PonerPagoLinea(RegistroImputacion& r, db::Currency pago, const std::string& local,
                    const std::string& cambio, const std::string& drrMoneda, const std::string& drr, int fila,
                    const char* grilla) {
    // A cell that does not parse gives no rate and counts as 1 below, while a readable 0 raises
    // before any field is put.
    const std::optional<db::Currency> tasa = db::Currency::parse(os::trimSpaces(cambio));
    if (tasa && *tasa == db::Currency{})
        throw config::ErrorEjecucion(
            kErrorDivisionPorCero,
            "División por cero: la fila " + std::to_string(fila) + " de " + grilla + " tiene cambio 0");
    // A payment of 1000 at rate 4 becomes 250, and gross and net both take that figure.
    const std::string enMoneda = db::divideHalfEven(pago, tasa.value_or(kUno)).toString();
    r.poner(campoimp::BrutoMoneda, db::Value(enMoneda));
    r.poner(campoimp::BrutoLocal, db::Value(local));
    r.poner(campoimp::MontoDrrMoneda, db::Value(drrMoneda));
    r.poner(campoimp::MontoDrr, db::Value(drr));
    r.poner(campoimp::NetoMoneda, db::Value(enMoneda));
    r.poner(campoimp::NetoLocal, db::Value(local));
}

bool GrabarLineasGrilla(
    data::Session& s, const GrillaAGrabar& k, std::int16_t sucursal, std::int32_t caratula,
    const std::function<std::string(int fila, RegistroImputacion& r, bool conPop)>& llenar) {
    if (!k.disponible) return false;
    return GrabarLineasFilas(s, {documents::FilasCopia(k.g), k.rango, k.seccion, k.conLinea, k.conCopia},
                             sucursal, caratula, llenar);
}

bool GrabarLineasFilas(
    data::Session& s, const FilasAGrabar& k, std::int16_t sucursal, std::int32_t caratula,
    const std::function<std::string(int fila, RegistroImputacion& r, bool conPop)>& llenar) {
    const int filas = k.filas;
    if (filas < 1) return false;
    const bool conPop = LineasConPop(s);
    RegistroImputacion r(s, LlamadaLineasOrdenPago(conPop));
    r.clave(db::Value(sucursal), db::Value(caratula));
    const std::string fechaVacia = FechaVaciaLst(s);
    bool alguna = false;
    for (int fila = 1; fila <= filas; ++fila) {
        if (k.conLinea && !k.conLinea(fila)) continue;
        alguna = true;
        // The number comes from the grid row, not from a count of lines written: when row 2 is
        // skipped, row 3 is still numbered from 3.
        r.poner(campoimp::GrupoLinea, db::Value(GrupoLinea(k.rango, fila)));
        r.poner(campoimp::Auxiliar, db::Value("0"));
        r.poner(campoimp::BanFechaMovimiento, db::Value(fechaVacia));
        r.poner(campoimp::BanFechaVencimiento, db::Value(fechaVacia));
        r.poner(campoimp::UenInstalacion, db::Value(s.GLO_CodigoUEN));
        // These defaults must come before llenar, which may replace them; put afterwards, they
        // would wipe the row's own request.
        PonerPopLinea(r, conPop, 0, 0);
        const std::string denominacion = llenar(fila, r, conPop);
        if (k.conCopia && !k.conCopia(fila))
            r.ejecutarSinCopia();
        else
            r.ejecutar(k.seccion, denominacion);
    }
    return alguna;
}

}  // namespace treasury::payment_order
