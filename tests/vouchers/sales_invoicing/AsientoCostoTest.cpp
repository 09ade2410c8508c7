// The sales voucher's cost entry: its lines ("COSTOS" on the voucher's side, "COMPRAS" on the other)
// at the line's cost, in pesos or dollars, under option 99; when it is posted at all; its errors; and
// the voucher entry, posted only on a branch that keeps entries.
#include "data/config/ErrorEjecucion.h"
#include "documents/GrabacionComprobante.h"
#include "tests/vouchers/withholding/Retenciones.h"
#include "vouchers/sales_invoicing/GrillasFacturacion.h"
#include "vouchers/sales_invoicing/MFRMVentasFacturacionRenglonPedido.h"

#include <memory>

namespace {

using namespace retenciones;
using namespace vouchers;
using F = MFRMVentasFacturacionRenglonPedido;

constexpr const char* kCostoVentas = "00005000010000100001000010000000000";
constexpr const char* kCompras = "00005000020000100001000010000000000";

class AsientoCosto : public Retenciones {
  protected:
    void SetUp() override {
        Retenciones::SetUp();
        if (IsSkipped()) return;
        prueba::fila(*admin, "ARTICULOS",
                     {{"ART_RUBRO", Value("AG")},
                      {"ART_SUBRUBRO", Value("AG")},
                      {"ART_ARTICULO", Value(9)},
                      {"ART_DESCRIPCION", Value("SEMILLA")},
                      {"ART_IMPUTACIONCOMPRA", Value(kCompras)}});
        prueba::fila(*admin, "ASIENTOSLIQUIDACIONES",
                     {{"ASL_TIPOCOMPROBANTE", Value("V*")},
                      {"ASL_CODIGOCOMPROBANTE", Value("COSTO")},
                      {"ASL_ITEM", Value("AG000009")},
                      {"ASL_IMPUTACION", Value(kCostoVentas)}});
        prueba::fila(*admin, "IESUCURSALES", {{"SUC_CODIGO", Value(i16(1))}});
        prueba::fila(*admin, "IESUCURSALESNUM",
                     {{"SUN_CODIGO", Value(i16(1))},
                      {"SUN_NUMERADOR", Value("NUMERADOR_ASIENTOS")},
                      {"SUN_VALOR", Value(500)}});
        for (const auto& [n, columna, clave] : {std::tuple{1, "D", "COSTOS"}, {2, "H", "COMPRAS"}})
            prueba::fila(*admin, "IECTBDOCCONTABLESMOD",
                         {{"CTM_SUCURSAL", Value(i16(1))},
                          {"CTM_CODIGO", Value("COSVT")},
                          {"CTM_COLUMNA", Value(columna)},
                          {"CTM_NROSECUENCIA", Value(i16(n))},
                          {"CTM_CLAVELOGICA", Value(clave)},
                          {"CTM_TIPOENTRADA", Value(i16(0))}});
        prueba::fila(*admin, "IECTBDOCCONTABLES",
                     {{"CTD_SUCURSAL", Value(i16(1))},
                      {"CTD_DOCCONTABLE", Value("COSVT")},
                      {"CTD_DENOMINACION", Value("Costo de ventas")},
                      {"CTD_SUBDIARIO", Value(i16(1))},
                      {"CTD_RESUMECUENTAS", Value(i16(0))},
                      {"CTD_AUTOMATICO", Value(i16(1))},
                      {"CTD_TIPOENTIDAD", Value(i16(1))},
                      {"CTD_CLASEMOV", Value(i16(1))},
                      {"CTD_ORIGENSUCURSAL", Value(i16(0))}});
        admin->execute("UPDATE IEPARAMETROS SET PAR_GEN_ANIOMESIVAVENTAS = '202312'");
        s().GLO_ParametrosIE = admin->query("SELECT * FROM IEPARAMETROS");
        s().GLO_TipoComprobante = "DA";
        s().GLO_CodigoComprobante = "FV";
        s().GLO_LetraComprobante = "A";
        s().GLO_SucursalComprobante = 1;
        s().GLO_NumeroComprobante = 7;
        s().GLO_FechaComprobante = db::DateTime::date(2024, 3, 5);
        s().GLO_UenCuentaComprobante = 1;
        s().GLO_CodigoCuentaComprobante = 100;
        s().GLO_AfectacionComprobante = "D";
        s().GLO_ClaseMovimiento = 1;
        s().GLO_SubdiarioIva = "V";
        s().GLO_MonedaAsientos = "1";
        formulario();
    }
    // A new invoice of account 1-100 for 121.00: two lines of article "AG" 9, quantity 3 at cost 10 and
    // rate 1 with 1.50 of internal tax; only the first is an input line.
    void formulario() {
        f_ = std::make_unique<F>(s());
        F& f = *f_;
        f.LOC_Modo = "A";
        f.CuentaContableComprobante = "COSVT";
        f.LOC_SucursalAsiento = 1;
        f.LOC_NumeroAsiento = 0;
        f.FPDTFecha.setText("05/03/2024");
        f.FPLICodigoUENCta.setText("1");
        f.FPLICodigoCuenta.setText("100");
        f.FPLISucursal.setText("1");
        f.FTXTLetracomprobante.setText("A");
        f.FTXTNombre.setText("Cuenta 100");
        f.FPDSCotizacionDolar.setText("1");
        f.FPDSTotal.setText("121.00");
        ui::Grid& g = f.FSPRFacturaRenglon;
        g.setMaxCols(RenColumnas);
        g.setMaxRows(2);
        for (int i = 1; i <= 2; ++i) {
            g.setText(i, RenColRubro, "AG");
            g.setText(i, RenColArticulo, "9");
            g.setText(i, RenColCantidad, "3");
            g.setText(i, RenColCostoMoneda, "10");
            g.setText(i, RenColCambioCosto, "1");
            g.setText(i, RenColImporteImpuestoInterno, "1.50");
        }
        g.setText(1, RenColTipoInsumo, "A");  // the second line is a service
    }
    F& f() { return *f_; }
    struct Linea {
        std::string lado, clave, cuenta;
        double total, enMoneda, cambio;
        std::int16_t moneda;
    };
    std::vector<Linea> lineas() {
        std::int32_t n = 0;
        f().CargarRenglonesCosto(n);
        std::vector<Linea> r;
        for (const business::RenglonAsiento& l : f().RenglonesAsiento)
            r.push_back({l.ASD_COLUMNA, l.ASD_CLAVELOGICAMODELO, l.ASD_CUENTAFISICA, l.ASD_TOTAL.toDouble(),
                         l.ASD_TOTALMONEDA.toDouble(), l.ASD_CAMBIOMONEDA.toDouble(), l.ASD_CODIGOMONEDA});
        EXPECT_EQ(n, static_cast<std::int32_t>(r.size()));
        f().RenglonesAsiento.clear();
        return r;
    }
    // The voucher's and the cost entry posted inside a save; the number of entries written.
    int postear() {
        EXPECT_TRUE(documents::GrabarEnTransaccion(s(), [&] {
            f().GrabarAsientoFactura();
            f().GrabarAsientoCosto();
            return true;
        }));
        return admin->scalar("SELECT COUNT(*) FROM IECTBASIENTO").toInt32Or(0);
    }
    std::unique_ptr<F> f_;
};
ORV_ON_BOTH_ENGINES(AsientoCosto);

// Cost 10 at rate 1 for 3 plus 1.50 of internal tax: 31.50 on both lines, "COSTOS" on the voucher's
// side with the sales-cost imputation, "COMPRAS" on the other with the article's purchase account;
// only the input line counts.
TEST_P(AsientoCosto, TheCostLinesAndTheirSides) {
    for (const char* afectacion : {"D", "H"}) {
        SCOPED_TRACE(afectacion);
        s().GLO_AfectacionComprobante = afectacion;
        const std::vector<Linea> r = lineas();
        ASSERT_EQ(r.size(), 2u);
        const std::string otro = std::string(afectacion) == "D" ? "H" : "D";
        EXPECT_EQ(r[0].lado, afectacion);
        EXPECT_EQ(r[0].clave, "COSTOS");
        EXPECT_EQ(r[0].cuenta, kCostoVentas);
        EXPECT_EQ(r[1].lado, otro);
        EXPECT_EQ(r[1].clave, "COMPRAS");
        EXPECT_EQ(r[1].cuenta, kCompras);
        for (const Linea& l : r) EXPECT_DOUBLE_EQ(l.total, 31.5);
    }
}

// A line without its own cost takes the article's purchase price in the article's currency: pesos as
// they are, dollars at the last quote up to the voucher's date (1.25 on 01/03, not the 2 of 06/03); the
// cost is rounded to the cent before the internal tax is added.
TEST_P(AsientoCosto, TheCostFromTheArticlesPurchasePrice) {
    admin->execute(
        "INSERT INTO IECAMBIOSDIARIOS (CMD_MONEDA, CMD_FECHA, CMD_CAMBIO) VALUES (2, ?, 1.25), (2, ?, 2)",
        {Value(db::DateTime::date(2024, 3, 1)), Value(db::DateTime::date(2024, 3, 6))});
    struct Caso {
        const char* nombre;
        std::int16_t moneda;
        double precio, total;
    };
    for (const Caso& c : {Caso{"pesos", 1, 4, 3 * 4 + 1.5}, Caso{"dollars", 2, 4, 3 * 4 * 1.25 + 1.5},
                          Caso{"a cost of a third decimal", 1, 3.3311, 9.99 + 1.5}}) {
        SCOPED_TRACE(c.nombre);
        admin->execute("UPDATE ARTICULOS SET ART_PRECIOCOMPRA = ?, ART_MONEDA = ?",
                       {Value(c.precio), Value(c.moneda)});
        f().FSPRFacturaRenglon.setText(1, RenColCostoMoneda, "0");
        const std::vector<Linea> r = lineas();
        ASSERT_EQ(r.size(), 2u);
        for (const Linea& l : r) EXPECT_DOUBLE_EQ(l.total, c.total);
    }
}

// The posted entry's lines in the branch's currency: pesos at rate 1, or dollars through the voucher's
// rate (1000.00 at 100 gives 10.00 at 100).
TEST_P(AsientoCosto, TheCostEntryInPesosAndInDollars) {
    ASSERT_EQ(postear(), 1);
    db::RecordSet c = admin->query("SELECT ASE_NUMEROASIENTOINT, ASE_DOCCONTABLE FROM IECTBASIENTO");
    EXPECT_EQ(c[0].toInt32(), 501);
    EXPECT_EQ(c[1].toText(), "COSVT");
    db::RecordSet d = admin->query(
        "SELECT ASD_COLUMNA, ASD_TOTAL, ASD_TOTALMONEDA, ASD_CAMBIOMONEDA FROM IECTBASIENTODET ORDER BY "
        "ASD_COLUMNA");
    ASSERT_EQ(d.recordCount(), 2);
    for (; !d.eof(); d.moveNext()) {
        EXPECT_DOUBLE_EQ(d[1].toDouble(), 31.5);
        EXPECT_DOUBLE_EQ(d[2].toDouble(), 31.5);
        EXPECT_DOUBLE_EQ(d[3].toDouble(), 1);
    }
    admin->execute("DELETE FROM IECTBASIENTODET");
    admin->execute("DELETE FROM IECTBASIENTO");
    // Dollars (option 140 "2"): 1000.00 of cost on a dollar voucher at rate 100.
    prueba::opcion(*admin, 1, 140, "2");
    ui::Grid& g = f().FSPRFacturaRenglon;
    g.setText(1, RenColCantidad, "100");
    g.setText(1, RenColImporteImpuestoInterno, "0");
    f().MCBXMoneda.addItem("Dólar", 2);
    f().MCBXMoneda.setListIndex(0);
    f().FPDSCotizacionDolar.setText("100");
    ASSERT_EQ(postear(), 1);
    d = admin->query(
        "SELECT ASD_TOTAL, ASD_TOTALMONEDA, ASD_CAMBIOMONEDA, ASD_CODIGOMONEDA FROM IECTBASIENTODET");
    ASSERT_EQ(d.recordCount(), 2);
    for (; !d.eof(); d.moveNext()) {
        EXPECT_DOUBLE_EQ(d[0].toDouble(), 1000);
        EXPECT_DOUBLE_EQ(d[1].toDouble(), 10);
        EXPECT_DOUBLE_EQ(d[2].toDouble(), 100);
        EXPECT_EQ(d[3].toInt32(), 2);
    }
}

// No cost entry (nor voucher entry): a branch without entries; no cost entry: a code without cost document, a
// voucher recorded from AFIP, no input line, or with option 99 "S" no input line of a dictionary rubro, or
// the account itself in the dictionary; otherwise only the dictionary's lines count.
TEST_P(AsientoCosto, WhenNoCostEntryIsPosted) {
    struct Caso {
        const char* nombre;
        std::function<void()> preparar;
        int asientos;
    };
    const std::vector<Caso> casos{
        {"sucursal sin asientos", [&] { admin->execute("UPDATE IESUCURSALES SET SUC_ASIENTOSMANUALES = 2"); },
         0},
        {"sin documento de costo", [&] { f().CuentaContableComprobante.clear(); }, 0},
        {"alta desde AFIP", [&] { f().AltaxAFIP = true; }, 0},
        {"sin insumos", [&] { f().FSPRFacturaRenglon.setText(1, RenColTipoInsumo, "C"); }, 0},
        {"opcion 99 sin diccionario", [&] { f().LOC_Comportamiento99 = "S"; }, 0},
        {"opcion 99 con diccionario",
         [&] {
             f().LOC_Comportamiento99 = "S";
             prueba::fila(*admin, "DICARTICULOS",
                          {{"DAR_CODIGOUENPROV", Value(i16(1))},
                           {"DAR_CODIGOPROV", Value(200)},
                           {"DAR_CODIGOPROVEEDOR", Value("X1")},
                           {"DAR_RUBRO", Value("AG")},
                           {"DAR_ARTICULO", Value(9)}});
         },
         1},
        {"opcion 99 con diccionario, cuenta en el diccionario",
         [&] {
             f().LOC_Comportamiento99 = "S";
             f().CuentaEnDiccionario = "S";
             prueba::fila(*admin, "DICARTICULOS",
                          {{"DAR_CODIGOUENPROV", Value(i16(1))},
                           {"DAR_CODIGOPROV", Value(200)},
                           {"DAR_CODIGOPROVEEDOR", Value("X1")},
                           {"DAR_RUBRO", Value("AG")},
                           {"DAR_ARTICULO", Value(9)}});
         },
         0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        for (const char* tabla : {"IECTBASIENTODET", "IECTBASIENTO", "DICARTICULOS"})
            admin->execute(std::string("DELETE FROM ") + tabla);
        admin->execute("UPDATE IESUCURSALES SET SUC_ASIENTOSMANUALES = 0");
        s().GLO_DocContable.clear();
        formulario();
        c.preparar();
        EXPECT_EQ(postear(), c.asientos);
    }
}

// A line without cost nor purchase price, and an article without cost imputation, stop the entry with
// error 19 and its text; the lines are emptied.
TEST_P(AsientoCosto, TheCostErrors) {
    ui::Grid& g = f().FSPRFacturaRenglon;
    g.setText(1, RenColCostoMoneda, "0");
    std::int32_t n = 0;
    try {
        f().CargarRenglonesCosto(n);
        ADD_FAILURE() << "sin precio";
    } catch (const config::ErrorEjecucion& e) {
        EXPECT_EQ(e.numero(), 19);
        EXPECT_EQ(e.descripcion(), "Falta precio Compra Articulo: (AG-000009) SEMILLA");
    }
    g.setText(1, RenColCostoMoneda, "10");
    admin->execute("DELETE FROM ASIENTOSLIQUIDACIONES");
    f().RenglonesAsiento.clear();
    try {
        f().CargarRenglonesCosto(n);
        ADD_FAILURE() << "sin imputacion";
    } catch (const config::ErrorEjecucion& e) {
        EXPECT_EQ(e.numero(), 19);
        EXPECT_EQ(e.descripcion(), "Falta pase Contable: (DA FV - COSTOS)");
    }
}

}  // namespace
