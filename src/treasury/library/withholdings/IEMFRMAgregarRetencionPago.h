#pragma once
// "Agregar Retención": the withholding a user adds by hand to a treasury document (receipt, payment
// order, canje): its class (gross income, income tax, VAT), the withholding voucher of the class with
// its names, and the concept from the class's list. It writes nothing. Registered by name; a document
// opens it and reads back the class, the voucher type and code and the concept:
//
//   forms::Apertura a{s, "IEMFRMAgregarRetencionPago"};
//   a.propiedades = {{"Action", byte(1)}, {"primeractivacion", true}, {"GI_ClaseRetencion", 0}, ...};
//   forms::AbrirFormulario(a);
//   a.resultado["GI_ConceptoRetencion"]   // -1 when not accepted
//
// "Cancelar" gives back what was chosen so far and the concept -1; "Aceptar" needs a class and a
// concept ("Dato Obligatorio"). Enter moves on and Esc back; neither closes the dialog.
#include "data/Recordset.h"
#include "data/Session.h"
#include "forms/Aperturas.h"
#include "forms/Libreria.h"
#include "platform/ui/Control.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Lists.h"

#include <cstdint>
#include <string>

namespace treasury {

class IEMFRMAgregarRetencionPago : public forms::Formulario {
  public:
    explicit IEMFRMAgregarRetencionPago(data::Session& s);

    bool primeractivacion = false;
    std::uint8_t Action = 0;
    ui::Form* TABLA = nullptr;
    std::int16_t GI_ClaseRetencion = 0;
    std::string GS_Cla_TCC_TIPO;
    std::string GS_Cla_TCC_CODIGO;
    std::int16_t GI_ConceptoRetencion = -1;
    data::Recordset PR_Mae_Comprob;

    ui::Frame& SfrmFondo = add<ui::Frame>("SfrmFondo");
    ui::TextBox& ftxtprimerfoco = addTo<ui::TextBox>(SfrmFondo, "ftxtprimerfoco");
    ui::Label& MlblClaseRet = addTo<ui::Label>(SfrmFondo, "MlblClaseRet");
    ui::ComboBox& McboClaseRet = addTo<ui::ComboBox>(SfrmFondo, "McboClaseRet");
    ui::Label& MlblTipo = addTo<ui::Label>(SfrmFondo, "MlblTipo");
    ui::TextBox& FtxtTipo = addTo<ui::TextBox>(SfrmFondo, "FtxtTipo");
    ui::TextBox& FtxtDenominacionComprob = addTo<ui::TextBox>(SfrmFondo, "FtxtDenominacionComprob");
    ui::Label& MlblCodigo = addTo<ui::Label>(SfrmFondo, "MlblCodigo");
    ui::TextBox& FtxtCodigo = addTo<ui::TextBox>(SfrmFondo, "FtxtCodigo");
    ui::Label& MlblDenominacion = addTo<ui::Label>(SfrmFondo, "MlblDenominacion");
    ui::TextBox& FtxtDenominacion = addTo<ui::TextBox>(SfrmFondo, "FtxtDenominacion");
    ui::Label& MlblConceptosRetencion = addTo<ui::Label>(SfrmFondo, "MlblConceptosRetencion");
    ui::ComboBox& McboConceptosRetencion = addTo<ui::ComboBox>(SfrmFondo, "McboConceptosRetencion");
    ui::Button& ScmdAceptar = addTo<ui::Button>(SfrmFondo, "ScmdAceptar");
    ui::Button& ScmdCancelar = addTo<ui::Button>(SfrmFondo, "ScmdCancelar");

    bool AsignarPropiedad(const std::string& nombre, const db::Value& valor);

    void McboClaseRet_LostFocus();
    void McboConceptosRetencion_LostFocus();
    void SCMDAceptar_Click();
    void SCMDCancelar_Click();
    // Field 1 the class, 7 the concept; any other passes. An unexpected error refuses the field.
    bool ValidarCampo(int campo, ui::Control& control, const std::string& etiqueta);
    bool ValidarForm();
    void LimpiarForm();
    void LlenarComboConceptosIngresosBrutos();
    void LlenarComboConceptosGanancias();
    void LlenarComboConceptosIva();
    void AbrirMaestro(int tipo, const std::string& tipoComprobante, const std::string& codigo);
    void LlenarCampo(int campo);

  private:
    void Form_Activate();
    // The concept list from `sql` (code and name columns), the chosen concept kept when it is there.
    void LlenarConceptos(const std::string& sql);

    data::Session& s_;
    data::Recordset RsTipo;
};

// A concept item as the list shows it: the code padded to 3, " - ", the name in upper case padded to 20.
std::string ItemConceptoRetencion(const std::string& codigo, const std::string& nombre);

void AbrirAgregarRetencionPago(forms::Apertura& a);

}  // namespace treasury
