#pragma once
// The edit forms of the master-data catalogues (MFRMNovedades<X>), written once: one row added
// ("A"), modified ("M") or deleted ("B"), the mode taken from GLO_Modo at the first activation
// (ModoFormulario, written back on closing) and the row's key from the catalogue's chosen-row
// globals, which the browse grid set (GrillaCatalogo.h).
//
// - "A": PrepararAlta. "M": MostrarRegistro (LeerRegistro, then the columns into the controls) and
//   PrepararModificacion (Grabar reads "&Aceptar"). "B": MostrarRegistro and PrepararBaja: every
//   field locked, Grabar reads "&Borrar", and Grabar deletes without the field checks. A row that
//   cannot be read closes the form at once. The field and button frames show only after that.
// - Grabar (guarded by LOC_CampoOK, so a second click while it runs is ignored): ValidarFormulario,
//   the catalogue's confirmation where it asks one, then the save of the catalogue's protocol, each
//   in one transaction: RDO (GrabarAlta / GrabarModificacion / GrabarBaja on Graba_conexion through
//   the save protocol, then the audit row GrabarAuditoria), ADO (the same through the gateway on
//   GLO_ConexionTransaccion, GrabarAuditoria_SQLADO) or the single call (one procedure that writes
//   its own audit row), or the business connection's (Negocio: GLO_ConexionNegocio opened for the
//   save by business::CLS_BusLogic, the record classes' calls on it, then GrabarAuditoria_ADO; a
//   connection that cannot be opened saves nothing). A step that fails rolls the whole save back after the
//   save error box, and the form stays open with what the user typed; a save that succeeded closes it.
// - "C" (shown only): Grabar checks the form and closes it without writing anything.
// - Salir closes it while no save runs.
#include "business/CuentaContable.h"
#include "data/Auditoria.h"
#include "data/CLS_SQLADO.h"
#include "data/Session.h"
#include "forms/Libreria.h"
#include "platform/ui/Control.h"
#include "platform/ui/Edit.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace catalogs {

enum class ProtocoloGrabacion { RDO, ADO, Unica, Negocio };

// The colour of a field the form locks (and of the one it unlocks).
inline constexpr ui::Color kColorBloqueado = 15004891;
inline constexpr ui::Color kColorEditable = 16777215;

class NovedadesCatalogo : public forms::Formulario {
  public:
    NovedadesCatalogo(data::Session& s, const std::string& formulario, ProtocoloGrabacion protocolo);

    bool PrimeraActivacion = false;
    std::string ModoFormulario;
    bool LOC_CampoOK = true;

    // A number field's value (0 when empty).
    static std::int32_t EnteroCampo(const ui::Edit& campo);
    static double DecimalCampo(const ui::Edit& campo);

    ui::Frame& SFRMCampos = add<ui::Frame>("SFRMCampos");
    ui::Frame& SFRMBotones = add<ui::Frame>("SFRMBotones");
    ui::Button& SCMDGrabar = addTo<ui::Button>(SFRMBotones, "SCMDGrabar");
    ui::Button& SCMDSalir = addTo<ui::Button>(SFRMBotones, "SCMDSalir");

  protected:
    data::Session& s_;

    virtual void PrepararAlta() {}
    // The row of the chosen key; False (after its message) when it cannot be read.
    virtual bool LeerRegistro() = 0;
    // LeerRegistro, then its columns into the controls.
    virtual bool MostrarRegistro() = 0;
    virtual void PrepararModificacion();
    virtual void PrepararBaja();
    // Each rule shows its message, puts the focus on its field and fails.
    virtual bool ValidarFormulario() { return true; }
    // Catalogues that confirm the save ask here; No skips it.
    virtual bool ConfirmarGrabacion() { return true; }
    // One procedure call each (the single-call protocol's one call is GrabarModificacion or the mode's).
    virtual bool GrabarAlta() { return false; }
    virtual bool GrabarModificacion() { return false; }
    virtual bool GrabarBaja() { return false; }
    // The audit row's information text and table name (RDO and ADO protocols).
    virtual std::string InformacionAuditoria() { return {}; }
    virtual std::string TablaAuditoria() { return {}; }
    // After a save that committed, before the form closes.
    virtual void DespuesDeGrabar() {}
    // Salir: whether to leave (a catalogue that asks first); then AntesDeSalir, before the form closes.
    virtual bool ConfirmarSalida() { return true; }
    // The question of a catalogue that asks before leaving: "Está seguro que desea descartar las
    // modificaciones..?" (Yes/No, No the default, "Atención"); True on Yes.
    bool ConfirmarDescarte();
    virtual void AntesDeSalir() {}
    // The field that takes the focus once the form is shown (in "B" Grabar takes it).
    virtual ui::Control* PrimerCampo() { return nullptr; }
    // The control that takes the focus in "B" (Grabar unless the catalogue refuses the deletion).
    virtual ui::Control* FocoBaja() { return &SCMDGrabar; }

    // One call of the RDO save protocol on Graba_conexion: "{? = call <procedimiento>(?, ...)}" with
    // its arguments from 1, run by GrabarSP (the save box on a failure). The step names `rutina` in
    // ProcesoGrabacion.
    bool LlamarRDO(const char* rutina, const std::string& procedimiento,
                   const std::vector<db::Value>& argumentos);
    // The same run by GrabarSP_Especial, which takes any returned value for success and hands back
    // the value itself: such procedures report every failure by raising, so a failure still reaches
    // the save as the missing return value it refuses.
    bool LlamarRDOEspecial(const char* rutina, const std::string& procedimiento,
                           const std::vector<db::Value>& argumentos);
    // One call through the gateway on GLO_ConexionTransaccion (ExecSP: its own box on a failure).
    bool LlamarADO(const char* rutina, const std::string& procedimiento,
                   const std::vector<data::ArgumentoSP>& argumentos);

    // The replication identification an add takes inside its save (RDO protocol).
    std::int32_t LOC_Identificacion = 0;

    db::Connection& conexion() const;
    // The deletion's question (Yes/No, No the default, "Atención"): True outside "B" or on Yes.
    bool ConfirmarBaja(const std::string& pregunta);

    // The ledger-account fields (a masked box with its name box beside it): the company's account
    // format, the internal code of the typed account ("" when empty), a stored account shown, and the
    // leave-field check: an account of the chart (an empty or unknown one chosen in the chart's lookup;
    // nothing chosen refuses) whose kind may be imputed freely (the mask "SSSSSS"). An `opcional`
    // account may stay empty: an empty one, or an unknown one with nothing chosen in the lookup,
    // empties both boxes and is accepted; one of a refused kind is shown with its name.
    business::FormatoCuenta FormatoCuentas() const;
    // The mask of a ledger-account field in the chart's layout ("#.##.##.##.##" while no parameters
    // are loaded).
    std::string MascaraCuentas() const;
    std::string CodificarCuentaCampo(const ui::MaskBox& campo) const;
    void MostrarCuentaCampo(const db::Value& interna, ui::MaskBox& campo, ui::TextBox& nombre);
    void ValidarCampoCuenta(ui::MaskBox& campo, ui::TextBox& nombre, bool& cancel, bool opcional = false);
    // The official postal code typed in an address field: empty or "0" opens the postal-code lookup;
    // one that does not exist says so first ("Código Postal inexistente") and opens it too. The
    // form's mode (GLO_Modo) outlives the lookup. True when a postal code was taken: it is in the
    // chosen-row globals (business::ElegirCodigoPostalOficial).
    bool ElegirCodigoPostalTipeado(const std::string& tipeado);
    // Locks or unlocks a field with the read-only colour.
    static void Bloquear(ui::Control& campo, bool bloqueado);
    // Every field of a frame, and of the frames inside it.
    static void BloquearTodo(ui::Container& marco);
    void SalirFormulario();

  private:
    void Form_Activate();
    void Form_KeyPress(int& keyAscii);
    void SCMDGrabar_Click();
    void SCMDSalir_Click();
    bool GrabarFormulario();
    data::DatosAuditoria& conInformacion(data::DatosAuditoria& fila);
    bool PrepararRDO(const char* rutina, const std::string& procedimiento,
                     const std::vector<db::Value>& argumentos, bool especial);
    bool GrabarModo();
    bool GrabarNegocio(data::DatosAuditoria& fila);
    bool Guardar();

    ProtocoloGrabacion protocolo_;
};

}  // namespace catalogs
