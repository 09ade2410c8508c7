// Each field of a bank voucher's deletion traced to the columns it changes, on both engines
// (MapeoGrabacion.h): the invoice 101 of the bank 11 "4417/21" (A 12 5566, its lines, its bank lines,
// its perceptions' register lines and its entry) saved by the form beside a twin, the invoice 102
// (A 12 5567) of the same account, and the stored voucher 1-77. The form is opened on 101 to delete it,
// and its boxes as loaded are the record: the deletion is made once, then once per field with that box
// changed alone.
#include "tests/support/MapeoGrabacion.h"
#include "tests/treasury/bank_voucher/ContableFacturaBancos.h"
#include "treasury/library/TablasReferencia.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace facturabancostest;
using prueba::Clase;
namespace movimiento = treasury::bank_voucher::movimiento;

// The form's boxes in "Eliminar" that the deletion reads.
struct FacturaABorrar {
    std::int16_t sucursal = 1;
    std::int32_t orden = 101;
    std::string banco = "11", cuenta = "4417/21", fecha = "20/01/2021", letra = "A", puntoVenta = "12",
                comprobante = "5566";
};

class MapeoBajaFacturaBancos : public ContableFacturaBancos {
  protected:
    // The invoice `numero` of 100.00 at 21 % and 20.00 not taxed, with perceptions of 3 and 2.
    void guardar(const char* numero, std::int32_t orden) {
        abrir(1, [&](IEMFRMFacturaBancos& f) {
            f.McboTipoMovimiento.setListIndex(f.McboTipoMovimiento.findItemData(movimiento::Factura));
            f.FmskConcepto.setUnFmtText("MBNDBAN");
            f.LlenarCampo(8);
            treasury::AbrirDocContable(s(), 1, "BANCO", f.PR_Aux_DocContable);
            f.FintBanco.setValue("11");
            f.LlenarCampo(11);
            f.LlenarCampo(12);
            f.FtxtCuentaBanco.setText("4417/21");
            f.LlenarCampo(14);
            f.LlenarCampo(15);
            f.LlenarCampo(23);
            f.FtxtDomicilio.setText("Av. Corrientes 1234");
            f.FmskCuit.setUnFmtText("30500001735");
            f.FtxtLetra.setText("A");
            f.FintSucursal.setValue("12");
            f.FtxtComprobante.setText(numero);
            f.FmskFechaEmision.setText("20/01/2021");
            f.FmskFechaVencimiento.setText("20/02/2021");
            f.Fmskfechaiva.setUnFmtText("022021");
            f.FtxtReferencia.setText("Comisiones");
            ui::Grid& g = f.SsprDCContabilidad;
            g.setMaxRows(3);
            const char* filas[][5] = {{"", "01123", "D", "100", "21"}, {"501020304", "", "D", "20", "0"}};
            for (int n = 1; n <= 2; ++n) {
                const char* const* r = filas[n - 1];
                g.setValue(n, colfb::Cuenta, r[0]);
                g.setValue(n, colfb::Concepto, r[1]);
                g.setValue(n, colfb::Referencia, *r[1] ? "Comisiones bancarias" : "Gastos bancarios");
                g.setValue(n, colfb::DH, r[2]);
                g.setValue(n, colfb::Monto, r[3]);
                g.setValue(n, colfb::PorcIva, r[4]);
            }
            f.LlenarCampo(32);
            f.LlenarCampo(39);
            f.LlenarCampo(40);
            f.Fdblivapercep.setValue("3");
            f.Fdblingbrutos.setValue("2");
            f.LlenarCampo(39);
            f.LlenarCampo(40);
            host().expectMessage(
                ui::MsgIcon::Information,
                "Tome nota del Número de Orden\r\n\r\nUEN: 1\r\nORDEN: " + std::to_string(orden),
                ui::MsgResult::OK, "Mensaje de Información");
            ASSERT_EQ(f.GrabarForm(), documents::ResultadoGrabacion::Grabado);
            f.clickControl(f.ScmdSalir);
        });
    }
    void guardados() {
        empresaNueva();
        guardar("5566", 101);
        guardar("5567", 102);
    }
    // The deletion of 101 with the boxes set to `r`: true once it went through.
    // `antes` runs once the form is open (another station's work meanwhile); `falla`, the error box the
    // deletion must show instead.
    bool borrar(const FacturaABorrar& r, const char* falla = nullptr,
                const std::function<void()>& antes = {}) {
        bool borrado = false;
        abrir(
            3,
            [&](IEMFRMFacturaBancos& f) {
                if (antes) antes();
                f.GI_Cla_CAR_SUCURSAL = r.sucursal;
                f.GL_Cla_CAR_COMPROBA = r.orden;
                f.FintBanco.setValue(r.banco);
                f.FtxtCuentaBanco.setText(r.cuenta);
                f.FmskFechaEmision.setText(r.fecha);
                f.FtxtLetra.setText(r.letra);
                f.FintSucursal.setValue(r.puntoVenta);
                f.FtxtComprobante.setText(r.comprobante);
                host().expectMessage(ui::MsgIcon::None,
                                     "Está a punto de Eliminar el siguiente Movimiento.\r\n" + r.comprobante,
                                     ui::MsgResult::OK, "Eliminar Comprobante Bancario");
                if (falla) host().expectMessage(falla, ui::MsgResult::OK, "Mensaje de Error");
                borrado = f.GrabarForm() == documents::ResultadoGrabacion::Grabado;
                if (f.isVisible()) f.clickControl(f.ScmdSalir);
            },
            nullptr, 101);
        return borrado;
    }
};
ORV_ON_BOTH_ENGINES(MapeoBajaFacturaBancos);

TEST_P(MapeoBajaFacturaBancos, EachFieldOfADeletionFeedsItsColumns) {
    using R = FacturaABorrar;
    // The voucher's bank lines are found by the bank account and the voucher's key: another account
    // leaves them on the statement.
    const std::vector<std::string> bancarias = {"IEBANCOSCTACTE.*"};
    const std::vector<std::string> auditoria = {"AUDITORIA.AUD_INFORMACION"};
    prueba::VerificarMapeo<R>(
        R{},
        {
            {"the bank", Clase::Codigo, "11", [](R& r) { r.banco = "12"; }, bancarias},
            {"the bank account", Clase::Codigo, "4417/21", [](R& r) { r.cuenta = "4417/22"; }, bancarias},
            // The lines of one voucher carry each its own date and key: neither narrows the removal.
            {"the issue date", Clase::Fecha, "2021-01-20", [](R& r) { r.fecha = "21/01/2021"; }, {}},
            {"the letter",
             Clase::Codigo,
             "A",
             [](R& r) { r.letra = "B"; },
             auditoria,
             {{"AUDITORIA.AUD_INFORMACION", "MB.NDBAN-C:101-N:B 12 5566"}}},
            {"the point of sale",
             Clase::Codigo,
             "12",
             [](R& r) { r.puntoVenta = "13"; },
             auditoria,
             {{"AUDITORIA.AUD_INFORMACION", "MB.NDBAN-C:101-N:A 13 5566"}}},
            {"the voucher's number",
             Clase::Codigo,
             "5566",
             [](R& r) { r.comprobante = "5568"; },
             auditoria,
             {{"AUDITORIA.AUD_INFORMACION", "MB.NDBAN-C:101-N:A 12 5568"}}},
        },
        [&](const R& r) -> db::Connection& {
            guardados();
            if (!borrar(r)) throw std::runtime_error("nothing deleted");
            return *admin;
        });
}

// A key that finds no voucher, or a voucher removed since the form was opened, is refused and nothing
// is written, not even the audit row.
TEST_P(MapeoBajaFacturaBancos, ADeletionThatFindsNothingIsRefusedAndWritesNothing) {
    const struct {
        const char* caso;
        std::function<void(FacturaABorrar&)> cambiar;
        bool quitadoAntes;
        const char* rechazo;
    } casos[] = {
        {"another branch", [](FacturaABorrar& r) { r.sucursal = 2; }, false,
         "El comprobante 2-101 no existe."},
        {"an order that is none", [](FacturaABorrar& r) { r.orden = 103; }, false,
         "El comprobante 1-103 no existe."},
        {"removed meanwhile", [](FacturaABorrar&) {}, true, "El comprobante 1-101 no existe."},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.caso);
        guardados();
        FacturaABorrar r;
        k.cambiar(r);
        prueba::mapeo::Tablas antes;
        // The form's own lock goes when it closes.
        prueba::OpcionesMapeo sinBloqueos;
        sinBloqueos.fuera = {"IEBLOQUEOS"};
        EXPECT_FALSE(borrar(r, k.rechazo, [&] {
            if (k.quitadoAntes)
                admin->execute(
                    "DELETE FROM IETERCEROSCOM WHERE TCE_SUCURSAL = 1 AND TCE_IDCOMPROBANTE = 101");
            antes = prueba::mapeo::LeerTodas(*admin, sinBloqueos);
        }));
        EXPECT_EQ(prueba::mapeo::Lista(
                      prueba::mapeo::ColumnasDistintas(antes, prueba::mapeo::LeerTodas(*admin, sinBloqueos))),
                  "");
    }
}

// The deletion takes only the voucher's own rows: the twin 102 and the stored 1-77 keep theirs.
TEST_P(MapeoBajaFacturaBancos, TheDeletionLeavesTheTwin) {
    guardados();
    const auto cuantas = [&](const char* sql) { return contar(sql, {}); };
    ASSERT_EQ(cuantas("SELECT COUNT(*) FROM IEBANCOSCTACTE WHERE DEU_NUMERORECIBO = 101"),
              cuantas("SELECT COUNT(*) FROM IEBANCOSCTACTE WHERE DEU_NUMERORECIBO = 102"));
    const int bancarias = cuantas("SELECT COUNT(*) FROM IEBANCOSCTACTE WHERE DEU_NUMERORECIBO = 102");
    ASSERT_GT(bancarias, 0);
    ASSERT_TRUE(borrar(FacturaABorrar{}));
    const struct {
        const char* que;
        const char* sql;
        int cuantos;
    } casos[] = {
        {"the header", "SELECT COUNT(*) FROM IETERCEROSCOM WHERE TCE_IDCOMPROBANTE = 101", 0},
        {"the twin's header", "SELECT COUNT(*) FROM IETERCEROSCOM WHERE TCE_IDCOMPROBANTE = 102", 1},
        {"the lines", "SELECT COUNT(*) FROM IETERCEROSCOMIMP WHERE TCD_IDCOMPROBANTE = 101", 0},
        {"the stored voucher's lines", "SELECT COUNT(*) FROM IETERCEROSCOMIMP WHERE TCD_IDCOMPROBANTE = 77",
         3},
        {"the bank lines", "SELECT COUNT(*) FROM IEBANCOSCTACTE WHERE DEU_NUMERORECIBO = 101", 0},
        {"the twin's bank lines", "SELECT COUNT(*) FROM IEBANCOSCTACTE WHERE DEU_NUMERORECIBO = 102",
         bancarias},
        {"the register lines",
         "SELECT COUNT(*) FROM IETIPOSENTRETEN WHERE PRR_CLAVEMOVIMIENTO = '000010000000101'", 0},
        {"the twin's register lines",
         "SELECT COUNT(*) FROM IETIPOSENTRETEN WHERE PRR_CLAVEMOVIMIENTO = '000010000000102'", 2},
        {"one audit row of the deletion",
         "SELECT COUNT(*) FROM AUDITORIA WHERE AUD_OPERACION = 'B' AND AUD_INFORMACION = "
         "'MB.NDBAN-C:101-N:A 12 5566'",
         1},
    };
    for (const auto& k : casos) EXPECT_EQ(cuantas(k.sql), k.cuantos) << k.que;
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTBASIENTO WHERE ASE_FECHABAJA <> ?",
                     {Value(db::DateTime::date(1900, 1, 1))}),
              1)
        << "one entry deleted, the twin's live";
}

// The bank lines go by the voucher code's own type: the voucher 101 stored under a type of its own
// ("NB") loses its lines, and those of the twin, of "MB", stay.
TEST_P(MapeoBajaFacturaBancos, TheBankLinesGoByTheCodesType) {
    guardados();
    admin->execute("INSERT INTO IETCOMPROB (TCB_TIPO, TCB_DENOMINACION) VALUES ('NB', 'Notas Bancarias')");
    admin->execute(
        "INSERT INTO IETCOMPROBTCODIGO (TCC_TIPO, TCC_CODIGO, TCC_DENOMINACION) VALUES ('NB', 'NDBAN', "
        "'Nota')");
    admin->execute("UPDATE IETERCEROSCOM SET TCE_TIPOCONCTACTE = 'NB' WHERE TCE_IDCOMPROBANTE = 101");
    admin->execute("UPDATE IEBANCOSCTACTE SET DEU_TIPOCONCTACTE = 'NB' WHERE DEU_NUMERORECIBO = 101");
    const int twin = contar("SELECT COUNT(*) FROM IEBANCOSCTACTE WHERE DEU_NUMERORECIBO = 102", {});
    ASSERT_TRUE(borrar(FacturaABorrar{}));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IEBANCOSCTACTE WHERE DEU_NUMERORECIBO = 101", {}), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IEBANCOSCTACTE WHERE DEU_NUMERORECIBO = 102", {}), twin);
}

}  // namespace
