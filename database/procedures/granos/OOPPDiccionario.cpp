// The toll-processing product dictionary's catalogue (OOPPDICCIONARIO: a final product's article tied to
// the grain it is made of and to the grain's name in imported files) and its procedures (see
// CatalogosGranos.h). The five columns together are the key; the update moves the row to the key the
// members ending in 1 hold.
#include "database/procedures/Procedures.h"
#include "database/procedures/granos/CatalogosGranos.h"

namespace registros {

namespace {

// The stamps were added to the table later and no writer sends the operation and identification:
// they read empty when null. The rubros keep the width of every rubro of the program (2) and the
// file's grain name the table's 60.
std::vector<Columna> columnasOOPPDiccionario() {
    return {{"RUBRO", "OOPP_DIC_RUBRO", Tipo::Texto, 2, kClave},
            {"SUBRUBRO", "OOPP_DIC_SUBRUBRO", Tipo::Texto, 2, kClave},
            {"ARTICULO", "OOPP_DIC_ARTICULO", Tipo::Entero, 0, kClave},
            {"CARGA", "OOPP_DIC_CARGA", Tipo::Corto, 0, kClave},
            {"CerealEnArchivo", "OOPP_DIC_CEREALENARCHIVO", Tipo::Texto, 60, kClave},
            {"Rubro1", "OOPP_DIC_RUBRO", Tipo::Texto, 2, kClaveNueva, Nulo::Ninguno, 0, "RUBRO1"},
            {"SubRubro1", "OOPP_DIC_SUBRUBRO", Tipo::Texto, 2, kClaveNueva, Nulo::Ninguno, 0, "SUBRUBRO1"},
            {"Articulo1", "OOPP_DIC_ARTICULO", Tipo::Entero, 0, kClaveNueva, Nulo::Ninguno, 0, "ARTICULO1"},
            {"Carga1", "OOPP_DIC_CARGA", Tipo::Corto, 0, kClaveNueva, Nulo::Ninguno, 0, "CARGA1"},
            {"CerealEnArchivo1", "OOPP_DIC_CEREALENARCHIVO", Tipo::Texto, 60, kClaveNueva, Nulo::Ninguno, 0,
             "CEREALENARCHIVO1"},
            {"TRA_OPERACION", "TRA_OPERACION", Tipo::Texto, 1, kNoEnviada, Nulo::Guardado},
            {"TRA_IDENTIFICACION", "TRA_IDENTIFICACION", Tipo::Entero, 0, kNoEnviada, Nulo::Guardado},
            {"TRA_SUCURSAL", "TRA_SUCURSAL", Tipo::Corto, 0, kEnBaja, Nulo::Guardado, 0, "SUCURSAL"}};
}

// An article under several grains gives its rows in grain order, the same on both engines.
constexpr const char* kOrdenCarga = " ORDER BY OOPP_DIC_CARGA, OOPP_DIC_CEREALENARCHIVO";

}  // namespace

const Catalogo& CatalogoOOPPDiccionario() {
    static const std::string porArticulo =
        std::string("OOPP_DIC_RUBRO = ? AND OOPP_DIC_SUBRUBRO = ? AND OOPP_DIC_ARTICULO = ?") + kOrdenCarga;
    static const std::string porCarga = std::string("OOPP_DIC_CARGA = ?") + kOrdenCarga;
    static const std::string porCereal = std::string("OOPP_DIC_CEREALENARCHIVO = ?") + kOrdenCarga;
    static const Catalogo cat{
        .clase = "CLS_OOPPDiccionario",
        .registro = "OOPPDiccionario",
        .tabla = "OOPPDICCIONARIO",
        .columnas = columnasOOPPDiccionario(),
        .alta = "Alta_OOPPDiccionario",
        .modi = "Modi_OOPPDiccionario",
        .baja = "Baja_OOPPDiccionario",
        .mensajeLectura = "No se Puede Leer el Diccionario de Productos (OOPPDiccionario)",
        .nombreEscritura = "OOPPDiccionario",
        .accionModi = "Modificación",
        .lecturaConError = true,
        .cortoComoSmallint = true,
        .modos = {{"Articulo", porArticulo.c_str(), {"RUBRO", "SUBRUBRO", "ARTICULO"}},
                  {"Carga", porCarga.c_str(), {"CARGA"}},
                  {"CerealEnArchivo", porCereal.c_str(), {"CerealEnArchivo"}}}};
    return cat;
}

namespace {

const Registracion kOOPPDiccionario{CatalogoOOPPDiccionario()};

}  // namespace

}  // namespace registros
