// The official number change's save from its record, with no form, held to what each kind of voucher
// changes: a deposit certificate its row, a final settlement its row and its partial row, a partial
// settlement its row, a C1116RT form its row (its books kept under "X"); the other vouchers as they
// were; the audit row "M" under the kind's table with the change's text.
#include "grain/official_number/posting/GrabarNumeroOficial.h"
#include "tests/support/Empresa.h"

#include <gtest/gtest.h>

namespace {

using db::Value;
namespace on = grain::official_number;

// A bare 3 is an int, so the cast is what hands Value a 16-bit integer. The seeds use it for
// branches and UENs, while voucher numbers and producer codes go in as int. The argument must fit
// in 16 bits.
Value i16(int v) {
    return Value(static_cast<std::int16_t>(v));
}

// The certificates are stored with this date and the key of each case carries it. The settlements
// and the C1116RT row are seeded without a date, yet their keys carry it too.
const db::DateTime kFecha = db::DateTime::date(2024, 3, 5);

// SetUp stores the books, the vouchers of the four kinds and the session values; the test then
// saves through the session and reads back through admin. Voucher numbers overlap between tables
// on purpose of the checks: 123 is a certificate, a final settlement and a partial row, so a save
// has to go by the kind as well.
class PosteoNumeroOficial : public prueba::EmpresaTest {
  protected:
    void SetUp() override {
        prueba::EmpresaTest::SetUp();
        if (IsSkipped()) return;
        ana = estacion("ANA", "PC-ANA");
        // The first entry alone names std::pair, which fixes the list's element type for the rest.
        // Each book runs from 1 to 1000, so the new numbers 50 to 80 fall inside it, and its CAI
        // expires after the session's date. The RT book has letter X although the RT voucher below
        // has letter T.
        for (auto [tipo, letra] : {std::pair{"CD", "A"}, {"LF", "B"}, {"LP", "B"}, {"RT", "X"}})
            prueba::fila(*admin, "COMPROBANTES",
                         {{"CBT_CUIT", Value("30712345678")},
                          {"CBT_TIPO", Value(tipo)},
                          {"CBT_LETRA", Value(letra)},
                          {"CBT_PUNTOVENTA", i16(1)},
                          {"CBT_PRIMERNUMERO", Value(1)},
                          {"CBT_ULTIMONUMERO", Value(1000)},
                          {"CBT_CAI", Value("12345678901234")},
                          {"CBT_VTOCAI", Value(db::DateTime::date(2030, 12, 31))}});
        // The two certificates differ in number and official number alone, so 124 shows whether a
        // change to 123 spreads.
        for (auto [numero, oficial] : {std::pair{123, 10}, {124, 11}})
            prueba::fila(*admin, "CERTIFICADOS",
                         {{"CDO_TIPOCERTIFICADO", Value("CD")},
                          {"CDO_CODIGOCERTIFICADO", Value("00001")},
                          {"CDO_LETRACERTIFICADO", Value("A")},
                          {"CDO_SUCURSALCERTIFICADO", i16(3)},
                          {"CDO_NUMEROCERTIFICADO", Value(numero)},
                          {"CDO_FECHACERTIFICADO", Value(kFecha)},
                          {"CDO_UENPRODUCTOR", i16(2)},
                          {"CDO_CODIGOPRODUCTOR", Value(45)},
                          {"CDO_UENOFICIAL", i16(1)},
                          {"CDO_NUMEROOFICIAL", Value(oficial)}});
        prueba::fila(*admin, "FINALCOMPRA",
                     {{"FIC_TIPOCOMPROBANTE", Value("LF")},
                      {"FIC_CODIGOCOMPROBANTE", Value("00002")},
                      {"FIC_LETRACOMPROBANTE", Value("B")},
                      {"FIC_SUCURSALCOMPROBANTE", i16(3)},
                      {"FIC_NUMEROCOMPROBANTE", Value(123)},
                      {"FIC_UENPRODUCTOR", i16(2)},
                      {"FIC_CODIGOPRODUCTOR", Value(45)},
                      {"FIC_AFECTAF1116B", Value("B")},
                      {"FIC_UENOFICIAL", i16(1)},
                      {"FIC_NUMEROOFICIAL", Value(20)}});
        // The LF row repeats the final settlement's key and its official number 20; the LP row
        // stands by itself with 21.
        for (auto [tipo, codigo, numero, oficial] :
             {std::tuple{"LF", "00002", 123, 20}, {"LP", "00003", 124, 21}})
            prueba::fila(*admin, "PARCIALCOMPRA",
                         {{"PAC_TIPOCOMPROBANTE", Value(tipo)},
                          {"PAC_CODIGOCOMPROBANTE", Value(codigo)},
                          {"PAC_LETRACOMPROBANTE", Value("B")},
                          {"PAC_SUCURSALCOMPROBANTE", i16(3)},
                          {"PAC_NUMEROCOMPROBANTE", Value(numero)},
                          {"PAC_UENPRODUCTOR", i16(2)},
                          {"PAC_CODIGOPRODUCTOR", Value(45)},
                          {"PAC_AFECTAF1116B", Value("B")},
                          {"PAC_UENOFICIAL", i16(1)},
                          {"PAC_NUMEROOFICIAL", Value(oficial)}});
        prueba::fila(*admin, "C1116RT",
                     {{"CRT_TIPOC1116RT", Value("RT")},
                      {"CRT_CODIGOC1116RT", Value("00004")},
                      {"CRT_LETRAC1116RT", Value("T")},
                      {"CRT_SUCUC1116RT", i16(3)},
                      {"CRT_NUMEC1116RT", Value(125)},
                      {"CRT_SUCUC1116RTOFICIAL", i16(1)},
                      {"CRT_NUMEC1116RTOFICIAL", Value(30)}});
        data::Session& x = s();
        // The same digits as the books' CBT_CUIT, here with dashes.
        x.GLO_RsEmpresa = admin->query("SELECT '30-71234567-8' AS EMP_CUIT");
        x.GLO_CodigoUEN = 1;
        x.GLO_Subsistema = "Orvanel";
        // Later than the vouchers' date and earlier than the books' CAI expiry.
        x.GLO_FechaResto = db::DateTime::date(2024, 3, 10);
    }
    data::Session& s() { return **ana; }
    // A result that yields no integer becomes -1, which can never equal a case's new number.
    int contar(const std::string& sql) { return admin->scalar(sql).toInt32Or(-1); }
    // Stays null when the engine is skipped, so s() may be called only after SetUp has opened the
    // station.
    std::unique_ptr<prueba::Estacion> ana;
};

ORV_ON_BOTH_ENGINES(PosteoNumeroOficial);

TEST_P(PosteoNumeroOficial, EachKindChangesItsPlacesAndAuditsUnderItsTable) {
    struct Caso {
        // letraComprobante goes into the key and letraFormulario into the record's own letra; they
        // are equal in these four cases.
        const char *tipo, *codigo, *letraComprobante, *letraFormulario;
        std::int32_t numero, nuevo;
        std::vector<std::string> cambiados;  // the places that must hold the new number
        std::vector<std::string> quietos;    // the places that must keep theirs
        // The name as the audit stores it, which can differ from the SQL table's: "FINAL COMPRA"
        // against FINALCOMPRA.
        const char* tabla;
    };
    const std::vector<Caso> casos = {
        {"CD",
         "00001",
         "A",
         "A",
         123,
         50,
         {"SELECT CDO_NUMEROOFICIAL FROM CERTIFICADOS WHERE CDO_NUMEROCERTIFICADO = 123"},
         {"SELECT CDO_NUMEROOFICIAL FROM CERTIFICADOS WHERE CDO_NUMEROCERTIFICADO = 124"},
         "CERTIFICADOS"},
        {"LF",
         "00002",
         "B",
         "B",
         123,
         60,
         {"SELECT FIC_NUMEROOFICIAL FROM FINALCOMPRA",
          "SELECT PAC_NUMEROOFICIAL FROM PARCIALCOMPRA WHERE PAC_TIPOCOMPROBANTE = 'LF'"},
         {"SELECT PAC_NUMEROOFICIAL FROM PARCIALCOMPRA WHERE PAC_TIPOCOMPROBANTE = 'LP'"},
         "FINAL COMPRA"},
        {"LP",
         "00003",
         "B",
         "B",
         124,
         70,
         {"SELECT PAC_NUMEROOFICIAL FROM PARCIALCOMPRA WHERE PAC_TIPOCOMPROBANTE = 'LP'"},
         {"SELECT FIC_NUMEROOFICIAL FROM FINALCOMPRA"},
         "PARCIAL COMPRA"},
        {"RT",
         "00004",
         "T",
         "T",
         125,
         80,
         {"SELECT CRT_NUMEC1116RTOFICIAL FROM C1116RT"},
         {"SELECT CDO_NUMEROOFICIAL FROM CERTIFICADOS WHERE CDO_NUMEROCERTIFICADO = 124"},
         "C1116RT"},
    };
    // The cases share one database with no reset between them, so each starts from what the
    // earlier ones saved.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tipo);
        std::vector<int> antes;
        // Read before the save instead of written as constants: when LP runs, FINALCOMPRA already
        // holds the 60 left by LF, not the seeded 20. The order follows quietos, as the comparison
        // by index needs.
        for (const std::string& q : c.quietos) antes.push_back(contar(q));
        on::NumeroOficialAGrabar n;
        n.tipo = c.tipo;
        n.clave = {c.tipo, c.codigo, c.letraComprobante, 3, c.numero, 2, 45, kFecha};
        n.letra = c.letraFormulario;
        n.sucursal = 1;
        n.numero = c.nuevo;
        n.sucursalTipeada = "1";
        n.numeroTipeado = std::to_string(c.nuevo);
        std::string rechazo;
        // A failure here ends the whole test, so the later kinds are not tried.
        ASSERT_TRUE(on::GrabarNumeroOficial(s(), n, rechazo)) << rechazo;
        EXPECT_EQ(rechazo, "");
        for (const std::string& q : c.cambiados) EXPECT_EQ(contar(q), c.nuevo) << q;
        for (std::size_t i = 0; i < c.quietos.size(); ++i)
            EXPECT_EQ(contar(c.quietos[i]), antes[i]) << c.quietos[i];
        // The 'M' rows pile up over the cases; the kind's table name tells this case's row from
        // the earlier ones.
        db::RecordSet a = admin->query("SELECT * FROM AUDITORIA WHERE AUD_OPERACION = 'M' AND AUD_TABLA = ?",
                                       {Value(c.tabla)});
        ASSERT_FALSE(a.eof());
        // The zeros are fixed text, so the padding is right just for a two-digit new number and a
        // three-digit voucher. The CD case gives 0001-00000050 and 0003-00000123; 02-000045 is
        // producer 2-45.
        const std::string texto = "Cambio Nº Final: 0001-000000" + std::to_string(c.nuevo) + " / " +
                                  c.codigo + " 0003-00000" + std::to_string(c.numero) + " (02-000045) ";
        // rfind from position 0 tests for a prefix: the stored text must be the beginning of the
        // full one, so a column that cuts it short still matches.
        EXPECT_EQ(texto.rfind(a["AUD_INFORMACION"].toText(), 0), 0u) << a["AUD_INFORMACION"].toText();
    }
}

}  // namespace
