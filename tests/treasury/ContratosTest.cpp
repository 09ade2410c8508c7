/*
 * Tests the contract functions: average days from order to remittance, from remittance to invoice
 * and from invoice to due date, the collection term of a documentation type, and the balance of a
 * contract. The fixture writes order lines, remittance lines, applied invoices and instalments
 * through `admin`, and the functions read them through the session. Rows belong together by the
 * order's key and date, so a test repeats the same number and date in each helper. Several tests
 * end by resetting the session's connection, after which the functions must give their default
 * answers, so that step comes last.
 */
#include "tests/treasury/Tesoreria.h"
#include "treasury/library/Contratos.h"

#include <optional>
#include <string>

namespace {

using namespace treasury;
using tesoreriatest::pesos;

db::DateTime dia(int a, int m, int d) {
    return db::DateTime::date(a, m, d);
}

// Order lines of account 1/500 ("NV" sales, "NP" purchases) with their remittance lines, invoices
// applied to remittances and the invoices' instalments.
class Contratos : public tesoreriatest::BaseTesoreria {
  protected:
    void SetUp() override {
        BaseTesoreria::SetUp();
        // The base may have skipped the test, and the parameters must not be loaded then.
        if (IsSkipped()) return;
        cargarParametros();
    }
    // Order line `numero` dated `fecha` of marketing kind `comercializacion`.
    void pedido(const char* codigo, std::int32_t numero, db::DateTime fecha,
                const db::Value& comercializacion = db::Value::null()) {
        // Orders differ by code and number alone; type, letter, branch and line are fixed, and the
        // other helpers repeat those fixed values to point at the same order line. The marketing
        // kind is null unless a test gives one.
        prueba::fila(*admin, "PEDIDOSRENGLON",
                     {{"RPE_TIPOCOMPROBANTE", "PE"},
                      {"RPE_CODIGOCOMPROBANTE", codigo},
                      {"RPE_LETRACOMPROBANTE", "X"},
                      {"RPE_SUCURSALCOMPROBANTE", std::int16_t{1}},
                      {"RPE_NUMEROCOMPROBANTE", numero},
                      {"RPE_RENGLON", std::int16_t{1}},
                      {"RPE_CODIGOUENCTA", std::int16_t{1}},
                      {"RPE_CODIGOMAE", std::int32_t{500}},
                      {"RPE_FECHA", fecha},
                      {"RPE_COMERCIALIZACION", comercializacion}});
    }
    void remito(const char* codigo, std::int32_t numero, db::DateTime fechaPedido, db::DateTime fecha) {
        // `fechaPedido` is the order's date copied into the remittance line. Pass the one given to
        // `pedido`; the days are counted from there to `fecha`.
        prueba::fila(*admin, "REMITOSRENGLON",
                     {{"RRE_PEDIDOTIPO", "PE"},
                      {"RRE_PEDIDOCODIGO", codigo},
                      {"RRE_PEDIDOLETRA", "X"},
                      {"RRE_PEDIDOSUCURSAL", std::int16_t{1}},
                      {"RRE_PEDIDONUMERO", numero},
                      {"RRE_PEDIDORENGLON", std::int16_t{1}},
                      {"RRE_CODIGOUENCTA", std::int16_t{1}},
                      {"RRE_CODIGOMAE", std::int32_t{500}},
                      {"RRE_PEDIDOFECHA", fechaPedido},
                      {"RRE_FECHA", fecha}});
    }
    // Invoice `factura` ("FC" A 0001) applied to a remittance of the order line, and the invoice's
    // first instalment falling due on `vence` when given.
    void facturaAplicada(const char* codigo, std::int32_t numero, db::DateTime fechaPedido,
                         db::DateTime fechaRemito, std::int32_t factura, db::DateTime fechaFactura,
                         std::optional<db::DateTime> vence = std::nullopt, const char* tipoFactura = "FC",
                         const db::Value& letraFactura = "A", const db::Value& letraRemito = "R") {
        // The counter gives each application an ARF_IDENTIFICACION of its own, so a test can apply
        // as many invoices as it needs.
        prueba::fila(*admin, "APLIFACVTAREMITO",
                     {{"ARF_IDENTIFICACION", ++aplicaciones_},
                      {"ARF_CODIGOUEN", std::int16_t{1}},
                      {"ARF_CODIGOMAE", std::int32_t{500}},
                      {"ARF_PEDIDOTIPO", "PE"},
                      {"ARF_PEDIDOCODIGO", codigo},
                      {"ARF_PEDIDOLETRA", "X"},
                      {"ARF_PEDIDOSUCURSAL", std::int16_t{1}},
                      {"ARF_PEDIDONUMERO", numero},
                      {"ARF_PEDIDORENGLON", std::int16_t{1}},
                      {"ARF_PEDIDOFECHA", fechaPedido},
                      {"ARF_REMITOLETRA", letraRemito},
                      {"ARF_REMITOFECHA", fechaRemito},
                      {"ARF_FACTURATIPO", tipoFactura},
                      {"ARF_FACTURACODIGO", "FAC"},
                      {"ARF_FACTURALETRA", letraFactura},
                      {"ARF_FACTURASUCURSAL", std::int16_t{1}},
                      {"ARF_FACTURANUMERO", factura},
                      {"ARF_FACTURAFECHA", fechaFactura}});
        // Without a due date the invoice has no instalments, so it can count from remittance to
        // invoice but has nothing to measure up to its due date.
        if (!vence) return;
        // The offset is (cuota - 1) * 30 days: with a due date of 4 April the first instalment
        // falls on 4 April and the second on 4 May. Averaging both would turn the 30 days of such
        // an invoice into 45.
        for (std::int16_t cuota : {std::int16_t{1}, std::int16_t{2}})
            prueba::fila(*admin, "IECTASCTES",
                         {{"DEU_TIPOENTIDAD", std::int16_t{1}},
                          {"DEU_CODIGOUEN", std::int16_t{1}},
                          {"DEU_CODIGOMAE", std::int32_t{500}},
                          {"DEU_TIPOCONCTACTE", tipoFactura},
                          {"DEU_CONCEPTOCTACTE", "FAC"},
                          {"DEU_LETRACBANTE", letraFactura.isNull() ? db::Value("") : letraFactura},
                          {"DEU_PUNTOVENTACBANTE", std::int16_t{1}},
                          {"DEU_NUMEROCBANTE", factura},
                          {"DEU_FECHACBANTE", fechaFactura},
                          {"DEU_CUOTA", cuota},
                          // the second instalment falls a month later: only the first counts
                          {"DEU_FECHADEUDA",
                           db::DateTime::fromSerial(vence->toSerial() + (cuota - 1) * 30).dateOnly()}});
    }
    std::int32_t aplicaciones_ = 0;
};

TEST_P(Contratos, TheCollectionTermOfADocumentationType) {
    prueba::fila(*admin, "TIPODOCUMENTACIONCONTRATO",
                 {{"TDC_COMPRAVENTA", "V"},
                  {"TDC_CODIGO", std::int16_t{1}},
                  {"TDC_SUBCODIGO", std::int16_t{2}},
                  {"TDC_TIPODIASCOBRANZA", "H"},
                  {"TDC_DIASCOBRANZA", std::int16_t{45}}});
    // This type exists but leaves the kind of days and their number null, which must give the same
    // answer as a type that does not exist.
    prueba::fila(
        *admin, "TIPODOCUMENTACIONCONTRATO",
        {{"TDC_COMPRAVENTA", "V"}, {"TDC_CODIGO", std::int16_t{1}}, {"TDC_SUBCODIGO", std::int16_t{3}}});
    std::string tipo;
    EXPECT_EQ(ObtenerDiasCobranzaDocumentacion(s(), "V", 1, 2, tipo), 45);
    EXPECT_EQ(tipo, "H");
    EXPECT_EQ(ObtenerDiasCobranzaDocumentacion(s(), "V", 1, 3, tipo), 0);  // null settings
    EXPECT_EQ(tipo, "C");
    // Set to "H" again before each call, so the "C" checked afterwards must have been written by
    // the function and cannot be left over from the previous call.
    tipo = "H";
    EXPECT_EQ(ObtenerDiasCobranzaDocumentacion(s(), "C", 1, 2, tipo), 0);  // no such type
    EXPECT_EQ(tipo, "C");
    tipo = "H";
    // With no connection the function still answers, with 0 days and "C", the same as for a type
    // that is not found.
    s().conexion.reset();
    EXPECT_EQ(ObtenerDiasCobranzaDocumentacion(s(), "V", 1, 2, tipo), 0);
    EXPECT_EQ(tipo, "C");
}

TEST_P(Contratos, OrderToRemittance) {
    pedido("NV", 1, dia(2024, 3, 1));
    remito("NV", 1, dia(2024, 3, 1), dia(2024, 3, 1));  // the same day: 0 days, and it counts
    pedido("NV", 2, dia(2024, 3, 5));
    remito("NV", 2, dia(2024, 3, 5), dia(2024, 3, 11));  // 6 days
    pedido("NV", 3, dia(2024, 3, 10));
    remito("NV", 3, dia(2024, 3, 10), dia(2024, 3, 8));  // before its order: left out
    // Orders of kind DIR and EXP do not count. Their 51 days each, from 10 March to 30 April,
    // would push the average far above 3 if they did.
    pedido("NV", 4, dia(2024, 3, 10), "DIR");
    remito("NV", 4, dia(2024, 3, 10), dia(2024, 4, 30));
    pedido("NV", 5, dia(2024, 3, 10), "EXP");
    remito("NV", 5, dia(2024, 3, 10), dia(2024, 4, 30));
    // The range applies to the order's date. This order of 31 March counts although its remittance
    // is of 3 April, and order 8, of 1 April, is outside.
    pedido("NV", 6, dia(2024, 3, 31), "");  // an empty kind counts: 3 days
    remito("NV", 6, dia(2024, 3, 31), dia(2024, 4, 3));
    pedido("NP", 7, dia(2024, 3, 15));
    remito("NP", 7, dia(2024, 3, 15), dia(2024, 3, 25));  // a purchase: 10 days
    pedido("NV", 8, dia(2024, 4, 1));
    remito("NV", 8, dia(2024, 4, 1), dia(2024, 4, 30));  // outside the range

    EXPECT_EQ(CalcularDiasPedidoRemito(s(), "V", dia(2024, 3, 1), dia(2024, 3, 31)), 3);  // (0 + 6 + 3) / 3
    // An empty side is taken as sales, not as both sides: with the purchase included the average
    // would be (0 + 6 + 3 + 10) / 4, which rounds to 5.
    EXPECT_EQ(CalcularDiasPedidoRemito(s(), "", dia(2024, 3, 1), dia(2024, 3, 31)), 3);
    EXPECT_EQ(CalcularDiasPedidoRemito(s(), "C", dia(2024, 3, 1), dia(2024, 3, 31)), 10);
    // Moving each end by one day drops order 1, of 1 March, and order 6, of 31 March, and leaves
    // the 6 days of order 2.
    EXPECT_EQ(CalcularDiasPedidoRemito(s(), "V", dia(2024, 3, 2), dia(2024, 3, 30)), 6);  // both ends count
    // A real average of 0 and a range without rows give the same answer, so a caller cannot tell
    // them apart by the result.
    EXPECT_EQ(CalcularDiasPedidoRemito(s(), "V", dia(2024, 3, 1), dia(2024, 3, 1)), 0);
    EXPECT_EQ(CalcularDiasPedidoRemito(s(), "V", dia(2023, 1, 1), dia(2023, 12, 31)), 0);  // no rows
}

// The averages before rounding are 1.5, 2.5, 0.5 and 5.5, and they become 2, 2, 0 and 6. Rounding
// a half upwards would give 3 and 1 for the second and the third.
TEST_P(Contratos, TheAverageIsRoundedToTheNearestDayAHalfToEven) {
    struct {
        int dias[2];
        int promedio;
    } casos[] = {{{1, 2}, 2}, {{2, 3}, 2}, {{0, 1}, 0}, {{4, 7}, 6}};
    std::int32_t numero = 0;
    for (const auto& c : casos) {
        // The remittances are cleared between cases but the orders stay, so `numero` keeps growing
        // to avoid repeating an order's key. An order without a remittance adds nothing to the
        // average.
        admin->execute("DELETE FROM REMITOSRENGLON");
        for (int d : c.dias) {
            pedido("NV", ++numero, dia(2024, 5, 1));
            remito("NV", numero, dia(2024, 5, 1), dia(2024, 5, 1 + d));
        }
        EXPECT_EQ(CalcularDiasPedidoRemito(s(), "V", dia(2024, 5, 1), dia(2024, 5, 1)), c.promedio)
            << c.dias[0] << " " << c.dias[1];
    }
}

TEST_P(Contratos, RemittanceToInvoiceAndInvoiceToItsDueDate) {
    pedido("NV", 1, dia(2024, 2, 20));
    facturaAplicada("NV", 1, dia(2024, 2, 20), dia(2024, 3, 1), 100, dia(2024, 3, 5),
                    dia(2024, 4, 4));  // 4, 30
    pedido("NV", 2, dia(2024, 2, 20));
    facturaAplicada("NV", 2, dia(2024, 2, 20), dia(2024, 3, 10), 101, dia(2024, 3, 12),
                    dia(2024, 3, 22));  // 2, 10
    pedido("NV", 3, dia(2024, 2, 20), "EXP");
    facturaAplicada("NV", 3, dia(2024, 2, 20), dia(2024, 3, 10), 102, dia(2024, 3, 30), dia(2024, 5, 30));
    pedido("NV", 4, dia(2024, 2, 20));
    facturaAplicada("NV", 4, dia(2024, 2, 20), dia(2024, 3, 10), 103, dia(2024, 3, 30), dia(2024, 5, 30),
                    "RG");
    pedido("NV", 5, dia(2024, 2, 20));
    facturaAplicada("NV", 5, dia(2024, 2, 20), dia(2024, 3, 10), 104, dia(2024, 3, 30), dia(2024, 5, 30),
                    "FC",
                    db::Value::null());  // no invoice letter
    pedido("NV", 6, dia(2024, 2, 20));
    // The empty remittance letter does not keep this invoice out of the first average, where its 4
    // days count. In the other one its 77 days up to 30 May would raise the result from 20 to 39.
    facturaAplicada("NV", 6, dia(2024, 2, 20), dia(2024, 3, 10), 105, dia(2024, 3, 14), dia(2024, 5, 30),
                    "FC", "A", "");  // no remittance letter: the invoice's due date is not measured
    pedido("NV", 7, dia(2024, 2, 20));
    facturaAplicada("NV", 7, dia(2024, 2, 20), dia(2024, 3, 20), 106,
                    dia(2024, 3, 18));  // before it: left out

    // (4 + 2 + 4) / 3; the invoices of the EXP order, of type RG and without a letter never count.
    EXPECT_EQ(CalcularDiasRemitoFactura(s(), "V", dia(2024, 3, 1), dia(2024, 3, 31)), 3);
    EXPECT_EQ(CalcularDiasRemitoFactura(s(), "V", dia(2024, 3, 2), dia(2024, 3, 31)), 3);  // (2 + 4) / 2
    EXPECT_EQ(CalcularDiasRemitoFactura(s(), "C", dia(2024, 3, 1), dia(2024, 3, 31)), 0);
    // (30 + 10) / 2, the first instalment only; the range is on the invoice date.
    EXPECT_EQ(CalcularDiasFacturaVencimiento(s(), "V", dia(2024, 3, 1), dia(2024, 3, 31)), 20);
    // Starting on 6 March drops invoice 100, dated 5 March, and leaves the 10 days of invoice 101.
    EXPECT_EQ(CalcularDiasFacturaVencimiento(s(), "V", dia(2024, 3, 6), dia(2024, 3, 31)), 10);
    EXPECT_EQ(CalcularDiasFacturaVencimiento(s(), "V", dia(2024, 4, 1), dia(2024, 4, 30)), 0);

    // Without a connection both functions answer 0, as they do when no row matches.
    s().conexion.reset();
    EXPECT_EQ(CalcularDiasRemitoFactura(s(), "V", dia(2024, 3, 1), dia(2024, 3, 31)), 0);
    EXPECT_EQ(CalcularDiasFacturaVencimiento(s(), "V", dia(2024, 3, 1), dia(2024, 3, 31)), 0);
}

TEST_P(Contratos, TheBalanceOfAContractBySide) {
    // Side, amount and date are taken as database values so that a test can leave the amount and
    // the date null.
    auto movimiento = [&](const char* compraVenta, std::int32_t contrato, const db::Value& lado,
                          const db::Value& importe, const db::Value& fecha) {
        prueba::fila(*admin, "CONTABCONTRATOS",
                     {{"CCN_COMPRAVENTA", compraVenta},
                      {"CCN_UENCONTRATO", std::int16_t{1}},
                      {"CCN_NUMEROCONTRATO", contrato},
                      {"CCN_AFECTACION", lado},
                      {"CCN_IMPORTE", importe},
                      {"CCN_FECHA", fecha}});
    };
    // The same five rows are written for a sale and for a purchase with the same contract number,
    // so the two balances can differ only through the side asked for.
    for (const char* cv : {"V", "C"}) {
        movimiento(cv, 10, "D", pesos("1000"), dia(2024, 3, 1));
        movimiento(cv, 10, "H", pesos("400"), dia(2024, 3, 20));
        movimiento(cv, 10, "", pesos("77"), dia(2024, 4, 2));  // no side: only the date moves
        movimiento(cv, 10, "D", pesos("0"), dia(2024, 4, 1));
        // A null amount and a null date must neither change the balance nor disturb the search for
        // the latest date.
        movimiento(cv, 10, "H", db::Value::null(), db::Value::null());
    }
    db::DateTime ultima;
    // For a sale the balance is "D" less "H": 1000 - 400 = 600, with the 77 of no side left out.
    // For a purchase the sign is turned round, giving -600.
    EXPECT_EQ(ObtenerSaldoContableContrato(s(), "V", 1, 10, ultima), pesos("600"));
    // The latest date is that of the row without a side, so the date is taken over more rows than
    // the balance.
    EXPECT_EQ(ultima, dia(2024, 4, 2));
    EXPECT_EQ(ObtenerSaldoContableContrato(s(), "C", 1, 10, ultima), pesos("-600"));
    EXPECT_EQ(ultima, dia(2024, 4, 2));
    EXPECT_EQ(ObtenerSaldoContableContrato(s(), "V", 1, 11, ultima), pesos("0"));  // no rows
    // 1 January 1900 is the answer for no movements. `ultima` held 2 April from the call before,
    // so the function has overwritten it.
    EXPECT_EQ(ultima, dia(1900, 1, 1));
    ultima = dia(2024, 1, 1);
    // An empty side gives 0 and the default date here, although the contract has rows;
    // CalcularDiasPedidoRemito takes an empty side as sales instead.
    EXPECT_EQ(ObtenerSaldoContableContrato(s(), "", 1, 10, ultima), pesos("0"));
    EXPECT_EQ(ultima, dia(1900, 1, 1));
    ultima = dia(2024, 1, 1);
    // Last step of the test, as the session has no connection afterwards. The date is set to
    // another value first, to show that it is reset here as well.
    s().conexion.reset();
    EXPECT_EQ(ObtenerSaldoContableContrato(s(), "V", 1, 10, ultima), pesos("0"));
    EXPECT_EQ(ultima, dia(1900, 1, 1));
}

ORV_ON_BOTH_ENGINES(Contratos);

}  // namespace
