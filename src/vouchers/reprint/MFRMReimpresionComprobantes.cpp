/*
 * Builds the reprint window and runs its filter half, up to the point where rows are picked for
 * printing. Control passes through the events wired in the constructor: leaving the authorisation
 * box loads the books, picking a book proposes its printed number, and focus reaching the grid
 * reads that book's vouchers. Talonarios runs parallel to the book list, shifted by one for its
 * blank first entry. cargando_ mutes the book list's click while code fills it. PrimeraActivacion
 * and CopiaFiel must be set before the form is shown, because activation and the mode depend on
 * them.
 */
#include "vouchers/reprint/MFRMReimpresionComprobantes.h"

#include "business/ValidarControlesGeneral.h"
#include "platform/os/Text.h"
#include "reports/Reportes.h"

#include <cstdio>

namespace vouchers {
namespace {

// Names the form and is also the key it is registered under, so both uses stay the same text.
constexpr const char* kFormulario = "MFRMReimpresionComprobantes";
constexpr const char* kAtencion = "Atención";

// The width is a minimum: ceros(7, 4) gives "0007", while ceros(12345, 4) keeps its five digits.
std::string ceros(long long n, int ancho) {
    char b[24];
    std::snprintf(b, sizeof b, "%0*lld", ancho, n);
    return b;
}

// Null counts as 0, and a fraction is cut towards zero.
long long numero(const db::Value& v) {
    return v.isNull() ? 0 : static_cast<long long>(v.toDouble());
}

}  // namespace

MFRMReimpresionComprobantes::MFRMReimpresionComprobantes(data::Session& s)
    : ui::Form(s.host, kFormulario), s_(s) {
    // The first focus goes through one to the first field, the grid through the other; neither is drawn.
    Auxiliar.setFocusStop(true);
    MTXTAntesgrilla.setFocusStop(true);
    setCaption("Impresión de Comprobantes");
    setKeyPreview(true);
    onKeyPress = [this](int& key) { enterAsTab(key); };
    SFRMFiltros.setCaption("");
    MLBLAutorizacion.setCaption("Autorización AFIP");
    MLBLComprobante.setCaption("Comprobante");
    MDBCComprobante.setWidthChars(45);
    MLBLFechaDesde.setCaption("Desde el");
    MLBLNumeroDesde.setCaption("Numero desde");
    // These ranges keep the later casts lossless: 99999999 and 99999 fit 32 bits, and 99 fits 16.
    FPLINumeroComprobante.setRange("0", "99999999");
    SCMDCuenta.setCaption("&Cuenta");
    FPLIcodigoUencuenta.setRange("0", "99");
    FPLICodigoCuenta.setRange("0", "99999");
    SCMDAyuda.setCaption("...");
    SCMDAyuda.setWidthChars(3);
    FTXTRazonSocial.setWidthChars(30);
    FTXTRazonSocial.setReadOnly(true);
    SCHKCopiaAdicional.setCaption("Operación de Canje");
    SSFRPantallaImpresora.setCaption("");
    SOPTMail.setCaption("Mail");
    SOPTImpresora.setCaption("Impresora");
    SOPTPantalla.setCaption("Pantalla");
    MLBLOrdenImpresion.setCaption("Puede imprimir en cualquier Orden");
    SCMDImprimir.setCaption("&Imprimir");
    SCMDNumerooficial.setCaption("&Numero Oficial");
    SCMDSalir.setCaption("&Salir");
    // Work areas of the print and focus stops: never shown.
    for (ui::Control* c :
         {static_cast<ui::Control*>(&FPMEObservaciones), static_cast<ui::Control*>(&FmemDetalle)})
        c->setVisible(false);
    MTXTAntesgrilla.setWidthChars(1);
    Auxiliar.setWidthChars(1);

    ui::Grid& g = FSPRComprobantes;
    g.setMaxCols(ColCantidad);
    struct Columna {
        const char* titulo;
        double ancho;
    };
    // Entries follow the order of enum Col, so a column added there needs its title here at the
    // same place. A width of 0 hides the column.
    const Columna columnas[ColCantidad] = {
        {"Fecha", 10},          {"Comprobante", 18},
        {"Descripción", 22},    {"Uen", 4},
        {"Cuenta", 6},          {"Nombre o Razón Social", 24},
        {"Reporte", 0},         {"Copias", 0},
        {"E/S solo remito", 0}, {"Código", 0},
        {"Letra", 0},           {"Sucursal", 0},
        {"Número", 0},          {"Letra Certificado", 0},
        {"Sucursal Cert.", 0},  {"Número Cert.", 0},
    };
    // Grid columns count from 1 and the array from 0, hence the c - 1.
    for (int c = 1; c <= ColCantidad; ++c) {
        g.setColumnHeader(c, columnas[c - 1].titulo);
        // The row values the print reads stay in the grid, out of sight.
        if (columnas[c - 1].ancho > 0)
            g.setColWidthChars(c, columnas[c - 1].ancho);
        else
            g.setColHidden(c, true);
    }
    g.setOperationMode(ui::Grid::OperationMode::ExtendedSelect);
    g.setMaxRows(0);

    int fila = 0;
    for (auto grupo : std::initializer_list<std::initializer_list<ui::Control*>>{
             {&SFRMFiltros}, {&MLBLOrdenImpresion, &MTXTAntesgrilla}, {&FSPRComprobantes}}) {
        ++fila;
        for (ui::Control* c : grupo) c->setLayoutRow(fila);
    }
    // Numbering starts again because these controls sit inside SFRMFiltros, not directly on the
    // form.
    fila = 0;
    for (auto grupo : std::initializer_list<std::initializer_list<ui::Control*>>{
             {&MLBLAutorizacion, &MCBXTipoAutorizacionAFIP},
             {&MLBLComprobante, &MDBCComprobante, &SCHKCopiaAdicional},
             {&MLBLFechaDesde, &FPDTFechaDesde, &MLBLNumeroDesde, &FPLINumeroComprobante},
             {&SCMDCuenta, &FPLIcodigoUencuenta, &FPLICodigoCuenta, &SCMDAyuda, &FTXTRazonSocial},
             {&SSFRPantallaImpresora}}) {
        ++fila;
        for (ui::Control* c : grupo) c->setLayoutRow(fila);
    }
    for (ui::Control* c : {static_cast<ui::Control*>(&SOPTMail), static_cast<ui::Control*>(&SOPTImpresora),
                           static_cast<ui::Control*>(&SOPTPantalla)})
        c->setLayoutRow(1);
    for (ui::Control* c :
         {static_cast<ui::Control*>(&SCMDImprimir), static_cast<ui::Control*>(&SCMDNumerooficial),
          static_cast<ui::Control*>(&SCMDSalir), static_cast<ui::Control*>(&Auxiliar)})
        c->setLayoutRow(100);
    SOPTPantalla.setValue(true);
    SCHKCopiaAdicional.setVisible(false);
    SCMDNumerooficial.setEnabled(false);

    onActivate = [this] { Form_Activate(); };
    // The bool& is left untouched, so this handler never refuses to let the focus leave the box.
    MCBXTipoAutorizacionAFIP.onValidate = [this](bool&) { MCBXTipoAutorizacionAFIP_Validate(); };
    MDBCComprobante.onClick = [this] { MDBCComprobante_Click(); };
    FPLICodigoCuenta.onLostFocus = [this] { FPLICodigoCuenta_LostFocus(); };
    SCMDAyuda.onClick = [this] { SCMDAyuda_Click(); };
    MTXTAntesgrilla.onGotFocus = [this] { MTXTAntesgrilla_GotFocus(); };
    FSPRComprobantes.onGotFocus = [this] { FSPRComprobantes_GotFocus(); };
    // activeControl() is passed as the control that takes the focus, which decides what gets
    // disabled or emptied.
    FSPRComprobantes.onLostFocus = [this] { FSPRComprobantes_LostFocus(activeControl()); };
    FSPRComprobantes.onSelChange = [this](int, int filaDesde, int, int filaHasta, int, int) {
        FSPRComprobantes_SelChange(filaDesde, filaHasta);
    };
    SCMDImprimir.onClick = [this] { SCMDImprimir_Click(); };
    SCMDImprimir.onLostFocus = [this] { ImpresionHabilitada = true; };
    SCMDNumerooficial.onClick = [this] { SCMDNumerooficial_Click(); };
    SCMDSalir.onClick = [this] { hide(); };
    Auxiliar.onGotFocus = [this] { MCBXTipoAutorizacionAFIP.setFocus(); };
}

reports::Reportes& MFRMReimpresionComprobantes::reportes() {
    return reportesPropios_.obtener(s_, Reportes);
}

// Does its work once: the flag is lowered here, and later activations return at the first line.
// The class defaults it to false, so an opener that does not raise it gets an empty authorisation
// list.
void MFRMReimpresionComprobantes::Form_Activate() {
    if (!PrimeraActivacion) return;
    cargando_ = true;
    FSPRComprobantes.setRowHeight(-1, 14 * ui::TwipsPerPixel);
    MCBXTipoAutorizacionAFIP.clear();
    int i = 0;
    // The order is data: the list index is compared with TCO_TIPOTALONARIO in
    // CargarListaTalonarios and tested by number in MostrarModo.
    for (const char* t : {"Interno", "C.A.I.", "C.A.C.", "C.A.E.", "C.O.E."})
        MCBXTipoAutorizacionAFIP.addItem(t, i++);
    MCBXTipoAutorizacionAFIP.setListIndex(0);
    PrimeraActivacion = false;
    ImpresionHabilitada = true;
    cargando_ = false;
    // The window opens in the mode of the authorisation it proposes, its caption saying which, with
    // that mode's fields: leaving the authorisation box unchanged then only lists its books.
    MostrarModo();
}

void MFRMReimpresionComprobantes::MCBXTipoAutorizacionAFIP_Validate() {
    // The mode has to be settled first, since CargarListaTalonarios chooses its query by
    // ModoCopia().
    MostrarModo();
    CargarListaTalonarios();
}

void MFRMReimpresionComprobantes::MostrarModo() {
    const int i = MCBXTipoAutorizacionAFIP.listIndex();
    // Indexes 1 and 2 leave the form in first-print mode, unless CopiaFiel already forces copies.
    CopiaPorAutorizacion = i == 0 || i == 3 || i == 4;
    setCaption(ModoCopia() ? "Impresión Copia de Comprobantes" : "Impresión de Comprobantes");
    for (ui::Control* c :
         {static_cast<ui::Control*>(&SCMDCuenta), static_cast<ui::Control*>(&FPLIcodigoUencuenta),
          static_cast<ui::Control*>(&FPLICodigoCuenta), static_cast<ui::Control*>(&FTXTRazonSocial),
          static_cast<ui::Control*>(&SCMDAyuda), static_cast<ui::Control*>(&MLBLNumeroDesde),
          static_cast<ui::Control*>(&FPLINumeroComprobante), static_cast<ui::Control*>(&MLBLOrdenImpresion),
          static_cast<ui::Control*>(&SSFRPantallaImpresora)})
        c->setVisible(ModoCopia());
    SOPTMail.setVisible(s_.GLO_EnvioEmail == "S");
    // A hidden option must not stay chosen, so the output falls back to the screen.
    if (!SOPTMail.visible() && SOPTMail.value()) SOPTPantalla.setValue(true);
}

void MFRMReimpresionComprobantes::CargarListaTalonarios() {
    cargando_ = true;
    MDBCComprobante.clear();
    // The blank entry at index 0 means no book; talonarioElegido counts on it being there.
    MDBCComprobante.addItem("");
    Talonarios.clear();
    // Rows still in the grid belong to a book of the former list.
    vaciarGrilla();
    // The join yields one row per printable code of the type, so without DISTINCT a book with
    // three such codes would appear three times. The columns are read by position below, so their
    // order matters.
    std::string sql =
        "SELECT DISTINCT TCO_DESCRIPCION, TCO_TIPO, TCO_NUMEROIMPRESO, TCO_SUCURSAL, TCO_PRENUMERADO, "
        "TCO_TIPOTALONARIO FROM IETCOMPROBSUC INNER JOIN IETCOMPROBTCODIGO ON TCC_TIPO = TCO_TIPO WHERE "
        "TCC_IMPRIME = 'S' AND ";
    db::Params p;
    if (ModoCopia()) {
        sql += "TCO_TIPOTALONARIO = ?";
        p.emplace_back(static_cast<std::int16_t>(MCBXTipoAutorizacionAFIP.listIndex()));
    } else {
        // With TCO_NUMEROINICIO at 120, a book printed up to 118 is listed (difference 2) and one
        // printed up to 119 is not (difference 1). A null book type counts as 0 and is left out.
        sql +=
            "COALESCE(TCO_NUMEROINICIO, 0) - COALESCE(TCO_NUMEROIMPRESO, 0) > 1 AND "
            "COALESCE(TCO_TIPOTALONARIO, 0) NOT IN (0, 3, 4)";
    }
    db::RecordSet rs;
    s_.GLO_SQLADO.GetRS(rs, s_.GLO_ConexionADO, sql, p);
    for (; !rs.eof(); rs.moveNext()) {
        TalonarioReimpresion t;
        t.Tipo = os::Trim(rs[1].toText());
        t.NumeroImpreso = static_cast<std::int32_t>(numero(rs[2]));
        t.Sucursal = static_cast<std::int16_t>(numero(rs[3]));
        t.Prenumerado = static_cast<std::int16_t>(numero(rs[4]));
        t.TipoTalonario = static_cast<std::int16_t>(numero(rs[5]));
        Talonarios.push_back(t);
        // A book of type LF and branch 3 ends in "- (LF-0003)", which tells apart books that share
        // a description.
        MDBCComprobante.addItem(
            os::Trim((rs[0].toText()) + " - (" + t.Tipo + "-" + ceros(t.Sucursal, 4) + ")"));
    }
    cargando_ = false;
    if (Talonarios.empty()) {
        host().msgBox("No existen comprobantes definidos.", ui::msg::Critical, kAtencion);
        hide();
        return;
    }
    MDBCComprobante.setListIndex(0);
    // Printing stays off until CargarGrillaComprobantes finds rows.
    SCMDImprimir.setEnabled(false);
}

// Entry 2 of the list answers Talonarios[1]; the blank entry and no selection both answer null.
// The pointer goes into the vector, so it must not be kept across CargarListaTalonarios.
const TalonarioReimpresion* MFRMReimpresionComprobantes::talonarioElegido() const {
    const int i = MDBCComprobante.listIndex();
    return i >= 1 && i <= static_cast<int>(Talonarios.size()) ? &Talonarios[i - 1] : nullptr;
}

void MFRMReimpresionComprobantes::MDBCComprobante_Click() {
    // Fewer than two entries means that only the blank one is there.
    if (cargando_ || MDBCComprobante.listCount() < 2) return;
    const TalonarioReimpresion* t = talonarioElegido();
    SCHKCopiaAdicional.setVisible(t && t->Tipo == "LF");
    // In copy mode this is the starting number and is itself included: with 118 printed last, the
    // list begins at 118.
    FPLINumeroComprobante.setText(std::to_string(t ? t->NumeroImpreso : 0));
    FPDTFechaDesde.setFocus();
}

// A focus stop before the grid that checks the date: empty or valid passes on to the grid,
// anything else goes back to the date box.
void MFRMReimpresionComprobantes::MTXTAntesgrilla_GotFocus() {
    if (FPDTFechaDesde.isEmpty() || FPDTFechaDesde.isValidDate()) {
        FSPRComprobantes.setFocus();
        return;
    }
    host().msgBox("Fecha Inválida", ui::msg::Exclamation, kAtencion);
    FPDTFechaDesde.setFocus();
}

void MFRMReimpresionComprobantes::FSPRComprobantes_GotFocus() {
    // The list sets the focus on the grid itself once loaded, and that focus must not load it
    // again.
    if (cargandoGrilla_ || MDBCComprobante.listIndex() < 0) return;
    const TalonarioReimpresion* t = talonarioElegido();
    if (t && (t->Tipo == "CD" || t->Tipo == "LF" || t->Tipo == "RT")) SCMDNumerooficial.setEnabled(true);
    CargarGrillaComprobantes();
}

void MFRMReimpresionComprobantes::FSPRComprobantes_LostFocus(const ui::Control* siguiente) {
    // The button has to stay enabled when the focus is moving to it, or its click could not
    // follow.
    if (siguiente != &SCMDNumerooficial) SCMDNumerooficial.setEnabled(false);
    if (siguiente == &MDBCComprobante) vaciarGrilla();
}

// Only a block from the list's first row is kept: one starting lower is dropped at once, leaving
// the active cell's row.
void MFRMReimpresionComprobantes::FSPRComprobantes_SelChange(int filaDesde, int) {
    // Rows 1 to 5 stay selected, while rows 3 to 5 are dropped and RangoSeleccionado then answers
    // the active row alone.
    if (filaDesde != 1) FSPRComprobantes.clearSelection();
}

void MFRMReimpresionComprobantes::vaciarGrilla() {
    // A selection kept past this point would make RangoSeleccionado answer rows that are gone.
    FSPRComprobantes.clearSelection();
    FSPRComprobantes.setMaxRows(0);
}

// Shows the current row of rs, so the caller must have checked eof; null blanks the account. The
// zeros it then writes mean no account filter.
void MFRMReimpresionComprobantes::ponerCuenta(const db::RecordSet* rs) {
    if (!rs) {
        FPLIcodigoUencuenta.setText("0");
        FPLICodigoCuenta.setText("0");
        FTXTRazonSocial.setText("");
        return;
    }
    FPLIcodigoUencuenta.setText(std::to_string(numero((*rs)["MAE_CODIGOUEN"])));
    FPLICodigoCuenta.setText(std::to_string(numero((*rs)["MAE_CODIGO"])));
    FTXTRazonSocial.setText((*rs)["MAE_RAZONSOCIAL"].toText());
}

void MFRMReimpresionComprobantes::FPLICodigoCuenta_LostFocus() {
    // Blank text is caught first because std::stoll throws on it.
    const long long cuenta =
        os::Trim(FPLICodigoCuenta.value()).empty() ? 0 : std::stoll(FPLICodigoCuenta.value());
    if (cuenta <= 0) {
        ponerCuenta(nullptr);
        return;
    }
    const long long uen =
        os::Trim(FPLIcodigoUencuenta.value()).empty() ? 0 : std::stoll(FPLIcodigoUencuenta.value());
    db::RecordSet rs;
    const bool ok = business::ValidarCuenta(s_, static_cast<std::int16_t>(uen),
                                            static_cast<std::int32_t>(cuenta), "V", "C", rs);
    // An account that is not accepted clears the fields, so a rejected number never stays behind
    // as a filter.
    ponerCuenta(ok && !rs.eof() ? &rs : nullptr);
}

void MFRMReimpresionComprobantes::SCMDAyuda_Click() {
    db::RecordSet rs;
    const bool ok = business::ValidarCuenta(s_, 0, 0, "V", "", rs);
    ponerCuenta(ok && !rs.eof() ? &rs : nullptr);
}

// A block without a positive first row counts as none, and one without a positive last row counts
// as its first row alone.
std::pair<int, int> MFRMReimpresionComprobantes::RangoSeleccionado() const {
    const std::optional<ui::Block>& b = FSPRComprobantes.selection();
    if (b && b->row > 0) return {b->row, b->row2 > 0 ? b->row2 : b->row};
    return {FSPRComprobantes.activeRow(), FSPRComprobantes.activeRow()};
}

void RegistrarReimpresionComprobantes(forms::Aperturas& registro) {
    // The main menu opens it for first prints and, with CopiaFiel, for copies.
    registro.Registrar(kFormulario, [](forms::Apertura& a) {
        MFRMReimpresionComprobantes f(a.sesion);
        // Both flags go in before showModal, since the first activation reads them. The form lives
        // within this call and is unloaded once the window has been hidden.
        f.PrimeraActivacion = a.propiedadBool("PrimeraActivacion", true);
        f.CopiaFiel = a.propiedadBool("CopiaFiel", false);
        f.showModal();
        f.unload();
    });
}

}  // namespace vouchers
