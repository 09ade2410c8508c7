// The received voucher's own-farm distribution on both engines: "Distribución" on a grid row (the
// row's checks before the dialog, the mark it leaves), the check of the lines against the grid that
// a save runs, and a voucher saved with its distribution or rolled back whole.
#include "documents/distribution/MFRMFacturaVariosEPDetalle.h"
#include "tests/documents/distribution/DistribucionEP.h"

namespace facturavariostest {
namespace {

// Entries of this fixture are not saved. conFilas() opens one and fills its grid, the test puts
// lines straight into GLO_DistribucionEP, and then ValidarDistribucionEP or the button's click
// handler runs on both together.
class DistribucionFacturaVarios : public DistribucionEP {
  protected:
    struct Fila {
        const char* cuenta;
        const char* dh;
        const char* monto;
    };
    static void elegir(ui::ComboBox& c, long dato) { c.setListIndex(c.findItemData(dato)); }

    // An entry whose grid holds `filas` (the last may be empty) for a voucher of movement type
    // `movimiento`.
    std::unique_ptr<MFRMFacturaVarios> conFilas(const std::vector<Fila>& filas, long movimiento = 1) {
        auto f = abrir(1);
        elegir(f->McboTipoMovimiento, movimiento);
        ui::Grid& g = f->SsprDCContabilidad;
        // The grid is sized to `filas` exactly, so a case decides for itself whether an empty last
        // row is there. Grid rows count from 1 and the vector from 0, hence the j - 1 below.
        g.setMaxRows(static_cast<int>(filas.size()));
        for (int j = 1; j <= static_cast<int>(filas.size()); ++j) {
            const Fila& r = filas[static_cast<std::size_t>(j - 1)];
            g.setValue(j, colfv::Cuenta, r.cuenta);
            g.setValue(j, colfv::DH, r.dh);
            g.setValue(j, colfv::Monto, r.monto);
        }
        return f;
    }
    // Messages and distribution lines carry an account with dots, 5.01.01.00.00, while a cell
    // holds the same one as 501010000. An expected text has to use the dotted form.
    static constexpr const char* kGastoMostrado = "5.01.01.00.00";
    // The grid keeps the accounts as typed, without dots.
    static constexpr const char* kPuenteGrilla = "102030000";
    static constexpr const char* kGastoGrilla = "501010000";
};

TEST_P(DistribucionFacturaVarios, TheCheckComparesTheLinesWithTheGrid) {
    // Takes the line by value and moves the copy to 1.02.04.00.00, whereas the row it points at
    // holds 102030000, that is 1.02.03.00.00. Row and amount still agree, so the account alone
    // brings 189.
    const auto otra = [](data::DistribucionEP l) {
        l.TEP_IMPUTACIONCONCEPTO = "1.02.04.00.00";
        return l;
    };
    // Code 0 passes; otherwise `texto` gives the account and `fila` the row at fault. 600 + 400
    // fill a debit of 1000, but the same lines on a credit row give 188. A total of 999.99 gives
    // 190, and so does a bridge row of 0 without lines, while 187 is for one that has an amount.
    // For a line on row 3 of a one-row grid there is no account to show, so the text is empty.
    struct Caso {
        const char* nombre;
        std::vector<Fila> filas;
        std::vector<data::DistribucionEP> lineas;
        std::int32_t codigo;
        std::string texto;
        std::int32_t fila;
    } casos[] = {
        {"debit row distributed in full",
         {{kPuenteGrilla, "D", "1000"}},
         {linea(1, "EGEP", "600"), linea(1, "EGEP", "400")},
         0,
         "",
         0},
        {"the same lines on a credit row",
         {{kPuenteGrilla, "H", "1000"}},
         {linea(1, "EGEP", "600"), linea(1, "EGEP", "400")},
         188,
         kPuenteMostrado,
         1},
        {"a code the save never takes",
         {{kPuenteGrilla, "D", "1000"}},
         {linea(1, "DEP", "1000")},
         188,
         kPuenteMostrado,
         1},
        {"bridge row of 0 without lines",
         {{kGastoGrilla, "D", "50"}, {kPuenteGrilla, "D", "0"}},
         {},
         190,
         kPuenteMostrado,
         2},
        {"bridge row without lines", {{kPuenteGrilla, "D", "1000"}}, {}, 187, kPuenteMostrado, 1},
        {"a line on another account",
         {{kPuenteGrilla, "D", "1000"}},
         {otra(linea(1, "EGEP", "1000"))},
         189,
         kPuenteMostrado,
         1},
        {"lines one cent short",
         {{kPuenteGrilla, "D", "1000"}},
         {linea(1, "EGEP", "999.99")},
         190,
         kPuenteMostrado,
         1},
        {"row switched to an ordinary account",
         {{kGastoGrilla, "D", "1000"}},
         {linea(1, "EGEP", "1000")},
         186,
         kGastoMostrado,
         1},
        {"a line on a row that is gone",
         {{kPuenteGrilla, "D", "1000"}},
         {linea(1, "EGEP", "1000"), linea(3, "EGEP", "5")},
         186,
         "",
         3},
        {"released lines and a trailing empty row",
         {{kPuenteGrilla, "D", "1000"}, {"", "", ""}},
         {linea(0, "EGEP", "7"), linea(1, "EGEP", "1000")},
         0,
         "",
         0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        auto f = conFilas(c.filas);
        f->GLO_DistribucionEP = c.lineas;
        // No case expects these start values, so a check that left its outputs alone on success
        // would fail: code 0 must still write an empty text and row 0.
        std::string texto = "x";
        std::int32_t fila = -1;
        EXPECT_EQ(f->ValidarDistribucionEP(texto, fila), c.codigo);
        EXPECT_EQ(texto, c.texto);
        EXPECT_EQ(fila, c.fila);
    }
}

TEST_P(DistribucionFacturaVarios, Option49SwitchesTheCheckOff) {
    // Without the option this same grid, a bridge row of 1000 and no lines, gives 187 in the test
    // above.
    prueba::opcion(*admin, 1, 49, "1");
    auto f = conFilas({{kPuenteGrilla, "D", "1000"}});
    std::string texto;
    std::int32_t fila = 0;
    EXPECT_EQ(f->ValidarDistribucionEP(texto, fila), 0);
}

// The row's checks come before the dialog: a refused row opens nothing.
TEST_P(DistribucionFacturaVarios, AWrongRowOpensNoDialog) {
    // The messages show the order of the checks. An empty amount, a missing side and the wrong
    // side for the movement type share one text. The credit row on type 57 has an incomplete
    // account too, so getting the account's message means that its side was let through.
    struct Caso {
        const char* nombre;
        Fila fila;
        long movimiento;
        const char* mensaje;
    } casos[] = {{"empty amount", {kPuenteGrilla, "D", ""}, 1, "Importe inválido"},
                 {"debit row on a credit note", {kPuenteGrilla, "D", "10"}, 2, "Importe inválido"},
                 {"credit row on credit note 57 passes the side",
                  {"102", "H", "10"},
                  57,
                  "La cuenta contable no es válida"},
                 {"no side", {kPuenteGrilla, "", "10"}, 1, "Importe inválido"},
                 {"incomplete account", {"102", "D", "10"}, 1, "La cuenta contable no es válida"},
                 {"ordinary account",
                  {kGastoGrilla, "D", "10"},
                  1,
                  "La cuenta no es puente de Explotaciones Propias"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        auto f = conFilas({c.fila}, c.movimiento);
        f->SsprDCContabilidad.setActiveCell(1, colfv::Cuenta);
        host().expectMessage(ui::MsgIcon::Exclamation, c.mensaje, ui::MsgResult::OK, "Validación");
        f->ScmdDistribucion_Click();
        EXPECT_EQ(host().pendingAnswers(), 0u);
        EXPECT_TRUE(host().modalLog().empty());
    }
}

// Accepted with lines, the row is marked "Dist"; accepted empty, the mark goes.
TEST_P(DistribucionFacturaVarios, TheDialogsAnswerMarksTheRow) {
    auto f = conFilas({{kPuenteGrilla, "D", "1000"}});
    f->GLO_DistribucionEP = {linea(1, "EGEP", "1000")};
    std::string visto;
    host().onModal("MFRMFacturaVariosEPDetalle", [&](ui::Form& form) {
        auto& d = dynamic_cast<documents::MFRMFacturaVariosEPDetalle&>(form);
        visto =
            d.ParComprobante + "|" + d.parCuentaFC + "|" + d.parImputacion + "|" + d.FtxtImputacion.text();
        EXPECT_EQ(d.parI, 1);
        EXPECT_EQ(d.parOrigenMovimiento, 1);
        EXPECT_EQ(d.SsprDCContabilidad.maxRows(), 1);
        // One handler serves both clicks below. At the first there are 1000 to distribute and the
        // line is accepted as it is; at the second the row's amount is 0, so the table is emptied
        // before accepting, which takes the mark away.
        if (d.parImporteADistribuir.units == 0) d.ScmdBorrarTabla_Click();
        d.ScmdGrabar_Click();
    });
    f->FtxtLetra.setText("A");
    f->SsprDCContabilidad.setActiveCell(1, colfv::Cuenta);
    f->ScmdDistribucion_Click();
    EXPECT_EQ(f->SsprDCContabilidad.value(1, colfv::Distribucion), "Dist");
    EXPECT_EQ(visto.substr(0, 2), "A-");
    EXPECT_NE(visto.find(std::string("|") + kPuente + "|" + kPuenteGrilla), std::string::npos);
    // One line went in and two come out: the first now has TEP_LINEA 0, which the check passes
    // over as a released line. The size of the vector is therefore not the number of lines in use.
    ASSERT_EQ(f->GLO_DistribucionEP.size(), 2u);
    EXPECT_EQ(f->GLO_DistribucionEP[0].TEP_LINEA, 0);
    f->SsprDCContabilidad.setValue(1, colfv::Monto, "0");
    f->ScmdDistribucion_Click();
    EXPECT_EQ(f->SsprDCContabilidad.value(1, colfv::Distribucion), "");
}

// Here the expense account is itself a bridge account, so both rows of the typed voucher need
// lines. The tests vary what GLO_DistribucionEP holds before aceptar() runs the check and the
// save.
class GrabacionDistribucionFacturaVarios : public DistribucionEP {
  protected:
    void SetUp() override {
        DistribucionEP::SetUp();
        // A skip in the base SetUp returns from that function alone; without this line the insert
        // would still be tried.
        if (IsSkipped()) return;
        // The typed voucher's expense account is a bridge account of the farm.
        admin->execute(
            "INSERT INTO EXPLOTACIONESCUENTA (EXC_CODIGOUENCTA, EXC_CODIGOMAE, EXC_CODIGOEXP, "
            "EXC_DESCRIPCION, "
            "EXC_IMPUTACION) VALUES (1, 300, 14, 'Gastos', ?)",
            {Value(kCuentaGasto)});
    }
    // The typed voucher with its two rows on the expense account itself (the concept alone leaves
    // the row's account empty).
    std::unique_ptr<MFRMFacturaVarios> tipeadaPuente() {
        auto f = tipeada(1);
        for (int j : {1, 2}) f->SsprDCContabilidad.setValue(j, colfv::Cuenta, "501010000");
        return f;
    }
    static data::DistribucionEP gasto(std::int32_t fila, const char* importe) {
        data::DistribucionEP l = linea(fila, "EGEP", importe);
        l.TEP_IMPUTACIONCONCEPTO = "5.01.01.00.00";
        return l;
    }
};

TEST_P(GrabacionDistribucionFacturaVarios, AnEntryWritesItsDistributionInTheSameSave) {
    auto f = tipeadaPuente();
    // A work date other than the issue date: the internal vouchers take the issue date.
    f->FmskFechaTrabajo.setUnFmtText("07032024");
    // The lines must add up to the rows' amounts: 100 for row 1 and 150 + 50 = 200 for row 2. Two
    // lines on row 2 make the counts of 3 below tell lines from rows.
    f->GLO_DistribucionEP = {gasto(1, "100"), gasto(2, "150"), gasto(2, "50")};
    host().expectMessage("ORDEN: 101", ui::MsgResult::OK, "Mensaje de Información");
    aceptar(*f);
    EXPECT_EQ(host().pendingAnswers(), 0u);
    EXPECT_EQ(
        contar("SELECT COUNT(*) FROM IETERCEROSCOMEP WHERE TEP_SUCURSAL = 1 AND TEP_IDCOMPROBANTE = 101"), 3);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM FACTURAVENTACABEZA WHERE FVE_SUCURSALCOMPROBANTE = 1"), 3);
    for (const char* extremo : {"MIN", "MAX"})
        EXPECT_EQ(admin->scalar(std::string("SELECT ") + extremo + "(FVE_FECHA) FROM FACTURAVENTACABEZA")
                      .toDate()
                      .dateOnly()
                      .ddmmyyyy(),
                  "04/03/2024");
    // The voucher's own entry (51), then one per line.
    EXPECT_EQ(asientos(), 54);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM AUDITORIA WHERE AUD_TABLA = 'Comprobante de Terceros EP'"), 3);
    f->ScmdSalir_Click();
    // Its deletion takes the distribution away with it, and the internal vouchers made for it.
    auto b = abrir(3, 1, 101);
    host().expectMessage("Está a punto de Eliminar", ui::MsgResult::OK);
    ASSERT_EQ(b->GrabarForm(), MFRMFacturaVarios::ResultadoGrabacion::Grabado);
    EXPECT_EQ(host().pendingAnswers(), 0u);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IETERCEROSCOMEP"), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM FACTURAVENTACABEZA"), 0);
}

TEST_P(GrabacionDistribucionFacturaVarios, ABridgeRowWithoutLinesIsRefusedBeforeSaving) {
    auto f = tipeadaPuente();
    // Row 1 is covered, so the refusal comes from row 2, which also becomes the active row. The
    // count of 1 below is the voucher that was there before.
    f->GLO_DistribucionEP = {gasto(1, "100")};
    host().expectMessage(
        ui::MsgIcon::Exclamation,
        "La cuenta es puente de Explotaciones Propias y no tiene Distribución: 5.01.01.00.00",
        ui::MsgResult::OK, "Mensaje de Validación");
    aceptar(*f);
    EXPECT_EQ(host().pendingAnswers(), 0u);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IETERCEROSCOM"), 1);
    EXPECT_EQ(f->SsprDCContabilidad.activeRow(), 2);
}

// A line whose farm account is missing fails the whole voucher: nothing of it is written and the
// form keeps what was typed.
TEST_P(GrabacionDistribucionFacturaVarios, AFailedLineRollsTheWholeVoucherBack) {
    auto f = tipeadaPuente();
    data::DistribucionEP mala = gasto(2, "200");
    // Row, amount and expense account of this line are right, so the check before the save has
    // nothing to refuse. Farm account 301, which SetUp does not insert, makes it fail during the
    // save itself.
    mala.TEP_CUENTA = 301;
    f->GLO_DistribucionEP = {gasto(1, "100"), mala};
    // The answers are queued without fixing the messages' texts. None left pending means that all
    // four were used, and mostro() then looks for the message naming the step that failed.
    for (int i = 0; i < 4; ++i) host().answer(ui::MsgResult::OK);
    aceptar(*f);
    EXPECT_EQ(host().pendingAnswers(), 0u);
    EXPECT_TRUE(mostro("MFRMFacturaVarios_GrabarCabezaDistExpPropia_Numero: "));
    // The line on row 1 is valid, yet its internal voucher must not survive either: lines are not
    // saved one by one.
    for (const char* tabla : {"FACTURAVENTACABEZA", "IETERCEROSCOMEP", "IECTBASIENTO", "IECTASCTES"})
        EXPECT_EQ(contar(std::string("SELECT COUNT(*) FROM ") + tabla), 0) << tabla;
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IETERCEROSCOM"), 1);
    EXPECT_EQ(asientos(), 50);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->FintComprobante.value(), "1500");
    EXPECT_EQ(f->GLO_DistribucionEP.size(), 2u);
}

ORV_ON_BOTH_ENGINES(DistribucionFacturaVarios);
ORV_ON_BOTH_ENGINES(GrabacionDistribucionFacturaVarios);

}  // namespace
}  // namespace facturavariostest
