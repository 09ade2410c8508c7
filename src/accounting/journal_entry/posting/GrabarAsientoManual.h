#pragma once
// The save of a manual journal entry from its record, with no form: one transaction of Graba_conexion
// by mode. Add (1) takes the branch's entry number (where the branch keeps entries; 0 otherwise), writes
// the header and lines through the journal engine, the audit row and the own-farm distribution; modify
// (2) removes the stored entry and writes it again under its number, then the audit row and the
// distribution anew; delete (3) marks the entry deleted, audits and takes the distribution away;
// re-enable (7) gives the entry back and audits. A header that cannot be built shows its own box; any
// error rolls the whole save back and reaches the caller, which shows it.
//
//   accounting::AsientoManualAGrabar a = form.ArmarAsientoManualAGrabar();
//   accounting::AsientoManualGrabado g;
//   bool grabado = accounting::GrabarAsientoManual(s, a, g);
#include "business/journal/Asientos.h"
#include "data/Session.h"
#include "data/globals/Tesoreria.h"
#include "platform/db/Value.h"

#include <cstdint>
#include <string>
#include <vector>

namespace accounting {

// One row of the lines grid (SsprDCContabilidad), read once.
struct RenglonAsientoManualAGrabar {
    std::string lado;       // column D/H ("" counts as "D")
    std::string concepto;   // column Concepto: two digits of group, then the concept
    std::string cuenta;     // column Cuenta, as the chart keeps it (the typed one coded)
    db::Currency monto;     // column Monto, in pesos
    db::Currency montoUss;  // column MontoUss, in the second currency
};

// Everything the save writes, taken from the form once at "Aceptar".
struct AsientoManualAGrabar {
    std::uint8_t accion = 0;         // Action: 1 add, 2 modify, 3 delete, 7 re-enable
    std::int16_t sucursal = 0;       // FintUenAsiento, the entry's branch
    std::string uenTexto;            // FintUenAsiento's value, for the audit row
    std::string numeroTexto;         // FintNroAsientoInt's value (the stored entry's; add: drawn)
    std::int16_t claveSucursal = 0;  // GS_Cla_ASE_SUCURSAL, the stored entry's key (modify)
    std::string claveNumero;         // GS_Cla_ASE_NUMEROASIENTOINT
    db::DateTime fecha;              // FmskFechaAsi
    std::string docContable;         // FtxtDocumcontab
    std::string referencia;          // FtxtReferencia
    std::string importe;             // FdblDCContabilidadDebe
    int modoMoneda = 1;              // McboMoneda: 1 local, 2 local and functional refused, 3 dollars
    db::Currency cambio;             // FdblCambio
    std::vector<RenglonAsientoManualAGrabar> renglones;  // the grid's rows (none when it is disabled)
    std::vector<data::DistribucionEP> distribucion;      // RenglonDistribucionEP, the own-farm lines
    bool distribucionIncompleta = false;  // the stored distribution could not be read (modify refused)
};

// What the save wrote: the header and lines handed to the engine and the entry's key (an add's the
// number it drew, 0 for a branch that keeps no entries; the form shows it once committed).
struct AsientoManualGrabado {
    business::CabeceraAsiento cabecera;
    std::vector<business::RenglonAsiento> renglones;
    std::int16_t sucursal = 0;
    std::string numero;
};

// The input lines of the record's rows, in the record's currency mode and rate.
std::vector<business::RenglonAsiento> RenglonesAsientoManual(data::Session& s, const AsientoManualAGrabar& a);

// The save: true once committed; false when nothing was written (the numerator gave no number and said
// why, or the mode writes nothing). Throws on any other failure, rolled back.
bool GrabarAsientoManual(data::Session& s, const AsientoManualAGrabar& a, AsientoManualGrabado& g);

}  // namespace accounting
