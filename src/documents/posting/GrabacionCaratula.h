#pragma once
// What the saves of the treasury documents with a carátula (the receipt, the payment order, the cheque
// rejection) share:
// the three numbers drawn inside the save (the branch's carátula and entry numerators and the
// document's book), the header's three calls (Alta_Caratulas, the rate of a foreign document in
// Alta_CambiosCaratulas, the header's listing copy in Alta_Lst_Caratulas), the audit row
// (Nove_Auditoria) and the step of the save that names itself when its error leaves it.
//
//   documents::NumerosCaratula n;
//   if (!documents::TomarNumerosCaratula(s, 1, "OP", "Numeración de una Orden de Pago", n)) return false;
//   documents::PasoCaratula("IEMFRMOrdenesPago_GrabarMaestro", [&] { documents::GrabarCabeceraCaratula(s, c,
//   1, n); });
#include "data/Session.h"
#include "documents/posting/BajaCaratula.h"
#include "platform/db/Value.h"

#include <array>
#include <cstdint>
#include <exception>
#include <functional>
#include <string>

namespace documents {

// The header as the form typed it. `caratula` holds the values of Alta_Caratulas by position (1 to
// 41; the save puts its numbers in 2, 16 and 18): a Null or an empty text travels as the parameter's
// empty value. 28, the observations, travels as it is. `lst` holds the listing copy's own positions 35
// to 43 (lst[p - 35]), which travel as they are.
struct CabeceraCaratula {
    std::array<db::Value, 42> caratula;
    std::string observaciones;
    // The listing copy leaves the observations out (they carry the payment-order requests' details).
    bool copiaSinObservaciones = false;
    // The header writes no listing copy (the document rewrites its copy when it prints).
    bool sinCopia = false;
    // A document in a currency other than the local one: its currency and the rate as typed.
    bool extranjera = false;
    std::int16_t moneda = 0;
    std::string cambio;
    std::array<std::string, 9> lst;
};

// Alta_Caratulas' positions the save fills and the ones the listing copy shares.
namespace poscaratula {
inline constexpr int Sucursal = 1, Caratula = 2, Externo = 16, Asiento = 18, Observaciones = 28,
                     Cantidad = 41;
}

// The numbers a save took: the carátula, the entry (0 when the branch numbers none) and the
// document's own number of its book.
struct NumerosCaratula {
    std::int32_t caratula = 0, asiento = 0, externo = 0;
};

// The carátula, entry and book numbers in that order, on Graba_conexion inside the save; false as soon
// as one numerator refuses (it has said why, and "No se grabó nada." follows: data::AvisarNadaGrabado;
// the caller ends its save with no box of its own). The book is the branch's row of IETCOMPROBSUC of type
// `libro` (by its letter when the book keeps one), locked under `libro` and the branch as 5 digits; a
// document without a book (a null `libro`) takes only the first two and keeps `externo` at 0.
bool TomarNumerosCaratula(data::Session& s, std::int16_t sucursal, const char* libro, const char* tarea,
                          NumerosCaratula& n);

// Alta_Caratulas alone, for a document with no rate or listing copy of its own.
void AltaCaratula(data::Session& s, const CabeceraCaratula& c, std::int16_t sucursal,
                  const NumerosCaratula& n);
// The same by position (1 to 41; 28 the observations as they are), for a document that fills the
// positions itself.
void AltaCaratula(data::Session& s, const std::array<db::Value, 42>& v, const std::string& observaciones);

// The header's three calls on Graba_conexion (inside the save).
void GrabarCabeceraCaratula(data::Session& s, const CabeceraCaratula& c, std::int16_t sucursal,
                            const NumerosCaratula& n);

// The header marked deleted on the login's date (Baja_Logica_Caratulas on Graba_conexion, refused when
// another station deleted it meanwhile).
void BajaLogicaCaratula(data::Session& s, std::int16_t sucursal, std::int32_t caratula);

// The audit row of a treasury document (operation "A" saved, "B" deleted) through Nove_Auditoria, by
// the lock-owner copy of the user, in the module "Caja y Contabilidad".
void AuditoriaCaratula(data::Session& s, const std::string& operacion, std::int16_t sucursal,
                       const std::string& informacion, const std::string& documento);
// The voucher prefix of the audit text: "OP.PR"; a Null type leaves it out, a Null code the point and
// the code.
std::string PrefijoAuditoria(const db::Value& tipo, const db::Value& codigo);

// The save's step that failed ("IEMFRMRecibos_GrabarMaestro", "IEMFRMOrdenesPago_Auditoria", ...) and
// its error; the transaction is rolled back when the caller gets it.
struct FallaPasoCaratula {
    std::string paso;
    std::exception_ptr error;
};

// The save's transaction on Graba_conexion around `pasos` (data::GrabarEnTransaccionPropia with the
// form's 0/1/2 state): true once committed, false when `pasos` stopped (a numerator refused). A step's
// failure leaves as it came; a failure of the transaction itself (its begin or its commit) under
// `pasoGrabacion`, the save's own step.
bool GrabarCaratulaEnTransaccion(data::Session& s, const std::function<bool()>& pasos, std::uint8_t& estado,
                                 const char* pasoGrabacion);

// A step of the save: its error leaves as a FallaPasoCaratula under the step's name.
template <class F>
void PasoCaratula(const char* nombre, F&& cuerpo) {
    try {
        cuerpo();
    } catch (const FallaPasoCaratula&) {
        throw;
    } catch (const std::exception&) {
        throw FallaPasoCaratula{nombre, std::current_exception()};
    }
}

}  // namespace documents
