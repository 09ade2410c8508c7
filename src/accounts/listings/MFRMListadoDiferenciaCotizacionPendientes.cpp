#include "accounts/listings/MFRMListadoDiferenciaCotizacionPendientes.h"

#include "business/ValidadoresCodigo.h"
#include "data/FuncionesAPIs.h"
#include "forms/Validacion.h"
#include "platform/os/Text.h"

#include <exception>
#include <optional>

namespace accounts {

namespace {

std::int32_t enteroDe(const ui::Edit& e) {
    try {
        return e.value().empty() ? 0 : std::stoi(e.value());
    } catch (const std::exception&) {
        return 0;
    }
}

}  // namespace

MFRMListadoDiferenciaCotizacionPendientes::MFRMListadoDiferenciaCotizacionPendientes(data::Session& s)
    : forms::Formulario(s.host, "MFRMListadoDiferenciaCotizacionPendientes"), s_(s) {
    setKeyPreview(true);
    setStartPosition(StartPosition::CenterScreen);
    setCaption("Diferencias de Cotización Pendientes de Generar");
    SFRMFecha.setCaption("Período");
    MLBLFechadesde.setCaption("Desde");
    MLBLFechahasta.setCaption("Hasta");
    putInRow({&MLBLFechadesde, &FPDTFechadesde, &MLBLFechahasta, &FPDTFechahasta});
    SFRMOperacion.setCaption("Operación:");
    SOPTOperacionVenta.setCaption("Venta");
    SOPTOperacionCompra.setCaption("Compra");
    putInRow({&SOPTOperacionVenta, &SOPTOperacionCompra});
    SFRMUen.setCaption("UENs  (Todos       ) ");
    SCHKTodasuen.setCaption("");
    MLBLUeninicial.setCaption("Inicial");
    MLBLUenfinal.setCaption("Final");
    for (ui::IntegerBox* u : {&FPLIUeninicial, &FPLIUenfinal}) u->setRange("0", "99");
    for (ui::Button* b : {&SCMDAyudaueninicial, &SCMDAyudauenfinal}) {
        b->setCaption("...");
        b->setCausesValidation(false);
    }
    for (ui::TextBox* t : {&FTXTUeninicial, &FTXTUenfinal}) {
        t->setReadOnly(true);
        t->setTabStop(false);
        t->setWidthChars(30);
    }
    putInRow({&SCHKTodasuen});
    putInRow({&MLBLUeninicial, &FPLIUeninicial, &SCMDAyudaueninicial, &FTXTUeninicial});
    putInRow({&MLBLUenfinal, &FPLIUenfinal, &SCMDAyudauenfinal, &FTXTUenfinal});
    SCMDAceptar.setCaption("&Imprimir");
    SCMDSalir.setCaption("&Salir");
    SCMDSalir.setCausesValidation(false);
    putInRow({&SCMDAceptar, &SCMDSalir});
    SOPTOperacionVenta.setValue(true);

    onActivate = [this] { Form_Activate(); };
    onKeyPress = [this](int& k) { data::ConvertirEnterEnTab(*this, k); };
    SCHKTodasuen.onClick = [this] { SCHKTodasuen_Click(); };
    SCMDAyudaueninicial.onClick = [this] { AyudaUen(FPLIUeninicial, FTXTUeninicial); };
    SCMDAyudauenfinal.onClick = [this] { AyudaUen(FPLIUenfinal, FTXTUenfinal); };
    FPLIUeninicial.onLostFocus = [this] { Uen_LostFocus(FPLIUeninicial, FTXTUeninicial); };
    FPLIUenfinal.onLostFocus = [this] { Uen_LostFocus(FPLIUenfinal, FTXTUenfinal); };
    SCMDAceptar.onClick = [this] { SCMDAceptar_Click(); };
    SCMDSalir.onClick = [this] { hide(); };
}

bool MFRMListadoDiferenciaCotizacionPendientes::AsignarPropiedad(std::string_view nombre,
                                                                 const db::Value& valor) {
    if (nombre != "PrimeraActivacion") return false;
    PrimeraActivacion = valor.toBoolOr(false);
    return true;
}

void MFRMListadoDiferenciaCotizacionPendientes::Form_Activate() {
    if (!PrimeraActivacion) return;
    PrimeraActivacion = false;
    modo_ = s_.GLO_Modo;
    sinAyudaAbierta_ = true;
    SCHKTodasuen.setValue(false);
    SCHKTodasuen_Click();
}

void MFRMListadoDiferenciaCotizacionPendientes::SCHKTodasuen_Click() {
    const bool todas = SCHKTodasuen.value();
    if (todas) {
        FPLIUeninicial.setText("1");
        FPLIUenfinal.setText("99");
    }
    for (ui::Control* c : std::initializer_list<ui::Control*>{&FPLIUeninicial, &FPLIUenfinal,
                                                              &SCMDAyudaueninicial, &SCMDAyudauenfinal})
        c->setEnabled(!todas);
}

void MFRMListadoDiferenciaCotizacionPendientes::AyudaUen(ui::IntegerBox& uen, ui::TextBox& nombre) {
    if (!sinAyudaAbierta_) return;
    sinAyudaAbierta_ = false;
    business::AbrirAyudaSeleccion(s_, "MFRMGrillaUen");
    sinAyudaAbierta_ = true;
    if (s_.GLO_UenElegida == 0) return;  // nothing chosen: the field keeps what it held
    uen.setText(std::to_string(s_.GLO_UenElegida));
    nombre.setText(s_.GLO_NombreElegido);
}

void MFRMListadoDiferenciaCotizacionPendientes::Uen_LostFocus(ui::IntegerBox& uen, ui::TextBox& nombre) {
    if (!sinAyudaAbierta_) return;
    const ui::Control* destino = activeControl();
    if (destino == &SCMDSalir || destino == &SCMDAyudaueninicial || destino == &SCMDAyudauenfinal ||
        destino == &SCHKTodasuen)
        return;
    forms::ConManejoError(host(), false, [&] {
        db::RecordSet rs;
        s_.GLO_SQLADO.GetRS(rs, s_.GLO_ConexionADO, "SELECT UEN_NOMBRE FROM UEN WHERE UEN_CODIGO = ?",
                            db::Params{db::Value(static_cast<std::int16_t>(enteroDe(uen)))});
        if (!rs.eof()) {
            nombre.setText(os::Trim(rs["UEN_NOMBRE"].toText()));
            return true;
        }
        s_.GLO_Modo = "S";
        AyudaUen(uen, nombre);
        return true;
    });
}

ArgumentosListado MFRMListadoDiferenciaCotizacionPendientes::ArgumentosDiferencias() const {
    const std::optional<db::DateTime> desde = FechaListado(FPDTFechadesde),
                                      hasta = FechaListado(FPDTFechahasta);
    const bool todas = SCHKTodasuen.value();
    ArgumentosListado a;
    a.entero(todas ? 1 : enteroDe(FPLIUeninicial)).entero(todas ? 99 : enteroDe(FPLIUenfinal));
    a.texto(desde ? desde->yyyymmdd() : std::string()).texto(hasta ? hasta->yyyymmdd() : std::string());
    a.entero(s_.GLO_UenProceso).entero(SOPTOperacionCompra.value() ? 2 : 1);
    return a;
}

void MFRMListadoDiferenciaCotizacionPendientes::SCMDAceptar_Click() {
    auto rechazar = [this](const char* mensaje, ui::Control& foco) {
        host().msgBox(mensaje, ui::msg::Exclamation, "Atención");
        foco.setFocus();
    };
    const std::optional<db::DateTime> desde = FechaListado(FPDTFechadesde),
                                      hasta = FechaListado(FPDTFechahasta);
    if (!desde) return rechazar("Verifique la fecha ingresada", FPDTFechadesde);
    if (!hasta) return rechazar("Verifique la fecha ingresada", FPDTFechahasta);
    if (*hasta < *desde) {
        forms::RechazarRangoInvertido(*this, "La fecha final no puede ser menor que la inicial", "Fechas",
                                      FPDTFechadesde, true);
        return;
    }
    if (!SCHKTodasuen.value() && enteroDe(FPLIUenfinal) < enteroDe(FPLIUeninicial)) {
        forms::RechazarRangoInvertido(*this, "La uen final no puede ser menor que la inicial", "U.E.N.",
                                      FPLIUeninicial);
        return;
    }
    try {
        reports::Reportes& r = Salida.reportes(s_);
        reports::VaciarColeccion(r.GLO_ParametrosReporte);
        ImprimirListadoVistaPrevia(r, "DiferenciaCotizacionPendiente.rpt",
                                   "List_DiferenciaCotizacionPendiente", ArgumentosDiferencias().valores,
                                   caption());
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e);
    }
}

}  // namespace accounts
