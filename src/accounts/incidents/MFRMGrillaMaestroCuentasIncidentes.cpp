#include "accounts/incidents/MFRMGrillaMaestroCuentasIncidentes.h"

#include "accounts/incidents/MFRMNovedadesMaestroCuentasIncidentes.h"

namespace accounts {

MFRMGrillaMaestroCuentasIncidentes::MFRMGrillaMaestroCuentasIncidentes(data::Session& s)
    : GrillaSubregistros(s, "MFRMGrillaMaestroCuentasIncidentes") {
    setCaption("Incidentes de una Cuenta Corriente");
    setStartPosition(StartPosition::CenterScreen);
    SPNLTitulo.setCaption("Incidentes de una Cuenta Corriente");
    MLBLCuenta.setCaption("Cuenta");
    FTXTNombre.setWidthChars(40);
    putInRow({&MLBLCuenta, &FPLIUen, &FPLICodigoCuenta, &FTXTNombre});
    DefinirColumnas(FSPRMaestroCuentasIncidentes,
                    {{"Item", 6}, {"Fecha", 11}, {"Descripción", 45}, {"Porcentaje", 10}});
    putInRow({&SCMDSeleccionar, &SCMDAgregar, &SCMDModificar, &SCMDBorrar, &SCMDConsultar, &SCMDSalir});
    Enlazar({FPLIUen, FPLICodigoCuenta, FTXTNombre, FSPRMaestroCuentasIncidentes, SCMDAgregar, SCMDModificar,
             SCMDBorrar, SCMDConsultar, SCMDSeleccionar, SCMDSalir});
}

// Opened by the supplier evaluation only to look.
void MFRMGrillaMaestroCuentasIncidentes::AlActivarPrimeraVez() {
    const bool seleccion = modo_ == "S";
    for (ui::Button* b : {&SCMDAgregar, &SCMDModificar, &SCMDBorrar}) b->setVisible(!seleccion);
}

ConsultaSubregistros MFRMGrillaMaestroCuentasIncidentes::ArmarSqlGrilla() const {
    return {
        "SELECT ICD_ITEM, ICD_FECHA, ICD_DESCRIPCION, ICD_PORCENTAJE FROM EVAL_INCIDENTESPROVEEDOR WHERE "
        "ICD_CODIGOUEN = ? AND ICD_CODIGOMAE = ? ORDER BY ICD_ITEM",
        {db::Value(Uen()), db::Value(Cuenta())}};
}

std::string MFRMGrillaMaestroCuentasIncidentes::TextoCelda(int col, const db::Value& valor) const {
    return col == 2 ? valor.toDate().ddmmyyyy() : valor.toText();
}

bool MFRMGrillaMaestroCuentasIncidentes::LeerFilaSeleccionada() {
    const auto item = NumeroFilaActual(1);
    if (!item) return false;
    s_.GLO_ItemIncidenteElegido = *item;
    return true;
}

std::unique_ptr<EdicionSubregistro> MFRMGrillaMaestroCuentasIncidentes::CrearEdicion() {
    return std::make_unique<MFRMNovedadesMaestroCuentasIncidentes>(s_);
}

}  // namespace accounts
