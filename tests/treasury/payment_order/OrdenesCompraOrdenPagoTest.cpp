// The payment order's links to the supplier's quality purchase orders: written by the save for the rows
// that settle a received voucher's last instalment on "H" within option 128's tolerance (options 90 and
// 128, the row's kind, instalment and side, the payee), one per order of the voucher in date, UEN and
// number order; removed by the deletion (only this carátula's type-4 links to the payee's orders); a
// refusing or unanswering procedure rolling the save back. On both engines.
#include "data/Grabacion.h"
#include "forms/ValorControl.h"
#include "tests/support/CatalogoConFalla.h"
#include "tests/treasury/payment_order/OrdenesCompraVinculadas.h"
#include "tests/treasury/payment_order/OrdenesPago.h"

#include <string>
#include <utility>
#include <vector>

namespace {

using namespace ordenespagotest;
using namespace ordenescompratest;
using tesoreriatest::pesos;
namespace po = treasury::payment_order;

class OrdenesCompraOrdenPago : public OrdenesPago {
  protected:
    void SetUp() override {
        OrdenesPago::SetUp();
        if (IsSkipped()) return;
        // The received voucher 1-77, CT FAC A 3-456 of 15/10/2024 of 1-1004, in two instalments.
        ComprobanteEnCuotas(*admin, {77, 1, 1004, 3, 456, 2});
        // The supplier's orders 1-10 (01/10/2024) and 1-11 (20/09/2024), another supplier's 1-12, all
        // linked to the voucher.
        for (auto [numero, proveedor, dia] :
             {std::tuple{10, 1004, 1}, std::tuple{11, 1004, -1}, std::tuple{12, 1005, 2}}) {
            OrdenCompra(*admin, 1, numero,
                        dia > 0 ? db::DateTime::date(2024, 10, dia) : db::DateTime::date(2024, 9, 20), 1,
                        proveedor);
            vinculo(numero, 2, "CT", 77, numero, proveedor);
        }
        // The account 1-1 (the lowest there is): its received voucher 1-1 (the lowest id), CT FAC A 3-457
        // in one instalment, linked to its order 1-13.
        ComprobanteEnCuotas(*admin, {1, 1, 1, 3, 457, 1});
        OrdenCompra(*admin, 1, 13, db::DateTime::date(2024, 10, 3), 1, 1);
        vinculo(13, 2, "CT", 1, 13, 1);
        prueba::opcion(*admin, 1, 90, "1");
        prueba::opcion(*admin, 1, 128, "5");
    }
    // A link `id` of application type `tipo` from voucher 1 (`tipo1`, branch 1, `numero1`) of the
    // account 1-`cuenta` to the order 1-`orden`.
    void vinculo(std::int32_t id, std::int16_t tipo, const char* tipo1, std::int32_t numero1,
                 std::int32_t orden, std::int32_t cuenta) {
        Vinculo(*admin, id, tipo, tipo1, numero1, 1, cuenta, 1, orden);
    }
    // A row paying the CT FAC A 3-456 of 1-1004 (3-457 of 1-1 for the account 1).
    static void fila(IEMFRMOrdenesPago& f, const char* tipo, const char* cuota, const char* lado,
                     const char* deuda, const char* pago, const char* cuenta = "1004") {
        const bool primera = std::string(cuenta) == "1";
        const std::pair<int, std::string> celdas[] = {{1, "1"},    {2, "1"},   {3, cuenta},
                                                      {4, "3"},    {5, tipo},  {6, "FAC"},
                                                      {7, "A"},    {8, "3"},   {9, primera ? "457" : "456"},
                                                      {15, cuota}, {17, lado}, {24, deuda},
                                                      {25, pago}};
        f.SsprCtaCte_.setMaxRows(1);
        for (const auto& [c, v] : celdas) f.SsprCtaCte_.setValue(1, c, v);
        std::string fecha = "20241015";
        forms::AsignarCelda(f, f.SsprCtaCte_, f.Tabla(po::subarea::CtaCte), 1, 13, true, "AAAAMMDD", fecha);
    }
    static void orden(IEMFRMOrdenesPago& f, const char* uen = "1", const char* cuenta = "1004") {
        f.SucursalOrdenPago = 1;
        f.NumeroCaratula = 50;
        f.GI_Cla_CAR_SUCURSAL = 1;
        f.GL_Cla_CAR_CARATULA = 50;
        f.FintUenCuenta.setValue(uen);
        f.FintCodigoCuenta.setValue(cuenta);
        f.FmskFechaIngreso.setText("28/11/2024");
    }
    void opciones(const char* o90, const char* o128) {
        admin->execute("DELETE FROM PARAMETROSCOMPORTAMIENTO");
        prueba::opcion(*admin, 1, 90, o90);
        prueba::opcion(*admin, 1, 128, o128);
    }
    int vinculosOrden() {
        return contar("SELECT COUNT(*) FROM APLICACIONCOMPROBANTES WHERE ACP_TIPOAPLICACION = 4");
    }
    void enGrabacion(const std::function<void()>& cuerpo) {
        data::TransaccionGrabacion t(s());
        cuerpo();
        ASSERT_TRUE(t.CommitTrans());
    }
};

TEST_P(OrdenesCompraOrdenPago, WhichRowsLinkTheOrderToThePurchaseOrders) {
    struct Caso {
        const char *nombre, *o90, *o128, *tipo, *cuota, *lado, *pago, *uen;
        int vinculos;
        const char *deuda = "100", *cuenta = "1004";
    } casos[] = {
        {"option 90 empty", "", "5", "CT", "2", "H", "98", "1", 0},
        {"option 90 0", "0", "5", "CT", "2", "H", "98", "1", 0},
        // A tolerance that is none refuses even a payment of the whole debt.
        {"option 128 empty", "1", "", "CT", "2", "H", "100", "1", 0},
        {"option 128 0", "1", "0", "CT", "2", "H", "100", "1", 0},
        {"option 128 50", "1", "50", "CT", "2", "H", "98", "1", 0},
        {"option 128 75", "1", "75", "CT", "2", "H", "98", "1", 0},
        {"option 128 text", "1", "cinco", "CT", "2", "H", "100", "1", 0},
        {"option 128 1, the lowest", "1", "1", "CT", "2", "H", "100", "1", 2},
        {"98 of 100 at a tolerance of 2, the limit", "1", "2", "CT", "2", "H", "98", "1", 2},
        {"a debt of 1 paid whole", "1", "5", "CT", "2", "H", "1", "1", 2, "1"},
        {"the account 1, the lowest", "1", "5", "CT", "1", "H", "100", "1", 1, "100", "1"},
        {"98 of 100 within 5", "1", "5", "CT", "2", "H", "98", "1", 2},
        {"90 of 100 beyond 5", "1", "5", "CT", "2", "H", "90", "1", 0},
        {"105 of 100 within 5", "1", "5", "CT", "2", "H", "105", "1", 2},
        {"on D", "1", "5", "CT", "2", "D", "100", "1", 0},
        {"not the last instalment", "1", "5", "CT", "1", "H", "100", "1", 0},
        {"not a CT voucher", "1", "5", "FC", "2", "H", "100", "1", 0},
        {"payee UEN 0", "1", "5", "CT", "2", "H", "100", "0", 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        admin->execute("DELETE FROM APLICACIONCOMPROBANTES WHERE ACP_TIPOAPLICACION = 4");
        opciones(c.o90, c.o128);
        abrir(1, [&](IEMFRMOrdenesPago& f) {
            orden(f, c.uen, c.cuenta);
            fila(f, c.tipo, c.cuota, c.lado, c.deuda, c.pago, c.cuenta);
            enGrabacion([&] { f.GrabarOCC(); });
            f.clickControl(f.SCMDSalir);
        });
        EXPECT_EQ(vinculosOrden(), c.vinculos);
        // Without the order's code row the links name an "OP"; no line of either voucher.
        EXPECT_EQ(contar("SELECT COUNT(*) FROM APLICACIONCOMPROBANTES WHERE ACP_TIPOAPLICACION = 4 AND "
                         "ACP_COMPROBANTE1TIPO = 'OP' AND ACP_COMPROBANTE1RENGLON = 0 AND "
                         "ACP_COMPROBANTE2RENGLON = 0"),
                  c.vinculos);
    }
    // The two in the orders' date order, each naming the order's date and the payment order.
    opciones("1", "5");
    abrir(1, [&](IEMFRMOrdenesPago& f) {
        orden(f);
        f.PR_Mae_CodComprobante = s().conexion->query(
            "SELECT * FROM IETCOMPROBTCODIGO WHERE TCC_TIPO = 'OP' AND TCC_CODIGO = 'PR'");
        fila(f, "CT", "2", "H", "100", "100");
        enGrabacion([&] { f.GrabarOCC(); });
        f.clickControl(f.SCMDSalir);
    });
    db::RecordSet l = admin->query(
        "SELECT * FROM APLICACIONCOMPROBANTES WHERE ACP_TIPOAPLICACION = 4 ORDER BY TRA_IDENTIFICACION");
    for (auto [numero, fecha] : {std::pair{11, "20240920"}, std::pair{10, "20241001"}}) {
        ASSERT_FALSE(l.eof());
        EXPECT_EQ(l["ACP_COMPROBANTE1TIPO"].toText() + l["ACP_COMPROBANTE1CODIGO"].toText() +
                      l["ACP_COMPROBANTE1LETRA"].toText(),
                  "OPPRP");
        EXPECT_EQ(l["ACP_COMPROBANTE1NUMERO"].toInt32(), 50);
        EXPECT_EQ(l["ACP_COMPROBANTE1FECHA"].toDate().yyyymmdd(), "20241128");
        EXPECT_EQ(l["ACP_COMPROBANTE1CODIGOCUENTA"].toInt32(), 1004);
        EXPECT_EQ(l["ACP_COMPROBANTE2TIPO"].toText() + l["ACP_COMPROBANTE2LETRA"].toText(), "OCX");
        EXPECT_EQ(l["ACP_COMPROBANTE2SUCURSAL"].toInt32(), 1);
        EXPECT_EQ(l["ACP_COMPROBANTE2NUMERO"].toInt32(), numero);
        EXPECT_EQ(l["ACP_COMPROBANTE2FECHA"].toDate().yyyymmdd(), fecha);
        EXPECT_EQ(l["ACP_CANTIDAD"].toInt32(), 1);
        EXPECT_EQ(l["TRA_OPERACION"].toText(), "A");
        l.moveNext();
    }
    EXPECT_TRUE(l.eof());
}

// The deletion removes the order's type-4 links to the payee's orders only (option 90 "0": none); a
// procedure that refuses, or an insert that gives no identification, raises and the save rolls back.
TEST_P(OrdenesCompraOrdenPago, TheDeletionRemovesOnlyItsLinksAndAFailedCallRollsBack) {
    vinculo(100, 4, "OP", 50, 10, 1004);
    vinculo(101, 4, "OP", 50, 11, 1004);
    vinculo(102, 4, "OP", 51, 10, 1004);
    vinculo(103, 4, "OP", 50, 12, 1004);
    vinculo(104, 3, "OP", 50, 10, 1004);
    const auto borrar = [&] {
        abrir(1, [&](IEMFRMOrdenesPago& f) {
            orden(f);
            enGrabacion([&] { f.BorrarOCC(); });
            f.clickControl(f.SCMDSalir);
        });
    };
    opciones("0", "5");
    borrar();
    EXPECT_EQ(contar("SELECT COUNT(*) FROM APLICACIONCOMPROBANTES"), 9);

    const db::Catalogue* propio = s().Catalogo;
    opciones("1", "");
    {
        prueba::CatalogoConFalla falla("Baja_AplicacionComprobantes", 547);
        s().Catalogo = falla.get();
        abrir(1, [&](IEMFRMOrdenesPago& f) {
            orden(f);
            data::TransaccionGrabacion t(s());
            EXPECT_ANY_THROW(f.BorrarOCC());
            f.clickControl(f.SCMDSalir);
        });
        s().Catalogo = propio;
    }
    EXPECT_EQ(contar("SELECT COUNT(*) FROM APLICACIONCOMPROBANTES"), 9);
    borrar();
    EXPECT_EQ(contar("SELECT COUNT(*) FROM APLICACIONCOMPROBANTES WHERE TRA_IDENTIFICACION IN (100, 101)"),
              0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM APLICACIONCOMPROBANTES"), 7);

    opciones("1", "5");
    prueba::CatalogoConFalla sinId("Alta_AplicacionComprobantes", 0);
    s().Catalogo = sinId.get();
    abrir(1, [&](IEMFRMOrdenesPago& f) {
        orden(f);
        fila(f, "CT", "2", "H", "100", "100");
        data::TransaccionGrabacion t(s());
        EXPECT_ANY_THROW(f.GrabarOCC());
        f.clickControl(f.SCMDSalir);
    });
    s().Catalogo = propio;
    EXPECT_EQ(contar("SELECT COUNT(*) FROM APLICACIONCOMPROBANTES"), 7);
}

ORV_ON_BOTH_ENGINES(OrdenesCompraOrdenPago);

}  // namespace
