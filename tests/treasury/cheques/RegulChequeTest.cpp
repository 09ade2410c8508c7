// The regularisation of a rejected cheque: how it starts, the typed and the chosen cheque (checks,
// reference, commission and total), Grabar and Salir as the canje reads them back and rewrites its
// row, the type letters, and the cheque's lock between two stations.
#include "data/Bloqueos.h"
#include "forms/Aperturas.h"
#include "forms/Libreria.h"
#include "platform/ui/Grid.h"
#include "tests/treasury/Tesoreria.h"
#include "treasury/library/DocumentosCheque.h"
#include "treasury/library/Registro.h"
#include "treasury/library/cheques/FilaRegularizacion.h"
#include "treasury/library/cheques/IEMFRMRegulCheque.h"

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using db::Value;
using tesoreriatest::pesos;
using treasury::IEMFRMRegulCheque;
using treasury::Regularizacion;

// Test bodies drive the dialog through its controls, then read the Reg fields it hands back or
// count the lock rows. The lookup's handler and the tests talk through two members: a test sets
// eleccion_ before clicking ScmdAyuCheques, and afterwards finds in pedido_ the properties the
// dialog passed.
class RegulCheque : public tesoreriatest::BaseTesoreria {
  protected:
    void SetUp() override {
        BaseTesoreria::SetUp();
        // A skip in the base SetUp returns from that function alone, so this one has to stop by
        // itself. GoogleTest still runs TearDown after a skip, then with lib_ null and the lookup
        // not registered.
        if (IsSkipped()) return;
        cargarParametros();
        admin->execute(
            "INSERT INTO IEMONEDAS (MON_CODIGO, MON_DENOMINACION, MON_TIPOUSO) VALUES (1, 'PESOS', 0)");
        clasesChequeYBancos();
        // Rejected: R1 and R2 (commission 50), the e-cheque E1 and the coupon T1 (none); Z0 whose
        // rejection booked nothing. C1 is in the portfolio.
        rechazado(2, "7", "R1", "1000", 20, "1050");
        rechazado(2, "7", "R2", "2000", 21, "2050");
        rechazado(10, "11", "E1", "500", 22, "500");
        rechazado(11, "7", "T1", "300", 23, "300");
        rechazado(2, "7", "Z0", "400", 24, "0");
        // State 1, where rechazado() writes 3, is what has C1 refused with "Valor no Permitido".
        // It gets no IECARATULAS row, as it has no rejection to point to.
        prueba::fila(*admin, "IEDOCUMENTOS",
                     {{"DOC_CLASEVALOR", std::int16_t{2}},
                      {"DOC_EMISOR", "7"},
                      {"DOC_NUMERODOC", "C1"},
                      {"DOC_ESTADODOC", std::int16_t{1}}});
        treasury::RegistrarFormularios();
        // The rejected-cheque lookup: what it was asked, and the row it gives back.
        forms::Aperturas::global().Registrar("MFRMAyuCheques", [this](forms::Apertura& a) {
            // The handler reads eleccion_ when the lookup is opened, so a test may change the
            // choice between two clicks. An empty bank stands for leaving the lookup without a
            // pick and answers selfila -1.
            pedido_ = a.propiedades;
            a.resultado["selfila"] = Value(eleccion_.first.empty() ? -1 : 1);
            a.resultado["DOC_EMISOR"] = Value(eleccion_.first);
            a.resultado["DOC_NUMERODOC"] = Value(eleccion_.second);
        });
        lib_ = std::make_unique<forms::Libreria>(host());
    }
    void TearDown() override {
        // The registry is global and the handler captures this fixture, so leaving it registered
        // would let a later test call into a destroyed object.
        forms::Aperturas::global().Quitar("MFRMAyuCheques");
        // Built on host(), so it goes before the base fixture is torn down.
        lib_.reset();
        BaseTesoreria::TearDown();
    }

    // Writes a rejected value and the caratula of its rejection, tied by branch 1 and the caratula
    // number, which therefore has to differ for each value. The commission is not stored: it is
    // what the net amount exceeds the value by, so R1 with a net of 1050 and a total of 1000 gives
    // 50, and E1 with 500 and 500 gives none.
    void rechazado(std::int16_t clase, const char* banco, const char* numero, const char* total,
                   std::int32_t caratula, const char* neto) {
        prueba::fila(*admin, "IECARATULAS",
                     {{"CAR_SUCURSAL", std::int16_t{1}},
                      {"CAR_CARATULA", caratula},
                      {"CAR_CLASEMOV", std::int16_t{17}},
                      {"CAR_NETOLOCAL", pesos(neto)}});
        prueba::fila(*admin, "IEDOCUMENTOS",
                     {{"DOC_CLASEVALOR", clase},
                      {"DOC_EMISOR", banco},
                      {"DOC_NUMERODOC", numero},
                      {"DOC_ORIGENDOC", std::int16_t{0}},
                      {"DOC_ESTADODOC", std::int16_t{3}},
                      {"DOC_CLASEDOC", std::int16_t{0}},
                      {"DOC_CODIGOMONEDA", std::int16_t{1}},
                      {"DOC_TOTALMONEDA", pesos(total)},
                      {"DOC_TOTAL", pesos(total)},
                      {"DOC_REC_SUCURSAL", std::int16_t{1}},
                      {"DOC_REC_CARATULA", caratula}});
    }
    // Shown in edit mode with the row's values (not modally, so the test drives it).
    static void abrir(IEMFRMRegulCheque& d, const Regularizacion& r = {"D", "0", "", "", {}}) {
        // Action 2 is the edit mode; the view test sets 4 and so cannot use this helper. The
        // fields go in before show(), because the dialog has already filled its controls from them
        // when show() returns.
        d.Action = 2;
        d.primeractivacion = true;
        d.RegTipo = r.RegTipo;
        d.RegBanco = r.RegBanco;
        d.RegCheque = r.RegCheque;
        d.RegReferencia = r.RegReferencia;
        d.RegTotal = r.RegTotal;
        d.show();
    }
    static void clase(IEMFRMRegulCheque& d, int c) {
        // Goes by the class number kept as item data, so the tests don't depend on the order of
        // the list.
        d.McboClaseValor.setListIndex(d.McboClaseValor.findItemData(c));
    }
    // The bank and the number typed, each field left with Tab (a cheque when no class is chosen).
    static void tipear(IEMFRMRegulCheque& d, const std::string& banco, const std::string& numero) {
        // A class chosen beforehand is kept; 2 is just the default. It comes before the bank and
        // the number, as the three together identify the value.
        if (d.McboClaseValor.listIndex() < 0) clase(d, 2);
        d.FintBanco.setFocus();
        d.FintBanco.setValue(banco);
        // Leaving the field is what runs its check, so setting the value alone would not be
        // enough.
        d.pressKey(ui::keys::Tab);
        d.FtxtCheque.setFocus();
        d.FtxtCheque.setText(numero);
        d.pressKey(ui::keys::Tab);
    }
    // 1 means locked and 0 free, whichever station holds it. The key is built with bank 7, so this
    // cannot count a lock on E1, which belongs to bank 11.
    int bloqueos(std::uint8_t c, const char* numero) {
        return contar("SELECT COUNT(*) FROM IEBLOQUEOS WHERE BLO_TABLA = 'IEDOCUMENTOS' AND BLO_CLAVE = ?",
                      {Value(treasury::ArmarClaveBloqueoCheque(c, 7, numero))});
    }

    std::unique_ptr<forms::Libreria> lib_;
    std::vector<forms::PropiedadApertura> pedido_;
    std::pair<std::string, std::string> eleccion_;
};

TEST_P(RegulCheque, NoValueStartsEmptyAndATypedChequeIsCheckedAndTaken) {
    // Bank "0" with a number and bank "7" without one both count as no value: either half missing
    // is enough for the dialog to start empty, with the focus on the class.
    for (const Regularizacion& r :
         {Regularizacion{"D", "0", "R1", "", {}}, Regularizacion{"D", "7", "", "", {}}}) {
        IEMFRMRegulCheque d(s());
        abrir(d, r);
        EXPECT_EQ(d.FintBanco.text(), "");
        EXPECT_EQ(d.FtxtCheque.text(), "");
        EXPECT_EQ(d.FdblValoresTotal.text(), "");
        EXPECT_EQ(d.McboClaseValor.listIndex(), -1);
        EXPECT_EQ(d.activeControl(), &d.McboClaseValor);
        EXPECT_FALSE(d.FdblTotalPesos.enabled());
        d.clickControl(d.ScmdSalir);
    }
    struct Caso {
        const char* numero;
        const char* mensaje;
    };
    // C1 exists in the wrong state and X9 does not exist at all. Both refusals keep the focus on
    // the number and leave the lock key empty.
    for (const Caso& c : {Caso{"C1", "Valor no Permitido"}, Caso{"X9", "Cheque Inexistente"}}) {
        SCOPED_TRACE(c.numero);
        IEMFRMRegulCheque d(s());
        abrir(d);
        // Announced before typing, since the message comes up while the Tab inside tipear() is
        // being handled.
        host().expectMessage(ui::MsgIcon::Exclamation, c.mensaje, ui::MsgResult::OK, "Mensaje de Validacion");
        tipear(d, "7", c.numero);
        EXPECT_EQ(d.activeControl(), &d.FtxtCheque);
        EXPECT_EQ(d.ClaveBloqueo(), "");
        d.clickControl(d.ScmdSalir);
    }
    IEMFRMRegulCheque d(s());
    abrir(d);
    tipear(d, "7", "R1");
    EXPECT_EQ(d.FtxtNombreBanco.text(), "Banco de la Nación");
    EXPECT_EQ(d.Ftxtmonedacheque.text(), "PESOS");
    EXPECT_EQ(d.FdblTotalPesos.value(), "1000");
    // 1050 net less the cheque's 1000. The total to regularise is the two added up again, 1000 +
    // 50 = 1050.
    EXPECT_EQ(d.FdblComision.value(), "50");
    EXPECT_EQ(d.FdblValoresTotal.value(), "1050");
    EXPECT_EQ(d.FtxtOrigencheque.text(), "Terceros");
    EXPECT_EQ(d.Ftxtclasecheque.text(), "Normal");
    // Composed from the class (CH. here, ECHQ. for the e-cheque E1), the origin, the bank and the
    // number.
    EXPECT_EQ(d.FtxtReferencia.text(), "REG. CH.-TER-7-R1");
    // The dialog's key has to match the one bloqueos() builds, or the count below would look for a
    // different row.
    EXPECT_EQ(d.ClaveBloqueo(), treasury::ArmarClaveBloqueoCheque(2, 7, "R1"));
    EXPECT_EQ(bloqueos(2, "R1"), 1);
    // Grabar copies the controls into the Reg fields and hides the dialog; those fields are how
    // the caller gets the result.
    d.clickControl(d.ScmdGrabar);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.RegTipo, "D");
    EXPECT_EQ(d.RegBanco, "7");
    EXPECT_EQ(d.RegCheque, "R1");
    EXPECT_EQ(d.RegReferencia, "REG. CH.-TER-7-R1");
    EXPECT_EQ(d.RegTotal, *db::Currency::parse("1050"));
    EXPECT_EQ(bloqueos(2, "R1"), 1) << "closing keeps the lock";
}

TEST_P(RegulCheque, AChosenChequeTakesItsClassPrefixAndTheSameOneReloadsNothing) {
    IEMFRMRegulCheque d(s());
    abrir(d);
    clase(d, 10);
    eleccion_ = {"11", "E1"};
    d.clickControl(d.ScmdAyuCheques);
    // Finds one property by name among those the lookup was opened with. The -99 marks a property
    // that was not passed, and differs from -1, which the dialog really sends for origencheque.
    const auto pedida = [&](const char* nombre) {
        for (const auto& [n, v] : pedido_)
            if (n == nombre) return v.toInt32();
        return -99;
    };
    EXPECT_EQ(pedida("Contexto"), 4) << "the rejected values";
    EXPECT_EQ(pedida("FI_ClaseValor"), 10);
    EXPECT_EQ(pedida("origencheque"), -1);
    // No bank had been typed, so the lookup is asked with 0.
    EXPECT_EQ(pedida("codigobanco"), 0);
    EXPECT_EQ(d.FtxtNombreBanco.text(), "Banco Galicia");
    EXPECT_EQ(d.FtxtReferencia.text(), "REG. ECHQ.-TER-11-E1");
    EXPECT_EQ(d.FdblValoresTotal.value(), "500");
    EXPECT_EQ(d.activeControl(), &d.FtxtReferencia);
    // Both edits differ from what a load of E1 would write, "REG. ECHQ.-TER-11-E1" and 500, so a
    // reload on the second pick would show.
    d.FtxtReferencia.setText("Rechazo de Galicia");
    d.FdblValoresTotal.setValue("510");
    d.clickControl(d.ScmdAyuCheques);
    EXPECT_EQ(d.FtxtReferencia.text(), "Rechazo de Galicia") << "the cheque shown: nothing reloaded";
    EXPECT_EQ(d.FdblValoresTotal.value(), "510");
    EXPECT_EQ(d.activeControl(), &d.FtxtReferencia);

    // A rejection that booked nothing leaves a total of 0, which Grabar refuses.
    IEMFRMRegulCheque z(s());
    abrir(z);
    // Z0 is worth 400 but its caratula has a net of 0, and the total follows the net, not the
    // value.
    tipear(z, "7", "Z0");
    EXPECT_EQ(z.FdblValoresTotal.value(), "0");
    host().expectMessage(ui::MsgIcon::Exclamation, "Total Rechazo Incorrecto", ui::MsgResult::OK,
                         "Mensaje de Validacion");
    z.clickControl(z.ScmdGrabar);
    EXPECT_TRUE(z.isVisible());
    // A refused Grabar leaves the Reg fields as they were passed, here empty.
    EXPECT_EQ(z.RegCheque, "");
}

TEST_P(RegulCheque, TypeLettersAndTheCanjesRowRewrittenFromWhatComesBack) {
    struct Caso {
        const char* tipo;
        std::uint8_t clase;
        const char* esperado;
        const char* codigo;
    };
    // The letter passed in picks a family and the class picks the letter within it. From A, V, W
    // and the like: A, U and W (classes 2, 11, 12) have codes starting RGA; D, E, T and V (classes
    // 2, 10, 11, 12) have codes starting RGD. So "W" with class 2 stays in the first family and
    // becomes "A". An unknown letter such as Q comes back unchanged and has no code.
    const Caso casos[] = {{"A", 11, "U", "RGATC"}, {"V", 11, "T", "RGDTC"}, {"D", 10, "E", "RGDEC"},
                          {"W", 2, "A", "RGACR"},  {"T", 12, "V", "RGDTB"}, {"C", 12, "W", "RGATB"},
                          {"Q", 11, "Q", ""},      {"E", 2, "D", "RGDEU"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tipo);
        EXPECT_EQ(treasury::TipoRegularizacion(c.tipo, c.clase), c.esperado);
        EXPECT_EQ(treasury::CodigoRegularizacion(c.esperado), c.codigo);
    }
    EXPECT_EQ(treasury::ClaseValorRegularizacion("U"), 11);
    // An unknown letter falls back to class 2, the cheque.
    EXPECT_EQ(treasury::ClaseValorRegularizacion("Q"), 2);

    // The canje's row of a cheque's regularisation, its coupon chosen instead in the dialog: read,
    // edited, and written back from what came back.
    ui::Form canje(host(), "IEMFRMCanjes");
    ui::Grid& grilla = canje.add<ui::Grid>("SsprDCContabilidad");
    // The row is written up to column 21.
    grilla.setMaxCols(21);
    grilla.setMaxRows(2);
    treasury::EscribirFilaRegularizacion(
        grilla, 1, {"A", "7", "R1", "REG. CH.-TER-7-R1", *db::Currency::parse("1050")}, "20241201", 1);
    // Column 12 joins the bank, padded to five digits, and the number. Reading the row has to
    // split them and drop the zeros, so that the bank comes back as "7".
    EXPECT_EQ(grilla.value(1, 12), "00007R1");
    const Regularizacion antes = treasury::LeerFilaRegularizacion(grilla, 1);
    EXPECT_EQ(antes, (Regularizacion{"A", "7", "R1", "REG. CH.-TER-7-R1", *db::Currency::parse("1050")}));
    // Registered before AbrirFormulario, which runs the dialog modally; the handler plays the
    // user's part while that call is waiting.
    host().onModal("IEMFRMRegulCheque", [](ui::Form& f) {
        auto& d = dynamic_cast<IEMFRMRegulCheque&>(f);
        EXPECT_EQ(d.FtxtCheque.text(), "R1");
        EXPECT_EQ(d.FdblValoresTotal.value(), "1050");
        d.McboClaseValor.setListIndex(d.McboClaseValor.findItemData(11));
        d.FtxtCheque.setFocus();
        d.FtxtCheque.setText("T1");
        // No Tab is pressed: moving from the number to Grabar is what loads T1, as the new
        // reference and total below show. The bank is still the row's 7.
        d.clickControl(d.ScmdGrabar);
    });
    forms::Apertura a{s(), "IEMFRMRegulCheque"};
    a.propiedades = treasury::PropiedadesRegularizacion(antes, 2);
    ASSERT_TRUE(forms::AbrirFormulario(a));
    const Regularizacion despues = treasury::RegularizacionDevuelta(a, antes);
    // "A" with class 11 gives "U", as in the table above. The total is T1's own 300, with no
    // commission, and nothing remains of R1's 1050.
    EXPECT_EQ(despues, (Regularizacion{"U", "7", "T1", "REG. CH.-TER-7-T1", *db::Currency::parse("300")}));
    ASSERT_NE(despues, antes);
    treasury::EscribirFilaRegularizacion(grilla, 1, despues, "20241202", 1);
    // Column 11 is "RZ" followed by the code of type U. Date and amount each fill two columns, 15
    // and 16, 19 and 21, so a partial rewrite would leave the old 20241201 or 1050 in one of them.
    const std::pair<int, const char*> columnas[] = {
        {10, "U"},        {11, "RZRGATC"},  {12, "00007T1"}, {13, "0"},   {14, "REG. CH.-TER-7-T1"},
        {15, "20241202"}, {16, "20241202"}, {18, "1"},       {19, "300"}, {20, "1"},
        {21, "300"}};
    for (const auto& [columna, valor] : columnas) EXPECT_EQ(grilla.value(1, columna), valor) << columna;
    EXPECT_EQ(treasury::LeerFilaRegularizacion(grilla, 1), despues);
}

// Salir after another cheque was taken gives back the five values the caller passed, so the canje
// rewrites nothing (the new total is not handed back with the old cheque).
TEST_P(RegulCheque, SalirGivesBackWhatWasPassed) {
    const Regularizacion fila{"D", "7", "R1", "Rechazo de noviembre", *db::Currency::parse("1050")};
    host().onModal("IEMFRMRegulCheque", [](ui::Form& f) {
        auto& d = dynamic_cast<IEMFRMRegulCheque&>(f);
        d.FtxtCheque.setFocus();
        d.FtxtCheque.setText("R2");
        d.pressKey(ui::keys::Tab);
        // Proves that R2 was really loaded, 2000 + 50, before Salir discards it.
        EXPECT_EQ(d.FdblValoresTotal.value(), "2050");
        d.clickControl(d.ScmdSalir);
    });
    forms::Apertura a{s(), "IEMFRMRegulCheque"};
    a.propiedades = treasury::PropiedadesRegularizacion(fila, 2);
    // Leaving with Salir still counts as a successful opening; what tells the caller that nothing
    // changed is the equal row.
    ASSERT_TRUE(forms::AbrirFormulario(a));
    // The empty second argument shows that the five values come from the opening itself and not
    // from that default.
    EXPECT_EQ(treasury::RegularizacionDevuelta(a, {}), fila);
}

// Two stations on one rejected cheque: the second is told who holds it; giving up leaves it without
// the lock, and Grabar, asking again, refuses the cheque. Another cheque releases the lock held.
TEST_P(RegulCheque, OneRejectedChequeIsTakenByOneStation) {
    IEMFRMRegulCheque ana(s());
    abrir(ana);
    tipear(ana, "7", "R1");
    ASSERT_EQ(bloqueos(2, "R1"), 1);

    auto bea = estacion("BEA", "PC-BEA");
    forms::Libreria libBea(bea->host);
    // Answers the lock box by giving up; cajasBloqueo counts how often it was shown.
    bea->host.respuestaBloqueo = ui::MsgResult::Cancel;
    {
        IEMFRMRegulCheque d(**bea);
        abrir(d);
        tipear(d, "7", "R1");
        EXPECT_EQ(bea->host.cajasBloqueo, 1);
        // An empty key means this dialog holds no lock, so Grabar has to ask again, which is the
        // second box below.
        EXPECT_EQ(d.ClaveBloqueo(), "");
        EXPECT_EQ(d.activeControl(), &d.FtxtCheque);
        EXPECT_EQ(d.FtxtReferencia.text(), "REG. CH.-TER-7-R1") << "the values shown stay";
        d.clickControl(d.ScmdGrabar);
        EXPECT_EQ(bea->host.cajasBloqueo, 2);
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(d.RegCheque, "") << "nothing given back";
        d.clickControl(d.ScmdSalir);
    }

    // A dialog holds one lock at a time: taking R2 frees R1.
    ana.FtxtCheque.setFocus();
    ana.FtxtCheque.setText("R2");
    ana.pressKey(ui::keys::Tab);
    EXPECT_EQ(bloqueos(2, "R1"), 0) << "the previous cheque released";
    EXPECT_EQ(bloqueos(2, "R2"), 1);
    ana.clickControl(ana.ScmdSalir);
    EXPECT_EQ(bloqueos(2, "R2"), 1) << "kept until the user leaves the menu";
}

// View mode: the row's cheque shown, nothing to change, no Grabar, the focus on Salir; no lock.
TEST_P(RegulCheque, ViewModeShowsTheRowWithoutGrabar) {
    IEMFRMRegulCheque d(s());
    d.Action = 4;
    d.primeractivacion = true;
    d.RegTipo = "D";
    d.RegBanco = "7";
    d.RegCheque = "R1";
    d.RegReferencia = "Rechazo de noviembre";
    // RegTotal is left unset on purpose, so the 1050 shown can come only from the rejection's
    // data. The reference, in contrast, is the row's and not a composed one.
    d.show();
    EXPECT_EQ(d.FtxtReferencia.text(), "Rechazo de noviembre");
    EXPECT_EQ(d.FdblValoresTotal.value(), "1050") << "the rejection's net amount";
    EXPECT_FALSE(d.ScmdGrabar.visible());
    // The list type is spelled out because the controls have different classes and their pointers
    // would not deduce to one type.
    for (ui::Control* c : std::initializer_list<ui::Control*>{&d.McboClaseValor, &d.FintBanco, &d.FtxtCheque,
                                                              &d.ScmdAyuCheques, &d.FtxtReferencia})
        EXPECT_FALSE(c->enabled()) << c->name();
    EXPECT_EQ(d.activeControl(), &d.ScmdSalir);
    d.clickControl(d.ScmdSalir);
    EXPECT_EQ(bloqueos(2, "R1"), 0);
    // The total worked out for display is not written back to the field.
    EXPECT_EQ(d.RegTotal, db::Currency{});
}

// A check that meets an unexpected error (the banks cannot be read) refuses its field; Salir still
// leaves.
TEST_P(RegulCheque, AFailedCheckRefusesTheFieldAndSalirStillLeaves) {
    IEMFRMRegulCheque d(s());
    abrir(d);
    clase(d, 2);
    // With the table renamed, the bank's look-up fails as a database error, not as a bank that is
    // not found.
    admin->execute("ALTER TABLE IEBANCOS RENAME TO IEBANCOS_FUERA");
    host().expectMessage("Numero: ", ui::MsgResult::OK, "Mensaje de Error");
    d.FintBanco.setFocus();
    d.FintBanco.setValue("7");
    // Moving on runs the bank's check, and its failure sends the focus back.
    d.FtxtCheque.setFocus();
    EXPECT_EQ(d.activeControl(), &d.FintBanco);
    d.clickControl(d.ScmdSalir);
    EXPECT_FALSE(d.isVisible());
    // Puts the name back for whatever uses this database next. The checks above are EXPECT, which
    // do not end the test, so a failed one still gets here.
    admin->execute("ALTER TABLE IEBANCOS_FUERA RENAME TO IEBANCOS");
}

// TEST_P bodies run only once their suite is instantiated, here for both database engines.
ORV_ON_BOTH_ENGINES(RegulCheque);

}  // namespace
