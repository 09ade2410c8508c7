/*
 * Checks what the treasury library answers about cheques: which desk holds one, when it left the
 * portfolio, its state and transits, its link to a carátula, and the names and lock keys the forms
 * show or use. The fixture helpers write rows of IEDOCUMENTOS, IEDOCUMENTOSTRA, IECARATULAS and
 * IECARATULASVAL through `admin`, and the library reads them back through the session. The rows
 * meet by class, issuer and number, and by branch and carátula number, so a test has to use the
 * same values in each helper it calls. The names and keys need no database and are tested without
 * the fixture.
 */
#include "data/Grabacion.h"
#include "platform/os/Text.h"
#include "tests/treasury/Tesoreria.h"
#include "treasury/library/DocumentosCheque.h"
#include "treasury/library/LineaValor.h"

#include <string>

namespace {

// The date that stands for "none". The library returns it when there is no exit date, and it can
// also be stored in a column, where it has to be read as not set.
const db::DateTime kVacia = db::DateTime::date(1900, 1, 1);

class DocumentosCheque : public tesoreriatest::BaseTesoreria {
  protected:
    void SetUp() override {
        BaseTesoreria::SetUp();
        if (IsSkipped()) return;
        cargarParametros();
    }
    // A cheque of bank 7 with the columns the test names.
    void documento(const char* numero, prueba::Columnas resto, std::int16_t clase = 2) {
        // The key columns go in front of the ones the test names. `resto` is a copy, so a column
        // list shared by several cases is left as it was.
        resto.insert(resto.begin(),
                     {{"DOC_CLASEVALOR", clase}, {"DOC_EMISOR", "7"}, {"DOC_NUMERODOC", numero}});
        prueba::fila(*admin, "IEDOCUMENTOS", resto);
    }
    // A third-party cheque in portfolio that came in with carátula 1/10.
    void enCartera(const char* numero) {
        documento(numero, {{"DOC_ORIGENDOC", std::int16_t{0}},
                           {"DOC_ESTADODOC", std::int16_t{1}},
                           {"DOC_ING_SUCURSAL", std::int16_t{1}},
                           {"DOC_ING_CARATULA", std::int32_t{10}}});
    }
    // `tipo` is 1 for a transit received and 0 for one only sent; `nro` orders the transits of one
    // cheque.
    void transito(const char* numero, std::int16_t nro, std::int16_t tipo, std::int16_t sucursal,
                  std::int32_t caratula, db::DateTime fecha) {
        prueba::fila(*admin, "IEDOCUMENTOSTRA",
                     {{"DOT_CLASEVALOR", std::int16_t{2}},
                      {"DOT_EMISOR", "7"},
                      {"DOT_NUMERODOC", numero},
                      {"DOT_NROTRANSITO", nro},
                      {"DOT_TIPOTRANSITO", tipo},
                      {"DOT_TRA_SUCURSAL", sucursal},
                      {"DOT_TRA_CARATULA", caratula},
                      {"DOT_TRA_FECHA", fecha}});
    }
    // A cash desk of 0 means that the carátula names none.
    void caratula(std::int16_t sucursal, std::int32_t numero, db::Value caja) {
        prueba::fila(*admin, "IECARATULAS",
                     {{"CAR_SUCURSAL", sucursal}, {"CAR_CARATULA", numero}, {"CAR_CAJA", caja}});
    }
    // A value line of carátula 1/50 naming a cheque of bank 7.
    void valor(std::int16_t linea, std::int16_t direccion, std::int16_t clase, const char* numero,
               std::int16_t origen = 0) {
        prueba::fila(*admin, "IECARATULASVAL",
                     {{"VAL_SUCURSAL", std::int16_t{1}},
                      {"VAL_CARATULA", std::int32_t{50}},
                      {"VAL_NROLINEA", linea},
                      {"VAL_VALORINGEGR", direccion},
                      {"VAL_CLASEVALOR", clase},
                      {"VAL_EMISOR", "7"},
                      {"VAL_NUMERODOC", numero},
                      {"VAL_ORIGENDOC", origen}});
    }
    // Gives the answer as "branch/desk". Both outputs start at -1, which no case expects, so a
    // "0/0" proves that the call wrote the zeros itself.
    std::string caja(const char* numero, std::uint8_t clase = 2) {
        std::int16_t sucursal = -1;
        std::int32_t c = -1;
        treasury::ObtenerCajaChequeCartera(s(), clase, 7, numero, sucursal, c);
        return std::to_string(sucursal) + "/" + std::to_string(c);
    }
};

TEST_P(DocumentosCheque, TheCashDeskThatHoldsACheque) {
    // The desk is reached through a carátula: the one of a transit or the one of entry. The desks
    // all differ, so each answer tells which carátula was used.
    caratula(1, 10, std::int32_t{3});
    caratula(2, 20, std::int32_t{5});
    caratula(2, 21, std::int32_t{6});
    caratula(2, 22, std::int32_t{0});

    enCartera("100");
    EXPECT_EQ(caja("100"), "1/3") << "no transit: the carátula that brought it in";

    enCartera("101");
    transito("101", 1, 1, 2, 20, db::DateTime::date(2024, 5, 1));
    transito("101", 2, 1, 2, 21, db::DateTime::date(2024, 5, 3));
    // This is the latest date of the three, and it would lead to desk 5 if sent transits counted.
    transito("101", 3, 0, 2, 20, db::DateTime::date(2024, 5, 9));  // sent: not where it is held
    EXPECT_EQ(caja("101"), "2/6") << "the newest received transit";

    enCartera("102");
    transito("102", 2, 1, 2, 20, db::DateTime::date(2024, 5, 3));
    transito("102", 3, 1, 2, 21, db::DateTime::date(2024, 5, 3));
    EXPECT_EQ(caja("102"), "2/6") << "the same day: the higher transit";

    enCartera("103");
    transito("103", 1, 1, 2, 20, db::DateTime::date(2024, 5, 1));
    // The newest received transit leads to 2/22, whose desk is 0. The answer then comes from the
    // entry carátula 1/10, desk 3, and not from the older transit, which would give 2/5.
    transito("103", 2, 1, 2, 22, db::DateTime::date(2024, 5, 3));
    EXPECT_EQ(caja("103"), "1/3") << "its carátula has no cash desk: back to the entry";

    // Differs from a cheque written by `enCartera` only in its origin, 1 instead of 0; the next
    // one differs only in its state.
    documento("104", {{"DOC_ORIGENDOC", std::int16_t{1}},
                      {"DOC_ESTADODOC", std::int16_t{1}},
                      {"DOC_ING_SUCURSAL", std::int16_t{1}},
                      {"DOC_ING_CARATULA", std::int32_t{10}}});
    EXPECT_EQ(caja("104"), "0/0") << "an own cheque";
    documento("105", {{"DOC_ORIGENDOC", std::int16_t{0}},
                      {"DOC_ESTADODOC", std::int16_t{2}},
                      {"DOC_ING_SUCURSAL", std::int16_t{1}},
                      {"DOC_ING_CARATULA", std::int32_t{10}}});
    EXPECT_EQ(caja("105"), "0/0") << "a deposited cheque";
    // There is no transit, and the entry carátula 2/22 does not exist under branch 1, so no desk
    // can be found and the answer is zeros.
    documento("106", {{"DOC_ORIGENDOC", std::int16_t{0}},
                      {"DOC_ESTADODOC", std::int16_t{1}},
                      {"DOC_ING_SUCURSAL", std::int16_t{1}},
                      {"DOC_ING_CARATULA", std::int32_t{22}}});
    EXPECT_EQ(caja("106"), "0/0") << "no carátula names a cash desk";
    EXPECT_EQ(caja("999"), "0/0");
    EXPECT_EQ(caja("100", 10), "0/0") << "another class";
}

TEST_P(DocumentosCheque, TheDateAChequeLeftThePortfolio) {
    const db::DateTime deposito = db::DateTime::date(2024, 5, 2), salida = db::DateTime::date(2024, 6, 1);
    prueba::Columnas depositado{{"DOC_DEP_SUCURSAL", std::int16_t{1}},
                                {"DOC_DEP_CARATULA", std::int32_t{30}},
                                {"DOC_DEP_FECHA", deposito}};
    // The branch is 0 here, yet the exit still counts because its carátula, 31, is above 0.
    prueba::Columnas salido{{"DOC_SAL_SUCURSAL", std::int16_t{0}},
                            {"DOC_SAL_CARATULA", std::int32_t{31}},
                            {"DOC_SAL_FECHA", salida}};
    // Joins the column lists and adds the state last. The first list comes in by value, so
    // `depositado` and `salido` can be used again for other cases.
    auto con = [](std::int16_t estado, prueba::Columnas a, const prueba::Columnas& b = {}) {
        a.insert(a.end(), b.begin(), b.end());
        a.emplace_back("DOC_ESTADODOC", estado);
        return a;
    };
    struct Caso {
        const char* numero;
        prueba::Columnas columnas;
        db::DateTime fecha;
    };
    // The state decides first: in portfolio, or with no state, there is no exit date whatever the
    // other columns hold. Otherwise a complete deposit wins over an exit, as in case 2, where both
    // are stored. Case 4 has a deposit with the empty date and falls through to the exit of 1
    // June. Case 5 has a deposit date, but its branch and carátula are both 0, so it does not
    // count.
    const Caso casos[] = {
        {"1", con(1, depositado, salido), kVacia},  // in portfolio, whatever the columns say
        {"2", con(2, depositado, salido), deposito},
        {"3", con(5, salido), salida},
        {"4",
         con(5,
             {{"DOC_DEP_SUCURSAL", std::int16_t{1}},
              {"DOC_DEP_CARATULA", std::int32_t{30}},
              {"DOC_DEP_FECHA", kVacia}},
             salido),
         salida},
        {"5",
         con(2, {{"DOC_DEP_SUCURSAL", std::int16_t{0}},
                 {"DOC_DEP_CARATULA", std::int32_t{0}},
                 {"DOC_DEP_FECHA", deposito}}),
         kVacia},
        {"6", depositado, kVacia},  // no state
    };
    for (const Caso& c : casos) documento(c.numero, c.columnas);
    for (const Caso& c : casos)
        EXPECT_EQ(treasury::ObtenerFechaSalidaDocumento(s(), 2, 7, c.numero), c.fecha) << c.numero;
    EXPECT_EQ(treasury::ObtenerFechaSalidaDocumento(s(), 2, 7, "no existe"), kVacia);
}

// The saves ask on their own connection: they see the cheques they wrote, and a state they cannot
// read fails the save instead of passing for a cheque that does not exist yet.
TEST_P(DocumentosCheque, TheStateAndTransitsOnTheConnectionGiven) {
    documento("200", {{"DOC_ESTADODOC", std::int16_t{5}}});
    documento("201", {});
    transito("200", 1, 0, 1, 10, db::DateTime::date(2024, 5, 1));
    transito("200", 2, 1, 1, 11, db::DateTime::date(2024, 5, 2));
    db::Connection& lectura = *s().conexion;
    EXPECT_EQ(treasury::ObtenerEstadoDocumento(lectura, 2, 7, "200"), 5);
    // A cheque stored without a state answers 0, the same as one that is not found, so 0 alone
    // does not tell the two apart.
    EXPECT_EQ(treasury::ObtenerEstadoDocumento(lectura, 2, 7, "201"), 0);
    EXPECT_EQ(treasury::ObtenerEstadoDocumento(lectura, 10, 7, "200"), 0);
    EXPECT_EQ(treasury::ContarTransitosDocumento(lectura, 2, "7", "200"), 2);
    EXPECT_EQ(treasury::ContarTransitosDocumento(lectura, 2, "7", "201"), 0);
    {
        // The inner block bounds the save: `grabacion` is destroyed at its end, before the transit
        // table is renamed below.
        data::TransaccionGrabacion grabacion(s());
        db::Connection& g = *s().Graba_conexion;
        g.execute(
            "INSERT INTO IEDOCUMENTOS (DOC_CLASEVALOR, DOC_EMISOR, DOC_NUMERODOC, DOC_ESTADODOC) VALUES "
            "(2, '7', '202', 5)");
        EXPECT_EQ(treasury::ObtenerEstadoDocumento(g, 2, 7, "202"), 5);
        // The row is not committed yet. The saving connection sees its own state 5, while the
        // reading connection must still answer 0.
        EXPECT_EQ(treasury::ObtenerEstadoDocumento(lectura, 2, 7, "202"), 0);
        g.execute("ALTER TABLE IEDOCUMENTOS RENAME TO IEDOCUMENTOS_FUERA");
        EXPECT_ANY_THROW(treasury::ObtenerEstadoDocumento(g, 2, 7, "202"));
    }
    admin->execute("ALTER TABLE IEDOCUMENTOSTRA RENAME TO IEDOCUMENTOSTRA_FUERA");
    // On the reading connection a count that cannot be read comes back as 0 instead of throwing.
    EXPECT_EQ(treasury::ContarTransitosDocumento(lectura, 2, "7", "200"), 0);
    // An empty issuer or number reads nothing: the first transit of such a cheque is number 1.
    EXPECT_EQ(treasury::ContarTransitosDocumento(*s().Graba_conexion, 2, "", "200"), 0);
    // The transit table is still renamed away here, so these two zeros come without any read of
    // it.
    EXPECT_EQ(treasury::ContarTransitosDocumento(*s().Graba_conexion, 2, "7", ""), 0);
}

TEST_P(DocumentosCheque, TheChequesOfACaratula) {
    // State 3 together with the DOC_REC columns ties this cheque to carátula 1/50 as its
    // rejection.
    documento("300", {{"DOC_ORIGENDOC", std::int16_t{0}},
                      {"DOC_ESTADODOC", std::int16_t{3}},
                      {"DOC_CUIT", "30712345671"},
                      {"DOC_ING_ENTREGADOPOR", "  Juan Pérez  "},
                      {"DOC_REC_SUCURSAL", std::int16_t{1}},
                      {"DOC_REC_CARATULA", std::int32_t{50}}});
    documento("301", {{"DOC_ORIGENDOC", std::int16_t{0}}, {"DOC_ESTADODOC", std::int16_t{5}}});
    valor(1, 1, 2, "300");
    valor(2, 1, 2, "301");
    valor(1, 2, 2, "300", 1);  // the same cheque, of another origin, on the outgoing side

    EXPECT_EQ(treasury::ObtenerCuitDocumento(s(), 2, "7", "300"), "30712345671");
    // The stored name has blanks on both sides and comes back trimmed. The line's origin must
    // match the cheque's: the outgoing line names the same cheque with origin 1 and gets an empty
    // text.
    EXPECT_EQ(treasury::ObtenerEntregadoPorValor(s(), 1, 50, 1, 1), "Juan Pérez");
    EXPECT_EQ(treasury::ObtenerEntregadoPorValor(s(), 1, 50, 1, 2), "") << "another origin";

    EXPECT_TRUE(treasury::EsCaratulaRechazoCheque(s(), 1, 50)) << "its first incoming cheque's rejection";
    EXPECT_FALSE(treasury::EsCaratulaRechazoCheque(s(), 1, 51));
    // The DOC_REC columns still name 1/50 after this; what changes is the state and the DOC_REG
    // columns.
    admin->execute(
        "UPDATE IEDOCUMENTOS SET DOC_ESTADODOC = 4, DOC_REG_SUCURSAL = 1, DOC_REG_CARATULA = 50 "
        "WHERE DOC_NUMERODOC = '300'");
    EXPECT_TRUE(treasury::EsCaratulaRechazoCheque(s(), 1, 50)) << "its regularisation";
    // In state 4 only the DOC_REG columns decide. The rejection columns still say 1/50, and the
    // answer is false all the same.
    admin->execute("UPDATE IEDOCUMENTOS SET DOC_REG_CARATULA = 49 WHERE DOC_NUMERODOC = '300'");
    EXPECT_FALSE(treasury::EsCaratulaRechazoCheque(s(), 1, 50)) << "regularised by another carátula";

    EXPECT_TRUE(treasury::ExisteValorConOtroEstado(s(), 1, 50, 1, 4)) << "301 is out";
    // With both cheques in state 4 none differs from 4, but asking for state 1 finds one that
    // does.
    admin->execute("UPDATE IEDOCUMENTOS SET DOC_ESTADODOC = 4");
    EXPECT_FALSE(treasury::ExisteValorConOtroEstado(s(), 1, 50, 1, 4));
    EXPECT_TRUE(treasury::ExisteValorConOtroEstado(s(), 1, 50, 1, 1));
    EXPECT_FALSE(treasury::ExisteValorConOtroEstado(s(), 1, 50, 2, 4));
}

TEST_P(DocumentosCheque, TheNumberOfAnOwnCheque) {
    // The number is text and is returned as a double, so "0012" gives 12.0. The next cheque shares
    // the account but has origin 0, so it is not an own cheque.
    documento("0012", {{"DOC_ORIGENDOC", std::int16_t{1}}, {"DOC_CODIGOCTACTE", "123/4"}});
    documento("0009", {{"DOC_ORIGENDOC", std::int16_t{0}}, {"DOC_CODIGOCTACTE", "123/4"}});
    documento("12A", {{"DOC_ORIGENDOC", std::int16_t{1}}, {"DOC_CODIGOCTACTE", "555"}});
    EXPECT_EQ(treasury::ObtenerNumeroChequePropio(s(), 2, 7, "123/4"), 12.0);
    // "12A" is not a number, and it gives 0 instead of its leading digits.
    EXPECT_EQ(treasury::ObtenerNumeroChequePropio(s(), 2, 7, "555"), 0.0);
    EXPECT_EQ(treasury::ObtenerNumeroChequePropio(s(), 2, 7, ""), 0.0);
    EXPECT_EQ(treasury::ObtenerNumeroChequePropio(s(), 10, 7, "123/4"), 0.0);
}

// The names and keys the cheque forms share.
TEST(ModeloCheque, NamesAndLockKeys) {
    struct Nombre {
        std::string obtenido, esperado;
    };
    // A lock key is the class in 2 digits, the bank in 5 and the cheque number trimmed, then
    // padded or cut to 30 characters: class 2, bank 7 and " 12345678 " give "02", "00007", the 8
    // digits and 22 blanks. The padding counts characters, not bytes: "Nº 5" is 4 characters, so
    // 26 blanks follow although º takes two bytes in UTF-8. A number of 35 digits keeps its first
    // 30.
    const Nombre nombres[] = {
        {treasury::ObtenerNombreClaseCheque(2), "CHEQUE FISICO"},
        {treasury::ObtenerNombreClaseCheque(10), "CHEQUE ELECTRONICO"},
        {treasury::ObtenerNombreClaseCheque(11), "TARJETA DE CREDITO"},
        {treasury::ObtenerNombreClaseCheque(12), "TARJETA DE DEBITO"},
        {treasury::ObtenerNombreClaseCheque(5), "CHEQUE FISICO"},  // any other class
        {treasury::ObtenerNombreEstadoLista(0), "NO CARTERA"},
        {treasury::ObtenerNombreEstadoLista(1), "CARTERA"},
        {treasury::ObtenerNombreEstadoLista(7), "TRANSITO"},
        {treasury::ObtenerNombreEstadoLista(8), "REG. PARCIAL"},
        {treasury::ObtenerNombreEstadoLista(9), ""},
        {treasury::ObtenerNombreEstadoDetalle(1), "EN CARTERA"},
        {treasury::ObtenerNombreEstadoDetalle(8), "REG. PARCIAL"},
        {treasury::ObtenerNombreEstadoDetalle(9), ""},
        {treasury::ObtenerDescripcionEstadoDoc(8), ""},  // as its other callers know it
        {treasury::ObtenerDescripcionOrigenDoc(0), "Terceros"},
        {treasury::ObtenerDescripcionOrigenDoc(1), "Propio"},
        {treasury::ObtenerDescripcionClaseDoc(0), "Normal"},
        {treasury::ObtenerDescripcionClaseDoc(1), "Diferido"},
        {treasury::ArmarClaveBloqueoCheque(2, 7, " 12345678 "),
         "0200007" + std::string("12345678") + std::string(22, ' ')},
        {treasury::ArmarClaveBloqueoCheque(10, 7, "12345678"),
         "1000007" + std::string("12345678") + std::string(22, ' ')},
        {treasury::ArmarClaveBloqueoCheque(2, 7, "Nº 5"), "0200007Nº 5" + std::string(26, ' ')},
        {treasury::ArmarClaveBloqueoCheque(2, 7, std::string(35, '9')), "0200007" + std::string(30, '9')},
    };
    for (const Nombre& n : nombres) EXPECT_EQ(n.obtenido, n.esperado);
    // The key has the same length for every class, 2 + 5 + 30 = 37, because the class is padded to
    // two digits.
    for (std::uint8_t clase : {2, 10})
        EXPECT_EQ(os::utf8Length(treasury::ArmarClaveBloqueoCheque(clase, 7, "12345678")), 37u);

    // A life event is set with its date, branch and carátula stored and one of those above 0.
    const db::Value f(db::DateTime::date(2024, 5, 2)), nulo;
    EXPECT_TRUE(
        treasury::EsEventoDocumentoCumplido(f, db::Value(std::int16_t{0}), db::Value(std::int32_t{31})));
    EXPECT_TRUE(
        treasury::EsEventoDocumentoCumplido(f, db::Value(std::int16_t{1}), db::Value(std::int32_t{0})));
    EXPECT_FALSE(
        treasury::EsEventoDocumentoCumplido(f, db::Value(std::int16_t{0}), db::Value(std::int32_t{0})));
    // Without a date the event is not set, even with branch and carátula both above 0.
    EXPECT_FALSE(
        treasury::EsEventoDocumentoCumplido(nulo, db::Value(std::int16_t{1}), db::Value(std::int32_t{3})));
    // A null branch is not read as 0: the carátula 3 alone would be enough if it were.
    EXPECT_FALSE(treasury::EsEventoDocumentoCumplido(f, nulo, db::Value(std::int32_t{3})));
}

// One cheque's record by its key: every column (those the documents fill at each event too), none
// for a key with an empty part; the classes the cheque forms list.
TEST_P(DocumentosCheque, TheRecordOfOneChequeAndTheClassesListed) {
    documento("400", {{"DOC_ESTADODOC", std::int16_t{8}},
                      {"DOC_CLASEDOC", std::int16_t{1}},
                      {"DOC_FECHAVENC", db::DateTime::date(2024, 7, 1)},
                      {"DOC_CODIGOMONEDA", std::int16_t{2}},
                      {"DOC_TOTALMONEDA", tesoreriatest::pesos("100.5")},
                      {"DOC_CAMBIOMONEDA", tesoreriatest::pesos("1072.2500")},
                      {"DOC_TOTAL", tesoreriatest::pesos("107761.13")},
                      {"DOC_DEP_BOLETA", "B-77"},
                      {"DOC_REC_NROLINEA", std::int16_t{3}},
                      {"DOC_ANU_OBSERVACION", "anulado"}});
    prueba::fila(*admin, "IEDOCUMENTOSTRA",
                 {{"DOT_CLASEVALOR", std::int16_t{2}},
                  {"DOT_EMISOR", "7"},
                  {"DOT_NUMERODOC", "400"},
                  {"DOT_NROTRANSITO", std::int16_t{1}},
                  {"DOT_TRA_ENTREGADO", "Cadete"}});
    data::Recordset rs;
    treasury::AbrirDocumentoCheque(s(), 2, "7", "400", rs);
    // Asserted, not expected, because the lines below dereference the recordset.
    ASSERT_TRUE(data::TieneFila(&rs));
    EXPECT_EQ((*rs)["DOC_ESTADODOC"].toInt32(), 8);
    EXPECT_EQ((*rs)["DOC_CAMBIOMONEDA"].toCurrency(), tesoreriatest::pesos("1072.25"));
    EXPECT_EQ((*rs)["DOC_TOTAL"].toCurrency(), tesoreriatest::pesos("107761.13"));
    EXPECT_EQ((*rs)["DOC_FECHAVENC"].toDate().yyyymmdd(), "20240701");
    EXPECT_EQ((*rs)["DOC_DEP_BOLETA"].toText(), "B-77");
    EXPECT_EQ(treasury::ObtenerNombreEstadoDetalle((*rs)["DOC_ESTADODOC"].toByte()), "REG. PARCIAL");
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IEDOCUMENTOSTRA WHERE DOT_TRA_ENTREGADO = 'Cadete'"), 1);

    // A complete key that matches nothing leaves an open recordset with no rows, unlike an
    // incomplete key, which leaves none at all.
    treasury::AbrirDocumentoCheque(s(), 2, "7", "401", rs);
    EXPECT_TRUE(rs && rs->eof()) << "no such cheque";
    struct Vacia {
        std::uint8_t clase;
        const char* emisor;
        const char* numero;
    };
    // One part is missing in each: class 0, an empty issuer, a number made only of blanks. The
    // cheque 400 does exist, so a part that was ignored could still find it.
    for (const Vacia& v : {Vacia{0, "7", "400"}, Vacia{2, "", "400"}, Vacia{2, "7", "  "}}) {
        // The recordset is filled first, so finding it empty afterwards proves that the call
        // cleared it and did not just leave it alone.
        rs.emplace(admin->query("SELECT 1"));
        treasury::AbrirDocumentoCheque(s(), v.clase, v.emisor, v.numero, rs);
        EXPECT_FALSE(rs.has_value()) << int(v.clase) << " '" << v.emisor << "' '" << v.numero << "'";
    }

    // The classes go in out of order, and with class 1, cash, which the cheque forms must not
    // list.
    admin->execute(
        "INSERT INTO IECLASESVALORES (CVA_CODIGO, CVA_DENOMINACION, CVA_ABREVIATURA) VALUES (12, 'Débito', "
        "'TDE'), "
        "(1, 'Efectivo', 'EFE'), (10, 'E-cheque', 'ECH'), (2, 'Cheque', 'CHE'), (11, 'Crédito', 'TCR')");
    treasury::AbrirClasesValores(s(), rs);
    ASSERT_TRUE(rs);
    std::string clases;
    for (; !rs->eof(); rs->moveNext())
        clases += (*rs)["CVA_CODIGO"].toText() + (*rs)["CVA_ABREVIATURA"].toText() + " ";
    // The order is by numeric code: sorted as text, 10 would come before 2.
    EXPECT_EQ(clases, "2CHE 10ECH 11TCR 12TDE ");
}

ORV_ON_BOTH_ENGINES(DocumentosCheque);

}  // namespace
