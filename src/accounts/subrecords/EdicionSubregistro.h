#pragma once
// The edit form of an account's sub-record (`MFRMNovedades...`), shared by the four families: the
// browse sets `PrimeraActivacion`, GLO_Modo ("A" add, "M" modify, "B" delete, "C" show) and the
// account's header controls, leaves the row's key in the family's globals, shows it and unloads it.
// The first activation prepares the form, reads the row in "M", "B" and "C" ("No se Puede Leer el
// Registro Seleccionado" closes it), locks the key, disables the data in "B" and "C" and hides the
// accepting button in "C". The accepting button checks the data (not in "B") and saves the mode's
// step with its audit row in one transaction (GrabarSubregistro): a save that committed closes the
// form; a failed one keeps it open with what the user typed.
#include "accounts/subrecords/posting/GrabarSubregistro.h"
#include "data/Session.h"
#include "forms/Libreria.h"
#include "platform/ui/Control.h"
#include "platform/ui/Edit.h"

#include <optional>
#include <string>

namespace accounts {

class EdicionSubregistro : public forms::Formulario {
  public:
    bool PrimeraActivacion = false;
    // The account of the browse that opens it.
    void AsignarCuenta(const std::string& uen, const std::string& cuenta, const std::string& nombre);
    const std::string& Modo() const { return modo_; }

  protected:
    struct Controles {
        ui::IntegerBox& FPLIUen;
        ui::IntegerBox& FPLICodigoCuenta;
        ui::TextBox& FTXTNombre;
        ui::Frame& datos;
        ui::Frame& botones;
        ui::Button& SCMDGrabar;
        ui::Button& SCMDSalir;
    };

    EdicionSubregistro(data::Session& s, std::string nombre);
    // Called last by the family's constructor.
    void Enlazar(const Controles& controles);

    // ---- what a family states
    // Every mode first (the contacts' fixed-id list); false closes the form.
    virtual bool PrepararFormulario() { return true; }
    // Reads the row of the family's globals into the fields; false when it is not there.
    virtual bool CargarRegistro() = 0;
    // In "M": the key cannot change.
    virtual void BloquearClave() {}
    // Where the focus starts in "A" and "M".
    virtual ui::Control& PrimerCampo() = 0;
    // The checks before a save in "A" and "M": false after the message, with the focus on the field.
    virtual bool ValidarDatos() = 0;
    // The mode's procedure calls inside the save's transaction (EjecutarProcedimiento).
    virtual bool GrabarAlta() = 0;
    virtual bool GrabarModificacion() = 0;
    virtual bool GrabarBaja() = 0;
    virtual AuditoriaSubregistro Auditoria() const = 0;

    std::int16_t Uen() const;
    std::int32_t Cuenta() const;
    // A check's refusal: the warning box with its title, the focus on the field; always false.
    bool Advertir(ui::Control& campo, const std::string& mensaje, const char* titulo);

    data::Session& s_;
    std::string modo_;

  private:
    void Form_Activate();
    void SCMDGrabar_Click();
    bool GrabarRegistro();
    void SCMDSalir_Click();
    std::optional<Controles> c_;
    std::string modoLlamador_;
};

}  // namespace accounts
