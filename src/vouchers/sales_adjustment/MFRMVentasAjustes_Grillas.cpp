// The note's two grids and its totals: the imputation grid (the ledger counterpart: account, name,
// side and amount per row, whose net is the note's net), the perception grid (one gross-income
// perception per line of the journal model, each row's amount a cell formula) and the totals frame.
#include "business/CuentaContable.h"
#include "platform/db/Rounding.h"
#include "platform/os/Text.h"
#include "security/Permisos.h"
#include "treasury/library/ClasificacionCuentas.h"
#include "treasury/library/Denominaciones.h"
#include "treasury/library/ResolucionCuentas.h"
#include "vouchers/ImputacionesAjuste.h"
#include "vouchers/PercepcionesIIBB.h"
#include "vouchers/sales_adjustment/MFRMVentasAjustes.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace vouchers {
namespace {

constexpr const char* kAtencion = "Atención";

// A column of the session's parameter row; null while the row is not loaded.
db::Value parametro(const data::Session& s, const char* columna) {
    const data::Recordset& p = s.GLO_ParametrosIE;
    // The order counts: the pointer is tested before it is used, and the column and the row before
    // the value is read. The null returned otherwise lets callers choose a default, as
    // toInt32Or(0) does.
    if (!p || !p->hasColumn(columna) || p->eof()) return {};
    return (*p)[columna];
}

}  // namespace

void MFRMVentasAjustes::conectarGrillas() {
    ui::Grid& g = FSPRImputaciones;
    PrepararGrillaImputaciones(g);
    // Template for the perception amounts below: two decimals and a ceiling of 9999999.99, to
    // which each numeric column adds a minimum of 0.
    ui::CellFormat monto;
    monto.type = ui::CellType::Float;
    monto.decimals = 2;
    monto.max = "9999999.99";
    g.onLeaveCell = [this](int col, int fila, int nc, int nf, bool& cancel) {
        FSPRImputaciones_LeaveCell(col, fila, nc, nf, cancel);
    };
    g.onKeyDown = [this](int& tecla, int) { FSPRImputaciones_KeyDown(tecla); };
    g.onGotFocus = [this] {
        FSPRImputaciones.setActiveCell(FSPRImputaciones.activeRow(), FSPRImputaciones.activeCol());
    };
    // ValidarGrillaImputaciones answers true when the grid must not be left. The check is skipped
    // while the form is closing, so incomplete rows do not hold the user in it.
    g.onValidate = [this](bool& cancel) {
        if (!saliendo() && ValidarGrillaImputaciones()) cancel = true;
    };
    g.onLostFocus = [this] {
        if (esActivo() && !saliendo() && FPLICodigoTasaIVA.canTakeFocus()) FPLICodigoTasaIVA.setFocus();
    };

    ui::Grid& p = FSPRPercepciones;
    p.setMaxCols(ColPercMinimo);
    p.setMaxRows(0);
    const char* percepciones[] = {"Descripción", "Importe",        "Clave Lógica",
                                  "%",           "Base Imponible", "Monto no Imponible"};
    // Columns count from 1 and the array from 0. The loop reads one title per column up to
    // ColPercMinimo, so a column added before it needs its title in the array too.
    for (int col = 1; col <= ColPercMinimo; ++col) p.setColumnHeader(col, percepciones[col - 1]);
    for (int col : {ColPercImporte, ColPercTasa, ColPercBase, ColPercMinimo}) {
        ui::CellFormat f = monto;
        f.min = "0";
        p.setColumnFormat(col, f);
    }
    // Hidden from the user but still needed: ArmarAjusteVentaAGrabar reads the key from this
    // column for each perception saved.
    p.setColHidden(ColPercClave, true);
    p.setRowHeight(-1, 13 * ui::TwipsPerPixel);
    // The grid works as a pop-up: the button shows it on focus or click, and it hides itself on
    // losing the focus.
    p.setVisible(false);
    p.onKeyDown = [this](int& tecla, int) { FSPRPercepciones_KeyDown(tecla); };
    p.onLostFocus = [this] { FSPRPercepciones.setVisible(false); };
    SCMDPercIIBB.setEnabled(false);
    SCMDPercIIBB.onGotFocus = [this] {
        FSPRPercepciones.setVisible(true);
        FSPRPercepciones.setFocus();
    };
    SCMDPercIIBB.onClick = [this] {
        FSPRPercepciones.setVisible(true);
        FSPRPercepciones.setFocus();
    };
    // A new subtotal changes the base of the taxes, so everything is worked out again.
    FPDSSubtotal.onValidate = [this](bool&) {
        if (!saliendo()) CalcularTotales();
    };
    // A tax amount typed by hand only refreshes the total. Calling CalcularTotales here would
    // write the computed figure over the one just typed.
    for (ui::DecimalBox* d : {&FPDSIVA, &FPDSAcrecIVA, &FPDSPercIVa, &FPDSPercIIBB})
        d->onValidate = [this](bool&) {
            if (!saliendo()) SumarTotal();
        };
}

// Without accounting entries the grid is left with no rows and disabled, which is why
// CalcularTotales checks for a first row before writing to it.
void MFRMVentasAjustes::prepararGrillaImputaciones(bool generaAsientos) {
    ui::Grid& g = FSPRImputaciones;
    if (!generaAsientos) {
        g.setMaxRows(0);
        g.setEnabled(false);
        return;
    }
    AplicarMascaraCuenta(s_, g);
}

// The ledger account of a key for a currency of the processing branch, in display form with dots.
std::string MFRMVentasAjustes::cuentaImputacion(const std::string& clave, std::int16_t moneda) {
    // Besides returning the display form, this leaves the unformatted account in
    // CuentaDiferenciaCambio. InicializarRenglon looks up the account's name from that member, so
    // it must call this method first.
    CuentaDiferenciaCambio = treasury::ObtenerCuentaMoneda(s_, s_.GLO_UenProceso, moneda, clave);
    return business::FormatearCuentaContable(business::FormatoCuenta::desdeParametros(s_.GLO_ParametrosIE),
                                             CuentaDiferenciaCambio, true);
}

// Fills a row in one of three ways: an automatic adjustment sets account, name, side and amount;
// an exchange difference sets all but the amount, for the dollar account; any other note gets a
// blank account and an amount of 0. A row past the end first enlarges the grid.
void MFRMVentasAjustes::InicializarRenglon(int fila) {
    ui::Grid& g = FSPRImputaciones;
    if (fila > g.maxRows()) g.setMaxRows(fila);
    // The counterpart goes on the side opposite the note's: a note on "D" gives rows on "H", and
    // any other value gives "D".
    const std::string opuesto = s_.GLO_AfectacionComprobante == "D" ? "H" : "D";
    if (automatica()) {
        const std::string clave = AjusteAgrupado ? ClaveDifCambioAgrupado : "DIFERENCIA_COTIZACION";
        g.setText(fila, ColCuenta, cuentaImputacion(clave, static_cast<std::int16_t>(DifCambio_Moneda)));
        g.setText(fila, ColDescripcion, treasury::ObtenerDenominacionCuenta(s_, CuentaDiferenciaCambio));
        g.setText(fila, ColLado, DifCambio_DebeHaberGrilla);
        g.setText(fila, ColImporte, DosDecimales(DifCambio_Importe));
        return;
    }
    if (LOC_DiferenciaCambio) {
        // A missing or null parameter gives currency 0.
        const auto dolar = static_cast<std::int16_t>(parametro(s_, "PAR_GEN_MONEDADOLARES").toInt32Or(0));
        g.setText(fila, ColCuenta, cuentaImputacion("DIFERENCIA_COTIZACION", dolar));
        g.setText(fila, ColDescripcion, treasury::ObtenerDenominacionCuenta(s_, CuentaDiferenciaCambio));
        g.setText(fila, ColLado, opuesto);
        return;
    }
    g.setText(fila, ColCuenta, "");
    g.setText(fila, ColDescripcion, "");
    g.setText(fila, ColLado, opuesto);
    g.setText(fila, ColImporte, "0");
}

bool MFRMVentasAjustes::ValidarCuentaImputacion(int fila, const std::string& codigo) {
    return vouchers::ValidarCuentaImputacion(s_, *this, FSPRImputaciones, fila, codigo,
                                             FTXTCodigoComprobante.text());
}

void MFRMVentasAjustes::FSPRImputaciones_LeaveCell(int col, int fila, int, int, bool& cancel) {
    // The flag blocks re-entry: if validating a cell makes the grid raise this event again, the
    // inner call returns at once. Rows below 1 are not data rows.
    if (!ValidacionCeldaActiva || saliendo() || fila < 1) return;
    ValidacionCeldaActiva = false;
    ValidarCeldaImputacion(host(), FSPRImputaciones, col, fila, cancel,
                           [this](int f, const std::string& c) { return ValidarCuentaImputacion(f, c); });
    ValidacionCeldaActiva = true;
}

// Setting tecla to 0 consumes the key. Insert and Delete are ignored for an exchange difference,
// whose row is filled by the program.
void MFRMVentasAjustes::FSPRImputaciones_KeyDown(int& tecla) {
    ui::Grid& g = FSPRImputaciones;
    if (tecla == ui::keys::Insert && !LOC_DiferenciaCambio) {
        tecla = 0;
        // A row is added only from the last one and only when the existing rows are complete, so
        // blanks cannot pile up.
        if (g.activeRow() == g.maxRows() && RenglonesCompletos()) {
            InicializarRenglon(g.maxRows() + 1);
            g.setActiveCell(g.maxRows(), ColCuenta);
        }
    } else if (tecla == ui::keys::Delete && !LOC_DiferenciaCambio) {
        tecla = 0;
        // The last remaining row is reset instead of removed, so the user always has one to type
        // in.
        if (g.maxRows() < 2) {
            InicializarRenglon(1);
        } else {
            // Deleting the row and lowering the count go together: with 3 rows, deleting row 2
            // leaves a count of 2.
            g.deleteRow(g.activeRow());
            g.setMaxRows(g.maxRows() - 1);
        }
    } else if (tecla == ui::keys::F12) {
        tecla = 0;
        if (!ValidarGrillaImputaciones()) FPLICodigoTasaIVA.setFocus();
    } else if (tecla == ui::keys::Escape) {
        tecla = 0;
        escapeGrilla();
    }
}

bool MFRMVentasAjustes::RenglonesCompletos() {
    // The namespace is required: inside the class the plain name finds this method, which hides
    // the free function.
    return vouchers::RenglonesCompletos(FSPRImputaciones);
}

// True means the grid is not valid and the focus should stay, the reverse of RenglonesCompletos.
// Callers use it directly to cancel leaving the grid.
bool MFRMVentasAjustes::ValidarGrillaImputaciones() {
    if (!RenglonesCompletos()) {
        host().msgBox("Verifique la completitud y corrección de los datos en renglones", ui::msg::Critical,
                      kAtencion);
        return true;
    }
    // On success CalcularNetoImputaciones has already refreshed the totals; on failure it has not,
    // so the call below does it.
    if (CalcularNetoImputaciones()) {
        SCMDGrabar.setEnabled(true);
        return false;
    }
    CalcularTotales();
    return true;
}

bool MFRMVentasAjustes::CalcularNetoImputaciones() {
    if (!vouchers::CalcularNetoImputaciones(host(), FSPRImputaciones, s_.GLO_AfectacionComprobante,
                                            NetoImputaciones))
        return false;
    CalcularTotales();
    return true;
}

void MFRMVentasAjustes::CargarPercepciones() {
    // The button opens only a grid with rows: when the journal model yields no perception it stays
    // disabled.
    SCMDPercIIBB.setEnabled(CargarFilasPercepciones(s_, s_.GLO_DocContable, FSPRPercepciones) > 0);
}

void MFRMVentasAjustes::InicializarPercepciones() {
    if (s_.GLO_CuentaYOrden == "S") return;
    // The last argument is true for a note marked as without perception, a grouped adjustment, or
    // a credit that is not an annulment. A credit with SCHKAnulacion ticked therefore passes false
    // unless one of the first two applies.
    AlicuotasPercepciones(s_, FSPRPercepciones, RsCuenta, fechaNota(),
                          SinPercepcionIIBB || AjusteAgrupado || (esCredito() && !SCHKAnulacion.value()));
    CalcularTotales();
}

// Gathers the form's figures into one structure, lets CalcularTotalesAjuste do the arithmetic and
// shows the result. Totales keeps it for the save, which takes its VAT amount from there.
void MFRMVentasAjustes::CalcularTotales() {
    DatosTotalesAjuste d;
    d.Automatica = automatica();
    d.DiscriminaIVA = DiscriminaIVA;
    d.PorcentajeIVA = importeCampo(FPDSValorIVA);
    d.DifCambioImporte = DifCambio_Importe;
    // A read-only subtotal means the net comes from the imputation rows; otherwise the typed
    // figure rules.
    d.Neto = FPDSSubtotal.readOnly() ? NetoImputaciones : importeCampo(FPDSSubtotal);
    d.TasaIVA = TasaIVA;
    d.TasaAdicional = TasaAdicional;
    d.TasaPercepcionIVA = TasaPercepcionIVA;
    d.MinimoPercepcionIVA = MinimoPercepcionIVA;
    d.SituacionIVA = RsCuenta.eof() ? 0 : RsCuenta["MAE_SITUACIONIVA"].toInt32Or(0);
    d.CodigoTasaIVA = std::atoi(FPLICodigoTasaIVA.value().c_str());
    // An automatic adjustment starts from DifCambio_Importe. Its result goes back into the first
    // imputation row, and the perception rows play no part.
    if (d.Automatica) {
        d.Opcion64 = os::Trim(permisos::ObtenerParametroComportamiento(s_, s_.GLO_CodigoUEN, 64));
        MLBLIncluyeIVA.setVisible(false);
        Totales = CalcularTotalesAjuste(d);
        if (FSPRImputaciones.maxRows() >= 1)
            FSPRImputaciones.setText(1, ColImporte, DosDecimales(Totales.ImporteImputacion));
        mostrarImporte(FPDSSubtotal, Totales.SubtotalMostrado);
        mostrarImporte(FPDSIVA, Totales.IVAMostrado);
        mostrarImporte(FPDSTotal, Totales.Total);
        if (SCMDVencimientos.canTakeFocus()) SCMDVencimientos.setFocus();
        return;
    }
    // The perception rows take the net as their base before their amounts are added up.
    ui::Grid& p = FSPRPercepciones;
    for (int fila = 1; fila <= p.maxRows(); ++fila) p.setText(fila, ColPercBase, DosDecimales(d.Neto));
    double percepciones = 0;
    // Rows with a blank amount are skipped, so amounts of 10.50, blank and 4.50 add up to 15.
    for (int fila = 1; fila <= p.maxRows(); ++fila)
        if (!os::Trim(p.value(fila, ColPercImporte)).empty())
            percepciones += NumeroTexto(p.value(fila, ColPercImporte));
    d.PercepcionIIBB = percepciones;
    Totales = CalcularTotalesAjuste(d);
    mostrarImporte(FPDSSubtotal, Totales.SubtotalMostrado);
    mostrarImporte(FPDSIVA, Totales.IVAMostrado);
    mostrarImporte(FPDSAcrecIVA, Totales.AcrecentamientoMostrado);
    mostrarImporte(FPDSPercIVa, Totales.PercepcionIVA);
    mostrarImporte(FPDSPercIIBB, Totales.PercepcionIIBB);
    // Runs last, once the boxes show the new figures. The same routine serves a tax typed by hand,
    // so both cases reach the total by one path.
    SumarTotal();
}

}  // namespace vouchers
