// The account edit form's tax tab on both engines: the rows of the company's agent flags, the
// tax-roll pre-load of a new CUIT (its validity window, its fall-backs, where the rolls are read and
// what a roll database that cannot be opened does), and the producers' registry state that locks
// the list and decides the IVA withholding.
#include "platform/db/Connection.h"
#include "tests/accounts/edit/Edicion.h"
#include "tests/support/Engines.h"

#include <atomic>
#include <filesystem>
#include <unistd.h>

namespace {

using namespace ediciontest;
using ui::MsgResult;

constexpr const char* kPregunta = "Se van a instanciar los valores de impuestos";

// The four roll tables as the roll database holds them.
void crearPadrones(db::Connection& c) {
    c.executeScript(
        "CREATE TABLE PADRON_DN7007RET (CUIT VARCHAR(11), GRUPO SMALLINT, FECHAVIGDESDE VARCHAR(8), "
        "FECHAVIGHASTA "
        "VARCHAR(8));"
        "CREATE TABLE PADRON_DN7007PER (CUIT VARCHAR(11), GRUPO SMALLINT, FECHAVIGDESDE VARCHAR(8), "
        "FECHAVIGHASTA "
        "VARCHAR(8));"
        "CREATE TABLE PADRON_DN4212 (CUIT VARCHAR(11), GRUPORET SMALLINT);"
        "CREATE TABLE PADRON_DN93913 (CUIT VARCHAR(11), GRUPOPERC SMALLINT, GRUPORET SMALLINT, FECHAVIGDESDE "
        "VARCHAR(8), FECHAVIGHASTA VARCHAR(8))");
}

void padron(db::Connection& c, const char* tabla, const std::string& cuit, std::int16_t grupo,
            const char* desde, const char* hasta) {
    c.execute(std::string("INSERT INTO ") + tabla +
                  " (CUIT, GRUPO, FECHAVIGDESDE, FECHAVIGHASTA) VALUES (?, ?, ?, ?)",
              {Value(cuit), Value(grupo), Value(desde), Value(hasta)});
}

class Impuestos : public Edicion {
  protected:
    void TearDown() override {
        form_.reset();
        if (padrones_) {
            s().GLO_ConexionADO.reset();
            if (padrones_->engine() == db::Engine::SQLite) {
                std::error_code ec;
                for (const char* sufijo : {"", "-wal", "-shm"})
                    std::filesystem::remove(padrones_->value("path") + sufijo, ec);
            } else {
                db::open(prueba::postgresServer())
                    ->execute("DROP DATABASE IF EXISTS " + padrones_->value("dbname") + " WITH (FORCE)");
            }
        }
        Edicion::TearDown();
    }
    // A roll database of the test's own beside the company's, with its tables.
    std::unique_ptr<db::Connection> baseDePadrones() {
        static std::atomic<int> n{0};
        nombrePadrones_ = "padrones_" + std::to_string(::getpid()) + "_" + std::to_string(++n);
        db::ConnectionString cs = accounts::ConexionPadrones(base->cs(), nombrePadrones_);
        if (cs.engine() == db::Engine::SQLite) cs.set("mode", "rw");
        db::createDatabase(cs);
        padrones_ = cs;
        auto c = db::open(cs);
        crearPadrones(*c);
        return c;
    }
    // A new account whose CUIT is typed with the pre-load accepted.
    MFRMNovedadesCuentas& tipearCuit(const std::string& cuit, int condicionIva = 1) {
        MFRMNovedadesCuentas& f = abrir("A");
        if (!nombrePadrones_.empty()) f.BaseDatosPadrones = nombrePadrones_;
        f.MCBXCondicionIva.setListIndex(condicionIva);
        f.SCMDSalir.setFocus();
        escribirYSalir(f, f.FMSKDnicuit, cuit);
        return f;
    }
    std::optional<db::ConnectionString> padrones_;
    std::string nombrePadrones_;
};
ORV_ON_BOTH_ENGINES(Impuestos);

// The rows of the regimes the company is no agent of are disabled whole; the CABA registration goes
// with either CABA flag, the income-tax situation with the income-tax flag.
TEST_P(Impuestos, TheRowsFollowTheCompanysAgentFlags) {
    agente({"EMP_RETENCIONIVA", "EMP_PBARCIBA939", "EMP_RETENCIONGAN"}, "N");
    MFRMNovedadesCuentas& f = abrir("A");
    for (int i = 0; i < MFRMNovedadesCuentas::CantidadFilasImpuesto; ++i) {
        const bool apagada = i == MFRMNovedadesCuentas::FilaRetencionIVA ||
                             i == MFRMNovedadesCuentas::FilaPercepcionCABA ||
                             i == MFRMNovedadesCuentas::FilaRetencionGanancias;
        MFRMNovedadesCuentas::FilaImpuesto& fila = f.Fila(i);
        for (ui::Control* c :
             {static_cast<ui::Control*>(&fila.etiqueta), static_cast<ui::Control*>(&fila.lista),
              static_cast<ui::Control*>(&fila.porcentaje), static_cast<ui::Control*>(&fila.fecha),
              static_cast<ui::Control*>(&fila.hasta)})
            EXPECT_EQ(c->enabled(), !apagada) << c->name();
    }
    EXPECT_FALSE(f.FTXTInscripcionCABA.enabled());
    EXPECT_FALSE(f.MCBXSituaciongcias.enabled());
    // The income-tax concepts start on the seventh, the rates on the first.
    EXPECT_EQ(f.MCBXRetencionGanancias.listIndex(), 6);
    EXPECT_EQ(f.MCBXRetencionGanancias.list(6), "6 - Concepto 6");
    EXPECT_EQ(f.MCBXPercepcionIIBB.listIndex(), 0);
    EXPECT_EQ(f.FPDTRetencionCABA.text(), "01/01/1900");
}

// A row valid at the general date gives its group; a row that ended the day before counts as none,
// which gives 23 (26 for the perception), or 1 under the IVA conditions 2 and 7; a CUIT absent from
// the DN 42/12 roll gives 1. Each list moved has its label coloured until it is clicked.
TEST_P(Impuestos, TheRollsPreloadTheGroupsOfANewCuit) {
    // The general date is 05/03/2024.
    padron(*admin, "PADRON_DN7007RET", kCuit, 5, "01032024", "31032024");
    padron(*admin, "PADRON_DN7007PER", kCuit, 4, "01032024", "05032024");
    padron(*admin, "PADRON_DN7007RET", kOtroCuit, 5, "01022024", "04032024");
    padron(*admin, "PADRON_DN7007PER", kOtroCuit, 4, "06032024", "31032024");
    admin->execute("INSERT INTO PADRON_DN4212 (CUIT, GRUPORET) VALUES (?, 3)", {Value(kCuit)});
    admin->execute(
        "INSERT INTO PADRON_DN93913 (CUIT, GRUPOPERC, GRUPORET, FECHAVIGDESDE, FECHAVIGHASTA) VALUES (?, 2, "
        "4, "
        "'01012024', '31122024')",
        {Value(kCuit)});
    struct Caso {
        const char* nombre;
        const char* cuit;
        int condicionIva;
        int ret, perc, agrop, percCaba, retCaba;
    } casos[] = {
        {"valid rows", kCuit, 1, 5, 4, 3, 2, 4},
        {"rows out of their window", kOtroCuit, 1, 23, 26, 1, 1, 1},
        {"out of their window, IVA condition 2", kOtroCuit, 2, 1, 1, 1, 1, 1},
        {"out of their window, IVA condition 7", kOtroCuit, 7, 1, 1, 1, 1, 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        host_.expectMessage(kPregunta, MsgResult::Yes, "Atención");
        MFRMNovedadesCuentas& f = tipearCuit(c.cuit, c.condicionIva);
        EXPECT_EQ(f.MCBXRetencionIIBB.listIndex(), c.ret);
        EXPECT_EQ(f.MCBXPercepcionIIBB.listIndex(), c.perc);
        EXPECT_EQ(f.MCBXRetencionIIBBAgrop.listIndex(), c.agrop);
        EXPECT_EQ(f.MCBXPercepcionCABA.listIndex(), c.percCaba);
        EXPECT_EQ(f.MCBXRetencionCABA.listIndex(), c.retCaba);
        const auto& retencion = f.Fila(MFRMNovedadesCuentas::FilaRetencionIIBB).etiqueta;
        EXPECT_EQ(retencion.foreColor(), MFRMNovedadesCuentas::kColorPrecargado);
        EXPECT_NE(f.Fila(MFRMNovedadesCuentas::FilaRetencionIVA).etiqueta.foreColor(),
                  MFRMNovedadesCuentas::kColorPrecargado);
        f.MCBXRetencionIIBB.setFocus();
        f.clickControl(f.MCBXRetencionIIBB);
        f.MCBXRetencionIIBB.setListIndex(2);
        EXPECT_EQ(retencion.foreColor(), ui::colors::Black);
    }
    {
        SCOPED_TRACE("No keeps the lists");
        host_.expectMessage(kPregunta, MsgResult::No, "Atención");
        MFRMNovedadesCuentas& f = tipearCuit(kCuit);
        EXPECT_EQ(f.MCBXRetencionIIBB.listIndex(), 0);
    }
}

// A company that is an agent of no roll regime asks nothing and reads nothing (the rolls are gone:
// a read would fail).
TEST_P(Impuestos, NoRollRegimeNoQuestionNoRead) {
    agente(
        {"EMP_PERCIIBB3895", "EMP_RETENCIONIBR", "EMP_RETIIBBAGROPEC", "EMP_PBARCIBA939", "EMP_RBARCIBA939"},
        "N");
    admin->execute("DROP TABLE PADRON_DN7007RET");
    const size_t antes = host_.messages().size();
    MFRMNovedadesCuentas& f = tipearCuit(kCuit);
    EXPECT_EQ(host_.messages().size(), antes);
    EXPECT_TRUE(f.isVisible());
}

// Option 137 empty reads the company's rolls; "1" reads the roll database beside the company's.
TEST_P(Impuestos, Option137ChoosesTheRollDatabase) {
    padron(*admin, "PADRON_DN7007RET", kCuit, 5, "01032024", "31032024");
    auto rolls = baseDePadrones();
    padron(*rolls, "PADRON_DN7007RET", kCuit, 7, "01032024", "31032024");
    rolls.reset();
    for (auto [opcion, grupo] : {std::pair{"", 5}, std::pair{"1", 7}}) {
        SCOPED_TRACE(std::string("option 137 '") + opcion + "'");
        admin->execute("DELETE FROM PARAMETROSCOMPORTAMIENTO");
        if (*opcion) prueba::opcion(*admin, 1, 137, opcion);
        host_.expectMessage(kPregunta, MsgResult::Yes, "Atención");
        MFRMNovedadesCuentas& f = tipearCuit(kCuit);
        EXPECT_EQ(f.MCBXRetencionIIBB.listIndex(), grupo);
    }
}

// The roll database is the company's engine and settings under another name: SQLite read-only
// beside the company file, PostgreSQL on the same server.
TEST_P(Impuestos, TheRollDatabaseIsTheCompanysUnderItsName) {
    db::ConnectionString empresa = base->cs();
    empresa.set("password", "Secreto-123");
    const db::ConnectionString cs = accounts::ConexionPadrones(empresa);
    EXPECT_EQ(cs.engine(), empresa.engine());
    EXPECT_EQ(cs.value("password"), "Secreto-123");
    if (empresa.engine() == db::Engine::SQLite) {
        const std::filesystem::path archivo(empresa.value("path"));
        EXPECT_EQ(cs.value("path"),
                  (archivo.parent_path() / ("Padrones" + archivo.extension().string())).string());
        EXPECT_EQ(cs.value("mode"), "ro");
    } else {
        EXPECT_EQ(cs.value("dbname"), "Padrones");
        EXPECT_EQ(cs.value("host"), empresa.value("host"));
        EXPECT_EQ(cs.value("port"), empresa.value("port"));
    }
    // Opened read-only on SQLite: nothing is written to the rolls.
    auto rolls = baseDePadrones();
    rolls.reset();
    db::ConnectionString lectura = accounts::ConexionPadrones(base->cs(), nombrePadrones_);
    auto c = db::open(lectura);
    EXPECT_EQ(c->scalar("SELECT COUNT(*) FROM PADRON_DN4212").toInt32(), 0);
    if (empresa.engine() == db::Engine::SQLite) {
        EXPECT_ANY_THROW(c->execute("INSERT INTO PADRON_DN4212 (CUIT, GRUPORET) VALUES ('1', 1)"));
    }
}

// A roll database that cannot be opened says so clearly, never with the password, and the lists stay.
TEST_P(Impuestos, ARollDatabaseThatCannotBeOpened) {
    db::ConnectionString cs = base->cs();
    cs.set("password", "Secreto-123");
    s().GLO_ConexionADO = db::open(cs);
    s().GLO_Pass = "Secreto-123";
    prueba::opcion(*admin, 1, 137, "1");
    host_.expectMessage(kPregunta, MsgResult::Yes, "Atención");
    host_.expectMessage("No se pudo abrir la base de datos de padrones \"Padrones\"", MsgResult::OK,
                        "Atención");
    MFRMNovedadesCuentas& f = tipearCuit(kCuit);
    EXPECT_EQ(f.MCBXRetencionIIBB.listIndex(), 0);
    EXPECT_TRUE(f.isVisible());
    for (const auto& m : host_.messages())
        EXPECT_EQ(m.box.text.find("Secreto-123"), std::string::npos) << m.box.text;
}

// The latest registry state decides: "Suspensión" shows "Estado 2", locks the list and withholds IVA
// on the rate code 2; a company that is no IVA withholding agent keeps the account's code, and saves
// it unchanged.
TEST_P(Impuestos, TheRegistryStateDecidesTheIvaWithholding) {
    auto registro = [&](const char* situacion, db::DateTime generado, db::DateTime actualizado) {
        prueba::fila(*admin, "MAESTROCUENTASRG2300",
                     {{"M23_CUIT", Value(kCuit)},
                      {"M23_CODIGOCATEGORIA", Value(std::int16_t{1})},
                      {"M23_SITUACION", Value(situacion)},
                      {"M23_FECHAGENERACION", Value(generado)},
                      {"M23_FECHAACTUREGISTRO", Value(actualizado)}});
    };
    registro("ACTIVO", db::DateTime::date(2022, 1, 1), db::DateTime::date(2022, 1, 2));
    registro("Suspensión", db::DateTime::date(2023, 5, 1), db::DateTime::date(2023, 5, 2));
    cuentaCompleta(1, 10, kCuit, {{"MAE_REGPRODUCTORES", Value::byte(1)}});
    {
        MFRMNovedadesCuentas& f = abrir("M", 1, 10);
        EXPECT_EQ(f.MCBXRegistroProductores.text(), "Estado 2");
        EXPECT_FALSE(f.MCBXRegistroProductores.enabled());
        EXPECT_EQ(f.MCBXRetencionIVA.itemData(f.MCBXRetencionIVA.listIndex()), 2);
        EXPECT_EQ(f.DatosDelFormulario().MAE_REGPRODUCTORES, 2);
    }
    agente({"EMP_RETENCIONIVA"}, "N");
    MFRMNovedadesCuentas& f = abrir("M", 1, 10);
    EXPECT_FALSE(f.MCBXRetencionIVA.enabled());
    EXPECT_EQ(f.MCBXRetencionIVA.itemData(f.MCBXRetencionIVA.listIndex()), 1);
    f.clickControl(f.SCMDGrabar);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(admin->scalar("SELECT MAE_CODIGORETIVA FROM MAESTROCUENTAS WHERE MAE_CODIGO = 10").toInt32(),
              1);
    EXPECT_EQ(admin->scalar("SELECT MAE_REGPRODUCTORES FROM MAESTROCUENTAS WHERE MAE_CODIGO = 10").toInt32(),
              2);
}

}  // namespace
