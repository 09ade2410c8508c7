#pragma once
// "Seleccione las cuentas": the accounts a mail goes to, among those with a mailing label and at
// least one address of the fixed contact "NOTA_MODELO". Multiple selection (`Cantidad_A_Seleccionar`
// 0, the model notes): each row's check box is the label's working mark, written at once
// (Modi_MaestroEtiquetas kind "M"), so the marking survives from one mailing to the next; the caller
// reads the marked rows of FSPRMaestroCuentas before it unloads the form. Single selection (1): no
// marks; "&Enviar" hands the active row back in GLO_UenCuentaComprobante, GLO_CodigoCuentaComprobante
// and GLO_DescripcionElegida. GLO_Respuesta is True after "&Enviar", False after "&Cancelar"; the form
// hides itself. Validating the UEN brings the label master in step with the accounts (the labels of
// the accounts that lack one, matched by key). Each arrival at the grid from the UEN box reloads it.
#include "accounts/labels/GrillaEtiquetas.h"
#include "data/Session.h"
#include "forms/Libreria.h"
#include "platform/ui/Control.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Grid.h"

#include <cstdint>
#include <string_view>

namespace accounts {

class MFRMSeleccionCuentas : public forms::Formulario {
  public:
    explicit MFRMSeleccionCuentas(data::Session& s);

    bool PrimeraActivacion = false;
    int Cantidad_A_Seleccionar = 0;  // 1 single selection, 0 any number
    bool AsignarPropiedad(std::string_view nombre, const db::Value& valor);
    // Loads the list; True when it found rows.
    bool Inicializarrenglones();
    // The Boolean of a cell; False when it holds nothing.
    bool LeerMarcaFila(int fila, int col) const;

    using G = GrillaEtiquetas;
    int Orden() const { return orden_; }
    bool Ascendente() const { return ascendente_; }

    ui::TextBox& Auxiliar = add<ui::TextBox>("Auxiliar");
    ui::Button& SCMDUen = add<ui::Button>("SCMDUen");
    ui::IntegerBox& FPLIUen = add<ui::IntegerBox>("FPLIUen");
    ui::TextBox& FTXTNombreuen = add<ui::TextBox>("FTXTNombreuen");
    ui::Button& SCMDOrdenMarca = add<ui::Button>("SCMDOrdenMarca");
    ui::Button& SCMDOrdenCuenta = add<ui::Button>("SCMDOrdenCuenta");
    ui::Button& SCMDOrdenRazonSocial = add<ui::Button>("SCMDOrdenRazonSocial");
    ui::Grid& FSPRMaestroCuentas = add<ui::Grid>("FSPRMaestroCuentas");
    ui::Frame& SFRMAvance = add<ui::Frame>("SFRMAvance");
    ui::ProgressBar& MPGBAvance = addTo<ui::ProgressBar>(SFRMAvance, "MPGBAvance");
    ui::Button& SCMDMarcadoAvanzado = add<ui::Button>("SCMDMarcadoAvanzado");
    ui::Button& SCMDMarcar = add<ui::Button>("SCMDMarcar");
    ui::Button& SCMDMarcarTodo = add<ui::Button>("SCMDMarcarTodo");
    ui::Button& SCMDDesmarcar = add<ui::Button>("SCMDDesmarcar");
    ui::Button& SCMDDesmarcarTodo = add<ui::Button>("SCMDDesmarcarTodo");
    ui::Button& SCMDEnviar = add<ui::Button>("SCMDEnviar");
    ui::Button& SCMDSalir = add<ui::Button>("SCMDSalir");

  private:
    void Form_Activate();
    void Auxiliar_GotFocus();
    void FPLIUen_LostFocus();
    void FSPRMaestroCuentas_GotFocus();
    void FSPRMaestroCuentas_Change(int col, int fila);
    void FSPRMaestroCuentas_KeyDown(int& key, int shift);
    void Ordenar(int orden);
    void MarcarFila(bool marca);
    void MarcarTodas(bool marca);
    // Records the row's mark as it stands on the screen; a failure says so and keeps the screen.
    void GrabarMarcaCuenta(int fila);
    void SCMDEnviar_Click();
    void SCMDSalir_Click();
    std::int16_t UenFiltro() const;

    data::Session& s_;
    int orden_ = G::OrdenCuenta;
    bool ascendente_ = true;
    bool cargando_ = true;
    std::int32_t uenCargada_ = -1;
};

}  // namespace accounts
