// The posting of a new rejection and its deletion: the lines each situation writes and the cheque's new
// state, the bank keys, a failure that leaves nothing, a note numerator without numbers, the deletion
// back to where the cheque was and the refusal of a paid note or of a second deletion, the notes' journal
// lines and current-account codes. On both engines; the branch keeps no journal entries here (the demo's
// test posts one), so a note's lines are read as its writer built them.
#include "data/Grabacion.h"
#include "documents/posting/GrabacionCaratula.h"
#include "documents/posting/MovimientoCtaCte.h"
#include "forms/ValorControl.h"
#include "tests/support/CatalogoConFalla.h"
#include "tests/support/FilasEscritas.h"
#include "tests/support/ValoresGrabados.h"
#include "tests/treasury/rejection/ContableRechazo.h"
#include "treasury/library/ListadoCaratula.h"
#include "treasury/library/Parametros.h"
#include "treasury/rejection/posting/GrabarRechazo.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace rechazostest;

class GrabacionRechazo : public ContableRechazo {
  protected:
    static void tipear(IEMFRMRechazosCheques& f, ui::Control& c, std::string valor, ui::Control& siguiente) {
        c.setFocus();
        forms::CMAsignaControl(f, c, false, "", valor);
        siguiente.setFocus();
    }
    // A side's note typed: its code, detail and due date (the account as the value's document left it,
    // or `cuenta` typed).
    static void nota(IEMFRMRechazosCheques& f, IEMFRMRechazosCheques::Lado& l, const char* codigo,
                     const char* cuenta = nullptr) {
        if (cuenta) {
            tipear(f, l.uenCuenta, "1", l.codigoCuenta);
            tipear(f, l.codigoCuenta, cuenta, l.codNota);
        }
        tipear(f, l.codNota, codigo, l.detalle);
        tipear(f, l.detalle, "Sin fondos", l.vencimiento);
        l.vencimiento.setText("31/12/2024");
    }
    std::string lineas() {
        std::string r;
        for (db::RecordSet q = admin->query(
                 "SELECT IMD_GRUPOLINEA, IMD_AFECTACION, IMD_CLAVEMOVIMIENTO, IMD_NETOLOCAL FROM "
                 "IECARATULASIMPDET WHERE IMD_CARATULA = 77 ORDER BY IMD_GRUPOLINEA");
             !q.eof(); q.moveNext())
            r += " " + q["IMD_GRUPOLINEA"].toText() + q["IMD_AFECTACION"].toText() + ":" +
                 q["IMD_CLAVEMOVIMIENTO"].toText() + "=" + q["IMD_NETOLOCAL"].toCurrency().toString();
        return r;
    }
    std::string movimientos(const char* sql) {
        std::string r;
        for (db::RecordSet q = admin->query(sql); !q.eof(); q.moveNext()) r += " " + q[0].toText();
        return r;
    }
    std::string cheque() {
        db::RecordSet q =
            admin->query("SELECT DOC_ESTADODOC, DOC_REC_CARATULA, DOC_REG_CARATULA FROM IEDOCUMENTOS");
        const auto t = [&](const char* c) { return q[c].isNull() ? std::string("-") : q[c].toText(); };
        return t("DOC_ESTADODOC") + " " + t("DOC_REC_CARATULA") + " " + t("DOC_REG_CARATULA");
    }
    int filas(const char* tabla) { return contar(std::string("SELECT COUNT(*) FROM ") + tabla, {}); }
    // What a posting wrote taken away, its numbers back where the fixture left them.
    void deshacer() {
        for (const char* t : {"IECARATULAS WHERE CAR_CARATULA = 77", "IECARATULASIMPDET",
                              "IECARATULASVAL WHERE "
                              "VAL_CARATULA = 77",
                              "IECTASCTES", "IEBANCOSCTACTE", "AUDITORIA"})
            admin->execute(std::string("DELETE FROM ") + t);
        admin->execute(
            "UPDATE IESUCURSALESNUM SET SUN_VALOR = CASE SUN_NUMERADOR WHEN 'NUMERADOR_CARATULAS' THEN "
            "76 WHEN 'NUMERADOR_DEBCRE_CUENTAS' THEN 100000 ELSE 41 END");
    }
};

// Each situation writes its lines in order with no gaps, the notes at 100001 on and the accounting and
// bank lines at 200001 on, and leaves the cheque rejected or settled.
TEST_P(GrabacionRechazo, EachSituationPostsItsLinesAndTheChequesState) {
    struct Caso {
        const char* nombre;
        const char* documento;
        bool notaIngreso, notaSalida;
        const char *comision, *lineas, *notas, *bancos, *cheque;
    } casos[] = {
        {"depositado con nota", "DOC_ORIGENDOC = 0, DOC_ESTADODOC = 2", true, false, "50",
         " 100001D:D000010000100001=1050 200001H:1110200=1000 200002H:1110200=50", " 100001",
         " 0000000042-C:1-77-1 0000000043-C:1-77-2", "4 77 77"},
        {"depositado sin cuenta", "DOC_ORIGENDOC = 0, DOC_ESTADODOC = 2", false, false, "0",
         " 200001D:1130100=1000 200002H:1110200=1000", "", " 0000000042-C:1-77-1", "3 77 -"},
        {"entregado con nota de ingreso",
         "DOC_ORIGENDOC = 0, DOC_ESTADODOC = 5, DOC_DEP_BOLETA = NULL, DOC_DEP_SUCURSAL = NULL, "
         "DOC_SAL_SUCURSAL = 1, DOC_SAL_CARATULA = 6",
         true, false, "0", " 100001D:D000010000100001=1000 200001H:2110100=1000", " 100001", "", "3 77 -"},
        {"propio entregado con nota",
         "DOC_ORIGENDOC = 1, DOC_ESTADODOC = 5, DOC_DEP_BOLETA = NULL, "
         "DOC_SAL_SUCURSAL = 1, DOC_SAL_CARATULA = 6, DOC_CODIGOCTACTE = '4417/21'",
         false, true, "0", " 100001H:C000010000100001=1000 200001D:1110200=1000", " 100001",
         " 0000000042-C:1-77-1", "4 77 77"},
    };
    admin->execute(
        "INSERT INTO IEMONEDASCTAS (MOC_SUCURSAL, MOC_CODIGO, MOC_CLAVE, MOC_CUENTAFISICA) VALUES "
        "(1, 1, 'DEUDORES_CHEQUES_RECHAZADOS', '1130100'), (1, 1, 'ACREEDORES_CHEQUES_RECHAZADOS', "
        "'2110100')");
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        admin->execute(
            std::string("UPDATE IEDOCUMENTOS SET DOC_REC_CARATULA = NULL, DOC_REG_CARATULA = NULL, ") +
            k.documento);
        abrir(1, [&](IEMFRMRechazosCheques& f) {
            tomar(f, "7", "1001");
            tipear(f, f.FdblComision, k.comision, f.FtxtReferencia);
            if (k.notaIngreso) nota(f, f.LadoIngreso, "MCRZCDB");
            if (k.notaSalida) nota(f, f.LadoSalida, "MCRZCCR");
            ASSERT_TRUE(f.GrabarForm());
            EXPECT_EQ(f.NumeroCaratula, 77);
            f.clickControl(f.ScmdSalir);
        });
        EXPECT_EQ(lineas(), k.lineas);
        EXPECT_EQ(movimientos("SELECT DEU_NUMEROCBANTE FROM IECTASCTES WHERE DEU_CARATULA = 77"), k.notas);
        EXPECT_EQ(movimientos("SELECT DEU_CLAVEMOVIMIENTO FROM IEBANCOSCTACTE ORDER BY DEU_CLAVEMOVIMIENTO"),
                  k.bancos);
        EXPECT_EQ(cheque(), k.cheque);
        EXPECT_EQ(
            movimientos("SELECT CAR_NETOLOCAL FROM IECARATULAS WHERE CAR_CARATULA = 77"),
            " " + (db::Currency::parse("1000").value() + db::Currency::parse(k.comision).value()).toString());
        EXPECT_EQ(movimientos("SELECT AUD_INFORMACION FROM AUDITORIA"),
                  std::string(" RZ.") +
                      (std::string(k.documento).find("ESTADODOC = 2") != std::string::npos ? "BA" : "CU") +
                      "-C:77");
        EXPECT_EQ(filas("IEBLOQUEOS"), 0);
        // The next situation starts from the same numbers.
        deshacer();
    }
}

// A note's journal line: the debit note's on "D" and the credit note's on "H", on the ledger account of
// the note's current-account code, for the rejection total, with the empty date in both date fields. A
// note code without a current-account code of its own gives 1 (debit) or 3 (credit); one with it, that.
TEST_P(GrabacionRechazo, TheNotesJournalLinesAndTheirCurrentAccountCodes) {
    prueba::fila(*admin, "IECTACTECODIGOS",
                 {{"CCC_TIPOENTIDAD", std::int16_t{1}},
                  {"CCC_CODIGOCTACTE", std::int32_t{7}},
                  {"CCC_CUENTAFISICA", "1130199"}});
    const struct {
        const char* nombre;
        const char* documento;
        bool ingreso;
        const char* codigoCtaCte;  // TCC_CODIGOCTACTE of the note's code (NULL: none)
        const char* renglon;
        int codigo;
    } casos[] = {
        {"a debit note, no code of its own", "DOC_ORIGENDOC = 0, DOC_ESTADODOC = 2", true, "NULL",
         "D:DEUDORES_CHEQUES_RECHAZADOS=1000@1130100", 1},
        {"a debit note on code 7", "DOC_ORIGENDOC = 0, DOC_ESTADODOC = 2", true, "7",
         "D:DEUDORES_CHEQUES_RECHAZADOS=1000@1130199", 7},
        {"a credit note, no code of its own",
         "DOC_ORIGENDOC = 1, DOC_ESTADODOC = 5, DOC_DEP_BOLETA = NULL, "
         "DOC_SAL_SUCURSAL = 1, DOC_SAL_CARATULA = 6, DOC_CODIGOCTACTE = '4417/21'",
         false, "NULL", "H:ACREED_CHEQUES_RECHAZADOS=1000@2110100", 3},
    };
    const std::string vacia = treasury::ParametroIE(s(), "PAR_GEN_FECHASINI").toText();
    for (const auto& k : casos) {
        SCOPED_TRACE(k.nombre);
        admin->execute(std::string("UPDATE IETCOMPROBTCODIGO SET TCC_CODIGOCTACTE = ") + k.codigoCtaCte +
                       " WHERE TCC_TIPO = 'MC'");
        admin->execute(
            std::string("UPDATE IEDOCUMENTOS SET DOC_REC_CARATULA = NULL, DOC_REG_CARATULA = NULL, ") +
            k.documento);
        abrir(1, [&](IEMFRMRechazosCheques& f) {
            tomar(f, "7", "1001");
            tipear(f, f.FdblComision, "0", f.FtxtReferencia);
            if (k.ingreso)
                nota(f, f.LadoIngreso, "MCRZCDB");
            else
                nota(f, f.LadoSalida, "MCRZCCR");
            // The note's writer alone inside a save of carátula 77: the entry's lines as it built them
            // (the branch keeps no entry to read them back from).
            data::TransaccionGrabacion t(s());
            const treasury::rejection::RechazoAGrabar rechazo = f.ArmarRechazoAGrabar();
            std::int32_t linea = 0;
            documents::EscritorMovimientoCtaCte ctaCte(s());
            std::vector<business::RenglonAsiento> lineasAsiento;
            ASSERT_TRUE(treasury::rejection::GrabarDCCtaCte(
                s(), rechazo, k.ingreso ? *rechazo.notaIngreso : *rechazo.notaSalida, 77, linea, ctaCte,
                lineasAsiento));
            ASSERT_TRUE(t.CommitTrans());
            std::vector<std::string> renglones;
            for (const business::RenglonAsiento& r : lineasAsiento) {
                if (r.ASD_CLAVELOGICAMODELO.find("CHEQUES_RECHAZADOS") == std::string::npos) continue;
                renglones.push_back(r.ASD_COLUMNA + ":" + r.ASD_CLAVELOGICAMODELO + "=" +
                                    r.ASD_TOTAL.toString() + "@" + r.ASD_CUENTAFISICA);
                EXPECT_EQ(r.ASD_BAN_FECHAMOVIMIENTO.yyyymmdd(), vacia);
                EXPECT_EQ(r.ASD_BAN_FECHAVENCIMIENTO.yyyymmdd(), vacia);
            }
            EXPECT_EQ(renglones, std::vector<std::string>{k.renglon});
            f.clickControl(f.ScmdSalir);
        });
        EXPECT_EQ(movimientos("SELECT DEU_CODIGOCTACTE FROM IECTASCTES WHERE DEU_CARATULA = 77"),
                  " " + std::to_string(k.codigo));
        deshacer();
    }
}

// A commission that is negative, beyond what the amount columns keep exactly or no number is refused at
// the save, the field named in one box: the customer's note keeps its amount and nothing is written. A
// comma typed in it is its decimal point.
TEST_P(GrabacionRechazo, ABadCommissionIsRefusedWithTheFieldNamed) {
    admin->execute("UPDATE IEDOCUMENTOS SET DOC_ORIGENDOC = 0, DOC_ESTADODOC = 2");
    const struct {
        const char *comision, *causa;
    } casos[] = {{"-1500", "no puede ser negativo"},
                 {"1000000000000000", "supera el máximo de 9,999,999,999,999.99"},
                 {"1e15", "no es un número"},
                 {"abc", "no es un número"}};
    for (const auto& k : casos)
        for (bool tecleada : {false, true}) {
            SCOPED_TRACE(std::string(k.comision) + (tecleada ? " tecleada" : ""));
            abrir(1, [&](IEMFRMRechazosCheques& f) {
                tomar(f, "7", "1001");
                f.FdblComision.setFocus();
                // Typed key by key, no key is dropped: "1e15" is never 115, "-1500" never 1500.
                if (tecleada) {
                    f.FdblComision.selectAll();
                    f.typeText(k.comision);
                } else {
                    f.FdblComision.setText(k.comision);
                }
                f.FtxtReferencia.setFocus();
                nota(f, f.LadoIngreso, "MCRZCDB");
                host().expectMessage(ui::MsgIcon::Exclamation,
                                     std::string("Importe inválido en Comisión: ") + k.causa + ".",
                                     ui::MsgResult::OK, "Mensaje de Validacion");
                EXPECT_FALSE(f.GrabarForm());
                f.clickControl(f.ScmdSalir);
            });
            EXPECT_EQ(filas("IECARATULAS WHERE CAR_CARATULA = 77"), 0);
            EXPECT_EQ(filas("IECTASCTES"), 0);
            EXPECT_EQ(cheque(), "2 - -");
        }
    abrir(1, [&](IEMFRMRechazosCheques& f) {
        tomar(f, "7", "1001");
        f.FdblComision.setFocus();
        f.FdblComision.setText("12,50");
        f.FtxtReferencia.setFocus();
        nota(f, f.LadoIngreso, "MCRZCDB");
        ASSERT_TRUE(f.GrabarForm());
        f.clickControl(f.ScmdSalir);
    });
    EXPECT_EQ(movimientos("SELECT CAR_NETOLOCAL FROM IECARATULAS WHERE CAR_CARATULA = 77"), " 1012.5");
}

// A failing line (no ledger account on the bank account) or a note numerator without numbers leaves no
// header, line, number or state change, and the form keeps the rejection typed.
TEST_P(GrabacionRechazo, AFailedPostingLeavesNothing) {
    admin->execute("UPDATE IEDOCUMENTOS SET DOC_ORIGENDOC = 0, DOC_ESTADODOC = 2");
    const struct {
        const char* nombre;
        const char* preparar;
        const char* mensaje;
        const char* titulo;
    } casos[] = {
        {"sin cuenta contable", "UPDATE IEBANCOSCUENTA SET BCT_CUENTAFISICA = NULL", "Numero: 12",
         "Mensaje de Error"},
        {"numerador de notas agotado",
         "DELETE FROM IESUCURSALESNUM WHERE SUN_NUMERADOR = 'NUMERADOR_DEBCRE_CUENTAS'",
         "Numerador Inexistente", "Mensaje de Error"},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.nombre);
        admin->execute(k.preparar);
        abrir(1, [&](IEMFRMRechazosCheques& f) {
            tomar(f, "7", "1001");
            nota(f, f.LadoIngreso, "MCRZCDB");
            host().expectMessage(k.mensaje, ui::MsgResult::OK, k.titulo);
            // A numerator's refusal: nothing more than "No se grabó nada." after its box.
            if (std::string(k.mensaje) == "Numerador Inexistente")
                host().expectMessage(ui::MsgIcon::Exclamation, "No se grabó nada.", ui::MsgResult::OK,
                                     "Atención");
            EXPECT_FALSE(f.GrabarForm());
            EXPECT_EQ(f.FtxtCheque.text(), "1001");
            EXPECT_EQ(f.NumeroCaratula, 0);
            f.clickControl(f.ScmdSalir);
        });
        EXPECT_EQ(contar("SELECT COUNT(*) FROM IECARATULAS WHERE CAR_CARATULA = 77", {}), 0);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM IECARATULASIMPDET WHERE IMD_CARATULA = 77", {}), 0);
        EXPECT_EQ(filas("IECTASCTES") + filas("IEBANCOSCTACTE") + filas("AUDITORIA"), 0);
        EXPECT_EQ(
            movimientos("SELECT SUN_VALOR FROM IESUCURSALESNUM WHERE SUN_NUMERADOR = 'NUMERADOR_CARATULAS'"),
            " 76");
        EXPECT_EQ(cheque(), "2 - -");
    }
}

// The deletion asks first, then takes everything back and returns the cheque to the bank; a note with
// payments applied refuses it with failure 52 and changes nothing; a deletion done already refuses and
// reverts nothing.
TEST_P(GrabacionRechazo, TheDeletionTakesEverythingBack) {
    admin->execute("UPDATE IEDOCUMENTOS SET DOC_ORIGENDOC = 0, DOC_ESTADODOC = 2");
    abrir(1, [&](IEMFRMRechazosCheques& f) {
        tomar(f, "7", "1001");
        nota(f, f.LadoIngreso, "MCRZCDB");
        ASSERT_TRUE(f.GrabarForm());
        f.clickControl(f.ScmdSalir);
    });
    ASSERT_EQ(cheque(), "4 77 77");
    const std::string confirmacion = "Está a punto de Eliminar el siguiente Rechazo.\r\nRechazo= 7 - 1001";
    const auto borrar = [&](const char* mensaje, bool borrado) {
        abrir(
            3,
            [&](IEMFRMRechazosCheques& f) {
                host().expectMessage(ui::MsgIcon::None, confirmacion, ui::MsgResult::OK, "Eliminar Rechazo");
                if (mensaje) host().expectMessage(mensaje, ui::MsgResult::OK, "Mensaje de Error");
                EXPECT_EQ(f.GrabarForm(), borrado);
                if (!borrado) return f.clickControl(f.ScmdSalir);
                // Deleted already (another station's deletion is read so too): nothing is reverted again.
                const std::string antes = cheque();
                host().expectMessage(ui::MsgIcon::None, confirmacion, ui::MsgResult::OK, "Eliminar Rechazo");
                host().expectMessage("ya fue eliminada", ui::MsgResult::OK, "Mensaje de Error");
                EXPECT_FALSE(f.GrabarForm());
                EXPECT_EQ(cheque(), antes);
                f.clickControl(f.ScmdSalir);
            },
            77);
        EXPECT_EQ(filas("IEBLOQUEOS"), 0);
    };
    admin->execute("UPDATE IECTASCTES SET DEU_IMPORTEPAGADO = 10");
    borrar("Numero: 52\r\nEl Débito/Crédito del Rechazo tiene pagos aplicados", false);
    EXPECT_EQ(cheque(), "4 77 77");
    EXPECT_EQ(filas("IECTASCTES"), 1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IECARATULAS WHERE CAR_CARATULA = 77 AND CAR_FECHABAJA > ?",
                     {Value(db::DateTime::date(1900, 1, 1))}),
              0);

    // Freight applications are kept (option 20): the rejection's go with it, another document's stay.
    prueba::opcion(*admin, 1, 20, "1");
    for (std::int32_t caratula : {77, 78})
        prueba::fila(*admin, "IECTASCTESFL",
                     {{"DFL_CODIGOUEN", std::int16_t{1}},
                      {"DFL_CODIGOMAE", std::int32_t{1}},
                      {"DFL_TIPOCONCTACTE", "MC"},
                      {"DFL_CONCEPTOCTACTE", "RZCDB"},
                      {"DFL_LETRACBANTE", "D"},
                      {"DFL_PUNTOVENTACBANTE", std::int16_t{1}},
                      {"DFL_NUMEROCBANTE", caratula},
                      {"DFL_FECHACBANTE", db::DateTime::date(2024, 12, 2)},
                      {"DFL_FECHADEUDA", db::DateTime::date(2024, 12, 2)},
                      {"DFL_SUCURSAL", std::int16_t{1}},
                      {"DFL_CARATULA", caratula}});
    admin->execute("UPDATE IECTASCTES SET DEU_IMPORTEPAGADO = 0");
    borrar(nullptr, true);
    EXPECT_EQ(movimientos("SELECT DFL_CARATULA FROM IECTASCTESFL"), " 78");
    EXPECT_EQ(cheque(), "2 - -");
    EXPECT_EQ(filas("IECTASCTES") + filas("IEBANCOSCTACTE"), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IECARATULAS WHERE CAR_CARATULA = 77 AND CAR_FECHABAJA > ?",
                     {Value(db::DateTime::date(1900, 1, 1))}),
              1);
    EXPECT_EQ(movimientos("SELECT AUD_OPERACION FROM AUDITORIA ORDER BY AUD_OPERACION"), " A B");
}

// Without a bank numerator the movements still go, keyed by the carátula and their counter; the debtor
// line keeps the cheque as its bank key and the audit names the voucher and the object.
TEST_P(GrabacionRechazo, TheBankKeysWithoutANumber) {
    admin->execute("UPDATE IEDOCUMENTOS SET DOC_ORIGENDOC = 0, DOC_ESTADODOC = 2");
    admin->execute("DELETE FROM IESUCURSALESNUM WHERE SUN_NUMERADOR = 'NUMERADOR_DEBCRE_BANCARIOS'");
    abrir(1, [&](IEMFRMRechazosCheques& f) {
        tomar(f, "7", "1001");
        tipear(f, f.FdblComision, "50", f.FtxtReferencia);
        for (int i = 0; i < 2; ++i)
            host().expectMessage("Numerador Inexistente", ui::MsgResult::OK, "Mensaje de Error");
        ASSERT_TRUE(f.GrabarForm());
        f.clickControl(f.ScmdSalir);
    });
    EXPECT_EQ(movimientos("SELECT DEU_CLAVEMOVIMIENTO || ' ' || DEU_TIPOCONCTACTE || DEU_CONCEPTOCTACTE FROM "
                          "IEBANCOSCTACTE ORDER BY DEU_CLAVEMOVIMIENTO"),
              " C:1-77-1 MBRZCCR C:1-77-2 MBRZCOM");
    EXPECT_EQ(movimientos(
                  "SELECT IMD_BAN_TIPOCONCTACTE || IMD_BAN_CONCEPTOCTACTE || '-' || IMD_BAN_CLAVEMOVIMIENTO "
                  "FROM IECARATULASIMPDET WHERE IMD_CARATULA = 77 AND IMD_GRUPOLINEA = 200001"),
              " RZRZDEU-000071001");
    EXPECT_EQ(movimientos("SELECT AUD_INFORMACION || ' ' || AUD_TABLA FROM AUDITORIA"),
              " RZ.BA-C:77 Rechazo de Cheque");
    EXPECT_EQ(cheque(), "3 77 -");
}

// A rejection saved at a branch that keeps automatic entries posts its entry balanced, as one table: a
// deposited cheque taken back from the bank to the customer's account, and one whose customer gets a
// debit note with the bank's commission.
TEST_P(GrabacionRechazo, ASavedRejectionsEntryBalances) {
    asientosAutomaticos();
    for (const auto& [nombre, comision, conNota] :
         {std::tuple{"back to the customer", "0", false},
          std::tuple{"a debit note with the commission", "50", true}}) {
        SCOPED_TRACE(nombre);
        admin->execute(
            "UPDATE IEDOCUMENTOS SET DOC_REC_CARATULA = NULL, DOC_REG_CARATULA = NULL, DOC_ORIGENDOC = 0, "
            "DOC_ESTADODOC = 2");
        abrir(1, [&](IEMFRMRechazosCheques& f) {
            tomar(f, "7", "1001");
            tipear(f, f.FdblComision, comision, f.FtxtReferencia);
            if (conNota) nota(f, f.LadoIngreso, "MCRZCDB");
            EXPECT_TRUE(f.GrabarForm());
            f.clickControl(f.ScmdSalir);
        });
        const std::int32_t asiento =
            admin->scalar("SELECT CAR_ASIENTOINGRESO FROM IECARATULAS WHERE CAR_CARATULA = 77").toInt32Or(0);
        EXPECT_GT(asiento, 30);
        EXPECT_TRUE(tesoreriatest::AsientoBalanceado(*admin, 1, asiento));
        for (const char* t : {"IECTBASIENTO", "IECTBASIENTODET"})
            admin->execute(std::string("DELETE FROM ") + t);
        deshacer();
    }
}

ORV_ON_BOTH_ENGINES(GrabacionRechazo);

// ---- the posting fed by its record, with no form

// One situation of a new rejection as the user types it and as a caller without a form describes it.
struct SituacionRechazo {
    const char* nombre;
    const char* documento;  // the value's document before the rejection
    const char* codigo;     // the voucher code the value's place gives ("BA", "CU")
    bool notaIngreso, notaSalida;
    const char* comision;
    const char* referencia;  // the reference the form builds
    // The header's entity and name, its current-account code (Null: none), the entry's entity.
    const char *entidad, *nombreEntidad, *codigoCtaCte, *entidadAsiento;
};

const SituacionRechazo kSituaciones[] = {
    {"depositado con nota y comisión", "DOC_ORIGENDOC = 0, DOC_ESTADODOC = 2", "BA", true, false, "50",
     "RZO. CH.-TER-7-1001-DEP: 11-4417/21-5521", "11", "Banco Galicia", nullptr, "11"},
    {"depositado sin cuenta", "DOC_ORIGENDOC = 0, DOC_ESTADODOC = 2", "BA", false, false, "0",
     "RZO. CH.-TER-7-1001-DEP: 11-4417/21-5521", "11", "Banco Galicia", nullptr, "11"},
    {"propio entregado con nota",
     "DOC_ORIGENDOC = 1, DOC_ESTADODOC = 5, DOC_DEP_BOLETA = NULL, DOC_SAL_SUCURSAL = 1, DOC_SAL_CARATULA = "
     "6, "
     "DOC_CODIGOCTACTE = '4417/21'",
     "CU", false, true, "0", "RZO. CH.-PRO-7-1001-ENT: 1-2-Fletes del Sur", "000010000000002",
     "Fletes del Sur", "3", "01000002"},
};

class RechazoDesdeRegistros : public GrabacionRechazo {
  protected:
    void SetUp() override {
        GrabacionRechazo::SetUp();
        if (IsSkipped()) return;
        asientosAutomaticos();
        documento_ = admin->query("SELECT * FROM IEDOCUMENTOS");
    }
    // The cheque's document as the fixture left it, then the situation's.
    void documento(const char* situacion) {
        std::string sql = "UPDATE IEDOCUMENTOS SET ";
        std::vector<Value> valores;
        for (int c = 0; c < documento_.fieldCount(); ++c) {
            sql += (c ? ", " : "") + documento_.column(c).name + " = ?";
            valores.push_back(documento_[c]);
        }
        admin->execute(sql, valores);
        admin->execute(std::string("UPDATE IEDOCUMENTOS SET ") + situacion);
    }
    // Everything the posting left, the entry and the entry numerator included.
    void deshacerTodo() {
        deshacer();
        for (const char* t : {"IECTBASIENTO", "IECTBASIENTODET"})
            admin->execute(std::string("DELETE FROM ") + t);
        admin->execute(
            "UPDATE IESUCURSALESNUM SET SUN_VALOR = 30 WHERE SUN_NUMERADOR = 'NUMERADOR_ASIENTOS'");
    }
    // Every row a posting writes, table by table in key order, one text per row with every column. A
    // column stamped with the moment of the save is given by the rule it keeps: set, or not.
    std::vector<std::string> filasEscritas() {
        return prueba::FilasEscritas(
            *admin, {
                        "SELECT * FROM IECARATULAS WHERE CAR_CARATULA = 77",
                        "SELECT * FROM IECARATULASIMPDET WHERE IMD_CARATULA = 77 ORDER BY IMD_GRUPOLINEA",
                        "SELECT * FROM IECARATULASVAL WHERE VAL_CARATULA = 77",
                        "SELECT * FROM IECTASCTES ORDER BY DEU_NUMEROCBANTE",
                        "SELECT * FROM IEBANCOSCTACTE ORDER BY DEU_CLAVEMOVIMIENTO",
                        "SELECT * FROM IECTBASIENTO ORDER BY ASE_SUCURSAL, ASE_NUMEROASIENTOINT",
                        "SELECT * FROM IECTBASIENTODET ORDER BY 1, 2, 3, 4, 5",
                        "SELECT * FROM AUDITORIA",
                        "SELECT * FROM IEDOCUMENTOS",
                        "SELECT * FROM IESUCURSALESNUM ORDER BY SUN_CODIGO, SUN_NUMERADOR",
                    });
    }
    // The situation through its form.
    void grabarConForm(const SituacionRechazo& k) {
        abrir(1, [&](IEMFRMRechazosCheques& f) {
            tomar(f, "7", "1001");
            tipear(f, f.FdblComision, k.comision, f.FtxtReferencia);
            if (k.notaIngreso) nota(f, f.LadoIngreso, "MCRZCDB");
            if (k.notaSalida) nota(f, f.LadoSalida, "MCRZCCR");
            ASSERT_TRUE(f.GrabarForm());
            f.clickControl(f.ScmdSalir);
        });
    }
    // The situation's record as a caller with no form builds it: the values typed, the company's rows
    // read from the database.
    treasury::rejection::RechazoAGrabar registros(const SituacionRechazo& k) {
        using namespace treasury::rejection;
        // A column the company's schema may lack reads as none, as the form reads it.
        const auto columna = [](const db::RecordSet& q, const char* c) {
            return q.hasColumn(c) ? q[c] : Value();
        };
        RechazoAGrabar r;
        r.sucursal = 1;
        const db::Currency comision = pesos(k.comision), total = pesos("1000") + comision;
        db::RecordSet codigo = admin->query(
            "SELECT * FROM IETCOMPROBTCODIGO WHERE TCC_TIPO = 'RZ' AND TCC_CODIGO = ?", {Value(k.codigo)});
        db::RecordSet doc = admin->query("SELECT * FROM IECTBDOCCONTABLES WHERE CTD_DOCCONTABLE = 'RECHA'");
        r.uen = "1";
        r.uenNumero = 1;
        r.fechaIngreso = "01/12/2024";
        r.textoReferencia = r.referencia = k.referencia;
        r.nombreCuentaIngreso = k.notaSalida ? "" : "Agro Norte S.A.";
        r.total = total;
        r.totalPesos = pesos("1000");
        r.comision = comision;
        r.docContable = "RECHA";

        ValorRechazo& v = r.valor;
        v.clase = 2;
        v.banco = "7";
        v.bancoNumero = 7;
        v.cheque = "1001";
        v.fechaEmision = "01/11/2024";
        v.fechaVencimiento = "05/11/2024";
        db::RecordSet d = admin->query("SELECT * FROM IEDOCUMENTOS");
        v.claseDoc = d["DOC_CLASEDOC"];
        v.origenDoc = d["DOC_ORIGENDOC"];
        v.codigoMoneda = d["DOC_CODIGOMONEDA"];
        v.origen = d["DOC_ORIGENDOC"].toInt32();
        v.estado = d["DOC_ESTADODOC"].toInt32();
        v.moneda = 1;
        v.monedaTexto = v.cambioTexto = "1";
        v.totalMoneda = v.totalPesosTexto = "1000";
        v.cambio = pesos("1");

        NotaRechazo n;
        n.uenCuenta = "1";
        n.uenCuentaNumero = 1;
        n.moneda = 1;
        n.cambio = "1";
        n.enMoneda = total.toString();
        n.vencimiento = "31/12/2024";
        n.detalle = "Sin fondos";
        if (k.notaIngreso) {
            n.ingreso = true;
            n.codigoCtaCte = 1;
            n.cuenta = "1";
            r.notaIngreso = n;
        }
        if (k.notaSalida) {
            n.ingreso = false;
            n.codigoCtaCte = 3;
            n.cuenta = "2";
            r.notaSalida = n;
        }
        CuentaBancariaRechazo& b = r.cuentaBancaria;
        b.cuentaContable = Value("1110200");
        b.banco = k.notaSalida ? "7" : "11";
        b.ctaCte = "4417/21";
        b.vencimiento = "01/12/2024";
        b.boleta = !k.notaSalida;

        r.auditoria.tipo = Value("RZ");
        r.auditoria.codigo = Value(k.codigo);
        r.auditoria.documento = "Rechazo de Cheque";

        auto& h = r.cabecera.caratula;
        h[3] = Value("01/12/2024");
        h[4] = Value(std::int16_t{2});
        h[5] = Value(std::int16_t{5});
        h[6] = columna(codigo, "TCC_TIPOENTIDAD");
        h[7] = columna(codigo, "TCC_CLASEMOV");
        h[8] = columna(codigo, "TCC_CCA_IMPUTACIONUNICA");
        h[9] = Value("RZ");
        h[10] = Value(k.codigo);
        h[11] = Value("3");
        h[12] = Value("02/12/2024");
        h[13] = Value(s().GLO_NombrePC);
        h[14] = Value(treasury::FechaVaciaLst(s()));
        h[15] = Value("RECHA");
        h[17] = columna(doc, "CTD_SUBDIARIO");
        h[19] = Value(k.entidad);
        h[20] = Value(k.nombreEntidad);
        if (k.codigoCtaCte) h[29] = Value(k.codigoCtaCte);
        h[22] = h[23] = Value("0");
        h[26] = data::CampoSiHay(&s().GLO_EmpresaIE, "EMP_APROPIACIONIVA");
        h[27] = Value(k.referencia);
        h[31] = treasury::ParametroIE(s(), "PAR_GEN_MONEDAPESOS");
        h[32] = Value(std::int16_t{1});
        h[33] = h[34] = h[35] = Value(total.toString());
        h[36] = h[39] = Value("1");
        h[40] = h[41] = Value("0");

        business::CabeceraAsiento& a = r.asiento;
        a.ASE_FECHA = db::DateTime::date(2024, 12, 1);
        a.ASE_SUCURSAL = 1;
        a.ASE_NROIMPUTACION = 1;
        a.ASE_TIPOENTIDAD = static_cast<std::int16_t>(columna(codigo, "TCC_TIPOENTIDAD").toInt32Or(0));
        a.ASE_CODIGOENTIDAD = k.entidadAsiento;
        a.ASE_TIPOCONCTACTE = "RZ";
        a.ASE_CONCEPTOCTACTE = k.codigo;
        a.ASE_DOCCONTABLE = "RECHA";
        a.ASE_REFERENCIA = k.referencia;
        a.ASE_TIPOASIENTO = 1;
        a.ASE_FECHACARGA = s().GLO_FechaResto;
        a.ASE_CLASEMOV = 17;
        return r;
    }

    db::RecordSet documento_;
};

// A rejection saved from its record, with no form, posts the very rows the same rejection saved
// through its form posts: the header, its imputation lines, the value line, the notes' current
// account, the bank movements, the journal entry, the audit row, the cheque's state and the numbers.
TEST_P(RechazoDesdeRegistros, ARecordPostsTheRowsItsFormPosts) {
    for (const SituacionRechazo& k : kSituaciones) {
        SCOPED_TRACE(k.nombre);
        documento(k.documento);
        grabarConForm(k);
        const std::vector<std::string> conForm = filasEscritas();
        ASSERT_GT(contar("SELECT COUNT(*) FROM IECTBASIENTODET", {}), 0) << "the entry was posted";
        deshacerTodo();
        documento(k.documento);

        const treasury::rejection::RechazoAGrabar r = registros(k);
        std::int32_t caratula = 0;
        treasury::rejection::RechazoAGrabar conAviso = r;
        conAviso.numerados = [&](const documents::NumerosCaratula& n) { caratula = n.caratula; };
        std::uint8_t estado = 0;
        ASSERT_TRUE(treasury::rejection::GrabarRechazo(s(), conAviso, estado));
        EXPECT_EQ(caratula, 77);
        EXPECT_EQ(estado, 0);
        const std::vector<std::string> sinForm = filasEscritas();
        ASSERT_EQ(sinForm.size(), conForm.size());
        for (std::size_t i = 0; i < conForm.size(); ++i) EXPECT_EQ(sinForm[i], conForm[i]);
        deshacerTodo();
    }
}

// A step that fails in a posting from its record rolls everything back, the numbers drawn included, and
// comes out under the save's own step with the error its form shows in its box.
TEST_P(RechazoDesdeRegistros, AFailingStepFromTheRecordRollsBackAndShowsTheFormsBox) {
    const SituacionRechazo& k = kSituaciones[0];
    for (const char* procedimiento : {"ALTA_IECTASCTES", "Alta_ValorCaratula", "Nove_Auditoria"}) {
        SCOPED_TRACE(procedimiento);
        documento(k.documento);
        const std::vector<std::string> antes = filasEscritas();
        prueba::CatalogoConFalla catalogo(procedimiento, 547);
        const db::Catalogue* propio = s().Catalogo;
        s().Catalogo = catalogo.get();
        std::string cajaForm;
        abrir(1, [&](IEMFRMRechazosCheques& f) {
            tomar(f, "7", "1001");
            tipear(f, f.FdblComision, k.comision, f.FtxtReferencia);
            nota(f, f.LadoIngreso, "MCRZCDB");
            host().expectMessage("Numero: 547", ui::MsgResult::OK, "Mensaje de Error");
            EXPECT_FALSE(f.GrabarForm());
            ASSERT_NE(host().lastMessage(), nullptr);
            cajaForm = host().lastMessage()->text;
            f.clickControl(f.ScmdSalir);
        });
        EXPECT_EQ(filasEscritas(), antes);

        std::uint8_t estado = 0;
        try {
            treasury::rejection::GrabarRechazo(s(), registros(k), estado);
            ADD_FAILURE() << "the posting went through";
        } catch (const documents::FallaPasoCaratula& f) {
            EXPECT_EQ(f.paso, "IEMFRMRechazosCheques_GrabarForm");
            try {
                std::rethrow_exception(f.error);
            } catch (const std::exception& e) {
                host().expectMessage("Numero: 547", ui::MsgResult::OK, "Mensaje de Error");
                forms::MostrarError(host(), e);
                EXPECT_EQ(host().lastMessage()->text, cajaForm);
            }
        }
        s().Catalogo = propio;
        EXPECT_EQ(estado, 0);
        EXPECT_EQ(filasEscritas(), antes);
    }
}

// Each field of a record goes to its own column, on a station whose own UEN (9) is not the rejection's
// (1): the bank's due date (3/12) apart from the rejection's date (1/12), the note in dollars (105 at
// 10) apart from its pesos, the cheque's issue and due dates, the first number of each numerator. The
// lines' types and bank keys, the cheque's state by the side that charges it and the value's row, the
// entry's bank lines and, at a branch whose entries carry dollars, their rate: the cheque's own when it
// is in dollars, else the day's.
TEST_P(RechazoDesdeRegistros, EachFieldOfARecordIsStoredInItsColumn) {
    using treasury::rejection::RechazoAGrabar;
    const char* entregadoPropio =
        "DOC_ORIGENDOC = 1, DOC_ESTADODOC = 5, DOC_DEP_BOLETA = NULL, DOC_SAL_SUCURSAL = 1, "
        "DOC_SAL_CARATULA = 6, DOC_CODIGOCTACTE = '4417/21'";
    const char* entregadoTercero =
        "DOC_ORIGENDOC = 0, DOC_ESTADODOC = 5, DOC_DEP_BOLETA = NULL, DOC_DEP_SUCURSAL = NULL, "
        "DOC_SAL_SUCURSAL = 1, DOC_SAL_CARATULA = 6";
    const SituacionRechazo propioConComision{"propio con comisión",
                                             entregadoPropio,
                                             "CU",
                                             false,
                                             true,
                                             "50",
                                             "RZO. CH.-PRO-7-1001-ENT: 1-2-Fletes del Sur",
                                             "000010000000002",
                                             "Fletes del Sur",
                                             "3",
                                             "01000002"};
    const SituacionRechazo terceroConNotaDeSalida{"tercero con nota de salida",
                                                  entregadoTercero,
                                                  "CU",
                                                  false,
                                                  true,
                                                  "0",
                                                  "RZO. CH.-TER-7-1001-ENT: 1-2-Fletes del Sur",
                                                  "000010000000002",
                                                  "Fletes del Sur",
                                                  "3",
                                                  "01000002"};
    const SituacionRechazo propioConNotaDeIngreso{"propio con nota de ingreso",
                                                  entregadoPropio,
                                                  "CU",
                                                  true,
                                                  false,
                                                  "0",
                                                  "RZO. CH.-PRO-7-1001-ENT: 1-2-Fletes del Sur",
                                                  "000010000000002",
                                                  "Fletes del Sur",
                                                  "3",
                                                  "01000002"};
    using prueba::kNulo;
    const auto imd = [](int grupo, const char* columna) {
        return "SELECT " + std::string(columna) + " FROM IECARATULASIMPDET WHERE IMD_CARATULA = 77 AND " +
               "IMD_GRUPOLINEA = " + std::to_string(grupo);
    };
    const auto doc = [](const char* columna) {
        return "SELECT " + std::string(columna) + " FROM IEDOCUMENTOS";
    };
    const auto nada = [](RechazoAGrabar&) {};
    struct Caso {
        const char* nombre;
        const SituacionRechazo& situacion;
        std::vector<std::string> preparar;
        std::function<void(RechazoAGrabar&)> ajustar;
        std::vector<prueba::ValorGrabado> valores;
    };
    const Caso casos[] = {
        {"a deposited cheque with the customer's note and the bank's commission",
         kSituaciones[0],
         {"UPDATE IESUCURSALESNUM SET SUN_VALOR = 0 WHERE SUN_NUMERADOR IN ('NUMERADOR_DEBCRE_CUENTAS', "
          "'NUMERADOR_DEBCRE_BANCARIOS')"},
         nada,
         {{"the note's type", imd(100001, "IMD_TIPOCONCTACTE"), "MC"},
          {"the note's concept", imd(100001, "IMD_CONCEPTOCTACTE"), "RZCDB"},
          {"the note's key, the first number", imd(100001, "IMD_CLAVEMOVIMIENTO"), "D000010000000001"},
          {"the note's line, the station's UEN", imd(100001, "TRA_SUCURSAL"), "9"},
          {"the note's movement", "SELECT DEU_NUMEROCBANTE FROM IECTASCTES", "1"},
          {"the note's instalment", "SELECT DEU_CUOTA FROM IECTASCTES", "1"},
          {"the note's concept on the account", "SELECT DEU_CONCEPTOCTACTE FROM IECTASCTES", "RZCDB"},
          {"the note in dollars", "SELECT DEU_IMPORTEMONEDA FROM IECTASCTES", "105"},
          {"the note in pesos", "SELECT DEU_IMPORTELOCAL FROM IECTASCTES", "1050"},
          {"the bank line's type", imd(200001, "IMD_TIPOCONCTACTE"), "CB"},
          {"the bank line's label", imd(200001, "IMD_DIVISMOVIMIENTO"), "00001"},
          {"the bank line's grouping", imd(200001, "IMD_AGRUPACION"), "0"},
          {"the bank line's date", imd(200001, "IMD_BAN_FECHAMOVIMIENTO"), "2024-12-01"},
          {"the bank line's due date", imd(200001, "IMD_BAN_FECHAVENCIMIENTO"), "2024-12-03"},
          {"the bank line, the station's UEN", imd(200001, "TRA_SUCURSAL"), "9"},
          {"the movement's first number",
           "SELECT DEU_CONCEPTOCTACTE FROM IEBANCOSCTACTE WHERE DEU_CLAVEMOVIMIENTO = '0000000001-C:1-77-1'",
           "RZCCR"},
          {"the movement's date",
           "SELECT DEU_FECHAMOVIMIENTO FROM IEBANCOSCTACTE WHERE DEU_CONCEPTOCTACTE = 'RZCCR'", "2024-12-01"},
          {"the movement's due date",
           "SELECT DEU_FECHAVENCIMIENTO FROM IEBANCOSCTACTE WHERE DEU_CONCEPTOCTACTE = 'RZCCR'",
           "2024-12-03"},
          {"the movement's label",
           "SELECT DEU_DIVISMOVIMIENTO FROM IEBANCOSCTACTE WHERE DEU_CONCEPTOCTACTE = 'RZCCR'", "00001"},
          {"every entry line numbered 1", "SELECT COUNT(*) FROM IECTBASIENTODET WHERE ASD_NROLINEA <> 1",
           "0"},
          {"the entry's bank lines are bank movements",
           "SELECT COUNT(*) FROM IECTBASIENTODET WHERE ASD_CLAVELOGICAMODELO = 'BANCO' AND "
           "ASD_BAN_TIPOCONCTACTE = 'MB'",
           "2"},
          {"the value goes out", "SELECT VAL_VALORINGEGR FROM IECARATULASVAL WHERE VAL_CARATULA = 77", "1"},
          {"the value's issue date", "SELECT VAL_FECHAEMISION FROM IECARATULASVAL WHERE VAL_CARATULA = 77",
           "2024-11-01"},
          {"the value's due date", "SELECT VAL_FECHAVENCIMIENTO FROM IECARATULASVAL WHERE VAL_CARATULA = 77",
           "2024-11-05"},
          {"the value rejected", "SELECT VAL_ESTADODOC FROM IECARATULASVAL WHERE VAL_CARATULA = 77", "3"},
          {"the value's rate", "SELECT VAL_CAMBIOMONEDA FROM IECARATULASVAL WHERE VAL_CARATULA = 77", "1"},
          {"the value's line, the station's UEN",
           "SELECT TRA_SUCURSAL FROM IECARATULASVAL WHERE VAL_CARATULA = 77", "9"},
          {"the audit's operation", "SELECT AUD_OPERACION FROM AUDITORIA", "A"},
          {"the cheque settled", doc("DOC_ESTADODOC"), "4"}}},
        {"a deposited cheque back to the rejected cheques' debtors",
         kSituaciones[1],
         {},
         nada,
         {{"the debtors' bank division", imd(200001, "IMD_BAN_DIVISMOVIMIENTO"), "0"},
          {"the debtors' date", imd(200001, "IMD_BAN_FECHAMOVIMIENTO"), "2024-12-01"},
          {"the debtors' due date", imd(200001, "IMD_BAN_FECHAVENCIMIENTO"), "2024-12-01"},
          {"the cheque rejected", doc("DOC_ESTADODOC"), "3"},
          {"the rejection's value line", doc("DOC_REC_NROLINEA"), "1"},
          {"the cheque, the station's UEN", doc("TRA_SUCURSAL"), "9"},
          {"the entry in pesos",
           "SELECT COUNT(*) FROM IECTBASIENTODET WHERE ASD_CODIGOMONEDA = 1 AND ASD_CAMBIOMONEDA = 1", "2"}}},
        {"an own cheque delivered, with the payee's note and a commission",
         propioConComision,
         {},
         nada,
         {{"the bank debits the account",
           "SELECT DEU_CONCEPTOCTACTE FROM IEBANCOSCTACTE WHERE DEU_AFECTACION = 'D'", "RZCDB"},
          {"the commission's ledger account", imd(200002, "IMD_CLAVEMOVIMIENTO"), "5110100"},
          {"the commission has no bank date", imd(200002, "IMD_BAN_FECHAMOVIMIENTO"), "1900-01-01"},
          {"the commission has no bank due date", imd(200002, "IMD_BAN_FECHAVENCIMIENTO"), "1900-01-01"},
          {"the entry's commission",
           "SELECT ASD_CUENTAFISICA FROM IECTBASIENTODET WHERE ASD_CLAVELOGICAMODELO = 'COMISION'",
           "5110100"},
          {"the payee's note", imd(100001, "IMD_CONCEPTOCTACTE"), "RZCCR"},
          {"the payee's note on the account", "SELECT DEU_CONCEPTOCTACTE FROM IECTASCTES", "RZCCR"},
          {"the cheque settled", doc("DOC_ESTADODOC"), "4"}}},
        {"a third party's cheque delivered, with the payee's note alone",
         terceroConNotaDeSalida,
         {},
         nada,
         {{"the payee's note", imd(100001, "IMD_CONCEPTOCTACTE"), "RZCCR"},
          {"the cheque rejected", doc("DOC_ESTADODOC"), "3"},
          {"nothing regularises it", doc("DOC_REG_CARATULA"), kNulo}}},
        {"an own cheque delivered, with a note on the Ingreso side alone",
         propioConNotaDeIngreso,
         {},
         [](RechazoAGrabar& r) { r.cuentaBancaria.boleta = false; },
         {{"no note", "SELECT COUNT(*) FROM IECTASCTES", "0"},
          {"the cheque rejected", doc("DOC_ESTADODOC"), "3"},
          {"the cheque changed by the station", doc("TRA_OPERACION"), "M"},
          {"the cheque, the station's UEN", doc("TRA_SUCURSAL"), "9"}}},
        {"a peso cheque in an entry in dollars: the day's rate",
         kSituaciones[1],
         {"INSERT INTO PARAMETROSCOMPORTAMIENTO (PAR_UEN, PAR_CODIGO, PAR_VALOR) VALUES (1, 140, '2')"},
         nada,
         {{"every line in dollars at the day's rate",
           "SELECT COUNT(*) FROM IECTBASIENTODET WHERE ASD_CODIGOMONEDA = 2 AND ASD_CAMBIOMONEDA = 800 AND "
           "ASD_TOTALMONEDA = 1.25",
           "2"}}},
        {"a dollar cheque in an entry in dollars: its own rate",
         kSituaciones[1],
         {"INSERT INTO PARAMETROSCOMPORTAMIENTO (PAR_UEN, PAR_CODIGO, PAR_VALOR) VALUES (1, 140, '2')"},
         [](RechazoAGrabar& r) {
             r.valor.moneda = 2;
             r.valor.cambio = pesos("20");
         },
         {{"every line in dollars at the cheque's rate",
           "SELECT COUNT(*) FROM IECTBASIENTODET WHERE ASD_CODIGOMONEDA = 2 AND ASD_CAMBIOMONEDA = 20 AND "
           "ASD_TOTALMONEDA = 50",
           "2"}}},
    };
    cambio(2, db::DateTime::date(2024, 11, 30), Value(*db::Currency::parse("700")));
    cambio(2, db::DateTime::date(2024, 12, 1), Value(*db::Currency::parse("800")));
    cambio(2, db::DateTime::date(2024, 12, 3), Value(*db::Currency::parse("900")));
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        documento(k.situacion.documento);
        for (const std::string& sql : k.preparar) admin->execute(sql);
        RechazoAGrabar r = registros(k.situacion);
        r.cuentaBancaria.vencimiento = "03/12/2024";
        for (auto* n : {&r.notaIngreso, &r.notaSalida})
            if (*n) {
                (*n)->moneda = 2;
                (*n)->cambio = "10";
                (*n)->enMoneda = "105";
            }
        k.ajustar(r);
        s().GLO_CodigoUEN = 9;
        std::uint8_t estado = 0;
        const bool grabado = treasury::rejection::GrabarRechazo(s(), r, estado);
        s().GLO_CodigoUEN = 1;
        ASSERT_TRUE(grabado);
        prueba::EsperarValores(*admin, k.valores);
        deshacerTodo();
        admin->execute("DELETE FROM PARAMETROSCOMPORTAMIENTO WHERE PAR_CODIGO = 140");
    }
}

ORV_ON_BOTH_ENGINES(RechazoDesdeRegistros);

}  // namespace
