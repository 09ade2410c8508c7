#pragma once
// The table of open forms that use the library: one entry per form with its tab control, its two
// validation flags, its tabs (with the TabIndex range each holds), its grid areas (with their
// table definitions) and its controls in tab order. Forms register on their first activation,
// keep their slot in `fare`, and release their entry when they close; forms are modal, so the
// table is a stack.
#include "forms/DefinicionTabla.h"
#include "forms/Libreria.h"
#include "platform/db/RecordSet.h"
#include "platform/ui/Control.h"
#include "platform/ui/Form.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace forms {

struct Solapa {
    bool Cargada = false;
    std::int16_t PrimerTabIndex = 0;
    std::int16_t UltimoTabIndex = 0;
    std::shared_ptr<db::RecordSet> RecordsetDAO;
    std::shared_ptr<db::RecordSet> ResultsetRDO;
    std::vector<std::string> Claves;
    DefinicionTabla Tabla;
};
using ListaSolapas = std::vector<Solapa>;  // tab n is element n-1
// The tab list of forms without tabs.
inline const ListaSolapas SolapasVacias{};

struct SubArea {
    std::string Nombre;  // "SAR_SPRSUC": for reference; areas are addressed by number
    std::shared_ptr<db::RecordSet> RecordsetDAO;
    std::shared_ptr<db::RecordSet> ResultsetRDO;
    std::vector<std::string> Claves;
    DefinicionTabla Tabla;
};

struct RegistroFormulario {
    std::string NombreFormulario;
    ui::Form* Formulario = nullptr;
    ui::TabControl* ControlSolapas = nullptr;
    bool EstadoError = false;
    bool EstadoEsc = false;
    ListaSolapas Solapas;
    std::vector<SubArea> SubAreas;
    std::vector<ui::Control*> Controles;  // tab-stop input controls in ascending TabIndex

    std::int16_t CantidadSolapas() const { return static_cast<std::int16_t>(Solapas.size()); }
    std::int16_t CantidadSubAreas() const { return static_cast<std::int16_t>(SubAreas.size()); }
    std::int16_t CantidadControles() const { return static_cast<std::int16_t>(Controles.size()); }
};

// Area kinds that address a part of a form by text.
inline constexpr const char* kAreaSolapa = "SOLAPA";
inline constexpr const char* kAreaSubArea = "SUBAREA";

// ---- registry
// Appends an entry for the form and returns its slot (also stored in `fare` of a Formulario).
std::int16_t RegistrarFormulario(ui::Form& form, ui::TabControl* controlSolapas = nullptr);
// Appends a grid area (with a cleared table definition) to the entry of the slot.
void AgregarSubArea(ui::Form& form, std::int16_t slot, const std::string& nombre);
void AgregarControlFormulario(std::int16_t slot, ui::Control& control);
// Releases the entry: only the last one, and only when its name is the form's (slot 1 alone is
// always released).
void LiberarFormulario(std::int16_t slot, ui::Form& form);
bool LiberarSolapas(ui::Host& host, ListaSolapas& solapas);
bool LiberarSubAreas(ui::Host& host, std::vector<SubArea>& areas);
bool LiberarControles(ui::Host& host, std::vector<ui::Control*>& controles);
// The first slot whose name is the form's (or `nombre` when no form is given); 0 when none.
std::int16_t BuscarFormulario(Libreria& lib, const ui::Form* form, const std::string& nombre = "");
std::string ObtenerClaveArea(Libreria& lib, const ui::Form* form, const std::string& nombre,
                             const std::string& tipoArea, int area, std::int32_t indice);
bool ObtenerRecordsetArea(Libreria& lib, const ui::Form* form, const std::string& nombre,
                          const std::string& tipoArea, int area, std::uint8_t tipoRecordset,
                          std::shared_ptr<db::RecordSet>& recordsetDAO,
                          std::shared_ptr<db::RecordSet>& resultsetRDO);

// The form's slot: `fare` of a Formulario, else the first entry with its name; 0 when none.
std::int16_t SlotFormulario(const ui::Form& form);
// The form's entry (by slot), nullptr when it has none.
RegistroFormulario* EntradaFormulario(const ui::Form& form);
// The first entry with the form's name (the one that holds its flags), nullptr when none.
RegistroFormulario* EntradaPorNombre(const ui::Form& form);
// The table definition of grid area n (from 1) of the form's entry; throws when missing.
DefinicionTabla& TablaSubArea(const ui::Form& form, int area);

// ---- tabs (tab numbers from 1; the tab control counts from 0)
// The tab list of a tab control: one entry per tab, not loaded, with the lowest and highest
// TabIndex of the input controls on its page (-1 for a page without any).
ListaSolapas ArmarListaSolapas(const ui::TabControl& controlSolapas);
bool EsSolapaCargada(ui::Host& host, int solapa, const ListaSolapas& solapas);
bool MarcarSolapaCargada(ui::Host& host, int solapa, ListaSolapas& solapas);
std::uint8_t BuscarSolapaTabIndex(const ListaSolapas& solapas, int tabIndex);
void MostrarSolapaControlActivo(ui::Form& form, ui::TabControl& controlSolapas, const ListaSolapas& solapas);
void HabilitarSolapa(ui::Form& form, ui::TabControl& controlSolapas, int solapa, const ListaSolapas& solapas);
void DeshabilitarSolapa(ui::Form& form, ui::TabControl& controlSolapas, int solapa,
                        const ListaSolapas& solapas);
bool EsSolapaDisponible(ui::Form& form, int solapa, const ui::TabControl* controlSolapas,
                        const ListaSolapas& solapas);
bool EsControlDisponible(ui::Form& form, const ui::Control& control, const ui::TabControl* controlSolapas,
                         const ListaSolapas& solapas);
void EnfocarPrimerControlSolapa(ui::Form& form, int solapa, const ListaSolapas& solapas);

// The input kinds that take part in tab and focus moves.
bool EsControlEntrada(const ui::Control& control);

// ---- window
void MostrarControlesDatos(ui::Form& form, bool visible);
void CentrarFormulario(ui::Form& form);
void EmitirPitidos(ui::Host& host, int cantidad);
void MostrarRelojArena(ui::Host& host);
// `ahora` is the time of day in seconds; the overload without it reads the clock.
bool EsTiempoCumplido(std::int32_t inicio, std::int32_t limite, ui::ProgressBar* barra, std::int32_t ahora);
bool EsTiempoCumplido(std::int32_t inicio, std::int32_t limite, ui::ProgressBar* barra = nullptr);
void PulsarBotonDesdeGrilla(ui::Form& form, int tecla, ui::Button* menos, ui::Button* punto,
                            ui::Button* enter);

}  // namespace forms
