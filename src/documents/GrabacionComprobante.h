#pragma once
// What the saves of the vouchers typed by hand share (the sales and purchase notes, the withholding
// voucher, the livestock settlement, the exchange-difference voucher): the save's transaction, what
// the form gets back when it fails, the audit row, the step that names
// itself when an error leaves it, the numbers drawn inside the save, the QR image stored after the
// commit, and the mail of the voucher's PDF.
#include "business/journal/Comprobantes.h"
#include "data/Session.h"
#include "platform/os/Text.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Form.h"

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>

namespace reports {
class Reportes;
}

namespace documents {

// A number as digits, zeros in front up to `ancho`.
std::string ConCeros(long valor, int ancho);

// The save's transaction on Graba_conexion around `cuerpo`: its false rolls back; an unexpected
// error rolls back too and is shown under the step named in ProcesoGrabacion ("SCMDGrabar" when none
// named itself), but for a refusal a box already told the user (SinNumeroAvisadoGrabacion,
// NumeradorRehusadoGrabacion, a row already stored told by a step's box), which only rolls back. True
// only once committed.
bool GrabarEnTransaccion(data::Session& s, const std::function<bool()>& cuerpo);

// The first check of a save that places a voucher of the VAT book `libroIva` in a VAT period (its
// monthly register rows and its journal entry, which a branch keeps only when it keeps entries): the
// book's last closed period in IEPARAMETROS is empty (no month closed) or a month. Otherwise
// business::VerificarPeriodoIva's message is shown and false, before anything is written; true with no
// book or at a branch that keeps no entries.
bool PeriodoIvaGrabable(data::Session& s, const std::string& libroIva);

// The same check for a voucher that keeps its VAT period "yyyymm" in its own row (a received voucher, a
// bank voucher, a VAT adjustment), at any branch, and the period it is saved in: a period in a closed
// month of the book moves to the book's first open period (business::PeriodoIvaAbierto); an empty one
// stays empty. False after business::VerificarPeriodoIva's message, before anything is written.
bool PeriodoIvaDelComprobante(data::Session& s, const std::string& libroIva, std::string& periodo);

// The numbers a third party's voucher (a received voucher, a bank voucher) holds while it is saved:
// its key in IETERCEROSCOM (branch and order number), the order number drawn and its journal entry.
struct NumerosGrabacionTerceros {
    std::int16_t& sucursal;
    std::int32_t& orden;
    std::int32_t& id;
    std::int32_t& asiento;
};

// Such a voucher's save in a transaction of its own on Graba_conexion around `pasos` (`estado` the
// form's save state). Committed: a new voucher (`alta`) shows its order number to note down, `orden`
// holding it while the message is up. Failed (rolled back, an error shown): a new voucher drops the
// numbers it drew; a stored one keeps its key, so that a second attempt saves it under its own key.
// True once committed.
bool GrabarComprobanteTerceros(ui::Form& form, data::Session& s, bool alta,
                               const std::function<bool()>& pasos, std::uint8_t* estado,
                               ui::IntegerBox& orden, const NumerosGrabacionTerceros& n);

// The voucher's key as the form's heading shows it (FTXTCodigoComprobante, FTXTLetracomprobante,
// FPLISucursalComprobante, FPLINumeroComprobante, FPDTFecha, FPLICodigoUENCta, FPLICodigoCuenta),
// over `k` for the rest; a new voucher typed without a letter is stored with " ".
template <class Formulario>
business::ClaveDocumento ClaveTipeada(const Formulario& f, business::ClaveDocumento k, bool alta) {
    auto entero = [](const ui::Edit& e) { return std::atol(os::Trim(e.value()).c_str()); };
    k.Codigo = f.FTXTCodigoComprobante.text();
    const std::string letra = f.FTXTLetracomprobante.text();
    k.Letra = alta && os::Trim(letra).empty() ? " " : letra;
    k.Sucursal = static_cast<std::int16_t>(entero(f.FPLISucursalComprobante));
    k.Numero = static_cast<std::int32_t>(entero(f.FPLINumeroComprobante));
    k.Fecha = db::DateTime::parse(f.FPDTFecha.text()).value_or(db::DateTime()).dateOnly();
    k.UenCuenta = static_cast<std::int16_t>(entero(f.FPLICodigoUENCta));
    k.CodigoCuenta = static_cast<std::int32_t>(entero(f.FPLICodigoCuenta));
    return k;
}

// What a save changes in the form, taken before it: the typed number (the save may draw another)
// and the journal entry's branch and number. Devolver gives them back after a failed save.
class EstadoAntesDeGrabar {
  public:
    EstadoAntesDeGrabar(ui::Edit& numero, std::int16_t& sucursalAsiento, std::int32_t& numeroAsiento);
    void Devolver() const;

  private:
    ui::Edit& numero_;
    std::string numeroTipeado_;
    std::int16_t& sucursalAsiento_;
    std::int32_t& numeroAsiento_;
    std::int16_t sucursalAnterior_;
    std::int32_t numeroAnterior_;
};

// The audit row's text of a voucher: "<code> <letter> SSSS-NNNNNNNN (UU-CCCCCC) <name>".
std::string InformacionAuditoria(const business::ClaveDocumento& k, const std::string& nombre);

// The voucher's audit row, written in the running save by the session's user, unit and subsystem,
// with the journal entry the voucher posted (0 and 0 when none). False after the save error box.
bool GrabarAuditoriaVoucher(data::Session& s, const std::string& informacion, const std::string& tabla,
                            const std::string& operacion, std::int16_t sucursalAsiento = 0,
                            std::int32_t numeroAsiento = 0);

// A write step's body: an unexpected error names the step in ProcesoGrabacion (when nothing is
// named yet) and goes on to the save, which rolls back.
template <class F>
auto PasoGrabacion(data::Session& s, const char* nombre, F&& cuerpo) -> decltype(cuerpo()) {
    try {
        return cuerpo();
    } catch (...) {
        if (s.ProcesoGrabacion.empty()) s.ProcesoGrabacion = nombre;
        throw;
    }
}

// No number: the save stops with error 3 under the step's name, so that nothing is written with a
// number it did not get.
[[noreturn]] void SinNumeroGrabacion(data::Session& s, const char* paso, const std::string& que);
// The same for a number whose book or counter already told the user, in its box naming it, why it
// gave none and that nothing was saved: the save rolls back with no second box (error 3 under the
// step's name, raised as data::GrabacionRehusada).
[[noreturn]] void SinNumeroAvisadoGrabacion(data::Session& s, const char* paso, const std::string& que);
// The same for a numerator of data::IEObtenerNumerador, whose box said why but not that nothing was
// saved: "No se grabó nada." (data::AvisarNadaGrabado), then no other box.
[[noreturn]] void NumeradorRehusadoGrabacion(data::Session& s, const char* paso, const std::string& que);

// The next value of a branch numerator of IESUCURSALESNUM ("NUMERADOR_ASIENTOS",
// "NUMERADOR_CERTIFICADOS"), drawn on the save connection; none (the numerator's box said why: its
// lock box answered "Cancelar", its limit, a counter stored below 0) stops the save with
// NumeradorRehusadoGrabacion.
std::int32_t NumeradorSucursal(data::Session& s, const char* paso, std::int16_t sucursal,
                               const char* numerador, const char* tarea, const char* que);

// One D/C note number to accounts from the branch's NUMERADOR_DEBCRE_CUENTAS, in row order inside the
// save; none stops it under `paso` as NumeradorSucursal does, so that no two notes share a key.
std::int32_t NumeroDebCreCuentas(data::Session& s, const char* paso, std::int16_t sucursal);

// The file exists (an empty name never does).
bool ExisteArchivo(const std::string& ruta);

// After the commit: the QR image file into the voucher's FACTURAVENTAQR row, in a short save of its
// own; the file goes only once the image is stored. A failure leaves the voucher without its image.
void GuardarImagenQR(data::Session& s, ui::Form& form, const business::ClaveDocumento& k,
                     const std::string& archivo);

// The voucher's PDF to the account's billing contact: the file named by the installation's prefix
// and the key in GLO_PathMails (`archivoPdf`), written by `imprimir`, then the mail; the book's
// printed number only once the mail went. False when the account has no recipients (the caller
// prints instead); true otherwise, sent or not.
bool EnviarComprobantePorMail(data::Session& s, reports::Reportes& r, const business::ClaveDocumento& k,
                              std::string& archivoPdf, const std::function<void()>& imprimir);

}  // namespace documents
