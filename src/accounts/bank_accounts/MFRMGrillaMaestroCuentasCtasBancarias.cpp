/*
 * Lists the bank accounts of one account in a searchable grid and opens the edit form for them.
 * The constructor sets up the controls and gives them to the shared base through Enlazar; the
 * overrides supply the query, the reading of the selected row and the edit form. Both forms share
 * the item through s_.GLO_ItemCtaBancariaElegida, so the row has to be read before the edit form
 * loads, changes or deletes a record.
 */
#include "accounts/bank_accounts/MFRMGrillaMaestroCuentasCtasBancarias.h"

#include "accounts/bank_accounts/MFRMNovedadesMaestroCuentasCtasBancarias.h"

namespace accounts {

MFRMGrillaMaestroCuentasCtasBancarias::MFRMGrillaMaestroCuentasCtasBancarias(data::Session& s)
    : GrillaSubregistros(s, "MFRMGrillaMaestroCuentasCtasBancarias") {
    setCaption("Cuentas Bancarias de Orvanel");
    setStartPosition(StartPosition::CenterScreen);
    SPNLTitulo.setCaption("Cuentas Bancarias de Orvanel");
    MLBLCuenta.setCaption("Cuenta");
    FTXTNombre.setWidthChars(40);
    MLBLBuscar.setCaption("Buscar");
    putInRow({&MLBLCuenta, &FPLIUen, &FPLICodigoCuenta, &FTXTNombre});
    putInRow({&MLBLBuscar, &FTXTBuscar, &MOPTBuscarInicial, &MOPTBuscarLike});
    DefinirColumnas(FSPRMaestroCuentasCtasBancarias, {{"Item", 6}, {"Descripción", 30}, {"Cuenta", 40}});
    putInRow({&SCMDSeleccionar, &SCMDAgregar, &SCMDModificar, &SCMDBorrar, &SCMDConsultar, &SCMDSalir});
    Controles c{FPLIUen,         FPLICodigoCuenta, FTXTNombre, FSPRMaestroCuentasCtasBancarias,
                SCMDAgregar,     SCMDModificar,    SCMDBorrar, SCMDConsultar,
                SCMDSeleccionar, SCMDSalir};
    c.FTXTBuscar = &FTXTBuscar;
    c.MOPTBuscarInicial = &MOPTBuscarInicial;
    c.MOPTBuscarLike = &MOPTBuscarLike;
    c.MTMRBuscar = &MTMRBuscar;
    c.MSLDBuscar = &MSLDBuscar;
    Enlazar(c);
}

// "Cuenta" names the bank by its abbreviation, or its code when it has none; it is empty when no
// bank has the code or the account number is missing.
ConsultaSubregistros MFRMGrillaMaestroCuentasCtasBancarias::ArmarSqlGrilla() const {
    ConsultaSubregistros c;
    // The outer join keeps accounts whose bank is not found. A bank abbreviated XYZ with account
    // number 123 reads "Banco: XYZ - Cuenta: 123".
    c.sql =
        "SELECT M.MCB_ITEM, M.MCB_DESCRIPCION, CASE WHEN B.BCO_CODIGO IS NULL OR M.MCB_NUMEROCUENTA IS NULL "
        "THEN '' ELSE 'Banco: ' || CASE WHEN COALESCE(B.BCO_ABREVIATURA, '') <> '' THEN B.BCO_ABREVIATURA "
        "ELSE CAST(B.BCO_CODIGO AS VARCHAR(10)) END || ' - Cuenta: ' || M.MCB_NUMEROCUENTA END "
        "FROM MAESTROCUENTASCTASBANCARIAS M LEFT OUTER JOIN IEBANCOS B ON B.BCO_CODIGO = M.MCB_CUENTAENBANCO "
        "WHERE M.MCB_CODIGOUEN = ? AND M.MCB_CODIGOMAE = ?";
    // Bound by position: UEN first, then account, matching the two question marks.
    c.parametros = {db::Value(Uen()), db::Value(Cuenta())};
    AgregarBusqueda(c, s_.GLO_ConexionADO->dialect(), "M.MCB_DESCRIPCION", TextoBuscar(),
                    BuscarEnCualquierParte());
    // ORDER BY has to close the statement, so it is appended after the search has been added.
    c.sql += " ORDER BY M.MCB_ITEM";
    return c;
}

bool MFRMGrillaMaestroCuentasCtasBancarias::LeerFilaSeleccionada() {
    // Without an item number in the current row the global keeps its earlier value and the caller
    // gets false.
    const auto item = NumeroFilaActual(1);
    if (!item) return false;
    s_.GLO_ItemCtaBancariaElegida = *item;
    return true;
}

std::unique_ptr<EdicionSubregistro> MFRMGrillaMaestroCuentasCtasBancarias::CrearEdicion() {
    return std::make_unique<MFRMNovedadesMaestroCuentasCtasBancarias>(s_);
}

}  // namespace accounts
