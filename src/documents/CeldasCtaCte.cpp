/*
 * Applies the rules for the rate and payment cells of a grid of debts, taking column numbers from
 * a ColumnasCuota so that grids with different layouts share the code. ValidarCelda accepts or
 * refuses an edit, ActualizarCelda carries it into the debt in pesos, the payment and the totals,
 * and ColumnaDestino redirects a move between cells. The object keeps references to the form,
 * session, grid and tabs, which must outlive it. A separate function empties a grid when its check
 * box turns on allocation by age.
 */
#include "documents/CeldasCtaCte.h"

#include "data/Session.h"
#include "documents/FormularioDocumento.h"
#include "documents/LineasCaratula.h"
#include "documents/accounting_grid/GrillaRenglonesContables.h"
#include "forms/Libreria.h"
#include "forms/RegistroFormulario.h"
#include "forms/Validacion.h"
#include "forms/ValorControl.h"
#include "platform/db/Rounding.h"

#include <algorithm>
#include <optional>

namespace documents {

namespace {

// Gives no value for text that is not an amount, and each caller decides what that means: missing
// in ValidarCelda, zero for a debt, pesos for a currency.
std::optional<db::Currency> importe(const std::string& texto) {
    return db::Currency::parse(texto);
}

// A form without a registry entry gets the shared empty list, so callers always have a valid
// reference.
const forms::ListaSolapas& solapasDe(const ui::Form& form) {
    const forms::RegistroFormulario* r = forms::EntradaFormulario(form);
    return r ? r->Solapas : forms::SolapasVacias;
}

}  // namespace

// Fields not set here keep the struct's defaults. With pagoSigueCambio false, a new rate changes
// the debt in pesos but leaves the payment and the totals alone.
ColumnasCuota ColumnasCuotaVarios() {
    ColumnasCuota c;
    c.moneda = 14;
    c.deuda = 16;
    c.cambio = 19;
    c.deudaPesos = 20;
    c.pago = 21;
    c.haciaPago = {9, 10, 11, 13, 14, 16, 17, 18, 19};
    c.pagoSigueCambio = false;
    return c;
}

CeldasCtaCte::CeldasCtaCte(ui::Form& form, data::Session& s, ui::Grid& grilla, int subArea,
                           ui::TabControl& solapas, std::function<void()> totales, ColumnasCuota columnas)
    : form_(form),
      s_(s),
      grilla_(grilla),
      subArea_(subArea),
      solapas_(solapas),
      totales_(std::move(totales)),
      c_(std::move(columnas)) {}

forms::DefinicionTabla& CeldasCtaCte::tabla() const {
    return forms::TablaSubArea(form_, subArea_);
}

std::int16_t CeldasCtaCte::MonedaPesos() const {
    // The namespace is needed: unqualified, the name would find this method instead of the free
    // function.
    return static_cast<std::int16_t>(documents::MonedaPesos(s_));
}

bool CeldasCtaCte::EsMonedaLocal(int fila) const {
    return EsMonedaPesos(s_, forms::ObtenerCelda(form_, grilla_, fila, c_.moneda, false, ""));
}

bool EsMonedaPesos(const data::Session& s, const std::string& moneda) {
    const std::optional<db::Currency> mo = importe(moneda);
    // Amounts are held multiplied by kScale, so the division gives back the whole code: code 1 has
    // units equal to kScale and yields 1. An empty or unreadable currency counts as pesos.
    return !mo || mo->units / db::Currency::kScale == MonedaPesos(s);
}

void FormatoDeuda(ui::Grid& g, int fila, bool local, int columna) {
    const int decimales = local ? colcuota::DecimalesPesos : colcuota::DecimalesDeudaMoneda;
    // The format is copied only when its decimals change.
    const ui::CellFormat& actual = g.cellFormat(fila, columna);
    if (actual.decimals == decimales) return;
    ui::CellFormat f = actual;
    f.decimals = decimales;
    g.setCellFormat(ui::Block::cell(fila, columna), f);
}

db::Currency CeldasCtaCte::DeudaAlCambio(int fila) const {
    const db::Currency deuda = importe(grilla_.value(fila, c_.deuda)).value_or(db::Currency{});
    db::Currency cambio = importe(grilla_.value(fila, c_.cambio)).value_or(db::Currency{});
    // A rate that is empty, unreadable, zero or negative counts as 1, so a debt of 100 stays 100,
    // while at 2.5 it becomes 250.
    if (cambio <= db::Currency{}) cambio = *db::Currency::parse("1");
    return db::multiplyHalfEven(deuda, cambio);
}

void CeldasCtaCte::Aviso(const std::string& mensaje) const {
    // The error state is on only while the message is shown, so both calls must stay paired around
    // it with the same grid and tabs.
    forms::ActivarEstadoError(form_, grilla_, nullptr, &solapas_, solapasDe(form_));
    form_.host().msgBox(mensaje, ui::msg::Exclamation, forms::kTituloValidacion);
    forms::DesactivarEstadoError(form_, grilla_, &solapas_, solapasDe(form_));
}

bool CeldasCtaCte::ValidarCelda(int fila, int columna) const {
    return forms::ConManejoError(form_.host(), false, [&] {
        // Only the rate and the payment have rules; other columns pass.
        if (columna != c_.cambio && columna != c_.pago) return true;
        forms::DefinicionTabla& t = tabla();
        const std::optional<db::Currency> valor =
            importe(forms::ObtenerCelda(form_, grilla_, fila, columna, false, ""));
        // Empty, unreadable and zero values count as missing, and so does a negative rate. A
        // negative payment goes on to its own message below.
        if (!valor || *valor == db::Currency{} || (columna == c_.cambio && *valor < db::Currency{})) {
            Aviso(MensajeObligatorio(t.Columna(columna).Titulo));
            return false;
        }
        if (columna == c_.cambio) return true;
        if (*valor < db::Currency{}) {
            Aviso("El pago no puede ser negativo");
            return false;
        }
        // The debt in pesos is the payment's limit, so it is brought up to the current rate before
        // the comparison: a debt of 100 at 2.5 allows 250 and refuses 260.
        if (c_.pagoSigueCambio && !EsMonedaLocal(fila)) {
            std::string deuda = DeudaAlCambio(fila).toString();
            forms::AsignarCelda(form_, grilla_, t, fila, c_.deudaPesos, false, "", deuda);
        }
        // Paying the exact debt is allowed; an empty debt counts as zero, so any payment that gets
        // here is then refused.
        if (*valor > importe(grilla_.value(fila, c_.deudaPesos)).value_or(db::Currency{})) {
            Aviso("El pago no debe ser mayor a la deuda");
            return false;
        }
        return true;
    });
}

void CeldasCtaCte::ActualizarCelda(int fila, int columna) const {
    forms::ConManejoError(form_.host(), false, [&] {
        forms::DefinicionTabla& t = tabla();
        if (columna == c_.cambio) {
            // On a row in pesos the rate changes nothing.
            if (EsMonedaLocal(fila)) return true;
            std::string deuda = DeudaAlCambio(fila).toString(), pago = deuda;
            forms::AsignarCelda(form_, grilla_, t, fila, c_.deudaPesos, false, "", deuda);
            if (!c_.pagoSigueCambio) return true;
            // The payment becomes the full debt again, replacing a partial one typed earlier: a
            // debt of 100 whose rate goes from 2 to 2.5 gets a payment of 250.
            forms::AsignarCelda(form_, grilla_, t, fila, c_.pago, false, "", pago);
            if (totales_) totales_();
        } else if (columna == c_.pago) {
            // Totals are recalculated only if the text differs from the value saved for the
            // column, so leaving the cell unchanged costs nothing.
            if (forms::ObtenerCelda(form_, grilla_, fila, columna, false, "") !=
                    t.Columna(columna).ValorGuardado &&
                totales_)
                totales_();
        }
        return true;
    });
}

int CeldasCtaCte::ColumnaDestino(int fila, int columna) const {
    const bool comprobante =
        std::find(c_.haciaPago.begin(), c_.haciaPago.end(), columna) != c_.haciaPago.end();
    // From one of the listed columns a row in pesos goes straight to the payment, as its rate has
    // no effect; otherwise the column asked for is returned.
    return comprobante && EsMonedaLocal(fila) ? c_.pago : columna;
}

void ImputarPorAntiguedad(ui::Form& form, data::Session& s, ui::Grid& g, forms::DefinicionTabla& t,
                          int columnaClave, ui::CheckBox& casilla, ui::Button& seleccion,
                          const std::function<const char*(const std::string& clave)>& tablaBloqueo,
                          const std::function<void()>& vaciada) {
    forms::ConManejoError(form.host(), false, [&] {
        // Turning the box off only gives the selection button back; rows removed earlier do not
        // return.
        if (!casilla.value()) {
            seleccion.setEnabled(true);
            return true;
        }
        int filas = g.dataRowCnt();
        // A trailing empty row is not counted, so a grid holding nothing else is not put to the
        // user's confirmation.
        if (filas > 0 && forms::EsFilaVacia(form, g, t, filas)) --filas;
        if (filas > 0) {
            if (form.host().msgBox("Desea realmente realizar Imputación por Antiguedad ?",
                                   ui::msg::OKCancel + ui::msg::Question,
                                   "Advertencia Movimientos Cargados") != ui::MsgResult::OK) {
                // On refusal the box is put back, and the rows and the button stay as they were.
                casilla.setValue(false);
                return true;
            }
            forms::DesbloquearCeldas(form, g, -1, -1, -1, -1);
            // Must come before the grid is cleared, because the keys of the locks to release are
            // read from columnaClave in the rows themselves.
            LiberarBloqueosFilas(form, s, g, columnaClave, tablaBloqueo);
            forms::LimpiarGrilla(form, g, t);
            g.setMaxRows(0);
            // Optional, and called only when there were rows to remove.
            if (vaciada) vaciada();
        }
        // While the box is on, rows cannot be chosen by hand with this button.
        seleccion.setEnabled(false);
        return true;
    });
}

}  // namespace documents
