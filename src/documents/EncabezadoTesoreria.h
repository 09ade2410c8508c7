#pragma once
// The header entry the treasury documents with a payee or payer share (the receipt, the payment
// order): the lookups opened by name (cash desk, account, postal code, currency, concept), the voucher
// code a kind or concept resolves to (kept apart until accepted), a refused choice given back, the
// account's data with its groupings and the "Mail a Demanda" proposal, the currency with its rate
// and the restatement of the values at a new rate, the advance in the document's currency, the
// concept's automatic accounting lines; and the field checks both headers make alike (cash desk, entry
// date, UEN, account, postal code, CUIT, concept, currency), with the checks before a save they share
// (the document's references, the per-currency summary, the current-account imputations, the month of
// a dated line, a payment-order request holding the document). Each form keeps its own numbering,
// labels and order; these read and write the boxes and state it names in an EncabezadoTesoreria.
#include "data/Recordset.h"
#include "data/Session.h"
#include "data/globals/Tesoreria.h"
#include "forms/Aperturas.h"
#include "forms/DefinicionTabla.h"
#include "forms/RegistroFormulario.h"
#include "platform/db/Value.h"
#include "platform/ui/Control.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Lists.h"
#include "treasury/library/ClaveComprobanteCtaCte.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace documents {

// The print options the voucher code proposes (the same numbers on both documents).
inline constexpr long kImprimeNo = 1, kImprimeCompleto = 2;

// The error state's tab list of a registered form (none when it is not registered).
const forms::ListaSolapas& SolapasDe(ui::Form& form);

// A lookup opened by name in selection mode (Action 5, first activation) with these properties; the
// row chosen (selfila above 0), or nothing.
using FilaAyuda = std::map<std::string, db::Value, std::less<>>;
std::optional<FilaAyuda> ElegirEnAyuda(data::Session& s, ui::Form& llamador, const char* formulario,
                                       std::vector<forms::PropiedadApertura> propiedades);
// A column of the row a lookup gave; "" when it did not give it.
std::string ColumnaAyuda(const FilaAyuda& fila, const char* nombre);

// A voucher code resolved apart from the form's rows, so that a refused one leaves the accepted in force.
struct CodigoResuelto {
    std::string tipo, codigo, documento;
    data::Recordset codigoRow, sucursal, operador, docContable, tipoRow;
};
// Resolves (type, code) of the document's branch and operator with its accounting document, the first
// set of the operator's row, the branch's and the code's. `concepto`: a concept's order (its code is
// not required, its type is). The message of a missing row, "" when resolved.
std::string ResolverCodigo(data::Session& s, std::int16_t sucursal, std::int16_t grupoOperador,
                           std::int16_t codigoOperador, const std::string& tipo, const std::string& codigo,
                           bool concepto, CodigoResuelto& r);

// A refused kind or concept: the message under the error state ("Mensaje de Error"), the pointer and
// the status bar reset, the previous value given back (a combo without one left with no choice).
void RechazarEleccion(ui::Form& form, ui::TabControl& solapas, ui::Control& control,
                      const std::string& mensaje, const std::optional<std::string>& anterior);

// The header's boxes and state.
struct EncabezadoTesoreria {
    ui::Form& form;
    data::Session& s;
    ui::Frame& fondo;
    ui::TabControl& solapas;
    // The exit button (leaving by it skips a field's check) and the first focus of the form.
    ui::Button& salir;
    ui::Control& primerFoco;
    ui::IntegerBox& uenDocumento;
    ui::IntegerBox& caja;
    ui::TextBox& nombreCaja;
    ui::Button& ayudaCaja;
    ui::MaskBox& fechaIngreso;
    ui::MaskBox& fechaCaja;
    ui::IntegerBox& uenCuenta;
    ui::IntegerBox& codigoCuenta;
    ui::Button& ayudaCuenta;
    ui::TextBox& nombreCuenta;
    ui::TextBox& domicilio;
    ui::TextBox& codigoPostalOficial;
    ui::Button& ayudaCodigoPostal;
    ui::TextBox& localidad;
    ui::ComboBox& iva;
    ui::MaskBox& cuit;
    ui::ComboBox& agrupacion;
    ui::MaskBox& concepto;
    ui::Button& ayudaConcepto;
    ui::TextBox& nombreConcepto;
    ui::IntegerBox& moneda;
    ui::Button& ayudaMoneda;
    ui::TextBox& nombreMoneda;
    ui::DecimalBox& cambio;
    ui::ComboBox& imprime;
    ui::DecimalBox& anticipo;
    ui::DecimalBox& anticipoMoneda;
    // The document's branch and operator, voucher code (for the groupings it admits), currency and the
    // internal postal code of its payee.
    std::int16_t sucursal, grupoOperador, codigoOperador;
    const std::string& tipoComprobante;
    const std::string& codigoComprobante;
    std::int16_t& codigoMoneda;
    std::int32_t& codigoPostal;
    // The lookups kept open.
    data::Recordset& registroCaja;
    data::Recordset& cuentaRow;
    data::Recordset& codigoPostalRow;
    data::Recordset& codComprobante;
    data::Recordset& registroMoneda;
    // The e-mail contact whose recipients propose "Mail a Demanda", and that option's number.
    const char* contactoMail;
    long itemMail;
    // The form's numbered field check and loader.
    std::function<bool(int, ui::Control&, const std::string&)> validarCampo;
    std::function<void(int, ui::Control*)> llenarCampo;
    // The accounting tab a concept loads (its number and frame), the form's tab emptying and loaded mark,
    // the concept's lines loader and the adoption of a resolved code into the form's rows.
    int solapaContable;
    ui::Frame& frameContable;
    std::function<void(int)> habilitarSolapa;
    std::function<void(int)> marcarSolapaCargada;
    std::function<void(const std::string&, const std::string&)> cargarConcepto;
    std::function<void(CodigoResuelto&)> adoptarCodigo;
};

// A step of the header entry on the form's header (its handlers'), an error shown in the form's error box.
void PasoEncabezado(EncabezadoTesoreria e, const std::function<void(EncabezadoTesoreria&)>& paso);

// ---- the leave handlers (each skipped as CMCancelLostFocus says, towards the exit or the field's lookup)

// The cash desk: 0 opens the lookup (then the focus on `siguiente`); another is checked and named.
void SalirCaja(EncabezadoTesoreria& e, ui::Control& siguiente);
// The entry date checked; a foreign currency takes the rate of the new date.
void SalirFechaIngreso(EncabezadoTesoreria& e);
// The account's UEN: 0 opens the account browser; then the check.
void SalirUenCuenta(EncabezadoTesoreria& e);
// The account: checked on its UEN's box (moving back to it skips); 0 opens the browser; an account
// other than the one on entry brings the payee's data; then the focus goes to the grouping.
void SalirCodigoCuenta(EncabezadoTesoreria& e, std::int16_t uenAnterior, std::int32_t cuentaAnterior);
// The official postal code resolved, or its lookup.
void SalirCodigoPostal(EncabezadoTesoreria& e);
// The currency: 0 opens the lookup; another is checked and taken over.
void SalirMoneda(EncabezadoTesoreria& e, ui::Control& siguienteLocal);
// The rate (nothing for the local currency): checked, and when it changed from `anterior` the values
// restated (`detalle` rebuilds a row's detail), `refrescar` the totals, and the advance.
void SalirCambio(EncabezadoTesoreria& e, const std::string& anterior, ui::Grid& valores,
                 forms::DefinicionTabla& t, const std::function<void(int)>& detalle,
                 const std::function<void()>& refrescar);

// ---- the concept (a voucher code of the branch with its automatic accounting lines)

// Leaving the concept: empty opens the lookup; checked as field 25 under `etiqueta`; a concept other
// than the one in effect (`anterior`) applied.
void SalirConcepto(EncabezadoTesoreria& e, const std::string& etiqueta, std::string& anterior);
// The branch's concepts of voucher type `tipo` (IEMFRMAyuConceptosSucursal); the one chosen shown,
// checked (a cancelled lookup checks what is there) and applied; the focus on `siguiente`.
void AyudaConcepto(EncabezadoTesoreria& e, const std::string& etiqueta, const char* tipo,
                   std::string& anterior, ui::Control& siguiente);
// The concept resolved apart: refused, the concept in effect comes back with its rows; accepted, its
// rows adopted, its name, print option, currency and rate, and its lines loaded on the accounting tab.
bool AceptarConcepto(EncabezadoTesoreria& e, const std::string& tipo, const std::string& codigo,
                     std::string& anterior);
// The payee's fields emptied for a kind: an account's (enabled) or free payee data (enabled) with IVA
// condition 2; the concept's fields enabled only for a concept.
void LimpiarPagador(EncabezadoTesoreria& e, bool cuenta, bool concepto);

// The cash-desk lookup of the document's branch and the local physical UEN; the desk chosen (or the
// one typed) checked as field 8 ("Código de Caja"), its name shown and the focus on `siguiente`.
void AyudaCaja(EncabezadoTesoreria& e, ui::Control& siguiente);
// The account browser in selection mode on the UEN typed; an account chosen and accepted by field 14
// brings the payee's data and the focus goes to the grouping; none, to the UEN.
void AyudaCuenta(EncabezadoTesoreria& e);
// The payee's data of the account accepted (fields 16 to 23), then the "Mail a Demanda" proposal; the
// grouping list too when `agrupaciones` (the account typed, not chosen in the lookup).
void DatosCuenta(EncabezadoTesoreria& e, bool agrupaciones);
// "Mail a Demanda" proposed when the account (both parts above 0) has recipients for the contact;
// nothing when the service is off ("N"); a failure never stops the header.
void ProponerMailADemanda(EncabezadoTesoreria& e);
// The same on a document's own boxes: the account's two parts, the print combo, the contact and the item.
void ProponerMailADemanda(data::Session& s, const ui::IntegerBox& uenCuenta,
                          const ui::IntegerBox& codigoCuenta, ui::ComboBox& imprime, const char* contacto,
                          long itemMail);
// The groupings of the account the voucher code admits, the first taken when none is chosen.
void CargarAgrupaciones(EncabezadoTesoreria& e);
void ElegirPrimeraAgrupacion(EncabezadoTesoreria& e);
// The official postal code typed: resolved when exactly one postal code has it, else the lookup.
void ResolverCodigoPostal(EncabezadoTesoreria& e);
// The postal-code lookup, filtered by the official code typed when postal codes share it; the code
// chosen checked as field 19, the locality shown and the focus on the IVA condition.
void AyudaCodigoPostal(EncabezadoTesoreria& e);
// The currency lookup (use 1); the one chosen checked as field 28 and taken over; the focus on the
// rate, or on `siguienteLocal` for the local currency.
void AyudaMoneda(EncabezadoTesoreria& e, ui::Control& siguienteLocal);
// The currency of the box taken over: its name, the rate rule and the advance in it.
void AceptarMoneda(EncabezadoTesoreria& e);
// The rate rule of the document's currency (1 and locked for the local currency).
void ReglaCambio(EncabezadoTesoreria& e);
// The print default and the currency of the accepted voucher code (`codComprobante`), then its rate.
void ImpresionMonedaCodigo(EncabezadoTesoreria& e);
// The local currency with its rate 1 locked and "Pago Completo" (a kind whose concept comes later).
void MonedaLocal(EncabezadoTesoreria& e);
// The advance in the document's currency: the advance over the rate (the advance itself at rate 0);
// `soloPositivo`: only for an advance above 0.
void AnticipoMoneda(EncabezadoTesoreria& e, bool soloPositivo);
// The values in the document's currency restated at the rate of the box (1 when not above 0): their
// rate, "Total $" = amount x rate and their detail (`detalle`); the other currencies keep theirs.
void ReexpresarValores(EncabezadoTesoreria& e, ui::Grid& valores, forms::DefinicionTabla& t,
                       const std::function<void(int)>& detalle);
// The same at the rate of `cambio` for the values in `moneda`.
void ReexpresarValores(ui::Form& form, data::Session& s, const ui::DecimalBox& cambio, std::int16_t moneda,
                       ui::Grid& valores, forms::DefinicionTabla& t, const std::function<void(int)>& detalle);
// The voucher code's automatic lines into the accounting grid, one row each from row 1: the concept or
// ledger account locked, the side it allows, "O" on the mandatory ones, "A" and the amount 0 to type;
// `llenarCelda` fills the concept's, account's and reference's cells of a row.
void CargarLineasConcepto(ui::Form& form, data::Session& s, ui::Grid& g, forms::DefinicionTabla& t,
                          const std::string& tipo, const std::string& codigo, std::int16_t sucursal,
                          const std::function<void(int, int)>& llenarCelda);

// "Distribución no permitida": the accounting tab's distribution button refuses in every mode.
void RechazarDistribucion(ui::Form& form, ui::TabControl& solapas, ui::Button& distribucion);

// ---- the field checks: the refusal's message, "" when the field is accepted

// "\r\nEl dato <ETIQUETA> es obligatorio." and "... es Inválido.".
std::string ObligatorioEncabezado(const std::string& etiqueta);
std::string MensajeInvalido(const std::string& etiqueta);
// A treasury document's cash desk: the branch box (as the user's restriction takes it) and the desk's,
// the document's branch and operator, and the desk's row that `abrir` opens.
struct CajaDocumento {
    const ui::IntegerBox& uen;
    const ui::IntegerBox& caja;
    std::int16_t sucursal, grupo, operador;
    std::function<void()> abrir;
    const data::Recordset& registro;
};
// Mandatory, the user's restriction on the desk (entity type "7", the operation letter of `accion`),
// the desk (opened), the operator's desk, the local physical UEN.
std::string ValidarCajaDocumento(data::Session& s, const CajaDocumento& c, int accion,
                                 const std::string& etiqueta);
// The desk's physical UEN is set and not this installation's (GLO_CodigoUEN).
bool CajaFisicaAjena(data::Session& s, const data::Recordset& caja);
// Mandatory, a date ("DDMMAAAA"), inside the entry window around the cash date (option 150); the date
// read in `fecha`.
std::string ValidarFechaIngresoDocumento(data::Session& s, const ui::MaskBox& fechaIngreso,
                                         const std::string& etiqueta, std::optional<db::DateTime>& fecha);
// Field 8: ValidarCajaDocumento on the header's boxes.
std::string ValidarCaja(EncabezadoTesoreria& e, int accion, const std::string& etiqueta);
// Field 12: mandatory, a date, the entry window (option 150), and with `periodoCtaCte` not in a closed
// current-account period.
std::string ValidarFechaIngreso(EncabezadoTesoreria& e, const std::string& etiqueta, bool periodoCtaCte);
// Field 13: mandatory, the UEN exists.
std::string ValidarUenCuenta(EncabezadoTesoreria& e, const std::string& etiqueta);
// Field 14: mandatory, the user's restriction on the account, the account (opened); with `bloqueo` an
// account blocked is refused ("Cuenta Deshabilitada").
std::string ValidarCuenta(EncabezadoTesoreria& e, int accion, const std::string& etiqueta, bool bloqueo);
// Field 19: an empty postal code clears the internal one; another must be resolved.
std::string ValidarCodigoPostal(EncabezadoTesoreria& e);
// Field 23: empty, or 11 digits of a valid CUIT.
std::string ValidarCuitEncabezado(EncabezadoTesoreria& e);
// Field 25: mandatory, a voucher code of the concepts' entity and movement class `claseMov`, enabled
// for the document's branch; `inexistente` the message of one that is not.
std::string ValidarConcepto(EncabezadoTesoreria& e, const std::string& etiqueta, std::int32_t claseMov,
                            const std::string& inexistente);
// Field 28: mandatory, the currency (opened), of use 0 or 1, the voucher code's own when it has one.
std::string ValidarMoneda(EncabezadoTesoreria& e, const std::string& etiqueta);
// The advance: not negative, and above 0 only with the control's permission.
std::string ValidarAnticipo(EncabezadoTesoreria& e, const ui::Control& control);
// A combo through forms::ValidarCombo (its own message: `rechazado` true), then mandatory.
std::string ValidarComboObligatorio(ui::Form& form, ui::ComboBox& c, const std::string& etiqueta,
                                    bool& rechazado);

// A combo refused by forms::ValidarCombo, which has said so already: the field fails with no box of
// its own.
inline const std::string kComboRechazado = std::string(1, '\x01');
// ValidarComboObligatorio with its refusal as kComboRechazado.
std::string ComboObligatorio(ui::Form& form, ui::ComboBox& c, const std::string& etiqueta);

// What the header fields both treasury documents check alike differ in by document.
struct ReglasCampoEncabezado {
    int accion;
    // Field 12 checks the current account's closed period (a document to accounts); field 14 the
    // blocked account; fields 16 and 22 make the payee's name and VAT condition mandatory (a sundry
    // payee).
    bool periodoCtaCte, cuentaBloqueada, pagadorVarios;
    // Field 25: the concept's movement class and the message of one that does not exist.
    std::int32_t claseConcepto;
    const char* conceptoInexistente;
    ui::TextBox& referencia;
};
// The shared fields (8, 12 to 14, 16, 19, 22 to 25, 28, 31, 32): true when `campo` is one of them,
// with its message in `falla` (empty when it passes; kComboRechazado for a combo that said so).
bool ValidarCampoComun(EncabezadoTesoreria& e, const ReglasCampoEncabezado& r, int campo,
                       const std::string& etiqueta, std::string& falla);

// A refused field: the save button's caption by the tab shown ("Grabar" on `totales`), the message
// under the error state with the focus on the control ("Mensaje de Validacion" or `titulo`).
void RechazarCampo(ui::Form& form, ui::TabControl& solapas, int totales, ui::Button& grabar,
                   ui::Control& control, const std::string& falla, const std::string& titulo);

// ---- the checks before a save

// The first customer's cheque of a values grid (classes of cheques, origin 0 in column 13) that does
// not lie in the document's branch and cash desk: "La Caja seleccionada no puede darle Salida al
// Cheque ..." with where it lies; "" when every one does.
std::string ChequeFueraDeCaja(data::Session& s, const ui::Grid& g, std::int32_t uen, std::int32_t caja);
// The rows with data of a grid: up to the last with data, less that one when it is empty.
int FilasDatos(ui::Form& f, ui::Grid& g, forms::DefinicionTabla& t);
// The "yyyymm" of a date held as "dd/mm/yyyy" or "yyyymmdd"; nothing for no date or 19000101.
std::optional<std::string> MesFecha(const std::string& valor);
// The "yyyymm" of the entry date box; "" when it is not complete.
std::string MesIngreso(const ui::MaskBox& fechaIngreso);
// The desk (with the local physical UEN), operator, accounting document, type and code opened, and
// the general net exactly 0.
std::string ValidarReferencias(EncabezadoTesoreria& e, const data::Recordset& operador,
                               const data::Recordset& docContable, const data::Recordset& tipoComprobante,
                               const ui::DecimalBox& neto);
// The per-currency summary of the current-account payments (the session's accumulator filled), with
// no crossed signs; `ladoNulo` the document's side when its code does not say. False also on an error.
bool ValidarAplicacionesPorMoneda(EncabezadoTesoreria& e, ui::Grid& g, forms::DefinicionTabla& t,
                                  const char* ladoNulo);
// The columns of the current-account grid the imputations' check reads.
struct ColumnasImputacion {
    int moneda, cambio, deuda, deudaLocal, pago, uenContable;
    // The request's UEN and carátula (0: the grid has none).
    int uenPop = 0, caratulaPop = 0;
};
// 0 every current-account line acceptable; 1 a line of another account (also on an error); 2 a line
// paying more than its debt (the debt of a foreign line restated in the grid); 3 a line typed by hand
// after one of a request; 4 an instalment of a UEN that keeps its instalments (`texto` names it).
int ValidarImputacionesCtaCte(EncabezadoTesoreria& e, ui::Grid& g, forms::DefinicionTabla& t,
                              const ColumnasImputacion& c, std::int16_t uen, std::int32_t cuenta, bool unica,
                              std::string& texto);
int ValidarImputacionesCtaCte(ui::Form& form, data::Session& s, ui::Grid& g, forms::DefinicionTabla& t,
                              const ColumnasImputacion& c, std::int16_t uen, std::int32_t cuenta, bool unica,
                              std::string& texto);
// The UEN of accounting of a line (its cell) that keeps its instalments (option 69) and is not the
// process UEN: "Uen:" the UEN "-" the voucher; "" otherwise.
std::string UenAjena(data::Session& s, const std::string& uenContable, const std::string& comprobante);
// The rows, in order, mix requests and hand-typed lines: once a row names a request (its UEN and
// carátula above 0), one that does not is refused.
// A currency's summary of applications with crossed signs (debits against credits in the other figure, a
// figure without the other, no average rate).
bool SignoCruzado(const data::AcumuladoMonedaDifCambio& a);
bool MezclaPops(const ui::Grid& g, int filas, int colUen, int colCaratula);
// The document's own key as the requests name it: the header's account, the voucher code of `codComprobante`
// (`tipoNulo` and `codigoNulo` where it has none), the letter, the document's branch as point of sale, its
// number and the entry date.
treasury::ClaveComprobanteCtaCte ClaveDocumentoPropio(EncabezadoTesoreria& e, const char* tipoNulo,
                                                      const char* codigoNulo, const char* letra,
                                                      const ui::IntegerBox& numero);
// The document itself (`propio`, instalment 0), then each D/C line, looked for among the live
// payment-order requests; then the later rate differences of the carátula's instalments. The message
// of the first found, "" when none.
std::string ValidarPedidosPago(data::Session& s, const treasury::ClaveComprobanteCtaCte& propio,
                               ui::Form& form, ui::Grid& dcCtaCte, forms::DefinicionTabla& t, int colDH,
                               std::int16_t sucursalCaratula, std::int32_t caratula);

}  // namespace documents
