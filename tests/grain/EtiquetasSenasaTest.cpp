// The articles' GTIN rows on the record engine and the SENASA label parser that finds the article of a
// scanned GTIN.
#include "grain/records/CLS_BusLogic.h"
#include "grain/records/CLS_SNSA.h"
#include "grain/records/CLS_SNSAArticulos.h"
#include "tests/grain/EmpresaGranos.h"

#include <gtest/gtest.h>

namespace {

using business::CLS_SNSAArticulos;
using db::Value;

// SetUp maps the first two GTINs, one to an article that requires a serial number and one to an
// article that does not. The third is left without an article on purpose.
constexpr const char* kPorSerie = "07791234000011";
constexpr const char* kSinSerie = "07791234000028";
constexpr const char* kSinMapeo = "07790000000099";

class EtiquetasSenasa : public prueba::EmpresaGranosTest {
  protected:
    // Article 2 gets a NULL description, which the finder test needs in order to see it read as an
    // empty text.
    void SetUp() override {
        EmpresaGranosTest::SetUp();
        if (IsSkipped()) return;
        mapeo("SE", 1, kPorSerie, "S", Value("Bolsa 25"));
        mapeo("SE", 2, kSinSerie, "N", Value());
    }
    // The subrubro is given the same value as the rubro, so the label cases can check both against
    // one expected text.
    void mapeo(const std::string& rubro, std::int32_t articulo, const std::string& gtin, const char* porSerie,
               const Value& descripcion) {
        prueba::fila(*admin, "SNSAARTICULOS",
                     {{"SAR_RUBRO", Value(rubro)},
                      {"SAR_SUBRUBRO", Value(rubro)},
                      {"SAR_ARTICULO", Value(articulo)},
                      {"SAR_GTIN", Value(gtin)},
                      {"SAR_PORSERIE", Value(porSerie)},
                      {"SAR_DESCRIPCION", descripcion},
                      {"SAR_CANTIDADENVASE", Value(25.0)}});
    }
};
ORV_ON_BOTH_ENGINES(EtiquetasSenasa);

// Finders fill the object they are called on and answer with a bool. Each part uses a new object,
// so values left by an earlier search cannot satisfy a later check.
TEST_P(EtiquetasSenasa, TheFindersReadANullDescriptionAsEmptyAndTheFirstOfARepeatedGtin) {
    CLS_SNSAArticulos a(s());
    ASSERT_TRUE(a.Get_SNSAArticulosXArtGtin("SE", "SE", 2, kSinSerie));
    EXPECT_EQ(a["Descripcion"], Value(""));
    EXPECT_EQ(a["TRA_OPERACION"], Value(""));  // stamps the landed rows lack read empty
    CLS_SNSAArticulos b(s());
    ASSERT_TRUE(b.Get_SNSAArticulosXGtin(kSinSerie));
    EXPECT_EQ(b["Descripcion"], Value(""));
    EXPECT_EQ(b["ARTICULO"], Value(std::int32_t{2}));
    EXPECT_FALSE(b.NoExiste);

    // A GTIN mapped to a second article: the lookup takes the first row.
    mapeo("SE", 7, kPorSerie, "N", Value("Otra"));
    CLS_SNSAArticulos c(s());
    ASSERT_TRUE(c.Get_SNSAArticulosXGtin(kPorSerie));
    EXPECT_EQ(c["ARTICULO"], Value(std::int32_t{1}));
    data::Recordset rs;
    // The last argument names the kind of search. By "Gtin", the blank rubro, blank subrubro and
    // article 0 do not narrow it, and both rows of the repeated GTIN come back.
    ASSERT_TRUE(c.Get_SNSAArticulos_Local(rs, "", "", 0, kPorSerie, "Gtin"));
    int filas = 0;
    for (; !rs->eof(); rs->moveNext()) ++filas;
    EXPECT_EQ(filas, 2);
    ASSERT_TRUE(c.Get_SNSAArticulos_Local(rs, "", "", 0, "", "Todas"));

    // Not stored: false, NoExiste, the properties as they were.
    EXPECT_FALSE(c.Get_SNSAArticulosXGtin(kSinMapeo));
    // A failed search leaves article 1 from the previous hit in the properties, so a caller must
    // look at the result or at NoExiste before using them. It also shows no message box.
    EXPECT_TRUE(c.NoExiste);
    EXPECT_EQ(c["ARTICULO"], Value(std::int32_t{1}));
    EXPECT_TRUE(ana->host.messages().empty());
}

// The writers work inside the transaction opened by empezar. A refusal shows a box and returns
// false without ending that transaction, so the same one goes on to the successful writes and the
// commit.
TEST_P(EtiquetasSenasa, TheWritersRefuseARepeatedGtinAndAMissingRow) {
    CLS_SNSAArticulos a(s());
    a["RUBRO"] = Value("SE");
    a["SUBRUBRO"] = Value("SE");
    a["ARTICULO"] = Value(std::int32_t{1});
    a["Gtin"] = Value(kPorSerie);
    a["Descripcion"] = Value("Repetido");
    empezar();
    // The answer has to be queued before the call that shows the box. The expected text stops at
    // the error number, and the reason, "ya existe.", is looked for afterwards in text and detail
    // together.
    ana->host.expectMessage("Error al Intentar Alta SNSAArticulos - \rFunción Alta_SNSAArticulos\rError Nº: ",
                            ui::MsgResult::OK, "Atención");
    EXPECT_FALSE(a.Alta_SNSAArticulos(a));
    const ui::MessageBox* m = ana->host.lastMessage();
    ASSERT_NE(m, nullptr);
    EXPECT_NE((m->text + m->detail).find("ya existe."), std::string::npos) << m->text;
    // Article 9 has no row yet, so both the change and the delete must fail. The insert below then
    // succeeds with the GTIN already held by article 1: a GTIN may repeat across articles, but not
    // within the same one.
    a["ARTICULO"] = Value(std::int32_t{9});
    ana->host.expectMessage(
        "Error al Intentar Modificación SNSAArticulos - \rFunción Modi_SNSAArticulos\rError Nº: ",
        ui::MsgResult::OK, "Atención");
    EXPECT_FALSE(a.Modi_SNSAArticulos(a));
    ana->host.expectMessage(
        "Error al Intentar Borrar SNSAArticulos - \rFunción Baja_SNSAArticulos\rError Nº: ",
        ui::MsgResult::OK, "Atención");
    EXPECT_FALSE(a.Baja_SNSAArticulos(a));
    // The article's new GTIN, changed and deleted.
    ASSERT_TRUE(a.Alta_SNSAArticulos(a));
    a["PorSerie"] = Value("S");
    ASSERT_TRUE(a.Modi_SNSAArticulos(a));
    terminar();
    // A new object is read after the commit, so the values checked come from the table and not
    // from the object that wrote them.
    CLS_SNSAArticulos leido(s());
    ASSERT_TRUE(leido.Get_SNSAArticulosXArtGtin("SE", "SE", 9, kPorSerie));
    EXPECT_EQ(leido["PorSerie"], Value("S"));
    EXPECT_EQ(leido["Descripcion"], Value("Repetido"));
    // terminar released the business connection, so the delete needs a transaction of its own.
    empezar();
    ASSERT_TRUE(leido.Baja_SNSAArticulos(leido));
    terminar();
    EXPECT_FALSE(leido.Get_SNSAArticulosXArtGtin("SE", "SE", 9, kPorSerie));
}

TEST_P(EtiquetasSenasa, TheLabelsReadingIsSplitIntoItsFields) {
    const std::string gs = "\x1d";
    const db::DateTime sinFecha = db::DateTime::date(1900, 1, 1);
    // Builds GTIN (01), production date (11), expiry (17), batch (10) and, if given, serial (21).
    // The batch has no fixed length, so the separator must close it before the serial: "10LOTE-1",
    // separator, "21S9". Without it the serial would read as part of the batch.
    auto etiqueta = [&](const std::string& gtin, const std::string& venc, const std::string& serie) {
        return "01" + gtin + "11210307" + "17" + venc + "10LOTE-1" + (serie.empty() ? "" : gs + "21" + serie);
    };
    struct Caso {
        const char* nombre;
        std::string lectura;
        bool valida;
        std::string gtin, lote, serie, rubro;
        std::int32_t articulo;
        db::DateTime vencimiento;
    };
    const db::DateTime venc = db::DateTime::date(2023, 3, 7);
    // Unreadable dates and unknown identifiers end differently. With day 00 or month 13 the label
    // is invalid but the batch after the date is still read. With 99 in the place of a field,
    // reading stops there, so batch and expiry stay empty although they follow. A missing serial
    // invalidates the label only where the article asks for one, and an unmapped GTIN leaves it
    // valid without an article.
    const Caso casos[] = {
        {"separador al frente", gs + etiqueta(kPorSerie, "230307", "S9"), true, kPorSerie, "LOTE-1", "S9",
         "SE", 1, venc},
        {"è al frente", "\xc3\xa8" + etiqueta(kPorSerie, "230307", "S9"), true, kPorSerie, "LOTE-1", "S9",
         "SE", 1, venc},
        {"è en un byte", "\xe8" + etiqueta(kSinSerie, "230307", ""), true, kSinSerie, "LOTE-1", "", "SE", 2,
         venc},
        {"sin prefijo", etiqueta(kPorSerie, "230307", "S9"), true, kPorSerie, "LOTE-1", "S9", "SE", 1, venc},
        {"comienzo desconocido", "99" + etiqueta(kPorSerie, "230307", "S9"), false, "", "", "", "", 0,
         sinFecha},
        {"por serie sin serie", etiqueta(kPorSerie, "230307", ""), false, kPorSerie, "LOTE-1", "", "", 0,
         venc},
        {"sin serie y no la pide", etiqueta(kSinSerie, "230307", ""), true, kSinSerie, "LOTE-1", "", "SE", 2,
         venc},
        {"dia 00", etiqueta(kSinSerie, "230300", ""), false, kSinSerie, "LOTE-1", "", "", 0, sinFecha},
        {"mes 13", etiqueta(kSinSerie, "231301", ""), false, kSinSerie, "LOTE-1", "", "", 0, sinFecha},
        {"año 30", etiqueta(kSinSerie, "300101", ""), true, kSinSerie, "LOTE-1", "", "SE", 2,
         db::DateTime::date(2030, 1, 1)},
        {"identificador desconocido", std::string("01") + kSinSerie + "9911210307" + "17230307" + "10L",
         false, kSinSerie, "", "", "", 0, sinFecha},
        {"gtin sin mapeo", etiqueta(kSinMapeo, "230307", ""), true, kSinMapeo, "LOTE-1", "", "", 0, venc},
        {"campo cortado", std::string("01") + "0779", false, "0779", "", "", "", 0, sinFecha},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        grain::CLS_SNSA e(s());
        e.LECTURA = c.lectura;
        // The return value is false for valid and invalid labels alike; the outcome is in
        // EtiquetaValida.
        EXPECT_FALSE(e.DesagregarLectura());
        EXPECT_EQ(e.EtiquetaValida, c.valida);
        EXPECT_EQ(e.Gtin, c.gtin);
        EXPECT_EQ(e.LOTE, c.lote);
        EXPECT_EQ(e.SERIE, c.serie);
        EXPECT_EQ(e.FVENCIMIENTO, c.vencimiento);
        EXPECT_EQ(e.RUBRO, c.rubro);
        EXPECT_EQ(e.SUBRUBRO, c.rubro);
        EXPECT_EQ(e.ARTICULO, c.articulo);
        // The production date is the same in every built label, 7 March 2021, and is checked only
        // where the whole reading was accepted.
        if (c.valida) {
            EXPECT_EQ(e.FELABORACION, db::DateTime::date(2021, 3, 7));
        }
    }
    EXPECT_TRUE(ana->host.messages().empty());
}

// The article lookup failing: its box, and the label judged as one whose GTIN has no mapping.
TEST_P(EtiquetasSenasa, AFailedSearchLeavesTheLabelAsUnmapped) {
    // A path that cannot be opened makes SQLite fail, and the changed user does it for the server
    // engine. The session must receive the altered string before the label is read.
    db::ConnectionString fuera = cs();
    if (fuera.engine() == db::Engine::SQLite) fuera.set("path", "/nonexistent/orvanel/x.db");
    fuera.set("user", "usuariosecreto");
    s().GLO_Conexion = fuera.text();
    // Two boxes are expected, first the connection's and then the lookup's. The final check that
    // no answer is pending proves that both appeared.
    ana->host.expectMessage("Error de Conexion a SQL Aux - ", ui::MsgResult::OK, "Atención");
    ana->host.expectMessage(ui::MsgIcon::Critical, "No se Puede Leer el Gtin seleccionado", ui::MsgResult::OK,
                            "Advertencia");
    grain::CLS_SNSA e(s());
    // This GTIN belongs to an article that requires a serial, and the label carries none. It is
    // still valid here because the requirement is known only from the mapping, which could not be
    // read.
    e.LECTURA = std::string("01") + kPorSerie + "112103071723030710LOTE-1";
    e.DesagregarLectura();
    EXPECT_TRUE(e.EtiquetaValida);
    EXPECT_EQ(e.RUBRO, "");
    EXPECT_EQ(ana->host.pendingAnswers(), 0u);
}

}  // namespace
