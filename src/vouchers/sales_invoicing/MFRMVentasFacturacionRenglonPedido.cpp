/*
 * Runs the life of the sales voucher screen, from building its controls to closing it. The opener
 * copies the caller's properties and shows the form modally; the load takes the mode and document
 * key from the session globals and prepares a new voucher or the layout of a stored one. The first
 * activation then sets what each mode may edit and reads the stored voucher, or finishes the new
 * one. PrimeraActivacion gates both steps, so the caller must set it before the showing. Leaving
 * only hides the form: the opener unloads it, and the result stays in GLO_Respuesta.
 */
#include "vouchers/sales_invoicing/MFRMVentasFacturacionRenglonPedido.h"

#include "business/ValidarControlesGeneral.h"
#include "business/journal/Comprobantes.h"
#include "data/FuncionesAPIs.h"
#include "forms/Libreria.h"
#include "forms/Validacion.h"
#include "platform/os/Regional.h"
#include "platform/os/Text.h"
#include "security/Permisos.h"
#include "treasury/library/Monedas.h"
#include "vouchers/AgrupacionesComprobante.h"
#include "vouchers/CargaAjuste.h"
#include "vouchers/sales_invoicing/GrillasFacturacion.h"

#include <cstdlib>
#include <initializer_list>

namespace vouchers {

namespace {

constexpr const char* kAtencion = "Atención";
constexpr const char* kCaption = "Novedades de Facturación";
constexpr const char* kCaptionAlta = "Alta de Comprobante: ";
constexpr const char* kSinComprobante = "Comprobante Inexistente";
constexpr const char* kObservacionesAFIP = "Comprobante generado para consistir comprobante emitido en AFIP";
constexpr const char* kSinAgrupaciones = " Agrupaciones No Existentes para este Comprobante ";
constexpr const char* kSinExplotaciones = " Explotaciones No Existentes para esta Cuenta ";

// These positions must match the pages the header builds the controls on, since captions,
// visibility and focus are all set by them.
constexpr int kTabRenglones = 0, kTabAplicacion = 1, kTabEntrega = 2, kTabComprobantes = 3;

// An option of the UEN in GLO_CodigoUEN, trimmed. A blank one reads as "N", so callers compare
// with a letter and never meet an empty text.
std::string comportamiento(data::Session& s, std::int32_t codigo) {
    const std::string v = os::Trim(permisos::ObtenerParametroComportamiento(s, s.GLO_CodigoUEN, codigo));
    return v.empty() ? "N" : v;
}

}  // namespace

std::string LlamadorFacturacion::nombre() const {
    return llamador_ ? os::asciiUpper(llamador_->name()) : "";
}

// The cast also answers "" for a control that exists but is not an edit box, so a caller with
// another layout gives blanks instead of an error.
std::string LlamadorFacturacion::texto(const std::string& control) const {
    if (!llamador_) return "";
    const auto* c = dynamic_cast<const ui::Edit*>(llamador_->findControl(control));
    return c ? c->text() : "";
}

// The controls are added by the member initialisers in the header, so they exist before this body
// runs. s_ is declared last and is bound after them; the base therefore takes the host from the
// parameter, and no control's initialiser may use s_.
MFRMVentasFacturacionRenglonPedido::MFRMVentasFacturacionRenglonPedido(data::Session& s)
    : forms::Formulario(s.host, "MFRMVentasFacturacionRenglonPedido"), s_(s) {
    // The save button calls this member at each click, not SCMDGrabar_Click directly, so a
    // function assigned later takes effect without connecting the button again.
    Grabar = [this] { SCMDGrabar_Click(); };
    // Auxiliar holds no data: it has to accept the focus because Auxiliar_GotFocus hands it on to
    // the first field that suits the mode.
    Auxiliar.setFocusStop(true);
    setCaption(kCaption);
    // The form must see the keys before its controls do, or the conversion of Enter into Tab in
    // conectar would not get them.
    setKeyPreview(true);
    SFRMCuenta.setCaption("Cuenta");
    MLBLUen.setCaption("U.E.N.");
    MLBLCodigo.setCaption("Código");
    MLBLDnicuit.setCaption("DNI/CUIT");
    MLBLCondicionIva.setCaption("Cond. IVA");
    MLBLAgrupacion.setCaption("Agrupación");
    for (const char* item : {"Transf. al sdistema de circualcion abierta", "Agente de Deposito Colectivo "})
        MCBXFEMipymeComercializa.addItem(item);
    SCHKEntregoFactura.setCaption("Factura Entregada?:");
    MLBLCAE.setCaption("C.A.E.");
    MLBLFacturaCredito.setCaption("Inscripto en registro de facturas electrónicas MiPymes");
    MLBLIncluyeIVA.setCaption("El precio unitario incluye IVA");
    SFRMComprobante.setCaption("Comprobante");
    MLBLSucursal.setCaption("Comprobante");
    SCHKAnulacion.setCaption("Anula Total");
    MLBLComprobanteFCE.setCaption("Talonario factura crédito MiPymes");
    MLBLFecha.setCaption("Fecha");
    SCMDCambiarFecha.setCaption("&Cambiar");
    MLBLMoneda.setCaption("Moneda");
    MLBLCotizacion.setCaption("Cotiz.");
    MLBLPesada.setCaption("Pesada");
    MLBLFormaPago.setCaption("Forma de Pago:");
    for (const char* item : {"Cheque", "Granos", "Labores", "Fletes", "Hacienda"})
        MDBCFormaPago.addItem(item);
    SCMDObservaciones.setCaption("&Observaciones");
    Stabsolapas.setTabCaption(kTabRenglones, "Facturación");
    Stabsolapas.setTabCaption(kTabAplicacion, "Aplicación Insumos");
    Stabsolapas.setTabCaption(kTabEntrega, "Entrega / Transporte");
    Stabsolapas.setTabCaption(kTabComprobantes, "Aplicacion Comprobantes");
    MLBLTeclas.setCaption("<F8> Existencias  <F9> Agrega Concepto <Supr> Borrar Renglon <F12> Fin Ingreso");
    MLBLBruto.setCaption("Bruto");
    MLBLTara.setCaption("Tara");
    MLBLNeto.setCaption("Neto");
    MLBLImporteRemito.setCaption("Importe");
    SFRMDomicilioEntrega.setCaption("Lugar de Entrega");
    MLBLLugarEntrega.setCaption("Lugar");
    SFRMTransporte.setCaption("Transporte");
    MLBLTransportista.setCaption("Transportista");
    MLBLConductor.setCaption("Conductor");
    MLBLPatentes.setCaption("Patentes");
    MLBLRecorrido.setCaption("Recorrido");
    for (const char* item : {"Urbano", "Rural", "Mixto"}) MCBXTteTipoRecorrido.addItem(item);
    SCMDFechaDesde.setCaption("Perío&do:");
    SCHKTodosCbtes.setCaption("Comunes y Mipymes:");
    SFRMTotales.setCaption("Totales");
    MLBLSubtotal.setCaption("Subtotal");
    MLBLIVA.setCaption("I.V.A.");
    MLBLAcrecIVA.setCaption("Acrec. I.V.A.");
    MLBLPercIVA.setCaption("Perc. I.V.A.");
    SCMDPercIIBB.setCaption("Per. II.BB.");
    MLBLImpuestosInternos.setCaption("Imp. Internos");
    MLBLTotal.setCaption("TOTAL");
    SSFRPantallaImpresora.setCaption("Salida");
    SOPTPantalla.setCaption("Pantalla");
    SOPTMail.setCaption("Mail");
    SCMDSalir.setCaption("&Cancelar");
    SCMDGrabar.setCaption("&Grabar");
    SCMDVencimientos.setCaption("&Vencimientos");
    SCMDAsiento.setCaption("&Asiento");
    SCMDAsientoCosto.setCaption("&Asiento Costo");
    SCMDAFIP.setCaption("&AFIP");
    // These start hidden and are shown only where a case needs them; the CAE pair, for example, by
    // InicializarControles_ComprobanteAFIP.
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &MCBXFEMipymeComercializa, &SCHKEntregoFactura, &MLBLCAE, &FTXTCAE, &MLBLFacturaCredito,
             &MLBLIncluyeIVA, &MLBLComprobanteFCE, &MLBLPesada, &FTXTPesada, &SSFRPantallaImpresora,
             &SCMDAsiento, &SCMDAsientoCosto, &SCMDAFIP})
        c->setVisible(false);
    // The grids need their columns before the load, which renames headers and moves the pending
    // column's width to the description.
    DefinirGrillasFacturacion(FSPRFacturaRenglon, FSPRFacturaAplicacion, FSPRAplicacionComprobantes,
                              FSPRPercepciones);

    Auxiliar.setWidthChars(1);
    FTXTNombre.setWidthChars(36);
    FTXTComprobante.setWidthChars(28);
    FTXTCondicionIVA.setWidthChars(22);
    MDBCAgrupacion.setWidthChars(24);
    FPMEObservaciones.setWidthChars(60);
    FTXTPesada.setWidthChars(50);
    // Each call lays out one line of controls, in the order of the list.
    putInRow({&MLBLUen, &FPLICodigoUENCta, &MLBLCodigo, &FPLICodigoCuenta, &FTXTNombre});
    putInRow({&MLBLDnicuit, &FPLIDNICUIT, &FMSKDnicuit, &MLBLCondicionIva, &FTXTCondicionIVA});
    putInRow({&MLBLAgrupacion, &MDBCAgrupacion, &MCBXFEMipymeComercializa, &SCHKEntregoFactura, &MLBLCAE,
              &FTXTCAE});
    putInRow({&MLBLFacturaCredito, &MLBLIncluyeIVA});
    putInRow({&MLBLSucursal, &FTXTCodigoComprobante, &FTXTLetracomprobante, &FPLISucursal,
              &FPLINumeroComprobante, &FTXTComprobante});
    putInRow({&SCHKAnulacion, &MLBLComprobanteFCE});
    putInRow({&MLBLFecha, &FPDTFecha, &SCMDCambiarFecha, &MLBLMoneda, &MCBXMoneda, &MLBLCotizacion,
              &FPDSCotizacionDolar, &MLBLPesada, &FTXTPesada});
    putInRow({&MLBLFormaPago, &MDBCFormaPago, &SCMDObservaciones, &FPMEObservaciones});
    putInRow({&MLBLBruto, &FPLIBruto, &MLBLTara, &FPLITara, &MLBLNeto, &FPLINeto, &MLBLImporteRemito,
              &FPDSImporteRemito});
    putInRow(
        {&MLBLLugarEntrega, &FPLILugarEntrega, &FTXTTteCalle, &FPLITteNumero, &FTXTTtePiso, &FTXTTteDepto});
    putInRow({&FTXTTteCpostal, &FTXTTteCiudad, &FTXTTteProvinciaCodRentas, &FTXTTteProvincia});
    putInRow({&MLBLTransportista, &FPLITteUENTransportista, &FPLITteCodigoTransportista,
              &FTXTTteTransportista, &FTXTTteCuitTransportista});
    putInRow({&MLBLConductor, &FPLITteCodigoConductor, &FTXTTteConductor, &MLBLPatentes,
              &FTXTTtePatenteChasis, &FTXTTtePatenteAcoplado});
    putInRow({&MLBLRecorrido, &MCBXTteTipoRecorrido, &FPLITteHoraSalida, &FPLITteMinutoSalida});
    putInRow({&FPDTFechaDesde, &FPDTFechaHasta, &SCMDFechaDesde, &SCHKTodosCbtes});
    putInRow({&MLBLSubtotal, &FPDSSubtotal, &MLBLIVA, &FPDSIVA, &MLBLAcrecIVA, &FPDSAcrecIVA, &MLBLPercIVA,
              &FPDSPercIVa});
    putInRow({&SCMDPercIIBB, &FPDSPercIIBB, &MLBLImpuestosInternos, &FPDSImpuestosInternos, &MLBLTotal,
              &FPDSTotal});
    putInRow({&SOPTPantalla, &SOPTMail});
    putInRow({&SSFRPantallaImpresora, &SCMDGrabar, &SCMDVencimientos, &SCMDAsiento, &SCMDAsientoCosto,
              &SCMDAFIP, &SCMDSalir});
    FSPRFacturaRenglon.setVisibleRows(8);
    FSPRFacturaAplicacion.setVisibleRows(8);
    FSPRAplicacionComprobantes.setVisibleRows(6);
    FSPRPercepciones.setVisibleRows(3);
    // Handlers are connected last, so nothing the constructor sets above can reach them.
    conectar();
    conectarEncabezado();
}

// The handlers capture this, so the form must stay where it was built while its controls live; the
// opener keeps it as a local until the unload.
void MFRMVentasFacturacionRenglonPedido::conectar() {
    onKeyPress = [this](int& key) { data::ConvertirEnterEnTab(*this, key); };
    onLoad = [this] { Form_Load(); };
    onActivate = [this] { Form_Activate(); };
    onUnload = [this](bool&) { Form_Unload(); };
    Auxiliar.onGotFocus = [this] { Auxiliar_GotFocus(); };
    Stabsolapas.onGotFocus = [this] { Stabsolapas_GotFocus(); };
    SCMDSalir.onClick = [this] { SCMDSalir_Click(); };
    SCMDGrabar.onClick = [this] { Grabar(); };
    SCMDAsiento.onClick = [this] { SCMDAsiento_Click(); };
    SCMDAsientoCosto.onClick = [this] { SCMDAsientoCosto_Click(); };
    SCMDAFIP.onClick = [this] { SCMDAFIP_Click(); };
    // The button has no click of its own: reaching it, by its access key or by Tab, moves the user
    // into the observations text.
    SCMDObservaciones.onGotFocus = [this] { FPMEObservaciones.setFocus(); };
    conectarRenglones();
    conectarAplicaciones();
}

// Names are matched exactly, capitals included. A value without a usable boolean or number falls
// back to false or 0, and an unknown name changes nothing.
bool MFRMVentasFacturacionRenglonPedido::AsignarPropiedad(std::string_view nombre, const db::Value& v) {
    const auto logico = [&](bool& b) { b = v.toBoolOr(false); };
    if (nombre == "PrimeraActivacion")
        logico(PrimeraActivacion);
    else if (nombre == "FacturaInterno")
        logico(FacturaInterno);
    else if (nombre == "FacturaInternoconCtaCte")
        logico(FacturaInternoconCtaCte);
    else if (nombre == "FacturaDirecto")
        logico(FacturaDirecto);
    else if (nombre == "FacturaPesadas")
        logico(FacturaPesadas);
    else if (nombre == "RemitirDesdePesadas")
        logico(RemitirDesdePesadas);
    else if (nombre == "FacturaBatch")
        logico(FacturaBatch);
    else if (nombre == "AltaxAFIP")
        logico(AltaxAFIP);
    else if (nombre == "ParametroZeriziriScada")
        logico(ParametroZeriziriScada);
    else if (nombre == "ComprobanteCanje")
        ComprobanteCanje = v.toText();
    else if (nombre == "PedidoCodigo")
        PedidoCodigo = v.toText();
    else if (nombre == "CodigoTasaIVA")
        CodigoTasaIVA = static_cast<std::int16_t>(v.toInt32Or(0));
    else
        return false;
    return true;
}

void AbrirVentasFacturacionRenglonPedido(forms::Apertura& a) {
    MFRMVentasFacturacionRenglonPedido f(a.sesion);
    // Set before the showing because the load and the first activation return at once while
    // PrimeraActivacion is false. The answer for an unknown name is ignored, so a misspelt
    // property passes silently.
    for (const auto& [nombre, valor] : a.propiedades) f.AsignarPropiedad(nombre, valor);
    f.ObjetoLlamador = a.llamador;
    // Returns when SCMDSalir_Click or another handler hides the form; the object and its fields
    // are still alive for the steps below.
    f.showModal();
    for (const auto& [nombre, valor] : a.despues) f.AsignarPropiedad(nombre, valor);
    // The caller's pointer is borrowed, not owned, and is dropped before the unload handler runs.
    f.ObjetoLlamador = nullptr;
    f.unload();
}

// The pending quantity's column gives its width to the description.
void MFRMVentasFacturacionRenglonPedido::ocultarPendiente() {
    ui::Grid& g = FSPRFacturaRenglon;
    // The load and ConfigurarControlesModo may both ask for this, so the check moves the width
    // only once. With a description of 30 and a pending column of 10, the description becomes 40
    // and stays there.
    if (g.colHidden(RenColPendiente)) return;
    g.setColWidth(RenColDescripcion, g.colWidth(RenColDescripcion) + g.colWidth(RenColPendiente));
    g.setColHidden(RenColPendiente, true);
}

// An empty box gives 0, which stands for no branch.
std::int16_t MFRMVentasFacturacionRenglonPedido::sucursal() const {
    return static_cast<std::int16_t>(std::atoi(FPLISucursal.value().c_str()));
}

// Works on a copy, so the legend in the session keeps its dots for the next voucher.
std::string MFRMVentasFacturacionRenglonPedido::LeyendaComprobante() const {
    std::string leyenda = s_.GLO_LeyendaComprobante.toText();
    if (LOC_Comportamiento146 == 0) return leyenda;
    const std::string importe = os::formatearNumero(LOC_Comportamiento146, 2, true);
    // The search resumes after the inserted amount, so it is not scanned again. With dots at
    // position 10 and an amount of 8 characters, the next search starts at 18; twelve dots in a
    // row are two places and take the amount twice.
    for (std::size_t p = leyenda.find("......"); p != std::string::npos; p = leyenda.find("......", p))
        leyenda.replace(p, 6, importe), p += importe.size();
    return leyenda;
}

// Three ways through: a stored voucher only gets its layout here and is read at the activation; a
// direct one starts with an empty account; the rest are filled at once from the session's account
// and the order lines marked by the caller.
void MFRMVentasFacturacionRenglonPedido::Form_Load() {
    if (!PrimeraActivacion) return;
    // The mode is copied because GLO_Modo is shared and changes while other forms are open, as in
    // SCMDAFIP_Click. Later decisions in this form use the copy.
    LOC_Modo = s_.GLO_Modo;
    LOC_TipoEmpresa = business::ParametroLiquidacion(s_, "PAL_TIPOEMPRESA");
    FSPRFacturaRenglon.setMaxRows(0);
    FSPRFacturaAplicacion.setMaxRows(0);
    MLBLFormaPago.setVisible(false);
    MDBCFormaPago.setVisible(false);
    LOC_Comportamiento99 = comportamiento(s_, 99);
    LOC_Comportamiento143 = comportamiento(s_, 143);
    // Read without the "N" default because it is an amount: a blank option converts to 0, which
    // leaves the legend as it is.
    LOC_Comportamiento146 =
        std::atof(os::Trim(permisos::ObtenerParametroComportamiento(s_, s_.GLO_CodigoUEN, 146)).c_str());
    if (LOC_Modo != "A") {
        forms::CerrarConEscape(SCMDSalir);  // a stored voucher only shows: Esc closes it
        // A stored voucher's kind decides the layout before it is read.
        s_.GLO_ClaseMovimiento = static_cast<std::uint8_t>(
            business::ObtenerClaseMovComprobante(s_, s_.GLO_TipoComprobante, s_.GLO_CodigoComprobante));
        ocultarPendiente();
        if (LOC_TipoEmpresa == "T") FSPRFacturaRenglon.setColumnHeader(1, "Vale Flete");
        return;
    }
    VencimientoEstimado = db::DateTime();
    if (FacturaDirecto) {
        // The user types the account, starting from the key's UEN; the date is proposed as for any
        // new voucher (its book, not known before the branch, may raise it then).
        FPLICodigoUENCta.setText(std::to_string(s_.GLO_UenCuentaComprobante));
        // 0 marks the account as not typed yet.
        FPLICodigoCuenta.setText("0");
        proponerFecha(false);
        // A direct voucher skips InicializarGrilla, which builds the application rows from marked
        // order lines, so the tab would have nothing to show.
        Stabsolapas.setTabVisible(kTabAplicacion, false);
        // Enabled at once, since no lines are loaded here that would have to be filled first.
        RecalculoHabilitado = true;
        return;
    }
    // The freight-voucher selection of the other modules is not part of this program.
    if (LOC_TipoEmpresa == "C" || LOC_TipoEmpresa == "T") Stabsolapas.setTabVisible(kTabAplicacion, false);
    if (LOC_TipoEmpresa == "T") {
        FSPRFacturaRenglon.setColumnHeader(1, "Vale Flete");
        ocultarPendiente();
    }
    // An internal voucher does not let the user choose the branch: it is the UEN in process. Its
    // book, exchange rate and entry model must all be found before the form can be used.
    if (FacturaInterno) {
        FPLISucursal.setText(std::to_string(s_.GLO_UenProceso));
        const bool listo = forms::ConManejoError(host(), false, [&] {
            // The book comes first: mostrarTalonario shows what it loaded, and the entry model is
            // looked up by the ledger document and VAT subledger held in the session.
            if (!cargarTalonario(s_.GLO_UenProceso)) return false;
            mostrarTalonario();
            if (!business::ActualizarCotizacionMoneda(contextoMonedas(), "M", s_.GLO_MonedaComprobante, false,
                                                      fechaNota(), FPDSCotizacionDolar, MCBXMoneda))
                return false;
            if (!business::VerificarModeloAsiento(s_, s_.GLO_UenProceso, s_.GLO_DocContable,
                                                  s_.GLO_SubdiarioIva, LOC_Modo))
                return false;
            s_.GLO_SucursalComprobante = s_.GLO_UenProceso;
            return true;
        });
        if (!listo) {
            s_.GLO_Respuesta = db::Value(false);
            // Disabled before leaving because SCMDSalir_Click asks about discarding changes only
            // while the save button is enabled; here there is nothing to discard.
            SCMDGrabar.setEnabled(false);
            SCMDSalir_Click();
            return;
        }
    }
    FTXTComprobante.setText(s_.GLO_DenominacionComprobante);
    // Recalculation is held off while the header and lines are being filled, and comes back only
    // on success. After a failure it stays off and GLO_Respuesta tells the caller.
    RecalculoHabilitado = false;
    const bool inicializado = InicializarControles();
    s_.GLO_Respuesta = db::Value(inicializado);
    if (inicializado) RecalculoHabilitado = true;
}

void MFRMVentasFacturacionRenglonPedido::Form_Activate() {
    if (!PrimeraActivacion) return;
    // Cleared before anything else, so that coming back from a message or another form does not
    // load the voucher a second time over the user's work.
    PrimeraActivacion = false;
    LOC_TipoEmpresa = business::ParametroLiquidacion(s_, "PAL_TIPOEMPRESA");
    // Both tabs are hidden before ConfigurarControlesModo, which shows the delivery tab again for
    // a remito; in the other order it would stay hidden.
    Stabsolapas.setTabVisible(kTabEntrega, false);
    Stabsolapas.setTabVisible(kTabComprobantes, false);
    ControlCeldaActivo = true;
    ConfigurarControlesModo();
    LOC_CodigoPostalEntrega = 0;
    LOC_Comportamiento93 = comportamiento(s_, 93);
    if (LOC_Modo == "A") {
        setCaption(kCaptionAlta);
        // A voucher already issued at AFIP is filled from the calling form. Unlike in the load,
        // recalculation is enabled again even on failure, but the batch and branch steps are then
        // skipped.
        if (AltaxAFIP) {
            RecalculoHabilitado = false;
            const bool listo = InicializarControles_ComprobanteAFIP();
            s_.GLO_Respuesta = db::Value(listo);
            RecalculoHabilitado = true;
            if (!listo) return;
        }
        if (FacturaBatch)
            FacturarEnLote();
        else
            proponerSucursal();
    } else if (LOC_Modo == "C") {
        setCaption("Consulta de Comprobante");
        CargarComprobanteVenta();
        // Disabled after the load and whatever its result, so a voucher opened for consultation
        // can never be saved.
        SCMDGrabar.setEnabled(false);
        SCMDSalir.setFocus();
    } else if (LOC_Modo == "B") {
        setCaption("Baja de Comprobante");
        // The same button and click serve the deletion; only the caption changes. It is set before
        // the load, whose checks may disable the button.
        SCMDGrabar.setCaption("&Borrar");
        CargarComprobanteVenta();
    }
}

// Must run after the load, which sets LOC_Modo and, for a stored voucher, the movement class
// esRemito() tests. Later blocks override earlier ones, so their order matters.
void MFRMVentasFacturacionRenglonPedido::ConfigurarControlesModo() {
    const bool alta = LOC_Modo == "A";
    // A stored voucher's account is shown, not typed again: its check would re-rate the perceptions
    // and recompute the totals over what the voucher stored.
    const bool cuentaEditable = alta && (FacturaDirecto || AltaxAFIP);
    bloquear(FPLICodigoUENCta, !cuentaEditable);
    bloquear(FPLICodigoCuenta, !cuentaEditable);
    for (ui::Edit* e : std::initializer_list<ui::Edit*>{
             &FTXTCodigoComprobante, &FTXTLetracomprobante, &FPLINumeroComprobante, &FTXTComprobante,
             &FTXTNombre, &FPLIDNICUIT, &FMSKDnicuit, &FTXTCondicionIVA, &FTXTCAE, &FTXTPesada})
        bloquear(*e, true);
    // totalesEditables() judges all the totals by the subtotal box alone, so these seven are
    // locked together.
    for (ui::DecimalBox* d : {&FPDSSubtotal, &FPDSIVA, &FPDSAcrecIVA, &FPDSPercIVa, &FPDSPercIIBB,
                              &FPDSImpuestosInternos, &FPDSTotal})
        bloquear(*d, true);
    // True only for an internal voucher without current account. InicializarAgrupaciones makes the
    // same test and fills the combo with exploitations, hence the other caption; such a voucher
    // has no due dates to edit.
    const bool interno = FacturaInterno && !FacturaInternoconCtaCte;
    MLBLAgrupacion.setCaption(interno ? "Subcuenta" : "Agrupación");
    if (interno) {
        bloquear(FPLISucursal, true);
        SCMDVencimientos.setEnabled(false);
    }
    for (ui::Edit* e : std::initializer_list<ui::Edit*>{&FPDTFecha, &FPDSCotizacionDolar, &FPLIBruto,
                                                        &FPLITara, &FPLINeto, &FPDSImporteRemito})
        bloquear(*e, !alta);
    // The branch is only ever locked here, never unlocked, so the lock set above for an internal
    // voucher survives in mode "A".
    if (!alta) {
        bloquear(FPLISucursal, true);
        SCHKAnulacion.setEnabled(false);
        SCMDCambiarFecha.setEnabled(false);
    }
    for (ui::Control* c : std::initializer_list<ui::Control*>{&MCBXMoneda, &MDBCAgrupacion, &MDBCFormaPago,
                                                              &SFRMDomicilioEntrega, &SFRMTransporte})
        c->setEnabled(alta);
    FPMEObservaciones.setReadOnly(!alta);
    for (ui::Grid* g : {&FSPRFacturaRenglon, &FSPRFacturaAplicacion}) {
        // A new voucher's rows belong to the grid itself, so a record set left as its source is
        // detached before the user types.
        if (alta) g->setSource(nullptr);
        g->setOperationMode(alta ? ui::Grid::OperationMode::Normal : ui::Grid::OperationMode::SingleSelect);
    }
    // A stored voucher's perceptions are shown as they were saved, not typed over.
    if (!alta) FSPRPercepciones.setOperationMode(ui::Grid::OperationMode::SingleSelect);
    // A remito carries no prices, currency or totals, so those controls go and the lines grid is
    // relabelled in place: the same columns serve both kinds of voucher.
    if (esRemito()) {
        for (ui::Control* c : std::initializer_list<ui::Control*>{
                 &MCBXMoneda, &MLBLMoneda, &MLBLCotizacion, &FPDSCotizacionDolar, &MLBLAgrupacion,
                 &MDBCAgrupacion, &SFRMTotales, &SCMDVencimientos})
            c->setVisible(false);
        Stabsolapas.setTabCaption(kTabRenglones, "Remisión");
        Stabsolapas.setTabVisible(kTabEntrega, true);
        FSPRFacturaRenglon.setColumnHeader(6, "Remitir");
        // The column that holds the price of an invoice line holds the warehouse of a remito line;
        // code reading column 8 must know which kind it has.
        FSPRFacturaRenglon.setColumnHeader(8, "Depósito");
        FSPRFacturaRenglon.setColumnHeader(9, "");
        FSPRFacturaRenglon.setColumnHeader(10, "");
        // The next two columns have no use in a remito: their headers are blank and they are
        // locked against typing.
        FSPRFacturaRenglon.setLock(ui::Block::cols(9, 10), true);
        const std::string& codigo = s_.GLO_CodigoComprobanteEmitir;
        if (codigo == "RP") FSPRFacturaAplicacion.setColumnHeader(2, "Factura/NK");
        if (codigo == "RN") FSPRFacturaAplicacion.setColumnHeader(2, "-");
        if (codigo == "PP") {
            FSPRFacturaAplicacion.setColumnHeader(2, "Factura");
            // Letter and number were locked at the top of this method; for a "PP" remito they are
            // opened again to be typed, unless the caller set ParametroZeriziriScada.
            if (!ParametroZeriziriScada) {
                bloquear(FTXTLetracomprobante, false);
                bloquear(FPLINumeroComprobante, false);
            }
        }
    }
    if (LOC_TipoEmpresa == "C") {
        MLBLImpuestosInternos.setCaption("Imp. Fiscal");
        ocultarPendiente();
    }
}

// Only a refusal by mostrarCuentaLeida counts as a failure. An account that cannot be read answers
// True and leaves the header unfilled, whereas the AFIP path stops in that case.
bool MFRMVentasFacturacionRenglonPedido::cuentaDelEncabezado() {
    if (!leerCuenta(uenCuenta(), cuenta())) return true;
    bool cancel = false;
    mostrarCuentaLeida(cancel);
    return !cancel;
}

// The steps depend on each other: the rate is taken for the date, the groupings belong to the
// account, and the totals need the lines. The first one that answers False ends the
// initialisation.
bool MFRMVentasFacturacionRenglonPedido::InicializarControles() {
    return forms::ConManejoError(host(), false, [&] {
        proponerFecha(true);
        business::ActualizarCotizacionMoneda(contextoMonedas(), "M", s_.GLO_MonedaComprobante, false,
                                             fechaNota(), FPDSCotizacionDolar, MCBXMoneda);
        SCHKAnulacion.setValue(false);
        FPLICodigoUENCta.setText(std::to_string(s_.GLO_UenCuentaComprobante));
        FPLICodigoCuenta.setText(std::to_string(s_.GLO_CodigoCuentaComprobante));
        if (!cuentaDelEncabezado()) return false;
        // A remito's grouping combo is hidden, so it is not filled, and an account without
        // groupings does not stop it.
        if (!esRemito() && !InicializarAgrupaciones()) return false;
        InicializarFormulas();
        if (!InicializarGrilla()) return false;
        // Row 0 means every row: the rates of all the new lines are brought up to date and then
        // the totals, once.
        if (!esRemito()) ActualizarCambiosRenglones(0);
        return true;
    });
}

// The values come from the caller's boxes by control name, so renaming one there silently gives a
// blank here. ObjetoLlamador must be set before the showing.
bool MFRMVentasFacturacionRenglonPedido::InicializarControles_ComprobanteAFIP() {
    return forms::ConManejoError(host(), false, [&] {
        const LlamadorFacturacion llamador(ObjetoLlamador);
        // ConfigurarControlesModo leaves the date and rate open in mode "A", so these locks have
        // to come after it.
        for (ui::Edit* e : std::initializer_list<ui::Edit*>{&FPLISucursal, &FPDTFecha, &FPDSCotizacionDolar})
            bloquear(*e, true);
        MCBXMoneda.setEnabled(false);
        // With exactly one account for the document there is nothing to choose, so it is locked. A
        // missing or blank count converts to 0 and leaves the account open.
        if (std::atoi(os::Trim(llamador.texto("FPLICantidadCuentas")).c_str()) == 1) {
            bloquear(FPLICodigoUENCta, true);
            bloquear(FPLICodigoCuenta, true);
        }
        FPLICodigoUENCta.setText(os::Trim(llamador.texto("FPLICodigoUENCta")));
        FPLICodigoCuenta.setText(os::Trim(llamador.texto("FPLICodigoCuenta")));
        if (!leerCuenta(uenCuenta(), cuenta())) return false;
        bool cancel = false;
        mostrarCuentaLeida(cancel);
        if (cancel) return false;
        if (!esRemito() && !InicializarAgrupaciones()) return false;
        FPLISucursal.setText(os::Trim(llamador.texto("FPLISucursal")));
        cancel = false;
        // Setting the text from code is not the user leaving the field, so the check is called
        // directly to do what a typed branch would.
        FPLISucursal_Validate(cancel);
        // Written after the branch's check, so the number already issued is the one that remains,
        // whatever the check proposed.
        FPLINumeroComprobante.setText(os::Trim(llamador.texto("FPLINumeroComprobante")));
        FPDTFecha.setText(os::Trim(llamador.texto("FPDTFecha")));
        cancel = false;
        FPDTFecha_Validate(cancel);
        // Follows the date because the rate is looked up for fechaNota().
        business::ActualizarCotizacionMoneda(contextoMonedas(), "M", 1, false, fechaNota(),
                                             FPDSCotizacionDolar, MCBXMoneda);
        MLBLCAE.setVisible(true);
        FTXTCAE.setVisible(true);
        s_.GLO_CAEComprobante = os::Trim(llamador.texto("FTXTCAE"));
        FTXTCAE.setText(s_.GLO_CAEComprobante);
        // A blank or unreadable due date becomes an empty date instead of stopping the load.
        s_.GLO_VencimientoCAE = db::DateTime::parse(llamador.texto("FPDTVtoCAE")).value_or(db::DateTime());
        FPMEObservaciones.setText(kObservacionesAFIP);
        InicializarFormulas();
        return true;
    });
}

bool MFRMVentasFacturacionRenglonPedido::InicializarAgrupaciones() {
    const std::string tipo = s_.GLO_TipoComprobante, codigo = s_.GLO_CodigoComprobante;
    if (!(FacturaInterno && !FacturaInternoconCtaCte))
        return LlenarAgrupacionesComprobante(s_, MDBCAgrupacion, uenCuenta(), cuenta(), tipo, codigo);
    // The groupings are loaded first even though they are replaced below: when that fails, the
    // internal voucher is refused too.
    if (!LlenarAgrupacionesComprobante(s_, MDBCAgrupacion, uenCuenta(), cuenta(), tipo, codigo)) return false;
    // An internal voucher is charged to one of the account's own-farm exploitations.
    db::RecordSet rs;
    // A null disabled mark counts as enabled through the COALESCE; only exploitations marked 1 are
    // left out.
    s_.GLO_SQLADO.GetRS(
        rs, s_.GLO_ConexionADO,
        "SELECT EXC_CODIGOEXP AS Codigo, EXC_DESCRIPCION AS Descripcion FROM EXPLOTACIONESCUENTA "
        "WHERE EXC_CODIGOUENCTA = ? AND EXC_CODIGOMAE = ? AND COALESCE(EXC_DESHABILITADO, 0) <> 1 "
        "ORDER BY EXC_CODIGOEXP",
        {db::Value(uenCuenta()), db::Value(cuenta())});
    MDBCAgrupacion.clear();
    if (rs.eof()) {
        host().msgBox(kSinExplotaciones, ui::msg::Exclamation, kAtencion);
        return false;
    }
    // The code travels as the item's data beside the description, so the choice is read by code
    // and not by its position.
    for (; !rs.eof(); rs.moveNext())
        MDBCAgrupacion.addItem(rs["Descripcion"].toText(), rs["Codigo"].toInt32Or(0));
    // The list cannot be empty here, so the first exploitation is a valid choice.
    MDBCAgrupacion.setListIndex(0);
    return true;
}

// Hides and never unloads, because the opener still has properties to set on the form after the
// modal showing ends.
void MFRMVentasFacturacionRenglonPedido::SCMDSalir_Click() {
    if (LOC_Modo != "A") {
        LOC_RsComprobante = db::RecordSet();
        s_.GLO_EditorVencimientos.reset();
        s_.GLO_Respuesta = db::Value(false);
        hide();
        return;
    }
    // With the save disabled there is nothing to lose, so the question is skipped. Any answer but
    // Yes keeps the form open and returns to the lines.
    if (SCMDGrabar.enabled()) {
        s_.GLO_RespuestaMsg =
            db::Value(static_cast<std::int32_t>(forms::PreguntarDescartarModificaciones(host())));
        if (static_cast<ui::MsgResult>(s_.GLO_RespuestaMsg.toInt32Or(0)) != ui::MsgResult::Yes) {
            FSPRFacturaRenglon.setFocus();
            return;
        }
    }
    // The due-date editor lives in the session, so it is dropped here or the next voucher would
    // find this one's.
    s_.GLO_EditorVencimientos.reset();
    // Leaving a direct voucher answers True even though nothing was saved; the other new vouchers
    // answer False. Callers cannot take True alone as proof of a save.
    s_.GLO_Respuesta = db::Value(FacturaDirecto);
    hide();
}

void MFRMVentasFacturacionRenglonPedido::Form_Unload() {
    business::MostrarCotizacion(contextoMonedas(), false, 0, s_.GLO_FechaResto);
    FacturaInterno = FacturaDirecto = RemitirDesdePesadas = false;
}

void MFRMVentasFacturacionRenglonPedido::Auxiliar_GotFocus() {
    if (LOC_Modo == "A") {
        // The first match wins: a direct voucher starts at the account, an internal one at the
        // date because its branch is fixed, and an "NP" order at the letter. In mode "B" the focus
        // stays where it is.
        if (FacturaDirecto)
            FPLICodigoUENCta.setFocus();
        else if (FacturaInterno)
            FPDTFecha.setFocus();
        else if (PedidoCodigo != "NP")
            FPLISucursal.setFocus();
        else
            FTXTLetracomprobante.setFocus();
    } else if (LOC_Modo == "C") {
        FSPRFacturaRenglon.setFocus();
    }
}

void MFRMVentasFacturacionRenglonPedido::Stabsolapas_GotFocus() {
    const int tab = Stabsolapas.tab();
    if (tab == kTabEntrega) {
        // The frame is disabled for a stored voucher, and then the focus stays on the tab.
        if (SFRMDomicilioEntrega.enabled()) FPLILugarEntrega.setFocus();
        return;
    }
    // For a remito the tabs do not send the focus into the grids.
    if (esRemito()) return;
    if (tab == kTabRenglones) FSPRFacturaRenglon.setFocus();
    if (tab == kTabAplicacion) FSPRFacturaAplicacion.setFocus();
}

// Shows the entry by the branch and number kept in the form; SCMDAsientoCosto_Click does the same
// with the cost entry's pair.
void MFRMVentasFacturacionRenglonPedido::SCMDAsiento_Click() {
    AbrirAsientoNota(s_, *this, LOC_SucursalAsiento, LOC_NumeroAsiento);
}

void MFRMVentasFacturacionRenglonPedido::SCMDAsientoCosto_Click() {
    AbrirAsientoNota(s_, *this, LOC_SucursalAsientoCosto, LOC_NumeroAsientoCosto);
}

// The form opened here takes its mode and document code from the session, so both are lent to it
// and put back afterwards; otherwise this voucher would go on with the other form's key.
void MFRMVentasFacturacionRenglonPedido::SCMDAFIP_Click() {
    const std::string modo = s_.GLO_Modo, codigo = s_.GLO_CodigoComprobante;
    s_.GLO_Modo = "C";
    // With no voucher row loaded the code is sent empty, since reading a field past the end is not
    // possible.
    s_.GLO_CodigoComprobante =
        LOC_RsComprobante.eof() ? "" : os::Trim(LOC_RsComprobante["TCO_DOCCONTABLE"].toText());
    forms::Apertura a{s_, "MFRMComprobanteAFIPFE"};
    a.llamador = this;
    a.propiedades.emplace_back("PrimeraActivacion", db::Value(true));
    forms::AbrirFormularioOAvisar(a);
    s_.GLO_Modo = modo;
    s_.GLO_CodigoComprobante = codigo;
}

}  // namespace vouchers
