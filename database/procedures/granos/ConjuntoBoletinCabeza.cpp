// The quality bulletins' headers' catalogue (CONJUNTOBOLETINCABEZA) and their procedures, named after
// the table (see CatalogosGranos.h). The update sends no identification stamp.
#include "database/procedures/granos/CatalogosGranos.h"

namespace registros {

namespace {

// The table held the number alone before: the columns after the key read empty when null.
std::vector<Columna> columnasBoletinCabeza() {
    // The two key columns use Nulo::Ninguno and the other 21 Nulo::Guardado, so a row holding only
    // its number still loads, with the rest empty. A column added after the key needs Guardado too
    // if older rows can lack it. Of the 23 columns the update leaves out TRA_IDENTIFICACION, and
    // the delete takes just three: UENBOLETIN, NUMEROBOLETIN and the SUCURSAL stamp. The zeros are
    // placeholders that keep the later values in their positions.
    return {
        {"UENBOLETIN", "CON_UENBOLETIN", Tipo::Corto, 0, kClave, Nulo::Ninguno, 0, "UENBOLETIN"},
        {"NUMEROBOLETIN", "CON_NUMEROBOLETIN", Tipo::Entero, 0, kClave, Nulo::Ninguno, 0, "NUMEROBOLETIN"},
        {"Campania", "CON_CAMPANIA", Tipo::Corto, 0, 0, Nulo::Guardado, 0, "CAMPANIA"},
        {"CARGA", "CON_CARGA", Tipo::Corto, 0, 0, Nulo::Guardado, 0, "CARGA"},
        {"FECHACONJUNTO", "CON_FECHACONJUNTO", Tipo::Fecha, 0, 0, Nulo::Guardado, 0, "FECHACONJUNTO"},
        {"UENPRODUCTOR", "CON_UENPRODUCTOR", Tipo::Corto, 0, 0, Nulo::Guardado, 0, "UENPRODUCTOR"},
        {"CODIGOPRODUCTOR", "CON_CODIGOPRODUCTOR", Tipo::Entero, 0, 0, Nulo::Guardado, 0, "CODIGOPRODUCTOR"},
        {"FECHAANALISIS", "CON_FECHAANALISIS", Tipo::Fecha, 0, 0, Nulo::Guardado, 0, "FECHAANALISIS"},
        {"GRADOPLANTA", "CON_GRADOPLANTA", Tipo::Corto, 0, 0, Nulo::Guardado, 0, "GRADOPLANTA"},
        {"FACTORPLANTA", "CON_FACTORPLANTA", Tipo::Doble, 0, kNoNegativo, Nulo::Guardado, 0, "FACTORPLANTA"},
        {"Grado", "CON_GRADO", Tipo::Corto, 0, 0, Nulo::Guardado, 0, "GRADO"},
        {"Factor", "CON_FACTOR", Tipo::Doble, 0, kNoNegativo, Nulo::Guardado, 0, "FACTOR"},
        {"ESTADO", "CON_ESTADO", Tipo::Texto, 1, 0, Nulo::Guardado, 0, "ESTADO"},
        {"CERTIFICADOTIPO", "CON_CERTIFICADOTIPO", Tipo::Texto, 2, 0, Nulo::Guardado, 0, "CERTIFICADOTIPO"},
        {"CERTIFICADOCODIGO", "CON_CERTIFICADOCODIGO", Tipo::Texto, 5, 0, Nulo::Guardado, 0,
         "CERTIFICADOCODIGO"},
        {"CERTIFICADOLETRA", "CON_CERTIFICADOLETRA", Tipo::Texto, 1, 0, Nulo::Guardado, 0,
         "CERTIFICADOLETRA"},
        {"CERTIFICADOSUCURSAL", "CON_CERTIFICADOSUCURSAL", Tipo::Corto, 0, 0, Nulo::Guardado, 0,
         "CERTIFICADOSUCURSAL"},
        {"CERTIFICADONUMERO", "CON_CERTIFICADONUMERO", Tipo::Entero, 0, 0, Nulo::Guardado, 0,
         "CERTIFICADONUMERO"},
        {"LABORATORIO", "CON_LABORATORIO", Tipo::Corto, 0, 0, Nulo::Guardado, 0, "LABORATORIO"},
        {"TipoEntradas", "CON_TIPOENTRADAS", Tipo::Texto, 1, 0, Nulo::Guardado, 0, "TIPOENTRADAS"},
        {"TRA_OPERACION", "TRA_OPERACION", Tipo::Texto, 1, 0, Nulo::Guardado, 0, "OPERACION"},
        {"TRA_IDENTIFICACION", "TRA_IDENTIFICACION", Tipo::Entero, 0, kSoloAlta, Nulo::Guardado, 0,
         "IDENTIFICACION"},
        {"TRA_SUCURSAL", "TRA_SUCURSAL", Tipo::Corto, 0, kEnBaja, Nulo::Guardado, 0, "SUCURSAL", 0, "UEN"}};
}

}  // namespace

// Built on the first call and shared afterwards, so the column list above is evaluated once.
const Catalogo& CatalogoConjuntoBoletinCabeza() {
    // Two sets of names live side by side: the procedures follow the table
    // (Alta_ConjuntoBoletinCabeza), the methods the record (Alta_BoletinCabeza). The metodo fields
    // state the second set explicitly, so renaming one set must not touch the other.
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

// Registered through Registracion, and so part of the walk of the registered catalogues, unlike
// the bulletins' analysis lines. No ordenCopia is set above; a partial one, which copies only some
// columns on a key read, is what keeps those lines out of the walk.
const Registracion kConjuntoBoletinCabeza{CatalogoConjuntoBoletinCabeza()};

}  // namespace

}  // namespace registros
