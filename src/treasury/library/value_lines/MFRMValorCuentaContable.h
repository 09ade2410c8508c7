#pragma once
// "Cuenta Contable": a value paid or received through a ledger account (value class 8), the cash line
// of the value-dialog frame (DialogoValor.h) with the account in front. The account is typed in the
// chart's mask (PAR_CTB_MASCARA; without one the field takes the code with or without dots), shown
// with its name and stored as the 35-character internal code (VAL_CUENTAFISICA). Registered by name in
// the area's Registro.cpp; receipts and payment orders open it from their values grids:
//
//   p.propiedades = {{"FI_ImporteCero", false}, ...the frame's, the currency fixed to pesos};
//
// Only an imputable account of the chart (CTA_IMPUTCONTAB 1) that is none of the accounts other
// documents own is taken: a bank account, a cash desk's, a current account's control account, a tax,
// an automatic or a rejected-cheques account is refused with its kind's message
// (treasury::ClasificarCuentaContable, every kind asked; a classification that cannot be read refuses
// the account too). A code that is no imputable account empties the field without a message and opens
// the chart's lookup (MFRMAyuPlanCuentas, by name); Grabar calls it "Cuenta Contable Inválida". The
// amount must be above 0, or with FI_ImporteCero at least 0. Grabar refuses a second class-8 line of
// the caller's grid on the same account ("Linea de Cuenta Contable Existente").
#include "business/CuentaContable.h"
#include "treasury/library/value_lines/DialogoValor.h"

#include <string>

namespace treasury {

class MFRMValorCuentaContable : public DialogoValor {
  public:
    explicit MFRMValorCuentaContable(data::Session& s);

    // The caller's input besides the frame's: an amount of 0 is accepted (only a negative one is
    // refused, as invalid); false: the amount must be above 0.
    bool FI_ImporteCero = false;

    ui::Label& MlblCuenta = addTo<ui::Label>(SfrmFondo, "MlblCuenta");
    ui::MaskBox& FMSKCodigoCuentaAux = addTo<ui::MaskBox>(SfrmFondo, "FMSKCodigoCuentaAux");
    ui::Button& SCMDAyuPlanCuentas = addTo<ui::Button>(SfrmFondo, "SCMDAyuPlanCuentas");
    ui::TextBox& FTXTDenominacionCuenta = addTo<ui::TextBox>(SfrmFondo, "FTXTDenominacionCuenta");

    bool AsignarPropiedad(const std::string& nombre, const db::Value& valor) override;

    // The imputable account of the chart the text codes to (with or without dots) into RsCuenta:
    // whether there is one. A read that fails is shown and answers false.
    bool BuscarCuentaContable(const std::string& texto);
    // The check of one field by its number (1 account, 3 currency, 6 amount, 7 rate; any other
    // passes). The account: false without a message for an empty, missing or non-imputable one; its
    // kind's message for an account another document owns. A check that meets an unexpected error
    // shows it and refuses the field.
    bool ValidarCampo(int numero);
    // Another class-8 row of the caller's grid on the same account: the message and false.
    bool VerificarLineaExistente();
    void SCMDAyuPlanCuentas_Click();

  protected:
    std::string Titulo(bool ingreso) const override;
    void PrepararActivacion() override;
    void CargarCamposPropios() override;
    void HabilitarCamposPropios(bool edicion) override;
    ui::Control& PrimerCampo() override;
    bool ValidarDialogo() override;
    bool AdmiteImporteCero(const ui::Edit& campo) const override;
    void EscribirCamposPropios(data::LineaValor& linea) override;
    void LimpiarCamposPropios() override;
    void CerrarRecordsetsPropios() override;

  private:
    business::FormatoCuenta Formato() const;
    // The internal code of a typed account (with or without dots), of the account field's unformatted
    // text; "" when the digits do not fill the levels.
    std::string CodificarCuenta(const std::string& texto) const;
    std::string CuentaInterna() const;
    // The display code (with dots) of an internal code into the account field.
    void MostrarCuenta(const std::string& interna);
    void LlenarDenominacion();
    void FMSKCodigoCuentaAux_LostFocus();

    data::Recordset RsCuenta;  // the IECTBPLANCUENTAS row of the last account looked up
    std::string CuentaAlEntrar;
};

}  // namespace treasury
