#include "catalogs/MFRMNovedadesTipoCargas.h"

#include "platform/os/Text.h"

namespace catalogs {

MFRMNovedadesTipoCargas::MFRMNovedadesTipoCargas(data::Session& s)
    : NovedadesCatalogo(s, "MFRMNovedadesTipoCargas", ProtocoloGrabacion::Unica) {
    setCaption("Actualización de Tipo de Carga");
    MLBLCodigoTipoCarga.setCaption("Tipo de Carga:");
    MLBLDescripcionTipoCarga.setCaption("Descripción:");
    FPLICodigoTipoCarga.setRange("0", "32767");
    FTXTDescripcionTipoCarga.setMaxLength(60);
    FPLICodigoTipoCarga.setTabIndex(1);
    FTXTDescripcionTipoCarga.setTabIndex(2);
    MLBLCodigoTipoCarga.setLayoutRow(1);
    FPLICodigoTipoCarga.setLayoutRow(1);
    MLBLDescripcionTipoCarga.setLayoutRow(2);
    FTXTDescripcionTipoCarga.setLayoutRow(2);
    SCMDGrabar.setLayoutRow(1);
    SCMDSalir.setLayoutRow(1);
}

void MFRMNovedadesTipoCargas::PrepararAlta() {
    // The procedure gives the code.
    MLBLCodigoTipoCarga.setVisible(false);
    FPLICodigoTipoCarga.setVisible(false);
    FPLICodigoTipoCarga.setText("0");
    FTXTDescripcionTipoCarga.setText("");
}

bool MFRMNovedadesTipoCargas::LeerRegistro() {
    registro_ = conexion().query("SELECT * FROM TIPOCARGA WHERE TCA_CODIGO = ?",
                                 {db::Value(s_.GLO_TipoCargaElegido)});
    if (!registro_.eof()) return true;
    host().msgBox("No se Puede Leer el Registro Seleccionado", ui::msg::Critical, "Advertencia");
    return false;
}

bool MFRMNovedadesTipoCargas::MostrarRegistro() {
    if (!LeerRegistro()) return false;
    FPLICodigoTipoCarga.setText(registro_["TCA_CODIGO"].toText());
    FTXTDescripcionTipoCarga.setText(registro_["TCA_DESCRIPCION"].toText());
    return true;
}

void MFRMNovedadesTipoCargas::PrepararModificacion() {
    NovedadesCatalogo::PrepararModificacion();
    FPLICodigoTipoCarga.setEnabled(false);
}

bool MFRMNovedadesTipoCargas::ValidarFormulario() {
    if (!os::Trim(FTXTDescripcionTipoCarga.text()).empty()) return true;
    host().msgBox("Debe Informar una Descripción", ui::msg::Exclamation, "Advertencia");
    FTXTDescripcionTipoCarga.setFocus();
    return false;
}

bool MFRMNovedadesTipoCargas::Nove_TipoCarga(const char* modo) {
    const std::string descripcion = FTXTDescripcionTipoCarga.text();
    return LlamarRDO(modo[0] == 'A'   ? "GrabarAlta"
                     : modo[0] == 'B' ? "GrabarBaja"
                                      : "GrabarModificacion",
                     "Nove_TipoCarga",
                     {db::Value(static_cast<std::int16_t>(std::stoi("0" + FPLICodigoTipoCarga.value()))),
                      db::Value(descripcion), db::Value(modo), db::Value(std::int16_t{0}),
                      db::Value(s_.GLO_CodigoUEN), db::Value(s_.GLO_Usuario), db::Value("TIPOCARGA"),
                      db::Value(s_.GLO_Subsistema), db::Value(descripcion), db::Value(std::int16_t{1})});
}

void MFRMNovedadesTipoCargas::DespuesDeGrabar() {
    s_.GLO_TipoCargaElegido = static_cast<std::int16_t>(s_.IdentificacionGrabada.toInt32Or(0));
}

}  // namespace catalogs
