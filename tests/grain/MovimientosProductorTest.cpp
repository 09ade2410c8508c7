// The producer movements window headless on both engines, and the grain stock queries of the business
// gateway behind it: one producer with deliveries, transfers both ways, sales, barter notes, orders to
// fix and withdrawals of every kind, and the rows no kind may take (annulled, another campaign).
#include "grain/Registro.h"
#include "grain/producer_movements/MFRMMovimientosProductor.h"
#include "grain/records/CLS_BusLogic.h"
#include "platform/db/Catalogue.h"
#include "platform/print/CairoOutput.h"
#include "reports/MFRMCrystalReportViewer.h"
#include "reports/Reportes.h"
#include "tests/support/Empresa.h"
#include "tests/support/Scratch.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using db::Value;
using grain::MFRMMovimientosProductor;
using std::int16_t;
using std::int32_t;
namespace fs = std::filesystem;

// The one UEN that owns the tickets, the account and the session in these tests. The second UEN
// seeded in SetUp serves as plant 2 and as the owner of rows that must not count for account 100
// of UEN 1.
constexpr int16_t kUen = 1;
// kProductor holds the movements under test and kOtro is the other end of its transfers. A ticket
// between them has to land on opposite tabs depending on which account is open.
constexpr int32_t kProductor = 100, kOtro = 200;
constexpr int16_t kCarga = 1, kCampania = 2024;

// SetUp runs before each test and seeds the same small set of movements. The admin connection
// writes and drops things directly, while ana is the station whose session and host the window and
// the gateway use. A window test normally goes through abrir, then cargar, then reads the grids
// with columna and the totals with total.
class MovimientosProductor : public prueba::EmpresaTest {
  protected:
    void SetUp() override {
        EmpresaTest::SetUp();
        // A skip raised in the base SetUp only returns from that function, so without this check
        // the seeding would go on against an engine that was not set up.
        if (IsSkipped()) return;
        // Must come before any use of s() or host(), since both dereference ana.
        ana = estacion("ANA", "PC-ANA");
        s().GLO_CodigoUEN = kUen;
        s().GLO_UenProceso = kUen;
        s().GLO_FiltroUen = kUen;
        s().GLO_FechaResto = db::DateTime::date(2024, 5, 10);
        prueba::uen(*admin, kUen, "CASA CENTRAL");
        prueba::uen(*admin, 2, "PLANTA NORTE");
        prueba::cuenta(*admin, kUen, kProductor, "20-12345678-9");
        prueba::cuenta(*admin, kUen, kOtro);
        // An account with no movement, balance, note or order. The gateway test uses it to get
        // zeros and empty lists from an account that does exist.
        prueba::cuenta(*admin, kUen, 300);
        admin->execute("INSERT INTO CEREALES (CER_CODIGO, CER_DESCRIPCION) VALUES (23, 'SOJA')");
        // Load 1 carries the code 23 of the CEREALES row above. The last test drops CEREALES to
        // make the check of the typed load fail.
        admin->execute(
            "INSERT INTO CARGAS (CAR_CODIGO, CAR_DESCRIPCION, CAR_CODIGODGI) VALUES (1, 'SOJA', 23)");
        // Two campaigns are on offer and the window is expected to start on 2024. Campaign 2023 is
        // the one ticket 7 belongs to.
        admin->execute("INSERT INTO CAMPANIAS (CAM_CODIGO, CAM_ESTADO) VALUES (2023, 'A'), (2024, 'A')");
        sembrar();
        registro_ = std::make_unique<forms::Aperturas>();
        reportes_ = std::make_unique<reports::Reportes>(s());
    }
    // The first star gives the station and the second its session, so this holds only once SetUp
    // has filled ana.
    data::Session& s() { return **ana; }
    ui::TestHost& host() { return ana->host; }

    // Incoming ticket: number, sequence, entry type, gross, net, producer, receiving account, plant,
    // state, campaign and the producer's UEN.
    void entrada(int32_t numero, int16_t sec, int16_t tipo, int32_t bruto, int32_t neto,
                 int32_t productor = kProductor, int32_t recibe = 0, int16_t planta = 1,
                 const char* estado = "R", int16_t campania = kCampania, int16_t uenProductor = kUen) {
        // The day is 1 plus the number modulo 27, so it stays within 1 to 27 and is valid in any
        // month: ticket 1 falls on 2 March. The waybill number is ten times the ticket number,
        // which keeps the two apart in the checks: ticket 1 travels on 0012-00000010.
        prueba::fila(*admin, "ROMANEOSENTRADA",
                     {{"ROE_UENROMANEO", Value(kUen)},
                      {"ROE_NUMEROROMANEO", Value(numero)},
                      {"ROE_SECUENCIA", Value(sec)},
                      {"ROE_FECHA", Value(db::DateTime::date(2024, 3, 1 + numero % 27))},
                      {"ROE_UENPRODUCTOR", Value(uenProductor)},
                      {"ROE_CODIGOPRODUCTOR", Value(productor)},
                      {"ROE_UENRECIBE", Value(kUen)},
                      {"ROE_CODIGORECIBE", Value(recibe)},
                      {"ROE_CARGA", Value(kCarga)},
                      {"ROE_CAMPANIA", Value(campania)},
                      {"ROE_ESTADO", Value(estado)},
                      {"ROE_TIPOENTRADA", Value(tipo)},
                      {"ROE_UENPLANTA", Value(planta)},
                      {"ROE_KILOSBRUTOORIGEN", Value(bruto)},
                      {"ROE_KILOSNETOORIGEN", Value(neto)},
                      {"ROE_HUMEDAD", Value(13.5)},
                      {"ROE_TIPOCARTAPORTE", Value("CP")},
                      {"ROE_CODIGOCARTAPORTE", Value("CP")},
                      {"ROE_LETRACARTAPORTE", Value("R")},
                      {"ROE_SUCUCARTAPORTE", Value(int16_t{12})},
                      {"ROE_NUMECARTAPORTE", Value(numero * 10)}});
    }
    // Outgoing ticket: number, exit type, net at exit and at unloading (each less 100 of shrinks).
    void salida(int32_t numero, int16_t tipo, int32_t netoSalida, int32_t netoDescarga,
                int32_t productor = kProductor, int16_t planta = 1) {
        // The stored weights are 100 above the arguments and the shrinks take those 100 off again:
        // 60 plus 40 at exit, 100 volatile at unloading. Exit 1 is stored as 3000 and 2900 and
        // must show 2900 and 2800, so a query that forgets a shrink gives a visibly different
        // total.
        prueba::fila(*admin, "ROMANEOSSALIDA",
                     {{"SAL_UENROMANEO", Value(kUen)},
                      {"SAL_NUMEROROMANEO", Value(numero)},
                      {"SAL_SECUENCIA", Value(int16_t{1})},
                      {"SAL_FECHA", Value(db::DateTime::date(2024, 4, 1 + numero % 27))},
                      {"SAL_UENPRODUCTOR", Value(kUen)},
                      {"SAL_CODIGOPRODUCTOR", Value(productor)},
                      {"SAL_CARGA", Value(kCarga)},
                      {"SAL_CAMPANIA", Value(kCampania)},
                      {"SAL_ESTADO", Value("R")},
                      {"SAL_TIPOSALIDA", Value(tipo)},
                      {"SAL_UENPLANTA", Value(planta)},
                      {"SAL_KILOSNETOSALIDA", Value(netoSalida + 100)},
                      {"SAL_MERMAHUMEDADSALIDA", Value(60)},
                      {"SAL_MERMAZARANDEOSALIDA", Value(40)},
                      {"SAL_KILOSNETODESCARGA", Value(netoDescarga + 100)},
                      {"SAL_MERMAVOLATILDESCARGA", Value(100)},
                      {"SAL_TIPOCARTAPORTE", Value("CP")},
                      {"SAL_SUCUCARTAPORTE", Value(int16_t{3})},
                      {"SAL_NUMECARTAPORTE", Value(numero)}});
    }
    // The type letter ties a sale to a kind: A for kind 1, S for kind 2 and O for kind 3. The last
    // argument is the producer's UEN, not the one of the voucher, which stays at kUen.
    void venta(int32_t numero, const char* tipo, int32_t kilos, int16_t planta = 1,
               int32_t productor = kProductor, int16_t uen = kUen) {
        // Every sale has the same date and branch, so the voucher text differs by number alone:
        // sale 1 reads LP 0002-00000001.
        prueba::fila(*admin, "PARCIALCOMPRA",
                     {{"PAC_TIPOCOMPROBANTE", Value("LP")},
                      {"PAC_UENOFICIAL", Value(kUen)},
                      {"PAC_NUMEROOFICIAL", Value(numero)},
                      {"PAC_SUCURSALCOMPROBANTE", Value(int16_t{2})},
                      {"PAC_NUMEROCOMPROBANTE", Value(numero)},
                      {"PAC_FECHA", Value(db::DateTime::date(2024, 4, 20))},
                      {"PAC_UENPRODUCTOR", Value(uen)},
                      {"PAC_CODIGOPRODUCTOR", Value(productor)},
                      {"PAC_CARGA", Value(kCarga)},
                      {"PAC_CAMPANIA", Value(kCampania)},
                      {"PAC_UENPLANTA", Value(planta)},
                      {"PAC_TIPOMOVIMIENTO", Value(tipo)},
                      {"PAC_KILOS", Value(kilos)},
                      {"PAC_PRECIOQUINTAL", Value(30.5)}});
    }
    // A note has no plant, so a plant filter cannot remove it. The pair parcial and codigoParcial
    // says whether a partial settlement has taken it; left at their defaults, the note is free.
    void nota(int32_t numero, int16_t carga, int32_t campania, int32_t kilos, int32_t parcial = 0,
              const char* codigoParcial = "") {
        prueba::fila(*admin, "NOTACANJECABEZA",
                     {{"CNC_TIPOCOMPROBANTE", Value("NC")},
                      {"CNC_CODIGOCOMPROBANTE", Value("NCJ")},
                      {"CNC_LETRACOMPROBANTE", Value("X")},
                      {"CNC_SUCURSALCOMPROBANTE", Value(int16_t{4})},
                      {"CNC_NUMEROCOMPROBANTE", Value(numero)},
                      {"CNC_CODIGOUENCTA", Value(kUen)},
                      {"CNC_CODIGOMAE", Value(kProductor)},
                      {"CNC_FECHA", Value(db::DateTime::date(2024, 2, 1))},
                      {"CNC_CARGA", Value(carga)},
                      {"CNC_CAMPANIA", Value(campania)},
                      {"CNC_CANTIDADDEVOLVER", Value(kilos)},
                      {"CNC_PARCIALNUMERO", Value(parcial)},
                      {"CNC_PARCIALCODIGO", Value(codigoParcial)}});
    }
    // The expected figures of the window, gateway and sheet tests are all worked out from these
    // rows. Adding or changing one means recalculating both casos tables, the movimientos list and
    // the literal totals such as 10890.
    void sembrar() {
        // The only delivery of kind 1. Its shrink is 10000 - 9800 = 200, and the certificate,
        // carrier and linked exit seeded further down all hang from it.
        entrada(1, 1, 1, 10000, 9800);                                     // storage delivery
        // Entry type 4 belongs to kind 2. Being at plant 2, it drops out when the window is
        // narrowed to plant 1, which leaves that case without deliveries.
        entrada(2, 1, 4, 5000, 4900, kProductor, 0, 2);                    // services delivery, plant 2
        // Entry type 3 is what kind 3 takes: 2000 kilos delivered and nothing received or
        // transferred.
        entrada(3, 1, 3, 2000, 2000);                                      // other entry
        // On a ticket of sequence 2, the account in ROE_CODIGOPRODUCTOR gains the kilos and the
        // one in ROE_CODIGORECIBE gives them up. This one is therefore 700 received for account
        // 100 and 700 transferred for account 200.
        entrada(4, 2, 1, 700, 700, kProductor, kOtro);                     // received from another
        // The mirror of ticket 4: 300 transferred for account 100 and received for account 200.
        entrada(5, 2, 1, 300, 300, kOtro, kProductor);                     // transferred to another
        // If the state were not filtered, the deliveries of kind 1 would come to 10799 instead of
        // 9800.
        entrada(6, 1, 1, 999, 999, kProductor, 0, 1, "A");                 // annulled
        // If the campaign were not filtered, the deliveries of kind 1 would come to 10688 instead
        // of 9800.
        entrada(7, 1, 1, 888, 888, kProductor, 0, 1, "R", kCampania - 1);  // another campaign
        // With entry type 4, sequence 3 puts the ticket on the received tab, where sequence 1 puts
        // ticket 2 on the delivered one.
        entrada(8, 3, 4, 50, 50, kProductor, 0, 2);                        // services received
        // The producer's code in another UEN, transferring to the other account.
        entrada(9, 2, 1, 600, 600, kProductor, kOtro, 1, "R", kCampania, 2);
        // The whole of the sold kilos of kind 1. Sale 3 has the same letter, so comparing the
        // account code without its UEN would give 1090.
        venta(1, "A", 1000);
        venta(2, "S", 200);
        venta(3, "A", 90, 1, kProductor, 2);  // the producer's code in another UEN
        // Account 200 is opened with plant 1 chosen and must show 0 sold, which holds only if the
        // plant is applied to sales too.
        venta(4, "A", 70, 2, kOtro);          // the other account's, at plant 2
        venta(5, "O", 30);                    // of the other entries and exits
        // Notes 1 and 4 make up the 410 owed under kind 1.
        nota(1, kCarga, kCampania, 400);
        // With neither load nor campaign, the note is left out of kind 1 and is the whole 60 owed
        // under kinds 2 and 3.
        nota(2, 0, 0, 60);
        nota(3, kCarga, kCampania, 7000, 5, "XX");  // taken by a partial settlement
        // Also tied to a partial settlement, yet still owed because its code is NK: 400 + 10 =
        // 410. Note 3, with another code, adds none of its 7000.
        nota(4, kCarga, kCampania, 10, 5, "NK");
        // The orders follow the notes: the one with load and campaign counts for kind 1 (250), the
        // one with both at 0 for kinds 2 and 3 (25). The third belongs to account 200 and shows 33
        // there.
        admin->execute(
            "INSERT INTO ORDENCOMPRAAFIJAR (OAF_UEN, OAF_NUMERO, OAF_FECHAOPERACION, OAF_PRODUCTORUEN, "
            "OAF_PRODUCTORCODIGO, OAF_CARGA, OAF_CAMPANIA, OAF_KILOS, OAF_DETALLE) VALUES (1, 1, "
            "'2024-02-02', 1, "
            "100, 1, 2024, 250, 'A fijar'), (1, 2, '2024-02-03', 1, 100, 0, 0, 25, 'Sin cereal'), "
            "(1, 3, '2024-02-04', 1, 200, 1, 2024, 33, 'Del otro')");
        // The exit type picks the kind, here 1 for kind 1, with 7 for kind 2 and 5 for kind 3
        // below. Net at exit and at unloading differ by 100, so a test can tell which of them the
        // available total subtracts.
        salida(1, 1, 2900, 2800);
        salida(2, 7, 500, 450);
        salida(3, 10, 77, 77);  // no kind takes exit type 10
        salida(4, 5, 40, 40);
        // The opening balance is the balance plus the cancelled kilos, which are stored signed:
        // 5200 + (-200) = 5000. The plant 0 row serves when no plant is chosen and the plant 1 row
        // of 111 replaces it when plant 1 is, so the two are never added up to 5111.
        admin->execute(
            "INSERT INTO SALDOSCEREAL (SCA_TIPOSALDO, SCA_UENCUENTA, SCA_NUMEROCUENTA, SCA_CEREAL, "
            "SCA_CAMPANIA, "
            "SCA_UENPLANTA, SCA_KILOSSALDO, SCA_CANCELAKILOS) VALUES ('A', 1, 100, 1, 2024, 0, 5200, -200), "
            "('S', 1, 100, 1, 2024, 0, 800, 0), ('A', 1, 100, 1, 2024, 1, 111, 0), "
            "(' ', 1, 100, 0, 0, 0, 90, 0)");
        // The storage delivery's waybill, certificate and the exit it left on.
        admin->execute(
            "INSERT INTO CARTAPORTE (POR_OPERACION, POR_UENROMANEO, POR_NUMEROROMANEO, POR_SECUENCIA, "
            "POR_UENTRANSPORTISTA, POR_CODIGOTRANSPORTISTA, POR_RAZONSOCIALTRANSPORTISTA, POR_TARIFAFLETE) "
            "VALUES "
            "('E', 1, 1, 1, 3, 45, 'Transportes Sur', 12.5)");
        // This certificate belongs to entry 1 alone. The received ticket has none and must show
        // zeros in that column.
        admin->execute(
            "INSERT INTO ROMANEOSBOLETINCERTIFICADO (RBC_ENTRADASALIDA, RBC_UENROMANEO, RBC_NUMEROROMANEO, "
            "RBC_SECUENCIA, RBC_SUCURSALC1116A, RBC_NUMEROC1116A) VALUES ('E', 1, 1, 1, 7, 89)");
        // Every column is 1, so the row links entry 1 to exit 1 in both directions: the delivery
        // shows the exit's waybill and the withdrawal shows the entry's.
        admin->execute("INSERT INTO ENTRADASXSALIDAS VALUES (1, 1, 1, 1, 1, 1)");
        // Certificate 90 goes in before 89, yet the withdrawals grid must show 89. The choice
        // therefore cannot rest on the order of insertion.
        admin->execute(
            "INSERT INTO RETIROSXCERTIFICADOS (RXC_UENROMANEO, RXC_NUMEROROMANEO, RXC_SECUENCIA, "
            "RXC_SUCURSALC1116A, RXC_NUMEROC1116A, RXC_KILOS) VALUES (1, 1, 1, 7, 90, 100), (1, 1, 1, 7, 89, "
            "50)");
    }

    // The window as a statement opens it: the account, the kind and mode "C", through the registry.
    void abrir(int16_t tipo, const std::function<void(MFRMMovimientosProductor&)>& script,
               int32_t cuenta = kProductor) {
        // Done at every opening, so a test may call abrir several times, as the one with a table
        // of cases does.
        grain::RegistrarFormularios(*registro_);
        // The handler runs while Abrir is still showing the window, so script and the caller's
        // locals are alive when it uses them.
        host().onModal("MFRMMovimientosProductor", [&](ui::Form& v) {
            auto& f = dynamic_cast<MFRMMovimientosProductor&>(v);
            f.Reportes = reportes_.get();
            script(f);
            // An ASSERT that fails inside script leaves only that lambda, so control still arrives
            // here and the window is closed. A script may also close the window itself, as the
            // Escape test does, hence the check.
            if (f.isVisible()) f.clickControl(f.SCMDSalir);
        });
        forms::Apertura a{s(), "MFRMMovimientosProductor"};
        // The account goes in as text because these properties are boxes of the window, while the
        // kind is a number. Account 0 stands for no account chosen, which the print test uses.
        a.propiedades = {{"PrimeraActivacion", Value(true)},
                         {"FPLIUENCuenta", Value(std::to_string(kUen))},
                         {"FPLICodigoCuenta", Value(std::to_string(cuenta))},
                         {"FTXTRazonSocialCuenta", Value("Cuenta " + std::to_string(cuenta))},
                         {"TipoMovimiento", Value(tipo)}};
        // Set right before opening, so this is the mode the window finds whatever the test had set
        // earlier.
        s().GLO_Modo = "C";
        ASSERT_TRUE(registro_->Abrir(a));
    }
    // The load typed and the hidden field reached: every tab read.
    static void cargar(MFRMMovimientosProductor& f, const std::string& carga = "1") {
        // Typing alone loads nothing. Moving the focus on to MTXTAntesgrilla is what checks the
        // load and reads the tabs; if the check refuses, the focus comes back to the load box.
        f.FPLICodigoCarga.setFocus();
        f.FPLICodigoCarga.setText(carga);
        f.MTXTAntesgrilla.setFocus();
    }
    // A column's values and a total's number, as typed (the screen shows kilos with separators).
    static std::vector<std::string> columna(const ui::Grid& g, int col) {
        // Grid rows count from 1. An empty grid gives an empty list, which compares equal to {} in
        // the tables of cases.
        std::vector<std::string> v;
        for (int r = 1; r <= g.maxRows(); ++r) v.push_back(g.value(r, col));
        return v;
    }
    // Uses value() because the displayed text has separators, and std::stoi would stop at the
    // first one: "10.890" would read as 10.
    static int32_t total(const ui::IntegerBox& b) { return std::stoi(b.value()); }

    // Declared before reportes_, which is built from its session. Members are destroyed in reverse
    // order, so the station goes last.
    std::unique_ptr<prueba::Estacion> ana;
    std::unique_ptr<forms::Aperturas> registro_;
    std::unique_ptr<reports::Reportes> reportes_;
};
ORV_ON_BOTH_ENGINES(MovimientosProductor);

using Lista = std::vector<std::string>;

// Kind 2 should take ticket 2 as delivered, ticket 8 as received and the S balance of 800.
// Switching to kind 1 with the filters untouched must bring ticket 1 and 5000 in their place.
TEST_P(MovimientosProductor, FromServicesItShowsTheServiceEntriesAndTheServicesOpeningBalance) {
    s().GLO_Modo = "X";
    abrir(2, [&](MFRMMovimientosProductor& f) {
        EXPECT_EQ(f.caption(), "Movimientos por Productor - Servicios - Planilla General");
        EXPECT_TRUE(f.SOPTTipoDisponibleServicios.value());
        EXPECT_TRUE(f.FPLIUenCuenta.readOnly());
        EXPECT_TRUE(f.FPLICodigoCuenta.readOnly());
        EXPECT_EQ(f.FPLICodigoCuenta.text(), "100");
        EXPECT_EQ(f.activeControl(), &f.FPLICodigoCarga);
        EXPECT_FALSE(f.STABMovimientosProductor.enabled());
        EXPECT_EQ(f.MDBCCodigoCampania.text(), "2024");
        cargar(f);
        EXPECT_EQ(f.FTXTDescripcionCarga.text(), "SOJA");
        EXPECT_TRUE(f.STABMovimientosProductor.enabled());
        EXPECT_EQ(f.activeControl(), &f.FSPRKilosEntregados);
        EXPECT_EQ(columna(f.FSPRKilosEntregados, 2), (Lista{"2"}));
        EXPECT_EQ(columna(f.FSPRKilosEntregados, 16), (Lista{"4"}));
        EXPECT_EQ(columna(f.FSPRKilosRecibidos, 2), (Lista{"8"}));
        EXPECT_EQ(total(f.FPLIResumenSaldoInicio), 800);
        EXPECT_TRUE(f.FPLICodigoCarga.readOnly()) << "filters display-only while showing";
        f.clickControl(f.SOPTTipoDisponibleAcopio);  // another kind loads at once
        EXPECT_EQ(f.TipoMovimiento, 1);
        EXPECT_EQ(columna(f.FSPRKilosEntregados, 2), (Lista{"1"}));
        EXPECT_EQ(total(f.FPLIResumenSaldoInicio), 5000);
        // While movements show, the filters are locked. This button is the way back: it unlocks
        // them, disables the tabs and returns to the load box.
        f.clickControl(f.SCMDCarga);  // back to the filters
        EXPECT_EQ(f.activeControl(), &f.FPLICodigoCarga);
        EXPECT_FALSE(f.FPLICodigoCarga.readOnly());
        EXPECT_FALSE(f.STABMovimientosProductor.enabled());
    });
    // C is what abrir set just before opening.
    EXPECT_EQ(s().GLO_Modo, "C") << "the mode the window found is put back";
}

// The user's choice of a campaign loads the movements; the list the window fills loads nothing.
// Esc closes the query window, and Tab stops on no read-only box (the account of mode "C").
TEST_P(MovimientosProductor, ChoosingACampaignLoadsAndEscCloses) {
    abrir(2, [&](MFRMMovimientosProductor& f) {
        EXPECT_FALSE(f.STABMovimientosProductor.enabled()) << "filled by the window: nothing loaded";
        f.FPLICodigoCarga.setFocus();
        f.FPLICodigoCarga.setText("1");
        // Clearing the choice first makes the text set next a real change of the list and not a
        // repeat of the 2024 already there.
        f.MDBCCodigoCampania.setListIndex(-1);
        f.MDBCCodigoCampania.setText("2024");
        EXPECT_FALSE(f.STABMovimientosProductor.enabled()) << "set by the program: nothing loaded";
        f.MDBCCodigoCampania.setListIndex(-1);
        // Tab leaves the load box by the keyboard and must stop on the campaign list. The same
        // setText that loaded nothing above loads now, because the list has the focus.
        f.pressKey(ui::keys::Tab);
        ASSERT_EQ(f.activeControl(), &f.MDBCCodigoCampania);
        f.MDBCCodigoCampania.setText("2024");  // the user's choice, the focus on the list
        EXPECT_TRUE(f.STABMovimientosProductor.enabled());
        EXPECT_EQ(f.activeControl(), &f.FSPRKilosEntregados);
        EXPECT_EQ(columna(f.FSPRKilosEntregados, 2), (Lista{"2"}));
        for (const ui::Control* c : f.tabOrder()) EXPECT_NE(c, &f.FPLICodigoCuenta);
        f.pressKey(ui::keys::Escape);
        EXPECT_FALSE(f.isVisible());
    });
}

// Each kind (and the plant condition of option 98) takes its own rows; the available total is the
// formula over the tabs' totals, withdrawals counted at exit.
TEST_P(MovimientosProductor, EachKindTakesItsRowsAndTheAvailableKilosFollowTheFormula) {
    // The kilos in each row follow the window's sum. First case: 9800 delivered + 5000 opening +
    // 700 received - 300 transferred - 1000 sold - 410 owed - 2900 withdrawn = 10890. Second case:
    // 4900 + 800 + 50 - 0 - 200 - 60 - 500 = 4990.
    struct Caso {
        int16_t tipo;
        const char* opcion98;
        int16_t planta;
        Lista entregados, recibidos, transferidos;
        // The total may go below zero. For kind 2 at plant 1 there is nothing to add, so 0 - 200 -
        // 60 - 500 = -760. For account 200 it is 300 received less tickets 4 and 9, 300 - (700 +
        // 600) = -1000.
        int32_t vendidos, adeudados, ordenes, retiradosSalida, retiradosDescarga, saldo, disponibles;
        // Kept last with a default so that only the row for the other account has to name it. That
        // row also shows that ticket 9 counts as transferred by account 200 although its producer
        // is in UEN 2.
        int32_t cuenta = kProductor;
    } casos[] = {
        {1, "N", 0, {"1"}, {"4"}, {"5"}, 1000, 410, 250, 2900, 2800, 5000, 10890},
        {2, "N", 0, {"2"}, {"8"}, {}, 200, 60, 25, 500, 450, 800, 4990},
        {3, "N", 0, {"3"}, {}, {}, 30, 60, 25, 40, 40, 0, 1870},
        {1, "S", 1, {"1"}, {"4"}, {"5"}, 1000, 410, 250, 2900, 2800, 111, 6001},
        {2, "S", 1, {}, {}, {}, 200, 60, 25, 500, 450, 0, -760},
        {1, "S", 1, {}, {"5"}, {"4", "9"}, 0, 0, 33, 0, 0, 0, -1000, kOtro},
    };
    // Turns on the tab of orders to fix. Without it the tab is hidden and its grid stays empty, as
    // the waybill test checks.
    prueba::opcion(*admin, kUen, 157, "1");
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.tipo) + c.opcion98 + std::to_string(c.cuenta));
        // The option changes from case to case, so the previous row is removed before the new
        // value goes in.
        admin->execute("DELETE FROM PARAMETROSCOMPORTAMIENTO WHERE PAR_CODIGO = 98");
        prueba::opcion(*admin, kUen, 98, c.opcion98);
        abrir(
            c.tipo,
            [&](MFRMMovimientosProductor& f) {
                EXPECT_EQ(f.SCMDUenPlanta.visible(), std::string(c.opcion98) == "S");
                EXPECT_TRUE(f.STABMovimientosProductor.tabVisible(grain::kSolapaOrdenesAFijar));
                // The plant has to be typed before cargar, because the filters become read-only
                // once the movements show.
                if (c.planta != 0) {
                    f.FPLIUENPlanta.setFocus();
                    f.FPLIUENPlanta.setText(std::to_string(c.planta));
                }
                cargar(f);
                EXPECT_EQ(columna(f.FSPRKilosEntregados, 2), c.entregados);
                EXPECT_EQ(columna(f.FSPRKilosRecibidos, 2), c.recibidos);
                EXPECT_EQ(columna(f.FSPRKilosTransferidos, 2), c.transferidos);
                EXPECT_EQ(total(f.FPLIKilosVendidos), c.vendidos);
                EXPECT_EQ(total(f.FPLIKilosAdeudados), c.adeudados);
                // The orders are added up from their grid. They are shown for information and take
                // no part in the available total below.
                int32_t ordenes = 0;
                for (const std::string& k : columna(f.FSPRKilosOrdenesCompraAFijar, 3))
                    ordenes += std::stoi(k);
                EXPECT_EQ(ordenes, c.ordenes);
                EXPECT_EQ(total(f.FPLINetoSalidaRetirados), c.retiradosSalida);
                EXPECT_EQ(total(f.FPLINetoDescargaRetirados), c.retiradosDescarga);
                EXPECT_EQ(total(f.FPLIResumenSaldoInicio), c.saldo);
                EXPECT_EQ(total(f.FPLIKilosDisponibles), c.disponibles);
                // Checks the same total against the summary boxes the window shows, so a summary
                // box that disagrees with its tab is caught as well as a wrong final figure.
                EXPECT_EQ(total(f.FPLIKilosDisponibles),
                          total(f.FPLIResumenEntregados) + total(f.FPLIResumenSaldoInicio) +
                              total(f.FPLIResumenRecibidos) - total(f.FPLIResumenTransferidos) -
                              total(f.FPLIResumenVendidos) - total(f.FPLIResumenAdeudados) -
                              total(f.FPLIResumenRetirados));
            },
            c.cuenta);
    }
}

// Outside mode "C" the account starts as the session's UEN filter and account 0, editable; option 22
// hides the barter notes' tab while there is no barter note.
TEST_P(MovimientosProductor, OutsideModeCTheAccountIsTypedAndOption22HidesAnEmptyBarterTab) {
    // The window is built and shown directly here, without abrir, so the test sets the mode and
    // PrimeraActivacion itself and no account is handed over.
    prueba::opcion(*admin, kUen, 22, "1");
    grain::MFRMMovimientosProductor f(s());
    s().GLO_Modo = "A";
    f.PrimeraActivacion = true;
    f.show();
    EXPECT_EQ(f.FPLIUenCuenta.text(), "1");
    EXPECT_EQ(f.FPLICodigoCuenta.text(), "0");
    EXPECT_FALSE(f.FPLICodigoCuenta.readOnly());
    EXPECT_EQ(f.activeControl(), &f.FPLIUenCuenta) << "through the account button";
    EXPECT_TRUE(f.STABMovimientosProductor.tabVisible(grain::kSolapaAdeudados)) << "there are barter notes";
    // The first window is closed before the notes go, and a second one is opened to look again,
    // since the tab's visibility is checked on a newly shown window.
    f.unload();
    admin->execute("DELETE FROM NOTACANJECABEZA");
    grain::MFRMMovimientosProductor g(s());
    g.PrimeraActivacion = true;
    g.show();
    EXPECT_FALSE(g.STABMovimientosProductor.tabVisible(grain::kSolapaAdeudados));
    s().GLO_Modo = "S";  // a lookup opened from it left its own mode
    g.userClose();
    EXPECT_EQ(s().GLO_Modo, "A") << "the close box puts the mode back";
}

// Everything here hangs from entry 1 and exit 1: the shrink is 10000 - 9800, the carrier comes
// from CARTAPORTE, and the numbers are padded to four and eight digits, as in 0012-00000010.
TEST_P(MovimientosProductor, TheDeliveriesShowTheirWaybillCarrierCertificateAndLinkedExit) {
    abrir(1, [&](MFRMMovimientosProductor& f) {
        cargar(f);
        const ui::Grid& g = f.FSPRKilosEntregados;
        ASSERT_EQ(g.maxRows(), 1);
        EXPECT_EQ(g.text(1, 4), "02/03/2024");
        EXPECT_EQ(g.text(1, 6), "200") << "merma";
        EXPECT_EQ(g.text(1, 9), "0012-00000010");
        EXPECT_EQ(g.text(1, 10), "0003-00000001");
        EXPECT_EQ(g.text(1, 11), "0007-00000089");
        EXPECT_EQ(g.text(1, 14), "(03-000045)-Transportes Sur");
        EXPECT_EQ(f.FSPRKilosRecibidos.text(1, 10), "0000-00000000") << "no certificate";
        EXPECT_EQ(f.FSPRKilosRetirados.text(1, 5), "0012-00000010") << "the linked entry's waybill";
        EXPECT_EQ(f.FSPRKilosRetirados.text(1, 6), "0007-00000089") << "the first certificate";
        EXPECT_EQ(f.FSPRKilosAdeudados.text(1, 2), "NOTA CANJE: 0004-00000001");
        EXPECT_EQ(f.FSPRKilosVendidos.text(1, 2), "LP 0002-00000001");
        EXPECT_FALSE(f.STABMovimientosProductor.tabVisible(grain::kSolapaOrdenesAFijar))
            << "option 157 unset";
        // Account 100 does have an order of 250 kilos for this load, so the empty grid comes from
        // the option and not from a lack of data.
        EXPECT_EQ(f.FSPRKilosOrdenesCompraAFijar.maxRows(), 0);
    });
}

// Kilos show with thousands separators in every grid and total, as the sheet prints them; the voucher
// column shows a barter note's whole number.
TEST_P(MovimientosProductor, KilosShowThousandsSeparatorsAndTheVoucherItsWholeNumber) {
    abrir(1, [&](MFRMMovimientosProductor& f) {
        cargar(f);
        struct Columna {
            const ui::Grid* grilla;
            int columna;
        };
        // Counts the values longer than three characters. If every figure were short, text and
        // value would be equal and the comparisons would prove nothing, so the test requires at
        // least one.
        int miles = 0;
        for (const Columna& c : {Columna{&f.FSPRKilosEntregados, 5}, Columna{&f.FSPRKilosEntregados, 8},
                                 Columna{&f.FSPRKilosRecibidos, 8}, Columna{&f.FSPRKilosVendidos, 3},
                                 Columna{&f.FSPRKilosAdeudados, 3}, Columna{&f.FSPRKilosRetirados, 7}})
            for (int r = 1; r <= c.grilla->maxRows(); ++r) {
                SCOPED_TRACE(c.grilla->name() + " " + std::to_string(c.columna));
                const std::string valor = c.grilla->value(r, c.columna);
                // value() is the plain number and text() what the user sees. Formatting the first
                // must give the second.
                EXPECT_EQ(c.grilla->text(r, c.columna), ui::formatNumber(valor, 0, true));
                miles += valor.size() > 3;
            }
        for (const ui::IntegerBox* b :
             {&f.FPLINetoEntregados, &f.FPLIResumenSaldoInicio, &f.FPLIKilosDisponibles}) {
            EXPECT_EQ(b->text(), ui::formatNumber(b->value(), 0, true)) << b->name();
            miles += b->value().size() > 3;
        }
        EXPECT_GT(miles, 0) << "no kilos of four digits to show a separator";
        const ui::Grid& notas = f.FSPRKilosAdeudados;
        // The width is in twips, so the length of the text is multiplied by the twips of one
        // character. NOTA CANJE: 0004-00000001 needs room for 25 characters.
        EXPECT_GE(notas.colWidth(2), static_cast<int>(notas.text(1, 2).size()) * ui::Grid::TwipsPerChar);
    });
}

// The print checks the filters in order and returns to the missing one; a complete print sends the
// kind letter and the six values as typed values of the listing, and the sheet shows the sections.
TEST_P(MovimientosProductor, ThePrintChecksItsFiltersAndSendsTheListingItsTypedValues) {
    // Filled only by the viewer's handler, so an empty llamada proves that a refused print never
    // got as far as opening the viewer.
    std::string llamada, texto;
    const fs::path tmp = prueba::scratchFolder("movimientos_productor");
    // Set up before any window opens because the viewer appears in the middle of the click on
    // print. The handler keeps the call, prints the sheet to a PDF, reads its text back and closes
    // the viewer so that the click can return.
    host().onModal("MFRMCrystalReportViewer", [&](ui::Form& v) {
        auto& visor = dynamic_cast<reports::MFRMCrystalReportViewer&>(v);
        llamada = visor.TextoSQL;
        print::writePdf(*visor.Report, tmp / "planilla.pdf");
        texto = prueba::pdfText(tmp / "planilla.pdf");
        v.clickControl(visor.SCMDSalir);
    });
    abrir(
        1,
        [&](MFRMMovimientosProductor& f) {
            // Expected messages are queued before the click, since the box is shown and answered
            // while the click is still running.
            host().expectMessage(ui::MsgIcon::Exclamation, "Debe Informar una Cuenta de Productor",
                                 ui::MsgResult::OK, "Atención");
            f.clickControl(f.SCMDImprimir);
            EXPECT_EQ(f.activeControl(), &f.FPLIUenCuenta);
            EXPECT_TRUE(llamada.empty());
        },
        0);
    // With no campaign the window warns as it opens, so that message is queued before abrir. It
    // also leaves the campaign empty for the last of the three filter checks.
    admin->execute("DELETE FROM CAMPANIAS");
    host().expectMessage("No Hay Campañas Habilitadas", ui::MsgResult::OK, "Advertencia");
    abrir(1, [&](MFRMMovimientosProductor& f) {
        host().expectMessage(ui::MsgIcon::Exclamation, "Debe Informar una Carga", ui::MsgResult::OK,
                             "Atención");
        f.clickControl(f.SCMDImprimir);
        EXPECT_EQ(f.activeControl(), &f.FPLICodigoCarga);
        // Typed without leaving the box, so nothing loads, yet the print already accepts the load
        // and moves on to the missing campaign.
        f.FPLICodigoCarga.setText("1");
        host().expectMessage(ui::MsgIcon::Exclamation, "Debe Informar una Campañaa", ui::MsgResult::OK,
                             "Atención");
        f.clickControl(f.SCMDImprimir);
        EXPECT_TRUE(llamada.empty());
    });
    admin->execute("INSERT INTO CAMPANIAS (CAM_CODIGO, CAM_ESTADO) VALUES (2024, 'A')");
    abrir(1, [&](MFRMMovimientosProductor& f) {
        cargar(f);
        f.clickControl(f.SCMDImprimir);
    });
    // After the kind letter come UEN, account, load, campaign and a range of plants. No plant was
    // chosen, so the range runs from 0 to 999.
    EXPECT_EQ(llamada, "Exec List_PlanillaClienteCereal 'A', '1', '100', '1', '2024', '0', '999'");
    for (const char* t : {"Planilla de Cereal por Cliente", "Kilos Entregados", "Kilos Vendidos", "Retirados",
                          "Saldo Inicio Campaña", "Total Kilos Disponibles"})
        EXPECT_NE(texto.find(t), std::string::npos) << t << "\n" << texto;
    // Either separator is accepted for the available total, 10890.
    EXPECT_TRUE(texto.find("10.890") != std::string::npos || texto.find("10,890") != std::string::npos)
        << texto;
    // A voucher's whole number, not cut at its column.
    EXPECT_NE(texto.find("NOTA CANJE: 0004-00000001"), std::string::npos) << texto;
    // Nothing left in the queue means that every expected message did appear.
    EXPECT_EQ(host().pendingAnswers(), 0u);
}

// The waybill menu opens only on a filled row of a ticket grid and puts the row's waybill key in the
// document-key globals.
TEST_P(MovimientosProductor, TheWaybillMenuOpensOnAFilledTicketRowOnly) {
    abrir(1, [&](MFRMMovimientosProductor& f) {
        cargar(f);
        // Sales and barter notes are not tickets and have no waybill to consult, so a right click
        // on a filled row there must open nothing.
        f.FSPRKilosVendidos.userRightClick(1, 1, 10, 10);
        f.FSPRKilosAdeudados.userRightClick(1, 1, 10, 10);
        f.FSPRKilosTransferidos.userRightClick(2, 1, 10, 300);  // below its only row
        EXPECT_TRUE(host().prompts().empty());
        // The menu choice and the message that follows it are queued first, because both are
        // consumed during the right click.
        host().answerPopup("MNU_ConsultaCartaPorte");
        host().expectMessage(ui::MsgIcon::Exclamation, "Este servicio no está disponible desde Orvanel",
                             ui::MsgResult::OK, "Atención");
        f.FSPRKilosEntregados.userRightClick(1, 2, 10, 10);
        // The key of entry 1 as entrada wrote it: letter R, branch 12 and number 1 * 10 = 10.
        EXPECT_EQ(s().GLO_TipoComprobante, "CP");
        EXPECT_EQ(s().GLO_LetraComprobante, "R");
        EXPECT_EQ(s().GLO_SucursalComprobante, 12);
        EXPECT_EQ(s().GLO_NumeroComprobante, 10);
        EXPECT_EQ(s().GLO_UenElegida, kUen);
        EXPECT_EQ(host().pendingAnswers(), 0u);
    });
}

// The totals through their procedures: the seven figures of the same rows the lists take, the result
// the formula over them; an account with nothing gives 0 and empty lists; a failure says which total
// failed and gives 0.
TEST_P(MovimientosProductor, TheStockQueriesGiveTheFiguresOfTheListsAndZeroOnFailure) {
    business::CLS_BusLogic bl(s());
    struct Caso {
        const char* tipo;
        int32_t cuenta;
        // In order: opening balance, delivered, received, transferred, sold, owed and withdrawn.
        // The first three add and the other four subtract; in the third row 90 + 2000 + 0 - 0 - 30
        // - 60 - 40 = 1960.
        int32_t figuras[7];
        int32_t disponibles;
    } casos[] = {
        {"A", kProductor, {5000, 9800, 700, 300, 1000, 410, 2900}, 10890},
        {"S", kProductor, {800, 4900, 50, 0, 200, 60, 500}, 4990},
        {"", kProductor, {90, 2000, 0, 0, 30, 60, 40}, 1960},
        {"A", 300, {0, 0, 0, 0, 0, 0, 0}, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.tipo) + std::to_string(c.cuenta));
        // Starts at -1 so that an output the call never writes is noticed, also in the row where
        // all the figures are 0.
        int32_t k[7] = {-1, -1, -1, -1, -1, -1, -1};
        EXPECT_EQ(bl.Gets_KilosDisponibleCuenta_ADO(kUen, c.cuenta, kCarga, kCampania, c.tipo, k[0], k[1],
                                                    k[2], k[3], k[4], k[5], k[6]),
                  c.disponibles);
        EXPECT_EQ(std::vector<int32_t>(k, k + 7), std::vector<int32_t>(c.figuras, c.figuras + 7));
        EXPECT_EQ(bl.Gets_KilosDisponibleCuenta_AUX_ADO(kUen, c.cuenta, kCarga, kCampania, c.tipo, k[0], k[1],
                                                        k[2], k[3], k[4], k[5], k[6]),
                  c.disponibles);
    }
    int32_t k[7];
    // Plant 1 changes only the opening balance, 111 in place of 5000, because the kind 1 movements
    // are all at that plant: 10890 - 5000 + 111 = 6001.
    EXPECT_EQ(bl.Gets_KilosDisponibleCuenta_X_Planta_ADO("A", kUen, kProductor, kCarga, kCampania, 1, k[0],
                                                         k[1], k[2], k[3], k[4], k[5], k[6]),
              6001);
    EXPECT_EQ(k[0], 111);

    db::RecordSet rs;
    // The six list queries share one signature, so a loop over member pointers can call each with
    // the account that has no movements. Each must succeed and return no rows, which is different
    // from failing.
    for (auto lista :
         {&business::CLS_BusLogic::Get_KilosEntregados, &business::CLS_BusLogic::Get_KilosRecibidos,
          &business::CLS_BusLogic::Get_KilosTransferidos, &business::CLS_BusLogic::Get_KilosVendidos,
          &business::CLS_BusLogic::Get_KilosAdeudados, &business::CLS_BusLogic::Get_KilosRetirados}) {
        ASSERT_TRUE((bl.*lista)(rs, kUen, 300, kCarga, kCampania, 1, 0, 0, ""));
        EXPECT_EQ(rs.recordCount(), 0);
    }
    ASSERT_TRUE(bl.Get_KilosRetirados(rs, kUen, kProductor, kCarga, kCampania, 1, 0, 0, ""));
    ASSERT_EQ(rs.recordCount(), 1);
    // The net comes out with the shrinks already taken off: 3000 stored less 60 and 40.
    EXPECT_EQ(rs["NETOSALIDA"].toInt32(), 2900);

    // A total whose procedure fails: the operation named, 0, the outputs as they were set.
    admin->execute("DROP VIEW Vist_KilosVendidos");
    host().expectMessage(
        "Error al Intentar Obtener Kilos Disponibles - \rGets_KilosDisponibleCuenta_X_Planta_ADO "
        "\rError Nº: ",
        ui::MsgResult::OK, "Atención");
    EXPECT_EQ(bl.Gets_KilosDisponibleCuenta_X_Planta_ADO("A", kUen, kProductor, kCarga, kCampania, 0, k[0],
                                                         k[1], k[2], k[3], k[4], k[5], k[6]),
              0);
    // k[0] still held 111 from the call for plant 1, so a 0 here shows that the failing call
    // cleared it.
    EXPECT_EQ(k[0], 0);
    rs = db::RecordSet();
    EXPECT_FALSE(bl.Get_KilosVendidos(rs, kUen, kProductor, kCarga, kCampania, 1));
    EXPECT_EQ(host().pendingAnswers(), 0u);
}

// The grain sheet's listing: the opening balance, then a row per movement by section with its date,
// voucher, detail and kilos, signed as they count in the available total; the account and the grain on
// every row. One plant UEN as both ends of the range takes that plant's opening balance and movements;
// no opening row where there is no balance.
TEST_P(MovimientosProductor, TheSheetListsEachMovementBySectionWithItsSignedKilos) {
    // Calls the listing through the catalogue, with no window or gateway between, and turns each
    // row into one line of text so that whole sheets can be compared. The columns repeated on
    // every row are checked inside the loop and left out of the text.
    const auto planilla = [&](int16_t desde, int16_t hasta) {
        const db::CallResult r =
            db::Catalogue::global().call(*admin, "List_PlanillaClienteCereal",
                                         {Value("A"), Value(kUen), Value(kProductor), Value(kCarga),
                                          Value(kCampania), Value(desde), Value(hasta)});
        db::RecordSet rs = r.firstResult();
        Lista filas;
        for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
            EXPECT_EQ(rs["TIPODISPONIBLE"].toText() + " " + rs["UENCUENTA"].toText() + "-" +
                          rs["CODIGOCUENTA"].toText() + " " + rs["MAE_RAZONSOCIAL"].toText() + " " +
                          rs["CARGA"].toText() + " " + rs["CAR_DESCRIPCION"].toText() + " " +
                          rs["CAMPANIA"].toText(),
                      "A 1-100 Cuenta 100 1 SOJA 2024");
            // The opening balance row has no date, so null is tested before converting and shows
            // as nothing between the bars.
            const Value fecha = rs["FECHA"];
            const db::DateTime d = fecha.isNull() ? db::DateTime{} : fecha.toDate();
            filas.push_back(rs["SECCION"].toText() + "|" + rs["MOVIMIENTO"].toText() + "|" +
                            (fecha.isNull() ? "" : std::to_string(d.day) + "/" + std::to_string(d.month)) +
                            "|" + rs["COMPROBANTE"].toText() + "|" + rs["DETALLE"].toText() + "|" +
                            rs["KILOS"].toText() + "|" + rs["KILOSDISPONIBLES"].toText());
        }
        return filas;
    };
    // The last two fields are the kilos as written and as they count. With the opening 5000, the
    // last column adds up to the window's total: 5000 + 9800 + 700 - 300 - 1000 - 400 - 10 - 2900
    // = 10890.
    const Lista movimientos = {
        "1|Kilos Entregados|2/3|0012-00000010||9800|9800",
        "2|Kilos Recibidos|5/3|0012-00000040||700|700",
        "3|Kilos Transferidos|6/3|0012-00000050||300|-300",
        "4|Kilos Vendidos|20/4|LP 0002-00000001||1000|-1000",
        "5|Kilos Adeudados|1/2|NOTA CANJE: 0004-00000001||400|-400",
        "5|Kilos Adeudados|1/2|NOTA CANJE: 0004-00000004||10|-10",
        "6|Retirados|2/4|0003-00000001||2900|-2900",
    };
    Lista todas = {"0|Saldo Inicio Campaña||||5000|5000"}, planta1 = {"0|Saldo Inicio Campaña||||111|111"};
    // Both sheets share the same movements and differ only in their opening row, since every
    // ticket and sale of kind 1 for this account is at plant 1.
    todas.insert(todas.end(), movimientos.begin(), movimientos.end());
    planta1.insert(planta1.end(), movimientos.begin(), movimientos.end());
    EXPECT_EQ(planilla(0, 999), todas);
    EXPECT_EQ(planilla(1, 1), planta1);
    // Plant 2 holds no balance and none of the producer's tickets: the barter notes alone.
    EXPECT_EQ(planilla(2, 2), Lista(movimientos.begin() + 4, movimientos.begin() + 6));
}

// A read that fails leaves its tab empty after the gateway's message; the other tabs load and the
// totals count the failed one as 0.
TEST_P(MovimientosProductor, AFailedReadLeavesItsTabEmptyAndTheRestLoaded) {
    admin->execute("DROP VIEW Vist_KilosVendidos");
    abrir(1, [&](MFRMMovimientosProductor& f) {
        // Queued once the window is open, because the sold kilos are not read until cargar.
        host().expectMessage("No se puede obtener el ADO Recorset", ui::MsgResult::OK);
        cargar(f);
        EXPECT_EQ(f.FSPRKilosVendidos.maxRows(), 0);
        EXPECT_EQ(total(f.FPLIKilosVendidos), 0);
        EXPECT_EQ(f.FSPRKilosEntregados.maxRows(), 1);
        // The 1000 sold could not be read and are not subtracted, so the total rises by exactly
        // that amount.
        EXPECT_EQ(total(f.FPLIKilosDisponibles), 10890 + 1000);
        EXPECT_TRUE(f.SCMDSalir.enabled());
    });
}

// A load check that fails on the database refuses: its box, the field keeps the focus and nothing
// loads.
TEST_P(MovimientosProductor, ALoadCheckThatFailsOnTheDatabaseRefuses) {
    abrir(1, [&](MFRMMovimientosProductor& f) {
        // Dropped with the window already open, so the failure falls on the check of the typed
        // load and not on the opening.
        admin->execute("DROP TABLE CEREALES");
        // Answers the box without fixing its text; the empty queue at the end shows that it did
        // appear.
        host().answer(ui::MsgResult::OK);
        f.FPLICodigoCarga.setText("1");
        f.MTXTAntesgrilla.setFocus();
        EXPECT_EQ(f.activeControl(), &f.FPLICodigoCarga);
        EXPECT_FALSE(f.STABMovimientosProductor.enabled());
        EXPECT_EQ(f.FSPRKilosEntregados.maxRows(), 0);
        EXPECT_EQ(host().pendingAnswers(), 0u);
    });
}

}  // namespace
