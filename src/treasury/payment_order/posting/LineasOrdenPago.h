#pragma once
// The payment order's imputation lines on the treasury documents' line record (treasury/
// RegistroImputacion.h): the call by option 40 of the installation's UEN (exactly "1": the 41-field
// Alta_DetalleImputacionCaratulaPop with the payment-order request a line came from; any other value
// the common 39 fields), and the protocol every grid writer of the order follows: nothing when its tab
// is not available; rows 1 to the last one that holds data (an empty last row is not written), each
// line numbered in its grid's range (treasury::grupos) and copied under its section
// (treasury::seccionlst), on the defaults every line shares (field 15 "0", no bank dates: the empty
// date, the installation's UEN) before the writer's own values.
#include "data/Session.h"
#include "documents/LineasCaratula.h"
#include "treasury/library/DetalleCaratula.h"
#include "treasury/library/RegistroImputacion.h"

#include <cstdint>
#include <functional>
#include <string>

namespace treasury::payment_order {

// The fields of the request a line came from, on the 41-field call.
namespace campopop {
inline constexpr int Sucursal = 40, Numero = 41, Cantidad = 41;
}

// Option 40 of the installation's UEN is exactly "1".
bool LineasConPop(data::Session& s);
LlamadaImputacion LlamadaLineasOrdenPago(bool conPop);
// The request of a line (0 and 0 for none), sent only on the 41-field call.
void PonerPopLinea(RegistroImputacion& r, bool conPop, std::int16_t uen, std::int32_t caratula);

// The payment of a grid row in the instalment's currency at the row's rate (1 when its cell holds no
// amount): the line's gross and net amounts, `pago` divided by the rate beside the local text `local`,
// and the row's discount or surcharge in both currencies. A rate of 0 fails the save with error 11
// naming the row of `grilla`.
void PonerPagoLinea(RegistroImputacion& r, db::Currency pago, const std::string& local,
                    const std::string& cambio, const std::string& drrMoneda, const std::string& drr, int fila,
                    const char* grilla);

// One grid of the order as its writer hands it over.
struct GrillaAGrabar {
    const documents::GrillaLineas& g;
    bool disponible;  // its tab is available
    RangoGrupos rango;
    int seccion;
    // Which rows write a line, and which lines are copied; empty: every one.
    std::function<bool(int fila)> conLinea = {}, conCopia = {};
};
// The grid's lines of the carátula: `llenar` gives each row's fields (5 on) and answers the line's code
// text for the copy. True when a line was written. Raises what fails (the save rolls back).
bool GrabarLineasGrilla(
    data::Session& s, const GrillaAGrabar& k, std::int16_t sucursal, std::int32_t caratula,
    const std::function<std::string(int fila, RegistroImputacion& r, bool conPop)>& llenar);

// The same over rows 1 to `filas` a writer already holds (the rows the form read at "Grabar").
struct FilasAGrabar {
    int filas;
    RangoGrupos rango;
    int seccion;
    std::function<bool(int fila)> conLinea = {}, conCopia = {};
};
bool GrabarLineasFilas(
    data::Session& s, const FilasAGrabar& k, std::int16_t sucursal, std::int32_t caratula,
    const std::function<std::string(int fila, RegistroImputacion& r, bool conPop)>& llenar);

}  // namespace treasury::payment_order
