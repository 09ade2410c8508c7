/*
 * Declares the form's controls and the steps it plugs into the shared edit pattern. The controls
 * are public references created with the object, while the steps are protected and reached through
 * the base class. The private helpers keep the rule of fixed against personal contacts in one
 * place, so validation, saving and audit agree on it.
 */
#pragma once
// "Actualización de Contactos": one contact of an account, added, modified, deleted or shown (the
// shared edit-form pattern, subrecords/EdicionSubregistro.h). A fixed contact ("Fijo") takes its id
// from the fixed-contact catalogue and needs a first address; a personal one ("Personalizado") has a
// free id and may go without one. In "M" kind and id stay; the addresses are edited in the browse.
#include "accounts/contacts/LectorContactos.h"
#include "accounts/subrecords/EdicionSubregistro.h"
#include "platform/ui/Lists.h"

namespace accounts {

// Holds no contact data of its own: the values live in the controls, and the key of an existing
// contact in the session globals.
class MFRMNovedadesMaestroCuentasContactos : public EdicionSubregistro {
  public:
    explicit MFRMNovedadesMaestroCuentasContactos(data::Session& s);

    // Members are initialised in the order declared, so a frame has to stand above the controls
    // that addTo places in it.
    ui::Frame& SFRMCuenta = add<ui::Frame>("SFRMCuenta");
    ui::Label& MLBLCuenta = addTo<ui::Label>(SFRMCuenta, "MLBLCuenta");
    ui::IntegerBox& FPLIUen = addTo<ui::IntegerBox>(SFRMCuenta, "FPLIUen");
    ui::IntegerBox& FPLICodigoCuenta = addTo<ui::IntegerBox>(SFRMCuenta, "FPLICodigoCuenta");
    ui::TextBox& FTXTNombre = addTo<ui::TextBox>(SFRMCuenta, "FTXTNombre");
    ui::Frame& SFRMDatos = add<ui::Frame>("SFRMDatos");
    ui::Label& MLBLTipoContacto = addTo<ui::Label>(SFRMDatos, "MLBLTipoContacto");
    ui::ComboBox& MCBXTipoContacto = addTo<ui::ComboBox>(SFRMDatos, "MCBXTipoContacto");
    ui::Label& MLBLIdContacto = addTo<ui::Label>(SFRMDatos, "MLBLIdContacto");
    // Id of a fixed contact, chosen from the catalogue; hidden while the kind is personal.
    ui::ComboBox& MCBXIdContacto = addTo<ui::ComboBox>(SFRMDatos, "MCBXIdContacto");
    // Id of a personal contact, typed freely; it must hold more than blanks to be saved.
    ui::TextBox& FTXTIdContacto = addTo<ui::TextBox>(SFRMDatos, "FTXTIdContacto");
    ui::Label& MLBLNombreCompleto = addTo<ui::Label>(SFRMDatos, "MLBLNombreCompleto");
    ui::TextBox& FTXTNombreCompleto = addTo<ui::TextBox>(SFRMDatos, "FTXTNombreCompleto");
    ui::Label& MLBLCelular = addTo<ui::Label>(SFRMDatos, "MLBLCelular");
    ui::TextBox& FTXTCelular = addTo<ui::TextBox>(SFRMDatos, "FTXTCelular");
    ui::Label& MLBLTelefono = addTo<ui::Label>(SFRMDatos, "MLBLTelefono");
    ui::TextBox& FTXTTelefono = addTo<ui::TextBox>(SFRMDatos, "FTXTTelefono");
    ui::Label& MLBLInterno = addTo<ui::Label>(SFRMDatos, "MLBLInterno");
    ui::IntegerBox& FPLIInterno = addTo<ui::IntegerBox>(SFRMDatos, "FPLIInterno");
    ui::Label& MLBLFechaCumpleanos = addTo<ui::Label>(SFRMDatos, "MLBLFechaCumpleanos");
    // Day before month, no year: "2902" is 29 February and is accepted, as no year can rule it
    // out.
    ui::MaskBox& FMSKFechaCumpleanos = addTo<ui::MaskBox>(SFRMDatos, "FMSKFechaCumpleanos", "##/##");
    ui::Label& MLBLRedSocial1 = addTo<ui::Label>(SFRMDatos, "MLBLRedSocial1");
    ui::TextBox& FTXTRedSocial1 = addTo<ui::TextBox>(SFRMDatos, "FTXTRedSocial1");
    ui::Label& MLBLRedSocial2 = addTo<ui::Label>(SFRMDatos, "MLBLRedSocial2");
    ui::TextBox& FTXTRedSocial2 = addTo<ui::TextBox>(SFRMDatos, "FTXTRedSocial2");
    ui::Label& MLBLRedSocial3 = addTo<ui::Label>(SFRMDatos, "MLBLRedSocial3");
    ui::TextBox& FTXTRedSocial3 = addTo<ui::TextBox>(SFRMDatos, "FTXTRedSocial3");
    ui::Label& MLBLObservaciones = addTo<ui::Label>(SFRMDatos, "MLBLObservaciones");
    ui::MemoBox& FMEMObservaciones = addTo<ui::MemoBox>(SFRMDatos, "FMEMObservaciones");
    ui::Label& MLBLEmail = addTo<ui::Label>(SFRMDatos, "MLBLEmail");
    // First address of a new contact: required for a fixed one, confirmed when left empty for a
    // personal one.
    ui::TextBox& FTXTEmail = addTo<ui::TextBox>(SFRMDatos, "FTXTEmail");
    ui::Frame& SFRMBotones = add<ui::Frame>("SFRMBotones");
    ui::Button& SCMDGrabar = addTo<ui::Button>(SFRMBotones, "SCMDGrabar");
    ui::Button& SCMDSalir = addTo<ui::Button>(SFRMBotones, "SCMDSalir");

  protected:
    // Loads the fixed ids; CargarRegistro depends on them.
    bool PrepararFormulario() override;
    bool CargarRegistro() override;
    void BloquearClave() override;
    ui::Control& PrimerCampo() override;
    // False leaves the focus on the field to correct.
    bool ValidarDatos() override;
    bool GrabarAlta() override;
    bool GrabarModificacion() override;
    bool GrabarBaja() override;
    AuditoriaSubregistro Auditoria() const override;

  private:
    // Swaps the two id controls; in "A", choosing the fixed kind also empties the personal
    // details.
    void MCBXTipoContacto_Click();
    bool EsFijo() const;
    // Reads the controls as they are, without checking them, so ValidarDatos has to pass before
    // its result is saved.
    DatosContacto Datos() const;
    bool Advertir(ui::Control& campo, const char* mensaje);
};

}  // namespace accounts
