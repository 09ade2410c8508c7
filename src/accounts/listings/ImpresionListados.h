#pragma once
// What the current-account and account listing forms share: the typed argument list of a listing
// call, the preview of a listing's report, and the report output a form borrows from its caller or
// makes for itself.
#include "data/Session.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Lists.h"
#include "reports/CampoVB.h"
#include "reports/Reportes.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace accounts {

// The arguments of a listing call, in order: texts ("1") and 32-bit integers ("3").
struct ArgumentosListado {
    reports::ColeccionCampos valores;
    ArgumentosListado& texto(const std::string& t);
    ArgumentosListado& entero(std::int32_t x);
};

// The report output of a form: the caller's when given (the tests' and the menu's), else its own.
class SalidaListados {
  public:
    reports::Reportes* Reportes = nullptr;
    reports::Reportes& reportes(data::Session& s);

  private:
    std::unique_ptr<reports::Reportes> propios_;
};

// Previews `archivo` filled by the listing `procedimiento` with its typed arguments (the catalogue
// runs the call with them, never as SQL text), with the report parameters of `r` and `titulo` as its
// title. False when the request failed: the report window has said why.
bool ImprimirListadoVistaPrevia(reports::Reportes& r, const std::string& archivo,
                                const std::string& procedimiento, const reports::ColeccionCampos& valores,
                                const std::string& titulo);

// The day a date box holds; nothing when it is empty or holds no valid date.
std::optional<db::DateTime> FechaListado(const ui::DateBox& campo);

// A range as a listing's heading prints it: "1001 a 1004", the one value when both ends are equal.
std::string RangoImpreso(std::int64_t desde, std::int64_t hasta);
// A range of dates as a listing's heading prints it: "01/03/2026 a 31/03/2026", the one date when both
// are the same day; "" when a box holds no date.
std::string FechasImpresas(const ui::DateBox& desde, const ui::DateBox& hasta);
// What a listing covers, printed under its title so that the page says what it lists: each part
// "label: value", three blanks apart ("Fecha de vencimiento: 17/03/2026   U.E.N.: 1 a 99   Cuenta: 1001 a
// 1004   Agrupación: Todas"); a label that ends with a blank runs into its value ("Saldos al cierre del
// 17/03/2026"), and a part without a value is left out.
std::string AlcanceListado(const std::vector<std::pair<std::string, std::string>>& partes);
// The listing's coverage as the next report parameter: the templates declare it after their own ones.
void AgregarAlcanceListado(reports::ColeccionCampos& parametros, const std::string& alcance);

// The selected item's data of a combo; `siVacio` with nothing selected.
std::int32_t DatoElegido(const ui::ComboBox& combo, std::int32_t siVacio = 0);
// The selected item's text, "" with nothing selected.
std::string TextoElegido(const ui::ComboBox& combo);

}  // namespace accounts
