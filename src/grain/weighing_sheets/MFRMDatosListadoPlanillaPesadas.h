#pragma once
// The data of one weighing sheet to print: the sheet's UEN and number. Opened by the scale closing in
// closing mode (`Cierre`: the number comes from the closing and is locked) or, in the ordinary mode,
// with the number typed and checked against PESADAS. Own weighings ("P") print the entries or the exits
// sheet; other parties' weighings print theirs whatever the sheet's direction. The caption is the
// report's title. Printing or leaving hides the form; its opener unloads it.
#include "data/Session.h"
#include "platform/ui/Ui.h"
#include "reports/Reportes.h"
#include "reports/ReportesFormulario.h"

#include <string>
#include <string_view>

namespace grain::weighing_sheets {

class MFRMDatosListadoPlanillaPesadas : public ui::Form {
  public:
    explicit MFRMDatosListadoPlanillaPesadas(data::Session& s);

    ui::Label& MLBLUsuario = add<ui::Label>("MLBLUsuario");
    ui::TextBox& FTXTUsuario = add<ui::TextBox>("FTXTUsuario");
    ui::Label& MLBLFecha = add<ui::Label>("MLBLFecha");
    ui::DateBox& FPDTFecha = add<ui::DateBox>("FPDTFecha");
    ui::TextBox& FTXTFoco = add<ui::TextBox>("FTXTFoco");
    ui::Label& MLBLUen = add<ui::Label>("MLBLUen");
    ui::IntegerBox& FPLICodigoUEN = add<ui::IntegerBox>("FPLICodigoUEN");
    ui::TextBox& FTXTDescripcionUEN = add<ui::TextBox>("FTXTDescripcionUEN");
    ui::Label& MLBLPlanilla = add<ui::Label>("MLBLPlanilla");
    ui::IntegerBox& FPLINumeroPlanilla = add<ui::IntegerBox>("FPLINumeroPlanilla");
    ui::Label& MLBLCopias = add<ui::Label>("MLBLCopias");
    ui::IntegerBox& FPLICopias = add<ui::IntegerBox>("FPLICopias");
    ui::Button& SCMDImprimir = add<ui::Button>("SCMDImprimir");
    ui::Button& SCMDSalir = add<ui::Button>("SCMDSalir");

    bool PrimeraActivacion = false;
    bool Cierre = false;
    // "P" own weighings; any other value other parties'.
    std::string TipoPesada;
    // "E" entries, "S" exits.
    std::string TipoPlanilla;
    // The caller's report state (the form's own when none is given).
    reports::Reportes* Reportes = nullptr;

    // The opening's properties by name ("Caption" the form's caption); false for another name.
    bool AsignarPropiedad(std::string_view nombre, const db::Value& valor);

    // The template and the listing of the sheet's kind.
    std::string PlantillaPlanilla() const;
    std::string ListadoPlanilla() const;

  private:
    void Form_Activate();
    void InicializarDatos();
    void FTXTFoco_GotFocus();
    void FPLICodigoUEN_Validate(bool& cancel);
    void FPLINumeroPlanilla_Validate(bool& cancel);
    void SCMDImprimir_Click();
    bool ValidarNumeroPlanilla();
    void ImprimirPlanilla();
    std::int16_t uen() const;
    std::int32_t planilla() const;

    data::Session& s_;
    reports::ReportesFormulario reportesPropios_;
    bool verificar_ = false;
};

}  // namespace grain::weighing_sheets
