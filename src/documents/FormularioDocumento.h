#pragma once
// What the treasury documents' forms (the receipt, the payment order) do alike around their carátula
// and their tabs: the deleted mark of a stored one, the keys Enter and Escape, the refresh of the
// caller's background frame on leaving, and the emptying of a tab's grid with the record locks its rows
// hold.
#include "data/Recordset.h"
#include "data/Session.h"
#include "forms/Aperturas.h"
#include "forms/DefinicionTabla.h"
#include "platform/ui/Control.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Lists.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace documents {

// "Eliminado el dd/mm/yyyy" for a stored carátula deleted (CAR_FECHABAJA set, not the empty date
// PAR_GEN_FECHASINI); "" otherwise, and without a row.
std::string MarcaEliminado(data::Session& s, const data::Recordset& caratula);

// The registry's opener of a document form: created on the session, the caller as its TABLA, the
// opening's properties set by name (AsignarPropiedad), shown modally and unloaded.
template <class Documento>
void AbrirDocumento(forms::Apertura& a) {
    Documento f(a.sesion);
    f.TABLA = a.llamador;
    for (const auto& [nombre, valor] : a.propiedades) f.AsignarPropiedad(nombre, valor);
    f.showModal();
    f.unload();
}

// What leaving a document does once its header and tabs are emptied: Grabar and Rehacer shown and
// enabled, the deleted mark hidden, the first tab shown, the deletion lock "CARATULAS" given back (`clave`
// cleared), the registry slot released, `cerrarCursores`, the caller's background frame refreshed and
// the form hidden.
struct SalidaDocumento {
    ui::Form& form;
    ui::Button& grabar;
    ui::Button& rehacer;
    ui::TextBox& eliminado;
    ui::TabControl& solapas;
};
void SalirDocumento(data::Session& s, const SalidaDocumento& d, std::int16_t slot, std::string& clave,
                    const std::function<void()>& cerrarCursores, ui::Form*& llamador);

// A numbered field's access to the stored carátula it is given (nullptr: the form's own state): a
// column (null without a carátula, without a row or when null), texts and dates as stored, and the
// writing of a value or an amount to the field's control.
struct CampoCaratula {
    ui::Form& form;
    data::Recordset* caratula;
    bool conCaratula() const { return caratula != nullptr; }
    db::Value columna(const char* nombre) const;
    static std::string texto(const db::Value& v);
    // "yyyymmdd", "" for null.
    static std::string fecha(const db::Value& v);
    // The stored column as text, or `sinCaratula` when no carátula is given.
    std::string deCaratula(const char* nombre, const std::string& sinCaratula) const;
    void mostrar(ui::Control* control, std::string valor, const std::string& formato = "") const;
    void importe(ui::Control* control, db::Currency monto) const;
};

// The print choice of a treasury document ("Imprime :"): a list the user picks from, never types
// into, so that every document's first click opens it; its items in order, the first one's item data
// `primerDato` and each next one's one more.
void LlenarComboImprime(ui::ComboBox& c, std::initializer_list<const char*> opciones, long primerDato);
// The print choice of a carátula document: "No Imprime", "Imprime 1 Copia" and "Imprime 2 Copias"
// with their copies as item data; `SeleccionarCopias` puts the item of `copias` in the box.
inline constexpr long kCopiasNoImprime = 0, kCopiasUna = 1;
void LlenarComboCopias(ui::ComboBox& c);
void SeleccionarCopias(ui::Form& f, ui::ComboBox& c, long copias);
// The copies of the chosen item; 0 with none chosen.
long CopiasElegidas(const ui::ComboBox& c);

// The print button of a stored carátula document: the form's permission "SCMDListar", then `durante`
// disabled under "Un momento por favor. Imprimiendo ..." while `imprimir` runs (its error shown), and
// given back with the status text cleared.
void ListarCaratula(data::Session& s, ui::Form& form, std::initializer_list<ui::Control*> durante,
                    const std::function<void()>& imprimir);
// What that button prints: the form's `caratula` and `asiento` taken from the stored header
// (`clave`, CAR_ASIENTOINGRESO; 0 without one), then with no copies only the carátula's listing copy
// removed, else `impresiones`.
void ImprimirCaratulaGuardada(data::Session& s, std::int16_t sucursal, std::int32_t clave,
                              const data::Recordset& maestro, long copias, std::int32_t& caratula,
                              std::int32_t& asiento, const std::function<void()>& impresiones);

// The window's close box leaves as the form's Salir does (`salir`), so that the registry slot and the
// locks are given back; a hidden form closes as it is.
void SalirAlCerrar(ui::Form& form, std::function<void()> salir);

// The carátula key of the document's caller by its property name (GI_Cla_CAR_SUCURSAL,
// GL_Cla_CAR_CARATULA); false for any other name.
bool AsignarClaveCaratula(const std::string& nombre, const db::Value& valor, std::int16_t& sucursal,
                          std::int32_t& caratula);

// The end of a document's first activation: the pointer and the status text back; then, unless the
// load left already (false), the first field of a new document (`enfocarNuevo`, mode 1) or Salir (modes 3
// and 4) takes the focus.
bool TerminarActivacion(ui::Form& form, std::uint8_t accion, ui::Control& salir,
                        const std::function<void()>& enfocarNuevo);

// The tab list of the form's registry entry, one tab per page of `solapas`, none loaded, each with the
// first and last TabIndex `rango` gives for it.
void InicializarSolapasDocumento(ui::Form& form, const ui::TabControl& solapas,
                                 const std::function<std::pair<std::int16_t, std::int16_t>(int n)>& rango);

// A tab's total boxes at 0.
void PonerCero(std::initializer_list<ui::DecimalBox*> cajas);
// The loaded flag of tab n in the form's registry entry (nothing without an entry).
void MarcarSolapaDocumento(ui::Form& form, int n);
bool EsSolapaCargadaDocumento(const ui::Form& form, int n);

// The form's keys: Enter moves to the next control, Escape to the previous one within the tabs.
void TeclaDocumento(ui::Form& form, ui::TabControl& solapas, int& tecla);

// Leaving: the caller's background frame ("SFRMFondo", however its form spells it) is refreshed and
// the reference dropped.
void RefrescarFondoLlamador(ui::Form*& llamador);

// The record locks the rows of a grid hold, by the hidden column that keeps each one's key, given back.
void LiberarBloqueosFilas(ui::Form& form, data::Session& s, ui::Grid& g, int columna, const char* tabla);

// The same, with the lock table chosen by each key (a current account's key of one length or another).
void LiberarBloqueosFilas(ui::Form& form, data::Session& s, ui::Grid& g, int columna,
                          const std::function<const char*(const std::string& clave)>& tabla);

// The new row of a D/C accounting grid: the accounting document (IECTBDOCCONTABLES) may allow no group
// (CTD_CTB_TE_GRUPOS 0: columns 1 and 2 locked) or no account (CTD_CTB_TE_CUENTAS 0: columns 4 and 5)
// to be typed; no row, or a null column, locks nothing.
void BloquearCeldasDocContable(ui::Form& form, ui::Grid& g, const data::Recordset& docContable);

// A tab's grid emptied for a new document: its frame and the grid enabled, every cell unlocked, the
// rows and marks cleared, `filas` rows left.
void VaciarGrillaSolapa(ui::Form& form, ui::Frame& marco, ui::Grid& g, forms::DefinicionTabla& t, int filas);

// The header boxes a new receipt or payment order fills alike, and the form's numbered field loader
// (field 1 the operator, 2 its name, 5 the branch's name, 9 the cash desk, 10 its name).
struct EncabezadoNuevo {
    ui::Form& form;
    data::Session& s;
    ui::IntegerBox& caja;
    ui::Button& ayudaCaja;
    ui::MaskBox& fechaCaja;
    ui::MaskBox& fechaIngreso;
    ui::IntegerBox& uen;
    ui::IntegerBox& moneda;
    ui::TextBox& nombreMoneda;
    ui::DecimalBox& cambio;
    ui::ComboBox& iva;
    ui::TextBox& operador;
    ui::TextBox& nombreCaja;
    ui::TextBox& nombreUen;
    data::Recordset& registroOperador;
    data::Recordset& registroTipo;
    std::function<void(int campo, ui::Control* control)> llenarCampo;
};

// A new document's operator and cash desk (locked when the operator has only one), the cash date, the
// voucher type (said when missing, and the defaults go on) and the branch.
void EncabezadoNuevoOperador(EncabezadoNuevo& e, const std::string& tipo, std::int16_t sucursal,
                             std::int16_t grupoOperador, std::int16_t codigoOperador);

// Then the entry date (the cash date), the peso currency at rate 1 locked and the IVA combo emptied
// (`llenarComboIva` fills it first). Gives the currency's code.
std::int16_t EncabezadoNuevoMoneda(EncabezadoNuevo& e, const std::function<void()>& llenarComboIva);

// The rate rule of a document's currency: the local currency (PAR_GEN_MONEDAPESOS) shows 1 in a
// disabled box; another is enabled and shows its rate (treasury::ObtenerCotizacionMoneda) on the date
// of `fecha` ("##/##/####"), the general date GLO_FechaResto while that box is empty.
void ReglaCambioMoneda(data::Session& s, ui::Form& form, ui::DecimalBox& cambio, std::int16_t moneda,
                       const ui::MaskBox& fecha);

// Mode 3 on a stored carátula: one deleted already is said, marked and kept from a second deletion
// (Grabar hidden); otherwise its lock "CARATULAS" is taken for `tarea` into `clave`. False when the
// lock is refused: the caller closes the form.
bool PrepararEliminacion(data::Session& s, ui::Form& form, const std::string& marca, ui::TextBox& eliminado,
                         ui::Button& grabar, std::int16_t sucursal, std::int32_t caratula, const char* tarea,
                         std::string& clave);

// What a stored carátula names, as a treasury document's load reads it into the form's state: its branch
// and operator (the session's where null), its voucher type (`tipoNulo` where null), code and accounting
// document, each opened into the form's lookup.
struct ReferenciasCaratula {
    std::int16_t& sucursal;
    std::int16_t& grupoOperador;
    std::int16_t& codigoOperador;
    std::string& tipo;
    std::string& codigo;
    std::string& docContable;
    data::Recordset& registroTipo;
    data::Recordset& registroCodigo;
    data::Recordset& registroDocContable;
};
enum class ReferenciaFaltante { Ninguna, Tipo, Codigo, DocContable };
// Reads them in that order and stops at the first missing one, said ("Tipo de Comprobante Inexistente: ",
// "Codigo de Comprobante Inexistente: ", "Documento Contable Inexistente: " and the code) with the mouse
// pointer and the status bar restored; the answer names it.
ReferenciaFaltante LeerReferenciasCaratula(data::Session& s, ui::Form& form, const data::Recordset& caratula,
                                           const std::string& tipoNulo, const ReferenciasCaratula& r);

// The same reads and messages for a stored document whose branch, type, code and accounting document
// were taken already (a received voucher's TCE_ columns).
struct ReferenciasDocumento {
    std::int16_t sucursal;
    const std::string& tipo;
    const std::string& codigo;
    const std::string& docContable;
    data::Recordset& registroTipo;
    data::Recordset& registroCodigo;
    data::Recordset& registroDocContable;
};
ReferenciaFaltante AbrirReferenciasDocumento(data::Session& s, ui::Form& form, const ReferenciasDocumento& r);

// The save button's focus going out: its caption back to "Aceptar"; right after a confirmed save
// (`grabando`) only that flag is cleared; otherwise, unless the focus goes to `salida` (or the form's
// state says to skip), the tab of the control that takes the focus is shown.
void PerderFocoGrabar(ui::Form& form, ui::Button& grabar, ui::Control& salida, ui::TabControl& solapas,
                      bool& grabando);

// "&Observaciones": the document's memo in the observations dialog, editable while the document is
// entered (`edita`), read-only otherwise; the dialog's text, when it differs, becomes `texto`. The
// caller's background frame is refreshed after the dialog.
void ObservacionesDocumento(data::Session& s, ui::Form& form, bool edita, std::string& texto);

// One row of a form's design in twips: the controls at height `y`, one after the other from the left
// margin with a gap, each as wide as given (a label at least as wide as its caption needs in the host's
// font, so that none is cut), `alto` high.
struct PosicionControl {
    ui::Control* control;
    int ancho;
};
void ColocarFila(int y, std::initializer_list<PosicionControl> controles, int alto = 285);

}  // namespace documents
