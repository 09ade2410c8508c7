// The sales-quality listing's work table's catalogue (LST_CALIDADESVENTA) and its procedures (see
// CatalogosGranos.h): the insert of a row, no update, and a delete that names no row. The delete gets no
// workstation, so it removes nothing: removing every row would erase the other workstations' listings;
// the listing clears its own rows by module and workstation.
#include "database/procedures/granos/CatalogosGranos.h"

#include <array>
#include <string>

namespace registros {

namespace {

// Thirty groups of four: an analysis item's code, description, short name and percentage.
constexpr int kGrupos = 30;

// The names of the groups' properties (= columns), kept for the catalogue's pointers.
const std::vector<std::string>& nombresGrupos() {
    static const std::vector<std::string> nombres = [] {
        std::vector<std::string> r;
        for (int n = 1; n <= kGrupos; ++n)
            for (const char* p :
                 {"LST_CODIGORUBRO", "LST_DESCRIPCIONRUBRO", "LST_ABREVIATURARUBRO", "LST_PORCENTAJERUBRO"})
                r.push_back(p + std::to_string(n));
        return r;
    }();
    return nombres;
}

std::vector<Columna> columnasLSTCalidadesVenta() {
    std::vector<Columna> r{{"LST_SUBSISTEMA", "LST_SUBSISTEMA", Tipo::Texto, 50},
                           {"LST_NOMBREPC", "LST_NOMBREPC", Tipo::Texto, 50},
                           {"LST_UENCONTRATO", "LST_UENCONTRATO", Tipo::Corto},
                           {"LST_NUMEROCONTRATO", "LST_NUMEROCONTRATO", Tipo::Entero},
                           {"LST_SUCUCARTAPORTE", "LST_SUCUCARTAPORTE", Tipo::Corto},
                           {"LST_NUMECARTAPORTE", "LST_NUMECARTAPORTE", Tipo::Entero},
                           {"LST_KILOSNETOSALIDA", "LST_KILOSNETOSALIDA", Tipo::Entero, 0, kNoNegativo},
                           {"LST_KILOSNETODESCARGA", "LST_KILOSNETODESCARGA", Tipo::Entero, 0, kNoNegativo},
                           {"LST_GRADO", "LST_GRADO", Tipo::Corto},
                           {"LST_FACTOR", "LST_FACTOR", Tipo::Doble, 0, kNoNegativo}};
    const std::vector<std::string>& n = nombresGrupos();
    static constexpr std::array<Tipo, 4> kTipos{Tipo::Corto, Tipo::Texto, Tipo::Texto, Tipo::Doble};
    static constexpr std::array<int, 4> kAnchos{0, 50, 10, 0};
    for (std::size_t i = 0; i < n.size(); ++i)
        r.push_back({n[i].c_str(), n[i].c_str(), kTipos[i % 4], kAnchos[i % 4]});
    return r;
}

}  // namespace

const Catalogo& CatalogoLSTCalidadesVenta() {
    static const Catalogo cat{.clase = "CLS_LST_CalidVta",
                              .registro = "LST_CalidadesVenta",
                              .tabla = "LST_CALIDADESVENTA",
                              .columnas = columnasLSTCalidadesVenta(),
                              .alta = "Alta_LST_CalidadesVenta",
                              .modi = "",
                              .baja = "Baja_LST_CalidadesVenta",
                              .metodoBaja = "Baja_Alta_LST_CalidadesVenta",
                              .mensajeLectura = "",
                              .nombreEscritura = "LST_CalidadesVenta",
                              .primeraLineaBaja = "Error al Intentar Borrar Alta_LST_CalidadesVenta - "};
    return cat;
}

namespace {

const Registracion kLSTCalidadesVenta{CatalogoLSTCalidadesVenta()};

}  // namespace

}  // namespace registros
