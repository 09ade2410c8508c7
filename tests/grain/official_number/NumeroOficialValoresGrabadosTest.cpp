// What the change of an official number saved from its record stores, on both engines, by the
// voucher's kind: the new branch and number in every place the kind keeps them and nowhere else, and
// the audit row's text, table, operation and subsystem.
#include "grain/official_number/posting/GrabarNumeroOficial.h"
#include "tests/grain/official_number/NumeroOficial.h"
#include "tests/support/ValoresGrabados.h"

namespace {

using namespace numerooficialtest;
namespace numero = grain::official_number;

// The tests save a change through GrabarNumeroOficial, mostly by way of grabar, then read the
// tables back through admin and compare them as text. The checks come in two sorts: places that
// must hold the new number, and neighbours with a similar key that must keep theirs, so a save
// that matches too many rows is caught as well as one that matches none.
class NumeroOficialValoresGrabados : public NumeroOficial {
  protected:
    void SetUp() override {
        NumeroOficial::SetUp();
        // A skip raised in the base SetUp returns from that function alone, so without this test
        // the lines below would run for a skipped engine.
        if (IsSkipped()) return;
        liquidaciones();
        // The audit row takes its user from the session: the certificate test expects this same
        // ANA in AUD_USUARIO.
        s().GLO_Usuario = "ANA";
    }
    // The change of voucher <tipo> <codigo> <letra> 3-<numero> of 05/03/2024 of producer 2-45 to 1-<nuevo>.
    void grabar(const char* tipo, const char* codigo, const char* letra, std::int32_t numero,
                std::int32_t nuevo) {
        numero::NumeroOficialAGrabar n;
        n.tipo = tipo;
        // The key names the stored voucher by its own branch 3 and producer 2-45. The new official
        // values follow, once as integers and once as typed text: with nuevo = 50, numero is 50
        // and numeroTipeado is "50".
        n.clave = {tipo, codigo, letra, 3, numero, 2, 45, db::DateTime::date(2024, 3, 5)};
        n.letra = letra;
        n.sucursal = 1;
        n.numero = nuevo;
        n.sucursalTipeada = "1";
        n.numeroTipeado = std::to_string(nuevo);
        std::string rechazo;
        // A failed ASSERT_TRUE leaves grabar alone: the calling test goes on to its value checks,
        // which then report the unchanged rows too.
        ASSERT_TRUE(numero::GrabarNumeroOficial(s(), n, rechazo)) << rechazo;
    }
};
ORV_ON_BOTH_ENGINES(NumeroOficialValoresGrabados);

// The row is picked by operation alone, so this answers for one change per test; a second
// successful save would add another 'M' row.
const char* const kAudit = "SELECT {} FROM AUDITORIA WHERE AUD_OPERACION = 'M'";

std::string filaAuditoria(const std::string& columna) {
    // Works on a copy, so the template keeps its mark for the next call. A column name cannot be a
    // bound parameter, hence the text replacement: "AUD_TABLA" gives SELECT AUD_TABLA FROM
    // AUDITORIA WHERE AUD_OPERACION = 'M'.
    std::string q = kAudit;
    return q.replace(q.find("{}"), 2, columna);
}

TEST_P(NumeroOficialValoresGrabados, ACertificateChangesOnlyItsOwnNumber) {
    grabar("CD", "00001", "A", 123, 50);
    // The expected audit text stops inside the voucher's number. Branch and number are padded to 4
    // and 8 digits, so voucher 3-123 is written 0003-00000123, and the 50th character is the 1 of
    // 123.
    prueba::EsperarValores(
        *admin, {
                    {"the certificate's new branch",
                     "SELECT CDO_UENOFICIAL FROM CERTIFICADOS WHERE CDO_NUMEROCERTIFICADO = 123", "1"},
                    {"its new number",
                     "SELECT CDO_NUMEROOFICIAL FROM CERTIFICADOS WHERE CDO_NUMEROCERTIFICADO = 123", "50"},
                    {"the next certificate as it was",
                     "SELECT CDO_NUMEROOFICIAL FROM CERTIFICADOS WHERE CDO_NUMEROCERTIFICADO = 124", "11"},
                    {"the settlements as they were", "SELECT FIC_NUMEROOFICIAL FROM FINALCOMPRA", "20"},
                    {"the audit's text, its first 50 characters", filaAuditoria("AUD_INFORMACION"),
                     "Cambio Nº Final: 0001-00000050 / 00001 0003-000001"},
                    {"the certificates' table", filaAuditoria("AUD_TABLA"), "CERTIFICADOS"},
                    {"the session's subsystem", filaAuditoria("AUD_SUBSISTEMA"), "Orvanel"},
                    {"the session's user", filaAuditoria("AUD_USUARIO"), "ANA"},
                    {"the installation's UEN", filaAuditoria("AUD_UEN"), "1"},
                    {"no entry", filaAuditoria("AUD_ASIENTO"), "0"},
                });
}

TEST_P(NumeroOficialValoresGrabados, AFinalSettlementChangesWithItsPartialRow) {
    // The final settlement and the certificate checked below share the voucher number 123, so the
    // certificate's unchanged 10 shows that the kind, not the number, picks the table.
    grabar("LF", "00002", "B", 123, 60);
    prueba::EsperarValores(
        *admin, {
                    {"the final settlement", "SELECT FIC_NUMEROOFICIAL FROM FINALCOMPRA", "60"},
                    {"its partial row",
                     "SELECT PAC_NUMEROOFICIAL FROM PARCIALCOMPRA WHERE PAC_TIPOCOMPROBANTE = 'LF'", "60"},
                    {"another partial settlement as it was",
                     "SELECT PAC_NUMEROOFICIAL FROM PARCIALCOMPRA WHERE PAC_TIPOCOMPROBANTE = 'LP'", "21"},
                    {"the certificates as they were",
                     "SELECT CDO_NUMEROOFICIAL FROM CERTIFICADOS WHERE CDO_NUMEROCERTIFICADO = 123", "10"},
                    {"the final settlements' table", filaAuditoria("AUD_TABLA"), "FINAL COMPRA"},
                });
}

// A final settlement may keep no partial row: it changes alone. A partial settlement that is not stored
// is refused: the save error box, nothing changed and no audit row.
TEST_P(NumeroOficialValoresGrabados, AFinalSettlementWithoutPartialRowsAndAPartialOneNotStored) {
    // With the partial row gone beforehand, the count of 0 below tells an update that matched
    // nothing from an insert.
    admin->execute("DELETE FROM PARCIALCOMPRA WHERE PAC_TIPOCOMPROBANTE = 'LF'");
    grabar("LF", "00002", "B", 123, 60);
    prueba::EsperarValores(*admin,
                           {
                               {"the final settlement", "SELECT FIC_NUMEROOFICIAL FROM FINALCOMPRA", "60"},
                               {"no partial row made for it",
                                "SELECT COUNT(*) FROM PARCIALCOMPRA WHERE PAC_TIPOCOMPROBANTE = 'LF'", "0"},
                           });
    numero::NumeroOficialAGrabar n;
    n.tipo = "LP";
    // No LP row has number 125; the stored one is 124. The record is filled by hand because grabar
    // asserts success.
    n.clave = {"LP", "00003", "B", 3, 125, 2, 45, db::DateTime::date(2024, 3, 5)};
    n.letra = "B";
    n.sucursal = 1;
    n.numero = 71;
    n.sucursalTipeada = "1";
    n.numeroTipeado = "71";
    const size_t antes = ana->host.messages().size();
    // Answered beforehand, since the box opens inside the save call.
    ana->host.answer(ui::MsgResult::OK);
    std::string rechazo;
    EXPECT_FALSE(numero::GrabarNumeroOficial(s(), n, rechazo));
    // The box alone tells this failure: rechazo stays empty, so a caller must go by the returned
    // false and not by the text.
    EXPECT_EQ(rechazo, "");
    EXPECT_EQ(ana->host.messages().size(), antes + 1);
    // The one 'M' row belongs to the final settlement changed at the start of this test.
    prueba::EsperarValores(
        *admin, {
                    {"the stored partial settlement as it was",
                     "SELECT PAC_NUMEROOFICIAL FROM PARCIALCOMPRA WHERE PAC_TIPOCOMPROBANTE = 'LP'", "21"},
                    {"only the final settlement's change audited",
                     "SELECT COUNT(*) FROM AUDITORIA WHERE AUD_OPERACION = 'M'", "1"},
                });
}

TEST_P(NumeroOficialValoresGrabados, APartialSettlementChangesAloneWithItsOwnLetter) {
    // The change does not travel from partial to final, the reverse of the LF case, although the
    // final settlement's partial row lies in the same table.
    grabar("LP", "00003", "B", 124, 70);
    prueba::EsperarValores(
        *admin, {
                    {"the partial settlement",
                     "SELECT PAC_NUMEROOFICIAL FROM PARCIALCOMPRA WHERE PAC_TIPOCOMPROBANTE = 'LP'", "70"},
                    {"the final settlement's partial row as it was",
                     "SELECT PAC_NUMEROOFICIAL FROM PARCIALCOMPRA WHERE PAC_TIPOCOMPROBANTE = 'LF'", "20"},
                    {"the final settlement as it was", "SELECT FIC_NUMEROOFICIAL FROM FINALCOMPRA", "20"},
                    {"the partial settlements' table", filaAuditoria("AUD_TABLA"), "PARCIAL COMPRA"},
                    {"the audit's text", filaAuditoria("AUD_INFORMACION"),
                     "Cambio Nº Final: 0001-00000070 / 00003 0003-000001"},
                });
}

TEST_P(NumeroOficialValoresGrabados, AC1116RTCertificateStampsTheChangeOnItself) {
    // The official numbers start as 23 and 24, apart from the new 50, so a write to the wrong row
    // shows. The seed leaves out TRA_OPERACION and TRA_SUCURSAL, which the checks below expect as
    // M and 1.
    for (std::int32_t numero : {123, 124})
        prueba::fila(*admin, "C1116RT",
                     {{"CRT_TIPOC1116RT", Value("RT")},
                      {"CRT_CODIGOC1116RT", Value("00001")},
                      {"CRT_LETRAC1116RT", Value("R")},
                      {"CRT_SUCUC1116RT", i16(3)},
                      {"CRT_NUMEC1116RT", Value(numero)},
                      {"CRT_SUCUC1116RTOFICIAL", i16(1)},
                      {"CRT_NUMEC1116RTOFICIAL", Value(numero - 100)}});
    grabar("RT", "00001", "R", 123, 50);
    const std::string rt = "FROM C1116RT WHERE CRT_NUMEC1116RT = 123";
    prueba::EsperarValores(
        *admin, {
                    {"the new branch", "SELECT CRT_SUCUC1116RTOFICIAL " + rt, "1"},
                    {"the new number", "SELECT CRT_NUMEC1116RTOFICIAL " + rt, "50"},
                    {"the operation", "SELECT TRA_OPERACION " + rt, "M"},
                    {"the installation's UEN", "SELECT TRA_SUCURSAL " + rt, "1"},
                    {"the other certificate as it was",
                     "SELECT CRT_NUMEC1116RTOFICIAL FROM C1116RT WHERE CRT_NUMEC1116RT = 124", "24"},
                    {"the deposit certificates as they were",
                     "SELECT CDO_NUMEROOFICIAL FROM CERTIFICADOS WHERE CDO_NUMEROCERTIFICADO = 123", "10"},
                    {"the C1116RT table", filaAuditoria("AUD_TABLA"), "C1116RT"},
                });
}

}  // namespace
