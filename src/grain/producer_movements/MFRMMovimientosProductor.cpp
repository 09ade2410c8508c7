/*
 * Lays out the producer movements window, checks its filters as the user leaves them, and switches
 * between two states: filters open with the tabs disabled, and filters locked with the tabs
 * enabled. Focus drives the switch: reaching MTXTAntesgrilla locks the filters and passes the
 * focus to the first grid, while a filter's button opens them again. The constructor wires the
 * events, and the starting values wait for the first activation, which runs only if
 * PrimeraActivacion was set beforehand. The codes typed in the boxes are read as numbers in which
 * 0 stands for "nothing entered", and Filtro() gathers them for a query.
 */
#include "grain/producer_movements/MFRMMovimientosProductor.h"

#include "business/CuentasAlertas.h"
#include "business/ValidadoresCodigo.h"
#include "business/ValidarControlesGeneral.h"
#include "data/FuncionesAPIs.h"
#include "forms/Libreria.h"
#include "forms/Validacion.h"
#include "grain/services/ServiciosGranos.h"
#include "platform/os/Text.h"
#include "platform/ui/Host.h"
#include "security/Permisos.h"

#include <algorithm>
#include <initializer_list>
#include <string>

namespace grain {

namespace {

// The display-only account of a consultation (&H00E4F4DB&).
constexpr ui::Color kFondoConsulta = ui::rgb(0xDB, 0xF4, 0xE4);
// Goes with plant code 0; the two are written together wherever the plant filter is reset.
const char* const kTodasLasPlantas = "TODAS LAS PLANTAS";

// Empty text, text with no leading number and a value too large for int all throw in stoi and come
// back as 0, so callers need no separate test for a blank box. Trailing characters are ignored:
// "12a" gives 12.
std::int32_t entero(const std::string& texto) {
    try {
        return std::stoi(os::Trim(texto));
    } catch (const std::exception&) {
        return 0;
    }
}

// Lets a masked tax number be compared with one stored without dashes: "20-12345678-9" becomes
// "20123456789".
std::string soloDigitos(const std::string& texto) {
    std::string r;
    for (char c : texto)
        if (c >= '0' && c <= '9') r += c;
    return r;
}

}  // namespace

MFRMMovimientosProductor::MFRMMovimientosProductor(data::Session& s)
    : ui::Form(s.host, "MFRMMovimientosProductor"), s_(s) {
    setCaption("Movimientos por Productor");
    // The form has to see the keys before the focused control does for Form_KeyPress to turn Enter
    // into Tab.
    setKeyPreview(true);
    SCMDCuenta.setCaption("&Cuenta :");
    SCMDCarga.setCaption("Cer&eal :");
    SCMDCampania.setCaption("Cam&paña :");
    SCMDUenPlanta.setCaption("&Uen Planta :");
    // The filter buttons lead to their field; the tab order goes through the fields.
    for (ui::Button* b : {&SCMDCuenta, &SCMDCarga, &SCMDCampania, &SCMDUenPlanta}) b->setTabStop(false);
    FMSKCUITCuenta.setMask("##-########-#");
    FTXTExplotacionPopia.setCaption("EXPLOTACION PROPIA");
    FTXTExplotacionPopia.setVisible(false);
    for (ui::Edit* e : std::initializer_list<ui::Edit*>{&FTXTRazonSocialCuenta, &FMSKCUITCuenta,
                                                        &FTXTDescripcionCarga, &FTXTDescripcionPlanta}) {
        e->setReadOnly(true);
        e->setTabStop(false);
    }
    FTXTRazonSocialCuenta.setWidthChars(40);
    FTXTDescripcionCarga.setWidthChars(30);
    FTXTDescripcionPlanta.setWidthChars(30);
    FPLIUenCuenta.setMaxLength(2);
    FPLICodigoCuenta.setMaxLength(6);
    FPLICodigoCarga.setMaxLength(4);
    FPLIUENPlanta.setMaxLength(3);
    MDBCCodigoCampania.setStyle(ui::ComboBox::Style::DropDownList);
    MDBCCodigoCampania.setWidthChars(12);
    SFRMTipoEntrada.setCaption("Tipo Entrada: ");
    SOPTTipoDisponibleAcopio.setCaption("&Acopio");
    SOPTTipoDisponibleServicios.setCaption("&Servicios");
    SOPTTipoDisponibleOtrasEntradasYSalidas.setCaption("&Otras Entradas y Salidas");
    putInRow(
        {&SOPTTipoDisponibleAcopio, &SOPTTipoDisponibleServicios, &SOPTTipoDisponibleOtrasEntradasYSalidas});
    MTXTAntesgrilla.setFocusStop(true);
    SCMDPlantaVisible(false);
    SCMDImprimir.setCaption("&Imprimir");
    SCMDSalir.setCaption("&Salir");
    // Leaving must work even when the field being left holds a code that its check would refuse.
    SCMDSalir.setCausesValidation(false);
    forms::CerrarConEscape(SCMDSalir);  // a query window
    MNU_PopupConsulta.setCaption("PopupConsulta");
    MNU_PopupConsulta.setVisible(false);
    MNU_ConsultaCartaPorte.setCaption("&Consulta Carta Porte");

    putInRow({&SCMDCuenta, &FPLIUenCuenta, &FPLICodigoCuenta, &FTXTRazonSocialCuenta, &FMSKCUITCuenta,
              &FTXTExplotacionPopia});
    putInRow({&SCMDCarga, &FPLICodigoCarga, &FTXTDescripcionCarga, &SCMDCampania, &MDBCCodigoCampania});
    putInRow({&SCMDUenPlanta, &FPLIUENPlanta, &FPLICodigoPlanta, &FTXTDescripcionPlanta});
    SCMDCuenta.setLayoutRow(1);
    SCMDCarga.setLayoutRow(2);
    SCMDUenPlanta.setLayoutRow(3);
    SFRMTipoEntrada.setLayoutRow(4);
    putInRow({&SCMDImprimir, &SCMDSalir});
    SCMDImprimir.setLayoutRow(100);
    DefinirGrillas();

    onActivate = [this] { Form_Activate(); };
    onKeyPress = [this](int& k) { Form_KeyPress(k); };
    // Closed with the close box: the mode goes back as with "&Salir".
    onQueryUnload = [this](bool&, UnloadMode modo) {
        // modoAnterior_ is empty until the first activation stores the mode, so closing before
        // then leaves GLO_Modo as it is.
        if (modo == UnloadMode::ControlMenu && !modoAnterior_.empty()) s_.GLO_Modo = modoAnterior_;
    };
    // A check that fails on the database refuses: the library's box, and the field keeps the focus.
    auto comprobado = [this](void (MFRMMovimientosProductor::*comprobar)(bool&)) {
        // The inner lambda copies the member pointer because it runs long after the constructor's
        // locals are gone.
        return [this, comprobar](bool& cancel) {
            try {
                (this->*comprobar)(cancel);
            } catch (const std::exception& e) {
                forms::MostrarError(host(), e);
                cancel = true;
            }
        };
    };
    FPLICodigoCuenta.onValidate = comprobado(&MFRMMovimientosProductor::FPLICodigoCuenta_Validate);
    // Losing the focus cannot be cancelled as a validation can, so a failure here sends the focus
    // back by hand.
    FPLIUenCuenta.onLostFocus = [this] {
        try {
            FPLIUenCuenta_LostFocus();
        } catch (const std::exception& e) {
            forms::MostrarError(host(), e);
            FPLIUenCuenta.setFocus();
        }
    };
    FPLICodigoCarga.onValidate = comprobado(&MFRMMovimientosProductor::FPLICodigoCarga_Validate);
    FPLIUENPlanta.onValidate = comprobado(&MFRMMovimientosProductor::FPLIUENPlanta_Validate);
    SCMDCuenta.onGotFocus = [this] { VolverAFiltros(FPLIUenCuenta); };
    SCMDCarga.onGotFocus = [this] { VolverAFiltros(FPLICodigoCarga); };
    SCMDCampania.onGotFocus = [this] { VolverAFiltros(MDBCCodigoCampania); };
    SCMDUenPlanta.onGotFocus = [this] { VolverAFiltros(FPLIUENPlanta); };
    MTXTAntesgrilla.onGotFocus = [this] { MTXTAntesgrilla_GotFocus(); };
    // The user's choice of a campaign from the list loads the movements, as a choice of type does (the
    // list filled by the program, with the focus elsewhere, loads nothing). A campaign stepped to with
    // the keys (the arrows, its first digits) stays in the box, so that the user may go on to another
    // one, and Enter goes on from it.
    MDBCCodigoCampania.onKeyDown = [this](int&, int) { campaniaPorTeclado_ = true; };
    MDBCCodigoCampania.onKeyPress = [this](int&) { campaniaPorTeclado_ = true; };
    MDBCCodigoCampania.onKeyUp = [this](int&, int) { campaniaPorTeclado_ = false; };
    MDBCCodigoCampania.onClick = [this] {
        // The flag is read and cleared at once, so one key accounts for one click; left set, it
        // could make the next mouse choice pass for a keyboard step and load nothing.
        const bool porTeclado = campaniaPorTeclado_;
        campaniaPorTeclado_ = false;
        if (!porTeclado && activeControl() == &MDBCCodigoCampania && MDBCCodigoCampania.listIndex() >= 0)
            MTXTAntesgrilla.setFocus();
    };
    SOPTTipoDisponibleAcopio.onClick = [this] { TipoDisponible_Click(1); };
    SOPTTipoDisponibleServicios.onClick = [this] { TipoDisponible_Click(2); };
    SOPTTipoDisponibleOtrasEntradasYSalidas.onClick = [this] { TipoDisponible_Click(3); };
    SCMDImprimir.onClick = [this] { SCMDImprimir_Click(); };
    SCMDSalir.onClick = [this] { SCMDSalir_Click(); };
    MNU_ConsultaCartaPorte.onClick = [this] { MNU_ConsultaCartaPorte_Click(); };
}

// FPLICodigoPlanta stays hidden whatever is asked, since the plant is filtered by its unit code
// alone.
void MFRMMovimientosProductor::SCMDPlantaVisible(bool visible) {
    SCMDUenPlanta.setVisible(visible);
    FPLIUENPlanta.setVisible(visible);
    FTXTDescripcionPlanta.setVisible(visible);
    FPLICodigoPlanta.setVisible(false);
}

void MFRMMovimientosProductor::Form_KeyPress(int& KeyAscii) {
    data::ConvertirEnterEnTab(*this, KeyAscii);
}

// Prepares the window once per request: PrimeraActivacion is cleared on entry, so coming back from
// another window keeps the filters and the loaded rows. Whoever shows the form sets TipoMovimiento
// and, for a consultation, GLO_Modo and the account before this runs.
void MFRMMovimientosProductor::Form_Activate() {
    if (!PrimeraActivacion) return;
    PrimeraActivacion = false;
    // Kept so that leaving can give the caller its mode back.
    modoAnterior_ = s_.GLO_Modo;
    setCaption(TipoMovimiento == 1 ? "Movimientos por Productor - Acopio - Planilla General"
               : TipoMovimiento == 2
                   ? "Movimientos por Productor - Servicios - Planilla General"
                   : "Movimientos por Productor - Otras Entradas y Salidas - Planilla General");
    disparaCarga_ = true;
    necesitaCarga_ = true;
    for (ui::Grid* g : {&FSPRKilosEntregados, &FSPRKilosRecibidos, &FSPRKilosTransferidos, &FSPRKilosVendidos,
                        &FSPRKilosAdeudados, &FSPRKilosRetirados})
        g->setEnabled(false);
    STABMovimientosProductor.setEnabled(false);
    SeleccionarTipoMovimiento();
    // In a consultation the account boxes keep what they already hold and are locked; otherwise
    // they start from the session's unit filter with account 0, which the checks treat as not
    // entered.
    modoConsulta_ = s_.GLO_Modo == "C";
    if (modoConsulta_) {
        for (ui::IntegerBox* b : {&FPLIUenCuenta, &FPLICodigoCuenta}) {
            b->setReadOnly(true);
            b->setBackColor(kFondoConsulta);
        }
    } else {
        FPLIUenCuenta.setText(std::to_string(s_.GLO_FiltroUen));
        FPLICodigoCuenta.setText("0");
        FTXTRazonSocialCuenta.setText("");
    }
    FPLICodigoCarga.setText("");
    FTXTDescripcionCarga.setText("");
    LlenarComboCampanias(s_, static_cast<std::int16_t>(s_.GLO_FechaResto.year), MDBCCodigoCampania, 2);
    opcion157_ = permisos::ObtenerParametroComportamiento(s_, s_.GLO_UenProceso, 157);
    opcion22_ = permisos::ObtenerParametroComportamiento(s_, s_.GLO_CodigoUEN, 22);
    // An unset parameter counts as "N", so the plant filter appears only on an explicit "S".
    opcion98_ = os::Trim(permisos::ObtenerParametroComportamiento(s_, s_.GLO_UenProceso, 98));
    if (opcion98_.empty()) opcion98_ = "N";
    // Stays false unless the count below proves there are no rows, so the tab is hidden only when
    // option 22 is "1" and NOTACANJECABEZA is empty. A failed query leaves it visible.
    bool sinNotasCanje = false;
    if (opcion22_ == "1") {
        try {
            db::RecordSet rs;
            s_.GLO_SQLADO.GetRS(rs, s_.GLO_ConexionADO,
                                "SELECT COUNT(CNC_NUMEROCOMPROBANTE) AS CANTIDAD FROM NOTACANJECABEZA");
            sinNotasCanje = rs.eof() || rs[0].toInt32Or(0) == 0;
        } catch (const std::exception&) {
            // The gateway said why; the tab stays.
        }
    }
    STABMovimientosProductor.setTabVisible(kSolapaAdeudados, !sinNotasCanje);
    STABMovimientosProductor.setTabVisible(kSolapaOrdenesAFijar, opcion157_ == "1");
    SCMDPlantaVisible(opcion98_ == "S");
    FPLIUENPlanta.setText("0");
    FTXTDescripcionPlanta.setText(kTodasLasPlantas);
    // With the account fixed, a consultation starts at the load code. Otherwise the account button
    // takes the focus, and its handler opens the filters and moves on to FPLIUenCuenta.
    if (modoConsulta_)
        FPLICodigoCarga.setFocus();
    else
        SCMDCuenta.setFocus();
}

// Marks the option that matches TipoMovimiento; any value other than 1 or 2 selects the third.
// eligiendoTipo_ is raised around setValue so that a click event it raises is not taken for the
// user's choice and does not start a load.
void MFRMMovimientosProductor::SeleccionarTipoMovimiento() {
    eligiendoTipo_ = true;
    (TipoMovimiento == 1   ? SOPTTipoDisponibleAcopio
     : TipoMovimiento == 2 ? SOPTTipoDisponibleServicios
                           : SOPTTipoDisponibleOtrasEntradasYSalidas)
        .setValue(true);
    eligiendoTipo_ = false;
}

// Reads the boxes as they stand, without checking the codes against the database. The lengths set
// in the constructor keep typed codes within int16: the longest narrowed one, the load, reaches
// 9999.
movimientos_granos::Filtro MFRMMovimientosProductor::Filtro() const {
    movimientos_granos::Filtro f;
    f.tipoMovimiento = TipoMovimiento;
    f.uenCuenta = static_cast<std::int16_t>(entero(FPLIUenCuenta.text()));
    f.cuenta = entero(FPLICodigoCuenta.text());
    f.carga = static_cast<std::int16_t>(entero(FPLICodigoCarga.text()));
    const int i = MDBCCodigoCampania.listIndex();
    // No campaign selected gives index -1, which becomes campaign 0 instead of an invalid itemData
    // lookup.
    f.campania = i < 0 ? 0 : static_cast<std::int16_t>(MDBCCodigoCampania.itemData(i));
    const std::int16_t planta = static_cast<std::int16_t>(entero(FPLIUENPlanta.text()));
    // uenPlanta keeps its default when the plant filter is off or holds 0, which means all plants.
    if (opcion98_ == "S" && planta != 0) f.uenPlanta = planta;
    return f;
}

// Asks where the focus is heading, so the checks can step aside when the user is on the way out.
bool MFRMMovimientosProductor::yendoASalir() const {
    return focusTarget() == &SCMDSalir;
}

void MFRMMovimientosProductor::LimpiarCuenta() {
    FPLIUenCuenta.setText("");
    FPLICodigoCuenta.setText("");
    FTXTRazonSocialCuenta.setText("");
    FMSKCUITCuenta.setText("");
    FTXTExplotacionPopia.setVisible(false);
}

// Looks up the unit and account as a pair. If found, it rewrites both boxes from the row and fills
// in the name, the tax number and the own-farm label; if not, it empties them all and returns
// false. Database exceptions pass through to the wrappers set in the constructor.
bool MFRMMovimientosProductor::ValidarCuentaIngresada() {
    db::RecordSet rs;
    const auto uen = static_cast<std::int16_t>(entero(FPLIUenCuenta.text()));
    if (!business::ValidarCuenta(s_, uen, entero(FPLICodigoCuenta.text()), "V", "", rs) || rs.eof()) {
        LimpiarCuenta();
        return false;
    }
    const std::int16_t u = rs["MAE_CODIGOUEN"].toInt16();
    const std::int32_t c = rs["MAE_CODIGO"].toInt32();
    FPLIUenCuenta.setText(std::to_string(u));
    FPLICodigoCuenta.setText(std::to_string(c));
    FTXTRazonSocialCuenta.setText(os::Trim(rs["MAE_RAZONSOCIAL"].toText()));
    FMSKCUITCuenta.setText(os::Trim(rs["MAE_DNICUIT"].toText()));
    const bool propia = business::TieneExplotacionesPropias(s_, u, c);
    FTXTExplotacionPopia.setVisible(propia);
    // Both numbers are reduced to digits because the box's mask adds dashes. A mismatch only
    // warns: the account is still accepted.
    if (propia && soloDigitos(FMSKCUITCuenta.text()) != soloDigitos(s_.GLO_CuitEmpresa))
        host().msgBox(
            "La Cuenta Seleccionada es una Cuenta de Explotación Propia\rPero la CUIT no coincide con la de "
            "la "
            "Empresa",
            ui::msg::Critical, "Advertencia");
    return true;
}

void MFRMMovimientosProductor::FPLICodigoCuenta_Validate(bool& Cancel) {
    // An empty account is asked for by the printout, not looked up on the way past.
    if (yendoASalir() || entero(FPLICodigoCuenta.text()) == 0) return;
    // On refusal the boxes have already been emptied, so the account now reads as 0 and a second
    // attempt to leave goes through.
    Cancel = !ValidarCuentaIngresada();
}

// Covers a change of unit after the account was entered. Moving on to FPLICodigoCuenta is skipped,
// because that box checks the pair when it is left, and checking now would test the new unit
// against the old account.
void MFRMMovimientosProductor::FPLIUenCuenta_LostFocus() {
    if (yendoASalir() || activeControl() == &FPLICodigoCuenta) return;
    if (entero(FPLICodigoCuenta.text()) == 0) return;
    if (!ValidarCuentaIngresada()) FPLIUenCuenta.setFocus();
}

void MFRMMovimientosProductor::FPLICodigoCarga_Validate(bool& Cancel) {
    if (yendoASalir()) return;
    const auto carga = static_cast<std::int16_t>(entero(FPLICodigoCarga.text()));
    // A blank or zero load is allowed through; only its description is cleared, so that no earlier
    // name stays beside an empty code.
    if (carga == 0) {
        FTXTDescripcionCarga.setText("");
        return;
    }
    db::RecordSet rs;
    if (business::ValidarCarga(s_, carga, "V", rs) && !rs.eof()) {
        FPLICodigoCarga.setText(std::to_string(rs["CAR_CODIGO"].toInt32Or(0)));
        FTXTDescripcionCarga.setText(os::Trim(rs["CAR_DESCRIPCION"].toText()));
        return;
    }
    FPLICodigoCarga.setText("");
    FTXTDescripcionCarga.setText("");
    Cancel = true;
}

// Zero is a valid answer here. An unknown code, say 999, is replaced by 0 and the focus is kept,
// so the user sees the reset and the next attempt to leave passes.
void MFRMMovimientosProductor::FPLIUENPlanta_Validate(bool& Cancel) {
    const auto uen = static_cast<std::int16_t>(entero(FPLIUENPlanta.text()));
    if (uen != 0) {
        db::RecordSet rs;
        if (business::ValidarUen(s_, uen, "V", s_.GLO_Modo, rs) && !rs.eof()) {
            FPLIUENPlanta.setText(std::to_string(rs["UEN_CODIGO"].toInt32Or(0)));
            FTXTDescripcionPlanta.setText(os::Trim(rs["UEN_NOMBRE"].toText()));
            return;
        }
        Cancel = true;
    }
    FPLIUENPlanta.setText("0");
    FTXTDescripcionPlanta.setText(kTodasLasPlantas);
}

// The code boxes become read-only, while the campaign list and the plant box are disabled
// outright. The plant box is touched only when option 98 shows it.
void MFRMMovimientosProductor::BloquearFiltros(bool bloquear) {
    for (ui::IntegerBox* b : {&FPLIUenCuenta, &FPLICodigoCuenta, &FPLICodigoCarga}) b->setReadOnly(bloquear);
    MDBCCodigoCampania.setEnabled(!bloquear);
    if (opcion98_ == "S") FPLIUENPlanta.setEnabled(!bloquear);
}

// Reopens the filters for a new query. Unlocking comes before setFocus because the campaign list
// and the plant box are disabled after a load and could not take the focus. The plant goes back to
// all plants each time, while the account, load and campaign keep their values.
void MFRMMovimientosProductor::VolverAFiltros(ui::Control& campo) {
    BloquearFiltros(false);
    if (opcion98_ == "S") {
        FPLIUENPlanta.setText("0");
        FTXTDescripcionPlanta.setText(kTodasLasPlantas);
    }
    necesitaCarga_ = true;
    STABMovimientosProductor.setEnabled(false);
    campo.setFocus();
}

// Turns the arrival of the focus into a load. disparaCarga_ is down while this runs, so focus
// returning here midway does not start it again.
void MFRMMovimientosProductor::MTXTAntesgrilla_GotFocus() {
    if (!disparaCarga_) return;
    disparaCarga_ = false;
    host().setScreenPointer(ui::MousePointer::Hourglass);
    BloquearFiltros(true);
    // Raised before the grid gets the focus below, since that is the moment when a grid finds out
    // whether it has to load; the tabs and grids are enabled first so that it can take the focus.
    necesitaCarga_ = true;
    STABMovimientosProductor.setEnabled(true);
    for (ui::Grid* g : {&FSPRKilosEntregados, &FSPRKilosRecibidos, &FSPRKilosTransferidos, &FSPRKilosVendidos,
                        &FSPRKilosAdeudados, &FSPRKilosRetirados})
        g->setEnabled(true);
    STABMovimientosProductor.setTab(kSolapaEntregados);
    FSPRKilosEntregados.setFocus();
    host().setScreenPointer(ui::MousePointer::Default);
    disparaCarga_ = true;
}

// A choice by the user takes effect at once: the type is stored first, then the focus goes to
// MTXTAntesgrilla, so the load that follows already sees the new type through Filtro().
void MFRMMovimientosProductor::TipoDisponible_Click(std::int16_t tipo) {
    if (eligiendoTipo_) return;
    TipoMovimiento = tipo;
    MTXTAntesgrilla.setFocus();
}

// The form is hidden, not destroyed, so its controls and rows remain; showing it afresh needs
// PrimeraActivacion set again.
void MFRMMovimientosProductor::SCMDSalir_Click() {
    s_.GLO_Modo = modoAnterior_;
    hide();
}

}  // namespace grain
