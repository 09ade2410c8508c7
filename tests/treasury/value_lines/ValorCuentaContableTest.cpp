// The ledger-account dialog on the value-dialog frame, opened by name as a values grid opens it: the
// account shown and coded back in the chart's mask or without one, the kinds of account other
// documents own, the chart's lookup on an empty or non-imputable account, the amount with and without
// FI_ImporteCero, the duplicate line, and a classification that cannot be read.
#include "forms/Aperturas.h"
#include "tests/support/Aperturas.h"
#include "tests/treasury/Tesoreria.h"
#include "tests/treasury/value_lines/DialogosValor.h"
#include "treasury/library/LineaValor.h"
#include "treasury/library/value_lines/MFRMValorCuentaContable.h"

#include <cstdio>
#include <functional>
#include <string>

namespace {

using db::Value;
using tesoreriatest::pesos;
using treasury::MFRMValorCuentaContable;

// The internal code of an account of the suite's chart (levels of 1, 2 and 2 digits).
std::string cuenta(int n1, int n2, int n3) {
    char t[16];
    std::snprintf(t, sizeof t, "%05d%05d%05d", n1, n2, n3);
    return t + std::string(20, '0');
}

const std::string kGastos = cuenta(5, 1, 2);  // "5.01.02"
const std::string kFletes = cuenta(5, 1, 3);  // "5.01.03"
const std::string kBanco = cuenta(1, 1, 1);   // "1.01.01"

// The chart's lookup played by the test: how often it opened, with what, and the account it hands
// back (none: closed without a choice).
struct AyudaPlanCuentas {
    int aperturas = 0;
    Value imputCaja;
    std::string elegida;
    prueba::AperturaSustituta sustituta{"MFRMAyuPlanCuentas", [this](forms::Apertura& a) {
                                            ++aperturas;
                                            for (const auto& [nombre, valor] : a.propiedades)
                                                if (nombre == "ImputCaja") imputCaja = valor;
                                            a.resultado["selfila"] =
                                                Value(std::int32_t{elegida.empty() ? -1 : 1});
                                            if (!elegida.empty())
                                                a.resultado["CTA_CODIGOCUENTA"] = Value(elegida);
                                        }};
};

class ValorCuentaContable : public valorestest::BaseDialogoValor<> {
  protected:
    void SetUp() override {
        BaseDialogoValor::SetUp();
        if (IsSkipped()) return;
        // The chart's layout, and its balancing-difference account (an automatic one).
        admin->execute(
            "UPDATE IEPARAMETROS SET PAR_CTB_NIVELCODCTA = 3, PAR_CTB_DIGITOSNIVEL1 = 1, "
            "PAR_CTB_DIGITOSNIVEL2 = 2, PAR_CTB_DIGITOSNIVEL3 = 2, PAR_CTB_CUENTADIFERENCIA = '" +
            cuenta(3, 1, 1) + "'");
        treasury::IECargarParametros(s());
        plan(kGastos, "Gastos de Oficina");
        plan(kFletes, "Fletes");
        plan(cuenta(5, 1, 0), "Gastos", 0);  // a title: not imputable
        // One account of each kind another document owns.
        plan(kBanco, "Banco Nación");
        prueba::fila(*admin, "IEBANCOSCUENTA",
                     {{"BCT_CODIGOBANCO", Value(std::int16_t{11})},
                      {"BCT_CODIGOCTACTE", Value("4417/21")},
                      {"BCT_CUENTAFISICA", Value(kBanco)},
                      {"BCT_CLASECUENTA", Value(std::int16_t{2})},
                      {"BCT_FECHABAJA", Value(db::DateTime::date(1900, 1, 1))}});
        plan(cuenta(1, 1, 2), "Caja Tesorería");
        prueba::fila(*admin, "IECAJAS",
                     {{"CAJ_SUCURSAL", Value(std::int16_t{1})},
                      {"CAJ_CODIGO", Value(std::int32_t{1})},
                      {"CAJ_CUENTAFISICA", Value(cuenta(1, 1, 2))}});
        plan(cuenta(1, 2, 1), "Deudores por Ventas");
        prueba::fila(*admin, "AGRUPACIONES",
                     {{"AGP_CODIGO", Value(3)}, {"AGP_IMPUTACION", Value(cuenta(1, 2, 1))}});
        plan(cuenta(2, 1, 1), "Retenciones de IVA");
        cuentaMoneda("RETENCION_IVA18_VENTAS", cuenta(2, 1, 1));
        plan(cuenta(3, 1, 1), "Diferencias de Redondeo");
        plan(cuenta(1, 3, 1), "Cheques Rechazados");
        cuentaMoneda("DEUDORES_CHEQUES_RECHAZADOS", cuenta(1, 3, 1));
        linea(1, "", "100");
    }

    void plan(const std::string& codigo, const char* nombre, std::int16_t imputable = 1) {
        prueba::fila(*admin, "IECTBPLANCUENTAS",
                     {{"CTA_CODIGOCUENTA", Value(codigo)},
                      {"CTA_DENOMINACION", Value(nombre)},
                      {"CTA_IMPUTCONTAB", Value(imputable)}});
    }
    void cuentaMoneda(const char* clave, const std::string& codigo) {
        prueba::fila(*admin, "IEMONEDASCTAS",
                     {{"MOC_SUCURSAL", Value(std::int16_t{1})},
                      {"MOC_CODIGO", Value(std::int16_t{1})},
                      {"MOC_CLAVE", Value(clave)},
                      {"MOC_CUENTAFISICA", Value(codigo)}});
    }
    void mascara(const char* m) {
        admin->execute(std::string("UPDATE IEPARAMETROS SET PAR_CTB_MASCARA = ") +
                       (m ? "'" + std::string(m) + "'" : std::string("NULL")));
        treasury::IECargarParametros(s());
    }

    // The session's line as a values grid leaves it: a ledger-account line in pesos.
    void linea(std::uint8_t direccion, const std::string& cuentaFisica, const char* total = "0") {
        data::LineaValor& l = s().LineaValor;
        treasury::LimpiarRegistroValor(l);
        l.VAL_VALORINGEGR = direccion;
        l.VAL_CLASEVALOR = treasury::kValorCuentaContable;
        l.VAL_CUENTAFISICA = cuentaFisica;
        l.VAL_CODIGOMONEDA = 1;
        l.VAL_CAMBIOMONEDA = pesos("1");
        l.VAL_TOTALMONEDA = l.VAL_TOTAL = pesos(total);
    }

    // A line of that class and account on a row of the document's values grid.
    void fila(int f, const char* clase, const std::string& codigo) {
        const data::LineaValor& l = s().LineaValor;
        documento_->SsprValores.setText(f, l.COL_VAL_CLASEVALOR, clase);
        documento_->SsprValores.setText(f, l.COL_VAL_CUENTAFISICA, codigo);
    }

    // Opened as a receipt's values grid opens it: row 2, pesos fixed.
    void abrir(const std::function<void(MFRMValorCuentaContable&)>& usuario, bool importeCero = false,
               std::uint8_t accion = 2) {
        abrirDialogo<MFRMValorCuentaContable>("MFRMValorCuentaContable",
                                              {{"Action", Value::byte(accion)},
                                               {"primeractivacion", Value(true)},
                                               {"FI_Fila", Value(std::int32_t{2})},
                                               {"FI_SpreadValores", Value("SsprValores")},
                                               {"FI_CodigoMoneda", Value(std::int16_t{1})},
                                               {"FI_Cambio", Value(pesos("1"))},
                                               {"FI_MonedaFija", Value(std::int16_t{1})},
                                               {"FI_ImporteCero", Value(importeCero)}},
                                              usuario);
    }
};

// A stored account shows its display code and name, in the chart's mask or in a plain field; Grabar
// without a change writes the same internal code back; a changed one is coded from the field.
TEST_P(ValorCuentaContable, TheAccountShownAndCodedBack) {
    for (const char* m : {static_cast<const char*>(nullptr), "9.99.99"}) {
        SCOPED_TRACE(m ? m : "no mask");
        mascara(m);
        linea(2, kGastos, "1500");
        abrir([&](MFRMValorCuentaContable& d) {
            EXPECT_EQ(d.caption(), "Egreso de Cuenta Contable");
            EXPECT_EQ(d.FMSKCodigoCuentaAux.text(), "5.01.02");
            EXPECT_EQ(d.FTXTDenominacionCuenta.text(), "Gastos de Oficina");
            EXPECT_EQ(d.activeControl(), &d.FMSKCodigoCuentaAux);
            EXPECT_FALSE(d.FintMoneda.enabled());
            EXPECT_FALSE(d.FdblCambio.enabled());
            d.clickControl(d.ScmdGrabar);
            EXPECT_FALSE(d.isVisible());
        });
        EXPECT_EQ(s().LineaValor.VAL_CUENTAFISICA, kGastos);
        EXPECT_EQ(s().LineaValor.VAL_TOTAL, pesos("1500"));

        linea(1, kGastos, "1500");
        abrir([&](MFRMValorCuentaContable& d) {
            EXPECT_EQ(d.caption(), "Ingreso de Cuenta Contable");
            tipear(d, d.FMSKCodigoCuentaAux, "50103");  // without the dots
            EXPECT_EQ(d.FTXTDenominacionCuenta.text(), "Fletes");
            EXPECT_EQ(d.activeControl(), &d.FdblTotalMoneda) << "the currency is fixed";
            d.clickControl(d.ScmdGrabar);
        });
        EXPECT_EQ(s().LineaValor.VAL_CUENTAFISICA, kFletes);
    }
}

// Each kind of account another document owns is refused with its message when typed: the field is
// emptied and the chart's lookup opens (closed without a choice, the focus stays on the account).
TEST_P(ValorCuentaContable, TheKindsOfAccountOtherDocumentsOwn) {
    struct Caso {
        const char* codigo;
        const char* mensaje;
    };
    AyudaPlanCuentas ayuda;
    abrir([&](MFRMValorCuentaContable& d) {
        for (const Caso c :
             {Caso{"1.01.01", "Cuenta Contable Bancaria"}, Caso{"1.01.02", "Cuenta Contable Caja"},
              Caso{"1.02.01", "Cuenta Contable Cta. Cte."}, Caso{"2.01.01", "Cuenta Contable Impositiva"},
              Caso{"3.01.01", "Cuenta Contable Automática"}, Caso{"1.03.01", "Cuenta Contable Rechazos"}}) {
            SCOPED_TRACE(c.codigo);
            const int antes = ayuda.aperturas;
            validacion(c.mensaje);
            tipear(d, d.FMSKCodigoCuentaAux, c.codigo);
            EXPECT_EQ(host().pendingAnswers(), 0u);
            EXPECT_EQ(ayuda.aperturas, antes + 1);
            EXPECT_EQ(d.FMSKCodigoCuentaAux.text(), "");
            EXPECT_EQ(d.FTXTDenominacionCuenta.text(), "");
            EXPECT_EQ(d.activeControl(), &d.FMSKCodigoCuentaAux);
        }
        EXPECT_FALSE(ayuda.imputCaja.toBool());
        // Typed again after a refusal, the same account is checked again.
        validacion("Cuenta Contable Rechazos");
        tipear(d, d.FMSKCodigoCuentaAux, "1.03.01");
        validacion("Cuenta Contable Rechazos");
        tipear(d, d.FMSKCodigoCuentaAux, "1.03.01");
        d.clickControl(d.ScmdSalir);
    });
}

// A code that is no imputable account (a title, a missing one, too few digits) or an empty field opens
// the lookup without a message; an unchanged account is not looked up again; the lookup's choice is
// checked like a typed one.
TEST_P(ValorCuentaContable, TheLookupOnAnEmptyOrNonImputableAccount) {
    AyudaPlanCuentas ayuda;
    abrir([&](MFRMValorCuentaContable& d) {
        for (const char* codigo : {"5.01.00", "5.09.09", "5.01", ""}) {
            SCOPED_TRACE(codigo);
            const int antes = ayuda.aperturas;
            tipear(d, d.FMSKCodigoCuentaAux, codigo);
            EXPECT_EQ(ayuda.aperturas, antes + 1);
            EXPECT_EQ(d.FMSKCodigoCuentaAux.text(), "");
            EXPECT_EQ(d.activeControl(), &d.FMSKCodigoCuentaAux);
        }
        // The choice fills the account and its name and moves on to the amount.
        ayuda.elegida = kGastos;
        tipear(d, d.FMSKCodigoCuentaAux, "");
        EXPECT_EQ(d.FMSKCodigoCuentaAux.text(), "5.01.02");
        EXPECT_EQ(d.FTXTDenominacionCuenta.text(), "Gastos de Oficina");
        EXPECT_EQ(d.activeControl(), &d.FdblTotalMoneda);
        // Back and out again unchanged: no lookup; a chosen bank account is refused.
        const int antes = ayuda.aperturas;
        tipear(d, d.FMSKCodigoCuentaAux, "5.01.02");
        EXPECT_EQ(ayuda.aperturas, antes);
        ayuda.elegida = kBanco;
        validacion("Cuenta Contable Bancaria");
        d.clickControl(d.SCMDAyuPlanCuentas);
        EXPECT_EQ(d.activeControl(), &d.FMSKCodigoCuentaAux);
        d.clickControl(d.ScmdSalir);
    });
}

// A stored account of a refused kind saved without entering the field: its kind, then "Cuenta
// Contable Inválida"; a stored title (not imputable) only the latter. Nothing is written.
TEST_P(ValorCuentaContable, GrabarRefusesAStoredBankAccount) {
    for (const std::string& guardada : {kBanco, cuenta(5, 1, 0)}) {
        SCOPED_TRACE(guardada);
        linea(1, guardada, "100");
        const data::LineaValor antes = s().LineaValor;
        abrir([&](MFRMValorCuentaContable& d) {
            if (guardada == kBanco) validacion("Cuenta Contable Bancaria");
            validacion("Cuenta Contable Inválida");
            d.clickControl(d.ScmdGrabar);
            EXPECT_TRUE(d.isVisible());
            EXPECT_EQ(d.activeControl(), &d.FMSKCodigoCuentaAux);
            EXPECT_EQ(host().pendingAnswers(), 0u);
            d.clickControl(d.ScmdSalir);
        });
        EXPECT_FALSE(treasury::DifiereRegistroValor(antes, s().LineaValor));
    }
}

// FI_ImporteCero False: the amount must be above 0; True: 0 passes and only a negative amount is
// refused, as invalid.
TEST_P(ValorCuentaContable, TheAmountWithAndWithoutImporteCero) {
    struct Caso {
        bool importeCero;
        const char* importe;
        const char* mensaje;  // nullptr: accepted
    };
    const char* const obligatorio = "\r\nEl dato TOTAL MONEDA es obligatorio.";
    const char* const invalido = "\r\nEl dato TOTAL MONEDA es inválido.";
    for (const Caso c : {Caso{false, "0", obligatorio}, Caso{false, "-1", obligatorio},
                         Caso{false, "", obligatorio}, Caso{true, "0", nullptr}, Caso{true, "-1", invalido},
                         Caso{true, "", obligatorio}, Caso{true, "10", nullptr}}) {
        SCOPED_TRACE(std::string(c.importeCero ? "True " : "False ") + c.importe);
        linea(1, kGastos, "100");
        abrir(
            [&](MFRMValorCuentaContable& d) {
                if (c.mensaje) validacion(c.mensaje);
                tipear(d, d.FdblTotalMoneda, c.importe);
                EXPECT_EQ(d.activeControl() == &d.FdblTotalMoneda, c.mensaje != nullptr);
                if (c.mensaje) validacion(c.mensaje);
                d.clickControl(d.ScmdGrabar);
                EXPECT_EQ(d.isVisible(), c.mensaje != nullptr);
                if (d.isVisible()) d.clickControl(d.ScmdSalir);
            },
            c.importeCero);
        EXPECT_EQ(host().pendingAnswers(), 0u);
        if (!c.mensaje) {
            EXPECT_EQ(s().LineaValor.VAL_TOTAL, pesos(c.importe));
        }
    }
}

// A second class-8 line on the same account is refused; the same account on a line of another class
// or on the row being edited is not compared.
TEST_P(ValorCuentaContable, TheDuplicateAccountLine) {
    fila(1, "1", kGastos);
    fila(2, "8", kGastos);  // the edited row itself
    fila(3, "8", kFletes);
    linea(1, kGastos, "100");
    abrir([&](MFRMValorCuentaContable& d) {
        d.clickControl(d.ScmdGrabar);
        EXPECT_FALSE(d.isVisible());
    });
    linea(1, kFletes, "100");
    abrir([&](MFRMValorCuentaContable& d) {
        validacion("Linea de Cuenta Contable Existente");
        d.clickControl(d.ScmdGrabar);
        EXPECT_TRUE(d.isVisible());
        d.clickControl(d.ScmdSalir);
    });
    EXPECT_EQ(s().LineaValor.VAL_CUENTAFISICA, kFletes);
    EXPECT_EQ(host().pendingAnswers(), 0u);
}

// A classification that cannot be read refuses the account, on leaving the field and at Grabar; the
// line keeps what it had.
TEST_P(ValorCuentaContable, AClassificationThatCannotBeReadRefuses) {
    AyudaPlanCuentas ayuda;
    linea(1, kGastos, "100");
    const data::LineaValor antes = s().LineaValor;
    abrir([&](MFRMValorCuentaContable& d) {
        admin->execute("ALTER TABLE IEBANCOSCUENTA RENAME TO IEBANCOSCUENTA_FUERA");
        host().expectMessage("Numero: ", ui::MsgResult::OK, "Mensaje de Error");
        validacion("Cuenta Contable Inválida");
        d.clickControl(d.ScmdGrabar);
        EXPECT_TRUE(d.isVisible());
        host().expectMessage("Numero: ", ui::MsgResult::OK, "Mensaje de Error");
        tipear(d, d.FMSKCodigoCuentaAux, "5.01.03");
        EXPECT_EQ(d.FMSKCodigoCuentaAux.text(), "");
        EXPECT_EQ(d.activeControl(), &d.FMSKCodigoCuentaAux);
        EXPECT_EQ(host().pendingAnswers(), 0u);
        d.clickControl(d.ScmdSalir);
        admin->execute("ALTER TABLE IEBANCOSCUENTA_FUERA RENAME TO IEBANCOSCUENTA");
    });
    EXPECT_FALSE(treasury::DifiereRegistroValor(antes, s().LineaValor));
}

// View mode: the account and its lookup locked with the rest, the focus on Salir.
TEST_P(ValorCuentaContable, ViewModeLocksTheAccount) {
    linea(2, kGastos, "100");
    abrir(
        [&](MFRMValorCuentaContable& d) {
            EXPECT_EQ(d.FTXTDenominacionCuenta.text(), "Gastos de Oficina");
            EXPECT_FALSE(d.FMSKCodigoCuentaAux.enabled());
            EXPECT_FALSE(d.SCMDAyuPlanCuentas.enabled());
            EXPECT_FALSE(d.FdblTotalMoneda.enabled());
            EXPECT_FALSE(d.ScmdGrabar.visible());
            EXPECT_EQ(d.activeControl(), &d.ScmdSalir);
            d.clickControl(d.ScmdSalir);
        },
        false, 4);
}

ORV_ON_BOTH_ENGINES(ValorCuentaContable);

}  // namespace
