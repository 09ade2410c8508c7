// The note's two grids and its totals: the imputation grid (the ledger counterpart: account, name,
// side and amount per row, whose net is the note's subtotal), the perception grid (the gross-income
// perception typed per jurisdiction of the journal model) and the totals frame.
#include "business/CuentaContable.h"
#include "platform/db/Rounding.h"
#include "platform/os/Text.h"
#include "treasury/library/Denominaciones.h"
#include "treasury/library/ResolucionCuentas.h"
#include "vouchers/PercepcionesIIBB.h"
#include "vouchers/purchase_adjustment/MFRMComprasAjustes.h"
#include "vouchers/sales_adjustment/TotalesAjuste.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace vouchers {
namespace {

using C = ColumnasImputacion;

}  // namespace

// Handles typing in the imputation and perception grids and turns it into the note's totals.
// Leaving the imputation grid runs ValidarGrillaImputaciones, which computes the net and from it
// the taxes and total; a change in the perception grid goes straight to its field and SumarTotal.
// For an exchange-difference note the program fills the single row and refuses adding or deleting
// rows. ValidacionCeldaActiva is turned off around cursor moves made by the program, so that they
// are not checked as if the user had left a cell.
void MFRMComprasAjustes::conectarGrillas() {
    ui::Grid& g = FSPRImputaciones;
    PrepararGrillaImputaciones(g);
    g.onLeaveCell = [this](int col, int fila, int nc, int nf, bool& cancel) {
        FSPRImputaciones_LeaveCell(col, fila, nc, nf, cancel);
    };
    g.onKeyDown = [this](int& tecla, int) { FSPRImputaciones_KeyDown(tecla); };
    g.onGotFocus = [this] {
        FSPRImputaciones.setActiveCell(FSPRImputaciones.activeRow(), FSPRImputaciones.activeCol());
    };
    // ValidarGrillaImputaciones returns true when something is wrong, hence the cancel.
    g.onValidate = [this](bool& cancel) {
        if (!saliendo() && ModoOperacion == "A" && ValidarGrillaImputaciones()) cancel = true;
    };
    g.onLostFocus = [this] {
        if (esActivo() && !saliendo()) salirDeGrilla();
    };

    ui::Grid& p = FSPRPercepciones;
    p.setMaxCols(ColPercClave);
    p.setMaxRows(0);
    const char* cabeceras[] = {"Descripción", "Importe", "Clave Lógica"};
    // Columns count from 1 and the array from 0, so ColPercClave must not exceed the number of
    // headings.
    for (int col = 1; col <= ColPercClave; ++col) p.setColumnHeader(col, cabeceras[col - 1]);
    ui::CellFormat monto;
    monto.type = ui::CellType::Float;
    monto.decimals = 2;
    monto.min = "0";
    monto.max = "9999999.99";
    p.setColumnFormat(ColPercImporte, monto);
    // Only the amount can be typed. The key is saved beside it by ArmarAjusteCompraAGrabar, so
    // changing it would assign the amount to another jurisdiction.
    p.setLock(ui::Block::cols(ColPercDescripcion, ColPercDescripcion), true);
    p.setLock(ui::Block::cols(ColPercClave, ColPercClave), true);
    p.setRowHeight(-1, 13 * ui::TwipsPerPixel);
    p.setVisible(false);
    p.onKeyDown = [this](int& tecla, int) { FSPRPercepciones_KeyDown(tecla); };
    p.onLostFocus = [this] { FSPRPercepciones.setVisible(false); };
    // The sum is redone over all rows at each change, so corrections and cleared cells need no
    // special care: rows of 100.00 and 50.50 put 150.50 in the field.
    p.onGridChange = [this](int, int) {
        double suma = 0;
        for (int fila = 1; fila <= FSPRPercepciones.maxRows(); ++fila)
            suma += NumeroTexto(FSPRPercepciones.value(fila, ColPercImporte));
        mostrarImporte(FPDSPercIIBB, suma);
        SumarTotal();
    };
    // Stays off until CargarPercepciones finds more than one row to type.
    SCMDPercIIBB.setEnabled(false);
    SCMDPercIIBB.onClick = [this] {
        FSPRPercepciones.setVisible(true);
        FSPRPercepciones.setFocus();
    };
    for (ui::DecimalBox* d : {&FPDSIVA, &FPDSAcrecIVA, &FPDSPercIVa, &FPDSPercIIBB})
        d->onLostFocus = [this] {
            if (!saliendo()) SumarTotal();
        };
}

// When the VAT field is locked or cannot take the focus, the cursor goes on to the instalments.
void MFRMComprasAjustes::salirDeGrilla() {
    if (!FPDSIVA.readOnly() && FPDSIVA.canTakeFocus())
        FPDSIVA.setFocus();
    else
        SCMDVencimientos.setFocus();
}

// The exchange-difference account of a currency of the processing branch, in display form with dots.
std::string MFRMComprasAjustes::cuentaImputacion(std::int16_t moneda) {
    // The member keeps the plain account code while the formatted text is returned;
    // InicializarRenglon needs the plain code afterwards to look up the name.
    CuentaDiferenciaCambio =
        treasury::ObtenerCuentaMoneda(s_, s_.GLO_UenProceso, moneda, "DIFERENCIA_COTIZACION");
    return business::FormatearCuentaContable(business::FormatoCuenta::desdeParametros(s_.GLO_ParametrosIE),
                                             CuentaDiferenciaCambio, true);
}

// Writes the default content of a row, adding it first if the grid is shorter. The row takes the
// side opposite to the note's: a note that affects "D" gets rows on "H", and any other value gives
// "D".
void MFRMComprasAjustes::InicializarRenglon(int fila) {
    ui::Grid& g = FSPRImputaciones;
    if (fila > g.maxRows()) g.setMaxRows(fila);
    const std::string opuesto = s_.GLO_AfectacionComprobante == "D" ? "H" : "D";
    if (LOC_DiferenciaCambio) {
        const data::Recordset& par = s_.GLO_ParametrosIE;
        // Missing parameters, column or row give currency 0 instead of an error.
        const std::int16_t dolar =
            par && par->hasColumn("PAR_GEN_MONEDADOLARES") && !par->eof()
                ? static_cast<std::int16_t>((*par)["PAR_GEN_MONEDADOLARES"].toInt32Or(0))
                : std::int16_t{0};
        g.setText(
            fila, C::Cuenta,
            cuentaImputacion(DifCambio_Automatica ? static_cast<std::int16_t>(DifCambio_Moneda) : dolar));
        // Must follow the account cell, because cuentaImputacion has just set
        // CuentaDiferenciaCambio.
        g.setText(fila, C::Descripcion, treasury::ObtenerDenominacionCuenta(s_, CuentaDiferenciaCambio));
        // An automatic difference brings its own side and amount. Otherwise the amount cell is not
        // written, and the user types it.
        if (DifCambio_Automatica) {
            g.setText(fila, C::Lado, DifCambio_DebeHaberGrilla);
            g.setText(fila, C::Importe, DosDecimales(DifCambio_Importe));
        } else {
            g.setText(fila, C::Lado, opuesto);
        }
        return;
    }
    g.setText(fila, C::Cuenta, "");
    g.setText(fila, C::Descripcion, "");
    g.setText(fila, C::Lado, opuesto);
    g.setText(fila, C::Importe, "0");
}

// Goes back to a single default row. The grid is never left without rows, as the other methods
// count on row 1.
void MFRMComprasAjustes::QuitarRenglones() {
    ui::Grid& g = FSPRImputaciones;
    g.setMaxRows(1);
    InicializarRenglon(1);
    // Typing in the grid starts again at the first row's account (a move of the program, no cell check).
    const bool validando = std::exchange(ValidacionCeldaActiva, false);
    g.setActiveCell(1, C::Cuenta);
    // The earlier value is put back rather than plain true, so a call made while a cell is being
    // checked does not turn the checks on too soon.
    ValidacionCeldaActiva = validando;
    // An exchange-difference note has one row, the difference's, on the account its opener gave.
    if (LOC_DiferenciaCambio) return;
    // Only ordinary notes get here. Their amounts return to zero and the instalment plan is
    // dropped, as it was made for the old total and the save compares the two.
    NetoImputaciones = 0;
    Totales = {};
    for (ui::DecimalBox* d :
         {&FPDSSubtotal, &FPDSIVA, &FPDSAcrecIVA, &FPDSPercIVa, &FPDSPercIIBB, &FPDSTotal})
        mostrarImporte(*d, 0);
    s_.GLO_EditorVencimientos.reset();
    totalVencimientos_.clear();
}

// The namespace is spelled out because inside the class the bare name finds this member, not the
// shared function.
bool MFRMComprasAjustes::ValidarCuentaImputacion(int fila, const std::string& codigo) {
    return vouchers::ValidarCuentaImputacion(s_, *this, FSPRImputaciones, fila, codigo,
                                             s_.GLO_CodigoComprobante);
}

void MFRMComprasAjustes::FSPRImputaciones_LeaveCell(int col, int fila, int, int, bool& cancel) {
    if (!ValidacionCeldaActiva || saliendo() || fila < 1) return;
    // Off during the check, so the cursor move below does not enter this handler again.
    ValidacionCeldaActiva = false;
    ValidarCeldaImputacion(host(), FSPRImputaciones, col, fila, cancel,
                           [this](int f, const std::string& c) { return ValidarCuentaImputacion(f, c); });
    // After an accepted account the cursor goes straight to the side; a refused one stays where it
    // is.
    if (col == C::Cuenta && !cancel) FSPRImputaciones.setActiveCell(fila, C::Lado);
    ValidacionCeldaActiva = true;
}

void MFRMComprasAjustes::FSPRImputaciones_KeyDown(int& tecla) {
    ui::Grid& g = FSPRImputaciones;
    if (tecla == ui::keys::Insert) {
        // Clearing the key marks it as handled, so the grid does not also act on it.
        tecla = 0;
        // A row is added only from the last one and only if that one is complete, so unfinished
        // rows cannot pile up.
        if (!LOC_DiferenciaCambio && g.activeRow() == g.maxRows() && RenglonesCompletos(false)) {
            InicializarRenglon(g.maxRows() + 1);
            g.setActiveCell(g.maxRows(), C::Cuenta);
        }
    } else if (tecla == ui::keys::Delete) {
        tecla = 0;
        if (LOC_DiferenciaCambio) return;
        // The only row is reset to its defaults instead of being deleted.
        if (g.maxRows() < 2) {
            InicializarRenglon(1);
        } else {
            g.deleteRow(g.activeRow());
            // Deleting does not lower the row count, so it is lowered here: four rows become
            // three.
            g.setMaxRows(g.maxRows() - 1);
        }
    } else if (tecla == ui::keys::F12) {
        tecla = 0;
        if (!ValidarGrillaImputaciones()) salirDeGrilla();
    } else if (tecla == ui::keys::Escape) {
        tecla = 0;
        escapeGrilla();
    }
}

// With true every row is checked from the first; with false only the last, so in a grid of three
// rows the check starts at row 3.
bool MFRMComprasAjustes::RenglonesCompletos(bool todos) {
    const ui::Grid& g = FSPRImputaciones;
    return vouchers::RenglonesCompletos(g, todos ? 1 : g.maxRows());
}

// Returns true when there is a problem, the reverse of CalcularNetoImputaciones. Only a complete
// grid with a valid net enables the save button.
bool MFRMComprasAjustes::ValidarGrillaImputaciones() {
    if (!RenglonesCompletos(true)) {
        host().msgBox("Verifique la completitud y corrección de los datos en renglones", ui::msg::Critical,
                      "Atención");
        return true;
    }
    if (!CalcularNetoImputaciones()) return true;
    SCMDGrabar.setEnabled(true);
    return false;
}

// Returns true on success. The totals are recomputed only after NetoImputaciones is accepted, so a
// refused net leaves the earlier ones on the form.
bool MFRMComprasAjustes::CalcularNetoImputaciones() {
    if (!vouchers::CalcularNetoImputaciones(host(), FSPRImputaciones, s_.GLO_AfectacionComprobante,
                                            NetoImputaciones))
        return false;
    CalcularTotales();
    return true;
}

// The lock on FPDSIVA also serves as a mark: salirDeGrilla and CargarPercepciones read it to know
// whether taxes can be typed.
void MFRMComprasAjustes::HabilitarImpuestos(bool editables) {
    for (ui::DecimalBox* d : {&FPDSIVA, &FPDSAcrecIVA, &FPDSPercIVa, &FPDSPercIIBB}) bloquear(*d, !editables);
}

void MFRMComprasAjustes::CargarPercepciones() {
    // With three rows the button is on and the field locked; with one the button is off and the
    // field open, unless taxes are locked.
    const int fila = CargarFilasPercepcionesCompra(s_, s_.GLO_DocContable, FSPRPercepciones);
    // A single jurisdiction's perception is typed in the field; several are typed in the grid.
    SCMDPercIIBB.setEnabled(fila > 1);
    // A supplier whose tax fields are locked (VAT situation 4) keeps this one locked too.
    bloquear(FPDSPercIIBB, fila > 1 || FPDSIVA.readOnly());
}

// Gathers the net, the account's situation and the rates, and leaves the arithmetic to
// CalcularTotalesCompra. Tax amounts typed by hand are overwritten by the computed ones, except on
// an automatic note.
void MFRMComprasAjustes::CalcularTotales() {
    DatosTotalesCompra d;
    d.Automatica = automatica();
    d.DiscriminaIVA = DiscriminaIVA;
    d.Neto = NetoImputaciones;
    d.SituacionIVA = RsCuenta.eof() ? 0 : RsCuenta["MAE_SITUACIONIVA"].toInt32Or(0);
    if (!RsCuenta.eof() && d.SituacionIVA == 0) {
        // The account's own gross-income rate while it is in force.
        const double alternativa = RsCuenta["MAE_PORCPERCIIBB3895ALT"].toDoubleOr(0);
        const db::Value vence = RsCuenta["MAE_VENCEPERCIIBB3895ALT"];
        // The comparison is strict: a rate that expires on the very date of the note no longer
        // applies. A null expiry date also rules it out.
        if (alternativa > 0 && !vence.isNull() && vence.toDate().dateOnly() > fechaNota())
            TasaPercepcionIIBB = alternativa;
    }
    d.TasaIVA = TasaIVA;
    d.TasaPercepcionIVA = TasaPercepcionIVA;
    d.MinimoPercepcionIVA = MinimoPercepcionIVA;
    d.TasaPercepcionIIBB = TasaPercepcionIIBB;
    Totales = CalcularTotalesCompra(d);
    mostrarImporte(FPDSSubtotal, Totales.Subtotal);
    // An automatic note shows only the subtotal and total; its tax fields are left untouched.
    if (d.Automatica) {
        mostrarImporte(FPDSTotal, Totales.Total);
        return;
    }
    // When VAT is not stated separately the field shows 0, whatever figure Totales holds.
    mostrarImporte(FPDSIVA, DiscriminaIVA ? Totales.IVA : 0);
    mostrarImporte(FPDSAcrecIVA, Totales.AcrecentamientoIVA);
    mostrarImporte(FPDSPercIVa, Totales.PercepcionIVA);
    mostrarImporte(FPDSPercIIBB, Totales.PercepcionIIBB);
    mostrarImporte(FPDSTotal, Totales.Total);
}

}  // namespace vouchers
