// The account edit form headless on both engines: the checks before saving in their order, the
// document, the key of an account of another UEN, the addresses, the modes with their save, delete
// and cancel, and the browse opening it by name.
#include "accounts/master/posting/GrabarCuenta.h"
#include "reports/MFRMCrystalReportViewer.h"
#include "tests/accounts/edit/Edicion.h"

#include <functional>

namespace {

using namespace ediciontest;
using ui::MsgResult;

// Fixture of the tests below. Edicion gives the opening and typing helpers; this class adds a
// filler that leaves a new account valid, so that a test can then break one thing, and a reader of
// the stored name, so that what the database holds can be compared with what the form shows.
class Novedades : public Edicion {
  protected:
    // A new account typed in whole, valid for every check: the postal code left through its rule
    // (which also gives the real address its postal code).
    void completar(MFRMNovedadesCuentas& f) {
        f.SCMDSalir.setFocus();  // no rule runs on the way to Cancelar
        f.FTXTNombre.setText("Agropecuaria Los Aromos");
        f.FPLICodigoagrupacion.setText("1");
        f.FTXTCalle.setText("Belgrano");
        f.FPLINumero.setText("455");
        // The other fields are set directly, but the postal code has to be typed and left, since
        // its leave rule is what resolves it into the legal and the real address. A plain setText
        // would leave both unresolved and the validation would stop at the postal code.
        escribirYSalir(f, f.FTXTCpostal, "2600");
        f.FMSKDnicuit.setText(kCuit);
        // Index 1 is a condition that demands a CUIT, as case 14 of the validation table shows, so
        // the document typed above it matters.
        f.MCBXCondicionIva.setListIndex(1);
        // Both IIBB groups go to index 3 because index 0 means no group defined and would stop the
        // validation at checks 12 and 13.
        f.MCBXPercepcionIIBB.setListIndex(3);
        f.MCBXRetencionIIBB.setListIndex(3);
    }
    // Reads the name through the admin connection and not through the form, so a test can tell a
    // save that happened from text that merely stayed in the fields. The key is the pair of UEN
    // and code.
    std::string nombre(std::int16_t uen, std::int32_t codigo) {
        return admin
            ->scalar("SELECT MAE_RAZONSOCIAL FROM MAESTROCUENTAS WHERE MAE_CODIGOUEN = ? AND MAE_CODIGO = ?",
                     {Value(uen), Value(codigo)})
            .toText();
    }
};
ORV_ON_BOTH_ENGINES(Novedades);

// Each check of the validation in the order of its table: its message, its tab and its field, and
// the first one failing wins; the empty document asks whether the account is for internal use.
TEST_P(Novedades, TheChecksBeforeSavingInTheirOrder) {
    // Positions of the tabs as the tab control counts them; they are compared with tab() after
    // each failed validation.
    enum { Generales = 0, Impuestos = 1, Otros = 2 };
    // One row of the table: preparar spoils a form that completar left valid, and the rest says
    // what the validation must then show, on which tab and with the focus where.
    struct Caso {
        const char* nombre;
        std::function<void(MFRMNovedadesCuentas&)> preparar;
        const char* mensaje;
        int tab;
        // A function and not a stored reference, because every case opens its own form and the
        // control to compare exists only then.
        std::function<ui::Control&(MFRMNovedadesCuentas&)> foco;
        // Plain messages are answered with OK. The rows that end in the internal-use question need
        // No, since Yes would let the validation pass and return true.
        MsgResult respuesta = MsgResult::OK;
    };
    auto uenDe = [](MFRMNovedadesCuentas& f) -> ui::Control& { return f.FPLICodigouen; };
    // The number that starts a name is the place of the check in the validation. The second row 15
    // and the last row test the relation between checks: the first expects the question of check
    // 16, the second spoils two fields at once.
    const Caso casos[] = {
        {"1 another UEN without its code", [](MFRMNovedadesCuentas& f) { f.FPLICodigouen.setText("7"); },
         "Para cuentas de otras uen, debe ingresar el código de la uen y el numero de cuenta.", Generales,
         uenDe},
        {"2 no name", [](MFRMNovedadesCuentas& f) { f.FTXTNombre.setText(""); },
         "La razón social no ha sido ingresada", Generales,
         [](MFRMNovedadesCuentas& f) -> ui::Control& { return f.FTXTNombre; }},
        {"3 no street", [](MFRMNovedadesCuentas& f) { f.FTXTCalle.setText(""); },
         "La calle no ha sido ingresada", Generales,
         [](MFRMNovedadesCuentas& f) -> ui::Control& { return f.FTXTCalle; }},
        {"4 a negative number", [](MFRMNovedadesCuentas& f) { f.FPLINumero.setText("-5"); },
         "El número de la dirección no ha sido ingresado", Generales,
         [](MFRMNovedadesCuentas& f) -> ui::Control& { return f.FPLINumero; }},
        {"5 no legal postal code",
         [this](MFRMNovedadesCuentas& f) {
             // The result is held in a local so that it lasts until the lambda ends, and so covers
             // the leave rule that the next line sets off with a code that does not resolve.
             auto ayuda = ayudaCodigoPostal(std::nullopt);
             escribirYSalir(f, f.FTXTCpostal, "9999");
         },
         "El código postal no ha sido correctamente ingresado", Generales,
         [](MFRMNovedadesCuentas& f) -> ui::Control& { return f.FTXTCpostal; }},
        {"6 no real postal code",
         [this](MFRMNovedadesCuentas& f) {
             auto ayuda = ayudaCodigoPostal(std::nullopt);
             // The second address is on another tab, so that tab is brought forward before its
             // fields are typed in.
             f.MTABNovedadesCuenta.setTab(2);
             escribirYSalir(f, f.FTXTCalle2, "Mitre");
             // Leaving the second postal code with an unknown code gives a message of its own. It
             // is queued here, inside preparar, because it comes up before the message of the
             // validation, which the loop queues after preparar returns.
             host_.expectMessage("Código Postal inexistente", MsgResult::OK, "Atención");
             escribirYSalir(f, f.FTXTCpostal2, "9999");
         },
         "El código postal de la segunda dirección no ha sido correctamente ingresado", Otros,
         [](MFRMNovedadesCuentas& f) -> ui::Control& { return f.FTXTCpostal2; }},
        {"7 no document kind", [](MFRMNovedadesCuentas& f) { f.MCBXIdentificacion.setListIndex(-1); },
         "El código de identificación no ha sido ingresado", Generales,
         [](MFRMNovedadesCuentas& f) -> ui::Control& { return f.MCBXIdentificacion; }},
        {"8 no IVA condition", [](MFRMNovedadesCuentas& f) { f.MCBXCondicionIva.setListIndex(-1); },
         "La condicion de iva no ha sido ingresada", Generales,
         [](MFRMNovedadesCuentas& f) -> ui::Control& { return f.MCBXCondicionIva; }},
        {"9 no main grouping", [](MFRMNovedadesCuentas& f) { f.FPLICodigoagrupacion.setText("0"); },
         "La agrupación no ha sido ingresada", Generales,
         [](MFRMNovedadesCuentas& f) -> ui::Control& { return f.FPLICodigoagrupacion; }},
        {"10 no income-tax situation", [](MFRMNovedadesCuentas& f) { f.MCBXSituaciongcias.setListIndex(-1); },
         "La situación de Ganancias no ha sido ingresada", Impuestos,
         [](MFRMNovedadesCuentas& f) -> ui::Control& { return f.MCBXSituaciongcias; }},
        {"11 no registry state", [](MFRMNovedadesCuentas& f) { f.MCBXRegistroProductores.setListIndex(-1); },
         "Debe seleccionar la situación en el Registro de Productores", Impuestos,
         [](MFRMNovedadesCuentas& f) -> ui::Control& { return f.MCBXRegistroProductores; }},
        {"12 no DN 70/07 perception group",
         [](MFRMNovedadesCuentas& f) { f.MCBXPercepcionIIBB.setListIndex(0); },
         "No ha definido ningún grupo para Percepción IIBB DN 70/07. Si prosigue se utilizará la alícuota "
         "correspondiente al grupo de mayor tasa tal cual lo exige la Disposición Normativa.",
         Impuestos, [](MFRMNovedadesCuentas& f) -> ui::Control& { return f.MCBXPercepcionIIBB; }},
        {"13 no DN 70/07 withholding group",
         [](MFRMNovedadesCuentas& f) { f.MCBXRetencionIIBB.setListIndex(0); },
         "No ha definido ningún grupo para Retención IIBB DN 70/07. Si prosigue se utilizará la alícuota "
         "correspondiente al grupo de mayor tasa tal cual lo exige la Disposición Normativa.",
         Impuestos, [](MFRMNovedadesCuentas& f) -> ui::Control& { return f.MCBXRetencionIIBB; }},
        {"14 a DNI for a responsible", [](MFRMNovedadesCuentas& f) { f.MCBXIdentificacion.setListIndex(1); },
         "Para la condicion de iva seleccionada debe indicar un CUIT (Tipo='80' y Cuit con 11 dígitos",
         Generales, [](MFRMNovedadesCuentas& f) -> ui::Control& { return f.MCBXIdentificacion; }},
        {"15 no classifier where one is required",
         [](MFRMNovedadesCuentas& f) {
             f.ClasificadorObligatorio = true;
             // In this list index 0 already counts as no classifier, unlike the IVA or document
             // lists, where the cases use -1.
             f.MCBXClasificador.setListIndex(0);
         },
         "Debe seleccionar un Clasificador", Generales,
         [](MFRMNovedadesCuentas& f) -> ui::Control& { return f.MCBXClasificador; }},
        {"15 only with a document: without one check 16 asks",
         [](MFRMNovedadesCuentas& f) {
             f.ClasificadorObligatorio = true;
             f.MCBXClasificador.setListIndex(0);
             // Same missing classifier as the row above, but with the document emptied: check 15
             // lets it through and the validation goes on to the question of check 16, which is
             // answered No.
             f.FMSKDnicuit.setText("");
         },
         "Desea continuar..?", Generales,
         [](MFRMNovedadesCuentas& f) -> ui::Control& { return f.FMSKDnicuit; }, MsgResult::No},
        {"16 no document, not for internal use", [](MFRMNovedadesCuentas& f) { f.FMSKDnicuit.setText(""); },
         "Desea continuar..?", Generales,
         [](MFRMNovedadesCuentas& f) -> ui::Control& { return f.FMSKDnicuit; }, MsgResult::No},
        {"the first failing check wins",
         [](MFRMNovedadesCuentas& f) {
             // Checks 3 and 8 would both fail here. The street comes earlier, so its message is
             // the one expected and the IVA condition is never mentioned.
             f.FTXTCalle.setText("");
             f.MCBXCondicionIva.setListIndex(-1);
         },
         "La calle no ha sido ingresada", Generales,
         [](MFRMNovedadesCuentas& f) -> ui::Control& { return f.FTXTCalle; }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // A fresh form for each case, so that what one case spoiled cannot make the next one fail
        // for the wrong reason.
        MFRMNovedadesCuentas& f = abrir("A");
        completar(f);
        // Has to come after completar, which would otherwise write over the spoiled field; a name
        // emptied first, for instance, would be filled in again.
        c.preparar(f);
        // Tab 3 is none of the tabs the table expects, so finding tab 0, 1 or 2 afterwards shows
        // that the validation itself moved there.
        f.MTABNovedadesCuenta.setTab(3);
        host_.expectMessage(c.mensaje, c.respuesta, "Atención");
        EXPECT_FALSE(f.ValidarFormulario());
        EXPECT_EQ(f.MTABNovedadesCuenta.tab(), c.tab);
        // Compares addresses: it must be that very control and not one with the same text or type.
        EXPECT_EQ(f.activeControl(), &c.foco(f));
        // A queued answer still waiting would mean that the message never came up, even though the
        // validation returned false.
        EXPECT_EQ(host_.pendingAnswers(), 0u);
    }
    // Typed in whole it passes, and the internal account without a document once the user agrees.
    MFRMNovedadesCuentas& f = abrir("A");
    completar(f);
    EXPECT_TRUE(f.ValidarFormulario());
    // The same empty document as in case 16, this time answered Yes. The two expectations quote
    // different parts of one and the same question.
    f.FMSKDnicuit.setText("");
    host_.expectMessage("Unicamente se permite esta situación, si se trata de una cuenta de uso interno.",
                        MsgResult::Yes, "Atención");
    EXPECT_TRUE(f.ValidarFormulario());
}

// Leaving the IVA condition: "Monotributo" shows the category with its label, puts the focus on it and
// makes the income-tax situation "Monotributo"; any other condition hides it again and makes the
// situation "Inscripto".
TEST_P(Novedades, TheIvaConditionShowsTheMonotributoCategory) {
    // The condition as a position in its list, whether the category must be seen, and the text the
    // income-tax situation must take.
    struct Caso {
        int condicion;
        bool categoria;
        const char* situacion;
    };
    MFRMNovedadesCuentas& f = abrir("A");
    f.SCMDSalir.setFocus();  // out of the key, whose rules would run on the way
    // The order 4, 1, 4, 2 goes into Monotributo and out of it twice, so the category has to show
    // again after having been hidden, and two different conditions have to hide it.
    for (const Caso& c : {Caso{4, true, "Monotributo"}, Caso{1, false, "Inscripto"},
                          Caso{4, true, "Monotributo"}, Caso{2, false, "Inscripto"}}) {
        SCOPED_TRACE(c.condicion);
        // The rule runs on leaving the list, not on choosing in it, so the list needs the focus
        // first and the Tab key afterwards.
        f.MCBXCondicionIva.setFocus();
        f.MCBXCondicionIva.setListIndex(c.condicion);
        f.pressKey(ui::keys::Tab);
        // Ties the number 4 of the cases to the entry it stands for; if the list were ordered
        // differently, this fails before the visibility checks can mislead.
        EXPECT_EQ(f.MCBXCondicionIva.list(4), "Monotributo");
        EXPECT_EQ(f.MCBXCatMonotributista.visible(), c.categoria);
        EXPECT_EQ(f.MLBLCatMonotributista.visible(), c.categoria);
        EXPECT_EQ(f.MCBXSituaciongcias.text(), c.situacion);
        // For the other conditions the focus simply goes on from the list, and the test makes no
        // claim about where it lands.
        if (c.categoria) {
            EXPECT_EQ(f.activeControl(), &f.MCBXCatMonotributista);
        }
    }
}

// The IVA conditions 2 and 7 put every rate list on its first entry once the account is valid.
TEST_P(Novedades, ExemptConditionsPutTheRatesOnTheirFirstEntry) {
    MFRMNovedadesCuentas& f = abrir("A");
    completar(f);
    // After completar, which sets condition 1 and would undo this choice.
    f.MCBXCondicionIva.setListIndex(2);
    // Starts one rate list away from its first entry; completar already left two IIBB lists at 3.
    // Finding 0 in them later can therefore only come from the validation.
    f.MCBXRetencionIVA.setListIndex(2);
    // The validation is the step that moves the lists, so it is run for its effect as well as for
    // its result. Without a valid account the loop below would say nothing, hence ASSERT.
    ASSERT_TRUE(f.ValidarFormulario());
    for (int i = 0; i < accounts::CantidadRegimenes; ++i) EXPECT_EQ(f.Fila(i).lista.listIndex(), 0) << i;
}

// Modifying an account without a change stores what it held: the VAT condition and the ONCCA
// activity are chosen by code, also where the codes are not the lists' positions (a condition table
// from 1, an activity code past a gap), and for a company that is an agent of the IIBB regimes the
// groups stay where they were.
TEST_P(Novedades, AnAccountSavedUnchangedKeepsItsConditionAndRegimes) {
    // With code 0 gone the first entry of the list has code 1, so code and position differ by one.
    // A form that chose by position would show the entry after the right one, and saving would
    // store the wrong condition.
    admin->execute("DELETE FROM CONDICIONIVA WHERE IVA_CODIGO = 0");
    prueba::fila(*admin, "ACTIVIDADOPERADOR",
                 {{"AOP_CODIGO", Value(7)}, {"AOP_DESCRIPCION", Value("Exportador")}});
    // Takes the twelve columns that a careless load or save could change, as text. A null becomes
    // "-", so a null that turns into 0 or into an empty text shows up as a difference.
    auto guardado = [this](std::int32_t codigo) {
        db::RecordSet rs = admin->query(
            "SELECT MAE_SITUACIONIVA, MAE_CODIGOACTIVIDAD, MAE_CATEGORIAMONOTRIBUTO, MAE_SITUACIONGCIAS, "
            "MAE_CODIGOPERCIIBB3895, MAE_CODIGORETIVA, MAE_CODIGORETIIBB4396, MAE_CODIGORETIIBBPARCIAL, "
            "MAE_CODIGORETIVA3125, MAE_CODIGOPERCIVA3337, MAE_CODIGOPERCIIBBCABA, MAE_CODIGORETIIBBCABA "
            "FROM MAESTROCUENTAS WHERE MAE_CODIGOUEN = 1 AND MAE_CODIGO = ?",
            {Value(codigo)});
        std::vector<std::string> valores;
        for (int i = 0; i < rs.fieldCount(); ++i) valores.push_back(rs[i].isNull() ? "-" : rs[i].toText());
        return valores;
    };
    // The stored code of the condition, the stored activity, the Monotributo category and the text
    // the condition list must show for that code.
    struct Caso {
        std::int16_t iva;
        std::int32_t actividad;
        std::int16_t categoria;
        const char* condicion;
    };
    for (const Caso& k : {Caso{1, 7, 0, "Responsable Inscripto"}, Caso{4, 1, 1, "Monotributo"},
                          Caso{3, 0, 0, "No Responsable"}}) {
        SCOPED_TRACE(k.condicion);
        // Gives accounts 21, 24 and 23, so the three cases can live in the table together without
        // sharing a key.
        const std::int32_t codigo = 20 + k.iva;
        // The groups stored for the partial IIBB withholding and the two CABA regimes are 2, 4 and
        // 5. Being different, they would betray a load or save that put one regime's group in
        // another's column.
        cuentaCompleta(1, codigo, kCuit,
                       {{"MAE_SITUACIONIVA", Value(k.iva)},
                        {"MAE_CODIGOACTIVIDAD", Value(k.actividad)},
                        {"MAE_CATEGORIAMONOTRIBUTO", Value(k.categoria)},
                        {"MAE_CODIGORETIIBBPARCIAL", Value(std::int16_t{2})},
                        {"MAE_CODIGORETIVA3125", Value(std::int16_t{0})},
                        {"MAE_CODIGOPERCIVA3337", Value(std::int16_t{0})},
                        {"MAE_CODIGOPERCIIBBCABA", Value(std::int16_t{4})},
                        {"MAE_CODIGORETIIBBCABA", Value(std::int16_t{5})}});
        // Taken after the row is written and before the form opens, so the later comparison covers
        // loading and saving together.
        const std::vector<std::string> antes = guardado(codigo);
        MFRMNovedadesCuentas& f = abrir("M", 1, codigo);
        EXPECT_EQ(f.MCBXCondicionIva.text(), k.condicion);
        // Loading a Monotributo account must show its category at once, without anyone leaving the
        // condition list.
        EXPECT_EQ(f.MCBXCatMonotributista.visible(), k.iva == 4);
        f.clickControl(f.SCMDGrabar);
        // A validation message would have kept the form open, so a closed form shows that the save
        // went through before the columns are compared.
        EXPECT_FALSE(f.isVisible());
        EXPECT_EQ(guardado(codigo), antes);
    }
    // A stored condition the table lacks chooses none, and the save asks for one.
    cuentaCompleta(1, 30, kCuit, {{"MAE_SITUACIONIVA", Value(std::int16_t{0})}});
    MFRMNovedadesCuentas& f = abrir("M", 1, 30);
    // Code 0 was deleted from the condition table at the start of the test. The load must choose
    // nothing instead of falling on a neighbouring entry, and index -1 is what check 8 refuses.
    EXPECT_EQ(f.MCBXCondicionIva.listIndex(), -1);
    host_.expectMessage("La condicion de iva no ha sido ingresada", MsgResult::OK, "Atención");
    f.clickControl(f.SCMDGrabar);
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(admin->scalar("SELECT MAE_SITUACIONIVA FROM MAESTROCUENTAS WHERE MAE_CODIGO = 30").toInt32(),
              0);
}

// A new account saved from the form: numbered at saving, written with what was typed, and the form
// closes with the key in the chosen-account globals.
TEST_P(Novedades, ANewAccountIsSavedAndTheFormCloses) {
    // This counter holds the number to give out: at 200 the account gets 200. The UEN counters
    // used in other tests hold the last number given, so 9 there leads to 10.
    numeradorGeneral(1, 200);
    MFRMNovedadesCuentas& f = abrir("A");
    completar(f);
    // The box names the code the save drew.
    host_.expectMessage("Se dio de alta la cuenta 1-200 Agropecuaria Los Aromos.", MsgResult::OK,
                        "Alta de Cuenta");
    f.clickControl(f.SCMDGrabar);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(nombre(1, 200), "Agropecuaria Los Aromos");
    // Whoever opened the form finds the new account through these globals; the code was not known
    // until the save drew it.
    EXPECT_EQ(s().GLO_UenElegida, 1);
    EXPECT_EQ(s().GLO_CodigoElegido, 200);
    EXPECT_EQ(s().GLO_Modo, "A");
    db::RecordSet rs = admin->query("SELECT * FROM MAESTROCUENTAS WHERE MAE_CODIGO = 200");
    EXPECT_EQ(rs["MAE_DNICUIT"].toText(), kCuit);
    // completar types one postal code, in the legal address. Both columns hold its key, not the
    // typed 2600, because the leave rule passed it on to the real address.
    EXPECT_EQ(rs["MAE_CODIGOPOSTAL"].toInt16(), kVenado);
    EXPECT_EQ(rs["MAE_CODIGOPOSTAL2"].toInt16(), kVenado);
    // The group chosen at index 3 in completar arrives in the table as code 3.
    EXPECT_EQ(rs["MAE_CODIGOPERCIIBB3895"].toInt16(), 3);
    // The main grouping typed in the form also gets its own row in the table of groupings, written
    // by the same save.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM AGRUPACIONESCUENTA WHERE ACU_CODIGOMAE = 200"), 1);
}

// A counter behind the stored accounts gives a number that is taken: the save says which, writes
// nothing (the counter included) and keeps the form as typed.
TEST_P(Novedades, ACounterBehindTheStoredAccountsSaysWhichNumberIsTaken) {
    cuentaCompleta(1, 10, kOtroCuit);
    // The counter holds the last number given, so the next one is 9 + 1 = 10, which the account
    // above already has.
    numeradorCuentas(1, Value(9));
    MFRMNovedadesCuentas& f = abrir("A");
    completar(f);
    host_.expectMessage(
        ui::MsgIcon::Exclamation,
        "La cuenta 10 de la UEN 1 ya existe: el numerador de cuentas de esa UEN quedó atrás de "
        "lo grabado.\rNo se grabó nada. Avise por favor a su Administrador para que corrija el "
        "numerador.",
        MsgResult::OK, "Numerador atrasado");
    f.clickControl(f.SCMDGrabar);
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.FTXTNombre.text(), "Agropecuaria Los Aromos");
    // Still the one account from the start: neither a second row nor, as the next line shows, a
    // changed name in the first.
    EXPECT_EQ(cuentas(), 1);
    EXPECT_EQ(nombre(1, 10), "La Esperanza S.A.");
    EXPECT_EQ(contar("SELECT SUN_VALOR FROM IESUCURSALESNUM WHERE SUN_NUMERADOR = 'NUMERADOR_CUENTAS'"), 9);
}

// Leaving the document: a wrong check digit is said and the duplicate question still comes; a change
// that keeps the loaded CUIT, or a document of another kind, runs neither check.
TEST_P(Novedades, TheDocumentChecks) {
    agenteDeNinguno();  // no tax-roll question after the checks
    cuentaCompleta(1, 10, kCuitInvalido);
    cuentaCompleta(1, 11, kCuit);
    // A second account with the CUIT of account 11. It is there so that the duplicate question
    // would have something to find when account 11 is modified further down.
    cuentaCompleta(1, 12, kCuit, {{"MAE_RAZONSOCIAL", Value("Otra con el mismo CUIT")}});
    {
        SCOPED_TRACE("a wrong check digit");
        MFRMNovedadesCuentas& f = abrir("A");
        // The messages are queued in the order they must appear: first the check digit, then the
        // duplicate. The first does not end the rule, it only warns.
        host_.expectMessage(ui::MsgIcon::Exclamation, "CUIT inválido.", MsgResult::OK, "Atención");
        // The question gives the key padded, two digits for the UEN and six for the code, so 1-10
        // reads 01-000010. Answering Yes keeps the document in spite of both warnings.
        host_.expectMessage(
            "El número de CUIT,DNI,etc. está ingresado en la cuenta 01-000010 de La Esperanza S.A.",
            MsgResult::Yes, "Atención");
        f.SCMDSalir.setFocus();
        escribirYSalir(f, f.FMSKDnicuit, kCuitInvalido);
        EXPECT_EQ(f.DatosDelFormulario().MAE_DNICUIT, kCuitInvalido);
    }
    {
        SCOPED_TRACE("a duplicate refused puts the empty CUIT back");
        MFRMNovedadesCuentas& f = abrir("A");
        host_.expectMessage("Desea continuar de todas maneras..?", MsgResult::No, "Atención");
        f.SCMDSalir.setFocus();
        escribirYSalir(f, f.FMSKDnicuit, kCuit);
        // Refusing leaves the mask filled with zeros and the focus in the field, so the user must
        // type another document there.
        EXPECT_EQ(f.FMSKDnicuit.text(), "00-00000000-0");
        EXPECT_EQ(f.activeControl(), &f.FMSKDnicuit);
    }
    {
        SCOPED_TRACE("a change that keeps the CUIT");
        // The host keeps the messages of the scenes before this one, so the test compares the
        // count before and after instead of expecting zero.
        const size_t antes = host_.messages().size();
        MFRMNovedadesCuentas& f = abrir("M", 1, 11);
        f.SCMDSalir.setFocus();
        // The same CUIT the account was loaded with. Account 12 has it too, so a duplicate search
        // would have raised its question and the count would have grown.
        escribirYSalir(f, f.FMSKDnicuit, kCuit);
        EXPECT_EQ(host_.messages().size(), antes);
    }
    {
        SCOPED_TRACE("another document kind");
        // Another account holds the DNI: the duplicate question would be asked if the check ran.
        cuentaCompleta(1, 13, "20123456", {{"MAE_CODIGOIDENTIFICACION", Value(std::int16_t{96})}});
        const size_t antes = host_.messages().size();
        MFRMNovedadesCuentas& f = abrir("A");
        // Index 1 is the DNI. It is chosen before the number is typed, because the kind in force
        // when the field is left decides whether the CUIT checks run.
        f.MCBXIdentificacion.setListIndex(1);
        f.SCMDSalir.setFocus();
        escribirYSalir(f, f.FMSKDnicuit, "20123456");
        EXPECT_EQ(host_.messages().size(), antes);
    }
}

// Another UEN's account: with its numerator at 41 the code shows 0 and remembers 42, which check 1
// takes; without one while the session simulates a UEN the operation is refused at the UEN.
TEST_P(Novedades, TheKeyOfAnAccountOfAnotherUen) {
    numeradorCuentas(7, Value(41));
    {
        MFRMNovedadesCuentas& f = abrir("A");
        escribirYSalir(f, f.FPLICodigouen, "7");
        EXPECT_EQ(f.FPLICodigo.text(), "0");
        // The number is kept in the tag while the field shows 0: 41 is the last one given, so 42
        // is the next.
        EXPECT_EQ(f.FPLICodigo.tag(), "42");
        EXPECT_TRUE(f.FPLICodigo.readOnly());
        EXPECT_EQ(f.activeControl(), &f.FTXTNombre);
        // completar touches neither the UEN nor the code, so the 42 in the tag survives it. In
        // case 1 of the validation table the UEN is set without being left, no number is
        // remembered, and the same check refuses.
        completar(f);
        EXPECT_TRUE(f.ValidarFormulario());
    }
    // Set before the form is opened. The numerator above belongs to UEN 7, so UEN 12 has none to
    // draw from and the refusal applies.
    s().GLO_UenProceso = 12;
    MFRMNovedadesCuentas& f = abrir("A");
    host_.expectMessage(ui::MsgIcon::Critical,
                        "Mientras simula otra Uen no se puede realizar la operación solicitada",
                        MsgResult::OK, "Atención");
    escribirYSalir(f, f.FPLICodigouen, "12");
    EXPECT_EQ(f.activeControl(), &f.FPLICodigouen);
    // Nothing remembered, and the focus still in the UEN: the refusal leaves no half-made key
    // behind.
    EXPECT_EQ(f.FPLICodigo.tag(), "");
}

// Five scenes, each on a newly opened form. None of them saves, so account 1-10 is the same for
// those that load it. They check that the legal and the real address do not disturb one another,
// and that the record the form would save agrees with what the fields show.
TEST_P(Novedades, TheAddresses) {
    cuentaCompleta(1, 10, kCuit);
    {
        SCOPED_TRACE("clearing the real street empties the real address only");
        MFRMNovedadesCuentas& f = abrir("M", 1, 10);
        // The stored account has 2000 in the real address and 2600 in the legal one. Because they
        // differ, the test can see which of the two was emptied.
        EXPECT_EQ(f.FTXTCpostal2.text(), "2000");
        EXPECT_EQ(f.FTXTTelefono2.text(), "341-4445566");
        f.SCMDSalir.setFocus();
        escribirYSalir(f, f.FTXTCalle2, "");
        // The five controls are of more than one type, so they are cast to their common base to go
        // through a single loop.
        for (ui::Edit* e :
             {static_cast<ui::Edit*>(&f.FTXTCpostal2), static_cast<ui::Edit*>(&f.FTXTCiudad2),
              static_cast<ui::Edit*>(&f.FTXTProvincia2), static_cast<ui::Edit*>(&f.FPLITelediscado2),
              static_cast<ui::Edit*>(&f.FTXTTelefono2)})
            EXPECT_EQ(e->text(), "") << e->name();
        // The emptied text is not enough: the key behind the postal code must go too, or the save
        // would store a city the form no longer shows.
        EXPECT_EQ(f.DatosDelFormulario().MAE_CODIGOPOSTAL2, 0);
        EXPECT_EQ(f.FTXTCpostal.text(), "2600");
        EXPECT_EQ(f.FTXTCiudad.text(), "Venado Tuerto");
        EXPECT_EQ(f.DatosDelFormulario().MAE_CODIGOPOSTAL, kVenado);
    }
    {
        SCOPED_TRACE("a real postal code of another province");
        MFRMNovedadesCuentas& f = abrir("M", 1, 10);
        EXPECT_EQ(f.FTXTProvincia2.text(), "Santa Fe");
        f.SCMDSalir.setFocus();
        escribirYSalir(f, f.FTXTCpostal2, "1900");
        EXPECT_EQ(f.FTXTProvincia2.text(), "Buenos Aires");
        EXPECT_EQ(f.FTXTCiudad2.text(), "La Plata");
        EXPECT_EQ(f.FTXTProvincia.text(), "Santa Fe");
        // The fields show postal codes while the record holds the keys of their rows, so both
        // sides are checked: 1900 in the field gives kLaPlata, and the province of the legal
        // address stays 1.
        const accounts::DatosCuenta c = f.DatosDelFormulario();
        EXPECT_EQ(c.MAE_CODIGOPOSTAL2, kLaPlata);
        EXPECT_EQ(c.MAE_PROVINCIA, 1);
    }
    {
        SCOPED_TRACE("a real-address number the record cannot hold is refused at the field");
        MFRMNovedadesCuentas& f = abrir("M", 1, 10);
        f.SCMDSalir.setFocus();
        // 32767 is the largest value of a 16-bit integer. 40000 would not fit, so it is stopped on
        // leaving the field instead of failing or wrapping at the save.
        host_.expectMessage("El número del Domicilio Real no puede ser mayor que 32767.", MsgResult::OK,
                            "Atención");
        escribirYSalir(f, f.FPLINumero2, "40000");
        EXPECT_EQ(f.activeControl(), &f.FPLINumero2);
    }
    {
        SCOPED_TRACE("a rural address has no block, floor or flat");
        MFRMNovedadesCuentas& f = abrir("A");
        // Filled before the address turns rural, so that their being empty afterwards is the work
        // of the option and not their initial state.
        f.FTXTBloque.setText("A");
        f.FTXTPiso.setText("3");
        f.FTXTDepto.setText("B");
        f.SCMDSalir.setFocus();
        f.clickControl(f.MOPTRural);
        for (ui::TextBox* t : {&f.FTXTBloque, &f.FTXTPiso, &f.FTXTDepto}) {
            EXPECT_EQ(t->text(), "") << t->name();
            EXPECT_TRUE(t->readOnly()) << t->name();
        }
        EXPECT_EQ(f.MLBLCalle.caption(), "Ruta");
        EXPECT_EQ(f.MLBLNumero.caption(), "Kmtro.");
        EXPECT_EQ(f.DatosDelFormulario().MAE_DOMICILIOURBANORURAL, 2);
    }
    {
        SCOPED_TRACE("a branch with a postal code lacking its ONCCA data");
        // This scene comes last because it changes a parameter and the kind of unit of the
        // session, and both would stay in force for any scene after it.
        admin->execute("UPDATE PARAMETROSGRALES SET PAR_DN3789_ARCHIVOS_A_GENERAR = '0100'");
        s().GLO_Unidad = "S";
        MFRMNovedadesCuentas& f = abrir("A");
        f.SCMDSalir.setFocus();
        host_.expectMessage(
            "Debe solicitar a la administración central que le completen los datos geográficos",
            MsgResult::OK, "Atención");
        escribirYSalir(f, f.FTXTCpostal, "2000");
        // The expectation quoted one part of the message; this looks for another part of the same
        // box, the name of the missing datum.
        EXPECT_NE(host_.lastMessage()->text.find("Localidad según DN3789/03"), std::string::npos);
        // The code is put back to 0 instead of being left on screen unresolved, which is why the
        // validation below refuses it as if none had been typed.
        EXPECT_EQ(f.FTXTCpostal.text(), "0");
        EXPECT_EQ(f.activeControl(), &f.FTXTCpostal);
        // Name and street are filled so that checks 2 and 3 pass and the validation gets as far as
        // the postal code.
        f.FTXTNombre.setText("X");
        f.FTXTCalle.setText("Belgrano");
        host_.expectMessage("El código postal no ha sido correctamente ingresado", MsgResult::OK, "Atención");
        EXPECT_FALSE(f.ValidarFormulario());
    }
}

// Deleting: an account in use says so and nothing is asked or written, the form stays; No at the
// question closes the form with nothing written.
TEST_P(Novedades, DeletingAnAccount) {
    cuentaCompleta(1, 10, kCuit);
    cuentaCompleta(1, 11, kOtroCuit);
    // One current-account entry is enough to make account 10 count as in use. Account 11 has none,
    // so its deletion gets as far as the question.
    prueba::fila(*admin, "IECTASCTES",
                 {{"DEU_TIPOENTIDAD", Value(std::int16_t{1})},
                  {"DEU_CODIGOUEN", Value(std::int16_t{1})},
                  {"DEU_CODIGOMAE", Value(10)},
                  {"DEU_TIPOCONCTACTE", Value("FA")},
                  {"DEU_CONCEPTOCTACTE", Value("FAC")},
                  {"DEU_LETRACBANTE", Value("A")},
                  {"DEU_PUNTOVENTACBANTE", Value(std::int16_t{1})},
                  {"DEU_NUMEROCBANTE", Value(1)},
                  {"DEU_FECHACBANTE", Value(db::DateTime::date(2024, 3, 1))},
                  {"DEU_CUOTA", Value(std::int16_t{1})},
                  {"DEU_FECHADEUDA", Value(db::DateTime::date(2024, 3, 1))}});
    {
        MFRMNovedadesCuentas& f = abrir("B", 1, 10);
        EXPECT_EQ(f.SCMDGrabar.caption(), "&Borrar");
        EXPECT_FALSE(f.MFRMGenerales.enabled());
        // The one message queued for this click. A confirmation question before or after it would
        // find no answer waiting.
        host_.expectMessage("La cuenta figura en registros de cuenta corriente", MsgResult::OK,
                            "IMPOSIBLE ELIMINAR");
        f.clickControl(f.SCMDGrabar);
        EXPECT_TRUE(f.isVisible());
        // Grabar doubles as the delete button in this mode, and it must be usable again after the
        // refusal.
        EXPECT_TRUE(f.SCMDGrabar.enabled());
        EXPECT_EQ(cuentas(), 2);
    }
    MFRMNovedadesCuentas& f = abrir("B", 1, 11);
    host_.expectMessage("Esté seguro que desea eliminar la cuenta..?", MsgResult::No, "Atención");
    f.clickControl(f.SCMDGrabar);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(cuentas(), 2);
    // Neither the account nor the audit trail is touched: a deletion the user declined leaves no
    // record.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM AUDITORIA"), 0);
}

// One form goes through three steps: a cancel answered No, a save that fails and a cancel answered
// Yes. The typed text must outlive the first two, and the stored account must never take it.
TEST_P(Novedades, CancellingAndAFailedSaveKeepWhatWasTyped) {
    cuentaCompleta(1, 10, kCuit);
    MFRMNovedadesCuentas& f = abrir("M", 1, 10);
    EXPECT_TRUE(f.FPLICodigo.readOnly());
    // Without a change there would be nothing to discard and Cancelar would close without asking,
    // as the consultation test shows.
    f.FTXTNombre.setText("La Esperanza del Sur S.A.");
    f.FTXTCalle.setText("San Martín");
    host_.expectMessage("Está seguro que desea descartar las modificaciones..?", MsgResult::No, "Atención");
    f.clickControl(f.SCMDSalir);
    EXPECT_TRUE(f.isVisible());
    // After No the form goes back to the first field of the data instead of leaving the focus on
    // the button.
    EXPECT_EQ(f.activeControl(), &f.FTXTNombre);
    EXPECT_EQ(f.FTXTNombre.text(), "La Esperanza del Sur S.A.");
    EXPECT_EQ(f.FTXTCalle.text(), "San Martín");

    // The audit row cannot be written: the save rolls back whole and the form stays as typed.
    admin->execute("DROP TABLE AUDITORIA");
    host_.expectMessage("Ha Ocurrido un Error al Intentar Grabar en:  GrabarAuditoria", MsgResult::OK,
                        "Error grave..!!!");
    f.clickControl(f.SCMDGrabar);
    EXPECT_TRUE(f.isVisible());
    // The save must give its button back after the error, or the user could neither try again nor
    // keep the typed text of any use.
    EXPECT_TRUE(f.SCMDGrabar.enabled());
    EXPECT_EQ(f.FTXTNombre.text(), "La Esperanza del Sur S.A.");
    EXPECT_EQ(f.FTXTCalle.text(), "San Martín");
    // The old name and, below, the old street are still stored, while the form shows the new ones:
    // the update of the account was undone together with the audit row that failed.
    EXPECT_EQ(nombre(1, 10), "La Esperanza S.A.");
    EXPECT_EQ(admin->scalar("SELECT MAE_CALLE FROM MAESTROCUENTAS WHERE MAE_CODIGO = 10").toText(),
              "Belgrano");

    // The failed save did not count as a save: the changes are still pending, so leaving asks
    // again.
    host_.expectMessage("Está seguro que desea descartar las modificaciones..?", MsgResult::Yes, "Atención");
    f.clickControl(f.SCMDSalir);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(s().GLO_Modo, "M");
}

// A stored account shows what it holds; in consultation the fields are locked, "&Reg. SISA" is in
// the button bar and "&Alta Pot. Cliente" shows while no potential customer has the key.
TEST_P(Novedades, ConsultingAnAccount) {
    cuentaCompleta(1, 10, kCuit,
                   {{"MAE_DESHABILITADO", Value(std::int16_t{1})},
                    {"MAE_CODIGORETIVA", Value(std::int16_t{2})},
                    {"MAE_OBSERVACIONES", Value("Cliente desde 1998")}});
    MFRMNovedadesCuentas& f = abrir("C", 1, 10);
    EXPECT_EQ(f.caption(), "Consulta de Cuenta Corriente");
    EXPECT_EQ(f.FTXTNombre.text(), "La Esperanza S.A.");
    EXPECT_EQ(f.FMSKDnicuit.text(), "20-12345678-6");
    EXPECT_EQ(f.MCBXCondicionIva.listIndex(), 1);
    EXPECT_EQ(f.MCBXRetencionIIBB.listIndex(), 3);
    // Compared through the code attached to the entry and not through its position, since what the
    // account stores is the code 2.
    EXPECT_EQ(f.MCBXRetencionIVA.itemData(f.MCBXRetencionIVA.listIndex()), 2);
    EXPECT_EQ(f.MCBXRetencionIIBB.list(3), "  0.75 %");
    EXPECT_EQ(f.FPMEObservaciones.text(), "Cliente desde 1998");
    EXPECT_TRUE(f.MLBLInhabilitar.visible());
    EXPECT_EQ(f.MLBLDatosoncca.caption(), "Loc: (10)-Venado Tuerto    //    Part: (20)-General López");
    EXPECT_FALSE(f.SCMDGrabar.visible());
    // The registry listing has two buttons, one for consulting and one for editing; exactly one of
    // them must be seen in this mode.
    EXPECT_TRUE(f.SCMDRegSISAConsulta.visible());
    EXPECT_FALSE(f.SCMDRegSISA.visible());
    EXPECT_FALSE(f.MFRMImpuestos.enabled());
    EXPECT_TRUE(f.SCMDAltaPotCliente.visible());
    EXPECT_EQ(f.SCMDSalir.caption(), "&Salir");
    f.clickControl(f.SCMDSalir);  // nothing to discard: no question
    EXPECT_FALSE(f.isVisible());

    // A potential customer with the same key, UEN 1 and code 10, which is what the button would
    // create.
    prueba::fila(
        *admin, "POTENCIALESCLIENTES",
        {{"PCL_UENCLIENTEPOTENCIAL", Value(std::int16_t{1})}, {"PCL_CODIGOCLIENTEPOTENCIAL", Value(10)}});
    // The form above is closed, so the account is opened again to see the button decided with the
    // new row in place.
    EXPECT_FALSE(abrir("C", 1, 10).SCMDAltaPotCliente.visible());
}

// A code the account holds that its list lacks: the message, and the form closes.
TEST_P(Novedades, ACodeNoListOffersClosesTheForm) {
    cuentaCompleta(1, 10, kCuit, {{"MAE_CODIGORETIIBBPARCIAL", Value(std::int16_t{40})}});
    // Queued before the form is opened, because the message comes up while the account is being
    // loaded and there is no later moment to answer it.
    host_.expectMessage(ui::MsgIcon::Critical, "No existe el Codigo Ret.IIBB Agrop. que indica la cuenta",
                        MsgResult::OK, "Atención");
    MFRMNovedadesCuentas& f = abrir("M", 1, 10);
    EXPECT_FALSE(f.isVisible());
}

// "&Alta Pot. Cliente" opens the potential customer's form by name with the account's data; "&Reg.
// SISA" previews the registry listing of the CUIT over the listing call.
TEST_P(Novedades, TheTwoExtraButtons) {
    cuentaCompleta(1, 10, kCuit);
    s().GLO_UenVendedor = 3;
    s().GLO_CodigoVendedor = 17;
    forms::Apertura* vista = nullptr;
    std::vector<std::pair<std::string, Value>> propiedades;
    std::string modo;
    // Takes the place of the form registered under that name, so the click ends in this function,
    // which records what was handed over instead of showing a form.
    prueba::AperturaSustituta potencial("MFRMNovedadesPotencialesClientes", [&](forms::Apertura& a) {
        vista = &a;
        propiedades = a.propiedades;
        // Read during the opening, because that is when the mode is "A". Once the call is back the
        // session must say "C" again, as checked below.
        modo = a.sesion.GLO_Modo;
    });
    MFRMNovedadesCuentas& f = abrir("C", 1, 10);
    f.clickControl(f.SCMDAltaPotCliente);
    ASSERT_NE(vista, nullptr);
    EXPECT_EQ(modo, "A");
    // A name that was not handed over gives an empty value, so the expectation on it fails with
    // that value in view.
    auto propiedad = [&](const std::string& n) {
        for (const auto& [nombre, valor] : propiedades)
            if (nombre == n) return valor;
        return Value();
    };
    EXPECT_EQ(propiedad("FPLIUENPotencialCliente").toInt16(), 1);
    EXPECT_EQ(propiedad("FPLICodigoPotencialCliente").toInt32(), 10);
    EXPECT_EQ(propiedad("FTXTRazonSocialPotencialCliente").toText(), "La Esperanza S.A.");
    // The key of the postal code row goes over, not the text the user sees.
    EXPECT_EQ(propiedad("LOC_CODIGOPOSTAL").toInt16(), kVenado);
    // The seller comes from the session, 17 as set above, and not from the account.
    EXPECT_EQ(propiedad("FPLICodigovendedor").toInt32(), 17);
    EXPECT_TRUE(propiedad("SCHKPoseeCtaCte").toBool());
    EXPECT_FALSE(propiedad("SCMDAbrirCtaCte.Visible").toBool());
    EXPECT_EQ(s().GLO_Modo, "C");

    prueba::fila(*admin, "MAESTROCUENTASRG2300",
                 {{"M23_CUIT", Value(kCuit)},
                  {"M23_CODIGOCATEGORIA", Value(std::int16_t{1})},
                  {"M23_SITUACION", Value("ACTIVO")},
                  {"M23_FECHAGENERACION", Value(db::DateTime::date(2023, 1, 1))},
                  {"M23_FECHAACTUREGISTRO", Value(db::DateTime::date(2023, 1, 2))}});
    std::string texto;
    // Starts at -1 so that a viewer that never opened, or opened without a result, is told apart
    // from a listing with zero rows.
    int filas = -1;
    // The function runs while the viewer is open. It copies the call and the row count and then
    // presses Salir, without which the modal form would not give control back to the click.
    host_.onModal("MFRMCrystalReportViewer", [&](ui::Form& v) {
        auto& visor = static_cast<reports::MFRMCrystalReportViewer&>(v);
        texto = visor.TextoSQL;
        filas = visor.GLO_RsReporte ? visor.GLO_RsReporte->recordCount() : -1;
        visor.clickControl(visor.SCMDSalir);
    });
    f.clickControl(f.SCMDRegSISAConsulta);
    // The call carries the CUIT without its dashes, a fixed first date and today as the last one,
    // both dates as eight digits.
    EXPECT_EQ(texto, "Exec List_MaestroCuentasRG2300 '" + std::string(kCuit) + "', '20181201', '" +
                         db::DateTime::now().yyyymmdd() + "'");
    EXPECT_EQ(filas, 1);
}

// The browse's buttons open the edit form through the registry.
TEST_P(Novedades, TheRegistryOpensTheForm) {
    // Checked first and with ASSERT, since opening by name means nothing if the name is not
    // registered.
    ASSERT_TRUE(forms::EstaRegistrado("MFRMNovedadesCuentas"));
    cuentaCompleta(1, 10, kCuit);
    std::string visto;
    // Set up before the opening, which does not return until the form closes. The form is in
    // consultation, so Salir closes it without a question.
    host_.onModal("MFRMNovedadesCuentas", [&](ui::Form& form) {
        auto& f = static_cast<MFRMNovedadesCuentas&>(form);
        visto = f.Modo() + " " + f.FTXTNombre.text();
        f.clickControl(f.SCMDSalir);
    });
    // Mode and key travel in the session globals; the opening itself carries just the name of the
    // form and one property.
    s().GLO_Modo = "C";
    s().GLO_UenElegida = 1;
    s().GLO_CodigoElegido = 10;
    forms::Apertura a{s(), "MFRMNovedadesCuentas"};
    a.propiedades.emplace_back("PrimeraActivacion", Value(true));
    EXPECT_TRUE(forms::AbrirFormulario(a));
    EXPECT_EQ(visto, "C La Esperanza S.A.");
}

// The responsible: "Es Vendedor" opens the UEN (0) or locks it (-1); a code that names no responsible
// opens the seller lookup for its kind, whose choice fills the fields while the chosen-account
// globals keep naming the account being edited.
TEST_P(Novedades, TheResponsibleOfTheAccount) {
    cuentaCompleta(1, 10, kCuit);
    // Seller 1-5 exists and no other is added, so code 5 can be resolved from the table while code
    // 9 has to go to the lookup.
    prueba::fila(*admin, "MAESTROVENDEDORES",
                 {{"VEN_UENVENDEDOR", Value(std::int16_t{1})},
                  {"VEN_CODIGOVENDEDOR", Value(5)},
                  {"VEN_RAZONSOCIAL", Value("Juan Pérez")}});
    std::string figura;
    // Stands in for the seller lookup and answers through the chosen-account globals, the very
    // ones that hold the key of the account being edited. The form must therefore take the choice
    // from them and then put its own key back.
    prueba::AperturaSustituta vendedores("MFRMGrillaVendedores", [&](forms::Apertura& a) {
        figura = a.propiedad("Figura").toText();
        a.sesion.GLO_UenElegida = 2;
        a.sesion.GLO_CodigoElegido = 7;
        a.sesion.GLO_NombreElegido = "Ana Gómez";
        a.sesion.GLO_Respuesta = true;
    });
    MFRMNovedadesCuentas& f = abrir("M", 1, 10);
    EXPECT_EQ(f.FPLICodigoUENVendedor.text(), "-1");
    EXPECT_TRUE(f.FPLICodigoUENVendedor.readOnly());
    f.SCMDSalir.setFocus();
    // The click is what opens the UEN for typing; before it the field is locked at -1 and the 1
    // typed below would make no sense.
    f.clickControl(f.MCHKVendedor);
    EXPECT_EQ(f.FPLICodigoUENVendedor.text(), "0");
    EXPECT_FALSE(f.FPLICodigoUENVendedor.readOnly());
    f.FPLICodigoUENVendedor.setText("1");
    escribirYSalir(f, f.FPLICodigovendedor, "5");
    EXPECT_EQ(f.FTXTNombrevendedor.text(), "Juan Pérez");
    // Still empty, so the lookup was not opened for a code the table could resolve.
    EXPECT_TRUE(figura.empty());
    escribirYSalir(f, f.FPLICodigovendedor, "9");
    EXPECT_EQ(figura, "V");
    // Seller 2-7 is not in the table, so the three fields can only have come from the choice made
    // in the lookup.
    EXPECT_EQ(f.FPLICodigoUENVendedor.text(), "2");
    EXPECT_EQ(f.FPLICodigovendedor.text(), "7");
    EXPECT_EQ(f.FTXTNombrevendedor.text(), "Ana Gómez");
    // The lookup left 2 and 7 in these globals. Had they stayed, the save below could take 2-7 for
    // the account's key instead of 1-10.
    EXPECT_EQ(s().GLO_UenElegida, 1);
    EXPECT_EQ(s().GLO_CodigoElegido, 10);
    EXPECT_EQ(s().GLO_Modo, "M");
    f.clickControl(f.SCMDGrabar);
    EXPECT_FALSE(f.isVisible());
    db::RecordSet rs =
        admin->query("SELECT MAE_UENVENDEDOR, MAE_CODIGOVENDEDOR FROM MAESTROCUENTAS WHERE MAE_CODIGO = 10");
    // The seller chosen in the lookup is stored as the pair 2 and 7 on account 10, which also
    // shows that the save went to the right account.
    EXPECT_EQ(rs[0].toInt32(), 2);
    EXPECT_EQ(rs[1].toInt32(), 7);
}

}  // namespace
