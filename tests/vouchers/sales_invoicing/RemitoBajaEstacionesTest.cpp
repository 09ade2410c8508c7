// Two stations deleting one remito at once, on both engines: remito RA RP A 1-55 of account 1-100, an
// exit of two lines with the application rows 71 and 72 of its lines, stored by its own save. The
// second station starts while the first holds the remito's header inside its open save.
#include "tests/support/CatalogoConFalla.h"
#include "tests/support/EsperasEstacion.h"
#include "tests/support/Estacion.h"
#include "tests/vouchers/MapeoBajaComprobante.h"
#include "tests/vouchers/sales_invoicing/GrabacionFacturacion.h"
#include "vouchers/sales_invoicing/posting/GrabarFacturaVenta.h"

#include <optional>
#include <utility>

namespace {

using namespace facturacion;
namespace si = vouchers::sales_invoicing;
using R = si::FacturaVentaAGrabar;

class RemitoBajaEstaciones
    : public mapeobaja::BajaComprobante<GrabacionFacturacion, R, si::NumerosFacturaVenta,
                                        si::GrabarFacturaVenta> {
  protected:
    // The remito keeps the number typed.
    std::int32_t numeroGuardado(const si::NumerosFacturaVenta&) const override { return 55; }
    void junto(std::int32_t) override { mapeobaja::AplicacionesGuardadas(*admin); }
};
ORV_ON_BOTH_ENGINES(RemitoBajaEstaciones);

R remito() {
    R r;
    r.modo = "A";
    r.clave = {"RA", "RP", "A", 1, 55, 1, 100, db::DateTime::date(2024, 3, 6)};
    r.remito = true;
    r.entradaSalidaRemito = "S";
    r.nombre = "Agro Norte SA";
    r.denominacion = "Remito de venta";
    for (auto [cantidad, deposito] : {std::pair{1200.25, 3.0}, std::pair{1300.35, 5.0}}) {
        si::RenglonFacturaVentaAGrabar l;
        l.rubro = "VS";
        l.articulo = 7;
        l.cantidad = cantidad;
        // A remito's line carries its deposit where an invoice's carries the price.
        l.precio = deposito;
        r.renglones.push_back(l);
    }
    return r;
}

// The first station has taken the remito's header away and not yet committed; the second one's
// header deletion waits for that row and, once the first commits, finds nothing: it refuses with the
// save's error box and writes nothing. The remito goes once: no header, no line, the remito part of
// each application row let go, one audit row "B".
TEST_P(RemitoBajaEstaciones, TwoStationsDeletingOneRemitoDeleteItOnce) {
    R b = baja(remito());
    b.asientoSucursal = 0;
    b.asientoNumero = 0;
    b.aplicaciones = {{"", 71}, {"", 72}};
    prueba::Estacion luis(base->cs(), "LUIS", "PC-LUIS");
    data::Session& otra = *luis.s;
    otra.GLO_ParametrosIE = admin->query("SELECT * FROM IEPARAMETROS");
    otra.GLO_Subsistema = s().GLO_Subsistema;
    otra.GLO_UenProceso = s().GLO_UenProceso;
    otra.GLO_FechaResto = s().GLO_FechaResto;
    otra.GLO_CodigoUEN = s().GLO_CodigoUEN;
    std::optional<prueba::EstacionEnHilo> estacion;
    std::optional<bool> suya;
    luis.host.expectMessage("Ha Ocurrido un Error al Intentar Grabar en:  {?=CALL BAJA_RemitoCabeza",
                            ui::MsgResult::OK);
    prueba::CatalogoConPaso catalogo("BAJA_REMITOCABEZA", [&](db::ProcedureCall&) {
        otraEstacionDentro(estacion, [&] {
            si::NumerosFacturaVenta n;
            suya = si::GrabarFacturaVenta(otra, b, n);
        });
    });
    s().Catalogo = catalogo.get();
    si::NumerosFacturaVenta n;
    EXPECT_TRUE(si::GrabarFacturaVenta(s(), b, n));
    s().Catalogo = &db::Catalogue::global();
    ASSERT_TRUE(estacion.has_value());
    estacion->terminar();
    EXPECT_EQ(suya, std::optional<bool>(false));
    EXPECT_EQ(luis.host.pendingAnswers(), 0u);
    EXPECT_EQ(filas("REMITOSCABEZA"), 0);
    EXPECT_EQ(filas("REMITOSRENGLON"), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM APLIFACVTAREMITO WHERE ARF_REMITONUMERO IS NOT NULL"), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM AUDITORIA WHERE AUD_OPERACION = 'B'"), 1);
}

}  // namespace
