// Each field of a new purchase adjustment note's record traced to the columns it stores, on both
// engines (MapeoGrabacion.h): a supplier's debit note in dollars at 4.25 with one instalment and both
// perceptions, no journal entry (the entry's fields are the entry tests'), each value of one kind its
// own, saved into a fresh company and then once per field with only that field changed.
#include "tests/support/MapeoDiaTrabajo.h"
#include "tests/vouchers/purchase_adjustment/MapeoAjusteCompra.h"

namespace {

using namespace mapeoajustecompra;

ORV_ON_BOTH_ENGINES(MapeoAjusteCompra);

TEST_P(MapeoAjusteCompra, EachFieldOfANewNoteFeedsItsColumns) {
    // Saved on a working day of its own, after the note's date.
    prueba::VerificarConDiaDeTrabajo<A>(
        registro(), FilasAlta(), {"2024-03-20", "2024-03-22"},
        [&](const A& a, const db::DateTime& dia) -> db::Connection& { return grabar(a, dia); });
}

}  // namespace
