#pragma once
// "Selección de Ordenes de Calidad": the quality purchase orders of a supplier. In selection mode
// (`Action` 5) the user marks the orders a voucher being entered invoices, and may flag a marked
// order as not to be invoiced any more; in view mode (4) it lists the orders applied to a stored
// voucher. It writes nothing: the caller reads `filseleccionada` (the marked rows joined by "²",
// set by Seleccionar) and the grid `Ssprtabla` after it hides, and unloads it when the voucher's
// account changes or its header goes back to the entry state, so a new showing with
// `primeractivacion` false finds the previous list and marks untouched. A caller that names no complete
// account (UEN, code and name) leaves the header to the user: the UEN and code are checked as they are
// left (the lookup "..." chooses one) and the list waits for a valid account; a check that fails to
// read refuses. From the keyboard: Enter on the grid marks or unmarks the active row (selection mode),
// elsewhere it moves to the next field; Escape goes back to the previous one.
#include "data/Session.h"
#include "forms/Libreria.h"
#include "platform/ui/Control.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Grid.h"

#include <cstdint>
#include <string>

namespace vouchers {

// The columns of Ssprtabla.
namespace colocc {
inline constexpr int Marca = 1, Fecha = 2, Uen = 3, Numero = 4, Descripcion = 5, Total = 6, NoFacturarMas = 7,
                     Identificacion = 8, NetoNoGravado = 9, NetoGravado1 = 10, NetoGravado2 = 11,
                     Evaluada = 12;
}

class IEMFRMSelOrdenCompraCalidad : public forms::Formulario {
  public:
    explicit IEMFRMSelOrdenCompraCalidad(data::Session& s);

    std::uint8_t Action = 5;
    bool primeractivacion = true;
    std::int16_t FI_UenComprobante = 0;
    std::int32_t FI_NumeroComprobante = 0;
    std::int16_t FI_UenCuenta = 0;
    std::int32_t FI_CodigoCuenta = 0;
    std::string FI_NombreCuenta;
    std::string filseleccionada;

    ui::Label& MlblCuenta = add<ui::Label>("MlblCuenta");
    ui::IntegerBox& FintUenCuenta = add<ui::IntegerBox>("FintUenCuenta");
    ui::IntegerBox& FintCodigoCuenta = add<ui::IntegerBox>("FintCodigoCuenta");
    ui::Button& ScmdAyuCuenta = add<ui::Button>("ScmdAyuCuenta");
    ui::TextBox& FtxtNombreCuenta = add<ui::TextBox>("FtxtNombreCuenta");
    ui::Grid& Ssprtabla = add<ui::Grid>("Ssprtabla");
    ui::Button& ScmdSeleccionar = add<ui::Button>("ScmdSeleccionar");
    ui::Button& ScmdMarcarTodos = add<ui::Button>("ScmdMarcarTodos");
    ui::Button& ScmdDesmarcarTodos = add<ui::Button>("ScmdDesmarcarTodos");
    ui::Button& ScmdNoFacturarMas = add<ui::Button>("ScmdNoFacturarMas");
    ui::Button& SCMDConsultar = add<ui::Button>("SCMDConsultar");
    ui::Button& ScmdSalir = add<ui::Button>("ScmdSalir");

    // Lists the orders of the mode into the grid (the view mode's list is also what the received
    // voucher loads without showing the dialog); empties the marks and `filseleccionada`.
    void Ssprtabla_LlenarSpread(bool posicionar);
    void Ssprtabla_Click(int columna, int fila);
    void Ssprtabla_KeyDown(int& tecla, int shift);
    void Form_KeyDown(int& tecla, int shift);
    void ScmdSeleccionar_Click();
    void ScmdMarcarTodos_Click();
    void ScmdDesmarcarTodos_Click();
    void ScmdNoFacturarMas_Click();
    void SCMDConsultar_Click();
    void ScmdSalir_Click();
    // The active row's order into GLO_UenElegida and GLO_CodigoElegido; false with no row.
    bool ObtenerOrdenActiva();
    // The header's checks as its fields are left, and the account lookup.
    void FintUenCuenta_LostFocus();
    void FintCodigoCuenta_LostFocus();
    void ScmdAyuCuenta_Click();
    // Field 1 the UEN, 2 the account; a message names `etiqueta` and the field keeps the focus.
    bool ValidarCampo(int campo, ui::Control& control, const std::string& etiqueta);
    // Fills the list when the account is valid and a reload is pending; then the buttons.
    void Ssprtabla_GotFocus();

  private:
    void Form_Activate();
    // The focus the dialog itself gives the grid (filling it when a reload is pending): no click of
    // the user's brought it there, so none is to be ignored.
    void EnfocarGrilla();
    // Marks or unmarks a row of the list (selection mode; "E" never changes).
    void AlternarMarca(int fila);
    void HabilitarBotones();
    void Marcar(const std::string& marca);
    bool CuentaCritica();
    bool Permitido(const char* objeto);
    std::int16_t UenCuenta() const;
    std::int32_t CodigoCuenta() const;
    void CuentaValida();
    // The caller's supplier into the header when `dada` (then true); else the header is emptied.
    bool PonerCuentaDada(bool dada);

    data::Session& s_;
    bool cabeceraValida_ = true;
    bool recargar_ = false;
    // Set when the list is refilled as the grid takes the focus: the click that gave it the focus is
    // not a mark.
    bool ignorarClick_ = false;
};

}  // namespace vouchers
