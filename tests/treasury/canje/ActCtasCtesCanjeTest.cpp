// The canje's current-account posting through its form: the instalments of the current-account grid paid
// (numbered after the voucher's highest payment, settled exactly when short by less than a cent), the D/C
// notes with their tax rows, and the canje's own movement balancing the payments currency by currency,
// the withholdings first. A refusing step leaves nothing. On both engines.
#include "data/Grabacion.h"
#include "data/config/ErrorEjecucion.h"
#include "platform/db/Rounding.h"
#include "tests/support/CatalogoConFalla.h"
#include "tests/treasury/CopiaListado.h"
#include "tests/treasury/canje/Canjes.h"

#include <functional>
#include <string>
#include <vector>

namespace canjestest {
namespace {

using db::Currency;
using tesoreriatest::FilaGrilla;
using tesoreriatest::pesos;

// An open instalment of account 1-1001, voucher <tipo> <codigo> A 2-<numero> of 28/11/2024.
struct Cuota {
    const char* tipo;
    const char* codigo;
    std::int32_t numero;
    std::int16_t cuota;
    const char* afectacion;
    std::int16_t moneda;
    const char* local;
    const char* cambio;
};
const Cuota kFactura1{"FC", "A1", 1534, 1, "D", 1, "1000", "1"};
const Cuota kFactura2{"FC", "A1", 1534, 2, "D", 1, "1000", "1"};
const Cuota kFacturaDolar{"FC", "D1", 1600, 1, "D", 2, "1000", "10"};
const Cuota kOtraFacturaDolar{"FC", "D1", 1602, 1, "D", 2, "1000", "10"};
const Cuota kFacturaBonos{"FC", "B1", 1603, 1, "D", 3, "500", "5"};
const Cuota kCreditoDolar{"NC", "D2", 1601, 1, "H", 2, "300", "10"};
const Cuota kCreditoPesos{"NC", "P1", 1700, 1, "H", 1, "300", "1"};

// A piece of the canje's own movement as stored.
struct Pieza {
    std::string afectacion;
    std::int16_t moneda;
    Currency local, enMoneda;
    std::string detalle;
    // The part applied to the debts it pays, in its currency (DEU_IMPORTEPAGADO).
    Currency aplicado;
    bool operator==(const Pieza&) const = default;
};
std::ostream& operator<<(std::ostream& o, const Pieza& p) {
    return o << p.afectacion << " " << p.moneda << " " << p.local.toString() << " " << p.enMoneda.toString()
             << " " << p.detalle << " applied " << p.aplicado.toString();
}

class ActCtasCtesCanje : public Canjes {
  protected:
    void SetUp() override {
        Canjes::SetUp();
        if (IsSkipped()) return;
        prueba::fila(*admin, "IEMONEDAS",
                     {{"MON_CODIGO", std::int16_t{3}},
                      {"MON_DENOMINACION", "Bonos"},
                      {"MON_TIPOUSO", std::int16_t{2}}});
        for (const Cuota& c : {kFactura1, kFactura2, kFacturaDolar, kOtraFacturaDolar, kFacturaBonos,
                               kCreditoDolar, kCreditoPesos}) {
            const Currency local = pesos(c.local), cambio = pesos(c.cambio);
            prueba::fila(*admin, "IECTASCTES",
                         {{"DEU_TIPOENTIDAD", std::int16_t{1}},
                          {"DEU_CODIGOUEN", std::int16_t{1}},
                          {"DEU_CODIGOMAE", std::int32_t{1001}},
                          {"DEU_CODIGOCTACTE", std::int32_t{3}},
                          {"DEU_TIPOCONCTACTE", c.tipo},
                          {"DEU_CONCEPTOCTACTE", c.codigo},
                          {"DEU_LETRACBANTE", "A"},
                          {"DEU_PUNTOVENTACBANTE", std::int16_t{2}},
                          {"DEU_NUMEROCBANTE", c.numero},
                          {"DEU_FECHACBANTE", db::DateTime::date(2024, 11, 28)},
                          {"DEU_CUOTA", c.cuota},
                          {"DEU_FECHADEUDA", db::DateTime::date(2024, 12, 28)},
                          {"DEU_AFECTACION", c.afectacion},
                          {"DEU_MONEDA", c.moneda},
                          {"DEU_CAMBIO", cambio},
                          {"DEU_IMPORTEMONEDA", db::divideHalfEven(local, cambio)},
                          {"DEU_IMPORTELOCAL", local},
                          {"DEU_IMPORTEPAGADO", pesos("0")},
                          {"DEU_CANCELADA", std::int16_t{0}}});
        }
    }
    // Row `fila` of the D/C grid: note ND D1 <numero> of `monto` pesos on `cuenta`, due on `vence`
    // ("ddmmyyyy", empty for none).
    static void nota(IEMFRMCanjes& f, int fila, const char* numero, const char* cuenta, const char* monto,
                     const char* vence = "02122024", const char* moneda = "1", const char* cambio = "1") {
        FilaGrilla(f.SsprDCCtaCte, fila,
                   {{1, numero},
                    {2, cuenta},
                    {6, "NDD1"},
                    {10, "7"},
                    {11, "3"},
                    {12, "1"},
                    {14, "4"},
                    {18, "Gastos"},
                    {19, vence},
                    {20, "D"},
                    {21, moneda},
                    {24, cambio},
                    {25, monto}});
    }
    // Row `fila` of the current-account grid paying `pago` pesos of the instalment at `cambio`.
    static void pagar(IEMFRMCanjes& f, int fila, const Cuota& c, const std::string& pago,
                      const std::string& cambio) {
        FilaGrilla(f.SsprCtaCte, fila,
                   {{1, "1"},
                    {2, "1"},
                    {3, "1001"},
                    {4, "3"},
                    {5, c.tipo},
                    {6, c.codigo},
                    {7, "A"},
                    {8, "2"},
                    {9, std::to_string(c.numero)},
                    {13, "28112024"},
                    {15, std::to_string(c.cuota)},
                    {17, c.afectacion},
                    {18, std::to_string(c.moneda)},
                    {19, c.local},
                    {21, c.cambio},
                    {23, cambio},
                    {25, pago}});
    }
    // A new canje of account 1-1001 (grouping 4, current account 7) in `moneda` at `cambio`, filled by
    // `llenar`, posted alone inside a save of carátula 5-101; false when the posting raised.
    bool postear(const std::function<void(IEMFRMCanjes&)>& llenar, const std::string& moneda = "1",
                 const std::string& cambio = "1") {
        bool hecho = false;
        nuevoCanje(63, [&](IEMFRMCanjes& f) {
            f.FintUenCuenta.setValue("1");
            f.FintCodigoCuenta.setValue("1001");
            f.LOC_Agrupacion = 4;
            f.LOC_CodigoCtaCteAgrupacion = 7;
            f.FintMoneda.setValue(moneda);
            f.FdblCambio.setValue(cambio);
            f.FtxtReferencia.setText(" Canje ");
            llenar(f);
            data::TransaccionGrabacion t(s());
            f.GI_Cla_CAR_SUCURSAL = 5;
            f.GL_Cla_CAR_CARATULA = 101;
            try {
                f.ActCtasCtes();
            } catch (const std::exception& e) {
                return;
            }
            hecho = t.CommitTrans();
        });
        return hecho;
    }
    std::vector<Pieza> piezas() {
        std::vector<Pieza> r;
        db::RecordSet rs = admin->query(
            "SELECT DEU_AFECTACION, DEU_MONEDA, DEU_IMPORTELOCAL, DEU_IMPORTEMONEDA, DEU_DETALLE, "
            "DEU_IMPORTEPAGADO FROM IECTASCTES "
            "WHERE DEU_TIPOCONCTACTE = 'CB' AND DEU_CODIGOMAE = 1001 AND DEU_NUMEROCBANTE = 101 ORDER BY "
            "DEU_CUOTA");
        for (; !rs.eof(); rs.moveNext())
            r.push_back({rs.field("DEU_AFECTACION").toText(), rs.field("DEU_MONEDA").toInt16(),
                         rs.field("DEU_IMPORTELOCAL").toCurrency(),
                         rs.field("DEU_IMPORTEMONEDA").toCurrency(), rs.field("DEU_DETALLE").toText(),
                         rs.field("DEU_IMPORTEPAGADO").toCurrency()});
        return r;
    }
};

TEST_P(ActCtasCtesCanje, TheInstalmentsArePaidAndNumberedInsideTheSave) {
    // A grid whose only row is empty pays nothing and writes no own movement.
    ASSERT_TRUE(postear([](IEMFRMCanjes& f) { f.SsprCtaCte.setMaxRows(1); }));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTASCTESPG"), 0);
    EXPECT_TRUE(piezas().empty());

    // Two instalments of one voucher: payments 1 and 2; the second, short by 0.004, settles it exactly.
    ASSERT_TRUE(postear([](IEMFRMCanjes& f) {
        pagar(f, 1, kFactura1, "1000", "1");
        pagar(f, 2, kFactura2, "999.996", "1");
    }));
    db::RecordSet rs = admin->query(
        "SELECT PAG_CUOTA, PAG_NROPAGO, PAG_IMPORTEMONEDA, PAG_SUCURSAL, PAG_CARATULA FROM IECTASCTESPG "
        "ORDER BY PAG_CUOTA");
    std::vector<std::string> pagos;
    for (; !rs.eof(); rs.moveNext())
        pagos.push_back(rs.field("PAG_CUOTA").toText() + ":" + rs.field("PAG_NROPAGO").toText() + ":" +
                        rs.field("PAG_IMPORTEMONEDA").toCurrency().toString() + ":" +
                        rs.field("PAG_SUCURSAL").toText() + "-" + rs.field("PAG_CARATULA").toText());
    EXPECT_EQ(pagos, (std::vector<std::string>{"1:1:1000:5-101", "2:2:1000:5-101"}));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTASCTES WHERE DEU_NUMEROCBANTE = 1534 AND DEU_CANCELADA = 1"),
              2);
    // Both payments were on debits: the canje's own movement credits them back, wholly applied.
    EXPECT_EQ(piezas(), (std::vector<Pieza>{{"H", 1, pesos("1999.996"), pesos("1999.996"),
                                             "Aplicación Moneda Pesos - Canje", pesos("1999.996")}}));
}

// The canje's own movement: the currencies' totals after the payments, the withholdings spread over the
// credit entries first and the rest in the canje's currency and rate.
TEST_P(ActCtasCtesCanje, TheOwnMovementBalancesThePaymentsByCurrency) {
    struct Caso {
        const char* nombre;
        std::function<void(IEMFRMCanjes&)> llenar;
        std::string moneda, cambio;
        std::vector<Pieza> esperadas;
    } casos[] = {
        {"a dollar debit of 1000 and a dollar credit of 300 net to one credit of 700",
         [](IEMFRMCanjes& f) {
             pagar(f, 1, kFacturaDolar, "1000", "10");
             pagar(f, 2, kCreditoDolar, "300", "10");
         },
         "1",
         "1",
         {{"H", 2, pesos("700"), pesos("70"), "Aplicación Moneda Dolar - Canje", pesos("70")}}},
        {"a withholding of 50 against a credit entry with 30 left: the rest in the canje's dollars",
         [](IEMFRMCanjes& f) {
             pagar(f, 1, kCreditoPesos, "30", "1");
             FilaGrilla(f.SsprRetenciones, 1,
                        {{2, "RB"}, {3, "B4396"}, {4, "Ret. IIBB"}, {12, "1000"}, {13, "50"}});
         },
         "2",
         "10",
         {{"D", 1, pesos("30"), pesos("30"), "Ret. IIBB - Canje", pesos("30")},
          {"D", 2, pesos("20"), pesos("2"), "Ret. IIBB - Canje", pesos("2")}}},
        {"withholdings without current-account rows give no own movement",
         [](IEMFRMCanjes& f) {
             FilaGrilla(f.SsprRetenciones, 1,
                        {{2, "RB"}, {3, "B4396"}, {4, "Ret. IIBB"}, {12, "1000"}, {13, "50"}});
         },
         "1",
         "1",
         {}},
        {"a withholding of 0 spreads nothing and a negative one has nothing to spread",
         [](IEMFRMCanjes& f) {
             pagar(f, 1, kCreditoPesos, "30", "1");
             FilaGrilla(f.SsprRetenciones, 1, {{2, "RB"}, {3, "B4396"}, {4, "Ret. cero"}, {13, "0"}});
             FilaGrilla(f.SsprRetenciones, 2, {{2, "RB"}, {3, "B4396"}, {4, "Ret. negativa"}, {13, "-5"}});
             FilaGrilla(f.SsprRetenciones, 3,
                        {{2, "RB"}, {3, "B4396"}, {4, "Ret. IIBB"}, {12, "1000"}, {13, "50"}});
         },
         "2",
         "10",
         {{"D", 1, pesos("30"), pesos("30"), "Ret. IIBB - Canje", pesos("30")},
          {"D", 2, pesos("20"), pesos("2"), "Ret. IIBB - Canje", pesos("2")}}},
        {"a withholding of 50 with a peso credit, a bonds debit and dollars paid nothing in their own money: "
         "each currency applied whole, the dollars at 1",
         [](IEMFRMCanjes& f) {
             pagar(f, 1, kCreditoPesos, "30", "1");
             pagar(f, 2, kFacturaBonos, "500", "5");
             pagar(f, 3, kOtraFacturaDolar, "0.0004", "10");
             FilaGrilla(f.SsprRetenciones, 1,
                        {{2, "RB"}, {3, "B4396"}, {4, "Ret. IIBB"}, {12, "1000"}, {13, "50"}});
         },
         "1",
         "1",
         {{"D", 1, pesos("30"), pesos("30"), "Ret. IIBB - Canje", pesos("30")},
          {"D", 1, pesos("20"), pesos("20"), "Ret. IIBB - Canje", pesos("20")},
          {"H", 3, pesos("500"), pesos("100"), "Aplicación Moneda Bonos - Canje", pesos("100")},
          {"H", 2, pesos("0.0004"), pesos("0.0004"), "Aplicación Moneda Dolar - Canje", pesos("0.0004")}}},
        {"a currency paid nothing in its own money converts at 1",
         [](IEMFRMCanjes& f) { pagar(f, 1, kFacturaDolar, "0.0004", "10"); },
         "1",
         "1",
         {{"H", 2, pesos("0.0004"), pesos("0.0004"), "Aplicación Moneda Dolar - Canje", pesos("0.0004")}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        admin->execute("DELETE FROM IECTASCTES WHERE DEU_TIPOCONCTACTE = 'CB'");
        ASSERT_TRUE(postear(c.llenar, c.moneda, c.cambio));
        EXPECT_EQ(piezas(), c.esperadas);
    }
}

// From the method that posts no amounts on (3), the payments apply nothing and the canje writes no own
// movement, not even its withholding's pieces; below it, as the cases above.
TEST_P(ActCtasCtesCanje, TheMethodThatPostsNoAmountsWritesNoOwnMovement) {
    for (const auto& [metodo, cuantas] :
         {std::pair{2, std::size_t{2}}, {3, std::size_t{0}}, {4, std::size_t{0}}}) {
        SCOPED_TRACE(metodo);
        admin->execute("DELETE FROM IECTASCTES WHERE DEU_TIPOCONCTACTE = 'CB'");
        admin->execute("UPDATE IEPARAMETROS SET PAR_CTB_CONTDCCTASCTES = ?", {Value(std::int16_t(metodo))});
        treasury::IECargarParametros(s());
        ASSERT_TRUE(postear(
            [](IEMFRMCanjes& f) {
                pagar(f, 1, kCreditoPesos, "30", "1");
                FilaGrilla(f.SsprRetenciones, 1,
                           {{2, "RB"}, {3, "B4396"}, {4, "Ret. IIBB"}, {12, "1000"}, {13, "50"}});
            },
            "2", "10"));
        EXPECT_EQ(piezas().size(), cuantas);
    }
}

// A D/C note: its movement on the note's account, with tax rows "B4396" and "G2784" only above 0; a
// note naming no account stops the save with error 12 and nothing is stored.
TEST_P(ActCtasCtesCanje, TheNotesArePostedWithTheirTaxRows) {
    ASSERT_TRUE(postear([&](IEMFRMCanjes& f) {
        nota(f, 1, "41", "011001", "0");
        nota(f, 2, "42", "011001", "150");
        // The second of another entity type, current account and movement class.
        FilaGrilla(f.SsprDCCtaCte, 2, {{10, "8"}, {11, "4"}, {12, "2"}});
    }));
    db::RecordSet rs = admin->query(
        "SELECT DEU_NUMEROCBANTE, DEU_LETRACBANTE, DEU_PUNTOVENTACBANTE, DEU_IMPORTELOCAL, DEU_DETALLE, "
        "DEU_TIPOENTIDAD, DEU_CODIGOCTACTE, DEU_CLASEMOV FROM "
        "IECTASCTES WHERE DEU_TIPOCONCTACTE = 'ND' ORDER BY DEU_NUMEROCBANTE");
    std::vector<std::string> notas;
    for (; !rs.eof(); rs.moveNext())
        notas.push_back(rs.field("DEU_NUMEROCBANTE").toText() + rs.field("DEU_LETRACBANTE").toText() +
                        rs.field("DEU_PUNTOVENTACBANTE").toText() + ":" +
                        rs.field("DEU_IMPORTELOCAL").toCurrency().toString() + ":" +
                        rs.field("DEU_DETALLE").toText() + ":" + rs.field("DEU_TIPOENTIDAD").toText() + "-" +
                        rs.field("DEU_CODIGOCTACTE").toText() + "-" + rs.field("DEU_CLASEMOV").toText());
    EXPECT_EQ(notas, (std::vector<std::string>{"41D5:0:Gastos:1-7-3", "42D5:150:Gastos:2-8-4"}));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTASCTESIM WHERE DIM_NUMEROCBANTE = 41"), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTASCTESIM WHERE DIM_NUMEROCBANTE = 42 AND "
                     "DIM_CODCOMCONIMPOSITIV IN ('B4396', 'G2784')"),
              2);

    admin->execute("DELETE FROM IECTASCTES WHERE DEU_TIPOCONCTACTE = 'ND'");
    admin->execute("DELETE FROM IECTASCTESIM");
    bool doce = false;
    nuevoCanje(63, [&](IEMFRMCanjes& f) {
        pagar(f, 1, kFactura1, "1000", "1");
        nota(f, 1, "43", "011001", "10");
        nota(f, 2, "44", "  ", "10");
        data::TransaccionGrabacion t(s());
        f.GI_Cla_CAR_SUCURSAL = 5;
        f.GL_Cla_CAR_CARATULA = 101;
        try {
            f.ActCtasCtes();
        } catch (const std::exception& e) {
            doce = forms::NumeroError(e) == 12;
        }
    });
    EXPECT_TRUE(doce);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTASCTES WHERE DEU_TIPOCONCTACTE IN ('ND', 'CB')") +
                  contar("SELECT COUNT(*) FROM IECTASCTESPG") + contar("SELECT COUNT(*) FROM IECTASCTESIM"),
              0);
}

// A note in dollars: its amount in dollars is the local amount divided by the note's rate, on its
// movement and as the base of both tax rows; a note in pesos keeps its local amount whatever rate it
// shows.
TEST_P(ActCtasCtesCanje, ANoteInDollarsCarriesItsAmountInCurrency) {
    ASSERT_TRUE(postear([&](IEMFRMCanjes& f) {
        nota(f, 1, "51", "011001", "150", "02122024", "2", "8");
        nota(f, 2, "52", "011001", "150", "02122024", "1", "8");
    }));
    std::vector<std::string> notas;
    for (db::RecordSet rs = admin->query("SELECT DEU_NUMEROCBANTE, DEU_MONEDA, DEU_CAMBIO, "
                                         "DEU_IMPORTEMONEDA, DEU_IMPORTELOCAL FROM IECTASCTES "
                                         "WHERE DEU_TIPOCONCTACTE = 'ND' ORDER BY DEU_NUMEROCBANTE");
         !rs.eof(); rs.moveNext())
        notas.push_back(rs[0].toText() + " " + rs[1].toText() + " " + rs[2].toCurrency().toString() + " " +
                        rs[3].toCurrency().toString() + " " + rs[4].toCurrency().toString());
    EXPECT_EQ(notas, (std::vector<std::string>{"51 2 8 18.75 150", "52 1 8 150 150"}));
    std::vector<std::string> impuestos;
    for (db::RecordSet rs = admin->query(
             "SELECT DIM_NUMEROCBANTE, DIM_CODCOMCONIMPOSITIV, DIM_BASEIMPONIBLE FROM IECTASCTESIM ORDER BY "
             "DIM_NUMEROCBANTE, DIM_CODCOMCONIMPOSITIV");
         !rs.eof(); rs.moveNext())
        impuestos.push_back(rs[0].toText() + " " + rs[1].toText() + " " + rs[2].toCurrency().toString());
    EXPECT_EQ(impuestos,
              (std::vector<std::string>{"51 B4396 18.75", "51 G2784 18.75", "52 B4396 150", "52 G2784 150"}));
}

// A note's due date as typed; a note left without one falls due on the canje's date (02/12/2024) instead
// of failing the save on the movement's missing date.
TEST_P(ActCtasCtesCanje, ANoteWithoutADueDateFallsDueOnTheCanjesDate) {
    ASSERT_TRUE(postear([&](IEMFRMCanjes& f) {
        nota(f, 1, "46", "011001", "10", "10122024");
        nota(f, 2, "47", "011001", "10", "");
    }));
    std::vector<std::string> vencimientos;
    for (db::RecordSet rs = admin->query("SELECT DEU_FECHADEUDA FROM IECTASCTES WHERE DEU_TIPOCONCTACTE = "
                                         "'ND' ORDER BY DEU_NUMEROCBANTE");
         !rs.eof(); rs.moveNext())
        vencimientos.push_back(rs.field("DEU_FECHADEUDA").toDate().ddmmyyyy());
    EXPECT_EQ(vencimientos, (std::vector<std::string>{"10/12/2024", "02/12/2024"}));
}

// A refusing procedure of the posting leaves the instalments, payments, notes and own movement as they
// were.
TEST_P(ActCtasCtesCanje, ARefusingStepLeavesNothing) {
    for (const char* procedimiento :
         {"Alta_PagoAplicadoCtaCte", "Modi_NetoImputadoCtaCte", "ALTA_IECTASCTES", "ALTA_IECTASCTESIM"}) {
        SCOPED_TRACE(procedimiento);
        prueba::CatalogoConFalla falla(procedimiento, 547);
        s().Catalogo = falla.get();
        EXPECT_FALSE(postear([](IEMFRMCanjes& f) {
            pagar(f, 1, kFactura1, "1000", "1");
            FilaGrilla(f.SsprDCCtaCte, 1,
                       {{1, "45"}, {2, "011001"}, {6, "NDD1"}, {19, "02122024"}, {20, "D"}, {25, "10"}});
        }));
        s().Catalogo = &db::Catalogue::global();
        EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTASCTES WHERE DEU_TIPOCONCTACTE IN ('ND', 'CB')") +
                      contar("SELECT COUNT(*) FROM IECTASCTESPG") +
                      contar("SELECT COUNT(*) FROM IECTASCTESIM") +
                      contar("SELECT COUNT(*) FROM IECTASCTES WHERE DEU_IMPORTEPAGADO <> 0"),
                  0);
    }
}

ORV_ON_BOTH_ENGINES(ActCtasCtesCanje);

}  // namespace
}  // namespace canjestest
