// The chequebook usage: the own cheques of a range by cleaned number with their counters and totals,
// the order by amount, the record view under the permission of Consultar, and the usage report.
#include "platform/print/CairoOutput.h"
#include "reports/MFRMCrystalReportViewer.h"
#include "tests/support/Scratch.h"
#include "tests/treasury/chequebooks/Chequeras.h"
#include "treasury/library/chequebooks/IEMFRMConUtilizacionChequera.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using db::Value;
using treasury::IEMFRMConUtilizacionChequera;
using ui::MsgResult;
using U = IEMFRMConUtilizacionChequera;

// Each test starts from ten own cheques of bank 7, account 123/4, plus three rows that the usage
// must leave out. The form is opened through abrir() and its grid read back through columna(), so
// a change to the stored rows shifts the counters and totals that the tests expect.
class UsoChequera : public chequerastest::Chequeras {
  protected:
    void SetUp() override {
        Chequeras::SetUp();
        // A skip raised in the base's SetUp only returns from that function, so without this check
        // the inserts below would run without a prepared database.
        if (IsSkipped()) return;
        // 1001 to 1010 issued: 1003 and 1007 rejected, 1.005 annulled (stored with a dot).
        for (int n = 1001; n <= 1010; ++n) {
            // States 3 and 6 are shown as RECHAZADO and ANULADO; 5 leaves the cheque among the
            // delivered ones.
            const std::int16_t estado = n == 1003 || n == 1007 ? 3 : n == 1005 ? 6 : 5;
            // The amount is the distance from 1000 followed by two zeros: 1001 holds 100, 1003
            // holds 300 and 1010 holds 1000, so the ten add up to 5500.
            cheque(n == 1005 ? "1.005" : std::to_string(n), estado, std::to_string(n - 1000) + "00");
        }
        // These three lie outside the result for one reason each. Their amounts would show in the
        // totals if they slipped in: with this one, for instance, the issued total would be
        // 6,499.00 instead of 5,500.00.
        cheque("10B4", 5, "999");             // holds a letter: not a number
        cheque("1020", 5, "50", "555/0");     // another account
        cheque("1030", 8, "70", "123/4", 0);  // a third party's
    }
    // Value class 2 and bank 7 are fixed; only the account and the origin can be varied to place a
    // cheque outside the chequebook.
    void cheque(const std::string& numero, std::int16_t estado, const std::string& importe,
                const char* cuenta = "123/4", std::int16_t origen = 1) {
        prueba::fila(*admin, "IEDOCUMENTOS",
                     {{"DOC_CLASEVALOR", std::int16_t{2}},
                      {"DOC_EMISOR", "7"},
                      {"DOC_NUMERODOC", numero},
                      {"DOC_ORIGENDOC", origen},
                      {"DOC_ESTADODOC", estado},
                      {"DOC_CLASEDOC", std::int16_t{0}},
                      {"DOC_CODIGOCTACTE", cuenta},
                      {"DOC_FECHAEMISION", db::DateTime::date(2024, 11, 20)},
                      {"DOC_FECHAVENC", db::DateTime::date(2024, 11, 20)},
                      {"DOC_CODIGOMONEDA", std::int16_t{1}},
                      {"DOC_TOTALMONEDA", tesoreriatest::pesos(importe.c_str())},
                      {"DOC_SAL_ENTREGADOA", "Proveedor " + numero}});
    }
    // The key has to be set before show(), because the form comes back with its grid and counters
    // already filled from it. The caller owns the form and can open a second one beside it.
    std::unique_ptr<U> abrir(const char* desde = "1001", const char* hasta = "1050") {
        auto f = std::make_unique<U>(s());
        f->Action = 4;
        f->primeractivacion = true;
        f->FI_ClaseValor = 2;
        f->GS_Cla_BCQ_CODIGOBANCO = "7";
        f->GS_Cla_BCQ_CODIGOCTACTE = "123/4";
        f->GS_Cla_BCQ_DESDECHEQUE = desde;
        f->GS_Cla_BCQ_HASTACHEQUE = hasta;
        f->show();
        return f;
    }
    static std::vector<std::string> columna(const U& f, int c) {
        std::vector<std::string> out;
        // Data rows count from 1; row 0 is the heading, the one the tests double-click to change
        // the order.
        for (int r = 1; r <= f.FSPRGrillaCheques.maxRows(); ++r)
            out.push_back(f.FSPRGrillaCheques.text(r, c));
        return out;
    }
};
ORV_ON_BOTH_ENGINES(UsoChequera);

TEST_P(UsoChequera, TheRangesOwnChequesWithTheirCountersAndTotals) {
    auto f = abrir();
    EXPECT_EQ(f->caption(), "Utilización de Chequera");
    EXPECT_EQ(f->FtxtBanco.text(), "Banco de Galicia");
    EXPECT_FALSE(f->FtxtChequeDesde.enabled());
    EXPECT_EQ(f->activeControl(), &f->FSPRGrillaCheques);
    // The annulled cheque keeps its dot on display but takes the place of 1005. Compared character
    // by character as stored, "1.005" would come before "1001".
    EXPECT_EQ(columna(*f, U::ColCheque), (std::vector<std::string>{"1001", "1002", "1003", "1004", "1.005",
                                                                   "1006", "1007", "1008", "1009", "1010"}));
    EXPECT_EQ(f->FSPRGrillaCheques.text(3, U::ColEstado), "RECHAZADO");
    EXPECT_EQ(f->FSPRGrillaCheques.text(5, U::ColEstado), "ANULADO");
    EXPECT_EQ(f->FSPRGrillaCheques.text(1, U::ColOrigen), "PROPIO");
    EXPECT_EQ(f->FSPRGrillaCheques.text(1, U::ColEmision), "20/11/2024");
    EXPECT_EQ(f->FSPRGrillaCheques.text(1, U::ColEntregado), "Proveedor 1001");
    // Both ends count: 1050 - 1001 + 1 = 50. Rejected and annulled cheques are used up too, so ten
    // are issued and 50 - 10 = 40 remain free.
    EXPECT_EQ(f->FintDisponibles.value(), "50");
    EXPECT_EQ(f->FintEmitidos.value(), "10");
    EXPECT_EQ(f->FintLibres.value(), "40");
    // Rejected 300 + 700, annulled 500, the other seven delivered, all ten issued.
    EXPECT_EQ(f->FdblTotalChequesRechazados.text(), "1,000.00");
    EXPECT_EQ(f->FdblTotalChequesAnulados.text(), "500.00");
    EXPECT_EQ(f->FdblTotalChequesEntregados.text(), "4,000.00");
    EXPECT_EQ(f->FdblTotalChequesEmitidos.text(), "5,500.00");
    EXPECT_TRUE(f->SCMDConsultar.enabled());
    EXPECT_TRUE(f->ScmdListar.enabled());
    // "Importe" orders by amount, "Cheque" by the cleaned number again, "Cuenta" does nothing.
    admin->execute("UPDATE IEDOCUMENTOS SET DOC_TOTALMONEDA = 1 WHERE DOC_NUMERODOC = '1009'");
    // The amount was changed with the form already open. 1009 reaches the first row only if the
    // double click reads the cheques again, since its former 900 was neither the lowest nor the
    // highest amount.
    f->FSPRGrillaCheques.userDblClickCell(0, U::ColImporte);
    EXPECT_EQ(f->FSPRGrillaCheques.text(1, U::ColCheque), "1009");
    f->FSPRGrillaCheques.userDblClickCell(0, U::ColCuenta);
    EXPECT_EQ(f->FSPRGrillaCheques.text(1, U::ColCheque), "1009");
    f->FSPRGrillaCheques.userDblClickCell(0, U::ColCheque);
    EXPECT_EQ(f->FSPRGrillaCheques.text(1, U::ColCheque), "1001");
}

TEST_P(UsoChequera, PartlyRegularisedAndRegularisedChequesCountAsRejected) {
    // Both changes are made before the form opens. 1001 brings 100 and 1002 brings 200 to the
    // 1,000 of 1003 and 1007, which gives the 1,300.00 expected below.
    admin->execute("UPDATE IEDOCUMENTOS SET DOC_ESTADODOC = 8 WHERE DOC_NUMERODOC = '1001'");
    admin->execute("UPDATE IEDOCUMENTOS SET DOC_ESTADODOC = 4 WHERE DOC_NUMERODOC = '1002'");
    auto f = abrir();
    EXPECT_EQ(f->FSPRGrillaCheques.text(1, U::ColEstado), "REG. PARCIAL");
    EXPECT_EQ(f->FSPRGrillaCheques.text(2, U::ColEstado), "REGULARIZADO");
    EXPECT_EQ(f->FdblTotalChequesRechazados.text(), "1,300.00");
    // A range without cheques: all of it free.
    auto vacia = abrir("5001", "5025");
    // With no rows the counters still come from the range, 5025 - 5001 + 1 = 25, while the listing
    // button stays disabled.
    EXPECT_EQ(vacia->FSPRGrillaCheques.maxRows(), 0);
    EXPECT_EQ(vacia->FintDisponibles.value(), "25");
    EXPECT_EQ(vacia->FintLibres.value(), "25");
    EXPECT_EQ(vacia->FdblTotalChequesEmitidos.text(), "0.00");
    EXPECT_FALSE(vacia->ScmdListar.enabled());
}

TEST_P(UsoChequera, TheRecordViewOpensUnderThePermissionOfConsultar) {
    int abiertas = 0;
    // The handler stands for the user: it counts the opening and hides the view so that the modal
    // call can return.
    host().onModal("IEMFRMCheques", [&](ui::Form& v) {
        ++abiertas;
        v.hide();
    });
    // The allowed pass has to come first, because sinPermiso takes the permission away and nothing
    // in the loop gives it back.
    for (bool permitido : {true, false}) {
        SCOPED_TRACE(permitido ? "allowed" : "refused");
        if (!permitido) sinPermiso("IEMFRMConUtilizacionChequera", "SCMDConsultar");
        abiertas = 0;
        auto f = abrir();
        if (!permitido)
            for (int i = 0; i < 3; ++i)
                host().expectMessage("Usuario NO AUTORIZADO a ejecutar la Transaccion Seleccionada",
                                     MsgResult::OK);
        // Double click, Return and the button are three ways to the same view. Each must ask for
        // the permission by itself, hence three openings or three refusals.
        f->FSPRGrillaCheques.userDblClickCell(2, 1);
        f->pressKey(ui::keys::Return);
        f->clickControl(f->SCMDConsultar);
        EXPECT_EQ(abiertas, permitido ? 3 : 0);
    }
}

TEST_P(UsoChequera, TheReportShowsTheChequesAndTheCounters) {
    const std::filesystem::path carpeta = prueba::scratchFolder("usocheques");
    std::string texto, pedido;
    host().onModal("MFRMCrystalReportViewer", [&](ui::Form& v) {
        auto& visor = dynamic_cast<reports::MFRMCrystalReportViewer&>(v);
        // The request and the PDF are taken inside the handler, while the viewer and its report
        // are still open; the checks on them run after the listing button returns.
        pedido = visor.TextoSQL;
        print::writePdf(*visor.Report, carpeta / "uso.pdf");
        texto = prueba::pdfText(carpeta / "uso.pdf");
        v.clickControl(visor.SCMDSalir);
    });
    auto f = abrir();
    f->clickControl(f->ScmdListar);
    // The counters and totals travel in the request as the form computed them, in the order
    // delivered, rejected, annulled and issued. They go without separators, so 5500 here is the
    // 5,500.00 printed in the report.
    EXPECT_EQ(
        pedido,
        "Exec LIST_USOCHEQUERA '1', '7', '123/4', '1001', '1050', 'Banco de Galicia', '50', '10', '40', "
        "'4000', '1000', '500', '5500', '2'");
    EXPECT_NE(texto.find("Utilización de Chequera"), std::string::npos) << texto;
    EXPECT_NE(texto.find("Disponibles: 50"), std::string::npos) << texto;
    EXPECT_NE(texto.find("Libres: 40"), std::string::npos) << texto;
    EXPECT_NE(texto.find("1.005"), std::string::npos) << texto;
    EXPECT_NE(texto.find("RECHAZADO"), std::string::npos) << texto;
    EXPECT_NE(texto.find("5,500.00"), std::string::npos) << texto;
    // The number with a letter must stay out of the printed list as well as out of the grid.
    EXPECT_EQ(texto.find("10B4"), std::string::npos) << texto;
}

}  // namespace
