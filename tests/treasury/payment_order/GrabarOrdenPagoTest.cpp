// The payment order's save and deletion from the form: the header record the save takes from the boxes,
// a new order saved with its numbers shown and printed as "Imprime :" says, the own cheques without a
// number under the "FC" lock, a failed save keeping what was typed and putting back what it wrote, and
// the deletion's question. On both engines.
#include "data/Bloqueos.h"
#include "data/config/ErrorEjecucion.h"
#include "tests/support/CatalogoConFalla.h"
#include "tests/treasury/payment_order/OrdenesPago.h"

#include <string>

namespace {

using namespace ordenespagotest;
namespace po = treasury::payment_order;
using documents::ResultadoGrabacion;

class GrabarOrdenPago : public OrdenesPago {
  protected:
    void SetUp() override {
        OrdenesPago::SetUp();
        if (IsSkipped()) return;
        admin->execute(
            "INSERT INTO IEMONEDAS (MON_CODIGO, MON_DENOMINACION, MON_TIPOUSO) VALUES (2, 'Dólar', 0)");
        admin->execute(
            "INSERT INTO IESUCURSALESNUM (SUN_CODIGO, SUN_NUMERADOR, SUN_VALOR) VALUES (1, "
            "'NUMERADOR_CARATULAS', 151), (1, 'NUMERADOR_ASIENTOS', 50)");
        admin->execute(
            "INSERT INTO IETCOMPROBSUC (TCO_TIPO, TCO_SUCURSAL, TCO_LETRA, TCO_NUMEROINICIO, "
            "TCO_NUMEROFINAL) "
            "VALUES ('OP', 1, 'X', 47, 999999)");
        s().GLO_UsuarioBloqueo = "ANA";
    }
    static void elegir(ui::ComboBox& c, long dato) { c.setListIndex(c.findItemData(dato)); }
    static void salirDe(IEMFRMOrdenesPago& f, ui::Control& c) {
        c.setFocus();
        f.ftxtprimerfoco.setFocus();
    }
    // A new order to the supplier 1-1004 in pesos paying 1000 (900 in values, 100 withheld).
    static void tipear(IEMFRMOrdenesPago& f) {
        elegir(f.McboPagoa, po::pagoa::CtaCteProveedores);
        salirDe(f, f.McboPagoa);
        f.FintUenCuenta.setValue("1");
        f.FintCodigoCuenta.setValue("1004");
        f.FtxtNombreCuenta.setText("Transportes del Litoral S.A.");
        f.FtxtReferencia.setText("Fletes de noviembre");
        f.FdblTotalesValoresNeto.setValue("-900");
        f.FdblTotalesRetencionesNeto.setValue("-100");
    }
    // The values' numbering and lines, and the entry they would post, are left out: these cases are about
    // the lock and the form.
    static void sinValores(IEMFRMOrdenesPago& f) {
        f.Escritores.GenerarNroCheques = [] {};
        f.Escritores.SsprValores_GrabarDetalle = [] {};
        f.Escritores.GrabarAsiento = [] {};
    }
    int bloqueosFC() {
        return contar(
            "SELECT COUNT(*) FROM IEBLOQUEOS WHERE BLO_TABLA = 'IETCOMPROBSUC' AND BLO_CLAVE = 'FC'");
    }
    static std::string texto(const db::Value& v) { return v.isNull() ? "<null>" : v.toText(); }
};

// The header record, as one table over what the boxes hold: the totals in pesos and in the order's
// currency, the concept's heading and empty account, option 40 and the request paid on account, the
// observations of a request kept off the copy, the voucher type's entity, the imputation by age.
TEST_P(GrabarOrdenPago, TheHeaderRecordFollowsTheBoxes) {
    struct Caso {
        const char* nombre;
        long pago;
        const char *moneda, *cambio, *opcion40;
        bool antiguedad;
        const char* observaciones;
        // Expected: positions 19, 29, 33, 34, 35, 37, 40, 41; the copy's 35 and 43; a rate row; no copy
        // of the observations.
        const char *p19, *p29, *p33, *p34, *p35, *p37, *p40, *p41, *lst35, *titulo;
        bool extranjera, sinObservaciones;
    } casos[] = {
        {"pesos", 1, "1", "1", "0", false, "Pago", "000010000001004", "3", "1000", "1000", "1000", "1", "0",
         "0", "1", "PAGO A CUENTAS", false, false},
        {"rate 2", 1, "2", "2", "0", false, "", "000010000001004", "3", "500", "1000", "500", "1", "0", "0",
         "1", "PAGO A CUENTAS", true, false},
        {"concept", 5, "1", "1", "0", false, "", "<null>", "<null>", "1000", "1000", "1000", "1", "0", "0",
         "0", "PAGO A CONCEPTO Alquileres", false, false},
        {"option 40 off", 1, "1", "1", "2", false, "", "000010000001004", "3", "1000", "1000", "1000", "1",
         "0", "0", "1", "PAGO A CUENTAS", false, false},
        {"option 40 on", 1, "1", "1", "1", false, "Pop=(P-2-9)", "000010000001004", "3", "1000", "1000",
         "1000", "1", "2", "9", "1", "PAGO A CUENTAS", false, true},
        {"by age", 1, "1", "1", "0", true, "", "000010000001004", "3", "1000", "1000", "1000", "3", "0", "0",
         "1", "PAGO A CUENTAS", false, false},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        admin->execute("DELETE FROM PARAMETROSCOMPORTAMIENTO");
        prueba::opcion(*admin, 1, 40, k.opcion40);
        abrir(1, [&](IEMFRMOrdenesPago& f) {
            tipear(f);
            elegir(f.McboPagoa, k.pago);
            f.FtxtNombreConcepto.setText("  Alquileres ");
            f.FintMoneda.setValue(k.moneda);
            f.FdblCambio.setValue(k.cambio);
            f.Schkimpantiguedad.setValue(k.antiguedad);
            f.Observaciones = k.observaciones;
            f.CodigoUenPopASaldo_ = 2;
            f.NumeroCaratulaPopASaldo_ = 9;
            const documents::CabeceraCaratula c = f.CabeceraGrabacion();
            const auto p = [&](int n) { return texto(c.caratula[static_cast<std::size_t>(n)]); };
            EXPECT_EQ(p(1), "1");
            EXPECT_EQ(p(6), "1") << "the code has no entity type: the voucher type's";
            EXPECT_EQ(p(9), "OP");
            EXPECT_EQ(p(10), "PR");
            EXPECT_EQ(p(15), "ORDPA");
            EXPECT_EQ(p(14), "01/01/1900");
            EXPECT_EQ(p(19), k.p19);
            EXPECT_EQ(p(29), k.p29);
            EXPECT_EQ(db::Currency::parse(p(33)), db::Currency::parse(k.p33));
            EXPECT_EQ(db::Currency::parse(p(34)), db::Currency::parse(k.p34));
            EXPECT_EQ(db::Currency::parse(p(35)), db::Currency::parse(k.p35));
            EXPECT_EQ(p(37), k.p37);
            EXPECT_EQ(p(40), k.p40);
            EXPECT_EQ(p(41), k.p41);
            EXPECT_EQ(c.lst[0], k.lst35);
            EXPECT_EQ(c.lst[8], k.titulo);
            EXPECT_EQ(c.extranjera, k.extranjera);
            EXPECT_EQ(c.observaciones, k.observaciones);
            EXPECT_EQ(c.copiaSinObservaciones, k.sinObservaciones);
            f.clickControl(f.SCMDSalir);
        });
    }
    // A foreign order at rate 0 cannot divide its total.
    abrir(1, [&](IEMFRMOrdenesPago& f) {
        tipear(f);
        f.FintMoneda.setValue("2");
        f.FdblCambio.setValue("0");
        try {
            f.CabeceraGrabacion();
            ADD_FAILURE() << "divided by 0";
        } catch (const config::ErrorEjecucion& e) {
            EXPECT_EQ(e.numero(), 11);
        }
        f.clickControl(f.SCMDSalir);
    });
}

// A new order saved from the form: its numbers shown, stored with its audit row, printed as "Imprime :"
// says; an own cheque without a number is saved under "FC", whose chequebook (none found) goes empty.
TEST_P(GrabarOrdenPago, ANewOrderIsSavedShownAndPrinted) {
    struct Caso {
        long imprime;
        int impresas;
    };
    int vez = 0;
    for (const Caso& k : {Caso{7, 1}, Caso{1, 0}, Caso{-1, 0}}) {
        SCOPED_TRACE(k.imprime);
        abrir(1, [&](IEMFRMOrdenesPago& f) {
            tipear(f);
            if (k.imprime < 0)
                f.McboImprime.setListIndex(-1);
            else
                elegir(f.McboImprime, k.imprime);
            f.SsprValores.setMaxRows(2);
            f.SsprValores.setValue(1, 1, "2");
            f.SsprValores.setValue(1, 6, "7");
            f.SsprValores.setValue(1, 7, "123");
            f.SsprValores.setValue(1, 27, "vieja");
            sinValores(f);
            int impresas = 0, bloqueos = -1;
            f.ImprimirChequesPropios = [&] {
                ++impresas;
                bloqueos = bloqueosFC();
            };
            EXPECT_EQ(f.GrabarForm(), ResultadoGrabacion::Grabado);
            EXPECT_EQ(f.FintCaratula.value(), std::to_string(152 + vez));
            EXPECT_EQ(f.FintOrdenPago.value(), std::to_string(48 + vez));
            EXPECT_EQ(f.SsprValores.value(1, 27), "");
            EXPECT_EQ(impresas, k.impresas);
            if (k.impresas) {
                EXPECT_EQ(bloqueos, 1) << "the cheques print under the lock";
            }
            EXPECT_EQ(bloqueosFC(), 0);
            f.clickControl(f.SCMDSalir);
        });
        db::RecordSet car =
            admin->query("SELECT * FROM IECARATULAS WHERE CAR_CARATULA = ?", {Value(152 + vez)});
        ASSERT_FALSE(car.eof());
        EXPECT_EQ(car["CAR_REFERENCIA"].toText(), "Fletes de noviembre");
        EXPECT_EQ(car["CAR_NROEXTERNO"].toText(), std::to_string(48 + vez));
        EXPECT_EQ(contar("SELECT COUNT(*) FROM AUDITORIA WHERE AUD_INFORMACION = ?",
                         {Value("OP.PR-C:" + std::to_string(152 + vez) + "-P:" + std::to_string(48 + vez))}),
                  1);
        ++vez;
    }
    EXPECT_TRUE(host().messages().empty());
}

// A save that fails shows the step's box and the save's, keeps what was typed and puts back the
// numbers and the chequebooks it wrote into the form; nothing is stored and "FC" is given back.
TEST_P(GrabarOrdenPago, AFailedSaveKeepsTheFormAsItWasTyped) {
    prueba::CatalogoConFalla catalogo("Nove_Auditoria", 547);
    abrir(1, [&](IEMFRMOrdenesPago& f) {
        tipear(f);
        f.FintCaratula.setValue("");
        f.SsprValores.setMaxRows(1);
        f.SsprValores.setValue(1, 1, "2");
        f.SsprValores.setValue(1, 27, "vieja");
        sinValores(f);
        s().Catalogo = catalogo.get();
        host().expectMessage("IEMFRMOrdenesPago_Auditoria_Numero: 547", ui::MsgResult::OK,
                             "Mensaje de Error");
        host().expectMessage("IEMFRMOrdenesPago_GrabarForm_Numero: 547", ui::MsgResult::OK,
                             "Mensaje de Error");
        EXPECT_EQ(f.GrabarForm(), ResultadoGrabacion::Fallido);
        EXPECT_EQ(f.FintCaratula.value(), "");
        EXPECT_EQ(f.FintOrdenPago.value(), "");
        EXPECT_EQ(f.SsprValores.value(1, 27), "vieja");
        EXPECT_EQ(f.FtxtReferencia.text(), "Fletes de noviembre");
        EXPECT_EQ(f.EstadoTransaccion, 0);
        EXPECT_EQ(bloqueosFC(), 0);
        f.clickControl(f.SCMDSalir);
    });
    EXPECT_EQ(host().pendingAnswers(), 0u);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IECARATULAS WHERE CAR_CARATULA <> 50"), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM AUDITORIA"), 0);
}

// The deletion through the form: Cancel at the question writes nothing; OK marks the stored order 1-50
// deleted on the login's date and writes the audit row "B".
TEST_P(GrabarOrdenPago, TheDeletionAsksFirst) {
    abrir(3, [&](IEMFRMOrdenesPago& f) {
        host().expectMessage(ui::MsgIcon::Exclamation,
                             "Está a punto de Eliminar la siguiente Orden de Pago.\r\n7",
                             ui::MsgResult::Cancel, "Eliminar Orden de Pago");
        EXPECT_EQ(f.GrabarForm(), ResultadoGrabacion::Cancelado);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM AUDITORIA"), 0);
        host().expectMessage("Está a punto de Eliminar", ui::MsgResult::OK, "Eliminar Orden de Pago");
        EXPECT_EQ(f.GrabarForm(), ResultadoGrabacion::Grabado);
        f.clickControl(f.SCMDSalir);
    });
    EXPECT_EQ(
        admin->scalar("SELECT CAR_FECHABAJA FROM IECARATULAS WHERE CAR_CARATULA = 50").toDate().yyyymmdd(),
        "20241201");
    EXPECT_EQ(contar("SELECT COUNT(*) FROM AUDITORIA WHERE AUD_OPERACION = 'B' AND AUD_INFORMACION = "
                     "'OP.PR-C:50-P:7'"),
              1);
}

ORV_ON_BOTH_ENGINES(GrabarOrdenPago);

}  // namespace
