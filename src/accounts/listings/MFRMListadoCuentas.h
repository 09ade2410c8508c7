#pragma once
// "Listados de Cuentas", the account rolls of five menu items (`Listado`): 0 the roll without own
// farms, 1 the tax roll, 2 the own-farm accounts, 4 the exemptions or CUITs about to expire, each
// previewed from its listing; 6 the export of the accounts' contact e-mails to
// Exportaciones/InfoContacto.txt under the shared folder (tab-separated, CR LF, written whole), after
// which the form closes.
#include "accounts/listings/ImpresionListados.h"
#include "accounts/listings/PanelRangoCuentas.h"
#include "data/Session.h"
#include "forms/Libreria.h"
#include "platform/ui/Control.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Lists.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace accounts {

class MFRMListadoCuentas : public forms::Formulario {
    data::Session& s_;  // first: the range panel is built with it

  public:
    explicit MFRMListadoCuentas(data::Session& s);

    PanelRangoCuentas Rango{*this, s_, PanelRangoCuentas::Estilo::Padron};
    ui::Frame& SFRMRegistro = add<ui::Frame>("SFRMRegistro");
    ui::OptionButton& MOPTInscriptoregistro = addTo<ui::OptionButton>(SFRMRegistro, "MOPTInscriptoregistro");
    ui::OptionButton& MOPTNOInscriptoregistro =
        addTo<ui::OptionButton>(SFRMRegistro, "MOPTNOInscriptoregistro");
    ui::OptionButton& MOPTRegistrotodos = addTo<ui::OptionButton>(SFRMRegistro, "MOPTRegistrotodos");
    ui::Label& MLBLCondicionIva = add<ui::Label>("MLBLCondicionIva");
    ui::ComboBox& MCBXCondicionIva = add<ui::ComboBox>("MCBXCondicionIva");
    ui::Label& MLBLClasificador = add<ui::Label>("MLBLClasificador");
    ui::ComboBox& MCBXClasificador = add<ui::ComboBox>("MCBXClasificador");
    ui::Label& MLBLResponsableDeCuenta = add<ui::Label>("MLBLResponsableDeCuenta");
    ui::ComboBox& MCBXResponsableDeCuenta = add<ui::ComboBox>("MCBXResponsableDeCuenta");
    ui::Label& MLBLMarcacionCtaCte = add<ui::Label>("MLBLMarcacionCtaCte");
    ui::ComboBox& MCBXMarcacionCtaCte = add<ui::ComboBox>("MCBXMarcacionCtaCte");
    ui::Label& MLBLPeriodo = add<ui::Label>("MLBLPeriodo");
    ui::DateBox& FPDTDesde = add<ui::DateBox>("FPDTDesde");
    ui::DateBox& FPDTHasta = add<ui::DateBox>("FPDTHasta");
    ui::Frame& SFRMOrden = add<ui::Frame>("SFRMOrden");
    ui::OptionButton& SOPTOrdencuenta = addTo<ui::OptionButton>(SFRMOrden, "SOPTOrdencuenta");
    ui::OptionButton& SOPTOrdennombre = addTo<ui::OptionButton>(SFRMOrden, "SOPTOrdennombre");
    ui::ProgressBar& MPGB = add<ui::ProgressBar>("MPGB");
    ui::Button& SCMDImprimir = add<ui::Button>("SCMDImprimir");
    ui::Button& SCMDCancelar = add<ui::Button>("SCMDCancelar");

    // ---- public members, set by the menu item before the showing
    std::int16_t Listado = 0;
    bool PrimeraActivacion = false;
    SalidaListados Salida;

    bool AsignarPropiedad(std::string_view nombre, const db::Value& valor);

    // The listing, its template and its arguments of the variant and the current selection.
    struct ListadoCuentas {
        std::string procedimiento, archivo;
        ArgumentosListado argumentos;
    };
    ListadoCuentas ArmarListado() const;
    // Where the contact export goes: Exportaciones/InfoContacto.txt under GLO_Path.
    std::filesystem::path ArchivoInfoContacto() const;
    // Writes the contact export whole (the previous file stays when it cannot); nothing with no
    // accounts. Says where the file went, or why it could not be written.
    void ExportarInfoContacto();

  private:
    void Form_Activate();
    void CargarCombosListadoCuentas();
    void MostrarControlesListado();
    void SCMDImprimir_Click();
    bool VerificarFechas();

    bool fechaValida_ = true;
};

}  // namespace accounts
