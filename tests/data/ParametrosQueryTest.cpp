// Putting values and empty values into the parameters of ElQuery and the columns of a record set.
#include "data/Errores.h"
#include "data/LlamadaListado.h"
#include "data/ParametrosQuery.h"
#include "data/config/ErrorEjecucion.h"
#include "tests/data/Prueba.h"

#include <optional>
#include <string>

namespace {

// The parameter row as IECargarParametros holds it, with only the empty date.
data::Recordset filaParametros(const char* fechaVacia) {
    return db::RecordSet({{"PAR_GEN_FECHASINI", db::Type::Text}}, {{db::Value(fechaVacia)}});
}

// Parameter positions of "{? = call GW_Tipos (?, ?, ?, ?, ?, ?, ?, ?)}".
enum Pos { Texto = 1, Entero, Corto, Doble, Fecha, Bit, Memo, Moneda };

class Parametros : public ::testing::Test {
  protected:
    Parametros() : base_(db::Engine::SQLite), conexion_(base_.open()), s_(host_) {
        s_.GLO_ParametrosIE = filaParametros("19000101");
        q_ = data::rdoQuery(*conexion_, "{? = call GW_Tipos (?, ?, ?, ?, ?, ?, ?, ?)}");
    }
    prueba::FreshDatabase base_;
    std::unique_ptr<db::Connection> conexion_;
    ui::TestHost host_;
    data::Session s_;
    data::rdoQuery q_;
};

TEST_F(Parametros, TypesFollowTheDeclaredParameters) {
    const int esperados[] = {data::odbc::Integer,  data::odbc::VarChar,     data::odbc::Integer,
                             data::odbc::SmallInt, data::odbc::Double,      data::odbc::Timestamp,
                             data::odbc::Bit,      data::odbc::LongVarChar, data::odbc::Decimal};
    ASSERT_EQ(q_.cantidadParametros(), 9);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(q_(i).Type, esperados[i]) << "parameter " << i;
}

struct CasoRdo {
    const char* nombre;
    Pos posicion;
    db::Value valor;
    std::uint8_t modo;
    db::Value esperado;
};

const CasoRdo kCasosRdo[] = {
    {"EnteroConNumero", Entero, 42, 1, 42},
    {"EnteroConTextoNumerico", Entero, "17", 1, "17"},
    {"EnteroConTextoVacioModo1", Entero, "", 1, 0},
    {"EnteroConTextoVacioModo0", Entero, "", 0, db::Value()},
    {"EnteroConNulo", Entero, db::Value(), 1, 0},
    {"EnteroConBooleano", Entero, true, 1, true},
    {"EnteroConFecha", Entero, db::DateTime::date(2024, 1, 5), 1, 0},
    {"DobleConTextoNoNumerico", Doble, "abc", 1, 0},
    {"MonedaConTextoNoNumericoModo0", Moneda, "abc", 0, db::Value()},
    {"BitConNumero", Bit, 1, 1, 1},
    {"BitConTexto", Bit, "x", 1, 0},
    {"FechaValida", Fecha, "05/03/2024", 1, "05/03/2024"},
    {"FechaComoFecha", Fecha, db::DateTime::date(2024, 3, 5), 1, db::DateTime::date(2024, 3, 5)},
    {"FechaVaciaModo1", Fecha, "", 1, db::DateTime::date(1900, 1, 1)},
    {"FechaNoValidaModo1", Fecha, "31/02/2024", 1, db::DateTime::date(1900, 1, 1)},
    {"FechaVaciaModo0", Fecha, db::Value(), 0, db::Value()},
    {"TextoConBlancos", Texto, "   ", 1, "   "},
    {"TextoVacioModo1", Texto, "", 1, ""},
    {"TextoVacioModo0", Texto, "", 0, db::Value()},
    {"TextoConNumero", Texto, 12, 1, 12},
    {"MemoNulo", Memo, db::Value(), 1, ""},
};

class AsignarParametroRDO : public Parametros, public ::testing::WithParamInterface<CasoRdo> {};

TEST_P(AsignarParametroRDO, PutsTheValueOrTheTypesEmptyValue) {
    const CasoRdo& c = GetParam();
    q_(c.posicion).Value = "antes";
    data::AsignarParametroRDO(s_, q_, static_cast<std::int16_t>(c.posicion), c.valor, c.modo);
    EXPECT_EQ(q_(c.posicion).Value, c.esperado);
    EXPECT_TRUE(host_.messages().empty());
}

INSTANTIATE_TEST_SUITE_P(Casos, AsignarParametroRDO, ::testing::ValuesIn(kCasosRdo),
                         [](const ::testing::TestParamInfo<CasoRdo>& i) {
                             return std::string(i.param.nombre);
                         });

TEST_F(Parametros, AsignarParametroRdoRaisesItsErrors) {
    try {
        data::AsignarParametroRDO(s_, q_, 12, 1, 1);
        FAIL() << "no error raised";
    } catch (const config::ErrorEjecucion& e) {
        EXPECT_EQ(e.numero(), config::kErrorSubindice);
    }
    // The empty date comes from the parameter row; an unusable one is an error, not a guess.
    s_.GLO_ParametrosIE = filaParametros("");
    EXPECT_THROW(data::AsignarParametroRDO(s_, q_, Fecha, "", 1), config::ErrorEjecucion);
    s_.GLO_ParametrosIE.reset();  // not loaded: the same refusal
    EXPECT_THROW(data::AsignarParametroRDO(s_, q_, Fecha, "", 1), config::ErrorEjecucion);
    EXPECT_TRUE(host_.messages().empty());
}

TEST_F(Parametros, AsignarValorNuloByType) {
    for (int i = 1; i < q_.cantidadParametros(); ++i) q_(i).Value = "antes";
    for (int i = 1; i < q_.cantidadParametros(); ++i)
        data::AsignarValorNulo(s_, nullptr, nullptr, "", &q_, static_cast<std::int16_t>(i));
    EXPECT_EQ(q_(Texto).Value, db::Value());
    EXPECT_EQ(q_(Entero).Value, db::Value(0));
    EXPECT_EQ(q_(Corto).Value, db::Value(0));
    EXPECT_EQ(q_(Doble).Value, db::Value(0));
    EXPECT_EQ(q_(Moneda).Value, db::Value(0));
    // Timestamps, bits and long texts keep their value.
    EXPECT_EQ(q_(Fecha).Value, db::Value("antes"));
    EXPECT_EQ(q_(Bit).Value, db::Value("antes"));
    EXPECT_EQ(q_(Memo).Value, db::Value("antes"));
}

TEST_F(Parametros, AsignarValorNuloOnARecordSetColumn) {
    db::RecordSet rs({{"NOMBRE", db::Type::Text}, {"IMPORTE", db::Type::Double}, {"FECHA", db::Type::Date}},
                     {{db::Value("x"), db::Value(2.5), db::Value(db::DateTime::date(2024, 1, 1))}});
    data::AsignarValorNulo(s_, nullptr, &rs, "NOMBRE", nullptr, 0);
    data::AsignarValorNulo(s_, nullptr, &rs, "importe", nullptr, 0);
    data::AsignarValorNulo(s_, nullptr, &rs, "FECHA", nullptr, 0);
    EXPECT_EQ(rs["NOMBRE"], db::Value());
    EXPECT_EQ(rs["IMPORTE"], db::Value(0.0));
    EXPECT_EQ(rs["FECHA"], db::Value(db::DateTime::date(2024, 1, 1)));
}

TEST_F(Parametros, AsignarValorNuloShowsItsErrorsAndLeavesTheValue) {
    host_.expectMessage(ui::MsgIcon::Critical, "Numero: 9\r\nEl subíndice está fuera del intervalo",
                        ui::MsgResult::OK, "Mensaje de Error");
    data::AsignarValorNulo(s_, nullptr, nullptr, "", &q_, 20);
    ASSERT_EQ(host_.messages().size(), 1u);

    db::RecordSet rs({{"NOMBRE", db::Type::Text}}, {{db::Value("x")}});
    host_.expectMessage("Numero: 3265", ui::MsgResult::OK, "Mensaje de Error");
    data::AsignarValorNulo(s_, nullptr, &rs, "NO_HAY", nullptr, 0);
    EXPECT_EQ(rs["NOMBRE"], db::Value("x"));
}

// What a printout's row sends for each value: its text, a number of the parameter's own type as it
// is, or the parameter's empty value.
TEST_F(Parametros, ARowOfValuesGoesAsItsTextsOrTheParametersEmptyValues) {
    struct Caso {
        Pos posicion;
        db::Value valor, esperado;
    };
    const Caso casos[] = {
        {Texto, db::Value(std::int32_t{5}), db::Value("5")},
        {Texto, db::Value(""), db::Value()},
        {Texto, db::Value("  "), db::Value("  ")},
        {Texto, db::Value(*db::Currency::parse("1.50")), db::Value("1.5")},
        {Entero, db::Value(""), db::Value(std::int32_t{0})},
        {Entero, db::Value(), db::Value(std::int32_t{0})},
        {Entero, db::Value(std::int32_t{200001}), db::Value(std::int32_t{200001})},
        {Entero, db::Value(std::int16_t{7}), db::Value("7")},
        {Corto, db::Value(std::int16_t{-3}), db::Value(std::int16_t{-3})},
        {Corto, db::Value(std::int32_t{4}), db::Value("4")},
        {Corto, db::Value(), db::Value(std::int16_t{0})},
        {Corto, db::Value(""), db::Value(std::int16_t{0})},
        {Moneda, db::Value(), db::Value(db::Currency{})},
        {Moneda, db::Value(""), db::Value(db::Currency{})},
        {Moneda, db::Value(*db::Currency::parse("1.50")), db::Value(*db::Currency::parse("1.5"))},
        {Moneda, db::Value(2.125), db::Value("2.125")},
        {Fecha, db::Value(""), db::Value()},
        // A text that reads exactly as a number of the parameter's type goes as that number; any
        // other text as it is, for the procedure to read or refuse.
        {Corto, db::Value("12"), db::Value(std::int16_t{12})},
        {Corto, db::Value("-0"), db::Value(std::int16_t{0})},
        {Corto, db::Value("40000"), db::Value("40000")},
        {Corto, db::Value(" 5"), db::Value(" 5")},
        {Corto, db::Value("1.5"), db::Value("1.5")},
        {Entero, db::Value("007"), db::Value(std::int32_t{7})},
        {Entero, db::Value("3000000000"), db::Value("3000000000")},
        {Entero, db::Value("+4"), db::Value("+4")},
        {Entero, db::Value("4 "), db::Value("4 ")},
        {Moneda, db::Value("1000.5"), db::Value(*db::Currency::parse("1000.5"))},
        {Moneda, db::Value(" 33.33335 "), db::Value(*db::Currency::parse("33.3334"))},
        {Moneda, db::Value(" "), db::Value(" ")},
        {Moneda, db::Value("1,5"), db::Value("1,5")},
        {Doble, db::Value("2.5"), db::Value("2.5")},
        {Texto, db::Value("12"), db::Value("12")}};
    for (const Caso& c : casos) {
        db::Value v = c.valor;
        data::PrepararValorLlamadaListado(v, q_(c.posicion).Type);
        EXPECT_EQ(v.type(), c.esperado.type()) << c.posicion << " " << c.valor.toText();
        EXPECT_EQ(v, c.esperado) << c.posicion << " " << c.valor.toText();
    }
}

// A number that goes as it is, or a text read here as a number, reaches the procedure as its text
// would have: the same value of the declared type (an amount keeps its four decimals, the widest
// integers theirs, blanks and signs read alike); an empty value as the parameter's 0.
TEST_F(Parametros, ATypedNumberReachesTheProcedureAsItsTextWould) {
    struct Caso {
        Pos posicion;
        int ado;
        db::Value valor;
    };
    const Caso casos[] = {{Entero, db::adInteger, db::Value(std::int32_t{2147483647})},
                          {Entero, db::adInteger, db::Value(std::int32_t{-2147483647 - 1})},
                          {Corto, db::adSmallInt, db::Value(std::int16_t{-32768})},
                          {Moneda, 6, db::Value(*db::Currency::parse("-922337203685.4775"))},
                          {Moneda, 6, db::Value(*db::Currency::parse("0.0001"))},
                          {Corto, db::adSmallInt, db::Value()},
                          {Moneda, 6, db::Value()},
                          {Entero, db::adInteger, db::Value()},
                          {Corto, db::adSmallInt, db::Value("-32768")},
                          {Corto, db::adSmallInt, db::Value("0012")},
                          {Corto, db::adSmallInt, db::Value(" 7 ")},
                          {Entero, db::adInteger, db::Value("-2147483648")},
                          {Entero, db::adInteger, db::Value("2.5")},
                          {Entero, db::adInteger, db::Value("\t9")},
                          {Moneda, 6, db::Value("-0.00005")},
                          {Moneda, 6, db::Value("12.")},
                          {Moneda, 6, db::Value(".5")},
                          {Moneda, 6, db::Value("+3")},
                          {Moneda, 6, db::Value("7\r\n")}};
    for (const Caso& c : casos) {
        db::Value tal = c.valor;
        data::PrepararValorLlamadaListado(tal, q_(c.posicion).Type);
        const db::Value comoTexto = db::Value::ofAdo(c.ado, db::Value(c.valor.toText()));
        EXPECT_EQ(db::Value::ofAdo(c.ado, tal), comoTexto) << c.valor.toText();
    }
}

// A row handed to the call whole runs instead of the parameters' own values, which stay.
TEST_F(Parametros, ACallRunsWithAGivenRowAndKeepsItsOwnValues) {
    data::rdoQuery q(*conexion_, "{? = call GW_Devuelve (?)}");
    q(1).Value = db::Value("propio");
    q.Execute({db::Value("dado")});
    EXPECT_EQ(q.valorRetorno(), db::Value("dado"));
    EXPECT_EQ(q(1).Value, db::Value("propio"));
    EXPECT_THROW(q.Execute(std::vector<db::Value>{}), config::ErrorEjecucion);
    q.Execute();
    EXPECT_EQ(q.valorRetorno(), db::Value("propio"));
}

// A query's parameters are the values its call reads: prepared in one place and moved to another, or
// run with a trailing argument left to its default, a query runs with the values last put into it.
TEST_F(Parametros, AMovedQueryRunsWithTheValuesPutIntoIt) {
    const auto preparar = [&] { return data::rdoQuery(*conexion_, "{? = call GW_ConDefecto (?)}"); };
    data::rdoQuery q = preparar();
    const auto correr = [](data::rdoQuery& consulta, const std::string& valor) {
        consulta(1).Value = db::Value(valor);
        consulta.Execute();
        EXPECT_EQ(consulta.valorRetorno(), db::Value(valor + "|5"));
        EXPECT_EQ(consulta(1).Value, db::Value(valor));
    };
    for (const char* valor : {"primera", "segunda", "tercera"}) correr(q, valor);
    std::optional<data::rdoQuery> guardada;
    guardada.emplace(std::move(q));
    for (const char* valor : {"movida", "otra vez"}) correr(*guardada, valor);
    q = preparar();
    for (const char* valor : {"asignada", "de nuevo"}) correr(q, valor);
    data::rdoQuery reemplazada = std::move(*guardada);
    correr(reemplazada, "reemplazada");
}

// A value its declared type refuses stops a prepared call with the words of the catalogue's own call,
// on every run, and leaves the return value Null and the parameter's value as it was.
TEST_F(Parametros, APreparedCallRefusesAValueWithTheCataloguesWords) {
    struct Caso {
        Pos posicion;
        db::Value valor;
    };
    const Caso casos[] = {{Entero, db::Value("12x")},       {Corto, db::Value("70000")},
                          {Corto, db::Value("1.5e9")},      {Doble, db::Value("abc")},
                          {Fecha, db::Value("31/02/2024")}, {Bit, db::Value("quizás")},
                          {Moneda, db::Value("1,5")}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.valor.toText());
        for (int p = Texto; p <= Moneda; ++p) q_(p).Value = db::Value();
        q_.Execute();
        ASSERT_EQ(q_.valorRetorno(), db::Value(std::int32_t{0}));
        std::vector<db::Value> fila(Moneda);
        fila[c.posicion - 1] = c.valor;
        std::string palabras;
        try {
            db::Catalogue::global().call(*conexion_, "GW_Tipos", fila);
            ADD_FAILURE() << "the catalogue took it";
        } catch (const db::Error& e) {
            palabras = e.what();
        }
        q_(c.posicion).Value = c.valor;
        for (int vez = 0; vez < 2; ++vez) {
            try {
                q_.Execute();
                ADD_FAILURE() << "the call ran";
            } catch (const db::Error& e) {
                EXPECT_EQ(e.kind(), db::ErrorKind::BadArgument);
                EXPECT_EQ(e.what(), palabras);
            }
            EXPECT_TRUE(q_.valorRetorno().isNull());
            EXPECT_EQ(q_(c.posicion).Value, c.valor);
        }
    }
}

// A printout's call puts each input as its row would send it (a number read from its text included);
// an empty value where the type has none (a date, a Boolean, a memo) leaves what the parameter held,
// and an InputOutput takes its text as it is. A run reads what was put.
TEST_F(Parametros, APrintoutsCallPutsEachValueAsItsRowWouldSendIt) {
    s_.Graba_conexion = base_.open();
    data::LlamadaListado q(s_, "{? = call GW_Tipos (?, ?, ?, ?, ?, ?, ?, ?)}");
    const db::Value tenia("tenía");
    for (int p = Texto; p <= Moneda; ++p) {
        const auto i = static_cast<std::int16_t>(p);
        for (const db::Value& v : {db::Value("12"), db::Value("-7"), db::Value("1.5"), db::Value(" 3"),
                                   db::Value(""), db::Value(), db::Value(std::int32_t{4}),
                                   db::Value(std::int16_t{5}), db::Value(*db::Currency::parse("2.5"))}) {
            SCOPED_TRACE(std::to_string(p) + " " + v.toText());
            q.poner(i, tenia);
            q.poner(i, v);
            db::Value esperado = v;
            data::PrepararValorLlamadaListado(esperado, q.tipo(i));
            const bool sinVacio = p == Fecha || p == Bit || p == Memo;
            if (sinVacio && (v.isNull() || v == db::Value(""))) esperado = tenia;
            EXPECT_EQ(q.valor(i).type(), esperado.type());
            EXPECT_EQ(q.valor(i), esperado);
        }
        q.poner(i, db::Value());
    }
    q.poner(Fecha, db::Value("05/03/2024"));
    q.poner(Bit, db::Value("1"));
    q.poner(Memo, db::Value("memo"));
    q.ejecutar();
    EXPECT_EQ(q.valor(Corto), db::Value(std::int16_t{0}));
    data::LlamadaListado ida(s_, "{? = call GW_CambiaArgumentos (?, ?, ?, ?, ?)}");
    ida.poner(4, db::Value("8"));
    EXPECT_EQ(ida.valor(4), db::Value("8"));
    ida.poner(4, db::Value(""));
    EXPECT_EQ(ida.valor(4), db::Value(std::int32_t{0}));
}

TEST(BooleanoAByte, OneForTrueOnly) {
    EXPECT_EQ(data::BooleanoAByte(true), 1);
    EXPECT_EQ(data::BooleanoAByte(false), 0);
}

}  // namespace

// A prepared call lends the parameters' values to the procedure instead of copying them: whatever the
// body does with its arguments (reads them, changes them, fails), every parameter holds afterwards the
// value put into it, of the same kind; the return value and the InputOutput come from the call, and a
// run with its own row gets that row back as the procedure left it.
TEST_F(Parametros, APreparedCallGivesEveryValueBackAsItWasPut) {
    struct Caso {
        const char* nombre;
        db::Value texto, entero, modo;
        bool falla;
        const char* retorno;
    };
    const std::string largo(40, 'x');  // beyond a text kept inside its value
    const Caso casos[] = {
        {"LeeNada", db::Value("corto"), db::Value(std::int32_t{7}), db::Value(std::int16_t{0}), false,
         "corto|7|0"},
        {"TextosANumeros", db::Value(largo), db::Value("8"), db::Value("0"), false, nullptr},
        {"CambiaLosSuyos", db::Value(largo), db::Value(std::int32_t{9}), db::Value(std::int16_t{1}), false,
         nullptr},
        {"Falla", db::Value("corto"), db::Value(std::int32_t{10}), db::Value(std::int16_t{2}), true, nullptr},
        {"CambiaYFalla", db::Value(largo), db::Value("11"), db::Value(std::int16_t{3}), true, nullptr},
        {"Nulos", db::Value(), db::Value(), db::Value(std::int16_t{0}), false, "||0"},
    };
    data::rdoQuery q(*conexion_, "{? = call GW_CambiaArgumentos (?, ?, ?, ?, ?)}");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        for (int vez = 0; vez < 2; ++vez) {
            q(1).Value = c.texto;
            q(2).Value = c.entero;
            q(3).Value = c.modo;
            q(4).Value = db::Value(std::int32_t{21});
            q(5).Value = db::Value("05/03/2024");
            if (c.falla) {
                EXPECT_THROW(q.Execute(), db::Error);
                EXPECT_TRUE(q.valorRetorno().isNull());
                EXPECT_EQ(q(4).Value, db::Value(std::int32_t{21}));
            } else {
                q.Execute();
                const std::string esperado =
                    c.retorno ? c.retorno
                              : c.texto.toText() + "|" + c.entero.toText() + "|" + c.modo.toText();
                EXPECT_EQ(q.valorRetorno(), db::Value(esperado));
                EXPECT_EQ(q(4).Value, db::Value(std::int32_t{42}));
            }
            EXPECT_EQ(q(1).Value, c.texto);
            EXPECT_EQ(q(2).Value, c.entero);
            EXPECT_EQ(q(3).Value, c.modo);
            EXPECT_EQ(q(5).Value, db::Value("05/03/2024"));
        }
    }
    // A row of its own comes back as the procedure left it: converted, and changed where it changed it.
    std::vector<db::Value> fila = {db::Value(largo), db::Value("12"), db::Value("1"), db::Value("5"),
                                   db::Value("05/03/2024")};
    q.ExecuteKeeping(fila);
    ASSERT_EQ(fila.size(), 5u);
    EXPECT_EQ(fila[0], db::Value("cambiado por el cuerpo"));
    EXPECT_EQ(fila[1], db::Value(std::int32_t{-1}));
    EXPECT_EQ(fila[2], db::Value(std::int16_t{1}));
    EXPECT_EQ(fila[3], db::Value(std::int32_t{10}));
    EXPECT_TRUE(fila[4].isNull());
    fila = {db::Value("corto"), db::Value("13"), db::Value("0"), db::Value("6"), db::Value("05/03/2024")};
    q.ExecuteKeeping(fila);
    EXPECT_EQ(fila[0], db::Value("corto"));
    EXPECT_EQ(fila[1], db::Value(std::int32_t{13}));
    EXPECT_EQ(fila[3], db::Value(std::int32_t{12}));
    EXPECT_EQ(fila[4].type(), db::Type::Date);
    EXPECT_TRUE(q(1).Value.isNull());  // as the last row put it
}

// A row of its own run whole: a row of values all of their declared kinds (or Null) is taken as it
// is, and a row with one value of another kind, wherever it stands, still reaches the body converted.
TEST_F(Parametros, ARowOfItsOwnReachesTheBodyOfTheDeclaredKinds) {
    const std::vector<db::Value> tipados = {db::Value("texto"),
                                            db::Value(std::int32_t{7}),
                                            db::Value(std::int16_t{3}),
                                            db::Value(2.5),
                                            db::Value(db::DateTime::date(2024, 3, 5)),
                                            db::Value(true),
                                            db::Value("memo"),
                                            db::Value(*db::Currency::parse("1.25"))};
    const std::vector<db::Value> comoTexto = {db::Value("texto"), db::Value("7"),          db::Value("3"),
                                              db::Value("2.5"),   db::Value("05/03/2024"), db::Value("1"),
                                              db::Value("memo"),  db::Value("1.25")};
    for (std::size_t ajeno = 0; ajeno <= tipados.size(); ++ajeno) {
        SCOPED_TRACE(ajeno);
        for (const bool nulos : {false, true}) {
            std::vector<db::Value> fila = tipados;
            if (nulos)
                for (std::size_t i = 0; i < fila.size(); i += 2) fila[i] = db::Value();
            if (ajeno < fila.size()) fila[ajeno] = comoTexto[ajeno];
            q_.ExecuteKeeping(fila);
            EXPECT_EQ(q_.valorRetorno(), db::Value(std::int32_t{0}));
            ASSERT_EQ(fila.size(), tipados.size());
            for (std::size_t i = 0; i < fila.size(); ++i) {
                const bool nulo = nulos && i % 2 == 0 && i != ajeno;
                EXPECT_EQ(fila[i], nulo ? db::Value() : tipados[i]) << i;
            }
        }
    }
}
