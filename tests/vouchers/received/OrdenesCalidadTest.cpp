// The quality purchase orders of a received voucher: the order list and its marks, the order lines
// brought into the accounting grid, the application rows the save writes and the deletion removes, the
// orders of a stored voucher; and the supplier evaluation that classifies the supplier.
#include "data/Grabacion.h"
#include "forms/ValorControl.h"
#include "platform/db/Catalogue.h"
#include "platform/db/Error.h"
#include "platform/ui/TestHost.h"
#include "tests/vouchers/received/FacturaVarios.h"
#include "treasury/library/TablasReferencia.h"
#include "vouchers/received/IEMFRMSelOrdenCompraCalidad.h"
#include "vouchers/received/MFRMEvaluacionProveedor.h"

#include <cmath>

namespace facturavariostest {
namespace {

using vouchers::IEMFRMSelOrdenCompraCalidad;
using vouchers::MFRMEvaluacionProveedor;
namespace colocc = vouchers::colocc;

constexpr const char* kCompras = "00005000010000200003000040000000000";  // 5.01.02.03.04

class OrdenesCalidad : public FacturaVarios {
  protected:
    void SetUp() override {
        FacturaVarios::SetUp();
        if (IsSkipped()) return;
        prueba::opcion(*admin, 1, 90, "1");
        articulo(1, kCompras);
        articulo(2, "5.01");  // not a 35-character account
        // Orders count in the evaluation from 2024.
        admin->execute("INSERT INTO IMPLEMENTACIONESFECHA (IFH_CODIGO, IFH_FECHAVIGENCIA) VALUES (27, ?)",
                       {Value(db::DateTime::date(2024, 1, 1))});
    }
    void articulo(int numero, const char* imputacion) {
        admin->execute(
            "INSERT INTO ARTICULOS (ART_RUBRO, ART_SUBRUBRO, ART_ARTICULO, ART_DESCRIPCION, "
            "ART_IMPUTACIONCOMPRA) "
            "VALUES ('01', '01', ?, 'ARTICULO', ?)",
            {Value(std::int32_t(numero)), Value(imputacion)});
    }
    // An order of supplier 3-125 with its three nets; an empty date is left null.
    void orden(std::int32_t numero, const char* fecha, const char* neto1, const char* evaluada = "S",
               const char* estado = "P") {
        const auto f = db::DateTime::parse(fecha);
        admin->execute(
            "INSERT INTO ORDENCOMPRACALIDADCABEZA (OCC_UENORDEN, OCC_NUMEROORDEN, OCC_FECHAORDEN, "
            "OCC_UENPROVEEDOR, "
            "OCC_CODIGOPROVEEDOR, OCC_IMPUTACIONDESCRIPTIVA, OCC_TOTALCOMPRA, OCC_NOFACTURARMAS, "
            "OCC_NETONOGRAVADO, "
            "OCC_NETOGRAVADO1, OCC_NETOGRAVADO2, OCC_EVALUADA, OCC_ESTADO, OCC_AUTORIZOSUPERVISORCOMPRA, "
            "TRA_IDENTIFICACION) VALUES (1, ?, ?, 3, 125, 'INSUMOS', ?, 'N', 0, ?, 0, ?, ?, 'S', ?)",
            {Value(numero), f ? Value(*f) : Value(), Value(*db::Currency::parse(neto1)),
             Value(*db::Currency::parse(neto1)), Value(evaluada), Value(estado), Value(numero * 10)});
    }
    void renglon(std::int32_t numero, int linea, int articulo, const char* cantidad, const char* precio) {
        admin->execute(
            "INSERT INTO ORDENCOMPRACALIDADRENGLON (OCR_UENORDEN, OCR_NUMEROORDEN, OCR_NUMERORENGLON, "
            "OCR_RUBRO, "
            "OCR_SUBRUBRO, OCR_ARTICULO, OCR_CANTIDAD, OCR_PRECIO, OCR_ALICUOTAIVA) VALUES (1, ?, ?, '01', "
            "'01', ?, "
            "?, ?, 21)",
            {Value(numero), Value(std::int32_t(linea)), Value(std::int32_t(articulo)),
             Value(*db::Currency::parse(cantidad)), Value(*db::Currency::parse(precio))});
    }
    // A new voucher of supplier 3-125 with the movement class given, its grid with one empty row.
    std::unique_ptr<MFRMFacturaVarios> alta(long movimiento = 1) {
        auto f = abrir(1);
        f->McboFacturaa.setListIndex(f->McboFacturaa.findItemData(vouchers::facturaa::Proveedores));
        f->McboTipoMovimiento.setListIndex(f->McboTipoMovimiento.findItemData(movimiento));
        f->FintUenCuenta.setValue("3");
        f->FintCodigoCuenta.setValue("125");
        f->FtxtNombreCuenta.setText("Cuenta 125");
        f->SsprDCContabilidad.setMaxRows(1);
        // The beneficiary kind counts as chosen: leaving it keeps the account typed.
        f->FacturaaAnterior = vouchers::facturaa::Proveedores;
        return f;
    }
    // The "Ordenes" button with the dialog's rows `filas` clicked and Seleccionar pressed.
    void elegir(MFRMFacturaVarios& f, std::vector<int> filas) {
        ana_->host.onModal("IEMFRMSelOrdenCompraCalidad", [filas](ui::Form& d) {
            auto& sel = dynamic_cast<IEMFRMSelOrdenCompraCalidad&>(d);
            for (int fila : filas) sel.Ssprtabla_Click(colocc::Marca, fila);
            sel.ScmdSeleccionar_Click();
        });
        f.ScmdOCC_Click();
    }
    std::int32_t aplicaciones() {
        return admin->scalar("SELECT COUNT(*) FROM APLICACIONCOMPROBANTES").toInt32();
    }
    void grabarOrdenes(MFRMFacturaVarios& f) {
        data::TransaccionGrabacion grabacion(s());
        f.GI_Cla_CAR_SUCURSAL = 1;
        f.GL_Cla_CAR_COMPROBA = 77;
        f.GrabarOCC();
        ASSERT_TRUE(grabacion.CommitTrans());
    }
};

ORV_ON_BOTH_ENGINES(OrdenesCalidad);

TEST_P(OrdenesCalidad, Setting90Zero_NoDialogNoLoadNoApplications) {
    orden(5, "01/03/2024", "100");
    renglon(5, 1, 1, "1", "100");
    admin->execute("DELETE FROM PARAMETROSCOMPORTAMIENTO WHERE PAR_CODIGO = 90");
    prueba::opcion(*admin, 1, 90, "0");
    auto f = alta();
    f->ScmdOCC_Click();
    EXPECT_TRUE(ana_->host.modalLog().empty());
    EXPECT_EQ(f->SelOrdenCompraCalidad, nullptr);
    f->GrabarOCC();
    f->BorrarOCC();
    EXPECT_EQ(aplicaciones(), 0);
    f->ScmdSalir_Click();
}

TEST_P(OrdenesCalidad, AVariosPayeeTakesOrdersOnlyWhenItsEntityKindIsOne) {
    orden(5, "01/03/2024", "100");
    auto f = alta();
    f->McboFacturaa.setListIndex(f->McboFacturaa.findItemData(vouchers::facturaa::Varios));
    f->ScmdOCC_Click();  // PAR_ENT_VARIOS is 2 here
    EXPECT_TRUE(ana_->host.modalLog().empty());
    f->ScmdSalir_Click();
}

TEST_P(OrdenesCalidad, ChosenOrdersBecomeAutomaticRowsOnceAndOnTheCreditSideForCreditNotes) {
    orden(5, "01/03/2024", "300");
    renglon(5, 1, 1, "2", "100");
    renglon(5, 2, 2, "1", "999");  // its article has no full purchase account: no row
    renglon(5, 3, 1, "1", "100.5");
    for (long movimiento : {1L, 2L}) {
        SCOPED_TRACE(movimiento);
        auto f = alta(movimiento);
        elegir(*f, {1});
        ui::Grid& g = f->SsprDCContabilidad;
        ASSERT_EQ(g.maxRows(), 3);  // two order rows and the empty row for entry
        const std::string lado = movimiento == 2 ? "H" : "D";
        EXPECT_EQ(g.value(1, colfv::Monto), "200");
        EXPECT_EQ(g.value(2, colfv::Monto), "100.5");
        for (int fila : {1, 2}) {
            EXPECT_EQ(g.value(fila, colfv::DH), lado);
            EXPECT_EQ(g.value(fila, colfv::AfPermitida), lado);
            EXPECT_EQ(g.value(fila, colfv::FilaAutomatica), "A");
            EXPECT_EQ(g.value(fila, colfv::PorcIva), "21");
            EXPECT_EQ(g.value(fila, colfv::UenOrdenCalidad), "1");
            EXPECT_EQ(g.value(fila, colfv::NumeroOrdenCalidad), "5");
            EXPECT_TRUE(g.locked(fila, colfv::Concepto));
            EXPECT_FALSE(g.value(fila, colfv::Cuenta).empty());
        }
        // Confirmed again, the order already in the grid adds nothing.
        ana_->host.onModal("IEMFRMSelOrdenCompraCalidad", [](ui::Form& d) {
            auto& sel = dynamic_cast<IEMFRMSelOrdenCompraCalidad&>(d);
            EXPECT_EQ(sel.Ssprtabla.value(1, colocc::Marca), "x");  // the previous marks, untouched
            sel.ScmdSeleccionar_Click();
        });
        f->ScmdOCC_Click();
        EXPECT_EQ(g.maxRows(), 3);
        f->ScmdSalir_Click();
    }
}

TEST_P(OrdenesCalidad, TheListFollowsSetting91AndTheSelectionNamesTheMarkedRows) {
    orden(1, "01/02/2024", "1234.5", "S");
    orden(2, "01/03/2024", "100", "N");
    orden(3, "01/04/2024", "100", "S", "N");  // cancelled: never listed
    admin->execute(
        "UPDATE ORDENCOMPRACALIDADCABEZA SET OCC_AUTORIZOSUPERVISORCOMPRA = NULL WHERE OCC_NUMEROORDEN = 2");
    struct Caso {
        const char* opcion;
        int filas;
    };
    for (const Caso& c : {Caso{"", 2}, Caso{"1", 1}, Caso{"2", 1}, Caso{"3", 1}}) {
        SCOPED_TRACE(c.opcion);
        admin->execute("DELETE FROM PARAMETROSCOMPORTAMIENTO WHERE PAR_CODIGO = 91");
        if (*c.opcion) prueba::opcion(*admin, 1, 91, c.opcion);
        IEMFRMSelOrdenCompraCalidad d(s());
        d.Action = 5;
        d.FI_UenCuenta = 3;
        d.FI_CodigoCuenta = 125;
        d.FI_NombreCuenta = "Cuenta 125";
        d.show();
        ASSERT_EQ(d.Ssprtabla.maxRows(), c.filas);
        EXPECT_EQ(d.Ssprtabla.text(1, colocc::Fecha), "01/02/2024");
        EXPECT_EQ(forms::ObtenerCelda(d, d.Ssprtabla, 1, colocc::Fecha, false, "AAAAMMDD"), "20240201");
        EXPECT_EQ(d.Ssprtabla.text(1, colocc::Total), "1,234.50");
        EXPECT_EQ(d.Ssprtabla.text(1, colocc::NetoGravado1), "1,234.50");
        EXPECT_EQ(d.Ssprtabla.value(1, colocc::Identificacion), "10");
        EXPECT_TRUE(d.ScmdSeleccionar.enabled());
        d.ScmdMarcarTodos_Click();
        d.ScmdSeleccionar_Click();
        EXPECT_EQ(d.filseleccionada, c.filas == 2 ? "1²2" : "1");
        EXPECT_FALSE(d.isVisible());
        d.unload();
    }
}

TEST_P(OrdenesCalidad, NoFacturarMasTogglesOnlyAMarkedRow) {
    orden(1, "01/02/2024", "100");
    IEMFRMSelOrdenCompraCalidad d(s());
    d.FI_UenCuenta = 3;
    d.FI_CodigoCuenta = 125;
    d.FI_NombreCuenta = "Cuenta 125";
    d.show();
    ASSERT_EQ(d.Ssprtabla.maxRows(), 1);
    d.Ssprtabla.setActiveCell(1, 1);
    d.ScmdNoFacturarMas_Click();
    EXPECT_EQ(d.Ssprtabla.value(1, colocc::NoFacturarMas), "");
    d.Ssprtabla_Click(1, 1);
    d.ScmdNoFacturarMas_Click();
    EXPECT_EQ(d.Ssprtabla.value(1, colocc::NoFacturarMas), "1");
    d.ScmdNoFacturarMas_Click();
    EXPECT_EQ(d.Ssprtabla.value(1, colocc::NoFacturarMas), "");
    d.unload();
}

TEST_P(OrdenesCalidad, ASupplierWithoutOrdersLeavesOnlySalir) {
    IEMFRMSelOrdenCompraCalidad d(s());
    d.FI_UenCuenta = 3;
    d.FI_CodigoCuenta = 125;
    d.FI_NombreCuenta = "Cuenta 125";
    d.show();
    EXPECT_EQ(d.Ssprtabla.maxRows(), 0);
    EXPECT_FALSE(d.ScmdSeleccionar.enabled());
    EXPECT_FALSE(d.ScmdMarcarTodos.enabled());
    EXPECT_EQ(ana_->host.pendingAnswers(), 0u);
    d.unload();
}

// The orders' nets are 1,000 (two orders of 400 and 600); the voucher's net 990 unless a case says.
// The rows are the session UEN's, whatever branch the process runs at.
TEST_P(OrdenesCalidad, TheToleranceClosesTheOrdersTheVoucherCovers) {
    orden(1, "01/02/2024", "400");
    orden(2, "", "600");
    s().GLO_CodigoUEN = 1;
    s().GLO_UenProceso = 2;
    struct Caso {
        const char* tolerancia;
        long movimiento;
        bool noFacturarMas;
        int cantidad;
        const char* subtotal = "900";  // with 90 not taxed
    };
    // 905 and 90 differ from the orders by half a percent, within a tolerance under one. The
    // tolerance applies to the movements 1, 3, 56 and 58 only; a difference of exactly the tolerance
    // (990 against 1,000 at 1) is within it, and so is a voucher just under half a percent above
    // the orders (1,005, at 0.5).
    for (const Caso& c : {Caso{"2", 1, false, 1}, Caso{"0.5", 1, false, 0}, Caso{"0.5", 1, true, 1},
                          Caso{"50", 1, false, 0}, Caso{"x", 1, false, 0}, Caso{"2", 2, false, 0},
                          Caso{"2", 2, true, 1}, Caso{"0.8", 1, false, 1, "905"}, Caso{"2", 3, false, 1},
                          Caso{"2", 56, false, 1}, Caso{"2", 57, false, 0}, Caso{"2", 58, false, 1},
                          Caso{"1", 1, false, 1}, Caso{"0.5", 1, false, 1, "915"}}) {
        SCOPED_TRACE(std::string(c.tolerancia) + " " + std::to_string(c.movimiento));
        admin->execute("DELETE FROM APLICACIONCOMPROBANTES");
        admin->execute("DELETE FROM PARAMETROSCOMPORTAMIENTO WHERE PAR_CODIGO = 128");
        prueba::opcion(*admin, 1, 128, c.tolerancia);
        auto f = alta(c.movimiento);
        treasury::AbrirCodComprobante(s(), "CT", "FACPR", f->PR_CodComprobante);
        f->FtxtLetra.setText("A");
        f->FmskFechaEmision.setUnFmtText("05032024");
        ana_->host.onModal("IEMFRMSelOrdenCompraCalidad", [&c](ui::Form& d) {
            auto& sel = dynamic_cast<IEMFRMSelOrdenCompraCalidad&>(d);
            sel.ScmdMarcarTodos_Click();
            if (c.noFacturarMas) {
                sel.Ssprtabla.setActiveCell(1, 1);
                sel.ScmdNoFacturarMas_Click();
                sel.Ssprtabla.setActiveCell(2, 1);
                sel.ScmdNoFacturarMas_Click();
            }
            sel.ScmdSeleccionar_Click();
        });
        f->ScmdOCC_Click();
        f->FdblSubtotal.setValue(c.subtotal);
        f->fdblnogravado.setValue("90");
        grabarOrdenes(*f);
        db::RecordSet rs =
            admin->query("SELECT * FROM APLICACIONCOMPROBANTES ORDER BY ACP_COMPROBANTE2NUMERO");
        ASSERT_EQ(rs.recordCount(), 2);
        for (int n = 1; n <= 2; ++n, rs.moveNext()) {
            EXPECT_EQ(rs["ACP_CANTIDAD"].toInt32(), c.cantidad);
            EXPECT_EQ(rs["ACP_TIPOAPLICACION"].toInt32(), 2);
            EXPECT_EQ(rs["ACP_COMPROBANTE1TIPO"].toText(), "CT");
            EXPECT_EQ(rs["ACP_COMPROBANTE1CODIGO"].toText(), "FACPR");
            EXPECT_EQ(rs["ACP_COMPROBANTE1LETRA"].toText(), "A");
            EXPECT_EQ(rs["ACP_COMPROBANTE1SUCURSAL"].toInt32(), 1);
            EXPECT_EQ(rs["ACP_COMPROBANTE1NUMERO"].toInt32(), 77);
            EXPECT_EQ(rs["ACP_COMPROBANTE1FECHA"].toDate().yyyymmdd(), "20240305");
            EXPECT_EQ(rs["ACP_COMPROBANTE1UENCUENTA"].toInt32(), 3);
            EXPECT_EQ(rs["ACP_COMPROBANTE2CODIGOCUENTA"].toInt32(), 125);
            EXPECT_EQ(rs["ACP_COMPROBANTE2TIPO"].toText(), "OC");
            EXPECT_EQ(rs["ACP_COMPROBANTE2LETRA"].toText(), "X");
            EXPECT_EQ(rs["ACP_COMPROBANTE2SUCURSAL"].toInt32(), 1);
            EXPECT_EQ(rs["ACP_COMPROBANTE2NUMERO"].toInt32(), n);
            EXPECT_EQ(rs["ACP_COMPROBANTE1RENGLON"].toInt32Or(-1), 0);
            EXPECT_EQ(rs["ACP_COMPROBANTE2RENGLON"].toInt32Or(-1), 0);
            // The order without a date goes as 01/01/1900.
            EXPECT_EQ(rs["ACP_COMPROBANTE2FECHA"].toDate().yyyymmdd(), n == 1 ? "20240201" : "19000101");
            EXPECT_EQ(rs["TRA_OPERACION"].toText(), "A");
            EXPECT_EQ(rs["TRA_SUCURSAL"].toInt32Or(-1), 1);
        }
        f->ScmdSalir_Click();
    }
}

TEST_P(OrdenesCalidad, AStoredVoucherShowsItsAppliedOrdersAndItsDeletionRemovesThem) {
    orden(1, "01/02/2024", "400");
    orden(2, "01/03/2024", "600");
    orden(3, "01/04/2024", "600");  // applied to another voucher
    for (auto [id, numero] : {std::pair{40, 1}, std::pair{40, 2}, std::pair{41, 3}})
        admin->execute(
            "INSERT INTO APLICACIONCOMPROBANTES (TRA_IDENTIFICACION, ACP_COMPROBANTE1TIPO, "
            "ACP_COMPROBANTE1SUCURSAL, "
            "ACP_COMPROBANTE1NUMERO, ACP_COMPROBANTE1UENCUENTA, ACP_COMPROBANTE1CODIGOCUENTA, "
            "ACP_COMPROBANTE2SUCURSAL, ACP_COMPROBANTE2NUMERO) VALUES (?, 'CT', 1, ?, 3, 125, 1, ?)",
            {Value(std::int32_t(100 + numero)), Value(std::int32_t(id)), Value(std::int32_t(numero))});
    // Viewed as the analytic query opens it, the orders are there too.
    auto vista = abrir(4);
    ASSERT_NE(vista->SelOrdenCompraCalidad, nullptr);
    EXPECT_EQ(vista->SelOrdenCompraCalidad->Ssprtabla.maxRows(), 2);
    vista->ScmdSalir_Click();
    auto f = abrir(3);
    ASSERT_NE(f->SelOrdenCompraCalidad, nullptr);
    const ui::Grid& t = f->SelOrdenCompraCalidad->Ssprtabla;
    ASSERT_EQ(t.maxRows(), 2);
    EXPECT_EQ(t.value(1, colocc::Identificacion), "101");
    EXPECT_EQ(t.value(2, colocc::Numero), "2");
    EXPECT_EQ(t.value(1, colocc::Marca), "");
    // The button shows the same list in view mode, without marks.
    ana_->host.onModal("IEMFRMSelOrdenCompraCalidad", [](ui::Form& d) {
        auto& sel = dynamic_cast<IEMFRMSelOrdenCompraCalidad&>(d);
        EXPECT_EQ(sel.caption(), "Consulta de Ordenes de Calidad");
        EXPECT_EQ(sel.Ssprtabla.maxRows(), 2);
        EXPECT_FALSE(sel.ScmdMarcarTodos.visible());
        sel.Ssprtabla_Click(1, 1);
        EXPECT_EQ(sel.Ssprtabla.value(1, colocc::Marca), "");
        sel.ScmdSalir_Click();
    });
    f->ScmdOCC_Click();
    {
        data::TransaccionGrabacion grabacion(s());
        f->BorrarOCC();
        ASSERT_TRUE(grabacion.CommitTrans());
    }
    EXPECT_EQ(admin->scalar("SELECT COUNT(*) FROM APLICACIONCOMPROBANTES").toInt32(), 1);
    EXPECT_EQ(admin->scalar("SELECT ACP_COMPROBANTE2NUMERO FROM APLICACIONCOMPROBANTES").toInt32(), 3);
    f->ScmdSalir_Click();
}

TEST_P(OrdenesCalidad, AFailingApplicationIsShownAndRollsTheSaveBack) {
    orden(1, "01/02/2024", "400");
    orden(2, "01/03/2024", "600");
    // The second application fails after the first was written.
    db::Catalogue catalogo;
    int llamadas = 0;
    for (const std::string& n : db::Catalogue::global().names()) {
        db::Procedure p = *db::Catalogue::global().find(n);
        if (n == "Alta_AplicacionComprobantes")
            p.body = [&llamadas, original = p.body](db::ProcedureCall& c) {
                if (++llamadas == 2) throw db::Error(db::ErrorKind::General, "sin lugar");
                original(c);
            };
        catalogo.add(std::move(p));
    }
    auto f = alta();
    elegir(*f, {1, 2});
    s().Catalogo = &catalogo;
    ana_->host.expectMessage("MFRMFacturaVarios_GrabarOCC_Numero: ", ui::MsgResult::OK, "Mensaje de Error");
    {
        data::TransaccionGrabacion grabacion(s());
        EXPECT_ANY_THROW(f->GrabarOCC());
    }
    EXPECT_EQ(llamadas, 2);
    EXPECT_EQ(aplicaciones(), 0);
    f->ScmdSalir_Click();
}

// Incidents of 80 on 01/03 and 60 on 01/05; a critical supplier's evaluated order of 100 on 01/04
// falls between them.
TEST_P(OrdenesCalidad, TheAptitudeWeighsEachEventHalfAndTakesItsRange) {
    for (auto [fecha, porcentaje, item] : {std::tuple{db::DateTime::date(2024, 3, 1), 80, 1},
                                           std::tuple{db::DateTime::date(2024, 5, 1), 60, 2}})
        admin->execute(
            "INSERT INTO EVAL_INCIDENTESPROVEEDOR (ICD_CODIGOUEN, ICD_CODIGOMAE, ICD_ITEM, ICD_FECHA, "
            "ICD_PORCENTAJE) VALUES (3, 125, ?, ?, ?)",
            {Value(std::int32_t(item)), Value(fecha), Value(double(porcentaje))});
    orden(1, "01/04/2024", "100");
    admin->execute("UPDATE ORDENCOMPRACALIDADCABEZA SET OCC_ICP = 100");
    admin->execute(
        "INSERT INTO EVAL_RANGOSDEAPTITUD (APT_RANGODESDE, APT_RANGOHASTA, APT_APTITUD) VALUES (0, 59.9999, "
        "'NO "
        "APTO'), (60, 77.5, 'APTO CONDICIONAL'), (77.5001, 100, 'APTO')");
    struct Caso {
        bool critica;
        double aptitud;
        const char* clase;
    };
    for (const Caso& c : {Caso{false, 75.0, "APTO CONDICIONAL"}, Caso{true, 77.5, "APTO CONDICIONAL"}}) {
        SCOPED_TRACE(c.critica);
        if (c.critica)
            admin->execute(
                "INSERT INTO MAESTROCUENTASMARCASON (MCM_CODIGOUEN, MCM_CODIGOMAE, MCM_MARCA) VALUES (3, "
                "125, 2)");
        MFRMEvaluacionProveedor f(s());
        f.PrimeraActivacion = true;
        f.CuentaUen = 3;
        f.CuentaCod = 125;
        f.SoloCalculo = true;
        f.show();
        EXPECT_FALSE(f.isVisible());  // a silent run closes at once
        EXPECT_EQ(f.Eval_Critico, c.critica);
        EXPECT_DOUBLE_EQ(f.Eval_PorcentajeApt, c.aptitud);
        EXPECT_EQ(f.Eval_Aptitud, c.clase);
        EXPECT_EQ(f.Eval_CantidadIncidentes, 2);
        EXPECT_DOUBLE_EQ(f.Eval_PromedioIncidente, 70.0);
        EXPECT_DOUBLE_EQ(f.Eval_DesviacionStrdIncidente, 10.0);
        EXPECT_EQ(f.Eval_CantidadOOCC, 1);
        EXPECT_EQ(f.Eval_FechaPrimerIncidente, db::DateTime::date(2024, 3, 1));
        f.unload();
    }
}

TEST_P(OrdenesCalidad, ASupplierWithoutEventsIsFullyApt) {
    MFRMEvaluacionProveedor f(s());
    f.PrimeraActivacion = true;
    f.CuentaUen = 3;
    f.CuentaCod = 125;
    f.show();
    EXPECT_TRUE(f.isVisible());
    EXPECT_DOUBLE_EQ(f.Eval_PorcentajeApt, 100.0);
    EXPECT_EQ(f.FPDSPorcentajeAptitud.text(), "100.0000");
    EXPECT_EQ(f.Eval_Aptitud, "");  // no range holds it
    EXPECT_EQ(f.Eval_FechaPrimerOOCC, db::DateTime::date(1900, 1, 1));
    f.SCMDMostrar_Click();
    EXPECT_EQ(f.SCMDMostrar.caption(), "Ocultar Detalle");
    f.unload();

    ana_->host.expectMessage(ui::MsgIcon::Critical, "No se Puede Leer el Registro Seleccionado",
                             ui::MsgResult::OK, "Advertencia");
    MFRMEvaluacionProveedor g(s());
    g.PrimeraActivacion = true;
    g.CuentaUen = 9;
    g.CuentaCod = 9;
    g.show();
    EXPECT_FALSE(g.isVisible());
    EXPECT_EQ(g.Eval_Aptitud, "");
    g.unload();
}

TEST_P(OrdenesCalidad, TheAccountBrowseOpensTheEvaluationByName) {
    forms::Apertura a{s(), "MFRMEvaluacionProveedor"};
    a.propiedades = {{"PrimeraActivacion", Value(true)},
                     {"CuentaUen", Value(std::int16_t{3})},
                     {"CuentaCod", Value(std::int32_t{125})},
                     {"SoloCalculo", Value(true)}};
    ASSERT_TRUE(forms::AbrirFormulario(a));
    EXPECT_EQ(a.resultado["Eval_Critico"], Value(false));
}

}  // namespace
}  // namespace facturavariostest
