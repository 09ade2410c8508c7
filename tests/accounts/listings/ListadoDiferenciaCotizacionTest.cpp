// The pending exchange-difference listing headless on both engines: its checks with their focus,
// the arguments it sends (UENs compared as numbers, "every UEN" always 1 to 99) and the pending
// difference of a sales instalment read back from the preview.
#include "accounts/listings/MFRMListadoDiferenciaCotizacionPendientes.h"
#include "tests/accounts/listings/Listados.h"

namespace {

using accounts::MFRMListadoDiferenciaCotizacionPendientes;
using db::Value;
using ui::MsgResult;

class ListadoDiferenciaCotizacion : public listadostest::Listados {
  protected:
    void SetUp() override {
        Listados::SetUp();
        if (IsSkipped()) return;
        escuchaDc_ = std::make_unique<listadostest::CatalogoEscucha>(
            std::vector<std::string>{"List_DiferenciaCotizacionPendiente"});
        s().Catalogo = &escuchaDc_->catalogo;
        s().GLO_UenProceso = 7;
        // The difference of voucher 1 of account 1/10 (a sales instalment), still without its note.
        admin->execute(
            "INSERT INTO IECTASCTESDC (DDC_TIPOENTIDAD, DDC_CODIGOUEN, DDC_CODIGOMAE, DDC_CODIGOCTACTE, "
            "DDC_TIPOCONCTACTE, DDC_CONCEPTOCTACTE, DDC_LETRACBANTE, DDC_PUNTOVENTACBANTE, DDC_NUMEROCBANTE, "
            "DDC_FECHACBANTE, DDC_CUOTA, DDC_NUMERODC, DDC_AFECTACION, DDC_IMPORTEFINAL) VALUES (1, 1, 10, "
            "100, "
            "'FC', 'FAC', 'A', 1, 1, ?, 1, 1, 'D', 12.34)",
            {Value(listadostest::dia(10, 2, 2024))});
    }
    void TearDown() override {
        if (f_) f_->unload();
        Listados::TearDown();
    }
    MFRMListadoDiferenciaCotizacionPendientes& abrirForm() {
        MFRMListadoDiferenciaCotizacionPendientes& f = abrir(f_);
        f.show();
        f.FPDTFechadesde.setText("01/02/2024");
        f.FPDTFechahasta.setText("29/02/2024");
        return f;
    }
    std::unique_ptr<listadostest::CatalogoEscucha> escuchaDc_;
    std::unique_ptr<MFRMListadoDiferenciaCotizacionPendientes> f_;
};
ORV_ON_BOTH_ENGINES(ListadoDiferenciaCotizacion);

TEST_P(ListadoDiferenciaCotizacion, ChecksTheDatesAndTheUensAsNumbers) {
    MFRMListadoDiferenciaCotizacionPendientes& f = abrirForm();
    f.FPLIUeninicial.setText("7");
    f.FPLIUenfinal.setText("12");
    host_.expectMessage("No hay datos para listar", MsgResult::OK);
    f.clickControl(f.SCMDAceptar);
    EXPECT_EQ(escuchaDc_->llamadas["List_DiferenciaCotizacionPendiente"],
              (std::vector<std::string>{"7", "12", "20240201", "20240229", "7", "1"}))
        << "7 to 12 is a range of numbers";

    f.FPLIUenfinal.setText("1");
    host_.expectMessage("La uen final no puede ser menor que la inicial", MsgResult::OK, "Atención");
    f.clickControl(f.SCMDAceptar);
    EXPECT_TRUE(f.FPLIUeninicial.hasFocus());

    f.FPDTFechahasta.setText("31/01/2024");
    host_.expectMessage("La fecha final no puede ser menor que la inicial", MsgResult::OK, "Atención");
    f.clickControl(f.SCMDAceptar);
    EXPECT_TRUE(f.FPDTFechadesde.hasFocus());
    EXPECT_EQ(escuchaDc_->cantidad, 1) << "nothing printed after a failed check";
}

TEST_P(ListadoDiferenciaCotizacion, EveryUenIsOneTo99AndThePendingDifferenceOfTheSideIsListed) {
    MFRMListadoDiferenciaCotizacionPendientes& f = abrirForm();
    f.FPLIUeninicial.setText("40");
    f.FPLIUenfinal.setText("3");
    f.SCHKTodasuen.setValue(true);
    EXPECT_FALSE(f.FPLIUeninicial.enabled());
    leerVistaPrevia();
    f.clickControl(f.SCMDAceptar);
    EXPECT_EQ(escuchaDc_->llamadas["List_DiferenciaCotizacionPendiente"],
              (std::vector<std::string>{"1", "99", "20240201", "20240229", "7", "1"}));
    EXPECT_NE(texto_.find("12.34"), std::string::npos) << texto_;
    EXPECT_NE(texto_.find("Agro Norte S.A."), std::string::npos) << texto_;

    // A sales difference is no purchase one: nothing to list.
    f.SOPTOperacionCompra.setValue(true);
    host_.expectMessage("No hay datos para listar", MsgResult::OK);
    f.clickControl(f.SCMDAceptar);
    EXPECT_EQ(escuchaDc_->llamadas["List_DiferenciaCotizacionPendiente"].back(), "2");
    EXPECT_TRUE(f.isVisible()) << "the form stays open for another print";
}

}  // namespace
