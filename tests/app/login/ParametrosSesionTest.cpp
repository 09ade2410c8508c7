// The session loaders and readers on both engines, over the demo company's data.
#include "app/demo/EmpresaDemo.h"
#include "app/login/ParametrosSesion.h"
#include "business/ValidarControlesGeneral.h"
#include "platform/ui/TestHost.h"
#include "tests/support/Aperturas.h"
#include "tests/support/Empresa.h"
#include "tests/support/Scratch.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Fixture for the database tests: each one starts with the demo company loaded, a session started
// on that base and an empty log. The loaders take their log as a callback, so a test can check the
// exact lines they write as well as the globals they fill.
class Sesion : public prueba::EmpresaTest {
  protected:
    void SetUp() override {
        EmpresaTest::SetUp();
        // A skip raised in the base SetUp only returns from that function, so it has to be checked
        // again here; otherwise the demo data would be loaded for a test that is being skipped.
        if (IsSkipped()) return;
        demo::PoblarEmpresaDemo(*admin, {"x", ""}, prueba::scratchFolder("compartido").string());
        s_ = prueba::sesionIniciada(host_, base->cs());
        s_->GLO_Subsistema = "Orvanel";
        // Each line is copied into a std::string, because the view is only good during the call.
        log_ = [this](std::string_view l) { lineas_.emplace_back(l); };
    }
    void ejecutar(const std::string& sql) { base->open()->execute(sql); }
    // Matches the whole line exactly, including leading and trailing spaces.
    bool registrado(const std::string& linea) const {
        return std::find(lineas_.begin(), lineas_.end(), linea) != lineas_.end();
    }

    ui::TestHost host_;
    // Declared after host_, which it is built on, so it is destroyed before it.
    std::unique_ptr<data::Session> s_;
    std::vector<std::string> lineas_;
    login::Registro log_;
    // Empty settings by default; a test that needs keys replaces it before calling a loader.
    os::ProfileFile ini_ = os::ProfileFile::fromText("");
};

TEST_P(Sesion, GeneralParametersFillTheGlobalsAndTheCompanyLocation) {
    s_->Ini.GLO_UenPlantaDirectos = 7;  // from Sistema.ini: a parameter of 0 keeps it
    ASSERT_TRUE(login::CargarParametrosGrales(*s_, log_));
    EXPECT_EQ(s_->GLO_Unidad, "C");
    EXPECT_EQ(s_->GLO_CodigoUEN, 1);
    EXPECT_TRUE(s_->GLO_ProcesoCentralizado);
    EXPECT_EQ(s_->GLO_CAMPANIAACTIVA, 2026);
    EXPECT_EQ(s_->GLO_Empresa, "Acopios del Sur S.A. (demo)");
    // The trailing space belongs to the expected value.
    EXPECT_EQ(s_->GLO_Domicilio, "Av. San Martín 1250 ");
    EXPECT_EQ(s_->GLO_EnvioEmail, "N");
    EXPECT_EQ(s_->Ini.GLO_UenPlantaDirectos, 7);
    EXPECT_EQ(s_->Ini.GLO_DiasToleranciaConfirmacion, 3);
    EXPECT_EQ(s_->GLO_MiEmpresa.Cuit, "30-71234567-1");
    EXPECT_EQ(s_->GLO_MiEmpresa.CodigoPostal, 2600);
    EXPECT_EQ(s_->GLO_MiEmpresa.PartidoOncca, "General López");
    EXPECT_EQ(s_->GLO_MiEmpresa.CodigoRentasProvincia, "921");
    // A successful load brackets its lines between INI and FIN; a failed one ends in the read
    // error instead.
    EXPECT_EQ(lineas_.front(), "CargarParametrosGrales - INI");
    EXPECT_EQ(lineas_.back(), "CargarParametrosGrales - FIN");
    EXPECT_TRUE(registrado("   Redefine GLO_DiasToleranciaConfirmacion "));
}

TEST_P(Sesion, TheMailServiceIsOnWithAServerNameOfTwoCharacters) {
    // The first value is SQL text pasted into the UPDATE, so the quotes travel with it and NULL
    // stays a keyword. One character ('x') leaves mail at "N", two ('ab') turn it on, and null
    // counts as no server.
    for (auto [valor, esperado] : {std::pair{"'x'", "N"}, {"'ab'", "S"}, {"NULL", "N"}}) {
        ejecutar(std::string("UPDATE PARAMETROSGRALES SET PAR_ENVIOEMAILSERVIDORSMTP = ") + valor);
        ASSERT_TRUE(login::CargarParametrosGrales(*s_, log_));
        EXPECT_EQ(s_->GLO_EnvioEmail, esperado) << valor;
    }
}

TEST_P(Sesion, AMissingRowOrARequiredNullIsAReadError) {
    ejecutar("UPDATE PARAMETROSGRALES SET PAR_CODIGOCUENTAEMPRESA = NULL");
    EXPECT_FALSE(login::CargarParametrosGrales(*s_, log_));
    EXPECT_EQ(lineas_.back(), "CargarParametrosGrales - Error de lectura");
    // The account code is still null from the first UPDATE, so this run meets both a missing row
    // and a required null: two error lines and no FIN. The log is cleared because the whole list
    // is compared.
    ejecutar("DELETE FROM DATOSLISTADOS");
    lineas_.clear();
    EXPECT_FALSE(login::CargarParametrosGrales(*s_, log_));
    EXPECT_EQ(lineas_, (std::vector<std::string>{"CargarParametrosGrales - INI",
                                                 "CargarParametrosGrales - Error de lectura",
                                                 "CargarParametrosGrales - Error de lectura"}));
}

TEST_P(Sesion, ACentralWithDifferentClosingDatesIsWarnedAndGoesOn) {
    // Two closing dates a month apart: the message must give the current accounts date
    // (31/05/2026) first and the accounting date (30/06/2026) second.
    ejecutar(
        "UPDATE PARAMETROSGRALES SET PAR_CIERRECONTABILIDAD = '2026-06-30', PAR_CIERRECTASCTES = "
        "'2026-05-31'");
    host_.expectMessage(
        ui::MsgIcon::Critical,
        "Las Orvanel se encuentran abiertas al 31/05/2026 cuando ya se había efectuado un cierre al "
        "30/06/2026.\rVerifique con el responsable de Orvanel para coordinar las tareas.",
        ui::MsgResult::OK, "Atención");
    // The difference is only a warning, so the load still returns true; the empty queue below
    // proves that the message was really shown.
    EXPECT_TRUE(login::CargarParametrosGrales(*s_, log_));
    EXPECT_EQ(host_.pendingAnswers(), 0u);
}

TEST_P(Sesion, TheUenOwnPlantsReplaceOnlyWhenSet) {
    s_->Ini.GLO_UenPlantaDirectos = 7;
    ejecutar("UPDATE UEN SET UEN_UENPLANTADIRECTOS = 5, PAR_CARGAPARAMERMA = 3 WHERE UEN_CODIGO = 2");
    // UEN 1 goes first, while the 7 is still in place, to show that it survives the load. UEN 2
    // then replaces it with 5, and UEN 9, which has no row, ends in a read error.
    ASSERT_TRUE(login::CargarParametrosUen(*s_, 1, ini_, log_));
    EXPECT_EQ(s_->Ini.GLO_UenPlantaDirectos, 7);
    ASSERT_TRUE(login::CargarParametrosUen(*s_, 2, ini_, log_));
    EXPECT_EQ(s_->Ini.GLO_UenPlantaDirectos, 5);
    EXPECT_EQ(s_->GLO_CARGAPARAMERMA, 3);
    EXPECT_FALSE(login::CargarParametrosUen(*s_, 9, ini_, log_));
    EXPECT_EQ(lineas_.back(), "CargarParametrosUen - Error de lectura");
}

TEST_P(Sesion, Option98LoadsTheServicePlantsOfTheUen) {
    // The keys carry the UEN number as a prefix, so these two serve UEN 2 only. There is no key
    // for GLO_CodigoPlantaServicios, which is why it is expected to stay 0 even with the option
    // on.
    ini_ = os::ProfileFile::fromText(
        "[COBROSERVICIOSCONKILOS]\n2_UenPlantaServicios=4\n2_SiloPlantaCompras=6\n");
    struct Caso {
        const char* opcion;  // nullptr: the UEN has no option 98
        std::int16_t uenServicios, siloCompras;
    };
    for (Caso c : {Caso{nullptr, 0, 0}, Caso{"N", 0, 0}, Caso{"S", 4, 6}}) {
        SCOPED_TRACE(c.opcion ? c.opcion : "none");
        // Removes the option left by the previous case, so that the null case really has none and
        // the later ones have a single value.
        ejecutar("DELETE FROM PARAMETROSCOMPORTAMIENTO WHERE PAR_CODIGO = 98");
        if (c.opcion) prueba::opcion(*admin, 2, 98, c.opcion);
        // Back to zero before each case, so that a value seen afterwards comes from this load and
        // not from an earlier one.
        s_->Ini.GLO_UenPlantaServicios = s_->Ini.GLO_CodigoSiloCompras = 0;
        ASSERT_TRUE(login::CargarParametrosUen(*s_, 2, ini_, log_));
        EXPECT_EQ(s_->Ini.GLO_UenPlantaServicios, c.uenServicios);
        EXPECT_EQ(s_->Ini.GLO_CodigoSiloCompras, c.siloCompras);
        EXPECT_EQ(s_->Ini.GLO_CodigoPlantaServicios, 0);
    }
}

TEST_P(Sesion, SessionDatesByPosition) {
    ASSERT_TRUE(login::CargarFechas(*s_, log_));
    // Asserted, not just expected, because the lines below index the list and would read outside a
    // shorter one.
    ASSERT_EQ(s_->GLO_Fechas.size(), 4u);
    EXPECT_EQ(s_->GLO_Fechas[1].FEH_FECHA.toDate(), db::DateTime::now().dateOnly());
    EXPECT_EQ(s_->GLO_Fechas[1].FEH_SIGUEFECHASERVER.toText(), "S");
    ejecutar("DELETE FROM FECHAS");
    EXPECT_FALSE(login::CargarFechas(*s_, log_));
    // This loader's failure line itself ends in INI, so that ending doesn't mean a load in
    // progress here.
    EXPECT_EQ(lineas_.back(), "Cargar Fechas fallido - INI");
}

// The integrity check: one count off either way fails with its audit row; a null count passes.
struct CasoIntegridad {
    const char* nombre;
    int diferenciaTriggers;  // added to the real count; 99 = null expected
    int diferenciaRec;
    const char* auditoria;  // expected row, "" = passes
    const char* mensaje;    // its first line
};

class Integridad : public Sesion {};

TEST_P(Integridad, ComparesEachCountWithTheExpectedOne) {
    // The difference moves the expected count, not the real one. With 12 triggers in the base, -1
    // stores 11, so the base has one more than expected; +1 stores 13, so it has one less. In the
    // last case the null skips the trigger check and the REC count, off by one, is what fails.
    const CasoIntegridad casos[] = {
        {"AllEqual", 0, 0, "", ""},
        {"OneTriggerMore", -1, 0, "E R R O R :  Faltan Triggers.",
         "Se encontraron problemas en los Triggers del Sistema."},
        {"OneTriggerLess", 1, 0, "E R R O R :  Faltan Triggers.",
         "Se encontraron problemas en los Triggers del Sistema."},
        {"NullTriggersStillChecksTheRest", 99, 1, "E R R O R :  Faltan REC's",
         "Se encontraron problemas en las tablas de RECepcion del Sistema."},
    };
    // Counted once, before the loop: the cases only change rows, so the number of objects stays
    // the same throughout.
    const login::CantidadesObjetos n = login::ContarObjetosBase(*s_, *s_->GLO_ConexionADO);
    for (const CasoIntegridad& c : casos) {
        base->open()->execute(
            "UPDATE CONFIGURACIONBASEDATOS SET ESI_CANTIDADTRIGGER = ?, ESI_CANTIDADINTE = ?, "
            "ESI_CANTIDADREC = ?, "
            "ESI_CANTIDADTRA = ?",
            {c.diferenciaTriggers == 99 ? db::Value() : db::Value(n.triggers + c.diferenciaTriggers),
             db::Value(n.inte), db::Value(n.rec + c.diferenciaRec), db::Value(n.tra)});
        // Emptied for each case, so that the single row expected below can only come from this
        // check.
        base->open()->execute("DELETE FROM AUDITORIA");
        const bool pasa = *c.auditoria == '\0';
        if (!pasa)
            host_.expectMessage(ui::MsgIcon::Critical,
                                std::string(c.mensaje) + "\rAvise URGENTE al administrador del sistema",
                                ui::MsgResult::OK, "Atención");
        EXPECT_EQ(login::VerificarIntegridadSistema(*s_, log_), pasa) << c.nombre;
        db::RecordSet rs =
            base->open()->query("SELECT AUD_USUARIO, AUD_INFORMACION, AUD_OPERACION FROM AUDITORIA");
        if (pasa) {
            EXPECT_EQ(rs.recordCount(), 0) << c.nombre;
        } else {
            ASSERT_EQ(rs.recordCount(), 1) << c.nombre;
            EXPECT_EQ(rs["AUD_USUARIO"].toText(), "logon");
            EXPECT_EQ(rs["AUD_INFORMACION"].toText(), c.auditoria) << c.nombre;
        }
    }
    EXPECT_EQ(host_.pendingAnswers(), 0u);
}

TEST_P(Sesion, TheTerminalHeadComesFromItsSettingsOrTheGeneralHead) {
    s_->GLO_NombrePC = "PUESTO1";
    s_->GLO_CodigoCabezal = 1;
    ASSERT_TRUE(login::InicializarParametrosTerminal(*s_, log_));
    EXPECT_EQ(s_->GLO_CbzTipoOperacion, "M");  // the general head's own mode
    ejecutar(
        "INSERT INTO PARAMETROSTERMINAL (PTE_TERMINAL, PTE_MODOCABEZALDEFAULT, PTE_CODIGOCABEZAL) VALUES "
        "('PUESTO1', 'A', 4)");
    ASSERT_TRUE(login::InicializarParametrosTerminal(*s_, log_));
    EXPECT_EQ(s_->GLO_CbzTipoOperacion, "A");
    EXPECT_EQ(s_->GLO_CodigoCabezal, 4);
    ejecutar("UPDATE PARAMETROSTERMINAL SET PTE_MODOCABEZALDEFAULT = 'F'");
    // The previous load left head 4 here. With mode 'F' the row's head is ignored: the session
    // keeps head 1 and takes that head's own mode, "M".
    s_->GLO_CodigoCabezal = 1;
    ASSERT_TRUE(login::InicializarParametrosTerminal(*s_, log_));
    EXPECT_EQ(s_->GLO_CbzTipoOperacion, "M");
    EXPECT_EQ(s_->GLO_CodigoCabezal, 1);
    // This terminal has no settings row, so the load falls back on the session's head, and 9 can't
    // be read.
    s_->GLO_NombrePC = "OTRO";
    s_->GLO_CodigoCabezal = 9;
    host_.expectMessage(ui::MsgIcon::Critical, "No se Puede Leer el Registro de Cabezales Seleccionado",
                        ui::MsgResult::OK, "Advertencia");
    EXPECT_FALSE(login::InicializarParametrosTerminal(*s_, log_));
}

TEST_P(Sesion, TheZipPrefixReadersNeverFail) {
    EXPECT_EQ(login::ObtenerAbreviaturaZip(*s_), "DEM");
    EXPECT_EQ(login::ObtenerSiguienteSecuenciaZip(*s_), 1);
    // With no parameters row the readers give an empty prefix and sequence 0 instead of an error.
    ejecutar("DELETE FROM PARAMETROSGRALES");
    EXPECT_EQ(login::ObtenerAbreviaturaZip(*s_), "");
    EXPECT_EQ(login::ObtenerSiguienteSecuenciaZip(*s_), 0);
}

TEST_P(Sesion, ValidarCuentaChecksExistenceExclusionsAndTheLookup) {
    // This UEN and user must match the exclusion row inserted further down, or it would not apply.
    s_->GLO_CodigoUEN = 1;
    s_->GLO_Usuario = "JUAN";
    db::RecordSet rs;
    EXPECT_TRUE(business::ValidarCuenta(*s_, 1, 1001, "L", "C", rs));
    EXPECT_EQ(rs["MAE_RAZONSOCIAL"].toText(), "Agropecuaria Los Aromos S.R.L.");
    // In mode "L" a missing account is refused silently; the empty message list confirms it.
    EXPECT_FALSE(business::ValidarCuenta(*s_, 1, 4242, "L", "C", rs));
    EXPECT_TRUE(host_.messages().empty());

    // Mode "V": the lookup opens on the typed UEN; its choice is the account.
    std::int16_t uenLookup = -1;
    {
        // Stands in for the lookup form while in scope. The choice comes back through two session
        // globals, and here it changes both UEN and account: 1/4242 is typed, 2/2001 is chosen.
        prueba::AperturaSustituta grilla("MFRMGrillaMaestroCuentas", [&](forms::Apertura& a) {
            uenLookup = a.propiedad("FPLIUen").toInt16();
            a.sesion.GLO_UenElegida = 2;
            a.sesion.GLO_CodigoElegido = 2001;
        });
        EXPECT_TRUE(business::ValidarCuenta(*s_, 1, 4242, "V", "C", rs));
    }
    EXPECT_EQ(uenLookup, 1);
    EXPECT_EQ(rs["MAE_CODIGO"].toInt32(), 2001);
    // A lookup closed without choosing. The globals were set to 2/2001 by the earlier one, and
    // that old choice must not be taken as the new answer.
    prueba::AperturaSustituta nada("MFRMGrillaMaestroCuentas", [](forms::Apertura&) {});
    host_.expectMessage("La Cuenta Seleccionada No Existe", ui::MsgResult::OK, "Advertencia");
    EXPECT_FALSE(business::ValidarCuenta(*s_, 1, 4242, "V", "C", rs));

    // An exclusion of the user for this account and operation.
    ejecutar(
        "INSERT INTO SEG_USUARIOSRESTRICCIONES (SUC_UENUSUARIO, SUC_USUARIO, SUC_TIPOENTIDAD, "
        "SUC_CAMPO1ENTIDAD, "
        "SUC_CAMPO2ENTIDAD, SUC_OPERACION, SUC_INCLUYEEXCLUYE) VALUES (1, 'JUAN', '1', '1', '1002', 'A', "
        "'E')");
    host_.expectMessage("Usted No está Autorizado a Trabajar con\rCuentas de la Uen Seleccionada",
                        ui::MsgResult::OK, "Advertencia");
    // The exclusion is per operation: "A" is refused, with a message even in mode "L", while "C"
    // on the same account passes.
    EXPECT_FALSE(business::ValidarCuenta(*s_, 1, 1002, "L", "A", rs));
    EXPECT_TRUE(business::ValidarCuenta(*s_, 1, 1002, "L", "C", rs));

    // A blocked account is refused only when adding outside mode "L".
    ejecutar("UPDATE MAESTROCUENTAS SET MAE_DESHABILITADO = 1 WHERE MAE_CODIGOUEN = 1 AND MAE_CODIGO = 1001");
    EXPECT_TRUE(business::ValidarCuenta(*s_, 1, 1001, "L", "A", rs));
    host_.expectMessage("La cuenta esta bloqueada.", ui::MsgResult::OK);
    EXPECT_FALSE(business::ValidarCuenta(*s_, 1, 1001, "V", "A", rs));
    EXPECT_EQ(host_.pendingAnswers(), 0u);
}

TEST_P(Sesion, CompanyLevelAndMarkReaders) {
    db::RecordSet rs;
    EXPECT_TRUE(business::LeerEmpresa(*s_, "", "L", "", rs));
    EXPECT_TRUE(business::LeerParametrosLiquidacion(*s_, 1, "L", "", rs));
    // Mode decides what a missing row means in these readers: "L" returns false, "V" returns true.
    // A true result in "V" is therefore no proof that a row was found; LeerEmpresa behaves the
    // same way at the end.
    EXPECT_FALSE(business::LeerParametrosFletes(*s_, 2, "L", "", rs));
    EXPECT_TRUE(business::LeerParametrosFletes(*s_, 2, "V", "", rs));
    // The level depends on the subsystem too: the same user has 9 in one and 0 in another.
    EXPECT_EQ(business::ObtenerNivelAutorizado(*s_, 1, "SUPERVISOR", "Orvanel"), 9);
    EXPECT_EQ(business::ObtenerNivelAutorizado(*s_, 1, "SUPERVISOR", "Otro"), 0);
    ejecutar(
        "INSERT INTO MAESTROCUENTASMARCASON (MCM_CODIGOUEN, MCM_CODIGOMAE, MCM_MARCA) VALUES (1, 1001, 6)");
    EXPECT_TRUE(business::TieneMarcaCuenta(*s_, 1, 1001, 6));
    EXPECT_FALSE(business::TieneMarcaCuenta(*s_, 1, 1001, 5));
    ejecutar("DELETE FROM IEEMPRESA");
    EXPECT_FALSE(business::LeerEmpresa(*s_, "", "L", "", rs));
    EXPECT_TRUE(business::LeerEmpresa(*s_, "", "V", "", rs));
}

ORV_ON_BOTH_ENGINES(Sesion);
// Integridad needs its own line although it derives from Sesion: TEST_P bodies run only for suites
// that are instantiated by name.
ORV_ON_BOTH_ENGINES(Integridad);

// A plain TEST, since the function needs neither session nor database. Neither letter decides
// alone: RP gives "E" but RT gives "T", and PP gives "E" but DP gives "D". An unknown code gives
// an empty class.
TEST(ClaseRemito, ByCode) {
    for (auto [codigo, clase] : {std::pair{"RP", "E"},
                                 {"PP", "E"},
                                 {"RN", "E"},
                                 {"DC", "D"},
                                 {"DP", "D"},
                                 {"DN", "D"},
                                 {"RT", "T"},
                                 {"CG", "C"},
                                 {"SI", "I"},
                                 {"XX", ""}})
        EXPECT_EQ(business::ObtenerClaseRemito(codigo), clase) << codigo;
}

}  // namespace
