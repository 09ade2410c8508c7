// The journal-entry form headless: the opening by mode as the statements open it, the entry's lock
// with two stations, the header rules, the currency modes and amounts, the cell checks and the grid
// keys, on both engines.
#include "tests/accounting/FormularioAsientos.h"
#include "tests/support/Aperturas.h"

namespace {

using namespace asientosform;

ORV_ON_BOTH_ENGINES(Novedadesasientos);

TEST_P(Novedadesasientos, ViewModeAsTheStatementsOpenItShowsTheEntryAndTakesNoLock) {
    // The helper's defaults are branch 1 and entry 12: opened in mode 2 without further arguments,
    // the lock key ends up as 000010000000012. Mode 4 is the read-only view.
    auto f = abrir(4);
    EXPECT_EQ(f->caption(), "Consulta de Asientos");
    EXPECT_EQ(f->FtxtUenNombre.text(), "CASA CENTRAL");
    EXPECT_EQ(f->FtxtDocumcontab.text(), "ASMAN");
    EXPECT_EQ(f->FtxtNomDocum.text(), "Documento ASMAN");
    EXPECT_EQ(f->FtxtReferencia.text(), "Ajuste de caja");
    EXPECT_EQ(f->FintNroAsientoExt.value(), "0");
    ASSERT_EQ(f->SsprDCContabilidad.maxRows(), 2);
    EXPECT_EQ(f->SsprDCContabilidad.value(1, col::Cuenta), "101020304");
    EXPECT_EQ(f->SsprDCContabilidad.value(1, col::Referencia), "CAJA");
    EXPECT_EQ(f->SsprDCContabilidad.value(2, col::DH), "H");
    // Totals are compared as parsed amounts, so the number of decimals or separators the control
    // shows does not matter. The cell text elsewhere in this test is compared as it stands.
    EXPECT_EQ(db::Currency::parse(f->FdblDCContabilidadDebe.value()), db::Currency::parse("150"));
    EXPECT_EQ(db::Currency::parse(f->FdblDCContabilidadHaber.value()), db::Currency::parse("150"));
    EXPECT_EQ(f->ScmdCancelar.caption(), "Cerrar");
    EXPECT_FALSE(f->ScmdAceptar.visible());
    EXPECT_EQ(f->activeControl(), &f->ScmdCancelar);
    EXPECT_FALSE(f->ScmdModificar.visible());  // option 60 is not "1"
    EXPECT_TRUE(f->SsprDCContabilidad.locked(1, col::Monto));
    EXPECT_EQ(bloqueos(), 0);
    // A view closes on Esc, as with "Cerrar".
    f->pressKey(27);
    EXPECT_FALSE(f->isVisible());
}

// Through the registry, as the statements' "Asiento Contable" opens it.
TEST_P(Novedadesasientos, TheStatementsOpenTheEntryByName) {
    std::string caption;
    // The handler has to be registered before the form is opened, because the modal runs inside
    // AbrirFormulario and returns when the handler closes it. The caption is copied out since the
    // form is not available afterwards. The cast is to a reference, so a form of another class
    // throws instead of passing unnoticed.
    ana_->host.onModal("MFRMNovedadesasientos", [&](ui::Form& f) {
        auto& asiento = dynamic_cast<MFRMNovedadesasientos&>(f);
        caption = asiento.caption();
        EXPECT_FALSE(asiento.ScmdAceptar.enabled());
        asiento.clickControl(asiento.ScmdCancelar);
    });
    forms::Apertura a{**ana_, "MFRMNovedadesasientos"};
    // The opening hands over named properties, not arguments. A dotted name reaches a property of
    // a control, which is why the handler finds ScmdAceptar disabled. The Value types matter as
    // well: the mode goes as a byte, the branch as a 16-bit integer and the entry number as text.
    a.propiedades = {{"Action", Value::byte(4)},
                     {"ScmdAceptar.Enabled", Value(false)},
                     {"primeractivacion", Value(true)},
                     {"GS_Cla_ASE_SUCURSAL", Value(std::int16_t{1})},
                     {"GS_Cla_ASE_NUMEROASIENTOINT", Value("12")}};
    EXPECT_TRUE(forms::AbrirFormulario(a));
    EXPECT_EQ(caption, "Consulta de Asientos");
}

TEST_P(Novedadesasientos, ModifyIsOfferedOnlyWithOption60AndNoDeletionMark) {
    prueba::opcion(*admin, 1, 60, "1");
    // The last argument is the deletion date: 2024-03-02 comes back as "Eliminado el 02/03/2024".
    // Entry 12 has no such date, so with option 60 on, the mark alone decides whether the button
    // shows.
    asiento(1, 13, "ASMAN", 0, {{kCaja, "D", "1"}}, "2024-03-02");
    auto vivo = abrir(4);
    EXPECT_TRUE(vivo->ScmdModificar.visible());
    EXPECT_FALSE(vivo->FtxtEliminado.visible());
    auto borrado = abrir(4, 1, "13");
    EXPECT_FALSE(borrado->ScmdModificar.visible());
    EXPECT_TRUE(borrado->FtxtEliminado.visible());
    EXPECT_EQ(borrado->FtxtEliminado.text(), "Eliminado el 02/03/2024");
}

TEST_P(Novedadesasientos, ModifyModeHoldsTheEntrysLockUntilItCloses) {
    // Branch 7 instead of 1 makes both halves of the key visible: five digits of branch, 00007,
    // then ten of internal number, 0000000012. An entry number alone would not identify the
    // record, as branch 1 also has an entry 12.
    asiento(7, 12, "ASMAN", 0, {{kCaja, "D", "1"}});
    // Document types are stored by branch, so "ASMAN" has to exist for branch 7 as well as for the
    // entry's usual branch.
    admin->execute("INSERT INTO IECTBDOCCONTABLES (CTD_SUCURSAL, CTD_DOCCONTABLE) VALUES (7, 'ASMAN')");
    auto f = abrir(2, 7, "12");
    EXPECT_EQ(f->caption(), "Modificación de Asientos");
    EXPECT_EQ(f->ClaveBloqueo(), "000070000000012");
    EXPECT_EQ(admin->scalar("SELECT BLO_CLAVE FROM IEBLOQUEOS").toText(), "000070000000012");
    EXPECT_EQ(f->SsprDCContabilidad.maxRows(), 2);  // the stored line and the empty one
    EXPECT_FALSE(f->FintUenAsiento.enabled());
    // Closing releases this form's lock and no other.
    auto beto = estacion("BETO", "PC-BETO");
    // A second lock on the same table, under another key and station, shows how narrow the release
    // is. One row must remain after closing, and it must be entry 99's; a release by table would
    // leave none.
    ASSERT_TRUE(data::IEBloquearReg(**beto, data::kBaseDeDatos, "IECTBASIENTO", "000010000000099", "Otra"));
    f->clickControl(f->ScmdCancelar);
    EXPECT_EQ(bloqueos(), 1);
    EXPECT_EQ(admin->scalar("SELECT BLO_CLAVE FROM IEBLOQUEOS").toText(), "000010000000099");
}

TEST_P(Novedadesasientos, AnotherStationsLockClosesTheFormAndStays) {
    auto beto = estacion("BETO", "PC-BETO");
    preparar(**beto);
    ASSERT_TRUE(data::IEBloquearReg(**beto, data::kBaseDeDatos, "IECTBASIENTO", "000010000000012", "Otra"));
    // The answer to the busy-record prompt is set before opening because the form asks for the
    // lock while it opens. Cancel gives up, so the form ends hidden and with an empty key.
    ana_->host.respuestaBloqueo = ui::MsgResult::Cancel;
    auto f = abrir(2);
    EXPECT_FALSE(f->isVisible());
    // The empty key is what tells the form it owns no lock. A key kept after the refusal could
    // make the closing form delete BETO's row.
    EXPECT_TRUE(f->ClaveBloqueo().empty());
    EXPECT_EQ(admin->scalar("SELECT BLO_USUARIO FROM IEBLOQUEOS").toText(), "BETO");
}

TEST_P(Novedadesasientos, ABranchInstallationSeesAnotherBranchsEntryReadOnly) {
    // The entry belongs to branch 1 and the installation now works as branch 7. The requested mode
    // 2 is turned into 4 inside the form, so Action has to be read back after opening and not
    // assumed from the call.
    ana_->s->GLO_UenProceso = 7;
    auto f = abrir(2);
    EXPECT_EQ(f->Action, 4);
    EXPECT_EQ(f->caption(), "Consulta de Asientos");
    EXPECT_EQ(bloqueos(), 0);
}

TEST_P(Novedadesasientos, ModifyRoutesByEntryType) {
    prueba::opcion(*admin, 1, 60, "1");
    admin->execute(
        "INSERT INTO IEOPERADORES (OPE_SUCURSAL, OPE_GRUPO, OPE_CODIGO, OPE_SUPERVISOR) VALUES (1, 1, 1, 1)");
    ana_->s->GLO_OperadorGrupo = 1;
    ana_->s->GLO_OperadorCodigo = 1;
    std::vector<std::string> abiertos;
    // The substitutes record what would be opened by name and with which properties. The forms
    // made through abrir do not reach them: two views are opened below and the list still holds
    // one item for each click.
    prueba::AperturaSustituta automatica("MFRMModificacionAsientos", [&](forms::Apertura& a) {
        abiertos.push_back("auto " + a.propiedad("GS_Cla_NUMEROASIENTOINT").toText());
    });
    prueba::AperturaSustituta manual("MFRMNovedadesasientos", [&](forms::Apertura& a) {
        abiertos.push_back("manual " + a.propiedad("Action").toText());
    });
    // The fourth argument is the entry type. Type 1 goes to the automatic form, which receives the
    // entry number; entry 12, a manual one, comes back to this same form with Action 2.
    asiento(1, 20, "ASMAN", 1, {{kCaja, "D", "1"}});
    for (const char* numero : {"12", "20"}) {
        auto f = abrir(4, 1, numero);
        f->clickControl(f->ScmdModificar);
    }
    EXPECT_EQ(abiertos, (std::vector<std::string>{"manual 2", "auto 20"}));
    // An entry of no known type, or a branch installation: nothing opens.
    asiento(1, 21, "ASMAN", 0, {{kCaja, "D", "1"}});
    // The type is emptied after the insert because the helper takes a number for it. NULL must
    // match neither route; read as 0 it would open the entry as a manual one.
    admin->execute("UPDATE IECTBASIENTO SET ASE_TIPOASIENTO = NULL WHERE ASE_NUMEROASIENTOINT = 21");
    {
        auto f = abrir(4, 1, "21");
        f->clickControl(f->ScmdModificar);
        ana_->s->GLO_UenProceso = 7;
        auto g = abrir(4, 1, "12");
        // The button is shown by hand so that the click reaches its handler whatever the opening
        // decided. The refusal is then tested in the click itself and does not rest on a hidden
        // button.
        g->ScmdModificar.setVisible(true);
        g->clickControl(g->ScmdModificar);
        // The installation goes back to branch 1 before the supervisor cases. Left at 7, it would
        // by itself stop the opening, and those cases would pass without testing their own rule.
        ana_->s->GLO_UenProceso = 1;
    }
    EXPECT_EQ(abiertos.size(), 2u);
    // An operator who is no supervisor needs one; refused, nothing opens.
    ana_->s->GLO_OperadorCodigo = 2;
    // Hiding the supervisor form without any approval counts as a refusal. The log check that
    // follows proves the form was really asked for, since an unchanged list alone could also mean
    // that the click did nothing.
    ana_->host.onModal("IEMFRMSupervisor", [](ui::Form& f) { f.hide(); });
    {
        auto f = abrir(4);
        f->clickControl(f->ScmdModificar);
    }
    EXPECT_EQ(ana_->host.modalLog().back(), "IEMFRMSupervisor");
    EXPECT_EQ(abiertos.size(), 2u);
    // Without option 60 nothing opens.
    admin->execute("UPDATE PARAMETROSCOMPORTAMIENTO SET PAR_VALOR = '0' WHERE PAR_CODIGO = 60");
    auto f = abrir(4);
    f->ScmdModificar.setVisible(true);
    f->clickControl(f->ScmdModificar);
    EXPECT_EQ(abiertos.size(), 2u);
}

// The document field's rules, one case per row.
TEST_P(Novedadesasientos, DocumentRules) {
    // The second and third arguments are appended to the INSERT's column and value lists, hence
    // the leading commas. Without them the document keeps its default settings.
    documento("ASAUT", ", CTD_AUTOMATICO", ", 1");
    documento("ASSUC", ", CTD_ORIGENSUCURSAL", ", 5");
    documento("REEGM");
    documento("ASCIM");
    struct Caso {
        const char* doc;
        const char* fecha;
        const char* mensaje;  // "" accepted
    };
    // The two dated documents are tried with the same day in different years. 28/02 passes for
    // REEGM in 2023, when it is the month's last day, and fails in 2024, a leap year. ASCIM takes
    // 31/12/2021 and refuses 31/12/2020, because the fiscal year in use is 2020 and its closing
    // falls in the next calendar year.
    for (const Caso& c : {Caso{"ASAUT", "05/03/2024", "Documento Contable inválido"},
                          Caso{"ASSUC", "05/03/2024", "Documento Contable no habilitado para UEN"},
                          Caso{"REEGM", "28/02/2023", ""}, Caso{"REEGM", "28/02/2024", "Fecha Invalida"},
                          Caso{"ASCIM", "31/12/2021", ""}, Caso{"ASCIM", "31/12/2020", "Fecha Invalida"},
                          Caso{"XXXXX", "05/03/2024", "Documento Contable Inexistente"}}) {
        SCOPED_TRACE(c.doc + std::string(" ") + c.fecha);
        auto f = abrir(1);
        f->FmskFechaAsi.setText(c.fecha);
        f->FtxtDocumcontab.setText(c.doc);
        // The expected message is queued before the call because the box is answered inside it. An
        // empty text means no box, and the same test on its first character gives the expected
        // result below.
        if (*c.mensaje) ana_->host.expectMessage(c.mensaje, ui::MsgResult::OK, "Mensaje de Validacion");
        EXPECT_EQ(f->ValidarCampo(7, &f->FtxtDocumcontab, "Documento Contable"), !*c.mensaje);
    }
    // Entering an empty document field proposes the manual one.
    auto f = abrir(1);
    // Receiving the focus is what fills in the default; the new form's field is otherwise left as
    // it is.
    f->FtxtDocumcontab.setFocus();
    EXPECT_EQ(f->FtxtDocumcontab.text(), "ASMAN");
    // The form check runs only from Aceptar.
    EXPECT_FALSE(f->ValidarForm());
}

TEST_P(Novedadesasientos, CurrencyModesAndDollarAmounts) {
    auto f = abrir(1);
    // The list counts from 0 and the modes from 1: index 0 is mode 1, index 1 is mode 2, index 2
    // is mode 3.
    f->McboMoneda.setListIndex(2);  // 3: local and functional
    f->FdblCambio.setValue("4");
    ui::Grid& g = f->SsprDCContabilidad;
    struct Caso {
        const char* cambio;
        const char* pesos;
        const char* dolares;
    };
    // Dollars are the local amount divided by the rate: 1000 / 4 = 250. A rate of 0 counts as 1,
    // which avoids the division by zero and gives 1000. 10.25 / 2 = 5.125 must come out as 5.12,
    // so the half cent is not rounded up to 5.13.
    for (const Caso& c : {Caso{"4", "1000", "250"}, Caso{"0", "1000", "1000"}, Caso{"2", "10.25", "5.12"}}) {
        f->FdblCambio.setValue(c.cambio);
        g.setValue(1, col::Monto, c.pesos);
        f->SsprDCContabilidad_CompletarFila(1, col::Monto);
        EXPECT_EQ(db::Currency::parse(g.value(1, col::MontoUss)), db::Currency::parse(c.dolares)) << c.pesos;
    }
    // Local totals balance, dollars differ by a cent: mode 3 passes and shows the adjustment.
    g.setMaxRows(2);
    g.setValue(1, col::DH, "D");
    g.setValue(1, col::Monto, "100");
    g.setValue(1, col::MontoUss, "10");
    g.setValue(2, col::DH, "H");
    g.setValue(2, col::Monto, "100");
    g.setValue(2, col::MontoUss, "9.99");
    // The totals are computed from the rows here, since writing cells directly does not stand for
    // the user's edits. The balance check then sees 100 against 100 in local currency and 10
    // against 9.99 in dollars, whose 0.01 goes to the adjustment field.
    f->LlenarCampo(15);
    EXPECT_TRUE(f->ValidarCampo(15, &f->FdblDCContabilidadDebe, "Total Debe/Haber"));
    EXPECT_EQ(db::Currency::parse(f->FdblAjusteUss.value()), db::Currency::parse("0.01"));
    // The rows stay the same and the verdict changes: with dollars only there is no local balance
    // to rely on, so 10 against 9.99 is refused. This mode holds for the rate check below too.
    f->McboMoneda.setListIndex(1);  // 2: dollars only
    ana_->host.expectMessage("El Total Debe distinto al Haber", ui::MsgResult::OK);
    EXPECT_FALSE(f->ValidarCampo(15, &f->FdblDCContabilidadDebe, "Total Debe/Haber"));
    // A rate in dollars only is refused.
    f->FdblCambio.setValue("3");
    ana_->host.expectMessage("\r\nEl dato CAMBIO es obligatorio.", ui::MsgResult::OK);
    EXPECT_FALSE(f->ValidarCampo(12, &f->FdblCambio, "Cambio"));
}

// The cell checks, one case per row.
TEST_P(Novedadesasientos, CellChecks) {
    documento("ASNOC", ", CTD_CTB_TE_CUENTAS", ", 0");
    documento("ASREP", ", CTD_CTB_TE_REPCUENTAS", ", 0");
    struct Caso {
        const char* doc;
        int columna;
        const char* valor;
        const char* mensaje;
    };
    // Row 2 already holds account 101020304 as a debit, so the ASREP case fails by repeating it in
    // row 1. The other cases each put one wrong value in row 1. In the last one the account is a
    // real one, and it is the empty document that permits none.
    for (const Caso& c : {Caso{"ASNOC", col::Concepto, "", "\r\nEl dato CONCEPTO es obligatorio."},
                          Caso{"ASMAN", col::Cuenta, "", "\r\nEl dato CUENTA es obligatorio."},
                          Caso{"ASMAN", col::Cuenta, "9999", "Cuenta Contable Inexistente"},
                          Caso{"ASREP", col::Cuenta, "101020304", "Columna Duplicada"},
                          Caso{"ASMAN", col::DH, "X", "Afectacion debe ser D o H"},
                          Caso{"ASMAN", col::Monto, "0", "Importe Inválido"},
                          Caso{"", col::Cuenta, "101020304", "Cuenta Contable no Permitida"}}) {
        SCOPED_TRACE(std::string(c.doc) + " " + c.valor);
        auto f = abrir(1);
        f->FtxtDocumcontab.setText(c.doc);
        // Setting the text does not apply the document. This step brings its rules for accounts,
        // repetitions and sides into the form, and the cell checks depend on them, so it goes
        // before any cell is checked.
        f->LlenarCampo(8);
        ui::Grid& g = f->SsprDCContabilidad;
        g.setMaxRows(2);
        g.setValue(2, col::Cuenta, "101020304");
        g.setValue(2, col::DH, "D");
        g.setValue(1, c.columna, c.valor);
        ana_->host.expectMessage(ui::MsgIcon::Exclamation, c.mensaje, ui::MsgResult::OK,
                                 "Mensaje de Validacion");
        EXPECT_FALSE(f->SsprDCContabilidad_ValidarCelda(1, c.columna));
    }
}

TEST_P(Novedadesasientos, GridRowsAppendAndDelete) {
    documento("ASFIJ", ", CTD_CTB_TE_AGREGARFILAS", ", 0");
    auto f = abrir(2);
    ui::Grid& g = f->SsprDCContabilidad;
    // Two stored lines plus the empty row that modify mode adds for typing.
    ASSERT_EQ(g.maxRows(), 3);
    // An obligatory row is not deleted.
    g.setValue(1, col::FilaObligatoria, "O");
    // The row is marked first because Delete, key 46, acts on marked rows. With "O" in the row the
    // deletion is refused and the count stays at 3.
    f->SsprDCContabilidad_AlternarMarcaFila(1);
    int tecla = 46;
    ana_->host.expectMessage("La Fila no puede ser Borrada", ui::MsgResult::OK);
    f->SsprDCContabilidad_ProcesarTecla(1, col::Cuenta, tecla, true);
    EXPECT_EQ(g.maxRows(), 3);
    // Deleting the first row moves the second up with its lock.
    g.setValue(1, col::FilaObligatoria, "");
    // The lock is put on row 2 to see it travel with the contents. After the deletion row 1 must
    // hold both the "H" and its lock; moving the values alone would leave a fixed side open to
    // editing.
    g.setLock(ui::Block::cell(2, col::DH), true);
    f->SsprDCContabilidad_AlternarMarcaFila(1);
    ana_->host.expectMessage("Está a punto de Eliminar la Fila Número 1", ui::MsgResult::OK);
    tecla = 46;
    f->SsprDCContabilidad_ProcesarTecla(1, col::Cuenta, tecla, true);
    EXPECT_EQ(g.maxRows(), 2);
    EXPECT_EQ(g.value(1, col::DH), "H");
    EXPECT_TRUE(g.locked(1, col::DH));
    // A document that adds no rows keeps Enter on the last cell.
    f->FtxtDocumcontab.setText("ASFIJ");
    f->LlenarCampo(8);
    // Row 2 is completed so that nothing but the document's setting can stop the new row. With
    // "ASMAN" the same Enter on a complete last line does add one.
    g.setValue(2, col::Cuenta, "101020304");
    g.setValue(2, col::DH, "D");
    g.setValue(2, col::Monto, "5");
    tecla = 13;
    f->SsprDCContabilidad_ProcesarTecla(2, col::Monto, tecla, true);
    EXPECT_EQ(g.maxRows(), 2);
}

TEST_P(Novedadesasientos, EnterOnAConceptWithAFixedSideGoesToTheAmount) {
    admin->execute(
        "INSERT INTO IECONCONTABLES (CCT_SUCURSAL, CCT_GRUPOCONTABLE, CCT_CODIGO, CCT_DENOMINACION) "
        "VALUES (1, 3, 15, 'Honorarios')");
    documento("ASFIX", ", CTD_CTB_TE_COLUMNA", ", 'H'");
    auto f = abrir(2);
    f->FtxtDocumcontab.setText("ASFIX");
    f->LlenarCampo(8);
    ui::Grid& g = f->SsprDCContabilidad;
    // The typed concept is group and code, two digits each: group 3 and code 15 give "0315".
    g.setValue(3, col::Concepto, "0315");
    int tecla = 13;
    // Enter skips the cells that are already decided. The concept locks the account and supplies
    // the reference from its name, the document fixes the side at "H", and so the amount is the
    // next cell the user has to fill.
    f->SsprDCContabilidad_ProcesarTecla(3, col::Concepto, tecla, true);
    EXPECT_EQ(g.activeRow(), 3);
    EXPECT_EQ(g.activeCol(), col::Monto);
    EXPECT_EQ(g.value(3, col::DH), "H");
    EXPECT_TRUE(g.locked(3, col::DH));
    EXPECT_EQ(g.value(3, col::Referencia), "Honorarios");
    EXPECT_TRUE(g.locked(3, col::Cuenta));
    // An empty concept goes on to the account.
    g.setValue(3, col::Concepto, "");
    f->SsprDCContabilidad_ProcesarTecla(3, col::Concepto, tecla = 13, true);
    EXPECT_EQ(g.activeCol(), col::Cuenta);
}

// Repeated accounts by the document's setting: 0 none, 1 (the default) not on the same side, 2 any.
TEST_P(Novedadesasientos, RepeatedAccounts) {
    documento("ASR0", ", CTD_CTB_TE_REPCUENTAS", ", 0");
    documento("ASR2", ", CTD_CTB_TE_REPCUENTAS", ", 2");
    struct Caso {
        const char* doc;
        const char* lado;
        const char* mensaje;  // "" accepted
    };
    // Row 2 is the account as a debit in each case. ASR0 refuses it again even as a credit; ASMAN,
    // with no setting of its own, refuses the second debit and takes the credit; ASR2 takes both
    // debits.
    for (const Caso& c : {Caso{"ASR0", "H", "Columna Duplicada"}, Caso{"ASMAN", "D", "Columna Duplicada"},
                          Caso{"ASMAN", "H", ""}, Caso{"ASR2", "D", ""}}) {
        SCOPED_TRACE(std::string(c.doc) + " " + c.lado);
        auto f = abrir(1);
        f->FtxtDocumcontab.setText(c.doc);
        f->LlenarCampo(8);
        ui::Grid& g = f->SsprDCContabilidad;
        g.setMaxRows(2);
        g.setValue(2, col::Cuenta, "101020304");
        g.setValue(2, col::DH, "D");
        g.setValue(1, col::Cuenta, "101020304");
        g.setValue(1, col::DH, c.lado);
        if (*c.mensaje) ana_->host.expectMessage(c.mensaje, ui::MsgResult::OK, "Mensaje de Validacion");
        // The repetition can be found from the account or from the side, so both cells are
        // checked. The && stops at the first refusal, which keeps it to the single message that
        // was queued.
        const bool ok = f->SsprDCContabilidad_ValidarCelda(1, col::Cuenta) &&
                        f->SsprDCContabilidad_ValidarCelda(1, col::DH);
        EXPECT_EQ(ok, !*c.mensaje);
    }
}

TEST_P(Novedadesasientos, InflationAndUnexpectedErrorsRefuseTheAccount) {
    documento("ASJAI");
    auto f = abrir(1);
    f->FtxtDocumcontab.setText("ASJAI");
    f->LlenarCampo(8);
    ui::Grid& g = f->SsprDCContabilidad;
    // The cash account is a valid one that does not adjust for inflation. This document asks for
    // accounts that do, so the refusal comes from the document and not from the account being
    // unknown.
    g.setValue(1, col::Cuenta, "101020304");
    ana_->host.expectMessage("Cuenta Contable no Ajusta/Desajusta por Inflación", ui::MsgResult::OK);
    EXPECT_FALSE(f->SsprDCContabilidad_ValidarCelda(1, col::Cuenta));
    // A chart that cannot be read refuses the cell after the error box.
    admin->execute("DROP TABLE IECTBPLANCUENTAS");
    ana_->host.expectMessage("Numero: ", ui::MsgResult::OK, "Mensaje de Error");
    EXPECT_FALSE(f->SsprDCContabilidad_ValidarCelda(1, col::Cuenta));
}

// In local currency with its dollars, the functional currency's difference account carries dollars
// only: the account's internal code is what the parameter holds.
TEST_P(Novedadesasientos, TheDifferenceAccountCarriesDollarsOnly) {
    // The column is added here because the test's parameter table does not have it, and the
    // parameters are loaded again after the update since the session works from its loaded copy.
    admin->execute("ALTER TABLE IEPARAMETROS ADD COLUMN PAR_CTB_CUENTADIFERENCIABM VARCHAR(35)");
    admin->execute("UPDATE IEPARAMETROS SET PAR_CTB_CUENTADIFERENCIABM = ?", {Value(kVentas)});
    treasury::IECargarParametros(**ana_);
    auto f = abrir(1);
    f->McboMoneda.setListIndex(2);
    ui::Grid& g = f->SsprDCContabilidad;
    // The user's code for the sales account is typed here, while the parameter holds the internal
    // one, so the form has to translate the first before comparing. The two amounts then follow
    // opposite rules: local must be 0 and dollars must not be.
    g.setValue(1, col::Cuenta, "401010101");
    g.setValue(1, col::Monto, "5");
    ana_->host.expectMessage("Importe Inválido", ui::MsgResult::OK);
    EXPECT_FALSE(f->SsprDCContabilidad_ValidarCelda(1, col::Monto));
    g.setValue(1, col::Monto, "0");
    EXPECT_TRUE(f->SsprDCContabilidad_ValidarCelda(1, col::Monto));
    g.setValue(1, col::MontoUss, "0");
    ana_->host.expectMessage("Importe Inválido", ui::MsgResult::OK);
    EXPECT_FALSE(f->SsprDCContabilidad_ValidarCelda(1, col::MontoUss));
}

TEST_P(Novedadesasientos, SwitchingBetweenLocalModesKeepsTheLinesAndIntoDollarsEmptiesThem) {
    // With option 140 at "2" the form opens in mode 3, the mode that index 2 of the list selects.
    prueba::opcion(*admin, 1, 140, "2");
    auto f = abrir(1);
    EXPECT_EQ(f->ModoMoneda(), 3);
    ui::Grid& g = f->SsprDCContabilidad;
    g.setValue(1, col::DH, "D");
    g.setValue(1, col::Monto, "1000");
    // The choice is made as a user makes it, entering the list, choosing and leaving. The lines
    // and the rate are adjusted on the way out, so setting the index alone would not exercise the
    // change.
    auto elegir = [&](int indice) {
        f->McboMoneda.setFocus();
        f->McboMoneda.setListIndex(indice);
        f->FtxtReferencia.setFocus();
    };
    elegir(0);
    EXPECT_EQ(f->ModoMoneda(), 1);
    EXPECT_EQ(db::Currency::parse(g.value(1, col::Monto)), db::Currency::parse("1000"));
    EXPECT_EQ(db::Currency::parse(f->FdblCambio.value()), db::Currency::parse("1"));
    elegir(1);
    EXPECT_EQ(f->ModoMoneda(), 2);
    EXPECT_EQ(g.value(1, col::Monto), "");
    EXPECT_EQ(g.maxRows(), 1);
    // The editable amount column changes along with the mode: in dollars only the user types
    // dollars, and the local column is closed.
    EXPECT_TRUE(f->Tabla().Columna(col::MontoUss).Editable);
    EXPECT_FALSE(f->Tabla().Columna(col::Monto).Editable);
}

TEST_P(Novedadesasientos, CotOpensTheRateTableOnTheEntrysDate) {
    std::string desde, hasta;
    prueba::AperturaSustituta tabla("IEMFRMGrillaCambiosMonedas", [&](forms::Apertura& a) {
        desde = a.propiedad("ParFechaDesde").toText();
        hasta = a.propiedad("ParFechaHasta").toText();
    });
    auto f = abrir(4);
    f->clickControl(f->ScmdCambios);
    EXPECT_EQ(desde, "01/03/2024");
    EXPECT_EQ(hasta, "01/03/2024");
}

TEST_P(Novedadesasientos, ABankLineOpensTheBankVoucherAndACurrencyOnlyChangeWritesNothing) {
    // This row turns the cash account into a bank account, and so the entry's first line into a
    // bank line. Enter on its amount then opens the voucher dialog instead of just moving on.
    admin->execute(
        "INSERT INTO IEBANCOSCUENTA (BCT_CODIGOBANCO, BCT_CODIGOCTACTE, BCT_CUENTAFISICA, "
        "BCT_CLASECUENTA) VALUES (11, '123/4', ?, 1)",
        {Value(kCaja)});
    std::vector<int> modos;
    std::string nuevaClave;
    prueba::AperturaSustituta dialogo("MFRMCompBancario", [&](forms::Apertura& a) {
        modos.push_back(a.propiedad("Action").toInt32());
        // The substitute returns what it was given, like a dialog accepted without edits, and then
        // changes the chosen values. Any difference the form finds therefore comes from the lines
        // below: first the currency alone, later the voucher key as well.
        for (const auto& [nombre, valor] : a.propiedades) a.resultado[nombre] = valor;
        a.resultado["codigomonedabancaria"] = Value(std::int16_t{2});
        if (!nuevaClave.empty()) a.resultado["clavecomp"] = Value(nuevaClave);
    });
    auto f = abrir(2);
    ui::Grid& g = f->SsprDCContabilidad;
    int tecla = 13;
    f->SsprDCContabilidad_ProcesarTecla(1, col::Monto, tecla = 13, true);
    EXPECT_EQ(g.value(1, col::Bancaria), "B");
    EXPECT_EQ(g.value(1, col::CodigoMoneda), "");  // only the currency changed
    nuevaClave = "777";
    // With the key changed to 777 the result is written back whole, including the currency 2 that
    // was ignored the first time.
    f->SsprDCContabilidad_ProcesarTecla(1, col::Monto, tecla = 13, true);
    EXPECT_EQ(g.value(1, col::BanClaveComp), "777");
    EXPECT_EQ(g.value(1, col::CodigoMoneda), "2");
    EXPECT_EQ(modos, (std::vector<int>{2, 2}));
    // Read-only in view mode: shown, nothing written back.
    f->SsprDCContabilidad_ProcesarTecla(1, col::Monto, tecla = 13, false);
    EXPECT_EQ(modos.back(), 4);
}

// The bank-voucher dialog hands back the amount in the account's currency with four decimals: the
// line keeps them (its cell shows two).
TEST_P(Novedadesasientos, ABankLineKeepsTheFourDecimalsOfTheAmountInTheAccountsCurrency) {
    admin->execute(
        "INSERT INTO IEBANCOSCUENTA (BCT_CODIGOBANCO, BCT_CODIGOCTACTE, BCT_CUENTAFISICA, "
        "BCT_CLASECUENTA) VALUES (11, '123/4', ?, 1)",
        {Value(kCaja)});
    prueba::AperturaSustituta dialogo("MFRMCompBancario", [&](forms::Apertura& a) {
        for (const auto& [nombre, valor] : a.propiedades) a.resultado[nombre] = valor;
        // 333.3333 uses the four decimals a Currency can hold, so a rounding to the two the cell
        // shows would appear at once in the stored text.
        a.resultado["TOTALMONEDA"] = Value(*db::Currency::parse("333.3333"));
        a.resultado["cambio"] = Value(*db::Currency::parse("3"));
        a.resultado["codigomonedabancaria"] = Value(std::int16_t{2});
    });
    auto f = abrir(2);
    int tecla = 13;
    f->SsprDCContabilidad_ProcesarTecla(1, col::Monto, tecla, true);
    EXPECT_EQ(f->SsprDCContabilidad.value(1, col::MontoUss), "333.3333");
    EXPECT_EQ(f->SsprDCContabilidad.value(1, col::Cambio), "3");
    EXPECT_EQ(f->SsprDCContabilidad.value(1, col::CodigoMoneda), "2");
}

TEST_P(Novedadesasientos, DeletingARowReleasesItsDistributionAndMovesTheLaterOnesUp) {
    auto f = abrir(2);
    auto& lista = f->RenglonDistribucionEP;
    // The reference is to the form's own list, so the test sees the renumbering. Items are tied to
    // grid rows by their line number, counted from 1, and not by their position in the list.
    lista.resize(2);
    lista[0].TEP_LINEA = 1;
    lista[1].TEP_LINEA = 2;
    f->SsprDCContabilidad_AlternarMarcaFila(1);
    ana_->host.answer(ui::MsgResult::OK);
    int tecla = 46;
    f->SsprDCContabilidad_ProcesarTecla(1, col::Cuenta, tecla, true);
    EXPECT_EQ(lista[0].TEP_LINEA, 0);
    EXPECT_EQ(lista[1].TEP_LINEA, 1);
}

TEST_P(Novedadesasientos, TheLastClosingEntryRule) {
    documento("ASCIM");
    asiento(1, 30, "ASCIM", 0, {{kCaja, "D", "1"}});
    asiento(1, 31, "ASCIM", 0, {{kCaja, "D", "1"}});
    // Moving entry 30 back to the end of 2021 leaves it behind 31 in date as well as in number, so
    // 31 is the last closing entry by either measure.
    admin->execute("UPDATE IECTBASIENTO SET ASE_FECHA = '2021-12-31' WHERE ASE_NUMEROASIENTOINT = 30");
    auto viejo = abrir(3, 1, "30");
    ana_->host.expectMessage("No es el Ultimo Asiento de Cierre", ui::MsgResult::OK);
    EXPECT_FALSE(viejo->ValidarCampo(17, &viejo->FintNroAsientoInt, ""));
    viejo->clickControl(viejo->ScmdCancelar);
    auto nuevo = abrir(3, 1, "31");
    EXPECT_TRUE(nuevo->ValidarCampo(17, &nuevo->FintNroAsientoInt, ""));
}

// A line typed as a user does: Enter from cell to cell, a new row after the last amount.
TEST_P(Novedadesasientos, ALineTypedWithEnterMovesOnAndAddsARow) {
    auto f = abrir(2);
    ui::Grid& g = f->SsprDCContabilidad;
    g.setFocus();
    // The cursor starts on the empty row after the two stored lines, ready for a new one.
    ASSERT_EQ(g.activeRow(), 3);
    EXPECT_EQ(g.activeCol(), col::Concepto);
    f->pressKey(13);
    EXPECT_EQ(g.activeCol(), col::Cuenta);
    f->typeText("101020304");
    f->pressKey(13);
    EXPECT_EQ(g.value(3, col::Referencia), "CAJA");
    EXPECT_EQ(g.activeCol(), col::DH);
    f->typeText("H");
    f->pressKey(13);
    EXPECT_EQ(g.activeCol(), col::Monto);
    f->typeText("150");
    f->pressKey(13);
    EXPECT_EQ(g.maxRows(), 4);
    EXPECT_EQ(g.activeRow(), 4);
    EXPECT_EQ(g.activeCol(), col::Concepto);
    // The stored credit of 150 plus the 150 just typed: the total follows the typing with no
    // explicit recalculation.
    EXPECT_EQ(db::Currency::parse(f->FdblDCContabilidadHaber.value()), db::Currency::parse("300"));
}

// The opening and closing documents' dates by the fiscal year (2020) and the month it ends in.
TEST_P(Novedadesasientos, OpeningAndClosingDatesFollowTheFiscalYear) {
    documento("ASAPM");
    documento("ASCIM");
    struct Caso {
        const char* fin;
        const char* doc;
        const char* fecha;
        bool valida;
    };
    // The year end is month and day. With "1231" the year after fiscal 2020 runs from 01/01/2021
    // to 31/12/2021; with "0630" it runs from 01/07/2021 to 30/06/2022. The opening document takes
    // the first day and the closing one the last, so 30/06/2021 is one year too early.
    for (const Caso& c :
         {Caso{"1231", "ASAPM", "01/01/2021", true}, Caso{"1231", "ASAPM", "02/01/2021", false},
          Caso{"1231", "ASCIM", "31/12/2021", true}, Caso{"0630", "ASAPM", "01/07/2021", true},
          Caso{"0630", "ASAPM", "01/01/2021", false}, Caso{"0630", "ASCIM", "30/06/2022", true},
          Caso{"0630", "ASCIM", "30/06/2021", false}}) {
        SCOPED_TRACE(std::string(c.fin) + " " + c.doc + " " + c.fecha);
        admin->execute("UPDATE IEPARAMETROS SET PAR_CTB_FINEJERCICIO = ?", {Value(c.fin)});
        // The session keeps the parameters it loaded, so each new year end is loaded before the
        // form opens.
        treasury::IECargarParametros(**ana_);
        auto f = abrir(1);
        f->FmskFechaAsi.setText(c.fecha);
        f->FtxtDocumcontab.setText(c.doc);
        if (!c.valida) ana_->host.expectMessage("Fecha Invalida", ui::MsgResult::OK, "Mensaje de Validacion");
        EXPECT_EQ(f->ValidarCampo(7, &f->FtxtDocumcontab, "Documento Contable"), c.valida);
    }
}

}  // namespace

namespace {
using namespace asientosform;

// A date that is no date is refused once as the user leaves it: moving on again with the same text
// says nothing more (the user may fill the other fields first), a new text is checked again, and
// "Aceptar" still refuses the date, with nothing written.
TEST_P(Novedadesasientos, AWrongDateIsRefusedOnce) {
    auto f = abrir(1);
    const std::int64_t asientos = admin->scalar("SELECT COUNT(*) FROM IECTBASIENTO").toInt32();
    f->FmskFechaAsi.setFocus();
    f->FmskFechaAsi.setText("31/02/2024");
    ana_->host.expectMessage(ui::MsgIcon::Exclamation, "Fecha Invalida", ui::MsgResult::OK,
                             "Mensaje de Validacion");
    f->pressKey(9);
    EXPECT_EQ(f->activeControl(), &f->FmskFechaAsi);
    // Here the focus leaves the date with the same wrong text as before. The count of one message
    // shows that the form remembers the text it refused.
    f->FtxtDocumcontab.setFocus();
    f->pressKey(9);
    EXPECT_EQ(ana_->host.messages().size(), 1u);
    // Typed again wrong, it is refused again; then "Aceptar" refuses it.
    f->FmskFechaAsi.setFocus();
    f->FmskFechaAsi.setText("32/01/2024");
    ana_->host.expectMessage("Fecha Invalida", ui::MsgResult::OK, "Mensaje de Validacion");
    f->pressKey(9);
    f->FtxtDocumcontab.setFocus();
    ana_->host.expectMessage("Fecha Invalida", ui::MsgResult::OK, "Mensaje de Validacion");
    f->ScmdAceptar.setFocus();
    f->clickControl(f->ScmdAceptar);
    // One message for each of the two wrong texts on leaving the field, and one from "Aceptar",
    // which checks again even though that text was already refused.
    EXPECT_EQ(ana_->host.messages().size(), 3u);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(admin->scalar("SELECT COUNT(*) FROM IECTBASIENTO").toInt32(), asientos);
}

// Escape steps back a field; at the first there is none to step to, and with nothing typed it closes
// the entry (opened as the menu opens it).
TEST_P(Novedadesasientos, EscapeStepsBackAFieldAndAtTheFirstClosesTheEntry) {
    // It starts as false so that a form that never opens fails the test as well.
    bool cerrado = false;
    ana_->host.onModal("MFRMNovedadesasientos",
                       [&](ui::Form& f) { cerrado = prueba::EscapeCierraDesdeElPrimerCampo(f); });
    forms::Apertura a{**ana_, "MFRMNovedadesasientos"};
    a.propiedades = {{"Action", Value::byte(1)},
                     {"primeractivacion", Value(true)},
                     {"GS_Cla_ASE_SUCURSAL", Value(std::int16_t{1})},
                     {"GS_Cla_ASE_NUMEROASIENTOINT", Value("12")}};
    EXPECT_TRUE(forms::AbrirFormulario(a));
    EXPECT_TRUE(cerrado);
    EXPECT_EQ(ana_->host.pendingAnswers(), 0u);
}
}  // namespace
