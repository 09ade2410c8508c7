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

class MFRMNovedadesUsuariosRestricciones : public forms::Formulario {
  public:
    explicit MFRMNovedadesUsuariosRestricciones(data::Session& s);

    ui::Frame& SFRMUsuario;
    ui::Label& MLBLUenUsuario;
    ui::IntegerBox& FPLIUenUsuario;
    ui::TextBox& FTXTDescripcionUenUsuario;
    ui::Label& MLBLUsuario;
    ui::TextBox& FTXTUsuario;
    ui::ComboBox& MDBCUsuarios;
    ui::Frame& SFRMEntidad;
    ui::Label& MLBLTipoEntidad;
    ui::ComboBox& MCBXTipoEntidad;
    ui::Label& MLBLEntidad;
    ui::TextBox& FTXTCampo1Entidad;
    ui::Label& MLBLCampo2Entidad;
    ui::TextBox& FTXTCampo2Entidad;
    ui::Label& MLBLCampo3Entidad;
    ui::TextBox& FTXTCampo3Entidad;
    ui::Label& MLBLCampo4Entidad;
    ui::TextBox& FTXTCampo4Entidad;
    ui::Label& MLBLSubsistema;
    ui::ComboBox& MDBCNombreSubsistema;
    ui::Label& MLBLDescripcionEntidad;
    ui::TextBox& FTXTDescripcionEntidad;
    ui::Label& MLBLTipoEntidad7;
    ui::Frame& SFRMOperacion;
    ui::OptionButton& SOPTOperacionAlta;
    ui::OptionButton& SOPTOperacionBaja;
    ui::OptionButton& SOPTOperacionModificacion;
    ui::OptionButton& SOPTOperacionConsulta;
    ui::OptionButton& SOPTOperacionTodas;
    ui::Frame& SFRMHabilita;
    ui::OptionButton& SOPTHabilitaSi;
    ui::OptionButton& SOPTHabilitaNo;
    ui::Image& MPICVerde;
    ui::Image& MPICRojo;
    ui::Frame& SFRMBotones;
    ui::Button& SCMDGrabar;
    ui::Button& SCMDSalir;

    bool PrimeraActivacion = false;
    std::string LOC_TipoEntidad;

    // The entity type chosen in the list ("" when none).
    std::string TipoEntidadElegido() const;

  private:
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
    std::optional<Fila> LeerRegistro();
    bool MostrarRegistro(const Fila& f);
    void FPLIUenUsuario_Validate(bool& cancelar);
    void MDBCUsuarios_Validate(bool& cancelar);
    void FTXTCampo1Entidad_Validate(bool& cancelar);
    void FTXTCampo2Entidad_Validate(bool& cancelar);
    void MostrarPictures();
    void SCMDGrabar_Click();
    bool ValidarDatos();
    bool Advertir(const std::string& texto, ui::Control& foco);
    bool EjecutarOperacion(const Fila& f);
    Fila Recolectar();
    void Cerrar();

    data::Session& s_;
    std::string modo_, modoAnterior_;
    std::vector<std::string> codigosTipo_;
    bool grabando_ = false;
    bool cargando_ = false;
};

}  // namespace permisos
