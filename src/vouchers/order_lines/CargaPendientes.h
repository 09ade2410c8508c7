#pragma once
// The fill of a pending-items generation's work table (procedimientos::kColumnasTrabajoPendientes) from
// the rows of List_Pendientes, numbered in the listing's order from 1. Two ways, one rule: row by row
// from the listing read into a record set, or in one INSERT ... SELECT of the listing's statement on the
// work table's own connection, where each conversion of the rule is an SQL function that calls the
// same C++ code (on an engine without such functions the row-by-row fill is the one there is).
#include "database/procedures/Pendientes.h"
#include "platform/db/Connection.h"

#include <functional>
#include <optional>
#include <string>

namespace vouchers::pendientes {

// A field's text, "" for none; a field's number, 0 for none (a text that is no number is refused).
std::string texto(const db::Value& v);
double numero(const db::Value& v);

// Fills `tabla` on `cn` from the listing `rs` (from its first row), in one read transaction; `avanzar`
// is told each row written. A value the rule refuses stops the fill: nothing is kept. The rows written.
int CargarFilaPorFila(db::Connection& cn, const std::string& tabla, db::RecordSet& rs,
                      const std::function<void(int)>& avanzar);
// The same rows from the listing's statement `listado` (its parameters with it) in one statement on
// `cn`, in one read transaction: the rows written, or nullopt when `cn` has no SQL functions or the
// statement failed (a value the rule refuses, or the listing itself), with nothing kept; the
// row-by-row fill then tells why, as it always did.
std::optional<int> CargarEnUnaSentencia(db::Connection& cn, const std::string& tabla,
                                        const procedimientos::ConsultaPendientes& listado);

}  // namespace vouchers::pendientes
