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
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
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
    // What parameter `indice` holds after the last run: a value the procedure hands back (a number it
    // drew); Null before any run.
    db::Value salida(std::int16_t indice) const;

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

// The voucher family's one step contract, for a save written from its record: every writer raises,
// and the save's body runs under one PasosComprobante, which shows the first writer's failure in the
// save error box once and stops the save. A writer's run goes under EscrituraComprobante, so that its
// refusal or the failure of its run (and only those) reach PasosComprobante; each write step goes
// under PasoEscrituraComprobante, which names itself for any other error (a preparation, a numerator),
// which goes on to the save's transaction as it always did.
//
//   return documents::PasosComprobante(s, [&] {
//       documents::PasoEscrituraComprobante(s, "GrabarAltaRenglones", [&] {
//           documents::EscribirProcedimientoComprobante(s, "ALTA_RETENCIONESRENGLON", valores);
//       });
//       return true;
//   });
class FallaEscrituraComprobante : public std::runtime_error {
  public:
    explicit FallaEscrituraComprobante(std::exception_ptr e)
        : std::runtime_error("Falla de escritura del comprobante"), error(std::move(e)) {}
    std::exception_ptr error;
};

// A writer's run, its call prepared before: any error of it leaves as FallaEscrituraComprobante.
template <class F>
void EscrituraComprobante(F&& ejecutar) {
    try {
        ejecutar();
    } catch (...) {
        throw FallaEscrituraComprobante(std::current_exception());
    }
}

// One procedure with its values as they are: prepared now (an error of the preparation reaches the
// caller as it is), then run under EscrituraComprobante.
void EscribirProcedimientoComprobante(data::Session& s, const char* procedimiento,
                                      const std::vector<db::Value>& valores);

// A write step of a voucher's save: an error that is not a writer's failure names the step in
// ProcesoGrabacion (when nothing is named yet) and leaves.
template <class F>
auto PasoEscrituraComprobante(data::Session& s, const char* nombre, F&& cuerpo) -> decltype(cuerpo()) {
    try {
        return cuerpo();
    } catch (const FallaEscrituraComprobante&) {
        throw;
    } catch (...) {
        if (s.ProcesoGrabacion.empty()) s.ProcesoGrabacion = nombre;
        throw;
    }
}

// The save's body (`pasos`, false when a step that keeps its own box refused): a writer's failure shows
// the save error box as PasoComprobante does (the refused call and its return; or the run's error under
// the step already named, else "Funcion Grabar: ElQuery = Null", and 99999) and gives false; any other
// error reaches the caller.
template <class F>
bool PasosComprobante(data::Session& s, F&& pasos);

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

template <class F>
bool PasosComprobante(data::Session& s, F&& pasos) {
    try {
        return pasos();
    } catch (const FallaEscrituraComprobante& f) {
        try {
            std::rethrow_exception(f.error);
        } catch (const ErrorProcedimiento& e) {
            detalle::MostrarRechazoComprobante(s, e);
        } catch (const std::exception& e) {
            detalle::MostrarFalloComprobante(s, e);
        }
    }
    return false;
}

}  // namespace documents
