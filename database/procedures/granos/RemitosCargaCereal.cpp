// The load remittances' catalogue (REMITOSCARGACEREAL, the reprint's table) and their procedures (see
// CatalogosGranos.h). The columns are in the order the writers send them: the three observation lines
// before the state and the memo.
#include "database/procedures/Procedures.h"
#include "database/procedures/granos/CatalogosGranos.h"

namespace registros {

namespace {

// Describes the REMITOSCARGACEREAL table as data and registers that description at program start.
// The column list pairs each record property with its database column, type, text length and
// flags, and the catalogue function wraps it with the procedure names and messages. The
// registration object at the end calls that function during static initialisation, and all callers
// share the one catalogue. No SQL is run and no row is handled here.
std::vector<Columna> columnasRemitosCargaCereal() {
    // Entries are filled by position, so the three TRA_ rows must spell out flags, null mode and a
    // 0 before they can reach their parameter name, such as OPERACION for TRA_OPERACION. kCorta
    // sits on the descriptive texts, while the two CUITs, ESTADO and the key texts go without it,
    // so a new text column needs that choice made on purpose.
    return {{"REMITOTIPO", "RCC_REMITOTIPO", Tipo::Texto, 2, kClave},
            {"REMITOCODIGO", "RCC_REMITOCODIGO", Tipo::Texto, 5, kClave},
            {"REMITOLETRA", "RCC_REMITOLETRA", Tipo::Texto, 1, kClave},
            {"REMITOSUCURSAL", "RCC_REMITOSUCURSAL", Tipo::Corto, 0, kClave},
            {"REMITONUMERO", "RCC_REMITONUMERO", Tipo::Entero, 0, kClave},
            // The delete sends the date and the account after the key; its WHERE is the key's.
            {"REMITOFECHA", "RCC_REMITOFECHA", Tipo::Fecha, 0, kEnBaja},
            {"REMITOCODIGOUEN", "RCC_REMITOCODIGOUEN", Tipo::Corto, 0, kEnBaja},
            {"REMITOCODIGOMAE", "RCC_REMITOCODIGOMAE", Tipo::Entero, 0, kEnBaja},
            {"PRODUCTORRAZONSOCIAL", "RCC_PRODUCTORRAZONSOCIAL", Tipo::Texto, 30, kCorta},
            {"PRODUCTORCUIT", "RCC_PRODUCTORCUIT", Tipo::Texto, 13},
            {"PRODUCTORDOMICILIO", "RCC_PRODUCTORDOMICILIO", Tipo::Texto, 30, kCorta},
            {"PRODUCTORLOCALIDAD", "RCC_PRODUCTORLOCALIDAD", Tipo::Texto, 30, kCorta},
            {"CARGA", "RCC_CARGA", Tipo::Corto},
            {"Campania", "RCC_CAMPANIA", Tipo::Corto},
            {"ROMANEOUEN", "RCC_ROMANEOUEN", Tipo::Corto},
            {"ROMANEONUMERO", "RCC_ROMANEONUMERO", Tipo::Entero},
            {"DISTANTE", "RCC_DISTANTE", Tipo::Corto},
            {"CODIGOLUGAR", "RCC_CODIGOLUGAR", Tipo::Corto},
            {"DISTANTELUGAR", "RCC_DISTANTELUGAR", Tipo::Texto, 30, kCorta},
            {"CODIGOORIGEN", "RCC_CODIGOORIGEN", Tipo::Corto},
            {"origen", "RCC_ORIGEN", Tipo::Texto, 30, kCorta},
            {"CODIGODESTINO", "RCC_CODIGODESTINO", Tipo::Corto},
            {"DESTINO", "RCC_DESTINO", Tipo::Texto, 30, kCorta},
            {"Cantidad", "RCC_CANTIDAD", Tipo::Texto, 30, kCorta},
            {"UENTRANSPORTISTA", "RCC_UENTRANSPORTISTA", Tipo::Corto},
            {"CODIGOTRANSPORTISTA", "RCC_CODIGOTRANSPORTISTA", Tipo::Entero},
            {"CODIGOCONDUCTOR", "RCC_CODIGOCONDUCTOR", Tipo::Corto},
            {"CONDUCTORNOMBRE", "RCC_CONDUCTORNOMBRE", Tipo::Texto, 30, kCorta},
            {"DOMINIOCHASIS", "RCC_DOMINIOCHASIS", Tipo::Texto, 20, kCorta},
            {"DOMINIOACOPLADO", "RCC_DOMINIOACOPLADO", Tipo::Texto, 20, kCorta},
            {"TRANSPORTENOMBRE", "RCC_TRANSPORTENOMBRE", Tipo::Texto, 30, kCorta},
            {"TRANSPORTECUIT", "RCC_TRANSPORTECUIT", Tipo::Texto, 13},
            {"TRANSPORTEDOMICILIO", "RCC_TRANSPORTEDOMICILIO", Tipo::Texto, 30, kCorta},
            {"TRANSPORTELOCALIDAD", "RCC_TRANSPORTELOCALIDAD", Tipo::Texto, 30, kCorta},
            {"TARA", "RCC_TARA", Tipo::Entero, 0, kPesoBalanza},
            {"BRUTO", "RCC_BRUTO", Tipo::Entero, 0, kPesoBalanza},
            {"NETO", "RCC_NETO", Tipo::Entero, 0, kPesoBalanza},
            {"OBSERVACIONES", "RCC_OBSERVACIONES", Tipo::Texto, 80, kCorta},
            {"OBSERVACIONES2", "RCC_OBSERVACIONES2", Tipo::Texto, 80, kCorta},
            {"OBSERVACIONES3", "RCC_OBSERVACIONES3", Tipo::Texto, 80, kCorta},
            {"ESTADO", "RCC_ESTADO", Tipo::Texto, 1},
            {"MEMO", "RCC_MEMO", Tipo::Variante},
            {"TRA_OPERACION", "TRA_OPERACION", Tipo::Texto, 1, 0, Nulo::Ninguno, 0, "OPERACION"},
            {"TRA_IDENTIFICACION", "TRA_IDENTIFICACION", Tipo::Entero, 0, kSinModi, Nulo::Ninguno, 0,
             "IDENTIFICACION"},
            {"TRA_SUCURSAL", "TRA_SUCURSAL", Tipo::Corto, 0, kEnBaja, Nulo::Ninguno, 0, "SUCURSAL"}};
}

}  // namespace

// Returns the table's single description by reference; the column list is built on the first call
// and not again.
const Catalogo& CatalogoRemitosCargaCereal() {
    // Designated initialisers must follow the order in which Catalogo declares its members, and
    // those left out keep their defaults. No clave is given, unlike in the ROMANEOSSALIDA
    // catalogue, so the key is marked by the kClave flags alone. Procedure names are plural
    // (Alta_RemitosCargaCereal) and method names singular (Alta_RemitoCargaCereal); they are
    // separate strings, so renaming one leaves the other as it was.
    static const Catalogo cat{
        .clase = "CLS_RemitosCarga",
        .registro = "RemitoCargaCereal",
        .tabla = "REMITOSCARGACEREAL",
        .columnas = columnasRemitosCargaCereal(),
        .alta = "Alta_RemitosCargaCereal",
        .modi = "Modi_RemitosCargaCereal",
        .baja = "Baja_RemitosCargaCereal",
        .metodoAlta = "Alta_RemitoCargaCereal",
        .metodoModi = "Modi_RemitoCargaCereal",
        .metodoBaja = "Baja_RemitoCargaCereal",
        .mensajeLectura = "No se Puede Leer el Registro de RemitosCargaCereal Seleccionado",
        .nombreEscritura = "RemitosCargaCereal",
        .retornoBaja = true};
    return cat;
}

namespace {

// Nothing refers to this object by name: constructing it is its whole effect. The catalogue is
// finished before this constructor runs, so it is also destroyed after this object.
const Registracion kRemitosCargaCereal{CatalogoRemitosCargaCereal()};

}  // namespace

}  // namespace registros
