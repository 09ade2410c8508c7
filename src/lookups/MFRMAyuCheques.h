#pragma once
// "Consulta de Cheques/Cupones": the cheques and card coupons of IEDOCUMENTOS of one value class
// ("Tipo"), filtered by the UEN that took them in, the issuing bank, the cheque class ("Normal",
// "Diferido"), the origin ("Terceros", "Propio"), an issue-date range, the delivered-by name (from
// the text typed on) and a state context the caller fixes; ordered by the bank code as a number and
// the number. The documents open it by name in selection mode and read the chosen row's columns
// (every column of IEDOCUMENTOS) from the opening's `resultado`:
//
//   p.propiedades = {{"FI_ClaseValor", byte(2)}, {"Sucursal", 0}, {"codigobanco", 7},
//                    {"clasecheque", -1}, {"origencheque", 0}, {"Contexto", byte(1)}};
//
// A preset class, UEN, cheque class or origin is shown and locked (a bank only shown). The list is
// long (the whole portfolio): it is counted and read in pages, the grid writes only the rows in view
// and each written row reads its bank's name. It loads when the grid gets the focus, from the
// filters then valid: a refused filter keeps the rows until a value is accepted again.
//
// The cheque multi-selection (IEMFRMSelCheques) is built on the same filter dialog (AyudaCheques:
// the filter fields, their checks, presets and "..." buttons), the value-class list
// (LlenarComboClaseValor), the shared conditions of the query (CondicionesFiltroCheques, kOrdenCheques)
// and the cells' texts (TextoCeldaCheque).
#include "lookups/AyudaFiltros.h"
#include "platform/ui/Lists.h"

#include <cstdint>
#include <string>

namespace lookups {

// The state contexts: which states (and origins) a caller lists.
namespace contextocheques {
inline constexpr std::uint8_t Ninguno = 0;     // no condition
inline constexpr std::uint8_t Cartera = 1;     // in the portfolio (an outgoing value)
inline constexpr std::uint8_t Rechazo = 2;     // deposited or delivered (a rejection)
inline constexpr std::uint8_t Transito = 3;    // third parties' in transit (an incoming transfer)
inline constexpr std::uint8_t Rechazados = 4;  // rejected (a regularisation)
inline constexpr std::uint8_t Diferidos = 5;   // deferred third parties' held or delivered, own delivered
}  // namespace contextocheques

// The filters of one load; codes as typed (trimmed), dates "yyyymmdd", -1 / "" for a free filter.
struct FiltroCheques {
    std::uint8_t claseValor = 2;
    std::string sucursal = {};
    std::string banco = {};
    int claseCheque = -1;
    int origen = -1;
    std::string desde = {}, hasta = {};
    std::string entregado = {};
    std::uint8_t contexto = contextocheques::Ninguno;
};

// The ORDER BY of the list: the bank code as a number, then the number (unique within a class).
inline constexpr const char* kOrdenCheques = " ORDER BY CAST(DOC_EMISOR AS INTEGER), DOC_NUMERODOC";

// The conditions both cheque lists share, every value bound: the value class, the UEN, the bank, the
// cheque class, the origin and the date range on `campoFecha` (the issue or the due date).
void CondicionesFiltroCheques(ConsultaAyuda& c, const FiltroCheques& f, const char* campoFecha);
// "SELECT * FROM IEDOCUMENTOS" with the lookup's conditions: the shared ones on the issue date, the
// delivered-by name from the text on, the state context.
ConsultaAyuda CondicionesCheques(const FiltroCheques& f);
// The state context's condition, one parenthesis ANDed with the rest; nothing for 0 and unknown ones.
void CondicionContexto(ConsultaAyuda& c, std::uint8_t contexto);
// The value classes 2, 10, 11 and 12 ("  2 - CHE  "), item data the code; the item selected before
// stays selected. A failed read shows the error box and leaves the list empty.
void LlenarComboClaseValor(data::Session& s, ui::Form& form, ui::ComboBox& combo);
// The checks of the filters without a row: 1 "Tipo" (ValidarCombo, then "Dato Obligatorio"), 8 and
// 9 the class and origin (ValidarCombo), 10 and 11 the dates ("Fecha Invalida"). Others pass.
bool ValidarFiltroCheque(ui::Form& form, int numero, ui::Control& campo, const std::string& etiqueta);
// The shown text of a list column from a document's field: the state, class and origin by name,
// "" for a null or unknown value; other columns as given.
std::string TextoCeldaCheque(const std::string& campo, const db::Value& valor);

// The filter dialog of the cheque lists: "Tipo", UEN, bank, class, origin, two dates and the
// delivered-by text above the grid, checked when left (the UEN and bank as code fields, the rest by
// ValidarCampo), the caller's presets (`FI_ClaseValor`, `Sucursal`, `codigobanco`, `clasecheque`,
// `origencheque`) and the UEN and bank lookups of the "..." buttons.
class AyudaCheques : public AyudaFiltros {
  public:
    AyudaCheques(data::Session& s, const std::string& formulario, const std::string& grilla,
                 DisenoAyuda diseno);
    bool AsignarPropiedad(std::string_view nombre, const db::Value& valor) override;

    std::uint8_t FI_ClaseValor = 0;
    std::int16_t Sucursal = 0;
    std::int16_t codigobanco = 0;
    std::int16_t clasecheque = -1;
    std::int16_t origencheque = -1;

    ui::Label& MLBLClaseValor = addTo<ui::Label>(SFRMFondo, "MLBLClaseValor");
    ui::ComboBox& McboClaseValor = addTo<ui::ComboBox>(SFRMFondo, "McboClaseValor");
    ui::Label& MLBLSucursal = addTo<ui::Label>(SFRMFondo, "MLBLSucursal");
    ui::IntegerBox& FintSucursal = addTo<ui::IntegerBox>(SFRMFondo, "FintSucursal");
    ui::Button& ScmdAyuSucursal = addTo<ui::Button>(SFRMFondo, "ScmdAyuSucursal");
    ui::TextBox& FtxtSucNombre = addTo<ui::TextBox>(SFRMFondo, "FtxtSucNombre");
    ui::Label& MLBLBanco = addTo<ui::Label>(SFRMFondo, "MLBLBanco");
    ui::IntegerBox& FintBanco = addTo<ui::IntegerBox>(SFRMFondo, "FintBanco");
    ui::Button& ScmdAyuBanco = addTo<ui::Button>(SFRMFondo, "ScmdAyuBanco");
    ui::TextBox& FtxtBanco = addTo<ui::TextBox>(SFRMFondo, "FtxtBanco");
    ui::Label& MLBLClaseCheque = addTo<ui::Label>(SFRMFondo, "MLBLClaseCheque");
    ui::ComboBox& McboClaseCheque = addTo<ui::ComboBox>(SFRMFondo, "McboClaseCheque");
    ui::Label& MLBLOrigenCheque = addTo<ui::Label>(SFRMFondo, "MLBLOrigenCheque");
    ui::ComboBox& McboOrigenCheque = addTo<ui::ComboBox>(SFRMFondo, "McboOrigenCheque");
    ui::Label& MLBLFechaDesde = addTo<ui::Label>(SFRMFondo, "MLBLFechaDesde");
    ui::MaskBox& FmskFechaDesde = addTo<ui::MaskBox>(SFRMFondo, "FmskFechaDesde", "##/##/####");
    ui::Label& MLBLFechaHasta = addTo<ui::Label>(SFRMFondo, "MLBLFechaHasta");
    ui::MaskBox& FmskFechaHasta = addTo<ui::MaskBox>(SFRMFondo, "FmskFechaHasta", "##/##/####");
    ui::Label& MLBLEntregado = addTo<ui::Label>(SFRMFondo, "MLBLEntregado");
    ui::TextBox& FtxtEntregado = addTo<ui::TextBox>(SFRMFondo, "FtxtEntregado");

    // The check of a filter by its number (1, 2 UEN, 5 bank, 8, 9, 10, 11).
    virtual bool ValidarCampo(int numero, ui::Control& campo, const std::string& etiqueta);

  protected:
    using AyudaFiltros::ValidarCampo;
    std::string Orden() override { return kOrdenCheques; }
    void Presets() override;
    // The filters as they stand, the context left at none.
    FiltroCheques Filtros();
    // The amount column: two decimals with thousands separators.
    void FormatoImporte(int columna);

  private:
    void Filtro_LostFocus(int numero, ui::Control& campo, const char* etiqueta);
    void ScmdAyuSucursal_Click();
    void ScmdAyuBanco_Click();
    CampoFiltro& sucursal_;
    CampoFiltro& banco_;
};

class MFRMAyuCheques : public AyudaCheques {
  public:
    explicit MFRMAyuCheques(data::Session& s);
    bool AsignarPropiedad(std::string_view nombre, const db::Value& valor) override;

    std::uint8_t Contexto = 0;

    ui::Grid& FSPRGrillaCheques = grilla;
    std::unique_ptr<ResultadoAyuda>& GR_Det_Cheques = GR_Det;

  protected:
    ConsultaAyuda Consulta() override;
    std::string TextoCelda(int columna, const ColumnaAyuda& col) override;
    void CerrarRecordsets() override;

  private:
    db::RecordSet RsBancoFila;  // the bank of the grid row being written
};

}  // namespace lookups
