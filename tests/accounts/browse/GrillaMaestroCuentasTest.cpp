// The account browse and lookup, headless on both engines: what it lists for its filters and its
// callers' UEN, what it hands back, the forms it opens (each behind its permission check), the
// search timer on the host's virtual clock, and the disable/enable toggle.
#include "accounts/browse/MFRMGrillaMaestroCuentas.h"
#include "business/ValidarControlesGeneral.h"
#include "tests/accounts/Cuentas.h"
#include "tests/support/Aperturas.h"

#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace {

using accounts::MFRMGrillaMaestroCuentas;
using db::Value;
using ui::MsgResult;

class Grilla : public cuentastest::Cuentas {
  protected:
    void SetUp() override {
        Cuentas::SetUp();
        if (IsSkipped()) return;
        admin->execute(
            "INSERT INTO CODIGOPOSTAL (CPT_CODIGO, CPT_DESCRIPCION, CPT_CODIGOOFICIAL) VALUES "
            "(2600, 'Venado Tuerto', 'S2600'), (2000, 'Rosario', 'S2000')");
        admin->execute(
            "INSERT INTO CONDICIONIVA (IVA_CODIGO, IVA_DESCRIPCION, IVA_SITUACION) VALUES "
            "(1, 'Responsable Inscripto', 'Responsable Inscripto'), (5, 'Monotributo', 'Monotributo')");
        admin->execute(
            "INSERT INTO MAESTROCUENTASCLASIF (MCC_CODIGO, MCC_DESCRIPCION) VALUES "
            "(-1, 'Cuenta Segura'), (1, 'Productores'), (2, 'Acopios')");
        admin->execute(
            "INSERT INTO MAESTROVENDEDORES (VEN_UENVENDEDOR, VEN_CODIGOVENDEDOR, VEN_RAZONSOCIAL) VALUES "
            "(-5, 12, 'Pereyra, Laura'), (5, 12, 'Gómez, Ricardo'), (0, 1, 'Asesor')");
        cuenta(1, 10, "Agro Norte S.A.", 5, 12, 1);
        cuenta(1, 20, "Martínez, Juan", -5, 12, 0);
        cuenta(1, 30, "Zeta S.A.", 0, 0, 2, 1);
        cuenta(7, 40, "Molinos del Sur", 0, 0, -1);
        cuenta(12, 50, "acopio Chico", 0, 0, 0);
        admin->execute(
            "UPDATE MAESTROCUENTAS SET MAE_DNICUIT = '30700112234', MAE_CODIGOPOSTAL = 2600, "
            "MAE_SITUACIONIVA = 1, MAE_CALLE = 'Ruta 8', MAE_NUMERO = 371, MAE_TELEFONO = '555-1234' "
            "WHERE MAE_CODIGO = 10");
        admin->execute(
            "UPDATE MAESTROCUENTAS SET MAE_CODIGOPOSTAL = 2000, MAE_SITUACIONIVA = 5 WHERE MAE_CODIGO = 20");
    }
    void TearDown() override {
        grilla_.reset();
        Cuentas::TearDown();
    }

    // The browse as a caller shows it: GLO_Modo, the caller's UEN in FPLIUen (loaded first), the first
    // activation. Shown without a modal loop, so that the test drives it.
    MFRMGrillaMaestroCuentas& abrir(const std::string& modo, std::optional<std::int16_t> uen = std::nullopt) {
        s().GLO_Modo = modo;
        grilla_ = std::make_unique<MFRMGrillaMaestroCuentas>(s());
        grilla_->load();
        if (uen) grilla_->FPLIUen.setText(std::to_string(*uen));
        grilla_->PrimeraActivacion = true;
        grilla_->show();
        return *grilla_;
    }
    static std::vector<std::string> columna(const ui::Grid& g, int col) {
        std::vector<std::string> out;
        for (int r = 1; r <= g.maxRows(); ++r) out.push_back(g.text(r, col));
        return out;
    }
    static std::vector<std::string> nombres(const MFRMGrillaMaestroCuentas& f) {
        return columna(f.FSPRMaestroCuentas, accounts::ColRazonSocial);
    }
    static std::vector<std::string> items(const ui::ComboBox& c) {
        std::vector<std::string> out;
        for (int i = 0; i < c.listCount(); ++i) out.push_back(c.list(i));
        return out;
    }
    // Back to the grid from a filter, as the user does: the grid re-queries.
    static void recargar(MFRMGrillaMaestroCuentas& f) {
        f.requestFocus(f.FTXTCpostal);
        f.requestFocus(f.FSPRMaestroCuentas);
    }
    // A button or menu key restricted to a level above the user's.
    void restringir(const std::string& objeto) {
        admin->execute(
            "INSERT INTO SEG_TRANSACCIONES (TNS_NOMBRESUBSISTEMA, TNS_NOMBREFORMULARIO, TNS_NOMBREOBJETO, "
            "TNS_INDEXOBJETO, TNS_DESCRIPCION, TNS_NIVELVISIBLE, TNS_NIVELENABLED, TNS_NIVELCONTRASENIA) "
            "VALUES ('Orvanel', 'MFRMGrillaMaestroCuentas', ?, 0, 'x', 0, 9, 0)",
            {Value(objeto)});
    }
    // A stand-in for a form not built here: records how it was opened.
    struct Abierto {
        int veces = 0;
        std::string modo;
        std::int16_t uen = 0;
        std::int32_t codigo = 0;
        std::map<std::string, Value> propiedades;
    };
    std::unique_ptr<prueba::AperturaSustituta> sustituir(const std::string& formulario, Abierto& abierto,
                                                         std::function<void()> alAbrir = {}) {
        return std::make_unique<prueba::AperturaSustituta>(
            formulario, [&abierto, alAbrir](forms::Apertura& a) {
                ++abierto.veces;
                abierto.modo = a.sesion.GLO_Modo;
                abierto.uen = a.sesion.GLO_UenElegida;
                abierto.codigo = a.sesion.GLO_CodigoElegido;
                for (const auto& [nombre, valor] : a.propiedades) abierto.propiedades[nombre] = valor;
                if (alAbrir) alAbrir();
            });
    }

    std::unique_ptr<MFRMGrillaMaestroCuentas> grilla_;
};
ORV_ON_BOTH_ENGINES(Grilla);

// From the main menu there is no Seleccionar: a double click, Enter on the grid and the button all
// open the account in modification, each only past the SCMDModificar permission.
TEST_P(Grilla, FromTheMenuEveryWayOfOpeningPassesTheModificationPermission) {
    Abierto edicion;
    auto sustituta = sustituir("MFRMNovedadesCuentas", edicion, [&] {
        if (edicion.veces == 1) cuenta(1, 60, "Nueva");
    });
    MFRMGrillaMaestroCuentas& f = abrir("");
    ui::Grid& g = f.FSPRMaestroCuentas;
    EXPECT_FALSE(f.SCMDSeleccionar.visible());
    EXPECT_TRUE(g.hasFocus());
    EXPECT_EQ(columna(g, accounts::ColCuenta),
              (std::vector<std::string>{"01 000010", "01 000020", "01 000030", "07 000040", "12 000050"}));
    EXPECT_EQ(f.FTXTNombreuen.text(), "Todas las Uen");
    EXPECT_TRUE(f.SCMDModificar.isDefault());
    g.userDblClickCell(2, 2);
    EXPECT_EQ(edicion.veces, 1);
    EXPECT_EQ(edicion.modo, "M");
    EXPECT_EQ(edicion.uen, 1);
    EXPECT_EQ(edicion.codigo, 20);
    EXPECT_EQ(edicion.propiedades["PrimeraActivacion"], Value(true));
    EXPECT_EQ(g.maxRows(), 6) << "back on the grid, the change shows";
    EXPECT_EQ(items(f.MCBXClasificador).size(), 5u) << "the combos are filled once";

    restringir("SCMDModificar");
    for (const auto& [como, hacer] : std::vector<std::pair<const char*, std::function<void()>>>{
             {"double click", [&] { g.userDblClickCell(1, 1); }},
             {"Enter on the grid", [&] { f.pressKey(ui::keys::Return); }},
             {"the button", [&] { f.clickControl(f.SCMDModificar); }}}) {
        SCOPED_TRACE(como);
        g.setFocus();
        host_.expectMessage(ui::MsgIcon::Critical,
                            "Usuario NO AUTORIZADO a ejecutar la Transaccion Seleccionada", MsgResult::OK,
                            "Advertencia");
        hacer();
        EXPECT_EQ(edicion.veces, 1);
    }
    // Consultar has no key of its own; Borrar has its own.
    f.clickControl(f.SCMDConsultar);
    EXPECT_EQ(edicion.veces, 2);
    EXPECT_EQ(edicion.modo, "C");
}

// The UEN the list starts on, with its name: the caller's FPLIUen wins over GLO_FiltroUen; neither lists
// them all.
TEST_P(Grilla, TheCallersUenBeforeTheSessionsFilter) {
    struct Caso {
        std::int16_t filtroUen;
        std::optional<std::int16_t> uenDelLlamador;
        std::vector<std::string> cuentas;
        std::string nombreUen;
    } casos[] = {
        {12, std::nullopt, {"12 000050"}, "SUCURSAL DOCE"},
        {12, std::int16_t{7}, {"07 000040"}, "PLANTA SIETE"},
        {0,
         std::int16_t{0},
         {"01 000010", "01 000020", "01 000030", "07 000040", "12 000050"},
         "Todas las Uen"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.filtroUen);
        s().GLO_FiltroUen = c.filtroUen;
        MFRMGrillaMaestroCuentas& f = abrir("S", c.uenDelLlamador);
        EXPECT_EQ(columna(f.FSPRMaestroCuentas, accounts::ColCuenta), c.cuentas);
        EXPECT_EQ(f.FTXTNombreuen.text(), c.nombreUen);
        f.clickControl(f.SCMDSalir);
    }
    // A typed UEN shows its name; one that does not exist is chosen in the UEN lookup.
    MFRMGrillaMaestroCuentas& f = abrir("S");
    f.requestFocus(f.FPLIUen);
    f.FPLIUen.setText("12");
    f.requestFocus(f.FSPRMaestroCuentas);
    EXPECT_EQ(f.FTXTNombreuen.text(), "SUCURSAL DOCE");
    EXPECT_EQ(nombres(f), (std::vector<std::string>{"acopio Chico"}));
    auto uenes = std::make_unique<prueba::AperturaSustituta>("MFRMGrillaUen", [](forms::Apertura& a) {
        a.resultado["Numerouen"] = Value(std::int16_t{7});
        a.resultado["NombreUen"] = Value("PLANTA SIETE");
    });
    f.requestFocus(f.FPLIUen);
    f.FPLIUen.setText("99");
    f.requestFocus(f.FSPRMaestroCuentas);
    EXPECT_EQ(f.FPLIUen.text(), "7");
    EXPECT_EQ(f.FTXTNombreuen.text(), "PLANTA SIETE");
    EXPECT_EQ(nombres(f), (std::vector<std::string>{"Molinos del Sur"}));
}

// Salir hands back nothing and leaves the name as it was; Seleccionar the active row; "s" is "S".
TEST_P(Grilla, WhatTheLookupHandsBack) {
    s().GLO_NombreElegido = "lo que había";
    MFRMGrillaMaestroCuentas& f = abrir("s");
    EXPECT_TRUE(f.SCMDSeleccionar.visible());
    EXPECT_TRUE(f.SCMDSeleccionar.isDefault());
    f.FSPRMaestroCuentas.setActiveCell(2, 1);
    s().GLO_UenElegida = 4;
    s().GLO_CodigoElegido = 44;
    f.clickControl(f.SCMDSalir);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(s().GLO_UenElegida, 0);
    EXPECT_EQ(s().GLO_CodigoElegido, 0);
    EXPECT_EQ(s().GLO_Respuesta, Value(false));
    EXPECT_EQ(s().GLO_NombreElegido, "lo que había");
    EXPECT_EQ(s().GLO_Modo, "S");
    EXPECT_FALSE(f.SalioconSeleccionar);

    MFRMGrillaMaestroCuentas& g = abrir("S");
    g.FSPRMaestroCuentas.userDblClickCell(4, 2);  // in selection mode a double click chooses
    EXPECT_FALSE(g.isVisible());
    EXPECT_EQ(s().GLO_UenElegida, 7);
    EXPECT_EQ(s().GLO_CodigoElegido, 40);
    EXPECT_EQ(s().GLO_NombreElegido, "Molinos del Sur");
    EXPECT_EQ(s().GLO_Respuesta, Value(true));
    EXPECT_TRUE(g.SalioconSeleccionar);

    // A caller that forbids disabled accounts is told so, and the form stays open.
    MFRMGrillaMaestroCuentas& h = abrir("S");
    h.NoSeleccionarDeshabilitados = true;
    h.FSPRMaestroCuentas.setActiveCell(3, 1);
    EXPECT_EQ(h.SCMDInhabilitar.caption(), "REhabilitar");
    host_.expectMessage("No puede seleccionar una cuenta deshabilitada", MsgResult::OK, "Atención");
    h.clickControl(h.SCMDSeleccionar);
    EXPECT_TRUE(h.isVisible());
}

// The shared account validator opens the lookup on the typed UEN and reads the account chosen there.
TEST_P(Grilla, TheAccountValidatorChoosesAMissingAccountInTheLookup) {
    s().GLO_FiltroUen = 0;
    std::vector<std::string> listadas;
    host_.onModal("MFRMGrillaMaestroCuentas", [&](ui::Form& form) {
        auto& f = static_cast<MFRMGrillaMaestroCuentas&>(form);
        listadas = nombres(f);
        f.FSPRMaestroCuentas.setActiveCell(2, 1);
        f.clickControl(f.SCMDSeleccionar);
    });
    db::RecordSet rs;
    ASSERT_TRUE(business::ValidarCuenta(s(), 1, 999, "V", "C", rs));
    EXPECT_EQ(listadas, (std::vector<std::string>{"Agro Norte S.A.", "Martínez, Juan", "Zeta S.A."}));
    EXPECT_EQ(rs["MAE_CODIGO"].toInt32(), 20);
    EXPECT_EQ(rs["MAE_RAZONSOCIAL"].toText(), "Martínez, Juan");
    // Left without a choice: the validator says the account does not exist.
    host_.onModal("MFRMGrillaMaestroCuentas", [](ui::Form& form) {
        auto& f = static_cast<MFRMGrillaMaestroCuentas&>(form);
        f.clickControl(f.SCMDSalir);
    });
    host_.expectMessage("La Cuenta Seleccionada No Existe", MsgResult::OK, "Advertencia");
    EXPECT_FALSE(business::ValidarCuenta(s(), 1, 999, "V", "C", rs));
}

// Each filter narrows the list; the responsible combo names sellers and account managers as the
// users know them; "Sin Clasificar" is classifier 0 only; secure accounts are listed like any other.
TEST_P(Grilla, TheFiltersAndTheirCombos) {
    MFRMGrillaMaestroCuentas& f = abrir("");
    EXPECT_EQ(items(f.MCBXResponsableDeCuenta),
              (std::vector<std::string>{"Todos...", "Sin Asignar", "Resp.Cta -05/0012 Pereyra, Laura",
                                        "Vendedor 005/0012 Gómez, Ricardo"}));
    EXPECT_EQ(
        items(f.MCBXClasificador),
        (std::vector<std::string>{"Todos...", "Sin Clasificar", "Cuenta Segura", "Productores", "Acopios"}));
    EXPECT_EQ(items(f.MCBXHabilitado),
              (std::vector<std::string>{"Todas", "Deshabilitadas", "NO Deshabilitadas!"}));
    struct Caso {
        const char* nombre;
        std::function<void()> filtrar;
        std::vector<std::string> nombres;
    } casos[] = {
        {"account manager", [&] { f.MCBXResponsableDeCuenta.setListIndex(2); }, {"Martínez, Juan"}},
        {"seller", [&] { f.MCBXResponsableDeCuenta.setListIndex(3); }, {"Agro Norte S.A."}},
        {"no responsible",
         [&] { f.MCBXResponsableDeCuenta.setListIndex(1); },
         {"Zeta S.A.", "Molinos del Sur", "acopio Chico"}},
        {"unclassified", [&] { f.MCBXClasificador.setListIndex(1); }, {"Martínez, Juan", "acopio Chico"}},
        {"secure", [&] { f.MCBXClasificador.setListIndex(2); }, {"Molinos del Sur"}},
        {"disabled", [&] { f.MCBXHabilitado.setListIndex(1); }, {"Zeta S.A."}},
        {"enabled",
         [&] { f.MCBXHabilitado.setListIndex(2); },
         {"Agro Norte S.A.", "Martínez, Juan", "Molinos del Sur", "acopio Chico"}},
        {"CUIT", [&] { f.FMSKDnicuit.setText("30-70011223-4"); }, {"Agro Norte S.A."}},
        {"postal code", [&] { f.FTXTCpostal.setText("S2000"); }, {"Martínez, Juan"}},
        {"account", [&] { f.FPLICodigoCuenta.setText("40"); }, {"Molinos del Sur"}},
        // From the text on, in name order: not only the names that begin with it.
        {"from M on", [&] { f.FTXTBuscar.setText("M"); }, {"Martínez, Juan", "Molinos del Sur", "Zeta S.A."}},
        {"anywhere",
         [&] {
             f.MOPTBuscarLike.setValue(true);
             f.FTXTBuscar.setText("ACOPIO");
         },
         {"acopio Chico"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        c.filtrar();
        recargar(f);
        EXPECT_EQ(nombres(f), c.nombres);
        f.MCBXResponsableDeCuenta.setListIndex(0);
        f.MCBXClasificador.setListIndex(0);
        f.MCBXHabilitado.setListIndex(0);
        f.FMSKDnicuit.setText("");
        f.FTXTCpostal.setText("");
        f.FPLICodigoCuenta.setText("");
        f.FTXTBuscar.setText("");
        f.MOPTBuscarInicial.setValue(true);
    }
}

// The data labels and the banner follow the current row.
TEST_P(Grilla, TheLabelsAndTheBannerFollowTheCurrentRow) {
    MFRMGrillaMaestroCuentas& f = abrir("");
    ui::Grid& g = f.FSPRMaestroCuentas;
    EXPECT_EQ(g.text(1, accounts::ColDireccion), "Ruta 8 371");
    EXPECT_EQ(g.text(1, accounts::ColTelefono), "555-1234");
    EXPECT_EQ(f.MLBLDatosCiudad.caption(), "S2600-Venado Tuerto");
    EXPECT_EQ(f.MLBLDatosCuit.caption(), "30700112234");
    EXPECT_EQ(f.MLBLDatosIva.caption(), "Responsable Inscripto");
    EXPECT_EQ(f.MLBLClasificador.caption(), "Productores");
    EXPECT_EQ(f.SCMDInhabilitar.caption(), "DEShabilitar");
    EXPECT_EQ(f.MLBLInhabilitar.backColor(), ui::colors::ButtonFace);
    g.userClickCell(3, 2);
    EXPECT_EQ(f.MLBLDatosCiudad.caption(), "");
    EXPECT_EQ(f.MLBLClasificador.caption(), "Acopios");
    EXPECT_EQ(f.SCMDInhabilitar.caption(), "REhabilitar");
    EXPECT_EQ(f.MLBLInhabilitar.backColor(), ui::colors::Red);
    EXPECT_EQ(f.MLBLInhabilitar.foreColor(), ui::rgb(192, 255, 255));
    // An empty list leaves only Agregar and Salir usable, with the focus on Salir.
    f.FPLICodigoCuenta.setText("777");
    recargar(f);
    EXPECT_EQ(g.maxRows(), 0);
    EXPECT_TRUE(f.SCMDSalir.hasFocus());
    EXPECT_TRUE(f.SCMDAgregar.enabled());
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &f.SCMDModificar, &f.SCMDBorrar, &f.SCMDConsultar, &f.MNUGrillaAgrupaciones, &f.SCMDSeleccionar})
        EXPECT_FALSE(c->enabled()) << c->name();
}

// The pop-up items open their forms by name with the account; one not built yet says so and opens
// nothing; while another UEN is simulated, an account of a UEN without its numerator is refused.
TEST_P(Grilla, ThePopUpItems) {
    MFRMGrillaMaestroCuentas& f = abrir("");
    ui::Grid& g = f.FSPRMaestroCuentas;
    // A form not built yet says so and opens nothing.
    host_.answerPopup("MNUEvaluacionIndicadores");
    host_.expectMessage(std::string(forms::kFuncionNoDisponible), MsgResult::OK);
    g.userRightClick(2, 2, 0, 0);
    EXPECT_TRUE(host_.modalLog().empty());
    // The contacts are built: the item opens them on the row's account.
    host_.onModal("MFRMGrillaMaestroCuentasContactos", [](ui::Form& contactos) {
        EXPECT_EQ(contactos.get<ui::TextBox>("FTXTNombre").text(), "Martínez, Juan");
        contactos.clickControl(contactos.get<ui::Button>("SCMDSalir"));
    });
    host_.answerPopup("MNUGrillaContactos");
    g.userRightClick(2, 2, 0, 0);
    EXPECT_EQ(host_.modalLog(), std::vector<std::string>{"MFRMGrillaMaestroCuentasContactos"});

    Abierto contactos, indicadores;
    auto c = sustituir("MFRMGrillaMaestroCuentasContactos", contactos);
    auto i = sustituir("MFRMEvaluacionProveedor", indicadores);
    host_.answerPopup("MNUGrillaContactos");
    g.userRightClick(4, 2, 0, 0);  // the menu acts on the row under the pointer
    EXPECT_EQ(contactos.veces, 1);
    EXPECT_EQ(contactos.modo, "M");
    EXPECT_EQ(contactos.propiedades["FPLIUen"].toInt32(), 7);
    EXPECT_EQ(contactos.propiedades["FPLICodigoCuenta"].toInt32(), 40);
    EXPECT_EQ(contactos.propiedades["FTXTNombre"].toText(), "Molinos del Sur");
    host_.answerPopup("MNUEvaluacionIndicadores");
    g.userRightClick(1, 1, 0, 0);
    EXPECT_EQ(indicadores.propiedades["CuentaUen"], Value(std::int16_t{1}));
    EXPECT_EQ(indicadores.propiedades["CuentaCod"], Value(10));

    // Simulating UEN 12: UEN 7 has no account numerator, so its account's contacts are refused; the
    // supplier indicators do not follow the rule.
    s().GLO_UenProceso = 12;
    host_.answerPopup("MNUGrillaContactos");
    host_.expectMessage(ui::MsgIcon::Critical,
                        "Mientras simula otra Uen no se puede realizar la operación solicitada",
                        MsgResult::OK, "Atención");
    g.userRightClick(4, 2, 0, 0);
    EXPECT_EQ(contactos.veces, 1);
    host_.answerPopup("MNUEvaluacionIndicadores");
    g.userRightClick(4, 2, 0, 0);
    EXPECT_EQ(indicadores.veces, 2);
    numeradorCuentas(7, Value(100));
    host_.answerPopup("MNUGrillaContactos");
    g.userRightClick(4, 2, 0, 0);
    EXPECT_EQ(contactos.veces, 2);
    // A right click on no data row opens no menu.
    g.userRightClick(0, 1, 0, 0);
    EXPECT_EQ(host_.pendingAnswers(), 0u);
}

// Agregar asks first when potential customers have no account yet; No opens nothing.
TEST_P(Grilla, AddingWithPotentialCustomersWithoutAnAccountAsksFirst) {
    Abierto edicion;
    auto e = sustituir("MFRMNovedadesCuentas", edicion);
    for (std::int32_t codigo : {10, 61, 62, 63})
        prueba::fila(*admin, "POTENCIALESCLIENTES",
                     {{"PCL_UENCLIENTEPOTENCIAL", Value(std::int16_t{1})},
                      {"PCL_CODIGOCLIENTEPOTENCIAL", Value(codigo)}});
    MFRMGrillaMaestroCuentas& f = abrir("");
    host_.expectMessage("Existen Potenciales Clientes sin cuenta corriente abierta..!", MsgResult::No,
                        "Atención");
    f.clickControl(f.SCMDAgregar);
    EXPECT_EQ(edicion.veces, 0);
    ASSERT_FALSE(host_.messages().empty());
    EXPECT_EQ(host_.lastMessage()->defaultResult(), MsgResult::No);
    host_.expectMessage("Desea continuar de todas maneras..?", MsgResult::Yes, "Atención");
    f.clickControl(f.SCMDAgregar);
    EXPECT_EQ(edicion.veces, 1);
    EXPECT_EQ(edicion.modo, "A");
    EXPECT_EQ(edicion.uen, 0);
    EXPECT_EQ(edicion.codigo, 0);
}

// The search text is looked at on the timer's ticks: no change, no reload; a change reloads at the
// next tick only; nothing found is said.
TEST_P(Grilla, TheSearchTimer) {
    prueba::opcion(*admin, 1, 80, "5");
    MFRMGrillaMaestroCuentas& f = abrir("");
    ui::Grid& g = f.FSPRMaestroCuentas;
    ASSERT_TRUE(f.FTXTBuscar.hasFocus());
    EXPECT_EQ(g.maxRows(), 0) << "the grid waits for its focus";
    host_.advance(3 * 2300);
    EXPECT_EQ(g.maxRows(), 0);
    f.typeText("Z");
    host_.advance(2000);
    EXPECT_EQ(g.maxRows(), 0);
    host_.advance(300);
    EXPECT_EQ(nombres(f), (std::vector<std::string>{"Zeta S.A."}));
    cuenta(1, 70, "Zulú");
    host_.advance(4 * 2300);
    EXPECT_EQ(g.maxRows(), 1) << "no change, no reload";
    f.typeText("ZZ");
    host_.expectMessage(ui::MsgIcon::Critical, "No Hay Registros para Visualizar", MsgResult::OK,
                        "Advertencia");
    host_.advance(2300);
    EXPECT_EQ(g.maxRows(), 0);
    // Leaving the search box goes to the grid, which loads.
    f.FTXTBuscar.setText("Z");
    f.pressKey(ui::keys::Tab);
    EXPECT_TRUE(g.hasFocus());
    EXPECT_EQ(nombres(f), (std::vector<std::string>{"Zeta S.A.", "Zulú"}));
    host_.advance(3 * 2300);
    EXPECT_EQ(host_.pendingAnswers(), 0u);
}

// Behaviour option 80 puts the first focus in a filter box, and the grid stays empty until it gets it.
TEST_P(Grilla, TheFirstFocusOfOption80) {
    prueba::opcion(*admin, 1, 80, "3");
    MFRMGrillaMaestroCuentas& f = abrir("");
    EXPECT_TRUE(f.FMSKDnicuit.hasFocus());
    EXPECT_EQ(f.FSPRMaestroCuentas.maxRows(), 0);
}

// The toggle: only at the central installation; a supervisor toggles at once, anyone else with a
// supervisor's consent; the row shows the new state and the grid keeps its rows; a failed call
// leaves the row as it was.
TEST_P(Grilla, TheDisableToggle) {
    auto estado = [&](std::int32_t codigo) {
        return admin
            ->scalar("SELECT MAE_DESHABILITADO FROM MAESTROCUENTAS WHERE MAE_CODIGO = ?", {Value(codigo)})
            .toInt32();
    };
    s().GLO_Unidad = "S";
    MFRMGrillaMaestroCuentas& f = abrir("");
    ui::Grid& g = f.FSPRMaestroCuentas;
    g.userClickCell(3, 2);
    host_.expectMessage(ui::MsgIcon::Exclamation, "Operación habilitada solo en central", MsgResult::OK,
                        "Advertencia");
    f.clickControl(f.SCMDInhabilitar);
    EXPECT_EQ(estado(30), 1);
    EXPECT_TRUE(g.hasFocus());

    // Without a supervisor's consent nothing changes; with it, the disabled account is enabled: the row
    // shows it and the grid keeps its rows (an account added meanwhile does not show).
    s().GLO_Unidad = "C";
    bool consiente = false;
    std::string titulo;
    host_.onModal("MFRMAutorizaTransaccion", [&](ui::Form& d) {
        titulo = d.caption();
        s().GLO_Respuesta = consiente;
        d.hide();
    });
    f.clickControl(f.SCMDInhabilitar);
    EXPECT_EQ(titulo, "Autoriza bloquear/desbloquear la cuenta");
    EXPECT_EQ(estado(30), 1);
    consiente = true;
    cuenta(1, 80, "Aparece al recargar");
    f.clickControl(f.SCMDInhabilitar);
    EXPECT_EQ(estado(30), 0);
    EXPECT_EQ(g.text(3, accounts::ColDeshabilitado), "0");
    EXPECT_EQ(f.SCMDInhabilitar.caption(), "DEShabilitar");
    EXPECT_EQ(f.MLBLInhabilitar.backColor(), ui::colors::ButtonFace);
    EXPECT_EQ(f.MLBLInhabilitar.foreColor(), ui::colors::ButtonFace);
    EXPECT_EQ(g.maxRows(), 5) << "not re-queried";
    EXPECT_EQ(g.activeRow(), 3);
    EXPECT_TRUE(g.hasFocus());

    // A supervisor's own session toggles at once, without the dialog.
    s().GLO_EsSupervisor = true;
    host_.onModal("MFRMAutorizaTransaccion", [](ui::Form& d) {
        ADD_FAILURE() << "no authorisation asked of a supervisor";
        d.hide();
    });
    f.clickControl(f.SCMDInhabilitar);
    EXPECT_EQ(estado(30), 1);
    EXPECT_EQ(g.text(3, accounts::ColDeshabilitado), "1");
    EXPECT_EQ(f.SCMDInhabilitar.caption(), "REhabilitar");

    // The account went meanwhile: the procedure fails and the row keeps what it showed.
    admin->execute("DELETE FROM MAESTROCUENTAS WHERE MAE_CODIGO = 30");
    host_.expectMessage("Ha Ocurrido un Error al Intentar Grabar en:  Modi_MaestroCuentasDeshabil",
                        MsgResult::OK, "Error grave..!!!");
    f.clickControl(f.SCMDInhabilitar);
    EXPECT_EQ(g.text(3, accounts::ColDeshabilitado), "1");
    EXPECT_EQ(f.SCMDInhabilitar.caption(), "REhabilitar");
}

}  // namespace
