#pragma once
// "Comprobante Bancario": the bank-voucher data of one accounting line that posts to a bank account
// (voucher code, number, division, detail, movement and due dates, the account's currency, its rate
// and the amount in it). The accounting grids open it by name, in edit (`Action` 2) or view mode (4,
// every field disabled and "Grabar" hidden), with the line's values in the properties below, and read
// them back from `resultado` after it closed. "Grabar" writes back what the fields hold and closes;
// "Salir" closes and leaves every value as it was passed, so the caller sees no change.
//
//   forms::Apertura a{s, "MFRMCompBancario"};
//   a.llamador = &documento;
//   a.propiedades = {{"Action", byte(2)}, {"primeractivacion", true}, {"CuentaContable", interna},
//                    {"afectacion", "D"}, {"codigocomp", "MBNCBAN"}, {"clavecomp", ""}, ...,
//                    {"cambio", rate}, {"Total", pesos}, {"FechaEmisionControl", "20241215"}};
//
// The line's bank account is the IEBANCOSCUENTA row whose BCT_CUENTAFISICA is `CuentaContable` (none:
// no bank shown, pesos); its currency is the line's. A peso line has rate 1, locked; a foreign one
// the table's rate of the movement date (of the session date without one) in edit mode, the line's
// rate in view mode. The amount in the account's currency is `Total` / rate, kept with four decimals
// (what TOTALMONEDA returns) and shown with two.
//
// The voucher code (type and code of IETCOMPROBTCODIGO, its side TCC_AFECTACION null or the line's):
// a code of movement class 21 or 35 is numbered: it requires number and division, takes its number
// from the branch's NUMERADOR_DEBCRE_BANCARIOS when the empty number field is entered (once an
// opening; the numerator keeps it at once, saved or not) and is refused as "Comprobante Existente"
// when the bank movements already hold it; any other code empties and locks number and division and
// requires the detail. The movement date lies in the month of `FechaEmisionControl` and not more than
// a week after it (empty: no window); the due date not more than a week before the movement date.
// Each field is checked when it is left and again on Grabar; a check that meets an unexpected error
// shows it and refuses the field.
#include "data/Recordset.h"
#include "data/Session.h"
#include "forms/Aperturas.h"
#include "forms/Libreria.h"
#include "platform/db/Value.h"
#include "platform/ui/Control.h"
#include "platform/ui/Edit.h"

#include <cstdint>
#include <optional>
#include <string>

namespace treasury {

class MFRMCompBancario : public forms::Formulario {
  public:
    explicit MFRMCompBancario(data::Session& s);

    bool primeractivacion = false;
    std::uint8_t Action = 0;
    std::string CuentaContable;  // the line's ledger account, internal code
    std::string afectacion;      // the line's side, "D" or "H"
    std::string codigocomp;      // voucher type (2) and code (up to 5)
    std::string clavecomp;
    std::string divcomp;
    std::string detallecomp;
    std::string fechamov;  // "yyyymmdd"
    std::string FechaVen;  // "yyyymmdd"
    db::Currency TOTALMONEDA;
    db::Currency cambio;
    db::Currency Total;
    std::int16_t codigomonedabancaria = 0;
    std::string FechaEmisionControl;      // the document's date, "yyyymmdd"; empty: no window
    data::Recordset PR_Mae_BancosCuenta;  // the line's IEBANCOSCUENTA row, or none

    ui::Frame& SfrmFondo = add<ui::Frame>("SfrmFondo");
    ui::TextBox& ftxtprimerfoco = addTo<ui::TextBox>(SfrmFondo, "ftxtprimerfoco");
    ui::Label& MlblBanco = addTo<ui::Label>(SfrmFondo, "MlblBanco");
    ui::IntegerBox& FintBanco = addTo<ui::IntegerBox>(SfrmFondo, "FintBanco");
    ui::TextBox& FtxtNombreBanco = addTo<ui::TextBox>(SfrmFondo, "FtxtNombreBanco");
    ui::Label& MlblCuenta = addTo<ui::Label>(SfrmFondo, "MlblCuenta");
    ui::TextBox& FtxtCuenta = addTo<ui::TextBox>(SfrmFondo, "FtxtCuenta");
    ui::Label& MlblMoneda = addTo<ui::Label>(SfrmFondo, "MlblMoneda");
    ui::IntegerBox& FintMoneda = addTo<ui::IntegerBox>(SfrmFondo, "FintMoneda");
    ui::TextBox& FtxtMoneda = addTo<ui::TextBox>(SfrmFondo, "FtxtMoneda");
    ui::Label& MlblCodComp = addTo<ui::Label>(SfrmFondo, "MlblCodComp");
    ui::MaskBox& FmskCodComp = addTo<ui::MaskBox>(SfrmFondo, "FmskCodComp", "AA.AAAAA");
    ui::Button& ScmdAyuCodComp = addTo<ui::Button>(SfrmFondo, "ScmdAyuCodComp");
    ui::TextBox& FtxtNombreCodComp = addTo<ui::TextBox>(SfrmFondo, "FtxtNombreCodComp");
    ui::Label& MlblClaveComp = addTo<ui::Label>(SfrmFondo, "MlblClaveComp");
    ui::TextBox& FtxtClaveComp = addTo<ui::TextBox>(SfrmFondo, "FtxtClaveComp");
    ui::Label& MlblDivComp = addTo<ui::Label>(SfrmFondo, "MlblDivComp");
    ui::TextBox& FtxtDivComp = addTo<ui::TextBox>(SfrmFondo, "FtxtDivComp");
    ui::Label& MlblDetalle = addTo<ui::Label>(SfrmFondo, "MlblDetalle");
    ui::TextBox& FtxtDetalle = addTo<ui::TextBox>(SfrmFondo, "FtxtDetalle");
    ui::Label& MlblFechaMov = addTo<ui::Label>(SfrmFondo, "MlblFechaMov");
    ui::MaskBox& FmskFechaMov = addTo<ui::MaskBox>(SfrmFondo, "FmskFechaMov", "##/##/####");
    ui::Label& MlblFechaVen = addTo<ui::Label>(SfrmFondo, "MlblFechaVen");
    ui::MaskBox& FmskFechaVen = addTo<ui::MaskBox>(SfrmFondo, "FmskFechaVen", "##/##/####");
    ui::Label& MlblCambio = addTo<ui::Label>(SfrmFondo, "MlblCambio");
    ui::DecimalBox& FdblCambio = addTo<ui::DecimalBox>(SfrmFondo, "FdblCambio", 4);
    ui::Label& MlblTotalMoneda = addTo<ui::Label>(SfrmFondo, "MlblTotalMoneda");
    ui::DecimalBox& FdblTotalMoneda = addTo<ui::DecimalBox>(SfrmFondo, "FdblTotalMoneda", 2);
    ui::Button& ScmdGrabar = addTo<ui::Button>(SfrmFondo, "ScmdGrabar");
    ui::Label& MlblTotal = addTo<ui::Label>(SfrmFondo, "MlblTotal");
    ui::DecimalBox& FdblTotal = addTo<ui::DecimalBox>(SfrmFondo, "FdblTotal", 2);
    ui::Button& ScmdSalir = addTo<ui::Button>(SfrmFondo, "ScmdSalir");

    // A caller's property by its name; false for a name the window does not take.
    bool AsignarPropiedad(const std::string& nombre, const db::Value& valor);
    // Every property the caller reads back.
    void Devolver(forms::Apertura& a) const;

    // The fields by number, as the exits and the whole check name them.
    enum Campo { kCodigo = 1, kClave, kDivision, kDetalle, kFechaMov, kFechaVen, kCambio };
    // The check of one field on its control, with the label its required-field message names.
    bool ValidarCampo(Campo campo, ui::Control& control, const std::string& etiqueta);
    // The whole check: nothing unless ScmdGrabar is the active control, then every field in order.
    bool ValidarFormulario();
    // The amount in the account's currency, four decimals, as the fields stand.
    db::Currency ImporteMoneda() const { return TotalMonedaCalculado; }

    // The handlers (public for the tests).
    void ScmdAyuCodComp_Click();
    void ScmdGrabar_Click();
    void ScmdSalir_Click();

  private:
    void Form_Activate();
    void CargarFormulario();
    void AbrirCuentaBancaria(const std::string& cuentaFisica);
    void CargarDatosBanco();
    void CargarDatosComprobante();
    void AbrirComprobante();
    bool CodigoNumerado() const;
    void HabilitarNumeracion();

    void FmskCodComp_LostFocus();
    void FtxtClaveComp_GotFocus();
    void FmskFechaMov_LostFocus();
    void FdblCambio_LostFocus();
    void SoloValidar(Campo campo, ui::Control& control, const char* etiqueta);

    bool ValidarCodigo(const std::string& etiqueta);
    bool ValidarFechaMovimiento(const std::string& etiqueta);
    bool ValidarFechaVencimiento(const std::string& etiqueta);
    bool Requerido(ui::Control& campo, const std::string& etiqueta);
    bool Rechazar(ui::Control& campo, const std::string& mensaje);

    std::int16_t MonedaPesos();
    std::optional<std::int16_t> MonedaCampo() const;
    bool MonedaExtranjera();
    db::Currency CambioTabla();
    void CalcularTotalMoneda();
    void MostrarCambio(db::Currency tasa);
    void Enfocar(ui::Control& c);

    void LimpiarDatosBanco();
    void LimpiarControles();
    void CerrarRecordsets();

    data::Session& s_;
    data::Recordset RsBanco;            // IEBANCOS of FintBanco
    data::Recordset RsMoneda;           // IEMONEDAS of FintMoneda
    data::Recordset RsTipComprobante;   // IETCOMPROB of the code's type
    data::Recordset RsCodComprobante;   // IETCOMPROBTCODIGO of the code
    std::int32_t NumeroTomado = 0;      // the number this opening took from the numerator
    std::string CodigoAlEntrar;         // the code's text when its field got the focus
    db::Currency TotalMonedaCalculado;  // the amount in the account's currency, four decimals
};

// The registry's opener: the properties set, shown modally, read back, unloaded.
void AbrirCompBancario(forms::Apertura& a);

}  // namespace treasury
