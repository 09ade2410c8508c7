// Potential customers, headless on both engines: the edit form in its modes and both layouts (the
// numbering of a new one, another UEN's code, the zone and segment kept in step), a failed save that
// leaves no row and keeps what was typed, the conversion into an account, and the browse's search.
#include "accounts/potential_customers/MFRMGrillaPotencialesClientes.h"
#include "accounts/potential_customers/MFRMNovedadesPotencialesClientes.h"
#include "accounts/potential_customers/posting/GrabarPotencialCliente.h"
#include "tests/accounts/Catalogos.h"
#include "tests/support/Aperturas.h"
#include "tests/support/Filas.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using accounts::MFRMGrillaPotencialesClientes;
using accounts::MFRMNovedadesPotencialesClientes;
using db::Value;
using ui::MsgResult;

// Fixture for the edit form, the browse and the posting functions. SetUp stores the codes that
// completar() types and the forms look up. The tests then seed potential customers directly, open
// a form with editar(), act on its controls and compare whole tables as lists of text lines.
class Potenciales : public cuentastest::Catalogos {
  protected:
    void SetUp() override {
        Catalogos::SetUp();
        // Asked again because a skip in the base SetUp does not leave this one.
        if (IsSkipped()) return;
        s().GLO_Usuario = "ANA";
        // Province 21 is known only from this row: the seeded potential customers carry just the
        // postal code 2600, and the conversion test expects 21 in the account.
        prueba::fila(*admin, "CODIGOPOSTAL",
                     {{"CPT_CODIGO", Value(std::int16_t{2600})},
                      {"CPT_CODIGOOFICIAL", Value("2600")},
                      {"CPT_DESCRIPCION", Value("VENADO TUERTO")},
                      {"CPT_CODIGOTELEDISCADO", Value("3462")},
                      {"CPT_PROVINCIA", Value(std::int16_t{21})}});
        // Seller 5 of UEN 1 is the one both completar() and potencial() use.
        prueba::fila(*admin, "MAESTROVENDEDORES",
                     {{"VEN_UENVENDEDOR", Value(std::int16_t{1})},
                      {"VEN_CODIGOVENDEDOR", Value(std::int32_t{5})},
                      {"VEN_RAZONSOCIAL", Value("Juan Pérez")}});
        // The activity serves as the segment: code 3 typed in FPLICodigoActividad is stored in
        // CEC_CAMPANIA.
        prueba::fila(
            *admin, "ACTIVIDADES",
            {{"ACT_CODIGOACTIVIDAD", Value(std::int16_t{3})}, {"ACT_DESCRIPCION", Value("Agricultura")}});
        // Two zones, so that a test can move a customer from 4 to 6.
        for (auto [codigo, nombre] : {std::pair{4, "Norte"}, std::pair{6, "Sur"}})
            prueba::fila(*admin, "ZONASAGRICOLAS",
                         {{"ZAG_CODIGO", Value(static_cast<std::int16_t>(codigo))},
                          {"ZAG_DESCRIPCION", Value(nombre)}});
        // The grouping chosen in the conversion test.
        prueba::fila(*admin, "AGRUPACIONES",
                     {{"AGP_CODIGO", Value(std::int32_t{2})}, {"AGP_DESCRIPCION", Value("PRODUCTORES")}});
        // The next account code is 500. Tests read the counter back to tell whether a number was
        // taken.
        numeradorGeneral(1, 500);
    }
    // The forms are destroyed before the base releases the session they were built on.
    void TearDown() override {
        edicion_.reset();
        grilla_.reset();
        Catalogos::TearDown();
    }

    // Switches the layout on. Call it before editar(), since the form has to find the option when
    // it opens. It stays out of SetUp because the plain layout is tested too.
    void zonaSegmento() { prueba::opcion(*admin, 1, 75, "1"); }

    // Inserts the row directly, without the save: no audit row is written and the counter does not
    // move. The type goes to PCL_NOMBRECONYUGE, where the zone-and-segment layout keeps it.
    void potencial(std::int16_t uen, std::int32_t codigo, const std::string& nombre,
                   const std::string& tipo = "") {
        prueba::fila(*admin, "POTENCIALESCLIENTES",
                     {{"PCL_UENCLIENTEPOTENCIAL", Value(uen)},
                      {"PCL_CODIGOCLIENTEPOTENCIAL", Value(codigo)},
                      {"PCL_RAZONSOCIAL", Value(nombre)},
                      {"PCL_CALLE", Value("San Martín")},
                      {"PCL_NUMERO", Value(std::int32_t{120})},
                      {"PCL_CODIGOPOSTAL", Value(std::int16_t{2600})},
                      {"PCL_TELEFONO", Value("421000")},
                      {"PCL_UENVENDEDOR", Value(std::int16_t{1})},
                      {"PCL_CODIGOVENDEDOR", Value(std::int32_t{5})},
                      {"PCL_NOMBRECONYUGE", Value(tipo)}});
    }
    // Stores the pair marked "X" for a customer of UEN 1. The save marks its own pairs "A", so an
    // "X" still there afterwards proves that the row was not rewritten.
    void parZonaSegmento(std::int32_t codigo, std::int32_t zona, std::int32_t segmento) {
        prueba::fila(*admin, "ESTABLECIMIENTOSCAMPANIA",
                     {{"CEC_UENPOTENCIALCLIENTE", Value(std::int16_t{1})},
                      {"CEC_CODIGOPOTENCIALCLIENTE", Value(codigo)},
                      {"CEC_ESTABLECIMIENTO", Value(zona)},
                      {"CEC_CAMPANIA", Value(segmento)},
                      {"TRA_OPERACION", Value("X")}});
    }

    // Opens the edit form in mode "A" (new), "M" (modify) or "B" (delete) on the given key. The
    // session is filled before the form is built and shown. The previous form is destroyed, so
    // references to it end here.
    MFRMNovedadesPotencialesClientes& editar(const std::string& modo, std::int16_t uen = 0,
                                             std::int32_t codigo = 0) {
        s().GLO_Modo = modo;
        s().GLO_UenElegida = uen;
        s().GLO_CodigoElegido = codigo;
        edicion_ = std::make_unique<MFRMNovedadesPotencialesClientes>(s());
        edicion_->PrimeraActivacion = true;
        edicion_->show();
        return *edicion_;
    }
    // What a user types for a new one of the own UEN.
    static void completar(MFRMNovedadesPotencialesClientes& f, const std::string& nombre) {
        // The customer type, the zone and the segment are not filled in: tests of that layout add
        // them.
        f.FTXTRazonSocialPotencialCliente.setText(nombre);
        f.FTXTCalle.setText("Belgrano");
        f.FPLINumero.setText("455");
        f.FTXTCpostal.setText("2600");
        f.LOC_CODIGOPOSTAL = 2600;
        f.FPLIUENVendedor.setText("1");
        f.FPLICodigoVendedor.setText("5");
    }

    // Gives each row as one line, its columns joined by "|" and a null shown as "-", which keeps
    // it apart from an empty text. A query that can return several rows needs an ORDER BY for the
    // comparison to be stable.
    std::vector<std::string> filas(const std::string& sql) {
        std::vector<std::string> out;
        for (db::RecordSet rs = admin->query(sql); !rs.eof(); rs.moveNext()) {
            std::string f;
            for (int i = 0; i < rs.fieldCount(); ++i)
                f += (i ? "|" : "") + (rs[i].isNull() ? "-" : rs[i].toText());
            out.push_back(f);
        }
        return out;
    }
    std::vector<std::string> potenciales() {
        return filas(
            "SELECT PCL_UENCLIENTEPOTENCIAL, PCL_CODIGOCLIENTEPOTENCIAL, PCL_RAZONSOCIAL FROM "
            "POTENCIALESCLIENTES ORDER BY 1, 2");
    }
    std::vector<std::string> pares() {
        return filas(
            "SELECT CEC_CODIGOPOTENCIALCLIENTE, CEC_ESTABLECIMIENTO, CEC_CAMPANIA, TRA_OPERACION FROM "
            "ESTABLECIMIENTOSCAMPANIA ORDER BY 1");
    }
    // The general counter, as the next code to be given. A save that is undone must leave it where
    // it was.
    std::int64_t proximaCuenta() {
        return contar("SELECT NUM_PROXIMACUENTA FROM NUMERADORES WHERE NUM_CODIGO = 1");
    }

    std::unique_ptr<MFRMNovedadesPotencialesClientes> edicion_;
    std::unique_ptr<MFRMGrillaPotencialesClientes> grilla_;
};

// A new one of the own UEN goes with code 0 and the insert numbers it from the account counter; the
// zone-and-segment layout reads the code back inside the save before it writes the pair.
TEST_P(Potenciales, ANewOneOfTheOwnUenIsNumberedByTheInsert) {
    MFRMNovedadesPotencialesClientes& f = editar("A");
    // The focus starts in the UEN, and leaving that field is what runs its check.
    EXPECT_TRUE(f.FPLIUENPotencialCliente.hasFocus());
    f.FTXTRazonSocialPotencialCliente.setFocus();  // the own UEN: the code stays 0, locked
    EXPECT_EQ(f.FPLICodigoPotencialCliente.text(), "0");
    EXPECT_TRUE(f.FPLICodigoPotencialCliente.readOnly());
    // A potential customer that is not stored yet has nothing to convert.
    EXPECT_FALSE(f.SCMDAbrirCtaCte.visible());
    completar(f, "Estancia La Paz");
    f.clickControl(f.SCMDGrabar);
    EXPECT_FALSE(f.isVisible());
    // With false as the default, an answer that was never set fails the check.
    EXPECT_TRUE(s().GLO_Respuesta.toBoolOr(false));
    EXPECT_EQ(potenciales(), std::vector<std::string>{"1|500|Estancia La Paz"});
    // Code 500 was taken from the counter, which moves on to 501.
    EXPECT_EQ(proximaCuenta(), 501);
    // The audit text pads the key: UEN 1 and code 500 give (01-000500).
    EXPECT_EQ(auditoria("POTENCIALESCLIENTES"), std::vector<std::string>{"A|(01-000500) Estancia La Paz"});

    // The same path again under the other layout, where the customer type takes the place of the
    // score.
    zonaSegmento();
    MFRMNovedadesPotencialesClientes& z = editar("A");
    z.FTXTRazonSocialPotencialCliente.setFocus();
    EXPECT_TRUE(z.MDBCTipoCliente.visible());
    EXPECT_FALSE(z.FPLIPuntaje.visible());
    completar(z, "Don Ramón");
    // Item 2 is "Cliente", checked below in PCL_NOMBRECONYUGE.
    z.MDBCTipoCliente.setListIndex(2);
    z.FPLICodigoActividad.setText("3");
    z.FPLICodigoUbicacion.setText("4");
    z.clickControl(z.SCMDGrabar);
    EXPECT_FALSE(z.isVisible());
    // The form still had code 0 when it was saved, so 501 in the pair can only be the number given
    // by the insert. Then come zone 4, segment 3 and the mark of a new row.
    EXPECT_EQ(pares(), std::vector<std::string>{"501|4|3|A"});
    EXPECT_EQ(
        filas("SELECT PCL_NOMBRECONYUGE FROM POTENCIALESCLIENTES WHERE PCL_CODIGOCLIENTEPOTENCIAL = 501"),
        std::vector<std::string>{"Cliente"});
}

// The pair follows the zone and segment: a changed zone deletes the old pair and inserts the new one in
// the save's transaction (a failing insert keeps the old pair and the old row); no change writes none.
TEST_P(Potenciales, TheZoneAndSegmentPairIsReplacedOnlyWhenItChanged) {
    zonaSegmento();
    potencial(1, 20, "La Tranquera", "Nuevo");
    parZonaSegmento(20, 4, 3);

    // First save: nothing is touched, so the pair keeps its "X".
    MFRMNovedadesPotencialesClientes& f = editar("M", 1, 20);
    EXPECT_EQ(f.MDBCTipoCliente.text(), "Nuevo");
    EXPECT_EQ(f.FTXTDescripcionUbicacion.text(), "Norte");
    f.clickControl(f.SCMDGrabar);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(pares(), std::vector<std::string>{"20|4|3|X"}) << "nothing changed: the pair was not written";

    MFRMNovedadesPotencialesClientes& g = editar("M", 1, 20);
    // The name changes together with the zone, so the test also sees whether the customer's own
    // row is undone.
    g.FTXTRazonSocialPotencialCliente.setText("La Tranquera S.A.");
    g.FPLICodigoUbicacion.setText("6");
    // Makes the insertion of the new pair fail, after the old one has been deleted.
    fallaProcedimiento("Alta_EstablecimientosCampania");
    host_.expectMessage("Alta_Zona_Segmento", MsgResult::OK, "Error grave..!!!");
    g.clickControl(g.SCMDGrabar);
    EXPECT_TRUE(g.isVisible());
    EXPECT_EQ(g.FPLICodigoUbicacion.text(), "6");
    EXPECT_EQ(pares(), std::vector<std::string>{"20|4|3|X"});
    EXPECT_EQ(potenciales(), std::vector<std::string>{"1|20|La Tranquera"});
    // Back to the working procedures. The second click uses the same form without retyping, which
    // shows that the failed save left it usable.
    s().Catalogo = &db::Catalogue::global();
    g.clickControl(g.SCMDGrabar);
    EXPECT_FALSE(g.isVisible());
    // Zone 6 with the mark "A": the old pair is gone and a new one stands in its place.
    EXPECT_EQ(pares(), std::vector<std::string>{"20|6|3|A"});
    EXPECT_EQ(potenciales(), std::vector<std::string>{"1|20|La Tranquera S.A."});
}

// Another UEN: with an account numerator no question is asked and code 0 passes (the insert takes the
// UEN's next number); without one, Yes opens the code, an existing code is told and 0 is refused.
TEST_P(Potenciales, AnotherUenTakesItsNumeratorOrATypedCode) {
    // UEN 7 has given 40 numbers, so its next one is 41.
    numeradorCuentas(7, Value(std::int32_t{40}));
    MFRMNovedadesPotencialesClientes& f = editar("A");
    completar(f, "Granos del Oeste");
    f.FPLIUENPotencialCliente.setFocus();
    f.FPLIUENPotencialCliente.setText("7");
    f.FTXTRazonSocialPotencialCliente.setFocus();
    // The number is only proposed here while the code field stays locked. The save below stores
    // 41.
    EXPECT_EQ(f.TagCodigo, "41");
    EXPECT_TRUE(f.FPLICodigoPotencialCliente.readOnly());
    f.clickControl(f.SCMDGrabar);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(potenciales(), std::vector<std::string>{"7|41|Granos del Oeste"});

    // UEN 12 has no numerator, so its codes have to be typed, and 9 is already taken.
    potencial(12, 9, "Ya Cargado");
    MFRMNovedadesPotencialesClientes& g = editar("A");
    completar(g, "Campo Nuevo");
    g.FPLIUENPotencialCliente.setFocus();
    g.FPLIUENPotencialCliente.setText("12");
    host_.expectMessage("Usted está a punto de ingresar una cuenta de otra UEN. Está correcto..?",
                        MsgResult::No, "Atención");
    // Leaving the field raises the question, and answering No brings the focus back to the UEN.
    g.FTXTRazonSocialPotencialCliente.setFocus();
    EXPECT_TRUE(g.FPLIUENPotencialCliente.hasFocus());
    EXPECT_TRUE(g.FPLICodigoPotencialCliente.readOnly());
    EXPECT_EQ(g.FPLIUENPotencialCliente.text(), "1")
        << "back in the field, it starts again from the process UEN";

    // Typed again because the field returned to UEN 1 after the No.
    g.FPLIUENPotencialCliente.setText("12");
    // Only the beginning of the question is given: the expected text may be a part of the message.
    host_.expectMessage("Usted está a punto de ingresar una cuenta de otra UEN.", MsgResult::Yes);
    g.FTXTRazonSocialPotencialCliente.setFocus();
    EXPECT_TRUE(g.FPLICodigoPotencialCliente.hasFocus());
    EXPECT_FALSE(g.FPLICodigoPotencialCliente.readOnly());
    g.FTXTRazonSocialPotencialCliente.setFocus();
    EXPECT_TRUE(g.FPLICodigoPotencialCliente.hasFocus()) << "code 0 is refused";
    // The code in use is reported with a warning, yet the focus moves on to the seller's UEN. The
    // code is then corrected to 10, which is free.
    g.FPLICodigoPotencialCliente.setText("9");
    host_.expectMessage("El Cliente Potencial Ingresado Ya Existe", MsgResult::OK, "Advertencia");
    g.FTXTRazonSocialPotencialCliente.setFocus();
    EXPECT_TRUE(g.FPLIUENVendedor.hasFocus());
    g.FPLICodigoPotencialCliente.setText("10");
    g.FTXTRepresentante.setFocus();  // the seller's UEN sends the focus on to the seller's code
    g.FTXTRepresentante.setFocus();
    g.clickControl(g.SCMDGrabar);
    EXPECT_FALSE(g.isVisible());
    // Three rows in order of UEN and code: the customer already stored as 12-9 is untouched.
    EXPECT_EQ(potenciales(),
              (std::vector<std::string>{"7|41|Granos del Oeste", "12|9|Ya Cargado", "12|10|Campo Nuevo"}));
}

// A counter that gives no number fails the save: no potential customer is written with code 0.
TEST_P(Potenciales, ACounterThatGivesNoNumberFailsTheSave) {
    // Each case gives a name for the trace, a step that spoils the numbering and a fragment of the
    // expected box.
    const struct {
        const char* nombre;
        std::function<void()> preparar;
        const char* caja;
    } casos[] = {
        {"general counter at 0", [&] { admin->execute("UPDATE NUMERADORES SET NUM_PROXIMACUENTA = 0"); },
         "no dio un número"},
        {"no general counter", [&] { admin->execute("DELETE FROM NUMERADORES"); }, "no dio un número"},
        {"the UEN's limit reached",
         [&] {
             // The UEN has reached 90 and its limit is 90, so the next number, 91, goes past it.
             numeradorCuentas(1, Value(std::int32_t{90}));
             admin->execute("UPDATE IESUCURSALESNUM SET SUN_TOPE = 90");
         },
         "supera el límite asignado"},
    };
    // The cases run in order in the same company and their changes add up: the general counter is
    // set to 0, then deleted, and is still missing when the UEN gets its own numerator.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        c.preparar();
        // A new record for each case, with its code at 0 to ask for a number.
        accounts::DatosPotencial p;
        p.Uen = 1;
        p.RazonSocial = "Sin número";
        p.Calle = "Mitre";
        p.CodigoPostal = 2600;
        p.UenVendedor = 1;
        p.CodigoVendedor = 5;
        host_.expectMessage(c.caja, MsgResult::OK, "Error grave..!!!");
        // The posting function is called directly, without a form.
        EXPECT_FALSE(accounts::GuardarPotencialCliente(s(), "A", p, false));
        // The record must not keep a number from a save that failed.
        EXPECT_EQ(p.Codigo, 0);
        EXPECT_TRUE(potenciales().empty());
        EXPECT_TRUE(auditoria("POTENCIALESCLIENTES").empty());
    }
}

TEST_P(Potenciales, WithAnAccountTheIdentityIsLockedAndDeletionRefusedThreeTimes) {
    // A potential customer has an account when one exists with the same UEN and code, here 1-30.
    potencial(1, 30, "El Ombú");
    cuenta(1, 30, "El Ombú");
    MFRMNovedadesPotencialesClientes& m = editar("M", 1, 30);
    EXPECT_TRUE(m.SCHKPoseeCtaCte.value());
    EXPECT_FALSE(m.SFRMPotencial.enabled()) << "name, address, phones and e-mail";
    // The seller lies outside the locked frame and can still be changed.
    EXPECT_TRUE(m.FPLIUENVendedor.enabled());
    EXPECT_FALSE(m.FPLIUENVendedor.readOnly());
    EXPECT_FALSE(m.SCMDAbrirCtaCte.enabled());
    EXPECT_EQ(m.SCMDGrabar.caption(), "&Aceptar");
    EXPECT_EQ(m.FTXTRazonSocialVendedor.text(), "Juan Pérez");

    // An interview and a sales estimate under the same key add two more reasons against the
    // deletion.
    prueba::fila(
        *admin, "ENTREVISTASPRODUCTOR",
        {{"ENT_UENPRODUCTOR", Value(std::int16_t{1})}, {"ENT_CODIGOPRODUCTOR", Value(std::int32_t{30})}});
    prueba::fila(
        *admin, "ESTIMACIONVENTA",
        {{"EVT_UENCLIENTE", Value(std::int16_t{1})}, {"EVT_CODIGOCLIENTE", Value(std::int32_t{30})}});
    // All three reasons are told one after another, in this order, while the form opens; the first
    // does not hide the rest. The form then stays open with its button disabled.
    host_.expectMessage("No se puede Eliminar, posee Cuenta Corriente", MsgResult::OK, "Advertencia");
    host_.expectMessage("No se puede Eliminar, posee Entrevistas Realizadas", MsgResult::OK, "Advertencia");
    host_.expectMessage("No se puede Eliminar, posee Objetivos Cargados", MsgResult::OK, "Advertencia");
    MFRMNovedadesPotencialesClientes& b = editar("B", 1, 30);
    EXPECT_FALSE(b.SCMDGrabar.enabled());
    EXPECT_EQ(b.SCMDGrabar.caption(), "&Borrar");
    EXPECT_TRUE(b.isVisible());
}

// A type that is none of the list loads as the empty item and stops the save at its rule; a failed
// save leaves no row, no audit row and the counter as it was, and keeps every typed value.
TEST_P(Potenciales, ARefusedOrFailedSaveKeepsTheFormAsTyped) {
    zonaSegmento();
    potencial(1, 40, "Los Álamos", "Mayorista");
    parZonaSegmento(40, 4, 3);
    MFRMNovedadesPotencialesClientes& m = editar("M", 1, 40);
    // "Mayorista" is not in the list, so the empty item is selected and the save will ask for a
    // type.
    EXPECT_EQ(m.MDBCTipoCliente.listIndex(), 0);
    host_.expectMessage("Debe Informar un Tipo de Cliente", MsgResult::OK, "Advertencia");
    m.clickControl(m.SCMDGrabar);
    EXPECT_TRUE(m.isVisible());
    // The refusal takes the user to the field at fault and leaves the button ready for another
    // try.
    EXPECT_TRUE(m.MDBCTipoCliente.hasFocus());
    EXPECT_TRUE(m.SCMDGrabar.enabled());

    MFRMNovedadesPotencialesClientes& f = editar("A");
    f.FTXTRazonSocialPotencialCliente.setFocus();
    completar(f, "Sin Grabar");
    // Item 5 is "Top 25", compared by its text at the end.
    f.MDBCTipoCliente.setListIndex(5);
    f.FPLICodigoActividad.setText("3");
    f.FPLICodigoUbicacion.setText("6");
    f.FTXTRepresentante.setText("Marta");
    // The audit row fails, so the customer, the pair and the number taken from the counter must
    // all be undone with it.
    fallaProcedimiento("Alta_Auditoria_NUE");
    host_.expectMessage("Ha Ocurrido un Error al Intentar Grabar en:", MsgResult::OK, "Error grave..!!!");
    f.clickControl(f.SCMDGrabar);
    EXPECT_TRUE(f.isVisible());
    // The default is true here, so an answer never set would fail the check as well.
    EXPECT_FALSE(s().GLO_Respuesta.toBoolOr(true));
    EXPECT_EQ(potenciales(), std::vector<std::string>{"1|40|Los Álamos"});
    EXPECT_EQ(pares(), std::vector<std::string>{"40|4|3|X"});
    EXPECT_EQ(proximaCuenta(), 500);
    // Still 0, so a new attempt would ask for a number again.
    EXPECT_EQ(f.FPLICodigoPotencialCliente.text(), "0");
    EXPECT_EQ(f.FTXTRazonSocialPotencialCliente.text(), "Sin Grabar");
    EXPECT_EQ(f.MDBCTipoCliente.text(), "Top 25");
    EXPECT_EQ(f.FPLICodigoUbicacion.text(), "6");
    EXPECT_EQ(f.FTXTRepresentante.text(), "Marta");
}

// The conversion: the grouping first; then the account with the potential customer's key, its grouping
// and its audit row in one transaction; a failing step leaves none of them; once done, never again.
TEST_P(Potenciales, TheConversionOpensTheAccountWithItsGroupingOnce) {
    potencial(1, 123, "Agro Sur");
    // What the replaced grouping browse returns. The lambda holds it by reference, so changing it
    // later changes the next choice; 0 means that nothing was chosen.
    std::int32_t elegida = 0;
    // While this object lives, opening the grouping browse runs the lambda instead, which checks
    // the selection mode and leaves the choice in the session.
    prueba::AperturaSustituta agrupaciones("MFRMGrillaAgrupaciones", [&](forms::Apertura& a) {
        EXPECT_EQ(a.sesion.GLO_Modo, "S");
        a.sesion.GLO_AgrupacionElegida = static_cast<std::int16_t>(elegida);
    });
    MFRMNovedadesPotencialesClientes& f = editar("M", 1, 123);
    EXPECT_TRUE(f.SCMDAbrirCtaCte.enabled());
    const std::string pregunta = "Se va a dar de alta la Cta.Cte. 1-123-Agro Sur";
    // The user agrees but picks no grouping, which stops the conversion before any row is written.
    host_.expectMessage(pregunta, MsgResult::Yes, "Atención");
    host_.expectMessage("No puede Abrir una Cuenta Corriente sin asignar Agrupación", MsgResult::OK,
                        "Atención");
    f.clickControl(f.SCMDAbrirCtaCte);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM MAESTROCUENTAS"), 0);

    elegida = 2;
    // Breaks one step at a time, first the grouping and then the audit row. Either way no account
    // or grouping may remain, and the button stays enabled for the next round.
    for (const char* falla : {"Alta_AgrupacionesCuenta", "Alta_Auditoria_NUE"}) {
        fallaProcedimiento(falla);
        host_.expectMessage(pregunta, MsgResult::Yes);
        host_.expectMessage("Ha Ocurrido un Error al Intentar Grabar en:", MsgResult::OK, "Error grave..!!!");
        f.clickControl(f.SCMDAbrirCtaCte);
        // The session goes back to the global catalogue before catalogo_ is emptied below, so it
        // never works from a catalogue being replaced. Emptying it keeps the first failure out of
        // the second round.
        s().Catalogo = &db::Catalogue::global();
        EXPECT_EQ(contar("SELECT COUNT(*) FROM MAESTROCUENTAS"), 0) << falla;
        EXPECT_EQ(contar("SELECT COUNT(*) FROM AGRUPACIONESCUENTA"), 0) << falla;
        EXPECT_EQ(proximaCuenta(), 500) << falla;
        EXPECT_TRUE(f.SCMDAbrirCtaCte.enabled());
        catalogo_ = db::Catalogue();
    }

    host_.expectMessage(pregunta, MsgResult::Yes);
    f.clickControl(f.SCMDAbrirCtaCte);
    EXPECT_TRUE(f.SCHKPoseeCtaCte.value());
    EXPECT_FALSE(f.SCMDAbrirCtaCte.enabled());
    // The single postal code fills both columns, and province 21 comes from the postal code's row.
    EXPECT_EQ(
        filas("SELECT MAE_CODIGOUEN, MAE_CODIGO, MAE_RAZONSOCIAL, MAE_DOMICILIOURBANORURAL, MAE_CALLE, "
              "MAE_NUMERO, MAE_CODIGOIDENTIFICACION, MAE_CODIGOPOSTAL, MAE_CODIGOPOSTAL2, MAE_PROVINCIA, "
              "MAE_UENVENDEDOR, MAE_CODIGOVENDEDOR FROM MAESTROCUENTAS"),
        std::vector<std::string>{"1|123|Agro Sur|1|San Martín|120|80|2600|2600|21|1|5"});
    // Three dates the potential customer does not have are stored as 1 January 1900.
    for (const char* fecha : {"MAE_VTOCUIT", "MAE_VENCERETIVAALT", "MAE_VENCETIPORETGCIASALT"})
        EXPECT_EQ(
            contar(std::string("SELECT COUNT(*) FROM MAESTROCUENTAS WHERE ") + fecha + " = '1900-01-01'"), 1)
            << fecha;
    EXPECT_EQ(filas("SELECT ACU_CODIGOUEN, ACU_CODIGOMAE, ACU_CODIGOAGP FROM AGRUPACIONESCUENTA"),
              std::vector<std::string>{"1|123|2"});
    // The account's audit text pads its key differently: four digits for the UEN and five for the
    // code.
    EXPECT_EQ(auditoria("MAESTROCUENTAS"), std::vector<std::string>{"A|0001-00123 Agro Sur"});
    // The account was opened as 123, so no number was taken from the counter.
    EXPECT_EQ(proximaCuenta(), 500) << "the account keeps the potential customer's code";
}

TEST_P(Potenciales, AnotherUenWithoutANumeratorCannotBeConverted) {
    // UEN 12 has no numerator in this test. The refusal is the only box expected: the user is not
    // asked to confirm first.
    potencial(12, 7, "Lejano");
    MFRMNovedadesPotencialesClientes& f = editar("M", 12, 7);
    host_.expectMessage("No puede Abrir una Cuenta Corriente para un Cliente Potencial de otra Uen",
                        MsgResult::OK, "Atención");
    f.clickControl(f.SCMDAbrirCtaCte);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM MAESTROCUENTAS"), 0);
}

// "al principio" lists the name searched for and every later one; an apostrophe is only a character.
TEST_P(Potenciales, TheBrowseSearchesFromTheNameOnOrAnywhere) {
    potencial(1, 1, "Alfa");
    potencial(1, 2, "Beta");
    potencial(1, 3, "O'Higgins");
    potencial(1, 4, "Zeta Bernal");
    s().GLO_Modo = "";
    grilla_ = std::make_unique<MFRMGrillaPotencialesClientes>(s());
    grilla_->primeractivacion = true;
    grilla_->show();
    MFRMGrillaPotencialesClientes& g = *grilla_;
    // Reads the names from column 3 each time it is called, so it follows the grid after every
    // search. Rows count from 1.
    auto nombres = [&] {
        std::vector<std::string> out;
        for (int r = 1; r <= g.grilla.maxRows(); ++r) out.push_back(g.grilla.text(r, 3));
        return out;
    };
    EXPECT_EQ(nombres().size(), 4u);
    // Compares only the beginning of the cell: street and number come first and more text may
    // follow.
    EXPECT_EQ(g.grilla.text(1, 4).rfind("San Martín 120", 0), 0u) << g.grilla.text(1, 4);
    // "Alfa" sorts before the text and drops out; the later names stay even though they do not
    // contain it.
    g.FTXTBuscar.setText("Beta");
    EXPECT_EQ(nombres(), (std::vector<std::string>{"Beta", "O'Higgins", "Zeta Bernal"}));
    g.FTXTBuscar.setText("O'H");
    EXPECT_EQ(nombres(), (std::vector<std::string>{"O'Higgins", "Zeta Bernal"}));
    // From here the text may be anywhere in the name, in upper or lower case: "'hig" finds
    // "O'Higgins" and "ber" finds "Zeta Bernal" but not "Beta".
    g.MOPTBuscarLike.setValue(true);
    g.FTXTBuscar.setText("'hig");
    EXPECT_EQ(nombres(), std::vector<std::string>{"O'Higgins"});
    g.FTXTBuscar.setText("ber");
    EXPECT_EQ(nombres(), std::vector<std::string>{"Zeta Bernal"});

    // The contacts of the row, in the header controls of the contacts browse.
    std::vector<std::string> cabecera;
    // Stands in for the contacts browse and keeps the three header values it was opened with.
    prueba::AperturaSustituta contactos("MFRMGrillaMaestroCuentasContactos", [&](forms::Apertura& a) {
        for (const char* p : {"FPLIUen", "FPLICodigoCuenta", "FTXTNombre"})
            cabecera.push_back(a.propiedad(p).toText());
    });
    g.grilla.setFocus();
    // The menu choice is queued before the right click that opens the menu.
    host_.answerPopup("MNUGrillaContactos");
    // The last search left "Zeta Bernal" alone in the grid, so row 1 is customer 4.
    g.grilla.userRightClick(1, 1, 0, 0);
    EXPECT_EQ(cabecera, (std::vector<std::string>{"1", "4", "Zeta Bernal"}));
}

ORV_ON_BOTH_ENGINES(Potenciales);

}  // namespace
