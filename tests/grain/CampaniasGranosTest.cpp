// The campaigns of the grain library on both engines: a producer's balances carried from campaign to
// campaign (with the kilos totals standing in, campaign by campaign), their failures, the closed kilos
// periods, the harvest combo, the settlement parameter of certificates of different campaigns and the
// check of another UEN's plant.
#include "grain/library/CampaniasGranos.h"
#include "grain/records/CLS_BusLogic.h"
#include "platform/db/Error.h"
#include "platform/ui/Form.h"
#include "tests/support/Empresa.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using db::Value;
using std::int16_t;
using std::int32_t;

// Narrows explicitly, so that a Value built from the result holds a 16-bit integer rather than an
// int. It does no range check, so the argument must fit in 16 bits, as the campaign years and
// small codes used here do.
int16_t i16(int v) {
    return static_cast<int16_t>(v);
}

// The program's procedures, with the three kilos totals answering the figures a test gives per
// campaign (as the opening balance; a campaign in `fallan` fails) and the balance writers failing for
// the campaign `escrituraFallida`. Each total asked is logged as "<procedure>:<campaign>".
class Procedimientos {
  public:
    // Builds a private catalogue from copies of the global procedures, so the global one stays as
    // it was. The replaced bodies capture this, which ties them to the address of the object: it
    // must not be copied or moved, and it must outlive whatever session uses its catalogue.
    Procedimientos() {
        const db::Catalogue& g = db::Catalogue::global();
        for (const std::string& nombre : g.names()) {
            db::Procedure p = g.require(nombre);
            // Copied because the lambdas below need the name after p itself has been moved into
            // the catalogue.
            const std::string n = p.name;
            if (n == "Gets_KilosDisponibleCuenta" || n == "Gets_KilosDisponibleCuenta_Aux" ||
                n == "GETS_KILOSDISPONIBLECUENTA_X_PLANTA") {
                // The body looks up kilos and fallan when it is called, not when it is built. A
                // test can therefore change a figure or provoke a failure between two calls
                // without building the catalogue again.
                p.body = [this, n](db::ProcedureCall& c) {
                    const int campania = c.arg("CAMPANIA").toInt32();
                    // Logged before the failure check, so a total that fails still appears among
                    // those asked.
                    pedidos.push_back(n + ":" + std::to_string(campania));
                    if (fallan.count(n + ":" + std::to_string(campania)))
                        throw db::Error(db::ErrorKind::General, "kilos no disponibles");
                    // With the six movement figures at 0 the opening balance is the one figure
                    // that can differ from 0, so a test states the whole total of a campaign as a
                    // single number.
                    for (const char* f : {"KILOSENTREGADOS", "KILOSRECIBIDOS", "KILOSTRANSFERIDOS",
                                          "KILOSVENDIDOS", "KILOSADEUDADOS", "KILOSRETIRADOS"})
                        c.setOutput(f, Value(0));
                    // A campaign without a figure answers 0, because operator[] inserts a zero
                    // entry. The auxiliary totals for 2023, for example, are never given and would
                    // read as 0 kilos.
                    c.setOutput("KILOSSALDOINICIO", Value(kilos[n][campania]));
                };
            } else if (n == "Alta_SaldosCereal" || n == "Modi_SaldosCereal" || n == "Baja_SaldosCereal") {
                // The original body has to be copied out before p.body is replaced: the wrapper
                // still runs it for the campaigns that are not refused, so those rows are really
                // written.
                db::ProcedureBody real = p.body;
                p.body = [this, real](db::ProcedureCall& c) {
                    // Inserts, changes and deletions are refused alike, chosen by campaign alone
                    // and whatever the account or plant.
                    if (c.arg("CAMPANIA").toInt32() == escrituraFallida)
                        throw db::Error(db::ErrorKind::General, "escritura rechazada");
                    real(c);
                };
            }
            catalogo.add(std::move(p));
        }
    }
    // The session points straight at this catalogue while a test runs, see SetUp and TearDown.
    db::Catalogue catalogo;
    // Procedure name, then campaign, then kilos. The outer key must be spelled exactly as the
    // procedure is, capitals included, or the figure is not found and 0 is answered.
    std::map<std::string, std::map<int, int32_t>> kilos;
    // Entries have the same "<procedure>:<campaign>" form as the log, so a failure hits one total
    // of one campaign and leaves the others working.
    std::set<std::string> fallan;
    // 0 is no campaign of these tests, so by default no write is refused.
    int escrituraFallida = 0;
    // Grows in the order of the calls and is not emptied by itself; a test that compares it clears
    // it first.
    std::vector<std::string> pedidos;
};

// These three must match the names compared in the constructor of Procedimientos, since they serve
// as keys of its kilos map.
constexpr const char* kGeneral = "Gets_KilosDisponibleCuenta";
constexpr const char* kAux = "Gets_KilosDisponibleCuenta_Aux";
constexpr const char* kPlanta = "GETS_KILOSDISPONIBLECUENTA_X_PLANTA";

// Gives each test a company with four open campaigns, a parameter row and one workstation whose
// session runs on the altered catalogue. Rows are prepared and checked through admin, while the
// code under test works through the session of ana.
class CampaniasGranos : public prueba::EmpresaTest {
  protected:
    void SetUp() override {
        EmpresaTest::SetUp();
        // A skip in the base set-up does not leave this function, so it has to return here. ana
        // then stays null, which is what TearDown tests.
        if (IsSkipped()) return;
        parametrosGrales();
        // 2023 is the last campaign, so a carry from 2021 has two campaigns to write, 2022 and
        // 2023.
        for (int c : {2020, 2021, 2022, 2023})
            prueba::fila(*admin, "CAMPANIAS", {{"CAM_CODIGO", Value(i16(c))}, {"CAM_ESTADO", Value("A")}});
        ana = estacion("ANA", "PC-ANA");
        // The two codes differ on purpose in what they show: the 7 turns up as the branch in the
        // stamps that detalle() returns, while rows stored by saldo() carry branch 1, so a
        // restamped row can be told from an untouched one.
        s().GLO_UenProceso = 1;
        s().GLO_CodigoUEN = 7;
        // The swap comes after the station is opened, and the former pointer is kept because the
        // session only borrows its catalogue.
        antes = s().Catalogo;
        s().Catalogo = &p.catalogo;
        // The non-zero figures all differ between the three procedures, so a stored balance tells
        // which total and which campaign it came from: 1300 can only be the auxiliary total of
        // 2021.
        p.kilos[kGeneral] = {{2021, 5000}, {2022, 0}, {2023, 800}};
        p.kilos[kAux] = {{2020, 1200}, {2021, 1300}, {2022, 1400}};
        p.kilos[kPlanta] = {{2021, 60}, {2022, 70}, {2023, 80}};
    }
    void TearDown() override {
        // The session must get its own catalogue back before the base class tears down, so that
        // nothing done there runs through the replaced procedures. The check covers a skipped
        // set-up, where antes was never filled.
        if (ana) s().Catalogo = antes;
        EmpresaTest::TearDown();
    }
    // The first * reaches the station, the second its session. Valid only once SetUp has filled
    // ana.
    data::Session& s() { return **ana; }

    // The general-parameter row the grain library reads whole, carrying the balances forward.
    void parametrosGrales() {
        // The columns are grouped by the type of the value they are given: 16-bit integers, 32-bit
        // integers, decimals, dates and text. PAR_REGISTRO alone among the first group is 1, the
        // key by which identificacion() finds the row.
        prueba::Columnas c;
        for (const char* n : {"PAR_REGISTRO",
                              "PAR_CODIGOCABEZAL",
                              "PAR_MARCAINTEGRACION",
                              "PAR_PROCESOCENTRALIZADO",
                              "PAR_USADEPOSITOSAJENOS",
                              "PAR_USAPLANTASAJENAS",
                              "PAR_CENTRALOPERATIVA",
                              "PAR_UENCUENTAEMPRESA",
                              "PAR_CODIGOUEN",
                              "PAR_FILTROUEN",
                              "PAR_CAMPANIAACTIVA",
                              "PAR_CARGAPARAMERMA",
                              "PAR_TIPOACTIVIDADOPERADORONCCA",
                              "PAR_UENPLANTAMERMAS",
                              "PAR_CODIGOPLANTAMERMAS",
                              "PAR_CODIGOSILOMERMAS",
                              "PAR_MODELOEXPLOTACIONESPROPIAS",
                              "PAR_ENVIOEMAILPUERTOSMTP",
                              "PAR_INHIBEINGRESOSINOFINTRX",
                              "PAR_SEESTAPROCESANDORECEPCIONENTRX"})
            c.push_back({n, Value(i16(std::string(n) == "PAR_REGISTRO" ? 1 : 0))});
        for (const char* n : {"PAR_IDENTIFICACION", "PAR_SECUENCIAZIP", "PAR_CODIGOCUENTAEMPRESA"})
            c.push_back({n, Value(0)});
        for (const char* n : {"PAR_TOLERANCIACONTRATOSVENTA", "PAR_TOLERANCIACONTRATOSCOMPRA"})
            c.push_back({n, Value(0.0)});
        for (const char* n :
             {"PAR_CIERRECTASCTES", "PAR_CIERRECONTABILIDAD", "PAR_FECHAINICIOPENDIENTESINSUMOS"})
            c.push_back({n, Value(db::DateTime::date(2020, 12, 31))});
        for (const char* n : {"PAR_NUMERAPLANILLASIGUAL",
                              "PAR_UNIDAD",
                              "PAR_REGISTROSAGPYA",
                              "PAR_ROMANEOSCORRELATIVOS",
                              "PAR_IMPUTACANJECOMPRA",
                              "PAR_PERCEPCIONIIBBFLETE",
                              "PAR_ABREVIATURAZIP",
                              "PAR_MODOCABEZALDEFAULT",
                              "PAR_IMPRIMETICKETPESADA",
                              "PAR_IMPRIMEVALEFLETE",
                              "PAR_CONFIRMAROMANEOS",
                              "PAR_GENERAVALEFLETE",
                              "PAR_GENERASERVICIOS",
                              "PAR_TARAMANUAL",
                              "PAR_BRUTOMANUAL",
                              "PAR_DN3789_ARCHIVOS_A_GENERAR",
                              "PAR_PERMITECAMBIARFECHACBTE",
                              "PAR_INTEGRASOLOCUENTASPROPIAS",
                              "PAR_DIRECTORIO",
                              "PAR_INTRX",
                              "PAR_COTAUTOMATICO",
                              "PAR_DIRECTORIOCOT",
                              "PAR_WEBCOT",
                              "PAR_ENVIOEMAILSERVIDORSMTP",
                              "PAR_ENVIOEMAILCUENTA",
                              "PAR_ENVIOEMAILCONTRASENIA"})
            c.push_back({n, Value("N")});
        // Switches the carry-over on for the whole fixture; the table of cases overwrites it with
        // "N" to test it switched off.
        c.push_back({"PAR_ACTUALIZASALDOCEREAL", Value("S")});
        prueba::fila(*admin, "PARAMETROSGRALES", c);
    }

    // A stored balance of account 1-1001, grain 1, type "A".
    void saldo(int16_t campania, int32_t kilos, const char* origen, int16_t uenPlanta = 0, int32_t planta = 0,
               int16_t silo = 0) {
        // The cancellation fields, the date and identification 55 are filled with values the
        // carry-over would not produce itself. A test can thus see whether a row was cleared, kept
        // or merely restamped.
        prueba::fila(*admin, "SALDOSCEREAL",
                     {{"SCA_UENCUENTA", Value(i16(1))},
                      {"SCA_NUMEROCUENTA", Value(1001)},
                      {"SCA_CEREAL", Value(i16(1))},
                      {"SCA_CAMPANIA", Value(campania)},
                      {"SCA_UENPLANTA", Value(uenPlanta)},
                      {"SCA_CODIGOPLANTA", Value(planta)},
                      {"SCA_CODIGOSILO", Value(silo)},
                      {"SCA_TIPOSALDO", Value("A")},
                      {"SCA_FECHA", Value(db::DateTime::date(2020, 3, 1))},
                      {"SCA_KILOSSALDO", Value(kilos)},
                      {"SCA_CANCELACEREAL", Value(i16(2))},
                      {"SCA_CANCELACAMPANIA", Value(i16(2019))},
                      {"SCA_CANCELAKILOS", Value(300)},
                      {"SCA_CANCELAFECHA", Value(db::DateTime::date(2020, 3, 2))},
                      {"SCA_OBSERVACIONES", Value("Cancelado")},
                      {"SCA_ORIGENSALDO", Value(origen)},
                      {"TRA_OPERACION", Value("A")},
                      {"TRA_IDENTIFICACION", Value(55)},
                      {"TRA_SUCURSAL", Value(i16(1))}});
    }
    // The account's balances as "campaign/plant UEN/plant/silo=kilos", in key order.
    std::vector<std::string> saldos() {
        // There is no filter by account, so a row written for a wrong account or grain would show
        // up too. The order makes the list comparable with a fixed vector.
        db::RecordSet rs = admin->query(
            "SELECT SCA_CAMPANIA, SCA_UENPLANTA, SCA_CODIGOPLANTA, SCA_CODIGOSILO, SCA_KILOSSALDO FROM "
            "SALDOSCEREAL "
            "ORDER BY SCA_CAMPANIA, SCA_UENPLANTA, SCA_CODIGOPLANTA, SCA_CODIGOSILO");
        std::vector<std::string> r;
        for (; !rs.eof(); rs.moveNext())
            r.push_back(rs[0].toText() + "/" + rs[1].toText() + "/" + rs[2].toText() + "/" + rs[3].toText() +
                        "=" + rs[4].toText());
        return r;
    }
    // One balance's stamps and cancellation:
    // "operation,branch,identification|cereal,campaign,kilos,date,obs".
    std::string detalle(int16_t campania) {
        // Looks only at the row without a plant. A campaign with nothing but plant rows therefore
        // gives "-": after the case that stores 2022/0/5/1 the answer for 2022 is "-".
        db::RecordSet rs = admin->query(
            "SELECT TRA_OPERACION, TRA_SUCURSAL, TRA_IDENTIFICACION, SCA_CANCELACEREAL, SCA_CANCELACAMPANIA, "
            "SCA_CANCELAKILOS, SCA_CANCELAFECHA, SCA_OBSERVACIONES, SCA_ORIGENSALDO, SCA_FECHA FROM "
            "SALDOSCEREAL "
            "WHERE SCA_CAMPANIA = ? AND SCA_UENPLANTA = 0 AND SCA_CODIGOPLANTA = 0",
            {Value(campania)});
        if (rs.eof()) return "-";
        return rs[0].toText() + "," + rs[1].toText() + "," + rs[2].toText() + "|" + rs[3].toText() + "," +
               rs[4].toText() + "," + rs[5].toText() + "," + rs[6].toDate().yyyymmdd() + "," +
               rs[7].toText() + "|" + rs[8].toText() + "," + rs[9].toDate().yyyymmdd();
    }
    // Account, grain, type, origin campaign 2021 and date are fixed, so the cases vary only plant,
    // kilos and connection. Kilos 0 means none given, and a null connection leaves the transaction
    // to the function. The date 2021-05-10 is the one new rows are expected to show.
    bool actualizar(int16_t uenPlanta = 0, int32_t planta = 0, int16_t silo = 0, int32_t kilos = 0,
                    data::ConexionADO* conexion = nullptr) {
        return grain::ActualizarSaldosCereal(s(), 1, 1001, 1, 2021, uenPlanta, planta, silo, "A",
                                             db::DateTime::date(2021, 5, 10), kilos, conexion);
    }
    // Reads the counter behind TRA_IDENTIFICACION: starting from 0, the first new row is expected
    // to be stamped 1.
    int32_t identificacion() {
        return admin->scalar("SELECT PAR_IDENTIFICACION FROM PARAMETROSGRALES WHERE PAR_REGISTRO = 1")
            .toInt32();
    }

    // Declared before ana and so destroyed after it, which keeps the catalogue alive for as long
    // as the station exists.
    Procedimientos p;
    const db::Catalogue* antes = nullptr;
    std::unique_ptr<prueba::Estacion> ana;
};
// The suite is parameterised by engine, so each TEST_P below has to hold on both.
ORV_ON_BOTH_ENGINES(CampaniasGranos);

// Carrying 2021 forward: general kilos 2021 5000, 2022 0, 2023 800; auxiliary 2020 1200; plant 2021 60,
// 2022 70, 2023 80.
TEST_P(CampaniasGranos, TheBalancesOfTheLaterCampaignsFollowTheKilosCarried) {
    // Each campaign receives the total of the one before it. In the general cases 2022 takes the
    // 5000 of 2021 and 2023 takes the 0 of 2022, which means no row. The 800 of 2023 is asked for
    // but has no later campaign to go to.
    struct Caso {
        const char* que;
        const char* actualiza;  // PAR_ACTUALIZASALDOCEREAL
        // "S" carries the balance per plant, with the plant totals for the plant row and the
        // auxiliary totals for the balance without a plant; "N" uses the general total.
        const char* opcion98;
        std::vector<const char*> antes;  // balances stored before
        int16_t uenPlanta;
        int32_t planta;
        int16_t silo;
        int32_t kilos;
        std::vector<std::string> despues;
        // Left empty, the log is not compared, except in the switched-off case, where empty means
        // that no total may be asked.
        std::vector<std::string> pedidos;
        std::string detalle2022;
    } casos[] = {
        {"switched off: nothing read or written",
         "N",
         "N",
         {"2023:444:A"},
         0,
         0,
         0,
         0,
         {"2023/0/0/0=444"},
         {},
         "-"},
        {"a new balance for 2022; 0 kilos create none in 2023",
         "S",
         "N",
         {},
         0,
         0,
         0,
         0,
         {"2022/0/0/0=5000"},
         {"Gets_KilosDisponibleCuenta:2021", "Gets_KilosDisponibleCuenta:2022",
          "Gets_KilosDisponibleCuenta:2023"},
         "A,7,1|0,0,0,19800101,|A,20210510"},
        {"0 kilos remove a carried row of 2023",
         "S",
         "N",
         {"2023:444:A"},
         0,
         0,
         0,
         0,
         {"2022/0/0/0=5000"},
         {},
         "A,7,1|0,0,0,19800101,|A,20210510"},
        {"a carried row with a cancellation takes the kilos, cleared; its date stays",
         "S",
         "N",
         {"2022:999:A"},
         0,
         0,
         0,
         0,
         {"2022/0/0/0=5000"},
         {},
         "M,7,55|0,0,0,19800101,|A,20200301"},
        {"a hand-entered row keeps its kilos and cancellation, restamped",
         "S",
         "N",
         {"2022:999:M"},
         0,
         0,
         0,
         0,
         {"2022/0/0/0=999"},
         {},
         "M,7,55|2,2019,300,20200302,Cancelado|M,20200301"},
        {"kilos given: the first campaign takes them",
         "S",
         "N",
         {},
         0,
         0,
         0,
         1234,
         {"2022/0/0/0=1234"},
         {"Gets_KilosDisponibleCuenta:2022", "Gets_KilosDisponibleCuenta:2023"},
         "A,7,1|0,0,0,19800101,|A,20210510"},
        {"per plant, plant UEN 0: the plant's later campaigns, and 2021 alone from the auxiliary 2020",
         "S",
         "S",
         {},
         0,
         5,
         1,
         0,
         {"2021/0/0/0=1200", "2022/0/5/1=60", "2023/0/5/1=70"},
         {"GETS_KILOSDISPONIBLECUENTA_X_PLANTA:2021", "GETS_KILOSDISPONIBLECUENTA_X_PLANTA:2022",
          "GETS_KILOSDISPONIBLECUENTA_X_PLANTA:2023", "Gets_KilosDisponibleCuenta_Aux:2020",
          "Gets_KilosDisponibleCuenta_Aux:2021"},
         "-"},
        {"per plant with a plant UEN: the general balance where there is none or one without a plant, "
         "each campaign once",
         "S",
         "S",
         {"2022:999:A", "2022:5:M:0:9:1"},
         2,
         5,
         1,
         0,
         {"2021/0/0/0=1200", "2022/0/0/0=1300", "2022/0/9/1=5", "2022/2/5/1=60", "2023/2/5/1=70"},
         {"GETS_KILOSDISPONIBLECUENTA_X_PLANTA:2021", "GETS_KILOSDISPONIBLECUENTA_X_PLANTA:2022",
          "GETS_KILOSDISPONIBLECUENTA_X_PLANTA:2023", "Gets_KilosDisponibleCuenta_Aux:2020",
          "Gets_KilosDisponibleCuenta_Aux:2021", "Gets_KilosDisponibleCuenta_Aux:2022"},
         "M,7,55|0,0,0,19800101,|A,20200301"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        // The cases share one database, so balances, options and counter are put back before each.
        // With the counter at 0 the identification of a new row is always 1 in the expected
        // detail.
        admin->execute("DELETE FROM SALDOSCEREAL");
        admin->execute("DELETE FROM PARAMETROSCOMPORTAMIENTO");
        admin->execute("UPDATE PARAMETROSGRALES SET PAR_ACTUALIZASALDOCEREAL = ?, PAR_IDENTIFICACION = 0",
                       {Value(c.actualiza)});
        prueba::opcion(*admin, 1, 98, c.opcion98);
        for (const char* a : c.antes) {
            // "campaign:kilos:origin[:plant UEN:plant:silo]"
            std::vector<std::string> v;
            std::string t = a;
            // Cuts off one field per round and erases it together with its colon; the last field
            // has no colon and is added after the loop. "2022:999:A" gives three fields,
            // "2022:5:M:0:9:1" six.
            for (std::size_t i; (i = t.find(':')) != std::string::npos; t.erase(0, i + 1))
                v.push_back(t.substr(0, i));
            v.push_back(t);
            // Fills the plant fields that were left out with "0", so the short form describes a
            // balance without a plant and the conversions below always have six fields.
            v.resize(6, "0");
            saldo(i16(std::stoi(v[0])), std::stoi(v[1]), v[2].c_str(), i16(std::stoi(v[3])), std::stoi(v[4]),
                  i16(std::stoi(v[5])));
        }
        // Drops what the previous case asked for, otherwise its entries would head this log.
        p.pedidos.clear();
        EXPECT_TRUE(actualizar(c.uenPlanta, c.planta, c.silo, c.kilos));
        // Per plant, 2022 and 2023 get 60 and 70, the plant totals of 2021 and 2022, and 2021 gets
        // 1200, the auxiliary total of 2020. With a plant UEN, 2022 also gets 1300 from the
        // auxiliary total of 2021.
        EXPECT_EQ(saldos(), c.despues);
        if (!c.pedidos.empty() || std::string(c.actualiza) == "N") {
            EXPECT_EQ(p.pedidos, c.pedidos);
        }
        // A new row reads "A,7,1" with the date of the call. A changed one reads "M,7,55": branch
        // restamped, but identification and date kept from the stored row.
        EXPECT_EQ(detalle(2022), c.detalle2022);
        EXPECT_TRUE(ana->host.messages().empty());
    }
}

// A failure fails the carry-over: in its own transaction every campaign written goes back; a kilos
// total that fails is no 0 kilos (the carried rows stay); on the caller's connection a failed write
// answers false and leaves the rollback to the caller.
TEST_P(CampaniasGranos, AFailureRollsBackEveryCampaignAndAnswersFalse) {
    // 2022 now has 6000 kilos to pass on, so 2023 needs a row of its own. With the usual 0 nothing
    // would be inserted there and the refused write would never be reached.
    p.kilos[kGeneral] = {{2021, 5000}, {2022, 6000}, {2023, 0}};
    const std::string cajaAlta =
        "Error al Intentar Alta SaldosCereal - \rFunción Alta_SaldosCereal\rClave: "
        "1,1001,1,2023,A\rError Nº: ";
    const std::string cajaKilos =
        "Error al Intentar Obtener Kilos Disponibles - \rGets_KilosDisponibleCuenta_ADO "
        "\rError Nº: ";

    // Own transaction, the write of 2023 refused: 2022 and its identification go back too.
    saldo(2022, 999, "A");
    // 2022 is changed from 999 to 5000 before the insert of 2023 is refused, so finding 999 again
    // proves a rollback and not merely that nothing was written.
    p.escrituraFallida = 2023;
    ana->host.expectMessage(cajaAlta, ui::MsgResult::OK, "Atención");
    EXPECT_FALSE(actualizar());
    EXPECT_EQ(saldos(), (std::vector<std::string>{"2022/0/0/0=999"}));
    EXPECT_EQ(identificacion(), 0);
    // The switches last for the whole test, so each is put back before the next scenario.
    p.escrituraFallida = 0;

    // The first total fails: nothing deleted (the 0 it gives is no 0 kilos).
    saldo(2023, 444, "A");
    // Had the failed total been taken for 0 kilos, the carried rows would have been removed. Both
    // rows still being there, with their old kilos, rules that out.
    p.kilos[kGeneral][2022] = 0;
    p.fallan = {"Gets_KilosDisponibleCuenta:2021"};
    ana->host.expectMessage(cajaKilos, ui::MsgResult::OK, "Atención");
    EXPECT_FALSE(actualizar());
    EXPECT_EQ(saldos(), (std::vector<std::string>{"2022/0/0/0=999", "2023/0/0/0=444"}));
    // A later total fails: the campaign already rewritten goes back.
    p.fallan = {"Gets_KilosDisponibleCuenta:2022"};
    ana->host.expectMessage(cajaKilos, ui::MsgResult::OK, "Atención");
    EXPECT_FALSE(actualizar());
    EXPECT_EQ(saldos(), (std::vector<std::string>{"2022/0/0/0=999", "2023/0/0/0=444"}));
    p.fallan.clear();

    // On the caller's connection: true inside its transaction, which stays open; a refused write false.
    ASSERT_TRUE(business::CLS_BusLogic(s()).ConectarASQL());
    data::ConexionADO& negocio = s().GLO_ConexionNegocio;
    negocio->begin();
    // With the total of 2022 still 0, this call succeeds by rewriting 2022 and removing the row of
    // 2023. Both changes are pending in the caller's transaction until it is rolled back.
    EXPECT_TRUE(actualizar(0, 0, 0, 0, &negocio));
    EXPECT_TRUE(negocio->inTransaction());
    negocio->rollback();
    EXPECT_EQ(saldos(), (std::vector<std::string>{"2022/0/0/0=999", "2023/0/0/0=444"}));
    // The 6000 kilos lead to a write on 2023 again. This time its row of 444 exists, so the
    // refused write is a change, and the expected box says Modificar instead of Alta.
    p.kilos[kGeneral][2022] = 6000;
    p.escrituraFallida = 2023;
    negocio->begin();
    ana->host.expectMessage("Error al Intentar Modificar SaldosCereal - ", ui::MsgResult::OK, "Atención");
    EXPECT_FALSE(actualizar(0, 0, 0, 0, &negocio));
    // The call has answered false without ending the transaction, so the test ends it before
    // reading the balances through admin.
    negocio->rollback();
    // negocio refers to this same member, so it must not be used from here on.
    s().GLO_ConexionNegocio.reset();
    EXPECT_EQ(saldos(), (std::vector<std::string>{"2022/0/0/0=999", "2023/0/0/0=444"}));
    EXPECT_EQ(ana->host.pendingAnswers(), 0u);
}

// A kilos total still answers 0 and shows its box for every other caller; the flag tells the failure.
TEST_P(CampaniasGranos, TheKilosTotalsTellAFailureFromZeroKilos) {
    business::CLS_BusLogic bl(s());
    int32_t k[7];
    // Starts as true so that the check for false proves the call clears the flag and does not just
    // leave it alone.
    bool fallo = true;
    EXPECT_EQ(bl.Gets_KilosDisponibleCuenta_ADO(1, 1001, 1, 2022, "A", k[0], k[1], k[2], k[3], k[4], k[5],
                                                k[6], nullptr, &fallo),
              0);
    EXPECT_FALSE(fallo);
    // Both totals have figures other than 0 for 2022, 1400 and 70, so the 0 answered below can
    // only come from the failure.
    p.fallan = {"Gets_KilosDisponibleCuenta_Aux:2022", "GETS_KILOSDISPONIBLECUENTA_X_PLANTA:2022"};
    ana->host.expectMessage(
        "Error al Intentar Obtener Kilos Disponibles - \rGets_KilosDisponibleCuenta_AUX_ADO",
        ui::MsgResult::OK, "Atención");
    EXPECT_EQ(bl.Gets_KilosDisponibleCuenta_AUX_ADO(1, 1001, 1, 2022, "A", k[0], k[1], k[2], k[3], k[4], k[5],
                                                    k[6], nullptr, &fallo),
              0);
    EXPECT_TRUE(fallo);
    ana->host.expectMessage("Error al Intentar Obtener Kilos Disponibles - ", ui::MsgResult::OK, "Atención");
    // Called without the flag, as a caller that does not care about the difference: the failure
    // still gives 0 and its box.
    EXPECT_EQ(bl.Gets_KilosDisponibleCuenta_X_Planta_ADO("A", 1, 1001, 1, 2022, 2, k[0], k[1], k[2], k[3],
                                                         k[4], k[5], k[6]),
              0);
    EXPECT_EQ(ana->host.pendingAnswers(), 0u);
}

// The latest closed month of the UEN refuses its own dates and earlier ones, each operation with its
// warning; a later month passes, and so does any date of a UEN with nothing closed.
TEST_P(CampaniasGranos, AVoucherDatedInAClosedKilosPeriodIsRefused) {
    // Closings are stored as year and month in text. Of the two, 202103 is the later and decides,
    // which is why November 2020 is refused although it has no closing of its own.
    for (const char* m : {"202012", "202103"})
        prueba::fila(*admin, "CIERRESKILOS",
                     {{"CIK_CODIGOUEN", Value(i16(1))}, {"CIK_ANIOMESCIERRE", Value(m)}});
    const std::string periodo = "Comprobante con Fecha correspondiente";
    struct Caso {
        db::DateTime fecha;
        int16_t uen;
        const char* operacion;
        bool resultado;
        // An empty text means that no box is expected. Operation "X" shows that an unknown letter
        // is still refused, only silently.
        std::string aviso;
    } casos[] = {
        {db::DateTime::date(2021, 3, 15), 1, "M", false,
         periodo + " \r\ra un Período Cerrado\r\rNo se Permite Modificar Kilos"},
        {db::DateTime::date(2021, 3, 31), 1, "T", false,
         periodo + "\r\ra un Período Cerrado\r\rNo se Permite Transferir"},
        {db::DateTime::date(2020, 11, 2), 1, "B", false,
         periodo + "\r\ra un Período Cerrado\r\rNo se Permite Eliminar"},
        {db::DateTime::date(2021, 3, 1), 1, "A", false, "La Fecha Debe ser \r\rPosterior al Período: 3/2021"},
        {db::DateTime::date(2021, 3, 1), 1, "X", false, ""},
        {db::DateTime::date(2021, 4, 1), 1, "M", true, ""},
        {db::DateTime::date(2019, 1, 1), 2, "B", true, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.operacion) + " " + c.fecha.yyyymmdd());
        // The expectation is set before the call because the box is answered during it.
        if (!c.aviso.empty())
            ana->host.expectMessage(ui::MsgIcon::Exclamation, c.aviso, ui::MsgResult::OK, "Advertencia");
        EXPECT_EQ(grain::ValidarPeriodoCerradoKilos(s(), c.fecha, c.uen, c.operacion), c.resultado);
        // Checked inside the loop, so that a warning that never came is reported under its own
        // case.
        EXPECT_EQ(ana->host.pendingAnswers(), 0u);
    }
    // A closing that cannot be read refuses.
    admin->execute("INSERT INTO CIERRESKILOS (CIK_CODIGOUEN, CIK_ANIOMESCIERRE) VALUES (3, 'MARZO')");
    // The text 'MARZO' cannot be read as a year and month. The date asked for, 2025, is late
    // enough that nothing but the unreadable closing accounts for the refusal.
    ana->host.expectMessage("ValidarPeriodoCerradoKilos - Numero: ", ui::MsgResult::OK, "Mensaje de Error");
    EXPECT_FALSE(grain::ValidarPeriodoCerradoKilos(s(), db::DateTime::date(2025, 1, 1), 3, "A"));
}

TEST_P(CampaniasGranos, TheHarvestCombo) {
    // Removes the four campaigns of SetUp, so that the first call meets an empty table.
    admin->execute("DELETE FROM CAMPANIAS");
    ui::Form f(ana->host, "MFRMPrueba");
    ui::ComboBox combo(f, "MCBXCosecha");
    ana->host.expectMessage(ui::MsgIcon::Critical, "No Hay Campañas Habilitadas\r Debe Habilitar una Campaña",
                            ui::MsgResult::OK, "Advertencia");
    EXPECT_EQ(grain::LlenarComboCosechas(s(), "20-21", combo), "");
    // Inserted out of order, so the sorted lists below are the work of the combo's filling. The
    // code is the second year of the harvest: 2022 is shown as 21-22, and 2000 tests the turn of
    // the century with 99-00.
    for (auto [codigo, estado] : {std::pair{2022, "C"}, {2021, "A"}, {2023, "A"}, {2000, "C"}})
        prueba::fila(*admin, "CAMPANIAS",
                     {{"CAM_CODIGO", Value(i16(codigo))}, {"CAM_ESTADO", Value(estado)}});
    // Gives each entry as text plus item data, so one comparison covers the labels, the codes
    // behind them and their order.
    auto lista = [&] {
        std::string t;
        for (int i = 0; i < combo.listCount(); ++i)
            t += combo.list(i) + "(" + std::to_string(combo.itemData(i)) + ") ";
        return t;
    };
    // Mode 0: the closed harvest asked for is offered with its warning, nothing selected.
    ana->host.expectMessage(ui::MsgIcon::Critical, "La Cosecha Seleccionada se Encuentra Cerrada",
                            ui::MsgResult::OK, "Advertencia");
    // Open harvests are offered along with the closed one asked for; 99-00, closed and not asked
    // for, stays out. The empty answer goes with the list index of -1.
    EXPECT_EQ(grain::LlenarComboCosechas(s(), "21-22", combo), "");
    EXPECT_EQ(lista(), "20-21(2021) 21-22(2022) 22-23(2023) ");
    EXPECT_EQ(combo.listIndex(), -1);
    // Mode 1: every harvest; one not found selects the first.
    EXPECT_EQ(grain::LlenarComboCosechas(s(), "30-31", combo, 1), "99-00");
    // The same combo is used throughout, so an exact list also proves that the entries of the
    // previous call were removed.
    EXPECT_EQ(lista(), "99-00(2000) 20-21(2021) 21-22(2022) 22-23(2023) ");
    // Another mode: the open ones, the one asked for selected.
    EXPECT_EQ(grain::LlenarComboCosechas(s(), "22-23", combo, 2), "22-23");
    EXPECT_EQ(lista(), "20-21(2021) 22-23(2023) ");
    EXPECT_EQ(ana->host.pendingAnswers(), 0u);
}

// The flag of certificates of different campaigns: "N" unless the row says "S", also for a
// parameter table without the column; a row that cannot be read "N" and false.
TEST_P(CampaniasGranos, TheDifferentCampaignsFlagAndTheOtherUensPlants) {
    struct Caso {
        Value guardado;
        // Selecting PAL_REGISTRO alone gives a row without the flag's column, even though the
        // table stores "S" at that moment; the "N" answered then comes from the column being
        // absent.
        const char* columnas;
        std::string valor;
        bool resultado;
    } casos[] = {
        {Value(), "*", "N", true},
        {Value(""), "*", "N", true},
        {Value("*"), "*", "N", true},
        {Value("S"), "*", "S", true},
        {Value("S"), "PAL_REGISTRO", "N", true},
    };
    prueba::fila(*admin, "PARAMETROSLIQUIDACION", {{"PAL_REGISTRO", Value(i16(1))}});
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.columnas + (" " + (c.guardado.isNull() ? std::string("null") : c.guardado.toText())));
        admin->execute("UPDATE PARAMETROSLIQUIDACION SET PAL_CERTCAMPANIASDIFERENTES = ?", {c.guardado});
        const db::RecordSet fila = admin->query(std::string("SELECT ") + c.columnas +
                                                " FROM PARAMETROSLIQUIDACION WHERE PAL_REGISTRO = 1");
        // "?" is neither of the two answers, so the function is seen to write the value itself,
        // here and in the failing call below.
        std::string valor = "?";
        EXPECT_EQ(grain::ObtenerCertCampaniasDiferentes(fila, valor), c.resultado);
        EXPECT_EQ(valor, c.valor);
    }
    std::string valor = "?";
    EXPECT_FALSE(grain::ObtenerCertCampaniasDiferentes(
        admin->query("SELECT * FROM PARAMETROSLIQUIDACION WHERE PAL_REGISTRO = 9"), valor));
    EXPECT_EQ(valor, "N");

    // UEN 1 is the GLO_UenProceso set in SetUp, so its plants pass with other UENs' plants not
    // allowed. UEN 2 is refused with the warning until the flag is switched on, and then passes
    // without one.
    EXPECT_TRUE(grain::ValidarUenPlanta(s(), 1));
    ana->host.expectMessage(ui::MsgIcon::Exclamation,
                            "Esta UEN No Está Autorizada a Operar\rcon Plantas de otra UEN",
                            ui::MsgResult::OK, "Advertencia");
    EXPECT_FALSE(grain::ValidarUenPlanta(s(), 2));
    s().GLO_UsaPlantasAjenas = true;
    EXPECT_TRUE(grain::ValidarUenPlanta(s(), 2));
    EXPECT_EQ(ana->host.pendingAnswers(), 0u);
}

}  // namespace
