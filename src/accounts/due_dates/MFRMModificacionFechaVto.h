#pragma once
// "Modificacion de Fecha de Vencimiento": moves the due date of one instalment of the voucher of the
// document-key globals, between the previous and the next instalment's due dates, after the last
// current-account closing and not before the voucher date. The change and its audit rows are one
// transaction of GLO_ConexionTransaccion; a voucher whose instalment 1 carries an expired
// withholding or perception needs a supervisor's consent, which is audited too. A save that fails
// rolls back and keeps the dialog open with the date typed.
#include "data/Session.h"
#include "forms/Libreria.h"
#include "platform/ui/Control.h"
#include "platform/ui/Edit.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace accounts {

class MFRMModificacionFechaVto : public forms::Formulario {
  public:
    explicit MFRMModificacionFechaVto(data::Session& s);

    ui::Frame& SFRMComprobante = add<ui::Frame>("SFRMComprobante");
    ui::Label& MLBLCodigo = addTo<ui::Label>(SFRMComprobante, "MLBLCodigo");
    ui::TextBox& FTXTCodigoComprobante = addTo<ui::TextBox>(SFRMComprobante, "FTXTCodigoComprobante");
    ui::Label& MLBLLetra = addTo<ui::Label>(SFRMComprobante, "MLBLLetra");
    ui::TextBox& FTXTLetracomprobante = addTo<ui::TextBox>(SFRMComprobante, "FTXTLetracomprobante");
    ui::Label& MLBLSucursal = addTo<ui::Label>(SFRMComprobante, "MLBLSucursal");
    ui::IntegerBox& FPLISucursal = addTo<ui::IntegerBox>(SFRMComprobante, "FPLISucursal");
    ui::Label& MLBLNumero = addTo<ui::Label>(SFRMComprobante, "MLBLNumero");
    ui::IntegerBox& FPLINumeroComprobante = addTo<ui::IntegerBox>(SFRMComprobante, "FPLINumeroComprobante");
    ui::Label& MLBLCuota = addTo<ui::Label>(SFRMComprobante, "MLBLCuota");
    ui::IntegerBox& FPLICuota = addTo<ui::IntegerBox>(SFRMComprobante, "FPLICuota");
    ui::Label& MLBLFechadeuda = add<ui::Label>("MLBLFechadeuda");
    ui::DateBox& FPDTFechadeuda = add<ui::DateBox>("FPDTFechadeuda");
    ui::Label& MLBLFecha = add<ui::Label>("MLBLFecha");
    ui::DateBox& FPDTFecha = add<ui::DateBox>("FPDTFecha");
    ui::Button& SCMDGrabar = add<ui::Button>("SCMDGrabar");
    ui::Button& SCMDCancelar = add<ui::Button>("SCMDCancelar");

    bool PrimeraActivacion = false;
    std::int16_t LOC_ClaveCuotaComprobante = 0;
    std::int16_t LOC_CodigoCtaCte = 0;

    bool AsignarPropiedad(std::string_view nombre, const db::Value& valor);
    // The limits the new date must keep (both allowed).
    const db::DateTime& LimiteInferior() const { return inferior_; }
    const db::DateTime& LimiteSuperior() const { return superior_; }

  private:
    void Form_Activate();
    // False after its message: the dialog closes.
    bool CargarCuota();
    bool AutorizarRetencionesVencidas();
    void SCMDGrabar_Click();
    bool ValidarFecha(const db::DateTime& fecha);
    bool GrabarFechaVto(const db::DateTime& fecha);
    std::string TextoComprobante() const;
    void Cerrar();

    data::Session& s_;
    std::string modo_;
    db::DateTime cierre_, fechaCbte_, inferior_, superior_;
    std::string usuarioAutorizo_;
    bool listo_ = false;
};

}  // namespace accounts
