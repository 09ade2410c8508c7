// The applied-payments dialog headless on both engines: the display-currency conversion, the header
// filled once, the grid of every payment of the voucher with its totals and paging, and the paying
// document opened from a row and the grid back on the same page.
#include "accounts/analytic/IEMFRMDetallePagosAplicados.h"
#include "forms/Libreria.h"
#include "tests/accounts/statement/Resumen.h"
#include "tests/support/Aperturas.h"

#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <vector>

namespace {

using accounts::ConversionMoneda;
using accounts::IEMFRMDetallePagosAplicados;
using db::Value;
using resumentest::dia;

// The text must be a valid amount, because the parse result is dereferenced without a check.
db::Currency importe(const char* t) {
    return *db::Currency::parse(t);
}

// Factor is checked from a table of cases, each with its own ConversionMoneda, so no setting
// carries over from one case to the next. Convertir is checked afterwards on a division that does
// not come out even.
TEST(ConversionMoneda, TheFactorByCurrencies) {
    // Currencies: 1 pesos, 2 dollar, 3 another foreign one; the day's rates 1000 (dollar) and 50.
    const std::map<std::int16_t, db::Currency> dia = {{2, importe("1000")}, {3, importe("50")}};
    // An amount in currency x, stored at its own rate r, is to be shown in currency y with cambio
    // as the rate typed. For example, currency 3 to dollars takes the day's rate 50 over the typed
    // 25, factor 2, while with a typed rate of 0 the factor falls to 1 and not to 50.
    struct Caso {
        const char* nombre;
        std::int16_t x;
        const char* r;
        std::int16_t y;
        const char* cambio;
        bool original;
        double factor;
    } casos[] = {
        {"the same currency", 2, "900", 2, "4", false, 1},
        {"pesos to dollars at the rate typed", 1, "1", 2, "4", false, 0.25},
        {"pesos to dollars without a rate", 1, "1", 2, "0", false, 1},
        {"two foreign currencies", 3, "1", 2, "25", false, 2},
        {"two foreign currencies without a rate", 3, "1", 2, "0", false, 1},
        {"dollars to pesos at the original rate", 2, "900", 1, "1", true, 900},
        {"dollars to pesos at the day's rate", 2, "900", 1, "1", false, 1000},
        {"an original rate of 0 counts as 1", 2, "0", 1, "1", true, 1},
        {"a negative rate counts as 1", 2, "-3", 1, "1", true, 1},
        {"a negative typed rate counts as 1", 1, "1", 2, "-4", false, 1},
    };
    // The case name is added to the failure text, since the line number is the same for every row
    // of the table.
    for (const Caso& c : casos) {
        ConversionMoneda conv;
        conv.monedaPesos = 1;
        conv.cambio = importe(c.cambio);
        conv.cambioOriginal = c.original;
        // at() throws for a currency that is not in the map, so a case fails if the conversion
        // asks for a day's rate of pesos.
        conv.cotizacionDia = [&](std::int16_t m) { return dia.at(m); };
        EXPECT_DOUBLE_EQ(conv.Factor(c.x, importe(c.r), c.y), c.factor) << c.nombre;
    }
    // 10 pesos at 3 per dollar give 3.3333. The factor must not be cut to four decimals before the
    // product: 0.3333 times 10 would give 3.3330 and the comparison would fail.
    ConversionMoneda tercio;
    tercio.cambio = importe("3");
    tercio.cotizacionDia = [](std::int16_t) { return importe("1"); };
    EXPECT_EQ(tercio.Convertir(importe("10"), 1, importe("1"), 2), importe("3.3333"));
}

// Holds one dialog at a time over the data of the base fixture. A test stores the voucher, its
// payments and their carátulas first and then calls abrir(), because the dialog reads them when it
// is shown. Rows changed while it is open need recargar() to reach the grid.
class DetallePagos : public resumentest::Resumen {
  protected:
    void SetUp() override {
        Resumen::SetUp();
        // A skip raised in the base SetUp leaves only that function, so it has to be looked for
        // here before the database and the host are used.
        if (IsSkipped()) return;
        lib_ = std::make_unique<forms::Libreria>(host_);
        // The three codes give the names shown in the header (FC-FAC) and in the grid's movement
        // column (OP-OPG and RC-REC). Without them those texts would lack the denomination.
        admin->execute(
            "INSERT INTO IETCOMPROBTCODIGO (TCC_TIPO, TCC_CODIGO, TCC_DENOMINACION) VALUES ('FC', 'FAC', "
            "'Factura'), ('OP', 'OPG', 'Orden de Pago'), ('RC', 'REC', 'Recibo')");
        // Grouping 1 is the one abrir() passes in FI_AgrupacionCtaCte.
        admin->execute("INSERT INTO AGRUPACIONES (AGP_CODIGO, AGP_DESCRIPCION) VALUES (1, 'Granos')");
    }
    void TearDown() override {
        // The dialog was built on the session of the base fixture, so it is unloaded and destroyed
        // before the base tears down, and lib_ goes last. d_ is null when the test was skipped or
        // opened no dialog.
        if (d_) d_->unload();
        d_.reset();
        Resumen::TearDown();
        lib_.reset();
    }
    // Voucher 7 of account 10: instalments of 100 (dollars when `moneda` is 2, at rate 900).
    void voucher(std::int16_t cuotas = 1, std::int16_t moneda = 1) {
        // The instalments share the whole voucher key and differ only in DEU_CUOTA, so voucher(2)
        // makes a voucher with a total of 200.
        for (std::int16_t c = 1; c <= cuotas; ++c) {
            resumentest::Movimiento m;
            m.numero = 7;
            m.fechaCbte = dia(10, 2, 2024);
            m.fechaDeuda = dia(10, 2, 2024);
            m.cuota = c;
            m.moneda = moneda;
            m.importe = "100";
            mov(m);
        }
        // There is no WHERE: every instalment stored so far gets rate 900, which is enough while a
        // test keeps a single voucher.
        if (moneda != 1) admin->execute("UPDATE IECTASCTES SET DEU_CAMBIO = 900");
    }
    // Applies a payment to one instalment of voucher 7, dated 20/02/2024. With the default branch
    // and carátula of 0 it has no document behind it.
    void pago(std::int16_t cuota, std::int32_t nro, const char* importeMoneda, std::int16_t sucursal = 0,
              std::int32_t caratula = 0, std::int16_t moneda = 1, const char* cambio = "1") {
        // The same amount goes into the currency column and the local column, without applying
        // cambio. A test on a dollar payment must therefore expect figures worked out from the
        // amount in currency and the rate, not from PAG_IMPORTELOCAL.
        admin->execute(
            "INSERT INTO IECTASCTESPG (PAG_TIPOENTIDAD, PAG_CODIGOUEN, PAG_CODIGOMAE, PAG_CODIGOCTACTE, "
            "PAG_TIPOCONCTACTE, PAG_CONCEPTOCTACTE, PAG_LETRACBANTE, PAG_PUNTOVENTACBANTE, PAG_NUMEROCBANTE, "
            "PAG_FECHACBANTE, PAG_CUOTA, PAG_NROPAGO, PAG_FECHAPAGO, PAG_MONEDA, PAG_CAMBIO, "
            "PAG_IMPORTEMONEDA, PAG_IMPORTELOCAL, PAG_SUCURSAL, PAG_CARATULA, PAG_NROIMPUTACION) VALUES (1, "
            "1, "
            "10, 100, 'FC', 'FAC', 'A', 1, 7, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 1)",
            {Value(dia(10, 2, 2024)), Value(cuota), Value(nro), Value(dia(20, 2, 2024)), Value(moneda),
             Value(importe(cambio)), Value(importe(importeMoneda)), Value(importe(importeMoneda)),
             Value(sucursal), Value(caratula)});
    }
    // Stores the document that a payment points to by branch and carátula number. The class
    // decides which form opens, if one does; type and code give the movement text, and externo
    // ends the voucher text, as in P-1-4501.
    void caratula(std::int16_t suc, std::int32_t car, int clase, const char* tipo, const char* codigo,
                  std::int32_t externo) {
        admin->execute(
            "INSERT INTO IECARATULAS (CAR_SUCURSAL, CAR_CARATULA, CAR_CLASEMOV, CAR_TIPCONCTACTE, "
            "CAR_CODCONCTACTE, CAR_NROEXTERNO) VALUES (?, ?, ?, ?, ?, ?)",
            {Value(suc), Value(car), Value(static_cast<std::int16_t>(clase)), Value(std::string(tipo)),
             Value(std::string(codigo)), Value(externo)});
    }
    // The dialog as AperturaDetallePagos sets it for instalment `cuota` of voucher 7, shown.
    IEMFRMDetallePagosAplicados& abrir(std::int16_t cuota = 1, std::int16_t enMoneda = 1,
                                       const std::string& uen = "1", std::int16_t tipoEntidad = 1) {
        // A second call destroys the dialog of the first, so a reference returned earlier must not
        // be used after it.
        if (d_) d_->unload();
        d_ = std::make_unique<IEMFRMDetallePagosAplicados>(s());
        IEMFRMDetallePagosAplicados& d = *d_;
        d.LOC_Accion = 4;
        d.primeractivacion = true;
        d.FI_TipoEntidad = Value(tipoEntidad);
        // An empty uen gives an empty string value, an account without UEN. With other text the
        // value is 1, whatever the text says.
        d.FI_CodigoSuc = uen.empty() ? Value(std::string()) : Value(std::int16_t{1});
        d.FI_CodigoMae = Value(std::int32_t{10});
        d.FI_CodigoCtaCte = Value(std::int32_t{100});
        d.FI_TipoCbante = Value(std::string("FC"));
        d.FI_CodigoCbante = Value(std::string("FAC"));
        d.FI_LetraCbante = Value(std::string("A"));
        d.FI_PuntoVentaCbante = Value(std::int16_t{1});
        d.FI_NumeroCbante = Value(std::int32_t{7});
        d.FI_FechaCbante = Value(std::string("10/02/2024"));
        d.FI_AfectacionCbante = Value(std::string("D"));
        // Only the instalment number follows the argument. The total of 100, the peso currency and
        // the rate 1 below stay fixed, even when the stored instalment is in dollars.
        d.FI_CuotaCbante = Value(cuota);
        d.FI_AgrupacionCtaCte = Value(std::int32_t{1});
        d.FI_DetalleCuota = Value(std::string("Factura"));
        d.FI_MonedaCuota = Value(std::int16_t{1});
        d.FI_CambioCuota = Value(importe("1"));
        d.FI_TotalCuota = importe("100");
        d.FI_EnMoneda = enMoneda;
        // For dollars the rate is passed as 0, so that the dialog has to find the day's rate by
        // itself. Other display currencies come with rate 1.
        d.FI_Cambio = enMoneda == 2 ? db::Currency{} : importe("1");
        d.FI_ACambioOriginal = true;
        // The properties have to be set by now, as showing the dialog fills the header and the
        // grid from them.
        d.show();
        return d;
    }
    // The nine visible texts of row f. The hidden record column, the fifth, is left out, so from
    // there on the positions shift: index 4 is the movement, 5 the voucher, 7 the payment and 8
    // the exchange difference.
    static std::vector<std::string> fila(const IEMFRMDetallePagosAplicados& d, int f) {
        std::vector<std::string> v;
        for (int c = 1; c <= IEMFRMDetallePagosAplicados::Columnas; ++c)
            if (c != IEMFRMDetallePagosAplicados::ColRecordCaratula) v.push_back(d.SsprTabla.text(f, c));
        return v;
    }
    // Goes through Currency so that a test compares amounts and not the box's decimals. A text
    // that does not parse, such as an empty one, reads as zero.
    static std::string numero(const ui::DecimalBox& b) {
        return db::Currency::parse(b.value()).value_or(db::Currency{}).toString();
    }
    // Gives the grid the focus again: its reload.
    static void recargar(IEMFRMDetallePagosAplicados& d) {
        // The focus has to leave the grid first, since it is gaining the focus that makes it read
        // again.
        d.requestFocus(d.ScmdCerrar);
        d.requestFocus(d.SsprTabla);
    }
    std::unique_ptr<forms::Libreria> lib_;
    // Null until the first abrir().
    std::unique_ptr<IEMFRMDetallePagosAplicados> d_;
};

ORV_ON_BOTH_ENGINES(DetallePagos);

TEST_P(DetallePagos, TheHeaderIsFilledOnceAndShownOnly) {
    voucher(2);
    // The second instalment is opened so that its number, 2, and its total, 100, can be told apart
    // from the voucher's total of 200, the sum of both instalments.
    auto& d = abrir(2);
    EXPECT_EQ(d.FtxtNombreCuenta.text(), "Agro Norte S.A.");
    EXPECT_EQ(d.FtxtNombreAgrupacion.text(), "Granos");
    EXPECT_EQ(d.FmskCodCbante.unFmtText(), "FCFAC");
    EXPECT_EQ(d.FtxtNombreCodCbante.text(), "Factura");
    // Letter, point of sale and number, joined by dashes.
    EXPECT_EQ(d.FTXTComprobante.text(), "A-1-7");
    EXPECT_EQ(d.FmskFechaCbante.text(), "10/02/2024");
    EXPECT_EQ(d.FintCuota.value(), "2");
    EXPECT_EQ(numero(d.FdblTotalCuota), "100");
    EXPECT_EQ(numero(d.FdblTotalComprobante), "200");
    // Opened in pesos, the header and the whole currency frame are closed to the user, the rate
    // and its tick included.
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &d.FintUenCuenta, &d.FintCodigoCuenta, &d.FtxtNombreCuenta, &d.FmskCodCbante, &d.FTXTComprobante,
             &d.FmskFechaCbante, &d.FtxtAfectacion, &d.FintCuota, &d.FdblTotalCuota, &d.FdblTotalComprobante,
             &d.SOPTPesos, &d.SOPTDolares, &d.FdblCambio, &d.SchkCambioOriginal})
        EXPECT_FALSE(c->enabled()) << c->name();
    EXPECT_TRUE(d.SOPTPesos.value());
    EXPECT_TRUE(d.SchkCambioOriginal.value());
    // A second activation (a document closed) leaves the header as it was.
    d.FI_NumeroCbante = Value(std::int32_t{8});
    // FI_NumeroCbante now says 8, so a header filled again would read A-1-8.
    d.onActivate();
    EXPECT_EQ(d.FTXTComprobante.text(), "A-1-7");

    // An account without UEN is not looked up: the name stays empty.
    auto& sinUen = abrir(1, 1, "");
    // Same account 10 as before, whose name was found when the UEN was given.
    EXPECT_EQ(sinUen.FtxtNombreCuenta.text(), "");

    // The voucher of another entity type totals its own instalments.
    admin->execute("UPDATE IECTASCTES SET DEU_TIPOENTIDAD = 2");
    // The rows now belong to entity type 2. A total that looked only among those of type 1 would
    // find no instalment.
    EXPECT_EQ(numero(abrir(1, 1, "1", 2).FdblTotalComprobante), "200");
    // A voucher code no longer in its table shows no name, and says nothing.
    admin->execute("DELETE FROM IETCOMPROBTCODIGO WHERE TCC_CODIGO = 'FAC'");
    EXPECT_EQ(abrir().FtxtNombreCodCbante.text(), "");
    // None of the lookups that failed above, for the account or for the voucher code, may raise a
    // box.
    EXPECT_TRUE(host_.messages().empty());
}

// The dialog is opened in dollars and in a third currency. The first closes the options; the
// second leaves them open, and the rate then follows the option the user leaves chosen.
TEST_P(DetallePagos, TheCurrencyFrameFollowsTheDisplayCurrency) {
    voucher();
    // Dollars without a rate: the day's rate of the general date, or 1 without daily rows.
    EXPECT_EQ(numero(abrir(1, 2).FdblCambio), "1");
    admin->execute("INSERT INTO IECAMBIOSDIARIOS (CMD_MONEDA, CMD_FECHA, CMD_CAMBIO) VALUES (2, ?, 850)",
                   {Value(dia(1, 3, 2024))});
    // The general date falls between the two rows. Taking simply the latest rate would give 990
    // instead of 850.
    admin->execute("INSERT INTO IECAMBIOSDIARIOS (CMD_MONEDA, CMD_FECHA, CMD_CAMBIO) VALUES (2, ?, 990)",
                   {Value(dia(9, 3, 2024))});
    auto& d = abrir(1, 2);
    // At this rate the voucher's total is 100 / 850 = 0.1176, shown with two decimals as 0.12.
    EXPECT_EQ(numero(d.FdblCambio), "850");
    EXPECT_TRUE(d.SOPTDolares.value());
    EXPECT_FALSE(d.SOPTPesos.enabled());
    EXPECT_FALSE(d.SOPTDolares.enabled());
    // abrir() passes FI_ACambioOriginal as true, yet in dollars the tick is off.
    EXPECT_FALSE(d.SchkCambioOriginal.value());
    // 100 pesos shown in dollars at 850.
    EXPECT_EQ(numero(d.FdblTotalComprobante), "0.12");

    // Another currency: the options stay open; dollars make the rate typeable.
    auto& otra = abrir(1, 3);
    // Display currency 3 has no option of its own, so the dialog stands on pesos.
    EXPECT_TRUE(otra.SOPTPesos.value());
    EXPECT_TRUE(otra.SOPTDolares.enabled());
    EXPECT_TRUE(otra.SchkCambioOriginal.value());
    // The focus passing over "U$S" without choosing it keeps rate 1.
    otra.requestFocus(otra.SOPTDolares);
    // The focus is moved on before the frame is read, because the option takes effect when it is
    // left, not when it is entered.
    otra.requestFocus(otra.ScmdCerrar);
    EXPECT_EQ(numero(otra.FdblCambio), "1");
    EXPECT_FALSE(otra.FdblCambio.enabled());
    otra.requestFocus(otra.SOPTDolares);
    // Marking the option is not the end of the choice: the rate 850 is looked for after the focus
    // has gone to the close button.
    otra.SOPTDolares.setValue(true);
    otra.requestFocus(otra.ScmdCerrar);
    EXPECT_EQ(numero(otra.FdblCambio), "850");
    EXPECT_TRUE(otra.FdblCambio.enabled());
    // While the rate can be typed, the original rate is not on offer.
    EXPECT_FALSE(otra.SchkCambioOriginal.enabled());
    // The focus passing over "$" without choosing it keeps the dollars' rate.
    otra.requestFocus(otra.SOPTPesos);
    otra.requestFocus(otra.ScmdCerrar);
    EXPECT_EQ(numero(otra.FdblCambio), "850");
    EXPECT_TRUE(otra.FdblCambio.enabled());
    // "$" chosen again: rate 1, closed, and "A Cambio Original" offered unticked.
    otra.requestFocus(otra.SOPTPesos);
    otra.SOPTPesos.setValue(true);
    otra.requestFocus(otra.ScmdCerrar);
    EXPECT_EQ(numero(otra.FdblCambio), "1");
    EXPECT_FALSE(otra.FdblCambio.enabled());
    EXPECT_TRUE(otra.SchkCambioOriginal.enabled());
    EXPECT_FALSE(otra.SchkCambioOriginal.value());
}

// Follows one voucher from no payment to four, then through missing references, and last through a
// read that fails. The dialog is always opened on instalment 1, and the payments of instalment 2
// must appear too.
TEST_P(DetallePagos, TheGridListsEveryPaymentOfTheVoucherWithItsTotals) {
    voucher(2);
    // Nothing paid: an empty grid, the balance the whole voucher, no document to open.
    auto& vacio = abrir();
    EXPECT_EQ(vacio.SsprTabla.maxRows(), 0);
    EXPECT_EQ(numero(vacio.FdblTotalPagos), "0");
    // Both instalments count in the balance: 2 x 100 with nothing paid.
    EXPECT_EQ(numero(vacio.FdblSaldoGlobal), "200");
    EXPECT_FALSE(vacio.scmdconsultar.enabled());

    caratula(1, 501, 18, "OP", "OPG", 4501);
    caratula(1, 502, 5, "RC", "REC", 802);
    // Class 38 with external number 0 is the adjustment. Its row shows Ajuste in place of a
    // voucher number.
    caratula(2, 9, 38, "FC", "FAC", 0);
    pago(1, 1, "30", 1, 501);
    // One payment is a document to open.
    auto& uno = abrir();
    ASSERT_EQ(uno.SsprTabla.maxRows(), 1);
    EXPECT_TRUE(uno.scmdconsultar.enabled());
    // This payment and the next belong to instalment 2, not to the one the dialog is opened on.
    pago(2, 2, "20", 1, 502);
    pago(2, 3, "5", 1, 777);  // its carátula is gone
    pago(1, 4, "1", 2, 9);
    // An exchange difference of 3 settled on branch 1, carátula 501. Only the first payment has
    // that pair, so only its row shows 3.00 in the last column.
    admin->execute(
        "INSERT INTO IECTASCTESDC (DDC_TIPOENTIDAD, DDC_CODIGOUEN, DDC_CODIGOMAE, DDC_CODIGOCTACTE, "
        "DDC_TIPOCONCTACTE, DDC_CONCEPTOCTACTE, DDC_LETRACBANTE, DDC_PUNTOVENTACBANTE, DDC_NUMEROCBANTE, "
        "DDC_FECHACBANTE, DDC_CUOTA, DDC_NUMERODC, DDC_AFECTACION, DDC_IMPORTEFINAL, DDC_CANCELADA, "
        "DDC_SUCURSAL, DDC_CARATULA) VALUES (1, 1, 10, 100, 'FC', 'FAC', 'A', 1, 7, ?, 1, 1, 'D', 3, 1, 1, "
        "501)",
        {Value(dia(10, 2, 2024))});
    auto& d = abrir();
    ASSERT_EQ(d.SsprTabla.maxRows(), 4);
    using V = std::vector<std::string>;
    // Branch 1, carátula 501 and external number 4501 give P-1-4501. The 1 after it is the
    // instalment the payment was applied to.
    EXPECT_EQ(fila(d, 1),
              (V{"1", "501", "1", "20/02/2024", "OP-OPG Orden de Pago", "P-1-4501", "1", "30.00", "3.00"}));
    EXPECT_EQ(fila(d, 2),
              (V{"1", "502", "1", "20/02/2024", "RC-REC Recibo", "R-1-802", "2", "20.00", "0.00"}));
    // A payment whose carátula no longer exists keeps its row, its number 777 and its amount. Only
    // the movement and voucher texts are blank.
    EXPECT_EQ(fila(d, 3), (V{"1", "777", "1", "20/02/2024", "", "", "2", "5.00", "0.00"}));
    EXPECT_EQ(fila(d, 4)[5], "Ajuste");
    // A payment without branch or without carátula settled no exchange difference on a carátula.
    admin->execute("UPDATE IECTASCTESPG SET PAG_SUCURSAL = NULL WHERE PAG_NROPAGO = 3");
    // Payment 4 keeps its branch 2, but without a carátula number it can no longer be matched to
    // the adjustment, so its voucher text goes blank as well.
    admin->execute("UPDATE IECTASCTESPG SET PAG_CARATULA = NULL WHERE PAG_NROPAGO = 4");
    recargar(d);
    // A null branch is shown as 0 and the carátula number stays.
    EXPECT_EQ(fila(d, 3), (V{"0", "777", "1", "20/02/2024", "", "", "2", "5.00", "0.00"}));
    EXPECT_EQ(fila(d, 4), (V{"2", "0", "1", "20/02/2024", "", "", "1", "1.00", "0.00"}));
    EXPECT_TRUE(host_.messages().empty());
    // 30 + 20 + 5 + 1 = 56, which leaves 200 - 56 = 144. The payments with a null branch or
    // carátula still count.
    EXPECT_EQ(numero(d.FdblTotalPagos), "56");
    EXPECT_EQ(numero(d.FdblSaldoGlobal), "144");
    EXPECT_EQ(numero(d.FdblNetoDifCot), "3");
    EXPECT_TRUE(d.scmdconsultar.enabled());

    // A heading's double click sorts nothing.
    d.SsprTabla.onCellDblClick(2, 0);
    // Row 0 is the heading. Carátula 501 is still first, as it was in payment order.
    EXPECT_EQ(d.SsprTabla.text(1, 2), "501");

    // A failed read: an empty grid and its box.
    admin->execute("DROP TABLE IECTASCTESPG");
    // The answer is queued before the reload that raises the box. Only the start of the text is
    // given, without the error's own number.
    host_.expectMessage("Ssprtabla_LlenarSpread - Numero: ", ui::MsgResult::OK, "Mensaje de Error");
    recargar(d);
    EXPECT_EQ(d.SsprTabla.maxRows(), 0);
    EXPECT_EQ(d.tabla()->CantidadFilas, 0);
    // After a failed read there is no record set at all, so code that uses GR_Det_Pagos() has to
    // allow for null.
    EXPECT_EQ(d.GR_Det_Pagos(), nullptr);
}

// Currency 3 as display currency leaves the amounts in pesos and the tick usable, so the same
// payment can be seen at both rates.
TEST_P(DetallePagos, ADollarPaymentInPesosAtItsOwnRateOrTheDays) {
    voucher(1, 2);
    admin->execute("INSERT INTO IECAMBIOSDIARIOS (CMD_MONEDA, CMD_FECHA, CMD_CAMBIO) VALUES (2, ?, 1000)",
                   {Value(dia(1, 3, 2024))});
    // 2 dollars at their own rate of 900 are 1800 pesos; at the day's rate of 1000 they are 2000.
    pago(1, 1, "2", 0, 0, 2, "900");
    auto& d = abrir(1, 3);  // another currency: the options open, "A Cambio Original" checked
    EXPECT_EQ(d.SsprTabla.value(1, IEMFRMDetallePagosAplicados::ColPago), "1800");
    d.SchkCambioOriginal.setValue(false);
    // Changing the tick does not recalculate the rows by itself here; the test reads them after
    // the grid has been loaded again.
    recargar(d);
    EXPECT_EQ(d.SsprTabla.value(1, IEMFRMDetallePagosAplicados::ColPago), "2000");
    EXPECT_EQ(numero(d.FdblTotalPagos), "2000");
}

// FilasLlenadas counts the rows written, so the differences between two readings show how much
// each scroll cost. A page holds 8 rows.
TEST_P(DetallePagos, OnlyTheRowsInViewAreWritten) {
    voucher();
    for (int i = 1; i <= 8; ++i) pago(1, i, "1");
    auto& ocho = abrir();
    // With fewer rows than a page and one more, all of them are written and none is left for
    // later.
    EXPECT_EQ(ocho.FilasLlenadas, 8);
    EXPECT_EQ(ocho.SsprTabla.topRow(), 1);
    for (int i = 9; i <= 40; ++i) pago(1, i, "1");
    auto& d = abrir();
    ASSERT_EQ(d.SsprTabla.maxRows(), 40);
    EXPECT_EQ(d.FilasLlenadas, 9);  // a page and the row below it
    int antes = d.FilasLlenadas;
    d.SsprTabla.setTopRow(2);
    // One row down writes one row, but with row 2 on top the page ends at row 9, so row 10 is
    // still blank.
    EXPECT_EQ(d.FilasLlenadas - antes, 1);
    EXPECT_TRUE(d.SsprTabla.value(10, 2).empty());
    d.SsprTabla.setTopRow(3);
    EXPECT_EQ(d.FilasLlenadas - antes, 2);
    // With row 3 on top the page runs from 3 to 10, and row 10 gets its text.
    EXPECT_FALSE(d.SsprTabla.value(10, 2).empty());
    antes = d.FilasLlenadas;
    d.SsprTabla.setTopRow(20);
    // A jump shares no row with the page before it, so a whole page is written: rows 20 to 27.
    EXPECT_EQ(d.FilasLlenadas - antes, 8);
    // These payments have branch 0, so a written row shows 0 in the first column and an unwritten
    // one is empty. That is how the test tells them apart.
    EXPECT_EQ(d.SsprTabla.value(27, 1), "0");
    EXPECT_EQ(d.SsprTabla.value(28, 1), "");
    // A scroll down and right at once (a trackpad's) fills the rows it brings into view.
    d.SsprTabla.userScroll(30, 2);
    // Rows 30 to 37 are the page that starts at row 30. Its first and last rows are checked.
    EXPECT_EQ(d.SsprTabla.value(30, 1), "0");
    EXPECT_EQ(d.SsprTabla.value(37, 1), "0");
    // A failed read after the scroll: the grid empty from its top, and no row to open or scroll.
    admin->execute("DROP TABLE IECTASCTESPG");
    host_.expectMessage("Ssprtabla_LlenarSpread - ", ui::MsgResult::OK, "Mensaje de Error");
    recargar(d);
    // No answer left over means that the box did appear.
    EXPECT_EQ(host_.pendingAnswers(), 0u);
    // The grid had been scrolled to row 30. If that offset outlived the failed read, later scrolls
    // and clicks would point at rows that no longer exist.
    EXPECT_EQ(d.tabla()->PrimeraFila, 1);
    EXPECT_EQ(d.tabla()->Desplazamiento, 0);
    // If a receipt is opened from the empty grid, this substitute makes the test fail.
    prueba::AperturaSustituta recibo("IEMFRMRecibos", [](forms::Apertura&) { ADD_FAILURE(); });
    d.SsprTabla.setTopRow(1);
    d.SsprTabla.onCellDblClick(1, 1);
    int k = ui::keys::Return;
    d.SsprTabla.onKeyDown(k, 0);
    // The one message is that of the failed read. The scroll, the double click and Enter added
    // none.
    EXPECT_EQ(host_.messages().size(), 1u);
}

// Its words, box widths and rows as the user sees them; the carátula's record column hidden.
TEST_P(DetallePagos, TheDialogsWordsAndLayout) {
    voucher();
    auto& d = abrir();
    EXPECT_EQ(d.caption(), "Detalle de Pagos Aplicados");
    const std::pair<std::string, const char*> textos[] = {
        {d.MLBLCuenta.caption(), "Cuenta :"},
        {d.MLBLAgrupacion.caption(), "Agrupación:"},
        {d.MLBLCodCbante.caption(), "Código : "},
        {d.MLBLComprobante.caption(), "Comprobante:"},
        {d.MLBLFechaCbante.caption(), "Fecha:"},
        {d.MLBLAfectacion.caption(), "Afectación:"},
        {d.MLBLCuota.caption(), "Cuota:"},
        {d.MLBLDetalleCuota.caption(), "Detalle:"},
        {d.MLBLTotalCuota.caption(), "Total Cuota:"},
        {d.MLBLTotalComprobante.caption(), "Total Comprobante:"},
        {d.MLBLTotalPagos.caption(), "Total Pagos Aplicados:"},
        {d.MLBLNetoDifCot.caption(), "Neto Dif. Cot. :"},
        {d.MLBLSaldoGlobal.caption(), "Saldo Comprobante :"},
        {d.SfrmMoneda.caption(), "Moneda"},
        {d.SOPTPesos.caption(), "$"},
        {d.SOPTDolares.caption(), "U$S"},
        {d.MLBLCambio.caption(), "Cambio:"},
        {d.SchkCambioOriginal.caption(), "A Cambio Original"},
        {d.scmdconsultar.caption(), "&Consultar"},
        {d.ScmdCerrar.caption(), "C&errar"}};
    // Compared exactly, with the spaces, the accents and the ampersands that mark the access keys.
    for (const auto& [caption, texto] : textos) EXPECT_EQ(caption, texto);
    const std::pair<const ui::Control*, int> anchos[] = {{&d.FintUenCuenta, 4},
                                                         {&d.FintCodigoCuenta, 8},
                                                         {&d.FtxtNombreCuenta, 40},
                                                         {&d.FtxtNombreAgrupacion, 30},
                                                         {&d.FtxtNombreCodCbante, 30},
                                                         {&d.FTXTComprobante, 20},
                                                         {&d.FtxtAfectacion, 3},
                                                         {&d.FintCuota, 4},
                                                         {&d.FtxtDetalleCuota, 30},
                                                         {&d.FdblTotalCuota, 14},
                                                         {&d.FdblTotalComprobante, 14},
                                                         {&d.FdblTotalPagos, 14},
                                                         {&d.FdblNetoDifCot, 14},
                                                         {&d.FdblSaldoGlobal, 14},
                                                         {&d.FdblCambio, 10}};
    for (const auto& [c, ancho] : anchos) EXPECT_EQ(c->widthChars(), ancho) << c->name();
    // Each list holds controls that must share a row, and each is compared with the first of its
    // list. The checks after the loop then make sure that the neighbouring header rows are
    // different ones.
    for (const auto& fila :
         {std::vector<const ui::Control*>{&d.MLBLCuenta, &d.FintUenCuenta, &d.FintCodigoCuenta,
                                          &d.FtxtNombreCuenta},
          std::vector<const ui::Control*>{&d.MLBLAgrupacion, &d.FtxtNombreAgrupacion},
          std::vector<const ui::Control*>{&d.MLBLCodCbante, &d.FmskCodCbante, &d.FtxtNombreCodCbante},
          std::vector<const ui::Control*>{&d.MLBLTotalPagos, &d.FdblTotalPagos, &d.MLBLNetoDifCot,
                                          &d.FdblSaldoGlobal}})
        for (const ui::Control* c : fila) EXPECT_EQ(c->layoutRow(), fila.front()->layoutRow()) << c->name();
    EXPECT_NE(d.MLBLCuenta.layoutRow(), d.MLBLAgrupacion.layoutRow());
    EXPECT_NE(d.MLBLAgrupacion.layoutRow(), d.MLBLCodCbante.layoutRow());
    const std::vector<std::string> cabeceras = {
        "Sucursal",   "Caratula",    "Imputación", "Fecha", "Record Caratula",
        "Movimiento", "Comprobante", "A Cuota",    "Pago",  "Dif Cot"};
    // Columns are numbered from 1 and the vector from 0.
    for (int c = 1; c <= IEMFRMDetallePagosAplicados::Columnas; ++c)
        EXPECT_EQ(d.SsprTabla.columnHeader(c), cabeceras[static_cast<std::size_t>(c - 1)]) << c;
    // The column is hidden but still counts, which is why the headings and the column numbers
    // include it.
    EXPECT_TRUE(d.SsprTabla.colHidden(IEMFRMDetallePagosAplicados::ColRecordCaratula));
    EXPECT_FALSE(d.SsprTabla.colHidden(IEMFRMDetallePagosAplicados::ColMovimiento));
}

// The dialog as the query opens it, through the program's registry with the instalment's own record:
// each property lands in its own field and the header shows that instalment; one stored without a
// currency is in pesos, whatever rate it keeps.
TEST_P(DetallePagos, OpenedByItsNameItShowsTheInstalmentItWasGiven) {
    // Both instalments start in dollars at rate 900. The updates below then make them differ in
    // afectación and in currency, so that a record read from the wrong instalment would show.
    voucher(2, 2);
    admin->execute("UPDATE IECTASCTES SET DEU_AFECTACION = 'H' WHERE DEU_CUOTA = 2");
    admin->execute("UPDATE IECTASCTES SET DEU_MONEDA = NULL WHERE DEU_CUOTA = 1");
    struct Caso {
        std::int16_t cuota;
        const char* afectacion;
        std::int16_t moneda;
        const char* total;
    };
    // Instalment 2 is in dollars: 100 x 900 = 90000 pesos. Instalment 1 has no currency, so its
    // 100 are already pesos and the 900 it still carries must not multiply them.
    const Caso casos[] = {{2, "H", 2, "90000"}, {1, "D", 1, "100"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.cuota);
        db::RecordSet rs = admin->query("SELECT * FROM IECTASCTES WHERE DEU_CUOTA = ?", {Value(c.cuota)});
        ASSERT_FALSE(rs.eof());
        // It is never shown; it only serves as the form that asks for the opening.
        IEMFRMDetallePagosAplicados llamador(s());
        forms::Apertura a =
            accounts::AperturaDetallePagos(s(), llamador, rs, accounts::ModoMoneda::Pesos, 1, 2);
        // The checks are inside the callback and would pass unseen if the dialog never opened.
        // This flag makes that a failure.
        bool mostrado = false;
        // The callback must be in place before the dialog is opened, since it acts while the
        // dialog is on screen.
        host_.onModal("IEMFRMDetallePagosAplicados", [&](ui::Form& f) {
            mostrado = true;
            // The cast to a reference throws if another form was opened under this name.
            auto& d = dynamic_cast<IEMFRMDetallePagosAplicados&>(f);
            EXPECT_EQ(d.FI_CodigoCtaCte.toInt32(), 100);
            EXPECT_EQ(d.FI_MonedaCuota.toInt16(), c.moneda);
            // The rate is 900 in both cases, also for the instalment without a currency.
            EXPECT_EQ(d.FI_CambioCuota.toCurrency(), importe("900"));
            EXPECT_EQ(d.FtxtAfectacion.text(), c.afectacion);
            EXPECT_EQ(d.FintCuota.value(), std::to_string(c.cuota));
            EXPECT_EQ(d.FmskCodCbante.unFmtText(), "FCFAC");
            EXPECT_EQ(d.FtxtNombreCodCbante.text(), "Factura");
            EXPECT_EQ(d.FTXTComprobante.text(), "A-1-7");
            EXPECT_EQ(d.FmskFechaCbante.text(), "10/02/2024");
            EXPECT_EQ(d.FtxtNombreCuenta.text(), "Agro Norte S.A.");
            EXPECT_EQ(d.FtxtNombreAgrupacion.text(), "Granos");
            EXPECT_EQ(numero(d.FdblTotalCuota), c.total);
            // Escape steps back from the grid, then closes the dialog from its first box.
            ASSERT_EQ(d.activeControl(), &d.SsprTabla);
            d.pressKey(ui::keys::Escape);
            EXPECT_NE(d.activeControl(), &d.SsprTabla);
            EXPECT_TRUE(d.isVisible());
            d.pressKey(ui::keys::Escape);
            EXPECT_FALSE(d.isVisible());
        });
        forms::AbrirFormularioOAvisar(a);
        EXPECT_TRUE(mostrado);
        EXPECT_TRUE(host_.messages().empty());
    }
}

// Rows 1 to 5 of the grid are one payment for each kind of document, and rows 6 to 20 have none
// behind them, which gives the grid enough rows to scroll.
class DocumentoPago : public DetallePagos {
  protected:
    // A voucher paid by a receipt, a canje, a payment order, an adjustment and a carátula now gone.
    void SetUp() override {
        DetallePagos::SetUp();
        if (IsSkipped()) return;
        voucher();
        // Class 5 opens a receipt, 16 a canje and 18 a payment order. Class 38, the adjustment,
        // opens nothing.
        caratula(1, 11, 5, "RC", "REC", 1);
        caratula(1, 12, 16, "RC", "REC", 2);
        caratula(1, 13, 18, "OP", "OPG", 3);
        caratula(1, 14, 38, "OP", "OPG", 4);
        // Payment i points to carátula 10 + i, so payment 5 asks for 15, which was not stored.
        for (int i = 1; i <= 5; ++i) pago(1, i, "1", 1, 10 + i);
        for (int i = 6; i <= 20; ++i) pago(1, i, "1");
    }
    // What opened: the form's name; the last opening kept.
    std::vector<std::string> abiertos;
    // Empty until something has been opened. It keeps a copy, which can be read after the opening
    // has ended.
    std::optional<forms::Apertura> ultima;
    // Replaces the form of that name with one that only records the request, so no real document
    // form is needed.
    void sustituir(const char* nombre) {
        sustitutos_.push_back(std::make_unique<prueba::AperturaSustituta>(nombre, [this](forms::Apertura& a) {
            abiertos.push_back(a.formulario);
            ultima.emplace(a);
        }));
    }
    // Kept in the fixture so that the substitutes last beyond sustituir(). Their callbacks hold
    // the fixture's address and go away with it.
    std::vector<std::unique_ptr<prueba::AperturaSustituta>> sustitutos_;
};

// In GoogleTest a derived fixture is a suite of its own, so its parameterised tests need this line
// again.
ORV_ON_BOTH_ENGINES(DocumentoPago);

TEST_P(DocumentoPago, TheDocumentOfTheClassOpensInViewModeOnItsCaratula) {
    for (const char* f : {"IEMFRMRecibos", "IEMFRMCanjes", "IEMFRMOrdenesPago"}) sustituir(f);
    auto& d = abrir();
    // The three ways: the button, a double click, Enter.
    auto gestos = std::vector<std::function<void(int)>>{
        [&](int f) {
            // The click chooses the row first, since neither the button nor Enter says which row
            // is meant.
            d.SsprTabla.onCellClick(1, f);
            d.requestFocus(d.scmdconsultar);
            d.clickControl(d.scmdconsultar);
        },
        [&](int f) {
            d.SsprTabla.onCellClick(1, f);
            d.SsprTabla.onCellDblClick(1, f);
        },
        [&](int f) {
            d.SsprTabla.onCellClick(1, f);
            int k = ui::keys::Return;
            d.SsprTabla.onKeyDown(k, 0);
        },
    };
    for (auto& gesto : gestos) {
        // Emptied for each gesture, so that every one has to produce the full list by itself.
        abiertos.clear();
        for (int f = 1; f <= 5; ++f) {
            gesto(f);
            // Checked on all five rows, so the pointer must also return to normal when there was
            // nothing to open.
            EXPECT_EQ(d.mousePointer(), ui::MousePointer::Default) << f;
        }
        // Five rows give three openings: the adjustment in row 4 and the missing carátula in row 5
        // open nothing, and the order is that of the rows.
        EXPECT_EQ(abiertos, (std::vector<std::string>{"IEMFRMRecibos", "IEMFRMCanjes", "IEMFRMOrdenesPago"}));
    }
    // The last opening is that of row 3 with the last gesture, hence carátula 13 on branch 1
    // below.
    ASSERT_TRUE(ultima);
    EXPECT_EQ(ultima->propiedad("Action").toInt32(), 4);
    EXPECT_EQ(ultima->propiedad("GI_Cla_CAR_SUCURSAL").toInt32(), 1);
    EXPECT_EQ(ultima->propiedad("GL_Cla_CAR_CARATULA").toInt32(), 13);
    EXPECT_EQ(ultima->propiedad("imput_varios").toInt32(), 0);
    EXPECT_EQ(ultima->llamador, &d);
    // Rows 4 and 5 open nothing and say nothing either.
    EXPECT_TRUE(host_.messages().empty());
}

TEST_P(DocumentoPago, ARefusedUserOpensNothingWhicheverWayHeAsks) {
    sustituir("IEMFRMRecibos");
    auto& d = abrir();
    // The rule is stored with the dialog already open, so the refusal has to come from a check
    // made when the document is asked for. It names only the button, yet it must hold for the
    // double click and Enter too.
    admin->execute(
        "INSERT INTO SEG_TRANSACCIONES (TNS_NOMBRESUBSISTEMA, TNS_NOMBREFORMULARIO, TNS_NOMBREOBJETO, "
        "TNS_INDEXOBJETO, TNS_DESCRIPCION, TNS_NIVELVISIBLE, TNS_NIVELENABLED, TNS_NIVELCONTRASENIA) VALUES "
        "('Orvanel', 'IEMFRMDetallePagosAplicados', 'SCMDConsultar', 0, 'x', 1, 6, 2)");
    // Level 5 is above the 1 and the 2 of the rule but below its enabled level of 6.
    s().GLO_NivelUsuario = 5;
    const char* kNoAutorizado = "Usuario NO AUTORIZADO a ejecutar la Transaccion Seleccionada";
    d.SsprTabla.onCellClick(1, 1);
    // One answer is queued before each gesture, so each must raise its own box. The count of
    // pending answers at the end confirms it.
    host_.expectMessage(kNoAutorizado, ui::MsgResult::OK, "Advertencia");
    d.clickControl(d.scmdconsultar);
    host_.expectMessage(kNoAutorizado, ui::MsgResult::OK, "Advertencia");
    d.SsprTabla.onCellDblClick(1, 1);
    host_.expectMessage(kNoAutorizado, ui::MsgResult::OK, "Advertencia");
    int k = ui::keys::Return;
    d.SsprTabla.onKeyDown(k, 0);
    EXPECT_EQ(host_.pendingAnswers(), 0u);
    EXPECT_TRUE(abiertos.empty());
}

TEST_P(DocumentoPago, AfterTheDocumentTheGridIsBackOnTheSamePageAndRow) {
    // Gives row 11 the receipt of carátula 11, so that there is a document to open far enough down
    // for the grid to be scrolled.
    admin->execute("UPDATE IECTASCTESPG SET PAG_SUCURSAL = 1, PAG_CARATULA = 11 WHERE PAG_NROPAGO = 11");
    // While the receipt is shown another payment gets its carátula: the reload shows it.
    int vistas = 0;
    prueba::AperturaSustituta recibo("IEMFRMRecibos", [&](forms::Apertura&) {
        ++vistas;
        admin->execute("UPDATE IECTASCTESPG SET PAG_SUCURSAL = 1, PAG_CARATULA = 12 WHERE PAG_NROPAGO = 12");
    });
    auto& d = abrir();
    // With row 9 on top, row 11 is in view but is not the first of the page, so the page and the
    // active row can be checked separately.
    d.SsprTabla.setTopRow(9);
    d.SsprTabla.onCellClick(1, 11);
    // The click also moves the record set, whose positions count from 1 like the rows.
    ASSERT_EQ(d.GR_Det_Pagos()->AbsolutePosition(), 11);
    d.requestFocus(d.scmdconsultar);
    d.clickControl(d.scmdconsultar);
    EXPECT_EQ(vistas, 1);
    // The focus is back on the grid and not on the button that was clicked, and that is what reads
    // the payments again.
    EXPECT_EQ(d.activeControl(), &d.SsprTabla);
    // Carátula 12 was written while the receipt was open, so the text can only come from a new
    // read.
    EXPECT_EQ(d.SsprTabla.value(12, 2), "12");
    // The new read must not send the user back to the top: page, active row and record position
    // are those from before the opening.
    EXPECT_EQ(d.SsprTabla.topRow(), 9);
    EXPECT_EQ(d.SsprTabla.activeRow(), 11);
    EXPECT_EQ(d.GR_Det_Pagos()->AbsolutePosition(), 11);
}

}  // namespace
