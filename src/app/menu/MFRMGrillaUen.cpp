#include "app/menu/MFRMGrillaUen.h"

#include "data/FuncionesAPIs.h"
#include "platform/db/Error.h"
#include "platform/os/Text.h"

namespace menu {
namespace {

constexpr const char* kTodas = "SELECT UEN_NOMBRE, UEN_CODIGO FROM UEN ORDER BY UEN_NOMBRE";
constexpr const char* kDesde =
    "SELECT UEN_NOMBRE, UEN_CODIGO FROM UEN WHERE UEN_NOMBRE >= ? ORDER BY UEN_NOMBRE";
constexpr double kAnchoColumnas = 13;

}  // namespace

MFRMGrillaUen::MFRMGrillaUen(data::Session& s) : forms::Formulario(s.host, "MFRMGrillaUen"), s_(s) {
    setCaption("Tabla de Uen");
    setKeyPreview(true);
    setStartPosition(StartPosition::CenterScreen);
    SPNLDepositos.setCaption("Tabla de Uen");
    SCMDBuscar.setCaption("B&uscar:");
    SCMDSeleccionar.setCaption("&Seleccionar");
    SCMDSeleccionar.setEnabled(false);
    SCMDBuscar.setLayoutRow(1);
    FTXTBuscar.setLayoutRow(1);
    FSPRUen.setLayoutRow(2);
    SCMDSeleccionar.setLayoutRow(3);
    FSPRUen.setMaxCols(2);
    FSPRUen.setColumnHeader(1, "Descripción");
    FSPRUen.setColumnHeader(2, "Código");
    FSPRUen.setOperationMode(ui::Grid::OperationMode::RowMode);

    onActivate = [this] { Form_Activate(); };
    onKeyPress = [this](int& k) { data::ConvertirEnterEnTab(*this, k); };
    FTXTBuscar.onChange = [this] { FTXTBuscar_Change(); };
    FSPRUen.onGotFocus = [this] { FSPRUen_GotFocus(); };
    FSPRUen.onLostFocus = [this] { FSPRUen_LostFocus(); };
    FSPRUen.onDblClick = [this] {
        if (modo_ == "S") SCMDSeleccionar_Click();
    };
    SCMDSeleccionar.onClick = [this] { SCMDSeleccionar_Click(); };
    SCMDBuscar.onClick = [this] { FTXTBuscar.setFocus(); };
}

void MFRMGrillaUen::Form_Activate() {
    if (!PrimeraActivacion) return;
    PrimeraActivacion = false;
    modo_ = s_.GLO_Modo;
    FSPRUen.setColWidthChars(-1, kAnchoColumnas);
    sql_ = kTodas;
    desde_.reset();
    forms::ConManejoError(host(), 0, [this] { return Refrescar(); });
    refresh();
}

int MFRMGrillaUen::Refrescar() {
    if (!s_.GLO_ConexionADO) throw db::Error(db::ErrorKind::Connection, "GLO_ConexionADO no está abierta");
    db::Params p;
    if (desde_) p.emplace_back(*desde_);
    db::RecordSet rs = s_.GLO_ConexionADO->query(sql_, p);
    std::vector<std::pair<std::string, std::string>> filas;
    for (; !rs.eof(); rs.moveNext())
        filas.emplace_back(std::string(os::trimSpaces(rs["UEN_NOMBRE"].toText())), rs["UEN_CODIGO"].toText());
    FSPRUen.setMaxRows(static_cast<int>(filas.size()));
    for (int i = 0; i < static_cast<int>(filas.size()); ++i) {
        FSPRUen.setText(i + 1, 1, filas[static_cast<std::size_t>(i)].first);
        FSPRUen.setText(i + 1, 2, filas[static_cast<std::size_t>(i)].second);
    }
    return static_cast<int>(filas.size());
}

void MFRMGrillaUen::FTXTBuscar_Change() {
    sql_ = kDesde;
    desde_ = FTXTBuscar.text();
    forms::ConManejoError(host(), 0, [this] { return Refrescar(); });
}

void MFRMGrillaUen::FSPRUen_GotFocus() {
    if (modo_ == "S") SCMDSeleccionar.setEnabled(true);
    const int filas = forms::ConManejoError(host(), -1, [this] { return Refrescar(); });
    if (filas == 0)
        host().msgBox("No Hay Registros para Visualizar\rDebe Actualizar esta Tabla", ui::msg::Critical,
                      "Advertencia");
}

void MFRMGrillaUen::FSPRUen_LostFocus() {
    if (focusTarget() != &SCMDSeleccionar && activeControl() != &SCMDSeleccionar)
        SCMDSeleccionar.setEnabled(false);
}

void MFRMGrillaUen::SCMDSeleccionar_Click() {
    if (seleccionando_) return;
    seleccionando_ = true;
    const int fila = FSPRUen.activeRow();
    std::string codigo;
    if (fila >= 1 && fila <= FSPRUen.maxRows()) {
        NombreUen = FSPRUen.text(fila, 1);
        codigo = FSPRUen.text(fila, 2);
        try {
            Numerouen = codigo.empty() ? std::int16_t{0} : static_cast<std::int16_t>(std::stoi(codigo));
        } catch (const std::exception&) {
            Numerouen = 0;
        }
    }
    FTXTBuscar.setFocus();
    seleccionando_ = false;
    if (!codigo.empty()) {
        s_.GLO_Modo = modo_;
        hide();
    }
}

}  // namespace menu
