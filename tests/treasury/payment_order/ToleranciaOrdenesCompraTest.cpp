// The tolerance of option 128 between a row's debt and its payment, at its bounds: a payment order
// links the purchase orders of the received voucher whose last instalment it settles only when the two
// differ by no more than that many per cent of the larger. Each case saves, into a fresh company, the
// order of MapeoOrdenesCompraOrdenPagoTest (the voucher CT FAC A 3-456 of 51-2051 linked to the payee's
// orders 52-10 and 53-11) with its own tolerance, debt and payment, and counts the links written.
#include "tests/treasury/payment_order/MapeoOrdenPago.h"
#include "tests/treasury/payment_order/OrdenesCompraVinculadas.h"

#include <string>
#include <tuple>
#include <vector>

namespace {

using namespace mapeoordenpago;
using namespace ordenescompratest;

class ToleranciaOrdenesCompra : public MapeoOrdenPago {
  protected:
    void SetUp() override {
        MapeoOrdenPago::SetUp();
        if (IsSkipped()) return;
        prueba::opcion(*admin, 1, 90, "1");
        ComprobanteEnCuotas(*admin, {77, 51, 2051, 7, 456, 2});
        for (auto [uen, numero, fecha] : {std::tuple{52, 10, db::DateTime::date(2024, 10, 1)},
                                          std::tuple{53, 11, db::DateTime::date(2024, 9, 20)}}) {
            OrdenCompra(*admin, static_cast<std::int16_t>(uen), numero, fecha, 55, 2055);
            Vinculo(*admin, numero, 2, "CT", 77, 55, 2055, static_cast<std::int16_t>(uen), numero);
        }
    }
    // The links the order writes with option 128 at `tolerancia`, paying `pago` of a debt of `deuda`.
    int vinculos(const char* tolerancia, const char* deuda, const char* pago) {
        empresaNueva();
        prueba::opcion(*admin, 1, 128, tolerancia);
        R o = Registro();
        po::VinculosOrdenPago& v = o.vinculos;
        v.uenCuenta = 55;
        v.cuenta = 2055;
        v.tipo = Value("OB");
        v.codigo = Value("PB");
        v.fecha = "06/12/2024";
        po::VinculosOrdenPago::Fila f;
        f.clave.TipoEntidad = 1;
        f.clave.UenCuenta = 51;
        f.clave.CodigoCuenta = 2051;
        f.clave.CodigoCtaCte = 7;
        f.clave.TipoConcepto = "CT";
        f.clave.Concepto = "FAC";
        f.clave.Letra = "A";
        f.clave.PuntoVenta = 3;
        f.clave.Numero = 456;
        f.clave.Fecha = "15/10/2024";
        f.clave.Cuota = 2;
        f.lado = "H";
        f.deuda = deuda;
        f.pago = pago;
        v.filas = {f};
        documents::NumerosCaratula n;
        std::uint8_t estado = 0;
        GrabarNombrandoPaso([&] { return po::GrabarOrdenPago(s(), o, n, estado); });
        return contar("SELECT COUNT(*) FROM APLICACIONCOMPROBANTES WHERE ACP_TIPOAPLICACION = 4");
    }
};
ORV_ON_BOTH_ENGINES(ToleranciaOrdenesCompra);

TEST_P(ToleranciaOrdenesCompra, APaymentLinksUpToTheToleranceAndNotACentBeyond) {
    struct Caso {
        const char *que, *tolerancia, *deuda, *pago;
        int vinculos;  // the voucher's two orders, or none
    };
    const std::vector<Caso> casos = {
        // Paying less than the debt: 50.74 short of 1014.80 is 5% of it exactly.
        {"5% short exactly", "5", "1014.80", "964.06", 2},
        {"a cent inside, short", "5", "1014.80", "964.07", 2},
        {"a cent beyond, short", "5", "1014.80", "964.05", 0},
        // Paying more: the difference is taken on the payment, the larger (53.41 of 1068.20 is 5%).
        {"5% over exactly", "5", "1014.79", "1068.20", 2},
        {"a cent inside, over", "5", "1014.79", "1068.19", 2},
        {"a cent beyond, over", "5", "1014.79", "1068.21", 0},
        // The tolerance's lower end: above 0, a cent of a hundredth of a per cent counts.
        {"no tolerance at all", "0", "1500.25", "1500.25", 0},
        {"the least tolerance, met exactly", "0.01", "10000.00", "9999.00", 2},
        {"the least tolerance, a cent beyond", "0.01", "10000.00", "9998.99", 0},
        // Its upper end: below 50, whatever the amounts.
        {"a tolerance of 50", "50", "1500.25", "1500.25", 0},
        {"the largest tolerance, met exactly", "49.99", "3000.00", "1500.30", 2},
        {"the largest tolerance, a cent beyond", "49.99", "3000.00", "1500.29", 0},
        // Not a number: no tolerance.
        {"a tolerance that is no number", "5%", "1500.25", "1500.25", 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        EXPECT_EQ(vinculos(c.tolerancia, c.deuda, c.pago), c.vinculos)
            << "tolerance " << c.tolerancia << ", debt " << c.deuda << ", payment " << c.pago;
    }
}

}  // namespace
