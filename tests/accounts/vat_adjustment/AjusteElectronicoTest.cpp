// A sales VAT adjustment headless on both engines: the CAE of an electronic book asked before the
// save (AFIP's number and date, the CAE on the row, a refusal that writes nothing, a CAE kept when the
// save then fails), and the printout after the commit (copies, the report engine or the dot-matrix
// road, the numbered book).
#include "documents/wsfe/CAEPendiente.h"
#include "tests/accounts/vat_adjustment/AjusteNuevo.h"
#include "tests/support/Scratch.h"

#include <filesystem>

namespace ajustesivatest {
namespace {

namespace fs = std::filesystem;
using accounts::IEMFRMAjustesIva;
using documents::ComprobanteWSFE;

// Runs a sales adjustment with two replacements: a callback that answers the CAE request in AFIP's
// place, and small scripts that write down the arguments of the print programs. For an electronic
// book the order matters: the CAE is requested and kept in a pending table, the save then stores
// AFIP's number and date and clears the pending row, and printing comes last. The tests stop that
// chain at different points, with a refusal, a failing save or a gap in the printed numbers, and
// check what was stored, kept or printed.
constexpr const char* kCAE = "74123456789012";

// Prepares the company's sales book and a private scratch folder for each test. The reports object
// is owned here and handed to the form as a bare pointer, so it has to outlive the form under
// test.
class AjusteVenta : public AjusteNuevo {
  protected:
    void SetUp() override {
        AjusteNuevo::SetUp();
        if (IsSkipped()) return;
        admin->execute("UPDATE CONDICIONIVA SET IVA_CODIGOAFIP = 1 WHERE IVA_CODIGO = 1");
        admin->execute("UPDATE MAESTROCUENTAS SET MAE_CODIGOIDENTIFICACION = '80' WHERE MAE_CODIGO = 10");
        // The book has printed up to 14, which makes the sale's number 15 the next one that may be
        // printed.
        admin->execute(
            "UPDATE IETCOMPROBSUC SET TCO_DOCCONTABLE = 3, TCO_NUMEROIMPRESO = 14 WHERE TCO_TIPO = 'NA'");
        tmp_ = prueba::scratchFolder("ajusteiva");
        reportes_ = std::make_unique<reports::Reportes>(s());
        reportes_->CarpetaSalida = tmp_ / "salida";
        // Adds one line per run with each argument followed by a bar, so three copies can be
        // recognised as "-n|3|". It appends, so the file has to be removed between cases.
        prueba::writeScript(tmp_ / "lp", "printf '%s|' \"$@\" >> '" + (tmp_ / "lp.args").string() +
                                             "'\necho >> '" + (tmp_ / "lp.args").string() + "'\n");
        reportes_->ProgramaImpresion = (tmp_ / "lp").string();
        // Unlike the other script this one overwrites its file, which holds the arguments of the
        // last run only.
        prueba::writeScript(tmp_ / "CBTE", "printf '%s|' \"$@\" > '" + (tmp_ / "cbte.args").string() + "'\n");
        reportes_->ProgramaCBTE = tmp_ / "CBTE";
    }
    // Talonario type 3 is what makes the form ask for a CAE before saving; a test that leaves this
    // call out saves with the book's own number.
    void electronico() {
        admin->execute("UPDATE IETCOMPROBSUC SET TCO_TIPOTALONARIO = 3 WHERE TCO_TIPO = 'NA'");
    }
    // The copies are passed as a Value so that a test can also store a null, which is a case of
    // its own.
    void imprime(const char* reporte, const Value& copias) {
        admin->execute(
            "UPDATE IETCOMPROBTCODIGO SET TCC_IMPRIME = 'S', TCC_REPORTE = ?, TCC_COPIAS = ? WHERE "
            "TCC_TIPO = 'NA'",
            {Value(reporte), copias});
    }
    // AFIP as the form asks it: each request counted and answered with number 8 of 02/03/2024, its CAE
    // kept as SolicitarCAE keeps it; `autoriza` false refuses.
    void afip(IEMFRMAjustesIva& f, bool autoriza = true) {
        f.Reportes = reportes_.get();
        f.SolicitarComprobante = [this, autoriza](documents::ComprobanteWSFE& c) {
            // Copied before the answer is filled in, so the tests see the request as the form
            // built it.
            pedidos_.push_back(c);
            // Leaves the voucher untouched and the pending table empty: after a refusal there is
            // nothing to recover.
            if (!autoriza) return false;
            c.CbteNro = 8;
            c.CbteFch = dia(2, 3, 2024);
            c.CAE = kCAE;
            c.CAEFchVto = dia(12, 3, 2024);
            documents::CAEPendiente p;
            p.CbteTipo = c.CbteTipo;
            p.PtoVta = c.PtoVta;
            p.CbteNro = c.CbteNro;
            p.NombrePC = s().GLO_NombrePC;
            p.FechaComprobante = c.CbteFch;
            p.CAE = c.CAE;
            p.CAEFchVto = c.CAEFchVto;
            // The result of keeping the CAE is also the answer to the form, so an authorisation
            // that could not be kept counts as not obtained.
            return documents::GuardarCAEPendiente(s(), p);
        };
    }
    int guardados() { return contar("SELECT COUNT(*) FROM WSFECAEPENDIENTES"); }
    // A missing file means the print program never ran, and gives an empty text.
    std::string lp() { return fs::exists(tmp_ / "lp.args") ? prueba::readFile(tmp_ / "lp.args") : ""; }

    fs::path tmp_;
    std::unique_ptr<reports::Reportes> reportes_;
    std::vector<documents::ComprobanteWSFE> pedidos_;
};

ORV_ON_BOTH_ENGINES(AjusteVenta);

TEST_P(AjusteVenta, AnElectronicSaleTakesAfipsNumberAndDateBeforeTheRowIsWritten) {
    electronico();
    auto f = venta();
    afip(*f);
    aceptar(*f);
    // Stops the test if there was no request, because the next line reads the first element; it
    // also rules out a second request.
    ASSERT_EQ(pedidos_.size(), 1u);
    const documents::ComprobanteWSFE& c = pedidos_[0];
    EXPECT_EQ(c.CbteTipo, 3);
    EXPECT_EQ(c.PtoVta, 3);
    EXPECT_EQ(c.LetraComprobante, "A");
    EXPECT_EQ(c.DocTipo, "80");
    EXPECT_EQ(c.DocNro, "30712345671");
    EXPECT_EQ(c.Concepto, 3);
    EXPECT_EQ(c.CondicionIVAReceptorId, 1);
    // The whole amount is VAT: no net, one item of base 0.
    EXPECT_DOUBLE_EQ(c.ImpTotal, 121);
    EXPECT_DOUBLE_EQ(c.ImpIVA, 121);
    EXPECT_DOUBLE_EQ(c.ImpNeto, 0);
    ASSERT_EQ(c.Iva.size(), 1u);
    EXPECT_DOUBLE_EQ(c.Iva[0].IvaAlic(), 21);
    EXPECT_DOUBLE_EQ(c.Iva[0].IvaBaseImp(), 0);
    EXPECT_DOUBLE_EQ(c.Iva[0].IvaImporte(), 121);
    db::RecordSet r = admin->query("SELECT * FROM IETERCEROSCOM WHERE TCE_IDCOMPROBANTE = 101");
    ASSERT_FALSE(r.eof());
    // AFIP's 8 has taken the place of the book's number 15, and the stored issue date is the one
    // AFIP answered with.
    EXPECT_EQ(r["TCE_COMPROBANTE"].toInt32(), 8);
    EXPECT_EQ(r["TCE_FECHAEMISION"].toDate().yyyymmdd(), "20240302");
    EXPECT_EQ(r["TCE_CAI"].toText(), kCAE);
    EXPECT_EQ(r["TCE_VTOCAI"].toDate().yyyymmdd(), "20240312");
    // The instalment follows the voucher: written with 15, it would no longer match the row it
    // belongs to.
    EXPECT_EQ(valor("SELECT DEU_NUMEROCBANTE FROM IECTASCTES").toInt32(), 8);
    // The save took the kept CAE with it.
    EXPECT_EQ(guardados(), 0);
}

TEST_P(AjusteVenta, ARefusedCaeWritesNothingAndKeepsTheTypedAdjustment) {
    electronico();
    auto f = venta();
    afip(*f, false);
    host().expectMessage("No Se Pudo Obtener el CAE.-", ui::MsgResult::OK, "Atención");
    aceptar(*f);
    EXPECT_EQ(host().pendingAnswers(), 0u);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IETERCEROSCOM"), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTASCTES"), 0);
    // After a refusal the session holds fourteen zeros and 1 January 1980, values that stand for
    // no CAE, so nothing of an earlier authorisation can remain in it.
    EXPECT_EQ(s().GLO_CAEComprobante, "00000000000000");
    EXPECT_EQ(s().GLO_VencimientoCAE, dia(1, 1, 1980));
    // The form still shows the number 15 and the typed reference, and the save button works, so
    // the user can try again without typing anything twice.
    EXPECT_EQ(f->FintComprobante.value(), "15");
    EXPECT_EQ(f->FtxtReferencia.text(), "Ajuste marzo");
    EXPECT_TRUE(f->ScmdGrabar.enabled());
}

TEST_P(AjusteVenta, ACaeWhoseSaveFailsIsKeptAndTheRetrySavesWithIt) {
    electronico();
    auto f = venta();
    afip(*f);
    // The instalment of voucher 8 is already there: the save fails after AFIP authorised it.
    admin->execute(
        "INSERT INTO IECTASCTES (DEU_TIPOENTIDAD, DEU_CODIGOUEN, DEU_CODIGOMAE, DEU_CODIGOCTACTE, "
        "DEU_TIPOCONCTACTE, DEU_CONCEPTOCTACTE, DEU_LETRACBANTE, DEU_PUNTOVENTACBANTE, DEU_NUMEROCBANTE, "
        "DEU_FECHACBANTE, DEU_CUOTA, DEU_FECHADEUDA) VALUES (1, 1, 10, 1, 'NA', 'AJVTA', 'A', 3, 8, ?, 1, ?)",
        {Value(dia(2, 3, 2024)), Value(dia(2, 3, 2024))});
    // A row already stored: told once, in the procedure's words, with no internal number.
    host().expectMessage(
        ui::MsgIcon::Exclamation,
        "La cuota 1 del comprobante NA AJVTA A 3-8 del 02/03/2024 ya está en la cuenta corriente "
        "1-10: su número está repetido.\r\nNo se grabó nada.",
        ui::MsgResult::OK, "Registro Existente");
    // The point of sale is padded to four digits and the number to eight, so 3 and 8 read
    // 0003-00000008.
    host().expectMessage("AFIP autorizó el comprobante 0003-00000008 con C.A.E. 74123456789012",
                         ui::MsgResult::OK, "Atención");
    aceptar(*f);
    EXPECT_EQ(host().pendingAnswers(), 0u);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IETERCEROSCOM"), 0);
    // The failed save was rolled back but the pending row is still there: it was stored apart from
    // the save's transaction, which is what makes the retry possible.
    EXPECT_EQ(guardados(), 1);
    // The form has already taken AFIP's number and date, so the second save works on voucher 8 and
    // not on 15.
    EXPECT_EQ(f->FintComprobante.value(), "8");
    EXPECT_EQ(f->FmskFechaEmision.text(), "02/03/2024");
    EXPECT_EQ(f->FtxtReferencia.text(), "Ajuste marzo");
    // Mended, saved again with the same authorisation.
    admin->execute("DELETE FROM IECTASCTES");
    aceptar(*f);
    // Number 8 is stored with the CAE granted before the failure, and the save that used it
    // removed the pending row.
    EXPECT_EQ(valor("SELECT TCE_CAI FROM IETERCEROSCOM WHERE TCE_COMPROBANTE = 8").toText(), kCAE);
    EXPECT_EQ(guardados(), 0);
}

TEST_P(AjusteVenta, TheCopiesAndTheRoadOfThePrintout) {
    struct Caso {
        const char* nombre;
        const char* reporte;
        Value copias;
        std::string lp;  // the report engine's print, "" none
        bool matricial;  // the dot-matrix program ran
    };
    // A null and a zero both print one copy. The ending .rpt, in either case, leads to the report
    // engine; a name without it is taken as a dot-matrix layout.
    const Caso casos[] = {
        {"no copies given", "AjusteIva.rpt", Value(), "-n|1|", false},
        {"zero copies", "AjusteIva.RPT", Value(std::int16_t{0}), "-n|1|", false},
        {"three copies", "AjusteIva.rpt", Value(std::int16_t{3}), "-n|3|", false},
        {"a dot-matrix layout", "AJUSTEIVATXT", Value(std::int16_t{2}), "", true},
    };
    // The layout the last case needs: its file name AJIVA comes back as AJIVA.TXT in the arguments
    // of the dot-matrix program.
    admin->execute(
        "INSERT INTO REPORTESMATRICIALES (RMA_NOMBREREPORTE, RMA_SECUENCIA, RMA_ARCHIVOAGENERAR, "
        "RMA_NombreList, "
        "RMA_LARGOREPORTE) VALUES ('AJUSTEIVATXT', 0, 'AJIVA', 'List_AjusteIva', 6)");
    int fila = 1;
    // Places the three fields one below the other, in rows 1 to 3 of column 1; fila advances once
    // per insert.
    for (const char* campo : {"TCE_COMPROBANTE", "OBSERVACION1", "TCE_CUIT"})
        admin->execute(
            "INSERT INTO REPORTESCAMPOS (RPC_NOMBREREPORTE, RPC_SECUENCIA, RPC_FILA, RPC_COLUMNA, "
            "RPC_NOMBRECAMPO, "
            "RPC_TIPOCAMPO, RPC_VALORCAMPO, RPC_TAMANIOLETRA, RPC_NEGRITA, RPC_FORMATO) VALUES "
            "('AJUSTEIVATXT', 0, "
            "?, 1, ?, 'V', '', 10, 0, '')",
            {Value(double(fila++)), Value(campo)});
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        for (const char* t : {"IETERCEROSCOM", "IECTASCTES", "IECTBASIENTODET", "IECTBASIENTO"})
            admin->execute(std::string("DELETE FROM ") + t);
        // Back to next number 15 and printed 14. Without this the second case would be numbered 16
        // and the expected question, which names 15, would not match.
        admin->execute(
            "UPDATE IETCOMPROBSUC SET TCO_NUMEROINICIO = 15, TCO_NUMEROIMPRESO = 14 WHERE TCO_TIPO = 'NA' "
            "AND TCO_SUCURSAL = 3");
        // What an earlier case printed must not count for this one: an old "-n|1|" line would
        // satisfy the check, and an old argument file would look like a dot-matrix run.
        fs::remove(tmp_ / "lp.args");
        fs::remove(tmp_ / "cbte.args");
        imprime(c.reporte, c.copias);
        auto f = venta();
        f->Reportes = reportes_.get();
        host().expectMessage("Se va a imprimir: Ajuste de Iva Ventas Nº 15.\rDesea continuar...?",
                             ui::MsgResult::Yes, "Atención");
        host().expectMessage("Se ha impreso correctamente...?", ui::MsgResult::Yes, "Atención");
        aceptar(*f);
        EXPECT_EQ(host().pendingAnswers(), 0u);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM IETERCEROSCOM"), 1);
        // An empty expectation means the report engine must not have printed at all, and searching
        // for an empty text would succeed on any content, so this case is compared as a whole.
        if (c.lp.empty())
            EXPECT_EQ(lp(), "");
        else
            EXPECT_NE(lp().find(c.lp), std::string::npos) << lp();
        EXPECT_EQ(fs::exists(tmp_ / "cbte.args"), c.matricial);
        if (c.matricial) {
            const std::string argumentos = prueba::readFile(tmp_ / "cbte.args");
            // The number of copies comes right after the file name, here the 2 set for this
            // layout.
            EXPECT_NE(argumentos.find("AJIVA.TXT|2|"), std::string::npos) << argumentos;
            // The form prints the CUIT with its dashes.
            const std::size_t desde = argumentos.find('|', argumentos.find('|') + 1) + 1;
            // Takes the third argument, the text between the second and third bars, as the path of
            // the form file and reads that file.
            const std::string forma =
                prueba::readFile(argumentos.substr(desde, argumentos.find('|', desde) - desde));
            // The account's number is 30712345671 without separators; the printed form has to show
            // it as 30-71234567-1.
            EXPECT_NE(forma.find("30-71234567-1"), std::string::npos) << forma;
        }
        // Confirming that the print went well moves the book's last printed number from 14 to 15.
        EXPECT_EQ(
            valor("SELECT TCO_NUMEROIMPRESO FROM IETCOMPROBSUC WHERE TCO_TIPO = 'NA' AND TCO_SUCURSAL = 3")
                .toInt32(),
            15);
    }
}

TEST_P(AjusteVenta, AGapInThePrintedNumbersPrintsNothingButKeepsTheSave) {
    // The report and its copies are set up so that the gap in the numbers is the only reason for
    // not printing.
    imprime("AjusteIva.rpt", Value(std::int16_t{1}));
    admin->execute(
        "UPDATE IETCOMPROBSUC SET TCO_NUMEROINICIO = 16 WHERE TCO_TIPO = 'NA' AND TCO_SUCURSAL = 3");
    auto f = venta();
    f->Reportes = reportes_.get();
    // The sale takes number 16 while the book printed up to 14.
    host().expectMessage(
        "Falta imprimir numeros anteriores al actual.\rImprímalos antes de imprimir este comprobante.",
        ui::MsgResult::OK, "Atención");
    aceptar(*f);
    EXPECT_EQ(host().pendingAnswers(), 0u);
    // The refusal concerns the paper alone: the sale is stored with number 16 while 15 has still
    // to be printed.
    EXPECT_EQ(valor("SELECT TCE_COMPROBANTE FROM IETERCEROSCOM").toInt32(), 16);
    EXPECT_EQ(lp(), "");
}

TEST_P(AjusteVenta, AnElectronicSalePrintsOnlyAfterItsCommit) {
    electronico();
    imprime("AjusteIva.rpt", Value(std::int16_t{1}));
    // With 7 as the last printed number, AFIP's 8 is the next in line and the question is reached
    // without a warning about a gap.
    admin->execute("UPDATE IETCOMPROBSUC SET TCO_NUMEROIMPRESO = 7 WHERE TCO_TIPO = 'NA'");
    auto f = venta();
    afip(*f);
    // Asked with AFIP's number: the printout follows the answer and the save, never the typed number.
    host().expectMessage("Se va a imprimir: Ajuste de Iva Ventas Nº 8.\rDesea continuar...?",
                         ui::MsgResult::No, "Atención");
    aceptar(*f);
    EXPECT_EQ(host().pendingAnswers(), 0u);
    // The save does not depend on the answer: after a No the voucher is stored under number 8 and
    // the print program has not run.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IETERCEROSCOM WHERE TCE_COMPROBANTE = 8"), 1);
    EXPECT_EQ(lp(), "");
}

}  // namespace
}  // namespace ajustesivatest
