#pragma once
// "Cierre de Orvanel": closes the current accounts month by month, for the branches ("Sucursales",
// closings rows of UEN 0) or for the central ("Casa Central", rows of the installation's UEN and
// PAR_CIERRECTASCTES). Outside a manual closing the period closed is always the month after the
// last closing of the kind, at most one closing per kind and session date. Shift+F12 on the empty
// "Cierre de" combo, with a supervisor's authorisation, opens the manual closing: the central period
// is typed (never beyond the accounting closing PAR_CIERRECONTABILIDAD) and "&Restaurar Cierre"
// brings it back to the accounting closing; a manual closing is in force while the two dates
// differ. The closing writes the parameters, the closings row and the audit row in one transaction
// of Graba_conexion: a failure leaves the database and the form as they were. "&Inicializar Mailing"
// completes the label master and clears every mailing mark, also in one transaction.
#include "data/Session.h"
#include "forms/Libreria.h"
#include "platform/ui/Control.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Lists.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace accounts {

class MFRMCierreCtasCtes : public forms::Formulario {
  public:
    explicit MFRMCierreCtasCtes(data::Session& s);

    ui::Label& MLBLCierrede = add<ui::Label>("MLBLCierrede");
    ui::ComboBox& MDBCCierrede = add<ui::ComboBox>("MDBCCierrede");
    ui::Label& MTXTReabrir = add<ui::Label>("MTXTReabrir");
    ui::Frame& SFRMSucursales = add<ui::Frame>("SFRMSucursales");
    ui::Label& MLBLCerradoalSucursal = addTo<ui::Label>(SFRMSucursales, "MLBLCerradoalSucursal");
    ui::MaskBox& FMSKCerradoalSucursal =
        addTo<ui::MaskBox>(SFRMSucursales, "FMSKCerradoalSucursal", "99/9999");
    ui::Label& MLBLCerraralSucursal = addTo<ui::Label>(SFRMSucursales, "MLBLCerraralSucursal");
    ui::MaskBox& FMSKCerraralSucursal = addTo<ui::MaskBox>(SFRMSucursales, "FMSKCerraralSucursal", "99/9999");
    ui::Frame& SFRMCentral = add<ui::Frame>("SFRMCentral");
    ui::Label& MLBLCerradoalCentral = addTo<ui::Label>(SFRMCentral, "MLBLCerradoalCentral");
    ui::MaskBox& FMSKCerradoalCentral = addTo<ui::MaskBox>(SFRMCentral, "FMSKCerradoalCentral", "99/9999");
    ui::Label& MLBLCerraralCentral = addTo<ui::Label>(SFRMCentral, "MLBLCerraralCentral");
    ui::MaskBox& FMSKCerraralCentral = addTo<ui::MaskBox>(SFRMCentral, "FMSKCerraralCentral", "99/9999");
    ui::Label& MLBLCierreManual = add<ui::Label>("MLBLCierreManual");
    ui::Frame& SFRMMailing = add<ui::Frame>("SFRMMailing");
    ui::Button& SCMDLimpiarMailing = addTo<ui::Button>(SFRMMailing, "SCMDLimpiarMailing");
    ui::Label& MLBLAccion = addTo<ui::Label>(SFRMMailing, "MLBLAccion");
    ui::ProgressBar& MPGBAvance = addTo<ui::ProgressBar>(SFRMMailing, "MPGBAvance");
    ui::Button& SCMDEfectuarcierre = add<ui::Button>("SCMDEfectuarcierre");
    ui::Button& SCMDRestaurarCierre = add<ui::Button>("SCMDRestaurarCierre");
    ui::Button& SCMDCancelar = add<ui::Button>("SCMDCancelar");

    bool PrimeraActivacion = false;
    bool AsignarPropiedad(std::string_view nombre, const db::Value& valor);

    // The month after a period "mmyyyy"; December goes to January of the next year. An empty or
    // malformed period gives "".
    static std::string SiguientePeriodo(const std::string& periodo);
    // The last day of a period "mmyyyy"; an invalid date for a malformed one.
    static db::DateTime FechaCierrePeriodo(const std::string& periodo);

    bool CierreManual() const { return manual_; }
    const std::string& UsuarioAutorizo() const { return usuarioAutorizo_; }

  private:
    enum Tipo : int { kSucursales = 0, kCentral = 1 };

    void Form_Activate();
    bool CargarCierres();
    db::DateTime UltimoCierre(std::int16_t uen);
    void MDBCCierrede_Click();
    void MDBCCierrede_KeyDown(int& tecla, int shift);
    void ActivarCierreManual();
    void SCMDRestaurarCierre_Click();
    bool ValidarCierre();
    bool PeriodoValido(const std::string& periodo) const;
    void SCMDEfectuarcierre_Click();
    bool GrabarCierre(const db::DateTime& cierre);
    void SCMDLimpiarMailing_Click();
    void Bloquear(ui::MaskBox& campo, ui::Frame& marco, bool bloqueado);
    void MostrarAvance(const std::string& accion);

    data::Session& s_;
    bool manual_ = false;
    std::string usuarioAutorizo_;
    db::DateTime parCierreCtasCtes_, parCierreContabilidad_;
};

}  // namespace accounts
