// The waybill record: its key and reads, its load's null rules, what its writers send, its delete,
// and the readers of other areas that find a waybill written through it.
#include "accounts/master/LectorCuenta.h"
#include "database/procedures/granos/CatalogosGranos.h"
#include "grain/records/CLS_BusLogic.h"
#include "grain/records/CLS_CartaPorte.h"
#include "grain/services/ServiciosGranos.h"
#include "tests/grain/EmpresaGranos.h"

#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace {

using db::Value;
using grain::CLS_CartaPorte;

// Fixture for tests that fill a waybill, store it and read it back. The helpers share one key:
// cartaPorte sets the same ten values that cargar passes, so a change to one must be made in the
// other. Only the ticket number, direction and operation type can be varied, which is enough to
// store several rows that differ in a single key value.
class CartaPorte : public prueba::EmpresaGranosTest {
  protected:
    // The waybill CP 00001 R 12-345 of the incoming ticket 1-`romaneo`, sequence 1, operation type 1.
    static void cartaPorte(CLS_CartaPorte& c, std::int32_t romaneo = 77, const char* operacion = "E",
                           std::int16_t tipoOperacion = 1) {
        c["TIPOCARTAPORTE"] = Value("CP");
        c["CODIGOCARTAPORTE"] = Value("00001");
        c["LETRACARTAPORTE"] = Value("R");
        c["SUCUCARTAPORTE"] = Value(std::int16_t{12});
        c["NUMECARTAPORTE"] = Value(std::int32_t{345});
        c["Operacion"] = Value(operacion);
        c["TipoOperacion"] = Value(tipoOperacion);
        c["UenRomaneo"] = Value(std::int16_t{1});
        c["NumeroRomaneo"] = Value(romaneo);
        c["Secuencia"] = Value(std::int16_t{1});
        // Day first: this is 7 March 2024, checked later as the date and as the text 20240307 sent
        // to the procedures.
        c["Fecha"] = Value("07/03/2024");
    }
    // Stores the record inside its own empezar/terminar pair, which the writers need to succeed.
    // It returns void because ASSERT_TRUE leaves the function with a plain return.
    void grabar(CLS_CartaPorte& c) {
        empezar();
        ASSERT_TRUE(c.Alta_CartaPorte(c));
        terminar();
    }
    // Reads by the full key in the order type, code, letter, branch, number, direction, operation
    // type, ticket unit, ticket number, sequence. It returns the result instead of asserting it,
    // since some tests expect false or an exception.
    bool cargar(CLS_CartaPorte& c, std::int32_t romaneo = 77) {
        return c.Get_CartaPorte("CP", "00001", "R", 12, 345, "E", 1, 1, romaneo, 1);
    }
    // Reads the stored column directly, past the record's conversions and null rules. The filter
    // is the ticket number alone, so a test using it must keep a single row for ticket 77.
    Value columna(const std::string& col) {
        return admin->scalar("SELECT " + col + " FROM CARTAPORTE WHERE POR_NUMEROROMANEO = 77");
    }
};
ORV_ON_BOTH_ENGINES(CartaPorte);

TEST_P(CartaPorte, ThePropertiesConvertAsTheirTypes) {
    CLS_CartaPorte c(s());
    // A new object: empty texts, zeros, the zero date, an empty (not null) quota date, no record set.
    EXPECT_EQ(c["RAZONSOCIALCARGADOR"], Value(""));
    EXPECT_EQ(c["NUMECARTAPORTE"], Value(std::int32_t{0}));
    // The zero date is 30 December 1899, day zero of OLE Automation dates; a member holding only a
    // time keeps that day.
    EXPECT_EQ(c["HORAARRIBO"].valor().toDate(), (db::DateTime{1899, 12, 30, 0, 0, 0}));
    EXPECT_EQ(c["FECHACUPO"], Value(""));
    EXPECT_FALSE(c.CartaPorte_RS().has_value());

    // The broker's and the quota account's codes are 16-bit, the other accounts' 32-bit.
    EXPECT_THROW(c["CODIGOCORREDOR"] = Value(std::int32_t{40000}), db::ConversionError);
    // 40000 is above 32767, the largest 16-bit value, so the assignment throws instead of
    // wrapping; the same number fits the 32-bit code below.
    EXPECT_THROW(c["CODIGOCUENTACUPO"] = Value(std::int32_t{40000}), db::ConversionError);
    c["CODIGOCARGADOR"] = Value(std::int32_t{40000});
    EXPECT_EQ(c["CODIGOCARGADOR"], Value(std::int32_t{40000}));
    // Halves round to the even neighbour: 2.5 gives 2 and 3.5 gives 4. Both cases are needed,
    // since rounding up would give 3 and 4, and truncating 2 and 3.
    c["Secuencia"] = Value(2.5);
    EXPECT_EQ(c["Secuencia"], Value(std::int16_t{2}));
    c["Secuencia"] = Value(3.5);
    EXPECT_EQ(c["Secuencia"], Value(std::int16_t{4}));
    // Conversion goes both ways: a numeric text becomes the number here, and a number given to a
    // text property becomes its digits below.
    c["NUMECARTAPORTE"] = Value("123");
    EXPECT_EQ(c["NUMECARTAPORTE"], Value(std::int32_t{123}));
    c["CUITCARGADOR"] = Value(std::int32_t{5});
    EXPECT_EQ(c["CUITCARGADOR"], Value("5"));
    // Only the quota date takes a null, and holds a text as given.
    c["FECHACUPO"] = Value();
    EXPECT_TRUE(c["FECHACUPO"].valor().isNull());
    c["FECHACUPO"] = Value("15/04/2024");
    EXPECT_EQ(c["FECHACUPO"], Value("15/04/2024"));
    // A quota date outside the company's range is refused where it is given; the member keeps its date.
    try {
        // A try block instead of EXPECT_THROW because the message itself is checked: it must name
        // the property and the permitted range. ADD_FAILURE catches the case where nothing is
        // thrown.
        c["FECHACUPO"] = Value("31/12/9999");
        ADD_FAILURE() << "taken";
    } catch (const db::ValueRefused& e) {
        EXPECT_STREQ(e.what(), "Valor inválido en FECHACUPO: fecha fuera del rango 01/01/1900 a 31/12/2100.");
    }
    EXPECT_EQ(c["FECHACUPO"], Value("15/04/2024"));
    // One date, one number and one text property, to show that the refusal of nulls does not
    // depend on the type.
    for (const char* p : {"Fecha", "NUMECARTAPORTE", "CAU"}) {
        SCOPED_TRACE(p);
        EXPECT_THROW(c[p] = Value(), db::ConversionError);
    }
    // Still the 123 assigned earlier: a refused null leaves the previous value in place.
    EXPECT_EQ(c["NUMECARTAPORTE"], Value(std::int32_t{123}));
}

// All ten values find the row; the read by number gives every row of the number and direction.
TEST_P(CartaPorte, TheKeyIsTheTenValuesAndTheNumberGivesAllItsRows) {
    // The first row is the base; each of the others differs from it in one key value: ticket,
    // operation type or direction. All four inserts must succeed, so each of these values has to
    // count in the key.
    for (auto [romaneo, operacion, tipo] :
         {std::tuple{77, "E", 1}, {78, "E", 1}, {77, "E", 2}, {77, "S", 1}}) {
        CLS_CartaPorte c(s());
        cartaPorte(c, romaneo, operacion, static_cast<std::int16_t>(tipo));
        // The carrier's name labels the row with its varied values, for example "Fila 77E1" for
        // ticket 77, direction E, type 1, so a read shows which row it found.
        c["RAZONSOCIALTRANSPORTISTA"] =
            Value("Fila " + std::to_string(romaneo) + operacion + std::to_string(tipo));
        grabar(c);
    }
    CLS_CartaPorte c(s());
    ASSERT_TRUE(cargar(c));
    EXPECT_EQ(c["RAZONSOCIALTRANSPORTISTA"], Value("Fila 77E1"));
    // One record out of the four that share the waybill number: the other key values took part in
    // the search.
    EXPECT_EQ(c.CartaPorte_RS()->recordCount(), 1);

    // A lookup that differs from the stored base row in one key value, with que as its label in a
    // failure message.
    struct Caso {
        const char* que;
        const char* tipo;
        std::int16_t sucursal;
        const char* operacion;
        std::int16_t tipoOperacion;
        std::int32_t romaneo;
        std::int16_t secuencia;
    };
    // The changed values avoid the other stored rows: ticket 79 because 78 exists, operation type
    // 3 because 2 exists, direction X because S exists. Using one of those would find a row and
    // make the case fail.
    for (const Caso& k :
         {Caso{"otro tipo", "CQ", 12, "E", 1, 77, 1}, Caso{"otra sucursal", "CP", 13, "E", 1, 77, 1},
          Caso{"otra operación", "CP", 12, "X", 1, 77, 1},
          Caso{"otro tipo de operación", "CP", 12, "E", 3, 77, 1},
          Caso{"otro romaneo", "CP", 12, "E", 1, 79, 1}, Caso{"otra secuencia", "CP", 12, "E", 1, 77, 2}}) {
        SCOPED_TRACE(k.que);
        // A new object for each case, so a zero number afterwards means that the failed read
        // assigned nothing.
        CLS_CartaPorte otro(s());
        EXPECT_FALSE(otro.Get_CartaPorte(k.tipo, "00001", "R", k.sucursal, 345, k.operacion, k.tipoOperacion,
                                         1, k.romaneo, k.secuencia));
        // Nothing shown, the properties untouched, the empty record set kept.
        EXPECT_EQ(otro["NUMECARTAPORTE"], Value(std::int32_t{0}));
        // A read that finds nothing still leaves a record set, open and at its end, unlike a new
        // object, which has none.
        ASSERT_TRUE(otro.CartaPorte_RS().has_value());
        EXPECT_TRUE(otro.CartaPorte_RS()->eof());
    }
    data::Recordset rs;
    // This variant fills the caller's record set and leaves the object alone; with no row for
    // ticket 79 it returns false and an empty set.
    EXPECT_FALSE(c.Get_CartaPorte_Local(rs, "CP", "00001", "R", 12, 345, "E", 1, 1, 79, 1));
    ASSERT_TRUE(rs.has_value());
    EXPECT_TRUE(rs->eof());

    // Every row of the number and direction, whatever its operation type and ticket; none is no error.
    ASSERT_TRUE(c.Gets_CPXOperacionNumero(rs, "CP", "00001", "R", 12, 345, "E"));
    // Three rows go in direction E: 77 with type 1, 78 with type 1 and 77 with type 2. The fourth
    // row is the only one in direction S.
    EXPECT_EQ(rs->recordCount(), 3);
    ASSERT_TRUE(c.Gets_CPXOperacionNumero(rs, "CP", "00001", "R", 12, 345, "S"));
    EXPECT_EQ(rs->recordCount(), 1);
    ASSERT_TRUE(c.Gets_CPXOperacionNumero(rs, "CP", "00001", "R", 12, 346, "E"));
    EXPECT_TRUE(rs->eof());
    // The reads into rs have not disturbed the waybill loaded in c.
    EXPECT_EQ(c["RAZONSOCIALTRANSPORTISTA"], Value("Fila 77E1"));
    // Not finding a row shows no message box; boxes are kept for reads that fail, as below.
    EXPECT_TRUE(ana->host.messages().empty());

    // A read that fails: its box, false, the caller's set and the object's as they were.
    admin->execute("ALTER TABLE CARTAPORTE RENAME TO CARTAPORTE_APARTE");
    // Each expected box must be queued before the call that shows it.
    ana->host.expectMessage(ui::MsgIcon::Critical, "No se Puede Obtener el Conjunto de Resultado",
                            ui::MsgResult::OK, "Advertencia");
    EXPECT_FALSE(c.Gets_CPXOperacionNumero(rs, "CP", "00001", "R", 12, 345, "E"));
    EXPECT_TRUE(rs->eof());
    ana->host.expectMessage(ui::MsgIcon::Critical, "No se Puede Leer el Registro de CartaPorte Seleccionado",
                            ui::MsgResult::OK, "Advertencia");
    EXPECT_FALSE(cargar(c));
    // The one-record set from the successful load at the start is kept, because a failed read does
    // not replace it.
    EXPECT_EQ(c.CartaPorte_RS()->recordCount(), 1);
    // Undoes the rename that made the reads fail, so the table has its own name again when the
    // test ends.
    admin->execute("ALTER TABLE CARTAPORTE_APARTE RENAME TO CARTAPORTE");
}

TEST_P(CartaPorte, NullsAreLoadedByTheirRule) {
    {
        CLS_CartaPorte c(s());
        cartaPorte(c);
        // Values that differ from a new object's, so that the later null rules have something
        // visible to replace.
        c["CAU"] = Value("12345678901234");
        c["ARANCEL"] = Value(3.25);
        c["CTGFLETECORTO"] = Value("SI");
        c["TARIFAREFERENCIA"] = Value(9.5);
        c["ESTABLECIMIENTODESTINO"] = Value(std::int32_t{44});
        grabar(c);
    }
    struct Caso {
        const char* columna;
        const char* propiedad;
        Value valor;
    };
    // Null column, property and value expected after loading. The rules differ among dates: a null
    // expiry date loads as 1 January 1980, a null loading time as the zero date, and a null quota
    // date as the text of 1 January 1980.
    const std::vector<Caso> casos{
        {"POR_FECHAVENCIMIENTO", "FECHAVENCIMIENTO", Value(db::DateTime::date(1980, 1, 1))},
        {"POR_HORAFINCARGA", "HORAFINCARGA", Value(db::DateTime{1899, 12, 30, 0, 0, 0})},
        {"POR_CAU", "CAU", Value("")},
        {"POR_ARANCEL", "ARANCEL", Value(0.0)},
        {"POR_FECHACUPO", "FECHACUPO", Value("01/01/1980")},
        // Under the "kept" rule a reused object shows the new object's value, not the last waybill's.
        {"POR_CTGFLETECORTO", "CTGFLETECORTO", Value("")},
        {"POR_TARIFAREFERENCIA", "TARIFAREFERENCIA", Value(0.0)},
        {"POR_ESTABLECIMIENTODESTINO", "ESTABLECIMIENTODESTINO", Value(std::int32_t{0})},
    };
    // Loaded once with real values and then again after the columns are nulled; a fresh object
    // could not show whether old values leak into the next load.
    CLS_CartaPorte reusado(s());
    ASSERT_TRUE(cargar(reusado));
    EXPECT_EQ(reusado["CTGFLETECORTO"], Value("SI"));
    // No WHERE is needed: the table holds just the row stored above.
    for (const Caso& k : casos) admin->execute(std::string("UPDATE CARTAPORTE SET ") + k.columna + " = NULL");
    ASSERT_TRUE(cargar(reusado));
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.columna);
        EXPECT_EQ(reusado[k.propiedad], k.valor);
    }

    // The loaded quota text goes back as its date; a null one as a null.
    empezar();
    // The object is its own argument: the writers take their values from the parameter.
    ASSERT_TRUE(reusado.Modi_CartaPorte(reusado));
    terminar();
    // A load followed by a save does not restore the null: the column was null, loaded as
    // 01/01/1980, and is now stored as 19800101. Only an explicit null in the property, as below,
    // writes a null.
    EXPECT_EQ(columna("POR_FECHACUPO").toText(), "19800101");
    reusado["FECHACUPO"] = Value();
    empezar();
    ASSERT_TRUE(reusado.Modi_CartaPorteXRomaneo(reusado));
    terminar();
    EXPECT_TRUE(columna("POR_FECHACUPO").isNull());

    // A null where the record has no rule raises and leaves the object as it was.
    admin->execute("UPDATE CARTAPORTE SET POR_FECHA = NULL, POR_CAU = 'otro'");
    // The row now has a null date and a changed CAU. Had the load assigned properties one by one
    // before reaching the null, CAU could already read 'otro'; the checks below require that
    // nothing was assigned.
    EXPECT_THROW(cargar(reusado), db::ConversionError);
    EXPECT_EQ(reusado["CAU"], Value(""));
    EXPECT_EQ(reusado["Fecha"].valor().toDate(), db::DateTime::date(2024, 3, 7));
}

// The writers' parameters as a stand-in catalogue receives them.
struct Espia {
    // Copies each real procedure, so names and parameter lists stay the same, and replaces only
    // the body with one that records the arguments. The bodies hold a pointer to this object, so
    // it must stay where it is and outlive every call made through its catalogue.
    Espia() {
        for (const char* n :
             {"Alta_CartaPorte", "Modi_CartaPorte", "Modi_CartaPorteXRomaneo", "Baja_CartaPorte"}) {
            db::Procedure p = db::Catalogue::global().require(n);
            p.body = [this, n](db::ProcedureCall& c) {
                argumentos[n] = c.arguments();
                // A return value of -1, so the test can show that the delete's result does not
                // depend on it.
                if (std::string(n) == "Baja_CartaPorte") c.setOutput("RETORNO", Value(std::int32_t{-1}));
            };
            catalogo.add(std::move(p));
        }
    }
    db::Catalogue catalogo;
    // Arguments of the last call by procedure name, in parameter order; a second call to the same
    // procedure overwrites the first.
    std::map<std::string, std::vector<Value>> argumentos;
};

// Parameter names from the real catalogue in declared order, so position i here names argument i
// recorded by Espia.
std::vector<std::string> nombres(const char* procedimiento) {
    std::vector<std::string> r;
    for (const db::Parameter& p : db::Catalogue::global().require(procedimiento).parameters)
        r.push_back(p.name);
    return r;
}

TEST_P(CartaPorte, TheWritersCutTheirTextsAndTheUpdatesDoNotSendTheIdentification) {
    CLS_CartaPorte c(s());
    cartaPorte(c);
    c["FECHACUPO"] = Value();
    c["TRA_IDENTIFICACION"] = Value(std::int32_t{999});
    // Length given to the property, then the length expected to reach the insert and the updates.
    // A carrier's name of 40 arrives as 30 in the insert and whole in the updates.
    struct Texto {
        const char* propiedad;
        std::size_t largo, alta, modi;
    };
    const std::vector<Texto> textos{
        {"RAZONSOCIALTRANSPORTISTA", 40, 30, 40},  // the column is wider: the record's width
        {"NOMBRECONDUCTOR", 35, 30, 35},
        {"NUMEROCUPO", 60, 50, 50},
        {"MATRICULAENTREGADOR", 35, 30, 30},
        {"DOMICILIODESTINATARIOCAMBIODESTINO", 30, 11, 11},
        {"LOCALIDADDESTINATARIOCAMBIODESTINO", 30, 11, 11},
    };
    for (const Texto& t : textos) c[t.propiedad] = Value(std::string(t.largo, 'x'));

    Espia espia;
    // From here the writers reach the spy and no row is touched, so the updates succeed for a
    // waybill that was never stored. The pointer must go back to the global catalogue before a
    // real write and before espia is destroyed.
    s().Catalogo = &espia.catalogo;
    empezar();
    ASSERT_TRUE(c.Alta_CartaPorte(c));
    ASSERT_TRUE(c.Modi_CartaPorte(c));
    ASSERT_TRUE(c.Modi_CartaPorteXRomaneo(c));
    terminar();
    const std::vector<Value>& alta = espia.argumentos["Alta_CartaPorte"];
    const std::vector<Value>& modi = espia.argumentos["Modi_CartaPorte"];
    ASSERT_EQ(alta.size(), 264u);
    // One fewer than the insert: the updates have no IDENTIFICACION parameter.
    ASSERT_EQ(modi.size(), 263u);
    EXPECT_EQ(espia.argumentos["Modi_CartaPorteXRomaneo"], modi);
    EXPECT_EQ(nombres("Modi_CartaPorteXRomaneo"), nombres("Modi_CartaPorte"));
    const std::vector<std::string> altaNombres = nombres("Alta_CartaPorte");
    const std::vector<std::string> modiNombres = nombres("Modi_CartaPorte");
    // Positions count from 0. Without IDENTIFICACION at 262, a later parameter moves up one place,
    // so SUCURSAL is the last of the update's 263.
    EXPECT_EQ(altaNombres[82], "ENTRADASALIDA");
    EXPECT_EQ(altaNombres[261], "OPERACION");
    EXPECT_EQ(altaNombres[262], "IDENTIFICACION");
    EXPECT_EQ(modiNombres[262], "SUCURSAL");
    EXPECT_EQ(std::count(modiNombres.begin(), modiNombres.end(), "IDENTIFICACION"), 0);
    EXPECT_EQ(alta[262], Value(std::int32_t{999}));
    // Indice gives a property's position, used here directly as the argument's position in both
    // lists. This holds only while the order of the properties matches that of the parameters.
    const std::size_t cupo = c.Indice("FECHACUPO");
    EXPECT_TRUE(alta[cupo].isNull());
    EXPECT_TRUE(modi[cupo].isNull());
    // Dates and times go as their texts of 8.
    EXPECT_EQ(alta[c.Indice("Fecha")], Value("20240307"));
    // The arrival time was never set, so the zero date goes out as midnight.
    EXPECT_EQ(alta[c.Indice("HORAARRIBO")], Value("00:00:00"));
    for (const Texto& t : textos) {
        SCOPED_TRACE(t.propiedad);
        EXPECT_EQ(alta[c.Indice(t.propiedad)].text().size(), t.alta);
        EXPECT_EQ(modi[c.Indice(t.propiedad)].text().size(), t.modi);
    }

    // The delete of another object's key, true whatever RETORNO holds.
    CLS_CartaPorte otra(s());
    cartaPorte(otra, 78);
    empezar();
    ASSERT_TRUE(c.Baja_CartaPorte(otra));
    terminar();
    const std::vector<Value>& baja = espia.argumentos["Baja_CartaPorte"];
    ASSERT_EQ(baja.size(), 12u);
    // Ticket 78 belongs to otra, while c holds 77: the key comes from the argument and not from
    // the object the method is called on.
    EXPECT_EQ(baja[8], Value(std::int32_t{78}));
    EXPECT_EQ(nombres("Baja_CartaPorte")[5], "ENTRADASALIDA");
    EXPECT_EQ(nombres("Baja_CartaPorte")[10], "SUCURSAL");

    // On the table: a carrier's name of 40 stored as its first 30.
    s().Catalogo = &db::Catalogue::global();
    grabar(c);
    EXPECT_EQ(columna("POR_RAZONSOCIALTRANSPORTISTA"), Value(std::string(30, 'x')));
}

TEST_P(CartaPorte, TheDeleteRemovesTheArgumentsRowAndTheErrorsNameTheirFunction) {
    for (std::int32_t romaneo : {77, 78}) {
        CLS_CartaPorte c(s());
        cartaPorte(c, romaneo);
        grabar(c);
    }
    CLS_CartaPorte uno(s()), otro(s());
    cartaPorte(uno);
    cartaPorte(otro, 78);
    empezar();
    // Called on the waybill of ticket 77 with that of 78 as argument; the counts below check that
    // 78 went and 77 stayed.
    ASSERT_TRUE(uno.Baja_CartaPorte(otro));
    ASSERT_TRUE(uno.Baja_CartaPorte(otro));  // no row left: no error
    terminar();
    EXPECT_EQ(admin->scalar("SELECT COUNT(*) FROM CARTAPORTE WHERE POR_NUMEROROMANEO = 78").toInt32(), 0);
    EXPECT_EQ(admin->scalar("SELECT COUNT(*) FROM CARTAPORTE WHERE POR_NUMEROROMANEO = 77").toInt32(), 1);

    // An update of a key not stored, and every writer with the business connection closed.
    otro["KILOSNETOSALIDA"] = Value(std::int32_t{100});
    empezar();
    ana->host.expectMessage("Error al Intentar Modificar CartaPorte - \rFunción Modi_CartaPorte\rError Nº: ",
                            ui::MsgResult::OK, "Atención");
    // The row of ticket 78 was deleted above. Unlike the delete, an update that finds no row is an
    // error, with a box and false.
    EXPECT_FALSE(uno.Modi_CartaPorte(otro));
    terminar();
    struct Caso {
        // The four writers share this signature, so one loop can call each through a member
        // pointer.
        bool (CLS_CartaPorte::*escritura)(const CLS_CartaPorte&);
        const char* texto;
    };
    for (const Caso& k :
         {Caso{&CLS_CartaPorte::Alta_CartaPorte,
               "Error al Intentar Alta CartaPorte - \rFunción "
               "Alta_CartaPorte\rError Nº: "},
          Caso{&CLS_CartaPorte::Modi_CartaPorte,
               "Error al Intentar Modificar CartaPorte - \rFunción Modi_CartaPorte\rError Nº: "},
          Caso{&CLS_CartaPorte::Modi_CartaPorteXRomaneo,
               "Error al Intentar Modificar CartaPorte - \rFunción Modi_CartaPorteXRomaneo\rError "
               "Nº: "},
          Caso{&CLS_CartaPorte::Baja_CartaPorte,
               "Error al Intentar Borrar CartaPorte - \rFunción Baja_CartaPorte\rError Nº: "}}) {
        ana->host.expectMessage(k.texto, ui::MsgResult::OK, "Atención");
        // Called without empezar, so the business connection is closed. The first parentheses are
        // required, because a call binds more tightly than the .* operator.
        EXPECT_FALSE((uno.*k.escritura)(uno));
    }
    // All five queued boxes, one for the missing row and four for the closed connection, were
    // shown.
    EXPECT_EQ(ana->host.pendingAnswers(), 0u);
    // The row of ticket 77 survives, so neither the failed delete nor the failed insert changed
    // the table.
    EXPECT_EQ(admin->scalar("SELECT COUNT(*) FROM CARTAPORTE").toInt32(), 1);
}

// A waybill written through the record, as the producer movements, the account master's usage check,
// the official numbers and the grain library read it.
TEST_P(CartaPorte, TheReadersOfOtherAreasReadTheStoredWaybill) {
    prueba::uen(*admin, 1, "CASA CENTRAL");
    prueba::cuenta(*admin, 1, 100, "20-12345678-9");
    admin->execute("INSERT INTO CARGAS (CAR_CODIGO, CAR_DESCRIPCION, CAR_CODIGODGI) VALUES (1, 'SOJA', 23)");
    // The ticket carries the key 1-77-1 and the same five waybill values that cartaPorte sets, so
    // the ticket and the waybill refer to each other.
    prueba::fila(*admin, "ROMANEOSENTRADA",
                 {{"ROE_UENROMANEO", Value(std::int16_t{1})},
                  {"ROE_NUMEROROMANEO", Value(std::int32_t{77})},
                  {"ROE_SECUENCIA", Value(std::int16_t{1})},
                  {"ROE_FECHA", Value(db::DateTime::date(2024, 3, 7))},
                  {"ROE_UENPRODUCTOR", Value(std::int16_t{1})},
                  {"ROE_CODIGOPRODUCTOR", Value(std::int32_t{100})},
                  {"ROE_UENRECIBE", Value(std::int16_t{1})},
                  {"ROE_CODIGORECIBE", Value(std::int32_t{0})},
                  {"ROE_CARGA", Value(std::int16_t{1})},
                  {"ROE_CAMPANIA", Value(std::int16_t{2024})},
                  {"ROE_ESTADO", Value("R")},
                  {"ROE_TIPOENTRADA", Value(std::int16_t{1})},
                  {"ROE_UENPLANTA", Value(std::int16_t{1})},
                  {"ROE_KILOSBRUTOORIGEN", Value(std::int32_t{30500})},
                  {"ROE_KILOSNETOORIGEN", Value(std::int32_t{29800})},
                  {"ROE_TIPOCARTAPORTE", Value("CP")},
                  {"ROE_CODIGOCARTAPORTE", Value("00001")},
                  {"ROE_LETRACARTAPORTE", Value("R")},
                  {"ROE_SUCUCARTAPORTE", Value(std::int16_t{12})},
                  {"ROE_NUMECARTAPORTE", Value(std::int32_t{345})}});
    // Used twice, to fill the waybill and to compare it after loading, so each value must have the
    // type the property returns.
    const std::vector<std::pair<const char*, Value>> propiedades{
        {"CARGA", Value(std::int16_t{1})},
        {"CUITCARGADOR", Value("20123456789")},
        {"RAZONSOCIALCARGADOR", Value("Agropecuaria Los Aromos")},
        {"CUITTransportista", Value("30876543210")},
        {"PATENTECHASIS", Value("AB123CD")},
        {"PATENTEACOPLADO", Value("AC456EF")},
        {"PROCEDENCIA", Value(std::int16_t{1})},
        {"LOCALIDADPROCEDENCIA", Value("Pergamino")},
        {"PROCEDENCIACALLE", Value("Ruta 8")},
        {"PROCEDENCIANUMEROPUERTA", Value(std::int16_t{230})},
        {"LUGARENTREGA", Value(std::int16_t{2})},
        {"DESTINOCALLE", Value("Av. del Puerto")},
        {"DESTINONUMEROPUERTA", Value(std::int16_t{1500})},
        {"DESTINOLOCALIDAD", Value("Rosario")},
        {"UENDESTINATARIO", Value(std::int16_t{12})},
        {"CODIGODESTINATARIO", Value(std::int32_t{7})},
        {"RAZONSOCIALDESTINATARIO", Value("Exportadora del Sur")},
        {"CUITDESTINATARIO", Value("30112223334")},
        {"SITUACIONIVADESTINATARIO", Value("Responsable Inscripto")},
        {"KILOSNETOSALIDA", Value(std::int32_t{0})},
        {"KILOSESTIMADOS", Value(std::int32_t{29000})},
    };
    {
        CLS_CartaPorte c(s());
        cartaPorte(c);
        for (const auto& [p, v] : propiedades) c[p] = v;
        // The carrier and the freight rate stay out of the list because they are checked through
        // the producer's deliveries below.
        c["UENTRANSPORTISTA"] = Value(std::int16_t{3});
        c["CODIGOTRANSPORTISTA"] = Value(std::int32_t{45});
        c["RAZONSOCIALTRANSPORTISTA"] = Value("Transportes Sur");
        c["TARIFAFLETE"] = Value(12.5);
        grabar(c);
    }
    CLS_CartaPorte leido(s());
    ASSERT_TRUE(cargar(leido));
    EXPECT_EQ(leido["Fecha"].valor().toDate(), db::DateTime::date(2024, 3, 7));
    for (const auto& [p, v] : propiedades) {
        SCOPED_TRACE(p);
        EXPECT_EQ(leido[p], v);
    }

    db::RecordSet rs;
    // Account 1-100, load 1 and campaign 2024 are those of the ticket row inserted above.
    ASSERT_TRUE(business::CLS_BusLogic(s()).Get_KilosEntregados(rs, 1, 100, 1, 2024, 1));
    ASSERT_EQ(rs.recordCount(), 1);
    // The reader builds this text from three waybill columns, padding the unit to two digits and
    // the code to six: 3 and 45 become 03-000045.
    EXPECT_EQ(rs["TRANSPORTISTA"].toText(), "(03-000045)-Transportes Sur");
    EXPECT_DOUBLE_EQ(rs["POR_TARIFAFLETE"].toDouble(), 12.5);

    ana->host.expectMessage(ui::MsgIcon::Exclamation, "La cuenta figura en registros de cartas de porte",
                            ui::MsgResult::OK, "IMPOSIBLE ELIMINAR");
    // Account 12-7 appears here only as the waybill's addressee. That is enough for the check to
    // show its box and return true, meaning in use.
    EXPECT_TRUE(accounts::VerificarCuentaEnUso(s(), 12, 7));

    std::int32_t sucursal = 12, numero = 345;
    // Branch 12 and number 345 are the stored waybill's; the next number, 346, must come back as
    // not existing.
    EXPECT_TRUE(grain::ExisteNumeroOficial(s(), "", "P", sucursal, numero));
    numero = 346;
    EXPECT_FALSE(grain::ExisteNumeroOficial(s(), "", "P", sucursal, numero));
}

}  // namespace
