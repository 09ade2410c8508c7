// The value transfer: a stored one in view (header, tabs, buttons, memo, a second activation), its
// missing references, the totals on fixed-point amounts, the stored lines of its three grids, a new
// transfer's defaults and "Cot.", and leaving with its cheque locks. On both engines.
#include "forms/Aperturas.h"
#include "tests/support/Aperturas.h"
#include "tests/treasury/transfer/Transferencias.h"
#include "treasury/library/value_lines/IEMFRMObservaciones.h"

#include <string>
#include <vector>

namespace {

using namespace transferenciastest;
namespace tab = treasury::transfer::solapa;
namespace colv = treasury::transfer::colvalores;
namespace colc = treasury::transfer::coldccontab;

TEST_P(Transferencias, AStoredTransferIsShownReadOnly) {
    // With the suffix the memo has 20003 characters. The closing "fin" makes a cut at any length
    // visible, which a run of equal characters would show by its length alone.
    const std::string memo(20000, 'x');
    admin->execute("UPDATE IECARATULAS SET CAR_DETALLE = ? WHERE CAR_CARATULA = 20", {Value(memo + "fin")});
    abrir(4, [&](IEMFRMTransfValores& f) {
        EXPECT_EQ(f.caption(), "Consulta de Transferencia de Valores");
        // Joined from two columns of the stored row, CAR_TIPCONCTACTE and CAR_CODCONCTACTE, with a
        // point between them. The name in the next check belongs to that pair in
        // IETCOMPROBTCODIGO.
        EXPECT_EQ(f.FmskCodComp.text(), "CB.ENVAL");
        EXPECT_EQ(f.FtxtNombreCodComp.text(), "Envio de Valores");
        EXPECT_EQ(f.FtxtOperador.text(), "Ana Cajera");
        EXPECT_EQ(f.FmskFechaCaja.text(), "29/11/2024");
        EXPECT_EQ(f.FmskFechaIngreso.text(), "28/11/2024");
        EXPECT_EQ(f.FintCaratula.value(), "20");
        EXPECT_EQ(f.Fintuentransfvalores.value(), "1");
        EXPECT_EQ(f.FtxtUenNombre.text(), "Casa Central");
        EXPECT_EQ(f.FtxtCaja.text(), "TESO");
        EXPECT_EQ(f.FtxtMoneda.text(), "Pesos");
        EXPECT_EQ(f.FtxtReferencia.text(), "Envio a Rosario");
        EXPECT_EQ(elegido(f.McboImprime), "Imprime 1 Copia");
        // A loop over base pointers checks controls of different classes alike; the name streamed
        // into the check tells which one failed.
        for (ui::Control* c : std::initializer_list<ui::Control*>{
                 &f.FintCaja, &f.FmskCodComp, &f.FmskFechaIngreso, &f.FdblCambio, &f.FtxtReferencia})
            EXPECT_FALSE(c->enabled()) << c->name();
        EXPECT_FALSE(f.SCMDGrabar.visible());
        EXPECT_FALSE(f.ScmdRehacer.visible());
        EXPECT_TRUE(f.ScmdListar.visible());
        ASSERT_EQ(f.StabSolapas.tabs(), 4);
        const char* titulos[] = {"Contabilidad", "Ingreso Valores", "Egreso Valores", "Totales"};
        for (int t = 0; t < 4; ++t) EXPECT_EQ(f.StabSolapas.tabCaption(t), titulos[t]);
        // The tab constants count from 1 while the control's own tabs count from 0, so this loop
        // and the one over the captions run over different ranges.
        for (int n = tab::Contabilidad; n <= tab::Totales; ++n) EXPECT_TRUE(f.EsSolapaCargada(n)) << n;
        EXPECT_FALSE(f.ScmdCarteraChequeIng.enabled());
        // A second activation (back from a dialog) reloads nothing.
        admin->execute("UPDATE IECARATULAS SET CAR_REFERENCIA = 'Otra' WHERE CAR_CARATULA = 20");
        // The row was changed just before, so a reload would show "Otra". The old text still
        // standing proves that this activation read nothing.
        f.Form_Activate();
        EXPECT_EQ(f.FtxtReferencia.text(), "Envio a Rosario");
        // The memo, whole and read-only.
        bool visto = false;
        // Registered before the click that opens the dialog. The checks inside run only if it
        // opens, so visto is needed to tell a dialog that passed from one that never came.
        host().onModal("IEMFRMObservaciones", [&](ui::Form& d) {
            auto& o = dynamic_cast<treasury::IEMFRMObservaciones&>(d);
            EXPECT_EQ(o.FmemObservaciones.text(), memo + "fin");
            EXPECT_FALSE(o.ScmdGrabar.visible());
            visto = true;
            o.ScmdSalir_Click();
        });
        f.clickControl(f.SCMDObservaciones);
        EXPECT_TRUE(visto);
        // Closing the dialog must leave the form's own copy of the memo whole.
        EXPECT_EQ(f.LOC_Observaciones, memo + "fin");
        f.clickControl(f.SCMDSalir);
    });
    EXPECT_TRUE(host().messages().empty());
}

// A null type is "CB"; a missing type is said and the form leaves; a missing code is said and the form
// stays open and empty; a missing carátula says nothing.
TEST_P(Transferencias, MissingReferences) {
    admin->execute("UPDATE IECARATULAS SET CAR_TIPCONCTACTE = NULL WHERE CAR_CARATULA = 20");
    abrir(4, [&](IEMFRMTransfValores& f) {
        // The stored row holds a null type at this point, so the "CB" in the text comes from the
        // form's default and not from the database.
        EXPECT_EQ(f.FmskCodComp.text(), "CB.ENVAL");
        EXPECT_EQ(f.LOC_TipoComprobante, "CB");
        EXPECT_EQ(f.FtxtNombreCodComp.text(), "Envio de Valores");
        EXPECT_EQ(f.FtxtReferencia.text(), "Envio a Rosario");
        f.clickControl(f.SCMDSalir);
    });
    EXPECT_TRUE(host().messages().empty());

    admin->execute("UPDATE IECARATULAS SET CAR_TIPCONCTACTE = 'XX' WHERE CAR_CARATULA = 20");
    // The expected message is queued before the opening, since the form raises it while it loads.
    host().expectMessage(ui::MsgIcon::Critical, "Tipo de Comprobante Inexistente: XX", ui::MsgResult::OK,
                         "Mensaje de Error");
    // Records whether the form is still visible when the handler runs. For a missing type it has
    // already left by then, and the check after it confirms that its registry slot was given back
    // too.
    bool abierto = false;
    abrir(4, [&](IEMFRMTransfValores& f) { abierto = f.isVisible(); });
    EXPECT_FALSE(abierto);
    EXPECT_FALSE(registrado());

    // Puts the valid type back so that the code is the one thing missing. This path differs from
    // the previous one: the form stays up with empty fields and has to be closed by the user.
    admin->execute(
        "UPDATE IECARATULAS SET CAR_TIPCONCTACTE = 'CB', CAR_CODCONCTACTE = 'NADA' WHERE CAR_CARATULA = 20");
    host().expectMessage(ui::MsgIcon::Critical, "Codigo de Comprobante Inexistente: NADA", ui::MsgResult::OK,
                         "Mensaje de Error");
    abrir(4, [&](IEMFRMTransfValores& f) {
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(f.FintCaratula.value(), "");
        EXPECT_EQ(f.FtxtReferencia.text(), "");
        f.clickControl(f.SCMDSalir);
    });

    // Two messages were already expected earlier in this test, so silence is measured as an
    // unchanged count and not as an empty list.
    const auto antes = host().messages().size();
    abrir(
        4,
        [&](IEMFRMTransfValores& f) {
            EXPECT_TRUE(f.isVisible());
            EXPECT_EQ(f.FtxtOperador.text(), "");
            EXPECT_FALSE(f.SCMDGrabar.visible());
            f.clickControl(f.SCMDSalir);
        },
        99);
    EXPECT_EQ(host().messages().size(), antes);
}

// The totals of a stored transfer, case by case.
TEST_P(Transferencias, TheTotals) {
    // monto is a Value and not a text so that a case can store a null amount.
    struct Linea {
        const char* lado;
        Value monto;
    };
    // In these cases the total of income is debe plus ing, the total of outgoings haber plus
    // egrHaber, and neto their difference. In "balanceada" a debit of 100 and an outgoing value of
    // 100 give 100 + 0 against 0 + 100, so neto is 0. The outgoing value is stored as 100 but egr
    // expects -100, while egrHaber keeps it positive.
    struct Caso {
        const char* nombre;
        std::vector<Linea> contables;
        std::vector<const char*> ingresos, egresos;
        const char *debe, *haber, *ing, *egr, *egrHaber, *totalIng, *totalEgr, *neto;
    } casos[] = {
        {"balanceada",
         {{"D", Value(tesoreriatest::pesos("100"))}},
         {},
         {"100"},
         "100",
         "0",
         "0",
         "-100",
         "100",
         "100",
         "100",
         "0"},
        {"otros lados y vacios",
         {{"X", Value(tesoreriatest::pesos("7"))}, {"D", Value()}, {"H", Value(tesoreriatest::pesos("50"))}},
         {"50"},
         {},
         "0",
         "50",
         "50",
         "0",
         "0",
         "50",
         "50",
         "0"},
        {"exacta",
         {{"H", Value(tesoreriatest::pesos("0.10"))}, {"H", Value(tesoreriatest::pesos("0.20"))}},
         {"0.30"},
         {},
         "0",
         "0.3",
         "0.3",
         "0",
         "0",
         "0.3",
         "0.3",
         "0"},
    };
    // Side "X" and a null amount count towards neither side, so the second case has 50 in haber
    // and 0 in debe. The third adds 0.10 and 0.20, whose sum is not exactly 0.3 in binary floating
    // point, while fixed-point amounts give 0.3 exactly.
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        // The cases share one company, as SetUp runs once per test. Lines of the previous case
        // would otherwise be added into this one's totals.
        admin->execute("DELETE FROM IECARATULASIMPDET");
        admin->execute("DELETE FROM IECARATULASVAL");
        // The first group number that the accounting grid reads; a lower start would leave these
        // lines out of the totals.
        std::int32_t grupo = 200001;
        for (const Linea& l : k.contables)
            linea(grupo++, {{"IMD_AFECTACION", l.lado}, {"IMD_NETOLOCAL", l.monto}});
        std::int16_t n = 1;
        for (const char* t : k.ingresos) valor(1, n++, t);
        // Numbering starts again because incoming and outgoing lines are told apart by
        // VAL_VALORINGEGR, not by their line number.
        n = 1;
        for (const char* t : k.egresos) valor(2, n++, t);
        abrir(4, [&](IEMFRMTransfValores& f) {
            // Turns a box into a fixed-point amount, and a text that does not parse, such as an
            // empty one, into zero. Comparing amounts instead of texts makes 0.3 and 0.30 equal.
            auto monto = [](const ui::Edit& c) {
                return db::Currency::parse(c.value()).value_or(db::Currency{});
            };
            auto igual = [&](const ui::Edit& c, const char* esperado) {
                EXPECT_EQ(monto(c), *db::Currency::parse(esperado)) << c.name() << " " << c.value();
            };
            igual(f.FdblDCContabilidadDebe, k.debe);
            igual(f.FdblDCContabilidadHaber, k.haber);
            igual(f.FdblValoresIngTotal, k.ing);
            igual(f.FdblValoresEgrTotal, k.egr);
            // The same outgoing total is shown a second time on the totals tab, so k.egr is
            // checked against both boxes.
            igual(f.FdblTotalesValoresEgrNeto, k.egr);
            igual(f.FdblTotalesValoresEgrHaber, k.egrHaber);
            igual(f.FdblTotalIngresos, k.totalIng);
            igual(f.FdblTotalEgresos, k.totalEgr);
            igual(f.FdblTotalNeto, k.neto);
            f.clickControl(f.SCMDSalir);
        });
    }
}

// What the grids show of stored lines: the accounting lines of imputation 1 and groups 200001-300000
// only; a concept's code and name, an account without points, a malformed key, a zero bank date; a class
// without a row; the lines in their order.
TEST_P(Transferencias, TheStoredLinesInTheGrids) {
    admin->execute(
        "INSERT INTO IECONCONTABLES (CCT_SUCURSAL, CCT_GRUPOCONTABLE, CCT_CODIGO, CCT_DENOMINACION) VALUES "
        "(1, 1, "
        "25, 'Gastos bancarios')");
    admin->execute(
        "UPDATE IEPARAMETROS SET PAR_CTB_NIVELCODCTA = 5, PAR_CTB_DIGITOSNIVEL1 = 1, PAR_CTB_DIGITOSNIVEL2 = "
        "1, "
        "PAR_CTB_DIGITOSNIVEL3 = 2, PAR_CTB_DIGITOSNIVEL4 = 2, PAR_CTB_DIGITOSNIVEL5 = 3");
    // The session keeps its own copy of the parameters, so the update above has no effect on
    // account codes until they are loaded again. This has to happen before the form opens.
    treasury::IECargarParametros(s());
    // The stored key has five digits per level: 00001, 00001, 00001, 00002, 00001 and then zeros.
    // Cut to the widths set above, 1, 1, 2, 2 and 3, the levels read 1, 1, 01, 02 and 001, which
    // is the 110102001 expected in the grid.
    const std::string cuenta = "00001000010000100002000010000000000";
    admin->execute("INSERT INTO IECTBPLANCUENTAS (CTA_CODIGOCUENTA, CTA_DENOMINACION) VALUES (?, 'Caja')",
                   {Value(cuenta)});
    // Stored before group 200001 but expected in row 2, so the order comes from the group and not
    // from insertion. Its key is group 00001 followed by concept 0000000025, shown as 0125, and
    // the zero date has to appear as an empty cell.
    linea(200002, {{"IMD_CONCEPTOCTACTE", "CT"},
                   {"IMD_CLAVEMOVIMIENTO", "000010000000025"},
                   {"IMD_AFECTACION", "D"},
                   {"IMD_BAN_FECHAMOVIMIENTO", db::DateTime::fromSerial(0)}});
    linea(200001, {{"IMD_CONCEPTOCTACTE", "CB"},
                   {"IMD_CLAVEMOVIMIENTO", cuenta},
                   {"IMD_AFECTACION", "H"},
                   {"IMD_BAN_TIPOCONCTACTE", "CB"},
                   {"IMD_BAN_CONCEPTOCTACTE", "DEP"},
                   {"IMD_BAN_FECHAMOVIMIENTO", db::DateTime::date(2024, 11, 28)}});
    // Two keys that cannot be read, one with a letter in its group part and one much shorter than
    // an account key. Their lines still take rows 3 and 4, with concept, account and reference
    // empty.
    linea(200003, {{"IMD_CONCEPTOCTACTE", "CT"}, {"IMD_CLAVEMOVIMIENTO", "0001A0000000025"}});
    linea(200004, {{"IMD_CONCEPTOCTACTE", "CB"}, {"IMD_CLAVEMOVIMIENTO", "1101"}});
    // Three lines that must stay out: one group below the range, one just above its end at 300000,
    // and one inside it but of imputation 2. Of the seven lines stored, four are expected.
    linea(150000);
    linea(300001);
    linea(200005, {}, 2);
    admin->execute(
        "INSERT INTO IECLASESVALORES (CVA_CODIGO, CVA_DENOMINACION, CVA_ABREVIATURA) VALUES (1, 'Efectivo', "
        "'efe')");
    valor(1, 2, "20");
    valor(1, 1, "10", {{"VAL_CLASEVALOR", std::int16_t{9}}});
    valor(2, 1, "5");
    abrir(4, [&](IEMFRMTransfValores& f) {
        ui::Grid& c = f.SsprDCContabilidad;
        ASSERT_EQ(c.maxRows(), 4);
        EXPECT_EQ(c.value(1, colc::Cuenta), "110102001");
        EXPECT_EQ(c.value(1, colc::Referencia), "Caja");
        EXPECT_EQ(c.value(1, 10), "B");
        EXPECT_EQ(c.value(1, 15), "20241128");
        EXPECT_EQ(c.value(2, colc::Concepto), "0125");
        EXPECT_EQ(c.value(2, colc::Referencia), "Gastos bancarios");
        EXPECT_EQ(c.value(2, 10), "");
        EXPECT_EQ(c.value(2, 15), "");
        for (int r : {3, 4}) {
            EXPECT_EQ(c.value(r, colc::Concepto), "") << r;
            EXPECT_EQ(c.value(r, colc::Cuenta), "") << r;
            EXPECT_EQ(c.value(r, colc::Referencia), "") << r;
        }
        ui::Grid& i = f.SsprValoresIng;
        ASSERT_EQ(i.maxRows(), 2);
        EXPECT_EQ(i.value(1, 1), "9");
        EXPECT_EQ(i.value(1, colv::Descripcion), "");
        EXPECT_EQ(i.value(2, colv::Descripcion), "Efectivo");
        EXPECT_EQ(f.SsprValoresEgr.maxRows(), 1);
        // A line loaded from storage carries no lock key, so leaving a transfer in view has no
        // cheque to release for it.
        EXPECT_EQ(i.value(1, colv::ClaveBloqueo), "");
        f.clickControl(f.SCMDSalir);
    });
}

// A new transfer: the operator's only cash desk is fixed; without one, or with a missing one, it is said;
// "Cot." takes the entry date, and a refused permission opens nothing.
TEST_P(Transferencias, ANewTransfersDefaultsAndTheRates) {
    abrir(1, [&](IEMFRMTransfValores& f) {
        EXPECT_EQ(f.caption(), "Ingreso de Transferencia de Valores");
        EXPECT_EQ(f.FintCaja.value(), "3");
        EXPECT_EQ(f.FtxtCaja.text(), "TESO");
        EXPECT_FALSE(f.FintCaja.enabled());
        EXPECT_TRUE(f.FmskCodComp.enabled());
        EXPECT_EQ(f.FmskFechaIngreso.text(), "02/12/2024");
        EXPECT_EQ(f.FdblCambio.value(), "1");
        EXPECT_EQ(elegido(f.McboImprime), "No Imprime");
        EXPECT_FALSE(f.ScmdListar.visible());
        EXPECT_EQ(f.SCMDGrabar.caption(), "Aceptar");
        // Aceptar shows the totals and turns into Grabar.
        codigo(f, "CBINVAL", f.SCMDGrabar);
        f.clickControl(f.SCMDGrabar);
        // The control counts tabs from 0 and the constant from 1, hence the subtraction.
        EXPECT_EQ(f.StabSolapas.tab(), tab::Totales - 1);
        EXPECT_EQ(f.SCMDGrabar.caption(), "Grabar");
        std::vector<std::string> dias;
        // Stands in for the rates form and notes the properties of an opening: the same day as
        // start and end, and currency 2. A refused click is then recognised by the list not
        // growing.
        prueba::AperturaSustituta tabla("IEMFRMGrillaCambiosMonedas", [&](forms::Apertura& a) {
            dias.push_back(a.propiedad("ParFechaDesde").toText() + "-" +
                           a.propiedad("ParFechaHasta").toText() + " " + a.propiedad("parmoneda").toText());
        });
        f.clickControl(f.ScmdCambios);
        EXPECT_EQ(dias, (std::vector<std::string>{"02/12/2024-02/12/2024 2"}));
        // Added after the first click so that the same button is tried without and then with a
        // permission row. From here on it asks for a password.
        admin->execute(
            "INSERT INTO SEG_TRANSACCIONES (TNS_NOMBRESUBSISTEMA, TNS_NOMBREFORMULARIO, TNS_NOMBREOBJETO, "
            "TNS_INDEXOBJETO, TNS_DESCRIPCION, TNS_NIVELVISIBLE, TNS_NIVELENABLED, TNS_NIVELCONTRASENIA) "
            "VALUES "
            "('Orvanel', 'IEMFRMTransfValores', 'ScmdCambios', 0, 'x', 0, 0, 7)");
        // Hiding the dialog without entering anything is the refusal. It produces the message
        // queued next, and dias still holds its one entry.
        host().onModal("MFRMAutorizaTransaccion", [](ui::Form& a) { a.hide(); });
        host().expectMessage("Requiere Autorización por Contraseña", ui::MsgResult::OK);
        f.clickControl(f.ScmdCambios);
        EXPECT_EQ(dias.size(), 1u);
        f.clickControl(f.SCMDSalir);
    });
    struct Caso {
        const char* nombre;
        Value caja;
        const char* mensaje;
    } casos[] = {{"sin caja", Value(), "Caja Inexistente: 0"},
                 {"caja inexistente", Value(std::int32_t{9}), "Caja Inexistente: 9"}};
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        // Changes the operator's own cash desk, while the IEOPERCAJAS row for desk 3 stays as it
        // was. A null is reported as desk 0, and desk 9 has no row in IECAJAS; in both cases the
        // form still opens, with no desk name.
        admin->execute("UPDATE IEOPERADORES SET OPE_CAJA = ?", {k.caja});
        host().expectMessage(ui::MsgIcon::Critical, k.mensaje, ui::MsgResult::OK, "Mensaje de Error");
        abrir(1, [&](IEMFRMTransfValores& f) {
            EXPECT_EQ(f.FtxtCaja.text(), "");
            f.clickControl(f.SCMDSalir);
        });
    }
}

// Leaving gives back the cheque locks of both value grids and the registry slot, and drops the caller.
TEST_P(Transferencias, LeavingReleasesTheChequeLocksAndTheSlot) {
    // The locks are really taken here, and the grids are later given their keys by hand.
    // CHEQUE-OTRO goes into neither grid and must survive, which shows that leaving releases by
    // key and not every cheque lock of the session.
    ASSERT_TRUE(data::IEBloquearReg(s(), "BASE_DE_DATOS", "IEDOCUMENTOS", "CHEQUE-ING", "Transferencia"));
    ASSERT_TRUE(data::IEBloquearReg(s(), "BASE_DE_DATOS", "IEDOCUMENTOS", "CHEQUE-EGR", "Transferencia"));
    ASSERT_TRUE(data::IEBloquearReg(s(), "BASE_DE_DATOS", "IEDOCUMENTOS", "CHEQUE-OTRO", "Otra tarea"));
    // Declared outside abrir so that it outlives the form, which holds a plain pointer to it in
    // TABLA.
    ui::Form llamador(s().host, "IEMFRMCheques");
    llamador.add<ui::Frame>("SFRMFondo");
    abrir(
        1,
        [&](IEMFRMTransfValores& f) {
            EXPECT_EQ(f.TABLA, &llamador);
            EXPECT_TRUE(registrado());
            // The key goes into row 2 and row 1 stays without one, so the release has to go past a
            // row that has no lock.
            f.SsprValoresIng.setMaxRows(2);
            f.SsprValoresIng.setValue(2, colv::ClaveBloqueo, "CHEQUE-ING");
            f.SsprValoresEgr.setValue(1, colv::ClaveBloqueo, "CHEQUE-EGR");
            f.clickControl(f.SCMDSalir);
            // The form object still exists while the handler runs, so its state after leaving can
            // be read here: grid back to one row, caller dropped, operator cleared.
            EXPECT_FALSE(f.isVisible());
            EXPECT_EQ(f.SsprValoresIng.maxRows(), 1);
            EXPECT_EQ(f.TABLA, nullptr);
            EXPECT_FALSE(registrado());
            EXPECT_FALSE(f.PR_Aux_Operador.has_value());
        },
        0, &llamador);
    // Counted in the lock table itself, after the form has closed, and not inferred from the
    // emptied grids.
    EXPECT_EQ(bloqueos("CHEQUE-ING"), 0);
    EXPECT_EQ(bloqueos("CHEQUE-EGR"), 0);
    EXPECT_EQ(bloqueos("CHEQUE-OTRO"), 1);
    EXPECT_TRUE(host().messages().empty());
}

ORV_ON_BOTH_ENGINES(Transferencias);

}  // namespace
