// The sundry payments of a payment order to sundry vouchers, through the treasury documents' shared
// sundry postings: the amount in the voucher's currency and its sub-cent settling, the rate 1 for an
// unusable rate, consecutive payment numbers of one voucher, a zero payment posted, a failing procedure
// leaving nothing; and the reversal giving the paid totals and the requests back, with the carátula's
// exchange differences removed also from an empty grid. On both engines.
#include "data/Grabacion.h"
#include "forms/ValorControl.h"
#include "platform/os/Text.h"
#include "tests/support/CatalogoConFalla.h"
#include "tests/treasury/payment_order/OrdenesPago.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace ordenespagotest;
using tesoreriatest::pesos;
namespace po = treasury::payment_order;

class PagosVariosOrdenPago : public OrdenesPago {
  protected:
    void SetUp() override {
        OrdenesPago::SetUp();
        if (IsSkipped()) return;
        admin->execute("UPDATE IEPARAMETROS SET PAR_ENT_VARIOS = 4");
        treasury::IECargarParametros(s());
        // The sundry voucher 1-77 (FC 01 C of 01/10/2024): instalments 1 and 2 of 100 dollars.
        for (std::int16_t cuota : {std::int16_t{1}, std::int16_t{2}})
            prueba::fila(*admin, "IECTASCTES",
                         {{"DEU_TIPOENTIDAD", std::int16_t{4}},
                          {"DEU_CODIGOUEN", std::int16_t{0}},
                          {"DEU_CODIGOMAE", std::int32_t{0}},
                          {"DEU_CODIGOCTACTE", std::int32_t{1}},
                          {"DEU_TIPOCONCTACTE", "FC"},
                          {"DEU_CONCEPTOCTACTE", "01"},
                          {"DEU_LETRACBANTE", "C"},
                          {"DEU_PUNTOVENTACBANTE", std::int16_t{1}},
                          {"DEU_NUMEROCBANTE", std::int32_t{77}},
                          {"DEU_FECHACBANTE", db::DateTime::date(2024, 10, 1)},
                          {"DEU_CUOTA", cuota},
                          {"DEU_FECHADEUDA", db::DateTime::date(2024, 11, 1)},
                          {"DEU_AFECTACION", "H"},
                          {"DEU_MONEDA", std::int16_t{2}},
                          {"DEU_CAMBIO", pesos("3")},
                          {"DEU_IMPORTEMONEDA", pesos("100")},
                          {"DEU_IMPORTELOCAL", pesos("300")},
                          {"DEU_IMPORTEPAGADO", pesos("0")},
                          {"DEU_CANCELADA", std::int16_t{0}}});
    }
    // Row `r` paying instalment `cuota` with `pago` pesos at `cambio`.
    static void fila(IEMFRMOrdenesPago& f, int r, const char* cuota, const char* pago, const char* cambio) {
        const std::pair<int, std::string> celdas[] = {
            {2, "1"},    {3, "77"}, {4, "FC"},   {5, "01"}, {6, "C"},     {7, "2"},  {8, "520"},
            {11, cuota}, {14, "2"}, {15, "300"}, {17, "3"}, {19, cambio}, {21, pago}};
        for (const auto& [c, v] : celdas) f.SsprVarios_.setValue(r, c, v);
        std::string fecha = "20241001";
        forms::AsignarCelda(f, f.SsprVarios_, f.Tabla(po::subarea::Varios), r, 9, true, "AAAAMMDD", fecha);
    }
    static void orden(IEMFRMOrdenesPago& f) {
        f.SucursalOrdenPago = 1;
        f.NumeroCaratula = 50;
        f.GI_Cla_CAR_SUCURSAL = 1;
        f.GL_Cla_CAR_CARATULA = 50;
        f.FmskFechaIngreso.setText("28/11/2024");
    }
    void pagado(std::int16_t cuota, const char* importe) {
        admin->execute("UPDATE IECTASCTES SET DEU_IMPORTEPAGADO = ? WHERE DEU_CUOTA = ?",
                       {Value(pesos(importe)), Value(cuota)});
    }
    std::string pagadoDe(std::int16_t cuota) {
        db::RecordSet r = admin->query(
            "SELECT DEU_IMPORTEPAGADO, DEU_CANCELADA FROM IECTASCTES WHERE DEU_CUOTA = ?", {Value(cuota)});
        return r["DEU_IMPORTEPAGADO"].toCurrency().toString() + " " + r["DEU_CANCELADA"].toText();
    }
    // What `cuerpo` writes inside a committed save.
    void enGrabacion(const std::function<void()>& cuerpo) {
        data::TransaccionGrabacion t(s());
        cuerpo();
        ASSERT_TRUE(t.CommitTrans());
    }
};

// One row each: 100 pesos at 3 is 33.3333 dollars, raised to 33.3334 when that settles the instalment,
// left as it is when it overpays by a cent or more; a rate of 0 is 1; a payment of 0 writes its row.
TEST_P(PagosVariosOrdenPago, TheAmountInTheVouchersCurrencyAndItsSettling) {
    struct Caso {
        const char *nombre, *pagadoAntes, *pago, *cambio, *enMoneda, *pagadoDespues;
    } casos[] = {
        {"settled within a cent", "66.6666", "100", "3", "33.3334", "100 1"},
        {"a cent over", "66.6767", "100", "3", "33.3333", "100.01 1"},
        {"rate 0", "0", "100", "0", "100", "100 1"},
        {"empty rate", "0", "40", "", "40", "40 0"},
        {"nothing paid", "10", "0", "3", "0", "10 0"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        admin->execute("DELETE FROM IECTASCTESPG");
        pagado(1, c.pagadoAntes);
        abrir(1, [&](IEMFRMOrdenesPago& f) {
            orden(f);
            f.SsprVarios_.setMaxRows(1);
            fila(f, 1, "1", c.pago, c.cambio);
            enGrabacion([&] { f.ActPagosVarios(); });
            f.clickControl(f.SCMDSalir);
        });
        db::RecordSet p = admin->query("SELECT * FROM IECTASCTESPG");
        ASSERT_FALSE(p.eof());
        EXPECT_EQ(p["PAG_IMPORTEMONEDA"].toCurrency().toString(), c.enMoneda);
        EXPECT_EQ(p["PAG_IMPORTELOCAL"].toCurrency(), pesos(c.pago));
        EXPECT_EQ(p["PAG_TIPOENTIDAD"].toInt32(), 4);
        EXPECT_EQ(p["PAG_CODIGOMAE"].toInt32(), 0);
        EXPECT_EQ(p["PAG_NUMEROCBANTE"].toInt32(), 77);
        EXPECT_EQ(p["PAG_CARATULA"].toInt32(), 50);
        EXPECT_EQ(pagadoDe(1), c.pagadoDespues);
    }
}

// Two instalments of one voucher get the payment numbers after the highest stored (3): 4 and 5; their
// reversal gives the paid totals back and the requests the rows came from are payable again; the
// exchange differences of the carátula go, and with an empty grid only they go.
TEST_P(PagosVariosOrdenPago, ConsecutiveNumbersAndTheReversal) {
    prueba::fila(*admin, "IECTASCTESPG",
                 {{"PAG_TIPOENTIDAD", std::int16_t{4}},
                  {"PAG_CODIGOUEN", std::int16_t{0}},
                  {"PAG_CODIGOMAE", std::int32_t{0}},
                  {"PAG_TIPOCONCTACTE", "FC"},
                  {"PAG_CONCEPTOCTACTE", "01"},
                  {"PAG_LETRACBANTE", "C"},
                  {"PAG_PUNTOVENTACBANTE", std::int16_t{1}},
                  {"PAG_NUMEROCBANTE", std::int32_t{77}},
                  {"PAG_FECHACBANTE", db::DateTime::date(2024, 10, 1)},
                  {"PAG_CUOTA", std::int16_t{1}},
                  {"PAG_NROPAGO", std::int16_t{3}},
                  {"PAG_IMPORTEMONEDA", pesos("10")},
                  {"PAG_SUCURSAL", std::int16_t{1}},
                  {"PAG_CARATULA", std::int32_t{49}},
                  {"PAG_NROIMPUTACION", std::int16_t{1}}});
    pagado(1, "10");
    prueba::fila(*admin, "IECARATULAS",
                 {{"CAR_SUCURSAL", std::int16_t{1}},
                  {"CAR_CARATULA", std::int32_t{190}},
                  {"CAR_TIPCONCTACTE", "PO"},
                  {"CAR_IMPUTCTACTE", std::int16_t{5}}});
    const auto diferencia = [&](std::int32_t caratula) {
        prueba::fila(*admin, "IECTASCTESDC",
                     {{"DDC_TIPOENTIDAD", std::int16_t{4}},
                      {"DDC_CODIGOUEN", std::int16_t{0}},
                      {"DDC_CODIGOMAE", std::int32_t{0}},
                      {"DDC_NUMEROCBANTE", std::int32_t{77}},
                      {"DDC_CUOTA", std::int16_t{1}},
                      {"DDC_NUMERODC", static_cast<std::int16_t>(caratula)},
                      {"DDC_SUCURSAL", std::int16_t{1}},
                      {"DDC_CARATULA", caratula}});
    };
    diferencia(50);
    diferencia(49);
    abrir(1, [&](IEMFRMOrdenesPago& f) {
        orden(f);
        f.SsprVarios_.setMaxRows(2);
        fila(f, 1, "1", "90", "3");
        fila(f, 2, "2", "150", "1.5");
        // The first row came from request 1-190: its reversal makes that request payable again.
        f.SsprVarios_.setValue(1, 23, "1");
        f.SsprVarios_.setValue(1, 24, "190");
        enGrabacion([&] { f.ActPagosVarios(); });
        EXPECT_EQ(contar("SELECT PAG_NROPAGO FROM IECTASCTESPG WHERE PAG_CARATULA = 50 AND PAG_CUOTA = 1"),
                  4);
        EXPECT_EQ(contar("SELECT PAG_NROPAGO FROM IECTASCTESPG WHERE PAG_CARATULA = 50 AND PAG_CUOTA = 2"),
                  5);
        EXPECT_EQ(pagadoDe(1), "40 0");
        EXPECT_EQ(pagadoDe(2), "100 1");
        enGrabacion([&] { f.BajaPagosVarios(); });
        f.clickControl(f.SCMDSalir);
    });
    EXPECT_EQ(pagadoDe(1), "10 0");
    EXPECT_EQ(pagadoDe(2), "0 0");
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTASCTESPG"), 1);
    EXPECT_EQ(contar("SELECT CAR_IMPUTCTACTE FROM IECARATULAS WHERE CAR_CARATULA = 190"), 3);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTASCTESDC WHERE DDC_CARATULA = 50"), 0);

    diferencia(50);
    abrir(1, [&](IEMFRMOrdenesPago& f) {
        orden(f);
        enGrabacion([&] { f.BajaPagosVarios(); });
        f.clickControl(f.SCMDSalir);
    });
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTASCTESDC WHERE DDC_CARATULA = 50"), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTASCTESDC WHERE DDC_CARATULA = 49"), 1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTASCTESPG"), 1);
}

// What a row leaves out falls back on the settings, one table: no currency is the pesos, no date the
// empty date, no instalment is 0, no sundry entity set is entity 0; a partial payment at a new rate, by rate,
// records the difference against the row's original rate (100 pesos at 4 of a voucher at 3 pay 25 dollars
// where the original rate values them at 33.3333: 8.3333 dollars at 3, 24.9999 pesos on the debit side).
TEST_P(PagosVariosOrdenPago, WhatARowLeavesOutAndItsDifferenceByRate) {
    struct Caso {
        const char* nombre;
        std::function<void(IEMFRMOrdenesPago&)> preparar;
        const char* consulta;
        std::string esperado;
    };
    const Caso casos[] = {
        {"no currency", [](IEMFRMOrdenesPago& f) { f.SsprVarios_.setValue(1, 14, ""); },
         "SELECT PAG_MONEDA FROM IECTASCTESPG", "1"},
        {"no date",
         [](IEMFRMOrdenesPago& f) {
             std::string vacia;
             forms::AsignarCelda(f, f.SsprVarios_, f.Tabla(po::subarea::Varios), 1, 9, true, "AAAAMMDD",
                                 vacia);
         },
         "SELECT PAG_FECHACBANTE FROM IECTASCTESPG", "01/01/1900"},
        {"no instalment", [](IEMFRMOrdenesPago& f) { f.SsprVarios_.setValue(1, 11, ""); },
         "SELECT PAG_CUOTA FROM IECTASCTESPG", "0"},
        {"no sundry entity",
         [&](IEMFRMOrdenesPago&) {
             admin->execute("UPDATE IEPARAMETROS SET PAR_ENT_VARIOS = NULL");
             treasury::IECargarParametros(s());
         },
         "SELECT PAG_TIPOENTIDAD FROM IECTASCTESPG", "0"},
        {"a new rate",
         [&](IEMFRMOrdenesPago& f) {
             admin->execute("UPDATE IEPARAMETROS SET PAR_CTB_CONTDCCTASCTES = 1");
             treasury::IECargarParametros(s());
             f.SsprVarios_.setValue(1, 19, "4");
         },
         "SELECT DDC_AFECTACION, DDC_IMPORTEFINAL FROM IECTASCTESDC WHERE DDC_CARATULA = 50", "D 24.9999"},
    };
    prueba::fila(*admin, "IETCOMPROBTCODIGO",
                 {{"TCC_TIPO", "FC"}, {"TCC_CODIGO", "01"}, {"TCC_DIFERENCIACAMBIO", std::int16_t{1}}});
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        for (const char* tabla : {"IECTASCTESPG", "IECTASCTESDC"})
            admin->execute(std::string("DELETE FROM ") + tabla);
        admin->execute("UPDATE IEPARAMETROS SET PAR_ENT_VARIOS = 4, PAR_CTB_CONTDCCTASCTES = 3");
        treasury::IECargarParametros(s());
        pagado(1, "0");
        abrir(1, [&](IEMFRMOrdenesPago& f) {
            orden(f);
            f.SsprVarios_.setMaxRows(1);
            fila(f, 1, "1", "100", "3");
            c.preparar(f);
            enGrabacion([&] { f.ActPagosVarios(); });
            f.clickControl(f.SCMDSalir);
        });
        db::RecordSet r = admin->query(c.consulta);
        ASSERT_FALSE(r.eof());
        std::string visto;
        for (int i = 0; i < r.fieldCount(); ++i) {
            const db::Value& v = r[i];
            visto += (i ? " " : "") + (v.type() == db::Type::Date ? v.toDate().ddmmyyyy()
                                       : v.isNull()               ? std::string("NULL")
                                                                  : os::Trim(v.toText()));
        }
        EXPECT_EQ(visto, c.esperado);
    }
}

// A procedure answering an error, in the posting or in the reversal, raises, and the save rolls back.
TEST_P(PagosVariosOrdenPago, AFailingProcedureRaisesAndLeavesNothing) {
    struct Caso {
        const char* procedimiento;
        bool reversion;
    } casos[] = {{"Alta_PagoAplicadoCtaCte", false},
                 {"Modi_NetoImputadoCtaCte", false},
                 {"Baja_PagoAplicadoCtaCte", true},
                 {"Modi_NetoImputadoCtaCte", true},
                 {"Baja_CtaCteDC_X_Caratula", true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.procedimiento) + (c.reversion ? " reversed" : " posted"));
        admin->execute("DELETE FROM IECTASCTESPG");
        pagado(1, "0");
        abrir(1, [&](IEMFRMOrdenesPago& f) {
            orden(f);
            f.SsprVarios_.setMaxRows(1);
            fila(f, 1, "1", "30", "3");
            if (c.reversion) enGrabacion([&] { f.ActPagosVarios(); });
            prueba::CatalogoConFalla falla(c.procedimiento, 547);
            const db::Catalogue* propio = s().Catalogo;
            s().Catalogo = falla.get();
            {
                data::TransaccionGrabacion t(s());
                if (c.reversion)
                    EXPECT_ANY_THROW(f.BajaPagosVarios());
                else
                    EXPECT_ANY_THROW(f.ActPagosVarios());
            }
            s().Catalogo = propio;
            f.clickControl(f.SCMDSalir);
        });
        EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTASCTESPG"), c.reversion ? 1 : 0);
        EXPECT_EQ(pagadoDe(1), c.reversion ? "10 0" : "0 0");
    }
}

ORV_ON_BOTH_ENGINES(PagosVariosOrdenPago);

}  // namespace
