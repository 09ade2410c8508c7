// The cash dialog on the value-dialog frame, opened by name as a values grid opens it: loading by the
// line and the document's currency, the rate rule, the field checks, the amount in pesos, the save
// rules, the duplicate-line check, and the values grid's side (only changed cells written back).
#include "forms/Aperturas.h"
#include "forms/DefinicionTabla.h"
#include "forms/Libreria.h"
#include "tests/support/Aperturas.h"
#include "tests/treasury/Tesoreria.h"
#include "tests/treasury/value_lines/DialogosValor.h"
#include "treasury/library/LineaValor.h"
#include "treasury/library/Registro.h"
#include "treasury/library/value_lines/LineaValorGrilla.h"
#include "treasury/library/value_lines/MFRMValorEfectivo.h"

#include <functional>
#include <memory>
#include <string>

namespace {

using db::Value;
using tesoreriatest::pesos;
using treasury::MFRMValorEfectivo;

const char* const kObligatorioTotal = "\r\nEl dato TOTAL MONEDA es obligatorio.";
const char* const kObligatorioCambio = "\r\nEl dato CAMBIO es obligatorio.";

// A document with a values grid in the common layout: the caller the dialog serves.
class DocumentoPrueba : public valorestest::DocumentoValores {
  public:
    using DocumentoValores::DocumentoValores;

    // A cash line (or another class) in the row: class, observation, currency, amount, rate, pesos.
    void fila(int f, const char* clase, const char* moneda, const char* total = "100",
              const char* cambio = "1", const char* totalPesos = "100", const char* observacion = "caja") {
        SsprValores.setText(f, 1, clase);
        SsprValores.setText(f, 4, "Efectivo");
        SsprValores.setText(f, 18, observacion);
        SsprValores.setText(f, 21, moneda);
        SsprValores.setText(f, 22, total);
        SsprValores.setText(f, 23, cambio);
        SsprValores.setText(f, 24, "detalle");
        SsprValores.setText(f, 25, totalPesos);
    }
};

class ValorEfectivo : public valorestest::BaseDialogoValor<DocumentoPrueba> {
  protected:
    void SetUp() override {
        BaseDialogoValor::SetUp();
        if (IsSkipped()) return;
        linea(1, 1, "0", "0", "0");
    }

    // The session's line as a values grid leaves it: a cash line of that currency and amounts.
    void linea(std::int16_t moneda, std::uint8_t direccion, const char* total, const char* cambio,
               const char* totalPesos) {
        data::LineaValor& l = s().LineaValor;
        treasury::LimpiarRegistroValor(l);
        l.VAL_VALORINGEGR = direccion;
        l.VAL_CLASEVALOR = 1;
        l.VAL_CODIGOMONEDA = moneda;
        l.VAL_TOTALMONEDA = pesos(total);
        l.VAL_CAMBIOMONEDA = pesos(cambio);
        l.VAL_TOTAL = pesos(totalPesos);
    }

    // Opens the dialog by name from the document, in the document's currency and rate.
    void abrir(std::uint8_t accion, std::int16_t monedaDocumento, const char* cambioDocumento,
               const std::function<void(MFRMValorEfectivo&)>& usuario,
               std::vector<forms::PropiedadApertura> otras = {}) {
        host().onModal("MFRMValorEfectivo",
                       [&](ui::Form& f) { usuario(dynamic_cast<MFRMValorEfectivo&>(f)); });
        forms::Apertura a{s(), "MFRMValorEfectivo"};
        a.llamador = documento_.get();
        a.propiedades = {{"Action", Value::byte(accion)},
                         {"primeractivacion", Value(true)},
                         {"FI_Fila", Value(std::int32_t{2})},
                         {"FI_CodigoMoneda", Value(monedaDocumento)},
                         {"FI_Cambio", Value(pesos(cambioDocumento))},
                         {"FI_MonedaFija", Value(std::int16_t{0})}};
        a.propiedades.insert(a.propiedades.end(), otras.begin(), otras.end());
        ASSERT_TRUE(forms::AbrirFormulario(a));
        EXPECT_EQ(host().pendingAnswers(), 0u);
    }
};

TEST_P(ValorEfectivo, ANewLineInAPesoDocumentIsPesosAtRateOneLocked) {
    abrir(2, 1, "1", [](MFRMValorEfectivo& d) {
        EXPECT_EQ(d.caption(), "Ingreso de Efectivo");
        EXPECT_EQ(d.FintMoneda.value(), "1");
        EXPECT_EQ(d.FtxtMoneda.text(), "Pesos");
        EXPECT_EQ(d.FdblCambio.text(), "1.0000");
        EXPECT_FALSE(d.FdblCambio.enabled());
        EXPECT_EQ(d.FdblTotalMoneda.text(), "0.00");
        EXPECT_EQ(d.FdbltotalPesos.text(), "0.00");
        EXPECT_EQ(d.activeControl(), &d.FintMoneda);
        d.clickControl(d.ScmdSalir);
    });
}

// A line without a stored rate takes the document's for the document's currency, else 1; a stored
// rate stays; a fixed currency replaces the line's and is locked.
TEST_P(ValorEfectivo, TheRateOnLoadingAndTheFixedCurrency) {
    struct Caso {
        const char* nombre;
        std::int16_t monedaDocumento;
        const char* cambioLinea;
        std::int16_t monedaFija;
        const char* moneda;
        const char* cambio;
        bool monedaHabilitada;
    };
    const Caso casos[] = {
        {"dollar line, dollar document", 2, "0", 0, "2", "1072.5000", true},
        {"dollar line, peso document", 1, "0", 0, "2", "1.0000", true},
        {"dollar line with its rate", 2, "1050", 0, "2", "1050.0000", true},
        {"currency fixed to the euro", 2, "0", 3, "3", "1.0000", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        linea(2, 2, "10", c.cambioLinea, "0");
        abrir(2, c.monedaDocumento, "1072.5",
              [&](MFRMValorEfectivo& d) {
                  EXPECT_EQ(d.caption(), "Egreso de Efectivo");
                  EXPECT_EQ(d.FintMoneda.value(), c.moneda);
                  EXPECT_EQ(d.FdblCambio.text(), c.cambio);
                  EXPECT_TRUE(d.FdblCambio.enabled());
                  EXPECT_EQ(d.FintMoneda.enabled(), c.monedaHabilitada);
                  EXPECT_EQ(d.ScmdAyuMoneda.enabled(), c.monedaHabilitada);
                  EXPECT_EQ(d.activeControl(), c.monedaHabilitada ? static_cast<ui::Control*>(&d.FintMoneda)
                                                                  : &d.FdblTotalMoneda);
                  d.clickControl(d.ScmdSalir);
              },
              {{"FI_MonedaFija", Value(c.monedaFija)}});
    }
}

// The same code typed again changes nothing; another one sets the rate by the rule and the pesos.
TEST_P(ValorEfectivo, RetypingTheCurrency) {
    linea(2, 1, "10", "1050", "10500");
    abrir(2, 2, "1072.5", [&](MFRMValorEfectivo& d) {
        tipear(d, d.FintMoneda, "2");
        EXPECT_EQ(d.FdblCambio.text(), "1050.0000");
        EXPECT_EQ(d.FdbltotalPesos.text(), "10500.00");
        tipear(d, d.FintMoneda, "1");
        EXPECT_EQ(d.FtxtMoneda.text(), "Pesos");
        EXPECT_EQ(d.FdblCambio.text(), "1.0000");
        EXPECT_FALSE(d.FdblCambio.enabled());
        EXPECT_EQ(d.FdbltotalPesos.text(), "10.00");
        tipear(d, d.FintMoneda, "2");
        EXPECT_EQ(d.FdblCambio.text(), "1072.5000") << "the document's rate";
        EXPECT_TRUE(d.FdblCambio.enabled());
        EXPECT_EQ(d.FdbltotalPesos.text(), "10725.00");
        tipear(d, d.FintMoneda, "3");
        EXPECT_EQ(d.FtxtMoneda.text(), "Euros");
        EXPECT_EQ(d.FdblCambio.text(), "1.0000") << "not the document's currency";
        d.clickControl(d.ScmdSalir);
    });
}

// The lookup of the currencies in use: the one chosen goes through the same check and rule, and the
// focus moves on to the amount.
TEST_P(ValorEfectivo, TheCurrencyLookup) {
    db::Value tipoUso;
    prueba::AperturaSustituta ayuda("MFRMAyuMonedas", [&](forms::Apertura& a) {
        tipoUso = a.propiedad("TipoUso");
        a.resultado["selfila"] = Value(std::int32_t{1});
        a.resultado["MON_CODIGO"] = Value(std::int16_t{2});
    });
    abrir(2, 2, "1072.5", [&](MFRMValorEfectivo& d) {
        d.clickControl(d.ScmdAyuMoneda);
        EXPECT_EQ(tipoUso.toInt32(), 2);
        EXPECT_EQ(d.FintMoneda.value(), "2");
        EXPECT_EQ(d.FtxtMoneda.text(), "Dólares");
        EXPECT_EQ(d.FdblCambio.text(), "1072.5000");
        EXPECT_EQ(d.activeControl(), &d.FdblTotalMoneda);
        d.clickControl(d.ScmdSalir);
    });
}

// Each check refuses with its message, keeps the focus on the field and writes nothing.
TEST_P(ValorEfectivo, FieldChecks) {
    using Campo = ui::Edit& (*)(MFRMValorEfectivo&);
    const Campo total = [](MFRMValorEfectivo& d) -> ui::Edit& { return d.FdblTotalMoneda; };
    const Campo cambio = [](MFRMValorEfectivo& d) -> ui::Edit& { return d.FdblCambio; };
    const Campo moneda = [](MFRMValorEfectivo& d) -> ui::Edit& { return d.FintMoneda; };
    struct Caso {
        Campo campo;
        const char* valor;
        std::string mensaje;
    };
    const Caso casos[] = {
        {total, "0", kObligatorioTotal},      {total, "-1", kObligatorioTotal},
        {cambio, "0", kObligatorioCambio},    {moneda, "", "\r\nEl dato CODIGO DE MONEDA es obligatorio."},
        {moneda, "4", "Moneda no Permitida"}, {moneda, "99", "Moneda Inexistente"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensaje + " for " + c.valor);
        linea(2, 1, "10", "1050", "10500");
        const data::LineaValor antes = s().LineaValor;
        abrir(2, 2, "1072.5", [&](MFRMValorEfectivo& d) {
            ui::Edit& campo = c.campo(d);
            validacion(c.mensaje);
            tipear(d, campo, c.valor);
            EXPECT_EQ(d.activeControl(), &campo);
            EXPECT_EQ(d.FdbltotalPesos.text(), "10500.00") << "nothing recomputed";
            d.clickControl(d.ScmdSalir);
        });
        EXPECT_FALSE(treasury::DifiereRegistroValor(antes, s().LineaValor));
    }
}

// A check that cannot read refuses: the error box, the focus on the field, nothing saved.
TEST_P(ValorEfectivo, ACheckThatCannotReadRefuses) {
    linea(2, 1, "10", "1050", "10500");
    const data::LineaValor antes = s().LineaValor;
    abrir(2, 2, "1072.5", [&](MFRMValorEfectivo& d) {
        d.ScmdGrabar.setFocus();
        admin->execute("ALTER TABLE IEMONEDAS RENAME TO IEMONEDAS_FUERA");
        host().expectMessage("Numero: ", ui::MsgResult::OK, "Mensaje de Error");
        d.ScmdGrabar_Click();
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(d.activeControl(), &d.FintMoneda);
        host().expectMessage("Numero: ", ui::MsgResult::OK, "Mensaje de Error");
        tipear(d, d.FintMoneda, "3");
        EXPECT_EQ(d.activeControl(), &d.FintMoneda);
        d.clickControl(d.ScmdSalir);
    });
    EXPECT_FALSE(treasury::DifiereRegistroValor(antes, s().LineaValor));
}

// The amount in pesos is the product of the four-decimal values kept to four decimals half to even;
// the field and the line take it to two decimals as a formatted value reads back (half away from 0).
TEST_P(ValorEfectivo, TheAmountInPesos) {
    struct Caso {
        const char* total;
        const char* cambio;
        const char* pesos;
    };
    const Caso casos[] = {
        {"123.45", "3.3333", "411.50"},  // 411.495885 -> 411.4959
        {"0.05", "0.5", "0.03"},         // 0.025: half away from zero, not to the even 0.02
        {"0.05", "0.499", "0.03"},       // 0.02495 -> 0.0250 first, then 0.03 (not 0.02)
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.total) + " x " + c.cambio);
        linea(2, 1, "0", "0", "0");
        abrir(2, 2, "1", [&](MFRMValorEfectivo& d) {
            tipear(d, d.FdblTotalMoneda, c.total);
            tipear(d, d.FdblCambio, c.cambio);
            EXPECT_EQ(d.FdbltotalPesos.text(), c.pesos);
            d.clickControl(d.ScmdGrabar);
            EXPECT_FALSE(d.isVisible());
        });
        const data::LineaValor& l = s().LineaValor;
        EXPECT_EQ(l.VAL_TOTALMONEDA, pesos(c.total));
        EXPECT_EQ(l.VAL_CAMBIOMONEDA, pesos(c.cambio));
        EXPECT_EQ(l.VAL_TOTAL, pesos(c.pesos));
        EXPECT_EQ(l.VAL_CODIGOMONEDA, 2);
    }
}

// Only a click the button itself receives saves; a refused permission keeps the dialog and its
// values; Salir after edits leaves the line as it was.
TEST_P(ValorEfectivo, GrabarSavesOnlyFromItsOwnButton) {
    linea(2, 1, "10", "1050", "10500");
    const data::LineaValor antes = s().LineaValor;
    abrir(2, 2, "1072.5", [&](MFRMValorEfectivo& d) {
        d.FdblTotalMoneda.setFocus();
        d.FdblTotalMoneda.setValue("0");
        validacion(kObligatorioTotal);
        d.clickControl(d.ScmdGrabar);
        EXPECT_EQ(d.activeControl(), &d.FdblTotalMoneda) << "the field's check kept the focus";
        // The click that arrives anyway, with the focus on the field: nothing, not even a message.
        d.FdblTotalMoneda.setValue("20");
        d.ScmdGrabar_Click();
        EXPECT_TRUE(d.isVisible());
        d.clickControl(d.ScmdSalir);
    });
    EXPECT_FALSE(treasury::DifiereRegistroValor(antes, s().LineaValor)) << "Salir after edits";

    admin->execute(
        "INSERT INTO SEG_TRANSACCIONES (TNS_NOMBRESUBSISTEMA, TNS_NOMBREFORMULARIO, TNS_NOMBREOBJETO, "
        "TNS_INDEXOBJETO, TNS_DESCRIPCION, TNS_NIVELVISIBLE, TNS_NIVELENABLED, TNS_NIVELCONTRASENIA) VALUES "
        "('Orvanel', 'MFRMValorEfectivo', 'SCMDGrabar', 0, 'x', 0, 9, 0)");
    abrir(2, 2, "1072.5", [&](MFRMValorEfectivo& d) {
        tipear(d, d.FdblTotalMoneda, "20");
        host().expectMessage("NO AUTORIZADO", ui::MsgResult::OK);
        d.clickControl(d.ScmdGrabar);
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(d.FdblTotalMoneda.text(), "20.00");
        EXPECT_EQ(d.FdbltotalPesos.text(), "21000.00");
        d.clickControl(d.ScmdSalir);
    });
    EXPECT_FALSE(treasury::DifiereRegistroValor(antes, s().LineaValor)) << "refused permission";
}

TEST_P(ValorEfectivo, ViewModeDisablesEveryInputAndRestsOnSalir) {
    linea(2, 1, "10", "1050", "10500");
    const data::LineaValor antes = s().LineaValor;
    abrir(4, 2, "1072.5", [&](MFRMValorEfectivo& d) {
        EXPECT_FALSE(d.ScmdGrabar.visible());
        for (ui::Control* c : std::initializer_list<ui::Control*>{
                 &d.FintMoneda, &d.ScmdAyuMoneda, &d.FdblTotalMoneda, &d.FdblCambio, &d.FtxtObservacion})
            EXPECT_FALSE(c->enabled()) << c->name();
        EXPECT_EQ(d.activeControl(), &d.ScmdSalir);
        EXPECT_EQ(d.FdbltotalPesos.text(), "10500.00");
        d.clickControl(d.ScmdSalir);
    });
    EXPECT_FALSE(treasury::DifiereRegistroValor(antes, s().LineaValor));
}

// With the values grid passed, a second cash line of the currency on another row is refused; the row
// being edited is not compared; without a grid nothing is.
TEST_P(ValorEfectivo, ASecondCashLineOfTheCurrency) {
    documento_->fila(1, "1", "2");
    documento_->fila(3, "2", "3");  // a cheque in euros
    struct Caso {
        const char* nombre;
        std::int32_t fila;
        bool grilla;
        const char* moneda;
        bool rechazada;
    };
    const Caso casos[] = {
        {"dollars again on row 2", 2, true, "2", true},
        {"row 1 is the one edited", 1, true, "2", false},
        {"a cheque in euros is not cash", 2, true, "3", false},
        {"no grid passed", 2, false, "2", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        linea(1, 1, "0", "0", "0");
        std::vector<forms::PropiedadApertura> otras{{"FI_Fila", Value(c.fila)}};
        if (c.grilla) otras.emplace_back("FI_SpreadValores", Value("SsprValores"));
        abrir(
            2, 1, "1",
            [&](MFRMValorEfectivo& d) {
                tipear(d, d.FintMoneda, c.moneda);
                tipear(d, d.FdblTotalMoneda, "5");
                if (c.rechazada) validacion("Linea de Efectivo Existente");
                d.clickControl(d.ScmdGrabar);
                EXPECT_EQ(d.isVisible(), c.rechazada);
                if (c.rechazada) {
                    EXPECT_EQ(d.activeControl(), &d.FintMoneda);
                    d.clickControl(d.ScmdSalir);
                }
            },
            otras);
        EXPECT_EQ(s().LineaValor.VAL_CODIGOMONEDA, c.rechazada ? 1 : std::stoi(c.moneda));
    }
}

// The values grid's side: an unchanged line writes nothing; a changed one writes only its changed
// cells, and the row's other cells stay.
TEST_P(ValorEfectivo, TheValuesGridWritesBackOnlyWhatChanged) {
    DocumentoPrueba& doc = *documento_;
    doc.fila(2, "1", "2", "10", "1050", "10500");
    treasury::PedidoValorGrilla p{doc, doc.SsprValores, doc.tabla, 2, 1, 1};
    p.propiedades = {{"FI_CodigoMoneda", Value(std::int16_t{2})}, {"FI_Cambio", Value(pesos("1072.5"))}};
    auto celdas = [&] {
        std::vector<std::string> t;
        for (int col = 1; col <= 27; ++col) t.push_back(doc.SsprValores.text(2, col));
        return t;
    };
    const std::vector<std::string> inicial = celdas();

    host().onModal("MFRMValorEfectivo", [](ui::Form& f) {
        auto& d = dynamic_cast<MFRMValorEfectivo&>(f);
        tipear(d, d.FdblTotalMoneda, "99");
        d.clickControl(d.ScmdSalir);
    });
    EXPECT_FALSE(treasury::EditarValorGrilla(s(), p));
    EXPECT_EQ(celdas(), inicial);
    host().onModal("MFRMValorEfectivo", [](ui::Form& f) {
        auto& d = dynamic_cast<MFRMValorEfectivo&>(f);
        d.clickControl(d.ScmdGrabar);
    });
    EXPECT_FALSE(treasury::EditarValorGrilla(s(), p)) << "saved as it was";
    EXPECT_EQ(celdas(), inicial);

    host().onModal("MFRMValorEfectivo", [](ui::Form& f) {
        auto& d = dynamic_cast<MFRMValorEfectivo&>(f);
        tipear(d, d.FdblTotalMoneda, "20");
        d.clickControl(d.ScmdGrabar);
    });
    EXPECT_TRUE(treasury::EditarValorGrilla(s(), p));
    std::vector<std::string> esperadas = inicial;
    esperadas[22 - 1] = "20";
    esperadas[25 - 1] = "21000";
    EXPECT_EQ(celdas(), esperadas);

    // A class whose dialog is not registered says so; one without a dialog opens nothing.
    forms::Aperturas::global().Quitar("MFRMValorCuentaContable");
    doc.fila(1, "8", "1");
    p.fila = 1;
    host().expectMessage("Esta función todavía no está disponible.", ui::MsgResult::OK);
    EXPECT_FALSE(treasury::EditarValorGrilla(s(), p));
    treasury::RegistrarFormularios();
    doc.fila(1, "5", "1");
    EXPECT_FALSE(treasury::EditarValorGrilla(s(), p));
    EXPECT_EQ(host().pendingAnswers(), 0u);
}

ORV_ON_BOTH_ENGINES(ValorEfectivo);

}  // namespace
