/*
 * Shows a grid of dates and daily rates and can overwrite the rates from one monthly rate. The
 * caller loads the form, fills the rows, sets TipoTasa and PrimeraActivacion, and then shows it.
 * Closing hides the form without unloading it, so the caller can still read the grid.
 */
#include "accounts/numerals/MFRMNovedadesTasaDiaria.h"

#include "accounts/numerals/CalculoNumerales.h"
#include "data/FuncionesAPIs.h"

namespace accounts {

MFRMNovedadesTasaDiaria::MFRMNovedadesTasaDiaria(data::Session& s)
    : forms::Formulario(s.host, "MFRMNovedadesTasaDiaria") {
    setCaption("Novedades Tasas Diarias");
    setKeyPreview(true);
    setStartPosition(StartPosition::CenterScreen);
    onKeyPress = [this](int& k) { data::ConvertirEnterEnTab(*this, k); };
    MLBLTasaMensual.setCaption("Tasa Mensual :");
    putInRow({&MLBLTasaMensual, &FPDSTasaMensual});
    FSPRTasas.setMaxCols(2);
    FSPRTasas.setMaxRows(0);
    FSPRTasas.setColumnHeader(1, "Fecha");
    FSPRTasas.setColumnHeader(2, "Tasa Diaria  (%)");
    ui::CellFormat fecha;
    fecha.type = ui::CellType::Static;
    FSPRTasas.setColumnFormat(1, fecha);
    // Dates are locked because the caller matches rows to days by position.
    FSPRTasas.setLock(ui::Block::cols(1, 1), true);
    ui::CellFormat tasa;
    tasa.type = ui::CellType::Number;
    tasa.decimals = 4;
    tasa.alignment = ui::Alignment::Right;
    FSPRTasas.setColumnFormat(2, tasa);
    FSPRTasas.setColWidthChars(1, 12);
    FSPRTasas.setColWidthChars(2, 16);
    SCMDUniformar.setCaption("Uniformar ");
    SCMDSalir.setCaption("&Salir");
    // Escape hides the dialog.
    SCMDSalir.setCancel(true);
    putInRow({&SCMDUniformar, &SCMDSalir});
    onActivate = [this] { Form_Activate(); };
    SCMDUniformar.onClick = [this] { SCMDUniformar_Click(); };
    SCMDSalir.onClick = [this] { hide(); };
}

void MFRMNovedadesTasaDiaria::Form_Activate() {
    // The flag starts false, so the caption names the side only if the caller raised it before
    // showing.
    if (!PrimeraActivacion) return;
    PrimeraActivacion = false;
    setCaption(TipoTasa == "A" ? "Novedades Tasas Diarias Acreedoras" : "Novedades Tasas Diarias Deudoras");
}

void MFRMNovedadesTasaDiaria::SCMDUniformar_Click() {
    // An empty box counts as 0; std::stod would throw on empty text.
    const double mensual = FPDSTasaMensual.value().empty() ? 0 : std::stod(FPDSTasaMensual.value());
    // A monthly 3 writes 0.1 in the rows.
    const std::string tasa = db::Currency::fromDouble(TasaDiaria(mensual)).toString();
    for (int r = 1; r <= FSPRTasas.maxRows(); ++r) FSPRTasas.setValue(r, 2, tasa);
}

}  // namespace accounts
