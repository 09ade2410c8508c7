// The generation of pre-existing deposit certificates, on both engines, against the fake WSAA and
// WSLPG: a C1116A authorised and stored as letter "P" with its application and audit row in one save,
// a save that fails after AFIP's COE and its retry with the kept COE, the voucher book without a CAC,
// the plant number asked for once, and the certificate grid's Generar over three ticked rows.
#include "AfipGranosPrueba.h"
#include "grain/certificate_settlement/GeneracionPreexistente.h"
#include "grain/certificate_settlement/MFRMGrillaCertificadoFinal.h"
#include "grain/certificate_settlement/Registro.h"
#include "grain/library/CertificacionAFIP.h"
#include "grain/records/CLS_BusLogic.h"
#include "grain/records/CLS_C1116RT.h"
#include "tests/support/CatalogoConFalla.h"
#include "tests/support/Empresa.h"
#include "tests/support/EstacionAparte.h"
#include "tests/support/Filas.h"
#include "tests/support/Scratch.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using db::Value;
using grain::certificate_settlement::MFRMGrillaCertificadoFinal;
using testnet::FakeWslpg;
using ui::MsgResult;
namespace colcer = grain::certificate_settlement::colcer;

// These two keys tie the seeded rows, the chosen voucher and the grid's filter together, so a
// document created under one value and looked up under another would simply not be found.
constexpr std::int16_t kUen = 1, kCarga = 1;
constexpr std::int32_t kProductor = 100;
// Fourteen digits, the length the generation accepts; the tests that need a book without its CAC
// pass a shorter text of 13 or 3 digits instead.
constexpr const char* kCac = "12345678901234";

// Fixture with one station, the AFIP services and the least master data a generation needs. The
// helpers split the work: c1116a stores a document, elegir puts its key in a session as the chosen
// voucher, and nuevos, guardados and cuantos read the outcome through the admin connection rather
// than through the session under test.
class GeneracionPreexistente : public prueba::EmpresaTest {
  protected:
    // The order matters: the station gives the session the AFIP object is built on, and preparar
    // uses that object. A skipped engine returns before any of them exists, which the resets in
    // TearDown accept.
    void SetUp() override {
        EmpresaTest::SetUp();
        if (IsSkipped()) return;
        ana = estacion("ANA", "PC-ANA");
        afip.emplace(s(), dir, *admin);
        preparar(s());
        prueba::uen(*admin, kUen, "CASA CENTRAL");
        prueba::cuenta(*admin, kUen, kProductor, "20222222223");
        admin->execute("INSERT INTO CEREALES (CER_CODIGO, CER_DESCRIPCION) VALUES (23, 'SOJA')");
        admin->execute(
            "INSERT INTO CARGAS (CAR_CODIGO, CAR_DESCRIPCION, CAR_CODIGODGI) VALUES (1, 'SOJA', 23)");
        // The book starts at 100, so the first number it gives is 101. The certificates stored
        // with letter P take their numbers from this letter A book, which is why the tests expect
        // P 1-101.
        prueba::fila(*admin, "IETCOMPROBSUC",
                     {{"TCO_TIPO", Value("CD")},
                      {"TCO_SUCURSAL", Value(std::int16_t{1})},
                      {"TCO_LETRA", Value("A")},
                      {"TCO_NUMEROINICIO", Value(std::int32_t{100})}});
        // Presentation 5 carries the plant number 12345 and the next insert ties it to plant 1 of
        // UEN 1. Another plant, such as the 8 and 9 used further down, has no such row and so no
        // number.
        admin->execute("INSERT INTO PRESENTACIONESPLANTA (PPL_CODIGO, PPL_CODIGOPLANTA) VALUES (5, 12345)");
        admin->execute(
            "INSERT INTO PLANTASPRESENTACION (PLP_UENPLANTA, PLP_CODIGOPLANTA, PLP_CODIGOPRESENTACION) "
            "VALUES "
            "(1, 1, 5)");
        // Emission point 1 has already used order 41, so the first authorisation of a test goes
        // out as order 42 and the next one as 43.
        afip->wslpg.setLastOrderNumber("1", 41);
    }
    // The form registry is global to the process, so the names the grid tests register are taken
    // out here or they would still be there for the next test. The AFIP object goes before the
    // station whose session it was built on, the reverse of SetUp.
    void TearDown() override {
        forms::Aperturas::global().Quitar(grain::certificate_settlement::kGenerarCertificadoPreexistente);
        forms::Aperturas::global().Quitar("MFRMGrillaCertificadoFinal");
        afip.reset();
        ana.reset();
        EmpresaTest::TearDown();
    }
    // The first star reaches the station through its pointer, the second gives the station's
    // session.
    data::Session& s() { return **ana; }
    // A station's session as the generation needs it (another process's too).
    void preparar(data::Session& sesion) {
        // Needs the AFIP object already built. Sessions of a second station or of another process
        // must pass through here as well, before they generate anything.
        afip->sesion(sesion);
        sesion.GLO_PathWSCG = (dir / "WSCG").string();
        sesion.GLO_Subsistema = "Cereales";
        sesion.GLO_CodigoUEN = kUen;
        sesion.GLO_UenProceso = kUen;
        sesion.GLO_Usuario = "ANA";
        sesion.GLO_FechaResto = db::DateTime::date(2026, 12, 30);
    }

    // A C1116A CD-C1116-A-1-<numero> of 2021, official <uenOficial>-<numero>, with its voucher book's
    // CAC and one incoming ticket on plant `planta`.
    void c1116a(std::int32_t numero, std::int16_t uenOficial = 1, const std::string& cac = kCac,
                std::int16_t planta = 1) {
        // The certificate's own branch is fixed at 1 and only the official one varies, so the two
        // can differ: number 2 with official branch 2 is named 1-2 in the messages, while its book
        // is looked for under 2.
        prueba::fila(*admin, "CERTIFICADOS",
                     {{"CDO_TIPOCERTIFICADO", Value("CD")},
                      {"CDO_CODIGOCERTIFICADO", Value("C1116")},
                      {"CDO_LETRACERTIFICADO", Value("A")},
                      {"CDO_SUCURSALCERTIFICADO", Value(std::int16_t{1})},
                      {"CDO_NUMEROCERTIFICADO", Value(numero)},
                      {"CDO_FECHACERTIFICADO", Value(fecha(numero))},
                      {"CDO_UENPRODUCTOR", Value(kUen)},
                      {"CDO_CODIGOPRODUCTOR", Value(kProductor)},
                      {"CDO_UENOFICIAL", Value(uenOficial)},
                      {"CDO_NUMEROOFICIAL", Value(numero)},
                      {"CDO_CARGA", Value(kCarga)},
                      {"CDO_CAMPANIA", Value(std::int16_t{2021})},
                      {"CDO_GRADO", Value(std::int16_t{1})},
                      {"CDO_FACTOR", Value(1.0)},
                      {"CDO_RAZONSOCIAL", Value("PRODUCTOR SA")},
                      {"CDO_KILOSCERTIFICADOS", Value(std::int32_t{30000})}});
        // The book covers exactly one number, from numero to numero, so each certificate has a CAC
        // of its own and one can lack it while its neighbours in the grid do not.
        prueba::fila(*admin, "COMPROBANTES",
                     {{"CBT_CUIT", Value(prueba::AfipGranos::kCuit)},
                      {"CBT_TIPO", Value("CD")},
                      {"CBT_LETRA", Value("A")},
                      {"CBT_PUNTOVENTA", Value(uenOficial)},
                      {"CBT_PRIMERNUMERO", Value(numero)},
                      {"CBT_ULTIMONUMERO", Value(numero)},
                      {"CBT_CAI", Value(cac)}});
        // The ticket takes the certificate's number, so several certificates in one test never
        // share a ticket. Its plant decides whether the AFIP plant number is found or has to be
        // asked for.
        prueba::fila(*admin, "ROMANEOSENTRADA",
                     {{"ROE_UENROMANEO", Value(kUen)},
                      {"ROE_NUMEROROMANEO", Value(numero)},
                      {"ROE_SECUENCIA", Value(std::int16_t{1})},
                      {"ROE_UENPLANTA", Value(kUen)},
                      {"ROE_PLANTA", Value(planta)}});
        // This row is the link from ticket to certificate, by the certificate's whole key; a
        // second ticket is added to the same certificate by repeating it with another ticket
        // number.
        prueba::fila(*admin, "ROMANEOSBOLETINCERTIFICADO",
                     {{"RBC_ENTRADASALIDA", Value("E")},
                      {"RBC_UENROMANEO", Value(kUen)},
                      {"RBC_NUMEROROMANEO", Value(numero)},
                      {"RBC_SECUENCIA", Value(std::int16_t{1})},
                      {"RBC_TIPOC1116A", Value("CD")},
                      {"RBC_CODIGOC1116A", Value("C1116")},
                      {"RBC_LETRAC1116A", Value("A")},
                      {"RBC_SUCURSALC1116A", Value(std::int16_t{1})},
                      {"RBC_NUMEROC1116A", Value(numero)}});
        // The destination and the place of delivery are the ones quoted in the question for the
        // plant number, so that test depends on these texts.
        prueba::fila(*admin, "CARTAPORTE",
                     {{"POR_OPERACION", Value("E")},
                      {"POR_UENROMANEO", Value(kUen)},
                      {"POR_NUMEROROMANEO", Value(numero)},
                      {"POR_SECUENCIA", Value(std::int16_t{1})},
                      {"POR_RAZONSOCIALCUENTADESTINO", Value("ACOPIO NORTE")},
                      {"POR_CUITCUENTADESTINO", Value("30111111118")},
                      {"POR_DESCRIPCIONLUGARENTREGA", Value("PLANTA RUTA 8")}});
    }
    // The remainder keeps the day between 1 and 27, valid for any number from 0 up. For 77 it is
    // 77 % 27 = 23, plus 1, giving 2024-03-24, the date expected in the request.
    static db::DateTime fecha(std::int32_t numero) { return db::DateTime::date(2024, 3, 1 + numero % 27); }
    void elegir(std::int32_t numero) { elegir(s(), numero); }
    // Static and taking the session, so that other stations can choose the same document. The
    // values must match the key c1116a stored, the date included, because applications are told
    // apart by the certificate's date too.
    static void elegir(data::Session& sesion, std::int32_t numero) {
        sesion.GLO_TipoComprobante = "CD";
        sesion.GLO_CodigoComprobante = "C1116";
        sesion.GLO_LetraComprobante = "A";
        sesion.GLO_SucursalComprobante = 1;
        sesion.GLO_NumeroComprobante = numero;
        sesion.GLO_UenCuentaComprobante = kUen;
        sesion.GLO_CodigoCuentaComprobante = kProductor;
        sesion.GLO_FechaComprobante = fecha(numero);
    }
    // Reads one integer, mostly a count but also a stored value such as the identifications'
    // counter.
    std::int32_t cuantos(const std::string& sql) { return admin->scalar(sql).toInt32(); }
    // The new certificates of letter P: "<number>|<official UEN>|<official number>|<order>|<kilos>".
    std::vector<std::string> nuevos() {
        // The number is the book's, and the official pair is AFIP's COE cut in two: COE
        // 000312345678 under order 42 for 30,000 kilos reads "101|3|12345678|42|30000".
        std::vector<std::string> r;
        for (auto rs = admin->query("SELECT CDO_NUMEROCERTIFICADO, CDO_UENOFICIAL, CDO_NUMEROOFICIAL, "
                                    "CDO_NROORDENWS, CDO_KILOSCERTIFICADOS FROM CERTIFICADOS WHERE "
                                    "CDO_LETRACERTIFICADO = 'P' ORDER BY CDO_NUMEROCERTIFICADO");
             !rs.eof(); rs.moveNext())
            r.push_back(rs[0].toText() + "|" + rs[1].toText() + "|" + rs[2].toText() + "|" + rs[3].toText() +
                        "|" + rs[4].toText());
        return r;
    }

    // The stored certificates of letter P of a kind: their COE as each kind keeps it, in order.
    std::vector<std::string> guardados(bool rt) {
        // Both kinds keep the COE as a branch and a number, in different tables; ArmarCOE joins
        // them again, 3 and 12345678 giving 000312345678. The query has no order of its own, so
        // the list is sorted, and the tests sort their expected list the same way before
        // comparing.
        std::vector<std::string> r;
        for (auto rs = admin->query(rt ? "SELECT CRT_SUCUC1116RTOFICIAL, CRT_NUMEC1116RTOFICIAL FROM C1116RT "
                                         "WHERE CRT_LETRAC1116RT = 'P'"
                                       : "SELECT CDO_UENOFICIAL, CDO_NUMEROOFICIAL FROM CERTIFICADOS WHERE "
                                         "CDO_LETRACERTIFICADO = 'P'");
             !rs.eof(); rs.moveNext())
            r.push_back(grain::ArmarCOE(rs[0].toInt32(), rs[1].toInt32()));
        std::sort(r.begin(), r.end());
        return r;
    }

    fs::path dir = prueba::scratchFolder("cg-preexistente");
    // Held by pointer, and the AFIP object as an optional, because neither can be built until the
    // base SetUp has prepared the company for the engine in turn.
    std::unique_ptr<prueba::Estacion> ana;
    std::optional<prueba::AfipGranos> afip;
};
ORV_ON_BOTH_ENGINES(GeneracionPreexistente);

TEST_P(GeneracionPreexistente, AC1116AIsAuthorisedAndStoredAsLetterPInOneSave) {
    c1116a(77);
    elegir(77);
    // Fixes the COE of the next authorisation so that its two halves, 0003 and 12345678, can be
    // followed into the box and into the official columns.
    afip->wslpg.setNextCoe("000312345678");
    ana->host.expectMessage("COE = 0003 12345678", MsgResult::OK, "Atención");
    ASSERT_TRUE(grain::certificate_settlement::GenerarCertificadoPreexistente(s(), 30000));
    EXPECT_EQ(nuevos(), std::vector<std::string>{"101|3|12345678|42|30000"});
    // Request 0 comes before the authorisation, which is therefore at position 1; asserting the
    // operation first keeps the field checks below from reading some other request.
    const auto p = afip->wslpg.requests().at(1);
    ASSERT_EQ(p.operation, "cgAutorizar");
    EXPECT_FALSE(p.refused) << p.body;
    EXPECT_EQ(p.value("cabecera/ptoEmision"), "1");
    EXPECT_EQ(p.value("cabecera/campania"), "2021");
    EXPECT_EQ(p.value("cabecera/titularGrano"), "T");
    EXPECT_EQ(p.value("cabecera/cuitDepositante"), "20222222223");
    EXPECT_EQ(p.value("preexistente/nroPlanta"), "12345");
    EXPECT_EQ(p.value("preexistente/tipoCertificadoDepositoPreexistente"), "5");
    // Four digits of official branch and eight of number: 1 and 77 give 0001 followed by 00000077.
    EXPECT_EQ(p.value("preexistente/nroCertificadoDepositoPreexistente"), "000100000077");
    EXPECT_EQ(p.value("preexistente/cacCertificadoDepositoPreexistente"), kCac);
    EXPECT_EQ(p.value("preexistente/fechaEmisionCertificadoDepositoPreexistente"), "2024-03-24");
    EXPECT_EQ(p.value("preexistente/pesoNeto"), "30000");
    // The application links the original, number 77, to the new P 101 with the kilos generated. It
    // is also what later marks the original as already generated.
    EXPECT_EQ(cuantos("SELECT COUNT(*) FROM CERTIFICADOSFINAL WHERE CYF_NUMEROCERTIFICADO = 77 AND "
                      "CYF_LETRACOMPROBANTEFINAL = 'P' AND CYF_NUMEROCOMPROBANTEFINAL = 101 AND "
                      "CYF_KILOSOPERACION = 30000"),
              1);
    EXPECT_EQ(cuantos("SELECT COUNT(*) FROM AUDITORIA WHERE AUD_INFORMACION = 'C1116A Preexistente: 1-77 "
                      "30000Kg'"),
              1);
    // The kept request is deleted by the save that stores the certificate; a row left here would
    // be taken up as a COE still to be stored.
    EXPECT_EQ(cuantos("SELECT COUNT(*) FROM WSCGCOEPENDIENTES"), 0);
}

// AFIP cannot be asked to undo the COE, so the program keeps it outside the save that failed and
// the second call must use it instead of asking for another.
TEST_P(GeneracionPreexistente, ASaveThatFailsAfterTheCoeIsRetriedWithTheKeptCoe) {
    c1116a(77);
    elegir(77);
    afip->wslpg.setNextCoe("000312345678");
    // The voucher book has no number left: the save fails after AFIP gave the COE.
    admin->execute("UPDATE IETCOMPROBSUC SET TCO_NUMEROFINAL = 100");
    // Messages are expected in the order they appear: the COE is told to the user first, and only
    // then does the save find the book exhausted.
    ana->host.expectMessage("COE = 0003 12345678", MsgResult::OK, "Atención");
    // The book's box, which already says that nothing was saved, and nothing more.
    ana->host.expectMessage(
        "El talonario de comprobantes CD de la sucursal 1, letra A no tiene más números: ya dio el 100, su "
        "número "
        "final.\r\nSolicite mas números a su Administrador y luego reintente.\r\nNo se grabó nada.",
        MsgResult::OK);
    EXPECT_FALSE(grain::certificate_settlement::GenerarCertificadoPreexistente(s(), 30000));
    // No answer left over means both boxes really appeared.
    EXPECT_EQ(ana->host.pendingAnswers(), 0u);
    EXPECT_TRUE(nuevos().empty());
    EXPECT_EQ(cuantos("SELECT COUNT(*) FROM CERTIFICADOSFINAL"), 0);
    // The failed save left the certificate and its application out but not this row, which holds
    // the COE together with its order number and the document it belongs to, enough for the next
    // call to find it.
    EXPECT_EQ(cuantos("SELECT COUNT(*) FROM WSCGCOEPENDIENTES WHERE WCG_COE = '000312345678' AND "
                      "WCG_NROORDEN = 42 AND WCG_NUMEROCOMPROBANTE = 77"),
              1);

    // With a final number of 0 the book gives numbers again. The retry stores 101, so the failed
    // save did not use up a number.
    admin->execute("UPDATE IETCOMPROBSUC SET TCO_NUMEROFINAL = 0");
    // No box is queued for this call: the COE was already told in the first one, and the retry
    // goes on to the save.
    ASSERT_TRUE(grain::certificate_settlement::GenerarCertificadoPreexistente(s(), 30000));
    EXPECT_EQ(nuevos(), std::vector<std::string>{"101|3|12345678|42|30000"});
    // Counted over both calls, so the single authorisation is the first one's.
    EXPECT_EQ(afip->wslpg.count("cgAutorizar"), 1);
    EXPECT_EQ(cuantos("SELECT COUNT(*) FROM WSCGCOEPENDIENTES"), 0);
}

TEST_P(GeneracionPreexistente, AVoucherBookWithoutItsCacStopsBeforeAfip) {
    // Thirteen digits, one short of a full CAC: a text is present but it does not count as one.
    c1116a(77, 1, "1234567890123");
    elegir(77);
    ana->host.expectMessage(ui::MsgIcon::Critical,
                            "Falta la carga de los Talonarios de 1116 para este comprobante", MsgResult::OK,
                            "Atención");
    EXPECT_FALSE(grain::certificate_settlement::GenerarCertificadoPreexistente(s(), 30000));
    // Not even the last order number was asked for, so the check on the book comes before the
    // first exchange with AFIP.
    EXPECT_TRUE(afip->wslpg.requests().empty());
    // The session flag must agree with the returned value, since it is the other way the outcome
    // is left for a caller.
    EXPECT_FALSE(s().GLO_Respuesta.toBool());
}

TEST_P(GeneracionPreexistente, TicketsOnPlantsWithoutTheirNumberAskForItOnce) {
    // Plant 9 has no presentation row, and the second ticket goes on plant 8, which has none
    // either. With a question for each ticket there would be two prompts.
    c1116a(77, 1, kCac, 9);
    // A second ticket on another plant without its number.
    prueba::fila(*admin, "ROMANEOSENTRADA",
                 {{"ROE_UENROMANEO", Value(kUen)},
                  {"ROE_NUMEROROMANEO", Value(std::int32_t{78})},
                  {"ROE_SECUENCIA", Value(std::int16_t{1})},
                  {"ROE_UENPLANTA", Value(kUen)},
                  {"ROE_PLANTA", Value(std::int16_t{8})}});
    // Tied to the same certificate 77, so the generation finds two tickets, each on a different
    // plant.
    prueba::fila(*admin, "ROMANEOSBOLETINCERTIFICADO",
                 {{"RBC_ENTRADASALIDA", Value("E")},
                  {"RBC_UENROMANEO", Value(kUen)},
                  {"RBC_NUMEROROMANEO", Value(std::int32_t{78})},
                  {"RBC_SECUENCIA", Value(std::int16_t{1})},
                  {"RBC_TIPOC1116A", Value("CD")},
                  {"RBC_CODIGOC1116A", Value("C1116")},
                  {"RBC_LETRAC1116A", Value("A")},
                  {"RBC_SUCURSALC1116A", Value(std::int16_t{1})},
                  {"RBC_NUMEROC1116A", Value(std::int32_t{77})}});
    elegir(77);
    // One answer only is queued, for the single question the two tickets should lead to.
    ana->host.answerInput("4321");
    ana->host.expectMessage("COE = ", MsgResult::OK, "Atención");
    ASSERT_TRUE(grain::certificate_settlement::GenerarCertificadoPreexistente(s(), 30000));
    ASSERT_EQ(ana->host.prompts().size(), 1u);
    EXPECT_EQ(
        ana->host.prompts()[0].text,
        "Las remesas incluídas en el 1116A estan sobre una Planta que no tienen definido su Número de "
        "Establecimiento.\rDestino: ACOPIO NORTE (30111111118\rLugar entrega: PLANTA RUTA 8\r\rIngrese el "
        "Nro. de establecimiento ONCCA.");
    // The number typed by the user goes in the request in place of one from the presentation
    // tables.
    EXPECT_EQ(afip->wslpg.requests().at(1).value("preexistente/nroPlanta"), "4321");

    // A number that is not a number stops the generation before AFIP.
    admin->execute("DELETE FROM CERTIFICADOS WHERE CDO_LETRACERTIFICADO = 'P'");
    // The application has to go along with the certificate: by itself it is enough for document 77
    // to be refused as already generated, and the question about the plant would never be reached.
    admin->execute("DELETE FROM CERTIFICADOSFINAL");
    // The earlier generation has already left requests, so the check that AFIP was not asked
    // compares sizes instead of expecting an empty list.
    const auto antes = afip->wslpg.requests().size();
    ana->host.answerInput("12a");
    ana->host.expectMessage("no es válido", MsgResult::OK, "Atención");
    EXPECT_FALSE(grain::certificate_settlement::GenerarCertificadoPreexistente(s(), 30000));
    EXPECT_EQ(afip->wslpg.requests().size(), antes);
}

// Declared ahead because c1116rtElegido uses both functions before their bodies. The default
// number 9 belongs here only, as C++ does not allow the definition to repeat it.
void elegirC1116RT(data::Session& s, std::int32_t numero = 9);
void c1116rt(data::Session& s, std::int32_t numero);

// A C1116RT is sent as kind "1" with its own plant and CAC, and stored as a new RT of letter "P" with its
// application, the COE in its official number and CAU.
// A stored C1116RT of account 2002 (RT 00001-A 1-9, official 2-509) chosen as the session's voucher,
// on an RT book that numbers from 200.
void c1116rtElegido(data::Session& s, db::Connection& admin) {
    prueba::cuenta(admin, kUen, 2002, "20555555556");
    // Adds the parameters row only when the company lacks it, so that there is one row 1 and the
    // tests can set its identifications' counter with a plain UPDATE.
    if (admin.scalar("SELECT COUNT(*) FROM PARAMETROSGRALES WHERE PAR_REGISTRO = 1").toInt32() == 0)
        admin.execute("INSERT INTO PARAMETROSGRALES (PAR_REGISTRO, PAR_IDENTIFICACION) VALUES (1, 500)");
    // A book of its own, apart from the CD one: the first new RT of letter P takes 201.
    prueba::fila(admin, "IETCOMPROBSUC",
                 {{"TCO_TIPO", Value("RT")},
                  {"TCO_SUCURSAL", Value(std::int16_t{1})},
                  {"TCO_LETRA", Value("A")},
                  {"TCO_NUMEROINICIO", Value(std::int32_t{200})}});
    // A failed ASSERT inside a helper returns from that helper alone, not from the test. That is
    // why each caller checks HasFatalFailure before going on with a document that may not be
    // there.
    c1116rt(s, 9);
    elegirC1116RT(s);
}

// The C1116RT RT 00001-A 1-<numero> of account 2002, official 2-<500 + numero>, 28,000 kilos.
void c1116rt(data::Session& s, std::int32_t numero) {
    // Stored through the program's own record class rather than by a plain insert, so the original
    // has the shape the generation will later read.
    grain::CLS_C1116RT c(s);
    c["TIPOC1116RT"] = Value("RT");
    c["CODIGOC1116RT"] = Value("00001");
    c["LETRAC1116RT"] = Value("A");
    c["SUCUC1116RT"] = Value(std::int16_t{1});
    c["NUMEC1116RT"] = Value(numero);
    c["SUCUC1116RTOFICIAL"] = Value(std::int16_t{2});
    // The official number is kept apart from the own one: RT 9 is official 2-509, sent to AFIP as
    // 000200000509, so a request built from the wrong pair would show.
    c["NUMEC1116RTOFICIAL"] = Value(500 + numero);
    c["fechaemision"] = Value(db::DateTime::date(2024, 3, 5));
    c["UENRECEPTOR"] = Value(kUen);
    c["CODIGORECEPTOR"] = Value(std::int32_t{2002});
    c["TRA_IDENTIFICACION"] = Value(std::int32_t{77});
    c["CAU"] = Value(kCac);
    // This kind carries its plant number in the document itself, so neither the presentation
    // tables nor the question to the user come into play.
    c["NUMEROPLANTAONCCADEPOSIT"] = Value(std::int32_t{777});
    c["KILOSAFECTADOSC1116A"] = Value(std::int32_t{28000});
    c["CARGA"] = Value(kCarga);
    c["Campania"] = Value(std::int16_t{2021});
    c["TRA_OPERACION"] = Value("A");
    c["TRA_SUCURSAL"] = Value(std::int16_t{1});
    // Opens the business connection that the next line starts a transaction on, so it has to come
    // first.
    ASSERT_TRUE(business::CLS_BusLogic(s).ConectarASQL());
    s.GLO_ConexionNegocio->begin();
    ASSERT_TRUE(c.Alta_C1116RT(c));
    s.GLO_ConexionNegocio->commit();
}

// The date must be the issue date c1116rt stored, 5 March 2024, since it is part of what
// identifies the document.
void elegirC1116RT(data::Session& s, std::int32_t numero) {
    s.GLO_TipoComprobante = "RT";
    s.GLO_CodigoComprobante = "00001";
    s.GLO_LetraComprobante = "A";
    s.GLO_SucursalComprobante = 1;
    s.GLO_NumeroComprobante = numero;
    s.GLO_UenCuentaComprobante = kUen;
    s.GLO_CodigoCuentaComprobante = 2002;
    s.GLO_FechaComprobante = db::DateTime::date(2024, 3, 5);
}

TEST_P(GeneracionPreexistente, AC1116RTIsStoredAsANewRTOfLetterP) {
    c1116rtElegido(s(), *admin);
    if (HasFatalFailure()) return;
    afip->wslpg.setNextCoe("000312345678");
    ana->host.expectMessage("COE = 0003 12345678", MsgResult::OK, "Atención");
    // Generates 20,000 of the 28,000 kilos: less than the whole document is accepted, and the new
    // RT holds just the kilos asked for.
    ASSERT_TRUE(grain::certificate_settlement::GenerarCertificadoPreexistente(s(), 20000));
    const auto p = afip->wslpg.requests().at(1);
    EXPECT_FALSE(p.refused) << p.body;
    EXPECT_EQ(p.value("preexistente/tipoCertificadoDepositoPreexistente"), "1");
    // Taken from the document's own 777, not from the 12345 that the fixture set up for plant 1.
    EXPECT_EQ(p.value("preexistente/nroPlanta"), "777");
    EXPECT_EQ(p.value("preexistente/nroCertificadoDepositoPreexistente"), "000200000509");
    EXPECT_EQ(p.value("cabecera/cuitDepositante"), "20555555556");
    // The new RT keeps the COE twice, split in the official pair and whole in CRT_CAU, and the
    // order number 42 in CRT_ARANCEL. Its number 201 is the first one after the book's 200.
    EXPECT_EQ(
        cuantos(
            "SELECT COUNT(*) FROM C1116RT WHERE CRT_LETRAC1116RT = 'P' AND CRT_NUMEC1116RT = 201 AND "
            "CRT_SUCUC1116RTOFICIAL = 3 AND CRT_NUMEC1116RTOFICIAL = 12345678 AND CRT_CAU = '000312345678' "
            "AND CRT_ARANCEL = 42 AND CRT_KILOSAFECTADOSC1116A = 20000"),
        1);
    EXPECT_EQ(cuantos("SELECT COUNT(*) FROM CERTIFICADOSFINAL WHERE CYF_NUMEROCERTIFICADO = 9 AND "
                      "CYF_LETRACOMPROBANTEFINAL = 'P' AND CYF_NUMEROCOMPROBANTEFINAL = 201"),
              1);
    EXPECT_EQ(
        cuantos("SELECT COUNT(*) FROM AUDITORIA WHERE AUD_INFORMACION = 'C1116RT Preexistente: 1-9 20000Kg'"),
        1);
}

// The identifications' counter stored below 0 gives the new C1116RT none: its "Numerador Agotado" box
// says so and that nothing was saved, and no other box follows; nothing is stored and the COE AFIP gave
// is kept, which the next try, the counter corrected, stores.
TEST_P(GeneracionPreexistente, AC1116RTWithoutAnIdentificationIsToldOnceAndKeepsTheCoe) {
    c1116rtElegido(s(), *admin);
    if (HasFatalFailure()) return;
    afip->wslpg.setNextCoe("000312345678");
    // The next identification is the counter plus one, so -1 would give 0. The original was stored
    // before this change and is not affected by it.
    admin->execute("UPDATE PARAMETROSGRALES SET PAR_IDENTIFICACION = -1");
    ana->host.expectMessage("COE = 0003 12345678", MsgResult::OK, "Atención");
    ana->host.expectMessage(ui::MsgIcon::Exclamation,
                            "El numerador de identificaciones está en -1: daría el número 0, y los números "
                            "empiezan en 1.\r\nAvise por favor a su Administrador para que lo corrija.\r\nNo "
                            "se grabó nada.",
                            MsgResult::OK, "Numerador Agotado");
    // Taken before the call so that the boxes can be counted exactly: two more means the COE and
    // the counter's own box, with no general failure box after them.
    const std::size_t antes = ana->host.messages().size();
    EXPECT_FALSE(grain::certificate_settlement::GenerarCertificadoPreexistente(s(), 20000));
    EXPECT_EQ(ana->host.pendingAnswers(), 0u);
    EXPECT_EQ(ana->host.messages().size(), antes + 2);
    EXPECT_EQ(cuantos("SELECT COUNT(*) FROM C1116RT WHERE CRT_LETRAC1116RT = 'P'"), 0);
    // The counter is left as it was found: the failed save neither moved nor repaired it.
    EXPECT_EQ(cuantos("SELECT PAR_IDENTIFICACION FROM PARAMETROSGRALES"), -1);
    EXPECT_EQ(cuantos("SELECT COUNT(*) FROM WSCGCOEPENDIENTES WHERE WCG_COE = '000312345678'"), 1);

    admin->execute("UPDATE PARAMETROSGRALES SET PAR_IDENTIFICACION = 500");
    // Here too no COE box is queued; the kept COE is stored without a second authorisation.
    ASSERT_TRUE(grain::certificate_settlement::GenerarCertificadoPreexistente(s(), 20000));
    EXPECT_EQ(afip->wslpg.count("cgAutorizar"), 1);
    EXPECT_EQ(
        cuantos("SELECT COUNT(*) FROM C1116RT WHERE CRT_LETRAC1116RT = 'P' AND CRT_CAU = '000312345678'"), 1);
    EXPECT_EQ(cuantos("SELECT COUNT(*) FROM WSCGCOEPENDIENTES"), 0);
}

// SQLite: a C1116RT save that finds another station's save keeping the file shows the lock box;
// answered "Cancelar", it ends in the program's words (the engine's are the detail), stores nothing
// and keeps the COE, which the next try stores.
TEST_P(GeneracionPreexistente, AC1116RTSaveKeptWaitingEndsInTheLockBoxsWordsAndKeepsTheCoe) {
    // The case needs an engine where one writer holds the whole database file.
    if (!isSqlite()) GTEST_SKIP() << "PostgreSQL waits for rows, not for the file";
    c1116rtElegido(s(), *admin);
    if (HasFatalFailure()) return;
    // The first part of the test only leaves a COE kept. The try that meets the lock then needs no
    // authorisation and is stopped at its save.
    afip->wslpg.setNextCoe("000312345678");
    // The RT book has no number left: the save fails after AFIP gave the COE, which is kept.
    admin->execute("UPDATE IETCOMPROBSUC SET TCO_NUMEROFINAL = 200 WHERE TCO_TIPO = 'RT'");
    ana->host.expectMessage("COE = 0003 12345678", MsgResult::OK, "Atención");
    // Queued without a text: the wording of this box is checked in another test, here it only has
    // to be answered.
    ana->host.answer(MsgResult::OK);  // the book's box, which says that nothing was saved
    ASSERT_FALSE(grain::certificate_settlement::GenerarCertificadoPreexistente(s(), 20000));
    // Asserted rather than expected, because an answer left in the queue would be taken by the
    // boxes of the second part.
    ASSERT_EQ(ana->host.pendingAnswers(), 0u);
    admin->execute("UPDATE IETCOMPROBSUC SET TCO_NUMEROFINAL = 0 WHERE TCO_TIPO = 'RT'");
    ASSERT_EQ(cuantos("SELECT COUNT(*) FROM WSCGCOEPENDIENTES"), 1);

    // A second connection with an open save plays the other station and holds the file until the
    // rollback below.
    auto otra = base->open();
    otra->begin(db::TransactionMode::Save);
    // Cancel gives up the wait. Answering Retry would go on trying while the other save is still
    // open, and in this single thread nobody would close it.
    ana->host.expectMessage("El Recurso se encuentra momentáneamente Bloqueado por la Red", MsgResult::Cancel,
                            prueba::kCajaBloqueo);
    ana->host.expectMessage(ui::MsgIcon::Exclamation,
                            "Otra estación u otro programa tiene tomado un registro que esta grabación "
                            "necesita\r\nNo se grabó nada. Reintente cuando termine.",
                            MsgResult::OK, prueba::kCajaBloqueo);
    EXPECT_FALSE(grain::certificate_settlement::GenerarCertificadoPreexistente(s(), 20000));
    EXPECT_EQ(ana->host.pendingAnswers(), 0u);
    // The engine's own words are kept as the detail of the last box and stay out of its text.
    EXPECT_EQ(ana->host.lastMessage()->detail, "SQLite: database is locked");
    // Frees the file; the last try could not save before this.
    otra->rollback();
    EXPECT_EQ(cuantos("SELECT COUNT(*) FROM C1116RT WHERE CRT_LETRAC1116RT = 'P'"), 0);
    EXPECT_EQ(cuantos("SELECT COUNT(*) FROM WSCGCOEPENDIENTES WHERE WCG_COE = '000312345678'"), 1);

    // Stores RT 201, the first number of the book, so neither the exhausted book nor the cancelled
    // wait used one up.
    ASSERT_TRUE(grain::certificate_settlement::GenerarCertificadoPreexistente(s(), 20000));
    EXPECT_EQ(afip->wslpg.count("cgAutorizar"), 1);
    EXPECT_EQ(
        cuantos("SELECT COUNT(*) FROM C1116RT WHERE CRT_LETRAC1116RT = 'P' AND CRT_NUMEC1116RT = 201 AND "
                "CRT_CAU = '000312345678'"),
        1);
    EXPECT_EQ(cuantos("SELECT COUNT(*) FROM WSCGCOEPENDIENTES"), 0);
}

// A generation of each kind ended (its station's program killed) at each point from AFIP's request to
// the save's commit, then tried again: AFIP is asked for the certificate once, and the one it gave is
// stored once, its COE kept no longer.
TEST_P(GeneracionPreexistente, AGenerationEndedAnywhereStoresOnceTheCertificateAfipGave) {
    // Prepares the account, the parameters and the RT book for the second half of the loop; the
    // documents to generate are created anew in each round.
    c1116rtElegido(s(), *admin);
    if (HasFatalFailure()) return;
    // The cases follow the generation in time. The first two end at the authorisation, before and
    // after AFIP processed it; the third at the second query of the last order number, which comes
    // after AFIP's answer; the last at the COE box, when the COE is already kept.
    const struct {
        const char* caso;
        prueba::Corte corte;
    } cortes[] = {
        {"antes de que AFIP lo reciba", {"cgAutorizar", 1, false}},
        {"AFIP lo autorizó y su respuesta no salió", {"cgAutorizar", 1, true}},
        {"la respuesta llegó y el COE no se guardó", {"cgConsultarUltimoNroOrden", 2, false}},
        {"el COE guardado y la grabación sin confirmar", {"", 1, false, "COE = "}},
    };
    // Raised before use, so the rounds take 61 to 64 for the C1116A and 65 to 68 for the C1116RT.
    // A document used twice would be refused as already generated.
    std::int32_t numero = 60;
    for (bool rt : {false, true})
        for (const auto& c : cortes) {
            SCOPED_TRACE(std::string(rt ? "C1116RT" : "C1116A") + ": " + c.caso);
            ++numero;
            if (rt)
                c1116rt(s(), numero);
            else
                c1116a(numero);
            if (HasFatalFailure()) return;
            // Shared by the station that ends and the one that tries again, so both choose exactly
            // the same document.
            const auto elegido = [&](data::Session& sesion) {
                if (rt)
                    elegirC1116RT(sesion, numero);
                else
                    elegir(sesion, numero);
            };
            // These are differences from the start of the round, because the services and the
            // stored certificates accumulate over the eight rounds.
            const int autorizaciones = afip->wslpg.count("cgAutorizar");
            const std::size_t emitidos = afip->wslpg.book("1").size();
            std::vector<std::string> esperados = guardados(rt);
            // The other station has its own session, so it is prepared and its document chosen
            // inside the callback. Its result does not matter, as it is ended at the cut.
            ASSERT_TRUE(afip->cortar(base->cs(), *admin, c.corte, [&](prueba::Estacion& e) {
                preparar(*e);
                elegido(*e);
                e.host.expectMessage("COE = ", MsgResult::OK, "Atención");
                grain::certificate_settlement::GenerarCertificadoPreexistente(*e, 20000);
            }));
            // Even in the last case, where the COE was kept, the certificate must not be there:
            // its save had not committed.
            EXPECT_EQ(guardados(rt), esperados) << "nothing stored by the station that ended";
            elegido(s());
            // Only the cut at the box has already kept the COE, so only there does the retry go on
            // without telling it. In the other three the retry obtains the COE and shows it.
            if (*c.corte.caja == 0) ana->host.expectMessage("COE = ", MsgResult::OK, "Atención");
            ASSERT_TRUE(grain::certificate_settlement::GenerarCertificadoPreexistente(s(), 20000));
            EXPECT_EQ(ana->host.pendingAnswers(), 0u);
            // In the first case the authorisation counted is the retry's; in the others it is the
            // ended station's, and the retry has to recover that certificate instead of asking for
            // a new one.
            EXPECT_EQ(afip->wslpg.count("cgAutorizar") - autorizaciones, 1);
            EXPECT_EQ(afip->wslpg.book("1").size(), emitidos + 1);
            // No COE was fixed for these rounds, so the expected one is read from the last entry
            // of AFIP's book for emission point 1.
            esperados.push_back(afip->wslpg.book("1").rbegin()->second.coe);
            std::sort(esperados.begin(), esperados.end());
            EXPECT_EQ(guardados(rt), esperados);
            EXPECT_EQ(cuantos("SELECT COUNT(*) FROM WSCGCOEPENDIENTES"), 0);
        }
}

// The grid in mode "P" generates each ticked row; the one that fails is named at the end.
TEST_P(GeneracionPreexistente, TheGridGeneratesEachTickedRowAndNamesTheOneThatFailed) {
    c1116a(1);
    // The failing document sits in the middle so that the test shows the grid going on to the
    // third row after a failure.
    c1116a(2, 2, "123");  // its book has no CAC
    c1116a(3);
    // Puts the generation in the global registry, from which the grid opens it by name; TearDown
    // takes it out.
    grain::certificate_settlement::RegistrarFormularios();
    // The boxes follow the rows. Orders 42 and 43 go to the first and the third, so the row that
    // failed used no order number.
    ana->host.expectMessage("Nro.Orden = 42", MsgResult::OK, "Atención");
    ana->host.expectMessage("Falta la carga de los Talonarios de 1116", MsgResult::OK, "Atención");
    ana->host.expectMessage("Nro.Orden = 43", MsgResult::OK, "Atención");
    ana->host.expectMessage("Los siguientes registros seleccionados no fueron procesados por  AFIP\r1-2 ",
                            MsgResult::OK, "Atención");
    // The grid takes its account and load from the session, so these are set before the form is
    // created.
    s().GLO_Modo = "S";
    s().GLO_UenElegida = kUen;
    s().GLO_CodigoElegido = kProductor;
    s().GLO_CargaElegida = kCarga;
    MFRMGrillaCertificadoFinal f(s());
    f.PrimeraActivacion = true;
    f.Operacion = "P";
    // The handler is installed before showModal, which would otherwise have nobody to work the
    // form and close it.
    ana->host.onModal("MFRMGrillaCertificadoFinal", [&](ui::Form& form) {
        auto& g = static_cast<MFRMGrillaCertificadoFinal&>(form);
        g.FSPRCertificados.setFocus();
        g.LlenarGrillaCertificados();
        ASSERT_EQ(g.FSPRCertificados.maxRows(), 3);
        for (int r = 1; r <= 3; ++r) g.FSPRCertificados.setValue(r, colcer::Marca, "1");
        // Ticks written from code do not stand for the user's clicks, so the totals of the
        // selection are worked out explicitly before Generar.
        g.CalcularTotalesSeleccion();
        g.SCMDSeleccionar_Click();
        // Leaves the form from inside the handler, which lets showModal return.
        g.SCMDSalir_Click();
    });
    f.showModal();
    f.unload();
    EXPECT_EQ(nuevos().size(), 2u);
    EXPECT_EQ(cuantos("SELECT COUNT(*) FROM CERTIFICADOSFINAL WHERE CYF_NUMEROCERTIFICADO IN (1, 3)"), 2);
    EXPECT_EQ(cuantos("SELECT COUNT(*) FROM CERTIFICADOSFINAL WHERE CYF_NUMEROCERTIFICADO = 2"), 0);
    EXPECT_EQ(afip->wslpg.count("cgAutorizar"), 2);
}

// A document is generated once: a second generation of a generated C1116A or C1116RT, or one offered
// more kilos than the document still has, is refused before anything is sent to AFIP, naming the
// document and what stands; the kilos the document has, to the last one, are generated.
TEST_P(GeneracionPreexistente, AGeneratedDocumentOrOneWithoutTheKilosOfferedAsksAfipNothing) {
    c1116rtElegido(s(), *admin);
    if (HasFatalFailure()) return;
    c1116a(77);
    // Its date is 25 March, as 78 % 27 + 1 = 25. Of the two applications inserted next only the
    // one with that date counts, so 30,000 - 10,000 leaves 20,000 kilos; counting both would leave
    // 10,000.
    c1116a(78);
    // 10,000 of C1116A 78's kilos already applied to a settlement (a voucher of letter P that is no
    // certificate P); an application of another date is another certificate's.
    for (const db::DateTime& f : {fecha(78), db::DateTime::date(2024, 5, 2)})
        prueba::fila(*admin, "CERTIFICADOSFINAL",
                     {{"CYF_TIPOCERTIFICADO", Value("CD")},
                      {"CYF_CODIGOCERTIFICADO", Value("C1116")},
                      {"CYF_LETRACERTIFICADO", Value("A")},
                      {"CYF_SUCURSALCERTIFICADO", Value(std::int16_t{1})},
                      {"CYF_NUMEROCERTIFICADO", Value(std::int32_t{78})},
                      {"CYF_FECHACERTIFICADO", Value(f)},
                      {"CYF_UENPRODUCTOR", Value(kUen)},
                      {"CYF_CODIGOPRODUCTOR", Value(kProductor)},
                      {"CYF_TIPOCOMPROBANTEFINAL", Value("LF")},
                      {"CYF_CODIGOCOMPROBANTEFINAL", Value("00001")},
                      {"CYF_LETRACOMPROBANTEFINAL", Value("P")},
                      {"CYF_SUCURSALCOMPROBANTEFINAL", Value(std::int16_t{1})},
                      {"CYF_NUMEROCOMPROBANTEFINAL", Value(std::int32_t{5})},
                      {"CYF_KILOSOPERACION", Value(10000.0)}});
    // The cases run in order and lean on each other: "otra vez" needs the generation just before
    // it, and the deleted certificate P is the one that generation stored. Adding or moving a case
    // changes what the later ones find.
    const struct {
        const char* caso;
        bool rt;
        // The kilos the caller offers, as the grid showed them; the generation compares them with
        // what the document has at that moment.
        std::int32_t kilos;
        const char* coe;  // the one AFIP gives; nullptr: refused before AFIP with `caja`
        std::string caja = {};
        std::int32_t numero = 77;          // of the C1116A
        std::function<void()> antes = {};  // what changes before the try
    } casos[] = {
        {"un kilo más de los que tiene", false, 30001, nullptr,
         "El C1116A 1-77 tiene 30000 kilos disponibles, no los 30001 que mostraba la grilla; no se pidió "
         "nada "
         "a AFIP."},
        {"todos los kilos que tiene", false, 30000, "000312345678"},
        {"otra vez", false, 30000, nullptr,
         "El C1116A 1-77 ya tiene el certificado P 0001-00000101 (COE 000312345678); no se pidió nada a "
         "AFIP."},
        {"otra vez con un kilo", false, 1, nullptr,
         "El C1116A 1-77 ya tiene el certificado P 0001-00000101 (COE 000312345678); no se pidió nada a "
         "AFIP."},
        {"con kilos aplicados, uno más de los que le quedan", false, 20001, nullptr,
         "El C1116A 1-78 tiene 20000 kilos disponibles, no los 20001 que mostraba la grilla; no se pidió "
         "nada "
         "a AFIP.",
         78},
        {"con kilos aplicados, los que le quedan", false, 20000, "000512345670", {}, 78},
        // Its application is what tells that it was generated, whatever became of the certificate P.
        {"el certificado P ya no está", false, 30000, nullptr,
         "El C1116A 1-77 ya tiene el certificado P 0001-00000101; no se pidió nada a AFIP.", 77,
         [&] {
             // Removes the certificate P 101 and leaves its application. The refusal still names P
             // 0001-00000101 but can no longer give the COE, which went with the certificate.
             admin->execute(
                 "DELETE FROM CERTIFICADOS WHERE CDO_LETRACERTIFICADO = 'P' AND "
                 "CDO_NUMEROCERTIFICADO = 101");
         }},
        {"el C1116RT, un kilo más", true, 28001, nullptr,
         "El C1116RT 1-9 tiene 28000 kilos disponibles, no los 28001 que mostraba la grilla; no se pidió "
         "nada "
         "a AFIP."},
        {"el C1116RT con todos sus kilos", true, 28000, "000412345679"},
        {"el C1116RT otra vez", true, 28000, nullptr,
         "El C1116RT 1-9 ya tiene el certificado P 0001-00000201 (COE 000412345679); no se pidió nada a "
         "AFIP."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // Runs before the stored certificates are listed, so the one it deletes is not expected
        // afterwards.
        if (c.antes) c.antes();
        if (c.rt)
            elegirC1116RT(s());
        else
            elegir(c.numero);
        const int antes = afip->wslpg.count("cgAutorizar");
        const auto guardadosAntes = guardados(c.rt);
        if (c.coe) {
            afip->wslpg.setNextCoe(c.coe);
            ana->host.expectMessage("COE = ", MsgResult::OK, "Atención");
        } else {
            ana->host.expectMessage(ui::MsgIcon::Critical, c.caja, MsgResult::OK, "Atención");
        }
        EXPECT_EQ(grain::certificate_settlement::GenerarCertificadoPreexistente(s(), c.kilos),
                  c.coe != nullptr);
        EXPECT_EQ(ana->host.pendingAnswers(), 0u);
        // A refusal adds no authorisation and an accepted case adds exactly one.
        EXPECT_EQ(afip->wslpg.count("cgAutorizar") - antes, c.coe ? 1 : 0);
        auto esperados = guardadosAntes;
        if (c.coe) esperados.push_back(c.coe);
        std::sort(esperados.begin(), esperados.end());
        EXPECT_EQ(guardados(c.rt), esperados);
        EXPECT_EQ(cuantos("SELECT COUNT(*) FROM WSCGCOEPENDIENTES"), 0);
    }
    // Two queries of the last order number for each of the three accepted cases, 3 x 2 = 6. The
    // refusals therefore did not reach even this query.
    EXPECT_EQ(afip->wslpg.count("cgConsultarUltimoNroOrden"), 6);  // three authorisations, each checked
}

// The grid's Generar clicked twice asks AFIP once for each ticked row: the rows it generated go, the
// button is given back only once the generation has ended; another station's grid, filled before,
// is told what stands for its row and asks AFIP nothing.
TEST_P(GeneracionPreexistente, TheGridsSecondGenerarAndAnotherStationsGridAskAfipOnce) {
    c1116a(1);
    c1116a(2, 2, "123");  // its book has no CAC: it fails, and stays
    c1116a(3);
    grain::certificate_settlement::RegistrarFormularios();
    auto beto = estacion("BETO", "PC-BETO");
    preparar(**beto);
    // Opens the grid without a modal loop, so two of them can be alive at once in different
    // sessions. The operation is set before show and the rows are loaded as the last step.
    const auto grilla = [&](data::Session& sesion) {
        sesion.GLO_Modo = "S";
        sesion.GLO_UenElegida = kUen;
        sesion.GLO_CodigoElegido = kProductor;
        sesion.GLO_CargaElegida = kCarga;
        auto f = std::make_unique<MFRMGrillaCertificadoFinal>(sesion);
        f->load();
        f->PrimeraActivacion = true;
        f->Operacion = "P";
        f->show();
        f->LlenarGrillaCertificados();
        return f;
    };
    // Filled before the other grid generates anything, so it goes on showing row 1 as available
    // after that document has been generated.
    auto suya = grilla(**beto);
    auto mia = grilla(s());
    ASSERT_EQ(suya->FSPRCertificados.maxRows(), 3);
    ASSERT_EQ(mia->FSPRCertificados.maxRows(), 3);
    for (int r = 1; r <= 3; ++r) mia->FSPRCertificados.setValue(r, colcer::Marca, "1");
    suya->FSPRCertificados.setValue(1, colcer::Marca, "1");
    mia->CalcularTotalesSeleccion();
    suya->CalcularTotalesSeleccion();

    // While the generation runs the button is disabled, and a click that reaches Generar anyway (a
    // host that lets it through while a box is open) does nothing.
    std::vector<bool> habilitado;
    // The hook runs while each box is open, that is, in the middle of the generation, and notes
    // the state of the button at that moment.
    ana->host.alMostrar = [&](const ui::MessageBox&) {
        habilitado.push_back(mia->SCMDSeleccionar.enabled());
        // The extra click is made at the first box only. A generation started by it would show
        // boxes of its own, and the four states expected below would not match.
        if (habilitado.size() == 1) mia->SCMDSeleccionar_Click();
    };
    // One run of Generar with the boxes it must show, in order. Both runs must end alike: the
    // button enabled, the pointer back to normal and row 2 alone in the grid.
    const auto generar = [&](const std::vector<std::string>& cajas) {
        for (const std::string& caja : cajas) ana->host.expectMessage(caja, MsgResult::OK, "Atención");
        mia->SCMDSeleccionar_Click();
        EXPECT_EQ(ana->host.pendingAnswers(), 0u);
        EXPECT_TRUE(mia->SCMDSeleccionar.enabled());
        EXPECT_EQ(ana->host.screenPointer(), ui::MousePointer::Default);
        // Only the row that failed is left, ticked.
        ASSERT_EQ(mia->FSPRCertificados.maxRows(), 1);
        EXPECT_EQ(mia->FSPRCertificados.value(1, colcer::Numero), "2");
        EXPECT_EQ(mia->FSPRCertificados.value(1, colcer::Marca), "1");
        // The total was worked out again after the generated rows went: 30,000 kilos of the one
        // row left, not the 90,000 of the three first ticked.
        EXPECT_EQ(mia->FPLITotalKilosSeleccionados.value(), "30000");
    };
    const std::string fallo = "Los siguientes registros seleccionados no fueron procesados por  AFIP\r1-2 ";
    generar({"Nro.Orden = 42", "Falta la carga de los Talonarios de 1116", "Nro.Orden = 43", fallo});
    // Four boxes, two of COE, one failure and the closing list, and the button disabled at each of
    // them, the last included.
    EXPECT_EQ(habilitado, (std::vector<bool>{false, false, false, false}));
    ana->host.alMostrar = nullptr;
    // Only row 2 is still ticked, so the second run shows its failure and the list, and asks for
    // no authorisation.
    generar({"Falta la carga de los Talonarios de 1116", fallo});
    EXPECT_EQ(afip->wslpg.count("cgAutorizar"), 2);

    // The refusal comes from what is stored now, not from the rows this grid loaded: it names the
    // certificate and the COE that the first station obtained.
    beto->host.expectMessage(
        ui::MsgIcon::Critical,
        "El C1116A 1-1 ya tiene el certificado P 0001-00000101 (COE 330020000001); no se "
        "pidió nada a AFIP.",
        MsgResult::OK, "Atención");
    beto->host.expectMessage("Los siguientes registros seleccionados no fueron procesados por  AFIP\r1-1 ",
                             MsgResult::OK, "Atención");
    suya->SCMDSeleccionar_Click();
    EXPECT_EQ(beto->host.pendingAnswers(), 0u);
    // Rows leave the grid only when this grid generated them, so the refused one stays as well.
    EXPECT_EQ(suya->FSPRCertificados.maxRows(), 3);  // nothing generated here
    EXPECT_EQ(afip->wslpg.count("cgAutorizar"), 2);
    EXPECT_EQ(nuevos().size(), 2u);
    EXPECT_EQ(cuantos("SELECT COUNT(*) FROM CERTIFICADOSFINAL WHERE CYF_NUMEROCERTIFICADO = 1"), 1);
    mia->unload();
    suya->unload();
}

// Two stations generating one document at once: the second, started inside the first one's save, takes
// the COE the first one kept, waits for its save and is then told what stands; AFIP is asked once and
// one certificate is stored.
TEST_P(GeneracionPreexistente, TwoStationsGeneratingOneDocumentAtOnceStoreOneCertificate) {
    c1116rtElegido(s(), *admin);
    if (HasFatalFailure()) return;
    c1116a(77);
    auto beto = estacion("BETO", "PC-BETO");
    preparar(**beto);
    // Each round uses a different kind and so a different document and book; the single
    // certificate each one leaves is counted by kind.
    for (bool rt : {false, true}) {
        SCOPED_TRACE(rt ? "C1116RT" : "C1116A");
        const auto elegido = [&](data::Session& sesion) {
            if (rt)
                elegirC1116RT(sesion);
            else
                elegir(sesion, 77);
        };
        const int antes = afip->wslpg.count("cgAutorizar");
        // Declared outside the callback that fills it, because the second station's thread has to
        // outlive the step it is started from.
        std::optional<prueba::EstacionEnHilo> estacion;
        // Starts as true, so the check that it ended false also shows that the second station's
        // generation ran and returned.
        bool suyo = true;
        // The step is set on the audit procedure, which the first station calls inside its save.
        // At that moment the COE is kept and the certificate is not committed yet, the window this
        // test is about.
        prueba::CatalogoConPaso catalogo("Alta_Auditoria_NUE", [&](db::ProcedureCall&) {
            otraEstacionDentro(estacion, [&] {
                elegido(**beto);
                beto->host.expectMessage("ya tiene el certificado P ", MsgResult::OK, "Atención");
                suyo = grain::certificate_settlement::GenerarCertificadoPreexistente(**beto, 20000);
            });
        });
        // Only the first station's session goes through this catalogue; the second one keeps its
        // own and does not start a third.
        s().Catalogo = catalogo.get();
        elegido(s());
        ana->host.expectMessage("COE = ", MsgResult::OK, "Atención");
        EXPECT_TRUE(grain::certificate_settlement::GenerarCertificadoPreexistente(s(), 20000));
        // Restored within the round, as the catalogue with the step is destroyed at its end and
        // the session would be left pointing to it.
        s().Catalogo = &db::Catalogue::global();
        ASSERT_TRUE(estacion);
        // Waits for the second station to end; its result and its messages are read only after
        // that.
        estacion->terminar();
        EXPECT_FALSE(suyo);
        EXPECT_EQ(beto->host.pendingAnswers(), 0u);
        const std::string texto = beto->host.lastMessage() ? beto->host.lastMessage()->text : "";
        EXPECT_NE(texto.find(rt ? "El C1116RT 1-9 ya tiene el certificado P 0001-00000201"
                                : "El C1116A 1-77 ya tiene el certificado P 0001-00000101"),
                  std::string::npos)
            << texto;
        // The words differ from the refusal before AFIP: this station already held the kept COE
        // and learnt at its own save that the certificate stood.
        EXPECT_NE(texto.find("no se grabó otro."), std::string::npos) << texto;
        EXPECT_EQ(afip->wslpg.count("cgAutorizar") - antes, 1);
        EXPECT_EQ(guardados(rt).size(), 1u);
        EXPECT_EQ(cuantos("SELECT COUNT(*) FROM WSCGCOEPENDIENTES"), 0);
    }
}

// A station that waits for the order numbers' lock while the first one asks AFIP, and takes it once
// the first one has stored the certificate (and deleted its kept request), finds it standing there and
// asks AFIP nothing.
TEST_P(GeneracionPreexistente, AStationThatWaitedForTheOrderNumbersFindsTheCertificateStored) {
    c1116a(77);
    auto beto = estacion("BETO", "PC-BETO");
    preparar(**beto);
    // One pipe tells the test that the first station is inside its authorisation, the other lets
    // it go on, so the overlap does not depend on timing.
    prueba::Pipe enAfip, seguir;
    // The services call this around each request. It holds only the authorisation, before it is
    // processed, and returns true so that the exchange follows its normal course.
    afip->alCortar([&](const FakeWslpg::Request& r, bool procesado) {
        if (r.operation == "cgAutorizar" && !procesado) {
            enAfip.send('L');
            seguir.receive();
        }
        return true;
    });
    // Chosen before the thread starts, since from then on the session belongs to that thread.
    elegir(77);
    ana->host.expectMessage("COE = ", MsgResult::OK, "Atención");
    bool mio = false;
    std::optional<prueba::EstacionEnHilo> primera;
    primera.emplace([&] { mio = grain::certificate_settlement::GenerarCertificadoPreexistente(s(), 30000); });
    // From here on the first station is known to be waiting for AFIP with the order numbers taken,
    // so the second one is bound to find them locked.
    ASSERT_EQ(enAfip.receive(), 'L');
    elegir(**beto, 77);
    // Retry, so that once the lock is free the second station goes on with the generation instead
    // of giving up.
    beto->host.expectMessage("Bloqueado por la Red", MsgResult::Retry, prueba::kCajaBloqueo);
    beto->host.expectMessage(
        ui::MsgIcon::Critical,
        "El C1116A 1-77 ya tiene el certificado P 0001-00000101 (COE 330020000001); no se "
        "pidió nada a AFIP.",
        MsgResult::OK, "Atención");
    // Runs with the lock box on screen. It releases the first station and waits for it to end
    // before the box is answered, so the Retry always finds the certificate committed.
    beto->host.alMostrar = [&](const ui::MessageBox& b) {
        // The refusal box passes through here too; without this check the first station would be
        // released and waited for a second time.
        if (b.title != prueba::kCajaBloqueo) return;
        seguir.send('G');
        primera->terminar();  // its certificate stored before the Retry goes
    };
    EXPECT_FALSE(grain::certificate_settlement::GenerarCertificadoPreexistente(**beto, 30000));
    beto->host.alMostrar = nullptr;
    // Both hooks refer to variables of this test and are taken out before those go out of scope.
    afip->alCortar(nullptr);
    // Can be read here because the thread was already waited for at the lock box.
    EXPECT_TRUE(mio);
    EXPECT_EQ(beto->host.pendingAnswers(), 0u);
    EXPECT_EQ(afip->wslpg.count("cgAutorizar"), 1);
    EXPECT_EQ(nuevos().size(), 1u);
    EXPECT_EQ(cuantos("SELECT COUNT(*) FROM WSCGCOEPENDIENTES"), 0);
}

// A station killed once its save has committed (the certificate stored, its kept request deleted,
// nobody told), then the generation tried again: it is refused naming what stands, and AFIP holds one
// certificate and the company stores one.
TEST_P(GeneracionPreexistente, AGenerationTriedAgainAfterAKilledStationsCommitStoresOneCertificate) {
    c1116rtElegido(s(), *admin);
    if (HasFatalFailure()) return;
    c1116a(77);
    for (bool rt : {false, true}) {
        SCOPED_TRACE(rt ? "C1116RT" : "C1116A");
        const auto elegido = [&](data::Session& sesion) {
            if (rt)
                elegirC1116RT(sesion);
            else
                elegir(sesion, 77);
        };
        // Taken before the other station starts, so its authorisation is inside the difference
        // checked at the end.
        const int antes = afip->wslpg.count("cgAutorizar");
        // The generation runs whole in another process, which prepares its own session and chooses
        // the document there; this process shares with it only the company's database and the AFIP
        // services.
        const pid_t pid = prueba::estacionQueMuere(
            base->cs(), "ANA", "PC-ANA", [&](prueba::Estacion& e, const std::function<void()>&) {
                preparar(*e);
                elegido(*e);
                e.host.expectMessage("COE = ", MsgResult::OK, "Atención");
                return grain::certificate_settlement::GenerarCertificadoPreexistente(*e, 20000);
            });
        ASSERT_GT(pid, 0);
        prueba::matarEstacion(*admin, pid);
        // Makes sure the save had committed before the station died. Without the certificate
        // stored, the second generation would be a first one and the refusal expected below would
        // mean nothing.
        ASSERT_EQ(guardados(rt).size(), 1u);
        elegido(s());
        // The text expected is the refusal made before AFIP: no kept request remained to take up,
        // so the stored certificate alone has to stop this try.
        ana->host.expectMessage("no se pidió nada a AFIP.", MsgResult::OK, "Atención");
        EXPECT_FALSE(grain::certificate_settlement::GenerarCertificadoPreexistente(s(), 20000));
        EXPECT_EQ(ana->host.pendingAnswers(), 0u);
        EXPECT_NE(ana->host.lastMessage()->text.find(rt ? "El C1116RT 1-9 ya tiene el certificado P"
                                                        : "El C1116A 1-77 ya tiene el certificado P"),
                  std::string::npos);
        // The one authorisation is that of the station that died; the new try added none.
        EXPECT_EQ(afip->wslpg.count("cgAutorizar") - antes, 1);
        EXPECT_EQ(guardados(rt).size(), 1u);
        EXPECT_EQ(cuantos("SELECT COUNT(*) FROM WSCGCOEPENDIENTES"), 0);
    }
}

}  // namespace
