// The automatic-entry modification headless on both engines: the entry-number refusals, the lock
// taken only after the checks (two stations), the opening from the journal-entry form, the locked
// stored-lines grid, the form check on the totals, the cell checks and the grid keys; the lines taken
// from the source document, the save with its rollback and the re-pointing of the source's lines.
#include "accounting/entry_modification/MFRMModificacionAsientos.h"
#include "data/config/ErrorEjecucion.h"
#include "reports/MFRMCrystalReportViewer.h"
#include "tests/accounting/FormularioAsientos.h"
#include "tests/support/CatalogoConFalla.h"

#include <algorithm>

namespace {

using namespace asientosform;
using accounting::MFRMModificacionAsientos;
namespace colmod = accounting::colmod;

// 5.01.01.01.01 and 6.01.01.01.01: two free expense accounts beside the fixture's chart.
const std::string kGastos = "00005000010000100001000010000000000";
// Seven groups of five digits, one per level: 00006 00001 00001 00001 00001 and two empty ones
// stand for 6.01.01.01.01. The grid cells take the same account typed as 601010101, so a test
// writes that text into a cell and looks for FLETES in the database.
const std::string kFletes = "00006000010000100001000010000000000";

// Fixture for the modification form. Entry 40 is the common starting point; automatico, recibo and
// comprobante add entries with other kinds of source document. The readers (lineas,
// lineasCaratula, lineasComprobante, modificables, marcas) turn table or grid rows into short
// texts, so an expectation compares whole vectors and an extra or missing row shows up as well.
class ModificacionAsientos : public Novedadesasientos {
  protected:
    void SetUp() override {
        // A skip raised in the base SetUp returns from the base method alone, so the derived one
        // has to look at IsSkipped before it uses admin.
        Novedadesasientos::SetUp();
        if (IsSkipped()) return;
        documento("FACVE");
        // Both accounts start as postable (CTA_IMPUTCONTAB = 1) and without a bank account behind
        // them, which is what lets their lines be modified. CellChecks sets the flag back to 0 to
        // get the refusal for a non-postable account.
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
        // Debit 150 against credits of 100 and 50. The bank line stands first, so the stored grid
        // reads "A__" (kept, free, free) and the modifiable grid starts with VENTAS in row 1 and
        // GASTOS in row 2.
        automatico(40, "FACVE", {{kCaja, "D", "150"}, {kVentas, "H", "100"}, {kGastos, "H", "50"}});
    }

    // Stores an entry and then gives it what the form asks of an automatic one. Without a voucher
    // type the entry would be refused with "Tipo de Comprobante no permitido", so 'FC' is set
    // here; tests that need another type update it afterwards.
    void automatico(std::int32_t numero, const std::string& doc, const std::vector<Linea>& lineas) {
        asiento(1, numero, doc, 1, lineas);
        admin->execute("UPDATE IECTBASIENTO SET ASE_TIPOCONCTACTE = 'FC' WHERE ASE_NUMEROASIENTOINT = ?",
                       {Value(numero)});
        // The lines share one logical key, bank line included. That single key is what a row added
        // by hand can take over later; with two different keys among the modifiable rows there
        // would be no common one.
        admin->execute(
            "UPDATE IECTBASIENTODET SET ASD_CLAVELOGICAMODELO = 'IMPUTACIONES_GRAVADAS' "
            "WHERE ASD_NUMEROASIENTOINT = ?",
            {Value(numero)});
    }

    // Opens the form on an entry, by default 40 on Ana's station. The properties are set before
    // show, because showing the form already checks the number, takes the lock and fills the
    // grids. A message expected from those checks must therefore be queued before this call. An
    // empty number leaves the header open for typing.
    std::unique_ptr<MFRMModificacionAsientos> modificar(const std::string& numero = "40",
                                                        prueba::Estacion* e = nullptr) {
        auto f = std::make_unique<MFRMModificacionAsientos>(**(e ? e : ana_.get()));
        // 2 is the modifying action; with 1 the save returns false and writes nothing.
        f->Action = 2;
        f->primeractivacion = true;
        f->GS_Cla_SUCURSAL = 1;
        f->GS_Cla_NUMEROASIENTOINT = numero;
        f->show();
        return f;
    }
    // A box whose text does not parse counts as zero, so comparing with an empty Currency accepts
    // a blank box as well as one showing 0.
    static db::Currency total(const ui::DecimalBox& b) {
        return db::Currency::parse(b.value()).value_or(db::Currency{});
    }
    // The text must be a valid amount: the parse result is dereferenced directly, with no fallback
    // to zero as in total.
    static db::Currency pesos(const char* t) { return *db::Currency::parse(t); }

    // What the save needs: the document's model for the keys the lines carry, no summary entry and
    // the session as after a login.
    void grabable() {
        admin->execute("UPDATE IECTBDOCCONTABLES SET CTD_RESUMECUENTAS = 0");
        // One counter runs through both loops, so the six model rows get the sequence numbers 1 to
        // 6: D 1 and H 2 for the first key, D 3 and H 4 for the second, D 5 and H 6 for the third.
        int n = 0;
        for (const char* clave : {"IMPUTACIONES_GRAVADAS", "IMPUTACIONES_NO_GRAVADAS", "VALORES"})
            for (const char* columna : {"D", "H"})
                admin->execute(
                    "INSERT INTO IECTBDOCCONTABLESMOD (CTM_SUCURSAL, CTM_CODIGO, CTM_COLUMNA, "
                    "CTM_NROSECUENCIA, CTM_CLAVELOGICA, CTM_TIPOENTRADA, CTM_GRUPOCONTABLE, "
                    "CTM_CONCONTABLE) VALUES (1, 'FACVE', ?, ?, ?, 0, -1, 0)",
                    {Value(columna), Value(++n), Value(clave)});
        ana_->s->GLO_RsEmpresa = ana_->s->conexion->query("SELECT * FROM IEEMPRESA");
    }
    // An entry's stored lines as "D CAJA 100", sorted.
    std::vector<std::string> lineas(std::int32_t numero) {
        // The left join keeps a line whose account is not in the chart; it then shows an empty
        // name instead of vanishing from the result.
        std::vector<std::string> v;
        db::RecordSet rs = admin->query(
            "SELECT ASD_COLUMNA, CTA_DENOMINACION, ASD_TOTAL FROM IECTBASIENTODET LEFT JOIN IECTBPLANCUENTAS "
            "ON CTA_CODIGOCUENTA = ASD_CUENTAFISICA WHERE ASD_SUCURSAL = 1 AND ASD_NUMEROASIENTOINT = ?",
            {Value(numero)});
        for (; !rs.eof(); rs.moveNext())
            v.push_back(rs[0].toText() + " " + rs[1].toText() + " " + rs[2].toCurrency().toString());
        // The query gives no order, so sorting makes the result the same on both engines. The
        // order is that of text, not of amounts: "D GASTOS 200" comes before "D GASTOS 30".
        std::sort(v.begin(), v.end());
        return v;
    }
    // Reads the whole audit table, so a test that expects one row also proves that nothing else
    // was audited, and an empty result proves that a failed save left no trace. There is no order
    // in the query: compare it with at most one row, or sort first.
    std::vector<std::string> auditorias() {
        std::vector<std::string> v;
        db::RecordSet rs =
            admin->query("SELECT AUD_OPERACION, AUD_INFORMACION, AUD_TABLA, AUD_SUBSISTEMA FROM AUDITORIA");
        for (; !rs.eof(); rs.moveNext())
            v.push_back(rs[0].toText() + " " + rs[1].toText() + " " + rs[2].toText() + " " + rs[3].toText());
        return v;
    }

    // A receipt's entry (carátula 7) and its accounting imputations: lines 200001 and 200010 on the
    // entry's free accounts, 200020 a concept line, and lines the loading never takes.
    void recibo() {
        automatico(45, "FACVE", {{kCaja, "D", "150"}, {kVentas, "H", "100"}, {kGastos, "H", "50"}});
        admin->execute(
            "UPDATE IECTBASIENTO SET ASE_CARATULA = 7, ASE_TIPOCONCTACTE = 'RC' WHERE ASE_NUMEROASIENTOINT = "
            "45");
        struct L {
            std::int32_t grupo;
            const char* concepto;
            std::string clave;
            const char* lado;
            const char* importe;
        };
        // The rows that must be left out cover different reasons: 200000 and 300001 stand one step
        // outside the range 200001 to 300000, 200003 has a key too short for an account, 200004 is
        // on the bank account and 200020 is a concept.
        for (const L& l : {L{100005, "CB", kFletes, "D", "150"}, L{200000, "CB", kFletes, "H", "1"},
                           L{200001, "CB", kVentas, "H", "100"}, L{200003, "CB", "123", "H", "1"},
                           L{200004, "CB", kCaja, "D", "150"}, L{200010, "CB", kGastos, "H", "50"},
                           L{200020, "CT", "000010000000003", "H", "1"}, L{300001, "CB", kFletes, "H", "1"}})
            lineaCaratula(7, l.grupo, l.concepto, l.clave, l.lado, l.importe);
    }
    // Adds a line to imputation 1 of the carátula in branch 1. IMD_MONEDA is not given here, while
    // the form writes it, so tests can pick out the rewritten lines by IMD_MONEDA = 1.
    void lineaCaratula(std::int32_t caratula, std::int32_t grupo, const char* concepto,
                       const std::string& clave, const char* lado, const char* importe) {
        admin->execute(
            "INSERT INTO IECARATULASIMPDET (IMD_SUCURSAL, IMD_CARATULA, IMD_NROIMPUTACION, IMD_GRUPOLINEA, "
            "IMD_TIPOCONCTACTE, IMD_CONCEPTOCTACTE, IMD_CLAVEMOVIMIENTO, IMD_AFECTACION, IMD_NETOLOCAL, "
            "IMD_NETOMONEDA) VALUES (1, ?, 1, ?, 'CB', ?, ?, ?, ?, 0)",
            {Value(caratula), Value(grupo), Value(concepto), Value(clave), Value(lado),
             Value(*db::Currency::parse(importe))});
    }
    // The carátula's lines of imputation 1 as "200026 CB GASTOS H 50" (the key itself when it names no
    // account).
    std::vector<std::string> lineasCaratula(std::int32_t caratula = 7) {
        std::vector<std::string> v;
        // Ordering by line number matters here, unlike in lineas: the tests check which numbers
        // the rewritten lines received and where they stand among the ones that stayed.
        db::RecordSet rs = admin->query(
            "SELECT IMD_GRUPOLINEA, IMD_CONCEPTOCTACTE, IMD_CLAVEMOVIMIENTO, CTA_DENOMINACION, "
            "IMD_AFECTACION, "
            "IMD_NETOLOCAL FROM IECARATULASIMPDET LEFT JOIN IECTBPLANCUENTAS ON CTA_CODIGOCUENTA = "
            "IMD_CLAVEMOVIMIENTO WHERE IMD_SUCURSAL = 1 AND IMD_CARATULA = ? AND IMD_NROIMPUTACION = 1 "
            "ORDER BY IMD_GRUPOLINEA",
            {Value(caratula)});
        for (; !rs.eof(); rs.moveNext())
            v.push_back(rs[0].toText() + " " + rs[1].toText() + " " +
                        (rs[3].isNull() ? rs[2].toText() : rs[3].toText()) + " " + rs[4].toText() + " " +
                        rs[5].toCurrency().toString());
        return v;
    }

    // A received voucher's entry (voucher 55, a code posting to the debit) and its imputation lines:
    // 1 on the expense account, 2 on the bank account, 3 a concept.
    void comprobante() {
        // Debit 60 against 50 and 10. The bank line, the free GASTOS line and the FLETES line,
        // turned into a value line below, give the marks "A_A".
        automatico(46, "FACVE", {{kCaja, "D", "60"}, {kGastos, "H", "50"}, {kFletes, "H", "10"}});
        // The movement key ends in 55, the voucher id that the imputation lines below carry;
        // through it the form gets from the entry to its voucher.
        admin->execute(
            "UPDATE IECTBASIENTO SET ASE_TIPOCONCTACTE = 'CT', ASE_CONCEPTOCTACTE = 'FCC', "
            "ASE_CLAVEMOVIMIENTO = 'A00010000000055' WHERE ASE_NUMEROASIENTOINT = 46");
        // A value line stays as stored even on a free account.
        admin->execute(
            "UPDATE IECTBASIENTODET SET ASD_CLAVELOGICAMODELO = 'VALORES' WHERE ASD_NUMEROASIENTOINT = 46 "
            "AND "
            "ASD_CUENTAFISICA = ?",
            {Value(kFletes)});
        // The code posts to the debit, so the voucher's imputations belong to the credit side of
        // the entry. Changing this letter to 'H' turns the offered lines into debits.
        admin->execute(
            "INSERT INTO IETCOMPROBTCODIGO (TCC_TIPO, TCC_CODIGO, TCC_AFECTACION) VALUES ('CT', 'FCC', 'D')");
        int grupo = 0;
        for (const auto& [concepto, clave] : {std::pair{"CB", kGastos}, std::pair{"CB", kCaja},
                                              std::pair{"CT", std::string("000010000000003")}})
            admin->execute(
                "INSERT INTO IETERCEROSCOMIMP (TCD_SUCURSAL, TCD_IDCOMPROBANTE, TCD_GRUPOLINEA, "
                "TCD_CTB_TIPOCONCTACTE, TCD_CTB_CONCEPTOCTACTE, TCD_CLAVEMOVIMIENTO, TCD_PORCIVA, "
                "TCD_TOTALMONEDA, TCD_TOTALLOCAL) VALUES (1, 55, ?, 'CB', ?, ?, 21, 50, 50)",
                {Value(++grupo), Value(concepto), Value(clave)});
    }
    // A null TCD_GRAVADO is shown as "-". The lines inserted by comprobante leave that column out,
    // while the form writes 0 or 1, so "2 CB - 21 50" is an untouched line and "9 CB 1 10.5 50" a
    // rewritten one.
    std::vector<std::string> lineasComprobante() {
        std::vector<std::string> v;
        db::RecordSet rs = admin->query(
            "SELECT TCD_GRUPOLINEA, TCD_CTB_CONCEPTOCTACTE, TCD_GRAVADO, TCD_PORCIVA, TCD_TOTALLOCAL FROM "
            "IETERCEROSCOMIMP WHERE TCD_SUCURSAL = 1 AND TCD_IDCOMPROBANTE = 55 ORDER BY TCD_GRUPOLINEA");
        for (; !rs.eof(); rs.moveNext())
            v.push_back(rs[0].toText() + " " + rs[1].toText() + " " +
                        (rs[2].isNull() ? "-" : rs[2].toText()) + " " + rs[3].toCurrency().toString() + " " +
                        rs[4].toCurrency().toString());
        return v;
    }
    // The modifiable grid's rows as "VENTAS H 100 IMPUTACIONES_GRAVADAS".
    static std::vector<std::string> modificables(MFRMModificacionAsientos& f) {
        // Counts rows with dataRowCnt, which leaves out the empty entry row at the end that
        // maxRows includes: for entry 40 it gives 2 where maxRows is 3. The amount goes through
        // Currency so that its format in the cell does not matter.
        std::vector<std::string> v;
        ui::Grid& m = f.SsprModDCContabilidad;
        for (int fila = 1; fila <= m.dataRowCnt(); ++fila)
            v.push_back(m.value(fila, col::Referencia) + " " + m.value(fila, col::DH) + " " +
                        pesos(m.value(fila, col::Monto).c_str()).toString() + " " +
                        m.value(fila, colmod::ClaveLogica));
        return v;
    }
    // One character per stored line, in grid order: "_" for a free line, "A" for one that stays as
    // stored, "C" for a current-account line offered for regrouping. Entry 40 gives "A__".
    static std::string marcas(MFRMModificacionAsientos& f) {
        std::string v;
        ui::Grid& o = f.SsprDCContabilidad;
        for (int fila = 1; fila <= o.dataRowCnt(); ++fila) {
            const std::string m = o.value(fila, col::FilaAutomatica);
            v += m.empty() ? "_" : m;
        }
        return v;
    }
};

// The cases are written with TEST_P, so they run only through this instantiation, once for each
// engine.
ORV_ON_BOTH_ENGINES(ModificacionAsientos);

// Each case spoils a fresh copy of entry 41 in one way and expects the matching refusal. What must
// hold afterwards is the same for all of them: no lock, no key kept, empty grids and totals, and
// the cursor on the entry number.
TEST_P(ModificacionAsientos, EntriesThatMayNotBeModifiedAreRefusedAndNothingIsLocked) {
    struct Caso {
        const char* nombre;
        const char* cambio;  // on entry 41, a copy of entry 40
        const char* mensaje;
    };
    // The last two cases differ in the header amount. With currency 2 on the lines and an amount
    // of 0 the entry is in the functional currency alone; with the amount left as it was it
    // carries both currencies, which passes only with option 140. A null deletion date counts as
    // deleted, so an entry in force must hold a date there.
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
        // Entry 41 is rebuilt for every case, because the change of the previous one would
        // otherwise remain and its refusal could hide the one under test. On the first pass these
        // deletes find nothing.
        admin->execute("DELETE FROM IECTBASIENTODET WHERE ASD_NUMEROASIENTOINT = 41");
        admin->execute("DELETE FROM IECTBASIENTO WHERE ASE_NUMEROASIENTOINT = 41");
        automatico(41, "FACVE", {{kVentas, "H", "100"}, {kGastos, "D", "100"}});
        std::string cambio = c.cambio;
        // Runs a change made of several statements one at a time. For "A; B" the loop finds "; ",
        // executes A and erases it with the two separator characters; B holds no "; ", so the loop
        // ends and the line after it executes B. A single statement skips the loop.
        for (std::size_t p; (p = cambio.find("; ")) != std::string::npos; cambio.erase(0, p + 2))
            admin->execute(cambio.substr(0, p));
        admin->execute(cambio);
        // Queued before the form is opened, since the refusal appears while show is still running.
        ana_->host.expectMessage(c.mensaje, ui::MsgResult::OK, "Mensaje de Validacion");
        auto f = modificar("41");
        EXPECT_EQ(bloqueos(), 0);
        // An empty key means the form holds no lock of its own, so closing it has nothing to
        // release.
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
    // A check that cannot read the entry's lines refuses, saying why.
    admin->execute("DROP TABLE IECTBASIENTODET");
    // The header of entry 40 is still there, so the check gets as far as the lines and fails on
    // the dropped table. The outcome must be that of a refusal: neither key nor lock.
    ana_->host.expectMessage("Numero: ", ui::MsgResult::OK, "Mensaje de Error");
    auto f = modificar("40");
    EXPECT_TRUE(f->ClaveBloqueo().empty());
    EXPECT_EQ(bloqueos(), 0);
    EXPECT_EQ(f->activeControl(), &f->FintNroAsientoInt);
}

TEST_P(ModificacionAsientos, BothCurrenciesPassOnlyWithTheFunctionalCurrencyOption) {
    // The same change that is refused without the option, this time on an entry whose header
    // amount was not cleared, so it holds both currencies.
    admin->execute("UPDATE IECTBASIENTODET SET ASD_CODIGOMONEDA = 2 WHERE ASD_NUMEROASIENTOINT = 40");
    prueba::opcion(*admin, 1, 140, "2");
    auto f = modificar();
    // View 3 shows both currencies; 1 is the local one and 2 the other, as the carátula lines
    // written under each view show further down.
    EXPECT_EQ(f->ModoMoneda(), 3);
    EXPECT_FALSE(f->ClaveBloqueo().empty());
}

// The comparison includes the day itself. Entry 40 is dated 01/03/2024: a closing on 2024-03-01
// refuses it, one on 2024-02-29, the day before in a leap year, lets it through and the lock is
// taken.
TEST_P(ModificacionAsientos, AnEntryOnTheLastClosingDateIsRefusedAndTheDayAfterPasses) {
    documento("ASCIM");
    asiento(1, 50, "ASCIM", 0, {{kVentas, "D", "1"}});
    admin->execute("UPDATE IECTBASIENTO SET ASE_FECHA = '2024-03-01' WHERE ASE_NUMEROASIENTOINT = 50");
    ana_->host.expectMessage("Cierre de Ejercicio Posterior", ui::MsgResult::OK);
    auto f = modificar();
    EXPECT_EQ(bloqueos(), 0);
    // The refused form is closed before the closing date is moved, so the count of one lock at the
    // end belongs to the second form.
    f->clickControl(f->ScmdCancelar);
    admin->execute("UPDATE IECTBASIENTO SET ASE_FECHA = '2024-02-29' WHERE ASE_NUMEROASIENTOINT = 50");
    auto g = modificar();
    EXPECT_EQ(bloqueos(), 1);
}

TEST_P(ModificacionAsientos, TheLockIsTakenAfterTheChecksAndARefusedLockKeepsNoKey) {
    auto f = modificar();
    // The key is the branch in five digits followed by the entry number in ten: 00001 and
    // 0000000040.
    EXPECT_EQ(f->ClaveBloqueo(), "000010000000040");
    EXPECT_EQ(f->FmskFechaAsi.text(), "01/03/2024");
    EXPECT_EQ(f->ScmdConsultar.caption(), "C&omprobante");
    // Under the entries' table, where the journal-entry form and the renumbering look for it.
    EXPECT_EQ(
        admin->scalar("SELECT BLO_TABLA || ' ' || BLO_CLAVE || ' ' || BLO_TAREA FROM IEBLOQUEOS").toText(),
        "IECTBASIENTO 000010000000040 Modificación de un Asiento");
    // A second station is refused by the lock dialog and keeps nothing.
    auto beto = estacion("BETO", "PC-BETO");
    preparar(**beto);
    forms::Libreria libreria(beto->host);
    // Answers the lock dialog with Cancel. It is set before the second station opens the entry,
    // because the dialog comes up during that opening.
    beto->host.respuestaBloqueo = ui::MsgResult::Cancel;
    auto g = modificar("40", beto.get());
    EXPECT_TRUE(g->ClaveBloqueo().empty());
    EXPECT_EQ(g->SsprDCContabilidad.value(1, col::Cuenta), "");
    EXPECT_EQ(bloqueos(), 1);
    // The one lock left is still Ana's: the refused attempt neither replaced it nor added a
    // second.
    EXPECT_EQ(admin->scalar("SELECT BLO_USUARIO FROM IEBLOQUEOS").toText(), "ANA");
    // Once released, leaving the number field again takes it.
    f->clickControl(f->ScmdCancelar);
    EXPECT_EQ(bloqueos(), 0);
    // The refusal left the cursor on the number with the number still in it. That is what makes
    // the next step possible: moving the focus away is enough to run the checks and ask for the
    // lock again, without typing anything.
    ASSERT_EQ(g->activeControl(), &g->FintNroAsientoInt);
    g->FintUenAsiento.setFocus();
    EXPECT_EQ(g->ClaveBloqueo(), "000010000000040");
    EXPECT_EQ(g->SsprModDCContabilidad.value(1, col::Referencia), "VENTAS");
    g->clickControl(g->ScmdCancelar);
    EXPECT_EQ(bloqueos(), 0);
    // The second station's host keeps its failures in its own list, so they are turned into test
    // failures here.
    for (const std::string& m : beto->host.failures()) ADD_FAILURE() << m;
}

// Goes through the button of the journal-entry form, which needs option 60 and a supervising
// operator in the session. The checks sit in a script that runs while the modal form is open, so
// the script must be registered before the button is clicked.
TEST_P(ModificacionAsientos, TheJournalEntryFormOpensItOnAnAutomaticEntry) {
    prueba::opcion(*admin, 1, 60, "1");
    admin->execute(
        "INSERT INTO IEOPERADORES (OPE_SUCURSAL, OPE_GRUPO, OPE_CODIGO, OPE_SUPERVISOR) VALUES (1, 1, 1, 1)");
    ana_->s->GLO_OperadorGrupo = 1;
    ana_->s->GLO_OperadorCodigo = 1;
    // If the modal form never opened, the script and its checks would not run and the test would
    // pass for nothing; this flag is checked at the end to rule that out.
    bool visto = false;
    ana_->host.onModal("MFRMModificacionAsientos", [&](ui::Form& form) {
        auto& f = dynamic_cast<MFRMModificacionAsientos&>(form);
        visto = true;
        EXPECT_EQ(f.caption(), "Modificación de Asientos Automáticos");
        EXPECT_EQ(f.FtxtDocumcontab.text(), "FACVE");
        EXPECT_EQ(bloqueos(), 1);
        ui::Grid& o = f.SsprDCContabilidad;
        // A failed ASSERT inside the lambda returns from the lambda alone; the test body goes on
        // after the click.
        ASSERT_EQ(o.maxRows(), 3);
        // Row 2 is a free line, and its cells are locked too: the upper grid shows the entry as
        // stored, and changes are made in the lower one.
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
        // The credits of 100 and 50 just loaded, so the new totals already start out equal to the
        // stored ones.
        EXPECT_EQ(total(f.FdblNueDCContabilidadHaber), pesos("150"));
        EXPECT_EQ(f.activeControl(), &m);
        f.clickControl(f.ScmdCancelar);
    });
    auto e = abrir(4, 1, "40");
    e->clickControl(e->ScmdModificar);
    EXPECT_TRUE(visto);
    // Cancelling the modal form released the lock it had taken.
    EXPECT_EQ(bloqueos(), 0);
}

TEST_P(ModificacionAsientos, TheModifiedLinesMustKeepTheirTotals) {
    auto f = modificar();
    ui::Grid& m = f->SsprModDCContabilidad;
    // Values set straight into the cells do not pass through the keyboard handling, so
    // LlenarCampo(18) is called to bring the totals up to date. The focus goes to "Aceptar"
    // because the form check depends on which control has it.
    auto totales = [&](const char* ventas, const char* gastos) {
        m.setValue(1, col::Monto, ventas);
        m.setValue(2, col::Monto, gastos);
        f->MFRMModificacionAsientosLlenarCampo(18);
        f->ScmdAceptar.setFocus();
        return f->MFRMModificacionAsientosValidarForm();
    };
    // 80 and 70 still add up to the 150 of the kept debit line, so the amounts may move between
    // rows. In the next call one cent more, 150.01, is enough for a refusal.
    EXPECT_TRUE(totales("80", "70"));
    ana_->host.expectMessage("El Total Debe distinto al Haber", ui::MsgResult::OK);
    EXPECT_FALSE(totales("80", "70.01"));
    // The kept bank line on the debit, the two changed ones on the credit.
    EXPECT_EQ(total(f->FdblModDCContabilidadDebe), pesos("150"));
    EXPECT_EQ(total(f->FdblModDCContabilidadHaber), pesos("150.01"));
    // The check runs only when "Aceptar" is the control that asks.
    m.setFocus();
    EXPECT_FALSE(f->MFRMModificacionAsientosValidarForm());
}

// The edited 99 exists in the grid alone, while the listing is built from the tables, so the
// report has to show 100.00.
TEST_P(ModificacionAsientos, ListarPrintsTheStoredEntryNotTheEditedLines) {
    auto f = modificar();
    f->SsprModDCContabilidad.setValue(1, col::Monto, "99");
    std::vector<std::string> haberes;
    // The viewer is modal, so the report rows are read inside its script, while it is open; the
    // script must then close it, or the click on "Listar" would not return.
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
    // The credit of 150 is split again into 100, 30 and 20, so the totals agree and the check gets
    // as far as the logical keys. Row 3 is the empty entry row of the loaded grid.
    auto f = modificar();
    ui::Grid& m = f->SsprModDCContabilidad;
    m.setValue(2, col::Monto, "30");
    m.setValue(3, col::Cuenta, "601010101");
    m.setValue(3, col::DH, "H");
    m.setValue(3, col::Monto, "20");
    // Adds the empty row that would normally follow a filled entry row; as the last row it takes
    // no part in the check.
    m.setMaxRows(4);
    f->MFRMModificacionAsientosLlenarCampo(18);
    f->ScmdAceptar.setFocus();
    EXPECT_TRUE(f->MFRMModificacionAsientosValidarForm());
    // The form check itself fills in the key: rows 1 and 2 share one, and the new row receives it.
    EXPECT_EQ(m.value(3, colmod::ClaveLogica), "IMPUTACIONES_GRAVADAS");
    // Two different keys leave nothing to share.
    m.setValue(2, colmod::ClaveLogica, "IMPUTACIONES_NO_GRAVADAS");
    m.setValue(3, colmod::ClaveLogica, "");
    ana_->host.expectMessage("Clave Lógica de Asiento Inexistente", ui::MsgResult::OK);
    // Row 1 keeps IMPUTACIONES_GRAVADAS and row 2 now has another key, so for the blank row 3
    // there is no single key to take and the form is refused.
    EXPECT_FALSE(f->MFRMModificacionAsientosValidarForm());
}

TEST_P(ModificacionAsientos, CellChecks) {
    // Makes 601010101 an account that exists but takes no postings, for the third case below.
    admin->execute("UPDATE IECTBPLANCUENTAS SET CTA_IMPUTCONTAB = 0 WHERE CTA_CODIGOCUENTA = ?",
                   {Value(kFletes)});
    auto f = modificar();
    ui::Grid& m = f->SsprModDCContabilidad;
    struct Caso {
        int columna;
        const char* valor;
        const char* mensaje;  // "" accepted
    };
    // The cases run one after the other on row 1 and the values stay in the cells. 101020304 is
    // the account the fixture registered as a bank account, 909090909 is in no chart, and an
    // amount of 0.00 is treated like an empty one.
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
        // An empty message marks an accepted value: nothing is queued for it and the cell check
        // must return true.
        if (*c.mensaje) ana_->host.expectMessage(c.mensaje, ui::MsgResult::OK, "Mensaje de Validacion");
        EXPECT_EQ(f->SsprModDCContabilidad_ValidarCelda(1, c.columna), !*c.mensaje);
    }
    // The last side entered was a lower-case "h"; the check accepted it and wrote the capital back
    // into the cell.
    EXPECT_EQ(m.value(1, col::DH), "H");  // taken in upper case
    // A check that cannot be made refuses the cell.
    admin->execute("DROP TABLE IECTBPLANCUENTAS");
    // The same account was accepted a moment ago, so the refusal can only come from the chart that
    // can no longer be read.
    m.setValue(1, col::Cuenta, "501010101");
    ana_->host.expectMessage("Numero: ", ui::MsgResult::OK, "Mensaje de Error");
    EXPECT_FALSE(f->SsprModDCContabilidad_ValidarCelda(1, col::Cuenta));
}

// With option 47 a current-account line offered for regrouping keeps its side and needs a
// current-account control account.
TEST_P(ModificacionAsientos, ACurrentAccountRowNeedsAControlAccount) {
    auto f = modificar();
    ui::Grid& m = f->SsprModDCContabilidad;
    // The row is dressed up by hand as a regrouped current-account line: "C" marks the kind and
    // AfPermitida holds the one side it may keep.
    m.setValue(1, col::FilaAutomatica, "C");
    m.setValue(1, col::AfPermitida, "H");
    m.setValue(1, col::Cuenta, "501010101");
    EXPECT_TRUE(f->SsprModDCContabilidad_ValidarCelda(1, col::Cuenta));  // the option is off: a plain row
    // With the option off the check treats the row as an ordinary one and clears the side
    // restriction, which is why it has to be set again before the second half.
    EXPECT_EQ(m.value(1, col::AfPermitida), "");
    prueba::opcion(*admin, 1, 47, "1");
    m.setValue(1, col::AfPermitida, "H");
    // No current-account code uses 501010101 in this fixture, so it is not a control account. The
    // refusal leaves the permitted side in place.
    ana_->host.expectMessage("Cuenta Contable Cuenta Corriente", ui::MsgResult::OK);
    EXPECT_FALSE(f->SsprModDCContabilidad_ValidarCelda(1, col::Cuenta));
    EXPECT_EQ(m.value(1, col::AfPermitida), "H");
}

// A regularisation document: its lines take bank accounts (a closing entry itself is refused whole).
TEST_P(ModificacionAsientos, ClosingDocumentsTakeBankAccounts) {
    documento("REEGM");
    automatico(42, "REEGM", {{kVentas, "H", "100"}, {kGastos, "D", "100"}});
    auto f = modificar("42");
    // The account that CellChecks sees refused as a bank account on a FACVE entry.
    f->SsprModDCContabilidad.setValue(1, col::Cuenta, "101020304");
    EXPECT_TRUE(f->SsprModDCContabilidad_ValidarCelda(1, col::Cuenta));
}

// Row 3 is made a copy of row 2, the stored VENTAS credit. Under rule 0 the repeated account is
// already refused; under rule 1 the account may repeat but not together with the same side; under
// rule 2 both may repeat.
TEST_P(ModificacionAsientos, TheEntryGridFollowsTheRepetitionRule) {
    struct Caso {
        int regla;
        int columna;
        bool aceptada;
    };
    for (const Caso& c : {Caso{0, col::Cuenta, false}, Caso{1, col::Cuenta, true}, Caso{1, col::DH, false},
                          Caso{2, col::DH, true}}) {
        SCOPED_TRACE(std::to_string(c.regla) + " " + std::to_string(c.columna));
        // Changed before the form is opened, since each form works with the document settings it
        // finds when it loads the entry.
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
    // The document takes no concepts, so the concept cell and its button must be locked in rows
    // appended later, not just in the loaded ones.
    admin->execute("UPDATE IECTBDOCCONTABLES SET CTD_CTB_TE_GRUPOS = 0");
    auto f = modificar();
    ui::Grid& m = f->SsprModDCContabilidad;
    m.setMaxRows(2);  // the last line is the last row
    int tecla = 13;
    f->SsprModDCContabilidad_ProcesarTecla(1, col::Cuenta, tecla, true);
    EXPECT_EQ(m.activeCol(), col::DH);
    // The handler receives the key by reference and may change it, so it is set again for each
    // call. An assignment yields the variable itself, which lets it be passed directly.
    f->SsprModDCContabilidad_ProcesarTecla(1, col::DH, tecla = 13, true);
    EXPECT_EQ(m.activeCol(), col::Monto);
    // Enter on the amount, the last cell, of the last row appends a row and moves there.
    f->SsprModDCContabilidad_ProcesarTecla(2, col::Monto, tecla = 13, true);
    ASSERT_EQ(m.maxRows(), 3);
    EXPECT_EQ(m.activeRow(), 3);
    EXPECT_TRUE(m.locked(3, col::Concepto));
    EXPECT_TRUE(m.locked(3, col::BotonConcepto));
    EXPECT_FALSE(m.locked(3, col::Cuenta));
    // Left from the first column of an empty last row goes back without a check.
    f->SsprModDCContabilidad_ProcesarTecla(3, col::Concepto, tecla = 37, true);
    // The left arrow (37) from the first cell of the new row returns to the last cell of the row
    // above. The row is still empty, so checking its obligatory cells would have trapped the
    // cursor.
    EXPECT_EQ(m.activeRow(), 2);
    EXPECT_EQ(m.activeCol(), col::Monto);
}

TEST_P(ModificacionAsientos, DeleteAsksRefusesFixedRowsAndKeepsTheTotals) {
    // Three free credits of 100, 50 and 25 against the kept bank debit of 175; with the entry row
    // the modifiable grid has four rows.
    automatico(43, "FACVE",
               {{kVentas, "H", "100"}, {kGastos, "H", "50"}, {kFletes, "H", "25"}, {kCaja, "D", "175"}});
    auto f = modificar("43");
    ui::Grid& m = f->SsprModDCContabilidad;
    ASSERT_EQ(m.maxRows(), 4);
    // Locks the side of FLETES in row 3, so that the test can see whether the lock travels with
    // the row when the one above it is deleted.
    forms::BloquearCeldas(*f, m, 3, col::DH, 3, col::DH);
    int tecla = 46;
    // No marked row: nothing.
    f->SsprModDCContabilidad_ProcesarTecla(1, col::Cuenta, tecla, true);
    EXPECT_EQ(m.maxRows(), 4);
    // "O" marks a row as obligatory; even when marked for deletion it is refused with a message,
    // and no question is asked.
    m.setValue(1, col::FilaObligatoria, "O");
    f->SsprModDCContabilidad_AlternarMarcaFila(1);
    ana_->host.expectMessage("La Fila no puede ser Borrada", ui::MsgResult::OK);
    f->SsprModDCContabilidad_ProcesarTecla(1, col::Cuenta, tecla = 46, true);
    EXPECT_EQ(m.maxRows(), 4);
    // The mark is now on row 2, the number the question names. Only the OK to that question
    // removes the row.
    f->SsprModDCContabilidad_AlternarMarcaFila(2);
    ana_->host.expectMessage("Está a punto de Eliminar la Fila Número 2", ui::MsgResult::OK,
                             "Desea realmente Eliminar el Movimiento Contable ?");
    f->SsprModDCContabilidad_ProcesarTecla(2, col::Cuenta, tecla = 46, true);
    ASSERT_EQ(m.maxRows(), 3);
    EXPECT_EQ(m.value(2, col::Referencia), "FLETES");
    EXPECT_TRUE(m.locked(2, col::DH));  // the lock moved up with its row
    // 175 less the deleted 50: the totals are recalculated as part of the deletion.
    EXPECT_EQ(total(f->FdblModDCContabilidadHaber), pesos("125"));
}

TEST_P(ModificacionAsientos, DeletingTheOnlyRowOfAGridThatTakesNoRowsKeepsTheFocus) {
    // With no adding of rows the grid may end up with no rows at all, where otherwise an entry row
    // would be left. The cursor then has no cell to go to, but the grid must keep the focus.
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
    // With the last modifiable row gone no credit remains; the kept bank line is on the debit.
    EXPECT_EQ(total(f->FdblModDCContabilidadHaber), db::Currency{});
}

// An entry reported in a VAT period must keep its amounts. So the amount cells are locked, there
// is no entry row, Enter on the last cell appends nothing and a row cannot even be marked for
// deletion; the account stays open to correction.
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
    // A marked row is held as a number from 1 on, so zero or less means that the click marked
    // nothing.
    EXPECT_LE(f->TablaModificable().FilaMarcada, 0);
}

// On a regularisation document, whose lines keep their bank mark.
TEST_P(ModificacionAsientos, ABankLineOpensTheBankVoucherOnEnter) {
    documento("REEGM");
    automatico(42, "REEGM", {{kVentas, "H", "100"}, {kGastos, "D", "100"}});
    std::vector<int> modos;
    std::string nuevaFecha;
    // Takes the place of the bank voucher dialog. It notes the action it was opened with and hands
    // back the values it received, with the currency changed to 2 and, once nuevaFecha is filled,
    // with a new date.
    prueba::AperturaSustituta dialogo("MFRMCompBancario", [&](forms::Apertura& a) {
        modos.push_back(a.propiedad("Action").toInt32());
        for (const auto& [nombre, valor] : a.propiedades) a.resultado[nombre] = valor;
        a.resultado["codigomonedabancaria"] = Value(std::int16_t{2});
        if (!nuevaFecha.empty()) a.resultado["fechamov"] = Value(nuevaFecha);
    });
    // Marks row 1 as a bank line by hand and presses Enter on its amount, the cell from which the
    // dialog opens.
    auto enter = [&](MFRMModificacionAsientos& f) {
        f.SsprModDCContabilidad.setValue(1, col::Bancaria, "B");
        int tecla = 13;
        f.SsprModDCContabilidad_ProcesarTecla(1, col::Monto, tecla, true);
    };
    auto f = modificar("42");
    ui::Grid& m = f->SsprModDCContabilidad;
    enter(*f);
    // The form compares what comes back with what it sent: a different currency alone does not
    // count as a change, so the row takes nothing. On the second pass the date differs too, and
    // then date and currency are both written.
    EXPECT_EQ(m.value(1, col::CodigoMoneda), "");  // only the currency changed
    nuevaFecha = "20240305";
    enter(*f);
    EXPECT_EQ(m.value(1, col::BanFechaMov), "20240305");
    EXPECT_EQ(m.value(1, col::CodigoMoneda), "2");
    EXPECT_EQ(modos, (std::vector<int>{2, 2}));
    f->clickControl(f->ScmdCancelar);
    // A document without bank reconciliation does not open the dialog, so the list of openings
    // keeps its two elements.
    admin->execute("UPDATE IECTBDOCCONTABLES SET CTD_CTB_TE_CONCILBANC = 0");
    auto g = modificar("42");
    enter(*g);
    EXPECT_EQ(modos.size(), 2u);
}

// ---- the lines taken from the source document

TEST_P(ModificacionAsientos, TheModifiableLinesComeFromTheSourceDocument) {
    recibo();
    comprobante();
    struct Caso {
        const char* numero;
        std::string marcas;  // of the stored lines, in order
        std::vector<std::string> lineas;
        std::vector<std::int32_t> grupos;
    };
    // The source depends on the entry: 40 has no source document and offers its own lines, 45
    // leads to a carátula and 46 to a received voucher. For the last two the line numbers are
    // remembered as well, since the save has to replace exactly those lines.
    const Caso casos[] = {
        // The entry's own free lines; the bank line stays.
        {"40", "A__", {"VENTAS H 100 IMPUTACIONES_GRAVADAS", "GASTOS H 50 IMPUTACIONES_GRAVADAS"}, {}},
        // The carátula's free ledger lines of 200001 to 300000 in line order: not the concept, the short
        // key, the bank account nor the lines outside the range.
        {"45",
         "A__",
         {"VENTAS H 100 IMPUTACIONES_GRAVADAS", "GASTOS H 50 IMPUTACIONES_GRAVADAS"},
         {200001, 200010}},
        // The voucher's free lines on the side opposite its code's; the value line stays.
        {"46", "A_A", {"GASTOS H 50 IMPUTACIONES_GRAVADAS"}, {1}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.numero);
        auto f = modificar(c.numero);
        EXPECT_EQ(marcas(*f), c.marcas);
        EXPECT_EQ(modificables(*f), c.lineas);
        EXPECT_EQ(f->GruposLineaOrigen, c.grupos);
        f->clickControl(f->ScmdCancelar);
    }
    // The range's own ends are read.
    admin->execute("UPDATE IECARATULASIMPDET SET IMD_GRUPOLINEA = 300000 WHERE IMD_GRUPOLINEA = 200010");
    // With the second line moved to 300000, the last number of the range, both lines are still
    // offered and remembered.
    auto f = modificar("45");
    EXPECT_EQ(f->GruposLineaOrigen, (std::vector<std::int32_t>{200001, 300000}));
}

TEST_P(ModificacionAsientos, AVoucherCodePostingToTheCreditGivesDebitLines) {
    comprobante();
    admin->execute("UPDATE IETCOMPROBTCODIGO SET TCC_AFECTACION = 'H'");
    // Two stored debit lines on the account, neither of the line's amount: the VAT search decides.
    admin->execute(
        "UPDATE IECTBASIENTODET SET ASD_COLUMNA = 'D', ASD_TOTAL = 30, ASD_CLAVELOGICAMODELO = "
        "'IMPUTACIONES_NO_GRAVADAS' WHERE ASD_NUMEROASIENTOINT = 46 AND ASD_CUENTAFISICA = ?",
        {Value(kGastos)});
    // The voucher line is 50 at a rate of 21, and the stored debits on its account are 30 under
    // IMPUTACIONES_NO_GRAVADAS and 20 under IMPUTACIONES_GRAVADAS. No amount matches, so the rate
    // decides and the line takes the key for taxed imputations.
    admin->execute(
        "INSERT INTO IECTBASIENTODET (ASD_SUCURSAL, ASD_NUMEROASIENTOINT, ASD_NROSECUENCIA, ASD_COLUMNA, "
        "ASD_CUENTAFISICA, ASD_CODIGOMONEDA, ASD_TOTALMONEDA, ASD_CAMBIOMONEDA, ASD_TOTAL, "
        "ASD_CLAVELOGICAMODELO) VALUES (1, 46, 4, 'D', ?, 1, 20, 1, 20, 'IMPUTACIONES_GRAVADAS')",
        {Value(kGastos)});
    auto f = modificar("46");
    EXPECT_EQ(modificables(*f), (std::vector<std::string>{"GASTOS D 50 IMPUTACIONES_GRAVADAS"}));
}

TEST_P(ModificacionAsientos, ARegroupedCurrentAccountLineIsCopiedMarkedC) {
    recibo();
    // The receipt's debtor line, on the account of a current-account code.
    admin->execute(
        "INSERT INTO IECTACTECODIGOS (CCC_TIPOENTIDAD, CCC_CODIGOCTACTE, CCC_CUENTAFISICA) VALUES (1, 1, ?)",
        {Value(kFletes)});
    admin->execute(
        "INSERT INTO IECTBASIENTODET (ASD_SUCURSAL, ASD_NUMEROASIENTOINT, ASD_NROSECUENCIA, ASD_COLUMNA, "
        "ASD_CUENTAFISICA, ASD_CODIGOMONEDA, ASD_TOTALMONEDA, ASD_CAMBIOMONEDA, ASD_TOTAL, "
        "ASD_CLAVELOGICAMODELO) VALUES (1, 45, 4, 'D', ?, 1, 25, 1, 25, 'DEUDORES')",
        {Value(kFletes)});
    // Without option 47 the debtor line is kept as stored and the grid offers just the two
    // carátula lines.
    auto sin = modificar("45");
    EXPECT_EQ(marcas(*sin), "A__A");
    EXPECT_EQ(modificables(*sin).size(), 2u);
    sin->clickControl(sin->ScmdCancelar);
    prueba::opcion(*admin, 1, 47, "1");
    auto f = modificar("45");
    EXPECT_EQ(marcas(*f), "A__C");
    // The regrouped line comes first, before the lines read from the carátula.
    EXPECT_EQ(modificables(*f),
              (std::vector<std::string>{"FLETES D 25 DEUDORES", "VENTAS H 100 IMPUTACIONES_GRAVADAS",
                                        "GASTOS H 50 IMPUTACIONES_GRAVADAS"}));
    EXPECT_EQ(f->SsprModDCContabilidad.value(1, col::FilaAutomatica), "C");
    // Three rows but two numbers: the current-account row comes from the entry and not from the
    // carátula, so it adds none.
    EXPECT_EQ(f->GruposLineaOrigen, (std::vector<std::int32_t>{200001, 200010}));
}

TEST_P(ModificacionAsientos, AnOwnFarmSourceCannotBeSaved) {
    recibo();
    comprobante();
    struct Caso {
        const char* numero;
        std::int32_t id;
        const char* codigo;
    };
    // The distribution is looked up by the source's own id and code: the entry itself (40, DAS),
    // the carátula (7, CCA) or the voucher (55, EGEP).
    for (const Caso& c : {Caso{"40", 40, "DAS"}, Caso{"45", 7, "CCA"}, Caso{"46", 55, "EGEP"}}) {
        SCOPED_TRACE(c.numero);
        admin->execute("DELETE FROM IETERCEROSCOMEP");
        // A row of another document kind is not the source's.
        for (const char* codigo : {c.codigo, "XXXX"})
            admin->execute(
                "INSERT INTO IETERCEROSCOMEP (TEP_SUCURSAL, TEP_IDCOMPROBANTE, TEP_LINEA, "
                "TEP_TIPOCOMPROBANTE, "
                "TEP_CODIGOCOMPROBANTE, TEP_LETRACOMPROBANTE, TEP_SUCURSALCOMPROBANTE, "
                "TEP_NUMEROCOMPROBANTE) "
                "VALUES (1, ?, 1, 'FC', ?, 'A', 1, 1)",
                {Value(c.id), Value(codigo)});
        // The message is queued after the form has loaded, because the distribution is looked up
        // by the form check and not while the entry is loading.
        auto f = modificar(c.numero);
        f->ScmdAceptar.setFocus();
        ana_->host.expectMessage("Asiento distribuye Explotaciones Propias no permitido", ui::MsgResult::OK);
        EXPECT_FALSE(f->MFRMModificacionAsientosValidarForm());
        // Of the two rows inserted for this id, the one with the code XXXX was left out.
        EXPECT_EQ(ana_->s->RenglonDistribucionEP.size(), 1u);
        f->clickControl(f->ScmdCancelar);
    }
    // Redone, the form does not carry the refused entry's distribution over to the next one.
    {
        // Turns the row left over from the last case into a distribution of entry 40.
        admin->execute(
            "UPDATE IETERCEROSCOMEP SET TEP_IDCOMPROBANTE = 40, TEP_CODIGOCOMPROBANTE = 'DAS' WHERE "
            "TEP_CODIGOCOMPROBANTE = 'EGEP'");
        auto f = modificar("");
        // Enters number 40 as a user would: leaving the field loads the entry, and the focus then
        // goes to "Aceptar" so that the form check will run. It is used twice, before and after
        // "Rehacer".
        const auto cargar = [&] {
            f->FintNroAsientoInt.setFocus();
            f->FintNroAsientoInt.setValue("40");
            f->FintUenAsiento.setFocus();
            f->ScmdAceptar.setFocus();
        };
        cargar();
        ana_->host.expectMessage("Asiento distribuye Explotaciones Propias no permitido", ui::MsgResult::OK);
        EXPECT_FALSE(f->MFRMModificacionAsientosValidarForm());
        f->clickControl(f->ScmdRehacer);
        admin->execute("DELETE FROM IETERCEROSCOMEP");
        cargar();
        // The distribution rows are held in the session, not in the form. If "Rehacer" did not
        // empty them, the row read for the first load would refuse the entry again although the
        // table is now empty.
        EXPECT_TRUE(f->MFRMModificacionAsientosValidarForm());
        f->clickControl(f->ScmdCancelar);
    }
    // The source's rows that cannot be read refuse too.
    admin->execute("DROP TABLE IETERCEROSCOMEP");
    auto f = modificar("45");
    f->ScmdAceptar.setFocus();
    ana_->host.expectMessage("Numero: ", ui::MsgResult::OK, "Mensaje de Error");
    EXPECT_FALSE(f->MFRMModificacionAsientosValidarForm());
}

TEST_P(ModificacionAsientos, NoModifiableLineIsRefused) {
    // Both lines are on the bank account, so both are kept. The entry balances, which leaves the
    // lack of modifiable lines as the reason for the refusal.
    automatico(47, "FACVE", {{kCaja, "D", "100"}, {kCaja, "H", "100"}});
    auto f = modificar("47");
    EXPECT_EQ(marcas(*f), "AA");
    f->ScmdAceptar.setFocus();
    ana_->host.expectMessage("No se han encontrado Imputaciones Modificables", ui::MsgResult::OK);
    EXPECT_FALSE(f->MFRMModificacionAsientosValidarForm());
}

// ---- the save

TEST_P(ModificacionAsientos, TheSaveRewritesTheEntryAuditsItAndCloses) {
    grabable();
    automatico(44, "FACVE", {{kCaja, "D", "100"}, {kVentas, "H", "200"}, {kGastos, "D", "100"}});
    auto f = modificar("44");
    ui::Grid& m = f->SsprModDCContabilidad;
    ASSERT_EQ(m.maxRows(), 3);
    // The edits keep the entry balanced. Debits: 100 kept, 200 on GASTOS and -100 on FLETES make
    // 200; credits: 230 on VENTAS and -30 on the concept make 200. Once the negative amounts
    // change sides, both columns are written as 330.
    m.setValue(2, col::Monto, "200");
    // A negative amount on the debit is a credit; the bank cells of a row are not carried.
    m.setValue(3, col::Cuenta, "601010101");
    m.setValue(3, col::DH, "D");
    m.setValue(3, col::Monto, "-100");
    m.setValue(3, col::BanFechaMov, "20240305");
    // A negative credit on a concept (group 01, concept 5) is a debit on the concept's account.
    admin->execute(
        "INSERT INTO IECONCONTABLESCTAS (CCC_SUCURSAL, CCC_GRUPOCONTABLE, CCC_CODIGO, CCC_CUENTAFISICA, "
        "CCC_PORCENTAJE) VALUES (1, 1, 5, ?, 100)",
        {Value(kGastos)});
    m.setMaxRows(4);
    m.setValue(1, col::Monto, "230");
    // The concept is typed as group and number together; its account comes from the row just
    // inserted, GASTOS at 100 per cent.
    m.setValue(4, col::Concepto, "015");
    m.setValue(4, col::DH, "H");
    m.setValue(4, col::Monto, "-30");
    m.setMaxRows(5);
    f->MFRMModificacionAsientosLlenarCampo(18);
    // The parameters give no empty date: the lines' bank dates are 01/01/1900.
    admin->execute("UPDATE IEPARAMETROS SET PAR_GEN_FECHASINI = NULL");
    // The session holds its own copy of the parameters, so the update above has no effect until
    // they are read again.
    ana_->s->GLO_ParametrosIE = admin->query("SELECT * FROM IEPARAMETROS");
    // Only a form that modifies saves.
    f->Action = 1;
    // The refusal comes before anything is written, as the unchanged lines show; the action is
    // then set back to 2 for the real save.
    EXPECT_FALSE(f->MFRMModificacionAsientosGrabarForm());
    EXPECT_EQ(lineas(44), (std::vector<std::string>{"D CAJA 100", "D GASTOS 100", "H VENTAS 200"}));
    f->Action = 2;
    f->ScmdAceptar.setFocus();
    f->clickControl(f->ScmdAceptar);
    // FLETES, entered as a debit of -100, is stored as a credit of 100, and the concept, entered
    // as a credit of -30, as a debit of 30 on GASTOS.
    EXPECT_EQ(lineas(44), (std::vector<std::string>{"D CAJA 100", "D GASTOS 200", "D GASTOS 30",
                                                    "H FLETES 100", "H VENTAS 230"}));
    // The rows added by hand have no key of their own; the count of 5 shows that they took the
    // common one before being written.
    EXPECT_EQ(admin
                  ->scalar("SELECT COUNT(*) FROM IECTBASIENTODET WHERE ASD_NUMEROASIENTOINT = 44 AND "
                           "ASD_CLAVELOGICAMODELO = 'IMPUTACIONES_GRAVADAS'")
                  .toInt32(),
              5);
    db::RecordSet rs = admin->query(
        "SELECT ASD_BAN_FECHAMOVIMIENTO FROM IECTBASIENTODET WHERE ASD_NUMEROASIENTOINT = 44 AND "
        "ASD_CUENTAFISICA = ?",
        {Value(kFletes)});
    ASSERT_FALSE(rs.eof());
    // The row had 20240305 in its bank date cell, yet the line is written with the default date.
    EXPECT_EQ(rs[0].toDate().yyyymmdd(), "19000101");
    // The header keeps its reference, although the entry was rewritten.
    EXPECT_EQ(
        admin->scalar("SELECT ASE_REFERENCIA FROM IECTBASIENTO WHERE ASE_NUMEROASIENTOINT = 44").toText(),
        "Ajuste de caja");
    EXPECT_EQ(auditorias(),
              (std::vector<std::string>{"M 44-1 Cambio Asiento Automatico Caja y Contabilidad"}));
    EXPECT_EQ(bloqueos(), 0);
    EXPECT_FALSE(f->isVisible());
}

// A balanced entry whose bank line (kept as stored, "A") lies on one side reads balanced in both rows of
// totals, the lines the save keeps counted with the modifiable ones; saved, each line keeps its place
// in the entry (a modifiable line at the place of the stored line it replaces), whichever place the kept
// line holds.
TEST_P(ModificacionAsientos, ABalancedEntryReadsBalancedAndKeepsItsLineOrderWhenSaved) {
    grabable();
    struct Caso {
        const char* nombre;
        std::vector<Linea> lineas;
        const char* total;
        std::vector<std::string> guardadas;  // in line order, after moving 10 from VENTAS to GASTOS H
    };
    // The three entries put the kept CAJA line in the middle, first and last. If the save wrote
    // kept lines before or after the modifiable ones, at least one of them would come out in the
    // wrong order.
    const std::vector<Caso> casos = {
        {"kept among the credits",
         {{kFletes, "D", "250"}, {kVentas, "H", "100"}, {kCaja, "H", "100"}, {kGastos, "H", "50"}},
         "250",
         {"D FLETES 250", "H VENTAS 90", "H CAJA 100", "H GASTOS 60"}},
        {"kept first",
         {{kCaja, "D", "150"}, {kVentas, "H", "100"}, {kGastos, "H", "50"}},
         "150",
         {"D CAJA 150", "H VENTAS 90", "H GASTOS 60"}},
        {"kept last",
         {{kFletes, "D", "150"}, {kVentas, "H", "100"}, {kGastos, "H", "40"}, {kCaja, "H", "10"}},
         "150",
         {"D FLETES 150", "H VENTAS 90", "H GASTOS 50", "H CAJA 10"}},
    };
    std::int32_t numero = 60;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        automatico(++numero, "FACVE", c.lineas);
        auto f = modificar(std::to_string(numero));
        // In the first case the debit is 250 and the credits 100, 100 and 50. The modifiable
        // credits alone would give 150, so the four boxes agree only if the kept line is counted.
        for (const ui::DecimalBox* b : {&f->FdblModDCContabilidadDebe, &f->FdblModDCContabilidadHaber,
                                        &f->FdblNueDCContabilidadDebe, &f->FdblNueDCContabilidadHaber})
            EXPECT_EQ(total(*b).toString(), pesos(c.total).toString()) << b->name();
        ui::Grid& m = f->SsprModDCContabilidad;
        // The rows are found by account name, because their position changes: in the first case
        // row 1 is FLETES and in the second it is VENTAS. Moving 10 from one credit to the other
        // keeps the total, 90 + 100 + 60 = 250.
        for (int fila = 1; fila <= m.dataRowCnt(); ++fila) {
            const std::string cuenta = m.value(fila, col::Referencia);
            const db::Currency monto = pesos(m.value(fila, col::Monto).c_str());
            if (cuenta == "VENTAS") m.setValue(fila, col::Monto, (monto - pesos("10")).toFixed());
            if (cuenta == "GASTOS") m.setValue(fila, col::Monto, (monto + pesos("10")).toFixed());
        }
        f->MFRMModificacionAsientosLlenarCampo(18);
        f->ScmdAceptar.setFocus();
        f->clickControl(f->ScmdAceptar);
        EXPECT_FALSE(f->isVisible()) << "saved";
        std::vector<std::string> guardadas;
        // Read by sequence number and not through lineas, whose sorting would hide a change of
        // order.
        db::RecordSet rs = admin->query(
            "SELECT ASD_COLUMNA, CTA_DENOMINACION, ASD_TOTAL FROM IECTBASIENTODET LEFT JOIN IECTBPLANCUENTAS "
            "ON CTA_CODIGOCUENTA = ASD_CUENTAFISICA WHERE ASD_SUCURSAL = 1 AND ASD_NUMEROASIENTOINT = ? "
            "ORDER BY ASD_NROSECUENCIA",
            {Value(numero)});
        for (; !rs.eof(); rs.moveNext())
            guardadas.push_back(rs[0].toText() + " " + rs[1].toText() + " " + rs[2].toCurrency().toString());
        EXPECT_EQ(guardadas, c.guardadas);
    }
}

TEST_P(ModificacionAsientos, ALineWithoutKeyOffTheDifferenceAccountStopsTheSave) {
    grabable();
    // A single free line, so no other modifiable row could lend it a key.
    automatico(44, "FACVE", {{kCaja, "D", "100"}, {kVentas, "H", "100"}});
    auto f = modificar("44");
    f->SsprModDCContabilidad.setValue(1, colmod::ClaveLogica, "");
    ana_->host.expectMessage("Clave Lógica de Asiento Inexistente", ui::MsgResult::OK,
                             "Mensaje de Validacion");
    // The save is called directly, so this is its own check of the keys and not the one made by
    // ValidarForm. It must refuse before writing: lines and audit stay as they were, and the form
    // remains open with its lock.
    EXPECT_FALSE(f->MFRMModificacionAsientosGrabarForm());
    EXPECT_EQ(lineas(44), (std::vector<std::string>{"D CAJA 100", "H VENTAS 100"}));
    EXPECT_TRUE(auditorias().empty());
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(bloqueos(), 1);
    // On the difference account the line is written without key.
    admin->execute("UPDATE IEPARAMETROS SET PAR_CTB_CUENTADIFERENCIA = ?", {Value(kVentas)});
    // The difference account is a parameter held in the session and has to be loaded again after
    // the update.
    treasury::IECargarParametros(*ana_->s);
    EXPECT_TRUE(f->MFRMModificacionAsientosGrabarForm());
    EXPECT_EQ(lineas(44), (std::vector<std::string>{"D CAJA 100", "H VENTAS 100"}));
    // COALESCE makes a null key and an empty one read the same, so the test accepts either way of
    // storing a missing key.
    EXPECT_EQ(admin
                  ->scalar("SELECT COALESCE(ASD_CLAVELOGICAMODELO, '') FROM IECTBASIENTODET WHERE "
                           "ASD_NUMEROASIENTOINT = 44 AND ASD_CUENTAFISICA = ?",
                           {Value(kVentas)})
                  .toText(),
              "");
}

TEST_P(ModificacionAsientos, ASourceThatCannotBeReadOffersNothing) {
    // Without this table the form cannot tell bank accounts from free ones. It then marks all
    // three lines as kept and offers nothing, so no line is modified on a guess.
    admin->execute("DROP TABLE IEBANCOSCUENTA");
    ana_->host.expectMessage("Numero: ", ui::MsgResult::OK, "Mensaje de Error");
    auto f = modificar();
    EXPECT_EQ(marcas(*f), "AAA");
    EXPECT_TRUE(modificables(*f).empty());
    EXPECT_TRUE(f->GruposLineaOrigen.empty());
}

// Whichever step fails (the audit row, the save's last step; the carátula's lines, whose table the
// engine cannot find; a carátula with no free line numbers left, refused in its own words), nothing is
// stored and the form stays as the user left it, the lock held.
TEST_P(ModificacionAsientos, AFailedSaveLeavesEverythingAndKeepsTheFormAsTheUserLeftIt) {
    grabable();
    recibo();
    struct Caso {
        const char* nombre;
        const char* antes;    // the failure, made ready after the entry was loaded
        const char* despues;  // what puts it back
        const char* mensaje;
        const char* titulo;
    };
    // In the audit case the lines have already been rewritten when the last step fails, so they
    // must be rolled back. In the third case the highest number, 299999, leaves just 300000, too
    // little for two new lines.
    const Caso casos[] = {
        {"audit", "ALTER TABLE AUDITORIA RENAME TO AUDITORIA_FUERA",
         "ALTER TABLE AUDITORIA_FUERA RENAME TO AUDITORIA",
         "MFRMModificacionAsientosGrabarForm - Numero: ", "Mensaje de Error"},
        {"carátula lines", "ALTER TABLE IECARATULASIMPDET RENAME TO IECARATULASIMPDET_FUERA",
         "ALTER TABLE IECARATULASIMPDET_FUERA RENAME TO IECARATULASIMPDET",
         "MFRMModificacionAsientosGrabarForm - ", "Mensaje de Error"},
        {"no free line numbers",
         "UPDATE IECARATULASIMPDET SET IMD_GRUPOLINEA = 299999 WHERE IMD_GRUPOLINEA = 200020",
         "UPDATE IECARATULASIMPDET SET IMD_GRUPOLINEA = 200020 WHERE IMD_GRUPOLINEA = 299999",
         "Las imputaciones contables del documento no tienen números de línea libres",
         "Mensaje de Validacion"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        auto f = modificar("45");
        ui::Grid& m = f->SsprModDCContabilidad;
        m.setValue(1, col::Cuenta, "601010101");
        f->MFRMModificacionAsientosLlenarCampo(18);
        // Taken before the failure is set up, because afterwards the table is either renamed or
        // holds a changed line number.
        const std::vector<std::string> antes = lineasCaratula();
        // The form has loaded the entry by now, so the failure meets the save and not the loading.
        admin->execute(c.antes);
        f->ScmdAceptar.setFocus();
        ana_->host.expectMessage(c.mensaje, ui::MsgResult::OK, c.titulo);
        f->clickControl(f->ScmdAceptar);
        EXPECT_EQ(ana_->host.pendingAnswers(), 0u);
        // The tables are put back before the checks, which need to read them.
        admin->execute(c.despues);
        EXPECT_EQ(lineas(45), (std::vector<std::string>{"D CAJA 150", "H GASTOS 50", "H VENTAS 100"}));
        EXPECT_EQ(lineasCaratula(), antes);
        EXPECT_TRUE(auditorias().empty());
        EXPECT_TRUE(f->isVisible());
        // The database is back at VENTAS, but the cell still shows the account the user chose, so
        // the save can be tried again without typing it once more.
        EXPECT_EQ(m.value(1, col::Cuenta), "601010101");
        EXPECT_EQ(bloqueos(), 1);
        // While saving, the form disables the button and shows a notice; a failed save has to undo
        // both.
        EXPECT_TRUE(f->ScmdAceptar.enabled());
        EXPECT_EQ(f->MlblLeyenda.caption(), "");
        f->clickControl(f->ScmdCancelar);
    }
}

// Opened without an entry's key, the form stays open once the entry is saved, emptied and the lock
// released, ready for the next entry.
TEST_P(ModificacionAsientos, WithoutAKeyTheSavedFormWaitsForTheNextEntry) {
    grabable();
    automatico(44, "FACVE", {{kCaja, "D", "100"}, {kVentas, "H", "100"}});
    // No number is passed, so the form starts with an editable header instead of a loaded entry.
    auto f = modificar("");
    EXPECT_EQ(f->FtxtUenNombre.text(), "CASA CENTRAL");  // the process UEN's
    f->FintNroAsientoInt.setFocus();
    f->FintNroAsientoInt.setValue("44");
    // Moving the focus off the number is what loads the entry and takes the lock.
    f->FintUenAsiento.setFocus();
    ASSERT_EQ(f->ClaveBloqueo(), "000010000000044");
    ui::Grid& m = f->SsprModDCContabilidad;
    m.setValue(1, col::Cuenta, "601010101");
    f->MFRMModificacionAsientosLlenarCampo(18);
    f->ScmdAceptar.setFocus();
    f->clickControl(f->ScmdAceptar);
    EXPECT_EQ(lineas(44), (std::vector<std::string>{"D CAJA 100", "H FLETES 100"}));
    EXPECT_EQ(auditorias(),
              (std::vector<std::string>{"M 44-1 Cambio Asiento Automatico Caja y Contabilidad"}));
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(bloqueos(), 0);
    // Neither key nor lock is left from entry 44, so the next entry starts with its own. The focus
    // goes back to the branch, the first thing to fill in.
    EXPECT_TRUE(f->ClaveBloqueo().empty());
    EXPECT_EQ(m.value(1, col::Cuenta), "");
    EXPECT_EQ(f->SsprDCContabilidad.value(1, col::Cuenta), "");
    EXPECT_EQ(f->FintNroAsientoExt.text(), "0");
    EXPECT_EQ(f->activeControl(), &f->FintUenAsiento);
}

// From the journal-entry form: a receipt's entry corrected and its carátula lines re-pointed, then
// offered again as they were written.
TEST_P(ModificacionAsientos, AReceiptsEntryIsCorrectedFromTheJournalEntryForm) {
    grabable();
    recibo();
    prueba::opcion(*admin, 1, 60, "1");
    admin->execute(
        "INSERT INTO IEOPERADORES (OPE_SUCURSAL, OPE_GRUPO, OPE_CODIGO, OPE_SUPERVISOR) VALUES (1, 1, 1, 1)");
    ana_->s->GLO_OperadorGrupo = 1;
    ana_->s->GLO_OperadorCodigo = 1;
    ana_->host.onModal("MFRMModificacionAsientos", [&](ui::Form& form) {
        auto& f = dynamic_cast<MFRMModificacionAsientos&>(form);
        // Row 2 is GASTOS 50, whose carátula line is 200010.
        f.SsprModDCContabilidad.setValue(2, col::Cuenta, "601010101");
        f.MFRMModificacionAsientosLlenarCampo(18);
        f.ScmdAceptar.setFocus();
        f.clickControl(f.ScmdAceptar);
        EXPECT_FALSE(f.isVisible());
    });
    auto e = abrir(4, 1, "45");
    e->clickControl(e->ScmdModificar);
    EXPECT_EQ(lineas(45), (std::vector<std::string>{"D CAJA 150", "H FLETES 50", "H VENTAS 100"}));
    // Both offered lines were replaced, including VENTAS, which was not changed: 200001 and 200010
    // are gone and their successors are 200026 and 200027, after the highest line left in the
    // range, 200020.
    EXPECT_EQ(lineasCaratula(),
              (std::vector<std::string>{"100005 CB FLETES D 150", "200000 CB FLETES H 1", "200003 CB 123 H 1",
                                        "200004 CB CAJA D 150", "200020 CT 000010000000003 H 1",
                                        "200026 CB VENTAS H 100", "200027 CB FLETES H 50",
                                        "300001 CB FLETES H 1"}));
    EXPECT_EQ(auditorias(),
              (std::vector<std::string>{"M 45-1 Cambio Asiento Automatico Caja y Contabilidad"}));
    EXPECT_EQ(bloqueos(), 0);
    std::vector<std::string> grilla;
    // The journal-entry form must have read the entry again after the modal form closed; with its
    // old rows the list would still contain GASTOS.
    for (int fila = 1; fila <= e->SsprDCContabilidad.dataRowCnt(); ++fila)
        grilla.push_back(e->SsprDCContabilidad.value(fila, col::Referencia));
    std::sort(grilla.begin(), grilla.end());
    EXPECT_EQ(grilla, (std::vector<std::string>{"CAJA", "FLETES", "VENTAS"}));
    e.reset();
    auto g = modificar("45");
    // The rewritten lines meet the same conditions as the original ones, so a second correction of
    // the same entry finds them under their new numbers.
    EXPECT_EQ(modificables(*g), (std::vector<std::string>{"VENTAS H 100 IMPUTACIONES_GRAVADAS",
                                                          "FLETES H 50 IMPUTACIONES_GRAVADAS"}));
    EXPECT_EQ(g->GruposLineaOrigen, (std::vector<std::int32_t>{200026, 200027}));
}

// ---- the re-pointing of the source's lines

TEST_P(ModificacionAsientos, RePointedLinesFollowTheHighestLineOfTheRange) {
    recibo();
    auto f = modificar("45");
    ui::Grid& m = f->SsprModDCContabilidad;
    // A concept row and an empty trailing row.
    m.setValue(3, col::Concepto, "015");
    m.setValue(3, col::DH, "H");
    m.setValue(3, col::Monto, "20");
    m.setMaxRows(4);
    // Called without the save around it, so the totals are not checked and the entry's own lines
    // do not change. The first new line takes the highest remaining number plus 6, 200020 + 6 =
    // 200026, and the following ones go up by 1. The empty fourth row is skipped.
    f->RegrabarImputacionesOrigen();
    EXPECT_EQ(lineasCaratula(),
              (std::vector<std::string>{"100005 CB FLETES D 150", "200000 CB FLETES H 1", "200003 CB 123 H 1",
                                        "200004 CB CAJA D 150", "200020 CT 000010000000003 H 1",
                                        "200026 CB VENTAS H 100", "200027 CB GASTOS H 50",
                                        "200028 CT 000010000000005 H 20", "300001 CB FLETES H 1"}));
    EXPECT_EQ(
        admin->scalar("SELECT IMD_MONEDA FROM IECARATULASIMPDET WHERE IMD_GRUPOLINEA = 200026").toInt32(), 1);
    // With option 47 a current-account row is the document's own line: it takes no number.
    admin->execute(
        "DELETE FROM IECARATULASIMPDET WHERE IMD_GRUPOLINEA >= 200026 AND IMD_GRUPOLINEA <= 200028");
    prueba::opcion(*admin, 1, 47, "1");
    m.setValue(1, col::FilaAutomatica, "C");
    // The lines it listed are no longer in the table, so there is nothing left for this second
    // call to remove.
    f->GruposLineaOrigen.clear();
    f->RegrabarImputacionesOrigen();
    // The three lines are GASTOS at 200026, the concept at 200027 and the old 300001 outside the
    // range. VENTAS, now marked "C", was not written.
    EXPECT_EQ(
        admin->scalar("SELECT COUNT(*) FROM IECARATULASIMPDET WHERE IMD_GRUPOLINEA >= 200026").toInt32(), 3);
    EXPECT_EQ(admin->scalar("SELECT MAX(IMD_GRUPOLINEA) FROM IECARATULASIMPDET WHERE IMD_GRUPOLINEA < 300000")
                  .toInt32(),
              200027);
}

// A re-pointed line the carátula's writer refuses raises the procedure's number under its name alone,
// as the entry's other calls do.
TEST_P(ModificacionAsientos, ARefusedRePointedLineNamesTheProcedure) {
    recibo();
    auto f = modificar("45");
    prueba::CatalogoConFalla falla("Alta_DetalleImputacionCaratula", 547);
    const db::Catalogue* propio = ana_->s->Catalogo;
    // Replaced after the form has loaded, so the failing procedure is met only when the lines are
    // rewritten.
    ana_->s->Catalogo = falla.get();
    try {
        f->RegrabarImputacionesOrigen();
        ADD_FAILURE() << "no raise";
    } catch (const config::ErrorEjecucion& e) {
        EXPECT_EQ(e.numero(), 547);
        EXPECT_STREQ(e.what(), "Alta_DetalleImputacionCaratula");
    }
    // The session must get its own catalogue back before falla goes out of scope. Locals are
    // destroyed in reverse order, so falla goes before the form, and the session would be left
    // pointing at a destroyed object.
    ana_->s->Catalogo = propio;
}

TEST_P(ModificacionAsientos, NewCaratulaLinesStayInsideTheLedgerRange) {
    struct Caso {
        const char* nombre;
        const char* cambio;
        std::int32_t primera;  // 0: refused
    };
    // Two lines are written in each case. With an empty range the numbering starts from 200000, so
    // the first is 200006. From 299993 they become 299999 and 300000, which just fit; from 299994
    // the second would be 300001, outside the range.
    const Caso casos[] = {
        {"no line in the range",
         "DELETE FROM IECARATULASIMPDET WHERE IMD_GRUPOLINEA > 200000 AND IMD_GRUPOLINEA < 300001", 200006},
        {"the last numbers fit",
         "UPDATE IECARATULASIMPDET SET IMD_GRUPOLINEA = 299993 WHERE IMD_GRUPOLINEA = 200020", 299999},
        {"past the range",
         "UPDATE IECARATULASIMPDET SET IMD_GRUPOLINEA = 299994 WHERE IMD_GRUPOLINEA = 200020", 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Clears what recibo inserts, so that it can be called again for the next case.
        admin->execute("DELETE FROM IECARATULASIMPDET");
        admin->execute("DELETE FROM IECTBASIENTODET WHERE ASD_NUMEROASIENTOINT = 45");
        admin->execute("DELETE FROM IECTBASIENTO WHERE ASE_NUMEROASIENTOINT = 45");
        recibo();
        auto f = modificar("45");
        f->GruposLineaOrigen.clear();  // the lines stay: only the numbering is asked
        admin->execute(c.cambio);
        const std::vector<std::string> antes = lineasCaratula();
        if (c.primera == 0) {
            EXPECT_THROW(f->RegrabarImputacionesOrigen(), config::ErrorEjecucion);
            // Nothing was written, not even the first line, whose number 300000 would still have
            // been valid.
            EXPECT_EQ(lineasCaratula(), antes);
        } else {
            f->RegrabarImputacionesOrigen();
            // The lines inserted by the fixture carry no IMD_MONEDA of 1, so the minimum is the
            // first line written by the form.
            EXPECT_EQ(admin->scalar("SELECT MIN(IMD_GRUPOLINEA) FROM IECARATULASIMPDET WHERE IMD_MONEDA = 1")
                          .toInt32(),
                      c.primera);
        }
        f->clickControl(f->ScmdCancelar);
    }
}

TEST_P(ModificacionAsientos, AReceivedVouchersLinesAreRePointedWithTheirVat) {
    comprobante();
    auto f = modificar("46");
    ui::Grid& m = f->SsprModDCContabilidad;
    m.setValue(1, colmod::PorcIva, "10.5");
    m.setValue(2, col::Cuenta, "601010101");
    m.setValue(2, col::DH, "H");
    m.setValue(2, col::Monto, "5");
    m.setMaxRows(3);
    ana_->s->GLO_CodigoUEN = 3;  // the installation's UEN, which no line group shares
    f->RegrabarImputacionesOrigen();
    EXPECT_EQ(lineasComprobante(),
              (std::vector<std::string>{"2 CB - 21 50", "3 CT - 21 50", "9 CB 1 10.5 50", "10 CB 0 0 5"}));
    f->clickControl(f->ScmdCancelar);
    // Written as the loading reads them: offered again.
    auto g = modificar("46");
    // The new numbers replace the old 1 in the list of lines the next save will remove.
    EXPECT_EQ(g->GruposLineaOrigen, (std::vector<std::int32_t>{9, 10}));
    EXPECT_EQ(modificables(*g).size(), 2u);
    // A line another save removed meanwhile stops the rewriting, named with its voucher.
    admin->execute("DELETE FROM IETERCEROSCOMIMP WHERE TCD_GRUPOLINEA = 10");
    try {
        g->RegrabarImputacionesOrigen();
        ADD_FAILURE() << "no refusal";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("La línea 10 del comprobante 55 no existe."), std::string::npos)
            << e.what();
    }
    g->clickControl(g->ScmdCancelar);
}

// The view decides which amounts of the row are written. Row 1 has 100 in the local currency and
// 40 in the other one, so the expected texts show which amount went into which column.
TEST_P(ModificacionAsientos, RePointedCaratulaLinesFollowTheCurrencyView) {
    recibo();
    auto f = modificar("45");
    f->SsprModDCContabilidad.setValue(1, col::MontoUss, "40");
    f->GruposLineaOrigen.clear();  // the source's lines stay: only the written ones are asked
    struct Caso {
        int modo;
        const char* cambio;
        const char* linea;  // currency, rate, amount in currency, local amount
    };
    // In view 1 the rate of 5 is ignored and 1 is written. In view 2 the local amount stays 0. In
    // view 3 both amounts are kept, and a rate of 0 becomes 1.
    for (const Caso& c : {Caso{1, "5", "1 1 100 100"}, Caso{2, "5", "2 0 40 0"}, Caso{3, "0", "1 1 40 100"},
                          Caso{3, "5", "1 5 40 100"}}) {
        SCOPED_TRACE(std::to_string(c.modo) + " " + c.cambio);
        // The list counts from 0 and the views from 1.
        f->McboMoneda.setListIndex(c.modo - 1);
        f->FdblCambio.setValue(c.cambio);
        f->RegrabarImputacionesOrigen();
        db::RecordSet rs = admin->query(
            "SELECT IMD_MONEDA, IMD_CAMBIO, IMD_NETOMONEDA, IMD_NETOLOCAL FROM IECARATULASIMPDET "
            "WHERE IMD_GRUPOLINEA = 200026");
        ASSERT_FALSE(rs.eof());
        EXPECT_EQ(rs[0].toText() + " " + rs[1].toCurrency().toString() + " " + rs[2].toCurrency().toString() +
                      " " + rs[3].toCurrency().toString(),
                  c.linea);
        admin->execute(
            "DELETE FROM IECARATULASIMPDET WHERE IMD_GRUPOLINEA >= 200026 AND IMD_GRUPOLINEA < 300000");
    }
}

// The branch chosen in the lookup shows its name, and the entry number comes next; Enter moves on from
// the branch, Esc steps back and closes the window from its first field, asking first where something
// was typed (a No keeps it open as typed). Opened on an entry, Esc steps back through the grids.
TEST_P(ModificacionAsientos, TheHeaderKeysAndTheBranchLookup) {
    // Stands in for the branch lookup and answers as if its first row, branch 7, had been chosen.
    prueba::AperturaSustituta sucursales("MFRMAyuSucursales", [&](forms::Apertura& a) {
        a.resultado["selfila"] = Value(std::int32_t{1});
        a.resultado["SUC_CODIGO"] = Value(std::int16_t{7});
    });
    // Opens the form by name, as another form would, and runs the given steps while it is open.
    // The script refers to locals of this call; that works because the modal form has closed by
    // the time AbrirFormulario returns.
    const auto abrirModal = [&](const char* numero,
                                const std::function<void(MFRMModificacionAsientos&)>& guion) {
        ana_->host.onModal("MFRMModificacionAsientos", [&](ui::Form& form) {
            auto& f = dynamic_cast<MFRMModificacionAsientos&>(form);
            guion(f);
            // A modal form left open would keep the opening call from returning, so it is closed
            // here if the steps did not do it.
            if (f.isVisible()) f.clickControl(f.ScmdCancelar);
        });
        forms::Apertura a{*ana_->s, "MFRMModificacionAsientos"};
        a.propiedades = {{"primeractivacion", Value(true)},
                         {"Action", Value::byte(2)},
                         {"GS_Cla_SUCURSAL", Value(std::int16_t{1})},
                         {"GS_Cla_NUMEROASIENTOINT", Value(numero)}};
        ASSERT_TRUE(forms::AbrirFormulario(a));
    };
    const auto foco = [](MFRMModificacionAsientos& f) {
        // Gives an empty name when no control has the focus, so the comparison fails with a
        // readable text instead of following a null pointer.
        return f.activeControl() ? f.activeControl()->name() : std::string();
    };
    const char* kDescartar = "Está seguro que desea descartar las modificaciones..?";
    abrirModal("", [&](MFRMModificacionAsientos& f) {
        ASSERT_EQ(f.activeControl(), &f.FintUenAsiento);
        f.pressKey(ui::keys::Return);
        EXPECT_EQ(f.activeControl(), &f.ScmdAyuSucursal);
        f.clickControl(f.ScmdAyuSucursal);
        EXPECT_EQ(f.FintUenAsiento.text(), "7");
        EXPECT_EQ(f.FtxtUenNombre.text(), "PLANTA SIETE");
        EXPECT_EQ(f.activeControl(), &f.FintNroAsientoInt);
        f.typeText("9");
        // The way back from the entry number: the lookup button, the branch, and the first field,
        // from which one more Escape asks to close the window.
        for (const char* paso : {"ScmdAyuSucursal", "FintUenAsiento", "ftxtprimerfoco"}) {
            f.pressKey(ui::keys::Escape);
            EXPECT_EQ(foco(f), paso);
        }
        ana_->host.expectMessage(kDescartar, ui::MsgResult::No);
        f.pressKey(ui::keys::Escape);
        ASSERT_TRUE(f.isVisible());
        // After the No the typed number is still there, so nothing was cleared before the question
        // was answered.
        EXPECT_EQ(f.FintNroAsientoInt.text(), "9");
        ana_->host.expectMessage(kDescartar, ui::MsgResult::Yes);
        f.pressKey(ui::keys::Escape);
        EXPECT_FALSE(f.isVisible());
    });
    // Loaded, the header is locked and there is no field to step back to: Escape closes the window as
    // "Cancelar" does (Alt+C), from either grid, asking first where a modifiable line was changed.
    struct Caso {
        const char* nombre;
        bool desdeOriginal;  // the stored lines clicked first
        bool cambiada;       // a modifiable line changed first
        int tecla, shift;
        bool preguntaNo;  // asked, and No keeps it open before a second key and Yes close it
    };
    // The last case changes a line and still expects no question: Alt+C is "Cancelar" itself, and
    // the question belongs to Escape.
    const Caso casos[] = {
        {"Escape, nothing changed", false, false, ui::keys::Escape, 0, false},
        {"Escape from the stored lines", true, false, ui::keys::Escape, 0, false},
        {"Escape, a line changed", false, true, ui::keys::Escape, 0, true},
        {"Alt+C", false, true, 'C', ui::shiftmask::Alt, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // The host adds up the messages of the whole test, so each case counts from the number it
        // starts with.
        const std::size_t cajas = ana_->host.messages().size();
        abrirModal("40", [&](MFRMModificacionAsientos& f) {
            EXPECT_EQ(bloqueos(), 1);
            ASSERT_EQ(f.activeControl(), &f.SsprModDCContabilidad);
            if (c.desdeOriginal) f.clickControl(f.SsprDCContabilidad);
            if (c.cambiada) {
                ui::Grid& g = f.SsprModDCContabilidad;
                // Flipping the side makes sure that the cell really changes, whichever value was
                // loaded; writing the same value again would not be a change to ask about.
                g.setText(1, documents::col::DH, g.text(1, documents::col::DH) == "D" ? "H" : "D");
            }
            if (c.preguntaNo) {
                ana_->host.expectMessage(kDescartar, ui::MsgResult::No);
                f.pressKey(c.tecla, c.shift);
                EXPECT_TRUE(f.isVisible()) << "No closed it";
                ana_->host.expectMessage(kDescartar, ui::MsgResult::Yes);
            }
            f.pressKey(c.tecla, c.shift);
            EXPECT_FALSE(f.isVisible());
        });
        // Two questions where No came before Yes, none in the other cases.
        EXPECT_EQ(ana_->host.messages().size(), cajas + (c.preguntaNo ? 2 : 0));
        EXPECT_EQ(ana_->host.pendingAnswers(), 0u);
        // Whichever key closed the window, the lock taken on opening entry 40 has to be gone.
        EXPECT_EQ(bloqueos(), 0);
    }
}

}  // namespace
