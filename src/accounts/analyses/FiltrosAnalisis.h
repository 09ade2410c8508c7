#pragma once
// What the ageing, the projection and the numerals share besides their SQL: the UEN field with its
// name or lookup, the seller combo, the current-account closing date, the historic statement of
// one account (opened by name through the form registry) and the reading of number fields.
#include "accounts/browse/LectorGrillaMaestroCuentas.h"
#include "data/Session.h"
#include "forms/Aperturas.h"
#include "platform/db/Value.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace ui {
class ComboBox;
class Form;
class IntegerBox;
class TextBox;
}  // namespace ui

namespace accounts {

inline constexpr const char* kTodasLasUen = "Todas las Uen";

// The number a field holds (0 when empty or not a number).
std::int32_t NumeroCampo(const std::string& texto);

// Leaving the UEN field: 0 shows "Todas las Uen", a UEN that exists its name; one that does not
// opens the UEN lookup MFRMGrillaUen (GLO_Modo "S") and takes its Numerouen and NombreUen.
void MostrarUenFiltro(data::Session& s, ui::Form& llamador, ui::IntegerBox& uen, ui::TextBox& nombre);
// The UEN field as a form opens: the session's UEN filter (GLO_FiltroUen) with its name, or 0 and
// "Todas las Uen" without one.
void MostrarUenFiltroInicial(data::Session& s, ui::Form& llamador, ui::IntegerBox& uen, ui::TextBox& nombre);

// The sellers and account managers of a responsible combo: (UEN, code) of its items from the third
// on, in their order; each item's data is its place here.
using ListaResponsables = std::vector<std::pair<std::int16_t, std::int32_t>>;

// "Todos...", "Sin Asignar", then each seller and account manager (accounts::TextoResponsable), with
// "Todos..." selected. The UEN and code travel beside the text, not read back from it, so that a code
// wider than the text's four digits still filters on the whole code.
ListaResponsables LlenarComboResponsables(data::Session& s, ui::ComboBox& combo);

// The combo's choice: index 0 every account, 1 those without a seller, a seller's item its UEN and code.
struct ResponsableElegido {
    FiltroResponsable filtro = FiltroResponsable::Todos;
    std::int16_t uen = 0;
    std::int32_t codigo = 0;
};
ResponsableElegido LeerResponsableElegido(const ui::ComboBox& combo, const ListaResponsables& lista);

// PAR_CIERRECTASCTES of the general parameter row; nullopt when it has none.
std::optional<db::DateTime> LeerFechaCierreCtasCtes(data::Session& s);

// The historic statement by due date of one account (MFRMVercuentacorriente, GLO_Modo "h", or "H"
// to print it): the
// account into GLO_UenElegida, GLO_CodigoElegido and GLO_NombreElegido, PrimeraActivacion, VencEmi
// "V" and the caller's properties, shown modally and unloaded. False when it is not available.
bool AbrirResumenHistorico(data::Session& s, ui::Form& llamador, std::int16_t uen, std::int32_t codigo,
                           const std::string& nombre, std::vector<forms::PropiedadApertura> propiedades,
                           const std::string& modo = "h");

}  // namespace accounts
