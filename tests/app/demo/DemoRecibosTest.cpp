// The receipt on the demo: the stored receipt shown, printed and exported, a new one typed, checked,
// saved with its entry and deleted.
#include "accounting/Registro.h"
#include "accounting/journal_entry/MFRMNovedadesasientos.h"
#include "accounts/email/MOD_Emails.h"
#include "documents/GrillaRetenciones.h"
#include "forms/Libreria.h"
#include "forms/ValorControl.h"
#include "platform/os/Files.h"
#include "platform/ui/TestHost.h"
#include "reports/MFRMCrystalReportViewer.h"
#include "tests/app/demo/Demo.h"
#include "tests/app/demo/DocumentosDemo.h"
#include "treasury/library/Lectura.h"
#include "treasury/receipt/IEMFRMRecibos.h"
#include "treasury/receipt/Registro.h"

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

// A stored receipt of the central branch opened in view mode on the demo, as the analytic query's
// drill-down opens it; `script` runs while it is shown and leaves it.
void reciboGuardado(ui::TestHost& host, data::Session& s, std::int32_t caratula,
                    const std::function<void(treasury::receipt::IEMFRMRecibos&)>& script) {
    treasury::receipt::RegistrarFormularios();
    forms::Libreria libreria(host);
    forms::InicializarLibreria(libreria, s.GLO_Usuario, s.GLO_Conexion);
    host.onModal("IEMFRMRecibos",
                 [&](ui::Form& f) { script(dynamic_cast<treasury::receipt::IEMFRMRecibos&>(f)); });
    forms::Apertura a{s, "IEMFRMRecibos"};
    a.propiedades = {{"Action", db::Value::byte(4)},
                     {"primeractivacion", db::Value(true)},
                     {"GI_Cla_CAR_SUCURSAL", db::Value(std::int16_t{1})},
                     {"GL_Cla_CAR_CARATULA", db::Value(caratula)}};
    EXPECT_TRUE(forms::AbrirFormulario(a));
    EXPECT_EQ(host.pendingAnswers(), 0u);
}

// Row 1 of a new receipt's current-account grid pays account 1-1001's open storage invoice 131 whole.
void pagarFactura131(treasury::receipt::IEMFRMRecibos& r, data::Session& s) {
    db::RecordSet d =
        s.conexion->query("SELECT * FROM IECTASCTES WHERE DEU_CODIGOMAE = 1001 AND DEU_NUMEROCBANTE = 131");
    ASSERT_FALSE(d.eof());
    ui::Grid& g = r.SsprCtaCte;
    g.setMaxRows(1);
    const std::pair<int, std::string> celdas[] = {
        {1, "1"},   {2, "1"},          {3, "1001"},       {4, d["DEU_CODIGOCTACTE"].toText()},
        {5, "FC"},  {6, "FAC"},        {7, "A"},          {8, "1"},
        {9, "131"}, {17, "H"},         {20, "430500.50"}, {21, "1"},
        {23, "1"},  {24, "430500.50"}, {25, "430500.50"}, {28, "0"}};
    for (const auto& [c, v] : celdas) g.setValue(1, c, v);
    std::string fecha = d["DEU_FECHACBANTE"].toDate().yyyymmdd();
    forms::AsignarCelda(r, g, r.Tabla(1), 1, 13, true, "AAAAMMDD", fecha);
}

// Esc closes the stored receipt shown in view and its preview.
TEST_F(Demo, TheStoredReceiptAndItsPreviewCloseOnEsc) {
    enSesion([&](ui::TestHost& host, data::Session& s) {
        bool visorCerrado = false, reciboCerrado = false;
        reciboGuardado(host, s, 1, [&](treasury::receipt::IEMFRMRecibos& r) {
            host.onModal("MFRMCrystalReportViewer", [&](ui::Form& v) {
                v.pressKey(ui::keys::Escape);
                visorCerrado = !v.isVisible();
            });
            r.McboImprime.setListIndex(r.McboImprime.findItemData(7));
            r.clickControl(r.ScmdListar);
            r.SsprValores.setFocus();
            r.pressKey(ui::keys::Escape);
            reciboCerrado = !r.isVisible();
        });
        EXPECT_TRUE(visorCerrado);
        EXPECT_TRUE(reciboCerrado);
    });
}

// The stored dollar receipt 318 shown on the demo as the analytic query's drill-down opens it: the
// instalment it pays, its exchange difference on the ledger, its withholding with its certificate and
// the seven values that cover them (three of them the cheques it brought in).
TEST_F(Demo, TheStoredReceiptShowsItsLinesOnTheDemo) {
    enSesion([&](ui::TestHost& host, data::Session& s) {
        reciboGuardado(host, s, 1, [&](treasury::receipt::IEMFRMRecibos& r) {
            ASSERT_EQ(r.SsprCtaCte.maxRows(), 1);
            EXPECT_EQ(r.SsprCtaCte.value(1, 14), "FC-FAC-A-1-125-Venta de semilla");
            ASSERT_EQ(r.SsprDCContabilidad.maxRows(), 1);
            EXPECT_EQ(r.SsprDCContabilidad.value(1, 7), "Diferencias de Cambio");
            ASSERT_EQ(r.SsprValores.maxRows(), 7);
            for (int fila = 1; fila <= 7; ++fila) EXPECT_FALSE(r.SsprValores.value(fila, 4).empty()) << fila;
            EXPECT_EQ(db::Currency::parse(r.FdblValoresTotal.value()), db::Currency::parse("2767875"));
            ASSERT_EQ(r.SsprRetenciones.maxRows(), 1);
            EXPECT_EQ(r.SsprRetenciones.value(1, 1), "1");
            EXPECT_EQ(r.SsprRetenciones.value(1, 4), "1 - Grupo 1");
            EXPECT_EQ(db::Currency::parse(r.FdblRetencionesTotal.value()), db::Currency::parse("6875"));
            EXPECT_EQ(db::Currency::parse(r.FdblDiferenciaValores.value()), db::Currency{});
            // Previewed: its listing copy holds its lines (the debt, the ledger line, the withholding)
            // and its seven values.
            bool visto = false;
            host.onModal("MFRMCrystalReportViewer", [&](ui::Form& v) {
                visto = true;
                v.clickControl(dynamic_cast<reports::MFRMCrystalReportViewer&>(v).SCMDSalir);
            });
            r.McboImprime.setListIndex(r.McboImprime.findItemData(7));
            r.clickControl(r.ScmdListar);
            EXPECT_TRUE(visto);
            EXPECT_EQ(s.conexion->scalar("SELECT COUNT(*) FROM LST_CARATULASIMPDET WHERE IMD_CARATULA = 1")
                          .toInt32Or(0),
                      3);
            EXPECT_EQ(s.conexion->scalar("SELECT COUNT(*) FROM LST_CARATULASVAL WHERE VAL_CARATULA = 1")
                          .toInt32Or(0),
                      7);
            r.clickControl(r.ScmdSalir);
        });
        EXPECT_TRUE(host.messages().empty());
    });
}

// A new receipt of account 1-1002 on the demo takes a note of interest on its D/C current-account tab
// and a ledger line on the peso bank account, marked as a bank line, on its D/C ledger tab.
TEST_F(Demo, ANewReceiptsDCGridsCanBeFilledOnTheDemo) {
    enSesion([&](ui::TestHost& host, data::Session& s) {
        reciboNuevo(host, s, [&](treasury::receipt::IEMFRMRecibos& r) {
            r.ftxtprimerfoco.setFocus();
            r.McboCobranzaa_LostFocus();
            ASSERT_TRUE(data::TieneFila(&r.PR_DocContable));
            r.FintUenCuenta.setValue("1");
            r.FintCodigoCuenta.setValue("1002");
            ASSERT_TRUE(r.ValidarCampo(14, r.FintCodigoCuenta, "Codigo de Cuenta"));
            ui::Grid& n = r.SsprDCCtaCte;
            n.setValue(1, 2, "011002");
            n.setValue(1, 6, "DRNDCOB");
            n.setValue(1, treasury::receipt::coldcctacte::Monto, "150");
            for (int c : {2, 6}) {
                EXPECT_TRUE(r.SsprDCCtaCte_ValidarCelda(1, c)) << c;
                r.SsprDCCtaCte_RecalcularCelda(1, c);
            }
            EXPECT_EQ(n.value(1, treasury::receipt::coldcctacte::DH), "D");
            ui::Grid& l = r.SsprDCContabilidad;
            l.setMaxRows(2);
            l.setValue(1, documents::col::Cuenta, "110102001");
            EXPECT_TRUE(r.SsprDCContabilidad_ValidarCelda(1, documents::col::Cuenta));
            EXPECT_EQ(l.value(1, documents::col::Bancaria), "B");
            l.setValue(2, documents::col::Concepto, "0110");
            EXPECT_TRUE(r.SsprDCContabilidad_ValidarCelda(2, documents::col::Concepto));
            r.clickControl(r.ScmdSalir);
        });
        EXPECT_EQ(host.pendingAnswers(), 0u);
        for (const auto& m : host.messages()) ADD_FAILURE() << m.box.text;
    });
}

// A new receipt of account 1-1001 paying its open storage invoice computes its withholdings on the
// demo: a row for the account's IIBB group, one for its income-tax concept and one for its VAT regime,
// without a message.
TEST_F(Demo, ANewReceiptComputesItsWithholdingsOnTheDemo) {
    enSesion([&](ui::TestHost& host, data::Session& s) {
        reciboNuevo(host, s, [&](treasury::receipt::IEMFRMRecibos& r) {
            r.ScmdAgregarRetencion.setFocus();
            r.McboCobranzaa.setListIndex(r.McboCobranzaa.findItemData(1));
            r.FmskFechaIngreso.setText(db::DateTime::now().ddmmyyyy());
            r.FintUenCuenta.setValue("1");
            r.FintCodigoCuenta.setValue("1001");
            r.PR_Cuenta = s.conexion->query(
                "SELECT * FROM MAESTROCUENTAS WHERE MAE_CODIGOUEN = 1 AND MAE_CODIGO = 1001");
            pagarFactura131(r, s);
            r.CalcularRetenciones();
            EXPECT_FALSE(r.RetencionesFallidas);
            std::vector<std::string> filas;
            for (int fila = 1; fila <= r.SsprRetenciones.maxRows(); ++fila)
                filas.push_back(r.SsprRetenciones.value(fila, 2) + " " + r.SsprRetenciones.value(fila, 11));
            // IIBB on the invoice's base at the account's alternative 2.5 % (in force, instead of group 23's
            // 5.75 %); the income tax of a letter-A voucher counts only for the movement classes 56 to 58,
            // which the storage invoice is not of; the VAT of the account's regime 1.
            EXPECT_EQ(db::Currency::parse(r.SsprRetenciones.value(1, 13)), db::Currency::parse("8894.6385"));
            EXPECT_EQ(filas, (std::vector<std::string>{"RB 23", "RJ 94", "RH 1"}));
            r.clickControl(r.ScmdSalir);
        });
        EXPECT_TRUE(host.messages().empty());
    });
}

// A new receipt of account 1-1002 passes the whole-form check on the demo: "Aceptar" shows its totals,
// and "Grabar" on a balanced receipt saves it.
TEST_F(Demo, ANewReceiptIsCheckedOnTheDemo) {
    enSesion([&](ui::TestHost& host, data::Session& s) {
        reciboNuevo(host, s, [&](treasury::receipt::IEMFRMRecibos& r) {
            cobrarIntereses(r);
            r.FtxtReferencia.setText("Cobranza de prueba");
            grabarBalanceado(r);
            r.clickControl(r.ScmdSalir);
        });
        EXPECT_EQ(host.pendingAnswers(), 0u);
        for (const auto& m : host.messages()) ADD_FAILURE() << m.box.text;
        // Saved under the branch's next numbers, after the stored receipts.
        db::RecordSet car = s.conexion->query(
            "SELECT CAR_NROEXTERNO, CAR_CODIGOENTIDAD FROM IECARATULAS WHERE CAR_REFERENCIA = 'Cobranza de "
            "prueba'");
        ASSERT_FALSE(car.eof());
        EXPECT_EQ(car["CAR_CODIGOENTIDAD"].toText(), "000010000001002");
        EXPECT_GT(std::atol(car["CAR_NROEXTERNO"].toText().c_str()), 318);
    });
}

// A receipt saved on the demo writes its journal entry on the receipts' model under the number the save
// drew: the cash on the desk's account against the interest note's, balanced; the journal-entry viewer
// shows it with its two lines and the receipt's reference.
TEST_F(Demo, ANewReceiptSavesItsBalancedEntryOnTheDemo) {
    enSesion([&](ui::TestHost& host, data::Session& s) {
        std::int32_t caratula = 0, asiento = 0;
        reciboNuevo(host, s, [&](treasury::receipt::IEMFRMRecibos& r) {
            cobrarIntereses(r);
            r.FtxtReferencia.setText("Intereses cobrados");
            grabarBalanceado(r);
            caratula = r.NumeroCaratula;
            asiento = r.NumeroAsiento;
            r.clickControl(r.ScmdSalir);
        });
        EXPECT_EQ(host.pendingAnswers(), 0u);
        for (const auto& m : host.messages()) ADD_FAILURE() << m.box.text;
        ASSERT_GT(asiento, 0);
        db::RecordSet a = s.conexion->query(
            "SELECT A.ASE_CARATULA, A.ASE_DOCCONTABLE, A.ASE_IMPORTE, C.CAR_ASIENTOINGRESO FROM IECTBASIENTO "
            "A "
            "INNER JOIN IECARATULAS C ON C.CAR_SUCURSAL = A.ASE_SUCURSAL AND C.CAR_CARATULA = A.ASE_CARATULA "
            "WHERE A.ASE_SUCURSAL = 1 AND A.ASE_NUMEROASIENTOINT = ?",
            {db::Value(asiento)});
        ASSERT_FALSE(a.eof());
        EXPECT_EQ(a["ASE_CARATULA"].toInt32(), caratula);
        EXPECT_EQ(a["CAR_ASIENTOINGRESO"].toInt32(), asiento);
        EXPECT_EQ(a["ASE_DOCCONTABLE"].toText(), "RECIB");
        EXPECT_EQ(a["ASE_IMPORTE"].toCurrency(), *db::Currency::parse("100"));
        db::RecordSet l = s.conexion->query(
            "SELECT ASD_COLUMNA, ASD_CUENTAFISICA, ASD_TOTAL FROM IECTBASIENTODET WHERE ASD_SUCURSAL = 1 AND "
            "ASD_NUMEROASIENTOINT = ? ORDER BY ASD_COLUMNA",
            {db::Value(asiento)});
        std::vector<std::string> lineas;
        for (; !l.eof(); l.moveNext())
            lineas.push_back(
                l["ASD_COLUMNA"].toText() + " " + l["ASD_TOTAL"].toCurrency().toString() +
                (l["ASD_CUENTAFISICA"].toText() == "00001000010000100001000010000000000" ? " caja" : ""));
        EXPECT_EQ(lineas, (std::vector<std::string>{"D 100 caja", "H 100"}));
        accounting::RegistrarFormularios();
        forms::Libreria libreria(host);
        forms::InicializarLibreria(libreria, s.GLO_Usuario, s.GLO_Conexion);
        bool visto = false;
        host.onModal("MFRMNovedadesasientosConsulta", [&](ui::Form& f) {
            visto = true;
            auto& v = dynamic_cast<accounting::MFRMNovedadesasientos&>(f);
            EXPECT_EQ(v.SsprDCContabilidad.maxRows(), 2);
            EXPECT_EQ(v.FtxtReferencia.text().rfind("RECIBO A CUENTAS-RC: ", 0), 0u)
                << v.FtxtReferencia.text();
            v.clickControl(v.ScmdCancelar);
        });
        forms::Apertura ver{s, "MFRMNovedadesasientosConsulta"};
        ver.propiedades = {{"Action", db::Value::byte(4)},
                           {"ScmdAceptar.Enabled", db::Value(false)},
                           {"primeractivacion", db::Value(true)},
                           {"GS_Cla_ASE_SUCURSAL", db::Value(std::int16_t{1})},
                           {"GS_Cla_ASE_NUMEROASIENTOINT", db::Value(std::to_string(asiento))}};
        EXPECT_TRUE(forms::AbrirFormulario(ver));
        EXPECT_TRUE(visto);
        for (const auto& m : host.messages()) ADD_FAILURE() << m.box.text;
    });
}

// A new receipt of account 1-1001 on the demo pays its storage invoice, carries a debit note, a bank
// line on the peso bank account and the withholdings computed on the invoice, and takes a cheque and a
// deposit; saved, it opens again in view
// mode as the analytic query opens it, with its lines, the note's number and the gross-income certificate the
// save drew (id and number).
TEST_F(Demo, ANewReceiptWithItsLinesSavesAndOpensAgainOnTheDemo) {
    enSesion([&](ui::TestHost& host, data::Session& s) {
        std::int32_t caratula = 0;
        std::string nota, certificado;
        reciboNuevo(
            host, s,
            [&](treasury::receipt::IEMFRMRecibos& r) {
                r.ftxtprimerfoco.setFocus();
                r.McboCobranzaa_LostFocus();
                r.FintUenCuenta.setValue("1");
                r.FintCodigoCuenta.setValue("1001");
                ASSERT_TRUE(r.ValidarCampo(14, r.FintCodigoCuenta, "Codigo de Cuenta"));
                r.DatosCuenta(true);
                pagarFactura131(r, s);
                ui::Grid& n = r.SsprDCCtaCte;
                n.setValue(1, 2, "011001");
                n.setValue(1, 6, "DRNDCOB");
                n.setValue(1, treasury::receipt::coldcctacte::Monto, "150");
                for (int c : {2, 6}) {
                    EXPECT_TRUE(r.SsprDCCtaCte_ValidarCelda(1, c)) << c;
                    r.SsprDCCtaCte_RecalcularCelda(1, c);
                }
                // A ledger line on the peso bank account, a bank line.
                ui::Grid& l = r.SsprDCContabilidad;
                l.setValue(1, documents::col::Cuenta, "110102001");
                ASSERT_TRUE(r.SsprDCContabilidad_ValidarCelda(1, documents::col::Cuenta));
                ASSERT_EQ(l.value(1, documents::col::Bancaria), "B");
                l.setValue(1, documents::col::Monto, "80");
                // A cheque of the payer's bank and a deposit into the peso bank account.
                ui::Grid& v = r.SsprValores;
                v.setMaxRows(2);
                const std::string ingreso = r.FmskFechaIngreso.unFmtText();  // ddmmyyyy
                ASSERT_EQ(ingreso.size(), 8u);
                const std::string dia = ingreso.substr(4, 4) + ingreso.substr(2, 2) + ingreso.substr(0, 2);
                // Both dated on the receipt's entry day, as the deposit must be.
                const std::vector<std::pair<int, std::string>> cheque = {
                    {1, "2"},  {5, "77001"}, {6, "11"},  {10, dia}, {11, dia}, {13, "0"},
                    {14, "0"}, {21, "1"},    {22, "60"}, {23, "1"}, {25, "60"}};
                const std::vector<std::pair<int, std::string>> deposito = {
                    {1, "3"},  {5, "9001"}, {8, "11"},  {9, "4417/21"}, {10, dia},
                    {13, "0"}, {21, "1"},   {22, "40"}, {23, "1"},      {25, "40"}};
                const std::vector<std::pair<int, std::string>> valores[] = {cheque, deposito};
                for (int fila = 1; fila <= 2; ++fila)
                    for (const auto& [c, valor] : valores[fila - 1]) v.setValue(fila, c, valor);
                r.CalcularRetenciones();
                ASSERT_FALSE(r.RetencionesFallidas);
                r.CalculoRetenciones = [] {};
                r.FtxtReferencia.setText("Cobranza con líneas");
                grabarBalanceado(r);
                caratula = r.NumeroCaratula;
                r.clickControl(r.ScmdSalir);
            },
            7);
        EXPECT_EQ(host.pendingAnswers(), 0u);
        for (const auto& m : host.messages()) ADD_FAILURE() << m.box.text;
        ASSERT_GT(caratula, 0);
        EXPECT_EQ(
            s.conexion
                ->scalar("SELECT COUNT(*) FROM IECARATULASIMPDET WHERE IMD_SUCURSAL = 1 AND IMD_CARATULA = ? "
                         "AND IMD_GRUPOLINEA IN (1, 100001, 200001, 400001)",
                         {db::Value(caratula)})
                .toInt32(),
            4);
        EXPECT_EQ(
            s.conexion
                ->scalar(
                    "SELECT COUNT(*) FROM IEBANCOSCTACTE WHERE DEU_CAR_SUCURSAL = 1 AND DEU_CAR_CARATULA = ? "
                    "AND DEU_CODIGOBANCO = 11 AND DEU_CODIGOCTACTE = '4417/21' AND DEU_CAR_NROLINEA = 0",
                    {db::Value(caratula)})
                .toInt32(),
            1)
            << "the bank line's movement on the peso bank account";
        EXPECT_EQ(
            s.conexion
                ->scalar(
                    "SELECT COUNT(*) FROM IEBANCOSCTACTE WHERE DEU_CAR_CARATULA = ? AND DEU_CLAVEMOVIMIENTO "
                    "LIKE '9001-C:1-%' AND DEU_CONCEPTOCTACTE = 'BDTER'",
                    {db::Value(caratula)})
                .toInt32(),
            1)
            << "the deposit's movement";
        EXPECT_EQ(
            s.conexion
                ->scalar(
                    "SELECT DOC_ESTADODOC FROM IEDOCUMENTOS WHERE DOC_CLASEVALOR = 2 AND DOC_EMISOR = '11' "
                    "AND DOC_NUMERODOC = '77001' AND DOC_ING_CARATULA = ?",
                    {db::Value(caratula)})
                .toInt32Or(0),
            1)
            << "the cheque in the portfolio";
        // The invoice is paid whole by this receipt, and the receipt's own movement stands in the account.
        db::RecordSet fc = s.conexion->query(
            "SELECT DEU_IMPORTEPAGADO, DEU_CANCELADA FROM IECTASCTES WHERE DEU_CODIGOMAE = 1001 AND "
            "DEU_TIPOCONCTACTE = 'FC' AND DEU_NUMEROCBANTE = 131");
        ASSERT_FALSE(fc.eof());
        EXPECT_EQ(fc["DEU_IMPORTEPAGADO"].toCurrency(), *db::Currency::parse("430500.50"));
        EXPECT_EQ(fc["DEU_CANCELADA"].toInt32(), 1);
        db::RecordSet cuota131 = treasury::conexionLectura(s).query(
            "SELECT * FROM IECTASCTES WHERE DEU_CODIGOMAE = 1001 AND DEU_TIPOCONCTACTE = 'FC' AND "
            "DEU_NUMEROCBANTE = 131");
        {
            forms::Libreria libreria(host);
            forms::InicializarLibreria(libreria, s.GLO_Usuario, s.GLO_Conexion);
            EXPECT_EQ(pagosAplicados(s, cuota131).size(), 1u)
                << "the analytic query lists the receipt's payment";
        }
        EXPECT_EQ(
            s.conexion
                ->scalar(
                    "SELECT COUNT(*) FROM IECTASCTESPG WHERE PAG_NUMEROCBANTE = 131 AND PAG_CARATULA = ?",
                    {db::Value(caratula)})
                .toInt32(),
            1);
        EXPECT_GE(
            s.conexion
                ->scalar("SELECT COUNT(*) FROM IECTASCTES WHERE DEU_CODIGOMAE = 1001 AND DEU_TIPOCONCTACTE = "
                         "'RC' AND DEU_SUCURSAL = 1 AND DEU_CARATULA = ?",
                         {db::Value(caratula)})
                .toInt32(),
            1)
            << "the receipt's own movement";
        db::RecordSet m = s.conexion->query(
            "SELECT PRR_IDCERTIFICADO, PRR_NROCERTIFICADO FROM IETIPOSENTRETEN WHERE PRR_SUCURSAL = 1 AND "
            "PRR_CARATULA = ? AND PRR_CODCOMRETENCION = 'B4396'",
            {db::Value(caratula)});
        ASSERT_FALSE(m.eof());
        EXPECT_EQ(m["PRR_NROCERTIFICADO"].toInt32(), 2) << "the book goes on after the stored certificate 1";
        const std::string id = m["PRR_IDCERTIFICADO"].toText();
        reciboGuardado(host, s, caratula, [&](treasury::receipt::IEMFRMRecibos& r) {
            EXPECT_EQ(r.SsprCtaCte.maxRows(), 1);
            EXPECT_EQ(r.SsprCtaCte.value(1, 9), "131");
            ASSERT_GE(r.SsprDCCtaCte.maxRows(), 1);
            EXPECT_EQ(r.SsprDCCtaCte.value(1, 1), "1");
            ASSERT_GE(r.SsprRetenciones.maxRows(), 1);
            EXPECT_EQ(r.SsprRetenciones.value(1, documents::colretencion::IdCertificado), id);
            ASSERT_EQ(r.SsprValores.maxRows(), 2);
            EXPECT_EQ(r.SsprValores.value(1, 5), "77001");
            r.clickControl(r.ScmdSalir);
        });
        for (const auto& msg : host.messages()) ADD_FAILURE() << msg.box.text;
    });
}

// A receipt saved on the demo paying invoice 131 with a cheque, then deleted from its deletion mode:
// the invoice is open again, the payment, the receipt's own movement and the cheque are gone, and the
// receipt opens in view mode as deleted.
TEST_F(Demo, ASavedReceiptIsDeletedOnTheDemo) {
    enSesion([&](ui::TestHost& host, data::Session& s) {
        std::int32_t caratula = 0;
        reciboNuevo(
            host, s,
            [&](treasury::receipt::IEMFRMRecibos& r) {
                r.ftxtprimerfoco.setFocus();
                r.McboCobranzaa_LostFocus();
                r.FintUenCuenta.setValue("1");
                r.FintCodigoCuenta.setValue("1001");
                ASSERT_TRUE(r.ValidarCampo(14, r.FintCodigoCuenta, "Codigo de Cuenta"));
                r.DatosCuenta(true);
                pagarFactura131(r, s);
                // The customer's invoice is a debit, and the cheque pays it whole: the receipt's entry
                // credits the customer what it debits the cheque.
                r.SsprCtaCte.setValue(1, 17, "D");
                const std::string ingreso = r.FmskFechaIngreso.unFmtText();
                ASSERT_EQ(ingreso.size(), 8u);
                const std::string dia = ingreso.substr(4, 4) + ingreso.substr(2, 2) + ingreso.substr(0, 2);
                const std::pair<int, std::string> cheque[] = {
                    {1, "2"},  {5, "77002"}, {6, "11"},         {10, dia}, {11, dia},        {13, "0"},
                    {14, "0"}, {21, "1"},    {22, "430500.50"}, {23, "1"}, {25, "430500.50"}};
                for (const auto& [c, v] : cheque) r.SsprValores.setValue(1, c, v);
                r.CalculoRetenciones = [] {};
                r.FtxtReferencia.setText("Cobranza a eliminar");
                grabarBalanceado(r);
                caratula = r.NumeroCaratula;
                r.clickControl(r.ScmdSalir);
            },
            7);
        ASSERT_GT(caratula, 0);
        for (const auto& m : host.messages()) ADD_FAILURE() << m.box.text;
        const auto contar = [&](const std::string& sql) {
            return s.conexion->scalar(sql, {db::Value(caratula)}).toInt32();
        };
        ASSERT_EQ(contar("SELECT COUNT(*) FROM IECTASCTESPG WHERE PAG_CARATULA = ?"), 1);

        {
            treasury::receipt::RegistrarFormularios();
            forms::Libreria libreria(host);
            forms::InicializarLibreria(libreria, s.GLO_Usuario, s.GLO_Conexion);
            host.onModal("IEMFRMRecibos", [&](ui::Form& f) {
                auto& r = dynamic_cast<treasury::receipt::IEMFRMRecibos&>(f);
                host.expectMessage("Está a punto de Eliminar el siguiente Recibo.", ui::MsgResult::OK,
                                   "Eliminar Recibo");
                r.clickControl(r.ScmdGrabar);
                EXPECT_FALSE(r.isVisible()) << "a deleted receipt closes its form";
            });
            forms::Apertura a{s, "IEMFRMRecibos"};
            a.propiedades = {{"Action", db::Value::byte(3)},
                             {"primeractivacion", db::Value(true)},
                             {"GI_Cla_CAR_SUCURSAL", db::Value(std::int16_t{1})},
                             {"GL_Cla_CAR_CARATULA", db::Value(caratula)}};
            EXPECT_TRUE(forms::AbrirFormulario(a));
        }
        EXPECT_EQ(host.pendingAnswers(), 0u);
        for (const auto& m : host.messages())
            if (m.box.title != "Eliminar Recibo") ADD_FAILURE() << m.box.text;

        db::RecordSet fc = s.conexion->query(
            "SELECT DEU_IMPORTEPAGADO, DEU_CANCELADA FROM IECTASCTES WHERE DEU_CODIGOMAE = 1001 AND "
            "DEU_TIPOCONCTACTE = 'FC' AND DEU_NUMEROCBANTE = 131");
        ASSERT_FALSE(fc.eof());
        EXPECT_EQ(fc["DEU_IMPORTEPAGADO"].toCurrency(), db::Currency{}) << "the invoice is open again";
        EXPECT_EQ(fc["DEU_CANCELADA"].toInt32(), 0);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTASCTESPG WHERE PAG_CARATULA = ?"), 0);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTASCTES WHERE DEU_CARATULA = ?"), 0) << "its own movement";
        EXPECT_EQ(contar("SELECT COUNT(*) FROM IEDOCUMENTOS WHERE DOC_ING_CARATULA = ?"), 0);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM AUDITORIA WHERE AUD_OPERACION = 'B' AND AUD_INFORMACION LIKE "
                         "'%-C:' || CAST(? AS VARCHAR(10)) || '-%'"),
                  1);
        reciboGuardado(host, s, caratula, [&](treasury::receipt::IEMFRMRecibos& r) {
            EXPECT_TRUE(r.FtxtEliminado.visible());
            EXPECT_NE(r.FtxtEliminado.text().find("Eliminado el "), std::string::npos)
                << r.FtxtEliminado.text();
            r.clickControl(r.ScmdSalir);
        });
    });
}

// The stored receipt 318 exported on the demo (option 8): the receipt and its withholding's
// certificate 1 as PDFs in the demo's mail folder; its account 1-1002 has the general contact whose
// address the mail (option 9) goes to.
TEST_F(Demo, TheStoredReceiptExportsItsPdfsAndItsAccountHasAMailContact) {
    enSesion([&](ui::TestHost& host, data::Session& s) {
        s.GLO_EnvioEmail = "S";
        EXPECT_TRUE(accounts::CargarDestinatariosEmail(s, 1, 1002, "F", "GENERAL"));
        treasury::receipt::RegistrarFormularios();
        forms::Libreria libreria(host);
        forms::InicializarLibreria(libreria, s.GLO_Usuario, s.GLO_Conexion);
        host.onModal("IEMFRMRecibos", [&](ui::Form& f) {
            auto& r = dynamic_cast<treasury::receipt::IEMFRMRecibos&>(f);
            r.McboImprime.setListIndex(r.McboImprime.findItemData(8));
            host.expectMessage("PDF guardados en ", ui::MsgResult::OK, "Exportación a PDF");
            r.clickControl(r.ScmdListar);
            r.clickControl(r.ScmdSalir);
        });
        forms::Apertura a{s, "IEMFRMRecibos"};
        a.propiedades = {{"Action", db::Value::byte(4)},
                         {"primeractivacion", db::Value(true)},
                         {"GI_Cla_CAR_SUCURSAL", db::Value(std::int16_t{1})},
                         {"GL_Cla_CAR_CARATULA", db::Value(std::int32_t{1})}};
        EXPECT_TRUE(forms::AbrirFormulario(a));
        // One box, naming both files written.
        ASSERT_EQ(host.messages().size(), 1u);
        std::vector<std::string> nombres;
        for (const auto& e :
             std::filesystem::directory_iterator(os::localPath(s.GLO_Path, "\\Exportaciones\\Mails")))
            nombres.push_back(e.path().filename().string());
        std::sort(nombres.begin(), nombres.end());
        ASSERT_EQ(nombres.size(), 2u);
        EXPECT_EQ(nombres[0].rfind("DEM-RC-0001-00000318  ", 0), 0u) << nombres[0];
        EXPECT_EQ(nombres[1].rfind("DEM-RC-0001-00000318-Ret.RB-B4396-1  ", 0), 0u) << nombres[1];
        for (const std::string& n : nombres)
            EXPECT_NE(host.messages()[0].box.text.find(n), std::string::npos) << host.messages()[0].box.text;
    });
}

// The demo's stored dollar receipt 318 (carátula 1-1) in the deletion mode, as a user deletes it: while
// any cheque it brought in is out of the portfolio (the dollar one, or a peso one the treasury desk holds
// given out) the deletion is refused in one box that names the cheque and its state, and nothing
// changes; once the cheques are back the receipt is deleted, its payment of the seed sale's first
// instalment and the cheques it brought in with it.
TEST_F(Demo, TheStoredReceiptIsRefusedWhileItsChequeIsOutThenDeleted) {
    enSesion([&](ui::TestHost& host, data::Session& s) {
        const auto cheque = [](const char* numero) {
            return std::string(" WHERE DOC_CLASEVALOR = 2 AND DOC_EMISOR = '7' AND DOC_NUMERODOC = '") +
                   numero + "'";
        };
        const std::string traidos =
            " WHERE DOC_CLASEVALOR = 2 AND DOC_EMISOR = '7' AND DOC_NUMERODOC IN ('00031416', '00012345', "
            "'00012398')";
        const auto contar = [&](const std::string& sql) { return s.conexion->scalar(sql).toInt32(); };
        const std::string pagos =
            "SELECT COUNT(*) FROM IECTASCTESPG WHERE PAG_SUCURSAL = 1 AND PAG_CARATULA = 1";
        ASSERT_EQ(contar(pagos), 1);
        treasury::receipt::RegistrarFormularios();
        forms::Libreria libreria(host);
        forms::InicializarLibreria(libreria, s.GLO_Usuario, s.GLO_Conexion);
        s.GLO_OperadorGrupo = 1;
        s.GLO_OperadorCodigo = 1;
        const auto borrar = [&](const std::string& rechazo) {
            host.onModal("IEMFRMRecibos", [&](ui::Form& f) {
                auto& r = dynamic_cast<treasury::receipt::IEMFRMRecibos&>(f);
                host.expectMessage("Está a punto de Eliminar el siguiente Recibo.", ui::MsgResult::OK,
                                   "Eliminar Recibo");
                if (!rechazo.empty())
                    host.expectMessage(ui::MsgIcon::Exclamation, rechazo, ui::MsgResult::OK,
                                       "Eliminar Recibo");
                r.clickControl(r.ScmdGrabar);
                EXPECT_EQ(r.isVisible(), !rechazo.empty());
                if (r.isVisible()) r.clickControl(r.ScmdSalir);
            });
            forms::Apertura a{s, "IEMFRMRecibos"};
            a.propiedades = {{"Action", db::Value::byte(3)},
                             {"primeractivacion", db::Value(true)},
                             {"GI_Cla_CAR_SUCURSAL", db::Value(std::int16_t{1})},
                             {"GL_Cla_CAR_CARATULA", db::Value(std::int32_t{1})}};
            EXPECT_TRUE(forms::AbrirFormulario(a));
            EXPECT_EQ(host.pendingAnswers(), 0u);
        };
        ASSERT_EQ(contar("SELECT COUNT(*) FROM IEDOCUMENTOS" + traidos + " AND DOC_ESTADODOC = 1"), 3);
        for (const char* numero : {"00031416", "00012345", "00012398"}) {
            SCOPED_TRACE(numero);
            const std::size_t antes = host.messages().size();
            s.conexion->execute("UPDATE IEDOCUMENTOS SET DOC_ESTADODOC = 5" + cheque(numero));
            borrar(std::string("El Cheque/Cupon 7-") + numero +
                   " ya no está en cartera (estado 5 SALIDA): no se puede eliminar el recibo.");
            EXPECT_EQ(host.messages().size() - antes, 2u) << "the question and one refusal";
            EXPECT_EQ(contar(pagos), 1);
            EXPECT_EQ(contar("SELECT COUNT(*) FROM IEDOCUMENTOS" + traidos), 3);
            s.conexion->execute("UPDATE IEDOCUMENTOS SET DOC_ESTADODOC = 1" + cheque(numero));
        }

        borrar("");
        for (const auto& m : host.messages())
            if (m.box.title != "Eliminar Recibo") ADD_FAILURE() << m.box.text;
        EXPECT_EQ(contar(pagos), 0);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM IEDOCUMENTOS" + traidos), 0);
        EXPECT_EQ(
            contar("SELECT COUNT(*) FROM IECTASCTES WHERE DEU_CODIGOMAE = 1002 AND DEU_TIPOCONCTACTE = 'FC' "
                   "AND DEU_NUMEROCBANTE = 125 AND DEU_CUOTA = 1 AND DEU_IMPORTEPAGADO = 0"),
            1);
    });
}

}  // namespace
