// The demo's deposit certificate through the way a user has: listed by the voucher reprint under its
// book, its "&Numero Oficial" opens the change of its official number, and the new number saved is the
// one the reprint lists afterwards.
#include "app/Programa.h"
#include "app/demo/EmpresaDemo.h"
#include "app/security/Registro.h"
#include "forms/Libreria.h"
#include "grain/official_number/MFRMModificacionNumeroOficialCertificado.h"
#include "grain/official_number/Registro.h"
#include "grain/official_number/posting/GrabarNumeroOficial.h"
#include "platform/ui/TestHost.h"
#include "reports/Reportes.h"
#include "tests/app/demo/Demo.h"
#include "tests/support/FilasEscritas.h"
#include "tests/support/Scratch.h"
#include "treasury/library/Parametros.h"
#include "vouchers/Registro.h"
#include "vouchers/reprint/MFRMReimpresionComprobantes.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using grain::official_number::MFRMModificacionNumeroOficialCertificado;
using vouchers::MFRMReimpresionComprobantes;

// Fixture for the change made by hand through the reprint. The session s_ and the window host
// host_ come from the base class, so the reprint, the change form it opens and the direct SQL
// checks share one session.
class DemoGranosCertificados : public pruebademo::SesionDemo {
  protected:
    DemoGranosCertificados() : SesionDemo("demo-certificados") {}
    // The demo made and the supervisor logged in, as the program's start leaves it.
    void SetUp() override {
        permisos::RegistrarFormularios();
        // A fatal failure inside crearEIngresar only returns from that call; the macro makes SetUp
        // stop too, before anything below uses a session that was not made.
        ASSERT_NO_FATAL_FAILURE(crearEIngresar());
        if (IsSkipped()) return;  // PostgreSQL without its server
        treasury::IECargarEmpresa(s_);
        vouchers::RegistrarFormularios();
        grain::official_number::RegistrarFormularios();
        // Made after the login because it takes the session's user and connection.
        libreria_ = std::make_unique<forms::Libreria>(host_);
        forms::InicializarLibreria(*libreria_, s_.GLO_Usuario, s_.GLO_Conexion);
    }
    void TearDown() override {
        // The test expects no message box, so each one the host recorded becomes a failure with
        // its text. After a skipped SetUp libreria_ is still null and the reset does nothing.
        for (const auto& m : host_.messages()) ADD_FAILURE() << "box: " << m.box.text;
        libreria_.reset();
    }
    // The reprint's copies of the deposit certificates' book, its grid entered.
    std::unique_ptr<MFRMReimpresionComprobantes> reimpresion() {
        // The caller owns the form. Each call builds a new one and fills it again, which is how
        // the test sees the listing before and after the change.
        auto f = std::make_unique<MFRMReimpresionComprobantes>(s_);
        f->PrimeraActivacion = true;
        // The form gets a plain pointer to the fixture's member, so it must not outlive the
        // fixture.
        f->Reportes = &reportes_;
        f->show();
        f->MCBXTipoAutorizacionAFIP.setFocus();
        f->MCBXTipoAutorizacionAFIP.setListIndex(0);
        f->MDBCComprobante.setFocus();
        // Entry 0 is never looked at. Without a match the selection stays as it was, and the
        // caller's check for exactly one row is what would show it.
        for (int i = 1; i < f->MDBCComprobante.listCount(); ++i)
            if (f->MDBCComprobante.list(i).find("(CD-0001)") != std::string::npos)
                f->MDBCComprobante.setListIndex(i);
        // The handlers are called directly and in this order: the book is chosen first, then the
        // grid is entered, and callers read the rows at once.
        f->MDBCComprobante_Click();
        f->FSPRComprobantes_GotFocus();
        return f;
    }

    reports::Reportes reportes_{s_};
    std::unique_ptr<forms::Libreria> libreria_;
};

TEST_F(DemoGranosCertificados, ElNumeroOficialDelCertificadoCambiaDesdeLaReimpresion) {
    auto f = reimpresion();
    ASSERT_EQ(f->FSPRComprobantes.maxRows(), 1);
    // The number is padded on the left to eight places: 1234 comes after four spaces, and so does
    // 1235 once changed.
    EXPECT_EQ(f->FSPRComprobantes.text(1, MFRMReimpresionComprobantes::ColDescripcion),
              "CAC A    1-    1234");

    // Filled inside the modal handler and compared after it. If the change form never opened, it
    // would stay empty and the comparison would fail.
    std::string rotulo;
    // Registered before the button's handler is called, because the form opens and closes within
    // that call.
    host_.onModal("MFRMModificacionNumeroOficialCertificado", [&](ui::Form& form) {
        auto& d = dynamic_cast<MFRMModificacionNumeroOficialCertificado&>(form);
        // The old number is read before the new one is typed, so the text shows what the form
        // loaded.
        rotulo = d.MLBLCertificado.caption() + " | " + d.FTXTF1116.text() + " " + d.FPLISucursalviejo.text() +
                 "-" + d.FPLINumeroviejo.text();
        d.FPLISucursalnuevo.setText("1");
        d.FPLINumeronuevo.setText("1235");
        d.clickControl(d.SCMDGrabar);
    });
    f->FSPRComprobantes.setSelection(ui::Block::rows(1, 1));
    f->SCMDNumerooficial_Click();
    // Two numbers meet here: the certificate's own, 1-101, which identifies it and stays, and the
    // official one, 1-1234, which is the one replaced.
    EXPECT_EQ(rotulo, "Comprobante Nº CD-A-0001-00000101 | A 1-1234");
    EXPECT_EQ(
        s_.conexion->scalar("SELECT CDO_NUMEROOFICIAL FROM CERTIFICADOS WHERE CDO_NUMEROCERTIFICADO = 101")
            .toInt32(),
        1235);
    f->unload();

    // A second form is built so that the number compared comes from a new listing and not from
    // rows the first form already held.
    auto otra = reimpresion();
    ASSERT_EQ(otra->FSPRComprobantes.maxRows(), 1);
    EXPECT_EQ(otra->FSPRComprobantes.text(1, MFRMReimpresionComprobantes::ColDescripcion),
              "CAC A    1-    1235");
}

// The tables the change of a certificate's official number writes.
const std::vector<std::string> kTablasNumeroOficial = {"CERTIFICADOS", "AUDITORIA"};

// The demo certificate's official number changed through its form on one demo and from a record written
// in the test on another.
class DemoNumeroOficialRegistros : public Demo {
  protected:
    // Static, so the lambdas without captures in the test can call it. The library goes back
    // through the reference so that it lives in the caller until that session's work ends.
    static void prepararSesion(ui::TestHost& host, data::Session& s,
                               std::unique_ptr<forms::Libreria>& libreria) {
        treasury::IECargarEmpresa(s);
        grain::official_number::RegistrarFormularios();
        libreria = std::make_unique<forms::Libreria>(host);
        forms::InicializarLibreria(*libreria, s.GLO_Usuario, s.GLO_Conexion);
    }
};

// The demo certificate CD A 1-101 of the reprint's book, its official number A 1-1234 made 1-1235 through
// "&Numero Oficial".
void numeroPorReimpresion(ui::TestHost& host, data::Session& s) {
    // Declared before the form that points to it, so it is destroyed after the form.
    reports::Reportes reportes(s);
    MFRMReimpresionComprobantes f(s);
    f.PrimeraActivacion = true;
    f.Reportes = &reportes;
    f.show();
    f.MCBXTipoAutorizacionAFIP.setFocus();
    f.MCBXTipoAutorizacionAFIP.setListIndex(0);
    f.MDBCComprobante.setFocus();
    for (int i = 1; i < f.MDBCComprobante.listCount(); ++i)
        if (f.MDBCComprobante.list(i).find("(CD-0001)") != std::string::npos)
            f.MDBCComprobante.setListIndex(i);
    f.MDBCComprobante_Click();
    f.FSPRComprobantes_GotFocus();
    // On failure this leaves only this function, not the test; the comparison of rows at the end
    // still runs.
    ASSERT_EQ(f.FSPRComprobantes.maxRows(), 1);
    host.onModal("MFRMModificacionNumeroOficialCertificado", [&](ui::Form& form) {
        auto& d = dynamic_cast<MFRMModificacionNumeroOficialCertificado&>(form);
        d.FPLISucursalnuevo.setText("1");
        d.FPLINumeronuevo.setText("1235");
        d.clickControl(d.SCMDGrabar);
        EXPECT_FALSE(d.isVisible());
    });
    f.FSPRComprobantes.setSelection(ui::Block::rows(1, 1));
    f.SCMDNumerooficial_Click();
    f.unload();
}

TEST_F(DemoNumeroOficialRegistros, FromRecordsTheOfficialNumberChangeWritesTheRowsItsFormWritesOnTheDemo) {
    const std::vector<std::string> conForm =
        filasNuevas(kTablasNumeroOficial, [](ui::TestHost& host, data::Session& s) {
            std::unique_ptr<forms::Libreria> libreria;
            prepararSesion(host, s, libreria);
            numeroPorReimpresion(host, s);
        });
    // The same change with no form opened: the record carries what the reprint and the typed
    // fields supplied in the first run.
    const std::vector<std::string> deRegistros = filasNuevas(kTablasNumeroOficial, [](ui::TestHost& host,
                                                                                      data::Session& s) {
        std::unique_ptr<forms::Libreria> libreria;
        prepararSesion(host, s, libreria);
        grain::official_number::NumeroOficialAGrabar n;
        n.tipo = "CD";
        // The date is part of the certificate's key, so it is read from this demo's own row
        // instead of being written as a constant.
        const db::DateTime fecha =
            s.conexion
                ->scalar("SELECT CDO_FECHACERTIFICADO FROM CERTIFICADOS WHERE CDO_NUMEROCERTIFICADO = 101")
                .toDate();
        // In order: type, code, letter, branch 1, number 101, account 1-1001 and date; it is the
        // certificate the form labels CD-A-0001-00000101.
        n.clave = {"CD", "C1116", "A", 1, 101, 1, 1001, fecha};
        n.letra = "A";
        n.sucursal = 1;
        n.numero = 1235;
        // The branch and number again as text, as the form's two fields receive them; they must
        // agree with the numeric 1 and 1235 above.
        n.sucursalTipeada = "1";
        n.numeroTipeado = "1235";
        std::string rechazo;
        EXPECT_TRUE(grain::official_number::GrabarNumeroOficial(s, n, rechazo));
        EXPECT_EQ(rechazo, "");
    });
    // The certificate's new number and the audit.
    EXPECT_EQ(conForm.size(), 2u);
    // The vectors must match in content and in order. The size check before it matters, since two
    // empty results would also be equal.
    EXPECT_EQ(deRegistros, conForm);
}

}  // namespace
