#pragma once
// "Backup de los Datos": saves the company database into <GLO_Path>/Backup, in full (the database
// image or the server's dump, "<name>.dat") or, for the user "SUPERVISOR" only, as data only (each
// table to a text file, packed into "<name>.zip"); optionally copied to another folder afterwards.
// Each attempt writes an audit row. The main menu sets PrimeraActivacion, NombrePorDia and
// InicioDirecto, shows it modally and reads SeHizo.
#include "data/Session.h"
#include "platform/ui/Ui.h"

#include <chrono>
#include <filesystem>
#include <string>

namespace admin {

class MFRMBackup : public ui::Form {
  public:
    explicit MFRMBackup(data::Session& s);

    ui::Frame& SFRMOpciones = add<ui::Frame>("SFRMOpciones");
    ui::OptionButton& MOPTCompleto = addTo<ui::OptionButton>(SFRMOpciones, "MOPTCompleto");
    ui::OptionButton& MOPTSoloDatos = addTo<ui::OptionButton>(SFRMOpciones, "MOPTSoloDatos");
    ui::Label& MLBLFase = add<ui::Label>("MLBLFase");
    ui::Label& MLBLDescripcion = add<ui::Label>("MLBLDescripcion");
    ui::ProgressBar& MPBRTabla = add<ui::ProgressBar>("MPBRTabla");
    ui::CheckBox& MCHKResguardar = add<ui::CheckBox>("MCHKResguardar");
    ui::DriveListBox& MDRLDrive = add<ui::DriveListBox>("MDRLDrive");
    ui::DirListBox& MDLBCarpeta = add<ui::DirListBox>("MDLBCarpeta");
    ui::FileListBox& MFILArchivos = add<ui::FileListBox>("MFILArchivos");
    ui::Button& SCMDComenzar = add<ui::Button>("SCMDComenzar");
    ui::Button& SCMDCancelar = add<ui::Button>("SCMDCancelar");

    bool PrimeraActivacion = false;
    bool NombrePorDia = false;   // name by UEN and day; otherwise "Backup"
    bool InicioDirecto = false;  // start at once on activation
    bool SeHizo = false;         // a backup was made, or the user cancelled

    // Where Sistema.ini is read from (the program folder; tests give their own).
    std::filesystem::path CarpetaPrograma;

    // The backup folder <GLO_Path>/Backup.
    std::filesystem::path carpeta() const { return carpeta_; }
    std::chrono::milliseconds demora() const { return demora_; }

  private:
    void Form_Load();
    void Form_Activate();
    void SCMDComenzar_Click();
    void SCMDCancelar_Click();
    void MDRLDrive_Change();
    void MCHKResguardar_Click();
    void Form_Unload();

    // Each makes its backup; true when done. `tabla` gets the audit subject.
    bool BackupSoloDatos(const std::string& nombre, std::string& tabla);
    bool BackupCompleto(const std::string& nombre, std::string& tabla);
    void Fase(const std::string& fase, const std::string& descripcion);
    void Resguardar(const std::filesystem::path& archivo, const std::string& fase);
    void GrabarAuditoriaBackup(const std::string& tabla);

    data::Session& s_;
    std::filesystem::path carpeta_;
    std::chrono::milliseconds demora_{1000};
    bool listo_ = true;  // blocks a second start while a data-only backup runs
};

}  // namespace admin
