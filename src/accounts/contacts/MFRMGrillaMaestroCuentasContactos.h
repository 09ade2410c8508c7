#pragma once
// "Contactos de Orvanel": the contacts of one account (or potential customer) in the upper grid, the
// addresses of the contact shown in the lower grid, edited in place with the address box and its
// four buttons, and a free mail to the contact's addresses. Opened by the account browse's pop-up
// item "Contactos" (GLO_Modo "M") with the account in FPLIUen, FPLICodigoCuenta and FTXTNombre; the
// shared browse pattern (subrecords/GrillaSubregistros.h) does the rest. The contact last read is
// in GLO_TipoContacto and GLO_IdContacto.
//
// Files: the list, the lower grid, the address editing and the mail action here; the SQL in
// LectorContactos.cpp; the saves in posting/GrabarContacto.cpp.
#include "accounts/subrecords/GrillaSubregistros.h"

#include <memory>
#include <string>

namespace accounts {

class MFRMGrillaMaestroCuentasContactos : public GrillaSubregistros {
  public:
    explicit MFRMGrillaMaestroCuentasContactos(data::Session& s);

    ui::Panel& SPNLTitulo = add<ui::Panel>("SPNLTitulo");
    ui::Frame& SFRMCuenta = add<ui::Frame>("SFRMCuenta");
    ui::Label& MLBLCuenta = addTo<ui::Label>(SFRMCuenta, "MLBLCuenta");
    ui::IntegerBox& FPLIUen = addTo<ui::IntegerBox>(SFRMCuenta, "FPLIUen");
    ui::IntegerBox& FPLICodigoCuenta = addTo<ui::IntegerBox>(SFRMCuenta, "FPLICodigoCuenta");
    ui::TextBox& FTXTNombre = addTo<ui::TextBox>(SFRMCuenta, "FTXTNombre");
    ui::Label& MLBLBuscar = addTo<ui::Label>(SFRMCuenta, "MLBLBuscar");
    ui::TextBox& FTXTBuscar = addTo<ui::TextBox>(SFRMCuenta, "FTXTBuscar");
    ui::OptionButton& MOPTBuscarInicial = addTo<ui::OptionButton>(SFRMCuenta, "MOPTBuscarInicial");
    ui::OptionButton& MOPTBuscarLike = addTo<ui::OptionButton>(SFRMCuenta, "MOPTBuscarLike");
    ui::Grid& FSPRMaestroCuentasContactos = add<ui::Grid>("FSPRMaestroCuentasContactos");
    ui::Grid& FSPRMaestroCuentasContactosEmails = add<ui::Grid>("FSPRMaestroCuentasContactosEmails");
    ui::Frame& SFRMEmail = add<ui::Frame>("SFRMEmail");
    ui::Label& MLBLEmail = addTo<ui::Label>(SFRMEmail, "MLBLEmail");
    ui::TextBox& FTXTEmail = addTo<ui::TextBox>(SFRMEmail, "FTXTEmail");
    ui::Button& SCMDENuevo = addTo<ui::Button>(SFRMEmail, "SCMDENuevo");
    ui::Button& SCMDEModificar = addTo<ui::Button>(SFRMEmail, "SCMDEModificar");
    ui::Button& SCMDEBorrar = addTo<ui::Button>(SFRMEmail, "SCMDEBorrar");
    ui::Button& SCMDECancelar = addTo<ui::Button>(SFRMEmail, "SCMDECancelar");
    ui::Frame& SFRMBotones = add<ui::Frame>("SFRMBotones");
    ui::Button& SCMDSeleccionar = addTo<ui::Button>(SFRMBotones, "SCMDSeleccionar");
    ui::Button& SCMDAgregar = addTo<ui::Button>(SFRMBotones, "SCMDAgregar");
    ui::Button& SCMDModificar = addTo<ui::Button>(SFRMBotones, "SCMDModificar");
    ui::Button& SCMDBorrar = addTo<ui::Button>(SFRMBotones, "SCMDBorrar");
    ui::Button& SCMDConsultar = addTo<ui::Button>(SFRMBotones, "SCMDConsultar");
    ui::Button& SCMDEnviarEmail = addTo<ui::Button>(SFRMBotones, "SCMDEnviarEmail");
    ui::Button& SCMDSalir = addTo<ui::Button>(SFRMBotones, "SCMDSalir");
    ui::Timer& MTMRBuscar = add<ui::Timer>("MTMRBuscar");
    ui::Slider& MSLDBuscar = add<ui::Slider>("MSLDBuscar");

  protected:
    ConsultaSubregistros ArmarSqlGrilla() const override;
    bool LeerFilaSeleccionada() override;
    std::unique_ptr<EdicionSubregistro> CrearEdicion() override;
    void AlActivarPrimeraVez() override;
    void DespuesDeCargar(int filas) override;
    void BusquedaSinRegistros() override;

  private:
    enum class EstadoEmail { Inactivo, Agregando, Modificando, Borrando };
    // The lower grid for the upper grid's row `fila` (its key read into the globals first).
    void CargarEmailsContacto(int fila);
    bool LeerFilaContacto(int fila);
    void Emails_GotFocus();
    void EstadoInactivo();
    void Editar(EstadoEmail estado);
    void SCMDENuevo_Click();
    void SCMDEModificar_Click();
    void SCMDEBorrar_Click();
    void GrabarEmail();
    void FTXTEmail_LostFocus();
    void SCMDEnviarEmail_Click();

    EstadoEmail estado_ = EstadoEmail::Inactivo;
    std::string emailAnterior_;
    bool ultimaFueEmails_ = false;  // which grid took the focus last: the mail action depends on it
};

}  // namespace accounts
