// The pending exchange-difference listing headless on both engines: its checks with their focus,
// the arguments it sends (UENs compared as numbers, "every UEN" always 1 to 99) and the pending
// difference of a sales instalment read back from the preview, and each side's differences up to
// the range's last day.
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
        diferencia(1, listadostest::dia(10, 2, 2024), "12.34");
    }
    // The difference of instalment 1 of voucher `numero` of account 1/10, dated `fecha`, still
    // without its note; its side is its instalment's.
    void diferencia(std::int32_t numero, const db::DateTime& fecha, const char* importe) {
        admin->execute(
            "INSERT INTO IECTASCTESDC (DDC_TIPOENTIDAD, DDC_CODIGOUEN, DDC_CODIGOMAE, DDC_CODIGOCTACTE, "
            "DDC_TIPOCONCTACTE, DDC_CONCEPTOCTACTE, DDC_LETRACBANTE, DDC_PUNTOVENTACBANTE, DDC_NUMEROCBANTE, "
            "DDC_FECHACBANTE, DDC_CUOTA, DDC_NUMERODC, DDC_AFECTACION, DDC_IMPORTEFINAL) VALUES (1, 1, 10, "
            "100, "
            "'FC', 'FAC', 'A', 1, ?, ?, 1, 1, 'D', ?)",
            {Value(numero), Value(fecha), Value(*db::Currency::parse(importe))});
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

// The range ends with its last day, and each side lists the differences of its own instalments: the
// debit ones for sales, the credit ones for purchases.
TEST_P(ListadoDiferenciaCotizacion, EachSideListsItsInstalmentsDifferencesUpToTheRangesLastDay) {
    mov(5, listadostest::dia(29, 2, 2024), "D", "100");
    diferencia(5, listadostest::dia(29, 2, 2024), "29.29");  // on the last day
    diferencia(2, listadostest::dia(1, 3, 2024), "22.22");   // the day after
    diferencia(3, listadostest::dia(15, 2, 2024), "33.33");  // voucher 3 is a credit instalment
    struct Caso {
        bool compra;
        std::vector<std::string> listadas, ausentes;
    };
    const Caso casos[] = {
        {false, {"12.34", "29.29"}, {"22.22", "33.33"}},
        {true, {"33.33"}, {"12.34", "29.29", "22.22"}},
    };
    MFRMListadoDiferenciaCotizacionPendientes& f = abrirForm();
    f.SCHKTodasuen.setValue(true);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.compra ? "purchases" : "sales");
        (c.compra ? f.SOPTOperacionCompra : f.SOPTOperacionVenta).setValue(true);
        texto_.clear();
        leerVistaPrevia();
        f.clickControl(f.SCMDAceptar);
        for (const std::string& i : c.listadas) EXPECT_NE(texto_.find(i), std::string::npos) << i << texto_;
        for (const std::string& i : c.ausentes) EXPECT_EQ(texto_.find(i), std::string::npos) << i << texto_;
    }
}

}  // namespace
