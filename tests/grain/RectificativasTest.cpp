// The presentations to AFIP: an empty table is seeded with one presented day per day up to the
// session's date; a voucher of a presented period is warned about and its rectification recorded
// with its audit row, on either data layer. The pending-certification warning: the earliest
// withdrawal without C1116RT and ticket without C1116A, and nothing read when both checks are off.
#include "data/Grabacion.h"
#include "grain/library/Rectificativas.h"
#include "platform/db/Error.h"
#include "tests/grain/ProcedimientosEscuchados.h"
#include "tests/support/Empresa.h"
#include "tests/support/Scratch.h"

#include <gtest/gtest.h>

namespace {

using db::Value;
using ui::MsgResult;

// Both presentation fixtures live in November 2007, so a day number is enough to name a date. With
// the 1st a Thursday, the Saturdays are the 3rd and 10th and the Fridays the 2nd and 9th.
db::DateTime noviembre(int dia) {
    return db::DateTime::date(2007, 11, dia);
}

// Codes other than "CE" move forward to the first Friday on or after the voucher's day: Thursday
// 8th gives the 9th, and Friday 9th stays. "CE" keeps its own day, even on Saturday 3rd.
TEST(FechaPresentacion, TheFridayOfItsWeek) {
    // 1 November 2007 was a Thursday.
    struct Caso {
        const char* codigo;
        int dia, presentacion;
    } casos[] = {{"CD", 3, 9},  // Saturday: the Friday six days later
                 {"CD", 4, 9}, {"RT", 5, 9}, {"LP", 8, 9}, {"CD", 9, 9},  // a Friday: that day
                 {"CE", 3, 3}, {"CE", 8, 8}};
    for (const Caso& c : casos)
        EXPECT_EQ(grain::FechaPresentacion(c.codigo, noviembre(c.dia)), noviembre(c.presentacion))
            << c.codigo << " " << c.dia;
}

// Only "LP" and "LF" depend on the letter: B gives 3, while the A and C tried here give 4. A code
// outside the table, such as "FA", gives 0 instead of raising.
TEST(TipoOnccaComprobante, ByCodeAndLetter) {
    struct Caso {
        const char *codigo, *letra;
        int tipo;
    } casos[] = {{"CD", "A", 1}, {"RT", "R", 2}, {"LP", "B", 3}, {"LF", "B", 3},
                 {"LP", "A", 4}, {"LF", "C", 4}, {"CE", "A", 5}, {"FA", "A", 0}};
    for (const Caso& c : casos)
        EXPECT_EQ(grain::TipoOnccaComprobante(c.codigo, c.letra), c.tipo) << c.codigo << c.letra;
}

// The session is dated 3 November 2007, a Saturday. Days 1 to 3 therefore count as presented, and
// the next Friday, the 9th, does not.
class Rectificativas : public prueba::EmpresaTest {
  protected:
    void SetUp() override {
        EmpresaTest::SetUp();
        // A skip in the base SetUp only leaves that function, so this one must return as well;
        // otherwise it would go on to build a station for a test that will not run.
        if (IsSkipped()) return;
        ana = estacion("ANA", "PC-ANA");
        s().GLO_CodigoUEN = 1;
        s().GLO_Usuario = "ANA";
        s().GLO_Subsistema = "Granos";
        s().GLO_FechaResto = noviembre(3);
        // The second entry supplies the session's date for the seed, so the list needs both.
        // WithoutTheSessionDateNothingIsSeeded cuts it to one entry and the call raises.
        s().GLO_Fechas = {{Value(noviembre(3)), Value("N")}, {Value(noviembre(3)), Value("N")}};
        // Vouchers dated up to and including this day are never warned about. At 31 October every
        // November voucher qualifies, and the first seeded day is the 1st.
        prueba::parametrosEmpresa(*admin, {{"PAR_FECHAINICIO_RESTO", Value("20071031")}});
        cargarParametros();
    }
    // The session works from its own loaded set of parameters, so a change made to IEPARAMETROS by
    // SQL has no effect until this is called again.
    void cargarParametros() { s().GLO_ParametrosIE = admin->query("SELECT * FROM IEPARAMETROS"); }
    data::Session& s() { return **ana; }
    // Calls the warning with a fixed voucher, A-1-42, and the values 7 and 700, leaving only code,
    // day and data layer to vary. The blanks around the novelty text are deliberate input: the box
    // shows them and the table must store the text trimmed.
    bool avisar(const char* codigo, int dia, const char* capa = "ADO") {
        return grain::AvisarRectificativa(s(), codigo, "A", 1, 42, noviembre(dia), 7, 700,
                                          " Cambio de kilos ", capa, s().GLO_ConexionADO);
    }
    // Seeded rows carry type -1 and real rectifications a type from TipoOnccaComprobante, so this
    // filter counts the warnings recorded without the seed.
    int rectificaciones() {
        return contar("SELECT COUNT(*) FROM RECTIFICATIVAS WHERE RTF_TIPOONCCACOMPROBANTE <> -1");
    }
    std::unique_ptr<prueba::Estacion> ana;
};
ORV_ON_BOTH_ENGINES(Rectificativas);

TEST_P(Rectificativas, TheEmptyTableIsSeededWithTheDaysPresented) {
    // A Saturday voucher presents on Friday 9th, not presented yet: seeded, no warning. The rows are
    // stamped as inserted by the session's UEN.
    s().GLO_CodigoUEN = 3;
    ASSERT_TRUE(avisar("CD", 3));
    // Ordering by the presentation date lets the loop below match the nth row to the nth of
    // November.
    db::RecordSet rs = admin->query(
        "SELECT RTF_RESOLUCION, RTF_TIPOONCCACOMPROBANTE, RTF_VALOR1, RTF_VALOR2, RTF_NOVEDAD, "
        "RTF_FECHAPRESENTACION, RTF_FECHARECTIFICACION, RTF_FECHAALTA, TRA_SUCURSAL, RTF_RECTIFICADA, "
        "RTF_OBSERVACION, TRA_OPERACION FROM RECTIFICATIVAS ORDER BY RTF_FECHAPRESENTACION");
    for (int dia = 1; dia <= 3; ++dia, rs.moveNext()) {
        // This has to be an ASSERT: with fewer than three rows the field reads below would run
        // past the end of the set.
        ASSERT_FALSE(rs.eof()) << dia;
        EXPECT_EQ(rs["RTF_RESOLUCION"].toInt32(), 2);
        EXPECT_EQ(rs["RTF_TIPOONCCACOMPROBANTE"].toInt32(), -1);
        EXPECT_EQ(rs["RTF_VALOR2"].toInt32(), -1);
        EXPECT_EQ(rs["RTF_NOVEDAD"].toText(), "PRESENTACION");
        EXPECT_EQ(rs["RTF_FECHAPRESENTACION"].toDate().dateOnly(), noviembre(dia));
        EXPECT_EQ(rs["RTF_FECHARECTIFICACION"].toDate().dateOnly(), noviembre(dia));
        // The creation date is the session's day on all three rows, unlike the presentation and
        // rectification dates, which follow the seeded day.
        EXPECT_EQ(rs["RTF_FECHAALTA"].toDate().dateOnly(), noviembre(3));
        EXPECT_EQ(rs["RTF_RECTIFICADA"].toInt32(), 0);
        EXPECT_EQ(rs["RTF_OBSERVACION"].toText(), "");
        EXPECT_EQ(rs["TRA_OPERACION"].toText(), "A");
        // The branch is the UEN 3 set at the start of this test. SetUp gives 1, so a constant or
        // an earlier value would show here.
        EXPECT_EQ(rs["TRA_SUCURSAL"].toInt32(), 3);
    }
    // Being at the end after three steps proves there is no fourth row, so the seed stops on the
    // session's day.
    EXPECT_TRUE(rs.eof());
    EXPECT_TRUE(ana->host.messages().empty());
    // Seeded once: a second call adds no presented day.
    ASSERT_TRUE(avisar("CD", 3));
    // The count covers rows of every type, so 3 also proves that neither call recorded a
    // rectification.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM RECTIFICATIVAS"), 3);
}

TEST_P(Rectificativas, APresentedPeriodIsWarnedOfAndRecorded) {
    // Thursday 1st presents on Friday 2nd, already presented.
    ana->host.expectMessage(
        ui::MsgIcon::Exclamation,
        "FECHA PRESENTACION: 02/11/2007\r\nNovedad:  Cambio de kilos \r\nComprobante: "
        "LP-A-1-42\r\n\r\nEste es un aviso que en ningún caso constituye un manejo "
        "estricto de Presentaciones y Rectificativas, es simplemente una ayuda a los "
        "operadores para la gestión de las mismas.",
        MsgResult::OK, "Se han realizado modificaciones en la presentación a Afip según 2976 y 737 / 2010 ");
    // The 2nd lies within the seeded days 1 to 3, which is what makes this voucher a late change
    // and brings up the box.
    ASSERT_TRUE(avisar("LP", 1));
    db::RecordSet rs = admin->query(
        "SELECT RTF_TIPOONCCACOMPROBANTE, RTF_VALOR1, RTF_VALOR2, RTF_NOVEDAD, RTF_FECHAPRESENTACION, "
        "RTF_FECHARECTIFICACION FROM RECTIFICATIVAS WHERE RTF_TIPOONCCACOMPROBANTE <> -1");
    ASSERT_FALSE(rs.eof());
    // "LP" with the letter A is type 4; the letter comes from avisar.
    EXPECT_EQ(rs["RTF_TIPOONCCACOMPROBANTE"].toInt32(), 4);
    EXPECT_EQ(rs["RTF_VALOR1"].toInt32(), 7);
    EXPECT_EQ(rs["RTF_VALOR2"].toInt32(), 700);
    EXPECT_EQ(rs["RTF_NOVEDAD"].toText(), "Cambio de kilos");
    EXPECT_EQ(rs["RTF_FECHAPRESENTACION"].toDate().dateOnly(), noviembre(2));
    // A warned row is stored with this fixed old date, neither the session's date nor the
    // presentation date that the seeded rows repeat here.
    EXPECT_EQ(rs["RTF_FECHARECTIFICACION"].toDate().dateOnly(), db::DateTime::date(1899, 12, 31));
    // The audit text writes the year with two digits and leaves the letter out: LP-1-42, where the
    // box says LP-A-1-42.
    EXPECT_EQ(admin
                  ->scalar("SELECT AUD_INFORMACION FROM AUDITORIA WHERE AUD_TABLA = 'RECTIFICATIVAS' AND "
                           "AUD_OPERACION = 'I'")
                  .toText(),
              "Se Avisó Rectificar Fecha 02/11/07 LP-1-42");
    // A "CE" of Saturday 3rd presents that day, presented: a second rectification of its own.
    ana->host.expectMessage("FECHA PRESENTACION: 03/11/2007", MsgResult::OK);
    // The limit is inclusive: the 3rd is the last seeded day and still brings the warning. A "CD"
    // of the same Saturday would present on the 9th and bring none.
    ASSERT_TRUE(avisar("CE", 3));
    EXPECT_EQ(rectificaciones(), 2);
}

// A "CD" of the 1st would present on Friday 2nd, a day already presented, so its silence can only
// come from the start date being moved to the 1st.
TEST_P(Rectificativas, UpToTheStartOfTheRestNothingIsWarned) {
    admin->execute("UPDATE IEPARAMETROS SET PAR_FECHAINICIO_RESTO = '20071101'");
    cargarParametros();
    ASSERT_TRUE(avisar("CD", 1));
    EXPECT_TRUE(ana->host.messages().empty());
    EXPECT_EQ(rectificaciones(), 0);
    ana->host.expectMessage("FECHA PRESENTACION: 02/11/2007", MsgResult::OK);
    // One day after the start is enough: the 2nd is itself a Friday, presents that same day and is
    // warned about.
    ASSERT_TRUE(avisar("CD", 2));
    EXPECT_EQ(rectificaciones(), 1);
}

TEST_P(Rectificativas, TheRDOLayerWritesThroughTheSaveProtocol) {
    ana->host.expectMessage("FECHA PRESENTACION: 02/11/2007", MsgResult::OK);
    // On the "RDO" layer the write takes part in the session's save, so the transaction is opened
    // before the call and the rows are counted only after its commit.
    data::TransaccionGrabacion grabacion(s());
    ASSERT_TRUE(avisar("CD", 2, "RDO"));
    ASSERT_TRUE(grabacion.CommitTrans());
    // Three seeded days plus one rectification make 4.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM RECTIFICATIVAS"), 4);
    // Only the rectification leaves an audit row; the three seeded rows leave none.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM AUDITORIA WHERE AUD_TABLA = 'RECTIFICATIVAS'"), 1);
}

TEST_P(Rectificativas, WithoutTheSessionDateNothingIsSeeded) {
    // Dropping the second entry removes the date up to which the seed would run.
    s().GLO_Fechas.resize(1);
    // Emptied first, so that the name found after the exception must have been set by this call.
    s().ProcesoGrabacion.clear();
    EXPECT_ANY_THROW(avisar("CD", 2));
    // The process name is set before the missing date is read, so it remains in the session when
    // the exception leaves the call.
    EXPECT_EQ(s().ProcesoGrabacion, "GrabarAlta");
    EXPECT_EQ(contar("SELECT COUNT(*) FROM RECTIFICATIVAS"), 0);
}

TEST_P(Rectificativas, AFailedSaveAnswersFalse) {
    // The writer refuses: the seed stops at its first row and the warning says it failed.
    db::Catalogue cat;
    const db::Procedure& real = db::Catalogue::global().require("Alta_Rectificativas");
    int llamadas = 0;
    cat.add({real.name, real.parameters, real.returnType, [&](db::ProcedureCall&) {
                 ++llamadas;
                 throw db::Error(db::ErrorKind::General, "Alta_Rectificativas: rechazado");
             }});
    // The session holds a bare pointer to the catalogue and cat dies with this test body, so the
    // earlier pointer must be put back before the fixture is torn down.
    const db::Catalogue* antes = s().Catalogo;
    s().Catalogo = &cat;
    ana->host.expectMessage("Ha Ocurrido un Error al Intentar Grabar en:", MsgResult::OK);
    const bool ok = avisar("CD", 2);
    s().Catalogo = antes;
    EXPECT_FALSE(ok);
    // One call means that the first refusal ends everything: the seed does not try its other days
    // and no rectification is attempted afterwards.
    EXPECT_EQ(llamadas, 1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM RECTIFICATIVAS"), 0);
}

// Tests fill this by position in braces, so the order of the fields matters. {2, 200, 3, 2023, 1,
// 4, 40} is producer 2-200, grain 3, campaign 2023, entry kind 1 and plant 4-40, with the sequence
// left at 1.
struct DatosRomaneo {
    std::int16_t uenProductor = 0;
    std::int32_t productor = 0;
    std::int16_t carga = 0;
    std::int16_t campania = 0;
    std::int16_t tipo = 1;
    std::int16_t uenPlanta = 0;
    std::int32_t planta = 0;
    std::int16_t secuencia = 1;
};

// The dates are in March 2024 around an implementation date on the 1st. Rows are written directly
// to the tables, so a test decides exactly which ones are pending.
class PendientesCertificar : public prueba::EmpresaTest {
  protected:
    void SetUp() override {
        EmpresaTest::SetUp();
        if (IsSkipped()) return;
        ana = estacion("ANA", "PC-ANA");
        s().GLO_CodigoUEN = 1;
        s().GLO_Usuario = "ANA";
        s().GLO_Subsistema = "Granos";
        s().GLO_FechaResto = db::DateTime::date(2024, 6, 1);
        // Entry 7 is the day from which tickets need a certificate; those dated earlier are left
        // out of the warning.
        prueba::fila(*admin, "IMPLEMENTACIONESFECHA",
                     {{"IFH_CODIGO", Value(std::int16_t{7})}, {"IFH_FECHAVIGENCIA", Value(marzo(1))}});
    }
    static db::DateTime marzo(int dia) { return db::DateTime::date(2024, 3, dia); }
    data::Session& s() { return **ana; }
    // The defaults describe a pending withdrawal: kind 1 and certificate number 0. The date is a
    // Value, not a DateTime, so that a test can leave it null.
    void retiro(std::int32_t numero, const Value& fecha, int tipo = 1, std::int32_t rt = 0) {
        prueba::fila(*admin, "ROMANEOSSALIDA",
                     {{"SAL_UENROMANEO", Value(std::int16_t{1})},
                      {"SAL_NUMEROROMANEO", Value(numero)},
                      {"SAL_SECUENCIA", Value(std::int16_t{1})},
                      {"SAL_FECHA", fecha},
                      {"SAL_ESTADO", Value("R")},
                      {"SAL_TIPOSALIDA", Value(static_cast<std::int16_t>(tipo))},
                      {"SAL_NUMEC1116RT", Value(rt)}});
    }
    // A recorded ticket; `de` gives its producer, grain, campaign, entry kind, plant and sequence.
    void romaneo(std::int32_t numero, const db::DateTime& fecha, bool certificado = false,
                 const DatosRomaneo& de = {}) {
        prueba::fila(*admin, "ROMANEOSENTRADA",
                     {{"ROE_UENROMANEO", Value(std::int16_t{1})},
                      {"ROE_NUMEROROMANEO", Value(numero)},
                      {"ROE_SECUENCIA", Value(de.secuencia)},
                      {"ROE_FECHA", Value(fecha)},
                      {"ROE_ESTADO", Value("R")},
                      {"ROE_TIPOENTRADA", Value(de.tipo)},
                      {"ROE_UENPRODUCTOR", Value(de.uenProductor)},
                      {"ROE_CODIGOPRODUCTOR", Value(de.productor)},
                      {"ROE_CARGA", Value(de.carga)},
                      {"ROE_CAMPANIA", Value(de.campania)},
                      {"ROE_UENPLANTA", Value(de.uenPlanta)},
                      {"ROE_PLANTA", Value(de.planta)}});
        // The certificate is written for sequence 1 whatever de.secuencia says, so a certified
        // ticket should keep the default sequence.
        if (certificado)
            prueba::fila(*admin, "ROMANEOSBOLETINCERTIFICADO",
                         {{"RBC_ENTRADASALIDA", Value("E")},
                          {"RBC_UENROMANEO", Value(std::int16_t{1})},
                          {"RBC_NUMEROROMANEO", Value(numero)},
                          {"RBC_SECUENCIA", Value(std::int16_t{1})},
                          {"RBC_SUCURSALC1116A", Value(std::int16_t{1})},
                          {"RBC_NUMEROC1116A", Value(9)}});
    }
    std::unique_ptr<prueba::Estacion> ana;
};
ORV_ON_BOTH_ENGINES(PendientesCertificar);

TEST_P(PendientesCertificar, TheOldestPendingDates) {
    // The first withdrawal has no date yet: the others' still count. Kind 7 and a certified one do not.
    retiro(1, Value());
    retiro(2, Value(marzo(20)));
    // The 12th is the earliest pending date although it is inserted after the 20th, so the result
    // cannot depend on insertion order. The two rows that must not count are dated earlier still,
    // on the 2nd and 3rd, and would show in the box if they did.
    retiro(3, Value(marzo(12)));
    retiro(4, Value(marzo(2)), 7);
    retiro(5, Value(marzo(3)), 1, 88);
    // Tickets before implementation date 7 and certified ones are not pending.
    romaneo(10, db::DateTime::date(2024, 2, 27));
    // Certified and dated before the 9th: if the certificate were ignored, the box would say
    // 05/03/2024.
    romaneo(11, marzo(5), true);
    romaneo(12, marzo(9));
    romaneo(13, marzo(15));
    ana->host.expectMessage(ui::MsgIcon::Exclamation,
                            "Se han detectado las siguientes operaciones pendientes: \r\n\r\nRetiros de "
                            "Productor Pendientes de C1116RT desde la fecha: 12/03/2024\r\nRomaneos de "
                            "Entrada Pendientes de C1116A desde la fecha: 09/03/2024",
                            MsgResult::OK, "Atención");
    EXPECT_TRUE(grain::AvisarOperacionesPendientesCertificar(s()));
    // Both kinds of pending operation share a single audit text, which names no dates.
    EXPECT_EQ(admin->scalar("SELECT AUD_INFORMACION FROM AUDITORIA WHERE AUD_TABLA = 'General'").toText(),
              "Hay Retiros ptes. de RT y/o Romaneos ptes. de CD");
    EXPECT_EQ(s().GLO_Respuesta, Value(true));
}

// The uncertified tickets' listing with each of its filters: two tickets whose every value differs, a
// zero (or 'T' for the entry kind) taking every one, a date range that includes both its days and,
// without its ends, the first and the last day a ticket may be dated.
TEST_P(PendientesCertificar, TheUncertifiedTicketsByEachFilter) {
    // The values of tickets 20 and 21 differ in every filtered column, so each filter can be shown
    // to pick exactly one of them.
    romaneo(20, marzo(10), false, {2, 200, 3, 2023, 1, 4, 40});
    romaneo(21, marzo(11), false, {5, 500, 6, 2024, 2, 7, 70});
    romaneo(22, marzo(10), false, {2, 200, 3, 2023, 1, 4, 40, 2});  // a second sequence: never listed
    romaneo(23, marzo(10), true, {2, 200, 3, 2023, 1, 4, 40});
    // The first and the last day a ticket may be dated.
    romaneo(24, db::DateTime::date(1900, 1, 1), false, {0, 0, 0, 0, 3});
    // Kind 3 and zero codes keep the two extreme tickets out of every filter except the date range
    // and the ones that take all.
    romaneo(25, db::DateTime::date(2100, 12, 31), false, {0, 0, 0, 0, 3});
    const Value nada;
    struct Caso {
        const char* que;
        // By position: producer's UEN, producer, first day, last day, grain, campaign, entry kind,
        // plant's UEN and plant.
        std::vector<Value> argumentos;
        std::vector<std::int32_t> romaneos;
    };
    // The expected numbers are in date order, so 24, dated 1900, comes before 20. The listing
    // knows nothing of the implementation date: without a first day it returns 24 too, and the
    // caller must give the limit. All nulls behave like all zeros.
    const std::vector<Caso> casos = {
        {"todos",
         {Value(0), Value(0), nada, nada, Value(0), Value(0), Value("T"), Value(0), Value(0)},
         {24, 20, 21, 25}},
        {"uen del productor",
         {Value(5), Value(0), nada, nada, Value(0), Value(0), nada, Value(0), Value(0)},
         {21}},
        {"productor", {Value(0), Value(200), nada, nada, Value(0), Value(0), nada, Value(0), Value(0)}, {20}},
        {"desde",
         {Value(0), Value(0), Value("20240311"), nada, Value(0), Value(0), nada, Value(0), Value(0)},
         {21, 25}},
        {"hasta",
         {Value(0), Value(0), nada, Value("20240310"), Value(0), Value(0), nada, Value(0), Value(0)},
         {24, 20}},
        {"un día",
         {Value(0), Value(0), Value("20240311"), Value("20240311"), Value(0), Value(0), nada, Value(0),
          Value(0)},
         {21}},
        {"carga", {Value(0), Value(0), nada, nada, Value(3), Value(0), nada, Value(0), Value(0)}, {20}},
        {"campaña", {Value(0), Value(0), nada, nada, Value(0), Value(2024), nada, Value(0), Value(0)}, {21}},
        {"tipo de entrada",
         {Value(0), Value(0), nada, nada, Value(0), Value(0), Value("1"), Value(0), Value(0)},
         {20}},
        {"uen de la planta",
         {Value(0), Value(0), nada, nada, Value(0), Value(0), nada, Value(7), Value(0)},
         {21}},
        {"planta", {Value(0), Value(0), nada, nada, Value(0), Value(0), nada, Value(0), Value(40)}, {20}},
        {"nulos", {nada, nada, nada, nada, nada, nada, nada, nada, nada}, {24, 20, 21, 25}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        std::vector<std::int32_t> leidos;
        for (db::RecordSet rs = db::Catalogue::global()
                                    .call(*admin, "List_RomaneosSinCertificar", c.argumentos)
                                    .firstResult();
             !rs.eof(); rs.moveNext())
            leidos.push_back(rs["ROE_NUMEROROMANEO"].toInt32());
        // Comparing whole vectors checks the order as well as the contents, and shows tickets 22
        // and 23 absent from every case.
        EXPECT_EQ(leidos, c.romaneos);
    }
}

// A pending withdrawal with no date leaves nothing to print, so its whole line is dropped instead
// of showing an empty date. The ticket's line still comes.
TEST_P(PendientesCertificar, WithdrawalsWithoutADateGiveNoLine) {
    retiro(1, Value());
    romaneo(12, marzo(9));
    ana->host.expectMessage(ui::MsgIcon::Exclamation,
                            "Se han detectado las siguientes operaciones pendientes: \r\n\r\nRomaneos de "
                            "Entrada Pendientes de C1116A desde la fecha: 09/03/2024",
                            MsgResult::OK, "Atención");
    EXPECT_TRUE(grain::AvisarOperacionesPendientesCertificar(s()));
}

TEST_P(PendientesCertificar, WithBothChecksOffNothingIsRead) {
    retiro(2, Value(marzo(20)));
    romaneo(12, marzo(9));
    // Options 12 and 13 switch the checks off when they are on, and both "True" and "1" count as
    // on.
    prueba::opcion(*admin, 1, 12, "True");
    prueba::opcion(*admin, 1, 13, "1");
    // The services listing is watched too: without its option in the ini file it must not be
    // called either.
    prueba::ProcedimientosEscuchados espia(
        {"List_RetirosPendientesC1116RT", "List_RomaneosSinCertificar", "List_ServiciosAFacturarC1116"});
    const db::Catalogue* antes = s().Catalogo;
    s().Catalogo = &espia.catalogo;
    const bool ok = grain::AvisarOperacionesPendientesCertificar(s());
    s().Catalogo = antes;
    EXPECT_TRUE(ok);
    EXPECT_TRUE(espia.llamadas.empty());
    EXPECT_TRUE(ana->host.messages().empty());
    // With nothing found there is no audit row, since that row goes with the warning.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM AUDITORIA"), 0);
}

TEST_P(PendientesCertificar, TheInstallationOptionWarnsOfUninvoicedServices) {
    // With the two certification checks off, the only box that can appear is the one for the
    // services.
    prueba::opcion(*admin, 1, 12, "True");
    prueba::opcion(*admin, 1, 13, "True");
    const std::filesystem::path dir = prueba::scratchFolder("pendientes_certificar");
    prueba::writeFile(dir / "Sistema.ini", "[OPCIONES]\r\nAvisoServiciosAFacturarC1116=S\r\n");
    s().ArchivoSistemaIni = dir / "Sistema.ini";
    // The landed listing has no rows yet: a stand-in gives one, and must receive the three zeros.
    std::vector<db::Value> recibidos;
    db::Catalogue cat;
    const db::Procedure& real = db::Catalogue::global().require("List_ServiciosAFacturarC1116");
    cat.add({real.name, real.parameters, std::nullopt, [&](db::ProcedureCall& c) {
                 for (int i = 0; i < c.argumentCount(); ++i) recibidos.push_back(c.arg(i));
                 // A single row of any content is enough to bring the warning, because the box
                 // shows nothing from it.
                 c.addResult(c.connection().query("SELECT 1 AS UEN"));
             }});
    const db::Catalogue* antes = s().Catalogo;
    s().Catalogo = &cat;
    ana->host.expectMessage(ui::MsgIcon::Exclamation,
                            "Se han detectado Liquidaciones pendientes de Facturar Servicios", MsgResult::OK,
                            "Atención");
    const bool ok = grain::AvisarOperacionesPendientesCertificar(s());
    s().Catalogo = antes;
    EXPECT_TRUE(ok);
    ASSERT_GE(recibidos.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(recibidos[static_cast<std::size_t>(i)].toInt32(), 0);
}

}  // namespace
