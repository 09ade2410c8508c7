/*
 * Lays out the editor's window as reference members and declares the handlers and helpers that
 * work on them. The controls are created while the object is being constructed, frame first and
 * then its contents. A row moves between the methods as a Fila: LeerRegistro may return one,
 * MostrarRegistro takes one, Recolectar returns one and EjecutarOperacion receives one. The
 * remaining state is the session, the mode strings, the list of type codes and two flags, private
 * to each instance of the form.
 */
#pragma once
// "Novedades de Restricciones/Habilitaciones para Usuarios": adds, modifies or deletes one row of
// SEG_USUARIOSRESTRICCIONES. The caller sets GLO_Modo ("A", "M", "B"), the hand-over globals
// GLO_Restriccion..., LOC_TipoEntidad and, when adding, the boxes it hands over, then
// PrimeraActivacion; shows it modally and unloads it.
//
// A save is one transaction of Graba_conexion (the row, its identification and its audit row):
// committed, the window closes; any failure rolls all of it back and the window stays open with
// what the user typed.
#include "app/security/ValidadoresRestricciones.h"
#include "data/Session.h"
#include "forms/Libreria.h"
#include "platform/ui/Control.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Lists.h"

#include <optional>
#include <string>
#include <vector>

namespace permisos {

// Holds its controls by reference, not by value, so an instance cannot be assigned to another, and
// the references are valid only as long as the form that add and addTo created them in.
class MFRMNovedadesUsuariosRestricciones : public forms::Formulario {
  public:
    // The session is taken by reference and kept in s_, so it must outlive the form. Being
    // explicit, the constructor stops a Session from turning into a form by accident.
    explicit MFRMNovedadesUsuariosRestricciones(data::Session& s);

    // Member initialisers run in declaration order, and each addTo below receives a frame
    // reference declared earlier. Moving a control above its frame would use that reference before
    // it is bound.
    ui::Frame& SFRMUsuario = add<ui::Frame>("SFRMUsuario");
    ui::Label& MLBLUenUsuario = addTo<ui::Label>(SFRMUsuario, "MLBLUenUsuario");
    ui::IntegerBox& FPLIUenUsuario = addTo<ui::IntegerBox>(SFRMUsuario, "FPLIUenUsuario");
    ui::TextBox& FTXTDescripcionUenUsuario = addTo<ui::TextBox>(SFRMUsuario, "FTXTDescripcionUenUsuario");
    ui::Label& MLBLUsuario = addTo<ui::Label>(SFRMUsuario, "MLBLUsuario");
    ui::TextBox& FTXTUsuario = addTo<ui::TextBox>(SFRMUsuario, "FTXTUsuario");
    ui::ComboBox& MDBCUsuarios = addTo<ui::ComboBox>(SFRMUsuario, "MDBCUsuarios");
    ui::Frame& SFRMEntidad = add<ui::Frame>("SFRMEntidad");
    ui::Label& MLBLTipoEntidad = addTo<ui::Label>(SFRMEntidad, "MLBLTipoEntidad");
    ui::ComboBox& MCBXTipoEntidad = addTo<ui::ComboBox>(SFRMEntidad, "MCBXTipoEntidad");
    ui::Label& MLBLEntidad = addTo<ui::Label>(SFRMEntidad, "MLBLEntidad");
    ui::TextBox& FTXTCampo1Entidad = addTo<ui::TextBox>(SFRMEntidad, "FTXTCampo1Entidad");
    ui::Label& MLBLCampo2Entidad = addTo<ui::Label>(SFRMEntidad, "MLBLCampo2Entidad");
    ui::TextBox& FTXTCampo2Entidad = addTo<ui::TextBox>(SFRMEntidad, "FTXTCampo2Entidad");
    ui::Label& MLBLCampo3Entidad = addTo<ui::Label>(SFRMEntidad, "MLBLCampo3Entidad");
    ui::TextBox& FTXTCampo3Entidad = addTo<ui::TextBox>(SFRMEntidad, "FTXTCampo3Entidad");
    ui::Label& MLBLCampo4Entidad = addTo<ui::Label>(SFRMEntidad, "MLBLCampo4Entidad");
    ui::TextBox& FTXTCampo4Entidad = addTo<ui::TextBox>(SFRMEntidad, "FTXTCampo4Entidad");
    ui::Label& MLBLSubsistema = addTo<ui::Label>(SFRMEntidad, "MLBLSubsistema");
    ui::ComboBox& MDBCNombreSubsistema = addTo<ui::ComboBox>(SFRMEntidad, "MDBCNombreSubsistema");
    ui::Label& MLBLDescripcionEntidad = addTo<ui::Label>(SFRMEntidad, "MLBLDescripcionEntidad");
    ui::TextBox& FTXTDescripcionEntidad = addTo<ui::TextBox>(SFRMEntidad, "FTXTDescripcionEntidad");
    ui::Label& MLBLTipoEntidad7 = addTo<ui::Label>(SFRMEntidad, "MLBLTipoEntidad7");
    // These five option buttons have their own parent frame, apart from the SOPTHabilitaSi and
    // SOPTHabilitaNo pair, which belongs to SFRMHabilita. Keep each button in its own frame when
    // adding or moving one.
    ui::Frame& SFRMOperacion = add<ui::Frame>("SFRMOperacion");
    ui::OptionButton& SOPTOperacionAlta = addTo<ui::OptionButton>(SFRMOperacion, "SOPTOperacionAlta");
    ui::OptionButton& SOPTOperacionBaja = addTo<ui::OptionButton>(SFRMOperacion, "SOPTOperacionBaja");
    ui::OptionButton& SOPTOperacionModificacion =
        addTo<ui::OptionButton>(SFRMOperacion, "SOPTOperacionModificacion");
    ui::OptionButton& SOPTOperacionConsulta = addTo<ui::OptionButton>(SFRMOperacion, "SOPTOperacionConsulta");
    ui::OptionButton& SOPTOperacionTodas = addTo<ui::OptionButton>(SFRMOperacion, "SOPTOperacionTodas");
    ui::Frame& SFRMHabilita = add<ui::Frame>("SFRMHabilita");
    ui::OptionButton& SOPTHabilitaSi = addTo<ui::OptionButton>(SFRMHabilita, "SOPTHabilitaSi");
    ui::OptionButton& SOPTHabilitaNo = addTo<ui::OptionButton>(SFRMHabilita, "SOPTHabilitaNo");
    ui::Image& MPICVerde = addTo<ui::Image>(SFRMHabilita, "MPICVerde");
    ui::Image& MPICRojo = addTo<ui::Image>(SFRMHabilita, "MPICRojo");
    ui::Frame& SFRMBotones = add<ui::Frame>("SFRMBotones");
    ui::Button& SCMDGrabar = addTo<ui::Button>(SFRMBotones, "SCMDGrabar");
    ui::Button& SCMDSalir = addTo<ui::Button>(SFRMBotones, "SCMDSalir");

    // Starts as false, so a caller that wants the first-activation work has to set it before the
    // form is shown.
    bool PrimeraActivacion = false;
    std::string LOC_TipoEntidad;

    // The entity type chosen in the list ("" when none).
    std::string TipoEntidadElegido() const;

  private:
    // One row in plain values, detached from the controls. The uen is 16 bits wide, the type
    // ValidarUen takes, so it cannot hold more than 32767. The campos array is indexed 0 to 3
    // while the entity boxes are numbered 1 to 4, so index and box number differ by one.
    struct Fila {
        std::int16_t uen = 0;
        std::string usuario, tipo, campos[4], operacion, incluyeExcluye;
    };

    void Form_Load();
    void Form_Activate();
    void LlenarTiposEntidad();
    void LlenarSubsistemas(const std::string& elegido);
    void LlenarUsuarios(const std::string& elegido);
    void AplicarTipoEntidad();
    void OfrecerHabilita(bool si, bool no);
    void ForzarHabilita(bool si, const std::string& nota);
    // The result may be empty, and MostrarRegistro takes a real Fila, so test it before
    // dereferencing.
    std::optional<Fila> LeerRegistro();
    bool MostrarRegistro(const Fila& f);
    // The four Validate handlers answer through cancelar, which is passed by reference; they
    // return nothing, so a refusal can only be reported by changing that argument.
    void FPLIUenUsuario_Validate(bool& cancelar);
    void MDBCUsuarios_Validate(bool& cancelar);
    void FTXTCampo1Entidad_Validate(bool& cancelar);
    void FTXTCampo2Entidad_Validate(bool& cancelar);
    void MostrarPictures();
    void SCMDGrabar_Click();
    bool ValidarDatos();
    bool Advertir(const std::string& texto, ui::Control& foco);
    // Takes the row as a constant, so what is written is the Fila handed in and this method cannot
    // alter it for its caller.
    bool EjecutarOperacion(const Fila& f);
    Fila Recolectar();
    void Cerrar();

    data::Session& s_;
    std::string modo_, modoAnterior_;
    std::vector<std::string> codigosTipo_;
    // Both flags start false for each new form. Code that raises one has to lower it on each way
    // out, including failures, because the window can stay open after an unsuccessful save.
    bool grabando_ = false;
    bool cargando_ = false;
};

}  // namespace permisos
