#pragma once
// The save of a new receipt, with no form: one transaction of Graba_conexion that takes the carátula
// number, the entry number (when the branch numbers its entries) and the receipt number of the "RC"
// book, writes the header (Alta_Caratulas, the rate of a foreign receipt in Alta_CambiosCaratulas and
// the header's listing copy in Alta_Lst_Caratulas), runs the line writers, the current-account posting
// and the journal entry in their fixed order, writes the audit row and commits. A numerator that
// refuses has said why and the save writes nothing; any error rolls the whole save back, the numbers
// taken included, and reaches the caller as a FallaPasoRecibo naming the step.
#include "data/Session.h"
#include "documents/posting/AsientoCaratula.h"
#include "documents/posting/GrabacionCaratula.h"
#include "platform/db/Value.h"
#include "treasury/receipt/posting/DetalleRecibo.h"
#include "treasury/receipt/posting/LineasRecibo.h"

#include <array>
#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

namespace treasury::receipt {

// The header as the form typed it (the treasury documents' header record).
struct CabeceraRecibo : documents::CabeceraCaratula {};

// Alta_Caratulas' positions the save fills and the ones the listing copy shares.
namespace poscaratula {
using namespace documents::poscaratula;
inline constexpr int Recibo = Externo;
}  // namespace poscaratula

// What the audit row names: the voucher type and code (Null when the code row is missing), the
// manual receipt number (0 and 0 when none).
struct AuditoriaRecibo {
    db::Value tipo, codigo;
    long puntoVentaManual = 0, numeroManual = 0;
};

// The numbers a save took; they stay after a failed one (the numerators gave them back).
struct NumerosRecibo {
    std::int32_t caratula = 0, asiento = 0, recibo = 0;
};

// The current-account grid's rows and the D/C notes, each grid with whether its tab is saved; the
// posting reads them all.
struct LineasRecibo {
    bool grabaCtaCte = true, grabaDCCtaCte = true;
    std::vector<LineaCtaCteRecibo> ctaCte;
    std::vector<documents::NotaDCCtaCte> dcCtaCte;
    // The receipt's UEN as typed, its date (DD/MM/AAAA) and grouping.
    std::string uen, fecha, agrupacion;
};

// The pieces of the entry's description around the receipt's number: "RECIBO A CUENTAS-RC: 41(3-120)-
// name-reference" (the title and name only for the three kinds that have one, the manual number only
// when there is one).
struct ReferenciaRecibo {
    std::string titulo, nombre, referencia;
    long long puntoVentaManual = 0, numeroManual = 0;
};
std::string ReferenciaAsientoRecibo(const ReferenciaRecibo& r, std::int32_t recibo);

// The journal entry's records; the save sets the carátula, the entry number, the description with the
// receipt's number and the advance applied.
struct AsientoRecibo {
    documents::AsientoCaratula registros;
    ReferenciaRecibo referencia;
};

// The save's step that failed ("IEMFRMRecibos_GrabarMaestro", "SsprValores_GrabarDetalle", ...) and
// its error; the transaction is rolled back when the caller gets it.
using FallaPasoRecibo = documents::FallaPasoCaratula;

struct ReciboAGrabar {
    std::int16_t sucursal = 0;
    bool aCuentas = false;
    CabeceraRecibo cabecera;
    AuditoriaRecibo auditoria;
    LineasRecibo lineas;
    // The D/C accounting rows, the withholdings and the values, each tab's rows (none when the tab is not
    // saved). Their bank movements count from 1 in the save.
    std::vector<ContableRecibo> contables;
    RetencionesRecibo retenciones;
    ValoresRecibo valores;
    // The current-account posting, run only for receipts to accounts (kinds 1 and 2).
    std::optional<CtaCteRecibo> ctaCte;
    // The journal entry, written after the current-account posting (none: no entry).
    std::optional<AsientoRecibo> asiento;
    // Called once the three numbers are taken, before any row is written (the form shows them).
    std::function<void(const NumerosRecibo&)> numerados;
    // Called with each D/C note's row and the number it took (the form shows it in the row).
    std::function<void(int fila, std::int32_t nota)> notaNumerada;
    // Called with each number a withholding's register row drew and its row and column.
    std::function<void(int fila, int columna, const std::string& numero)> retencionNumerada;
};

// The save's own step, under which a failure of the transaction itself comes.
inline constexpr const char* kPasoGrabarForm = "IEMFRMRecibos_GrabarForm";

// The save: true once committed, false when a numerator refused (nothing written). `estado` is the
// form's 0/1/2 save state, back at 0 when it returns. Throws FallaPasoRecibo.
bool GrabarRecibo(data::Session& s, ReciboAGrabar& r, NumerosRecibo& numeros, std::uint8_t& estado);

// The header's three calls on Graba_conexion (inside the save).
void GrabarMaestro(data::Session& s, const CabeceraRecibo& c, std::int16_t sucursal, const NumerosRecibo& n);

// The audit row of the receipt (operation "A" saved, "B" deleted) through Nove_Auditoria.
void Auditoria(data::Session& s, const std::string& operacion, std::int16_t sucursal,
               const std::string& informacion);
// "RC.CL-C:815-R:77(3-120)": type and code, carátula, receipt and the manual number when there is one.
std::string InformacionAuditoria(const AuditoriaRecibo& a, std::int32_t caratula, std::int32_t recibo);

}  // namespace treasury::receipt
