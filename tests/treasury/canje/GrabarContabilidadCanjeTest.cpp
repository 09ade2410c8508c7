// The accounting lines a new canje writes with the rejected cheques they regularise, and its outgoing
// values: own cheques numbered and issued, the portfolio's given out, the bank movements on the save's
// counter. On both engines.
#include "tests/treasury/canje/ValoresCanje.h"

namespace canjestest {
namespace {

namespace col = documents::col;

class GrabarContabilidadCanje : public ValoresCanje {
  protected:
    static void regularizacion(ui::Grid& g, int fila, const char* letra, const char* codigo,
                               const std::string& clave) {
        if (g.maxRows() < fila) g.setMaxRows(fila);
        g.setValue(fila, col::Concepto, "070005");
        g.setValue(fila, col::Bancaria, letra);
        g.setValue(fila, col::BanCodComp, codigo);
        g.setValue(fila, col::BanClaveComp, clave);
        g.setValue(fila, col::BanDivComp, "0");
        g.setValue(fila, col::BanDetalleComp, "REG. CH.-TER-7-40021");
        g.setValue(fila, col::BanFechaMov, "20241202");
        g.setValue(fila, col::BanFechaVen, "20241203");
        g.setValue(fila, col::DH, std::string(letra) == "A" ? "D" : "H");
        g.setValue(fila, col::Monto, "50");
    }
    // A rejected value 7-40021 of `clase`, with these columns besides.
    void rechazado(std::int16_t clase, const prueba::Columnas& otras = {}) {
        registrado(clase, "40021", 3, 0, otras);
    }
    std::int32_t estadoClase(std::int16_t clase) { return estadoDocumento(clase, "40021"); }
};

const prueba::Columnas kSucursales = {{"DOC_ING_SUCURSAL", std::int16_t{1}},
                                      {"DOC_SAL_SUCURSAL", std::int16_t{2}}};

// The regularisations, one table: the class by letter (and for "D"/"A" by the bank voucher code), the new
// state 4, or 8 for a single half of a value that came in and went out through branches and was never
// regularised; a value moved since out of "RECHAZADO" or a key without a bank fails and leaves nothing.
TEST_P(GrabarContabilidadCanje, TheRegularisationsAsOneTable) {
    const std::string clave = "0000740021";
    struct Caso {
        const char* nombre;
        std::function<void()> registro;
        std::function<void(ui::Grid&)> filas;
        int error;
        std::vector<std::pair<std::int16_t, std::int32_t>> estados;  // class, state after
    };
    const std::vector<Caso> casos = {
        {"D with RGDTC is a credit-card coupon",
         [&] { rechazado(11); },
         [&](ui::Grid& g) { regularizacion(g, 1, "D", "RZRGDTC", clave); },
         0,
         {{11, 4}}},
        {"E is an e-cheque",
         [&] { rechazado(10); },
         [&](ui::Grid& g) { regularizacion(g, 1, "E", "RZX", clave); },
         0,
         {{10, 4}}},
        {"both halves through branches",
         [&] { rechazado(2, kSucursales); },
         [&](ui::Grid& g) {
             regularizacion(g, 1, "D", "RZRGDEU", clave);
             regularizacion(g, 2, "A", "RZRGACR", clave);
         },
         0,
         {{2, 4}}},
        {"a single half through branches",
         [&] { rechazado(2, kSucursales); },
         [&](ui::Grid& g) { regularizacion(g, 1, "A", "RZRGACR", clave); },
         0,
         {{2, 8}}},
        {"a single half, no exit branch",
         [&] {
             rechazado(2, {{"DOC_ING_SUCURSAL", std::int16_t{1}}, {"DOC_SAL_SUCURSAL", std::int16_t{0}}});
         },
         [&](ui::Grid& g) { regularizacion(g, 1, "A", "RZRGACR", clave); },
         0,
         {{2, 4}}},
        {"a single half, no entry branch",
         [&] {
             rechazado(2, {{"DOC_ING_SUCURSAL", std::int16_t{0}}, {"DOC_SAL_SUCURSAL", std::int16_t{2}}});
         },
         [&](ui::Grid& g) { regularizacion(g, 1, "A", "RZRGACR", clave); },
         0,
         {{2, 4}}},
        {"a single half, regularised before",
         [&] {
             prueba::Columnas c = kSucursales;
             c.push_back({"DOC_REG_CARATULA", std::int32_t{1}});
             rechazado(2, c);
         },
         [&](ui::Grid& g) { regularizacion(g, 1, "A", "RZRGACR", clave); },
         0,
         {{2, 4}}},
        {"D and E of one bank and number",
         [&] {
             rechazado(2, kSucursales);
             rechazado(10, kSucursales);
         },
         [&](ui::Grid& g) {
             regularizacion(g, 1, "D", "RZRGDEU", clave);
             regularizacion(g, 2, "E", "RZRGDEC", clave);
         },
         0,
         {{2, 4}, {10, 4}}},
        {"one number of two banks",
         [&] {
             rechazado(2);
             prueba::fila(*admin, "IEDOCUMENTOS",
                          {{"DOC_CLASEVALOR", std::int16_t{2}},
                           {"DOC_EMISOR", "11"},
                           {"DOC_NUMERODOC", "40021"},
                           {"DOC_ORIGENDOC", std::int16_t{0}},
                           {"DOC_ESTADODOC", std::int16_t{3}}});
         },
         [&](ui::Grid& g) {
             regularizacion(g, 1, "D", "RZRGDEU", clave);
             regularizacion(g, 2, "D", "RZRGDEU", "0001140021");
         },
         0,
         {{2, 4}}},
        {"moved since by another station",
         [&] { registrado(2, "40021", 1); },
         [&](ui::Grid& g) { regularizacion(g, 1, "D", "RZRGDEU", clave); },
         -2,
         {{2, 1}}},
        {"not in the register",
         [] {},
         [&](ui::Grid& g) { regularizacion(g, 1, "D", "RZRGDEU", clave); },
         -2,
         {}},
        {"a key without a bank",
         [&] { rechazado(2); },
         [&](ui::Grid& g) { regularizacion(g, 1, "D", "RZRGDEU", "GALIC40021"); },
         13,
         {{2, 3}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        admin->execute("DELETE FROM IEDOCUMENTOS");
        admin->execute("DELETE FROM IECARATULASIMPDET");
        c.registro();
        canje(
            [&](IEMFRMCanjes& f) {
                f.SsprDCContabilidad.setMaxRows(0);
                c.filas(f.SsprDCContabilidad);
            },
            [&](IEMFRMCanjes& f) {
                const int error = enTransaccion([&] { f.SsprDCContabilidad_GrabarDetalle(); });
                if (c.error == -2) {
                    EXPECT_NE(error, 0);
                } else {
                    EXPECT_EQ(error, c.error);
                }
                EXPECT_EQ(f.ContadorMovBancarios, 0) << "a regularisation writes no bank movement";
            });
        for (const auto& [clase, estado] : c.estados) EXPECT_EQ(estadoClase(clase), estado) << clase;
        if (c.error != 0) {
            EXPECT_EQ(contar("SELECT COUNT(*) FROM IECARATULASIMPDET"), 0);
        }
        EXPECT_EQ(contar("SELECT COUNT(*) FROM IEBANCOSCTACTE"), 0);
    }
}

// A regularisation row's line carries its bank voucher, the value's key, division, detail and both dates;
// the value keeps the canje as its regularisation.
TEST_P(GrabarContabilidadCanje, ARegularisationLineCarriesItsBankReferences) {
    rechazado(2);
    canje(
        [&](IEMFRMCanjes& f) {
            f.SsprDCContabilidad.setMaxRows(0);
            regularizacion(f.SsprDCContabilidad, 1, "D", "RZRGDEU", "0000740021");
        },
        [&](IEMFRMCanjes& f) {
            // On a station whose own UEN (9) is not the canje's.
            s().GLO_CodigoUEN = 9;
            EXPECT_EQ(enTransaccion([&] { f.SsprDCContabilidad_GrabarDetalle(); }), 0);
            s().GLO_CodigoUEN = 1;
        });
    db::RecordSet l =
        admin->query("SELECT * FROM IECARATULASIMPDET WHERE IMD_CARATULA = 101 AND IMD_GRUPOLINEA = 200001");
    ASSERT_FALSE(l.eof());
    EXPECT_EQ(l["IMD_BAN_TIPOCONCTACTE"].toText(), "RZ");
    EXPECT_EQ(l["IMD_BAN_CONCEPTOCTACTE"].toText(), "RGDEU");
    EXPECT_EQ(l["IMD_BAN_CLAVEMOVIMIENTO"].toText(), "0000740021");
    EXPECT_EQ(l["IMD_BAN_DIVISMOVIMIENTO"].toText(), "0");
    EXPECT_EQ(l["IMD_BAN_DETALLE"].toText(), "REG. CH.-TER-7-40021");
    EXPECT_EQ(l["IMD_BAN_FECHAMOVIMIENTO"].toText(), "02/12/2024");
    EXPECT_EQ(l["IMD_BAN_FECHAVENCIMIENTO"].toText(), "03/12/2024");
    db::RecordSet d = admin->query("SELECT * FROM IEDOCUMENTOS WHERE DOC_NUMERODOC = '40021'");
    EXPECT_EQ(d["DOC_REG_CARATULA"].toInt32(), 101);
    EXPECT_EQ(d["DOC_REG_SUCURSAL"].toInt32(), 1);
    EXPECT_EQ(d["DOC_REG_FECHA"].toDate().dateOnly(), db::DateTime::date(2024, 12, 2));
    EXPECT_EQ(d["TRA_SUCURSAL"].toInt32(), 9);
}

// The outgoing values, one table: an own cheque without number numbered here and issued (value line,
// document in state 5, "CHPRO" by its number), an e-cheque issued ("ECHQP"), a portfolio cheque given out
// (state 5 with the canje as its exit, no document nor movement), an own interdeposit keyed on the save's
// counter with and without number, an own cheque with an empty state and cash: the line only.
TEST_P(GrabarContabilidadCanje, TheOutgoingValuesAsOneTable) {
    registrado(2, "9001", 1);
    canje(
        [&](IEMFRMCanjes& f) {
            Celdas echeque = valor("10", "E55", "1", "0");
            Celdas interdeposito = valor("9", "123", "1", "");
            Celdas sinNumero = valor("9", "", "1", "");
            filas(f.SsprValoresEgr, {chequePropio(), echeque, valor("2", "9001", "0", "1"), interdeposito,
                                     sinNumero, chequePropio("555", ""), valor("1", "", "0", "")});
            f.ContadorMovBancarios = 2;
        },
        [&](IEMFRMCanjes& f) {
            EXPECT_EQ(enTransaccion([&] { f.SsprValoresEgr_GrabarDetalle(); }), 0);
            EXPECT_EQ(f.SsprValoresEgr.value(1, 5), "200");
        });
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IECARATULASVAL WHERE VAL_VALORINGEGR = 2"), 7);
    EXPECT_EQ(admin->scalar("SELECT VAL_NUMERODOC FROM IECARATULASVAL WHERE VAL_NROLINEA = 1").toText(),
              "200");
    EXPECT_EQ(estadoDocumento(2, "200"), 5);
    EXPECT_EQ(estadoDocumento(10, "E55"), 5);
    EXPECT_EQ(estadoDocumento(2, "9001"), 5);
    EXPECT_EQ(
        contar("SELECT COUNT(*) FROM IEDOCUMENTOS WHERE DOC_NUMERODOC = '9001' AND DOC_SAL_SUCURSAL = 1 AND "
               "DOC_SAL_CARATULA = 101 AND DOC_SAL_NROLINEA = 3"),
        1);
    EXPECT_EQ(estadoDocumento(2, "555"), -1) << "an own cheque with an empty state enters nothing";
    EXPECT_EQ(movimientos(),
              (std::vector<std::string>{"IDPRO 123-C:1-101-3", "CHPRO 200", "IDPRO C:1-101-4", "ECHQP E55"}));
    EXPECT_EQ(
        admin->scalar("SELECT DEU_DETALLE FROM IEBANCOSCTACTE WHERE DEU_CLAVEMOVIMIENTO = '123-C:1-101-3'")
            .toText(),
        "7-123/1-Canje");
    EXPECT_EQ(admin->scalar("SELECT TCO_NUMEROINICIO FROM IETCOMPROBSUC WHERE TCO_TIPO = 'FC'").toInt32(),
              201);
}

// An e-cheque without number stops with error 1; a number the register holds shows its message and stops
// with error 1, the chequebook back where it was.
TEST_P(GrabarContabilidadCanje, AnOutgoingValueThatCannotBeIssued) {
    canje([&](IEMFRMCanjes& f) { filas(f.SsprValoresEgr, {valor("10", "", "1", "0")}); },
          [&](IEMFRMCanjes& f) { EXPECT_EQ(enTransaccion([&] { f.SsprValoresEgr_GrabarDetalle(); }), 1); });
    registrado(2, "200", 5, 1);
    host().expectMessage("Numeración de cheques Propios\r\nYa existe el cheque del Banco:7 - Numero:200",
                         ui::MsgResult::OK);
    canje([&](IEMFRMCanjes& f) { filas(f.SsprValoresEgr, {chequePropio()}); },
          [&](IEMFRMCanjes& f) { EXPECT_EQ(enTransaccion([&] { f.SsprValoresEgr_GrabarDetalle(); }), 1); });
    EXPECT_EQ(host().pendingAnswers(), 0u);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IECARATULASVAL"), 0);
    EXPECT_EQ(admin->scalar("SELECT TCO_NUMEROINICIO FROM IETCOMPROBSUC WHERE TCO_TIPO = 'FC'").toInt32(),
              200);
}

ORV_ON_BOTH_ENGINES(GrabarContabilidadCanje);

// The rules a regularisation row is read by, one table a rule: the eight letters and no other; the class
// by letter and, for "D"/"A", by the bank voucher's code; a stored line's letter by its voucher; which
// letter is another's other half; the key's bank (its first five characters, a bank code up to 32767)
// and number; a row with no number has no other half.
TEST(ReglasRegularizacionCanje, TheLettersCodesAndKeysAsOneTable) {
    using namespace treasury::canje;
    for (const char* letra : {"D", "E", "T", "V", "A", "C", "U", "W"})
        EXPECT_TRUE(EsTipoRegularizacion(letra));
    for (const char* letra : {"", "B", "X", "DA", "d"}) EXPECT_FALSE(EsTipoRegularizacion(letra)) << letra;

    const struct {
        const char *letra, *comprobante;
        int clase;
    } clases[] = {{"D", "RZRGDEU", 2},  {"A", "MBRGACR", 2},  {"D", "RZRGDEC", 10}, {"A", "RZRGAEC", 10},
                  {"D", "RZRGDTC", 11}, {"A", "MBRGATC", 11}, {"D", "RZRGDTB", 12}, {"A", "RZRGATB", 12},
                  {"D", "RZ", 2},       {"E", "RZRGDEU", 10}, {"C", "", 10},        {"T", "", 11},
                  {"U", "", 11},        {"V", "", 12},        {"W", "RZRGDEC", 12}};
    for (const auto& c : clases)
        EXPECT_EQ(ClaseRegularizacion(c.letra, c.comprobante), c.clase) << c.letra << " " << c.comprobante;

    const struct {
        const char *comprobante, *letra;
    } porComprobante[] = {{"RZRGDEU", "D"},   {"RZRGACR", "A"}, {"RZRGDEC", "E"}, {"RZRGAEC", "C"},
                          {"RZRGDTC", "T"},   {"RZRGATC", "U"}, {"RZRGDTB", "V"}, {"RZRGATB", "W"},
                          {"RZ RGDEU ", "D"}, {"MBRGDEU", ""},  {"RZ", ""},       {"RZNDBAN", ""},
                          {"RZ ", ""}};
    for (const auto& c : porComprobante)
        EXPECT_EQ(TipoPorComprobante(c.comprobante), c.letra) << c.comprobante;

    const struct {
        const char *tipo, *otro;
        bool contraparte;
    } pares[] = {{"D", "A", true},  {"A", "D", true},  {"D", "E", true},  {"D", "D", false},
                 {"D", "C", false}, {"E", "C", true},  {"T", "U", true},  {"V", "W", true},
                 {"T", "W", false}, {"A", "C", false}, {"A", "A", false}, {"W", "V", true}};
    for (const auto& c : pares)
        EXPECT_EQ(EsContraparteRegularizacion(c.tipo, c.otro), c.contraparte) << c.tipo << c.otro;

    const LineaRegularizacion l = LeerLineaRegularizacion(3, "E", "RZRGDEC", "0000740021 ");
    EXPECT_EQ(l.fila, 3);
    EXPECT_EQ(l.tipo, "E");
    EXPECT_EQ(l.clase, 10);
    EXPECT_EQ(l.banco, 7);
    EXPECT_EQ(l.numero, "40021");
    EXPECT_EQ(LeerLineaRegularizacion(1, "D", "RZRGDEU", "32767").banco, 32767);
    EXPECT_EQ(LeerLineaRegularizacion(1, "D", "RZRGDEU", "32767").numero, "");
    EXPECT_EQ(LeerLineaRegularizacion(1, "D", "RZRGDEU", "   7 1").banco, 7);
    for (const char* clave : {"32768", "GALIC40021", "", "7X   1"}) {
        try {
            LeerLineaRegularizacion(2, "D", "RZRGDEU", clave);
            ADD_FAILURE() << "read " << clave;
        } catch (const config::ErrorEjecucion& e) {
            EXPECT_EQ(e.numero(), 13) << clave;
            EXPECT_NE(std::string(e.what()).find("la fila 2 de Contabilidad"), std::string::npos);
        }
    }

    const LineaRegularizacion d = LeerLineaRegularizacion(1, "D", "RZRGDEU", "0000740021");
    const LineaRegularizacion a = LeerLineaRegularizacion(2, "A", "RZRGACR", "0000740021");
    const LineaRegularizacion otroNumero = LeerLineaRegularizacion(2, "A", "RZRGACR", "0000740022");
    const LineaRegularizacion otroBanco = LeerLineaRegularizacion(2, "A", "RZRGACR", "0001140021");
    EXPECT_TRUE(TieneContraparte({d, a}, d));
    EXPECT_TRUE(TieneContraparte({d, a}, a));
    EXPECT_FALSE(TieneContraparte({d}, d)) << "a row is not its own other half";
    EXPECT_FALSE(TieneContraparte({d, otroNumero}, d));
    EXPECT_FALSE(TieneContraparte({d, otroBanco}, d));
    const LineaRegularizacion sinNumero = LeerLineaRegularizacion(1, "D", "RZRGDEU", "00007");
    const LineaRegularizacion aSinNumero = LeerLineaRegularizacion(2, "A", "RZRGACR", "00007");
    EXPECT_FALSE(TieneContraparte({sinNumero, aSinNumero}, sinNumero));
}

}  // namespace
}  // namespace canjestest
