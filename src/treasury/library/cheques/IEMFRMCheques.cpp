/*
 * Shows one cheque or coupon read-only: a header, plus tabs for the events in its life.
 * AbrirIEMFRMCheques builds the form, hands over the caller's properties and shows it modally; the
 * first activation then registers the form, builds its lists and, in view mode (Action 4), loads
 * the record. The header is filled from PR_Mae_Cheques in numbered steps, some of which open a
 * lookup record that a later step displays. The eventos_ table ties each event tab to its boxes,
 * its button and the documents that button may open. Closing runs through ScmdCancelar_Click,
 * which clears the controls, gives the registry slot back and closes the records.
 */
#include "treasury/library/cheques/IEMFRMCheques.h"

#include "business/DocumentosOrigen.h"
#include "forms/RegistroFormulario.h"
#include "forms/Validacion.h"
#include "forms/ValorControl.h"
#include "platform/os/Text.h"
#include "treasury/library/DocumentosCheque.h"
#include "treasury/library/Lectura.h"
#include "treasury/library/LineaValor.h"
#include "treasury/library/TablasReferencia.h"

#include <charconv>

namespace treasury {

namespace {

// Doubles as the format handed to the control and as the signal by which Mostrar knows that a
// value is a date, so both date steps of the header must pass exactly this text.
constexpr const char* kFecha = "AAAAMMDD";

}  // namespace

// Turns the text of a key or code box into a number, with 0 for anything that is not wholly a
// 32-bit integer. " 12 " gives 12 and "-5" gives -5, while "", "12A", "+5" and "3000000000" give
// 0. A caller cannot tell a real 0 from unreadable text, so it has to treat 0 as no value or test
// for blank text beforehand.
std::int32_t NumeroCampo(const std::string& texto) {
    const std::string_view t = os::trimSpaces(texto);
    std::int32_t n = 0;
    auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), n);
    // Both tests are needed: from_chars stops without error at the first character it cannot use,
    // so "12A" would pass as 12 if the end position were not compared.
    return ec == std::errc() && p == t.data() + t.size() ? n : 0;
}

// Sets up what does not depend on the record: captions, widths, rows, tab order and the event
// table. Nothing is read from the database here, because the opening's properties are assigned
// only after construction; loading waits for Form_Activate.
IEMFRMCheques::IEMFRMCheques(data::Session& s) : forms::Formulario(s.host, "IEMFRMCheques"), s_(s) {
    setCaption("Consulta de Cheques/Cupones");
    ftxtprimerfoco.setVisible(false);
    MlblTipo.setCaption("Tipo :");
    MlblBanco.setCaption("Banco :");
    MlblNumero.setCaption("Número :");
    MlblEstado.setCaption("Estado:");
    sfrmorigen.setCaption("Origen");
    SoptOrigenTerceros.setCaption("Terceros");
    SoptOrigenPropio.setCaption("Propio");
    sfrmclase.setCaption("Clase");
    SoptClaseNormal.setCaption("Normal");
    SoptClaseDiferido.setCaption("Diferido");
    MlblFechaEmision.setCaption("Fecha Emisión : ");
    MlblFechaVencimiento.setCaption("Fecha Vencimiento : ");
    MlblMoneda.setCaption("Moneda :");
    MlblImporteMoneda.setCaption("Importe Moneda:");
    MlblCambio.setCaption("Cambio:");
    MlblImporte.setCaption("Importe :");
    // The amounts and the rate share one symmetric range, nine thousand million either way, so
    // negative values are accepted too.
    for (ui::Edit* e : std::initializer_list<ui::Edit*>{&FdblImporteMoneda, &FdblCambio, &FdblImporte})
        e->setRange("-9000000000", "9000000000");
    FtxtTipoCheque.setWidthChars(20);
    FtxtBanco.setWidthChars(30);
    FtxtNroCheque.setWidthChars(16);
    FtxtEstadoCheque.setWidthChars(14);
    FtxtDescMoneda.setWidthChars(20);

    // Indexed by tab number, so the order must follow the solapacheque constants. A tab added
    // there needs its title here as well, or the loop below would read past the end of the array.
    const char* titulos[] = {"Ingreso", "Tránsitos",    "Depósito", "Salida",
                             "Rechazo", "Regularizado", "Anulación"};
    for (int t = 0; t < solapacheque::Cantidad; ++t) Stabsolapas.setTabCaption(t, titulos[t]);
    MlblCodCompIngreso.setCaption("Código : ");
    MlblSucursalIngreso.setCaption("Sucursal :");
    MlblComprobanteIngreso.setCaption("Comprobante:");
    MlblFechaIngreso.setCaption("Fecha:");
    MlblEntregadoPorIng.setCaption("Entregado por :");
    MlblObservacionIng.setCaption("Observación :");
    MlblCajaIng.setCaption("Caja :");
    MlblFechaDep.setCaption("Fecha:");
    MlblBancoDep.setCaption("Banco:");
    MlblNroBoleta.setCaption("Boleta Nro.:");
    MlblCuenta.setCaption("Cuenta:");
    MlblCodCompSalida.setCaption("Código : ");
    MlblSucursalSalida.setCaption("Sucursal :");
    MlblComprobanteSalida.setCaption("Comprobante:");
    MlblFechaentrega.setCaption("Fecha:");
    MlblEntregadoa.setCaption("Entregado a :");
    MlblObservacionSal.setCaption("Observación :");
    MlblCodCompRech.setCaption("Código : ");
    MlblSucursalRech.setCaption("Sucursal :");
    MlblComprobanteRech.setCaption("Comprobante:");
    MlblFechaRech.setCaption("Fecha:");
    MlblCodCompReg.setCaption("Código : ");
    MlblSucursalReg.setCaption("Sucursal :");
    MlblComprobanteReg.setCaption("Comprobante:");
    MlblFechaReg.setCaption("Fecha:");
    MlblFechaAnulacion.setCaption("Fecha:");
    MlblObservacionAnu.setCaption("Observación :");
    for (ui::Button* b : {&ScmdConCaratulaIng, &ScmdConCaratulaDep, &ScmdConCaratulaSal, &ScmdConCaratulaRech,
                          &ScmdConCaratulaReg, &ScmdConCaratulaAnu})
        b->setCaption("&Consultar Carátula");
    for (ui::TextBox* t :
         {&FtxtNombreCodCompIngreso, &FtxtSucursalIngreso, &FtxtNombreCodCompSalida, &FtxtSucursalSalida,
          &FtxtNombreCodCompRech, &FtxtSucursalRech, &FtxtNombreCodCompReg, &FtxtSucursalReg, &FtxtBancoDep})
        t->setWidthChars(30);
    for (ui::TextBox* t : {&FtxtEntregadoPorIng, &FtxtObservacionIng, &FtxtEntregadoa, &FtxtObservacionSal,
                           &FtxtObservacionAnu, &FtxtCuenta})
        t->setWidthChars(50);
    ScmdAceptar.setCaption("&Aceptar");
    ScmdCancelar.setCaption("&Cancelar");

    // The rows of each frame.
    auto fila = [](int n, std::initializer_list<ui::Control*> cs) {
        // Row numbers count within the frame or tab that holds the control, which is why the calls
        // below start again at 1 several times. Controls given the same number in the same
        // container share a line, in the order listed.
        for (ui::Control* c : cs) c->setLayoutRow(n);
    };
    fila(1, {&MlblTipo, &McboClaseValor, &FtxtTipoCheque});
    fila(2, {&MlblBanco, &FintBanco, &FtxtBanco});
    fila(3, {&MlblNumero, &FtxtNroCheque, &MlblEstado, &FtxtEstadoCheque});
    fila(4, {&sfrmorigen, &sfrmclase});
    fila(5, {&MlblFechaEmision, &FmskFechaEmision, &MlblFechaVencimiento, &FmskFechaVencimiento});
    fila(6, {&MlblMoneda, &FintMoneda, &FtxtDescMoneda});
    fila(7, {&MlblImporteMoneda, &FdblImporteMoneda, &MlblCambio, &FdblCambio, &MlblImporte, &FdblImporte});
    // From here on the numbers belong to inner containers: first the two option frames, then the
    // tabs one after another, and last the button bar.
    fila(1, {&SoptOrigenTerceros, &SoptOrigenPropio});
    fila(1, {&SoptClaseNormal, &SoptClaseDiferido});
    fila(1, {&MlblCodCompIngreso, &FmskCodCompIngreso, &FtxtNombreCodCompIngreso});
    fila(2, {&MlblSucursalIngreso, &FintSucursalIngreso, &FtxtSucursalIngreso});
    fila(3, {&MlblComprobanteIngreso, &FTXTComprobanteIngreso, &MlblFechaIngreso, &FmskFechaIngreso});
    fila(4, {&MlblEntregadoPorIng, &FtxtEntregadoPorIng});
    fila(5, {&MlblObservacionIng, &FtxtObservacionIng});
    fila(6, {&MlblCajaIng, &FintCajaIng, &FtxtCajaIng, &ScmdConCaratulaIng});
    fila(1, {&MlblFechaDep, &FmskFechaDep});
    fila(2, {&MlblBancoDep, &FintBancoDep, &FtxtBancoDep});
    fila(3, {&MlblNroBoleta, &FtxtNroBoleta});
    fila(4, {&MlblCuenta, &FtxtCuenta});
    fila(5, {&ScmdConCaratulaDep});
    fila(1, {&MlblCodCompSalida, &FmskCodCompSalida, &FtxtNombreCodCompSalida});
    fila(2, {&MlblSucursalSalida, &FintSucursalSalida, &FtxtSucursalSalida});
    fila(3, {&MlblComprobanteSalida, &FTXTComprobanteSalida, &MlblFechaentrega, &FmskFechaentrega});
    fila(4, {&MlblEntregadoa, &FtxtEntregadoa});
    fila(5, {&MlblObservacionSal, &FtxtObservacionSal});
    fila(6, {&ScmdConCaratulaSal});
    fila(1, {&MlblCodCompRech, &FmskCodCompRech, &FtxtNombreCodCompRech});
    fila(2, {&MlblSucursalRech, &FintSucursalRech, &FtxtSucursalRech});
    fila(3, {&MlblComprobanteRech, &FTXTComprobanteRech, &MlblFechaRech, &FmskFechaRech});
    fila(4, {&ScmdConCaratulaRech});
    fila(1, {&MlblCodCompReg, &FmskCodCompReg, &FtxtNombreCodCompReg});
    fila(2, {&MlblSucursalReg, &FintSucursalReg, &FtxtSucursalReg});
    fila(3, {&MlblComprobanteReg, &FTXTComprobanteReg, &MlblFechaReg, &FmskFechaReg});
    fila(4, {&ScmdConCaratulaReg});
    fila(1, {&MlblFechaAnulacion, &FmskFechaAnulacion});
    fila(2, {&MlblObservacionAnu, &FtxtObservacionAnu});
    fila(3, {&ScmdConCaratulaAnu});
    fila(1, {&ScmdAceptar, &ScmdCancelar});

    // Tab order: the header, each tab from its first to its last control, the buttons.
    int orden = 0;
    // Indexes are handed out by position: the hidden ftxtprimerfoco gets 0, McboClaseValor 1,
    // FtxtTipoCheque 2 and so on. A new control therefore goes in at its place in the list and the
    // rest shift by themselves. The element type is spelled out because the controls are of
    // different classes and a bare brace list could not deduce one pointer type.
    for (ui::Control* c : std::initializer_list<ui::Control*>{&ftxtprimerfoco,
                                                              &McboClaseValor,
                                                              &FtxtTipoCheque,
                                                              &FintBanco,
                                                              &FtxtBanco,
                                                              &FtxtNroCheque,
                                                              &FtxtEstadoCheque,
                                                              &SoptOrigenTerceros,
                                                              &SoptOrigenPropio,
                                                              &SoptClaseNormal,
                                                              &SoptClaseDiferido,
                                                              &FmskFechaEmision,
                                                              &FmskFechaVencimiento,
                                                              &FintMoneda,
                                                              &FtxtDescMoneda,
                                                              &FdblImporteMoneda,
                                                              &FdblCambio,
                                                              &FdblImporte,
                                                              &Stabsolapas,
                                                              &FmskCodCompIngreso,
                                                              &FtxtNombreCodCompIngreso,
                                                              &FintSucursalIngreso,
                                                              &FtxtSucursalIngreso,
                                                              &FTXTComprobanteIngreso,
                                                              &FmskFechaIngreso,
                                                              &FtxtEntregadoPorIng,
                                                              &FtxtObservacionIng,
                                                              &FintCajaIng,
                                                              &FtxtCajaIng,
                                                              &ScmdConCaratulaIng,
                                                              &SsprTransitos,
                                                              &FmskFechaDep,
                                                              &FintBancoDep,
                                                              &FtxtBancoDep,
                                                              &FtxtNroBoleta,
                                                              &FtxtCuenta,
                                                              &ScmdConCaratulaDep,
                                                              &FmskCodCompSalida,
                                                              &FtxtNombreCodCompSalida,
                                                              &FintSucursalSalida,
                                                              &FtxtSucursalSalida,
                                                              &FTXTComprobanteSalida,
                                                              &FmskFechaentrega,
                                                              &FtxtEntregadoa,
                                                              &FtxtObservacionSal,
                                                              &ScmdConCaratulaSal,
                                                              &FmskCodCompRech,
                                                              &FtxtNombreCodCompRech,
                                                              &FintSucursalRech,
                                                              &FtxtSucursalRech,
                                                              &FTXTComprobanteRech,
                                                              &FmskFechaRech,
                                                              &ScmdConCaratulaRech,
                                                              &FmskCodCompReg,
                                                              &FtxtNombreCodCompReg,
                                                              &FintSucursalReg,
                                                              &FtxtSucursalReg,
                                                              &FTXTComprobanteReg,
                                                              &FmskFechaReg,
                                                              &ScmdConCaratulaReg,
                                                              &FmskFechaAnulacion,
                                                              &FtxtObservacionAnu,
                                                              &ScmdConCaratulaAnu,
                                                              &ScmdAceptar,
                                                              &ScmdCancelar})
        c->setTabIndex(orden++);
    // The tabs are chosen with the mouse or by reaching their fields; Tab and Enter pass over them.
    Stabsolapas.setTabStop(false);

    // The events with a carátula, and the documents their buttons open by the carátula's movement
    // class: 5 receipt, 15 bank deposit, 16 canje, 17 cheque rejection, 18 payment order.
    eventos_ = {
        {solapacheque::Ingreso,
         "DOC_ING_",
         &FmskCodCompIngreso,
         &FtxtNombreCodCompIngreso,
         &FintSucursalIngreso,
         &FtxtSucursalIngreso,
         &FTXTComprobanteIngreso,
         &FmskFechaIngreso,
         &ScmdConCaratulaIng,
         {5, 16}},
        {solapacheque::Deposito,
         "DOC_DEP_",
         nullptr,
         nullptr,
         nullptr,
         nullptr,
         nullptr,
         &FmskFechaDep,
         &ScmdConCaratulaDep,
         {15}},
        {solapacheque::Salida,
         "DOC_SAL_",
         &FmskCodCompSalida,
         &FtxtNombreCodCompSalida,
         &FintSucursalSalida,
         &FtxtSucursalSalida,
         &FTXTComprobanteSalida,
         &FmskFechaentrega,
         &ScmdConCaratulaSal,
         {16, 18}},
        {solapacheque::Rechazo,
         "DOC_REC_",
         &FmskCodCompRech,
         &FtxtNombreCodCompRech,
         &FintSucursalRech,
         &FtxtSucursalRech,
         &FTXTComprobanteRech,
         &FmskFechaRech,
         &ScmdConCaratulaRech,
         {17}},
        {solapacheque::Regularizado,
         "DOC_REG_",
         &FmskCodCompReg,
         &FtxtNombreCodCompReg,
         &FintSucursalReg,
         &FtxtSucursalReg,
         &FTXTComprobanteReg,
         &FmskFechaReg,
         &ScmdConCaratulaReg,
         {5, 16, 17, 18}},
    };
    // Comes last because the buttons are wired by walking eventos_, which has to be full by then.
    // The deposit entry holds null for the code, branch and voucher boxes that its tab does not
    // have, so code that goes through the table must test those pointers before using them.
    ConectarEventos();
}

// Connects the window, tab, button, grid and keyboard events to their handlers. The handlers
// capture this, and the form outlives them because they are stored in its own members.
void IEMFRMCheques::ConectarEventos() {
    onActivate = [this] { Form_Activate(); };
    Stabsolapas.onTabClick = [this](int) { Stabsolapas_Click(); };
    ScmdCancelar.onClick = [this] { ScmdCancelar_Click(); };
    // The window's close box closes as "Cerrar" does, so the registry slot is given back.
    onQueryUnload = [this](bool& cancelar, UnloadMode modo) {
        // Only the close box on a visible window is diverted. The unload is cancelled and the
        // normal closing runs instead, which hides the window; the later unload() in
        // AbrirIEMFRMCheques then finds it hidden and goes through.
        if (modo != UnloadMode::ControlMenu || !isVisible()) return;
        cancelar = true;
        ScmdCancelar_Click();
    };
    for (const EventoCheque& e : eventos_) {
        // The handler keeps the address of the table entry, not a copy, so eventos_ must not be
        // refilled or resized once the buttons are wired; the pointers would be left dangling.
        const EventoCheque* p = &e;
        e.boton->onClick = [this, p] { ConsultarCaratula(*p); };
    }
    // The annulment has no carátula: its button says so; "Aceptar" does nothing.
    ScmdConCaratulaAnu.onClick = [this] {
        // With ConsultaSinVinculos set the click stays silent, in line with Form_Activate, which
        // disables this button in that case.
        if (!ConsultaSinVinculos)
            business::AvisarSinDocumentoOrigen(
                host(), "La anulación de un cheque no tiene un comprobante que se pueda abrir.");
    };
    SsprTransitos.onButtonClicked = [this](int col, int row, int) { SsprTransitos_ButtonClicked(col, row); };
    setKeyPreview(true);
    // Runs ahead of the focused control's own key handling because key preview is on. Return moves
    // on to the next control and Escape goes back to the previous one, so Escape does not close
    // this form.
    onKeyDown = [this](int& tecla, int) {
        forms::ConManejoError(host(), false, [&] {
            if (tecla == ui::keys::Return) {
                forms::EnfocarControlSiguiente(tecla, *this);
            } else if (tecla == ui::keys::Escape) {
                // The entry exists only between registration in Form_Activate and release on
                // closing. Outside that span the empty tab list stands in, so the handler never
                // dereferences a null entry.
                const forms::RegistroFormulario* r = forms::EntradaFormulario(*this);
                forms::EnfocarControlAnterior(*this, &Stabsolapas, r ? r->Solapas : forms::SolapasVacias);
                // Zeroing the key code marks Escape as used, so it is not processed again after
                // the focus has moved.
                tecla = 0;
            }
            return true;
        });
    };
}

// Tries the properties common to the forms first, then the four of this one, and returns false for
// a name neither knows. The three key parts are kept as text; only the class is turned into a
// number, later, in AbrirMaestro.
bool IEMFRMCheques::AsignarPropiedad(const std::string& nombre, const db::Value& v) {
    if (AsignarPropiedadApertura(nombre, v)) return true;
    if (nombre == "ConsultaSinVinculos")
        ConsultaSinVinculos = v.toBool();
    else if (nombre == "GS_Cla_DOC_CLASEVALOR")
        GS_Cla_DOC_CLASEVALOR = v.toText();
    else if (nombre == "GS_Cla_DOC_EMISOR")
        GS_Cla_DOC_EMISOR = v.toText();
    else if (nombre == "GS_Cla_DOC_NUMERODOC")
        GS_Cla_DOC_NUMERODOC = v.toText();
    else
        return false;
    return true;
}

// Does the one-time loading. Activation can occur again whenever the window regains focus, so
// primeractivacion lets only the first one through. The flag is cleared before the work starts,
// which means that a load that fails is not repeated on the next activation.
void IEMFRMCheques::Form_Activate() {
    if (!primeractivacion) return;
    forms::ConManejoError(host(), false, [&] {
        primeractivacion = false;
        SFRMFondo.refresh();
        forms::MostrarMensajeEstado(host(), "Un momento por favor. Cargando los datos ...");
        // Registration has to precede the next steps: fare is needed to add the grid's sub-area
        // and later to free the slot, and ArmarSolapas writes its list into the registered entry.
        fare = forms::RegistrarFormulario(*this, &Stabsolapas);
        forms::AgregarSubArea(*this, fare, "SAR_SPRTRANSITOS");
        SsprTransitos_InicializarSpread();
        forms::ArmarOrdenTabulacion(*this);
        ArmarSolapas();
        PR_Mae_Cheques.reset();
        PR_Det_Transitos.reset();
        RsBanco.reset();
        RsMoneda.reset();
        RsSucursal.reset();
        RsCaratula.reset();
        RsCodComprobante.reset();
        RsCaja.reset();
        // The list of classes must be filled before CargarDatos, because the first header step
        // selects the cheque's class by searching the combo's item data.
        LlenarComboClaseValor();
        // Only view mode loads a record. Any other action leaves the header and the tabs empty,
        // with both buttons as the constructor set them.
        if (Action == 4) {
            setCaption("Consulta de Cheques");
            ScmdAceptar.setVisible(false);
            ScmdCancelar.setCaption("&Cerrar");
            CargarDatos();
            // The buttons that lead to other documents follow ConsultaSinVinculos. The annulment
            // button has no entry in eventos_, so it needs its own line.
            for (const EventoCheque& e : eventos_) e.boton->setEnabled(!ConsultaSinVinculos);
            ScmdConCaratulaAnu.setEnabled(!ConsultaSinVinculos);
        }
        setMousePointer(ui::MousePointer::Default);
        forms::MostrarMensajeEstado(host(), "");
        // Raised only after everything has been loaded, so tab changes during the set-up can be
        // told apart from those of the user; ScmdCancelar_Click lowers it again.
        solapasListas_ = true;
        if (Action == 4 && !forms::EsControlActivo(*this, ScmdCancelar)) ScmdCancelar.setFocus();
        return true;
    });
}

// Stores the tab list that the Escape handler passes on when it moves the focus back. Without a
// registry entry there is nowhere to keep it and the call does nothing.
void IEMFRMCheques::ArmarSolapas() {
    if (forms::RegistroFormulario* r = forms::EntradaFormulario(*this))
        r->Solapas = forms::ArmarListaSolapas(Stabsolapas);
}

// The record is opened first because the header steps read their values from PR_Mae_Cheques
// through Columna.
void IEMFRMCheques::CargarDatos() {
    if (Action == 4) AbrirMaestro(GS_Cla_DOC_CLASEVALOR, GS_Cla_DOC_EMISOR, GS_Cla_DOC_NUMERODOC);
    LlenarEncabezado();
    LlenarSolapas();
}

// Opens the cheque's record from its three key parts. PR_Mae_Cheques is closed at the start, so an
// incomplete or invalid key leaves it closed instead of still showing the previous cheque.
void IEMFRMCheques::AbrirMaestro(const std::string& clase, const std::string& emisor,
                                 const std::string& numero) {
    PR_Mae_Cheques.reset();
    if (os::trimSpaces(clase).empty() || os::trimSpaces(emisor).empty() || os::trimSpaces(numero).empty())
        return;
    const std::int32_t c = NumeroCampo(clase);
    // The class must fit in a byte before the cast. Without this test 258 would wrap to 2 and open
    // a cheque of another class; 0 also covers text that NumeroCampo could not read.
    if (c <= 0 || c > 255) return;
    AbrirDocumentoCheque(s_, static_cast<std::uint8_t>(c), emisor, numero, PR_Mae_Cheques);
}

db::Value IEMFRMCheques::Columna(const std::string& nombre) const {
    return data::CampoSiHay(&PR_Mae_Cheques, nombre);
}

// Passes a column's value to a control as text. Null becomes empty text, and with the date format
// the value goes over as eight digits, so 5 March 2024 is sent as "20240305".
void IEMFRMCheques::Mostrar(ui::Control& control, const db::Value& valor, const std::string& formato) {
    std::string texto;
    if (!valor.isNull()) texto = formato == kFecha ? valor.toDate().yyyymmdd() : valor.toText();
    forms::CMAsignaControl(*this, control, false, formato, texto);
}

// Gives the class chosen in the combo, or 2 when nothing is selected, the same default the header
// uses for a null class.
std::uint8_t IEMFRMCheques::ClaseValorSeleccionada() const {
    const int i = McboClaseValor.listIndex();
    return i >= 0 ? static_cast<std::uint8_t>(McboClaseValor.itemData(i)) : std::uint8_t{2};
}

// The order of the steps matters: 3 and 12 look up the bank and the currency by the codes that 2
// and 11 have just put in their boxes, and 4 and 13 show the names found. A new step needs both a
// case in LlenarCampo and a higher limit here.
void IEMFRMCheques::LlenarEncabezado() {
    for (int n = 1; n <= 16; ++n) LlenarCampo(n);
}

// One field of the header: a failure shows the error box and the next field still loads.
void IEMFRMCheques::LlenarCampo(int n) {
    forms::ConManejoError(host(), false, [&] {
        switch (n) {
            case 1: {
                const db::Value clase = Columna("DOC_CLASEVALOR");
                const std::uint8_t c = clase.isNull() ? std::uint8_t{2} : clase.toByte();
                // Selects by the class number stored with the item and not by position, so the
                // order of the combo's list does not matter. The text box beside it gets the name
                // of the same class.
                McboClaseValor.setListIndex(McboClaseValor.findItemData(c));
                FtxtTipoCheque.setText(ObtenerNombreClaseCheque(c));
                break;
            }
            case 2:
                Mostrar(FintBanco, Columna("DOC_EMISOR"));
                break;
            case 3:
                // Closing the lookup before the test keeps a former bank's name from appearing
                // when the code box is blank.
                RsBanco.reset();
                if (!os::trimSpaces(FintBanco.value()).empty())
                    AbrirBanco(s_, static_cast<std::int16_t>(NumeroCampo(FintBanco.value())), RsBanco);
                break;
            case 4:
                Mostrar(FtxtBanco, data::CampoSiHay(&RsBanco, "BCO_DENOMINACION"));
                break;
            case 5:
                Mostrar(FtxtNroCheque, Columna("DOC_NUMERODOC"));
                break;
            case 6: {
                const db::Value estado = Columna("DOC_ESTADODOC");
                FtxtEstadoCheque.setText(estado.isNull() ? std::string()
                                                         : ObtenerDescripcionEstadoDoc(estado.toByte()));
                break;
            }
            case 7:
            case 8: {
                const db::Value v = Columna(n == 7 ? "DOC_ORIGENDOC" : "DOC_CLASEDOC");
                // A null column leaves both options unselected and the frame enabled. Otherwise 0
                // picks the first option and any other number the second: an origin of 0 selects
                // "Terceros", a class of 1 selects "Diferido".
                if (v.isNull()) break;
                ui::Frame& marco = n == 7 ? sfrmorigen : sfrmclase;
                ui::OptionButton& cero = n == 7 ? SoptOrigenTerceros : SoptClaseNormal;
                ui::OptionButton& otro = n == 7 ? SoptOrigenPropio : SoptClaseDiferido;
                (v.toInt32() == 0 ? cero : otro).setValue(true);
                // Disabling the frame fixes the choice for the reader; LimpiarEncabezado enables
                // it again.
                marco.setEnabled(false);
                break;
            }
            case 9:
                Mostrar(FmskFechaEmision, Columna("DOC_FECHAEMISION"), kFecha);
                break;
            case 10:
                Mostrar(FmskFechaVencimiento, Columna("DOC_FECHAVENC"), kFecha);
                break;
            case 11:
                Mostrar(FintMoneda, Columna("DOC_CODIGOMONEDA"));
                break;
            case 12:
                RsMoneda.reset();
                // As with the bank, a blank code leaves the record closed, so step 13 has no name
                // to take from an earlier currency.
                if (!os::trimSpaces(FintMoneda.value()).empty())
                    AbrirMoneda(s_, static_cast<std::int16_t>(NumeroCampo(FintMoneda.value())), RsMoneda);
                break;
            case 13:
                Mostrar(FtxtDescMoneda, data::CampoSiHay(&RsMoneda, "MON_DENOMINACION"));
                break;
            case 14:
                Mostrar(FdblImporteMoneda, Columna("DOC_TOTALMONEDA"));
                break;
            case 15:
                Mostrar(FdblCambio, Columna("DOC_CAMBIOMONEDA"));
                break;
            case 16:
                Mostrar(FdblImporte, Columna("DOC_TOTAL"));
                break;
            default:
                break;
        }
        return true;
    });
}

void IEMFRMCheques::LlenarComboClaseValor() {
    LlenarComboClasesCheque(s_, McboClaseValor);
}

// Returns the header to its empty state: no class selected, no option marked, all boxes blank. It
// also enables the two frames that LlenarCampo disabled.
void IEMFRMCheques::LimpiarEncabezado() {
    McboClaseValor.setListIndex(-1);
    FtxtTipoCheque.setText("");
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &FintBanco, &FtxtBanco, &FtxtNroCheque, &sfrmorigen, &sfrmclase, &SoptOrigenTerceros,
             &SoptOrigenPropio, &SoptClaseNormal, &SoptClaseDiferido, &FmskFechaEmision,
             &FmskFechaVencimiento, &FintMoneda, &FtxtDescMoneda, &FdblImporteMoneda, &FdblCambio,
             &FdblImporte})
        c->setEnabled(true);
    for (ui::OptionButton* o : {&SoptOrigenTerceros, &SoptOrigenPropio, &SoptClaseNormal, &SoptClaseDiferido})
        o->setValue(false);
    for (ui::Edit* e :
         std::initializer_list<ui::Edit*>{&FintBanco, &FtxtBanco, &FtxtNroCheque, &FtxtEstadoCheque,
                                          &FmskFechaEmision, &FmskFechaVencimiento, &FintMoneda,
                                          &FtxtDescMoneda, &FdblImporteMoneda, &FdblCambio, &FdblImporte})
        e->setText("");
}

// The single way out for the button and the close box. The window is hidden first, so the clearing
// that follows is not seen, and the registry slot and the records are given up last.
void IEMFRMCheques::ScmdCancelar_Click() {
    forms::ConManejoError(host(), false, [&] {
        hide();
        if (TABLA)
            for (const char* fondo : {"SFRMFondo", "SfrmFondo"})
                if (auto* c = dynamic_cast<ui::Container*>(TABLA->findControl(fondo))) c->refresh();
        LimpiarEncabezado();
        LimpiarSolapas();
        // Lowered before the tab control goes back to its first tab, so that change does not
        // happen while the form still counts as loaded.
        solapasListas_ = false;
        Stabsolapas.setTab(0);
        // The caller is borrowed, not owned: the pointer is dropped after its last use and nothing
        // is deleted.
        TABLA = nullptr;
        forms::LiberarFormulario(fare, *this);
        Disponer();
        return true;
    });
}

// Closes the records the form holds, the same set that Form_Activate resets before loading. A
// record added to the form belongs in both places.
void IEMFRMCheques::Disponer() {
    PR_Mae_Cheques.reset();
    PR_Det_Transitos.reset();
    RsBanco.reset();
    RsMoneda.reset();
    RsSucursal.reset();
    RsCaratula.reset();
    RsCodComprobante.reset();
    RsCaja.reset();
}

// Entry point for opening the form. The properties are assigned before showModal because the first
// activation reads them, and the result of AsignarPropiedad is dropped, so a name the form does
// not know is ignored. The form lives on the stack: it is unloaded once the modal loop ends and
// destroyed on return, so no state carries over to the next opening.
void AbrirIEMFRMCheques(forms::Apertura& a) {
    IEMFRMCheques f(a.sesion);
    f.TABLA = a.llamador;
    for (const auto& [nombre, valor] : a.propiedades) f.AsignarPropiedad(nombre, valor);
    f.showModal();
    f.unload();
}

}  // namespace treasury
