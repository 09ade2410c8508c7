/*
 * Checks the account helpers behind the forms: blocked accounts, account changes, combo lists,
 * alerts, tax roll groups and the dictionary's supplier. Most tests store a few rows, call one
 * helper on the session and compare its return value, the control it filled and the box it showed.
 * Alerts are also followed into AUDITORIA, since their return value alone does not tell whether
 * anything was shown. The grid test needs no database and therefore stands outside the Cuentas
 * fixture.
 */
#include "business/CuentasAlertas.h"
#include "forms/ResultadoGrilla.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Lists.h"
#include "platform/ui/TestHost.h"
#include "tests/business/checks/Fixture.h"

namespace {

// Adds to the shared fixture the marks of account 1-500 and a count of audit rows, the two things
// the alert tests work with.
class Cuentas : public checkstest::Chequeos {
  protected:
    // Lets go of two more session connections before the base class releases the main ones. On a
    // skipped test there is no session, hence the check.
    void TearDown() override {
        if (s) {
            s->GLO_ConexionADO.reset();
            s->GLO_ConexionTransaccion.reset();
        }
        Chequeos::TearDown();
    }
    // Marks go to account 500 of UEN 1 only, which leaves 501 free to serve as the account without
    // one.
    void marca(std::int32_t m) {
        con().execute("INSERT INTO MAESTROCUENTASMARCASON VALUES (1, 500, ?)", {db::Value(m)});
    }
    std::int32_t auditorias() { return contar("AUDITORIA"); }
};

// The catalogue grids call it after each search, with as many as seven keys: the grid keeps its
// row and cell, the result set its current row, and nothing is shown.
TEST(PosicionarGrilla, LeavesTheGridAndItsResultAsTheyAre) {
    ui::TestHost host;
    ui::Form f(host, "MFRMGrillaRubros");
    auto& grilla = f.add<ui::Grid>("FSPRGrilla");
    grilla.setMaxCols(3);
    grilla.setMaxRows(20);
    // With 20 rows and 5 visible, row 12 lies outside the first screenful, so an unwanted scroll
    // would show up in topRow.
    grilla.setVisibleRows(5);
    f.show();
    std::vector<db::RecordSet::Row> filas;
    for (int i = 1; i <= 20; ++i) filas.push_back({db::Value(i), db::Value("Rubro " + std::to_string(i))});
    forms::ResultadoRecordSet datos(
        db::RecordSet({{"RUB_CODIGO", db::Type::Int32}, {"RUB_DESCRIPCION", db::Type::Text}}, filas));
    // Grid and result set are both put on row 12, so a move of either one is noticed separately.
    datos.MoverA(12);
    ASSERT_TRUE(grilla.setActiveCell(12, 2));
    const int arriba = grilla.topRow();
    std::vector<business::ClaveGrilla> claves;
    // The columns cycle through 2, 3, 1 and so on: key 1 gives 1 % 3 + 1 = 2 and key 3 gives 1.
    // They stay within the grid's three columns.
    for (int k = 1; k <= 7; ++k) claves.push_back({db::Value(k), k % 3 + 1});
    // Runs once with no keys and once with seven; neither may change anything.
    for (const auto& c : {std::vector<business::ClaveGrilla>{}, claves}) {
        business::PosicionarGrilla(grilla, &datos, c);
        EXPECT_EQ(grilla.activeRow(), 12);
        EXPECT_EQ(grilla.activeCol(), 2);
        EXPECT_EQ(grilla.topRow(), arriba);
        EXPECT_EQ(datos.AbsolutePosition(), 12);
    }
    business::PosicionarGrilla(grilla, nullptr, claves);  // before the grid's first read
    EXPECT_EQ(grilla.activeRow(), 12);
    EXPECT_TRUE(host.messages().empty());
}

TEST_P(Cuentas, ABlockedAccountIsRefused) {
    // The last argument is the blocked flag: 500 is blocked and 501 is not. Only the first query
    // has a box announced.
    cuenta(1, 500, "", 1);
    cuenta(1, 501, "", 0);
    host.expectMessage("La cuenta esta bloqueada.\rConsulte con su supervisor para habilitarla.",
                       ui::MsgResult::OK, "Atención");
    EXPECT_TRUE(business::VerificarCuentaBloqueada(*s, 1, 500));
    EXPECT_FALSE(business::VerificarCuentaBloqueada(*s, 1, 501));
    EXPECT_FALSE(business::VerificarCuentaBloqueada(*s, 1, 999));  // a missing account is not blocked
}

TEST_P(Cuentas, AccountChangeIsSeenOnce) {
    ui::Form form(host, "MFRMPrueba");
    ui::TextBox uen(form, "FPLNUen"), cta(form, "FPLNCuenta");
    uen.setText("1");
    cta.setText("500");
    // The first call finds no earlier pair in the tag, so it counts as a change and stores the
    // current one.
    EXPECT_TRUE(business::DetectarCambioCuenta(uen, &cta));
    // The pair is kept in the UEN box's tag, each text padded to eight characters: "1" takes seven
    // spaces and "500" five. Code that reads or presets the tag has to keep this layout.
    EXPECT_EQ(uen.tag(), "1       /500     ");
    EXPECT_FALSE(business::DetectarCambioCuenta(uen, &cta));
    // Only the account changes here, which shows that either half of the pair is enough.
    cta.setText("501");
    EXPECT_TRUE(business::DetectarCambioCuenta(uen, &cta));
}

TEST_P(Cuentas, AnAccountWithOwnFarms) {
    con().execute(
        "INSERT INTO EXPLOTACIONESCUENTA (EXC_CODIGOUENCTA, EXC_CODIGOMAE, EXC_CODIGOEXP, EXC_DESCRIPCION, "
        "EXC_IMPUTACION) VALUES (1, 500, 4, 'La Loma', '1.1.01')");
    EXPECT_TRUE(business::TieneExplotacionesPropias(*s, 1, 500));
    EXPECT_FALSE(business::TieneExplotacionesPropias(*s, 1, 501));
}

TEST_P(Cuentas, ValueClassesCombo) {
    ui::Form form(host, "MFRMPrueba");
    ui::ComboBox combo(form, "FPCMBClase");
    // With the table empty the helper warns and returns an empty text.
    host.expectMessage("No Hay Clases de Valores Habilitadas", ui::MsgResult::OK, "Advertencia");
    EXPECT_EQ(business::LlenarComboClasesValores(*s, 2, combo, 1), "");
    con().execute(
        "INSERT INTO IECLASESVALORES (CVA_CODIGO, CVA_DENOMINACION) VALUES (1, 'Efectivo'), (2, 'Cheques')");
    // The 2 picks the class by its code, and the name of that class comes back.
    EXPECT_EQ(business::LlenarComboClasesValores(*s, 2, combo, 1), "Cheques");
    // Two classes give three items, so the list holds one entry besides the stored ones.
    EXPECT_EQ(combo.listCount(), 3);
    // A code that matches no class also returns an empty text, but without the warning, because
    // the list is not empty.
    EXPECT_EQ(business::LlenarComboClasesValores(*s, 9, combo, 1), "");
}

TEST_P(Cuentas, MarkAlertsShowTheirNoticeAndWriteTheirAuditRow) {
    // The four alerts share a signature, so each case carries its mark, its function, the notice
    // shown and the text written to the audit.
    struct Caso {
        const char* nombre;
        std::int32_t marca;
        bool (*alerta)(data::Session&, std::string_view, std::int16_t, std::int32_t);
        const char* aviso;
        const char* informacion;
    };
    const Caso casos[] = {
        {"overdue", 4, business::AlertaMorosidad, "Cliente con Elevada Morosidad",
         "Verificar Morosidad Cuenta: 1-500"},
        {"early collection", 12, business::AlertaGestionAnticipada,
         "Cliente - Gestión Anticipada de Cobranza", "Cliente: 1-500 Gestión Anticipada de Cobranza"},
        {"ask for kilos", 11, business::AlertaConsultarCobroKilos, "Consultar al Cliente Cobro con Kilos",
         "Consultar Cliente: 1-500 Cobro con Kilos"},
        {"kilos required", 10, business::AlertaCobroKilosObligado, "Cliente - Cobro con Kilos Obligado",
         "Cliente: 1-500 Cobro con Kilos Obligado"},
    };
    // The account gets the four marks at once, so an alert that looked at the wrong mark could not
    // pass by being the only one stored.
    for (const auto& c : casos) marca(c.marca);
    // Option 123 off: nothing shown, nothing written, whatever the marks.
    for (const auto& c : casos) EXPECT_FALSE(c.alerta(*s, "", 1, 500)) << c.nombre;
    EXPECT_EQ(auditorias(), 0);
    // Switched on only after the silent round, so the same marks are seen with the option off and
    // then on.
    opcion(1, 123, "1");
    for (const auto& c : casos) {
        host.expectMessage(std::string(c.aviso) + "\rConsulte con el Sector de Administración",
                           ui::MsgResult::OK, "Atención");
        EXPECT_TRUE(c.alerta(*s, "", 1, 500)) << c.nombre;
        // Counting by the exact text shows that each alert wrote one row of its own, with the
        // account as UEN-code, such as 1-500.
        EXPECT_EQ(
            con()
                .scalar("SELECT COUNT(*) FROM AUDITORIA WHERE AUD_INFORMACION = ? AND AUD_TABLA = 'General' "
                        "AND AUD_OPERACION = 'I'",
                        {db::Value(c.informacion)})
                .toInt32(),
            1)
            << c.nombre;
        EXPECT_FALSE(c.alerta(*s, "", 1, 501)) << c.nombre;  // an account without the mark
    }
}

TEST_P(Cuentas, ServicesInKilosAlertNeedsThePlantAndTheSwitch) {
    marca(1);
    // The options are used as constructed, with the switch off. The test then adds the conditions
    // one by one.
    business::OpcionesAlertas op;
    EXPECT_TRUE(
        business::AlertaCobroServiciosConKilos(*s, op, "PLANTA", 1, 500));  // switch off: True, silent
    op.AvisoCobroServiciosConKilos = true;
    // Switch on but not at the plant: still true and still silent. The return value is the same in
    // all three calls, so the audit count is what tells them apart.
    EXPECT_TRUE(business::AlertaCobroServiciosConKilos(*s, op, "OFICINA", 1, 500));
    EXPECT_EQ(auditorias(), 0);
    host.expectMessage("El Cliente Permite Cobrar Servicios con Kilos\rInicie la Gestión", ui::MsgResult::OK);
    EXPECT_TRUE(business::AlertaCobroServiciosConKilos(*s, op, "PLANTA", 1, 500));
    EXPECT_EQ(auditorias(), 1);
}

// Copies the list in display order, so that content and order are compared together.
std::vector<std::string> items(const ui::ComboBox& combo) {
    std::vector<std::string> v;
    for (int i = 0; i < combo.listCount(); ++i) v.push_back(combo.list(i));
    return v;
}

TEST_P(Cuentas, ClassifierComboHidesReservedClassifiersFromUnclearedUsers) {
    ui::Form form(host, "MFRMPrueba");
    ui::ComboBox combo(form, "FPCMBClasificador");
    using V = std::vector<std::string>;
    // The list is filled three times on the same combo: with nothing reserved, with a reserved
    // entry, and with a cleared user. Each fill replaces the previous items.
    con().execute("INSERT INTO MAESTROCUENTASCLASIF VALUES (1, 'Productores'), (2, 'Proveedores')");
    business::LlenarComboClasificador(*s, combo);
    EXPECT_EQ(items(combo), (V{"Todos...", "Productores", "Proveedores"}));  // nothing reserved
    con().execute("INSERT INTO MAESTROCUENTASCLASIF VALUES (-1, 'Seguras')");
    business::LlenarComboClasificador(*s, combo);
    EXPECT_EQ(items(combo), (V{"Productores", "Proveedores"}));
    EXPECT_EQ(combo.listIndex(), 0);
    // PRUEBA is the user the fixture logs in with, so this row is what clears the session.
    con().execute(
        "INSERT INTO SEG_USUARIOS (USU_UENUSUARIO, USU_USUARIO, USU_SUPERVISOR, USU_DEFINESEGURIDAD) "
        "VALUES (1, 'PRUEBA', 'S', 'S')");
    business::LlenarComboClasificador(*s, combo);
    // The reserved entry comes before the others, in the order of the codes -1, 1, 2 and not of
    // the names.
    EXPECT_EQ(items(combo), (V{"Todos...", "Seguras", "Productores", "Proveedores"}));
}

TEST_P(Cuentas, MachineOperatorsAndSamplersOfAUen) {
    ui::Form form(host, "MFRMPrueba");
    ui::ComboBox combo(form, "FPCMBMaquinista");
    // The last column separates the roles: '8' are machine operators and '7' samplers. UEN 2 has
    // an operator but no sampler.
    con().execute(
        "INSERT INTO AUTORIZANTESCOMPRA VALUES (1, 'ANA', '8'), (1, 'LUIS', '8'), (1, 'EVA', '7'), "
        "(2, 'OTRO', '8')");
    EXPECT_EQ(business::LlenarComboMaquinistas(*s, 1, "", combo, 0), "");
    // A blank item leads the list. EVA is missing for her role and OTRO for the UEN.
    EXPECT_EQ(items(combo), (std::vector<std::string>{"", "ANA", "LUIS"}));
    // Naming a user who is on the list selects that user, and the name is returned.
    EXPECT_EQ(business::LlenarComboMaquinistas(*s, 1, "LUIS", combo, 1), "LUIS");
    EXPECT_EQ(business::LlenarComboCaladores(*s, 1, "", combo, 1), "");  // no user named: the blank item
    host.expectMessage("No se Definbieron Caladores", ui::MsgResult::OK, "Advertencia");
    // UEN 2 has nobody with '7', so the warning appears. UEN 1 gave the same empty text without
    // one, because it does have a sampler.
    EXPECT_EQ(business::LlenarComboCaladores(*s, 2, "", combo, 1), "");
}

TEST_P(Cuentas, TaxRollGroupsOfACuit) {
    // The rolls hold no validity dates for this reading.
    con().execute("INSERT INTO PADRON_DN7007PER (CUIT, GRUPO) VALUES ('20123456786', 3)");
    // One row here holds both groups, perception 2 and retention 5, whereas the roll above has a
    // single group for perception.
    con().execute("INSERT INTO PADRON_DN93913 (CUIT, GRUPOPERC, GRUPORET) VALUES ('20123456786', 2, 5)");
    business::GruposPadron g;
    business::ObtenerGruposPadron(*s, "20123456786", "DN4212", g);
    EXPECT_EQ(g.DN4212, -1);  // not on the roll
    // Naming one roll leaves the other four fields at 0, so 0 means not asked and -1 means asked
    // but not found.
    EXPECT_EQ(g.DN7007Per + g.DN7007Ret + g.DN93913Per + g.DN93913Ret, 0);
    business::ObtenerGruposPadron(*s, "20123456786", "Todos", g);
    EXPECT_EQ(g.DN7007Per, 3);
    EXPECT_EQ(g.DN7007Ret, -1);
    EXPECT_EQ(g.DN4212, -1);
    EXPECT_EQ(g.DN93913Per, 2);
    EXPECT_EQ(g.DN93913Ret, 5);
}

// The dictionary's supplier: only category 'C' entries that name an account count (a code 0 or an
// entry whose account is gone does not), and the row names that supplier.
TEST_P(Cuentas, TheDictionarySupplierIsTheOneCategoryCEntryOfAnAccount) {
    cuenta(1, 500);
    cuenta(2, 700);
    auto entrada = [&](const char* codigo, std::int16_t uen, std::int32_t cuenta, const char* categoria) {
        con().execute(
            "INSERT INTO DICMAESTROCUENTAS (DMA_CODIGOPROVEEDOR, DMA_CODIGOUENPROV, DMA_CODIGOPROV, "
            "DMA_CATEGORIA) "
            "VALUES (?, ?, ?, ?)",
            {db::Value(codigo), db::Value(uen), db::Value(cuenta), db::Value(categoria)});
    };
    db::RecordSet rs;
    EXPECT_FALSE(business::ObtenerProveedorDiccionario(*s, rs));
    // Even when the answer is false the record set holds a row, so CANTIDAD can be read and is 0.
    EXPECT_EQ(rs["CANTIDAD"].toInt32(), 0);
    entrada("P-1", 1, 0, "C");    // names no account
    entrada("P-2", 9, 99, "C");   // an account that does not exist
    entrada("P-3", 2, 700, "Q");  // another category
    // The three entries each fail one condition, and together they still count as none.
    EXPECT_FALSE(business::ObtenerProveedorDiccionario(*s, rs));
    entrada("P-4", 1, 500, "C");
    ASSERT_TRUE(business::ObtenerProveedorDiccionario(*s, rs));
    // The count is 1 although four entries are stored, so the excluded ones do not reach CANTIDAD
    // either.
    EXPECT_EQ(rs["CANTIDAD"].toInt32(), 1);
    EXPECT_EQ(rs["DMA_CODIGOUENPROV"].toInt32(), 1);
    EXPECT_EQ(rs["DMA_CODIGOPROV"].toInt32(), 500);
    // The name is not part of the dictionary entry; it comes from the account row stored for
    // 1-500.
    EXPECT_EQ(rs["MAE_RAZONSOCIAL"].toText(), "Cuenta 500");
    EXPECT_TRUE(host.messages().empty());
}

ORV_ON_BOTH_ENGINES(Cuentas);

}  // namespace
