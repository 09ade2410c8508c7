// The payment order's journal entry: its input lines built from the grids as one table (keys, sides,
// accounts, amounts in the entry's currency mode, line numbers), the withholdings' keys, the lines of the
// imputation by age and the advance it left open, the header's reference; and its hand-over through the
// save: an entry the engine refuses rolls the whole order back, a branch without entries writes none, a
// saved entry balances. On both engines.
#include "business/journal/Asientos.h"
#include "data/Grabacion.h"
#include "data/config/ErrorEjecucion.h"
#include "forms/ValorControl.h"
#include "tests/treasury/CopiaListado.h"
#include "tests/treasury/payment_order/OrdenesPago.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace ordenespagotest;
using business::RenglonAsiento;
using tesoreriatest::FilaGrilla;
namespace po = treasury::payment_order;

const char* const kCaja = "00010000000000000000000000000000000";
const char* const kPreimpreso = "00020000000000000000000000000000000";
const char* const kProveedores = "00030000000000000000000000000000000";
const char* const kAgrupacion1 = "00040000000000000000000000000000000";
const char* const kAgrupacion7 = "00050000000000000000000000000000000";
const char* const kNotaDebito = "00060000000000000000000000000000000";

class AsientoOrdenPago : public OrdenesPago {
  protected:
    void SetUp() override {
        OrdenesPago::SetUp();
        if (IsSkipped()) return;
        prueba::fila(*admin, "IECAJASCTAS",
                     {{"CAC_SUCURSAL", Value(std::int16_t{1})},
                      {"CAC_CAJA", Value(std::int32_t{3})},
                      {"CAC_MONEDA", Value(std::int16_t{1})},
                      {"CAC_CLAVE", Value("CAJA_EFECTIVO")},
                      {"CAC_CUENTAFISICA", Value(kCaja)}});
        // Bank 7 prints its forms on its account 555/1.
        admin->execute(
            "INSERT INTO IEBANCOS (BCO_CODIGO, BCO_ABREVIATURA, BCO_DENOMINACION, BCO_CAUT_FORPREIMPRESO) "
            "VALUES (7, 'GAL', 'Banco de Galicia', '555/1')");
        prueba::fila(*admin, "IEBANCOSCUENTA",
                     {{"BCT_CODIGOBANCO", Value(std::int16_t{7})},
                      {"BCT_CODIGOCTACTE", Value("555/1")},
                      {"BCT_CUENTAFISICA", Value(kPreimpreso)},
                      {"BCT_FECHABAJA", Value(db::DateTime::date(1900, 1, 1))}});
        admin->execute(
            "INSERT INTO IEMONEDAS (MON_CODIGO, MON_DENOMINACION, MON_TIPOUSO) VALUES (2, 'Dólares', 0)");
        for (auto [fecha, cambio] : {std::pair{db::DateTime::date(2024, 3, 10), "800"},
                                     std::pair{db::DateTime::date(2024, 6, 1), "900"},
                                     std::pair{db::DateTime::date(2024, 12, 2), "1000"}})
            prueba::fila(*admin, "IECAMBIOSDIARIOS",
                         {{"CMD_MONEDA", Value(std::int16_t{2})},
                          {"CMD_FECHA", Value(fecha)},
                          {"CMD_CAMBIO", Value(tesoreriatest::pesos(cambio))}});
        admin->execute(
            "INSERT INTO IETCOMPROBTCODIGO (TCC_TIPO, TCC_CODIGO, TCC_DENOMINACION, TCC_DOCCONTABLE) VALUES "
            "('OP', 'AC', 'Orden de Pago Acreedores Cereal', 'ORDPA')");
        // The voucher of carátula 1-60 was posted by entry 1-9 of 10 March.
        caratula(1, 60, {{"CAR_ASIENTOINGRESO", std::int32_t{9}}});
        prueba::fila(*admin, "IECTBASIENTO",
                     {{"ASE_SUCURSAL", Value(std::int16_t{1})},
                      {"ASE_NUMEROASIENTOINT", Value(std::int32_t{9})},
                      {"ASE_FECHA", Value(db::DateTime::date(2024, 3, 10))}});
    }
    // A peso order of cash desk 3 to account 1-1004 dated 2 December 2024, filled by `llenar`; answers its
    // entry's lines.
    std::vector<RenglonAsiento> renglones(const std::function<void(IEMFRMOrdenesPago&)>& llenar,
                                          business::CabeceraAsiento* cabecera = nullptr) {
        std::vector<RenglonAsiento> r;
        abrir(1, [&](IEMFRMOrdenesPago& f) {
            preparar(f);
            llenar(f);
            business::CabeceraAsiento c;
            f.ArmarAsiento(c, r);
            if (cabecera) *cabecera = c;
            f.clickControl(f.SCMDSalir);
        });
        return r;
    }
    // As the header leaves it: the payee kind accepted (its voucher code and accounting document read).
    static void preparar(IEMFRMOrdenesPago& f, long pagoA = po::pagoa::CtaCteProveedores) {
        f.McboPagoa.setListIndex(f.McboPagoa.findItemData(pagoA));
        f.ftxtprimerfoco.setFocus();
        f.McboPagoa_LostFocus();
        f.FmskFechaIngreso.setValue("02/12/2024");
        f.FintCaja.setValue("3");
        f.FintMoneda.setValue("1");
        f.FdblCambio.setValue("1");
        f.FintUenCuenta.setValue("1");
        f.FintCodigoCuenta.setValue("1004");
        f.SucursalOrdenPago = 1;
        f.NumeroCaratula = 452;
        f.NumeroOrdenPago = 15;
        f.GI_Cla_CAR_SUCURSAL = 1;
        f.GL_Cla_CAR_CARATULA = 50;
    }
    // The model of "ORDPA" (the values on the cash desk's account, the current account and the withholding
    // of B4396 on the suppliers'), with its sub-journal; the branch's carátula, entry and certificate
    // numerators and the books of the order and of the withholding's certificates.
    void modeloYNumeros() {
        for (auto [columna, clave, cuenta] :
             {std::tuple{"H", "VALORES", kCaja}, std::tuple{"D", "CUENTA_CORRIENTE", kProveedores},
              std::tuple{"H", "RETENCION_B4396", kProveedores}}) {
            admin->execute(
                "INSERT INTO IECTBDOCCONTABLESMOD (CTM_SUCURSAL, CTM_CODIGO, CTM_COLUMNA, CTM_NROSECUENCIA, "
                "CTM_CLAVELOGICA, CTM_TIPOENTRADA, CTM_GRUPOCONTABLE, CTM_CONCONTABLE, CTM_CUENTAFISICA) "
                "VALUES "
                "(1, "
                "'ORDPA', ?, ?, ?, 0, -1, 0, ?)",
                {Value(columna),
                 Value(static_cast<std::int16_t>(contar("SELECT COUNT(*) FROM IECTBDOCCONTABLESMOD") + 1)),
                 Value(clave), Value(cuenta)});
        }
        admin->execute(
            "UPDATE IECTBDOCCONTABLES SET CTD_SUBDIARIO = 1, CTD_RESUMECUENTAS = 0 WHERE CTD_DOCCONTABLE = "
            "'ORDPA'");
        admin->execute(
            "INSERT INTO IESUCURSALESNUM (SUN_CODIGO, SUN_NUMERADOR, SUN_VALOR) VALUES (1, "
            "'NUMERADOR_CARATULAS', 451), "
            "(1, 'NUMERADOR_ASIENTOS', 32), (1, 'NUMERADOR_CERTIFICADOS', 40)");
        admin->execute(
            "INSERT INTO IETCOMPROBSUC (TCO_TIPO, TCO_SUCURSAL, TCO_LETRA, TCO_NUMEROINICIO, "
            "TCO_NUMEROFINAL) "
            "VALUES "
            "('OP', 1, 'X', 15, 999999), ('RB', 1, 'X', 10, 999999)");
    }
    // The supplier's invoice FC FAC A 1-5 of 5 November, one instalment of 1000 pesos with `pagado` paid.
    void facturaDeMil(const char* pagado = "0") {
        prueba::fila(*admin, "IECTASCTES",
                     {{"DEU_TIPOENTIDAD", std::int16_t{1}},
                      {"DEU_CODIGOUEN", std::int16_t{1}},
                      {"DEU_CODIGOMAE", std::int32_t{1004}},
                      {"DEU_CODIGOCTACTE", std::int32_t{3}},
                      {"DEU_TIPOCONCTACTE", "FC"},
                      {"DEU_CONCEPTOCTACTE", "FAC"},
                      {"DEU_LETRACBANTE", "A"},
                      {"DEU_PUNTOVENTACBANTE", std::int16_t{1}},
                      {"DEU_NUMEROCBANTE", std::int32_t{5}},
                      {"DEU_FECHACBANTE", db::DateTime::date(2024, 11, 5)},
                      {"DEU_CUOTA", std::int16_t{1}},
                      {"DEU_FECHADEUDA", db::DateTime::date(2024, 12, 5)},
                      {"DEU_AFECTACION", "H"},
                      {"DEU_MONEDA", std::int16_t{1}},
                      {"DEU_CAMBIO", tesoreriatest::pesos("1")},
                      {"DEU_IMPORTEMONEDA", tesoreriatest::pesos("1000")},
                      {"DEU_IMPORTELOCAL", tesoreriatest::pesos("1000")},
                      {"DEU_IMPORTEPAGADO", tesoreriatest::pesos(pagado)}});
    }
    // "key side amount-in-currency/rate/local m<currency> #line account?" of each line.
    static std::vector<std::string> resumen(const std::vector<RenglonAsiento>& rs) {
        std::vector<std::string> t;
        for (const RenglonAsiento& r : rs)
            t.push_back(r.ASD_CLAVELOGICAMODELO + " " + r.ASD_COLUMNA + " " + r.ASD_TOTALMONEDA.toString() +
                        "/" + r.ASD_CAMBIOMONEDA.toString() + "/" + r.ASD_TOTAL.toString() + " m" +
                        std::to_string(r.ASD_CODIGOMONEDA) + " #" + std::to_string(r.ASD_NROLINEA) +
                        (r.ASD_CUENTAFISICA == kCaja          ? " caja"
                         : r.ASD_CUENTAFISICA == kPreimpreso  ? " preimpreso"
                         : r.ASD_CUENTAFISICA == kProveedores ? " proveedores"
                         : r.ASD_CUENTAFISICA == kAgrupacion1 ? " agrupacion1"
                         : r.ASD_CUENTAFISICA == kAgrupacion7 ? " agrupacion7"
                         : r.ASD_CUENTAFISICA == kNotaDebito  ? " nota"
                                                              : ""));
        return t;
    }
    static void valor(IEMFRMOrdenesPago& f, int fila, const char* moneda, const char* enMoneda,
                      const char* cambio, const char* local, const char* clase = "1") {
        FilaGrilla(f.SsprValores, fila,
                   {{1, clase}, {21, moneda}, {22, enMoneda}, {23, cambio}, {25, local}});
    }
    // A current-account row paying `pago` of a voucher in `moneda`, of carátula 1-`caratula` (0: none) of
    // date `fecha`.
    static void cuota(IEMFRMOrdenesPago& f, const char* lado, const char* pago, const char* moneda = "1",
                      const char* caratula = "0", const char* fecha = "20241105") {
        FilaGrilla(f.SsprCtaCte_, f.SsprCtaCte_.maxRows() + 1,
                   {{1, "1"},
                    {2, "1"},
                    {3, "1004"},
                    {4, "3"},
                    {5, "FC"},
                    {6, "FAC"},
                    {7, "A"},
                    {8, "1"},
                    {9, "5"},
                    {15, "1"},
                    {17, lado},
                    {18, moneda},
                    {23, "1"},
                    {25, pago},
                    {38, "1"},
                    {40, caratula}});
        std::string dia = fecha;
        forms::AsignarCelda(f, f.SsprCtaCte_, f.Tabla(po::subarea::CtaCte), f.SsprCtaCte_.maxRows(), 13, true,
                            "AAAAMMDD", dia);
    }
    static void retencion(IEMFRMOrdenesPago& f, int fila, const char* codigo, const char* aplicada) {
        FilaGrilla(f.SsprRetenciones, fila, {{1, "0"}, {2, "RB"}, {3, codigo}, {12, "1000"}, {13, aplicada}});
    }
};

TEST_P(AsientoOrdenPago, TheInputLinesAsOneTable) {
    struct Caso {
        const char* nombre;
        std::function<void()> preparar;
        std::function<void(IEMFRMOrdenesPago&)> llenar;
        std::vector<std::string> lineas;
    };
    const auto contdc = [&] { admin->execute("UPDATE IEPARAMETROS SET PAR_CTB_CONTDCVALORES = 1"); };
    const auto dolares = [&] {
        contdc();
        prueba::opcion(*admin, 1, 140, "2");
    };
    const std::vector<Caso> casos = {
        {"cash paying a credit",
         [] {},
         [](IEMFRMOrdenesPago& f) {
             valor(f, 1, "1", "1000", "1", "1000");
             cuota(f, "H", "1000");
         },
         {"VALORES H 1000/1/1000 m1 #1 caja", "CUENTA_CORRIENTE D 1000/1/1000 m1 #0"}},
        {"a dollar value with its difference above rate 1",
         contdc,
         [](IEMFRMOrdenesPago& f) { valor(f, 1, "2", "10", "40", "400"); },
         {"VALORES H 10/1/10 m1 #1", "DIFERENCIA_COTIZACION H 390/1/390 m1 #1"}},
        {"below rate 1 the difference is a debit",
         contdc,
         [](IEMFRMOrdenesPago& f) { valor(f, 1, "2", "100", "0.5", "50"); },
         {"VALORES H 100/1/100 m1 #1", "DIFERENCIA_COTIZACION D 50/1/50 m1 #1"}},
        {"at rate exactly 1 no difference",
         contdc,
         [](IEMFRMOrdenesPago& f) { valor(f, 1, "2", "10", "1", "400"); },
         {"VALORES H 400/1/400 m1 #1"}},
        {"without the differences of values none",
         [] {},
         [](IEMFRMOrdenesPago& f) { valor(f, 1, "2", "10", "40", "400"); },
         {"VALORES H 400/1/400 m1 #1"}},
        {"in the dollar mode the value in dollars",
         dolares,
         [](IEMFRMOrdenesPago& f) { valor(f, 1, "2", "10", "40", "400"); },
         {"VALORES H 10/40/400 m2 #1"}},
        {"a received cheque on its bank's pre-printed account",
         [] {},
         [](IEMFRMOrdenesPago& f) {
             FilaGrilla(f.SsprValores, 1,
                        {{1, "2"},
                         {6, "7"},
                         {12, "0"},
                         {13, "0"},
                         {14, "1"},
                         {21, "1"},
                         {22, "80"},
                         {23, "1"},
                         {25, "80"}});
         },
         {"VALORES H 80/1/80 m1 #1 preimpreso"}},
        {"in the dollar mode a peso debt at the date of its voucher's entry, else of the voucher",
         dolares,
         [](IEMFRMOrdenesPago& f) {
             cuota(f, "H", "8000", "1", "60");
             cuota(f, "H", "9000", "1", "0", "20240601");
         },
         {"CUENTA_CORRIENTE D 10/800/8000 m2 #0", "CUENTA_CORRIENTE D 10/900/9000 m2 #0"}},
        {"the advance left open after the accounting lines, then the sundry and the withholdings",
         [] {},
         [](IEMFRMOrdenesPago& f) {
             FilaGrilla(f.SsprDCContabilidad, 1, {{17, "D"}, {21, "50"}});
             f.FdblTotalesDCCtaCteCredito.setValue("500");
             f.ImporteAplicadoAntiguedad = tesoreriatest::pesos("300");
             FilaGrilla(f.SsprVarios_, 1, {{2, "1"}, {13, "D"}, {14, "1"}, {19, "1"}, {21, "70"}});
             retencion(f, 1, "B4396", "0");
             retencion(f, 2, "B4396", "25");
             retencion(f, 3, "X1", "5");
         },
         {"CONTABILIDAD D 50/1/50 m1 #0", "CUENTA_CORRIENTE D 200/1/200 m1 #0",
          "FACTURAS_A_PAGAR H 70/1/70 m1 #0", "RETENCION_B4396 H 25/1/25 m1 #0", " H 5/1/5 m1 #0"}},
        // From here on the groupings 1 and 7 and the suppliers' code 3 name their accounts.
        {"a debt on the account of its grouping, else of its current-account code",
         [&] {
             admin->execute("INSERT INTO AGRUPACIONES (AGP_CODIGO, AGP_IMPUTACION) VALUES (1, ?), (7, ?)",
                            {Value(kAgrupacion1), Value(kAgrupacion7)});
             prueba::fila(*admin, "IECTACTECODIGOS",
                          {{"CCC_TIPOENTIDAD", Value(std::int16_t{1})},
                           {"CCC_CODIGOCTACTE", Value(std::int32_t{3})},
                           {"CCC_CUENTAFISICA", Value(kProveedores)}});
         },
         [](IEMFRMOrdenesPago& f) {
             cuota(f, "H", "100");
             cuota(f, "H", "200");
             FilaGrilla(f.SsprCtaCte_, 2, {{12, "7"}});
         },
         {"CUENTA_CORRIENTE D 100/1/100 m1 #0 proveedores",
          "CUENTA_CORRIENTE D 200/1/200 m1 #0 agrupacion7"}},
        {"in the dollar mode a peso debt without carátula at the date of the entry its movement names",
         [&] {
             dolares();
             prueba::fila(*admin, "IECTBASIENTO",
                          {{"ASE_SUCURSAL", Value(std::int16_t{1})},
                           {"ASE_NUMEROASIENTOINT", Value(std::int32_t{10})},
                           {"ASE_FECHA", Value(db::DateTime::date(2024, 3, 10))},
                           {"ASE_TIPOCONCTACTE", Value("FC")},
                           {"ASE_CONCEPTOCTACTE", Value("FAC")},
                           {"ASE_CLAVEMOVIMIENTO", Value("0000100000001A00010000000501001004"
                                                         "20241105")}});
         },
         [](IEMFRMOrdenesPago& f) { cuota(f, "H", "8000"); },
         {"CUENTA_CORRIENTE D 10/800/8000 m2 #0 proveedores"}},
        {"a D/C note on the account of its voucher code",
         [&] {
             admin->execute(
                 "INSERT INTO IETCOMPROBTCODIGO (TCC_TIPO, TCC_CODIGO, TCC_DENOMINACION, TCC_CUENTAFISICA) "
                 "VALUES ('ND', 'DEB', 'Nota de débito', ?)",
                 {Value(kNotaDebito)});
         },
         [](IEMFRMOrdenesPago& f) {
             FilaGrilla(f.SsprDCCtaCte, 1, {{6, "NDDEB"}, {15, "D"}, {16, "40"}});
         },
         {"CUENTA_CORRIENTE H 40/1/40 m1 #0 nota"}},
        {"under the difference method 3 a debt's line keeps only its side and account",
         [&] { admin->execute("UPDATE IEPARAMETROS SET PAR_CTB_CONTDCCTASCTES = 3"); },
         [](IEMFRMOrdenesPago& f) { cuota(f, "H", "100"); },
         {"CUENTA_CORRIENTE D 0/0/0 m0 #0 proveedores"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        admin->execute("UPDATE IEPARAMETROS SET PAR_CTB_CONTDCVALORES = 0, PAR_CTB_CONTDCCTASCTES = 0");
        admin->execute("DELETE FROM PARAMETROSCOMPORTAMIENTO WHERE PAR_CODIGO = 140");
        c.preparar();
        treasury::IECargarParametros(s());
        EXPECT_EQ(resumen(renglones(c.llenar)), c.lineas);
    }
}

// The lines the imputation by age wrote in the save, one by one on the other side, then what it left open
// of the advance; the withholding names no account (its model line gives it).
TEST_P(AsientoOrdenPago, TheLinesByAgeAndTheAdvanceLeftOpen) {
    lineaCtaCte(1, "120", {{"IMD_NETOLOCAL", tesoreriatest::pesos("120")}});
    lineaCtaCte(2, "180", {{"IMD_NETOLOCAL", tesoreriatest::pesos("180")}, {"IMD_AFECTACION", "D"}});
    const std::vector<RenglonAsiento> r = renglones([](IEMFRMOrdenesPago& f) {
        // The order numbered in another branch than the carátula its lines hang from.
        f.SucursalOrdenPago = 2;
        f.Schkimpantiguedad.setValue(true);
        f.FdblTotalesDCCtaCteCredito.setValue("500");
        f.ImporteAplicadoAntiguedad = tesoreriatest::pesos("300");
        retencion(f, 1, "B4396", "25");
    });
    EXPECT_EQ(resumen(r), (std::vector<std::string>{
                              "CUENTA_CORRIENTE D 120/1/120 m1 #0", "CUENTA_CORRIENTE H 180/1/180 m1 #0",
                              "CUENTA_CORRIENTE D 200/1/200 m1 #0", "RETENCION_B4396 H 25/1/25 m1 #0"}));
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[3].ASD_CUENTAFISICA, "");
}

// The header: the order's carátula and entry number, the payee's account, its reference with the trimmed
// name and an empty reference ending in "-".
TEST_P(AsientoOrdenPago, TheHeaderNamesTheOrderAndItsPayee) {
    business::CabeceraAsiento c;
    renglones(
        [](IEMFRMOrdenesPago& f) {
            preparar(f, po::pagoa::CtaCteAcreedoresCereal);
            f.FtxtNombreCuenta.setText("Cereales del Sur   ");
            f.FtxtReferencia.setText("");
            f.AsientoIngreso = 33;
        },
        &c);
    EXPECT_EQ(c.ASE_REFERENCIA, "PAGO A CUENTAS-OP: 15-Cereales del Sur-");
    EXPECT_EQ(c.ASE_CODIGOENTIDAD, "01001004");
    EXPECT_EQ(c.ASE_NUMEROASIENTOINT, 33);
    EXPECT_EQ(c.ASE_CARATULA, 452);
    EXPECT_EQ(c.ASE_DOCCONTABLE, "ORDPA");
    EXPECT_EQ(c.ASE_TIPOENTIDAD, 1);
    EXPECT_EQ(c.ASE_FECHA, db::DateTime::date(2024, 12, 2));
    EXPECT_EQ(c.ASE_TIPOCONCTACTE, "OP");
    EXPECT_EQ(c.ASE_CONCEPTOCTACTE, "AC");
    EXPECT_EQ(c.ASE_TIPOASIENTO, 1);

    // A code that names its own entity kind and movement class gives them to the entry.
    admin->execute(
        "UPDATE IETCOMPROBTCODIGO SET TCC_TIPOENTIDAD = 4, TCC_CLASEMOV = 18 WHERE TCC_TIPO = 'OP' AND "
        "TCC_CODIGO = 'AC'");
    renglones([](IEMFRMOrdenesPago& f) { preparar(f, po::pagoa::CtaCteAcreedoresCereal); }, &c);
    EXPECT_EQ(c.ASE_TIPOENTIDAD, 4);
    EXPECT_EQ(c.ASE_CLASEMOV, 18);
    EXPECT_EQ(c.ASE_TIPOASIENTO, 1);
}

// An accounting line of the D/C grid: its concept as group and code, its amount in its currency at its
// rate, and the bank movement it names (the code split into type and concept, its key, division, detail
// and its two "yyyymmdd" dates).
TEST_P(AsientoOrdenPago, TheAccountingLineCarriesItsConceptAndBankMovement) {
    // In the dollar mode, where the line's own currency and rate count.
    admin->execute("UPDATE IEPARAMETROS SET PAR_CTB_CONTDCVALORES = 1");
    prueba::opcion(*admin, 1, 140, "2");
    treasury::IECargarParametros(s());
    const std::vector<RenglonAsiento> r = renglones([](IEMFRMOrdenesPago& f) {
        FilaGrilla(f.SsprDCContabilidad, 1,
                   {{1, "0312"},
                    {11, "DBTRF"},
                    {12, "00012"},
                    {13, "03"},
                    {14, "Transferencia"},
                    {15, "20241201"},
                    {16, "20241215"},
                    {17, "H"},
                    {18, "2"},
                    {20, "40"},
                    {21, "400"}});
    });
    ASSERT_EQ(r.size(), 1u);
    const RenglonAsiento& l = r[0];
    EXPECT_EQ(resumen(r), (std::vector<std::string>{"CONTABILIDAD H 10/40/400 m2 #0"}));
    EXPECT_EQ(std::to_string(l.GrupoContable) + "-" + std::to_string(l.ConceptoContable), "3-12");
    EXPECT_EQ(l.ASD_BAN_TIPOCONCTACTE + "|" + l.ASD_BAN_CONCEPTOCTACTE + "|" + l.ASD_BAN_CLAVEMOVIMIENTO +
                  "|" + l.ASD_BAN_DIVISMOVIMIENTO + "|" + l.ASD_BAN_DETALLE,
              "DB|TRF|00012|03|Transferencia");
    EXPECT_EQ(l.ASD_BAN_FECHAMOVIMIENTO, db::DateTime::date(2024, 12, 1));
    EXPECT_EQ(l.ASD_BAN_FECHAVENCIMIENTO, db::DateTime::date(2024, 12, 15));
}

// Through the save: with the model of "ORDPA" the order's entry is written balanced and the carátula
// names it; a withholding of a regime the model lacks makes the engine refuse, and the whole order rolls
// back with its box; a branch that keeps no automatic entries saves the order without one.
TEST_P(AsientoOrdenPago, TheSaveWritesTheEntryOrRollsBackWhole) {
    modeloYNumeros();
    const auto guardar = [&](const char* regimen) {
        std::string caratula;
        abrir(1, [&](IEMFRMOrdenesPago& f) {
            preparar(f);
            valor(f, 1, "1", "975", "1", "975");
            cuota(f, "H", "1000");
            retencion(f, 1, regimen, "25");
            f.McboImprime.setListIndex(f.McboImprime.findItemData(1));
            if (std::string(regimen) != "B4396") {
                host().expectMessage("IEMFRMOrdenesPago_GrabarAsiento_Numero: ", ui::MsgResult::OK,
                                     "Mensaje de Error");
                host().expectMessage("IEMFRMOrdenesPago_GrabarForm_Numero: ", ui::MsgResult::OK,
                                     "Mensaje de Error");
            }
            const documents::ResultadoGrabacion r = f.GrabarForm();
            caratula = r == documents::ResultadoGrabacion::Grabado ? f.FintCaratula.value() : "";
            f.clickControl(f.SCMDSalir);
        });
        return caratula;
    };
    const std::string guardada = guardar("B4396");
    ASSERT_FALSE(guardada.empty());
    db::RecordSet asiento =
        admin->query("SELECT * FROM IECTBASIENTO WHERE ASE_CARATULA = ?", {Value(std::stoi(guardada))});
    ASSERT_FALSE(asiento.eof());
    const std::int32_t numero = asiento["ASE_NUMEROASIENTOINT"].toInt32();
    EXPECT_EQ(
        admin
            ->scalar("SELECT CAR_ASIENTOINGRESO FROM IECARATULAS WHERE CAR_SUCURSAL = 1 AND CAR_CARATULA = ?",
                     {Value(std::stoi(guardada))})
            .toInt32(),
        numero);
    const auto suma = [&](const char* lado) {
        return tesoreriatest::MontoCopia(
            admin->scalar("SELECT SUM(ASD_TOTAL) FROM IECTBASIENTODET WHERE ASD_SUCURSAL = 1 AND "
                          "ASD_NUMEROASIENTOINT = ? AND "
                          "ASD_COLUMNA = ?",
                          {Value(numero), Value(lado)}));
    };
    EXPECT_EQ(suma("D"), tesoreriatest::pesos("1000"));
    EXPECT_EQ(suma("H"), tesoreriatest::pesos("1000"));

    const int caratulas = contar("SELECT COUNT(*) FROM IECARATULAS");
    EXPECT_EQ(guardar("X1"), "");
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IECARATULAS"), caratulas) << "the whole order rolled back";
    EXPECT_EQ(host().pendingAnswers(), 0u);

    admin->execute("UPDATE IESUCURSALES SET SUC_ASIENTOSMANUALES = 2 WHERE SUC_CODIGO = 1");
    const int asientos = contar("SELECT COUNT(*) FROM IECTBASIENTO");
    EXPECT_FALSE(guardar("B4396").empty());
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTBASIENTO"), asientos);
}

// The refusal of the invoice's instalment, paid whole by another save, and whether a station showed it.
constexpr const char* kFacturaPagada =
    "No se puede imputar 1000 a la cuota 1 del comprobante FC FAC A 1-5 del 05/11/2024: resta pagar 0";
bool mostrado(const ui::TestHost& h) {
    for (const auto& m : h.messages())
        if (m.box.text.find(kFacturaPagada) != std::string::npos) return true;
    return false;
}

// An order typed on the invoice paid whole since it was selected: the whole save is refused with the
// order's boxes naming the instalment; nothing is stored and the form keeps what was typed.
TEST_P(AsientoOrdenPago, AnInvoicePaidMeanwhileRefusesTheWholeOrder) {
    modeloYNumeros();
    facturaDeMil("1000");
    const int caratulas = contar("SELECT COUNT(*) FROM IECARATULAS"),
              asientos = contar("SELECT COUNT(*) FROM IECTBASIENTO");
    abrir(1, [&](IEMFRMOrdenesPago& f) {
        f.imput_cuentas = 7;
        preparar(f);
        f.FtxtReferencia.setText("Pago de la factura 5");
        valor(f, 1, "1", "1000", "1", "1000");
        cuota(f, "H", "1000");
        f.McboImprime.setListIndex(f.McboImprime.findItemData(1));
        host().expectMessage("IEMFRMOrdenesPago_ActCtasCtes_Numero: ", ui::MsgResult::OK, "Mensaje de Error");
        host().expectMessage("IEMFRMOrdenesPago_GrabarForm_Numero: ", ui::MsgResult::OK, "Mensaje de Error");
        EXPECT_EQ(f.GrabarForm(), documents::ResultadoGrabacion::Fallido);
        EXPECT_EQ(f.FtxtReferencia.text(), "Pago de la factura 5");
        EXPECT_EQ(f.SsprCtaCte_.value(1, 25), "1000");
        f.clickControl(f.SCMDSalir);
    });
    EXPECT_TRUE(mostrado(host()));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IECARATULAS"), caratulas);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTBASIENTO"), asientos);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTASCTESPG"), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTASCTES WHERE DEU_TIPOCONCTACTE = 'OP'"), 0);
}

// Two stations, each a process of its own, saving through the whole save orders that pay the same
// invoice FC FAC A 1-5 of 1000 whole at once: one order is saved with its payment and entry, the other
// refused with its box naming the instalment and writes nothing; the invoice is paid once.
TEST_P(AsientoOrdenPago, TwoStationsPayingTheSameInvoiceAtOnceSaveOneOrder) {
    modeloYNumeros();
    facturaDeMil();
    const int caratulas = contar("SELECT COUNT(*) FROM IECARATULAS"),
              asientos = contar("SELECT COUNT(*) FROM IECTBASIENTO");
    constexpr int kGrabada = 0, kRechazada = 5;
    const std::vector<int> salidas = tesoreriatest::SalidasDosEstaciones([&](int i, const auto& salida) {
        auto e = estacion(i == 0 ? "LUIS" : "EVA", i == 0 ? "PC-LUIS" : "PC-EVA");
        data::Session& es = *e->s;
        es.GLO_CodigoUEN = es.GLO_UenProceso = 1;
        es.GLO_FechaResto = s().GLO_FechaResto;
        es.GLO_Subsistema = s().GLO_Subsistema;
        es.GLO_OperadorGrupo = s().GLO_OperadorGrupo;
        es.GLO_OperadorCodigo = s().GLO_OperadorCodigo;
        treasury::IECargarParametros(es);
        forms::Libreria libreria(e->host);
        int rc = 4;
        try {
            abrirEn(*e, 1, [&](IEMFRMOrdenesPago& f) {
                // The caller's mask opens the current-account tabs.
                f.imput_cuentas = 7;
                preparar(f);
                valor(f, 1, "1", "1000", "1", "1000");
                cuota(f, "H", "1000");
                f.McboImprime.setListIndex(f.McboImprime.findItemData(1));
                salida();
                if (f.GrabarForm() == documents::ResultadoGrabacion::Grabado) rc = kGrabada;
                f.clickControl(f.SCMDSalir);
            });
        } catch (const ui::TestHostFailure&) {
            // The refused station's boxes: which station that is was not known beforehand.
        }
        if (rc != kGrabada && mostrado(e->host)) rc = kRechazada;
        // The refused station's boxes are the outcome checked, not a failure of its own check on closing.
        e.release();
        return rc;
    });
    std::vector<int> ordenadas = salidas;
    std::sort(ordenadas.begin(), ordenadas.end());
    EXPECT_EQ(ordenadas, (std::vector<int>{kGrabada, kRechazada}));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IECARATULAS"), caratulas + 1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTBASIENTO"), asientos + 1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTASCTESPG"), 1);
    EXPECT_LE(contar("SELECT COUNT(DISTINCT DEU_CARATULA) FROM IECTASCTES WHERE DEU_TIPOCONCTACTE = 'OP'"), 1)
        << "the own movement of one order only";
    EXPECT_EQ(
        contar("SELECT COUNT(*) FROM IECTASCTES WHERE DEU_NUMEROCBANTE = 5 AND DEU_IMPORTEPAGADO = 1000"), 1);
}

ORV_ON_BOTH_ENGINES(AsientoOrdenPago);

}  // namespace
