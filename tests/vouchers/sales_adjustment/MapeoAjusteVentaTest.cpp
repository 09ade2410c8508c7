// Each field of a new sales adjustment note's record traced to the columns it stores, on both engines
// (MapeoGrabacion.h): a credit note in dollars at 4.25 to account 3-125 on a pre-numbered book, one
// instalment and the VAT perception, no journal entry (the entry's fields are the entry tests'), each
// value of one kind its own, saved into a fresh company and then once per field with only that field
// changed.
#include "tests/support/MapeoDiaTrabajo.h"
#include "tests/vouchers/sales_adjustment/MapeoAjusteVenta.h"

namespace {

using namespace mapeoajusteventa;

ORV_ON_BOTH_ENGINES(MapeoAjusteVenta);

TEST_P(MapeoAjusteVenta, EachFieldOfANewNoteFeedsItsColumns) {
    // Saved on a working day of its own, after the note's date.
    prueba::VerificarConDiaDeTrabajo<A>(
        registro(), FilasAlta(), {"2024-03-20", "2024-03-22"},
        [&](const A& a, const db::DateTime& dia) -> db::Connection& { return grabar(a, dia); });
}

}  // namespace
