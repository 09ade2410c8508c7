/*
 * These tests write process report lines to LST_INFORMEPROCESO through the admin code and read
 * them back with SQL on the fixture's own admin connection. The fixture puts a business
 * connection, a machine name and a fixed date in the session, from which an unattended message
 * takes its key. An insert can also be handed a connection directly; with neither that nor the
 * session's, it shows an error and returns false.
 */
#include "grain/records/CLS_InformeProceso.h"
#include "tests/app/admin/AdminFixture.h"

namespace {

class InformeProcesoTest : public admintest::AdminTest {
  protected:
    void SetUp() override {
        AdminTest::SetUp();
        // A skip raised in the base SetUp ends just that function, so without this check the lines
        // below would still run.
        if (IsSkipped()) return;
        s().GLO_ConexionNegocio = base->open();
        s().GLO_NombrePC = "PC-ADMIN";
        s().GLO_FechaAuxiliar = db::DateTime::date(2026, 12, 20);
    }
    std::vector<std::string> lineas() {
        std::vector<std::string> r;
        // Each row becomes one pipe-joined text with the date as yyyymmdd, so a test compares
        // whole rows in one expectation.
        for (auto rs =
                 admin->query("SELECT LST_SUBSISTEMA, LST_NOMBREPC, LST_FECHA, LST_PROCESO, LST_SECUENCIA, "
                              "LST_DETALLE FROM LST_INFORMEPROCESO ORDER BY LST_PROCESO");
             !rs.eof(); rs.moveNext())
            r.push_back(rs[0].toText() + "|" + rs[1].toText() + "|" + rs[2].toText() + "|" + rs[3].toText() +
                        "|" + rs[4].toText() + "|" + rs[5].toText());
        return r;
    }
};

TEST_P(InformeProcesoTest, UnattendedMessageIsWrittenOnTheBusinessConnection) {
    EXPECT_TRUE(admin::EscribirMensajeDesatendido(s(), "Falta la cotización"));
    EXPECT_EQ(lineas(), std::vector<std::string>{"Cereales|PC-ADMIN|20261220|1|1|Falta la cotización"});
}

TEST_P(InformeProcesoTest, TextsAreCutToTheirWidthsInCharacters) {
    admin::CLS_InformeProceso l(s());
    l.Subsistema = std::string(60, 'S');
    l.NombrePC = "PC";
    l.Fecha = db::DateTime::date(2026, 1, 2);
    l.Proceso = 2;
    l.Secuencia = 3;
    std::string enie = "ñ";
    for (int i = 0; i < 1500; ++i) l.DETALLE += enie;
    data::ConexionADO propia = base->open();
    EXPECT_TRUE(l.Alta_InformeProceso(l, &propia));
    std::string esperado;
    // Each ñ takes two bytes in UTF-8, so 1024 characters are 2048 bytes; a cut counted in bytes
    // would keep 512.
    for (int i = 0; i < 1024; ++i) esperado += enie;
    EXPECT_EQ(lineas(), std::vector<std::string>{std::string(50, 'S') + "|PC|20260102|2|3|" + esperado});
}

TEST_P(InformeProcesoTest, WithoutAnyConnectionTheErrorIsShownAndNothingWritten) {
    s().GLO_ConexionNegocio.reset();
    admin::CLS_InformeProceso l(s());
    host().expectMessage("Error al Intentar Alta InformeProceso - \rFunción Alta_InformeProceso\rError Nº: ",
                         ui::MsgResult::OK, "Atención");
    EXPECT_FALSE(l.Alta_InformeProceso(l));
    EXPECT_TRUE(lineas().empty());
}

TEST_P(InformeProcesoTest, ReadingALineBackFillsThePropertiesOnlyWhenItExists) {
    admin::EscribirMensajeDesatendido(s(), "mensaje");
    admin::CLS_InformeProceso l(s());
    l.DETALLE = "sin tocar";
    // One day off in the key finds no row, and DETALLE must keep its earlier text.
    EXPECT_FALSE(l.Get_InformeProceso("Cereales", "PC-ADMIN", db::DateTime::date(2026, 12, 21), 1, 1));
    EXPECT_EQ(l.DETALLE, "sin tocar");
    EXPECT_TRUE(l.Get_InformeProceso("Cereales", "PC-ADMIN", db::DateTime::date(2026, 12, 20), 1, 1));
    EXPECT_EQ(l.DETALLE, "mensaje");
    EXPECT_EQ(l.Subsistema, "Cereales");
    EXPECT_EQ(l.Fecha, db::DateTime::date(2026, 12, 20));
    EXPECT_EQ(l.Proceso, 1);
}

ORV_ON_BOTH_ENGINES(InformeProcesoTest);

TEST(CLS_Parametros, KeepsWhatIsWrittenAndItsOperationsDoNothing) {
    admin::CLS_Parametros p;
    p.ParametroId = db::Value(std::int32_t{7});
    EXPECT_EQ(p.ParametroId.toInt32(), 7);
    EXPECT_FALSE(p.GetParametros());
    EXPECT_FALSE(p.ModParametros());
}

}  // namespace
