// A payment order the real save wrote, opened for deletion as the menu opens a stored order and deleted
// through the form, on both engines: the form's reversals work from what its loader reads back, not from
// records a test builds. The order pays instalment 2 of the dollar invoice FC A 2-1534 of 1-1004 at a new
// rate (its payment, paid total, cancelled mark and exchange difference) and issues a debit note to the
// same account from its D/C tab, with its own movement. After the deletion every row the save wrote to
// the current accounts is gone or back as it was; the header, its copy and lines stay, marked.
#include "forms/ValorControl.h"
#include "tests/support/MapeoGrabacion.h"
#include "tests/treasury/payment_order/OrdenesPago.h"

#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace ordenespagotest;
using documents::ResultadoGrabacion;
using tesoreriatest::pesos;
namespace po = treasury::payment_order;

class BajaOrdenPagoGrabada : public OrdenesPago {
  protected:
    void SetUp() override {
        OrdenesPago::SetUp();
        if (IsSkipped()) return;
        admin->execute(
            "INSERT INTO IEMONEDAS (MON_CODIGO, MON_DENOMINACION, MON_TIPOUSO) VALUES (2, 'Dólar', 0)");
        admin->execute(
            "INSERT INTO IETCOMPROBTCODIGO (TCC_TIPO, TCC_CODIGO, TCC_DENOMINACION, TCC_CODIGOCTACTE, "
            "TCC_DIFERENCIACAMBIO) VALUES ('FC', '01', 'Factura de Compra', 3, 1), ('ND', '05', 'Nota de "
            "Débito', 4, 0)");
        admin->execute(
            "INSERT INTO IESUCURSALESNUM (SUN_CODIGO, SUN_NUMERADOR, SUN_VALOR) VALUES (1, "
            "'NUMERADOR_CARATULAS', 151), (1, 'NUMERADOR_ASIENTOS', 50), (1, 'NUMERADOR_DEBCRE_CUENTAS', "
            "56)");
        admin->execute(
            "INSERT INTO IETCOMPROBSUC (TCO_TIPO, TCO_SUCURSAL, TCO_LETRA, TCO_NUMEROINICIO, "
            "TCO_NUMEROFINAL) VALUES ('OP', 1, 'X', 47, 999999)");
        admin->execute(
            "UPDATE IETCOMPROBTCODIGO SET TCC_CLASEMOV = 18, TCC_CODIGOCTACTE = 3 WHERE TCC_TIPO = 'OP'");
        // The order pays the second instalment.
        cuotasFactura1534({{"DEU_IMPORTEPAGADO", pesos("0")}, {"DEU_CANCELADA", std::int16_t{0}}});
        s().GLO_UsuarioBloqueo = "ANA";
    }

    // The order typed and saved with the form's own save: the current-account and D/C rows posted by the
    // real writers; the values, withholdings, ledger rows and entry, which need books of their own, write
    // nothing. Gives the carátula it drew.
    std::int32_t grabar(const std::function<void(IEMFRMOrdenesPago&)>& valores = nullptr) {
        std::int32_t caratula = 0;
        abrir(1, [&](IEMFRMOrdenesPago& f) {
            f.imput_cuentas = 7;
            f.McboPagoa.setListIndex(f.McboPagoa.findItemData(po::pagoa::CtaCteProveedores));
            f.McboPagoa.setFocus();
            f.ftxtprimerfoco.setFocus();
            f.FintUenOrdenPago.setValue("1");
            f.FmskFechaIngreso.setText("05/03/2021");
            f.FintUenCuenta.setValue("1");
            f.FintCodigoCuenta.setValue("1004");
            f.FtxtNombreCuenta.setText("Transportes del Litoral S.A.");
            f.FtxtReferencia.setText("Fletes de marzo");
            f.McboImprime.setListIndex(f.McboImprime.findItemData(1));
            // Instalment 2 settled at 2.5: 1,500 pesos for its 600 dollars.
            f.SsprCtaCte_.setMaxRows(2);
            for (auto [c, v] : std::vector<std::pair<int, const char*>>{{1, "1"},
                                                                        {2, "1"},
                                                                        {3, "1004"},
                                                                        {4, "3"},
                                                                        {5, "FC"},
                                                                        {6, "01"},
                                                                        {7, "A"},
                                                                        {8, "2"},
                                                                        {9, "1534"},
                                                                        {15, "2"},
                                                                        {17, "H"},
                                                                        {18, "2"},
                                                                        {19, "1200"},
                                                                        {20, "600"},
                                                                        {21, "2"},
                                                                        {23, "2.5"},
                                                                        {25, "1500"}})
                f.SsprCtaCte_.setValue(1, c, v);
            std::string fecha = "20210305";
            forms::AsignarCelda(f, f.SsprCtaCte_, f.Tabla(po::subarea::CtaCte), 1, 13, true, "AAAAMMDD",
                                fecha);
            // A debit note of 150 pesos to the same account.
            f.SsprDCCtaCte.setMaxRows(2);
            for (auto [c, v] : std::vector<std::pair<int, const char*>>{
                     {2, "011004"}, {6, "ND05"}, {14, "AJUSTE"}, {15, "D"}, {16, "150"}})
                f.SsprDCCtaCte.setValue(1, c, v);
            f.FdblTotalesValoresNeto.setValue("-1650");
            po::EscritoresOrdenPago& w = f.Escritores;
            for (std::function<void()>* e :
                 {&w.SsprDCContabilidad_GrabarDetalle, &w.SsprRetenciones_GrabarDetalle, &w.GrabarAsiento})
                *e = [] {};
            if (valores)
                valores(f);
            else
                w.GenerarNroCheques = w.SsprValores_GrabarDetalle = [] {};
            EXPECT_EQ(f.GrabarForm(), ResultadoGrabacion::Grabado);
            caratula = f.NumeroCaratula;
            f.clickControl(f.SCMDSalir);
        });
        EXPECT_EQ(host().pendingAnswers(), 0u);
        return caratula;
    }
    // The stored order opened for deletion and deleted, OK at the question.
    void borrar(std::int32_t caratula) {
        abrir(
            3,
            [&](IEMFRMOrdenesPago& f) {
                host().expectMessage("Está a punto de Eliminar", ui::MsgResult::OK, "Eliminar Orden de Pago");
                EXPECT_EQ(f.GrabarForm(), ResultadoGrabacion::Grabado);
                f.clickControl(f.SCMDSalir);
            },
            nullptr, 1, caratula);
        EXPECT_EQ(host().pendingAnswers(), 0u);
    }
};
ORV_ON_BOTH_ENGINES(BajaOrdenPagoGrabada);

// Every table against the company before the save: what the deletion leaves of the order is its header
// and copy (marked deleted, the request stamps), its lines and their copies, its rate record, the numbers
// it drew and the audit rows of the save and of the deletion. The current accounts are as they were,
// but for the mark of the instalment's last change.
TEST_P(BajaOrdenPagoGrabada, TheFormsDeletionOfASavedOrderUndoesEveryCurrentAccountRow) {
    const prueba::mapeo::Tablas antes = prueba::mapeo::LeerTodas(*admin, {});
    const std::int32_t caratula = grabar();
    ASSERT_GT(caratula, 0);
    const prueba::mapeo::Tablas grabadas = prueba::mapeo::LeerTodas(*admin, {});
    // The save reached the current accounts: the payment, the difference, the note and the own movement.
    const std::set<std::string> escritas = prueba::mapeo::ColumnasDistintas(antes, grabadas);
    for (const char* t : {"IECTASCTES.*", "IECTASCTESPG.*", "IECTASCTESDC.*"})
        EXPECT_TRUE(escritas.count(t)) << t << " in " << prueba::mapeo::Lista(escritas);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTASCTES WHERE DEU_CUOTA = 2 AND DEU_IMPORTEPAGADO = 600 AND "
                     "DEU_CANCELADA = 1"),
              1);
    EXPECT_EQ(
        contar("SELECT COUNT(*) FROM IECTASCTES WHERE DEU_TIPOCONCTACTE = 'ND' AND DEU_CONCEPTOCTACTE = "
               "'05' AND DEU_NUMEROCBANTE = 57"),
        1)
        << "the note under the number the branch drew";
    EXPECT_GT(contar("SELECT COUNT(*) FROM IECTASCTES WHERE DEU_TIPOCONCTACTE = 'OP'"), 0)
        << "the order's own movement";
    borrar(caratula);
    EXPECT_EQ(
        prueba::mapeo::Lista(prueba::mapeo::ColumnasDistintas(antes, prueba::mapeo::LeerTodas(*admin, {}))),
        "AUDITORIA.*, IECARATULAS.*, IECARATULASIMPDET.*, IECTASCTES.TRA_OPERACION, "
        "IESUCURSALESNUM.SUN_VALOR, IETCOMPROBSUC.TCO_NUMEROINICIO, LST_CARATULAS.*, "
        "LST_CARATULASIMPDET.*");
    // The instalment open again with nothing paid, marked as changed; the header marked deleted on the
    // login's date; the save's audit rows kept and one of the deletion.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTASCTES WHERE DEU_CUOTA = 2 AND DEU_IMPORTEPAGADO = 0 AND "
                     "DEU_CANCELADA = 0 AND TRA_OPERACION = 'M'"),
              1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IECARATULAS WHERE CAR_CARATULA = ? AND TRA_OPERACION = 'B' AND "
                     "CAR_FECHABAJA = ?",
                     {Value(caratula), Value(db::DateTime::date(2024, 12, 1))}),
              1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM LST_CARATULAS WHERE CAR_CARATULA = ?", {Value(caratula)}), 1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IECARATULASIMPDET WHERE IMD_CARATULA = ?", {Value(caratula)}), 2);
    // The save's own row and its exchange difference's.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM AUDITORIA WHERE AUD_OPERACION = 'A'"), 2);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM AUDITORIA WHERE AUD_OPERACION = 'B' AND AUD_INFORMACION = ?",
                     {Value("OP.PR-C:" + std::to_string(caratula) + "-P:48")}),
              1);
}

// The same order paying with an own cheque of bank 7's account 123/1 (numbered from its chequebook inside
// the save) and a cheque of the portfolio handed over: the deletion takes the own cheque out of the
// register, puts the handed one back in the portfolio as it was and removes the bank movement; the value
// lines and their copies stay with the header.
class BajaOrdenPagoGrabadaValores : public BajaOrdenPagoGrabada {
  protected:
    void SetUp() override {
        BajaOrdenPagoGrabada::SetUp();
        if (IsSkipped()) return;
        admin->execute(
            "INSERT INTO IEBANCOS (BCO_CODIGO, BCO_ABREVIATURA, BCO_DENOMINACION) VALUES (7, 'GAL', "
            "'Banco de Galicia')");
        prueba::fila(*admin, "IEBANCOSCUENTA",
                     {{"BCT_CODIGOBANCO", std::int16_t{7}},
                      {"BCT_CODIGOCTACTE", "123/1"},
                      {"BCT_DENOMINACION", "Cuenta corriente"},
                      {"BCT_FECHABAJA", db::DateTime::date(1900, 1, 1)},
                      {"BCT_CAUT_FORMATO", std::int16_t{12}},
                      {"BCT_CUENTAFISICA", "CTA-BANCO"}});
        admin->execute(
            "INSERT INTO IETCOMPROBTCODIGO (TCC_TIPO, TCC_CODIGO, TCC_DENOMINACION, TCC_CLASEMOV) VALUES "
            "('FC', '12', 'CHEQUERA', NULL), ('MB', 'CHPRO', 'Cheque propio', 7)");
        prueba::fila(*admin, "IETCOMPROBSUC",
                     {{"TCO_TIPO", "FC"},
                      {"TCO_SUCURSAL", std::int16_t{12}},
                      {"TCO_LETRA", "0"},
                      {"TCO_DESCRIPCION", "CHEQUERA"},
                      {"TCO_NUMEROIMPRESO", std::int32_t{199}},
                      {"TCO_NUMEROINICIO", std::int32_t{200}},
                      {"TCO_NUMEROFINAL", std::int32_t{249}}});
        // The cheque 18-00023456 in the portfolio, received by another document.
        prueba::fila(*admin, "IEDOCUMENTOS",
                     {{"DOC_CLASEVALOR", std::int16_t{2}},
                      {"DOC_EMISOR", "18"},
                      {"DOC_NUMERODOC", "00023456"},
                      {"DOC_ORIGENDOC", std::int16_t{0}},
                      {"DOC_ESTADODOC", std::int16_t{1}},
                      {"DOC_ING_SUCURSAL", std::int16_t{1}},
                      {"DOC_ING_CARATULA", std::int32_t{140}}});
    }
    static void valores(IEMFRMOrdenesPago& f) {
        f.SsprValores.setMaxRows(3);
        for (auto [c, v] :
             std::vector<std::pair<int, const char*>>{{1, "2"},
                                                      {6, "7"},
                                                      {7, "123/1"},
                                                      {12, "0"},
                                                      {13, "1"},
                                                      {14, "0"},
                                                      {16, "Transportes"},
                                                      {21, "1"},
                                                      {22, "399.65"},
                                                      {23, "1"},
                                                      {24, "Nor. - Pro. - GALICIA -  - Cta: 123/1"},
                                                      {25, "399.65"}})
            f.SsprValores.setValue(1, c, v);
        for (auto [c, v] : std::vector<std::pair<int, const char*>>{{1, "2"},
                                                                    {5, "00023456"},
                                                                    {6, "18"},
                                                                    {13, "0"},
                                                                    {21, "1"},
                                                                    {22, "1250.35"},
                                                                    {23, "1"},
                                                                    {25, "1250.35"}})
            f.SsprValores.setValue(2, c, v);
    }
};
ORV_ON_BOTH_ENGINES(BajaOrdenPagoGrabadaValores);

TEST_P(BajaOrdenPagoGrabadaValores, TheFormsDeletionOfASavedOrderTakesBackItsValues) {
    // The handed cheque's state and exit, as one text.
    const auto entregado = [&] {
        db::RecordSet r = admin->query(
            "SELECT DOC_ESTADODOC, DOC_SAL_SUCURSAL, DOC_SAL_CARATULA, DOC_SAL_NROLINEA, DOC_SAL_FECHA, "
            "TRA_OPERACION FROM IEDOCUMENTOS WHERE DOC_EMISOR = '18'");
        std::string t;
        for (int i = 0; i < r.fieldCount(); ++i)
            t += (i ? " " : "") + (r.field(i).isNull() ? std::string("-") : r.field(i).toText());
        return t;
    };
    const prueba::mapeo::Tablas antes = prueba::mapeo::LeerTodas(*admin, {});
    const std::int32_t caratula = grabar(valores);
    ASSERT_GT(caratula, 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IEDOCUMENTOS WHERE DOC_EMISOR = '7' AND DOC_NUMERODOC = '200' AND "
                     "DOC_ORIGENDOC = 1"),
              1)
        << "the own cheque numbered from its chequebook";
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IEBANCOSCTACTE"), 1);
    EXPECT_EQ(entregado(), "5 1 " + std::to_string(caratula) + " 2 05/03/2021 M") << "handed over";
    borrar(caratula);
    // Besides what the order without values leaves: its value lines and their copies, and the handed
    // cheque back in the portfolio with its exit group emptied (zeros, no date) and the move's stamp:
    // the register keeps no exit of before, the cheque is as the portfolio holds one never handed over.
    EXPECT_EQ(
        prueba::mapeo::Lista(prueba::mapeo::ColumnasDistintas(antes, prueba::mapeo::LeerTodas(*admin, {}))),
        "AUDITORIA.*, IECARATULAS.*, IECARATULASIMPDET.*, IECARATULASVAL.*, IECTASCTES.TRA_OPERACION, "
        "IEDOCUMENTOS.DOC_SAL_CARATULA, IEDOCUMENTOS.DOC_SAL_NROLINEA, IEDOCUMENTOS.DOC_SAL_SUCURSAL, "
        "IEDOCUMENTOS.TRA_OPERACION, IEDOCUMENTOS.TRA_SUCURSAL, IESUCURSALESNUM.SUN_VALOR, "
        "IETCOMPROBSUC.TCO_NUMEROINICIO, LST_CARATULAS.*, LST_CARATULASIMPDET.*, LST_CARATULASVAL.*");
    EXPECT_EQ(entregado(), "1 0 0 0 - M");
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IECARATULASVAL WHERE VAL_CARATULA = ?", {Value(caratula)}), 2);
}

// The same order under option 40, its row from the request 2-9 and an advance of 300.45 paid on account
// from the request 2-10: the deletion reads both back from the stored order (the row's line; the header's
// request on account, which the loader reads only where the header holds an advance) and makes them
// payable again.
class BajaOrdenPagoGrabadaPedidos : public BajaOrdenPagoGrabada {
  protected:
    void SetUp() override {
        BajaOrdenPagoGrabada::SetUp();
        if (IsSkipped()) return;
        prueba::opcion(*admin, 1, 40, "1");
        for (std::int32_t numero : {9, 10})
            caratula(2, numero, {{"CAR_TIPCONCTACTE", "PO"}, {"CAR_IMPUTCTACTE", std::int16_t{3}}});
    }
    static void pedidos(IEMFRMOrdenesPago& f) {
        for (auto [c, v] : std::vector<std::pair<int, const char*>>{{35, "2"}, {36, "9"}, {37, "1534"}})
            f.SsprCtaCte_.setValue(1, c, v);
        f.CodigoUenPopASaldo_ = 2;
        f.NumeroCaratulaPopASaldo_ = 10;
        f.FdblPagoAnticipado.setValue("300.45");
        f.Escritores.GenerarNroCheques = f.Escritores.SsprValores_GrabarDetalle = [] {};
    }
    // A request's state and the order that paid it: "state branch carátula".
    std::string pedido(std::int32_t numero) {
        db::RecordSet r = admin->query(
            "SELECT CAR_IMPUTCTACTE, CAR_SUCURSALPAGO, CAR_CARATULAPAGO FROM IECARATULAS WHERE CAR_SUCURSAL "
            "= 2 AND CAR_CARATULA = ?",
            {Value(numero)});
        std::string t;
        for (int i = 0; i < r.fieldCount(); ++i)
            t += (i ? " " : "") + (r.field(i).isNull() ? std::string("-") : r.field(i).toText());
        return t;
    }
};
ORV_ON_BOTH_ENGINES(BajaOrdenPagoGrabadaPedidos);

TEST_P(BajaOrdenPagoGrabadaPedidos, TheFormsDeletionOfASavedOrderMakesItsRequestsPayableAgain) {
    const prueba::mapeo::Tablas antes = prueba::mapeo::LeerTodas(*admin, {});
    const std::int32_t caratula = grabar(pedidos);
    ASSERT_GT(caratula, 0);
    const std::string pagados = "5 1 " + std::to_string(caratula);
    ASSERT_EQ(pedido(9), pagados);
    ASSERT_EQ(pedido(10), pagados);
    borrar(caratula);
    // Both payable again with no paying order (stored 0 where the open request held none) and the
    // installation's stamp; the rest as the order without requests leaves it.
    EXPECT_EQ(pedido(9), "3 0 0");
    EXPECT_EQ(pedido(10), "3 0 0");
    EXPECT_EQ(
        prueba::mapeo::Lista(prueba::mapeo::ColumnasDistintas(antes, prueba::mapeo::LeerTodas(*admin, {}))),
        "AUDITORIA.*, IECARATULAS.*, IECARATULAS.CAR_CARATULAPAGO, IECARATULAS.CAR_SUCURSALPAGO, "
        "IECARATULAS.TRA_OPERACION, IECARATULAS.TRA_SUCURSAL, IECARATULASIMPDET.*, IECTASCTES.TRA_OPERACION, "
        "IESUCURSALESNUM.SUN_VALOR, IETCOMPROBSUC.TCO_NUMEROINICIO, LST_CARATULAS.*, LST_CARATULASIMPDET.*");
}

}  // namespace
