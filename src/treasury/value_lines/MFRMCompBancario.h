#pragma once
// "Comprobante Bancario": the bank-voucher data of one accounting line that posts to a bank account
// (voucher code, number, division, detail, movement and due dates, the account's currency, its rate
// and the amount in it). The accounting grids open it by name, in edit (`Action` 2) or view mode (4,
// every field disabled and "Grabar" hidden), with the line's values in the properties below, and read
// them back from `resultado` after it closed. "Grabar" writes back what the fields hold and closes;
// "Salir" closes and leaves every value as it was passed, so the caller sees no change.
//
// What this window does not do yet: look up the bank account, its bank and the voucher codes, take
// the voucher number from the branch numerator, or check the voucher against recorded movements.
#include "data/Session.h"
#include "forms/Aperturas.h"
#include "forms/Libreria.h"
#include "platform/db/Value.h"
#include "platform/ui/Control.h"
#include "platform/ui/Edit.h"

#include <cstdint>
#include <string>

namespace treasury {

class MFRMCompBancario : public forms::Formulario {
  public:
    explicit MFRMCompBancario(data::Session& s);

    bool primeractivacion = false;
    std::uint8_t Action = 0;
    std::string CuentaContable;
    std::string afectacion;
    std::string codigocomp;
    std::string clavecomp;
    std::string divcomp;
    std::string detallecomp;
    std::string fechamov;  // "yyyymmdd"
    std::string FechaVen;  // "yyyymmdd"
    db::Currency TOTALMONEDA;
    db::Currency cambio;
    db::Currency Total;
    std::int16_t codigomonedabancaria = 0;
    std::string FechaEmisionControl;

    ui::Frame& SfrmFondo = add<ui::Frame>("SfrmFondo");
    ui::MaskBox& FmskCodComp = addTo<ui::MaskBox>(SfrmFondo, "FmskCodComp", "AA.AAAAA");
    ui::TextBox& FtxtClaveComp = addTo<ui::TextBox>(SfrmFondo, "FtxtClaveComp");
    ui::TextBox& FtxtDivComp = addTo<ui::TextBox>(SfrmFondo, "FtxtDivComp");
    ui::TextBox& FtxtDetalle = addTo<ui::TextBox>(SfrmFondo, "FtxtDetalle");
    ui::MaskBox& FmskFechaMov = addTo<ui::MaskBox>(SfrmFondo, "FmskFechaMov", "##/##/####");
    ui::MaskBox& FmskFechaVen = addTo<ui::MaskBox>(SfrmFondo, "FmskFechaVen", "##/##/####");
    ui::IntegerBox& FintMoneda = addTo<ui::IntegerBox>(SfrmFondo, "FintMoneda");
    ui::DecimalBox& FdblCambio = addTo<ui::DecimalBox>(SfrmFondo, "FdblCambio", 4);
    ui::DecimalBox& FdblTotalMoneda = addTo<ui::DecimalBox>(SfrmFondo, "FdblTotalMoneda", 2);
    ui::DecimalBox& FdblTotal = addTo<ui::DecimalBox>(SfrmFondo, "FdblTotal", 2);
    ui::Button& ScmdGrabar = add<ui::Button>("ScmdGrabar");
    ui::Button& ScmdSalir = add<ui::Button>("ScmdSalir");

    // A caller's property by its name; false for a name the window does not take.
    bool AsignarPropiedad(const std::string& nombre, const db::Value& valor);
    // Every property the caller reads back.
    void Devolver(forms::Apertura& a) const;

  private:
    void Form_Activate();
    void ScmdGrabar_Click();
    void Cerrar();
    // The amount in the account's currency: the pesos themselves in the local currency, else the
    // pesos at the rate (half to even, two decimals).
    db::Currency ImporteMoneda(std::int16_t moneda, db::Currency tasa) const;

    data::Session& s_;
};

// The registry's opener: the properties set, shown modally, read back, unloaded.
void AbrirCompBancario(forms::Apertura& a);

}  // namespace treasury
