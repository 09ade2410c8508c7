// The bank accounts, delivery places and supplier incidents of an account, headless on both engines:
// the browses as their openers use them, the edit forms' checks and saves with their audit rows, the
// lookups they open, and two stations adding a delivery place at once.
#include "accounts/bank_accounts/MFRMGrillaMaestroCuentasCtasBancarias.h"
#include "accounts/bank_accounts/MFRMNovedadesMaestroCuentasCtasBancarias.h"
#include "accounts/delivery_places/MFRMGrillaMaestroCuentasLugEntrega.h"
#include "accounts/delivery_places/MFRMNovedadesMaestroCuentasLugEntrega.h"
#include "accounts/incidents/MFRMGrillaMaestroCuentasIncidentes.h"
#include "accounts/incidents/MFRMNovedadesMaestroCuentasIncidentes.h"
#include "accounts/subrecords/posting/GrabarSubregistro.h"
#include "forms/Aperturas.h"
#include "platform/db/Catalogue.h"
#include "platform/db/Error.h"
#include "tests/accounts/Cuentas.h"
#include "tests/support/Aperturas.h"
#include "tests/support/CatalogoConFalla.h"
#include "tests/support/EsperasEstacion.h"
#include "tests/support/Estacion.h"
#include "tests/support/Filas.h"
#include "treasury/library/DatosBancarios.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

namespace {

using accounts::MFRMNovedadesMaestroCuentasCtasBancarias;
using accounts::MFRMNovedadesMaestroCuentasIncidentes;
using accounts::MFRMNovedadesMaestroCuentasLugEntrega;
using db::Value;
using ui::MsgResult;

// Fixture for the browses and edit forms of one account, 1-10. Its helpers plant rows straight
// through `admin`, so a test chooses the item numbers itself, and drive the forms through scripts
// registered on `host_`. What a save stored is then read back through `admin`, not from the form
// that wrote it.
class Subregistros : public cuentastest::Cuentas {
  protected:
    // Plants only the master rows the forms look up: the account, two banks, a province and three
    // localities. Bank accounts, places and incidents are left to each test, so an expected item
    // number follows from the rows that test plants.
    void SetUp() override {
        Cuentas::SetUp();
        // A skip raised in the base's SetUp only returns from that function. Without this check
        // the lines below would go on to use a database that was not prepared.
        if (IsSkipped()) return;
        cuenta(1, 10, "Agro Norte S.A.");
        s().GLO_Usuario = "ANA";
        banco(7, "BNA", "Banco de la Nación");
        // Bank 9 has an empty abbreviation on purpose, so the list has to fall back to its code.
        // Code 44, used by the tests as an unknown bank, must stay out of this table.
        banco(9, "", "Banco Nueve");
        prueba::fila(*admin, "PROVINCIAS",
                     {{"PCI_CODIGO", Value(std::int16_t{2})}, {"PCI_DESCRIPCION", Value("Santa Fe")}});
        // Official code 2600 belongs to one locality and 2000 to two, own codes 101 and 102. That
        // difference decides whether a typed code resolves by itself or opens the lookup, so
        // another locality under 2600 would break the tests that expect no lookup.
        codigoPostal(100, "2600", "Venado Tuerto");
        codigoPostal(101, "2000", "Rosario");
        codigoPostal(102, "2000", "Rosario Oeste");
    }

    void banco(std::int16_t codigo, const std::string& abreviatura, const std::string& nombre) {
        prueba::fila(*admin, "IEBANCOS",
                     {{"BCO_CODIGO", Value(codigo)},
                      {"BCO_ABREVIATURA", Value(abreviatura)},
                      {"BCO_DENOMINACION", Value(nombre)}});
    }
    // `codigo` is the locality's own key, the value a delivery place stores in LEG_CPOSTAL;
    // `oficial` is the code a user types. Every locality goes to province 2, the one that SetUp
    // plants.
    void codigoPostal(std::int16_t codigo, const std::string& oficial, const std::string& localidad) {
        prueba::fila(*admin, "CODIGOPOSTAL",
                     {{"CPT_CODIGO", Value(codigo)},
                      {"CPT_CODIGOOFICIAL", Value(oficial)},
                      {"CPT_DESCRIPCION", Value(localidad)},
                      {"CPT_PROVINCIA", Value(std::int16_t{2})}});
    }
    // Plants a bank account of account 1-10. The bank and the number come as `Value` so that a
    // test can leave either of them null; the description is derived from the item, "Cuenta 3" for
    // item 3.
    void cuentaBancaria(std::int32_t item, const db::Value& banco, const db::Value& numero) {
        prueba::fila(*admin, "MAESTROCUENTASCTASBANCARIAS",
                     {{"MCB_CODIGOUEN", Value(std::int16_t{1})},
                      {"MCB_CODIGOMAE", Value(std::int32_t{10})},
                      {"MCB_ITEM", Value(item)},
                      {"MCB_DESCRIPCION", Value("Cuenta " + std::to_string(item))},
                      {"MCB_CUENTAENBANCO", banco},
                      {"MCB_NUMEROCUENTA", numero}});
    }
    // Plants a place of account 1-10, named after its number ("Lugar 2"). LEG_CPOSTAL takes the
    // locality's own code 100, so a form that loads the place shows Venado Tuerto, the locality of
    // official code 2600.
    void lugar(std::int32_t numero, int deshabilitado = 0) {
        prueba::fila(*admin, "MAESTROCUENTASLUGENTREGA",
                     {{"LEG_CODIGOUEN", Value(std::int16_t{1})},
                      {"LEG_CODIGOMAE", Value(std::int32_t{10})},
                      {"LEG_LUGARENTREGA", Value(numero)},
                      {"LEG_DESCRIPCION", Value("Lugar " + std::to_string(numero))},
                      {"LEG_CALLE", Value("Mitre")},
                      {"LEG_NUMERO", Value(std::int16_t{120})},
                      {"LEG_CPOSTAL", Value(std::int16_t{100})},
                      {"LEG_DESHABILITADO", Value(static_cast<std::int16_t>(deshabilitado))}});
    }

    // A browse opened by name as its openers do, for account 1-10, driven by `guion`.
    forms::Apertura abrir(const std::string& formulario, const std::string& modo,
                          std::function<void(ui::Form&)> guion,
                          std::vector<forms::PropiedadApertura> mas = {}) {
        // The mode travels in the session and not among the properties, so it has to be set before
        // the form opens.
        s().GLO_Modo = modo;
        forms::Apertura a{s(), formulario};
        a.propiedades = {{"PrimeraActivacion", Value(true)},
                         {"FPLIUen", Value(std::int16_t{1})},
                         {"FPLICodigoCuenta", Value(std::int32_t{10})},
                         {"FTXTNombre", Value("Agro Norte S.A.")}};
        // Extra properties go after the four common ones. `mas` is a by-value parameter, so moving
        // its elements out leaves the caller's list alone.
        for (auto& p : mas) a.propiedades.push_back(std::move(p));
        // The script has to be registered before the opening: the form is modal, and the call
        // below comes back only once the script has closed it. A test can therefore check the
        // stored rows as soon as `abrir` returns.
        host_.onModal(formulario, std::move(guion));
        EXPECT_TRUE(forms::AbrirFormulario(a));
        // The opening goes back to the caller because its `resultado` holds what the form
        // answered, such as the chosen item.
        return a;
    }
    template <class Edicion>
    void alEditar(const char* nombre, std::function<void(Edicion&)> guion) {
        // The cast is to a reference, so a form of another class under this name throws
        // std::bad_cast instead of giving the script a null. The inner lambda keeps its own copy
        // of `guion`, since it runs after this function has returned.
        host_.onModal(nombre, [guion](ui::Form& f) { guion(dynamic_cast<Edicion&>(f)); });
    }
    // The texts of one column from top to bottom. Grid rows count from 1, so the loop includes
    // maxRows(); an empty grid gives an empty vector.
    static std::vector<std::string> columna(const ui::Grid& g, int col) {
        std::vector<std::string> out;
        for (int r = 1; r <= g.maxRows(); ++r) out.push_back(g.text(r, col));
        return out;
    }
    // Each audit row as "table operation text", for example "LUGARENTREGA A 1-10/1". The rows come
    // sorted by their text and then by operation, not in the order they were written, so a test
    // cannot read the sequence of saves from their positions.
    std::vector<std::string> auditoria() {
        std::vector<std::string> out;
        db::RecordSet rs = admin->query(
            "SELECT AUD_TABLA, AUD_OPERACION, AUD_INFORMACION FROM AUDITORIA ORDER BY AUD_INFORMACION, "
            "AUD_OPERACION");
        for (rs.moveFirst(); !rs.eof(); rs.moveNext())
            out.push_back(rs[0].toText() + " " + rs[1].toText() + " " + rs[2].toText());
        return out;
    }
    // The stored places as "number description", ordered by number and without an account filter:
    // a place saved under a wrong account would show up here too.
    std::vector<std::string> lugares() {
        std::vector<std::string> out;
        db::RecordSet rs = admin->query(
            "SELECT LEG_LUGARENTREGA, LEG_DESCRIPCION FROM MAESTROCUENTASLUGENTREGA ORDER BY "
            "LEG_LUGARENTREGA");
        for (rs.moveFirst(); !rs.eof(); rs.moveNext()) out.push_back(rs[0].toText() + " " + rs[1].toText());
        return out;
    }
    // The place's fields as a user fills them; the postal code is left for its check.
    static void llenarLugar(MFRMNovedadesMaestroCuentasLugEntrega& e, const std::string& descripcion) {
        e.FTXTDescripcion.setText(descripcion);
        e.FTXTCalle.setText("Belgrano");
        e.FPLINumero.setText("455");
        // The order matters: the box gets the focus, then its text, and then loses the focus,
        // which is when its check resolves 2600 to a locality. Text set without leaving the box
        // would leave city and province unresolved.
        e.requestFocus(e.FTXTCpostal);
        e.FTXTCpostal.setText("2600");
        e.requestFocus(e.FTXTDescripcion);
    }
};
ORV_ON_BOTH_ENGINES(Subregistros);

// ---- bank accounts

TEST_P(Subregistros, TheBankAccountListNamesTheBankByAbbreviationOrCode) {
    // One row per way the description can turn out: bank 7 has an abbreviation, bank 9 an empty
    // one, bank 44 does not exist, and the last row has a null account number.
    cuentaBancaria(1, Value(std::int32_t{7}), Value("123/4"));
    cuentaBancaria(2, Value(std::int32_t{9}), Value("55"));
    cuentaBancaria(3, Value(std::int32_t{44}), Value("66"));
    cuentaBancaria(4, Value(std::int32_t{7}), Value());
    abrir("MFRMGrillaMaestroCuentasCtasBancarias", "M", [&](ui::Form& f) {
        const ui::Grid& g = f.get<ui::Grid>("FSPRMaestroCuentasCtasBancarias");
        EXPECT_EQ(columna(g, 1), (std::vector<std::string>{"1", "2", "3", "4"}));
        // Bank 9 appears by its code because its abbreviation is empty. The unknown bank and the
        // null number both leave the whole text blank, yet their rows stay in the list, as the
        // item column above shows.
        EXPECT_EQ(columna(g, 3),
                  (std::vector<std::string>{"Banco: BNA - Cuenta: 123/4", "Banco: 9 - Cuenta: 55", "", ""}));
        f.clickControl(f.get<ui::Button>("SCMDSalir"));
    });
    // Leaving through Salir answers False, which tells the opener that nothing was chosen.
    EXPECT_EQ(s().GLO_Respuesta, Value(false));
}

// The CBU is empty or 22 digits, without a check digit; the description is required.
TEST_P(Subregistros, TheBankAccountChecksAndItsSaves) {
    struct Caso {
        std::string cbu;
        bool aceptado;
    };
    // Lengths just below and just above 22 are refused, none and exactly 22 are accepted. The
    // refused cases come first, so the items given to the accepted ones also show whether a
    // refusal used up a number.
    const Caso casos[] = {{std::string(21, '1'), false},
                          {std::string(23, '1'), false},
                          {"", true},
                          {std::string(22, '9'), true}};
    abrir("MFRMGrillaMaestroCuentasCtasBancarias", "M", [&](ui::Form& f) {
        for (const Caso& caso : casos) {
            // Registered again on every turn because the script depends on the case. It has to be
            // in place before SCMDAgregar is clicked below, which opens the edit form modally.
            alEditar<MFRMNovedadesMaestroCuentasCtasBancarias>(
                "MFRMNovedadesMaestroCuentasCtasBancarias", [&](MFRMNovedadesMaestroCuentasCtasBancarias& e) {
                    EXPECT_TRUE(e.FTXTDescripcion.hasFocus());
                    // A message is announced before the click that raises it, since the box is
                    // answered while the click is still running.
                    host_.expectMessage(ui::MsgIcon::Exclamation, "La Descripción no puede estar vacía",
                                        MsgResult::OK, "Advertencia");
                    // Three blanks count as an empty description here. The delivery place's form
                    // differs: it accepts blanks.
                    e.FTXTDescripcion.setText("   ");
                    e.clickControl(e.SCMDGrabar);
                    e.FTXTDescripcion.setText("Sueldos");
                    e.FPLIBanco.setText("7");
                    e.FTXTCuenta.setText("77");
                    e.FTXTCbu.setText(caso.cbu);
                    if (!caso.aceptado)
                        host_.expectMessage(ui::MsgIcon::Exclamation, "CBU incorrecto", MsgResult::OK,
                                            "Advertencia");
                    e.clickControl(e.SCMDGrabar);
                    // A saved form closes itself and a refused one stays open, so visibility alone
                    // tells the two outcomes apart. The length is printed on failure because it is
                    // what identifies the case.
                    EXPECT_EQ(e.isVisible(), !caso.aceptado) << caso.cbu.size();
                    if (!caso.aceptado) {
                        // The refusal puts the user back in the box at fault. The form must then
                        // be left by hand, or the modal opening would not end.
                        EXPECT_TRUE(e.FTXTCbu.hasFocus());
                        e.clickControl(e.SCMDSalir);
                    }
                });
            f.clickControl(f.get<ui::Button>("SCMDAgregar"));
        }
        // Four attempts leave items 1 and 2: the two refused ones neither stored a row nor
        // consumed a number.
        EXPECT_EQ(columna(f.get<ui::Grid>("FSPRMaestroCuentasCtasBancarias"), 1),
                  (std::vector<std::string>{"1", "2"}));
        f.clickControl(f.get<ui::Button>("SCMDSalir"));
    });
    EXPECT_EQ(admin->scalar("SELECT MCB_CBU FROM MAESTROCUENTASCTASBANCARIAS WHERE MCB_ITEM = 2"),
              Value(std::string(22, '9')));
    // Both audit texts are equal because an add leaves the item's place empty: account 1-10,
    // nothing between the slashes, then bank 7 and account number 77. The CBU, the one value that
    // differs between the two saves, is not part of the text.
    EXPECT_EQ(auditoria(),
              (std::vector<std::string>{"MCCTASBANCARIAS A 1-10//7-77", "MCCTASBANCARIAS A 1-10//7-77"}));
}

// A typed bank code that does not exist opens the bank lookup, whose choice fills code and name.
TEST_P(Subregistros, AnUnknownBankCodeOpensTheBankLookup) {
    cuentaBancaria(1, Value(std::int32_t{7}), Value("123"));
    int abiertas = 0;
    // Stands in for the bank browse. It answers as the real one would, through the session's
    // globals, and counts its openings so that the test can tell one lookup from several.
    prueba::AperturaSustituta bancos("MFRMGrillaBanco", [&](forms::Apertura& a) {
        ++abiertas;
        a.sesion.GLO_BancoElegido = 9;
        a.sesion.GLO_DescripcionElegida = "Banco Nueve";
    });
    abrir("MFRMGrillaMaestroCuentasCtasBancarias", "M", [&](ui::Form& f) {
        alEditar<MFRMNovedadesMaestroCuentasCtasBancarias>(
            "MFRMNovedadesMaestroCuentasCtasBancarias", [&](MFRMNovedadesMaestroCuentasCtasBancarias& e) {
                // The form was opened on the stored row, so its item and the bank's name are
                // already filled before anything is typed.
                EXPECT_EQ(e.FPLIItem.text(), "1");
                EXPECT_EQ(e.FTXTBanco.text(), "Banco de la Nación");
                e.requestFocus(e.FPLIBanco);
                e.FPLIBanco.setText("44");
                // Leaving the bank box runs its check. Code 44 is in no row of IEBANCOS, so the
                // lookup opens here and its answer, bank 9, replaces the typed code before the
                // next line runs.
                e.requestFocus(e.FTXTCuenta);
                EXPECT_EQ(abiertas, 1);
                EXPECT_EQ(e.FPLIBanco.text(), "9");
                EXPECT_EQ(e.FTXTBanco.text(), "Banco Nueve");
                e.clickControl(e.SCMDGrabar);
            });
        // In mode "M" a double click on a row opens the edit form for a change, so the script
        // above has to be registered first.
        f.get<ui::Grid>("FSPRMaestroCuentasCtasBancarias").userDblClickCell(1, 1);
        f.clickControl(f.get<ui::Button>("SCMDSalir"));
    });
    EXPECT_EQ(admin->scalar("SELECT MCB_CUENTAENBANCO FROM MAESTROCUENTASCTASBANCARIAS").toInt32(), 9);
    // A change names the item, 1, between the slashes, and carries the bank as chosen in the
    // lookup, 9, beside the number that was left as loaded.
    EXPECT_EQ(auditoria(), std::vector<std::string>{"MCCTASBANCARIAS M 1-10/1/9-123"});
}

// A value dialog opens the list in selection mode: a double click chooses, and the dialog reads the
// chosen item's bank data.
TEST_P(Subregistros, AsTheValueDialogsLookupADoubleClickChooses) {
    cuentaBancaria(1, Value(std::int32_t{7}), Value("123"));
    cuentaBancaria(2, Value(std::int32_t{9}), Value("456"));
    admin->execute("UPDATE MAESTROCUENTASCTASBANCARIAS SET MCB_CBU = ? WHERE MCB_ITEM = 2",
                   {Value(std::string(22, '2'))});
    // Cleared first, so that the 2 read later can only come from the double click.
    s().GLO_ItemCtaBancariaElegida = 0;
    forms::Apertura a = abrir("MFRMGrillaMaestroCuentasCtasBancarias", "S", [&](ui::Form& f) {
        EXPECT_TRUE(f.get<ui::Button>("SCMDSeleccionar").isDefault());
        f.get<ui::Grid>("FSPRMaestroCuentasCtasBancarias").userDblClickCell(2, 1);
        EXPECT_FALSE(f.isVisible());
    });
    EXPECT_EQ(s().GLO_Respuesta, Value(true));
    // The choice comes back twice: in the opening's result, for whoever holds the Apertura, and in
    // the session's global, which the bank data call below reads.
    EXPECT_EQ(a.resultado["GLO_ItemCtaBancariaElegida"], Value(std::int32_t{2}));
    std::int16_t banco = 0;
    std::string numero, cbu;
    // Fatal on failure, because the three values compared next are output arguments and would mean
    // nothing if the row had not been found.
    ASSERT_TRUE(treasury::ObtenerCtaBancariaMaestroCuentas(s(), 1, 10, s().GLO_ItemCtaBancariaElegida, banco,
                                                           numero, cbu));
    EXPECT_EQ(banco, 9);
    EXPECT_EQ(numero, "456");
    EXPECT_EQ(cbu, std::string(22, '2'));
    // Only the browse was ever opened: in selection mode the double click did not lead to the edit
    // form, as it does in mode "M".
    EXPECT_EQ(host_.modalLog(), std::vector<std::string>{"MFRMGrillaMaestroCuentasCtasBancarias"});
    // Salir: nothing chosen.
    abrir("MFRMGrillaMaestroCuentasCtasBancarias", "S",
          [&](ui::Form& f) { f.clickControl(f.get<ui::Button>("SCMDSalir")); });
    // GLO_Respuesta was True after the choice above, so this also shows that leaving resets it
    // rather than letting the earlier answer stand.
    EXPECT_EQ(s().GLO_Respuesta, Value(false));
}

// ---- delivery places

TEST_P(Subregistros, ANewPlaceTakesTheHighestNumberPlusOne) {
    // With no places the first number is 1. With 1, 2 and 5 the new one is 6: the highest plus
    // one, so the gap at 3 is not filled, and a count plus one, which would give 4, would fail.
    for (const auto& [existentes, esperado] :
         std::vector<std::pair<std::vector<int>, int>>{{{}, 1}, {{1, 2, 5}, 6}}) {
        // The second round starts from empty tables; otherwise the place added by the first would
        // collide with the planted number 1, and its audit row would spoil the comparison of the
        // whole list.
        admin->execute("DELETE FROM MAESTROCUENTASLUGENTREGA");
        admin->execute("DELETE FROM AUDITORIA");
        for (int n : existentes) lugar(n);
        abrir("MFRMGrillaMaestroCuentasLugEntrega", "", [&](ui::Form& f) {
            EXPECT_FALSE(f.get<ui::Button>("SCMDSeleccionar").visible());
            alEditar<MFRMNovedadesMaestroCuentasLugEntrega>(
                "MFRMNovedadesMaestroCuentasLugEntrega", [&](MFRMNovedadesMaestroCuentasLugEntrega& e) {
                    EXPECT_TRUE(e.FTXTDescripcion.hasFocus());
                    llenarLugar(e, "Planta");
                    // City and province come from the locality that the postal code resolved to
                    // while `llenarLugar` moved the focus.
                    EXPECT_EQ(e.FTXTCiudad.text(), "Venado Tuerto");
                    EXPECT_EQ(e.FTXTProvincia.text(), "Santa Fe");
                    e.clickControl(e.SCMDGrabar);
                    EXPECT_FALSE(e.isVisible());
                });
            f.clickControl(f.get<ui::Button>("SCMDAgregar"));
            const ui::Grid& g = f.get<ui::Grid>("FSPRMaestroCuentasLugEntrega");
            // The browse has already refreshed when the edit form closes, and the new place,
            // holding the highest number, is its last row. The grid shows the official code 2600,
            // although the row stores the locality's own code.
            EXPECT_EQ(g.text(g.maxRows(), 1), std::to_string(esperado));
            EXPECT_EQ(g.text(g.maxRows(), 3), "Belgrano 455");
            EXPECT_EQ(g.text(g.maxRows(), 4), "(2600)-Venado Tuerto");
            f.clickControl(f.get<ui::Button>("SCMDSalir"));
        });
        // The add also leaves its number in the session's global, where an opener can pick it up.
        EXPECT_EQ(s().GLO_LugarEntregaElegido, esperado);
        // Unlike a bank account's, the audit text of a new place already carries the number it was
        // given.
        EXPECT_EQ(auditoria(), std::vector<std::string>{"LUGARENTREGA A 1-10/" + std::to_string(esperado)});
    }
}

// The checks in their order; a description of blanks passes its check.
TEST_P(Subregistros, ThePlaceChecks) {
    abrir("MFRMGrillaMaestroCuentasLugEntrega", "", [&](ui::Form& f) {
        alEditar<MFRMNovedadesMaestroCuentasLugEntrega>(
            "MFRMNovedadesMaestroCuentasLugEntrega", [&](MFRMNovedadesMaestroCuentasLugEntrega& e) {
                // The boxes are filled one at a time between clicks, so each click gets past the
                // checks already satisfied and stops at the next: description, street, postal
                // code. A change in the order of the checks would raise a message other than the
                // one expected.
                host_.expectMessage(ui::MsgIcon::Exclamation, "La Descripción no ha sido ingresada",
                                    MsgResult::OK, "Atención");
                e.clickControl(e.SCMDGrabar);
                // Two blanks are enough to get past the description, so the next message is the
                // street's.
                e.FTXTDescripcion.setText("  ");
                host_.expectMessage("La Calle no ha sido ingresada", MsgResult::OK, "Atención");
                e.clickControl(e.SCMDGrabar);
                e.FTXTCalle.setText("Mitre");
                host_.expectMessage("El código postal no ha sido correctamente ingresado", MsgResult::OK,
                                    "Atención");
                e.clickControl(e.SCMDGrabar);
                EXPECT_TRUE(e.FTXTCpostal.hasFocus());
                e.clickControl(e.SCMDSalir);
            });
        f.clickControl(f.get<ui::Button>("SCMDAgregar"));
        f.clickControl(f.get<ui::Button>("SCMDSalir"));
    });
    // None of the refused clicks wrote a place, and neither did leaving the form.
    EXPECT_TRUE(lugares().empty());
}

// An official code shared by several localities opens the lookup filtered to it; one that exists
// once is taken without a lookup.
TEST_P(Subregistros, ASharedOfficialPostalCodeOpensTheFilteredLookup) {
    std::vector<std::string> filtros;
    prueba::AperturaSustituta codigos("MFRMGrillaCodigopostal", [&](forms::Apertura& a) {
        // Keeps the filter that the form passes to the lookup. When the property is missing it
        // reads as an empty text, which the comparison further down would reject.
        filtros.push_back(a.propiedad("CodPostal", Value("")).toText());
        // The answer is the locality's own code, not the official one: 2000 would be ambiguous,
        // while 102 names Rosario Oeste alone.
        a.sesion.GLO_CodigoPostalElegido = 102;
    });
    abrir("MFRMGrillaMaestroCuentasLugEntrega", "", [&](ui::Form& f) {
        alEditar<MFRMNovedadesMaestroCuentasLugEntrega>(
            "MFRMNovedadesMaestroCuentasLugEntrega", [&](MFRMNovedadesMaestroCuentasLugEntrega& e) {
                llenarLugar(e, "Depósito");
                // 2600 exists once, so filling the form has not opened the lookup.
                EXPECT_TRUE(filtros.empty());
                e.requestFocus(e.FTXTCpostal);
                // The blanks around the code are deliberate: the filter recorded below is "2000",
                // so the form trims what was typed before it searches.
                e.FTXTCpostal.setText(" 2000 ");
                e.requestFocus(e.FTXTDescripcion);
                EXPECT_EQ(filtros, std::vector<std::string>{"2000"});
                EXPECT_EQ(e.FTXTCiudad.text(), "Rosario Oeste");
                // Enters and leaves the box without touching the text. If the check ran in full
                // again, the shared code would reopen the lookup and ask the user to choose a
                // second time.
                e.requestFocus(e.FTXTCpostal);
                e.requestFocus(e.FTXTDescripcion);
                EXPECT_EQ(filtros.size(), 1u) << "a resolved code left unchanged is not looked up again";
                e.clickControl(e.SCMDGrabar);
            });
        f.clickControl(f.get<ui::Button>("SCMDAgregar"));
        f.clickControl(f.get<ui::Button>("SCMDSalir"));
    });
    // The row stores the locality chosen, 102, and not the first one that shares the code, 101.
    EXPECT_EQ(admin->scalar("SELECT LEG_CPOSTAL FROM MAESTROCUENTASLUGENTREGA").toInt32(), 102);
}

// A place a delivery note names is not deleted and its form stays open; a place never used is.
TEST_P(Subregistros, APlaceNamedInADeliveryNoteCannotBeDeleted) {
    lugar(1);
    lugar(2);
    // The delivery note names place 1 by account UEN, account and place number, so only place 2 is
    // free to go.
    prueba::fila(*admin, "REMITOSCABEZA",
                 {{"CRE_CODIGOUENCTA", Value(std::int16_t{1})},
                  {"CRE_CODIGOMAE", Value(std::int32_t{10})},
                  {"CRE_LUGARENTREGA", Value(std::int32_t{1})}});
    abrir("MFRMGrillaMaestroCuentasLugEntrega", "", [&](ui::Form& f) {
        ui::Grid& g = f.get<ui::Grid>("FSPRMaestroCuentasLugEntrega");
        // The row that cannot be deleted goes first: its refusal leaves the grid as it was, so row
        // 2 still shows place 2 on the second turn. In the other order the message would be due on
        // the second turn instead.
        for (int fila : {1, 2}) {
            alEditar<MFRMNovedadesMaestroCuentasLugEntrega>(
                "MFRMNovedadesMaestroCuentasLugEntrega", [&](MFRMNovedadesMaestroCuentasLugEntrega& e) {
                    EXPECT_EQ(e.SCMDGrabar.caption(), "&Borrar");
                    EXPECT_EQ(e.FTXTCiudad.text(), "Venado Tuerto");
                    if (fila == 1)
                        host_.expectMessage(
                            ui::MsgIcon::Exclamation,
                            "Existen remitos entregados a este Lugar de Entrega.\rNo se puede dar de "
                            "baja...",
                            MsgResult::OK, "Atención");
                    e.clickControl(e.SCMDGrabar);
                    // Refused, the form stays open and the script closes it; accepted, it has
                    // closed by itself.
                    EXPECT_EQ(e.isVisible(), fila == 1);
                    if (fila == 1) e.clickControl(e.SCMDSalir);
                });
            g.userClickCell(fila, 1);
            f.clickControl(f.get<ui::Button>("SCMDBorrar"));
        }
        f.clickControl(f.get<ui::Button>("SCMDSalir"));
    });
    EXPECT_EQ(lugares(), std::vector<std::string>{"1 Lugar 1"});
    // The refused deletion left no audit row: only the one that removed place 2 did.
    EXPECT_EQ(auditoria(), std::vector<std::string>{"LUGARENTREGA B 1-10/2"});
}

// From the account browse a disabled place is listed with its flag; for the invoicing it is absent.
TEST_P(Subregistros, DisabledPlacesAreAbsentForTheInvoicing) {
    lugar(1);
    // The second argument sets LEG_DESHABILITADO, so place 2 is the disabled one.
    lugar(2, 1);
    abrir("MFRMGrillaMaestroCuentasLugEntrega", "", [&](ui::Form& f) {
        // Without the filter property both places are listed, and the fifth column carries the
        // flag as text.
        EXPECT_EQ(columna(f.get<ui::Grid>("FSPRMaestroCuentasLugEntrega"), 5),
                  (std::vector<std::string>{"No", "Sí"}));
        f.clickControl(f.get<ui::Button>("SCMDSalir"));
    });
    forms::Apertura a = abrir("MFRMGrillaMaestroCuentasLugEntrega", "S",
                              [&](ui::Form& f) {
                                  const ui::Grid& g = f.get<ui::Grid>("FSPRMaestroCuentasLugEntrega");
                                  // The same two rows as above, now opened with
                                  // SoloNoDeshabilitados: place 2 is not just marked but missing,
                                  // so it cannot be chosen.
                                  EXPECT_EQ(columna(g, 1), std::vector<std::string>{"1"});
                                  f.get<ui::Grid>("FSPRMaestroCuentasLugEntrega").userDblClickCell(1, 1);
                              },
                              {{"SoloNoDeshabilitados", Value(true)}});
    EXPECT_EQ(a.resultado["GLO_LugarEntregaElegido"], Value(std::int32_t{1}));
    EXPECT_EQ(s().GLO_Respuesta, Value(true));
}

// Two stations adding a place to one account at the same moment: the second number, taken while the
// first save is still open, waits for that save (PostgreSQL: the numbering's lock; SQLite: the write
// lock) and is the next one; both saves go through without a word.
TEST_P(Subregistros, TwoStationsAddingAPlaceAtOnceNeverStoreTheSameNumber) {
    // The second station has a session and a message host of its own, on the same database.
    // Messages raised by its save land in `luis.host`, not in `host_`.
    prueba::Estacion luis(base->cs(), "LUIS", "PC-LUIS");
    prepararSesion(*luis.s);
    luis.s->GLO_Modo = "A";
    // Luis's form is opened directly, without a browse, so the test supplies what a browse would
    // hand over: the mode, the account and the first-activation flag, all set before `show()`.
    MFRMNovedadesMaestroCuentasLugEntrega otra(*luis.s);
    otra.load();
    otra.AsignarCuenta("1", "10", "Agro Norte S.A.");
    otra.PrimeraActivacion = true;
    otra.show();
    // Everything is typed in advance, so that the only thing left to do inside the other save is
    // the click on Grabar.
    llenarLugar(otra, "Desde Luis");

    // Declared outside the step because the thread started there must outlive it: Luis's save can
    // finish only after Ana's has ended. It stays empty if the step never runs.
    std::optional<prueba::EstacionEnHilo> estacion;
    // The other station saves while this save is still open: on PostgreSQL until its insert waits for
    // this one's row.
    prueba::CatalogoConPaso catalogo("Alta_MaestroCuentasLugEntrega", [&](db::ProcedureCall&) {
        // Runs during Ana's call to the add procedure, with her transaction still open, and
        // presses Grabar on Luis's form from a second thread. On this thread the click would wait
        // for a save that could not go on.
        otraEstacionDentro(estacion, [&] { otra.clickControl(otra.SCMDGrabar); });
    });
    // Only Ana's session gets the catalogue with the step. Through it her add procedure triggers
    // the second save; Luis's session is left alone, so his own add does not trigger a third.
    s().Catalogo = catalogo.get();
    abrir("MFRMGrillaMaestroCuentasLugEntrega", "", [&](ui::Form& f) {
        alEditar<MFRMNovedadesMaestroCuentasLugEntrega>("MFRMNovedadesMaestroCuentasLugEntrega",
                                                        [&](MFRMNovedadesMaestroCuentasLugEntrega& e) {
                                                            llenarLugar(e, "Desde Ana");
                                                            e.clickControl(e.SCMDGrabar);
                                                            EXPECT_FALSE(e.isVisible());
                                                        });
        f.clickControl(f.get<ui::Button>("SCMDAgregar"));
        f.clickControl(f.get<ui::Button>("SCMDSalir"));
    });
    // Back to the global catalogue before `catalogo` goes out of scope, or the session would keep
    // a pointer to a destroyed object.
    s().Catalogo = &db::Catalogue::global();
    // Waits for the other thread to end before its form, its messages and the stored rows are
    // read; reading earlier would race with a save still in progress.
    if (estacion) estacion->terminar();
    EXPECT_TRUE(luis.host.messages().empty());
    EXPECT_FALSE(otra.isVisible());
    // Ana, who took her number first, has 1, and Luis, who had to wait, has 2. Had both read the
    // same highest number, one of the saves would have failed or the list would repeat a 1.
    EXPECT_EQ(lugares(), (std::vector<std::string>{"1 Desde Ana", "2 Desde Luis"}));
    otra.unload();
}

// ---- supplier incidents

TEST_P(Subregistros, AnIncidentIsDatedWithTheGeneralDateAndNeedsADescription) {
    abrir("MFRMGrillaMaestroCuentasIncidentes", "M", [&](ui::Form& f) {
        alEditar<MFRMNovedadesMaestroCuentasIncidentes>(
            "MFRMNovedadesMaestroCuentasIncidentes", [&](MFRMNovedadesMaestroCuentasIncidentes& e) {
                // A new incident opens already dated, in day/month/year order, and with the focus
                // in the description, the box still to be filled.
                EXPECT_EQ(e.FPDTFecha.text(), "05/03/2024");
                EXPECT_TRUE(e.FMEMObservaciones.hasFocus());
                // Both an empty text and one of blanks are refused, and the form stays open, so
                // the same script goes on to the next attempt.
                for (const char* descripcion : {"", "   "}) {
                    e.FMEMObservaciones.setText(descripcion);
                    host_.expectMessage(ui::MsgIcon::Exclamation, "La Descripción no puede estar vacía",
                                        MsgResult::OK, "Advertencia");
                    e.clickControl(e.SCMDGrabar);
                    EXPECT_TRUE(e.isVisible());
                }
                e.FMEMObservaciones.setText("Entrega fuera de término");
                // Now that the description is valid, clearing the proposed date reaches the check
                // behind it, which puts the focus in the date box.
                e.FPDTFecha.setText("");
                host_.expectMessage("La fecha no puede estar vacía", MsgResult::OK, "Advertencia");
                e.clickControl(e.SCMDGrabar);
                EXPECT_TRUE(e.FPDTFecha.hasFocus());
                e.FPDTFecha.setText("28/02/2024");
                // A percentage of 0 is accepted: the click below saves and closes the form.
                e.FPDSPorcentaje.setText("0");
                e.clickControl(e.SCMDGrabar);
                EXPECT_FALSE(e.isVisible());
            });
        f.clickControl(f.get<ui::Button>("SCMDAgregar"));
        // Replaces the script of the add: the next opening of the same form, by the double click
        // below, is the change of the incident just stored.
        alEditar<MFRMNovedadesMaestroCuentasIncidentes>("MFRMNovedadesMaestroCuentasIncidentes",
                                                        [&](MFRMNovedadesMaestroCuentasIncidentes& e) {
                                                            EXPECT_EQ(e.FPDTFecha.text(), "28/02/2024");
                                                            EXPECT_EQ(e.FPLIItem.text(), "1");
                                                            // Only the percentage is changed, so the date read
                                                            // back afterwards also shows that the change kept
                                                            // the box it did not touch.
                                                            e.FPDSPorcentaje.setText("12.5");
                                                            e.clickControl(e.SCMDGrabar);
                                                        });
        f.get<ui::Grid>("FSPRMaestroCuentasIncidentes").userDblClickCell(1, 1);
        f.clickControl(f.get<ui::Button>("SCMDSalir"));
    });
    EXPECT_EQ(admin->scalar("SELECT ICD_PORCENTAJE FROM EVAL_INCIDENTESPROVEEDOR").toDouble(), 12.5);
    EXPECT_EQ(admin->scalar("SELECT ICD_FECHA FROM EVAL_INCIDENTESPROVEEDOR").toDate(),
              db::DateTime::date(2024, 2, 28));
    const std::vector<std::string> a = auditoria();
    // Fatal, because the two lines below index the vector.
    ASSERT_EQ(a.size(), 2u);
    // Compares only the start of the text, as rfind from position 0 matches nowhere else. The add
    // has no item between its slashes and sorts first; the change names item 1. Stopping at "12"
    // leaves the decimals of 12.5, and how they are written, out of the comparison.
    EXPECT_EQ(a[0].rfind("INCIDENTES A 1-10//", 0), 0u) << a[0];
    EXPECT_EQ(a[1].rfind("INCIDENTES M 1-10/1/12", 0), 0u) << a[1];
}

// The supplier evaluation opens the list only to look: no add, modify or delete, and a double click
// closes it.
TEST_P(Subregistros, FromTheEvaluationTheIncidentsAreOnlyViewed) {
    // The item is 3 while its grid row will be 1, so the result checked at the end can only be the
    // item and not the row's position.
    prueba::fila(*admin, "EVAL_INCIDENTESPROVEEDOR",
                 {{"ICD_CODIGOUEN", Value(std::int16_t{1})},
                  {"ICD_CODIGOMAE", Value(std::int32_t{10})},
                  {"ICD_ITEM", Value(std::int32_t{3})},
                  {"ICD_FECHA", Value(db::DateTime::date(2024, 1, 9))},
                  {"ICD_DESCRIPCION", Value("Faltante")},
                  {"ICD_PORCENTAJE", Value(5.0)}});
    forms::Apertura a = abrir("MFRMGrillaMaestroCuentasIncidentes", "S", [&](ui::Form& f) {
        for (const char* b : {"SCMDAgregar", "SCMDModificar", "SCMDBorrar"})
            EXPECT_FALSE(f.get<ui::Button>(b).visible()) << b;
        // Of the buttons that open the edit form, the one to look at a row remains available.
        EXPECT_TRUE(f.get<ui::Button>("SCMDConsultar").visible());
        EXPECT_TRUE(f.get<ui::Button>("SCMDSeleccionar").isDefault());
        EXPECT_EQ(f.get<ui::Grid>("FSPRMaestroCuentasIncidentes").text(1, 2), "09/01/2024");
        f.get<ui::Grid>("FSPRMaestroCuentasIncidentes").userDblClickCell(1, 1);
        EXPECT_FALSE(f.isVisible());
    });
    EXPECT_EQ(a.resultado["GLO_ItemIncidenteElegido"], Value(std::int32_t{3}));
    // The edit form was not opened: the double click only closed the list.
    EXPECT_EQ(host_.modalLog(), std::vector<std::string>{"MFRMGrillaMaestroCuentasIncidentes"});
}

// A new bank account or incident takes its account's highest item plus one (gaps are not reused); the
// items of the account's UEN's and code's neighbours do not count.
TEST_P(Subregistros, ANewBankAccountOrIncidentTakesItsAccountsHighestItemPlusOne) {
    cuenta(1, 11, "Agro Sur S.A.");
    cuenta(2, 10, "Agro Este S.A.");
    // The neighbours hold the higher items. For account 1-10 the answer is 5 + 1 = 6. Without the
    // account code in the search the highest would be 9 and the new item 10; without the UEN, 8
    // and 9.
    const std::tuple<std::int16_t, std::int32_t, std::int32_t> guardados[] = {
        {1, 10, 1}, {1, 10, 2}, {1, 10, 5}, {1, 11, 9}, {2, 10, 8}};
    // Both tables get the same keys, so one list serves the two numberings. The item doubles as
    // the day of the incident's date, which needs items from 1 to 31.
    for (const auto& [uen, codigo, item] : guardados) {
        prueba::fila(*admin, "MAESTROCUENTASCTASBANCARIAS",
                     {{"MCB_CODIGOUEN", Value(uen)},
                      {"MCB_CODIGOMAE", Value(codigo)},
                      {"MCB_ITEM", Value(item)},
                      {"MCB_DESCRIPCION", Value("Cuenta " + std::to_string(item))}});
        prueba::fila(*admin, "EVAL_INCIDENTESPROVEEDOR",
                     {{"ICD_CODIGOUEN", Value(uen)},
                      {"ICD_CODIGOMAE", Value(codigo)},
                      {"ICD_ITEM", Value(item)},
                      {"ICD_FECHA", Value(db::DateTime::date(2024, 3, item))},
                      {"ICD_DESCRIPCION", Value("Demora")}});
    }
    const Value uen(std::int16_t{1}), codigo(std::int32_t{10}), sucursal(std::int32_t{1});
    // Calls the stored operations directly, without a form, so that only the numbering is under
    // test. Neither call passes an item: the procedure works it out.
    db::Catalogue::global().call(
        *admin, "Alta_MaestroCuentasCtasBancarias",
        {uen, codigo, Value(std::int32_t{7}), Value("Nueva"), Value("77"), Value(""), Value(""), sucursal});
    db::Catalogue::global().call(*admin, "Alta_EVAL_IncidentesProveedor",
                                 {uen, codigo, Value("20240320"), Value("Nueva"), Value(2.5), sucursal});
    // The new rows are found by their description, "Nueva", which no planted row has, since their
    // item is what has to be discovered.
    EXPECT_EQ(
        admin->scalar("SELECT MCB_ITEM FROM MAESTROCUENTASCTASBANCARIAS WHERE MCB_DESCRIPCION = 'Nueva'"),
        Value(std::int32_t{6}));
    EXPECT_EQ(admin->scalar("SELECT ICD_ITEM FROM EVAL_INCIDENTESPROVEEDOR WHERE ICD_DESCRIPCION = 'Nueva'"),
              Value(std::int32_t{6}));
}

// The three removals by account and item: the row goes; a row that is gone already fails the save
// with its name instead of passing for done.
TEST_P(Subregistros, ARemovalOfASubRecordThatIsGoneFailsTheSave) {
    cuentaBancaria(1, Value(std::int16_t{7}), Value("123"));
    lugar(1);
    prueba::fila(*admin, "EVAL_INCIDENTESPROVEEDOR",
                 {{"ICD_CODIGOUEN", Value(std::int16_t{1})},
                  {"ICD_CODIGOMAE", Value(std::int32_t{10})},
                  {"ICD_ITEM", Value(std::int32_t{1})},
                  {"ICD_FECHA", Value(db::DateTime::date(2024, 3, 1))},
                  {"ICD_DESCRIPCION", Value("Demora")}});
    // For each family the removal procedure, the table it empties and the sentence its refusal
    // must contain.
    const struct {
        const char *procedimiento, *tabla, *falta;
    } casos[] = {
        {"Baja_MaestroCuentasCtasBancarias", "MAESTROCUENTASCTASBANCARIAS",
         "La cuenta bancaria 1 de la cuenta 1-10 no existe."},
        {"Baja_MaestroCuentasLugEntrega", "MAESTROCUENTASLUGENTREGA",
         "El lugar de entrega 1 de la cuenta 1-10 no existe."},
        {"Baja_EVAL_IncidentesProveedor", "EVAL_INCIDENTESPROVEEDOR",
         "El incidente 1 de la cuenta 1-10 no existe."},
    };
    // One list of arguments serves the three procedures because they take the same key. The rows
    // planted above share item 1 for that reason.
    const std::vector<Value> clave{Value(std::int16_t{1}), Value(std::int32_t{10}), Value(std::int32_t{1}),
                                   Value(std::int16_t{1})};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.procedimiento);
        db::Catalogue::global().call(*admin, c.procedimiento, clave);
        // The first call must really remove the row; otherwise the second would not be testing a
        // missing one.
        EXPECT_EQ(admin->scalar(std::string("SELECT COUNT(*) FROM ") + c.tabla).toInt32(), 0);
        try {
            db::Catalogue::global().call(*admin, c.procedimiento, clave);
            // Reached only when the second call does not throw. Without it a silent success would
            // pass the test, as the catch block would simply not run.
            ADD_FAILURE() << "a second removal passed";
        } catch (const db::ProcedureRefusal& e) {
            // The sentence is looked for inside the error's text, which may carry more around it.
            // Only ProcedureRefusal is caught, so an error of another type leaves the handler and
            // fails the test.
            EXPECT_NE(std::string(e.what()).find(c.falta), std::string::npos) << e.what();
        }
    }
}

// Each mode shows the edit form as it is for: "A" and "M" with the data open and the accepting button
// named "&Grabar" or "&Aceptar", "B" with the data closed and "&Borrar", "C" with the data closed and
// no accepting button; the three families alike.
TEST_P(Subregistros, EachModeShowsTheEditFormForWhatItDoes) {
    // One row with item 1 in each family, so that "M", "B" and "C" have something to load
    // whichever form is opened.
    cuentaBancaria(1, Value(std::int16_t{7}), Value("123"));
    lugar(1);
    prueba::fila(*admin, "EVAL_INCIDENTESPROVEEDOR",
                 {{"ICD_CODIGOUEN", Value(std::int16_t{1})},
                  {"ICD_CODIGOMAE", Value(std::int32_t{10})},
                  {"ICD_ITEM", Value(std::int32_t{1})},
                  {"ICD_FECHA", Value(db::DateTime::date(2024, 3, 1))},
                  {"ICD_DESCRIPCION", Value("Demora")}});
    using Edicion = std::unique_ptr<accounts::EdicionSubregistro>;
    // One maker per family, each returning the common base, so that the loop below asks the same
    // questions of all three. A new family joins by adding its maker here and a stored row above.
    const std::function<Edicion(data::Session&)> familias[] = {
        [](data::Session& s) -> Edicion {
            return std::make_unique<MFRMNovedadesMaestroCuentasCtasBancarias>(s);
        },
        [](data::Session& s) -> Edicion {
            return std::make_unique<MFRMNovedadesMaestroCuentasLugEntrega>(s);
        },
        [](data::Session& s) -> Edicion {
            return std::make_unique<MFRMNovedadesMaestroCuentasIncidentes>(s);
        },
    };
    const struct {
        const char* modo;
        bool abiertos;
        const char* boton;  // "" hidden
    } modos[] = {{"A", true, "&Grabar"}, {"M", true, "&Aceptar"}, {"B", false, "&Borrar"}, {"C", false, ""}};
    for (const auto& abrirEdicion : familias)
        for (const auto& m : modos) {
            s().GLO_Modo = m.modo;
            // The three globals are set together on every turn, because the loop does not know
            // which one the form at hand will read.
            s().GLO_ItemCtaBancariaElegida = 1;
            s().GLO_LugarEntregaElegido = 1;
            s().GLO_ItemIncidenteElegido = 1;
            Edicion e = abrirEdicion(s());
            // Names the form and the mode in a failure; without it twelve rounds (three families
            // by four modes) would report the same line.
            SCOPED_TRACE(e->name() + " " + m.modo);
            e->load();
            e->AsignarCuenta("1", "10", "Agro Norte S.A.");
            e->PrimeraActivacion = true;
            e->show();
            // Fatal: if the form had closed on opening, the state of its controls would tell
            // nothing about the mode.
            ASSERT_TRUE(e->isVisible());
            EXPECT_TRUE(e->get<ui::Frame>("SFRMDatos").visible());
            // The data frame is shown in every mode and only its enabled state changes: the boxes
            // are closed as a group, so a deletion or a consultation still shows what the row
            // holds.
            EXPECT_EQ(e->get<ui::Frame>("SFRMDatos").enabled(), m.abiertos);
            const ui::Button& grabar = e->get<ui::Button>("SCMDGrabar");
            EXPECT_EQ(grabar.visible(), *m.boton != '\0');
            // The caption is compared only where the button shows: the empty text in the table
            // means hidden, not a blank caption.
            if (*m.boton) {
                EXPECT_EQ(grabar.caption(), m.boton);
            }
            EXPECT_EQ(e->get<ui::Button>("SCMDSalir").caption(), "&Salir");
            e->unload();
        }
}

// A change or a deletion saved after another station removed the row the form shows is refused: the
// save error names the row, nothing is written, not even the audit row, and the form stays open with
// what it shows.
TEST_P(Subregistros, AChangeOrDeletionOfARowAnotherStationRemovedIsRefusedAndWritesNothing) {
    using Edicion = std::unique_ptr<accounts::EdicionSubregistro>;
    // Per family: its table, how to make its form, and the sentence the refusal must show.
    const struct {
        const char* tabla;
        std::function<Edicion(data::Session&)> abrir;
        const char* falta;
    } familias[] = {
        {"MAESTROCUENTASCTASBANCARIAS",
         [](data::Session& s) -> Edicion {
             return std::make_unique<MFRMNovedadesMaestroCuentasCtasBancarias>(s);
         },
         "La cuenta bancaria 1 de la cuenta 1-10 no existe."},
        {"MAESTROCUENTASLUGENTREGA",
         [](data::Session& s) -> Edicion {
             return std::make_unique<MFRMNovedadesMaestroCuentasLugEntrega>(s);
         },
         "El lugar de entrega 1 de la cuenta 1-10 no existe."},
        {"EVAL_INCIDENTESPROVEEDOR",
         [](data::Session& s) -> Edicion {
             return std::make_unique<MFRMNovedadesMaestroCuentasIncidentes>(s);
         },
         "El incidente 1 de la cuenta 1-10 no existe."},
    };
    for (const auto& f : familias)
        for (const std::string modo : {"M", "B"}) {
            SCOPED_TRACE(std::string(f.tabla) + " " + modo);
            // Each round starts from nothing: the two families not under test keep their rows
            // after a round and would collide with the rows planted again here. AUDITORIA is
            // emptied too, so that finding it empty at the end speaks of this round only.
            for (const char* t : {"MAESTROCUENTASCTASBANCARIAS", "MAESTROCUENTASLUGENTREGA",
                                  "EVAL_INCIDENTESPROVEEDOR", "AUDITORIA"})
                admin->execute(std::string("DELETE FROM ") + t);
            cuentaBancaria(1, Value(std::int16_t{7}), Value("123"));
            lugar(1);
            prueba::fila(*admin, "EVAL_INCIDENTESPROVEEDOR",
                         {{"ICD_CODIGOUEN", Value(std::int16_t{1})},
                          {"ICD_CODIGOMAE", Value(std::int32_t{10})},
                          {"ICD_ITEM", Value(std::int32_t{1})},
                          {"ICD_FECHA", Value(db::DateTime::date(2024, 3, 1))},
                          {"ICD_DESCRIPCION", Value("Demora")}});
            s().GLO_Modo = modo;
            s().GLO_ItemCtaBancariaElegida = 1;
            s().GLO_LugarEntregaElegido = 1;
            s().GLO_ItemIncidenteElegido = 1;
            Edicion e = f.abrir(s());
            e->load();
            e->AsignarCuenta("1", "10", "Agro Norte S.A.");
            e->PrimeraActivacion = true;
            e->show();
            ASSERT_TRUE(e->isVisible());
            // Removed after `show()`, so the form still holds the row it loaded while the table no
            // longer has it. Removed any earlier, the form would have had nothing to load, which
            // is another case.
            admin->execute(std::string("DELETE FROM ") + f.tabla);
            host_.expectMessage(f.falta, MsgResult::OK);
            e->clickControl(e->get<ui::Button>("SCMDGrabar"));
            // The form stays open in a deletion as well as in a change, so the user does not take
            // a refused save for a completed one.
            EXPECT_TRUE(e->isVisible());
            // Zero rows also means that the change did not insert the row again in place of
            // updating it.
            EXPECT_EQ(admin->scalar(std::string("SELECT COUNT(*) FROM ") + f.tabla).toInt32(), 0);
            EXPECT_TRUE(auditoria().empty());
            e->unload();
        }
}

// A step that fails half way (its row written) rolls the whole save back with its audit row, on the
// save's own connection too: one that raises shows the save error box naming the step (the step's own
// name when it gave one, else the mode's, never a name an earlier save left behind); one that answers
// False has shown its own box and the save adds none.
TEST_P(Subregistros, AStepThatFailsRollsTheSaveBackAndARaisedErrorNamesTheStep) {
    // The three ways a step can end badly: it raises without naming itself, it raises after naming
    // itself, or it answers False. `nombrado` is the name the error box must show, empty where the
    // save must show no box.
    const struct {
        bool lanza;
        const char* propio;  // the name the step gives itself before it fails ("" none)
        const char* nombrado;
    } casos[] = {{true, "", "GrabarAlta"},
                 {true, "Alta_EVAL_IncidentesProveedor", "Alta_EVAL_IncidentesProveedor"},
                 {false, "", ""}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(std::string(caso.lanza ? "raises " : "answers False ") + caso.nombrado);
        // Plays the name left by an earlier save. It is neither the mode's name nor the step's, so
        // if it appeared in the box the expected message would not match.
        s().ProcesoGrabacion = "GrabarModificacion";
        if (caso.lanza)
            host_.expectMessage(std::string("Ha Ocurrido un Error al Intentar Grabar en:  ") + caso.nombrado,
                                MsgResult::OK);
        const bool grabado = accounts::GrabarSubregistro(
            s(), "A", "GrabarAlta",
            [&]() -> bool {
                // The step writes through the transaction's own connection, so there is a real row
                // to roll back. Written through `admin`, it would be outside the save's
                // transaction.
                s().GLO_ConexionTransaccion->execute(
                    "INSERT INTO EVAL_INCIDENTESPROVEEDOR (ICD_CODIGOUEN, ICD_CODIGOMAE, ICD_ITEM, "
                    "ICD_FECHA) "
                    "VALUES (1, 10, 1, ?)",
                    {Value(db::DateTime::date(2024, 3, 1))});
                // Set before the throw, as a step does when it is about to call a procedure: the
                // save reads the name after the error has arrived.
                if (*caso.propio) s().ProcesoGrabacion = caso.propio;
                if (caso.lanza) throw std::runtime_error("corte a mitad de la grabación");
                return false;
            },
            accounts::AuditoriaSubregistro{"INCIDENTES", "1-10//"});
        EXPECT_FALSE(grabado);
        // The box gives no internal error number for an error the step raised.
        if (caso.lanza) {
            ASSERT_FALSE(host_.messages().empty());
            EXPECT_NE(host_.messages().back().box.text.find("Error Interno: 0"), std::string::npos);
        }
        // Seen from another connection an uncommitted row would be invisible as well, so this
        // count alone does not prove a rollback. The one below asks the save's own connection,
        // which would still see its pending row.
        EXPECT_EQ(admin->scalar("SELECT COUNT(*) FROM EVAL_INCIDENTESPROVEEDOR").toInt32(), 0);
        // Asked only if the session still holds a connection, as the pointer may be null after a
        // failed save.
        if (s().GLO_ConexionTransaccion) {
            EXPECT_EQ(s().GLO_ConexionTransaccion->scalar("SELECT COUNT(*) FROM EVAL_INCIDENTESPROVEEDOR")
                          .toInt32(),
                      0);
        }
        // The audit row shares the fate of the step's: neither a raised error nor a False leaves a
        // trace of a save that did not happen.
        EXPECT_TRUE(auditoria().empty());
    }
}

}  // namespace
