// Each field of a new grouping, of the vouchers enabled for it and of an account's grouping traced to
// the columns they store, on both engines (MapeoGrabacion.h): every value of one kind its own, saved
// into a fresh company and then once per field with only that field changed.
#include "accounts/groupings/posting/GrabarAgrupaciones.h"
#include "tests/accounts/groupings/Agrupaciones.h"
#include "tests/support/MapeoGrabacion.h"

namespace {

using cuentastest::cuentaInterna;
using prueba::Clase;

// The vouchers enabled for a grouping: its code and name, and two vouchers.
struct Habilitados {
    // The case below changes this to 2, which must show both in the audit text and in the rows of
    // enabled vouchers.
    std::int32_t agrupacion = 4;
    std::string descripcion = "Servicios agricolas";
    // The cases change entries 0 and 1 by index, so the list needs at least two vouchers. Their
    // codes share one column, ACO_CODIGO, and differ ("FCA", "NDA") so that a stored code points
    // to its own voucher.
    std::vector<accounts::ComprobanteAgrupacion> comprobantes = {{"FC", "FCA", "Factura A"},
                                                                 {"ND", "NDA", "Nota de Débito A"}};
};

// An account and the grouping it is given.
struct CuentaAgrupacion {
    // UEN 12, account 345 and grouping 2 are different numbers on purpose: had two been equal,
    // swapping them in the save would leave the same rows.
    accounts::CuentaAgrupaciones cuenta = {12, 345, "Agropecuaria Los Aromos SRL"};
    std::int32_t agrupacion = 2;
};

// Adds to the groupings fixture the one step the three mappings share: a save into a company of
// its own, followed by the connection the stored columns are read through.
class MapeoAgrupacion : public cuentastest::Agrupaciones {
  protected:
    // Takes the save as a callable whose result tests as true on success, so that the three
    // posting functions, with their different arguments, go through the same steps.
    template <class F>
    db::Connection& grabar(F&& guardar) {
        // Must run before the save. Rows left by the previous save would otherwise mix with the
        // new ones, and a difference could no longer be put down to the one changed field.
        empresaNueva();
        // A save that reports failure stops the check here; going on would compare tables without
        // the rows and make a field look as if it fed no column.
        if (!guardar()) throw std::runtime_error("nothing saved");
        return *admin;
    }
};
ORV_ON_BOTH_ENGINES(MapeoAgrupacion);

TEST_P(MapeoAgrupacion, EachFieldOfANewGroupingFeedsItsColumns) {
    using A = accounts::Agrupacion;
    // The code's case has an empty column list: changing 77 to 78 must change nothing stored,
    // because the new grouping's code is not taken from the caller.
    prueba::VerificarMapeo<A>(
        A{77, "Semillas", cuentaInterna(1, 1, 3), 2},
        {
            {"the code (the procedure gives it)", Clase::Codigo, "77", [](A& a) { a.codigo = 78; }, {}},
            {"the description",
             Clase::Texto,
             "Semillas",
             [](A& a) { a.descripcion = "Fertilizantes"; },
             {"AGRUPACIONES.AGP_DESCRIPCION", "AUDITORIA.AUD_INFORMACION"}},
            {"the ledger account",
             Clase::Codigo,
             cuentaInterna(1, 1, 3),
             [](A& a) { a.imputacion = cuentaInterna(1, 1, 2); },
             {"AGRUPACIONES.AGP_IMPUTACION"}},
            {"the current account's view",
             Clase::Codigo,
             "2",
             [](A& a) { a.vision = 1; },
             {"AGRUPACIONES.AGP_CODIGOCTACTE"}},
        },
        [&](const A& a) -> db::Connection& {
            return grabar([&] {
                // The value under test is const, so the save works on a copy and whatever it does
                // to its argument cannot reach the next case.
                A copia = a;
                return accounts::GuardarAgrupacion(s(), "A", copia);
            });
        });
}

TEST_P(MapeoAgrupacion, EachFieldOfAGroupingsVouchersFeedsItsColumns) {
    using H = Habilitados;
    prueba::VerificarMapeo<H>(
        H{},
        {
            {"the grouping",
             Clase::Codigo,
             "4",
             [](H& h) { h.agrupacion = 2; },
             {"AUDITORIA.AUD_INFORMACION", "IECTACTEAGRCCOD.ACO_CODIGOAGP"}},
            {"its name (the audit's)",
             Clase::Texto,
             "Servicios agricolas",
             [](H& h) { h.descripcion = "Servicios"; },
             {"AUDITORIA.AUD_INFORMACION"}},
            {"the first voucher's type",
             Clase::Codigo,
             "FC",
             [](H& h) { h.comprobantes[0].tipo = "RC"; },
             {"IECTACTEAGRCCOD.ACO_TIPO"}},
            {"the first voucher's code",
             Clase::Codigo,
             "FCA",
             [](H& h) { h.comprobantes[0].codigo = "FCB"; },
             {"IECTACTEAGRCCOD.ACO_CODIGO"}},
            {"the second voucher's code",
             Clase::Codigo,
             "NDA",
             [](H& h) { h.comprobantes[1].codigo = "NCA"; },
             {"IECTACTEAGRCCOD.ACO_CODIGO"}},
            // The voucher's name is the list's text only: the table keeps type and code.
            {"a voucher's name",
             Clase::Texto,
             "Factura A",
             [](H& h) { h.comprobantes[0].denominacion = "Factura"; },
             {}},
        },
        [&](const H& h) -> db::Connection& {
            // The name is passed beside the code and reaches just the audit text, which is why its
            // case lists no column of the vouchers' table.
            return grabar([&] {
                return accounts::GuardarComprobantesAgrupacion(s(), "M", h.agrupacion, h.descripcion,
                                                               h.comprobantes);
            });
        });
}

TEST_P(MapeoAgrupacion, EachFieldOfAnAccountsGroupingFeedsItsColumns) {
    using C = CuentaAgrupacion;
    // All four values appear in the audit text, but the name has no column in AGRUPACIONESCUENTA,
    // which keeps UEN, account and grouping codes.
    prueba::VerificarMapeo<C>(
        C{},
        {
            {"the account's UEN",
             Clase::Codigo,
             "12",
             [](C& c) { c.cuenta.uen = 7; },
             {"AGRUPACIONESCUENTA.ACU_CODIGOUEN", "AUDITORIA.AUD_INFORMACION"}},
            {"the account",
             Clase::Codigo,
             "345",
             [](C& c) { c.cuenta.codigo = 346; },
             {"AGRUPACIONESCUENTA.ACU_CODIGOMAE", "AUDITORIA.AUD_INFORMACION"}},
            {"the account's name (the audit's)",
             Clase::Texto,
             "Agropecuaria Los Aromos SRL",
             [](C& c) { c.cuenta.nombre = "Los Aromos"; },
             {"AUDITORIA.AUD_INFORMACION"}},
            {"the account's grouping",
             Clase::Codigo,
             "2",
             [](C& c) { c.agrupacion = 4; },
             {"AGRUPACIONESCUENTA.ACU_CODIGOAGP", "AUDITORIA.AUD_INFORMACION"}},
        },
        [&](const C& c) -> db::Connection& {
            return grabar([&] { return accounts::GuardarAltaAgrupacionCuenta(s(), c.cuenta, c.agrupacion); });
        });
}

}  // namespace
