// Each field of a cheque rejection's deletion traced to the columns it changes, on both engines
// (MapeoGrabacion.h): the rejection 77 of the deposited cheque 7-1001 (its debit note to the account 1-1,
// its bank movements, its entry 31) saved by the form beside a twin: the rejection 78 of the cheque
// 7-1002 with its own note, movements and entry 32. The form is opened on 77 to delete it, and its boxes
// as loaded are the record: the deletion is made once, then once per field with that box changed alone.
// A key that finds no live rejection, or a cheque no longer rejected by it, is refused before anything
// is written.
#include "forms/ValorControl.h"
#include "tests/support/MapeoGrabacion.h"
#include "tests/treasury/rejection/ContableRechazo.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace rechazostest;
using prueba::Clase;

// The form's boxes in "Eliminar" that the deletion reads.
struct RechazoABorrar {
    std::int16_t sucursal = 1;
    std::int32_t caratula = 77;
    std::string banco = "7", cheque = "1001", boleta;
    // The "Ingreso" side's account and note code, as loaded.
    std::string uenIngreso, cuentaIngreso, notaIngreso;
};

class MapeoBajaRechazo : public ContableRechazo {
  protected:
    void SetUp() override {
        ContableRechazo::SetUp();
        if (IsSkipped()) return;
        asientosAutomaticos();
    }
    static void tipear(IEMFRMRechazosCheques& f, ui::Control& c, std::string valor, ui::Control& siguiente) {
        c.setFocus();
        forms::CMAsignaControl(f, c, false, "", valor);
        siguiente.setFocus();
    }
    // The rejection of 7-`numero` by the bank, its commission and the debit note of the "Ingreso" side.
    void rechazar(const char* numero, const char* detalle) {
        abrir(1, [&](IEMFRMRechazosCheques& f) {
            tomar(f, "7", numero);
            IEMFRMRechazosCheques::Lado& l = f.LadoIngreso;
            tipear(f, l.codNota, "MCRZCDB", l.detalle);
            tipear(f, l.detalle, detalle, l.vencimiento);
            l.vencimiento.setText("31/12/2024");
            ASSERT_TRUE(f.GrabarForm());
            f.clickControl(f.ScmdSalir);
        });
    }
    void guardados() {
        empresaNueva();
        cheque({{"DOC_NUMERODOC", "1002"}, {"DOC_DEP_BOLETA", "5522"}});
        admin->execute(
            "UPDATE IEDOCUMENTOS SET DOC_ORIGENDOC = 0, DOC_ESTADODOC = 2, DOC_REC_SUCURSAL = NULL, "
            "DOC_DEP_CARATULA = 9, DOC_FECHAEMISION = ?, DOC_FECHAVENC = ?",
            {Value(db::DateTime::date(2024, 11, 1)), Value(db::DateTime::date(2024, 11, 5))});
        rechazar("1001", "Sin fondos");
        rechazar("1002", "Firma no conforme");
    }
    // The boxes of 77 as the form loads them.
    RechazoABorrar registro() {
        guardados();
        RechazoABorrar r;
        abrir(
            3,
            [&](IEMFRMRechazosCheques& f) {
                r.boleta = f.FtxtBoletaCtaBan.text();
                r.uenIngreso = f.LadoIngreso.uenCuenta.value();
                r.cuentaIngreso = f.LadoIngreso.codigoCuenta.value();
                r.notaIngreso = f.LadoIngreso.codNota.text();
                f.clickControl(f.ScmdSalir);
            },
            77);
        return r;
    }
    // The deletion with the boxes set to `r`: true once it went through; `falla`, the error box it must
    // show instead.
    bool borrar(const RechazoABorrar& r, const char* falla = nullptr) {
        bool borrado = false;
        abrir(
            3,
            [&](IEMFRMRechazosCheques& f) {
                f.GI_Cla_CAR_SUCURSAL = r.sucursal;
                f.GL_Cla_CAR_CARATULA = r.caratula;
                f.FintBanco.setValue(r.banco);
                f.FtxtCheque.setText(r.cheque);
                f.FtxtBoletaCtaBan.setText(r.boleta);
                f.LadoIngreso.uenCuenta.setValue(r.uenIngreso);
                f.LadoIngreso.codigoCuenta.setValue(r.cuentaIngreso);
                f.LadoIngreso.codNota.setText(r.notaIngreso);
                host().expectMessage(ui::MsgIcon::None,
                                     "Está a punto de Eliminar el siguiente Rechazo.\r\nRechazo= " + r.banco +
                                         " - " + r.cheque,
                                     ui::MsgResult::OK, "Eliminar Rechazo");
                if (falla) host().expectMessage(falla, ui::MsgResult::OK, "Mensaje de Error");
                borrado = f.GrabarForm();
                f.clickControl(f.ScmdSalir);
            },
            77);
        return borrado;
    }
};
ORV_ON_BOTH_ENGINES(MapeoBajaRechazo);

TEST_P(MapeoBajaRechazo, EachFieldOfADeletionFeedsItsColumns) {
    using R = RechazoABorrar;
    // The note's movement stays on the account when the side is not read as having one.
    const std::vector<std::string> nota = {"IECTASCTES.*"};
    prueba::VerificarMapeo<R>(
        registro(),
        {
            // The slip box says the cheque came back from a deposit: empty, the bank movements stay.
            {"the deposit slip", Clase::Codigo, "5521", [](R& r) { r.boleta = ""; }, {"IEBANCOSCTACTE.*"}},
            // Only whether a slip is there counts, not which.
            {"the deposit slip's number",
             Clase::Codigo,
             "5521 (number)",
             [](R& r) { r.boleta = "5529"; },
             {}},
            {"the Ingreso side's UEN", Clase::Codigo, "1 (UEN)", [](R& r) { r.uenIngreso = ""; }, nota},
            {"the Ingreso side's note code", Clase::Codigo, "MC.RZCDB", [](R& r) { r.notaIngreso = ""; },
             nota},
            // The account and another UEN only find the note's payments, and there are none.
            {"the Ingreso side's UEN, another",
             Clase::Codigo,
             "1 (UEN, another)",
             [](R& r) { r.uenIngreso = "2"; },
             {}},
            {"the Ingreso side's account",
             Clase::Codigo,
             "1 (account)",
             [](R& r) { r.cuentaIngreso = "2"; },
             {}},
        },
        [&](const R& r) -> db::Connection& {
            guardados();
            if (!borrar(r)) throw std::runtime_error("nothing deleted");
            return *admin;
        });
}

// A key that finds no live rejection of this cheque is refused with its reason, and nothing is written,
// not even the audit row.
TEST_P(MapeoBajaRechazo, ADeletionThatFindsNothingIsRefusedAndWritesNothing) {
    const RechazoABorrar base = registro();
    const struct {
        const char* caso;
        std::function<void(RechazoABorrar&)> cambiar;
        bool borradoAntes;
        const char* rechazo;
    } casos[] = {
        {"another branch", [](RechazoABorrar& r) { r.sucursal = 2; }, false,
         "La carátula 77 de la sucursal 2 no existe."},
        {"a carátula that is none", [](RechazoABorrar& r) { r.caratula = 79; }, false,
         "La carátula 79 de la sucursal 1 no existe."},
        {"deleted already", [](RechazoABorrar&) {}, true,
         "La carátula 77 de la sucursal 1 ya fue eliminada."},
        // The twin's carátula, with this rejection's cheque: the cheque is not rejected by it.
        {"the other rejection's carátula", [](RechazoABorrar& r) { r.caratula = 78; }, false,
         "no está Rechazado por este Rechazo"},
        {"the other rejection's cheque", [](RechazoABorrar& r) { r.cheque = "1002"; }, false,
         "no está Rechazado por este Rechazo"},
        {"a bank without the cheque", [](RechazoABorrar& r) { r.banco = "8"; }, false,
         "no está Rechazado por este Rechazo"},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.caso);
        guardados();
        if (k.borradoAntes) {
            ASSERT_TRUE(borrar(base));
        }
        const prueba::mapeo::Tablas antes = prueba::mapeo::LeerTodas(*admin, {});
        RechazoABorrar r = base;
        k.cambiar(r);
        EXPECT_FALSE(borrar(r, k.rechazo));
        EXPECT_EQ(prueba::mapeo::Lista(
                      prueba::mapeo::ColumnasDistintas(antes, prueba::mapeo::LeerTodas(*admin, {}))),
                  "");
    }
}

// The deletion takes only what is this rejection's: the twin's header, note, bank movements, entry and
// cheque stay as they were, and this cheque goes back to the bank deposit it came from.
TEST_P(MapeoBajaRechazo, TheDeletionLeavesTheTwin) {
    const RechazoABorrar r = registro();
    guardados();
    const auto filas = [&](const char* sql) {
        std::string t;
        for (db::RecordSet q = admin->query(sql); !q.eof(); q.moveNext()) {
            t += " ";
            for (int i = 0; i < q.fieldCount(); ++i) t += (i ? "/" : "") + q[i].toText();
        }
        return t;
    };
    const std::string notas = "SELECT DEU_CARATULA FROM IECTASCTES ORDER BY 1";
    const std::string bancos = "SELECT DISTINCT DEU_CAR_CARATULA FROM IEBANCOSCTACTE ORDER BY 1";
    ASSERT_EQ(filas(notas.c_str()), " 77 78");
    ASSERT_EQ(filas(bancos.c_str()), " 77 78");
    ASSERT_TRUE(borrar(r));
    const db::Params vacia = {Value(db::DateTime::date(1900, 1, 1))};
    EXPECT_EQ(filas(notas.c_str()), " 78");
    EXPECT_EQ(filas(bancos.c_str()), " 78");
    // 1001 back to deposited, marked by this station's UEN; the twin's cheque still rejected.
    EXPECT_EQ(filas("SELECT DOC_NUMERODOC, DOC_ESTADODOC, TRA_SUCURSAL FROM IEDOCUMENTOS ORDER BY 1"),
              " 1001/2/1 1002/4/1");
    EXPECT_EQ(
        contar("SELECT COUNT(*) FROM IECARATULAS WHERE CAR_FECHABAJA <> ? AND CAR_CARATULA = 77", vacia), 1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IECARATULAS WHERE CAR_FECHABAJA <> ?", vacia), 1);
    EXPECT_EQ(
        contar("SELECT COUNT(*) FROM IECTBASIENTO WHERE ASE_FECHABAJA <> ? AND ASE_NUMEROASIENTOINT = 31",
               vacia),
        1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTBASIENTO WHERE ASE_FECHABAJA <> ?", vacia), 1);
    EXPECT_EQ(filas("SELECT AUD_OPERACION FROM AUDITORIA ORDER BY 1"), " A A B");
}

}  // namespace
