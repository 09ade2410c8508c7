// The own-farm distribution of a deleted canje traced to the columns it changes, on both engines
// (MapeoGrabacion.h): the canje 5-123 distributed as the document 6-151 (one debit line "DCA" with its
// entry, one credit line "CCA"), beside a twin distribution by branch (2-151) and by id (6-152), each
// written by the kit's writer; once per field the deletion's document changes that field alone. The
// deletion takes away the vouchers, rows and entries of the document it names, and writes the removal's
// audit row; a twin is what a changed key takes away instead.
#include "documents/distribution/GrabacionDistribucionEP.h"
#include "tests/support/MapeoGrabacion.h"
#include "tests/treasury/MapeoTesoreria.h"
#include "tests/treasury/canje/BajaCanje.h"
#include "tests/treasury/canje/DistribucionCanje.h"
#include "tests/treasury/canje/ValoresCanje.h"
#include "treasury/canje/posting/GrabarCanje.h"

#include <string>
#include <utility>
#include <vector>

namespace canjestest {
namespace {

namespace cj = treasury::canje;
using prueba::Clase;
using M = cj::CanjeABorrar;

class MapeoBajaDistribucionCanje : public BajaCanje {
  protected:
    // The distribution a canje's save wrote as the document `sucursal`-`id`: its vouchers numbered at
    // the point of sale 5, the debit line's entry at the branch 7.
    void distribuido(std::int16_t sucursal, std::int32_t id) {
        documents::DocumentoDistribucionEP d;
        d.Sucursal = sucursal;
        d.IdComprobante = id;
        d.SucursalAuditoria = d.PuntoVenta = 5;
        d.UenAsiento = 7;
        d.Fecha = db::DateTime::date(2024, 12, 3);
        ASSERT_EQ(enTransaccion([&] {
                      documents::GrabacionDistribucionEP(s(), documents::OrigenCanje(), d)
                          .GrabarDistribucion({LineaDistribucion(1, "DCA", "2150.35", "Siembra"),
                                               LineaDistribucion(2, "CCA", "1340.45", "Cosecha")});
                  }),
                  0)
            << "distribution " << sucursal << "-" << id;
    }

    void guardar() override {
        ModelosDistribucion(*admin, s(), {5}, {7});
        tesoreriatest::Numeradores(*admin, 7, {{"NUMERADOR_ASIENTOS", 700}});
        for (const auto& [sucursal, id] : {std::pair{6, 151}, std::pair{2, 151}, std::pair{6, 152}})
            distribuido(static_cast<std::int16_t>(sucursal), id);
    }

    // The deletion of the stored canje 5-123 (no entry of its own, nothing on current accounts or values)
    // whose distribution is the document 6-151.
    static M registro() {
        M c = Caratula();
        documents::DocumentoDistribucionEP& d = c.distribucion;
        d.Sucursal = 6;
        d.IdComprobante = 151;
        d.SucursalAuditoria = 3;
        d.PuntoVenta = 8;
        d.UenAsiento = 9;
        d.Fecha = db::DateTime::date(2024, 12, 4);
        d.moneda.modo = documents::MonedaDistribucionEP::Modo::Pesos;
        d.moneda.Moneda = 2;
        d.moneda.Cambio = tesoreriatest::pesos("4.25");
        d.InformacionBaja = "CB.CJ-C:123";
        return c;
    }
};
ORV_ON_BOTH_ENGINES(MapeoBajaDistribucionCanje);

TEST_P(MapeoBajaDistribucionCanje, EachFieldOfTheDistributionsDeletionFeedsItsColumns) {
    const auto doc = [](M& m) -> documents::DocumentoDistribucionEP& { return m.distribucion; };
    // Another key takes the twin's vouchers, rows and entry away in place of the document's: what is left
    // differs in the key and in what the twin's save drew after the document's (its vouchers' numbers and
    // its entry), and the document's entry is live where the twin's is marked on the deletion's day.
    const auto gemelo = [](const char* clave) {
        return std::vector<std::string>{"FACTURAVENTACABEZA.FVE_ASIENTO",
                                        "FACTURAVENTACABEZA.FVE_NUMEROCOMPROBANTE",
                                        "FACTURAVENTARENGLON.RVE_NUMEROCOMPROBANTE",
                                        "IECTBASIENTO.ASE_FECHABAJA",
                                        "IECTBASIENTO.TRA_OPERACION",
                                        "IETERCEROSCOMEP.TEP_NUMEROCOMPROBANTE",
                                        std::string("IETERCEROSCOMEP.") + clave};
    };
    const std::vector<std::pair<std::string, std::string>> marcado = {
        {"IECTBASIENTO.ASE_FECHABAJA", "01/01/1900"}, {"IECTBASIENTO.ASE_FECHABAJA", "05/12/2024"}};
    const std::vector<prueba::CampoGrabado<M>> tabla = {
        {"the document's branch", Clase::Codigo, "6", [doc](M& m) { doc(m).Sucursal = 2; },
         gemelo("TEP_SUCURSAL"), marcado},
        {"the document's id", Clase::Codigo, "151", [doc](M& m) { doc(m).IdComprobante = 152; },
         gemelo("TEP_IDCOMPROBANTE"), marcado},
        {"the audit's branch",
         Clase::Codigo,
         "3",
         [doc](M& m) { doc(m).SucursalAuditoria = 4; },
         {"AUDITORIA.AUD_UEN"}},
        {"the removal's audit text",
         Clase::Texto,
         "CB.CJ-C:123",
         [doc](M& m) { doc(m).InformacionBaja = "CB.CK-C:123"; },
         {"AUDITORIA.AUD_INFORMACION"},
         {{"AUDITORIA.AUD_INFORMACION", "CB.CK-C:123"},
          {"AUDITORIA.AUD_OPERACION", "B"},
          {"AUDITORIA.AUD_UEN", "3"}}},
        // The deletion numbers no voucher and posts no entry: what the save drew them with is not read.
        {"the point of sale", Clase::Codigo, "8", [doc](M& m) { doc(m).PuntoVenta = 1; }, {}},
        {"the entry's UEN", Clase::Codigo, "9", [doc](M& m) { doc(m).UenAsiento = 8; }, {}},
        {"the document's date",
         Clase::Fecha,
         "2024-12-04",
         [doc](M& m) { doc(m).Fecha = db::DateTime::date(2024, 12, 6); },
         {}},
        {"the entries in dollars",
         Clase::Opcion,
         "pesos",
         [doc](M& m) { doc(m).moneda.modo = documents::MonedaDistribucionEP::Modo::Dolares; },
         {}},
        {"the document's currency", Clase::Codigo, "2", [doc](M& m) { doc(m).moneda.Moneda = 10; }, {}},
        {"the document's rate",
         Clase::Cambio,
         "4.25",
         [doc](M& m) { doc(m).moneda.Cambio = tesoreriatest::pesos("4.35"); },
         {}},
    };
    prueba::VerificarMapeo<M>(registro(), tabla, [&](const M& m) -> db::Connection& { return borrar(m); });
}

}  // namespace
}  // namespace canjestest
