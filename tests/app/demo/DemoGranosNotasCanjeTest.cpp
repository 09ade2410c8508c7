// The demo's barter notes: the stored note of Los Aromos shown, opened for a change and for deletion,
// and a new one made as a user makes it: the order-line selection of the code "NK" on the demo order,
// the remaining 20 delivered marked, "&Generar", the note filled and saved.
#include "app/demo/EmpresaDemo.h"
#include "app/security/Registro.h"
#include "business/journal/Comprobantes.h"
#include "documents/order_lines/ColumnasRenglonPedido.h"
#include "forms/Libreria.h"
#include "grain/barter_note/MFRMNotaCanjeRenglon.h"
#include "grain/barter_note/Registro.h"
#include "platform/ui/TestHost.h"
#include "tests/app/demo/Demo.h"
#include "tests/support/FilasEscritas.h"
#include "treasury/library/Parametros.h"
#include "vouchers/Registro.h"
#include "vouchers/order_lines/MFRMSeleccionRenglonPedido.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using grain::barter_note::MFRMNotaCanjeRenglon;
namespace cn = grain::barter_note;

class DemoGranosNotasCanje : public pruebademo::SesionDemo {
  protected:
    DemoGranosNotasCanje() : SesionDemo("demo-notascanje") {}
    void SetUp() override {
        permisos::RegistrarFormularios();
        ASSERT_NO_FATAL_FAILURE(crearEIngresar());
        if (IsSkipped()) return;  // PostgreSQL without its server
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

// The tables a barter note's save writes: its header and lines, the application rows, the audit, and
// the book its number comes from.
const std::vector<std::string> kTablasNota = {"NOTACANJECABEZA", "NOTACANJERENGLON", "APLIFACVTAREMITO",
                                              "AUDITORIA", "IETCOMPROBSUC"};

// The barter note saved through its form on one demo and from a record written in the test on another.
class DemoNotaCanjeRegistros : public Demo {
  protected:
    // What the demo's note test needs of a session: the company, the grain forms, the library.
    static void prepararSesion(ui::TestHost& host, data::Session& s,
                               std::unique_ptr<forms::Libreria>& libreria) {
        treasury::IECargarEmpresa(s);
        grain::barter_note::RegistrarFormularios();
        libreria = std::make_unique<forms::Libreria>(host);
        forms::InicializarLibreria(*libreria, s.GLO_Usuario, s.GLO_Conexion);
    }
};

// A new note through the selection's "&Generar": the 20 still delivered of application row 102 become
// its line, relation 100, grain 1 and sale place 1 typed, "Grabar".
void notaNuevaPorForm(ui::TestHost& host, data::Session& s) {
    s.GLO_Modo = "A";
    s.GLO_CodigoComprobanteEmitir = "NK";
    s.GLO_TipoComprobante = "PE";
    s.GLO_CodigoComprobante = "NV";
    s.GLO_LetraComprobante = "X";
    s.GLO_SucursalComprobante = 0;
    s.GLO_NumeroComprobante = 0;
    s.GLO_FechaComprobante = s.GLO_FechaResto;
    s.GLO_UenCuentaComprobante = 1;
    s.GLO_CodigoCuentaComprobante = 1001;
    vouchers::MFRMSeleccionRenglonPedido d(s);
    d.PrimeraActivacion = true;
    d.show();
    d.FSPRPedidosRenglon.setFocus();
    ui::Grid& g = d.FSPRPedidosRenglon;
    for (int r = 1; r <= g.maxRows(); ++r)
        if (g.value(r, documents::colpedido::ColIdentificacion) == "102")
            g.userClickCell(r, documents::colpedido::ColMarca);
    int vista = 0;
    host.onModal("MFRMNotaCanjeRenglon", [&](ui::Form& form) {
        auto& f = dynamic_cast<MFRMNotaCanjeRenglon&>(form);
        ++vista;
        f.FSPRCanjeRenglon.setValue(1, cn::ColRelacion, "100");
        f.FPLICodigoCarga.setText("1");
        f.FPLICodigoPlazaVenta.setText("1");
        f.SCMDGrabar_Click();
        EXPECT_FALSE(f.isVisible());
    });
    d.SCMDGrabar_Click();
    EXPECT_EQ(vista, 1);
    EXPECT_EQ(s.GLO_Respuesta, db::Value(true));
}

// The same note as a test writes it down: note NK X 1-2 of account 1-1001 on the session's date, the
// demo order's line 1 delivered by remittance RP R 1-2 (its application row 102).
cn::NotaCanjeAGrabar notaDeRegistros(const data::Session& s) {
    cn::NotaCanjeAGrabar n;
    n.modo = "A";
    n.clave = {"NK", "NK", "X", 1, 2, 1, 1001, s.GLO_FechaResto.dateOnly()};
    n.nombre = "Agropecuaria Los Aromos S.R.L.";
    n.comprobante = "Nota de Canje";
    n.afectacion = "D";
    n.total = "2000";
    n.carga = "1";
    // The campaign the combo proposes: the year of the session's date.
    n.campania = static_cast<std::int16_t>(s.GLO_FechaResto.year);
    n.precio = "0";
    n.moneda = 1;
    n.plazaVenta = "1";
    n.cambio = "1";
    cn::RenglonNotaCanjeAGrabar r;
    r.fila = 1;
    r.accion = "A";
    r.rubro = "VS";
    r.articulo = 1;
    r.entregado = 20;
    r.canje = 20;
    r.relacion = "100";
    r.fechaRemito = "20/02/2024";
    r.remitoTipo = "RA";
    r.remitoCodigo = "RP";
    r.remitoLetra = "R";
    r.remitoSucursal = 1;
    r.remitoNumero = 2;
    r.remitoRenglon = 1;
    r.entradaSalida = "S";
    r.pedidoTipo = "PE";
    r.pedidoCodigo = "NV";
    r.pedidoLetra = "X";
    r.pedidoSucursal = 1;
    r.pedidoNumero = 101;
    r.pedidoRenglon = 1;
    r.fechaPedido = "15/02/2024";
    r.identificacion = 102;
    n.renglones = {r};
    return n;
}

TEST_F(DemoNotaCanjeRegistros, FromRecordsANoteWritesTheRowsItsFormWritesOnTheDemo) {
    const std::vector<std::string> conForm =
        filasNuevas(kTablasNota, [](ui::TestHost& host, data::Session& s) {
            std::unique_ptr<forms::Libreria> libreria;
            prepararSesion(host, s, libreria);
            notaNuevaPorForm(host, s);
        });
    const std::vector<std::string> deRegistros =
        filasNuevas(kTablasNota, [](ui::TestHost& host, data::Session& s) {
            std::unique_ptr<forms::Libreria> libreria;
            prepararSesion(host, s, libreria);
            EXPECT_TRUE(cn::GrabarNotaCanje(s, notaDeRegistros(s)));
        });
    // The header, its line, the application row completed, the audit, and the book's row: the demo's
    // barter book is neither pre-numbered nor printed, so each stored note moves its next number on.
    EXPECT_EQ(conForm.size(), 5u);
    EXPECT_EQ(deRegistros, conForm);
}

// The demo's stored note 1 deleted through its form on one demo and from a record on another: the same
// rows left in every table it writes (its header and line gone, its application row's barter side
// cleared, the audit row of the deletion).
TEST_F(DemoNotaCanjeRegistros, FromRecordsADeletionLeavesTheRowsItsFormLeavesOnTheDemo) {
    const auto claveNota = [](data::Session& s) {
        const db::DateTime fecha =
            s.conexion->scalar("SELECT CNC_FECHA FROM NOTACANJECABEZA WHERE CNC_NUMEROCOMPROBANTE = 1")
                .toDate();
        return business::ClaveDocumento{"NK", "NK", "X", 1, 1, 1, 1001, fecha};
    };
    const std::vector<std::string> conForm = filasDespues(kTablasNota, [&](ui::TestHost& host,
                                                                           data::Session& s) {
        std::unique_ptr<forms::Libreria> libreria;
        prepararSesion(host, s, libreria);
        s.GLO_Modo = "B";
        business::ClaveASesion(s, claveNota(s));
        MFRMNotaCanjeRenglon f(s);
        f.PrimeraActivacion = true;
        f.show();
        ASSERT_EQ(f.FSPRCanjeRenglon.maxRows(), 1);
        f.SCMDGrabar_Click();
        EXPECT_EQ(s.GLO_Respuesta, db::Value(true));
        EXPECT_EQ(s.conexion->scalar("SELECT COUNT(*) FROM NOTACANJERENGLON WHERE RNC_NUMEROCOMPROBANTE = 1")
                      .toInt32(),
                  0);
    });
    const std::vector<std::string> deRegistros =
        filasDespues(kTablasNota, [&](ui::TestHost& host, data::Session& s) {
            std::unique_ptr<forms::Libreria> libreria;
            prepararSesion(host, s, libreria);
            cn::NotaCanjeAGrabar n;
            n.modo = "B";
            n.clave = claveNota(s);
            n.nombre = "Agropecuaria Los Aromos S.R.L.";
            n.comprobante = "Nota de Canje";
            n.aplicacionesBaja = {101};
            EXPECT_TRUE(cn::GrabarNotaCanje(s, n));
        });
    EXPECT_EQ(deRegistros, conForm);
}

}  // namespace
