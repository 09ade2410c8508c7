#pragma once
// "Consulta del Plan de Cuentas": the accounts of the chart (IECTBPLANCUENTAS) that take journal-entry
// lines (CTA_IMPUTCONTAB 1) and, with `ImputCaja`, only those a cash desk may impute (CTA_IMPUTCAJA 1).
// Two filters, applied the next time the grid is entered: a piece of the name (FtxtDenominacion; the
// list is then ordered by name, and by code again once it is emptied) and an account code typed in
// the chart's mask (FmskCodigoCuentaAux, PAR_CTB_MASCARA): a whole code lists that account, with its
// name shown beside the field (any account of the chart, imputable or not; "Cuenta Inexistente" when
// none), the beginning of one lists the accounts whose code begins with it, more digits than the
// levels have put no condition. The chart can be long: the list is counted and read page by page.
// Callers read CTA_CODIGOCUENTA (the internal code, also in GLO_NombreElegido) and CTA_DENOMINACION.
#include "business/CuentaContable.h"
#include "lookups/AyudaFiltros.h"

#include <string>

namespace lookups {

class MFRMAyuPlanCuentas : public AyudaFiltros {
  public:
    explicit MFRMAyuPlanCuentas(data::Session& s);
    bool AsignarPropiedad(std::string_view nombre, const db::Value& valor) override;

    bool ImputCaja = false;
    // The code the caller's field holds (`CodigoCuenta`: its digits or its text in the mask), put in
    // the code filter as the list opens, so that the list shows what was typed.
    std::string CodigoCuenta;

    ui::Label& MLBLDenominacion = addTo<ui::Label>(SFRMFondo, "MLBLDenominacion");
    ui::TextBox& FtxtDenominacion = addTo<ui::TextBox>(SFRMFondo, "FtxtDenominacion");
    ui::Label& MLBLMascara = addTo<ui::Label>(SFRMFondo, "MLBLMascara");
    ui::MaskBox& FmskCodigoCuentaAux = addTo<ui::MaskBox>(SFRMFondo, "FmskCodigoCuentaAux");
    ui::TextBox& FtxtDenominacionCuentaCtble = addTo<ui::TextBox>(SFRMFondo, "FtxtDenominacionCuentaCtble");

    ui::Grid& FSPRGrillaPlanCuentas = grilla;
    std::unique_ptr<ResultadoAyuda>& GR_Det_PlanCuentas = GR_Det;

  protected:
    ConsultaAyuda Consulta() override;
    void Presets() override;
    std::string TextoCelda(int columna, const ColumnaAyuda& col) override;

  private:
    business::FormatoCuenta Formato() const;
    // The digits typed in the code field (its unformatted text, trailing blanks cut).
    std::string Digitos() const;
    // The internal code of typed digits that fill the levels ("" when they do not).
    std::string Codificar(std::string digitos) const;
    db::RecordSet AbrirCuenta(const std::string& codigo);
    void FtxtDenominacion_LostFocus();
    CampoFiltro& cuenta_;
};

}  // namespace lookups
