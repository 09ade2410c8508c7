// The voucher's header: the account and what it decides (voucher type, VAT condition, VAT
// perception), the voucher book of the point of sale with what its kind decides (electronic type,
// MiPyme credit invoice, remito), the date, the currency, the delivery place, the carrier and driver,
// and the weighing a remito is issued from.
#include "business/Cuit.h"
#include "business/FechaComprobante.h"
#include "business/ValidacionesComprobante.h"
#include "business/ValidadoresCodigo.h"
#include "business/ValidarControlesGeneral.h"
#include "business/journal/Comprobantes.h"
#include "forms/Aperturas.h"
#include "platform/os/Regional.h"
#include "platform/os/Text.h"
#include "treasury/library/Asientos.h"
#include "treasury/library/Monedas.h"
#include "vouchers/AgrupacionesComprobante.h"
#include "vouchers/SucursalTalonario.h"
#include "vouchers/sales_invoicing/GrillasFacturacion.h"
#include "vouchers/sales_invoicing/MFRMVentasFacturacionRenglonPedido.h"
#include "vouchers/sales_invoicing/RutinasGranos.h"

#include <cstdlib>
#include <initializer_list>

namespace vouchers {
namespace {

constexpr const char* kAtencion = "Atención";
constexpr const char* kSinComprobante = "Comprobante Inexistente";

// The match is exact, with no trimming and no change of case: "FI " or "fi" would not count as
// "FI".
bool esUno(const std::string& v, std::initializer_list<const char*> lista) {
    for (const char* x : lista)
        if (v == x) return true;
    return false;
}

// A MiPyme credit-invoice book (the invoices themselves 201, 206, 211; the others their notes).
bool esLibroMiPyme(int afip) {
    // The gap is deliberate in the test: 209 and 210 lie between the two ranges and count as
    // ordinary books. 208 is in, and is a note because esFacturaMiPyme does not name it.
    return (afip >= 201 && afip <= 208) || (afip >= 211 && afip <= 213);
}
bool esFacturaMiPyme(int afip) {
    return afip == 201 || afip == 206 || afip == 211;
}

}  // namespace

// The result depends on the arguments alone, so proponerSucursal can call it twice, with and
// without VAT discrimination, to learn whether a code needs the account at all. The order matters
// little, since no code is in two lists; whatever no list names is taken as a sale. "NC" without
// discrimination gives GLO_ComprobanteCreditoVentaB, while "FI" gives "DI" either way.
std::string MFRMVentasFacturacionRenglonPedido::TipoComprobanteVenta(const config::ConfiguracionIni& ini,
                                                                     const std::string& codigo,
                                                                     bool discrimina) {
    if (esUno(codigo, {"FI", "CI", "DEP", "CEP", "INEP", "EGEP", "CICEP"})) return "DI";
    if (esUno(codigo, {"NC", "CU", "NCFK", "NCRE"}))
        return discrimina ? ini.GLO_ComprobanteCreditoVentaA : ini.GLO_ComprobanteCreditoVentaB;
    if (codigo == "NDEB")
        return discrimina ? ini.GLO_ComprobanteDebitoVentaA : ini.GLO_ComprobanteDebitoVentaB;
    return discrimina ? ini.GLO_ComprobanteVentaA : ini.GLO_ComprobanteVentaB;
}

// Sets the limits of the header's boxes and ties their events to the methods below. The
// validations do the work: the account's decides the voucher type, the branch's loads the book of
// that type, and the date's checks against that book.
void MFRMVentasFacturacionRenglonPedido::conectarEncabezado() {
    FPLISucursal.setRange("0", "9999");
    FPLINumeroComprobante.setRange("0", "99999999");
    FPLICodigoUENCta.setRange("0", "9999");
    FPLICodigoCuenta.setRange("0", "999999");
    FPLIDNICUIT.setRange("0", "999");
    FPDSCotizacionDolar.setDecimals(4);
    FPDSCotizacionDolar.setRange("0", "99999.9999");
    FPLITteHoraSalida.setRange("0", "23");
    FPLITteMinutoSalida.setRange("0", "59");
    for (ui::DecimalBox* d : {&FPDSSubtotal, &FPDSIVA, &FPDSAcrecIVA, &FPDSPercIVa, &FPDSPercIIBB,
                              &FPDSImpuestosInternos, &FPDSTotal, &FPDSImporteRemito}) {
        d->setDecimals(2);
        d->setRange("-999999999.99", "999999999.99");
    }
    FPLICodigoUENCta.onValidate = [this](bool& c) { FPLICodigoUENCta_Validate(c); };
    // Moves on to the account only when one is already there, and not for AFIP's own voucher.
    FPLICodigoUENCta.onLostFocus = [this] {
        if (esActivo() && !saliendo() && cuenta() > 0 && !AltaxAFIP) FPLICodigoCuenta.setFocus();
    };
    FPLICodigoCuenta.onValidate = [this](bool& c) { FPLICodigoCuenta_Validate(c); };
    FPLISucursal.onValidate = [this](bool& c) { FPLISucursal_Validate(c); };
    FPLISucursal.onGotFocus = [this] {
        // The point is put in as soon as the box is entered, so the zero check of
        // FPLISucursal_Validate finds 90 and not an empty field. The validation writes it again
        // over whatever was typed.
        if (ParametroZeriziriScada) FPLISucursal.setText("90");
    };
    // The number comes next only when the user may type it: the box is open and the book is not
    // prenumbered. Otherwise the annulment tick is offered, if the branch's validation enabled it.
    FPLISucursal.onLostFocus = [this] {
        if (!esActivo() || saliendo()) return;
        if (!FPLINumeroComprobante.readOnly() && !s_.GLO_Prenumerado)
            FPLINumeroComprobante.setFocus();
        else if (s_.GLO_ClaseMovimiento == 2 && SCHKAnulacion.enabled())
            SCHKAnulacion.setFocus();
    };
    SCHKAnulacion.onClick = [this] { SCHKAnulacion_Click(); };
    FPDTFecha.onValidate = [this](bool& c) { FPDTFecha_Validate(c); };
    FPDTFecha.onLostFocus = [this] { FPDTFecha_LostFocus(); };
    SCMDCambiarFecha.onClick = [this] { business::AutorizarCambioFecha(s_, FPDTFecha); };
    MCBXMoneda.onClick = [this] {
        // Only a new voucher takes a rate from the currency chosen; a stored one keeps the rate it
        // was saved with.
        if (LOC_Modo == "A") actualizarCotizacion();
    };
    FPMEObservaciones.onLostFocus = [this] {
        FPMEObservaciones.setText(os::asciiUpper(FPMEObservaciones.text()));
    };
    FPLILugarEntrega.onValidate = [this](bool& c) { FPLILugarEntrega_Validate(c); };
    FPLITteCodigoConductor.onValidate = [this](bool& c) { FPLITteCodigoConductor_Validate(c); };
    // A change of carrier checks the driver again, because the driver is looked up by carrier and
    // code together. With driver 0 nothing is checked, so the drivers' window does not open while
    // the carrier is still being typed.
    const auto transportista = [this](bool& c) {
        if (std::atoi(FPLITteCodigoConductor.value().c_str()) != 0) FPLITteCodigoConductor_Validate(c);
    };
    FPLITteUENTransportista.onValidate = transportista;
    FPLITteCodigoTransportista.onValidate = transportista;
}

// The result is true in every case, so that a validation can show the message and refuse in one
// statement: return !MensajeValorInvalido(...).
bool MFRMVentasFacturacionRenglonPedido::MensajeValorInvalido(const std::string& campo) {
    host().msgBox("Se debe Ingresar un Valor Válido en \"" + campo + "\"", ui::msg::Exclamation, kAtencion);
    return true;
}

void MFRMVentasFacturacionRenglonPedido::FPLICodigoUENCta_Validate(bool& cancel) {
    if (saliendo() || FPLICodigoUENCta.readOnly()) return;
    db::RecordSet rs;
    const bool valida = forms::ConManejoError(
        host(), false, [&] { return business::ValidarUen(s_, uenCuenta(), "V", LOC_Modo, rs); });
    if (!valida) {
        cancel = true;
        return;
    }
    // The code is written back from the row that ValidarUen filled, not from the typed text.
    FPLICodigoUENCta.setText(rs["UEN_Codigo"].toText());
}

// Checks the account, puts it in the session, reads and shows it, and derives the voucher type
// from its VAT condition. A direct voucher goes on to its branch, formulas and groupings, which
// depend on that type. SCHKAnulacion_Click runs it too, so it must bear being repeated for the
// same account.
void MFRMVentasFacturacionRenglonPedido::FPLICodigoCuenta_Validate(bool& cancel) {
    // A stored voucher keeps the rates and totals it was saved with.
    if (saliendo() || LOC_Modo != "A") return;
    const bool aceptada = forms::ConManejoError(host(), false, [&] {
        db::RecordSet elegida;
        // The session's mode is "S" just while the account is checked, and is put back before the
        // result is looked at, so that both outcomes go on with the form's own mode. The two
        // chosen codes are zeroed so that an earlier choice is not taken for this one.
        const std::string modo = s_.GLO_Modo;
        s_.GLO_Modo = "S";
        s_.GLO_UenElegida = 0;
        s_.GLO_CodigoElegido = 0;
        const bool valida = business::ValidarCuenta(s_, uenCuenta(), cuenta(), "V", LOC_Modo, elegida);
        s_.GLO_Modo = modo;
        if (!valida) {
            // A refused account leaves the boxes at the process UEN and account 0, not at the
            // rejected codes.
            FPLICodigoUENCta.setText(std::to_string(s_.GLO_UenProceso));
            FPLICodigoCuenta.setText("0");
            return !MensajeValorInvalido("Cuenta");
        }
        FPLICodigoUENCta.setText(elegida["MAE_CODIGOUEN"].toText());
        FPLICodigoCuenta.setText(elegida["MAE_CODIGO"].toText());
        // Account 0 is accepted without reading anything: the session's account, the voucher type
        // and the formulas stay as they were.
        if (cuenta() <= 0) return true;
        s_.GLO_UenCuentaComprobante = uenCuenta();
        s_.GLO_CodigoCuentaComprobante = cuenta();
        leerCuenta(uenCuenta(), cuenta());
        // mostrarCuentaLeida reports a failure through a cancel flag; it is turned here into the
        // false that refuses the account.
        bool c = false;
        mostrarCuentaLeida(c);
        if (c) return false;
        // cargarTalonario hands the session's letter to the book's search. It is blanked because
        // the new account may change the type, and the letter of the former type would otherwise
        // go into that search.
        s_.GLO_LetraComprobante = " ";
        const std::string& codigo = s_.GLO_CodigoComprobante;
        const std::string tipo = TipoComprobanteVenta(s_.Ini, codigo, DiscriminaIVA);
        // AFIP's own voucher keeps the type it came with, unless its code belongs to the "DI"
        // group.
        if (!AltaxAFIP || tipo == "DI") s_.GLO_TipoComprobante = tipo;
        // The customer's perception rates (and "Anula Total", which checks the account again).
        if (FSPRPercepciones.maxRows() > 0) CalcularAlicuotasPercepciones();
        // A voucher that is not direct stops here, with no branch proposed and no formulas or
        // groupings set up by this method.
        if (!FacturaDirecto) return true;
        if (FacturaInterno && !prepararInternoDirecto()) return false;
        proponerSucursal();
        // Comes after the account is read, because it chooses by DiscriminaIVA and the VAT
        // situation in RsCuenta.
        InicializarFormulas();
        return InicializarAgrupaciones();
    });
    if (!aceptada) cancel = true;
}

// A direct internal voucher is issued at the process UEN: its book is loaded with the account.
bool MFRMVentasFacturacionRenglonPedido::prepararInternoDirecto() {
    // The branch is fixed to the process UEN, so the box is locked, and this method does here what
    // FPLISucursal_Validate does for a typed branch. proponerSucursal then returns at once for an
    // internal voucher.
    bloquear(FPLISucursal, true);
    FPLISucursal.setText(std::to_string(s_.GLO_UenProceso));
    if (!cargarTalonario(s_.GLO_UenProceso)) return false;
    mostrarTalonario();
    proponerFecha(true);
    s_.GLO_SucursalComprobante = s_.GLO_UenProceso;
    setCaption("Alta de Comprobante: " + s_.GLO_DenominacionComprobante);
    mostrarLibroMiPyme();
    // The rate is asked for the voucher's date, which is why the date is proposed before this
    // step.
    if (!business::ActualizarCotizacionMoneda(contextoMonedas(), "M", s_.GLO_MonedaComprobante, false,
                                              fechaNota(), FPDSCotizacionDolar, MCBXMoneda)) {
        host().msgBox("Moneda Inexistente", ui::msg::Exclamation, kAtencion);
        return false;
    }
    return business::VerificarModeloAsiento(s_, s_.GLO_UenProceso, s_.GLO_DocContable, s_.GLO_SubdiarioIva,
                                            LOC_Modo);
}

// Fills the boxes first and checks afterwards, so when the VAT condition or the perception is not
// found, cancel is set with the new name and document already on screen.
void MFRMVentasFacturacionRenglonPedido::mostrarCuentaLeida(bool& cancel) {
    const db::RecordSet& c = RsCuenta;
    const std::string identificacion = os::Trim(c["MAE_CODIGOIDENTIFICACION"].toText());
    FTXTNombre.setText(c["MAE_RAZONSOCIAL"].toText());
    FPLIDNICUIT.setText(identificacion);
    business::MostrarDocumento(FMSKDnicuit, identificacion, c["MAE_DNICUIT"].toText(), business::kMascaraDni);
    // This label is also state: FPLISucursal_Validate and AjustarTipoComprobanteElectronico read
    // its visibility to decide whether the customer may receive a MiPyme credit invoice. Hiding it
    // for the sake of the layout would refuse those books.
    MLBLFacturaCredito.setVisible(business::TieneMarcaCuenta(s_, uenCuenta(), cuenta(), 8));
    leerCodigoPostalCuenta();
    if (!leerCondicionIvaCuenta("Condición IVA Inexistente en Tabla")) {
        cancel = true;
        return;
    }
    MLBLIncluyeIVA.setVisible(!DiscriminaIVA);
    // These two types of AFIP's own vouchers end here, so TasaPercepcionIVA is not set from the
    // account for them.
    if (AltaxAFIP && esUno(s_.GLO_TipoComprobante, {"CA", "TL"})) return;
    if (!leerPercepcionIvaCuenta("Condición Percepción IVA Inexistente en Tabla")) {
        cancel = true;
        return;
    }
    // The account's own rate while its expiry is after the voucher's date.
    const double alternativa = c["MAE_PORCPERCIVA3337ALT"].toDoubleOr(0);
    // The own rate replaces the one just read, so it must come after leerPercepcionIvaCuenta. The
    // expiry has to be strictly later: if it falls on the voucher's own day, the general rate
    // stays, as it does with a null expiry, an own rate of 0 or a perception code of 0.
    const db::Value vence = c["MAE_VENCEPERCIVA3337ALT"];
    if (c["MAE_CODIGOPERCIVA3337"].toInt32Or(0) > 0 && !vence.isNull() &&
        vence.toDate().dateOnly() > fechaNota() && alternativa > 0)
        TasaPercepcionIVA = alternativa;
}

void MFRMVentasFacturacionRenglonPedido::InicializarFormulas() {
    LOC_FormulaPrecio = FormulaPrecio;
    LOC_FormulaCosto = FormulaCosto;
    LOC_FormulaImporte = FormulaImporte;
    LOC_FormulaPercIVA = FormulaPercepcionIva;
    LOC_FormulaImpInterno = FormulaImpuestoInterno;
    LOC_FormulaPercIIBB = FormulaPercepcionIIBB;
    LOC_FormulaIVA = DiscriminaIVA ? FormulaIvaDiscriminado : FormulaIvaIncluido;
    // A new voucher takes the VAT situation from the account, a stored one from the situation
    // saved with it, so a later change in the customer's data does not alter its formulas. With no
    // row the value is null and counts as no surcharge.
    const db::Value situacion =
        LOC_Modo == "A" ? (RsCuenta.eof() ? db::Value() : RsCuenta["MAE_SITUACIONIVA"])
                        : (LOC_RsComprobante.eof() ? db::Value() : LOC_RsComprobante["FVE_SITUACIONIVAMAE"]);
    const bool acrecienta = !situacion.isNull() && situacion.toInt32Or(0) == 5;
    // Situation 5 is the one that carries the surcharge. With 5 and no VAT discrimination the
    // formula is FormulaAcrecentamientoIncluido; with 1, FormulaSinAcrecentamiento, whatever
    // DiscriminaIVA says.
    LOC_FormulaAcrecIVA = !acrecienta     ? FormulaSinAcrecentamiento
                          : DiscriminaIVA ? FormulaAcrecentamientoDiscriminado
                                          : FormulaAcrecentamientoIncluido;
}

// Finds the book by the session's type and code and the given branch, with the session's letter as
// a further input. The book goes to the session only when found, and the methods that show it,
// date it or check it read it from there, so they must run after a successful call.
bool MFRMVentasFacturacionRenglonPedido::cargarTalonario(std::int16_t sucursalLibro) {
    business::DatosComprobante d;
    d.Letra = s_.GLO_LetraComprobante;
    if (!business::CargarTalonarioComprobante(s_, treasury::ParametrosContablesSesion(s_), nullptr, LOC_Modo,
                                              s_.GLO_TipoComprobante, s_.GLO_CodigoComprobante, sucursalLibro,
                                              d)) {
        FTXTComprobante.setText("");
        host().msgBox(kSinComprobante, ui::msg::Exclamation, kAtencion);
        return false;
    }
    business::PasarASesion(s_, d);
    s_.GLO_LeyendaComprobante = d.Leyenda;
    CuentaContableComprobante = os::Trim(d.CuentaFisica);
    return true;
}

// The number a new voucher of the book will get: a numbered book holds its last one and the save
// takes the next; a book the user numbers shows what it holds, to be typed over.
std::int32_t MFRMVentasFacturacionRenglonPedido::numeroPropuesto() const {
    return s_.GLO_Prenumerado ? s_.GLO_ProximoNumeroComprobante : s_.GLO_NumeroInicioTalonario;
}

void MFRMVentasFacturacionRenglonPedido::mostrarTalonario() {
    FTXTComprobante.setText(s_.GLO_DenominacionComprobante);
    FTXTCodigoComprobante.setText(s_.GLO_CodigoComprobante);
    FTXTLetracomprobante.setText(s_.GLO_LetraComprobante);
    FPLINumeroComprobante.setText(std::to_string(numeroPropuesto()));
    // (Compared in capitals: leaving the box writes it so.)
    const std::string actual = os::asciiUpper(os::Trim(FPMEObservaciones.text()));
    // The observations are replaced only while they are empty or still the legend proposed before.
    // If "Entrega parcial" was proposed and the box turned it into "ENTREGA PARCIAL", another book
    // may still replace it; once the user adds a word, the text stays.
    if (!actual.empty() && actual != os::asciiUpper(os::Trim(LOC_LeyendaPropuesta))) return;
    LOC_LeyendaPropuesta = LeyendaComprobante();
    FPMEObservaciones.setText(LOC_LeyendaPropuesta);
}

void MFRMVentasFacturacionRenglonPedido::proponerSucursal() {
    // The branch an opening decides otherwise (an internal voucher's process UEN, AFIP's own voucher,
    // the batch's key, the order lines' points 90 and 0) is not proposed.
    if (LOC_Modo != "A" || !FacturaDirecto || FacturaInterno || AltaxAFIP || FacturaBatch ||
        ParametroZeriziriScada || PedidoCodigo == "NP" || FPLISucursal.readOnly())
        return;
    // Only over no branch of the user's: an empty field, or the branch proposed before whose book was
    // not loaded yet (another account may give another type).
    const bool anterior = !LOC_SucursalPropuesta.empty() && FPLISucursal.text() == LOC_SucursalPropuesta &&
                          os::Trim(FTXTCodigoComprobante.text()).empty();
    // A branch other than 0 that does not come from an earlier proposal was given by someone else
    // and is left alone.
    if (sucursal() != 0 && !anterior) return;
    const std::string& codigo = s_.GLO_CodigoComprobante;
    // The account decides the type; before it, the code's when the type is one whether or not the
    // customer discriminates VAT.
    std::string tipo = s_.GLO_TipoComprobante;
    // Before the account is known the type is empty. "FI" gives "DI" both ways, so its branch can
    // be proposed at once; "NDEB" has to wait for the account unless the configured A and B types
    // are the same.
    if (tipo.empty() &&
        TipoComprobanteVenta(s_.Ini, codigo, true) == TipoComprobanteVenta(s_.Ini, codigo, false))
        tipo = TipoComprobanteVenta(s_.Ini, codigo, true);
    const std::int16_t propuesta = tipo.empty() ? 0 : SucursalPropuestaTalonario(s_, tipo, s_.GLO_UenProceso);
    business::DatosComprobante d;
    // This reads the type into a local record, just for the caption. The session's book stays
    // untouched until the branch is validated.
    if (propuesta == 0 || !business::CargarTipoComprobante(s_, tipo, codigo, d)) {
        // With nothing to propose, an earlier proposal is withdrawn, since it belonged to another
        // type. If there was none, the empty box is left as it is.
        if (!anterior) return;
        LOC_SucursalPropuesta.clear();
        FPLISucursal.setText("");
        setCaption("Alta de Comprobante: ");
        return;
    }
    // Kept as the same text that goes into the box: the next call compares the two to tell its own
    // proposal from a branch the user typed.
    LOC_SucursalPropuesta = std::to_string(propuesta);
    FPLISucursal.setText(LOC_SucursalPropuesta);
    setCaption("Alta de Comprobante: " + d.Denominacion);
}

void MFRMVentasFacturacionRenglonPedido::proponerFecha(bool conLibro) {
    const std::string actual = FPDTFecha.text();
    // A date the user changed is kept; an empty box, or one still holding the last proposal, is
    // proposed again.
    if (!actual.empty() && actual != LOC_FechaPropuesta) return;
    db::DateTime fecha = s_.GLO_FechaResto.dateOnly();
    // The later of the two days wins: with GLO_FechaResto on day 10 and GLO_UltimaGeneracion on
    // day 12, the proposal is day 12, or day 10 without a book. This keeps it from falling before
    // the minimum that FPDTFecha_Validate applies.
    if (conLibro && s_.GLO_UltimaGeneracion.dateOnly() > fecha) fecha = s_.GLO_UltimaGeneracion.dateOnly();
    LOC_FechaPropuesta = fecha.ddmmyyyy();
    FPDTFecha.setText(LOC_FechaPropuesta);
}

// What a MiPyme credit-invoice book shows, and what any other book hides.
void MFRMVentasFacturacionRenglonPedido::mostrarLibroMiPyme() {
    const int afip = s_.GLO_DocContableAFIP;
    if (esLibroMiPyme(afip)) {
        MCBXFEMipymeComercializa.setVisible(esFacturaMiPyme(afip));
        MLBLComprobanteFCE.setVisible(true);
        // The visibility set here reaches the CAE request: ArmarComprobanteElectronico adds its
        // optional item 22 when SCHKEntregoFactura is visible, and the credit-invoice items when
        // MLBLComprobanteFCE is.
        if (!esFacturaMiPyme(afip)) {
            SCHKEntregoFactura.setVisible(true);
            SCHKTodosCbtes.setVisible(false);
            // Tab 3 holds the associated vouchers. It is opened only when tab 1 is not in view;
            // once visible, the CAE request takes its associations from here and not from the
            // application grid.
            if (!Stabsolapas.tabVisible(1)) Stabsolapas.setTabVisible(3, true);
        }
        return;
    }
    // The rows are dropped because the CAE request sends the ones marked in this grid while its
    // tab is visible; those marked for the former book must not go with the new one.
    FSPRAplicacionComprobantes.setMaxRows(0);
    MLBLComprobanteFCE.setVisible(false);
    SCHKEntregoFactura.setVisible(false);
    SCHKTodosCbtes.setVisible(true);
    // The flag opens the tab for an ordinary book of any kind. Without it the book must be
    // electronic, tab 1 out of view, and the AFIP type other than 1, 6 or 11.
    if (LOC_MostrarAplicacionComprobantes ||
        (s_.GLO_TipoTalonario == 3 && !Stabsolapas.tabVisible(1) && afip != 1 && afip != 6 && afip != 11))
        Stabsolapas.setTabVisible(3, true);
}

// Loads the branch's book and then sets up what the book decides. The order is part of the rule:
// the date, the MiPyme controls, the electronic type, the rate and the accounting checks all use
// the session that cargarTalonario fills. Any step that returns false holds the user in the box,
// with the earlier steps already applied.
void MFRMVentasFacturacionRenglonPedido::FPLISucursal_Validate(bool& cancel) {
    if (saliendo() || LOC_Modo != "A") return;
    const bool aceptada = forms::ConManejoError(host(), false, [&] {
        if (sucursal() == 0) return !MensajeValorInvalido("Sucursal");
        if (ParametroZeriziriScada) FPLISucursal.setText("90");
        // The lines of an "NP" order have their book at branch 0, whatever branch is typed, except
        // under ParametroZeriziriScada. With "NP" and branch 12 the book is searched at 0, while
        // 12 is what goes to GLO_SucursalComprobante further on.
        const std::int16_t libro =
            PedidoCodigo != "NP" || ParametroZeriziriScada ? sucursal() : std::int16_t{0};
        if (!cargarTalonario(libro)) return false;
        mostrarTalonario();
        proponerFecha(true);
        mostrarLibroMiPyme();
        // A MiPyme credit-invoice book is only for a customer in the register (AFIP's own voucher
        // is recorded as it was authorised).
        if (esLibroMiPyme(s_.GLO_DocContableAFIP) && !MLBLFacturaCredito.visible() && !AltaxAFIP)
            return false;
        // An electronic book may change type here, according to the customer's VAT condition and
        // the side it is posted to, so the caption and the accounting check below must come after
        // this step.
        if (s_.GLO_TipoTalonario != 3)
            SSFRPantallaImpresora.setVisible(false);
        else if (!AjustarTipoComprobanteElectronico())
            return false;
        // Must follow the step above, which hides the output choice for books that are not
        // electronic: a remito sent by mail needs it shown again.
        if (EsRemitoConEnvioMail(s_, s_.GLO_ClaseMovimiento, s_.GLO_CodigoComprobante))
            SSFRPantallaImpresora.setVisible(true);
        if (!s_.GLO_Prenumerado) bloquear(FPLINumeroComprobante, false);
        if (MCBXMoneda.visible() &&
            !business::ActualizarCotizacionMoneda(contextoMonedas(), "M", s_.GLO_MonedaComprobante, false,
                                                  fechaNota(), FPDSCotizacionDolar, MCBXMoneda))
            return false;
        setCaption("Alta de Comprobante: " + s_.GLO_DenominacionComprobante);
        // A remito ends here, without the accounting model, the perceptions or the groupings that
        // an invoice needs.
        if (esRemito()) {
            s_.GLO_SucursalComprobante = sucursal();
            business::InicializarFechaComprobante(s_, FPDTFecha, SCMDCambiarFecha);
            return true;
        }
        SCHKAnulacion.setEnabled(s_.GLO_ClaseMovimiento == 2);
        if (!business::VerificarModeloAsiento(s_, s_.GLO_UenProceso, s_.GLO_DocContable, s_.GLO_SubdiarioIva,
                                              LOC_Modo))
            return false;
        s_.GLO_SucursalComprobante = sucursal();
        if (!FacturaInterno) {
            // The rows are loaded before their rates are worked out. From then on a change of
            // account recalculates them, as FPLICodigoCuenta_Validate does so only when the grid
            // has rows.
            CargarPercepciones();
            CalcularAlicuotasPercepciones();
        }
        // When the branch generates no entries the partial amounts are opened for typing. The
        // total is not among them and stays as it was.
        if (!treasury::GeneraAsientosSucursal(s_, s_.GLO_UenProceso))
            for (ui::DecimalBox* d : {&FPDSSubtotal, &FPDSIVA, &FPDSAcrecIVA, &FPDSPercIVa, &FPDSPercIIBB,
                                      &FPDSImpuestosInternos})
                bloquear(*d, false);
        return InicializarAgrupaciones();
    });
    if (!aceptada) cancel = true;
}

void MFRMVentasFacturacionRenglonPedido::SCHKAnulacion_Click() {
    if (cuenta() <= 0) return;
    // The account's validation is run again for its effects on the voucher. Its verdict is
    // dropped, because a click has no move of focus to hold back.
    bool ignorado = false;
    FPLICodigoCuenta_Validate(ignorado);
}

bool MFRMVentasFacturacionRenglonPedido::AjustarTipoComprobanteElectronico() {
    // With the output choice hidden, a default is set: the screen, or mail with the choice shown
    // when the session sends by mail. If it is already visible, the user's selection is kept.
    if (!SSFRPantallaImpresora.visible()) {
        if (s_.GLO_EnvioEmail != "S") {
            SOPTPantalla.setValue(true);
        } else {
            SSFRPantallaImpresora.setVisible(true);
            SOPTMail.setValue(true);
        }
    }
    if (AltaxAFIP) return true;
    const std::string& lado = s_.GLO_AfectacionComprobante;
    const std::string& codigo = s_.GLO_CodigoComprobante;
    std::string tipo;
    // Side "H" takes TA or TB for any code. Side "D" takes BA or BB except for the listed codes,
    // which keep their type: "NDEB" with VAT discriminated becomes "BA", while "FV" leaves tipo
    // empty and nothing is reloaded.
    if (lado == "H")
        tipo = DiscriminaIVA ? "TA" : "TB";
    else if (lado == "D" &&
             !esUno(codigo, {"FV", "CO", "FK", "FN", "FA", "FL", "FS", "DIFFL", "LIQFL", "LQPRO"}))
        tipo = DiscriminaIVA ? "BA" : "BB";
    if (tipo.empty() || tipo == s_.GLO_TipoComprobante) return true;
    // The type is changed and the letter blanked before the reload, since cargarTalonario searches
    // with both. The number, code and letter shown so far belong to the former book and are
    // rewritten below.
    s_.GLO_TipoComprobante = tipo;
    s_.GLO_LetraComprobante = " ";
    if (!cargarTalonario(PedidoCodigo == "NP" ? std::int16_t{0} : sucursal())) return false;
    FTXTComprobante.setText(s_.GLO_DenominacionComprobante);
    FTXTCodigoComprobante.setText(codigo);
    FTXTLetracomprobante.setText(s_.GLO_LetraComprobante);
    FPLINumeroComprobante.setText(std::to_string(numeroPropuesto()));
    // The new type may bring another AFIP number, so the MiPyme condition is checked again: the
    // caller tested the book loaded first, not this one.
    const bool miPyme = esLibroMiPyme(s_.GLO_DocContableAFIP);
    MLBLComprobanteFCE.setVisible(miPyme);
    return !miPyme || MLBLFacturaCredito.visible();
}

void MFRMVentasFacturacionRenglonPedido::FPDTFecha_Validate(bool& cancel) {
    if (saliendo() || LOC_Modo != "A") return;
    const bool aceptada = forms::ConManejoError(host(), false, [&] {
        const std::optional<db::DateTime> dia = db::DateTime::parse(FPDTFecha.text());
        if (!dia) {
            host().msgBox("Se debe Ingresar una Fecha valida", ui::msg::Exclamation, kAtencion);
            return false;
        }
        db::DateTime fecha = dia->dateOnly();
        // AFIP's own voucher is its own minimum, so the last generation does not limit its date.
        // Any other voucher is checked against GLO_UltimaGeneracion.
        const db::DateTime minima = AltaxAFIP ? fecha : s_.GLO_UltimaGeneracion;
        if (!business::ValidarFechaComprobante(s_, business::PeriodosIvaSesion(s_), fecha, minima,
                                               s_.GLO_FechaResto, "S", s_.GLO_SubdiarioIva, LOC_Modo)) {
            host().msgBox("Se debe Ingresar una Fecha valida", ui::msg::Exclamation, kAtencion);
            FPDTFecha.setText(fecha.ddmmyyyy());
            return false;
        }
        // The weighing is read only once the date has been accepted.
        if (RemitirDesdePesadas) CargarDatosPesada();
        return true;
    });
    if (!aceptada) cancel = true;
}

void MFRMVentasFacturacionRenglonPedido::FPDTFecha_LostFocus() {
    if (LOC_Modo != "A" || !esActivo() || saliendo()) return;
    // The rate goes with the date, so it is looked up again once the date has been left.
    actualizarCotizacion();
}

void MFRMVentasFacturacionRenglonPedido::CargarDatosPesada() {
    const std::string numero = std::to_string(UenPesada) + "-" + std::to_string(NumeroPesada);
    // The driver is joined from the outside, so a weighing whose driver is not on file still gives
    // its row, with an empty CDR_NOMBRE.
    s_.GLO_SQLADO.GetRS(
        LOC_RsPesada, s_.GLO_ConexionADO,
        "SELECT PESADAS.*, CDR_NOMBRE FROM PESADAS LEFT OUTER JOIN CONDUCTORES ON "
        "CDR_CODIGOUEN = PES_UENTRANSPORTISTA AND CDR_CODIGOMAE = PES_CODIGOTRANSPORTISTA AND "
        "CDR_CODIGO = PES_CODIGOCONDUCTOR WHERE PES_TIPOPESADA = 'I' AND PES_UENPESADA = ? AND "
        "PES_PESADA = ?",
        {db::Value(UenPesada), db::Value(NumeroPesada)});
    MLBLPesada.setVisible(true);
    FTXTPesada.setVisible(true);
    FTXTPesada.setText("Remisión de la Pesada Nro. " + numero +
                       " por una Cantidad de : " + os::formatearNumero(CantidadPesada, 2, false));
    // Without the weighing row the observations and the weights stay as they are.
    if (LOC_RsPesada.eof()) return;
    const db::RecordSet& p = LOC_RsPesada;
    std::string obs = FPMEObservaciones.text();
    const std::string conductor = os::Trim(p["CDR_NOMBRE"].toText());
    // The driver's key, name and the weighing's detail go in as one piece, and only when the
    // driver has a name. For weighing 1-4821 without one, just " // Pesada Nro. 1-4821" is added
    // to the observations.
    if (!conductor.empty())
        obs += " // Conductor: " + p["PES_UENTRANSPORTISTA"].toText() + "-" +
               p["PES_CODIGOTRANSPORTISTA"].toText() + "-" + p["PES_CODIGOCONDUCTOR"].toText() + " " +
               conductor + " // " + p["PES_DETALLE"].toText();
    FPMEObservaciones.setText(obs + " // Pesada Nro. " + numero);
    FPLIBruto.setText(p["PES_BRUTO"].toText());
    FPLITara.setText(p["PES_TARA"].toText());
    FPLINeto.setText(p["PES_NETO"].toText());
    // The three weights are locked because they are the ones recorded in the weighing.
    for (ui::IntegerBox* e : {&FPLIBruto, &FPLITara, &FPLINeto}) bloquear(*e, true);
}

// Looks the delivery place up by account and number, and opens the list to choose from when it is
// missing. The cancel flag is not used, so the user can leave the box even without a place; what
// was chosen is left in GLO_LugarEntregaElegido.
void MFRMVentasFacturacionRenglonPedido::FPLILugarEntrega_Validate(bool&) {
    if (saliendo() || LOC_Modo != "A") return;
    forms::ConManejoError(host(), false, [&] {
        const bool requerido = RequiereLugarEntrega(s_, FSPRFacturaRenglon, ColRubro, ColSubrubro,
                                                    ColArticulo, uenCuenta(), cuenta());
        // Zero means no place chosen. It is set before the search, so that a list closed without
        // choosing does not leave the place of an earlier voucher.
        s_.GLO_LugarEntregaElegido = 0;
        const auto lugar = static_cast<std::int32_t>(std::atol(FPLILugarEntrega.value().c_str()));
        db::RecordSet rs;
        // Used for the typed number and again for the chosen one. The postal code and province are
        // outer joins, so an address without them is still found.
        const auto leer = [&](std::int32_t numero) {
            s_.GLO_SQLADO.GetRS(
                rs, s_.GLO_ConexionADO,
                "SELECT LEG_CALLE, LEG_NUMERO, LEG_PISO, LEG_DEPTO, CPT_CODIGO, CPT_CODIGOOFICIAL, "
                "CPT_DESCRIPCION, "
                "PCI_CODIGORENTAS, PCI_DESCRIPCION FROM MAESTROCUENTASLUGENTREGA LEFT OUTER JOIN "
                "CODIGOPOSTAL ON "
                "LEG_CPOSTAL = CPT_CODIGO LEFT OUTER JOIN PROVINCIAS ON CPT_PROVINCIA = PCI_CODIGO WHERE "
                "LEG_CODIGOUEN = ? AND LEG_CODIGOMAE = ? AND LEG_LUGARENTREGA = ?",
                {db::Value(uenCuenta()), db::Value(cuenta()), db::Value(numero)});
        };
        leer(lugar);
        if (!rs.eof()) {
            s_.GLO_LugarEntregaElegido = lugar;
        } else if (requerido || lugar != 0) {
            // The list opens for a number that does not exist, or for 0 when the lines require a
            // place. An optional 0 goes straight on and leaves the address as it was.
            s_.GLO_Modo = "S";
            forms::Apertura a{s_, "MFRMGrillaMaestroCuentasLugEntrega"};
            a.llamador = this;
            a.propiedades = {{"PrimeraActivacion", db::Value(true)},
                             {"FPLIUen", db::Value(uenCuenta())},
                             {"FPLICodigoCuenta", db::Value(cuenta())},
                             {"FTXTNombre", db::Value(FTXTNombre.text())},
                             {"SoloNoDeshabilitados", db::Value(true)}};
            forms::AbrirFormularioOAvisar(a);
            s_.GLO_Modo = LOC_Modo;
            // The list's choice comes back through the session; the box shows it, or 0 when
            // nothing was chosen, and its address is then read.
            FPLILugarEntrega.setText(std::to_string(s_.GLO_LugarEntregaElegido));
            leer(s_.GLO_LugarEntregaElegido);
        }
        if (s_.GLO_LugarEntregaElegido == 0 || rs.eof()) return true;
        FTXTTteCalle.setText(rs["LEG_CALLE"].toText());
        FPLITteNumero.setText(rs["LEG_NUMERO"].toText());
        FTXTTtePiso.setText(rs["LEG_PISO"].toText());
        FTXTTteDepto.setText(rs["LEG_DEPTO"].toText());
        FTXTTteCpostal.setText(rs["CPT_CODIGOOFICIAL"].toText());
        FTXTTteCiudad.setText(rs["CPT_DESCRIPCION"].toText());
        FTXTTteProvinciaCodRentas.setText(rs["PCI_CODIGORENTAS"].toText());
        FTXTTteProvincia.setText(rs["PCI_DESCRIPCION"].toText());
        // This is the table's own code, not the official one shown in FTXTTteCpostal; a place
        // without a postal code leaves 0.
        LOC_CodigoPostalEntrega = static_cast<std::int16_t>(rs["CPT_CODIGO"].toInt32Or(0));
        return true;
    });
}

// Leaves the boxes untouched when there is no such driver, and the validation below depends on
// that. The carrier's account is an outer join, so a driver whose carrier is not on file is still
// found, with the carrier's name empty.
void MFRMVentasFacturacionRenglonPedido::leerConductor() {
    db::RecordSet rs;
    s_.GLO_SQLADO.GetRS(
        rs, s_.GLO_ConexionADO,
        "SELECT CDR_NOMBRE, CDR_PATENTECHASIS, CDR_PATENTEACOPLADO, MAE_RAZONSOCIAL, MAE_DNICUIT FROM "
        "CONDUCTORES LEFT OUTER JOIN MAESTROCUENTAS ON MAE_CODIGOUEN = CDR_CODIGOUEN AND MAE_CODIGO = "
        "CDR_CODIGOMAE WHERE CDR_CODIGOUEN = ? AND CDR_CODIGOMAE = ? AND CDR_CODIGO = ?",
        {db::Value(static_cast<std::int16_t>(std::atoi(FPLITteUENTransportista.value().c_str()))),
         db::Value(static_cast<std::int32_t>(std::atol(FPLITteCodigoTransportista.value().c_str()))),
         db::Value(static_cast<std::int32_t>(std::atol(FPLITteCodigoConductor.value().c_str())))});
    if (rs.eof()) return;
    FTXTTteConductor.setText(rs["CDR_NOMBRE"].toText());
    FTXTTteTransportista.setText(rs["MAE_RAZONSOCIAL"].toText());
    FTXTTteCuitTransportista.setText(rs["MAE_DNICUIT"].toText());
    FTXTTtePatenteChasis.setText(rs["CDR_PATENTECHASIS"].toText());
    FTXTTtePatenteAcoplado.setText(rs["CDR_PATENTEACOPLADO"].toText());
}

void MFRMVentasFacturacionRenglonPedido::FPLITteCodigoConductor_Validate(bool&) {
    if (saliendo() || LOC_Modo != "A") return;
    forms::ConManejoError(host(), false, [&] {
        // The name is emptied before the search because leerConductor returns nothing: a box still
        // empty afterwards means that no driver was found. The former name is put back before the
        // list opens, so closing it without a choice does not lose the name.
        const std::string antes = FTXTTteConductor.text();
        FTXTTteConductor.setText("");
        leerConductor();
        if (!FTXTTteConductor.text().empty()) return true;
        FTXTTteConductor.setText(antes);
        s_.GLO_Modo = "S";
        forms::Apertura a{s_, "MFRMGrillaConductores"};
        a.llamador = this;
        a.propiedades = {{"PrimeraActivacion", db::Value(true)},
                         {"LOC_CDRCodigoUEN", db::Value(FPLITteUENTransportista.value())},
                         {"LOC_CDRCodigoMAE", db::Value(FPLITteCodigoTransportista.value())}};
        if (forms::AbrirFormularioOAvisar(a)) {
            // Only the keys that the list returned replace the boxes; a null one leaves what was
            // typed.
            const auto tomar = [&](const char* clave, ui::Edit& campo) {
                const db::Value v = a.resultado[clave];
                if (!v.isNull()) campo.setText(v.toText());
            };
            tomar("LOC_CDRCodigoUEN", FPLITteUENTransportista);
            tomar("LOC_CDRCodigoMAE", FPLITteCodigoTransportista);
            tomar("LOC_CDRCodigo", FPLITteCodigoConductor);
        }
        s_.GLO_Modo = LOC_Modo;
        // Reads again with the key now in the boxes. If it still finds nothing, the former data
        // stays, and the focus is not held because the cancel flag is not used.
        leerConductor();
        return true;
    });
}

}  // namespace vouchers
