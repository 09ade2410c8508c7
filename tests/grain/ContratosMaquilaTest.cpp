// The toll-processing contracts: the open test, the key read and the searches for an open contract,
// the query modes, the writers and the closing, and the browse with its filters.
#include "grain/records/CLS_BusLogic.h"
#include "grain/records/CLS_MQLContrato.h"
#include "tests/grain/ProcedimientosEscuchados.h"
#include "tests/support/Empresa.h"

#include <gtest/gtest.h>

namespace {

using db::Value;
using grain::CLS_MQLContrato;

// Day zero of the OLE automation calendar. A null reception end is read back as this date, and the
// closing turns it into the empty text, so here it means "no date" and not a day in 1899.
const db::DateTime kVacia{1899, 12, 30, 0, 0, 0};

// Value takes its database type from the C++ argument, so a plain int would become a 32-bit value.
// The writers' test expects UENCONTRATO to travel as Int16. The cast does not check the range: the
// argument must fit in 16 bits.
std::int16_t i16(int v) {
    return static_cast<std::int16_t>(v);
}

// Each test starts from the same four contracts of account 1-4321, all of grain 77, campaign 2024
// and article HA/HA/9. They differ in number, opening date, external reference and reception end,
// and the counts, orders and search results expected below rest on those differences. A fifth
// contract added here would change several of them.
class ContratosMaquila : public prueba::EmpresaTest {
  protected:
    // The base must run first, since the rows below go in through its admin connection. A skip
    // raised in the base only leaves the base's own SetUp, so it has to be asked for here before
    // anything touches the database.
    void SetUp() override {
        prueba::EmpresaTest::SetUp();
        if (IsSkipped()) return;
        ana = estacion("ANA", "PC-ANA");
        prueba::fila(*admin, "MAESTROCUENTAS",
                     {{"MAE_CODIGOUEN", Value(i16(1))},
                      {"MAE_CODIGO", Value(4321)},
                      {"MAE_RAZONSOCIAL", Value("Molinos del Sur")}});
        // The blanks after TRIGO are deliberate data: the browse must show "77-TRIGO (2024)", with
        // the description trimmed.
        prueba::fila(*admin, "CARGAS",
                     {{"CAR_CODIGO", Value(i16(77))}, {"CAR_DESCRIPCION", Value("TRIGO   ")}});
        prueba::fila(*admin, "ARTICULOS",
                     {{"ART_RUBRO", Value("HA")},
                      {"ART_SUBRUBRO", Value("HA")},
                      {"ART_ARTICULO", Value(9)},
                      {"ART_DESCRIPCION", Value("Harina 000")}});
        // Open: 1 and 3 (an account's two open contracts of one grain); closed: 2; 4 ends on 1/1/1900.
        contrato(1, db::DateTime::date(2024, 3, 1), Value());
        contrato(2, db::DateTime::date(2024, 4, 1), Value(db::DateTime::date(2024, 6, 30)));
        contrato(3, db::DateTime::date(2024, 5, 1), Value());
        // This end is a real date and not null, so the searches and the "A" filter leave contract
        // 4 out and the "C" filter lists it, while the browse's state column still shows it as
        // open.
        contrato(4, db::DateTime::date(2024, 2, 1), Value(db::DateTime::date(1900, 1, 1)));
    }
    // The first star opens the unique_ptr and the second asks the station for its session, so this
    // is valid only once SetUp has filled ana.
    data::Session& s() { return **ana; }
    // The end comes as a Value so that a null can be stored. The opening date also serves as the
    // reception start, and the number is repeated in the external reference and the
    // identification: contract 2 carries "EXT-2" and 2, which the key read looks for.
    void contrato(std::int32_t numero, db::DateTime apertura, const Value& hasta) {
        prueba::fila(*admin, "MQLCONTRATO",
                     {{"MQL_CTO_COMPRAVENTA", Value("C")},
                      {"MQL_CTO_UENCONTRATO", Value(i16(1))},
                      {"MQL_CTO_NUMEROCONTRATO", Value(numero)},
                      {"MQL_CTO_CODIGOUENCTA", Value(i16(1))},
                      {"MQL_CTO_CODIGOMAE", Value(4321)},
                      {"MQL_CTO_FECHAAPERTURA", Value(apertura)},
                      {"MQL_CTO_CONTRATOEXTERNO", Value("EXT-" + std::to_string(numero))},
                      {"MQL_CTO_CARGA", Value(i16(77))},
                      {"MQL_CTO_CAMPANIA", Value(i16(2024))},
                      {"MQL_CTO_RECEPCIONDESDE", Value(apertura)},
                      {"MQL_CTO_RECEPCIONHASTA", hasta},
                      {"MQL_CTO_RELACIONFIJAVARIABLE", Value("F")},
                      {"MQL_CTO_KILOSDECARGAPORKILODEARTICULO", Value(1.35)},
                      {"MQL_CTO_RUBRO", Value("HA")},
                      {"MQL_CTO_SUBRUBRO", Value("HA")},
                      {"MQL_CTO_ARTICULO", Value(9)},
                      {"MQL_CTO_ARTDESCUENTOTIPO", Value("P")},
                      {"MQL_CTO_ARTDESCUENTOVALOR", Value(2.5)},
                      {"MQL_CTO_ARTMONEDA", Value(i16(1))},
                      {"MQL_CTO_CEREALDESCUENTOTIPO", Value("I")},
                      {"MQL_CTO_CEREALDESCUENTOVALOR", Value(0.0)},
                      {"MQL_CTO_CEREALMONEDA", Value(i16(2))},
                      {"MQL_CTO_CEREALPLAZAVENTA", Value(i16(3))},
                      {"MQL_CTO_CERRADOENTREGA", Value("N")},
                      {"TRA_OPERACION", Value("A")},
                      {"TRA_IDENTIFICACION", Value(numero)},
                      {"TRA_SUCURSAL", Value(i16(1))}});
    }
    // Sets the three key properties and leaves the rest of the object as it was. The tests that
    // reuse an object depend on this, because values of the previous contract must still be there
    // for a read to replace or keep.
    static void clave(CLS_MQLContrato& c, std::int32_t numero) {
        c["compraventa"] = Value("C");
        c["UENCONTRATO"] = Value(i16(1));
        c["NUMEROCONTRATO"] = Value(numero);
    }
    // The contract numbers of the browse's rows, in its order.
    static std::vector<std::int32_t> numeros(const data::Recordset& rs) {
        std::vector<std::int32_t> r;
        // A null set gives an empty list, so a filter that matches nothing compares equal to {}
        // whether the browse returns no set or one without rows.
        if (!rs) return r;
        // The walk moves the cursor of a copy. The caller's set stays on its first row, and the
        // grid tests read that row after calling this.
        for (db::RecordSet copia = *rs; !copia.eof(); copia.moveNext())
            r.push_back(copia["MQL_CTO_NUMEROCONTRATO"].toInt32());
        return r;
    }
    // ConectarASQL comes first because begin works on the business connection it leaves in the
    // session. Each call must be matched by terminar, or the changes stay uncommitted when the
    // test reads them back.
    void empezar() {
        ASSERT_TRUE(business::CLS_BusLogic(s()).ConectarASQL());
        s().GLO_ConexionNegocio->begin();
    }
    // Commits before letting go of the connection. The reset empties the session's pointer, so the
    // next empezar connects again instead of starting a transaction on the old connection.
    void terminar() {
        s().GLO_ConexionNegocio->commit();
        s().GLO_ConexionNegocio.reset();
    }
    std::unique_ptr<prueba::Estacion> ana;
};
ORV_ON_BOTH_ENGINES(ContratosMaquila);

// Open, closed and missing, each on a new object as the grain library asks: the result says the
// contract exists, the reception end whether it is open.
TEST_P(ContratosMaquila, TheOpenContractIsTheStoredOneWithoutAReceptionEnd) {
    struct Caso {
        std::int32_t numero;
        bool existe;
        db::DateTime hasta;
    } casos[] = {{1, true, kVacia}, {2, true, db::DateTime::date(2024, 6, 30)}, {99, false, kVacia}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.numero);
        CLS_MQLContrato m(s());
        clave(m, c.numero);
        // The same object plays both parts here: as the argument it gives the key, and as the
        // receiver it takes the reception end.
        EXPECT_EQ(m.ContratoAbierto(m), c.existe);
        EXPECT_EQ(m.NoExiste, !c.existe);
        // Contract 99 shows the same empty date as the open contract 1, so the end alone cannot
        // tell open from missing: the result or NoExiste must be looked at first.
        EXPECT_EQ(m["RECEPCIONHASTA"].valor().toDate(), c.hasta);
        // The stored account is 4321, so the 0 of a new object shows that the account column was
        // not copied.
        EXPECT_EQ(m["CodigoMae"], Value(std::int32_t{0}));  // the open test copies nothing else
    }
    // A reused object: the open contract after the closed one reads the empty date, not the previous end.
    CLS_MQLContrato m(s());
    // The closed contract goes first on purpose. In the other order a null end that was simply
    // skipped would pass unnoticed; here it would leave 30/6/2024 in the object.
    clave(m, 2);
    ASSERT_TRUE(m.ContratoAbierto(m));
    clave(m, 1);
    ASSERT_TRUE(m.ContratoAbierto(m));
    EXPECT_EQ(m["RECEPCIONHASTA"].valor().toDate(), kVacia);
    // Open, closed and missing contracts are all ordinary answers: none of them shows the user a
    // message.
    EXPECT_TRUE(ana->host.messages().empty());
}

TEST_P(ContratosMaquila, TheReadByKeyCopiesTheContractAndReadsANullEndAsEmpty) {
    CLS_MQLContrato m(s());
    clave(m, 2);
    ASSERT_TRUE(m.Get_MQLContrato(m));
    EXPECT_EQ(m["RECEPCIONHASTA"].valor().toDate(), db::DateTime::date(2024, 6, 30));
    EXPECT_EQ(m["CONTRATOEXTERNO"], Value("EXT-2"));
    EXPECT_EQ(m["KILOSDECARGAPORKILODEARTICULO"], Value(1.35));
    EXPECT_EQ(m["CEREALPLAZAVENTA"], Value(i16(3)));
    // The fixture stores the contract's own number as its identification, hence 2.
    EXPECT_EQ(m["TRA_IDENTIFICACION"], Value(std::int32_t{2}));
    // The row holds "N", so the empty text can only be the object's initial value.
    EXPECT_EQ(m["CERRADOENTREGA"], Value(""));  // held only: never read
    EXPECT_FALSE(m.NoExiste);
    // The same object on an open contract: the empty date, not the closed one's end.
    clave(m, 1);
    ASSERT_TRUE(m.Get_MQLContrato(m));
    // A null must overwrite the property: the object still held 30/6/2024 from contract 2 before
    // this read.
    EXPECT_EQ(m["RECEPCIONHASTA"].valor().toDate(), kVacia);
    EXPECT_EQ(m["CONTRATOEXTERNO"], Value("EXT-1"));
    // Missing: NoExiste, nothing changed.
    clave(m, 50);
    EXPECT_FALSE(m.Get_MQLContrato(m));
    EXPECT_TRUE(m.NoExiste);
    // After a failed read the object has the key 50 beside the fields of contract 1, so callers
    // must check the result before using any field.
    EXPECT_EQ(m["CONTRATOEXTERNO"], Value("EXT-1"));
}

// The searches take open contracts only, copy the key (and for a final product the campaign); the
// query modes; an unknown mode lists every contract.
TEST_P(ContratosMaquila, TheSearchesAndTheQueryModes) {
    // The searches take their conditions from these properties: the account with the grain, with
    // the article, or with both. The key is not set, because finding it is their work.
    CLS_MQLContrato m(s());
    m["CodigoUENCta"] = Value(i16(1));
    m["CodigoMae"] = Value(4321);
    m["CARGA"] = Value(i16(77));
    m["RUBRO"] = Value("HA");
    m["SUBRUBRO"] = Value("HA");
    m["ARTICULO"] = Value(9);
    ASSERT_TRUE(m.HayContratoAbiertoParaClienteCarga(m));
    const std::int32_t primero = m["NUMEROCONTRATO"].valor().toInt32();
    // Contracts 1 and 3 meet the conditions equally and no order between them is promised, so
    // either number is right.
    EXPECT_TRUE(primero == 1 || primero == 3) << primero;
    // The search by grain leaves the campaign at its initial 0 although the stored one is 2024.
    // The next search, by final product, fills it in on the same object.
    EXPECT_EQ(m["Campania"], Value(i16(0)));
    ASSERT_TRUE(m.HayContratoAbiertoParaClienteProductoFinal(m));
    EXPECT_EQ(m["Campania"], Value(i16(2024)));
    ASSERT_TRUE(m.HayContratoAbiertoParaClienteProductoFinalCarga(m));
    // The test never set this property, so the "C" was copied from the contract found.
    EXPECT_EQ(m["compraventa"], Value("C"));
    // No contract has grain 78. The search by article and grain must fail on it, while the one by
    // article alone, run next, ignores the grain and still finds a contract.
    m["CARGA"] = Value(i16(78));
    EXPECT_FALSE(m.HayContratoAbiertoParaClienteProductoFinalCarga(m));
    EXPECT_TRUE(m.NoExiste);
    EXPECT_TRUE(m.HayContratoAbiertoParaClienteProductoFinal(m));
    // A successful search clears the mark that the failed one left two calls earlier.
    EXPECT_FALSE(m.NoExiste);

    struct Caso {
        const char* modo;
        std::size_t filas;
    } casos[] = {{"UnReg", 1}, {"AbtoClteCar", 0}, {"AbtoCltePT", 2}, {"AbtoCltePTCar", 0}, {"Todos", 4}};
    m["CARGA"] = Value(i16(78));
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.modo);
        data::Recordset rs;
        // The result tells whether there are rows, so an empty answer is false just as a failed
        // one would be. The set is new in each case, and no rows of the previous mode can be
        // counted again.
        EXPECT_EQ(m.Get_MQLContrato_Local(rs, m, c.modo), c.filas > 0);
        std::size_t n = 0;
        for (; rs && !rs->eof(); rs->moveNext()) ++n;
        EXPECT_EQ(n, c.filas);
    }
}

// The writers send the 23 values (no reception end, mark or stamps but the branch); the closing
// sends the date as yyyymmdd or the empty text, and reopens the contract with it.
TEST_P(ContratosMaquila, TheWritersAndTheClosing) {
    CLS_MQLContrato m(s());
    clave(m, 1);
    // The writers send what the object holds, so it is filled from contract 1 first. Its opening
    // date is the one checked in the calls below.
    ASSERT_TRUE(m.Get_MQLContrato(m));
    {
        prueba::ProcedimientosEscuchados e{"Alta_MQLContrato", "Modi_MQLContrato", "Cierre_MQLContrato"};
        // The session keeps a plain pointer to its catalogue and e dies at the end of this block,
        // so the earlier catalogue is put back before that.
        const db::Catalogue* antes = s().Catalogo;
        s().Catalogo = &e.catalogo;
        empezar();
        ASSERT_TRUE(m.Alta_MQLContrato(m));
        ASSERT_TRUE(m.Modi_MQLContrato(m));
        // Two closings follow, one without a date and one with a date typed as day/month/year
        // text. They are calls 2 and 3 of the list, and must arrive as "" and "20240715".
        m["RECEPCIONHASTA"] = Value(kVacia);
        ASSERT_TRUE(m.Cierre_MQLContrato(m));
        m["RECEPCIONHASTA"] = Value("15/07/2024");
        ASSERT_TRUE(m.Cierre_MQLContrato(m));
        terminar();
        s().Catalogo = antes;
        ASSERT_EQ(e.llamadas.size(), 4u);
        // Calls 0 and 1 are the insert and the update, which must send the same parameters in the
        // same order.
        for (int i : {0, 1}) {
            const auto& l = e.llamadas[static_cast<std::size_t>(i)];
            EXPECT_EQ(l.orden.size(), 23u);
            EXPECT_EQ(l.orden.back(), "TRA_SUCURSAL");
            EXPECT_EQ(l.orden, (std::vector<std::string>{"COMPRAVENTA",
                                                         "UENCONTRATO",
                                                         "NUMEROCONTRATO",
                                                         "CODIGOUENCTA",
                                                         "CODIGOMAE",
                                                         "FECHAAPERTURA",
                                                         "CONTRATOEXTERNO",
                                                         "CARGA",
                                                         "CAMPANIA",
                                                         "RECEPCIONDESDE",
                                                         "RELACIONFIJAVARIABLE",
                                                         "KILOSDECARGAPORKILODEARTICULO",
                                                         "RUBRO",
                                                         "SUBRUBRO",
                                                         "ARTICULO",
                                                         "ARTDESCUENTOTIPO",
                                                         "ARTDESCUENTOVALOR",
                                                         "ARTMONEDA",
                                                         "CEREALDESCUENTOTIPO",
                                                         "CEREALDESCUENTOVALOR",
                                                         "CEREALMONEDA",
                                                         "CEREALPLAZAVENTA",
                                                         "TRA_SUCURSAL"}));
            // Since the end is not among the parameters, an update can neither close nor reopen a
            // contract: only the closing does that.
            EXPECT_EQ(l.parametros.count("RECEPCIONHASTA"), 0u);
            // Dates travel as eight digits of text, year first: the opening of contract 1,
            // 1/3/2024, becomes "20240301".
            EXPECT_EQ(l.parametros.at("FECHAAPERTURA"), Value("20240301"));
            EXPECT_EQ(l.parametros.at("UENCONTRATO").type(), db::Type::Int16);
        }
        // The closing names the branch SUCURSAL, as the delete does, while the insert and the
        // update call it TRA_SUCURSAL. The names must match each procedure's own parameters.
        EXPECT_EQ(e.llamadas[2].orden,
                  (std::vector<std::string>{"COMPRAVENTA", "UENCONTRATO", "NUMEROCONTRATO", "RECEPCIONHASTA",
                                            "SUCURSAL"}));
        EXPECT_EQ(e.llamadas[2].parametros.at("RECEPCIONHASTA"), Value(""));
        EXPECT_EQ(e.llamadas[3].parametros.at("RECEPCIONHASTA"), Value("20240715"));
    }
    {
        // The delete sends the key and the branch.
        prueba::ProcedimientosEscuchados e{"Baja_MQLContrato"};
        const db::Catalogue* antes = s().Catalogo;
        s().Catalogo = &e.catalogo;
        empezar();
        ASSERT_TRUE(m.Baja_MQLContrato(m));
        terminar();
        s().Catalogo = antes;
        ASSERT_EQ(e.llamadas.size(), 1u);
        EXPECT_EQ(e.llamadas[0].orden,
                  (std::vector<std::string>{"COMPRAVENTA", "UENCONTRATO", "NUMEROCONTRATO", "SUCURSAL"}));
    }
    // Our closing: a date closes, the empty text opens again, a missing contract is refused.
    empezar();
    // From here the session's own catalogue is back and the table really changes. The object still
    // holds 15/07/2024 from the recorded calls, so that is the end stored for contract 1.
    ASSERT_TRUE(m.Cierre_MQLContrato(m));
    terminar();
    CLS_MQLContrato leido(s());
    clave(leido, 1);
    // True for a contract just closed: the result only says it exists, and the next line reads the
    // end.
    ASSERT_TRUE(leido.ContratoAbierto(leido));
    EXPECT_EQ(leido["RECEPCIONHASTA"].valor().toDate(), db::DateTime::date(2024, 7, 15));
    m["RECEPCIONHASTA"] = Value(kVacia);
    empezar();
    ASSERT_TRUE(m.Cierre_MQLContrato(m));
    // The refused closing of contract 50 runs in the same transaction as the reopening of contract
    // 1. Its failure must not undo that work, which the commit then keeps.
    clave(m, 50);
    // An expected message is queued before the call that shows it.
    ana->host.expectMessage("Error Nº: ", ui::MsgResult::OK, "Atención");
    EXPECT_FALSE(m.Cierre_MQLContrato(m));
    terminar();
    ASSERT_TRUE(leido.ContratoAbierto(leido));
    EXPECT_EQ(leido["RECEPCIONHASTA"].valor().toDate(), kVacia);
    // A new contract, changed and deleted.
    clave(m, 60);
    // Everything else in the object is still contract 1's, so contract 60 is a full copy of it
    // with its own key and external reference.
    m["CONTRATOEXTERNO"] = Value("NUEVO");
    empezar();
    ASSERT_TRUE(m.Alta_MQLContrato(m));
    m["CONTRATOEXTERNO"] = Value("CAMBIADO");
    ASSERT_TRUE(m.Modi_MQLContrato(m));
    terminar();
    clave(leido, 60);
    ASSERT_TRUE(leido.Get_MQLContrato(leido));
    EXPECT_EQ(leido["CONTRATOEXTERNO"], Value("CAMBIADO"));
    // The insert sends no reception end, so a new contract is open from the start.
    EXPECT_EQ(leido["RECEPCIONHASTA"].valor().toDate(), kVacia);
    empezar();
    ASSERT_TRUE(m.Baja_MQLContrato(m));
    terminar();
    // The last good read left contract 60 in this object; its key is unchanged, and the row is now
    // gone.
    EXPECT_FALSE(leido.Get_MQLContrato(leido));
}

// Every field the writers send lands in its own column and is read back into its own property; the
// reception end, the delivery-closed mark and the identification are the table's: the insert leaves
// them null and the update leaves them as they are.
TEST_P(ContratosMaquila, TheWritersPutEachFieldInItsColumn) {
    // One field of the writers: the property that holds it, the column it must reach, and the
    // values for the insert and the update.
    struct Campo {
        const char* propiedad;
        const char* columna;
        Value alta;
        Value modi;
    };
    // Within each set, fields of the same type have different values, so two swapped columns are
    // noticed. Each update value also differs from its insert value, so a column the update
    // forgets keeps the old one and fails. The reference of 50 characters checks that a long text
    // is not cut.
    const std::vector<Campo> campos = {
        {"CodigoUENCta", "MQL_CTO_CODIGOUENCTA", Value(i16(2)), Value(i16(12))},
        {"CodigoMae", "MQL_CTO_CODIGOMAE", Value(std::int32_t{4321}), Value(std::int32_t{5432})},
        {"FECHAAPERTURA", "MQL_CTO_FECHAAPERTURA", Value(db::DateTime::date(2024, 8, 1)),
         Value(db::DateTime::date(2024, 8, 11))},
        {"CONTRATOEXTERNO", "MQL_CTO_CONTRATOEXTERNO", Value(std::string(50, 'x')),
         Value(std::string(50, 'y'))},
        {"CARGA", "MQL_CTO_CARGA", Value(i16(77)), Value(i16(78))},
        {"Campania", "MQL_CTO_CAMPANIA", Value(i16(2024)), Value(i16(2025))},
        {"RECEPCIONDESDE", "MQL_CTO_RECEPCIONDESDE", Value(db::DateTime::date(2024, 8, 2)),
         Value(db::DateTime::date(2024, 8, 12))},
        {"RELACIONFIJAVARIABLE", "MQL_CTO_RELACIONFIJAVARIABLE", Value("F"), Value("V")},
        {"KILOSDECARGAPORKILODEARTICULO", "MQL_CTO_KILOSDECARGAPORKILODEARTICULO", Value(1.35), Value(1.4)},
        {"RUBRO", "MQL_CTO_RUBRO", Value("HAR"), Value("ACE")},
        {"SUBRUBRO", "MQL_CTO_SUBRUBRO", Value("SUB"), Value("BUS")},
        {"ARTICULO", "MQL_CTO_ARTICULO", Value(std::int32_t{9}), Value(std::int32_t{19})},
        {"ARTDESCUENTOTIPO", "MQL_CTO_ARTDESCUENTOTIPO", Value("P"), Value("I")},
        {"ARTDESCUENTOVALOR", "MQL_CTO_ARTDESCUENTOVALOR", Value(2.5), Value(3.5)},
        {"ARTMONEDA", "MQL_CTO_ARTMONEDA", Value(i16(3)), Value(i16(13))},
        {"CEREALDESCUENTOTIPO", "MQL_CTO_CEREALDESCUENTOTIPO", Value("K"), Value("L")},
        {"CEREALDESCUENTOVALOR", "MQL_CTO_CEREALDESCUENTOVALOR", Value(4.25), Value(5.25)},
        {"CEREALMONEDA", "MQL_CTO_CEREALMONEDA", Value(i16(4)), Value(i16(14))},
        {"CEREALPLAZAVENTA", "MQL_CTO_CEREALPLAZAVENTA", Value(i16(5)), Value(i16(15))},
        {"TRA_SUCURSAL", "TRA_SUCURSAL", Value(i16(6)), Value(i16(16))},
    };
    // A key unlike the fixture's in all three parts, V-7-70 against C-1-1 to C-1-4, so that a key
    // part left at a usual value would miss the row.
    const char* kDonde =
        " FROM MQLCONTRATO WHERE MQL_CTO_COMPRAVENTA = 'V' AND MQL_CTO_UENCONTRATO = 7 AND "
        "MQL_CTO_NUMEROCONTRATO = 70";
    // Reads the column directly, without the class. If the writer and the reader swapped the same
    // two fields, the properties would still come back right, and only this look at the table
    // would show it.
    auto guardado = [&](const char* columna) {
        return admin->scalar(std::string("SELECT ") + columna + kDonde);
    };
    auto revisar = [&](bool modi) {
        // Read into a new object by another one's key: the key is copied too.
        CLS_MQLContrato porClave(s());
        porClave["compraventa"] = Value("V");
        porClave["UENCONTRATO"] = Value(i16(7));
        porClave["NUMEROCONTRATO"] = Value(std::int32_t{70});
        CLS_MQLContrato leido(s());
        ASSERT_TRUE(leido.Get_MQLContrato(porClave));
        EXPECT_EQ(leido["compraventa"].valor(), Value("V"));
        EXPECT_EQ(leido["UENCONTRATO"].valor(), Value(i16(7)));
        EXPECT_EQ(leido["NUMEROCONTRATO"].valor(), Value(std::int32_t{70}));
        for (const Campo& c : campos) {
            SCOPED_TRACE(c.columna);
            const Value& esperado = modi ? c.modi : c.alta;
            const Value en = guardado(c.columna);
            // Dates are compared as dates, since their text may depend on the engine. Other
            // columns are compared by their text, so the width an engine gives a number does not
            // matter.
            if (esperado.type() == db::Type::Date)
                EXPECT_EQ(en.toDate(), esperado.toDate());
            else
                EXPECT_EQ(en.toText(), esperado.toText());
            EXPECT_EQ(leido[c.propiedad].valor(), esperado);
        }
    };
    CLS_MQLContrato m(s());
    m["compraventa"] = Value("V");
    m["UENCONTRATO"] = Value(i16(7));
    m["NUMEROCONTRATO"] = Value(std::int32_t{70});
    for (const Campo& c : campos) m[c.propiedad] = c.alta;
    // The end, the mark and the identification get values that the insert must not send. If it
    // sent one, the null check after the insert would fail for that column.
    m["RECEPCIONHASTA"] = Value(db::DateTime::date(2024, 9, 1));
    m["CERRADOENTREGA"] = Value("S");
    m["TRA_OPERACION"] = Value("Z");
    m["TRA_IDENTIFICACION"] = Value(std::int32_t{99});
    empezar();
    ASSERT_TRUE(m.Alta_MQLContrato(m));
    terminar();
    {
        SCOPED_TRACE("insert");
        revisar(false);
    }
    for (const char* columna : {"MQL_CTO_RECEPCIONHASTA", "MQL_CTO_CERRADOENTREGA", "TRA_IDENTIFICACION"})
        EXPECT_TRUE(guardado(columna).isNull()) << columna;

    // Gives the three columns values of their own, as if the contract had been closed and marked
    // elsewhere. The end is taken from contract 2's opening, 1/4/2024, so the statement needs no
    // date literal that both engines would have to read alike.
    admin->execute(std::string("UPDATE MQLCONTRATO SET MQL_CTO_RECEPCIONHASTA = ") +
                   "(SELECT MQL_CTO_FECHAAPERTURA FROM MQLCONTRATO WHERE MQL_CTO_NUMEROCONTRATO = 2), "
                   "MQL_CTO_CERRADOENTREGA = 'N', TRA_IDENTIFICACION = 41 WHERE MQL_CTO_NUMEROCONTRATO = 70");
    // The object still holds 1/9/2024, "S" and 99 for those three columns. The checks after the
    // update find 1/4/2024, "N" and 41 instead, so none of the object's values was written.
    for (const Campo& c : campos) m[c.propiedad] = c.modi;
    empezar();
    ASSERT_TRUE(m.Modi_MQLContrato(m));
    terminar();
    {
        SCOPED_TRACE("update");
        revisar(true);
    }
    EXPECT_EQ(guardado("MQL_CTO_RECEPCIONHASTA").toDate(), db::DateTime::date(2024, 4, 1));
    EXPECT_EQ(guardado("MQL_CTO_CERRADOENTREGA").toText(), "N");
    EXPECT_EQ(guardado("TRA_IDENTIFICACION").toInt32(), 41);

    // The closing writes this contract's end and branch only.
    m["RECEPCIONHASTA"] = Value("20/09/2024");
    // Differs from the 16 of the update, so the branch read afterwards must come from the closing.
    m["TRA_SUCURSAL"] = Value(i16(26));
    empezar();
    ASSERT_TRUE(m.Cierre_MQLContrato(m));
    terminar();
    EXPECT_EQ(guardado("MQL_CTO_RECEPCIONHASTA").toDate(), db::DateTime::date(2024, 9, 20));
    EXPECT_EQ(guardado("TRA_SUCURSAL").toInt32(), 26);
    // Contracts 1 and 3 are still without an end; 2, 4 and 70 have one. A closing that ignored
    // part of the key would lower this count or raise the next one.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM MQLCONTRATO WHERE MQL_CTO_RECEPCIONHASTA IS NULL"), 2);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM MQLCONTRATO WHERE TRA_SUCURSAL = 26"), 1);
}

// The browse: its texts, newest first, and each filter.
TEST_P(ContratosMaquila, TheGridWithItsFilters) {
    CLS_MQLContrato f(s());
    // In the browse the opening date is the lower limit, and the upper limit and the state are
    // plain members. The state "T" lets both open and closed contracts through.
    f["FECHAAPERTURA"] = Value(db::DateTime::date(2024, 1, 1));
    f.FFechaaperturaHasta = db::DateTime::date(2024, 12, 31);
    f.FestadoACT = "T";
    const data::Recordset& rs = f.ADO_SelectGrilla(f);
    ASSERT_TRUE(rs);
    // The order follows the opening date downwards and not the number: May, April, March,
    // February.
    EXPECT_EQ(numeros(rs), (std::vector<std::int32_t>{3, 2, 1, 4}));
    db::RecordSet fila = *rs;
    // The unit is padded to two digits and the number to eight; in the client column below, the
    // account is padded to six.
    EXPECT_EQ(fila["CTO_CONTRATO"].toText(), "01-00000003");
    EXPECT_EQ(fila[2].toText(), "01-004321 - Molinos del Sur");
    EXPECT_EQ(fila[4].toText(), "77-TRIGO (2024)");
    EXPECT_EQ(fila[5].toText(), "HA9-Harina 000");
    // Column 6 is the state: 0 for an open contract such as 3, and 1 for a closed one such as 2,
    // the next row.
    EXPECT_EQ(fila[6].toInt32(), 0);
    fila.moveNext();
    EXPECT_EQ(fila[6].toInt32(), 1);
    fila.moveNext();
    fila.moveNext();
    EXPECT_EQ(fila[6].toInt32(), 0);  // ends on 1/1/1900: shown open

    // Each case changes one condition of a browse that would otherwise list all four contracts, so
    // the rows missing are the work of that filter. The lower date limit is inclusive: from
    // 1/4/2024 contract 2, opened that day, stays. An empty upper date is taken as a real limit
    // and lets nothing through, instead of lifting it.
    struct Caso {
        const char* nombre;
        std::function<void(CLS_MQLContrato&)> filtro;
        std::vector<std::int32_t> numeros;
    } casos[] = {
        {"abiertos", [](CLS_MQLContrato& c) { c.FestadoACT = "A"; }, {3, 1}},
        {"cerrados", [](CLS_MQLContrato& c) { c.FestadoACT = "C"; }, {2, 4}},
        {"sin fecha hasta", [](CLS_MQLContrato& c) { c.FFechaaperturaHasta = kVacia; }, {}},
        {"desde abril",
         [](CLS_MQLContrato& c) { c["FECHAAPERTURA"] = Value(db::DateTime::date(2024, 4, 1)); },
         {3, 2}},
        {"un contrato",
         [](CLS_MQLContrato& c) {
             c["UENCONTRATO"] = Value(i16(1));
             c["NUMEROCONTRATO"] = Value(2);
         },
         {2}},
        {"la uen sola", [](CLS_MQLContrato& c) { c["UENCONTRATO"] = Value(i16(1)); }, {3, 2, 1, 4}},
        {"otra carga", [](CLS_MQLContrato& c) { c["CARGA"] = Value(i16(78)); }, {}},
        {"referencia externa", [](CLS_MQLContrato& c) { c["CONTRATOEXTERNO"] = Value("EXT-4"); }, {4}},
        {"otra cuenta",
         [](CLS_MQLContrato& c) {
             c["CodigoUENCta"] = Value(i16(1));
             c["CodigoMae"] = Value(1);
         },
         {}},
        {"el articulo",
         [](CLS_MQLContrato& c) {
             c["RUBRO"] = Value("HA");
             c["SUBRUBRO"] = Value("HA");
             c["ARTICULO"] = Value(9);
         },
         {3, 2, 1, 4}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        CLS_MQLContrato g(s());
        g["FECHAAPERTURA"] = Value(db::DateTime::date(2024, 1, 1));
        g.FFechaaperturaHasta = db::DateTime::date(2024, 12, 31);
        g.FestadoACT = "T";
        // Applied after the common values, so that a case can replace one of them.
        c.filtro(g);
        EXPECT_EQ(numeros(g.ADO_SelectGrilla(g)), c.numeros);
    }
    // A contract without its account does not appear.
    admin->execute("DELETE FROM MAESTROCUENTAS WHERE MAE_CODIGO = 4321");
    // The same filters listed four contracts before. The browse needs the account's row to build
    // the client column, and drops the contract when there is none.
    EXPECT_TRUE(numeros(f.ADO_SelectGrilla(f)).empty());
    EXPECT_TRUE(ana->host.messages().empty());
}

// The browse's client column of an account of seven digits is null, as the certificates' grid shows
// one; of six digits it is zero-padded.
TEST_P(ContratosMaquila, TheBrowsesClientOfMoreThanSixDigitsIsNull) {
    for (std::int32_t codigo : {1234567, 654321})
        prueba::fila(*admin, "MAESTROCUENTAS",
                     {{"MAE_CODIGOUEN", Value(i16(1))},
                      {"MAE_CODIGO", Value(codigo)},
                      {"MAE_RAZONSOCIAL", Value("Cuenta " + std::to_string(codigo))}});
    // The helper always uses account 4321, so both contracts are created with it and then moved to
    // the new accounts by the updates below.
    contrato(5, db::DateTime::date(2024, 7, 1), Value());
    contrato(6, db::DateTime::date(2024, 8, 1), Value());
    admin->execute("UPDATE MQLCONTRATO SET MQL_CTO_CODIGOMAE = 1234567 WHERE MQL_CTO_NUMEROCONTRATO = 5");
    admin->execute("UPDATE MQLCONTRATO SET MQL_CTO_CODIGOMAE = 654321 WHERE MQL_CTO_NUMEROCONTRATO = 6");
    CLS_MQLContrato f(s());
    // Starting in July leaves out the fixture's contracts, which were opened from February to May.
    f["FECHAAPERTURA"] = Value(db::DateTime::date(2024, 7, 1));
    f.FFechaaperturaHasta = db::DateTime::date(2024, 12, 31);
    f.FestadoACT = "T";
    const data::Recordset& rs = f.ADO_SelectGrilla(f);
    ASSERT_TRUE(rs);
    ASSERT_EQ(numeros(rs), (std::vector<std::int32_t>{6, 5}));
    db::RecordSet fila = *rs;
    EXPECT_EQ(fila[2].toText(), "01-654321 - Cuenta 654321");
    fila.moveNext();
    // Only the client column is lost: the row of account 1234567 is still listed, with its
    // contract number complete.
    EXPECT_TRUE(fila[2].isNull());
    EXPECT_EQ(fila["CTO_CONTRATO"].toText(), "01-00000005");
}

}  // namespace
