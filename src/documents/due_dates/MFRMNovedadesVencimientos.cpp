/*
 * Builds, loads and edits the instalments of a document, keeping a new plan's rows in step with
 * its total while the user types. A caller takes the instance from EditorVencimientos, fills the
 * header boxes and properties, then shows it or calls PrepararPlan. PrepararApertura fixes the
 * mode, InicializoSpread makes the rows, and FSPRVencimientos_Change rebalances them, largely
 * through grid formulas. cambiosHabilitados_ silences that handler while code writes cells, and
 * bloqueada_ names the column being computed. Grabar checks a new plan and hides the form with its
 * rows in place; Salir empties them.
 */
#include "documents/due_dates/MFRMNovedadesVencimientos.h"

#include "data/FuncionesAPIs.h"
#include "documents/due_dates/PlanVencimientos.h"
#include "platform/db/Rounding.h"
#include "platform/os/Text.h"
#include "security/Permisos.h"
#include "treasury/library/CuotasCtaCte.h"

#include <exception>
#include <memory>

namespace documents {

namespace {

using db::Value;

constexpr ui::Color kEstatico = 0xE4F4DB;
constexpr int kColumnas = 10;
// The highest row number that fits the std::int16_t taken by InicializoRenglon; the box itself
// admits up to 99999, so its validation and the Insert key both test this limit.
constexpr int kMaximoCuotas = 32767;
const db::DateTime kFechaMaxima = db::DateTime::date(2100, 1, 1);

// Text that is not an amount counts as zero, so an unreadable cell ends up refused as a row
// without an amount rather than raising an error.
db::Currency importe(const std::string& texto) {
    std::optional<db::Currency> c = db::Currency::parse(texto);
    return c ? *c : db::Currency();
}

// Rounds first and then cuts the spare digits of the four-decimal text: 12.3456 with 2 decimals
// becomes 12.3500 and then "12.35". With 0 decimals the point would be left at the end, so callers
// pass 2 or 4.
std::string fijo(db::Currency c, int decimales) {
    const std::string t = db::roundHalfEven(c, decimales).toFixed();
    return t.substr(0, t.size() - static_cast<std::size_t>(4 - decimales));
}

bool esBisiesto(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

// The same day `meses` calendar months later; a day the month lacks falls on its last day.
db::DateTime sumarMeses(const db::DateTime& d, int meses) {
    static const int kDias[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Months are counted from year 0 so that the division carries the year. 31/01/2024 plus 1
    // gives 24289, which is year 2024 and month 2, and day 31 is cut to 29.
    const int total = d.year * 12 + (d.month - 1) + meses;
    const int y = total / 12, m = total % 12 + 1;
    const int ultimo = m == 2 && esBisiesto(y) ? 29 : kDias[m - 1];
    return db::DateTime::date(y, m, d.day > ultimo ? ultimo : d.day);
}

// The time of day is dropped, so that the date comparisons in this form are between whole days.
std::optional<db::DateTime> fechaDe(const std::string& texto) {
    std::optional<db::DateTime> d = db::DateTime::parse(os::Trim(texto));
    if (d) return d->dateOnly();
    return std::nullopt;
}

std::string fila(int n) {
    return std::to_string(n);
}

}  // namespace

MFRMNovedadesVencimientos::MFRMNovedadesVencimientos(data::Session& s)
    : forms::Formulario(s.host, "MFRMNovedadesVencimientos"), s_(s) {
    setCaption("Alta de Vencimientos");
    setKeyPreview(true);
    setStartPosition(StartPosition::CenterScreen);
    MLBLDescripcion.setCaption("Descripción Cta. Cte.");
    FTXTDescripcion.setMaxLength(60);
    MLBLCuotas.setCaption("Cuotas");
    FPLICuotas.setRange("0", "99999");
    FPLICuotas.setText("1");
    MLBL1erVto.setCaption("1º Vto.");
    MLBLUltVto.setCaption("Ult. Vto.");
    FPDTUltVto.setReadOnly(true);
    FPDTUltVto.setTabStop(false);
    MLBLMoneda.setCaption("Moneda");
    MCBXMoneda.setStyle(ui::ComboBox::Style::DropDownList);
    MCBXMoneda.setEnabled(false);
    MLBLCotizacion.setCaption("Cotizac.");
    FPDSCotizacionDolar.setRange("0", "999.9999");
    MLBLTotal.setCaption("TOTAL");
    FPDSTotal.setRange("-9999999.99", "9999999.99");
    putInRow({&MLBLDescripcion, &FTXTDescripcion});
    putInRow({&MLBLCuotas, &FPLICuotas, &MLBL1erVto, &FPDT1erVto, &MLBLUltVto, &FPDTUltVto});
    putInRow({&MLBLMoneda, &MCBXMoneda, &MLBLCotizacion, &FPDSCotizacionDolar, &MLBLTotal, &FPDSTotal});
    ui::Grid& g = FSPRVencimientos;
    g.setMaxCols(kColumnas);
    g.setMaxRows(0);
    // Typing in a cell replaces what it shows, as amounts are typed whole.
    g.setEditModeReplace(true);
    const char* titulos[] = {"Vencimiento", "Moneda", "Importe", "%",      "Total",
                             "Descripción", "Cuota",  "Cambio",  "Moneda", "Desc. Moneda"};
    // Columns 5 to 10 are hidden but still work: the row formulas name columns by letter, with B
    // the currency amount, C the local amount, D the percentage, E the total (5) and H the
    // exchange rate (8). Moving a column means changing those formulas too.
    for (int c = 1; c <= kColumnas; ++c) {
        g.setColumnHeader(c, titulos[c - 1]);
        g.setColHidden(c, c > 4);
    }
    for (auto [c, decimales] :
         {std::pair{2, 4}, std::pair{3, 2}, std::pair{4, 2}, std::pair{5, 2}, std::pair{8, 4}}) {
        ui::CellFormat f;
        f.type = ui::CellType::Float;
        f.decimals = decimales;
        f.alignment = ui::Alignment::Right;
        g.setColumnFormat(c, f);
    }
    MLBLTeclas.setCaption("<Ins> Nuevo <Supr> Borrar <F12> Fin Ingresar");
    MLBLTotales.setCaption("TOTALES");
    for (ui::DecimalBox* d : {&FPDSImporteAcumuladoMoneda, &FPDSImporteAcumulado, &FPDSPorcentajeAcumulado}) {
        d->setReadOnly(true);
        d->setTabStop(false);
    }
    putInRow({&MLBLTeclas, &MLBLTotales, &FPDSImporteAcumuladoMoneda, &FPDSImporteAcumulado,
              &FPDSPorcentajeAcumulado});
    // Each total stands under the column it adds up.
    FPDSImporteAcumuladoMoneda.setUnderColumn(g, ColImporteMoneda);
    FPDSImporteAcumulado.setUnderColumn(g, ColImporte);
    FPDSPorcentajeAcumulado.setUnderColumn(g, ColPorcentaje);
    SCMDGrabar.setCaption("&Grabar");
    SCMDSalir.setCaption("&Salir");
    SCMDSalir.setCausesValidation(false);
    putInRow({&SCMDGrabar, &SCMDSalir});

    onActivate = [this] { Form_Activate(); };
    onKeyPress = [this](int& k) { data::ConvertirEnterEnTab(*this, k); };
    // The same instance serves the next document, so the treatment of this one must not stay
    // behind: a leftover fixed amount would give every new row the first due date.
    onUnload = [this](bool&) {
        LOC_Tratamiento.clear();
        LOC_ImporteUnaCuota = 0;
        LOC_CantidadCuotas = 0;
        PermiteImportesNegativos = false;
    };
    g.onGotFocus = [this] { FSPRVencimientos_GotFocus(); };
    // A plan being entered or changed is checked before the focus leaves it (Salir does not ask).
    g.onValidate = [this](bool& cancel) {
        if ((modo_ == "A" || modo_ == "M") && FSPRVencimientos.maxRows() > 0 && ErroresFSPRVencimientos())
            cancel = true;
    };
    g.onGridChange = [this](int col, int r) { FSPRVencimientos_Change(col, r); };
    g.onKeyDown = [this](int& tecla, int) { FSPRVencimientos_KeyDown(tecla); };
    g.onLeaveCell = [this](int col, int r, int, int, bool& cancel) {
        FSPRVencimientos_LeaveCell(col, r, cancel);
    };
    FPDT1erVto.onValidate = [this](bool& cancel) { FPDT1erVto_Validate(cancel); };
    FPLICuotas.onValidate = [this](bool& cancel) {
        if (importe(FPLICuotas.value()) > importe(std::to_string(kMaximoCuotas))) {
            Avisar("Ha superado la capacidad Máxima de Cuotas");
            cancel = true;
        }
    };
    FTXTDescripcion.onValidate = [this](bool& cancel) {
        if (!DescripcionValida()) cancel = true;
    };
    MCBXMoneda.onClick = [this] { MCBXMoneda_Click(); };
    SCMDGrabar.onClick = [this] { SCMDGrabar_Click(); };
    SCMDSalir.onClick = [this] { SCMDSalir_Click(); };
}

// Sets a property by its name in text. False tells the caller that the name is none of these, and
// nothing has been changed.
bool MFRMNovedadesVencimientos::AsignarPropiedad(std::string_view nombre, const db::Value& valor) {
    if (nombre == "PrimeraActivacion")
        PrimeraActivacion = valor.toBoolOr(false);
    else if (nombre == "LOC_ActualizoSpread")
        LOC_ActualizoSpread = valor.toBoolOr(false);
    else if (nombre == "LOC_TipoVencimientos")
        LOC_TipoVencimientos = valor.toText();
    else if (nombre == "LOC_Tratamiento")
        LOC_Tratamiento = valor.toText();
    else if (nombre == "LOC_ImporteUnaCuota")
        LOC_ImporteUnaCuota = valor.toDoubleOr(0);
    else if (nombre == "LOC_CantidadCuotas")
        LOC_CantidadCuotas = static_cast<std::int16_t>(valor.toInt32Or(0));
    else if (nombre == "PermiteImportesNegativos")
        PermiteImportesNegativos = valor.toBoolOr(false);
    else
        return false;
    return true;
}

void MFRMNovedadesVencimientos::Avisar(const std::string& texto) {
    s_.GLO_RespuestaMsg =
        db::Value(std::to_string(static_cast<int>(host().msgBox(texto, ui::msg::Exclamation, "Atención"))));
}

// A cell without a readable date gives an empty DateTime, so callers that must tell the two apart
// look at the cell's text first.
db::DateTime MFRMNovedadesVencimientos::Vencimiento(int r) const {
    std::optional<db::DateTime> d = fechaDe(FSPRVencimientos.text(r, ColVencimiento));
    return d ? *d : db::DateTime();
}

// The first row has no predecessor and gets an empty date, the same value a previous row without a
// readable date gives.
db::DateTime MFRMNovedadesVencimientos::VencimientoAnterior(int r) const {
    return r >= 2 ? Vencimiento(r - 1) : db::DateTime();
}

FechasPlanVencimientos MFRMNovedadesVencimientos::FechasPlan() const {
    // Only a plan of current-account rows is held out of the closed period.
    return {fechaComprobante_, LOC_TipoVencimientos == "C" ? cierre_ : db::DateTime()};
}

void MFRMNovedadesVencimientos::Form_Activate() {
    PrepararApertura();
    DirigirFoco();
}

// Builds the plan without showing the form. Clearing LOC_ActualizoSpread afterwards matters:
// otherwise the grid would be rebuilt when it next receives the focus, losing whatever had been
// changed in the meantime.
void MFRMNovedadesVencimientos::PrepararPlan() {
    PrepararApertura();
    InicializoSpread();
    LOC_ActualizoSpread = false;
}

void MFRMNovedadesVencimientos::PrepararApertura() {
    if (PrimeraActivacion) {
        // The block runs once per opening, until PrimeraActivacion is set again. The mode is
        // copied here, so a later change of GLO_Modo does not alter a plan already open.
        PrimeraActivacion = false;
        modo_ = s_.GLO_Modo;
        if (MCBXMoneda.listCount() > 0) FSPRVencimientos.setColumnHeader(ColImporteMoneda, MCBXMoneda.text());
        if (modo_ == "A") {
            // The date found in the first due date box at opening is kept as the document's date,
            // the earliest the plan may start. It has to be read now, before the user types over
            // it.
            std::optional<db::DateTime> d = fechaDe(FPDT1erVto.text());
            fechaComprobante_ = d ? *d : db::DateTime();
        }
        const bool contrato = LOC_TipoVencimientos == "O";
        MLBLDescripcion.setVisible(!contrato);
        FTXTDescripcion.setVisible(!contrato);
        // A new plan whose document gave no description proposes the voucher's name, as the invoices
        // give theirs: every document opens its plan with one, to be typed over.
        if (modo_ == "A" && !contrato && os::Trim(FTXTDescripcion.text()).empty())
            FTXTDescripcion.setText(os::Trim(s_.GLO_DenominacionComprobante));
        const char* titulo = modo_ == "A"   ? "Alta de Vencimientos"
                             : modo_ == "M" ? "Modificación de Vencimientos"
                             : modo_ == "B" ? "Baja del Vencimientos"
                                            : "Consulta de Vencimientos";
        setCaption(titulo);
        SCMDGrabar.setCaption(modo_ == "B" ? "Borrar" : modo_ == "C" ? "Salir" : "&Grabar");
        // The editor is reused by the next document: the grid's mode follows each opening.
        FSPRVencimientos.setOperationMode(modo_ == "A" ? ui::Grid::OperationMode::Normal
                                                       : ui::Grid::OperationMode::SingleSelect);
    }
}

// The first header field still to fill in a new plan; the grid otherwise.
void MFRMNovedadesVencimientos::DirigirFoco() {
    // The header is visited only while nothing has been distributed yet; a plan with a treatment,
    // or one that already has amounts, goes straight to the grid.
    if (modo_ == "A" && LOC_Tratamiento.empty() && importe(FPDSImporteAcumulado.value()).units <= 0) {
        for (ui::Edit* e : {static_cast<ui::Edit*>(&FTXTDescripcion), static_cast<ui::Edit*>(&FPLICuotas),
                            static_cast<ui::Edit*>(&FPDT1erVto)})
            if (e->canTakeFocus() && !e->readOnly()) {
                e->setFocus();
                return;
            }
    }
    // Shown again with the focus already in the grid: it is prepared as if the focus arrived.
    if (FSPRVencimientos.hasFocus())
        FSPRVencimientos_GotFocus();
    else if (FSPRVencimientos.canTakeFocus())
        FSPRVencimientos.setFocus();
}

// Each arrival reads the closing date again. The rows are built here when LOC_ActualizoSpread asks
// for it, which lets the user complete the header before the instalments are worked out from it.
void MFRMNovedadesVencimientos::FSPRVencimientos_GotFocus() {
    try {
        std::optional<db::DateTime> cierre = treasury::LeerCierreCtasCtes(s_);
        cierre_ = cierre ? *cierre : db::DateTime();
    } catch (const std::exception&) {
        // Without the parameter row the closing check is skipped.
        cierre_ = db::DateTime();
    }
    if (LOC_ActualizoSpread) {
        InicializoSpread();
        LOC_ActualizoSpread = false;
    }
    // The cursor starts on the column the user may type in: the percentage when the amount is the
    // computed column, the amount otherwise.
    if (FSPRVencimientos.maxRows() > 0)
        FSPRVencimientos.setActiveCell(1, bloqueada_ == ColImporte ? 4 : ColImporte);
}

// The rows have been derived from these boxes, so they stop being editable once the grid is
// filled. The description is frozen too for a stored plan, but stays open in a new one.
void MFRMNovedadesVencimientos::HacerEstaticos(bool conDescripcion) {
    std::vector<ui::Edit*> campos = {&FPLICuotas, &FPDT1erVto};
    if (conDescripcion) campos.push_back(&FTXTDescripcion);
    for (ui::Edit* e : campos) {
        e->setReadOnly(true);
        e->setTabStop(false);
        e->setBackColor(kEstatico);
    }
}

// Rebuilds the grid from nothing: rows loaded from the database in the modes other than "A", or
// computed from the header and the treatment in a new plan. Edits made before the call are lost.
void MFRMNovedadesVencimientos::InicializoSpread() {
    ui::Grid& g = FSPRVencimientos;
    cambiosHabilitados_ = false;
    FPDSImporteAcumuladoMoneda.setValue("0");
    FPDSImporteAcumulado.setValue("0");
    FPDSPorcentajeAcumulado.setValue("0");
    // Zero means that neither the amount nor the percentage drives yet; the first edit of one of
    // them may settle it.
    bloqueada_ = 0;
    primeraEdicion_ = true;
    g.setLock(ui::Block{-1, ColImporte, -1, 4}, false);
    if (modo_ != "A") {
        HacerEstaticos(true);
        CargoControles();
        // CargoControles has just written the number of rows read into this box, so the count is
        // taken after it and not before.
        const int cuotas = static_cast<int>(importe(FPLICuotas.value()).units / db::Currency::kScale);
        for (int r = 1; r <= cuotas && r <= g.maxRows(); ++r) {
            // The last row takes the remainder formulas only where the plan may change.
            if (r == g.maxRows())
                CalculoUltimaFila();
            else
                g.setFormula(r, ColImporteMoneda, "ROUND(C#/H#,4)");
        }
    } else {
        g.setMaxRows(0);
        // A plan built before may have locked cells of its own treatment.
        g.setLock(ui::Block::all(), false);
        const db::Currency total = importe(FPDSTotal.value());
        const db::Currency fija = db::Currency::fromDouble(LOC_ImporteUnaCuota);
        // The total is split into the fixed amount and the rest. With a total of 1000 and 300
        // fixed, option 30 at "1" gives 300 and then 700; any other value gives 700 and then 300.
        if (LOC_Tratamiento == "PF") {
            // The count goes in before the rows, because InicializoRenglon recognises the last row
            // by comparing its number with this box.
            FPLICuotas.setText("2");
            // Option 30 of the installation puts the fixed instalment first.
            const bool fijaPrimero =
                os::Trim(permisos::ObtenerParametroComportamiento(s_, s_.GLO_CodigoUEN, 30)) == "1";
            const db::Currency primera = fijaPrimero ? fija : total - fija;
            const db::Currency segunda = fijaPrimero ? total - fija : fija;
            importeDefecto_ = fijo(db::roundHalfAwayFromZero(primera, 2), 2);
            InicializoRenglon(1);
            g.setLock(ui::Block::cell(1, ColVencimiento), true);
            importeDefecto_ = fijo(db::roundHalfAwayFromZero(segunda, 2), 2);
            InicializoRenglon(2);
        } else if (LOC_Tratamiento == "DC") {
            // The count comes from the caller. The first row holds the total less the fixed
            // amount, and a second row exists only when that fixed amount is not zero.
            FPLICuotas.setText(std::to_string(LOC_CantidadCuotas));
            importeDefecto_ = fijo(db::roundHalfAwayFromZero(total - fija, 2), 2);
            InicializoRenglon(1);
            BloquearCuotaFija(1);
            if (fija.units != 0) {
                importeDefecto_ = fijo(db::roundHalfAwayFromZero(fija, 2), 2);
                InicializoRenglon(2);
                BloquearCuotaFija(2);
                // Dates and amounts of both rows are locked, so there is nothing to type and the
                // focus moves on to saving.
                if (SCMDGrabar.canTakeFocus()) SCMDGrabar.setFocus();
            }
        } else if (LOC_Tratamiento == "TT") {
            FPLICuotas.setText("1");
            importeDefecto_ = fijo(total, 2);
            InicializoRenglon(1);
            // Only the due date of the single instalment stays editable.
            g.setLock(ui::Block{1, ColVencimiento + 1, 1, kColumnas}, true);
        } else {
            // At least one instalment, which also keeps the division below from dividing by zero.
            const long cuotas =
                std::max(1L, static_cast<long>(importe(FPLICuotas.value()).units / db::Currency::kScale));
            // Written back as plain digits, since InicializoRenglon compares this box with the row
            // number as text.
            FPLICuotas.setText(std::to_string(cuotas));
            // An even share cut to cents, whose difference falls on the last row: 100 in 3
            // instalments gives 33.33, 33.33 and a computed 33.34.
            importeDefecto_ = fijo(db::divideHalfEven(total, importe(std::to_string(cuotas))), 2);
            for (long r = 1; r <= cuotas; ++r) InicializoRenglon(static_cast<std::int16_t>(r));
        }
        HacerEstaticos(false);
        if (g.maxRows() > 0) FPDTUltVto.setText(g.text(g.maxRows(), ColVencimiento));
    }
    cambiosHabilitados_ = true;
    // Called for its effect on the three total boxes; whether the rows are acceptable is asked
    // later, on leaving the grid or saving.
    ControloTotales();
}

// A fixed instalment of an exchange-difference note: its date and amounts are not typed.
void MFRMNovedadesVencimientos::BloquearCuotaFija(int r) {
    FSPRVencimientos.setLock(ui::Block::cell(r, ColVencimiento), true);
    FSPRVencimientos.setLock(ui::Block{r, ColImporte, r, 4}, true);
}

// Makes row r the last of the grid and fills it from the header and importeDefecto_. setMaxRows(r)
// drops whatever lies below, so rows have to be made in ascending order.
void MFRMNovedadesVencimientos::InicializoRenglon(std::int16_t r) {
    ui::Grid& g = FSPRVencimientos;
    // The previous state is restored at the end rather than forced to true, because the callers
    // have already switched the handler off and still have cells to write.
    const bool antes = cambiosHabilitados_;
    cambiosHabilitados_ = false;
    g.setMaxRows(r);
    std::optional<db::DateTime> primero = fechaDe(FPDT1erVto.text());
    // Each date is counted from the first one and not from the row above, so 31 January is
    // followed by the end of February and then by 31 March. With a fixed amount every row takes
    // the first date as it stands.
    if (primero)
        g.setText(r, ColVencimiento,
                  (LOC_ImporteUnaCuota != 0 ? *primero : sumarMeses(*primero, r - 1)).ddmmyyyy());
    g.setValue(r, 5, FPDSTotal.value());
    g.setValue(r, 6, FTXTDescripcion.text());
    g.setValue(r, ColCuota, "0");
    g.setValue(r, 8, FPDSCotizacionDolar.value());
    // The last row ignores importeDefecto_ and takes the remainder. A "TT" plan is the exception:
    // its single row holds the total as a plain value.
    if (LOC_Tratamiento != "TT" && std::to_string(r) == FPLICuotas.value()) {
        CalculoUltimaFila();
    } else {
        g.setFormula(r, ColImporte, "");
        g.setValue(r, ColImporte, importeDefecto_);
        g.setFormula(r, ColImporteMoneda, "ROUND(C#/H#,4)");
        // Only one of amount and percentage may be a formula, since each is computed from the
        // other and two formulas would refer to each other in a circle.
        g.setFormula(r, 4, bloqueada_ == 4 || bloqueada_ == 0 ? "ROUND(C#/E#*100,2)" : "");
        if (bloqueada_ == ColImporte) g.setFormula(r, ColImporte, "ROUND(D#*E#/100,2)");
    }
    cambiosHabilitados_ = antes;
}

// Makes the last row absorb what the others leave, so that a change in any other row keeps the
// plan on its total. It does nothing in the modes that cannot change a plan.
void MFRMNovedadesVencimientos::CalculoUltimaFila() {
    if (modo_ != "A" && modo_ != "M") return;
    ui::Grid& g = FSPRVencimientos;
    const int n = g.maxRows();
    if (n == 0) return;
    const bool antes = cambiosHabilitados_;
    cambiosHabilitados_ = false;
    if (n > 1) {
        // The last currency amount is the converted total less the rows above, not its own amount
        // converted, so the rounding of the single rows does not build up. It is rounded to 2
        // decimals where ordinary rows keep 4.
        g.setFormula(n, ColImporteMoneda, "ROUND(((E#/H#)-SUM(B1:B" + fila(n - 1) + ")),2)");
        g.setFormula(n, ColImporte, "ROUND((E#-SUM(C1:C" + fila(n - 1) + ")),2)");
        g.setFormula(n, 4, "ROUND((100-SUM(D1:D" + fila(n - 1) + ")),2)");
    } else {
        // A single row has nothing to subtract. Its amount is the total, or follows the percentage
        // when that one drives, in which case the percentage has to be a plain value: 100.
        g.setFormula(n, ColImporteMoneda, "ROUND(C#/H#,4)");
        g.setFormula(n, ColImporte, bloqueada_ == ColImporte ? "ROUND(D#*E#/100,2)" : "E#");
        if (bloqueada_ == 4) {
            g.setFormula(n, 4, "ROUND(C#/E#*100,2)");
        } else {
            g.setFormula(n, 4, "");
            g.setValue(n, 4, "100");
        }
    }
    cambiosHabilitados_ = antes;
}

bool MFRMNovedadesVencimientos::ControloTotales() {
    // Runs before the comparison because it also refreshes FPDSImporteAcumulado, which the next
    // line reads.
    const bool aceptables = RenglonesAceptables();
    return aceptables &&
           importe(FPDSImporteAcumulado.value()) == db::roundHalfEven(importe(FPDSTotal.value()), 2);
}

// Adds up the three columns into the total boxes and tells whether each row has an admissible
// amount. It goes on after a bad row, since the totals must cover the whole grid.
bool MFRMNovedadesVencimientos::RenglonesAceptables() {
    const ui::Grid& g = FSPRVencimientos;
    db::Currency moneda, local, porcentaje;
    bool correcto = true;
    for (int r = 1; r <= g.maxRows(); ++r) {
        const db::Currency m = importe(g.value(r, ColImporteMoneda));
        const db::Currency l = importe(g.value(r, ColImporte));
        // Each row is rounded before it is added, so the total is the sum of the amounts in cents.
        moneda = moneda + db::roundHalfEven(m, 4);
        local = local + db::roundHalfEven(l, 2);
        porcentaje = porcentaje + db::roundHalfEven(importe(g.value(r, 4)), 4);
        // A zero local amount is refused in any case, a negative one only when
        // PermiteImportesNegativos is off. The currency amount must be above zero under the same
        // condition.
        if (l.units == 0 || (l.units < 0 && !PermiteImportesNegativos)) correcto = false;
        if (!PermiteImportesNegativos && m.units <= 0) correcto = false;
    }
    FPDSImporteAcumuladoMoneda.setValue(fijo(moneda, 4));
    FPDSImporteAcumulado.setValue(fijo(local, 2));
    FPDSPorcentajeAcumulado.setValue(fijo(porcentaje, 2));
    return correcto;
}

// Checks the whole plan, tells the user what is wrong and returns true when it must not go on.
// Several notices may follow one another, because the checks do not stop at the first failure.
bool MFRMNovedadesVencimientos::ErroresFSPRVencimientos() {
    ui::Grid& g = FSPRVencimientos;
    bool errores = false;
    const int n = g.maxRows();
    // An empty last row is not an error when others exist: it is removed, the row above becomes
    // the last and takes the remainder, and the checks below run on the shortened grid.
    if (n == 0 || importe(g.value(n, ColImporte)).units == 0) {
        if (n < 2) {
            Avisar("Al menos se debe ingresar un renglon");
            errores = true;
        } else {
            const bool antes = cambiosHabilitados_;
            cambiosHabilitados_ = false;
            g.setMaxRows(n - 1);
            FPLICuotas.setText(std::to_string(n - 1));
            FilaOrdinaria(n - 1);
            CalculoUltimaFila();
            cambiosHabilitados_ = antes;
            g.setActiveCell(n - 1, bloqueada_ == ColImporte ? 4 : ColImporte);
        }
    }
    // A row that owes an amount is stored with its due date, one the save takes (the rows the user
    // never left are checked here): without one it would be skipped or stored owing on no day. A stored
    // plan only shown keeps what it holds.
    for (int r = 1; modo_ == "A" && r <= g.maxRows(); ++r) {
        if (importe(g.value(r, ColImporte)).units == 0) continue;
        std::optional<std::string> aviso;
        if (!VencimientoValido(g.text(r, ColVencimiento)))
            aviso = AvisoCuotaSinVencimiento(static_cast<std::size_t>(r));
        else
            aviso = AvisoFechaCuota(Vencimiento(r), VencimientoAnterior(r), FechasPlan());
        if (aviso) {
            Avisar(*aviso);
            errores = true;
            break;
        }
    }
    if (!RenglonesAceptables()) {
        Avisar("Verifique Cuotas de Vencimientos");
        errores = true;
    }
    const db::Currency local = importe(FPDSImporteAcumulado.value());
    const db::Currency moneda = importe(FPDSImporteAcumuladoMoneda.value());
    const long codigoMoneda = MCBXMoneda.listIndex() < 0 ? 0 : MCBXMoneda.itemData(MCBXMoneda.listIndex());
    // Besides matching the document's total, a plan needs a currency total other than zero. With
    // currency code 1 both totals must be equal, so 100.00 against 99.99 is refused.
    if (db::roundHalfEven(local, 2) != db::roundHalfEven(importe(FPDSTotal.value()), 2) ||
        moneda.units == 0 || (codigoMoneda == 1 && moneda != local)) {
        Avisar("Verifique Totales de Vencimientos");
        errores = true;
    }
    return errores;
}

// Over all rows: the edited column keeps its values, the other one is locked and computed from it.
void MFRMNovedadesVencimientos::ElegirColumnaConductora(int col) {
    ui::Grid& g = FSPRVencimientos;
    const int otra = col == ColImporte ? 4 : ColImporte;
    for (int r = 1; r <= g.maxRows(); ++r) {
        // The value is read before its formula is cleared and then put back as a constant;
        // otherwise the result computed so far would be lost with the formula.
        const std::string v = g.value(r, col);
        g.setFormula(r, col, "");
        g.setValue(r, col, v);
        g.setFormula(r, otra, col == ColImporte ? "ROUND(C#/E#*100,2)" : "ROUND(D#*E#/100,2)");
    }
    // The computed column is locked so that nothing typed there competes with its formula. With a
    // total of 200, typing 50 as the amount shows 25 in the percentage.
    g.setLock(ui::Block{1, otra, g.maxRows(), otra}, true);
    bloqueada_ = otra;
}

// The last row as any other: the driving column keeps its value, the other is computed from it.
void MFRMNovedadesVencimientos::FilaOrdinaria(int r) {
    // Used when the last row is edited or is about to get another one below it: it stops absorbing
    // the remainder and keeps what it shows.
    if (r < 1) return;
    ui::Grid& g = FSPRVencimientos;
    const int conductora = bloqueada_ == ColImporte ? 4 : ColImporte;
    const std::string v = g.value(r, conductora);
    g.setFormula(r, conductora, "");
    g.setValue(r, conductora, v);
    if (conductora == ColImporte)
        g.setFormula(r, 4, "ROUND(C#/E#*100,2)");
    else
        g.setFormula(r, ColImporte, "ROUND(D#*E#/100,2)");
    g.setFormula(r, ColImporteMoneda, "ROUND(C#/H#,4)");
}

void MFRMNovedadesVencimientos::FSPRVencimientos_Change(int col, int r) {
    // Writing cells from here would raise the same event again, so changes made by code are
    // ignored until the flag is back on.
    if (!cambiosHabilitados_) return;
    cambiosHabilitados_ = false;
    ui::Grid& g = FSPRVencimientos;
    // The first edit decides which column drives if it falls on the amount or the percentage;
    // after that the other one stays computed until the grid is rebuilt.
    if (primeraEdicion_) {
        primeraEdicion_ = false;
        if (col == ColImporte || col == 4) ElegirColumnaConductora(col);
    }
    if (col == ColImporte || col == 4) {
        // An edit above the last row is balanced by the last row. An edit of the last row itself
        // has to stand, so it becomes an ordinary row and the plan may then fall short of its
        // total.
        if (r != g.maxRows())
            CalculoUltimaFila();
        else
            FilaOrdinaria(r);
    }
    cambiosHabilitados_ = true;
    ControloTotales();
}

void MFRMNovedadesVencimientos::FSPRVencimientos_KeyDown(int& tecla) {
    ui::Grid& g = FSPRVencimientos;
    // The key is set to zero once handled, so that the grid does not act on it as well. In a new
    // plan the focus stays in the grid while there are errors.
    if (tecla == ui::keys::F12) {
        tecla = 0;
        if (modo_ == "A" && ErroresFSPRVencimientos()) return;
        if (SCMDGrabar.canTakeFocus()) SCMDGrabar.setFocus();
        return;
    }
    if (modo_ != "A") return;
    if (tecla == ui::keys::Insert) {
        tecla = 0;
        if (bloqueada_ == 0) FSPRVencimientos_Change(g.activeCol(), g.activeRow());
        ControloTotales();
        // A new row can only take what is still missing, so the last amount has to be lowered
        // first. With 33.33, 33.33 and 33.34 of 100, lowering the last to 20 leaves 86.66, and the
        // added row takes 13.34.
        if (importe(FPDSImporteAcumulado.value()) >= importe(FPDSTotal.value())) {
            Avisar("Primero modifique importe última Cuota y luego agregue nueva fila");
            return;
        }
        const int n = g.maxRows();
        if (n >= kMaximoCuotas) {
            Avisar("Se ha completado la capacidad de renglones del Comprobante");
            return;
        }
        cambiosHabilitados_ = false;
        // The current last row must be fixed at its value before the count grows, because the new
        // row becomes the one that holds the remainder.
        FilaOrdinaria(n);
        if (importe(g.value(n, ColImporte)).units != 0) {
            FPLICuotas.setText(std::to_string(n + 1));
            InicializoRenglon(static_cast<std::int16_t>(n + 1));
            g.setActiveCell(n + 1, bloqueada_ == ColImporte ? 4 : ColImporte);
        } else {
            g.setActiveCell(n, bloqueada_ == ColImporte ? 4 : ColImporte);
        }
        cambiosHabilitados_ = true;
        ControloTotales();
    } else if (tecla == ui::keys::Delete) {
        tecla = 0;
        const int n = g.maxRows();
        // A plan keeps at least one row, which has nothing above it to take over its amount.
        if (n <= 1) return;
        cambiosHabilitados_ = false;
        g.deleteRow(g.activeRow());
        g.setMaxRows(n - 1);
        FPLICuotas.setText(std::to_string(n - 1));
        // The deleted amount passes to the row that is now last: of four rows of 25, deleting one
        // leaves 25, 25 and 50.
        CalculoUltimaFila();
        cambiosHabilitados_ = true;
        ControloTotales();
    }
}

void MFRMNovedadesVencimientos::FSPRVencimientos_LeaveCell(int col, int r, bool& cancel) {
    // Only the due date is checked on leaving a cell; amounts are checked for the plan as a whole.
    // controlandoCelda_ ignores a second event raised while the notice of the first is still being
    // shown.
    if (modo_ == "C" || col != ColVencimiento || controlandoCelda_ || r < 1) return;
    const std::string texto = os::Trim(FSPRVencimientos.text(r, col));
    // A date cleared in a new plan is refused by name while its row owes an amount; a stored plan
    // only shown keeps what it holds.
    if (texto.empty() && (modo_ != "A" || importe(FSPRVencimientos.value(r, ColImporte)).units == 0)) return;
    controlandoCelda_ = true;
    std::string aviso;
    // The order of the tests chooses the notice: a missing date, then an unreadable one, then a
    // conflict with the plan's other dates, and last a date after 01/01/2100, a day that is itself
    // accepted.
    std::optional<db::DateTime> d = fechaDe(texto);
    if (texto.empty())
        aviso = AvisoCuotaSinVencimiento(static_cast<std::size_t>(r));
    else if (!d)
        aviso = "Se debe Ingresar un Valor Válido en \"Vencimiento\"";
    else if (const std::optional<std::string> a = AvisoFechaCuota(*d, VencimientoAnterior(r), FechasPlan()))
        aviso = *a;
    else if (kFechaMaxima < *d)
        aviso = "Se debe Ingresar un Valor Válido en \"Vencimiento\"";
    if (!aviso.empty()) {
        Avisar(aviso);
        cancel = true;
    }
    controlandoCelda_ = false;
}

// Refuses an unreadable first due date, one before the document's date, one beyond the highest
// date, and one not later than the closing of the current accounts.
void MFRMNovedadesVencimientos::FPDT1erVto_Validate(bool& cancel) {
    std::optional<db::DateTime> d = FPDT1erVto.isValidDate() ? fechaDe(FPDT1erVto.text()) : std::nullopt;
    const char* aviso = nullptr;
    if (!d)
        aviso = "Fecha Primer Vencimiento Invalida";
    else if (fechaComprobante_.valid() && *d < fechaComprobante_)
        aviso = "Fecha Primer Vencimiento menor a Fecha Comprobante";
    else if (kFechaMaxima < *d)
        aviso = "Fecha Primer Vencimiento Invalida";
    if (aviso) {
        Avisar(aviso);
        // Puts the document's date back, or empties the box when none is known, so the user
        // returns to a value that can be accepted or typed over.
        FPDT1erVto.setText(fechaComprobante_.valid() ? fechaComprobante_.ddmmyyyy() : "");
        cancel = true;
        return;
    }
    try {
        std::optional<db::DateTime> cierre = treasury::LeerCierreCtasCtes(s_);
        // The closing day itself counts as closed: with a closing on 31/03, the first date
        // accepted is 01/04. The text typed is left in the box in this case.
        if (cierre && *d <= *cierre) {
            Avisar("Fecha Primer Vencimiento Menor a Fecha último Cierre");
            cancel = true;
        }
    } catch (const std::exception&) {
        // Without the parameter row the closing check is skipped.
    }
}

void MFRMNovedadesVencimientos::MCBXMoneda_Click() {
    // While LOC_ActualizoSpread is set the grid is still to be built and will take the currency's
    // rate then, so there is nothing to refresh yet.
    if (LOC_ActualizoSpread || MCBXMoneda.listIndex() < 0) return;
    ui::Grid& g = FSPRVencimientos;
    const bool antes = cambiosHabilitados_;
    cambiosHabilitados_ = false;
    g.setColumnHeader(ColImporteMoneda, MCBXMoneda.text());
    // The currency amounts are formulas over column 8, so replacing the rate in each row is what
    // converts them again.
    for (int r = 1; r <= g.maxRows(); ++r) g.setValue(r, 8, FPDSCotizacionDolar.value());
    CalculoUltimaFila();
    cambiosHabilitados_ = antes;
}

bool MFRMNovedadesVencimientos::DescripcionValida() {
    // A hidden box passes: plans of type "O" have no description, and the user could not fill one
    // in.
    if (!FTXTDescripcion.visible() || !os::Trim(FTXTDescripcion.text()).empty()) return true;
    Avisar("Se debe Ingresar un Valor Válido en \"Descripción Cta. Cte.\"");
    return false;
}

void MFRMNovedadesVencimientos::SCMDGrabar_Click() {
    // The movements' detail is the description: a new plan is not confirmed without one, however the
    // user reached "Grabar" (the box is checked on leaving it only when the focus went through it).
    if (modo_ == "A" && !DescripcionValida()) {
        FTXTDescripcion.setFocus();
        return;
    }
    if (modo_ == "A" && ErroresFSPRVencimientos()) return;
    // Gives the caller the mode the plan was opened with, even if GLO_Modo changed meanwhile. The
    // form is hidden and not unloaded, so the rows stay there to be read.
    s_.GLO_Modo = modo_;
    hide();
}

void MFRMNovedadesVencimientos::SCMDSalir_Click() {
    // Leaving discards the plan: the caller finds no instalments.
    FSPRVencimientos.setMaxRows(0);
    hide();
    // Unloading also clears the treatment and fixed amounts through onUnload; EditorVencimientos
    // loads the form again when it is next asked for.
    unload();
}

// Reads the stored instalments into the grid and takes the header from them. The three queries
// give their columns the same short names, so a single loop reads any of the tables; the first two
// have no rate of their own and return 1.
void MFRMNovedadesVencimientos::CargoControles() {
    ui::Grid& g = FSPRVencimientos;
    std::string sql;
    db::Params p;
    if (LOC_TipoVencimientos == "V") {
        sql =
            "SELECT CVT_FECHAVENCIMIENTO AS F, CVT_MONTOVENCIMIENTO AS M, CVT_MONTOVENCIMIENTO AS L, "
            "CVT_MONEDA AS MON, MON_DENOMINACION AS DEN, '' AS DET, 1 AS CUOTA, 1 AS CAMBIO FROM "
            "COMPROBANTEVENCIMIENTOS INNER JOIN IEMONEDAS ON MON_CODIGO = CVT_MONEDA WHERE "
            "CVT_COMPROBANTETIPO = ? "
            "AND CVT_COMPROBANTECODIGO = ? AND CVT_COMPROBANTELETRA = ? AND CVT_COMPROBANTESUCURSAL = ? AND "
            "CVT_COMPROBANTENUMERO = ? AND CVT_COMPROBANTEFECHA = ? AND CVT_COMPROBANTEUENCUENTA = ? AND "
            "CVT_COMPROBANTECODIGOCUENTA = ? ORDER BY CVT_NUMEROVENCIMIENTO";
    } else if (LOC_TipoVencimientos == "O") {
        sql =
            "SELECT COV_FECHAVENCIMIENTO AS F, COV_MONTOVENCIMIENTO AS M, COV_MONTOVENCIMIENTO AS L, "
            "COV_MONEDA AS "
            "MON, MON_DENOMINACION AS DEN, '' AS DET, 1 AS CUOTA, 1 AS CAMBIO FROM CONTRATOSVENCIMIENTOS "
            "INNER JOIN "
            "IEMONEDAS ON MON_CODIGO = COV_MONEDA WHERE COV_COMPRAVENTA = ? AND COV_UENCONTRATO = ? AND "
            "COV_NUMEROCONTRATO = ? ORDER BY COV_NUMEROVENCIMIENTO";
        // A contract has a key of three parts, taken from the letter, branch and number of the
        // current voucher. Filling p here keeps the voucher key below from being used.
        p = {Value(s_.GLO_LetraComprobante), Value(s_.GLO_SucursalComprobante),
             Value(s_.GLO_NumeroComprobante)};
    } else {
        sql =
            "SELECT DEU_FECHADEUDA AS F, DEU_IMPORTEMONEDA AS M, DEU_IMPORTELOCAL AS L, DEU_MONEDA AS MON, "
            "MON_DENOMINACION AS DEN, DEU_DETALLE AS DET, DEU_CUOTA AS CUOTA, DEU_CAMBIO AS CAMBIO FROM "
            "IECTASCTES "
            "INNER JOIN IEMONEDAS ON MON_CODIGO = DEU_MONEDA WHERE DEU_TIPOCONCTACTE = ? AND "
            "DEU_CONCEPTOCTACTE = ? "
            "AND DEU_LETRACBANTE = ? AND DEU_PUNTOVENTACBANTE = ? AND DEU_NUMEROCBANTE = ? AND "
            "DEU_FECHACBANTE = ? "
            "AND DEU_CODIGOUEN = ? AND DEU_CODIGOMAE = ? ORDER BY DEU_CUOTA";
    }
    // The other two queries share this key, so both must keep their conditions in exactly this
    // order: the values are matched to the question marks by position.
    if (p.empty())
        p = {Value(s_.GLO_TipoComprobante),      Value(s_.GLO_CodigoComprobante),
             Value(s_.GLO_LetraComprobante),     Value(s_.GLO_SucursalComprobante),
             Value(s_.GLO_NumeroComprobante),    Value(s_.GLO_FechaComprobante.dateOnly()),
             Value(s_.GLO_UenCuentaComprobante), Value(s_.GLO_CodigoCuentaComprobante)};
    db::RecordSet rs;
    // Nothing of an earlier plan survives the load: the grid keeps formulas apart from its rows.
    for (int r = 1; r <= g.maxRows(); ++r)
        for (int c : {ColImporteMoneda, ColImporte, 4}) g.setFormula(r, c, "");
    // The formulas are cleared before this line because the loop only reaches rows that still
    // exist.
    g.setMaxRows(0);
    try {
        s_.GLO_SQLADO.GetRS(rs, s_.GLO_ConexionADO, sql, p);
    } catch (const std::exception&) {
        // The gateway reported the failed read: the grid stays empty.
        g.setMaxRows(0);
        return;
    }
    // The shares are of the caller's total, worked out here rather than in the query; a header without
    // a total falls back to the stored instalments' sum, so that no share is divided by zero.
    db::Currency total = db::roundHalfEven(importe(FPDSTotal.value()), 2);
    if (total.units == 0)
        for (rs.moveFirst(); !rs.eof(); rs.moveNext()) total = total + rs["L"].toCurrencyOr(db::Currency());
    g.setMaxRows(rs.recordCount());
    int r = 0;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        ++r;
        const db::Currency l = rs["L"].toCurrencyOr(db::Currency());
        g.setText(r, ColVencimiento, rs["F"].isNull() ? "" : rs["F"].toDate().ddmmyyyy());
        g.setValue(r, ColImporteMoneda, rs["M"].toCurrencyOr(db::Currency()).toFixed());
        g.setValue(r, ColImporte, l.toFixed());
        // Multiplies before dividing, so the share keeps its decimals: 250 of 1000 is 25. A total
        // still zero after the fallback gives 0 instead of a division.
        g.setValue(r, 4,
                   total.units == 0
                       ? "0"
                       : db::divideHalfEven(db::Currency::fromUnits(l.units * 100), total).toFixed());
        // The same total goes into the hidden column E, so that the formulas set afterwards work
        // on the base used for these shares.
        g.setValue(r, 5, total.toFixed());
        g.setValue(r, 6, rs["DET"].toText());
        g.setValue(r, ColCuota, rs["CUOTA"].toText());
        g.setValue(r, 8, rs["CAMBIO"].toCurrencyOr(db::Currency()).toFixed());
        g.setValue(r, 9, rs["MON"].toText());
        g.setValue(r, 10, rs["DEN"].toText());
    }
    // With no instalments stored, the header keeps what the caller put in it, and the first-row
    // reads below are not reached.
    if (r == 0) return;
    FTXTDescripcion.setText(g.text(1, 6));
    FPLICuotas.setText(std::to_string(r));
    FPDT1erVto.setText(g.text(1, ColVencimiento));
    FPDTUltVto.setText(g.text(r, ColVencimiento));
    FPDSCotizacionDolar.setValue(g.value(1, 8));
    g.setColumnHeader(ColImporteMoneda, g.text(1, 10));
    // The list is cut down to the currency of the first instalment, which is then the one
    // selected. An empty code is read as 0, since std::stol raises an exception on empty text.
    MCBXMoneda.clear();
    MCBXMoneda.addItem(g.text(1, 10), std::stol(g.value(1, 9).empty() ? "0" : g.value(1, 9)));
    MCBXMoneda.setListIndex(0);
}

// Gives the session's single editor, creating it on first use and loading it again after an
// unload. The session holds it, so the reference is good while GLO_EditorVencimientos keeps that
// object; the cast is unchecked and relies on nothing of another type being stored there.
MFRMNovedadesVencimientos& EditorVencimientos(data::Session& s) {
    auto editor = std::static_pointer_cast<MFRMNovedadesVencimientos>(s.GLO_EditorVencimientos);
    if (!editor) {
        editor = std::make_shared<MFRMNovedadesVencimientos>(s);
        s.GLO_EditorVencimientos = editor;
    }
    if (!editor->isLoaded()) editor->load();
    return *editor;
}

}  // namespace documents
