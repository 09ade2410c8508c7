// The card coupon dialog on the value-dialog frame, opened by name as a values grid opens it: the
// origin rules by direction and caller, the own coupon's ledger account, the card and date checks,
// the copied due date, the coupon number's labels, the duplicate line and what Grabar writes.
#include "forms/Aperturas.h"
#include "tests/treasury/Tesoreria.h"
#include "tests/treasury/value_lines/DialogosValor.h"
#include "treasury/library/LineaValor.h"
#include "treasury/library/value_lines/IEMFRMValorTarjeta.h"

#include <functional>
#include <string>

namespace {

using db::Value;
using tesoreriatest::pesos;
using treasury::IEMFRMValorTarjeta;

const std::string kCuenta35 = "11102000000000000000000000000000000";

class ValorTarjeta : public valorestest::BaseDialogoValor<> {
  protected:
    void SetUp() override {
        BaseDialogoValor::SetUp();
        if (IsSkipped()) return;
        admin->execute(
            "INSERT INTO IETARCREDITO (TAR_CODIGO, TAR_DENOMINACION, TAR_CUENTAFISICA) VALUES "
            "(1, 'Visa', '" +
            kCuenta35 + "'), (2, 'Cabal', NULL), (3, 'Naranja', '1110')");
        linea(1);
    }

    // The session's line as a values grid leaves it: a card line in pesos of that direction.
    void linea(std::uint8_t direccion) {
        data::LineaValor& l = s().LineaValor;
        treasury::LimpiarRegistroValor(l);
        l.VAL_VALORINGEGR = direccion;
        l.VAL_CLASEVALOR = treasury::kValorTarjeta;
        l.VAL_CODIGOMONEDA = 1;
        l.VAL_CAMBIOMONEDA = pesos("1");
    }

    // A card line on a row of the document's values grid.
    void filaTarjeta(int f, const char* tarjeta, const char* numero, const char* cupon) {
        const data::LineaValor& l = s().LineaValor;
        documento_->SsprValores.setText(f, l.COL_VAL_CLASEVALOR, "4");
        documento_->SsprValores.setText(f, l.COL_VAL_EMISOR, tarjeta);
        documento_->SsprValores.setText(f, l.COL_VAL_NUMEROTARJETA, numero);
        documento_->SsprValores.setText(f, l.COL_VAL_NUMERODOC, cupon);
    }

    void abrir(std::int32_t origenCupon, const std::function<void(IEMFRMValorTarjeta&)>& usuario,
               std::uint8_t accion = 2) {
        abrirDialogo<IEMFRMValorTarjeta>("IEMFRMValorTarjeta",
                                         {{"Action", Value::byte(accion)},
                                          {"primeractivacion", Value(true)},
                                          {"FI_Fila", Value(std::int32_t{2})},
                                          {"FI_SpreadValores", Value("SsprValores")},
                                          {"FI_CodigoMoneda", Value(std::int16_t{1})},
                                          {"FI_Cambio", Value(pesos("1"))},
                                          {"FI_MonedaFija", Value(std::int16_t{0})},
                                          {"FI_PorCupon", Value(true)},
                                          {"FI_OrigenCupon", Value(origenCupon)}},
                                         usuario);
    }

    // Every field but the coupon number filled to save.
    static void completar(IEMFRMValorTarjeta& d, const char* tarjeta = "1") {
        tipear(d, d.FintTarjeta, tarjeta);
        d.FtxtNumeroTarjeta.setValue("4509");
        d.FmskFechaEmi.setValue("15/12/2026");
        d.FmskFechaVen.setValue("15/01/2027");
        d.FintMoneda.setValue("1");
        tipear(d, d.FdblTotalMoneda, "250");
    }
};

// Incoming coupons are a third party's, locked; an outgoing one is locked to the origin its caller
// fixes (the value transfer's 0), and free otherwise, "Terceros" preselected.
TEST_P(ValorTarjeta, TheOriginByDirectionAndCaller) {
    struct Caso {
        std::uint8_t direccion;
        std::int32_t origenCupon;
        bool libre;
    };
    for (const Caso c : {Caso{1, -1, false}, Caso{2, 0, false}, Caso{2, -1, true}}) {
        SCOPED_TRACE(std::to_string(c.direccion) + " " + std::to_string(c.origenCupon));
        linea(c.direccion);
        s().LineaValor.VAL_ORIGENDOC = 1;  // a stored own origin does not survive the lock
        abrir(c.origenCupon, [&](IEMFRMValorTarjeta& d) {
            EXPECT_EQ(d.caption(),
                      c.direccion == 1 ? "Ingreso de Tarjeta de Crédito" : "Egreso de Tarjeta de Crédito");
            EXPECT_EQ(d.McboOrigenCupon.enabled(), c.libre);
            EXPECT_EQ(d.McboOrigenCupon.text(), c.libre ? "Propio" : "Terceros");
            EXPECT_EQ(d.activeControl(), &d.FintTarjeta);
            d.clickControl(d.ScmdSalir);
        });
    }
}

// An own coupon needs the card's 35-character ledger account; a third party's does not.
TEST_P(ValorTarjeta, AnOwnCouponNeedsTheCardsLedgerAccount) {
    struct Caso {
        const char* tarjeta;
        int origen;
        bool pasa;
    };
    linea(2);
    abrir(-1, [&](IEMFRMValorTarjeta& d) {
        for (const Caso c :
             {Caso{"1", 1, true}, Caso{"2", 1, false}, Caso{"3", 1, false}, Caso{"3", 0, true}}) {
            SCOPED_TRACE(std::string(c.tarjeta) + " " + std::to_string(c.origen));
            tipear(d, d.FintTarjeta, c.tarjeta);
            d.McboOrigenCupon.setListIndex(d.McboOrigenCupon.findItemData(c.origen));
            if (!c.pasa) validacion("Cuenta Contable Inexistente");
            EXPECT_EQ(d.ValidarCampo(5, d.McboOrigenCupon, "Origen de Cupón"), c.pasa);
            EXPECT_EQ(host().pendingAnswers(), 0u);
            // A refused origin keeps the focus: "Terceros" lets it go; the card number waits filled.
            d.McboOrigenCupon.setListIndex(d.McboOrigenCupon.findItemData(0));
            d.FtxtNumeroTarjeta.setValue("4509");
        }
        d.clickControl(d.ScmdSalir);
    });
}

// A card not in the table is refused; another card empties the card number, the same one does not.
TEST_P(ValorTarjeta, TheCardFieldAndItsNumber) {
    abrir(-1, [&](IEMFRMValorTarjeta& d) {
        validacion("Tarjeta Inexistente");
        tipear(d, d.FintTarjeta, "9");
        EXPECT_EQ(d.activeControl(), &d.FintTarjeta);
        tipear(d, d.FintTarjeta, "1");
        EXPECT_EQ(d.FtxtNombreTarjeta.text(), "Visa");
        d.FtxtNumeroTarjeta.setValue("4509");
        tipear(d, d.FintTarjeta, "1");
        EXPECT_EQ(d.FtxtNumeroTarjeta.text(), "4509") << "the same card";
        tipear(d, d.FintTarjeta, "2");
        EXPECT_EQ(d.FtxtNombreTarjeta.text(), "Cabal");
        EXPECT_EQ(d.FtxtNumeroTarjeta.text(), "") << "another card";
        d.clickControl(d.ScmdSalir);
    });
}

// Leaving the issue date with an empty due date copies it; a bad date is refused.
TEST_P(ValorTarjeta, TheDates) {
    abrir(-1, [&](IEMFRMValorTarjeta& d) {
        tipear(d, d.FintTarjeta, "1");
        d.FtxtNumeroTarjeta.setValue("4509");
        tipear(d, d.FmskFechaEmi, "15/12/2026");
        EXPECT_EQ(d.FmskFechaVen.text(), "15/12/2026");
        EXPECT_EQ(d.activeControl(), &d.FmskFechaVen);
        validacion("Fecha Invalida");
        tipear(d, d.FmskFechaVen, "31/02/2027");
        EXPECT_EQ(d.activeControl(), &d.FmskFechaVen);
        d.clickControl(d.ScmdSalir);
    });
}

// The empty coupon number is named with its accent on leaving the field and without it at Grabar;
// the same card, number and coupon on another row is refused, the edited row is never compared with
// itself, and another coupon number saves every field into the line.
TEST_P(ValorTarjeta, CouponNumberDuplicateLineAndGrabar) {
    filaTarjeta(1, "1", "4509", "77");
    filaTarjeta(2, "1", "4509", "88");  // the edited row itself
    abrir(-1, [&](IEMFRMValorTarjeta& d) {
        completar(d);
        validacion("\r\nEl dato NÚMERO DE CUPÓN es obligatorio.");
        tipear(d, d.FtxtCuponNumero, "");
        EXPECT_EQ(d.activeControl(), &d.FtxtCuponNumero);
        tipear(d, d.FtxtCuponNumero, "1");
        d.FtxtCuponNumero.setValue("");
        validacion("\r\nEl dato NUMERO DE CUPÓN es obligatorio.");
        d.clickControl(d.ScmdGrabar);
        EXPECT_TRUE(d.isVisible());
        d.FtxtCuponNumero.setValue("77");
        validacion("Linea de Tarjeta Existente");
        d.clickControl(d.ScmdGrabar);
        EXPECT_TRUE(d.isVisible());
        d.FtxtCuponNumero.setValue(" 88 ");
        d.clickControl(d.ScmdGrabar);
        EXPECT_FALSE(d.isVisible());
    });
    const data::LineaValor& l = s().LineaValor;
    EXPECT_EQ(l.VAL_EMISOR, "1");
    EXPECT_EQ(l.VAL_NUMEROTARJETA, "4509");
    EXPECT_EQ(l.VAL_ORIGENDOC, 0);
    EXPECT_EQ(l.VAL_FECHAEMISION, "20261215");
    EXPECT_EQ(l.VAL_FECHAVENCIMIENTO, "20270115");
    EXPECT_EQ(l.VAL_NUMERODOC, "88");
    EXPECT_EQ(l.VAL_TOTAL, pesos("250"));
}

// View mode: every input locked, the focus on Salir.
TEST_P(ValorTarjeta, ViewModeLocksEveryInput) {
    s().LineaValor.VAL_EMISOR = "1";
    abrir(
        -1,
        [&](IEMFRMValorTarjeta& d) {
            EXPECT_EQ(d.FtxtNombreTarjeta.text(), "Visa");
            for (ui::Control* c :
                 {static_cast<ui::Control*>(&d.FintTarjeta), static_cast<ui::Control*>(&d.ScmdAyuTarjeta),
                  static_cast<ui::Control*>(&d.McboOrigenCupon), static_cast<ui::Control*>(&d.FmskFechaEmi),
                  static_cast<ui::Control*>(&d.FtxtCuponNumero)})
                EXPECT_FALSE(c->enabled()) << c->name();
            EXPECT_EQ(d.activeControl(), &d.ScmdSalir);
            d.clickControl(d.ScmdSalir);
        },
        4);
}

ORV_ON_BOTH_ENGINES(ValorTarjeta);

}  // namespace
