/*
 * Builds the bank voucher screen, loads it on its first activation according to Action, and takes
 * it back to a blank state. Action 1 goes through ValoresNuevoComprobante; 3 and 4 go through
 * LlenarForm, which reads the stored row by its key, then its references, then the fields, and for
 * a deletion asks for a lock. The recordsets, ClaveBloqueo and primeractivacion are shared by
 * these paths, so each load starts from closed recordsets. Every way out through ScmdSalir_Click
 * resets the screen, gives back the lock and hides the form last.
 */
#include "treasury/bank_voucher/IEMFRMFacturaBancos.h"

#include "business/ValidacionesComprobante.h"
#include "data/Bloqueos.h"
#include "documents/FormularioDocumento.h"
#include "forms/RegistroFormulario.h"
#include "forms/Validacion.h"
#include "forms/ValorControl.h"
#include "security/Permisos.h"
#include "treasury/library/GrillaCambiosMonedas.h"
#include "treasury/library/Impuestos.h"
#include "treasury/library/Parametros.h"
#include "treasury/library/TablasReferencia.h"

#include <algorithm>
#include <initializer_list>

namespace treasury::bank_voucher {

namespace {

// Names the table both when the lock is taken and when it is given back; the two must agree or the
// lock would stay behind. AbrirMaestro also records it as TablaMaestro.
constexpr const char* kTablaBloqueo = "IETERCEROSCOM";
constexpr const char* kTipo = "MB";
constexpr const char* kTarea = "Eliminacion de Comprobante Bancario";

// Wide enough for the longest row of captions and fields, within a 1024-pixel screen.
constexpr int kAnchoFormulario = 12600;

std::string texto(const db::Value& v) {
    return v.toText();
}

}  // namespace

// Only lays out and wires the form. The voucher is loaded later, in Form_Activate, because the
// caller sets Action and the key on the finished object.
IEMFRMFacturaBancos::IEMFRMFacturaBancos(data::Session& s)
    : forms::Formulario(s.host, "IEMFRMFacturaBancos"), s_(s) {
    Disenar();
    ConectarGrilla();
    ConectarEventos();
}

// Covers a form destroyed without leaving through ScmdSalir_Click; after a normal exit
// ClaveBloqueo is already empty here.
IEMFRMFacturaBancos::~IEMFRMFacturaBancos() {
    forms::LiberarBloqueoAlDescargar(s_, kTablaBloqueo, ClaveBloqueo);
}

// Runs once per object, so whatever a mode hides, disables or empties later has to be restored by
// ScmdSalir_Click or Reinicializar, not here.
void IEMFRMFacturaBancos::Disenar() {
    setCaption("Comprobantes Bancarios");
    // Lets the form see Enter and Escape before the focused control does; Form_KeyDown depends on
    // it.
    setKeyPreview(true);
    // The first focus goes through it to the first field; it is never drawn.
    ftxtprimerfoco.setFocusStop(true);
    ftxtprimerfoco.setTabStop(false);
    MlblFechaTrabajo.setCaption("Fecha : ");
    MlblUen.setCaption("U.E.N. :");
    MlblOrden.setCaption("Orden :");
    MlblFacturaa.setCaption("Comprobante a :");
    // The only choice. ValoresNuevoComprobante finds it by its item data 1 and then disables the
    // combo.
    McboFacturaa.addItem("Bancos", 1);
    MlblTipoMovimiento.setCaption("Tipo Movimiento :");
    // The item data is the movement class; the position matters too, since a new voucher selects
    // index 0, which is Factura.
    McboTipoMovimiento.addItem("Factura", movimiento::Factura);
    McboTipoMovimiento.addItem("Nota de Crédito", movimiento::NotaCredito);
    McboTipoMovimiento.addItem("Nota de Débito", movimiento::NotaDebito);
    MlblConcepto.setCaption("Concepto Bancario:");
    MlblBanco.setCaption("Banco :");
    // 32767 is the largest std::int16_t, the type that bank and branch codes have in this code.
    FintBanco.setRange("0", "32767");
    MlblCuentaBanco.setCaption("Cuenta :");
    FtxtCuentaBanco.setMaxLength(20);
    MlblDomicilio.setCaption("Domicilio :");
    FtxtDomicilio.setMaxLength(255);
    MlblLocalidad.setCaption("Localidad:");
    FtxtCodigoPostal.setMaxLength(8);
    MlblIva.setCaption("Iva :");
    MlblCuit.setCaption("Cuit :");
    MlblCambio.setCaption("Cambio:");
    ScmdCambios.setCaption("Cot.");
    MlblLetra.setCaption("Letra:   ");
    FtxtLetra.setMaxLength(1);
    // Both cases of the four letters are listed, so a further letter needs both entries as well.
    FtxtLetra.setAllowedChars("ABCTabct");
    MlblSucursal.setCaption("Sucursal:");
    FintSucursal.setRange("0", "32767");
    MlblComprobante.setCaption("Número:");
    FtxtComprobante.setMaxLength(20);
    MlblFechaEmision.setCaption("Emisión: ");
    MlblFechaVencimiento.setCaption("Vencimiento:");
    MlblReferencia.setCaption("Referencia :");
    FtxtReferencia.setMaxLength(50);
    MlblDesglose.setCaption("Desglose :");
    // ValoresNuevoComprobante selects index 0, so the entry without breakdown has to stay first.
    McboDesglose.addItem("1-Sin Desglose", 1);
    McboDesglose.addItem("2-Impositivo", 2);
    McboDesglose.addItem("3-Completo", 3);
    MlblSubtotal.setCaption("SubTotal:");
    MlblNoGravado.setCaption("NO Gravado:");
    MlblIvaCalculo.setCaption("IVA   Cálculo:");
    MlblIvaImporte.setCaption("&IVA:");
    MlblIvaRni.setCaption("Acrec. IVA:");
    MlblIvaPercep.setCaption("IVA Perc.:");
    MlblImpuestos.setCaption("Impuestos:");
    MlblIngBrutos.setCaption("I.Brutos:");
    MlblTotal.setCaption("Total:");
    MlblTotalMoneda.setCaption("Total Moneda:");
    MlblFechaIva.setCaption("Fecha IVA:");
    ScmdGrabar.setCaption("&Aceptar");
    ScmdRehacer.setCaption("&Rehacer");
    ScmdSalir.setCaption("&Salir");
    // The lookup buttons leave the tab chain, so Tab goes from one field to the next without
    // stopping on them.
    for (ui::Button* b : {&ScmdAyuConcepto, &ScmdAyuBanco, &ScmdAyuCuentaBanco, &ScmdAyuCodigoPostal}) {
        b->setCaption("...");
        b->setTabStop(false);
    }
    // The display fields never take input.
    for (ui::TextBox* t : {&FtxtUenNombre, &FtxtNombreConcepto, &FtxtBanco, &Ftxtnombrectabanco,
                           &FtxtLocalidad, &FtxtMoneda}) {
        t->setReadOnly(true);
        t->setTabStop(false);
    }
    // The boxes in this list are filled by code and become read-only below; ScmdCambios only loses
    // its tab stop and can still be clicked.
    for (ui::Control* c : std::initializer_list<ui::Control*>{&FmskFechaTrabajo, &FintUenCompro, &FintOrden,
                                                              &Fmskfechaiva, &ScmdCambios})
        c->setTabStop(false);
    FmskFechaTrabajo.setReadOnly(true);
    FintUenCompro.setReadOnly(true);
    FintOrden.setReadOnly(true);
    Fmskfechaiva.setReadOnly(true);
    // The exchange rate and the tax boxes refuse negative values, unlike the computed amounts
    // further down.
    FdblCambio.setRange("0", "9000000000");
    for (ui::DecimalBox* d : {&Fdbliva, &Fdblivarni, &Fdblivapercep, &Fdblimpuestos, &Fdblingbrutos})
        d->setRange("0", "9000000000");
    // The computed amounts may fall below zero (a line of the other side larger than the rest).
    for (ui::DecimalBox* d :
         {&FdblSubtotal, &fdblnogravado, &Fdblivacalculo, &FdblTotalesGenNeto, &FdblTotalesGenNetoMoneda}) {
        d->setRange("-9000000000", "9000000000");
        d->setReadOnly(true);
        d->setTabStop(false);
    }

    // The design's positions in twips: six rows above the grid, the totals and buttons below. A label
    // is at least as wide as its caption needs in the host's font, so that none is cut.
    setSize(kAnchoFormulario, 7350);
    // The frame covers the whole form, so its size has to follow the one given to setSize.
    SfrmFondo.setGeometry(0, 0, kAnchoFormulario, 7350);
    // Each call takes the top of a row, then its controls from left to right with their widths.
    // The header rows are 375 apart: 120, 495, 870, 1245, 1620, 1995 and 2370, which puts the grid
    // at 2745.
    documents::ColocarFila(120, {{&MlblFechaTrabajo, 700},
                                 {&FmskFechaTrabajo, 1250},
                                 {&MlblUen, 700},
                                 {&FintUenCompro, 450},
                                 {&FtxtUenNombre, 2000},
                                 {&MlblOrden, 650},
                                 {&FintOrden, 1000},
                                 {&MlblFacturaa, 1350},
                                 {&McboFacturaa, 1500}});
    documents::ColocarFila(495, {{&MlblTipoMovimiento, 1500},
                                 {&ftxtprimerfoco, 105},
                                 {&McboTipoMovimiento, 2100},
                                 {&MlblConcepto, 1700},
                                 {&FmskConcepto, 1150},
                                 {&ScmdAyuConcepto, 300},
                                 {&FtxtNombreConcepto, 3400}});
    documents::ColocarFila(870, {{&MlblBanco, 700},
                                 {&FintBanco, 600},
                                 {&ScmdAyuBanco, 300},
                                 {&FtxtBanco, 2800},
                                 {&MlblCuentaBanco, 750},
                                 {&FtxtCuentaBanco, 1300},
                                 {&ScmdAyuCuentaBanco, 300},
                                 {&Ftxtnombrectabanco, 3300}});
    documents::ColocarFila(1245, {{&MlblDomicilio, 950},
                                  {&FtxtDomicilio, 3600},
                                  {&MlblLocalidad, 850},
                                  {&FtxtCodigoPostal, 900},
                                  {&ScmdAyuCodigoPostal, 300},
                                  {&FtxtLocalidad, 2600}});
    documents::ColocarFila(1620, {{&MlblIva, 500},
                                  {&McboIva, 3600},
                                  {&MlblCuit, 550},
                                  {&FmskCuit, 1500},
                                  {&MlblCambio, 700},
                                  {&FtxtMoneda, 1700},
                                  {&FdblCambio, 1100},
                                  {&ScmdCambios, 500}});
    documents::ColocarFila(1995, {{&MlblLetra, 700},
                                  {&FtxtLetra, 350},
                                  {&MlblSucursal, 800},
                                  {&FintSucursal, 700},
                                  {&MlblComprobante, 750},
                                  {&FtxtComprobante, 1500},
                                  {&MlblFechaEmision, 850},
                                  {&FmskFechaEmision, 1250},
                                  {&MlblFechaVencimiento, 1050},
                                  {&FmskFechaVencimiento, 1250}});
    documents::ColocarFila(
        2370,
        {{&MlblReferencia, 1050}, {&FtxtReferencia, 5200}, {&MlblDesglose, 950}, {&McboDesglose, 2000}});
    // The frame starts at 90 and is 195 narrower than the form, which leaves 105 on the right. It
    // ends at 2745 + 2805 = 5550, so the totals row at 5625 clears it by 75.
    SfrmDCContabilidad.setGeometry(90, 2745, kAnchoFormulario - 195, 2805);
    // The grid is a child of its frame, so its position counts from the frame's corner, not the
    // form's.
    SsprDCContabilidad.setGeometry(0, 0, kAnchoFormulario - 195, 2805);
    // The widest row by its stated widths: they add up to 10850, which leaves 1750 of the 12600
    // for margins, gaps and captions that need more room. Check this sum before widening a field
    // here.
    documents::ColocarFila(5625, {{&MlblSubtotal, 850},
                                  {&FdblSubtotal, 1250},
                                  {&MlblNoGravado, 1050},
                                  {&fdblnogravado, 1250},
                                  {&MlblIvaCalculo, 1200},
                                  {&Fdblivacalculo, 1250},
                                  {&MlblIvaImporte, 500},
                                  {&Fdbliva, 1250},
                                  {&MlblIvaRni, 1000},
                                  {&Fdblivarni, 1250}});
    documents::ColocarFila(6000, {{&MlblIvaPercep, 850},
                                  {&Fdblivapercep, 1250},
                                  {&MlblImpuestos, 900},
                                  {&Fdblimpuestos, 1250},
                                  {&MlblIngBrutos, 750},
                                  {&Fdblingbrutos, 1250},
                                  {&MlblFechaIva, 900},
                                  {&Fmskfechaiva, 950},
                                  {&MlblTotal, 500},
                                  {&FdblTotalesGenNeto, 1300}});
    documents::ColocarFila(6450,
                           {{&ScmdGrabar, 1100},
                            {&ScmdRehacer, 1100},
                            {&MlblTotalMoneda, 1200},
                            {&FdblTotalesGenNetoMoneda, 1300},
                            {&ScmdSalir, 1100}},
                           375);

    // Tab order: the header top to bottom, the grid, the taxes, the buttons.
    int orden = 0;
    // The place in the list is the tab index: ftxtprimerfoco gets 0, the grid 18 and ScmdSalir 26.
    // A new input field must be inserted at its place on the screen, not appended.
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &ftxtprimerfoco, &McboFacturaa,    &McboTipoMovimiento, &FmskConcepto,
             &FintBanco,      &FtxtCuentaBanco, &FtxtDomicilio,      &FtxtCodigoPostal,
             &McboIva,        &FmskCuit,        &FdblCambio,         &FtxtLetra,
             &FintSucursal,   &FtxtComprobante, &FmskFechaEmision,   &FmskFechaVencimiento,
             &FtxtReferencia, &McboDesglose,    &SsprDCContabilidad, &Fdbliva,
             &Fdblivarni,     &Fdblivapercep,   &Fdblimpuestos,      &Fdblingbrutos,
             &ScmdGrabar,     &ScmdRehacer,     &ScmdSalir})
        c->setTabIndex(orden++);
}

void IEMFRMFacturaBancos::ConectarEventos() {
    onActivate = [this] { Form_Activate(); };
    onKeyDown = [this](int& tecla, int shift) { Form_KeyDown(tecla, shift); };
    ScmdSalir.onClick = [this] { ScmdSalir_Click(); };
    ScmdRehacer.onClick = [this] { ScmdRehacer_Click(); };
    ScmdGrabar.onClick = [this] { ScmdGrabar_Click(); };
    ScmdCambios.onClick = [this] { ScmdCambios_Click(); };
    // Closing the window runs the same handler as the button, so the lock release and the clean-up
    // are not bypassed.
    documents::SalirAlCerrar(*this, [this] { ScmdSalir_Click(); });
    // The field checks and the header lookups are wired by their own methods; this one wires just
    // the form's keys and activation and the four command buttons.
    ConectarValidacion();
    ConectarEncabezado();
}

// Lets a caller that knows the form only by name set its properties. The shared ones are tried
// first, then the two halves of the voucher's key, where null becomes 0. False means that the name
// is unknown; TABLA cannot be set through the key branches below.
bool IEMFRMFacturaBancos::AsignarPropiedad(const std::string& nombre, const db::Value& v) {
    if (AsignarPropiedadApertura(nombre, v)) return true;
    if (nombre == "GI_Cla_CAR_SUCURSAL")
        GI_Cla_CAR_SUCURSAL = v.isNull() ? 0 : v.toInt16();
    else if (nombre == "GL_Cla_CAR_COMPROBA")
        GL_Cla_CAR_COMPROBA = v.isNull() ? 0 : v.toInt32();
    else
        return false;
    return true;
}

void IEMFRMFacturaBancos::Enfocar(ui::Control& control) {
    if (!forms::EsControlActivo(*this, control)) control.setFocus();
}

// The VAT rates of tax 1 (item 1 the general rate, item 2 the RNI surcharge) and how the installation
// splits the RNI VAT (behaviour option 19, "1" when missing).
void IEMFRMFacturaBancos::LeerAlicuotas() {
    AlicuotaIvaGeneral = ObtenerPorcentajeImpuesto(s_, 1, 1);
    AlicuotaIvaRni = ObtenerAlicuotaImpuesto(s_, 1, 2);
    const std::string modo = permisos::ObtenerParametroComportamiento(s_, s_.GLO_CodigoUEN, 19);
    ModoIvaRni = modo.empty() ? "1" : modo;
}

// The event can come again whenever the window regains the focus, so the work is done only while
// primeractivacion is set. The caller sets it before each showing.
void IEMFRMFacturaBancos::Form_Activate() {
    if (!primeractivacion) return;
    forms::ConManejoError(host(), false, [&] {
        // Cleared before anything is loaded: an activation that arrives while a message box of the
        // load is open then returns at once instead of loading again.
        primeractivacion = false;
        NumeroPropuesto = 0;
        // The rates are read here and again in Reinicializar, so a voucher started with Rehacer
        // works with current values.
        LeerAlicuotas();
        SfrmFondo.refresh();
        forms::MostrarMensajeEstado(host(), "Un momento por favor. Cargando los datos ...");
        // The handle is kept in fare because ScmdSalir_Click needs it to undo the registration.
        fare = forms::RegistrarFormulario(*this);
        forms::AgregarSubArea(*this, fare, "SAR_SPRDCCONTAB");
        SsprDCContabilidad_InicializarSpread();
        forms::ArmarOrdenTabulacion(*this);
        // Has to come before the switch: both the new-voucher values and LlenarForm open
        // recordsets that this would close again.
        CerrarCursores();
        switch (Action) {
            case 1:
                setCaption("Ingreso de Comprobantes Bancarios");
                // Parameters come first, since ValoresNuevoComprobante takes the last closed VAT
                // period from them.
                IECargarParametros(s_);
                ValoresNuevoComprobante();
                // ValoresNuevoComprobante has just filled this combo; the selection is removed
                // afterwards so that no VAT condition is proposed.
                McboIva.setListIndex(-1);
                McboIva.setText("");
                McboTipoMovimiento.setListIndex(0);
                // 0 is none of the item data 1 to 3, so no movement type counts as already
                // handled.
                TipoMovimientoAnterior = 0;
                // A new voucher has no key yet; a value left by the caller or by an earlier
                // showing is dropped.
                GI_Cla_CAR_SUCURSAL = 0;
                GL_Cla_CAR_COMPROBA = 0;
                break;
            case 3:
                setCaption("Eliminación de Comprobantes Bancarios");
                LlenarForm();
                // ScmdRehacer_Click acts in mode 1 only, so its button is taken away for a stored
                // voucher.
                ScmdRehacer.setVisible(false);
                // Emptied after the load and disabled: for a stored voucher the breakdown is
                // neither shown nor chosen.
                McboDesglose.setListIndex(-1);
                McboDesglose.setText("");
                McboDesglose.setEnabled(false);
                break;
            case 4:
                setCaption("Consulta de Comprobantes Bancarios");
                // In the view Escape leaves the form; in the other modes Form_KeyDown uses it to
                // go back one field.
                forms::CerrarConEscape(ScmdSalir);
                LlenarForm();
                ScmdGrabar.setVisible(false);
                ScmdRehacer.setVisible(false);
                McboDesglose.setListIndex(-1);
                McboDesglose.setText("");
                McboDesglose.setEnabled(false);
                break;
            default:
                break;
        }
        // A missing voucher type or a refused deletion lock closed the form already.
        return documents::TerminarActivacion(*this, Action, ScmdSalir, [this] {
            // Both calls are needed in this order: the focus passes through ftxtprimerfoco and
            // rests on the movement type, the first field open to the user, since McboFacturaa is
            // fixed.
            Enfocar(ftxtprimerfoco);
            Enfocar(McboTipoMovimiento);
        });
    });
}

// What a new voucher starts from (activation in mode 1 and Reinicializar): type "MB" of the processing
// branch, the work date, the VAT period after the last closed one, the branch, the VAT conditions, the
// fixed "Bancos" and the breakdown without choice.
void IEMFRMFacturaBancos::ValoresNuevoComprobante() {
    // Type and branch are set first because the type lookup and the numbered fields below read
    // them.
    TipoComprobante = kTipo;
    SucursalComprobante = s_.GLO_UenProceso;
    std::string trabajo = s_.GLO_FechaResto.yyyymmdd();
    forms::CMAsignaControl(*this, FmskFechaTrabajo, false, "AAAAMMDD", trabajo);
    // Without a closed period the work date's month: the field's mask takes a month and a year only.
    Fmskfechaiva.setUnFmtText(
        business::PeriodoIvaNuevo(ParametroIE(s_, "PAR_GEN_ANIOMESIVACOMPRAS"), s_.GLO_FechaResto));
    // A missing type is reported, but the remaining defaults are still filled in.
    AbrirTipComprobante(s_, TipoComprobante, PR_Aux_TipComprobante);
    if (!data::TieneFila(&PR_Aux_TipComprobante))
        host().msgBox("Tipo de Comprobante Inexistente: " + TipoComprobante, ui::msg::Critical,
                      "Mensaje de Error");
    // Without a recordset LlenarCampo takes its values from the form's state and lookup rows, here
    // the branch and its name.
    LlenarCampo(2, &FintUenCompro);
    LlenarCampo(3, &FtxtUenNombre);
    LlenarComboIva();
    McboFacturaa.setListIndex(McboFacturaa.findItemData(1));
    McboFacturaa.setEnabled(false);
    // Closed here as well, because the first activation reaches this point without calling
    // TotalesEnCero.
    Fdblimpuestos.setEnabled(false);
    McboDesglose.setListIndex(0);
    McboDesglose.setEnabled(false);
}

// Loads in a fixed order: the stored row, the state taken from it, the reference rows, the header,
// the grid, and for a deletion the lock. Each early return leaves the later parts untouched.
void IEMFRMFacturaBancos::LlenarForm() {
    forms::ConManejoError(host(), false, [&] {
        if (Action != 3 && Action != 4) return true;
        AbrirMaestro(1, db::Value(GI_Cla_CAR_SUCURSAL), db::Value(GL_Cla_CAR_COMPROBA));
        // A voucher that is not there loads nothing and says nothing.
        if (!data::TieneFila(&PR_Mae_ComprobTerceros)) return true;
        const db::RecordSet& cabecera = *PR_Mae_ComprobTerceros;
        // Null columns get the values of a new voucher: the processing branch and, below, type
        // "MB".
        SucursalComprobante =
            cabecera["TCE_SUCURSAL"].isNull() ? s_.GLO_UenProceso : cabecera["TCE_SUCURSAL"].toInt16();
        TipoComprobante =
            cabecera["TCE_TIPOCONCTACTE"].isNull() ? kTipo : texto(cabecera["TCE_TIPOCONCTACTE"]);
        // Code and document must be set before the reference lookup, which searches by them and
        // fills the three recordsets passed along.
        CodigoComprobante = texto(cabecera["TCE_CONCEPTOCTACTE"]);
        DocContable = texto(cabecera["TCE_CODDOCCONTABLE"]);
        const documents::ReferenciaFaltante falta = documents::AbrirReferenciasDocumento(
            s_, *this,
            {SucursalComprobante, TipoComprobante, CodigoComprobante, DocContable, PR_Aux_TipComprobante,
             PR_Aux_CodComprobante, PR_Aux_DocContable});
        // A missing type closes the form; a missing code or document leaves it open and empty.
        if (falta == documents::ReferenciaFaltante::Tipo) ScmdSalir_Click();
        // Any missing reference ends the load before a field is filled or a lock requested.
        if (falta != documents::ReferenciaFaltante::Ninguna) return true;
        LlenarEncabezado();
        LlenarCuerpo();
        // Emptied before the attempt, so after a refusal neither LiberarBloqueo nor the destructor
        // holds a key to release.
        ClaveBloqueo.clear();
        if (Action == 3) {
            const std::string clave =
                data::ClaveBloqueoComprobanteTerceros(GI_Cla_CAR_SUCURSAL, GL_Cla_CAR_COMPROBA);
            // The key is kept only when the lock is ours: a refused one stays the other user's.
            if (!data::IEBloquearReg(s_, data::kBaseDeDatos, kTablaBloqueo, clave, kTarea)) {
                // The refusal ends the load midway, so the busy message set by Form_Activate is
                // removed here before the form closes. ScmdSalir_Click finds ClaveBloqueo empty
                // and leaves the other user's lock alone.
                setMousePointer(ui::MousePointer::Default);
                forms::MostrarMensajeEstado(host(), "");
                ScmdSalir_Click();
                return true;
            }
            ClaveBloqueo = clave;
        }
        return true;
    });
}

// The old row is dropped before the read, so with a null half of the key, or after a failed read,
// LlenarForm finds no row instead of the previous voucher. The mode argument is not used.
void IEMFRMFacturaBancos::AbrirMaestro(int, const db::Value& sucursal, const db::Value& idComprobante) {
    forms::ConManejoError(host(), false, [&] {
        TablaMaestro = kTablaBloqueo;
        PR_Mae_ComprobTerceros.reset();
        if (sucursal.isNull() || idComprobante.isNull()) return true;
        AbrirComprobanteTerceros(s_, sucursal.toInt16(), idComprobante.toInt32(), PR_Mae_ComprobTerceros);
        return true;
    });
}

// Can be called at any time, since an empty key means that no lock is held. The key is emptied
// after the release, so if the release throws, the key remains set.
void IEMFRMFacturaBancos::LiberarBloqueo() {
    if (ClaveBloqueo.empty()) return;
    data::IEDesbloquearReg(s_, data::kBaseDeDatos, kTablaBloqueo, ClaveBloqueo);
    ClaveBloqueo.clear();
}

// Takes a new voucher back to its starting state. The proposed number is compared before
// HabilitarEncabezado blanks the box: with 125 proposed and "125" shown NumeroPropuesto becomes 0,
// while with "130" typed over it stays 125.
void IEMFRMFacturaBancos::Reinicializar() {
    forms::ConManejoError(host(), false, [&] {
        // A number proposed and still shown is drawn again at the next focus on the number.
        if (NumeroPropuesto > 0 && FtxtComprobante.text() == std::to_string(NumeroPropuesto))
            NumeroPropuesto = 0;
        IECargarParametros(s_);
        // Forgets the last refusal, so the same mistake in the next voucher shows its message
        // again instead of just a beep.
        rechazado_.reset();
        // Must run before ValoresNuevoComprobante: it enables every header control, including
        // McboFacturaa, which has to end up disabled, and blanks the branch that is filled there.
        HabilitarEncabezado();
        HabilitarCuerpo();
        SfrmFondo.refresh();
        LiberarBloqueo();
        SsprDCContabilidad_InicializarSpread();
        // Closed before the new values are set, because ValoresNuevoComprobante opens the voucher
        // type's row, which has to stay open.
        CerrarCursores();
        ValoresNuevoComprobante();
        FintOrden.setValue("0");
        // The combo was refilled by ValoresNuevoComprobante, so its selection is removed again, as
        // on activation.
        McboIva.setListIndex(-1);
        McboIva.setText("");
        LeerAlicuotas();
        TablaMaestro.clear();
        return true;
    });
}

// Enables and blanks the header and sets the totals to 0. It does not fill in the defaults of a
// new voucher; ScmdSalir_Click uses it alone to leave a blank form behind.
void IEMFRMFacturaBancos::HabilitarEncabezado() {
    HabilitarControlesEncabezado(true);
    for (ui::IntegerBox* i : {&FintUenCompro, &FintOrden, &FintBanco, &FintSucursal}) i->setValue("0");
    for (ui::TextBox* t :
         {&FtxtUenNombre, &FtxtNombreConcepto, &FtxtBanco, &FtxtCuentaBanco, &Ftxtnombrectabanco,
          &FtxtDomicilio, &FtxtCodigoPostal, &FtxtLocalidad, &FtxtMoneda, &FtxtComprobante, &FtxtReferencia})
        t->setText("");
    for (ui::MaskBox* m : {&FmskConcepto, &FmskCuit, &FmskFechaEmision, &FmskFechaVencimiento})
        m->setText("");
    // The internal code belongs to the postal code just blanked; left as it was, it would still
    // point to the previous voucher's town.
    CodigoPostalInterno = 0;
    McboFacturaa.setListIndex(0);
    McboTipoMovimiento.setListIndex(0);
    // Removes the items too; LlenarComboIva brings them back when a new voucher starts.
    McboIva.clear();
    McboIva.setListIndex(-1);
    McboIva.setText("");
    // 1 is the neutral rate: an amount multiplied or divided by it does not change.
    FdblCambio.setValue("1");
    FtxtLetra.setText("A");
    TotalesEnCero();
}

// The header's input controls, enabled for a new voucher, disabled for a stored one.
void IEMFRMFacturaBancos::HabilitarControlesEncabezado(bool habilitar) {
    // McboDesglose and ScmdCambios are not in this list; the breakdown combo is switched by mode
    // in Form_Activate and ValoresNuevoComprobante.
    for (ui::Control* c : std::initializer_list<ui::Control*>{&McboFacturaa,
                                                              &McboTipoMovimiento,
                                                              &FmskConcepto,
                                                              &ScmdAyuConcepto,
                                                              &FintBanco,
                                                              &ScmdAyuBanco,
                                                              &FtxtCuentaBanco,
                                                              &ScmdAyuCuentaBanco,
                                                              &FtxtDomicilio,
                                                              &FtxtCodigoPostal,
                                                              &ScmdAyuCodigoPostal,
                                                              &McboIva,
                                                              &FmskCuit,
                                                              &FdblCambio,
                                                              &FtxtLetra,
                                                              &FintSucursal,
                                                              &FtxtComprobante,
                                                              &FmskFechaEmision,
                                                              &FmskFechaVencimiento,
                                                              &FtxtReferencia})
        c->setEnabled(habilitar);
}

// The ten totals at 0; the tax amounts typed open, the other taxes' closed.
void IEMFRMFacturaBancos::TotalesEnCero() {
    for (ui::DecimalBox* d :
         {&FdblSubtotal, &fdblnogravado, &Fdblivacalculo, &Fdbliva, &Fdblivarni, &Fdblivapercep,
          &Fdblimpuestos, &Fdblingbrutos, &FdblTotalesGenNeto, &FdblTotalesGenNetoMoneda})
        d->setValue("0");
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&Fdbliva, &Fdblivarni, &Fdblivapercep, &Fdblingbrutos})
        c->setEnabled(true);
    Fdblimpuestos.setEnabled(false);
}

// Drops the rows of all eleven recordsets, so nothing may use them afterwards without opening them
// again. A recordset added to the class has to be added here, or its old row would survive into
// the next voucher.
void IEMFRMFacturaBancos::CerrarCursores() {
    for (data::Recordset* rs :
         {&PR_Mae_ComprobTerceros, &PR_Det_DCContabilidad, &PR_Aux_TipComprobante, &PR_Aux_CodComprobante,
          &PR_Aux_CodComprobanteSuc, &PR_Aux_DocContable, &PR_Aux_CodigoPostal, &PR_Aux_Banco,
          &PR_Aux_BancoCuenta, &PR_Aux_ConContable, &PR_Aux_PlanCuenta})
        rs->reset();
}

// Leaves the object as if no voucher had been loaded, since hiding does not destroy it. The lock,
// the registration and the recordsets are given up before hide, which ends the modal showing and
// lets the caller go on.
void IEMFRMFacturaBancos::ScmdSalir_Click() {
    forms::ConManejoError(host(), false, [&] {
        HabilitarEncabezado();
        HabilitarCuerpo();
        // Undoes what modes 3 and 4 hid, so that a later showing in mode 1 has both buttons.
        for (ui::Button* b : {&ScmdGrabar, &ScmdRehacer}) {
            b->setVisible(true);
            b->setEnabled(true);
        }
        LiberarBloqueo();
        forms::LiberarFormulario(fare, *this);
        CerrarCursores();
        // Done while the form is still shown, before control returns to the caller.
        documents::RefrescarFondoLlamador(TABLA);
        hide();
        return true;
    });
}

void IEMFRMFacturaBancos::ScmdRehacer_Click() {
    forms::ConManejoError(host(), false, [&] {
        if (Action != 1) return true;
        Reinicializar();
        // The same two steps as at the end of the activation, so typing resumes at the movement
        // type.
        Enfocar(ftxtprimerfoco);
        Enfocar(McboTipoMovimiento);
        return true;
    });
}

// 13 is Enter, which moves to the next control, and 27 is Escape, which goes back one field. The
// key is passed by reference, so the helpers can change it before the focused control receives it.
void IEMFRMFacturaBancos::Form_KeyDown(int& tecla, int) {
    forms::ConManejoError(host(), false, [&] {
        if (tecla == 13) {
            forms::EnfocarControlSiguiente(tecla, *this);
        } else if (tecla == 27) {
            forms::RetrocederCampoConEscape(*this, tecla);
        }
        return true;
    });
}

// Without the permission for this button nothing opens. The rates are asked for the emission date
// as typed in the voucher, not for the work date.
void IEMFRMFacturaBancos::ScmdCambios_Click() {
    forms::ConManejoError(host(), false, [&] {
        if (!permisos::VerificarPermisoTransaccion(s_, s_.GLO_Subsistema, name(), "ScmdCambios", 0))
            return true;
        AbrirGrillaCambiosMonedasDelDia(s_, *this, FmskFechaEmision.text());
        return true;
    });
}

}  // namespace treasury::bank_voucher
