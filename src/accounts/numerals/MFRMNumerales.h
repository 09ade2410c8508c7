#pragma once
// "Intereses a Devengar por Cálculo de Numerales": for every account of a range, the interest its
// current-account balance accrues day by day over a period, a debit balance at the debtor rate and a
// credit balance at the creditor rate, each side with its grace days. The monthly rates become daily
// rates (monthly / 30) or are typed day by day (MFRMNovedadesTasaDiaria, "(*)" beside the rate when
// the days differ). The grid's pop-up menu shows the daily detail of a side
// (MFRMNumeralesDetalleDiario) and opens the account's statement (MFRMVercuentacorriente, by name).
// Nothing is stored. An error while computing one account skips that account only.
#include "accounts/numerals/CalculoNumerales.h"
#include "data/Session.h"
#include "forms/Libreria.h"
#include "platform/ui/Ui.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace accounts {

class MFRMNumerales : public forms::Formulario {
  public:
    explicit MFRMNumerales(data::Session& s);

    ui::Button& SCMDUen = add<ui::Button>("SCMDUen");
    ui::IntegerBox& FPLIUen = add<ui::IntegerBox>("FPLIUen");
    ui::TextBox& FTXTNombreuen = add<ui::TextBox>("FTXTNombreuen");
    ui::Button& SCMDCuenta = add<ui::Button>("SCMDCuenta");
    ui::IntegerBox& FPLICuentadesde = add<ui::IntegerBox>("FPLICuentadesde");
    ui::IntegerBox& FPLICuentahasta = add<ui::IntegerBox>("FPLICuentahasta");
    ui::Label& MLBLClasificador = add<ui::Label>("MLBLClasificador");
    ui::ComboBox& MCBXClasificador = add<ui::ComboBox>("MCBXClasificador");
    ui::Label& MLBLMoneda = add<ui::Label>("MLBLMoneda");
    ui::ComboBox& MCBXMoneda = add<ui::ComboBox>("MCBXMoneda");
    ui::Button& SCMDPeriodo = add<ui::Button>("SCMDPeriodo");
    ui::DateBox& FPDTFechadesde = add<ui::DateBox>("FPDTFechadesde");
    ui::Label& MLBLAl = add<ui::Label>("MLBLAl");
    ui::DateBox& FPDTFechahasta = add<ui::DateBox>("FPDTFechahasta");
    ui::Button& SCMDTasadeudora = add<ui::Button>("SCMDTasadeudora");
    ui::DecimalBox& FPDSTasaDeudoraMensual = add<ui::DecimalBox>("FPDSTasaDeudoraMensual", 4);
    ui::Label& MLBLMensualDeudora = add<ui::Label>("MLBLMensualDeudora");
    ui::Button& SCMDTasaDiariaDeudora = add<ui::Button>("SCMDTasaDiariaDeudora");
    ui::Label& MLBLTasaDeudoraDiariaUniforme = add<ui::Label>("MLBLTasaDeudoraDiariaUniforme");
    ui::Button& SCMDTasaacreedora = add<ui::Button>("SCMDTasaacreedora");
    ui::DecimalBox& FPDSTasaAcreedoraMensual = add<ui::DecimalBox>("FPDSTasaAcreedoraMensual", 4);
    ui::Label& MLBLMensualAcreedora = add<ui::Label>("MLBLMensualAcreedora");
    ui::Button& SCMDTasaDiariaAcreedora = add<ui::Button>("SCMDTasaDiariaAcreedora");
    ui::Label& MLBLTasaAcreedoraDiariaUniforme = add<ui::Label>("MLBLTasaAcreedoraDiariaUniforme");
    ui::Label& MLBLDiasdeGracia = add<ui::Label>("MLBLDiasdeGracia");
    ui::Label& MLBLGraciaDeudor = add<ui::Label>("MLBLGraciaDeudor");
    ui::IntegerBox& FPLIDiasdeGraciaDeudor = add<ui::IntegerBox>("FPLIDiasdeGraciaDeudor");
    ui::Label& MLBLGraciaAcreedor = add<ui::Label>("MLBLGraciaAcreedor");
    ui::IntegerBox& FPLIDiasdeGraciaAcreedor = add<ui::IntegerBox>("FPLIDiasdeGraciaAcreedor");
    ui::Grid& FSPRNumerales = add<ui::Grid>("FSPRNumerales");
    ui::Label& MLBLTotales = add<ui::Label>("MLBLTotales");
    ui::DecimalBox& FPDSTotalD = add<ui::DecimalBox>("FPDSTotalD");
    ui::DecimalBox& FPDSTotalH = add<ui::DecimalBox>("FPDSTotalH");
    ui::DecimalBox& FPDSTotalNeto = add<ui::DecimalBox>("FPDSTotalNeto");
    ui::Frame& SFRMProcesando = add<ui::Frame>("SFRMProcesando");
    ui::ProgressBar& MPBRAvance = addTo<ui::ProgressBar>(SFRMProcesando, "MPBRAvance");
    ui::Label& MLBLUenCuenta = addTo<ui::Label>(SFRMProcesando, "MLBLUenCuenta");
    ui::Label& MLBLCodigoCuenta = addTo<ui::Label>(SFRMProcesando, "MLBLCodigoCuenta");
    ui::Label& MLBLRazonSocialCuenta = addTo<ui::Label>(SFRMProcesando, "MLBLRazonSocialCuenta");
    ui::Button& SCMDCopiaralportapapeles = add<ui::Button>("SCMDCopiaralportapapeles");
    ui::Button& SCMDImprimir = add<ui::Button>("SCMDImprimir");
    ui::Button& SCMDSalir = add<ui::Button>("SCMDSalir");
    ui::MenuItem& mnu_popupcuentacorriente = add<ui::MenuItem>("mnu_popupcuentacorriente");
    ui::MenuItem& MNUDetallediariodeudor =
        add<ui::MenuItem>("MNUDetallediariodeudor", &mnu_popupcuentacorriente);
    ui::MenuItem& MNUDetallediarioacreedor =
        add<ui::MenuItem>("MNUDetallediarioacreedor", &mnu_popupcuentacorriente);
    ui::MenuItem& MNUCuentacorriente = add<ui::MenuItem>("MNUCuentacorriente", &mnu_popupcuentacorriente);
    ui::MenuItem& mnuImprimirresumendecuenta =
        add<ui::MenuItem>("mnuImprimirresumendecuenta", &mnu_popupcuentacorriente);

    bool PrimeraActivacion = false;

    // The account's dated movements; tests put a reader of their own here.
    std::function<std::vector<MovimientoNumeral>(std::int16_t uen, std::int32_t codigo,
                                                 const ParametrosNumerales&)>
        LeerMovimientos;

    // The two daily tables (the last account computed).
    const TablaDiaria& TasasDeudoras() const { return deudora_; }
    const TablaDiaria& TasasAcreedoras() const { return acreedora_; }
    ParametrosNumerales Parametros() const;

  private:
    void Form_Activate();
    void FSPRNumerales_GotFocus();
    void Calcular();
    bool CalcularNumeralesCuenta(std::int16_t uen, std::int32_t codigo, bool soloCalcular,
                                 const std::string& nombre = "");
    void RearmarTasas(bool deudora);
    void SCMDTasaDiaria_Click(bool deudora);
    bool LeerCuentaFila(std::int16_t& uen, std::int32_t& codigo);
    void FSPRNumerales_RightClick(int fila);
    void MostrarDetalle(bool deudora);
    void AbrirCuentaCorriente(bool imprimir);
    void SCMDCopiaralportapapeles_Click();
    void SCMDImprimir_Click();
    void ValidarFecha(ui::DateBox& caja, bool& cancel);
    void MostrarTotales();

    data::Session& s_;
    std::string orden_ = "C";
    bool recalcular_ = true;
    TablaDiaria deudora_, acreedora_;
    double totalD_ = 0, totalH_ = 0;
    std::int16_t monedaPesos_ = 0;
};

}  // namespace accounts
