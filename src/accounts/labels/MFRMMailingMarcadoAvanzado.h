#pragma once
// "Marcación Avanzada para Emisión de Mailing": replaces the working marks of every label, of every
// UEN, by the accounts that meet one criterion: a postal code, a grouping or the groupings of a
// current-account view, the balance at a date, no due dates since a date, or the VAT condition.
// The clearing and the marking run in one transaction on the read connection, so a marking that
// fails leaves the previous marks; every code and amount travels as a bound parameter. GLO_Respuesta
// says whether the marks were rewritten; every Marcar ends by hiding the dialog.
#include "data/Session.h"
#include "forms/Libreria.h"
#include "platform/ui/Control.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Lists.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace accounts {

class MFRMMailingMarcadoAvanzado : public forms::Formulario {
  public:
    explicit MFRMMailingMarcadoAvanzado(data::Session& s);

    bool PrimeraActivacion = false;

    static constexpr int CriterioCodigoPostal = 0, CriterioAgrupacion = 1, CriterioSaldo = 2,
                         CriterioFechaOperacion = 3, CriterioSituacionIva = 4;
    // The chosen criterion; -1 when none.
    int Criterio() const { return criterio_; }

  private:
    std::array<ui::OptionButton*, 5> opciones();
    std::array<ui::Frame*, 5> marcos();

  public:
    std::array<ui::OptionButton*, 5> MOPTOpcion = opciones();
    std::array<ui::Frame*, 5> SFRMOpcion = marcos();

    ui::Label& MLBLCiudad = addTo<ui::Label>(*SFRMOpcion[0], "MLBLCiudad");
    ui::TextBox& FTXTCpostal = addTo<ui::TextBox>(*SFRMOpcion[0], "FTXTCpostal");
    ui::TextBox& FTXTCiudad = addTo<ui::TextBox>(*SFRMOpcion[0], "FTXTCiudad");

    ui::OptionButton& MOPTAgrupacion = addTo<ui::OptionButton>(*SFRMOpcion[1], "MOPTAgrupacion");
    ui::ComboBox& MCBXAgrupacion = addTo<ui::ComboBox>(*SFRMOpcion[1], "MCBXAgrupacion");
    ui::OptionButton& MOPTVision = addTo<ui::OptionButton>(*SFRMOpcion[1], "MOPTVision");
    ui::ComboBox& MCBXVision = addTo<ui::ComboBox>(*SFRMOpcion[1], "MCBXVision");

    ui::Label& MLBLSaldoAl = addTo<ui::Label>(*SFRMOpcion[2], "MLBLSaldoAl");
    ui::DateBox& FPDTFechasaldo = addTo<ui::DateBox>(*SFRMOpcion[2], "FPDTFechasaldo");
    ui::Label& MLBLSea = addTo<ui::Label>(*SFRMOpcion[2], "MLBLSea");
    ui::OptionButton& MOPTMayorque = addTo<ui::OptionButton>(*SFRMOpcion[2], "MOPTMayorque");
    ui::DecimalBox& FPDSMayorque = addTo<ui::DecimalBox>(*SFRMOpcion[2], "FPDSMayorque", 2);
    ui::OptionButton& MOPTMenorque = addTo<ui::OptionButton>(*SFRMOpcion[2], "MOPTMenorque");
    ui::DecimalBox& FPDSMenorque = addTo<ui::DecimalBox>(*SFRMOpcion[2], "FPDSMenorque", 2);
    ui::OptionButton& MOPTMayorlimite = addTo<ui::OptionButton>(*SFRMOpcion[2], "MOPTMayorlimite");
    ui::OptionButton& MOPTIgualcero = addTo<ui::OptionButton>(*SFRMOpcion[2], "MOPTIgualcero");

    ui::Label& MLBLVencimientos = addTo<ui::Label>(*SFRMOpcion[3], "MLBLVencimientos");
    ui::OptionButton& MOPTDeudores = addTo<ui::OptionButton>(*SFRMOpcion[3], "MOPTDeudores");
    ui::OptionButton& MOPTAcreedores = addTo<ui::OptionButton>(*SFRMOpcion[3], "MOPTAcreedores");
    ui::OptionButton& MOPTCualquier = addTo<ui::OptionButton>(*SFRMOpcion[3], "MOPTCualquier");
    ui::Label& MLBLDesde = addTo<ui::Label>(*SFRMOpcion[3], "MLBLDesde");
    ui::DateBox& FPDTFechaOperacion = addTo<ui::DateBox>(*SFRMOpcion[3], "FPDTFechaOperacion");

    ui::Label& MLBLCondicionIva = addTo<ui::Label>(*SFRMOpcion[4], "MLBLCondicionIva");
    ui::ComboBox& MCBXCondicionIva = addTo<ui::ComboBox>(*SFRMOpcion[4], "MCBXCondicionIva");

    ui::Button& SCMDMarcar = add<ui::Button>("SCMDMarcar");
    ui::Button& SCMDSalir = add<ui::Button>("SCMDSalir");

  private:
    void Form_Activate();
    void InicializarOpcionesMarcado();
    void LlenarCombo(ui::ComboBox& combo, const char* sql, bool itemVacio);
    void ElegirCriterio(int criterio);
    void ElegirComparacion(ui::DecimalBox* importe);
    void ValidarFecha(ui::DateBox& fecha);
    void FTXTCpostal_LostFocus();
    void SCMDMarcar_Click();
    // The first failed check's field, after its message; nullptr when the criterion is complete.
    ui::Control* ValidarMarcado();
    // The statement that marks the accounts of the chosen criterion, with its bound values; empty
    // with no criterion chosen.
    std::string SentenciaCriterio(db::Params& p) const;
    bool Marcar();

    data::Session& s_;
    int criterio_ = -1;
    std::int16_t codigoPostal_ = 0;  // CPT_CODIGO of the resolved postal code
    bool listo_ = true;
};

}  // namespace accounts
