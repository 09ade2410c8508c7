#pragma once
// "Modificación del Número Oficial": the official branch and number (the pre-numbered form's) of one
// stored grain voucher, the one the document-key globals name: a deposit certificate ("CD"), a
// C1116RT certificate ("RT"), a final ("LF") or partial ("LP") purchase settlement. The new number is
// checked on leaving its field and again inside the save (against the numbers in use, the voucher
// books and the annulled forms), then every place that keeps it is changed and the change audited,
// in one transaction of Graba_conexion (posting/GrabarNumeroOficial). A refused or failed save keeps the
// form open as typed.
#include "data/Session.h"
#include "grain/official_number/posting/GrabarNumeroOficial.h"
#include "platform/ui/Ui.h"

#include <string>
#include <string_view>

namespace grain::official_number {

class MFRMModificacionNumeroOficialCertificado : public ui::Form {
  public:
    explicit MFRMModificacionNumeroOficialCertificado(data::Session& s);

    ui::Label& MLBLCertificado = add<ui::Label>("MLBLCertificado");
    ui::Frame& SFRMActual = add<ui::Frame>("SFRMActual");
    ui::TextBox& FTXTF1116 = addTo<ui::TextBox>(SFRMActual, "FTXTF1116");
    ui::IntegerBox& FPLISucursalviejo = addTo<ui::IntegerBox>(SFRMActual, "FPLISucursalviejo");
    ui::IntegerBox& FPLINumeroviejo = addTo<ui::IntegerBox>(SFRMActual, "FPLINumeroviejo");
    ui::Frame& SFRMNuevo = add<ui::Frame>("SFRMNuevo");
    ui::TextBox& FTXTF1116Nuevo = addTo<ui::TextBox>(SFRMNuevo, "FTXTF1116Nuevo");
    ui::IntegerBox& FPLISucursalnuevo = addTo<ui::IntegerBox>(SFRMNuevo, "FPLISucursalnuevo");
    ui::IntegerBox& FPLINumeronuevo = addTo<ui::IntegerBox>(SFRMNuevo, "FPLINumeronuevo");
    ui::Button& SCMDGrabar = add<ui::Button>("SCMDGrabar");
    ui::Button& SCMDSalir = add<ui::Button>("SCMDSalir");

    bool PrimeraActivacion = false;
    // "CD", "RT", "LF" or "LP".
    std::string TIPOCOMPROBANTE;

    // The opening's properties by name (the two letters show their fields); false for another name.
    bool AsignarPropiedad(std::string_view nombre, const db::Value& valor);

    // Why the new branch or number is refused, in the checks' order; "" when it is accepted. A read
    // that fails refuses (its error box shown).
    std::string RechazoSucursal() const;
    std::string RechazoNumero();

    void SCMDGrabar_Click();
    // What the save writes (posting/GrabarNumeroOficial.h), read from the form and the document key.
    NumeroOficialAGrabar ArmarNumeroOficialAGrabar();
    // The audit row's text: "Cambio Nº Final: <new number> / <code> <voucher number> (<account>) ". The
    // audit keeps its first 50 characters.
    std::string InformacionAuditoria() const;

  private:
    void Form_Activate();
    void SCMDSalir_Click();
    void FPLISucursalnuevo_Validate(bool& cancel);
    void FPLINumeronuevo_Validate(bool& cancel);
    void avisar(const std::string& texto);
    std::int16_t sucursalNueva() const;
    std::int32_t numeroNuevo() const;
    // The form letter of the voucher's official number (a partial settlement's is stored with it).
    std::string letraFormulario();
    bool grabar();

    data::Session& s_;
    std::string operacion_;
};

}  // namespace grain::official_number
