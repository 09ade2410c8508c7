/*
 * Builds and drives the window that records, deletes or shows the rejection of a cheque or coupon.
 * The constructor creates the layout and connects the handlers; the first activation then either
 * proposes the values of a new rejection or loads a stored one by branch and number. The value's
 * entry and exit are two instances of one structure, Lado, so their controls are created and
 * designed by shared code. Recordsets, lock keys and the loaded voucher type are members shared by
 * the steps, so the order of opening, filling and closing matters. Leaving hides the window after
 * giving back locks, registration and recordsets.
 */
#include "treasury/rejection/IEMFRMRechazosCheques.h"

#include "data/Bloqueos.h"
#include "documents/FormularioDocumento.h"
#include "documents/LectorDocumento.h"
#include "forms/RegistroFormulario.h"
#include "forms/Validacion.h"
#include "forms/ValorControl.h"
#include "treasury/library/DetalleCaratula.h"
#include "treasury/library/DocumentosCheque.h"
#include "treasury/library/GrillaCambiosMonedas.h"
#include "treasury/library/Lectura.h"
#include "treasury/library/LecturaCtaCte.h"
#include "treasury/library/Parametros.h"
#include "treasury/library/TablasReferencia.h"
#include "treasury/rejection/LectorRechazo.h"

#include <initializer_list>

namespace treasury::rejection {

namespace {

// The pattern handed to CMAsignaControl with a date. It has to agree with yyyymmdd(), which gives
// eight digits: year, month, day.
constexpr const char* kFecha = "AAAAMMDD";
// Taking a lock and giving it back must name the same base, table and key, so both sides use this
// constant.
constexpr const char* kBase = "BASE_DE_DATOS";
// The voucher type of this form. It is set at activation and on every restart, and a stored
// rejection has its references read against it.
constexpr const char* kTipo = "RZ";

}  // namespace

IEMFRMRechazosCheques::IEMFRMRechazosCheques(data::Session& s)
    : forms::Formulario(s.host, "IEMFRMRechazosCheques"), s_(s) {
    // The design runs before any handler is connected, so captions, ranges and initial states set
    // there cannot reach the form's own event code.
    Disenar();
    ConectarEventos();
}

IEMFRMRechazosCheques::~IEMFRMRechazosCheques() = default;

// Creates one side's controls inside marco and returns them bundled as a Lado. Most names are a
// base plus the side's suffix; those that come from n are used as given. The recordsets, field
// number and document column names are passed through untouched, so that later code can treat
// either side alike.
IEMFRMRechazosCheques::Lado IEMFRMRechazosCheques::lado(ui::Frame& marco, int primerCampo,
                                                        const char* afectacion, const char* sufijo,
                                                        const char* sucursalDoc, const char* caratulaDoc,
                                                        const char* entregadoDoc, data::Recordset& caratula,
                                                        data::Recordset& cuenta, data::Recordset& codigo,
                                                        data::Recordset& moneda, const NombresLado& n) {
    const std::string s(sufijo);
    // With a suffix "Ing", the base "FintSucursal" becomes "FintSucursalIng". A control's name
    // therefore depends on the suffix the caller passes, and changing that suffix renames most of
    // the side at once.
    auto nombre = [&](const char* base) { return std::string(base) + s; };
    auto etiqueta = [&](const char* base) -> ui::Label& { return addTo<ui::Label>(marco, nombre(base)); };
    auto texto = [&](const std::string& nom) -> ui::TextBox& { return addTo<ui::TextBox>(marco, nom); };
    auto entero = [&](const std::string& nom) -> ui::IntegerBox& {
        return addTo<ui::IntegerBox>(marco, nom);
    };
    auto fecha = [&](const std::string& nom) -> ui::MaskBox& {
        return addTo<ui::MaskBox>(marco, nom, "##/##/####");
    };
    // Voucher codes are typed in two parts, two positions and five, with the point supplied by the
    // mask. The document's code and the note's code share this shape.
    auto codigoComp = [&](const std::string& nom) -> ui::MaskBox& {
        return addTo<ui::MaskBox>(marco, nom, "AA.AAAAA");
    };
    auto boton = [&](const std::string& nom) -> ui::Button& { return addTo<ui::Button>(marco, nom); };
    ui::Label& etiquetaDocumento = etiqueta("MlblDocumento");
    ui::IntegerBox& sucursal = entero(nombre("FintSucursal"));
    ui::TextBox& nombreSucursal = texto(nombre("FtxtSucursal"));
    ui::TextBox& comprobante = texto(nombre("FtxtComprobante"));
    ui::MaskBox& fechaCar = fecha(nombre("FmskFechaCar"));
    ui::MaskBox& codComp = codigoComp(nombre("FmskCodComp"));
    ui::TextBox& nombreCodComp = texto(nombre("FtxtNombreCodComp"));
    ui::TextBox& referencia = texto(nombre("FtxtReferencia"));
    ui::Label& etiquetaCuenta = etiqueta("MlblCuenta");
    ui::IntegerBox& uenCuenta = entero(nombre("FintUenCuenta"));
    ui::IntegerBox& codigoCuenta = entero(nombre("FintCodigoCuenta"));
    ui::Button& ayudaCuenta = boton(nombre("ScmdAyuCuenta"));
    ui::TextBox& nombreCuenta = texto(n.nombreCuenta);
    ui::Label& etiquetaNota = etiqueta("MlblNota");
    ui::MaskBox& codNota = codigoComp(n.codNota);
    ui::Button& ayudaNota = boton(n.ayudaNota);
    ui::TextBox& nombreNota = texto(n.nombreNota);
    ui::Label& etiquetaAgrupacion = etiqueta("MlblAgrupacion");
    ui::ComboBox& agrupacion = addTo<ui::ComboBox>(marco, n.agrupacion);
    ui::Label& etiquetaDetalle = etiqueta("MlblDetalle");
    ui::TextBox& detalle = texto(n.detalle);
    ui::Label& etiquetaVencimiento = etiqueta("MlblVencimiento");
    ui::MaskBox& vencimiento = fecha(n.vencimiento);
    ui::Label& etiquetaMoneda = etiqueta("MlblMoneda");
    ui::IntegerBox& codigoMoneda = entero(n.codigoMoneda);
    ui::Button& ayudaMoneda = boton(n.ayudaMoneda);
    ui::TextBox& nombreMoneda = texto(n.nombreMoneda);
    // The rate has four decimals, like the amount it goes with.
    ui::DecimalBox& cambio = addTo<ui::DecimalBox>(marco, n.cambio, 4);
    ui::Label& etiquetaImporte = etiqueta("MlblImporte");
    // The note in its currency keeps the four decimals of a currency amount.
    ui::DecimalBox& importe = addTo<ui::DecimalBox>(marco, n.importe, 4);
    // The values are matched by position to the members of Lado. Several neighbours have the same
    // type, such as the four recordsets or the many text boxes, so two swapped entries would still
    // compile and would quietly cross two controls. A new member needs its value at the same place
    // here.
    return Lado{primerCampo,
                afectacion,
                sucursalDoc,
                caratulaDoc,
                entregadoDoc,
                caratula,
                cuenta,
                codigo,
                moneda,
                marco,
                etiquetaDocumento,
                sucursal,
                nombreSucursal,
                comprobante,
                fechaCar,
                codComp,
                nombreCodComp,
                referencia,
                etiquetaCuenta,
                uenCuenta,
                codigoCuenta,
                ayudaCuenta,
                nombreCuenta,
                etiquetaNota,
                codNota,
                ayudaNota,
                nombreNota,
                etiquetaAgrupacion,
                agrupacion,
                etiquetaDetalle,
                detalle,
                etiquetaVencimiento,
                vencimiento,
                etiquetaMoneda,
                codigoMoneda,
                ayudaMoneda,
                nombreMoneda,
                cambio,
                etiquetaImporte,
                importe};
}

// Gives a side its captions, widths and rows. It works on references to controls that lado() has
// already created, so it must run after both sides exist.
void IEMFRMRechazosCheques::DisenarLado(Lado& l) {
    // The side is recognised by the number of its first field: 25 makes it the entry side,
    // captioned "Ingresó por" and "Débito", and any other number the exit side, captioned "Salió
    // por" and "Crédito". If the field numbering changes, this test has to change with it.
    const bool ingreso = l.primerCampo == 25;
    l.etiquetaDocumento.setCaption(ingreso ? "Ingresó por :" : "Salió por :");
    l.etiquetaCuenta.setCaption("Cuenta :");
    l.etiquetaNota.setCaption(ingreso ? "Débito :" : "Crédito :");
    l.etiquetaAgrupacion.setCaption("Agrupación :");
    l.etiquetaDetalle.setCaption("Detalle :");
    l.etiquetaVencimiento.setCaption("Vencimiento :");
    l.etiquetaMoneda.setCaption("Moneda :");
    l.etiquetaImporte.setCaption("Importe :");
    for (ui::Button* b : {&l.ayudaCuenta, &l.ayudaNota, &l.ayudaMoneda}) {
        b->setCaption("...");
        b->setTabStop(false);
    }
    // These boxes show the name that belongs to a code typed beside them. They cannot be edited
    // and Tab skips them, so the keyboard goes from code to code.
    for (ui::TextBox* t :
         {&l.nombreSucursal, &l.nombreCodComp, &l.nombreCuenta, &l.nombreNota, &l.nombreMoneda}) {
        t->setReadOnly(true);
        t->setTabStop(false);
    }
    l.nombreSucursal.setWidthChars(16);
    l.nombreCodComp.setWidthChars(20);
    l.nombreCuenta.setWidthChars(24);
    l.nombreNota.setWidthChars(20);
    l.nombreMoneda.setWidthChars(12);
    l.referencia.setWidthChars(20);
    l.detalle.setWidthChars(30);
    l.comprobante.setWidthChars(10);
    // A grouping reads "### - " and its name in 20.
    l.agrupacion.setWidthChars(28);
    // The limits are given as text and are symmetric, so negative amounts are accepted too. The
    // amount is read-only for the user and is filled by code; the rate stays editable.
    l.importe.setRange("-9000000000", "9000000000");
    l.importe.setReadOnly(true);
    l.cambio.setRange("-9000000000", "9000000000");
    // Puts a list of controls on one row. The parameter type is spelled out because the pointers
    // are of different control classes and have to be converted to ui::Control*.
    auto fila = [](int n, std::initializer_list<ui::Control*> cs) {
        for (ui::Control* c : cs) c->setLayoutRow(n);
    };
    fila(1, {&l.etiquetaDocumento, &l.sucursal, &l.nombreSucursal, &l.comprobante, &l.fecha});
    fila(2, {&l.codComp, &l.nombreCodComp, &l.referencia});
    fila(3, {&l.etiquetaCuenta, &l.uenCuenta, &l.codigoCuenta, &l.ayudaCuenta, &l.nombreCuenta});
    fila(4, {&l.etiquetaNota, &l.codNota, &l.ayudaNota, &l.nombreNota, &l.etiquetaAgrupacion, &l.agrupacion});
    fila(5, {&l.etiquetaDetalle, &l.detalle, &l.etiquetaVencimiento, &l.vencimiento});
    fila(6, {&l.etiquetaMoneda, &l.codigoMoneda, &l.ayudaMoneda, &l.nombreMoneda, &l.cambio,
             &l.etiquetaImporte, &l.importe});
}

// Sets what does not depend on the action: captions, widths, read-only fields, rows and tab order.
// Form_Activate later changes the window title, the button captions and what is visible according
// to Action.
void IEMFRMRechazosCheques::Disenar() {
    setCaption("Ingreso de Rechazos de Cheques / Cupones");
    setKeyPreview(true);
    // This box is a resting place for the focus: code can move the focus to it, but Tab does not
    // stop there. Form_Activate and ScmdRehacer_Click use it before going to McboClaseValor.
    ftxtprimerfoco.setFocusStop(true);
    ftxtprimerfoco.setTabStop(false);
    MlblOperador.setCaption("Operador :");
    MlblCaja.setCaption("Caja :");
    MlblFechaCaja.setCaption("Fecha :");
    MlblUenRechazo.setCaption("U.E.N. :");
    MlblRechazo.setCaption("Rechazo :");
    MlblClaseValor.setCaption("Valor :");
    MlblBanco.setCaption("Banco :");
    MlblCheque.setCaption("Número :");
    MlblMoneda.setCaption("Moneda :");
    MlblTotalMoneda.setCaption("Total Moneda :");
    MlblCambio.setCaption("Cambio :");
    MlblTotalPesos.setCaption("Total $ :");
    MlblOrigencheque.setCaption("Origen :");
    MlblFechaIngreso.setCaption("Fecha Ingreso :");
    MlblComision.setCaption("Comisión :");
    MlblValoresTotal.setCaption("Total Rechazo :");
    MlblReferencia.setCaption("Referencia :");
    ScmdAyuBancos.setCaption("...");
    ScmdAyuCheques.setCaption("Chq / Cup");
    ScmdCambios.setCaption("Cot.");
    ScmdCambios.setTabStop(false);  // a click opens the rates: Enter and Tab go past it
    for (ui::Button* b : {&ScmdAyuBancos, &ScmdAyuCheques}) b->setTabStop(false);
    FtxtReferencia.setMaxLength(50);
    FtxtReferencia.setWidthChars(24);
    FtxtCheque.setMaxLength(30);
    FtxtEliminado.setWidthChars(24);
    FtxtEliminado.setForeColor(ui::rgb(192, 0, 0));
    FtxtOperador.setWidthChars(22);
    FtxtUenNombre.setWidthChars(18);
    FtxtNombreBanco.setWidthChars(22);
    Ftxtmonedacheque.setWidthChars(12);
    // These texts are results of lookups or session data, never typed, so they are read-only and
    // left out of the Tab path. The number, date and amount boxes below follow the same rule.
    for (ui::TextBox* t : {&FtxtOperador, &FtxtUenNombre, &FtxtEliminado, &FtxtNombreBanco, &Ftxtmonedacheque,
                           &FtxtOrigencheque, &Ftxtclasecheque}) {
        t->setReadOnly(true);
        t->setTabStop(false);
    }
    for (ui::IntegerBox* i : {&FintCaja, &FintUenRechazo, &FintRechazo, &FintMoneda}) {
        i->setReadOnly(true);
        i->setTabStop(false);
    }
    FmskFechaCaja.setReadOnly(true);
    FmskFechaCaja.setTabStop(false);
    for (ui::DecimalBox* d : {&FdblTotalMoneda, &FdblCambio, &FdblTotalPesos, &FdblValoresTotal}) {
        d->setReadOnly(true);
        d->setTabStop(false);
    }
    for (ui::DecimalBox* d : {&FdblTotalMoneda, &FdblTotalPesos, &FdblComision, &FdblValoresTotal,
                              &FdblCambio, &FdbldebcreCtaBan})
        d->setRange("-9000000000", "9000000000");
    // The commission keeps what is typed ("1e15", "abc" as well): the save names what it refuses, where a
    // box dropping keys would turn it into another amount.
    FdblComision.setFreeTyping(true);

    // Captions are indexed from zero, in the order of the tabs. The array must hold at least
    // solapa::Cantidad entries, because the loop reads that many; adding a tab means adding its
    // caption here.
    const char* titulos[] = {"Ingreso", "Salida", "Cuenta Bancaria", "Totales"};
    for (int t = 0; t < solapa::Cantidad; ++t) Stabsolapas.setTabCaption(t, titulos[t]);
    DisenarLado(LadoIngreso);
    DisenarLado(LadoSalida);
    MlblSucursalCtaBan.setCaption("Depósito :");
    MlblBoletaCtaBan.setCaption("Boleta :");
    MlblFechaCarCtaBan.setCaption("Fecha :");
    MlblBancoCtaBan.setCaption("Banco :");
    MlblCtaCteCtaBan.setCaption("Cuenta :");
    MlblVenCtaBan.setCaption("Vencimiento :");
    MlblMonedaCtaBan.setCaption("Moneda :");
    for (ui::TextBox* t : {&FtxtSucursalCtaBan, &FtxtBancoCtaBan, &FtxtDenCtaCteCtaBan, &FtxtMonedaCtaBan,
                           &FtxtdebcreCtaBan}) {
        t->setReadOnly(true);
        t->setTabStop(false);
    }
    FtxtDenCtaCteCtaBan.setWidthChars(24);
    FtxtSucursalCtaBan.setWidthChars(16);
    FtxtBoletaCtaBan.setWidthChars(10);
    FtxtCtaCteCtaBan.setWidthChars(12);
    FtxtMonedaCtaBan.setWidthChars(12);
    FtxtdebcreCtaBan.setWidthChars(10);
    McboClaseValor.setWidthChars(12);
    FtxtCheque.setWidthChars(14);
    FtxtBancoCtaBan.setWidthChars(20);
    FdbldebcreCtaBan.setReadOnly(true);
    MlblTotalesDebe.setCaption("Debe");
    MlblTotalesHaber.setCaption("Haber");
    MlblTotalesNeto.setCaption("Neto");
    MlblTotalesVarios.setCaption("Varios:");
    MlblTotalesDCCtaCte.setCaption("D/C Cta. Cte.:");
    MlblTotalesDCBancarios.setCaption("D/C Bancarios:");
    MlblTotalesComisiones.setCaption("Comisiones:");
    MlblTotalesGen.setCaption("Generales:");
    // The totals are shown and never typed. There is no Haber box for commissions, which is why
    // this list has fourteen boxes and not fifteen.
    for (ui::DecimalBox* d :
         {&FdblTotalesVariosDebe, &FdblTotalesVariosHaber, &FdblTotalesVariosNeto, &FdblTotalesDCCtaCteDebe,
          &FdblTotalesDCCtaCteHaber, &FdblTotalesDCCtaCteNeto, &FdblTotalesDCBancariosDebe,
          &FdblTotalesDCBancariosHaber, &FdblTotalesDCBancariosNeto, &FdblTotalesComisionesDebe,
          &FdblTotalesComisionesNeto, &FdblTotalesGenDebe, &FdblTotalesGenHaber, &FdblTotalesGenNeto}) {
        d->setRange("-9000000000", "9000000000");
        d->setReadOnly(true);
        d->setTabStop(false);
    }
    ScmdGrabar.setCaption("Grabar");
    ScmdRehacer.setCaption("Rehacer");
    ScmdObservaciones.setCaption("&Observaciones");
    ScmdSalir.setCaption("&Salir");

    // The same row helper as in DisenarLado, for the header, the deposit frame, the totals and the
    // buttons.
    auto fila = [](int n, std::initializer_list<ui::Control*> cs) {
        for (ui::Control* c : cs) c->setLayoutRow(n);
    };
    fila(1, {&MlblOperador, &ftxtprimerfoco, &FtxtOperador, &MlblCaja, &FintCaja, &MlblFechaCaja,
             &FmskFechaCaja});
    fila(2, {&MlblUenRechazo, &FintUenRechazo, &FtxtUenNombre, &MlblRechazo, &FintRechazo, &FtxtEliminado});
    fila(3, {&MlblClaseValor, &McboClaseValor, &MlblBanco, &FintBanco, &ScmdAyuBancos, &FtxtNombreBanco});
    fila(4,
         {&MlblCheque, &FtxtCheque, &ScmdAyuCheques, &MlblOrigencheque, &FtxtOrigencheque, &Ftxtclasecheque});
    fila(5, {&MlblMoneda, &FintMoneda, &Ftxtmonedacheque, &MlblTotalMoneda, &FdblTotalMoneda, &MlblCambio,
             &FdblCambio, &ScmdCambios});
    fila(6, {&MlblTotalPesos, &FdblTotalPesos, &MlblFechaIngreso, &FmskFechaIngreso, &MlblComision,
             &FdblComision});
    fila(7, {&MlblValoresTotal, &FdblValoresTotal, &MlblReferencia, &FtxtReferencia});
    fila(8, {&Stabsolapas});
    // Row numbers start again for the contents of a tab: the bank account uses 1 to 3 and the
    // totals 1 to 6, while the window itself uses 1 to 9. A row number therefore has meaning only
    // together with the container of its control.
    fila(1, {&SfrmDeposito});
    fila(1, {&MlblSucursalCtaBan, &FintSucursalCtaBan, &FtxtSucursalCtaBan, &MlblBoletaCtaBan,
             &FtxtBoletaCtaBan, &MlblFechaCarCtaBan, &FmskFechaCarCtaBan});
    fila(2, {&MlblBancoCtaBan, &FintBancoCtaBan, &FtxtBancoCtaBan, &MlblCtaCteCtaBan, &FtxtCtaCteCtaBan,
             &FtxtDenCtaCteCtaBan});
    fila(3, {&MlblVenCtaBan, &FmskVenCtaBan, &MlblMonedaCtaBan, &FtxtMonedaCtaBan, &FtxtdebcreCtaBan,
             &FdbldebcreCtaBan});
    fila(1, {&MlblTotalesDebe, &MlblTotalesHaber, &MlblTotalesNeto});
    fila(2, {&MlblTotalesVarios, &FdblTotalesVariosDebe, &FdblTotalesVariosHaber, &FdblTotalesVariosNeto});
    fila(3, {&MlblTotalesDCCtaCte, &FdblTotalesDCCtaCteDebe, &FdblTotalesDCCtaCteHaber,
             &FdblTotalesDCCtaCteNeto});
    fila(4, {&MlblTotalesDCBancarios, &FdblTotalesDCBancariosDebe, &FdblTotalesDCBancariosHaber,
             &FdblTotalesDCBancariosNeto});
    fila(5, {&MlblTotalesComisiones, &FdblTotalesComisionesDebe, &FdblTotalesComisionesNeto});
    fila(6, {&MlblTotalesGen, &FdblTotalesGenDebe, &FdblTotalesGenHaber, &FdblTotalesGenNeto});
    fila(9, {&ScmdGrabar, &ScmdRehacer, &ScmdObservaciones, &ScmdSalir});

    // Tab order: the header, each side from its document to its rate, the bank account, the buttons.
    int orden = 0;
    // The counter is captured by reference and goes on from one call to the next. The nine header
    // controls take 0 to 8, the entry side 9 to 21, the exit side 22 to 34, and the bank account
    // with the buttons 35 to 44. Inserting a control shifts those after it without further edits.
    auto siguiente = [&](std::initializer_list<ui::Control*> cs) {
        for (ui::Control* c : cs) c->setTabIndex(orden++);
    };
    siguiente({&ftxtprimerfoco, &McboClaseValor, &FintBanco, &FtxtCheque, &FmskFechaIngreso, &FdblComision,
               &FtxtReferencia, &ScmdCambios, &Stabsolapas});
    for (Lado* l : {&LadoIngreso, &LadoSalida})
        siguiente({&l->sucursal, &l->comprobante, &l->fecha, &l->codComp, &l->referencia, &l->uenCuenta,
                   &l->codigoCuenta, &l->codNota, &l->agrupacion, &l->detalle, &l->vencimiento,
                   &l->codigoMoneda, &l->cambio});
    siguiente({&FintSucursalCtaBan, &FtxtBoletaCtaBan, &FmskFechaCarCtaBan, &FintBancoCtaBan,
               &FtxtCtaCteCtaBan, &FmskVenCtaBan, &ScmdGrabar, &ScmdRehacer, &ScmdObservaciones, &ScmdSalir});
    // The tab strip has an index in the sequence but is not a Tab stop, so the keyboard passes
    // from the header to the fields of the page.
    Stabsolapas.setTabStop(false);
}

// Connects events to the methods of this form. The lambdas hold a bare this, so they are valid
// only as long as the form lives. The handlers for validation, the cheque and the two sides are
// connected by their own methods at the end.
void IEMFRMRechazosCheques::ConectarEventos() {
    onActivate = [this] { Form_Activate(); };
    // The key is passed by reference down to TeclaDocumento, so a handler can change or consume
    // it.
    onKeyDown = [this](int& tecla, int shift) { Form_KeyDown(tecla, shift); };
    ScmdSalir.onClick = [this] { SCMDSalir_Click(); };
    ScmdRehacer.onClick = [this] { ScmdRehacer_Click(); };
    ScmdGrabar.onClick = [this] { ScmdGrabar_Click(); };
    ScmdCambios.onClick = [this] { ScmdCambios_Click(); };
    ScmdObservaciones.onClick = [this] { SCMDObservaciones_Click(); };
    Stabsolapas.onTabClick = [this](int) { Stabsolapas_Click(); };
    Stabsolapas.onGotFocus = [this] { Stabsolapas_GotFocus(); };
    LadoIngreso.agrupacion.onGotFocus = [this] { McboAgrupacionIng_GotFocus(); };
    LadoSalida.agrupacion.onGotFocus = [this] { McboAgrupacionEgr_GotFocus(); };
    // Closing the window runs the same method as the exit button, so locks, registration and
    // recordsets are given back on both ways out.
    documents::SalirAlCerrar(*this, [this] { SCMDSalir_Click(); });
    ConectarValidacion();
    ConectarCheque();
    ConectarLados();
}

// The opening properties are tried first; only a name they do not take is offered as part of the
// key, branch or number. The result is false when neither recognises the name. The key has to be
// assigned before activation, since LlenarForm reads with it.
bool IEMFRMRechazosCheques::AsignarPropiedad(const std::string& nombre, const db::Value& v) {
    return AsignarPropiedadApertura(nombre, v) ||
           documents::AsignarClaveCaratula(nombre, v, GI_Cla_CAR_SUCURSAL, GL_Cla_CAR_CARATULA);
}

// Runs the one-time load of the window. The flag is cleared before anything else, so an activation
// that arrives while the data is loading, or a later return to the window, does not load a second
// time and overwrite what the user has typed.
void IEMFRMRechazosCheques::Form_Activate() {
    if (!primeractivacion) return;
    forms::ConManejoError(host(), false, [&] {
        primeractivacion = false;
        SfrmFondo.refresh();
        forms::MostrarMensajeEstado(host(), "Un momento por favor. Cargando los datos ...");
        // The registration obtained here is kept in fare, because SCMDSalir_Click needs it to
        // release the form. Reinicializar also looks up this entry to mark which tabs are loaded.
        fare = forms::RegistrarFormulario(*this, &Stabsolapas);
        InicializarSolapas();
        forms::ArmarOrdenTabulacion(*this);
        // CerrarCursores empties PR_Aux_TipComprobante as well, so the voucher type must be opened
        // after it, not before.
        CerrarCursores();
        TipoComprobante = kTipo;
        AbrirTipComprobante(s_, TipoComprobante, PR_Aux_TipComprobante);
        // The list of value kinds is filled before the action is handled, so that field 8 has
        // entries to choose from when a stored rejection is shown.
        LlenarComboClaseValor();
        // Action 1 enters a new rejection, 3 deletes a stored one and 4 only shows it. Deletion
        // and consultation share LlenarForm; they differ in the lock, the buttons and the deleted
        // mark.
        switch (Action) {
            case 1:
                setCaption("Ingreso de Rechazo de Cheques/Cupones");
                FtxtEliminado.setVisible(false);
                ValoresNuevoRechazo();
                break;
            case 3:
                setCaption("Baja de Rechazo de Cheques/Cupones");
                FtxtEliminado.setVisible(false);
                LlenarForm();
                ScmdGrabar.setCaption("Aceptar");
                ScmdRehacer.setVisible(false);
                break;
            case 4: {
                setCaption("Consulta de Rechazo de Cheques/Cupones");
                forms::CerrarConEscape(ScmdSalir);
                LlenarForm();
                FtxtEliminado.setVisible(false);
                // The mark is read from the header row, so LlenarForm must have run first. An
                // empty text means there is nothing to show and the red label stays hidden.
                const std::string marca = documents::MarcaEliminado(s_, PR_Mae_Caratulas);
                if (!marca.empty()) {
                    FtxtEliminado.setText(marca);
                    FtxtEliminado.setVisible(true);
                }
                ScmdGrabar.setVisible(false);
                ScmdRehacer.setVisible(false);
                break;
            }
            default:
                break;
        }
        setMousePointer(ui::MousePointer::Default);
        forms::MostrarMensajeEstado(host(), "");
        // A missing voucher type or a refused deletion lock closed the form already.
        if (!isVisible()) return true;
        // LlenarForm may have turned this flag off while it chose a tab by code; from here on the
        // user's tab clicks count again.
        HabilitaClickSolapas = true;
        RecienGrabado = false;
        if (Action == 1) {
            // The focus goes first to the resting box and then to the combo. If the combo already
            // had the focus, this makes the second call a real change of focus and not a call
            // without effect.
            if (!forms::EsControlActivo(*this, ftxtprimerfoco)) ftxtprimerfoco.setFocus();
            if (!forms::EsControlActivo(*this, McboClaseValor)) McboClaseValor.setFocus();
        } else if ((Action == 3 || Action == 4) && !forms::EsControlActivo(*this, ScmdSalir)) {
            ScmdSalir.setFocus();
        }
        return true;
    });
}

// The header of a new rejection: the session's branch, operator, cash desk and dates.
void IEMFRMRechazosCheques::ValoresNuevoRechazo() {
    // The LlenarCampo calls below receive no recordset, so the branch and the operator's group and
    // code have to be in the members before them.
    SucursalComprobante = s_.GLO_UenProceso;
    std::string fechaCaja = s_.GLO_FechaCaja.yyyymmdd();
    forms::CMAsignaControl(*this, FmskFechaCaja, false, kFecha, fechaCaja);
    GrupoOperador = s_.GLO_OperadorGrupo;
    CodigoOperador = s_.GLO_OperadorCodigo;
    LlenarCampo(1);
    LlenarCampo(2, &FtxtOperador);
    // The cash desk comes from the operator's record, not from the session.
    const db::Value caja = data::CampoSiHay(&PR_Aux_Operador, "OPE_CAJA");
    std::string textoCaja = caja.toText();
    forms::CMAsignaControl(*this, FintCaja, false, "", textoCaja);
    LlenarCampo(5, &FintUenRechazo);
    LlenarCampo(6, &FtxtUenNombre);
    // The entry date starts from another session date than the cash desk's date above, so the two
    // boxes may differ. The user can edit this one, while the cash date is read-only.
    FechaIngreso = s_.GLO_FechaResto;
    std::string fechaIngreso = FechaIngreso.yyyymmdd();
    forms::CMAsignaControl(*this, FmskFechaIngreso, false, kFecha, fechaIngreso);
    TextoObservaciones.clear();
}

// Loads a stored rejection in a fixed order: rows, references, header, tabs, then the lock and the
// choice of tabs. It can end early with the form still open and empty, or with the form closed;
// Form_Activate tells the cases apart by testing isVisible().
void IEMFRMRechazosCheques::LlenarForm() {
    forms::ConManejoError(host(), false, [&] {
        if (Action != 3 && Action != 4) return true;
        // Header, accounting lines and values are read with the same branch and number. Whether
        // the rejection exists is decided from the header alone, just after.
        AbrirMaestro(1, GI_Cla_CAR_SUCURSAL, GL_Cla_CAR_CARATULA);
        AbrirDetImpCaratula(1, GI_Cla_CAR_SUCURSAL, GL_Cla_CAR_CARATULA);
        AbrirValores(1, GI_Cla_CAR_SUCURSAL, GL_Cla_CAR_CARATULA);
        // A rejection that is not there loads nothing and says nothing.
        if (!data::TieneFila(&PR_Mae_Caratulas)) return true;
        // The members in braces are filled by the call: identity codes, document and the three
        // reference records. LlenarEncabezado and LlenarCuerpo come after it, when these are known
        // to be complete.
        const documents::ReferenciaFaltante falta = documents::LeerReferenciasCaratula(
            s_, *this, PR_Mae_Caratulas, kTipo,
            {SucursalComprobante, GrupoOperador, CodigoOperador, TipoComprobante, CodigoComprobante,
             DocContable, PR_Aux_TipComprobante, PR_Aux_CodComprobante, PR_Aux_DocContable});
        // A missing type closes the form; a missing code or document leaves it open and empty.
        if (falta == documents::ReferenciaFaltante::Tipo) SCMDSalir_Click();
        if (falta != documents::ReferenciaFaltante::Ninguna) return true;
        LlenarEncabezado();
        LlenarCuerpo();
        ClaveBloqueoCaratula.clear();
        // Only a deletion takes the lock; a consultation changes nothing and can be opened while
        // another user holds the record. The key was emptied just before, so a refused lock leaves
        // nothing for SCMDSalir_Click to release.
        if (Action == 3) {
            const std::string clave =
                data::ClaveBloqueoSucursalNumero(GI_Cla_CAR_SUCURSAL, GL_Cla_CAR_CARATULA);
            // The key is kept only when the lock is ours: a refused one stays the other user's.
            if (!data::IEBloquearReg(s_, kBase, "CARATULAS", clave, "Eliminación de un Rechazo")) {
                setMousePointer(ui::MousePointer::Default);
                forms::MostrarMensajeEstado(host(), "");
                SCMDSalir_Click();
                return true;
            }
            ClaveBloqueoCaratula = clave;
        }
        // The tabs that do not apply to the value: "Ingreso" for the company's own cheque, "Cuenta
        // Bancaria" for a value never deposited.
        const db::Value origen = data::CampoRecordset(PR_Aux_Documento, "DOC_ORIGENDOC");
        // Null is tested before the conversion, so a document without an origin falls to the next
        // test, on the deposit slip.
        if (!origen.isNull() && origen.toInt32() == kOrigenDocPropio) {
            DeshabilitarSolapa(solapa::Ingreso);
            HabilitaClickSolapas = false;
            // The solapa constants count from one and setTab from zero, hence the minus one. The
            // exit tab is selected because the entry tab, the usual first one, has just been
            // disabled.
            Stabsolapas.setTab(solapa::Salida - 1);
        } else if (FtxtBoletaCtaBan.text().empty()) {
            DeshabilitarSolapa(solapa::CuentaBancaria);
        }
        return true;
    });
}

void IEMFRMRechazosCheques::AbrirMaestro(int, std::int16_t sucursal, std::int32_t caratula) {
    forms::ConManejoError(host(), false, [&] {
        TablaMaestro = "IECARATULAS";
        // The old row is dropped before the read. If LeerCaratula fails, the recordset stays empty
        // and LlenarForm stops at its row test; without this the previous rejection would still be
        // there and be taken for the requested one.
        PR_Mae_Caratulas.reset();
        PR_Mae_Caratulas.emplace(documents::LeerCaratula(s_, sucursal, caratula));
        return true;
    });
}

void IEMFRMRechazosCheques::AbrirDetImpCaratula(int, std::int16_t sucursal, std::int32_t caratula) {
    forms::ConManejoError(host(), false, [&] {
        // The flag starts as false and becomes true only when the read succeeded and returned at
        // least one line, so a failed read counts as no accounting lines.
        TieneImputaciones = false;
        PR_Det_DetImpCaratula.reset();
        PR_Det_DetImpCaratula.emplace(LeerLineasCaratula(s_, sucursal, caratula));
        TieneImputaciones = !PR_Det_DetImpCaratula->eof();
        return true;
    });
}

void IEMFRMRechazosCheques::AbrirValores(int modo, std::int16_t sucursal, std::int32_t caratula) {
    forms::ConManejoError(host(), false, [&] {
        // The values are found by two parameters, branch first and number second. Unlike the two
        // readers above, this one passes the mode on.
        AbrirDetalleValores(conexionLectura(s_), modo, {db::Value(sucursal), db::Value(caratula)},
                            PR_Det_Valores);
        return true;
    });
}

// The stored header, shown and disabled.
void IEMFRMRechazosCheques::LlenarEncabezado() {
    forms::ConManejoError(host(), false, [&] {
        // Fields called with c are taken from the stored header row; the others get no recordset
        // here. The calls run in rising field number, and the issuing bank and the cheque number,
        // set by hand, stand at places 9 and 12 of that sequence.
        data::Recordset* c = &PR_Mae_Caratulas;
        LlenarCampo(1);
        LlenarCampo(2, &FtxtOperador);
        LlenarCampo(3, &FintCaja, c);
        LlenarCampo(4, &FmskFechaCaja, c);
        LlenarCampo(5, &FintUenRechazo, c);
        LlenarCampo(6, &FtxtUenNombre);
        LlenarCampo(7, &FintRechazo, c);
        LlenarCampo(8, &McboClaseValor);
        // The bank and the number belong to the value, so they are read from its detail row and
        // not from the header.
        const db::Value emisor = data::CampoSiHay(&PR_Det_Valores, "VAL_EMISOR");
        std::string banco = emisor.toText();
        forms::CMAsignaControl(*this, FintBanco, false, "", banco);
        LlenarCampo(10);
        LlenarCampo(11, &FtxtNombreBanco);
        const db::Value numero = data::CampoSiHay(&PR_Det_Valores, "VAL_NUMERODOC");
        FtxtCheque.setText(numero.toText());
        LlenarCampo(13);
        LlenarCamposValor();
        LlenarCampo(20, &FmskFechaIngreso, c);
        LlenarCampo(21, &FdblComision, c);
        LlenarCampo(22, &FtxtReferencia, c);
        LlenarCampo(23, nullptr, c);
        LlenarCampo(24, &FdblValoresTotal, c);
        // The same eight controls are enabled again by HabilitarEncabezado; a control added to one
        // list has to be added to the other, or it stays locked after the form is reset. The list
        // type is explicit because the pointers are of different classes.
        for (ui::Control* control : std::initializer_list<ui::Control*>{
                 &McboClaseValor, &FintBanco, &ScmdAyuBancos, &FtxtCheque, &ScmdAyuCheques, &FmskFechaIngreso,
                 &FdblComision, &FtxtReferencia})
            control->setEnabled(false);
        return true;
    });
}

// The value's fields of the header: currency, amounts, rate, origin and kind.
void IEMFRMRechazosCheques::LlenarCamposValor() {
    LlenarCampo(14, &FintMoneda);
    LlenarCampo(15, &FdblTotalMoneda);
    LlenarCampo(16, &FdblCambio);
    LlenarCampo(17, &FdblTotalPesos);
    LlenarCampo(18, &FtxtOrigencheque);
    LlenarCampo(19, &Ftxtclasecheque);
}

// Fills the entry, exit and bank account tabs. The loop stops before the totals tab, which is not
// loaded here.
void IEMFRMRechazosCheques::LlenarCuerpo() {
    for (int n = solapa::Ingreso; n <= solapa::CuentaBancaria; ++n) LlenarSolapa(n);
}

void IEMFRMRechazosCheques::LlenarComboClaseValor() {
    forms::ConManejoError(host(), false, [&] {
        LlenarComboClasesCheque(s_, McboClaseValor);
        return true;
    });
}

// Returns the header to an empty, editable state, for a restart and on leaving. It does not touch
// the fields inside the tabs or the recordsets; those that show zero are reset to zero and the
// texts to empty.
void IEMFRMRechazosCheques::HabilitarEncabezado() {
    for (ui::Control* c : std::initializer_list<ui::Control*>{&McboClaseValor, &FintBanco, &ScmdAyuBancos,
                                                              &FtxtCheque, &ScmdAyuCheques, &FmskFechaIngreso,
                                                              &FdblComision, &FtxtReferencia})
        c->setEnabled(true);
    FtxtEliminado.setVisible(false);
    for (ui::IntegerBox* i : {&FintCaja, &FintUenRechazo, &FintRechazo, &FintBanco}) i->setValue("0");
    for (ui::DecimalBox* d :
         {&FdblTotalMoneda, &FdblCambio, &FdblTotalPesos, &FdblComision, &FdblValoresTotal})
        d->setValue("0");
    for (ui::TextBox* t : {&FtxtOperador, &FtxtUenNombre, &FtxtNombreBanco, &FtxtCheque, &Ftxtmonedacheque,
                           &FtxtOrigencheque, &Ftxtclasecheque, &FtxtReferencia, &FtxtEliminado})
        t->setText("");
    // The currency code is left blank, not zero like the other numbers, so that no currency is
    // shown until a value is chosen.
    FintMoneda.setValue("");
    for (ui::MaskBox* m : {&FmskFechaCaja, &FmskFechaIngreso}) m->setText("");
    // The selection is removed first and then the text, so neither a chosen entry nor its words
    // remain.
    McboClaseValor.setListIndex(-1);
    McboClaseValor.setText("");
    TextoObservaciones.clear();
}

void IEMFRMRechazosCheques::HabilitarSolapas() {
    // Both limits apply, so the loop ends at the smaller of the two counts and never asks for a
    // tab the strip does not have.
    for (int n = 1; n <= solapa::Cantidad && n <= Stabsolapas.tabs(); ++n) HabilitarSolapa(n);
}

// Each lock the form holds given back once: its key is emptied with the release, so a later reset or
// leaving cannot take away a lock another user took on that key meanwhile.
void IEMFRMRechazosCheques::LiberarBloqueos() {
    // An empty key means that this form holds no lock. The key is stored only after the lock was
    // granted, which is what makes this test enough.
    if (!ClaveBloqueoCaratula.empty()) {
        data::IEDesbloquearReg(s_, kBase, "CARATULAS", ClaveBloqueoCaratula);
        ClaveBloqueoCaratula.clear();
    }
    if (!ClaveBloqueoDocumento.empty()) {
        data::IEDesbloquearReg(s_, kBase, "IEDOCUMENTOS", ClaveBloqueoDocumento);
        ClaveBloqueoDocumento.clear();
    }
}

// Puts the window back to the start of a new rejection without closing it. Locks go before the
// recordsets, and the voucher type and the session's values are loaded last, because the clearing
// steps before them would wipe them.
void IEMFRMRechazosCheques::Reinicializar() {
    forms::ConManejoError(host(), false, [&] {
        ScmdGrabar.setCaption("Aceptar");
        HabilitarEncabezado();
        HabilitarSolapas();
        Stabsolapas.setTab(solapa::Ingreso - 1);
        SfrmFondo.refresh();
        // Only the entry tab is marked as loaded, since it is the one left in view. If the form
        // has no entry in the register, the step is skipped.
        if (forms::RegistroFormulario* r = forms::EntradaFormulario(*this))
            for (int n = 1; n <= r->CantidadSolapas(); ++n) r->Solapas[n - 1].Cargada = n == solapa::Ingreso;
        LiberarBloqueos();
        CerrarCursores();
        // The cheque remembered from the previous entry is forgotten, so it cannot be compared
        // with what is typed next.
        ChequeAlEntrar.clear();
        TipoComprobante = kTipo;
        AbrirTipComprobante(s_, TipoComprobante, PR_Aux_TipComprobante);
        ValoresNuevoRechazo();
        TablaMaestro.clear();
        return true;
    });
}

// Empties the recordsets the form works with, at activation, on a restart and on leaving. The
// voucher type is among them: a caller that goes on working has to open it again, as Form_Activate
// and Reinicializar do.
void IEMFRMRechazosCheques::CerrarCursores() {
    for (data::Recordset* rs :
         {&PR_Mae_Caratulas, &PR_Det_Valores, &PR_Aux_Documento, &PR_Aux_Banco, &PR_Aux_BancoCuenta,
          &PR_Aux_Operador, &PR_Aux_CuentaIng, &PR_Aux_CuentaEgr, &PR_Aux_DocContable, &PR_Aux_TipComprobante,
          &PR_Aux_CodComprobante, &PR_Aux_CaratulaIng, &PR_Aux_CaratulaEgr, &PR_Det_DetImpCaratula,
          &PR_Aux_CodDebitoIng, &PR_Aux_CodCreditoEgr, &PR_Aux_MonedaIng, &PR_Aux_MonedaEgr})
        rs->reset();
}

// The single way out, also called by LlenarForm when the voucher type is missing or the lock is
// refused. The window is hidden and not destroyed, so everything a deletion or consultation
// disabled or hid is restored here first.
void IEMFRMRechazosCheques::SCMDSalir_Click() {
    forms::ConManejoError(host(), false, [&] {
        HabilitarEncabezado();
        HabilitarSolapas();
        for (ui::Button* b : {&ScmdGrabar, &ScmdRehacer}) {
            b->setVisible(true);
            b->setEnabled(true);
        }
        FtxtEliminado.setVisible(false);
        // The flag goes off before the tab is changed by code, as in LlenarForm, so this change is
        // not treated as the user's click.
        HabilitaClickSolapas = false;
        Stabsolapas.setTab(solapa::Ingreso - 1);
        LiberarBloqueos();
        forms::LiberarFormulario(fare, *this);
        CerrarCursores();
        documents::RefrescarFondoLlamador(TABLA);
        // Hiding comes last, when nothing is held any more. Form_Activate relies on it: a form no
        // longer visible after loading gets no focus and no further setup.
        hide();
        return true;
    });
}

void IEMFRMRechazosCheques::ScmdRehacer_Click() {
    forms::ConManejoError(host(), false, [&] {
        // Starting over makes sense only for a new rejection; for a stored one the button is
        // hidden and this test also stops a call by another route.
        if (Action != 1) return true;
        Reinicializar();
        RecienGrabado = false;
        if (!forms::EsControlActivo(*this, ftxtprimerfoco)) ftxtprimerfoco.setFocus();
        if (!forms::EsControlActivo(*this, McboClaseValor)) McboClaseValor.setFocus();
        return true;
    });
}

void IEMFRMRechazosCheques::Form_KeyDown(int& tecla, int) {
    forms::ConManejoError(host(), false, [&] {
        documents::TeclaDocumento(*this, Stabsolapas, tecla);
        return true;
    });
}

void IEMFRMRechazosCheques::ScmdCambios_Click() {
    // The rates are those of the entry date in the box at the moment of the click, not of the
    // session's date.
    AbrirGrillaCambiosMonedasDelDia(s_, *this, FmskFechaIngreso.text());
}

void IEMFRMRechazosCheques::SCMDObservaciones_Click() {
    forms::ConManejoError(host(), false, [&] {
        // The text lives in the form between openings of the notes window, until
        // ValoresNuevoRechazo or HabilitarEncabezado clears it. What edicion() returns goes along
        // with it.
        documents::ObservacionesDocumento(s_, *this, edicion(), TextoObservaciones);
        return true;
    });
}

// Reads a box as a 16-bit number, the width used for branch codes. Text that does not give a
// number counts as 0, so callers cannot tell an empty box from a typed zero.
std::int16_t IEMFRMRechazosCheques::NumeroCaja(const ui::Edit& caja) const {
    const std::string texto = caja.value();
    return static_cast<std::int16_t>(ctacte::numeroTexto(texto).value_or(0));
}

}  // namespace treasury::rejection
