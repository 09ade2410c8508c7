#pragma once
// "Chequeras": one chequebook of IEBANCOSCHEQUERAS added (Action 1, "Alta de Chequera"), edited (2),
// deleted (3), shown (4) or opened for reactivation (7, "Rehabilitación de Chequera": shown under its
// lock; accepting writes nothing). Only the chequebook query (IEMFRMConChequeras) opens it, with the
// mode, the value class (2 paper, 10 e-cheque), the bank and bank account of a new chequebook or the
// key of a stored one, and reads the key back after it closed (the chequebook saved, for the query
// to land on).
//
// The first and last number are checked as the user leaves them and again on Aceptar: required, the
// first not above the last, and no other chequebook of the same bank and kind (any account) holding
// or inside the range ("Número de Cheque Inválido. Conflicto con otra chequera" and its range). The
// format must be an 'FC' code: 32767 for an e-cheque chequebook; for a paper one none, or a code up
// to 32000 of the bank account (whose BCT_CAUT_FORMATO must be set). Aceptar asks about a chequebook
// of more than 100 cheques and checks the previous chequebook of the format (ReglasChequeras.h).
//
// Edit, delete and reactivation hold the chequebook's lock (BASE_DE_DATOS / IEBANCOSCHEQUERAS / the
// bank in ten digits + first + last) from the loading until the window closes; a lock refused closes
// it at once, leaving the other holder's lock. The save is one transaction (GrabarChequera.h); when
// it fails the window stays open with what was typed and its lock, for another try.
#include "data/Session.h"
#include "forms/Libreria.h"
#include "forms/ProtocoloApertura.h"
#include "platform/db/RecordSet.h"
#include "platform/db/Value.h"
#include "platform/ui/Control.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Lists.h"
#include "treasury/library/ReglasChequeras.h"
#include "treasury/library/chequebooks/ComunChequeras.h"

#include <cstdint>
#include <optional>
#include <string>

namespace forms {
struct Apertura;
}

namespace treasury {

class IEMFRMChequeras : public forms::Formulario,
                        public forms::ProtocoloApertura,
                        public chequeras::ClaveAbierta {
  public:
    explicit IEMFRMChequeras(data::Session& s);

    // ---- what the query sets before showing it (and the ClaveAbierta), and reads back after (the key)
    ui::Form* TABLA = nullptr;
    std::string codigobanco, codigoctacte;
    bool AsignarPropiedad(const std::string& nombre, const db::Value& valor);

    // ---- the window
    ui::TextBox& ftxtprimerfoco = add<ui::TextBox>("ftxtprimerfoco");
    ui::Frame& SFRMFondo = add<ui::Frame>("SFRMFondo");
    ui::Label& MlblTipo = addTo<ui::Label>(SFRMFondo, "MlblTipo");
    ui::ComboBox& McboClaseValor = addTo<ui::ComboBox>(SFRMFondo, "McboClaseValor");
    ui::TextBox& FtxtTipoCheque = addTo<ui::TextBox>(SFRMFondo, "FtxtTipoCheque");
    ui::Label& MlblBanco = addTo<ui::Label>(SFRMFondo, "MlblBanco");
    ui::IntegerBox& FintBanco = addTo<ui::IntegerBox>(SFRMFondo, "FintBanco");
    ui::TextBox& FtxtDenominacionBanco = addTo<ui::TextBox>(SFRMFondo, "FtxtDenominacionBanco");
    ui::Label& MlblCuenta = addTo<ui::Label>(SFRMFondo, "MlblCuenta");
    ui::TextBox& FtxtCodigoctacte = addTo<ui::TextBox>(SFRMFondo, "FtxtCodigoctacte");
    ui::TextBox& FtxtDenominacionCuenta = addTo<ui::TextBox>(SFRMFondo, "FtxtDenominacionCuenta");
    ui::Label& MlblDesde = addTo<ui::Label>(SFRMFondo, "MlblDesde");
    ui::TextBox& FtxtDesdeCheque = addTo<ui::TextBox>(SFRMFondo, "FtxtDesdeCheque");
    ui::Label& MlblHasta = addTo<ui::Label>(SFRMFondo, "MlblHasta");
    ui::TextBox& FtxtHastaCheque = addTo<ui::TextBox>(SFRMFondo, "FtxtHastaCheque");
    ui::Label& MlblFormato = addTo<ui::Label>(SFRMFondo, "MlblFormato");
    ui::ComboBox& McboFormatoCheques = addTo<ui::ComboBox>(SFRMFondo, "McboFormatoCheques");
    ui::Frame& sfrmclase = addTo<ui::Frame>(SFRMFondo, "sfrmclase");
    ui::OptionButton& SoptClaseNormal = addIndexed<ui::OptionButton>(&sfrmclase, "SoptClase", 0);
    ui::OptionButton& SoptClaseDiferido = addIndexed<ui::OptionButton>(&sfrmclase, "SoptClase", 1);
    ui::Button& ScmdAceptar = add<ui::Button>("ScmdAceptar");
    ui::Button& ScmdCancelar = add<ui::Button>("ScmdCancelar");

    enum class Campo { Desde, Hasta, Formato };
    // The check of one field as on leaving it; False after its message, with the focus on it.
    bool ValidarCampo(Campo campo);
    // The value class the window works with (2 or 10).
    std::uint8_t ClaseValor() const;
    // The lock held ("" when none).
    const std::string& ClaveBloqueo() const { return claveBloqueo_; }

  private:
    void Form_Activate();
    void LlenarCampoClase();
    void LlenarComboFormatoCheques();
    void MostrarBanco(const std::string& banco);
    void MostrarCuenta(const std::string& cuenta);
    bool LlenarForm();
    bool Bloquear(const char* tarea);
    bool validarCampo(Campo campo);
    std::string ConflictoNumero(const std::string& numero);
    std::int32_t FormatoElegido() const;
    std::optional<db::RecordSet> LeerFormato(std::int32_t codigo);
    bool ValidarFormulario();
    // The save of the mode: true when written; `cancelado` when the user called a deletion off.
    bool GrabarForm(bool& cancelado);
    void ScmdAceptar_Click();
    void Cerrar();
    void LimpiarControles();
    void Desbloquear();

    data::Session& s_;
    std::optional<db::RecordSet> cuenta_;  // the bank account's row
    ClaveChequera guardada_;               // the chequebook as stored (modes 2 to 7)
    std::string fechaIngreso_;             // its registration date, "dd/mm/yyyy"
    std::string claveBloqueo_;
};

// The opener of the form registry: the caller's properties by name, shown modally, the key read
// back into `resultado` (GS_Cla_BCQ_CODIGOBANCO, GS_Cla_BCQ_DESDECHEQUE, GS_Cla_BCQ_HASTACHEQUE).
void AbrirIEMFRMChequeras(forms::Apertura& a);

}  // namespace treasury
