// Each field of a sales adjustment note's deletion ("B") traced to what it takes away, on both engines
// (MapeoGrabacion.h): the new credit note of the field tables is saved, then deleted by its key; once
// per field the deletion changes that field alone: the note's name and its code's name reach the
// audit row. The key finds the note or the deletion refuses, so each of its parts is held to the
// refusal instead.
#include "tests/vouchers/sales_adjustment/MapeoAjusteVenta.h"

namespace {

using namespace mapeoajusteventa;
using prueba::Clase;

class MapeoAjusteVentaBaja : public MapeoAjusteVenta {
  protected:
    // The stored note's number: its pre-numbered book gave it.
    std::int32_t guardada() {
        empresaNueva();
        sa::NumerosAjusteVenta n;
        if (!sa::GrabarAjusteVenta(s(), registro(), n)) throw std::runtime_error("the note was not saved");
        return n.numero;
    }
};
ORV_ON_BOTH_ENGINES(MapeoAjusteVentaBaja);

TEST_P(MapeoAjusteVentaBaja, EachFieldOfADeletionFeedsItsColumns) {
    A base = registro();
    base.modo = "B";
    base.clave.Numero = guardada();
    prueba::VerificarMapeo<A>(base,
                              {
                                  {"the name (audit)",
                                   Clase::Texto,
                                   "Agro Norte SA",
                                   [](A& a) { a.nombre = "Agro Sur SA"; },
                                   {"AUDITORIA.AUD_INFORMACION"}},
                                  {"the note's name (audit)",
                                   Clase::Texto,
                                   "Nota de Credito",
                                   [](A& a) { a.denominacion = "Nota de Debito"; },
                                   {"AUDITORIA.AUD_TABLA"}},
                              },
                              [&](const A& a) -> db::Connection& {
                                  guardada();
                                  sa::NumerosAjusteVenta n;
                                  if (!sa::GrabarAjusteVenta(s(), a, n))
                                      throw std::runtime_error("nothing deleted");
                                  return *admin;
                              });
}

// The note's key finds its header or the deletion refuses: a deletion by another letter, point of
// sale, number, date or account shows the save's error box, writes nothing and keeps the note whole.
TEST_P(MapeoAjusteVentaBaja, ADeletionByAnotherKeyRefusesAndKeepsTheNote) {
    A base = registro();
    base.modo = "B";
    base.clave.Numero = guardada();
    struct Caso {
        const char* campo;
        std::function<void(A&)> cambiar;
    };
    for (const Caso& c : {Caso{"the letter", [](A& a) { a.clave.Letra = "B"; }},
                          Caso{"the point of sale", [](A& a) { a.clave.Sucursal = 11; }},
                          Caso{"the number", [](A& a) { a.clave.Numero += 10; }},
                          Caso{"the date", [](A& a) { a.clave.Fecha = db::DateTime::date(2024, 3, 9); }},
                          Caso{"the account's UEN", [](A& a) { a.clave.UenCuenta = 13; }},
                          Caso{"the account", [](A& a) { a.clave.CodigoCuenta = 135; }}}) {
        SCOPED_TRACE(c.campo);
        guardada();
        const prueba::mapeo::Tablas antes = prueba::mapeo::LeerTodas(*admin, {});
        A a = base;
        c.cambiar(a);
        host_.expectMessage("Ha Ocurrido un Error al Intentar Grabar en:  {?=CALL BAJA_FACTURAVENTA",
                            ui::MsgResult::OK);
        sa::NumerosAjusteVenta n;
        EXPECT_FALSE(sa::GrabarAjusteVenta(s(), a, n));
        EXPECT_EQ(host_.pendingAnswers(), 0u);
        EXPECT_EQ(prueba::mapeo::Lista(
                      prueba::mapeo::ColumnasDistintas(antes, prueba::mapeo::LeerTodas(*admin, {}))),
                  "");
    }
}

}  // namespace
