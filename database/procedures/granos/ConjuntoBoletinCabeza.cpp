// The quality bulletins' headers' catalogue (CONJUNTOBOLETINCABEZA) and their procedures, named after
// the table (see CatalogosGranos.h). The update sends no identification stamp.
#include "database/procedures/granos/CatalogosGranos.h"

namespace registros {

namespace {

std::vector<Columna> columnasBoletinCabeza() {
    return {{"UENBOLETIN", "CON_UENBOLETIN", Tipo::Corto, 0, kClave},
            {"NUMEROBOLETIN", "CON_NUMEROBOLETIN", Tipo::Entero, 0, kClave},
            {"Campania", "CON_CAMPANIA", Tipo::Corto},
            {"CARGA", "CON_CARGA", Tipo::Corto},
            {"FECHACONJUNTO", "CON_FECHACONJUNTO", Tipo::Fecha},
            {"UENPRODUCTOR", "CON_UENPRODUCTOR", Tipo::Corto},
            {"CODIGOPRODUCTOR", "CON_CODIGOPRODUCTOR", Tipo::Entero},
            {"FECHAANALISIS", "CON_FECHAANALISIS", Tipo::Fecha},
            {"GRADOPLANTA", "CON_GRADOPLANTA", Tipo::Corto},
            {"FACTORPLANTA", "CON_FACTORPLANTA", Tipo::Doble},
            {"Grado", "CON_GRADO", Tipo::Corto},
            {"Factor", "CON_FACTOR", Tipo::Doble},
            {"ESTADO", "CON_ESTADO", Tipo::Texto, 1},
            {"CERTIFICADOTIPO", "CON_CERTIFICADOTIPO", Tipo::Texto, 2},
            {"CERTIFICADOCODIGO", "CON_CERTIFICADOCODIGO", Tipo::Texto, 5},
            {"CERTIFICADOLETRA", "CON_CERTIFICADOLETRA", Tipo::Texto, 1},
            {"CERTIFICADOSUCURSAL", "CON_CERTIFICADOSUCURSAL", Tipo::Corto},
            {"CERTIFICADONUMERO", "CON_CERTIFICADONUMERO", Tipo::Entero},
            {"LABORATORIO", "CON_LABORATORIO", Tipo::Corto},
            {"TipoEntradas", "CON_TIPOENTRADAS", Tipo::Texto, 1},
            {"TRA_OPERACION", "TRA_OPERACION", Tipo::Texto, 1, 0, Nulo::Ninguno, 0, "OPERACION"},
            {"TRA_IDENTIFICACION", "TRA_IDENTIFICACION", Tipo::Entero, 0, kSoloAlta, Nulo::Ninguno, 0,
             "IDENTIFICACION"},
            {"TRA_SUCURSAL", "TRA_SUCURSAL", Tipo::Corto, 0, kEnBaja, Nulo::Ninguno, 0, "SUCURSAL"}};
}

}  // namespace

const Catalogo& CatalogoConjuntoBoletinCabeza() {
    static const Catalogo cat{
        .clase = "CLS_BoletinCabeza",
        .registro = "BoletinCabeza",
        .tabla = "CONJUNTOBOLETINCABEZA",
        .columnas = columnasBoletinCabeza(),
        .alta = "Alta_ConjuntoBoletinCabeza",
        .modi = "Modi_ConjuntoBoletinCabeza",
        .baja = "Baja_ConjuntoBoletinCabeza",
        .metodoAlta = "Alta_BoletinCabeza",
        .metodoModi = "Modi_BoletinCabeza",
        .metodoBaja = "Baja_BoletinCabeza",
        .mensajeLectura = "No se Puede Leer el Registro de ConjuntoBoletinCabeza Seleccionado",
        .nombreEscritura = "ConjuntoBoletinCabeza",
        .retornoBaja = true};
    return cat;
}

namespace {

const Registracion kConjuntoBoletinCabeza{CatalogoConjuntoBoletinCabeza()};

}  // namespace

}  // namespace registros
