#pragma once
// "Regularización de Cheque/Cupon": the rejected cheque, e-cheque or card coupon (state 3 "RECHAZADO")
// that a row of the canje's accounting grid settles, and the amount it settles. The canje opens it by
// name for a row with one of the eight type letters (FilaRegularizacion.h), in edit (`Action` 2, with
// Grabar) or view mode (4), with the row's five values, and rewrites the row when other values come
// back. The dialog writes no table; it locks the cheque it takes.
//
// The user picks the class, the bank (its lookup) and the cheque, typed or chosen in the cheque lookup
// among the rejected ones (MFRMAyuCheques, context 4). A cheque taken shows its currency and amounts
// (not editable), origin and class, the commission charged with its rejection (the rejection's
// carátula, DOC_REC_SUCURSAL/DOC_REC_CARATULA: its CAR_NETOLOCAL less the cheque's total), the total
// to settle (peso total + commission) and a reference ("REG. CH.-TER-7-00012345"; a cheque chosen in
// the lookup takes its class's prefix, "REG. ECHQ.", "REG. TACR.", "REG. TADB.").
//
// The lock: "Regularización de Cheques" on the cheque's 37-character key (ArmarClaveBloqueoCheque) of
// IEDOCUMENTOS, taken when a cheque is typed or chosen, after releasing the one the dialog held; a
// refused lock leaves it holding none. Closing keeps the lock (the user's locks go when he leaves the
// menu). Grabar takes the lock a chosen cheque lacks and refuses the cheque when it is refused again,
// so that two canjes never settle one rejected cheque; the cheque the row came with needs none.
//
// Grabar gives back the letter of the chosen class on the letter's side, the bank, the trimmed number,
// the reference without trailing blanks and the total; Salir gives back the five values as they came.
#include "data/Recordset.h"
#include "data/Session.h"
#include "forms/Aperturas.h"
#include "forms/Libreria.h"
#include "forms/ProtocoloApertura.h"
#include "platform/db/RecordSet.h"
#include "platform/db/Value.h"
#include "platform/ui/Control.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Lists.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace treasury {

// The task of the lock a regularisation holds on its cheque.
inline constexpr const char* kTareaRegularizacion = "Regularización de Cheques";

class IEMFRMRegulCheque : public forms::Formulario, public forms::ProtocoloApertura {
  public:
    explicit IEMFRMRegulCheque(data::Session& s);

    ui::Form* TABLA = nullptr;
    std::string RegTipo;
    std::string RegBanco;
    std::string RegCheque;
    std::string RegReferencia;
    db::Currency RegTotal{};

    bool AsignarPropiedad(std::string_view nombre, const db::Value& valor);
    // The key of the cheque lock the dialog holds ("" when none).
    const std::string& ClaveBloqueo() const { return claveBloqueo_; }

    ui::TextBox& ftxtprimerfoco = add<ui::TextBox>("ftxtprimerfoco");
    ui::Frame& SFRMFondo = add<ui::Frame>("SFRMFondo");
    ui::Label& MlblTipo = addTo<ui::Label>(SFRMFondo, "MlblTipo");
    ui::ComboBox& McboClaseValor = addTo<ui::ComboBox>(SFRMFondo, "McboClaseValor");
    ui::Label& MlblBanco = addTo<ui::Label>(SFRMFondo, "MlblBanco");
    ui::IntegerBox& FintBanco = addTo<ui::IntegerBox>(SFRMFondo, "FintBanco");
    ui::Button& ScmdAyuBancos = addTo<ui::Button>(SFRMFondo, "ScmdAyuBancos");
    ui::TextBox& FtxtNombreBanco = addTo<ui::TextBox>(SFRMFondo, "FtxtNombreBanco");
    ui::Label& MlblCheque = addTo<ui::Label>(SFRMFondo, "MlblCheque");
    ui::TextBox& FtxtCheque = addTo<ui::TextBox>(SFRMFondo, "FtxtCheque");
    ui::Button& ScmdAyuCheques = addTo<ui::Button>(SFRMFondo, "ScmdAyuCheques");
    ui::Label& MlblMoneda = addTo<ui::Label>(SFRMFondo, "MlblMoneda");
    ui::IntegerBox& FintMoneda = addTo<ui::IntegerBox>(SFRMFondo, "FintMoneda");
    ui::TextBox& Ftxtmonedacheque = addTo<ui::TextBox>(SFRMFondo, "Ftxtmonedacheque");
    ui::Label& MlblTotalMoneda = addTo<ui::Label>(SFRMFondo, "MlblTotalMoneda");
    ui::DecimalBox& FdblTotalMoneda = addTo<ui::DecimalBox>(SFRMFondo, "FdblTotalMoneda", 2);
    ui::Label& MlblCambio = addTo<ui::Label>(SFRMFondo, "MlblCambio");
    ui::DecimalBox& FdblCambio = addTo<ui::DecimalBox>(SFRMFondo, "FdblCambio", 4);
    ui::Label& MlblTotalPesos = addTo<ui::Label>(SFRMFondo, "MlblTotalPesos");
    ui::DecimalBox& FdblTotalPesos = addTo<ui::DecimalBox>(SFRMFondo, "FdblTotalPesos", 2);
    ui::Label& MlblOrigen = addTo<ui::Label>(SFRMFondo, "MlblOrigen");
    ui::TextBox& FtxtOrigencheque = addTo<ui::TextBox>(SFRMFondo, "FtxtOrigencheque");
    ui::Label& MlblClase = addTo<ui::Label>(SFRMFondo, "MlblClase");
    ui::TextBox& Ftxtclasecheque = addTo<ui::TextBox>(SFRMFondo, "Ftxtclasecheque");
    ui::Label& MlblComision = addTo<ui::Label>(SFRMFondo, "MlblComision");
    ui::DecimalBox& FdblComision = addTo<ui::DecimalBox>(SFRMFondo, "FdblComision", 2);
    ui::Label& MlblReferencia = addTo<ui::Label>(SFRMFondo, "MlblReferencia");
    ui::TextBox& FtxtReferencia = addTo<ui::TextBox>(SFRMFondo, "FtxtReferencia");
    ui::Label& MlblValoresTotal = addTo<ui::Label>(SFRMFondo, "MlblValoresTotal");
    ui::DecimalBox& FdblValoresTotal = addTo<ui::DecimalBox>(SFRMFondo, "FdblValoresTotal", 2);
    ui::Line& MlinSeparador = addTo<ui::Line>(SFRMFondo, "MlinSeparador");
    ui::Button& ScmdGrabar = addTo<ui::Button>(SFRMFondo, "ScmdGrabar");
    ui::Button& ScmdSalir = addTo<ui::Button>(SFRMFondo, "ScmdSalir");

    // The checks by field number: 1 class, 2 bank, 5 cheque, 15 reference, 16 total.
    bool ValidarCampo(int numero, ui::Control& campo, const std::string& etiqueta);
    bool ValidarFormulario();
    void ScmdAyuBancos_Click();
    void ScmdAyuCheques_Click();
    void ScmdGrabar_Click();
    void ScmdSalir_Click();

  private:
    void Form_Activate();
    void CargarDatos();
    // The fields of the cheque and its rejection (RsCheque, PR_Mae_Caratulas).
    void AbrirMaestro();
    void MostrarCheque();
    void FtxtCheque_LostFocus();
    // Step after a cheque was accepted: reference, total and lock; false when the lock was refused.
    bool TomarCheque(bool prefijoPorClase);
    bool Bloquear(const std::string& clave);
    std::uint8_t ClaseElegida() const;
    std::string ClaveCheque() const;
    std::string Referencia(bool prefijoPorClase) const;
    void RechazarCheque();
    void LimpiarControles();
    void CerrarRecordsets();
    std::optional<std::map<std::string, db::Value, std::less<>>> Elegir(
        const std::string& formulario, std::vector<forms::PropiedadApertura> p);

    data::Session& s_;
    db::RecordSet RsBanco;
    data::Recordset RsCheque;
    db::RecordSet PR_Mae_Caratulas;
    std::string chequeAlEntrar_;
    std::string claveBloqueo_;
    std::string claveCargada_;  // the cheque the row came with
};

// The opener of the registry: the five values back in the opening's result.
void AbrirRegulCheque(forms::Apertura& a);

}  // namespace treasury
