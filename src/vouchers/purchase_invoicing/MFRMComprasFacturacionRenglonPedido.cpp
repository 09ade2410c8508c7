/*
 * Runs the form that enters, shows or deletes a supplier's invoice. The opener sets the variant
 * flags and shows the form modally; loading reads the mode from the session and prepares a new
 * voucher, and the first activation opens or locks the controls and loads a stored one. Load and
 * activation pass the result between them in GLO_Respuesta, which also tells the caller how the
 * form was left. The checks on letter, number, date and rate act only in mode "A" and stand aside
 * while the user is leaving. Voucher, book and currency data travel through the session, so the
 * initialising steps depend on their order.
 */
#include "vouchers/purchase_invoicing/MFRMComprasFacturacionRenglonPedido.h"

#include "business/Cuit.h"
#include "business/LectoresComprobante.h"
#include "business/ValidacionesComprobante.h"
#include "business/journal/Comprobantes.h"
#include "data/FuncionesAPIs.h"
#include "forms/Libreria.h"
#include "forms/Validacion.h"
#include "platform/os/Text.h"
#include "treasury/library/Asientos.h"
#include "treasury/library/Monedas.h"
#include "vouchers/AgrupacionesComprobante.h"
#include "vouchers/CargaAjuste.h"
#include "vouchers/VencimientosAjuste.h"
#include "vouchers/sales_invoicing/GrillasFacturacion.h"

#include <cstdlib>
#include <initializer_list>

namespace vouchers {
namespace {

constexpr const char* kAtencion = "Atención";

// Null, or a value that does not read as a number, gives 0, so an account without a gross-income
// condition is looked up under code 0.
std::int16_t entero16(const db::Value& v) {
    return v.isNull() ? std::int16_t{0} : static_cast<std::int16_t>(v.toInt32Or(0));
}

// Vouchers with these two codes are treated apart: their due-dates button is off, the date check
// is skipped and deletion is refused.
bool liquidacion(const std::string& codigo) {
    return codigo == "FP" || codigo == "CP";
}

}  // namespace

// Sets captions, sizes, ranges, layout and handlers. The opener sets the variant flags only after
// construction, so whatever depends on them or on the mode belongs in Form_Load or
// ConfigurarControlesModo, not here.
MFRMComprasFacturacionRenglonPedido::MFRMComprasFacturacionRenglonPedido(data::Session& s)
    : forms::Formulario(s.host, "MFRMComprasFacturacionRenglonPedido"), s_(s) {
    // The first focus goes through it to the first field; it is never drawn.
    Auxiliar.setFocusStop(true);
    Auxiliar.setWidthChars(1);
    setCaption("Novedades de Facturación");
    // Lets the form see a key before the focused control does, which the Enter-to-Tab conversion
    // in the next handler relies on.
    setKeyPreview(true);
    onKeyPress = [this](int& key) { data::ConvertirEnterEnTab(*this, key); };
    SFRMComprobante.setCaption("Comprobante");
    SFRMCuenta.setCaption("Cuenta");
    MLBLSucursal.setCaption("/");
    MLBLNumero.setCaption("/");
    MLBLCAI.setCaption("C.A.I.");
    MLBLVtoCAI.setCaption("Vto.");
    MLBLCompFiscal.setCaption("Impresora Fiscal?");
    SCMDCAI.setCaption("&Registrar CAI");
    MLBLCodigo.setCaption("Código");
    MLBLDnicuit.setCaption("DNI/CUIT");
    MLBLCondicionIva.setCaption("Cond. IVA");
    MLBLAgrupacion.setCaption("Agrupación");
    MLBLFecha.setCaption("Fecha");
    MLBLCotizacion.setCaption("Cotiz.");
    SCMDObservaciones.setCaption("&Observaciones");
    Stabsolapas.setTabCaption(0, "Facturación");
    Stabsolapas.setTabCaption(1, "Aplicación Insumos");
    MLBLSalirGrilla.setCaption(" <F9> Agrega Concepto   <Supr> Borrar Renglon   <F12> Fin Ingreso");
    SFRMTotales.setCaption("Totales");
    MLBLSubtotal.setCaption("Subtotal");
    MLBLIVA.setCaption("I.V.A.");
    MLBLAcrecIVA.setCaption("Acrec. I.V.A.");
    MLBLPercIVA.setCaption("Perc. I.V.A.");
    SCMDPercIIBB.setCaption("Per. II.BB.");
    MLBLImpuestosInternos.setCaption("Imp. Int.");
    MLBLTotal.setCaption("TOTAL");
    SCMDGrabar.setCaption("&Grabar");
    SCMDVencimientos.setCaption("&Vencimientos");
    SCMDAsiento.setCaption("&Asiento");
    SCMDSalir.setCaption("&Cancelar");
    SCMDAsiento.setVisible(false);
    FTXTCodigoComprobante.setWidthChars(6);
    FTXTComprobante.setWidthChars(28);
    FTXTLetracomprobante.setWidthChars(2);
    FTXTLetracomprobante.setMaxLength(1);
    FTXTCAI.setWidthChars(16);
    FTXTCompFiscal.setWidthChars(2);
    FTXTCompFiscal.setMaxLength(1);
    FTXTNombre.setWidthChars(36);
    FTXTCondicionIVA.setWidthChars(22);
    MDBCAgrupacion.setWidthChars(24);
    MCBXMoneda.setWidthChars(14);
    FPMEObservaciones.setWidthChars(60);

    putInRow({&FTXTCodigoComprobante, &FTXTComprobante, &FTXTLetracomprobante, &MLBLSucursal,
              &FPLISucursalComprobante, &MLBLNumero, &FPLINumeroComprobante});
    putInRow({&MLBLCAI, &FTXTCAI, &MLBLVtoCAI, &FPDTVtoCAI, &MLBLCompFiscal, &FTXTCompFiscal, &SCMDCAI});
    putInRow({&MLBLCodigo, &FPLICodigoUENCta, &FPLICodigoCuenta, &FTXTNombre});
    putInRow({&MLBLDnicuit, &FPLIDNICUIT, &FMSKDnicuit, &MLBLCondicionIva, &FTXTCondicionIVA});
    putInRow({&MLBLAgrupacion, &MDBCAgrupacion});
    putInRow({&MLBLFecha, &FPDTFecha, &MCBXMoneda, &MLBLCotizacion, &FPDSCotizacionDolar, &SCMDObservaciones,
              &FPMEObservaciones});
    putInRow({&MLBLSubtotal, &FPDSSubtotal, &MLBLIVA, &FPDSIVA, &MLBLAcrecIVA, &FPDSAcrecIVA, &MLBLPercIVA,
              &FPDSPercIVa});
    putInRow({&SCMDPercIIBB, &FPDSPercIIBB, &MLBLImpuestosInternos, &FPDSImpuestosInternos, &MLBLTotal,
              &FPDSTotal});
    putInRow({&SCMDGrabar, &SCMDVencimientos, &SCMDAsiento, &SCMDSalir});
    // Blocks are numbered from 1 by their place in this list, so moving an entry moves its block
    // on the screen.
    int fila = 0;
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &Auxiliar, &SFRMComprobante, &SFRMCuenta, &MLBLFecha, &Stabsolapas, &SFRMTotales, &SFRMBotones})
        c->setLayoutRow(++fila);
    DefinirGrillaRenglonesFacturacion(FSPRFacturaRenglon);
    // The shared invoicing grid is defined first, and the purchase's own column is then set on top
    // of that definition.
    FSPRFacturaRenglon.setMaxCols(ComColumnas);
    FSPRFacturaRenglon.setColumnHeader(ComColTipoBien, "Tipo Bien");
    DefinirGrillaAplicacionFacturacion(FSPRFacturaAplicacion);
    DefinirGrillaPercepcionesCompra(FSPRPercepciones);
    FSPRPercepciones.setVisible(false);
    for (ui::DecimalBox* d : {&FPDSSubtotal, &FPDSIVA, &FPDSAcrecIVA, &FPDSPercIVa, &FPDSPercIIBB,
                              &FPDSImpuestosInternos, &FPDSTotal})
        d->setDecimals(2);
    FPDSSubtotal.setRange("0", "99999999.99");
    // The total has to accept negatives because the internal taxes below may be negative, although
    // the subtotal and the other taxes start at 0.
    FPDSTotal.setRange("-99999999.99", "99999999.99");
    for (ui::DecimalBox* d : {&FPDSIVA, &FPDSAcrecIVA, &FPDSPercIVa, &FPDSPercIIBB})
        d->setRange("0", "9999999.99");
    FPDSImpuestosInternos.setRange("-9999999.99", "9999999.99");
    FPLISucursalComprobante.setRange("0", "9999");
    FPLINumeroComprobante.setRange("0", "99999999");
    FPLICodigoCuenta.setRange("0", "99999");
    FPLIDNICUIT.setRange("0", "999");
    FPDSCotizacionDolar.setDecimals(4);
    FPDSCotizacionDolar.setRange("0", "999.9999");
    // These fields show what the voucher code, the account and the sums supply.
    // ConfigurarControlesModo opens the two account fields again for a direct invoice.
    for (ui::Edit* e : std::initializer_list<ui::Edit*>{&FTXTCodigoComprobante, &FTXTComprobante, &FTXTNombre,
                                                        &FPLIDNICUIT, &FMSKDnicuit, &FTXTCondicionIVA,
                                                        &FPLICodigoUENCta, &FPLICodigoCuenta, &FPDSTotal})
        bloquear(*e, true);

    onLoad = [this] { Form_Load(); };
    onActivate = [this] { Form_Activate(); };
    onUnload = [this](bool&) { Form_Unload(); };
    Auxiliar.onGotFocus = [this] { Auxiliar_GotFocus(); };
    SCMDSalir.onClick = [this] { SCMDSalir_Click(); };
    SCMDGrabar.onClick = [this] { SCMDGrabar_Click(); };
    SCMDVencimientos.onClick = [this] { SCMDVencimientos_Click(); };
    SCMDAsiento.onClick = [this] { AbrirAsientoNota(s_, *this, LOC_SucursalAsiento, LOC_NumeroAsiento); };
    SCMDGrabar.onLostFocus = [this] { setMousePointer(ui::MousePointer::Default); };
    // The button only passes the focus on, so its access key works as a shortcut to the text box.
    SCMDObservaciones.onGotFocus = [this] { FPMEObservaciones.setFocus(); };
    FPMEObservaciones.onValidate = [this](bool&) {
        FPMEObservaciones.setText(os::asciiUpper(FPMEObservaciones.text()));
    };
    conectarEncabezado();
    conectarGrillas();
}

// Sets one flag by its name; a null or unreadable value counts as false. An unknown name changes
// nothing and returns false, which the opener does not look at. Without PrimeraActivacion set to
// true, both Form_Load and Form_Activate return at once.
bool MFRMComprasFacturacionRenglonPedido::AsignarPropiedad(std::string_view nombre, const db::Value& v) {
    if (nombre == "PrimeraActivacion")
        PrimeraActivacion = v.toBoolOr(false);
    else if (nombre == "FacturaInterna")
        FacturaInterna = v.toBoolOr(false);
    else if (nombre == "FacturaLiquidacionCtaOrden")
        FacturaLiquidacionCtaOrden = v.toBoolOr(false);
    else if (nombre == "FacturaDirecto")
        FacturaDirecto = v.toBoolOr(false);
    else
        return false;
    return true;
}

// The properties must go in before showModal, because load and activation branch on them. The
// cancel button merely hides the form, so it is unloaded here by hand, after the caller's pointer
// has been dropped.
void AbrirComprasFacturacionRenglonPedido(forms::Apertura& a) {
    MFRMComprasFacturacionRenglonPedido f(a.sesion);
    for (const auto& [nombre, valor] : a.propiedades) f.AsignarPropiedad(nombre, valor);
    f.ObjetoLlamador = a.llamador;
    f.showModal();
    f.ObjetoLlamador = nullptr;
    f.FacturaInterna = false;
    f.FacturaLiquidacionCtaOrden = false;
    f.unload();
}

void MFRMComprasFacturacionRenglonPedido::mensaje(const std::string& texto) {
    host().msgBox(texto, ui::msg::Exclamation, kAtencion);
}

// Gathers the controls that the shared CAI routines read and write. The list goes by position, so
// its order must stay the one CamposCAI expects.
CamposCAI MFRMComprasFacturacionRenglonPedido::camposCAI() {
    return {s_,
            *this,
            FTXTCAI,
            FPDTVtoCAI,
            FTXTCompFiscal,
            FPDTFecha,
            SCMDGrabar,
            FMSKDnicuit,
            FTXTLetracomprobante,
            FPLISucursalComprobante,
            FPLINumeroComprobante};
}

// Prepares the form before it is seen. A stored voucher gets only its layout here and its data in
// Form_Activate, while a new one that is not direct is filled in at once.
void MFRMComprasFacturacionRenglonPedido::Form_Load() {
    if (!PrimeraActivacion) return;
    LOC_Modo = s_.GLO_Modo;
    FSPRFacturaRenglon.setMaxRows(0);
    FSPRFacturaAplicacion.setMaxRows(0);
    if (LOC_Modo != "A") {
        forms::CerrarConEscape(SCMDSalir);  // a stored voucher only shows: Esc closes it
        // A stored voucher has nothing pending: the column gives its width to the description.
        ui::Grid& g = FSPRFacturaRenglon;
        g.setColWidth(RenColDescripcion, g.colWidth(RenColDescripcion) + g.colWidth(RenColPendiente));
        g.setColHidden(RenColPendiente, true);
        return;
    }
    if (FacturaDirecto) Stabsolapas.setTabVisible(1, false);
    if (!FacturaDirecto) {
        // Switched back on only after a successful start. After a failure it stays off, and the
        // form just waits for Form_Activate to close it.
        RecalculoHabilitado = false;
        const bool listo = forms::ConManejoError(host(), false, [&] { return InicializarControles(); });
        // Loading has no return value, so the outcome is left in the session, where Form_Activate
        // picks it up.
        s_.GLO_Respuesta = db::Value(listo);
        if (!listo) return;
        RecalculoHabilitado = true;
    }
    ControlCeldaActivo = true;
}

void MFRMComprasFacturacionRenglonPedido::Form_Activate() {
    if (!PrimeraActivacion) return;
    // Cleared before any other work, so that coming back from a message box or another window does
    // not set up the form a second time.
    PrimeraActivacion = false;
    ConfigurarControlesModo();
    if (LOC_Modo == "A") {
        setCaption("Alta de Comprobante: ");
        if (!FacturaDirecto && !s_.GLO_Respuesta.toBoolOr(false)) {
            // Turning the save button off first makes SCMDSalir_Click close without asking whether
            // to discard changes: nothing has been typed yet.
            SCMDGrabar.setEnabled(false);
            SCMDSalir_Click();
            return;
        }
        Auxiliar.setFocus();
        return;
    }
    if (LOC_Modo != "C" && LOC_Modo != "B") return;
    setCaption(LOC_Modo == "C" ? "Consulta de Comprobante" : "Baja de Comprobante");
    if (LOC_Modo == "C") SCMDGrabar.setEnabled(false);
    if (LOC_Modo == "B") SCMDGrabar.setCaption("&Borrar");
    // A stored voucher starts on the cancel button, so a deletion has to be chosen on purpose. If
    // loading fails, the focus stays where it was.
    if (forms::ConManejoError(host(), false, [&] { return CargarComprobanteCompra(); })) SCMDSalir.setFocus();
}

// The variant's restrictions come first and the mode's after them. The mode works mainly through
// whole frames and read-only flags, so it does not reopen single controls the variant has closed.
void MFRMComprasFacturacionRenglonPedido::ConfigurarControlesModo() {
    MLBLAgrupacion.setCaption("Agrupación");
    if (liquidacion(s_.GLO_CodigoComprobanteEmitir)) SCMDVencimientos.setEnabled(false);
    if (FacturaDirecto) {
        bloquear(FPLICodigoUENCta, false);
        bloquear(FPLICodigoCuenta, false);
    }
    // When both flags are set, this variant wins over the internal one. Its letter, number and
    // date come from the session, so they are not open to typing.
    if (FacturaLiquidacionCtaOrden) {
        for (ui::Control* c : std::initializer_list<ui::Control*>{
                 &FTXTLetracomprobante, &FPLISucursalComprobante, &FPLINumeroComprobante, &FPDTFecha,
                 &MCBXMoneda, &FPDSCotizacionDolar})
            c->setEnabled(false);
    } else if (FacturaInterna) {
        MLBLAgrupacion.setCaption("Subcuenta");
        for (ui::Control* c : std::initializer_list<ui::Control*>{
                 &FTXTLetracomprobante, &FPLISucursalComprobante, &FPLINumeroComprobante, &FPDSIVA,
                 &FPDSAcrecIVA, &FPDSPercIVa, &SCMDPercIIBB, &FPDSImpuestosInternos, &SCMDVencimientos})
            c->setEnabled(false);
    }
    const bool alta = LOC_Modo == "A";
    SFRMComprobante.setEnabled(alta);
    for (ui::Edit* e : std::initializer_list<ui::Edit*>{&FPDTFecha, &FPDSCotizacionDolar, &FPMEObservaciones})
        e->setReadOnly(!alta);
    // Joined with its present state, because InicializarControles may already have closed the
    // combo for a voucher code with a fixed currency; setting it from the mode alone would open it
    // again.
    MCBXMoneda.setEnabled(alta && MCBXMoneda.enabled());
    MDBCAgrupacion.setEnabled(alta);
    for (ui::Grid* g : {&FSPRFacturaRenglon, &FSPRFacturaAplicacion}) {
        g->setOperationMode(alta ? ui::Grid::OperationMode::Normal : ui::Grid::OperationMode::ReadOnly);
        if (!alta) g->setLock(ui::Block::all(), true);
    }
    SFRMTotales.setEnabled(alta);
}

// Sends the first focus to the first field the variant leaves open: the account for a direct
// invoice, the grouping where letter and number are disabled, and the letter otherwise.
void MFRMComprasFacturacionRenglonPedido::Auxiliar_GotFocus() {
    if (LOC_Modo != "A") return;
    if (FacturaDirecto)
        FPLICodigoUENCta.setFocus();
    else if (FacturaLiquidacionCtaOrden || FacturaInterna)
        MDBCAgrupacion.setFocus();
    else
        FTXTLetracomprobante.setFocus();
}

// Fills the supplier's fields from RsCuenta, which leerCuenta loads. When leerCuenta brings no
// account the answer is still true, with the fields left alone; false means that the VAT or the
// gross-income condition is missing from its table.
bool MFRMComprasFacturacionRenglonPedido::leerCuentaProveedor() {
    if (!leerCuenta(uenCuenta(), cuenta())) return true;
    const db::RecordSet& c = RsCuenta;
    FTXTNombre.setText(c["MAE_RAZONSOCIAL"].toText());
    const std::string identificacion = c["MAE_CODIGOIDENTIFICACION"].isNull()
                                           ? std::string()
                                           : os::Trim(c["MAE_CODIGOIDENTIFICACION"].toText());
    FPLIDNICUIT.setText(identificacion);
    business::MostrarDocumento(FMSKDnicuit, identificacion, c["MAE_DNICUIT"].toText(),
                               business::kMascaraDniCuenta);
    leerCodigoPostalCuenta();
    if (!leerCondicionIvaCuenta("Condición IVA Inexistente en Tabla")) return false;
    db::RecordSet iibb;
    s_.GLO_SQLADO.GetRS(iibb, s_.GLO_ConexionADO,
                        "SELECT ITO_MONTO, ITO_PORCENTAJE FROM IMPUESTOS WHERE ITO_CODIGOIMPUESTO = 2 AND "
                        "ITO_CODIGO = ?",
                        {db::Value(entero16(c["MAE_CODIGOPERCIIBB3895"]))});
    if (iibb.eof()) {
        mensaje("Condición II.BB. Inexistente en Tabla");
        return false;
    }
    // A null minimum or rate counts as 0, whereas a condition with no row at all was refused
    // above.
    LOC_MinimoPercIIBB = iibb["ITO_MONTO"].toDoubleOr(0);
    LOC_PorcentajePercIIBB = iibb["ITO_PORCENTAJE"].toDoubleOr(0);
    return true;
}

// Fills in a new voucher, and its order matters. The book's data must reach the session before the
// currency, the journal model and the letter are taken from there, the account must be set before
// its groupings and rows are read, and the totals come last. Each false return tells Form_Load
// that the form cannot be used.
bool MFRMComprasFacturacionRenglonPedido::InicializarControles() {
    FTXTCodigoComprobante.setText(s_.GLO_CodigoComprobante);
    if (FacturaLiquidacionCtaOrden) {
        FPDTFecha.setText(s_.GLO_FechaComprobante.dateOnly().ddmmyyyy());
        FTXTLetracomprobante.setText(s_.GLO_LetraComprobante);
        FTXTCAI.setText(s_.GLO_CAEComprobante);
        FPDTVtoCAI.setText(s_.GLO_VencimientoCAE.dateOnly().ddmmyyyy());
        FTXTCompFiscal.setText("N");
    } else {
        FPDTFecha.setText(s_.GLO_FechaResto.dateOnly().ddmmyyyy());
    }
    business::DatosComprobante d;
    // The letter goes in ahead of the search. An internal voucher is looked up with the session's
    // process unit, any other with 0.
    d.Letra = s_.GLO_LetraComprobante;
    if (!business::CargarTalonarioComprobante(s_, treasury::ParametrosContablesSesion(s_), nullptr, LOC_Modo,
                                              s_.GLO_TipoComprobante, s_.GLO_CodigoComprobante,
                                              FacturaInterna ? s_.GLO_UenProceso : std::int16_t{0}, d)) {
        FTXTComprobante.setText("");
        FPMEObservaciones.setText(d.Leyenda.isNull() ? std::string() : d.Leyenda.toText());
        mensaje("Comprobante Inexistente");
        return false;
    }
    business::PasarASesion(s_, d);
    FTXTComprobante.setText(s_.GLO_DenominacionComprobante);
    // Only an internal voucher takes its number from the book here; one on account and order gets
    // the session's further down.
    if (FacturaInterna) FPLINumeroComprobante.setText(std::to_string(s_.GLO_NumeroInicioTalonario));
    // An electronic book issues its own vouchers: a supplier's voucher is never recorded on one.
    if (s_.GLO_TipoTalonario == 3) return false;
    if (!business::ActualizarCotizacionMoneda(contextoMonedas(), "M", s_.GLO_MonedaComprobante, false,
                                              fechaNota(), FPDSCotizacionDolar, MCBXMoneda))
        return false;
    // A currency of 1 or above in the voucher code is fixed and closes the combo; below 1 the user
    // may choose.
    MCBXMoneda.setEnabled(s_.GLO_MonedaComprobante < 1);
    if (!business::VerificarModeloAsiento(s_, s_.GLO_UenProceso, s_.GLO_DocContable, s_.GLO_SubdiarioIva,
                                          LOC_Modo))
        return false;
    CargarPercepcionesIIBB();
    FTXTLetracomprobante.setText(s_.GLO_LetraComprobante);
    if (FacturaLiquidacionCtaOrden) {
        FPLISucursalComprobante.setText(std::to_string(s_.GLO_SucursalComprobante));
        FPLINumeroComprobante.setText(std::to_string(s_.GLO_NumeroComprobante));
        FPDTFecha.setText(s_.GLO_FechaComprobante.dateOnly().ddmmyyyy());
    } else if (FacturaInterna) {
        FPLISucursalComprobante.setText(std::to_string(s_.GLO_UenProceso));
    }
    // A direct invoice has no account at this point, since the user types it, so whatever depends
    // on the account is left out.
    if (!FacturaDirecto) {
        FPLICodigoUENCta.setText(std::to_string(s_.GLO_UenCuentaComprobante));
        FPLICodigoCuenta.setText(std::to_string(s_.GLO_CodigoCuentaComprobante));
        if (!leerCuentaProveedor() || !InicializarAgrupaciones()) return false;
        InicializarFormulas();
        if (!InicializarGrilla()) return false;
    }
    ActualizarCambiosRenglones(0);
    CalcularTotales();
    return true;
}

// Fills the combo with the groupings the voucher may post to. False means there is nothing to
// choose from, and the start is then given up.
bool MFRMComprasFacturacionRenglonPedido::InicializarAgrupaciones() {
    if (!LlenarAgrupacionesComprobante(s_, MDBCAgrupacion, uenCuenta(), cuenta(), s_.GLO_TipoComprobante,
                                       s_.GLO_CodigoComprobante))
        return false;
    if (!FacturaInterna) return true;
    // An internal voucher posts to one of the account's own exploitations.
    db::RecordSet rs;
    s_.GLO_SQLADO.GetRS(
        rs, s_.GLO_ConexionADO,
        "SELECT EXC_CODIGOEXP, EXC_DESCRIPCION FROM EXPLOTACIONESCUENTA WHERE EXC_CODIGOUENCTA = "
        "? AND EXC_CODIGOMAE = ? AND (EXC_DESHABILITADO IS NULL OR EXC_DESHABILITADO <> 1) "
        "ORDER BY EXC_CODIGOEXP",
        {db::Value(uenCuenta()), db::Value(cuenta())});
    // Discards the groupings listed above. For an internal voucher the items carry exploitation
    // codes instead of grouping codes, so the same selection means something else there.
    MDBCAgrupacion.clear();
    for (; !rs.eof(); rs.moveNext())
        MDBCAgrupacion.addItem(rs["EXC_DESCRIPCION"].toText(), rs["EXC_CODIGOEXP"].toInt32Or(0));
    if (MDBCAgrupacion.listCount() == 0) {
        mensaje(" Explotaciones No Existentes para esta Cuenta ");
        return false;
    }
    // Preselects the lowest code, as the query sorts by it.
    MDBCAgrupacion.setListIndex(0);
    return true;
}

// Connects the header's checks. Setting the flag they receive keeps the focus in the field; they
// give way while the form is being left, so that a half-filled field does not hold up cancelling.
void MFRMComprasFacturacionRenglonPedido::conectarEncabezado() {
    FTXTLetracomprobante.onValidate = [this](bool& c) {
        if (saliendo() || LOC_Modo != "A") return;
        // Trimmed and raised first, so "a" is accepted and written back as "A". The length test
        // below is needed because find alone would also accept an empty text or "AC", both
        // contained in "ACM".
        const std::string letra = os::asciiUpper(os::Trim(FTXTLetracomprobante.text()));
        // A supplier's voucher carries letter A, C or M.
        if (letra.size() != 1 || std::string("ACM").find(letra) == std::string::npos) {
            mensaje("Valor invalido");
            c = true;
            return;
        }
        FTXTLetracomprobante.setText(letra);
    };
    // When a number is already present, leaving the letter or the branch returns the focus to it,
    // so that the new combination goes through the duplicate check again.
    for (ui::Edit* e : std::initializer_list<ui::Edit*>{&FTXTLetracomprobante, &FPLISucursalComprobante})
        e->onLostFocus = [this] {
            if (esActivo() && !saliendo() && NumeroTexto(FPLINumeroComprobante.value()) > 0)
                FPLINumeroComprobante.setFocus();
        };
    FPLINumeroComprobante.onValidate = [this](bool& c) {
        if (saliendo() || LOC_Modo != "A") return;
        if (!ValidarNumeroComprobante()) c = true;
    };
    FPLINumeroComprobante.onLostFocus = [this] {
        if (esActivo() && !saliendo() && LOC_Modo == "A") CompletarCAITalonario(camposCAI());
    };
    ConectarCamposCAI(camposCAI(), [this] { return saliendo() || LOC_Modo != "A"; });
    SCMDCAI.onClick = [this] {
        RegistrarCAI(camposCAI());
        MDBCAgrupacion.setFocus();
    };
    FPDTFecha.onValidate = [this](bool& c) { FPDTFecha_Validate(c); };
    FPDTFecha.onLostFocus = [this] {
        if (LOC_Modo == "A" && esActivo()) MCBXMoneda_Cambio();
    };
    MCBXMoneda.onClick = [this] {
        if (LOC_Modo == "A") MCBXMoneda_Cambio();
    };
    // The rows depend on the rate, so they are brought up to date on each change, without waiting
    // for the field to be left.
    FPDSCotizacionDolar.onChange = [this] { ActualizarCambiosRenglones(0); };
    FPDSCotizacionDolar.onValidate = [this](bool& c) {
        if (saliendo() || LOC_Modo != "A") return;
        if (NumeroTexto(FPDSCotizacionDolar.value()) == 0) {
            mensaje("Se debe Ingresar un Valor");
            c = true;
        }
    };
}

// The rate of the chosen currency (the voucher code's while none is chosen) on the voucher date.
void MFRMComprasFacturacionRenglonPedido::MCBXMoneda_Cambio() {
    const bool sinMoneda = MCBXMoneda.listIndex() < 0;
    const auto moneda = sinMoneda ? s_.GLO_MonedaComprobante
                                  : static_cast<std::int16_t>(MCBXMoneda.itemData(MCBXMoneda.listIndex()));
    forms::ConManejoError(host(), false, [&] {
        // The result is not used: an error is shown, and the rows are then recalculated with
        // whatever rate the box holds.
        return business::ActualizarCotizacionMoneda(contextoMonedas(), sinMoneda ? "M" : "C", moneda, false,
                                                    fechaNota(), FPDSCotizacionDolar, MCBXMoneda);
    });
    ActualizarCambiosRenglones(0);
}

// The CUIT as the accounts keep it: the masked text of the field would never match a stored one.
std::string MFRMComprasFacturacionRenglonPedido::cuitProveedor() const {
    // Falls back on the typed digits, without their mask, when no account has been read or it has
    // no document stored.
    return RsCuenta.eof() || RsCuenta["MAE_DNICUIT"].isNull() ? os::Trim(FMSKDnicuit.unFmtText())
                                                              : os::Trim(RsCuenta["MAE_DNICUIT"].toText());
}

// Tells whether the typed number may stand, by looking for the same voucher of this supplier among
// those already registered.
bool MFRMComprasFacturacionRenglonPedido::ValidarNumeroComprobante() {
    // A due-dates button that is off marks the vouchers exempt from this check, among them
    // internal ones and the codes "FP" and "CP".
    if (!SCMDVencimientos.enabled() || !SCMDVencimientos.visible()) return true;
    const std::optional<db::DateTime> fecha = db::DateTime::parse(FPDTFecha.text());
    // Without a readable date there is nothing to search with; the date field reports that itself.
    if (!fecha) return true;
    std::string detalle;
    std::string hallado;
    // A duplicate that cannot be ruled out is refused, with the error shown.
    const bool leido = forms::ConManejoError(host(), false, [&] {
        hallado = business::BuscarComprobanteDuplicado(
            s_, FTXTLetracomprobante.text(),
            static_cast<std::int16_t>(NumeroTexto(FPLISucursalComprobante.value())),
            static_cast<std::int32_t>(NumeroTexto(FPLINumeroComprobante.value())), fecha->dateOnly(),
            s_.GLO_ClaseMovimiento, cuitProveedor(), detalle);
        return true;
    });
    if (!leido) return false;
    if (hallado.empty()) return true;
    const std::string texto = "Hay Comprobantes que ya se encuentran Registrados: \r" + detalle;
    // "D" is refused outright. Any other finding is left to the user, with No as the default
    // answer, so a hasty Enter does not accept a duplicate.
    if (hallado == "D") {
        mensaje(texto);
        return false;
    }
    return host().msgBox(texto + "\r\rEstá seguro que desea CONTINUAR..?",
                         ui::msg::YesNo + ui::msg::Question + ui::msg::DefaultButton2,
                         kAtencion) == ui::MsgResult::Yes;
}

// Checks the date in three stages: that it is a date, that the voucher may carry it, and that the
// CAI's expiry still agrees with it.
void MFRMComprasFacturacionRenglonPedido::FPDTFecha_Validate(bool& cancel) {
    if (saliendo() || LOC_Modo != "A") return;
    const std::optional<db::DateTime> dia = db::DateTime::parse(FPDTFecha.text());
    if (!dia || FPDTFecha.isEmpty() || !FPDTFecha.isValidDate()) {
        mensaje("Se debe Ingresar una Fecha valida");
        cancel = true;
        return;
    }
    if (!liquidacion(os::Trim(FTXTCodigoComprobante.text()))) {
        db::DateTime fecha = dia->dateOnly();
        const bool valida = forms::ConManejoError(host(), false, [&] {
            return business::ValidarFechaComprobante(s_, business::PeriodosIvaSesion(s_), fecha,
                                                     s_.GLO_UltimaGeneracion, s_.GLO_FechaResto, "S",
                                                     s_.GLO_SubdiarioIva, LOC_Modo);
        });
        if (!valida) {
            // Shows the date as the check left it, which may differ from the one typed.
            FPDTFecha.setText(fecha.ddmmyyyy());
            cancel = true;
            return;
        }
    }
    // The expiry is judged together with the voucher's date, which has just changed, so an earlier
    // approval no longer counts. A refusal keeps the focus in the date field.
    if (!FPDTVtoCAI.isEmpty()) FPDTVtoCAI_Validate(cancel);
}

void MFRMComprasFacturacionRenglonPedido::FPDTVtoCAI_Validate(bool& cancel) {
    if (!ValidarVencimientoCAI(camposCAI())) cancel = true;
}

void MFRMComprasFacturacionRenglonPedido::SCMDVencimientos_Click() {
    // Brings the total up to date first, so the plan is not opened on an old amount. A stored
    // voucher keeps the total it was loaded with.
    if (LOC_Modo == "A" && cuenta() > 0) CalcularTotalComprobante();
    EntregaVencimientos e{s_, *this, FPDSCotizacionDolar, MCBXMoneda, LOC_Modo, FPDTFecha.text(), ""};
    e.total = importeCampo(FPDSTotal);
    e.totalTexto = FPDSTotal.text();
    e.otroTotalSoloReemplaza = true;
    AbrirVencimientosNota(e, totalVencimientos_);
    if (LOC_Modo == "A")
        SCMDGrabar.setFocus();
    else
        SCMDSalir.setFocus();
}

// The save button tells whether there is work to lose: enabled, it asks before discarding;
// disabled, the form closes in silence. GLO_Respuesta ends up true only when a direct invoice is
// discarded.
void MFRMComprasFacturacionRenglonPedido::SCMDSalir_Click() {
    if (LOC_Modo != "A") {
        LOC_RsComprobante = db::RecordSet();
        s_.GLO_Respuesta = db::Value(false);
        hide();
        return;
    }
    if (SCMDGrabar.enabled()) {
        if (!forms::ConfirmarDescartarModificaciones(host())) {
            FSPRFacturaRenglon.setFocus();
            return;
        }
        // The instalment editor belongs to the session and would outlive the form; it is dropped
        // so that this plan does not turn up in the next voucher.
        s_.GLO_EditorVencimientos.reset();
        s_.GLO_Respuesta = db::Value(FacturaDirecto);
        hide();
        return;
    }
    s_.GLO_EditorVencimientos.reset();
    s_.GLO_Respuesta = db::Value(false);
    hide();
}

void MFRMComprasFacturacionRenglonPedido::Form_Unload() {
    // Cleared here, while the opener clears the other two variant flags, so nothing after the
    // unload may rely on it.
    FacturaDirecto = false;
    business::MostrarCotizacion(contextoMonedas(), false, 0, s_.GLO_FechaResto);
}

// Decides whether a stored voucher may be deleted. Codes "FP" and "CP" never may. One found in a
// barter shows a message and passes only if CEC_COMPROBANTERG2459CODIGO is filled in, without
// reaching the last test. For the others the period and blocking check has the final word.
bool MFRMComprasFacturacionRenglonPedido::VerificoBajaFactura() {
    const business::ClaveDocumento k = claveNota();
    if (liquidacion(k.Codigo)) return false;
    db::RecordSet canje;
    business::LeerComprobanteEnCanje(s_, "I", k, canje);
    if (!canje.eof()) {
        mensaje(MensajeComprobanteEnCanje(canje));
        const db::Value& rg = canje["CEC_COMPROBANTERG2459CODIGO"];
        // Taken into a barter: the deletion is refused here and the save button stays off.
        if (rg.isNull() || os::Trim(rg.toText()).empty()) {
            SCMDGrabar.setEnabled(false);
            return false;
        }
        return true;
    }
    return business::VerificarBloqueoComprobante(s_, business::PeriodosIvaSesion(s_), k, LOC_PeriodoIVA,
                                                 s_.GLO_SubdiarioIva);
}

}  // namespace vouchers
