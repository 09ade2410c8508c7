// Audit rows on both engines: every writer fills the ten values, a rolled-back save keeps none,
// and the viewer's reader filters as the audit viewer asks.
#include "data/Auditoria.h"
#include "data/Grabacion.h"
#include "platform/ui/TestHost.h"
#include "tests/support/Empresa.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

// Writes audit rows through a session and checks what the AUDITORIA table then holds, including
// after rollbacks and refused calls. Rows go in either through a plain writer call or through a
// stored procedure run by the save protocol, and filas() reads them back on a connection opened
// for that read, not the one that wrote. The session also needs GLO_ConexionNegocio, which SetUp
// opens separately because one group of writers depends on it. Messages a call is due to show are
// registered on host_ before that call.
class Auditoria : public prueba::EmpresaTest {
  protected:
    void SetUp() override {
        EmpresaTest::SetUp();
        // A skip raised in the base SetUp returns only from that function, so without this check
        // the lines below would still run for a skipped test.
        if (IsSkipped()) return;
        s_ = prueba::sesionIniciada(host_, base->cs());
        s_->GLO_ConexionNegocio = base->open();
    }
    void TearDown() override {
        // Released here because members are otherwise destroyed only after TearDown, when the base
        // class has already done its own cleanup.
        s_.reset();
        EmpresaTest::TearDown();
    }

    // A complete row in which only the text and the operation vary; tests change further fields on
    // their copy. The date carries no time of day.
    data::DatosAuditoria fila(std::string informacion, std::string operacion = "I") {
        data::DatosAuditoria f;
        f.Uen = 3;
        f.Usuario = "JUAN";
        f.Informacion = std::move(informacion);
        f.Fecha = db::DateTime::date(2026, 3, 5);
        f.Tabla = "General";
        f.Operacion = std::move(operacion);
        f.Subsistema = "Orvanel";
        f.SucursalAsiento = 2;
        f.NumeroAsiento = 77;
        return f;
    }
    db::RecordSet filas() {
        return base->open()->query("SELECT * FROM AUDITORIA ORDER BY AUD_FECHA, AUD_INFORMACION");
    }

    // Declared before s_, so it is destroyed after the session that was started with it.
    ui::TestHost host_;
    std::unique_ptr<data::Session> s_;
};

// Seconds since midnight: the row's time of day is the moment of the write.
int segundosDelDia(const db::DateTime& d) {
    // For example, 13:05:10 gives 46800 + 300 + 10 = 47110.
    return d.hour * 3600 + d.minute * 60 + d.second;
}

TEST_P(Auditoria, TheWriteConnectionWriterStoresTheTenValuesOnTheSessionDate) {
    // The two clock readings bracket the write, so the stored time can be checked without knowing
    // it exactly.
    const db::DateTime antes = db::DateTime::now();
    ASSERT_TRUE(data::GrabarAuditoria(*s_, fila("Ingreso de JUAN al módulo Orvanel")));
    const db::DateTime despues = db::DateTime::now();
    db::RecordSet rs = filas();
    ASSERT_EQ(rs.recordCount(), 1);
    EXPECT_EQ(rs["AUD_UEN"].toInt32(), 3);
    EXPECT_EQ(rs["AUD_USUARIO"].toText(), "JUAN");
    EXPECT_EQ(rs["AUD_INFORMACION"].toText(), "Ingreso de JUAN al módulo Orvanel");
    // The day comes from the row passed in, while the time of day, checked below, comes from the
    // clock; hence the two separate comparisons.
    EXPECT_EQ(rs["AUD_FECHA"].toDate().dateOnly(), db::DateTime::date(2026, 3, 5));
    EXPECT_EQ(rs["AUD_TABLA"].toText(), "General");
    EXPECT_EQ(rs["AUD_OPERACION"].toText(), "I");
    EXPECT_EQ(rs["AUD_SUBSISTEMA"].toText(), "Orvanel");
    EXPECT_EQ(rs["AUD_SUCURSAL"].toInt32(), 2);
    EXPECT_EQ(rs["AUD_ASIENTO"].toInt32(), 77);
    // Independent of AUD_OPERACION: the row was written with operation "I" and this column still
    // holds "A".
    EXPECT_EQ(rs["TRA_OPERACION"].toText(), "A");
    // Seconds restart at midnight: a reading of 86399 before and 0 after would leave no value able
    // to satisfy both bounds.
    if (antes.dateOnly() == despues.dateOnly()) {  // not across midnight
        EXPECT_GE(segundosDelDia(rs["AUD_FECHA"].toDate()), segundosDelDia(antes));
        EXPECT_LE(segundosDelDia(rs["AUD_FECHA"].toDate()), segundosDelDia(despues));
    }
}

TEST_P(Auditoria, ARolledBackSaveLeavesNoRow) {
    {
        data::TransaccionGrabacion grabacion(*s_);
        ASSERT_TRUE(data::GrabarAuditoria(*s_, fila("Carga: 7", "A")));
        grabacion.RollbackTrans();
    }
    // The same rule for the other writer, whose transaction is begun and rolled back explicitly on
    // GLO_ConexionTransaccion. The single count at the end covers both rollbacks.
    s_->GLO_SQLADO.BeginTransaccion(s_->GLO_ConexionTransaccion);
    ASSERT_TRUE(data::GrabarAuditoria_SQLADO(*s_, fila("Carga: 8", "A")));
    s_->GLO_SQLADO.RollbackTransaccion(s_->GLO_ConexionTransaccion);
    EXPECT_EQ(filas().recordCount(), 0);
}

// "{? = call Nove_Auditoria (?,?,?,?,?,?,?)}" through the save protocol, inside a save.
bool noveAuditoria(data::Session& s, const char* alta, const char* operacion,
                   const std::string& informacion) {
    // Graba_conexion is dereferenced here, so callers open a TransaccionGrabacion first. Numbers 1
    // to 7 below are the arguments in parentheses; the leading marker, for the return value, takes
    // none of them.
    s.ElQuery = data::rdoQuery(*s.Graba_conexion, "{? = call Nove_Auditoria (?,?,?,?,?,?,?)}");
    s.ElQuery(1).Value = alta;
    s.ElQuery(2).Value = operacion;
    s.ElQuery(3).Value = std::int16_t{2};
    s.ElQuery(4).Value = "ANA";
    s.ElQuery(5).Value = informacion;
    s.ElQuery(6).Value = "Cotizacion de Monedas";
    s.ElQuery(7).Value = "Caja y Contabilidad";
    return data::Grabar(s, s.ParametrosSalida);
}

TEST_P(Auditoria, NoveAuditoriaWritesTheSameRowInsideTheCallersSave) {
    {
        data::TransaccionGrabacion grabacion(*s_);
        ASSERT_TRUE(noveAuditoria(*s_, "A", "B", "-0112202431122024-2"));
        grabacion.RollbackTrans();
    }
    EXPECT_EQ(filas().recordCount(), 0);

    // The first save lives in its own block, so it is over before this one begins.
    data::TransaccionGrabacion grabacion(*s_);
    // Cut to the column's 50 characters, never inside a character.
    ASSERT_TRUE(noveAuditoria(*s_, "A", "M", std::string(49, 'x') + "ñandú"));
    ASSERT_TRUE(grabacion.CommitTrans());
    db::RecordSet rs = filas();
    ASSERT_EQ(rs.recordCount(), 1);
    EXPECT_EQ(rs["AUD_UEN"].toInt32(), 2);
    EXPECT_EQ(rs["AUD_USUARIO"].toText(), "ANA");
    // 49 letters plus "ñ" make 50 characters but 51 bytes in UTF-8; a cut at 50 bytes would split
    // the "ñ".
    EXPECT_EQ(rs["AUD_INFORMACION"].toText(), std::string(49, 'x') + "ñ");
    EXPECT_EQ(rs["AUD_TABLA"].toText(), "Cotizacion de Monedas");
    EXPECT_EQ(rs["AUD_OPERACION"].toText(), "M");
    EXPECT_EQ(rs["AUD_SUBSISTEMA"].toText(), "Caja y Contabilidad");
    EXPECT_EQ(rs["TRA_OPERACION"].toText(), "A");
    // The call passes no date, so the row is expected to carry the current day.
    EXPECT_EQ(rs["AUD_FECHA"].toDate().dateOnly(), db::DateTime::now().dateOnly());
}

// Both procedures called as the postings call them, with missing numbers and every text longer than
// its column: the numbers are stored as 0, the texts cut to the column.
TEST_P(Auditoria, TheProceduresStoreMissingNumbersAsZeroAndCutEachTextToItsColumn) {
    // Each text exceeds its column (25 over 20, 60 over 50, 35 over 30, 25 over 20) and repeats
    // its own letter, so a value stored in the wrong column shows up too.
    const std::string usuario(25, 'u'), informacion(60, 'i'), tabla(35, 't'), subsistema(25, 's');
    struct Caso {
        const char* sql;
        std::vector<db::Value> valores;
        int sucursal;
    };
    // An empty db::Value is a missing number. The first two calls differ only in the branch,
    // missing and then 4; the third procedure has no branch argument, so 0 is expected. "IX" must
    // come back as "I" and "AX" as "A".
    const Caso casos[] = {
        {"{? = call Alta_Auditoria_NUE(?,?,?,?,?,?,?,?,?,?)}",
         {db::Value(), db::Value(usuario), db::Value(informacion), db::Value("20260305"), db::Value(tabla),
          db::Value("IX"), db::Value(subsistema), db::Value(), db::Value(), db::Value("AX")},
         0},
        {"{? = call Alta_Auditoria_NUE(?,?,?,?,?,?,?,?,?,?)}",
         {db::Value(), db::Value(usuario), db::Value(informacion), db::Value("20260305"), db::Value(tabla),
          db::Value("IX"), db::Value(subsistema), db::Value(std::int16_t{4}), db::Value(), db::Value("AX")},
         4},
        {"{? = call Nove_Auditoria (?,?,?,?,?,?,?)}",
         {db::Value("A"), db::Value("IX"), db::Value(), db::Value(usuario), db::Value(informacion),
          db::Value(tabla), db::Value(subsistema)},
         0},
    };
    for (const Caso& c : casos) {
        // Each case must find exactly one row, so the previous one is cleared before the new save
        // begins.
        base->open()->execute("DELETE FROM AUDITORIA");
        data::TransaccionGrabacion grabacion(*s_);
        s_->ElQuery = data::rdoQuery(*s_->Graba_conexion, c.sql);
        // The vector counts from 0 and the query's parameters from 1: valores[0] goes to parameter
        // 1.
        for (std::size_t i = 0; i < c.valores.size(); ++i)
            s_->ElQuery(static_cast<int>(i + 1)).Value = c.valores[i];
        ASSERT_TRUE(data::Grabar(*s_, s_->ParametrosSalida)) << c.sql;
        ASSERT_TRUE(grabacion.CommitTrans());
        db::RecordSet rs = filas();
        ASSERT_EQ(rs.recordCount(), 1) << c.sql;
        EXPECT_EQ(rs["AUD_UEN"].toInt32(), 0) << c.sql;
        EXPECT_EQ(rs["AUD_USUARIO"].toText(), usuario.substr(0, 20)) << c.sql;
        EXPECT_EQ(rs["AUD_INFORMACION"].toText(), informacion.substr(0, 50)) << c.sql;
        EXPECT_EQ(rs["AUD_TABLA"].toText(), tabla.substr(0, 30)) << c.sql;
        EXPECT_EQ(rs["AUD_OPERACION"].toText(), "I") << c.sql;
        EXPECT_EQ(rs["AUD_SUBSISTEMA"].toText(), subsistema.substr(0, 20)) << c.sql;
        EXPECT_EQ(rs["AUD_SUCURSAL"].toInt32(), c.sucursal) << c.sql;
        EXPECT_EQ(rs["AUD_ASIENTO"].toInt32(), 0) << c.sql;
        EXPECT_EQ(rs["TRA_OPERACION"].toText(), "A") << c.sql;
    }
}

TEST_P(Auditoria, NoveAuditoriaAnswersAnErrorNumberForACallItCannotCarryOut) {
    // Each pair is one refused call: the first argument, then the operation. "M" stands where the
    // accepted calls pass "A".
    for (auto [alta, operacion] : {std::pair{"M", "A"}, {"A", ""}}) {
        data::TransaccionGrabacion grabacion(*s_);
        host_.expectMessage("Ha Ocurrido un Error al Intentar Grabar en:  ", ui::MsgResult::OK,
                            "Error grave..!!!");
        EXPECT_FALSE(noveAuditoria(*s_, alta, operacion, "x"));
        // Once Grabar has failed, the commit must fail as well, so nothing of the save is kept.
        EXPECT_FALSE(grabacion.CommitTrans());
    }
    EXPECT_EQ(filas().recordCount(), 0);
}

TEST_P(Auditoria, TheBusinessConnectionWriterCutsTextsToTheirWidths) {
    data::DatosAuditoria f = fila(std::string(60, 'x'));
    f.Usuario = std::string(25, 'u');
    // No save is opened around this writer, yet its row must be visible to another connection
    // straight away.
    ASSERT_TRUE(data::GrabarAuditoria_ADO(*s_, f));
    db::RecordSet rs = filas();
    ASSERT_EQ(rs.recordCount(), 1);
    EXPECT_EQ(rs["AUD_INFORMACION"].toText(), std::string(50, 'x'));
    EXPECT_EQ(rs["AUD_USUARIO"].toText(), std::string(20, 'u'));

    // The widths are characters: an accented letter at the limit is kept whole, never split.
    f = fila(std::string(49, 'x') + "ñandú");
    f.Usuario = std::string(19, 'u') + "éa";
    ASSERT_TRUE(data::GrabarAuditoria_ADO(*s_, f));
    // Picks out the second row: the first one's user was stored as exactly 20 "u", the second's
    // ends in "é".
    rs = base->open()->query("SELECT AUD_INFORMACION, AUD_USUARIO FROM AUDITORIA WHERE AUD_USUARIO <> ?",
                             {db::Value(std::string(20, 'u'))});
    ASSERT_FALSE(rs.eof());
    EXPECT_EQ(rs["AUD_INFORMACION"].toText(), std::string(49, 'x') + "ñ");
    EXPECT_EQ(rs["AUD_USUARIO"].toText(), std::string(19, 'u') + "é");
}

TEST_P(Auditoria, AWriterWithoutItsConnectionReportsAndRefuses) {
    s_->GLO_ConexionNegocio.reset();
    host_.expectMessage("Error al Procesar Grabar Auditoría - ", ui::MsgResult::OK, "Atención");
    EXPECT_FALSE(data::GrabarAuditoria_ADO(*s_, fila("x")));
    data::CLS_Auditoria a(*s_);
    host_.expectMessage("Error al Intentar Grabar Auditoría - ", ui::MsgResult::OK, "Atención");
    // The object is both the writer and the record to be written. It fails for the same reason as
    // the call above, the business connection having been dropped.
    EXPECT_FALSE(a.Alta_Auditoria(a));
    // Zero pending answers proves that both registered messages were really shown.
    EXPECT_EQ(host_.pendingAnswers(), 0u);
}

// One query and the number of rows it must find; nombre only labels a failure. A uen of 0 does not
// filter: "Information" finds rows of both uen 3 and uen 4.
struct CasoFiltro {
    const char* nombre;
    std::int16_t uen;
    const char* codigo;
    const char* usuario;
    const char* informacion;
    int esperadas;
};

TEST_P(Auditoria, TheViewerFiltersByDayUenOperationUserAndText) {
    // The codes are not always stored operations. The day in question holds I, I, A, B, Q and M:
    // "N" finds the four that are not I, "S" finds the Q row, and "T" finds only M. With "N", the
    // text "carga" matches "Carga: 1" and "Carga: 2", so case is ignored there too.
    const CasoFiltro casos[] = {
        {"OtherOperations", 0, "T", "", "", 1},  // none of A, B, I, Q
        {"Information", 0, "I", "", "", 2},
        {"NotInformation", 0, "N", "", "", 4},
        {"Adds", 0, "A", "", "", 1},
        {"Scripts", 0, "S", "", "", 1},
        {"OneUen", 3, "I", "", "", 1},
        {"UserInAnyCase", 0, "I", "juan", "", 1},
        {"PieceOfTheText", 0, "N", "", "carga", 2},
    };
    data::DatosAuditoria f = fila("Ingreso de JUAN");
    ASSERT_TRUE(data::GrabarAuditoria(*s_, f));
    f.Uen = 4;
    f.Usuario = "ANA";
    f.Informacion = "Ingreso de ANA";
    ASSERT_TRUE(data::GrabarAuditoria(*s_, f));
    for (auto [op, info] :
         {std::pair{"A", "Carga: 1"}, {"B", "Carga: 2"}, {"Q", "Script 9"}, {"M", "Planta 4"}}) {
        // Only the operation and text change, so these four rows keep uen 4 and user ANA from the
        // row before.
        f.Operacion = op;
        f.Informacion = info;
        ASSERT_TRUE(data::GrabarAuditoria(*s_, f));
    }
    // An "I" row on purpose: if the day were ignored, "Information" would find 3 rows instead of
    // 2.
    f.Fecha = db::DateTime::date(2026, 3, 6);
    f.Operacion = "I";
    ASSERT_TRUE(data::GrabarAuditoria(*s_, f));  // the next day: outside the range

    data::CLS_Auditoria lector(*s_);
    for (const CasoFiltro& c : casos) {
        db::RecordSet rs;
        // Both ends of the range are the same day, while the stored rows carry a time of day, so
        // the last day has to count in full.
        bool hay = lector.Get_GrillaAuditoria(rs, c.uen, c.codigo, c.usuario, "", c.informacion,
                                              db::DateTime::date(2026, 3, 5), db::DateTime::date(2026, 3, 5));
        EXPECT_EQ(hay, c.esperadas > 0) << c.nombre;
        EXPECT_EQ(rs.recordCount(), c.esperadas) << c.nombre;
    }
}

// TEST_P only defines test patterns; they run once the fixture is instantiated with its
// parameters.
ORV_ON_BOTH_ENGINES(Auditoria);

}  // namespace
