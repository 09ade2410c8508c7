/*
 * Fills a read-only grid with one row per instalment of a voucher and adds up both amount columns.
 * The constructor lays out the grid and wires the events; the reading happens once, on the first
 * activation after PrimeraActivacion was set. Totals are shown even when the read breaks off.
 */
#include "accounts/due_dates/MFRMVervtosdeuncomprobante.h"

#include "accounts/due_dates/LectorVencimientos.h"
#include "data/FuncionesAPIs.h"
#include "forms/RegistroFormulario.h"
#include "platform/db/Rounding.h"

#include <exception>

namespace accounts {

namespace {

// An amount as the grid and the totals show it: two decimals, half to even.
std::string dosDecimales(db::Currency c) {
    // The fixed text carries four decimals and the last two are zeros after rounding, so cutting
    // them loses nothing: 12.345 rounds to 12.3400 and shows as 12.34.
    const std::string t = db::roundHalfEven(c, 2).toFixed();
    return t.substr(0, t.size() - 2);
}

}  // namespace

MFRMVervtosdeuncomprobante::MFRMVervtosdeuncomprobante(data::Session& s)
    : forms::Formulario(s.host, "MFRMVervtosdeuncomprobante"), s_(s) {
    setCaption("Vtos. del Cbte :  ");
    setKeyPreview(true);
    setStartPosition(StartPosition::CenterScreen);
    ui::Grid& g = FSPRVencimientos;
    g.setMaxCols(4);
    g.setMaxRows(0);
    g.setOperationMode(ui::Grid::OperationMode::ReadOnly);
    const char* titulos[] = {"Cta", "Fecha", "Importe Pesos", "Importe Dolar"};
    for (int c = 1; c <= 4; ++c) g.setColumnHeader(c, titulos[c - 1]);
    for (int c : {3, 4}) {
        ui::CellFormat f;
        f.alignment = ui::Alignment::Right;
        g.setColumnFormat(c, f);
    }
    MLBLTotal.setCaption("Total del Cbte:");
    for (ui::DecimalBox* d : {&FPDSTotalpesos, &FPDSTotaldolares}) {
        d->setReadOnly(true);
        d->setTabStop(false);
    }
    putInRow({&MLBLTotal, &FPDSTotalpesos, &FPDSTotaldolares});
    SCMDSalir.setCaption("&Salir");
    SCMDSalir.setCancel(true);
    putInRow({&SCMDSalir});

    onActivate = [this] { Form_Activate(); };
    onKeyPress = [this](int& k) { data::ConvertirEnterEnTab(*this, k); };
    SCMDSalir.onClick = [this] { hide(); };
}

// SufijoCaption is appended to the present caption rather than replacing it, so setting it twice
// adds both texts.
bool MFRMVervtosdeuncomprobante::AsignarPropiedad(std::string_view nombre, const db::Value& valor) {
    if (nombre == "PrimeraActivacion")
        PrimeraActivacion = valor.toBoolOr(false);
    else if (nombre == "SufijoCaption")
        setCaption(caption() + valor.toText());
    else
        return false;
    return true;
}

void MFRMVervtosdeuncomprobante::Form_Activate() {
    if (!PrimeraActivacion) return;
    PrimeraActivacion = false;
    db::Currency pesos, dolares;
    try {
        db::RecordSet rs = LeerVencimientosComprobante(s_);
        ui::Grid& g = FSPRVencimientos;
        // Rows are created before they are filled; if reading fails midway, the remaining ones
        // stay blank.
        g.setMaxRows(rs.recordCount());
        int fila = 0;
        for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
            ++fila;
            // A null amount counts as zero, both in its cell and in the total.
            const db::Currency local = rs["DEU_IMPORTELOCAL"].toCurrencyOr(db::Currency());
            const db::Currency moneda = rs["DEU_IMPORTEMONEDA"].toCurrencyOr(db::Currency());
            g.setText(fila, 1, rs["DEU_CUOTA"].toText());
            g.setText(fila, 2, rs["DEU_FECHADEUDA"].isNull() ? "" : rs["DEU_FECHADEUDA"].toDate().ddmmyyyy());
            g.setText(fila, 3, dosDecimales(local));
            g.setText(fila, 4, dosDecimales(moneda));
            // Sums the unrounded amounts, so a total can differ from the sum of the cells: two
            // instalments of 10.005 show as 10.00 each, but the total is 20.01.
            pesos = pesos + local;
            dolares = dolares + moneda;
        }
    } catch (const std::exception&) {
        // The gateway reported the failed read; the dialog shows what it read.
    }
    FPDSTotalpesos.setValue(dosDecimales(pesos));
    FPDSTotaldolares.setValue(dosDecimales(dolares));
}

}  // namespace accounts
