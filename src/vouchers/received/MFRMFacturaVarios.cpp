/*
 * Runs the entry form for third-party vouchers: new, modified, deleted or only viewed, as `Action`
 * says. The opener assigns the properties and shows the form modally; the first activation then
 * resets the controls, fills them with defaults or a stored voucher, and places the focus.
 * Starting over and leaving go through the same header reset, so the entry state is defined in one
 * place. The members ending in `Anterior` keep earlier values for later comparison, and
 * `ClaveBloqueo` holds the key of the record lock until one of the release paths gives it back.
 * The opener reads its results from the members after the form hides, so hiding must come before
 * unloading.
 */
#include "vouchers/received/MFRMFacturaVarios.h"

#include "data/Bloqueos.h"
#include "documents/FormularioDocumento.h"
#include "forms/RegistroFormulario.h"
#include "forms/Validacion.h"
#include "forms/ValorControl.h"
#include "platform/os/Text.h"
#include "security/Permisos.h"
#include "treasury/library/Impuestos.h"
#include "treasury/library/Monedas.h"
#include "treasury/library/Parametros.h"
#include "treasury/library/TablasReferencia.h"

#include <algorithm>
#include <cstdio>

namespace vouchers {

namespace {
// Names the locked table. Every release in this code passes it together with `ClaveBloqueo`, so
// the pair has to match the one the lock was taken with.
constexpr const char* kTablaBloqueo = "IETERCEROSCOM";
// A new voucher gets this type both on activation and on starting over, before
// DefectosComprobanteNuevo looks the type up.
constexpr const char* kTipoNuevo = "CT";

// The quality-order modes that ask for the orders of the voucher's supplier.
bool usaOrdenesCalidad(const std::string& modo) {
    // The setting is compared as text, so only these exact one-character values count; the default
    // "0" asks for no orders.
    return modo == "1" || modo == "2" || modo == "3" || modo == "4";
}

// A behaviour setting of the installation, or its default when missing or empty.
std::string comportamiento(data::Session& s, std::int32_t codigo, const char* defecto) {
    // The setting is looked up for the session's `GLO_CodigoUEN`. An empty answer is the only sign
    // of a missing value, so a setting stored as empty text also takes the default.
    const std::string v = permisos::ObtenerParametroComportamiento(s, s.GLO_CodigoUEN, codigo);
    return v.empty() ? defecto : v;
}

// Selects by the code stored with the entry, not by its position, so the entries can be reordered
// without touching the callers.
void seleccionarItemData(ui::ComboBox& c, long dato) {
    c.setListIndex(c.findItemData(dato));
}

// Wide enough for the longest row of captions and fields, within a 1024-pixel screen.
constexpr int kAnchoFormulario = 12600;

}  // namespace

// Sets up what does not depend on the voucher: captions, limits, layout and handlers. The
// voucher's own values wait for Form_Activate, because the opener assigns the properties after
// construction.
MFRMFacturaVarios::MFRMFacturaVarios(data::Session& s)
    : forms::Formulario(s.host, "MFRMFacturaVarios"), s_(s) {
    // The first focus goes through it to the first field; it is never drawn.
    ftxtprimerfoco.setFocusStop(true);
    // This caption is provisional: the first activation replaces it in modes 1 to 4.
    setCaption("Ingreso Comprobantes de Varios");
    setKeyPreview(true);
    ftxtprimerfoco.setTabStop(false);
    MlblFechaTrabajo.setCaption("Fecha :");
    MlblUen.setCaption("U.E.N. :");
    MlblOrden.setCaption("Orden :");
    MlblFacturaa.setCaption("Comprobante a :");
    for (auto [texto, dato] :
         {std::pair{"Proveedores", facturaa::Proveedores},
          std::pair{"Transportistas", facturaa::Transportistas},
          std::pair{"Acreedores Cereal", facturaa::AcreedoresCereal},
          std::pair{"Prestadores", facturaa::Prestadores}, std::pair{"Varios", facturaa::Varios}})
        McboFacturaa.addItem(texto, dato);
    MlblTipoMovimiento.setCaption("Tipo Movimiento :");
    // Position and code differ here: "Factura con Leyenda" is at position 3 but carries code 56.
    // `TipoMovimientoAnterior` keeps the position, so it must not be compared with a code.
    for (auto [texto, dato] :
         {std::pair{"Factura", 1L}, std::pair{"Nota de Crédito", 2L}, std::pair{"Nota de Débito", 3L},
          std::pair{"Factura con Leyenda", 56L}, std::pair{"Nota de Crédito con Leyenda", 57L},
          std::pair{"Nota de Débito con Leyenda", 58L}})
        McboTipoMovimiento.addItem(texto, dato);
    MlblConcepto.setCaption("Concepto Egreso:");
    MlblCuenta.setCaption("Cuenta :");
    // The upper limit of 500 keeps the value within the 16 bits that ConectarFoco casts it to.
    FintUenCuenta.setRange("0", "500");
    // The limit is the largest signed 32-bit number, the width in which the account code is held.
    FintCodigoCuenta.setRange("0", "2147483647");
    FtxtNombreCuenta.setMaxLength(50);
    MlblDomicilio.setCaption("Domicilio :");
    FtxtDomicilio.setMaxLength(255);
    MlblLocalidad.setCaption("Localidad:");
    FtxtCodigoPostal.setMaxLength(8);
    MlblIva.setCaption("Iva :");
    MlblCuit.setCaption("Cuit :");
    MlblAgrupacion.setCaption("Agrupación :");
    MlblLetra.setCaption("Letra:");
    FtxtLetra.setMaxLength(1);
    FtxtLetra.setAllowedChars("ABCTMabctm");
    MlblSucursal.setCaption("Sucursal:");
    // The limit is the largest signed 16-bit number, the width of `GI_Cla_CAR_SUCURSAL`.
    FintSucursal.setRange("0", "32767");
    MlblComprobante.setCaption("Número:");
    FintComprobante.setRange("0", "99999999");
    MlblCAI.setCaption("CAI :");
    FtxtCAI.setMaxLength(14);
    MlblVencimientoCai.setCaption("Vencimiento CAI:");
    MlblControladorFiscal.setCaption("Controlador Fiscal:");
    McboControladorFiscal.addItem("No", 0);
    McboControladorFiscal.addItem("Si", 1);
    ScmdRegistrarCai.setCaption("Registrar Cai");
    MlblFechaEmision.setCaption("Emisión:");
    MlblFechaVencimiento.setCaption("Vencimiento:");
    MlblCuotas.setCaption("Cuotas:");
    MlblMoneda.setCaption("Moneda :");
    MlblCambio.setCaption("Cambio:");
    ScmdCambios.setCaption("Cot.");
    MlblReferencia.setCaption("Referencia :");
    FtxtReferencia.setMaxLength(50);
    ScmdOCC.setCaption("Ordenes");
    ScmdDistribucion.setCaption("Distribución");
    MlblSubtotal.setCaption("SubTotal:");
    MlblIvaCalculo.setCaption("IVA   Cálculo:");
    MlblIvaImporte.setCaption("&IVA:");
    MlblIvaRni.setCaption("Acrec. IVA:");
    MlblFechaIva.setCaption("Fecha IVA:");
    MlblNoGravado.setCaption("NO Gravado:");
    MlblIvaPercep.setCaption("IVA Perc.:");
    MlblImpuestos.setCaption("Impuestos:");
    SCMDPercIIBB.setCaption("Per. II.BB.");
    MlblTotal.setCaption("Total:");
    ScmdGrabar.setCaption("&Aceptar");
    ScmdRehacer.setCaption("&Rehacer");
    ScmdVencimientos.setCaption("Vencimientos");
    MlblTotalAnterior.setCaption("Total Anterior:");
    MlblTotalMoneda.setCaption("Total Moneda:");
    ScmdSalir.setCaption("&Salir");
    // The lookup buttons stay out of the tab order, so that tabbing goes from one field to the
    // next.
    for (ui::Button* b : {&ScmdAyuConcepto, &ScmdAyuCuenta, &ScmdAyuCodigoPostal, &ScmdAyuMoneda}) {
        b->setCaption("...");
        b->setTabStop(false);
    }
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&ScmdCambios, &FintUenCompro, &FtxtUenNombre, &FintOrden,
                                             &FtxtNombreConcepto, &FtxtLocalidad, &FtxtMoneda})
        c->setTabStop(false);
    // These texts are names that belong to a code in a neighbouring field; they change with the
    // code, not by typing.
    for (ui::TextBox* t : {&FtxtUenNombre, &FtxtNombreConcepto, &FtxtLocalidad, &FtxtMoneda})
        t->setReadOnly(true);
    FdblCambio.setRange("0", "9000000000");
    // The amounts the user types have zero as their lower limit, unlike the computed ones below.
    for (ui::DecimalBox* d : {&Fdbliva, &Fdblivarni, &Fdblivapercep, &Fdblimpuestos, &Fdblingbrutos})
        d->setRange("0", "9000000000");
    // The computed amounts may fall below zero (a credit line larger than the rest).
    for (ui::DecimalBox* d : {&FdblSubtotal, &fdblnogravado, &Fdblivacalculo, &FdblTotalesGenNeto,
                              &FdblTotalesGenNetoAnt, &FdblTotalesGenNetoMoneda}) {
        d->setRange("-9000000000", "9000000000");
        d->setReadOnly(true);
        d->setTabStop(false);
    }
    // The perceptions grid starts hidden and with no rows, and its button starts disabled.
    FSPRPercepciones.setMaxCols(3);
    FSPRPercepciones.setMaxRows(0);
    FSPRPercepciones.setColumnHeader(1, "Descripción");
    FSPRPercepciones.setColumnHeader(2, "Importe");
    FSPRPercepciones.setColumnHeader(3, "Clave Lógica");
    FSPRPercepciones.setVisible(false);
    SCMDPercIIBB.setEnabled(false);

    // The design's positions in twips: eight rows above the grid, the amounts and buttons below. A
    // label is at least as wide as its caption needs in the host's font, so that none is cut.
    setSize(kAnchoFormulario, 7725);
    // The background frame covers the whole form, so the two sizes must change together. At 15
    // twips per pixel the form is 840 by 515 pixels.
    SfrmFondo.setGeometry(0, 0, kAnchoFormulario, 7725);
    // The first argument is the top of the row and each pair gives a control and its width, from
    // left to right. The eight rows are 375 twips apart: 120, 495, 870 and so on to 2745.
    documents::ColocarFila(120, {{&MlblFechaTrabajo, 600},
                                 {&FmskFechaTrabajo, 1250},
                                 {&MlblUen, 700},
                                 {&FintUenCompro, 450},
                                 {&FtxtUenNombre, 2000},
                                 {&MlblOrden, 650},
                                 {&FintOrden, 1000},
                                 {&MlblFacturaa, 1350},
                                 {&McboFacturaa, 1800}});
    documents::ColocarFila(495, {{&MlblTipoMovimiento, 1500},
                                 {&McboTipoMovimiento, 3000},
                                 {&MlblConcepto, 1500},
                                 {&FmskConcepto, 1000},
                                 {&FtxtNombreConcepto, 3100},
                                 {&ScmdAyuConcepto, 300}});
    documents::ColocarFila(870, {{&MlblCuenta, 700},
                                 {&ftxtprimerfoco, 105},
                                 {&FintUenCuenta, 500},
                                 {&FintCodigoCuenta, 1200},
                                 {&FtxtNombreCuenta, 3000},
                                 {&ScmdAyuCuenta, 300},
                                 {&MlblDomicilio, 950},
                                 {&FtxtDomicilio, 4200}});
    documents::ColocarFila(1245, {{&MlblLocalidad, 850},
                                  {&FtxtCodigoPostal, 900},
                                  {&FtxtLocalidad, 2200},
                                  {&ScmdAyuCodigoPostal, 300},
                                  {&MlblIva, 500},
                                  {&McboIva, 3300},
                                  {&MlblCuit, 550},
                                  {&FmskCuit, 1500}});
    documents::ColocarFila(1620, {{&MlblAgrupacion, 1100},
                                  {&McboAgrupacion, 4200},
                                  {&MlblLetra, 550},
                                  {&FtxtLetra, 350},
                                  {&MlblSucursal, 800},
                                  {&FintSucursal, 700},
                                  {&MlblComprobante, 750},
                                  {&FintComprobante, 1200}});
    documents::ColocarFila(1995, {{&MlblCAI, 500},
                                  {&FtxtCAI, 1700},
                                  {&MlblVencimientoCai, 1450},
                                  {&FmskVencimientoCai, 1250},
                                  {&MlblControladorFiscal, 1650},
                                  {&McboControladorFiscal, 700},
                                  {&ScmdRegistrarCai, 1300}});
    documents::ColocarFila(2370, {{&MlblFechaEmision, 800},
                                  {&FmskFechaEmision, 1250},
                                  {&MlblFechaVencimiento, 1050},
                                  {&FmskFechaVencimiento, 1250},
                                  {&MlblCuotas, 650},
                                  {&FintCuotas, 500},
                                  {&MlblMoneda, 750},
                                  {&FintMoneda, 450},
                                  {&FtxtMoneda, 1200},
                                  {&ScmdAyuMoneda, 300},
                                  {&MlblCambio, 650},
                                  {&FdblCambio, 1100},
                                  {&ScmdCambios, 500}});
    documents::ColocarFila(
        2745,
        {{&MlblReferencia, 1050}, {&FtxtReferencia, 4500}, {&ScmdOCC, 1000}, {&ScmdDistribucion, 1200}});
    // The grid's frame starts one step below the last row (2745 + 375 = 3120) and ends at 5925,
    // just above the amounts at 6000. A row added above means moving everything from here down.
    // The grid inside has the same width and height as the frame.
    SfrmDCContabilidad.setGeometry(90, 3120, kAnchoFormulario - 195, 2805);
    SsprDCContabilidad.setGeometry(0, 0, kAnchoFormulario - 195, 2805);
    FSPRPercepciones.setGeometry(6600, 1100, 5000, 1600);
    documents::ColocarFila(6000, {{&MlblSubtotal, 850},
                                  {&FdblSubtotal, 1250},
                                  {&MlblIvaCalculo, 1200},
                                  {&Fdblivacalculo, 1250},
                                  {&MlblIvaImporte, 500},
                                  {&Fdbliva, 1250},
                                  {&MlblIvaRni, 1000},
                                  {&Fdblivarni, 1250},
                                  {&MlblFechaIva, 900},
                                  {&Fmskfechaiva, 950}});
    documents::ColocarFila(6375, {{&MlblNoGravado, 1050},
                                  {&fdblnogravado, 1250},
                                  {&MlblIvaPercep, 850},
                                  {&Fdblivapercep, 1250},
                                  {&MlblImpuestos, 900},
                                  {&Fdblimpuestos, 1250},
                                  {&SCMDPercIIBB, 1050},
                                  {&Fdblingbrutos, 1250},
                                  {&MlblTotal, 500},
                                  {&FdblTotalesGenNeto, 1300}});
    documents::ColocarFila(6800,
                           {{&ScmdGrabar, 1100},
                            {&ScmdRehacer, 1100},
                            {&ScmdVencimientos, 1300},
                            {&MlblTotalAnterior, 1250},
                            {&FdblTotalesGenNetoAnt, 1300},
                            {&MlblTotalMoneda, 1200},
                            {&FdblTotalesGenNetoMoneda, 1300},
                            {&ScmdSalir, 1100}},
                           375);

    ConectarGrilla();
    ConectarPercepciones();

    // The handlers capture `this`, so they are valid only while the form object lives.
    onActivate = [this] { Form_Activate(); };
    onKeyDown = [this](int& k, int shift) { Form_KeyDown(k, shift); };
    ScmdSalir.onClick = [this] { ScmdSalir_Click(); };
    ScmdRehacer.onClick = [this] { ScmdRehacer_Click(); };
    ScmdOCC.onClick = [this] { ScmdOCC_Click(); };
    McboAgrupacion.onGotFocus = [this] { McboAgrupacion_GotFocus(); };
    ConectarFoco();
    ConectarValidacion();
    ConectarEncabezado();
    ScmdGrabar.onClick = [this] { ScmdGrabar_Click(); };
    ScmdVencimientos.onClick = [this] { ScmdVencimientos_Click(); };
    ScmdRegistrarCai.onClick = [this] { ScmdRegistrarCai_Click(); };
    ScmdCambios.onClick = [this] { ScmdCambios_Click(); };
    // The own-farm distribution is not built yet: its button says so instead of doing nothing.
    ScmdDistribucion.onClick = [this] { ScmdDistribucion_Click(); };
}

// Covers a form destroyed without passing through ScmdSalir_Click. The other release paths empty
// `ClaveBloqueo` once the lock is returned, so a key still present here stands for a lock still
// held.
MFRMFacturaVarios::~MFRMFacturaVarios() {
    forms::LiberarBloqueoAlDescargar(s_, kTablaBloqueo, ClaveBloqueo);
}

// Tries the opening properties first, so a name accepted there never reaches the chain below.
// Names must match exactly, and the result is false when neither knows the name. A null number
// becomes 0, which the presets read as "no account": a null `FI_CodigoCuenta` leads to "Varios".
bool MFRMFacturaVarios::AsignarPropiedad(const std::string& nombre, const db::Value& v) {
    if (AsignarPropiedadApertura(nombre, v)) return true;
    if (nombre == "GI_Cla_CAR_SUCURSAL")
        GI_Cla_CAR_SUCURSAL = v.isNull() ? 0 : v.toInt16();
    else if (nombre == "GL_Cla_CAR_COMPROBA")
        GL_Cla_CAR_COMPROBA = v.isNull() ? 0 : v.toInt32();
    else if (nombre == "altaseleccion")
        altaseleccion = v.toBool();
    else if (nombre == "FI_UenCuenta")
        FI_UenCuenta = v.isNull() ? 0 : v.toInt16();
    else if (nombre == "FI_CodigoCuenta")
        FI_CodigoCuenta = v.isNull() ? 0 : v.toInt32();
    else if (nombre == "FI_Beneficiario")
        FI_Beneficiario = v.toText();
    else if (nombre == "FI_Domicilio")
        FI_Domicilio = v.toText();
    else if (nombre == "FI_Cuit")
        FI_Cuit = v.toText();
    else if (nombre == "FI_Referencia")
        FI_Referencia = v.toText();
    else if (nombre == "FI_CodigoPostal")
        FI_CodigoPostal = v.isNull() ? 0 : v.toInt32();
    else if (nombre == "FI_CodigoIva")
        FI_CodigoIva = v.isNull() ? 0 : v.toByte();
    else
        return false;
    return true;
}

void MFRMFacturaVarios::Enfocar(ui::Control& control) {
    if (!forms::EsControlActivo(*this, control)) control.setFocus();
}

// The value each of these fields held when it got the focus: its leaving handler compares with it.
void MFRMFacturaVarios::ConectarFoco() {
    // Account unit and code are remembered as numbers, so a different spelling of the same number
    // does not count as a change.
    FintUenCuenta.onGotFocus = [this] {
        UenCuentaAnterior = static_cast<std::int16_t>(ValorEntero(FintUenCuenta));
    };
    FintCodigoCuenta.onGotFocus = [this] { CodigoCuentaAnterior = ValorEntero(FintCodigoCuenta); };
    // The concept is remembered without its mask characters, so the comparison must use the
    // unformatted text as well.
    FmskConcepto.onGotFocus = [this] { ConceptoAnterior = FmskConcepto.unFmtText(); };
    FdblCambio.onGotFocus = [this] { CambioAnterior = FdblCambio.value(); };
    // Keeps the list position, not the movement code.
    McboTipoMovimiento.onGotFocus = [this] {
        TipoMovimientoAnterior = static_cast<std::int16_t>(McboTipoMovimiento.listIndex());
    };
    FintMoneda.onGotFocus = [this] { MonedaAnterior = ValorEntero(FintMoneda); };
    FmskFechaEmision.onGotFocus = [this] { FechaEmisionAnterior = FmskFechaEmision.unFmtText(); };
}

// ---- the first activation

void MFRMFacturaVarios::LeerParametrosFormulario() {
    // Read on the first activation and again on every restart, so a rate or setting changed in
    // between applies to the next voucher without reopening the form.
    PorcentajeIva = treasury::ObtenerPorcentajeImpuesto(s_, 1, 1);
    AlicuotaIvaRni = treasury::ObtenerAlicuotaImpuesto(s_, 1, 2);
    DiscriminaIvaRni = comportamiento(s_, 19, "1");
    ModoOrdenesCalidad = comportamiento(s_, 90, "0");
    // Without a stored setting the mode is "0", which is none of the four accepted ones, and the
    // orders button stays disabled.
    ScmdOCC.setEnabled(usaOrdenesCalidad(ModoOrdenesCalidad));
}

// Does the whole set-up once: settings, registration, empty entry state, then the branch for the
// mode, and last the focus. Later activations return at once, so the user's typing is not
// overwritten when the form regains the focus.
void MFRMFacturaVarios::Form_Activate() {
    if (!primeractivacion) return;
    try {
        // Cleared before the work starts, so that an activation raised meanwhile, for instance
        // after a message box, does not run the set-up a second time. It also stays cleared when
        // the set-up throws.
        primeractivacion = false;
        PeriodoIvaCerrado = false;
        LeerParametrosFormulario();
        MlblTotalAnterior.setVisible(false);
        FdblTotalesGenNetoAnt.setVisible(false);
        SfrmFondo.refresh();
        forms::MostrarMensajeEstado(host(), "Un momento por favor. Cargando los datos ...");
        fare = forms::RegistrarFormulario(*this);
        forms::AgregarSubArea(*this, fare, "SAR_SPRDCCONTAB");
        SsprDCContabilidad_InicializarSpread();
        forms::ArmarOrdenTabulacion(*this);
        CerrarCursores();
        // Emptied before the branch, because modes 2 to 4 load their own distribution with
        // CargarDistribucionEP.
        GLO_DistribucionEP.clear();
        // Must come before the branch: it blanks every header field, and after LlenarForm it would
        // wipe the stored voucher.
        HabilitarEncabezado();
        // 1 enters, 2 modifies, 3 deletes and 4 only shows. Any other value leaves the form in its
        // blank entry state.
        switch (Action) {
            case 1:
                setCaption("Ingreso de Comprobantes");
                // Loaded ahead of the defaults, which take the VAT month from
                // `PAR_GEN_ANIOMESIVACOMPRAS`.
                treasury::IECargarParametros(s_);
                // Type and branch have to be set before DefectosComprobanteNuevo, which looks up
                // the one and displays the other.
                TipoComprobante = kTipoNuevo;
                SucursalComprobante = s_.GLO_UenProceso;
                DefectosComprobanteNuevo(true);
                // The opener returns these two to its caller, so a new voucher starts from 0 and 0
                // instead of a key passed in with the properties.
                GI_Cla_CAR_SUCURSAL = 0;
                GL_Cla_CAR_COMPROBA = 0;
                Fdblimpuestos.setEnabled(false);
                FintCuotas.setValue("1");
                ScmdVencimientos.setEnabled(false);
                break;
            case 2:
                setCaption("Modificación de Comprobantes");
                CargarDistribucionEP();
                // When the voucher cannot be loaded the activation ends here, before amounts are
                // read from fields that were not filled.
                if (!LlenarForm()) return;
                ScmdVencimientos.setEnabled(true);
                ScmdRehacer.setVisible(false);
                MlblTotalAnterior.setVisible(true);
                FdblTotalesGenNetoAnt.setVisible(true);
                // The previous total is copied from the field just after loading, before the user
                // can change anything; later it would already hold the new total.
                FdblTotalesGenNetoAnt.setValue(FdblTotalesGenNeto.value());
                // Amounts are kept as currency next to the texts on screen; a text that does not
                // parse counts as zero.
                SubtotalAnterior = db::Currency::parse(FdblSubtotal.value()).value_or(db::Currency{});
                NoGravadoAnterior = db::Currency::parse(fdblnogravado.value()).value_or(db::Currency{});
                TotalAnterior = db::Currency::parse(FdblTotalesGenNeto.value()).value_or(db::Currency{});
                Fdblimpuestos.setEnabled(false);
                SucursalComprobante = GI_Cla_CAR_SUCURSAL;
                IdComprobante = GL_Cla_CAR_COMPROBA;
                // The recordset may be unset or at its end; `AsientoIngreso` then keeps the value
                // it had. A null entry number is stored as 0.
                if (PR_Mae_ComprobTerceros && !PR_Mae_ComprobTerceros->eof())
                    AsientoIngreso = PR_Mae_ComprobTerceros->field("TCE_ASIENTOINGRESO").toInt32Or(0);
                // Has to follow LlenarForm, since it reads the loaded record and locks the grid
                // rows present at that moment, and HabilitarEncabezado, which would enable the
                // amounts again.
                MarcarPeriodoIva();
                break;
            case 3:
                setCaption("Eliminación de Comprobantes");
                CargarDistribucionEP();
                if (!LlenarForm()) return;
                ScmdVencimientos.setEnabled(true);
                ScmdRehacer.setVisible(false);
                break;
            case 4:
                setCaption("Consulta de Comprobantes");
                CargarDistribucionEP();
                if (!LlenarForm()) return;
                ScmdVencimientos.setEnabled(true);
                ScmdGrabar.setVisible(false);
                ScmdRehacer.setVisible(false);
                forms::CerrarConEscape(ScmdSalir);  // a view only shows: Esc closes it
                break;
            default:
                break;
        }
        setMousePointer(ui::MousePointer::Default);
        forms::MostrarMensajeEstado(host());
        // The focus is placed last, when the enabled state of the controls is settled.
        switch (Action) {
            case 1:
                ftxtprimerfoco.setFocus();
                if (altaseleccion)
                    AplicarPresetSeleccion();
                else
                    Enfocar(McboFacturaa);
                break;
            case 2:
                // With the period closed `FtxtReferencia` is disabled and cannot take the focus,
                // so it goes to the grid, where some columns stay open.
                if (PeriodoIvaCerrado)
                    Enfocar(SsprDCContabilidad);
                else
                    Enfocar(FtxtReferencia);
                break;
            case 3:
            case 4:
                Enfocar(ScmdSalir);
                break;
            default:
                break;
        }
    } catch (const std::exception& e) {
        // An exception skips the normal restoring of the pointer above, so it is repeated here.
        setMousePointer(ui::MousePointer::Default);
        forms::MostrarError(host(), e);
    }
}

// Fills the values a new voucher starts with. With `completos` false it stops after the branch
// name, because Reinicializar sets the combos and the remembered values itself. `TipoComprobante`
// and `SucursalComprobante` must already be set.
void MFRMFacturaVarios::DefectosComprobanteNuevo(bool completos) {
    std::string trabajo = s_.GLO_FechaResto.yyyymmdd();
    forms::CMAsignaControl(*this, FmskFechaTrabajo, false, "AAAAMMDD", trabajo);
    // The VAT month is derived from the closed purchases month and the work date.
    // EsPeriodoIvaCerrado compares stored vouchers with the same parameter.
    Fmskfechaiva.setUnFmtText(
        PeriodoIvaNuevo(treasury::ParametroIE(s_, "PAR_GEN_ANIOMESIVACOMPRAS"), s_.GLO_FechaResto));
    // A new voucher starts in pesos, whose rate against itself is 1, so the rate field is closed
    // to typing.
    MonedaComprobante = MonedaPesos();
    FintMoneda.setValue(std::to_string(MonedaComprobante));
    FtxtMoneda.setText(treasury::ObtenerDenominacionMoneda(s_, MonedaComprobante));
    FdblCambio.setValue("1");
    FdblCambio.setEnabled(false);
    // A type that is not found is reported, but the remaining defaults are still filled in.
    treasury::AbrirTipComprobante(s_, TipoComprobante, PR_TipComprobante);
    if (!PR_TipComprobante || PR_TipComprobante->eof())
        host().msgBox("Tipo de Comprobante Inexistente: " + TipoComprobante, ui::msg::Critical,
                      "Mensaje de Error");
    FintUenCompro.setValue(std::to_string(SucursalComprobante));
    LlenarCampo(3, &FtxtUenNombre);
    if (!completos) return;
    // The VAT list is filled before PresetFacturaa, which may clear its selection; the other way
    // round the selection would have to be cleared again, as Reinicializar does.
    LlenarComboIva();
    PresetFacturaa();
    FacturaaAnterior = 0;
    McboTipoMovimiento.setListIndex(0);
    // The remembered movement is a list position, so 0 agrees with the first entry just selected.
    TipoMovimientoAnterior = 0;
    UenCuentaAnterior = 0;
    CodigoCuentaAnterior = 0;
}

// "Comprobante a :" for a new voucher: a selection's preset account, "Varios" without one; else
// "Proveedores", with no VAT condition chosen yet.
void MFRMFacturaVarios::PresetFacturaa() {
    // Both parts of the account are needed: unit 1 with code 0 gives "Varios", unit 1 with code 25
    // gives "Proveedores" and leaves the VAT condition alone.
    if (altaseleccion && (FI_UenCuenta < 1 || FI_CodigoCuenta < 1)) {
        seleccionarItemData(McboFacturaa, facturaa::Varios);
        return;
    }
    seleccionarItemData(McboFacturaa, facturaa::Proveedores);
    if (!altaseleccion) McboIva.setListIndex(-1);
}

// ---- the entry state, resetting and starting over

void MFRMFacturaVarios::DescargarDialogos() {
    // The due-date editor keeps the instalments typed for this voucher until the header goes back
    // to its entry state: they belong to no other voucher.
    s_.GLO_EditorVencimientos.reset();
    DescargarOrdenesCalidad();
}

// The orders chosen belong to this voucher's account.
void MFRMFacturaVarios::DescargarOrdenesCalidad() {
    // The orders form is unloaded before its pointer is dropped. With none open both steps do
    // nothing, so the method can be called at any time.
    if (SelOrdenCompraCalidad) SelOrdenCompraCalidad->unload();
    SelOrdenCompraCalidad.reset();
}

// Brings the header to its entry state: first what is enabled, then the dialogs, then the
// contents. It serves activation, restart and exit alike, so a new header field has to be added
// here or it keeps the previous voucher's value.
void MFRMFacturaVarios::HabilitarEncabezado() {
    for (ui::Control* c : std::initializer_list<ui::Control*>{&McboFacturaa,
                                                              &McboTipoMovimiento,
                                                              &FmskConcepto,
                                                              &ScmdAyuConcepto,
                                                              &FintUenCuenta,
                                                              &FintCodigoCuenta,
                                                              &ScmdAyuCuenta,
                                                              &McboAgrupacion,
                                                              &FintMoneda,
                                                              &ScmdAyuMoneda,
                                                              &FdblCambio,
                                                              &FtxtLetra,
                                                              &FintSucursal,
                                                              &FintComprobante,
                                                              &FtxtCAI,
                                                              &FmskVencimientoCai,
                                                              &McboControladorFiscal,
                                                              &ScmdRegistrarCai,
                                                              &FmskFechaEmision,
                                                              &FmskFechaVencimiento,
                                                              &FintCuotas,
                                                              &FtxtReferencia})
        c->setEnabled(true);
    // The account's own data and the due-date button start closed; modes 2 to 4 enable the button
    // once the voucher is loaded.
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&FtxtNombreCuenta, &FtxtDomicilio, &FtxtCodigoPostal,
                                             &ScmdAyuCodigoPostal, &McboIva, &FmskCuit, &ScmdVencimientos})
        c->setEnabled(false);
    DescargarDialogos();
    FintUenCompro.setValue("0");
    FtxtUenNombre.setText("");
    FintOrden.setValue("0");
    // Selects the first entry by position; PresetFacturaa later chooses by code for a new voucher.
    McboFacturaa.setListIndex(0);
    McboTipoMovimiento.setListIndex(0);
    FmskConcepto.setUnFmtText("");
    FtxtNombreConcepto.setText("");
    FintUenCuenta.setValue("0");
    FintCodigoCuenta.setValue("0");
    for (ui::TextBox* t : {&FtxtNombreCuenta, &FtxtDomicilio, &FtxtCodigoPostal, &FtxtLocalidad})
        t->setText("");
    CodigoPostalEntidad = 0;
    // Clearing removes the entries too, not just the selection, so LlenarComboIva has to run again
    // before a VAT condition can be chosen.
    McboIva.clear();
    McboAgrupacion.clear();
    FmskCuit.setUnFmtText("");
    // No currency is set at this point; for a new voucher DefectosComprobanteNuevo replaces the 0
    // with the peso.
    FintMoneda.setValue("0");
    FtxtMoneda.setText("");
    FdblCambio.setValue("1");
    FtxtLetra.setText("A");
    FintSucursal.setValue("0");
    FintComprobante.setValue("0");
    FtxtCAI.setText("");
    FmskVencimientoCai.setUnFmtText("");
    McboControladorFiscal.setListIndex(-1);
    FmskFechaEmision.setUnFmtText("");
    FmskFechaVencimiento.setUnFmtText("");
    FintCuotas.setValue("1");
    FtxtReferencia.setText("");
    for (ui::DecimalBox* d :
         {&FdblSubtotal, &fdblnogravado, &Fdblivacalculo, &Fdbliva, &Fdblivarni, &Fdblivapercep,
          &Fdblimpuestos, &Fdblingbrutos, &FdblTotalesGenNeto, &FdblTotalesGenNetoMoneda})
        d->setValue("0");
    // Undoes the locking that MarcarPeriodoIva applies to these amounts when a VAT period is
    // closed.
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&Fdbliva, &Fdblivarni, &Fdblivapercep, &Fdblingbrutos})
        c->setEnabled(true);
    Fdblimpuestos.setEnabled(false);
}

// Repeats the set-up of a new voucher without registering the form again or moving the focus,
// which is left to the caller. It also returns the record lock, so nothing of the abandoned
// voucher stays held.
void MFRMFacturaVarios::Reinicializar() {
    try {
        treasury::IECargarParametros(s_);
        GLO_DistribucionEP.clear();
        HabilitarEncabezado();
        HabilitarCuerpo();
        SfrmFondo.refresh();
        // The key is emptied only after the release succeeds. If the release throws, the key
        // survives and the destructor can still use it; once emptied, exit does not release the
        // lock twice.
        if (!ClaveBloqueo.empty()) {
            data::IEDesbloquearReg(s_, data::kBaseDeDatos, kTablaBloqueo, ClaveBloqueo);
            ClaveBloqueo.clear();
        }
        SsprDCContabilidad_InicializarSpread();
        CerrarCursores();
        TipoComprobante = kTipoNuevo;
        SucursalComprobante = s_.GLO_UenProceso;
        // The short form is enough, because the preset, the VAT list and the remembered account
        // follow below in this method.
        DefectosComprobanteNuevo(false);
        FintOrden.setValue("0");
        PresetFacturaa();
        FacturaaAnterior = 0;
        LlenarComboIva();
        // The list was filled after PresetFacturaa, so its selection is cleared here once more.
        // This also applies to a selection, whose preset the caller applies afterwards.
        McboIva.setListIndex(-1);
        LeerParametrosFormulario();
        UenCuentaAnterior = 0;
        CodigoCuentaAnterior = 0;
        GI_Cla_CAR_SUCURSAL = 0;
        GL_Cla_CAR_COMPROBA = 0;
        Fdblimpuestos.setEnabled(false);
        TablaMaestro.clear();
        ClaveBloqueo.clear();
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e, "MFRMFacturaVarios_Reinicializar_");
    }
}

void MFRMFacturaVarios::ScmdRehacer_Click() {
    // Only a new voucher can be started over; in modes 2 to 4 the button is hidden and this guard
    // stops any other call.
    if (Action != 1) return;
    try {
        Reinicializar();
        if (!altaseleccion) {
            ftxtprimerfoco.setFocus();
            Enfocar(McboFacturaa);
            return;
        }
        // The same choice as in PresetFacturaa: for whole numbers "<= 0" and "< 1" are one
        // condition, so both places must change together.
        seleccionarItemData(McboFacturaa, FI_UenCuenta <= 0 || FI_CodigoCuenta <= 0 ? facturaa::Varios
                                                                                    : facturaa::Proveedores);
        FacturaaAnterior = 0;
        AplicarPresetSeleccion();
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e, "ScmdRehacer_");
    }
}

// A selection's beneficiary is applied as if "Comprobante a :" had been left: the focus skips it, so
// the preset would otherwise never reach the fields.
void MFRMFacturaVarios::AplicarPresetSeleccion() {
    // A list index of -1 means nothing is selected, and then there is no item code to apply. The
    // focus moves on either way.
    if (McboFacturaa.listIndex() >= 0) AplicarFacturaa(McboFacturaa.itemData(McboFacturaa.listIndex()));
    Enfocar(McboTipoMovimiento);
}

// ---- leaving

void MFRMFacturaVarios::CerrarCursores() {
    // Resetting leaves the recordsets unset, so code that runs later has to test them before use,
    // as EsPeriodoIvaCerrado does.
    for (data::Recordset* rs : {&PR_Mae_ComprobTerceros, &PR_Det_DCContabilidad, &PR_ConContable,
                                &PR_PlanCuentas, &PR_MaestroCuentas, &PR_DocContable, &PR_TipComprobante,
                                &PR_CodComprobante, &PR_CodComprobanteSuc, &PR_CodigoPostal, &PR_Moneda})
        rs->reset();
}

// Leaves the controls as on entry, returns the lock, unregisters the form, closes the recordsets
// and hides. It does not unload: the opener still has to read the results from the members.
void MFRMFacturaVarios::ScmdSalir_Click() {
    try {
        HabilitarEncabezado();
        HabilitarCuerpo();
        // Modes 2 to 4 hide one or both of these buttons, so exit makes them visible again.
        for (ui::Control* c : std::initializer_list<ui::Control*>{&ScmdGrabar, &ScmdRehacer}) {
            c->setVisible(true);
            c->setEnabled(true);
        }
        if (!ClaveBloqueo.empty()) {
            data::IEDesbloquearReg(s_, data::kBaseDeDatos, kTablaBloqueo, ClaveBloqueo);
            ClaveBloqueo.clear();
        }
        forms::LiberarFormulario(fare, *this);
        CerrarCursores();
        hide();
        // The calling form may be absent, and its background frame is looked up under three
        // spellings until one is found. If none matches, or the control is not a container,
        // nothing is refreshed.
        if (TABLA) {
            ui::Control* fondo = TABLA->findControl("SFRMFondo");
            if (!fondo) fondo = TABLA->findControl("SfrmFondo");
            if (!fondo) fondo = TABLA->findControl("sfrmfondo");
            if (auto* marco = dynamic_cast<ui::Container*>(fondo)) marco->refresh();
        }
        // The caller is only borrowed, so the pointer is dropped and not deleted.
        TABLA = nullptr;
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e, "SCMDSalir_");
    }
}

void MFRMFacturaVarios::Form_KeyDown(int& tecla, int) {
    try {
        // 13 is Enter, which moves to the next control, and 27 is Esc, which steps back a field.
        // The key is passed by reference, so the helpers can change what the host sees afterwards.
        if (tecla == 13)
            forms::EnfocarControlSiguiente(tecla, *this);
        else if (tecla == 27) {
            forms::RetrocederCampoConEscape(*this, tecla);
        }
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e);
    }
}

// ---- a stored voucher (modes 2 to 4)

// Both sides are six-digit "yyyymm" texts compared as numbers.
bool MFRMFacturaVarios::EsPeriodoIvaCerrado() const {
    // Without a current record the period stays null, and the last line takes a null period as
    // closed.
    const db::Value periodo = PR_Mae_ComprobTerceros && !PR_Mae_ComprobTerceros->eof()
                                  ? PR_Mae_ComprobTerceros->field("TCE_ANIOMESIVA")
                                  : db::Value();
    const db::Value cerrado = treasury::ParametroIE(s_, "PAR_GEN_ANIOMESIVACOMPRAS");
    // Takes the first six characters after trimming and gives 0 unless all six are digits; six
    // digits fit easily in 32 bits. So "20240315" gives 202403, while "2024" gives 0.
    const auto mes = [](const db::Value& v) -> std::int32_t {
        const std::string t = os::Trim(v.toText()).substr(0, 6);
        return t.size() == 6 && t.find_first_not_of("0123456789") == std::string::npos ? std::stoi(t) : 0;
    };
    // The closed month itself counts as closed: with 202404 closed, 202404 and 202403 are closed
    // and 202405 is open. An unreadable period is 0 and therefore closed; an unreadable parameter
    // is 0 and leaves every valid period open.
    return periodo.isNull() || mes(periodo) <= mes(cerrado);
}

// Modification of a voucher whose VAT period is closed (or unknown): only the concept, account and
// reference of the lines stay open.
void MFRMFacturaVarios::MarcarPeriodoIva() {
    // The answer is kept in the member because Form_Activate needs it again when it chooses the
    // focus.
    PeriodoIvaCerrado = EsPeriodoIvaCerrado();
    if (!PeriodoIvaCerrado) return;
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&FtxtReferencia, &Fdbliva, &Fdblivarni, &Fdblivapercep,
                                             &Fdblimpuestos, &Fdblingbrutos, &SCMDPercIIBB})
        c->setEnabled(false);
    // Locks the block from column `AfPermitida` to `PorcIva` over rows 1 to the current maximum,
    // so the lines must be loaded first.
    forms::BloquearCeldas(*this, SsprDCContabilidad, 1, colfv::AfPermitida, SsprDCContabilidad.maxRows(),
                          colfv::PorcIva);
}

// ---- the registry's opener

void AbrirFacturaVarios(forms::Apertura& a) {
    // The form lives only for this call. Everything the caller needs back has to be copied into
    // `a.resultado` before the function ends.
    MFRMFacturaVarios f(a.sesion);
    // The properties go in before the form is shown, because the first activation already decides
    // by them.
    for (const auto& [nombre, valor] : a.propiedades) f.AsignarPropiedad(nombre, valor);
    f.TABLA = a.llamador;
    f.showModal();
    // The key and the beneficiary data are returned however the form was left; for a new voucher
    // the key starts at 0 and 0.
    a.resultado["GI_Cla_CAR_SUCURSAL"] = db::Value(f.GI_Cla_CAR_SUCURSAL);
    a.resultado["GL_Cla_CAR_COMPROBA"] = db::Value(f.GL_Cla_CAR_COMPROBA);
    a.resultado["FI_Beneficiario"] = db::Value(f.FI_Beneficiario);
    a.resultado["FI_Domicilio"] = db::Value(f.FI_Domicilio);
    a.resultado["FI_Cuit"] = db::Value(f.FI_Cuit);
    a.resultado["FI_Referencia"] = db::Value(f.FI_Referencia);
    a.resultado["FI_CodigoPostal"] = db::Value(f.FI_CodigoPostal);
    // The VAT code is held in a byte and is widened to 16 bits for the result.
    a.resultado["FI_CodigoIva"] = db::Value(static_cast<std::int16_t>(f.FI_CodigoIva));
    // Unloaded last, after the results have been copied.
    f.unload();
}

}  // namespace vouchers
