// The gross-income perceptions of a voucher: one line per province of the accounting document's
// model; their sum is the header's "Per. II.BB." amount. Without such lines the amount is typed.
#include "forms/Validacion.h"
#include "platform/os/Text.h"
#include "treasury/library/Denominaciones.h"
#include "vouchers/received/LectorFacturaVarios.h"
#include "vouchers/received/MFRMFacturaVarios.h"

namespace vouchers {

namespace {
constexpr int kF12 = 123;
constexpr ui::Color kColorSuma = ui::rgb(219, 244, 228);
constexpr const char* kPrefijoPercepcion = "INGRESOS_BRUTOS_";

std::string texto(const db::Value& v) {
    return v.toText();
}

// The postal code in characters 17 to 21 of a perception line's key; 0 when not a number.
std::int32_t codigoPostalClave(const std::string& clave) {
    // The prefix INGRESOS_BRUTOS_ takes up 16 characters, so a key no longer than that has no
    // postal code. INGRESOS_BRUTOS_5000 gives 5000.
    if (clave.size() <= 16) return 0;
    const std::string cp = os::Trim(clave.substr(16, 5));
    // Only digits get past this test, and there are at most five of them, so std::stoi can neither
    // throw nor overflow.
    if (cp.empty() || cp.find_first_not_of("0123456789") != std::string::npos) return 0;
    return std::stoi(cp);
}
}  // namespace

// Wires the perception grid as a pop-up: the button shows it on taking the focus, and its own
// leaving handler hides it once the amounts pass.
void MFRMFacturaVarios::ConectarPercepciones() {
    ui::Grid& g = FSPRPercepciones;
    ui::CellFormat importe;
    importe.type = ui::CellType::Number;
    importe.decimals = 4;
    importe.min = "-9999999999";
    importe.max = "9999999999";
    importe.alignment = ui::Alignment::Right;
    // The format lets negative amounts be typed; ValidarPercepciones is what refuses them on
    // leaving.
    g.setColumnFormat(2, importe);
    SCMDPercIIBB.onClick = [this] { FSPRPercepciones.setFocus(); };
    SCMDPercIIBB.onGotFocus = [this] {
        FSPRPercepciones.setVisible(true);
        FSPRPercepciones.setFocus();
    };
    g.onGridChange = [this](int, int) { FSPRPercepciones_Change(); };
    g.onKeyDown = [this](int& k, int) {
        if (k != kF12) return;
        // Zero marks the key as handled. The move of focus that follows sets off the leaving
        // handler, which checks the amounts when the target is the save button and skips the check
        // when it is "Salir".
        k = 0;
        if (ScmdGrabar.enabled() && ScmdGrabar.visible())
            ScmdGrabar.setFocus();
        else
            ScmdSalir.setFocus();
    };
    g.onLostFocus = [this] { FSPRPercepciones_LostFocus(); };
}

// Read-only and tinted while it is the grid's sum; typed, white, otherwise.
void MFRMFacturaVarios::PresentarIngresosBrutos(bool suma) {
    // The read-only flag also serves as state: VaciarPercepciones reads it to learn whether the
    // amount came from the grid.
    Fdblingbrutos.setReadOnly(suma);
    Fdblingbrutos.setBackColor(suma ? kColorSuma : ui::colors::White);
}

void MFRMFacturaVarios::VaciarPercepciones() {
    FSPRPercepciones.setMaxRows(0);
    SCMDPercIIBB.setEnabled(false);
    // Only an amount that was the grid's sum goes back to 0. An amount in an editable field is
    // kept, so a stored voucher without perception lines still shows its own.
    if (Fdblingbrutos.readOnly()) {
        PresentarIngresosBrutos(false);
        Fdblingbrutos.setValue("0");
    }
}

// Builds the grid from the model's lines and, for actions 2 to 4, places the stored certificates
// on them by province. Either every certificate finds a line and the grid takes over the header
// amount, or the grid is emptied and the amount stays a typed one.
void MFRMFacturaVarios::CargoGrillaPercepcion() {
    ui::Grid& g = FSPRPercepciones;
    try {
        g.setMaxRows(0);
        db::RecordSet lineas = LeerPercepcionesModelo(s_, SucursalComprobante, DocContable);
        if (lineas.eof()) {
            VaciarPercepciones();
            return;
        }
        const int filas = lineas.recordCount();
        g.setMaxRows(filas);
        // Entry i belongs to grid row i + 1; a 0 marks a line whose key gave no usable postal
        // code.
        std::vector<std::int32_t> provincias;
        int fila = 0;
        for (lineas.moveFirst(); !lineas.eof() && fila < filas; lineas.moveNext()) {
            ++fila;
            const std::string clave = texto(lineas["CTM_CLAVELOGICA"]);
            g.setValue(fila, 1, texto(lineas["CTM_DESCRIPCION"]));
            g.setValue(fila, 2, "0.0000");
            g.setValue(fila, 3, clave);
            const std::int32_t cp = codigoPostalClave(clave);
            provincias.push_back(cp >= 1 ? treasury::ObtenerProvinciaCodigoPostal(s_, cp) : 0);
        }
        bool ubicados = true;
        if (Action >= 2 && Action <= 4) {
            db::RecordSet certificados =
                LeerCertificadosPercepcion(s_, GI_Cla_CAR_SUCURSAL, GL_Cla_CAR_COMPROBA);
            for (; !certificados.eof(); certificados.moveNext()) {
                const std::int32_t cp = certificados["PRR_CODIGOPOSTAL"].toInt32Or(0);
                const std::int32_t provincia = certificados["CPT_PROVINCIA"].toInt32Or(0);
                const db::Value total = certificados["PRR_TOTALRETENCION"];
                const std::string monto = total.isNull() ? "0" : total.toCurrency().toFixed();
                bool ubicado = false;
                // The first line of the certificate's province takes its amount, and a postal code
                // below 1 matches nothing. With provinces 4, 7 and 7, a certificate for 7 goes to
                // row 2.
                for (std::size_t i = 0; cp >= 1 && i < provincias.size() && !ubicado; ++i)
                    if (provincias[i] == provincia) {
                        g.setValue(static_cast<int>(i) + 1, 2, monto);
                        ubicado = true;
                    }
                // One certificate without a line is enough to give up the grid, whatever the
                // others found.
                ubicados = ubicados && ubicado;
            }
        }
        if (!ubicados) {
            // A certificate the lines cannot hold: the stored amount is shown as typed.
            VaciarPercepciones();
            return;
        }
        SCMDPercIIBB.setEnabled(true);
        PresentarIngresosBrutos(true);
        Fdblingbrutos.setValue("0");
        forms::BloquearCeldas(*this, g, 1, 1, filas, 1);
        forms::BloquearCeldas(*this, g, 1, 3, filas, 3);
        // Description and key are locked in every action. The amount is locked too for actions 3
        // and 4, and for action 2 when the voucher's VAT month is closed.
        const bool soloLectura = Action == 3 || Action == 4 || (Action == 2 && PeriodoIvaCerrado);
        if (soloLectura)
            forms::BloquearCeldas(*this, g, 1, 2, filas, 2);
        else
            forms::DesbloquearCeldas(*this, g, 1, 2, filas, 2);
        if (Action == 2 && PeriodoIvaCerrado) SCMDPercIIBB.setEnabled(false);
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e, "CargoGrillaPercepcion_");
        // Passed on after the message, so the caller also learns that the grid was not loaded.
        throw;
    }
}

// Cells that cannot be read as an amount are left out rather than counted as an error, because
// this also runs while the user types. Rows of 100, x and 20 give 120; an empty grid gives 0.
db::Currency MFRMFacturaVarios::SumaPercepciones() const {
    db::Currency suma;
    for (int fila = 1; fila <= FSPRPercepciones.maxRows(); ++fila)
        if (const auto v = db::Currency::parse(FSPRPercepciones.value(fila, 2))) suma = suma + *v;
    return suma;
}

// The header amount is set before totals 45 and 46 are refilled, so that they take in the new sum.
void MFRMFacturaVarios::TomarSumaPercepciones() {
    Fdblingbrutos.setValue(SumaPercepciones().toString());
    PresentarIngresosBrutos(true);
    LlenarCampo(45, &FdblTotalesGenNeto);
    LlenarCampo(46, &FdblTotalesGenNetoMoneda);
}

void MFRMFacturaVarios::FSPRPercepciones_Change() {
    try {
        TomarSumaPercepciones();
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e);
    }
}

// Each row needs a readable amount of 0 or more; 0 is accepted, as a province without a perception
// keeps its initial 0. The first bad row ends the check with one message.
bool MFRMFacturaVarios::ValidarPercepciones() {
    for (int fila = 1; fila <= FSPRPercepciones.maxRows(); ++fila) {
        const auto v = db::Currency::parse(FSPRPercepciones.value(fila, 2));
        if (!v || v->units < 0) {
            forms::ActivarEstadoError(*this, FSPRPercepciones, nullptr, nullptr, forms::SolapasVacias);
            host().msgBox("Importe Inválido", ui::msg::Exclamation, forms::kTituloValidacion);
            forms::DesactivarEstadoError(*this, FSPRPercepciones, nullptr, forms::SolapasVacias);
            return false;
        }
    }
    return true;
}

// Leaving towards "Salir" checks nothing; a bad amount keeps the grid open with the focus.
void MFRMFacturaVarios::FSPRPercepciones_LostFocus() {
    try {
        if (forms::CMCancelLostFocus(*this, FSPRPercepciones, {&ScmdSalir})) return;
        if (!ValidarPercepciones()) return;
        // Without rows the header amount was typed, and taking the sum would replace it with 0.
        if (FSPRPercepciones.maxRows() > 0) TomarSumaPercepciones();
        FSPRPercepciones.setVisible(false);
    } catch (const std::exception& e) {
        // A check that could not be made keeps the grid open.
        forms::MostrarError(host(), e);
    }
}

}  // namespace vouchers
