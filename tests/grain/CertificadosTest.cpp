// The withdrawal and transfer certificates (C1116RT) with their grid, the certificate applications
// (CERTIFICADOSFINAL) as their record class and the withholding voucher write them, and the deposit
// certificate item of the certification exchange.
#include "database/procedures/granos/CatalogosGranos.h"
#include "grain/records/CLS_BusLogic.h"
#include "grain/records/CLS_C1116RT.h"
#include "grain/records/CLS_CertificadosFinal.h"
#include "grain/records/CLS_WSCG_C1116ART.h"
#include "tests/support/Empresa.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>

namespace {

using db::Value;
using grain::CLS_C1116RT;
using grain::CLS_CertificadosFinal;

// Gives the Value a 16-bit integer instead of the 32-bit one an int would carry. The argument must
// fit in 16 bits: 2324 and 12345, the largest used here, do, since the limit is 32767.
Value i16(int v) {
    return Value(static_cast<std::int16_t>(v));
}

// Both members start as empty text, and setting one must leave the other alone. The weight goes in
// as a 32-bit number and comes out of texto() as plain digits, with no separators.
TEST(CertificadoDeposito, TheDataAreIndependentTexts) {
    grain::CLS_WSCG_C1116ART item;
    EXPECT_EQ(item.COEC1116ART.texto(), "");
    EXPECT_EQ(item.PesoNeto.texto(), "");
    item.COEC1116ART = Value("330012345678");
    EXPECT_EQ(item.PesoNeto.texto(), "");
    item.PesoNeto = Value(std::int32_t{28000});
    EXPECT_EQ(item.PesoNeto.texto(), "28000");
    EXPECT_EQ(item.COEC1116ART.texto(), "330012345678");
}

// Gives each test a workstation session and helpers that write inside a transaction. Tests write
// through the session's business connection and check the stored rows through contar or admin, so
// what they check must have been committed first.
class Certificados : public prueba::EmpresaTest {
  protected:
    void SetUp() override {
        prueba::EmpresaTest::SetUp();
        // A skip raised in the base SetUp only returns from that function, so it has to be tested
        // here, before a workstation is opened for a test that will not run.
        if (IsSkipped()) return;
        ana = estacion("ANA", "PC-ANA");
    }
    // The first star opens the unique_ptr, the second is the station's own operator, which yields
    // its session. Valid only after SetUp has filled ana.
    data::Session& s() { return **ana; }
    // Opens the business connection and starts a transaction on it. Each call needs a matching
    // terminar. The ASSERT returns from this helper only, so a failed connection is recorded as a
    // failure but does not by itself stop the calling test.
    void empezar() {
        ASSERT_TRUE(business::CLS_BusLogic(s()).ConectarASQL());
        s().GLO_ConexionNegocio->begin();
    }
    // Commits before letting go of the connection. As the connection is dropped here, every later
    // write has to go through empezar again, which reconnects.
    void terminar() {
        s().GLO_ConexionNegocio->commit();
        s().GLO_ConexionNegocio.reset();
    }
    // A stored certificate RT 00001 P 1-<numero> of a use, issued on a day of March 2024, of depositor
    // 1-<depositante> to receiver 1-2002, load 3 of campaign 2324.
    void certificado(std::int32_t numero, const char* uso, int dia, std::int32_t depositante, int carga = 3,
                     std::int16_t sucursal = 1) {
        CLS_C1116RT c(s());
        c["TIPOC1116RT"] = Value("RT");
        c["CODIGOC1116RT"] = Value("00001");
        c["LETRAC1116RT"] = Value("P");
        c["SUCUC1116RT"] = i16(sucursal);
        c["NUMEC1116RT"] = Value(numero);
        c["SUCUC1116RTOFICIAL"] = i16(2);
        // The official number is kept apart from the internal one, so that a grid column showing
        // the wrong one is noticed: certificate 5 has the official number 505, under branch 2
        // instead of 1.
        c["NUMEC1116RTOFICIAL"] = Value(std::int32_t{500} + numero);
        c["fechaemision"] = Value(db::DateTime::date(2024, 3, dia));
        c["UenDepositante"] = i16(1);
        c["CodigoDepositante"] = Value(depositante);
        c["UENRECEPTOR"] = i16(1);
        c["CODIGORECEPTOR"] = Value(std::int32_t{2002});
        c["CODIGOROLRECEPTOR"] = i16(4);
        c["TRA_IDENTIFICACION"] = Value(std::int32_t{77});
        c["USORETIROTRANSF"] = Value(uso);
        c["SUCUC1116A"] = i16(1);
        c["NUMEC1116A"] = Value(std::int32_t{9});
        c["KILOSAFECTADOSC1116A"] = Value(std::int32_t{28000});
        c["CARGA"] = i16(carga);
        c["Campania"] = i16(2324);
        c["TRA_OPERACION"] = Value("A");
        c["TRA_SUCURSAL"] = i16(1);
        empezar();
        // The object is both the one that runs the insert and the record whose properties are
        // sent.
        ASSERT_TRUE(c.Alta_C1116RT(c));
        terminar();
    }
    // The internal numbers the grid gives, in its order.
    std::vector<std::string> grilla(std::int16_t uen, std::int32_t depositante, std::int16_t carga,
                                    std::int16_t campania, const char* uso, int desde, int hasta) {
        // Returns an empty list when the reader answers false, so an expected empty list stands
        // for "nothing found". A null internal number comes out as an empty text and still takes
        // its place in the list.
        CLS_C1116RT c(s());
        data::Recordset rs;
        std::vector<std::string> r;
        if (!c.Get_GrillaC1116RT(rs, uen, depositante, carga, campania, uso,
                                 db::DateTime::date(2024, 3, desde), db::DateTime::date(2024, 3, hasta)))
            return r;
        for (; !rs->eof(); rs->moveNext()) r.push_back((*rs)["NUMEROINTERNO"].toText());
        return r;
    }
    std::unique_ptr<prueba::Estacion> ana;
};
ORV_ON_BOTH_ENGINES(Certificados);

// The insert has one parameter for each of the 61 properties listed for C1116RT in the next test,
// plus RETORNO, which makes 62. The update does without the receiver's role and the
// identification, which makes 60. The test then shows the effect on a stored row: changes to those
// two properties are not saved, while a change to the kilos is.
TEST_P(Certificados, TheWritersSendTheirParametersAndTheUpdateChangesNeitherTheRoleNorTheIdentification) {
    const db::Catalogue& g = db::Catalogue::global();
    EXPECT_EQ(g.require("Alta_C1116RT").parameters.size(), 62u);
    EXPECT_EQ(g.require("Modi_C1116RT").parameters.size(), 60u);
    EXPECT_EQ(g.require("Baja_C1116RT").parameters.size(), 8u);
    for (const char* p : {"Alta_C1116RT", "Modi_C1116RT", "Baja_C1116RT"})
        EXPECT_EQ(g.require(p).parameters.back().name, "RETORNO") << p;

    certificado(42, "R", 5, 1001);
    CLS_C1116RT c(s());
    ASSERT_TRUE(c.Get_C1116RT("RT", "00001", "P", 1, 42));
    EXPECT_EQ(c["CODIGOROLRECEPTOR"], i16(4));
    EXPECT_EQ(c["fechaemision"].valor().toDate(), db::DateTime::date(2024, 3, 5));
    // Three properties are changed in memory but only one may reach the table: the kilos become
    // 1000, while the role stays at 4 instead of 9 and the identification at 77 instead of 88.
    c["CODIGOROLRECEPTOR"] = i16(9);
    c["TRA_IDENTIFICACION"] = Value(std::int32_t{88});
    c["KILOSAFECTADOSC1116A"] = Value(std::int32_t{1000});
    empezar();
    ASSERT_TRUE(c.Modi_C1116RT(c));
    terminar();
    // No condition is needed in these queries, as the test has stored a single certificate.
    EXPECT_EQ(contar("SELECT CRT_KILOSAFECTADOSC1116A FROM C1116RT"), 1000);
    EXPECT_EQ(contar("SELECT CRT_CODIGOROLRECEPTOR FROM C1116RT"), 4);
    EXPECT_EQ(contar("SELECT TRA_IDENTIFICACION FROM C1116RT"), 77);

    // A key with no row: false, and every property as it was.
    EXPECT_FALSE(c.Get_C1116RT("RT", "00001", "P", 1, 43));
    // 1000 is the value set before the update and 42 the certificate read earlier, so the failed
    // read has neither cleared the object nor put the key it looked for, 43, into it.
    EXPECT_EQ(c["KILOSAFECTADOSC1116A"], Value(std::int32_t{1000}));
    EXPECT_EQ(c["NUMEC1116RT"], Value(std::int32_t{42}));

    empezar();
    // The deletion takes its key from the properties, which still name certificate 42 because the
    // failed read left them alone.
    ASSERT_TRUE(c.Baja_C1116RT(c));
    terminar();
    EXPECT_EQ(contar("SELECT COUNT(*) FROM C1116RT"), 0);
}

// Every property of a record lands in its own column and is read back from it: each gets a value no
// other property has, so a property sent to or read from a sibling's column shows.
TEST_P(Certificados, EachPropertyIsStoredInItsColumnAndReadBack) {
    // One row of the tables below: a property, the column it must land in, and two exceptions.
    // With vuelve false the stored column is checked but not the property after reading; with
    // enviado false the property is never set, and the reader must return whatever the table
    // holds.
    struct Campo {
        const char* propiedad;
        const char* columna;
        bool vuelve = true;   // read back by the record's reader
        bool enviado = true;  // false: not sent; read back as the table holds it
    };
    // Texts of one character take a letter of their own, wider ones their row's number.
    const auto valor = [](const registros::Catalogo& cat, std::size_t i, const char* columna) {
        // The type and width come from the catalogue and not from the test's table, so the
        // generated value follows the column if its definition changes.
        const auto c = std::find_if(cat.columnas.begin(), cat.columnas.end(),
                                    [&](const auto& k) { return std::string_view(k.columna) == columna; });
        // A column name the catalogue does not know stops the test with that name, instead of
        // being given a value of some default type.
        if (c == cat.columnas.end()) throw std::logic_error(columna);
        // The value depends on the position in the list: a Corto in row 3 gets 103, an Entero in
        // row 4 gets 100004, a one-character text in row 2 gets C. Inserting a row shifts the
        // values of all the rows after it, which does no harm because writing, key lookup and
        // comparison all compute them through this same lambda.
        const int n = static_cast<int>(i);
        switch (c->tipo) {
            case registros::Tipo::Texto:
                return c->ancho == 1 ? Value(std::string(1, static_cast<char>('A' + n % 26)))
                                     : Value(std::to_string(n));
            case registros::Tipo::Corto:
                return i16(100 + n);
            case registros::Tipo::Entero:
                return Value(std::int32_t{100000 + n});
            case registros::Tipo::Doble:
                // A quarter has an exact binary form, so it survives storage without rounding
                // noise, and a column or parameter that cut the value to an integer would show.
                return Value(n + 0.25);
            default:
                // Every remaining type is given a date. Month and day are both taken from the row
                // and the day never passes 28, so the date exists in any month: row 18 gives month
                // 1 + 6 and day 1 + 18, 19 July 2024.
                return Value(db::DateTime::date(2024, 1 + n % 12, 1 + n % 28));
        }
    };
    // Dates are compared as dates, because their text form may differ between the value written
    // and the one read. Everything else is compared as text, so that the same number held in
    // integers of different widths still counts as equal.
    const auto igual = [](const Value& v, const Value& esperado) {
        return esperado.type() == db::Type::Date ? v.toDate() == esperado.toDate()
                                                 : v.toText() == esperado.toText();
    };
    // Hides the two record classes behind their common base, so that one loop can write, read and
    // compare both. What differs between them, namely construction, the insert and the reader's
    // key, is supplied as functions.
    struct Registro {
        const registros::Catalogo& cat;
        std::vector<Campo> campos;
        std::function<std::unique_ptr<grain::ObjetoRegistro>()> nuevo;
        std::function<bool(grain::ObjetoRegistro&)> alta;
        // Reads the record by the key its row's fields were given (by column).
        std::function<bool(grain::ObjetoRegistro&, const std::function<Value(const char*)>&)> leer;
    };
    // The order of the rows decides the generated values, but not which parameter they go to,
    // since properties are set by name. A new column needs a row here to be covered; nothing below
    // compares the length of these lists with the catalogue.
    const std::vector<Registro> probados{
        {registros::CatalogoC1116RT(),
         {
             {"TIPOC1116RT", "CRT_TIPOC1116RT"},
             {"CODIGOC1116RT", "CRT_CODIGOC1116RT"},
             {"LETRAC1116RT", "CRT_LETRAC1116RT"},
             {"SUCUC1116RT", "CRT_SUCUC1116RT"},
             {"NUMEC1116RT", "CRT_NUMEC1116RT"},
             {"SUCUC1116RTOFICIAL", "CRT_SUCUC1116RTOFICIAL"},
             {"NUMEC1116RTOFICIAL", "CRT_NUMEC1116RTOFICIAL"},
             {"fechaemision", "CRT_FECHAEMISION"},
             {"ARANCEL", "CRT_ARANCEL"},
             {"FECHAVENCIMIENTO", "CRT_FECHAVENCIMIENTO"},
             {"CAU", "CRT_CAU"},
             {"CUITDEPOSITARIO", "CRT_CUITDEPOSITARIO"},
             {"UENDEPOSITARIO", "CRT_UENDEPOSITARIO"},
             {"CODIGODEPOSITARIO", "CRT_CODIGODEPOSITARIO"},
             {"RAZONSOCIALDEPOSITARIO", "CRT_RAZONSOCIALDEPOSITARIO"},
             {"SITUACIONIVADEPOSITARIO", "CRT_SITUACIONIVADEPOSITARIO"},
             {"DOMICFISCALDEPOSITARIO", "CRT_DOMICFISCALDEPOSITARIO"},
             {"LOCALIDADDEPOSITARIO", "CRT_LOCALIDADDEPOSITARIO"},
             {"PROVINCIADEPOSITARIO", "CRT_PROVINCIADEPOSITARIO"},
             {"CODIGOACTIVDEPOSITARIO", "CRT_CODIGOACTIVDEPOSITARIO"},
             {"DESCRIPACTIVDEPOSITARIO", "CRT_DESCRIPACTIVDEPOSITARIO"},
             {"NUMEROOPERONCCADEPOSIT", "CRT_NUMEROOPERONCCADEPOSIT"},
             {"NUMEROPLANTAONCCADEPOSIT", "CRT_NUMEROPLANTAONCCADEPOSIT"},
             {"UenDepositante", "CRT_UENDEPOSITANTE"},
             {"CodigoDepositante", "CRT_CODIGODEPOSITANTE"},
             {"RAZONSOCIALDEPOSITANTE", "CRT_RAZONSOCIALDEPOSITANTE"},
             {"CUITDEPOSITANTE", "CRT_CUITDEPOSITANTE"},
             {"SITUACIONIVADEPOSITANTE", "CRT_SITUACIONIVADEPOSITANTE"},
             {"DOMICFISCALDEPOSITANTE", "CRT_DOMICFISCALDEPOSITANTE"},
             {"LOCALIDADDEPOSITANTE", "CRT_LOCALIDADDEPOSITANTE"},
             {"PROVINCIADEPOSITANTE", "CRT_PROVINCIADEPOSITANTE"},
             {"USORETIROTRANSF", "CRT_USORETIROTRANSF"},
             {"DECLARAC1116A", "CRT_DECLARAC1116A"},
             {"UENRECEPTOR", "CRT_UENRECEPTOR"},
             {"CODIGORECEPTOR", "CRT_CODIGORECEPTOR"},
             {"RAZONSOCIALRECEPTOR", "CRT_RAZONSOCIALRECEPTOR"},
             {"CUITRECEPTOR", "CRT_CUITRECEPTOR"},
             {"SITUACIONIVARECEPTOR", "CRT_SITUACIONIVARECEPTOR"},
             {"CODIGOROLRECEPTOR", "CRT_CODIGOROLRECEPTOR"},
             {"CODIGOACTIVRECEPTOR", "CRT_CODIGOACTIVRECEPTOR"},
             {"DESCRIPACTIVRECEPTOR", "CRT_DESCRIPACTIVRECEPTOR"},
             {"NUMEROOPERONCCARECEPTOR", "CRT_NUMEROOPERONCCARECEPTOR"},
             {"DOMICFISCALRECEPTOR", "CRT_DOMICFISCALRECEPTOR"},
             {"LOCALIDADRECEPTOR", "CRT_LOCALIDADRECEPTOR"},
             {"PROVINCIARECEPTOR", "CRT_PROVINCIARECEPTOR"},
             {"TIPOC1116A", "CRT_TIPOC1116A"},
             {"CODIGOC1116A", "CRT_CODIGOC1116A"},
             {"LETRAC1116A", "CRT_LETRAC1116A"},
             {"SUCUC1116A", "CRT_SUCUC1116A"},
             {"NUMEC1116A", "CRT_NUMEC1116A"},
             {"CARGA", "CRT_CARGA"},
             {"Campania", "CRT_CAMPANIA"},
             {"KILOSAFECTADOSC1116A", "CRT_KILOSAFECTADOSC1116A"},
             {"Grado", "CRT_GRADO"},
             {"Factor", "CRT_FACTOR"},
             {"UENTRANSFERENCIA", "CRT_UENTRANSFERENCIA"},
             {"NUMEROTRANSFERENCIA", "CRT_NUMEROTRANSFERENCIA"},
             {"ESTADO", "CRT_ESTADO"},
             {"TRA_OPERACION", "TRA_OPERACION"},
             {"TRA_IDENTIFICACION", "TRA_IDENTIFICACION"},
             {"TRA_SUCURSAL", "TRA_SUCURSAL"},
         },
         [&] { return std::make_unique<CLS_C1116RT>(s()); },
         [](grain::ObjetoRegistro& r) {
             // The cast is valid because the loop passes each function only objects made by the
             // nuevo of the same entry. Keep the three functions of an entry on one class.
             auto& c = static_cast<CLS_C1116RT&>(r);
             return c.Alta_C1116RT(c);
         },
         [](grain::ObjetoRegistro& r, const std::function<Value(const char*)>& v) {
             // The key is worked out again from the column names, giving the very values that were
             // written, so the reader has to find the row by all five parts. Conversion to the
             // widths the reader takes is done here.
             return static_cast<CLS_C1116RT&>(r).Get_C1116RT(
                 v("CRT_TIPOC1116RT").toText(), v("CRT_CODIGOC1116RT").toText(),
                 v("CRT_LETRAC1116RT").toText(), v("CRT_SUCUC1116RT").toInt16(),
                 v("CRT_NUMEC1116RT").toInt32());
         }},
        {registros::CatalogoCertificadosFinal(),
         {
             {"TIPOCERTIFICADO", "CYF_TIPOCERTIFICADO"},
             {"CODIGOCERTIFICADO", "CYF_CODIGOCERTIFICADO"},
             {"LETRACERTIFICADO", "CYF_LETRACERTIFICADO"},
             {"SUCURSALCERTIFICADO", "CYF_SUCURSALCERTIFICADO"},
             {"NUMEROCERTIFICADO", "CYF_NUMEROCERTIFICADO"},
             {"FECHACERTIFICADO", "CYF_FECHACERTIFICADO"},
             {"UENPRODUCTOR", "CYF_UENPRODUCTOR"},
             {"CODIGOPRODUCTOR", "CYF_CODIGOPRODUCTOR"},
             {"TIPOCOMPROBANTEFINAL", "CYF_TIPOCOMPROBANTEFINAL"},
             {"CODIGOCOMPROBANTEFINAL", "CYF_CODIGOCOMPROBANTEFINAL"},
             {"LETRACOMPROBANTEFINAL", "CYF_LETRACOMPROBANTEFINAL"},
             {"SUCURSALCOMPROBANTEFINAL", "CYF_SUCURSALCOMPROBANTEFINAL"},
             {"NUMEROCOMPROBANTEFINAL", "CYF_NUMEROCOMPROBANTEFINAL"},
             {"TIPOCOMPROBANTEPARCIAL", "CYF_TIPOCOMPROBANTEPARCIAL"},
             {"CODIGOCOMPROBANTEPARCIAL", "CYF_CODIGOCOMPROBANTEPARCIAL"},
             {"LETRACOMPROBANTEPARCIAL", "CYF_LETRACOMPROBANTEPARCIAL"},
             {"SUCURSALCOMPROBANTEPARCIAL", "CYF_SUCURSALCOMPROBANTEPARCIAL"},
             {"NUMEROCOMPROBANTEPARCIAL", "CYF_NUMEROCOMPROBANTEPARCIAL"},
             {"FECHAOPERACION", "CYF_FECHAOPERACION"},
             {"KILOSOPERACION", "CYF_KILOSOPERACION"},
             {"Campania", "CYF_CAMPANIA"},
             {"CARGA", "CYF_CARGA"},
             {"Secuencia", "CYF_SECUENCIA"},
             {"TIPOAPLICACION", "CYF_TIPOAPLICACION", false},
             {"TRA_OPERACION", "TRA_OPERACION"},
             {"TRA_SUCURSAL", "TRA_SUCURSAL"},
             {"TRA_IDENTIFICACION", "TRA_IDENTIFICACION", true, false},
         },
         [&] { return std::make_unique<CLS_CertificadosFinal>(s()); },
         [](grain::ObjetoRegistro& r) {
             auto& a = static_cast<CLS_CertificadosFinal&>(r);
             return a.Alta_CertificadoFinal(a);
         },
         [](grain::ObjetoRegistro& r, const std::function<Value(const char*)>& v) {
             // This key has a sixth part, the sequence, because one certificate can have several
             // applications.
             return static_cast<CLS_CertificadosFinal&>(r).Get_CertificadoFinal(
                 v("CYF_TIPOCERTIFICADO").toText(), v("CYF_CODIGOCERTIFICADO").toText(),
                 v("CYF_LETRACERTIFICADO").toText(), v("CYF_SUCURSALCERTIFICADO").toInt16(),
                 v("CYF_NUMEROCERTIFICADO").toInt32(), v("CYF_SECUENCIA").toInt16());
         }}};
    for (const Registro& reg : probados) {
        SCOPED_TRACE(reg.cat.tabla);
        const auto& campos = reg.campos;
        // Lets the readers ask for a key value by column name: it finds the column's row and
        // generates the value from that position. A name missing from the list throws, since there
        // would be no written value to look for. It refers to the current entry and must not
        // outlive this pass of the loop.
        const std::function<Value(const char*)> deColumna = [&](const char* columna) {
            for (std::size_t i = 0; i < campos.size(); ++i)
                if (std::string_view(campos[i].columna) == columna) return valor(reg.cat, i, columna);
            throw std::logic_error(columna);
        };
        auto escrito = reg.nuevo();
        // Properties marked as not sent stay at the default of a new object, so the table decides
        // what their column holds.
        for (std::size_t i = 0; i < campos.size(); ++i)
            if (campos[i].enviado) (*escrito)[campos[i].propiedad] = valor(reg.cat, i, campos[i].columna);
        empezar();
        ASSERT_TRUE(reg.alta(*escrito));
        terminar();

        // A second, new object is read into. With the writer itself, a property the reader forgot
        // would still hold the written value and the check would pass.
        auto leido = reg.nuevo();
        ASSERT_TRUE(reg.leer(*leido, deColumna));
        for (std::size_t i = 0; i < campos.size(); ++i) {
            // Reads the column straight from the table, apart from the record class. If the writer
            // and the reader both swapped the same two columns, the round trip would agree and
            // only this check would show it. The table holds one row, so no condition is needed.
            const Value guardado =
                admin->scalar(std::string("SELECT ") + campos[i].columna + " FROM " + reg.cat.tabla);
            // For a property that was not sent, the stored value is itself the expectation: the
            // first check below is then met by definition, and only the second, on what the reader
            // returned, tests something.
            const Value esperado = campos[i].enviado ? valor(reg.cat, i, campos[i].columna) : guardado;
            EXPECT_TRUE(igual(guardado, esperado)) << campos[i].columna << ": " << guardado.toText();
            if (campos[i].vuelve) {
                EXPECT_TRUE(igual((*leido)[campos[i].propiedad].valor(), esperado)) << campos[i].propiedad;
            }
        }
    }
}

// Certificates that differ in one respect each are listed under different filters, then the texts
// the grid composes are checked on its first two rows.
TEST_P(Certificados, TheGridFiltersByUseDatesAndWhatIsNotZero) {
    // Names are given to accounts 1001 and 2002 only; 3003 is deliberately left without an
    // account. The trailing blanks of the first name are there to show that the grid trims it.
    for (const auto& [codigo, nombre] : {std::pair{1001, "PRODUCTOR UNO   "}, {2002, "ACOPIO DOS"}}) {
        prueba::cuenta(*admin, 1, codigo);
        admin->execute("UPDATE MAESTROCUENTAS SET MAE_RAZONSOCIAL = ? WHERE MAE_CODIGO = ?",
                       {Value(nombre), Value(std::int32_t{codigo})});
    }
    // Certificate 1 is the plain one. The others each change one thing besides number and day: 2
    // has load 4, 3 has use T, 4 has depositor 3003 and 5 has branch 12345.
    certificado(1, "R", 1, 1001);
    certificado(2, "R", 10, 1001, 4);
    certificado(3, "T", 12, 1001);
    certificado(4, "R", 20, 3003);
    certificado(5, "R", 25, 1001, 3, 12345);
    // A zero load, campaign or depositor leaves that filter out. The UEN counts once a depositor
    // is given: 3003 with UEN 1 finds certificate 4, but with UEN 0 finds nothing, as no
    // certificate has a depositor of UEN 0. In the first case the rows run from 25 March back to 1
    // March; certificate 3 is absent for its use, and the empty text is certificate 5, whose
    // internal number is null.
    const struct {
        const char* caso;
        std::int16_t uen;
        std::int32_t depositante;
        std::int16_t carga, campania;
        const char* uso;
        int desde, hasta;
        std::vector<std::string> numeros;
    } casos[] = {
        {"nothing but the use and the dates",
         0,
         0,
         0,
         0,
         "R",
         1,
         31,
         {"", "0001-00000004", "0001-00000002", "0001-00000001"}},
        {"the dates inclusive", 0, 0, 0, 0, "R", 10, 20, {"0001-00000004", "0001-00000002"}},
        {"a load", 0, 0, 4, 0, "R", 1, 31, {"0001-00000002"}},
        {"a campaign of none", 0, 0, 0, 2021, "R", 1, 31, {}},
        {"a depositor", 1, 3003, 0, 0, "R", 1, 31, {"0001-00000004"}},
        {"a depositor of UEN 0", 0, 3003, 0, 0, "R", 1, 31, {}},
        {"the other use", 0, 0, 0, 0, "T", 1, 31, {"0001-00000003"}},
        {"from after to", 0, 0, 0, 0, "R", 20, 10, {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        EXPECT_EQ(grilla(c.uen, c.depositante, c.carga, c.campania, c.uso, c.desde, c.hasta), c.numeros);
    }

    CLS_C1116RT c(s());
    data::Recordset rs;
    // Reversed dates match nothing, and the reader says so by returning false. The list helper
    // above turns that into an empty list, so the answer itself is checked here.
    EXPECT_FALSE(c.Get_GrillaC1116RT(rs, 0, 0, 0, 0, "R", db::DateTime::date(2024, 3, 20),
                                     db::DateTime::date(2024, 3, 10)));
    // The same record set object is used again after the call that found nothing; a successful
    // call must leave it on the first row.
    ASSERT_TRUE(c.Get_GrillaC1116RT(rs, 0, 0, 0, 0, "R", db::DateTime::date(2024, 3, 1),
                                    db::DateTime::date(2024, 3, 31)));
    // Newest first: the branch of five digits, then the depositor the master does not hold.
    EXPECT_TRUE((*rs)["NUMEROINTERNO"].isNull());
    // Branch 2 is padded to four digits and number 500 + 5 to eight.
    EXPECT_EQ((*rs)["NUMEROOFICIAL"].toText(), "0002-00000505");
    // UEN 1 is padded to two digits and account 1001 to six, followed by the name without its
    // trailing blanks.
    EXPECT_EQ((*rs)["DEPOSITANTE"].toText(), "01-001001 - PRODUCTOR UNO");
    EXPECT_EQ((*rs)["RECEPTOR"].toText(), "01-002002 - ACOPIO DOS");
    EXPECT_EQ((*rs)["NUMEROC1116A"].toText(), "0001-00000009");
    EXPECT_EQ((*rs)["CRT_KILOSAFECTADOSC1116A"].toInt32(), 28000);
    rs->moveNext();
    // Certificate 4 belongs to depositor 3003, which has no account row. The certificate must
    // still be listed, with the whole depositor text null and not just the name missing.
    EXPECT_TRUE((*rs)["DEPOSITANTE"].isNull());
    EXPECT_EQ((*rs)["CRT_NUMEC1116RT"].toInt32(), 4);
}

// An application of certificate CD 00001 A 3-123, sequence 2, to final LF 00002 B 1-42 and partial
// LP 00003 B 1-7 of producer 2-45.
void aplicacion(CLS_CertificadosFinal& a, const char* codigo = "00001") {
    // Everything is set except TRA_IDENTIFICACION. The code is a parameter so that a test can
    // store a second application whose key differs from the first in that part alone.
    a["TIPOCERTIFICADO"] = Value("CD");
    a["CODIGOCERTIFICADO"] = Value(codigo);
    a["LETRACERTIFICADO"] = Value("A");
    a["SUCURSALCERTIFICADO"] = i16(3);
    a["NUMEROCERTIFICADO"] = Value(std::int32_t{123});
    a["Secuencia"] = i16(2);
    a["FECHACERTIFICADO"] = Value(db::DateTime::date(2024, 3, 5));
    a["UENPRODUCTOR"] = i16(2);
    a["CODIGOPRODUCTOR"] = Value(std::int32_t{45});
    a["TIPOCOMPROBANTEFINAL"] = Value("LF");
    a["CODIGOCOMPROBANTEFINAL"] = Value("00002");
    a["LETRACOMPROBANTEFINAL"] = Value("B");
    a["SUCURSALCOMPROBANTEFINAL"] = i16(1);
    a["NUMEROCOMPROBANTEFINAL"] = Value(std::int32_t{42});
    a["TIPOCOMPROBANTEPARCIAL"] = Value("LP");
    a["CODIGOCOMPROBANTEPARCIAL"] = Value("00003");
    a["LETRACOMPROBANTEPARCIAL"] = Value("B");
    a["SUCURSALCOMPROBANTEPARCIAL"] = i16(1);
    a["NUMEROCOMPROBANTEPARCIAL"] = Value(std::int32_t{7});
    a["FECHAOPERACION"] = Value(db::DateTime::date(2024, 3, 6));
    a["KILOSOPERACION"] = Value(std::int32_t{30000});
    a["Campania"] = i16(2324);
    a["CARGA"] = i16(3);
    a["TIPOAPLICACION"] = Value("F");
    a["TRA_OPERACION"] = Value("A");
    a["TRA_SUCURSAL"] = i16(1);
}

// The row is checked first in the table and then through a second object, since TIPOAPLICACION is
// stored by the writer but not returned by the reader.
TEST_P(Certificados, TheApplicationIsSavedWithItsSequenceAndReadWithoutItsKind) {
    CLS_CertificadosFinal a(s());
    aplicacion(a);
    empezar();
    ASSERT_TRUE(a.Alta_CertificadoFinal(a));
    terminar();
    // The results are read by position, so the checks below depend on the order of this column
    // list.
    db::RecordSet r = admin->query(
        "SELECT CYF_SECUENCIA, CYF_CARGA, CYF_TIPOAPLICACION, TRA_OPERACION, CYF_LETRACERTIFICADO, "
        "CYF_SUCURSALCERTIFICADO, CYF_NUMEROCERTIFICADO FROM CERTIFICADOSFINAL");
    ASSERT_FALSE(r.eof());
    EXPECT_EQ(r[0].toInt32(), 2);
    EXPECT_EQ(r[1].toInt32(), 3);
    EXPECT_EQ(r[2].toText(), "F");
    EXPECT_EQ(r[3].toText(), "A");
    // Joins letter, branch and number into one text, A, 3 and 123, so that two of them exchanged
    // would show.
    EXPECT_EQ(r[4].toText() + r[5].toText() + "-" + r[6].toText(), "A3-123");

    CLS_CertificadosFinal leido(s());
    // Marker values that differ from the stored F and 30000. They tell a property the reader left
    // alone from one it filled.
    leido["TIPOAPLICACION"] = Value("X");
    leido["KILOSOPERACION"] = Value(std::int32_t{5});
    // A key with no row: false without a box, the fields unchanged, the empty record set.
    EXPECT_FALSE(leido.Get_CertificadoFinal("CD", "00001", "A", 3, 123, 1));
    EXPECT_EQ(leido["KILOSOPERACION"], Value(std::int32_t{5}));
    // After a failed read the record set exists but is already at its end; callers can test eof()
    // without first asking whether there is one.
    ASSERT_TRUE(leido.CertificadoFinal_RS().has_value());
    EXPECT_TRUE(leido.CertificadoFinal_RS()->eof());
    ASSERT_TRUE(leido.Get_CertificadoFinal("CD", "00001", "A", 3, 123, 2));
    EXPECT_EQ(leido["KILOSOPERACION"], Value(std::int32_t{30000}));
    EXPECT_EQ(leido["NUMEROCOMPROBANTEPARCIAL"], Value(std::int32_t{7}));
    EXPECT_EQ(leido["FECHAOPERACION"].valor().toDate(), db::DateTime::date(2024, 3, 6));
    // The table holds F, yet X is still here after a successful read: the reader does not touch
    // this property.
    EXPECT_EQ(leido["TIPOAPLICACION"], Value("X"));
    EXPECT_FALSE(leido.CertificadoFinal_RS()->eof());
    EXPECT_TRUE(ana->host.messages().empty());

    // Key texts with an apostrophe read like any other.
    CLS_CertificadosFinal comilla(s());
    // If the key were pasted unescaped into the statement, the apostrophe would close the text
    // early. The insert and the read must both cope with it.
    aplicacion(comilla, "O'K");
    empezar();
    ASSERT_TRUE(comilla.Alta_CertificadoFinal(comilla));
    terminar();
    CLS_CertificadosFinal otro(s());
    ASSERT_TRUE(otro.Get_CertificadoFinal("CD", "O'K", "A", 3, 123, 2));
    EXPECT_EQ(otro["CODIGOCERTIFICADO"], Value("O'K"));
}

// The withholding voucher sends its contract as the certificate "CT"/"CT", one row per settlement: the
// class reads the first of them with the contract as the certificate.
TEST_P(Certificados, TheWithholdingVouchersRowIsReadWithTheContractAsCertificate) {
    // Stores two rows with the same certificate key, sequence 0 included; only the number of the
    // partial voucher, 7 or 9, tells them apart.
    for (int parcial : {7, 9}) {
        // The values are matched by position, so their order has to follow the procedure's
        // parameters. The contract's 2 and 45 stand where the certificate's branch and number go.
        // The dates are sent as text with the day first: 05/03/2024 must be stored as 5 March, not
        // 3 May.
        db::Params p{Value("CT"),
                     Value("CT"),
                     Value("C"),
                     Value(std::int32_t{2}),
                     Value(std::int32_t{45}),
                     Value("05/03/2024"),
                     i16(1),
                     Value(std::int32_t{1001}),
                     Value("RS"),
                     Value("FCV"),
                     Value("A"),
                     i16(1),
                     Value(std::int32_t{42}),
                     Value("LP"),
                     Value("00003"),
                     Value("B"),
                     Value(std::int32_t{1}),
                     Value(std::int32_t{parcial}),
                     Value("06/03/2024"),
                     Value(std::int32_t{1000}),
                     Value(std::int32_t{2324}),
                     i16(3),
                     i16(0),
                     Value(""),
                     Value("A"),
                     i16(1)};
        // Called directly, without the record class, so the row has the form this voucher sends
        // and not the one the class would write.
        db::Catalogue::global().call(*admin, "ALTA_CERTIFICADOFINAL", p);
    }
    CLS_CertificadosFinal a(s());
    // Both rows fit this key, and one read is enough to succeed. The checks that follow use only
    // values the two rows share, so they do not depend on which of them comes first.
    ASSERT_TRUE(a.Get_CertificadoFinal("CT", "CT", "C", 2, 45, 0));
    EXPECT_EQ(a["FECHACERTIFICADO"].valor().toDate(), db::DateTime::date(2024, 3, 5));
    EXPECT_EQ(a["CODIGOPRODUCTOR"], Value(std::int32_t{1001}));
    EXPECT_EQ(a["NUMEROCOMPROBANTEFINAL"], Value(std::int32_t{42}));
    EXPECT_EQ(a["TRA_OPERACION"], Value("A"));
    // A count of 2 proves two things: both rows were stored although they share a key, and neither
    // has a value in these two columns.
    EXPECT_EQ(
        contar("SELECT COUNT(*) FROM CERTIFICADOSFINAL WHERE CYF_TIPOCONTRATO IS NULL AND CYF_MARCA IS NULL"),
        2);
}

}  // namespace
