#include "data/Auditoria.h"
#include "data/Errores.h"
#include "database/procedures/granos/CatalogosGranos.h"
#include "grain/records/CLS_BusLogic.h"
#include "grain/records/ObjetoRegistro.h"
#include "tests/grain/CatalogoPrueba.h"
#include "tests/support/Empresa.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

namespace {

using grain::ObjetoRegistro;

// The conversions of a property assignment and of the values sent; no database needed.
TEST(ObjetoRegistro, AssignsConvertingAndSendsAsTheTable) {
    ui::TestHost host;
    data::Session s(host);
    ObjetoRegistro o(s, prueba::catalogoPrueba());
    const registros::Catalogo& cat = prueba::catalogoPrueba();

    struct Caso {
        const char* propiedad;
        db::Value dado;
        db::Value queda;  // null: the assignment is refused and the old value stays
    };
    const db::DateTime siete{2021, 3, 7, 0, 0, 0};
    const Caso casos[] = {
        {"Campania", db::Value("12"), db::Value(std::int16_t{12})},
        {"Campania", db::Value(std::int32_t{40000}), db::Value()},
        {"Campania", db::Value(2.5), db::Value(std::int16_t{2})},
        {"Campania", db::Value(3.5), db::Value(std::int16_t{4})},
        {"Campania", db::Value(), db::Value()},
        {"Numero", db::Value("abc"), db::Value()},
        {"Detalle", db::Value(), db::Value()},
        {"Anulado", db::Value(std::int32_t{5}), db::Value(true)},
        {"Anulado", db::Value(std::int32_t{0}), db::Value(false)},
        {"Fecha", db::Value("07/03/2021"), db::Value(siete)},
        {"Fecha", db::Value("32/03/2021"), db::Value()},
        {"Memo", db::Value(), db::Value()},  // a variant takes null
        // Of the member's own kind: taken as given.
        {"Campania", db::Value(std::int16_t{7}), db::Value(std::int16_t{7})},
        {"Numero", db::Value(std::int16_t{7}), db::Value(std::int32_t{7})},
        {"Detalle", db::Value("MAIZ"), db::Value("MAIZ")},
        {"Kilos", db::Value(2.5), db::Value(2.5)},
        {"Anulado", db::Value(true), db::Value(true)},
        {"Fecha", db::Value(siete), db::Value(siete)},
        {"Memo", db::Value(std::int32_t{3}), db::Value(std::int32_t{3})},
    };
    for (const Caso& c : casos)
        // The value kept by the caller and the value given up: the same member, or the same refusal.
        for (bool cedido : {false, true}) {
            SCOPED_TRACE(std::string(c.propiedad) + " <- " + c.dado.toText() + (cedido ? ", cedido" : ""));
            const db::Value antes = o[c.propiedad];
            auto asignar = [&] {
                if (cedido)
                    o[c.propiedad] = db::Value(c.dado);
                else
                    o[c.propiedad] = c.dado;
            };
            if (c.queda.isNull() && std::string(c.propiedad) != "Memo") {
                EXPECT_THROW(asignar(), db::ConversionError);
                EXPECT_EQ(o[c.propiedad], antes);
            } else {
                asignar();
                EXPECT_EQ(o[c.propiedad], c.queda);
            }
        }

    // A new object holds each kind's empty value.
    ObjetoRegistro nuevo(s, cat);
    EXPECT_EQ(nuevo["Detalle"], db::Value(""));
    EXPECT_EQ(nuevo["Campania"], db::Value(std::int16_t{0}));
    EXPECT_EQ(nuevo["Numero"], db::Value(std::int32_t{0}));
    EXPECT_EQ(nuevo["Kilos"], db::Value(0.0));
    EXPECT_EQ(nuevo["Anulado"], db::Value(false));
    EXPECT_TRUE(nuevo["Memo"].valor().isNull());
    // Never-set dates and times travel as the zero date and midnight; a time as hh:mm:ss.
    const registros::Columna& fecha = cat.columnas[nuevo.Indice("Fecha")];
    const registros::Columna& hora = cat.columnas[nuevo.Indice("Hora")];
    EXPECT_EQ(registros::ValorEnviado(cat, fecha, nuevo["Fecha"], true), db::Value("18991230"));
    EXPECT_EQ(registros::ValorEnviado(cat, hora, nuevo["Hora"], true), db::Value("00:00:00"));
    nuevo["Hora"] = db::Value(db::DateTime{2021, 3, 7, 14, 5, 9});
    EXPECT_EQ(registros::ValorEnviado(cat, hora, nuevo["Hora"], true), db::Value("14:05:09"));
    // Each part of a time beyond its clock is sent within it, as the insert's reading takes it back.
    EXPECT_EQ(registros::ValorEnviado(cat, hora, db::Value(db::DateTime{2021, 3, 7, 25, 61, 60}), true),
              db::Value("01:01:00"));
    // A double sent as a whole number rounds half to even; a cut text is cut on insert only.
    const registros::Columna& redondeo = cat.columnas[nuevo.Indice("Redondeo")];
    EXPECT_EQ(registros::ValorEnviado(cat, redondeo, db::Value(12.5), true), db::Value(std::int32_t{12}));
    EXPECT_EQ(registros::ValorEnviado(cat, redondeo, db::Value(13.5), true), db::Value(std::int32_t{14}));
    const registros::Columna& detalle = cat.columnas[nuevo.Indice("Detalle")];
    EXPECT_EQ(registros::ValorEnviado(cat, detalle, db::Value("ABCDEFGHIJKL"), true),
              db::Value("ABCDEFGHIJ"));
    EXPECT_EQ(registros::ValorEnviado(cat, detalle, db::Value("ABCDEFGHIJKL"), false),
              db::Value("ABCDEFGHIJKL"));
    // A 16-bit member is sent as a 32-bit integer unless the class sends smallint.
    EXPECT_EQ(registros::TipoEnviado(cat, cat.columnas[0]), db::adInteger);
    EXPECT_EQ(registros::TipoEnviado(prueba::catalogoPruebaDos(), prueba::catalogoPruebaDos().columnas[0]),
              db::adInteger);
    EXPECT_FALSE(nuevo.RS().has_value());
}

// The weights, quantities, amounts and tariffs of the grain records are never negative, whole or not:
// the record refuses the value naming the property and keeps what it held. Balances and adjustments take
// either sign, and so does any column that is none of those (a code). Their maxima: PesadasRomaneosTest.
TEST(ObjetoRegistro, NegativeWeightsQuantitiesAndTariffsAreRefusedByTheirColumn) {
    ui::TestHost host;
    data::Session s(host);
    const std::int32_t menos30000 = -30000;
    const struct {
        const registros::Catalogo& cat;
        const char* propiedad;
        db::Value valor;
        bool rechazado;
    } casos[] = {
        {registros::CatalogoPesadas(), "BRUTO", db::Value(menos30000), true},
        {registros::CatalogoPesadas(), "TARA", db::Value(std::int32_t{-1}), true},
        {registros::CatalogoPesadas(), "NETO", db::Value(menos30000), true},
        {registros::CatalogoPesadas(), "NETO", db::Value("-30000"), true},  // converted, then refused
        {registros::CatalogoPesadas(), "MERMAHUMEDAD", db::Value(std::int32_t{-5}), true},
        {registros::CatalogoPesadas(), "TARIFATOTAL", db::Value(-0.5), true},
        {registros::CatalogoRomaneosEntrada(), "BRUTO", db::Value(menos30000), true},
        {registros::CatalogoRomaneosEntrada(), "KILOSNETOORIGEN", db::Value(std::int32_t{-5}), true},
        {registros::CatalogoRomaneosEntrada(), "TARIFASECADO", db::Value(-1.0), true},
        {registros::CatalogoRomaneosSalida(), "KILOSNETOSALIDA", db::Value(menos30000), true},
        {registros::CatalogoRomaneosSalida(), "TARA", db::Value(menos30000), true},
        {registros::CatalogoRemitosCargaCereal(), "NETO", db::Value(menos30000), true},
        {registros::CatalogoCartaPorte(), "KILOSNETODESCARGA", db::Value(menos30000), true},
        {registros::CatalogoCartaPorte(), "TARIFAFLETE", db::Value(-1.0), true},
        {registros::CatalogoC1116RT(), "ARANCEL", db::Value(-1e15), true},
        {registros::CatalogoC1116RT(), "KILOSAFECTADOSC1116A", db::Value(std::int32_t{-1}), true},
        {registros::CatalogoCertificadosFinal(), "KILOSOPERACION", db::Value(std::int32_t{-1}), true},
        {registros::CatalogoOrdenCompraCalidadRenglon(), "Cantidad", db::Value(-2.0), true},
        {registros::CatalogoSNSAArticulos(), "CantidadEnvase", db::Value(-2.0), true},
        {registros::CatalogoPesadas(), "IMPORTEPESADA", db::Value(-10.0), true},
        // Zero is a weight like any other.
        {registros::CatalogoPesadas(), "NETO", db::Value(std::int32_t{0}), false},
        {registros::CatalogoC1116RT(), "ARANCEL", db::Value(0.0), false},
        // Balances and adjustments are signed.
        {registros::CatalogoSaldosCereal(), "KilosSaldo", db::Value(menos30000), false},
        {registros::CatalogoSaldosCereal(), "CANCELAKILOS", db::Value(menos30000), false},
        {registros::CatalogoOOPPAjusteAFIP(), "Kilos", db::Value(menos30000), false},
        // A code is none of them.
        {registros::CatalogoPesadas(), "TipoOperacion", db::Value(std::int16_t{-1}), false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.cat.clase) + "." + c.propiedad + " <- " + c.valor.toText());
        ObjetoRegistro o(s, c.cat);
        const db::Value antes = o[c.propiedad];
        for (bool cedido : {false, true}) {
            try {
                if (cedido)
                    o[c.propiedad] = db::Value(c.valor);
                else
                    o[c.propiedad] = c.valor;
                EXPECT_FALSE(c.rechazado) << "taken";
                EXPECT_EQ(o[c.propiedad].valor().toDouble(), c.valor.toDouble());
                o[c.propiedad] = antes;
            } catch (const db::ValueRefused& e) {
                EXPECT_TRUE(c.rechazado) << e.what();
                EXPECT_EQ(std::string(e.what()),
                          std::string("Valor inválido en ") + c.propiedad + ": no puede ser negativo.");
                EXPECT_EQ(o[c.propiedad], antes);
            }
        }
    }
}

// What a writer puts among its arguments for a member is what ValorEnviado gives for it, or the same
// refusal: every column kind of both test catalogues (one sends its 16-bit members as smallint) and
// values of every kind, on the insert and on the update.
TEST(ObjetoRegistro, WhatAWriteAddsIsWhatValorEnviadoGives) {
    const db::Value valores[] = {db::Value(std::int16_t{7}),
                                 db::Value(std::int32_t{40000}),
                                 db::Value(12.5),
                                 db::Value(13.5),
                                 db::Value(true),
                                 db::Value("12"),
                                 db::Value(""),
                                 db::Value("ABCDEFGHIJKL"),
                                 db::Value(),
                                 db::Value(db::DateTime{2021, 3, 7, 14, 5, 9}),
                                 db::Value(db::Currency::fromUnits(25000))};
    // The value sent, or the kind and words of the refusal.
    auto resultado = [](auto&& enviar) -> std::string {
        try {
            const db::Value v = enviar();
            return std::string(db::typeName(v.type())) + ":" + v.toText();
        } catch (const std::exception& e) {
            return std::string("refusal ") + typeid(e).name() + ": " + e.what();
        }
    };
    for (const registros::Catalogo* cat : {&prueba::catalogoPrueba(), &prueba::catalogoPruebaDos()}) {
        const std::vector<db::Type>& viajan = registros::TiposEnviadosTalCual(*cat);
        for (std::size_t i = 0; i < cat->columnas.size(); ++i)
            for (const db::Value& v : valores)
                for (bool alta : {true, false}) {
                    SCOPED_TRACE(std::string(cat->columnas[i].propiedad) + " <- " + db::typeName(v.type()) +
                                 " " + v.toText() + (alta ? ", alta" : ", modi"));
                    const std::string esperado =
                        resultado([&] { return registros::ValorEnviado(*cat, cat->columnas[i], v, alta); });
                    std::vector<db::Value> enviados{db::Value("antes")};
                    EXPECT_EQ(resultado([&] {
                                  registros::AgregarEnviado(*cat, i, viajan[i], v, alta, enviados);
                                  return enviados.at(1);
                              }),
                              esperado);
                    EXPECT_EQ(enviados.front(), db::Value("antes"));
                }
        // A whole write's arguments at once: each column's value as above, in the columns' order, after
        // what was there; or the first column's refusal.
        std::vector<std::size_t> columnas(cat->columnas.size());
        for (std::size_t i = 0; i < columnas.size(); ++i) columnas[columnas.size() - 1 - i] = i;
        for (const db::Value& v : valores)
            for (bool alta : {true, false}) {
                SCOPED_TRACE(std::string("all <- ") + db::typeName(v.type()) + " " + v.toText());
                const std::vector<db::Value> miembros(cat->columnas.size(), v);
                std::vector<std::string> esperado{resultado([] { return db::Value("antes"); })};
                for (std::size_t i : columnas) {
                    esperado.push_back(
                        resultado([&] { return registros::ValorEnviado(*cat, cat->columnas[i], v, alta); }));
                    if (esperado.back().rfind("refusal", 0) == 0) {
                        esperado = {esperado.back()};
                        break;
                    }
                }
                std::vector<db::Value> enviados{db::Value("antes")};
                std::vector<std::string> dado;
                try {
                    registros::AgregarEnviados(*cat, columnas, miembros, alta, 1, enviados);
                    for (const db::Value& e : enviados) dado.push_back(resultado([&] { return e; }));
                    EXPECT_GE(enviados.capacity(), enviados.size() + 1);
                } catch (const std::exception&) {
                    dado = {resultado([&]() -> db::Value { throw; })};
                }
                EXPECT_EQ(dado, esperado);
            }
    }
}

class MotorRegistros : public prueba::EmpresaTest {
  protected:
    void SetUp() override {
        prueba::EmpresaTest::SetUp();
        if (IsSkipped()) return;
        prueba::crearTablasPrueba(*admin);
        ana = estacion("ANA", "PC-ANA");
        (**ana).Catalogo = &prueba::procedimientosPrueba();
    }
    data::Session& s() { return **ana; }
    // Opens the business connection and begins the caller's transaction on it.
    void empezar() {
        ASSERT_TRUE(business::CLS_BusLogic(s()).ConectarASQL());
        s().GLO_ConexionNegocio->begin();
    }
    void terminar(bool confirmar) {
        if (confirmar)
            s().GLO_ConexionNegocio->commit();
        else
            s().GLO_ConexionNegocio->rollback();
        s().GLO_ConexionNegocio.reset();
    }
    ObjetoRegistro fila(std::int16_t uen, std::int32_t numero) {
        ObjetoRegistro o(s(), prueba::catalogoPrueba());
        o["Uen"] = db::Value(uen);
        o["Numero"] = db::Value(numero);
        o["Detalle"] = db::Value("TRIGO");
        o["Kilos"] = db::Value(1234.5);
        o["Fecha"] = db::Value("07/03/2021");
        o["Hora"] = db::Value(db::DateTime{1899, 12, 30, 14, 5, 9});
        o["Memo"] = db::Value("largo");
        o["TRA_OPERACION"] = db::Value("A");
        o["TRA_SUCURSAL"] = db::Value(std::int16_t{1});
        return o;
    }
    // The row of fila() stored in a transaction of its own.
    void grabar(std::int16_t uen, std::int32_t numero) {
        empezar();
        ObjetoRegistro o = fila(uen, numero);
        ASSERT_TRUE(o.Alta(o));
        terminar(true);
    }
    std::unique_ptr<prueba::Estacion> ana;
};
ORV_ON_BOTH_ENGINES(MotorRegistros);

TEST_P(MotorRegistros, WritesReadsAndDeletesByTheTablesRules) {
    grabar(1, 7);

    ObjetoRegistro leido(s(), prueba::catalogoPrueba());
    ASSERT_TRUE(leido.Leer({db::Value(std::int16_t{1}), db::Value(std::int32_t{7})}));
    EXPECT_FALSE(leido.NoExiste);
    EXPECT_EQ(leido["Kilos"], db::Value(1234.5));
    EXPECT_EQ(leido["Fecha"].valor().toDate(), (db::DateTime{2021, 3, 7, 0, 0, 0}));
    EXPECT_EQ(leido["Hora"].valor().toDate(), (db::DateTime{1899, 12, 30, 14, 5, 9}));
    EXPECT_EQ(leido["Observaciones"], db::Value(""));  // stored null, guarded
    EXPECT_EQ(leido["Memo"], db::Value("largo"));
    ASSERT_TRUE(leido.RS().has_value());
    EXPECT_FALSE(leido.RS()->eof());

    // An update writes the members but never the identification; the delete removes the row.
    empezar();
    leido["Detalle"] = db::Value("MAIZ");
    leido["TRA_IDENTIFICACION"] = db::Value(std::int32_t{99});
    ASSERT_TRUE(leido.Modi(leido));
    terminar(true);
    EXPECT_EQ(admin->scalar("SELECT PRG_DETALLE FROM PRUEBAGRANO").toText(), "MAIZ");
    EXPECT_EQ(admin->scalar("SELECT TRA_IDENTIFICACION FROM PRUEBAGRANO").toInt32(), 0);
    empezar();
    ASSERT_TRUE(leido.Baja(leido));
    ASSERT_TRUE(leido.Baja(leido));  // a row already gone is no error
    terminar(true);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM PRUEBAGRANO"), 0);
    EXPECT_TRUE(ana->host.messages().empty());
}

// A text the insert cuts to its column keeps that many characters, never bytes: an accented letter
// at the edge is kept whole or left out whole, and the row is stored on both engines.
TEST_P(MotorRegistros, ATextCutToItsColumnKeepsItsCharacters) {
    const std::pair<const char*, const char*> casos[] = {
        {"CAMPAÑA 2021/22", "CAMPAÑA 20"},  // fewer bytes kept would lose a character
        {"CEBADA DAÑADA", "CEBADA DAÑ"},    // a cut by bytes split the Ñ
        {"CEBADA DAÑ", "CEBADA DAÑ"},       // ten characters in eleven bytes: nothing to cut
        {"TRIGO PAN DURO", "TRIGO PAN "}};
    std::int32_t numero = 0;
    for (const auto& [dado, guardado] : casos) {
        SCOPED_TRACE(dado);
        empezar();
        ObjetoRegistro o = fila(1, ++numero);
        o["Detalle"] = db::Value(dado);
        ASSERT_TRUE(o.Alta(o));
        terminar(true);
        EXPECT_EQ(
            admin->scalar("SELECT PRG_DETALLE FROM PRUEBAGRANO WHERE PRG_NUMERO = ?", {db::Value(numero)})
                .toText(),
            guardado);
    }
    EXPECT_TRUE(ana->host.messages().empty());
}

TEST_P(MotorRegistros, TheQueryModeChoosesTheCondition) {
    for (auto [uen, numero] : {std::pair{1, 7}, {1, 8}, {2, 7}})
        grabar(static_cast<std::int16_t>(uen), numero);
    ObjetoRegistro clave = fila(1, 8);
    data::Recordset rs;
    struct Caso {
        const char* tipo;
        int filas;
    };
    for (const Caso& c : {Caso{"UnReg", 1}, Caso{"DeLaUen", 2}, Caso{"Desconocido", 3}}) {
        SCOPED_TRACE(c.tipo);
        ASSERT_TRUE(clave.LeerLocal(rs, clave, c.tipo));
        EXPECT_EQ(static_cast<int>(rs->recordCount()), c.filas);
    }
}

TEST_P(MotorRegistros, AReadThatFindsNothingOrFailsChangesNothing) {
    grabar(1, 7);
    ObjetoRegistro leido(s(), prueba::catalogoPrueba());
    ASSERT_TRUE(leido.Leer({db::Value(std::int16_t{1}), db::Value(std::int32_t{7})}));

    // Not stored: false without a box, the members as they were, an empty set given by RS().
    EXPECT_FALSE(leido.Leer({db::Value(std::int16_t{1}), db::Value(std::int32_t{8})}));
    EXPECT_TRUE(leido.NoExiste);
    EXPECT_EQ(leido["Numero"], db::Value(std::int32_t{7}));
    ASSERT_TRUE(leido.RS().has_value());
    EXPECT_TRUE(leido.RS()->eof());
    EXPECT_TRUE(ana->host.messages().empty());

    // The database out of reach: the connection box, then the read box; RS() keeps the last set.
    ASSERT_TRUE(leido.Leer({db::Value(std::int16_t{1}), db::Value(std::int32_t{7})}));
    // On PostgreSQL the server itself refuses the user, whose name its words quote. The auxiliary
    // connection open on the former text is not reused.
    db::ConnectionString fuera = cs();
    if (fuera.engine() == db::Engine::SQLite) fuera.set("path", "/nonexistent/orvanel/x.db");
    fuera.set("user", "usuariosecreto");
    fuera.set("password", "clavesecreta");
    s().GLO_Conexion = fuera.text();
    ana->host.expectMessage("Error de Conexion a SQL Aux - \rFunction ConectarASQL_Aux()\rError Nº: ",
                            ui::MsgResult::OK, "Atención");
    ana->host.expectMessage(ui::MsgIcon::Critical, "No se Puede Leer el Registro de PRUEBAGRANO Seleccionado",
                            ui::MsgResult::OK, "Advertencia");
    EXPECT_FALSE(leido.Leer({db::Value(std::int16_t{1}), db::Value(std::int32_t{8})}));
    ASSERT_TRUE(leido.RS().has_value());
    EXPECT_FALSE(leido.RS()->eof());
    for (const auto& m : ana->host.messages())
        for (const std::string& t : {m.box.text, m.box.detail}) {
            EXPECT_EQ(t.find("usuariosecreto"), std::string::npos) << t;
            EXPECT_EQ(t.find("clavesecreta"), std::string::npos) << t;
        }
}

TEST_P(MotorRegistros, ANullWithoutAGuardRaisesTheErrorAndTheObjectStaysAsItWas) {
    admin->execute(
        "INSERT INTO PRUEBAGRANO (PRG_UEN, PRG_NUMERO, PRG_DETALLE, PRG_CAMPANIA, PRG_KILOS, PRG_REDONDEO, "
        "PRG_ANULADO, PRG_HORA, TRA_OPERACION, TRA_IDENTIFICACION, TRA_SUCURSAL) VALUES (1, 9, 'SOJA', 21, "
        "5, 1, 0, "
        "'1899-12-30 10:00:00', 'A', 0, NULL)");
    ObjetoRegistro o = fila(3, 3);
    // PRG_FECHA is null and kept; TRA_SUCURSAL, the last column, is null and not guarded.
    EXPECT_THROW(o.Leer({db::Value(std::int16_t{1}), db::Value(std::int32_t{9})}), db::ConversionError);
    EXPECT_EQ(o["Numero"], db::Value(std::int32_t{3}));
    EXPECT_EQ(o["Detalle"], db::Value("TRIGO"));
    EXPECT_EQ(o["Kilos"], db::Value(1234.5));
    admin->execute("UPDATE PRUEBAGRANO SET TRA_SUCURSAL = 2");
    ASSERT_TRUE(o.Leer({db::Value(std::int16_t{1}), db::Value(std::int32_t{9})}));
    EXPECT_EQ(o["Detalle"], db::Value("SOJA"));
    EXPECT_EQ(o["Fecha"].valor().toDate(), (db::DateTime{2021, 3, 7, 0, 0, 0}));  // null: kept
}

TEST_P(MotorRegistros, AFailingWriteShowsItsBoxAndAnswersFalse) {
    ObjetoRegistro o = fila(1, 7);
    // The business connection not open.
    ana->host.expectMessage("Error al Intentar Alta PruebaGrano - \rFunción Alta_PruebaGrano\rError Nº: 91",
                            ui::MsgResult::OK, "Atención");
    EXPECT_FALSE(o.Alta(o));
    // An update of a key not stored.
    empezar();
    ana->host.expectMessage(
        "Error al Intentar Modificar PruebaGrano - \rFunción Modi_PruebaGrano\rError Nº: ", ui::MsgResult::OK,
        "Atención");
    EXPECT_FALSE(o.Modi(o));
    terminar(false);
}

// A value its column cannot hold is refused where it is given, naming the property, on every column
// kind: a number beyond its member, a date outside the company's range (01/01/1900 to 31/12/2100, or
// the empty date), a double that is no number, a negative weight, a text wider than its column. The
// member keeps what it held and nothing is written; the writer's box names the column.
TEST_P(MotorRegistros, AValueItsColumnCannotHoldIsRefusedNamingTheField) {
    const struct {
        const char* propiedad;
        db::Value dado;
        const char* mensaje;  // "": taken
    } casos[] = {
        {"Uen", db::Value(std::int32_t{99999}),
         "Valor inválido en Uen: no cabe en la columna (hasta 32767)."},
        {"Campania", db::Value(99999999999.0),
         "Valor inválido en Campania: no cabe en la columna (hasta 32767)."},
        {"Numero", db::Value(3e9), "Valor inválido en Numero: no cabe en la columna (hasta 2147483647)."},
        {"Numero", db::Value("abc"), "Valor inválido en Numero: no es un número entero."},
        {"Campania", db::Value(), "Valor inválido en Campania: falta el valor."},
        {"Kilos", db::Value(-3.0), "Valor inválido en Kilos: no puede ser negativo."},
        {"Kilos", db::Value(HUGE_VAL), "Valor inválido en Kilos: no es un número."},
        {"Kilos", db::Value("1e15x"), "Valor inválido en Kilos: no es un número."},
        {"Redondeo", db::Value(-3.0), ""},  // not marked: either sign
        {"Fecha", db::Value(db::DateTime::date(1, 1, 1)),
         "Valor inválido en Fecha: fecha fuera del rango 01/01/1900 a 31/12/2100."},
        {"Fecha", db::Value(db::DateTime::date(9999, 12, 31)),
         "Valor inválido en Fecha: fecha fuera del rango 01/01/1900 a 31/12/2100."},
        {"Fecha", db::Value("31/12/9999"),
         "Valor inválido en Fecha: fecha fuera del rango 01/01/1900 a 31/12/2100."},
        {"Fecha", db::Value("32/03/2021"), "Valor inválido en Fecha: no es una fecha."},
        {"Fecha", db::Value(db::DateTime::date(1899, 12, 30)), ""},  // the empty date
        {"Fecha", db::Value(db::DateTime::date(1900, 1, 1)), ""},
        {"Fecha", db::Value(db::DateTime{2100, 12, 31, 18, 0, 0}), ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.propiedad) + " <- " + c.dado.toText());
        ObjetoRegistro o = fila(1, 7);
        const db::Value antes = o[c.propiedad];
        if (!*c.mensaje) {
            o[c.propiedad] = c.dado;
            EXPECT_EQ(o[c.propiedad], c.dado);
            continue;
        }
        for (bool cedido : {false, true}) {
            try {
                if (cedido)
                    o[c.propiedad] = db::Value(c.dado);
                else
                    o[c.propiedad] = c.dado;
                ADD_FAILURE() << "taken";
            } catch (const db::ValueRefused& e) {
                EXPECT_EQ(std::string(e.what()), c.mensaje);
                // The forms' error box shows these words as the user's, not as the engine's detail.
                EXPECT_EQ(data::PalabrasDe(e).propias, c.mensaje);
            }
            EXPECT_EQ(o[c.propiedad], antes);
        }
    }
    // A text wider than its column that the writer does not cut, in a table of the company's schema: the
    // writer's box names the column and nothing is written.
    for (const registros::Catalogo* cat : registros::Registrados()) {
        std::size_t ancha = cat->columnas.size();
        for (std::size_t i = 0; i < cat->columnas.size() && ancha == cat->columnas.size(); ++i) {
            const registros::Columna& c = cat->columnas[i];
            if (c.tipo == registros::Tipo::Texto && c.ancho > 1 &&
                !(c.marcas & (registros::kCortaAlta | registros::kSinAlta | registros::kClave)))
                ancha = i;
        }
        if (ancha == cat->columnas.size() ||
            registros::AltaPropia(*cat, db::Catalogue::global(), cat->alta) == nullptr)
            continue;
        SCOPED_TRACE(cat->clase);
        s().Catalogo = &db::Catalogue::global();
        const int antes = contar(std::string("SELECT COUNT(*) FROM ") + cat->tabla);
        empezar();
        ObjetoRegistro o(s(), *cat);
        o.Asignar(ancha,
                  db::Value(std::string(static_cast<std::size_t>(cat->columnas[ancha].ancho) + 1, 'X')));
        ana->host.expectMessage("Error al Intentar ", ui::MsgResult::OK, "Atención");
        EXPECT_FALSE(o.Alta(o));
        ASSERT_FALSE(ana->host.messages().empty());
        const ui::MessageBox& caja = ana->host.messages().back().box;
        EXPECT_NE(caja.text.find(cat->columnas[ancha].columna), std::string::npos) << caja.text;
        terminar(false);
        EXPECT_EQ(contar(std::string("SELECT COUNT(*) FROM ") + cat->tabla), antes);
        break;
    }
}

TEST_P(MotorRegistros, TwoClassesInOneTransactionCommitOrRollBackTogether) {
    for (bool confirmar : {false, true}) {
        SCOPED_TRACE(confirmar);
        empezar();
        ObjetoRegistro a = fila(1, 7);
        ObjetoRegistro b(s(), prueba::catalogoPruebaDos());
        b["Numero"] = db::Value(std::int32_t{1});
        b["Nombre"] = db::Value("ACOPIO");
        ASSERT_TRUE(a.Alta(a));
        ASSERT_TRUE(b.Alta(b));
        terminar(confirmar);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM PRUEBAGRANO"), confirmar ? 1 : 0);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM PRUEBAGRANODOS"), confirmar ? 1 : 0);
    }
    // The grid slot of a class that keeps it: the getter still gives the last read's set.
    ObjetoRegistro b(s(), prueba::catalogoPruebaDos());
    ASSERT_TRUE(b.Leer({db::Value(std::int32_t{1})}));
    b.AsignarRS(db::RecordSet());
    EXPECT_FALSE(b.RS()->eof());
    EXPECT_TRUE(b.RSGrilla().has_value());
    ObjetoRegistro a(s(), prueba::catalogoPrueba());
    a.AsignarRS(db::RecordSet());
    EXPECT_TRUE(a.RS().has_value());
}

// A save that writes a record on the business connection and its audit row through the save protocol
// on the write connection is one transaction: on SQLite a second writer would wait and fail.
TEST_P(MotorRegistros, TheRecordAndItsAuditGoInTheSameTransaction) {
    for (bool confirmar : {false, true}) {
        SCOPED_TRACE(confirmar);
        empezar();
        ObjetoRegistro a = fila(1, 7);
        ASSERT_TRUE(a.Alta(a));
        data::DatosAuditoria auditoria;
        auditoria.Uen = 1;
        auditoria.Usuario = "ANA";
        auditoria.Informacion = "Alta de la pesada 7";
        auditoria.Fecha = db::DateTime::date(2021, 3, 7);
        auditoria.Tabla = "PRUEBAGRANO";
        auditoria.Operacion = "A";
        auditoria.Subsistema = "Orvanel";
        ASSERT_TRUE(data::GrabarAuditoria(s(), auditoria));
        terminar(confirmar);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM PRUEBAGRANO"), confirmar ? 1 : 0);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM AUDITORIA WHERE AUD_TABLA = 'PRUEBAGRANO'"),
                  confirmar ? 1 : 0);
    }
}

// The incoming and the outgoing weigh ticket and the waybill with a value of its own in every column (texts
// of their whole width, dates, times of day), each given by its property's name: each arrives in its column
// and reads back as it was given; a double sent as a whole number comes back rounded, a column the insert
// does not send as its empty value. An update giving every column outside the key another value of its
// own stores each of them but those the update does not send.
TEST_P(MotorRegistros, ATicketWithItsOwnValueInEveryColumnComesBackAsGiven) {
    using registros::Tipo;
    s().Catalogo = &db::Catalogue::global();
    auto valor = [](const registros::Columna& c, int i) -> db::Value {
        switch (c.tipo) {
            case Tipo::Texto:  // of the width the writers keep
                return db::Value(std::string(static_cast<std::size_t>(c.corte ? c.corte : c.ancho),
                                             static_cast<char>('A' + i % 26)));
            case Tipo::Corto:
                return db::Value(static_cast<std::int16_t>(i + 1));
            case Tipo::Entero:
                return db::Value(std::int32_t{100000 + i});
            case Tipo::Doble:
                // A percentage (a moisture, a screening) stays within its 100.
                return db::Value((c.marcas & registros::kPorcentaje) ? 0.25 + i / 2.0 : 1000.25 + i);
            case Tipo::Marca:
                return db::Value(i % 2 == 0);
            case Tipo::Fecha:
                return db::Value(db::DateTime::date(2021, 3, 1 + i % 28));
            case Tipo::Hora:
                return db::Value(db::DateTime{1899, 12, 30, 1 + i % 23, i % 60, (7 * i) % 60});
            case Tipo::Variante:
                break;
        }
        return db::Value(db::DateTime::date(2021, 4, 1 + i % 28));
    };
    // Each record with the properties of its key, which the update keeps.
    const std::vector<std::string_view> ticket{"UenRomaneo", "NumeroRomaneo", "Secuencia"};
    const std::pair<const registros::Catalogo*, std::vector<std::string_view>> filas[] = {
        {&registros::CatalogoRomaneosEntrada(), ticket},
        {&registros::CatalogoRomaneosSalida(), ticket},
        {&registros::CatalogoCartaPorte(),
         {"TIPOCARTAPORTE", "CODIGOCARTAPORTE", "LETRACARTAPORTE", "SUCUCARTAPORTE", "NUMECARTAPORTE",
          "Operacion", "TipoOperacion", "UenRomaneo", "NumeroRomaneo", "Secuencia"}}};
    for (const auto& [cat, claves] : filas) {
        SCOPED_TRACE(cat->tabla);
        auto enClave = [&claves](const registros::Columna& c) {
            return std::find(claves.begin(), claves.end(), c.propiedad) != claves.end();
        };
        // What column `i` holds after the insert (vuelta 0) and after the update (vuelta 1).
        auto esperado = [&](std::size_t i, int vuelta) {
            const registros::Columna& c = cat->columnas[i];
            const bool clave = enClave(c);
            if (vuelta == 1 && (clave || (c.marcas & registros::kSinModi))) vuelta = 0;
            if (vuelta == 0 && (c.marcas & registros::kSinAlta)) return registros::ValorInicial(c);
            const int n = static_cast<int>(i) + (vuelta == 1 && !clave ? 1 : 0);
            if (c.tipo == Tipo::Variante) {  // a date written as its text of 8, read as that text
                const int dia = valor(c, n).toDate().day;
                return db::Value(std::string(dia < 10 ? "2021040" : "202104") + std::to_string(dia));
            }
            return c.enviado == db::adInteger ? db::Value(1000.0 + n) : valor(c, n);
        };
        ObjetoRegistro o(s(), *cat);
        for (int vuelta : {0, 1}) {
            SCOPED_TRACE(vuelta == 0 ? "alta" : "modificacion");
            // By name, as the program's callers give them: two columns under one name would leave one empty.
            for (std::size_t i = 0; i < cat->columnas.size(); ++i) {
                const registros::Columna& c = cat->columnas[i];
                o[c.propiedad] = valor(c, static_cast<int>(i) + (vuelta == 1 && !enClave(c) ? 1 : 0));
            }
            empezar();
            ASSERT_TRUE(vuelta == 0 ? o.Alta(o) : o.Modi(o));
            terminar(true);

            ObjetoRegistro leido(s(), *cat);
            ASSERT_TRUE(leido.Leer(o.Clave()));
            for (std::size_t i = 0; i < cat->columnas.size(); ++i)
                EXPECT_EQ(leido.Valor(i), esperado(i, vuelta)) << cat->columnas[i].columna;
        }
    }
    EXPECT_TRUE(ana->host.messages().empty());
}

// Our insert writes the arguments in their place unless the catalogue changes them first (antesDeAlta):
// both ways store the same row and leave the same arguments and outputs after the call (texts taken,
// dates and times as they came, the values given back as stored). Each pair differs only in that step;
// the second gives back its key and date.
TEST_P(MotorRegistros, TheInsertInPlaceLeavesTheSameAsTheInsertOfACopy) {
    auto variante = [](const char* alta, bool antes, bool salidas) {
        registros::Catalogo c = prueba::catalogoPrueba();
        c.alta = alta;
        c.modi = "";
        c.baja = "Baja_PruebaGranoVariante";
        if (antes) c.antesDeAlta = [](db::Connection&, db::Params&) {};
        if (salidas)
            for (const char* p : {"Numero", "Fecha"})
                c.columnas[registros::IndicePropiedad(c, p)].marcas |= registros::kSalidaAlta;
        return c;
    };
    const registros::Catalogo pares[][2] = {
        {variante("Alta_EnSuLugar", false, false), variante("Alta_Aparte", true, false)},
        {variante("Alta_EnSuLugar", false, true), variante("Alta_Aparte", true, true)}};
    const std::string largo = "OBSERVACION LARGA";  // beyond the room a text holds in itself
    using V = db::Value;
    const std::vector<db::Value> filas[] = {
        {V(1), V(7), V("TRIGO"), V(largo), V(21), V(1234.5), V(12), V(true), V("20210307"), V("14:05:09"),
         V("largo"), V("A"), V(0), V(1)},
        {V(1), V(8), V(), V(""), V(21), V(0.0), V(0), V(false), V(), V(), V(), V("A"), V(0), V(1)},
        {V(2), V(9), V("MAIZ"), V("x"), V(0), V(-1.25), V(3), V(true), V("07/03/2021"), V("00:00:00"),
         V(std::int32_t{5}), V("B"), V(4), V(2)},
    };
    // Everything the call leaves, and the row it stored, as texts.
    auto llamar = [&](const registros::Catalogo& cat, const std::vector<db::Value>& fila) {
        db::Catalogue procedimientos;
        registros::RegistrarProcedimientos(procedimientos, cat);
        std::vector<std::string> r;
        const db::CallResult res = procedimientos.call(*admin, cat.alta, fila);
        for (const auto* lista : {&res.arguments, &res.outputs})
            for (const db::Value& v : *lista)
                r.push_back(std::string(db::typeName(v.type())) + ":" + v.toText());
        const db::RecordSet rs = admin->query("SELECT * FROM PRUEBAGRANO");
        EXPECT_EQ(rs.recordCount(), 1);
        for (int c = 0; c < rs.fieldCount(); ++c) r.push_back(rs[c].toText());
        admin->execute("DELETE FROM PRUEBAGRANO");
        return r;
    };
    for (const auto& par : pares)
        for (const std::vector<db::Value>& fila : filas) {
            const bool devuelve = par[0].columnas[1].marcas & registros::kSalidaAlta;
            SCOPED_TRACE(fila[1].toText() + (devuelve ? ", salidas" : ""));
            const std::vector<std::string> enSuLugar = llamar(par[0], fila);
            EXPECT_EQ(enSuLugar, llamar(par[1], fila));
            // The texts were taken; a date not given back is as it was sent.
            EXPECT_EQ(enSuLugar[2], fila[2].isNull() ? "Null:" : "Text:");
            if (!devuelve) {
                EXPECT_EQ(enSuLugar[8], fila[8].isNull() ? std::string("Null:") : "Text:" + fila[8].text());
            }
        }
}

// The test catalogue under procedure names of its own, registered in the program's catalogue as the
// program's catalogues are, so that its writer runs the insert on the members where they are. The
// second gives back its key and date and takes the insert's return value.
const registros::Catalogo& catalogoPropio(bool salidas) {
    auto variante = [](const char* alta, const char* baja, bool devuelve) {
        registros::Catalogo c = prueba::catalogoPrueba();
        c.alta = alta;
        c.modi = "";
        c.baja = baja;
        if (devuelve) {
            for (const char* p : {"Numero", "Fecha"})
                c.columnas[registros::IndicePropiedad(c, p)].marcas |= registros::kSalidaAlta;
            c.columnas[registros::IndicePropiedad(c, "TRA_IDENTIFICACION")].marcas |= registros::kRetornoAlta;
        }
        return c;
    };
    static const registros::Catalogo uno =
        variante("Alta_PruebaGranoPropia", "Baja_PruebaGranoPropia", false);
    static const registros::Catalogo dos =
        variante("Alta_PruebaGranoPropiaSalidas", "Baja_PruebaGranoPropiaSalidas", true);
    static const bool registrados = [] {
        registros::RegistrarProcedimientos(db::Catalogue::global(), uno);
        registros::RegistrarProcedimientos(db::Catalogue::global(), dos);
        return true;
    }();
    EXPECT_TRUE(registrados);
    return salidas ? dos : uno;
}

// The writer's insert run on the members where they are, against the call of the same procedure with
// the arguments built (a catalogue other than the program's: the call by name): for members of every
// kind, texts to cut, a date with its time, times out of range, a year the date's text cannot hold,
// a day that does not exist and a repeated key, both give the same result, outputs, box and row.
TEST_P(MotorRegistros, OurInsertLeavesTheSameAsTheCallWithItsArguments) {
    catalogoPropio(false);
    static const db::Catalogue porNombre = db::Catalogue::global();
    using V = db::Value;
    using F = db::DateTime;
    struct Caso {
        const char* nombre;
        std::vector<std::pair<const char*, db::Value>> valores;
        bool dosVeces;
        bool graba;  // whether the (first) insert stores its row
    };
    const Caso casos[] = {
        {"comun", {}, false, true},
        {"cortes y conversiones",
         {{"Detalle", V("TRIGO PAN DURO")},
          {"Observaciones", V(std::string(20, 'O'))},
          {"Redondeo", V(12.6)},
          {"Anulado", V(true)},
          {"Fecha", V(F{2021, 3, 7, 10, 20, 30})},
          {"Hora", V(F{2021, 5, 1, 25, 61, 7})},
          {"Memo", V(std::int32_t{5})}},
         false,
         true},
        {"nulos y vacios",
         {{"Detalle", V("")}, {"Memo", V()}, {"Hora", V(F{1899, 12, 30, 0, 0, 0})}},
         false,
         true},
        // Refused by the assignment, before any write.
        {"anio de cinco cifras", {{"Fecha", V(F{12021, 3, 7, 0, 0, 0})}}, false, false},
        {"anio negativo", {{"Fecha", V(F{-1, 3, 7, 0, 0, 0})}}, false, false},
        {"dia que no existe", {{"Fecha", V(F{2021, 2, 30, 0, 0, 0})}}, false, false},
        {"hora negativa", {{"Hora", V(F{1899, 12, 30, -1, 0, 0})}}, false, false},
        {"clave repetida", {}, true, true},
    };
    // The result, the outputs and the boxes of each insert, then the rows stored, as texts.
    auto escribir = [&](const registros::Catalogo& cat, const db::Catalogue& procedimientos,
                        const Caso& caso) {
        s().Catalogo = &procedimientos;
        ObjetoRegistro o = fila(1, 7);
        ObjetoRegistro propio(s(), cat);
        for (std::size_t i = 0; i < cat.columnas.size(); ++i) propio.Asignar(i, o.Valor(i));
        std::vector<std::string> r;
        try {
            for (const auto& [p, v] : caso.valores) propio[p] = v;
        } catch (const db::ValueRefused& e) {
            // A date the company does not work with never reaches the writer.
            r.push_back(std::string("rechazado: ") + e.what());
            return r;
        }
        for (int vez = 0; vez < (caso.dosVeces ? 2 : 1); ++vez) {
            const bool falla = vez == 1 || !caso.graba;
            if (falla) ana->host.answer(ui::MsgResult::OK);
            const std::size_t vistas = ana->host.messages().size();
            empezar();
            std::vector<db::Value> salidas;
            const bool hecho = propio.Alta(propio, nullptr, &salidas);
            terminar(hecho);
            EXPECT_EQ(hecho, !falla) << vez;
            r.push_back(hecho ? "grabado" : "no grabado");
            for (const db::Value& v : salidas)
                r.push_back(std::string(db::typeName(v.type())) + ":" + v.toText());
            for (std::size_t m = vistas; m < ana->host.messages().size(); ++m) {
                const ui::MessageBox& b = ana->host.messages()[m].box;
                r.push_back(b.title + "|" + b.text + "|" + b.detail);
            }
        }
        db::RecordSet rs = admin->query("SELECT * FROM PRUEBAGRANO");
        for (int f = 0; f < rs.recordCount(); ++f, rs.moveNext())
            for (int c = 0; c < rs.fieldCount(); ++c) r.push_back(rs[c].toText());
        admin->execute("DELETE FROM PRUEBAGRANO");
        return r;
    };
    for (bool salidas : {false, true})
        for (const Caso& caso : casos) {
            SCOPED_TRACE(std::string(caso.nombre) + (salidas ? ", salidas" : ""));
            const registros::Catalogo& cat = catalogoPropio(salidas);
            ASSERT_NE(registros::AltaPropia(cat, db::Catalogue::global(), cat.alta), nullptr);
            ASSERT_EQ(registros::AltaPropia(cat, porNombre, cat.alta), nullptr);
            const std::vector<std::string> propia = escribir(cat, db::Catalogue::global(), caso);
            EXPECT_EQ(propia, escribir(cat, porNombre, caso));
        }
}

// Every catalogue the program registers: a new object inserted, read back and compared.
TEST_P(MotorRegistros, EveryRegisteredCatalogueWritesAndReadsANewObject) {
    std::vector<std::pair<const registros::Catalogo*, const db::Catalogue*>> todos{
        {&prueba::catalogoPrueba(), &prueba::procedimientosPrueba()},
        {&prueba::catalogoPruebaDos(), &prueba::procedimientosPrueba()}};
    for (const registros::Catalogo* cat : registros::Registrados())
        todos.push_back({cat, &db::Catalogue::global()});
    for (const auto& [cat, procedimientos] : todos) {
        SCOPED_TRACE(cat->clase);
        s().Catalogo = procedimientos;
        empezar();
        ObjetoRegistro o(s(), *cat);
        std::vector<db::Value> salidas;
        ASSERT_TRUE(o.Alta(o, nullptr, &salidas));
        o.TomarSalidas(salidas);
        terminar(true);
        ObjetoRegistro leido(s(), *cat);
        for (std::size_t i = 0; i < cat->columnas.size(); ++i)
            if (!(cat->columnas[i].marcas & registros::kClave) &&
                cat->columnas[i].tipo != registros::Tipo::Fecha &&
                cat->columnas[i].tipo != registros::Tipo::Hora)
                leido.Asignar(i, db::Value("1"));
        ASSERT_TRUE(leido.Leer(o.Clave()));
        for (std::size_t i = 0; i < cat->columnas.size(); ++i) {
            const registros::Columna& c = cat->columnas[i];
            if (c.marcas & registros::kSinAlta) continue;
            // A guarded variant never given a value reads back as the empty text.
            const bool vacio = o.Valor(i).isNull() && c.nulo == registros::Nulo::Guardado;
            EXPECT_EQ(leido.Valor(i), vacio ? db::Value("") : o.Valor(i)) << c.columna;
        }
    }
}

}  // namespace
