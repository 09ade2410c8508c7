// The accounting grid of the received-voucher form: its set-up for an accounting document, the cells
// of stored lines, the concept and account lookups, row completion and the subtotals.
#include "forms/Aperturas.h"
#include "forms/DefinicionTabla.h"
#include "tests/support/Aperturas.h"
#include "tests/support/FilasContables.h"
#include "tests/vouchers/received/FacturaVarios.h"

#include <functional>
#include <map>

namespace facturavariostest {
namespace {

// Stored accounts are seven groups of five digits, 35 characters: 00005 00001 00002 00003 00004
// and two groups of zeros. The grid shows this one as "501020304", the first group unpadded and
// the next ones as two digits, without the trailing zero groups.
constexpr const char* kGastos = "00005000010000200003000040000000000";  // 5.01.02.03.04
constexpr const char* kBanco = "00001000010000100001000010000000000";   // 1.01.01.01.01, not cash-imputable

// Fixture for the grid tests. It adds concepts, accounts and accounting documents to the base
// fixture's data and replaces the two lookup forms with handlers. A test first sets what the
// lookup will answer, then clicks a grid button; the handler keeps the properties the form passed,
// so the test can check them afterwards.
class GrillaFacturaVarios : public FacturaVarios {
  protected:
    void SetUp() override {
        FacturaVarios::SetUp();
        // A skip inside the base set-up returns only from that function, so it has to be tested
        // here too; otherwise the inserts below would run for a test that was skipped.
        if (IsSkipped()) return;
        // Groups 3 and 5 are the ones listed for DCFAC further down; group 8 is in no list and
        // serves the refusal. Code 12345 is there to show a concept code longer than two digits.
        admin->execute(
            "INSERT INTO IECONCONTABLES (CCT_SUCURSAL, CCT_GRUPOCONTABLE, CCT_CODIGO, CCT_DENOMINACION) "
            "VALUES "
            "(1, 3, 12, 'FLETES CORTOS'), (1, 5, 7, 'HONORARIOS'), (1, 8, 1, 'RESERVADO'), (1, 3, 12345, "
            "'FLETES LARGOS')");
        // Both accounts take accounting entries, but the bank's CTA_IMPUTCAJA is 0. That flag is
        // the single difference in their settings, so a refusal of kBanco comes from it.
        admin->execute(
            "INSERT INTO IECTBPLANCUENTAS (CTA_CODIGOCUENTA, CTA_DENOMINACION, CTA_IMPUTCONTAB, "
            "CTA_IMPUTCAJA) "
            "VALUES (?, 'GASTOS VARIOS', 1, 1), (?, 'BANCO NACION', 1, 0)",
            {Value(kGastos), Value(kBanco)});
        // "DCFAC" names the groups it takes: 3 only on the credit side, 5 on either; "DCNUL" every
        // flag null and no list; "DCCER" neither typed concepts nor typed accounts.
        admin->execute(
            "INSERT INTO IECTBDOCCONTABLES (CTD_SUCURSAL, CTD_DOCCONTABLE, CTD_DENOMINACION, "
            "CTD_CTB_TE_GRUPOS, "
            "CTD_CTB_TE_CUENTAS) VALUES (1, 'DCFAC', 'Facturas', 1, 1), (1, 'DCNUL', 'Sin reglas', NULL, "
            "NULL), "
            "(1, 'DCCER', 'Automatico', 0, 0), (1, 'DCSIN', 'Sin cuentas', 1, 0)");
        // DCFAC and DCSIN get the same two group rows, hence the document bound twice per insert.
        // Group 3 has column 'H' and use type 1, and its concepts come with side H and the
        // mandatory mark "O"; group 5 has a null column and leaves the side open. DCNUL and DCCER
        // get no list.
        for (const char* doc : {"DCFAC", "DCSIN"})
            admin->execute(
                "INSERT INTO IECTBDOCCONTABLESGRU (CTG_SUCURSAL, CTG_DOCCONTABLE, CTG_TABLACONTABLE, "
                "CTG_GRUPOCONCEPTOS, CTG_COLUMNA, CTG_TIPOUSO) VALUES (1, ?, 1, 3, 'H', 1), (1, ?, 1, 5, "
                "NULL, 0)",
                {Value(doc), Value(doc)});
        // The handler reads eleccion_ when the lookup opens, not when it is registered, so a test
        // can change the answer between two clicks. It captures this, which ties the registration
        // to the life of the fixture.
        forms::Aperturas::global().Registrar("MFRMAyuConContables", [this](forms::Apertura& a) {
            pedido_ = a.propiedades;
            a.resultado = eleccion_;
        });
        forms::Aperturas::global().Registrar("MFRMAyuPlanCuentas", [this](forms::Apertura& a) {
            pedido_ = a.propiedades;
            a.resultado = eleccion_;
        });
    }
    void TearDown() override {
        // The registry is global and the handlers point into this fixture, so they have to go
        // before the object does. GoogleTest calls TearDown after a skipped SetUp as well.
        forms::Aperturas::global().Quitar("MFRMAyuConContables");
        forms::Aperturas::global().Quitar("MFRMAyuPlanCuentas");
        FacturaVarios::TearDown();
    }

    // A new voucher whose voucher code brought the accounting document `doc`.
    std::unique_ptr<MFRMFacturaVarios> nuevo(const std::string& doc = "DCFAC") {
        auto f = abrir(1);
        // The beneficiary kind counts as chosen: leaving it for the grid changes nothing.
        f->FacturaaAnterior = vouchers::facturaa::Proveedores;
        // A code that is not in the table, such as "NOHAY", leaves an empty record set here. That
        // is how the tests get a voucher without an accounting document.
        f->PR_DocContable = s().conexion->query(
            "SELECT * FROM IECTBDOCCONTABLES WHERE CTD_SUCURSAL = 1 AND CTD_DOCCONTABLE = ?", {Value(doc)});
        // Has to follow the document's assignment: enabling the body sets up row 1, and its
        // concept and account locks follow the flags of PR_DocContable.
        f->HabilitarCuerpo();
        return f;
    }

    // What the next lookup chooses: a concept, an account, or nothing (cancelled).
    void eligeConcepto(int grupo, int codigo) {
        // A positive selfila stands for a chosen row, and the other entries are that row's key
        // under its column names. The answer stays in force for later clicks until another one
        // replaces it.
        eleccion_ = {{"selfila", Value(std::int32_t{1})},
                     {"CCT_GRUPOCONTABLE", Value(std::int16_t(grupo))},
                     {"CCT_CODIGO", Value(std::int32_t(codigo))}};
    }
    void eligeCuenta(const char* cuenta) {
        eleccion_ = {{"selfila", Value(std::int32_t{1})}, {"CTA_CODIGOCUENTA", Value(cuenta)}};
    }
    // With selfila at -1 the answer carries no key at all, so a form that read on regardless would
    // find no concept or account.
    void cancela() { eleccion_ = {{"selfila", Value(std::int32_t{-1})}}; }

    Value pedido(const std::string& nombre) const {
        for (const auto& [n, v] : pedido_)
            if (n == nombre) return v;
        // A property the form never passed gives an empty Value instead of a failure here; it is
        // the caller's comparison that has to notice it.
        return {};
    }

    static db::Currency monto(const std::string& t) {
        // Text that does not parse counts as zero. Comparing amounts rather than texts lets "150"
        // equal "150.00", but it cannot tell an unreadable cell from a zero one; where that
        // matters the tests compare the cell's raw text.
        return db::Currency::parse(t).value_or(db::Currency{});
    }

    std::map<std::string, Value, std::less<>> eleccion_;
    // Holds the properties of the latest lookup only, since each opening overwrites them. Check
    // them before the next click.
    std::vector<forms::PropiedadApertura> pedido_;
};

bool bloqueada(MFRMFacturaVarios& f, int fila, int columna) {
    return f.SsprDCContabilidad.locked(fila, columna);
}

TEST_P(GrillaFacturaVarios, TheDefinitionOpensOnlyTheFiveEntryColumns) {
    auto f = nuevo();
    forms::DefinicionTabla& t = f->Tabla();
    ASSERT_EQ(t.CantidadColumnas(), colfv::Cantidad);
    // Grid columns count from 1. The loop runs over the whole definition, so a column added later
    // fails here unless it is closed to entry or joins the list of open ones.
    for (int c = 1; c <= colfv::Cantidad; ++c) {
        const bool editable = c == colfv::Concepto || c == colfv::Cuenta || c == colfv::DH ||
                              c == colfv::Monto || c == colfv::PorcIva;
        EXPECT_EQ(t.Columna(c).Editable, editable) << "column " << c;
    }
    EXPECT_EQ(t.Columna(colfv::DH).Titulo, "Afectacion");
    EXPECT_EQ(t.Columna(colfv::Monto).Titulo, "Monto Pesos");
    EXPECT_FALSE(t.Columna(colfv::DH).RecordarAlIngresar);
    // The allowed side is kept in a hidden column of the row itself: the concept lookup fills it
    // and the check of the side reads it.
    EXPECT_TRUE(f->SsprDCContabilidad.colHidden(colfv::AfPermitida));
    EXPECT_FALSE(f->SsprDCContabilidad.colHidden(colfv::Distribucion));
}

// Row 1 of a new voucher by the document's flags; a null flag allows.
TEST_P(GrillaFacturaVarios, TheDocumentsFlagsLockConceptAndAccountOfTheFirstRow) {
    struct Caso {
        const char* doc;
        bool concepto, cuenta;
    };
    // DCSIN has its concept flag at 1 and its account flag at 0, so only the account pair is
    // locked. NOHAY has no document row and locks nothing; entering a concept or account there is
    // refused later, by the cell check.
    for (const Caso& c : {Caso{"DCCER", true, true}, Caso{"DCNUL", false, false}, Caso{"DCSIN", false, true},
                          Caso{"NOHAY", false, false}}) {
        SCOPED_TRACE(c.doc);
        auto f = nuevo(c.doc);
        EXPECT_EQ(bloqueada(*f, 1, colfv::Concepto), c.concepto);
        // The lookup button is locked along with its cell; otherwise a click could still bring a
        // value into a cell closed to typing.
        EXPECT_EQ(bloqueada(*f, 1, colfv::BotonConcepto), c.concepto);
        EXPECT_EQ(bloqueada(*f, 1, colfv::Cuenta), c.cuenta);
        EXPECT_EQ(bloqueada(*f, 1, colfv::BotonCuenta), c.cuenta);
        for (int col : {colfv::DH, colfv::Monto, colfv::PorcIva}) EXPECT_FALSE(bloqueada(*f, 1, col));
        // Every case opens a form of its own, so this one is left through its exit button before
        // the next opens.
        f->clickControl(f->ScmdSalir);
    }
}

TEST_P(GrillaFacturaVarios, TheBodyStartsOverWithOneEmptyRowAndZeroTotals) {
    auto f = nuevo();
    ui::Grid& g = f->SsprDCContabilidad;
    // The form is dirtied first: extra rows, an amount, totals, and enabled states opposite to the
    // expected ones. Without that the checks would also pass if HabilitarCuerpo did nothing the
    // second time, because nuevo() has already called it once.
    g.setMaxRows(3);
    g.setValue(2, colfv::Monto, "500");
    f->FdblSubtotal.setValue("500");
    f->FdblTotalesGenNeto.setValue("605");
    f->Fdblimpuestos.setEnabled(true);
    f->Fdbliva.setEnabled(false);
    f->HabilitarCuerpo();
    EXPECT_EQ(g.maxRows(), 1);
    EXPECT_EQ(g.dataRowCnt(), 0);
    for (ui::DecimalBox* d : {&f->FdblSubtotal, &f->fdblnogravado, &f->Fdblivacalculo, &f->Fdbliva,
                              &f->Fdblivarni, &f->Fdblivapercep, &f->Fdblimpuestos, &f->Fdblingbrutos,
                              &f->FdblTotalesGenNeto, &f->FdblTotalesGenNetoMoneda})
        EXPECT_EQ(monto(d->value()), db::Currency{}) << d->name();
    // The taxes box ends up disabled while the other four boxes checked below end up open. Both
    // directions were reversed above, so each state has to be set explicitly.
    EXPECT_FALSE(f->Fdblimpuestos.enabled());
    for (ui::DecimalBox* d : {&f->Fdbliva, &f->Fdblivarni, &f->Fdblivapercep, &f->Fdblingbrutos})
        EXPECT_TRUE(d->enabled()) << d->name();
    EXPECT_EQ(f->FSPRPercepciones.maxRows(), 0);
}

// How a stored line's key shows as concept or account, with the name it brings.
TEST_P(GrillaFacturaVarios, AStoredLineShowsItsKeyOnlyWhenWellFormed) {
    struct Caso {
        const char* clase;
        const char* clave;
        const char* concepto;
        const char* cuenta;
        const char* referencia;
    };
    // A concept key is 15 digits, five for the group and ten for the code: 00003 0000000012 shows
    // as "0312", a two-digit group followed by the unpadded code. Keys of 14 or 16 characters, or
    // with a letter, show nothing. An account key needs 35 digits, so 34, or a final X, show
    // nothing either. The last case is a well-formed account key under the concept class: the
    // class decides how a key is read, not its length.
    const Caso casos[] = {
        {"CT", "000030000000012", "0312", "", "FLETES CORTOS"},
        {"CT", "000030000012345", "0312345", "", "FLETES LARGOS"},
        {"CT", "00003000000012", "", "", ""},
        {"CT", "0000300000000012", "", "", ""},
        {"CT", "00003000A000012", "", "", ""},
        {"CB", kGastos, "", "501020304", "GASTOS VARIOS"},
        {"CB", "0000500001000020000300004000000000", "", "", ""},
        {"CB", "0000500001000020000300004000000000X", "", "", ""},
        {"CT", kGastos, "", "", ""},
    };
    int n = 0;
    // The counter numbers the lines from 1 as it inserts them, and ends as the number of rows the
    // grid will need.
    for (const Caso& c : casos)
        admin->execute(
            "INSERT INTO IETERCEROSCOMIMP (TCD_SUCURSAL, TCD_IDCOMPROBANTE, TCD_GRUPOLINEA, "
            "TCD_CTB_CONCEPTOCTACTE, "
            "TCD_CLAVEMOVIMIENTO, TCD_PORCIVA, TCD_TOTALMONEDA, TCD_TOTALLOCAL) VALUES (1, 40, ?, ?, ?, 21, "
            "100, 100)",
            {Value(std::int32_t(++n)), Value(c.clase), Value(c.clave)});
    auto f = nuevo();
    // Ordering by the line number keeps the record set in step with the array of cases; the loop
    // below walks both together.
    db::RecordSet lineas = s().conexion->query(
        "SELECT * FROM IETERCEROSCOMIMP WHERE TCD_SUCURSAL = 1 AND TCD_IDCOMPROBANTE = 40 ORDER BY "
        "TCD_GRUPOLINEA");
    ui::Grid& g = f->SsprDCContabilidad;
    g.setMaxRows(n);
    int fila = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.clase) + " " + c.clave);
        ASSERT_FALSE(lineas.eof());
        // The row is filled from the record the set stands on. Moving to the next record is the
        // caller's job, done at the end of the loop.
        f->SsprDCContabilidad_LlenarFila(++fila, &lineas);
        EXPECT_EQ(g.value(fila, colfv::Concepto), c.concepto);
        EXPECT_EQ(g.value(fila, colfv::Cuenta), c.cuenta);
        EXPECT_EQ(g.value(fila, colfv::Referencia), c.referencia);
        // The raw key and class are kept even when the key is malformed and the visible cells stay
        // blank, so the stored content is still in the row.
        EXPECT_EQ(g.value(fila, colfv::BanClaveComp), c.clave);
        EXPECT_EQ(g.value(fila, colfv::BanCodComp), c.clase);
        // The line has no bank voucher type: not a bank line.
        EXPECT_EQ(g.value(fila, colfv::Bancaria), "");
        lineas.moveNext();
    }
    // Finding the names must not leave a concept or account record set behind in the form's own
    // fields.
    EXPECT_FALSE(f->PR_ConContable);
    EXPECT_FALSE(f->PR_PlanCuentas);
}

// The side by the voucher's class and the line's sign; amounts always positive.
TEST_P(GrillaFacturaVarios, AStoredLineTakesItsSideFromTheClassAndTheSign) {
    // The line is negative in both currencies, -75 and -150, so the sides expected below are those
    // of a negative amount. The null VAT rate has to show as zero.
    admin->execute(
        "INSERT INTO IETERCEROSCOMIMP (TCD_SUCURSAL, TCD_IDCOMPROBANTE, TCD_GRUPOLINEA, "
        "TCD_CTB_TIPOCONCTACTE, "
        "TCD_CTB_CONCEPTOCTACTE, TCD_PORCIVA, TCD_TOTALMONEDA, TCD_TOTALLOCAL) VALUES (1, 40, 1, 'BA', 'CB', "
        "NULL, "
        "-75, -150)");
    struct Caso {
        int clase;
        const char* lado;
    };
    // For this negative line, classes 2 and 57 give the debit side and classes 1 and 58 the credit
    // side.
    for (const Caso& c : {Caso{2, "D"}, Caso{57, "D"}, Caso{1, "H"}, Caso{58, "H"}}) {
        SCOPED_TRACE(c.clase);
        admin->execute("UPDATE IETERCEROSCOM SET TCE_CLASEMOV = ?, TCE_MONEDA = 2, TCE_CAMBIO = 2",
                       {Value(std::int16_t(c.clase))});
        auto f = nuevo();
        // The line itself stores no currency or rate. The 2 and 2 expected in the row come from
        // the voucher's header, which therefore has to be in place before the row is filled.
        f->PR_Mae_ComprobTerceros =
            s().conexion->query("SELECT * FROM IETERCEROSCOM WHERE TCE_IDCOMPROBANTE = 40");
        db::RecordSet linea =
            s().conexion->query("SELECT * FROM IETERCEROSCOMIMP WHERE TCD_IDCOMPROBANTE = 40");
        f->SsprDCContabilidad_LlenarFila(1, &linea);
        ui::Grid& g = f->SsprDCContabilidad;
        EXPECT_EQ(g.value(1, colfv::DH), c.lado);
        // The local total goes to Monto and the currency total to MontoMoneda, both without sign:
        // -150 shows as 150 and -75 as 75. The sign survives only in the side.
        EXPECT_EQ(monto(g.value(1, colfv::Monto)), monto("150"));
        EXPECT_EQ(monto(g.value(1, colfv::MontoMoneda)), monto("75"));
        EXPECT_EQ(monto(g.value(1, colfv::CodigoMoneda)), monto("2"));
        EXPECT_EQ(monto(g.value(1, colfv::Cambio)), monto("2"));
        EXPECT_EQ(monto(g.value(1, colfv::PorcIva)), db::Currency{});
        // The voucher type BA marks the line as a bank one. The code cell joins type and class,
        // "BA" and "CB", to "BACB"; with a null type, as in the previous test, it holds the class
        // alone.
        EXPECT_EQ(g.value(1, colfv::Bancaria), "B");
        EXPECT_EQ(g.value(1, colfv::BanCodComp), "BACB");
        f->clickControl(f->ScmdSalir);
    }
}

// A new voucher's line without a stored line: local currency at 1, debit, no amount.
TEST_P(GrillaFacturaVarios, ALineOfANewVoucherTakesTheDefaults) {
    auto f = nuevo();
    ui::Grid& g = f->SsprDCContabilidad;
    f->SsprDCContabilidad_LlenarFila(1, nullptr);
    EXPECT_EQ(g.value(1, colfv::DH), "D");
    EXPECT_EQ(monto(g.value(1, colfv::CodigoMoneda)), monto("1"));
    EXPECT_EQ(monto(g.value(1, colfv::Cambio)), monto("1"));
    // Compared as raw text, because an amount not yet entered must stay blank and not become a
    // zero.
    EXPECT_EQ(g.value(1, colfv::Monto), "");
    EXPECT_EQ(g.value(1, colfv::MontoMoneda), "");
    EXPECT_EQ(monto(g.value(1, colfv::PorcIva)), db::Currency{});
}

TEST_P(GrillaFacturaVarios, TheLookupsAskForTheVouchersBranchAndCashAccounts) {
    auto f = nuevo();
    ui::Grid& g = f->SsprDCContabilidad;
    cancela();
    // Cancelled on purpose: the properties are recorded when the lookup opens, so the request can
    // be checked without a choice changing the row.
    g.userClickCell(1, colfv::BotonConcepto);
    EXPECT_EQ(pedido("Action").toInt32(), 5);
    EXPECT_EQ(pedido("Sucursal").toInt32(), 1);
    EXPECT_EQ(pedido("Grupo").toInt32(), -2);
    g.userClickCell(1, colfv::BotonCuenta);
    EXPECT_TRUE(pedido("ImputCaja").toBool());
    // Nothing chosen: the row is as it was, the cursor on its first cell.
    EXPECT_TRUE(g.isCellEmpty(1, colfv::Concepto));
    EXPECT_TRUE(g.isCellEmpty(1, colfv::Cuenta));
    // The last click was on the account's button, yet the cursor returns to the concept cell: a
    // cancelled lookup goes back to the start of the row.
    EXPECT_EQ(g.activeCol(), colfv::Concepto);
}

TEST_P(GrillaFacturaVarios, AConceptTheDocumentRefusesRestoresThePreviousOne) {
    auto f = nuevo();
    ui::Grid& g = f->SsprDCContabilidad;
    eligeConcepto(5, 7);
    g.userClickCell(1, colfv::BotonConcepto);
    // An assertion rather than an expectation, since the restore checked below means nothing
    // unless 057 was accepted first.
    ASSERT_EQ(g.value(1, colfv::Concepto), "057");
    EXPECT_EQ(g.value(1, colfv::Referencia), "HONORARIOS");
    eligeConcepto(8, 1);
    ana_->host.expectMessage("Grupo Contable no Permitido", ui::MsgResult::OK, "Mensaje de Validacion");
    // The message appears during the click, so its answer has to be queued beforehand. The order
    // is the same wherever a message is expected.
    g.userClickCell(1, colfv::BotonConcepto);
    EXPECT_EQ(g.value(1, colfv::Concepto), "057");
    EXPECT_EQ(g.value(1, colfv::Referencia), "HONORARIOS");
    EXPECT_EQ(g.activeRow(), 1);
    EXPECT_EQ(g.activeCol(), colfv::Concepto);
    // A code the branch has no concept for is refused the same way.
    eligeConcepto(3, 99);
    // Group 3 is one the document takes, so this refusal comes from the missing code 99 and not
    // from the group.
    ana_->host.expectMessage("Concepto Contable Inexistente", ui::MsgResult::OK);
    g.userClickCell(1, colfv::BotonConcepto);
    EXPECT_EQ(g.value(1, colfv::Concepto), "057");
}

TEST_P(GrillaFacturaVarios, AnAccountMustBeCashImputableAndKnown) {
    auto f = nuevo();
    ui::Grid& g = f->SsprDCContabilidad;
    eligeCuenta(kBanco);
    ana_->host.expectMessage("Cuenta Contable no Imputable en Caja", ui::MsgResult::OK);
    g.userClickCell(1, colfv::BotonCuenta);
    // The cell was empty before the refused choice and is empty again after it; the bank's code
    // must not stay in the row.
    EXPECT_EQ(g.value(1, colfv::Cuenta), "");
    eligeCuenta(kGastos);
    g.userClickCell(1, colfv::BotonCuenta);
    EXPECT_EQ(g.value(1, colfv::Cuenta), "501020304");
    EXPECT_EQ(g.value(1, colfv::Referencia), "GASTOS VARIOS");
    // An invoice proposes its debit side; the account fixes none.
    EXPECT_EQ(g.value(1, colfv::DH), "D");
    EXPECT_FALSE(bloqueada(*f, 1, colfv::DH));
    // The side is proposed but still open, so the cursor stops there to let the user change it.
    EXPECT_EQ(g.activeCol(), colfv::DH);
}

TEST_P(GrillaFacturaVarios, AConceptBringsItsSideAndFreesTheAccountWhenErased) {
    auto f = nuevo();
    ui::Grid& g = f->SsprDCContabilidad;
    forms::DefinicionTabla& t = f->Tabla();
    // Group 3 allows the credit side only, and the row is mandatory.
    eligeConcepto(3, 12);
    g.userClickCell(1, colfv::BotonConcepto);
    EXPECT_EQ(g.value(1, colfv::DH), "H");
    // The group fixes the side, so the cell is filled and locked. A row holds a concept or an
    // account, not both, hence the lock on the account as well.
    EXPECT_TRUE(bloqueada(*f, 1, colfv::DH));
    EXPECT_EQ(g.value(1, colfv::FilaObligatoria), "O");
    EXPECT_TRUE(bloqueada(*f, 1, colfv::Cuenta));
    // The side is locked, so the cursor goes past it to the amount. With a concept of group 5 it
    // stops on the side instead.
    EXPECT_EQ(g.activeCol(), colfv::Monto);

    // The same text as when the row was entered: nothing changes.
    g.setValue(1, colfv::Referencia, "A MANO");
    // ValorGuardado is the text the cell is compared with. Set equal to the cell, it makes
    // CompletarFila leave the row alone, which the hand-written name shows: a fresh look-up would
    // have replaced it with FLETES CORTOS.
    t.Columna(colfv::Concepto).ValorGuardado = g.value(1, colfv::Concepto);
    f->SsprDCContabilidad_CompletarFila(1, colfv::Concepto);
    EXPECT_EQ(g.value(1, colfv::Referencia), "A MANO");

    // Erased: name, side and mandatory mark go, the account opens again and so does the side.
    g.setValue(1, colfv::Concepto, "");
    // ValorGuardado still holds 0312 while the cell is empty, so this counts as a change and the
    // completion runs.
    f->SsprDCContabilidad_CompletarFila(1, colfv::Concepto);
    for (int c : {colfv::Referencia, colfv::AfPermitida, colfv::FilaObligatoria})
        EXPECT_EQ(g.value(1, c), "");
    EXPECT_FALSE(bloqueada(*f, 1, colfv::Cuenta));
    EXPECT_FALSE(bloqueada(*f, 1, colfv::BotonCuenta));
    EXPECT_FALSE(bloqueada(*f, 1, colfv::DH));

    // A concept with either side proposes the invoice's debit only into an empty side.
    g.setValue(1, colfv::DH, "H");
    eligeConcepto(5, 7);
    g.userClickCell(1, colfv::BotonConcepto);
    // The proposal would have been D. The H already in the cell wins, because group 5 allows
    // either side.
    EXPECT_EQ(g.value(1, colfv::DH), "H");
    EXPECT_FALSE(bloqueada(*f, 1, colfv::DH));
}

TEST_P(GrillaFacturaVarios, AnErasedConceptKeepsTheAccountLockedWhenTheDocumentForbidsAccounts) {
    auto f = nuevo("DCSIN");
    ui::Grid& g = f->SsprDCContabilidad;
    eligeConcepto(5, 7);
    g.userClickCell(1, colfv::BotonConcepto);
    ASSERT_EQ(g.value(1, colfv::Concepto), "057");
    // Saved by hand so that the erasure below differs from it; with equal texts CompletarFila
    // would return without reaching the account's lock.
    f->Tabla().Columna(colfv::Concepto).ValorGuardado = "057";
    g.setValue(1, colfv::Concepto, "");
    f->SsprDCContabilidad_CompletarFila(1, colfv::Concepto);
    // Under DCFAC the same erasure opens the account again. Here the document's own flag of 0
    // outranks the empty concept.
    EXPECT_TRUE(bloqueada(*f, 1, colfv::Cuenta));
    EXPECT_TRUE(bloqueada(*f, 1, colfv::BotonCuenta));
}

TEST_P(GrillaFacturaVarios, TheSubtotalsAddTheRowsByTheVouchersSide) {
    struct Fila {
        const char* monto;
        const char* lado;
        const char* iva;
    };
    struct Caso {
        const char* nombre;
        int tipo;  // McboTipoMovimiento's index, -1 none
        std::vector<Fila> filas;
        const char *subtotal, *iva, *noGravado;
    };
    // An invoice adds debits and subtracts credits: 1000 - 200 = 800, with VAT 210 - 42 = 168. A
    // credit note adds its credits, and at rate 0 the 500 goes to the untaxed box. Without a
    // movement type both sides add: 100 + 50 = 150 taxed, VAT 21 + 5.25 = 26.25, and the 100 at
    // rate 0 untaxed. An empty amount counts as zero.
    const Caso casos[] = {
        {"invoice", 0, {{"1000.00", "D", "21"}, {"200.00", "H", "21"}}, "800", "168", "0"},
        {"credit note", 1, {{"500.00", "H", "0"}}, "0", "0", "500"},
        {"no movement type",
         -1,
         {{"100", "D", "21"}, {"100", "H", "0"}, {"50", "H", "10.5"}},
         "150",
         "26.25",
         "100"},
        {"empty amount", 0, {{"", "D", "21"}, {"100", "D", "21"}}, "100", "21", "0"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        auto f = nuevo();
        ui::Grid& g = f->SsprDCContabilidad;
        f->McboTipoMovimiento.setListIndex(c.tipo);
        // One row more than the case fills, like the blank row a user has at the end; it must add
        // nothing.
        g.setMaxRows(static_cast<int>(c.filas.size()) + 1);
        int fila = 0;
        for (const Fila& r : c.filas) {
            ++fila;
            g.setValue(fila, colfv::Concepto, "057");
            g.setValue(fila, colfv::Monto, r.monto);
            g.setValue(fila, colfv::DH, r.lado);
            g.setValue(fila, colfv::PorcIva, r.iva);
        }
        // A value no case computes, so the checks can tell whether CalcularSubtotales touched the
        // box.
        f->Fdbliva.setValue("7");
        f->CalcularSubtotales();
        EXPECT_EQ(monto(f->FdblSubtotal.value()), monto(c.subtotal));
        EXPECT_EQ(monto(f->Fdblivacalculo.value()), monto(c.iva));
        EXPECT_EQ(monto(f->fdblnogravado.value()), monto(c.noGravado));
        // The VAT field itself is field 38's to split; the total adds what it holds.
        EXPECT_EQ(monto(f->Fdbliva.value()), monto("7"));
        // For the invoice this is 800 + 0 + 7 = 807. A total built on the computed VAT would give
        // 968.
        const db::Currency total = monto(c.subtotal) + monto(c.noGravado) + monto("7");
        EXPECT_EQ(monto(f->FdblTotalesGenNeto.value()), total);
        f->clickControl(f->ScmdSalir);
    }
}

// A user's new voucher: a concept from its lookup, Enter through side, amount and VAT; then an
// account from its lookup on the row Enter added.
TEST_P(GrillaFacturaVarios, ANewVouchersGridFilledThroughTheLookupsAndEnter) {
    auto f = nuevo();
    ui::Grid& g = f->SsprDCContabilidad;
    g.setFocus();
    eligeConcepto(5, 7);
    g.userClickCell(1, colfv::BotonConcepto);
    ASSERT_EQ(g.activeCol(), colfv::DH);
    EXPECT_EQ(g.value(1, colfv::DH), "D");
    // Key 13 is Enter. The proposed D is accepted as it stands and the cursor moves on.
    f->pressKey(13);
    ASSERT_EQ(g.activeCol(), colfv::Monto);
    f->typeText("1000");
    f->pressKey(13);
    ASSERT_EQ(g.activeCol(), colfv::PorcIva);
    f->typeText("21");
    f->pressKey(13);
    // Enter on the rate, the row's last entry cell, checks the row and appends an empty one. The
    // later steps write into row 2, so the test stops here if it is missing.
    ASSERT_EQ(g.maxRows(), 2);
    EXPECT_EQ(g.activeRow(), 2);
    // 1000 at 21 is 210, and the total 1210. Leaving the row by keyboard fills the VAT box too,
    // which a direct call of CalcularSubtotales does not do.
    EXPECT_EQ(monto(f->Fdbliva.value()), monto("210"));
    EXPECT_EQ(monto(f->FdblTotalesGenNeto.value()), monto("1210"));

    eligeCuenta(kGastos);
    g.userClickCell(2, colfv::BotonCuenta);
    ASSERT_EQ(g.activeCol(), colfv::DH);
    // Typed in lower case on purpose: the cell has to end up with "H", the form the side check and
    // the subtotals work with.
    f->typeText("h");
    f->pressKey(13);
    EXPECT_EQ(g.value(2, colfv::DH), "H");
    ASSERT_EQ(g.activeCol(), colfv::Monto);
    f->typeText("200");
    f->pressKey(13);
    f->typeText("21");
    f->pressKey(13);
    EXPECT_EQ(g.maxRows(), 3);
    f->CalcularSubtotales();
    // The credit row now counts against the invoice: 1000 - 200 = 800, VAT 210 - 42 = 168, total
    // 968.
    EXPECT_EQ(monto(f->FdblSubtotal.value()), monto("800"));
    EXPECT_EQ(monto(f->Fdblivacalculo.value()), monto("168"));
    EXPECT_EQ(monto(f->Fdbliva.value()), monto("168"));
    EXPECT_EQ(monto(f->FdblTotalesGenNeto.value()), monto("968"));
    EXPECT_EQ(g.value(2, colfv::Referencia), "GASTOS VARIOS");
}

// TEST_P bodies run only for a suite that is instantiated. The derived suite further down is a
// suite of its own and needs its own line.
ORV_ON_BOTH_ENGINES(GrillaFacturaVarios);

// ---- the cell and row checks

// 5.01.02.03.nn: further accounts of group 5, cash-imputable.
using prueba::cuenta5;
using prueba::tipeada5;

// Adds accounts with special roles and a bank voucher type to the grid fixture, for the checks of
// cells and rows and for the keys. The tests of the parent suite are not repeated here; only the
// set-up and helpers are inherited.
class CeldasFacturaVarios : public GrillaFacturaVarios {
  protected:
    void SetUp() override {
        GrillaFacturaVarios::SetUp();
        if (IsSkipped()) return;
        // The four accounts accept both accounting and cash entries, so when one is refused the
        // reason is the role given to it below.
        for (int n : {10, 11, 12, 13})
            admin->execute(
                "INSERT INTO IECTBPLANCUENTAS (CTA_CODIGOCUENTA, CTA_DENOMINACION, CTA_IMPUTCONTAB, "
                "CTA_IMPUTCAJA) VALUES (?, 'CUENTA', 1, 1)",
                {Value(cuenta5(n))});
        // 10 a cash desk's, 11 a grouping's control account, 12 the balancing difference, 13 a bank's.
        prueba::fila(*admin, "IECAJASCTAS",
                     {{"CAC_SUCURSAL", Value(std::int16_t{1})},
                      {"CAC_CAJA", Value(std::int32_t{5})},
                      {"CAC_MONEDA", Value(std::int16_t{1})},
                      {"CAC_CLAVE", Value("CAJA_EFECTIVO")},
                      {"CAC_CUENTAFISICA", Value(cuenta5(10))}});
        admin->execute("UPDATE AGRUPACIONES SET AGP_IMPUTACION = ? WHERE AGP_CODIGO = 7",
                       {Value(cuenta5(11))});
        admin->execute("UPDATE IEPARAMETROS SET PAR_CTB_CUENTADIFERENCIA = ?", {Value(cuenta5(12))});
        prueba::fila(*admin, "IEBANCOSCUENTA",
                     {{"BCT_CODIGOBANCO", Value(std::int16_t{11})},
                      {"BCT_CODIGOCTACTE", Value("123/4")},
                      {"BCT_CUENTAFISICA", Value(cuenta5(13))},
                      {"BCT_CLASECUENTA", Value(std::int16_t{1})},
                      {"BCT_FECHABAJA", Value(db::DateTime::date(1900, 1, 1))}});
        admin->execute("INSERT INTO IETCOMPROB (TCB_TIPO, TCB_DENOMINACION) VALUES ('BA', 'Bancos')");
        // Type BA with code DEP gives the voucher code "BADEP" and belongs to side D; the bank
        // line cases use it on both sides.
        prueba::fila(
            *admin, "IETCOMPROBTCODIGO",
            {{"TCC_TIPO", Value("BA")}, {"TCC_CODIGO", Value("DEP")}, {"TCC_AFECTACION", Value("D")}});
        // The key tests repeat a concept on one side.
        admin->execute("UPDATE IECTBDOCCONTABLES SET CTD_CTB_TE_REPCUENTAS = 2");
        // Loaded after the updates above, so the session's parameters include the balancing
        // account just set.
        treasury::IECargarParametros(s());
    }
    // Rows of the grid: concept, account, side, amount, automatic mark.
    using Fila = prueba::FilaContable;
    void filas(MFRMFacturaVarios& f, const std::vector<Fila>& rs) {
        // The tests count on a blank row after the given ones: with two rows filled, row 3 is the
        // empty last row. Those that need the filled row to be the last one set the row count
        // again.
        prueba::filasContables(f.SsprDCContabilidad, rs);
    }
};

TEST_P(CeldasFacturaVarios, EachCellIsCheckedAgainstTheDocument) {
    using F = MFRMFacturaVarios;
    // The loop calls preparar for every case, and calling an empty std::function throws, so cases
    // without preparation pass this one.
    const auto nada = [](F&) {};
    struct Caso {
        const char* nombre;
        const char* doc;
        const char* ajuste;  // SQL run on the document before the form opens, "" none
        std::vector<Fila> filas;
        // Runs after the rows are written, so it can set cells that Fila does not cover, such as
        // the rate or the bank columns.
        std::function<void(F&)> preparar;
        int fila, columna;
        std::string mensaje;  // "" passes
    };
    const std::string gastos = "501020304";
    // The repeat flag decides where a duplicate is found. At 0 the account alone may not recur, so
    // the account cell is refused even with the other side. At 1 account and side count together,
    // so the refusal comes at the side cell: D, H passes and D, H, D fails on row 3. At 2 nothing
    // is compared. Messages for missing data name the column by its title in capitals, such as
    // MONTO PESOS. Automatic rows skip the concept and account checks but not the side's.
    const std::vector<Caso> casos = {
        {"no document: a concept",
         "NOHAY",
         "",
         {{"057", "", "D", "1", ""}},
         nada,
         1,
         colfv::Concepto,
         "Grupo Contable no Permitido"},
        {"no document: an account",
         "NOHAY",
         "",
         {{"", gastos, "D", "1", ""}},
         nada,
         1,
         colfv::Cuenta,
         "Cuenta Contable no Habilitada"},
        {"concept required",
         "DCSIN",
         "",
         {{"", "", "D", "1", ""}},
         nada,
         1,
         colfv::Concepto,
         "\r\nEl dato CONCEPTO es obligatorio."},
        {"concept optional", "DCFAC", "", {{"", gastos, "D", "1", ""}}, nada, 1, colfv::Concepto, ""},
        {"account required",
         "DCFAC",
         "",
         {{"", "", "D", "1", ""}},
         nada,
         1,
         colfv::Cuenta,
         "\r\nEl dato CUENTA es obligatorio."},
        {"repeat 0: the same account on the other side",
         "DCFAC",
         "CTD_CTB_TE_REPCUENTAS = 0",
         {{"", gastos, "D", "1", ""}, {"", gastos, "H", "1", ""}},
         nada,
         2,
         colfv::Cuenta,
         "Columna Duplicada"},
        {"repeat 1: the other side passes",
         "DCFAC",
         "CTD_CTB_TE_REPCUENTAS = 1",
         {{"", gastos, "D", "1", ""}, {"", gastos, "H", "1", ""}},
         nada,
         2,
         colfv::DH,
         ""},
        {"repeat 1: the same side again",
         "DCFAC",
         "CTD_CTB_TE_REPCUENTAS = 1",
         {{"", gastos, "D", "1", ""}, {"", gastos, "H", "1", ""}, {"", gastos, "D", "1", ""}},
         nada,
         3,
         colfv::DH,
         "Columna Duplicada"},
        {"repeat 2: anything goes",
         "DCFAC",
         "CTD_CTB_TE_REPCUENTAS = 2",
         {{"", gastos, "D", "1", ""}, {"", gastos, "D", "1", ""}},
         nada,
         2,
         colfv::DH,
         ""},
        {"repeat 2: the account too",
         "DCFAC",
         "CTD_CTB_TE_REPCUENTAS = 2",
         {{"", gastos, "D", "1", ""}, {"", gastos, "D", "1", ""}},
         nada,
         2,
         colfv::Cuenta,
         ""},
        {"a cash desk's account",
         "DCFAC",
         "",
         {{"", tipeada5(10), "D", "1", ""}},
         nada,
         1,
         colfv::Cuenta,
         "Cuenta Contable Caja"},
        {"a control account",
         "DCFAC",
         "",
         {{"", tipeada5(11), "D", "1", ""}},
         nada,
         1,
         colfv::Cuenta,
         "Cuenta Contable Cuenta Corriente"},
        {"an automatic account",
         "DCFAC",
         "",
         {{"", tipeada5(12), "D", "1", ""}},
         nada,
         1,
         colfv::Cuenta,
         "Cuenta Contable Automática"},
        {"a bank account allowed",
         "DCFAC",
         "",
         {{"", tipeada5(13), "D", "1", ""}},
         nada,
         1,
         colfv::Cuenta,
         ""},
        {"a bank account refused",
         "DCFAC",
         "CTD_CTB_TE_CUENTASBANC = 0",
         {{"", tipeada5(13), "D", "1", ""}},
         nada,
         1,
         colfv::Cuenta,
         "Cuenta Contable Bancaria"},
        {"no side",
         "DCFAC",
         "",
         {{"057", "", "", "1", ""}},
         nada,
         1,
         colfv::DH,
         "\r\nEl dato AFECTACION es obligatorio."},
        {"side X", "DCFAC", "", {{"057", "", "X", "1", ""}}, nada, 1, colfv::DH, "Afectacion debe ser D o H"},
        {"side against the allowed one",
         "DCFAC",
         "",
         {{"057", "", "D", "1", ""}},
         [](F& f) { f.SsprDCContabilidad.setValue(1, colfv::AfPermitida, "H"); },
         1,
         colfv::DH,
         "Afectacion no Habilitada"},
        {"amount 0.00",
         "DCFAC",
         "",
         {{"057", "", "D", "0.00", ""}},
         nada,
         1,
         colfv::Monto,
         "Importe inválido"},
        {"amount -5", "DCFAC", "", {{"057", "", "D", "-5", ""}}, nada, 1, colfv::Monto, "Importe inválido"},
        {"no amount",
         "DCFAC",
         "",
         {{"057", "", "D", "", ""}},
         nada,
         1,
         colfv::Monto,
         "\r\nEl dato MONTO PESOS es obligatorio."},
        {"exempt supplier at 10.5",
         "DCFAC",
         "",
         {{"057", "", "D", "1", ""}},
         [](F& f) {
             // The supplier's VAT category is picked by its item data, 4 for the exempt one,
             // because the position in the list says nothing about the category.
             f.McboIva.setListIndex(f.McboIva.findItemData(4));
             f.SsprDCContabilidad.setValue(1, colfv::PorcIva, "10.5");
         },
         1,
         colfv::PorcIva,
         "La Tasa de Iva no es Válida"},
        {"exempt supplier at 0",
         "DCFAC",
         "",
         {{"057", "", "D", "1", ""}},
         [](F& f) { f.McboIva.setListIndex(f.McboIva.findItemData(4)); },
         1,
         colfv::PorcIva,
         ""},
        {"registered supplier at 10.5",
         "DCFAC",
         "",
         {{"057", "", "D", "1", ""}},
         [](F& f) {
             // The same rate of 10.5 as in the exempt case; only the supplier's category differs,
             // so the category is what decides.
             f.McboIva.setListIndex(f.McboIva.findItemData(1));
             f.SsprDCContabilidad.setValue(1, colfv::PorcIva, "10.5");
         },
         1,
         colfv::PorcIva,
         ""},
        {"automatic row: a vanished concept",
         "DCFAC",
         "",
         {{"0899", "", "D", "1", "A"}},
         nada,
         1,
         colfv::Concepto,
         ""},
        {"automatic row: its account",
         "DCFAC",
         "",
         {{"0899", "", "D", "1", "A"}},
         nada,
         1,
         colfv::Cuenta,
         ""},
        {"automatic row: its side",
         "DCFAC",
         "",
         {{"0899", "", "X", "1", "A"}},
         nada,
         1,
         colfv::DH,
         "Afectacion debe ser D o H"},
        {"bank line without its voucher",
         "DCFAC",
         "CTD_CTB_TE_CONCILBANC = 1",
         {{"", tipeada5(13), "D", "1", ""}},
         [](F& f) { f.SsprDCContabilidad.setValue(1, colfv::Bancaria, "B"); },
         1,
         colfv::BanCodComp,
         "El Movimiento Bancario Ingresado no es Válido"},
        {"bank line with a deposit on its side",
         "DCFAC",
         "CTD_CTB_TE_CONCILBANC = 1",
         {{"", tipeada5(13), "D", "1", ""}},
         [](F& f) {
             // The bank mark is normally written by the check of the account cell. That check does
             // not run here, so the mark is set by hand.
             f.SsprDCContabilidad.setValue(1, colfv::Bancaria, "B");
             f.SsprDCContabilidad.setValue(1, colfv::BanCodComp, "BADEP");
         },
         1,
         colfv::BanCodComp,
         ""},
        {"bank line with a deposit on the other side",
         "DCFAC",
         "CTD_CTB_TE_CONCILBANC = 1",
         {{"", tipeada5(13), "H", "1", ""}},
         [](F& f) {
             f.SsprDCContabilidad.setValue(1, colfv::Bancaria, "B");
             // The deposit belongs to side D and this row is on H, so the same code that passed in
             // the case before is refused.
             f.SsprDCContabilidad.setValue(1, colfv::BanCodComp, "BADEP");
         },
         1,
         colfv::BanCodComp,
         "El Movimiento Bancario Ingresado no es Válido"},
        {"bank line with a wrong date",
         "DCFAC",
         "CTD_CTB_TE_CONCILBANC = 1",
         {{"", tipeada5(13), "D", "1", ""}},
         [](F& f) {
             f.SsprDCContabilidad.setValue(1, colfv::Bancaria, "B");
             // February 2024 has 29 days, so the text has the right length and digits but names no
             // day.
             f.SsprDCContabilidad.setValue(1, colfv::BanFechaMov, "20240231");
         },
         1,
         colfv::BanFechaMov,
         "El Movimiento Bancario Ingresado no es Válido"},
        {"bank line of a document that does not reconcile",
         "DCFAC",
         "CTD_CTB_TE_CONCILBANC = 0",
         {{"", tipeada5(13), "D", "1", ""}},
         [](F& f) { f.SsprDCContabilidad.setValue(1, colfv::Bancaria, "B"); },
         1,
         colfv::BanFechaVen,
         ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Clears what the previous case set, on every document, and also the repeat flag of 2 from
        // the set-up. Cases about repeats therefore state their own value.
        admin->execute(
            "UPDATE IECTBDOCCONTABLES SET CTD_CTB_TE_REPCUENTAS = NULL, CTD_CTB_TE_CUENTASBANC = NULL, "
            "CTD_CTB_TE_CONCILBANC = NULL");
        if (*c.ajuste) admin->execute(std::string("UPDATE IECTBDOCCONTABLES SET ") + c.ajuste);
        // The document's row is read when the form opens, so the adjustments above have to be made
        // before this.
        auto f = nuevo(c.doc);
        filas(*f, c.filas);
        c.preparar(*f);
        if (!c.mensaje.empty())
            ana_->host.expectMessage(ui::MsgIcon::Exclamation, c.mensaje, ui::MsgResult::OK,
                                     "Mensaje de Validacion");
        // The check must pass exactly when no message is expected.
        EXPECT_EQ(f->SsprDCContabilidad_ValidarCelda(c.fila, c.columna), c.mensaje.empty());
        // An answer still queued means the message never appeared: the cell was refused in silence
        // or not refused.
        EXPECT_EQ(ana_->host.pendingAnswers(), 0u);
        f->clickControl(f->ScmdSalir);
    }
}

TEST_P(CeldasFacturaVarios, TheMarksOfAnAccountAndARowThatCannotBeChecked) {
    auto f = nuevo();
    ui::Grid& g = f->SsprDCContabilidad;
    filas(*f, {{"", tipeada5(13), "D", "100", ""}, {"057", "", "D", "", ""}});
    EXPECT_TRUE(f->SsprDCContabilidad_ValidarCelda(1, colfv::Cuenta));
    // The check also writes: finding that the account is a bank's, it marks the row. Later steps,
    // such as the bank voucher dialog, depend on that mark.
    EXPECT_EQ(g.value(1, colfv::Bancaria), "B");
    // The row check stops at the first cell that fails: row 2's amount.
    ana_->host.expectMessage("MONTO PESOS", ui::MsgResult::OK);
    // The concept and the side of row 2 are good, so the missing amount is the first failure, and
    // one message is expected rather than one per cell.
    EXPECT_FALSE(f->SsprDCContabilidad_ValidarFila(2));
    // The empty last row passes.
    EXPECT_TRUE(f->SsprDCContabilidad_ValidarFila(3));
    // A check that meets an error refuses the row.
    admin->execute("DROP TABLE IECAJASCTAS");
    // Checking an account has to look among the cash desks' accounts, whose table is gone. The
    // error is shown as a message and the row is refused, instead of the exception reaching the
    // caller. This comes last because later account checks would meet the same error.
    ana_->host.expectMessage("Numero: ", ui::MsgResult::OK, "Mensaje de Error");
    EXPECT_FALSE(f->SsprDCContabilidad_ValidarFila(1));
}

// ---- the keys

TEST_P(CeldasFacturaVarios, EnterOnTheLastCellAppendsOnlyWhenTheVoucherMay) {
    struct Caso {
        const char* nombre;
        const char* ajuste;
        std::uint8_t accion;
        bool cerrado, agrega;
    };
    // Appending needs the document's permission, where null allows, and on a modification an open
    // VAT month as well. In the refused cases the row itself is complete, so the refusal is about
    // adding rows and not about the data.
    for (const Caso& c : {Caso{"entry", "", 1, false, true},
                          Caso{"the document forbids it", "CTD_CTB_TE_AGREGARFILAS = 0", 1, false, false},
                          Caso{"modification of an open month", "", 2, false, true},
                          Caso{"modification of a closed month", "", 2, true, false}}) {
        SCOPED_TRACE(c.nombre);
        admin->execute("UPDATE IECTBDOCCONTABLES SET CTD_CTB_TE_AGREGARFILAS = NULL");
        if (*c.ajuste) admin->execute(std::string("UPDATE IECTBDOCCONTABLES SET ") + c.ajuste);
        auto f = nuevo();
        ui::Grid& g = f->SsprDCContabilidad;
        // Set on the open form, after nuevo() has prepared it as a new voucher: 1 is entry and 2
        // modification.
        f->Action = c.accion;
        f->PeriodoIvaCerrado = c.cerrado;
        // No spare row below, so Enter can only append or stay; a blank second row would let the
        // cursor move down without appending.
        g.setMaxRows(1);
        g.setValue(1, colfv::Concepto, "057");
        g.setValue(1, colfv::DH, "D");
        g.setValue(1, colfv::Monto, "100");
        g.setValue(1, colfv::PorcIva, "21");
        g.setFocus();
        g.setActiveCell(1, colfv::PorcIva);
        f->pressKey(13);
        EXPECT_EQ(g.maxRows(), c.agrega ? 2 : 1);
        EXPECT_EQ(g.activeRow(), c.agrega ? 2 : 1);
        // When nothing is appended the cursor stays on the rate cell, so the user is not thrown
        // out of the row.
        EXPECT_EQ(g.activeCol(), c.agrega ? colfv::Concepto : colfv::PorcIva);
        f->clickControl(f->ScmdSalir);
    }
}

TEST_P(CeldasFacturaVarios, EnterFillsAnEmptyRateAndRightAppendsToTheFirstColumn) {
    auto f = nuevo();
    ui::Grid& g = f->SsprDCContabilidad;
    // An exempt supplier with the letter A is a combination that has to be corrected: Enter on the
    // amount fills the empty rate with 0 and turns the letter into C.
    f->McboIva.setListIndex(f->McboIva.findItemData(4));
    f->FtxtLetra.setText("A");
    filas(*f, {{"057", "", "D", "100", ""}});
    // Drops the blank row after the filled one, so that the move to the right has to append.
    g.setMaxRows(1);
    g.setFocus();
    g.setActiveCell(1, colfv::Monto);
    f->pressKey(13);
    EXPECT_EQ(g.value(1, colfv::PorcIva), "0");
    EXPECT_EQ(f->FtxtLetra.text(), "C");
    ASSERT_EQ(g.activeCol(), colfv::PorcIva);
    // Key 39 is the right arrow. From the last entry cell it appends like Enter and goes to the
    // concept cell of the new row.
    f->pressKey(39);
    EXPECT_EQ(g.maxRows(), 2);
    EXPECT_EQ(g.activeRow(), 2);
    EXPECT_EQ(g.activeCol(), colfv::Concepto);
}

TEST_P(CeldasFacturaVarios, DeletingARowKeepsTheDistributionOfTheRowsBelowOnTheirRows) {
    auto f = nuevo();
    ui::Grid& g = f->SsprDCContabilidad;
    filas(*f, {{"057", "", "D", "1", ""},
               {"057", "", "D", "2", ""},
               {"057", "", "D", "3", ""},
               {"057", "", "D", "4", ""}});
    auto& lista = f->GLO_DistribucionEP;
    lista.resize(4);
    // One distribution entry per grid row, linked by its line number. The list is separate from
    // the grid, so deleting a row has to renumber it.
    for (int i = 0; i < 4; ++i) lista[i].TEP_LINEA = i + 1;
    g.setFocus();
    g.setActiveCell(2, colfv::Monto);
    f->pressKey(77, 4);  // Alt+M
    // Deleting acts on the marked row. Stop here if marking failed, because the queued
    // confirmation would then go unanswered.
    ASSERT_EQ(f->Tabla().FilaMarcada, 2);
    ana_->host.expectMessage("Está a punto de Eliminar la Fila Número 2", ui::MsgResult::OK);
    // Key 46 is Delete.
    f->pressKey(46);
    EXPECT_EQ(g.value(2, colfv::Monto), "3");
    EXPECT_EQ(g.value(3, colfv::Monto), "4");
    // The entries keep their places and change their line: the deleted row's becomes 0, and those
    // of rows 3 and 4 become 2 and 3, following their amounts one row up. Without the renumbering,
    // row 2 would show the distribution of the deleted row.
    EXPECT_EQ(
        (std::vector<int>{lista[0].TEP_LINEA, lista[1].TEP_LINEA, lista[2].TEP_LINEA, lista[3].TEP_LINEA}),
        (std::vector<int>{1, 0, 2, 3}));
    EXPECT_TRUE(f->Tabla().Modificada);

    // A mandatory row stays.
    g.setValue(1, colfv::FilaObligatoria, "O");
    g.setActiveCell(1, colfv::Monto);
    f->pressKey(77, 4);
    ASSERT_EQ(f->Tabla().FilaMarcada, 1);
    ana_->host.expectMessage("La Fila no puede ser Borrada", ui::MsgResult::OK, "Mensaje de Validacion");
    f->pressKey(46);
    EXPECT_EQ(g.value(1, colfv::Monto), "1");
    // The refused deletion also drops the mark, so a second Delete does not act on a row the user
    // has forgotten.
    EXPECT_LE(f->Tabla().FilaMarcada, 0);
}

TEST_P(CeldasFacturaVarios, TheFocusLeavesFromAnEmptyLastRowAndTheTotalsFollow) {
    auto f = nuevo();
    ui::Grid& g = f->SsprDCContabilidad;
    filas(*f, {{"057", "", "D", "100", ""}});
    g.setValue(1, colfv::PorcIva, "21");
    g.setFocus();
    // The cursor stands on the blank row 2, whose missing concept and amount would be refused in a
    // filled row.
    g.setActiveCell(2, colfv::Concepto);
    // Moving the focus is what sets off the grid's checks on leaving and the totals: 100 plus 21
    // of VAT is 121, with no direct call of CalcularSubtotales.
    f->ftxtprimerfoco.setFocus();
    EXPECT_EQ(f->activeControl(), &f->ftxtprimerfoco);
    EXPECT_TRUE(ana_->host.messages().empty());
    EXPECT_EQ(monto(f->FdblTotalesGenNeto.value()), monto("121"));
}

TEST_P(CeldasFacturaVarios, ViewModeShowsTheBankVoucherAndChangesNothing) {
    // Done before the form opens, because the document's row is read then. Reconciling is what
    // makes the bank voucher dialog part of leaving a bank line.
    admin->execute("UPDATE IECTBDOCCONTABLES SET CTD_CTB_TE_CONCILBANC = 1");
    std::vector<int> modos;
    // Stands in for the dialog: it notes the mode it was opened in, returns the properties it was
    // given and adds the key 777, so any write-back shows in the row.
    prueba::AperturaSustituta dialogo("MFRMCompBancario", [&](forms::Apertura& a) {
        modos.push_back(a.propiedad("Action").toInt32());
        for (const auto& [nombre, valor] : a.propiedades) a.resultado[nombre] = valor;
        a.resultado["clavecomp"] = Value("777");
    });
    auto f = nuevo();
    ui::Grid& g = f->SsprDCContabilidad;
    filas(*f, {{"", tipeada5(13), "D", "100", ""}});
    g.setValue(1, colfv::Bancaria, "B");
    g.setValue(1, colfv::PorcIva, "21");
    f->Action = 4;
    g.setFocus();
    g.setActiveCell(1, colfv::PorcIva);
    f->pressKey(13);
    EXPECT_EQ(modos, (std::vector<int>{4}));
    // In view mode the dialog opens with action 4, and its answer is dropped although it brought
    // 777.
    EXPECT_EQ(g.value(1, colfv::BanClaveComp), "");
    // While editing the dialog comes before the row check and writes its voucher back.
    f->Action = 1;
    g.setActiveCell(1, colfv::PorcIva);
    // The dialog returned no valid voucher code, so the row check that follows it still refuses
    // the line.
    ana_->host.expectMessage("El Movimiento Bancario Ingresado no es Válido", ui::MsgResult::OK);
    f->pressKey(13);
    // The form is in entry mode, yet the dialog opens for modification, action 2.
    EXPECT_EQ(modos, (std::vector<int>{4, 2}));
    // The key was written before the check refused the row and it stays there, which shows the
    // order: dialog first, check second.
    EXPECT_EQ(g.value(1, colfv::BanClaveComp), "777");
}

ORV_ON_BOTH_ENGINES(CeldasFacturaVarios);

}  // namespace
}  // namespace facturavariostest
