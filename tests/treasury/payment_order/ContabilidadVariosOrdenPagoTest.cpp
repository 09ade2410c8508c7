// The accounting and sundry lines a new payment order writes: the D/C accounting rows as concept or
// account lines with their copy and bank movements (numbered from the branch's numerator, which must give
// a number), a row naming nothing refused, the requests taken under option 40 and given back by the
// deletion; the sundry rows with their payment in the instalment's currency and their copy on the other
// side. On both engines.
#include "data/Grabacion.h"
#include "data/config/ErrorEjecucion.h"
#include "forms/ValorControl.h"
#include "tests/support/FilasContables.h"
#include "tests/support/ValoresGrabados.h"
#include "tests/treasury/CopiaListado.h"
#include "tests/treasury/payment_order/OrdenesPago.h"

#include <functional>
#include <string>

namespace {

using namespace ordenespagotest;
namespace po = treasury::payment_order;
using tesoreriatest::FilaGrilla;

class ContabilidadVariosOrdenPago : public OrdenesPago {
  protected:
    void SetUp() override {
        OrdenesPago::SetUp();
        if (IsSkipped()) return;
        admin->execute(
            "UPDATE IEPARAMETROS SET PAR_CTB_NIVELCODCTA = 5, PAR_CTB_DIGITOSNIVEL1 = 1, "
            "PAR_CTB_DIGITOSNIVEL2 "
            "= 2, PAR_CTB_DIGITOSNIVEL3 = 2, PAR_CTB_DIGITOSNIVEL4 = 2, PAR_CTB_DIGITOSNIVEL5 = 2, "
            "PAR_ENT_VARIOS = 8, PAR_ENT_CONTABILIDAD = 9");
        treasury::IECargarParametros(s());
        admin->execute(
            "INSERT INTO IECTBPLANCUENTAS (CTA_CODIGOCUENTA, CTA_DENOMINACION, CTA_IMPUTCONTAB, "
            "CTA_IMPUTCAJA) "
            "VALUES (?, 'Banco Nación', 1, 1)",
            {Value(prueba::cuenta5(11))});
        prueba::fila(*admin, "IEBANCOSCUENTA",
                     {{"BCT_CODIGOBANCO", Value(std::int16_t{11})},
                      {"BCT_CODIGOCTACTE", Value("123/4")},
                      {"BCT_CUENTAFISICA", Value(prueba::cuenta5(11))},
                      {"BCT_CLASECUENTA", Value(std::int16_t{1})},
                      {"BCT_FECHABAJA", Value(db::DateTime::date(1900, 1, 1))}});
        admin->execute(
            "INSERT INTO IECONCONTABLES (CCT_SUCURSAL, CCT_GRUPOCONTABLE, CCT_CODIGO, CCT_DENOMINACION) "
            "VALUES "
            "(1, 7, 5, 'Gastos bancarios')");
        admin->execute(
            "INSERT INTO IESUCURSALESNUM (SUN_CODIGO, SUN_NUMERADOR, SUN_VALOR) VALUES (1, "
            "'NUMERADOR_DEBCRE_BANCARIOS', 56)");
        // The request 2-880 (number 153) payable.
        caratula(
            2, 880,
            {{"CAR_TIPCONCTACTE", "PO"}, {"CAR_IMPUTCTACTE", std::int16_t{3}}, {"CAR_NROEXTERNO", "153"}});
    }
    // The writer as the save runs it, for the order 1-452 (number 15) of branch 1; the error it raised.
    int grabar(IEMFRMOrdenesPago& f, const std::function<void()>& escritor) {
        f.NumeroCaratula = 452;
        f.NumeroOrdenPago = 15;
        f.SucursalOrdenPago = 1;
        f.GI_Cla_CAR_SUCURSAL = 1;
        f.GL_Cla_CAR_CARATULA = 452;
        f.FintUenOrdenPago.setValue("1");
        f.FmskFechaIngreso.setValue("02/12/2024");
        try {
            // A refusal its box told ends the save desisted, its number kept as the last error's.
            if (data::GrabarEnTransaccionPropia(s(), [&] {
                    escritor();
                    return true;
                }) == data::FinGrabacion::Desistida)
                return s().Err.Number;
        } catch (const config::ErrorEjecucion& e) {
            return e.numero();
        } catch (const std::exception&) {
            return -1;  // a procedure's or a lookup's refusal
        }
        return 0;
    }
    db::RecordSet lineas(const char* tabla, std::int32_t desde, std::int32_t hasta) {
        return admin->query(std::string("SELECT * FROM ") + tabla +
                                " WHERE IMD_CARATULA = 452 AND IMD_GRUPOLINEA BETWEEN ? AND ? ORDER BY "
                                "IMD_GRUPOLINEA",
                            {Value(desde), Value(hasta)});
    }
    std::string estadoPop() {
        return admin
            ->scalar("SELECT CAR_IMPUTCTACTE FROM IECARATULAS WHERE CAR_SUCURSAL = 2 AND CAR_CARATULA = 880")
            .toText();
    }
    static std::string texto(const db::Value& v) { return tesoreriatest::TextoCopia(v); }
};

// Four lines and an empty last row as one table: concept lines ("CT") and account lines ("CB"), all of
// type "CB", the copy's side, a peso line at rate 1 whatever its rate cell holds; the two keyless bank
// lines numbered 57 and 58 by the branch's numerator with the order's key and counter, on the bank
// account whose ledger account they name (none for the concept); an own interdeposit of the values goes
// on with the counter. The bank line with a movement date and no due date stores the one date and the
// empty date for the other, and its bank voucher's type and code apart. A dollar line stores its
// currency, its rate and its amount in dollars beside the pesos.
TEST_P(ContabilidadVariosOrdenPago, TheAccountingLinesAndTheirBankMovements) {
    abrir(1, [&](IEMFRMOrdenesPago& f) {
        ui::Grid& g = f.SsprDCContabilidad;
        FilaGrilla(g, 1, {{1, "075"}, {17, "D"}, {18, "1"}, {20, "7"}, {21, "70"}});
        FilaGrilla(
            g, 2,
            {{4, prueba::tipeada5(11)}, {10, "B"}, {11, "BADEB"}, {15, "20241202"}, {17, "X"}, {21, "100"}});
        FilaGrilla(g, 3, {{1, "075"}, {10, "B"}, {17, "H"}, {21, "30"}});
        FilaGrilla(g, 4, {{1, "075"}, {17, "H"}, {18, "2"}, {19, "35"}, {20, "2"}, {21, "70"}});
        // A dollar bank line with its own key, division, detail and both dates.
        FilaGrilla(g, 5,
                   {{4, prueba::tipeada5(11)},
                    {10, "B"},
                    {11, "BACRE"},
                    {12, "4711"},
                    {13, "3"},
                    {14, "Comisión"},
                    {15, "20241203"},
                    {16, "20241210"},
                    {17, "H"},
                    {18, "2"},
                    {19, "40"},
                    {20, "2"},
                    {21, "80"}});
        FilaGrilla(g, 6, {});
        // An own interdeposit among the values, written after the accounting lines.
        FilaGrilla(
            f.SsprValores, 1,
            {{1, "9"}, {6, "11"}, {7, "123/4"}, {13, "1"}, {21, "1"}, {22, "10"}, {23, "1"}, {25, "10"}});
        EXPECT_EQ(grabar(f,
                         [&] {
                             f.SsprDCContabilidad_GrabarDetalle();
                             f.SsprValores_GrabarDetalle();
                         }),
                  0);
        EXPECT_EQ(f.ContadorMovimientosBancarios, 4);
        f.clickControl(f.SCMDSalir);
    });
    struct Linea {
        std::int32_t grupo;
        const char *concepto, *afectacion, *afectacionCopia, *referencia, *codigo;
        const char *moneda, *cambio, *enMoneda, *local;
    } esperadas[] = {
        {200001, "CT", "D", "D", "Gastos bancarios", "7.5", "1", "1", "70", "70"},
        {200002, "CB", "X", "H", "Banco Nación", "5.01.02.03.11", "1", "1", "100", "100"},
        {200003, "CT", "H", "H", "Gastos bancarios", "7.5", "1", "1", "30", "30"},
        {200004, "CT", "H", "H", "Gastos bancarios", "7.5", "2", "2", "35", "70"},
        {200005, "CB", "H", "H", "Banco Nación", "5.01.02.03.11", "2", "2", "40", "80"},
    };
    db::RecordSet l = lineas("IECARATULASIMPDET", 200001, 300000),
                  k = lineas("LST_CARATULASIMPDET", 200001, 300000);
    for (const Linea& e : esperadas) {
        SCOPED_TRACE(e.grupo);
        ASSERT_FALSE(l.eof());
        ASSERT_FALSE(k.eof());
        EXPECT_EQ(l["IMD_GRUPOLINEA"].toInt32(), e.grupo);
        EXPECT_EQ(l["IMD_TIPOENTIDAD"].toInt32(), 9);
        EXPECT_EQ(l["IMD_CODIGOCTACTE"].toInt32(), 1);
        EXPECT_EQ(l["IMD_DIVISMOVIMIENTO"].toText(), "1");
        EXPECT_EQ(l["IMD_TIPOCONCTACTE"].toText(), "CB");
        EXPECT_EQ(l["IMD_CONCEPTOCTACTE"].toText(), e.concepto);
        EXPECT_EQ(l["IMD_AFECTACION"].toText(), e.afectacion);
        EXPECT_EQ(k["IMD_AFECTACION"].toText(), e.afectacionCopia);
        EXPECT_EQ(l["IMD_REFERENCIA"].toText(), e.referencia);
        EXPECT_EQ(k["IMD_DENOMINACION"].toText(), e.codigo);
        EXPECT_EQ(k["IMD_SECCION"].toInt32(), 3);
        EXPECT_EQ(texto(l["IMD_MONEDA"]), e.moneda);
        EXPECT_EQ(texto(l["IMD_CAMBIO"]), e.cambio) << "a peso line is at rate 1";
        EXPECT_EQ(texto(l["IMD_NETOMONEDA"]), e.enMoneda);
        EXPECT_EQ(texto(l["IMD_NETOLOCAL"]), e.local);
        l.moveNext();
        k.moveNext();
    }
    EXPECT_TRUE(l.eof()) << "the empty last row writes nothing";
    EXPECT_EQ(lineas("IECARATULASIMPDET", 200001, 200001)["IMD_CLAVEMOVIMIENTO"].toText(), "000070000000005");
    EXPECT_EQ(texto(lineas("IECARATULASIMPDET", 200001, 200001)["IMD_NETOMONEDA"]), "70");
    db::RecordSet bancaria = lineas("IECARATULASIMPDET", 200002, 200002);
    EXPECT_EQ(bancaria["IMD_BAN_TIPOCONCTACTE"].toText(), "BA");
    EXPECT_EQ(bancaria["IMD_BAN_CONCEPTOCTACTE"].toText(), "DEB");
    EXPECT_EQ(bancaria["IMD_BAN_FECHAMOVIMIENTO"].toDate(), db::DateTime::date(2024, 12, 2));
    EXPECT_EQ(bancaria["IMD_BAN_FECHAVENCIMIENTO"].toDate(), db::DateTime::date(1900, 1, 1));
    db::RecordSet b = admin->query("SELECT * FROM IEBANCOSCTACTE ORDER BY DEU_CLAVEMOVIMIENTO");
    ASSERT_FALSE(b.eof());
    EXPECT_EQ(b["DEU_CLAVEMOVIMIENTO"].toText(), "0000000057-C:1-452-1");
    EXPECT_EQ(b["DEU_CODIGOBANCO"].toInt32(), 11);
    EXPECT_EQ(b["DEU_CODIGOCTACTE"].toText(), "123/4");
    EXPECT_EQ(b["DEU_FECHAMOVIMIENTO"].toDate(), db::DateTime::date(2024, 12, 2));
    EXPECT_EQ(b["DEU_CAR_CARATULA"].toInt32(), 452);
    b.moveNext();
    ASSERT_FALSE(b.eof());
    EXPECT_EQ(b["DEU_CLAVEMOVIMIENTO"].toText(), "0000000058-C:1-452-2");
    EXPECT_EQ(b["DEU_CODIGOBANCO"].toInt32(), 0) << "a concept names no bank account";
    b.moveNext();
    ASSERT_FALSE(b.eof());
    EXPECT_EQ(b["DEU_CLAVEMOVIMIENTO"].toText(), "4711-C:1-452-3") << "a typed key draws no number";
    b.moveNext();
    ASSERT_FALSE(b.eof());
    EXPECT_EQ(b["DEU_CLAVEMOVIMIENTO"].toText(), "C:1-452-4") << "the interdeposit goes on counting";
    b.moveNext();
    EXPECT_TRUE(b.eof());
    EXPECT_EQ(admin
                  ->scalar("SELECT SUN_VALOR FROM IESUCURSALESNUM WHERE SUN_NUMERADOR = "
                           "'NUMERADOR_DEBCRE_BANCARIOS'")
                  .toInt32(),
              58);
    // The dollar bank line's cells, each in its own field of its line and of its movement.
    const auto linea = [](const char* columna) {
        return std::string("SELECT ") + columna +
               " FROM IECARATULASIMPDET WHERE IMD_CARATULA = 452 AND IMD_GRUPOLINEA = 200005";
    };
    const auto movimiento = [](const char* columna) {
        return std::string("SELECT ") + columna +
               " FROM IEBANCOSCTACTE WHERE DEU_CLAVEMOVIMIENTO = '4711-C:1-452-3'";
    };
    prueba::EsperarValores(*admin,
                           {
                               {"the line's date", linea("IMD_FECHAMOVIMIENTO"), "2024-12-02"},
                               {"the line's entity", linea("IMD_CODIGOENTIDAD"), "0"},
                               {"the line's grouping", linea("IMD_AGRUPACION"), "0"},
                               {"the line's bank voucher type", linea("IMD_BAN_TIPOCONCTACTE"), "BA"},
                               {"the line's bank voucher code", linea("IMD_BAN_CONCEPTOCTACTE"), "CRE"},
                               {"the line's bank key", linea("IMD_BAN_CLAVEMOVIMIENTO"), "4711"},
                               {"the line's bank division", linea("IMD_BAN_DIVISMOVIMIENTO"), "3"},
                               {"the line's bank detail", linea("IMD_BAN_DETALLE"), "Comisión"},
                               {"the line's bank date", linea("IMD_BAN_FECHAMOVIMIENTO"), "2024-12-03"},
                               {"the line's bank due date", linea("IMD_BAN_FECHAVENCIMIENTO"), "2024-12-10"},
                               {"the movement's bank", movimiento("DEU_CODIGOBANCO"), "11"},
                               {"the movement's account", movimiento("DEU_CODIGOCTACTE"), "123/4"},
                               {"the movement's date", movimiento("DEU_FECHAMOVIMIENTO"), "2024-12-03"},
                               {"the movement's due date", movimiento("DEU_FECHAVENCIMIENTO"), "2024-12-10"},
                               {"the movement's type", movimiento("DEU_TIPOCONCTACTE"), "BA"},
                               {"the movement's code", movimiento("DEU_CONCEPTOCTACTE"), "CRE"},
                               {"the movement's division", movimiento("DEU_DIVISMOVIMIENTO"), "3"},
                               {"the movement's side", movimiento("DEU_AFECTACION"), "H"},
                               {"the movement's currency", movimiento("DEU_CODIGOMONEDA"), "2"},
                               {"the movement's rate", movimiento("DEU_CAMBIOMONEDA"), "2"},
                               {"the movement's amount in dollars", movimiento("DEU_IMPORTEMONEDA"), "40"},
                               {"the movement's amount", movimiento("DEU_IMPORTELOCAL"), "80"},
                               {"the movement's detail", movimiento("DEU_DETALLE"), "Comisión"},
                               {"the movement's branch", movimiento("DEU_CAR_SUCURSAL"), "1"},
                               {"the movement's carátula", movimiento("DEU_CAR_CARATULA"), "452"},
                           });
}

// What fails the writer, and the save with it: a row naming neither a concept nor an account, an account
// not in the chart, a concept whose group or code is no number, a bank numerator that gives no number.
// Nothing stays written.
TEST_P(ContabilidadVariosOrdenPago, ARowNamingNothingOrABankLineWithoutNumberFails) {
    struct Caso {
        const char* nombre;
        std::function<void()> preparar;
        std::vector<std::pair<int, std::string>> fila;
        int error;
    };
    const Caso casos[] = {
        {"neither concept nor account", [] {}, {{7, "sin imputar"}, {17, "D"}, {21, "10"}}, 1},
        {"an account not in the chart", [] {}, {{4, prueba::tipeada5(12)}, {17, "D"}, {21, "10"}}, -1},
        {"a concept whose group is no number", [] {}, {{1, "A75"}, {17, "D"}, {21, "10"}}, -1},
        {"a concept whose code is no number", [] {}, {{1, "07X"}, {17, "D"}, {21, "10"}}, -1},
        {"no bank number",
         [&] {
             admin->execute("DELETE FROM IESUCURSALESNUM WHERE SUN_NUMERADOR = 'NUMERADOR_DEBCRE_BANCARIOS'");
         },
         {{4, prueba::tipeada5(11)}, {10, "B"}, {17, "D"}, {21, "100"}},
         3},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        c.preparar();
        abrir(1, [&](IEMFRMOrdenesPago& f) {
            FilaGrilla(f.SsprDCContabilidad, 1, {{1, "075"}, {17, "H"}, {21, "10"}});
            FilaGrilla(f.SsprDCContabilidad, 2, c.fila);
            if (c.error == 3) {
                host().answer(ui::MsgResult::OK);  // the numerator's own message
                host().expectMessage(ui::MsgIcon::Exclamation, "No se grabó nada.", ui::MsgResult::OK,
                                     "Atención");
            }
            EXPECT_EQ(grabar(f, [&] { f.SsprDCContabilidad_GrabarDetalle(); }), c.error);
            f.clickControl(f.SCMDSalir);
        });
        EXPECT_EQ(contar("SELECT COUNT(*) FROM IECARATULASIMPDET WHERE IMD_CARATULA = 452"), 0);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM IEBANCOSCTACTE"), 0);
    }
}

// Under option 40 a line from a request carries it and its tag and takes it (state 5); the deletion
// gives it back (3), passing over the lines without one.
TEST_P(ContabilidadVariosOrdenPago, ARequestsLineTakesItAndTheDeletionGivesItBack) {
    prueba::opcion(*admin, 1, 40, "1");
    abrir(1, [&](IEMFRMOrdenesPago& f) {
        FilaGrilla(f.SsprDCContabilidad, 1,
                   {{1, "075"}, {17, "D"}, {21, "70"}, {24, "2"}, {25, "880"}, {26, "153"}});
        FilaGrilla(f.SsprDCContabilidad, 2, {{1, "075"}, {17, "H"}, {21, "70"}});
        EXPECT_EQ(grabar(f, [&] { f.SsprDCContabilidad_GrabarDetalle(); }), 0);
        EXPECT_EQ(estadoPop(), "5");
        EXPECT_EQ(grabar(f, [&] { f.BajaContabilidad(); }), 0);
        EXPECT_EQ(estadoPop(), "3");
        f.clickControl(f.SCMDSalir);
    });
    db::RecordSet l = lineas("IECARATULASIMPDET", 200001, 200001);
    ASSERT_FALSE(l.eof());
    EXPECT_EQ(l["IMD_REFERENCIA"].toText(), "(P-2-153)-Gastos bancarios");
    EXPECT_EQ(l["IMD_POPSUCURSAL"].toInt32(), 2);
    EXPECT_EQ(l["IMD_POPNUMERO"].toInt32(), 880);
}

// The sundry rows as one table: 1000 pesos paid at rate 4 is 250 in the currency; an empty rate stores
// none and the payment itself; a "D" instalment is listed "H" and an "H" one "D"; an empty instalment is
// 1; an empty last row writes nothing. A payee other than sundry vouchers writes none at all. The
// first row carries its discount in both currencies and the request it came from (tagged in its
// reference), each cell apart from its neighbours.
TEST_P(ContabilidadVariosOrdenPago, TheSundryLines) {
    const auto fila = [](IEMFRMOrdenesPago& f, int n, const char* lado, const char* cambio,
                         const char* cuota) {
        FilaGrilla(f.SsprVarios_, n,
                   {{2, "1"},
                    {3, std::to_string(900 + n)},
                    {4, "CT"},
                    {5, "X"},
                    {6, "A"},
                    {7, "3"},
                    {8, "1520"},
                    {11, cuota},
                    {13, lado},
                    {14, "2"},
                    {16, "250"},
                    {19, cambio},
                    {20, "1000"},
                    {21, "1000"}});
        std::string fecha = "20210305";
        forms::AsignarCelda(f, f.SsprVarios_, f.Tabla(po::subarea::Varios), n, 9, true, "AAAAMMDD", fecha);
    };
    for (const long pagoA : {po::pagoa::Varios, po::pagoa::CtaCteProveedores}) {
        SCOPED_TRACE(pagoA);
        abrir(1, [&](IEMFRMOrdenesPago& f) {
            f.McboPagoa.setListIndex(f.McboPagoa.findItemData(pagoA));
            fila(f, 1, "D", "4", "2");
            FilaGrilla(f.SsprVarios_, 1, {{17, "2.5"}, {18, "10"}, {23, "2"}, {24, "880"}, {25, "153"}});
            fila(f, 2, "H", "", "");
            FilaGrilla(f.SsprVarios_, 3, {});
            if (pagoA != po::pagoa::Varios) f.StabSolapas.setTabEnabled(po::solapa::Varios - 1, false);
            EXPECT_EQ(grabar(f, [&] { f.SsprVarios_GrabarDetalle(); }), 0);
            f.clickControl(f.SCMDSalir);
        });
        if (pagoA != po::pagoa::Varios) {
            EXPECT_EQ(contar("SELECT COUNT(*) FROM IECARATULASIMPDET WHERE IMD_GRUPOLINEA > 300000"), 2)
                << "the first run's lines, none more";
            continue;
        }
        struct Linea {
            std::int32_t grupo;
            const char *cambio, *enMoneda, *cuota, *ladoCopia, *drrMoneda, *drr, *referencia;
        } esperadas[] = {
            {300001, "4", "250", "2", "H", "2.5", "10", "(P-2-153)-CT-X-A-3-1520-05/03/2021"},
            {300002, "<null>", "1000", "1", "D", "<null>", "<null>", "CT-X-A-3-1520-05/03/2021"}};
        db::RecordSet l = lineas("IECARATULASIMPDET", 300001, 400000),
                      k = lineas("LST_CARATULASIMPDET", 300001, 400000);
        for (const Linea& e : esperadas) {
            SCOPED_TRACE(e.grupo);
            ASSERT_FALSE(l.eof());
            ASSERT_FALSE(k.eof());
            EXPECT_EQ(l["IMD_GRUPOLINEA"].toInt32(), e.grupo);
            EXPECT_EQ(l["IMD_TIPOENTIDAD"].toInt32(), 8);
            EXPECT_EQ(l["IMD_CODIGOENTIDAD"].toText(), "0");
            EXPECT_EQ(l["IMD_TIPOCONCTACTE"].toText(), "CT");
            EXPECT_EQ(l["IMD_CONCEPTOCTACTE"].toText(), "X");
            EXPECT_EQ(texto(l["IMD_MONTODRRMONEDA"]), e.drrMoneda);
            EXPECT_EQ(texto(l["IMD_MONTODRR"]), e.drr);
            EXPECT_EQ(l["IMD_CLAVEMOVIMIENTO"].toText().substr(0, 5), "00001");
            EXPECT_EQ(texto(l["IMD_CAMBIO"]), e.cambio);
            EXPECT_EQ(texto(l["IMD_BRUTOMONEDA"]), e.enMoneda);
            EXPECT_EQ(texto(l["IMD_NETOMONEDA"]), e.enMoneda);
            EXPECT_EQ(texto(l["IMD_BRUTOLOCAL"]), "1000");
            EXPECT_EQ(texto(l["IMD_NETOLOCAL"]), "1000");
            EXPECT_EQ(l["IMD_DIVISMOVIMIENTO"].toText(), e.cuota);
            EXPECT_EQ(l["IMD_REFERENCIA"].toText(), e.referencia);
            EXPECT_EQ(k["IMD_AFECTACION"].toText(), e.ladoCopia);
            EXPECT_EQ(k["IMD_SECCION"].toInt32(), 4);
            l.moveNext();
            k.moveNext();
        }
        EXPECT_TRUE(l.eof());
    }
}

ORV_ON_BOTH_ENGINES(ContabilidadVariosOrdenPago);

}  // namespace
