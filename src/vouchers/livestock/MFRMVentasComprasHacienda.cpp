/*
 * Builds the livestock settlement window and runs its life cycle: wiring, opening, cancelling and
 * the hand-over to the instalment and journal-entry windows. Opening takes two steps.
 * Form_Activate copies the mode from the session, clears the form and loads a stored settlement
 * for "C" and "B"; it then focuses Auxiliar, whose focus handler finishes the job, reading the
 * voucher's data for "A". Much of the context travels through the session s_, both into this form
 * and out to the windows it opens, and GLO_Respuesta carries false back when the form is cancelled
 * or cannot open.
 */
#include "vouchers/livestock/MFRMVentasComprasHacienda.h"

#include "business/journal/Comprobantes.h"
#include "documents/due_dates/PlanVencimientos.h"
#include "forms/Aperturas.h"
#include "forms/Libreria.h"
#include "platform/os/Text.h"
#include "treasury/library/Monedas.h"

#include <cstdlib>

namespace vouchers {
namespace {

constexpr const char* kAtencion = "Atención";

// An unknown or empty mode gives an empty prefix, so the caption is then the voucher's name alone.
const char* prefijoModo(const std::string& modo) {
    if (modo == "A") return "Alta de ";
    if (modo == "B") return "Baja de ";
    if (modo == "C") return "Consulta de ";
    return "";
}

}  // namespace

// Sets captions, widths, layout and handlers; the form's values are put in later, by Form_Activate
// and Auxiliar_GotFocus.
MFRMVentasComprasHacienda::MFRMVentasComprasHacienda(data::Session& s)
    : ui::Form(s.host, "MFRMVentasComprasHacienda"), s_(s) {
    // The first focus goes through it to the first field; it is never drawn.
    Auxiliar.setFocusStop(true);
    setCaption("Novedades Compra / Venta de Hacienda");
    setKeyPreview(true);
    onKeyPress = [this](int& key) { enterAsTab(key); };
    Auxiliar.setWidthChars(1);
    SFRMComprobante.setCaption("Comprobante");
    SFRMCuenta.setCaption("Cuenta");
    SFRMContribuyente.setCaption("Contribuyente");
    SFRMTotales.setCaption("Totales");
    SCMDCAI.setCaption("&Registrar CAI");
    SCMDContribuyente.setCaption("&Contr. Diferente");
    SCMDGrabar.setCaption("&Grabar");
    SCMDSalir.setCaption("&Cancelar");
    SCMDVencimientos.setCaption("&Vencimientos");
    SCMDAsiento.setCaption("&Asiento");
    // Hidden until Form_Activate has loaded a settlement whose LOC_AsientoNumero is not 0.
    SCMDAsiento.setVisible(false);
    for (const auto& [etiqueta, texto] : std::initializer_list<std::pair<ui::Label*, const char*>>{
             {&MLBLNumeroComprobante, "Número:"},
             {&MLBLCAI, "C.A.I."},
             {&MLBLVtoCAI, "Vto."},
             {&MLBLCompFiscal, "Impresora Fiscal?"},
             {&MLBLFecha, "Fecha"},
             {&MLBLMoneda, "Moneda"},
             {&MLBLCotizacion, "Cotiz."},
             {&MLBLMontoGravado, "Total Monto Gravado"},
             {&MLBLMontoNOGravado, "Total Monto NO Gravado"},
             {&MLBLCategoria, "Concepto"},
             {&MLBLDnicuit, "DNI/CUIT"},
             {&MLBLCondicionIva, "Cond. IVA"},
             {&MLBLAgrupacion, "Agrupación"},
             {&MLBLContribuyenteCalle, "Calle"},
             {&MLBLContribuyenteNumero, "Número"},
             {&MLBLContribuyenteBloque, "Bloque"},
             {&MLBLContribuyentePiso, "Piso"},
             {&MLBLContribuyenteDepto, "Dpto"},
             {&MLBLContribuyenteCpostal, "C. Postal"},
             {&MLBLContribuyenteCiudad, "Ciudad"},
             {&MLBLContribuyenteProvincia, "Pcia"},
             {&MLBLContribuyenteIdentificacion, "DNI/CUIT"},
             {&MLBLContribuyenteCondicionIva, "Cond. IVA"},
             {&MLBLSubtotal, "Subtotal"},
             {&MLBLIVA, "I.V.A."},
             {&MLBLAcrecIVA, "Acrec. I.V.A."},
             {&MLBLPercIVA, "Perc. I.V.A."},
             {&MLBLPercIIBB, "Per. II.BB."},
             {&MLBLRetIVA, "Ret. IVA"},
             {&MLBLRetIIBB, "Ret. II BB "},
             {&MLBLRetGan, "Ret. Gan."},
             {&MLBLTotal, "TOTAL"}})
        etiqueta->setCaption(texto);
    FTXTComprobante.setWidthChars(30);
    FTXTNombre.setWidthChars(30);
    FTXTContribuyenteRazonSocial.setWidthChars(30);
    FTXTCondicionIVA.setWidthChars(16);
    FTXTContribuyenteCalle.setWidthChars(16);
    for (ui::TextBox* t : {&FTXTContribuyenteBloque, &FTXTContribuyentePiso, &FTXTContribuyenteDepto})
        t->setWidthChars(4);
    FTXTContribuyenteCpostal.setWidthChars(6);
    FTXTContribuyenteCiudad.setWidthChars(14);
    FTXTContribuyenteProvincia.setWidthChars(12);
    MCBXCondicionIva.setWidthChars(16);
    MCBXContribuyenteIdentificacion.setWidthChars(5);
    MDBCAgrupacion.setWidthChars(16);
    MDBCCategoriaGanancias.setWidthChars(24);
    FTXTCAI.setWidthChars(14);
    FTXTCAI.setMaxLength(14);
    FTXTCompFiscal.setMaxLength(1);

    // The frames and the header rows top to bottom, the buttons at the foot; then the rows.
    int fila = 0;
    // The counter grows before use, so Auxiliar takes row 1, SFRMComprobante row 2 and SFRMTotales
    // row 9. The buttons' fixed row 100 leaves room to add entries here without renumbering.
    // MLBLFecha and MLBLMontoGravado stand for their whole line: the putInRow calls below that
    // begin with them bring in the rest.
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &Auxiliar, &SFRMComprobante, &MLBLFecha, &MLBLMontoGravado, &SFRMCuenta, &SFRMContribuyente,
             &FSPRItemsParcial, &MLBLTeclas, &SFRMTotales})
        c->setLayoutRow(++fila);
    SFRMBotones.setLayoutRow(100);
    putInRow({&FTXTComprobante, &FTXTCodigoComprobante, &MLBLNumeroComprobante, &FTXTLetracomprobante,
              &FPLISucursalComprobante, &FPLINumeroComprobante});
    putInRow({&MLBLCAI, &FTXTCAI, &MLBLVtoCAI, &FPDTVtoCAI, &MLBLCompFiscal, &FTXTCompFiscal, &SCMDCAI});
    putInRow({&MLBLFecha, &FPDTFecha, &MLBLMoneda, &MCBXMoneda, &MLBLCotizacion, &FPDSCotizacionDolar,
              &MLBLCategoria, &MDBCCategoriaGanancias});
    putInRow({&MLBLMontoGravado, &FPDSMontoGravado, &MLBLMontoNOGravado, &FPDSMontoNOGravado});
    putInRow({&FPLICodigoUENCta, &FPLICodigoCuenta, &FTXTNombre, &SCMDContribuyente});
    putInRow({&MLBLDnicuit, &FPLIDNICUIT, &FMSKDnicuit, &MLBLCondicionIva, &FTXTCondicionIVA, &MLBLAgrupacion,
              &MDBCAgrupacion});
    putInRow({&FPLIContribuyenteCodigoUENCta, &FPLIContribuyenteCodigoCuenta, &FTXTContribuyenteRazonSocial,
              &MLBLContribuyenteIdentificacion, &MCBXContribuyenteIdentificacion, &FMSKContribuyenteDNICUIT,
              &MLBLContribuyenteCondicionIva, &MCBXCondicionIva});
    putInRow({&MLBLContribuyenteCalle, &FTXTContribuyenteCalle, &MLBLContribuyenteNumero,
              &FPLIContribuyenteNumero, &MLBLContribuyenteBloque, &FTXTContribuyenteBloque,
              &MLBLContribuyentePiso, &FTXTContribuyentePiso, &MLBLContribuyenteDepto,
              &FTXTContribuyenteDepto});
    putInRow({&MLBLContribuyenteCpostal, &FTXTContribuyenteCpostal, &MLBLContribuyenteCiudad,
              &FTXTContribuyenteCiudad, &MLBLContribuyenteProvincia, &FTXTContribuyenteProvincia});
    putInRow({&MLBLSubtotal, &FPDSSubtotal, &MLBLIVA, &FPDSIVA, &MLBLAcrecIVA, &FPDSAcrecIVA, &MLBLPercIVA,
              &FPDSPercIVA, &MLBLPercIIBB, &FPDSPercIIBB});
    putInRow({&MLBLRetIVA, &FPDSRetIVA, &MLBLRetIIBB, &FPDSRetIIBB, &MLBLRetGan, &FPDSRetGan, &MLBLTotal,
              &FPDSTotal});
    putInRow({&SCMDGrabar, &SCMDSalir, &SCMDVencimientos, &SCMDAsiento});
    FSPRItemsParcial.setVisibleRows(4);
    // The taxpayer frame shows once "&Contr. Diferente" asks for another taxpayer.
    SFRMContribuyente.setVisible(false);

    onActivate = [this] { Form_Activate(); };
    // The cancel flag is ignored, so this handler never stops the form from closing.
    onUnload = [this](bool&) { Form_Unload(); };
    Auxiliar.onGotFocus = [this] { Auxiliar_GotFocus(); };
    SCMDGrabar.onClick = [this] { SCMDGrabar_Click(); };
    SCMDGrabar.onLostFocus = [this] { setMousePointer(ui::MousePointer::Default); };
    SCMDSalir.onClick = [this] { SCMDSalir_Click(); };
    SCMDVencimientos.onClick = [this] { SCMDVencimientos_Click(); };
    SCMDAsiento.onClick = [this] { SCMDAsiento_Click(); };
    SCMDContribuyente.onClick = [this] {
        SFRMContribuyente.setVisible(true);
        FPLIContribuyenteCodigoCuenta.setFocus();
    };
    conectarCampos();
    conectarGrilla();
}

// The result tells only whether the read ran to its end, not whether it found anything. Readers
// therefore bring their findings out through captured variables, which keep their initial values
// if the read fails before setting them.
bool MFRMVentasComprasHacienda::leer(const std::function<void()>& lectura) {
    return forms::ConManejoError(host(), false, [&] {
        lectura();
        return true;
    });
}

// The body runs once per opening: whoever shows the form must set PrimeraActivacion, which starts
// as false. Clearing it at once keeps a later activation, for instance on return from the
// instalment window, from wiping what was typed.
void MFRMVentasComprasHacienda::Form_Activate() {
    if (!PrimeraActivacion) return;
    PrimeraActivacion = false;
    FPLICodigoUENCta.setText(std::to_string(s_.GLO_UenProceso));
    LOC_RenglonCargado = false;
    // From here on the form tests its own copy, so a change of GLO_Modo made by another window
    // does not alter its behaviour.
    ModoFormulario = s_.GLO_Modo;
    // In mode "A" Auxiliar_GotFocus builds the caption again once it has read the voucher's name.
    setCaption(prefijoModo(ModoFormulario) + FTXTComprobante.text());
    if (ModoFormulario == "A") SCMDGrabar.setCaption("Grabar");
    if (ModoFormulario == "B") SCMDGrabar.setCaption("Borrar");
    // Must come before Cargarcontroles, or it would wipe the settlement just loaded.
    Limpiarcontroles();
    if (ModoFormulario == "C" || ModoFormulario == "B") {
        SCMDContribuyente.setVisible(false);
        FSPRItemsParcial.setOperationMode(ui::Grid::OperationMode::SingleSelect);
        FSPRItemsParcial.setLock(ui::Block{-1, -1, -1, -1}, true);
        for (ui::Control* c :
             std::initializer_list<ui::Control*>{&SFRMComprobante, &SFRMCuenta, &SFRMTotales})
            c->setEnabled(false);
        // The date and the currency sit outside the three frames disabled above, so each needs its
        // own lock.
        bloquear(FPDTFecha, true);
        MCBXMoneda.setEnabled(false);
        // After a failed load Grabar is disabled, so in mode "B" nothing can be deleted that was
        // not first read, and Cancelar becomes the default button.
        if (!Cargarcontroles()) {
            SCMDGrabar.setEnabled(false);
            SCMDSalir.setDefault(true);
        } else if (LOC_AsientoNumero != 0) {
            SCMDAsiento.setVisible(true);
        }
        // Mode "B" keeps the button enabled after a good load, because there it carries out the
        // deletion.
        if (ModoFormulario == "C") SCMDGrabar.setEnabled(false);
    }
    // The tests run in this order so that the value is read only when the column exists and the
    // record set has a current row. If either is lacking, the due-dates button stays visible.
    db::RecordSet& liq = s_.GLO_RsParametrosLiquidacion;
    if (liq.hasColumn("PAL_TIPOEMPRESA") && !liq.eof() && os::Trim(liq["PAL_TIPOEMPRESA"].toText()) == "K")
        SCMDVencimientos.setVisible(false);
    // Raised only after the clearing and loading above have finished with the grid.
    LOC_ValidarCelda = true;
    // This starts the second step of the opening, in Auxiliar_GotFocus.
    Auxiliar.setFocus();
}

void MFRMVentasComprasHacienda::Form_Unload() {
    // The instalments and the background window's rate panel go with the settlement.
    s_.GLO_EditorVencimientos.reset();
    business::MostrarCotizacion(contextoMonedas(), false, 0, s_.GLO_FechaResto);
}

business::ContextoMonedas MFRMVentasComprasHacienda::contextoMonedas() {
    return treasury::ContextoMonedasSesion(s_);
}

// Sets the lock and its colour together, so a field's background always matches its state when it
// is changed through here.
void MFRMVentasComprasHacienda::bloquear(ui::Edit& campo, bool bloqueado) {
    campo.setReadOnly(bloqueado);
    campo.setBackColor(bloqueado ? ui::colors::ReadOnlyGreen : ui::colors::White);
}

// Tests both the control about to receive the focus and the one that has it, so the answer is true
// during the move to Cancelar as well as after it.
bool MFRMVentasComprasHacienda::saliendo() const {
    return focusTarget() == &SCMDSalir || activeControl() == &SCMDSalir;
}

bool MFRMVentasComprasHacienda::esActivo() const {
    return host().activeForm() == this;
}

// Puts the form back to an empty settlement: texts blank, codes and numbers "0", lists read afresh
// and one blank grid row. It leaves FTXTComprobante, the totals and the CAI fields as they are.
void MFRMVentasComprasHacienda::Limpiarcontroles() {
    MDBCAgrupacion.clear();
    FPDTFecha.setText(s_.GLO_FechaResto.dateOnly().ddmmyyyy());
    FPLICodigoUENCta.setText(std::to_string(s_.GLO_UenProceso));
    FPLICodigoCuenta.setText("0");
    // The casts give the list a single element type; a braced list of pointers to different
    // control classes would not compile in a range-for.
    for (ui::Edit* e :
         {static_cast<ui::Edit*>(&FTXTNombre), static_cast<ui::Edit*>(&FPLIDNICUIT),
          static_cast<ui::Edit*>(&FMSKDnicuit), static_cast<ui::Edit*>(&FTXTCondicionIVA),
          static_cast<ui::Edit*>(&FTXTLetracomprobante),
          static_cast<ui::Edit*>(&FTXTContribuyenteRazonSocial),
          static_cast<ui::Edit*>(&FTXTContribuyenteCalle), static_cast<ui::Edit*>(&FTXTContribuyenteBloque),
          static_cast<ui::Edit*>(&FTXTContribuyentePiso), static_cast<ui::Edit*>(&FTXTContribuyenteDepto),
          static_cast<ui::Edit*>(&FTXTContribuyenteCpostal), static_cast<ui::Edit*>(&FTXTContribuyenteCiudad),
          static_cast<ui::Edit*>(&FTXTContribuyenteProvincia),
          static_cast<ui::Edit*>(&FMSKContribuyenteDNICUIT)})
        e->setText("");
    for (ui::Edit* e :
         {static_cast<ui::Edit*>(&FPLISucursalComprobante), static_cast<ui::Edit*>(&FPLINumeroComprobante),
          static_cast<ui::Edit*>(&FPLIContribuyenteNumero),
          static_cast<ui::Edit*>(&FPLIContribuyenteCodigoUENCta),
          static_cast<ui::Edit*>(&FPLIContribuyenteCodigoCuenta)})
        e->setText("0");
    // Drops the rows of the previous account and taxpayer, so that no later step works with data
    // that no longer matches the blank fields.
    LOC_RsCuenta = db::RecordSet();
    LOC_RsContribuyente = db::RecordSet();
    LOC_CodigoPostalContribuyente = 0;
    // The result is not used: if a query fails, the steps after this block still run. Each list is
    // cleared only after its own query has succeeded, so a failure leaves it with its former
    // entries.
    leer([&] {
        db::RecordSet rs;
        s_.GLO_SQLADO.GetRS(rs, s_.GLO_ConexionADO, "SELECT IVA_CODIGO, IVA_SITUACION FROM CONDICIONIVA");
        MCBXCondicionIva.clear();
        // The text shown is IVA_SITUACION and the code travels as item data; a null code becomes
        // 0.
        for (; !rs.eof(); rs.moveNext())
            MCBXCondicionIva.addItem(rs[1].toText(), rs[0].isNull() ? 0 : rs[0].toInt32());
        if (MCBXCondicionIva.listCount() > 0) MCBXCondicionIva.setListIndex(0);
        s_.GLO_SQLADO.GetRS(rs, s_.GLO_ConexionADO, "SELECT IDE_CODIGO FROM IDENTIFICACION");
        MCBXContribuyenteIdentificacion.clear();
        for (; !rs.eof(); rs.moveNext()) MCBXContribuyenteIdentificacion.addItem(rs[0].toText());
        const int n = MCBXContribuyenteIdentificacion.listCount();
        // Preselects the third entry, or the last one in a shorter list: with 5 entries the index
        // is 2, with 2 it is 1, with 1 it is 0. An empty list gets no selection.
        if (n > 0) MCBXContribuyenteIdentificacion.setListIndex(n > 2 ? 2 : n - 1);
    });
    FSPRItemsParcial.clear(ui::Block{-1, -1, -1, -1});
    // Going down to no rows before asking for one discards the old rows, so the single row left is
    // a new one.
    FSPRItemsParcial.setMaxRows(0);
    FSPRItemsParcial.setMaxRows(1);
    // Must keep one entry per grid row, so it shrinks to one together with the grid.
    LOC_ItemsCargados.assign(1, "");
    LOC_RenglonCargado = false;
}

// Finishes the opening. In mode "A" it reads the voucher's data, checks the journal-entry model
// and refreshes the exchange rate, and hides the form if any of these fails. In the other modes
// the data is already loaded and the focus just moves on to Cancelar.
void MFRMVentasComprasHacienda::Auxiliar_GotFocus() {
    if (ModoFormulario == "A") {
        business::DatosComprobante d;
        bool cargado = false;
        const bool leido = leer([&] {
            cargado = business::CargarTalonarioComprobante(
                s_, treasury::ParametrosContablesSesion(s_), nullptr, ModoFormulario, s_.GLO_TipoComprobante,
                s_.GLO_CodigoComprobante, s_.GLO_SucursalComprobante, d);
        });
        // The two flags keep apart a failed read, for which leer has already shown the error box,
        // and a voucher that was not found, which gets its message here. Both end the opening.
        if (!leido || !cargado) {
            FTXTComprobante.setText("");
            if (leido) host().msgBox("Comprobante Inexistente", ui::msg::Exclamation, kAtencion);
            s_.GLO_Respuesta = db::Value(false);
            hide();
            return;
        }
        // Done first because the steps below take the voucher's name, currency and accounting data
        // from the session, not from d.
        business::PasarASesion(s_, d);
        s_.GLO_LetraComprobante = d.Letra;
        FTXTCodigoComprobante.setText(s_.GLO_CodigoComprobante);
        FTXTLetracomprobante.setText(d.Letra);
        FTXTComprobante.setText(s_.GLO_DenominacionComprobante);
        setCaption(prefijoModo(ModoFormulario) + FTXTComprobante.text());
        // A blank or unreadable date falls back to the session's GLO_FechaResto.
        const db::DateTime fecha = db::DateTime::parse(FPDTFecha.text()).value_or(s_.GLO_FechaResto);
        bool listo = false;
        leer([&] {
            // The rate is refreshed only if the entry model passes. An error in either call leaves
            // listo false, which closes the form just as a refusal does.
            listo = business::VerificarModeloAsiento(s_, s_.GLO_UenProceso, s_.GLO_DocContable,
                                                     s_.GLO_SubdiarioIva, "") &&
                    business::ActualizarCotizacionMoneda(contextoMonedas(), "M", s_.GLO_MonedaComprobante,
                                                         false, fecha, FPDSCotizacionDolar, MCBXMoneda);
        });
        if (!listo) {
            FTXTComprobante.setText("");
            s_.GLO_Respuesta = db::Value(false);
            hide();
            return;
        }
        FPLICodigoUENCta.setFocus();
        return;
    }
    SCMDSalir.setFocus();
}

// Hides the form without unloading it, so it does the clean-up of Form_Unload itself; running both
// does no harm. Emptying totalVencimientos_ makes the next opening hand its total to the
// instalment editor as new.
void MFRMVentasComprasHacienda::cerrar() {
    s_.GLO_EditorVencimientos.reset();
    totalVencimientos_.clear();
    s_.GLO_Respuesta = db::Value(false);
    business::MostrarCotizacion(contextoMonedas(), false, 0, s_.GLO_FechaResto);
    hide();
}

// Only mode "A" holds typed data to lose, so only there is a confirmation asked for; declining it
// returns the focus to the grid. The other modes close at once.
void MFRMVentasComprasHacienda::SCMDSalir_Click() {
    if (ModoFormulario == "A") {
        // While Grabar is disabled (a save running, an expired CAI) there is nothing to leave from.
        if (!SCMDGrabar.enabled()) return;
        if (!forms::ConfirmarDescartarModificaciones(host())) {
            FSPRItemsParcial.setFocus();
            return;
        }
    }
    cerrar();
}

// Opens the instalment editor on the settlement's total, sending only the properties that suit the
// mode and what the editor already holds. The total is first recalculated for a new settlement
// that has an account; a blank account code counts as 0 and skips this.
void MFRMVentasComprasHacienda::SCMDVencimientos_Click() {
    if (ModoFormulario == "A" && std::atol(FPLICodigoCuenta.value().c_str()) > 0) CalcularTotales();
    // A total that cannot be parsed counts as zero, and the editor works with the amount without
    // its sign: -1500 is passed on as 1500.
    const db::Currency total = db::Currency::parse(FPDSTotal.value()).value_or(db::Currency{});
    const db::Currency absoluto = total < db::Currency{} ? db::Currency{} - total : total;
    forms::Apertura a{s_, "MFRMNovedadesVencimientos"};
    a.llamador = this;
    if (absoluto <= db::Currency{}) {
        // Nothing to split: the editor keeps no instalments and does not open.
        if (documents::EditorVencimientosCargado(s_)) {
            a.propiedades = {{"FPLICuotas", db::Value(std::int32_t{0})}, {"MostrarEditor", db::Value(false)}};
            forms::AbrirFormulario(a);
        }
        return;
    }
    // The mode goes back into the session from the form's copy, since GLO_Modo may have changed
    // after this form was activated.
    s_.GLO_Modo = ModoFormulario;
    auto poner = [&](const char* nombre, db::Value v) { a.propiedades.emplace_back(nombre, std::move(v)); };
    const std::string totalTexto = absoluto.toString();
    // A stored settlement hands over its total in full each time, with no comparison with the last
    // call.
    if (ModoFormulario != "A") {
        poner("PrimeraActivacion", db::Value(true));
        poner("LOC_ActualizoSpread", db::Value(true));
        poner("FPDSTotal", db::Value(totalTexto));
    } else {
        // The plan stays while the editor holds the same total.
        const bool primera = !documents::EditorVencimientosCargado(s_) || totalVencimientos_.empty();
        if (primera) {
            poner("PrimeraActivacion", db::Value(true));
            poner("FPDT1erVto", db::Value(FPDTFecha.text()));
            poner("FPDTUltVto", db::Value(FPDTFecha.text()));
        }
        // Example: the first call with 1500 sends the dates and the total. A second call with 1500
        // sends neither and passes false for LOC_ActualizoSpread. If the total then becomes 1800,
        // the new total goes with true, but the two due dates are not sent again, so those in the
        // editor are not overwritten from here.
        if (primera || totalVencimientos_ != totalTexto) {
            poner("FPDSTotal", db::Value(totalTexto));
            poner("LOC_ActualizoSpread", db::Value(true));
        } else {
            poner("LOC_ActualizoSpread", db::Value(false));
        }
        poner("FTXTDescripcion", db::Value(FTXTComprobante.text()));
        poner("FPDSCotizacionDolar", db::Value(FPDSCotizacionDolar.text()));
        poner("MCBXMoneda", db::Value(MCBXMoneda.text()));
        // With no currency selected the index is negative and must not reach itemData, so 0 is
        // sent instead.
        poner("MCBXMonedaItemData",
              db::Value(std::int32_t(MCBXMoneda.listIndex() >= 0 ? MCBXMoneda.itemData(MCBXMoneda.listIndex())
                                                                 : 0)));
    }
    poner("LOC_TipoVencimientos", db::Value("C"));
    // The total is remembered only if the editor opened; after a failure the next call still sees
    // a difference and sends it again.
    if (forms::AbrirFormularioOAvisar(a)) totalVencimientos_ = totalTexto;
    (ModoFormulario == "A" ? SCMDGrabar : SCMDSalir).setFocus();
}

// Shows the journal entry of the loaded settlement, found by its branch and number, with the
// accept button disabled. The branch is passed as a number but the entry number as text. The
// button that leads here is visible only when LOC_AsientoNumero is not 0.
void MFRMVentasComprasHacienda::SCMDAsiento_Click() {
    forms::Apertura a{s_, "MFRMNovedadesasientosConsulta"};
    a.propiedades = {{"Action", db::Value(std::int16_t(4))},
                     {"primeractivacion", db::Value(true)},
                     {"SCMDAceptarEnabled", db::Value(false)},
                     {"GS_Cla_ASE_SUCURSAL", db::Value(LOC_AsientoSucursal)},
                     {"GS_Cla_ASE_NUMEROASIENTOINT", db::Value(std::to_string(LOC_AsientoNumero))}};
    a.llamador = this;
    forms::AbrirFormularioOAvisar(a);
}

}  // namespace vouchers
