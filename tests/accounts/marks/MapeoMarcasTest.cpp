// Each field of an account's marks traced to the columns it stores, on both engines (MapeoGrabacion.h):
// three marks of the catalogue, one stored and kept, one stored and unticked, one ticked new, saved into
// a fresh company and then once per field with only that field changed.
#include "accounts/marks/posting/GrabarMarcasCuenta.h"
#include "tests/accounts/Catalogos.h"
#include "tests/support/MapeoGrabacion.h"

namespace {

using prueba::Clase;

struct Marcas {
    std::int16_t uen = 12;
    std::int32_t cuenta = 345;
    std::vector<accounts::MarcaCuenta> marcas = {{31, true}, {32, false}, {33, true}};
};

class MapeoMarcas : public cuentastest::Catalogos {
  protected:
    void SetUp() override {
        Catalogos::SetUp();
        if (IsSkipped()) return;
        // Marks 31 and 32 of the account stored, and 32 of another account.
        for (auto [uen, cuenta, marca] :
             {std::tuple{12, 345, 31}, std::tuple{12, 345, 32}, std::tuple{7, 345, 32}})
            prueba::fila(*admin, "MAESTROCUENTASMARCASON",
                         {{"MCM_CODIGOUEN", db::Value(static_cast<std::int16_t>(uen))},
                          {"MCM_CODIGOMAE", db::Value(static_cast<std::int32_t>(cuenta))},
                          {"MCM_MARCA", db::Value(static_cast<std::int32_t>(marca))}});
    }
    db::Connection& grabar(const Marcas& m) {
        empresaNueva();
        if (!accounts::GuardarMarcasCuenta(s(), m.uen, m.cuenta, "M", m.marcas))
            throw std::runtime_error("nothing saved");
        return *admin;
    }
};
ORV_ON_BOTH_ENGINES(MapeoMarcas);

TEST_P(MapeoMarcas, EachFieldOfAnAccountsMarksFeedsItsColumns) {
    using M = Marcas;
    prueba::VerificarMapeo<M>(
        M{},
        {
            {"the UEN",
             Clase::Codigo,
             "12",
             [](M& m) { m.uen = 7; },
             {"AUDITORIA.AUD_INFORMACION", "MAESTROCUENTASMARCASON.*", "MAESTROCUENTASMARCASON.MCM_MARCA"}},
            {"the account",
             Clase::Codigo,
             "345",
             [](M& m) { m.cuenta = 346; },
             {"AUDITORIA.AUD_INFORMACION", "MAESTROCUENTASMARCASON.*", "MAESTROCUENTASMARCASON.MCM_MARCA"}},
            // A mark the grid does not show is left as it is: another mark is one row more or less.
            {"the kept mark",
             Clase::Codigo,
             "31",
             [](M& m) { m.marcas[0].marca = 34; },
             {"MAESTROCUENTASMARCASON.*"}},
            {"the unticked mark",
             Clase::Codigo,
             "32",
             [](M& m) { m.marcas[1].marca = 35; },
             {"MAESTROCUENTASMARCASON.*"}},
            {"the new mark",
             Clase::Codigo,
             "33",
             [](M& m) { m.marcas[2].marca = 36; },
             {"MAESTROCUENTASMARCASON.MCM_MARCA"}},
            {"the kept mark's tick",
             Clase::Opcion,
             "1",
             [](M& m) { m.marcas[0].tiene = false; },
             {"AUDITORIA.AUD_INFORMACION", "MAESTROCUENTASMARCASON.*"}},
            {"the unticked mark's tick",
             Clase::Opcion,
             "0",
             [](M& m) { m.marcas[1].tiene = true; },
             {"AUDITORIA.AUD_INFORMACION", "MAESTROCUENTASMARCASON.*"}},
            {"the new mark's tick",
             Clase::Opcion,
             "1",
             [](M& m) { m.marcas[2].tiene = false; },
             {"AUDITORIA.AUD_INFORMACION", "MAESTROCUENTASMARCASON.*"}},
        },
        [&](const M& m) -> db::Connection& { return grabar(m); });
}

}  // namespace
