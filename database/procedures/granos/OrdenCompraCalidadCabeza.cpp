// The quality purchase orders' header catalogue (ORDENCOMPRACALIDADCABEZA: a purchase from a supplier,
// its alternatives, delivery, terms, amounts, approvals and the documents tied to it) and its procedures
// (see CatalogosGranos.h). Every parameter is named after its column without the prefix; texts are cut to
// their width (the description to the 80 characters the orders carry, in a table column of 255); the
// observations travel as held, null included. The update sends everything but the identification; the delete
// the key and the replication stamp.
#include "database/procedures/granos/CatalogosGranos.h"

namespace registros {

namespace {

// The description: a column of 255 whose writers send its first 80 characters.
Columna descripcion() {
    // Built like its neighbours, with the table's own 255 as the width, so that the declared size
    // still matches the database column. The shorter limit for writing is a separate member, set
    // apart because the column helper is given no argument for it here.
    Columna c = ColumnaSinPrefijo("IMPUTACIONDESCRIPTIVA", "OCC_IMPUTACIONDESCRIPTIVA", Tipo::Texto, 255);
    // A 200-character description is therefore stored as its first 80 characters, and one of 60
    // goes whole. Passing 80 as the width instead would misstate the table's column; leaving this
    // line out would let longer texts through than the orders carry.
    c.corte = 80;
    // Returned by value, so the list below owns its entry; the two names inside it are string
    // literals, which outlive any catalogue that points at them.
    return c;
}

// Builds the whole column list in one expression: the two key columns first, then the order's
// data, then the three stamps. The flags on each entry decide which procedures receive it. kClave
// on the order's UEN and number, with kEnBaja on the stamp's operation and UEN, gives the delete
// four parameters: UENORDEN, NUMEROORDEN, OPERACION and SUCURSAL. The identification carries
// kSinModi without kEnBaja, so it goes with the insert and stays out of both the update and the
// delete.
std::vector<Columna> columnasOCCCabeza() {
    // An entry pairs the property's name with its column, and the parameter comes from the column:
    // the property UenOrden is kept in OCC_UENORDEN and travels as UENORDEN. The stamps are
    // spelled out in full at the end because their columns begin with TRA_, not OCC_, and their
    // labels are given by hand. A new column needs its right numeric mark too: amounts take
    // kImporte, VAT rates kPorcentaje, the exchange rate kTarifa and product counts kNoNegativo,
    // while ICP has none. OBSERVACIONES is a Variante rather than a Texto so that a null stays
    // distinct from an empty text.
    return {
        ColumnaSinPrefijo("UenOrden", "OCC_UENORDEN", Tipo::Corto, 0, kClave),
        ColumnaSinPrefijo("NumeroOrden", "OCC_NUMEROORDEN", Tipo::Entero, 0, kClave),
        ColumnaSinPrefijo("FECHAORDEN", "OCC_FECHAORDEN", Tipo::Fecha),
        descripcion(),
        ColumnaSinPrefijo("IMPUTACIONCONTABLE", "OCC_IMPUTACIONCONTABLE", Tipo::Texto, 35),
        ColumnaSinPrefijo("UENPROVEEDOR", "OCC_UENPROVEEDOR", Tipo::Corto),
        ColumnaSinPrefijo("CODIGOPROVEEDOR", "OCC_CODIGOPROVEEDOR", Tipo::Entero),
        ColumnaSinPrefijo("PRIORIDAD", "OCC_PRIORIDAD", Tipo::Texto, 1),
        ColumnaSinPrefijo("TipoCompra", "OCC_TIPOCOMPRA", Tipo::Corto),
        ColumnaSinPrefijo("PROVEEDORALTERNATIVO", "OCC_PROVEEDORALTERNATIVO", Tipo::Texto, 120),
        ColumnaSinPrefijo("PRESUPUESTOALTERNATIVO", "OCC_PRESUPUESTOALTERNATIVO", Tipo::Doble, 0, kImporte),
        ColumnaSinPrefijo("LUGARENTREGA", "OCC_LUGARENTREGA", Tipo::Texto, 120),
        ColumnaSinPrefijo("FECHATENTATIVAENTREGA", "OCC_FECHATENTATIVAENTREGA", Tipo::Fecha),
        ColumnaSinPrefijo("FECHAENTREGA", "OCC_FECHAENTREGA", Tipo::Fecha),
        ColumnaSinPrefijo("CONDICIONPAGO", "OCC_CONDICIONPAGO", Tipo::Corto),
        ColumnaSinPrefijo("OBSERVCONDICIONPAGO", "OCC_OBSERVCONDICIONPAGO", Tipo::Texto, 120),
        ColumnaSinPrefijo("NETONOGRAVADO", "OCC_NETONOGRAVADO", Tipo::Doble, 0, kImporte),
        ColumnaSinPrefijo("NETOGRAVADO1", "OCC_NETOGRAVADO1", Tipo::Doble, 0, kImporte),
        ColumnaSinPrefijo("ALICUOTAIVA1", "OCC_ALICUOTAIVA1", Tipo::Doble, 0, kPorcentaje),
        ColumnaSinPrefijo("IMPORTEIVA1", "OCC_IMPORTEIVA1", Tipo::Doble, 0, kImporte),
        ColumnaSinPrefijo("NETOGRAVADO2", "OCC_NETOGRAVADO2", Tipo::Doble, 0, kImporte),
        ColumnaSinPrefijo("ALICUOTAIVA2", "OCC_ALICUOTAIVA2", Tipo::Doble, 0, kPorcentaje),
        ColumnaSinPrefijo("IMPORTEIVA2", "OCC_IMPORTEIVA2", Tipo::Doble, 0, kImporte),
        ColumnaSinPrefijo("TOTALCOMPRA", "OCC_TOTALCOMPRA", Tipo::Doble, 0, kImporte),
        ColumnaSinPrefijo("OBSERVACIONES", "OCC_OBSERVACIONES", Tipo::Variante),
        ColumnaSinPrefijo("UenUsuario", "OCC_UENUSUARIO", Tipo::Corto),
        ColumnaSinPrefijo("Usuario", "OCC_USUARIO", Tipo::Texto, 30),
        ColumnaSinPrefijo("AUTORIZOSUPERVISORCOMPRA", "OCC_AUTORIZOSUPERVISORCOMPRA", Tipo::Texto, 1),
        ColumnaSinPrefijo("AUTORIZOGERENTEAREA", "OCC_AUTORIZOGERENTEAREA", Tipo::Texto, 1),
        ColumnaSinPrefijo("AUTORIZOGERENTEGENERAL", "OCC_AUTORIZOGERENTEGENERAL", Tipo::Texto, 1),
        ColumnaSinPrefijo("ENTREGADA", "OCC_ENTREGADA", Tipo::Texto, 1),
        ColumnaSinPrefijo("FACTURADA", "OCC_FACTURADA", Tipo::Texto, 1),
        ColumnaSinPrefijo("PAGADA", "OCC_PAGADA", Tipo::Texto, 1),
        ColumnaSinPrefijo("ESTADO", "OCC_ESTADO", Tipo::Texto, 1),
        ColumnaSinPrefijo("PROVEEDORALTERNATIVO2", "OCC_PROVEEDORALTERNATIVO2", Tipo::Texto, 120),
        ColumnaSinPrefijo("PRESUPUESTOALTERNATIVO2", "OCC_PRESUPUESTOALTERNATIVO2", Tipo::Doble, 0, kImporte),
        ColumnaSinPrefijo("PROVEEDORALTERNATIVO3", "OCC_PROVEEDORALTERNATIVO3", Tipo::Texto, 120),
        ColumnaSinPrefijo("PRESUPUESTOALTERNATIVO3", "OCC_PRESUPUESTOALTERNATIVO3", Tipo::Doble, 0, kImporte),
        ColumnaSinPrefijo("PROVEEDORALTERNATIVO4", "OCC_PROVEEDORALTERNATIVO4", Tipo::Texto, 120),
        ColumnaSinPrefijo("PRESUPUESTOALTERNATIVO4", "OCC_PRESUPUESTOALTERNATIVO4", Tipo::Doble, 0, kImporte),
        ColumnaSinPrefijo("PROVEEDORALTERNATIVO5", "OCC_PROVEEDORALTERNATIVO5", Tipo::Texto, 120),
        ColumnaSinPrefijo("PRESUPUESTOALTERNATIVO5", "OCC_PRESUPUESTOALTERNATIVO5", Tipo::Doble, 0, kImporte),
        ColumnaSinPrefijo("UENAUTORIZANTESUPERVISORCOMPRA", "OCC_UENAUTORIZANTESUPERVISORCOMPRA",
                          Tipo::Corto),
        ColumnaSinPrefijo("AUTORIZANTESUPERVISORCOMPRA", "OCC_AUTORIZANTESUPERVISORCOMPRA", Tipo::Texto, 30),
        ColumnaSinPrefijo("UENAUTORIZANTEGERENTEAREA", "OCC_UENAUTORIZANTEGERENTEAREA", Tipo::Corto),
        ColumnaSinPrefijo("AUTORIZANTEGERENTEAREA", "OCC_AUTORIZANTEGERENTEAREA", Tipo::Texto, 30),
        ColumnaSinPrefijo("UENAUTORIZANTEGERENTEGENERAL", "OCC_UENAUTORIZANTEGERENTEGENERAL", Tipo::Corto),
        ColumnaSinPrefijo("AUTORIZANTEGERENTEGENERAL", "OCC_AUTORIZANTEGERENTEGENERAL", Tipo::Texto, 30),
        ColumnaSinPrefijo("FECHABAJA", "OCC_FECHABAJA", Tipo::Fecha),
        ColumnaSinPrefijo("MONEDA", "OCC_MONEDA", Tipo::Corto),
        ColumnaSinPrefijo("TOTALMONEDA", "OCC_TOTALMONEDA", Tipo::Doble, 0, kImporte),
        ColumnaSinPrefijo("COTIZACION", "OCC_COTIZACION", Tipo::Doble, 0, kTarifa),
        ColumnaSinPrefijo("VENCIMIENTO", "OCC_VENCIMIENTO", Tipo::Fecha),
        ColumnaSinPrefijo("NOFACTURARMAS", "OCC_NOFACTURARMAS", Tipo::Texto, 1),
        ColumnaSinPrefijo("EXCCODIGOUENCTA", "OCC_EXCCODIGOUENCTA", Tipo::Corto),
        ColumnaSinPrefijo("EXCCODIGOMAE", "OCC_EXCCODIGOMAE", Tipo::Entero),
        ColumnaSinPrefijo("DEUCODIGOUEN", "OCC_DEUCODIGOUEN", Tipo::Corto),
        ColumnaSinPrefijo("DEUCODIGOMAE", "OCC_DEUCODIGOMAE", Tipo::Entero),
        ColumnaSinPrefijo("DEUTIPOCOMPROBANTE", "OCC_DEUTIPOCOMPROBANTE", Tipo::Texto, 2),
        ColumnaSinPrefijo("DEUCODIGOCOMPROBANTE", "OCC_DEUCODIGOCOMPROBANTE", Tipo::Texto, 5),
        ColumnaSinPrefijo("DEULETRACOMPROBANTE", "OCC_DEULETRACOMPROBANTE", Tipo::Texto, 1),
        ColumnaSinPrefijo("DEUPUNTOVENTACBANTE", "OCC_DEUPUNTOVENTACBANTE", Tipo::Corto),
        ColumnaSinPrefijo("DEUNUMEROCBANTE", "OCC_DEUNUMEROCBANTE", Tipo::Entero),
        ColumnaSinPrefijo("DEUFECHACBANTE", "OCC_DEUFECHACBANTE", Tipo::Fecha),
        ColumnaSinPrefijo("DEUCUOTA", "OCC_DEUCUOTA", Tipo::Corto),
        ColumnaSinPrefijo("IMDSUCURSAL", "OCC_IMDSUCURSAL", Tipo::Corto),
        ColumnaSinPrefijo("IMDCARATULA", "OCC_IMDCARATULA", Tipo::Entero),
        ColumnaSinPrefijo("IMDNROIMPUTACION", "OCC_IMDNROIMPUTACION", Tipo::Corto),
        ColumnaSinPrefijo("IMDGRUPOLINEA", "OCC_IMDGRUPOLINEA", Tipo::Corto),
        ColumnaSinPrefijo("TCESUCURSAL", "OCC_TCESUCURSAL", Tipo::Corto),
        ColumnaSinPrefijo("TCEIDCOMPROBANTE", "OCC_TCEIDCOMPROBANTE", Tipo::Entero),
        ColumnaSinPrefijo("CPECODIGOUENCTA", "OCC_CPECODIGOUENCTA", Tipo::Corto),
        ColumnaSinPrefijo("CPECODIGOMAE", "OCC_CPECODIGOMAE", Tipo::Entero),
        ColumnaSinPrefijo("CPETIPOCOMPROBANTE", "OCC_CPETIPOCOMPROBANTE", Tipo::Texto, 2),
        ColumnaSinPrefijo("CPECODIGOCOMPROBANTE", "OCC_CPECODIGOCOMPROBANTE", Tipo::Texto, 5),
        ColumnaSinPrefijo("CPELETRACOMPROBANTE", "OCC_CPELETRACOMPROBANTE", Tipo::Texto, 1),
        ColumnaSinPrefijo("CPESUCURSALCOMPROBANTE", "OCC_CPESUCURSALCOMPROBANTE", Tipo::Corto),
        ColumnaSinPrefijo("CPENUMEROCOMPROBANTE", "OCC_CPENUMEROCOMPROBANTE", Tipo::Entero),
        ColumnaSinPrefijo("CPEFECHA", "OCC_CPEFECHA", Tipo::Fecha),
        ColumnaSinPrefijo("FECHATENTREGAFINAL", "OCC_FECHATENTREGAFINAL", Tipo::Fecha),
        ColumnaSinPrefijo("CANTIDADPRODUCTOSTOTALES", "OCC_CANTIDADPRODUCTOSTOTALES", Tipo::Doble, 0,
                          kNoNegativo),
        ColumnaSinPrefijo("CANTIDADPRODUCTOSRECIBIDOS", "OCC_CANTIDADPRODUCTOSRECIBIDOS", Tipo::Doble, 0,
                          kNoNegativo),
        ColumnaSinPrefijo("CANTIDADPRODUCTOSCONFORMES", "OCC_CANTIDADPRODUCTOSCONFORMES", Tipo::Doble, 0,
                          kNoNegativo),
        ColumnaSinPrefijo("ICP", "OCC_ICP", Tipo::Doble),
        ColumnaSinPrefijo("EVALUADA", "OCC_EVALUADA", Tipo::Texto, 1),
        {"TRA_OPERACION", "TRA_OPERACION", Tipo::Texto, 1, kEnBaja, Nulo::Ninguno, 0, "OPERACION"},
        {"TRA_IDENTIFICACION", "TRA_IDENTIFICACION", Tipo::Entero, 0, kSinModi, Nulo::Ninguno, 0,
         "IDENTIFICACION"},
        {"TRA_SUCURSAL", "TRA_SUCURSAL", Tipo::Corto, 0, kEnBaja, Nulo::Ninguno, 0, "SUCURSAL"}};
}

}  // namespace

// Gives the one shared description of this table. The catalogue is a static inside the function,
// so it is built on the first call, whichever source file makes it, and a caller running during
// static initialisation never meets a half-built object. Later calls return the same one without
// building the columns again.
const Catalogo& CatalogoOrdenCompraCalidadCabeza() {
    // The procedures are named after the table and the class's methods after the record, so
    // Alta_OCCCabeza is the method and Alta_ORDENCOMPRACALIDADCABEZA the procedure it goes with;
    // renaming one does not rename the other. Designated initialisers must follow the order in
    // which Catalogo declares its members, and those left out keep their defaults. Here that
    // includes modos, so no lookup beyond the key is described, and cortoComoSmallint, which the
    // toll-processing catalogues set.
    static const Catalogo cat{
        .clase = "CLS_OCCCabeza",
        .registro = "OCCCabeza",
        .tabla = "ORDENCOMPRACALIDADCABEZA",
        .columnas = columnasOCCCabeza(),
        .alta = "Alta_ORDENCOMPRACALIDADCABEZA",
        .modi = "Modi_ORDENCOMPRACALIDADCABEZA",
        .baja = "Baja_ORDENCOMPRACALIDADCABEZA",
        .metodoAlta = "Alta_OCCCabeza",
        .metodoModi = "Modi_OCCCabeza",
        .metodoBaja = "Baja_OCCCabeza",
        .mensajeLectura = "No se Puede Leer el Registro de ORDENCOMPRACALIDADCABEZA Seleccionado",
        .nombreEscritura = "OCCCabeza",
        .accionModi = "Modificación",
        .accionBaja = "Baja"};
    // The reference stays valid until the program's statics are destroyed, so callers can keep it
    // without copying; it is const because they all share the same object.
    return cat;
}

namespace {

// Nothing else here uses this object: constructing it at start-up is what hands the catalogue over
// for its procedures to be registered, so it must not be removed as unused. Its argument builds
// the catalogue first, and statics are destroyed in reverse order of completed construction, so
// the catalogue also outlives this registration at exit.
const Registracion kOrdenCompraCalidadCabeza{CatalogoOrdenCompraCalidadCabeza()};

}  // namespace

}  // namespace registros
