// Each field of a new voucher book traced to the columns it stores, on both engines (MapeoGrabacion.h):
// a supplier's book whose values of one kind all differ, saved into a fresh company and then once per
// field with only that field changed.
#include "lookups/voucher_books/posting/GrabarTalonario.h"
#include "tests/lookups/voucher_books/Talonarios.h"
#include "tests/support/MapeoGrabacion.h"

namespace talonariostest {
namespace {

using D = lookups::DatosTalonario;
using prueba::Clase;

// Saves each variant of a voucher book into its own new company, so that no row of an earlier save
// can be mistaken for the one under test. registro() supplies the base record, the test lists for
// each field a change and the columns it may reach, and grabar() stores a record as a new book and
// returns the connection through which the columns are read.
class MapeoTalonario : public Talonarios {
  protected:
    db::Connection& grabar(const D& d) {
        // TearDown never clears lib_, and SetUp's assignment would build the new library before
        // destroying the old one. Emptying it first keeps two libraries from being alive at once
        // on the same host.
        lib_.reset();  // the suite's TearDown keeps the forms library of its host
        empresaNueva();
        // s() is called after empresaNueva(), so the book is saved with the session current at
        // that point, not one held from before.
        lookups::GrabarTalonarioComprobante(s(), lookups::OperacionTalonario::Alta, d);
        return *admin;
    }
};
ORV_ON_BOTH_ENGINES(MapeoTalonario);

// Two fields of one kind never share a value, so a column fed by the wrong field shows up. The
// letter and the means of transport are both "A", which is allowed because one is checked as
// Codigo and the other as Opcion.
D registro() {
    D d;
    d.clave = {kCuitProveedor, "FA", "A", 4, 1001};
    // The range stays in order in the variants too: 1011 to 1999 when the first number changes,
    // 1001 to 2999 when the last one does.
    d.ultimo = 1999;
    d.cai = kCai;
    // Day first, as text; the column is expected to hold 2025-12-31.
    d.vencimiento = "31/12/2025";
    d.controladorFiscal = "N";
    d.medioTransporte = "A";
    d.plantaOncca = 5432;
    d.produccionPropia = "S";
    d.uenAsignada = 3;
    return d;
}

// The five key fields must reach both the audit text and their own column, the other eight only
// their column in COMPROBANTES. With 13 fields, that makes 14 saves per engine, counting the base
// record. The changed CUIT ends in 79-4 instead of 78-6, so its check digit is still right. A new
// field needs a value in registro() and a row here.
TEST_P(MapeoTalonario, EachFieldOfANewBookFeedsItsColumns) {
    // The lambda at the end spells out its return type because without it the connection would be
    // returned by value instead of by reference.
    prueba::VerificarMapeo<D>(registro(),
                              {
                                  {"the CUIT",
                                   Clase::Codigo,
                                   kCuitProveedor,
                                   [](D& d) { d.clave.cuit = "20123456794"; },
                                   {"AUDITORIA.AUD_INFORMACION", "COMPROBANTES.CBT_CUIT"}},
                                  {"the type",
                                   Clase::Codigo,
                                   "FA",
                                   [](D& d) { d.clave.tipo = "NC"; },
                                   {"AUDITORIA.AUD_INFORMACION", "COMPROBANTES.CBT_TIPO"}},
                                  {"the letter",
                                   Clase::Codigo,
                                   "A",
                                   [](D& d) { d.clave.letra = "B"; },
                                   {"AUDITORIA.AUD_INFORMACION", "COMPROBANTES.CBT_LETRA"}},
                                  {"the point of sale",
                                   Clase::Codigo,
                                   "4",
                                   [](D& d) { d.clave.puntoVenta = 14; },
                                   {"AUDITORIA.AUD_INFORMACION", "COMPROBANTES.CBT_PUNTOVENTA"}},
                                  {"the first number",
                                   Clase::Codigo,
                                   "1001",
                                   [](D& d) { d.clave.primero = 1011; },
                                   {"AUDITORIA.AUD_INFORMACION", "COMPROBANTES.CBT_PRIMERNUMERO"}},
                                  {"the last number",
                                   Clase::Codigo,
                                   "1999",
                                   [](D& d) { d.ultimo = 2999; },
                                   {"COMPROBANTES.CBT_ULTIMONUMERO"}},
                                  {"the CAI",
                                   Clase::Codigo,
                                   kCai,
                                   [](D& d) { d.cai = "12345678901235"; },
                                   {"COMPROBANTES.CBT_CAI"}},
                                  {"the CAI's due date",
                                   Clase::Fecha,
                                   "2025-12-31",
                                   [](D& d) { d.vencimiento = "30/11/2025"; },
                                   {"COMPROBANTES.CBT_VTOCAI"}},
                                  {"the fiscal printer",
                                   Clase::Opcion,
                                   "N",
                                   [](D& d) { d.controladorFiscal = "S"; },
                                   {"COMPROBANTES.CBT_CONFIS"}},
                                  {"the means of transport",
                                   Clase::Opcion,
                                   "A",
                                   [](D& d) { d.medioTransporte = "F"; },
                                   {"COMPROBANTES.CBT_MEDIOTRANSPORTE"}},
                                  {"the plant",
                                   Clase::Codigo,
                                   "5432",
                                   [](D& d) { d.plantaOncca = 5433; },
                                   {"COMPROBANTES.CBT_NUMEROPLANTAONCCA"}},
                                  {"the own production",
                                   Clase::Opcion,
                                   "S",
                                   [](D& d) { d.produccionPropia = "N"; },
                                   {"COMPROBANTES.CBT_PRODUCCIONPROPIA"}},
                                  {"the UEN assigned",
                                   Clase::Codigo,
                                   "3",
                                   [](D& d) { d.uenAsignada = 13; },
                                   {"COMPROBANTES.CBT_UENASIGNADA"}},
                              },
                              [&](const D& d) -> db::Connection& { return grabar(d); });
}

}  // namespace
}  // namespace talonariostest
