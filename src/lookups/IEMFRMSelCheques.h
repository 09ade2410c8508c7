#pragma once
// "Selección de Cheques / Cupones": the cheques and card coupons of IEDOCUMENTOS that match the
// filters, any number of them marked and handed back at once. The canje's portfolio button, the value
// transfer's (outgoing and incoming values) and the bank deposit's open it by name, in selection mode:
//
//   forms::Apertura a{s, "IEMFRMSelCheques"};
//   a.propiedades = {{"FI_ClaseValor", byte(0)}, {"paruen", 0}, {"codigobanco", 0},
//                    {"clasecheque", -1}, {"origencheque", 0}, {"parestado", byte(1)},
//                    {"ParFechaHasta", ""}, {"parmoneda", 0}, {"FB_clasecuentaBCT", byte(0)}};
//   forms::AbrirFormulario(a);
//   for (int n : forms::FilasElegidas(a.resultado["filseleccionada"].toText()))
//       ... a.resultado[std::to_string(n) + ".DOC_NUMERODOC"] ...
//
// It is the cheque lookup's filter dialog (AyudaCheques, MFRMAyuCheques.h) with the due date in the
// date range, no state context but a state (`parestado`) and a currency (`parmoneda`), the bank and
// currency names joined into the query (a document whose bank or currency has no row is not listed),
// the delivered text inside the name of who delivered it (origin "Terceros") or whom it went to
// ("Propio"), in capitals as the names are stored, and only with an origin chosen; and the value
// classes the receiving bank account admits (`FB_clasecuentaBCT`, "Valor no Permitido").
//
// The grid holds the whole result, grid row i = position i; column 1 holds the mark ("x"). A click
// on a row or Enter toggles its mark, except the first click on a row below row 1 after a load (the
// click that brought the focus and with it the load); every load clears the marks. "Sel. &Todo"
// inverts every mark and selects. The form writes nothing and locks nothing: each caller locks what
// it takes.
#include "forms/Aperturas.h"
#include "lookups/MFRMAyuCheques.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace lookups {

// Whether a receiving bank account of class `claseCuenta` admits the value class: 1 or 2 the values
// 1, 2, 10, 11 and 12; 11 and 12 only their own class; 90 none; any other class every value.
bool ClaseValorAdmitida(std::uint8_t claseCuenta, int claseValor);

class IEMFRMSelCheques : public AyudaCheques {
  public:
    explicit IEMFRMSelCheques(data::Session& s);
    bool AsignarPropiedad(std::string_view nombre, const db::Value& valor) override;

    // ---- in (`paruen` is the UEN of entry, AyudaCheques::Sucursal)
    std::uint8_t parestado = 0;  // 0: any state
    std::string ParFechaHasta;   // "DDMMAAAA": the due dates up to it, shown and locked
    std::int16_t parmoneda = 0;  // 0: any currency
    std::uint8_t FB_clasecuentaBCT = 0;
    // ---- out
    std::string filseleccionada;

    ui::IntegerBox& FintUenCheque = FintSucursal;
    ui::TextBox& FtxtUenNombre = FtxtSucNombre;
    ui::Button& ScmdSeleccionarTodo = addTo<ui::Button>(SFRMFondo, "ScmdSeleccionarTodo");
    ui::Button& SCMDSalir = SCMDCerrar;
    ui::Grid& Ssprtabla = grilla;
    std::unique_ptr<ResultadoAyuda>& GR_Det_Cheques = GR_Det;

    bool ValidarCampo(int numero, ui::Control& campo, const std::string& etiqueta) override;
    void SCMDSeleccionar_Click();
    void ScmdSeleccionarTodo_Click();

  protected:
    ConsultaAyuda Consulta() override;
    void Presets() override;
    void DespuesDeCargar() override;
    std::string TextoCelda(int columna, const ColumnaAyuda& col) override;

  private:
    void ElegirFila() override;
    void Ssprtabla_Click(int columna, int fila);
    // Toggles the mark of a row: "x" unless it holds one.
    void Ssprtabla_LlenarCelda(int fila);
    // Armed by each load: the next click below row 1 is the one that brought the focus.
    bool guardaClick_ = false;
};

// The opener of the registry: `filseleccionada` and each chosen row's columns ("<row>.<COLUMN>").
void AbrirSelCheques(forms::Apertura& a);

}  // namespace lookups
