#include "accounts/listings/MFRMListadoCuentasAgrupacion.h"

#include "data/FuncionesAPIs.h"
#include "platform/os/Text.h"

#include <exception>

namespace accounts {

MFRMListadoCuentasAgrupacion::MFRMListadoCuentasAgrupacion(data::Session& s)
    : forms::Formulario(s.host, "MFRMListadoCuentasAgrupacion"), s_(s) {
    setKeyPreview(true);
    setStartPosition(StartPosition::CenterScreen);
    setCaption("Listados de Cuentas de una Agrupación");
    MLBLAgrupacion.setCaption("Agrupación");
    MDBCAgrupaciones.setStyle(ui::ComboBox::Style::DropDownList);
    putInRow({&MLBLAgrupacion, &MDBCAgrupaciones});
    SFRMOrden.setCaption("Ordenamiento");
    SOPTOrdencuenta.setCaption("Cuenta");
    SOPTOrdennombre.setCaption("Nombre o Razón Social");
    putInRow({&SOPTOrdencuenta, &SOPTOrdennombre});
    SCMDImprimir.setCaption("&Imprimir");
    SCMDCancelar.setCaption("&Cancelar");
    SCMDCancelar.setCausesValidation(false);
    putInRow({&SCMDImprimir, &SCMDCancelar});
    SOPTOrdencuenta.setValue(true);
    onActivate = [this] { Form_Activate(); };
    onKeyPress = [this](int& k) { data::ConvertirEnterEnTab(*this, k); };
    SCMDImprimir.onClick = [this] { SCMDImprimir_Click(); };
    SCMDCancelar.onClick = [this] { hide(); };
}

bool MFRMListadoCuentasAgrupacion::AsignarPropiedad(std::string_view nombre, const db::Value& valor) {
    if (nombre != "PrimeraActivacion") return false;
    PrimeraActivacion = valor.toBoolOr(false);
    return true;
}

void MFRMListadoCuentasAgrupacion::Form_Activate() {
    if (!PrimeraActivacion) return;
    PrimeraActivacion = false;
    try {
        MDBCAgrupaciones.clear();
        db::RecordSet g;
        s_.GLO_SQLADO.GetRS(g, s_.GLO_ConexionADO,
                            "SELECT AGP_CODIGO, AGP_DESCRIPCION FROM AGRUPACIONES ORDER BY AGP_CODIGO",
                            db::Params{});
        for (g.moveFirst(); !g.eof(); g.moveNext())
            MDBCAgrupaciones.addItem(os::Trim(g["AGP_DESCRIPCION"].toText()), g["AGP_CODIGO"].toInt32Or(0));
        if (MDBCAgrupaciones.listCount() > 0) MDBCAgrupaciones.setListIndex(0);
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e);
        hide();
    }
}

void MFRMListadoCuentasAgrupacion::SCMDImprimir_Click() {
    if (MDBCAgrupaciones.listIndex() < 0) {
        host().msgBox("Debe seleccionar una Agrupación", ui::msg::Exclamation, "Atención");
        return;
    }
    ArgumentosListado a;
    a.entero(DatoElegido(MDBCAgrupaciones));
    const bool porCuenta = SOPTOrdencuenta.value();
    try {
        reports::Reportes& r = Salida.reportes(s_);
        reports::VaciarColeccion(r.GLO_ParametrosReporte);
        ImprimirListadoVistaPrevia(r, porCuenta ? "agrupacionescuentasnum.rpt" : "agrupacionescuentasalf.rpt",
                                   porCuenta ? "List_AgrupacionesCuentasNum" : "List_AgrupacionesCuentasAlf",
                                   a.valores, caption());
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e);
    }
}

}  // namespace accounts
