#include "accounts/incidents/MFRMNovedadesMaestroCuentasIncidentes.h"

#include "platform/db/Value.h"
#include "platform/os/Text.h"

#include <string>

namespace accounts {

MFRMNovedadesMaestroCuentasIncidentes::MFRMNovedadesMaestroCuentasIncidentes(data::Session& s)
    : EdicionSubregistro(s, "MFRMNovedadesMaestroCuentasIncidentes") {
    setCaption("Actualización de Incidentes");
    MLBLCuenta.setCaption("Cuenta");
    FTXTNombre.setWidthChars(40);
    putInRow({&MLBLCuenta, &FPLIUen, &FPLICodigoCuenta, &FTXTNombre});
    MLBLItem.setCaption("Incidencia Número");
    FPLIItem.setRange("0", "99999999");
    FPLIItem.setReadOnly(true);
    FPLIItem.setTabStop(false);
    MLBLFecha.setCaption("Fecha");
    MLBLObservaciones.setCaption("Descripción");
    MLBLPorcentaje.setCaption("Porcentaje de incidencia");
    MLBLSignoPorcentaje.setCaption("%");
    putInRow({&MLBLItem, &FPLIItem});
    putInRow({&MLBLFecha, &FPDTFecha});
    putInRow({&MLBLObservaciones, &FMEMObservaciones});
    putInRow({&MLBLPorcentaje, &FPDSPorcentaje, &MLBLSignoPorcentaje});
    putInRow({&SCMDGrabar, &SCMDSalir});
    Enlazar({FPLIUen, FPLICodigoCuenta, FTXTNombre, SFRMDatos, SFRMBotones, SCMDGrabar, SCMDSalir});
}

// A new incident is dated with the session's general date, not the computer's.
bool MFRMNovedadesMaestroCuentasIncidentes::PrepararFormulario() {
    if (Modo() == "A") FPDTFecha.setText(s_.GLO_FechaResto.ddmmyyyy());
    return true;
}

bool MFRMNovedadesMaestroCuentasIncidentes::CargarRegistro() {
    db::RecordSet rs;
    s_.GLO_SQLADO.GetRS(
        rs, s_.GLO_ConexionADO,
        "SELECT ICD_ITEM, ICD_FECHA, ICD_DESCRIPCION, ICD_PORCENTAJE FROM EVAL_INCIDENTESPROVEEDOR "
        "WHERE ICD_CODIGOUEN = ? AND ICD_CODIGOMAE = ? AND ICD_ITEM = ?",
        {db::Value(Uen()), db::Value(Cuenta()), db::Value(s_.GLO_ItemIncidenteElegido)});
    if (rs.eof()) return false;
    FPLIItem.setText(rs[0].toText());
    FPDTFecha.setText(rs[1].isNull() ? std::string() : rs[1].toDate().ddmmyyyy());
    FMEMObservaciones.setText(rs[2].isNull() ? std::string() : rs[2].toText());
    FPDSPorcentaje.setText(rs[3].isNull() ? std::string() : db::formatDouble(rs[3].toDouble()));
    return true;
}

bool MFRMNovedadesMaestroCuentasIncidentes::ValidarDatos() {
    if (os::Trim(FMEMObservaciones.text()).empty())
        return Advertir(FMEMObservaciones, "La Descripción no puede estar vacía", "Advertencia");
    if (FPDTFecha.isEmpty()) return Advertir(FPDTFecha, "La fecha no puede estar vacía", "Advertencia");
    if (!db::DateTime::parse(FPDTFecha.text()))
        return Advertir(FPDTFecha, "La fecha ingresada no es válida", "Advertencia");
    return true;
}

std::string MFRMNovedadesMaestroCuentasIncidentes::FechaProcedimiento() const {
    const auto fecha = db::DateTime::parse(FPDTFecha.text());
    return fecha ? fecha->yyyymmdd() : std::string();
}

double MFRMNovedadesMaestroCuentasIncidentes::Porcentaje() const {
    const std::string t = os::Trim(FPDSPorcentaje.value());
    return t.empty() ? 0.0 : std::stod(t);
}

bool MFRMNovedadesMaestroCuentasIncidentes::GrabarAlta() {
    data::IniciarSP(s_, "Alta_EVAL_IncidentesProveedor");
    EntradaSP(s_, db::adSmallInt, db::Value(Uen()));
    EntradaSP(s_, db::adInteger, db::Value(Cuenta()));
    EntradaSP(s_, db::adVarChar, db::Value(FechaProcedimiento()));
    EntradaSP(s_, db::adVarChar, db::Value(FMEMObservaciones.text()));
    EntradaSP(s_, db::adDouble, db::Value(Porcentaje()));
    return EjecutarSPSucursal(s_);
}

bool MFRMNovedadesMaestroCuentasIncidentes::GrabarModificacion() {
    data::IniciarSP(s_, "Modi_EVAL_IncidentesProveedor");
    EntradaSP(s_, db::adSmallInt, db::Value(Uen()));
    EntradaSP(s_, db::adInteger, db::Value(Cuenta()));
    EntradaSP(s_, db::adInteger, db::Value(s_.GLO_ItemIncidenteElegido));
    EntradaSP(s_, db::adVarChar, db::Value(FechaProcedimiento()));
    EntradaSP(s_, db::adVarChar, db::Value(FMEMObservaciones.text()));
    EntradaSP(s_, db::adDouble, db::Value(Porcentaje()));
    return EjecutarSPSucursal(s_);
}

bool MFRMNovedadesMaestroCuentasIncidentes::GrabarBaja() {
    data::IniciarSP(s_, "Baja_EVAL_IncidentesProveedor");
    EntradaSP(s_, db::adSmallInt, db::Value(Uen()));
    EntradaSP(s_, db::adInteger, db::Value(Cuenta()));
    EntradaSP(s_, db::adInteger, db::Value(s_.GLO_ItemIncidenteElegido));
    return EjecutarSPSucursal(s_);
}

AuditoriaSubregistro MFRMNovedadesMaestroCuentasIncidentes::Auditoria() const {
    const std::string item = Modo() == "A" ? std::string() : std::to_string(s_.GLO_ItemIncidenteElegido);
    return {"INCIDENTES", std::to_string(Uen()) + "-" + std::to_string(Cuenta()) + "/" + item + "/" +
                              FPDSPorcentaje.text()};
}

}  // namespace accounts
