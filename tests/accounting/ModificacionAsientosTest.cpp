// The automatic-entry modification headless on both engines: the entry-number refusals, the lock
// taken only after the checks (two stations), the opening from the journal-entry form, the locked
// stored-lines grid, the form check on the totals, the cell checks and the grid keys.
#include "accounting/entry_modification/MFRMModificacionAsientos.h"
#include "reports/MFRMCrystalReportViewer.h"
#include "tests/accounting/FormularioAsientos.h"

namespace {

using namespace asientosform;
using accounting::MFRMModificacionAsientos;
namespace colmod = accounting::colmod;

// 5.01.01.01.01 and 6.01.01.01.01: two free expense accounts beside the fixture's chart.
const std::string kGastos = "00005000010000100001000010000000000";
const std::string kFletes = "00006000010000100001000010000000000";

class ModificacionAsientos : public Novedadesasientos {
  protected:
    void SetUp() override {
        Novedadesasientos::SetUp();
        if (IsSkipped()) return;
        documento("FACVE");
        for (const auto& [cuenta, nombre] : {std::pair{kGastos, "GASTOS"}, std::pair{kFletes, "FLETES"}})
            admin->execute(
                "INSERT INTO IECTBPLANCUENTAS (CTA_CODIGOCUENTA, CTA_DENOMINACION, CTA_IMPUTCONTAB) "
                "VALUES (?, ?, 1)",
                {Value(cuenta), Value(nombre)});
        // The cash account is a bank account here: a line on it stays as stored.
        admin->execute(
            "INSERT INTO IEBANCOSCUENTA (BCT_CODIGOBANCO, BCT_CODIGOCTACTE, BCT_CUENTAFISICA, "
            "BCT_CLASECUENTA) VALUES (11, '123/4', ?, 1)",
            {Value(kCaja)});
        automatico(40, "FACVE", {{kCaja, "D", "150"}, {kVentas, "H", "100"}, {kGastos, "H", "50"}});
    }

    void automatico(std::int32_t numero, const std::string& doc, const std::vector<Linea>& lineas) {
        asiento(1, numero, doc, 1, lineas);
        admin->execute("UPDATE IECTBASIENTO SET ASE_TIPOCONCTACTE = 'FC' WHERE ASE_NUMEROASIENTOINT = ?",
                       {Value(numero)});
        admin->execute(
            "UPDATE IECTBASIENTODET SET ASD_CLAVELOGICAMODELO = 'IMPUTACIONES_GRAVADAS' "
            "WHERE ASD_NUMEROASIENTOINT = ?",
            {Value(numero)});
    }

    std::unique_ptr<MFRMModificacionAsientos> modificar(const std::string& numero = "40",
                                                        prueba::Estacion* e = nullptr) {
        auto f = std::make_unique<MFRMModificacionAsientos>(**(e ? e : ana_.get()));
        f->Action = 2;
        f->primeractivacion = true;
        f->GS_Cla_SUCURSAL = 1;
        f->GS_Cla_NUMEROASIENTOINT = numero;
        f->show();
        return f;
    }
    static db::Currency total(const ui::DecimalBox& b) {
        return db::Currency::parse(b.value()).value_or(db::Currency{});
    }
    static db::Currency pesos(const char* t) { return *db::Currency::parse(t); }
};

ORV_ON_BOTH_ENGINES(ModificacionAsientos);

TEST_P(ModificacionAsientos, EntriesThatMayNotBeModifiedAreRefusedAndNothingIsLocked) {
    struct Caso {
        const char* nombre;
        const char* cambio;  // on entry 41, a copy of entry 40
        const char* mensaje;
    };
    const Caso casos[] = {
        {"no entry", "DELETE FROM IECTBASIENTO WHERE ASE_NUMEROASIENTOINT = 41", "Asiento Inexistente"},
        {"manual", "UPDATE IECTBASIENTO SET ASE_TIPOASIENTO = 0 WHERE ASE_NUMEROASIENTOINT = 41",
         "Asiento Manual"},
        {"PO", "UPDATE IECTBASIENTO SET ASE_TIPOCONCTACTE = 'PO' WHERE ASE_NUMEROASIENTOINT = 41",
         "Tipo de Comprobante no permitido"},
        {"no voucher type",
         "UPDATE IECTBASIENTO SET ASE_TIPOCONCTACTE = NULL WHERE ASE_NUMEROASIENTOINT = 41",
         "Tipo de Comprobante no permitido"},
        {"deleted", "UPDATE IECTBASIENTO SET ASE_FECHABAJA = '2024-03-02' WHERE ASE_NUMEROASIENTOINT = 41",
         "Asiento Eliminado"},
        {"null deletion date", "UPDATE IECTBASIENTO SET ASE_FECHABAJA = NULL WHERE ASE_NUMEROASIENTOINT = 41",
         "Asiento Eliminado"},
        {"general journal", "UPDATE IECTBASIENTO SET ASE_SUBDIARIO = 0 WHERE ASE_NUMEROASIENTOINT = 41",
         "Asiento de Diario"},
        {"closing", "UPDATE IECTBASIENTO SET ASE_DOCCONTABLE = 'ASCIE' WHERE ASE_NUMEROASIENTOINT = 41",
         "Asiento de Cierre-Apertura"},
        {"opening", "UPDATE IECTBASIENTO SET ASE_DOCCONTABLE = 'ASAPE' WHERE ASE_NUMEROASIENTOINT = 41",
         "Asiento de Cierre-Apertura"},
        {"functional currency",
         "UPDATE IECTBASIENTODET SET ASD_CODIGOMONEDA = 2 WHERE ASD_NUMEROASIENTOINT = 41; "
         "UPDATE IECTBASIENTO SET ASE_IMPORTE = 0 WHERE ASE_NUMEROASIENTOINT = 41",
         "Tipo de Moneda Bimonetaria no permitido"},
        {"both currencies without option 140",
         "UPDATE IECTBASIENTODET SET ASD_CODIGOMONEDA = 2 WHERE ASD_NUMEROASIENTOINT = 41",
         "Tipo de Moneda Bimonetaria no permitido"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        admin->execute("DELETE FROM IECTBASIENTODET WHERE ASD_NUMEROASIENTOINT = 41");
        admin->execute("DELETE FROM IECTBASIENTO WHERE ASE_NUMEROASIENTOINT = 41");
        automatico(41, "FACVE", {{kVentas, "H", "100"}, {kGastos, "D", "100"}});
        std::string cambio = c.cambio;
        for (std::size_t p; (p = cambio.find("; ")) != std::string::npos; cambio.erase(0, p + 2))
            admin->execute(cambio.substr(0, p));
        admin->execute(cambio);
        ana_->host.expectMessage(c.mensaje, ui::MsgResult::OK, "Mensaje de Validacion");
        auto f = modificar("41");
        EXPECT_EQ(bloqueos(), 0);
        EXPECT_TRUE(f->ClaveBloqueo().empty());
        EXPECT_EQ(f->SsprDCContabilidad.value(1, col::Cuenta), "");
        EXPECT_EQ(f->SsprModDCContabilidad.value(1, col::Cuenta), "");
        EXPECT_EQ(f->FtxtDocumcontab.text(), "");
        EXPECT_EQ(total(f->FdblNueDCContabilidadHaber), db::Currency{});
        // Opened with a key, it can only be closed: there is nothing to save.
        EXPECT_EQ(f->activeControl(), &f->FintNroAsientoInt);
        EXPECT_EQ(total(f->FdblNueDCContabilidadDebe), db::Currency{});
        f->clickControl(f->ScmdCancelar);
        EXPECT_FALSE(f->isVisible());
        EXPECT_EQ(bloqueos(), 0);
    }
}

TEST_P(ModificacionAsientos, BothCurrenciesPassOnlyWithTheFunctionalCurrencyOption) {
    admin->execute("UPDATE IECTBASIENTODET SET ASD_CODIGOMONEDA = 2 WHERE ASD_NUMEROASIENTOINT = 40");
    prueba::opcion(*admin, 1, 140, "2");
    auto f = modificar();
    EXPECT_EQ(f->ModoMoneda(), 3);
    EXPECT_FALSE(f->ClaveBloqueo().empty());
}

TEST_P(ModificacionAsientos, AnEntryOnTheLastClosingDateIsRefusedAndTheDayAfterPasses) {
    documento("ASCIM");
    asiento(1, 50, "ASCIM", 0, {{kVentas, "D", "1"}});
    admin->execute("UPDATE IECTBASIENTO SET ASE_FECHA = '2024-03-01' WHERE ASE_NUMEROASIENTOINT = 50");
    ana_->host.expectMessage("Cierre de Ejercicio Posterior", ui::MsgResult::OK);
    auto f = modificar();
    EXPECT_EQ(bloqueos(), 0);
    f->clickControl(f->ScmdCancelar);
    admin->execute("UPDATE IECTBASIENTO SET ASE_FECHA = '2024-02-29' WHERE ASE_NUMEROASIENTOINT = 50");
    auto g = modificar();
    EXPECT_EQ(bloqueos(), 1);
}

TEST_P(ModificacionAsientos, TheLockIsTakenAfterTheChecksAndARefusedLockKeepsNoKey) {
    auto f = modificar();
    EXPECT_EQ(f->ClaveBloqueo(), "000010000000040");
    EXPECT_EQ(admin->scalar("SELECT BLO_CLAVE FROM IEBLOQUEOS").toText(), "000010000000040");
    // A second station is refused by the lock dialog and keeps nothing.
    auto beto = estacion("BETO", "PC-BETO");
    preparar(**beto);
    forms::Libreria libreria(beto->host);
    beto->host.respuestaBloqueo = ui::MsgResult::Cancel;
    auto g = modificar("40", beto.get());
    EXPECT_TRUE(g->ClaveBloqueo().empty());
    EXPECT_EQ(g->SsprDCContabilidad.value(1, col::Cuenta), "");
    EXPECT_EQ(bloqueos(), 1);
    EXPECT_EQ(admin->scalar("SELECT BLO_USUARIO FROM IEBLOQUEOS").toText(), "ANA");
    // Once released, leaving the number field again takes it.
    f->clickControl(f->ScmdCancelar);
    EXPECT_EQ(bloqueos(), 0);
    ASSERT_EQ(g->activeControl(), &g->FintNroAsientoInt);
    g->FintUenAsiento.setFocus();
    EXPECT_EQ(g->ClaveBloqueo(), "000010000000040");
    EXPECT_EQ(g->SsprModDCContabilidad.value(1, col::Referencia), "VENTAS");
    g->clickControl(g->ScmdCancelar);
    EXPECT_EQ(bloqueos(), 0);
    for (const std::string& m : beto->host.failures()) ADD_FAILURE() << m;
}

TEST_P(ModificacionAsientos, TheJournalEntryFormOpensItOnAnAutomaticEntry) {
    prueba::opcion(*admin, 1, 60, "1");
    admin->execute(
        "INSERT INTO IEOPERADORES (OPE_SUCURSAL, OPE_GRUPO, OPE_CODIGO, OPE_SUPERVISOR) VALUES (1, 1, 1, 1)");
    ana_->s->GLO_OperadorGrupo = 1;
    ana_->s->GLO_OperadorCodigo = 1;
    bool visto = false;
    ana_->host.onModal("MFRMModificacionAsientos", [&](ui::Form& form) {
        auto& f = dynamic_cast<MFRMModificacionAsientos&>(form);
        visto = true;
        EXPECT_EQ(f.caption(), "Modificación de Asientos Automáticos");
        EXPECT_EQ(f.FtxtDocumcontab.text(), "FACVE");
        EXPECT_EQ(bloqueos(), 1);
        ui::Grid& o = f.SsprDCContabilidad;
        ASSERT_EQ(o.maxRows(), 3);
        for (int c = 1; c <= o.maxCols(); ++c) EXPECT_TRUE(o.locked(2, c)) << c;
        EXPECT_EQ(o.value(1, col::FilaAutomatica), "A");  // the bank line stays
        EXPECT_EQ(o.value(2, col::FilaAutomatica), "");
        // The stored lines' keys only move the cursor.
        int tecla = 13;
        f.SsprDCContabilidad_ProcesarTecla(2, col::Concepto, tecla);
        EXPECT_EQ(o.activeCol(), col::Cuenta);
        tecla = 46;
        f.SsprDCContabilidad_ProcesarTecla(2, col::Cuenta, tecla);
        EXPECT_EQ(o.maxRows(), 3);
        ui::Grid& m = f.SsprModDCContabilidad;
        ASSERT_EQ(m.maxRows(), 3);  // the two free lines and the entry row
        EXPECT_EQ(m.value(1, col::Referencia), "VENTAS");
        EXPECT_EQ(m.value(2, colmod::ClaveLogica), "IMPUTACIONES_GRAVADAS");
        EXPECT_EQ(total(f.FdblNueDCContabilidadHaber), pesos("150"));
        EXPECT_EQ(f.activeControl(), &m);
        f.clickControl(f.ScmdCancelar);
    });
    auto e = abrir(4, 1, "40");
    e->clickControl(e->ScmdModificar);
    EXPECT_TRUE(visto);
    EXPECT_EQ(bloqueos(), 0);
}

TEST_P(ModificacionAsientos, TheModifiedLinesMustKeepTheirTotals) {
    auto f = modificar();
    ui::Grid& m = f->SsprModDCContabilidad;
    auto totales = [&](const char* ventas, const char* gastos) {
        m.setValue(1, col::Monto, ventas);
        m.setValue(2, col::Monto, gastos);
        f->MFRMModificacionAsientosLlenarCampo(18);
        f->ScmdAceptar.setFocus();
        return f->MFRMModificacionAsientosValidarForm();
    };
    EXPECT_TRUE(totales("80", "70"));
    ana_->host.expectMessage("El Total Debe distinto al Haber", ui::MsgResult::OK);
    EXPECT_FALSE(totales("80", "70.01"));
    // The check runs only when "Aceptar" is the control that asks.
    m.setFocus();
    EXPECT_FALSE(f->MFRMModificacionAsientosValidarForm());
}

TEST_P(ModificacionAsientos, ListarPrintsTheStoredEntryNotTheEditedLines) {
    auto f = modificar();
    f->SsprModDCContabilidad.setValue(1, col::Monto, "99");
    std::vector<std::string> haberes;
    ana_->host.onModal("MFRMCrystalReportViewer", [&](ui::Form& v) {
        db::RecordSet rs = admin->query(
            "SELECT LAD_HABER FROM LST_ASIENTOSDET WHERE LAD_HABER IS NOT NULL ORDER BY LAD_NROSECUENCIA");
        for (; !rs.eof(); rs.moveNext()) haberes.push_back(rs[0].toText());
        v.clickControl(dynamic_cast<reports::MFRMCrystalReportViewer&>(v).SCMDSalir);
    });
    f->clickControl(f->ScmdListar);
    EXPECT_EQ(haberes, (std::vector<std::string>{"100.00", "50.00"}));
    EXPECT_EQ(bloqueos(), 1);  // only the entry's own lock is left
}

TEST_P(ModificacionAsientos, AddedLinesTakeTheCommonLogicalKey) {
    auto f = modificar();
    ui::Grid& m = f->SsprModDCContabilidad;
    m.setValue(2, col::Monto, "30");
    m.setValue(3, col::Cuenta, "601010101");
    m.setValue(3, col::DH, "H");
    m.setValue(3, col::Monto, "20");
    m.setMaxRows(4);
    f->MFRMModificacionAsientosLlenarCampo(18);
    f->ScmdAceptar.setFocus();
    EXPECT_TRUE(f->MFRMModificacionAsientosValidarForm());
    EXPECT_EQ(m.value(3, colmod::ClaveLogica), "IMPUTACIONES_GRAVADAS");
    // Two different keys leave nothing to share.
    m.setValue(2, colmod::ClaveLogica, "IMPUTACIONES_NO_GRAVADAS");
    m.setValue(3, colmod::ClaveLogica, "");
    ana_->host.expectMessage("Clave Lógica de Asiento Inexistente", ui::MsgResult::OK);
    EXPECT_FALSE(f->MFRMModificacionAsientosValidarForm());
}

TEST_P(ModificacionAsientos, CellChecks) {
    admin->execute("UPDATE IECTBPLANCUENTAS SET CTA_IMPUTCONTAB = 0 WHERE CTA_CODIGOCUENTA = ?",
                   {Value(kFletes)});
    auto f = modificar();
    ui::Grid& m = f->SsprModDCContabilidad;
    struct Caso {
        int columna;
        const char* valor;
        const char* mensaje;  // "" accepted
    };
    const Caso casos[] = {
        {col::Cuenta, "101020304", "Cuenta Contable Bancaria"},
        {col::Cuenta, "909090909", "Cuenta Contable Inexistente"},
        {col::Cuenta, "601010101", "Cuenta Contable no Imputable"},
        {col::Cuenta, "", "El dato CUENTA es obligatorio."},
        {col::Cuenta, "501010101", ""},
        {col::DH, "X", "Afectacion debe ser D o H"},
        {col::DH, "", "El dato AFECTACION es obligatorio."},
        {col::DH, "h", ""},
        {col::Monto, "0.00", "El dato MONTO PESOS es obligatorio."},
        {col::Monto, "", "El dato MONTO PESOS es obligatorio."},
        {col::Monto, "12.5", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.valor) + " in " + std::to_string(c.columna));
        m.setValue(1, c.columna, c.valor);
        if (*c.mensaje) ana_->host.expectMessage(c.mensaje, ui::MsgResult::OK, "Mensaje de Validacion");
        EXPECT_EQ(f->SsprModDCContabilidad_ValidarCelda(1, c.columna), !*c.mensaje);
    }
    EXPECT_EQ(m.value(1, col::DH), "H");  // taken in upper case
    // A check that cannot be made refuses the cell.
    admin->execute("DROP TABLE IECTBPLANCUENTAS");
    m.setValue(1, col::Cuenta, "501010101");
    ana_->host.expectMessage("Numero: ", ui::MsgResult::OK, "Mensaje de Error");
    EXPECT_FALSE(f->SsprModDCContabilidad_ValidarCelda(1, col::Cuenta));
}

// With option 47 a current-account line offered for regrouping keeps its side and needs a
// current-account control account.
TEST_P(ModificacionAsientos, ACurrentAccountRowNeedsAControlAccount) {
    auto f = modificar();
    ui::Grid& m = f->SsprModDCContabilidad;
    m.setValue(1, col::FilaAutomatica, "C");
    m.setValue(1, col::AfPermitida, "H");
    m.setValue(1, col::Cuenta, "501010101");
    EXPECT_TRUE(f->SsprModDCContabilidad_ValidarCelda(1, col::Cuenta));  // the option is off: a plain row
    EXPECT_EQ(m.value(1, col::AfPermitida), "");
    prueba::opcion(*admin, 1, 47, "1");
    m.setValue(1, col::AfPermitida, "H");
    ana_->host.expectMessage("Cuenta Contable Cuenta Corriente", ui::MsgResult::OK);
    EXPECT_FALSE(f->SsprModDCContabilidad_ValidarCelda(1, col::Cuenta));
    EXPECT_EQ(m.value(1, col::AfPermitida), "H");
}

// A regularisation document: its lines take bank accounts (a closing entry itself is refused whole).
TEST_P(ModificacionAsientos, ClosingDocumentsTakeBankAccounts) {
    documento("REEGM");
    automatico(42, "REEGM", {{kVentas, "H", "100"}, {kGastos, "D", "100"}});
    auto f = modificar("42");
    f->SsprModDCContabilidad.setValue(1, col::Cuenta, "101020304");
    EXPECT_TRUE(f->SsprModDCContabilidad_ValidarCelda(1, col::Cuenta));
}

TEST_P(ModificacionAsientos, TheEntryGridFollowsTheRepetitionRule) {
    struct Caso {
        int regla;
        int columna;
        bool aceptada;
    };
    for (const Caso& c : {Caso{0, col::Cuenta, false}, Caso{1, col::Cuenta, true}, Caso{1, col::DH, false},
                          Caso{2, col::DH, true}}) {
        SCOPED_TRACE(std::to_string(c.regla) + " " + std::to_string(c.columna));
        admin->execute("UPDATE IECTBDOCCONTABLES SET CTD_CTB_TE_REPCUENTAS = ?",
                       {Value(std::int16_t(c.regla))});
        auto f = modificar();
        ui::Grid& o = f->SsprDCContabilidad;
        o.setValue(3, col::Cuenta, "401010101");
        o.setValue(3, col::DH, "H");
        if (!c.aceptada) ana_->host.expectMessage("Columna Duplicada", ui::MsgResult::OK);
        EXPECT_EQ(f->SsprDCContabilidad_ValidarCelda(3, c.columna), c.aceptada);
    }
}

TEST_P(ModificacionAsientos, EnterMovesOnAndAppendsARowWithTheDocumentsLocks) {
    admin->execute("UPDATE IECTBDOCCONTABLES SET CTD_CTB_TE_GRUPOS = 0");
    auto f = modificar();
    ui::Grid& m = f->SsprModDCContabilidad;
    m.setMaxRows(2);  // the last line is the last row
    int tecla = 13;
    f->SsprModDCContabilidad_ProcesarTecla(1, col::Cuenta, tecla, true);
    EXPECT_EQ(m.activeCol(), col::DH);
    f->SsprModDCContabilidad_ProcesarTecla(1, col::DH, tecla = 13, true);
    EXPECT_EQ(m.activeCol(), col::Monto);
    f->SsprModDCContabilidad_ProcesarTecla(2, col::Monto, tecla = 13, true);
    ASSERT_EQ(m.maxRows(), 3);
    EXPECT_EQ(m.activeRow(), 3);
    EXPECT_TRUE(m.locked(3, col::Concepto));
    EXPECT_TRUE(m.locked(3, col::BotonConcepto));
    EXPECT_FALSE(m.locked(3, col::Cuenta));
    // Left from the first column of an empty last row goes back without a check.
    f->SsprModDCContabilidad_ProcesarTecla(3, col::Concepto, tecla = 37, true);
    EXPECT_EQ(m.activeRow(), 2);
    EXPECT_EQ(m.activeCol(), col::Monto);
}

TEST_P(ModificacionAsientos, DeleteAsksRefusesFixedRowsAndKeepsTheTotals) {
    automatico(43, "FACVE",
               {{kVentas, "H", "100"}, {kGastos, "H", "50"}, {kFletes, "H", "25"}, {kCaja, "D", "175"}});
    auto f = modificar("43");
    ui::Grid& m = f->SsprModDCContabilidad;
    ASSERT_EQ(m.maxRows(), 4);
    forms::BloquearCeldas(*f, m, 3, col::DH, 3, col::DH);
    int tecla = 46;
    // No marked row: nothing.
    f->SsprModDCContabilidad_ProcesarTecla(1, col::Cuenta, tecla, true);
    EXPECT_EQ(m.maxRows(), 4);
    m.setValue(1, col::FilaObligatoria, "O");
    f->SsprModDCContabilidad_AlternarMarcaFila(1);
    ana_->host.expectMessage("La Fila no puede ser Borrada", ui::MsgResult::OK);
    f->SsprModDCContabilidad_ProcesarTecla(1, col::Cuenta, tecla = 46, true);
    EXPECT_EQ(m.maxRows(), 4);
    f->SsprModDCContabilidad_AlternarMarcaFila(2);
    ana_->host.expectMessage("Está a punto de Eliminar la Fila Número 2", ui::MsgResult::OK,
                             "Desea realmente Eliminar el Movimiento Contable ?");
    f->SsprModDCContabilidad_ProcesarTecla(2, col::Cuenta, tecla = 46, true);
    ASSERT_EQ(m.maxRows(), 3);
    EXPECT_EQ(m.value(2, col::Referencia), "FLETES");
    EXPECT_TRUE(m.locked(2, col::DH));  // the lock moved up with its row
    EXPECT_EQ(total(f->FdblModDCContabilidadHaber), pesos("125"));
}

TEST_P(ModificacionAsientos, DeletingTheOnlyRowOfAGridThatTakesNoRowsKeepsTheFocus) {
    admin->execute("UPDATE IECTBDOCCONTABLES SET CTD_CTB_TE_AGREGARFILAS = 0");
    auto f = modificar();
    ui::Grid& m = f->SsprModDCContabilidad;
    m.setMaxRows(1);
    f->SsprModDCContabilidad_AlternarMarcaFila(1);
    ana_->host.expectMessage("Está a punto de Eliminar la Fila Número 1", ui::MsgResult::OK);
    int tecla = 46;
    f->SsprModDCContabilidad_ProcesarTecla(1, col::Cuenta, tecla, true);
    EXPECT_EQ(m.maxRows(), 0);
    EXPECT_EQ(f->activeControl(), &m);
    EXPECT_EQ(total(f->FdblModDCContabilidadHaber), db::Currency{});
}

TEST_P(ModificacionAsientos, AnEntryOfAVatPeriodChangesOnlyConceptsAndAccounts) {
    admin->execute("UPDATE IECTBASIENTO SET ASE_ANIOMESIVA = '202403' WHERE ASE_NUMEROASIENTOINT = 40");
    auto f = modificar();
    ui::Grid& m = f->SsprModDCContabilidad;
    ASSERT_EQ(m.maxRows(), 2);  // no entry row
    EXPECT_TRUE(m.locked(1, col::Monto));
    EXPECT_FALSE(m.locked(1, col::Cuenta));
    int tecla = 13;
    f->SsprModDCContabilidad_ProcesarTecla(2, col::Monto, tecla, true);
    EXPECT_EQ(m.maxRows(), 2);
    f->SsprModDCContabilidad_AlternarMarcaFila(1);
    EXPECT_LE(f->TablaModificable().FilaMarcada, 0);
}

// On a regularisation document, whose lines keep their bank mark.
TEST_P(ModificacionAsientos, ABankLineOpensTheBankVoucherOnEnter) {
    documento("REEGM");
    automatico(42, "REEGM", {{kVentas, "H", "100"}, {kGastos, "D", "100"}});
    std::vector<int> modos;
    std::string nuevaFecha;
    prueba::AperturaSustituta dialogo("MFRMCompBancario", [&](forms::Apertura& a) {
        modos.push_back(a.propiedad("Action").toInt32());
        for (const auto& [nombre, valor] : a.propiedades) a.resultado[nombre] = valor;
        a.resultado["codigomonedabancaria"] = Value(std::int16_t{2});
        if (!nuevaFecha.empty()) a.resultado["fechamov"] = Value(nuevaFecha);
    });
    auto enter = [&](MFRMModificacionAsientos& f) {
        f.SsprModDCContabilidad.setValue(1, col::Bancaria, "B");
        int tecla = 13;
        f.SsprModDCContabilidad_ProcesarTecla(1, col::Monto, tecla, true);
    };
    auto f = modificar("42");
    ui::Grid& m = f->SsprModDCContabilidad;
    enter(*f);
    EXPECT_EQ(m.value(1, col::CodigoMoneda), "");  // only the currency changed
    nuevaFecha = "20240305";
    enter(*f);
    EXPECT_EQ(m.value(1, col::BanFechaMov), "20240305");
    EXPECT_EQ(m.value(1, col::CodigoMoneda), "2");
    EXPECT_EQ(modos, (std::vector<int>{2, 2}));
    f->clickControl(f->ScmdCancelar);
    admin->execute("UPDATE IECTBDOCCONTABLES SET CTD_CTB_TE_CONCILBANC = 0");
    auto g = modificar("42");
    enter(*g);
    EXPECT_EQ(modos.size(), 2u);
}

}  // namespace
