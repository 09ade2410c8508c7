#pragma once
// "Depósito" (class 3) and "Interdepósito" (class 9): the bank lines of a treasury document, one
// implementation on the value-dialog frame (DialogoValor.h), both registered by name in Registro.cpp.
//
// Each holds an own account (frame "Cuenta Propia": a bank of IEBANCOS and one of the company's bank
// accounts of IEBANCOSCUENTA) and an external one (frame "Cuenta Externa": the counterpart's bank and
// account number, which the chooser can take from the document's current account's registered bank
// accounts), the emission and due dates and the deposit's number. A deposit uses the side of its
// direction (incoming: the own account; outgoing: the counterpart's, without due date); an
// interdeposit both sides, its own account always required, the external bank for an outgoing line,
// the external account's type optional, and with `TipoModificacion` 1 a restricted edit of the
// external side and the number only.
//
//   forms::Apertura a{s, "IEMFRMValorDeposito"};       // or "IEMFRMValorInterdeposito"
//   a.llamador = &documento;
//   a.propiedades = {{"Action", byte(2)}, {"primeractivacion", true}, {"FI_Fila", 3},
//                    {"FI_SpreadValores", "SsprValores"}, {"FechaEmisionControl", "20241202"},
//                    {"FI_UenCuenta", 1}, {"FI_CodigoCuenta", 1001}, {"FI_Beneficiario", "..."},
//                    {"FI_CodigoMoneda", 1}, {"FI_Cambio", 1}};   // the deposit's currency inputs
//
// The number: the empty number field takes, when it first gets the focus in an opening, the next
// NUMERADOR_DEBCRE_BANCARIOS of the UEN being processed (shared with the bank-voucher lines); the
// numerator keeps it at once, saved or not. Without a numerator its message is shown and the number
// is typed. Each field is checked when it is left; a check that meets an unexpected error shows it
// and refuses the field. The whole check adds the duplicate line of the values grid passed (the
// same bank, account and number on another row of the class: "Linea de Deposito Existente" /
// "Linea de Interdeposito Existente"); without a grid nothing is compared.
#include "platform/ui/Lists.h"
#include "treasury/library/value_lines/DialogoValor.h"

#include <cstdint>
#include <string>

namespace treasury {

class DialogoDepositoBancario : public DialogoValor {
  public:
    // The caller's inputs besides the frame's (the interdeposit takes no currency inputs).
    std::uint8_t TipoModificacion = 0;  // interdeposit: 1 the restricted edit
    std::string FechaEmisionControl;    // the document's date, "yyyymmdd"; empty: no window
    std::int16_t FI_UenCuenta = 0;      // the document's current account; 0: none
    std::int32_t FI_CodigoCuenta = 0;
    std::string FI_Beneficiario;    // its name, the registered accounts' name filter
    std::int16_t FI_BancoExt = 0;   // above 0: the external bank of an empty external side
    std::string FI_BancoCuentaExt;  // not empty: the external account of an empty external side

    ui::Frame& SfrmCtaPropia = addTo<ui::Frame>(SfrmFondo, "SfrmCtaPropia");
    ui::Label& MlblBancoPro = addTo<ui::Label>(SfrmCtaPropia, "MlblBancoPro");
    ui::IntegerBox& FintBancoPro = addTo<ui::IntegerBox>(SfrmCtaPropia, "FintBancoPro");
    ui::Button& ScmdAyuBancoPro = addTo<ui::Button>(SfrmCtaPropia, "ScmdAyuBancoPro");
    ui::TextBox& FtxtBancoPro = addTo<ui::TextBox>(SfrmCtaPropia, "FtxtBancoPro");
    ui::Label& MlblCuentaBancoPro = addTo<ui::Label>(SfrmCtaPropia, "MlblCuentaBancoPro");
    ui::TextBox& FtxtCuentaBancoPro = addTo<ui::TextBox>(SfrmCtaPropia, "FtxtCuentaBancoPro");
    ui::Button& ScmdAyuCuentaBancoPro = addTo<ui::Button>(SfrmCtaPropia, "ScmdAyuCuentaBancoPro");
    ui::TextBox& FtxtnombrectabancoPro = addTo<ui::TextBox>(SfrmCtaPropia, "FtxtnombrectabancoPro");

    ui::Frame& SfrmCtaExterna = addTo<ui::Frame>(SfrmFondo, "SfrmCtaExterna");
    ui::Label& MlblBancoExt = addTo<ui::Label>(SfrmCtaExterna, "MlblBancoExt");
    ui::IntegerBox& FintBancoExt = addTo<ui::IntegerBox>(SfrmCtaExterna, "FintBancoExt");
    ui::Button& ScmdAyuBancoExt = addTo<ui::Button>(SfrmCtaExterna, "ScmdAyuBancoExt");
    ui::TextBox& FtxtBancoExt = addTo<ui::TextBox>(SfrmCtaExterna, "FtxtBancoExt");
    ui::Label& MlblCuentaBancoExt = addTo<ui::Label>(SfrmCtaExterna, "MlblCuentaBancoExt");
    ui::TextBox& FtxtCuentaBancoExt = addTo<ui::TextBox>(SfrmCtaExterna, "FtxtCuentaBancoExt");
    ui::Button& ScmdAyuCuentaBanco = addTo<ui::Button>(SfrmCtaExterna, "ScmdAyuCuentaBanco");

    ui::Label& MlblFechaEmi = addTo<ui::Label>(SfrmFondo, "MlblFechaEmi");
    ui::MaskBox& FmskFechaEmi = addTo<ui::MaskBox>(SfrmFondo, "FmskFechaEmi", "##/##/####");
    ui::Label& MlblFechaVen = addTo<ui::Label>(SfrmFondo, "MlblFechaVen");
    ui::MaskBox& FmskFechaVen = addTo<ui::MaskBox>(SfrmFondo, "FmskFechaVen", "##/##/####");
    ui::Label& MlblNumero;
    ui::TextBox& FtxtNumero;              // FtxtDepNumero / FtxtIntNumero
    ui::Label* MlblTipoCuenta = nullptr;  // the interdeposit's only: the external account's type
    ui::ComboBox* McboTipoCuenta = nullptr;

    bool AsignarPropiedad(const std::string& nombre, const db::Value& valor) override;

    // The field check of a field number (the deposit's or the interdeposit's numbering) on its
    // control, with the label its required-field message shows; any other number passes.
    bool ValidarCampo(int numero, ui::Control& control, const std::string& etiqueta);
    // Whether another row of the values grid passed holds this line's bank, account and number.
    bool VerificarLineaExistente();
    // Before the registered accounts open: no item chosen yet.
    bool PrepararSeleccionCtaBancaria();

    // The buttons' handlers (public for the tests).
    void ScmdAyuBancoPro_Click();
    void ScmdAyuCuentaBancoPro_Click();
    void ScmdAyuBancoExt_Click();
    void ScmdAyuCuentaBanco_Click();

  protected:
    DialogoDepositoBancario(data::Session& s, bool interdeposito);

    std::string Titulo(bool ingreso) const override;
    void PrepararActivacion() override;
    void CargarCamposPropios() override;
    void HabilitarCamposPropios(bool edicion) override;
    ui::Control& PrimerCampo() override;
    bool ValidarDialogo() override;
    void EscribirCamposPropios(data::LineaValor& linea) override;
    void LimpiarCamposPropios() override;
    void CerrarRecordsetsPropios() override;
    void ReglaCambio() override;

    const bool interdeposito_;

  private:
    // The fields by the deposit's numbering; the interdeposit inserts its account type after 10.
    enum Campo {
        kBancoPro = 1,
        kCuentaPro = 4,
        kBancoExt = 7,
        kCuentaExt = 10,
        kFechaEmi = 11,
        kFechaVen = 12,
        kMoneda = 13,
        kTotalMoneda = 17,
        kCambio = 18,
        kNumero = 19,
        kTipoCuenta = 100
    };
    Campo CampoDeNumero(int numero) const;
    bool Ingreso() const;
    bool Restringida() const { return interdeposito_ && TipoModificacion == 1; }
    bool Validar(Campo campo, ui::Control& control, const std::string& etiqueta);
    bool ValidarBanco(ui::IntegerBox& campo, data::Recordset& rs, bool opcional, const std::string& etiqueta);
    bool ValidarCuentaPropia(const std::string& etiqueta);
    bool ValidarFechaEmision();
    bool ValidarFechaVencimiento();
    bool ValidarNumero(const std::string& etiqueta);
    bool ValidarTipoCuenta(const std::string& etiqueta);

    // The loaders (the readers raise on a failed read).
    void AbrirBanco(ui::IntegerBox& campo, data::Recordset& rs);
    void LlenarNombreBanco(const data::Recordset& rs, ui::TextBox& nombre);
    void AbrirCuentaPropia();
    std::int16_t MonedaCuentaPropia();
    bool MonedaFijadaPorCuenta() const;
    void LlenarComboTipoCuenta();
    void AbrirClasesCuentasBancarias(data::Recordset& rs);
    void SeleccionarTipoCuenta(std::uint8_t tipo);
    void PresetsCuentaExterna();
    void PresetCuentaUnica();
    void PonerBancoExterno(std::int16_t banco, const std::string& cuenta);

    // The exits and their follow-ups.
    void FintBancoPro_LostFocus();
    void FtxtCuentaBancoPro_LostFocus();
    void FintBancoExt_LostFocus();
    void FtxtCuentaBancoExt_LostFocus();
    void McboTipoCuenta_LostFocus();
    void FmskFechaEmi_LostFocus();
    void FmskFechaVen_LostFocus();
    void FtxtNumero_GotFocus();
    void FtxtNumero_LostFocus();
    void CambioBancoPropio();
    void CambioBancoExterno();
    void AceptarCuentaPropia();
    // The code a bank lookup chose (the caller's field keeps its text when none was chosen).
    void ElegirBanco(ui::IntegerBox& campo);
    void SeguirTrasSeleccionCtaBancaria();
    void HabilitarLadoPropio(bool habilitado);
    void HabilitarLadoExterno(bool habilitado);

    data::Recordset RsBancoPro;   // the IEBANCOS row of the own bank
    data::Recordset RsCuentaPro;  // the IEBANCOSCUENTA row of the own bank and account
    data::Recordset RsBancoExt;   // the IEBANCOS row of the external bank
    std::string BancoProAlEntrar, BancoExtAlEntrar;
    std::int32_t NumeroTomado = 0;  // the number this opening took from the numerator
    std::string NumeroCargado;      // the number the line came with
};

class IEMFRMValorDeposito : public DialogoDepositoBancario {
  public:
    explicit IEMFRMValorDeposito(data::Session& s);
    ui::TextBox& FtxtDepNumero = FtxtNumero;
};

class IEMFRMValorInterdeposito : public DialogoDepositoBancario {
  public:
    explicit IEMFRMValorInterdeposito(data::Session& s);
    ui::TextBox& FtxtIntNumero = FtxtNumero;
};

}  // namespace treasury
