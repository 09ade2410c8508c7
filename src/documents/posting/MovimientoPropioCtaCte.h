#pragma once
// The own current-account movement of a treasury document that pays debts: not one row but a series
// of instalments of its voucher (ALTA_IECTASCTES), one piece per part of a source line (a value, a
// withholding, an accounting line) in the currency and rate of the debts it covers, as the
// per-currency table GLO_AcumuladosMoneda holds them, plus one closing piece per currency that the
// pieces left short. Each piece records how much of it is applied to debts; what is not is the
// document's advance, open for a later imputation. It runs on Graba_conexion inside the save, after
// the imputed instalments filled the table, and reworks the table (signs, applied amounts).
#include "data/Session.h"
#include "documents/posting/MovimientoCtaCte.h"
#include "platform/db/Value.h"

#include <cstdint>
#include <string>
#include <vector>

namespace documents {

// One source line: its amount M in pesos (none when 0 or less), its branch letter ("H" a line that
// covers debts, "D" one that hands back what they covered), the side written, its due date
// ("dd/mm/yyyy"), its detail and its row of the values grid (0 for the other grids).
struct FuenteMovimientoPropio {
    db::Currency monto;
    std::string letra;
    std::string afectacion;
    std::string vencimiento;
    std::string detalle;
    std::int16_t filaValores = 0;
};

// The document's voucher (the first ten values), its side S, movement class and grouping, its
// currency and rate (for pieces no debt covers), the part A of its credit applied to debts in this
// save, its carátula, the entry date and its reference (trimmed, after each detail).
struct MovimientoPropioCtaCte {
    ClaveCtaCte clave;
    std::string afectacion;
    db::Value clasemov, agrupacion;
    std::int16_t moneda = 0;
    db::Currency cambio;
    db::Currency aplicado;
    std::int16_t sucursal = 0;
    std::int32_t caratula = 0;
    std::string fecha;
    std::string referencia;
};

// Writes the pieces of the sources in their order, then the closing pieces; the number of pieces. A
// piece's detail is cut to the 60 characters of DEU_DETALLE.
int GrabarMovimientoPropio(data::Session& s, const MovimientoPropioCtaCte& m,
                           const std::vector<FuenteMovimientoPropio>& fuentes);

}  // namespace documents
