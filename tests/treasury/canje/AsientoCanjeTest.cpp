// The canje's journal entry: its input lines built from the seven grids as one table (keys, sides,
// accounts of both value grids, amounts in the entry's currency mode and the dates the dollar mode
// converts at), its header; and its hand-over through the save: an entry the engine refuses rolls the
// whole canje back, numbers included, and keeps the form as typed; a branch without entries saves none;
// a saved entry is written under the number the save drew and the deletion takes it back. On both engines.
#include "business/journal/Asientos.h"
#include "forms/ValorControl.h"
#include "tests/treasury/CopiaListado.h"
#include "tests/treasury/canje/Canjes.h"

#include <functional>
#include <string>
#include <vector>

namespace canjestest {
namespace {

using business::RenglonAsiento;
using tesoreriatest::FilaGrilla;
using tesoreriatest::pesos;

const char* const kCaja = "00010000000000000000000000000000000";
const char* const kBanco = "00020000000000000000000000000000000";
const char* const kReceptor = "00030000000000000000000000000000000";
const char* const kTarjeta = "00040000000000000000000000000000000";
const char* const kCuentas = "00050000000000000000000000000000000";

class AsientoCanje : public Canjes {
  protected:
    void SetUp() override {
        Canjes::SetUp();
        if (IsSkipped()) return;
        prueba::fila(*admin, "IECAJASCTAS",
                     {{"CAC_SUCURSAL", Value(std::int16_t{1})},
                      {"CAC_CAJA", Value(std::int32_t{3})},
                      {"CAC_MONEDA", Value(std::int16_t{1})},
                      {"CAC_CLAVE", Value("CAJA_EFECTIVO")},
                      {"CAC_CUENTAFISICA", Value(kCaja)}});
        // Bank 41 holds the company's account 41/1 (its own cheques); bank 42 received the deposits in 42/9.
        admin->execute(
            "INSERT INTO IEBANCOS (BCO_CODIGO, BCO_ABREVIATURA, BCO_DENOMINACION) VALUES (41, 'NAC', 'Banco "
            "Nacion'), (42, 'PRO', 'Banco Provincia')");
        for (auto [banco, cuenta, fisica] :
             {std::tuple{std::int16_t{41}, "41/1", kBanco}, std::tuple{std::int16_t{42}, "42/9", kReceptor}})
            prueba::fila(*admin, "IEBANCOSCUENTA",
                         {{"BCT_CODIGOBANCO", Value(banco)},
                          {"BCT_CODIGOCTACTE", Value(cuenta)},
                          {"BCT_CUENTAFISICA", Value(fisica)},
                          {"BCT_FECHABAJA", Value(db::DateTime::date(1900, 1, 1))}});
        admin->execute(
            "INSERT INTO IETARCREDITO (TAR_CODIGO, TAR_DENOMINACION, TAR_CUENTAFISICA) VALUES (6, "
            "'Tarjeta de la empresa', ?)",
            {Value(kTarjeta)});
        for (auto [fecha, cambio] : {std::pair{db::DateTime::date(2024, 3, 10), "800"},
                                     std::pair{db::DateTime::date(2024, 11, 28), "900"},
                                     std::pair{db::DateTime::date(2024, 12, 2), "1000"}})
            prueba::fila(*admin, "IECAMBIOSDIARIOS",
                         {{"CMD_MONEDA", Value(std::int16_t{2})},
                          {"CMD_FECHA", Value(fecha)},
                          {"CMD_CAMBIO", Value(pesos(cambio))}});
        // The voucher of carátula 1-60 was posted by entry 1-9 of 10 March.
        caratula(1, 60, {{"CAR_ASIENTOINGRESO", std::int32_t{9}}});
        prueba::fila(*admin, "IECTBASIENTO",
                     {{"ASE_SUCURSAL", Value(std::int16_t{1})},
                      {"ASE_NUMEROASIENTOINT", Value(std::int32_t{9})},
                      {"ASE_FECHA", Value(db::DateTime::date(2024, 3, 10))}});
    }
    // A peso canje 1-101 of cash desk 3 on 02/12/2024, filled by `llenar`; answers its entry's lines.
    std::vector<RenglonAsiento> renglones(const std::function<void(IEMFRMCanjes&)>& llenar,
                                          business::CabeceraAsiento* cabecera = nullptr) {
        std::vector<RenglonAsiento> r;
        nuevoCanje(63, [&](IEMFRMCanjes& f) {
            f.FintCaja.setValue("3");
            f.FintMoneda.setValue("1");
            f.FdblCambio.setValue("1");
            f.GI_Cla_CAR_SUCURSAL = 1;
            f.GL_Cla_CAR_CARATULA = 101;
            f.LOC_NumeroAsiento = 33;
            llenar(f);
            business::CabeceraAsiento c;
            f.ArmarAsiento(c, r);
            if (cabecera) *cabecera = c;
        });
        return r;
    }
    // "key side amount-in-currency/rate/local m<currency> #line account" of each line.
    static std::vector<std::string> resumen(const std::vector<RenglonAsiento>& rs) {
        std::vector<std::string> t;
        for (const RenglonAsiento& r : rs) {
            const std::string& c = r.ASD_CUENTAFISICA;
            t.push_back(r.ASD_CLAVELOGICAMODELO + " " + r.ASD_COLUMNA + " " + r.ASD_TOTALMONEDA.toString() +
                        "/" + r.ASD_CAMBIOMONEDA.toString() + "/" + r.ASD_TOTAL.toString() + " m" +
                        std::to_string(r.ASD_CODIGOMONEDA) + " #" + std::to_string(r.ASD_NROLINEA) +
                        (c == kCaja       ? " caja"
                         : c == kBanco    ? " banco"
                         : c == kReceptor ? " receptor"
                         : c == kTarjeta  ? " tarjeta"
                                          : ""));
        }
        return t;
    }
    // A value row: class, issuer or card, its bank account, document class, origin and state, amounts.
    static void valor(ui::Grid& g, int fila, const char* clase, const char* emisor, const char* cuenta,
                      const char* origen, const char* estado, const char* monto) {
        FilaGrilla(g, fila,
                   {{1, clase},
                    {6, emisor},
                    {7, cuenta},
                    {12, "0"},
                    {13, origen},
                    {14, estado},
                    {21, "1"},
                    {22, monto},
                    {23, "1"},
                    {25, monto}});
    }
    // A deposit received in bank 42's account 42/9.
    static void deposito(IEMFRMCanjes& f, int fila, const char* clase, const char* monto) {
        FilaGrilla(f.SsprValoresIng, fila,
                   {{1, clase}, {8, "42"}, {9, "42/9"}, {21, "1"}, {22, monto}, {23, "1"}, {25, monto}});
    }
    // A current-account row paying `pago` of an instalment on `lado` in `moneda` at `cambio`, of carátula
    // 1-`caratula` (0: none) of voucher date `fecha` ("" none).
    static void cuota(IEMFRMCanjes& f, const char* lado, const char* pago, const char* moneda = "1",
                      const char* cambio = "1", const char* caratula = "0", const char* fecha = "") {
        ui::Grid& g = f.SsprCtaCte;
        const int fila = g.maxRows() + 1;
        FilaGrilla(g, fila,
                   {{1, "1"},
                    {2, "1"},
                    {3, "1001"},
                    {4, "3"},
                    {5, "FC"},
                    {6, "A1"},
                    {7, "A"},
                    {8, "2"},
                    {9, "1534"},
                    {15, "1"},
                    {17, lado},
                    {18, moneda},
                    {23, cambio},
                    {25, pago},
                    {27, "1"},
                    {29, caratula}});
        std::string dia = fecha;
        if (!dia.empty())
            forms::AsignarCelda(f, g, f.Tabla(treasury::canje::subarea::CtaCte), fila, 13, true, "AAAAMMDD",
                                dia);
    }
    static void retencion(IEMFRMCanjes& f, int fila, const char* codigo, const char* aplicada) {
        FilaGrilla(f.SsprRetenciones, fila,
                   {{1, "0"}, {2, "RB"}, {3, codigo}, {4, "Retencion"}, {12, "1000"}, {13, aplicada}});
    }
    static void varios(IEMFRMCanjes& f, int fila, const char* lado, const char* pago,
                       const char* fecha = "") {
        FilaGrilla(f.SsprVarios, fila,
                   {{2, "1"},
                    {4, "CT"},
                    {5, "FCV"},
                    {7, "1"},
                    {8, "70"},
                    {13, lado},
                    {14, "1"},
                    {19, "1"},
                    {21, pago}});
        std::string dia = fecha;
        if (!dia.empty())
            forms::AsignarCelda(f, f.SsprVarios, f.Tabla(treasury::canje::subarea::Varios), fila, 9, true,
                                "AAAAMMDD", dia);
    }
};

// The lines' sides and keys, in the entry's order: the instalments on the other side (an empty one on
// "H"), the D/C notes on their own (an empty side passed as it is), the ledger lines, the sundry vouchers
// on "H" for a debit and "D" otherwise, the withholdings on "H" by their regime's key (none for 0).
TEST_P(AsientoCanje, TheSidesAndKeysAsOneTable) {
    const std::vector<RenglonAsiento> r = renglones([](IEMFRMCanjes& f) {
        cuota(f, "D", "100");
        cuota(f, "H", "30");
        cuota(f, "", "5");
        FilaGrilla(f.SsprDCCtaCte, 1, {{10, "7"}, {12, "1"}, {14, "4"}, {20, ""}, {25, "40"}});
        FilaGrilla(f.SsprDCCtaCte, 2, {{10, "7"}, {12, "1"}, {14, "4"}, {20, "D"}, {25, "60"}});
        FilaGrilla(f.SsprDCContabilidad, 1, {{21, "20"}});
        varios(f, 1, "D", "70");
        varios(f, 2, "H", "80");
        varios(f, 3, "", "90");
        retencion(f, 1, "B4396", "0");
        retencion(f, 2, "G2784", "15");
        retencion(f, 3, "X1", "5");
    });
    EXPECT_EQ(resumen(r), (std::vector<std::string>{
                              "CUENTA_CORRIENTE H 100/1/100 m1 #0",
                              "CUENTA_CORRIENTE D 30/1/30 m1 #0",
                              "CUENTA_CORRIENTE H 5/1/5 m1 #0",
                              "CUENTA_CORRIENTE  40/1/40 m1 #0",
                              "CUENTA_CORRIENTE D 60/1/60 m1 #0",
                              "CONTABILIDAD D 20/1/20 m1 #0",
                              "FACTURAS_A_PAGAR H 70/1/70 m1 #0",
                              "FACTURAS_A_PAGAR D 80/1/80 m1 #0",
                              "FACTURAS_A_PAGAR D 90/1/90 m1 #0",
                              "RETENCION_G2784 H 15/1/15 m1 #0",
                              " H 5/1/5 m1 #0",
                          }));
}

// The accounts of the values: an own cheque given still in the company's hands (state 0) on its bank
// account, one already out on the desk's cash; an own card's coupon of class 4 on the card's account; a
// deposit or an interdeposit received on the receiving bank account; an outgoing deposit on the desk's
// cash; a foreign value splits off its difference in both grids; with the exchange-difference method 3
// the instalments and notes keep only key, side and account.
TEST_P(AsientoCanje, TheValuesAccountsAndDifferences) {
    struct Caso {
        const char* nombre;
        std::function<void()> preparar;
        std::function<void(IEMFRMCanjes&)> llenar;
        std::vector<std::string> lineas;
    };
    const std::vector<Caso> casos = {
        {"own cheques given by their state",
         [] {},
         [](IEMFRMCanjes& f) {
             valor(f.SsprValoresEgr, 1, "2", "41", "41/1", "1", "0", "100");
             valor(f.SsprValoresEgr, 2, "2", "41", "41/1", "1", "2", "200");
         },
         {"VALORES H 100/1/100 m1 #1 banco", "VALORES H 200/1/200 m1 #2 caja"}},
        {"an own card's coupon given and a deposit given",
         [] {},
         [](IEMFRMCanjes& f) {
             valor(f.SsprValoresEgr, 1, "4", "6", "", "1", "0", "50");
             valor(f.SsprValoresEgr, 2, "3", "", "", "0", "0", "60");
         },
         {"VALORES H 50/1/50 m1 #1 tarjeta", "VALORES H 60/1/60 m1 #2 caja"}},
        {"a deposit and an interdeposit received, before the values given",
         [] {},
         [](IEMFRMCanjes& f) {
             deposito(f, 1, "3", "300");
             deposito(f, 2, "9", "400");
             valor(f.SsprValoresEgr, 1, "1", "", "", "0", "0", "700");
         },
         {"VALORES D 300/1/300 m1 #1 receptor", "VALORES D 400/1/400 m1 #2 receptor",
          "VALORES H 700/1/700 m1 #1 caja"}},
        {"a dollar value splits its difference in both grids",
         [&] { admin->execute("UPDATE IEPARAMETROS SET PAR_CTB_CONTDCVALORES = 1"); },
         [](IEMFRMCanjes& f) {
             for (ui::Grid* g : {&f.SsprValoresIng, &f.SsprValoresEgr})
                 FilaGrilla(*g, 1, {{1, "1"}, {21, "2"}, {22, "100"}, {23, "10"}, {25, "1000"}});
         },
         {"VALORES D 100/1/100 m1 #1", "DIFERENCIA_COTIZACION D 900/1/900 m1 #1", "VALORES H 100/1/100 m1 #1",
          "DIFERENCIA_COTIZACION H 900/1/900 m1 #1"}},
        {"the method 3 leaves the current account's lines without amounts",
         [&] { admin->execute("UPDATE IEPARAMETROS SET PAR_CTB_CONTDCCTASCTES = 3"); },
         [](IEMFRMCanjes& f) {
             cuota(f, "D", "100");
             FilaGrilla(f.SsprDCCtaCte, 1, {{20, "H"}, {25, "40"}});
             varios(f, 1, "D", "70");
         },
         {"CUENTA_CORRIENTE H 0/0/0 m0 #0", "CUENTA_CORRIENTE H 0/0/0 m0 #0",
          "FACTURAS_A_PAGAR H 70/1/70 m1 #0"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        admin->execute("UPDATE IEPARAMETROS SET PAR_CTB_CONTDCVALORES = 0, PAR_CTB_CONTDCCTASCTES = 0");
        c.preparar();
        treasury::IECargarParametros(s());
        EXPECT_EQ(resumen(renglones(c.llenar)), c.lineas);
    }
}

// In the dollar mode a peso instalment converts at the date of the entry that posted its voucher, else at
// the voucher's date, else at the canje's; a dollar one at its own rate; a sundry voucher alike; the
// withholdings in the canje's currency and rate at its date.
TEST_P(AsientoCanje, TheDollarModeConvertsAtTheVouchersDates) {
    prueba::opcion(*admin, 1, 140, "2");
    treasury::IECargarParametros(s());
    const std::vector<RenglonAsiento> r = renglones([](IEMFRMCanjes& f) {
        cuota(f, "D", "8000", "1", "1", "60", "20241128");
        cuota(f, "D", "9000", "1", "1", "0", "20241128");
        cuota(f, "D", "10000");
        cuota(f, "D", "9500", "2", "950");
        varios(f, 1, "D", "9000", "20241128");
        retencion(f, 1, "B4396", "2000");
    });
    EXPECT_EQ(resumen(r), (std::vector<std::string>{
                              "CUENTA_CORRIENTE H 10/800/8000 m2 #0",
                              "CUENTA_CORRIENTE H 10/900/9000 m2 #0",
                              "CUENTA_CORRIENTE H 10/1000/10000 m2 #0",
                              "CUENTA_CORRIENTE H 10/950/9500 m2 #0",
                              "FACTURAS_A_PAGAR H 10/900/9000 m2 #0",
                              "RETENCION_B4396 H 2/1000/2000 m2 #0",
                          }));
}

// The header: the carátula and entry number the save drew, the code's rows, the reference of the canje
// with the trimmed text (an empty one ending in "-").
TEST_P(AsientoCanje, TheHeaderNamesTheCanje) {
    business::CabeceraAsiento c;
    renglones(
        [&](IEMFRMCanjes& f) {
            treasury::AbrirTipComprobante(s(), "CB", f.PR_Aux_TipComprobante);
            treasury::AbrirCodComprobante(s(), "CB", "CJ", f.PR_Aux_CodComprobante);
            treasury::AbrirDocContable(s(), 1, "CANJE", f.PR_Aux_DocContable);
            f.FtxtReferencia.setText("  Compensación  ");
        },
        &c);
    EXPECT_EQ(c.ASE_REFERENCIA, "CANJE-CARATULA: 101-Compensación");
    EXPECT_EQ(c.ASE_NUMEROASIENTOINT, 33);
    EXPECT_EQ(c.ASE_SUCURSAL, 1);
    EXPECT_EQ(c.ASE_CARATULA, 101);
    EXPECT_EQ(c.ASE_FECHA, db::DateTime::date(2024, 12, 2));
    EXPECT_EQ(c.ASE_DOCCONTABLE, "CANJE");
    EXPECT_EQ(c.ASE_TIPOENTIDAD, 7);
    EXPECT_EQ(c.ASE_CLASEMOV, 16);
    EXPECT_EQ(c.ASE_CODIGOENTIDAD, "");
}

// Through the save: the engine's refusals (no sub-journal 7, a key the model lacks 48, a canje with no
// row in any grid 46) show the entry's box and the save's, roll the whole canje back, numbers included,
// and keep the form as typed; with the model the entry is written under the number drawn, the carátula
// names it, and the deletion takes it back; a branch without automatic entries saves the canje without one.
TEST_P(AsientoCanje, TheSaveWritesTheEntryOrRollsBackWhole) {
    admin->execute(
        "INSERT INTO IESUCURSALESNUM (SUN_CODIGO, SUN_NUMERADOR, SUN_VALOR) VALUES (1, "
        "'NUMERADOR_CARATULAS', "
        "100), (1, 'NUMERADOR_ASIENTOS', 50)");
    const auto conModelo = [&] { modeloCanje(1, {"CONTABILIDAD"}, kCuentas); };
    // A canje of two ledger lines of 100 (none when `vacio`), saved; true once committed.
    const auto grabar = [&](bool vacio) {
        bool grabado = false;
        nuevoCanje(63, [&](IEMFRMCanjes& f) {
            canjeValido(f);
            treasury::AbrirTipComprobante(s(), "CB", f.PR_Aux_TipComprobante);
            treasury::AbrirCodComprobante(s(), "CB", "CJ", f.PR_Aux_CodComprobante);
            if (vacio)
                f.SsprDCContabilidad.setMaxRows(0);
            else
                FilaGrilla(f.SsprDCContabilidad, 2, {{17, "H"}, {21, "100"}});
            f.FdblTotalIngresos.setValue("100");
            f.ImpresionTrasGrabar = [] {};
            const std::string caratula = f.FintCaratula.value();
            grabado = f.GrabarForm();
            EXPECT_EQ(f.FtxtReferencia.text(), "Canje");
            if (!grabado) {
                EXPECT_EQ(f.FintCaratula.value(), caratula);
            }
        });
        return grabado;
    };
    struct Caso {
        const char* nombre;
        std::function<void()> preparar;
        bool vacio;
        const char* error;
    };
    const Caso casos[] = {
        {"no sub-journal", [] {}, false, "7"},
        {"a key the model lacks", [&] { modeloCanje(1, {"VALORES"}, kCuentas); }, false, "48"},
        {"no row in any grid", conModelo, true, "46"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        admin->execute("DELETE FROM IECTBDOCCONTABLESMOD");
        admin->execute("UPDATE IECTBDOCCONTABLES SET CTD_SUBDIARIO = NULL, CTD_RESUMECUENTAS = NULL");
        c.preparar();
        host().expectMessage(std::string("IEMFRMCanjes_GrabarAsiento_Numero: ") + c.error, ui::MsgResult::OK,
                             "Mensaje de Error");
        host().expectMessage(std::string("Numero: ") + c.error, ui::MsgResult::OK, "Mensaje de Error");
        EXPECT_FALSE(grabar(c.vacio));
        EXPECT_EQ(host().pendingAnswers(), 0u);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM IECARATULAS WHERE CAR_SUCURSAL = 1 AND CAR_CARATULA > 100"),
                  0);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM IECARATULASIMPDET WHERE IMD_CARATULA > 100"), 0);
        EXPECT_EQ(
            contar("SELECT COUNT(*) FROM IECTBASIENTO WHERE ASE_SUCURSAL = 1 AND ASE_NUMEROASIENTOINT > 9"),
            0);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM IESUCURSALESNUM WHERE SUN_VALOR IN (100, 50)"), 2)
            << "the numbers drawn given back";
    }

    admin->execute("DELETE FROM IECTBDOCCONTABLESMOD");
    conModelo();
    ASSERT_TRUE(grabar(false));
    EXPECT_EQ(
        admin
            ->scalar(
                "SELECT CAR_ASIENTOINGRESO FROM IECARATULAS WHERE CAR_SUCURSAL = 1 AND CAR_CARATULA = 101")
            .toInt32(),
        51);
    EXPECT_EQ(
        contar("SELECT COUNT(*) FROM IECTBASIENTO WHERE ASE_SUCURSAL = 1 AND ASE_NUMEROASIENTOINT = 51 AND "
               "ASE_CARATULA = 101 AND ASE_REFERENCIA = 'CANJE-CARATULA: 101-Canje'"),
        1);
    for (const char* lado : {"D", "H"})
        EXPECT_EQ(tesoreriatest::MontoCopia(
                      admin->scalar("SELECT SUM(ASD_TOTAL) FROM IECTBASIENTODET WHERE ASD_SUCURSAL = 1 AND "
                                    "ASD_NUMEROASIENTOINT = 51 AND ASD_COLUMNA = ?",
                                    {Value(lado)})),
                  pesos("100"))
            << lado;
    host().expectMessage("Está a punto de Eliminar el siguiente Canje.", ui::MsgResult::OK);
    abrir(
        3, [&](IEMFRMCanjes& f) { f.clickControl(f.ScmdGrabar); }, 1, 101);
    EXPECT_NE(admin
                  ->scalar("SELECT ASE_FECHABAJA FROM IECTBASIENTO WHERE ASE_SUCURSAL = 1 AND "
                           "ASE_NUMEROASIENTOINT = 51")
                  .toDate(),
              db::DateTime::date(1900, 1, 1))
        << "the deletion takes the entry back";

    admin->execute("UPDATE IESUCURSALES SET SUC_ASIENTOSMANUALES = 2 WHERE SUC_CODIGO = 1");
    const int asientos = contar("SELECT COUNT(*) FROM IECTBASIENTO");
    ASSERT_TRUE(grabar(true));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IECARATULAS WHERE CAR_CARATULA = 102 AND CAR_ASIENTOINGRESO = 0"),
              1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTBASIENTO"), asientos);
}

ORV_ON_BOTH_ENGINES(AsientoCanje);

}  // namespace
}  // namespace canjestest
