// Sellers, advisers and account managers: adding and changing them from their list, the UEN each
// kind keeps, the UEN rule of sellers, the postal code field, and what the list's caller receives.
#include "catalogs/MFRMGrillaVendedores.h"
#include "catalogs/MFRMNovedadesVendedores.h"
#include "tests/catalogs/Catalogos.h"
#include "tests/support/Aperturas.h"
#include "tests/support/Filas.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using catalogs::MFRMGrillaVendedores;
using catalogs::MFRMNovedadesVendedores;
using db::Value;
using i16 = std::int16_t;
using Lista = std::vector<std::string>;

// The fixture logs in as unit "C" of UEN 1 and leaves GLO_Modo empty. A test that needs another
// mode or process UEN changes the session before calling grilla, and one that reaches the edit
// form registers its script with alEditar first.
class Vendedores : public catalogostest::Catalogos {
  protected:
    void SetUp() override {
        Catalogos::SetUp();
        // A skip raised in the base SetUp returns only from that function, so without this check
        // the rows below would still be inserted.
        if (IsSkipped()) return;
        prueba::uen(*admin, 1, "Central");
        prueba::uen(*admin, 2, "Norte");
        prueba::uen(*admin, 3, "Sur");
        s().GLO_Subsistema = "Orvanel";
        s().GLO_Unidad = "C";
        s().GLO_CodigoUEN = 1;
        s().GLO_UenProceso = 1;
        s().GLO_CodigoPostal = "2000";
        s().GLO_Usuario = "ANA";
        s().GLO_Modo = "";
    }

    // The list in maintenance with the menu's inputs (or the ones given); the script runs on it.
    void grilla(const std::function<void(MFRMGrillaVendedores&)>& script, const char* figura = "R",
                i16 uen = -1) {
        // A failed ASSERT here leaves only this helper. The test that called it carries on, so its
        // later expectations may fail as well.
        ASSERT_TRUE(
            abrirEnModo("MFRMGrillaVendedores",
                        [&](lookups::AyudaBusqueda& g) { script(static_cast<MFRMGrillaVendedores&>(g)); },
                        {{"Figura", Value(figura)}, {"LOC_UEN", Value(uen)}}));
    }
    void alEditar(const std::function<void(MFRMNovedadesVendedores&)>& script) {
        // The script is captured by copy because it runs after this function has returned, when a
        // button of the list opens the edit form. A captured reference would dangle by then.
        host_.onModal("MFRMNovedadesVendedores",
                      [script](ui::Form& f) { script(static_cast<MFRMNovedadesVendedores&>(f)); });
    }
    // A row as "name|address|postal|telephone|mobile|email".
    std::string vendedor(int uen, int codigo) {
        db::RecordSet rs = admin->query(
            "SELECT VEN_RAZONSOCIAL, VEN_DOMICILIO, VEN_POSTAL, VEN_TELEFONO, VEN_CELULAR, VEN_EMAIL FROM "
            "MAESTROVENDEDORES WHERE VEN_UENVENDEDOR = ? AND VEN_CODIGOVENDEDOR = ?",
            {Value(i16(uen)), Value(codigo)});
        // "none" tells a missing row from one whose six columns are all empty, which gives
        // "|||||".
        if (rs.eof()) return "none";
        std::string t;
        // A NULL column is written as empty text, so the result does not tell NULL from an empty
        // string.
        for (int i = 0; i < 6; ++i) t += (i ? "|" : "") + (rs[i].isNull() ? std::string() : rs[i].toText());
        return t;
    }
};

// Each kind added from its list: its UEN fixed or typed, the next number of that UEN, its audit table
// and the new row in the chosen-row globals after Salir.
TEST_P(Vendedores, ANewRowTakesTheNextNumberOfItsUenAndReachesTheCallerAfterSalir) {
    struct Caso {
        const char* figura;
        i16 uenLista;
        const char* uenTipeada;  // "" the kind's own, locked
        // The key the new row is expected to get, used to read it back from the table.
        int uen, codigo;
        const char* caption;
        const char* tabla;
    };
    // Each kind counts within its own UEN, hence three unrelated numbers. Under UEN -1 the highest
    // listed code is 8, so the new account manager gets 9.
    const Caso casos[] = {
        {"R", -1, "", -1, 9, "Alta de Responsable de Cuenta", "RESPONSABLE DE CUENTAS"},
        {"A", 0, "", 0, 6, "Alta de Asesor", "ASESORES"},
        {"V", 0, "1", 1, 8, "Alta de Vendedor", "VENDEDORES"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.figura);
        alEditar([&](MFRMNovedadesVendedores& f) {
            EXPECT_EQ(f.caption(), c.caption);
            // The first character is 0 only for an empty string, so the UEN field must be locked
            // exactly when the case types no UEN.
            EXPECT_EQ(f.FPLICodigouen.readOnly(), *c.uenTipeada == 0);
            EXPECT_EQ(f.FTXTCiudad.text(), "ROSARIO") << "the company's postal code";
            if (*c.uenTipeada) {
                EXPECT_EQ(f.activeControl(), &f.FPLICodigouen);
                f.FPLICodigouen.setText(c.uenTipeada);
            }
            // Moving to the name takes the focus out of the UEN field, which is when a typed UEN
            // is checked.
            f.FTXTRazonSocial.setFocus();
            f.FTXTRazonSocial.setText("Nuevo");
            f.FTXTTelefono.setText("4412");
            f.clickControl(f.SCMDGrabar);
            EXPECT_FALSE(f.isVisible());
            // The form is hidden by now but still exists while this script runs, so the number
            // given on saving can be read from it.
            EXPECT_EQ(f.FPLICodigoVendedor.text(), std::to_string(c.codigo));
        });
        grilla(
            [&](MFRMGrillaVendedores& g) {
                listar(g);
                // The edit script above runs inside this click. When it returns the row is saved,
                // and Salir then hands it over without any Seleccionar.
                g.clickControl(g.SCMDAgregar);
                g.clickControl(g.SCMDSalir);
            },
            c.figura, c.uenLista);
        // The postal code is stored as the internal code 2, not as the official 2000 held in the
        // session. Address, mobile and email stay empty.
        EXPECT_EQ(vendedor(c.uen, c.codigo), "Nuevo||2|4412||");
        // UEN and number differ in each case, so values left by the previous pass of the loop
        // cannot satisfy these checks.
        EXPECT_EQ(s().GLO_UenElegida, c.uen);
        EXPECT_EQ(s().GLO_CodigoElegido, c.codigo);
        EXPECT_EQ(s().GLO_NombreElegido, "Nuevo");
        // The audit rows of earlier passes remain, but each kind writes under its own table name,
        // so the count is 1 every time.
        EXPECT_EQ(admin
                      ->scalar("SELECT COUNT(*) FROM AUDITORIA WHERE AUD_TABLA = ? AND AUD_OPERACION = 'A'",
                               {Value(c.tabla)})
                      .toInt32(),
                  1);
    }
}

// A seller of another UEN than the installation's only where that UEN does not number its own.
TEST_P(Vendedores, ASellerOfAUenThatNumbersItsOwnSellersIsRefused) {
    // Only UEN 3 gets a NUMERADOR_VENDEDOR row. The script then expects UEN 2, which has none, to
    // be refused and UEN 3 to be accepted.
    prueba::fila(*admin, "IESUCURSALESNUM",
                 {{"SUN_CODIGO", Value(i16{3})},
                  {"SUN_NUMERADOR", Value("NUMERADOR_VENDEDOR")},
                  {"SUN_VALOR", Value(1)}});
    alEditar([&](MFRMNovedadesVendedores& f) {
        f.FPLICodigouen.setText("2");
        // The message is announced before the focus moves, because leaving the field is what
        // triggers the check. After the refusal the focus is back on the UEN.
        host_.expectMessage(
            ui::MsgIcon::Exclamation,
            "No se puede ingresar un vendedor de una UEN que tenga la posibilidad de dar de alta "
            "sus propios vendedores",
            ui::MsgResult::OK, "Atención");
        f.FTXTRazonSocial.setFocus();
        EXPECT_EQ(f.activeControl(), &f.FPLICodigouen);
        f.FPLICodigouen.setText("3");
        f.FTXTRazonSocial.setFocus();
        EXPECT_EQ(f.activeControl(), &f.FTXTRazonSocial);
        f.FTXTRazonSocial.setText("Del Sur");
        f.clickControl(f.SCMDGrabar);
    });
    grilla(
        [&](MFRMGrillaVendedores& g) {
            listar(g);
            g.clickControl(g.SCMDAgregar);
            g.clickControl(g.SCMDSalir);
        },
        "V", 0);
    EXPECT_EQ(vendedor(3, 1), "Del Sur||2|||");
}

TEST_P(Vendedores, AChangeKeepsTheKeyAndTakesThePostalCodeByItsOfficialCode) {
    // The official code 2700 is two postal codes: the lookup chooses among them.
    prueba::AperturaSustituta postales("MFRMGrillaCodigopostal",
                                       [](forms::Apertura& a) { a.sesion.GLO_CodigoPostalElegido = 3; });
    alEditar([&](MFRMNovedadesVendedores& f) {
        EXPECT_EQ(f.caption(), "Modificación de Responsable de Cuenta");
        EXPECT_TRUE(f.FPLICodigouen.readOnly() && f.FPLICodigoVendedor.readOnly());
        EXPECT_EQ(f.FTXTRazonSocial.text(), "Zoe Cuentas");
        // The stored row has no postal code and the field stays empty: the session's 2000 is
        // proposed when adding, not when changing.
        EXPECT_EQ(f.FTXTCpostal.text(), "");
        // An empty name is never saved: Grabar only goes back to it.
        f.FTXTRazonSocial.setText("");
        f.clickControl(f.SCMDGrabar);
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(f.activeControl(), &f.FTXTRazonSocial);
        f.FTXTRazonSocial.setText("Zoe Cuentas SA");
        f.FTXTCpostal.setFocus();
        f.FTXTCpostal.setText("9999");
        // 9999 matches no postal code, so leaving the field first gives this message and then
        // takes the answer of the substituted lookup.
        host_.expectMessage(ui::MsgIcon::Critical, "Código Postal inexistente", ui::MsgResult::OK,
                            "Atención");
        f.FTXTEmail.setFocus();
        EXPECT_EQ(f.FTXTCiudad.text(), "ACEVEDO") << "chosen in the lookup";
        f.FTXTCpostal.setFocus();
        f.FTXTCpostal.setText("2000");
        f.FTXTEmail.setFocus();
        EXPECT_EQ(f.FTXTCiudad.text(), "ROSARIO") << "one postal code: no lookup";
        EXPECT_EQ(f.FPLITelediscado.text(), "0341");
        f.FTXTEmail.setText("zoe@campo.com.ar");
        f.clickControl(f.SCMDGrabar);
        EXPECT_FALSE(f.isVisible());
    });
    grilla([&](MFRMGrillaVendedores& g) {
        listar(g);
        EXPECT_EQ(columna(g.grilla, 3), (Lista{"Ana Responsable", "Zoe Cuentas"}));
        // Row 2 is Zoe Cuentas, code 8. Without this click Modificar would not act on her row.
        g.grilla.userClickCell(2, 1);
        g.clickControl(g.SCMDModificar);
        // The new name shows without another call to listar, so the list reloads itself after the
        // edit form closes.
        EXPECT_EQ(columna(g.grilla, 3), (Lista{"Ana Responsable", "Zoe Cuentas SA"}));
        g.clickControl(g.SCMDSalir);
    });
    // The last postal code typed wins: 2 for ROSARIO is saved, not the 3 chosen earlier in the
    // lookup. The key is still -1 and 8.
    EXPECT_EQ(vendedor(-1, 8), "Zoe Cuentas SA||2|||zoe@campo.com.ar");
    EXPECT_EQ(s().GLO_CodigoElegido, 8);
}

TEST_P(Vendedores, ARowGoneWhenTheEditFormOpensSaysSoAndModificarFollowsTheList) {
    alEditar([](MFRMNovedadesVendedores& f) { EXPECT_FALSE(f.isVisible()); });
    grilla([&](MFRMGrillaVendedores& g) {
        listar(g);
        // The row is deleted after the list was loaded, so the grid still offers Ana Responsable,
        // code 3, and the edit form finds nothing to read.
        admin->execute("DELETE FROM MAESTROVENDEDORES WHERE VEN_CODIGOVENDEDOR = 3");
        host_.expectMessage("No se Puede Leer el Registro Seleccionado", ui::MsgResult::OK);
        g.clickControl(g.SCMDModificar);
        // Typing reloads the list at once: an empty list leaves Modificar off until rows come back.
        g.FTXTBuscar.setFocus();
        g.FTXTBuscar.setText("ZZ");
        EXPECT_EQ(g.grilla.maxRows(), 0);
        EXPECT_FALSE(g.SCMDModificar.isEffectivelyEnabled());
        g.FTXTBuscar.setText("");
        // The reload also drops the deleted row, so only Zoe Cuentas comes back.
        EXPECT_EQ(columna(g.grilla, 3), (Lista{"Zoe Cuentas"}));
        EXPECT_TRUE(g.SCMDModificar.isEffectivelyEnabled());
        g.clickControl(g.SCMDSalir);
    });
}

TEST_P(Vendedores, WhileSimulatingAnotherUenOnlyARowOfAUenWithASellersNumeratorIsModified) {
    // The process UEN now differs from the installation's UEN 1, which is what counts as
    // simulating another UEN.
    s().GLO_UenProceso = 2;
    alEditar([](MFRMNovedadesVendedores& f) { f.hide(); });
    grilla([&](MFRMGrillaVendedores& g) {
        listar(g);
        host_.expectMessage(ui::MsgIcon::Critical,
                            "Mientras simula otra Uen no se puede realizar la operación solicitada",
                            ui::MsgResult::OK, "Atención");
        g.clickControl(g.SCMDModificar);
        // The listed rows belong to UEN -1, so the numerator is added for that code. The list is
        // not reloaded, so the second click must look the numerator up again.
        prueba::fila(*admin, "IESUCURSALESNUM",
                     {{"SUN_CODIGO", Value(i16{-1})},
                      {"SUN_NUMERADOR", Value("NUMERADOR_VENDEDOR")},
                      {"SUN_VALOR", Value(1)}});
        g.clickControl(g.SCMDModificar);
        g.clickControl(g.SCMDSalir);
    });
    // Modificar was clicked twice but the form opened once, which proves that the refused click
    // never reached it.
    EXPECT_EQ(std::count(host_.modalLog().begin(), host_.modalLog().end(), "MFRMNovedadesVendedores"), 1);
}

// A lookup with rows ends by choosing one; an empty one offers Agregar and Salir.
TEST_P(Vendedores, ALookupWithRowsEndsOnlyByChoosingOne) {
    // Mode "S" turns the list into a lookup and must be set before it opens.
    s().GLO_Modo = "S";
    grilla(
        [&](MFRMGrillaVendedores& g) {
            listar(g);
            EXPECT_FALSE(g.SCMDSalir.isEffectivelyEnabled());
            EXPECT_FALSE(g.SCMDAgregar.isEffectivelyEnabled());
            EXPECT_TRUE(g.SCMDSeleccionar.isEffectivelyEnabled());
            g.FTXTBuscar.setFocus();
            // In a lookup an empty result is announced with a message, while the maintenance list
            // above empties without one.
            host_.expectMessage("No Hay Registros para Visualizar", ui::MsgResult::OK);
            g.FTXTBuscar.setText("ZZ");
            g.grilla.setFocus();
            EXPECT_TRUE(g.SCMDSalir.isEffectivelyEnabled());
            EXPECT_TRUE(g.SCMDAgregar.isEffectivelyEnabled());
            g.clickControl(g.SCMDSalir);
        },
        "V", 0);
}

// gtest pairs tests with their parameters when the program starts, so the TEST_P written after
// this line runs on both engines too.
ORV_ON_BOTH_ENGINES(Vendedores);

}  // namespace

// The audit row keeps the first 50 characters of "UEN code name": an accented name keeps them all,
// never 50 bytes' worth.
TEST_P(Vendedores, TheAuditDetailOfALongAccentedNameKeepsFiftyCharacters) {
    alEditar([&](MFRMNovedadesVendedores& f) {
        f.FTXTRazonSocial.setFocus();
        // The name has 49 characters, and "-1 9 " adds 5 in front, making 54, so the last 4 must
        // be cut.
        f.FTXTRazonSocial.setText("Cooperativa Agrícola Ganadera de Peñarol Ñandubay");
        f.clickControl(f.SCMDGrabar);
        EXPECT_FALSE(f.isVisible());
    });
    grilla([&](MFRMGrillaVendedores& g) {
        listar(g);
        g.clickControl(g.SCMDAgregar);
        g.clickControl(g.SCMDSalir);
    });
    // These 50 characters take 53 bytes in UTF-8, as í, ñ and Ñ need two each. A cut at 50 bytes
    // would end right after the Ñ and lose "and".
    EXPECT_EQ(admin->scalar("SELECT AUD_INFORMACION FROM AUDITORIA WHERE AUD_OPERACION = 'A'").toText(),
              "-1 9 Cooperativa Agrícola Ganadera de Peñarol Ñand");
}
