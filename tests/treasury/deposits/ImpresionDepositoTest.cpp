// Printing a bank deposit's slip: after a save as "Imprime :" says (two copies on the printer, one in the
// preview, none), the slip's PDF, the print button's "No Imprime" that still removes the staged copy, and
// the copy of a foreign deposit and of a value without dates. On both engines.
#include "platform/db/Catalogue.h"
#include "reports/MFRMCrystalReportViewer.h"
#include "tests/support/CatalogoConFalla.h"
#include "tests/support/ImpresoraPrueba.h"
#include "tests/support/Scratch.h"
#include "tests/treasury/deposits/Grabaciones.h"

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace {

using namespace depositostest;
namespace fs = std::filesystem;

class ImpresionDepositos : public GrabacionDepositos {
  protected:
    void SetUp() override {
        GrabacionDepositos::SetUp();
        if (IsSkipped()) return;
        impresora_ = std::make_unique<prueba::ImpresoraPrueba>(s(), "deposito-impresion");
        // The print program also writes down what it was asked.
        pedidos_ = impresora_->carpeta / "pedidos.txt";
        prueba::writeScript(impresora_->carpeta / "lp",
                            "printf '%s\\n' \"$*\" >> '" + pedidos_.string() +
                                "'\nfor a; do f=\"$a\"; done\ncp \"$f\" \"$(mktemp -p '" +
                                impresora_->trabajos.string() + "' --suffix=.pdf)\"\n");
    }
    // A new deposit of the first `cuantas` rows saved with the print choice `copias`.
    void grabar(long copias, const char* boleta = "0001", std::size_t cuantas = 3) {
        abrir(1, [&](IEMFRMDepositosBan& f) {
            f.Reportes = &impresora_->reportes;
            llenar(f, boleta, cuantas);
            f.McboImprime.setListIndex(f.McboImprime.findItemData(copias));
            EXPECT_EQ(f.GrabarForm(), documents::ResultadoGrabacion::Grabado);
            f.clickControl(f.ScmdSalir);
        });
    }
    std::string pedidos() const {
        std::ifstream in(pedidos_);
        std::stringstream t;
        t << in.rdbuf();
        return t.str();
    }
    int copiaDe(std::int32_t caratula) {
        return contar("SELECT COUNT(*) FROM LST_CARATULAS WHERE CAR_CARATULA = ?", {Value(caratula)}) +
               contar("SELECT COUNT(*) FROM LST_CARATULASVAL WHERE VAL_CARATULA = ?", {Value(caratula)});
    }
    db::RecordSet listado(std::int32_t caratula) {
        return db::Catalogue::global()
            .call(*admin, "List_Caratula", {Value(std::int16_t{1}), Value(caratula)})
            .firstResult();
    }

    std::unique_ptr<prueba::ImpresoraPrueba> impresora_;
    fs::path pedidos_;
};

// Two copies go to the printer in one job; one copy opens the preview; "No Imprime" prints nothing and
// stages nothing. The slip shows its title, bank, account, slip and values.
TEST_P(ImpresionDepositos, TheSlipAfterASave) {
    grabar(2);
    EXPECT_TRUE(host().messages().empty());
    ASSERT_EQ(impresora_->impresos().size(), 1u);
    EXPECT_NE(pedidos().find("-n 2"), std::string::npos) << pedidos();
    const std::string pdf = prueba::pdfText(impresora_->impresos().front());
    for (const char* t : {"BOLETA DE DEPOSITO", "Carátula: 1-1234", "Banco: 11 Banco Galicia", "Cuenta: CC-2",
                          "Boleta: 1", "Efectivo", "Cheque", "1,000.00", "1,650.00"})
        EXPECT_NE(pdf.find(t), std::string::npos) << t << "\n" << pdf;
    EXPECT_EQ(copiaDe(1234), 4);

    impresora_->vaciar();
    bool visto = false;
    host().onModal("MFRMCrystalReportViewer", [&](ui::Form& v) {
        visto = true;
        v.clickControl(dynamic_cast<reports::MFRMCrystalReportViewer&>(v).SCMDSalir);
    });
    grabar(1, "0002", 1);
    EXPECT_TRUE(visto);
    EXPECT_TRUE(impresora_->impresos().empty());
    EXPECT_EQ(copiaDe(1235), 2);

    grabar(0, "0003", 1);
    EXPECT_EQ(copiaDe(1236), 0);
    EXPECT_TRUE(impresora_->impresos().empty());
    EXPECT_TRUE(host().messages().empty());
}

// The print button of a stored deposit: "No Imprime" still removes the staged copy.
TEST_P(ImpresionDepositos, NoImprimeRemovesTheStagedCopy) {
    grabar(2);
    ASSERT_EQ(copiaDe(1234), 4);
    abrir(
        4,
        [&](IEMFRMDepositosBan& f) {
            f.Reportes = &impresora_->reportes;
            f.McboImprime.setListIndex(f.McboImprime.findItemData(0));
            f.clickControl(f.ScmdListar);
            EXPECT_TRUE(f.ScmdListar.enabled());
            f.clickControl(f.ScmdSalir);
        },
        1234);
    EXPECT_EQ(copiaDe(1234), 0);
    EXPECT_EQ(impresora_->impresos().size(), 1u);
    EXPECT_TRUE(host().messages().empty());
}

// A dollar deposit at 350: the copy's total in its currency is the pesos total divided by the rate; a
// value without dates is copied with empty dates (the empty date is 19000101).
TEST_P(ImpresionDepositos, AForeignDepositAndAValueWithoutDates) {
    admin->execute(
        "UPDATE IECARATULAS SET CAR_MONEDA = 2, CAR_CAMBIO = 350, CAR_CODIGOCTACTE = 'USD-1' WHERE "
        "CAR_CARATULA = 40");
    valor(1, 2, "35000",
          {{"VAL_NUMERODOC", "00000101"},
           {"VAL_EMISOR", "7"},
           {"VAL_CODIGOMONEDA", std::int16_t{2}},
           {"VAL_TOTALMONEDA", tesoreriatest::pesos("100")}});
    abrir(4, [&](IEMFRMDepositosBan& f) {
        f.Reportes = &impresora_->reportes;
        f.McboImprime.setListIndex(f.McboImprime.findItemData(2));
        f.clickControl(f.ScmdListar);
        f.clickControl(f.ScmdSalir);
    });
    EXPECT_TRUE(host().messages().empty());
    db::RecordSet l = listado(40);
    ASSERT_FALSE(l.eof());
    EXPECT_EQ(l["CAR_TOTALMONEDA"].toCurrency(), tesoreriatest::pesos("100"));
    EXPECT_EQ(l["CAR_TOTALLOCAL"].toCurrency(), tesoreriatest::pesos("35000"));
    EXPECT_EQ(l["CAR_MONEDA"].toInt32(), 2);
    EXPECT_EQ(l["CAR_TITULO"].toText(), "BOLETA DE DEPOSITO");
    EXPECT_EQ(l["LIN_CLASE"].toText(), "V");
    EXPECT_EQ(l["LIN_FECHA"].isNull() ? std::string() : l["LIN_FECHA"].toText(), "");
    EXPECT_EQ(impresora_->impresos().size(), 1u);
}

// A deposit whose print stopped after its save had committed (its listing copy never written: the
// copy is not part of the save) still prints, and prints again, with its whole listing: every print of
// a stored deposit writes its copy anew before the report reads it.
TEST_P(ImpresionDepositos, ADepositStoredWithoutItsCopyPrintsAndReprintsWithItsListing) {
    {
        prueba::CatalogoConFalla sinCopia("Alta_Lst_Caratulas", 547);
        const db::Catalogue* propio = s().Catalogo;
        s().Catalogo = sinCopia.get();
        host().answer(ui::MsgResult::OK);  // the print's error
        grabar(2);
        s().Catalogo = propio;
    }
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IECARATULAS WHERE CAR_CARATULA = 1234"), 1);
    EXPECT_EQ(copiaDe(1234), 0);
    EXPECT_TRUE(impresora_->impresos().empty());
    for (int vez = 1; vez <= 2; ++vez) {
        SCOPED_TRACE(vez);
        abrir(
            4,
            [&](IEMFRMDepositosBan& f) {
                f.Reportes = &impresora_->reportes;
                f.McboImprime.setListIndex(f.McboImprime.findItemData(2));
                f.clickControl(f.ScmdListar);
                f.clickControl(f.ScmdSalir);
            },
            1234);
        ASSERT_EQ(impresora_->impresos().size(), static_cast<std::size_t>(vez));
        const std::string pdf = prueba::pdfText(impresora_->impresos().back());
        for (const char* t : {"BOLETA DE DEPOSITO", "Carátula: 1-1234", "Banco: 11 Banco Galicia", "Efectivo",
                              "Cheque", "1,000.00", "1,650.00"})
            EXPECT_NE(pdf.find(t), std::string::npos) << t << "\n" << pdf;
        EXPECT_EQ(copiaDe(1234), 4);
    }
}

ORV_ON_BOTH_ENGINES(ImpresionDepositos);

}  // namespace
