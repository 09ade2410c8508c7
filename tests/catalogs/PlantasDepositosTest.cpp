// The plants and deposits: their grids as lookups and for maintenance, their edit forms and
// validators, and the SENASA password of a deposit (stored encrypted with the station's key).
#include "business/ContraseniaSenasa.h"
#include "business/ValidadoresCodigo.h"
#include "catalogs/MFRMGrillaDepositos.h"
#include "catalogs/MFRMGrillaPlantas.h"
#include "catalogs/MFRMNovedadesDepositos.h"
#include "catalogs/MFRMNovedadesPlantas.h"
#include "tests/catalogs/Catalogos.h"
#include "tests/support/Aperturas.h"
#include "tests/support/CatalogoConFalla.h"
#include "tests/support/EsperasEstacion.h"
#include "tests/support/Estacion.h"
#include "tests/support/Filas.h"
#include "tests/support/Scratch.h"

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using Lista = std::vector<std::string>;
using db::Value;
using i16 = std::int16_t;

class PlantasDepositos : public catalogostest::Catalogos {
  protected:
    void SetUp() override {
        Catalogos::SetUp();
        if (IsSkipped()) return;
        sembrarPlantas();
        s().GLO_Subsistema = "Orvanel";
        s().GLO_CodigoUEN = 1;
        s().GLO_Unidad = "C";
        s().GLO_Modo = "";
        uenes_ = std::make_unique<prueba::AperturaSustituta>("MFRMGrillaUen", [this](forms::Apertura& a) {
            ++lookupsUen_;
            a.sesion.GLO_UenElegida = 2;
            a.sesion.GLO_NombreElegido = "Norte";
        });
        almacen_ = prueba::scratchFolder("senasa") / "settings.ini";
    }
    void TearDown() override {
        uenes_.reset();
        Catalogos::TearDown();
    }

    Lista plantas() {
        Lista out;
        db::RecordSet rs = admin->query(
            "SELECT PTA_CODIGOUEN, PTA_CODIGO, PTA_DESCRIPCION, PTA_TIPO, PTA_ESTADO FROM PLANTAS ORDER BY "
            "1, 2");
        for (; !rs.eof(); rs.moveNext())
            out.push_back(rs[0].toText() + "/" + rs[1].toText() + " " + rs[2].toText() + " " +
                          rs[3].toText() + rs[4].toText());
        return out;
    }
    db::RecordSet deposito(int codigo) {
        return admin->query("SELECT * FROM DEPOSITOS WHERE DEP_DEPOSITO = ?", {Value(i16(codigo))});
    }
    Lista auditoria() {
        Lista out;
        db::RecordSet rs = admin->query("SELECT AUD_OPERACION, AUD_INFORMACION, AUD_TABLA FROM AUDITORIA");
        for (; !rs.eof(); rs.moveNext())
            out.push_back(rs[0].toText() + "|" + rs[1].toText() + "|" + rs[2].toText());
        return out;
    }
    // The edit form of `formulario` in `modo`, with a script while it is shown.
    template <class F>
    void editar(const std::string& formulario, const std::string& modo,
                const std::function<void(F&)>& script) {
        s().GLO_Modo = modo;
        host_.onModal(formulario, [&](ui::Form& f) { script(static_cast<F&>(f)); });
        forms::Apertura a{s(), formulario};
        a.propiedades.emplace_back("PrimeraActivacion", Value(true));
        ASSERT_TRUE(forms::AbrirFormulario(a));
    }
    static void salirDe(ui::Form& f, ui::Button& salir) { f.clickControl(salir); }

    std::unique_ptr<prueba::AperturaSustituta> uenes_;
    int lookupsUen_ = 0;
    std::filesystem::path almacen_;
};

// ---- plants

// Maintenance lists the process UEN's plants (a transit deposit counts as "LOGICA"); another UEN
// lists its own (the same code is another plant), and a UEN that does not exist opens the UEN lookup.
TEST_P(PlantasDepositos, ThePlantGridListsTheUensPlantsAndLooksAnUnknownUenUp) {
    s().GLO_UenProceso = 1;
    ASSERT_TRUE(abrirEnModo("MFRMGrillaPlantas", [&](lookups::AyudaBusqueda& base) {
        auto& g = static_cast<catalogs::MFRMGrillaPlantas&>(base);
        EXPECT_EQ(g.FPLIUENPlanta.text(), "1");
        EXPECT_EQ(g.FTXTDescripcionUEN.text(), "Central");
        EXPECT_FALSE(g.SCMDSeleccionar.isEffectivelyVisible());
        g.grilla.setFocus();
        EXPECT_EQ(columna(g.grilla, 2), (Lista{"Acopio Sur", "Tránsito Puerto"}));
        EXPECT_EQ(columna(g.grilla, 3), (Lista{"FISICA", "LOGICA"}));

        g.FPLIUENPlanta.setFocus();
        g.FPLIUENPlanta.setText("2");
        g.grilla.setFocus();
        EXPECT_EQ(g.FTXTDescripcionUEN.text(), "Norte");
        EXPECT_EQ(columna(g.grilla, 1), (Lista{"1"}));
        EXPECT_EQ(columna(g.grilla, 2), (Lista{"Planta Norte"}));
        EXPECT_EQ(lookupsUen_, 0);

        g.FPLIUENPlanta.setFocus();
        g.FPLIUENPlanta.setText("77");
        g.grilla.setFocus();
        EXPECT_EQ(lookupsUen_, 1);
        EXPECT_EQ(g.FPLIUENPlanta.text(), "2");
        EXPECT_EQ(g.FTXTDescripcionUEN.text(), "Norte");
        g.clickControl(g.SCMDSalir);
    }));
    EXPECT_EQ(s().GLO_Modo, "");
}

// The plant validator opens the lookup on the UEN it was given and reads the plant chosen there; in
// selection mode a plant may be added once (Agregar stays disabled afterwards, saved or not).
TEST_P(PlantasDepositos, TheValidatorChoosesInTheLookupWhereAgregarWorksOnce) {
    host_.onModal("MFRMGrillaPlantas", [&](ui::Form& f) {
        auto& g = static_cast<catalogs::MFRMGrillaPlantas&>(f);
        EXPECT_EQ(g.FPLIUENPlanta.text(), "2");
        listar(g);
        ASSERT_TRUE(g.SCMDAgregar.isEffectivelyEnabled());
        host_.onModal("MFRMNovedadesPlantas", [](ui::Form& e) {
            auto& n = static_cast<catalogs::MFRMNovedadesPlantas&>(e);
            n.clickControl(n.SCMDSalir);
        });
        g.clickControl(g.SCMDAgregar);
        EXPECT_FALSE(g.SCMDAgregar.isEffectivelyEnabled());
        g.grilla.userClickCell(1, 1);
        g.clickControl(g.SCMDSeleccionar);
    });
    db::RecordSet rs;
    ASSERT_TRUE(business::ValidarPlanta(s(), 2, 9, "V", rs));
    EXPECT_EQ(rs["PTA_DESCRIPCION"].toText(), "Planta Norte");
    EXPECT_EQ(s().GLO_UenElegida, 2);
    EXPECT_EQ(s().GLO_PlantaElegida, 1);
    EXPECT_EQ(s().GLO_NombreUenElegida, "Norte");
    EXPECT_EQ(s().GLO_DescripcionElegida, "Planta Norte");

    EXPECT_FALSE(business::ValidarPlanta(s(), 2, 9, "L", rs));
    // Left without a choice: the four globals are cleared and the plant does not exist.
    host_.onModal("MFRMGrillaPlantas", [](ui::Form& f) { cerrar(static_cast<lookups::AyudaBusqueda&>(f)); });
    host_.expectMessage("La Planta Seleccionada No Existe", ui::MsgResult::OK, "Advertencia");
    EXPECT_FALSE(business::ValidarPlanta(s(), 1, 9, "V", rs));
    EXPECT_EQ(s().GLO_PlantaElegida, 0);
    EXPECT_TRUE(s().GLO_NombreUenElegida.empty());
}

// Add (the code is the UEN's next), modify (the type frame stays disabled: the type does not change)
// and delete, each with its audit row; a description is required.
TEST_P(PlantasDepositos, ThePlantEditFormAddsModifiesAndDeletes) {
    using F = catalogs::MFRMNovedadesPlantas;
    s().GLO_UenElegida = 2;
    s().GLO_NombreUenElegida = "Norte";
    editar<F>("MFRMNovedadesPlantas", "A", [&](F& e) {
        EXPECT_FALSE(e.FPLICodigoPlanta.isEffectivelyVisible());
        EXPECT_EQ(e.FTXTDescripcionUEN.text(), "Norte");
        host_.expectMessage("Debe Informar una Descripción para la Planta", ui::MsgResult::OK, "Advertencia");
        e.clickControl(e.SCMDGrabar);
        EXPECT_TRUE(e.isVisible());
        e.FTXTDescripcionPlanta.setText("Silo Nuevo");
        e.MOPTTransitorio.setValue(true);
        e.clickControl(e.SCMDGrabar);
        EXPECT_FALSE(e.isVisible());
    });
    EXPECT_EQ(plantas(), (Lista{"1/1 Acopio Sur FH", "1/2 Tránsito Puerto TH", "2/1 Planta Norte LI",
                                "2/2 Silo Nuevo TH"}));

    s().GLO_PlantaElegida = 1;
    editar<F>("MFRMNovedadesPlantas", "M", [&](F& e) {
        EXPECT_EQ(e.SCMDGrabar.caption(), "&Aceptar");
        EXPECT_TRUE(e.MOPTLogica.value());
        EXPECT_TRUE(e.MOPTInhabilitado.value());
        EXPECT_FALSE(e.MOPTFisica.isEffectivelyEnabled());
        e.FTXTDescripcionPlanta.setText("Planta Norte II");
        e.MOPTHabilitado.setValue(true);
        e.clickControl(e.SCMDGrabar);
    });
    // A deleted plant's presentations go with it; another plant's (the same code at the other UEN, the
    // other code at the same UEN) stay.
    for (const auto& [u, c, presentacion] : {std::tuple{2, 2, 5}, {1, 2, 5}, {1, 2, 6}, {2, 1, 5}, {1, 1, 5}})
        prueba::fila(*admin, "PLANTASPRESENTACION",
                     {{"PLP_UENPLANTA", Value(i16(u))},
                      {"PLP_CODIGOPLANTA", Value(i16(c))},
                      {"PLP_CODIGOPRESENTACION", Value(presentacion)}});
    auto presentaciones = [&] {
        Lista out;
        for (db::RecordSet rs =
                 admin->query("SELECT PLP_UENPLANTA, PLP_CODIGOPLANTA, PLP_CODIGOPRESENTACION FROM "
                              "PLANTASPRESENTACION ORDER BY 1, 2, 3");
             !rs.eof(); rs.moveNext())
            out.push_back(rs[0].toText() + "/" + rs[1].toText() + " " + rs[2].toText());
        return out;
    };
    s().GLO_PlantaElegida = 2;
    editar<F>("MFRMNovedadesPlantas", "B", [&](F& e) {
        EXPECT_EQ(e.SCMDGrabar.caption(), "&Borrar");
        e.clickControl(e.SCMDGrabar);
    });
    EXPECT_EQ(plantas(), (Lista{"1/1 Acopio Sur FH", "1/2 Tránsito Puerto TH", "2/1 Planta Norte II LH"}));
    EXPECT_EQ(presentaciones(), (Lista{"1/1 5", "1/2 5", "1/2 6", "2/1 5"}));
    // Plant 2 of UEN 1, a code other than its UEN's.
    s().GLO_UenElegida = 1;
    s().GLO_NombreUenElegida = "Central";
    editar<F>("MFRMNovedadesPlantas", "B", [&](F& e) { e.clickControl(e.SCMDGrabar); });
    EXPECT_EQ(plantas(), (Lista{"1/1 Acopio Sur FH", "2/1 Planta Norte II LH"}));
    EXPECT_EQ(presentaciones(), (Lista{"1/1 5", "2/1 5"}));
    EXPECT_EQ(auditoria(), (Lista{"A|Silo Nuevo|PLANTAS", "M|Planta Norte II|PLANTAS", "B|Silo Nuevo|PLANTAS",
                                  "B|Tránsito Puerto|PLANTAS"}));
}

// A plant another station deleted after the form read it: the save's box names it, the form stays
// open and nothing is written.
TEST_P(PlantasDepositos, APlantGoneMeanwhileIsNamedInTheSavesBox) {
    using F = catalogs::MFRMNovedadesPlantas;
    s().GLO_UenElegida = 2;
    s().GLO_NombreUenElegida = "Norte";
    s().GLO_PlantaElegida = 1;
    for (const char* modo : {"M", "B"}) {
        SCOPED_TRACE(modo);
        editar<F>("MFRMNovedadesPlantas", modo, [&](F& e) {
            admin->execute("DELETE FROM PLANTAS WHERE PTA_CODIGOUEN = 2 AND PTA_CODIGO = 1");
            host_.expectMessage("La planta 1 no existe.", ui::MsgResult::OK);
            e.clickControl(e.SCMDGrabar);
            EXPECT_TRUE(e.isVisible());
            e.clickControl(e.SCMDSalir);
        });
        prueba::fila(*admin, "PLANTAS",
                     {{"PTA_CODIGOUEN", Value(i16{2})},
                      {"PTA_CODIGO", Value(i16{1})},
                      {"PTA_DESCRIPCION", Value("Planta Norte")},
                      {"PTA_TIPO", Value("L")},
                      {"PTA_ESTADO", Value("I")}});
    }
    EXPECT_TRUE(auditoria().empty());
}

// ---- deposits

// Maintenance edits at the central installation only; elsewhere the editing buttons are off.
TEST_P(PlantasDepositos, DepositsAreEditedAtTheCentralInstallationOnly) {
    for (const char* unidad : {"C", "S"}) {
        SCOPED_TRACE(unidad);
        s().GLO_Unidad = unidad;
        s().GLO_Modo = "";
        ASSERT_TRUE(abrirEnModo("MFRMGrillaDepositos", [&](lookups::AyudaBusqueda& base) {
            auto& g = static_cast<catalogs::MFRMGrillaDepositos&>(base);
            listar(g);
            for (ui::Button* b : {&g.SCMDAgregar, &g.SCMDModificar, &g.SCMDBorrar})
                EXPECT_EQ(b->isEffectivelyEnabled(), std::string(unidad) == "C") << b->name();
            g.clickControl(g.SCMDSalir);
        }));
    }
}

// With option 76 at "1" the sub-GLN must be a GLN when the box is left; a sub-GLN needs the SENASA
// user and password, whatever the answer to the question.
TEST_P(PlantasDepositos, TheSubGlnIsAGlnAndNeedsTheSenasaCredentials) {
    using F = catalogs::MFRMNovedadesDepositos;
    prueba::opcion(*admin, 1, 76, "1");
    s().GLO_DepositoElegido = 1;
    editar<F>("MFRMNovedadesDepositos", "M", [&](F& e) {
        for (const char* malo : {"123456789012", "12345678901AB", ""}) {
            SCOPED_TRACE(malo);
            e.FTXTSubGLN.setFocus();
            e.FTXTSubGLN.setText(malo);
            host_.expectMessage("Debe ingresar un GLN válido", ui::MsgResult::OK, "Atención");
            e.FTXTSenasaUsuario.setFocus();
            EXPECT_EQ(e.activeControl(), &e.FTXTSubGLN);
        }
        e.FTXTSubGLN.setText("7790001000013");
        e.FTXTSenasaUsuario.setFocus();
        EXPECT_EQ(e.activeControl(), &e.FTXTSenasaUsuario);
        for (ui::MsgResult respuesta : {ui::MsgResult::Yes, ui::MsgResult::No}) {
            host_.expectMessage("DEBE ingresar el usuario y la contraseña", respuesta, "Advertencia");
            e.clickControl(e.SCMDGrabar);
            EXPECT_TRUE(e.isVisible());
            EXPECT_EQ(e.activeControl(), &e.FTXTSenasaUsuario);
        }
        e.clickControl(e.SCMDSalir);
    });
    EXPECT_TRUE(deposito(1)["dep_subglnempresa"].isNull());
}

// The password is stored encrypted with the station's key and reads back with it; the form never
// holds it in clear after a save, no box or audit row shows it, and a save that leaves the box as
// it is keeps the stored value. A station without the key cannot store a new one.
TEST_P(PlantasDepositos, TheSenasaPasswordIsStoredEncryptedWithTheStationsKey) {
    using F = catalogs::MFRMNovedadesDepositos;
    const std::string clave = "Tr1go&Soja";
    const os::SettingsStore almacen(almacen_);
    const business::ClaveSenasa llave = business::CrearClaveSenasa(almacen);
    editar<F>("MFRMNovedadesDepositos", "A", [&](F& e) {
        e.almacen = almacen;
        EXPECT_TRUE(e.FTXTSenasaContrasena.password());
        e.FTXTDescripcion.setText("Depósito Puerto");
        e.FTXTSubGLN.setText("7790001000013");
        e.FTXTSenasaUsuario.setText("puerto");
        e.FTXTSenasaContrasena.setText(clave);
        e.clickControl(e.SCMDGrabar);
        EXPECT_FALSE(e.isVisible());
    });
    EXPECT_EQ(s().GLO_DepositoElegido, 4);
    const std::string guardada = deposito(4)["dep_contraseniasenasa"].toText();
    EXPECT_EQ(guardada.find(clave), std::string::npos);
    EXPECT_EQ(business::DescifrarContraseniaSenasa(llave, guardada), clave);
    EXPECT_EQ(deposito(4)["dep_subglnempresa"].toText() + "|" + deposito(4)["dep_usuariosenasa"].toText(),
              "7790001000013|puerto");
    EXPECT_EQ(auditoria(), Lista{"A|Depósito Puerto(4)|DEPOSITOS"});

    editar<F>("MFRMNovedadesDepositos", "M", [&](F& e) {
        e.almacen = os::SettingsStore(almacen_.parent_path() / "otra.ini");  // a station without the key
        EXPECT_NE(e.FTXTSenasaContrasena.text(), clave);
        EXPECT_NE(e.FTXTSenasaContrasena.text(), guardada);
        e.FTXTDescripcion.setText("Depósito Puerto Nuevo");
        e.clickControl(e.SCMDGrabar);  // the stored password goes back as it is: no key needed
        EXPECT_FALSE(e.isVisible());
    });
    EXPECT_EQ(deposito(4)["dep_contraseniasenasa"].toText(), guardada);
    EXPECT_EQ(deposito(4)["dep_subglnempresa"].toText() + "|" + deposito(4)["dep_usuariosenasa"].toText(),
              "7790001000013|puerto");

    editar<F>("MFRMNovedadesDepositos", "M", [&](F& e) {
        e.almacen = os::SettingsStore(almacen_.parent_path() / "otra.ini");
        e.FTXTSenasaContrasena.setText("otra-clave");
        host_.expectMessage("no tiene la clave", ui::MsgResult::OK, "Advertencia");
        e.clickControl(e.SCMDGrabar);
        EXPECT_TRUE(e.isVisible());
        EXPECT_EQ(e.FTXTSenasaContrasena.text(), "otra-clave");
        e.clickControl(e.SCMDSalir);
    });
    EXPECT_EQ(deposito(4)["DEP_DESCRIPCION"].toText(), "Depósito Puerto Nuevo");
    EXPECT_EQ(deposito(4)["dep_contraseniasenasa"].toText(), guardada);
    for (const auto& m : host_.messages()) {
        EXPECT_EQ(m.box.text.find(clave), std::string::npos);
        EXPECT_EQ(m.box.text.find("otra-clave"), std::string::npos);
    }
    for (const std::string& a : auditoria()) EXPECT_EQ(a.find(clave), std::string::npos);
}

// Deleting passes the code and the installation's UEN; a deposit gone meanwhile closes the form.
TEST_P(PlantasDepositos, ADeletedDepositGoesAndAMissingOneClosesTheForm) {
    using F = catalogs::MFRMNovedadesDepositos;
    s().GLO_DepositoElegido = 2;
    editar<F>("MFRMNovedadesDepositos", "B", [&](F& e) { e.clickControl(e.SCMDGrabar); });
    EXPECT_TRUE(deposito(2).eof());
    host_.expectMessage("No se Puede Leer el Registro Seleccionado", ui::MsgResult::OK, "Advertencia");
    editar<F>("MFRMNovedadesDepositos", "M", [&](F& e) { EXPECT_FALSE(e.isVisible()); });
    EXPECT_EQ(auditoria(), Lista{"B|Depósito Sur(2)|DEPOSITOS"});
}

// A deposit another station deleted after the form read it: the save's box names it, the form stays
// open and nothing is written.
TEST_P(PlantasDepositos, ADepositGoneMeanwhileIsNamedInTheSavesBox) {
    using F = catalogs::MFRMNovedadesDepositos;
    s().GLO_DepositoElegido = 2;
    for (const char* modo : {"M", "B"}) {
        SCOPED_TRACE(modo);
        editar<F>("MFRMNovedadesDepositos", modo, [&](F& e) {
            admin->execute("DELETE FROM DEPOSITOS WHERE DEP_DEPOSITO = 2");
            host_.expectMessage("El depósito 2 no existe.", ui::MsgResult::OK);
            e.clickControl(e.SCMDGrabar);
            EXPECT_TRUE(e.isVisible());
            e.clickControl(e.SCMDSalir);
        });
        prueba::fila(*admin, "DEPOSITOS",
                     {{"DEP_DEPOSITO", Value(i16{2})},
                      {"DEP_DESCRIPCION", Value("Depósito Sur")},
                      {"DEP_UEN", Value(i16{2})}});
    }
    EXPECT_TRUE(auditoria().empty());
}

// The deposit validator: the process UEN's deposit counts; another UEN's only where other UENs'
// deposits are in use, otherwise the lookup opens.
TEST_P(PlantasDepositos, AnotherUensDepositCountsOnlyWhereOtherUensDepositsAreUsed) {
    s().GLO_UenProceso = 1;
    db::RecordSet rs;
    EXPECT_TRUE(business::ValidarDeposito(s(), 1, "V", rs));
    EXPECT_FALSE(business::ValidarDeposito(s(), 9, "L", rs));
    s().GLO_UsaDepositosAjenos = true;
    EXPECT_TRUE(business::ValidarDeposito(s(), 2, "V", rs));
    s().GLO_UsaDepositosAjenos = false;
    host_.onModal("MFRMGrillaDepositos",
                  [](ui::Form& f) { elegir(1)(static_cast<lookups::AyudaBusqueda&>(f)); });
    ASSERT_TRUE(business::ValidarDeposito(s(), 2, "V", rs));
    EXPECT_EQ(rs["DEP_DESCRIPCION"].toText(), "Central");
}

// A new plant or deposit takes the highest code plus one up to 32767, the last one a code holds;
// with that one taken the add is refused, stores nothing and keeps the form open with what was typed.
TEST_P(PlantasDepositos, TheLastCodeIsGivenAndThenTheAddIsRefused) {
    struct Caso {
        const char* nombre;
        bool planta;
        int mayor;            // the highest code stored
        const char* mensaje;  // the refusal, or none
    };
    const Caso casos[] = {
        {"plant 32767", true, 32766, nullptr},
        {"no plant codes left", true, 32767, "No quedan códigos de planta para la UEN."},
        {"deposit 32767", false, 32766, nullptr},
        {"no deposit codes left", false, 32767, "No quedan códigos de depósito."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        admin->execute("DELETE FROM PLANTAS WHERE PTA_CODIGO > 2");
        admin->execute("DELETE FROM DEPOSITOS WHERE DEP_DEPOSITO > 3");
        if (c.planta)
            prueba::fila(*admin, "PLANTAS",
                         {{"PTA_CODIGOUEN", Value(i16{2})},
                          {"PTA_CODIGO", Value(i16(c.mayor))},
                          {"PTA_DESCRIPCION", Value("Última")}});
        else
            prueba::fila(*admin, "DEPOSITOS",
                         {{"DEP_DEPOSITO", Value(i16(c.mayor))}, {"DEP_DESCRIPCION", Value("Último")}});
        if (c.mensaje) host_.expectMessage(c.mensaje, ui::MsgResult::OK);
        bool abierto = true;
        if (c.planta) {
            using F = catalogs::MFRMNovedadesPlantas;
            s().GLO_UenElegida = 2;
            s().GLO_NombreUenElegida = "Norte";
            editar<F>("MFRMNovedadesPlantas", "A", [&](F& e) {
                e.FTXTDescripcionPlanta.setText("Silo Nuevo");
                e.clickControl(e.SCMDGrabar);
                abierto = e.isVisible();
                if (!abierto) return;
                EXPECT_EQ(e.FTXTDescripcionPlanta.text(), "Silo Nuevo");
                e.clickControl(e.SCMDSalir);
            });
        } else {
            using F = catalogs::MFRMNovedadesDepositos;
            editar<F>("MFRMNovedadesDepositos", "A", [&](F& e) {
                e.FTXTDescripcion.setText("Depósito Nuevo");
                e.clickControl(e.SCMDGrabar);
                abierto = e.isVisible();
                if (!abierto) return;
                EXPECT_EQ(e.FTXTDescripcion.text(), "Depósito Nuevo");
                e.clickControl(e.SCMDSalir);
            });
        }
        EXPECT_EQ(abierto, c.mensaje != nullptr);
        const std::string guardados =
            c.planta ? admin
                           ->scalar(
                               "SELECT COUNT(*) FROM PLANTAS WHERE PTA_CODIGOUEN = 2 AND PTA_DESCRIPCION = "
                               "'Silo Nuevo' AND PTA_CODIGO = 32767")
                           .toText()
                     : admin
                           ->scalar(
                               "SELECT COUNT(*) FROM DEPOSITOS WHERE DEP_DESCRIPCION = 'Depósito Nuevo' AND "
                               "DEP_DEPOSITO = 32767")
                           .toText();
        EXPECT_EQ(guardados, c.mensaje ? "0" : "1");
        EXPECT_EQ(admin->scalar(c.planta ? "SELECT COUNT(*) FROM PLANTAS" : "SELECT COUNT(*) FROM DEPOSITOS")
                      .toInt32(),
                  c.mensaje ? 4 : 5);
    }
}

// Two stations adding a plant to one UEN, or a deposit, at once: the second save waits for the first
// (SQLite's write lock; on PostgreSQL the code's numbering lock, held until the first save ends) and
// reads the highest code after it, so each gets its own code.
TEST_P(PlantasDepositos, TwoStationsAddingAtOnceNeverTakeTheSameCode) {
    for (const bool planta : {true, false}) {
        SCOPED_TRACE(planta ? "plant" : "deposit");
        prueba::Estacion luis(base->cs(), "LUIS", "PC-LUIS");
        luis.s->GLO_Subsistema = "Orvanel";
        luis.s->GLO_CodigoUEN = 1;
        luis.s->GLO_Unidad = "C";
        luis.s->GLO_Modo = "A";
        luis.s->GLO_UenElegida = 2;
        luis.s->GLO_NombreUenElegida = "Norte";
        catalogs::MFRMNovedadesPlantas otraPlanta(*luis.s);
        catalogs::MFRMNovedadesDepositos otroDeposito(*luis.s);
        ui::Form& otra = planta ? static_cast<ui::Form&>(otraPlanta) : otroDeposito;
        otra.load();
        otraPlanta.PrimeraActivacion = otroDeposito.PrimeraActivacion = true;
        otra.show();
        (planta ? otraPlanta.FTXTDescripcionPlanta : otroDeposito.FTXTDescripcion).setText("Desde Luis");
        ui::Button& grabar = planta ? otraPlanta.SCMDGrabar : otroDeposito.SCMDGrabar;

        std::optional<prueba::EstacionEnHilo> estacion;
        prueba::CatalogoConPaso catalogo(planta ? "Alta_Plantas" : "Alta_Deposito", [&](db::ProcedureCall&) {
            otraEstacionDentro(estacion, [&] { otra.clickControl(grabar); });
        });
        s().Catalogo = catalogo.get();
        s().GLO_UenElegida = 2;
        s().GLO_NombreUenElegida = "Norte";
        if (planta) {
            using F = catalogs::MFRMNovedadesPlantas;
            editar<F>("MFRMNovedadesPlantas", "A", [&](F& e) {
                e.FTXTDescripcionPlanta.setText("Desde Ana");
                e.clickControl(e.SCMDGrabar);
            });
        } else {
            using F = catalogs::MFRMNovedadesDepositos;
            editar<F>("MFRMNovedadesDepositos", "A", [&](F& e) {
                e.FTXTDescripcion.setText("Desde Ana");
                e.clickControl(e.SCMDGrabar);
            });
        }
        if (estacion) estacion->terminar();
        s().Catalogo = &db::Catalogue::global();
        EXPECT_FALSE(otra.isVisible());
        otra.unload();
        Lista nuevos;
        for (db::RecordSet rs = admin->query(
                 planta ? "SELECT PTA_CODIGO, PTA_DESCRIPCION FROM PLANTAS WHERE PTA_CODIGOUEN = 2 AND "
                          "PTA_DESCRIPCION IN ('Desde Ana', 'Desde Luis') ORDER BY 1"
                        : "SELECT DEP_DEPOSITO, DEP_DESCRIPCION FROM DEPOSITOS WHERE DEP_DESCRIPCION IN "
                          "('Desde Ana', 'Desde Luis') ORDER BY 1");
             !rs.eof(); rs.moveNext())
            nuevos.push_back(rs[0].toText() + " " + rs[1].toText());
        EXPECT_EQ(nuevos,
                  planta ? (Lista{"2 Desde Ana", "3 Desde Luis"}) : (Lista{"4 Desde Ana", "5 Desde Luis"}));
        EXPECT_TRUE(luis.host.failures().empty());
    }
}

TEST(ValidarGLN, ThirteenOrFourteenDigits) {
    for (const char* bueno : {"7790001000013", "77900010000131"})
        EXPECT_TRUE(business::ValidarGLN(bueno)) << bueno;
    for (const char* malo : {"", "779000100001", "779000100001311", "77900010000A3", " 779000100001"})
        EXPECT_FALSE(business::ValidarGLN(malo)) << malo;
}

TEST(ContraseniaSenasa, AnAlteredOrForeignValueNeverDecrypts) {
    const std::filesystem::path dir = prueba::scratchFolder("senasa-clave");
    const os::SettingsStore a(dir / "a.ini"), b(dir / "b.ini");
    EXPECT_FALSE(business::LeerClaveSenasa(a));
    const business::ClaveSenasa ka = business::CrearClaveSenasa(a);
    EXPECT_EQ(business::CrearClaveSenasa(a), ka) << "an existing key is kept";
    EXPECT_EQ(std::filesystem::status(dir / "a.ini").permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    const business::ClaveSenasa kb = business::CrearClaveSenasa(b);
    const std::string c1 = business::CifrarContraseniaSenasa(ka, "clave");
    EXPECT_NE(c1, business::CifrarContraseniaSenasa(ka, "clave")) << "a fresh nonce each time";
    EXPECT_EQ(business::DescifrarContraseniaSenasa(ka, c1), "clave");
    EXPECT_FALSE(business::DescifrarContraseniaSenasa(kb, c1));
    std::string alterada = c1;
    alterada[5] = alterada[5] == 'A' ? 'B' : 'A';
    EXPECT_FALSE(business::DescifrarContraseniaSenasa(ka, alterada));
    EXPECT_FALSE(business::DescifrarContraseniaSenasa(ka, "clave"));
    EXPECT_EQ(business::CifrarContraseniaSenasa(ka, ""), "");
}

ORV_ON_BOTH_ENGINES(PlantasDepositos);

}  // namespace
