/*
 * Lists the delivery places of one account and opens the edit form for them, on top of the shared
 * sub-record grid. The constructor lays out the controls and hands them to the base class, which
 * gets its query from ArmarSqlGrilla and its edit form from CrearEdicion. The chosen row travels
 * to that form through GLO_LugarEntregaElegido, set by LeerFilaSeleccionada.
 */
#include "accounts/delivery_places/MFRMGrillaMaestroCuentasLugEntrega.h"

#include "accounts/delivery_places/MFRMNovedadesMaestroCuentasLugEntrega.h"

namespace accounts {

MFRMGrillaMaestroCuentasLugEntrega::MFRMGrillaMaestroCuentasLugEntrega(data::Session& s)
    : GrillaSubregistros(s, "MFRMGrillaMaestroCuentasLugEntrega") {
    setCaption("Lugares de Entrega de una Cuenta");
    setStartPosition(StartPosition::CenterScreen);
    SPNLTitulo.setCaption("Lugares de Entrega de una Cuenta");
    MLBLCuenta.setCaption("Cuenta");
    FTXTNombre.setWidthChars(40);
    MLBLBuscar.setCaption("Buscar");
    putInRow({&MLBLCuenta, &FPLIUen, &FPLICodigoCuenta, &FTXTNombre});
    putInRow({&MLBLBuscar, &FTXTBuscar, &MOPTBuscarInicial, &MOPTBuscarLike});
    // The order must match the SELECT list of ArmarSqlGrilla, and the place number must stay first
    // because LeerFilaSeleccionada reads column 1.
    DefinirColumnas(FSPRMaestroCuentasLugEntrega, {{"Código Lugar", 12},
                                                   {"Descripción", 25},
                                                   {"Domicilio", 30},
                                                   {"Localidad", 25},
                                                   {"Deshabilitado", 13}});
    putInRow({&SCMDSeleccionar, &SCMDAgregar, &SCMDModificar, &SCMDBorrar, &SCMDConsultar, &SCMDSalir});
    Controles c{FPLIUen,         FPLICodigoCuenta, FTXTNombre, FSPRMaestroCuentasLugEntrega,
                SCMDAgregar,     SCMDModificar,    SCMDBorrar, SCMDConsultar,
                SCMDSeleccionar, SCMDSalir};
    // The search controls are set by name, after the positional ones, and have to be in place
    // before Enlazar receives the structure.
    c.FTXTBuscar = &FTXTBuscar;
    c.MOPTBuscarInicial = &MOPTBuscarInicial;
    c.MOPTBuscarLike = &MOPTBuscarLike;
    c.MTMRBuscar = &MTMRBuscar;
    c.MSLDBuscar = &MSLDBuscar;
    Enlazar(c);
}

bool MFRMGrillaMaestroCuentasLugEntrega::AsignarPropiedad(std::string_view nombre, const db::Value& valor) {
    // Only this one name is handled here; any other goes to the base class, whose answer is
    // returned.
    if (nombre != "SoloNoDeshabilitados") return GrillaSubregistros::AsignarPropiedad(nombre, valor);
    SoloNoDeshabilitados = valor.toBoolOr(false);
    return true;
}

// The address is street, number, block, floor and apartment joined with one blank (the blanks of
// the parts left empty at its end dropped); the locality
// "(official code)-name".
ConsultaSubregistros MFRMGrillaMaestroCuentasLugEntrega::ArmarSqlGrilla() const {
    ConsultaSubregistros c;
    // COALESCE is needed on each part because joining a null yields null for the whole text.
    // Street "Mitre", number 120 and floor "2" alone give "Mitre 120  2": the blank of the missing
    // block stays. The outer join keeps a place whose postal code is not found, with "()-" as its
    // locality.
    c.sql =
        "SELECT L.LEG_LUGARENTREGA, L.LEG_DESCRIPCION, RTRIM(COALESCE(L.LEG_CALLE, '') || ' ' || "
        "COALESCE(CAST(L.LEG_NUMERO AS VARCHAR(10)), '') || ' ' || COALESCE(L.LEG_BLOQUE, '') || ' ' || "
        "COALESCE(L.LEG_PISO, '') || ' ' || COALESCE(L.LEG_DEPTO, '')), '(' || COALESCE(P.CPT_CODIGOOFICIAL, "
        "'') || "
        "')-' || COALESCE(P.CPT_DESCRIPCION, ''), CASE WHEN L.LEG_DESHABILITADO <> 0 THEN 'Sí' ELSE 'No' END "
        "FROM MAESTROCUENTASLUGENTREGA L LEFT OUTER JOIN CODIGOPOSTAL P ON P.CPT_CODIGO = L.LEG_CPOSTAL "
        "WHERE L.LEG_CODIGOUEN = ? AND L.LEG_CODIGOMAE = ?";
    c.parametros = {db::Value(Uen()), db::Value(Cuenta())};
    if (SoloNoDeshabilitados) c.sql += " AND L.LEG_DESHABILITADO = 0";
    AgregarBusqueda(c, s_.GLO_ConexionADO->dialect(), "L.LEG_DESCRIPCION", TextoBuscar(),
                    BuscarEnCualquierParte());
    // Added last, since the conditions above still extend the WHERE clause.
    c.sql += " ORDER BY L.LEG_LUGARENTREGA";
    return c;
}

bool MFRMGrillaMaestroCuentasLugEntrega::LeerFilaSeleccionada() {
    const auto lugar = NumeroFilaActual(1);
    // With no number to read, the place chosen earlier stays in the global.
    if (!lugar) return false;
    s_.GLO_LugarEntregaElegido = *lugar;
    return true;
}

std::unique_ptr<EdicionSubregistro> MFRMGrillaMaestroCuentasLugEntrega::CrearEdicion() {
    return std::make_unique<MFRMNovedadesMaestroCuentasLugEntrega>(s_);
}

}  // namespace accounts
