// The demo's customer-grain agreements through the browser: the general agreements of soy listed as it
// opens, producer 1-1001's own, and an agreement of the producer added for last year's campaign and
// saved with its audit row.
#include "app/Programa.h"
#include "app/demo/EmpresaDemo.h"
#include "app/security/Registro.h"
#include "forms/Aperturas.h"
#include "forms/Libreria.h"
#include "grain/customer_agreements/MFRMGrillaConveniosClienteCereal.h"
#include "grain/customer_agreements/MFRMNovedadesConveniosClienteCereal.h"
#include "grain/customer_agreements/Registro.h"
#include "platform/ui/TestHost.h"
#include "tests/app/demo/Demo.h"
#include "tests/support/Scratch.h"
#include "treasury/library/Parametros.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

using grain::customer_agreements::MFRMGrillaConveniosClienteCereal;
using grain::customer_agreements::MFRMNovedadesConveniosClienteCereal;

// Fixture for one pass through two nested modal forms, the grid and the edit form it opens, on the
// base class's session and host. The results are then read by SQL on the same connection.
class DemoGranosConvenios : public pruebademo::SesionDemo {
  protected:
    DemoGranosConvenios() : SesionDemo("demo-convenios") {}
    void SetUp() override {
        permisos::RegistrarFormularios();
        ASSERT_NO_FATAL_FAILURE(crearEIngresar());
        // A skip inside crearEIngresar does not end SetUp by itself, so it is asked for here
        // before the session is used.
        if (IsSkipped()) return;  // PostgreSQL without its server
        treasury::IECargarEmpresa(s_);
        grain::customer_agreements::RegistrarFormularios();
        libreria_ = std::make_unique<forms::Libreria>(host_);
        forms::InicializarLibreria(*libreria_, s_.GLO_Usuario, s_.GLO_Conexion);
    }
    void TearDown() override {
        for (const auto& m : host_.messages()) ADD_FAILURE() << "box: " << m.box.text;
        libreria_.reset();
    }
    // Rows count from 1. An empty grid gives an empty vector, so one comparison with the result
    // checks texts, order and number of rows together.
    static std::vector<std::string> columna(const ui::Grid& g, int col) {
        std::vector<std::string> out;
        for (int r = 1; r <= g.maxRows(); ++r) out.push_back(g.text(r, col));
        return out;
    }

    std::unique_ptr<forms::Libreria> libreria_;
};

TEST_F(DemoGranosConvenios, ElConvenioDelProductorSeAgregaDesdeLaGrilla) {
    // The expected campaigns follow the current year: run in 2024, the general agreements listed
    // are Soja-2024 and then Soja-2023.
    const int anio = db::DateTime::now().year;
    s_.GLO_Modo = "M";
    forms::Apertura a{s_, "MFRMGrillaConveniosClienteCereal"};
    a.propiedades.emplace_back("PrimeraActivacion", db::Value(true));
    // The whole visit to the grid happens in this handler, which runs while AbrirFormulario below
    // is still waiting for the form.
    host_.onModal("MFRMGrillaConveniosClienteCereal", [&](ui::Form& form) {
        auto& g = dynamic_cast<MFRMGrillaConveniosClienteCereal&>(form);
        EXPECT_EQ(columna(g.FSPRConveniosClienteCereal, 1),
                  (std::vector<std::string>{
                      "(CONVENIO GENERAL PARA TODOS LOS CLIENTES)-Soja-" + std::to_string(anio),
                      "(CONVENIO GENERAL PARA TODOS LOS CLIENTES)-Soja-" + std::to_string(anio - 1)}));
        // Each field gets the focus before its text, and the grid gets it last, so the last field
        // has been left when the list is compared.
        g.FPLIUENProductor.setFocus();
        g.FPLIUENProductor.setText("1");
        g.FPLICodigoProductor.setFocus();
        g.FPLICodigoProductor.setText("1001");
        g.FPLICodigoCereal.setFocus();
        g.FPLICodigoCereal.setText("1");
        g.FSPRConveniosClienteCereal.setFocus();
        EXPECT_EQ(columna(g.FSPRConveniosClienteCereal, 1),
                  (std::vector<std::string>{"(01-001001)-Agropecuaria Los Aromos S.R.L."}));
        // Registered inside the outer handler and before "Agregar" is clicked, because the edit
        // form opens within that click.
        host_.onModal("MFRMNovedadesConveniosClienteCereal", [&](ui::Form& edicion) {
            auto& f = dynamic_cast<MFRMNovedadesConveniosClienteCereal&>(edicion);
            EXPECT_EQ(f.MDBCCodigoCampania.text(), std::to_string(anio - 1)) << "the only one without";
            // The commission 0.8 and the drying rate 1.7 are the two values read back from the
            // table at the end.
            f.FPDSComisionCompra.setText("0.8");
            f.Clientes.secado->setText("1.7");
            f.Clientes.maxima->setText("25");
            f.Internas.maxima->setText("25");
            f.clickControl(f.SCMDGrabar);
            EXPECT_FALSE(f.isVisible());
        });
        g.clickControl(g.SCMDAgregar);
        // The producer's list grows from one row to two without typing the filter again.
        EXPECT_EQ(g.FSPRConveniosClienteCereal.maxRows(), 2);
        // Leaving the grid ends the modal form, which lets AbrirFormulario return.
        g.clickControl(g.SCMDSalir);
    });
    ASSERT_TRUE(forms::AbrirFormulario(a));
    // Last year's campaign is part of the condition, so the producer's agreement that already
    // existed cannot be taken for the new one.
    db::RecordSet rs = s_.conexion->query(
        "SELECT CCC_COMISIONCOMPRA, CCC_TARIFASECADOCLI, TRA_OPERACION FROM CONVENIOSCLIENTECEREAL WHERE "
        "CCC_UENPRODUCTOR = 1 AND CCC_CODIGOPRODUCTOR = 1001 AND CCC_CAMPANIA = ?",
        {db::Value(static_cast<std::int16_t>(anio - 1))});
    ASSERT_FALSE(rs.eof());
    EXPECT_DOUBLE_EQ(rs[0].toDouble(), 0.8);
    EXPECT_DOUBLE_EQ(rs[1].toDouble(), 1.7);
    // The row is marked as an addition although the grid was opened with GLO_Modo "M".
    EXPECT_EQ(rs[2].toText(), "A");
    EXPECT_EQ(s_.conexion->scalar("SELECT COUNT(*) FROM AUDITORIA WHERE AUD_TABLA = 'CONVENIOSCLIENTECEREAL'")
                  .toInt32Or(0),
              1);
}

}  // namespace
