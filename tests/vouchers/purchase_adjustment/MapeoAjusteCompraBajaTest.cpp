// Each field of a purchase adjustment note's deletion ("B") traced to what it takes away, on both
// engines (MapeoGrabacion.h, the notes' deletion set-up in MapeoBajaComprobante.h): the new debit note of the
// field tables is saved beside its journal entry, then deleted by its key; once per field the deletion
// changes that field alone. The key finds the note or the deletion refuses, so each of its parts is
// held to the refusal instead.
#include "tests/vouchers/MapeoBajaComprobante.h"
#include "tests/vouchers/purchase_adjustment/MapeoAjusteCompra.h"

namespace {

using namespace mapeoajustecompra;
using prueba::Clase;

class MapeoAjusteCompraBaja : public mapeobaja::BajaComprobante<MapeoAjusteCompra, A, pa::NumerosAjusteCompra,
                                                                pa::GrabarAjusteCompra> {
  protected:
    // The supplier's number, as typed.
    std::int32_t numeroGuardado(const pa::NumerosAjusteCompra&) const override {
        return registro().clave.Numero;
    }
};
ORV_ON_BOTH_ENGINES(MapeoAjusteCompraBaja);

// The note's own name reaches the audit row's table (MapeoBajaComprobante.h: what both notes' fields feed).
TEST_P(MapeoAjusteCompraBaja, EachFieldOfADeletionFeedsItsColumns) {
    prueba::VerificarMapeo<A>(
        baja(registro()),
        mapeobaja::FilasBaja<A>({
            {"the note's name (audit)",
             Clase::Texto,
             "Nota de Debito",
             [](A& a) { a.denominacion = "Nota de Credito"; },
             {"AUDITORIA.AUD_TABLA"}},
            // With multiple application the deletion removes the application rows instead of
            // unmarking the differences.
            {"the multiple application mark", Clase::Opcion, "0", [](A& a) { a.multipleAplicacion = true; },
             mapeobaja::Soltada({"IECTASCTESDCAPL.*"})},
        }),
        borrar(registro()));
}

// A deletion by another letter, point of sale, number, date or account finds no header; a refused
// unmarking of its differences, removal of their applications or marking of its entry stops it too:
// the save's error box, nothing written, the note whole.
TEST_P(MapeoAjusteCompraBaja, ADeletionThatCannotBeDoneRefusesAndKeepsTheNote) {
    const std::string cabeza = "Ha Ocurrido un Error al Intentar Grabar en:  {?=CALL BAJA_FACTURACOMPRA";
    Rechazos(registro(), baja(registro()),
             mapeobaja::RechazosNota<A>({
                 {"the letter", [](A& a) { a.clave.Letra = "B"; }, {}, cabeza},
                 {"the point of sale", [](A& a) { a.clave.Sucursal = 13; }, {}, cabeza},
                 {"the number", [](A& a) { a.clave.Numero += 10; }, {}, cabeza},
                 {"the date", [](A& a) { a.clave.Fecha = db::DateTime::date(2024, 3, 9); }, {}, cabeza},
                 {"the account's UEN", [](A& a) { a.clave.UenCuenta = 11; }, {}, cabeza},
                 {"the account", [](A& a) { a.clave.CodigoCuenta = 110; }, {}, cabeza},
                 {"the applications' removal refused (multiple application)",
                  [](A& a) { a.multipleAplicacion = true; },
                  {},
                  "Ha Ocurrido un Error al Intentar Grabar en:  {?=CALL BAJA_IECTASCTESDCAPL",
                  "BAJA_IECTASCTESDCAPL"},
             }));
}

}  // namespace
