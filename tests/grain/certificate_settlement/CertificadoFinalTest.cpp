// The final-certificate settlement grid and a producer's certificate kilos on both engines: the modes
// of the grid on one producer's certificates (deposit and C1116RT, of several campaigns and factors,
// with applications and a withdrawal of the company's own), the withdrawal check that opens it, and
// the kilos sums beside the stock figures they share.
#include "grain/certificate_settlement/MFRMGrillaCertificadoFinal.h"
#include "grain/certificate_settlement/Registro.h"
#include "grain/library/KilosProductor.h"
#include "grain/records/CLS_BusLogic.h"
#include "tests/grain/certificate_settlement/ConsultaCertificadosAnterior.h"
#include "tests/support/Empresa.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using db::Value;
using grain::certificate_settlement::MFRMGrillaCertificadoFinal;
namespace colcer = grain::certificate_settlement::colcer;
using std::int16_t;
using std::int32_t;

// The unit is also used as the plant of the weighings and tickets, and the default arguments of
// deposito and entrega write it as a literal 1, so a change here has to follow there too.
constexpr int16_t kUen = 1;
// kProductor owns nearly all the rows. kSinNada has an account but no certificates, deliveries or
// weighings, which gives the empty cases. kEmpresa is the account the session takes as the
// company's own, which is what sets withdrawal 8 apart.
constexpr int32_t kProductor = 100, kSinNada = 300, kEmpresa = 999;
// The load code matches the CARGAS row inserted in SetUp. That row leads to cereal 23, the code
// under which the grade coefficients are looked up.
constexpr int16_t kCarga = 1;

// Fixture with one station, four accounts and one load, plus helpers that write certificates,
// applications and C1116RT rows straight to the tables through `admin`. A test loads its rows
// first and then calls abrir, which drives the real form modally. The rows are not loaded by
// SetUp, so each test decides what the grid will find.
class CertificadoFinal : public prueba::EmpresaTest {
  protected:
    void SetUp() override {
        EmpresaTest::SetUp();
        // A skip raised in the base SetUp only leaves that function, so control comes back here.
        // Without this return the lines below would go on to use the station and the database.
        if (IsSkipped()) return;
        ana = estacion("ANA", "PC-ANA");
        // The session globals name the working unit and, with the account below, the company
        // itself. Forms and functions that receive this session read them from here.
        s().GLO_CodigoUEN = kUen;
        s().GLO_UenProceso = kUen;
        s().GLO_UenCuentaEmpresa = kUen;
        s().GLO_CodigoCuentaEmpresa = kEmpresa;
        prueba::uen(*admin, kUen, "CASA CENTRAL");
        prueba::uen(*admin, 2, "PLANTA NORTE");
        prueba::cuenta(*admin, kUen, kProductor);
        prueba::cuenta(*admin, kUen, 200);
        prueba::cuenta(*admin, kUen, kSinNada);
        prueba::cuenta(*admin, kUen, kEmpresa);
        // The cereal goes in before the load that refers to it by code 23.
        admin->execute("INSERT INTO CEREALES (CER_CODIGO, CER_DESCRIPCION) VALUES (23, 'SOJA')");
        admin->execute(
            "INSERT INTO CARGAS (CAR_CODIGO, CAR_DESCRIPCION, CAR_CODIGODGI) VALUES (1, 'SOJA', 23)");
        // The registry is a process-wide object, so what is registered here outlives the test.
        // TearDown takes the grid out again to leave the next test a fresh start.
        grain::certificate_settlement::RegistrarFormularios(registro_);
    }
    void TearDown() override {
        // Done before the base TearDown, while the station and its session still exist.
        forms::Aperturas::global().Quitar("MFRMGrillaCertificadoFinal");
        EmpresaTest::TearDown();
    }
    // The first dereference goes through the unique_ptr to the station, the second through the
    // station to its session. It is usable only after SetUp has filled `ana`.
    data::Session& s() { return **ana; }
    ui::TestHost& host() { return ana->host; }

    // Writes a C1116A deposit certificate of the producer. The one number serves as the
    // certificate's own number, as its official number and as the source of its date, so a test
    // can recognise a row by it. A factor of 0 stands for a certificate without factor, as with
    // certificate 5.
    void deposito(int32_t numero, int16_t campania, double factor, int32_t kilos,
                  int32_t productor = kProductor, int16_t uenOficial = 1) {
        prueba::fila(*admin, "CERTIFICADOS",
                     {{"CDO_TIPOCERTIFICADO", Value("CD")},
                      {"CDO_CODIGOCERTIFICADO", Value("C1116")},
                      {"CDO_LETRACERTIFICADO", Value("A")},
                      {"CDO_SUCURSALCERTIFICADO", Value(int16_t{1})},
                      {"CDO_NUMEROCERTIFICADO", Value(numero)},
                      {"CDO_FECHACERTIFICADO", Value(fecha(numero))},
                      {"CDO_UENPRODUCTOR", Value(kUen)},
                      {"CDO_CODIGOPRODUCTOR", Value(productor)},
                      {"CDO_UENOFICIAL", Value(uenOficial)},
                      {"CDO_NUMEROOFICIAL", Value(numero)},
                      {"CDO_CARGA", Value(kCarga)},
                      {"CDO_CAMPANIA", Value(campania)},
                      {"CDO_GRADO", Value(int16_t{1})},
                      {"CDO_FACTOR", Value(factor)},
                      {"CDO_KILOSCERTIFICADOS", Value(kilos)}});
    }
    // The remainder keeps the day between 1 and 27, valid in any month: certificate 7 gives 8
    // March and 27 would wrap to 1 March. Up to 26 the dates grow with the number, so within a
    // campaign the expected order by date is also the order by number.
    static db::DateTime fecha(int32_t numero) { return db::DateTime::date(2024, 3, 1 + numero % 27); }
    // An application of `kilos` of a certificate (the producer's) to final voucher LF 1-`final`, taken
    // by partial voucher LP 1-`parcial`.
    void aplicacion(const char* tipo, int32_t numero, int32_t kilos, int32_t parcial = 50,
                    const db::DateTime* dia = nullptr) {
        // Sequence, branch and the voucher's type, code and letter are fixed, so `parcial` alone
        // tells one partial voucher from another. The letter follows the certificate's type
        // because it is part of the key: X finds the rows of rt, A those of deposito. The final
        // voucher's columns stay unset here; the statement comparison fills them with an UPDATE.
        prueba::fila(*admin, "CERTIFICADOSFINAL",
                     {{"CYF_TIPOCERTIFICADO", Value(tipo)},
                      {"CYF_CODIGOCERTIFICADO", Value("C1116")},
                      {"CYF_LETRACERTIFICADO", Value(tipo == std::string("RT") ? "X" : "A")},
                      {"CYF_SUCURSALCERTIFICADO", Value(int16_t{1})},
                      {"CYF_NUMEROCERTIFICADO", Value(numero)},
                      {"CYF_SECUENCIA", Value(int16_t{1})},
                      {"CYF_FECHACERTIFICADO", Value(dia ? *dia : fecha(numero))},
                      {"CYF_UENPRODUCTOR", Value(kUen)},
                      {"CYF_CODIGOPRODUCTOR", Value(kProductor)},
                      {"CYF_TIPOCOMPROBANTEPARCIAL", Value("LP")},
                      {"CYF_CODIGOCOMPROBANTEPARCIAL", Value("LQP")},
                      {"CYF_LETRACOMPROBANTEPARCIAL", Value("B")},
                      {"CYF_SUCURSALCOMPROBANTEPARCIAL", Value(int16_t{1})},
                      {"CYF_NUMEROCOMPROBANTEPARCIAL", Value(parcial)},
                      {"CYF_KILOSOPERACION", Value(kilos)},
                      {"CYF_CARGA", Value(kCarga)}});
    }
    // A C1116RT: "T" a transfer the producer received, "R" a withdrawal it made from `depositario`.
    void rt(int32_t numero, const char* uso, int16_t campania, double factor, int32_t kilos,
            int32_t depositario = 500) {
        // The comparison is made through std::string so that it looks at the text and not at the
        // pointers. The result decides which side the producer takes: with "T" account 100 is the
        // receiver and 200 the depositor, with "R" the two change places.
        const bool transferencia = uso == std::string("T");
        prueba::fila(*admin, "C1116RT",
                     {{"CRT_TIPOC1116RT", Value("RT")},
                      {"CRT_CODIGOC1116RT", Value("C1116")},
                      {"CRT_LETRAC1116RT", Value("X")},
                      {"CRT_SUCUC1116RT", Value(int16_t{1})},
                      {"CRT_NUMEC1116RT", Value(numero)},
                      {"CRT_SUCUC1116RTOFICIAL", Value(int16_t{1})},
                      {"CRT_NUMEC1116RTOFICIAL", Value(numero)},
                      {"CRT_FECHAEMISION", Value(fecha(numero))},
                      {"CRT_USORETIROTRANSF", Value(uso)},
                      {"CRT_UENRECEPTOR", Value(kUen)},
                      {"CRT_CODIGORECEPTOR", Value(transferencia ? kProductor : 200)},
                      {"CRT_UENDEPOSITANTE", Value(kUen)},
                      {"CRT_CODIGODEPOSITANTE", Value(transferencia ? 200 : kProductor)},
                      {"CRT_UENDEPOSITARIO", Value(kUen)},
                      {"CRT_CODIGODEPOSITARIO", Value(depositario)},
                      {"CRT_CARGA", Value(kCarga)},
                      {"CRT_CAMPANIA", Value(campania)},
                      {"CRT_GRADO", Value(int16_t{1})},
                      {"CRT_FACTOR", Value(factor)},
                      {"CRT_KILOSAFECTADOSC1116A", Value(kilos)}});
    }
    // The producer's certificates: 2021, 2020 twice and 2019 with factor; one of 2020 without; one of
    // 2018 applied whole; a transfer received in 2021; a withdrawal whose depositary is the company.
    void certificados() {
        // The numbers run from 1 to 8 across both tables, so a number identifies a row whichever
        // kind it is. Ordered by campaign descending and then by date they give 1, 7 (2021), 2, 3,
        // 5 (2020), 4 (2019) and 6 (2018), the order the tests expect.
        deposito(1, 2021, 1, 1000);
        deposito(2, 2020, 1, 600);
        deposito(3, 2020, 1, 400);
        deposito(4, 2019, 0.98, 300);
        deposito(5, 2020, 0, 800);
        deposito(6, 2018, 1, 500);
        // 500 applied out of 500 leaves certificate 6 with 0 kilos available.
        aplicacion("CD", 6, 500);
        rt(7, "T", 2021, 1, 200);
        // The depositary equals GLO_CodigoCuentaEmpresa, and that is what keeps this row out of
        // the lists. With the default depositary 500 it would be an ordinary withdrawal.
        rt(8, "R", 2021, 1, 900, kEmpresa);
    }

    // Opens the grid in `modo` for the producer and hands it to `guion` while it is shown.
    void abrir(const std::string& modo, const std::function<void(MFRMGrillaCertificadoFinal&)>& guion,
               int32_t cuenta = kProductor,
               const std::function<void(MFRMGrillaCertificadoFinal&)>& antes = nullptr) {
        // The globals carry the chosen account and load into the form, so they are set before it
        // is built. The form is a local object, hence what a script wants to check on it has to be
        // checked inside the script.
        s().GLO_Modo = "S";
        s().GLO_UenElegida = kUen;
        s().GLO_CodigoElegido = cuenta;
        s().GLO_CargaElegida = kCarga;
        MFRMGrillaCertificadoFinal f(s());
        f.PrimeraActivacion = true;
        f.Operacion = modo;
        // The campaign being settled. A tick on a certificate of another campaign is what makes
        // Seleccionar ask for confirmation.
        f.LiquidaCampania = 2021;
        // `antes` runs once the defaults are in place and before the form is shown, so it can
        // override them or give the voucher key that mode "CF" needs on loading.
        if (antes) antes(f);
        // The handler has to be in place before showModal, which runs it while the form is open.
        // Capturing `guion` by reference holds because the call ends within this function. Each
        // script closes the form itself, through Salir or an accepted Seleccionar.
        host().onModal("MFRMGrillaCertificadoFinal",
                       [&](ui::Form& form) { guion(static_cast<MFRMGrillaCertificadoFinal&>(form)); });
        f.showModal();
        f.unload();
    }
    // Reads the number column from top to bottom, so the result also shows the order of the grid.
    // Rows count from 1, and a grid with maxRows 0 gives an empty vector. std::stoi throws on a
    // cell without a number.
    static std::vector<int32_t> numeros(const MFRMGrillaCertificadoFinal& f) {
        std::vector<int32_t> r;
        for (int i = 1; i <= f.FSPRCertificados.maxRows(); ++i)
            r.push_back(std::stoi(f.FSPRCertificados.value(i, colcer::Numero)));
        return r;
    }
    // Finds the row by number alone, without looking at the type, which works because the tests
    // keep the numbers of CD and RT rows apart. It returns 0 when there is none, and 0 is not a
    // data row, so a caller that is not sure of the certificate checks the result first.
    static int fila(const MFRMGrillaCertificadoFinal& f, int32_t numero) {
        for (int i = 1; i <= f.FSPRCertificados.maxRows(); ++i)
            if (std::stoi(f.FSPRCertificados.value(i, colcer::Numero)) == numero) return i;
        return 0;
    }
    // Writes the tick into the cell and then asks for the totals once, after all the ticks are
    // set. Earlier ticks stay, so marking {1} and later {7} leaves both rows selected.
    static void marcar(MFRMGrillaCertificadoFinal& f, std::initializer_list<int32_t> certificados) {
        for (int32_t n : certificados) f.FSPRCertificados.setValue(fila(f, n), colcer::Marca, "1");
        f.CalcularTotalesSeleccion();
    }

    forms::Aperturas& registro_ = forms::Aperturas::global();
    // Held by pointer because the station can only be created once the base SetUp has run; until
    // then it is null.
    std::unique_ptr<prueba::Estacion> ana;
};

// Instantiates the parameterized tests of this fixture. A derived fixture is a suite of its own
// for GoogleTest and does not take these tests over, so RetiroCertificado has its own
// instantiation.
ORV_ON_BOTH_ENGINES(CertificadoFinal);

// Which certificates each mode lists, in the grid's order (campaign descending, then date).
TEST_P(CertificadoFinal, EachModeListsItsCertificates) {
    certificados();
    struct Caso {
        const char* modo;
        std::vector<int32_t> lista;
    } casos[] = {
        // Certificate 6 (nothing available) only in the enquiry; the company's withdrawal never.
        {"R", {1, 7, 2, 3, 5, 4}},  {"I", {1, 7, 2, 3, 5, 4, 6}}, {"C", {1, 7, 2, 3, 4}}, {"CP", {5}},
        {"OC", {1, 7, 2, 3, 5, 4}},
    };
    // The modes differ by what remains and by the factor. "R" and "OC" leave out certificate 6,
    // which has 0 kilos left; "C" also leaves out 5, whose factor is 0, and "CP" lists just that
    // one; "I" shows them all.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.modo);
        abrir(c.modo, [&](MFRMGrillaCertificadoFinal& f) {
            EXPECT_EQ(numeros(f), c.lista);
            f.SCMDSalir_Click();
        });
        // Leaving through Salir has to answer false in the session, whatever the mode listed.
        EXPECT_FALSE(s().GLO_Respuesta.toBool());
    }
}

// Mode "P" lists the certificates whose official branch is below 3300: one on 3299 is listed, one on
// 3300 is not, a C1116A as a C1116RT.
TEST_P(CertificadoFinal, ModePListsOfficialBranchesBelow3300) {
    certificados();
    deposito(9, 2021, 1, 100, kProductor, 3299);
    deposito(10, 2021, 1, 100, kProductor, 3300);
    rt(11, "T", 2021, 1, 100);
    rt(12, "T", 2021, 1, 100);
    // rt writes official branch 1 for its rows, so the two values on each side of the limit are
    // set afterwards.
    admin->execute("UPDATE C1116RT SET CRT_SUCUC1116RTOFICIAL = 3299 WHERE CRT_NUMEC1116RT = 11");
    admin->execute("UPDATE C1116RT SET CRT_SUCUC1116RTOFICIAL = 3300 WHERE CRT_NUMEC1116RT = 12");
    for (bool rts : {false, true}) {
        SCOPED_TRACE(rts ? "C1116RT" : "C1116A");
        abrir("P", [&](MFRMGrillaCertificadoFinal& f) {
            // Both options are set explicitly, one true and the other false, and the grid is then
            // filled again, since its first load took place on opening, before this choice.
            f.SOPTRT.setValue(rts);
            f.SOPTCD.setValue(!rts);
            f.LlenarGrillaCertificados();
            const std::vector<int32_t> n = numeros(f);
            // Only the two border certificates are looked for. Those of certificados have official
            // branch 1 and may be listed too, so comparing the whole list would test more than the
            // limit.
            EXPECT_NE(std::find(n.begin(), n.end(), rts ? 11 : 9), n.end());
            EXPECT_EQ(std::find(n.begin(), n.end(), rts ? 12 : 10), n.end());
            f.SCMDSalir_Click();
        });
    }
}

// One certificate receives the three kinds of reduction with different amounts, so that a sum
// placed in the wrong column would show. From 1000 kilos, 250 applied, 100 withdrawn and 50
// transferred leave 1000 - 250 - 100 - 50 = 600 available.
TEST_P(CertificadoFinal, TheRowShowsItsKilosAndItsText) {
    certificados();
    aplicacion("CD", 1, 250);
    // The withdrawal is tied to certificate 1 by the five key columns of the C1116A; all of them
    // have to match what deposito writes.
    prueba::fila(*admin, "RETIROSXCERTIFICADOS",
                 {{"RXC_UENROMANEO", Value(kUen)},
                  {"RXC_NUMEROROMANEO", Value(1)},
                  {"RXC_SECUENCIA", Value(int16_t{0})},
                  {"RXC_TIPOC1116A", Value("CD")},
                  {"RXC_CODIGOC1116A", Value("C1116")},
                  {"RXC_LETRAC1116A", Value("A")},
                  {"RXC_SUCURSALC1116A", Value(int16_t{1})},
                  {"RXC_NUMEROC1116A", Value(1)},
                  {"RXC_KILOSNETOC1116A", Value(100)}});
    // A transfer of 50 kilos of certificate 1 by the producer to another account.
    prueba::fila(*admin, "C1116RT",
                 {{"CRT_TIPOC1116RT", Value("RT")},
                  {"CRT_LETRAC1116RT", Value("X")},
                  {"CRT_NUMEC1116RT", Value(9)},
                  {"CRT_SUCUC1116RTOFICIAL", Value(int16_t{4000})},
                  {"CRT_NUMEC1116RTOFICIAL", Value(9)},
                  {"CRT_USORETIROTRANSF", Value("T")},
                  {"CRT_UENRECEPTOR", Value(kUen)},
                  {"CRT_CODIGORECEPTOR", Value(200)},
                  {"CRT_UENDEPOSITANTE", Value(kUen)},
                  {"CRT_CODIGODEPOSITANTE", Value(kProductor)},
                  {"CRT_TIPOC1116A", Value("CD")},
                  {"CRT_CODIGOC1116A", Value("C1116")},
                  {"CRT_LETRAC1116A", Value("A")},
                  {"CRT_SUCUC1116A", Value(int16_t{1})},
                  {"CRT_NUMEC1116A", Value(1)},
                  {"CRT_CARGA", Value(kCarga)},
                  {"CRT_CAMPANIA", Value(int16_t{2021})},
                  {"CRT_FACTOR", Value(1.0)},
                  {"CRT_KILOSAFECTADOSC1116A", Value(50)}});
    abrir("R", [&](MFRMGrillaCertificadoFinal& f) {
        const int r = fila(f, 1);
        // A failed ASSERT returns from the lambda only. It stops the reads below from using row 0.
        ASSERT_GT(r, 0);
        const ui::Grid& g = f.FSPRCertificados;
        // The text is code, letter, branch padded to two digits and number padded to six. The type
        // CD is not part of it.
        EXPECT_EQ(g.value(r, colcer::Certificado), "C1116-A-01/000001");
        EXPECT_EQ(g.value(r, colcer::Kilos), "1000");
        EXPECT_EQ(g.value(r, colcer::Aplicados), "250");
        EXPECT_EQ(g.value(r, colcer::Retirados), "100");
        EXPECT_EQ(g.value(r, colcer::Transferidos), "50");
        EXPECT_EQ(g.value(r, colcer::Disponibles), "600");
        // This test loads no coefficient for grade 1, and the column then shows 100.
        EXPECT_EQ(g.value(r, colcer::Coeficiente), "100");
        f.SCMDSalir_Click();
    });
}

TEST_P(CertificadoFinal, SettlingOtherCampaignsAsksForConfirmation) {
    certificados();
    // The question names each foreign campaign once: certificates 2 and 3 are both of 2020 and it
    // appears a single time, before 2019. Campaign 2021 is the one being settled and is not in the
    // list.
    host().expectMessage(ui::MsgIcon::Exclamation,
                         "Confirma liquidar campaña: 2021 con Certificados de Campaña: (2020, 2019)?",
                         ui::MsgResult::No, "Advertencia");
    // The answer to the second question. The first press of Seleccionar gets No and leaves the
    // form open; the second gets Yes and closes it.
    host().answer(ui::MsgResult::Yes);
    abrir("C", [&](MFRMGrillaCertificadoFinal& f) {
        // One certificate of the settled campaign and three of others: 1000 + 600 + 400 + 300 =
        // 2300 kilos, with nothing applied, so the certified and the available sums agree.
        marcar(f, {1, 2, 3, 4});
        f.SCMDSeleccionar_Click();
        EXPECT_TRUE(f.isVisible());
        f.SCMDSeleccionar_Click();
        EXPECT_FALSE(f.isVisible());
        // Several ticked rows: the sums, no document key.
        EXPECT_EQ(f.KilosCertificado, 2300);
        EXPECT_EQ(f.KilosDisponiblesCertificado, 2300);
        // A document key can only stand for one certificate, so with four ticks the session's
        // number stays at 0.
        EXPECT_EQ(s().GLO_NumeroComprobante, 0);
    });
    EXPECT_TRUE(s().GLO_Respuesta.toBool());
    // The mode that abrir set is still there after the selection.
    EXPECT_EQ(s().GLO_Modo, "S");
}

TEST_P(CertificadoFinal, OneMarkGivesTheKeyTwoOnlyTheSums) {
    certificados();
    abrir("C", [&](MFRMGrillaCertificadoFinal& f) {
        // A single tick publishes the certificate's key in the session as soon as the totals are
        // calculated, before Seleccionar is pressed.
        marcar(f, {1});
        EXPECT_EQ(s().GLO_TipoComprobante, "CD");
        EXPECT_EQ(s().GLO_NumeroComprobante, 1);
        EXPECT_EQ(f.FPLITotalKilosSeleccionados.value(), "1000");
        // The total of every row that mode "C" lists, ticked or not: 1000 + 200 + 600 + 400 + 300
        // = 2500. Certificate 5 is not listed and adds nothing.
        EXPECT_EQ(f.FPLIKilosCertificados.value(), "2500");
        // Clears the key left by the first tick. The 0 checked below then shows that calculating
        // with two ticks, 1 and 7, does not write a new one.
        s().GLO_NumeroComprobante = 0;
        marcar(f, {7});
        EXPECT_EQ(s().GLO_NumeroComprobante, 0);
        // 1000 of the deposit plus 200 of the transfer received; C1116A and C1116RT rows add up in
        // the same total.
        EXPECT_EQ(f.KilosDisponiblesCertificado, 1200);
        // Only campaign 2021 ticked: nothing to confirm.
        f.SCMDSeleccionar_Click();
        EXPECT_FALSE(f.isVisible());
    });
    EXPECT_TRUE(s().GLO_Respuesta.toBool());
}

TEST_P(CertificadoFinal, APartialWithACertificateWithoutFactorCannotBeAccepted) {
    certificados();
    // Voucher 77 keeps these two applications apart from that of certificate 6, which certificados
    // takes with the default voucher 50 and which therefore must not be listed.
    aplicacion("CD", 1, 300, 77);
    aplicacion("CD", 5, 200, 77);
    abrir(
        "CF",
        [&](MFRMGrillaCertificadoFinal& f) {
            // In mode "CF" the grid shows what one partial voucher took, not what is available.
            // Kilos is thus the 300 applied and not the 1000 of the certificate, the rows come
            // already ticked, and the column of applied kilos is hidden.
            const ui::Grid& g = f.FSPRCertificados;
            EXPECT_EQ(numeros(f), (std::vector<int32_t>{1, 5}));
            EXPECT_EQ(g.value(1, colcer::Kilos), "300");
            EXPECT_EQ(g.value(1, colcer::Marca), "1");
            EXPECT_EQ(g.foreColor(1, colcer::Fecha), 255u);
            // Certificate 5, with factor 0, is enough to disable Seleccionar for the whole
            // voucher, although certificate 1 has its factor.
            EXPECT_FALSE(f.SCMDSeleccionar.enabled());
            EXPECT_TRUE(g.colHidden(colcer::Aplicados));
            f.SCMDSalir_Click();
        },
        kProductor,
        [](MFRMGrillaCertificadoFinal& f) {
            // The key has to equal the constants that aplicacion writes (LP, LQP, B, branch 1)
            // plus number 77. It is given before showing because the form uses it to load its
            // rows.
            f.TIPOCOMPROBANTE = "LP";
            f.CODIGOCOMPROBANTE = "LQP";
            f.LETRACOMPROBANTE = "B";
            f.SUCURSALCOMPROBANTE = 1;
            f.NUMEROCOMPROBANTE = 77;
        });
}

TEST_P(CertificadoFinal, WithoutCertificatesItWarnsAndGoesToSalir) {
    // The certificates loaded belong to kProductor while the grid opens for kSinNada, so the empty
    // grid comes from the filter by account and not from empty tables.
    certificados();
    // Shown on opening, and again when Seleccionar on the empty grid puts the focus back there.
    for (int i = 0; i < 2; ++i)
        host().expectMessage(ui::MsgIcon::Exclamation, "No Hay Certificados para Visualizar",
                             ui::MsgResult::OK, "Advertencia");
    abrir(
        "R",
        [&](MFRMGrillaCertificadoFinal& f) {
            // By the time the script runs the opening warning has already been shown. The second
            // expected message is still pending and arrives with the Seleccionar below.
            EXPECT_EQ(host().messages().size(), 1u);
            EXPECT_EQ(f.FSPRCertificados.maxRows(), 0);
            // The focus goes to the one useful action left, leaving the form.
            EXPECT_EQ(f.activeControl(), &f.SCMDSalir);
            // An empty grid chooses nothing.
            f.SCMDSeleccionar_Click();
            EXPECT_TRUE(f.isVisible());
            f.SCMDSalir_Click();
        },
        kSinNada);
    EXPECT_FALSE(s().GLO_Respuesta.toBool());
}

// Generar opens the generation of each ticked row by name; one that is not registered counts as not
// processed (the generation itself is tested against AFIP's fake server in tests/grain/afip).
TEST_P(CertificadoFinal, GenerarWithoutTheGenerationRegisteredNamesTheRowsNotProcessed) {
    certificados();
    // Taken out by the name under which the grid looks it up, so that opening it for the ticked
    // row fails.
    forms::Aperturas::global().Quitar(grain::certificate_settlement::kGenerarCertificadoPreexistente);
    host().expectMessage("Los siguientes registros seleccionados no fueron procesados por  AFIP\r",
                         ui::MsgResult::OK, "Atención");
    abrir("P", [&](MFRMGrillaCertificadoFinal& f) {
        // In mode "P" the same button generates instead of selecting, and its caption says so.
        EXPECT_EQ(f.SCMDSeleccionar.caption(), "Generar");
        f.FSPRCertificados.setFocus();
        f.LlenarGrillaCertificados();
        ASSERT_GT(f.FSPRCertificados.maxRows(), 0);
        // One tick is enough to reach the generation. Certificate 1 has official branch 1, below
        // the limit of the mode, and so is in the grid.
        marcar(f, {1});
        f.SCMDSeleccionar_Click();
        // A row that could not be processed does not close the form.
        EXPECT_TRUE(f.isVisible());
        f.SCMDSalir_Click();
    });
}

// The withdrawal check: 1,000 kilos delivered, 300 pending on a closed weighing, 800 to withdraw.
class RetiroCertificado : public CertificadoFinal {
  protected:
    // Adds to the base fixture the figures the withdrawal check weighs. Of the 1000 kilos
    // delivered 300 are committed, which leaves 700, less than the 800 requested. The two
    // certificates stand on either side of that request: 1 with 700 falls short, 2 with 900 covers
    // it.
    void SetUp() override {
        CertificadoFinal::SetUp();
        // The same precaution as in the base fixture: a skip there does not stop this function.
        if (IsSkipped()) return;
        entrega(1, 1000);
        pesada(1, kCarga, 300);
        pesada(2, 2, 45);  // of another load: commits nothing of this one
        deposito(1, 2021, 1, 700);
        deposito(2, 2021, 1, 900);
    }
    // A withdrawal weighed and not yet confirmed as a ticket.
    void pesada(int32_t numero, int16_t carga, int32_t neto) {
        // The gross weight is built from the net so that the three weights agree: for 300 kilos,
        // 30300 - 30000 = 300.
        prueba::fila(*admin, "PESADAS",
                     {{"PES_TIPOPESADA", Value("P")},
                      {"PES_OPERACION", Value("S")},
                      {"PES_UENPESADA", Value(kUen)},
                      {"PES_PESADA", Value(numero)},
                      {"PES_ESTADO", Value("C")},
                      {"PES_BRUTO", Value(30000 + neto)},
                      {"PES_TARA", Value(30000)},
                      {"PES_NETO", Value(neto)},
                      {"PES_CARGA", Value(carga)},
                      {"PES_CAMPANIA", Value(int16_t{2021})},
                      {"PES_UENPRODUCTOR", Value(kUen)},
                      {"PES_CODIGOPRODUCTOR", Value(kProductor)},
                      {"PES_TIPOOPERACION", Value(int16_t{1})},
                      {"PES_UENPLANTA", Value(kUen)}});
    }
    // Writes an entry ticket dated 1 March 2021, the day from which DaysSinceTheLastDelivery
    // counts. The plant is a parameter so that TheProducersKilos can spread deliveries over two
    // plants.
    void entrega(int32_t numero, int32_t kilos, int16_t planta = 1) {
        prueba::fila(*admin, "ROMANEOSENTRADA",
                     {{"ROE_UENROMANEO", Value(kUen)},
                      {"ROE_NUMEROROMANEO", Value(numero)},
                      {"ROE_SECUENCIA", Value(int16_t{1})},
                      {"ROE_FECHA", Value(db::DateTime::date(2021, 3, 1))},
                      {"ROE_UENPRODUCTOR", Value(kUen)},
                      {"ROE_CODIGOPRODUCTOR", Value(kProductor)},
                      {"ROE_CARGA", Value(kCarga)},
                      {"ROE_CAMPANIA", Value(int16_t{2021})},
                      {"ROE_ESTADO", Value("R")},
                      {"ROE_TIPOENTRADA", Value(int16_t{1})},
                      {"ROE_UENPLANTA", Value(planta)},
                      {"ROE_KILOSNETOORIGEN", Value(kilos)}});
    }
    // Runs the check on the fields of the fixture, which the tests read afterwards. Branch and
    // number start at 9 and 99, values no certificate here has, so the 0 that some tests expect
    // must have been written by the function and is not an initial value.
    bool validar(int32_t kilos) {
        sucursal = 9;
        numero = 99;
        return grain::ValidarRetiroCertificado(s(), kUen, kProductor, kCarga, 2021, "A", sucursal, numero,
                                               kilos, k[0], k[1], k[2], k[3], k[4]);
    }
    // The two warnings that a request of 800 brings, in the order they appear. The first quotes
    // the full 1000 kilos without taking off the pending ones; the second gives those 300 as the
    // reason. It has to be called before validar, which raises the messages.
    void avisos() {
        host().expectMessage(
            ui::MsgIcon::Critical,
            "Este Productor No Tiene Kilos Disponibles para Retirar\rPodría Retirar: 1000 Kilos",
            ui::MsgResult::OK, "Advertencia");
        host().expectMessage(
            ui::MsgIcon::Critical,
            "Pero tiene Retiros Pendientes de Confirmar como Romaneos\r300 Kilos que Compromete "
            "su Disponible\rDebe Confirmar Primeramente dichos Retiros\rAntes de Generar Nuevos "
            "Retiros",
            ui::MsgResult::OK, "Advertencia");
    }
    // The grid, when it opens, chooses certificate `elegido` (0: leaves without a choice).
    void elegir(int32_t elegido) {
        // The handler runs later, inside validar, when elegir has already returned, so `elegido`
        // is captured by value. `this` remains valid for the whole test.
        host().onModal("MFRMGrillaCertificadoFinal", [this, elegido](ui::Form& form) {
            auto& f = static_cast<MFRMGrillaCertificadoFinal&>(form);
            // Counts the openings, so a test can tell a grid that was closed without a choice from
            // one that did not open.
            ++abiertas;
            EXPECT_EQ(f.Operacion, "R");
            if (elegido == 0) {
                f.SCMDSalir_Click();
                return;
            }
            // Here the choice is made by the active row, without a tick: the script moves to the
            // certificate and presses Seleccionar.
            f.FSPRCertificados.setActiveCell(fila(f, elegido), colcer::Fecha);
            f.SCMDSeleccionar_Click();
        });
    }
    int16_t sucursal = 0;
    int32_t numero = 0;
    // Receives the kilos figures of the chosen certificate. The zeros it starts with are what
    // remains to be seen when nothing is chosen.
    int32_t k[5] = {};
    int abiertas = 0;
};

ORV_ON_BOTH_ENGINES(RetiroCertificado);

TEST_P(RetiroCertificado, AShortCertificate) {
    avisos();
    // Queued after the two of avisos because it depends on the certificate chosen in the grid: 700
    // kilos for a request of 800.
    host().expectMessage(
        ui::MsgIcon::Critical,
        "Este Productor No Tiene Kilos Disponibles para Retirar\rPodría Retirar 700 Kilos del "
        "Certificado Seleccionado",
        ui::MsgResult::OK, "Advertencia");
    elegir(1);
    // A certificate that does not cover the request counts as no choice. The result is false and
    // branch and number come back as 0, not as those of certificate 1.
    EXPECT_FALSE(validar(800));
    EXPECT_EQ(abiertas, 1);
    EXPECT_EQ(sucursal, 0);
    EXPECT_EQ(numero, 0);
}

TEST_P(RetiroCertificado, ACertificateThatCovers) {
    avisos();
    elegir(2);
    // The warnings about the producer do not refuse the withdrawal by themselves. The chosen
    // certificate decides: 900 covers 800, so the result is true and its key, 1-2, is returned.
    EXPECT_TRUE(validar(800));
    EXPECT_EQ(sucursal, 1);
    EXPECT_EQ(numero, 2);
    // Nothing has been applied, withdrawn or transferred, so the first and the last figure are
    // both the certificate's 900 kilos.
    EXPECT_EQ(k[0], 900);
    EXPECT_EQ(k[4], 900);
}

TEST_P(RetiroCertificado, SalirWithoutChoosingRefusesTheWithdrawal) {
    avisos();
    elegir(0);
    EXPECT_FALSE(validar(800));
    EXPECT_EQ(abiertas, 1);
    // Without a choice no available kilos are reported.
    EXPECT_EQ(k[4], 0);
}

TEST_P(RetiroCertificado, WithNoKilosToWithdrawTheGridDoesNotOpen) {
    // The handler is set although the grid must not open, so that an unexpected opening would be
    // counted in `abiertas`.
    elegir(2);
    EXPECT_TRUE(validar(0));
    EXPECT_EQ(abiertas, 0);
    // With nothing to withdraw the check passes, yet it still clears the 9 and 99 that validar put
    // in.
    EXPECT_EQ(sucursal, 0);
    EXPECT_EQ(numero, 0);
}

// The kilos sums of one producer.
TEST_P(RetiroCertificado, TheProducersKilos) {
    // A second delivery at plant 2, while the pending weighing is at plant 1. With "S", plant 1
    // gives 1000 and 300, plant 2 gives 400 and 0, and plant 0 joins both as 1400 and 300. With
    // "N" plant 2 is ignored and the result is again 1400 and 300.
    entrega(2, 400, 2);
    // Option 98 "S": per plant; with plant 0 or another value of the option, the company's.
    struct Caso {
        const char* opcion;
        int16_t planta;
        int32_t entregados, pendientes;
    } casos[] = {{"S", 1, 1000, 300}, {"S", 2, 400, 0}, {"S", 0, 1400, 300}, {"N", 2, 1400, 300}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.opcion) + " " + std::to_string(c.planta));
        // The option is a table row, so that of the previous turn has to go before the next value
        // is written.
        admin->execute("DELETE FROM PARAMETROSCOMPORTAMIENTO WHERE PAR_CODIGO = 98");
        prueba::opcion(*admin, kUen, 98, c.opcion);
        int32_t f[8] = {};
        const int32_t d =
            grain::ObtenerKilosDisponiblesCuenta(s(), kUen, kProductor, kCarga, 2021, "A", f[0], f[1], f[2],
                                                 f[3], f[4], f[5], f[6], f[7], c.planta);
        // The available kilos equal those delivered even with 300 pending: the function reports
        // the pending ones apart, in the eighth figure, and does not subtract them.
        EXPECT_EQ(d, c.entregados);
        EXPECT_EQ(f[1], c.entregados);
        EXPECT_EQ(f[7], c.pendientes);
    }
    // A producer with nothing: 0 and a zero breakdown.
    int32_t f[8] = {1, 1, 1, 1, 1, 1, 1, 1};
    EXPECT_EQ(grain::ObtenerKilosDisponiblesCuenta(s(), kUen, kSinNada, kCarga, 2021, "A", f[0], f[1], f[2],
                                                   f[3], f[4], f[5], f[6], f[7], 0),
              0);
    for (int32_t v : f) EXPECT_EQ(v, 0);
}

// Transfers the producer received, one per entry type, and a withdrawal of 250: each kind counts its
// entry types (A: 1 and 6, S: 4, the others: 0); the summary's kilos out are transferred plus withdrawn,
// without the 300 of the pending outgoing weighing.
TEST_P(RetiroCertificado, TransferredKilosByEntryTypeAndTheSummaryWithoutPendingWeighings) {
    // A local counter that hides the fixture's member of the same name. It starts at 20, clear of
    // ticket 1 of the fixture.
    int32_t numero = 20;
    // Each amount is double the one before, so any sum tells which entry types went into it. The
    // producer is the receiver in these rows and 200 the owner, which makes them transfers and not
    // deliveries.
    for (auto [tipo, kilos] : {std::pair{0, 10}, {1, 20}, {3, 40}, {4, 80}, {6, 160}})
        prueba::fila(*admin, "ROMANEOSENTRADA",
                     {{"ROE_UENROMANEO", Value(kUen)},
                      {"ROE_NUMEROROMANEO", Value(numero++)},
                      {"ROE_SECUENCIA", Value(int16_t{2})},
                      {"ROE_FECHA", Value(db::DateTime::date(2021, 3, 2))},
                      {"ROE_UENPRODUCTOR", Value(kUen)},
                      {"ROE_CODIGOPRODUCTOR", Value(200)},
                      {"ROE_UENRECIBE", Value(kUen)},
                      {"ROE_CODIGORECIBE", Value(kProductor)},
                      {"ROE_CARGA", Value(kCarga)},
                      {"ROE_CAMPANIA", Value(int16_t{2021})},
                      {"ROE_ESTADO", Value("R")},
                      {"ROE_TIPOENTRADA", Value(int16_t(tipo))},
                      {"ROE_UENPLANTA", Value(kUen)},
                      {"ROE_KILOSNETOORIGEN", Value(kilos)}});
    prueba::fila(*admin, "ROMANEOSSALIDA",
                 {{"SAL_UENROMANEO", Value(kUen)},
                  {"SAL_NUMEROROMANEO", Value(30)},
                  {"SAL_SECUENCIA", Value(int16_t{1})},
                  {"SAL_ESTADO", Value("R")},
                  {"SAL_UENPRODUCTOR", Value(kUen)},
                  {"SAL_CODIGOPRODUCTOR", Value(kProductor)},
                  {"SAL_CARGA", Value(kCarga)},
                  {"SAL_CAMPANIA", Value(int16_t{2021})},
                  {"SAL_TIPOSALIDA", Value(int16_t{1})},
                  {"SAL_UENPLANTA", Value(kUen)},
                  {"SAL_KILOSNETOSALIDA", Value(250)}});
    // 20 + 160 = 180 for "A", 80 for "S" and 10 for "O". The 40 kilos of entry type 3 enter none
    // of the three.
    for (auto [tipo, transferidos] : {std::pair{"A", 180}, {"S", 80}, {"O", 10}}) {
        SCOPED_TRACE(tipo);
        int32_t f[8] = {};
        grain::ObtenerKilosDisponiblesCuenta(s(), kUen, kProductor, kCarga, 2021, tipo, f[0], f[1], f[2],
                                             f[3], f[4], f[5], f[6], f[7], 0);
        EXPECT_EQ(f[3], transferidos);
    }
    // The outputs start at -1, a value none of the checked figures can have, so one left unwritten
    // would be noticed.
    int32_t entrada = -1, salida = -1, adeudados = -1, vendidos = -1, disponibles = -1, certificados = -1;
    EXPECT_TRUE(grain::ObtenerResumenKilosProductor(s(), kCarga, 2021, kUen, kProductor, entrada, salida,
                                                    adeudados, vendidos, disponibles, certificados));
    // Just the producer's own delivery; the five transfers do not add to the kilos in.
    EXPECT_EQ(entrada, 1000);
    EXPECT_EQ(salida, 180 + 250);
    // 1000 - (180 + 250) = 570. Had the pending weighing been taken off too, it would be 270.
    EXPECT_EQ(disponibles, 1000 - 430);
}

TEST_P(RetiroCertificado, TheSevenFiguresAreThoseOfTheStock) {
    entrega(2, 400, 2);
    // An exchange note with 150 kilos to return, so that the comparison also covers that kind of
    // document and not only deliveries.
    prueba::fila(*admin, "NOTACANJECABEZA",
                 {{"CNC_TIPOCOMPROBANTE", Value("NC")},
                  {"CNC_CODIGOCOMPROBANTE", Value("NCJ")},
                  {"CNC_FECHA", Value(db::DateTime::date(2021, 2, 1))},
                  {"CNC_LETRACOMPROBANTE", Value("X")},
                  {"CNC_SUCURSALCOMPROBANTE", Value(int16_t{1})},
                  {"CNC_NUMEROCOMPROBANTE", Value(1)},
                  {"CNC_CODIGOUENCTA", Value(kUen)},
                  {"CNC_CODIGOMAE", Value(kProductor)},
                  {"CNC_CARGA", Value(kCarga)},
                  {"CNC_CAMPANIA", Value(int16_t{2021})},
                  {"CNC_CANTIDADDEVOLVER", Value(150)},
                  {"CNC_PARCIALNUMERO", Value(0)}});
    for (const char* tipo : {"A", "S", "O"}) {
        SCOPED_TRACE(tipo);
        int32_t f[8] = {}, g[7] = {};
        // Plant 0 asks for the whole company, which is the scope of the other function, since that
        // one takes no plant. Both deliveries, at plants 1 and 2, therefore count on the two
        // sides.
        const int32_t d = grain::ObtenerKilosDisponiblesCuenta(
            s(), kUen, kProductor, kCarga, 2021, tipo, f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], 0);
        const int32_t e = business::CLS_BusLogic(s()).Gets_KilosDisponibleCuenta_ADO(
            kUen, kProductor, kCarga, 2021, tipo, g[0], g[1], g[2], g[3], g[4], g[5], g[6]);
        EXPECT_EQ(d, e);
        // The first seven outputs correspond by position. The eighth, the pending weighings,
        // exists on one side only and is left out of the loop. The index is printed so that a
        // failure tells which figure differs.
        for (int i = 0; i < 7; ++i) EXPECT_EQ(f[i], g[i]) << i;
    }
}

TEST_P(RetiroCertificado, CertificateKilos) {
    // Certificates 1 (700) and 2 (900); 2,000 applied to certificate 1 makes the certified figure 0, and
    // certificate 1's own remaining kilos negative.
    aplicacion("CD", 1, 2000, 50);
    admin->execute("UPDATE CERTIFICADOSFINAL SET CYF_CARGA = 1");
    int16_t carga = kCarga, uen = kUen;
    int32_t campania = 2021, cuenta = kProductor, r = -1;
    // 700 + 900 - 2000 would be -400, and the producer's figure stops at 0.
    EXPECT_TRUE(grain::ObtenerKilosCertificadosDisponibles(s(), carga, campania, uen, cuenta, r));
    EXPECT_EQ(r, 0);
    int32_t resto = 0;
    grain::ObtenerKilosRemanentesCertificado(s(), "CD", "C1116", "A", 1, 1, kUen, kProductor, resto);
    // The remainder of a single certificate has no such floor: 700 - 2000 = -1300. A caller has to
    // be ready for a negative value.
    EXPECT_EQ(resto, -1300);
    grain::ObtenerKilosRemanentesCertificado(s(), "CD", "C1116", "A", 1, 2, kUen, kProductor, resto);
    EXPECT_EQ(resto, 900);
    grain::ObtenerKilosRemanentesCertificado(s(), "CD", "C1116", "A", 1, 42, kUen, kProductor, resto);
    // For a certificate that does not exist the function writes 0 over the 900 left by the call
    // before.
    EXPECT_EQ(resto, 0);
    // Without applications the same call gives the full 700 + 900 = 1600, which shows that the
    // earlier 0 came from them.
    admin->execute("DELETE FROM CERTIFICADOSFINAL");
    EXPECT_TRUE(grain::ObtenerKilosCertificadosDisponibles(s(), carga, campania, uen, cuenta, r));
    EXPECT_EQ(r, 1600);
    db::RecordSet rs;
    EXPECT_TRUE(grain::LeerCertificado(s(), "CD", "C1116", "A", 1, 2, rs));
    EXPECT_EQ(rs["CDO_KILOSCERTIFICADOS"].toInt32(), 900);
    // The result tells whether the certificate was found, so it has to be looked at before reading
    // the record set.
    EXPECT_FALSE(grain::LeerCertificado(s(), "CD", "C1116", "A", 1, 42, rs));
}

TEST_P(RetiroCertificado, DaysSinceTheLastDelivery) {
    struct Caso {
        db::DateTime fecha;
        int16_t gracia;
        int32_t dias;
    } casos[] = {{db::DateTime::date(2021, 3, 15), 10, 4},
                 {db::DateTime::date(2021, 3, 11), 10, 0},
                 {db::DateTime::date(2021, 3, 15), 0, 5}};
    // The delivery is of 1 March. Up to 15 March there are 14 days, less 10 of grace, 4; up to 11
    // March 10 - 10 = 0. With no grace the count starts at the other date given, 10 March, and
    // yields 15 - 10 = 5.
    for (const Caso& c : casos)
        EXPECT_EQ(grain::CalcularDiasDesdeUltimaEntrega(s(), kUen, kProductor, kCarga, 2021, c.fecha,
                                                        db::DateTime::date(2021, 3, 10), c.gracia),
                  c.dias);
    // Without deliveries there is no day to count from, and the result is 0 even for a date months
    // later.
    EXPECT_EQ(grain::CalcularDiasDesdeUltimaEntrega(s(), kUen, kSinNada, kCarga, 2021,
                                                    db::DateTime::date(2021, 9, 1), {}, 10),
              0);
}

TEST_P(RetiroCertificado, DirectToFactory) {
    // The UPDATE has no WHERE because the fixture holds a single entry ticket, number 1. It gets
    // waybill 5-10.
    admin->execute(
        "UPDATE ROMANEOSENTRADA SET ROE_DIRECTOFABRICA = 1, ROE_SUCUCARTAPORTE = 5, ROE_NUMECARTAPORTE = 10");
    // The exit ticket is also marked as direct but carries waybill 5-11, so at first the pair
    // differs in the number alone.
    prueba::fila(*admin, "ROMANEOSSALIDA",
                 {{"SAL_UENROMANEO", Value(kUen)},
                  {"SAL_NUMEROROMANEO", Value(7)},
                  {"SAL_SECUENCIA", Value(int16_t{0})},
                  {"SAL_DIRECTOFABRICA", Value(int16_t{1})},
                  {"SAL_SUCUCARTAPORTE", Value(int16_t{5})},
                  {"SAL_NUMECARTAPORTE", Value(11)}});
    // Links entry 1 to exit 7. The check goes through this row to reach one ticket from the other,
    // and its sequences must be those of the tickets, 1 and 0.
    prueba::fila(*admin, "ENTRADASXSALIDAS",
                 {{"EXS_UENROMANEOENTRADA", Value(kUen)},
                  {"EXS_NUMEROROMANEOENTRADA", Value(1)},
                  {"EXS_SECUENCIAROMANEOENTRADA", Value(int16_t{1})},
                  {"EXS_UENROMANEOSALIDA", Value(kUen)},
                  {"EXS_NUMEROROMANEOSALIDA", Value(7)},
                  {"EXS_SECUENCIAROMANEOSALIDA", Value(int16_t{0})}});
    // The link and both flags are not enough: the waybill numbers, 10 and 11, have to match too.
    EXPECT_FALSE(grain::VerificarDirectoFabrica(s(), "E", kUen, 1));
    admin->execute("UPDATE ROMANEOSSALIDA SET SAL_NUMECARTAPORTE = 10");
    EXPECT_TRUE(grain::VerificarDirectoFabrica(s(), "E", kUen, 1));
    // The same pair is found from the exit's side, with "S" and ticket 7.
    EXPECT_TRUE(grain::VerificarDirectoFabrica(s(), "S", kUen, 7));
    // A NULL flag on the exit counts as not direct, with no error.
    admin->execute("UPDATE ROMANEOSSALIDA SET SAL_DIRECTOFABRICA = NULL");
    EXPECT_FALSE(grain::VerificarDirectoFabrica(s(), "E", kUen, 1));
    // Entry ticket 2 does not exist, and the answer is false.
    EXPECT_FALSE(grain::VerificarDirectoFabrica(s(), "E", kUen, 2));
    // The sequence arrives as a Value and may be text: "1" finds the ticket and its plant, while
    // "x" gives 0 instead of an error, the same as a ticket that does not exist.
    EXPECT_EQ(grain::ObtenerUenPlantaRomaneo(s(), kUen, 1, Value("1")), 1);
    EXPECT_EQ(grain::ObtenerUenPlantaRomaneo(s(), kUen, 1, Value("x")), 0);
    EXPECT_EQ(grain::ObtenerUenPlantaRomaneo(s(), kUen, 5, Value(1)), 0);
}

TEST_P(RetiroCertificado, DeletedForONCCA) {
    prueba::fila(*admin, "ELIMINADOSPARAONCCA",
                 {{"EPO_TIPOONCCACOMPROBANTE", Value(int16_t{1})},
                  {"EPO_UENOFICIAL", Value(int16_t{1})},
                  {"EPO_NUMEROOFICIAL", Value(77)}});
    // The type is part of the key: branch 1 and number 77 are the same in both calls, and with
    // type 2 there is no match.
    EXPECT_TRUE(grain::ExisteEliminadoParaONCCA(s(), 1, 1, 77));
    EXPECT_FALSE(grain::ExisteEliminadoParaONCCA(s(), 2, 1, 77));
}

}  // namespace

// The grid's statement against the one it replaced (each sum, the coefficient and the origin locality
// read by a subquery of its own for every row): the same rows in the same order with the same figures,
// column by column, in every mode and filter, on certificates that take each branch of the statement:
// sums on both parts, an RT of letter "P" that is an application's final voucher (its origin is that
// application's certificate), a certificate of letter "O" and rows of another producer, a grade with a
// coefficient and a grain origin with an ONCCA locality.
TEST_P(CertificadoFinal, TheStatementGivesTheRowsAndFiguresOfTheOneItReplaced) {
    namespace cs = grain::certificate_settlement;
    certificados();
    // A certificate of account 200, needed so that a query without account has rows that a query
    // for kProductor has not.
    deposito(10, 2021, 1, 700, 200);
    deposito(11, 2021, 1, 400, kProductor, 2000);
    admin->execute("UPDATE CERTIFICADOS SET CDO_LETRACERTIFICADO = 'O' WHERE CDO_NUMEROCERTIFICADO = 11");
    // The coefficient is reached through the load's cereal, 23, and the certificate's grade. Only
    // certificate 2 gets grade 2, so 98.5 can come from no other row.
    admin->execute("UPDATE CERTIFICADOS SET CDO_GRADO = 2 WHERE CDO_NUMEROCERTIFICADO = 2");
    prueba::fila(*admin, "CEREALESGRADOS",
                 {{"CGR_CODIGO", Value(int16_t{23})},
                  {"CGR_GRADO", Value(int16_t{2})},
                  {"CGR_COEFICIENTE", Value(98.5)}});
    aplicacion("CD", 1, 250);
    // Voucher 77 is the one the filter's `parcial` names below; without this application the "CF"
    // cases would come back empty.
    aplicacion("CD", 3, 100, 77);
    aplicacion("RT", 7, 50);
    // The withdrawal and transfer of certificate 1 by the producer.
    prueba::fila(*admin, "RETIROSXCERTIFICADOS",
                 {{"RXC_UENROMANEO", Value(kUen)},
                  {"RXC_NUMEROROMANEO", Value(1)},
                  {"RXC_SECUENCIA", Value(int16_t{0})},
                  {"RXC_TIPOC1116A", Value("CD")},
                  {"RXC_CODIGOC1116A", Value("C1116")},
                  {"RXC_LETRAC1116A", Value("A")},
                  {"RXC_SUCURSALC1116A", Value(int16_t{1})},
                  {"RXC_NUMEROC1116A", Value(1)},
                  {"RXC_KILOSNETOC1116A", Value(100)}});
    // rt writes a transfer received by the producer. The UPDATE turns it round, from 100 to 200,
    // and ties it to certificate 1, so its 60 kilos count as transferred out of that certificate.
    rt(12, "T", 2021, 1, 60);
    admin->execute(
        "UPDATE C1116RT SET CRT_CODIGORECEPTOR = 200, CRT_CODIGODEPOSITANTE = 100, CRT_TIPOC1116A = 'CD', "
        "CRT_CODIGOC1116A = 'C1116', CRT_LETRAC1116A = 'A', CRT_SUCUC1116A = 1, CRT_NUMEC1116A = 1 WHERE "
        "CRT_NUMEC1116RT = 12");
    // An RT of letter "P" generated as the final voucher of an application of certificate 3.
    rt(13, "T", 2021, 1, 300);
    admin->execute(
        "UPDATE C1116RT SET CRT_LETRAC1116RT = 'P', CRT_SUCUC1116RTOFICIAL = 3000 WHERE "
        "CRT_NUMEC1116RT = 13");
    // Gives certificate 3's application its final voucher. Branch 1 is the RT's own branch, not
    // the official 3000 set above; with 3000 the key would not find RT 13.
    admin->execute(
        "UPDATE CERTIFICADOSFINAL SET CYF_TIPOCOMPROBANTEFINAL = 'RT', CYF_CODIGOCOMPROBANTEFINAL = 'C1116', "
        "CYF_LETRACOMPROBANTEFINAL = 'P', CYF_SUCURSALCOMPROBANTEFINAL = 1, CYF_NUMEROCOMPROBANTEFINAL = 13 "
        "WHERE CYF_NUMEROCERTIFICADO = 3");
    // The grain of certificates 1 and 3 came from a place whose postal code has an ONCCA locality.
    admin->execute("INSERT INTO LOCALIDADESONCCA (LOC_CODIGO, LOC_PROVINCIA) VALUES (123, 2)");
    admin->execute("INSERT INTO CODIGOPOSTAL (CPT_CODIGO, CPT_LOCALIDAD3789) VALUES (2700, 123)");
    admin->execute("INSERT INTO LUGARES (LUG_CODIGO, LUG_CODIGOPOSTAL) VALUES (5, 2700)");
    // The locality is reached in steps: certificate, ticket link, entry ticket, place 5, postal
    // code 2700, locality 123 of province 2. Ticket and certificate share the number `n`, and a
    // break in any link would leave the locality out.
    for (int32_t n : {1, 3}) {
        prueba::fila(*admin, "ROMANEOSENTRADA",
                     {{"ROE_UENROMANEO", Value(kUen)},
                      {"ROE_NUMEROROMANEO", Value(n)},
                      {"ROE_SECUENCIA", Value(int16_t{1})},
                      {"ROE_PROCEDENCIA", Value(int32_t{5})}});
        prueba::fila(*admin, "ROMANEOSBOLETINCERTIFICADO",
                     {{"RBC_ENTRADASALIDA", Value("E")},
                      {"RBC_UENROMANEO", Value(kUen)},
                      {"RBC_NUMEROROMANEO", Value(n)},
                      {"RBC_SECUENCIA", Value(int16_t{1})},
                      {"RBC_SUCURSALC1116A", Value(int16_t{1})},
                      {"RBC_NUMEROC1116A", Value(n)}});
    }
    // A 0 in account, campaign, branch or number means no filter by it; the fixture has no account
    // 0, and these cases must still return rows. `soloRT` switches mode "P" to the C1116RT list.
    struct Caso {
        const char* modo;
        int32_t cuenta;
        int16_t campania, sucursal;
        int32_t numero;
        bool soloRT;
    } casos[] = {
        {"R", kProductor, 0, 0, 0, false},  {"I", kProductor, 0, 0, 0, false},
        {"I", 0, 0, 0, 0, false},           {"C", kProductor, 2021, 0, 0, false},
        {"CP", kProductor, 0, 0, 0, false}, {"OC", 0, 0, 0, 0, false},
        {"CF", kProductor, 0, 0, 0, false}, {"CF", 0, 0, 0, 0, false},
        {"P", 0, 0, 0, 0, false},           {"P", 0, 0, 0, 0, true},
        {"I", kProductor, 0, 1, 1, false},  {"R", 200, 2021, 0, 0, false},
    };
    // Both queries are read by these names, so the order of columns in each statement does not
    // matter. The order of this list does: the counters below use its positions, 10 to 12 for
    // locality, province and coefficient and 17 to 19 for the three sums.
    const char* const columnas[] = {"FECHA",           "CAMPANIA",   "GRADO",         "FACTOR",
                                    "KILOS",           "TIPO",       "CODIGO",        "LETRA",
                                    "SUCURSAL",        "NUMERO",     "LOCALIDAD",     "PROVINCIA",
                                    "COEFICIENTE",     "UENOFICIAL", "NUMEROOFICIAL", "UENPRODUCTOR",
                                    "CODIGOPRODUCTOR", "APLICADOS",  "RETIRADOS",     "TRANSFERIDOS"};
    // Runs a statement and turns its result into rows of text, in the order received, so that a
    // plain comparison checks order and figures together. NULL becomes a word of its own, which
    // keeps it from passing for a zero or an empty text.
    auto filas = [&](const cs::ConsultaSQL& q) {
        std::vector<std::vector<std::string>> t;
        for (db::RecordSet rs = admin->query(q.sql, q.parametros); !rs.eof(); rs.moveNext()) {
            std::vector<std::string> f;
            for (const char* c : columnas) f.push_back(rs[c].isNull() ? "NULL" : rs[c].toText());
            t.push_back(std::move(f));
        }
        return t;
    };
    int conSumas = 0, conLocalidad = 0, conCoeficiente = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.modo) + " account " + std::to_string(c.cuenta));
        // A new filter for each case, so nothing is carried over from the one before.
        cs::FiltroCertificados f;
        f.operacion = c.modo;
        f.uenCuenta = kUen;
        f.cuenta = c.cuenta;
        f.carga = kCarga;
        f.campania = c.campania;
        f.sucursal = c.sucursal;
        f.numero = c.numero;
        f.soloRT = c.soloRT;
        // The company's own account is passed explicitly because the statement is built without a
        // session; it is what withdrawal 8 is recognised by.
        f.uenEmpresa = kUen;
        f.cuentaEmpresa = kEmpresa;
        f.parcial = {"LP", "LQP", "B", 1, 77};
        const auto nuevas = filas(cs::ArmarConsultaCertificados(f));
        // Both statements run with the same filter and on the same data, with no write in between,
        // so a difference can only come from the statements.
        EXPECT_EQ(nuevas, filas(anterior::ArmarConsultaCertificados(f)));
        // Two empty results would also be equal, so each case has to bring at least one row.
        EXPECT_FALSE(nuevas.empty());
        for (const auto& r : nuevas) {
            // Each comparison adds 1 or 0, so the counters hold how many rows, over all the cases,
            // took that branch.
            conSumas += r[17] != "0" || r[18] != "0" || r[19] != "0";
            conLocalidad += r[10] == "123" && r[11] == "2";
            conCoeficiente += r[12] == "98.5";
        }
    }
    // The fixture reaches the branches it is there for.
    EXPECT_GT(conSumas, 0);
    EXPECT_GT(conLocalidad, 0);
    EXPECT_GT(conCoeficiente, 0);
}
