/*
 * Checks an option query that gets its stored text through a callback, and a gradient whose bands
 * must cover the height without gaps. Neither test needs a database or a window.
 */
#include "business/Opciones.h"

#include <gtest/gtest.h>

namespace {

using namespace business;

TEST(TieneOpcion68, SoloConValor1) {
    for (auto [valor, tiene] :
         {std::pair{"1", true}, {"0", false}, {"", false}, {" 1", false}, {"S", false}}) {
        // Starting at 0, which is neither 7 nor 68, shows that the callback was really called with
        // both arguments.
        std::int16_t uenPedida = 0;
        std::int32_t opcionPedida = 0;
        auto leer = [&](std::int16_t uen, std::int32_t opcion) {
            uenPedida = uen;
            opcionPedida = opcion;
            return std::string(valor);
        };
        EXPECT_EQ(TieneOpcion68(leer, 7), tiene) << '"' << valor << '"';
        EXPECT_EQ(uenPedida, 7);
        EXPECT_EQ(opcionPedida, 68);
    }
}

TEST(SombrearMenuPrincipal, BandasDelDegradado) {
    auto bandas = SombrearMenuPrincipal(5100);
    ASSERT_EQ(bandas.size(), 255u);
    EXPECT_EQ(bandas.front().desde, 0);
    EXPECT_EQ(bandas.front().hasta, 20);
    EXPECT_EQ(bandas.front().color, ui::rgb(144, 35, 38));
    // Index 35 is 35 steps from the first colour: 144 - 35 = 109, 35 - 35 = 0, 38 - 35 = 3.
    EXPECT_EQ(bandas[35].color, ui::rgb(109, 0, 3));  // band 36: green runs out
    EXPECT_EQ(bandas.back().hasta, 5100);
    EXPECT_EQ(bandas.back().color, ui::rgb(0, 0, 0));
    for (std::size_t i = 1; i < bandas.size(); ++i) EXPECT_EQ(bandas[i].desde, bandas[i - 1].hasta);
}

}  // namespace
