// The payment order's own movement in the payee's current account, written by the posting after the
// debts its rows paid: instalments per value in the currency and rate of the debts covered, paid in
// order up to what the order applied, the due-date rules, the rounding the last instalment of a
// foreign entry absorbs; and the tax detail of the advance left open. On both engines.
#include "data/Grabacion.h"
#include "documents/GrillaRetenciones.h"
#include "forms/ValorControl.h"
#include "platform/db/Rounding.h"
#include "platform/os/Text.h"
#include "tests/treasury/payment_order/OrdenesPago.h"

#include <string>
#include <utility>
#include <vector>

namespace {

using namespace ordenespagotest;
using tesoreriatest::pesos;
namespace po = treasury::payment_order;
namespace colret = documents::colretencion;

// A row of "Cta. Cte." paying `pago` pesos of the open credit FC A 1-<numero> of 1-1004.
struct Cuota {
    std::int32_t numero;
    const char* pago;
};
// A value of the order: its "Total $" and due date ("yyyymmdd", empty for none).
struct Valor {
    const char* total;
    const char* vence = "";
};

class MovimientoPropioOrdenPago : public OrdenesPago {
  protected:
    void SetUp() override {
        OrdenesPago::SetUp();
        if (IsSkipped()) return;
        admin->execute(
            "INSERT INTO IEMONEDAS (MON_CODIGO, MON_DENOMINACION, MON_TIPOUSO) VALUES (2, 'Dólar', 0)");
        admin->execute(
            "INSERT INTO IETCOMPROBTCODIGO (TCC_TIPO, TCC_CODIGO, TCC_DENOMINACION) VALUES ('FC', '01', "
            "'Factura de Compra')");
        // 1000 pesos; 100 dollars at 5; 100 dollars at 3.
        deuda(10, 1, "1", "1000");
        deuda(11, 2, "5", "100");
        deuda(12, 2, "3", "100");
    }
    void deuda(std::int32_t numero, std::int16_t moneda, const char* cambio, const char* importe) {
        prueba::fila(*admin, "IECTASCTES",
                     {{"DEU_TIPOENTIDAD", std::int16_t{1}},
                      {"DEU_CODIGOUEN", std::int16_t{1}},
                      {"DEU_CODIGOMAE", std::int32_t{1004}},
                      {"DEU_CODIGOCTACTE", std::int32_t{3}},
                      {"DEU_TIPOCONCTACTE", "FC"},
                      {"DEU_CONCEPTOCTACTE", "01"},
                      {"DEU_LETRACBANTE", "A"},
                      {"DEU_PUNTOVENTACBANTE", std::int16_t{1}},
                      {"DEU_NUMEROCBANTE", numero},
                      {"DEU_FECHACBANTE", db::DateTime::date(2024, 10, 1)},
                      {"DEU_CUOTA", std::int16_t{1}},
                      {"DEU_FECHADEUDA", db::DateTime::date(2024, 11, 1)},
                      {"DEU_AFECTACION", "H"},
                      {"DEU_MONEDA", moneda},
                      {"DEU_CAMBIO", pesos(cambio)},
                      {"DEU_IMPORTEMONEDA", pesos(importe)},
                      {"DEU_IMPORTELOCAL", db::multiplyHalfEven(pesos(importe), pesos(cambio))}});
    }
    static void filaCuota(IEMFRMOrdenesPago& f, int r, const Cuota& c) {
        const bool pesosDeuda = c.numero == 10;
        const char* cambio = c.numero == 11 ? "5" : c.numero == 12 ? "3" : "1";
        const std::string numero = std::to_string(c.numero);
        for (auto [col, v] : std::vector<std::pair<int, std::string>>{{1, "1"},
                                                                      {2, "1"},
                                                                      {3, "1004"},
                                                                      {4, "3"},
                                                                      {5, "FC"},
                                                                      {6, "01"},
                                                                      {7, "A"},
                                                                      {8, "1"},
                                                                      {9, numero},
                                                                      {15, "1"},
                                                                      {17, "H"},
                                                                      {18, pesosDeuda ? "1" : "2"},
                                                                      {21, cambio},
                                                                      {23, cambio},
                                                                      {25, c.pago}})
            f.SsprCtaCte_.setValue(r, col, v);
        std::string fecha = "20241001";
        forms::AsignarCelda(f, f.SsprCtaCte_, f.Tabla(po::subarea::CtaCte), r, 13, true, "AAAAMMDD", fecha);
    }
    // A new order 1-48 (carátula 50) to 1-1004 in pesos on 02/12/2024 with these rows and values, the
    // values' net as the Totales tab shows it and an advance not imputed; `ajustar` sets the rest. The
    // posting alone inside a committed save.
    void postear(const std::vector<Cuota>& cuotas, const std::vector<Valor>& valores,
                 const char* anticipo = "0", const std::function<void(IEMFRMOrdenesPago&)>& ajustar = {}) {
        abrir(1, [&](IEMFRMOrdenesPago& f) {
            // The payee kind as the header leaves it, its current-account tabs open: its voucher code row
            // read.
            f.imput_cuentas = 7;
            f.McboPagoa.setListIndex(f.McboPagoa.findItemData(po::pagoa::CtaCteProveedores));
            f.ftxtprimerfoco.setFocus();
            f.McboPagoa_LostFocus();
            f.FintUenOrdenPago.setValue("1");
            f.FmskFechaIngreso.setText("02/12/2024");
            f.FintUenCuenta.setValue("1");
            f.FintCodigoCuenta.setValue("1004");
            f.FintMoneda.setValue("1");
            f.FdblCambio.setValue("1");
            f.FtxtReferencia.setText("Pago noviembre");
            f.SsprCtaCte_.setMaxRows(static_cast<int>(cuotas.size()));
            for (int i = 0; i < static_cast<int>(cuotas.size()); ++i) filaCuota(f, i + 1, cuotas[i]);
            f.SsprValores.setMaxRows(static_cast<int>(valores.size()));
            db::Currency neto;
            for (int i = 0; i < static_cast<int>(valores.size()); ++i) {
                f.SsprValores.setValue(i + 1, 1, "1");
                f.SsprValores.setValue(i + 1, 11, valores[i].vence);
                f.SsprValores.setValue(i + 1, 25, valores[i].total);
                neto = neto - pesos(valores[i].total);
            }
            f.FdblTotalesValoresNeto.setValue(neto.toString());
            f.FdblTotalesDCCtaCteCredito.setValue(anticipo);
            if (ajustar) ajustar(f);
            f.SucursalOrdenPago = 1;
            f.NumeroCaratula = 50;
            f.NumeroOrdenPago = 48;
            data::TransaccionGrabacion t(s());
            f.ActCtasCtes();
            EXPECT_TRUE(t.CommitTrans());
            f.clickControl(f.SCMDSalir);
        });
    }
    // The own movement's instalments: "instalment currency L<local> M<in currency> P<paid> C<cancelled>".
    std::vector<std::string> cuotas() {
        std::vector<std::string> r;
        for (db::RecordSet d =
                 admin->query("SELECT * FROM IECTASCTES WHERE DEU_TIPOCONCTACTE = 'OP' ORDER BY "
                              "DEU_CUOTA");
             !d.eof(); d.moveNext())
            r.push_back(std::to_string(d["DEU_CUOTA"].toInt32()) + " m" +
                        std::to_string(d["DEU_MONEDA"].toInt32()) + " L" +
                        d["DEU_IMPORTELOCAL"].toCurrency().toString() + " M" +
                        d["DEU_IMPORTEMONEDA"].toCurrency().toString() + " P" +
                        d["DEU_IMPORTEPAGADO"].toCurrency().toString() + " C" +
                        std::to_string(d["DEU_CANCELADA"].toInt32Or(0)));
        return r;
    }
    std::vector<std::string> vencimientos() {
        std::vector<std::string> r;
        for (db::RecordSet d =
                 admin->query("SELECT DEU_FECHADEUDA FROM IECTASCTES WHERE DEU_TIPOCONCTACTE = 'OP' "
                              "ORDER BY DEU_CUOTA");
             !d.eof(); d.moveNext())
            r.push_back(d["DEU_FECHADEUDA"].toDate().ddmmyyyy());
        return r;
    }
    void limpiar() {
        admin->execute("DELETE FROM IECTASCTES WHERE DEU_TIPOCONCTACTE = 'OP'");
        admin->execute("UPDATE IECTASCTES SET DEU_IMPORTEPAGADO = 0, DEU_CANCELADA = 0");
        admin->execute("DELETE FROM IECTASCTESPG");
        admin->execute("DELETE FROM IECTASCTESIM");
    }
};

// The own movement's instalments; a withholding applied is one of its own after the values'; the part
// of the advance the imputation by age applies (1000 of 1500, to the one open credit) counts as applied.
TEST_P(MovimientoPropioOrdenPago, TheInstalmentsAsOneTable) {
    struct Caso {
        const char* nombre;
        std::vector<Cuota> cuotas;
        std::vector<Valor> valores;
        const char* anticipo;
        std::vector<std::string> esperadas;
        std::function<void(IEMFRMOrdenesPago&)> ajustar = {};
        bool soloPesos = false;         // the pesos credit FC A 1-10 the one open
        const char* detalle = nullptr;  // the last instalment's
    };
    const std::vector<Caso> casos = {
        {"one value on one peso debt", {{10, "1000"}}, {{"1000"}}, "0", {"1 m1 L1000 M1000 P1000 C1"}},
        {"one value over dollars at 5 and pesos, in the table's order of currencies",
         {{10, "1000"}, {11, "500"}},
         {{"1500"}},
         "0",
         {"1 m2 L500 M100 P100 C1", "2 m1 L1000 M1000 P1000 C1"}},
        {"a value above the applications",
         {{10, "1000"}},
         {{"1500"}},
         "0",
         {"1 m1 L1000 M1000 P1000 C1", "2 m1 L500 M500 P500 C1"}},
        {"paid in order up to what the order applied",
         {{10, "1000"}},
         {{"1000"}, {"500"}},
         "600",
         {"1 m1 L1000 M1000 P900 C0", "2 m1 L500 M500 P0 C0"}},
        {"a withholding applied after the values",
         {{10, "1000"}},
         {{"970"}},
         "0",
         {"1 m1 L970 M970 P970 C1", "2 m1 L30 M30 P30 C1"},
         [](IEMFRMOrdenesPago& f) {
             f.SsprRetenciones.setMaxRows(1);
             for (auto [col, v] : {std::pair{colret::Tipo, "RB"},
                                   {colret::Codigo, "B4396"},
                                   {colret::Retencion, "Ret. IIBB"},
                                   {colret::BaseCalculada, "1000"},
                                   {colret::RetCalculada, "30"},
                                   {colret::BaseAplicada, "1000"},
                                   {colret::RetAplicada, "30"}})
                 f.SsprRetenciones.setValue(1, col, v);
             f.FdblTotalesRetencionesNeto.setValue("-30");
         },
         false,
         "Ret. IIBB - Pago noviembre"},
        {"the advance applied by age",
         {},
         {{"1000"}, {"500"}},
         "1500",
         {"1 m1 L1000 M1000 P1000 C1", "2 m1 L500 M500 P0 C0"},
         [](IEMFRMOrdenesPago& f) { f.Schkimpantiguedad.setValue(true); },
         true},
        {"the last dollar instalment absorbs the rounding",
         {{12, "300"}},
         {{"100"}, {"100"}, {"100"}},
         "0",
         {"1 m2 L100 M33.3333 P33.3333 C1", "2 m2 L100 M33.3333 P33.3333 C1",
          "3 m2 L100 M33.3334 P33.3334 C1"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        limpiar();
        if (c.soloPesos) admin->execute("DELETE FROM IECTASCTES WHERE DEU_NUMEROCBANTE IN (11, 12)");
        postear(c.cuotas, c.valores, c.anticipo, c.ajustar);
        EXPECT_EQ(cuotas(), c.esperadas);
        if (c.detalle) {
            EXPECT_EQ(admin
                          ->scalar("SELECT DEU_DETALLE FROM IECTASCTES WHERE DEU_TIPOCONCTACTE = 'OP' AND "
                                   "DEU_CUOTA = ?",
                                   {Value(static_cast<std::int16_t>(c.esperadas.size()))})
                          .toText(),
                      c.detalle);
        }
        EXPECT_EQ(
            contar("SELECT COUNT(*) FROM IECTASCTES WHERE DEU_TIPOCONCTACTE = 'OP' AND DEU_CARATULA <> 50"),
            0)
            << "every instalment under the order's carátula";
        if (c.soloPesos) {
            deuda(11, 2, "5", "100");
            deuda(12, 2, "3", "100");
        }
    }
    // The instalments carry the order's voucher, the value's row and the detail with the reference.
    db::RecordSet d =
        admin->query("SELECT * FROM IECTASCTES WHERE DEU_TIPOCONCTACTE = 'OP' AND DEU_CUOTA = 3");
    ASSERT_FALSE(d.eof());
    EXPECT_EQ(d["DEU_CONCEPTOCTACTE"].toText(), "PR");
    EXPECT_EQ(d["DEU_LETRACBANTE"].toText(), "P");
    EXPECT_EQ(d["DEU_NUMEROCBANTE"].toInt32(), 48);
    EXPECT_EQ(d["DEU_AFECTACION"].toText(), "D");
    EXPECT_EQ(d["DEU_AGRUPACION"].toInt32(), 0);
    EXPECT_EQ(d["DEU_MONEDA"].toInt32(), 2);
    EXPECT_NE(d["DEU_DETALLE"].toText().find(" - Pago noviembre"), std::string::npos)
        << d["DEU_DETALLE"].toText();
}

// A value due more than 7 days before the egress date, or on or before the current-account closing
// date, falls due on the egress date; one due 7 days before or later keeps its own.
TEST_P(MovimientoPropioOrdenPago, TheDueDatesOfTheValues) {
    postear({}, {{"10", "20241124"}, {"10", "20241125"}, {"10", "20241210"}, {"10", ""}});
    EXPECT_EQ(vencimientos(),
              (std::vector<std::string>{"02/12/2024", "25/11/2024", "10/12/2024", "02/12/2024"}));
    limpiar();
    admin->execute("DELETE FROM PARAMETROSGRALES");
    admin->execute("INSERT INTO PARAMETROSGRALES (PAR_REGISTRO, PAR_CIERRECTASCTES) VALUES (1, ?)",
                   {Value(db::DateTime::date(2024, 11, 26))});
    postear({}, {{"10", "20241126"}, {"10", "20241127"}});
    EXPECT_EQ(vencimientos(), (std::vector<std::string>{"02/12/2024", "27/11/2024"}));
}

// The advance left open, F, bounds each regime's base: a gross-income row applied on 1000 with F 300
// records 300, none when nothing was withheld; income tax with nothing withheld takes its computed
// base of 400 with F 1000. A foreign order records the base in its currency. An advance of 1300 the
// imputation by age applies 1000 of (the one open credit) leaves F 300, which bounds the base. A branch
// that makes no entries records no tax detail.
TEST_P(MovimientoPropioOrdenPago, TheTaxDetailOfTheAdvanceAsOneTable) {
    struct Fila {
        const char *tipo, *codigo, *calculada, *aplicada, *retenido;
    };
    struct Caso {
        const char* nombre;
        std::vector<Fila> filas;
        const char* anticipo;
        const char* moneda;
        const char* cambio;
        std::vector<std::string> bases;
        bool antiguedad = false;
        bool sinAsientos = false;  // a branch that makes no entries
    };
    const std::vector<Caso> casos = {
        {"gross income bounded by the advance",
         {{"RB", "B4396", "1000", "1000", "30"}},
         "300",
         "1",
         "1",
         {"B4396:300"}},
        {"nothing withheld, nothing recorded", {{"RB", "B4396", "1000", "1000", "0"}}, "300", "1", "1", {}},
        {"income tax on its computed base",
         {{"RJ", "G2784", "400", "0", "0"}},
         "1000",
         "1",
         "1",
         {"G2784:400"}},
        {"a dollar order at 4", {{"RH", "I18", "1000", "1000", "20"}}, "2000", "2", "4", {"I18:250"}},
        {"an advance partly applied by age",
         {{"RB", "B4396", "1000", "1000", "30"}},
         "1300",
         "1",
         "1",
         {"B4396:300"},
         true},
        {"a branch without entries records none",
         {{"RB", "B4396", "1000", "1000", "30"}},
         "300",
         "1",
         "1",
         {},
         false,
         true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        limpiar();
        // The pesos credit FC A 1-10 of 1000 the one open.
        if (c.antiguedad) admin->execute("DELETE FROM IECTASCTES WHERE DEU_NUMEROCBANTE IN (11, 12)");
        admin->execute("UPDATE IESUCURSALES SET SUC_ASIENTOSMANUALES = ? WHERE SUC_CODIGO = 1",
                       {Value(static_cast<std::int16_t>(c.sinAsientos ? 2 : 0))});
        postear({}, {{"100"}}, c.anticipo, [&](IEMFRMOrdenesPago& f) {
            f.Schkimpantiguedad.setValue(c.antiguedad);
            // The branch decides, whatever else the order carries (here no D/C tab).
            if (c.sinAsientos) f.StabSolapas.setTabEnabled(po::solapa::DCCtaCte - 1, false);
            f.FintMoneda.setValue(c.moneda);
            f.FdblCambio.setValue(c.cambio);
            f.SsprRetenciones.setMaxRows(static_cast<int>(c.filas.size()));
            for (int i = 0; i < static_cast<int>(c.filas.size()); ++i) {
                const Fila& x = c.filas[i];
                for (auto [col, v] : {std::pair{colret::Tipo, x.tipo},
                                      {colret::Codigo, x.codigo},
                                      {colret::Concepto, "0"},
                                      {colret::BaseCalculada, x.calculada},
                                      {colret::BaseAplicada, x.aplicada},
                                      {colret::RetAplicada, x.retenido}})
                    f.SsprRetenciones.setValue(i + 1, col, v);
            }
        });
        std::vector<std::string> bases;
        for (db::RecordSet i = admin->query("SELECT * FROM IECTASCTESIM ORDER BY DIM_CODCOMCONIMPOSITIV");
             !i.eof(); i.moveNext()) {
            EXPECT_EQ(i["DIM_TIPOCONCTACTE"].toText(), "OP");
            EXPECT_EQ(i["DIM_NUMEROCBANTE"].toInt32(), 48);
            EXPECT_EQ(i["DIM_TIPCOMCONIMPOSITIV"].toText(), "CB");
            // Only the base: the rate, the tax and its amount 0.
            for (const char* columna : {"DIM_TASA", "DIM_TOTALIMPUESTO", "DIM_IMPORTE"})
                EXPECT_EQ(i[columna].isNull() ? "-" : i[columna].toCurrency().toString(), "0") << columna;
            bases.push_back(i["DIM_CODCOMCONIMPOSITIV"].toText() + ":" +
                            i["DIM_BASEIMPONIBLE"].toCurrency().toString());
        }
        EXPECT_EQ(bases, c.bases);
        if (c.antiguedad) {
            EXPECT_EQ(
                contar("SELECT COUNT(*) FROM IECTASCTES WHERE DEU_NUMEROCBANTE = 10 AND DEU_CANCELADA = 1"),
                1)
                << "the credit took 1000 of the advance";
        }
    }
}

// A detail longer than the 60 characters of DEU_DETALLE is cut, in characters, instead of failing the
// save: the closing piece "Aplicación Moneda Pesos - " with a reference of 34 characters fills it
// exactly, one of 35 or of the box's 50 is cut; the value's piece likewise.
TEST_P(MovimientoPropioOrdenPago, ALongReferenceIsCutToTheDetailsWidth) {
    for (std::size_t largo : {34u, 35u, 50u}) {
        SCOPED_TRACE(largo);
        limpiar();
        const std::string referencia = "Cosecha de maíz " + std::string(largo - 16, 'x');
        postear({{10, "1000"}}, {{"600"}}, "0",
                [&](IEMFRMOrdenesPago& f) { f.FtxtReferencia.setText(referencia); });
        std::vector<std::string> detalles;
        for (db::RecordSet d = admin->query(
                 "SELECT DEU_DETALLE FROM IECTASCTES WHERE DEU_TIPOCONCTACTE = 'OP' ORDER BY DEU_CUOTA");
             !d.eof(); d.moveNext())
            detalles.push_back(d["DEU_DETALLE"].toText());
        ASSERT_EQ(detalles.size(), 2u);
        EXPECT_LE(os::utf8Length(detalles[0]), 60u) << detalles[0];
        EXPECT_EQ(detalles[1], std::string(os::utf8Prefix("Aplicación Moneda Pesos - " + referencia, 60)));
        EXPECT_EQ(os::utf8Length(detalles[1]), 60u);
    }
}

// PAR_CTB_CONTDCCTASCTES 3 or more, or a code whose own movement is its values' total, writes no own
// movement and so no tax detail either.
TEST_P(MovimientoPropioOrdenPago, NoOwnMovementWithoutCurrentAccountAmountsOrByTotals) {
    for (const char* ajuste :
         {"UPDATE IEPARAMETROS SET PAR_CTB_CONTDCCTASCTES = 3",
          "UPDATE IETCOMPROBTCODIGO SET TCC_CTACTE_TOTVALORES = 1 WHERE TCC_TIPO = 'OP'"}) {
        SCOPED_TRACE(ajuste);
        limpiar();
        admin->execute(ajuste);
        treasury::IECargarParametros(s());
        postear({{10, "1000"}}, {{"1000"}}, "300");
        EXPECT_TRUE(cuotas().empty());
        EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTASCTESIM"), 0);
        admin->execute("UPDATE IEPARAMETROS SET PAR_CTB_CONTDCCTASCTES = 0");
        admin->execute("UPDATE IETCOMPROBTCODIGO SET TCC_CTACTE_TOTVALORES = 0");
        treasury::IECargarParametros(s());
    }
}

ORV_ON_BOTH_ENGINES(MovimientoPropioOrdenPago);

}  // namespace
