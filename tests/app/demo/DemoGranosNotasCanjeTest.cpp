// The demo's barter notes: the stored note of Los Aromos shown, opened for a change and for deletion,
// and a new one made as a user makes it: the order-line selection of the code "NK" on the demo order,
// the remaining 20 delivered marked, "&Generar", the note filled and saved.
#include "app/demo/EmpresaDemo.h"
#include "app/security/Registro.h"
#include "documents/order_lines/ColumnasRenglonPedido.h"
#include "forms/Libreria.h"
#include "grain/barter_note/MFRMNotaCanjeRenglon.h"
#include "grain/barter_note/Registro.h"
#include "platform/ui/TestHost.h"
#include "tests/app/demo/Demo.h"
#include "treasury/library/Parametros.h"
#include "vouchers/Registro.h"
#include "vouchers/order_lines/MFRMSeleccionRenglonPedido.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

using grain::barter_note::MFRMNotaCanjeRenglon;
namespace cn = grain::barter_note;

class DemoGranosNotasCanje : public pruebademo::SesionDemo {
  protected:
    DemoGranosNotasCanje() : SesionDemo("demo-notascanje") {}
    void SetUp() override {
        permisos::RegistrarFormularios();
        ASSERT_NO_FATAL_FAILURE(crearEIngresar());
        treasury::IECargarEmpresa(s_);
        treasury::IECargarParametros(s_);
        grain::barter_note::RegistrarFormularios();
        vouchers::RegistrarFormularios();
        libreria_ = std::make_unique<forms::Libreria>(host_);
        forms::InicializarLibreria(*libreria_, s_.GLO_Usuario, s_.GLO_Conexion);
    }
    void TearDown() override {
        // Every box shown was one the test expected (an unexpected one is a failure of the host).
        EXPECT_TRUE(host_.failures().empty()) << host_.failures().front();
        EXPECT_EQ(host_.pendingAnswers(), 0u);
        libreria_.reset();
    }
    int notas() {
        return s_.conexion->scalar("SELECT COUNT(*) FROM NOTACANJECABEZA WHERE CNC_CODIGOCOMPROBANTE = 'NK'")
            .toInt32();
    }

    // The document key of the stored note 1.
    void notaGuardada(const char* modo) {
        s_.GLO_Modo = modo;
        s_.GLO_TipoComprobante = "NK";
        s_.GLO_CodigoComprobante = "NK";
        s_.GLO_LetraComprobante = "X";
        s_.GLO_SucursalComprobante = 1;
        s_.GLO_NumeroComprobante = 1;
        s_.GLO_FechaComprobante =
            s_.conexion->scalar("SELECT CNC_FECHA FROM NOTACANJECABEZA WHERE CNC_CODIGOCOMPROBANTE = 'NK'")
                .toDate();
        s_.GLO_UenCuentaComprobante = 1;
        s_.GLO_CodigoCuentaComprobante = 1001;
    }

    std::unique_ptr<forms::Libreria> libreria_;
};

// The stored note in view, for a change and for deletion: its line, the account and the grain.
TEST_F(DemoGranosNotasCanje, TheStoredNoteOpensInEachMode) {
    for (const char* modo : {"C", "M", "B"}) {
        SCOPED_TRACE(modo);
        notaGuardada(modo);
        MFRMNotaCanjeRenglon f(s_);
        f.PrimeraActivacion = true;
        f.show();
        ASSERT_EQ(f.FSPRCanjeRenglon.maxRows(), 1);
        EXPECT_EQ(f.FSPRCanjeRenglon.value(1, cn::ColPedido), "NV-01-000101/1");
        EXPECT_EQ(f.FSPRCanjeRenglon.value(1, cn::ColDevolver), "1500");
        EXPECT_EQ(f.FTXTNombre.text(), "Agropecuaria Los Aromos S.R.L.");
        EXPECT_EQ(f.FTXTDescripcionCarga.text(), "SOJA");
        EXPECT_EQ(f.FTXTDescripcionPlazaVenta.text(), "Rosario");
        EXPECT_EQ(f.SCMDGrabar.enabled(), std::string(modo) != "C" || !f.SCMDGrabar.visible());
        f.hide();
    }
}

// A new note through the selection's "&Generar": the 20 still delivered become its line, a relation
// and the grain typed, saved with its application row.
TEST_F(DemoGranosNotasCanje, ANewNoteFromTheSelectionIsSaved) {
    s_.GLO_Modo = "A";
    s_.GLO_CodigoComprobanteEmitir = "NK";
    s_.GLO_TipoComprobante = "PE";
    s_.GLO_CodigoComprobante = "NV";
    s_.GLO_LetraComprobante = "X";
    s_.GLO_SucursalComprobante = 0;
    s_.GLO_NumeroComprobante = 0;
    s_.GLO_FechaComprobante = s_.GLO_FechaResto;
    s_.GLO_UenCuentaComprobante = 1;
    s_.GLO_CodigoCuentaComprobante = 1001;
    vouchers::MFRMSeleccionRenglonPedido d(s_);
    d.PrimeraActivacion = true;
    d.show();
    d.FSPRPedidosRenglon.setFocus();
    ui::Grid& g = d.FSPRPedidosRenglon;
    int fila = 0;
    for (int r = 1; r <= g.maxRows(); ++r)
        if (g.value(r, documents::colpedido::ColIdentificacion) == "102") fila = r;
    ASSERT_GT(fila, 0);
    g.userClickCell(fila, documents::colpedido::ColMarca);
    int vista = 0;
    host_.onModal("MFRMNotaCanjeRenglon", [&](ui::Form& form) {
        auto& f = dynamic_cast<MFRMNotaCanjeRenglon&>(form);
        ++vista;
        ASSERT_EQ(f.FSPRCanjeRenglon.maxRows(), 1);
        EXPECT_EQ(f.FSPRCanjeRenglon.value(1, cn::ColCanje), "20");
        EXPECT_EQ(f.FTXTNombre.text(), "Agropecuaria Los Aromos S.R.L.");
        EXPECT_EQ(f.FPLINumeroComprobante.value(), "2");
        f.FSPRCanjeRenglon.setValue(1, cn::ColRelacion, "100");
        f.FPLICodigoCarga.setText("1");
        f.FPLICodigoPlazaVenta.setText("1");
        f.SCMDGrabar_Click();
        EXPECT_FALSE(f.isVisible());
    });
    d.SCMDGrabar_Click();
    EXPECT_EQ(vista, 1);
    EXPECT_EQ(s_.GLO_Respuesta, db::Value(true));
    EXPECT_EQ(notas(), 2);
    EXPECT_EQ(
        s_.conexion->scalar("SELECT ARF_FACTURANUMERO FROM APLIFACVTAREMITO WHERE TRA_IDENTIFICACION = 102")
            .toInt32Or(0),
        2);
}

// Modify: Ins on the stored line opens the selection in mode "S"; the 20 still delivered marked there
// become the note's second line, saved with its application row.
TEST_F(DemoGranosNotasCanje, InsAddsALineFromTheSelection) {
    notaGuardada("M");
    MFRMNotaCanjeRenglon f(s_);
    f.PrimeraActivacion = true;
    f.show();
    ASSERT_EQ(f.FSPRCanjeRenglon.maxRows(), 1);
    host_.onModal("MFRMSeleccionRenglonPedido", [&](ui::Form& form) {
        auto& d = dynamic_cast<vouchers::MFRMSeleccionRenglonPedido&>(form);
        d.FSPRPedidosRenglon.setFocus();
        ui::Grid& g = d.FSPRPedidosRenglon;
        for (int r = 1; r <= g.maxRows(); ++r)
            if (g.value(r, documents::colpedido::ColIdentificacion) == "102")
                g.userClickCell(r, documents::colpedido::ColMarca);
        d.SCMDGrabar_Click();
    });
    f.FSPRCanjeRenglon.setActiveCell(1, cn::ColRelacion);
    f.InsertarRenglones();
    ASSERT_EQ(f.FSPRCanjeRenglon.maxRows(), 2);
    EXPECT_EQ(f.FSPRCanjeRenglon.value(2, cn::ColIdentificacion), "102");
    EXPECT_EQ(f.FSPRCanjeRenglon.value(2, cn::ColCanje), "20");
    EXPECT_EQ(s_.GLO_Modo, "M");
    f.FSPRCanjeRenglon.setValue(2, cn::ColRelacion, "100");
    f.SCMDGrabar_Click();
    EXPECT_EQ(s_.GLO_Respuesta, db::Value(true));
    EXPECT_EQ(s_.conexion->scalar("SELECT COUNT(*) FROM NOTACANJERENGLON WHERE RNC_CODIGOCOMPROBANTE = 'NK'")
                  .toInt32(),
              2);
    EXPECT_EQ(
        s_.conexion->scalar("SELECT ARF_FACTURARENGLON FROM APLIFACVTAREMITO WHERE TRA_IDENTIFICACION = 102")
            .toInt32Or(0),
        2);
}

}  // namespace
