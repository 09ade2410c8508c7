/*
 * Fills a combo with the chequebooks that still have numbers to print, lists the pending cheques
 * of the chosen one in a grid, and prints a run of them on laser pages or dot-matrix forms. Focus
 * entering the grid triggers the load, which sets the bank, the row numbers and the layout name
 * that the print routines read later. The print button decides the rows and the kind of layout,
 * and each printed page or form is followed at once by the update of the stored counter. Rows must
 * come in ascending number order, because gaps and repeats are found by comparing each row with
 * the next number expected.
 */
#include "treasury/library/cheque_printing/MFRMReimpresionCheques.h"

#include "data/Bloqueos.h"
#include "data/config/ErrorEjecucion.h"
#include "platform/db/Error.h"
#include "platform/os/Text.h"
#include "platform/print/TemplateNames.h"
#include "reports/ConfiguracionReporte.h"
#include "reports/ImprimirReporte.h"
#include "reports/ReporteMatricial.h"
#include "reports/Reportes.h"
#include "treasury/library/Chequeras.h"
#include "treasury/library/CodigosComprobante.h"
#include "treasury/library/ReglasChequeras.h"

#include <cstdio>
#include <optional>
#include <stdexcept>

namespace treasury {
namespace {

constexpr const char* kFormulario = "MFRMReimpresionCheques";
constexpr const char* kAtencion = "Atención";
constexpr const char* kTipoChequera = "FC";
constexpr const char* kListadoLaser = "List_Cheque_X_4";
constexpr const char* kAnulado = "-";
constexpr const char* kVacio = "0";
// Must match the number slots List_Cheque_X_4 receives after the bank: the page loop passes one
// parameter per slot, so another value changes the parameter count of the call.
constexpr int kChequesPorPagina = 4;
// The lock layer's pause between two checks of a held lock, in milliseconds.
constexpr long long kPausaNumerador = 3000;

// A null counter counts as 0; a fraction is cut off, not rounded.
std::int64_t entero(const db::Value& v) {
    return v.isNull() ? 0 : static_cast<std::int64_t>(v.toDouble());
}

// Never throws: empty text, text with no leading number and a number too large for 64 bits all
// give 0. Trailing characters are ignored, so "12-A" gives 12.
std::int64_t entero(const std::string& t) {
    try {
        return t.empty() ? 0 : std::stoll(t);
    } catch (const std::exception&) {
        return 0;
    }
}

std::string texto(std::int64_t n) {
    return std::to_string(n);
}

// A literal of the argument text of a dot-matrix layout.
std::string literal(const std::string& t) {
    std::string r = "'";
    // An inner quote is doubled so it cannot end the literal early: O'Higgins becomes
    // 'O''Higgins'.
    for (char c : t) r += c == '\'' ? std::string("''") : std::string(1, c);
    return r + "'";
}

// Month comes first: 5 March 2024 gives "03-05-2024". A null date gives empty text.
std::string fechaMDA(const db::Value& v) {
    if (v.isNull()) return {};
    const db::DateTime d = v.toDate();
    char b[16];
    std::snprintf(b, sizeof b, "%02d-%02d-%04d", d.month, d.day, d.year);
    return b;
}

// The UEN (characters 1-5) or the account (10 characters from the 6th) of a counterpart code.
std::int64_t parteEntidad(const db::Value& v, std::size_t desde, std::size_t largo) {
    const std::string t = v.toText();
    // substr throws when the start lies beyond the end, so a code too short to hold the part gives
    // 0. With "000120000001234", start 0 and length 5 give 12, and start 5 and length 10 give
    // 1234.
    if (t.size() <= desde) return 0;
    return entero(os::Trim(t.substr(desde, largo)));
}

// A failure of the run that the user has not been told of yet.
class FalloImpresion : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace

// Builds the controls and wires their events but reads no data; the chequebooks are loaded on the
// first activation, after the opener has set parDescripcion and PrimeraActivacion.
MFRMReimpresionCheques::MFRMReimpresionCheques(data::Session& s) : ui::Form(s.host, kFormulario), s_(s) {
    setCaption("Reimpresión de Cheques");
    setKeyPreview(true);
    onKeyPress = [this](int& key) { enterAsTab(key); };
    MTXTAntesgrilla.setFocusStop(true);
    MTXTAntesgrilla.setWidthChars(1);
    SFRMCuenta.setCaption(" Seleccione la chequera");
    MDBCComprobante.setWidthChars(34);
    MlblNroInicial.setCaption("Nro.Inicial :");
    MlblNroFinal.setCaption("Nro.Final :");
    MlblUltimoImpreso.setCaption("Ultimo Impreso :");
    for (ui::IntegerBox* n : {&FintNroInicial, &FintNroFinal, &FintUltimoImpreso}) {
        n->setReadOnly(true);
        n->setWidthChars(10);
    }
    MlblLeyenda.setCaption("");
    MlblLeyenda.setWidthChars(40);
    SCMDImprimir.setCaption("&Imprimir");
    SCMDSalir.setCaption("&Salir");

    ui::Grid& g = FSPRComprobantes;
    g.setMaxCols(ColCantidad);
    struct Definicion {
        const char* titulo;
        double ancho;
    };
    const Definicion columnas[ColCantidad] = {
        {"Fecha", 10},          {"Cheque", 12},
        {"Descripción", 34},    {"Uen", 5},
        {"Cuenta", 8},          {"Nombre o Razón Social", 28},
        {"Reporte", 0},         {"Copias", 0},
        {"E/S solo remito", 0}, {"Código", 0},
        {"Letra", 0},           {"Sucursal", 0},
        {"Número", 0},          {"Letra Certificado", 0},
    };
    // Grid columns count from 1 and the table from 0. The table must keep the order of the Columna
    // enum, since the rest of the code addresses cells by those names.
    for (int c = 1; c <= ColCantidad; ++c) {
        g.setColumnHeader(c, columnas[c - 1].titulo);
        // The values the print reads and the placeholders stay in the grid, out of sight.
        if (columnas[c - 1].ancho > 0)
            g.setColWidthChars(c, columnas[c - 1].ancho);
        else
            g.setColHidden(c, true);
    }
    g.setOperationMode(ui::Grid::OperationMode::ExtendedSelect);
    g.setMaxRows(0);

    MDBCComprobante.setLayoutRow(1);
    for (ui::Control* c :
         {static_cast<ui::Control*>(&MlblNroInicial), static_cast<ui::Control*>(&FintNroInicial),
          static_cast<ui::Control*>(&MlblNroFinal), static_cast<ui::Control*>(&FintNroFinal),
          static_cast<ui::Control*>(&MlblUltimoImpreso), static_cast<ui::Control*>(&FintUltimoImpreso)})
        c->setLayoutRow(2);
    SFRMCuenta.setLayoutRow(1);
    MTXTAntesgrilla.setLayoutRow(2);
    FSPRComprobantes.setLayoutRow(3);
    MlblLeyenda.setLayoutRow(4);
    for (ui::Control* c : {static_cast<ui::Control*>(&SCMDImprimir), static_cast<ui::Control*>(&SCMDSalir)})
        c->setLayoutRow(100);

    onActivate = [this] { Form_Activate(); };
    MDBCComprobante.onClick = [this] { MDBCComprobante_Click(); };
    // This box only passes the focus on: tabbing into it lands in the grid, whose own focus event
    // then loads the cheques.
    MTXTAntesgrilla.onGotFocus = [this] { FSPRComprobantes.setFocus(); };
    FSPRComprobantes.onGotFocus = [this] { FSPRComprobantes_GotFocus(); };
    // Going back to the combo empties the grid, so rows of one chequebook are not left on screen
    // while another is being picked.
    FSPRComprobantes.onLostFocus = [this] {
        if (activeControl() == &MDBCComprobante) vaciarGrilla();
    };
    FSPRComprobantes.onSelChange = [this](int, int filaDesde, int, int, int, int) {
        FSPRComprobantes_SelChange(filaDesde);
    };
    SCMDImprimir.onClick = [this] { SCMDImprimir_Click(); };
    // A run switches ImpresionHabilitada off and does not switch it back on itself; leaving the
    // button does. A second click while the focus stays on the button therefore prints nothing.
    SCMDImprimir.onLostFocus = [this] {
        setMousePointer(ui::MousePointer::Default);
        ImpresionHabilitada = true;
    };
    SCMDSalir.onClick = [this] { hide(); };
}

MFRMReimpresionCheques::~MFRMReimpresionCheques() = default;

reports::Reportes& MFRMReimpresionCheques::reportes() {
    return reportesPropios_.obtener(s_, Reportes);
}

void MFRMReimpresionCheques::avisar(const std::string& t) {
    host().msgBox(t, ui::msg::Exclamation, kAtencion);
}

// Loads once only. The flag drops before the load, so a further activation, such as one after a
// message box, neither reloads the combo nor loses the choice made in it.
void MFRMReimpresionCheques::Form_Activate() {
    if (!PrimeraActivacion) return;
    PrimeraActivacion = false;
    ImpresionHabilitada = true;
    MlblLeyenda.setCaption("");
    CargarChequerasPendientes();
}

// Entry 0 of the combo is the blank one, so it gives null, as does no selection. The pointer
// refers into Chequeras and is valid only until that vector is refilled.
const ChequeraPendiente* MFRMReimpresionCheques::chequeraElegida() const {
    const int i = MDBCComprobante.listIndex();
    return i >= 1 && i <= static_cast<int>(Chequeras.size()) ? &Chequeras[static_cast<std::size_t>(i - 1)]
                                                             : nullptr;
}

void MFRMReimpresionCheques::mostrarNumeros(const ChequeraPendiente* c) {
    FintNroInicial.setText(texto(c ? c->NumeroInicio : 0));
    FintNroFinal.setText(texto(c ? c->NumeroFinal : 0));
    FintUltimoImpreso.setText(texto(c ? c->NumeroImpreso : 0));
}

void MFRMReimpresionCheques::CargarChequerasPendientes() {
    MDBCComprobante.clear();
    // The blank entry comes first and each chequebook is then added to the vector and the combo
    // together; that keeps entry k on Chequeras[k - 1].
    MDBCComprobante.addItem("");
    Chequeras.clear();
    try {
        db::RecordSet rs;
        // DISTINCT folds the repeats the join gives when a type has several printable codes. Null
        // counters compare as 0, and a null TCC_IMPRIME counts as 'N', which leaves the row out.
        s_.GLO_SQLADO.GetRS(
            rs, s_.GLO_ConexionADO,
            "SELECT DISTINCT TCO_DESCRIPCION, TCO_TIPO, TCO_NUMEROIMPRESO, TCO_SUCURSAL, TCO_NUMEROINICIO, "
            "TCO_NUMEROFINAL FROM IETCOMPROBSUC INNER JOIN IETCOMPROBTCODIGO ON TCC_TIPO = TCO_TIPO WHERE "
            "TCO_TIPO = ? AND (COALESCE(TCO_NUMEROINICIO, 0) - COALESCE(TCO_NUMEROIMPRESO, 0)) > 0 AND "
            "COALESCE(TCC_IMPRIME, 'N') <> 'N' ORDER BY TCO_SUCURSAL",
            {db::Value(kTipoChequera)});
        for (; !rs.eof(); rs.moveNext()) {
            ChequeraPendiente c;
            c.Descripcion = os::Trim(rs[0].toText());
            c.Tipo = os::Trim(rs[1].toText());
            c.NumeroImpreso = entero(rs[2]);
            c.Sucursal = static_cast<std::int16_t>(entero(rs[3]));
            c.NumeroInicio = entero(rs[4]);
            c.NumeroFinal = entero(rs[5]);
            Chequeras.push_back(c);
            MDBCComprobante.addItem(c.Descripcion);
        }
    } catch (const config::ErrorEjecucion&) {
        // Rows read before the failure are dropped too, so a partial list is treated as an empty
        // one below.
        Chequeras.clear();  // the gateway said why; nothing to print from
    }
    MDBCComprobante.setListIndex(0);
    mostrarNumeros(nullptr);
    // In stand-alone mode the button stays off until CargarChequesPendientes finds at least one
    // row.
    if (Chequeras.empty() || !AutomaticoActivo()) {
        SCMDImprimir.setEnabled(false);
        return;
    }
    for (int i = 1; i <= static_cast<int>(Chequeras.size()); ++i) {
        MDBCComprobante.setListIndex(i);
        mostrarNumeros(chequeraElegida());
        // The match is exact, on text trimmed on both sides. If two chequebooks share a
        // description, the one with the lower TCO_SUCURSAL wins, as the query sorts by it.
        if (Chequeras[static_cast<std::size_t>(i - 1)].Descripcion == parDescripcion) {
            // The chequebook is fixed from here on: the load and the counter update both take it
            // from the combo's current entry.
            MDBCComprobante.setEnabled(false);
            CargarChequesPendientes();
            return;
        }
    }
    // No chequebook of that description: nothing is loaded and nothing prints.
    SCMDImprimir.setEnabled(false);
}

void MFRMReimpresionCheques::MDBCComprobante_Click() {
    mostrarNumeros(chequeraElegida());
}

// The rows and numeros_ are emptied together because row r is paired with numeros_[r - 1];
// clearing one alone would pair cheques with the wrong numbers.
void MFRMReimpresionCheques::vaciarGrilla() {
    FSPRComprobantes.clearSelection();
    FSPRComprobantes.setMaxRows(0);
    numeros_.clear();
}

// The list is read again on every entry, starting after the last number printed, so any earlier
// selection is lost.
void MFRMReimpresionCheques::FSPRComprobantes_GotFocus() {
    CargarChequesPendientes();
}

// Only a block from the list's first row is kept: one starting lower is dropped at once.
void MFRMReimpresionCheques::FSPRComprobantes_SelChange(int filaDesde) {
    if (filaDesde != 1) FSPRComprobantes.clearSelection();
}

void MFRMReimpresionCheques::CargarChequesPendientes() {
    MlblLeyenda.setCaption("");
    const ChequeraPendiente* c = chequeraElegida();
    // A count of 1 is the blank entry alone, meaning that no chequebook is pending.
    if (MDBCComprobante.listCount() <= 1) {
        avisar("No existen Chequeras PENDIENTES de IMPRESION.");
        return;
    }
    if (!c) {
        avisar("Debe seleccionar una Chequera");
        return;
    }
    if (c->Tipo != kTipoChequera) {
        avisar("El Comprobante seleccionado no es una Chequera válida");
        return;
    }
    mostrarNumeros(c);
    // Emptied before the reads, so a failed read leaves no rows of an earlier load to print.
    vaciarGrilla();
    // banco_ is kept for the print as well: it is the first argument of both the laser listing and
    // the dot-matrix layout.
    ObtenerCuentaBancariaChequera(s_, c->Sucursal, banco_, cuentaBancaria_);
    std::string impreso, proximo, ultimo;
    ObtenerNumeracionChequera(s_, c->Sucursal, impreso, proximo, ultimo);
    const std::string reporte = ObtenerReporteCodComprobante(s_, kTipoChequera, texto(c->Sucursal));
    db::RecordSet rs;
    try {
        // The range starts just after the last printed number and runs to the next number to give:
        // with 120 printed and 125 next, it asks for 121 to 125.
        rs = LeerChequesPropiosRango(reports::conexionLectura(s_), kClaseValorCheque, texto(banco_),
                                     cuentaBancaria_, static_cast<double>(entero(impreso) + 1),
                                     static_cast<double>(entero(proximo)));
    } catch (const db::Error& e) {
        host().msgBox("No se pueden leer los cheques de la chequera", ui::msg::Critical, kAtencion, e.what());
        SCMDImprimir.setEnabled(false);
        return;
    }
    ui::Grid& g = FSPRComprobantes;
    g.setReDraw(false);
    int fila = 0;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        db::RecordSet car;
        // Each cheque's cover is looked up by branch and number. A cheque with no cover is still
        // listed, with only its amount as description and 0 as Uen and account.
        s_.GLO_SQLADO.GetRS(car, s_.GLO_ConexionADO,
                            "SELECT CAR_SUCURSAL, CAR_CARATULA, CAR_FECHAMOVIMIENTO, CAR_CODIGOENTIDAD FROM "
                            "IECARATULAS WHERE CAR_SUCURSAL = ? AND CAR_CARATULA = ?",
                            {rs["DOC_SAL_SUCURSAL"], rs["DOC_SAL_CARATULA"]});
        const bool conDocumento = !car.eof();
        g.setMaxRows(++fila);
        g.setText(fila, ColFecha, rs["DOC_FECHAEMISION"].toText());
        g.setText(fila, ColCheque, rs["DOC_NUMERODOC"].toText());
        // With a cover of branch 1, number 345 and date 5 March 2024, the text reads
        // "1-345-03-05-2024-$ " and then the amount.
        g.setText(
            fila, ColDescripcion,
            (conDocumento ? car[0].toText() + "-" + car[1].toText() + "-" + fechaMDA(car[2]) + "-" : "") +
                "$ " + rs["DOC_TOTALMONEDA"].toText());
        g.setText(fila, ColUen, texto(conDocumento ? parteEntidad(car[3], 0, 5) : 0));
        g.setText(fila, ColCuenta, texto(conDocumento ? parteEntidad(car[3], 5, 10) : 0));
        g.setText(fila, ColNombre, rs["DOC_SAL_ENTREGADOA"].toText());
        // The layout belongs to the chequebook, so every row carries the same name;
        // SCMDImprimir_Click can therefore choose laser or dot-matrix from row 1 alone.
        g.setText(fila, ColReporte, reporte);
        g.setText(fila, ColCopias, "1");
        g.setText(fila, ColSucursal, "0");
        g.setText(fila, ColNumero, "0");
        // The numeric value is kept apart from the cell text: the number drives the sequence
        // checks and the counter, while the text is what a dot-matrix form receives.
        numeros_.push_back(static_cast<std::int64_t>(rs[procedimientos::kNumeroLimpio].toDouble()));
    }
    g.setReDraw(true);
    if (fila == 0) {
        avisar("No hay CHEQUES PENDIENTES de IMPRIMIR");
        SCMDImprimir.setEnabled(false);
        return;
    }
    SCMDImprimir.setEnabled(true);
    if (!AutomaticoActivo()) FSPRComprobantes.setFocus();
}

// Copies one row into the chequeFila_, numeroFila_, reporteFila_ and copiasFila_ members,
// overwriting the row before. The false answer past the end is also what stops the print loops.
bool MFRMReimpresionCheques::LeerFilaCheque(int fila) {
    if (fila < 1 || fila > FSPRComprobantes.maxRows() || fila > static_cast<int>(numeros_.size()))
        return false;
    chequeFila_ = FSPRComprobantes.text(fila, ColCheque);
    numeroFila_ = numeros_[static_cast<std::size_t>(fila - 1)];
    reporteFila_ = os::Trim(FSPRComprobantes.text(fila, ColReporte));
    copiasFila_ = static_cast<std::int16_t>(entero(FSPRComprobantes.text(fila, ColCopias)));
    // An empty, unreadable or negative count of copies becomes 1.
    if (copiasFila_ < 1) copiasFila_ = 1;
    return true;
}

// The numbering lock, through the lock layer's box: a refusal (the user gave up, another station
// holds it) is asked again after the lock layer's pause, until the bound on the host's clock has
// passed; then the run ends with "Numerador Bloqueado".
bool MFRMReimpresionCheques::tomarNumerador() {
    // The limit is tested after a refusal and before the pause, so at least one attempt is made.
    // If refusals are instant, attempts fall at 0, 3000, 6000 ms and so on, and the run gives up
    // at 501000, the first one past 500000.
    const long long inicio = host().now();
    for (;;) {
        if (data::IEBloquearReg(s_, data::kBaseDeDatos, kTablaNumeradorCheques, kClaveNumeradorCheques,
                                kTareaImpresionCheques))
            return true;
        if (host().now() - inicio >= kEsperaMaximaNumerador) return false;
        host().pause(kPausaNumerador);
    }
}

bool MFRMReimpresionCheques::registrarImpreso(std::int64_t numero) {
    const ChequeraPendiente* c = chequeraElegida();
    if (!c) return false;
    // The stored counter moves first; the copy in Chequeras and the box on screen follow only if
    // that worked, so they do not run ahead of it.
    if (!reports::ActualizarUltimoNumeroImpreso(reportes(), kTipoChequera, c->Sucursal,
                                                static_cast<std::int32_t>(numero)))
        return false;
    Chequeras[static_cast<std::size_t>(MDBCComprobante.listIndex() - 1)].NumeroImpreso = numero;
    FintUltimoImpreso.setText(texto(numero));
    return true;
}

bool MFRMReimpresionCheques::numeroRepetido(std::int64_t esperado) {
    // After 105 is printed, 106 is expected. In ascending rows a second 105 is below that and
    // stops the run; a higher number is a gap, which the callers fill with voided forms.
    if (numeroFila_ >= esperado) return false;
    avisar("El cheque " + chequeFila_ + " repite el número " + texto(numeroFila_) +
           " de otro cheque de la chequera. Corrija la numeración antes de imprimir.");
    return true;
}

// An error of the run: its number and text, then the numbering's state. The counters already moved stay.
void MFRMReimpresionCheques::finalizarConError(std::int32_t numero, const std::string& descripcion) {
    MlblLeyenda.setCaption("PROCESO FINALIZADO CON ERROR");
    host().msgBox(texto(numero) + " " + descripcion, ui::msg::Critical, "");
    host().msgBox("Numerador Bloqueado", ui::msg::Exclamation, "");
}

void MFRMReimpresionCheques::SCMDImprimir_Click() {
    MlblLeyenda.setCaption("");
    if (!ImpresionHabilitada) return;
    ImpresionHabilitada = false;
    setMousePointer(ui::MousePointer::Hourglass);
    const bool automatico = AutomaticoActivo();
    bool bloqueado = false;
    // Stays false on a refused block, a failed print or an exception; the steps after the run then
    // leave the rows, the focus and the error caption alone.
    bool completo = false;
    int hasta = 0;
    try {
        if (!automatico) {
            if (!tomarNumerador())
                throw FalloImpresion("El numerador de cheques está bloqueado por otro puesto");
            // Set only once the lock is held, so a refused lock or an automatic run does not
            // release a lock it never took.
            bloqueado = true;
        }
        int desde = 1;
        hasta = FSPRComprobantes.maxRows();
        if (!automatico) {
            // Without a selected block the active row is the whole range, so row 1 prints a single
            // cheque and any other row is refused below.
            const std::optional<ui::Block>& b = FSPRComprobantes.selection();
            if (b && b->row > 0) {
                desde = b->row;
                hasta = b->row2 > 0 ? b->row2 : b->row;
            } else {
                desde = hasta = FSPRComprobantes.activeRow();
            }
        }
        if (hasta > FSPRComprobantes.maxRows()) hasta = FSPRComprobantes.maxRows();
        // The counter holds only the last printed number. Printing from row 3 would move it past
        // rows 1 and 2, and the next load, which starts after the counter, would no longer list
        // them.
        if (desde != 1) {
            avisar("El bloque seleccionado debe ser único y comenzar por la primera fila indefectiblemente.");
        } else if (LeerFilaCheque(1)) {
            const bool laser = reporteFila_.find(".rpt") != std::string::npos;
            completo = laser ? imprimirLaser(hasta) : imprimirMatricial(desde, hasta);
            if (!completo) MlblLeyenda.setCaption("PROCESO FINALIZADO CON ERROR");
        } else {
            completo = true;  // nothing pending: nothing to print
        }
    } catch (const FalloImpresion& e) {
        finalizarConError(1, e.what());
    } catch (const config::ErrorEjecucion& e) {
        finalizarConError(e.numero(), e.what());
    } catch (const std::exception& e) {
        finalizarConError(0, e.what());  // a database or other failure mid-run
    }
    // The lock this run took never outlives it.
    if (bloqueado)
        data::IEDesbloquearReg(s_, data::kBaseDeDatos, kTablaNumeradorCheques, kClaveNumeradorCheques);
    setMousePointer(ui::MousePointer::Default);
    if (!completo) return;
    MlblLeyenda.setCaption("PROCESO FINALIZADO");
    if (automatico) {
        hide();
    } else if (hasta >= FSPRComprobantes.maxRows()) {
        vaciarGrilla();
        MDBCComprobante.setFocus();
    } else {
        // Only part of the list was printed; focus entering the grid reloads it from the moved
        // counter, leaving the cheques still pending.
        FSPRComprobantes.setFocus();
    }
}

bool MFRMReimpresionCheques::imprimirLaser(int hasta) {
    reports::Reportes& r = reportes();
    const std::optional<std::filesystem::path> plantilla =
        print::findTemplateFile(r.GLO_PathReportes, reporteFila_);
    if (!plantilla) {
        host().msgBox("No se encuentra el reporte: " + reporteFila_, ui::msg::Critical, "Advertencia");
        return false;
    }
    // Counts every form used, voided ones included, and runs on from page to page. Rows 101, 102,
    // 104, 105 and 106 give the pages 101, 102, -, 104 and 105, 106, 0, 0, with the counter at 104
    // and then 106.
    std::int64_t esperado = numeroFila_;
    int fila = 1;
    while (fila <= hasta && LeerFilaCheque(fila)) {
        MlblLeyenda.setCaption("ABRIENDO REPORTE LASER");
        reports::ColeccionCampos valores;
        reports::AgregarParametroReporte(valores, 1, "1", db::Value(texto(banco_)));
        std::int64_t ultimo = 0;
        for (int hueco = 1; hueco <= kChequesPorPagina; ++hueco) {
            std::string valor = kVacio;
            // Past the last row the slot keeps "0" and neither esperado nor ultimo moves, so empty
            // slots do not advance the counter.
            if (fila <= hasta && LeerFilaCheque(fila)) {
                if (numeroRepetido(esperado)) return false;
                if (numeroFila_ == esperado) {
                    valor = texto(esperado);
                    ++fila;
                } else {
                    // fila is not advanced here: the same cheque is compared again in the next
                    // slot, or on the next page if the gap reaches the end of this one.
                    valor = kAnulado;  // the form of a number never issued
                }
                // May be a voided number: rows 101 and 106 make a first page of 101 and three
                // voided forms, and the counter goes to 104.
                ultimo = esperado++;
            }
            // Parameter 1 is the bank, so slot 1 goes into parameter 2 and slot 4 into parameter
            // 5.
            reports::AgregarParametroReporte(valores, hueco + 1, "1", db::Value(valor));
        }
        reports::SolicitudReporte pedido;
        pedido.ArchivoReporte = plantilla->string();
        pedido.Destino = "I";
        pedido.Copias = 1;
        pedido.Controles.fill(false);
        pedido.OrigenDatos = "OLEDB";
        pedido.TextoSQL = reports::ArmarExecReporte(kListadoLaser, valores);
        pedido.Titulo = caption();
        try {
            reports::ImprimirReporte(r, pedido);
        } catch (const reports::ErrorReporte&) {
            return false;  // the report output said why; the page's cheques stay pending
        }
        MlblLeyenda.setCaption("ACTUALIZANDO NUMERACION LASER");
        if (!registrarImpreso(ultimo)) return false;
    }
    return true;
}

bool MFRMReimpresionCheques::imprimirMatricial(int desde, int hasta) {
    reports::Reportes& r = reportes();
    if (!LeerFilaCheque(desde)) return true;
    std::int64_t esperado = numeroFila_;
    const std::string banco = literal(texto(banco_));
    for (int fila = desde; fila <= hasta && LeerFilaCheque(fila); ++fila) {
        MlblLeyenda.setCaption("ABRIENDO PUERTO MATRICIAL");
        // Done before any form of the row goes out, because ImprimirChequeMatricial takes the port
        // from r.GLO_ConfigReporte.
        reports::CargarConfiguracionReporte(r, reporteFila_);
        MlblLeyenda.setCaption("ABRIENDO REPORTE MATRICIAL");
        MlblLeyenda.setCaption("IMPRESION MATRICIAL");
        if (numeroRepetido(esperado)) return false;
        // Expecting 103 with a row numbered 105 prints voided forms for 103 and 104, then the
        // cheque. The counter moves once, to 105, after all three.
        for (; numeroFila_ > esperado; ++esperado)
            if (!ImprimirChequeMatricial(banco + ", " + literal(kAnulado))) return false;
        if (!ImprimirChequeMatricial(banco + ", " + literal(chequeFila_))) return false;
        esperado = numeroFila_ + 1;
        MlblLeyenda.setCaption("ACTUALIZANDO NUMERACION MATRICIAL");
        if (!registrarImpreso(numeroFila_)) return false;
    }
    return true;
}

// One dot-matrix form; False, the cheque still pending, when its page could not be written or printed.
bool MFRMReimpresionCheques::ImprimirChequeMatricial(const std::string& argumentos) {
    reports::Reportes& r = reportes();
    std::string archivo;
    // The first call supplies the file name that the second one prints, and a failure there skips
    // the printing. Voided forms use the copies of the row read last.
    if (!reports::GenerarReporteMatricial(r, reporteFila_, argumentos, archivo) ||
        !reports::ImprimirArchivoMatricial(r, archivo, copiasFila_, r.GLO_ConfigReporte.Puerto))
        return false;
    return true;
}

void RegistrarReimpresionCheques(forms::Aperturas& registro) {
    // The printing of a payment order or a canje opens it with the chequebook's description.
    registro.Registrar(kFormulario, [](forms::Apertura& a) {
        MFRMReimpresionCheques f(a.sesion);
        const db::Value descripcion = a.propiedad("parDescripcion");
        // A missing description becomes empty text, which means stand-alone mode. It is trimmed
        // because the chequebook descriptions it is compared with are trimmed too.
        f.parDescripcion = descripcion.isNull() ? std::string() : os::Trim(descripcion.toText());
        // The member itself starts as false, and Form_Activate would then load nothing, so the
        // default here is true. Both properties must be set before showModal.
        f.PrimeraActivacion = a.propiedadBool("PrimeraActivacion", true);
        f.showModal();
        f.unload();
    });
}

}  // namespace treasury
