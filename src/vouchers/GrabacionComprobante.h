#pragma once
// What the saves of the vouchers typed by hand share (the sales note, the withholding voucher): the
// call text of a write step, the step that names itself when an error leaves it, the numbers drawn
// inside the save, the QR image stored after the commit, and the mail of the voucher's PDF.
#include "business/journal/Comprobantes.h"
#include "data/Session.h"
#include "platform/ui/Form.h"

#include <cstdint>
#include <functional>
#include <string>

namespace reports {
class Reportes;
}

namespace vouchers {

// "{?=CALL NAME(?,...)}" with n parameters.
std::string LlamadaProcedimiento(const char* procedimiento, int n);

// A number as digits, zeros in front up to `ancho`.
std::string ConCeros(long valor, int ancho);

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

// The next value of a branch numerator of IESUCURSALESNUM ("NUMERADOR_ASIENTOS",
// "NUMERADOR_CERTIFICADOS"), drawn on the save connection; none raises error 3.
std::int32_t NumeradorSucursal(data::Session& s, const char* paso, std::int16_t sucursal,
                               const char* numerador, const char* tarea, const char* que);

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

}  // namespace vouchers
