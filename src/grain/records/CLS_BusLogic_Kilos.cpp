// The grain stock side of the business gateway: the available-kilos totals through their stored
// procedures and the movement lists through the shared movement reads.
#include "data/Errores.h"
#include "data/config/ErrorEjecucion.h"
#include "database/procedures/MovimientosGranos.h"
#include "grain/records/CLS_BusLogic.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace business {

namespace mg = movimientos_granos;

// Common body of the three available-kilos totals, which differ only in their names and inputs.
// `operacion` is just the text for the error box, `procedimiento` is what the catalogue calls, and
// `figuras` must hold seven non-null pointers in the order the procedure returns its outputs.
std::int32_t CLS_BusLogic::kilosDisponibles(const char* operacion, const char* procedimiento,
                                            std::vector<db::Value> entradas,
                                            const std::array<std::int32_t*, 7>& figuras,
                                            data::ConexionADO* Conexion, bool* Fallo) {
    // Cleared first, so that a true left by an earlier call is not taken for a failure of this
    // one.
    if (Fallo) *Fallo = false;
    // Done before anything can throw: after a failure the caller finds zeros, not the figures of
    // the account asked before.
    for (int i = 0; i < 7; ++i) *figuras[i] = 0;
    try {
        // Opens the shared connection only when there is none; one already there is used as it is.
        // The result is not tested here because a failed open leaves the pointer null, which the
        // check below turns into the common failure path.
        if (!Conexion && !s_.GLO_ConexionNegocio) ConectarASQL();
        data::ConexionADO& c = Conexion ? *Conexion : s_.GLO_ConexionNegocio;
        if (!c) throw config::ErrorEjecucion(config::kErrorObjetoNoEstablecido, "Object variable not set");
        // Seven placeholders for the output parameters, after the inputs: five inputs make 12
        // arguments, the six of the plant total make 13.
        for (int i = 0; i < 7; ++i) entradas.emplace_back(std::int32_t{0});
        const db::CallResult r = s_.Catalogo->call(*c, procedimiento, std::move(entradas));
        // Checked before the loop below indexes outputs 0 to 6; a shorter answer counts as a
        // failure, not as zero kilos.
        if (r.outputs.size() < 7)
            throw config::ErrorEjecucion(config::kErrorObjetoNoEstablecido, "missing outputs");
        // Read into locals first, so that a conversion that throws halfway leaves all the caller's
        // figures at 0 instead of some old and some new.
        std::int32_t leidas[7];
        for (int i = 0; i < 7; ++i) leidas[i] = r.outputs[static_cast<size_t>(i)].toInt32Or(0);
        for (int i = 0; i < 7; ++i) *figuras[i] = leidas[i];
        // Same order as `figuras`: opening, delivered, received, transferred, sold, owed,
        // withdrawn. With 1000, 500, 200, 100, 300, 50 and 150, the formula given in the header
        // yields 1700 - 600 = 1100.
        mg::Kilos k{leidas[0], leidas[1], leidas[2], leidas[3], leidas[4], leidas[5], leidas[6]};
        return k.Disponibles();
    } catch (const std::exception& e) {
        const data::PalabrasError p = data::PalabrasDe(e);
        s_.host.msgBox("Error al Intentar Obtener Kilos Disponibles - \r" + std::string(operacion) +
                           " \rError Nº: " + std::to_string(data::NumeroErrorADO(e)) + p.tras("-"),
                       ui::msg::Critical, "Atención", p.delMotor);
        // The 0 returned below is also a valid stock, so this flag is the caller's only way in
        // code to tell the two apart.
        if (Fallo) *Fallo = true;
        return 0;
    }
}

namespace {

// The inputs of the plain and the auxiliary totals, in their procedures' order.
std::vector<db::Value> entradasCuenta(std::int16_t uen, std::int32_t cuenta, std::int16_t carga,
                                      std::int16_t campania, const std::string& tipo) {
    // The order is UEN, account, load, campaign and kind. The 16-bit codes are widened to 32 bits,
    // as the plant total also does with its own.
    return {db::Value(std::int32_t{uen}), db::Value(cuenta), db::Value(std::int32_t{carga}),
            db::Value(std::int32_t{campania}), db::Value(tipo)};
}

}  // namespace

std::int32_t CLS_BusLogic::Gets_KilosDisponibleCuenta_ADO(
    std::int16_t UENPRODUCTOR, std::int32_t CODIGOPRODUCTOR, std::int16_t CARGA, std::int16_t Campania,
    const std::string& TipoDisponible, std::int32_t& KilosSaldoInicio, std::int32_t& KilosEntregados,
    std::int32_t& KilosRecibidos, std::int32_t& KilosTransferidos, std::int32_t& KilosVendidos,
    std::int32_t& KilosAdeudados, std::int32_t& KilosRetirados, data::ConexionADO* Conexion, bool* Fallo) {
    // The addresses are listed in the order of the procedure's outputs. Swapping two of them would
    // still compile, as all are 32-bit integers, and would hand the caller one figure under
    // another's name.
    return kilosDisponibles("Gets_KilosDisponibleCuenta_ADO", "Gets_KilosDisponibleCuenta",
                            entradasCuenta(UENPRODUCTOR, CODIGOPRODUCTOR, CARGA, Campania, TipoDisponible),
                            {&KilosSaldoInicio, &KilosEntregados, &KilosRecibidos, &KilosTransferidos,
                             &KilosVendidos, &KilosAdeudados, &KilosRetirados},
                            Conexion, Fallo);
}

std::int32_t CLS_BusLogic::Gets_KilosDisponibleCuenta_AUX_ADO(
    std::int16_t UENPRODUCTOR, std::int32_t CODIGOPRODUCTOR, std::int16_t CARGA, std::int16_t Campania,
    const std::string& TipoDisponible, std::int32_t& KilosSaldoInicio, std::int32_t& KilosEntregados,
    std::int32_t& KilosRecibidos, std::int32_t& KilosTransferidos, std::int32_t& KilosVendidos,
    std::int32_t& KilosAdeudados, std::int32_t& KilosRetirados, data::ConexionADO* Conexion, bool* Fallo) {
    // Only the two names differ from the plain total; the first lets the error box show which of
    // them failed.
    return kilosDisponibles("Gets_KilosDisponibleCuenta_AUX_ADO", "Gets_KilosDisponibleCuenta_Aux",
                            entradasCuenta(UENPRODUCTOR, CODIGOPRODUCTOR, CARGA, Campania, TipoDisponible),
                            {&KilosSaldoInicio, &KilosEntregados, &KilosRecibidos, &KilosTransferidos,
                             &KilosVendidos, &KilosAdeudados, &KilosRetirados},
                            Conexion, Fallo);
}

std::int32_t CLS_BusLogic::Gets_KilosDisponibleCuenta_X_Planta_ADO(
    const std::string& TipoDisponible, std::int16_t UENPRODUCTOR, std::int32_t CODIGOPRODUCTOR,
    std::int16_t CARGA, std::int16_t Campania, std::int16_t UENPLANTA, std::int32_t& KilosSaldoInicio,
    std::int32_t& KilosEntregados, std::int32_t& KilosRecibidos, std::int32_t& KilosTransferidos,
    std::int32_t& KilosVendidos, std::int32_t& KilosAdeudados, std::int32_t& KilosRetirados,
    data::ConexionADO* Conexion, bool* Fallo) {
    // This procedure takes the kind first and the plant last, so entradasCuenta cannot build its
    // inputs.
    return kilosDisponibles("Gets_KilosDisponibleCuenta_X_Planta_ADO", "GETS_KILOSDISPONIBLECUENTA_X_PLANTA",
                            {db::Value(TipoDisponible), db::Value(std::int32_t{UENPRODUCTOR}),
                             db::Value(CODIGOPRODUCTOR), db::Value(std::int32_t{CARGA}),
                             db::Value(std::int32_t{Campania}), db::Value(std::int32_t{UENPLANTA})},
                            {&KilosSaldoInicio, &KilosEntregados, &KilosRecibidos, &KilosTransferidos,
                             &KilosVendidos, &KilosAdeudados, &KilosRetirados},
                            Conexion, Fallo);
}

// Common body of the six movement lists. `lectura` is an mg::Lectura value passed as int, which
// keeps that type out of the class header; the cast below restores it, so pass only values of that
// enumeration.
bool CLS_BusLogic::movimientos(int lectura, db::RecordSet& rs, std::int16_t UenCuenta,
                               std::int32_t CodigoCuenta, std::int16_t CARGA, std::int16_t Campania,
                               std::int16_t TipoMovimiento) {
    try {
        db::Connection* lectora = ConexionLectura();
        // A failed open has already shown its own box inside ConexionLectura, so nothing more is
        // said here.
        if (!lectora) return false;
        mg::Filtro f;
        f.tipoMovimiento = TipoMovimiento;
        f.uenCuenta = UenCuenta;
        f.cuenta = CodigoCuenta;
        f.carga = CARGA;
        f.campania = Campania;
        const mg::Consulta q = mg::ConsultaMovimientos(static_cast<mg::Lectura>(lectura), f);
        // Assigned only once the query has returned, so a query that throws leaves the caller's
        // rows in place. An account without movements is a success with no rows.
        rs = lectora->query(q.sql, q.parametros);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Writes one public list method per use. The second argument is pasted after mg::Lectura::, so it
// must be the name of an enumerator there, and a wrong one does not compile. The unnamed
// parameters are accepted and dropped.
#define ORV_LISTA_KILOS(nombre, lectura)                                                               \
    bool CLS_BusLogic::nombre(db::RecordSet& rs, std::int16_t UenCuenta, std::int32_t CodigoCuenta,    \
                              std::int16_t CARGA, std::int16_t Campania, std::int16_t TipoMovimiento,  \
                              std::int32_t, std::int32_t, const std::string&) {                        \
        return movimientos(static_cast<int>(mg::Lectura::lectura), rs, UenCuenta, CodigoCuenta, CARGA, \
                           Campania, TipoMovimiento);                                                  \
    }
// Each line needs a matching declaration in the class, since these are member definitions.
ORV_LISTA_KILOS(Get_KilosEntregados, Entregados)
ORV_LISTA_KILOS(Get_KilosRecibidos, Recibidos)
ORV_LISTA_KILOS(Get_KilosTransferidos, Transferidos)
ORV_LISTA_KILOS(Get_KilosVendidos, Vendidos)
ORV_LISTA_KILOS(Get_KilosAdeudados, Adeudados)
ORV_LISTA_KILOS(Get_KilosRetirados, Retirados)
#undef ORV_LISTA_KILOS

}  // namespace business
