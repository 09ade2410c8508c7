/*
 * Runs the screen of a sales adjustment note, from building its controls to clearing its state on
 * unload. AbrirVentasAjustes loads the form, hands it the caller's properties and shows it; the
 * first activation then fixes the mode from the session. For a new note the focus is put on
 * `Auxiliar`, whose handler blanks the fields and prepares the account, so that handler is the
 * starting point of a note. For a stored note the document is loaded and its fields are disabled.
 * `generaAsientos_` decides throughout whether amounts come from the imputation grid or are typed.
 */
#include "vouchers/sales_adjustment/MFRMVentasAjustes.h"

#include "business/journal/Comprobantes.h"
#include "data/FuncionesAPIs.h"
#include "forms/Validacion.h"
#include "platform/os/Text.h"
#include "security/Permisos.h"
#include "treasury/library/Asientos.h"
#include "treasury/library/Monedas.h"
#include "vouchers/VencimientosAjuste.h"

#include <cstdlib>
#include <initializer_list>

namespace vouchers {

// Only builds the controls and connects their handlers. The mode and the caller's properties are
// not looked at yet, because the properties are assigned after construction. The session is kept
// by reference and must outlive the form.
MFRMVentasAjustes::MFRMVentasAjustes(data::Session& s)
    : forms::Formulario(s.host, "MFRMVentasAjustes"), s_(s) {
    prepararAuxiliar();
    setCaption("Novedades de Ajustes");
    setKeyPreview(true);
    onKeyPress = [this](int& key) { teclaNota(key); };
    SFRMComprobante.setCaption("Comprobante");
    SFRMCuenta.setCaption("Cuenta");
    SCHKAnulacion.setCaption("Anula Total");
    MLBLComprobanteFCE.setCaption("Talonario factura crédito MiPymes");
    // The blank first entry lets the list stand on no choice.
    for (const char* item :
         {"", "Transf. al sdistema de circualcion abierta", "Agente de Deposito Colectivo "})
        MCBXFEMipymeComercializa.addItem(item);
    MLBLCAE.setCaption("C.A.E.");
    MLBLSucursal.setCaption("Sucursal");
    MLBLNumero.setCaption("Número");
    MLBLUen.setCaption("U.E.N.");
    MLBLMoneda.setCaption("Moneda");
    MLBLCodigo.setCaption("Código");
    MLBLDnicuit.setCaption("DNI/CUIT");
    MLBLCondicionIva.setCaption("Cond. IVA");
    MLBLAgrupacion.setCaption("Agrupación");
    MLBLFacturaCredito.setCaption("Inscripto en registro de facturas electrónicas MiPymes");
    MLBLIncluyeIVA.setCaption("El precio unitario incluye IVA");
    MLBLFecha.setCaption("Fecha");
    MLBLCotizacion.setCaption("Cotiz.");
    MLBLTasaIVA.setCaption("Tasa de I.V.A.");
    MLBLPorcentajeIVA.setCaption("%");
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
    SSFRPantallaImpresora.setCaption("Salida");
    SOPTMail.setCaption("Mail");
    SOPTPantalla.setCaption("Pantalla");
    SCMDGrabar.setCaption("&Grabar");
    SCMDVencimientos.setCaption("&Vencimientos");
    SCMDAsiento.setCaption("&Asiento");
    SCMDSalir.setCaption("&Cancelar");
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &MLBLComprobanteFCE, &MCBXFEMipymeComercializa, &MLBLCAE, &FTXTCAE, &MLBLFacturaCredito,
             &MLBLIncluyeIVA, &SCMDAsiento, &SSFRPantallaImpresora})
        c->setVisible(false);
    Auxiliar.setWidthChars(1);
    FTXTNombre.setWidthChars(36);
    FTXTComprobante.setWidthChars(28);
    FTXTCondicionIVA.setWidthChars(22);
    FPMEObservaciones.setWidthChars(60);
    MDBCAgrupacion.setWidthChars(24);

    putInRow({&MLBLSucursal, &FPLISucursal, &FTXTCodigoComprobante, &FTXTLetracomprobante, &MLBLNumero,
              &FPLINumeroComprobante, &FTXTComprobante, &SCHKAnulacion, &MLBLCAE, &FTXTCAE});
    putInRow({&MLBLComprobanteFCE, &MCBXFEMipymeComercializa});
    putInRow({&MLBLUen, &FPLICodigoUENCta, &MLBLCodigo, &FPLICodigoCuenta, &FTXTNombre});
    putInRow({&MLBLDnicuit, &FPLIDNICUIT, &FMSKDnicuit, &MLBLCondicionIva, &FTXTCondicionIVA, &MLBLAgrupacion,
              &MDBCAgrupacion});
    putInRow({&MLBLFacturaCredito, &MLBLIncluyeIVA});
    putInRow({&MLBLSubtotal, &FPDSSubtotal, &MLBLIVA, &FPDSIVA, &MLBLAcrecIVA, &FPDSAcrecIVA});
    putInRow({&MLBLPercIVA, &FPDSPercIVa, &SCMDPercIIBB, &FPDSPercIIBB, &MLBLTotal, &FPDSTotal});
    putInRow({&SOPTMail, &SOPTPantalla});
    // Rows are counted from 1 in list order, so a control inserted here pushes down those after
    // it: `SFRMCuenta` gets 4, `MLBLFecha` 5 and `FSPRImputaciones` 6. For a row of several
    // controls only its first one is listed.
    int fila = 0;
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &Auxiliar, &SFRMComprobante, &MLBLComprobanteFCE, &SFRMCuenta, &MLBLFecha, &FSPRImputaciones,
             &MLBLSalirGrilla, &FSPRPercepciones, &SCMDImputaciones, &SFRMTotales})
        c->setLayoutRow(++fila);
    putInRow({&MLBLFecha, &FPDTFecha, &MLBLMoneda, &MCBXMoneda, &MLBLCotizacion, &FPDSCotizacionDolar,
              &MLBLTasaIVA, &FPLICodigoTasaIVA, &MLBLPorcentajeIVA, &FPDSValorIVA});
    // The grid's key legend is a line of its own: as the first caption of a row it would set the
    // caption column and keep "Fecha" far from its box.
    putInRow({&SCMDImputaciones, &SCMDObservaciones, &FPMEObservaciones});
    SFRMContenedor.setLayoutRow(1);
    SSFRPantallaImpresora.setLayoutRow(2);
    FSPRImputaciones.setVisibleRows(5);
    FSPRPercepciones.setVisibleRows(3);
    // The four buttons share one row, numbered well above the rows given to the frames.
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&SCMDGrabar, &SCMDVencimientos, &SCMDAsiento, &SCMDSalir})
        c->setLayoutRow(100);

    // The handlers capture `this`, so the form must stay at the same address while they can be
    // called.
    onActivate = [this] { Form_Activate(); };
    onUnload = [this](bool&) { Form_Unload(); };
    Auxiliar.onGotFocus = [this] { Auxiliar_GotFocus(); };
    SCMDVencimientos.onClick = [this] { SCMDVencimientos_Click(); };
    SCMDSalir.onClick = [this] { SCMDSalir_Click(); };
    SCMDGrabar.onClick = [this] { SCMDGrabar_Click(); };
    SCMDAsiento.onClick = [this] { SCMDAsiento_Click(); };
    conectarEncabezado();
    conectarGrillas();
}

// The properties common to the adjustment notes are tried first, then those of this form. A null
// flag is taken as false, and an unknown name returns false without changing anything here.
bool MFRMVentasAjustes::AsignarPropiedad(std::string_view nombre, const db::Value& v) {
    if (AsignarPropiedadNota(nombre, v)) return true;
    if (nombre == "SinPercepcionIIBB")
        SinPercepcionIIBB = v.toBoolOr(false);
    else if (nombre == "AjusteAgrupado")
        AjusteAgrupado = v.toBoolOr(false);
    else if (nombre == "FPLICodigoUENCta")
        FPLICodigoUENCta.setText(v.toText());
    else if (nombre == "FPLICodigoCuenta")
        FPLICodigoCuenta.setText(v.toText());
    else if (nombre == "FPMEObservaciones")
        FPMEObservaciones.setText(v.toText());
    else
        return false;
    return true;
}

// The properties must be in place before showModal(): the first activation and the start of the
// note already depend on them, for instance on `AjusteAgrupado`. The form is a local object that
// lives only for this call.
void AbrirVentasAjustes(forms::Apertura& a) {
    MFRMVentasAjustes f(a.sesion);
    f.load();
    for (const auto& [nombre, valor] : a.propiedades) f.AsignarPropiedad(nombre, valor);
    f.showModal();
    f.unload();
}

void MFRMVentasAjustes::Form_Activate() {
    // The flag is cleared before any work, so a later activation, such as the return from another
    // window, does not set the form up again over what has been typed.
    if (!PrimeraActivacion) return;
    PrimeraActivacion = false;
    // Trimmed before the test, so a parameter of blanks also falls back to "M".
    SalidaElectronicaDefecto = os::Trim(permisos::ObtenerParametroComportamiento(s_, s_.GLO_UenProceso, 136));
    if (SalidaElectronicaDefecto.empty()) SalidaElectronicaDefecto = "M";
    // Read before the grid is prepared and the subtotal is locked or opened, since both depend on
    // it; Auxiliar_GotFocus uses it again for the grid's rows.
    generaAsientos_ = treasury::GeneraAsientosSucursal(s_, s_.GLO_UenProceso);
    prepararGrillaImputaciones(generaAsientos_);
    // The "%" box shows the rate of the code typed beside it ("Tasa de I.V.A."): locked, so that Enter
    // from the code goes on to the next field the clerk fills.
    for (ui::DecimalBox* d :
         {&FPDSSubtotal, &FPDSIVA, &FPDSAcrecIVA, &FPDSPercIVa, &FPDSPercIIBB, &FPDSTotal, &FPDSValorIVA})
        bloquear(*d, true);
    // A branch that keeps no journal entries types its amounts instead of imputing them.
    if (!generaAsientos_) bloquear(FPDSSubtotal, false);
    bloquear(FPLINumeroComprobante, true);
    // The form keeps its own copy of the mode, and the handlers below test this copy instead of
    // the session's value.
    ModoOperacion = s_.GLO_Modo;
    ValidacionCeldaActiva = true;
    if (ModoOperacion == "C" || ModoOperacion == "B") {
        setCaption(ModoOperacion == "C" ? "Consulta de Comprobante" : "Baja de Comprobante");
        CargarComprobante();
        for (ui::Control* c : std::initializer_list<ui::Control*>{&MLBLTasaIVA, &FPLICodigoTasaIVA,
                                                                  &MLBLPorcentajeIVA, &FPDSValorIVA})
            c->setVisible(false);
        // Disables the fields and grids together; the buttons are outside this frame and keep
        // their own state. In mode "B" the state of `SCMDGrabar` is left as CargarComprobante set
        // it.
        SFRMContenedor.setEnabled(false);
        if (ModoOperacion == "C") {
            SCMDGrabar.setEnabled(false);
            forms::CerrarConEscape(SCMDSalir);  // a view only shows: Esc closes it
        }
        if (ModoOperacion == "B") SCMDGrabar.setCaption("&Borrar");
        SCMDSalir.setFocus();
        return;
    }
    if (ModoOperacion != "A") return;
    setCaption("Alta de Comprobante");
    // Has to be copied before ClaveASesion puts the new note's key into the session, or the
    // caller's document would be lost. The new key starts with a blank type and letter, and with
    // branch, number and account at 0.
    ComprobanteAsociado = {s_.GLO_TipoComprobante,     s_.GLO_CodigoComprobante, s_.GLO_LetraComprobante,
                           s_.GLO_SucursalComprobante, s_.GLO_NumeroComprobante, s_.GLO_FechaComprobante};
    business::ClaveASesion(
        s_, {" ", s_.GLO_CodigoComprobanteAlta, " ", 0, 0, s_.GLO_UenProceso, 0, s_.GLO_FechaResto});
    // Starts the note: the focus event runs Auxiliar_GotFocus.
    Auxiliar.setFocus();
}

// Goes back to the process's own U.E.N. and account 0. The record set is replaced by an empty one,
// so that no later step reads the previous account's data.
void MFRMVentasAjustes::limpiarCuenta() {
    FPLICodigoUENCta.setText(std::to_string(s_.GLO_UenProceso));
    FPLICodigoCuenta.setText("0");
    for (ui::Edit* e :
         std::initializer_list<ui::Edit*>{&FTXTNombre, &FTXTCondicionIVA, &FPLIDNICUIT, &FMSKDnicuit})
        e->setText("");
    MDBCAgrupacion.clear();
    RsCuenta = db::RecordSet();
}

// Prepares an empty note each time `Auxiliar` gets the focus in mode "A". The other modes leave at
// once, because the clearing would wipe the stored note on the screen.
void MFRMVentasAjustes::Auxiliar_GotFocus() {
    if (ModoOperacion != "A") return;
    empezarNota();
    // The VAT rate starts as the form opens with it, none: the account's set-up gives the note its
    // rate, and an exempt account's leaves it as it is, so a rate the saved note carried would be
    // charged to the next one.
    FPLICodigoTasaIVA.setText("");
    FPDSValorIVA.setText("");
    TasaIVA = TasaAdicional = 0;
    RsImpuesto = db::RecordSet();
    // With journal entries the grid opens with one row, ready to be filled; without them it has
    // none, so there is no row to initialise.
    FSPRImputaciones.setMaxRows(generaAsientos_ ? 1 : 0);
    if (generaAsientos_) InicializarRenglon(1);
    if (!LOC_DiferenciaCambio) {
        // A grouped adjustment keeps its remarks, since the caller can have set them through
        // AsignarPropiedad.
        if (!AjusteAgrupado) FPMEObservaciones.setText("");
        mostrarImporte(FPDSSubtotal, 0);
        mostrarImporte(FPDSTotal, 0);
    } else {
        // The suffix closes its own bracket in both cases: an automatic note ends in "Generación
        // Automática)", a manual one with the session flag at "S" in "Manual COMPRA-CUENTAyORDEN)
        // --Sólo formularios CAI--".
        const bool cyo = s_.GLO_CuentaYOrden == "S";
        const std::string tipo = DifCambio_Automatica ? "Automática" : "Manual";
        const std::string sufijo = " (Diferencia de Cambio de Generación " + tipo +
                                   (cyo ? " COMPRA-CUENTAyORDEN) --Sólo formularios CAI--" : ")");
        if (DifCambio_Automatica)
            setCaption(caption() + sufijo);
        else
            titularNotaManual("Alta de Comprobante", sufijo);
        // An automatic note shows its remarks and imputations but does not let them be edited.
        // When it is also grouped, the VAT code is set to 0 and locked, which has to come after
        // the field was blanked above.
        if (DifCambio_Automatica) {
            FPMEObservaciones.setEnabled(false);
            FSPRImputaciones.setEnabled(false);
            if (AjusteAgrupado) {
                FPLICodigoTasaIVA.setText("0");
                bloquear(FPLICodigoTasaIVA, true);
            }
        } else {
            DifCambio_DescripcionCtaCte = "Dif.Cambio ";
            FPMEObservaciones.setText("Dif.Cambio ");
            FSPRImputaciones.setLock(ui::Block{-1, 1, -1, 1}, true);
            FSPRImputaciones.setLock(ui::Block{-1, 3, -1, 3}, true);
        }
    }
    for (ui::Edit* e :
         std::initializer_list<ui::Edit*>{&FTXTCodigoComprobante, &FTXTLetracomprobante, &FTXTComprobante})
        e->setText("");
    FPLISucursal.setText("0");
    FPLINumeroComprobante.setText("0");
    FPDTFecha.setText(s_.GLO_FechaResto.dateOnly().ddmmyyyy());
    MCBXMoneda.clear();
    FPDSCotizacionDolar.setText("0");
    // No currency yet, no rate to type: the book's currency opens it (actualizarCotizacion).
    bloquear(FPDSCotizacionDolar, true);
    for (ui::DecimalBox* d : {&FPDSIVA, &FPDSAcrecIVA, &FPDSPercIVa, &FPDSPercIIBB}) mostrarImporte(*d, 0);
    ValidacionCeldaActiva = true;
    // An account already present is locked and set up at once. If the set-up fails, saving is
    // disabled and the cancel handler runs; the return keeps the steps below from going on with
    // the note.
    if (cuenta() > 0) {
        bloquear(FPLICodigoUENCta, true);
        bloquear(FPLICodigoCuenta, true);
        if (!InicializarControlesCuenta()) {
            SCMDGrabar.setEnabled(false);
            SCMDSalir_Click();
            return;
        }
    } else {
        FPLICodigoUENCta.setText(std::to_string(s_.GLO_UenProceso));
    }
    if (!LOC_SolounComprobante) limpiarCuenta();
    if (automatica()) CalcularNetoImputaciones();
    // The branch is fixed at 99 and the focus goes straight to the date, so the branch's check is
    // called by hand instead of waiting for the clerk to leave the field. The date of the last
    // generation replaces the one set earlier.
    if (AjusteAgrupado) {
        FPLISucursal.setText("99");
        bloquear(FPLISucursal, true);
        bool cancelar = false;
        FPLISucursal_Validate(cancelar);
        FPDTFecha.setText(s_.GLO_UltimaGeneracion.dateOnly().ddmmyyyy());
        SCHKAnulacion.setVisible(false);
        FPDTFecha.setFocus();
    } else if (FPLICodigoUENCta.readOnly()) {
        // With the account locked, the branch is the first field to type; otherwise the clerk
        // starts at the account.
        FPLISucursal.setFocus();
    } else {
        FPLICodigoUENCta.setFocus();
    }
}

void MFRMVentasAjustes::SCMDVencimientos_Click() {
    // For a new note the totals are brought up to date before the instalment editor opens:
    // computed when the branch keeps journal entries, else added up from the typed amounts. A
    // stored note keeps the amounts it was loaded with.
    if (ModoOperacion == "A" && cuenta() > 0) {
        if (generaAsientos_)
            CalcularTotales();
        else
            SumarTotal();
    }
    abrirVencimientos(false, false);
}

// Clears the computed amounts, the rates and the caller's perception flag, then lets olvidarNota()
// do the same for the state shared by the adjustment notes.
void MFRMVentasAjustes::Form_Unload() {
    Totales = TotalesAjuste{};
    NetoImputaciones = TasaIVA = TasaAdicional = TasaPercepcionIVA = MinimoPercepcionIVA = 0;
    SinPercepcionIIBB = false;
    olvidarNota();
}

}  // namespace vouchers
