// The payment cells of a current-account grid (the receipt's and the payment order's check them alike),
// as one table of cases on a foreign row of 100 at 950 ("Deuda $" 95000).
#pragma once

#include "documents/CeldasCtaCte.h"
#include "platform/ui/Control.h"
#include "platform/ui/Grid.h"
#include "platform/ui/TestHost.h"

#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace tesoreriatest {

struct CasoCeldaPago {
    int columna;
    const char* valor;
    const char* mensaje;  // nullptr: accepted
};
inline constexpr CasoCeldaPago kCasosCeldaPago[] = {
    {documents::colcuota::Pago, "95000", nullptr},
    {documents::colcuota::Pago, "95000.01", "El pago no debe ser mayor a la deuda"},
    {documents::colcuota::Pago, "95000.0001", "El pago no debe ser mayor a la deuda"},
    {documents::colcuota::Pago, "0", "\r\nEl dato PAGO es obligatorio."},
    {documents::colcuota::Pago, "", "\r\nEl dato PAGO es obligatorio."},
    {documents::colcuota::Pago, "-1", "El pago no puede ser negativo"},
    {documents::colcuota::Cambio, "0", "\r\nEl dato CAMBIO es obligatorio."},
    {documents::colcuota::Cambio, "-2", "\r\nEl dato CAMBIO es obligatorio."},
    {documents::colcuota::Cambio, "960", nullptr},
};

// A new rate of 1000 on row 1 of that debt: Right checks it and leaves the amounts (the cursor on the
// payment), Enter pays the whole debt at it. `tecla` runs the grid's key procedure on a cell.
inline void ProbarCambioNuevo(ui::Grid& g, const std::function<void(int columna, int tecla)>& tecla) {
    namespace cc = documents::colcuota;
    const auto monto = [](const std::string& t) -> std::optional<db::Currency> {
        return db::Currency::parse(t);
    };
    g.setValue(1, cc::Cambio, "1000");
    g.setValue(1, cc::DeudaPesos, "95000");
    g.setValue(1, cc::Pago, "500");
    tecla(cc::Cambio, ui::keys::Right);
    EXPECT_EQ(monto(g.value(1, cc::DeudaPesos)), monto("95000"));
    EXPECT_EQ(monto(g.value(1, cc::Pago)), monto("500"));
    EXPECT_EQ(g.activeCol(), cc::Pago);
    tecla(cc::Cambio, ui::keys::Return);
    EXPECT_EQ(monto(g.value(1, cc::DeudaPesos)), monto("100000"));
    EXPECT_EQ(monto(g.value(1, cc::Pago)), monto("100000"));
}

// "Antiguedad" ticked with the confirmation answered.
inline void TildarAntiguedad(ui::TestHost& host, ui::CheckBox& casilla, ui::MsgResult respuesta) {
    host.expectMessage(ui::MsgIcon::Question, "Desea realmente realizar Imputación por Antiguedad ?",
                       respuesta, "Advertencia Movimientos Cargados");
    casilla.setValue(true);
}

}  // namespace tesoreriatest
