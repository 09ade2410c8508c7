// The bank voucher on the demo: a new one saved and deleted, the stored one opened from its entry.
#include "business/CuentaContable.h"
#include "business/DocumentosOrigen.h"
#include "forms/Libreria.h"
#include "forms/ValorControl.h"
#include "platform/ui/TestHost.h"
#include "tests/app/demo/Demo.h"
#include "treasury/bank_voucher/IEMFRMFacturaBancos.h"
#include "treasury/bank_voucher/Registro.h"
#include "treasury/library/Lectura.h"
#include "treasury/library/Registro.h"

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

// A new bank voucher typed on the demo and saved by "&Aceptar": the concept MB-GSBAN with its accounting
// document, the bank 11 and its peso account "4417/21" (the rate 1, locked), the emission date with its
// VAT period, the number proposed by the head office's numerator, the charges' line with its VAT and a
// VAT perception; stored with its bank line, a balanced entry and its register line, then deleted.
TEST_F(Demo, ANewBankVoucherIsSavedAndDeletedOnTheDemo) {
    enSesion([&](ui::TestHost& host, data::Session& s) {
        // Declared outside the handler because it outlives the form: the save fills it, then the
        // queries and the deletion use it as their key.
        std::int32_t orden = 0;
        // The forms are registered first because both openings below ask for the voucher by its
        // name only.
        treasury::RegistrarFormularios();
        treasury::bank_voucher::RegistrarFormularios();
        forms::Libreria libreria(host);
        forms::InicializarLibreria(libreria, s.GLO_Usuario, s.GLO_Conexion);
        host.onModal("IEMFRMFacturaBancos", [&](ui::Form& f) {
            auto& b = dynamic_cast<treasury::bank_voucher::IEMFRMFacturaBancos&>(f);
            // Enters a value as a user would: focus on the field, the value assigned, then focus
            // on the next control. The last step matters, as the expectations after each call read
            // what the form does once the field is left.
            const auto tipear = [&](ui::Control& c, std::string valor, ui::Control& siguiente) {
                c.setFocus();
                forms::CMAsignaControl(b, c, false, "", valor);
                siguiente.setFocus();
            };
            // The concept goes in without the mask's separator: "MBGSBAN" for MB-GSBAN.
            tipear(b.FmskConcepto, "MBGSBAN", b.FintBanco);
            EXPECT_EQ(b.FtxtNombreConcepto.text(), "Gastos Bancarios");
            EXPECT_EQ(b.DocContable, "DCBAN");
            tipear(b.FintBanco, "11", b.FtxtCuentaBanco);
            tipear(b.FtxtCuentaBanco, "4417/21", b.FtxtDomicilio);
            EXPECT_FALSE(b.Ftxtnombrectabanco.text().empty());
            // Parsed to Currency on both sides, so "1" and "1.00" count as the same rate.
            EXPECT_EQ(db::Currency::parse(b.FdblCambio.value()), db::Currency::parse("1"));
            EXPECT_FALSE(b.FdblCambio.enabled());
            // Nothing is typed here: reaching the field is enough for the number to be proposed.
            b.FtxtComprobante.setFocus();
            EXPECT_FALSE(b.FtxtComprobante.text().empty());
            // The date field takes day, month and year without separators, so the pieces of
            // yyyymmdd are turned round: "20240315" gives "15" + "03" + "2024", that is
            // "15032024".
            std::string hoy = s.GLO_FechaResto.yyyymmdd();
            tipear(b.FmskFechaEmision, hoy.substr(6, 2) + hoy.substr(4, 2) + hoy.substr(0, 4),
                   b.FtxtReferencia);
            EXPECT_FALSE(b.Fmskfechaiva.unFmtText().empty());
            // The due date was never typed; it must have followed the emission date.
            EXPECT_EQ(b.FmskFechaVencimiento.unFmtText(), b.FmskFechaEmision.unFmtText());
            tipear(b.FtxtReferencia, "Comisiones del mes", b.FtxtLetra);
            // Letter, tax number and VAT condition are entered only if still empty, so whatever
            // the earlier fields brought is kept and the test works either way.
            if (b.FtxtLetra.text().empty()) tipear(b.FtxtLetra, "A", b.FmskCuit);
            if (b.FmskCuit.unFmtText().empty()) tipear(b.FmskCuit, "30500001735", b.McboIva);
            if (b.McboIva.listIndex() < 0) b.McboIva.setListIndex(0);
            b.SsprDCContabilidad.setFocus();
            // The charges' line typed through Enter: the general VAT rate comes by itself and Enter on
            // it appends the next row.
            ui::Grid& g = b.SsprDCContabilidad;
            g.setActiveCell(1, treasury::bank_voucher::colfb::Cuenta);
            // The account is typed as the company's parameters format it, so the keystrokes fit
            // the cell's format whatever the configured segments are.
            b.typeText(business::FormatearCuentaContable(
                business::FormatoCuenta::desdeParametros(s.GLO_ParametrosIE),
                "00005000010000300001000010000000000", false));
            b.pressKey(13);
            // Each Enter moves to the next cell the line needs: account, then side ("D", debit),
            // then amount, then the VAT rate. The order of the typing depends on that path.
            b.typeText("D");
            b.pressKey(13);
            b.typeText("1000");
            b.pressKey(13);
            EXPECT_EQ(db::Currency::parse(g.value(1, treasury::bank_voucher::colfb::PorcIva)),
                      db::Currency::parse("21"));
            b.pressKey(13);
            EXPECT_EQ(g.maxRows(), 2);
            // 1000 plus 21 % of it, 210, makes 1210.
            EXPECT_EQ(db::Currency::parse(b.FdblTotalesGenNeto.value()), db::Currency::parse("1210"));
            // The perception is added to the total and bears no VAT itself: 1210 + 30 = 1240, the
            // amount looked for later in the bank's line.
            tipear(b.Fdblivapercep, "30", b.Fdblingbrutos);
            EXPECT_EQ(db::Currency::parse(b.FdblTotalesGenNeto.value()), db::Currency::parse("1240"));
            // The answer is queued before the click, because the notice appears while the save is
            // still running.
            host.expectMessage("Tome nota del Número de Orden", ui::MsgResult::OK, "Mensaje de Información");
            b.ScmdGrabar.setFocus();
            b.clickControl(b.ScmdGrabar);
            // Taken from the form's own field while the form is still open; after the handler
            // there is no form left to ask.
            orden = b.GL_Cla_CAR_COMPROBA;
            // The form is ready for the next voucher.
            EXPECT_TRUE(b.FtxtComprobante.text().empty());
            EXPECT_EQ(b.SsprDCContabilidad.value(1, treasury::bank_voucher::colfb::Monto), "");
            b.clickControl(b.ScmdSalir);
        });
        forms::Apertura a{s, "IEMFRMFacturaBancos"};
        // Action selects what the form does: 1 here for a new voucher, 3 further down for the
        // deletion. A new one gets no key.
        a.propiedades = {{"Action", db::Value::byte(1)}, {"primeractivacion", db::Value(true)}};
        EXPECT_TRUE(forms::AbrirFormulario(a));
        EXPECT_EQ(host.pendingAnswers(), 0u);
        ASSERT_EQ(host.messages().size(), 1u) << "only the order's notice";
        // Stops here if nothing was saved, since every check below would otherwise look for order
        // 0.
        ASSERT_GT(orden, 0);
        db::Connection& c = *s.Graba_conexion;
        const db::Params clave{db::Value(orden)};
        // Binds the order as the single parameter, so a statement passed here must have exactly
        // one placeholder.
        const auto contar = [&](const char* sql) { return c.scalar(sql, clave).toInt32(); };
        EXPECT_EQ(
            contar("SELECT COUNT(*) FROM IEBANCOSCTACTE WHERE DEU_NUMERORECIBO = ? AND DEU_IMPORTELOCAL = "
                   "1240"),
            1);
        // The register's key is the branch in five digits followed by the order in ten: branch 1
        // and order 42 give "000010000000042".
        char claveRegistro[24];
        std::snprintf(claveRegistro, sizeof claveRegistro, "%05d%010d", 1, static_cast<int>(orden));
        EXPECT_EQ(c.scalar("SELECT COUNT(*) FROM IETIPOSENTRETEN WHERE PRR_CLAVEMOVIMIENTO = ? AND "
                           "PRR_CODCOMRETENCION = 'C3337'",
                           {db::Value(std::string(claveRegistro))})
                      .toInt32(),
                  1);
        // The voucher's row leads to its journal entry; a null number becomes 0 in the next line
        // and fails the assertion instead of reaching the balance query.
        const db::Value asiento = c.scalar(
            "SELECT TCE_ASIENTOINGRESO FROM IETERCEROSCOM WHERE TCE_SUCURSAL = 1 AND TCE_IDCOMPROBANTE = ?",
            clave);
        ASSERT_GT(asiento.toInt32Or(0), 0);
        // Debits count as positive and the other column as negative, so a balanced entry adds up
        // to zero: 1240 on each side gives 1240 - 1240 = 0.
        EXPECT_EQ(c.scalar("SELECT SUM(CASE WHEN ASD_COLUMNA = 'D' THEN ASD_TOTAL ELSE -ASD_TOTAL END) FROM "
                           "IECTBASIENTODET WHERE ASD_SUCURSAL = 1 AND ASD_NUMEROASIENTOINT = ?",
                           {asiento})
                      .toCurrency(),
                  db::Currency{});
        // The deletion takes it all away.
        host.onModal("IEMFRMFacturaBancos", [&](ui::Form& f) {
            auto& b = dynamic_cast<treasury::bank_voucher::IEMFRMFacturaBancos&>(f);
            host.expectMessage("Está a punto de Eliminar el siguiente Movimiento.", ui::MsgResult::OK,
                               "Eliminar Comprobante Bancario");
            // The same button that saved before; under Action 3 it asks for the confirmation
            // queued above and removes the voucher.
            b.clickControl(b.ScmdGrabar);
        });
        forms::Apertura baja{s, "IEMFRMFacturaBancos"};
        // A deletion needs the stored key as well as the action: the branch as a 16-bit value and
        // the order number obtained from the save.
        baja.propiedades = {{"Action", db::Value::byte(3)},
                            {"primeractivacion", db::Value(true)},
                            {"GI_Cla_CAR_SUCURSAL", db::Value(std::int16_t{1})},
                            {"GL_Cla_CAR_COMPROBA", db::Value(orden)}};
        EXPECT_TRUE(forms::AbrirFormulario(baja));
        EXPECT_EQ(host.pendingAnswers(), 0u);
        EXPECT_EQ(
            contar("SELECT COUNT(*) FROM IETERCEROSCOM WHERE TCE_SUCURSAL = 1 AND TCE_IDCOMPROBANTE = ?"), 0);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM IEBANCOSCTACTE WHERE DEU_NUMERORECIBO = ?"), 0);
        // Counts the whole table and not this order's rows, so a lock left behind by either the
        // save or the deletion makes it fail.
        EXPECT_EQ(c.scalar("SELECT COUNT(*) FROM IEBLOQUEOS").toInt32(), 0);
    });
}

// The demo's stored bank voucher, named by its journal entry ("MB", movement class 1, the key in
// ASE_CLAVEMOVIMIENTO) and shown as the entry's "Comprobante" opens it: the bank account charged, its
// one line of charges at 21 % and the figures the form computes from it (nothing untaxed), the bank's
// own VAT condition.
TEST_F(Demo, TheStoredBankVoucherOpensFromItsJournalEntry) {
    enSesion([&](ui::TestHost& host, data::Session& s) {
        // Voucher and entry are joined by branch and internal entry number, and both sides are
        // restricted to "MB", so the row read belongs to a bank voucher and to its own entry.
        db::RecordSet rs = treasury::conexionLectura(s).query(
            "SELECT ASE_CLASEMOV, ASE_CLAVEMOVIMIENTO, TCE_IDCOMPROBANTE FROM IECTBASIENTO A INNER JOIN "
            "IETERCEROSCOM T ON T.TCE_SUCURSAL = A.ASE_SUCURSAL AND T.TCE_ASIENTOINGRESO = "
            "A.ASE_NUMEROASIENTOINT "
            "WHERE T.TCE_TIPOCONCTACTE = 'MB' AND A.ASE_TIPOCONCTACTE = 'MB'");
        // Checked before any column is read, because an empty result has no current row.
        ASSERT_FALSE(rs.eof());
        const std::int32_t orden = rs["TCE_IDCOMPROBANTE"].toInt32();
        char clave[32];
        // The same fifteen digits as the register's key in the test above, with branch 1 already
        // written in: order 7 gives "000010000000007".
        std::snprintf(clave, sizeof clave, "00001%010d", static_cast<int>(orden));
        EXPECT_EQ(rs["ASE_CLAVEMOVIMIENTO"].toText(), clave);
        treasury::RegistrarFormularios();
        treasury::bank_voucher::RegistrarFormularios();
        forms::Libreria libreria(host);
        forms::InicializarLibreria(libreria, s.GLO_Usuario, s.GLO_Conexion);
        host.onModal("IEMFRMFacturaBancos", [&](ui::Form& f) {
            auto& b = dynamic_cast<treasury::bank_voucher::IEMFRMFacturaBancos&>(f);
            EXPECT_EQ(b.FtxtCuentaBanco.text(), "4417/21");
            EXPECT_EQ(b.SsprDCContabilidad.maxRows(), 1);
            EXPECT_EQ(b.Celda(1, treasury::bank_voucher::colfb::Referencia), "Gastos bancarios");
            // The four figures hold together: 1000 taxed, 0 untaxed and 210 of VAT (21 %) make the
            // total of 1210.
            EXPECT_EQ(db::Currency::parse(b.FdblSubtotal.value()), db::Currency::parse("1000"));
            EXPECT_EQ(db::Currency::parse(b.fdblnogravado.value()), db::Currency::parse("0"));
            EXPECT_EQ(db::Currency::parse(b.Fdbliva.value()), db::Currency::parse("210"));
            EXPECT_EQ(db::Currency::parse(b.FdblTotalesGenNeto.value()), db::Currency::parse("1210"));
            // An index below 0 means no condition is selected, so this must hold before itemData
            // is asked for that position.
            ASSERT_GE(b.McboIva.listIndex(), 0);
            EXPECT_EQ(b.McboIva.itemData(b.McboIva.listIndex()), 0) << b.McboIva.text();
            EXPECT_EQ(b.FtxtBanco.text(), "Banco de la Nación Argentina");
            b.clickControl(b.ScmdSalir);
        });
        // The movement class comes from the entry read above, so the lookup starts from the same
        // data the entry holds. It yields a null pointer when no origin document matches, hence
        // the assertion before it is dereferenced.
        const business::DocumentoOrigen* d =
            business::BuscarDocumentoOrigen(rs["ASE_CLASEMOV"].toInt32(), db::Value("MB"));
        ASSERT_NE(d, nullptr);
        // The opening is built by the business layer from the document, branch 1 and the order;
        // the test sets no property of its own, so a wrong key would show up in the figures
        // checked by the handler.
        forms::Apertura a = business::AperturaDocumentoOrigen(s, *d, 1, orden, nullptr);
        EXPECT_TRUE(forms::AbrirFormulario(a));
        EXPECT_EQ(host.pendingAnswers(), 0u);
        EXPECT_TRUE(host.messages().empty());
    });
}

}  // namespace
