// The payment order on the demo: the stored order named, shown, printed and exported, new ones typed
// through each tab, saved with their entries and deleted.
#include "accounting/Registro.h"
#include "accounting/journal_entry/MFRMNovedadesasientos.h"
#include "accounts/email/MOD_Emails.h"
#include "accounts/selection/IEMFRMSelComTerceros.h"
#include "accounts/selection/SeleccionCtaCte.h"
#include "app/demo/EmpresaDemo.h"
#include "documents/GrillaRetenciones.h"
#include "forms/Libreria.h"
#include "forms/ValorControl.h"
#include "platform/os/Files.h"
#include "platform/os/Text.h"
#include "platform/ui/TestHost.h"
#include "reports/MFRMCrystalReportViewer.h"
#include "tests/app/OrdenPagoDemo.h"
#include "tests/app/demo/Demo.h"
#include "tests/app/demo/DemoCopiada.h"
#include "tests/app/demo/DocumentosDemo.h"
#include "tests/support/Aperturas.h"
#include "treasury/library/Lectura.h"
#include "treasury/library/TablasReferencia.h"
#include "treasury/library/value_lines/MFRMCompBancario.h"
#include "treasury/payment_order/IEMFRMOrdenesPago.h"
#include "treasury/payment_order/Registro.h"
#include "vouchers/received/MFRMFacturaVarios.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <sstream>
#include <sys/stat.h>
#include <utility>
#include <vector>

namespace {

using namespace pruebademo;

// The stored payment order: its carátula of class 18 with the voucher type's codes, its movement on the
// carrier's account naming it (the analytic query opens it from there) and its journal entry naming it
// too (the entry's source document).
TEST_F(Demo, TheStoredPaymentOrderIsNamedByItsMovementAndItsEntry) {
    ASSERT_TRUE(prueba::DemoCopiada(demo(), carpeta_ / "bin").creada);
    auto c = abrirEmpresa();
    EXPECT_EQ(
        c->scalar("SELECT COUNT(*) FROM IETCOMPROBTCODIGO WHERE TCC_TIPO = 'OP' AND TCC_CODIGO IN ('PR', "
                  "'AC', 'TR', 'PT', 'VA')")
            .toInt32(),
        5);
    EXPECT_EQ(c->scalar("SELECT COUNT(*) FROM IETCOMPROBSUC WHERE TCO_TIPO = 'OP'").toInt32(), 2);
    EXPECT_EQ(c->scalar("SELECT CAR_CLASEMOV FROM IECARATULAS WHERE CAR_SUCURSAL = 1 AND CAR_CARATULA = 50")
                  .toInt32(),
              18);
    EXPECT_EQ(c->scalar("SELECT COUNT(*) FROM IECTASCTES WHERE DEU_CODIGOMAE = 1004 AND DEU_SUCURSAL = 1 AND "
                        "DEU_CARATULA = 50")
                  .toInt32(),
              1);
    EXPECT_EQ(
        c->scalar("SELECT COUNT(*) FROM IECTBASIENTO A INNER JOIN IECARATULAS C ON C.CAR_SUCURSAL = "
                  "A.ASE_SUCURSAL AND C.CAR_ASIENTOINGRESO = A.ASE_NUMEROASIENTOINT WHERE C.CAR_CARATULA = "
                  "50 AND A.ASE_CARATULA = 50 AND A.ASE_CLASEMOV = 18")
            .toInt32(),
        1);
}

// A new payment order to the carrier 1-1004 paying its open freight invoice computes its withholdings
// on the demo: IIBB at group 23's 5.75 % of the invoice's base, and a row for its income-tax concept
// (below the concept's minimum, nothing withheld), without a message.
TEST_F(Demo, ANewPaymentOrderComputesItsWithholdingsOnTheDemo) {
    enSesion([&](ui::TestHost& host, data::Session& s) {
        treasury::payment_order::RegistrarFormularios();
        forms::Libreria libreria(host);
        forms::InicializarLibreria(libreria, s.GLO_Usuario, s.GLO_Conexion);
        s.GLO_OperadorGrupo = 1;
        s.GLO_OperadorCodigo = 1;
        host.onModal("IEMFRMOrdenesPago", [&](ui::Form& f) {
            auto& o = dynamic_cast<treasury::payment_order::IEMFRMOrdenesPago&>(f);
            o.ScmdAgregarRetencion.setFocus();
            ASSERT_FALSE(s.conexion->query("SELECT 1 FROM IECTASCTES WHERE DEU_NUMEROCBANTE = 15951").eof());
            ordenpagodemo::PagarFacturaDemo(o, s);
            o.CalcularRetenciones();
            EXPECT_FALSE(o.RetencionesFallidas);
            std::vector<std::string> filas;
            for (int fila = 1; fila <= o.SsprRetenciones.maxRows(); ++fila)
                filas.push_back(o.SsprRetenciones.value(fila, 2) + " " + o.SsprRetenciones.value(fila, 11));
            EXPECT_EQ(filas, (std::vector<std::string>{"RB 23", "RJ 94"}));
            EXPECT_EQ(db::Currency::parse(o.SsprRetenciones.value(1, 13)), db::Currency::parse("2875"));
            EXPECT_EQ(db::Currency::parse(o.SsprRetenciones.value(2, 13)), db::Currency::parse("0"));
            o.clickControl(o.SCMDSalir);
        });
        forms::Apertura a{s, "IEMFRMOrdenesPago"};
        a.propiedades = {{"Action", db::Value::byte(1)}, {"primeractivacion", db::Value(true)}};
        EXPECT_TRUE(forms::AbrirFormulario(a));
        EXPECT_TRUE(host.messages().empty());
    });
}

// A payment order typed on the demo as a new user does it: to the carrier 1-1004 for 100 in cash, saved
// with "Grabar" under the branch's next numbers, then deleted in the deletion mode after its question.
TEST_F(Demo, APaymentOrderIsSavedAndDeletedOnTheDemo) {
    enSesion([&](ui::TestHost& host, data::Session& s) {
        treasury::payment_order::RegistrarFormularios();
        forms::Libreria libreria(host);
        forms::InicializarLibreria(libreria, s.GLO_Usuario, s.GLO_Conexion);
        namespace op = treasury::payment_order;
        std::int32_t caratula = 0;
        std::string orden;
        // The demo's stored orders have their audit rows already: the save and the deletion add theirs.
        const auto auditadas = [&s] {
            return s.conexion->scalar("SELECT COUNT(*) FROM AUDITORIA WHERE AUD_TABLA = 'Orden de Pago'")
                .toInt32();
        };
        const int antes = auditadas();
        host.onModal("IEMFRMOrdenesPago", [&](ui::Form& f) {
            auto& o = dynamic_cast<op::IEMFRMOrdenesPago&>(f);
            if (o.Action == 3) {
                host.expectMessage("Está a punto de Eliminar la siguiente Orden de Pago.\r\n" + orden,
                                   ui::MsgResult::OK, "Eliminar Orden de Pago");
                o.clickControl(o.SCMDGrabar);
                if (o.isVisible()) o.clickControl(o.SCMDSalir);
                return;
            }
            ordenAlTransportista(o, "Orden de prueba");
            ASSERT_EQ(o.SCMDGrabar.caption(), "Grabar");
            anticipar(o, host, "100");
            grabarOrdenDeCien(o, caratula, orden);
        });
        forms::Apertura a{s, "IEMFRMOrdenesPago"};
        a.propiedades = {{"Action", db::Value::byte(1)}, {"primeractivacion", db::Value(true)}};
        EXPECT_TRUE(forms::AbrirFormulario(a));
        for (const std::string& m : otrasCajas(host)) ADD_FAILURE() << m;
        db::RecordSet car = s.conexion->query(
            "SELECT * FROM IECARATULAS WHERE CAR_SUCURSAL = 1 AND CAR_REFERENCIA = 'Orden de prueba'");
        ASSERT_FALSE(car.eof());
        EXPECT_EQ(car["CAR_CARATULA"].toInt32(), caratula);
        EXPECT_EQ(car["CAR_NROEXTERNO"].toText(), orden);
        EXPECT_EQ(car["CAR_CODIGOENTIDAD"].toText(), "000010000001004");
        EXPECT_GT(std::atol(orden.c_str()), 1) << "after the stored order 1";
        const auto [debe, haber] = ladosAsiento(s, 1, car["CAR_ASIENTOINGRESO"].toInt32());
        EXPECT_EQ(debe, *db::Currency::parse("100")) << "the advance to the carrier's account";
        EXPECT_EQ(haber, debe);

        forms::Apertura baja{s, "IEMFRMOrdenesPago"};
        baja.propiedades = {{"Action", db::Value::byte(3)},
                            {"primeractivacion", db::Value(true)},
                            {"GI_Cla_CAR_SUCURSAL", db::Value(std::int16_t{1})},
                            {"GL_Cla_CAR_CARATULA", db::Value(caratula)}};
        EXPECT_TRUE(forms::AbrirFormulario(baja));
        EXPECT_EQ(host.pendingAnswers(), 0u);
        const db::Value fecha = s.conexion->scalar(
            "SELECT CAR_FECHABAJA FROM IECARATULAS WHERE CAR_SUCURSAL = 1 AND CAR_CARATULA = ?",
            {db::Value(caratula)});
        EXPECT_EQ(fecha.toDate().yyyymmdd(), s.GLO_FechaResto.yyyymmdd());
        EXPECT_EQ(auditadas(), antes + 2);
    });
}

// An order paid in cash with no invoice and no advance, its totals set by hand, leaves its entry with
// credits only: the save is refused with the order's error box naming the unbalanced totals, and
// nothing of the order is stored.
TEST_F(Demo, AnOrderWhoseEntryDoesNotBalanceIsRefusedOnTheDemo) {
    enSesion([&](ui::TestHost& host, data::Session& s) {
        treasury::payment_order::RegistrarFormularios();
        forms::Libreria libreria(host);
        forms::InicializarLibreria(libreria, s.GLO_Usuario, s.GLO_Conexion);
        const auto contar = [&](const char* sql) { return s.conexion->scalar(sql).toInt32(); };
        const std::int32_t caratulas = contar("SELECT COUNT(*) FROM IECARATULAS"),
                           asientos = contar("SELECT COUNT(*) FROM IECTBASIENTO");
        host.onModal("IEMFRMOrdenesPago", [&](ui::Form& f) {
            auto& o = dynamic_cast<treasury::payment_order::IEMFRMOrdenesPago&>(f);
            ordenAlTransportista(o, "Orden sin deuda");
            host.expectMessage("El Total Debe distinto al Haber (Debe 0, Haber 100)", ui::MsgResult::OK);
            host.expectMessage("IEMFRMOrdenesPago_GrabarForm_Numero: ", ui::MsgResult::OK);
            pagarEnEfectivo(o, "100");
            balancearEnCien(o);
            o.clickControl(o.SCMDGrabar);
            EXPECT_EQ(o.FtxtReferencia.text(), "Orden sin deuda") << "the form keeps what was typed";
            o.clickControl(o.SCMDSalir);
        });
        forms::Apertura a{s, "IEMFRMOrdenesPago"};
        a.propiedades = {{"Action", db::Value::byte(1)}, {"primeractivacion", db::Value(true)}};
        EXPECT_TRUE(forms::AbrirFormulario(a));
        EXPECT_EQ(host.pendingAnswers(), 0u);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM IECARATULAS"), caratulas);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTBASIENTO"), asientos);
    });
}

// A payment order typed on the demo as a new user does it pays the carrier's freight invoice CT FACPR A
// 3-16044 whole by hand and links itself to the quality purchase order 1-1 the invoice was linked to;
// deleted in the deletion mode (it has no caller in this program), its payment and its link are gone and
// the carrier's debts, as the analytic query lists them, are as they were.
TEST_F(Demo, APaymentOrderLinkedToAPurchaseOrderIsSavedAndDeletedOnTheDemo) {
    enSesion([&](ui::TestHost& host, data::Session& s) {
        treasury::payment_order::RegistrarFormularios();
        forms::Libreria libreria(host);
        forms::InicializarLibreria(libreria, s.GLO_Usuario, s.GLO_Conexion);
        namespace op = treasury::payment_order;
        const auto deudas = [&] {
            std::string t;
            for (db::RecordSet d =
                     treasury::conexionLectura(s).query("SELECT DEU_TIPOCONCTACTE, DEU_NUMEROCBANTE, "
                                                        "DEU_CUOTA, DEU_IMPORTEPAGADO, DEU_CANCELADA FROM "
                                                        "IECTASCTES WHERE DEU_CODIGOUEN = 1 AND "
                                                        "DEU_CODIGOMAE = 1004 ORDER BY DEU_TIPOCONCTACTE, "
                                                        "DEU_NUMEROCBANTE, DEU_CUOTA");
                 !d.eof(); d.moveNext())
                t += d["DEU_TIPOCONCTACTE"].toText() + d["DEU_NUMEROCBANTE"].toText() + "/" +
                     d["DEU_CUOTA"].toText() + " " + d["DEU_IMPORTEPAGADO"].toCurrency().toString() + " " +
                     d["DEU_CANCELADA"].toText() + "; ";
            return t;
        };
        const auto vinculos = [&] {
            return s.conexion
                ->scalar(
                    "SELECT COUNT(*) FROM APLICACIONCOMPROBANTES WHERE ACP_TIPOAPLICACION = 4 AND "
                    "ACP_COMPROBANTE1TIPO = 'OP' AND ACP_COMPROBANTE2NUMERO = 1")
                .toInt32();
        };
        const std::string antes = deudas();
        db::RecordSet d = s.conexion->query(
            "SELECT * FROM IECTASCTES WHERE DEU_CODIGOMAE = 1004 AND DEU_TIPOCONCTACTE = 'CT' AND "
            "DEU_NUMEROCBANTE = 16044");
        ASSERT_FALSE(d.eof());
        std::int32_t caratula = 0;
        std::string orden;
        host.onModal("IEMFRMOrdenesPago", [&](ui::Form& f) {
            auto& o = dynamic_cast<op::IEMFRMOrdenesPago&>(f);
            if (o.Action == 3) {
                host.expectMessage("Está a punto de Eliminar la siguiente Orden de Pago.\r\n" + orden,
                                   ui::MsgResult::OK, "Eliminar Orden de Pago");
                o.clickControl(o.SCMDGrabar);
                if (o.isVisible()) o.clickControl(o.SCMDSalir);
                return;
            }
            ordenAlTransportista(o, "Orden con orden de compra");
            ASSERT_EQ(o.SCMDGrabar.caption(), "Grabar");
            // The user goes to the "Cta. Cte." tab to type the row.
            o.StabSolapas.userSelectTab(op::solapa::CtaCte - 1);
            ui::Grid& g = o.SsprCtaCte_;
            g.setMaxRows(1);
            const std::pair<int, std::string> celdas[] = {
                {1, "1"},      {2, "1"},      {3, "1004"},  {4, "100"}, {5, "CT"},     {6, "FACPR"},
                {7, "A"},      {8, "3"},      {9, "16044"}, {15, "1"},  {17, "H"},     {18, "1"},
                {19, "80000"}, {20, "80000"}, {21, "1"},    {23, "1"},  {24, "80000"}, {25, "80000"}};
            for (const auto& [c, v] : celdas) g.setValue(1, c, v);
            std::string fecha = d["DEU_FECHACBANTE"].toDate().yyyymmdd();
            forms::AsignarCelda(o, g, o.Tabla(op::subarea::CtaCte), 1, 13, true, "AAAAMMDD", fecha);
            // The tab's totals as the row's entry leaves them.
            o.LlenarSolapa(op::solapa::CtaCte);
            // Paid with 80,000 of values: the cash row its entry posts.
            pagarEnEfectivo(o, "80000");
            o.FdblValoresTotal.setValue("-80000");
            o.FdblTotalesValoresNeto.setValue("-80000");
            o.FdblTotalesGenNeto.setValue("0");
            o.McboImprime.setListIndex(o.McboImprime.findItemData(1));
            // Back from the tab, "Aceptar" shows the totals first, then "Grabar" saves.
            if (o.SCMDGrabar.caption() != "Grabar") o.clickControl(o.SCMDGrabar);
            ASSERT_EQ(o.SCMDGrabar.caption(), "Grabar");
            o.clickControl(o.SCMDGrabar);
            caratula = o.NumeroCaratula;
            orden = std::to_string(o.NumeroOrdenPago);
            o.clickControl(o.SCMDSalir);
        });
        forms::Apertura a{s, "IEMFRMOrdenesPago"};
        // The caller's masks open the current account's tabs.
        a.propiedades = {{"Action", db::Value::byte(1)},
                         {"primeractivacion", db::Value(true)},
                         {"imput_cuentas", db::Value(std::int32_t{7})}};
        EXPECT_TRUE(forms::AbrirFormulario(a));
        for (const auto& m : host.messages()) ADD_FAILURE() << m.box.text;
        ASSERT_GT(caratula, 0);
        EXPECT_EQ(s.conexion
                      ->scalar("SELECT COUNT(*) FROM IECARATULASIMPDET WHERE IMD_CARATULA = ? AND "
                               "IMD_TIPOCONCTACTE = 'CT'",
                               {db::Value(caratula)})
                      .toInt32(),
                  1);
        EXPECT_EQ(vinculos(), 1);
        EXPECT_EQ(
            s.conexion
                ->scalar(
                    "SELECT ACP_COMPROBANTE1NUMERO FROM APLICACIONCOMPROBANTES WHERE ACP_TIPOAPLICACION = 4")
                .toInt32(),
            caratula);
        EXPECT_NE(deudas(), antes);

        forms::Apertura baja{s, "IEMFRMOrdenesPago"};
        baja.propiedades = {{"Action", db::Value::byte(3)},
                            {"primeractivacion", db::Value(true)},
                            {"GI_Cla_CAR_SUCURSAL", db::Value(std::int16_t{1})},
                            {"GL_Cla_CAR_CARATULA", db::Value(caratula)}};
        EXPECT_TRUE(forms::AbrirFormulario(baja));
        EXPECT_EQ(host.pendingAnswers(), 0u);
        EXPECT_EQ(vinculos(), 0);
        EXPECT_EQ(deudas(), antes);
        EXPECT_EQ(
            s.conexion
                ->scalar("SELECT COUNT(*) FROM IECTASCTESPG WHERE PAG_CARATULA = ?", {db::Value(caratula)})
                .toInt32(),
            0);
    });
}

// A payment order typed on the demo pays the carrier's dollar invoice CT FACPR 3-15902 (1,200 dollars at
// 1,040) whole at 1,100: its applied payment, the instalment paid and a difference of 72,000 pesos on
// "D", and "Detalle de Pagos Aplicados" lists the order.
TEST_F(Demo, APaymentOrderPaysADollarInvoiceAtANewRateOnTheDemo) {
    enSesion([&](ui::TestHost& host, data::Session& s) {
        treasury::payment_order::RegistrarFormularios();
        forms::Libreria libreria(host);
        forms::InicializarLibreria(libreria, s.GLO_Usuario, s.GLO_Conexion);
        namespace op = treasury::payment_order;
        const char* factura =
            "SELECT * FROM IECTASCTES WHERE DEU_CODIGOMAE = 1004 AND DEU_TIPOCONCTACTE = 'CT' AND "
            "DEU_NUMEROCBANTE = 15902";
        db::RecordSet d = s.conexion->query(factura);
        ASSERT_FALSE(d.eof());
        std::int32_t caratula = 0;
        std::string orden;
        host.onModal("IEMFRMOrdenesPago", [&](ui::Form& f) {
            auto& o = dynamic_cast<op::IEMFRMOrdenesPago&>(f);
            ordenAlTransportista(o, "Orden en dólares");
            ASSERT_EQ(o.SCMDGrabar.caption(), "Grabar");
            ui::Grid& g = o.SsprCtaCte_;
            g.setMaxRows(1);
            const std::pair<int, std::string> celdas[] = {
                {1, "1"},        {2, "1"},     {3, "1004"},  {4, "3"},     {5, "CT"},       {6, "FACPR"},
                {7, "A"},        {8, "3"},     {9, "15902"}, {15, "1"},    {17, "H"},       {18, "2"},
                {19, "1248000"}, {20, "1200"}, {21, "1040"}, {23, "1100"}, {24, "1320000"}, {25, "1320000"}};
            for (const auto& [c, v] : celdas) g.setValue(1, c, v);
            std::string fecha = d["DEU_FECHACBANTE"].toDate().yyyymmdd();
            forms::AsignarCelda(o, g, o.Tabla(op::subarea::CtaCte), 1, 13, true, "AAAAMMDD", fecha);
            grabarOrdenDeCien(o, caratula, orden);
        });
        forms::Apertura a{s, "IEMFRMOrdenesPago"};
        // The caller's masks open the current account's tabs.
        a.propiedades = {{"Action", db::Value::byte(1)},
                         {"primeractivacion", db::Value(true)},
                         {"imput_cuentas", db::Value(std::int32_t{7})}};
        EXPECT_TRUE(forms::AbrirFormulario(a));
        for (const auto& m : host.messages()) ADD_FAILURE() << m.box.text;
        ASSERT_GT(caratula, 0);
        db::RecordSet pago = s.conexion->query(
            "SELECT * FROM IECTASCTESPG WHERE PAG_NUMEROCBANTE = 15902 AND PAG_CARATULA = ?",
            {db::Value(caratula)});
        ASSERT_FALSE(pago.eof());
        EXPECT_EQ(pago["PAG_IMPORTEMONEDA"].toCurrency(), *db::Currency::parse("1200"));
        EXPECT_EQ(pago["PAG_IMPORTELOCAL"].toCurrency(), *db::Currency::parse("1320000"));
        db::RecordSet cuota = treasury::conexionLectura(s).query(factura);
        ASSERT_FALSE(cuota.eof());
        EXPECT_EQ(cuota["DEU_IMPORTEPAGADO"].toCurrency(), *db::Currency::parse("1200"));
        EXPECT_EQ(cuota["DEU_CANCELADA"].toInt32(), 1);
        db::RecordSet dif = s.conexion->query(
            "SELECT * FROM IECTASCTESDC WHERE DDC_NUMEROCBANTE = 15902 AND DDC_CARATULA = ?",
            {db::Value(caratula)});
        ASSERT_FALSE(dif.eof());
        EXPECT_EQ(dif["DDC_AFECTACION"].toText(), "D");
        EXPECT_EQ(dif["DDC_IMPORTEFINAL"].toCurrency(), *db::Currency::parse("72000"));
        EXPECT_EQ(pagosAplicados(s, cuota), (std::vector<std::string>{"P-1-" + orden}));
    });
}

// A payment on account of 500,000 to the supplier 1-960 with "Antiguedad" ticked, typed and saved on the
// demo as a new user does it: the oldest invoice 8-301 is paid whole, the dollar one 8-302 takes the rest
// at today's rate, the youngest 8-303 stays open; the analytic query lists the order's payments.
TEST_F(Demo, APaymentOnAccountPaysTheOldestInvoicesFirstOnTheDemo) {
    enSesion([&](ui::TestHost& host, data::Session& s) {
        treasury::payment_order::RegistrarFormularios();
        forms::Libreria libreria(host);
        forms::InicializarLibreria(libreria, s.GLO_Usuario, s.GLO_Conexion);
        namespace op = treasury::payment_order;
        std::int32_t caratula = 0;
        std::string orden;
        host.onModal("IEMFRMOrdenesPago", [&](ui::Form& f) {
            auto& o = dynamic_cast<op::IEMFRMOrdenesPago&>(f);
            o.McboPagoa.setListIndex(o.McboPagoa.findItemData(op::pagoa::CtaCteProveedores));
            o.ftxtprimerfoco.setFocus();
            o.McboPagoa_LostFocus();
            o.FintUenCuenta.setValue("1");
            o.FintCodigoCuenta.setValue("960");
            o.FintCodigoCuenta_LostFocus();
            o.FtxtReferencia.setText("Pago a cuenta por antiguedad");
            o.FdblPagoAnticipado.setValue("500000");
            o.Schkimpantiguedad.setValue(true);
            o.clickControl(o.SCMDGrabar);
            ASSERT_EQ(o.SCMDGrabar.caption(), "Grabar");
            o.FdblTotalesDCCtaCteCredito.setValue("500000");
            // Paid in cash: the row its entry posts against the invoices it pays.
            pagarEnEfectivo(o, "500000");
            o.FdblValoresTotal.setValue("-500000");
            o.FdblTotalesValoresNeto.setValue("-500000");
            o.FdblTotalesGenNeto.setValue("0");
            o.McboImprime.setListIndex(o.McboImprime.findItemData(1));
            o.clickControl(o.SCMDGrabar);
            caratula = o.NumeroCaratula;
            orden = std::to_string(o.NumeroOrdenPago);
            o.clickControl(o.SCMDSalir);
        });
        forms::Apertura a{s, "IEMFRMOrdenesPago"};
        a.propiedades = {{"Action", db::Value::byte(1)}, {"primeractivacion", db::Value(true)}};
        EXPECT_TRUE(forms::AbrirFormulario(a));
        for (const auto& m : host.messages()) ADD_FAILURE() << m.box.text;
        ASSERT_GT(caratula, 0);
        const auto factura = [&](std::int32_t numero) {
            return treasury::conexionLectura(s).query(
                "SELECT * FROM IECTASCTES WHERE DEU_CODIGOMAE = 960 AND DEU_NUMEROCBANTE = ?",
                {db::Value(numero)});
        };
        db::RecordSet primera = factura(301), dolares = factura(302), ultima = factura(303);
        ASSERT_FALSE(primera.eof());
        ASSERT_FALSE(dolares.eof());
        ASSERT_FALSE(ultima.eof());
        const auto pagado = [&](std::int32_t numero, const char* columna) {
            return s.conexion
                ->scalar(std::string("SELECT ") + columna +
                             " FROM IECTASCTESPG WHERE PAG_CODIGOMAE = 960 AND PAG_NUMEROCBANTE = ? AND "
                             "PAG_CARATULA = ?",
                         {db::Value(numero), db::Value(caratula)})
                .toCurrency();
        };
        EXPECT_EQ(pagado(301, "PAG_IMPORTELOCAL"), *db::Currency::parse("150000"));
        EXPECT_EQ(pagado(302, "PAG_IMPORTELOCAL"), *db::Currency::parse("350000"));
        EXPECT_EQ(primera["DEU_CANCELADA"].toInt32(), 1);
        EXPECT_EQ(dolares["DEU_IMPORTEPAGADO"].toCurrency(), pagado(302, "PAG_IMPORTEMONEDA"));
        EXPECT_EQ(dolares["DEU_CANCELADA"].toInt32(), 0);
        EXPECT_EQ(ultima["DEU_IMPORTEPAGADO"].toCurrency(), db::Currency{});
        EXPECT_EQ(pagosAplicados(s, primera), (std::vector<std::string>{"P-1-" + orden}));
        EXPECT_EQ(pagosAplicados(s, dolares), (std::vector<std::string>{"P-1-" + orden}));
        EXPECT_TRUE(pagosAplicados(s, ultima).empty());
        // The order's own movement stands for the two currencies it applied.
        EXPECT_EQ(
            s.conexion
                ->scalar("SELECT COUNT(*) FROM IECTASCTES WHERE DEU_CODIGOMAE = 960 AND DEU_TIPOCONCTACTE = "
                         "'OP' AND DEU_CARATULA = ?",
                         {db::Value(caratula)})
                .toInt32(),
            2);
    });
}

// A payment order to the carrier 1-1004 paid with an own cheque of Banco Nación 4417/21 left without a
// number, the portfolio's cheque 7-00012345 and an income-tax withholding, saved on the demo: the cheque
// takes the chequebook's next number (10015, after the stored canje's) and goes out with its bank movement,
// the portfolio's goes out, and the withholding gets its certificate.
TEST_F(Demo, APaymentOrderWithChequesAndAWithholdingIsSavedOnTheDemo) {
    enSesion([&](ui::TestHost& host, data::Session& s) {
        treasury::payment_order::RegistrarFormularios();
        forms::Libreria libreria(host);
        forms::InicializarLibreria(libreria, s.GLO_Usuario, s.GLO_Conexion);
        namespace op = treasury::payment_order;
        std::int32_t caratula = 0;
        host.onModal("IEMFRMOrdenesPago", [&](ui::Form& f) {
            auto& o = dynamic_cast<op::IEMFRMOrdenesPago&>(f);
            ordenAlTransportista(o, "Orden con cheques");
            ASSERT_EQ(o.SCMDGrabar.caption(), "Grabar");
            pruebademo::chequesYRetencionAlTransportista(o, host);
            o.ImprimirChequesPropios = [] {};
            o.clickControl(o.SCMDGrabar);
            caratula = o.NumeroCaratula;
            EXPECT_EQ(o.FtxtReferencia.text(), "") << "saved";
            o.clickControl(o.SCMDSalir);
        });
        forms::Apertura a{s, "IEMFRMOrdenesPago"};
        a.propiedades = {{"Action", db::Value::byte(1)}, {"primeractivacion", db::Value(true)}};
        EXPECT_TRUE(forms::AbrirFormulario(a));
        for (const std::string& m : otrasCajas(host)) ADD_FAILURE() << m;
        ASSERT_GT(caratula, 0);
        const auto salida = [&](const char* banco, const char* numero) {
            db::RecordSet d = s.conexion->query(
                "SELECT DOC_ESTADODOC, DOC_SAL_CARATULA FROM IEDOCUMENTOS WHERE DOC_CLASEVALOR = 2 AND "
                "DOC_EMISOR "
                "= ? AND DOC_NUMERODOC = ?",
                {db::Value(banco), db::Value(numero)});
            return d.eof() ? std::string("-") : d.field(0).toText() + "/" + d.field(1).toText();
        };
        EXPECT_EQ(salida("11", "10015"), "5/" + std::to_string(caratula));
        EXPECT_EQ(salida("7", "00012345"), "5/" + std::to_string(caratula));
        EXPECT_EQ(s.conexion
                      ->scalar("SELECT COUNT(*) FROM IEBANCOSCTACTE WHERE DEU_CODIGOBANCO = 11 AND "
                               "DEU_CONCEPTOCTACTE = 'CHPRO' AND DEU_CLAVEMOVIMIENTO = '10015'")
                      .toInt32(),
                  1);
        EXPECT_EQ(
            s.conexion
                ->scalar(
                    "SELECT COUNT(*) FROM IETIPOSENTRETEN WHERE PRR_CARATULA = ? AND PRR_NROCERTIFICADO > 0",
                    {db::Value(caratula)})
                .toInt32(),
            1);
    });
}

// A payment order typed on the demo as a new user does it pays the carrier's open freight invoice 3-15951
// with its gross-income withholding and the rest in cash: saved, its journal entry on the payment orders'
// model balances and reads back in the entry viewer, and the journal-entry window's "Comprobante" opens
// the order.
TEST_F(Demo, APaymentOrdersEntryBalancesAndOpensTheOrderOnTheDemo) {
    enSesion([&](ui::TestHost& host, data::Session& s) {
        treasury::payment_order::RegistrarFormularios();
        accounting::RegistrarFormularios();
        forms::Libreria libreria(host);
        forms::InicializarLibreria(libreria, s.GLO_Usuario, s.GLO_Conexion);
        namespace op = treasury::payment_order;
        std::int32_t caratula = 0, abierta = 0;
        host.onModal("IEMFRMOrdenesPago", [&](ui::Form& f) {
            auto& o = dynamic_cast<op::IEMFRMOrdenesPago&>(f);
            if (o.Action == 4) {
                abierta = o.GL_Cla_CAR_CARATULA;
                o.clickControl(o.SCMDSalir);
                return;
            }
            ordenAlTransportista(o, "Orden con asiento");
            ASSERT_EQ(o.SCMDGrabar.caption(), "Grabar");
            ordenpagodemo::PagarFacturaDemo(o, s);
            o.SsprCtaCte_.setValue(1, 24, "60500");  // its debt in pesos, as the selection leaves it
            o.CalcularRetenciones();
            ASSERT_EQ(db::Currency::parse(o.SsprRetenciones.value(1, 13)), db::Currency::parse("2875"));
            ui::Grid& v = o.SsprValores;
            v.setMaxRows(1);
            for (const auto& [c, t] : std::vector<std::pair<int, std::string>>{
                     {1, "1"}, {21, "1"}, {22, "57625"}, {23, "1"}, {25, "57625"}})
                v.setValue(1, c, t);
            o.FdblValoresTotal.setValue("-57625");
            o.FdblTotalesValoresNeto.setValue("-57625");
            o.FdblTotalesRetencionesNeto.setValue("-2875");
            o.FdblTotalesGenNeto.setValue("0");
            o.McboImprime.setListIndex(o.McboImprime.findItemData(1));
            o.clickControl(o.SCMDGrabar);
            caratula = o.NumeroCaratula;
            EXPECT_EQ(o.FtxtReferencia.text(), "") << "saved";
            o.clickControl(o.SCMDSalir);
        });
        forms::Apertura a{s, "IEMFRMOrdenesPago"};
        a.propiedades = {{"Action", db::Value::byte(1)}, {"primeractivacion", db::Value(true)}};
        EXPECT_TRUE(forms::AbrirFormulario(a));
        for (const auto& m : host.messages()) ADD_FAILURE() << m.box.text;
        ASSERT_GT(caratula, 0);
        const db::Value asiento = s.conexion->scalar(
            "SELECT ASE_NUMEROASIENTOINT FROM IECTBASIENTO WHERE ASE_SUCURSAL = 1 AND ASE_CARATULA = ? AND "
            "ASE_CLASEMOV = 18",
            {db::Value(caratula)});
        ASSERT_FALSE(asiento.isNull()) << "the order's entry";
        const auto suma = [&](const char* lado) {
            return s.conexion
                ->scalar(
                    "SELECT SUM(ASD_TOTAL) FROM IECTBASIENTODET WHERE ASD_SUCURSAL = 1 AND "
                    "ASD_NUMEROASIENTOINT = ? AND ASD_COLUMNA = ?",
                    {asiento, db::Value(lado)})
                .toCurrency();
        };
        EXPECT_EQ(suma("D"), *db::Currency::parse("60500"));
        EXPECT_EQ(suma("H"), *db::Currency::parse("60500"));
        bool mostrado = false;
        host.onModal("MFRMNovedadesasientosConsulta", [&](ui::Form& f) {
            auto& visor = dynamic_cast<accounting::MFRMNovedadesasientos&>(f);
            mostrado = true;
            EXPECT_EQ(db::Currency::parse(visor.FdblDCContabilidadDebe.value()),
                      db::Currency::parse("60500"));
            EXPECT_EQ(db::Currency::parse(visor.FdblDCContabilidadHaber.value()),
                      db::Currency::parse("60500"));
            if (visor.isVisible()) visor.clickControl(visor.ScmdCancelar);
        });
        forms::Apertura consulta{s, "MFRMNovedadesasientosConsulta"};
        consulta.propiedades = {{"Action", db::Value::byte(4)},
                                {"ScmdAceptar.Enabled", db::Value(false)},
                                {"primeractivacion", db::Value(true)},
                                {"GS_Cla_ASE_SUCURSAL", db::Value(std::int16_t{1})},
                                {"GS_Cla_ASE_NUMEROASIENTOINT", db::Value(asiento.toText())}};
        EXPECT_TRUE(forms::AbrirFormulario(consulta));
        EXPECT_TRUE(mostrado);
        // The journal-entry window in view mode opens the entry's document.
        accounting::MFRMNovedadesasientos asientos(s);
        asientos.Action = 4;
        asientos.primeractivacion = true;
        asientos.GS_Cla_ASE_SUCURSAL = demo::kUenCentral;
        asientos.GS_Cla_ASE_NUMEROASIENTOINT = asiento.toText();
        asientos.show();
        ASSERT_TRUE(asientos.ScmdConsultar.visible());
        asientos.clickControl(asientos.ScmdConsultar);
        asientos.unload();
        EXPECT_EQ(abierta, caratula) << "the entry's document is the order";
        for (const auto& m : host.messages()) ADD_FAILURE() << m.box.text;
    });
}

// The stored payment order 50 shown on the demo as its callers open it: the freight invoice it pays,
// the debit note to the carrier, the sundry bill, the discount credited on the ledger and the cash that
// pays the rest, balanced.
TEST_F(Demo, TheStoredPaymentOrderShowsItsLinesOnTheDemo) {
    enSesion([&](ui::TestHost& host, data::Session& s) {
        treasury::payment_order::RegistrarFormularios();
        forms::Libreria libreria(host);
        forms::InicializarLibreria(libreria, s.GLO_Usuario, s.GLO_Conexion);
        host.onModal("IEMFRMOrdenesPago", [&](ui::Form& f) {
            auto& o = dynamic_cast<treasury::payment_order::IEMFRMOrdenesPago&>(f);
            ASSERT_EQ(o.SsprCtaCte_.maxRows(), 1);
            EXPECT_EQ(o.SsprCtaCte_.value(1, 14), "CT-FACPR-A-3-15872-Fletes de cosecha");
            ASSERT_EQ(o.SsprCtaCte_.maxCols(), 40);
            for (int c = 1; c <= 40; ++c) EXPECT_TRUE(o.SsprCtaCte_.locked(1, c)) << c;
            // The discount, and the transfer's bank charge with its bank line.
            ASSERT_EQ(o.SsprDCContabilidad.maxRows(), 3);
            EXPECT_EQ(o.SsprDCContabilidad.value(1, 7), "Descuentos Obtenidos");
            ASSERT_EQ(o.SsprDCCtaCte.maxRows(), 1);
            EXPECT_EQ(o.SsprDCCtaCte.value(1, 9), "Nota de Débito de Compra");
            EXPECT_EQ(o.SsprDCCtaCte.value(1, 5), "Transportes del Litoral S.A.");
            ASSERT_EQ(o.SsprVarios_.maxRows(), 1);
            EXPECT_EQ(o.SsprVarios_.value(1, 10), "CT-FACPR-C-4-1187-Reparación de balanza");
            ASSERT_EQ(o.SsprValores.maxRows(), 2);  // the cash and the own cheque
            EXPECT_FALSE(o.SsprValores.value(1, 4).empty());
            EXPECT_EQ(db::Currency::parse(o.FdblValoresNeto.value()), db::Currency::parse("180000"));
            EXPECT_EQ(db::Currency::parse(o.FdblDiferenciaValores.value()), db::Currency{});
            EXPECT_EQ(db::Currency::parse(o.FdblTotalesGenNeto.value()), db::Currency{});
            o.clickControl(o.SCMDSalir);
        });
        forms::Apertura a{s, "IEMFRMOrdenesPago"};
        a.propiedades = {{"Action", db::Value::byte(4)},
                         {"primeractivacion", db::Value(true)},
                         {"GI_Cla_CAR_SUCURSAL", db::Value(std::int16_t{1})},
                         {"GL_Cla_CAR_CARATULA", db::Value(std::int32_t{50})}};
        EXPECT_TRUE(forms::AbrirFormulario(a));
        EXPECT_EQ(host.pendingAnswers(), 0u);
        EXPECT_TRUE(host.messages().empty());
    });
}

// The stored payment order 50 previewed on the demo ("Pantalla Beneficiario"): its listing copy holds
// the invoice paid, the debit note and the ledger lines (the sundry grid is listed only for a sundry
// payment) and its value.
TEST_F(Demo, TheStoredPaymentOrderPrintsWithItsLinesOnTheDemo) {
    enSesion([&](ui::TestHost& host, data::Session& s) {
        treasury::payment_order::RegistrarFormularios();
        forms::Libreria libreria(host);
        forms::InicializarLibreria(libreria, s.GLO_Usuario, s.GLO_Conexion);
        host.onModal("IEMFRMOrdenesPago", [&](ui::Form& f) {
            auto& o = dynamic_cast<treasury::payment_order::IEMFRMOrdenesPago&>(f);
            bool visto = false;
            host.onModal("MFRMCrystalReportViewer", [&](ui::Form& v) {
                visto = true;
                v.clickControl(dynamic_cast<reports::MFRMCrystalReportViewer&>(v).SCMDSalir);
            });
            o.McboImprime.setListIndex(o.McboImprime.findItemData(8));
            o.clickControl(o.ScmdListar);
            EXPECT_TRUE(visto);
            const auto contar = [&](const char* sql) { return s.conexion->scalar(sql).toInt32Or(0); };
            // The invoice, the debit note, the three ledger lines (the discount, the bank charge and its
            // bank line) and the sundry repair bill it pays besides.
            EXPECT_EQ(contar("SELECT COUNT(*) FROM LST_CARATULASIMPDET WHERE IMD_CARATULA = 50"), 6);
            EXPECT_EQ(contar("SELECT COUNT(*) FROM LST_CARATULASVAL WHERE VAL_CARATULA = 50"), 2);
            // The invoice's date as the grid shows it, "dd/mm/yyyy", in the line and its reference.
            const std::string fecha =
                s.conexion
                    ->scalar(
                        "SELECT IMD_FECHAMOVIMIENTO FROM LST_CARATULASIMPDET WHERE IMD_CARATULA = 50 "
                        "AND IMD_GRUPOLINEA = 1")
                    .toText();
            ASSERT_EQ(fecha.size(), 10u);
            EXPECT_LE(std::stoi(fecha.substr(3, 2)), 12) << fecha;
            EXPECT_EQ(fecha.substr(6, 2), "20") << fecha;
            EXPECT_NE(s.conexion
                          ->scalar("SELECT IMD_REFERENCIA FROM LST_CARATULASIMPDET WHERE IMD_CARATULA = 50 "
                                   "AND IMD_GRUPOLINEA = 1")
                          .toText()
                          .find("-" + fecha),
                      std::string::npos);
            EXPECT_EQ(contar("SELECT COUNT(*) FROM LST_CARATULAS WHERE CAR_CARATULA = 50 AND CAR_TITULO = "
                             "'PAGO A CUENTAS'"),
                      1);
            o.clickControl(o.SCMDSalir);
        });
        forms::Apertura a{s, "IEMFRMOrdenesPago"};
        a.propiedades = {{"Action", db::Value::byte(4)},
                         {"primeractivacion", db::Value(true)},
                         {"GI_Cla_CAR_SUCURSAL", db::Value(std::int16_t{1})},
                         {"GL_Cla_CAR_CARATULA", db::Value(std::int32_t{50})}};
        EXPECT_TRUE(forms::AbrirFormulario(a));
        EXPECT_EQ(host.pendingAnswers(), 0u);
        EXPECT_TRUE(host.messages().empty());
    });
}

// The stored payment order 50 on the demo: its PDF in the demo's mail folder ("Pdf"), the carrier's
// contact for supplier payments that the mail goes to, and its own cheque 10013 waiting behind the
// peso chequebook's other pending cheques ("Sólo Cheques" says to print those first).
TEST_F(Demo, TheStoredPaymentOrderExportsItsPdfAndItsOwnChequeWaitsOnTheChequebook) {
    enSesion([&](ui::TestHost& host, data::Session& s) {
        s.GLO_EnvioEmail = "S";
        EXPECT_TRUE(accounts::CargarDestinatariosEmail(s, 1, 1004, "F", "PAGO_PROVEEDOR"));
        treasury::payment_order::RegistrarFormularios();
        forms::Libreria libreria(host);
        forms::InicializarLibreria(libreria, s.GLO_Usuario, s.GLO_Conexion);
        host.onModal("IEMFRMOrdenesPago", [&](ui::Form& f) {
            auto& o = dynamic_cast<treasury::payment_order::IEMFRMOrdenesPago&>(f);
            o.McboImprime.setListIndex(o.McboImprime.findItemData(9));
            // The box above the order's window says where the PDF went.
            host.expectMessage("PDF guardado en ", ui::MsgResult::OK, "Exportación a PDF");
            o.clickControl(o.ScmdListar);
            host.expectMessage("Existen cheques pendientes de imprimir de la chequera: CHEQUERA 11 4417/21",
                               ui::MsgResult::No);
            o.McboImprime.setListIndex(o.McboImprime.findItemData(7));
            o.clickControl(o.ScmdListar);
            o.clickControl(o.SCMDSalir);
        });
        forms::Apertura a{s, "IEMFRMOrdenesPago"};
        a.propiedades = {{"Action", db::Value::byte(4)},
                         {"primeractivacion", db::Value(true)},
                         {"GI_Cla_CAR_SUCURSAL", db::Value(std::int16_t{1})},
                         {"GL_Cla_CAR_CARATULA", db::Value(std::int32_t{50})}};
        EXPECT_TRUE(forms::AbrirFormulario(a));
        EXPECT_EQ(host.pendingAnswers(), 0u);
        std::vector<std::string> nombres;
        for (const auto& e :
             std::filesystem::directory_iterator(os::localPath(s.GLO_Path, "\\Exportaciones\\Mails")))
            nombres.push_back(e.path().filename().string());
        ASSERT_EQ(nombres.size(), 1u);
        EXPECT_EQ(nombres[0].rfind("DEM-OP-0001-", 0), 0u) << nombres[0];
        ASSERT_EQ(host.messages().size(), 2u);
        EXPECT_NE(host.messages()[0].box.text.find(nombres[0]), std::string::npos)
            << "the box names the file";
    });
}

// A new payment order on the demo, filled as the user does: a debit note to the carrier on its D/C
// current-account tab (the notes' lookup offers the demo's two codes of accounts), a ledger line by the
// concept 07-5 and one on the peso bank account on its D/C ledger tab, and the open instalment of the
// sundry repair bill, as its selection hands it over, on the "Varios" tab; each tab's totals follow.
TEST_F(Demo, ANewPaymentOrdersDCAndSundryGridsCanBeFilledOnTheDemo) {
    enSesion([&](ui::TestHost& host, data::Session& s) {
        treasury::payment_order::RegistrarFormularios();
        forms::Libreria libreria(host);
        forms::InicializarLibreria(libreria, s.GLO_Usuario, s.GLO_Conexion);
        s.GLO_OperadorGrupo = 1;
        s.GLO_OperadorCodigo = 1;
        const auto monto = [](const std::string& t) { return db::Currency::parse(t); };
        host.onModal("IEMFRMOrdenesPago", [&](ui::Form& f) {
            auto& o = dynamic_cast<treasury::payment_order::IEMFRMOrdenesPago&>(f);
            o.PR_Mae_DocContable = s.conexion->query(
                "SELECT * FROM IECTBDOCCONTABLES WHERE CTD_SUCURSAL = 1 AND CTD_DOCCONTABLE = 'ORDPA'");
            o.FintUenOrdenPago.setValue("1");
            ui::Grid& n = o.SsprDCCtaCte;
            n.setValue(1, 2, "011004");
            std::vector<std::string> ofrecidos;
            elegirPrimerCodigo(host, ofrecidos);
            o.SsprDCCtaCte_ButtonClicked(7, 1);
            EXPECT_EQ(ofrecidos, (std::vector<std::string>{"DPNC", "DPND"}));
            EXPECT_EQ(n.value(1, 6), "DPNC");
            n.setValue(1, 6, "DPND");
            n.setValue(1, treasury::payment_order::coldcctacte::Monto, "250");
            for (int c : {2, 6, treasury::payment_order::coldcctacte::Monto}) {
                EXPECT_TRUE(o.SsprDCCtaCte_ValidarCelda(1, c)) << c;
                o.SsprDCCtaCte_ActualizarCelda(1, c);
            }
            EXPECT_EQ(n.value(1, 5), "Transportes del Litoral S.A.");
            EXPECT_EQ(n.value(1, 9), "Nota de Débito a Proveedores");
            EXPECT_EQ(n.value(1, treasury::payment_order::coldcctacte::DH), "D");
            EXPECT_EQ(monto(o.FdblDCCtaCteHaber.value()), monto("250"));

            ui::Grid& l = o.SsprDCContabilidad;
            l.setMaxRows(3);
            l.setValue(1, documents::col::Concepto, "075");
            o.SsprDCContabilidad_ActualizarCelda(1, documents::col::Concepto);
            EXPECT_EQ(l.value(1, documents::col::Referencia), "Gastos bancarios");
            EXPECT_TRUE(l.locked(1, documents::col::Cuenta));
            l.setValue(2, documents::col::Cuenta, "110102001");
            o.SsprDCContabilidad_ActualizarCelda(2, documents::col::Cuenta);
            EXPECT_EQ(l.value(2, documents::col::Referencia), "Banco Nación Cta. Cte.");
            l.setValue(2, documents::col::DH, "H");
            l.setValue(2, documents::col::Monto, "100");
            o.SsprDCContabilidad_ActualizarCelda(2, documents::col::Monto);
            EXPECT_EQ(monto(o.FdblDCContabilidadHaber.value()), monto("100"));

            db::RecordSet d = s.conexion->query(
                "SELECT * FROM IETERCEROSCOM T JOIN IECTASCTES D ON D.DEU_TIPOENTIDAD = T.TCE_TIPOENTIDAD "
                "AND "
                "D.DEU_CODIGOUEN = 0 AND D.DEU_CODIGOMAE = 0 AND D.DEU_PUNTOVENTACBANTE = T.TCE_SUCURSAL AND "
                "D.DEU_NUMEROCBANTE = T.TCE_IDCOMPROBANTE AND D.DEU_CUOTA = 1 WHERE T.TCE_TIPOENTIDAD = "
                "(SELECT PAR_ENT_VARIOS FROM IEPARAMETROS WHERE PAR_REGISTRO = 1) AND D.DEU_IMPORTEPAGADO = "
                "0 AND T.TCE_PUNTOVENTA = 2 AND T.TCE_COMPROBANTE = 431");
            ASSERT_FALSE(d.eof());
            ui::Grid& v = o.SsprVarios_;
            v.setMaxRows(1);
            const std::pair<int, const char*> celdas[] = {
                {1, "TCE_TIPOENTIDAD"},    {2, "TCE_SUCURSAL"},       {3, "TCE_IDCOMPROBANTE"},
                {4, "TCE_TIPOCONCTACTE"},  {5, "TCE_CONCEPTOCTACTE"}, {6, "TCE_LETRA"},
                {7, "TCE_PUNTOVENTA"},     {8, "TCE_COMPROBANTE"},    {10, "DEU_DETALLE"},
                {11, "DEU_CUOTA"},         {13, "DEU_AFECTACION"},    {14, "DEU_MONEDA"},
                {16, "DEU_IMPORTEMONEDA"}, {21, "DEU_IMPORTELOCAL"}};
            for (const auto& [c, campo] : celdas) v.setValue(1, c, d[campo].toText());
            o.LlenarCampo(44);
            EXPECT_EQ(monto(o.FdblVariosDebe.value()), monto("35000"));
            o.clickControl(o.SCMDSalir);
        });
        forms::Apertura a{s, "IEMFRMOrdenesPago"};
        a.propiedades = {{"Action", db::Value::byte(1)}, {"primeractivacion", db::Value(true)}};
        EXPECT_TRUE(forms::AbrirFormulario(a));
        EXPECT_EQ(host.pendingAnswers(), 0u);
        for (const auto& m : host.messages()) ADD_FAILURE() << m.box.text;
    });
}

// A new payment order's ledger lines typed with the keys on the demo company: the concept lookup brings
// 07-5, whose mandatory group fixes the debit side and sends the cursor to the amount; Enter at the end
// appends a row; the peso bank account takes its bank mark, and Enter on its amount opens the bank voucher
// (the bank's debit note) before the row is checked; the mandatory line may not be deleted; the totals
// balance. The stored order 50 shows its bank line's voucher read-only.
TEST_F(Demo, ANewPaymentOrdersLedgerLinesAreTypedWithTheKeysOnTheDemo) {
    enSesion([&](ui::TestHost& host, data::Session& s) {
        treasury::payment_order::RegistrarFormularios();
        forms::Libreria libreria(host);
        forms::InicializarLibreria(libreria, s.GLO_Usuario, s.GLO_Conexion);
        s.GLO_OperadorGrupo = 1;
        s.GLO_OperadorCodigo = 1;
        namespace col = documents::col;
        const auto monto = [](const std::string& t) { return db::Currency::parse(t); };
        prueba::AperturaSustituta conceptos("MFRMAyuConContables", [](forms::Apertura& a) {
            a.resultado["selfila"] = db::Value(std::int32_t{1});
            a.resultado["CCT_GRUPOCONTABLE"] = db::Value(std::int16_t{7});
            a.resultado["CCT_CODIGO"] = db::Value(std::int32_t{5});
        });
        std::vector<std::string> acciones;
        prueba::AperturaSustituta banco("MFRMCompBancario", [&](forms::Apertura& a) {
            for (const auto& [n, v] : a.propiedades) {
                if (n == "Action") acciones.push_back(v.toText());
                a.resultado[n] = v;
            }
            if (acciones.back() != "2") return;
            a.resultado["codigocomp"] = db::Value("MBNDBAN");
            a.resultado["clavecomp"] = db::Value("77131");
            a.resultado["divcomp"] = db::Value("1");
            a.resultado["detallecomp"] = db::Value("Débito comisión");
            a.resultado["fechamov"] = db::Value(db::DateTime::now().yyyymmdd());
            a.resultado["FechaVen"] = db::Value(db::DateTime::now().yyyymmdd());
        });
        const auto tecla = [](treasury::payment_order::IEMFRMOrdenesPago& o, int fila, int columna, int k) {
            o.SsprDCContabilidad_ProcesarTecla(fila, columna, k, o.Action == 1, o.PR_Mae_DocContable, 1,
                                               true);
        };
        host.onModal("IEMFRMOrdenesPago", [&](ui::Form& f) {
            auto& o = dynamic_cast<treasury::payment_order::IEMFRMOrdenesPago&>(f);
            o.PR_Mae_DocContable = s.conexion->query(
                "SELECT * FROM IECTBDOCCONTABLES WHERE CTD_SUCURSAL = 1 AND CTD_DOCCONTABLE = 'ORDPA'");
            treasury::AbrirCodComprobante(s, "OP", "PR", o.PR_Mae_CodComprobante);
            o.FintUenOrdenPago.setValue("1");
            const std::string hoy = db::DateTime::now().yyyymmdd();
            o.FmskFechaIngreso.setText(hoy.substr(6, 2) + "/" + hoy.substr(4, 2) + "/" + hoy.substr(0, 4));
            ui::Grid& l = o.SsprDCContabilidad;
            l.setMaxRows(1);
            l.onButtonClicked(col::BotonConcepto, 1, 0);
            EXPECT_EQ(l.value(1, col::Concepto), "075");
            EXPECT_EQ(l.value(1, col::DH), "D");
            EXPECT_EQ(l.value(1, col::FilaObligatoria), "O");
            EXPECT_EQ(l.activeCol(), col::Monto);
            l.setValue(1, col::Monto, "250");
            tecla(o, 1, col::Monto, ui::keys::Return);
            ASSERT_EQ(l.maxRows(), 2);
            EXPECT_EQ(l.activeRow(), 2);

            l.setValue(2, col::Cuenta, "110102001");
            tecla(o, 2, col::Cuenta, ui::keys::Return);
            EXPECT_EQ(l.value(2, col::Bancaria), "B");
            EXPECT_EQ(l.value(2, col::Referencia), "Banco Nación Cta. Cte.");
            EXPECT_EQ(l.activeCol(), col::DH);
            l.setValue(2, col::DH, "H");
            tecla(o, 2, col::DH, ui::keys::Return);
            EXPECT_EQ(l.activeCol(), col::Monto);
            l.setValue(2, col::Monto, "250");
            tecla(o, 2, col::Monto, ui::keys::Return);
            EXPECT_EQ(acciones, std::vector<std::string>{"2"});
            EXPECT_EQ(l.value(2, col::BanCodComp), "MBNDBAN");
            EXPECT_EQ(l.maxRows(), 3);
            EXPECT_EQ(monto(o.FdblDCContabilidadDebe.value()), monto("250"));
            EXPECT_EQ(monto(o.FdblDCContabilidadHaber.value()), monto("250"));

            host.expectMessage(ui::MsgIcon::Exclamation, "La Fila no puede ser Borrada", ui::MsgResult::OK,
                               "Mensaje de Validacion");
            o.Tabla(treasury::payment_order::subarea::DCContabilidad).FilaMarcada = 1;
            tecla(o, 1, col::Monto, ui::keys::Delete);
            EXPECT_EQ(l.maxRows(), 3);
            o.clickControl(o.SCMDSalir);
        });
        forms::Apertura a{s, "IEMFRMOrdenesPago"};
        a.propiedades = {{"Action", db::Value::byte(1)}, {"primeractivacion", db::Value(true)}};
        EXPECT_TRUE(forms::AbrirFormulario(a));

        // The stored order 50: Enter on the amount of its bank line shows the voucher read-only.
        host.onModal("IEMFRMOrdenesPago", [&](ui::Form& f) {
            auto& o = dynamic_cast<treasury::payment_order::IEMFRMOrdenesPago&>(f);
            ui::Grid& l = o.SsprDCContabilidad;
            int banco = 0;
            for (int r = 1; r <= l.maxRows(); ++r)
                if (l.value(r, col::Bancaria) == "B") banco = r;
            ASSERT_GT(banco, 0);
            EXPECT_EQ(l.value(banco, col::BanCodComp), "MBNDBAN");
            EXPECT_EQ(l.value(banco, col::BanClaveComp), "77120");
            tecla(o, banco, col::Monto, ui::keys::Return);
            EXPECT_EQ(acciones.back(), "4");
            EXPECT_EQ(l.value(banco, col::BanClaveComp), "77120");
            o.clickControl(o.SCMDSalir);
        });
        forms::Apertura v{s, "IEMFRMOrdenesPago"};
        v.propiedades = {{"Action", db::Value::byte(4)},
                         {"primeractivacion", db::Value(true)},
                         {"GI_Cla_CAR_SUCURSAL", db::Value(std::int16_t{1})},
                         {"GL_Cla_CAR_CARATULA", db::Value(std::int32_t{50})}};
        EXPECT_TRUE(forms::AbrirFormulario(v));
        EXPECT_EQ(host.pendingAnswers(), 0u);
        for (const auto& m : host.messages())
            if (m.box.text != "La Fila no puede ser Borrada") ADD_FAILURE() << m.box.text;
    });
}

// A new payment order's sundry tab on the demo: the tyre shop's two open bills chosen (the dollar one at
// its recorded rate, "Cambio" locked), the one its live request of Varios holds refused; with the manual
// rows gone, the request of Varios loads its bill and its bank charges into both grids under its locks, and
// its removal takes everything back.
TEST_F(Demo, ANewPaymentOrdersSundrySelectionsAndRequestsOnTheDemo) {
    enSesion([&](ui::TestHost& host, data::Session& s) {
        treasury::payment_order::RegistrarFormularios();
        forms::Libreria libreria(host);
        forms::InicializarLibreria(libreria, s.GLO_Usuario, s.GLO_Conexion);
        s.GLO_OperadorGrupo = 1;
        s.GLO_OperadorCodigo = 1;
        namespace cv = treasury::payment_order::colvarios;
        const auto filas = [&](const std::string& donde) {
            db::RecordSet d = s.conexion->query(
                "SELECT T.*, D.* FROM IETERCEROSCOM T INNER JOIN IECTASCTES D ON D.DEU_TIPOENTIDAD = "
                "T.TCE_TIPOENTIDAD AND D.DEU_CODIGOUEN = 0 AND D.DEU_CODIGOMAE = 0 AND "
                "D.DEU_PUNTOVENTACBANTE = "
                "T.TCE_SUCURSAL AND D.DEU_NUMEROCBANTE = T.TCE_IDCOMPROBANTE WHERE T.TCE_NOMBREENTIDAD = "
                "'Gomería El Cruce' AND " +
                donde + " ORDER BY T.TCE_COMPROBANTE");
            std::vector<std::map<std::string, db::Value>> r;
            for (; !d.eof(); d.moveNext()) {
                std::map<std::string, db::Value> m;
                for (int i = 0; i < d.fieldCount(); ++i) m[os::asciiUpper(d.column(i).name)] = d.field(i);
                r.push_back(m);
            }
            return r;
        };
        std::vector<std::map<std::string, db::Value>> respuesta;
        const auto responder = [&](forms::Apertura& a) {
            std::string elegidas;
            for (std::size_t i = 0; i < respuesta.size(); ++i) {
                const std::string n = std::to_string(i + 1);
                elegidas += (i ? "²" : "") + n;
                for (const auto& [columna, valor] : respuesta[i]) a.resultado[n + "." + columna] = valor;
            }
            a.resultado["filseleccionada"] = db::Value(elegidas);
        };
        prueba::AperturaSustituta terceros("IEMFRMSelComTerceros", responder);
        prueba::AperturaSustituta pops("IEMFRMSelCtaCtePops", responder);
        const std::map<std::string, db::Value> pop190{{"CAR_SUCURSAL", db::Value(std::int16_t{1})},
                                                      {"CAR_CARATULA", db::Value(std::int32_t{190})},
                                                      {"CAR_NROEXTERNO", db::Value("110")}};
        const auto bloqueos = [&](const char* tabla) {
            return s.conexion
                ->scalar("SELECT COUNT(*) FROM IEBLOQUEOS WHERE BLO_TABLA = ?", {db::Value(tabla)})
                .toInt32Or(0);
        };
        host.onModal("IEMFRMOrdenesPago", [&](ui::Form& f) {
            auto& o = dynamic_cast<treasury::payment_order::IEMFRMOrdenesPago&>(f);
            o.PR_Mae_DocContable = s.conexion->query(
                "SELECT * FROM IECTBDOCCONTABLES WHERE CTD_SUCURSAL = 1 AND CTD_DOCCONTABLE = 'ORDPA'");
            o.FintUenOrdenPago.setValue("1");
            ui::Grid& v = o.SsprVarios_;
            v.setFocus();
            respuesta = filas("T.TCE_COMPROBANTE IN (520, 521, 522)");
            ASSERT_EQ(respuesta.size(), 3u);
            host.expectMessage("Cuota imputada en otro POP.", ui::MsgResult::OK, "Mensaje de Validación");
            o.MNU_SELECCIONMOVIMIENTOSVARIOS_Click();
            ASSERT_EQ(v.maxRows(), 2);
            EXPECT_EQ(v.value(2, 8), "521");
            EXPECT_EQ(db::Currency::parse(v.value(2, cv::Pago)), db::Currency::parse("315000"));
            EXPECT_TRUE(v.locked(2, cv::Cambio));
            EXPECT_EQ(bloqueos("IETERCEROSCOM"), 2);
            EXPECT_EQ(db::Currency::parse(o.FdblVariosDebe.value()), db::Currency::parse("333000"));

            // A request of Varios is not mixed with manual rows.
            respuesta = {pop190};
            host.expectMessage("Ya existe una cuota imputada en forma manual", ui::MsgResult::OK,
                               "Mensaje de Validación");
            o.MNU_SELECCIONPOPSVARIOS_Click();
            EXPECT_EQ(v.maxRows(), 2);
            for (int fila : {1, 1}) {
                o.SsprVarios_MarcarFila(fila);
                host.expectMessage(ui::MsgIcon::Question, "Está a punto de Eliminar la Fila Número 1",
                                   ui::MsgResult::OK, "Desea realmente Eliminar el Movimiento de Varios?");
                int k = ui::keys::Delete;
                o.SsprVarios_ProcesarTecla(fila, cv::Pago, k, true);
            }
            EXPECT_EQ(v.maxRows(), 0);
            EXPECT_EQ(bloqueos("IETERCEROSCOM"), 0);

            o.MNU_SELECCIONPOPSVARIOS_Click();
            ASSERT_EQ(v.dataRowCnt(), 1);
            EXPECT_EQ(v.value(1, 8), "522");
            EXPECT_EQ(o.SsprDCContabilidad.value(1, documents::col::Concepto), "075");
            EXPECT_EQ(o.SsprDCContabilidad.value(1, documents::col::Referencia), "Gastos bancarios");
            EXPECT_EQ(bloqueos("IETERCEROSCOM"), 1);
            EXPECT_EQ(bloqueos("POPS"), 1);
            EXPECT_NE(o.Observaciones.find("Pop=1-110"), std::string::npos);

            o.MNU_ELIMINACIONPOPSVARIOS_Click();
            EXPECT_EQ(v.dataRowCnt(), 0);
            EXPECT_EQ(o.SsprDCContabilidad.dataRowCnt(), 0);
            EXPECT_EQ(bloqueos("IETERCEROSCOM"), 0);
            EXPECT_EQ(bloqueos("POPS"), 0);
            EXPECT_EQ(o.Observaciones, "");
            o.clickControl(o.SCMDSalir);
        });
        forms::Apertura a{s, "IEMFRMOrdenesPago"};
        a.propiedades = {{"Action", db::Value::byte(1)}, {"primeractivacion", db::Value(true)}};
        EXPECT_TRUE(forms::AbrirFormulario(a));
        EXPECT_EQ(host.pendingAnswers(), 0u);
    });
}

// A new payment order's selections on the demo, as a user tries them: the carrier 1-1004's open debts
// chosen all at once in the general menu (the two its requests hold are refused), then its two
// requests with their amount a saldo and observations; the freight company 1-1000's vales through the
// vale menu; the stored received voucher taken by "Ingresar y Seleccionar".
TEST_F(Demo, ANewPaymentOrdersSelectionsLoadOnTheDemo) {
    enSesion([&](ui::TestHost& host, data::Session& s) {
        treasury::payment_order::RegistrarFormularios();
        forms::Libreria libreria(host);
        forms::InicializarLibreria(libreria, s.GLO_Usuario, s.GLO_Conexion);
        // Each selection dialog: its list loaded, every row marked, Seleccionar.
        for (const char* dialogo : {"IEMFRMSelCtaCteAn", "IEMFRMSelCtaCtePops", "IEMFRMSelCtaCteVales"})
            host.onModal(dialogo, [&](ui::Form& f) {
                auto& d = dynamic_cast<accounts::SeleccionCtaCte&>(f);
                d.requestFocus(d.Ssprtabla);
                d.clickControl(d.ScmdMarcarTodos);
                d.clickControl(d.ScmdSeleccionar);
            });
        prueba::AperturaSustituta factura("MFRMFacturaVarios", [](forms::Apertura& a) {
            a.resultado["GI_Cla_CAR_SUCURSAL"] = db::Value(std::int16_t{1});
            a.resultado["GL_Cla_CAR_COMPROBA"] = db::Value(std::int32_t{1});
            a.resultado["FI_Cuit"] = db::Value("");
        });
        host.onModal("IEMFRMOrdenesPago", [&](ui::Form& f) {
            auto& o = dynamic_cast<treasury::payment_order::IEMFRMOrdenesPago&>(f);
            ui::Grid& g = o.SsprCtaCte_;
            const auto cuenta = [&](const char* codigo, const char* nombre) {
                o.HabilitarSolapa(treasury::payment_order::solapa::CtaCte);
                o.FintUenCuenta.setText("1");
                o.FintCodigoCuenta.setText(codigo);
                o.FtxtNombreCuenta.setText(nombre);
            };
            const auto numeros = [&] {
                std::vector<std::string> v;
                for (int fila = 1; fila <= g.dataRowCnt(); ++fila) v.push_back(g.value(fila, 9));
                return v;
            };
            o.ftxtprimerfoco.setFocus();  // "Pago a" left: kind 1 applied before the account is typed
            cuenta("1004", "Transportes del Litoral S.A.");
            for (int vez = 0; vez < 2; ++vez)
                host.expectMessage("Cuota imputada en otro POP.", ui::MsgResult::OK);
            host.answerPopup("MNU_SELECCIONCTACTEMONETARIAGENERAL");
            o.clickControl(o.ScmdAyuCtaCte);
            const std::vector<std::string> deudas = numeros();
            EXPECT_NE(std::find(deudas.begin(), deudas.end(), "15901"), deudas.end());
            EXPECT_NE(std::find(deudas.begin(), deudas.end(), "15902"), deudas.end());
            EXPECT_EQ(std::find(deudas.begin(), deudas.end(), "15903"), deudas.end());

            cuenta("1004", "Transportes del Litoral S.A.");
            host.answerPopup("MNU_SELECCIONPOPS");
            o.clickControl(o.ScmdAyuCtaCte);
            EXPECT_EQ(numeros(), (std::vector<std::string>{"15903", "15904"}));
            EXPECT_EQ(db::Currency::parse(o.FdblPagoAnticipado.value()), db::Currency::parse("5000"));
            EXPECT_NE(o.Observaciones.find("Anticipo acordado"), std::string::npos);

            cuenta("1000", "Fletes del Oeste S.R.L.");
            host.answerPopup("MNU_SELECCIONCTACTEVALES");
            o.clickControl(o.ScmdAyuCtaCte);
            EXPECT_EQ(numeros(), (std::vector<std::string>{"2201", "2202", "2201"}));

            cuenta("1004", "Transportes del Litoral S.A.");
            o.clickControl(o.ScmdAltaSelCtaCte);
            EXPECT_EQ(numeros(), (std::vector<std::string>{"15872"}));
            o.clickControl(o.SCMDSalir);
        });
        forms::Apertura a{s, "IEMFRMOrdenesPago"};
        a.propiedades = {{"Action", db::Value::byte(1)}, {"primeractivacion", db::Value(true)}};
        EXPECT_TRUE(forms::AbrirFormulario(a));
        EXPECT_EQ(host.pendingAnswers(), 0u);
    });
}

}  // namespace
