// The demo's quality purchase orders as a user reaches them: the carrier 1-1004's stored freight invoice,
// opened from the analytic query, shows its applied quality order in the selection's view mode; and the
// carrier's evaluation, as the account browse's "Indicadores" opens it, classifies the supplier.
#include "accounts/Registro.h"
#include "accounts/analytic/IEMFRMCtaCteAnalitica.h"
#include "app/Programa.h"
#include "app/demo/EmpresaDemo.h"
#include "app/security/Registro.h"
#include "forms/Aperturas.h"
#include "forms/Libreria.h"
#include "lookups/Registro.h"
#include "platform/ui/TestHost.h"
#include "tests/app/demo/Demo.h"
#include "tests/support/Scratch.h"
#include "treasury/library/Parametros.h"
#include "treasury/library/Registro.h"
#include "vouchers/Registro.h"
#include "vouchers/received/IEMFRMSelOrdenCompraCalidad.h"
#include "vouchers/received/MFRMEvaluacionProveedor.h"
#include "vouchers/received/MFRMFacturaVarios.h"

#include <gtest/gtest.h>
#include <string>

namespace {

namespace colocc = vouchers::colocc;

// Opens two windows over a freshly made demo company and checks what they show for account 1-1004.
// Each test registers its modal handlers on the host first, then triggers the opening; the
// handlers drive the windows and copy what they read into locals, which the test compares once the
// opening call returns. Setup order matters: forms registered, demo made and session logged in,
// company loaded, then the library initialised with that session's user and connection.
class DemoGranosOrdenesCalidad : public pruebademo::SesionDemo {
  protected:
    DemoGranosOrdenesCalidad() : SesionDemo("demo-granos-occ") {}
    // The areas the orders need registered, the demo made and the supervisor logged in.
    void SetUp() override {
        permisos::RegistrarFormularios();
        accounts::RegistrarFormularios();
        vouchers::RegistrarFormularios();
        lookups::RegistrarFormularios();
        treasury::RegistrarFormularios();
        // A fatal failure inside the helper would only leave the helper; this wrapper makes SetUp
        // stop as well, before the session is used.
        ASSERT_NO_FATAL_FAILURE(crearEIngresar());
        if (IsSkipped()) return;  // PostgreSQL without its server
        treasury::IECargarEmpresa(s_);
        libreria_ = std::make_unique<forms::Libreria>(host_);
        forms::InicializarLibreria(*libreria_, s_.GLO_Usuario, s_.GLO_Conexion);
    }
    void TearDown() override {
        // Any message box the host recorded fails the test, so both tests also prove that their
        // windows raise none.
        for (const auto& m : host_.messages()) ADD_FAILURE() << "box: " << m.box.text;
        libreria_.reset();
    }

    std::unique_ptr<forms::Libreria> libreria_;
};

TEST_F(DemoGranosOrdenesCalidad, LaFacturaDelTransportistaMuestraSuOrdenDeCalidadAplicada) {
    std::string listado;
    // Starts true so that the final EXPECT_FALSE fails if the selection window never opens.
    bool botonesDeMarca = true;
    host_.onModal("IEMFRMSelOrdenCompraCalidad", [&](ui::Form& f) {
        auto& d = dynamic_cast<vouchers::IEMFRMSelOrdenCompraCalidad&>(f);
        EXPECT_EQ(d.caption(), "Consulta de Ordenes de Calidad");
        // Every row is appended with a closing ";", so the later comparison with "1-1 Fletes de
        // cosecha;" checks the row count too: a second order would lengthen the text.
        for (int r = 1; r <= d.Ssprtabla.maxRows(); ++r)
            listado += d.Ssprtabla.value(r, colocc::Uen) + "-" + d.Ssprtabla.value(r, colocc::Numero) + " " +
                       d.Ssprtabla.value(r, colocc::Descripcion) + ";";
        botonesDeMarca = d.ScmdSeleccionar.visible() || d.ScmdMarcarTodos.visible();
        // The click takes column then row, the reverse of value(row, column). The mark must stay
        // empty because this opening only views the orders.
        d.Ssprtabla_Click(colocc::Marca, 1);
        EXPECT_EQ(d.Ssprtabla.value(1, colocc::Marca), "");
        d.ScmdSalir_Click();
    });
    int abiertas = 0;
    host_.onModal("MFRMFacturaVarios", [&](ui::Form& f) {
        auto& factura = dynamic_cast<vouchers::MFRMFacturaVarios&>(f);
        ++abiertas;
        // This click opens the quality order selection from inside the invoice's handler, so the
        // handler above runs nested in this one.
        factura.ScmdOCC_Click();
        f.hide();
    });
    accounts::IEMFRMCtaCteAnalitica q(s_);
    q.Action = 4;
    q.primeractivacion = true;
    q.FI_UenCuenta = 1;
    q.FI_CodigoCuenta = 1004;
    q.FI_NombreCuenta = "Transportes del Litoral S.A.";
    q.show();
    q.SchkNoCancelados.setValue(false);
    q.requestFocus(q.FmskFechaDesde);
    q.requestFocus(q.Ssprtabla);
    // Grid rows start at 1, so 0 means not found. The loop has no break: with several matches the
    // last row wins.
    int fila = 0;
    for (int f = 1; f <= q.Ssprtabla.maxRows(); ++f)
        if (q.Ssprtabla.text(f, accounts::IEMFRMCtaCteAnalitica::ColComprobante).find("A-3-16044-") !=
            std::string::npos)
            fila = f;
    ASSERT_GT(fila, 0) << "the query lists the invoice";
    q.Ssprtabla.onCellClick(1, fila);
    q.clickControl(q.SCMDConsultar);
    EXPECT_EQ(abiertas, 1);
    EXPECT_EQ(listado, "1-1 Fletes de cosecha;");
    EXPECT_FALSE(botonesDeMarca);
    q.unload();
}

TEST_F(DemoGranosOrdenesCalidad, LosIndicadoresDelTransportistaLoClasifican) {
    std::string aptitud, porcentaje;
    host_.onModal("MFRMEvaluacionProveedor", [&](ui::Form& f) {
        auto& e = dynamic_cast<vouchers::MFRMEvaluacionProveedor&>(f);
        aptitud = e.FTXTAptitud.text();
        porcentaje = e.FPDSPorcentajeAptitud.text();
        EXPECT_EQ(e.FTXTNombre.text(), "Transportes del Litoral S.A.");
        EXPECT_EQ(e.FPLICantidadIncidentes.text(), "2");
        EXPECT_EQ(e.FPLICantidadOOCC.text(), "1");
        EXPECT_EQ(e.FTXTAptitud.backColor(), ui::rgb(255, 255, 0));
        e.SCMDMostrar_Click();
        EXPECT_EQ(e.SCMDMostrar.caption(), "Ocultar Detalle");
        e.CerrarFormulario();
    });
    // As the account browse opens it for the row's account.
    forms::Apertura a{s_, "MFRMEvaluacionProveedor"};
    // The properties are matched by name and carry typed values: a 16-bit unit and a 32-bit
    // account code.
    a.propiedades = {{"PrimeraActivacion", db::Value(true)},
                     {"CuentaUen", db::Value(std::int16_t{1})},
                     {"CuentaCod", db::Value(std::int32_t{1004})}};
    ASSERT_TRUE(forms::AbrirFormulario(a));
    // Both strings start empty, so these comparisons also fail if the handler never ran.
    EXPECT_EQ(porcentaje, "77.5000");
    EXPECT_EQ(aptitud, "APTO CONDICIONAL");
}

}  // namespace
