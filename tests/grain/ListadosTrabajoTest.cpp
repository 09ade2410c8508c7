// The listings' work tables: the sales contract's qualities, the kilos sold, the days of a period and
// the own farms' results; each run replaces only its own workstation's rows, all or nothing.
#include "grain/library/CalidadesVenta.h"
#include "grain/library/ExplotacionesPropias.h"
#include "grain/library/KilosVendidos.h"
#include "tests/support/Empresa.h"
#include "tests/support/Scratch.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace {

using db::Value;

// Narrows to the 16-bit type, so that Value is built from a std::int16_t and not from an int. The
// cast checks no range: 70000 would become 4464. Codes, campaigns and line numbers go through it,
// while voucher numbers and kilos are passed as int.
std::int16_t i16(int v) {
    return static_cast<std::int16_t>(v);
}

// Seeds the source tables through the admin connection, runs a generator in the session of ANA or
// BEA, and reads the work table back filtered by that workstation's name. The helpers fix the keys
// that join the tables (UEN 1, branch 1, the voucher's type and letter), so a test states just the
// values it is about. Two stations exist so that a run of one can be shown to leave the other's
// rows alone.
class ListadosTrabajo : public prueba::EmpresaTest {
  protected:
    // A skip raised in the base SetUp ends that function but not this one, hence the return before
    // any station is opened. The path of the settings file has to be set before the stations are
    // made, as nueva copies it into each of them.
    void SetUp() override {
        prueba::EmpresaTest::SetUp();
        if (IsSkipped()) return;
        ini = prueba::scratchFolder("listados-trabajo") / "Sistema.ini";
        ana = nueva("ANA", "PC-ANA");
        bea = nueva("BEA", "PC-BEA");
    }
    // Dereferencing twice goes from the pointer to the station and from the station to its
    // session. The subsystem set here is the one the kilos sold are expected to carry in
    // PAC_SUBSISTEMA. Both stations get the same settings file, so a change of option reaches
    // either of them.
    std::unique_ptr<prueba::Estacion> nueva(const std::string& usuario, const std::string& pc) {
        auto e = estacion(usuario, pc);
        (**e).GLO_Subsistema = "GRANOS";
        (**e).ArchivoSistemaIni = ini;
        return e;
    }
    data::Session& s() { return **ana; }
    void opcionGrano17(bool activa) {
        // Switching the option off leaves its key out and keeps the section, so the generator's
        // default is what gets tested. Two cases in a row change it under one open session, and
        // their expected groups differ, so the value has to be taken afresh at each run.
        prueba::writeFile(ini, activa ? "[OPCIONES]\nRubrosCalidadGrano17Alternativos=S\n" : "[OPCIONES]\n");
    }
    // A trigger that refuses the insert of the row whose `columna` is `valor` (a text column).
    void fallaEnInsercion(const std::string& tabla, const std::string& columna, const std::string& valor) {
        // SQLite can hold the condition in the trigger's WHEN clause and abort from its body. The
        // cast to text lets one helper serve numeric columns too, and the whole text is compared:
        // '10' stops waybill 10 but not 1 or 100.
        if (admin->engine() == db::Engine::SQLite) {
            admin->execute("CREATE TRIGGER FALLA_PRUEBA BEFORE INSERT ON " + tabla + " WHEN CAST(NEW." +
                           columna + " AS TEXT) = '" + valor +
                           "' BEGIN SELECT RAISE(ABORT, 'falla de prueba'); END");
        } else {
            // PostgreSQL needs a separate function for the trigger. RETURN NEW matters: a BEFORE
            // trigger that returns null silently drops the row, and the inserts before the chosen
            // one would vanish instead of going through. Function and trigger have fixed names, so
            // a test can call this helper once.
            admin->execute(
                "CREATE FUNCTION falla_prueba() RETURNS trigger AS $$ BEGIN IF CAST(NEW." + columna +
                " AS TEXT) = '" + valor +
                "' THEN RAISE EXCEPTION 'falla de prueba'; END IF; RETURN NEW; END $$ LANGUAGE plpgsql");
            // FOR EACH ROW is needed because a PostgreSQL trigger runs per statement by default,
            // and there NEW holds no row to compare.
            admin->execute("CREATE TRIGGER falla_prueba BEFORE INSERT ON " + tabla +
                           " FOR EACH ROW EXECUTE FUNCTION falla_prueba()");
        }
    }
    // Table and column names cannot be bound as parameters, so they are joined into the text,
    // while the workstation is bound. The column is an argument because the work tables name it
    // differently: LST_NOMBREPC, PAC_NOMBREPC or NOMBREPC.
    int filas(const std::string& tabla, const std::string& columnaPC, const std::string& pc) {
        return contar("SELECT COUNT(*) FROM " + tabla + " WHERE " + columnaPC + " = ?", {Value(pc)});
    }

    // ---- the sales contract's qualities
    void carga(int codigo, int cereal) {
        // The load is the link between a contract and its cereal. The contract names the load, the
        // load gives the cereal, and the cereal selects the rubros: load 102 with cereal 14 leads
        // to the items stored under ROB_CEREAL 14.
        prueba::fila(*admin, "CARGAS",
                     {{"CAR_CODIGO", Value(i16(codigo))}, {"CAR_CODIGODGI", Value(i16(cereal))}});
    }
    // "V" is a sale, the kind the qualities listing accepts. The test with "C" expects a refusal.
    void contrato(int numero, int cargaContrato, const char* compraVenta = "V") {
        prueba::fila(*admin, "CONTRATOS",
                     {{"CTO_COMPRAVENTA", Value(compraVenta)},
                      {"CTO_UENCONTRATO", Value(i16(1))},
                      {"CTO_NUMEROCONTRATO", Value(numero)},
                      {"CTO_CARGA", Value(i16(cargaContrato))}});
    }
    // An exit ticket of the contract and waybill, with one kilo of each shrink but the handling one at
    // loading (missing) and two of each at unloading.
    void romaneo(int numeroContrato, int numeroRomaneo, int sucursalCP, int numeroCP) {
        prueba::fila(*admin, "ROMANEOSSALIDA",
                     {{"SAL_UENCONTRATO", Value(i16(1))},
                      {"SAL_NUMEROCONTRATO", Value(numeroContrato)},
                      {"SAL_UENROMANEO", Value(i16(1))},
                      {"SAL_NUMEROROMANEO", Value(numeroRomaneo)},
                      {"SAL_SECUENCIA", Value(i16(1))},
                      {"SAL_SUCUCARTAPORTE", Value(i16(sucursalCP))},
                      {"SAL_NUMECARTAPORTE", Value(numeroCP)},
                      {"SAL_KILOSNETOSALIDA", Value(30000)},
                      {"SAL_MERMAHUMEDADSALIDA", Value(1)},
                      {"SAL_MERMAZARANDEOSALIDA", Value(1)},
                      {"SAL_MERMAVOLATILSALIDA", Value(1)},
                      {"SAL_KILOSNETODESCARGA", Value(29900)},
                      {"SAL_MERMAHUMEDADDESCARGA", Value(2)},
                      {"SAL_MERMAZARANDEODESCARGA", Value(2)},
                      {"SAL_MERMAMANIPULEODESCARGA", Value(2)},
                      {"SAL_MERMAVOLATILDESCARGA", Value(2)}});
    }
    // The sale analysis of a ticket (chamber 1, its number the ticket's) and its items.
    void analisis(int numeroRomaneo, int grado, double factor,
                  const std::vector<std::pair<int, double>>& items) {
        // The head meets its ticket by operation S, UEN 1, number and sequence 1, and its items by
        // chamber and number. As the analysis takes the ticket's number, ticket numbers must
        // differ between the contracts of one test or their analyses would collide.
        prueba::fila(*admin, "ANALISISVENTACABEZA",
                     {{"AVC_CAMARA", Value(i16(1))},
                      {"AVC_NUMERO", Value(numeroRomaneo)},
                      {"AVC_OPERACIONROMANEO", Value("S")},
                      {"AVC_UENROMANEO", Value(i16(1))},
                      {"AVC_NUMEROROMANEO", Value(numeroRomaneo)},
                      {"AVC_SECUENCIA", Value(i16(1))},
                      {"AVC_GRADO", Value(i16(grado))},
                      {"AVC_FACTOR", Value(factor)}});
        for (const auto& [item, porcentaje] : items)
            prueba::fila(*admin, "ANALISISVENTARENGLON",
                         {{"AVR_CAMARA", Value(i16(1))},
                          {"AVR_NUMERO", Value(numeroRomaneo)},
                          {"AVR_ITEM", Value(i16(item))},
                          {"AVR_PORCENTAJE", Value(porcentaje)}});
    }
    // An item's code has meaning within its cereal, so the same code may be stored again for
    // another one. The description is what the generator searches for keywords.
    void rubro(int cereal, int codigo, const std::string& descripcion) {
        prueba::fila(*admin, "RUBROSOBSERVACIONES",
                     {{"ROB_CEREAL", Value(i16(cereal))},
                      {"ROB_RUBRO", Value(i16(codigo))},
                      {"ROB_DESCRIPCION", Value(descripcion)}});
    }
    // Sorting by branch and number of the waybill fixes the order in which the tests walk the
    // rows: a ticket without waybill is stored as 0-0 and comes first.
    db::RecordSet calidades(const std::string& pc = "PC-ANA") {
        return admin->query(
            "SELECT * FROM LST_CALIDADESVENTA WHERE LST_NOMBREPC = ? ORDER BY LST_SUCUCARTAPORTE, "
            "LST_NUMECARTAPORTE",
            {Value(pc)});
    }

    // ---- the kilos sold: producer 1-100, load 5, campaign 2024, March 2024
    struct Orden {
        // The tests fill this struct with designated initialisers, which C++ accepts only in the
        // order of declaration. Moving a field up or down would stop those calls from compiling.
        int numero;
        db::DateTime fecha;
        // The place decides where the kilos are counted. "A Retirar" leads to those at the farm,
        // even with blanks around it, and this default to the available ones.
        const char* lugar = "Depósito";
        int moneda = 1;
        double precioVenta = 0;
        int kilos = 0;
        // With this code and number 0 an order counts as not settled and lists its own kilos. A
        // test that wants a settlement gives the number of one made by parcial, whose type, code,
        // letter and branch agree with the ones written here.
        const char* parcialCodigo = "LP";
        int parcialNumero = 0;
        // Shows in PAC_TIPODISPONIBLE: an order marked "O" is expected as "S", and those left at
        // "N" as "A".
        const char* usoExportacion = "N";
    };
    // Producer 1-100, load 5 and campaign 2024 are fixed to agree with parcial and kilosVendidos.
    // The detail carries the order's number, which gives the failure test a text to stop at:
    // "Orden 10".
    void orden(const Orden& o) {
        prueba::fila(*admin, "ORDENCOMPRACEREAL",
                     {{"ORD_UEN", Value(i16(1))},
                      {"ORD_NUMERO", Value(o.numero)},
                      {"ORD_SECUENCIA", Value(i16(1))},
                      {"ORD_CARGA", Value(i16(5))},
                      {"ORD_CAMPANIA", Value(i16(2024))},
                      {"ORD_PRODUCTORUEN", Value(i16(1))},
                      {"ORD_PRODUCTORCODIGO", Value(100)},
                      {"ORD_FECHAOPERACION", Value(o.fecha)},
                      {"ORD_USOEXPORTACION", Value(o.usoExportacion)},
                      {"ORD_LUGARCEREAL", Value(o.lugar)},
                      {"ORD_MONEDA", Value(i16(o.moneda))},
                      {"ORD_PRECIOVENTA", Value(o.precioVenta)},
                      {"ORD_PRECIOPRODUCTOR", Value(200.0)},
                      {"ORD_KILOS", Value(o.kilos)},
                      {"ORD_DETALLECENTRAL", Value("Orden " + std::to_string(o.numero))},
                      {"ORD_PARCIALTIPO", Value("LP")},
                      {"ORD_PARCIALCODIGO", Value(o.parcialCodigo)},
                      {"ORD_PARCIALLETRA", Value("A")},
                      {"ORD_PARCIALSUCURSAL", Value(i16(1))},
                      {"ORD_PARCIALNUMERO", Value(o.parcialNumero)}});
    }
    // Settlement LP-LP-A-1-<numero>.
    void parcial(int numero, db::DateTime fecha, const char* estado, int kilos, int kilosFinal) {
        // kilos and kilosFinal are kept apart because the listing chooses between them: a
        // settlement closed within the period counts its final kilos, an open one the first
        // figure. The tests give the two different values, such as 4000 and 4400, so the row shows
        // which was taken.
        prueba::fila(*admin, "PARCIALCOMPRA",
                     {{"PAC_TIPOCOMPROBANTE", Value("LP")},
                      {"PAC_CODIGOCOMPROBANTE", Value("LP")},
                      {"PAC_LETRACOMPROBANTE", Value("A")},
                      {"PAC_SUCURSALCOMPROBANTE", Value(i16(1))},
                      {"PAC_NUMEROCOMPROBANTE", Value(numero)},
                      {"PAC_UENOFICIAL", Value(i16(1))},
                      {"PAC_NUMEROOFICIAL", Value(numero)},
                      {"PAC_UENPRODUCTOR", Value(i16(1))},
                      {"PAC_CODIGOPRODUCTOR", Value(100)},
                      {"PAC_CARGA", Value(i16(5))},
                      {"PAC_CAMPANIA", Value(i16(2024))},
                      {"PAC_FECHA", Value(fecha)},
                      {"PAC_ESTADO", Value(estado)},
                      {"PAC_PRECIOQUINTAL", Value(210.0)},
                      {"PAC_KILOS", Value(kilos)},
                      {"PAC_KILOSFINAL", Value(kilosFinal)},
                      {"PAC_DETALLE", Value("Parcial " + std::to_string(numero))}});
    }
    // The date is what matters here: a settlement in state "C" counts as closed when its final
    // certificate falls within the period, and as still open when it comes later.
    void certificadoFinal(int numeroParcial, db::DateTime fecha) {
        prueba::fila(*admin, "CERTIFICADOSFINAL",
                     {{"CYF_TIPOCOMPROBANTEPARCIAL", Value("LP")},
                      {"CYF_CODIGOCOMPROBANTEPARCIAL", Value("LP")},
                      {"CYF_LETRACOMPROBANTEPARCIAL", Value("A")},
                      {"CYF_SUCURSALCOMPROBANTEPARCIAL", Value(i16(1))},
                      {"CYF_NUMEROCOMPROBANTEPARCIAL", Value(numeroParcial)},
                      {"CYF_UENPRODUCTOR", Value(i16(1))},
                      {"CYF_CODIGOPRODUCTOR", Value(100)},
                      {"CYF_FECHAOPERACION", Value(fecha)}});
    }
    // The barter note refers to the settlement by its five-part voucher key and takes the same
    // number for itself. Its mere presence moves the settlement's kilos to the barter column. Its
    // date, 20 March, lies in the period the tests list.
    void canje(int numeroParcial) {
        prueba::fila(*admin, "NOTACANJECABEZA",
                     {{"CNC_TIPOCOMPROBANTE", Value("NC")},
                      {"CNC_CODIGOCOMPROBANTE", Value("CJE")},
                      {"CNC_LETRACOMPROBANTE", Value("X")},
                      {"CNC_SUCURSALCOMPROBANTE", Value(i16(1))},
                      {"CNC_NUMEROCOMPROBANTE", Value(numeroParcial)},
                      {"CNC_CODIGOUENCTA", Value(i16(1))},
                      {"CNC_CODIGOMAE", Value(100)},
                      {"CNC_FECHA", Value(db::DateTime::date(2024, 3, 20))},
                      {"CNC_PARCIALTIPO", Value("LP")},
                      {"CNC_PARCIALCODIGO", Value("LP")},
                      {"CNC_PARCIALLETRA", Value("A")},
                      {"CNC_PARCIALSUCURSAL", Value(i16(1))},
                      {"CNC_PARCIALNUMERO", Value(numeroParcial)}});
    }
    // The call names no producer code, and a settlement of producer 200 is listed too, as the test
    // on whole keys shows. The period runs from 1 to 31 March, both days included.
    bool kilosVendidos(data::Session& x) {
        return grain::GenerarListadoKilosVendidos(x, 1, 1, 5, 2024, db::DateTime::date(2024, 3, 1),
                                                  db::DateTime::date(2024, 3, 31));
    }

    // ---- the own farms: accounts 1-100, 1-150 and 1-200
    void explotacion(int cuentaMae, int numero, std::optional<int> deshabilitada, int clasificador = 0) {
        // An absent flag is stored as null, which differs from 0 for the generators: the master
        // plan leaves such a farm out, while the consumption listing takes it.
        prueba::fila(*admin, "EXPLOTACIONESCUENTA",
                     {{"EXC_CODIGOUENCTA", Value(i16(1))},
                      {"EXC_CODIGOMAE", Value(cuentaMae)},
                      {"EXC_CODIGOEXP", Value(numero)},
                      {"EXC_DESHABILITADO", deshabilitada ? Value(i16(*deshabilitada)) : Value()},
                      {"EXC_CLASIFICADOR", Value(i16(clasificador))}});
    }
    // The article repeats the farm's number and the quantity is 1. Level 0 decides the side of the
    // budget row: with the default 1 it is expected as a debit, and with 3 it has none.
    void presupuesto(int cuentaMae, int numero, double importe, int nivel0 = 1) {
        prueba::fila(*admin, "EP1PRESUPUESTO",
                     {{"PR1_CUENTAUEN", Value(i16(1))},
                      {"PR1_CUENTAMAE", Value(cuentaMae)},
                      {"PR1_SUBCUENTA", Value(i16(numero))},
                      {"PR1_NIVEL0", Value(i16(nivel0))},
                      {"PR1_NIVEL1", Value(i16(1))},
                      {"PR1_NIVEL2", Value(i16(1))},
                      {"PR1_NIVEL3", Value(i16(0))},
                      {"PR1_RUBRO", Value("01")},
                      {"PR1_SUBRUBRO", Value("01")},
                      {"PR1_ARTICULO", Value(numero)},
                      {"PR1_CANTIDAD", Value(1.0)},
                      {"PR1_IMPORTE", Value(importe)}});
    }
    // Sales invoice FA-FAC-A-1-<numero> of farm 1-<cuenta>-<farm> with one line of article 01-01-1.
    void factura(int numero, int cuentaMae, int numeroExp, db::DateTime fecha, int moneda, double cambio,
                 double cantidad, double precio) {
        // The farm's number is stored in the header alone, so a line finds its farm through the
        // voucher key that both rows share. A test that changes the voucher code must therefore
        // update both tables, or the line loses its header.
        prueba::fila(*admin, "FACTURAVENTACABEZA",
                     {{"FVE_TIPOCOMPROBANTE", Value("FA")},
                      {"FVE_CODIGOCOMPROBANTE", Value("FAC")},
                      {"FVE_LETRACOMPROBANTE", Value("A")},
                      {"FVE_SUCURSALCOMPROBANTE", Value(i16(1))},
                      {"FVE_NUMEROCOMPROBANTE", Value(numero)},
                      {"FVE_FECHA", Value(fecha)},
                      {"FVE_CODIGOUENCTA", Value(i16(1))},
                      {"FVE_CODIGOMAE", Value(cuentaMae)},
                      {"FVE_CODIGOAGP", Value(numeroExp)},
                      {"FVE_MONEDA", Value(i16(moneda))},
                      {"FVE_CAMBIO", Value(cambio)},
                      {"FVE_IMPORTETOTAL", Value(cantidad * precio)}});
        prueba::fila(*admin, "FACTURAVENTARENGLON",
                     {{"RVE_TIPOCOMPROBANTE", Value("FA")},
                      {"RVE_CODIGOCOMPROBANTE", Value("FAC")},
                      {"RVE_LETRACOMPROBANTE", Value("A")},
                      {"RVE_SUCURSALCOMPROBANTE", Value(i16(1))},
                      {"RVE_NUMEROCOMPROBANTE", Value(numero)},
                      {"RVE_FECHA", Value(fecha)},
                      {"RVE_NUMERORENGLON", Value(i16(1))},
                      {"RVE_CODIGOUENCTA", Value(i16(1))},
                      {"RVE_CODIGOMAE", Value(cuentaMae)},
                      {"RVE_RUBRO", Value("01")},
                      {"RVE_SUBRUBRO", Value("01")},
                      {"RVE_ARTICULO", Value(1)},
                      {"RVE_CANTIDAD", Value(cantidad)},
                      {"RVE_PRECIOVENTA", Value(precio)}});
    }
    // The date, 2 May 2024, lies in the year that rango covers. At rate 1 in pesos, the amount is
    // expected alike in both currencies of the consumption listing.
    void compraCITI(int numero, int cuentaMae, int numeroExp, double importe) {
        prueba::fila(*admin, "FACTURACOMPRACABEZA",
                     {{"FCO_TIPOCOMPROBANTE", Value("CI")},
                      {"FCO_CODIGOCOMPROBANTE", Value("TI")},
                      {"FCO_LETRACOMPROBANTE", Value("X")},
                      {"FCO_SUCURSALCOMPROBANTE", Value(i16(1))},
                      {"FCO_NUMEROCOMPROBANTE", Value(numero)},
                      {"FCO_FECHA", Value(db::DateTime::date(2024, 5, 2))},
                      {"FCO_CODIGOUENCTA", Value(i16(1))},
                      {"FCO_CODIGOMAE", Value(cuentaMae)},
                      {"FCO_CODIGOAGP", Value(numeroExp)},
                      {"FCO_MONEDA", Value(i16(1))},
                      {"FCO_CAMBIO", Value(1.0)},
                      {"FCO_IMPORTETOTAL", Value(importe)}});
    }
    // The account limits stay at 100 and 200, and the arguments set the farm limits. rango(5, 1)
    // therefore looks inverted by farm but not as one joined key, since 1-100-5 comes before
    // 1-200-1. The generators read it in these two different ways.
    static grain::RangoExplotaciones rango(int exp1, int exp2) {
        grain::RangoExplotaciones r;
        r.uenDesde = 1;
        r.cuentaDesde = 100;
        r.explotacionDesde = exp1;
        r.uenHasta = 1;
        r.cuentaHasta = 200;
        r.explotacionHasta = exp2;
        r.granoDesde = 0;
        r.granoHasta = 999;
        r.campaniaDesde = 0;
        r.campaniaHasta = 9999;
        r.fechaDesde = "20240101";
        r.fechaHasta = "20241231";
        return r;
    }

    std::filesystem::path ini;
    // The user and the PC are named per station, and the PC's name is what separates their rows in
    // the work tables. Each station also has its own host, where a test queues the answer to a
    // message box before the run that shows it.
    std::unique_ptr<prueba::Estacion> ana, bea;
};
ORV_ON_BOTH_ENGINES(ListadosTrabajo);

// ---- the sales contract's qualities

struct CasoCalidad {
    const char* nombre;
    int cereal;
    bool alternativos;
    std::vector<std::pair<int, std::string>> rubros;       // the catalogue's items, analysed in this order
    std::map<int, std::pair<int, std::string>> esperados;  // group -> item and abbreviation
};

// A rubro reaches a group through words in its description, and one description may fill several
// groups, each with its own abbreviation: "ACIDEZ MATERIA GRASA" gives "M.G." in group 2 and
// "ACID." in group 3. Where three rubros fall into one group, it ends with the last, code 8. Lower
// case matches too, and a cereal without a table fills nothing.
TEST_P(ListadosTrabajo, QualitiesSpreadsTheRubrosByKeyword) {
    const std::vector<CasoCalidad> casos{
        {"acidez de la materia grasa",
         1,
         false,
         {{4, "ACIDEZ MATERIA GRASA"}},
         {{2, {4, "M.G."}}, {3, {4, "ACID."}}}},
        {"una palabra en dos grupos",
         14,
         false,
         {{9, "GRANOS QUEBRADOS Y/O CHUZOS"}},
         {{9, {9, "G.Q.y/oCH."}}, {10, {9, "G.Q.y/oCH."}}}},
        {"un grupo para tres rubros",
         23,
         false,
         {{3, "INSECTOS"}, {5, "TIERRA"}, {8, "GRANOS VERDES"}},
         {{6, {8, "G.V."}}}},
        {"grano 17 con la opción",
         17,
         true,
         {{21, "CALIBRE S.Z"}},
         {{9, {21, "CAL."}}, {11, {21, "CAL."}}, {14, {21, "CAL.SZ"}}}},
        {"grano 17 sin la opción", 17, false, {{21, "CALIBRE S.Z"}}, {{11, {21, "CAL."}}}},
        {"minúsculas", 1, false, {{1, "materias extrañas"}, {2, "sin palabra clave"}}, {{1, {1, "M.E."}}}},
        {"cereal sin tabla", 99, false, {{1, "MATERIAS EXTRAÑAS"}}, {}},
    };
    int numero = 0;
    for (const CasoCalidad& c : casos) {
        SCOPED_TRACE(c.nombre);
        // The counter gives each case its own load (101, 102 and so on), contract, ticket and
        // waybill. The database is not emptied between cases, so reused numbers would mix them.
        ++numero;
        const int cargaCaso = 100 + numero;
        carga(cargaCaso, c.cereal);
        contrato(numero, cargaCaso);
        romaneo(numero, numero, 1, 1000 + numero);
        std::vector<std::pair<int, double>> items;
        double porcentaje = 0.5;
        for (const auto& [codigo, descripcion] : c.rubros) {
            // Both cases of grain 17 use rubro 21 in the same database, so the second one has to
            // find it there and not insert it again.
            if (admin
                    ->scalar(
                        "SELECT COUNT(*) FROM RUBROSOBSERVACIONES WHERE ROB_CEREAL = ? AND ROB_RUBRO = ?",
                        {Value(i16(c.cereal)), Value(i16(codigo))})
                    .toInt32() == 0)
                rubro(c.cereal, codigo, descripcion);
            // The percentage is raised before it is stored, so the items get 1.5, 2.5, 3.5, and no
            // two of one analysis are equal.
            items.emplace_back(codigo, porcentaje += 1);
        }
        analisis(numero, 2, 99.5, items);
        opcionGrano17(c.alternativos);
        ASSERT_TRUE(grain::GenerarListadoCalidadesVenta(s(), 1, numero));
        db::RecordSet rs = calidades();
        // Still one row in the later cases: the run replaced the row that the case before had left
        // for this workstation.
        ASSERT_EQ(rs.recordCount(), 1);
        EXPECT_EQ(rs["LST_NUMEROCONTRATO"].toInt32(), numero);
        EXPECT_EQ(rs["LST_GRADO"].toInt32(), 2);
        EXPECT_DOUBLE_EQ(rs["LST_FACTOR"].toDouble(), 99.5);
        // The thirty groups are all walked, including those no case expects, so a keyword that
        // matches one group too many fails here. An unused code may be null or 0; both read as 0.
        for (int g = 1; g <= 30; ++g) {
            const std::string n = std::to_string(g);
            auto e = c.esperados.find(g);
            EXPECT_EQ(rs["LST_CODIGORUBRO" + n].toInt32Or(0), e == c.esperados.end() ? 0 : e->second.first)
                << g;
            EXPECT_EQ(rs["LST_ABREVIATURARUBRO" + n].toText(), e == c.esperados.end() ? "" : e->second.second)
                << g;
            // An empty group must have no leftover description or percentage either. For the
            // filled ones the loop compares just the code and the abbreviation.
            if (e == c.esperados.end()) {
                EXPECT_EQ(rs["LST_DESCRIPCIONRUBRO" + n].toText(), "") << g;
                EXPECT_EQ(rs["LST_PORCENTAJERUBRO" + n].toDoubleOr(0), 0.0) << g;
            }
        }
    }
}

TEST_P(ListadosTrabajo, QualitiesOneRowPerWaybillWithItsKilos) {
    carga(10, 1);
    rubro(1, 4, "ACIDEZ");
    // Contract 1: two tickets of waybill 3-500 (the first one's kilos and analysis count), one without
    // waybill nor analysis.
    contrato(1, 10);
    // The two tickets of waybill 3-500 must come out as one row. Their analyses differ in grade (1
    // and 3), factor and item, so the values read later tell which ticket supplied them.
    romaneo(1, 1, 3, 500);
    romaneo(1, 2, 3, 500);
    romaneo(1, 3, 0, 0);
    analisis(1, 1, 100.0, {{4, 0.8}});
    analisis(2, 3, 97.0, {{5, 0.1}});
    contrato(2, 10);       // without tickets
    contrato(3, 10, "C");  // a purchase
    ASSERT_TRUE(grain::GenerarListadoCalidadesVenta(s(), 1, 1));
    db::RecordSet rs = calidades();
    // Three tickets but two waybills, 0-0 and 3-500.
    ASSERT_EQ(rs.recordCount(), 2);
    // The ticket without waybill: grade and factor 0, the groups empty; the missing handling shrink as 0.
    EXPECT_EQ(rs["LST_SUCUCARTAPORTE"].toInt32(), 0);
    EXPECT_EQ(rs["LST_NUMECARTAPORTE"].toInt32(), 0);
    EXPECT_EQ(rs["LST_GRADO"].toInt32(), 0);
    EXPECT_EQ(rs["LST_FACTOR"].toDouble(), 0.0);
    EXPECT_EQ(rs["LST_CODIGORUBRO3"].toInt32Or(0), 0);
    // The three shrinks stored at loading take off 1 each, leaving 29997, and the four at
    // unloading 2 each, leaving 29892. The handling shrink at loading is null; in SQL a null term
    // would turn the whole subtraction null, so it has to be read as 0.
    EXPECT_EQ(rs["LST_KILOSNETOSALIDA"].toInt32(), 30000 - 3);
    EXPECT_EQ(rs["LST_KILOSNETODESCARGA"].toInt32(), 29900 - 8);
    rs.moveNext();
    EXPECT_EQ(rs["LST_SUCUCARTAPORTE"].toInt32(), 3);
    EXPECT_EQ(rs["LST_NUMECARTAPORTE"].toInt32(), 500);
    // Grade 1 and 0.8 come from the first ticket's analysis. The second one would have given grade
    // 3.
    EXPECT_EQ(rs["LST_GRADO"].toInt32(), 1);
    EXPECT_EQ(rs["LST_ABREVIATURARUBRO3"].toText(), "ACID.");
    EXPECT_DOUBLE_EQ(rs["LST_PORCENTAJERUBRO3"].toDouble(), 0.8);

    // Without tickets: one row 0-0 with no kilos.
    ASSERT_TRUE(grain::GenerarListadoCalidadesVenta(s(), 1, 2));
    rs = calidades();
    ASSERT_EQ(rs.recordCount(), 1);
    EXPECT_EQ(rs["LST_NUMEROCONTRATO"].toInt32(), 2);
    EXPECT_EQ(rs["LST_NUMECARTAPORTE"].toInt32(), 0);
    EXPECT_EQ(rs["LST_KILOSNETOSALIDA"].toInt32(), 0);
    EXPECT_EQ(rs["LST_KILOSNETODESCARGA"].toInt32(), 0);

    // A purchase or an unknown contract writes nothing and leaves the rows as they were.
    EXPECT_FALSE(grain::GenerarListadoCalidadesVenta(s(), 1, 3));
    EXPECT_FALSE(grain::GenerarListadoCalidadesVenta(s(), 1, 99));
    rs = calidades();
    // The row is that of contract 2 from the run before. The refusal has to come before the old
    // rows are deleted for it to be still here.
    ASSERT_EQ(rs.recordCount(), 1);
    EXPECT_EQ(rs["LST_NUMEROCONTRATO"].toInt32(), 2);
}

TEST_P(ListadosTrabajo, QualitiesEachStationItsOwnAndAFailureDeletesNothing) {
    carga(10, 1);
    contrato(1, 10);
    contrato(2, 10);
    // Adding 100 keeps the ticket numbers of the second contract apart, while the waybill numbers
    // run from 1 to 12 in both. That is why a trigger on waybill 10 can stop a run of contract 2.
    for (int n = 1; n <= 12; ++n) {
        romaneo(1, n, 1, n);
        romaneo(2, 100 + n, 2, n);
    }
    ASSERT_TRUE(grain::GenerarListadoCalidadesVenta(s(), 1, 1));
    ASSERT_TRUE(grain::GenerarListadoCalidadesVenta(**bea, 1, 2));
    EXPECT_EQ(filas("LST_CALIDADESVENTA", "LST_NOMBREPC", "PC-ANA"), 12);
    EXPECT_EQ(filas("LST_CALIDADESVENTA", "LST_NOMBREPC", "PC-BEA"), 12);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM LST_CALIDADESVENTA WHERE LST_NOMBREPC = 'PC-ANA' AND "
                     "LST_NUMEROCONTRATO = 1"),
              12);

    // The tenth insert of ANA's next run fails: its box, and ANA's rows of contract 1 stay.
    fallaEnInsercion("LST_CALIDADESVENTA", "LST_NUMECARTAPORTE", "10");
    // The answer has to be queued before the call, because the failing run shows its message box
    // before it returns. The trigger, in turn, is created after the good runs, which also insert a
    // waybill 10.
    ana->host.answer(ui::MsgResult::OK);
    EXPECT_FALSE(grain::GenerarListadoCalidadesVenta(s(), 1, 2));
    // The plain count would not be enough: contract 2 has twelve tickets as well, so a completed
    // run would also leave twelve rows. The contract's number shows that they are the old ones.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM LST_CALIDADESVENTA WHERE LST_NOMBREPC = 'PC-ANA' AND "
                     "LST_NUMEROCONTRATO = 1"),
              12);
    EXPECT_EQ(filas("LST_CALIDADESVENTA", "LST_NOMBREPC", "PC-ANA"), 12);
    EXPECT_EQ(filas("LST_CALIDADESVENTA", "LST_NOMBREPC", "PC-BEA"), 12);
}

// ---- the kilos sold

db::DateTime marzo(int dia) {
    return db::DateTime::date(2024, 3, dia);
}

// type and number name the voucher that the row stands for: "OL" with the order's own number, or
// "LP" with the settlement's. In each expected row one of the three kilo columns has a value and
// the other two are 0, so kilos put in the wrong column fail twice.
struct KilosEsperados {
    const char* nombre;
    const char* tipo;
    int numero;
    int chacra, canje, disponible;
    double cotizacion;
    const char* tipoDisponible;
};

TEST_P(ListadosTrabajo, KilosSoldClassifiesOrdersAndPartials) {
    // Settled-looking orders that are not: code "OL", or number 0 (a settlement 7 of the period exists).
    parcial(7, marzo(3), "A", 700, 0);
    // The code "OL" is enough to keep this order from settlement 7, although the number matches.
    // It lists its own 1000 kilos at the farm, the blanks around the place being ignored. In
    // currency 2 the rate is expected to be the sale price, 950.5, while the rows in currency 1
    // expect 1.
    orden({.numero = 1,
           .fecha = marzo(2),
           .lugar = " A Retirar ",
           .moneda = 2,
           .precioVenta = 950.5,
           .kilos = 1000,
           .parcialCodigo = "OL",
           .parcialNumero = 7});
    orden({.numero = 2, .fecha = marzo(2), .kilos = 2000, .parcialNumero = 0, .usoExportacion = "O"});
    // Settled outside the period: the order's own kilos, the settlement nowhere.
    parcial(3, db::DateTime::date(2024, 4, 5), "A", 3300, 0);
    // Settlement 3 is dated 5 April, so the row shows the order's 3000 kilos and not the
    // settlement's 3300.
    orden({.numero = 3, .fecha = marzo(4), .kilos = 3000, .parcialNumero = 3});
    // Closed with no final certificate after the period: its final kilos, never at the farm.
    parcial(4, marzo(10), "C", 4000, 4400);
    // 31 March is the period's last day and still counts as within it, so settlement 4 is closed.
    // Its 4400 final kilos are expected, not its first 4000 nor the order's 4100, and among the
    // available ones although the order says "A Retirar".
    certificadoFinal(4, marzo(31));
    orden({.numero = 4, .fecha = marzo(5), .lugar = "A Retirar", .kilos = 4100, .parcialNumero = 4});
    // Closed but certified after the period: open, its kilos at the farm.
    parcial(5, marzo(11), "C", 5000, 5500);
    // Certified on 10 April, settlement 5 is still open for March: its 5000 kilos count and not
    // the final 5500. Being open, it follows the order's place and goes to the farm column.
    certificadoFinal(5, db::DateTime::date(2024, 4, 10));
    orden({.numero = 5, .fecha = marzo(6), .lugar = "A Retirar", .kilos = 5100, .parcialNumero = 5});
    // Two orders of one settlement: both list it.
    parcial(6, marzo(12), "A", 6000, 0);
    // The settlement's 6000 kilos are listed whole beside each of the two orders, not split into
    // 3000 and 3000, so a sum over the rows counts them twice.
    orden({.numero = 6, .fecha = marzo(7), .kilos = 3000, .parcialNumero = 6});
    orden({.numero = 16, .fecha = marzo(8), .kilos = 3000, .parcialNumero = 6});
    // Without order, in barter; and one whose order is of February: not listed at all.
    parcial(8, marzo(13), "A", 8000, 0);
    canje(8);
    parcial(9, marzo(14), "A", 9000, 0);
    // An order outside the period still claims its settlement. Neither this order nor settlement 9
    // may appear, which the count of nine rows below confirms.
    orden({.numero = 9, .fecha = db::DateTime::date(2024, 2, 20), .kilos = 9100, .parcialNumero = 9});

    ASSERT_TRUE(kilosVendidos(s()));
    const std::vector<KilosEsperados> esperados{
        {"orden OL", "OL", 1, 1000, 0, 0, 950.5, "A"},
        {"orden número 0", "OL", 2, 0, 0, 2000, 1, "S"},
        {"liquidada fuera del período", "OL", 3, 0, 0, 3000, 1, "A"},
        {"cerrada", "LP", 4, 0, 0, 4400, 1, "A"},
        {"certificada después", "LP", 5, 5000, 0, 0, 1, "A"},
        {"dos órdenes, la primera", "LP", 6, 0, 0, 6000, 1, "A"},
        {"dos órdenes, la segunda", "LP", 6, 0, 0, 6000, 1, "A"},
        {"sin orden, en canje", "LP", 8, 0, 8000, 0, 1, "A"},
        {"sin orden, la parcial 7", "LP", 7, 0, 0, 700, 1, "A"},
    };
    // Descending type puts the "OL" rows before the "LP" ones, and the number orders them inside
    // each type. The expected rows are written by situation and have to be sorted by the same rule
    // before both are walked together.
    db::RecordSet rs = admin->query(
        "SELECT * FROM LST_KILOSVENDIDOS WHERE PAC_NOMBREPC = 'PC-ANA' ORDER BY PAC_TIPOCOMPROBANTE DESC, "
        "PAC_NUMEROCOMPROBANTE");
    ASSERT_EQ(rs.recordCount(), 9);
    // From here to the end of the test this name hides the fixture's method orden, so no further
    // order can be inserted below with a plain call.
    std::vector<KilosEsperados> orden = esperados;
    // The two rows of settlement 6 tie on type and number. They hold the same values, so it does
    // not matter which of them the database returns first.
    std::stable_sort(orden.begin(), orden.end(), [](const KilosEsperados& a, const KilosEsperados& b) {
        return std::string(a.tipo) != b.tipo ? std::string(a.tipo) > b.tipo : a.numero < b.numero;
    });
    for (const KilosEsperados& e : orden) {
        SCOPED_TRACE(e.nombre);
        ASSERT_FALSE(rs.eof());
        EXPECT_EQ(rs["PAC_TIPOCOMPROBANTE"].toText(), e.tipo);
        EXPECT_EQ(rs["PAC_NUMEROCOMPROBANTE"].toInt32(), e.numero);
        EXPECT_EQ(rs["PAC_KILOSVENDIDOSCHACRA"].toInt32(), e.chacra);
        EXPECT_EQ(rs["PAC_KILOSVENDIDOSCANJE"].toInt32(), e.canje);
        EXPECT_EQ(rs["PAC_KILOSVENDIDOSDISPONIBLE"].toInt32(), e.disponible);
        EXPECT_DOUBLE_EQ(rs["PAC_COTIZACIONMONEDA"].toDouble(), e.cotizacion);
        EXPECT_EQ(rs["PAC_TIPODISPONIBLE"].toText(), e.tipoDisponible);
        EXPECT_EQ(rs["PAC_SUBSISTEMA"].toText(), "GRANOS");
        rs.moveNext();
    }
    // Checks what the loop leaves out for an order listed as itself: it carries the order's own
    // date and currency, "OL" as voucher code too, and branch 1.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM LST_KILOSVENDIDOS WHERE PAC_TIPOCOMPROBANTE = 'OL' AND "
                     "PAC_NUMEROCOMPROBANTE = 1 AND PAC_FECHA = '20240302' AND PAC_MONEDA = 2 AND "
                     "PAC_CODIGOCOMPROBANTE = 'OL' AND PAC_SUCURSALCOMPROBANTE = 1"),
              1);
}

// An order meets its settlement by the whole key, the producer included, and within the period: an
// order with no settlement number, and one naming another producer's settlement, list as themselves
// (that settlement then lists as one without order).
TEST_P(ListadosTrabajo, KilosSoldMeetsASettlementByItsWholeKeyOnly) {
    orden({.numero = 1, .fecha = marzo(2), .kilos = 1000, .parcialNumero = 11});
    // The helper takes an int and cannot write a null, so the number is removed afterwards. A null
    // compares equal to nothing in SQL, and the order must still be listed instead of dropping out
    // of the join.
    admin->execute("UPDATE ORDENCOMPRACEREAL SET ORD_PARCIALNUMERO = NULL WHERE ORD_NUMERO = 1");
    parcial(11, marzo(3), "A", 1100, 0);
    // Settlement 11 passes to producer 200 while order 2, which names it, belongs to producer 100.
    // The rest of the key agrees, so the producer alone keeps them apart.
    admin->execute("UPDATE PARCIALCOMPRA SET PAC_CODIGOPRODUCTOR = 200 WHERE PAC_NUMEROCOMPROBANTE = 11");
    orden({.numero = 2, .fecha = marzo(4), .kilos = 2000, .parcialNumero = 11});
    parcial(12, marzo(5), "A", 1200, 0);
    // The matching pair, for contrast: order 3 meets settlement 12 in full, so the row shows the
    // settlement and its 1200 kilos and not the order's 3000.
    orden({.numero = 3, .fecha = marzo(6), .kilos = 3000, .parcialNumero = 12});

    ASSERT_TRUE(kilosVendidos(s()));
    db::RecordSet rs = admin->query(
        "SELECT PAC_TIPOCOMPROBANTE, PAC_NUMEROCOMPROBANTE, PAC_KILOSVENDIDOSDISPONIBLE FROM "
        "LST_KILOSVENDIDOS "
        "WHERE PAC_NOMBREPC = 'PC-ANA' ORDER BY PAC_TIPOCOMPROBANTE DESC, PAC_NUMEROCOMPROBANTE");
    const std::vector<std::tuple<std::string, int, int>> esperadas{
        {"OL", 1, 1000}, {"OL", 2, 2000}, {"LP", 11, 1100}, {"LP", 12, 1200}};
    for (const auto& [tipo, numero, kilos] : esperadas) {
        ASSERT_FALSE(rs.eof());
        EXPECT_EQ(rs[0].toText(), tipo);
        EXPECT_EQ(rs[1].toInt32(), numero);
        EXPECT_EQ(rs[2].toInt32(), kilos);
        rs.moveNext();
    }
    EXPECT_TRUE(rs.eof());
}

TEST_P(ListadosTrabajo, KilosSoldReplacesOnlyItsOwnRows) {
    // The kilos are 100, 200 and so on up to 1200, which add up to 7800, the sum looked for at the
    // end.
    for (int n = 1; n <= 12; ++n) orden({.numero = n, .fecha = marzo(n), .kilos = 100 * n});
    // A row of ANA for another load stays through every run.
    prueba::fila(*admin, "LST_KILOSVENDIDOS",
                 {{"PAC_SUBSISTEMA", Value("GRANOS")},
                  {"PAC_NOMBREPC", Value("PC-ANA")},
                  {"PAC_CARGA", Value(i16(6))},
                  {"PAC_CAMPANIA", Value(i16(2024))},
                  {"PAC_UENPRODUCTOR", Value(i16(1))}});
    ASSERT_TRUE(kilosVendidos(s()));
    // The second run of ANA must replace the first. If it added its rows instead, the count would
    // be 25 and not 13, that is twelve orders and the row of load 6.
    ASSERT_TRUE(kilosVendidos(s()));
    ASSERT_TRUE(kilosVendidos(**bea));
    EXPECT_EQ(filas("LST_KILOSVENDIDOS", "PAC_NOMBREPC", "PC-ANA"), 13);
    EXPECT_EQ(filas("LST_KILOSVENDIDOS", "PAC_NOMBREPC", "PC-BEA"), 12);

    // The tenth insert fails: the box, and ANA's rows of the run before stay.
    admin->execute("UPDATE ORDENCOMPRACEREAL SET ORD_KILOS = ORD_KILOS + 1");
    fallaEnInsercion("LST_KILOSVENDIDOS", "PAC_DETALLE", "Orden 10");
    ana->host.answer(ui::MsgResult::OK);
    EXPECT_FALSE(kilosVendidos(s()));
    EXPECT_EQ(filas("LST_KILOSVENDIDOS", "PAC_NOMBREPC", "PC-ANA"), 13);
    // The filter on load 5 leaves out the planted row of load 6, which has no kilos of its own.
    EXPECT_EQ(contar("SELECT SUM(PAC_KILOSVENDIDOSDISPONIBLE) FROM LST_KILOSVENDIDOS WHERE PAC_NOMBREPC = "
                     "'PC-ANA' AND PAC_CARGA = 5"),
              7800);
}

// ---- the days of a period

TEST_P(ListadosTrabajo, DaysOfThePeriod) {
    struct Caso {
        const char* desde;
        const char* hasta;
        std::vector<std::string> dias;
    };
    // Both ends belong to the period, so one day gives one row. The second case crosses 29
    // February of a leap year and the third a year's end, with its dates as dd/mm/yyyy. An
    // inverted period still succeeds and leaves no days, so the rows of the case before must have
    // been removed.
    const std::vector<Caso> casos{
        {"20240315", "20240315", {"20240315"}},
        {"20240228", "20240302", {"20240228", "20240229", "20240301", "20240302"}},
        {"31/12/2023", "01/01/2024", {"20231231", "20240101"}},
        {"20240310", "20240309", {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.desde) + "-" + c.hasta);
        ASSERT_TRUE(grain::GenerarDiasPeriodo(s(), c.desde, c.hasta));
        std::vector<std::string> dias;
        db::RecordSet rs = admin->query(
            "SELECT LST_FECHA FROM LST_DIASPERIODO WHERE LST_NOMBREPC = 'PC-ANA' ORDER BY LST_FECHA");
        for (rs.moveFirst(); !rs.eof(); rs.moveNext()) dias.push_back(rs["LST_FECHA"].toText());
        // The days are compared as stored, as yyyymmdd text, which also sorts by date. Dates given
        // with slashes have to come out in this same form.
        EXPECT_EQ(dias, c.dias);
    }
}

TEST_P(ListadosTrabajo, DaysOfThePeriodFailsWithoutDeletingTheEarlierOnes) {
    ASSERT_TRUE(grain::GenerarDiasPeriodo(s(), "20240101", "20240105"));
    ASSERT_TRUE(grain::GenerarDiasPeriodo(**bea, "20240201", "20240203"));
    // The run of 1 to 15 March fails on its tenth day. The nine days before it have to be undone
    // and the deletion of the old ones with them, so ANA keeps the five days of January.
    fallaEnInsercion("LST_DIASPERIODO", "LST_FECHA", "20240310");
    ana->host.answer(ui::MsgResult::OK);
    EXPECT_FALSE(grain::GenerarDiasPeriodo(s(), "20240301", "20240315"));
    EXPECT_EQ(filas("LST_DIASPERIODO", "LST_NOMBREPC", "PC-ANA"), 5);
    EXPECT_EQ(filas("LST_DIASPERIODO", "LST_NOMBREPC", "PC-BEA"), 3);
    // A text that is no date also ends in a message box and a false result, so a second answer is
    // queued. The earlier days stay here too.
    ana->host.answer(ui::MsgResult::OK);
    EXPECT_FALSE(grain::GenerarDiasPeriodo(s(), "no es fecha", "20240315"));
    EXPECT_EQ(filas("LST_DIASPERIODO", "LST_NOMBREPC", "PC-ANA"), 5);
}

// ---- the own farms' results

TEST_P(ListadosTrabajo, FarmsRangesAndDisabledOnes) {
    for (int c : {100, 150, 200}) prueba::cuenta(*admin, 1, c);
    explotacion(100, 5, 0);
    explotacion(150, 9, 0);
    explotacion(150, 7, std::nullopt);  // a null disabled flag
    explotacion(200, 1, 0);
    explotacion(150, 3, 1);  // disabled
    // Each farm gets one budget line for the plan and one purchase for the consumption. Account
    // times ten plus farm gives distinct purchase numbers: 1005, 1509, 1507, 2001 and 1503.
    for (auto [c, e] : {std::pair{100, 5}, {150, 9}, {150, 7}, {200, 1}, {150, 3}}) {
        presupuesto(c, e, 1000.0 + e);
        compraCITI(c * 10 + e, c, e, 50.0);
    }
    presupuesto(150, 9, 7.0, 3);  // level 0 neither 1 nor 2: no side

    // One range of keys: farm 9 of account 150 inside, the null and the disabled flags out.
    grain::GenerarMasterPlanComparativo(s(), rango(5, 1));
    // Null sides are sorted as empty text because SQLite puts nulls first and PostgreSQL last.
    // Without it the two rows of farm 150-9 would change places between the engines.
    db::RecordSet rs = admin->query(
        "SELECT CUENTAMAE, SUBCUENTA, AFECTACION, GRUPODELCOMPROBANTE, FECHA FROM "
        "LST_EP1MASTERPLANCOMPARATIVO "
        "WHERE NOMBREPC = 'PC-ANA' ORDER BY CUENTAMAE, SUBCUENTA, COALESCE(AFECTACION, '')");
    std::vector<std::string> listadas;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        // The missing side reads as empty text, so the budget line of level 3 appears as a bare
        // "150-9" beside the "150-9D" of level 1. Budget rows belong to no voucher, hence the
        // group -1 and the fixed date checked below.
        listadas.push_back(rs["CUENTAMAE"].toText() + "-" + rs["SUBCUENTA"].toText() +
                           rs["AFECTACION"].toText());
        EXPECT_EQ(rs["GRUPODELCOMPROBANTE"].toInt32(), -1);
        EXPECT_EQ(rs["FECHA"].toText(), "19000101");
    }
    EXPECT_EQ(listadas, (std::vector<std::string>{"100-5D", "150-9", "150-9D", "200-1D"}));

    // Three ranges: farm 9 is not between 5 and 1; from 1 to 9 every farm of the range, the null and
    // the disabled flags included.
    grain::GenerarConsumosExplotaciones(s(), rango(5, 1));
    // Here UEN, account and farm are compared separately, and no farm number is both at least 5
    // and at most 1. The same range gave four rows in the master plan.
    EXPECT_EQ(filas("LST_EP1CONSUMOS", "NOMBREPC", "PC-ANA"), 0);
    grain::GenerarConsumosExplotaciones(s(), rango(1, 9));
    EXPECT_EQ(filas("LST_EP1CONSUMOS", "NOMBREPC", "PC-ANA"), 5);
    // Purchases of this kind are listed as group -2 with one line each, and the rate 1 gives the
    // same 50 in both currencies.
    EXPECT_EQ(
        contar("SELECT COUNT(*) FROM LST_EP1CONSUMOS WHERE NOMBREPC = 'PC-ANA' AND GRUPODELCOMPROBANTE = -2 "
               "AND IMPORTEPESOS = 50 AND IMPORTEDOLAR = 50 AND CAMBIO = 1 AND RENGLON = 1"),
        5);
    // Another workstation's run leaves ANA's rows.
    grain::GenerarConsumosExplotaciones(**bea, rango(1, 2));
    // BEA's range of farms 1 to 2 holds farm 200-1 alone, one row, and ANA's five are still in
    // place after it.
    EXPECT_EQ(filas("LST_EP1CONSUMOS", "NOMBREPC", "PC-ANA"), 5);
    EXPECT_EQ(filas("LST_EP1CONSUMOS", "NOMBREPC", "PC-BEA"), 1);
}

TEST_P(ListadosTrabajo, FarmsAmountsInDollars) {
    prueba::cuenta(*admin, 1, 100);
    explotacion(100, 5, 0);
    // A voucher takes part in these listings through the group given to its type and code. FA-FAC
    // is put in group 0, the lines listed as credits.
    prueba::fila(*admin, "EP1MODELOPRESENTACIONGRUPOCBTE",
                 {{"GC1_TIPOCBTE", Value("FA")},
                  {"GC1_CODIGOCBTE", Value("FAC")},
                  {"GC1_GRUPODELCOMPROBANTE", Value(i16(0))}});
    // The one rate of the dollar dates from 1 March, and the invoices of the 15th have no rate of
    // their own day. The latest earlier one applies to them, while the invoice of February finds
    // none.
    prueba::fila(*admin, "IECAMBIOSDIARIOS",
                 {{"CMD_MONEDA", Value(i16(2))},
                  {"CMD_FECHA", Value(db::DateTime::date(2024, 3, 1))},
                  {"CMD_CAMBIO", Value(1000.0)}});
    // In pesos before any rate: rate 1. In pesos after the rate of March: 25 / 1000 = 0.025, to even.
    // In dollars: its own rate, 100 / 800 = 0.125, rounded away from zero.
    factura(1, 100, 5, db::DateTime::date(2024, 2, 10), 1, 1.0, 2, 12.5);
    factura(2, 100, 5, db::DateTime::date(2024, 3, 15), 1, 1.0, 2, 12.5);
    factura(3, 100, 5, db::DateTime::date(2024, 3, 15), 2, 800.0, 1, 100);
    grain::GenerarMasterPlanComparativo(s(), rango(1, 9));
    grain::GenerarConsumosExplotaciones(s(), rango(1, 9));
    struct Caso {
        int numero;
        double cambio, dolares, pesos;
    };
    // The pesos column is quantity times price as invoiced: 2 x 12.5 = 25, and 100 for the invoice
    // in dollars too, which is not multiplied by its rate of 800. Plan and consumption must agree
    // on the rate and on the rounded dollars.
    for (const Caso& c : {Caso{1, 1, 25, 25}, Caso{2, 1000, 0.02, 25}, Caso{3, 800, 0.13, 100}}) {
        SCOPED_TRACE(c.numero);
        db::RecordSet m = admin->query(
            "SELECT CAMBIO, IMPORTEREAL, AFECTACION, NIVEL0 FROM LST_EP1MASTERPLANCOMPARATIVO WHERE NOMBREPC "
            "= "
            "'PC-ANA' AND NUMERO = ?",
            {Value(c.numero)});
        ASSERT_EQ(m.recordCount(), 1);
        EXPECT_DOUBLE_EQ(m["CAMBIO"].toDouble(), c.cambio);
        EXPECT_DOUBLE_EQ(m["IMPORTEREAL"].toDouble(), c.dolares);
        EXPECT_EQ(m["AFECTACION"].toText(), "H");
        EXPECT_EQ(m["NIVEL0"].toInt32(), 0);  // the article has no levels
        db::RecordSet k = admin->query(
            "SELECT CAMBIO, IMPORTEDOLAR, IMPORTEPESOS FROM LST_EP1CONSUMOS WHERE NOMBREPC = 'PC-ANA' AND "
            "NUMERO = ?",
            {Value(c.numero)});
        ASSERT_EQ(k.recordCount(), 1);
        EXPECT_DOUBLE_EQ(k["CAMBIO"].toDouble(), c.cambio);
        EXPECT_DOUBLE_EQ(k["IMPORTEDOLAR"].toDouble(), c.dolares);
        EXPECT_DOUBLE_EQ(k["IMPORTEPESOS"].toDouble(), c.pesos);
    }
}

// The master plan reads every sales line of groups 0 to 2 in one pass and every charge of a journal
// entry in another: each row keeps its group's levels and side. Group 0 lines take their article's
// levels and are credits; group 1 lines take 2-1-1-0 and group 2 their article's, both with the side of
// their voucher code and only when the code exists; each charge its model line's levels, its side
// swapped; a model line of no charge lists nothing.
TEST_P(ListadosTrabajo, FarmsPlanEveryLineGroupAndChargeOnItsLevels) {
    prueba::cuenta(*admin, 1, 100);
    explotacion(100, 5, 0);
    // Four different digits, so that a level written to the wrong column shows at once in the
    // joined text "3456".
    prueba::fila(*admin, "EP1ARTICULOSNIVELES",
                 {{"AN1_RUBRO", Value("01")},
                  {"AN1_SUBRUBRO", Value("01")},
                  {"AN1_ARTICULO", Value(1)},
                  {"AN1_NIVEL0", Value(i16(3))},
                  {"AN1_NIVEL1", Value(i16(4))},
                  {"AN1_NIVEL2", Value(i16(5))},
                  {"AN1_NIVEL3", Value(i16(6))}});
    // A null side means that the voucher code is not registered at all: invoices 4 and 5 must then
    // be missing from the plan. G0 is registered as a debit, yet its line is expected as a credit,
    // which shows that group 0 does not look at that side.
    const std::vector<std::tuple<int, const char*, int, const char*>> comprobantes{
        {1, "G0", 0, "D"},      {2, "G1", 1, "D"},      {3, "G2", 2, "H"},
        {4, "G2X", 2, nullptr}, {5, "G1X", 1, nullptr}, {6, "CH", 3, "H"}};
    for (const auto& [numero, codigo, grupo, afectacion] : comprobantes) {
        prueba::fila(*admin, "EP1MODELOPRESENTACIONGRUPOCBTE",
                     {{"GC1_TIPOCBTE", Value("FA")},
                      {"GC1_CODIGOCBTE", Value(codigo)},
                      {"GC1_GRUPODELCOMPROBANTE", Value(i16(grupo))}});
        if (afectacion)
            prueba::fila(*admin, "IETCOMPROBTCODIGO",
                         {{"TCC_TIPO", Value("FA")},
                          {"TCC_CODIGO", Value(codigo)},
                          {"TCC_AFECTACION", Value(afectacion)}});
        // In dollars at rate 10, a price of ten times the number gives an amount equal to the
        // number: invoice 3 is 30 / 10 = 3.00. Each amount thus names its invoice.
        factura(numero, 100, 5, db::DateTime::date(2024, 5, 10), 2, 10.0, 1, 10.0 * numero);
        // The header and its line are moved to the new code together, because they meet by the
        // voucher key. The journal entry takes the invoice's number, and entries are written just
        // for number 6, the invoice of group 3.
        admin->execute(
            "UPDATE FACTURAVENTACABEZA SET FVE_CODIGOCOMPROBANTE = ?, FVE_SUCURSAL = 1, FVE_ASIENTO = ? "
            "WHERE FVE_NUMEROCOMPROBANTE = ?",
            {Value(codigo), Value(numero), Value(numero)});
        admin->execute(
            "UPDATE FACTURAVENTARENGLON SET RVE_CODIGOCOMPROBANTE = ? WHERE RVE_NUMEROCOMPROBANTE = ?",
            {Value(codigo), Value(numero)});
    }
    int secuencia = 0;
    // The total follows the sequence, 100 to 600, so at rate 10 each charge has its own amount.
    // PARITARIA gives 10 and FLETE_LARGO 50. OTRO would give 60, an amount missing from the
    // expected rows because that model line is no charge.
    for (const auto& [clave, columna] : {std::pair{"PARITARIA", "D"},
                                         {"SECADO", "D"},
                                         {"ZARANDEO", "H"},
                                         {"FLETE_CORTO", "D"},
                                         {"FLETE_LARGO", "D"},
                                         {"OTRO", "D"}})
        prueba::fila(*admin, "IECTBASIENTODET",
                     {{"ASD_SUCURSAL", Value(i16(1))},
                      {"ASD_NUMEROASIENTOINT", Value(6)},
                      {"ASD_NROSECUENCIA", Value(++secuencia)},
                      {"ASD_CLAVELOGICAMODELO", Value(clave)},
                      {"ASD_TOTALMONEDA", Value(100.0 * secuencia)},
                      {"ASD_COLUMNA", Value(columna)}});

    grain::GenerarMasterPlanComparativo(s(), rango(1, 9));
    std::vector<std::string> listadas;
    for (db::RecordSet m =
             admin->query("SELECT * FROM LST_EP1MASTERPLANCOMPARATIVO WHERE NOMBREPC = 'PC-ANA'");
         !m.eof(); m.moveNext()) {
        // One text per row holds number, group, four levels, side and dollars, so a single
        // comparison covers them all and a difference is easy to read. The buffer has ample room,
        // and snprintf would cut a longer text and not overrun it.
        char b[96];
        std::snprintf(b, sizeof b, "%d g%d %d%d%d%d %s %.2f", m["NUMERO"].toInt32(),
                      m["GRUPODELCOMPROBANTE"].toInt32(), m["NIVEL0"].toInt32(), m["NIVEL1"].toInt32(),
                      m["NIVEL2"].toInt32(), m["NIVEL3"].toInt32(), m["AFECTACION"].toText().c_str(),
                      m["IMPORTEREAL"].toDouble());
        listadas.push_back(b);
    }
    // The query asks for no order, so the rows may come differently from each engine. The expected
    // list is written as sorted text.
    std::sort(listadas.begin(), listadas.end());
    // ZARANDEO, the third entry, is a credit of 300 in the journal: 300 / 10 = 30.00 on levels
    // 2-1-6-4, with the side turned to debit. The other four charges are debits there and come out
    // as credits.
    EXPECT_EQ(listadas,
              (std::vector<std::string>{"1 g0 3456 H 1.00", "2 g1 2110 D 2.00", "3 g2 3456 H 3.00",
                                        "6 g3 2151 H 50.00", "6 g3 2152 H 40.00", "6 g3 2162 H 10.00",
                                        "6 g3 2163 H 20.00", "6 g3 2164 D 30.00"}));
}

TEST_P(ListadosTrabajo, FarmsBranchesOfThePlanAndOfTheConsumption) {
    prueba::cuenta(*admin, 1, 100);
    carga(7, 19);
    explotacion(100, 5, 0, 1);
    explotacion(100, 6, 0, 1);  // of classifier 1 without crop data: grain 0
    // Farm 5 alone gets crop data. It gives that farm load 7 as its grain and is also the source
    // of the hectares checked further down.
    prueba::fila(*admin, "EP1SUBCUENTAS",
                 {{"SC1_CODIGOUENCTA", Value(i16(1))},
                  {"SC1_CODIGOMAE", Value(100)},
                  {"SC1_CODIGOEXP", Value(5)},
                  {"SC1_CARGA", Value(i16(7))},
                  {"SC1_CAMPANIA", Value(i16(2024))},
                  {"SC1_HECTAREAS", Value(50.0)},
                  {"SC1_HECTAREASSEMBRADAS", Value(40.0)}});
    for (auto [tipo, codigo, grupo] : {std::tuple{"FA", "FB", 1}, {"FA", "FCH", 3}, {"LP", "LP", 4}})
        prueba::fila(*admin, "EP1MODELOPRESENTACIONGRUPOCBTE",
                     {{"GC1_TIPOCBTE", Value(tipo)},
                      {"GC1_CODIGOCBTE", Value(codigo)},
                      {"GC1_GRUPODELCOMPROBANTE", Value(i16(grupo))}});
    for (auto [codigo, afectacion] : {std::pair{"FB", "D"}, {"FCH", "H"}})
        prueba::fila(*admin, "IETCOMPROBTCODIGO",
                     {{"TCC_TIPO", Value("FA")},
                      {"TCC_CODIGO", Value(codigo)},
                      {"TCC_AFECTACION", Value(afectacion)}});
    // Group 1 lines with their internal tax, of both farms; an invoice whose journal entry holds a drying
    // charge; a purchase settlement with its commission at its own rate.
    factura(10, 100, 5, db::DateTime::date(2024, 5, 10), 1, 1.0, 2, 100);
    factura(11, 100, 6, db::DateTime::date(2024, 5, 10), 1, 1.0, 1, 70);
    factura(20, 100, 5, db::DateTime::date(2024, 5, 11), 1, 1.0, 1, 30);
    admin->execute(
        "UPDATE FACTURAVENTACABEZA SET FVE_CODIGOCOMPROBANTE = 'FB' WHERE FVE_NUMEROCOMPROBANTE IN (10, 11)");
    // The internal tax of 5 per unit separates the two listings: the plan keeps 2 x 100 = 200 for
    // invoice 10, while the consumption adds it to the price and gives 2 x 105 = 210.
    admin->execute(
        "UPDATE FACTURAVENTARENGLON SET RVE_CODIGOCOMPROBANTE = 'FB', RVE_VALORIMPUESTO1 = 5 WHERE "
        "RVE_NUMEROCOMPROBANTE IN (10, 11)");
    admin->execute(
        "UPDATE FACTURAVENTACABEZA SET FVE_CODIGOCOMPROBANTE = 'FCH', FVE_SUCURSAL = 1, FVE_ASIENTO = 77 "
        "WHERE FVE_NUMEROCOMPROBANTE = 20");
    admin->execute(
        "UPDATE FACTURAVENTARENGLON SET RVE_CODIGOCOMPROBANTE = 'FCH' WHERE RVE_NUMEROCOMPROBANTE = 20");
    // Branch 1 and the entry's number form the link with the vouchers, so an entry has no effect
    // until a header names it, as the updates do for 77 and 88.
    auto asiento = [&](int numero, int secuencia, const char* clave, double total, const char* columna) {
        prueba::fila(*admin, "IECTBASIENTODET",
                     {{"ASD_SUCURSAL", Value(i16(1))},
                      {"ASD_NUMEROASIENTOINT", Value(numero)},
                      {"ASD_NROSECUENCIA", Value(secuencia)},
                      {"ASD_CLAVELOGICAMODELO", Value(clave)},
                      {"ASD_TOTALMONEDA", Value(total)},
                      {"ASD_COLUMNA", Value(columna)}});
    };
    asiento(77, 1, "SECADO", 30, "D");
    asiento(77, 2, "OTRO", 99, "D");
    asiento(88, 1, "COMISION", 10, "H");
    parcial(30, db::DateTime::date(2024, 6, 1), "A", 1000, 0);
    // parcial leaves out the farm and the journal entry, and both are needed here: the farm brings
    // the settlement into the range, and entry 88 supplies the commission. Its own rate of 4 turns
    // the 10 into 2.5.
    admin->execute(
        "UPDATE PARCIALCOMPRA SET PAC_CODIGOAGP = 5, PAC_SUCURSAL = 1, PAC_ASIENTO = 88, PAC_MONEDA = 1, "
        "PAC_CAMBIO = 4 WHERE PAC_NUMEROCOMPROBANTE = 30");
    // A partial sales settlement: its dollars from its first line.
    prueba::fila(*admin, "PARCIALCABEZA",
                 {{"PAV_TIPOCOMPROBANTE", Value("DI")},
                  {"PAV_CODIGOCOMPROBANTE", Value("LQVTA")},
                  {"PAV_LETRACOMPROBANTE", Value("A")},
                  {"PAV_SUCURSALCOMPROBANTE", Value(i16(1))},
                  {"PAV_NUMEROCOMPROBANTE", Value(40)},
                  {"PAV_FECHA", Value(db::DateTime::date(2024, 7, 1))},
                  {"PAV_CODIGOUENCTA", Value(i16(1))},
                  {"PAV_CODIGOMAE", Value(100)},
                  {"PAV_CODIGOAGP", Value(5)},
                  {"PAV_MONEDA", Value(i16(1))},
                  {"PAV_CAMBIO", Value(1.0)},
                  {"PAV_IMPORTETOTAL", Value(60.5)}});
    // Two lines tell the first from the sum: 10 x 5 = 50 is expected in dollars, where the second
    // would add 495. The pesos come from the header's total, 60.5, and agree with neither line.
    for (auto [renglon, cantidad] : {std::pair{1, 10.0}, {2, 99.0}})
        prueba::fila(*admin, "PARCIALRENGLON",
                     {{"PVR_TIPOCOMPROBANTE", Value("DI")},
                      {"PVR_CODIGOCOMPROBANTE", Value("LQVTA")},
                      {"PVR_LETRACOMPROBANTE", Value("A")},
                      {"PVR_SUCURSALCOMPROBANTE", Value(i16(1))},
                      {"PVR_NUMEROCOMPROBANTE", Value(40)},
                      {"PVR_RENGLON", Value(i16(renglon))},
                      {"PVR_CANTIDAD", Value(cantidad)},
                      {"PVR_PRECIOVENTA", Value(5.0)}});

    grain::GenerarMasterPlanComparativo(s(), rango(1, 9));
    struct Plan {
        int numero, grupo, n0, n1, n2, n3;
        const char* afectacion;
        double cambio, importe;
    };
    // Drying was a debit in the entry and is listed as a credit, its side swapped, while the
    // commission of the settlement keeps the credit it had. Invoice 11, of the farm without grain,
    // is part of the plan although the consumption leaves it out.
    for (const Plan& p : {Plan{10, 1, 2, 1, 1, 0, "D", 1, 200}, Plan{11, 1, 2, 1, 1, 0, "D", 1, 70},
                          Plan{20, 3, 2, 1, 6, 3, "H", 1, 30}, Plan{30, 4, 2, 1, 6, 1, "H", 4, 2.5}}) {
        SCOPED_TRACE(p.numero);
        db::RecordSet m = admin->query(
            "SELECT * FROM LST_EP1MASTERPLANCOMPARATIVO WHERE NOMBREPC = 'PC-ANA' AND "
            "NUMERO = ?",
            {Value(p.numero)});
        ASSERT_EQ(m.recordCount(), 1);
        EXPECT_EQ(m["GRUPODELCOMPROBANTE"].toInt32(), p.grupo);
        // Joins the four levels into one number, 2-1-6-3 as 2163, so one comparison covers them.
        // It works because each level here is a single digit.
        EXPECT_EQ(m["NIVEL0"].toInt32() * 1000 + m["NIVEL1"].toInt32() * 100 + m["NIVEL2"].toInt32() * 10 +
                      m["NIVEL3"].toInt32(),
                  p.n0 * 1000 + p.n1 * 100 + p.n2 * 10 + p.n3);
        EXPECT_EQ(m["AFECTACION"].toText(), p.afectacion);
        EXPECT_DOUBLE_EQ(m["CAMBIO"].toDouble(), p.cambio);
        EXPECT_DOUBLE_EQ(m["IMPORTEREAL"].toDouble(), p.importe);
    }
    // Four rows in total: the model line OTRO and the partial sales settlement 40 add nothing to
    // the plan.
    EXPECT_EQ(filas("LST_EP1MASTERPLANCOMPARATIVO", "NOMBREPC", "PC-ANA"), 4);
    db::RecordSet h =
        admin->query("SELECT * FROM LST_EP1MASTERPLANCOMPARATIVOHASXCEREAL WHERE NOMBREPC = 'PC-ANA'");
    // One row for load 7. Farm 6 has the same classifier but no crop data, so it brings neither a
    // row nor hectares.
    ASSERT_EQ(h.recordCount(), 1);
    EXPECT_EQ(h["CARGA"].toInt32(), 7);
    EXPECT_DOUBLE_EQ(h["HECTAREAS"].toDouble(), 50);
    EXPECT_DOUBLE_EQ(h["HECTAREASSEMBRADAS"].toDouble(), 40);

    grain::GenerarConsumosExplotaciones(s(), rango(1, 9));
    // Group 1 of the farm without grain is left out; the drying invoice is a group 3 total.
    db::RecordSet k = admin->query("SELECT * FROM LST_EP1CONSUMOS WHERE NOMBREPC = 'PC-ANA' ORDER BY NUMERO");
    // Invoice 10, invoice 20 and settlement 40, in order of number. The purchase settlement 30,
    // which the plan lists for its commission, has no row in the consumption.
    ASSERT_EQ(k.recordCount(), 3);
    EXPECT_EQ(k["NUMERO"].toInt32(), 10);
    EXPECT_DOUBLE_EQ(k["PRECIO"].toDouble(), 105);
    EXPECT_DOUBLE_EQ(k["IMPORTEPESOS"].toDouble(), 210);
    EXPECT_DOUBLE_EQ(k["IMPUESTOINTERNO"].toDouble(), 5);
    EXPECT_EQ(k["AFECTACION"].toText(), "D");
    k.moveNext();
    EXPECT_EQ(k["NUMERO"].toInt32(), 20);
    EXPECT_EQ(k["GRUPODELCOMPROBANTE"].toInt32(), 3);
    // A group 3 invoice is listed by its total and not by its lines, which the line number 0
    // shows. The sales settlement that follows has a group of its own, -3.
    EXPECT_EQ(k["RENGLON"].toInt32(), 0);
    EXPECT_EQ(k["AFECTACION"].toText(), "H");
    k.moveNext();
    EXPECT_EQ(k["NUMERO"].toInt32(), 40);
    EXPECT_EQ(k["GRUPODELCOMPROBANTE"].toInt32(), -3);
    EXPECT_DOUBLE_EQ(k["IMPORTEPESOS"].toDouble(), 60.5);
    EXPECT_DOUBLE_EQ(k["IMPORTEDOLAR"].toDouble(), 50);
}

// The five invoice charges of a journal entry, each on its levels with its side swapped, and the sales
// lines of groups 0 to 2, all on a day the dollar is at 8: converted at that rate; the commission of a
// purchase settlement (group 4) keeps its own rate.
TEST_P(ListadosTrabajo, OwnFarmsInvoiceChargesAndTheirConversionAtTheDaysRate) {
    prueba::cuenta(*admin, 1, 100);
    explotacion(100, 5, 0);
    for (auto [tipo, codigo, grupo] :
         {std::tuple{"FA", "FAC", 0}, {"FA", "FB", 1}, {"FA", "FX", 2}, {"FA", "FCH", 3}, {"LP", "LP", 4}})
        prueba::fila(*admin, "EP1MODELOPRESENTACIONGRUPOCBTE",
                     {{"GC1_TIPOCBTE", Value(tipo)},
                      {"GC1_CODIGOCBTE", Value(codigo)},
                      {"GC1_GRUPODELCOMPROBANTE", Value(i16(grupo))}});
    for (auto [codigo, afectacion] : {std::pair{"FB", "D"}, {"FX", "H"}, {"FCH", "H"}})
        prueba::fila(*admin, "IETCOMPROBTCODIGO",
                     {{"TCC_TIPO", Value("FA")},
                      {"TCC_CODIGO", Value(codigo)},
                      {"TCC_AFECTACION", Value(afectacion)}});
    // The rate dates from ten days before the vouchers and is the latest one up to their day, so
    // it applies to the invoices although these carry 1.0 as their own.
    prueba::fila(*admin, "IECAMBIOSDIARIOS",
                 {{"CMD_MONEDA", Value(i16(2))},
                  {"CMD_FECHA", Value(db::DateTime::date(2024, 5, 1))},
                  {"CMD_CAMBIO", Value(8.0)}});
    const db::DateTime dia = db::DateTime::date(2024, 5, 11);
    // The amounts are multiples of 8, so the dollars come out whole: 2 x 20 / 8 = 5, 16 / 8 = 2
    // and 24 / 8 = 3. Invoice 20 is of group 3 and is listed through its journal charges; its own
    // line of 30 does not appear.
    factura(10, 100, 5, dia, 1, 1.0, 2, 20);
    factura(11, 100, 5, dia, 1, 1.0, 1, 16);
    factura(12, 100, 5, dia, 1, 1.0, 1, 24);
    factura(20, 100, 5, dia, 1, 1.0, 1, 30);
    for (auto [numero, codigo] : {std::pair{11, "FB"}, {12, "FX"}, {20, "FCH"}}) {
        admin->execute(
            "UPDATE FACTURAVENTACABEZA SET FVE_CODIGOCOMPROBANTE = ? WHERE FVE_NUMEROCOMPROBANTE = ?",
            {Value(codigo), Value(numero)});
        admin->execute(
            "UPDATE FACTURAVENTARENGLON SET RVE_CODIGOCOMPROBANTE = ? WHERE RVE_NUMEROCOMPROBANTE = ?",
            {Value(codigo), Value(numero)});
    }
    admin->execute(
        "UPDATE FACTURAVENTACABEZA SET FVE_SUCURSAL = 1, FVE_ASIENTO = 77 WHERE FVE_NUMEROCOMPROBANTE = 20");
    int secuencia = 1;
    // Sides alternate so that the swap is seen in both directions: PARITARIA goes from debit to
    // credit, SECADO from credit to debit. The totals rise by 8, which gives the charges 2, 3, 4,
    // 5 and 6 dollars and makes each one recognisable.
    for (auto [clave, total, columna] : {std::tuple{"PARITARIA", 16.0, "D"},
                                         {"SECADO", 24.0, "H"},
                                         {"ZARANDEO", 32.0, "D"},
                                         {"FLETE_CORTO", 40.0, "H"},
                                         {"FLETE_LARGO", 48.0, "D"},
                                         {"OTRO", 99.0, "D"}})
        prueba::fila(*admin, "IECTBASIENTODET",
                     {{"ASD_SUCURSAL", Value(i16(1))},
                      {"ASD_NUMEROASIENTOINT", Value(77)},
                      {"ASD_NROSECUENCIA", Value(secuencia++)},
                      {"ASD_CLAVELOGICAMODELO", Value(clave)},
                      {"ASD_TOTALMONEDA", Value(total)},
                      {"ASD_COLUMNA", Value(columna)}});
    prueba::fila(*admin, "IECTBASIENTODET",
                 {{"ASD_SUCURSAL", Value(i16(1))},
                  {"ASD_NUMEROASIENTOINT", Value(88)},
                  {"ASD_NROSECUENCIA", Value(1)},
                  {"ASD_CLAVELOGICAMODELO", Value("COMISION")},
                  {"ASD_TOTALMONEDA", Value(10.0)},
                  {"ASD_COLUMNA", Value("H")}});
    parcial(30, dia, "A", 1000, 0);
    admin->execute(
        "UPDATE PARCIALCOMPRA SET PAC_CODIGOAGP = 5, PAC_SUCURSAL = 1, PAC_ASIENTO = 88, PAC_MONEDA = 1, "
        "PAC_CAMBIO = 4 WHERE PAC_NUMEROCOMPROBANTE = 30");

    grain::GenerarMasterPlanComparativo(s(), rango(1, 9));
    struct Fila {
        int numero, grupo, niveles;
        const char* afectacion;
        double cambio, importe;
    };
    // Levels are written as one number, and 0 stands for an article without levels, as in groups 0
    // and 2. The last row is 10 / 4 = 2.5: the settlement keeps its rate of 4 on a day when the
    // dollar is at 8.
    const std::vector<Fila> esperadas = {
        {10, 0, 0, "H", 8, 5},    {11, 1, 2110, "D", 8, 2}, {12, 2, 0, "H", 8, 3},
        {20, 3, 2162, "H", 8, 2}, {20, 3, 2163, "D", 8, 3}, {20, 3, 2164, "H", 8, 4},
        {20, 3, 2152, "D", 8, 5}, {20, 3, 2151, "H", 8, 6}, {30, 4, 2161, "H", 4, 2.5},
    };
    // The order has to be fixed, because the rows are compared one by one. Inside group 3 the
    // price puts the five charges in rising order, from PARITARIA to FLETE_LARGO, as they are
    // written above.
    db::RecordSet m = admin->query(
        "SELECT NUMERO, GRUPODELCOMPROBANTE, NIVEL0, NIVEL1, NIVEL2, NIVEL3, AFECTACION, CAMBIO, IMPORTEREAL "
        "FROM LST_EP1MASTERPLANCOMPARATIVO WHERE NOMBREPC = 'PC-ANA' ORDER BY GRUPODELCOMPROBANTE, "
        "PRECIOREAL");
    for (const Fila& e : esperadas) {
        SCOPED_TRACE(std::to_string(e.numero) + " " + std::to_string(e.niveles));
        ASSERT_FALSE(m.eof());
        EXPECT_EQ(m["NUMERO"].toInt32(), e.numero);
        EXPECT_EQ(m["GRUPODELCOMPROBANTE"].toInt32(), e.grupo);
        EXPECT_EQ(m["NIVEL0"].toInt32() * 1000 + m["NIVEL1"].toInt32() * 100 + m["NIVEL2"].toInt32() * 10 +
                      m["NIVEL3"].toInt32(),
                  e.niveles);
        EXPECT_EQ(m["AFECTACION"].toText(), e.afectacion);
        EXPECT_DOUBLE_EQ(m["CAMBIO"].toDouble(), e.cambio);
        EXPECT_DOUBLE_EQ(m["IMPORTEREAL"].toDouble(), e.importe);
        m.moveNext();
    }
    // Without this a surplus row at the end would go unnoticed, such as one for the model line
    // OTRO.
    EXPECT_TRUE(m.eof());
}

TEST_P(ListadosTrabajo, FarmsAFailureLeavesTheEarlierRows) {
    prueba::cuenta(*admin, 1, 100);
    explotacion(100, 5, 0);
    for (int n = 1; n <= 12; ++n) compraCITI(n, 100, 5, 10.0 * n);
    grain::GenerarConsumosExplotaciones(s(), rango(1, 9));
    ASSERT_EQ(filas("LST_EP1CONSUMOS", "NOMBREPC", "PC-ANA"), 12);
    // The old amounts run from 10 to 120 and none of them is 1, so a single new row would be
    // recognised by its amount.
    admin->execute("UPDATE FACTURACOMPRACABEZA SET FCO_IMPORTETOTAL = 1");
    fallaEnInsercion("LST_EP1CONSUMOS", "NUMERO", "10");
    // Unlike the qualities, the kilos and the days, this generator lets the failure out as an
    // exception, so no answer to a message box is queued. The old rows must be back all the same.
    EXPECT_THROW(grain::GenerarConsumosExplotaciones(s(), rango(1, 9)), std::exception);
    EXPECT_EQ(filas("LST_EP1CONSUMOS", "NOMBREPC", "PC-ANA"), 12);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM LST_EP1CONSUMOS WHERE NOMBREPC = 'PC-ANA' AND IMPORTEPESOS = 1"),
              0);
}

TEST_P(ListadosTrabajo, TheFarmKeyIsAlikeOnBothEngines) {
    struct Caso {
        // The functions take the text of an SQL expression and return the text of another that
        // pads it with zeros, so they can be tested only by letting the database evaluate the
        // result.
        std::string (*funcion)(const std::string&);
        Value valor;
        const char* texto;
    };
    // A null has to give zeros and not a null, since joining a null to text with || makes the
    // whole key null. The remaining cases fix the widths: 3 for 7, 5 for 42 and 6 for 150.
    const std::vector<Caso> casos{{grain::formatcon003ceros, Value(7), "007"},
                                  {grain::formatcon003ceros, Value(), "000"},
                                  {grain::formatcon005ceros, Value(42), "00042"},
                                  {grain::formatcon006ceros, Value(150), "000150"},
                                  {grain::formatcon006ceros, Value(0), "000000"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        // The cast gives the bound parameter a type, which the null case has no value to suggest.
        EXPECT_EQ(admin->scalar("SELECT " + c.funcion("CAST(? AS INTEGER)"), {c.valor}).toText(), c.texto);
    }
    // Three digits of UEN, six of account and five of farm: 001, 000150 and 00009. With fixed
    // widths the text sorts as the numbers do, so 1-150-9 falls between 1-100-5 and 1-200-1, which
    // the single range of the master plan relies on.
    EXPECT_EQ(grain::ClaveExplotacion(1, 150, 9), "00100015000009");
    // The key built in C++ and the one joined in SQL must agree to the last digit, or limits
    // computed on one side would not match the farms' keys computed on the other.
    EXPECT_EQ(admin
                  ->scalar("SELECT " + grain::formatcon003ceros("1") + " || " +
                           grain::formatcon006ceros("150") + " || " + grain::formatcon005ceros("9"))
                  .toText(),
              grain::ClaveExplotacion(1, 150, 9));
}

}  // namespace
