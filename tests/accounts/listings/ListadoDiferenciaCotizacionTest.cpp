// The pending exchange-difference listing headless on both engines: its checks with their focus,
// the arguments it sends (UENs compared as numbers, "every UEN" always 1 to 99) and the pending
// difference of a sales instalment read back from the preview, and each side's differences up to
// the range's last day.
#include "accounts/listings/MFRMListadoDiferenciaCotizacionPendientes.h"
#include "tests/accounts/listings/Listados.h"
#include "tests/support/Aperturas.h"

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

// The form as a user meets it: its words and rows, "Venta" and the UEN fields open for typing, "every
// UEN" filling and locking them, Enter moving on, one day and one UEN a selection that prints, and
// "Salir" hiding the form.
TEST_P(ListadoDiferenciaCotizacion, TheFormOpensWithItsWordsAndTheUenFieldsOpen) {
    using F = MFRMListadoDiferenciaCotizacionPendientes;
    f_ = std::make_unique<F>(s());
    F& f = *f_;
    f.Salida.Reportes = reportes_.get();
    f.load();
    EXPECT_TRUE(f.AsignarPropiedad("PrimeraActivacion", Value(true)));
    EXPECT_TRUE(f.AsignarPropiedad("PrimeraActivacion", Value()));
    EXPECT_FALSE(f.PrimeraActivacion) << "no value is no first activation";
    EXPECT_TRUE(f.AsignarPropiedad("PrimeraActivacion", Value(true)));
    EXPECT_FALSE(f.AsignarPropiedad("Listado", Value(true)));
    f.SCHKTodasuen.setValue(true);
    f.show();
    const std::pair<std::string, const char*> textos[] = {
        {f.caption(), "Diferencias de Cotización Pendientes de Generar"},
        {f.SFRMFecha.caption(), "Período"},
        {f.MLBLFechadesde.caption(), "Desde"},
        {f.MLBLFechahasta.caption(), "Hasta"},
        {f.SFRMOperacion.caption(), "Operación:"},
        {f.SOPTOperacionVenta.caption(), "Venta"},
        {f.SOPTOperacionCompra.caption(), "Compra"},
        {f.SFRMUen.caption(), "UENs  (Todos       ) "},
        {f.SCHKTodasuen.caption(), ""},
        {f.MLBLUeninicial.caption(), "Inicial"},
        {f.MLBLUenfinal.caption(), "Final"},
        {f.SCMDAyudaueninicial.caption(), "..."},
        {f.SCMDAyudauenfinal.caption(), "..."},
        {f.SCMDAceptar.caption(), "&Imprimir"},
        {f.SCMDSalir.caption(), "&Salir"},
        {f.FPLIUeninicial.minValue() + " " + f.FPLIUeninicial.maxValue(), "0 99"},
        {f.FPLIUenfinal.minValue() + " " + f.FPLIUenfinal.maxValue(), "0 99"},
    };
    for (const auto& [visto, texto] : textos) EXPECT_EQ(visto, texto);
    EXPECT_EQ(f.startPosition(), ui::Form::StartPosition::CenterScreen);
    for (const auto& fila : {std::vector<const ui::Control*>{&f.MLBLFechadesde, &f.FPDTFechadesde,
                                                             &f.MLBLFechahasta, &f.FPDTFechahasta},
                             std::vector<const ui::Control*>{&f.SOPTOperacionVenta, &f.SOPTOperacionCompra},
                             std::vector<const ui::Control*>{&f.MLBLUeninicial, &f.FPLIUeninicial,
                                                             &f.SCMDAyudaueninicial, &f.FTXTUeninicial},
                             std::vector<const ui::Control*>{&f.MLBLUenfinal, &f.FPLIUenfinal,
                                                             &f.SCMDAyudauenfinal, &f.FTXTUenfinal},
                             std::vector<const ui::Control*>{&f.SCMDAceptar, &f.SCMDSalir}})
        for (const ui::Control* c : fila) EXPECT_EQ(c->layoutRow(), fila.front()->layoutRow()) << c->name();
    EXPECT_NE(f.SCHKTodasuen.layoutRow(), f.MLBLUeninicial.layoutRow());
    EXPECT_NE(f.MLBLUeninicial.layoutRow(), f.MLBLUenfinal.layoutRow());
    for (const ui::TextBox* t : {&f.FTXTUeninicial, &f.FTXTUenfinal}) {
        EXPECT_TRUE(t->readOnly()) << t->name();
        EXPECT_FALSE(t->tabStop()) << t->name();
        EXPECT_EQ(t->widthChars(), 30) << t->name();
    }
    // Leaving for these goes without a UEN check.
    for (const ui::Button* b : {&f.SCMDAyudaueninicial, &f.SCMDAyudauenfinal, &f.SCMDSalir})
        EXPECT_FALSE(b->causesValidation()) << b->name();

    EXPECT_TRUE(f.SOPTOperacionVenta.value());
    EXPECT_FALSE(f.SCHKTodasuen.value()) << "the opening leaves every UEN unchecked";
    for (const ui::Control* c : std::initializer_list<const ui::Control*>{
             &f.FPLIUeninicial, &f.FPLIUenfinal, &f.SCMDAyudaueninicial, &f.SCMDAyudauenfinal})
        EXPECT_TRUE(c->enabled()) << c->name();
    f.SCHKTodasuen.setValue(true);
    EXPECT_EQ(f.FPLIUeninicial.text(), "1");
    EXPECT_EQ(f.FPLIUenfinal.text(), "99");
    for (const ui::Control* c : std::initializer_list<const ui::Control*>{
             &f.FPLIUeninicial, &f.FPLIUenfinal, &f.SCMDAyudaueninicial, &f.SCMDAyudauenfinal})
        EXPECT_FALSE(c->enabled()) << c->name();
    // Coming back to the form starts nothing afresh.
    std::unique_ptr<F> otra = std::make_unique<F>(s());
    otra->load();
    otra->show();
    host_.activateForm(f);
    EXPECT_TRUE(f.SCHKTodasuen.value());
    otra->unload();
    f.SCHKTodasuen.setValue(false);
    EXPECT_TRUE(f.SCMDAyudauenfinal.enabled());

    // Enter moves on as Tab does.
    f.requestFocus(f.FPDTFechadesde);
    f.pressKey(ui::keys::Return);
    EXPECT_TRUE(f.FPDTFechahasta.hasFocus());

    f.FPDTFechadesde.setText("10/02/2024");
    f.FPDTFechahasta.setText("10/02/2024");
    f.requestFocus(f.FPLIUeninicial);
    f.FPLIUeninicial.setText("1");
    f.requestFocus(f.FPLIUenfinal);
    f.FPLIUenfinal.setText("1");
    f.requestFocus(f.SCMDAceptar);
    // The listing has no report parameters: none left by an earlier report goes with it.
    reports::AgregarParametroReporte(reportes_->GLO_ParametrosReporte, 1, "1", Value("PESOS"));
    leerVistaPrevia();
    f.clickControl(f.SCMDAceptar);
    EXPECT_TRUE(parametros_.empty());
    EXPECT_EQ(escuchaDc_->llamadas["List_DiferenciaCotizacionPendiente"],
              (std::vector<std::string>{"1", "1", "20240210", "20240210", "7", "1"}));
    EXPECT_NE(texto_.find("12.34"), std::string::npos) << "one day, one UEN" << texto_;
    EXPECT_EQ(f.FTXTUeninicial.text(), "CASA CENTRAL");

    f.clickControl(f.SCMDSalir);
    EXPECT_FALSE(f.isVisible());
}

// Leaving a UEN field names its UEN, or, for a UEN that does not exist, opens the UEN lookup (in
// selection mode) whose choice fills number and name; closed without a choice it leaves the field as
// typed. Leaving for "Salir", a lookup button or "every UEN" checks nothing, and a lookup button opens
// the lookup itself.
TEST_P(ListadoDiferenciaCotizacion, LeavingAUenFieldNamesItOrOpensTheLookup) {
    int abiertas = 0;
    std::int16_t eleccion = 12;
    std::string modo;
    prueba::AperturaSustituta grilla("MFRMGrillaUen", [&](forms::Apertura& a) {
        ++abiertas;
        modo = a.sesion.GLO_Modo;
        if (eleccion == 0) return;
        a.sesion.GLO_UenElegida = eleccion;
        a.sesion.GLO_NombreElegido = "SUCURSAL DOCE";
    });
    MFRMListadoDiferenciaCotizacionPendientes& f = abrirForm();
    struct Caso {
        const char* nombre;
        ui::IntegerBox* uen;
        ui::TextBox* texto;
        const char* escrito;
        std::int16_t eleccion;
        ui::Control* destino;
        const char* numero;
        const char* nombreUen;
        int abiertas;
    };
    const Caso casos[] = {
        {"a UEN that exists", &f.FPLIUeninicial, &f.FTXTUeninicial, "7", 12, &f.SCMDAceptar, "7",
         "PLANTA SIETE", 0},
        {"the final UEN", &f.FPLIUenfinal, &f.FTXTUenfinal, "12", 12, &f.SCMDAceptar, "12", "SUCURSAL DOCE",
         0},
        {"a UEN that does not exist", &f.FPLIUeninicial, &f.FTXTUeninicial, "5", 12, &f.SCMDAceptar, "12",
         "SUCURSAL DOCE", 1},
        {"the lookup closed without a choice", &f.FPLIUenfinal, &f.FTXTUenfinal, "6", 0, &f.SCMDAceptar, "6",
         "SUCURSAL DOCE", 1},
        {"leaving for Salir", &f.FPLIUeninicial, &f.FTXTUeninicial, "1", 12, &f.SCMDSalir, "1",
         "SUCURSAL DOCE", 0},
        {"leaving for the initial lookup button", &f.FPLIUenfinal, &f.FTXTUenfinal, "1", 12,
         &f.SCMDAyudaueninicial, "1", "SUCURSAL DOCE", 0},
        {"leaving for the final lookup button", &f.FPLIUeninicial, &f.FTXTUeninicial, "7", 12,
         &f.SCMDAyudauenfinal, "7", "SUCURSAL DOCE", 0},
        {"leaving for every UEN", &f.FPLIUenfinal, &f.FTXTUenfinal, "7", 12, &f.SCHKTodasuen, "7",
         "SUCURSAL DOCE", 0},
        {"an empty field", &f.FPLIUeninicial, &f.FTXTUeninicial, "", 7, &f.SCMDAceptar, "7", "SUCURSAL DOCE",
         1},
        {"a number past any UEN", &f.FPLIUenfinal, &f.FTXTUenfinal, "99999999999", 7, &f.SCMDAceptar, "7",
         "SUCURSAL DOCE", 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        abiertas = 0;
        modo.clear();
        eleccion = c.eleccion;
        s().GLO_Modo = "C";
        f.requestFocus(*c.uen);
        c.uen->setText(c.escrito);
        f.requestFocus(*c.destino);
        EXPECT_EQ(c.uen->text(), c.numero);
        EXPECT_EQ(c.texto->text(), c.nombreUen);
        EXPECT_EQ(abiertas, c.abiertas);
        if (c.abiertas) {
            EXPECT_EQ(modo, "S");
        }
    }
    abiertas = 0;
    eleccion = 7;
    f.FPLIUenfinal.setText("3");
    f.clickControl(f.SCMDAyudauenfinal);
    EXPECT_EQ(abiertas, 1);
    EXPECT_EQ(f.FPLIUenfinal.text(), "7");
    EXPECT_EQ(f.FTXTUenfinal.text(), "SUCURSAL DOCE") << "the lookup's name";
    f.clickControl(f.SCMDAyudaueninicial);
    EXPECT_EQ(f.FPLIUeninicial.text(), "7");
    EXPECT_EQ(f.FTXTUeninicial.text(), "SUCURSAL DOCE");
}

}  // namespace
