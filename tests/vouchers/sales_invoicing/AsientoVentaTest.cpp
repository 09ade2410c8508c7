// The sales voucher's journal lines: the line builder over the cases of an invoice, a note, the
// free models, a barter, an internal invoice with its cost and result, the VAT surcharge, the
// perceptions and the purchase rules; the currency of the lines; the errors of a missing cost or
// result imputation; and the form's lines read from its grids, emptied when the builder fails.
#include "business/CuentaContable.h"
#include "data/config/ErrorEjecucion.h"
#include "tests/vouchers/withholding/Retenciones.h"
#include "vouchers/LineasAsientoFacturacion.h"
#include "vouchers/sales_invoicing/GrillasFacturacion.h"
#include "vouchers/sales_invoicing/MFRMVentasFacturacionRenglonPedido.h"

#include <functional>

namespace {

using namespace retenciones;
using namespace vouchers;

// The three long accounts are stored in the rows as they stand and compared whole with
// ASD_CUENTAFISICA. kImputacion is different: it is the dotted form typed on a line, so it has to
// be encoded before it can be compared with a posted account.
constexpr const char* kCuentaAgrupacion = "00001000010000100001000010000000000";
constexpr const char* kCuentaExplotacion = "00001000020000100001000010000000000";
constexpr const char* kCuentaResultado = "00004000030000100001000010000000000";
constexpr const char* kImputacion = "4.01.01.01.01";

// The fixture splits its data in two. SetUp inserts the accounts that the cases share, while the
// result imputation, the articles and option 19 are inserted by the tests that need them, because
// their absence is itself a case. The static builders return plain values that a test alters
// before passing them to lineas().
class AsientoVenta : public Retenciones {
  protected:
    void SetUp() override {
        Retenciones::SetUp();
        // A skip raised in the base SetUp only leaves that function, so this one has to stop by
        // itself before it uses the connection.
        if (IsSkipped()) return;
        // Account of grouping 1, the one factura() uses. The customer's line takes it on an
        // ordinary invoice and on an internal one with current account.
        prueba::fila(*admin, "AGRUPACIONES",
                     {{"AGP_CODIGO", Value(1)},
                      {"AGP_DESCRIPCION", Value("General")},
                      {"AGP_IMPUTACION", Value(kCuentaAgrupacion)}});
        // Keyed by account 1-100. The customer's line of an internal invoice without current
        // account takes this imputation instead of the grouping's.
        prueba::fila(*admin, "EXPLOTACIONESCUENTA",
                     {{"EXC_CODIGOUENCTA", Value(i16(1))},
                      {"EXC_CODIGOMAE", Value(100)},
                      {"EXC_CODIGOEXP", Value(1)},
                      {"EXC_IMPUTACION", Value(kCuentaExplotacion)}});
        // The model's own "RESULTADO" account differs on purpose from kCuentaResultado: the
        // internal invoice cases expect the latter, which shows that the result line's account
        // comes from ASIENTOSLIQUIDACIONES and not from this row.
        prueba::fila(*admin, "IECTBDOCCONTABLESMOD",
                     {{"CTM_SUCURSAL", Value(i16(1))},
                      {"CTM_CODIGO", Value("FAV")},
                      {"CTM_COLUMNA", Value("H")},
                      {"CTM_NROSECUENCIA", Value(i16(1))},
                      {"CTM_CLAVELOGICA", Value("RESULTADO")},
                      {"CTM_CUENTAFISICA", Value("00004000090000100001000010000000000")}});
        // The expected sales account is encoded with the format held in the session's parameters,
        // so it follows that format instead of being a literal that would have to be kept in step
        // with it.
        std::string tipeada = kImputacion;
        business::CodificarCuentaContable(business::FormatoCuenta::desdeParametros(s().GLO_ParametrosIE),
                                          tipeada, cuentaVentas);
        // "1" gives lines in pesos. TheCurrencyOfTheLines switches it to "2" for dollars.
        s().GLO_MonedaAsientos = "1";
    }

    // A debit invoice of account 1-100, grouping 1, on the sales model "FAV".
    static DatosAsientoFacturacion factura() {
        // Totals and lines are left to the caller. DiscriminaIva also keeps its default, under
        // which a line's amount is read as including its VAT; a case with net amounts must set it.
        DatosAsientoFacturacion d;
        d.Afectacion = "D";
        d.DocContable = "FAV";
        d.SubdiarioIva = "V";
        d.Sucursal = 1;
        d.Agrupacion = 1;
        d.UenCuenta = 1;
        d.Cuenta = 100;
        d.Fecha = d.FechaAsiento = db::DateTime::date(2024, 3, 5);
        return d;
    }
    // importe is gross or net according to the invoice's DiscriminaIva. A tasa of 0 sends the
    // product to the "_NOGRAVADOS" key, another rate to the plain one, except in barter "F". iva
    // is the amount taken off a gross importe, not worked out from tasa.
    static RenglonAsientoFacturacion linea(double importe, double tasa, double iva) {
        RenglonAsientoFacturacion r;
        r.Rubro = "AG";
        r.Articulo = 9;
        r.Cantidad = 1;
        r.Importe = importe;
        r.Imputacion = kImputacion;
        r.TasaIva = tasa;
        r.Iva = iva;
        return r;
    }
    // An internal invoice of one article sold at 100.
    static DatosAsientoFacturacion interna(double costo) {
        // The product line is posted at cost and the rest of the sale as result: with costo 80, 80
        // and 100 - 80 = 20. A costo of 0 makes the builder look for the article's purchase price,
        // and fail if there is none.
        DatosAsientoFacturacion d = factura();
        d.FacturaInterno = true;
        d.Total = 100;
        RenglonAsientoFacturacion r = linea(100, 0, 0);
        r.Costo = costo;
        r.CambioCosto = 1;
        d.Renglones = {r};
        return d;
    }
    // The item is the rubro followed by the article padded to six digits, so "AG" and 9 give
    // "AG000009", the same article that linea() uses.
    void imputacionResultado() {
        prueba::fila(*admin, "ASIENTOSLIQUIDACIONES",
                     {{"ASL_TIPOCOMPROBANTE", Value("R")},
                      {"ASL_CODIGOCOMPROBANTE", Value("RESUL")},
                      {"ASL_ITEM", Value("AG000009")},
                      {"ASL_IMPUTACION", Value(kCuentaResultado)}});
    }
    std::vector<business::RenglonAsiento> lineas(
        const DatosAsientoFacturacion& d, const ReglasAsientoFacturacion& reglas = ReglasAsientoVenta()) {
        std::vector<business::RenglonAsiento> r;
        // The builder both fills the vector and returns a count; the two have to agree, since
        // callers may rely on either.
        const std::int32_t n = LlenarLineasAsientoFacturacion(s(), reglas, d, r);
        EXPECT_EQ(n, static_cast<std::int32_t>(r.size()));
        return r;
    }
    std::string cuentaVentas;
};
ORV_ON_BOTH_ENGINES(AsientoVenta);

struct Esperada {
    const char* lado;
    const char* clave;
    double total;
    const char* cuenta = nullptr;  // nullptr: not looked at
};

// Every case of the builder: its lines' sides, keys, local amounts and (where they matter) accounts.
TEST_P(AsientoVenta, TheLinesOfEachCase) {
    // preparar changes a fresh invoice and fresh sales rules in place. datos is optional and
    // inserts the rows that only its case needs.
    struct Caso {
        const char* nombre;
        std::function<void(DatosAsientoFacturacion&, ReglasAsientoFacturacion&)> preparar;
        std::vector<Esperada> esperadas;
        std::function<void()> datos = {};
    };
    const std::vector<Caso> casos{
        {"B con IVA incluido",
         [](DatosAsientoFacturacion& d, ReglasAsientoFacturacion&) {
             // VAT is not shown apart, so the sale is 121 - 21 = 100.
             d.Total = 121;
             d.TotalIva = 21;
             d.Renglones = {linea(121, 21, 21)};
         },
         {{"D", "DEUDORES_POR_VENTAS", 121, kCuentaAgrupacion}, {"H", "VENTAS", 100}, {"", "IVA", 21, ""}}},
        {"A con IVA discriminado",
         [](DatosAsientoFacturacion& d, ReglasAsientoFacturacion&) {
             // Here the line is already net: 100 is posted as it is and the 21 is not subtracted
             // again.
             d.DiscriminaIva = true;
             d.Total = 121;
             d.TotalIva = 21;
             d.Renglones = {linea(100, 21, 21)};
         },
         {{"D", "DEUDORES_POR_VENTAS", 121}, {"H", "VENTAS", 100}, {"", "IVA", 21}}},
        {"renglon negativo en un debito",
         [](DatosAsientoFacturacion& d, ReglasAsientoFacturacion&) {
             // A negative line changes side and is posted by its absolute value: -10 becomes 10 on
             // "D", so the entry still balances, 90 + 10 against 100.
             d.DiscriminaIva = true;
             d.Total = 90;
             d.Renglones = {linea(100, 21, 0), linea(-10, 21, 0)};
         },
         {{"D", "DEUDORES_POR_VENTAS", 90}, {"H", "VENTAS", 100}, {"D", "VENTAS", 10}}},
        {"nota de credito",
         [](DatosAsientoFacturacion& d, ReglasAsientoFacturacion&) {
             // The affectation "H" turns both sides round; the amounts stay positive.
             d.Afectacion = "H";
             d.DiscriminaIva = true;
             d.Total = 100;
             d.Renglones = {linea(100, 21, 0)};
         },
         {{"H", "DEUDORES_POR_VENTAS", 100}, {"D", "VENTAS", 100}}},
        {"modelo EGEXP",
         [](DatosAsientoFacturacion& d, ReglasAsientoFacturacion&) {
             d.DocContable = "EGEXP";
             d.Total = 100;
             d.Renglones = {linea(100, 0, 0)};
         },
         {{"", "DEUDORES_POR_VENTAS", 100}, {"", "VENTAS_NOGRAVADOS", 100}}},
        {"canje F",
         [](DatosAsientoFacturacion& d, ReglasAsientoFacturacion&) {
             // Barter "F" books the products as untaxed even at rates 21 and 10.5. The two lines
             // share key and imputation and are still posted one by one, not added together.
             d.ComprobanteCanje = "F";
             d.DiscriminaIva = true;
             d.Total = 200;
             d.Renglones = {linea(100, 21, 0), linea(100, 10.5, 0)};
         },
         {{"D", "DEUDORES_POR_VENTAS", 200},
          {"H", "VENTAS_NOGRAVADOS", 100},
          {"H", "VENTAS_NOGRAVADOS", 100}}},
        {"subdiario de compras y modelo CIINS",
         [](DatosAsientoFacturacion& d, ReglasAsientoFacturacion&) {
             // The model is still "FAV": the subsidiary book "C" is enough to change both the
             // account's key and the product's to the purchase ones.
             d.SubdiarioIva = "C";
             d.Total = 100;
             d.Renglones = {linea(100, 21, 0)};
         },
         {{"D", "ACREEDORES_POR_COMPRAS", 100}, {"H", "COMPRAS", 100}}},
        {"modelo CIINS sobre ventas",
         [](DatosAsientoFacturacion& d, ReglasAsientoFacturacion&) {
             // The model "CIINS" changes only the product's key; the customer's line stays
             // "DEUDORES_POR_VENTAS" because the book is still "V".
             d.DocContable = "CIINS";
             d.Total = 100;
             d.Renglones = {linea(100, 0, 0)};
         },
         {{"D", "DEUDORES_POR_VENTAS", 100}, {"H", "COMPRAS_NOGRAVADOS", 100}}},
        {"factura interna de costo 80",
         [](DatosAsientoFacturacion& d, ReglasAsientoFacturacion&) { d = interna(80); },
         {{"D", "DEUDORES_POR_VENTAS", 100, kCuentaExplotacion},
          {"H", "VENTAS_NOGRAVADOS", 80},
          {"H", "RESULTADO", 20, kCuentaResultado}},
         [this] { imputacionResultado(); }},
        {"factura interna con cuenta corriente, costo del articulo",
         [](DatosAsientoFacturacion& d, ReglasAsientoFacturacion&) {
             // With no cost on the line, it comes from the article: 2 units at 40 make 80, leaving
             // 100 - 80 = 20 of result. The current account flag moves the customer's line back to
             // the grouping's account.
             d = interna(0);
             d.FacturaInternoConCtaCte = true;
             d.Renglones[0].Cantidad = 2;
         },
         {{"D", "DEUDORES_POR_VENTAS", 100, kCuentaAgrupacion},
          {"H", "VENTAS_NOGRAVADOS", 80},
          {"H", "RESULTADO", 20}},
         [this] {
             imputacionResultado();
             prueba::fila(*admin, "ARTICULOS",
                          {{"ART_RUBRO", Value("AG")},
                           {"ART_SUBRUBRO", Value("AG")},
                           {"ART_ARTICULO", Value(9)},
                           {"ART_DESCRIPCION", Value("SEMILLA")},
                           {"ART_PRECIOCOMPRA", Value(db::Currency::fromDouble(40))},
                           {"ART_MONEDA", Value(i16(1))}});
         }},
        {"opcion 19 con tasa 2 y acrecentamiento",
         [](DatosAsientoFacturacion& d, ReglasAsientoFacturacion&) {
             // Rate code 2 together with option 19 replaces the key "IVA" by
             // "IVA_ACRECENTAMIENTO". The VAT and the surcharge then share a key but remain two
             // lines, 21 and 5, and 100 + 21 + 5 gives the 126.
             d.DiscriminaIva = true;
             d.CodigoTasaIVA = 2;
             d.Total = 126;
             d.TotalIva = 21;
             d.TotalAcrecentamiento = 5;
             d.Renglones = {linea(100, 21, 21)};
         },
         {{"D", "DEUDORES_POR_VENTAS", 126},
          {"H", "VENTAS", 100},
          {"", "IVA_ACRECENTAMIENTO", 21},
          {"", "IVA_ACRECENTAMIENTO", 5}},
         [this] {
             prueba::fila(*admin, "PARAMETROSCOMPORTAMIENTO",
                          {{"PAR_UEN", Value(s().GLO_CodigoUEN)},
                           {"PAR_CODIGO", Value(19)},
                           {"PAR_VALOR", Value("1")}});
         }},
        {"impuesto interno y percepciones, una de IIBB en cero",
         [](DatosAsientoFacturacion& d, ReglasAsientoFacturacion&) {
             // The total is 100 + 7 + 3 + 5 = 115. The IIBB perception is posted from the rows
             // below, each under its own key; the row at 0 gives no line, and PercepcionIIBB adds
             // none of its own.
             d.DiscriminaIva = true;
             d.Total = 115;
             d.ImpuestosInternos = 7;
             d.PercepcionIva = 3;
             d.PercepcionIIBB = 5;
             d.Renglones = {linea(100, 0, 0)};
             d.Renglones[0].ImpuestoInterno = 7;
             d.Renglones[0].ImputacionImpuestoInterno = kImputacion;
             d.Percepciones = {{0, "IB_PERCEPCION 901"}, {5, "IB_PERCEPCION 902"}};
         },
         {{"D", "DEUDORES_POR_VENTAS", 115},
          {"H", "VENTAS_NOGRAVADOS", 100},
          {"", "IMPUESTOS_INTERNOS", 7},
          {"", "IVA_PERCEPCION", 3},
          {"", "IB_PERCEPCION 902", 5}}},
        {"reglas de compra: factura de 1210 e IIBB de una fila",
         [](DatosAsientoFacturacion& d, ReglasAsientoFacturacion& r) {
             // With the gross product rule the line's 1000 is posted whole, although DiscriminaIva
             // is not set; the sales rules would take off the VAT and leave 790. The single
             // perception rule posts the total of 30 under the plain "IB_PERCEPCION" key, not
             // under the row's key.
             r.ComprasSinSubdiario = r.ExplotacionConCtaCte = r.TotalMonedaConSigno =
                 r.ColumnaProductoSiempre = r.ImporteProductoBruto = r.ColumnaImpuestoInterno =
                     r.PercepcionIIBBUnica = true;
             r.ConAcrecentamiento = false;
             d.Afectacion = "H";
             d.SubdiarioIva = "";
             d.Total = 1240;
             d.TotalIva = 210;
             d.TotalAcrecentamiento = 9;  // no line on the purchase side
             d.PercepcionIIBB = 30;
             d.Renglones = {linea(1000, 21, 210)};
             d.Percepciones = {{30, "IB_PERCEPCION 902"}};
         },
         {{"H", "ACREEDORES_POR_COMPRAS", 1240},
          {"D", "COMPRAS", 1000},
          {"", "IVA", 210},
          {"", "IB_PERCEPCION", 30}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // The case's rows have to be there before lineas() runs, because the builder reads them
        // from the database.
        if (c.datos) c.datos();
        DatosAsientoFacturacion d = factura();
        ReglasAsientoFacturacion reglas = ReglasAsientoVenta();
        c.preparar(d, reglas);
        const std::vector<business::RenglonAsiento> r = lineas(d, reglas);
        // The sizes are asserted first because the loop indexes both lists by the same i. A
        // mismatch ends the whole test, so the cases after it are not run.
        ASSERT_EQ(r.size(), c.esperadas.size());
        for (std::size_t i = 0; i < r.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(r[i].ASD_COLUMNA, c.esperadas[i].lado);
            EXPECT_EQ(r[i].ASD_CLAVELOGICAMODELO, c.esperadas[i].clave);
            EXPECT_EQ(r[i].ASD_TOTAL, db::Currency::fromDouble(c.esperadas[i].total));
            if (c.esperadas[i].cuenta) {
                EXPECT_EQ(r[i].ASD_CUENTAFISICA, c.esperadas[i].cuenta);
            }
            EXPECT_EQ(r[i].ASD_SUCURSAL, 1);
            EXPECT_EQ(r[i].ASD_BAN_FECHAMOVIMIENTO, db::DateTime::date(1900, 1, 1));
        }
        // The sales account is known only after SetUp has encoded it, so it is checked here and
        // not in the table. r[1] is the "VENTAS" line of this case.
        if (std::string(c.nombre) == "B con IVA incluido") {
            EXPECT_EQ(r[1].ASD_CUENTAFISICA, cuentaVentas);
        }
        // Rows inserted by one case must not reach the next: two cases insert the same result
        // imputation, and a leftover option 19 could change the VAT key of a later one.
        admin->execute("DELETE FROM ASIENTOSLIQUIDACIONES");
        admin->execute("DELETE FROM ARTICULOS");
        admin->execute("DELETE FROM PARAMETROSCOMPORTAMIENTO WHERE PAR_CODIGO = 19");
    }
}

// Pesos: the local currency at rate 1 with the amount itself (the account line's absolute value);
// dollars: the dollar, the voucher's rate and the converted amount; the local amounts never change.
TEST_P(AsientoVenta, TheCurrencyOfTheLines) {
    DatosAsientoFacturacion d = factura();
    d.Afectacion = "H";
    d.Total = -121;  // a credit shown negative
    d.TotalIva = 21;
    // The voucher is in dollars for both runs, yet the first expects pesos at rate 1: the
    // session's GLO_MonedaAsientos decides the currency of the lines, not the voucher's.
    d.Moneda = 2;
    d.Cotizacion = 1000;
    d.Renglones = {linea(121, 21, 21)};
    const std::vector<business::RenglonAsiento> pesos = lineas(d);
    ASSERT_EQ(pesos.size(), 3u);
    for (const business::RenglonAsiento& r : pesos) {
        EXPECT_EQ(r.ASD_CODIGOMONEDA, 1);
        EXPECT_EQ(r.ASD_CAMBIOMONEDA, db::Currency::fromDouble(1));
    }
    EXPECT_EQ(pesos[0].ASD_TOTAL, db::Currency::fromDouble(-121));
    EXPECT_EQ(pesos[0].ASD_TOTALMONEDA, db::Currency::fromDouble(121));
    EXPECT_EQ(pesos[1].ASD_TOTALMONEDA, db::Currency::fromDouble(100));

    s().GLO_MonedaAsientos = "2";
    const std::vector<business::RenglonAsiento> dolares = lineas(d);
    ASSERT_EQ(dolares.size(), pesos.size());
    // Each amount is divided by 1000 and rounded to the cent: 121 gives 0.12, 100 gives 0.10 and
    // 21 gives 0.02. The account line is positive here too, though its local total is -121.
    const double enDolares[] = {0.12, 0.1, 0.02};
    for (std::size_t i = 0; i < dolares.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(dolares[i].ASD_CODIGOMONEDA, 2);
        EXPECT_EQ(dolares[i].ASD_CAMBIOMONEDA, db::Currency::fromDouble(1000));
        EXPECT_EQ(dolares[i].ASD_TOTALMONEDA, db::Currency::fromDouble(enDolares[i]));
        EXPECT_EQ(dolares[i].ASD_TOTAL, pesos[i].ASD_TOTAL);
    }
}

// Error 19 for an internal invoice's line without cost (the article's description when it is
// there) or without the result imputation.
TEST_P(AsientoVenta, AMissingCostOrResultImputation) {
    // Returns the error's text so that the caller can compare it. When nothing is thrown it
    // records a failure and returns an empty text, so the caller's comparison fails as well.
    auto error = [&](const DatosAsientoFacturacion& d) {
        std::vector<business::RenglonAsiento> r;
        try {
            LlenarLineasAsientoFacturacion(s(), ReglasAsientoVenta(), d, r);
        } catch (const config::ErrorEjecucion& e) {
            EXPECT_EQ(e.numero(), 19);
            return std::string(e.what());
        }
        ADD_FAILURE() << "sin error";
        return std::string();
    };
    // Both the cost and the result imputation are missing at this point, and the cost is the one
    // reported: it is checked first. Without an article row the description is left blank after
    // the space.
    EXPECT_EQ(error(interna(0)), "Falta precio Compra Articulo: (AG-000009) ");
    prueba::fila(*admin, "ARTICULOS",
                 {{"ART_RUBRO", Value("AG")},
                  {"ART_SUBRUBRO", Value("AG")},
                  {"ART_ARTICULO", Value(9)},
                  {"ART_DESCRIPCION", Value("SEMILLA")}});
    // The article exists now but has no purchase price, so the error is the same, with its
    // description added.
    EXPECT_EQ(error(interna(0)), "Falta precio Compra Articulo: (AG-000009) SEMILLA");
    // A cost of 80 passes the first check and leaves 20 of result to post. The "RESULTADO" account
    // in the model "FAV" does not stand in for the missing imputation.
    EXPECT_EQ(error(interna(80)), "Falta pase Contable: (Pase: RESULTADO - Rubro: AG - Articulo: 9)");
}

// The form's lines from its grids and totals; a failing builder leaves no line behind and names the
// step for the save's error box.
TEST_P(AsientoVenta, TheFormsLinesAndItsFailure) {
    using F = MFRMVentasFacturacionRenglonPedido;
    F f(s());
    // The side, the model and the book reach the lines through the session, while the account, the
    // date and the amounts come from the form's controls and grids.
    s().GLO_AfectacionComprobante = "D";
    s().GLO_DocContable = "FAV";
    s().GLO_SubdiarioIva = "V";
    f.FPLICodigoUENCta.setText("1");
    f.FPLICodigoCuenta.setText("100");
    f.FPDTFecha.setText("05/03/2024");
    // 124 is 100 of sale, 21 of VAT and 3 of perception; the grid's 121 includes the VAT.
    f.FPDSTotal.setText("124.00");
    f.FPDSPercIIBB.setText("3.00");
    f.TotalIva = 21;
    ui::Grid& g = f.FSPRFacturaRenglon;
    g.setMaxRows(1);
    g.setText(1, RenColRubro, "AG");
    g.setText(1, RenColArticulo, "9");
    g.setText(1, RenColCantidad, "1");
    g.setText(1, RenColImporte, "121");
    g.setText(1, RenColImputacion, kImputacion);
    g.setText(1, RenColTasaIva, "21");
    g.setText(1, RenColIva, "21");
    ui::Grid& p = f.FSPRPercepciones;
    p.setMaxRows(1);
    p.setText(1, PercColImporte, "3");
    p.setText(1, PercColClave, "IB_PERCEPCION 902");
    // Starts at a value that no count can have, so the 4 can only come from the call: customer,
    // sale, VAT and perception.
    std::int32_t cantidad = -1;
    f.Llenar_Linea_Asiento_Venta(cantidad);
    ASSERT_EQ(cantidad, 4);
    ASSERT_EQ(f.RenglonesAsiento.size(), 4u);
    EXPECT_EQ(f.RenglonesAsiento[0].ASD_TOTAL, db::Currency::fromDouble(124));
    EXPECT_EQ(f.RenglonesAsiento[1].ASD_TOTAL, db::Currency::fromDouble(100));
    EXPECT_EQ(f.RenglonesAsiento[1].ASD_CUENTAFISICA, cuentaVentas);
    EXPECT_EQ(f.RenglonesAsiento[3].ASD_CLAVELOGICAMODELO, "IB_PERCEPCION 902");

    // The form still holds the four lines and the count of 4 from the first call, so the checks
    // below show that a failure clears them and not merely that nothing was added.
    f.FacturaInterno = true;  // cost 0 and no article: error 19
    // Emptied so that the step's name found afterwards was written by the failing call.
    s().ProcesoGrabacion.clear();
    EXPECT_THROW(f.Llenar_Linea_Asiento_Venta(cantidad), config::ErrorEjecucion);
    EXPECT_TRUE(f.RenglonesAsiento.empty());
    EXPECT_EQ(cantidad, 0);
    EXPECT_EQ(s().ProcesoGrabacion, "Llenar_Linea_Asiento_Venta");
}

}  // namespace
