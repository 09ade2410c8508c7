#pragma once
// "Saldo de Apertura de ": adds ("A"), modifies ("M") or deletes ("B") one instalment of an account's
// opening balance (type and concept "SA", letter "X"), dated no later than the day before the start
// of the current accounts (PAR_FECHAINICIO_RESTO; 01/01/1900 without it). The movement goes through
// NOVE_IECTASCTESDIRECTO and its audit row in one transaction of Graba_conexion: nothing stays unless
// both succeed, and a failed save keeps the form open with what the user typed. A movement with an
// applied amount can be neither modified nor deleted.
#include "data/Session.h"
#include "forms/Libreria.h"
#include "platform/ui/Control.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Lists.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace accounts {

class MFRMSaldoApertura : public forms::Formulario {
  public:
    explicit MFRMSaldoApertura(data::Session& s);

    ui::Frame& SFRMComprobante = add<ui::Frame>("SFRMComprobante");
    ui::Label& MLBLSucursal = addTo<ui::Label>(SFRMComprobante, "MLBLSucursal");
    ui::IntegerBox& FPLISucursalcomprobante =
        addTo<ui::IntegerBox>(SFRMComprobante, "FPLISucursalcomprobante");
    ui::Label& MLBLNumero = addTo<ui::Label>(SFRMComprobante, "MLBLNumero");
    ui::IntegerBox& FPLINumerocomprobante = addTo<ui::IntegerBox>(SFRMComprobante, "FPLINumerocomprobante");
    ui::Label& MLBLFechacomprobante = addTo<ui::Label>(SFRMComprobante, "MLBLFechacomprobante");
    ui::DateBox& FPDTFechacomprobante = addTo<ui::DateBox>(SFRMComprobante, "FPDTFechacomprobante");
    ui::Frame& SFRMVencimiento = add<ui::Frame>("SFRMVencimiento");
    ui::Label& MLBLCuota = addTo<ui::Label>(SFRMVencimiento, "MLBLCuota");
    ui::IntegerBox& FPLICuota = addTo<ui::IntegerBox>(SFRMVencimiento, "FPLICuota");
    ui::Label& MLBLFechadeuda = addTo<ui::Label>(SFRMVencimiento, "MLBLFechadeuda");
    ui::DateBox& FPDTFechadeuda = addTo<ui::DateBox>(SFRMVencimiento, "FPDTFechadeuda");
    ui::Frame& SFRMGeneral = add<ui::Frame>("SFRMGeneral");
    ui::Label& MLBLImputar = addTo<ui::Label>(SFRMGeneral, "MLBLImputar");
    ui::OptionButton& MOPTDebe = addTo<ui::OptionButton>(SFRMGeneral, "MOPTDebe");
    ui::OptionButton& MOPTHaber = addTo<ui::OptionButton>(SFRMGeneral, "MOPTHaber");
    ui::Label& MLBLAgrupacion = addTo<ui::Label>(SFRMGeneral, "MLBLAgrupacion");
    ui::ComboBox& MDBCAgrupaciones = addTo<ui::ComboBox>(SFRMGeneral, "MDBCAgrupaciones");
    ui::Label& MLBLMoneda = addTo<ui::Label>(SFRMGeneral, "MLBLMoneda");
    ui::ComboBox& MCBXMoneda = addTo<ui::ComboBox>(SFRMGeneral, "MCBXMoneda");
    ui::Label& MLBLCotizacion = addTo<ui::Label>(SFRMGeneral, "MLBLCotizacion");
    ui::DecimalBox& FPDSCotizacionDolar = addTo<ui::DecimalBox>(SFRMGeneral, "FPDSCotizacionDolar", 4);
    ui::Label& MLBLImporte = addTo<ui::Label>(SFRMGeneral, "MLBLImporte");
    ui::DecimalBox& FPDSImportevto = addTo<ui::DecimalBox>(SFRMGeneral, "FPDSImportevto", 4);
    ui::Label& MLBLEquivalente = addTo<ui::Label>(SFRMGeneral, "MLBLEquivalente");
    ui::DecimalBox& FPDSEquivalentemoneda = addTo<ui::DecimalBox>(SFRMGeneral, "FPDSEquivalentemoneda", 4);
    ui::Label& MLBLDescripcion = addTo<ui::Label>(SFRMGeneral, "MLBLDescripcion");
    ui::TextBox& FTXTDescripcion = addTo<ui::TextBox>(SFRMGeneral, "FTXTDescripcion");
    ui::Button& SCMDGrabar = add<ui::Button>("SCMDGrabar");
    ui::Button& SCMDCancelar = add<ui::Button>("SCMDCancelar");

    bool PrimeraActivacion = false;
    std::int16_t LOC_UENCUENTA = 0;
    std::int32_t LOC_CodigoCuenta = 0;
    std::int16_t LOC_ClaveCuotaComprobante = 0;

    bool AsignarPropiedad(std::string_view nombre, const db::Value& valor);
    // The 36 arguments of NOVE_IECTASCTESDIRECTO from the form, in their order.
    std::vector<db::Value> CargarParametrosApertura() const;
    // Puts them into the prepared call ElQuery, just before it runs.
    void AsignarParametrosSaldoApertura();
    // The last date an opening balance may bear.
    const db::DateTime& FechaLimite() const { return limite_; }
    bool Listo() const { return listo_; }

  private:
    void Form_Activate();
    // False after its message: the form closes.
    bool Preparar();
    bool CargarMovimiento();
    void LlenarAgrupaciones(std::int32_t elegida);
    void CalcularEquivalente();
    void ActualizarCotizacion();
    void SCMDGrabar_Click();
    bool Validar();
    bool Grabar();
    void Cerrar();
    db::Currency Importe() const;
    db::Currency Cotizacion() const;

    data::Session& s_;
    std::string modo_;
    db::DateTime limite_;
    std::int32_t agrupacionMovimiento_ = 0;
    bool listo_ = false;
};

}  // namespace accounts
