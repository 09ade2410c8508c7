#pragma once
// The current-account grid form, written once for the analytic query, the VAT adjustment list and the
// selection dialogs: a header of filters (the account with its lookup, the grouping list, a
// from-date, the currency frame with its rate), one read-only grid `Ssprtabla` over one result set,
// filled a page at a time as the user scrolls, and "Salir".
//
// A form derives from it, adds its own controls and buttons, and states its query (`AbrirConsulta`,
// every header filter), its cells (`LlenarCelda` from the current row of PR_Det_CtaCte) and, where it
// has more, its reload (`Recargar`) and its presets (`AlActivar`). The grid reloads each time it gets
// the focus while the header is valid (a document opened from it reloads it when it closes), keeping
// its page position unless a filter reset it. Nothing here writes to the database.
#include "accounts/analytic/ImportesCuota.h"
#include "data/Session.h"
#include "forms/DefinicionTabla.h"
#include "forms/Libreria.h"
#include "forms/ResultadoGrilla.h"
#include "platform/db/RecordSet.h"
#include "platform/ui/Control.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Lists.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace accounts {

struct PaginaGrilla;

// A stored column as the grid cells show it: its text, "" when null; a stored date as "yyyymmdd".
inline std::string TextoCampo(const db::Value& v) {
    return v.toText();
}
inline std::string FechaCampo(const db::Value& v) {
    return v.isNull() ? std::string() : v.toDate().yyyymmdd();
}

class GrillaCtaCte : public forms::Formulario {
  public:
    // The balance boxes: pale green, pale pink when negative.
    static constexpr ui::Color kSaldoPositivo = ui::rgb(219, 244, 228);
    static constexpr ui::Color kSaldoNegativo = ui::rgb(244, 219, 224);

    GrillaCtaCte(data::Session& s, std::string nombre, std::string subArea, int filasPagina, int columnas);
    ~GrillaCtaCte() override;

    std::uint8_t Action = 0;
    bool primeractivacion = false;
    // What an opener sets before showing it: the account (fixed when all of it is given) and the
    // from-date ("yyyymmdd"; a dialog that offers a date hands the chosen one back here).
    std::int16_t FI_UenCuenta = 0;
    std::int32_t FI_CodigoCuenta = 0;
    std::string FI_NombreCuenta;
    std::string FI_FechaDesde;

    // ---- the header
    ui::Frame& SfrmFondo = add<ui::Frame>("SfrmFondo");
    ui::Label& MLBLCuenta = addTo<ui::Label>(SfrmFondo, "MLBLCuenta");
    ui::IntegerBox& FintUenCuenta = addTo<ui::IntegerBox>(SfrmFondo, "FintUenCuenta");
    ui::IntegerBox& FintCodigoCuenta = addTo<ui::IntegerBox>(SfrmFondo, "FintCodigoCuenta");
    ui::Button& ScmdAyuCuenta = addTo<ui::Button>(SfrmFondo, "ScmdAyuCuenta");
    ui::TextBox& FtxtNombreCuenta = addTo<ui::TextBox>(SfrmFondo, "FtxtNombreCuenta");
    ui::Label& MLBLAgrupacion = addTo<ui::Label>(SfrmFondo, "MLBLAgrupacion");
    ui::ComboBox& McboAgrupacion = addTo<ui::ComboBox>(SfrmFondo, "McboAgrupacion");
    ui::Label& MLBLFechaDesde = addTo<ui::Label>(SfrmFondo, "MLBLFechaDesde");
    ui::MaskBox& FmskFechaDesde = addTo<ui::MaskBox>(SfrmFondo, "FmskFechaDesde", "##/##/####");
    ui::Frame& SfrmMoneda = addTo<ui::Frame>(SfrmFondo, "SfrmMoneda");
    ui::OptionButton& SOPTPesos = addTo<ui::OptionButton>(SfrmMoneda, "SOPTPesos");
    ui::OptionButton& SOPTSoloPesos = addTo<ui::OptionButton>(SfrmMoneda, "SOPTSoloPesos");
    ui::OptionButton& SOPTDolares = addTo<ui::OptionButton>(SfrmMoneda, "SOPTDolares");
    ui::CheckBox& SchkCambioOriginal = addTo<ui::CheckBox>(SfrmMoneda, "SchkCambioOriginal");
    ui::Label& MLBLCambio = addTo<ui::Label>(SfrmMoneda, "MLBLCambio");
    ui::DecimalBox& FdblCambio = addTo<ui::DecimalBox>(SfrmMoneda, "FdblCambio", 4);
    ui::Button& ScmdCambios = addTo<ui::Button>(SfrmMoneda, "ScmdCambios");
    ui::Grid& Ssprtabla = addTo<ui::Grid>(SfrmFondo, "Ssprtabla");
    ui::Button& ScmdSalir = add<ui::Button>("ScmdSalir");

    // ---- the template's procedures, by their names
    bool ValidarCampo(int campo, ui::Control& control, const std::string& etiqueta);
    void CargarAgrupaciones();
    void ConsultarCuenta(int modo, ui::TextBox* nombre);
    void Ssprtabla_Definir();
    void Ssprtabla_LlenarSpread(bool reposicionar);
    void Ssprtabla_TopChange(int anterior, int nueva);
    void Ssprtabla_LlenarFila(int fila);
    void CerrarConsultas();
    void LimpiarClaves();

    // The grid's rows; nullptr before the first load. Stands on the highlighted row.
    forms::ResultadoRecordSet* PR_Det_CtaCte() const {
        return dynamic_cast<forms::ResultadoRecordSet*>(detalle_.get());
    }
    // The same rows whichever way the form reads them (in memory or a page at a time).
    forms::ResultadoGrilla* Resultado() const { return detalle_.get(); }
    // The current row of the grid's rows as a record set standing on it; nullptr when none.
    const db::RecordSet* FilaDetalle() const;
    int CantidadRegistros() const { return cantidad_; }
    // Grid rows written since the form opened (each row of a page counts once per write).
    int FilasLlenadas = 0;
    forms::DefinicionTabla* tabla() const;
    // The grid reloads on focus (the header is valid).
    bool Activa() const;

    ModoMoneda Modo() const;
    OpcionesMoneda Opciones() const;
    std::int16_t MonedaPesos() const;
    std::int16_t MonedaDolares() const;
    // The grouping chosen (0: "Todas" or none).
    std::int32_t AgrupacionElegida() const;
    // The from-date typed, as "yyyymmdd"; "" when none.
    std::string FechaDesde();

  protected:
    // Whether the account in the boxes is the one their check read (the one the grid lists).
    bool CuentaVerificada() const;
    // Ssprtabla_AbrirConsulta with every header filter.
    virtual db::RecordSet AbrirConsulta() = 0;
    // The grid's rows: by default the whole of AbrirConsulta in memory; a form with many rows may
    // read them a page at a time.
    virtual std::unique_ptr<forms::ResultadoGrilla> AbrirResultado();
    // One cell of grid row `fila` from the current row of the result set.
    virtual void LlenarCelda(int fila, int columna, const db::RecordSet& rs) = 0;
    // What the grid's focus runs while the header is valid.
    virtual void Recargar() { Ssprtabla_LlenarSpread(true); }
    // The caller's presets, after the template's first activation.
    virtual void AlActivar() {}
    // A double click on data row `fila` or Enter in the grid; the template does nothing.
    virtual void AbrirFila(int /*fila*/) {}
    // The account check of field 2: the restriction's operation letter, and whether a secure account
    // asks for its authorisation.
    virtual std::string LetraRestriccion() const { return "C"; }
    virtual bool AutorizaCuentaSegura() const { return true; }
    // Whether a UEN or account typed as "0" opens the account lookup instead of being checked.
    virtual bool CeroAbreAyudaCuenta() const { return true; }
    void HabilitarAgrupaciones();
    // Whether an account field's check is skipped as its focus leaves (CMCancelLostFocus with the
    // lookup and Salir as exits). Leaving for the lookup only puts the check off: it runs when the
    // focus goes on from the lookup button to another control without a lookup choice, so that an
    // account typed and tabbed past "..." is checked and loaded all the same.
    bool SaleSinVerificar(ui::IntegerBox& campo);
    bool Rechazar(ui::Control& c, const std::string& mensaje);
    void SetActiva(bool on);

    void EscribirCelda(int fila, int columna, const std::string& valor, bool blanquearCero = false,
                       const std::string& formato = "");
    // An instalment's debit, credit, cancelled mark ("1"/"0") and balance, in four columns from
    // `columnaDebe` on.
    void EscribirImportes(int fila, int columnaDebe, const ImportesCuota& i);
    static void PintarSaldo(ui::DecimalBox& caja, db::Currency saldo);
    // The grid's headings and widths (0: the column takes what the others leave); the `fechas`
    // columns show their stored yyyymmdd as dd/mm/yyyy, the `importes` ones two decimals to the
    // right; the rest are plain text.
    void DefinirColumnas(std::initializer_list<const char*> cabeceras, std::initializer_list<double> anchos,
                         std::initializer_list<int> fechas, std::initializer_list<int> importes);
    // Balance boxes: shown only, out of the tab order.
    static void CajasSaldo(std::initializer_list<ui::DecimalBox*> cajas);
    // The account an opener passed, when it passed all of it: shown, not to be changed, and the grid
    // free to reload on its focus.
    void FijarCuentaRecibida();
    // The properties by name of a form opened with an account: Action, primeractivacion, the account
    // and the from-date; false for any other name.
    bool AsignarPropiedadCuenta(std::string_view nombre, const db::Value& valor);
    // The selection dialogs hold every row at once: opens AbrirConsulta into PR_Det_CtaCte (the
    // previous one closed) and gives its row count.
    int AbrirDetalle();
    data::Session& s_;

  private:
    void Form_Activate();
    void Form_KeyDown(int& keyCode, int shift);
    void CuentaPerdioFoco(ui::IntegerBox& campo, int numero, const char* etiqueta);
    void CampoPerdioFoco(ui::Control& campo, int numero, const char* etiqueta);
    void ScmdAyuCuenta_Click();
    void ScmdAyuCuenta_LostFocus();
    void McboAgrupacion_GotFocus();
    void OpcionMoneda_LostFocus(ui::OptionButton& opcion);
    void SchkCambioOriginal_Cambio();
    void ScmdCambios_Click();
    void Ssprtabla_GotFocus();
    void Ssprtabla_KeyDown(int& keyCode, int shift);
    void Ssprtabla_DblClick(int columna, int fila);
    PaginaGrilla Paginado();
    void SeleccionarTodas();

    std::string subArea_;
    int filasPagina_;
    std::unique_ptr<forms::ResultadoGrilla> detalle_;
    std::optional<db::RecordSet> cuenta_;
    ui::IntegerBox* cuentaPendiente_ = nullptr;  // the account field whose check waits (SaleSinVerificar)
    int cantidad_ = 0;
    bool activa_ = false;  // before the registry entry exists
};

}  // namespace accounts
