// The mode and the first activation the forms of the opening protocol read by name.
#include "forms/ProtocoloApertura.h"
#include "platform/db/Value.h"

#include <gtest/gtest.h>

namespace {

TEST(ProtocoloApertura, TakesTheModeAndTheFirstActivationByName) {
    const struct {
        const char* nombre;
        db::Value valor;
        bool tomada;
        std::uint8_t action;
        bool primeraActivacion;
    } casos[] = {
        {"Action", db::Value::byte(4), true, 4, false},
        {"Action", db::Value(std::int16_t{2}), true, 2, false},
        {"primeractivacion", db::Value(true), true, 0, true},
        {"PrimeraActivacion", db::Value("verdadero"), true, 0, true},
        {"GI_Cla_CAR_SUCURSAL", db::Value(std::int16_t{3}), false, 0, false},
        {"action", db::Value::byte(4), false, 0, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        forms::ProtocoloApertura p;
        EXPECT_EQ(p.AsignarPropiedadApertura(c.nombre, c.valor), c.tomada);
        EXPECT_EQ(p.Action, c.action);
        EXPECT_EQ(p.primeractivacion, c.primeraActivacion);
    }
}

// Some forms read a first activation that is no flag as false; the others refuse it.
TEST(ProtocoloApertura, AFirstActivationThatIsNoFlag) {
    forms::ProtocoloApertura p;
    p.primeractivacion = true;
    EXPECT_TRUE(p.AsignarPropiedadApertura("primeractivacion", db::Value(), true));
    EXPECT_FALSE(p.primeractivacion);
    EXPECT_THROW(p.AsignarPropiedadApertura("primeractivacion", db::Value()), db::ConversionError);
    EXPECT_THROW(p.AsignarPropiedadApertura("Action", db::Value(300)), db::ConversionError);
}

}  // namespace
