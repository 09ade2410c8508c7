#pragma once
// The write step of the postings' writers: one stored procedure prepared once on Graba_conexion and
// run with its values in call order, row after row; a return other than 0 raised as
// ErrorProcedimiento. Each save shape turns that raise into its own box once: a voucher's step
// (PasoComprobante, the save error box) or a carátula's (documents::PasoCaratula, the library's error
// box with the return's number).
//
//   documents::LlamadaPaso alta(s, "ALTA_IECTASCTES");
//   alta.ejecutar(valores);  // raises on a refusal
#include "data/ErrorProcedimiento.h"
#include "data/Session.h"
#include "data/rdoQuery.h"
#include "platform/db/Value.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace documents {

// The refusal every writer raises (data/ErrorProcedimiento.h).
using data::ErrorProcedimiento;

// How a writer's values travel: as they are (the vouchers' records, typed), or with a Null or an
// empty text as the parameter's empty value (Null for a text, 0 for a number: the treasury
// documents' records, filled from their boxes and cells).
enum class ValoresLlamada { ComoSon, VacioDelParametro };

// One procedure ("{?=CALL NAME(?,...)}") prepared at its first run, or before it by `preparar`, and
// kept for the save's other rows (prepared again only for another number of values). A failure to
// prepare it (no write connection, a procedure the catalogue lacks) raises as it is.
class LlamadaPaso {
  public:
    LlamadaPaso(data::Session& s, const char* procedimiento,
                ValoresLlamada modo = ValoresLlamada::VacioDelParametro)
        : s_(s), procedimiento_(procedimiento), modo_(modo) {}
    void preparar(std::size_t parametros);
    // One run with `valores` from parameter 1; an error of the run reaches the caller as it is.
    void ejecutar(const std::vector<db::Value>& valores);

  private:
    data::Session& s_;
    const char* procedimiento_;
    ValoresLlamada modo_;
    std::size_t parametros_ = 0;
    std::optional<data::rdoQuery> q_;
};

// The voucher family's step box: `escribir` run; a refusal or an error of the run counts as a failed
// step of the save and shows the save error box (the refused call and its return; or the run's
// error under the step already named, else "Funcion Grabar: ElQuery = Null", and 99999): false.
// Errors before the run (LlamadaPaso's preparation) reach the caller.
template <class F>
bool PasoComprobante(data::Session& s, F&& escribir);

// One procedure as a voucher's step of the save ("GrabarAltaCtaCte"): true when it returned 0; a
// failure shows the save error box (the save rolls back); an unexpected error names `paso` in
// ProcesoGrabacion (when nothing is named yet) and reaches the caller.
bool GrabarProcedimiento(data::Session& s, const char* paso, const char* procedimiento,
                         const std::vector<db::Value>& valores);

namespace detalle {
void MostrarRechazoComprobante(data::Session& s, const ErrorProcedimiento& e);
void MostrarFalloComprobante(data::Session& s, const std::exception& e);
}  // namespace detalle

template <class F>
bool PasoComprobante(data::Session& s, F&& escribir) {
    try {
        escribir();
        return true;
    } catch (const ErrorProcedimiento& e) {
        detalle::MostrarRechazoComprobante(s, e);
    } catch (const std::exception& e) {
        detalle::MostrarFalloComprobante(s, e);
    }
    return false;
}

}  // namespace documents
