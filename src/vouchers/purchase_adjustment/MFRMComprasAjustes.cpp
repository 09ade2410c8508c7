/*
 * Builds and runs the form for purchase adjustment notes. The opener loads it, applies the
 * caller's properties and shows it modally; the first activation then fixes the mode and picks the
 * path. Modes "C" and "B" show a stored note with its fields disabled, while "A" moves the focus
 * to Auxiliar, whose focus handler resets the form for a new note. The account matters throughout:
 * one given by the opener is locked and read at once, and the CAI fields are tied to the account
 * remembered in cuentaCAI_. Unloading clears the totals and the note's state.
 */
#include "vouchers/purchase_adjustment/MFRMComprasAjustes.h"

#include "data/FuncionesAPIs.h"
#include "forms/Validacion.h"
#include "platform/os/Text.h"
#include "treasury/library/Monedas.h"
#include "vouchers/CargaAjuste.h"
#include "vouchers/VencimientosAjuste.h"

#include <cstdlib>
#include <initializer_list>

namespace vouchers {

MFRMComprasAjustes::MFRMComprasAjustes(data::Session& s)
    : forms::Formulario(s.host, "MFRMComprasAjustes"), s_(s) {
    prepararAuxiliar();
    setCaption("Novedades de Ajustes");
    setKeyPreview(true);
    onKeyPress = [this](int& key) { teclaNota(key); };
    SFRMComprobante.setCaption("Comprobante");
    SFRMCuenta.setCaption("Cuenta");
    MLBLLetra.setCaption("Letra");
    MLBLSucursal.setCaption("Sucursal");
    MLBLNumero.setCaption("Número");
    MLBLFecha.setCaption("Fecha");
    MLBLMoneda.setCaption("Moneda");
    MLBLCotizacion.setCaption("Cotiz.");
    MLBLCAI.setCaption("C.A.I.");
    MLBLVtoCAI.setCaption("Vto.");
    MLBLCompFiscal.setCaption("Impresora Fiscal?");
    SCMDCAI.setCaption("&Registrar CAI");
    MLBLUen.setCaption("U.E.N.");
    MLBLCodigo.setCaption("Código");
    MLBLDnicuit.setCaption("DNI/CUIT");
    MLBLCondicionIva.setCaption("Cond. IVA");
    MLBLAgrupacion.setCaption("Agrupación");
    MLBLSalirGrilla.setCaption("<Ins> Insertar     <Supr> Borrar     <F12> Fin");
    SCMDImputaciones.setCaption("&Imputaciones");
    SCMDObservaciones.setCaption("&Observaciones");
    SFRMTotales.setCaption("Totales");
    MLBLSubtotal.setCaption("Subtotal");
    MLBLIVA.setCaption("I.V.A.");
    MLBLAcrecIVA.setCaption("Acrec. I.V.A.");
    MLBLPercIVA.setCaption("Perc. I.V.A.");
    SCMDPercIIBB.setCaption("Per. II.BB.");
    MLBLTotal.setCaption("TOTAL");
    SCMDGrabar.setCaption("&Grabar");
    SCMDVencimientos.setCaption("&Vencimientos");
    SCMDAsiento.setCaption("&Asiento");
    SCMDDifCambioApl.setCaption("&Aplicaciones");
    SCMDSalir.setCaption("&Cancelar");
    SCMDAsiento.setVisible(false);
    SCMDDifCambioApl.setVisible(false);
    Auxiliar.setWidthChars(1);
    FTXTNombre.setWidthChars(36);
    FTXTComprobante.setWidthChars(28);
    FTXTCondicionIVA.setWidthChars(22);
    FTXTCAI.setWidthChars(16);
    FTXTCompFiscal.setWidthChars(2);
    FTXTLetracomprobante.setWidthChars(2);
    FPMEObservaciones.setWidthChars(60);
    MDBCAgrupacion.setWidthChars(24);

    putInRow({&FTXTCodigoComprobante, &FTXTComprobante});
    putInRow({&MLBLLetra, &FTXTLetracomprobante, &MLBLSucursal, &FPLISucursal, &MLBLNumero,
              &FPLINumeroComprobante, &MLBLFecha, &FPDTFecha});
    putInRow({&MLBLMoneda, &MCBXMoneda, &MLBLCotizacion, &FPDSCotizacionDolar});
    putInRow({&MLBLCAI, &FTXTCAI, &MLBLVtoCAI, &FPDTVtoCAI, &MLBLCompFiscal, &FTXTCompFiscal, &SCMDCAI});
    putInRow({&MLBLUen, &FPLICodigoUENCta, &MLBLCodigo, &FPLICodigoCuenta, &FTXTNombre});
    putInRow({&MLBLDnicuit, &FPLIDNICUIT, &FMSKDnicuit, &MLBLCondicionIva, &FTXTCondicionIVA});
    putInRow({&MLBLAgrupacion, &MDBCAgrupacion});
    putInRow({&MLBLSubtotal, &FPDSSubtotal, &MLBLIVA, &FPDSIVA, &MLBLAcrecIVA, &FPDSAcrecIVA});
    putInRow({&MLBLPercIVA, &FPDSPercIVa, &SCMDPercIIBB, &FPDSPercIIBB, &MLBLTotal, &FPDSTotal});
    // The pre-increment numbers the controls in list order, Auxiliar 1 to SFRMTotales 8, so
    // inserting one shifts those after it.
    int fila = 0;
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &Auxiliar, &SFRMComprobante, &SFRMCuenta, &FSPRImputaciones, &MLBLSalirGrilla, &FSPRPercepciones,
             &SCMDImputaciones, &SFRMTotales})
        c->setLayoutRow(++fila);
    putInRow({&SCMDImputaciones, &SCMDObservaciones, &FPMEObservaciones});
    SFRMContenedor.setLayoutRow(1);
    FSPRImputaciones.setVisibleRows(5);
    FSPRPercepciones.setVisibleRows(3);
    // The five buttons share one row number, far beyond those counted above.
    for (ui::Control* c : std::initializer_list<ui::Control*>{&SCMDGrabar, &SCMDVencimientos, &SCMDAsiento,
                                                              &SCMDDifCambioApl, &SCMDSalir})
        c->setLayoutRow(100);

    onActivate = [this] { Form_Activate(); };
    onUnload = [this](bool&) { Form_Unload(); };
    Auxiliar.onGotFocus = [this] { Auxiliar_GotFocus(); };
    SCMDVencimientos.onClick = [this] { SCMDVencimientos_Click(); };
    SCMDSalir.onClick = [this] { SCMDSalir_Click(); };
    SCMDGrabar.onClick = [this] { SCMDGrabar_Click(); };
    SCMDAsiento.onClick = [this] { AbrirAsientoNota(s_, *this, SucursalAsiento, NumeroAsiento); };
    SCMDDifCambioApl.onClick = [this] { SCMDDifCambioApl_Click(); };
    // Leaving the button restores the default pointer and enables it again, whatever state the
    // click left behind.
    SCMDGrabar.onLostFocus = [this] {
        setMousePointer(ui::MousePointer::Default);
        SCMDGrabar.setEnabled(true);
    };
    SCMDImputaciones.onClick = [this] { FSPRImputaciones.setFocus(); };
    SCMDObservaciones.onClick = [this] { FPMEObservaciones.setFocus(); };
    conectarEncabezado();
    conectarGrillas();
}

// The properties shared by adjustment notes are tried first, then the three this form adds.
// AbrirComprasAjustes ignores the result, so a name unknown to both is dropped without a message.
bool MFRMComprasAjustes::AsignarPropiedad(std::string_view nombre, const db::Value& v) {
    if (AsignarPropiedadNota(nombre, v)) return true;
    if (nombre == "FPLICodigoUENCta")
        FPLICodigoUENCta.setText(v.toText());
    else if (nombre == "FPLICodigoCuenta")
        FPLICodigoCuenta.setText(v.toText());
    else if (nombre == "FPMEObservaciones")
        FPMEObservaciones.setText(v.toText());
    else
        return false;
    return true;
}

// The properties go in before showModal because starting a note reads them: a given account is
// locked and looked up, and the exchange-difference flags choose the layout. The form is local, so
// nothing of it outlives the call.
void AbrirComprasAjustes(forms::Apertura& a) {
    MFRMComprasAjustes f(a.sesion);
    f.load();
    for (const auto& [nombre, valor] : a.propiedades) f.AsignarPropiedad(nombre, valor);
    f.showModal();
    f.unload();
}

// The values are matched by position, so their order must follow the members of CamposCAI.
CamposCAI MFRMComprasAjustes::camposCAI() {
    return {s_,
            *this,
            FTXTCAI,
            FPDTVtoCAI,
            FTXTCompFiscal,
            FPDTFecha,
            SCMDGrabar,
            FMSKDnicuit,
            FTXTLetracomprobante,
            FPLISucursal,
            FPLINumeroComprobante};
}

// The work is done once; later activations, such as the return from another window, leave at the
// first test and keep what was typed.
void MFRMComprasAjustes::Form_Activate() {
    if (!PrimeraActivacion) return;
    AplicarMascaraCuenta(s_, FSPRImputaciones);
    PrimeraActivacion = false;
    // The mode is copied because GLO_Modo can change while the form is open, for instance through
    // the UEN lookup.
    ModoOperacion = s_.GLO_Modo;
    ValidacionCeldaActiva = true;
    if (ModoOperacion == "C" || ModoOperacion == "B") {
        setCaption(ModoOperacion == "C" ? "Consulta de Comprobante" : "Baja de Comprobante");
        CargarComprobante();
        // The frame is disabled after loading; the buttons sit outside it and are not affected.
        SFRMContenedor.setEnabled(false);
        if (ModoOperacion == "C") {
            SCMDGrabar.setEnabled(false);
            forms::CerrarConEscape(SCMDSalir);  // a view only shows: Esc closes it
        }
        // Only the caption changes here; CargarComprobante has already decided whether the button
        // stays enabled for the deletion.
        if (ModoOperacion == "B") SCMDGrabar.setCaption("&Borrar");
        SCMDSalir.setFocus();
        return;
    }
    if (ModoOperacion != "A") return;
    setCaption("Alta de Comprobante de Compra");
    // Moving the focus is what starts the note, through Auxiliar_GotFocus.
    Auxiliar.setFocus();
}

// Leaves the form with no account: the UEN returns to the session's, the code to 0, and the record
// set read for the old account is dropped along with its visible data.
void MFRMComprasAjustes::limpiarCuenta() {
    FPLICodigoUENCta.setText(std::to_string(s_.GLO_UenProceso));
    FPLICodigoCuenta.setText("0");
    for (ui::Edit* e :
         std::initializer_list<ui::Edit*>{&FTXTNombre, &FTXTCondicionIVA, &FPLIDNICUIT, &FMSKDnicuit})
        e->setText("");
    MDBCAgrupacion.clear();
    RsCuenta = db::RecordSet();
}

void MFRMComprasAjustes::vaciarCAI() {
    for (ui::Edit* e : std::initializer_list<ui::Edit*>{&FTXTCAI, &FPDTVtoCAI, &FTXTCompFiscal})
        e->setText("");
}

void MFRMComprasAjustes::cuentaDelCAI() {
    if (ModoOperacion != "A") return;
    const std::pair<std::int16_t, std::int32_t> cuentaLeida{uenCuenta(), cuenta()};
    // Reading the same pair again keeps the CAI data: (1, 500) after (1, 500) changes nothing, (1,
    // 501) empties the fields. Both UEN and code count, as a code alone does not identify the
    // account.
    if (cuentaLeida == cuentaCAI_) return;
    vaciarCAI();
    cuentaCAI_ = cuentaLeida;
}

// Resets the form each time Auxiliar gets the focus in mode "A". The grid goes back to one default
// row before the locks and totals, because CalcularNetoImputaciones works from the rows.
void MFRMComprasAjustes::Auxiliar_GotFocus() {
    if (ModoOperacion != "A") return;
    empezarNota();
    ValidacionCeldaActiva = true;
    FSPRImputaciones.setMaxRows(1);
    InicializarRenglon(1);
    if (LOC_DiferenciaCambio) {
        // Only the amount of an exchange-difference note is typed: its account and side are given.
        FSPRImputaciones.setLock(ui::Block{-1, ColumnasImputacion::Cuenta, -1, ColumnasImputacion::Cuenta},
                                 true);
        FSPRImputaciones.setLock(ui::Block{-1, ColumnasImputacion::Lado, -1, ColumnasImputacion::Lado}, true);
        // An automatic difference arrives with its amount, so the net is computed at once, the
        // memo is closed and the taxes are opened for editing. A manual one gets a fixed
        // description instead.
        if (DifCambio_Automatica) {
            setCaption(caption() + " (Diferencia de Cambio de Generación Automática)");
            CalcularNetoImputaciones();
            FPMEObservaciones.setEnabled(false);
            HabilitarImpuestos(true);
        } else {
            titularNotaManual("Alta de Comprobante de Compra",
                              " (Diferencia de Cambio de Generación Manual)");
            DifCambio_DescripcionCtaCte = "Dif.Cambio ";
            FPMEObservaciones.setText("Dif.Cambio ");
        }
    } else {
        // What the opener put into the memo stays (the note's own text).
        mostrarImporte(FPDSSubtotal, 0);
        mostrarImporte(FPDSTotal, 0);
    }
    for (ui::Edit* e :
         std::initializer_list<ui::Edit*>{&FTXTComprobante, &FTXTCodigoComprobante, &FTXTLetracomprobante})
        e->setText("");
    FPLISucursal.setText("0");
    FPLINumeroComprobante.setText("0");
    vaciarCAI();
    // Reset together with the fields, so the first account of the new note counts as a change.
    cuentaCAI_ = {};
    FPDTFecha.setText(s_.GLO_FechaResto.dateOnly().ddmmyyyy());
    MCBXMoneda.clear();
    FPDSCotizacionDolar.setText("0");
    for (ui::DecimalBox* d : {&FPDSIVA, &FPDSAcrecIVA, &FPDSPercIVa, &FPDSPercIIBB}) mostrarImporte(*d, 0);
    // An account already present came from the opener: it is locked so the user cannot switch it,
    // then read and applied.
    if (cuenta() > 0) {
        bloquear(FPLICodigoUENCta, true);
        bloquear(FPLICodigoCuenta, true);
        if (!InicializarControlesCuenta()) {
            // InicializarControlesCuenta has already shown its message. Saving is disabled and the
            // form cancelled, and the return keeps the code below from moving the focus on a form
            // being closed.
            SCMDGrabar.setEnabled(false);
            SCMDSalir_Click();
            return;
        }
    } else {
        FPLICodigoUENCta.setText(std::to_string(s_.GLO_UenProceso));
    }
    if (!LOC_SolounComprobante) limpiarCuenta();
    // The account is asked for again because limpiarCuenta may just have put the code back to 0.
    if (cuenta() > 0)
        MDBCAgrupacion.setFocus();
    else
        FPLICodigoUENCta.setFocus();
}

void MFRMComprasAjustes::SCMDVencimientos_Click() {
    // Brings the total up to date before the instalment editor receives it; in the other modes the
    // stored note's total is left as loaded.
    if (ModoOperacion == "A" && cuenta() > 0) SumarTotal();
    // A purchase exchange-difference note may plan negative instalments; another total replaces
    // only the editor's.
    abrirVencimientos(LOC_DiferenciaCambio, true);
}

void MFRMComprasAjustes::Form_Unload() {
    Totales = TotalesAjusteCompra{};
    NetoImputaciones = 0;
    olvidarNota();
}

}  // namespace vouchers
