// The current-account posting the treasury documents share, on both engines: what a row pays (the
// cent that settles an instalment, the rate), the payment numbers read inside the save, the exchange
// difference (by totals, by rate, when none is written, its number and audit row), a failed read that
// fails the save, and the document's own movement in pieces.
#include "data/Grabacion.h"
#include "data/config/ErrorEjecucion.h"
#include "documents/posting/ImputacionAntiguedad.h"
#include "documents/posting/ImputacionCtaCte.h"
#include "documents/posting/MovimientoPropioCtaCte.h"
#include "platform/db/Catalogue.h"
#include "platform/db/Rounding.h"
#include "tests/support/EsperasEstacion.h"
#include "tests/treasury/CopiaListado.h"
#include "tests/treasury/CtaCte.h"
#include "treasury/library/Monedas.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using db::Currency;
using db::Value;
using documents::CuotaImputada;
using tesoreriatest::pesos;
using treasury::ClaveComprobanteCtaCte;

class ImputacionCtaCte : public ctactetest::CtaCte {
  protected:
    void SetUp() override {
        CtaCte::SetUp();
        if (IsSkipped()) return;
        cargarParametros();
        admin->execute(
            "INSERT INTO IEMONEDAS (MON_CODIGO, MON_DENOMINACION, MON_TIPOUSO) VALUES (1, 'Pesos', 0), "
            "(2, 'Dólares', 0)");
        admin->execute(
            "INSERT INTO IETCOMPROBTCODIGO (TCC_TIPO, TCC_CODIGO, TCC_DENOMINACION, TCC_DIFERENCIACAMBIO) "
            "VALUES ('CC', 'FCV', 'Factura', 1), ('CC', 'FSD', 'Factura sin diferencia', 0)");
    }
    // An instalment of that amount in its currency (and in pesos at `cambio`), with `pagado` paid.
    ClaveComprobanteCtaCte deuda(std::int32_t numero, std::int16_t cuota_, const char* importe,
                                 const char* pagado = "0", std::int16_t moneda = 1, const char* cambio = "1",
                                 const char* concepto = "FCV") {
        ClaveComprobanteCtaCte k = ctactetest::factura(numero).conCuota(cuota_);
        k.Concepto = concepto;
        return deudaDe(k, importe, pagado, moneda, cambio);
    }
    ClaveComprobanteCtaCte deudaDe(const ClaveComprobanteCtaCte& k, const char* importe, const char* pagado,
                                   std::int16_t moneda, const char* cambio) {
        const Currency enMoneda = pesos(importe);
        cuota(k, {{"DEU_IMPORTEMONEDA", Value(enMoneda)},
                  {"DEU_IMPORTELOCAL", Value(db::multiplyHalfEven(enMoneda, pesos(cambio)))},
                  {"DEU_IMPORTEPAGADO", Value(pesos(pagado))},
                  {"DEU_MONEDA", Value(moneda)},
                  {"DEU_CAMBIO", Value(pesos(cambio))},
                  {"DEU_AFECTACION", Value("D")}});
        return k;
    }
    CuotaImputada imputada(const ClaveComprobanteCtaCte& k, const char* pago, const char* cambio = "1",
                           std::int16_t moneda = 1, const char* totalLocal = "0",
                           const char* cambioOrigen = "1") {
        CuotaImputada c;
        c.clave = k;
        c.afectacion = "D";
        c.moneda = moneda;
        c.totalLocal = pesos(totalLocal);
        c.cambioOrigen = pesos(cambioOrigen);
        c.cambio = pesos(cambio);
        c.pagoLocal = pesos(pago);
        return c;
    }
    // The rows posted inside a committed save of carátula 1-77.
    void grabar(const std::vector<CuotaImputada>& filas) {
        data::TransaccionGrabacion t(s());
        documents::ImputacionCtaCte imputacion(s(), documento);
        for (const CuotaImputada& c : filas) imputacion.Imputar(c);
        ASSERT_TRUE(t.CommitTrans());
    }
    db::RecordSet pagos(std::int32_t numero) {
        return admin->query(
            "SELECT * FROM IECTASCTESPG WHERE PAG_NUMEROCBANTE = ? ORDER BY PAG_CUOTA, PAG_NROPAGO",
            {Value(numero)});
    }
    db::RecordSet cuotaGuardada(std::int32_t numero, std::int16_t n) {
        return admin->query("SELECT * FROM IECTASCTES WHERE DEU_NUMEROCBANTE = ? AND DEU_CUOTA = ?",
                            {Value(numero), Value(n)});
    }
    db::RecordSet diferencias() {
        return admin->query("SELECT * FROM IECTASCTESDC ORDER BY DDC_NUMEROCBANTE, DDC_CUOTA, DDC_NUMERODC");
    }
    documents::DocumentoImputador documento{1, 77, "15/04/2024", "H"};
};

// Each row as one table: a payment less than a cent short or over is moved to settle the instalment
// (the pesos unchanged), a larger overpayment stays, a partial payment does not cancel; a payment at
// rate 2 is half in the instalment's currency, and one at rate 10 a tenth of a cent short settles it.
TEST_P(ImputacionCtaCte, WhatARowPaysAsOneTable) {
    struct Caso {
        const char *importe, *pagado, *pago, *cambio;
        std::int16_t moneda;
        const char *enMoneda, *pagadoDespues;
        int cancelada;
    } casos[] = {
        {"1000", "0", "999.996", "1", 1, "1000", "1000", 1},
        {"1000", "0", "1000.02", "1", 1, "1000.02", "1000.02", 1},
        {"100", "60", "39.995", "1", 1, "40", "100", 1},
        {"1000", "0", "400", "1", 1, "400", "400", 0},
        {"1000", "0", "1000", "2", 2, "500", "500", 0},
        {"100", "0", "999.99", "10", 2, "100", "100", 1},
    };
    std::vector<CuotaImputada> filas;
    std::int32_t numero = 200;
    for (const Caso& c : casos)
        filas.push_back(
            imputada(deuda(++numero, 1, c.importe, c.pagado, c.moneda), c.pago, c.cambio, c.moneda));
    grabar(filas);
    numero = 200;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.pago);
        db::RecordSet p = pagos(++numero);
        ASSERT_FALSE(p.eof());
        EXPECT_EQ(p["PAG_NROPAGO"].toInt32(), 1);
        EXPECT_EQ(p["PAG_IMPORTEMONEDA"].toCurrency(), pesos(c.enMoneda));
        EXPECT_EQ(p["PAG_IMPORTELOCAL"].toCurrency(), pesos(c.pago));
        EXPECT_EQ(p["PAG_CAMBIO"].toCurrency(), pesos(c.cambio));
        EXPECT_EQ(p["PAG_SUCURSAL"].toInt32(), 1);
        EXPECT_EQ(p["PAG_CARATULA"].toInt32(), 77);
        EXPECT_EQ(p["PAG_FECHAPAGO"].toDate().dateOnly(), db::DateTime::date(2024, 4, 15));
        db::RecordSet d = cuotaGuardada(numero, 1);
        EXPECT_EQ(d["DEU_IMPORTEPAGADO"].toCurrency(), pesos(c.pagadoDespues));
        EXPECT_EQ(d["DEU_CANCELADA"].toInt32(), c.cancelada);
    }
    // The payments in pesos added up per currency, the debts on the receipt's other side.
    ASSERT_EQ(s().GLO_CantAcumuladosMoneda, 2);
    EXPECT_EQ(s().GLO_AcumuladosMoneda[1].Moneda, 2);
    EXPECT_EQ(s().GLO_AcumuladosMoneda[1].TotalMoneda, pesos("600"));
    EXPECT_EQ(s().GLO_AcumuladosMoneda[2].TotalLocal, pesos("2440.011"));
}

// A current-account grid's row read as the instalment it pays, as one table: every cell in its own
// field; an empty row takes the empty date, instalment 1, pesos, amounts 0 and rates 1; a rate of 0,
// below 0 or not a number is 1 too.
TEST_P(ImputacionCtaCte, AGridRowIsTheInstalmentItPaysAsOneTable) {
    using Celdas = std::map<int, std::string>;
    const Celdas llena{{1, "2"},    {2, "3"},      {3, "1004"},      {4, "5"},       {5, "CC"},
                       {6, "FCV"},  {7, "B"},      {8, "6"},         {9, "789"},     {13, "10/03/2024"},
                       {15, "4"},   {17, "H"},     {18, "2"},        {19, "9500.5"}, {20, "100.25"},
                       {21, "9.5"}, {23, "10.75"}, {25, "1077.6875"}};
    struct Caso {
        const char* nombre;
        Celdas celdas;
        const char *fecha, *cambioOrigen, *cambio;
        std::int16_t cuota, moneda;
    } casos[] = {
        {"every cell", llena, "10/03/2024", "9.5", "10.75", 4, 2},
        {"an empty row", {}, "01/01/1900", "1", "1", 1, 1},
        {"rates of 0 and below", {{21, "0"}, {23, "-2"}}, "01/01/1900", "1", "1", 1, 1},
        {"rates not numbers", {{21, "abc"}, {23, " "}}, "01/01/1900", "1", "1", 1, 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const CuotaImputada r = documents::CuotaImputadaCeldas(
            [&](int columna) {
                const auto it = c.celdas.find(columna);
                return it == c.celdas.end() ? std::string() : it->second;
            },
            s());
        const bool llenaFila = c.celdas.size() == llena.size();
        const ClaveComprobanteCtaCte& k = r.clave;
        EXPECT_EQ(k.TipoEntidad, llenaFila ? 2 : 0);
        EXPECT_EQ(k.UenCuenta, llenaFila ? 3 : 0);
        EXPECT_EQ(k.CodigoCuenta, llenaFila ? 1004 : 0);
        EXPECT_EQ(k.CodigoCtaCte, llenaFila ? 5 : 0);
        EXPECT_EQ(k.TipoConcepto, llenaFila ? "CC" : "");
        EXPECT_EQ(k.Concepto, llenaFila ? "FCV" : "");
        EXPECT_EQ(k.Letra, llenaFila ? "B" : "");
        EXPECT_EQ(k.PuntoVenta, llenaFila ? 6 : 0);
        EXPECT_EQ(k.Numero, llenaFila ? 789 : 0);
        EXPECT_EQ(k.Fecha, c.fecha);
        EXPECT_EQ(k.Cuota, std::optional<std::int16_t>(c.cuota));
        EXPECT_EQ(r.afectacion, llenaFila ? "H" : "");
        EXPECT_EQ(r.moneda, c.moneda);
        EXPECT_EQ(r.totalLocal, pesos(llenaFila ? "9500.5" : "0"));
        EXPECT_EQ(r.deuda, pesos(llenaFila ? "100.25" : "0"));
        EXPECT_EQ(r.cambioOrigen, pesos(c.cambioOrigen));
        EXPECT_EQ(r.cambio, pesos(c.cambio));
        EXPECT_EQ(r.pagoLocal, pesos(llenaFila ? "1077.6875" : "0"));
    }
    // Read from the grid, the date cell holds its digits and is read as "dd/mm/yyyy".
    ui::Form form(host(), "IEMFRMRecibos");
    ui::Grid& grid = form.add<ui::Grid>("SsprCtaCte");
    grid.setMaxCols(25);
    grid.setMaxRows(1);
    ui::CellFormat fecha;
    fecha.type = ui::CellType::Pic;
    fecha.mask = "99/99/9999";
    grid.setColumnFormat(13, fecha);
    for (const auto& [columna, texto] : llena) grid.setText(1, columna, texto);
    ASSERT_EQ(grid.value(1, 13), "10032024");
    const CuotaImputada r = documents::CuotaImputadaFila(form, grid, 1, s());
    EXPECT_EQ(r.clave.Fecha, "10/03/2024");
    EXPECT_EQ(r.clave.Numero, 789);
    EXPECT_EQ(r.pagoLocal, pesos("1077.6875"));
}

// Payment numbers run per voucher over its instalments and count what the save wrote before.
TEST_P(ImputacionCtaCte, PaymentNumbersFollowTheVouchersHighestInsideTheSave) {
    const auto k1 = deuda(300, 1, "100"), k2 = deuda(300, 2, "100"), k3 = deuda(300, 3, "100"),
               otra = deuda(301, 1, "100");
    pago(*admin, k1, 1);
    pago(*admin, k1, 2);
    grabar({imputada(k2, "10"), imputada(k3, "10"), imputada(otra, "10")});
    db::RecordSet p = pagos(300);
    std::vector<std::pair<int, int>> vistos;
    for (; !p.eof(); p.moveNext()) vistos.emplace_back(p["PAG_CUOTA"].toInt32(), p["PAG_NROPAGO"].toInt32());
    EXPECT_EQ(vistos, (std::vector<std::pair<int, int>>{{1, 1}, {1, 2}, {2, 3}, {3, 4}}));
    EXPECT_EQ(pagos(301)["PAG_NROPAGO"].toInt32(), 1);
}

// The numbers are kept per voucher, not per instalment nor for the last row: rows of two vouchers
// interleaved, an instalment paid twice, and a later save that goes on from the highest stored.
TEST_P(ImputacionCtaCte, PaymentNumbersRunPerVoucherAcrossInterleavedRowsAndSaves) {
    const auto a1 = deuda(360, 1, "100"), a2 = deuda(360, 2, "100"), a3 = deuda(360, 3, "100"),
               b1 = deuda(361, 1, "100"), b2 = deuda(361, 2, "100");
    pago(*admin, b1, 5);
    grabar(
        {imputada(a1, "10"), imputada(b1, "10"), imputada(a2, "10"), imputada(b2, "10"), imputada(a1, "10")});
    grabar({imputada(a3, "10"), imputada(b2, "10")});
    const auto numeros = [&](std::int32_t numero) {
        std::vector<std::pair<int, int>> vistos;
        for (db::RecordSet p = pagos(numero); !p.eof(); p.moveNext())
            vistos.emplace_back(p["PAG_CUOTA"].toInt32(), p["PAG_NROPAGO"].toInt32());
        return vistos;
    };
    EXPECT_EQ(numeros(360), (std::vector<std::pair<int, int>>{{1, 1}, {1, 3}, {2, 2}, {3, 4}}));
    EXPECT_EQ(numeros(361), (std::vector<std::pair<int, int>>{{1, 5}, {1, 6}, {2, 7}, {2, 8}}));
    EXPECT_EQ(cuotaGuardada(360, 1)["DEU_IMPORTEPAGADO"].toCurrency(), pesos("20"));
}

// Whether a row cancels its instalment, as one table: a payment above 0 is decided on the row the
// saldo check read under its lock, a payment of 0 (the check reads nothing) on the row read then; both
// count what the same save paid before.
TEST_P(ImputacionCtaCte, TheCancellationCountsWhatIsPaidAsOneTable) {
    struct Caso {
        const char *importe, *pagado, *pagoAntes, *pago;
        int cancelada;
    } casos[] = {
        {"100", "100", nullptr, "0", 1}, {"100", "50", nullptr, "0", 0}, {"100", "99.995", nullptr, "0", 1},
        {"100", "0", "60", "40", 1},     {"100", "0", "60", "0", 0},     {"100", "0", "99.995", "0", 1},
        {"100", "0", "30", "30", 0},
    };
    std::int32_t numero = 370;
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(numero + 1));
        const auto k = deuda(++numero, 1, c.importe, c.pagado);
        std::vector<CuotaImputada> filas;
        if (c.pagoAntes) filas.push_back(imputada(k, c.pagoAntes));
        filas.push_back(imputada(k, c.pago));
        grabar(filas);
        EXPECT_EQ(cuotaGuardada(numero, 1)["DEU_CANCELADA"].toInt32(), c.cancelada);
    }
}

// A payment-number read that fails inside the save reaches it: nothing is paid, no number 1 again.
TEST_P(ImputacionCtaCte, AFailedReadFailsTheSave) {
    const auto k = deuda(310, 1, "100");
    admin->execute("ALTER TABLE IECTASCTESPG RENAME TO IECTASCTESPG_FUERA");
    {
        data::TransaccionGrabacion t(s());
        documents::ImputacionCtaCte imputacion(s(), documento);
        EXPECT_THROW(imputacion.Imputar(imputada(k, "50")), db::Error);
    }
    admin->execute("ALTER TABLE IECTASCTESPG_FUERA RENAME TO IECTASCTESPG");
    EXPECT_EQ(cuotaGuardada(310, 1)["DEU_IMPORTEPAGADO"].toCurrency(), Currency{});
    EXPECT_TRUE(pagos(310).eof());
}

// Two stations paying instalments of one voucher at once never store one payment number twice: the
// later save either waits for the first and takes the next number (SQLite lets one save write at a
// time) or, having read the same number, fails with the payment's message and stores nothing.
TEST_P(ImputacionCtaCte, TwoStationsPayingOneVoucherNeverShareAPaymentNumber) {
    const auto k1 = deuda(320, 1, "100"), k2 = deuda(320, 2, "100");
    auto beto = estacion("BETO", "PC-BETO");
    data::Session& b = **beto;
    b.GLO_CodigoUEN = 1;
    treasury::IECargarParametros(b);
    std::string falla;
    bool grabadaBeto = false;
    {
        data::TransaccionGrabacion deAna(s());
        documents::ImputacionCtaCte imputacion(s(), documento);
        imputacion.Imputar(imputada(k1, "10"));
        prueba::EstacionEnHilo otra([&] {
            try {
                data::TransaccionGrabacion deBeto(b);
                documents::ImputacionCtaCte suya(b, {1, 78, "15/04/2024", "H"});
                suya.Imputar(imputada(k2, "20"));
                grabadaBeto = deBeto.CommitTrans();
            } catch (const std::exception& e) {
                falla = e.what();
            }
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        ASSERT_TRUE(deAna.CommitTrans());
        otra.terminar();
    }
    db::RecordSet p = pagos(320);
    ASSERT_FALSE(p.eof());
    EXPECT_EQ(p["PAG_NROPAGO"].toInt32(), 1);
    EXPECT_EQ(p["PAG_CARATULA"].toInt32(), 77);
    p.moveNext();
    if (grabadaBeto) {
        ASSERT_FALSE(p.eof());
        EXPECT_EQ(p["PAG_NROPAGO"].toInt32(), 2);
        EXPECT_EQ(cuotaGuardada(320, 2)["DEU_IMPORTEPAGADO"].toCurrency(), pesos("20"));
    } else {
        EXPECT_NE(falla.find("el pago número 1 del comprobante CC FCV A 1-320"), std::string::npos) << falla;
        EXPECT_TRUE(p.eof());
        EXPECT_EQ(cuotaGuardada(320, 2)["DEU_IMPORTEPAGADO"].toCurrency(), Currency{});
    }
    // PostgreSQL lets both saves read at once: the later one is the one refused.
    if (engine() == db::Engine::PostgreSQL) {
        EXPECT_FALSE(grabadaBeto);
    }
}

// What an instalment still owes, checked inside the save under its lock, as one table: a cancelled
// or wholly paid instalment refuses any payment, one paid in part since its row was selected (the
// row's debt above what it owes now) refuses a payment that no longer fits, and so does a payment above
// what it owes when nothing changed since (beyond two cents of rounding), whether the row's debt is
// known or not; what still fits and a payment of 0 go through. A refusal names the voucher, the instalment
// and what it still owes, and nothing of the save is stored.
TEST_P(ImputacionCtaCte, AnInstalmentThatNoLongerOwesThePaymentRefusesTheSave) {
    struct Caso {
        const char *nombre, *pagado;
        int cancelada;
        const char *deuda, *pago, *refusal;
    } casos[] = {
        {"paid whole and cancelled", "1000", 1, "1000", "1000", "resta pagar 0 y está cancelada"},
        {"paid whole, not marked", "1000", 0, "0", "10", "resta pagar 0."},
        {"paid in part meanwhile", "600", 0, "1000", "1000", "resta pagar 400."},
        {"what is left still fits", "600", 0, "1000", "400", nullptr},
        {"a debt not known", "600", 0, "0", "400", nullptr},
        {"a payment of 0", "1000", 1, "1000", "0", nullptr},
        {"above a debt that did not change", "600", 0, "400", "1000",
         "resta pagar 400. El pago supera lo que resta pagar."},
        {"above an unknown debt", "600", 0, "0", "401", "resta pagar 400. Otra grabación"},
        {"three cents above", "600", 0, "400", "400.03", "resta pagar 400. El pago supera"},
        {"two cents above", "600", 0, "400", "400.02", nullptr},
    };
    std::int32_t numero = 340;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const auto k = deuda(++numero, 1, "1000", c.pagado);
        admin->execute("UPDATE IECTASCTES SET DEU_CANCELADA = ? WHERE DEU_NUMEROCBANTE = ?",
                       {Value(std::int16_t(c.cancelada)), Value(numero)});
        CuotaImputada fila = imputada(k, c.pago);
        fila.deuda = pesos(c.deuda);
        std::string falla;
        {
            data::TransaccionGrabacion t(s());
            documents::ImputacionCtaCte imputacion(s(), documento);
            try {
                imputacion.Imputar(fila);
                EXPECT_TRUE(t.CommitTrans());
            } catch (const db::Error& e) {
                falla = e.what();
            }
        }
        if (!c.refusal) {
            EXPECT_EQ(falla, "");
            EXPECT_FALSE(pagos(numero).eof());
            continue;
        }
        EXPECT_NE(falla.find("No se puede imputar " + pesos(c.pago).toString() +
                             " a la cuota 1 del comprobante CC FCV A 1-" + std::to_string(numero) +
                             " del 10/03/2024: " + c.refusal),
                  std::string::npos)
            << falla;
        EXPECT_TRUE(pagos(numero).eof());
        EXPECT_EQ(cuotaGuardada(numero, 1)["DEU_IMPORTEPAGADO"].toCurrency(), pesos(c.pagado));
    }
}

// Two stations, each a process of its own, paying the same instalment whole at once: one save goes
// through, the other is refused naming the instalment, and the instalment is paid once. On PostgreSQL
// the later save waits on the instalment's lock and then reads what the first paid; on SQLite it waits
// for the first save to end.
TEST_P(ImputacionCtaCte, TwoStationsPayingOneInstalmentAtOnceOnlyOneGoesThrough) {
    const auto k = deuda(350, 1, "1000");
    constexpr int kGrabada = 0, kRechazada = 5;
    const std::vector<int> salidas = tesoreriatest::SalidasDosEstaciones([&](int i, const auto& salida) {
        auto e = estacion(i == 0 ? "LUIS" : "EVA", i == 0 ? "PC-LUIS" : "PC-EVA");
        data::Session& es = **e;
        es.GLO_CodigoUEN = 1;
        treasury::IECargarParametros(es);
        CuotaImputada fila = imputada(k, "1000");
        fila.deuda = pesos("1000");
        salida();
        try {
            data::TransaccionGrabacion t(es);
            documents::ImputacionCtaCte imputacion(es, {1, 80 + i, "15/04/2024", "H"});
            imputacion.Imputar(fila);
            // Held a moment, so the other station's save meets it open.
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            return t.CommitTrans() ? kGrabada : 2;
        } catch (const db::Error& ex) {
            const std::string m = ex.what();
            return m.find("a la cuota 1 del comprobante CC FCV A 1-350 del 10/03/2024: resta pagar 0") !=
                           std::string::npos
                       ? kRechazada
                       : (std::fprintf(stderr, "station %d: %s\n", i, m.c_str()), 4);
        }
    });
    std::vector<int> ordenadas = salidas;
    std::sort(ordenadas.begin(), ordenadas.end());
    EXPECT_EQ(ordenadas, (std::vector<int>{kGrabada, kRechazada}));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTASCTESPG WHERE PAG_NUMEROCBANTE = 350"), 1);
    EXPECT_EQ(cuotaGuardada(350, 1)["DEU_IMPORTEPAGADO"].toCurrency(), pesos("1000"));
}

// The difference as one table, by totals and by rate: P paid now, R its rate, T the issue value, E
// the payment in currency, F the issue rate, H paid before, X the earlier differences.
TEST(DiferenciaCotizacion, ByTotalsAndByRateAsOneTable) {
    struct Caso {
        bool porCotizacion, cancela;
        const char *P, *R, *T, *E, *F, *H, *X;
        const char *lado, *importe;
    } casos[] = {
        {false, true, "1050", "1", "1000", "0", "1", "0", "0", "D", "50"},
        {false, false, "30", "1", "1000", "0", "1", "1020", "0", "D", "30"},
        {false, true, "380", "1", "1000", "0", "1", "600", "0", "H", "20"},
        {false, false, "380", "1", "1000", "0", "1", "600", "0", "", "0"},
        {false, false, "500", "12", "1000", "0", "1", "0", "0", "", "0"},
        {true, false, "1000", "10", "0", "100", "9.5", "0", "0", "D", "50.0004"},
        {true, false, "950", "9.5", "0", "100", "9.5", "0", "0", "H", "0"},
        {true, false, "900", "9", "0", "100", "9.5", "0", "0", "H", "50.0004"},
        {true, true, "580", "10", "1000", "0", "9.5", "500", "50", "D", "30"},
        {true, true, "580", "10", "1000", "0", "9.5", "500", "100", "H", "20"},
        {true, true, "500", "10", "1000", "0", "9.5", "500", "70", "", "0"},
        {true, true, "510", "10", "1000", "0", "9.5", "500", "10", "", "0"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.P) + (c.porCotizacion ? " by rate" : " by totals"));
        bool leidoH = false;
        documents::DatosDiferencia d{pesos(c.P),
                                     pesos(c.R),
                                     pesos(c.T),
                                     pesos(c.E),
                                     pesos(c.F),
                                     c.cancela,
                                     [&] {
                                         leidoH = true;
                                         return pesos(c.H);
                                     },
                                     [&] { return pesos(c.X); }};
        Currency leidos;
        const documents::DiferenciaCotizacion r =
            documents::CalcularDiferenciaCotizacion(c.porCotizacion, d, leidos);
        EXPECT_EQ(r.afectacion, c.lado);
        EXPECT_EQ(r.importe, pesos(c.importe));
        // A partial payment by rate does not read what was paid before.
        EXPECT_EQ(leidoH, !(c.porCotizacion && !c.cancela));
    }
}

// Written: numbered per instalment after its highest, pending, with its audit row cut at 50; nothing
// for a debt in pesos, a code without differences, method 3, or an amount not above the minimum.
TEST_P(ImputacionCtaCte, TheDifferenceIsNumberedPerInstalmentAndAudited) {
    const auto k1 = deuda(400, 1, "100", "0", 2, "9.5"), k2 = deuda(400, 2, "100", "0", 2, "9.5");
    diferencia(
        k2, 1,
        {{"DDC_AFECTACION", "D"}, {"DDC_IMPORTEFINAL", pesos("5")}, {"DDC_CANCELADA", std::int16_t{1}}});
    const auto enPesos = deuda(401, 1, "1100"), sinMarca = deuda(402, 1, "100", "0", 2, "9.5", "FSD");
    documento.caratula = 123456789;
    grabar({imputada(k1, "1000", "10", 2, "950", "9.5"), imputada(k2, "1000", "10", 2, "950", "9.5"),
            imputada(enPesos, "1100", "1", 1, "1000"), imputada(sinMarca, "1000", "10", 2, "950", "9.5")});
    db::RecordSet d = diferencias();
    struct Esperada {
        int cuota, numero;
        const char *lado, *importe;
        int sucursal, caratula;
    } esperadas[] = {
        {1, 1, "D", "50", 1, 123456789}, {2, 1, "D", "5", 0, 0}, {2, 2, "D", "50", 1, 123456789}};
    for (const Esperada& e : esperadas) {
        ASSERT_FALSE(d.eof());
        EXPECT_EQ(d["DDC_NUMEROCBANTE"].toInt32(), 400);
        EXPECT_EQ(d["DDC_CUOTA"].toInt32(), e.cuota);
        EXPECT_EQ(d["DDC_NUMERODC"].toInt32(), e.numero);
        EXPECT_EQ(d["DDC_AFECTACION"].toText(), e.lado);
        EXPECT_EQ(d["DDC_IMPORTEFINAL"].toCurrency(), pesos(e.importe));
        EXPECT_EQ(d["DDC_SUCURSAL"].toInt32(), e.sucursal);
        EXPECT_EQ(d["DDC_CARATULA"].toInt32(), e.caratula);
        d.moveNext();
    }
    EXPECT_TRUE(d.eof());
    db::RecordSet a =
        admin->query("SELECT AUD_INFORMACION, AUD_TABLA FROM AUDITORIA ORDER BY AUD_INFORMACION");
    ASSERT_FALSE(a.eof());
    EXPECT_EQ(a["AUD_INFORMACION"].toText(), "C:123456789-I=50-P=1000-T=0-D=950");
    EXPECT_EQ(a["AUD_TABLA"].toText(), "Dif Cot Caratula");

    // Method 3 writes nothing, and neither does an amount equal to the minimum.
    admin->execute("DELETE FROM IECTASCTESDC");
    const auto k3 = deuda(403, 1, "100", "0", 2, "9.5");
    s().DiferenciaCambioMinima = pesos("50");
    grabar({imputada(k3, "1000", "10", 2, "950", "9.5")});
    EXPECT_TRUE(diferencias().eof());
    s().DiferenciaCambioMinima = Currency{};
    admin->execute("UPDATE IEPARAMETROS SET PAR_CTB_CONTDCCTASCTES = 3");
    treasury::IECargarParametros(s());
    const auto k4 = deuda(404, 1, "100", "0", 2, "9.5");
    grabar({imputada(k4, "1000", "10", 2, "950", "9.5")});
    EXPECT_TRUE(diferencias().eof());
    // With method 3 the row posts no amount.
    EXPECT_EQ(pagos(404)["PAG_IMPORTELOCAL"].toCurrency(), Currency{});
    // Nor a difference for an instalment a payment of 0 cancels, which by totals would owe its whole value.
    const auto k5 = deuda(405, 1, "100", "100", 2, "9.5");
    grabar({imputada(k5, "0", "10", 2, "950", "9.5")});
    EXPECT_EQ(cuotaGuardada(405, 1)["DEU_CANCELADA"].toInt32(), 1);
    EXPECT_TRUE(diferencias().eof());

    // Method 1 values a partial payment at the difference between the issue rate and the payment's:
    // 500 at 10 pay 50 dollars, worth 52.6316 at 9.5, so 2.6316 dollars at 9.5. By totals it owes none.
    admin->execute("UPDATE IEPARAMETROS SET PAR_CTB_CONTDCCTASCTES = 1");
    treasury::IECargarParametros(s());
    // Its key, with a point of sale and a current-account code of its own, is the instalment's.
    ClaveComprobanteCtaCte k6 = ctactetest::factura(406).conCuota(1);
    k6.PuntoVenta = 4;
    k6.CodigoCtaCte = 3;
    grabar({imputada(deudaDe(k6, "100", "0", 2, "9.5"), "500", "10", 2, "950", "9.5")});
    d = diferencias();
    ASSERT_FALSE(d.eof());
    EXPECT_EQ(d["DDC_NUMEROCBANTE"].toInt32(), 406);
    EXPECT_EQ(d["DDC_CODIGOUEN"].toInt32(), 1);
    EXPECT_EQ(d["DDC_PUNTOVENTACBANTE"].toInt32(), 4);
    EXPECT_EQ(d["DDC_CODIGOCTACTE"].toInt32(), 3);
    EXPECT_EQ(d["DDC_AFECTACION"].toText(), "D");
    EXPECT_EQ(d["DDC_IMPORTEFINAL"].toCurrency(), pesos("25.0002"));
    d.moveNext();
    EXPECT_TRUE(d.eof());
}

// A difference whose number another station's save took first (the number is the instalment's highest
// + 1, read inside the save) is refused by the table's key, and the box names the number, the
// instalment and the voucher apart.
TEST_P(ImputacionCtaCte, ADifferenceNumberAnotherSaveTookRefusesNamingIt) {
    const auto k = deuda(400, 2, "100", "0", 2, "9.5");
    grabar({imputada(k, "1000", "10", 2, "950", "9.5")});
    ASSERT_EQ(diferencias()["DDC_NUMERODC"].toInt32(), 1);
    std::vector<Value> argumentos{Value(k.TipoEntidad),
                                  Value(k.UenCuenta),
                                  Value(k.CodigoCuenta),
                                  Value(k.CodigoCtaCte),
                                  Value(k.TipoConcepto),
                                  Value(k.Concepto),
                                  Value(k.Letra),
                                  Value(k.PuntoVenta),
                                  Value(k.Numero),
                                  Value(k.Fecha),
                                  Value(std::int16_t{2}),
                                  Value(std::int16_t{1}),
                                  Value(std::int16_t{3}),
                                  Value(std::int32_t{78}),
                                  Value(std::int16_t{1}),
                                  Value("PC"),
                                  Value(std::int16_t{1}),
                                  Value(pesos("10")),
                                  Value("D"),
                                  Value(pesos("50"))};
    for (int i = 0; i < 5; ++i) argumentos.emplace_back();
    argumentos.insert(argumentos.end(), {Value(""), Value(), Value(std::int16_t{1})});
    try {
        db::Catalogue::global().call(*admin, "Alta_IectasctesDC", argumentos);
        ADD_FAILURE() << "a difference number was written twice";
    } catch (const db::ProcedureRefusal& e) {
        EXPECT_EQ(std::string(e.what()),
                  "la diferencia de cambio número 1 de la cuota 2 del comprobante CC FCV A 1-400 ya fue "
                  "registrada por otra grabación. Vuelva a grabar el documento.");
    }
    EXPECT_EQ(diferencias()["DDC_CARATULA"].toInt32(), 77);
}

// The audit text is cut at 50 characters.
TEST_P(ImputacionCtaCte, TheAuditTextIsCutAtFifty) {
    const auto k = deuda(410, 1, "1000000", "0", 2, "9.5");
    documento.caratula = 123456789;
    grabar({imputada(k, "10000000.1234", "10.5", 2, "9500000", "9.5")});
    const std::string texto = admin->scalar("SELECT AUD_INFORMACION FROM AUDITORIA").toText();
    EXPECT_EQ(texto.size(), 50u);
    EXPECT_EQ(texto.substr(0, 20), "C:123456789-I=500000");
}

// The open debts the walk by age reads, as one table of filters: each filter by position adds its
// condition (entity type, UEN, account, current-account code or its groups, open or cancelled, side),
// an empty one none; the currency rule keeps the document's currency, or pesos with or without it.
TEST_P(ImputacionCtaCte, TheOpenDebtsAndTheirFiltersAsOneTable) {
    // 501 to 503 open debts of codes 1, 2 and 4; 504 cancelled, 505 paid whole, 506 on the other side,
    // 507 and 508 in currencies 2 and 3, 509 another account, 510 another UEN, 511 another entity type.
    for (std::int32_t n = 501; n <= 511; ++n)
        deuda(n, 1, "100", n == 505 ? "100" : "0", n == 507 ? 2 : n == 508 ? 3 : 1);
    admin->execute("UPDATE IECTASCTES SET DEU_CODIGOUEN = 3, DEU_CODIGOCTACTE = 1");
    for (const char* cambio : {"DEU_CODIGOCTACTE = 2 WHERE DEU_NUMEROCBANTE = 502",
                               "DEU_CODIGOCTACTE = 4 WHERE DEU_NUMEROCBANTE = 503",
                               "DEU_CANCELADA = 1 WHERE DEU_NUMEROCBANTE = 504",
                               "DEU_AFECTACION = 'H' WHERE DEU_NUMEROCBANTE = 506",
                               "DEU_CODIGOMAE = 600 WHERE DEU_NUMEROCBANTE = 509",
                               "DEU_CODIGOUEN = 1 WHERE DEU_NUMEROCBANTE = 510",
                               "DEU_TIPOENTIDAD = 2 WHERE DEU_NUMEROCBANTE = 511"})
        admin->execute(std::string("UPDATE IECTASCTES SET ") + cambio);
    // The account's open debts on side "D", with the filters of a case changed by position.
    const auto filtros = [](std::initializer_list<std::pair<int, Value>> cambios) {
        documents::FiltrosDeudas f{Value(1), Value(3), Value(500), Value(0), Value("0"), Value("D")};
        for (const auto& [i, v] : cambios) f[static_cast<std::size_t>(i)] = v;
        return f;
    };
    const Value nulo;
    struct Caso {
        const char* nombre;
        documents::FiltrosDeudas filtros;
        std::int32_t aplicaMonedas;
        std::int16_t moneda;
        std::vector<int> numeros;
    } casos[] = {
        {"the account's open debts", filtros({}), 0, 2, {501, 502, 503, 507, 508}},
        {"code 1", filtros({{3, Value(1)}}), 0, 0, {501, 507, 508}},
        {"code 2", filtros({{3, Value(2)}}), 0, 0, {502}},
        {"codes 1 and 2", filtros({{3, Value(-1)}}), 0, 0, {501, 502, 507, 508}},
        {"codes 3 to 6", filtros({{3, Value(-2)}}), 0, 0, {503}},
        {"cancelled", filtros({{4, Value("1")}}), 0, 0, {504}},
        {"the other side", filtros({{5, Value("H")}}), 0, 0, {506}},
        {"either side", filtros({{5, nulo}}), 0, 0, {501, 502, 503, 506, 507, 508}},
        {"any account", filtros({{2, Value("")}}), 0, 0, {501, 502, 503, 507, 508, 509}},
        {"any entity type", filtros({{0, nulo}}), 0, 0, {501, 502, 503, 507, 508, 511}},
        {"any UEN and entity type",
         filtros({{0, nulo}, {1, nulo}}),
         0,
         0,
         {501, 502, 503, 507, 508, 510, 511}},
        {"open or not", filtros({{4, nulo}}), 0, 0, {501, 502, 503, 504, 505, 507, 508}},
        {"the document's currency", filtros({}), 1, 2, {507}},
        {"no currency of the document", filtros({}), 1, 0, {501, 502, 503, 507, 508}},
        {"pesos", filtros({}), 2, 0, {501, 502, 503}},
        {"pesos and the document's", filtros({}), 2, 2, {501, 502, 503, 507}},
    };
    data::TransaccionGrabacion t(s());
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        std::vector<int> numeros;
        for (db::RecordSet r = documents::AbrirDeudasAbiertas(s(), c.filtros, c.aplicaMonedas, c.moneda);
             !r.eof(); r.moveNext())
            numeros.push_back(r["DEU_NUMEROCBANTE"].toInt32());
        EXPECT_EQ(numeros, c.numeros);
    }
}

// ---- the own movement

class MovimientoPropio : public ImputacionCtaCte {
  protected:
    // The per-currency table of a receipt on "H" paying debts ("D"): {currency, in currency, pesos}.
    void pagados(std::vector<std::tuple<std::int16_t, const char*, const char*, const char*>> pagos_) {
        treasury::vaciarAcumuladosMoneda(s());
        for (auto& [moneda, enMoneda, local, lado] : pagos_)
            treasury::AcumularAplicacionMoneda(s(), moneda, pesos(enMoneda), pesos(local), "H", lado);
    }
    documents::MovimientoPropioCtaCte movimiento(const char* aplicado) {
        documents::MovimientoPropioCtaCte m;
        m.clave = {Value(std::int16_t{1}),
                   Value(std::int16_t{1}),
                   Value(std::int32_t{500}),
                   Value(std::int32_t{1}),
                   Value("RC"),
                   Value("CL"),
                   Value("R"),
                   Value(std::int16_t{1}),
                   Value(std::int32_t{318}),
                   Value("15/04/2024")};
        m.afectacion = "H";
        m.clasemov = Value("5");
        m.agrupacion = Value("3");
        m.moneda = 1;
        m.cambio = pesos("1");
        m.aplicado = pesos(aplicado);
        m.sucursal = 2;
        m.caratula = 77;
        m.fecha = "30/04/2024";
        m.referencia = "ref";
        return m;
    }
    static documents::FuenteMovimientoPropio fuente(const char* monto, const char* letra,
                                                    std::int16_t fila = 0, const char* vence = "20/04/2024") {
        return {pesos(monto), letra, letra, vence, std::string("linea ") + letra, fila};
    }
    void grabarPiezas(const documents::MovimientoPropioCtaCte& m,
                      const std::vector<documents::FuenteMovimientoPropio>& f) {
        data::TransaccionGrabacion t(s());
        documents::GrabarMovimientoPropio(s(), m, f);
        ASSERT_TRUE(t.CommitTrans());
    }
};

// The pieces as one table: each case's table, sources and applied part, and the pieces it writes
// (instalment, side, currency, rate, in currency, in pesos, applied in currency, cancelled, detail), due
// when their source is (the closing ones on the entry date), under the carátula's branch and grouping;
// a detail longer than its column is cut at 60 characters.
TEST_P(MovimientoPropio, ThePiecesAsOneTable) {
    const std::string largo(70, 'x'), cortado(60, 'x');
    struct Pieza {
        const char* lado;
        std::int16_t moneda;
        const char *cambio, *enMoneda, *local, *aplicado;
        int cancelada;
        const char* detalle;
    };
    struct Caso {
        const char* nombre;
        std::vector<std::tuple<std::int16_t, const char*, const char*, const char*>> tabla;
        std::vector<documents::FuenteMovimientoPropio> fuentes;
        const char* aplicado;
        std::vector<Pieza> piezas;
        const char* lado = "H";  // the document's side
    } casos[] = {
        {"one instalment paid in cash",
         {{1, "1000", "1000", "D"}},
         {fuente("1000", "H", 1)},
         "1000",
         {{"H", 1, "1", "1000", "1000", "1000", 1, "linea H"}}},
        {"an advance of 500",
         {{1, "1000", "1000", "D"}},
         {fuente("1500", "H", 1)},
         "1000",
         {{"H", 1, "1", "1000", "1000", "1000", 1, "linea H"},
          {"H", 1, "1", "500", "500", "0", 0, "linea H"}}},
        {"two dollar payments at rate 3",
         {{2, "33.3333", "100", "D"}, {2, "33.3333", "100", "D"}},
         {fuente("200", "H", 1)},
         "200",
         {{"H", 2, "3", "66.6666", "200", "66.6666", 1, "linea H"}}},
        {"a withholding and a closing piece",
         {{1, "1000", "1000", "D"}},
         {fuente("950", "H", 1), fuente("50", "D"), fuente("0", "H", 2)},
         "900",
         {{"H", 1, "1", "950", "950", "900", 0, "linea H"},
          {"D", 1, "1", "50", "50", "0", 0, "linea D"},
          {"H", 1, "1", "100", "100", "100", 1, "Aplicación Moneda Pesos - ref"}}},
        {"a dollar payment in part, the rest closed",
         {{2, "100", "300", "D"}},
         {fuente("150", "H", 1)},
         "300",
         {{"H", 2, "3", "50", "150", "50", 1, "linea H"},
          {"H", 2, "3", "50", "150", "50", 1, "Aplicación Moneda Dólares - ref"}}},
        {"the rest closed meets the currency total to the last ten-thousandth",
         {{2, "33.3333", "100", "D"}},
         {fuente("30", "H", 1), fuente("20", "H", 2)},
         "100",
         {{"H", 2, "3", "10", "30", "10", 1, "linea H"},
          {"H", 2, "3", "6.6667", "20", "6.6667", 1, "linea H"},
          {"H", 2, "3", "16.6666", "50", "16.6666", 1, "Aplicación Moneda Dólares - ref"}}},
        {"a credit alone is closed on the other side",
         {{1, "500", "500", "H"}},
         {},
         "0",
         {{"D", 1, "1", "500", "500", "500", 1, "Aplicación Moneda Pesos - ref"}}},
        {"a payment passes over a credit on the other side",
         {{1, "500", "500", "H"}},
         {fuente("300", "H", 1)},
         "0",
         {{"H", 1, "1", "300", "300", "0", 0, "linea H"},
          {"D", 1, "1", "500", "500", "500", 1, "Aplicación Moneda Pesos - ref"}}},
        {"the same for a document on \"D\"",
         {{1, "500", "500", "H"}},
         {},
         "0",
         {{"H", 1, "1", "500", "500", "500", 1, "Aplicación Moneda Pesos - ref"}},
         "D"},
        {"a long detail",
         {{1, "1000", "1000", "D"}},
         {{pesos("1000"), "H", "H", "20/04/2024", largo, 1}},
         "1000",
         {{"H", 1, "1", "1000", "1000", "1000", 1, cortado.c_str()}}},
        {"a dollar credit and a peso debt",
         {{1, "1000", "1000", "D"}, {2, "1", "1000", "H"}},
         {},
         "0",
         {{"D", 2, "1000", "1", "1000", "1", 1, "Aplicación Moneda Dólares - ref"},
          {"H", 1, "1", "1000", "1000", "1000", 1, "Aplicación Moneda Pesos - ref"}}},
    };
    std::int32_t numero = 500;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        pagados(c.tabla);
        documents::MovimientoPropioCtaCte m = movimiento(c.aplicado);
        m.clave.NUMEROCBANTE = Value(++numero);
        m.afectacion = c.lado;
        grabarPiezas(m, c.fuentes);
        db::RecordSet r = admin->query(
            "SELECT * FROM IECTASCTES WHERE DEU_TIPOCONCTACTE = 'RC' AND DEU_NUMEROCBANTE = ? "
            "ORDER BY DEU_CUOTA",
            {Value(numero)});
        int cuota_ = 0;
        for (const Pieza& p : c.piezas) {
            ASSERT_FALSE(r.eof());
            EXPECT_EQ(r["DEU_CUOTA"].toInt32(), ++cuota_);
            EXPECT_EQ(r["DEU_AFECTACION"].toText(), p.lado);
            EXPECT_EQ(r["DEU_MONEDA"].toInt32(), p.moneda);
            EXPECT_EQ(r["DEU_CAMBIO"].toCurrency(), pesos(p.cambio));
            EXPECT_EQ(r["DEU_IMPORTEMONEDA"].toCurrency(), pesos(p.enMoneda));
            EXPECT_EQ(r["DEU_IMPORTELOCAL"].toCurrency(), pesos(p.local));
            EXPECT_EQ(r["DEU_IMPORTEPAGADO"].toCurrency(), pesos(p.aplicado));
            EXPECT_EQ(r["DEU_CANCELADA"].toInt32(), p.cancelada);
            EXPECT_EQ(r["DEU_DETALLE"].toText(), p.detalle);
            EXPECT_EQ(r["DEU_IMPORTEDIFCAMBIO"].toCurrency(), pesos(p.aplicado));
            const bool cierre = std::string(p.detalle).rfind("Aplicación Moneda", 0) == 0;
            EXPECT_EQ(r["DEU_FECHADEUDA"].toDate().dateOnly(), db::DateTime::date(2024, 4, cierre ? 30 : 20));
            EXPECT_EQ(r["DEU_SUCURSAL"].toInt32(), 2);
            EXPECT_EQ(r["TRA_SUCURSAL"].toInt32(), 1);
            EXPECT_EQ(r["DEU_CARATULA"].toInt32(), 77);
            EXPECT_EQ(r["DEU_CLASEMOV"].toInt32(), 5);
            EXPECT_EQ(r["DEU_AGRUPACION"].toInt32(), 3);
            r.moveNext();
        }
        EXPECT_TRUE(r.eof());
    }
    // A piece in another currency whose rate is 0 fails the save naming the currency, before it writes.
    pagados({});
    documents::MovimientoPropioCtaCte m = movimiento("0");
    m.clave.NUMEROCBANTE = Value(++numero);
    m.moneda = 2;
    m.cambio = Currency{};
    {
        data::TransaccionGrabacion t(s());
        try {
            documents::GrabarMovimientoPropio(s(), m, {fuente("100", "H", 1)});
            ADD_FAILURE() << "a rate of 0 divided";
        } catch (const config::ErrorEjecucion& e) {
            EXPECT_EQ(e.numero(), 11);
            EXPECT_NE(
                std::string(e.what()).find("la moneda 2 de la cuenta corriente del documento tiene cambio 0"),
                std::string::npos)
                << e.what();
        }
    }
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTASCTES WHERE DEU_NUMEROCBANTE = " + std::to_string(numero)),
              0);
}

ORV_ON_BOTH_ENGINES(ImputacionCtaCte);
ORV_ON_BOTH_ENGINES(MovimientoPropio);

}  // namespace
