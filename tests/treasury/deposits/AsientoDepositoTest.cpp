// The input lines of a deposit's journal entry: the bank line, a "VALORES" line per row on the account
// its class and origin give, and the exchange difference of a foreign value booked at its own amount.
#include "treasury/deposits/posting/AsientoDeposito.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace treasury::deposits;
using db::Currency;

// The text has to be a valid amount, as the parsed result is dereferenced unchecked; an empty rate
// must not go through here.
Currency monto(const char* t) {
    return *Currency::parse(t);
}

// Accounts named after what was asked, so that a line shows which look-up gave it.
CuentasAsientoDeposito cuentas(bool bancoConCuenta = false) {
    // By default the bank has no account of its own and propiaBanco answers empty, which sends a
    // cheque to the caja accounts. The conversion divides by the rate it is given, 35000 / 350 =
    // 100, so that rate must not be 0.
    CuentasAsientoDeposito c;
    c.caja = [](std::int16_t moneda, const std::string& clave) {
        return clave + "/" + std::to_string(moneda);
    };
    // Captured by value, because the function object outlives this call.
    c.propiaBanco = [bancoConCuenta](std::int16_t banco) {
        return bancoConCuenta ? "BANCO/" + std::to_string(banco) : std::string();
    };
    c.diferencia = [](std::int16_t moneda) { return "DIF/" + std::to_string(moneda); };
    c.dolares = [](std::int16_t, Currency cambio, Currency importe, Currency& cambioDolar,
                   Currency& dolares) {
        cambioDolar = cambio;
        dolares = Currency::fromDouble(importe.toDouble() / cambio.toDouble());
    };
    return c;
}

DatosAsientoDeposito datos(const char* total, bool diferencia = true) {
    DatosAsientoDeposito d;
    // Mode "1" books in currency 1 at rate 1; the dollar cases change both mode and rate.
    d.modo = "1";
    d.diferenciaValores = diferencia;
    d.cambio = "1";
    d.total = monto(total);
    d.cuentaBanco = "CTA-BANCO";
    d.sucursal = 1;
    d.caratula = 1234;
    return d;
}

// One dollar cheque (class 2, customer's, normal) of `enMoneda` at `cambio` worth `pesos`.
FilaAsientoDeposito chequeDolares(const char* pesos, const char* enMoneda, const char* cambio) {
    // In order: class, document class, origin, bank, currency, then the amount in pesos, the
    // amount in its own currency and the rate.
    return {"2", "0", "0", "7", "2", pesos, enMoneda, cambio};
}

TEST(AsientoDeposito, TheExchangeDifferenceOfAForeignValue) {
    // The value is booked at its own 100 and the difference line makes up the pesos: 35000 - 100 =
    // 34900 in column H. When the pesos are fewer, 50 against 100, the other 50 goes to column D.
    // An empty, zero or negative rate gives no difference, and the value is booked at its 35000
    // pesos.
    const struct {
        const char* caso;
        FilaAsientoDeposito fila;
        const char* valores;
        const char* columna;  // the difference line's; "" none
        const char* diferencia;
    } casos[] = {
        {"350", chequeDolares("35000", "100", "350"), "100", "H", "34900"},
        {"0.5", chequeDolares("50", "100", "0.5"), "100", "D", "50"},
        {"empty rate", chequeDolares("35000", "100", ""), "35000", "", ""},
        {"rate 0", chequeDolares("35000", "100", "0"), "35000", "", ""},
        {"negative rate", chequeDolares("35000", "100", "-3"), "35000", "", ""},
        {"pesos", {"1", "0", "0", "", "1", "500", "500", "1"}, "500", "", ""},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.caso);
        const auto r = RenglonesAsientoDeposito(datos(k.fila.pesos.c_str()), {k.fila}, cuentas());
        // An ASSERT, since the lines are read by index below.
        ASSERT_EQ(r.size(), std::string(k.columna).empty() ? 2u : 3u);
        EXPECT_EQ(r[0].ASD_CLAVELOGICAMODELO, "BANCO_CUENTA");
        EXPECT_EQ(r[0].ASD_CUENTAFISICA, "CTA-BANCO");
        EXPECT_EQ(r[0].ASD_TOTAL, monto(k.fila.pesos.c_str()));
        EXPECT_EQ(r[0].ASD_NROLINEA, 1);
        EXPECT_EQ(r[1].ASD_CLAVELOGICAMODELO, "VALORES");
        EXPECT_EQ(r[1].ASD_TOTAL, monto(k.valores));
        EXPECT_EQ(r[1].ASD_TOTALMONEDA, monto(k.valores));
        // The line is stated in currency 1 at rate 1 even where its 100 is the dollar amount.
        EXPECT_EQ(r[1].ASD_CODIGOMONEDA, 1);
        EXPECT_EQ(r[1].ASD_CAMBIOMONEDA, monto("1"));
        if (r.size() < 3) continue;
        EXPECT_EQ(r[2].ASD_CLAVELOGICAMODELO, "DIFERENCIA_COTIZACION");
        EXPECT_EQ(r[2].ASD_COLUMNA, k.columna);
        EXPECT_EQ(r[2].ASD_TOTAL, monto(k.diferencia));
        // The account is asked for with the value's currency, 2, and not with the entry's, 1.
        EXPECT_EQ(r[2].ASD_CUENTAFISICA, "DIF/2");
        EXPECT_EQ(r[2].ASD_NROLINEA, 1);
    }
    // Without the setting, or with the entries in dollars, no difference line.
    EXPECT_EQ(
        RenglonesAsientoDeposito(datos("35000", false), {chequeDolares("35000", "100", "350")}, cuentas())
            .size(),
        2u);
    DatosAsientoDeposito d = datos("35000");
    // In this mode each line keeps its 35000 pesos and adds the dollars, 35000 / 350 = 100, so
    // nothing is left over for a difference line.
    d.modo = "2";
    d.cambio = "350";
    const auto r = RenglonesAsientoDeposito(d, {chequeDolares("35000", "100", "350")}, cuentas());
    ASSERT_EQ(r.size(), 2u);
    for (const auto& l : r) {
        EXPECT_EQ(l.ASD_CODIGOMONEDA, 2);
        EXPECT_EQ(l.ASD_TOTALMONEDA, monto("100"));
        EXPECT_EQ(l.ASD_TOTAL, monto("35000"));
    }
    // In dollars, a value whose rate does not read (empty, 0) converts at 1.
    for (const char* cambio : {"", "0"}) {
        // The entry's own rate is still 350, yet it is not used for the value: 35000 / 1 stays
        // 35000, where 350 would have given 100.
        const auto sinCambio =
            RenglonesAsientoDeposito(d, {chequeDolares("35000", "100", cambio)}, cuentas());
        ASSERT_EQ(sinCambio.size(), 2u) << cambio;
        EXPECT_EQ(sinCambio[1].ASD_CAMBIOMONEDA, monto("1")) << cambio;
        EXPECT_EQ(sinCambio[1].ASD_TOTALMONEDA, monto("35000")) << cambio;
    }
}

// Each row's lines carry its row number (the bank line is 1), every line imputation 1.
TEST(AsientoDeposito, EachRowsLinesCarryItsRowNumber) {
    const auto r = RenglonesAsientoDeposito(
        datos("35100"), {{"1", "", "", "", "1", "100", "100", ""}, chequeDolares("35000", "100", "350")},
        cuentas());
    ASSERT_EQ(r.size(), 4u);
    const struct {
        const char* clave;
        // The difference comes right after its value and shares its number. The bank line and the
        // first row both have 1, so the number alone does not identify a line.
        int linea;
    } lineas[] = {{"BANCO_CUENTA", 1}, {"VALORES", 1}, {"VALORES", 2}, {"DIFERENCIA_COTIZACION", 2}};
    for (std::size_t i = 0; i < r.size(); ++i) {
        EXPECT_EQ(r[i].ASD_CLAVELOGICAMODELO, lineas[i].clave) << i;
        EXPECT_EQ(r[i].ASD_NROLINEA, lineas[i].linea) << i;
        EXPECT_EQ(r[i].ASD_NROIMPUTACION, 1) << i;
    }
}

// For a cheque of origin 0, document class 0 or 1 picks the normal or the deferred caja. The
// e-cheque case takes the bank's own account when there is one. Origin 1 goes to CAJA_EFECTIVO and
// classes 11 and 12 to CAJA_TARJETA even with a bank account available. The "/1" is the entry's
// currency, as these rows have none.
TEST(AsientoDeposito, TheAccountOfEachValue) {
    const struct {
        FilaAsientoDeposito fila;
        bool bancoConCuenta;
        const char* cuenta;
    } casos[] = {
        {{"1", "", "", "", "1", "10", "10", ""}, false, "CAJA_EFECTIVO/1"},
        {{"2", "0", "0", "7", "", "10", "10", ""}, false, "CAJA_CHEQUE_NORMAL_TERCEROS/1"},
        {{"2", "1", "0", "7", "", "10", "10", ""}, false, "CAJA_CHEQUE_DIFERIDO_TERCEROS/1"},
        {{"10", "0", "0", "7", "", "10", "10", ""}, true, "BANCO/7"},
        {{"2", "0", "1", "7", "", "10", "10", ""}, true, "CAJA_EFECTIVO/1"},
        {{"11", "0", "0", "7", "", "10", "10", ""}, false, "CAJA_TARJETA/1"},
        {{"12", "1", "1", "7", "", "10", "10", ""}, true, "CAJA_TARJETA/1"},
        {{"2", "3", "0", "7", "", "10", "10", ""}, true, ""},
        {{"4", "0", "0", "7", "", "10", "10", ""}, true, ""},
        {{"x", "", "", "", "", "10", "10", ""}, false, ""},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.fila.clase + "/" + k.fila.claseDoc + "/" + k.fila.origen);
        const auto r = RenglonesAsientoDeposito(datos("10"), {k.fila}, cuentas(k.bancoConCuenta));
        // An unknown class or document class, or a class that is not a number, still produces its
        // line, with an empty account.
        ASSERT_EQ(r.size(), 2u);
        EXPECT_EQ(r[1].ASD_CUENTAFISICA, k.cuenta);
        EXPECT_EQ(r[1].ASD_SUCURSAL, 1);
        EXPECT_EQ(r[1].ASD_CARATULA, 1234);
    }
}

}  // namespace
