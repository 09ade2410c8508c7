// The cheque rejection: a stored one in view (header, deleted mark, tabs by the value, a second
// activation, Rehacer), its missing references, the field loader and the totals as tables, the combos,
// and the deletion lock between two sessions. On both engines.
#include "tests/treasury/rejection/Rechazos.h"

#include <string>
#include <vector>

namespace {

using namespace rechazostest;
namespace tab = treasury::rejection::solapa;

// Opens the stored rejection with action 4, the view, and compares the header and the tabs with
// the stored rows. It then activates the form a second time to show that loading happens once per
// opening. The callback ends with ScmdSalir, so the message check after it covers the closing of
// the form too.
TEST_P(Rechazos, AStoredRejectionIsShownReadOnly) {
    abrir(4, [&](IEMFRMRechazosCheques& f) {
        EXPECT_EQ(f.caption(), "Consulta de Rechazo de Cheques/Cupones");
        EXPECT_EQ(f.FtxtOperador.text(), "Ana Cajera");
        EXPECT_EQ(f.FintCaja.value(), "3");
        EXPECT_EQ(f.FmskFechaCaja.text(), "29/11/2024");
        EXPECT_EQ(f.FintRechazo.value(), "30");
        EXPECT_EQ(f.FtxtUenNombre.text(), "Casa Central");
        EXPECT_EQ(f.McboClaseValor.listIndex(), 0);
        EXPECT_EQ(f.FtxtNombreBanco.text(), "Banco de la Nación");
        EXPECT_EQ(f.FtxtCheque.text(), "1001");
        EXPECT_EQ(f.FtxtOrigencheque.text(), "Terceros");
        EXPECT_EQ(f.Ftxtclasecheque.text(), "Normal");
        EXPECT_EQ(f.FmskFechaIngreso.text(), "28/11/2024");
        EXPECT_EQ(f.FtxtReferencia.text(), "Sin fondos");
        EXPECT_FALSE(f.FtxtEliminado.visible());
        EXPECT_FALSE(f.ScmdGrabar.visible());
        EXPECT_FALSE(f.ScmdRehacer.visible());
        // The list type is spelled out because these are pointers to different control classes. A
        // bare braced list would give the loop no single element type to deduce.
        for (ui::Control* c : std::initializer_list<ui::Control*>{
                 &f.McboClaseValor, &f.FintBanco, &f.FtxtCheque, &f.FdblComision, &f.LadoIngreso.codNota})
            EXPECT_FALSE(c->enabled()) << c->name();
        const auto& in = f.LadoIngreso;
        EXPECT_EQ(in.comprobante.text(), "318");
        // Voucher codes are compared with their padding: two characters of type, a dot, and the
        // code filled with blanks to five, so "CL" reads "RC.CL" plus three blanks. A trimmed text
        // would fail here.
        EXPECT_EQ(in.codComp.text(), "RC.CL   ");
        EXPECT_EQ(in.nombreCodComp.text(), "Recibo");
        EXPECT_EQ(in.uenCuenta.value(), "1");
        EXPECT_EQ(in.codigoCuenta.value(), "1");
        EXPECT_EQ(in.nombreCuenta.text(), "Agro Norte S.A.");
        EXPECT_EQ(in.codNota.text(), "ND.RCH  ");
        EXPECT_EQ(in.nombreNota.text(), "Nota de Débito por Rechazo");
        EXPECT_EQ(in.detalle.text(), "Rechazo 7-1001");
        // The note carries the value plus its commission: 1000 + 150 = 1150. Amounts are compared
        // as Currency, so the way the control formats them does not matter.
        EXPECT_EQ(monto(in.importe), *db::Currency::parse("1150"));
        EXPECT_EQ(f.FtxtBoletaCtaBan.text(), "5521");
        EXPECT_EQ(f.FtxtBancoCtaBan.text(), "Banco Galicia");
        EXPECT_EQ(f.FtxtDenCtaCteCtaBan.text(), "Galicia Cta. Cte.");
        EXPECT_EQ(f.FtxtMonedaCtaBan.text(), "Pesos");
        // The tab constants count from 1 and the tab control counts from 0, hence n for the form's
        // own flag and n - 1 for the control.
        for (int n = tab::Ingreso; n <= tab::CuentaBancaria; ++n) {
            EXPECT_TRUE(f.EsSolapaCargada(n)) << n;
            EXPECT_TRUE(f.Stabsolapas.tabEnabled(n - 1)) << n;
        }
        // A second activation reloads nothing; Rehacer outside entry does nothing.
        admin->execute("UPDATE IECARATULAS SET CAR_REFERENCIA = 'Otra' WHERE CAR_CARATULA = 30");
        // The stored reference now reads "Otra", so a reload would replace the text on screen.
        // "Sin fondos" still being there shows that neither this call nor the next one went back
        // to the table or cleared the fields.
        f.Form_Activate();
        f.ScmdRehacer_Click();
        EXPECT_EQ(f.FtxtReferencia.text(), "Sin fondos");
        EXPECT_EQ(f.FintRechazo.value(), "30");
        f.clickControl(f.ScmdSalir);
    });
    EXPECT_TRUE(host().messages().empty());
}

// "Eliminado el" in view only, for a deletion date that is not the empty date.
TEST_P(Rechazos, TheDeletedMarkShowsInViewOnly) {
    // One visit of the form: the deletion date written to the carátula, the action it is opened
    // with, and the text expected. The same date appears with action 4 and with action 3, so that
    // the last row differs from the first by the action alone.
    struct Caso {
        Value baja;
        std::uint8_t accion;
        const char* marca;  // "" hidden
    } casos[] = {{Value(db::DateTime::date(2021, 3, 5)), 4, "Eliminado el 05/03/2021"},
                 {Value(db::DateTime::date(1900, 1, 1)), 4, ""},
                 {Value(), 4, ""},
                 {Value(db::DateTime::date(2021, 3, 5)), 3, ""}};
    for (const Caso& k : casos) {
        // std::to_string turns the one-byte action into digits; streamed as it is, it would print
        // as a character.
        SCOPED_TRACE(std::to_string(k.accion) + " " + k.marca);
        // The date is bound as a parameter, so a real date, 1900-01-01 and the null of an empty
        // Value all go through the same statement.
        admin->execute("UPDATE IECARATULAS SET CAR_FECHABAJA = ? WHERE CAR_CARATULA = 30", {k.baja});
        abrir(k.accion, [&](IEMFRMRechazosCheques& f) {
            // An empty expected text means a hidden mark, so its first character decides the
            // visibility. The text itself is compared just for the case that shows one.
            EXPECT_EQ(f.FtxtEliminado.visible(), *k.marca != '\0');
            if (*k.marca) {
                EXPECT_EQ(f.FtxtEliminado.text(), k.marca);
            }
            f.clickControl(f.ScmdSalir);
        });
    }
}

// The own cheque opens on "Salida" with "Ingreso" empty and off; a value without a deposit slip has
// "Cuenta Bancaria" off.
TEST_P(Rechazos, TheTabsThatDoNotApplyAreSwitchedOff) {
    // Origin 1 makes the stored cheque an own one. The deposit slip is left in place, so the bank
    // tab must stay enabled: its state depends on the slip and not on the origin.
    admin->execute("UPDATE IEDOCUMENTOS SET DOC_ORIGENDOC = 1");
    abrir(4, [&](IEMFRMRechazosCheques& f) {
        // The control's tab index is zero-based, so the one-based constant is lowered by one.
        EXPECT_EQ(f.Stabsolapas.tab(), tab::Salida - 1);
        EXPECT_FALSE(f.Stabsolapas.tabEnabled(tab::Ingreso - 1));
        EXPECT_EQ(f.LadoIngreso.codNota.text(), "");
        EXPECT_EQ(f.LadoIngreso.nombreCuenta.text(), "");
        EXPECT_TRUE(f.Stabsolapas.tabEnabled(tab::CuentaBancaria - 1));
        f.clickControl(f.ScmdSalir);
    });
    // The change made for the first visit is still in the table, so the origin has to go back to 0
    // here. Removing the slip in the same step leaves the bank tab as the one switched off.
    admin->execute("UPDATE IEDOCUMENTOS SET DOC_ORIGENDOC = 0, DOC_DEP_BOLETA = NULL");
    abrir(4, [&](IEMFRMRechazosCheques& f) {
        EXPECT_EQ(f.Stabsolapas.tab(), tab::Ingreso - 1);
        EXPECT_TRUE(f.Stabsolapas.tabEnabled(tab::Ingreso - 1));
        EXPECT_FALSE(f.Stabsolapas.tabEnabled(tab::CuentaBancaria - 1));
        f.clickControl(f.ScmdSalir);
    });
}

// A missing carátula says nothing; a missing code is said and the form stays open; a missing "RZ" type
// closes the form.
TEST_P(Rechazos, MissingReferences) {
    // The last argument asks for carátula 99, which has no row. The form still opens with its view
    // caption, but the operator stays blank.
    abrir(
        4,
        [&](IEMFRMRechazosCheques& f) {
            EXPECT_TRUE(f.isVisible());
            EXPECT_EQ(f.caption(), "Consulta de Rechazo de Cheques/Cupones");
            EXPECT_EQ(f.FtxtOperador.text(), "");
            f.clickControl(f.ScmdSalir);
        },
        99);
    EXPECT_TRUE(host().messages().empty());
    admin->execute("UPDATE IECARATULAS SET CAR_CODCONCTACTE = 'NADA' WHERE CAR_CARATULA = 30");
    // The answer is queued before the form is opened because the box appears while the form loads,
    // before the callback runs.
    host().expectMessage(ui::MsgIcon::Critical, "Codigo de Comprobante Inexistente: NADA", ui::MsgResult::OK,
                         "Mensaje de Error");
    abrir(4, [&](IEMFRMRechazosCheques& f) {
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(f.FtxtCheque.text(), "");
        f.clickControl(f.ScmdSalir);
    });
    // The carátula still holds the code "NADA", yet the one message queued for this visit is that
    // of the type. The type is therefore looked up first, and its absence ends the opening before
    // the code is reached.
    admin->execute("DELETE FROM IETCOMPROB WHERE TCB_TIPO = 'RZ'");
    host().expectMessage(ui::MsgIcon::Critical, "Tipo de Comprobante Inexistente: RZ", ui::MsgResult::OK,
                         "Mensaje de Error");
    // Starts as false, so the check holds whether the callback is not run at all or runs on a form
    // that is no longer visible.
    bool abierto = false;
    abrir(4, [&](IEMFRMRechazosCheques& f) { abierto = f.isVisible(); });
    EXPECT_FALSE(abierto);
    EXPECT_FALSE(registrado());
}

// The field loader on the stored rows, case by case.
TEST_P(Rechazos, TheFieldLoader) {
    // Each case changes the cheque and the entry carátula through SET lists pasted into an UPDATE,
    // and may leave out the debit note. The rest are expected texts; amounts among them are parsed
    // before comparing. An exchange of 0 is shown as 1, and an external number of '0', null or ''
    // gives way to the carátula's own number, 5. For the own cheque the bank debit is the value
    // without commission over the exchange: 1000 / 4 = 250.
    struct Caso {
        const char* nombre;
        const char* documento;  // the SET of the cheque
        const char* entrada;    // the SET of the entry carátula
        bool sinNota;
        const char *cambio, *comision, *total, *comprobante, *uen, *moneda, *cambioNota, *importeNota,
            *debcre, *montoDebcre;
    } casos[] = {
        {"depositado", "DOC_CAMBIOMONEDA = 1", "CAR_NROEXTERNO = '318'", false, "1", "150", "1150", "318",
         "1", "1", "1", "1150", "CREDITO", "1150"},
        {"cambio cero", "DOC_CAMBIOMONEDA = 0", "CAR_NROEXTERNO = '0'", false, "1", "150", "1150", "5", "1",
         "1", "1", "1150", "CREDITO", "1150"},
        {"sin nota", "DOC_CAMBIOMONEDA = 1", "CAR_NROEXTERNO = NULL", true, "1", "150", "1150", "5", "", "1",
         "1", "0", "CREDITO", "1150"},
        {"propio", "DOC_ORIGENDOC = 1, DOC_CAMBIOMONEDA = 4, DOC_DEP_BOLETA = NULL", "CAR_NROEXTERNO = ''",
         false, "4", "150", "1150", "5", "1", "1", "1", "1150", "DEBITO", "250"},
        {"entregado sin depositar", "DOC_CAMBIOMONEDA = 1, DOC_DEP_BOLETA = NULL", "CAR_NROEXTERNO = '318'",
         false, "1", "150", "1150", "318", "1", "1", "1", "1150", "", "0"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        // Puts back the origin and the slip that an earlier case may have changed. The exchange
        // needs no reset, since each case sets it.
        admin->execute("UPDATE IEDOCUMENTOS SET DOC_ORIGENDOC = 0, DOC_DEP_BOLETA = '5521'");
        admin->execute(std::string("UPDATE IEDOCUMENTOS SET ") + k.documento);
        admin->execute(std::string("UPDATE IECARATULAS SET ") + k.entrada + " WHERE CAR_CARATULA = 5");
        // The notes of the former case go first; otherwise "sin nota" would still find one and the
        // others would pile up.
        admin->execute("DELETE FROM IECARATULASIMPDET");
        if (!k.sinNota) nota("D", "ND", "RCH", "000010000000001");
        abrir(4, [&](IEMFRMRechazosCheques& f) {
            EXPECT_EQ(monto(f.FdblCambio), *db::Currency::parse(k.cambio));
            EXPECT_EQ(monto(f.FdblComision), *db::Currency::parse(k.comision));
            EXPECT_EQ(monto(f.FdblValoresTotal), *db::Currency::parse(k.total));
            // The side "Ingreso" is off for an own cheque; its fields are read where it applies.
            if (f.Stabsolapas.tabEnabled(tab::Ingreso - 1)) {
                const auto& in = f.LadoIngreso;
                EXPECT_EQ(in.comprobante.text(), k.comprobante);
                EXPECT_EQ(in.uenCuenta.value(), k.uen);
                EXPECT_EQ(in.codigoMoneda.value(), k.moneda);
                EXPECT_EQ(monto(in.cambio), *db::Currency::parse(k.cambioNota));
                EXPECT_EQ(monto(in.importe), *db::Currency::parse(k.importeNota));
            }
            // Read for the own cheque as well: that is the case expecting "DEBITO". A third
            // party's cheque without a slip has neither side, so its text is empty and its amount
            // 0.
            EXPECT_EQ(f.FtxtdebcreCtaBan.text(), k.debcre);
            EXPECT_EQ(monto(f.FdbldebcreCtaBan), *db::Currency::parse(k.montoDebcre));
            f.clickControl(f.ScmdSalir);
        });
    }
}

// "Totales", case by case; each visit recomputes them.
TEST_P(Rechazos, TheTotals) {
    // Each case combines the cheque's origin, its slip and its notes with the nine totals
    // expected. Without a debit note, or with one whose account is zero, the 1150 falls under
    // "Varios" instead of the current account. The general columns are the sums of their side: for
    // the own cheque 1000 of bank plus 150 of commission give 1150 on the debit, against 1150 of
    // "Varios" on the credit.
    struct Caso {
        const char* nombre;
        const char* documento;  // the SET of the cheque
        const char* debito;     // the debit note's entity ("" none)
        bool credito;           // a credit note on the Salida side
        const char *variosDebe, *variosHaber, *dcDebe, *dcHaber, *bancDebe, *bancHaber, *comisiones, *genDebe,
            *genHaber;
    } casos[] = {
        {"depositado con nota", "DOC_ORIGENDOC = 0", "000010000000001", false, "0", "0", "1150", "0", "0",
         "1150", "0", "1150", "1150"},
        {"depositado sin nota", "DOC_ORIGENDOC = 0", "", false, "1150", "0", "0", "0", "0", "1150", "0",
         "1150", "1150"},
        {"cuenta cero", "DOC_ORIGENDOC = 0", "000010000000000", false, "1150", "0", "0", "0", "0", "1150",
         "0", "1150", "1150"},
        {"entregado con credito", "DOC_ORIGENDOC = 0, DOC_DEP_BOLETA = NULL", "000010000000001", true, "0",
         "0", "1150", "1150", "0", "0", "0", "1150", "1150"},
        {"propio con comision", "DOC_ORIGENDOC = 1, DOC_DEP_BOLETA = NULL", "", false, "0", "1150", "0", "0",
         "1000", "0", "150", "1150", "1150"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        // Only the slip is restored here, because each case writes the origin itself.
        admin->execute("UPDATE IEDOCUMENTOS SET DOC_DEP_BOLETA = '5521'");
        admin->execute(std::string("UPDATE IEDOCUMENTOS SET ") + k.documento);
        admin->execute("DELETE FROM IECARATULASIMPDET");
        if (*k.debito) nota("D", "ND", "RCH", k.debito);
        if (k.credito) nota("H", "NC", "RCH", "000010000000001");
        abrir(4, [&](IEMFRMRechazosCheques& f) {
            // The totals are computed on entering this tab, so it has to be selected before any of
            // them is read.
            f.Stabsolapas.userSelectTab(tab::Totales - 1);
            auto igual = [&](const ui::Edit& c, const char* esperado) {
                EXPECT_EQ(monto(c), *db::Currency::parse(esperado)) << c.name();
            };
            igual(f.FdblTotalesVariosDebe, k.variosDebe);
            igual(f.FdblTotalesVariosHaber, k.variosHaber);
            igual(f.FdblTotalesDCCtaCteDebe, k.dcDebe);
            igual(f.FdblTotalesDCCtaCteHaber, k.dcHaber);
            igual(f.FdblTotalesDCBancariosDebe, k.bancDebe);
            igual(f.FdblTotalesDCBancariosHaber, k.bancHaber);
            igual(f.FdblTotalesComisionesDebe, k.comisiones);
            igual(f.FdblTotalesGenDebe, k.genDebe);
            igual(f.FdblTotalesGenHaber, k.genHaber);
            // Both general columns are equal in each case, so the net is zero throughout.
            igual(f.FdblTotalesGenNeto, "0");
            // Another visit computes again from what the header shows now.
            f.FdblValoresTotal.setValue("2000");
            // The tab has to be left and entered again, since changing the header does not by
            // itself count as a visit.
            f.Stabsolapas.userSelectTab(tab::Salida - 1);
            f.Stabsolapas.userSelectTab(tab::Totales - 1);
            igual(f.FdblTotalesGenHaber, std::string(k.genHaber) == "0" ? "0" : "2000");
            f.clickControl(f.ScmdSalir);
        });
    }
}

// The class combo lists 2, 10, 11, 12; a disabled grouping is not offered; entering the grouping combo
// with a debit code and nothing chosen takes the first.
TEST_P(Rechazos, TheCombos) {
    // Class 12 loses its abbreviation to show that a null one is listed as blanks and does not
    // drop the row.
    admin->execute("UPDATE IECLASESVALORES SET CVA_ABREVIATURA = NULL WHERE CVA_CODIGO = 12");
    admin->execute(
        "INSERT INTO AGRUPACIONES (AGP_CODIGO, AGP_DESCRIPCION) VALUES (1, 'Granos'), (2, 'Hacienda'), (3, "
        "'Servicios')");
    // The accounts' groupings go in as 3, 2, 1 and must come out as 1, 3: sorted, without the
    // disabled 2, and with a null flag taken as enabled.
    admin->execute(
        "INSERT INTO AGRUPACIONESCUENTA (ACU_CODIGOUEN, ACU_CODIGOMAE, ACU_CODIGOAGP, ACU_DESHABILITADO) "
        "VALUES "
        "(1, 1, 3, 0), (1, 1, 2, 1), (1, 1, 1, NULL)");
    abrir(4, [&](IEMFRMRechazosCheques& f) {
        const ui::ComboBox& c = f.McboClaseValor;
        ASSERT_EQ(c.listCount(), 4);
        const char* textos[] = {"2   - CHE  ", "10  - ECH  ", "11  - TCR  ", "12  -      "};
        const long datos[] = {2, 10, 11, 12};
        for (int i = 0; i < 4; ++i) {
            // The texts have fixed widths: the code filled to four characters, "- ", and the
            // abbreviation filled to five.
            EXPECT_EQ(c.list(i), textos[i]);
            EXPECT_EQ(c.itemData(i), datos[i]);
        }
        ui::ComboBox& g = f.LadoIngreso.agrupacion;
        ASSERT_EQ(g.listCount(), 2);
        EXPECT_EQ(g.itemData(0), 1);
        EXPECT_EQ(g.itemData(1), 3);
        // rfind with position 0 tests the beginning of the text alone. The stored "Granos" is
        // listed in capitals.
        EXPECT_EQ(g.list(0).rfind("1   - GRANOS", 0), 0u) << g.list(0);
        EXPECT_EQ(g.listIndex(), 0);
        // Loading had already selected the first entry, so the selection is removed to reproduce
        // the state in which entering the combo must choose one.
        g.setListIndex(-1);
        f.McboAgrupacionIng_GotFocus();
        EXPECT_EQ(g.listIndex(), 0);
        // Without a note code nothing changes.
        ui::ComboBox& e = f.LadoSalida.agrupacion;
        f.McboAgrupacionEgr_GotFocus();
        EXPECT_EQ(e.listCount(), 0);
        f.clickControl(f.ScmdSalir);
    });
}

// Deletion between two sessions: the other session's lock shows the lock box and Cancel closes the form,
// leaving that lock; a lock the reset gave back is not given back again on leaving.
TEST_P(Rechazos, TheDeletionLockBetweenTwoSessions) {
    // The lock key of carátula 30: "001" followed by the number filled with zeros to ten digits.
    const char* clave = "0010000000030";
    auto beto = estacion("BETO", "PC-BETO");
    beto->s->GLO_CodigoUEN = beto->s->GLO_UenProceso = 1;
    forms::Libreria libBeto(beto->host);
    // The other session takes the lock before the form opens, so the form meets it while loading.
    ASSERT_TRUE(data::IEBloquearReg(*beto->s, "BASE_DE_DATOS", "CARATULAS", clave, "Otra tarea"));
    host().expectMessage("El Recurso se encuentra momentáneamente Bloqueado por la Red",
                         ui::MsgResult::Cancel);
    bool abierto = false;
    abrir(3, [&](IEMFRMRechazosCheques& f) { abierto = f.isVisible(); });
    EXPECT_FALSE(abierto);
    EXPECT_FALSE(registrado());
    EXPECT_EQ(bloqueos("CARATULAS", clave), 1);
    // Released so that the next opening can take the lock itself.
    ASSERT_TRUE(data::IEDesbloquearReg(*beto->s, "BASE_DE_DATOS", "CARATULAS", clave));

    abrir(3, [&](IEMFRMRechazosCheques& f) {
        EXPECT_EQ(f.caption(), "Baja de Rechazo de Cheques/Cupones");
        EXPECT_EQ(f.ScmdGrabar.caption(), "Aceptar");
        EXPECT_EQ(f.ClaveBloqueoCaratula, clave);
        EXPECT_EQ(bloqueos("CARATULAS", clave), 1);
        f.Reinicializar();
        // The key kept by the form is its record of holding a lock. Reinicializar empties it along
        // with the release, which leaves nothing to release on closing.
        EXPECT_TRUE(f.ClaveBloqueoCaratula.empty());
        EXPECT_EQ(bloqueos("CARATULAS", clave), 0);
        // The other session takes the same key while the form is still open. A second release by
        // key on closing would remove this lock, and the count below would be 0.
        ASSERT_TRUE(data::IEBloquearReg(*beto->s, "BASE_DE_DATOS", "CARATULAS", clave, "Otra tarea"));
        f.clickControl(f.ScmdSalir);
    });
    EXPECT_EQ(bloqueos("CARATULAS", clave), 1);
    // The chosen value's lock of a new rejection: Rehacer gives it back once.
    abrir(1, [&](IEMFRMRechazosCheques& f) {
        EXPECT_EQ(f.caption(), "Ingreso de Rechazo de Cheques/Cupones");
        EXPECT_EQ(f.FtxtOperador.text(), "Ana Cajera");
        EXPECT_EQ(f.FintCaja.value(), "3");
        // Leaving the class obliges one.
        f.McboClaseValor.setListIndex(0);
        // The test takes the value's lock in the form's own session and hands over the key, which
        // puts the form in the state of having a value chosen.
        ASSERT_TRUE(
            data::IEBloquearReg(s(), "BASE_DE_DATOS", "IEDOCUMENTOS", "CHEQUE", "Rechazo de Cheques"));
        f.ClaveBloqueoDocumento = "CHEQUE";
        f.clickControl(f.ScmdRehacer);
        EXPECT_EQ(bloqueos("IEDOCUMENTOS", "CHEQUE"), 0);
        // As with the carátula, the other session's new lock must outlive the closing of the form.
        ASSERT_TRUE(data::IEBloquearReg(*beto->s, "BASE_DE_DATOS", "IEDOCUMENTOS", "CHEQUE", "Otra tarea"));
        f.clickControl(f.ScmdSalir);
    });
    EXPECT_EQ(bloqueos("IEDOCUMENTOS", "CHEQUE"), 1);
}

// Parameterised tests run only for the values a suite is instantiated with; this line supplies
// them for the tests above.
ORV_ON_BOTH_ENGINES(Rechazos);

}  // namespace
