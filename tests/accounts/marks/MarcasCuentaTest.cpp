// The marks of an account headless on both engines, opened as the account browse's pop-up opens it
// (the form registry, the account in the header controls): the grid against the stored rows, one
// transaction with its audit row, and a failed save that keeps the user's ticks.
#include "accounts/marks/MFRMMaestroCuentasMarcas.h"
#include "tests/accounts/Catalogos.h"

#include <functional>
#include <set>

namespace {

using accounts::MFRMMaestroCuentasMarcas;
using db::Value;
using ui::MsgResult;

class Marcas : public cuentastest::Catalogos {
  protected:
    void SetUp() override {
        Catalogos::SetUp();
        if (IsSkipped()) return;
        cuenta(1, 45, "Agro Norte S.A.");
        admin->execute(
            "INSERT INTO MAESTROCUENTASMARCAS (MCM_MARCA, MCM_DESCRIPCION) VALUES (6, 'Cobro con kilos'), "
            "(1, 'Morosa'), (5, 'Gestión anticipada'), (2, 'Envía resumen')");
    }
    void marcar(std::int32_t marca, std::int16_t uen = 1, std::int32_t codigo = 45) {
        admin->execute(
            "INSERT INTO MAESTROCUENTASMARCASON (MCM_CODIGOUEN, MCM_CODIGOMAE, MCM_MARCA) VALUES (?, ?, ?)",
            {Value(uen), Value(codigo), Value(marca)});
    }
    std::set<std::int32_t> guardadas() {
        std::set<std::int32_t> out;
        for (db::RecordSet rs = admin->query("SELECT MCM_MARCA FROM MAESTROCUENTASMARCASON WHERE "
                                             "MCM_CODIGOUEN = 1 AND MCM_CODIGOMAE = 45");
             !rs.eof(); rs.moveNext())
            out.insert(rs[0].toInt32());
        return out;
    }
    // Opened by name as the browse's "Marcas" item does; `script` drives it.
    void abrir(std::function<void(MFRMMaestroCuentasMarcas&)> script) {
        host_.onModal("MFRMMaestroCuentasMarcas",
                      [script](ui::Form& f) { script(static_cast<MFRMMaestroCuentasMarcas&>(f)); });
        s().GLO_Modo = "";
        forms::Apertura a{s(), "MFRMMaestroCuentasMarcas"};
        a.propiedades = {{"PrimeraActivacion", Value(true)},
                         {"FPLIUen", Value(std::int16_t{1})},
                         {"FPLICodigoCuenta", Value(std::int32_t{45})},
                         {"FTXTNombre", Value("Agro Norte S.A.")}};
        ASSERT_TRUE(forms::AbrirFormulario(a));
    }
    // Ticks the rows of the marks given, leaving the others as they are.
    static void tildar(MFRMMaestroCuentasMarcas& f, const std::set<std::string>& marcas) {
        ui::Grid& g = f.FSPRMaestroCuentasMarcas;
        for (int r = 1; r <= g.maxRows(); ++r)
            if (marcas.count(g.text(r, MFRMMaestroCuentasMarcas::ColMarca)))
                g.userClickCell(r, MFRMMaestroCuentasMarcas::ColSiNo);
    }
    static std::vector<std::string> ticks(const MFRMMaestroCuentasMarcas& f) {
        std::vector<std::string> out;
        const ui::Grid& g = f.FSPRMaestroCuentasMarcas;
        for (int r = 1; r <= g.maxRows(); ++r)
            out.push_back(g.text(r, MFRMMaestroCuentasMarcas::ColMarca) + "=" +
                          g.value(r, MFRMMaestroCuentasMarcas::ColSiNo));
        return out;
    }
};
ORV_ON_BOTH_ENGINES(Marcas);

TEST_P(Marcas, CheckingTwoMarksStoresTwoRowsAndOneAuditRow) {
    abrir([&](MFRMMaestroCuentasMarcas& f) {
        EXPECT_EQ(f.FTXTNombre.text(), "Agro Norte S.A.");
        EXPECT_EQ(ticks(f), (std::vector<std::string>{"1=0", "2=0", "5=0", "6=0"}));
        tildar(f, {"2", "5"});
        f.clickControl(f.SCMDGrabar);
        EXPECT_FALSE(f.isVisible());
    });
    EXPECT_EQ(guardadas(), (std::set<std::int32_t>{2, 5}));
    EXPECT_EQ(auditoria("MCMARCAS"), (std::vector<std::string>{"|1-45/FalseTrueTrueFalse"}));
}

TEST_P(Marcas, SavingWithoutAChangeWritesTheAuditRowOnly) {
    marcar(6);
    abrir([&](MFRMMaestroCuentasMarcas& f) {
        EXPECT_EQ(ticks(f), (std::vector<std::string>{"1=0", "2=0", "5=0", "6=1"}));
        // Unticking and ticking again before saving is no change.
        tildar(f, {"6"});
        tildar(f, {"6"});
        f.clickControl(f.SCMDGrabar);
    });
    EXPECT_EQ(guardadas(), (std::set<std::int32_t>{6}));
    EXPECT_EQ(auditoria("MCMARCAS"), (std::vector<std::string>{"|1-45/FalseFalseFalseTrue"}));
}

// The grid is compared with what is stored when saving: a mark another station added meanwhile and
// that this grid shows unticked goes, and only the unticked row of this account is removed.
TEST_P(Marcas, TheStoredRowsAreComparedWithTheGridAtSaveTime) {
    marcar(1);
    marcar(1, 1, 46);
    abrir([&](MFRMMaestroCuentasMarcas& f) {
        marcar(5);
        tildar(f, {"1"});
        f.clickControl(f.SCMDGrabar);
    });
    EXPECT_TRUE(guardadas().empty());
    EXPECT_EQ(contar("SELECT COUNT(*) FROM MAESTROCUENTASMARCASON WHERE MCM_CODIGOMAE = 46"), 1);
}

TEST_P(Marcas, AFailureOnTheThirdOfFourChangesStoresNoneAndKeepsTheTicks) {
    marcar(1);
    marcar(2);
    // Two removals, then two additions: the first addition is the third change.
    fallaProcedimiento("Alta_MaestroCuentasMarcasON", 1);
    abrir([&](MFRMMaestroCuentasMarcas& f) {
        tildar(f, {"1", "2", "5", "6"});
        host_.expectMessage("Ha Ocurrido un Error al Intentar Grabar en:  Alta_MaestroCuentasMarcasON",
                            MsgResult::OK);
        f.clickControl(f.SCMDGrabar);
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(ticks(f), (std::vector<std::string>{"1=0", "2=0", "5=1", "6=1"}));
        EXPECT_FALSE(s().GLO_Respuesta.toBoolOr(true));
        f.clickControl(f.SCMDSalir);
    });
    EXPECT_EQ(guardadas(), (std::set<std::int32_t>{1, 2}));
    EXPECT_TRUE(auditoria("MCMARCAS").empty());
    EXPECT_EQ(s().GLO_CodigoElegido, 0);
}

TEST_P(Marcas, AnEmptyCatalogueSaysSoAndCloses) {
    admin->execute("DELETE FROM MAESTROCUENTASMARCAS");
    host_.expectMessage(ui::MsgIcon::Critical, "No se encontraron las Marcas de las Cuentas en General",
                        MsgResult::OK, "Atención");
    abrir([&](MFRMMaestroCuentasMarcas& f) { EXPECT_FALSE(f.isVisible()); });
}

}  // namespace
