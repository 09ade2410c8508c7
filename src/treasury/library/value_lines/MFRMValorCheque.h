#pragma once
// "Cheque/Cupon": the value line of a cheque, e-cheque or card coupon (classes 2, 10, 11, 12) on the
// value-dialog frame (DialogoValor.h). Besides the frame's fields it holds the cheque's bank and
// number, origin ("Terceros"/"Propio"), class ("Normal"/"Diferido"), state, the bank account of an own
// cheque, issue and due dates, who delivered it (or to whom), the bank branch's postal code and
// locality, and the issuer's CUIT. Registered by name in the area's Registro.cpp; a values grid
// opens it through EditarValorGrilla with its own inputs:
//
//   p.propiedades = {{"FI_ClaseValor", byte(2)}, {"FI_EsquemaCheques", byte(1)},
//                    {"FI_BloqueoTarea", "Ingreso de Recibo"}, {"FI_DefaultEntregado", nombre},
//                    {"FI_DefaultCodigoPostal", cp}, {"FechaEmisionControl", "20241201"},
//                    {"FI_Uen", 1}, {"FI_Caja", 3}, ...the frame's};
//
// A line carries a new cheque (not yet in IEDOCUMENTOS: a third party's cheque received, an own
// cheque issued) or an existing one (a third party's cheque in transit coming in, a portfolio cheque
// going out), whose stored data fill the line and are locked. The cheque scheme of the calling grid
// says which of the two the line may carry (bit 1 new, bit 2 existing; VerificarEsquemaCheques).
//
// Every field is checked when it is left and again, in one order, on Grabar (ValidarCampo, by the
// field's number). Grabar then refuses a second line of the same class, bank and number in the
// caller's grid ("Linea de Cheque Existente") and takes the record lock of an existing cheque
// (37-character key, task FI_BloqueoTarea): a lock held by another user, by another task, or by the
// same user and task on another workstation is "Cheque en Proceso". The dialog never releases a
// lock: the document does, and the menu releases all of a user's locks when the user leaves.
//
// Own cheques and chequebooks: a typed own number is tied to the chequebook that holds it and may
// not be one of the automatic sequence still to be printed; a line without number is numbered by
// the format book of its account when the document is saved, if the book has room (the rules
// below). An official postal code that names no single locality opens the postal-code lookup.
#include "platform/ui/Lists.h"
#include "treasury/library/value_lines/DialogoValor.h"

#include <cstdint>
#include <string>

namespace treasury {

class MFRMValorCheque : public DialogoValor {
  public:
    explicit MFRMValorCheque(data::Session& s);

    // The caller's inputs besides the frame's.
    std::uint8_t FI_ClaseValor = 0;           // 2, 10, 11 or 12; any other becomes 2
    std::string FI_BloqueoTarea;              // the task written with the cheque's lock
    std::string FI_DefaultEntregado;          // into an empty delivered-by/-to field
    std::int32_t FI_DefaultCodigoPostal = 0;  // CPT_CODIGO for an empty postal code; 0 none
    std::uint8_t FI_EsquemaCheques = 0;       // bit 1 new cheques, bit 2 existing cheques
    std::string FechaEmisionControl;          // the document's date "yyyymmdd"; empty: no date windows
    std::int32_t FI_Uen = 0;                  // the document's cash desk: an outgoing third party's
    std::int32_t FI_Caja = 0;                 // cheque must be held there
    std::string FI_DefaultCuit;               // into an empty CUIT of an incoming third party's cheque

    ui::Label& MlblClaseValor = addTo<ui::Label>(SfrmFondo, "MlblClaseValor");
    ui::ComboBox& McboClaseValor = addTo<ui::ComboBox>(SfrmFondo, "McboClaseValor");
    ui::TextBox& FtxtTipoCheque = addTo<ui::TextBox>(SfrmFondo, "FtxtTipoCheque");
    ui::Label& MlblBanco = addTo<ui::Label>(SfrmFondo, "MlblBanco");
    ui::IntegerBox& FintBanco = addTo<ui::IntegerBox>(SfrmFondo, "FintBanco");
    ui::TextBox& FtxtBanco = addTo<ui::TextBox>(SfrmFondo, "FtxtBanco");
    ui::Button& ScmdAyuBanco = addTo<ui::Button>(SfrmFondo, "ScmdAyuBanco");
    ui::Button& ScmdChequeras = addTo<ui::Button>(SfrmFondo, "ScmdChequeras");
    ui::Label& MlblCheque = addTo<ui::Label>(SfrmFondo, "MlblCheque");
    ui::TextBox& FtxtCheque = addTo<ui::TextBox>(SfrmFondo, "FtxtCheque");
    ui::TextBox& FtxtProximoChequeAutomatico = addTo<ui::TextBox>(SfrmFondo, "FtxtProximoChequeAutomatico");
    ui::Button& ScmdAyuCheque = addTo<ui::Button>(SfrmFondo, "ScmdAyuCheque");
    ui::Label& MlblOrigenCheque = addTo<ui::Label>(SfrmFondo, "MlblOrigenCheque");
    ui::ComboBox& McboOrigenCheque = addTo<ui::ComboBox>(SfrmFondo, "McboOrigenCheque");
    ui::Label& MlblClaseCheque = addTo<ui::Label>(SfrmFondo, "MlblClaseCheque");
    ui::ComboBox& McboClaseCheque = addTo<ui::ComboBox>(SfrmFondo, "McboClaseCheque");
    ui::Label& MlblEstadoCheque = addTo<ui::Label>(SfrmFondo, "MlblEstadoCheque");
    ui::TextBox& FtxtEstadoCheque = addTo<ui::TextBox>(SfrmFondo, "FtxtEstadoCheque");
    ui::Label& MlblCuentaBanco = addTo<ui::Label>(SfrmFondo, "MlblCuentaBanco");
    ui::TextBox& FtxtCuentaBanco = addTo<ui::TextBox>(SfrmFondo, "FtxtCuentaBanco");
    ui::TextBox& Ftxtnombrectabanco = addTo<ui::TextBox>(SfrmFondo, "Ftxtnombrectabanco");
    ui::Button& ScmdAyuCuentaBanco = addTo<ui::Button>(SfrmFondo, "ScmdAyuCuentaBanco");
    ui::Label& MlblFechaEmi = addTo<ui::Label>(SfrmFondo, "MlblFechaEmi");
    ui::MaskBox& FmskFechaEmi = addTo<ui::MaskBox>(SfrmFondo, "FmskFechaEmi", "##/##/####");
    ui::Label& MlblFechaVen = addTo<ui::Label>(SfrmFondo, "MlblFechaVen");
    ui::MaskBox& FmskFechaVen = addTo<ui::MaskBox>(SfrmFondo, "FmskFechaVen", "##/##/####");
    ui::Label& MlblEntregado = addTo<ui::Label>(SfrmFondo, "MlblEntregado");
    ui::TextBox& FtxtEntregado = addTo<ui::TextBox>(SfrmFondo, "FtxtEntregado");
    ui::Label& MlblCodigoPostal = addTo<ui::Label>(SfrmFondo, "MlblCodigoPostal");
    ui::TextBox& FtxtCodigoPostal = addTo<ui::TextBox>(SfrmFondo, "FtxtCodigoPostal");
    ui::Button& ScmdAyuCodigoPostal = addTo<ui::Button>(SfrmFondo, "ScmdAyuCodigoPostal");
    ui::TextBox& FtxtLocalidad = addTo<ui::TextBox>(SfrmFondo, "FtxtLocalidad");
    ui::Label& MlblCuit = addTo<ui::Label>(SfrmFondo, "MlblCuit");
    ui::MaskBox& FmskCuit = addTo<ui::MaskBox>(SfrmFondo, "FmskCuit", "##-########-#");
    ui::Button& ScmdCheque = addTo<ui::Button>(SfrmFondo, "ScmdCheque");

    bool AsignarPropiedad(const std::string& nombre, const db::Value& valor) override;

    // The check of one field by its number (1 class, 2 bank, 5 number, 7 origin, 8 cheque class,
    // 10 bank account, 13 issue date, 14 due date, 15 currency, 19 amount, 20 rate, 21 delivered,
    // 23 postal code, 29 CUIT; any other passes), with the label of its required message. A check
    // that meets an unexpected error shows it and refuses the field.
    bool ValidarCampo(int numero, ui::Control& campo, const std::string& etiqueta);
    // The duplicate line in the caller's grid, then the record lock of an existing cheque.
    bool VerificarLineaExistente();

    void ScmdCheque_Click();
    void ScmdChequeras_Click();
    // The lookups: the portfolio ("Cartera", MFRMAyuCheques), the bank, the bank account (which makes
    // the line an own cheque) and the postal code, each opened by name; the currency is the frame's.
    void ScmdAyuCheque_Click();
    void ScmdAyuBanco_Click();
    void ScmdAyuCuentaBanco_Click();
    void ScmdAyuCodigoPostal_Click();

  protected:
    std::string Titulo(bool ingreso) const override;
    void PrepararActivacion() override;
    void CargarCamposPropios() override;
    void HabilitarCamposPropios(bool edicion) override;
    ui::Control& PrimerCampo() override;
    bool ValidarDialogo() override;
    bool ValidarMonedaPropia() override;
    void EscribirCamposPropios(data::LineaValor& linea) override;
    void LimpiarCamposPropios() override;
    void CerrarRecordsetsPropios() override;

    // ---- the own-cheque and chequebook rules (MFRMValorChequePropio.cpp)
    // An empty number where the scheme lets own cheques go out: a paper cheque numbered by its
    // chequebook needs a bank account of the bank with an automatic format; any other class a number.
    bool ValidarNumeroAutomatico(const std::string& etiqueta);
    // A new own cheque going out with a typed number: a paper cheque, when chequebooks are
    // compulsory (PAR_CHEQUERASBANCARIAS 1), must lie in a chequebook of the bank, whose account it
    // takes, and outside the automatic sequence of that account's format; an e-cheque must lie in an
    // e-chequebook of the account, or the user confirms one without it.
    bool ValidarChequePropioNuevo();
    // The next automatic number beside the number: the format book's next of an own paper cheque's
    // account with an automatic format; "0" otherwise.
    void MostrarProximoChequeAutomatico();
    // A new own cheque going out: account, class and currency from the chequebook holding the number.
    void PresetChequePropio();
    // Grabar of a line without a number: whether its format book still has a number for it and for
    // the grid's other paper cheques of the account. No book: refused without a message.
    bool VerificarCapacidadChequera();

    // ---- what the rules read
    // 1 incoming, 2 outgoing, anything else neither.
    std::uint8_t Direccion() const;
    std::uint8_t ClaseValorDialogo() const;  // the selected value class, 2 when none
    std::int16_t BancoDialogo() const;       // the bank field, 0 when empty or not a code
    bool Encontrado() const;                 // the cheque row holds a row
    int OrigenDialogo() const;               // the stored origin of a found cheque, else the list's (-1 none)
    std::uint8_t EstadoEncontrado() const;   // the found cheque's state, 0 when none
    bool OrigenListaPropio() const;
    bool PermiteNuevos() const;
    bool PermiteExistentes() const;
    // A new cheque the scheme lets the line carry: incoming of third parties, outgoing own.
    bool EsChequeNuevo() const;

    data::Recordset RsBanco, RsCheque, RsCuenta, RsPostal;
    std::string BancoAlEntrar, ChequeAlEntrar;
    std::uint8_t EstadoCheque = 0;  // the state Grabar writes
    std::string ClaveBloqueo;       // the line's lock key
    std::int32_t CodigoPostal = 0;  // CPT_CODIGO of the postal field; 0 none

  private:
    void LlenarComboClaseValor();
    void LlenarCampo(int numero);
    void LimpiarDatosCheque(bool conNumero);
    void CargarDatosCheque();
    void HabilitarDatosCheque(bool on);
    // The own account in the account field: its row read and named, the field and its button
    // locked, the currency the account's, locked with its button.
    void TomarCuentaPropia();
    void MostrarEstado(std::uint8_t estado);
    void MostrarOrigen(int origen);
    void MostrarFecha(ui::Edit& campo, const db::Value& fecha);
    // The cheque read again for a check; raises when the read failed.
    void LeerChequeExigido();
    bool ReglasFlujo(bool mensajeUnico, ui::Control& campo);
    bool ValidarNumero(ui::Control& campo, const std::string& etiqueta);
    bool ValidarCuenta(ui::Control& campo, const std::string& etiqueta);
    bool ValidarFechaEmision(ui::Control& campo, const std::string& etiqueta);
    bool ValidarFechaVencimiento(ui::Control& campo, const std::string& etiqueta);
    bool ValidarCodigoPostal(ui::Control& campo);
    bool MismoDiaOpcion70();
    void ResolverCodigoPostal();
    void BuscarPostalInterno();
    void PresetFechas();
    std::string Cuit() const;

    void FintBanco_LostFocus();
    void FtxtCheque_LostFocus();
    void McboClaseCheque_LostFocus();
    void FtxtCuentaBanco_LostFocus();
    void FmskFechaEmi_LostFocus();
    void FtxtEntregado_LostFocus();
    void FtxtCodigoPostal_LostFocus();
    void FmskCuit_LostFocus();
    // A field whose exit runs only its check.
    void SoloControl(int numero, ui::Control& campo, const char* etiqueta);
};

}  // namespace treasury
