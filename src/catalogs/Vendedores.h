#pragma once
// The three kinds of people MAESTROVENDEDORES holds, as Figura names them, shared by the browse and
// the edit form: the kind's name, the browse caption, the list condition, the UEN value the kind is
// fixed at (sellers have none) and the audit table name.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace catalogs {

struct FiguraVendedor {
    const char* figura;
    const char* nombre;
    const char* titulo;
    const char* condicion;
    std::optional<std::int16_t> uenFija;
    const char* tablaAuditoria;
};

// The branch numerator of a UEN that numbers its own sellers.
inline constexpr std::string_view kNumeradorVendedor = "NUMERADOR_VENDEDOR";

// Null for any other Figura (every kind listed, no kind name).
const FiguraVendedor* BuscarFigura(std::string_view figura);

}  // namespace catalogs
