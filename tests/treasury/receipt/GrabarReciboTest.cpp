// The receipt's save button: "Aceptar" to the totals, the whole-form check by kind, what a save's
// outcome leaves in the form, the deletion's checks; and the header's side buttons. On both engines.
#include "data/Grabacion.h"
#include "forms/ValorControl.h"
#include "platform/ui/TestHost.h"
#include "tests/support/Aperturas.h"
#include "tests/support/CatalogoConFalla.h"
#include "tests/treasury/receipt/Recibos.h"
#include "treasury/library/Registro.h"
#include "treasury/library/value_lines/IEMFRMObservaciones.h"

#include <array>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace recibostest;
namespace tab = treasury::receipt::solapa;
namespace cobranza = treasury::receipt::cobranza;
using documents::ResultadoGrabacion;

constexpr const char* kValidacion = "Mensaje de Validacion";

class GrabarRecibo : public Recibos {
  protected:
    void SetUp() override {
        Recibos::SetUp();
        if (IsSkipped()) return;
        pagadores();
        // The stored receipt 318 of 02/12/2024, at the operator's cash desk.
        admin->execute(
            "UPDATE IECARATULAS SET CAR_CAJA = 3, CAR_NROEXTERNO = '318', CAR_FECHAMOVIMIENTO = ? WHERE "
            "CAR_CARATULA = 10",
            {Value(db::DateTime::date(2024, 12, 2))});
    }

    // "Aceptar" to the totals, whose values total and net the test sets.
    static void aTotales(IEMFRMRecibos& f, const char* valores) {
        f.clickControl(f.ScmdGrabar);
        ASSERT_EQ(f.StabSolapas.tab(), tab::Totales - 1);
        ASSERT_EQ(f.ScmdGrabar.caption(), "Grabar");
        f.FdblValoresTotal.setValue(valores);
        f.FdblTotalesGenNeto.setValue("0");
    }
    int caratulas() { return contar("SELECT COUNT(*) FROM IECARATULAS"); }
};

// "Aceptar" checks nothing: from the current-account tab it shows the totals with "Grabar" and the
// focus on it; leaving the button reads "Aceptar" again, and "Aceptar" on the totals only turns it.
TEST_P(GrabarRecibo, AceptarShowsTheTotalsAndChecksNothing) {
    abrir(1, [&](IEMFRMRecibos& f) {
        f.CalculoRetenciones = [] {};
        int grabaciones = 0;
        f.Grabacion = [&] { return ++grabaciones, ResultadoGrabacion::Grabado; };
        ASSERT_EQ(f.StabSolapas.tab(), tab::CtaCte - 1);
        f.clickControl(f.ScmdGrabar);
        EXPECT_EQ(f.StabSolapas.tab(), tab::Totales - 1);
        EXPECT_EQ(f.ScmdGrabar.caption(), "Grabar");
        EXPECT_EQ(f.activeControl(), &f.ScmdGrabar);
        f.ftxtprimerfoco.setFocus();
        EXPECT_EQ(f.ScmdGrabar.caption(), "Aceptar");
        f.clickControl(f.ScmdGrabar);
        EXPECT_EQ(f.ScmdGrabar.caption(), "Grabar");
        EXPECT_EQ(grabaciones, 0);
        EXPECT_TRUE(host().messages().empty()) << "the empty reference was not checked";
        // "Grabar" with the focus kept elsewhere by a leave handler: nothing checked, said or saved.
        f.FtxtReferencia.setFocus();
        f.ScmdGrabar.setCaption("Grabar");
        f.ScmdGrabar_Click();
        EXPECT_TRUE(host().messages().empty());
        EXPECT_EQ(grabaciones, 0);
        f.clickControl(f.ScmdSalir);
    });
}

// The whole-form check by kind: the grouping only for the current-account kinds, the beneficiary only
// for the sundry receipt, the values total above 0 (the focus back on the button after its message).
TEST_P(GrabarRecibo, TheWholeFormCheckFollowsTheKind) {
    struct Caso {
        long kind;
        bool sinAgrupacion;
        const char* valores;
        const char* mensaje;  // "" passes
    } casos[] = {
        {cobranza::CtaCteClientes, false, "100", ""},
        {cobranza::CtaCteClientes, true, "100", "\r\nEl dato AGRUPACION DE CUENTA es obligatorio."},
        {cobranza::Varios, true, "100", ""},
        {cobranza::ConceptosIngresos, false, "100", ""},
        {cobranza::Varios, false, "0", "El Total de Valores debe ser mayor a cero"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.kind) + " " + c.valores);
        abrir(1, [&](IEMFRMRecibos& f) {
            int grabaciones = 0;
            f.Grabacion = [&] { return ++grabaciones, ResultadoGrabacion::Cancelado; };
            encabezado(f, c.kind);
            if (c.sinAgrupacion) f.McboAgrupacion.setListIndex(-1);
            aTotales(f, c.valores);
            if (*c.mensaje)
                host().expectMessage(ui::MsgIcon::Exclamation, c.mensaje, ui::MsgResult::OK, kValidacion);
            f.clickControl(f.ScmdGrabar);
            EXPECT_EQ(grabaciones, *c.mensaje ? 0 : 1);
            EXPECT_EQ(host().pendingAnswers(), 0u);
            if (std::string(c.valores) == "0") {
                EXPECT_EQ(f.activeControl(), &f.ScmdGrabar);
                EXPECT_TRUE(f.ScmdGrabar.enabled());
            }
            f.clickControl(f.ScmdSalir);
        });
    }
    EXPECT_EQ(host().messages().size(), 2u);
}

// A value whose amount is no number ("1e15", "abc") is named by the whole-form check, before the total
// of zero it leaves: the save is never reached.
TEST_P(GrabarRecibo, AValueThatIsNoNumberIsNamedBeforeTheTotal) {
    for (const char* monto : {"1e15", "abc"}) {
        SCOPED_TRACE(monto);
        abrir(1, [&](IEMFRMRecibos& f) {
            int grabaciones = 0;
            f.Grabacion = [&] { return ++grabaciones, ResultadoGrabacion::Cancelado; };
            encabezado(f, cobranza::Varios);
            f.SsprValores.setValue(1, 1, "1");
            f.SsprValores.setValue(1, treasury::receipt::colvalores::Total, monto);
            aTotales(f, "0");
            host().expectMessage(ui::MsgIcon::Exclamation,
                                 "Importe inválido en Total $ de la fila 1 de Valores: no es un número.",
                                 ui::MsgResult::OK, kValidacion);
            f.clickControl(f.ScmdGrabar);
            EXPECT_EQ(grabaciones, 0);
            EXPECT_EQ(f.SsprValores.value(1, treasury::receipt::colvalores::Total), monto);
            f.clickControl(f.ScmdSalir);
        });
        EXPECT_EQ(host().pendingAnswers(), 0u);
    }
}

// A save that does not go through leaves the header, the grids and their row locks as typed and writes
// nothing; a click during the save finds the form held still and does nothing; a saved receipt leaves
// the form empty for the next one, its locks given back.
TEST_P(GrabarRecibo, TheSaveOutcomeDecidesWhatTheFormKeeps) {
    ASSERT_TRUE(data::IEBloquearReg(s(), "BASE_DE_DATOS", "IECTASCTES", "DEUDA-1", "Ingreso de Recibo"));
    ASSERT_TRUE(data::IEBloquearReg(s(), "BASE_DE_DATOS", "IEDOCUMENTOS", "CHEQUE-1", "Ingreso de Recibo"));
    const int antes = caratulas();
    abrir(1, [&](IEMFRMRecibos& f) {
        encabezado(f, cobranza::CtaCteClientes);
        aTotales(f, "100");
        ui::Grid& cc = f.SsprCtaCte;
        cc.setMaxRows(1);
        cc.setValue(1, 2, "1");
        cc.setValue(1, 3, "1");
        cc.setValue(1, treasury::receipt::colctacte::Bloqueo, "DEUDA-1");
        ui::Grid& v = f.SsprValores;
        v.setValue(1, 1, "1");
        v.setValue(1, treasury::receipt::colvalores::Total, "100");
        v.setValue(1, treasury::receipt::colvalores::ClaveBloqueo, "CHEQUE-1");
        f.SsprDCCtaCte.setValue(1, 14, "Intereses");
        f.SsprDCContabilidad.setValue(1, 7, "Banco");
        f.SsprRetenciones.setMaxRows(1);
        f.SsprRetenciones.setValue(1, 2, "RB");

        int grabaciones = 0;
        ResultadoGrabacion resultado = ResultadoGrabacion::Fallido;
        f.Grabacion = [&] {
            ++grabaciones;
            for (const ui::Control* c : std::initializer_list<const ui::Control*>{
                     &f.SfrmFondo, &f.ScmdGrabar, &f.ScmdRehacer, &f.ScmdSalir})
                EXPECT_FALSE(c->enabled()) << c->name();
            f.ScmdGrabar_Click();  // a second click reaching the form meanwhile
            f.clickControl(f.ScmdSalir);
            // What the save wrote goes with its rollback.
            data::TransaccionGrabacion t(s());
            s().Graba_conexion->execute(
                "INSERT INTO IECARATULAS (CAR_SUCURSAL, CAR_CARATULA, CAR_CLASEMOV) VALUES (1, 99, 5)");
            t.RollbackTrans();
            return resultado;
        };
        for (ResultadoGrabacion r : {ResultadoGrabacion::Fallido, ResultadoGrabacion::Cancelado}) {
            resultado = r;
            f.clickControl(f.ScmdGrabar);
            EXPECT_EQ(grabaciones, r == ResultadoGrabacion::Fallido ? 1 : 2);
            EXPECT_TRUE(f.isVisible());
            EXPECT_EQ(caratulas(), antes);
            EXPECT_EQ(f.FtxtReferencia.text(), "Cobranza de prueba");
            EXPECT_EQ(f.FintCodigoCuenta.value(), "1");
            EXPECT_EQ(cc.value(1, treasury::receipt::colctacte::Bloqueo), "DEUDA-1");
            EXPECT_EQ(v.value(1, treasury::receipt::colvalores::Total), "100");
            EXPECT_EQ(f.SsprDCCtaCte.value(1, 14), "Intereses");
            EXPECT_EQ(f.SsprDCContabilidad.value(1, 7), "Banco");
            EXPECT_EQ(f.SsprRetenciones.value(1, 2), "RB");
            EXPECT_EQ(bloqueos("IECTASCTES", "DEUDA-1"), 1);
            EXPECT_EQ(bloqueos("IEDOCUMENTOS", "CHEQUE-1"), 1);
            for (const ui::Control* c : std::initializer_list<const ui::Control*>{
                     &f.SfrmFondo, &f.ScmdGrabar, &f.ScmdRehacer, &f.ScmdSalir})
                EXPECT_TRUE(c->enabled()) << c->name();
            EXPECT_EQ(f.ScmdGrabar.caption(), "Grabar");
            EXPECT_EQ(f.activeControl(), &f.ScmdGrabar);
            EXPECT_FALSE(f.IgnorarFocoGrabar);
        }

        resultado = ResultadoGrabacion::Grabado;
        f.clickControl(f.ScmdGrabar);
        EXPECT_EQ(grabaciones, 3);
        EXPECT_EQ(f.FtxtReferencia.text(), "");
        EXPECT_EQ(f.FintCodigoCuenta.value(), "0");
        EXPECT_EQ(cc.maxRows(), 0);
        EXPECT_EQ(v.value(1, treasury::receipt::colvalores::Total), "");
        EXPECT_EQ(bloqueos("IECTASCTES", "DEUDA-1"), 0);
        EXPECT_EQ(bloqueos("IEDOCUMENTOS", "CHEQUE-1"), 0);
        EXPECT_EQ(f.StabSolapas.tab(), tab::CtaCte - 1);
        EXPECT_EQ(f.ScmdGrabar.caption(), "Aceptar");
        EXPECT_TRUE(f.ScmdSalir.enabled());
        EXPECT_EQ(f.activeControl(), &f.McboCobranzaa) << "the only cash desk is locked";
        EXPECT_EQ(f.FintCaja.value(), "3");
        f.clickControl(f.ScmdSalir);
    });
    EXPECT_TRUE(host().messages().empty());
}

// "Grabar" after a passing check saves the receipt under the branch's next numbers and clears the
// form for the next one; a failure in the audit row shows its box and then the save's with the same
// number, writes nothing and keeps what was typed. The deletion is not there yet: it says so.
TEST_P(GrabarRecibo, GrabarSavesTheReceiptAndAFailureKeepsTheForm) {
    for (const char* numerador : {"NUMERADOR_CARATULAS", "NUMERADOR_ASIENTOS"})
        admin->execute(
            "INSERT INTO IESUCURSALESNUM (SUN_CODIGO, SUN_NUMERADOR, SUN_VALOR) VALUES (1, ?, 100)",
            {Value(numerador)});
    admin->execute(
        "INSERT INTO IETCOMPROBSUC (TCO_TIPO, TCO_SUCURSAL, TCO_LETRA, TCO_NUMEROINICIO, TCO_NUMEROFINAL) "
        "VALUES ('RC', 1, 'X', 317, 999999)");
    modeloAsiento();
    conceptoFletes();
    const int antes = caratulas();
    abrir(1, [&](IEMFRMRecibos& f) {
        encabezado(f, cobranza::Varios);
        cobroFletes(f, "100");
        aTotales(f, "100");
        prueba::CatalogoConFalla catalogo("Nove_Auditoria", 547);
        const db::Catalogue* propio = s().Catalogo;
        s().Catalogo = catalogo.get();
        const std::string caratula = f.FintCaratula.value();
        host().expectMessage("IEMFRMRecibos_Auditoria_Numero: 547", ui::MsgResult::OK);
        host().expectMessage("IEMFRMRecibos_GrabarForm_Numero: 547", ui::MsgResult::OK);
        f.clickControl(f.ScmdGrabar);
        s().Catalogo = propio;
        EXPECT_EQ(f.GB_EstadoGrabacion, 0);
        EXPECT_EQ(f.FintCaratula.value(), caratula);
        EXPECT_EQ(f.FtxtReferencia.text(), "Cobranza de prueba");
        EXPECT_EQ(f.FtxtNombreCuenta.text(), "Juan Pérez");
        EXPECT_EQ(f.ScmdGrabar.caption(), "Grabar");
        EXPECT_EQ(caratulas(), antes);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM IESUCURSALESNUM WHERE SUN_VALOR = 100"), 2);
        f.clickControl(f.ScmdGrabar);
        EXPECT_EQ(f.FtxtReferencia.text(), "") << "a saved receipt clears the form";
        f.clickControl(f.ScmdSalir);
    });
    EXPECT_EQ(caratulas(), antes + 1);
    db::RecordSet car =
        admin->query("SELECT * FROM IECARATULAS WHERE CAR_SUCURSAL = 1 AND CAR_CARATULA = 101");
    ASSERT_FALSE(car.eof());
    EXPECT_EQ(car["CAR_NROEXTERNO"].toText(), "318");
    EXPECT_EQ(car["CAR_ASIENTOINGRESO"].toInt32(), 101);
    EXPECT_EQ(car["CAR_REFERENCIA"].toText(), "Cobranza de prueba");
    EXPECT_EQ(car["CAR_NOMBREENTIDAD"].toText(), "Juan Pérez");
    EXPECT_EQ(car["CAR_TIPCONCTACTE"].toText(), "RC");
    EXPECT_EQ(car["CAR_CODCONCTACTE"].toText(), "VA");
    EXPECT_EQ(car["CAR_CAJA"].toInt32(), 3);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM AUDITORIA WHERE AUD_INFORMACION = 'RC.VA-C:101-R:318'"), 1);
    // Its entry 101: the cash on the desk's account against the concept's.
    EXPECT_EQ(
        contar("SELECT COUNT(*) FROM IECTBASIENTODET WHERE ASD_SUCURSAL = 1 AND ASD_NUMEROASIENTOINT = "
               "101 AND ((ASD_COLUMNA = 'D' AND ASD_CUENTAFISICA = 'CTA-CAJA') OR (ASD_COLUMNA = 'H' AND "
               "ASD_CUENTAFISICA = 'CTA-FLETES')) AND ASD_TOTAL = 100"),
        2);
    // Cancel at the deletion's confirmation opens nothing, writes nothing and closes the form.
    const int auditorias = contar("SELECT COUNT(*) FROM AUDITORIA");
    abrir(3, [&](IEMFRMRecibos& f) {
        host().expectMessage("Está a punto de Eliminar el siguiente Recibo.\r\n", ui::MsgResult::Cancel,
                             "Eliminar Recibo");
        f.clickControl(f.ScmdGrabar);
        EXPECT_EQ(f.GB_EstadoGrabacion, data::kGrabacionSinComenzar);
        EXPECT_FALSE(f.isVisible());
    });
    EXPECT_EQ(contar("SELECT COUNT(*) FROM AUDITORIA"), auditorias);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IECARATULAS WHERE CAR_CARATULA = 10 AND CAR_FECHABAJA = ?",
                     {Value(db::DateTime::date(1900, 1, 1))}),
              1);
}

// The entry is part of the save: the engine's refusals (no sub-journal 7, a model without lines 47, a
// line the model has no key for 48, nothing to write 46) show their box and the save's, roll the whole
// receipt back, numbers included, and keep the form as typed. A branch that keeps no automatic entries
// draws no entry number and saves without one; with the model the receipt's first save writes its
// balanced entry under the number it drew.
TEST_P(GrabarRecibo, TheEntrysRefusalsRollTheReceiptBackAndABranchWithoutEntriesSavesNone) {
    numerosRecibo();
    conceptoFletes();
    const auto sinModelo = [&] {
        admin->execute("DELETE FROM IECTBDOCCONTABLESMOD");
        admin->execute("UPDATE IECTBDOCCONTABLES SET CTD_SUBDIARIO = NULL, CTD_RESUMECUENTAS = NULL");
    };
    struct Caso {
        const char* nombre;
        std::function<void()> preparar;
        bool lineas;
        const char* error;
    };
    const Caso casos[] = {
        {"no sub-journal", [] {}, true, "7"},
        {"a model without lines",
         [&] { modeloAsiento(), admin->execute("DELETE FROM IECTBDOCCONTABLESMOD"); }, true, "47"},
        {"a key the model lacks",
         [&] {
             modeloAsiento();
             admin->execute("DELETE FROM IECTBDOCCONTABLESMOD WHERE CTM_CLAVELOGICA = 'VALORES'");
         },
         true, "48"},
        {"nothing to write", [&] { modeloAsiento(); }, false, "46"},
    };
    const int antes = caratulas();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        sinModelo();
        c.preparar();
        abrir(1, [&](IEMFRMRecibos& f) {
            encabezado(f, cobranza::Varios);
            if (c.lineas) cobroFletes(f, "100");
            aTotales(f, "100");
            host().expectMessage(std::string("IEMFRMRecibos_GrabarAsiento_Numero: ") + c.error,
                                 ui::MsgResult::OK);
            host().expectMessage(std::string("IEMFRMRecibos_GrabarForm_Numero: ") + c.error,
                                 ui::MsgResult::OK);
            f.clickControl(f.ScmdGrabar);
            EXPECT_EQ(host().pendingAnswers(), 0u);
            EXPECT_EQ(f.FtxtReferencia.text(), "Cobranza de prueba");
            EXPECT_EQ(f.SsprDCContabilidad.value(1, 21), c.lineas ? "100" : "");
            f.clickControl(f.ScmdSalir);
        });
        EXPECT_EQ(caratulas(), antes);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTBASIENTO"), 0);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM IECARATULASIMPDET WHERE IMD_CARATULA > 100"), 0);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM IESUCURSALESNUM WHERE SUN_VALOR = 100"), 2);
    }
    const auto grabar = [&] {
        abrir(1, [&](IEMFRMRecibos& f) {
            encabezado(f, cobranza::Varios);
            cobroFletes(f, "100");
            aTotales(f, "100");
            f.clickControl(f.ScmdGrabar);
            EXPECT_EQ(f.FtxtReferencia.text(), "") << "saved";
            f.clickControl(f.ScmdSalir);
        });
        EXPECT_EQ(host().pendingAnswers(), 0u);
    };
    sinModelo();
    admin->execute("UPDATE IESUCURSALES SET SUC_ASIENTOSMANUALES = 2 WHERE SUC_CODIGO = 1");
    grabar();
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IECARATULAS WHERE CAR_CARATULA = 101 AND CAR_ASIENTOINGRESO = 0"),
              1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTBASIENTO"), 0);
    EXPECT_EQ(contar("SELECT SUN_VALOR FROM IESUCURSALESNUM WHERE SUN_NUMERADOR = 'NUMERADOR_ASIENTOS'"),
              100);

    admin->execute("UPDATE IESUCURSALES SET SUC_ASIENTOSMANUALES = 1 WHERE SUC_CODIGO = 1");
    modeloAsiento();
    grabar();
    EXPECT_EQ(
        contar("SELECT COUNT(*) FROM IECARATULAS WHERE CAR_CARATULA = 102 AND CAR_ASIENTOINGRESO = 101"), 1);
    EXPECT_EQ(
        contar("SELECT COUNT(*) FROM IECTBASIENTO WHERE ASE_SUCURSAL = 1 AND ASE_NUMEROASIENTOINT = 101 AND "
               "ASE_CARATULA = 102 AND ASE_IMPORTE = 100"),
        1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTBASIENTODET WHERE ASD_NUMEROASIENTOINT = 101"), 2);
    EXPECT_EQ(
        contar("SELECT COUNT(*) FROM (SELECT SUM(CASE WHEN ASD_COLUMNA = 'D' THEN ASD_TOTAL ELSE -ASD_TOTAL "
               "END) AS SALDO FROM IECTBASIENTODET WHERE ASD_NUMEROASIENTOINT = 101) X WHERE X.SALDO = 0"),
        1)
        << "balanced";
}

// A deletion stops, the form open, at a due date in the closed period, at a payment-order request
// holding the receipt, or at a later exchange difference; a receipt for an income concept checks only
// its cash desk. A deletion declined or done closes the form; a failed one keeps it open.
TEST_P(GrabarRecibo, TheDeletionsChecks) {
    const db::DateTime dia = db::DateTime::date(2024, 12, 2);
    // The key columns of an instalment of account 1-1, with the prefix X, and `resto`.
    const auto clave = [&](const std::string& x, const char* tipo, const char* concepto, const char* letra,
                           std::int32_t numero, prueba::Columnas resto) {
        prueba::Columnas c{{x + "TIPOENTIDAD", std::int16_t{1}}, {x + "CODIGOUEN", std::int16_t{1}},
                           {x + "CODIGOMAE", std::int32_t{1}},   {x + "CODIGOCTACTE", std::int16_t{100}},
                           {x + "TIPOCONCTACTE", tipo},          {x + "CONCEPTOCTACTE", concepto},
                           {x + "LETRACBANTE", letra},           {x + "PUNTOVENTACBANTE", std::int16_t{1}},
                           {x + "NUMEROCBANTE", numero},         {x + "FECHACBANTE", Value(dia)},
                           {x + "CUOTA", std::int16_t{1}}};
        c.insert(c.end(), resto.begin(), resto.end());
        return c;
    };
    // The receipt's own instalment, due in April, in the period closed at the end of June.
    const auto cerrado = [&] {
        prueba::fila(*admin, "IECTASCTES",
                     clave("DEU_", "RC", "CL", "R", 318,
                           {{"DEU_SUCURSAL", std::int16_t{1}},
                            {"DEU_CARATULA", std::int32_t{10}},
                            {"DEU_FECHADEUDA", Value(db::DateTime::date(2024, 4, 10))}}));
        prueba::fila(*admin, "PARAMETROSGRALES",
                     {{"PAR_REGISTRO", std::int16_t{1}},
                      {"PAR_CIERRECTASCTES", Value(db::DateTime::date(2024, 6, 30))}});
    };
    // A difference of the receipt on an invoice it pays, followed by one of another carátula.
    const auto diferencias = [&] {
        for (auto [numero, caratula] : {std::pair{1, 10}, std::pair{2, 30}})
            prueba::fila(*admin, "IECTASCTESDC",
                         clave("DDC_", "FC", "FAC", "A", 125,
                               {{"DDC_NUMERODC", static_cast<std::int16_t>(numero)},
                                {"DDC_SUCURSAL", std::int16_t{1}},
                                {"DDC_CARATULA", std::int32_t{caratula}}}));
    };
    const std::string pop =
        "Movimiento Existente en Pop\r\nTipo=RC\r\nCódigo=CL\r\nLetra=R\r\nPunto Venta=1\r\nNúmero=318\r\n"
        "Fecha=02/12/2024\r\nCuota=0\r\nUen Pop =1\r\nNumero POP =7\r\nCaratula POP =20";
    struct Caso {
        const char* nombre;
        std::function<void()> preparar;
        std::string mensaje;  // "" reaches the deletion
        const char* titulo;
    } casos[] = {
        {"closed period", cerrado, "Vencimiento corresponde a período cerrado de Cuenta Corriente",
         kValidacion},
        {"request",
         [&] {
             caratula(1, 20,
                      {{"CAR_TIPCONCTACTE", "PO"},
                       {"CAR_CODCONCTACTE", "OP"},
                       {"CAR_NROEXTERNO", "7"},
                       {"CAR_IMPUTCTACTE", std::int16_t{1}}});
             prueba::fila(*admin, "IECARATULASIMPDET",
                          {{"IMD_SUCURSAL", std::int16_t{1}},
                           {"IMD_CARATULA", std::int32_t{20}},
                           {"IMD_NROIMPUTACION", std::int16_t{1}},
                           {"IMD_GRUPOLINEA", std::int32_t{1}},
                           {"IMD_TIPOCONCTACTE", "RC"},
                           {"IMD_CONCEPTOCTACTE", "CL"},
                           {"IMD_FECHAMOVIMIENTO", Value(dia)},
                           {"IMD_TIPOENTIDAD", std::int16_t{1}},
                           {"IMD_CLAVEMOVIMIENTO", "R000010000000318"},
                           {"IMD_CODIGOENTIDAD", "000010000000001"},
                           {"IMD_DIVISMOVIMIENTO", "1"}});
         },
         pop, "Mensaje de Validación"},
        {"later difference", diferencias,
         "La carátula imputa cuotas con diferencias de cotización posteriores", "Mensaje de Validación"},
        {"income concept",
         [&] {
             admin->execute("UPDATE IECARATULAS SET CAR_TIPOENTIDAD = 3 WHERE CAR_CARATULA = 10");
             cerrado();
             diferencias();
         },
         "", ""},
        {"clean", [] {}, "", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        for (const char* t : {"IECTASCTES", "IECTASCTESDC", "PARAMETROSGRALES", "IECARATULASIMPDET"})
            admin->execute(std::string("DELETE FROM ") + t);
        admin->execute("DELETE FROM IECARATULAS WHERE CAR_CARATULA = 20");
        admin->execute("UPDATE IECARATULAS SET CAR_TIPOENTIDAD = 1 WHERE CAR_CARATULA = 10");
        c.preparar();
        for (ResultadoGrabacion r : {ResultadoGrabacion::Fallido, ResultadoGrabacion::Cancelado}) {
            if (!c.mensaje.empty() && r == ResultadoGrabacion::Cancelado) continue;
            abrir(3, [&](IEMFRMRecibos& f) {
                int grabaciones = 0;
                f.Grabacion = [&] { return ++grabaciones, r; };
                if (!c.mensaje.empty())
                    host().expectMessage(ui::MsgIcon::Exclamation, c.mensaje, ui::MsgResult::OK, c.titulo);
                f.clickControl(f.ScmdGrabar);
                EXPECT_EQ(host().pendingAnswers(), 0u);
                EXPECT_EQ(grabaciones, c.mensaje.empty() ? 1 : 0);
                // Refused or failed: the form stays open; declined: it closed.
                EXPECT_EQ(f.isVisible(), !c.mensaje.empty() || r == ResultadoGrabacion::Fallido);
                if (f.isVisible()) f.clickControl(f.ScmdSalir);
            });
        }
    }
}

// "Cot.": the day's rates of a valid entry date, none else; the observations editable in entry mode
// (closing without change keeps the text) and read-only in view; "&DET." on a receipt's line only;
// "&RET." with the receipt's account or none; a refused right opens nothing.
TEST_P(GrabarRecibo, TheSideButtons) {
    treasury::RegistrarFormularios();
    admin->execute("UPDATE IECARATULAS SET CAR_DETALLE = 'Cobro de alquileres' WHERE CAR_CARATULA = 10");
    caratula(1, 30, {{"CAR_NROEXTERNO", "318"}, {"CAR_DETALLE", "Pago a cuenta"}});
    admin->execute("UPDATE IECARATULAS SET CAR_NROEXTERNO = '9' WHERE CAR_CARATULA = 10");
    std::vector<std::pair<std::string, std::string>> cotizaciones;
    prueba::AperturaSustituta cambios("IEMFRMGrillaCambiosMonedas", [&](forms::Apertura& a) {
        cotizaciones.emplace_back(a.propiedad("ParFechaDesde").toText(),
                                  a.propiedad("ParFechaHasta").toText());
    });
    std::vector<std::pair<std::int32_t, std::int32_t>> listas;
    prueba::AperturaSustituta retenciones("MFRMGrillaComprobantesRetenciones", [&](forms::Apertura& a) {
        EXPECT_EQ(a.propiedad("ParCompraVenta").toText(), "V");
        listas.emplace_back(a.propiedad("FPLIcodigoUencuenta").toInt32Or(-1),
                            a.propiedad("FPLICodigoCuenta").toInt32Or(-1));
    });
    std::vector<std::string> memos;
    host().onModal("IEMFRMObservaciones", [&](ui::Form& d) {
        auto& o = dynamic_cast<treasury::IEMFRMObservaciones&>(d);
        memos.push_back(o.caption() + "|" + o.FmemObservaciones.text() + "|" +
                        (o.ScmdGrabar.visible() ? "editable" : "read-only"));
        if (o.ScmdGrabar.visible() && memos.size() == 2) {
            o.FmemObservaciones.setText("Entrega parcial");
            o.clickControl(o.ScmdGrabar);
        } else {
            o.clickControl(o.ScmdSalir);
        }
    });
    abrir(1, [&](IEMFRMRecibos& f) {
        f.clickControl(f.ScmdCambios);
        f.FmskFechaIngreso.setText("31/02/2024");
        f.clickControl(f.ScmdCambios);
        f.FmskFechaIngreso.setText("");
        f.clickControl(f.ScmdCambios);

        f.clickControl(f.ScmdObservaciones);
        EXPECT_EQ(f.ObservacionesRecibo, "") << "closed without a change";
        f.clickControl(f.ScmdObservaciones);
        EXPECT_EQ(f.ObservacionesRecibo, "Entrega parcial");

        ui::Grid& g = f.SsprCtaCte;
        f.clickControl(f.ScmdObservacionesComprobante);  // no row
        // One row at a time: leaving a row checks it.
        g.setMaxRows(1);
        const int columnas[] = {5, 6, 8, 9};
        for (const auto& fila : {std::array<const char*, 4>{"FC", "FAC", "1", "125"},
                                 std::array<const char*, 4>{"RC", "CL", "1", "318"}}) {
            for (int i = 0; i < 4; ++i) g.setValue(1, columnas[i], fila[i]);
            f.clickControl(f.ScmdObservacionesComprobante);
        }

        f.clickControl(f.ScmdRetencionesVentas);
        f.FintUenCuenta.setValue("1");
        f.FintCodigoCuenta.setValue("1");
        f.clickControl(f.ScmdRetencionesVentas);
        f.clickControl(f.ScmdSalir);
    });
    abrir(4, [&](IEMFRMRecibos& f) {
        f.clickControl(f.ScmdObservaciones);
        EXPECT_EQ(f.ObservacionesRecibo, "Cobro de alquileres");
        f.clickControl(f.ScmdSalir);
    });
    using P = std::pair<std::string, std::string>;
    EXPECT_EQ(cotizaciones, (std::vector<P>{{"02/12/2024", "02/12/2024"}, {"", ""}, {"", ""}}));
    EXPECT_EQ(memos, (std::vector<std::string>{"Observaciones||editable", "Observaciones||editable",
                                               "Observaciones (RC-CL-1-318)|Pago a cuenta|read-only",
                                               "Observaciones|Cobro de alquileres|read-only"}));
    EXPECT_EQ(listas, (std::vector<std::pair<std::int32_t, std::int32_t>>{{0, 0}, {1, 1}}));

    // A refused right of "Cot." opens nothing.
    restringir("ScmdCambios", "0");
    abrir(1, [&](IEMFRMRecibos& f) {
        host().expectMessage("Usuario NO AUTORIZADO a ejecutar la Transaccion Seleccionada",
                             ui::MsgResult::OK);
        f.clickControl(f.ScmdCambios);
        f.clickControl(f.ScmdSalir);
    });
    EXPECT_EQ(cotizaciones.size(), 3u);
}

ORV_ON_BOTH_ENGINES(GrabarRecibo);

}  // namespace
