#pragma once
// "Habilitación de Comprobantes para una Agrupación": the voucher codes with which movements of a
// grouping may be entered (IECTACTEAGRCCOD). The main menu opens it at the central installation only.
// The user types a grouping (or chooses it in the groupings lookup when the code is missing); the left
// list offers the account vouchers not inhabilitated and not yet enabled, the right one holds those
// enabled (also an inhabilitated one that was enabled before). "&>>" and "&<<" (or a double click)
// move one voucher; nothing is written until "&Grabar", which replaces the grouping's whole set in one
// transaction with its audit row (posting/GrabarAgrupaciones.h) and clears the form for the next
// grouping. A failed save keeps the lists as the user left them; GLO_Respuesta is the outcome.
#include "data/Session.h"
#include "forms/Libreria.h"
#include "platform/ui/Control.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Lists.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace accounts {

class MFRMNovedadesAgrupacionesCbtes : public forms::Formulario {
  public:
    explicit MFRMNovedadesAgrupacionesCbtes(data::Session& s);

    bool PrimeraActivacion = false;
    bool AsignarPropiedad(std::string_view nombre, const db::Value& valor);

    ui::Frame& SFRMAgrupacion = add<ui::Frame>("SFRMAgrupacion");
    ui::Label& MLBLAgrupacion = addTo<ui::Label>(SFRMAgrupacion, "MLBLAgrupacion");
    ui::IntegerBox& FPLICodigo = addTo<ui::IntegerBox>(SFRMAgrupacion, "FPLICodigo");
    ui::TextBox& FTXTDescripcion = addTo<ui::TextBox>(SFRMAgrupacion, "FTXTDescripcion");
    ui::Label& MLBLDisponibles = add<ui::Label>("MLBLDisponibles");
    ui::Label& MLBLHabilitados = add<ui::Label>("MLBLHabilitados");
    ui::ListBox& MLBXDisponibles = add<ui::ListBox>("MLBXDisponibles");
    ui::Button& SCMDHabilitar = add<ui::Button>("SCMDHabilitar");
    ui::Button& SCMDDeshabilitar = add<ui::Button>("SCMDDeshabilitar");
    ui::ListBox& MLBXHabilitados = add<ui::ListBox>("MLBXHabilitados");
    ui::Label& MLBLCantidadDisponibles = add<ui::Label>("MLBLCantidadDisponibles");
    ui::IntegerBox& FPLIDisponibles = add<ui::IntegerBox>("FPLIDisponibles");
    ui::Label& MLBLCantidadAsociadas = add<ui::Label>("MLBLCantidadAsociadas");
    ui::IntegerBox& FPLIAsociadas = add<ui::IntegerBox>("FPLIAsociadas");
    ui::Frame& SFRMBotones = add<ui::Frame>("SFRMBotones");
    ui::Button& SCMDGrabar = addTo<ui::Button>(SFRMBotones, "SCMDGrabar");
    ui::Button& SCMDSalir = addTo<ui::Button>(SFRMBotones, "SCMDSalir");

  private:
    void Form_Activate();
    void FPLICodigo_LostFocus();
    void CargarComprobantesHabilitados();
    void CargarComprobantesDisponibles();
    bool EstaHabilitado(const std::string& tipo, const std::string& codigo) const;
    // Moves the selected item of one list to the other.
    void Mover(ui::ListBox& desde, ui::ListBox& hacia);
    void MostrarCantidades();
    void SCMDGrabar_Click();
    void Limpiar();
    void Cerrar();

    data::Session& s_;
    std::string modo_;
    bool listo_ = false;
    // The grouping whose lists are shown (0: none yet).
    std::int32_t agrupacion_ = 0;
};

}  // namespace accounts
