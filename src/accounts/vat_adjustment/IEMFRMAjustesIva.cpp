/*
 * Presents a VAT adjustment voucher for entry, deletion or consultation, as Action says. The
 * opener assigns the properties and shows the form; the first activation then either sets the
 * entry's initial values or loads the stored voucher, its code and its accounting document before
 * filling the fields. A deletion also takes a record lock, whose key is kept in ClaveBloqueo for
 * as long as the lock is held. Leaving resets the controls, releases the lock and hides the
 * window, so that the same instance can be shown again.
 */
#include "accounts/vat_adjustment/IEMFRMAjustesIva.h"

#include "business/ValidacionesComprobante.h"
#include "data/Bloqueos.h"
#include "forms/RegistroFormulario.h"
#include "forms/Validacion.h"
#include "forms/ValorControl.h"
#include "treasury/library/Monedas.h"
#include "treasury/library/Parametros.h"
#include "treasury/library/TablasReferencia.h"

#include <cstdio>
#include <cstdlib>
#include <initializer_list>

namespace accounts {

namespace {

constexpr const char* kTablaBloqueo = "IETERCEROSCOM";

std::string texto(const db::Value& v) {
    return v.toText();
}

}  // namespace

// Only fixed things are set here: captions, ranges, layout and handlers. Data has to wait for
// Form_Activate, because Action and the voucher's key are assigned after construction.
IEMFRMAjustesIva::IEMFRMAjustesIva(data::Session& s) : forms::Formulario(s.host, "IEMFRMAjustesIva"), s_(s) {
    // The first focus goes through it to the first field; it is never drawn.
    ftxtprimerfoco.setFocusStop(true);
    setCaption("Ajuste de Iva");
    setStartPosition(StartPosition::CenterScreen);
    setKeyPreview(true);
    ftxtprimerfoco.setTabStop(false);
    ftxtprimerfoco.setWidthChars(1);
    MlblAjustede.setCaption("Ajuste de :");
    McboAjustede.addItem("Compras", ajustede::Compras);
    McboAjustede.addItem("Ventas", ajustede::Ventas);
    MlblUen.setCaption("U.E.N. :");
    MlblFechaTrabajo.setCaption("Fecha : ");
    MlblCuenta.setCaption("Cuenta :");
    // The upper limits are the largest 16-bit and 32-bit signed values, matching the integer types
    // these two fields are converted to.
    FintUenCuenta.setRange("0", "32767");
    FintCodigoCuenta.setRange("0", "2147483647");
    FtxtNombreCuenta.setMaxLength(50);
    FtxtNombreCuenta.setWidthChars(28);
    MlblDomicilio.setCaption("Domicilio :");
    FtxtDomicilio.setWidthChars(26);
    MlblLocalidad.setCaption("Localidad:");
    FtxtCodigoPostal.setWidthChars(8);
    FtxtLocalidad.setWidthChars(16);
    MlblIva.setCaption("Iva :");
    McboIva.setWidthChars(24);
    MlblCuit.setCaption("Cuit :");
    MlblTipoMovimiento.setCaption("Tipo Movimiento :");
    McboTipoMovimiento.addItem("Factura", 1);
    McboTipoMovimiento.addItem("Nota de Crédito", 2);
    McboTipoMovimiento.addItem("Nota de Débito", 3);
    MlblConcepto.setCaption("Concepto Iva:");
    FtxtNombreConcepto.setWidthChars(22);
    MlblAgrupacion.setCaption("Agrupación :");
    McboAgrupacion.setWidthChars(24);
    MlblMoneda.setCaption("Moneda :");
    FtxtMoneda.setWidthChars(12);
    MlblCambio.setCaption("Cambio:");
    FdblCambio.setRange("0", "9000000000");
    ScmdCambios.setCaption("Cot.");
    MlblLetra.setCaption("Letra:   ");
    FtxtLetra.setMaxLength(1);
    FtxtLetra.setWidthChars(2);
    MlblSucursal.setCaption("Sucursal:");
    FintSucursal.setRange("0", "32767");
    MlblComprobante.setCaption("Número:");
    FintComprobante.setRange("0", "99999999");
    MlblFechaEmision.setCaption("Emisión: ");
    MlblFechaVencimiento.setCaption("Vencimiento:");
    MlblFechaIva.setCaption("Fecha IVA:");
    MlblReferencia.setCaption("Referencia :");
    FtxtReferencia.setMaxLength(50);
    FtxtReferencia.setWidthChars(26);
    MlblDetalle.setCaption("Detalle");
    MlblPorcentajeIva.setCaption("Porcentaje Iva:");
    MlblIvaImporte.setCaption("Iva:");
    MlblTotal.setCaption("Total:");
    MlblTotalMoneda.setCaption("Total Moneda:");
    for (ui::DecimalBox* d : {&FdblPorcentajeIva, &Fdbliva}) d->setRange("0", "9000000000");
    // The two totals are display only and, unlike the percentage and the VAT amount above, may be
    // negative.
    for (ui::DecimalBox* d : {&FdblTotalesGenNeto, &FdblTotalesGenNetoMoneda}) {
        d->setRange("-9000000000", "9000000000");
        d->setReadOnly(true);
        d->setTabStop(false);
    }
    ScmdGrabar.setCaption("&Aceptar");
    ScmdSalir.setCaption("&Salir");
    // Leaving, starting over and the "..." buttons do not trigger validation, so a field with an
    // unfinished value cannot keep the user from reaching them.
    ScmdSalir.setCausesValidation(false);
    ScmdRehacer.setCaption("&Rehacer");
    ScmdRehacer.setCausesValidation(false);
    for (ui::Button* b : {&ScmdAyuCuenta, &ScmdAyuConcepto, &ScmdAyuMoneda}) {
        b->setCaption("...");
        b->setTabStop(false);
        b->setCausesValidation(false);
    }
    for (ui::TextBox* t :
         {&FtxtUenNombre, &FtxtNombreConcepto, &FtxtMoneda, &FtxtCodigoPostal, &FtxtLocalidad}) {
        t->setReadOnly(true);
        t->setTabStop(false);
    }
    FintUenCompro.setTabStop(false);
    FintUenCompro.setEnabled(false);
    FmskFechaTrabajo.setEnabled(false);
    McboIva.setEnabled(false);

    putInRow({&MlblAjustede, &McboAjustede, &MlblUen, &FintUenCompro, &FtxtUenNombre, &MlblFechaTrabajo,
              &FmskFechaTrabajo});
    putInRow({&MlblCuenta, &FintUenCuenta, &FintCodigoCuenta, &ScmdAyuCuenta, &FtxtNombreCuenta});
    putInRow({&MlblDomicilio, &FtxtDomicilio, &MlblLocalidad, &FtxtCodigoPostal, &FtxtLocalidad});
    putInRow({&MlblIva, &McboIva, &MlblCuit, &FmskCuit});
    putInRow({&MlblTipoMovimiento, &McboTipoMovimiento, &MlblConcepto, &FmskConcepto, &ScmdAyuConcepto,
              &FtxtNombreConcepto});
    putInRow({&MlblAgrupacion, &McboAgrupacion, &MlblMoneda, &FintMoneda, &FtxtMoneda, &ScmdAyuMoneda});
    putInRow({&MlblCambio, &FdblCambio, &ScmdCambios, &MlblLetra, &FtxtLetra});
    putInRow({&MlblSucursal, &FintSucursal, &MlblComprobante, &FintComprobante});
    putInRow({&MlblFechaEmision, &FmskFechaEmision, &MlblFechaVencimiento, &FmskFechaVencimiento,
              &MlblFechaIva, &Fmskfechaiva});
    putInRow({&MlblReferencia, &FtxtReferencia});
    putInRow({&MlblDetalle, &FmemDetalle});
    putInRow({&MlblPorcentajeIva, &FdblPorcentajeIva, &MlblIvaImporte, &Fdbliva});
    putInRow({&MlblTotal, &FdblTotalesGenNeto, &MlblTotalMoneda, &FdblTotalesGenNetoMoneda});
    putInRow({&ftxtprimerfoco, &ScmdGrabar, &ScmdRehacer, &ScmdSalir});

    onActivate = [this] { Form_Activate(); };
    onKeyDown = [this](int& k, int shift) { Form_KeyDown(k, shift); };
    ScmdSalir.onClick = [this] { ScmdSalir_Click(); };
    ScmdRehacer.onClick = [this] { ScmdRehacer_Click(); };
    ScmdCambios.onClick = [this] { ScmdCambios_Click(); };
    ScmdGrabar.onClick = [this] { SCMDGrabar_Click(); };
    ConectarEncabezado();
    ScmdAyuCuenta.onClick = [this] { ScmdAyuCuenta_Click(); };
    ScmdAyuConcepto.onClick = [this] { ScmdAyuConcepto_Click(); };
    ScmdAyuMoneda.onClick = [this] { ScmdAyuMoneda_Click(); };
    // This and the next handlers store what a field holds as the focus enters, before the user
    // changes it. An empty number reads as 0 through atoi and atol.
    FintUenCuenta.onGotFocus = [this] {
        UenCuentaAnterior = static_cast<std::int16_t>(std::atoi(FintUenCuenta.value().c_str()));
    };
    FintCodigoCuenta.onGotFocus = [this] {
        CodigoCuentaAnterior = static_cast<std::int32_t>(std::atol(FintCodigoCuenta.value().c_str()));
    };
    FmskConcepto.onGotFocus = [this] { ConceptoAnterior = FmskConcepto.unFmtText(); };
    FdblCambio.onGotFocus = [this] { CambioAnterior = FdblCambio.value(); };
    McboTipoMovimiento.onGotFocus = [this] {
        // This is the position in the list, not the item's data: "Factura" is stored as 0 although
        // its data is 1.
        TipoMovimientoAnterior = static_cast<std::int16_t>(McboTipoMovimiento.listIndex());
    };
}

// Covers a form destroyed without going through "Salir". After a normal exit ClaveBloqueo is
// already empty, since Liberar clears it.
IEMFRMAjustesIva::~IEMFRMAjustesIva() {
    forms::LiberarBloqueoAlDescargar(s_, kTablaBloqueo, ClaveBloqueo);
}

// The properties shared by openings are tried first, then the two parts of the voucher's key,
// where an empty value counts as 0. An unknown name returns false.
bool IEMFRMAjustesIva::AsignarPropiedad(const std::string& nombre, const db::Value& v) {
    // A first activation that is no flag reads as false here.
    if (AsignarPropiedadApertura(nombre, v, true)) return true;
    if (nombre == "GI_Cla_CAR_SUCURSAL")
        GI_Cla_CAR_SUCURSAL = v.isEmpty() ? std::int16_t{0} : v.toInt16();
    else if (nombre == "GL_Cla_CAR_COMPROBA")
        GL_Cla_CAR_COMPROBA = v.isEmpty() ? 0 : v.toInt32();
    else
        return false;
    return true;
}

std::int16_t IEMFRMAjustesIva::MonedaPesos() {
    return treasury::ParametroIE(s_, "PAR_GEN_MONEDAPESOS").toInt16();
}

void IEMFRMAjustesIva::Enfocar(ui::Control& control) {
    // Nothing happens while the form is hidden, which Form_Activate relies on when loading has
    // already closed it, or when the control already has the focus.
    if (isVisible() && !forms::EsControlActivo(*this, control)) control.setFocus();
}

// Through the first-focus target under the error state: the field left behind runs no check.
void IEMFRMAjustesIva::EnfocarEntrada() {
    if (!isVisible()) return;
    forms::ActivarEstadoError(*this, McboAjustede, &ftxtprimerfoco, nullptr, forms::SolapasVacias);
    forms::DesactivarEstadoError(*this, McboAjustede, nullptr, forms::SolapasVacias);
}

// ---- first activation

void IEMFRMAjustesIva::Form_Activate() {
    // Returning to the window activates it again; without this test an entry in progress would be
    // reset or the voucher reloaded.
    if (!primeractivacion) return;
    primeractivacion = false;
    try {
        SfrmFondo.refresh();
        forms::MostrarMensajeEstado(host(), "Un momento por favor. Cargando los datos ...");
        // The value is kept because ScmdSalir_Click has to hand it back to LiberarFormulario.
        fare = forms::RegistrarFormulario(*this);
        forms::ArmarOrdenTabulacion(*this);
        // A reopened instance may still hold record sets from its last use.
        CerrarCursores();
        // 1 enters a new adjustment, 3 deletes a stored one and 4 only shows it. With another
        // value the form opens without loading data.
        switch (Action) {
            case 1:
                setCaption("Ingreso de Ajuste de Iva");
                ValoresIniciales();
                ProponerCuenta();
                break;
            case 3:
                setCaption("Eliminación de Ajuste de Iva");
                // Hidden before the loading: a refused lock leaves through "Salir", which shows the
                // buttons again for the next opening of the kept instance.
                ScmdRehacer.setVisible(false);
                LlenarForm();
                break;
            case 4:
                setCaption("Consulta de Ajuste de Iva");
                forms::CerrarConEscape(ScmdSalir);
                ScmdGrabar.setVisible(false);
                ScmdRehacer.setVisible(false);
                LlenarForm();
                break;
            default:
                break;
        }
        setMousePointer(ui::MousePointer::Default);
        forms::MostrarMensajeEstado(host());
        // The focus is placed last, once loading has settled which controls are enabled. If a
        // refused lock made LlenarForm leave, the form is hidden by now and Enfocar does nothing.
        if (Action == 1)
            EnfocarEntrada();
        else if (Action == 3 || Action == 4)
            Enfocar(ScmdSalir);
    } catch (const std::exception& e) {
        setMousePointer(ui::MousePointer::Default);
        forms::MostrarError(host(), e);
    }
}

// The entry's initial values: the work date, the first open VAT period, pesos at 1, the voucher's
// UEN, "Compras" and "Factura", no key.
void IEMFRMAjustesIva::ValoresIniciales() {
    // The parameters are loaded first, because the VAT period and the peso currency below are read
    // from them.
    treasury::IECargarParametros(s_);
    UenComprobante = s_.GLO_UenProceso;
    std::string trabajo = s_.GLO_FechaResto.yyyymmdd();
    forms::CMAsignaControl(*this, FmskFechaTrabajo, false, "AAAAMMDD", trabajo);
    Fmskfechaiva.setUnFmtText(
        business::PeriodoIvaNuevo(treasury::ParametroIE(s_, "PAR_GEN_ANIOMESIVACOMPRAS"), s_.GLO_FechaResto));
    MonedaActual = MonedaPesos();
    FintMoneda.setValue(std::to_string(MonedaActual));
    FtxtMoneda.setText(treasury::ObtenerDenominacionMoneda(s_, MonedaActual));
    FdblCambio.setValue("1");
    // The rate is fixed at 1 while the currency is pesos, so it cannot be typed.
    FdblCambio.setEnabled(false);
    FintUenCompro.setValue(std::to_string(UenComprobante));
    LlenarCampo(3, &FtxtUenNombre);
    CargarComboIva();
    // The list is filled but nothing is chosen, so the entry starts without a VAT condition.
    McboIva.setListIndex(-1);
    McboIva.setText("");
    // Chosen by the item's data, so it does not depend on the order in which the items were added.
    McboAjustede.setListIndex(McboAjustede.findItemData(ajustede::Compras));
    AjusteDeActual = 0;
    McboTipoMovimiento.setListIndex(0);
    TipoMovimientoAnterior = 0;
    UenCuentaAnterior = 0;
    CodigoCuentaAnterior = 0;
    // This is the key AbrirAjustesIva hands back to the caller, so after a reset it is 0 and 0
    // rather than an earlier voucher's.
    GI_Cla_CAR_SUCURSAL = 0;
    GL_Cla_CAR_COMPROBA = 0;
}

// ---- a stored adjustment (modes 3 and 4)

void IEMFRMAjustesIva::AbrirMaestro(std::int16_t sucursal, std::int32_t idComprobante) {
    TablaMaestro = kTablaBloqueo;
    // Dropped before opening, so an opening that yields nothing leaves a null pointer, which
    // LlenarForm tests for, instead of the previous voucher.
    PR_Mae_ComprobTerceros.reset();
    treasury::AbrirComprobanteTerceros(s_, sucursal, idComprobante, PR_Mae_ComprobTerceros);
}

// Loads in dependency order: the voucher gives the type and code for the second lookup and the
// document for the third. If either lookup finds nothing, a message is shown and the method
// returns before filling a field or taking a lock, with the form still open.
void IEMFRMAjustesIva::LlenarForm() {
    AbrirMaestro(GI_Cla_CAR_SUCURSAL, GL_Cla_CAR_COMPROBA);
    // A key of no stored row leaves the header as it is: no message, no lock.
    if (!PR_Mae_ComprobTerceros || PR_Mae_ComprobTerceros->eof()) return;
    const db::RecordSet& rs = *PR_Mae_ComprobTerceros;
    UenComprobante = rs["TCE_SUCURSAL"].isNull() ? s_.GLO_UenProceso : rs["TCE_SUCURSAL"].toInt16();
    TipoComprobante = texto(rs["TCE_TIPOCONCTACTE"]);
    // The default has to be in place before the lookup below, which searches by type and code
    // together.
    if (TipoComprobante.empty()) TipoComprobante = kTipoAjusteCompras;
    CodigoComprobante = texto(rs["TCE_CONCEPTOCTACTE"]);
    const auto falta = [this](const std::string& mensaje) {
        host().msgBox(mensaje, ui::msg::Critical, "Mensaje de Error");
        // The activation set a waiting message in the status line; it is taken down here, as the
        // user is now to read the error.
        setMousePointer(ui::MousePointer::Default);
        forms::MostrarMensajeEstado(host());
    };
    RsCodComprobante.reset();
    treasury::AbrirCodComprobante(s_, TipoComprobante, CodigoComprobante, RsCodComprobante);
    if (!RsCodComprobante || RsCodComprobante->eof()) {
        falta("Codigo de Comprobante Inexistente: " + CodigoComprobante);
        return;
    }
    DocContable = texto(rs["TCE_CODDOCCONTABLE"]);
    RsDocContable.reset();
    treasury::AbrirDocContable(s_, UenComprobante, DocContable, RsDocContable);
    if (!RsDocContable || RsDocContable->eof()) {
        falta("Documento Contable Inexistente: " + DocContable);
        return;
    }
    LlenarEncabezado();
    LlenarCuerpo();
    // Emptied before the attempt, so after a refused lock Liberar and the destructor find no key
    // and leave the other holder's lock alone.
    ClaveBloqueo.clear();
    // Consultation stops here: it only reads, so it neither takes a lock nor is refused because of
    // one.
    if (Action != 2 && Action != 3) return;
    const std::string tarea = Action == 3 ? "Eliminacion de Ajuste de Iva" : "Modificacion de Ajuste de Iva";
    // The key follows the stored row, with a null TCE_SUCURSAL taken as 0, whereas UenComprobante
    // above falls back to GLO_UenProceso.
    const std::string clave = data::ClaveBloqueoComprobanteTerceros(
        rs["TCE_SUCURSAL"].isNull() ? 0 : rs["TCE_SUCURSAL"].toInt16(), rs["TCE_IDCOMPROBANTE"].toInt32Or(0));
    if (data::IEBloquearReg(s_, data::kBaseDeDatos, kTablaBloqueo, clave, tarea)) {
        // Stored only once the lock is granted; a non-empty ClaveBloqueo means that this form must
        // release it.
        ClaveBloqueo = clave;
        return;
    }
    // Refused: the form leaves at once; the other holder's lock is not ours to release.
    setMousePointer(ui::MousePointer::Default);
    forms::MostrarMensajeEstado(host());
    ScmdSalir_Click();
}

void IEMFRMAjustesIva::LlenarEncabezado() {
    data::Recordset* r = &PR_Mae_ComprobTerceros;
    for (int campo : {1, 2, 3, 4, 16, 17, 18, 19}) LlenarCampo(campo, nullptr, r);
    // Loading the list and setting -1 leave no VAT condition chosen, so a field that selects one
    // has to be filled after this point, in the loops below.
    CargarComboIva();
    McboIva.setListIndex(-1);
    for (int campo : {5, 6, 7, 8, 9}) LlenarCampo(campo, nullptr, r);
    CodigoPostalCuenta = (*PR_Mae_ComprobTerceros)["TCE_CODPOSTAL"].toInt32Or(0);
    for (int campo : {10, 11, 13, 14, 15, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31})
        LlenarCampo(campo, nullptr, r);
    // A stored voucher's header is not editable in this form, so its controls are disabled
    // together; HabilitarEncabezado turns them on again for the next use.
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &McboAjustede, &McboTipoMovimiento, &FmskConcepto, &ScmdAyuConcepto, &FintUenCuenta,
             &FintCodigoCuenta, &ScmdAyuCuenta, &McboIva, &McboAgrupacion, &FintMoneda, &ScmdAyuMoneda,
             &FdblCambio, &FtxtLetra, &FintSucursal, &FintComprobante, &FmskFechaEmision,
             &FmskFechaVencimiento, &FtxtReferencia})
        c->setEnabled(false);
    // The detail stays scrollable.
    FmemDetalle.setReadOnly(true);
}

// Errors are shown here and do not reach LlenarForm, which goes on to the lock even if an amount
// could not be filled.
void IEMFRMAjustesIva::LlenarCuerpo() {
    try {
        for (int campo = 32; campo <= 36; ++campo) LlenarCampo(campo, nullptr, &PR_Mae_ComprobTerceros);
        // For a deletion (3) or a consultation (4) this is false, so the percentage and the amount
        // can be seen but not changed.
        const bool editable = Action == 1 || Action == 2;
        Fdbliva.setEnabled(editable);
        FdblPorcentajeIva.setEnabled(editable);
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e, "LlenarCuerpo - ");
    }
}

// ---- the entry state, resetting and starting over

void IEMFRMAjustesIva::HabilitarEncabezado() {
    try {
        for (ui::Control* c : std::initializer_list<ui::Control*>{
                 &McboAjustede,   &McboTipoMovimiento, &FmskConcepto,      &ScmdAyuConcepto,
                 &FintUenCuenta,  &FintCodigoCuenta,   &ScmdAyuCuenta,     &McboAgrupacion,
                 &FintMoneda,     &ScmdAyuMoneda,      &FdblCambio,        &FtxtLetra,
                 &FintSucursal,   &FintComprobante,    &FmskFechaEmision,  &FmskFechaVencimiento,
                 &FtxtReferencia, &FmemDetalle,        &FdblPorcentajeIva, &Fdbliva})
            c->setEnabled(true);
        FmemDetalle.setReadOnly(false);
        // The VAT condition stays disabled even in an entry; it is not for the user to pick.
        McboIva.setEnabled(false);
        FintUenCompro.setValue("0");
        FtxtUenNombre.setText("");
        McboAjustede.setListIndex(0);
        McboTipoMovimiento.setListIndex(0);
        TipoMovimientoAnterior = 0;
        FmskConcepto.setUnFmtText("");
        FtxtNombreConcepto.setText("");
        FintUenCuenta.setValue("0");
        FintCodigoCuenta.setValue("0");
        for (ui::TextBox* t : {&FtxtNombreCuenta, &FtxtDomicilio, &FtxtCodigoPostal, &FtxtLocalidad})
            t->setText("");
        // The postal code is also held outside the controls, so clearing the text boxes is not
        // enough.
        CodigoPostalCuenta = 0;
        for (ui::ComboBox* c : {&McboIva, &McboAgrupacion}) {
            c->clear();
            c->setListIndex(-1);
            c->setText("");
        }
        FmskCuit.setUnFmtText("");
        FintMoneda.setValue("0");
        FtxtMoneda.setText("");
        FdblCambio.setValue("1");
        FtxtLetra.setText("A");
        FintSucursal.setValue("0");
        FintComprobante.setValue("0");
        FmskFechaEmision.setUnFmtText("");
        FmskFechaVencimiento.setUnFmtText("");
        FtxtReferencia.setText("");
        FmemDetalle.setText("");
        for (ui::DecimalBox* d :
             {&FdblPorcentajeIva, &Fdbliva, &FdblTotalesGenNeto, &FdblTotalesGenNetoMoneda})
            d->setValue("0");
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e, "HabilitarEncabezado - ");
    }
}

// Enables the two inputs besides zeroing them, because a stored voucher may have left them
// disabled.
void IEMFRMAjustesIva::LimpiarImportesIva() {
    FdblPorcentajeIva.setEnabled(true);
    Fdbliva.setEnabled(true);
    for (ui::DecimalBox* d : {&FdblPorcentajeIva, &Fdbliva, &FdblTotalesGenNeto, &FdblTotalesGenNetoMoneda})
        d->setValue("0");
}

// An empty key means no lock is held, so repeated calls are harmless. The key is cleared only
// after the release returns; if that throws, it remains for the destructor to try again.
void IEMFRMAjustesIva::Liberar() {
    if (ClaveBloqueo.empty()) return;
    data::IEDesbloquearReg(s_, data::kBaseDeDatos, kTablaBloqueo, ClaveBloqueo);
    ClaveBloqueo.clear();
}

// Clearing has to come before ValoresIniciales: in the opposite order HabilitarEncabezado would
// wipe the work UEN, the currency and the VAT list just set. The lock is released before its key
// is cleared.
void IEMFRMAjustesIva::Reinicializar() {
    try {
        treasury::IECargarParametros(s_);
        HabilitarEncabezado();
        LimpiarImportesIva();
        SfrmFondo.refresh();
        Liberar();
        CerrarCursores();
        ValoresIniciales();
        TablaMaestro.clear();
        ClaveBloqueo.clear();
        // Replaced by an empty value so that no authorization data of the previous voucher passes
        // to the next one.
        CAEAjuste = CAEAutorizado{};
        // Saved or given up: nothing typed is left for an Escape to lose.
        inputSettled();
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e);
    }
}

void IEMFRMAjustesIva::ScmdRehacer_Click() {
    // Starting over makes sense only for an entry; in the other modes it would wipe the stored
    // voucher from view.
    if (Action != 1) return;
    Reinicializar();
    EnfocarEntrada();
}

// Resets the pointers to null, which is what the tests made after an opening rely on.
void IEMFRMAjustesIva::CerrarCursores() {
    for (data::Recordset* rs :
         {&PR_Mae_ComprobTerceros, &RsCuenta, &RsDocContable, &RsNumeracionComprobante, &RsCodComprobante,
          &RsCodComprobanteSuc, &RsCodigoPostal, &RsCondicionIva, &RsMoneda})
        rs->reset();
}

// ---- keys and leaving

void IEMFRMAjustesIva::Form_KeyDown(int& tecla, int) {
    try {
        if (tecla == ui::keys::Return) {
            // Enter moves on to the next control, and `tecla` is passed by reference so the call
            // can change the key.
            forms::EnfocarControlSiguiente(tecla, *this);
        } else if (tecla == ui::keys::Escape) {
            // A step back takes the Escape; from the first field (a cleared form after its save
            // among them) there is none, and the Escape closes the window.
            ui::Control* antes = activeControl();
            forms::EnfocarControlAnterior(*this, nullptr, forms::SolapasVacias);
            // Whether a step back took place is judged by the active control having changed. If it
            // did, the key is set to 0 so that the same Escape does not also close the window.
            if (activeControl() != antes)
                tecla = 0;
            else if (forms::EsEstadoEsc(*this))
                forms::DesactivarEstadoEsc(*this);
        }
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e);
    }
}

// The controls are restored before hiding, because the instance may be shown again in another
// mode. LlenarForm also comes here after a refused lock, with an empty ClaveBloqueo, and then
// Liberar releases nothing.
void IEMFRMAjustesIva::ScmdSalir_Click() {
    try {
        HabilitarEncabezado();
        LimpiarImportesIva();
        // A deletion or a consultation hides one or both of these buttons, and an entry needs them
        // back.
        for (ui::Button* b : {&ScmdGrabar, &ScmdRehacer}) {
            b->setVisible(true);
            b->setEnabled(true);
        }
        Liberar();
        forms::LiberarFormulario(fare, *this);
        CerrarCursores();
        hide();
        // The caller's background frame is redrawn if there is one. Its name is looked up in two
        // spellings, and a control that is not a container is skipped.
        if (TABLA) {
            ui::Control* fondo = TABLA->findControl("SFRMFondo");
            if (!fondo) fondo = TABLA->findControl("SfrmFondo");
            if (auto* marco = dynamic_cast<ui::Container*>(fondo)) marco->refresh();
        }
        // The caller is not owned here, so the pointer is dropped rather than kept until a later
        // opening.
        TABLA = nullptr;
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e);
    }
}

// ---- the registry's opener

void AbrirAjustesIva(forms::Apertura& a) {
    IEMFRMAjustesIva f(a.sesion);
    for (const auto& [nombre, valor] : a.propiedades) f.AsignarPropiedad(nombre, valor);
    f.TABLA = a.llamador;
    f.showModal();
    a.resultado["GI_Cla_CAR_SUCURSAL"] = db::Value(f.GI_Cla_CAR_SUCURSAL);
    a.resultado["GL_Cla_CAR_COMPROBA"] = db::Value(f.GL_Cla_CAR_COMPROBA);
    f.unload();
}

}  // namespace accounts
