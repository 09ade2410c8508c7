// A producer's grain movements of one grain and campaign, written once: the SELECT of each movement
// list (delivered, received, transferred, sold, owed, on purchase orders to fix, withdrawn), the sums
// behind the available-kilos figures, and the opening balance. The producer movements window, the
// business gateway's movement lists and the stock procedures all read through here, so a list and
// the figure it adds up to always take the same rows. Every value is bound.
#pragma once

#include "platform/db/Connection.h"
#include "platform/db/Value.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace movimientos_granos {

// The seven movement lists, in the order of the window's tabs.
enum class Lectura { Entregados, Recibidos, Transferidos, Vendidos, Adeudados, Retirados, OrdenesAFijar };
inline constexpr int kCantidadLecturas = 7;

struct Filtro {
    // 1 storage ("Acopio"), 2 services ("Servicios"), any other value other entries and exits.
    std::int16_t tipoMovimiento = 1;
    std::int16_t uenCuenta = 0;
    std::int32_t cuenta = 0;
    std::int16_t carga = 0;
    std::int16_t campania = 0;
    // The plant UEN the movements are restricted to; none: every plant.
    std::optional<std::int16_t> uenPlanta;
};

// 'A', 'S' or 'O': the letter of a movement kind (balances, sales, the printout).
std::string LetraTipo(std::int16_t tipoMovimiento);
// The movement kind of a stock letter: "A" 1, "S" 2, anything else 3.
std::int16_t TipoDeLetra(std::string_view tipoDisponible);

struct Consulta {
    std::string sql;
    db::Params parametros;
};

// The rows of one list with the columns its grid shows, in the grid's order.
Consulta ConsultaMovimientos(Lectura lectura, const Filtro& filtro);

// The seven figures of the available kilos.
struct Kilos {
    std::int32_t saldoInicio = 0, entregados = 0, recibidos = 0, transferidos = 0, vendidos = 0,
                 adeudados = 0, retirados = 0;
    // Opening balance + delivered + received - transferred - sold - owed - withdrawn; may be negative.
    std::int32_t Disponibles() const;
};

// The seven figures in one statement: each the sum of its list's rows (owed and sold by their
// kilos, withdrawn by the net kilos at exit), and the opening balance of SALDOSCEREAL (kinds 1 and 2;
// the account's general balance for other kinds).
Kilos LeerKilos(db::Connection& cn, const Filtro& filtro);

// The kilos of outgoing weighings not yet confirmed as tickets (closed producer weighings of type
// 'P' with gross, tare and net set): kind 1 of exit types 1 and 4, kind 2 of type 7, others any type
// but 1, 4, 7 and 10; the plant filter on the weighing's plant. No part of the available figure.
Consulta ConsultaPesadasPendientes(const Filtro& filtro);
std::int32_t LeerPesadasPendientes(db::Connection& cn, const Filtro& filtro);

// The opening balance the window shows: kinds 1 and 2 from SALDOSCEREAL of their letter and of the
// plant (0 without one); other kinds none.
Consulta ConsultaSaldoInicio(const Filtro& filtro);

}  // namespace movimientos_granos
