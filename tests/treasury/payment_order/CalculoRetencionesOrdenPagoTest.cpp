// A new payment order's withholdings: the bases over the current-account and the sundry rows, the
// computation by payee kind (the rows gathered, the monotributo test, the alternative rate, the edited
// rows), the recompute of a typed applied base, and a failed read that refuses the save. On both
// engines.
#include "forms/ValorControl.h"
#include "tests/treasury/CuotasElegidas.h"
#include "tests/treasury/payment_order/OrdenesPago.h"

#include <string>
#include <vector>

namespace {

using namespace ordenespagotest;
using tesoreriatest::pesos;
namespace col = documents::colretencion;
namespace pagoa = treasury::payment_order::pagoa;
namespace subarea = treasury::payment_order::subarea;

// One paid voucher of account 1-1004 as a grid row and its tax lines: the code "FCA" carries the
// regimes IIBB 2, income tax 78 and VAT 7; "FCN" none.
struct Comprobante {
    const char* codigo = "FCA";
    const char* letra = "A";
    const char* clase = "1";
    const char* base = "1000";  // each tax line's taxable base
    const char* impuesto = "210";
    const char* deuda = "1000";
    const char* pago = "1000";
    const char* dh = "H";
    const char* cambioOriginal = "1";
    const char* cancelado = "0";
};

class CalculoRetencionesOrdenPago : public OrdenesPago {
  protected:
    void SetUp() override {
        OrdenesPago::SetUp();
        if (IsSkipped()) return;
        empresaAgenteRetenciones();
        // Sundry vouchers are of entity type 8.
        admin->execute("UPDATE IEPARAMETROS SET PAR_ENT_VARIOS = 8");
        treasury::IECargarParametros(s());
        vigencia(12, "2020-01-01");
        for (const auto& [impuesto, item, tasa, minimo] :
             std::initializer_list<std::tuple<std::int16_t, std::int16_t, const char*, const char*>>{
                 {4, 2, "3", "100"},
                 {4, 3, "2", "0"},
                 {8, 7, "10", "0"},
                 {8, 101, "50", "0"},
                 {8, 201, "50", "0"},
                 {8, 301, "50", "0"},
                 {8, 102, "10", "0"},
                 {8, 103, "10", "0"}})
            prueba::fila(*admin, "IMPUESTOS",
                         {{"ITO_CODIGOIMPUESTO", impuesto},
                          {"ITO_CODIGO", item},
                          {"ITO_DESCRIPCION", "Item " + std::to_string(item)},
                          {"ITO_PORCENTAJE", pesos(tasa)},
                          {"ITO_MONTO", pesos(minimo)}});
        for (const auto& [concepto, minimo, tasa] :
             std::initializer_list<std::tuple<std::int16_t, const char*, const char*>>{{0, "0", "1"},
                                                                                       {78, "0", "2"},
                                                                                       {101, "1000", "3"},
                                                                                       {201, "1000", "3"},
                                                                                       {301, "0", "3"},
                                                                                       {104, "0", "5"},
                                                                                       {105, "0", "4"}})
            prueba::fila(*admin, "IEGANNORMALES",
                         {{"GNO_CONCEPTO", concepto},
                          {"GNO_DENOMINACION", "Concepto " + std::to_string(concepto)},
                          {"GNO_MINNOIMPONIB", pesos(minimo)},
                          {"GNO_TASAINSCRIPTO", pesos(tasa)},
                          {"GNO_TASANOINSCRIPTO", pesos(tasa)},
                          {"GNO_IMPSINRET", pesos("0")}});
        prueba::fila(*admin, "IETCOMPROBTCODIGO",
                     {{"TCC_TIPO", "FC"},
                      {"TCC_CODIGO", "FCA"},
                      {"TCC_DENOMINACION", "Factura"},
                      {"TCC_CLASEMOV", std::int16_t{1}},
                      {"TCC_IMP_RTIBB4396", std::int16_t{2}},
                      {"TCC_IMP_RTGAN2784", std::int16_t{78}},
                      {"TCC_IMP_RTIVA3125", std::int16_t{7}}});
        prueba::fila(*admin, "IETCOMPROBTCODIGO",
                     {{"TCC_TIPO", "FC"}, {"TCC_CODIGO", "FCN"}, {"TCC_DENOMINACION", "Sin regimen"}});
        // Reserved for IIBB, regime 0 for income tax and VAT.
        prueba::fila(*admin, "IETCOMPROBTCODIGO",
                     {{"TCC_TIPO", "FC"},
                      {"TCC_CODIGO", "FC0"},
                      {"TCC_DENOMINACION", "Regimen cero"},
                      {"TCC_IMP_RTIBB4396", std::int16_t{254}},
                      {"TCC_IMP_RTGAN2784", std::int16_t{0}},
                      {"TCC_IMP_RTIVA3125", std::int16_t{0}}});
        // The twelve-month totals of the monotributo test: services (regime 4) and sales (6).
        for (const auto& [codigo, regimen] :
             {std::pair{"SRV", std::int16_t{4}}, std::pair{"VTA", std::int16_t{6}}})
            prueba::fila(*admin, "IETCOMPROBTCODIGO",
                         {{"TCC_TIPO", "FC"},
                          {"TCC_CODIGO", codigo},
                          {"TCC_DENOMINACION", codigo},
                          {"TCC_CLASEMOV", std::int16_t{1}},
                          {"TCC_IMP_RTGAN2784", regimen}});
    }
    void vigencia(std::int16_t codigo, const char* fecha) {
        admin->execute("DELETE FROM IMPLEMENTACIONESFECHA WHERE IFH_CODIGO = ?", {Value(codigo)});
        prueba::fila(*admin, "IMPLEMENTACIONESFECHA",
                     {{"IFH_CODIGO", codigo}, {"IFH_FECHAVIGENCIA", *db::DateTime::parse(fecha)}});
    }
    // The payee's withholding settings (an SQL SET list); every other one 0.
    void cuenta(const std::string& ajustes) {
        admin->execute(
            "UPDATE MAESTROCUENTAS SET MAE_CODIGORETIIBB4396 = 0, MAE_SITUACIONGCIAS = 0, MAE_CONCEPTOGCIAS "
            "= "
            "0, MAE_CODIGORETIVA3125 = 0, MAE_SITUACIONIVA = 0, MAE_PORCRETIIBB4396ALT = NULL, "
            "MAE_VENCERETIIBB4396ALT = NULL WHERE MAE_CODIGO = 1004");
        if (!ajustes.empty())
            admin->execute("UPDATE MAESTROCUENTAS SET " + ajustes + " WHERE MAE_CODIGO = 1004");
    }
    // The header as the computation reads it; the withholdings grid emptied.
    void cabecera(IEMFRMOrdenesPago& f, long pago, const char* fecha = "10/12/2024") {
        f.ScmdAgregarRetencion.setFocus();
        f.McboPagoa.setListIndex(f.McboPagoa.findItemData(pago));
        f.FmskFechaIngreso.setText(fecha);
        f.FintUenCuenta.setValue("1");
        f.FintCodigoCuenta.setValue("1004");
        f.PR_Mae_Cuenta = s().conexion->query("SELECT * FROM MAESTROCUENTAS WHERE MAE_CODIGO = 1004");
        f.SsprRetenciones.setMaxRows(0);
        f.SsprCtaCte_.setMaxRows(0);
        f.SsprVarios_.setMaxRows(0);
        admin->execute("DELETE FROM IECTASCTESIM");
    }
    // The vouchers as rows of the current-account grid (or of the sundry grid), numbered from 100.
    void comprobantes(IEMFRMOrdenesPago& f, const std::vector<Comprobante>& cs, bool varios = false) {
        ui::Grid& g = varios ? f.SsprVarios_ : f.SsprCtaCte_;
        g.setMaxRows(static_cast<int>(cs.size()));
        int fila = 0;
        for (const Comprobante& c : cs) {
            ++fila;
            const std::string numero = std::to_string(99 + fila);
            if (varios) {
                const std::pair<int, std::string> celdas[] = {
                    {2, "1"},     {3, numero},  {4, "FC"},     {5, c.codigo},
                    {6, c.letra}, {13, c.dh},   {16, c.deuda}, {17, c.cambioOriginal},
                    {19, "1"},    {21, c.pago}, {27, c.clase}};
                for (const auto& [k, v] : celdas) g.setValue(fila, k, v);
            } else {
                const std::pair<int, std::string> celdas[] = {
                    {1, "1"},    {2, "1"},      {3, "1004"},   {4, "0"},
                    {5, "FC"},   {6, c.codigo}, {7, c.letra},  {8, "1"},
                    {9, numero}, {17, c.dh},    {20, c.deuda}, {21, c.cambioOriginal},
                    {23, "1"},   {25, c.pago},  {39, c.clase}};
                for (const auto& [k, v] : celdas) g.setValue(fila, k, v);
            }
            std::string fecha = "20241101";
            forms::AsignarCelda(f, g, f.Tabla(varios ? subarea::Varios : subarea::CtaCte), fila,
                                varios ? 9 : 13, true, "AAAAMMDD", fecha);
            for (const auto& [impuesto, codigo] :
                 {std::pair{std::int16_t{4}, "B4396"}, std::pair{std::int16_t{6}, "G2784"},
                  std::pair{std::int16_t{8}, "I18"}})
                cuotastest::lineaImpuesto(*admin, {varios, 1004, c.codigo, c.letra, std::stoi(numero),
                                                   impuesto, codigo, c.base, c.impuesto, c.cancelado});
        }
    }
    // The rows of the withholdings grid as "type concept".
    static std::vector<std::string> filas(IEMFRMOrdenesPago& f) {
        std::vector<std::string> r;
        for (int fila = 1; fila <= f.SsprRetenciones.maxRows(); ++fila)
            r.push_back(f.SsprRetenciones.value(fila, col::Tipo) + " " +
                        f.SsprRetenciones.value(fila, col::Concepto));
        return r;
    }
    static db::Currency monto(IEMFRMOrdenesPago& f, int fila, int columna) {
        return db::Currency::parse(f.SsprRetenciones.value(fila, columna)).value_or(db::Currency{});
    }
    static int fila(IEMFRMOrdenesPago& f, const char* codigo, int concepto) {
        return f.SsprRetenciones_BuscarFila("", codigo, concepto);
    }
    // A voucher of the payee in the twelve months, on a services or a sales code.
    void movimiento(const char* codigo, const char* importe, int numero) {
        prueba::fila(*admin, "IECTASCTES",
                     {{"DEU_TIPOENTIDAD", std::int16_t{1}},
                      {"DEU_CODIGOUEN", std::int16_t{1}},
                      {"DEU_CODIGOMAE", std::int32_t{1004}},
                      {"DEU_CODIGOCTACTE", std::int32_t{100}},
                      {"DEU_TIPOCONCTACTE", "FC"},
                      {"DEU_CONCEPTOCTACTE", codigo},
                      {"DEU_LETRACBANTE", "C"},
                      {"DEU_PUNTOVENTACBANTE", std::int16_t{1}},
                      {"DEU_NUMEROCBANTE", std::int32_t{numero}},
                      {"DEU_FECHACBANTE", db::DateTime::date(2024, 6, 1)},
                      {"DEU_CUOTA", std::int16_t{1}},
                      {"DEU_FECHADEUDA", db::DateTime::date(2024, 6, 1)},
                      {"DEU_AFECTACION", "H"},
                      {"DEU_MONEDA", std::int16_t{1}},
                      {"DEU_IMPORTEMONEDA", pesos(importe)},
                      {"DEU_IMPORTELOCAL", pesos(importe)}});
    }
};

// The bases, as one table: the letter rules with their minimum, each code's vouchers, a cancelled tax
// line, a half payment at the original rate, a debit row, the payment itself for the monotributo
// concepts, and a code without a regime on either grid.
TEST_P(CalculoRetencionesOrdenPago, TheBasesFollowTheLetterRulesTheShareAndTheSide) {
    struct Caso {
        const char* nombre;
        std::vector<Comprobante> comprobantes;
        bool varios;
        std::int16_t impuesto, concepto;
        const char* codigo;
        std::int16_t conceptoPago;
        const char* base;
        const char* impuestoShare;
    };
    Comprobante m;
    m.letra = "M";
    m.base = "999.99";
    Comprobante mIgual = m;
    mIgual.base = "1000";
    Comprobante a57;
    a57.clase = "57";
    Comprobante cancelado;
    cancelado.cancelado = "10";
    Comprobante mitad;
    mitad.pago = "500";
    mitad.cambioOriginal = "2";
    Comprobante debito;
    debito.dh = "D";
    debito.base = "400";
    Comprobante sinDeuda;
    sinDeuda.deuda = "0";
    Comprobante sinRegimen;
    sinRegimen.codigo = "FCN";
    const Caso casos[] = {
        {"M below the minimum of 101", {m}, false, 6, 101, "G2784", 78, "0", "0"},
        {"M equal to the minimum of 101", {mIgual}, false, 6, 101, "G2784", 78, "1000", "210"},
        {"M counts for no other VAT concept", {mIgual}, false, 8, 7, "I18", 7, "0", "0"},
        {"M counts for no other income-tax concept", {mIgual}, false, 6, 78, "G2784", 78, "0", "0"},
        {"A of class 57 counts for 301", {a57}, false, 6, 301, "G2784", 78, "1000", "210"},
        {"A of class 57 counts for no other concept", {a57}, false, 6, 78, "G2784", 78, "0", "0"},
        {"IIBB counts every letter by regime", {mIgual}, false, 4, 2, "B4396", 2, "1000", "210"},
        {"a cancelled tax line adds nothing", {cancelado}, false, 4, 2, "B4396", 2, "0", "0"},
        {"half paid adds half at the original rate", {mitad}, false, 4, 2, "B4396", 2, "1000", "210"},
        {"a debit row subtracts", {Comprobante{}, debito}, false, 4, 2, "B4396", 2, "600", "0"},
        {"104 takes the payment itself", {sinDeuda}, false, 6, 104, "G2784", 78, "1000", "0"},
        {"102 takes the payment itself", {sinDeuda}, false, 8, 102, "I18", 7, "1000", "0"},
        {"103 has no base", {Comprobante{}}, false, 8, 103, "I18", 7, "0", "0"},
        {"no regime: the payee's concept stands in", {sinRegimen}, false, 4, 3, "B4396", 3, "1000", "210"},
        {"no regime on a sundry row counts for nothing", {sinRegimen}, true, 4, 3, "B4396", 0, "0", "0"},
        {"a sundry row by its regime", {Comprobante{}}, true, 4, 2, "B4396", 0, "1000", "210"},
        {"an empty grid", {}, false, 4, 2, "B4396", 2, "0", "0"},
    };
    abrir(1, [&](IEMFRMOrdenesPago& f) {
        for (const Caso& c : casos) {
            cabecera(f, c.varios ? pagoa::Varios : pagoa::CtaCteProveedores);
            comprobantes(f, c.comprobantes, c.varios);
            db::Currency impuesto;
            const db::Currency base =
                c.varios ? f.CalcularBaseRetencionVarios(c.impuesto, c.concepto, "CB", c.codigo, impuesto)
                         : f.CalcularBaseRetencionCtaCte(c.impuesto, c.concepto, "CB", c.codigo,
                                                         c.conceptoPago, impuesto);
            EXPECT_EQ(base, pesos(c.base)) << c.nombre;
            EXPECT_EQ(impuesto, pesos(c.impuestoShare)) << c.nombre;
        }
        f.clickControl(f.SCMDSalir);
    });
}

// One computation reads a voucher's tax lines of all codes at once: each code still takes its own
// line alone (the IIBB line cancelled, the income-tax one not), and a line of another withholding type
// counts for none.
TEST_P(CalculoRetencionesOrdenPago, EachCodeTakesItsOwnTaxLineOfTheVoucher) {
    abrir(1, [&](IEMFRMOrdenesPago& f) {
        cuenta("MAE_CODIGORETIIBB4396 = 2, MAE_SITUACIONGCIAS = 1, MAE_CONCEPTOGCIAS = 78");
        cabecera(f, pagoa::CtaCteProveedores);
        comprobantes(f, {Comprobante{}});
        admin->execute(
            "UPDATE IECTASCTESIM SET DIM_MONTOCANCELADO = 10 WHERE DIM_CODCOMCONIMPOSITIV = 'B4396'");
        admin->execute(
            "UPDATE IECTASCTESIM SET DIM_BASEIMPONIBLE = 800 WHERE DIM_CODCOMCONIMPOSITIV = 'G2784'");
        cuotastest::lineaImpuesto(*admin, {false, 1004, "FCA", "A", 100, 6, "G2784", "5000", "0", "0"});
        admin->execute(
            "UPDATE IECTASCTESIM SET DIM_TIPCOMCONIMPOSITIV = 'CR' WHERE DIM_BASEIMPONIBLE = 5000");
        f.CalcularRetenciones();
        ASSERT_FALSE(f.RetencionesFallidas);
        const int iibb = fila(f, "B4396", 2), ganancias = fila(f, "G2784", 78);
        ASSERT_GT(iibb, 0);
        ASSERT_GT(ganancias, 0);
        EXPECT_EQ(monto(f, iibb, col::BaseCalculada), db::Currency{});
        EXPECT_EQ(monto(f, ganancias, col::BaseCalculada), pesos("800"));
        f.clickControl(f.SCMDSalir);
    });
}

// Which rows the computation gathers, as one table: the payee kind, the payee's settings, the letter
// rules and their dates.
TEST_P(CalculoRetencionesOrdenPago, TheRowsGatheredFollowThePayeeKindAndTheDates) {
    struct Caso {
        const char* nombre;
        long pago;
        const char* cuenta;
        const char* vigencia32;
        std::vector<Comprobante> comprobantes;
        std::vector<std::string> filas;
    };
    Comprobante m;
    m.letra = "M";
    Comprobante a57;
    a57.clase = "57";
    Comprobante a59;
    a59.clase = "59";
    Comprobante a55 = a59, a56 = a59, a58 = a59;
    a55.clase = "55";
    a56.clase = "56";
    a58.clase = "58";
    Comprobante sinRegimen;
    sinRegimen.codigo = "FCN";
    Comprobante cero;
    cero.codigo = "FC0";
    const Caso casos[] = {
        {"no IIBB regime: no IIBB row", pagoa::CtaCteProveedores, "", "2020-01-01", {Comprobante{}}, {}},
        {"the payee's IIBB concept without vouchers",
         pagoa::CtaCteTransportistas,
         "MAE_CODIGORETIIBB4396 = 3",
         "2020-01-01",
         {},
         {"RB 3"}},
        {"the payee's and the vouchers' regimes",
         pagoa::CtaCteProveedores,
         "MAE_CODIGORETIIBB4396 = 3, MAE_SITUACIONGCIAS = 1, MAE_CONCEPTOGCIAS = 0, MAE_CODIGORETIVA3125 = 5",
         "2020-01-01",
         {Comprobante{}, sinRegimen},
         {"RB 3", "RB 2", "RJ 0", "RJ 78", "RH 5", "RH 7"}},
        {"254 and 0 add nothing but income tax's concept 0",
         pagoa::CtaCteProveedores,
         "MAE_CODIGORETIIBB4396 = 3, MAE_SITUACIONGCIAS = 2, MAE_CONCEPTOGCIAS = 78, MAE_CODIGORETIVA3125 = "
         "5",
         "2020-01-01",
         {cero},
         {"RB 3", "RJ 78", "RJ 0", "RH 5"}},
        {"status 3: only the letter concepts",
         pagoa::CtaCteProveedores,
         "MAE_SITUACIONGCIAS = 3, MAE_CONCEPTOGCIAS = 78",
         "2020-01-01",
         {m, a57},
         {"RJ 201", "RJ 301", "RH 201", "RH 301"}},
        {"32 in force on the order's date",
         pagoa::CtaCteProveedores,
         "",
         "2024-12-10",
         {m},
         {"RJ 201", "RH 201"}},
        {"32 one day later: 13's 101", pagoa::CtaCteProveedores, "", "2024-12-11", {m}, {"RJ 101", "RH 101"}},
        {"a letter A of class 59 brings nothing", pagoa::CtaCteProveedores, "", "2020-01-01", {a59}, {}},
        {"a letter A of class 55 brings nothing", pagoa::CtaCteProveedores, "", "2020-01-01", {a55}, {}},
        {"a letter A of class 56 brings 301",
         pagoa::CtaCteProveedores,
         "",
         "2020-01-01",
         {a56},
         {"RJ 301", "RH 301"}},
        {"a letter A of class 58 brings 301",
         pagoa::CtaCteProveedores,
         "",
         "2020-01-01",
         {a58},
         {"RJ 301", "RH 301"}},
        {"sundry: the vouchers' IIBB regimes and the letters",
         pagoa::Varios,
         "MAE_CODIGORETIIBB4396 = 3, MAE_SITUACIONGCIAS = 1",
         "2020-01-01",
         {Comprobante{}, m},
         {"RB 2", "RJ 201", "RH 201"}},
    };
    abrir(1, [&](IEMFRMOrdenesPago& f) {
        for (const Caso& c : casos) {
            cuenta(c.cuenta);
            vigencia(32, c.vigencia32);
            cabecera(f, c.pago);
            comprobantes(f, c.comprobantes, c.pago == pagoa::Varios);
            f.CalcularRetenciones();
            EXPECT_FALSE(f.RetencionesFallidas) << c.nombre;
            EXPECT_EQ(filas(f), c.filas) << c.nombre;
        }
        // Run again, nothing is added twice.
        f.CalcularRetenciones();
        EXPECT_EQ(f.SsprRetenciones.maxRows(), 3);
        f.clickControl(f.SCMDSalir);
    });
}

// The amounts: the advance payment on the payee's own concept, kinds 1 to 4 without IIBB regime
// zeroing an IIBB row, the egress concept on the values paid, a sundry payment zeroing the income-tax
// rows but the letter concepts, an edited row keeping its applied columns, another code untouched.
TEST_P(CalculoRetencionesOrdenPago, TheAmountsFollowThePayeeKindAndKeepEditedRows) {
    abrir(1, [&](IEMFRMOrdenesPago& f) {
        cuenta("MAE_CODIGORETIIBB4396 = 2");
        cabecera(f, pagoa::CtaCteProveedores);
        comprobantes(f, {Comprobante{}});
        f.FdblTotalesDCCtaCteCredito.setValue("500");
        f.CalcularRetenciones();
        ASSERT_EQ(filas(f), (std::vector<std::string>{"RB 2"}));
        EXPECT_EQ(monto(f, 1, col::BaseCalculada), pesos("1500"));
        EXPECT_EQ(monto(f, 1, col::RetAplicada), pesos("45"));
        // Edited: the applied columns stay, the computed follow; a row of another code keeps its cells.
        f.SsprRetenciones.setValue(1, col::Editada, "1");
        f.SsprRetenciones.setValue(1, col::BaseAplicada, "700");
        f.SsprRetenciones.setMaxRows(2);
        f.SsprRetenciones.setValue(2, col::Codigo, "X999");
        f.SsprRetenciones.setValue(2, col::BaseAplicada, "55");
        f.FdblTotalesDCCtaCteCredito.setValue("0");
        f.CalcularRetenciones();
        EXPECT_EQ(monto(f, 1, col::BaseCalculada), pesos("1000"));
        EXPECT_EQ(monto(f, 1, col::BaseAplicada), pesos("700"));
        EXPECT_EQ(monto(f, 1, col::RetAplicada), pesos("45"));
        EXPECT_EQ(f.SsprRetenciones.value(2, col::BaseAplicada), "55");
        // Without the payee's IIBB regime the row computes to 0.
        cuenta("");
        f.PR_Mae_Cuenta = s().conexion->query("SELECT * FROM MAESTROCUENTAS WHERE MAE_CODIGO = 1004");
        f.SsprRetenciones.setValue(1, col::Editada, "0");
        f.CalcularRetenciones();
        EXPECT_EQ(monto(f, 1, col::BaseCalculada), db::Currency{});
        EXPECT_EQ(monto(f, 1, col::RetAplicada), db::Currency{});

        // An egress concept whose code is of IIBB regime 3: the values paid are the base of concept 3.
        cabecera(f, pagoa::ConceptosEgresos);
        f.PR_Mae_CodComprobante = s().conexion->query(
            "SELECT 3 AS TCC_IMP_RTIBB4396 FROM IETCOMPROBTCODIGO WHERE TCC_CODIGO = 'FCA'");
        f.FdblValoresTotal.setValue("-2000");
        f.CalcularRetenciones();
        ASSERT_EQ(filas(f), (std::vector<std::string>{"RB 3"}));
        EXPECT_EQ(monto(f, 1, col::BaseCalculada), pesos("2000"));
        EXPECT_EQ(monto(f, 1, col::RetAplicada), pesos("40"));
        documents::AgregarFilaRetencion(f.GrillaRetenciones(), *documents::ClasePorCodigo("B4396"), 2,
                                        "2 - x");
        f.CalcularRetenciones();
        EXPECT_EQ(monto(f, 2, col::BaseCalculada), db::Currency{});

        // A sundry payment: the income-tax and VAT rows other than the letter concepts get 0.
        cabecera(f, pagoa::Varios);
        Comprobante m;
        m.letra = "M";
        m.base = "2000";
        comprobantes(f, {m}, true);
        f.SsprRetenciones.setMaxRows(0);
        documents::AgregarFilaRetencion(f.GrillaRetenciones(), *documents::ClasePorCodigo("G2784"), 78,
                                        "78 - x");
        f.CalcularRetenciones();
        ASSERT_EQ(filas(f), (std::vector<std::string>{"RJ 78", "RB 2", "RJ 201", "RH 201"}));
        EXPECT_EQ(monto(f, 1, col::BaseCalculada), db::Currency{});
        EXPECT_EQ(monto(f, 3, col::BaseCalculada), pesos("2000"));
        EXPECT_EQ(monto(f, 3, col::RetAplicada), pesos("60"));
        // VAT of 201 on the vouchers' tax.
        EXPECT_EQ(monto(f, 4, col::RetAplicada), pesos("105"));
        f.clickControl(f.SCMDSalir);
    });
}

// A current-account payee with a letter "M" invoice under code 13 and an advance: the advance is the
// base of the payee's own income-tax concept (the invoice's code names no regime), never part of the
// letter concept 101's bases.
TEST_P(CalculoRetencionesOrdenPago, TheAdvanceStaysOutOfTheLetterConcepts) {
    abrir(1, [&](IEMFRMOrdenesPago& f) {
        cuenta("MAE_SITUACIONGCIAS = 1, MAE_CONCEPTOGCIAS = 0");
        vigencia(13, "2020-01-01");
        vigencia(32, "2099-01-01");
        cabecera(f, pagoa::CtaCteProveedores);
        Comprobante m;
        m.codigo = "FCN";
        m.letra = "M";
        m.base = "2000";
        comprobantes(f, {m});
        f.FdblTotalesDCCtaCteCredito.setValue("500");
        f.CalcularRetenciones();
        EXPECT_FALSE(f.RetencionesFallidas);
        const int ganancias = fila(f, "G2784", 101), iva = fila(f, "I18", 101), propio = fila(f, "G2784", 0);
        ASSERT_GT(ganancias, 0);
        ASSERT_GT(iva, 0);
        ASSERT_GT(propio, 0);
        EXPECT_EQ(monto(f, ganancias, col::BaseCalculada), pesos("2000"));
        EXPECT_EQ(monto(f, iva, col::BaseCalculada), pesos("2000"));
        EXPECT_EQ(monto(f, propio, col::BaseCalculada), pesos("500"))
            << "the advance alone: no voucher regime";
        f.clickControl(f.SCMDSalir);
    });
}

// The monotributo test, as one table: the totals at and past the limits, equal totals, and a
// monotributista's own concepts left out.
TEST_P(CalculoRetencionesOrdenPago, TheMonotributoLimitsDecideConcepts104105And102) {
    struct Caso {
        const char* nombre;
        const char* servicios;
        const char* ventas;
        std::vector<std::string> filas;
    };
    const Caso casos[] = {
        {"both at their limits", "2353705", "3530558", {}},
        {"services past the limit", "2353705.01", "0", {"RJ 104", "RH 102"}},
        {"sales past the limit", "0", "3530558.01", {"RJ 105", "RH 102"}},
        {"equal totals past the limit", "4000000", "4000000", {"RJ 104", "RH 102"}},
    };
    abrir(1, [&](IEMFRMOrdenesPago& f) {
        for (const Caso& c : casos) {
            admin->execute("DELETE FROM IECTASCTES");
            movimiento("SRV", c.servicios, 1);
            movimiento("VTA", c.ventas, 2);
            cuenta(
                "MAE_SITUACIONIVA = 4, MAE_SITUACIONGCIAS = 1, MAE_CONCEPTOGCIAS = 78, MAE_CODIGORETIVA3125 "
                "= 7");
            cabecera(f, pagoa::CtaCteProveedores);
            f.CalcularRetenciones();
            EXPECT_FALSE(f.RetencionesFallidas) << c.nombre;
            EXPECT_EQ(filas(f), c.filas) << c.nombre;
        }
        // 104 on the advance payment alone.
        f.FdblTotalesDCCtaCteCredito.setValue("1000");
        f.CalcularRetenciones();
        EXPECT_EQ(monto(f, 1, col::BaseCalculada), pesos("1000"));
        EXPECT_EQ(monto(f, 1, col::RetAplicada), pesos("50"));
        f.clickControl(f.SCMDSalir);
    });
}

// The alternative rate of the payee's IIBB concept: in force on its expiry day, not the day after (the
// earlier mark kept); a rate of 0 or none with a future expiry withholds 0 with the mark 0.00.
TEST_P(CalculoRetencionesOrdenPago, TheAlternativeRateAppliesUpToItsExpiry) {
    struct Caso {
        const char* nombre;
        const char* ajustes;
        const char* retencion;
        const char* texto;
    };
    const Caso casos[] = {
        {"expiry on the order's date",
         "MAE_CODIGORETIIBB4396 = 2, MAE_PORCRETIIBB4396ALT = 1.5, MAE_VENCERETIIBB4396ALT = '2024-12-10'",
         "15", "2 - Item 2(TP:1.50)"},
        {"expired the day before",
         "MAE_CODIGORETIIBB4396 = 2, MAE_PORCRETIIBB4396ALT = 1.5, MAE_VENCERETIIBB4396ALT = '2024-12-09'",
         "30", "2 - Item 2(TP:1.50)"},
        {"no rate with a future expiry", "MAE_CODIGORETIIBB4396 = 2, MAE_VENCERETIIBB4396ALT = '2025-01-31'",
         "0", "2 - Item 2(TP:0.00)"},
    };
    abrir(1, [&](IEMFRMOrdenesPago& f) {
        cabecera(f, pagoa::CtaCteProveedores);
        comprobantes(f, {Comprobante{}});
        for (const Caso& c : casos) {
            cuenta(c.ajustes);
            f.PR_Mae_Cuenta = s().conexion->query("SELECT * FROM MAESTROCUENTAS WHERE MAE_CODIGO = 1004");
            f.CalcularRetenciones();
            ASSERT_EQ(f.SsprRetenciones.maxRows(), 1) << c.nombre;
            EXPECT_EQ(monto(f, 1, col::RetAplicada), pesos(c.retencion)) << c.nombre;
            EXPECT_EQ(f.SsprRetenciones.value(1, col::Retencion), c.texto) << c.nombre;
        }
        f.clickControl(f.SCMDSalir);
    });
}

// The recompute of a typed applied base, as one table; leaving the cell unchanged only refreshes the
// total.
TEST_P(CalculoRetencionesOrdenPago, ATypedBaseRecomputesTheRowAndMarksIt) {
    abrir(1, [&](IEMFRMOrdenesPago& f) {
        forms::DefinicionTabla& t = f.Tabla(subarea::Retenciones);
        auto teclear = [&](int fila, const char* base) {
            t.Columna(col::BaseAplicada).ValorGuardado = f.SsprRetenciones.value(fila, col::BaseAplicada);
            f.SsprRetenciones.setValue(fila, col::BaseAplicada, base);
            f.RecalcularRetencion(fila, col::BaseAplicada);
        };
        cuenta("MAE_CODIGORETIIBB4396 = 2, MAE_SITUACIONGCIAS = 3");
        cabecera(f, pagoa::CtaCteProveedores);
        Comprobante m;
        m.letra = "M";
        comprobantes(f, {Comprobante{}, m});
        f.CalcularRetenciones();
        ASSERT_EQ(filas(f), (std::vector<std::string>{"RB 2", "RJ 201", "RH 201"}));
        // Unchanged: nothing recomputed, the total refreshed.
        f.FdblRetencionesTotal.setValue("0");
        t.Columna(col::BaseAplicada).ValorGuardado = f.SsprRetenciones.value(1, col::BaseAplicada);
        f.RecalcularRetencion(1, col::BaseAplicada);
        EXPECT_NE(f.SsprRetenciones.value(1, col::Editada), "1");
        EXPECT_EQ(db::Currency::parse(f.FdblRetencionesTotal.value()), pesos("195"));
        // A typed base on IIBB: recomputed and marked; "Base Calc." stays.
        teclear(1, "3000");
        EXPECT_EQ(monto(f, 1, col::RetAplicada), pesos("90"));
        EXPECT_EQ(monto(f, 1, col::BaseCalculada), pesos("2000"));
        EXPECT_EQ(f.SsprRetenciones.value(1, col::Editada), "1");
        teclear(1, "-5");
        EXPECT_EQ(monto(f, 1, col::BaseAplicada), pesos("-5"));
        EXPECT_EQ(monto(f, 1, col::RetAplicada), db::Currency{});
        // VAT 201 with a computed base of 1000: half the base takes half the tax share; above it, 0.
        const int iva = fila(f, "I18", 201);
        teclear(iva, "500");
        EXPECT_EQ(monto(f, iva, col::RetAplicada), pesos("52.5"));
        teclear(iva, "1200");
        EXPECT_EQ(monto(f, iva, col::RetAplicada), db::Currency{});
        EXPECT_EQ(monto(f, iva, col::BaseAplicada), pesos("1200"));
        // An income-tax row of a payee of status 3 outside the letter concepts: 0, marked.
        documents::AgregarFilaRetencion(f.GrillaRetenciones(), *documents::ClasePorCodigo("G2784"), 78,
                                        "78 - x");
        const int ganancias = fila(f, "G2784", 78);
        teclear(ganancias, "5000");
        EXPECT_EQ(monto(f, ganancias, col::BaseAplicada), db::Currency{});
        EXPECT_EQ(monto(f, ganancias, col::RetAplicada), db::Currency{});
        EXPECT_EQ(f.SsprRetenciones.value(ganancias, col::Editada), "1");

        // On a sundry payment the same VAT concept takes a typed base above the computed one.
        cabecera(f, pagoa::Varios);
        comprobantes(f, {m}, true);
        f.CalcularRetenciones();
        const int varios = fila(f, "I18", 201);
        teclear(varios, "1200");
        EXPECT_EQ(monto(f, varios, col::RetAplicada), pesos("126"));
        f.clickControl(f.SCMDSalir);
    });
}

// A read that fails inside the computation is shown, the rows stay, and the save is refused until a
// computation runs through again.
TEST_P(CalculoRetencionesOrdenPago, AFailedReadIsShownAndRefusesTheSaveUntilAComputationRunsThrough) {
    abrir(1, [&](IEMFRMOrdenesPago& f) {
        cuenta("MAE_CODIGORETIIBB4396 = 2");
        cabecera(f, pagoa::CtaCteProveedores);
        comprobantes(f, {Comprobante{}});
        f.CalcularRetenciones();
        ASSERT_EQ(f.SsprRetenciones.maxRows(), 1);
        admin->execute("ALTER TABLE IMPUESTOS RENAME TO IMPUESTOS_FUERA");
        host().expectMessage("", ui::MsgResult::OK, "Mensaje de Error");
        f.CalcularRetenciones();
        EXPECT_TRUE(f.RetencionesFallidas);
        EXPECT_EQ(f.SsprRetenciones.maxRows(), 1);
        host().expectMessage(ui::MsgIcon::Exclamation, documents::kRetencionesNoCalculadas, ui::MsgResult::OK,
                             "Mensaje de Validación");
        EXPECT_FALSE(f.ValidarRetenciones());
        admin->execute("ALTER TABLE IMPUESTOS_FUERA RENAME TO IMPUESTOS");
        f.CalcularRetenciones();
        EXPECT_FALSE(f.RetencionesFallidas);
        EXPECT_TRUE(f.ValidarRetenciones());
        EXPECT_EQ(monto(f, 1, col::RetAplicada), pesos("30"));
        f.clickControl(f.SCMDSalir);
    });
}

ORV_ON_BOTH_ENGINES(CalculoRetencionesOrdenPago);

}  // namespace
