#pragma once
// "Novedades de Agrupaciones por Cuenta Corriente": the groupings of one account (AGRUPACIONESCUENTA).
// The account browse's pop-up item "Agrupaciones" opens it with the account in GLO_UenElegida,
// GLO_CodigoElegido and GLO_NombreElegido. "Todas las Agrupaciones" lists those the account does not
// have, "Agrupaciones de la Cuenta" those it has, each with a check box: checked = disabled for the
// account. Every add, removal and check is saved at once, each in its own short transaction with its
// audit row (posting/GrabarAgrupaciones.h); a change that failed leaves the lists as they were. A
// grouping with current-account movements of the account cannot be removed (it can be disabled), and
// the form cannot be left while the account has no grouping.
#include "data/Session.h"
#include "forms/Libreria.h"
#include "platform/ui/Control.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Lists.h"

#include <cstdint>
#include <string_view>

namespace accounts {

class MFRMAgrupacionesXcta : public forms::Formulario {
  public:
    explicit MFRMAgrupacionesXcta(data::Session& s);

    bool PrimeraActivacion = false;
    bool AsignarPropiedad(std::string_view nombre, const db::Value& valor);

    ui::Frame& SFRMCuenta = add<ui::Frame>("SFRMCuenta");
    ui::Label& MLBLUen = addTo<ui::Label>(SFRMCuenta, "MLBLUen");
    ui::IntegerBox& FPLICodigouen = addTo<ui::IntegerBox>(SFRMCuenta, "FPLICodigouen");
    ui::Label& MLBLCodigo = addTo<ui::Label>(SFRMCuenta, "MLBLCodigo");
    ui::IntegerBox& FPLICodigo = addTo<ui::IntegerBox>(SFRMCuenta, "FPLICodigo");
    ui::Label& MLBLNombre = addTo<ui::Label>(SFRMCuenta, "MLBLNombre");
    ui::TextBox& FTXTNombre = addTo<ui::TextBox>(SFRMCuenta, "FTXTNombre");
    ui::Label& MLBLTodas = add<ui::Label>("MLBLTodas");
    ui::Label& MLBLCuenta = add<ui::Label>("MLBLCuenta");
    ui::ListBox& MLBXAgrupacionesTodas = add<ui::ListBox>("MLBXAgrupacionesTodas");
    ui::Button& SCMDAgregar = add<ui::Button>("SCMDAgregar");
    ui::Button& SCMDQuitar = add<ui::Button>("SCMDQuitar");
    ui::ListBox& MLBXAgrupacionesCta = add<ui::ListBox>("MLBXAgrupacionesCta");
    ui::Label& MLBLDisponibles = add<ui::Label>("MLBLDisponibles");
    ui::IntegerBox& FPLIDisponibles = add<ui::IntegerBox>("FPLIDisponibles");
    ui::Label& MLBLAsociadas = add<ui::Label>("MLBLAsociadas");
    ui::IntegerBox& FPLIAsociadas = add<ui::IntegerBox>("FPLIAsociadas");
    ui::Label& MLBLLeyenda = add<ui::Label>("MLBLLeyenda");
    ui::Button& SCMDSalir = add<ui::Button>("SCMDSalir");

  private:
    void Form_Activate();
    void CargarAgrupacionesCuenta();
    void CargarAgrupacionesDisponibles();
    bool EstaAsociada(std::int32_t agrupacion) const;
    void MostrarCantidades();
    void SCMDAgregar_Click();
    void SCMDQuitar_Click();
    void MLBXAgrupacionesCta_ItemCheck(int indice);
    void SCMDSalir_Click();
    std::int16_t Uen() const;
    std::int32_t Cuenta() const;
    // Moves item `i` of one list to the other, keeping the code and the check.
    static void Mover(ui::ListBox& desde, int i, ui::ListBox& hacia, bool marcada);

    data::Session& s_;
    // Check changes made while the lists are filled are not the user's.
    bool cargando_ = false;
};

}  // namespace accounts
