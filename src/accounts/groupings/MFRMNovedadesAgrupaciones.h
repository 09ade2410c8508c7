#pragma once
// "Actualización de Agrupaciones": adds ("A"), modifies ("M"), deletes ("B") or shows ("C") one
// grouping, as GLO_Modo says (the grouping in GLO_AgrupacionElegida): its description, its ledger
// account ("Imputación Contable", typed in the chart's layout and checked against the chart, with
// the chart lookup for one that is missing, and refused when it is a bank, cash-desk, tax, automatic
// or rejected-cheque account) and its current-account view; the vouchers enabled for it are listed
// read-only. A ledger account that live journal lines post to cannot be changed. A grouping that an
// account uses cannot be deleted. The save is Nove_Agrupaciones with its audit row in one
// transaction (posting/GrabarAgrupaciones.h); a failed save keeps the form open as typed.
#include "business/CuentaContable.h"
#include "data/Session.h"
#include "forms/Libreria.h"
#include "platform/ui/Control.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Lists.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace accounts {

class MFRMNovedadesAgrupaciones : public forms::Formulario {
  public:
    explicit MFRMNovedadesAgrupaciones(data::Session& s);

    bool PrimeraActivacion = false;
    bool AsignarPropiedad(std::string_view nombre, const db::Value& valor);

    ui::Frame& SFRMDatos = add<ui::Frame>("SFRMDatos");
    ui::Label& MLBLCodigo = addTo<ui::Label>(SFRMDatos, "MLBLCodigo");
    ui::IntegerBox& FPLICodigo = addTo<ui::IntegerBox>(SFRMDatos, "FPLICodigo");
    ui::Label& MLBLDescripcion = addTo<ui::Label>(SFRMDatos, "MLBLDescripcion");
    ui::TextBox& FTXTDescripcion = addTo<ui::TextBox>(SFRMDatos, "FTXTDescripcion");
    ui::Label& MLBLImputacion = addTo<ui::Label>(SFRMDatos, "MLBLImputacion");
    ui::MaskBox& FMSKImputacion = addTo<ui::MaskBox>(SFRMDatos, "FMSKImputacion");
    ui::TextBox& FTXTImputacion = addTo<ui::TextBox>(SFRMDatos, "FTXTImputacion");
    ui::Label& MLBLVision = addTo<ui::Label>(SFRMDatos, "MLBLVision");
    ui::ComboBox& MCBXVision = addTo<ui::ComboBox>(SFRMDatos, "MCBXVision");
    ui::Label& MLBLComprobantes = addTo<ui::Label>(SFRMDatos, "MLBLComprobantes");
    ui::ListBox& MLBXComprobantes = addTo<ui::ListBox>(SFRMDatos, "MLBXComprobantes");
    ui::Frame& SFRMBotones = add<ui::Frame>("SFRMBotones");
    ui::Button& SCMDGrabar = addTo<ui::Button>(SFRMBotones, "SCMDGrabar");
    ui::Button& SCMDSalir = addTo<ui::Button>(SFRMBotones, "SCMDSalir");

  private:
    void Form_Activate();
    // The grouping of GLO_AgrupacionElegida; false (after the message) when it cannot be read.
    bool LeerAgrupacion();
    void CargarVisiones(std::int32_t vision);
    void CargarComprobantesPermitidos();
    void BloquearCamposAgrupacion();
    void FMSKImputacion_LostFocus();
    // The typed ledger account exists (after the chart lookup when it did not) and is of a kind a
    // grouping may post to.
    bool ValidarImputacion();
    bool ValidarAgrupacion();
    void SCMDGrabar_Click();
    void SCMDSalir_Click();
    void Cerrar();
    // The internal code of what the ledger box holds ("" when it is empty or incomplete).
    std::string ImputacionInterna();

    data::Session& s_;
    std::string modo_;
    business::FormatoCuenta formato_;
    bool listo_ = false;
};

}  // namespace accounts
