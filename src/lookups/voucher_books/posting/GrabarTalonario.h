#pragma once
// The save of one voucher book: its stored procedure (Alta_TalonarioComprobante,
// Modi_TalonarioComprobante, Baja_TalonarioComprobante) and its audit row (Nove_Auditoria), in one
// transaction of the write connection. No window: the edit form shows what failed.
#include "data/Session.h"
#include "lookups/voucher_books/LectorTalonarios.h"

#include <cstdint>
#include <string>

namespace lookups {

enum class OperacionTalonario { Alta, Modificacion, Baja };

// A book as the procedures take it; empty texts reach them as Null.
struct DatosTalonario {
    ClaveTalonario clave;
    std::int32_t ultimo = 0;
    std::string cai;
    std::string vencimiento;        // "dd/mm/yyyy", "" when none
    std::string controladorFiscal;  // "S" / "N"
    std::string medioTransporte;    // "A" road / "F" rail
    std::int32_t plantaOncca = 0;
    std::string produccionPropia;  // "S" / "N"
    std::int16_t uenAsignada = 0;
};

// The audit row's text of a book: "Cuit:<cuit>-Tipo:<type>-Nro.:<letter> <point of sale> <first>".
std::string InformacionAuditoriaTalonario(const ClaveTalonario& clave);

// Saves the operation of the book (the additions and changes with every column, a deletion by its
// key) and its audit row. Anything that fails (a procedure that returns an error number, a call that
// cannot run) rolls the whole save back and is raised to the caller.
void GrabarTalonarioComprobante(data::Session& s, OperacionTalonario operacion, const DatosTalonario& datos);

}  // namespace lookups
