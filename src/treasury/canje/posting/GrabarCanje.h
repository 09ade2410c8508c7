#pragma once
// The save and the deletion of a canje, with no form.
//
// The save is one transaction of Graba_conexion: the carátula number and the entry number (none when the
// branch numbers no entries; a canje has no book of its own), then the fourteen writers in their fixed
// order, the header second and the audit row thirteenth, and the commit. The own-cheque numbering is held
// by the "FC" lock from before the transaction to after the printing (documents/posting/ChequesPropios.h).
//
// The deletion is one transaction too: the header marked deleted (refused when another station deleted it
// meanwhile), the reversals in their fixed order, the journal entry deleted and the audit row "B".
//
// A numerator that refuses has said why and nothing is written; any error rolls the whole save back, the
// numbers taken included, and reaches the caller as a documents::FallaPasoCaratula naming the step.
#include "data/Session.h"
#include "documents/posting/GrabacionCaratula.h"

#include <cstdint>
#include <functional>
#include <string>

namespace treasury::canje {

// The writers of a new canje in the save's order, the header (GrabarMaestro) and the audit row being the
// save's own; an empty one writes nothing.
struct EscritoresCanje {
    std::function<void()> GenerarNroCheques;
    std::function<void()> SsprCtaCte_GrabarDetalle, SsprDCCtaCte_GrabarDetalle, SsprVarios_GrabarDetalle,
        SsprDCContabilidad_GrabarDetalle, SsprRetenciones_GrabarDetalle, SsprValoresIng_GrabarDetalle,
        SsprValoresEgr_GrabarDetalle;
    std::function<void()> ActCtasCtes, ActPagosVarios, GrabarAsiento;
    std::function<void()> GrabarDistribucion;
};

// The reversals of a deletion; the first three follow the header, the last three the regularisations.
struct ReversionesCanje {
    std::function<void()> BajaCtaCte, BajaPagosVarios, BajaCtaCteBancaria, RevertirRegularizacionCheques;
    std::function<void()> BajaDocumentosIng, BajaDocumentosEgr, BajaRetenciones;
    std::function<void()> BorrarEP;
};

struct CanjeAGrabar {
    std::int16_t sucursal = 0;
    // The header, read when the save writes it (its errors are the header's).
    std::function<documents::CabeceraCaratula()> cabecera;
    // The voucher code as its box shows it, the head of the audit text.
    std::string codigo;
    EscritoresCanje escritores;
    // Called once the numbers are taken, before the first writer (the form shows the number; the
    // writers read it there).
    std::function<void(const documents::NumerosCaratula&)> numerados;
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
    ReversionesCanje reversiones;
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

}  // namespace treasury::canje
