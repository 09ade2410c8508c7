// The quality bulletins' analysis lines' catalogue (CONJUNTOBOLETINANALISIS) and their procedures, named
// after the table (see CatalogosGranos.h). A bulletin is read and deleted whole (its UEN and number);
// the update writes the line of its analysis item. The key read copies the line's measured values and
// stamps only; the percentage to the base, the observation, the grade and the calculated values are
// written, never read back into the object.
#include "database/procedures/granos/CatalogosGranos.h"

namespace registros {

namespace {

// The bonus and the discount travel as integers.
std::vector<Columna> columnasBoletinAnalisis() {
    return {
        {"UENBOLETIN", "CBA_UENBOLETIN", Tipo::Corto, 0, kClave, Nulo::Ninguno, 0, "UENBOLETIN"},
        {"NUMEROBOLETIN", "CBA_NUMEROBOLETIN", Tipo::Entero, 0, kClave, Nulo::Ninguno, 0, "NUMEROBOLETIN"},
        {"RUBRO", "CBA_RUBRO", Tipo::Corto, 0, 0, Nulo::Ninguno, 0, "RUBRO"},
        {"CEREAL", "CBA_CEREAL", Tipo::Corto, 0, 0, Nulo::Ninguno, 0, "CEREAL"},
        {"Camara", "CBA_CAMARA", Tipo::Corto, 0, 0, Nulo::Ninguno, 0, "CAMARA"},
        {"BONIFICACION", "CBA_BONIFICACION", Tipo::Doble, 0, 0, Nulo::Ninguno, db::adInteger, "BONIFICACION"},
        {"REBAJA", "CBA_REBAJA", Tipo::Doble, 0, 0, Nulo::Ninguno, db::adInteger, "REBAJA"},
        {"Porcentaje", "CBA_PORCENTAJE", Tipo::Doble, 0, 0, Nulo::Ninguno, 0, "PORCENTAJE"},
        {"PORCENTAJE_AL_XX", "CBA_PORCENTAJE_AL_XX", Tipo::Doble, 0, 0, Nulo::Ninguno, 0, "PORCENTAJE_AL_XX"},
        {"Observacion", "CBA_OBSERVACION", Tipo::Texto, 30, 0, Nulo::Ninguno, 0, "OBSERVACION"},
        {"Grado", "CBA_GRADO", Tipo::Corto, 0, 0, Nulo::Ninguno, 0, "GRADO"},
        {"BONIFICACIONCALCULADA", "CBA_BONIFICACIONCALCULADA", Tipo::Doble, 0, kSoloAlta, Nulo::Ninguno,
         db::adInteger, "BONIFICACIONCALCULADA"},
        {"REBAJACALCULADA", "CBA_REBAJACALCULADA", Tipo::Doble, 0, kSoloAlta, Nulo::Ninguno, db::adInteger,
         "REBAJACALCULADA"},
        {"GRADOCALCULADO", "CBA_GRADOCALCULADO", Tipo::Corto, 0, kSoloAlta, Nulo::Ninguno, 0,
         "GRADOCALCULADO"},
        {"TRA_OPERACION", "TRA_OPERACION", Tipo::Texto, 1, 0, Nulo::Ninguno, 0, "OPERACION"},
        {"TRA_IDENTIFICACION", "TRA_IDENTIFICACION", Tipo::Entero, 0, kSoloAlta, Nulo::Ninguno, 0,
         "IDENTIFICACION"},
        {"TRA_SUCURSAL", "TRA_SUCURSAL", Tipo::Corto, 0, kEnBaja, Nulo::Ninguno, 0, "SUCURSAL", 0, "UEN"}};
}

}  // namespace

const Catalogo& CatalogoConjuntoBoletinAnalisis() {
    static const Catalogo cat{
        .clase = "CLS_BoletinAnalisis",
        .registro = "BoletinAnalisis",
        .tabla = "CONJUNTOBOLETINANALISIS",
        .columnas = columnasBoletinAnalisis(),
        .alta = "Alta_ConjuntoBoletinAnalisis",
        .modi = "Modi_ConjuntoBoletinAnalisis",
        .baja = "Baja_ConjuntoBoletinAnalisis",
        .metodoAlta = "Alta_BoletinAnalisis",
        .metodoModi = "Modi_BoletinAnalisis",
        .metodoBaja = "Baja_BoletinAnalisis",
        .mensajeLectura = "No se Puede Leer el Registro de ConjuntoBoletinAnalisis Seleccionado",
        .nombreEscritura = "ConjuntoBoletinAnalisis",
        .primeraLineaBaja = "Error al Borrar ConjuntoBoletinAnalisis - ",
        .retornoBaja = true,
        .claveModi = {"UENBOLETIN", "NUMEROBOLETIN", "RUBRO"},
        .ordenCopia = {0, 1, 2, 3, 4, 5, 6, 7, 14, 15, 16}};
    return cat;
}

namespace {

// Not in the walk of the registered catalogues: its key read copies part of the row only.
const bool kConjuntoBoletinAnalisis =
    (RegistrarProcedimientos(db::Catalogue::global(), CatalogoConjuntoBoletinAnalisis()), true);

}  // namespace

}  // namespace registros
