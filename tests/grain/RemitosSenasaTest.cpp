// A remito's SENASA traceability: the database says whether a line of a traced article still lacks
// its scanned label, and the header's SENASA mark is written for the remito of the document key, the
// date as eight digits and the installation's UEN last; a remito that is not stored is refused.
#include "grain/library/EtiquetasSenasa.h"
#include "tests/grain/ProcedimientosEscuchados.h"
#include "tests/support/Empresa.h"

#include <gtest/gtest.h>

namespace {

using db::Value;

// Midnight of one day, shared by the stored header, its lines, the label and the default of
// pendiente, so all of them agree on the date part of the key.
const db::DateTime kFecha = db::DateTime::date(2024, 5, 2);

class RemitosSenasa : public prueba::EmpresaTest {
  protected:
    void SetUp() override {
        EmpresaTest::SetUp();
        // A skip raised in the base SetUp returns from that function alone, so this one has to
        // leave by itself before it uses the station and the admin connection.
        if (IsSkipped()) return;
        ana = estacion("ANA", "PC-ANA");
        // The value 3 differs from the remito's account UEN 4 and its branch 1, so a 3 found later
        // in TRA_SUCURSAL can have come from neither of them.
        s().GLO_CodigoUEN = 3;
        // CRE_SNSA is left out, so the header starts with a null mark; the refusal test counts the
        // non-null marks and relies on this.
        prueba::fila(*admin, "REMITOSCABEZA",
                     {{"CRE_ENTRADASALIDA", Value("S")},
                      {"CRE_TIPOCOMPROBANTE", Value("PG")},
                      {"CRE_CODIGOCOMPROBANTE", Value("RP")},
                      {"CRE_LETRACOMPROBANTE", Value("R")},
                      {"CRE_SUCURSALCOMPROBANTE", Value(std::int16_t{1})},
                      {"CRE_NUMEROCOMPROBANTE", Value(55)},
                      {"CRE_CODIGOUENCTA", Value(std::int16_t{4})},
                      {"CRE_CODIGOMAE", Value(300)},
                      {"CRE_FECHA", Value(kFecha)}});
        // Line 1 of a traced article (its GTIN), line 2 of one that is not.
        renglon(1, 12);
        renglon(2, 13);
        prueba::fila(*admin, "SNSAARTICULOS",
                     {{"SAR_RUBRO", Value("AG")},
                      {"SAR_SUBRUBRO", Value("01")},
                      {"SAR_ARTICULO", Value(12)},
                      {"SAR_GTIN", Value("07790000000099")}});
    }
    data::Session& s() { return **ana; }
    // Repeats the header's key, which must stay equal to the one in SetUp, or the lines would
    // belong to another remito. The line number is narrowed to the column's 16 bits.
    void renglon(int renglon, std::int32_t articulo) {
        prueba::fila(*admin, "REMITOSRENGLON",
                     {{"RRE_ENTRADASALIDA", Value("S")},
                      {"RRE_TIPOCOMPROBANTE", Value("PG")},
                      {"RRE_CODIGOCOMPROBANTE", Value("RP")},
                      {"RRE_LETRACOMPROBANTE", Value("R")},
                      {"RRE_SUCURSALCOMPROBANTE", Value(std::int16_t{1})},
                      {"RRE_NUMEROCOMPROBANTE", Value(55)},
                      {"RRE_RENGLON", Value(static_cast<std::int16_t>(renglon))},
                      {"RRE_CODIGOUENCTA", Value(std::int16_t{4})},
                      {"RRE_CODIGOMAE", Value(300)},
                      {"RRE_FECHA", Value(kFecha)},
                      {"RRE_RUBRO", Value("AG")},
                      {"RRE_SUBRUBRO", Value("01")},
                      {"RRE_ARTICULO", Value(articulo)}});
    }
    // Stores the label for one line: the remito's key plus the line number, with the same GTIN
    // that SNSAARTICULOS gives article 12.
    void etiqueta(int renglon) {
        prueba::fila(*admin, "SNSAREMITOSRENGLON",
                     {{"SRR_ENTRADASALIDA", Value("S")},
                      {"SRR_TIPOCOMPROBANTE", Value("PG")},
                      {"SRR_CODIGOCOMPROBANTE", Value("RP")},
                      {"SRR_LETRACOMPROBANTE", Value("R")},
                      {"SRR_SUCURSALCOMPROBANTE", Value(std::int16_t{1})},
                      {"SRR_NUMEROCOMPROBANTE", Value(55)},
                      {"SRR_CODIGOUENCTA", Value(std::int16_t{4})},
                      {"SRR_CODIGOMAE", Value(300)},
                      {"SRR_FECHA", Value(kFecha)},
                      {"SRR_RENGLON", Value(static_cast<std::int16_t>(renglon))},
                      {"SRR_GTIN", Value("07790000000099")}});
    }
    // Asks about the remito of SetUp; a test can change just the number and the date, the two
    // parts it wants to miss with.
    bool pendiente(std::int32_t numero = 55, const db::DateTime& fecha = kFecha) {
        return grain::RemitoPendienteCompletarSNSA(s(), "S", "PG", "RP", "R", 1, numero, fecha, 4, 300,
                                                   s().GLO_ConexionADO);
    }
    // The mark's writer takes no key among its arguments, so these session fields name the remito
    // and must be set before each call.
    void claveRemito(const db::DateTime& fecha) {
        s().GLO_EntradaSalidaComprobante = "S";
        s().GLO_TipoComprobante = "PG";
        s().GLO_CodigoComprobante = "RP";
        s().GLO_LetraComprobante = "R";
        s().GLO_SucursalComprobante = 1;
        s().GLO_NumeroComprobante = 55;
        s().GLO_UenCuentaComprobante = 4;
        s().GLO_CodigoCuentaComprobante = 300;
        s().GLO_FechaComprobante = fecha;
    }
    std::unique_ptr<prueba::Estacion> ana;
};
ORV_ON_BOTH_ENGINES(RemitosSenasa);

TEST_P(RemitosSenasa, PendingWhileATracedLineHasNoLabel) {
    EXPECT_TRUE(pendiente());
    // A remito that is not stored, or the same one on another day, gives no answer: not pending.
    EXPECT_FALSE(pendiente(56));
    // The number is still 55: the date by itself is enough to miss the remito.
    EXPECT_FALSE(pendiente(55, db::DateTime::date(2024, 5, 3)));
    // The traced line's label completes it; the untraced line never needs one.
    etiqueta(1);
    EXPECT_FALSE(pendiente());
}

TEST_P(RemitosSenasa, TheHeaderMarkGoesToTheRemitoOfTheKey) {
    // The header was stored at midnight and the key carries 15:30; the update must still find it,
    // because the date travels without its time.
    claveRemito(db::DateTime{2024, 5, 2, 15, 30, 0});
    ASSERT_TRUE(grain::ModificarRemitoCabezaSNSA(s(), "S", s().GLO_ConexionADO));
    // No WHERE is needed: SetUp stored a single header.
    db::RecordSet rs = admin->query("SELECT CRE_SNSA, TRA_OPERACION, TRA_SUCURSAL FROM REMITOSCABEZA");
    EXPECT_EQ(rs["CRE_SNSA"].toText(), "S");
    EXPECT_EQ(rs["TRA_OPERACION"].toText(), "M");
    EXPECT_EQ(rs["TRA_SUCURSAL"].toInt32(), 3);
}

// A remito that is not stored, and a mark longer than its one character, are refused with the
// procedure's words: nothing is written.
TEST_P(RemitosSenasa, ARemitoThatIsNotStoredIsRefused) {
    // Each case spoils one thing: the first has a good mark and the wrong day, the second the
    // right day and a mark of two characters.
    struct Caso {
        db::DateTime fecha;
        const char* valor;
        const char* palabras;
    };
    for (const Caso& c :
         {Caso{db::DateTime::date(2024, 5, 3), "S", "No existe el remito cuyo estado SENASA se graba"},
          Caso{kFecha, "SN", "El estado SENASA del remito es de un carácter: SN"}}) {
        SCOPED_TRACE(c.valor);
        claveRemito(c.fecha);
        ana->host.expectMessage("Modi_RemitosCabezaSNSA", ui::MsgResult::OK);
        EXPECT_FALSE(grain::ModificarRemitoCabezaSNSA(s(), c.valor, s().GLO_ConexionADO));
        // Stops here when no box was shown, since back() on an empty list is undefined.
        ASSERT_FALSE(ana->host.messages().empty());
        EXPECT_NE(ana->host.messages().back().box.text.find(c.palabras), std::string::npos)
            << ana->host.messages().back().box.text;
        EXPECT_EQ(contar("SELECT COUNT(*) FROM REMITOSCABEZA WHERE CRE_SNSA IS NOT NULL"), 0);
    }
}

TEST_P(RemitosSenasa, TheArgumentsInTheirOrder) {
    prueba::ProcedimientosEscuchados espia({"Modi_RemitosCabezaSNSA"});
    const db::Catalogue* antes = s().Catalogo;
    s().Catalogo = &espia.catalogo;
    claveRemito(db::DateTime{2024, 5, 2, 15, 30, 0});
    const bool ok = grain::ModificarRemitoCabezaSNSA(s(), "S", s().GLO_ConexionADO);
    // Put back before the first ASSERT: a failed one leaves the test at once, and the session
    // would keep a pointer to the catalogue of the local espia after its destruction.
    s().Catalogo = antes;
    ASSERT_TRUE(ok);
    ASSERT_EQ(espia.llamadas.size(), 1u);
    const auto& l = espia.llamadas[0];
    // Fixes the count before indexing: with eleven parameters, position 10 is the last one.
    ASSERT_EQ(l.orden.size(), 11u);
    EXPECT_EQ(l.orden[8], "FECHA");
    EXPECT_EQ(l.parametros.at("FECHA"), Value("20240502"));
    EXPECT_EQ(l.parametros.at("SNSA"), Value("S"));
    EXPECT_EQ(l.orden[10], "UEN");
    EXPECT_EQ(l.parametros.at("UEN").toInt32(), 3);
}

}  // namespace
