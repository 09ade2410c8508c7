// The instalments a receipt's deletion gives back, traced key part by key part on both engines
// (MapeoGrabacion.h): beside invoice 100's instalment 1, which the stored receipt 1-10 paid, each part
// of its key has a twin instalment, alike but for that part, that the receipt paid too and settled. A
// key with one part changed then finds its twin instead: the twin's paid total goes back by exactly what
// the receipt paid on it and it is open again, while invoice 100 keeps what it was paid.
#include "tests/support/MapeoGrabacion.h"
#include "tests/treasury/receipt/BajaRecibo.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using prueba::Clase;
using treasury::ClaveComprobanteCtaCte;
using treasury::receipt::ReciboABorrar;

// One twin: the part of the key it differs in, the stored column of that part, how the twin's key is
// made from invoice 100's, and what the twin owed (settled) and the receipt paid on it.
struct Gemela {
    const char* parte;
    Clase clase;
    const char* valor;  // invoice 100's value of the part
    const char* columna;
    std::function<void(ClaveComprobanteCtaCte&)> cambiar;
    const char* monto;
    const char* pagado;
    const char* queda;  // the twin's paid total once the receipt's payment is taken back
};

const std::vector<Gemela>& Gemelas() {
    static const std::vector<Gemela> g = {
        {"entity type", Clase::Opcion, "1", "TIPOENTIDAD",
         [](ClaveComprobanteCtaCte& k) { k.TipoEntidad = 2; }, "1101.11", "210.01", "891.10"},
        {"account's UEN", Clase::Codigo, "1 (UEN)", "CODIGOUEN",
         [](ClaveComprobanteCtaCte& k) { k.UenCuenta = 2; }, "1202.22", "220.02", "982.20"},
        {"account", Clase::Codigo, "500", "CODIGOMAE",
         [](ClaveComprobanteCtaCte& k) { k.CodigoCuenta = 501; }, "1303.33", "230.03", "1073.30"},
        {"voucher type", Clase::Codigo, "CC", "TIPOCONCTACTE",
         [](ClaveComprobanteCtaCte& k) { k.TipoConcepto = "CD"; }, "1404.44", "240.04", "1164.40"},
        {"voucher code", Clase::Codigo, "FCV", "CONCEPTOCTACTE",
         [](ClaveComprobanteCtaCte& k) { k.Concepto = "FCW"; }, "1505.55", "250.05", "1255.50"},
        {"letter", Clase::Codigo, "A", "LETRACBANTE", [](ClaveComprobanteCtaCte& k) { k.Letra = "B"; },
         "1606.66", "260.06", "1346.60"},
        {"point of sale", Clase::Codigo, "1 (point of sale)", "PUNTOVENTACBANTE",
         [](ClaveComprobanteCtaCte& k) { k.PuntoVenta = 3; }, "1707.77", "270.07", "1437.70"},
        {"number", Clase::Codigo, "100", "NUMEROCBANTE", [](ClaveComprobanteCtaCte& k) { k.Numero = 101; },
         "1808.88", "280.08", "1528.80"},
        {"voucher date", Clase::Fecha, "2024-03-10", "FECHACBANTE",
         [](ClaveComprobanteCtaCte& k) { k.Fecha = "11/03/2024"; }, "1909.99", "290.09", "1619.90"},
        {"instalment", Clase::Codigo, "1 (instalment)", "CUOTA",
         [](ClaveComprobanteCtaCte& k) { k.Cuota = 2; }, "2011.11", "310.11", "1701.00"},
    };
    return g;
}

ClaveComprobanteCtaCte Gemelo(const ClaveComprobanteCtaCte& k, const Gemela& g) {
    ClaveComprobanteCtaCte t = k;
    g.cambiar(t);
    return t;
}

class MapeoBajaReciboCuotas : public bajarecibotest::BajaRecibo {
  protected:
    void SetUp() override {
        BajaRecibo::SetUp();
        if (IsSkipped()) return;
        for (const Gemela& g : Gemelas()) {
            const ClaveComprobanteCtaCte k = Gemelo(deuda_, g);
            cuota(k, {{"DEU_AFECTACION", "D"},
                      {"DEU_IMPORTEMONEDA", tesoreriatest::pesos(g.monto)},
                      {"DEU_IMPORTELOCAL", tesoreriatest::pesos(g.monto)},
                      {"DEU_IMPORTEPAGADO", tesoreriatest::pesos(g.monto)},
                      {"DEU_CANCELADA", std::int16_t{1}}});
            // Payments are numbered by voucher: 1 and 2 are invoice 100's.
            pago(*admin, k, 3, pagoDe(10, g.pagado));
        }
    }
    db::Connection& borrar(const ReciboABorrar& r) {
        empresaNueva();
        std::uint8_t e = 0;
        if (!treasury::receipt::BorrarRecibo(s(), r, e)) throw std::runtime_error("nothing deleted");
        return *admin;
    }
    // Instalment 1 of invoice 100 as it stands: paid total and cancelled mark.
    db::Currency factura100() {
        return admin
            ->scalar(
                "SELECT DEU_IMPORTEPAGADO FROM IECTASCTES WHERE DEU_TIPOENTIDAD = 1 AND "
                "DEU_CODIGOUEN = 1 AND DEU_CODIGOMAE = 500 AND DEU_TIPOCONCTACTE = 'CC' AND "
                "DEU_CONCEPTOCTACTE = 'FCV' AND DEU_LETRACBANTE = 'A' AND DEU_PUNTOVENTACBANTE = 1 AND "
                "DEU_NUMEROCBANTE = 100 AND DEU_FECHACBANTE = ? AND DEU_CUOTA = 1",
                {db::Value(db::DateTime::date(2024, 3, 10))})
            .toCurrencyOr(db::Currency{});
    }
};
ORV_ON_BOTH_ENGINES(MapeoBajaReciboCuotas);

// What moves when the instalment's key finds its twin instead of invoice 100: both instalments' paid
// totals and marks (invoice 100 keeps its 150.50 and stays open, the twin goes back to what it owed
// before the receipt and opens), the operation mark the reversal stamps, and which payment row is left:
// invoice 100's instead of the twin's, apart in that key part, the payment's number and the amount.
TEST_P(MapeoBajaReciboCuotas, EachPartOfAPaidInstalmentsKeyReachesItsOwnInstalment) {
    std::vector<prueba::CampoGrabado<ReciboABorrar>> tabla;
    for (const Gemela& g : Gemelas()) {
        const std::string columna = g.columna;
        tabla.push_back(
            {std::string("the paid instalment's ") + g.parte,
             g.clase,
             g.valor,
             [&g](ReciboABorrar& r) { g.cambiar(r.cuotas[0]); },
             {"IECTASCTES.DEU_IMPORTEPAGADO", "IECTASCTES.DEU_CANCELADA", "IECTASCTES.TRA_OPERACION",
              "IECTASCTESPG.PAG_" + columna, "IECTASCTESPG.PAG_NROPAGO", "IECTASCTESPG.PAG_IMPORTEMONEDA",
              "IECTASCTESPG.PAG_IMPORTELOCAL"},
             {{"IECTASCTES.DEU_IMPORTEPAGADO", "150.50"},
              {"IECTASCTES.DEU_IMPORTEPAGADO", g.queda},
              {"IECTASCTES.DEU_CANCELADA", "0"},
              {"IECTASCTES.DEU_CANCELADA", "0"}}});
    }
    // Carried with the key, but no procedure compares it: the movement is the same instalment.
    tabla.push_back({"the paid instalment's current-account code",
                     Clase::Codigo,
                     "0 (current account)",
                     [](ReciboABorrar& r) { r.cuotas[0].CodigoCtaCte = 7; },
                     {}});
    // A second instalment the receipt paid is given back beside the first: it opens, its payment goes.
    const Gemela& numero = Gemelas()[7];
    tabla.push_back({"a second paid instalment",
                     Clase::Opcion,
                     "one",
                     [&](ReciboABorrar& r) { r.cuotas.push_back(Gemelo(deuda_, numero)); },
                     {"IECTASCTES.DEU_IMPORTEPAGADO", "IECTASCTES.DEU_CANCELADA", "IECTASCTES.TRA_OPERACION",
                      "IECTASCTESPG.*"},
                     {{"IECTASCTES.DEU_IMPORTEPAGADO", numero.queda}, {"IECTASCTES.DEU_CANCELADA", "0"}}});
    prueba::VerificarMapeo<ReciboABorrar>(
        recibo(), tabla, [&](const ReciboABorrar& r) -> db::Connection& { return borrar(r); });
}

// The whole give-back, read after deletions of every instalment the receipt paid: each goes back by
// exactly its own payment, settled ones open again, and only the receipt's payments go (the other
// receipt's 30 on invoice 100 stays).
TEST_P(MapeoBajaReciboCuotas, EveryPaidInstalmentGoesBackByExactlyItsPayment) {
    ReciboABorrar r = recibo();
    for (const Gemela& g : Gemelas()) r.cuotas.push_back(Gemelo(deuda_, g));
    std::uint8_t e = 0;
    ASSERT_TRUE(treasury::receipt::BorrarRecibo(s(), r, e));
    EXPECT_EQ(factura100(), *db::Currency::parse("30"));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTASCTESPG"), 1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTASCTESPG WHERE PAG_CARATULA = 11 AND PAG_NUMEROCBANTE = 100"),
              1);
    for (const Gemela& g : Gemelas()) {
        SCOPED_TRACE(g.parte);
        const ClaveComprobanteCtaCte k = Gemelo(deuda_, g);
        db::RecordSet rs = admin->query(
            "SELECT DEU_IMPORTEPAGADO, DEU_CANCELADA FROM IECTASCTES WHERE DEU_TIPOENTIDAD = ? AND "
            "DEU_CODIGOUEN = ? AND DEU_CODIGOMAE = ? AND DEU_TIPOCONCTACTE = ? AND DEU_CONCEPTOCTACTE = ? "
            "AND "
            "DEU_LETRACBANTE = ? AND DEU_PUNTOVENTACBANTE = ? AND DEU_NUMEROCBANTE = ? AND DEU_FECHACBANTE = "
            "? "
            "AND DEU_CUOTA = ?",
            {db::Value(k.TipoEntidad), db::Value(k.UenCuenta), db::Value(k.CodigoCuenta),
             db::Value(k.TipoConcepto), db::Value(k.Concepto), db::Value(k.Letra), db::Value(k.PuntoVenta),
             db::Value(k.Numero), db::Value(*k.fecha()), db::Value(*k.Cuota)});
        ASSERT_FALSE(rs.eof());
        EXPECT_EQ(rs[0].toCurrencyOr(db::Currency{}), *db::Currency::parse(g.queda));
        EXPECT_EQ(rs[1].toInt32Or(-1), 0);
    }
}

}  // namespace
