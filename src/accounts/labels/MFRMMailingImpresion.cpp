/*
 * Collects a UEN range, an account range and a format, and turns them into one
 * List_MaestroEtiquetas call for the report. The range printed comes from Uendesde, Uenhasta,
 * cuentaDesde_ and cuentaHasta_, not from the boxes: RangoUen and RangoCuentas set both together,
 * and a typed value reaches the variables when its box loses the focus. Options, check box and
 * range boxes act on each other through their events, which is why some handlers test the focus or
 * preparando_ first. The opener sets PrimeraActivacion, calls FijarUen if it has a UEN, and then
 * shows the dialog.
 */
#include "accounts/labels/MFRMMailingImpresion.h"

#include "accounts/analyses/FiltrosAnalisis.h"
#include "business/journal/Comprobantes.h"
#include "forms/Validacion.h"
#include "platform/os/Text.h"
#include "reports/ImprimirReporte.h"
#include "reports/Reportes.h"
#include "treasury/library/Monedas.h"

#include <exception>
#include <initializer_list>

namespace accounts {

namespace {

// The voucher code whose report prints the self-adhesive labels.
constexpr const char* kCodigoEtiquetas = "QQ";
constexpr const char* kReporteSobres = "Sobre.RPT";

}  // namespace

MFRMMailingImpresion::MFRMMailingImpresion(data::Session& s)
    : forms::Formulario(s.host, "MFRMMailingImpresion"), s_(s) {
    setCaption("Impresión de Mailing");
    setBorderStyle(BorderStyle::FixedDialog);
    setMinButton(false);
    setMaxButton(false);
    setStartPosition(StartPosition::CenterOwner);
    setKeyPreview(true);
    onKeyPress = [this](int& key) { enterAsTab(key); };

    SFRMRangoUen.setCaption(" U.E.N.");
    SFRMRangoUen.setLayoutRow(1);
    SOPTTodasuen.setCaption("Todas");
    SOPTPropiauen.setCaption("Solo la propia");
    SOPTRangouen.setCaption("En el rango de");
    MLBLHastaUen.setCaption("hasta");
    SFRMRangoCuenta.setCaption(" Cuenta ");
    SFRMRangoCuenta.setLayoutRow(2);
    SOPTTodascuentas.setCaption("Todas");
    SOPTRangocuentas.setCaption("En el rango de");
    MLBLHastaCuenta.setCaption("hasta");
    int fila = 1;
    // Each option takes a row of its own inside its frame. The UEN boxes then share row 3 with
    // SOPTRangouen, the third option, and the account boxes share row 2 with SOPTRangocuentas, the
    // second.
    for (ui::Control* c : std::initializer_list<ui::Control*>{&SOPTTodasuen, &SOPTPropiauen, &SOPTRangouen})
        c->setLayoutRow(fila++);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&FPLIUendesde, &MLBLHastaUen, &FPLIUenhasta})
        c->setLayoutRow(3);
    fila = 1;
    for (ui::Control* c : std::initializer_list<ui::Control*>{&SOPTTodascuentas, &SOPTRangocuentas})
        c->setLayoutRow(fila++);
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&FPLICuentadesde, &MLBLHastaCuenta, &FPLICuentahasta})
        c->setLayoutRow(2);
    FPLIUendesde.setWidthChars(3);
    FPLIUenhasta.setWidthChars(3);
    FPLICuentadesde.setWidthChars(7);
    FPLICuentahasta.setWidthChars(7);
    // Chosen at design, before their Clicks are wired.
    SOPTTodasuen.setValue(true);
    SOPTTodascuentas.setValue(true);
    SCHKTodaslascuentas.setCaption("Todas las cuentas");
    SCHKTodaslascuentas.setLayoutRow(3);
    MLBLFormato.setCaption("Desea imprimir en :");
    MLBLFormato.setLayoutRow(4);
    MCBXFormato.setLayoutRow(4);
    MCBXFormato.setStyle(ui::ComboBox::Style::DropDownList);
    MCBXFormato.addItem("Etiquetas autoadhesivas");
    MCBXFormato.addItem("Sobres");
    SCMDImprimir.setCaption("&Imprimir");
    SCMDCancelar.setCaption("&Cancelar");
    SCMDImprimir.setLayoutRow(5);
    SCMDCancelar.setLayoutRow(5);

    onActivate = [this] { Form_Activate(); };
    SOPTTodasuen.onClick = [this] { RangoUen(kUenMinima, kUenMaxima); };
    // The own UEN is a range with both ends equal, so printing needs no separate case for it.
    SOPTPropiauen.onClick = [this] {
        RangoUen(s_.GLO_UenProceso, s_.GLO_UenProceso);
        SCHKTodaslascuentas.setValue(false);
    };
    SOPTRangouen.onClick = [this] { SOPTRangouen_Click(); };
    SOPTTodascuentas.onClick = [this] { RangoCuentas(kCuentaMinima, kCuentaMaxima); };
    SOPTRangocuentas.onClick = [this] { SOPTRangocuentas_Click(); };
    SCHKTodaslascuentas.onClick = [this] { SCHKTodaslascuentas_Click(); };
    // Entering or changing a range field chooses its range; leaving it keeps the value.
    for (ui::IntegerBox* e : {&FPLIUendesde, &FPLIUenhasta}) {
        e->onGotFocus = [this] { SOPTRangouen.setValue(true); };
        e->onChange = [this, e] {
            // Only typing may choose the range option. RangoUen changes the text as well, for
            // example to 1 and 99 when SOPTTodasuen is clicked, and without the focus test that
            // would switch the choice from all to a range.
            if (e->hasFocus()) SOPTRangouen.setValue(true);
        };
    }
    for (ui::IntegerBox* e : {&FPLICuentadesde, &FPLICuentahasta}) {
        e->onGotFocus = [this] { SOPTRangocuentas.setValue(true); };
        e->onChange = [this, e] {
            if (e->hasFocus()) SOPTRangocuentas.setValue(true);
        };
    }
    FPLIUendesde.onLostFocus = [this] {
        Uendesde = static_cast<std::int16_t>(NumeroCampo(FPLIUendesde.text()));
    };
    FPLIUenhasta.onLostFocus = [this] {
        Uenhasta = static_cast<std::int16_t>(NumeroCampo(FPLIUenhasta.text()));
    };
    FPLICuentadesde.onLostFocus = [this] { cuentaDesde_ = NumeroCampo(FPLICuentadesde.text()); };
    FPLICuentahasta.onLostFocus = [this] { cuentaHasta_ = NumeroCampo(FPLICuentahasta.text()); };
    SCMDImprimir.onClick = [this] { SCMDImprimir_Click(); };
    SCMDCancelar.onClick = [this] { hide(); };
}

// Must be called before the dialog is shown: uenFijada_ keeps CargarRangosDefecto from putting 1
// to 99 over this UEN on the first activation.
void MFRMMailingImpresion::FijarUen(std::int16_t uen) {
    Uendesde = Uenhasta = uen;
    uenFijada_ = true;
    for (ui::IntegerBox* e : {&FPLIUendesde, &FPLIUenhasta}) {
        e->setText(std::to_string(uen));
        e->setReadOnly(true);
        e->setBackColor(ui::colors::ReadOnlyGreen);
    }
    SCHKTodaslascuentas.setValue(false);
    // Choosing the option runs SOPTRangouen_Click, which would reset the range to 1 to 99 and move
    // the focus; preparando_ makes it return at once during this one assignment.
    preparando_ = true;
    SOPTRangouen.setValue(true);
    preparando_ = false;
    SFRMRangoUen.setEnabled(false);
}

void MFRMMailingImpresion::Form_Activate() {
    if (!PrimeraActivacion) return;
    PrimeraActivacion = false;
    CargarRangosDefecto();
}

void MFRMMailingImpresion::CargarRangosDefecto() {
    RangoCuentas(kCuentaMinima, kCuentaMaxima);
    // Index 0 is the self-adhesive labels and index 1 the envelopes, by the order of the addItem
    // calls; ArchivoFormato depends on that order.
    MCBXFormato.setListIndex(0);
    if (!uenFijada_) RangoUen(kUenMinima, kUenMaxima);
}

// Variables and boxes are set together, since a text written by code does not go through the
// onLostFocus handlers that copy typed values.
void MFRMMailingImpresion::RangoUen(std::int16_t desde, std::int16_t hasta) {
    Uendesde = desde;
    Uenhasta = hasta;
    FPLIUendesde.setText(std::to_string(desde));
    FPLIUenhasta.setText(std::to_string(hasta));
}

void MFRMMailingImpresion::RangoCuentas(std::int32_t desde, std::int32_t hasta) {
    cuentaDesde_ = desde;
    cuentaHasta_ = hasta;
    FPLICuentadesde.setText(std::to_string(desde));
    FPLICuentahasta.setText(std::to_string(hasta));
}

void MFRMMailingImpresion::SOPTRangouen_Click() {
    if (preparando_) return;
    RangoUen(kUenMinima, kUenMaxima);
    FPLIUendesde.setFocus();
    SCHKTodaslascuentas.setValue(false);
}

void MFRMMailingImpresion::SOPTRangocuentas_Click() {
    RangoCuentas(kCuentaMinima, kCuentaMinima);
    FPLICuentadesde.setFocus();
    SCHKTodaslascuentas.setValue(false);
}

// Checking the box chooses both "all" options, whose Clicks write the full ranges. Clearing it
// does nothing here, so other handlers can clear it without disturbing the range just chosen.
void MFRMMailingImpresion::SCHKTodaslascuentas_Click() {
    if (!SCHKTodaslascuentas.value()) return;
    SOPTTodasuen.setValue(true);
    SOPTTodascuentas.setValue(true);
}

// The envelopes have a fixed template. Otherwise the file comes from the voucher definition for
// GLO_CodigoUEN, and both a definition that does not load and one without a report end in the
// message and an empty string.
std::string MFRMMailingImpresion::ArchivoFormato() {
    if (MCBXFormato.listIndex() == 1) return kReporteSobres;
    business::DatosComprobante d;
    const bool cargado =
        business::CargarTalonarioComprobante(s_, treasury::ParametrosContablesSesion(s_), nullptr, "A",
                                             kCodigoEtiquetas, kCodigoEtiquetas, s_.GLO_CodigoUEN, d);
    if (!cargado || d.Reporte.empty()) {
        host().msgBox("No está definido el reporte para las etiquetas de mailing", ui::msg::Critical,
                      "Atención");
        return {};
    }
    return d.Reporte;
}

void MFRMMailingImpresion::SCMDImprimir_Click() {
    // The test applies just when the range option is chosen, as the other options write ends that
    // are already in order. A range from 5 to 3 is refused and goes back to 1 to 99 with nothing
    // printed; equal ends pass, since 3 < 3 is false.
    if (SOPTRangouen.value() && Uenhasta < Uendesde) {
        RangoUen(kUenMinima, kUenMaxima);
        forms::RechazarRangoInvertido(*this, "Verifique el rango solicitado",
                                      os::Trim(SFRMRangoUen.caption()), FPLIUendesde);
        return;
    }
    if (SOPTRangocuentas.value() && cuentaHasta_ < cuentaDesde_) {
        RangoCuentas(kCuentaMinima, kCuentaMaxima);
        forms::RechazarRangoInvertido(*this, "Verifique el rango solicitado",
                                      os::Trim(SFRMRangoCuenta.caption()), FPLICuentadesde);
        return;
    }
    // A failure the report has already explained is caught apart, ahead of the general handler, so
    // that it brings no second message. An empty file name likewise returns quietly, because
    // ArchivoFormato has shown its own.
    try {
        const std::string archivo = ArchivoFormato();
        if (archivo.empty()) return;
        reports::ColeccionCampos valores;
        // The numbers 1 to 4 fix the places of the values: UEN from, UEN to, account from, account
        // to. ArmarExecReporte builds the procedure call from this collection.
        reports::AgregarParametroReporte(valores, 1, "2", db::Value(Uendesde));
        reports::AgregarParametroReporte(valores, 2, "2", db::Value(Uenhasta));
        reports::AgregarParametroReporte(valores, 3, "3", db::Value(cuentaDesde_));
        reports::AgregarParametroReporte(valores, 4, "3", db::Value(cuentaHasta_));
        reports::Reportes r(s_);
        reports::SolicitudReporte pedido;
        pedido.ArchivoReporte = r.RutaReporte(archivo);
        pedido.Destino = "P";
        pedido.Copias = 1;
        pedido.OrigenDatos = "OLEDB";
        pedido.TextoSQL = reports::ArmarExecReporte("List_MaestroEtiquetas", valores);
        pedido.Titulo = caption();
        reports::ImprimirReporte(r, pedido);
    } catch (const reports::ErrorReporte&) {
        // The report said why.
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e, "SCMDImprimir - ");
    }
}

}  // namespace accounts
