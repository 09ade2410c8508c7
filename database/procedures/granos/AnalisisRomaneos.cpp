// The weigh tickets' analysis items' catalogue (ANALISISROMANEOS) and their procedures (see
// CatalogosGranos.h).
#include "database/procedures/Procedures.h"
#include "database/procedures/granos/CatalogosGranos.h"

namespace registros {

namespace {

// Declares the twelve columns of the analysis items and the three procedures that write them, then
// registers both at program start. The flags on each column decide which writer takes it, so a
// change to a flag changes a procedure's parameters as well as the record. The finished catalogue
// is one shared constant object, reached through its accessor.
std::vector<Columna> columnasAnalisisRomaneos() {
    // Beyond the four key columns, the delete also takes the kEnBaja ones: UENANALISIS,
    // NUMEROANALISIS and the SUCURSAL stamp, seven values in all. OPERACION has no such flag and
    // stays out of it.
    return {{"UENPESADA", "ARO_UENPESADA", Tipo::Corto, 0, kClave},
            {"Pesada", "ARO_PESADA", Tipo::Entero, 0, kClave},
            {"ENTRADASALIDA", "ARO_ENTRADASALIDA", Tipo::Texto, 1, kClave},
            {"CEREAL", "ARO_CEREAL", Tipo::Corto},
            {"UENANALISIS", "ARO_UENANALISIS", Tipo::Corto, 0, kEnBaja},
            {"NUMEROANALISIS", "ARO_NUMEROANALISIS", Tipo::Entero, 0, kEnBaja},
            {"RUBRO", "ARO_RUBRO", Tipo::Corto, 0, kClave},
            // The chamber flag travels as a whole number: -1 true, 0 false.
            {"Camara", "ARO_CAMARA", Tipo::Marca, 0, 0, Nulo::Ninguno, db::adInteger},
            {"Fecha", "ARO_FECHA", Tipo::Fecha},
            {"TRA_OPERACION", "TRA_OPERACION", Tipo::Texto, 1, 0, Nulo::Ninguno, 0, "OPERACION"},
            {"TRA_IDENTIFICACION", "TRA_IDENTIFICACION", Tipo::Entero, 0, kSinModi, Nulo::Ninguno, 0,
             "IDENTIFICACION"},
            {"TRA_SUCURSAL", "TRA_SUCURSAL", Tipo::Corto, 0, kEnBaja, Nulo::Ninguno, 0, "SUCURSAL"}};
}

}  // namespace

const Catalogo& CatalogoAnalisisRomaneos() {
    // The clave names repeat the columns flagged kClave and must match their spelling, "Pesada"
    // included; RUBRO is the seventh column, so the key is not a leading run of the list. Only
    // retornoBaja is set, not retornoAltaModi.
    static const Catalogo cat{
        .clase = "CLS_AnalisisRomaneos",
        .registro = "AnalisisRomaneos",
        .tabla = "ANALISISROMANEOS",
        .columnas = columnasAnalisisRomaneos(),
        .alta = "Alta_AnalisisRomaneos",
        .modi = "Modi_AnalisisRomaneos",
        .baja = "Baja_AnalisisRomaneos",
        .clave = {"UENPESADA", "Pesada", "ENTRADASALIDA", "RUBRO"},
        .mensajeLectura = "No se Puede Leer el Registro de AnalisisRomaneos Seleccionado",
        .nombreEscritura = "AnalisisRomaneos",
        .retornoBaja = true};
    return cat;
}

namespace {

const Registracion kAnalisisRomaneos{CatalogoAnalisisRomaneos()};

}  // namespace

}  // namespace registros
