/*
 * Holds the fixed table of seller kinds and finds an entry by its letter; the returned pointer
 * stays valid for the whole run.
 */
#include "catalogs/Vendedores.h"

namespace catalogs {

namespace {

// Each list condition must agree with its fixed UEN, or saved people would vanish from their own
// browse.
const FiguraVendedor kFiguras[] = {
    {"A", "Asesor", "Maestro de Asesores", "VEN_UENVENDEDOR = 0", std::int16_t{0}, "ASESORES"},
    {"R", "Responsable de Cuenta", "Maestro de Responsables de Cuentas", "VEN_UENVENDEDOR = -1",
     std::int16_t{-1}, "RESPONSABLE DE CUENTAS"},
    {"V", "Vendedor", "Maestro de Vendedores", "VEN_UENVENDEDOR > 0", std::nullopt, "VENDEDORES"},
};

}  // namespace

const FiguraVendedor* BuscarFigura(std::string_view figura) {
    for (const FiguraVendedor& f : kFiguras)
        if (figura == f.figura) return &f;
    return nullptr;
}

}  // namespace catalogs
