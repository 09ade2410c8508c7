#pragma once
// What the three roll-import forms share (MFRMDn7007ActualizacionAlicuota, MFRMDn4212, MFRMDn93913CABA):
// the file list of <GLO_Path>/Importaciones, the chosen file and its creation date, the run of an
// update (the button, the pointer, the messages by stage, the summary and the listing of the accounts
// changed when a counter is not 0) and closing after it. Each form gives its own checks, roll and
// texts.
#include "data/Session.h"
#include "platform/ui/Ui.h"
#include "vouchers/tax_rolls/ActualizacionPadron.h"

#include <string>

namespace vouchers {

class FormularioPadron : public ui::Form {
  public:
    FormularioPadron(data::Session& s, const std::string& nombre);

    ui::Frame& SFRMBotones = add<ui::Frame>("SFRMBotones");
    ui::Button& SCMDAceptar = addTo<ui::Button>(SFRMBotones, "SCMDAceptar");
    ui::Button& SCMDSalir = addTo<ui::Button>(SFRMBotones, "SCMDSalir");
    ui::Frame& SFRMDatosListados = add<ui::Frame>("SFRMDatosListados");
    ui::Label& MLBLArchivo = addTo<ui::Label>(SFRMDatosListados, "MLBLArchivo");
    ui::TextBox& FTXTArchivo = addTo<ui::TextBox>(SFRMDatosListados, "FTXTArchivo");
    ui::FileListBox& MFILArchivos = addTo<ui::FileListBox>(SFRMDatosListados, "MFILArchivos");
    ui::DriveListBox& MDRLDrive = addTo<ui::DriveListBox>(SFRMDatosListados, "MDRLDrive");
    ui::DirListBox& MDLBCarpeta = addTo<ui::DirListBox>(SFRMDatosListados, "MDLBCarpeta");
    ui::Label& MLBLActualizar = addTo<ui::Label>(SFRMDatosListados, "MLBLActualizar");
    ui::TextBox& FTXTRegistros = addTo<ui::TextBox>(SFRMDatosListados, "FTXTRegistros");
    ui::ProgressBar& MPGBProgreso = addTo<ui::ProgressBar>(SFRMDatosListados, "MPGBProgreso");
    ui::Label& MLBLGenerando = addTo<ui::Label>(SFRMDatosListados, "MLBLGenerando");
    ui::Label& MLBLRegistro = addTo<ui::Label>(SFRMDatosListados, "MLBLRegistro");

    bool PrimeraActivacion = false;
    std::string LOC_ArchivoPadron;  // the chosen file's name without its folder
    std::int32_t LOC_CuentasProcesadas = 0;
    std::int32_t LOC_CuentasSinRegistro = 0;
    // The roll database's name when option 137 is "1" (tests give their own).
    std::string BaseDatosPadrones = "Padrones";

    void SalirActualizacion();

  protected:
    // A company flag of GLO_EmpresaIE, trimmed ("" when the row or the column is missing).
    std::string DatoEmpresa(const char* columna) const;
    // The folder the file list shows.
    std::string carpetaImportaciones() const;
    // The file list's click: the chosen path, and its question (with the creation date or not).
    void MFILArchivos_Click(bool conFecha);
    virtual bool ValidarDatosActualizacion() = 0;
    virtual TipoActualizacion tipo() const = 0;
    // The audit row's text before " (processed/not in roll)".
    virtual std::string informacionAuditoria() const = 0;
    // The boxes of a failure before the comparison and during it.
    virtual std::string mensajeIncorporacion() const = 0;
    virtual std::string mensajeProceso() const { return "No se pudo procesar la información del archivo."; }
    void SCMDAceptar_Click();
    data::Session& s_;

  private:
    void mostrarListado();
};

}  // namespace vouchers
