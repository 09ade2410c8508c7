// The quality purchase orders' header and lines and the applications of one voucher to another, as
// records: what their writers send and cut, what their readers find, and a row written by a voucher's
// save through the document kit read back by the record.
#include "data/config/ErrorEjecucion.h"
#include "database/procedures/granos/CatalogosGranos.h"
#include "documents/posting/AplicacionComprobantes.h"
#include "grain/records/CLS_AplicacionCbantes.h"
#include "grain/records/CLS_BusLogic.h"
#include "grain/records/CLS_OCCCabeza.h"
#include "grain/records/CLS_OCCRenglones.h"
#include "tests/support/Empresa.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <vector>

namespace {

using grain::CLS_AplicacionCbantes;
using grain::CLS_OCCCabeza;
using grain::CLS_OCCRenglones;

// Fixture for a test run at one station, ANA. The records and the kit write through that station's
// session, while the checks and direct edits go through the base's admin, so what was stored is
// not judged by the reader under test.
class OrdenesCompraCalidad : public prueba::EmpresaTest {
  protected:
    // The base may skip the test, and a skip does not unwind the caller, so the flag is checked
    // before a station is opened.
    void SetUp() override {
        prueba::EmpresaTest::SetUp();
        if (IsSkipped()) return;
        ana = estacion("ANA", "PC-ANA");
    }
    // The first dereference goes through the unique_ptr to the station, the second from the
    // station to its session.
    data::Session& s() { return **ana; }
    // Writers need GLO_ConexionNegocio, so it is connected first and its transaction begun. Each
    // call is paired with terminar, or with a rollback and reset where the save is refused.
    void empezar() {
        ASSERT_TRUE(business::CLS_BusLogic(s()).ConectarASQL());
        s().GLO_ConexionNegocio->begin();
    }
    // The commit has to come before the reset, which drops the connection. Afterwards the session
    // has no business connection, and the next empezar makes its own.
    void terminar() {
        s().GLO_ConexionNegocio->commit();
        s().GLO_ConexionNegocio.reset();
    }
    db::Value valor(const std::string& sql) { return admin->scalar(sql); }
    std::unique_ptr<prueba::Estacion> ana;
};
ORV_ON_BOTH_ENGINES(OrdenesCompraCalidad);

// The names keep the order in which the procedure declares them, so comparing two lists also
// checks the parameters' positions.
std::vector<std::string> parametros(const char* procedimiento) {
    std::vector<std::string> r;
    for (const db::Parameter& p : db::Catalogue::global().require(procedimiento).parameters)
        r.push_back(p.name);
    return r;
}

// Order 1-40 of supplier 1-1001 with every column given a value (the header's reader takes no null but
// the observations').
void orden(CLS_OCCCabeza& o) {
    const registros::Catalogo& cat = o.Catalogo();
    // Columns of type Variante are passed over and stay null, which is how OBSERVACIONES reaches
    // the insert as a null. The others get their type's initial value, and the lines after the
    // loop overwrite some of them, so the loop must run first.
    for (std::size_t i = 0; i < cat.columnas.size(); ++i)
        if (cat.columnas[i].tipo != registros::Tipo::Variante)
            o.Asignar(i, registros::ValorInicial(cat.columnas[i].tipo));
    o["UenOrden"] = db::Value(std::int16_t{1});
    o["NumeroOrden"] = db::Value(std::int32_t{40});
    // Day first: this is read back as 5 March 2024, not as 3 May.
    o["FECHAORDEN"] = db::Value("05/03/2024");
    o["UENPROVEEDOR"] = db::Value(std::int16_t{1});
    o["CODIGOPROVEEDOR"] = db::Value(std::int32_t{1001});
    // 31 characters, one over the 30 that are stored. The different last letter shows that the end
    // is what gets cut.
    o["Usuario"] = db::Value(std::string(30, 'u') + "v");
    // 130 characters, of which the 120 'p' fit and the 10 'q' are dropped.
    o["PROVEEDORALTERNATIVO"] = db::Value(std::string(120, 'p') + std::string(10, 'q'));
    o["TOTALCOMPRA"] = db::Value(1250.5);
    o["TRA_OPERACION"] = db::Value("A");
    o["TRA_IDENTIFICACION"] = db::Value(std::int32_t{77});
    o["TRA_SUCURSAL"] = db::Value(std::int16_t{1});
}

// One order goes through insert, read, update, a failed read and delete. The steps depend on each
// other: each uses the row and the record the previous ones left.
TEST_P(OrdenesCompraCalidad, TheHeaderCutsItsTextsAndGivesBackNullObservations) {
    CLS_OCCCabeza o(s());
    orden(o);
    ASSERT_TRUE(o["OBSERVACIONES"].valor().isNull());
    empezar();
    ASSERT_TRUE(o.Alta_OCCCabeza(o));
    terminar();
    EXPECT_EQ(valor("SELECT OCC_USUARIO FROM ORDENCOMPRACALIDADCABEZA").toText(), std::string(30, 'u'));
    EXPECT_EQ(valor("SELECT OCC_PROVEEDORALTERNATIVO FROM ORDENCOMPRACALIDADCABEZA").toText(),
              std::string(120, 'p'));
    EXPECT_TRUE(valor("SELECT OCC_OBSERVACIONES FROM ORDENCOMPRACALIDADCABEZA").isNull());
    // A date never set goes as the zero date.
    EXPECT_EQ(valor("SELECT OCC_FECHABAJA FROM ORDENCOMPRACALIDADCABEZA").toDate(),
              db::DateTime::date(1899, 12, 30));

    CLS_OCCCabeza leida(s());
    // A value is placed here beforehand so that a reader that skipped null columns would be
    // caught: "antes" would still be there after the read.
    leida["OBSERVACIONES"] = db::Value("antes");
    ASSERT_TRUE(leida.Get_OCCCabeza(1, 40));
    EXPECT_TRUE(leida["OBSERVACIONES"].valor().isNull());
    EXPECT_EQ(leida["TOTALCOMPRA"], db::Value(1250.5));
    EXPECT_EQ(leida["FECHAORDEN"].valor().toDate(), db::DateTime::date(2024, 3, 5));

    // The update sends the null back and never the identification.
    admin->execute(
        "UPDATE ORDENCOMPRACALIDADCABEZA SET OCC_OBSERVACIONES = 'escrita', TRA_IDENTIFICACION = 90");
    // The table holds 90 and the record 5. The column still reading 90 after the update shows that
    // the record's value was not sent, just as 'escrita' turning back to null shows that the null
    // was.
    leida["TRA_IDENTIFICACION"] = db::Value(std::int32_t{5});
    leida["Usuario"] = db::Value(std::string(35, 'w'));
    empezar();
    ASSERT_TRUE(leida.Modi_OCCCabeza(leida));
    terminar();
    EXPECT_TRUE(valor("SELECT OCC_OBSERVACIONES FROM ORDENCOMPRACALIDADCABEZA").isNull());
    EXPECT_EQ(valor("SELECT TRA_IDENTIFICACION FROM ORDENCOMPRACALIDADCABEZA").toInt32(), 90);
    EXPECT_EQ(valor("SELECT OCC_USUARIO FROM ORDENCOMPRACALIDADCABEZA").toText(), std::string(30, 'w'));
    // The update declares 87 parameters against the insert's 88, and the count by name makes sure
    // that IDENTIFICACION is not among them.
    const std::vector<std::string> modi = parametros("Modi_ORDENCOMPRACALIDADCABEZA");
    EXPECT_EQ(modi.size(), 87u);
    EXPECT_EQ(std::count(modi.begin(), modi.end(), "IDENTIFICACION"), 0);
    EXPECT_EQ(parametros("Alta_ORDENCOMPRACALIDADCABEZA").size(), 88u);
    EXPECT_EQ(parametros("Baja_ORDENCOMPRACALIDADCABEZA"),
              (std::vector<std::string>{"UENORDEN", "NUMEROORDEN", "OPERACION", "SUCURSAL"}));

    // A key not stored: false, the members as they were and an empty set.
    EXPECT_FALSE(leida.Get_OCCCabeza(1, 41));
    // The failed read asked for order 41, yet the record still says 40. The delete below relies on
    // this, as it takes its key from the same record.
    EXPECT_EQ(leida["NumeroOrden"], db::Value(std::int32_t{40}));
    ASSERT_TRUE(leida.OCCCabeza_RS().has_value());
    EXPECT_TRUE(leida.OCCCabeza_RS()->eof());

    empezar();
    ASSERT_TRUE(leida.Baja_OCCCabeza(leida));
    terminar();
    EXPECT_EQ(contar("SELECT COUNT(*) FROM ORDENCOMPRACALIDADCABEZA"), 0);
}

// The description goes as its first 80 characters, on insert and on update.
TEST_P(OrdenesCompraCalidad, TheDescriptionIsSentAsItsFirst80Characters) {
    CLS_OCCCabeza o(s());
    orden(o);
    // 81 characters: the 'e' is the first one past the limit.
    o["IMPUTACIONDESCRIPTIVA"] = db::Value(std::string(80, 'd') + "e");
    empezar();
    ASSERT_TRUE(o.Alta_OCCCabeza(o));
    terminar();
    EXPECT_EQ(valor("SELECT OCC_IMPUTACIONDESCRIPTIVA FROM ORDENCOMPRACALIDADCABEZA").toText(),
              std::string(80, 'd'));
    // Again 81 characters, but with a different letter on each side of the limit: 79 'f', then 'g'
    // as the 80th and 'h' as the 81st. Keeping the 'g' and losing the 'h' pins the cut at exactly
    // 80.
    o["IMPUTACIONDESCRIPTIVA"] = db::Value(std::string(79, 'f') + "gh");
    empezar();
    ASSERT_TRUE(o.Modi_OCCCabeza(o));
    terminar();
    EXPECT_EQ(valor("SELECT OCC_IMPUTACIONDESCRIPTIVA FROM ORDENCOMPRACALIDADCABEZA").toText(),
              std::string(79, 'f') + "g");
}

// empezar is not called here, so the session has no business connection. Each writer must then
// show its message and return false instead of letting an exception out.
TEST_P(OrdenesCompraCalidad, WritersWithoutABusinessConnectionShowTheirMessage) {
    CLS_OCCCabeza o(s());
    CLS_OCCRenglones r(s());
    // The writers belong to two classes and take different records, so each one is wrapped in a
    // function without arguments to share a single loop.
    struct Caso {
        std::function<bool()> escribir;
        const char* texto;
    };
    // The expected texts stop at or before the label of the error number, so the number itself is
    // not fixed by the test.
    for (const Caso& c : {Caso{[&] { return o.Alta_OCCCabeza(o); },
                               "Error al Intentar Alta OCCCabeza - \rFunción Alta_OCCCabeza\rError Nº: "},
                          Caso{[&] { return o.Modi_OCCCabeza(o); },
                               "Error al Intentar Modificación OCCCabeza - \rFunción Modi_OCCCabeza\r"},
                          Caso{[&] { return o.Baja_OCCCabeza(o); },
                               "Error al Intentar Baja OCCCabeza - \rFunción Baja_OCCCabeza\r"},
                          Caso{[&] { return r.Alta_OCCRenglon(r); },
                               "Error al Intentar Alta OCCRenglon - \rFunción Alta_OCCRenglon\r"},
                          Caso{[&] { return r.Baja_OCCRenglon(r); },
                               "Error al Intentar Baja OCCRenglon - \rFunción Baja_OCCRenglon\r"}}) {
        SCOPED_TRACE(c.texto);
        // The answer has to be prepared before the call, because the message is shown while the
        // writer is still running.
        ana->host.expectMessage(c.texto, ui::MsgResult::OK, "Atención");
        EXPECT_FALSE(c.escribir());
    }
}

// Fills a line of the same order 1-40. The same record can be filled again for another line, since
// the number and the description are replaced on each call.
void renglon(CLS_OCCRenglones& r, std::int16_t numero, const std::string& descripcion) {
    r["UenOrden"] = db::Value(std::int16_t{1});
    r["NumeroOrden"] = db::Value(std::int32_t{40});
    r["NUMERORENGLON"] = db::Value(numero);
    // Five characters on purpose: only "AB" is expected in the table.
    r["RUBRO"] = db::Value("ABCDE");
    r["DESCRIPCIONARTICULO"] = db::Value(descripcion);
    r["Cantidad"] = db::Value(3.0);
    r["PRECIO"] = db::Value(12.5);
    r["TRA_OPERACION"] = db::Value("A");
    r["TRA_SUCURSAL"] = db::Value(std::int16_t{1});
}

TEST_P(OrdenesCompraCalidad, TheLinesAreReadOneOrAllAndCut) {
    CLS_OCCRenglones r(s());
    empezar();
    renglon(r, 2, std::string(80, 'd') + std::string(10, 'e'));
    ASSERT_TRUE(r.Alta_OCCRenglon(r));
    renglon(r, 1, "primero");
    ASSERT_TRUE(r.Alta_OCCRenglon(r));
    terminar();
    EXPECT_EQ(
        valor("SELECT OCR_DESCRIPCIONARTICULO FROM ORDENCOMPRACALIDADRENGLON WHERE OCR_NUMERORENGLON = 2")
            .toText(),
        std::string(80, 'd'));
    // The group is cut to the articles' width.
    EXPECT_EQ(valor("SELECT OCR_RUBRO FROM ORDENCOMPRACALIDADRENGLON WHERE OCR_NUMERORENGLON = 1").toText(),
              "AB");

    CLS_OCCRenglones leido(s());
    ASSERT_TRUE(leido.Get_OCCRenglon(1, 40, 2));
    EXPECT_EQ(leido["NUMERORENGLON"], db::Value(std::int16_t{2}));
    EXPECT_EQ(leido["Cantidad"], db::Value(3.0));
    data::Recordset todos;
    ASSERT_TRUE(leido.Get_OCCRenglones(1, 40, todos));
    int lineas = 0;
    // The counter is raised before each comparison, so the rows must be numbered 1, 2 with no gap.
    // An empty set would pass the loop unnoticed, hence the check of the count after it.
    for (; !todos->eof(); todos->moveNext()) EXPECT_EQ(todos->field("OCR_NUMERORENGLON").toInt32(), ++lineas);
    EXPECT_EQ(lineas, 2);
    // The lines' reader leaves the single line's set alone.
    EXPECT_EQ(leido.OCCRenglones_RS()->field("OCR_NUMERORENGLON").toInt32(), 2);

    // An order without lines gives false, but the caller still receives a set, already at its end,
    // and can test eof without checking first that there is one.
    data::Recordset ninguno;
    EXPECT_FALSE(leido.Get_OCCRenglones(1, 41, ninguno));
    ASSERT_TRUE(ninguno.has_value());
    EXPECT_TRUE(ninguno->eof());
    EXPECT_FALSE(leido.Get_OCCRenglon(1, 40, 3));
    EXPECT_EQ(leido["NUMERORENGLON"], db::Value(std::int16_t{2}));

    // Unlike the header's delete, this one takes the line number in its key and no operation.
    EXPECT_EQ(parametros("Baja_ORDENCOMPRACALIDADRENGLON"),
              (std::vector<std::string>{"UENORDEN", "NUMEROORDEN", "NUMERORENGLON", "SUCURSAL"}));
    EXPECT_EQ(parametros("Alta_ORDENCOMPRACALIDADRENGLON").size(), 18u);
    empezar();
    ASSERT_TRUE(leido.Baja_OCCRenglon(leido));
    terminar();
    EXPECT_EQ(contar("SELECT COUNT(*) FROM ORDENCOMPRACALIDADRENGLON"), 1);
}

// The received voucher's application of voucher CT 00001 A 3-500 of 05/03/2024 (account 1-1001) to
// quality order OC 1-40, as the voucher's save writes it through the kit.
std::vector<db::Value> aplicacionDelComprobante() {
    // The kit's values carry dates as year, month and day without separators, while the records in
    // these tests are given day/month/year. Both forms are read back as the same day.
    const db::Value fecha("20240305");
    // The 22 values are known only by position, and the tests replace some by index: 5 is the
    // first voucher's number, 12 the order's letter, 19 the quantity, 20 the operation and 21 the
    // branch. A value added in the middle would shift those indexes.
    return {db::Value(std::int16_t{2}),
            db::Value("CT"),
            db::Value("00001"),
            db::Value("A"),
            db::Value(std::int16_t{3}),
            db::Value(std::int32_t{500}),
            db::Value(std::int16_t{0}),
            fecha,
            db::Value(std::int16_t{1}),
            db::Value(std::int32_t{1001}),
            db::Value("OC"),
            db::Value("OC"),
            db::Value("X"),
            db::Value(std::int16_t{1}),
            db::Value(std::int32_t{40}),
            db::Value(std::int16_t{0}),
            db::Value("20240301"),
            db::Value(std::int16_t{1}),
            db::Value(std::int32_t{1001}),
            db::Value(1.0),
            db::Value("A"),
            db::Value(std::int16_t{1})};
}

// The row is written by the kit and read by the record, so this test fails if the two disagree
// about a column.
TEST_P(OrdenesCompraCalidad, AVouchersApplicationIsReadByItsIdentificationAndByItsVouchers) {
    empezar();
    documents::AltaAplicacionComprobantes(s(), {aplicacionDelComprobante()});
    terminar();
    const std::int32_t id = valor("SELECT TRA_IDENTIFICACION FROM APLICACIONCOMPROBANTES").toInt32();
    EXPECT_EQ(id, 1) << "the first of an empty table";

    CLS_AplicacionCbantes a(s());
    ASSERT_TRUE(a.Get_AplicacionComprobantes(id));
    EXPECT_EQ(a["TIPOAPLICACION"], db::Value(std::int16_t{2}));
    EXPECT_EQ(a["COMPROBANTE2NUMERO"], db::Value(std::int32_t{40}));
    EXPECT_EQ(a["COMPROBANTE1FECHA"].valor().toDate(), db::DateTime::date(2024, 3, 5));
    EXPECT_EQ(a["Cantidad"], db::Value(1.0));
    // The next identification is not stored. The record must keep the link already read, and the
    // last check of the test counts on that too.
    EXPECT_FALSE(a.Get_AplicacionComprobantes(id + 1));
    EXPECT_EQ(a["TRA_IDENTIFICACION"], db::Value(id));

    // A stored time of day does not keep the day from matching.
    admin->execute("UPDATE APLICACIONCOMPROBANTES SET ACP_COMPROBANTE1FECHA = ?",
                   {db::Value(db::DateTime{2024, 3, 5, 10, 30, 0})});
    // 1 January 1980 stands for "any date": the row is of 2024 and is still found with it. A zero
    // uen or account likewise does not filter.
    const db::DateTime sinFecha = db::DateTime::date(1980, 1, 1);
    // lado chooses the finder: '1' searches by the first voucher of the link and '2' by the
    // second.
    struct Caso {
        char lado;
        const char* tipo;
        std::int16_t sucursal;
        std::int32_t numero;
        db::DateTime fecha;
        std::int16_t uen;
        std::int32_t cuenta;
        bool encuentra;
    };
    // Dates are compared by day: 18:00 finds the row stored at 10:30 on 5 March, while 6 March
    // does not. The uen and the account filter separately, as a wrong 2 or a wrong 1002 alone is
    // enough to find nothing.
    for (const Caso& c :
         {Caso{'1', "CT", 3, 500, sinFecha, 0, 0, true},
          Caso{'1', "CT", 3, 500, db::DateTime::date(2024, 3, 5), 1, 1001, true},
          Caso{'1', "CT", 3, 500, db::DateTime{2024, 3, 5, 18, 0, 0}, 0, 0, true},
          Caso{'1', "CT", 3, 500, db::DateTime::date(2024, 3, 6), 0, 0, false},
          Caso{'1', "CT", 3, 500, sinFecha, 2, 0, false}, Caso{'1', "CT", 3, 500, sinFecha, 0, 1002, false},
          Caso{'1', "CT", 3, 501, sinFecha, 0, 0, false},
          // The order stands only as second voucher.
          Caso{'1', "OC", 1, 40, sinFecha, 0, 0, false}, Caso{'2', "OC", 1, 40, sinFecha, 0, 0, true},
          Caso{'2', "OC", 1, 40, db::DateTime::date(2024, 3, 1), 1, 1001, true},
          Caso{'2', "CT", 3, 500, sinFecha, 0, 0, false}}) {
        SCOPED_TRACE(std::string(1, c.lado) + c.tipo + std::to_string(c.numero) + " " + c.fecha.iso() + " " +
                     std::to_string(c.uen) + "-" + std::to_string(c.cuenta));
        // A new set for each case, so that having a value afterwards can only come from this call.
        data::Recordset rs;
        // Code and letter follow from the type: CT goes with 00001 and A, OC with OC and X. A case
        // that finds nothing therefore fails on its side, number, date or account and not on these
        // two.
        const std::string codigo = std::string(c.tipo) == "CT" ? "00001" : "OC";
        const std::string letra = std::string(c.tipo) == "CT" ? "A" : "X";
        const bool encontrado = c.lado == '1'
                                    ? a.Get_AplicacionComprobante_1(c.tipo, codigo, letra, c.sucursal,
                                                                    c.numero, rs, c.fecha, c.uen, c.cuenta)
                                    : a.Get_AplicacionComprobante_2(c.tipo, codigo, letra, c.sucursal,
                                                                    c.numero, rs, c.fecha, c.uen, c.cuenta);
        EXPECT_EQ(encontrado, c.encuentra);
        ASSERT_TRUE(rs.has_value());
        EXPECT_EQ(rs->eof(), !c.encuentra);
    }
    // The finders leave the properties alone.
    EXPECT_EQ(a["TRA_IDENTIFICACION"], db::Value(id));
}

// An empty value goes as its parameter's empty value (0 for a number, NULL for a text), and any
// identification the table gives is the new link's: 99999 too, once the table has grown that far.
TEST_P(OrdenesCompraCalidad, AnApplicationsEmptyValuesAndItsIdentificationAsTheTableGivesIt) {
    empezar();
    documents::AltaAplicacionComprobantes(s(), {aplicacionDelComprobante()});
    terminar();
    // The next identification follows the highest one stored, so moving the only row to 99998
    // makes the following insert take 99999 without filling the table.
    admin->execute("UPDATE APLICACIONCOMPROBANTES SET TRA_IDENTIFICACION = 99998");
    std::vector<db::Value> v = aplicacionDelComprobante();
    v[5] = db::Value(std::int32_t{501});
    v[12] = db::Value("");  // the order's letter
    v[19] = db::Value();    // the quantity
    empezar();
    EXPECT_NO_THROW(documents::AltaAplicacionComprobantes(s(), {v}));
    terminar();
    // The search is by 99999 itself, so finding a row already proves which identification was
    // given.
    db::RecordSet r = admin->query(
        "SELECT ACP_COMPROBANTE2LETRA, ACP_CANTIDAD FROM APLICACIONCOMPROBANTES WHERE TRA_IDENTIFICACION = "
        "99999");
    ASSERT_FALSE(r.eof());
    EXPECT_TRUE(r["ACP_COMPROBANTE2LETRA"].isNull());
    // Checked apart from the number, to tell a stored 0 from a NULL.
    EXPECT_FALSE(r["ACP_CANTIDAD"].isNull());
    EXPECT_EQ(r["ACP_CANTIDAD"].toDouble(), 0.0);

    // Its deletion sends the identification, the operation "B" and the installation's branch.
    std::vector<db::Value> baja;
    // A copy of the global catalogue in which only the deletion's body is wrapped. The wrapper
    // notes the three arguments and then runs the original, so the row is really deleted. The
    // original body is captured before p.body is replaced.
    db::Catalogue registro;
    for (const std::string& n : db::Catalogue::global().names()) {
        db::Procedure p = *db::Catalogue::global().find(n);
        if (n == "Baja_AplicacionComprobantes")
            p.body = [&baja, original = p.body](db::ProcedureCall& c) {
                baja = {c.arg(0), c.arg(1), c.arg(2)};
                original(c);
            };
        registro.add(std::move(p));
    }
    // The session holds a plain pointer to its catalogue, and the two replacements are locals of
    // this test. The pointer must be put back before they are destroyed, because the station
    // outlives the test's body.
    const db::Catalogue* propio = s().Catalogo;
    s().Catalogo = &registro;
    // The link was written with branch 1, so a 7 in the deletion's arguments can only come from
    // the session.
    s().GLO_CodigoUEN = 7;
    empezar();
    documents::BajaAplicacionComprobantes(s(), {99999});
    terminar();

    // An insert that answers nothing gives no link the deletion could find: it is refused.
    db::Catalogue mudo;
    for (const std::string& n : db::Catalogue::global().names()) {
        db::Procedure p = *db::Catalogue::global().find(n);
        if (n == "Alta_AplicacionComprobantes") p.body = [](db::ProcedureCall&) {};
        mudo.add(std::move(p));
    }
    s().Catalogo = &mudo;
    empezar();
    EXPECT_THROW(documents::AltaAplicacionComprobantes(s(), {v}), config::ErrorEjecucion);
    // The save was refused, so its transaction is rolled back instead of being closed with
    // terminar, and the connection is then dropped by hand.
    s().GLO_ConexionNegocio->rollback();
    s().GLO_ConexionNegocio.reset();
    s().Catalogo = propio;
    // A failed size check ends the test here, before the arguments are read by index.
    ASSERT_EQ(baja.size(), 3u);
    EXPECT_EQ(baja[0].toInt32(), 99999);
    EXPECT_EQ(baja[1].toText(), "B");
    EXPECT_EQ(baja[2].toInt32(), 7);
    // The row left is 99998: 99999 was deleted and the refused insert added nothing.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM APLICACIONCOMPROBANTES"), 1);
}

TEST_P(OrdenesCompraCalidad, TheApplicationIsSavedByTheVouchersProceduresAndChangesSixColumns) {
    // One insert and one delete for everyone: the catalogue adds only its update.
    EXPECT_EQ(parametros("Alta_AplicacionComprobantes").size(), 22u);
    EXPECT_EQ(
        parametros("Modi_AplicacionComprobantes_X_Identificacion"),
        (std::vector<std::string>{"COMPROBANTE1FECHA", "COMPROBANTE1UENCUENTA", "COMPROBANTE1CODIGOCUENTA",
                                  "COMPROBANTE2FECHA", "COMPROBANTE2UENCUENTA", "COMPROBANTE2CODIGOCUENTA",
                                  "IDENTIFICACION", "OPERACION", "SUCURSAL"}));

    CLS_AplicacionCbantes a(s());
    const std::vector<db::Value> v = aplicacionDelComprobante();
    // The first 21 positions of the kit's values match the record's first 21 columns. The branch,
    // the last value, is assigned by name because its column does not follow the same position.
    for (std::size_t i = 0; i < 21; ++i) a.Asignar(i, v[i]);
    a["TRA_SUCURSAL"] = v[21];
    empezar();
    // Not on the business connection: the one given.
    data::ConexionADO otra;
    // With true the insert uses the connection passed in, which is empty here, so it shows its
    // message and returns false although the business connection is open. With false the same call
    // goes through the business connection and succeeds.
    ana->host.expectMessage(
        "Error al Intentar Alta AplicacionComprobantes - \rFunción Alta_AplicacionComprobantes\r",
        ui::MsgResult::OK, "Atención");
    EXPECT_FALSE(a.Alta_AplicacionComprobantes(a, true, otra));
    ASSERT_TRUE(a.Alta_AplicacionComprobantes(a, false, otra));
    terminar();
    const std::int32_t id = valor("SELECT TRA_IDENTIFICACION FROM APLICACIONCOMPROBANTES").toInt32();
    // The insert leaves the new identification in the record, and the update below finds its row
    // by it.
    EXPECT_EQ(a["TRA_IDENTIFICACION"], db::Value(id));

    // The update changes the dates and accounts only, whatever else the record holds.
    a["COMPROBANTE1FECHA"] = db::Value("10/04/2024");
    a["COMPROBANTE1UENCUENTA"] = db::Value(std::int16_t{2});
    a["COMPROBANTE2CODIGOCUENTA"] = db::Value(std::int32_t{2002});
    // The type and the quantity are changed in the record only: the table must still give 2 and
    // 1.0. The operation is one of the update's parameters, so its "M" does get stored.
    a["TIPOAPLICACION"] = db::Value(std::int16_t{9});
    a["Cantidad"] = db::Value(0.5);
    a["TRA_OPERACION"] = db::Value("M");
    empezar();
    ASSERT_TRUE(a.Modi_AplicacionComprobantes_X_Identificacion(a));
    terminar();
    // A fresh record is read, so the comparisons are with the table and not with what was just
    // assigned.
    CLS_AplicacionCbantes leida(s());
    ASSERT_TRUE(leida.Get_AplicacionComprobantes(id));
    EXPECT_EQ(leida["COMPROBANTE1FECHA"].valor().toDate(), db::DateTime::date(2024, 4, 10));
    EXPECT_EQ(leida["COMPROBANTE1UENCUENTA"], db::Value(std::int16_t{2}));
    EXPECT_EQ(leida["COMPROBANTE2CODIGOCUENTA"], db::Value(std::int32_t{2002}));
    EXPECT_EQ(leida["TRA_OPERACION"], db::Value("M"));
    EXPECT_EQ(leida["TIPOAPLICACION"], db::Value(std::int16_t{2}));
    EXPECT_EQ(leida["Cantidad"], db::Value(1.0));

    empezar();
    ASSERT_TRUE(leida.Baja_AplicacionComprobantes(leida));
    terminar();
    EXPECT_EQ(contar("SELECT COUNT(*) FROM APLICACIONCOMPROBANTES"), 0);
}

// On PostgreSQL a second station's application waits for the first one's save and then takes the next
// identification (SQLite's saves take its only write lock one after the other).
TEST_P(OrdenesCompraCalidad, TwoStationsApplicationsTakeOneIdentificationEach) {
    if (isSqlite()) GTEST_SKIP() << "one writer at a time";
    auto bea = estacion("BEA", "PC-BEA");
    ASSERT_TRUE(business::CLS_BusLogic(**bea).ConectarASQL());
    db::Connection& otra = *(**bea).GLO_ConexionNegocio;
    // The second station inserts first and leaves its transaction open, which is what the other
    // one has to wait for.
    otra.begin();
    documents::AltaAplicacionComprobantes(**bea, {aplicacionDelComprobante()});
    // Atomic because the thread writes it while the test reads it. It stays 0 as long as the save
    // is still waiting.
    std::atomic<int> fin{0};  // 1 saved, 2 failed
    // Inside the lambda, empezar and terminar are the fixture's and act on ANA's session. The
    // catch turns any failure into a 2, since an exception leaving a thread would end the program.
    prueba::EstacionEnHilo hilo([&] {
        try {
            empezar();
            std::vector<db::Value> v = aplicacionDelComprobante();
            v[5] = db::Value(std::int32_t{501});
            documents::AltaAplicacionComprobantes(s(), {v});
            terminar();
            fin = 1;
        } catch (...) {
            fin = 2;
        }
    });
    // Gives the thread time to reach its insert. A 0 after the wait means that it has neither
    // saved nor failed.
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    EXPECT_EQ(fin.load(), 0) << "the application did not wait for the other station's save";
    // This commit frees the waiting insert, so it has to come before the thread is waited for; the
    // other way round neither would finish.
    otra.commit();
    hilo.terminar();
    EXPECT_EQ(fin.load(), 1);
    db::RecordSet r = admin->query(
        "SELECT ACP_COMPROBANTE1NUMERO, TRA_IDENTIFICACION FROM APLICACIONCOMPROBANTES ORDER BY "
        "TRA_IDENTIFICACION");
    std::vector<std::string> filas;
    for (; !r.eof(); r.moveNext()) filas.push_back(r[0].toText() + ":" + r[1].toText());
    // Voucher 500, saved first, has 1, and 501, which waited, has 2. Had the second station read
    // the table without waiting, it would not have seen the uncommitted 1.
    EXPECT_EQ(filas, (std::vector<std::string>{"500:1", "501:2"}));
}

}  // namespace
