// The lookups of a new VAT adjustment headless on both engines: an account field left at "0", an
// empty concept and the currency button open their lookups with the adjustment's settings and apply
// what was chosen; "Cot." shows the rates of the issue date after its permission.
#include "tests/accounts/vat_adjustment/AjusteNuevo.h"

#include <map>

namespace ajustesivatest {
namespace {

using accounts::IEMFRMAjustesIva;

// Swaps the openers of four dialogs, registered by name in the global forms::Aperturas, for stubs
// that record the properties of each opening, count it and hand back the choice a test prepared.
// The account grid answers through the session's chosen UEN and code, the other three through the
// opening's result. A test therefore sets its choice first, then types or clicks on the form, and
// last compares the recorded request with what the form did with the answer. The registry outlives
// a test, so the earlier openers are put back at the end.
class AjusteAyudas : public AjusteNuevo {
  protected:
    void SetUp() override {
        AjusteNuevo::SetUp();
        if (IsSkipped()) return;
        // Registrar hands back the opener it replaces, empty when there was none; it is kept under
        // the dialog's name for TearDown.
        for (const char* nombre : {"MFRMGrillaMaestroCuentas", "MFRMAyuCodComprobante", "MFRMAyuMonedas",
                                   "IEMFRMGrillaCambiosMonedas"})
            anteriores_[nombre] =
                forms::Aperturas::global().Registrar(nombre, [this, nombre](forms::Apertura& a) {
                    // Emptied at each opening, so a property sent by an earlier opening cannot
                    // satisfy a check on a later one.
                    pedidos_[nombre].clear();
                    for (const auto& [n, v] : a.propiedades) pedidos_[nombre][n] = v;
                    ++abiertas_[nombre];
                    if (std::string(nombre) == "MFRMGrillaMaestroCuentas") {
                        // The choice travels in the session and the result stays untouched. The
                        // UEN filter is session state too, so it is copied at the moment of
                        // opening, before the form can change it.
                        a.sesion.GLO_UenElegida = cuentaElegida_.first;
                        a.sesion.GLO_CodigoElegido = cuentaElegida_.second;
                        filtroUen_ = a.sesion.GLO_FiltroUen;
                    } else {
                        // A test that prepared no choice for this dialog gets the empty map that
                        // operator[] creates, so the dialog hands back no values.
                        a.resultado = elecciones_[nombre];
                    }
                });
    }
    void TearDown() override {
        // The stubs capture this fixture, so one left registered would point at a destroyed
        // object. An empty earlier opener means the name was free, and it is removed instead of
        // registered again. After a skipped SetUp the map is empty and the loop does nothing.
        for (auto& [nombre, abridor] : anteriores_)
            if (abridor)
                forms::Aperturas::global().Registrar(nombre, abridor);
            else
                forms::Aperturas::global().Quitar(nombre);
        AjusteNuevo::TearDown();
    }
    // Gives the recorded property as text, so that a test compares plain strings whatever the
    // value's type; a null shows as "<null>" and cannot be mistaken for an empty text.
    std::string pedido(const std::string& dialogo, const std::string& propiedad) {
        const db::Value v = pedidos_[dialogo][propiedad];
        return v.isNull() ? "<null>" : v.toText();
    }

    std::map<std::string, forms::Abridor> anteriores_;
    std::map<std::string, std::map<std::string, db::Value>> pedidos_;
    std::map<std::string, int> abiertas_;
    std::map<std::string, std::map<std::string, db::Value, std::less<>>> elecciones_;
    std::pair<std::int16_t, std::int32_t> cuentaElegida_{0, 0};
    // Starts at -1, which no test expects, so the check for UEN 1 holds only if the stub ran and
    // read the session.
    std::int16_t filtroUen_ = -1;
};

ORV_ON_BOTH_ENGINES(AjusteAyudas);

TEST_P(AjusteAyudas, AnAccountLeftAtZeroIsChosenInTheLookupAndFillsTheHeader) {
    auto f = documento(1, 0, 0);
    IEMFRMAjustesIva& a = *f;
    tipear(a, a.McboAjustede, "2");
    tipear(a, a.FintUenCuenta, "1");
    // Queued before the typing that raises it: the message is answered from inside the next tipear
    // call.
    host().expectMessage("Confirma elección del Tipo de Movimiento?", ui::MsgResult::OK,
                         "Advertencia Tipo de Movimiento");
    tipear(a, a.McboTipoMovimiento, "2");
    // Has to be set before the "0" is typed, because the lookup opens and answers during that
    // typing.
    cuentaElegida_ = {1, 10};
    tipear(a, a.FintCodigoCuenta, "0");
    EXPECT_EQ(abiertas_["MFRMGrillaMaestroCuentas"], 1);
    EXPECT_EQ(filtroUen_, 1);
    // The expected text is made from a Value as well, so the check does not depend on how a
    // boolean is written.
    EXPECT_EQ(pedido("MFRMGrillaMaestroCuentas", "SoloEP"), db::Value(false).toText());
    EXPECT_EQ(s().GLO_Modo, "S");
    // The typed "0" has been replaced by the code chosen in the grid, and the name was read for
    // account 10.
    EXPECT_EQ(a.FintCodigoCuenta.value(), "10");
    EXPECT_EQ(a.FtxtNombreCuenta.text(), "Cuenta 10");
    // The field's own handler goes on: the sale's letter, point of sale and number follow.
    EXPECT_EQ(a.FtxtLetra.text(), "A");
    EXPECT_EQ(a.FintSucursal.value(), "3");
    EXPECT_EQ(a.FintComprobante.value(), "15");
    EXPECT_EQ(host().pendingAnswers(), 0u);
}

TEST_P(AjusteAyudas, AnEmptyConceptOpensTheVoucherCodesOfTheAdjustmentsType) {
    struct Caso {
        const char* nombre;
        long ajuste;
        const char* tipo;
        const char* elegido;
        std::string tipocomp, clase;
        const char* denominacion;
    };
    // The kind of adjustment decides both filters of the lookup: kind 1 asks for type CT and class
    // 40, kind 2 for type NA and class 41.
    const Caso casos[] = {
        {"purchase", 1, "CT", "AJIVA", "CT", "40", "Ajuste de Iva Compras"},
        {"sale to a registered taxpayer", 2, "NA", "AJVTA", "NA", "41", "Ajuste de Iva Ventas"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        auto f = documento(1, 0, 0);
        IEMFRMAjustesIva& a = *f;
        tipear(a, a.McboAjustede, std::to_string(c.ajuste));
        tipear(a, a.FintUenCuenta, "1");
        // Only the sale has a movement type to confirm; queued for the purchase, the message would
        // stay unanswered and fail the pending check.
        if (c.ajuste == 2) {
            host().expectMessage("Confirma elección del Tipo de Movimiento?", ui::MsgResult::OK,
                                 "Advertencia Tipo de Movimiento");
            tipear(a, a.McboTipoMovimiento, "2");
        }
        tipear(a, a.FintCodigoCuenta, "10");
        // A "selfila" of 1 stands for a chosen row, whose type and code come back as two separate
        // values.
        elecciones_["MFRMAyuCodComprobante"] = {{"selfila", Value(std::int32_t{1})},
                                                {"TCC_TIPO", Value(c.tipo)},
                                                {"TCC_CODIGO", Value(c.elegido)}};
        tipear(a, a.FmskConcepto, "");
        EXPECT_EQ(pedido("MFRMAyuCodComprobante", "tipocomp"), c.tipocomp);
        EXPECT_EQ(pedido("MFRMAyuCodComprobante", "ClaseMov"), c.clase);
        EXPECT_EQ(pedido("MFRMAyuCodComprobante", "tipoentidad"), "1");
        EXPECT_EQ(pedido("MFRMAyuCodComprobante", "Action"), "5");
        // The concept field joins type and code without its mask: "CT" and "AJIVA" give "CTAJIVA".
        EXPECT_EQ(a.FmskConcepto.unFmtText(), std::string(c.tipo) + c.elegido);
        EXPECT_EQ(a.FtxtNombreConcepto.text(), c.denominacion);
        EXPECT_EQ(a.McboAgrupacion.listCount(), 1);
        EXPECT_EQ(host().pendingAnswers(), 0u);
    }
}

TEST_P(AjusteAyudas, TheCurrencyLookupAppliesTheCurrencyAndItsRate) {
    // The only rate for currency 2 inserted here is of 1 March, while the purchase is dated 15
    // March: the form has to take a rate older than the issue date.
    admin->execute("INSERT INTO IECAMBIOSDIARIOS (CMD_MONEDA, CMD_FECHA, CMD_CAMBIO) VALUES (2, ?, 850)",
                   {Value(dia(1, 3, 2024))});
    auto f = compra();
    IEMFRMAjustesIva& a = *f;
    elecciones_["MFRMAyuMonedas"] = {{"selfila", Value(std::int32_t{1})},
                                     {"MON_CODIGO", Value(std::int16_t{2})}};
    // The handler is called directly, so the focus a real click would bring is set by hand first.
    a.ScmdAyuMoneda.setFocus();
    a.ScmdAyuMoneda_Click();
    EXPECT_EQ(pedido("MFRMAyuMonedas", "TipoUso"), "1");
    EXPECT_EQ(a.FintMoneda.value(), "2");
    EXPECT_EQ(a.FtxtMoneda.text(), "DOLARES");
    EXPECT_TRUE(a.FdblCambio.enabled());
    // Compared as amounts, so "850" and "850.00" are equal. A text that does not parse becomes
    // zero and fails the check, where dereferencing an empty optional would be undefined.
    EXPECT_EQ(db::Currency::parse(a.FdblCambio.value()).value_or(db::Currency{}),
              *db::Currency::parse("850"));
    EXPECT_EQ(a.activeControl(), &a.FdblCambio);
    // Nothing chosen: the currency shown is checked again and stays.
    elecciones_["MFRMAyuMonedas"] = {{"selfila", Value(std::int32_t{-1})}};
    // With "selfila" at -1 no row was chosen. The count of 2 further down shows that the dialog
    // did open again, so the unchanged currency is not due to a skipped lookup.
    a.ScmdAyuMoneda_Click();
    EXPECT_EQ(a.FintMoneda.value(), "2");
    EXPECT_EQ(abiertas_["MFRMAyuMonedas"], 2);
}

TEST_P(AjusteAyudas, CotShowsTheRatesOfTheIssueDateAfterItsPermission) {
    auto f = compra();
    IEMFRMAjustesIva& a = *f;
    a.ScmdCambios_Click();
    ASSERT_EQ(abiertas_["IEMFRMGrillaCambiosMonedas"], 1);
    // Both ends of the range are the purchase's issue date, so the grid is limited to that one
    // day.
    EXPECT_EQ(pedido("IEMFRMGrillaCambiosMonedas", "ParFechaDesde"), "15/03/2024");
    EXPECT_EQ(pedido("IEMFRMGrillaCambiosMonedas", "ParFechaHasta"), "15/03/2024");
    EXPECT_EQ(pedido("IEMFRMGrillaCambiosMonedas", "Action"), "4");
    EXPECT_EQ(pedido("IEMFRMGrillaCambiosMonedas", "parmoneda"), "2");
    // A user below the button's level opens nothing.
    admin->execute(
        "INSERT INTO SEG_TRANSACCIONES (TNS_NOMBRESUBSISTEMA, TNS_NOMBREFORMULARIO, TNS_NOMBREOBJETO, "
        "TNS_INDEXOBJETO, TNS_DESCRIPCION, TNS_NIVELVISIBLE, TNS_NIVELENABLED, TNS_NIVELCONTRASENIA) VALUES "
        "('Orvanel', 'IEMFRMAjustesIva', 'ScmdCambios', 0, 'x', 1, 6, 2)");
    // Level 5 reaches the visible level 1 of the row just inserted but not its enabled level 6, so
    // the click is answered with the refusal.
    s().GLO_NivelUsuario = 5;
    host().expectMessage("NO AUTORIZADO", ui::MsgResult::OK);
    a.ScmdCambios_Click();
    EXPECT_EQ(host().pendingAnswers(), 0u);
    // Still 1, from the permitted click: the refused one never reached the opener.
    EXPECT_EQ(abiertas_["IEMFRMGrillaCambiosMonedas"], 1);
}

}  // namespace
}  // namespace ajustesivatest
