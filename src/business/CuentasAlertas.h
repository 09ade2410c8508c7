#pragma once
// Checks on the account master and the customer alerts: a blocked account refused, the change of
// the account typed in a pair of fields, the own farms of an account, the value-class combo, and
// five notices for marked accounts, each written to the audit log; the supplier of the account
// dictionary; and the positioning call of the catalogue browse grids.
#include "data/Session.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace forms {
class ResultadoGrilla;
}  // namespace forms
namespace ui {
class ComboBox;
class Control;
class Grid;
}  // namespace ui

namespace business {

// True = blocked ("La cuenta esta bloqueada." shown). A missing account or a null flag is not blocked.
bool VerificarCuentaBloqueada(data::Session& s, std::int16_t uen, std::int32_t cuenta);
// True when the UEN (and account) typed differ from those kept in the controls' tags, which then
// keep the new key.
bool DetectarCambioCuenta(ui::Control& uen, ui::Control* cuenta);
bool TieneExplotacionesPropias(data::Session& s, std::int16_t uen, std::int32_t cuenta);
// "Todos..." and every classifier for a user cleared for secure accounts or when no classifier is
// reserved (negative); otherwise only the classifiers above 0. The first item is selected.
void LlenarComboClasificador(data::Session& s, ui::ComboBox& combo);
// A blank item, then the machine operators ('8') or grain samplers ('7') of the user UEN (and of
// the user, when named); selects the user when `seleccionar` is not 0.
std::string LlenarComboMaquinistas(data::Session& s, std::int16_t uenUsuario, const std::string& usuario,
                                   ui::ComboBox& combo, std::int16_t seleccionar = 0);
std::string LlenarComboCaladores(data::Session& s, std::int16_t uenUsuario, const std::string& usuario,
                                 ui::ComboBox& combo, std::int16_t seleccionar = 0);
// A blank item, then every value class; selects the class asked for when `seleccionar` is not 0.
std::string LlenarComboClasesValores(data::Session& s, std::int32_t claseValor, ui::ComboBox& combo,
                                     std::int16_t seleccionar = 0);

// The supplier of the account dictionary: one row with the number of category 'C' entries that name
// a supplier account (CANTIDAD) and the greatest DMA_CODIGOUENPROV, DMA_CODIGOPROV and MAE_RAZONSOCIAL
// among them, in `rs`; True when CANTIDAD is 1 or more. Read errors reach the caller.
bool ObtenerProveedorDiccionario(data::Session& s, db::RecordSet& rs);

// The tax-roll groups of a CUIT: DN 70/07 perception and retention, DN 42/12 retention, DN 939/13
// perception and retention. The selector ("DN7007Per", "DN7007Ret", "DN4212", "DN93913Per",
// "DN93913Ret" or "Todos") names the rolls read; a roll read gives -1 when the CUIT is not on it,
// the others stay 0.
struct GruposPadron {
    std::int16_t DN7007Per = 0, DN7007Ret = 0, DN4212 = 0, DN93913Per = 0, DN93913Ret = 0;
};
void ObtenerGruposPadron(data::Session& s, const std::string& cuit, const std::string& padron,
                         GruposPadron& grupos);

// One key of the row a browse grid is asked to show: its value and the grid column that holds it.
struct ClaveGrilla {
    db::Value valor;
    int columna = 0;
};
// The catalogue browse grids call it after each search with the grid, its result set and up to
// seven keys. The grid keeps the row it shows (the search already chose it): nothing changes.
void PosicionarGrilla(ui::Grid& grilla, forms::ResultadoGrilla* datos,
                      const std::vector<ClaveGrilla>& claves = {});

// Where the services-in-kilos alert applies: the plant's context and the installation switch.
struct OpcionesAlertas {
    std::string contextoPlanta = "PLANTA";
    bool AvisoCobroServiciosConKilos = false;
};
// True also when it did not alert.
bool AlertaCobroServiciosConKilos(data::Session& s, const OpcionesAlertas& op, std::string_view contexto,
                                  std::int16_t uen, std::int32_t cuenta);
// With behaviour option 123 of the installation's UEN at "1" and the account's mark.
bool AlertaMorosidad(data::Session& s, std::string_view contexto, std::int16_t uen, std::int32_t cuenta);
bool AlertaGestionAnticipada(data::Session& s, std::string_view contexto, std::int16_t uen,
                             std::int32_t cuenta);
bool AlertaConsultarCobroKilos(data::Session& s, std::string_view contexto, std::int16_t uen,
                               std::int32_t cuenta);
bool AlertaCobroKilosObligado(data::Session& s, std::string_view contexto, std::int16_t uen,
                              std::int32_t cuenta);

}  // namespace business
