// The current-account lines a new payment order writes from "Cta. Cte.": the line's fields from the
// row (the voucher's key and description, the vale's key and tag, the payment at the row's rate), the
// request settled on account or by a row taken by the order under option 40, and nothing for a tab not
// available. On both engines.
#include "data/Grabacion.h"
#include "data/config/ErrorEjecucion.h"
#include "forms/ValorControl.h"
#include "tests/treasury/payment_order/OrdenesPago.h"
#include "treasury/payment_order/posting/EstadoPop.h"

#include <string>
#include <utility>
#include <vector>

namespace {

using namespace ordenespagotest;
namespace po = treasury::payment_order;

class GrabarCtaCteOrdenPago : public OrdenesPago {
  protected:
    void SetUp() override {
        OrdenesPago::SetUp();
        if (IsSkipped()) return;
        // The request 2-9 (number 1534) payable.
        caratula(2, 9, {{"CAR_TIPCONCTACTE", "PO"}, {"CAR_IMPUTCTACTE", std::int16_t{3}}});
    }
    // The lines of the order as the save writes them, for carátula 50 paid by the order 1-152.
    void grabar(IEMFRMOrdenesPago& f) {
        f.NumeroCaratula = 50;
        f.GI_Cla_CAR_SUCURSAL = 1;
        f.GL_Cla_CAR_CARATULA = 152;
        f.FintUenOrdenPago.setValue("1");
        data::GrabarEnTransaccionPropia(s(), [&] {
            f.SsprCtaCte_GrabarDetalle();
            return true;
        });
    }
    // The row's cells; the date (column 13) as the grid takes a stored one.
    static void fila(IEMFRMOrdenesPago& f, int r, const std::vector<std::pair<int, std::string>>& celdas) {
        for (auto [c, v] : celdas) {
            if (c == 13)
                forms::AsignarCelda(f, f.SsprCtaCte_, f.Tabla(po::subarea::CtaCte), r, 13, true, "AAAAMMDD",
                                    v);
            else
                f.SsprCtaCte_.setValue(r, c, v);
        }
    }
    // The FC A 2-1534 of 5 March 2021 of the account 1-1004, instalment 2, paying `pago` at `cambio`.
    static std::vector<std::pair<int, std::string>> factura(const char* pago, const char* cambio) {
        return {{1, "1"},  {2, "1"},  {3, "1004"}, {4, "3"},         {5, "FC"},           {6, "01"},
                {7, "A"},  {8, "2"},  {9, "1534"}, {13, "20210305"}, {14, "FC A 2-1534"}, {15, "2"},
                {17, "H"}, {18, "2"}, {20, "600"}, {23, cambio},     {24, "1200"},        {25, pago}};
    }
    std::string estadoPop() {
        db::RecordSet r = admin->query(
            "SELECT CAR_IMPUTCTACTE, CAR_SUCURSALPAGO, CAR_CARATULAPAGO FROM IECARATULAS WHERE CAR_SUCURSAL "
            "= 2 AND "
            "CAR_CARATULA = 9");
        std::string t;
        for (int i = 0; i < r.fieldCount(); ++i)
            t += (i ? " " : "") + (r.field(i).isNull() ? "-" : r.field(i).toText());
        return t;
    }
    db::RecordSet linea(std::int32_t grupo) {
        return admin->query("SELECT * FROM IECARATULASIMPDET WHERE IMD_CARATULA = 50 AND IMD_GRUPOLINEA = ?",
                            {Value(grupo)});
    }
};

// A row's line: the key and description of its voucher, the payment at the row's rate (in pesos and
// in the debt's currency), instalment 1 for an empty "Cta", the row's own text after the voucher
// unless it only repeats it; the copy under section 1 with the code's name. The first row's cells of
// one kind all differ (entity type and UEN, debt in the currency and in pesos, the discount in both),
// so that each lands in its own field.
TEST_P(GrabarCtaCteOrdenPago, TheLinesFollowTheRows) {
    admin->execute(
        "UPDATE IETCOMPROBTCODIGO SET TCC_DENOMINACION = 'Factura de Compra' WHERE TCC_TIPO = 'OP' AND "
        "TCC_CODIGO = 'PR'");
    abrir(1, [&](IEMFRMOrdenesPago& f) {
        ui::Grid& g = f.SsprCtaCte_;
        g.setMaxRows(4);
        fila(f, 1, factura("1000", "2"));
        fila(f, 1, {{2, "2"}, {12, "7"}, {21, "3.5"}, {22, "7"}});
        fila(f, 2, factura("300", ""));
        g.setValue(2, 14, "Flete de octubre");
        g.setValue(2, 15, "");
        fila(f, 3, factura("50", "2"));
        g.setValue(3, 5, "OP");
        g.setValue(3, 6, "PR");
        grabar(f);
        f.clickControl(f.SCMDSalir);
    });
    db::RecordSet a = linea(1);
    ASSERT_FALSE(a.eof());
    EXPECT_EQ(a["IMD_TIPOENTIDAD"].toInt32(), 1);
    EXPECT_EQ(a["IMD_CODIGOENTIDAD"].toText(), "000020000001004");
    EXPECT_EQ(a["IMD_CODIGOCTACTE"].toInt32(), 3);
    EXPECT_EQ(a["IMD_TIPOCONCTACTE"].toText(), "FC");
    EXPECT_EQ(a["IMD_CONCEPTOCTACTE"].toText(), "01");
    EXPECT_EQ(a["IMD_AFECTACION"].toText(), "H");
    EXPECT_EQ(a["IMD_AGRUPACION"].toInt32(), 7);
    EXPECT_EQ(a["IMD_MONEDA"].toInt32(), 2);
    EXPECT_EQ(a["IMD_DEUDAMONEDA"].toCurrency(), tesoreriatest::pesos("600"));
    EXPECT_EQ(a["IMD_DEUDALOCAL"].toCurrency(), tesoreriatest::pesos("1200"));
    EXPECT_EQ(a["IMD_MONTODRRMONEDA"].toCurrency(), tesoreriatest::pesos("3.5"));
    EXPECT_EQ(a["IMD_MONTODRR"].toCurrency(), tesoreriatest::pesos("7"));
    EXPECT_EQ(a["IMD_CLAVEMOVIMIENTO"].toText(), "A000020000001534");
    EXPECT_EQ(a["IMD_DIVISMOVIMIENTO"].toText(), "2");
    EXPECT_EQ(a["IMD_FECHAMOVIMIENTO"].toDate().yyyymmdd(), "20210305");
    EXPECT_EQ(a["IMD_REFERENCIA"].toText(), "FC-01-A-2-1534-05/03/2021");
    EXPECT_EQ(a["IMD_CAMBIO"].toCurrency(), tesoreriatest::pesos("2"));
    EXPECT_EQ(a["IMD_BRUTOMONEDA"].toCurrency(), tesoreriatest::pesos("500"));
    EXPECT_EQ(a["IMD_NETOMONEDA"].toCurrency(), tesoreriatest::pesos("500"));
    EXPECT_EQ(a["IMD_BRUTOLOCAL"].toCurrency(), tesoreriatest::pesos("1000"));
    EXPECT_EQ(a["IMD_NETOLOCAL"].toCurrency(), tesoreriatest::pesos("1000"));
    EXPECT_TRUE(a["IMD_BAN_CLAVEMOVIMIENTO"].isNull());
    db::RecordSet b = linea(2);
    ASSERT_FALSE(b.eof());
    EXPECT_TRUE(b["IMD_CAMBIO"].isNull());
    EXPECT_EQ(b["IMD_NETOMONEDA"].toCurrency(), tesoreriatest::pesos("300")) << "no rate: the payment itself";
    EXPECT_EQ(b["IMD_DIVISMOVIMIENTO"].toText(), "1");
    EXPECT_EQ(b["IMD_DEUDAMONEDA"].toCurrency(), tesoreriatest::pesos("600")) << "beside no discount";
    EXPECT_EQ(b["IMD_REFERENCIA"].toText(), "FC-01-A-2-1534-05/03/2021-Flete de octubre");
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IECARATULASIMPDET WHERE IMD_CARATULA = 50"), 3);
    EXPECT_EQ(
        admin->scalar("SELECT IMD_DENOMINACION FROM LST_CARATULASIMPDET WHERE IMD_GRUPOLINEA = 3").toText(),
        "Factura de Compra");
    EXPECT_EQ(contar("SELECT COUNT(*) FROM LST_CARATULASIMPDET WHERE IMD_SECCION = 1"), 3);
    EXPECT_EQ(estadoPop(), "3 - -") << "option 40 off: no request changes";
}

// Under option 40: a vale's row that came from a request names the vale (its tag and key) and takes
// the request; the request paid on account is taken even with an empty grid; a tab not available
// writes nothing and takes nothing.
TEST_P(GrabarCtaCteOrdenPago, OptionFortyTakesTheRequestsTheOrderSettles) {
    prueba::opcion(*admin, 1, 40, "1");
    abrir(1, [&](IEMFRMOrdenesPago& f) {
        ui::Grid& g = f.SsprCtaCte_;
        g.setMaxRows(1);
        fila(f, 1, factura("1000", "2"));
        fila(f, 1, {{27, "E"}, {28, "1"}, {29, "88"}, {35, "2"}, {36, "9"}, {37, "1534"}});
        grabar(f);
        f.clickControl(f.SCMDSalir);
    });
    db::RecordSet a = linea(1);
    ASSERT_FALSE(a.eof());
    EXPECT_EQ(a["IMD_REFERENCIA"].toText(), "(V-E-1-88)-FC-01-A-2-1534-05/03/2021");
    EXPECT_EQ(a["IMD_BAN_CLAVEMOVIMIENTO"].toText(), "E000010000000088");
    EXPECT_EQ(a["IMD_POPSUCURSAL"].toInt32(), 2);
    EXPECT_EQ(a["IMD_POPNUMERO"].toInt32(), 9);
    EXPECT_EQ(estadoPop(), "5 1 152");

    admin->execute("DELETE FROM IECARATULASIMPDET");
    admin->execute("UPDATE IECARATULAS SET CAR_IMPUTCTACTE = 3 WHERE CAR_SUCURSAL = 2");
    for (bool disponible : {false, true}) {
        SCOPED_TRACE(disponible);
        abrir(1, [&](IEMFRMOrdenesPago& f) {
            f.SsprCtaCte_.setMaxRows(1);
            f.CodigoUenPopASaldo_ = 2;
            f.NumeroCaratulaPopASaldo_ = 9;
            if (!disponible) f.StabSolapas.setTabEnabled(po::solapa::CtaCte - 1, false);
            grabar(f);
            f.clickControl(f.SCMDSalir);
        });
        EXPECT_EQ(estadoPop(), disponible ? "5 1 152" : "3 1 152");
        EXPECT_EQ(contar("SELECT COUNT(*) FROM IECARATULASIMPDET"), 0);
    }
}

// A row at rate 0 cannot divide its payment (error 11); a vale's or request's key cell holding a number
// that is not whole is refused naming its column (error 13). The writer fails and the save rolls back.
TEST_P(GrabarCtaCteOrdenPago, ARowAtRateZeroOrAKeyThatIsNoNumberFails) {
    struct Caso {
        const char* cambio;
        std::vector<std::pair<int, std::string>> celdas;
        int error;
        const char* mensaje;
    };
    for (const Caso& c : {Caso{"0", {}, 11, "cambio 0"},
                          Caso{"2", {{27, "E"}, {28, "1.5"}, {29, "88"}}, 13, "Uen Vale \"1.5\""},
                          Caso{"2", {{35, "2"}, {36, "9"}, {37, "15.5"}}, 13, "Numero Pop \"15.5\""}}) {
        SCOPED_TRACE(c.mensaje);
        abrir(1, [&](IEMFRMOrdenesPago& f) {
            f.SsprCtaCte_.setMaxRows(1);
            fila(f, 1, factura("1000", c.cambio));
            fila(f, 1, c.celdas);
            f.NumeroCaratula = 50;
            try {
                data::GrabarEnTransaccionPropia(s(), [&] {
                    f.SsprCtaCte_GrabarDetalle();
                    return true;
                });
                ADD_FAILURE() << "written";
            } catch (const config::ErrorEjecucion& e) {
                EXPECT_EQ(e.numero(), c.error);
                EXPECT_NE(std::string(e.what()).find(c.mensaje), std::string::npos) << e.what();
            }
            f.clickControl(f.SCMDSalir);
        });
        EXPECT_EQ(contar("SELECT COUNT(*) FROM IECARATULASIMPDET"), 0);
    }
}

ORV_ON_BOTH_ENGINES(GrabarCtaCteOrdenPago);

}  // namespace
