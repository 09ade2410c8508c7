// The load remittance, the weigh tickets' analyses, the chamber's imported results and the AFIP
// certification holders.
#include "database/procedures/granos/CatalogosGranos.h"
#include "grain/records/CLS_AnalisisCamaraBB.h"
#include "grain/records/CLS_AnalisisRomaneos.h"
#include "grain/records/CLS_AplicacionCbantes.h"
#include "grain/records/CLS_BusLogic.h"
#include "grain/records/CLS_C1116RT.h"
#include "grain/records/CLS_MQLContrato.h"
#include "grain/records/CLS_RemitosCarga.h"
#include "grain/records/CLS_RomaneosEntrada.h"
#include "grain/records/CLS_RomaneosSalida.h"
#include "grain/records/CLS_SaldosCereal.h"
#include "grain/records/CLS_WSCG_CTG.h"
#include "grain/records/CLS_WSCG_DetMtraAn.h"
#include "tests/grain/EmpresaGranos.h"
#include "tests/grain/ProcedimientosEscuchados.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using grain::CLS_AnalisisCamaraBB;
using grain::CLS_AnalisisRomaneos;
using grain::CLS_RemitosCarga;

// These holders take values of different types and give back their text. A number keeps neither
// padding nor a forced decimal part: 2.5 becomes "2.5" and the 16-bit -3 becomes "-3".
TEST(Certificacion, TheDataAreKeptAsText) {
    grain::CLS_WSCG_CTG ctg;
    // The fields are separate members with no way to iterate them, so the test walks a list of
    // their addresses. A new field must be added here by hand.
    for (const grain::PropiedadTexto* p :
         {&ctg.NroCtg, &ctg.NroCartaPorte, &ctg.PesoNetoConfirmadoDefinitivo, &ctg.PorcentajeSecadoHumedad,
          &ctg.ImporteSecado, &ctg.PesoNetoMermaSecado, &ctg.TARIFASECADO, &ctg.ImporteZarandeo,
          &ctg.PesoNetoMermaZarandeo, &ctg.TARIFAZARANDEO})
        EXPECT_EQ(p->texto(), "");
    grain::CLS_WSCG_DetMtraAn det;
    for (const grain::PropiedadTexto* p :
         {&det.DescripcionRubro, &det.TipoRubro, &det.Porcentaje, &det.valor})
        EXPECT_EQ(p->texto(), "");

    ctg.NroCtg = db::Value(std::int32_t{10123456});
    ctg.PorcentajeSecadoHumedad = db::Value(2.5);
    det.valor = db::Value(std::int16_t{-3});
    det.DescripcionRubro = db::Value("Humedad");
    // The conversion to a string reference must give the same text as texto(), since callers may
    // use either.
    EXPECT_EQ(static_cast<const std::string&>(ctg.NroCtg), "10123456");
    EXPECT_EQ(ctg.PorcentajeSecadoHumedad.texto(), "2.5");
    EXPECT_EQ(det.valor.texto(), "-3");
    EXPECT_EQ(det.DescripcionRubro.texto(), "Humedad");
    // A null does not convert: the text stays.
    EXPECT_THROW(ctg.NroCtg = db::Value(), db::ConversionError);
    // The conversion raises before the assignment happens, so the earlier number survives.
    EXPECT_EQ(ctg.NroCtg.texto(), "10123456");
}

class RegistrosGranos : public prueba::EmpresaGranosTest {
  protected:
    // Reads one value with no condition on the rows, so the table asked must hold a single row for
    // the answer to mean anything.
    std::string texto(const std::string& sql) { return admin->scalar(sql).toText(); }
};
ORV_ON_BOTH_ENGINES(RegistrosGranos);

// The remittance's texts outside the key: the insert writes `ancho + 5` of its lower-case letter and
// the update as many of its upper-case one; a text the writers cut keeps its first `ancho`, the others
// are given at their width.
struct TextoRemito {
    const char* propiedad;
    const char* columna;
    // Width of the column, and so the length expected once stored.
    int ancho;
    char letra;
    // True when the writers cut the text. The two CUIT fields and the state are false and are sent
    // at exact width, because these tests claim nothing about longer ones.
    bool corta;
};
// Each row has its own letter, from a to s, so a value stored in a neighbour's column or read into
// a neighbour's property is visible even where the widths are equal.
const std::vector<TextoRemito> kTextosRemito = {
    {"PRODUCTORRAZONSOCIAL", "RCC_PRODUCTORRAZONSOCIAL", 30, 'a', true},
    {"PRODUCTORCUIT", "RCC_PRODUCTORCUIT", 13, 'b', false},
    {"PRODUCTORDOMICILIO", "RCC_PRODUCTORDOMICILIO", 30, 'c', true},
    {"PRODUCTORLOCALIDAD", "RCC_PRODUCTORLOCALIDAD", 30, 'd', true},
    {"DISTANTELUGAR", "RCC_DISTANTELUGAR", 30, 'e', true},
    {"origen", "RCC_ORIGEN", 30, 'f', true},
    {"DESTINO", "RCC_DESTINO", 30, 'g', true},
    {"Cantidad", "RCC_CANTIDAD", 30, 'h', true},
    {"CONDUCTORNOMBRE", "RCC_CONDUCTORNOMBRE", 30, 'i', true},
    {"DOMINIOCHASIS", "RCC_DOMINIOCHASIS", 20, 'j', true},
    {"DOMINIOACOPLADO", "RCC_DOMINIOACOPLADO", 20, 'k', true},
    {"TRANSPORTENOMBRE", "RCC_TRANSPORTENOMBRE", 30, 'l', true},
    {"TRANSPORTECUIT", "RCC_TRANSPORTECUIT", 13, 'm', false},
    {"TRANSPORTEDOMICILIO", "RCC_TRANSPORTEDOMICILIO", 30, 'n', true},
    {"TRANSPORTELOCALIDAD", "RCC_TRANSPORTELOCALIDAD", 30, 'o', true},
    {"OBSERVACIONES", "RCC_OBSERVACIONES", 80, 'p', true},
    {"OBSERVACIONES2", "RCC_OBSERVACIONES2", 80, 'q', true},
    {"OBSERVACIONES3", "RCC_OBSERVACIONES3", 80, 'r', true},
    {"ESTADO", "RCC_ESTADO", 1, 's', false},
};
// Builds both what is sent and what must be found. For origen the insert sends 30 f and "-cola",
// 35 characters, and the column must hold the 30 f; the update does the same with F.
std::string textoRemito(const TextoRemito& t, bool modi, bool guardado) {
    // The shift to upper case works only because every letter in the table is a lower-case one.
    const char letra = modi ? static_cast<char>(t.letra - 'a' + 'A') : t.letra;
    // The tail shows a cut that kept the end instead of the start.
    return std::string(static_cast<std::size_t>(t.ancho), letra) + (t.corta && !guardado ? "-cola" : "");
}
// Its numbers outside the key, each its own, as the insert and the update send them.
struct NumeroRemito {
    const char* propiedad;
    const char* columna;
    std::int32_t alta;
    std::int32_t modi;
    // True for fields sent as 16-bit integers; the others go as 32-bit.
    bool corto;
};
// No two fields share an insert value except ROMANEOUEN's neighbours by chance of type, so a
// crossed pair shows up. BRUTO, at 40000, does not fit in 16 bits and would be damaged by a
// narrower field.
const std::vector<NumeroRemito> kNumerosRemito = {
    {"REMITOCODIGOUEN", "RCC_REMITOCODIGOUEN", 1, 21, true},
    {"REMITOCODIGOMAE", "RCC_REMITOCODIGOMAE", 1001, 2001, false},
    {"CARGA", "RCC_CARGA", 3, 23, true},
    {"Campania", "RCC_CAMPANIA", 2021, 2022, true},
    {"ROMANEOUEN", "RCC_ROMANEOUEN", 4, 24, true},
    {"ROMANEONUMERO", "RCC_ROMANEONUMERO", 5005, 6006, false},
    {"DISTANTE", "RCC_DISTANTE", 6, 26, true},
    {"CODIGOLUGAR", "RCC_CODIGOLUGAR", 7, 27, true},
    {"CODIGOORIGEN", "RCC_CODIGOORIGEN", 8, 28, true},
    {"CODIGODESTINO", "RCC_CODIGODESTINO", 9, 29, true},
    {"UENTRANSPORTISTA", "RCC_UENTRANSPORTISTA", 10, 30, true},
    {"CODIGOTRANSPORTISTA", "RCC_CODIGOTRANSPORTISTA", 1100, 1200, false},
    {"CODIGOCONDUCTOR", "RCC_CODIGOCONDUCTOR", 12, 32, true},
    {"TARA", "RCC_TARA", 13000, 14000, false},
    {"BRUTO", "RCC_BRUTO", 40000, 41000, false},
    {"NETO", "RCC_NETO", 27000, 27500, false},
    {"TRA_SUCURSAL", "TRA_SUCURSAL", 5, 15, true},
};
// The value carries the field's own integer width, because the tests compare it directly with the
// property: CARGA's 3 is 16-bit and NETO's 27000 is 32-bit.
db::Value numeroRemito(const NumeroRemito& n, bool modi) {
    const std::int32_t v = modi ? n.modi : n.alta;
    return n.corto ? db::Value(static_cast<std::int16_t>(v)) : db::Value(v);
}
// Every field of the remittance (the key's aside) as the insert or the update gives it.
void camposRemito(CLS_RemitosCarga& r, bool modi) {
    // Replaces the texts and numbers that remito gave but leaves the key, the date, the memo, the
    // operation and the identification alone, so a new record needs remito first.
    for (const TextoRemito& t : kTextosRemito) r[t.propiedad] = db::Value(textoRemito(t, modi, false));
    for (const NumeroRemito& n : kNumerosRemito) r[n.propiedad] = numeroRemito(n, modi);
}

// A remittance RK 00001 R 2-15 with its texts too long for their columns.
void remito(CLS_RemitosCarga& r) {
    // These five parts, type to number, are the key by which the record is read, updated and
    // deleted. The memo is not given a value here and stays null.
    r["REMITOTIPO"] = db::Value("RK");
    r["REMITOCODIGO"] = db::Value("00001");
    r["REMITOLETRA"] = db::Value("R");
    r["REMITOSUCURSAL"] = db::Value(std::int16_t{2});
    r["REMITONUMERO"] = db::Value(std::int32_t{15});
    // Day first: this is 7 March 2021, not 3 July.
    r["REMITOFECHA"] = db::Value("07/03/2021");
    r["REMITOCODIGOUEN"] = db::Value(std::int16_t{1});
    r["REMITOCODIGOMAE"] = db::Value(std::int32_t{1001});
    r["PRODUCTORCUIT"] = db::Value("20-12345678-9");
    r["TRANSPORTECUIT"] = db::Value("30-87654321-0");
    // 100 characters for a column of 80: keeping the start leaves 60 a and 20 b, while keeping the
    // end would leave 40 a and 40 b.
    r["OBSERVACIONES"] = db::Value(std::string(60, 'a') + std::string(40, 'b'));
    // The ten digits lie beyond the width of 30 and must disappear.
    r["origen"] = db::Value(std::string(30, 'o') + "0123456789");
    r["PRODUCTORDOMICILIO"] = db::Value(std::string(40, 'd'));
    r["TRA_OPERACION"] = db::Value("A");
    r["TRA_SUCURSAL"] = db::Value(std::int16_t{1});
}

TEST_P(RegistrosGranos, TheRemitoCutsItsTextsAndReadsByItsKey) {
    CLS_RemitosCarga r(s());
    remito(r);
    // The writers need the business connection that empezar opens. Without it they show an error
    // box and answer false, as TheRemitosMessagesNameTheMethodInTheSingular shows.
    empezar();
    ASSERT_TRUE(r.Alta_RemitosCargaCereal(r));
    terminar();
    EXPECT_EQ(texto("SELECT RCC_OBSERVACIONES FROM REMITOSCARGACEREAL"),
              std::string(60, 'a') + std::string(20, 'b'));
    EXPECT_EQ(texto("SELECT RCC_ORIGEN FROM REMITOSCARGACEREAL"), std::string(30, 'o'));
    EXPECT_EQ(texto("SELECT RCC_PRODUCTORDOMICILIO FROM REMITOSCARGACEREAL"), std::string(30, 'd'));
    EXPECT_EQ(texto("SELECT RCC_PRODUCTORCUIT FROM REMITOSCARGACEREAL"), "20-12345678-9");
    EXPECT_TRUE(admin->scalar("SELECT RCC_MEMO FROM REMITOSCARGACEREAL").isNull());

    // The read matches the five key parts whatever date and account it is given.
    CLS_RemitosCarga leido(s());
    // The date 2030 and the account 9-99 belong to no row, yet the remittance is found by its key.
    ASSERT_TRUE(
        leido.Get_RemitosCargaCereal("RK", "00001", "R", 2, 15, db::DateTime::date(2030, 1, 1), 9, 99));
    EXPECT_EQ(leido["REMITOCODIGOMAE"], db::Value(std::int32_t{1001}));
    EXPECT_EQ(leido["REMITOFECHA"].valor().toDate(), db::DateTime::date(2021, 3, 7));
    EXPECT_TRUE(leido["MEMO"].valor().isNull());
    // Only the number differs, 16 for 15, while the date and account are the right ones: no row
    // matches.
    EXPECT_FALSE(
        leido.Get_RemitosCargaCereal("RK", "00001", "R", 2, 16, db::DateTime::date(2021, 3, 7), 1, 1001));
    EXPECT_TRUE(leido.NoExiste);
    // A read that finds nothing keeps the fields of the last successful one, so callers must look
    // at the answer or NoExiste before using them.
    EXPECT_EQ(leido["REMITONUMERO"], db::Value(std::int32_t{15}));

    // The update cuts as the insert does and sends the null memo back as null.
    ASSERT_TRUE(leido.Get_RemitosCargaCereal("RK", "00001", "R", 2, 15, {}, 0, 0));
    // The memo is changed behind the record's back. The null found after the update must then have
    // been written by the update, not left over from the insert.
    admin->execute("UPDATE REMITOSCARGACEREAL SET RCC_MEMO = 'antes'");
    leido["OBSERVACIONES2"] = db::Value(std::string(100, 'c'));
    leido["origen"] = db::Value(std::string(40, 'p'));
    empezar();
    // The record is both the object called and the argument; the values written are those of the
    // argument.
    ASSERT_TRUE(leido.Modi_RemitosCargaCereal(leido));
    terminar();
    EXPECT_EQ(texto("SELECT RCC_OBSERVACIONES2 FROM REMITOSCARGACEREAL"), std::string(80, 'c'));
    EXPECT_EQ(texto("SELECT RCC_ORIGEN FROM REMITOSCARGACEREAL"), std::string(30, 'p'));
    EXPECT_TRUE(admin->scalar("SELECT RCC_MEMO FROM REMITOSCARGACEREAL").isNull());

    // A null outside the memo raises and leaves the members as they were.
    admin->execute("UPDATE REMITOSCARGACEREAL SET RCC_NETO = NULL");
    // A fresh record is used so that its initial number 0 can be told from the row's 15.
    CLS_RemitosCarga otro(s());
    EXPECT_THROW(otro.Get_RemitosCargaCereal("RK", "00001", "R", 2, 15, {}, 0, 0), db::ConversionError);
    // The row's key was perfectly readable, so a 0 here means that the fields are not filled one
    // by one before the null is met.
    EXPECT_EQ(otro["REMITONUMERO"], db::Value(std::int32_t{0}));

    empezar();
    // The null NETO in the table does not prevent the delete, which works from the record's values
    // and finds the row by its key.
    ASSERT_TRUE(leido.Baja_RemitosCargaCereal(leido));
    terminar();
    EXPECT_EQ(admin->scalar("SELECT COUNT(*) FROM REMITOSCARGACEREAL").toInt32(), 0);
}

// Each field lands in its own column, is read back into its own property, and the update rewrites
// every one of them but the identification, which only the insert sends.
TEST_P(RegistrosGranos, TheRemitoWritesEachFieldToItsColumn) {
    CLS_RemitosCarga r(s());
    // The order matters: remito sets the key and date, then camposRemito replaces the ordinary
    // texts and numbers with the ones in the tables.
    remito(r);
    camposRemito(r, false);
    r["TRA_IDENTIFICACION"] = db::Value(std::int32_t{77});
    empezar();
    ASSERT_TRUE(r.Alta_RemitosCargaCereal(r));
    terminar();
    // Reads a column straight from the table, apart from the record class. The test keeps one row
    // only, so no condition is needed.
    auto guardado = [&](const char* columna) {
        return admin->scalar(std::string("SELECT ") + columna + " FROM REMITOSCARGACEREAL");
    };
    // Checks each value twice, in the column and in the property read back. Two fields crossed in
    // both the write and the read would cancel out in the property alone.
    auto revisar = [&](CLS_RemitosCarga& leido, bool modi) {
        for (const TextoRemito& t : kTextosRemito) {
            SCOPED_TRACE(t.columna);
            EXPECT_EQ(guardado(t.columna).toText(), textoRemito(t, modi, true));
            EXPECT_EQ(leido[t.propiedad].valor(), db::Value(textoRemito(t, modi, true)));
        }
        for (const NumeroRemito& n : kNumerosRemito) {
            SCOPED_TRACE(n.columna);
            EXPECT_EQ(guardado(n.columna).toInt32(), modi ? n.modi : n.alta);
            EXPECT_EQ(leido[n.propiedad].valor(), numeroRemito(n, modi));
        }
        // This stays 77 in both rounds: the update is made from a record holding 88 and must not
        // send it.
        EXPECT_EQ(guardado("TRA_IDENTIFICACION").toInt32(), 77);
        EXPECT_EQ(leido["TRA_IDENTIFICACION"].valor(), db::Value(std::int32_t{77}));
    };
    CLS_RemitosCarga leido(s());
    ASSERT_TRUE(leido.Get_RemitosCargaCereal("RK", "00001", "R", 2, 15, {}, 0, 0));
    {
        SCOPED_TRACE("insert");
        revisar(leido, false);
    }
    EXPECT_EQ(guardado("RCC_REMITOFECHA").toDate(), db::DateTime::date(2021, 3, 7));

    // The record just read is the one updated, so whatever it did not load correctly from the
    // table would go back wrong as well.
    camposRemito(leido, true);
    leido["REMITOFECHA"] = db::Value("09/04/2022");
    // A different identification is set on purpose, to prove that the update ignores it.
    leido["TRA_IDENTIFICACION"] = db::Value(std::int32_t{88});
    empezar();
    ASSERT_TRUE(leido.Modi_RemitosCargaCereal(leido));
    terminar();
    // Another record does the reading, since leido already holds the new values and would agree
    // with itself.
    CLS_RemitosCarga otro(s());
    ASSERT_TRUE(otro.Get_RemitosCargaCereal("RK", "00001", "R", 2, 15, {}, 0, 0));
    {
        SCOPED_TRACE("update");
        revisar(otro, true);
    }
    EXPECT_EQ(guardado("RCC_REMITOFECHA").toDate(), db::DateTime::date(2022, 4, 9));
    EXPECT_EQ(otro["REMITOFECHA"].valor().toDate(), db::DateTime::date(2022, 4, 9));
}

// The writers send their values by position: the insert all 45 in the record's order, the update all
// but the identification, the delete the key, the date, the account, the branch and a zero.
TEST_P(RegistrosGranos, TheRemitoWritersSendEachValueInItsPlace) {
    // The three writers are given the same record, so a single table of expected texts serves all
    // the calls.
    CLS_RemitosCarga r(s());
    remito(r);
    camposRemito(r, false);
    r["TRA_IDENTIFICACION"] = db::Value(std::int32_t{77});
    // Listens to the three procedures through its own catalogue, keeping the parameters of each
    // call in the order they were sent. The checks need both the names and that order.
    prueba::ProcedimientosEscuchados e{"Alta_RemitosCargaCereal", "Modi_RemitosCargaCereal",
                                       "Baja_RemitosCargaCereal"};
    const db::Catalogue* antes = s().Catalogo;
    s().Catalogo = &e.catalogo;
    empezar();
    ASSERT_TRUE(r.Alta_RemitosCargaCereal(r));
    ASSERT_TRUE(r.Modi_RemitosCargaCereal(r));
    ASSERT_TRUE(r.Baja_RemitosCargaCereal(r));
    terminar();
    s().Catalogo = antes;
    // The calls are used by index below: 0 is the insert, 1 the update and 2 the delete.
    ASSERT_EQ(e.llamadas.size(), 3u);
    // Gives the text that must be sent for a property. The texts are the cut ones, because the cut
    // happens before the procedure is called, not in the database.
    auto esperado = [](const std::string& propiedad) -> std::string {
        for (const TextoRemito& t : kTextosRemito)
            if (propiedad == t.propiedad) return textoRemito(t, false, true);
        for (const NumeroRemito& n : kNumerosRemito)
            if (propiedad == n.propiedad) return std::to_string(n.alta);
        // The date given as 07/03/2021 travels as year, month and day without separators.
        if (propiedad == "REMITOFECHA") return "20210307";
        if (propiedad == "TRA_IDENTIFICACION") return "77";
        // Properties that are in neither table, with the values from remito. The memo was never
        // set and its null reads as an empty text.
        const std::vector<std::pair<std::string, std::string>> otros = {
            {"REMITOTIPO", "RK"},    {"REMITOCODIGO", "00001"}, {"REMITOLETRA", "R"},
            {"REMITOSUCURSAL", "2"}, {"REMITONUMERO", "15"},    {"MEMO", ""},
            {"TRA_OPERACION", "A"},  {"RETORNO", "0"}};
        for (const auto& [p, v] : otros)
            if (p == propiedad) return v;
        // A name missing from every list gives a mark that matches no value sent, so a mistyped
        // property fails the comparison.
        return "?";
    };
    // Joins the two halves of a recorded call: orden has the parameter names by position and
    // parametros the value of each name.
    auto enviados = [](const prueba::ProcedimientosEscuchados::Llamada& l) {
        std::vector<std::string> r;
        for (const std::string& n : l.orden) r.push_back(l.parametros.at(n).toText());
        return r;
    };
    auto valores = [&](std::vector<const char*> propiedades) {
        std::vector<std::string> r;
        for (const char* p : propiedades) r.push_back(esperado(p));
        return r;
    };
    // The 43 values common to the insert and the update, in the order of the record. Changing two
    // places here must go with the same change in the procedures' parameters.
    std::vector<const char*> orden = {"REMITOTIPO",
                                      "REMITOCODIGO",
                                      "REMITOLETRA",
                                      "REMITOSUCURSAL",
                                      "REMITONUMERO",
                                      "REMITOFECHA",
                                      "REMITOCODIGOUEN",
                                      "REMITOCODIGOMAE",
                                      "PRODUCTORRAZONSOCIAL",
                                      "PRODUCTORCUIT",
                                      "PRODUCTORDOMICILIO",
                                      "PRODUCTORLOCALIDAD",
                                      "CARGA",
                                      "Campania",
                                      "ROMANEOUEN",
                                      "ROMANEONUMERO",
                                      "DISTANTE",
                                      "CODIGOLUGAR",
                                      "DISTANTELUGAR",
                                      "CODIGOORIGEN",
                                      "origen",
                                      "CODIGODESTINO",
                                      "DESTINO",
                                      "Cantidad",
                                      "UENTRANSPORTISTA",
                                      "CODIGOTRANSPORTISTA",
                                      "CODIGOCONDUCTOR",
                                      "CONDUCTORNOMBRE",
                                      "DOMINIOCHASIS",
                                      "DOMINIOACOPLADO",
                                      "TRANSPORTENOMBRE",
                                      "TRANSPORTECUIT",
                                      "TRANSPORTEDOMICILIO",
                                      "TRANSPORTELOCALIDAD",
                                      "TARA",
                                      "BRUTO",
                                      "NETO",
                                      "OBSERVACIONES",
                                      "OBSERVACIONES2",
                                      "OBSERVACIONES3",
                                      "ESTADO",
                                      "MEMO",
                                      "TRA_OPERACION"};
    std::vector<const char*> alta = orden;
    // The identification comes before the branch, which makes 45 values.
    alta.insert(alta.end(), {"TRA_IDENTIFICACION", "TRA_SUCURSAL"});
    EXPECT_EQ(enviados(e.llamadas[0]), valores(alta));
    std::vector<const char*> modi = orden;
    // Without the identification the update sends 44 values, and the branch takes the place after
    // the operation.
    modi.push_back("TRA_SUCURSAL");
    EXPECT_EQ(enviados(e.llamadas[1]), valores(modi));
    // The first eight entries are the five key parts, the date and the two account codes.
    std::vector<const char*> baja(orden.begin(), orden.begin() + 8);
    baja.push_back("TRA_SUCURSAL");
    std::vector<std::string> borrado = enviados(e.llamadas[2]);
    // Nine values plus the RETORNO make ten. It is removed after this check, so only the values
    // given by the record are compared.
    ASSERT_EQ(borrado.size(), 10u);  // and the trailing RETORNO
    borrado.pop_back();
    EXPECT_EQ(borrado, valores(baja));
}

// The methods say Remitos but the texts in their boxes say Remito, and the exact wording is kept
// by this test. A change that builds the text from the method's name would break it.
TEST_P(RegistrosGranos, TheRemitosMessagesNameTheMethodInTheSingular) {
    CLS_RemitosCarga r(s());
    remito(r);
    // The business connection not open.
    struct Caso {
        // The three writers share one signature, so a pointer to member lets the same loop run
        // them all.
        bool (CLS_RemitosCarga::*escritura)(const CLS_RemitosCarga&);
        const char* texto;
    };
    for (const Caso& c :
         {Caso{&CLS_RemitosCarga::Alta_RemitosCargaCereal,
               "Error al Intentar Alta RemitosCargaCereal - \rFunción Alta_RemitoCargaCereal\r"},
          Caso{&CLS_RemitosCarga::Modi_RemitosCargaCereal,
               "Error al Intentar Modificar RemitosCargaCereal - \rFunción Modi_RemitoCargaCereal\r"},
          Caso{&CLS_RemitosCarga::Baja_RemitosCargaCereal,
               "Error al Intentar Borrar RemitosCargaCereal - \rFunción Baja_RemitoCargaCereal\r"}}) {
        ana->host.expectMessage(c.texto, ui::MsgResult::OK, "Atención");
        // Nothing has called empezar, so each writer finds no open connection, shows its box and
        // answers false without raising.
        EXPECT_FALSE((r.*c.escritura)(r));
    }
    EXPECT_EQ(registros::CatalogoRemitosCargaCereal().mensajeLectura,
              "No se Puede Leer el Registro de RemitosCargaCereal Seleccionado");
}

// The chamber flag is stored as a number: true as -1 and false as 0. Reading turns it back into a
// boolean.
TEST_P(RegistrosGranos, TheTicketAnalysisReadsLargeNumbersAndSendsTheChamberAsMinusOne) {
    CLS_AnalisisRomaneos a(s());
    a["UENPESADA"] = db::Value(std::int16_t{3});
    // 40000 is above 32767, the largest 16-bit integer, so a key narrowed on the way would not
    // find its row.
    a["Pesada"] = db::Value(std::int32_t{40000});
    a["ENTRADASALIDA"] = db::Value("E");
    a["RUBRO"] = db::Value(std::int16_t{7});
    a["UENANALISIS"] = db::Value(std::int16_t{1});
    a["NUMEROANALISIS"] = db::Value(std::int32_t{55});
    a["Camara"] = db::Value(true);
    a["Fecha"] = db::Value("07/03/2021");
    const registros::Catalogo& cat = registros::CatalogoAnalisisRomaneos();
    // The catalogue's columns follow the order of the record's properties, so the property's index
    // also picks its column.
    const registros::Columna& camara = cat.columnas[a.Indice("Camara")];
    EXPECT_EQ(registros::ValorEnviado(cat, camara, db::Value(true), true), db::Value(std::int32_t{-1}));
    EXPECT_EQ(registros::ValorEnviado(cat, camara, db::Value(false), false), db::Value(std::int32_t{0}));
    empezar();
    ASSERT_TRUE(a.Alta_AnalisisRomaneos(a));
    terminar();
    EXPECT_EQ(admin->scalar("SELECT ARO_CAMARA FROM ANALISISROMANEOS").toInt32(), -1);

    CLS_AnalisisRomaneos leido(s());
    ASSERT_TRUE(leido.Get_AnalisisRomaneos("E", 3, 40000, 7));
    EXPECT_EQ(leido["NUMEROANALISIS"], db::Value(std::int32_t{55}));
    // The stored -1 has to come back as a true boolean and not as the number.
    EXPECT_EQ(leido["Camara"], db::Value(true));
    // Incoming or outgoing is part of the key: the same weighing and item under "S" is another
    // record.
    EXPECT_FALSE(leido.Get_AnalisisRomaneos("S", 3, 40000, 7));

    leido["Camara"] = db::Value(false);
    empezar();
    ASSERT_TRUE(leido.Modi_AnalisisRomaneos(leido));
    terminar();
    EXPECT_EQ(admin->scalar("SELECT ARO_CAMARA FROM ANALISISROMANEOS").toInt32(), 0);
    empezar();
    ASSERT_TRUE(leido.Baja_AnalisisRomaneos(leido));
    terminar();
    EXPECT_EQ(admin->scalar("SELECT COUNT(*) FROM ANALISISROMANEOS").toInt32(), 0);
}

TEST_P(RegistrosGranos, TheChamberIsReadInOrderOnTheBusinessConnection) {
    CLS_AnalisisCamaraBB c(s());
    // The business connection not open: the read box, false, no rows.
    ana->host.expectMessage(ui::MsgIcon::Critical,
                            "No se Pueden Leer los Registros de Imp_AnalisisCamaraBahia", ui::MsgResult::OK,
                            "Advertencia");
    EXPECT_FALSE(c.Get_AnalisisCamaraBahia());
    // Before any successful read there is no set at all, which differs from the empty set that a
    // read of an empty table gives.
    EXPECT_FALSE(c.AnalisisCamaraBahia_RS().has_value());

    empezar();
    EXPECT_FALSE(c.Get_AnalisisCamaraBahia());  // empty: an empty set
    // An ASSERT, because the next line dereferences the optional.
    ASSERT_TRUE(c.AnalisisCamaraBahia_RS().has_value());
    EXPECT_TRUE(c.AnalisisCamaraBahia_RS()->eof());
    // The rows go in as 20-1, 10-2 and 10-1, so the order expected below is neither the order of
    // insertion nor its reverse by chance of one field: both the waybill and the result must be
    // sorted.
    for (auto [carta, resultado] : {std::pair{20, 1}, std::pair{10, 2}, std::pair{10, 1}}) {
        c["CartaPorte"] = db::Value(std::int32_t{carta});
        c["NUMERORESULTADO"] = db::Value(static_cast<std::int16_t>(resultado));
        c["FECHADESCARGA"] = db::Value("07/03/2021");
        c["DESVIO"] = db::Value("N");
        ASSERT_TRUE(c.Alta_AnalisisCamaraBahia(c));
    }
    // The caller's own rows, in its transaction, in waybill and result order.
    ASSERT_TRUE(c.Get_AnalisisCamaraBahia());
    std::vector<std::pair<std::int32_t, std::int32_t>> orden;
    for (db::RecordSet rs = *c.AnalisisCamaraBahia_RS(); !rs.eof(); rs.moveNext())
        orden.emplace_back(rs["IMP_CARTAPORTE"].toInt32(), rs["IMP_NUMERORESULTADO"].toInt32());
    EXPECT_EQ(orden, (std::vector<std::pair<std::int32_t, std::int32_t>>{{10, 1}, {10, 2}, {20, 1}}));
    terminar();

    // The connection closed again: the box, false, and the rows of the last read stay.
    ana->host.expectMessage(ui::MsgIcon::Critical,
                            "No se Pueden Leer los Registros de Imp_AnalisisCamaraBahia", ui::MsgResult::OK,
                            "Advertencia");
    EXPECT_FALSE(c.Get_AnalisisCamaraBahia());
    // A failed read does not clear the set, so the answer of the call is the only sign that these
    // rows are old.
    EXPECT_TRUE(c.AnalisisCamaraBahia_RS().has_value());

    // A write that fails shows the chamber's own words.
    ana->host.expectMessage(
        "Error al Intentar Grabar Análisis Cámara Bahía - \rFunción Alta_AnalisisCamaraBahia\r",
        ui::MsgResult::OK, "Atención");
    // The connection is still closed, and the writer reports it in its own box instead of raising.
    EXPECT_FALSE(c.Alta_AnalisisCamaraBahia(c));
}

// Each record class's boxes with no connection to work on: the reads' text ("Advertencia"), whole or
// followed by the error, and the writers' first two lines ("Atención"), each ending in the error.
TEST_P(RegistrosGranos, TheRecordsBoxesWithoutAConnection) {
    grain::CLS_RomaneosEntrada entrada(s());
    grain::CLS_RomaneosSalida salida(s());
    grain::CLS_C1116RT rt(s());
    grain::CLS_AplicacionCbantes aplicacion(s());
    grain::CLS_MQLContrato contrato(s());
    grain::CLS_SaldosCereal saldo(s());
    data::Recordset rs;
    // Never opened: it only fills the insert's connection parameter.
    data::ConexionADO ninguna;
    const db::DateTime dia = db::DateTime::date(2024, 5, 2);
    struct Caso {
        const char* que;
        // Each call is wrapped and run later by the loops, because the writers and the reads need
        // the session in different states.
        std::function<bool()> llamar;
        std::string texto;
        // True when the box holds nothing but the text; false when an error detail follows, which
        // depends on the engine and cannot be compared.
        bool entero;  // the whole text; otherwise its first characters
        const char* titulo;
    };
    // The writers' texts are compared up to here and the error's number and description are left
    // out.
    const std::string kError = "\rError Nº: ";
    // These run in the second loop over cases, once the auxiliary connection has been made
    // impossible to open.
    const std::vector<Caso> lecturas = {
        {"incoming read", [&] { return entrada.Get_RomaneoEntrada_Local(rs, 1, 1, 1); },
         "No se Puede Leer el Registro de ROMANEOSENTRADA Seleccionado", true, "Advertencia"},
        {"outgoing read", [&] { return salida.Get_RomaneoSalida_Local(rs, 1, 1, 1); },
         "No se Puede Leer el Registro de ROMANEOSSALIDA Seleccionado", true, "Advertencia"},
        {"C1116RT read", [&] { return rt.Get_C1116RT_Local(rs, "RT", "C1116", "X", 1, 1); },
         "No se Puede Leer el Registro de C1116RT Seleccionado\rError: ", false, "Advertencia"},
        {"C1116RT grid", [&] { return rt.Get_GrillaC1116RT(rs, 1, 1, 1, 2024, "T", dia, dia); },
         "No se Puede Leer el Registro de C1116RT Seleccionado\rError: ", false, "Advertencia"},
        {"application read", [&] { return aplicacion.Get_AplicacionComprobantes_Local(rs, 1); },
         "No se Puede Leer el Registro de AplicacionComprobantes Seleccionado\rError: ", false,
         "Advertencia"},
        {"application by the first voucher",
         [&] { return aplicacion.Get_AplicacionComprobante_1("CT", "FC", "A", 1, 1, rs, dia, 1, 1); },
         "No se pueden Leer los Registros de APLICACIONCOMPROBANTES", true, "Advertencia"},
        {"application by the second voucher",
         [&] { return aplicacion.Get_AplicacionComprobante_2("OC", "OC", "X", 1, 1, rs, dia, 1, 1); },
         "No se pueden Leer los Registros de APLICACIONCOMPROBANTES", true, "Advertencia"},
        {"contract read", [&] { return contrato.Get_MQLContrato_Local(rs, contrato, "UnReg"); },
         "No se Puede Leer el ContratoMQL seleccionado", true, "Advertencia"},
        {"balance read", [&] { return saldo.Get_SaldosCereal_Local(rs, 1, 1, 1, 2024, 0, 0, 0, "A"); },
         "No se Puede Leer el Registro de SaldosCereal Seleccionado\rError: ", false, "Advertencia"},
    };
    // These fail merely because empezar was never called. The closing of a contract has no line of
    // its own and begins with the error number, while the balance's boxes add the key before the
    // error.
    const std::vector<Caso> escrituras = {
        {"incoming insert", [&] { return entrada.Alta_RomaneoEntrada(entrada); },
         "Error al Intentar Alta ROMANEOSENTRADA - \rFunción Alta_RomaneoEntrada" + kError, false,
         "Atención"},
        {"incoming update", [&] { return entrada.Modi_RomaneoEntrada(entrada); },
         "Error al Intentar Modificar ROMANEOSENTRADA - \rFunción Modi_RomaneoEntrada" + kError, false,
         "Atención"},
        {"incoming delete", [&] { return entrada.Baja_RomaneoEntrada(entrada); },
         "Error al Intentar Borrar ROMANEOSENTRADA - \rFunción Baja_RomaneoEntrada" + kError, false,
         "Atención"},
        {"incoming transferred delete", [&] { return entrada.Baja_RomaneoEntradaTransferido(entrada); },
         "Error al Intentar Borrar ROMANEOSENTRADA - \rFunción Baja_RomaneoEntradaTransferido" + kError,
         false, "Atención"},
        {"outgoing insert", [&] { return salida.Alta_RomaneoSalida(salida); },
         "Error al Intentar Alta ROMANEOSSALIDA - \rFunción Alta_RomaneoSalida" + kError, false, "Atención"},
        {"outgoing update", [&] { return salida.Modi_RomaneoSalida(salida); },
         "Error al Intentar Modificar ROMANEOSSALIDA - \rFunción Modi_RomaneoSalida" + kError, false,
         "Atención"},
        {"outgoing delete", [&] { return salida.Baja_RomaneoSalida(salida); },
         "Error al Intentar Borrar ROMANEOSSALIDA - \rFunción Baja_RomaneoSalida" + kError, false,
         "Atención"},
        {"application insert",
         [&] { return aplicacion.Alta_AplicacionComprobantes(aplicacion, false, ninguna); },
         "Error al Intentar Alta AplicacionComprobantes - \rFunción Alta_AplicacionComprobantes" + kError,
         false, "Atención"},
        {"application update",
         [&] { return aplicacion.Modi_AplicacionComprobantes_X_Identificacion(aplicacion); },
         "Error al Intentar Modificar AplicacionComprobantes - \rFunción "
         "Modi_AplicacionComprobantes_X_Identificacion" +
             kError,
         false, "Atención"},
        {"application delete", [&] { return aplicacion.Baja_AplicacionComprobantes(aplicacion); },
         "Error al Intentar Borrar AplicacionComprobantes - \rFunción Baja_AplicacionComprobantes" + kError,
         false, "Atención"},
        {"contract insert", [&] { return contrato.Alta_MQLContrato(contrato); },
         "Error al Intentar Alta MQLContrato - \rFunción Alta_MQLContrato" + kError, false, "Atención"},
        {"contract update", [&] { return contrato.Modi_MQLContrato(contrato); },
         "Error al Intentar Modificación MQLContrato - \rFunción Modi_MQLContrato" + kError, false,
         "Atención"},
        {"contract delete", [&] { return contrato.Baja_MQLContrato(contrato); },
         "Error al Intentar Borrar MQLContrato - \rFunción Baja_MQLContrato" + kError, false, "Atención"},
        {"contract closing", [&] { return contrato.Cierre_MQLContrato(contrato); }, "Error Nº: ", false,
         "Atención"},
        {"balance insert", [&] { return saldo.Alta_SaldosCereal(saldo); },
         "Error al Intentar Alta SaldosCereal - \rFunción Alta_SaldosCereal\rClave: ", false, "Atención"},
        {"balance update", [&] { return saldo.Modi_SaldosCereal(saldo); },
         "Error al Intentar Modificar SaldosCereal - \rFunción Modi_SaldosCereal\rClave: ", false,
         "Atención"},
        {"balance delete", [&] { return saldo.Baja_SaldosCereal(saldo); },
         "Error al Intentar Borrar SaldosCereal - \rFunción Baja_SaldosCereal\rClave: ", false, "Atención"},
    };
    // The certificate's writers name their operation and the record in a first line of their own.
    const std::vector<std::pair<std::function<bool()>, std::string>> certificado = {
        {[&] { return rt.Alta_C1116RT(rt); },
         "Error al Intentar Alta C1116RT - \rFunción Alta_C1116RT" + kError},
        {[&] { return rt.Modi_C1116RT(rt); },
         "Error al Intentar Modificar C1116RT - \rFunción Modi_C1116RT" + kError},
        {[&] { return rt.Baja_C1116RT(rt); },
         "Error al Intentar Borrar C1116RT - \rFunción Baja_C1116RT" + kError},
    };
    // Returns the last box's text after checking its title and icon. With no box it gives a text
    // that no case expects, so the comparison fails instead of reading the back of an empty list.
    // The checks are EXPECT because an ASSERT cannot be used in a function that returns a value.
    auto ultima = [&](const char* titulo) -> std::string {
        const auto& cajas = ana->host.messages();
        if (cajas.empty()) return "(no box)";
        EXPECT_EQ(cajas.back().box.title, titulo);
        EXPECT_EQ(cajas.back().box.icon, ui::MsgIcon::Critical);
        return cajas.back().box.text;
    };
    // No business connection for the writers; the reads' auxiliary connection cannot open.
    for (const Caso& c : escrituras) {
        SCOPED_TRACE(c.que);
        // One answer is queued for each call, as a writer shows its box and waits for a reply.
        ana->host.answer(ui::MsgResult::OK);
        EXPECT_FALSE(c.llamar());
        // Compares only as many characters as the case gives; a shorter box fails as unequal.
        EXPECT_EQ(ultima(c.titulo).substr(0, c.texto.size()), c.texto);
    }
    for (const auto& [llamar, linea] : certificado) {
        SCOPED_TRACE(linea);
        ana->host.answer(ui::MsgResult::OK);
        EXPECT_FALSE(llamar());
        // Searched anywhere in the text, since another line comes before it.
        EXPECT_NE(ultima("Atención").find(linea), std::string::npos);
    }
    // The open auxiliary connection is dropped first; otherwise the reads could go on using it
    // whatever the connection text says.
    s().GLO_ConexionAux.reset();
    db::ConnectionString fuera = cs();
    // Name and path are both changed because the test runs on two engines and each must fail to
    // connect.
    fuera.set("dbname", "no_existe");
    fuera.set("path", "/nonexistent/orvanel/x.db");
    // This ruins the session's connection text for the rest of the test, so the reads come last.
    s().GLO_Conexion = fuera.text();
    for (const Caso& c : lecturas) {
        SCOPED_TRACE(c.que);
        // A read shows two boxes, in this order: the failure to connect and then the record's own
        // text. The second is checked afterwards through ultima.
        ana->host.expectMessage("Error de Conexion a SQL Aux - ", ui::MsgResult::OK, "Atención");
        ana->host.answer(ui::MsgResult::OK);
        EXPECT_FALSE(c.llamar());
        // No answer left over proves that both boxes appeared.
        EXPECT_EQ(ana->host.pendingAnswers(), 0u);
        const std::string texto = ultima(c.titulo);
        if (c.entero)
            EXPECT_EQ(texto, c.texto);
        else
            EXPECT_EQ(texto.substr(0, c.texto.size()), c.texto);
    }
}

}  // namespace
