#pragma once
// "Tarjeta de Crédito": the credit-card coupon line of a treasury document (value class 4) on the
// value-dialog frame (DialogoValor.h): the card (IETARCREDITO, chosen in MFRMAyuTarcredito opened by
// name), the card number, the coupon's origin ("Terceros"/"Propio"), issue and due dates, and the
// coupon number, besides the frame's fields. Registered by name in the area's Registro.cpp; a values
// grid opens it with its own inputs:
//
//   p.propiedades = {{"FI_PorCupon", true}, {"FI_OrigenCupon", -1}, ...the frame's};
//
// An incoming coupon is always a third party's (the origin locked); an outgoing one may be the
// company's own unless FI_OrigenCupon (0 or more) fixes the origin (the value transfer passes 0). An
// own coupon needs the card's ledger account (TAR_CUENTAFISICA, the 35-character internal code). Grabar
// refuses a second coupon of the same card, card number and coupon number in the caller's grid
// ("Linea de Tarjeta Existente").
#include "platform/ui/Lists.h"
#include "treasury/library/value_lines/DialogoValor.h"

#include <cstdint>
#include <string>

namespace treasury {

class IEMFRMValorTarjeta : public DialogoValor {
  public:
    explicit IEMFRMValorTarjeta(data::Session& s);

    // The caller's inputs besides the frame's.
    bool FI_PorCupon = true;           // the card number and the coupon number are required
    std::int32_t FI_OrigenCupon = -1;  // the origin an outgoing coupon must have; negative: any

    ui::Label& MlblTarjeta = addTo<ui::Label>(SfrmFondo, "MlblTarjeta");
    ui::IntegerBox& FintTarjeta = addTo<ui::IntegerBox>(SfrmFondo, "FintTarjeta");
    ui::Button& ScmdAyuTarjeta = addTo<ui::Button>(SfrmFondo, "ScmdAyuTarjeta");
    ui::TextBox& FtxtNombreTarjeta = addTo<ui::TextBox>(SfrmFondo, "FtxtNombreTarjeta");
    ui::Label& MlblNumeroTarjeta = addTo<ui::Label>(SfrmFondo, "MlblNumeroTarjeta");
    ui::TextBox& FtxtNumeroTarjeta = addTo<ui::TextBox>(SfrmFondo, "FtxtNumeroTarjeta");
    ui::Label& MlblOrigenCupon = addTo<ui::Label>(SfrmFondo, "MlblOrigenCupon");
    ui::ComboBox& McboOrigenCupon = addTo<ui::ComboBox>(SfrmFondo, "McboOrigenCupon");
    ui::Label& MlblFechaEmi = addTo<ui::Label>(SfrmFondo, "MlblFechaEmi");
    ui::MaskBox& FmskFechaEmi = addTo<ui::MaskBox>(SfrmFondo, "FmskFechaEmi", "##/##/####");
    ui::Label& MlblFechaVen = addTo<ui::Label>(SfrmFondo, "MlblFechaVen");
    ui::MaskBox& FmskFechaVen = addTo<ui::MaskBox>(SfrmFondo, "FmskFechaVen", "##/##/####");
    ui::Label& MlblCuponNumero = addTo<ui::Label>(SfrmFondo, "MlblCuponNumero");
    ui::TextBox& FtxtCuponNumero = addTo<ui::TextBox>(SfrmFondo, "FtxtCuponNumero");

    bool AsignarPropiedad(const std::string& nombre, const db::Value& valor) override;

    // The check of one field by its number (1 card, 4 card number, 5 origin, 6 issue date, 7 due date,
    // 8 currency, 11 amount, 12 rate, 13 coupon number; any other passes), with the label of its
    // required message. A check that meets an unexpected error shows it and refuses the field.
    bool ValidarCampo(int numero, ui::Control& campo, const std::string& etiqueta);
    // Another row of the caller's grid with the same card, card number and coupon number: the
    // message and false.
    bool VerificarLineaExistente();
    void ScmdAyuTarjeta_Click();

  protected:
    std::string Titulo(bool ingreso) const override;
    void PrepararActivacion() override;
    void CargarCamposPropios() override;
    void HabilitarCamposPropios(bool edicion) override;
    ui::Control& PrimerCampo() override;
    bool ValidarDialogo() override;
    void EscribirCamposPropios(data::LineaValor& linea) override;
    void LimpiarCamposPropios() override;
    void CerrarRecordsetsPropios() override;

  private:
    // The card's IETARCREDITO row (raises when the read fails) and its name.
    void AbrirTarjeta();
    void LlenarNombreTarjeta();
    std::int16_t TarjetaDialogo() const;  // the card field, 0 when empty or not a code
    int OrigenSeleccionado() const;       // the selected origin's item data, -1 none
    void SoloControl(int numero, ui::Control& campo, const char* etiqueta);
    void FintTarjeta_LostFocus();
    void FmskFechaEmi_LostFocus();
    // Another card chosen: its number typed again.
    void CambioTarjeta();

    data::Recordset RsTarjeta;
    std::string TarjetaAlEntrar;
};

}  // namespace treasury
