// The COT request files of a delivery note, a grain-load note and a waybill: the records and their
// fields as the agency reads them before and after the layout change, the bytes of the file, and
// the documents that stop: none leaves a file under its final name nor spends its request number.
#include "grain/library/ArchivosCOT.h"
#include "grain/records/CLS_CartaPorte.h"
#include "platform/os/Text.h"
#include "tests/grain/EmpresaGranos.h"
#include "tests/support/Scratch.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace {

using db::Value;
using ui::MsgIcon;
using ui::MsgResult;
namespace fs = std::filesystem;

// As the waybill holds a tax id: eleven digits.
const std::string kCuit = "30123456789";

// Splits a text at each separator and keeps the empty pieces, so a wrong empty field shows up as
// an element instead of vanishing: "a||b" gives "a", "", "b", and a text ending in the separator
// gives a last empty piece. The separator must not be empty, because the search would then match
// again at the same place without advancing.
std::vector<std::string> partir(const std::string& texto, const std::string& separador) {
    std::vector<std::string> partes;
    std::size_t desde = 0;
    // The next search starts after the whole separator, two bytes further for "\r\n" and one for
    // "|".
    for (std::size_t i; (i = texto.find(separador, desde)) != std::string::npos; desde = i + separador.size())
        partes.push_back(texto.substr(desde, i - desde));
    // What follows the last separator is added outside the loop, so the result has at least one
    // element, even for an empty text.
    partes.push_back(texto.substr(desde));
    return partes;
}

// The company is account 1-100 and the client account 1-200. A test stores its documents with
// remito, cartaPorte or remitoCarga, calls generar, and then looks at the result with registros
// when a file is due, or with sinArchivoNiNumero when the document must stop.
class ArchivosCOT : public prueba::EmpresaGranosTest {
  protected:
    // Stores the rows the three kinds of document share and points the session at a scratch
    // folder. The values are chosen to be recognisable in the records, so changing one here
    // changes expected fields in many tests.
    void SetUp() override {
        EmpresaGranosTest::SetUp();
        // A skip inside the base class's SetUp returns from that method alone. Without this check
        // the rows below would still be inserted for a test that is not going to run.
        if (IsSkipped()) return;
        parametrosGrales();
        // This account must stay the one that PAR_UENCUENTAEMPRESA and PAR_CODIGOCUENTAEMPRESA
        // name, since the file names expected further down carry its tax id.
        prueba::cuenta(*admin, 1, 100, kCuit);
        // The name holds "Ñ" and "ú" so that the encoding can be checked, and door number 120
        // comes out as "00120". Identification code 80 gives no document type, so that field is
        // blank until a test changes the code.
        admin->execute(
            "UPDATE MAESTROCUENTAS SET MAE_RAZONSOCIAL = 'Cereales Ñandú S.A.', MAE_CALLE = 'RUTA 5', "
            "MAE_NUMERO = 120, MAE_CODIGOIDENTIFICACION = 80 WHERE MAE_CODIGO = 100");
        // Stored with hyphens, unlike the company's, which shows that a waybill writes the
        // recipient's tax id as the row holds it.
        prueba::cuenta(*admin, 1, 200, "20-22222222-3");
        // Situation 1 makes field 7 of record "02" a "0". Tests that need a final consumer change
        // it to 2 and expect "1".
        admin->execute("UPDATE MAESTROCUENTAS SET MAE_SITUACIONIVA = 1 WHERE MAE_CODIGO = 200");
        // Origin postal code and locality for a delivery note whose branch has no row in
        // PUNTOSDEVENTAS: they are expected in fields 33 and 34.
        prueba::fila(*admin, "DATOSLISTADOS",
                     {{"DAT_CODIGO", Value(std::int16_t{1})},
                      {"DAT_CODIGOPOSTAL", Value("6000")},
                      {"DAT_LOCALIDAD", Value("JUNÍN")}});
        // Postal code 10 below belongs to this province, so "B" is what the address fields show
        // for it.
        prueba::fila(*admin, "PROVINCIAS",
                     {{"PCI_CODIGO", Value(std::int16_t{1})}, {"PCI_CODIGORENTAS", Value("B")}});
        prueba::fila(*admin, "CODIGOPOSTAL",
                     {{"CPT_CODIGO", Value(std::int16_t{10})},
                      {"CPT_CODIGOOFICIAL", Value("7000")},
                      {"CPT_DESCRIPCION", Value("TANDIL")},
                      {"CPT_PROVINCIA", Value(std::int16_t{1})}});
        // The request numbers of the installation's UEN 3: the next one is 42.
        prueba::fila(*admin, "IETCOMPROBSUC",
                     {{"TCO_TIPO", Value("CO")},
                      {"TCO_SUCURSAL", Value(std::int16_t{3})},
                      {"TCO_LETRA", Value("X")},
                      {"TCO_NUMEROINICIO", Value(41)}});
        // Both copies of a file go under this folder, one in Exportaciones and one in COT, and
        // registros compares them. The two subfolders are created here because the writer does not
        // make up for a missing COT folder, as one test shows by removing it.
        carpeta = prueba::scratchFolder("cot");
        fs::create_directories(carpeta / "Exportaciones");
        fs::create_directories(carpeta / "COT");
        s().GLO_Path = carpeta.string();
        s().GLO_DIRECTORIOCOT = (carpeta / "COT").string();
        s().GLO_UenProceso = 1;
        s().GLO_FechaComprobante = db::DateTime::date(2019, 8, 5);
        // 5 August 2019 is the first day with the new layout. Tests of the old one move the clock
        // to 4 August, and the documents keep their date of 1 July in both cases, so the day of
        // the request decides and not that of the document.
        hoy(2019, 8, 5);
    }
    // Replaces the session's clock. The lambda copies the three numbers, which it must do because
    // it is called after this method has returned.
    void hoy(int a, int m, int d) {
        s().Hoy = [=] { return db::DateTime::date(a, m, d); };
    }
    // Stores the single general-parameters row: flags "N", numbers 0 and the few values the tests
    // depend on. Columns are grouped by the type of their value, so a new one belongs in the loop
    // whose value type matches its column.
    void parametrosGrales() {
        prueba::Columnas c = {{"PAR_REGISTRO", Value(std::int16_t{1})}};
        for (const char* t : {"PAR_UNIDAD",
                              "PAR_IMPUTACANJECOMPRA",
                              "PAR_PERCEPCIONIIBBFLETE",
                              "PAR_MODOCABEZALDEFAULT",
                              "PAR_IMPRIMETICKETPESADA",
                              "PAR_IMPRIMEVALEFLETE",
                              "PAR_GENERAVALEFLETE",
                              "PAR_CONFIRMAROMANEOS",
                              "PAR_GENERASERVICIOS",
                              "PAR_TARAMANUAL",
                              "PAR_BRUTOMANUAL",
                              "PAR_PERMITECAMBIARFECHACBTE",
                              "PAR_COTAUTOMATICO",
                              "PAR_INTRX",
                              "PAR_DIRECTORIO",
                              "PAR_DIRECTORIOCOT",
                              "PAR_WEBCOT",
                              "PAR_ABREVIATURAZIP",
                              "PAR_DN3789_ARCHIVOS_A_GENERAR",
                              "PAR_ENVIOEMAILSERVIDORSMTP",
                              "PAR_ENVIOEMAILCUENTA",
                              "PAR_ENVIOEMAILCONTRASENIA"})
            c.push_back({t, Value("N")});
        for (const char* n :
             {"PAR_CENTRALOPERATIVA", "PAR_CODIGOCABEZAL", "PAR_PROCESOCENTRALIZADO",
              "PAR_USADEPOSITOSAJENOS", "PAR_USAPLANTASAJENAS", "PAR_FILTROUEN", "PAR_CAMPANIAACTIVA",
              "PAR_CARGAPARAMERMA", "PAR_TIPOACTIVIDADOPERADORONCCA", "PAR_UENPLANTAMERMAS",
              "PAR_CODIGOPLANTAMERMAS", "PAR_CODIGOSILOMERMAS", "PAR_SECUENCIAZIP", "PAR_IDENTIFICACION",
              "PAR_ENVIOEMAILPUERTOSMTP", "PAR_TOLERANCIACONTRATOSVENTA", "PAR_TOLERANCIACONTRATOSCOMPRA",
              "PAR_INHIBEINGRESOSINOFINTRX"})
            c.push_back({n, Value(std::int16_t{0})});
        // These two columns name account 1-100 as the company: its tax id, name and address are
        // the ones the records show.
        c.push_back({"PAR_UENCUENTAEMPRESA", Value(std::int16_t{1})});
        c.push_back({"PAR_CODIGOCUENTAEMPRESA", Value(100)});
        // Must match TCO_SUCURSAL 3 of the counter row stored in SetUp, which is the row the
        // request numbers are taken from.
        c.push_back({"PAR_CODIGOUEN", Value(std::int16_t{3})});
        c.push_back({"PAR_MODELOEXPLOTACIONESPROPIAS", Value("0")});
        // The closing dates lie before the documents' date of 1 July 2019.
        for (const char* d :
             {"PAR_CIERRECONTABILIDAD", "PAR_CIERRECTASCTES", "PAR_FECHAINICIOPENDIENTESINSUMOS"})
            c.push_back({d, Value(db::DateTime::date(2019, 1, 1))});
        prueba::fila(*admin, "PARAMETROSGRALES", c);
    }

    // The delivery note RG RM R 3-1234 of account 1-200 of 1 July 2019, delivered at door number 0,
    // of 1500.25; its lines in the order `renglones` gives (line, article, quantity).
    struct Renglon {
        std::int16_t renglon;
        std::int32_t articulo;
        // In the article's own unit. The file tells it in hundredths after converting it, so 2.5
        // becomes 250 when the unit needs no conversion.
        double cantidad;
    };
    // Stores the header, unit 1 and, for each goods line, an article and its line row. An
    // ARTICULOS row is inserted per goods line, so give each line of a call a different article
    // number, and call this once per test.
    void remito(const std::vector<Renglon>& renglones) {
        prueba::fila(*admin, "REMITOSCABEZA",
                     {{"CRE_TIPOCOMPROBANTE", Value("RG")},
                      {"CRE_CODIGOCOMPROBANTE", Value(codigoRemito)},
                      {"CRE_LETRACOMPROBANTE", Value("R")},
                      {"CRE_SUCURSALCOMPROBANTE", Value(std::int16_t{3})},
                      {"CRE_NUMEROCOMPROBANTE", Value(1234)},
                      {"CRE_CODIGOUENCTA", Value(std::int16_t{1})},
                      {"CRE_CODIGOMAE", Value(200)},
                      {"CRE_FECHA", Value(db::DateTime::date(2019, 7, 1))},
                      {"CRE_CALLEENTREGA", Value("SAN MARTÍN")},
                      {"CRE_NUMEROENTREGA", Value(0)},
                      {"CRE_CODIGOPOSTALENTREGA", Value(std::int16_t{10})},
                      {"CRE_IMPORTEREMITO", Value(1500.25)}});
        // Unit 1 is the one unit with an abbreviation. An article moved to another unit therefore
        // gets a blank unit name in its goods record.
        prueba::fila(*admin, "UNIDADES",
                     {{"UNI_CODIGO", Value(std::int16_t{1})}, {"UNI_ABREVIATURA", Value("KG")}});
        // Rows are inserted in the order of the list and not by line number, which lets a test
        // check that the file sorts them.
        for (const Renglon& r : renglones) {
            // The texts derive from the article number so that a record can be traced to its line:
            // article 15 gives the description "ARTICULO 15" and the COT code "100015".
            prueba::fila(*admin, "ARTICULOS",
                         {{"ART_RUBRO", Value("7")},
                          {"ART_SUBRUBRO", Value("01")},
                          {"ART_ARTICULO", Value(r.articulo)},
                          {"ART_DESCRIPCION", Value("ARTICULO " + std::to_string(r.articulo))},
                          {"ART_UNIDAD", Value(std::int16_t{1})},
                          {"ART_ENVASECONTENIDO", Value("C")},
                          {"ART_CODIGOCOT", Value("1000" + std::to_string(r.articulo))}});
            // The key repeats the header's. A test that changes codigoRemito after storing the
            // note must update both tables, or the header and its lines no longer belong together.
            prueba::fila(*admin, "REMITOSRENGLON",
                         {{"RRE_TIPOCOMPROBANTE", Value("RG")},
                          {"RRE_CODIGOCOMPROBANTE", Value(codigoRemito)},
                          {"RRE_LETRACOMPROBANTE", Value("R")},
                          {"RRE_SUCURSALCOMPROBANTE", Value(std::int16_t{3})},
                          {"RRE_NUMEROCOMPROBANTE", Value(1234)},
                          {"RRE_CODIGOUENCTA", Value(std::int16_t{1})},
                          {"RRE_CODIGOMAE", Value(200)},
                          {"RRE_RENGLON", Value(r.renglon)},
                          {"RRE_RUBRO", Value("7")},
                          {"RRE_SUBRUBRO", Value("01")},
                          {"RRE_ARTICULO", Value(r.articulo)},
                          {"RRE_CANTIDAD", Value(r.cantidad)}});
        }
    }
    // Asks for the file of one stored document. The defaults name the delivery note and the load
    // note, both 3-1234, so a waybill needs its own 12 and 345. The literal numbers after "S" are
    // those of the outgoing ticket 1-77/1 that cartaPorte stores, and the account and date are
    // those of the notes.
    bool generar(const std::string& tipo, std::int16_t sucursal = 3, std::int32_t numero = 1234) {
        std::int16_t uen = 1;
        std::int32_t cuenta = 200;
        db::DateTime fecha = db::DateTime::date(2019, 7, 1);
        // A waybill has the fixed code "00001". The notes use codigoRemito, which a test can
        // change to "RT" to ask for a transfer.
        return grain::GenerarArchivoCOT(s(), tipo, tipo == "CE" ? "00001" : codigoRemito, "R", sucursal,
                                        numero, "S", 1, 1, 77, 1, uen, cuenta, fecha);
    }
    // The records of the file written, after checking that both copies are the same and complete.
    std::vector<std::vector<std::string>> registros(const std::string& nombre) {
        // Read as raw bytes, because the line ends and the one-byte letters are part of what is
        // checked.
        const std::string bytes = prueba::readFile(carpeta / "Exportaciones" / nombre);
        // EXPECT and not ASSERT: a fatal assertion of the test library needs a function returning
        // void. A mismatch does not stop the caller, so tests check the number of records before
        // they index them.
        EXPECT_EQ(prueba::readFile(carpeta / "COT" / nombre), bytes);
        EXPECT_GE(bytes.size(), 2u);
        EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
        std::vector<std::vector<std::string>> r;
        // The final CR LF is cut off first, otherwise the split would add an empty record at the
        // end. The text is turned into UTF-8 so that it can be compared with the literals of this
        // source.
        for (const std::string& linea : partir(os::cp1252ToUtf8(bytes.substr(0, bytes.size() - 2)), "\r\n")) {
            // The split looks for CR LF pairs, so a lone LF would stay hidden inside a record
            // without this check.
            EXPECT_EQ(linea.find('\n'), std::string::npos);
            // Indexes count from 0 and the layout's fields from 1: element 43 of a "02" record is
            // field 44, the amount.
            r.push_back(partir(linea, "|"));
        }
        return r;
    }
    // The files of a folder (temporary ones too).
    std::vector<std::string> archivos(const char* sub) {
        // The directory is listed in no defined order, so compare the result as it is with an
        // empty list or a single name, and sort it before comparing more.
        std::vector<std::string> nombres;
        for (const auto& e : fs::directory_iterator(carpeta / sub))
            nombres.push_back(e.path().filename().string());
        return nombres;
    }
    // Reads the last number taken, not the next: 41 before the first file, 42 after it. It filters
    // by type and letter and not by branch, which suffices while the fixture stores a single
    // counter row.
    int numeroSolicitud() {
        return contar("SELECT TCO_NUMEROINICIO FROM IETCOMPROBSUC WHERE TCO_TIPO = 'CO' AND TCO_LETRA = 'X'");
    }
    // The file of a waybill or a load note of 1 July 2019 named by the last request number taken.
    std::string nombreUltimaSolicitud() {
        // Call it after generar succeeds and before the next call, because the name follows the
        // counter. The number is padded to six digits, so 42 becomes "000042". It must not have
        // more than six, or the count of zeros would wrap round.
        const std::string numero = std::to_string(numeroSolicitud());
        return "TB_" + kCuit + "_003000_20190701_" + std::string(6 - numero.size(), '0') + numero + ".TXT";
    }

    // The grain 2 (wheat's AFIP code 2) with its board prices: the newest, of campaign 2019 and 20 June,
    // is 250.5.
    void grano() {
        // Inserts rows with fixed keys, so it may run once per test. cartaPorte calls it without
        // asking, and a remitoCarga that follows must be told not to.
        prueba::fila(*admin, "CEREALES",
                     {{"CER_CODIGO", Value(std::int16_t{2})}, {"CER_DESCRIPCION", Value("TRIGO")}});
        // The two codes feed different documents. A waybill looks up cereal code 2 in the agency's
        // table and writes "120600", while a load note writes this row's own CAR_CODIGOCOT,
        // "100110".
        prueba::fila(*admin, "CARGAS",
                     {{"CAR_CODIGO", Value(std::int16_t{2})},
                      {"CAR_DESCRIPCION", Value("TRIGO PAN")},
                      {"CAR_CODIGODGI", Value(std::int16_t{2})},
                      {"CAR_CODIGOCOT", Value("100110")}});
        // The decoys make a wrong choice visible. Price 900 has the latest date, 30 June, but an
        // older campaign, so ordering by date alone would pick it. Price 200 is of the right
        // campaign but of 1 June.
        for (const auto& [campania, dia, precio] :
             {std::tuple{2018, 30, 900.0}, std::tuple{2019, 1, 200.0}, std::tuple{2019, 20, 250.5}})
            prueba::fila(*admin, "PIZARRA",
                         {{"PIZ_CEREAL", Value(std::int16_t{2})},
                          {"PIZ_CAMPANIA", Value(campania)},
                          {"PIZ_FECHAPIZARRA", Value(db::DateTime::date(2019, 6, dia))},
                          {"PIZ_PRECIOPIZARRA", Value(precio)}});
        // Place 5 is the destination and place 6 the waybill's origin. Door number 0 at place 5
        // lets the load note show its blank number followed by "S/N".
        for (std::int32_t lugar : {5, 6})
            prueba::fila(*admin, "LUGARES",
                         {{"LUG_CODIGO", Value(lugar)},
                          {"LUG_CALLE", Value("CAMINO " + std::to_string(lugar))},
                          {"LUG_NUMEROPUERTA", Value(lugar == 5 ? 0 : 77)},
                          {"LUG_CODIGOPOSTAL", Value(std::int16_t{10})}});
    }
    // The waybill CE 00001 R 12-345 of the outgoing ticket 1-77/1, carried by the company itself, with
    // no exit net kilos and 30000 estimated.
    void cartaPorte() {
        // The grain has to be stored before the waybill that refers to it by its cargo code 2.
        grano();
        grain::CLS_CartaPorte c(s());
        // The keys are property names of the class and not columns. KILOSNETOSALIDA is 0, which
        // makes the 30000 estimated kilos count, and CUITTransportista equals the company's tax
        // id, which makes the company the carrier and has its plate checked.
        const prueba::Columnas valores = {{"TIPOCARTAPORTE", Value("CE")},
                                          {"CODIGOCARTAPORTE", Value("00001")},
                                          {"LETRACARTAPORTE", Value("R")},
                                          {"SUCUCARTAPORTE", Value(std::int16_t{12})},
                                          {"NUMECARTAPORTE", Value(345)},
                                          {"Operacion", Value("S")},
                                          {"TipoOperacion", Value(std::int16_t{1})},
                                          {"UenRomaneo", Value(std::int16_t{1})},
                                          {"NumeroRomaneo", Value(77)},
                                          {"Secuencia", Value(std::int16_t{1})},
                                          {"Fecha", Value("01/07/2019")},
                                          {"CARGA", Value(std::int16_t{2})},
                                          {"KILOSNETOSALIDA", Value(0)},
                                          {"KILOSESTIMADOS", Value(30000)},
                                          {"UENDESTINATARIO", Value(std::int16_t{1})},
                                          {"CODIGODESTINATARIO", Value(200)},
                                          {"SITUACIONIVADESTINATARIO", Value("1")},
                                          {"LUGARENTREGA", Value(std::int16_t{5})},
                                          {"PROCEDENCIA", Value(std::int16_t{6})},
                                          {"DESTINONUMEROPUERTA", Value(std::int16_t{45})},
                                          {"CUITTransportista", Value(kCuit)},
                                          {"PATENTECHASIS", Value("AB 123 CD")},
                                          {"PATENTEACOPLADO", Value("")}};
        for (const auto& [p, v] : valores) c[p] = v;
        empezar();
        // The waybill goes in through the class that owns it, unlike the notes, whose rows are
        // written directly. A failed ASSERT leaves this helper and not the calling test, which
        // would go on without a waybill.
        ASSERT_TRUE(c.Alta_CartaPorte(c));
        terminar();
    }
    // The grain-load note RK RM R 3-1234 of account 1-200, 28000 net kilos to place 5.
    void remitoCarga(const char* chasis, bool conGrano = true) {
        // Pass false when cartaPorte has already stored the grain, prices and places, since a
        // second insert would repeat their keys.
        if (conGrano) grano();
        // The net kilos fix the expected amount: 250.5 x 28000 / 100 = 70140.00, told as
        // "00000007014000". The chassis plate is left to the caller because a blank one is a case
        // of its own.
        prueba::fila(*admin, "REMITOSCARGACEREAL",
                     {{"RCC_REMITOTIPO", Value("RK")},
                      {"RCC_REMITOCODIGO", Value("RM")},
                      {"RCC_REMITOLETRA", Value("R")},
                      {"RCC_REMITOSUCURSAL", Value(std::int16_t{3})},
                      {"RCC_REMITONUMERO", Value(1234)},
                      {"RCC_REMITOFECHA", Value(db::DateTime::date(2019, 7, 1))},
                      {"RCC_REMITOCODIGOUEN", Value(std::int16_t{1})},
                      {"RCC_REMITOCODIGOMAE", Value(200)},
                      {"RCC_CARGA", Value(std::int16_t{2})},
                      {"RCC_CODIGODESTINO", Value(5)},
                      {"RCC_NETO", Value(28000)},
                      {"RCC_DOMINIOCHASIS", Value(chasis)}});
    }
    // Nothing of the document in either folder, and its request number not spent.
    void sinArchivoNiNumero() {
        // Compares with the fixture's starting number 41, so it fits tests in which no file has
        // been written yet. It also checks that no expected message is left waiting, so a document
        // that stops without its box fails here.
        EXPECT_TRUE(archivos("Exportaciones").empty());
        EXPECT_TRUE(archivos("COT").empty());
        EXPECT_EQ(numeroSolicitud(), 41);
        EXPECT_EQ(ana->host.pendingAnswers(), 0u);
    }
    // Has to be called before the generar that shows the box. When a document shows two boxes,
    // register them in the order in which they appear.
    void esperar(const std::string& mensaje) {
        ana->host.expectMessage(MsgIcon::Critical, mensaje, MsgResult::OK, "Advertencia");
    }
    // Part of the key of both notes. Changing it affects rows stored later and the calls to
    // generar, not rows already in the tables.
    std::string codigoRemito = "RM";
    fs::path carpeta;
};
ORV_ON_BOTH_ENGINES(ArchivosCOT);

// A delivery note's file is named by its own number, 1234 in six digits. Asking for the same note
// again therefore writes the same name, even though each request takes a new request number.
const std::string kNombreRemito = "TB_" + kCuit + "_001000_20190701_001234.TXT";

TEST_P(ArchivosCOT, ARemitoAfterTheLayoutChange) {
    // The lines stored out of order; line 2 of 0.004 units rounds to 0.
    remito({{3, 17, 2.5}, {1, 15, 10}, {2, 16, 0.004}});
    // ASSERT, because without a file the checks below would read nothing useful.
    ASSERT_TRUE(generar("RG"));
    // The request number is spent although the name of a delivery note's file does not show it.
    EXPECT_EQ(numeroSolicitud(), 42);
    const auto r = registros(kNombreRemito);
    // One "01", one "02", three "03" and one "04".
    ASSERT_EQ(r.size(), 6u);
    EXPECT_EQ(r[0], (std::vector<std::string>{"01", kCuit}));
    const std::vector<std::string>& d = r[1];
    ASSERT_EQ(d.size(), 44u);
    EXPECT_EQ(d[0], "02");
    EXPECT_EQ(d[1], "20190701");
    // Sixteen characters: three for the kind, five for the branch and eight for the number. The
    // old layout fills the same sixteen in another way, as the next test shows.
    EXPECT_EQ(d[2],
              "091"
              "00003"
              "00001234");
    EXPECT_EQ(d[6], "0");  // not a final consumer
    // Fields 8 to 11: no document type or number, then a tax id and a name that are the company's
    // own and not those of account 1-200, to which the note was made out.
    EXPECT_EQ((std::vector<std::string>(d.begin() + 7, d.begin() + 11)),
              (std::vector<std::string>{" ", " ", kCuit, "Cereales Ñandú S.A."}));
    EXPECT_EQ(d[12], "SAN MARTÍN");
    EXPECT_EQ(d[13], " ");  // door number 0
    EXPECT_EQ(d[14], "S/N");
    EXPECT_EQ(d[18], "7000");
    EXPECT_EQ(d[20], "B");
    // No point of sale: the company's address with the listing data's postal code and locality.
    EXPECT_EQ(d[26], "RUTA 5");
    // Door number 120 of account 1-100, filled with zeros to five digits.
    EXPECT_EQ(d[27], "00120");
    EXPECT_EQ(d[28], " ");
    EXPECT_EQ(d[32], "6000");
    EXPECT_EQ(d[33], "JUNÍN");
    // The amount 1500.25 in hundredths is 150025, filled with zeros to fourteen digits.
    EXPECT_EQ(d[43], "00000000150025");
    // An empty value is written as one blank, so no element may come out empty.
    for (const std::string& campo : d) EXPECT_FALSE(campo.empty());

    // One goods record per line, in line order, then the count.
    EXPECT_EQ(r[2], (std::vector<std::string>{"03", "100015", "1", "000000000001000", " 7000015",
                                              "ARTICULO 15", "KG", "000000000001000"}));
    // Article 16 comes second although it was stored last, so the lines are read by line number.
    EXPECT_EQ(r[3][1], "100016");
    // 0.004 units are 0.4 hundredths, which round to 0, yet the record says 1: the smallest
    // quantity the field can tell replaces a zero.
    EXPECT_EQ(r[3][3], "000000000000001");
    EXPECT_EQ(r[3][7], "000000000000001");
    EXPECT_EQ(r[4][1], "100017");
    // 2.5 units are 250 hundredths.
    EXPECT_EQ(r[4][3], "000000000000250");
    // The value is 1 with three goods records before it, so it does not count them.
    EXPECT_EQ(r[5], (std::vector<std::string>{"04", "1"}));
    EXPECT_EQ(archivos("Exportaciones"), (std::vector<std::string>{kNombreRemito}));

    // A note stored without its amount tells 0.
    admin->execute("UPDATE REMITOSCABEZA SET CRE_IMPORTEREMITO = NULL");
    // The second file has the same name as the first and takes its place, so the registros call
    // below reads the new amount.
    ASSERT_TRUE(generar("RG"));
    EXPECT_EQ(registros(kNombreRemito)[1][43], "00000000000000");
}

TEST_P(ArchivosCOT, ARemitoBeforeTheLayoutChange) {
    // The last day of the old layout.
    hoy(2019, 8, 4);
    remito({{1, 15, 10}});
    ASSERT_TRUE(generar("RG"));
    const auto r = registros(kNombreRemito);
    ASSERT_EQ(r.size(), 4u);
    // The same sixteen characters as after the change, split differently: two for the kind, a
    // blank and the letter, four for the branch and eight for the number.
    EXPECT_EQ(r[1][2],
              "91"
              " R"
              "0003"
              "00001234");
    // The old amount field has ten digits instead of fourteen, with the same 150025 hundredths.
    EXPECT_EQ(r[1][43], "0000150025");
}

TEST_P(ArchivosCOT, TheFileInWindows1252WithCRLF) {
    remito({{1, 15, 10}});
    ASSERT_TRUE(generar("RG"));
    const std::string bytes = prueba::readFile(carpeta / "Exportaciones" / kNombreRemito);
    // Three bytes for "01|", eleven for the tax id, two for CR LF and three for "02|" make the
    // nineteen compared here.
    EXPECT_EQ(bytes.substr(0, 19), "01|" + kCuit + "\r\n02|");
    // "Ñ" and "ú" of the company's name, one byte each.
    EXPECT_NE(bytes.find("|Cereales \xD1"
                         "and\xFA"
                         " S.A.|"),
              std::string::npos);
    // In this source "Ñ" is two bytes of UTF-8. Finding them in the file would mean that the text
    // had been written without conversion.
    EXPECT_EQ(bytes.find("Ñ"), std::string::npos);
    // An empty field is one blank between two separators; no line starts or ends with one.
    EXPECT_NE(bytes.find("| |"), std::string::npos);
    // Two separators together would be an empty field written as nothing instead of as a blank.
    EXPECT_EQ(bytes.find("||"), std::string::npos);
    EXPECT_EQ(bytes.find("|\r\n"), std::string::npos);
    EXPECT_EQ(bytes.find("\r\n|"), std::string::npos);
    // The last record must end in CR LF too, and nothing may follow it.
    EXPECT_EQ(bytes.substr(bytes.size() - 6), "04|1\r\n");
}

TEST_P(ArchivosCOT, TheOriginTheRecipientAndTheUnitsOfARemito) {
    // The three quantities take three different routes to hundredths: 10 units as they are, 1500
    // grams divided by 1000, and 2.5 bags multiplied by the contents of a bag.
    remito({{1, 15, 10}, {2, 16, 1500}, {3, 17, 2.5}});
    // Line 2 in grams written as kilos; line 3 in bags of 4 units.
    admin->execute("UPDATE ARTICULOS SET ART_UNIDAD = 2 WHERE ART_ARTICULO = 16");
    // With contents kind 'E' the quantity counts packages: 2.5 x 4 = 10 units, told as 1000
    // hundredths, and the unit name comes from the package row instead of the unit row.
    admin->execute(
        "UPDATE ARTICULOS SET ART_ENVASECONTENIDO = 'E', ART_CANTIDADENVASE = 4, ART_TIPOENVASE = 3 "
        "WHERE ART_ARTICULO = 17");
    prueba::fila(*admin, "ENVASES",
                 {{"ENV_CODIGO", Value(std::int16_t{3})}, {"ENV_ABREVIATURA", Value("BOLSA")}});
    // Use "R" and code 3 match the note's branch 3. Once this row exists the origin is taken from
    // it and not from the company's account.
    prueba::fila(*admin, "PUNTOSDEVENTAS",
                 {{"PTV_USO", Value("R")},
                  {"PTV_CODIGO", Value(std::int16_t{3})},
                  {"PTV_CALLE", Value("BELGRANO")},
                  {"PTV_NUMERO", Value(55)},
                  {"PTV_PISO", Value("1")},
                  {"PTV_DEPARTAMENTO", Value("B")},
                  {"PTV_CODIGOPOSTAL", Value("7600")},
                  {"PTV_LOCALIDAD", Value("MAR DEL PLATA")}});
    // A final consumer carried by the company itself.
    admin->execute("UPDATE MAESTROCUENTAS SET MAE_SITUACIONIVA = 2 WHERE MAE_CODIGO = 200");
    // The code is changed on account 100, the company's, because for a final consumer the document
    // type and number come from there and not from the client.
    admin->execute("UPDATE MAESTROCUENTAS SET MAE_CODIGOIDENTIFICACION = 96 WHERE MAE_CODIGO = 100");
    // Naming account 1-100 as the carrier puts the company's tax id in field 36.
    admin->execute(
        "UPDATE REMITOSCABEZA SET CRE_CODIGOUENTRANSP = 1, CRE_CODIGOMAETRANSP = 100, "
        "CRE_PATENTECHASIS = 'AB 123 CD', CRE_PATENTEACOPLADO = 'XY999ZZ'");
    ASSERT_TRUE(generar("RG"));
    auto r = registros(kNombreRemito);
    ASSERT_EQ(r.size(), 6u);
    std::vector<std::string> d = r[1];
    EXPECT_EQ(d[6], "1");
    // For a final consumer the number moves to field 9, behind its document type, and field 10,
    // which held the tax id, becomes blank.
    EXPECT_EQ((std::vector<std::string>(d.begin() + 7, d.begin() + 11)),
              (std::vector<std::string>{"DNI", kCuit, " ", "Cereales Ñandú S.A."}));
    // Fields 27 to 34 in order: street, door number, a blank, floor, apartment, a blank, postal
    // code and locality.
    EXPECT_EQ((std::vector<std::string>(d.begin() + 26, d.begin() + 34)),
              (std::vector<std::string>{"BELGRANO", "00055", " ", "1", "B", " ", "7600", "MAR DEL PLATA"}));
    EXPECT_EQ(d[35], kCuit);
    EXPECT_EQ(d[40], "AB 123 CD");  // as stored: the delivery note's plates are not checked
    EXPECT_EQ(d[41], "XY999ZZ");
    // From each goods record the unit code, the quantity and the unit's name are picked, the three
    // that the unit changes.
    EXPECT_EQ((std::vector<std::string>{r[2][2], r[2][3], r[2][6]}),
              (std::vector<std::string>{"1", "000000000001000", "KG"}));
    EXPECT_EQ((std::vector<std::string>{r[3][2], r[3][3], r[3][6]}),
              (std::vector<std::string>{"1", "000000000000150", " "}));  // no unit 2 row
    EXPECT_EQ((std::vector<std::string>{r[4][2], r[4][3], r[4][6]}),
              (std::vector<std::string>{"1", "000000000001000", "BOLSA"}));

    // Before the layout change a transfer ("RT") names the company as its recipient.
    codigoRemito = "RT";
    // The code is part of the key that ties the lines to their header, so both tables change
    // together with codigoRemito.
    admin->execute("UPDATE REMITOSCABEZA SET CRE_CODIGOCOMPROBANTE = 'RT'");
    admin->execute("UPDATE REMITOSRENGLON SET RRE_CODIGOCOMPROBANTE = 'RT'");
    hoy(2019, 8, 4);
    ASSERT_TRUE(generar("RG"));
    d = registros(kNombreRemito)[1];
    // Account 200 is still a final consumer here, yet the document type is blank and the tax id is
    // back in field 10: the transfer rule wins over the consumer's.
    EXPECT_EQ((std::vector<std::string>(d.begin() + 7, d.begin() + 11)),
              (std::vector<std::string>{" ", " ", kCuit, "Cereales Ñandú S.A."}));
    // Two files were written, so two numbers were spent: 42 and 43.
    EXPECT_EQ(numeroSolicitud(), 43);
}

// Every unit of the agency's table: its code (field 3) and the quantity in hundredths (fields 4 and 8),
// from a base of 2,500,000 units.
TEST_P(ArchivosCOT, EachUnitGivesItsCodeAndItsQuantity) {
    // The base is large enough to leave digits after the strongest division. Divided by 1,000,000
    // it is still 2.5 units, or 250 hundredths.
    remito({{1, 15, 2500000}});
    // The factor can be read from the quantities. Unit 1 keeps 2,500,000 units, which are
    // 250,000,000 hundredths. Unit 2 divides by 1,000 and gives 250,000, unit 3 divides by
    // 1,000,000 and gives 250, and unit 20 multiplies by 1,000.
    struct Caso {
        std::int16_t unidad;
        const char* codigo;
        const char* cantidad;
    } casos[] = {
        {1, "1", "000000250000000"},  {2, "1", "000000000250000"},  {3, "1", "000000000000250"},
        {4, "2", "000000250000000"},  {5, "6", "000000000000250"},  {6, "2", "000000000250000"},
        {7, "5", "000000250000000"},  {8, "5", "000000002500000"},  {9, "5", "000000000250000"},
        {14, "4", "000000250000000"}, {15, "4", "000000000025000"}, {19, "3", "000000250000000"},
        {20, "1", "000250000000000"}, {21, "1", "000025000000000"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.unidad);
        // No WHERE is needed, because the note has a single article. A unit without a row in
        // UNIDADES does not stop the file.
        admin->execute("UPDATE ARTICULOS SET ART_UNIDAD = ?", {Value(c.unidad)});
        // Every case writes to the same file name. If a failure here did not end the test,
        // registros would read the previous case's file.
        ASSERT_TRUE(generar("RG"));
        const auto r = registros(kNombreRemito);
        ASSERT_GE(r.size(), 3u);
        EXPECT_EQ(r[2][2], c.codigo);
        EXPECT_EQ(r[2][3], c.cantidad);
        EXPECT_EQ(r[2][7], c.cantidad);
    }
}

// Named by the request number, here the first one taken. A test that writes several such files
// uses nombreUltimaSolicitud instead.
const std::string kNombreCarga = "TB_" + kCuit + "_003000_20190701_000042.TXT";

TEST_P(ArchivosCOT, AWaybillWithoutAnExitNetTakesTheEstimatedKilos) {
    cartaPorte();
    // The waybill's own branch and number: the default values name the two notes.
    ASSERT_TRUE(generar("CE", 12, 345));
    EXPECT_EQ(numeroSolicitud(), 42);
    const auto r = registros(kNombreCarga);
    ASSERT_EQ(r.size(), 4u);
    const std::vector<std::string>& d = r[1];
    ASSERT_EQ(d.size(), 44u);
    // Kind "074", branch 12 in five digits and number 345 in eight.
    EXPECT_EQ(d[2],
              "074"
              "00012"
              "00000345");
    // Unlike the delivery note, the waybill names the recipient's account, 1-200, with its tax id
    // hyphenated as stored.
    EXPECT_EQ((std::vector<std::string>(d.begin() + 7, d.begin() + 11)),
              (std::vector<std::string>{" ", " ", "20-22222222-3", "Cuenta 200"}));
    // Taken from the waybill's own DESTINONUMEROPUERTA, 45, and not from place 5, whose door
    // number is 0.
    EXPECT_EQ(d[13], "00045");
    EXPECT_EQ(d[14], " ");
    // A waybill fills a numeric postal code with zeros to eight digits, whereas a delivery note
    // writes the same code as "7000".
    EXPECT_EQ(d[18], "00007000");
    EXPECT_EQ(d[40], "AB123CD");  // carried by the company: its plate, cleaned
    EXPECT_EQ(d[41], " ");
    // 250.5 x 30000 / 100 in hundredths.
    EXPECT_EQ(d[43], "00000007515000");
    // 30000 kilos are 3,000,000 hundredths in fifteen digits. Field 5 is the cargo code without
    // filling, and the unit reads "KILOGRAMOS"; a load note writes "0002" and "KILOGRAMO", so the
    // two formats must be kept apart.
    EXPECT_EQ(r[2], (std::vector<std::string>{"03", "120600", "1", "000000003000000", "2", "TRIGO PAN",
                                              "KILOGRAMOS", "000000003000000"}));
    EXPECT_EQ(r[3], (std::vector<std::string>{"04", "1"}));
    // The whole record, with the fields the layout fixes for a waybill: issued ("E") to no final
    // consumer ("0"), both addresses of kind "1" in province "B", no delivery at the origin ("NO"),
    // by truck ("M"), no returned product ("0"); what the waybill does not hold is one blank.
    const std::string b = " ";
    EXPECT_EQ(d, (std::vector<std::string>{"02",
                                           "20190701",
                                           "0740001200000345",
                                           "20190701",
                                           b,
                                           "E",
                                           "0",
                                           b,
                                           b,
                                           "20-22222222-3",
                                           "Cuenta 200",
                                           "1",
                                           b,
                                           "00045",
                                           b,
                                           b,
                                           b,
                                           b,
                                           "00007000",
                                           b,
                                           "B",
                                           b,
                                           "NO",
                                           b,
                                           b,
                                           "1",
                                           b,
                                           b,
                                           "S/N",
                                           b,
                                           b,
                                           b,
                                           "00007000",
                                           b,
                                           "B",
                                           kCuit,
                                           "M",
                                           b,
                                           b,
                                           b,
                                           "AB123CD",
                                           b,
                                           "0",
                                           "00000007515000"}));
}

// The agency's product code of each grain's cereal code (field 2 of record "03"); a code the table
// does not hold leaves the field blank.
TEST_P(ArchivosCOT, EachGrainGivesTheAgencysProductCode) {
    cartaPorte();
    // Several codes share a product, such as 11, 12 and 17. The last four cases, 0, 8, 10 and 50,
    // lie outside the table or in its gaps and must give a blank.
    const std::pair<std::int16_t, const char*> casos[] = {
        {1, "120400"},  {2, "120600"},  {3, "200811"},  {9, "120510"},  {11, "100300"}, {12, "100300"},
        {17, "100300"}, {14, "100110"}, {15, "100110"}, {24, "100110"}, {16, "100400"}, {18, "100200"},
        {19, "100510"}, {20, "100820"}, {21, "100610"}, {22, "100700"}, {23, "120100"}, {30, "100830"},
        {31, "520100"}, {32, "120760"}, {40, "230800"}, {41, "230800"}, {42, "230800"}, {45, "230800"},
        {43, "151211"}, {44, "150710"}, {46, "071340"}, {47, "070810"}, {48, "070820"}, {49, "070890"},
        {0, " "},       {8, " "},       {10, " "},      {50, " "}};
    for (const auto& [codigo, producto] : casos) {
        SCOPED_TRACE(codigo);
        // Code 2 is already stored by grano, and inserting it again would repeat its key.
        if (codigo != 2)
            prueba::fila(*admin, "CEREALES",
                         {{"CER_CODIGO", Value(codigo)}, {"CER_DESCRIPCION", Value("CEREAL")}});
        // The waybill refers to the cargo, so changing the cereal code of that cargo moves the
        // same waybill from grain to grain.
        admin->execute("UPDATE CARGAS SET CAR_CODIGODGI = ?", {Value(codigo)});
        ASSERT_TRUE(generar("CE", 12, 345));
        // Each pass takes a new request number and so writes a new file, whose name has to be
        // worked out again from the counter.
        const auto r = registros(nombreUltimaSolicitud());
        ASSERT_EQ(r.size(), 4u);
        EXPECT_EQ(r[2][1], producto);
    }
}

// The document type of a final consumer (field 8) from the identification code: DNI, LC, LE and
// passport by their codes, the identity cards of the provinces 0 to 24, nothing for any other.
TEST_P(ArchivosCOT, TheDocumentTypeOfAFinalConsumer) {
    remito({{1, 15, 10}});
    admin->execute("UPDATE MAESTROCUENTAS SET MAE_SITUACIONIVA = 2 WHERE MAE_CODIGO = 200");
    // The range of the identity cards is tried at both ends and one step outside: 0 and 24 give
    // "CI", -1 and 25 a blank. Code 95 lies between two that are known, and nullopt stands for a
    // column that holds null.
    const std::pair<std::optional<std::int16_t>, const char*> casos[] = {
        {96, "DNI"}, {90, "LC"}, {89, "LE"}, {94, "PAS"}, {0, "CI"}, {1, "CI"},
        {24, "CI"},  {25, " "},  {-1, " "},  {80, " "},   {95, " "}, {std::nullopt, " "}};
    for (const auto& [codigo, tipo] : casos) {
        SCOPED_TRACE(codigo ? std::to_string(*codigo) : "null");
        // Changes the company's account, from which the document type is taken, while the client's
        // situation is what makes it a final consumer.
        admin->execute("UPDATE MAESTROCUENTAS SET MAE_CODIGOIDENTIFICACION = ? WHERE MAE_CODIGO = 100",
                       {codigo ? Value(*codigo) : Value()});
        ASSERT_TRUE(generar("RG"));
        const auto r = registros(kNombreRemito);
        ASSERT_GE(r.size(), 2u);
        // Shows that a blank type comes from the code and not from the recipient having ceased to
        // be a final consumer.
        EXPECT_EQ(r[1][6], "1");
        EXPECT_EQ(r[1][7], tipo);
    }
}

TEST_P(ArchivosCOT, AGrainWithoutABoardPriceWritesNoFile) {
    cartaPorte();
    // With no row left there is no price to fall back on, so the amount cannot be worked out.
    admin->execute("DELETE FROM PIZARRA");
    esperar(
        "Debe Informar un Precio de Pizarra, para el Cereal Involucrado\rY luego Gestionar el COT para esta "
        "Carta de Porte");
    EXPECT_FALSE(generar("CE", 12, 345));
    sinArchivoNiNumero();
}

// A document whose account, board price or plate cannot be had stops with its box: no file, and the
// request number given back.
TEST_P(ArchivosCOT, ADocumentThatCannotBeToldStopsWithItsBox) {
    // The waybill comes first because it stores the grain, which the load note then reuses.
    cartaPorte();
    remitoCarga("ABC 123", false);
    const std::string kSinDestinatario =
        "No se pueden Obtener los Datos del Destinatario\rNo se Generará el Remito Electrónico para el COT "
        "de ésta Carta de Porte";
    // Each case breaks one stored value, asks for the file and puts the value back, so that the
    // next case stops for its own reason.
    struct Caso {
        const char* nombre;
        const char* tipo;
        std::string cambio, deshacer;
        std::vector<std::string> cajas;  // critical ones, in order
    } casos[] = {
        {"a waybill to an account not stored",
         "CE",
         "UPDATE CARTAPORTE SET POR_CODIGODESTINATARIO = 999",
         "UPDATE CARTAPORTE SET POR_CODIGODESTINATARIO = 200",
         {kSinDestinatario}},
        {"a load note of an account not stored",
         "RK",
         "UPDATE REMITOSCARGACEREAL SET RCC_REMITOCODIGOMAE = 999",
         "UPDATE REMITOSCARGACEREAL SET RCC_REMITOCODIGOMAE = 200",
         {kSinDestinatario}},
        {"a load note of a grain without a board price",
         "RK",
         "UPDATE PIZARRA SET PIZ_CEREAL = 9",
         "UPDATE PIZARRA SET PIZ_CEREAL = 2",
         {"Debe Informar un Precio de Pizarra, para el Cereal Involucrado"}},
        // Six or seven characters: one more is no plate.
        {"a waybill carried by the company with a plate of eight characters",
         "CE",
         "UPDATE CARTAPORTE SET POR_PATENTECHASIS = 'AB123CDE'",
         "UPDATE CARTAPORTE SET POR_PATENTECHASIS = 'AB 123 CD'",
         {"La Patente Exede los 6 ó 7 Caracteres Permitidos"}},
        {"a waybill's trailer of eight characters",
         "CE",
         "UPDATE CARTAPORTE SET POR_PATENTEACOPLADO = 'AB123CDE'",
         "UPDATE CARTAPORTE SET POR_PATENTEACOPLADO = ''",
         {"La Patente Exede los 6 ó 7 Caracteres Permitidos"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        admin->execute(c.cambio);
        // Registered before the call, which shows the boxes while it runs.
        for (const std::string& caja : c.cajas) esperar(caja);
        const std::string tipo = c.tipo;
        EXPECT_FALSE(tipo == "CE" ? generar("CE", 12, 345) : generar(tipo));
        // The number is compared with 41 after each case, so a single case that kept its number
        // would make the following ones fail as well.
        sinArchivoNiNumero();
        admin->execute(c.deshacer);
    }
    // A user barred from the company's account (for reading it) cannot take its request numbers.
    s().GLO_CodigoUEN = 1;
    // The row bars user ANA of UEN 1 from account 1-100 for operation 'L'. That is the company's
    // account and not the client's, so the load note stops on the company although its recipient
    // can be read.
    admin->execute(
        "INSERT INTO SEG_USUARIOSRESTRICCIONES (SUC_UENUSUARIO, SUC_USUARIO, SUC_TIPOENTIDAD, "
        "SUC_CAMPO1ENTIDAD, "
        "SUC_CAMPO2ENTIDAD, SUC_OPERACION, SUC_INCLUYEEXCLUYE) VALUES (1, 'ANA', '1', '1', '100', 'L', 'E')");
    // Two boxes appear in this order: the refusal of the account and then the message that the
    // company could not be read.
    ana->host.expectMessage(MsgIcon::Exclamation,
                            "Usted No está Autorizado a Trabajar con\rCuentas de la Uen Seleccionada",
                            MsgResult::OK, "Advertencia");
    esperar("No se Pudo Leer la Cuenta de la Empresa");
    EXPECT_FALSE(generar("RK"));
    sinArchivoNiNumero();
    // Undone, each gives its file.
    admin->execute("DELETE FROM SEG_USUARIOSRESTRICCIONES");
    // Success after the refusals shows that they came from the changed rows and left nothing
    // behind that blocks a later request.
    EXPECT_TRUE(generar("RK"));
    EXPECT_TRUE(generar("CE", 12, 345));
}

TEST_P(ArchivosCOT, ALoadingRemitoWithoutAChassisLeavesNoFile) {
    // The rest of the note is complete, so the blank plate alone has to stop it.
    remitoCarga("");
    EXPECT_FALSE(generar("RK"));
    sinArchivoNiNumero();

    admin->execute("UPDATE REMITOSCARGACEREAL SET RCC_DOMINIOCHASIS = 'ABC 123'");
    // The file still gets number 000042, since the failed attempt did not spend it.
    ASSERT_TRUE(generar("RK"));
    const auto r = registros(kNombreCarga);
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[1][2],
              "091"
              "00003"
              "00001234");
    // The load note takes street and door number from place 5, unlike the waybill, which leaves
    // its street blank.
    EXPECT_EQ(r[1][12], "CAMINO 5");
    EXPECT_EQ(r[1][13], " ");
    EXPECT_EQ(r[1][14], "S/N");
    // The plate is written without the blank it was stored with, giving six characters.
    EXPECT_EQ(r[1][40], "ABC123");
    EXPECT_EQ(r[1][43], "00000007014000");
    // Here the product code is the cargo's own CAR_CODIGOCOT, and 28000 kilos are 2,800,000
    // hundredths.
    EXPECT_EQ(r[2], (std::vector<std::string>{"03", "100110", "1", "000000002800000", "0002", "TRIGO PAN",
                                              "KILOGRAMO", "000000002800000"}));
}

TEST_P(ArchivosCOT, AnUnknownKindTakesNoNumber) {
    // A valid note is stored so that the kind is what stops the call, not a missing document.
    remito({{1, 15, 10}});
    esperar("El Tipo de Comprobante \"XX\" no Genera COT");
    EXPECT_FALSE(generar("XX"));
    sinArchivoNiNumero();
}

TEST_P(ArchivosCOT, ACuitThatNamesNoFileIsRefused) {
    remito({{1, 15, 10}});
    // The tax id becomes part of the file name. A slash would point into a subfolder, "../" would
    // lead out of the folder, and an empty text would leave the name without its company.
    for (const char* cuit : {"30/12345678", "../30", ""}) {
        SCOPED_TRACE(cuit);
        admin->execute("UPDATE MAESTROCUENTAS SET MAE_DNICUIT = ? WHERE MAE_CODIGO = 100", {Value(cuit)});
        esperar(
            "El C.U.I.T. de la Empresa debe contener sólo números y guiones\rNo se Generará el Archivo del "
            "COT");
        EXPECT_FALSE(generar("RG"));
        sinArchivoNiNumero();
    }
}

TEST_P(ArchivosCOT, WithoutTheCOTFolderNoFileIsLeft) {
    cartaPorte();
    remitoCarga("ABC 123", false);
    remito({{1, 15, 10}});
    // Removed after the documents are stored, so the missing folder is the one obstacle to the
    // files.
    fs::remove_all(carpeta / "COT");
    // The notes' writers answer false; the waybill's error reaches the caller, as it always has.
    EXPECT_FALSE(generar("RG"));
    EXPECT_FALSE(generar("RK"));
    EXPECT_THROW(generar("CE", 12, 345), std::filesystem::filesystem_error);
    // The copy in Exportaciones must not remain when the one in COT cannot be written: the two
    // exist together or not at all.
    EXPECT_TRUE(archivos("Exportaciones").empty());
    // sinArchivoNiNumero is of no use here, because listing the removed COT folder would itself
    // throw.
    EXPECT_EQ(numeroSolicitud(), 41);
}

// A value the layout cannot carry as the row holds it stops the file before anything is written, with
// a box naming the record and the field: a number beyond a Double or its field (once the undefined
// overflow that wrote "-00000000"), a text holding the separator or a line end (once one more field or
// a record of its own). No file, and the request number given back.
TEST_P(ArchivosCOT, AFieldThatCannotBeSaidAsTheRowHoldsItStopsTheFile) {
    // The common start of the messages. Each case adds the record, the field number with its name,
    // and the reason.
    const std::string kNo = "No se Generará el Archivo del COT: el registro ";
    // The three documents at once, each case undone after it.
    cartaPorte();
    remitoCarga("ABC 123", false);
    remito({{1, 15, 10}});
    // A second postal code, with no official code yet. Giving it to place 6 spoils the waybill's
    // origin while the destination keeps code 10, so the message can be seen to name field 33 and
    // not 19.
    prueba::fila(*admin, "CODIGOPOSTAL",
                 {{"CPT_CODIGO", Value(std::int16_t{11})}, {"CPT_PROVINCIA", Value(std::int16_t{1})}});
    // Changes the price of campaign 2019 on the date given. With 20 June that is the price the
    // documents use, so the decoy prices stay as they are.
    const char* const kPrecio =
        "UPDATE PIZARRA SET PIZ_PRECIOPIZARRA = ? WHERE PIZ_CAMPANIA = 2019 AND "
        "PIZ_FECHAPIZARRA = ?";
    const Value dia20(db::DateTime::date(2019, 6, 20));
    // A statement with the values for its placeholders. Texts holding line ends and prices are
    // passed as values, the rest is written into the statement.
    struct Cambio {
        std::string sql;
        std::vector<Value> valores;
    };
    // The amounts follow from price x kilos / 100. -0.04409 x 28000 / 100 gives about -12.35.
    // 92233720368.5478 x 100000000 / 100 is about 9.22e16, and its hundredths pass 2^63, the limit
    // of a signed 64-bit number, so that case guards the conversion to an integer as well as the
    // width of the field.
    struct Caso {
        const char* nombre;
        const char* tipo;
        std::vector<Cambio> cambios, deshacer;
        std::string mensaje;  // empty: the amount's box, whose value is shown as the engine gives it
    } casos[] = {
        {"a postal code beyond a Double",
         "CE",
         {{"UPDATE CODIGOPOSTAL SET CPT_CODIGOOFICIAL = '1e309'", {}}},
         {{"UPDATE CODIGOPOSTAL SET CPT_CODIGOOFICIAL = '7000'", {}}},
         kNo + "02, campo 19 (código postal del destino): el valor \"1e309\" no es un número que quepa en 8 "
               "dígitos"},
        {"a postal code of ten digits",
         "CE",
         {{"UPDATE CODIGOPOSTAL SET CPT_CODIGOOFICIAL = '9999999999'", {}}},
         {{"UPDATE CODIGOPOSTAL SET CPT_CODIGOOFICIAL = '7000'", {}}},
         kNo + "02, campo 19 (código postal del destino): el valor \"9999999999\" no cabe en 8 dígitos"},
        {"a negative postal code",
         "CE",
         {{"UPDATE CODIGOPOSTAL SET CPT_CODIGOOFICIAL = '-1234'", {}}},
         {{"UPDATE CODIGOPOSTAL SET CPT_CODIGOOFICIAL = '7000'", {}}},
         kNo + "02, campo 19 (código postal del destino): el valor \"-1234\" es negativo y el campo no "
               "lleva signo"},
        {"a postal code of nine digits",
         "CE",
         {{"UPDATE CODIGOPOSTAL SET CPT_CODIGOOFICIAL = '123456789' WHERE CPT_CODIGO = 10", {}}},
         {{"UPDATE CODIGOPOSTAL SET CPT_CODIGOOFICIAL = '7000' WHERE CPT_CODIGO = 10", {}}},
         kNo + "02, campo 19 (código postal del destino): el valor \"123456789\" no cabe en 8 dígitos"},
        {"a waybill's origin of a postal code of nine digits",
         "CE",
         {{"UPDATE CODIGOPOSTAL SET CPT_CODIGOOFICIAL = '123456789' WHERE CPT_CODIGO = 11", {}},
          {"UPDATE LUGARES SET LUG_CODIGOPOSTAL = 11 WHERE LUG_CODIGO = 6", {}}},
         {{"UPDATE LUGARES SET LUG_CODIGOPOSTAL = 10 WHERE LUG_CODIGO = 6", {}}},
         kNo + "02, campo 33 (código postal del origen): el valor \"123456789\" no cabe en 8 dígitos"},
        {"a load note's origin of a postal code of nine characters",
         "RK",
         {{"UPDATE DATOSLISTADOS SET DAT_CODIGOPOSTAL = '123456789'", {}}},
         {{"UPDATE DATOSLISTADOS SET DAT_CODIGOPOSTAL = '6000'", {}}},
         kNo + "02, campo 33 (código postal del origen): el texto \"123456789\" tiene más de 8 caracteres"},
        {"a delivery note's origin of a postal code of nine characters",
         "RG",
         {{"UPDATE DATOSLISTADOS SET DAT_CODIGOPOSTAL = '123456789'", {}}},
         {{"UPDATE DATOSLISTADOS SET DAT_CODIGOPOSTAL = '6000'", {}}},
         kNo + "02, campo 33 (código postal del origen): el texto \"123456789\" tiene más de 8 caracteres"},
        {"a postal code of a fraction",
         "CE",
         {{"UPDATE CODIGOPOSTAL SET CPT_CODIGOOFICIAL = '1234.5'", {}}},
         {{"UPDATE CODIGOPOSTAL SET CPT_CODIGOOFICIAL = '7000'", {}}},
         kNo + "02, campo 19 (código postal del destino): el valor \"1234.5\" no es un número entero"},
        {"a postal code one character wider than its field",
         "CE",
         {{"UPDATE CODIGOPOSTAL SET CPT_CODIGOOFICIAL = 'B7000ABCD'", {}}},
         {{"UPDATE CODIGOPOSTAL SET CPT_CODIGOOFICIAL = '7000'", {}}},
         kNo + "02, campo 19 (código postal del destino): el texto \"B7000ABCD\" tiene más de 8 "
               "caracteres"},
        {"a delivery note's postal code wider than its field, written as it is",
         "RG",
         {{"UPDATE CODIGOPOSTAL SET CPT_CODIGOOFICIAL = 'B7000ABCD'", {}}},
         {{"UPDATE CODIGOPOSTAL SET CPT_CODIGOOFICIAL = '7000'", {}}},
         kNo + "02, campo 19 (código postal del destino): el texto \"B7000ABCD\" tiene más de 8 "
               "caracteres"},
        {"a load note's negative postal code",
         "RK",
         {{"UPDATE CODIGOPOSTAL SET CPT_CODIGOOFICIAL = '-1234'", {}}},
         {{"UPDATE CODIGOPOSTAL SET CPT_CODIGOOFICIAL = '7000'", {}}},
         kNo + "02, campo 19 (código postal del destino): el valor \"-1234\" es negativo y el campo no "
               "lleva signo"},
        {"a load note's postal code with a sign after it",
         "RK",
         {{"UPDATE CODIGOPOSTAL SET CPT_CODIGOOFICIAL = '5-'", {}}},
         {{"UPDATE CODIGOPOSTAL SET CPT_CODIGOOFICIAL = '7000'", {}}},
         kNo + "02, campo 19 (código postal del destino): el texto \"5-\" tiene el carácter \"-\" y el campo "
               "sólo lleva letras y dígitos"},
        {"a delivery note's origin of a postal code in brackets",
         "RG",
         {{"UPDATE DATOSLISTADOS SET DAT_CODIGOPOSTAL = '(5)'", {}}},
         {{"UPDATE DATOSLISTADOS SET DAT_CODIGOPOSTAL = '6000'", {}}},
         kNo + "02, campo 33 (código postal del origen): el texto \"(5)\" tiene el carácter \"(\" y el campo "
               "sólo lleva letras y dígitos"},
        {"a negative door number",
         "RK",
         {{"UPDATE LUGARES SET LUG_NUMEROPUERTA = -5 WHERE LUG_CODIGO = 5", {}}},
         {{"UPDATE LUGARES SET LUG_NUMEROPUERTA = 0 WHERE LUG_CODIGO = 5", {}}},
         kNo + "02, campo 14 (número del destino): el valor \"-5\" es negativo y el campo no lleva signo"},
        {"a negative board amount",
         "RK",
         {{kPrecio, {Value(-0.04409), dia20}}},
         {{kPrecio, {Value(250.5), dia20}}},
         kNo + "02, campo 44 (importe): el valor \"-12.35\" es negativo y el campo no lleva signo"},
        {"a board amount of twenty digits",
         "RK",
         {{kPrecio, {Value(99999999999999.0), dia20}},
          {"UPDATE REMITOSCARGACEREAL SET RCC_NETO = 1000000", {}}},
         {{kPrecio, {Value(250.5), dia20}}, {"UPDATE REMITOSCARGACEREAL SET RCC_NETO = 28000", {}}},
         ""},
        {"a board amount past 2^63",
         "RK",
         {{kPrecio, {Value(92233720368.5478), dia20}},
          {"UPDATE REMITOSCARGACEREAL SET RCC_NETO = 100000000", {}}},
         {{kPrecio, {Value(250.5), dia20}}, {"UPDATE REMITOSCARGACEREAL SET RCC_NETO = 28000", {}}},
         ""},
        {"a delivery note's amount of eighteen digits",
         "RG",
         {{"UPDATE REMITOSCABEZA SET CRE_IMPORTEREMITO = 9999999999999999.99", {}}},
         {{"UPDATE REMITOSCABEZA SET CRE_IMPORTEREMITO = 1500.25", {}}},
         ""},
        {"a name holding the separator",
         "RG",
         {{"UPDATE MAESTROCUENTAS SET MAE_RAZONSOCIAL = 'PEREZ | HNOS' WHERE MAE_CODIGO = 100", {}}},
         {{"UPDATE MAESTROCUENTAS SET MAE_RAZONSOCIAL = 'Cereales Ñandú S.A.' WHERE MAE_CODIGO = 100", {}}},
         kNo + "02, campo 11 (razón social del destinatario): el texto \"PEREZ | HNOS\" tiene el separador "
               "\"|\""},
        {"an address holding CR LF",
         "RG",
         {{"UPDATE REMITOSCABEZA SET CRE_CALLEENTREGA = ?", {Value("SAN MARTIN\r\n04|1")}}},
         {{"UPDATE REMITOSCABEZA SET CRE_CALLEENTREGA = 'SAN MARTÍN'", {}}},
         kNo + "02, campo 13 (calle del destino): el texto \"SAN MARTIN<CR><LF>04|1\" tiene un fin de línea"},
        {"an address holding LF",
         "RK",
         {{"UPDATE LUGARES SET LUG_CALLE = ? WHERE LUG_CODIGO = 5", {Value("CAMINO\n5")}}},
         {{"UPDATE LUGARES SET LUG_CALLE = 'CAMINO 5' WHERE LUG_CODIGO = 5", {}}},
         kNo + "02, campo 13 (calle del destino): el texto \"CAMINO<LF>5\" tiene un fin de línea"},
        {"a line's description holding the separator",
         "RG",
         {{"UPDATE ARTICULOS SET ART_DESCRIPCION = 'BOLSA | 50 KG'", {}}},
         {{"UPDATE ARTICULOS SET ART_DESCRIPCION = 'ARTICULO 15'", {}}},
         kNo + "03 (renglón 1), campo 6 (descripción propia): el texto \"BOLSA | 50 KG\" tiene el separador "
               "\"|\""},
        {"a grain's name holding CR",
         "RK",
         {{"UPDATE CARGAS SET CAR_DESCRIPCION = ?", {Value("TRIGO\rPAN")}}},
         {{"UPDATE CARGAS SET CAR_DESCRIPCION = 'TRIGO PAN'", {}}},
         kNo + "03, campo 6 (descripción propia): el texto \"TRIGO<CR>PAN\" tiene un fin de línea"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        for (const Cambio& cambio : c.cambios) admin->execute(cambio.sql, cambio.valores);
        // Where the engines may write the number differently, the text is given up to the opening
        // quote of the value, and the reason is checked after the call.
        if (c.mensaje.empty())
            ana->host.expectMessage(kNo + "02, campo 44 (importe): el valor \"", MsgResult::OK,
                                    "Advertencia");
        else
            esperar(c.mensaje);
        const std::string tipo = c.tipo;
        EXPECT_FALSE(tipo == "CE" ? generar("CE", 12, 345) : generar(tipo));
        sinArchivoNiNumero();
        if (c.mensaje.empty()) {
            // Checked before the pointer is used, and fatal because the next line reads through
            // it.
            ASSERT_NE(ana->host.lastMessage(), nullptr);
            EXPECT_NE(ana->host.lastMessage()->text.find("no cabe en 14 dígitos"), std::string::npos)
                << ana->host.lastMessage()->text;
        }
        // Undone in full before the next case, since several cases touch the same column and a
        // leftover would stop the file with another message.
        for (const Cambio& cambio : c.deshacer) admin->execute(cambio.sql, cambio.valores);
    }
    // Undone, each document gives its file; eight characters fill the field.
    EXPECT_TRUE(generar("RG"));
    // Eight digits exactly, set on row 11, which place 6 then uses, so origin and destination of
    // the waybill have different codes.
    admin->execute("UPDATE CODIGOPOSTAL SET CPT_CODIGOOFICIAL = '12345678' WHERE CPT_CODIGO = 11");
    admin->execute("UPDATE LUGARES SET LUG_CODIGOPOSTAL = 11 WHERE LUG_CODIGO = 6");
    admin->execute("UPDATE DATOSLISTADOS SET DAT_CODIGOPOSTAL = 'B7000ABC'");
    ASSERT_TRUE(generar("CE", 12, 345));
    // The delivery note above took 42, so the waybill's file is named by 43 and the load note's by
    // 44.
    auto r = registros(nombreUltimaSolicitud());
    ASSERT_GE(r.size(), 2u);
    EXPECT_EQ(r[1][18], "00007000");
    EXPECT_EQ(r[1][32], "12345678");
    ASSERT_TRUE(generar("RK"));
    r = registros(nombreUltimaSolicitud());
    ASSERT_GE(r.size(), 2u);
    // The load note's origin comes from DATOSLISTADOS, and letters are accepted as long as they
    // fit.
    EXPECT_EQ(r[1][32], "B7000ABC");
}

TEST(MascaraCOT, NumbersThatFitTheirFieldAndThoseThatDoNot) {
    using grain::cot::Ancho;
    using grain::cot::Mascara;
    // Without a third argument the width is a minimum: shorter numbers are filled with zeros and
    // longer ones grow.
    EXPECT_EQ(Mascara(Value(25), 5), "00025");
    EXPECT_EQ(Mascara(Value(123456), 5), "123456");  // the company's own codes keep their digits
    EXPECT_EQ(Mascara(Value(-25), 5), "-00025");     // and their sign
    // The largest number of five digits fits a fixed width, and 100000, among the refusals below,
    // does not.
    EXPECT_EQ(Mascara(Value(99999), 5, Ancho::Fijo), "99999");
    EXPECT_EQ(Mascara(Value(0), 5, Ancho::Fijo), "00000");
    EXPECT_EQ(Mascara(Value("7000"), 8, Ancho::Fijo), "00007000");
    // A text that reads as a whole number is treated as one, so its decimal zero disappears before
    // the filling.
    EXPECT_EQ(Mascara(Value("7000.0"), 8, Ancho::Fijo), "00007000");
    EXPECT_EQ(Mascara(Value("S/N"), 8, Ancho::Fijo), "S/N");  // a text that is no number as it is
    EXPECT_EQ(Mascara(Value("B7000ABC"), 8, Ancho::Fijo), "B7000ABC");
    EXPECT_EQ(Mascara(Value("Ñ7000ABC"), 8, Ancho::Fijo), "Ñ7000ABC");  // eight characters, nine bytes
    // Null gives an empty text and not zeros. Registro later writes such a field as a blank.
    EXPECT_EQ(Mascara(Value(), 8), "");
    // Hundredths: the last binary digits of a product and a kilo's thousandths round away.
    EXPECT_EQ(grain::cot::Centesimos(12.346, 14), "00000000001235");
    // The product is slightly more than 0.3 in binary, and it must give 30 hundredths without
    // being refused as a fraction.
    EXPECT_EQ(grain::cot::Centesimos(0.1 * 3, 5), "00030");
    // The width counts the hundredths too, so five digits hold three whole ones and two decimals.
    EXPECT_EQ(grain::cot::Centesimos(999.99, 5), "99999");
    EXPECT_EQ(grain::cot::Centesimos(-0.004, 5), "00000");  // rounds to zero: no sign to write
    // A fixed width refuses what is too wide, negative or fractional. A minimum width still
    // refuses fractions, numbers beyond a Double such as 1e309, and magnitudes near the limit of a
    // 64-bit integer, on both sides of it. A text that is no number is refused when it is longer
    // than the field.
    for (const auto& [valor, digitos, ancho] :
         {std::tuple{Value(123456), 5, Ancho::Fijo}, std::tuple{Value(100000), 5, Ancho::Fijo},
          std::tuple{Value(99999.4), 5, Ancho::Fijo}, std::tuple{Value(2.5), 3, Ancho::Minimo},
          std::tuple{Value("1234.5"), 8, Ancho::Fijo}, std::tuple{Value(-1), 5, Ancho::Fijo},
          std::tuple{Value("-1234"), 8, Ancho::Fijo}, std::tuple{Value("B7000ABCD"), 8, Ancho::Fijo},
          std::tuple{Value("B1234ABCDEFG"), 8, Ancho::Fijo}, std::tuple{Value("1e309"), 8, Ancho::Minimo},
          std::tuple{Value("-1e309"), 8, Ancho::Minimo},
          std::tuple{Value("99999999999999999999"), 8, Ancho::Minimo},
          std::tuple{Value(9.2e18), 14, Ancho::Minimo}, std::tuple{Value(-9.3e18), 14, Ancho::Minimo},
          std::tuple{Value(1e300), 14, Ancho::Minimo}}) {
        SCOPED_TRACE(valor.toText());
        EXPECT_THROW(Mascara(valor, digitos, ancho), grain::cot::CampoInvalido);
    }
    // A delivery note's postal code goes as written: up to its width, letters and digits only (its
    // mask), never a sign, a blank, a bracket or a comma, whatever the number it would read as.
    EXPECT_EQ(grain::cot::TextoFijo(Value("B7000ABC"), 8), "B7000ABC");
    EXPECT_EQ(grain::cot::TextoFijo(Value("b7000abc"), 8), "b7000abc");
    EXPECT_EQ(grain::cot::TextoFijo(Value("7000"), 8), "7000");
    EXPECT_EQ(grain::cot::TextoFijo(Value("09AZaz"), 8), "09AZaz");
    EXPECT_EQ(grain::cot::TextoFijo(Value(), 8), "");
    // Each text is paired with a piece of the reason expected. "-1234" and "-0.5" read as negative
    // numbers and are told so. "-0" is not below zero, so it is refused for its sign character.
    // The pairs marked "beside" try the characters next to the accepted ranges, where a comparison
    // off by one would let them in.
    const std::pair<const char*, const char*> fueraDeMascara[] = {
        {"B7000ABCD", "tiene más de 8 caracteres"},
        {"-1234", "es negativo"},
        {"-0.5", "es negativo"},
        {"-0", "el carácter \"-\""},
        {"- 5", "el carácter \"-\""},
        {"5-", "el carácter \"-\""},
        {"(5)", "el carácter \"(\""},
        {"\xE2\x88\x92"
         "5",
         "el carácter \"\xE2\x88\x92\""},  // the minus sign, U+2212
        {"-", "el carácter \"-\""},
        {"-,5", "el carácter \"-\""},
        {"+5", "el carácter \"+\""},
        {"7000 ", "el carácter \" \""},
        {" 7000", "el carácter \" \""},
        {"70.00", "el carácter \".\""},
        {"7000/", "el carácter \"/\""},  // beside the digits
        {"7000:", "el carácter \":\""},
        {"@7000", "el carácter \"@\""},  // beside the capitals
        {"[7000", "el carácter \"[\""},
        {"`7000", "el carácter \"`\""},  // beside the small letters
        {"{7000", "el carácter \"{\""},
        {"\xC3\x91"
         "7000",
         "el carácter \"\xC3\x91\""},  // a letter past ASCII
    };
    for (const auto& [texto, motivo] : fueraDeMascara) {
        try {
            grain::cot::TextoFijo(Value(texto), 8);
            // Reached when nothing was thrown, which would mean that the text was accepted.
            ADD_FAILURE() << texto;
        } catch (const grain::cot::CampoInvalido& e) {
            // Compares a part of the message, because the whole also names the value. Another type
            // of exception is not caught and fails the test.
            EXPECT_NE(std::string(e.what()).find(motivo), std::string::npos) << texto << ": " << e.what();
        }
    }
    // 1000.0 needs six digits in hundredths. 999.995 fits before rounding and becomes 100000 after
    // it, and -0.005 rounds to -1, whereas -0.004 above rounds to 0 and is accepted. The width and
    // the sign are therefore judged on the rounded number.
    for (const double valor : {-12.346, 1000.0, 1e300, 999.995, -0.005})
        EXPECT_THROW(grain::cot::Centesimos(valor, 5), grain::cot::CampoInvalido) << valor;
    // A refusal quotes the amount, not its hundredths.
    const std::tuple<double, int, const char*> citas[] = {
        {-12.34, 14, "el valor \"-12.34\" es negativo y el campo no lleva signo"},
        {-0.005, 5, "el valor \"-0.005\" es negativo y el campo no lleva signo"},
        {999.995, 5, "el valor \"999.995\" no cabe en 5 dígitos (3 enteros y 2 decimales)"},
        {1e12, 14, "el valor \"1000000000000\" no cabe en 14 dígitos (12 enteros y 2 decimales)"},
    };
    for (const auto& [valor, digitos, mensaje] : citas) {
        try {
            grain::cot::Centesimos(valor, digitos);
            ADD_FAILURE() << valor;
        } catch (const grain::cot::CampoInvalido& e) {
            // Compares the reason alone and in full, so its wording and the split into whole
            // digits and decimals are fixed here.
            EXPECT_EQ(e.motivo(), mensaje) << valor;
        }
    }
    // The amount's fourteen digits: the largest fits, one more hundredth does not, and a negative
    // amount is told as negative however many digits it has.
    EXPECT_EQ(grain::cot::Centesimos(999999999999.99, 14), "99999999999999");
    EXPECT_EQ(Mascara(Value(-1e13), 14), "-10000000000000");  // a code keeps its sign
    // -1e11 is -10,000,000,000,000 in hundredths, fourteen digits, and adding the sign would make
    // it too wide as well. The sign has to be tested before the width for the message to say that
    // the amount is negative.
    const std::tuple<double, const char*> limites[] = {{1e12, "no cabe en 14 dígitos"},
                                                       {-1e11, "es negativo"},
                                                       {-1e11 + 0.01, "es negativo"},
                                                       {-0.01, "es negativo"}};
    for (const auto& [valor, motivo] : limites) {
        try {
            grain::cot::Centesimos(valor, 14);
            ADD_FAILURE() << valor;
        } catch (const grain::cot::CampoInvalido& e) {
            EXPECT_NE(std::string(e.what()).find(motivo), std::string::npos) << valor << ": " << e.what();
        }
    }
}

TEST(RegistroCOT, AFieldHoldingTheSeparatorOrALineEndIsRefused) {
    using grain::cot::Registro;
    // Joins the fields with the separator and turns an empty one into a single blank, with nothing
    // after the last field.
    EXPECT_EQ(Registro({"03", "", "PEREZ HNOS"}), "03| |PEREZ HNOS");
    // Beside the control characters: the blank, the tilde, a letter past ASCII.
    EXPECT_EQ(Registro({"03", "PEREZ~HNOS", "PEÑA"}), "03|PEREZ~HNOS|PEÑA");
    // The last two hold the characters at the edges of the control range: 0x1F lies just below the
    // blank and 0x7F just above the tilde, both of which are accepted. "H" is no hexadecimal
    // digit, so the escapes end before it.
    for (const char* malo : {"PEREZ | HNOS", "PEREZ\r\nHNOS", "PEREZ\nHNOS", "PEREZ\rHNOS", "PEREZ\tHNOS",
                             "PEREZ\x7FHNOS", "PEREZ\x1FHNOS"}) {
        SCOPED_TRACE(malo);
        try {
            // The record is built for its exception and the text is not used.
            Registro({"03", "1", malo});
            ADD_FAILURE() << "written";
        } catch (const grain::cot::CampoInvalido& e) {
            // The record's kind is taken from its first field, and the field number counts from 1,
            // so the bad text in third place is field 3. These two tell the user where to look.
            EXPECT_EQ(e.registro(), "03");
            EXPECT_EQ(e.campo(), 3);
        }
    }
    try {
        Registro({"03", "PEREZ\x7FHNOS"});
        ADD_FAILURE() << "written";
    } catch (const grain::cot::CampoInvalido& e) {
        // The character is shown by its code in angle brackets, since it could not be seen in a
        // box, and the field's name comes from the layout of record "03".
        EXPECT_EQ(std::string(e.what()),
                  "No se Generará el Archivo del COT: el registro 03, campo 2 (código de producto): el texto "
                  "\"PEREZ<0x7F>HNOS\" tiene un carácter de control");
    }
}

TEST_P(ArchivosCOT, TheRevenueCodeOfAProvince) {
    // Two letters are stored and one is expected, so the function keeps the first, the width the
    // province field has in the records.
    admin->execute("UPDATE PROVINCIAS SET PCI_CODIGORENTAS = 'BA' WHERE PCI_CODIGO = 1");
    EXPECT_EQ(grain::ObtenerCodigoRentasProvincia(s(), 1), "B");
    // Province 9 has no row. The function throws instead of giving an empty code, so a caller must
    // be ready for it.
    EXPECT_THROW(grain::ObtenerCodigoRentasProvincia(s(), 9), std::exception);
}

}  // namespace
