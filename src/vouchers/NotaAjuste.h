#pragma once
// What the two adjustment notes (sales MFRMVentasAjustes, purchase MFRMComprasAjustes) share of their
// screen, written once over the controls both name alike: the account, date, grouping, currency and
// rate fields read as the note's values, the locked look of a field, the account and UEN fields'
// checks with their lookups, and the rate that follows the date and the currency. Each note derives
// from NotaAjuste<itself> and states what it does otherwise:
//   kModoTrasAyudaUen      the note's mode is given back to GLO_Modo after the UEN lookup
//   kGuardaCuentaElegida   the account taken stays in GLO_CodigoElegido (otherwise the chosen-row
//                          globals are cleared after the account check)
#include "business/Monedas.h"
#include "business/journal/Comprobantes.h"
#include "platform/db/RecordSet.h"
#include "platform/ui/Ui.h"
#include "vouchers/GrabacionAjuste.h"
#include "vouchers/VencimientosAjuste.h"

#include <cstdint>
#include <string>
#include <utility>

namespace vouchers {

// An amount shown with two decimals, rounded half away from zero.
std::string DosDecimales(double importe);
// A price as the lines keep it: four decimals, halves away from zero.
std::string CuatroDecimales(double precio);

template <class Nota>
class NotaAjuste {
  public:
    // The total frame's total: the sum of its amounts.
    void SumarTotal();

  protected:
    // The note's focus helper (`Auxiliar`), made so once its form is built: the first focus goes
    // through it to the first field and it is never drawn. Its focus starts a new note, so no Tab
    // reaches it: a Tab past "&Cancelar" goes round to the first field with the note as typed.
    void prepararAuxiliar();
    // A field locked in the read-only colour, or open in white.
    static void bloquear(ui::Edit& campo, bool bloqueado);
    bool esActivo() const;
    // The focus is on its way to Salir (a field's check then lets it go).
    bool saliendo() const;
    business::ContextoMonedas contextoMonedas();
    // The note's date, the general date while the field holds none.
    db::DateTime fechaNota() const;
    std::int16_t uenCuenta() const;
    std::int32_t cuenta() const;
    std::int32_t agrupacionNota() const;
    std::int32_t monedaNota() const;
    double cotizacionNota() const;
    // The document key the session holds.
    business::ClaveDocumento claveNota() const;
    double importeCampo(const ui::DecimalBox& campo) const;
    // The instalment editor's plan was built for this total in the voucher's currency and rate (no
    // editor: no instalments were entered for it).
    bool vencimientosCoinciden(double total) const;
    void mostrarImporte(ui::DecimalBox& campo, double importe);

    // The account's row into RsCuenta; False when there is none.
    bool leerCuenta(std::int16_t uen, std::int32_t codigo);
    // The account of the fields read and shown (name, identification, document in `mascaraDni`);
    // False when it is not there or its CUIT is not valid (after the message).
    bool mostrarCuenta(const char* mascaraDni);
    // The account's postal code into RsCodigoPostal.
    void leerCodigoPostalCuenta();
    // The account's VAT condition into RsCondicionIva, shown, with whether it itemises VAT; False
    // (after `sinFila`) when the table has none.
    bool leerCondicionIvaCuenta(const char* sinFila = kSinCondicionIva);
    // The account's VAT perception rate and minimum (tax 7) into RsImpuesto; False (after
    // `sinFila`) when the table has none.
    bool leerPercepcionIvaCuenta(const char* sinFila = kSinCondicionIva);
    static constexpr const char* kSinCondicionIva = "No exite Condicion de IVA en la Tabla";
    // The document key of the fields into the session (the type as the note set it).
    void tomarClaveFormulario();
    // What both notes' records take from the screen alike: the key, names, account's row, totals,
    // imputation grid, instalment plan and stored entry (the document each note gives its own way).
    void llenarNotaAGrabar(NotaAjusteAGrabar& a) const;
    // The ranges of the voucher and account fields, and the checks and moves of the account, the
    // currency and the observations.
    void conectarCuenta();
    void FPLICodigoUENCta_Validate(bool& cancel);
    void FPLICodigoCuenta_Validate(bool& cancel);
    // The rate of the chosen currency (the voucher code's while none is chosen) on the note's date.
    void actualizarCotizacion();
    // "&Vencimientos" once the note's totals are up to date: the instalment editor on its total.
    void abrirVencimientos(bool permiteNegativos, bool otroTotalSoloReemplaza);
    // Salir: a new note asks before its typing is discarded (while "Grabar" is enabled, or once the
    // user typed into it: a set-up that failed and disabled "Grabar" does not drop what was typed
    // without the question); the instalment editor goes with it.
    void SCMDSalir_Click();
    // Every key of the form: a character typed into a field marks the note as typed into (Enter,
    // Tab and Escape are moves), then Enter moves on as Tab.
    void teclaNota(int& tecla);
    // The user typed into the note since it started (cleared when a new note starts).
    bool tecleado_ = false;
    // The account the note took from its fields (UEN, code), read and applied; {0, 0} while none. The
    // focus passing through the account field again finds it there and leaves the note as it is:
    // its lines, taxes, groupings and instalments were typed for that account.
    std::pair<std::int16_t, std::int32_t> cuentaTomada_{};
    // A new note starts (the first, or the next one after a save cleared the form): nothing is typed
    // into it yet, so neither an Escape nor the imputation grid's Escape asks before closing it, and
    // nothing of the note before it stays in its net and totals.
    void empezarNota();
    // Escape in the imputation grid: "Cancelar" once the user typed into the note (or it is no new
    // one); a new note nothing was typed into closes without asking, as an Escape from its fields does.
    void escapeGrilla();
    // What a closed note leaves behind of its callers' properties and of the session.
    void olvidarNota();
    // F12 in the perception grid moves on to the observations, Grabar or Salir.
    void FSPRPercepciones_KeyDown(int& tecla);
    // A manual exchange-difference note names its voucher in its caption, as the note entered by
    // concepts does: "<titulo>: <denomination><sufijo>". Given when the note starts (`titulo` the add
    // mode's caption, `sufijo` the exchange-difference words after it); the denomination joins it
    // as soon as the voucher's book is loaded (`nombrarComprobanteEnTitulo`, from either order).
    void titularNotaManual(const std::string& titulo, const std::string& sufijo);
    void nombrarComprobanteEnTitulo();

  private:
    std::string tituloManual_, sufijoManual_;  // empty: no manual note
    // The note closes with nothing of it left: its instalment editor, the status-bar rate, its
    // stored row; GLO_Respuesta False.
    void cerrarNota();
    Nota& nota() { return static_cast<Nota&>(*this); }
    const Nota& nota() const { return static_cast<const Nota&>(*this); }
};

}  // namespace vouchers
