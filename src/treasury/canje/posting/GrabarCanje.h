#pragma once
// The save and the deletion of a canje, with no form.
//
// The save is one transaction of Graba_conexion: the carátula number and the entry number (none when the
// branch numbers no entries; a canje has no book of its own), then the fourteen writers in their fixed
// order, the header second and the audit row thirteenth, and the commit. It writes from the canje's
// records (CanjeAGrabar), filled once before it: the header, the imputation lines of the current-account,
// D/C and Varios grids, the withholdings, the values, the current accounts, the journal entry and the
// own-farm distribution; the numbers drawn inside (the carátula, the entry, each D/C note's, the
// certificates, the own cheques) are the save's to put where they go. The own-cheque numbering is held
// by the "FC" lock from before the transaction to after the printing (documents/posting/ChequesPropios.h).
//
// The deletion is one transaction too: the header marked deleted (refused when another station deleted it
// meanwhile), the reversals in their fixed order, the journal entry deleted and the audit row "B". It
// undoes from the stored canje's records (CanjeABorrar), read once before it from what its grids show.
//
// A numerator that refuses has said why and nothing is written; any error rolls the whole save back, the
// numbers taken included, and reaches the caller as a documents::FallaPasoCaratula naming the step.
#include "business/journal/Asientos.h"
#include "data/Session.h"
#include "documents/distribution/GrabacionDistribucionEP.h"
#include "documents/posting/DCCtaCte.h"
#include "documents/posting/FilasGrabacion.h"
#include "documents/posting/GrabacionCaratula.h"
#include "documents/posting/ImputacionCtaCte.h"
#include "documents/posting/MovimientoPropioCtaCte.h"
#include "documents/posting/RetencionMensualFila.h"
#include "documents/posting/ValoresCaratula.h"
#include "platform/db/Value.h"
#include "treasury/canje/posting/CtaCteCanje.h"
#include "treasury/canje/posting/RegularizacionCanje.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace treasury::canje {

// The values received and given (the rows of the tabs the canje's code writes): the own cheques given
// without a number are numbered by the save first, from their chequebooks. The document's carátula is the
// save's; its bank movements count on, without a counter of the document's own, the save's `contador`:
// from 0, after the accounting lines' bank movements.
struct ValoresCanjeAGrabar {
    documents::DocumentoValoresCaratula documento;
    std::vector<documents::FilaValor> ingresos, egresos;
    long contador = 0;
};

// The accounting and bank lines ("Contabilidad"): the grid's rows read once, in grid order, with the rows
// among them that regularise a rejected cheque or coupon; the lines' branch as the UEN box's text and the
// entry date "dd/mm/yyyy". No rows when the tab is off for the canje's code.
struct ContabilidadCanjeAGrabar {
    std::string uen, fecha;
    std::vector<documents::FilaContableAGrabar> filas;
    std::vector<LineaRegularizacion> regularizaciones;
};

// One imputation line (IECARATULASIMPDET, with no listing copy) by its fields: those sent as values and
// those sent as the texts they are (treasury::RegistroImputacion); its carátula is the save's.
struct LineaImputacionCanje {
    std::vector<std::pair<int, db::Value>> campos;
    std::vector<std::pair<int, std::string>> directos;
};

// One D/C note on an account, from row `fila` of its grid: its imputation line and its current-account
// movement. The save draws its number (NUMERADOR_DEBCRE_CUENTAS) and puts it in the line's key ("D" for
// a debit, "C" else, the branch, the number) and in the movement.
struct NotaDCCanje {
    int fila = 0;
    // None when the D/C tab is off for the canje's code: no line, and the movement keeps the number its
    // row shows.
    std::optional<LineaImputacionCanje> linea;
    documents::NotaDCCtaCte movimiento;
};

// The canje's own movement on its account (when the branch keeps per-currency totals and the
// exchange-difference method is below 3): its voucher, with the carátula for the save to fill; its
// withholdings as pieces, and the positive ones' total, to which the save adds every currency's paid.
struct MovimientoPropioCanje {
    documents::MovimientoPropioCtaCte movimiento;
    std::vector<documents::FuenteMovimientoPropio> fuentes;
    db::Currency retenciones;
};

// The current accounts: the instalments paid (the canje pays on side "D" and keeps its own exchange
// difference), the D/C notes (open, with their tax rows) and the own movement.
struct CtaCteCanjeAGrabar {
    std::string fecha;  // "dd/mm/yyyy"
    std::vector<documents::CuotaImputada> cuotas;
    MovimientoPropioCanje propio;
    // The sundry vouchers paid (the Varios grid's rows), on the date box's text.
    std::vector<documents::CuotaImputada> cuotasVarios;
    std::string fechaVarios;
};

// The withholdings ("Retenciones"): each row that computed or applied something takes an imputation line
// (`linea`); at a branch that makes entries, what was applied, or an income-tax base without withholding,
// takes the month's register row (`mensual`), its certificate id and book number drawn by the save. The
// payee is the certificate's (`sujeto`; its carátula the save's).
struct RetencionCanje {
    int fila = 0;
    documents::CeldasRetencion celdas;
    bool linea = false, mensual = false;
};
struct RetencionesCanjeAGrabar {
    std::string fecha;  // "dd/mm/yyyy"
    std::vector<RetencionCanje> filas;
    documents::RetencionMensualAGrabar sujeto;
};

// The own-farm vouchers: the canje as the distributed document (its carátula the save's, the removal's
// audit text `informacionBaja` then the carátula) and its distribution lines.
struct DistribucionCanjeAGrabar {
    documents::DocumentoDistribucionEP documento;
    std::string informacionBaja;
    std::vector<data::DistribucionEP> lineas;
};

// The journal entry: its header and input lines; the save puts the entry's number, the carátula in the
// header and every line, and the reference "CANJE-CARATULA: <carátula>-<referencia>".
struct AsientoCanje {
    business::CabeceraAsiento cabecera;
    std::vector<business::RenglonAsiento> renglones;
    std::string referencia;
};

// A value row of a stored canje as its grid shows it: its class, where it came from (column 13: 0 a third
// party's, 1 an own one), the state the save stored it with (column 14: 0 a value it entered or issued, 1
// one of the portfolio), its issuer and number.
struct ValorCanjeABorrar {
    int clase = 0, origen = 0, estado = 0;
    std::string emisor, numero;
};

struct CanjeAGrabar {
    std::int16_t sucursal = 0;
    documents::CabeceraCaratula cabecera;
    // The voucher code as its box shows it, the head of the audit text.
    std::string codigo;
    // The branch of the imputation lines as the canje's UEN box gives it.
    db::Value uen;
    // The imputation lines of the current-account and Varios grids; the D/C notes.
    std::vector<LineaImputacionCanje> lineasCtaCte, lineasVarios;
    std::vector<NotaDCCanje> notasDC;
    RetencionesCanjeAGrabar retenciones;
    ValoresCanjeAGrabar valores;
    CtaCteCanjeAGrabar ctaCte;
    AsientoCanje asiento;
    DistribucionCanjeAGrabar distribucion;
    ContabilidadCanjeAGrabar contabilidad;
    // Called once the numbers are taken, before the first writer (the form shows the number).
    std::function<void(const documents::NumerosCaratula&)> numerados;
    // Called with each D/C note's number once drawn (the form shows it in the note's row).
    std::function<void(int fila, std::int32_t numero)> notaNumerada;
    // Called with each withholding certificate's id and number once drawn, by the row's column.
    std::function<void(int fila, int columna, const std::string& numero)> retencionNumerada;
    // Called with each own cheque's number and detail once drawn (the form shows them in its row).
    std::function<void(int fila, const std::string& numero, const std::string& detalle)> chequeNumerado;
    // The journal-entry engine's GenerarAsiento by default (a test may put another); false refuses.
    std::function<bool(business::CabeceraAsiento&, std::vector<business::RenglonAsiento>&)> GenerarAsiento;
    // An own cheque of the outgoing values still needs its number: the save takes the "FC" lock first.
    bool chequesSinNumero = false;
    // The printing of the canje once committed (it shows and absorbs its own errors).
    std::function<void()> imprimir;
};

struct CanjeABorrar {
    std::int16_t sucursal = 0;
    std::int32_t caratula = 0;
    std::string codigo;
    // "ADVERTENCIA REGULARIZACION" when the canje regularises cheques in part (the user agreed); empty
    // otherwise.
    std::string advertencia;
    // The entry the canje posted (CAR_SUCURSAL and CAR_ASIENTOINGRESO of the stored header).
    std::int16_t sucursalAsiento = 0;
    std::int32_t asiento = 0;
    // What the stored canje's grids show, read once before the deletion: its current-account side, its
    // Varios rows, the regularisations among its accounting lines, its values received and given, and
    // the canje as the distributed document.
    CtaCteCanjeABorrar ctaCte;
    std::vector<documents::CuotaImputada> cuotasVarios;
    std::vector<LineaRegularizacion> regularizaciones;
    std::vector<ValorCanjeABorrar> valoresIng, valoresEgr;
    documents::DocumentoDistribucionEP distribucion;
    // The journal entry's deletion; the journal-entry engine's by default (a test may put another).
    std::function<bool(std::int16_t, std::int32_t)> BajaLogicaAsiento;
};

// The save's own step, under which a failure of the transaction itself, and of the "FC" wait, comes.
inline constexpr const char* kPasoGrabarForm = "IEMFRMCanjes_GrabarForm";

// The save: true once committed and printed, false when a numerator refused (nothing written). `estado`
// is the form's 0/1/2 save state, back at 0 when it returns. Throws documents::FallaPasoCaratula.
bool GrabarCanje(data::Session& s, CanjeAGrabar& c, documents::NumerosCaratula& n, std::uint8_t& estado);
// The deletion (after the user confirmed it): true once committed. Throws documents::FallaPasoCaratula.
bool BorrarCanje(data::Session& s, CanjeABorrar& c, std::uint8_t& estado);

// The writers from the records, each one step of the save (the numbers taken in `n`).
void GrabarLineasImputacion(data::Session& s, const db::Value& uen, std::int32_t caratula,
                            const std::vector<LineaImputacionCanje>& lineas);
void GrabarNotasDC(data::Session& s, CanjeAGrabar& c, std::int32_t caratula);
// The accounting lines (ContabilidadCanje.cpp), their bank movements on the values' counter.
void GrabarLineasContables(data::Session& s, CanjeAGrabar& c, std::int32_t caratula);
// The regularisation rows among the accounting grid's rows, by row (a stored line shows as a bank line:
// its voucher tells the letter); a key that names no bank raises error 13.
std::vector<LineaRegularizacion> LineasRegularizacion(
    const std::vector<documents::FilaContableAGrabar>& filas);
void GenerarNroCheques(data::Session& s, CanjeAGrabar& c);
void GrabarValoresIngreso(data::Session& s, CanjeAGrabar& c, std::int32_t caratula);
void GrabarValoresEgreso(data::Session& s, CanjeAGrabar& c, std::int32_t caratula);
void GrabarRetenciones(data::Session& s, const CanjeAGrabar& c, std::int32_t caratula);
void ActCtasCtes(data::Session& s, const CanjeAGrabar& c, std::int32_t caratula);
void ActPagosVarios(data::Session& s, const CanjeAGrabar& c, std::int32_t caratula);
void GrabarDistribucion(data::Session& s, const CanjeAGrabar& c, std::int32_t caratula);
void GrabarAsiento(data::Session& s, CanjeAGrabar& c, const documents::NumerosCaratula& n);

// The header and, for a foreign canje, its rate (Alta_Caratulas, Alta_CambiosCaratulas).
void GrabarMaestro(data::Session& s, const documents::CabeceraCaratula& c, std::int16_t sucursal,
                   const documents::NumerosCaratula& n);
// The audit row (operation "A" saved, "B" deleted): "CB-CJ-C:152", and "-" with the warning when there is.
void Auditoria(data::Session& s, const std::string& operacion, std::int16_t sucursal,
               const std::string& informacion);
std::string InformacionAuditoria(const std::string& codigo, std::int32_t caratula,
                                 const std::string& advertencia);
// The header marked deleted on the login's date; the canje's bank movements and monthly withholdings.
void BorrarMaestro(data::Session& s, std::int16_t sucursal, std::int32_t caratula);
void BajaCtaCteBancaria(data::Session& s, std::int16_t sucursal, std::int32_t caratula);
void BajaRetenciones(data::Session& s, std::int16_t sucursal, std::int32_t caratula);

// The deletion's writers from the records (BorrarCanje.cpp), each one step of it.
// The Varios payments taken back, then the carátula's exchange differences.
void BajaPagosVarios(data::Session& s, const CanjeABorrar& c);
// Each regularised value once (its first row) back "RECHAZADO" without its regularisation, tied again to
// its rejection when that posted D/C lines; nothing to do with no rows.
void RevertirRegularizacionCheques(data::Session& s, const std::vector<LineaRegularizacion>& lineas);
// "ADVERTENCIA REGULARIZACION" when the canje regularises by one half only a value that came in and went
// out through branches and whose rejection has no D/C lines; "" otherwise.
std::string AdvertenciaRegularizacion(data::Session& s, const std::vector<LineaRegularizacion>& lineas);
// The documents of the values received (`sentido` 1) or given (2) undone as the save did them: a third
// party's value it entered and an own one it issued removed, a portfolio's value given back "EN CARTERA";
// a row that is no document, or that the save did not move, is left alone.
void BajaDocumentos(data::Session& s, const std::vector<ValorCanjeABorrar>& valores, std::uint8_t sentido);
// The own-farm vouchers of the distributed canje removed.
void BorrarEP(data::Session& s, const documents::DocumentoDistribucionEP& d);

}  // namespace treasury::canje
