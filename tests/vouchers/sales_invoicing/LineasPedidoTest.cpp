// The sales voucher's lines built from the order lines marked in the order-line selection: the runs
// of one order line, the voucher codes that build application rows only or lock their quantities,
// the grain centre's fee, bonus and stamp concepts, the article cell's rules (price with VAT
// included, imputation keys, internal tax, cost list), the first due date, the associated vouchers,
// and the whole path as the selection opens the form.
#include "documents/order_lines/ColumnasRenglonPedido.h"
#include "tests/vouchers/withholding/Retenciones.h"
#include "vouchers/sales_invoicing/GrillasFacturacion.h"
#include "vouchers/sales_invoicing/MFRMVentasFacturacionRenglonPedido.h"

#include <memory>

namespace {

using namespace retenciones;
using namespace vouchers;
using namespace documents::colpedido;
using F = MFRMVentasFacturacionRenglonPedido;

constexpr const char* kImputacion = "00004000010000100001000010000000000";  // 4.01.01.01.01

// The order-line selection as the sales form reads it: its grid of marked rows.
class Seleccion : public ui::Form {
  public:
    explicit Seleccion(ui::Host& h, const char* nombre = "MFRMSeleccionRenglonPedido") : ui::Form(h, nombre) {
        FSPRPedidosRenglon.setMaxCols(ColumnasRenglonPedido);
    }
    ui::Grid& FSPRPedidosRenglon = add<ui::Grid>("FSPRPedidosRenglon");
    Seleccion(const Seleccion&) = delete;

    // One row of order line `renglon` of order 5 (remitted by remito `remito`, 0 none): its
    // article, the quantity of the row, the line's pending quantity, the order price and the
    // estimated due date.
    struct Fila {
        int renglon = 1;
        int articulo = 1;
        const char* cantidad = "10";
        const char* precio = "100";
        const char* vencimiento = "";
        int remito = 0;
        bool marcada = true;
        const char* insumo = "";
    };
    void agregar(const Fila& f) {
        ui::Grid& g = FSPRPedidosRenglon;
        g.setMaxRows(g.maxRows() + 1);
        const int r = g.maxRows();
        const std::string renglon = std::to_string(f.renglon);
        const std::vector<std::pair<int, std::string>> celdas = {
            {ColMarca, f.marcada ? "1" : "0"},
            {ColFechaComprobante, "01/03/2024"},
            {ColComprobante, f.remito ? "RA RP A 0001-" + std::to_string(f.remito) : ""},
            {ColRubro, "AG"},
            {ColArticulo, std::to_string(f.articulo)},
            {ColDescripcion, "PEDIDO " + renglon},
            {ColCantidad, f.cantidad},
            {ColUnidad, "KG"},
            {ColPrecio, f.precio},
            {ColMoneda, "1"},
            {ColCosto, "0"},
            {ColTasaCosto, "0"},
            {ColListaCosto, "0"},
            {ColUenVendedor, "1"},
            {ColVendedor, "0"},
            {ColPedidoTipo, "PE"},
            {ColPedidoCodigo, "NP"},
            {ColPedidoLetra, "X"},
            {ColPedidoSucursal, "1"},
            {ColPedidoNumero, "5"},
            {ColPedidoRenglon, renglon},
            {ColEntradaSalida, "S"},
            {ColTipoRM, f.remito ? "RA" : ""},
            {ColSucursalRM, f.remito ? "1" : "0"},
            {ColNumeroRM, std::to_string(f.remito)},
            {ColPendiente, f.cantidad},
            {ColFechaImplementacion, "01/01/2020"},
            {ColPedido, "NP X 0001-00000005/" + renglon},
            {ColFechaPedido, "01/03/2024"},
            {ColIdentificacion, "0"},
            {ColTipoInsumo, f.insumo},
            {ColCodigoTasaIVA, "7"},
            {ColVencimientoEstimado, f.vencimiento},
        };
        for (const auto& [c, v] : celdas) g.setText(r, c, v);
    }
};

class LineasPedido : public Retenciones {
  protected:
    void SetUp() override {
        Retenciones::SetUp();
        if (IsSkipped()) return;
        // 1 sells at 100 with VAT 21, 2 has no ledger account, 3 is kept in the cost list, 4 carries
        // an internal tax without its account; 50 and 60 are the grain centre's fee and stamp.
        for (const auto& [articulo, imputada, lista] :
             {std::tuple{1, true, 0}, {2, false, 0}, {3, true, 1}, {4, true, 0}, {50, true, 0}})
            articuloVenta("AG", articulo, imputada, lista);
        articuloVenta("VS", 60, true, 0);
        articuloVenta("VS", 70, true, 0);
        prueba::fila(*admin, "ARTICULOSIMPUESTOS",
                     {{"AIM_RUBRO", Value("AG")},
                      {"AIM_SUBRUBRO", Value("AG")},
                      {"AIM_ARTICULO", Value(4)},
                      {"AIM_IMPUESTO", Value(i16(10))},
                      {"AIM_VALOR", Value(2.5)}});
        prueba::fila(*admin, "IMPUESTOS",
                     {{"ITO_CODIGOIMPUESTO", Value(i16(1))},
                      {"ITO_CODIGO", Value(i16(1))},
                      {"ITO_PORCENTAJE", Value(db::Currency::fromDouble(21))}});
        admin->execute("UPDATE MAESTROCUENTAS SET MAE_SITUACIONIVA = 1 WHERE MAE_CODIGO = 100");
        admin->execute(
            "UPDATE IEPARAMETROS SET PAR_CTB_NIVELCODCTA = 5, PAR_CTB_DIGITOSNIVEL1 = 1, "
            "PAR_CTB_DIGITOSNIVEL2 = "
            "2, PAR_CTB_DIGITOSNIVEL3 = 2, PAR_CTB_DIGITOSNIVEL4 = 2, PAR_CTB_DIGITOSNIVEL5 = 2");
        s().GLO_ParametrosIE = admin->query("SELECT * FROM IEPARAMETROS");
        s().GLO_TipoComprobante = "DA";
        s().GLO_ClaseMovimiento = 1;
    }
    void articuloVenta(const char* rubro, int articulo, bool imputada, int lista) {
        prueba::fila(*admin, "ARTICULOS",
                     {{"ART_RUBRO", Value(rubro)},
                      {"ART_SUBRUBRO", Value(rubro)},
                      {"ART_ARTICULO", Value(articulo)},
                      {"ART_DESCRIPCION", Value(std::string(rubro) + " " + std::to_string(articulo))},
                      {"ART_TASAIVA", Value(i16(1))},
                      {"ART_PRECIOVENTA", Value(80.0)},
                      {"ART_MONEDA", Value(i16(1))},
                      {"ART_LISTACOSTO", Value(i16(lista))},
                      {"ART_IMPUTACIONVENTA", imputada ? Value(kImputacion) : Value::null()}});
    }
    // A new voucher of `codigo` for account 1-100, its lines not yet built.
    std::unique_ptr<F> nuevo(const Seleccion& seleccion, const char* codigo, bool discrimina = true,
                             const char* tipoEmpresa = "") {
        auto f = std::make_unique<F>(s());
        s().GLO_CodigoComprobante = codigo;
        f->LOC_Modo = "A";
        f->LOC_TipoEmpresa = tipoEmpresa;
        f->LOC_Comportamiento99 = f->LOC_Comportamiento143 = "N";
        f->RsCuenta = admin->query("SELECT * FROM MAESTROCUENTAS WHERE MAE_CODIGO = 100");
        f->DiscriminaIVA = discrimina;
        f->FPDTFecha.setText("05/03/2024");
        f->FPLICodigoUENCta.setText("1");
        f->FPLICodigoCuenta.setText("100");
        f->InicializarFormulas();
        f->ObjetoLlamador = &seleccion;
        return f;
    }
    static std::vector<std::string> columna(const ui::Grid& g, int col) {
        std::vector<std::string> v;
        for (int r = 1; r <= g.maxRows(); ++r) v.push_back(g.value(r, col));
        return v;
    }
    static std::vector<double> numeros(const ui::Grid& g, int col) {
        std::vector<double> v;
        for (int r = 1; r <= g.maxRows(); ++r) v.push_back(std::atof(g.value(r, col).c_str()));
        return v;
    }
    static double numero(const ui::Grid& g, int fila, int col) {
        return std::atof(g.value(fila, col).c_str());
    }
};

// The marked rows become lines and application rows: a run of rows of one order line is one line
// summing its rows, a line taken again after another is a line of its own, unmarked rows are left,
// "FN" builds application rows only, codes that keep their applications lock the quantities, and
// the first line that cannot be completed stops the fill keeping what was added.
TEST_P(LineasPedido, TheLinesFromTheMarkedRows) {
    using Fila = Seleccion::Fila;
    struct Caso {
        const char* nombre;
        const char* codigo;
        std::vector<Fila> filas;
        bool resultado;
        std::vector<std::string> pedidos;  // column 1 of each line
        std::vector<double> pendientes;    // column 5 of each line
        int aplicaciones;
        bool cantidadBloqueada;
        const char* mensaje;
    };
    const char* a = "NP X 0001-00000005/1";
    const char* b = "NP X 0001-00000005/2";
    const Caso casos[] = {
        {"dos remitos de un renglon",
         "FV",
         {{1, 1, "4", "100", "", 11}, {1, 1, "6", "100", "", 12}},
         true,
         {a},
         {10},
         2,
         false,
         nullptr},
        {"A, B, A",
         "FV",
         {{1, 1, "4"}, {2, 1, "3"}, {1, 1, "6"}},
         true,
         {a, b, a},
         {4, 3, 6},
         3,
         false,
         nullptr},
        {"sin marca",
         "FV",
         {{1, 1, "4"}, {.renglon = 2, .marcada = false}},
         true,
         {a},
         {4},
         1,
         false,
         nullptr},
        {"FN", "FN", {{1, 1, "4"}, {2, 1, "3"}}, true, {}, {}, 2, true, nullptr},
        {"FA conserva las cantidades", "FA", {{1, 1, "4"}, {1, 1, "6"}}, true, {a}, {4}, 2, true, nullptr},
        {"sin imputacion",
         "FV",
         {{1, 1, "4"}, {2, 2, "3"}, {3, 1, "1"}},
         false,
         {a, ""},
         {4, 0},
         1,
         false,
         "Imputación Pendiente de Cargar: (DA FV - AG000002)"},
        {"articulo inexistente", "FV", {{1, 9, "4"}}, false, {""}, {0}, 0, false, "Articulo Inexistente"},
        {"impuesto interno sin cuenta",
         "FV",
         {{1, 4, "4"}},
         false,
         {""},
         {0},
         0,
         false,
         "Imputación Pendiente de Cargar en Tabla Impuestos de Articulos: AG 4"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Seleccion sel(host_);
        for (const Fila& f : c.filas) sel.agregar(f);
        auto f = nuevo(sel, c.codigo);
        if (c.mensaje) host_.expectMessage(c.mensaje, ui::MsgResult::OK, "Atención");
        EXPECT_EQ(f->InicializarGrilla(), c.resultado);
        const ui::Grid& g = f->FSPRFacturaRenglon;
        const ui::Grid& ap = f->FSPRFacturaAplicacion;
        EXPECT_EQ(columna(g, RenColPedido), c.pedidos);
        EXPECT_EQ(numeros(g, RenColPendiente), c.pendientes);
        ASSERT_EQ(ap.maxRows(), c.aplicaciones);
        for (int r = 1; r <= ap.maxRows(); ++r) {
            EXPECT_EQ(ap.locked(r, AplColCantidad), c.cantidadBloqueada) << r;
            EXPECT_EQ(ap.value(r, AplColCantidad), ap.value(r, AplColPendiente)) << r;
        }
        EXPECT_EQ(host_.pendingAnswers(), 0u);
    }
}

// The article cells of a line: the account, the VAT rate and the order price, grossed up with VAT
// for an account billed with VAT included; a line without order price takes the list price; a
// remito's lines skip every cell check; a return applies its quantities without sign.
TEST_P(LineasPedido, TheCellsOfALine) {
    {
        SCOPED_TRACE("iva aparte");
        Seleccion sel(host_);
        sel.agregar({1, 1, "4", "100"});
        auto f = nuevo(sel, "FV");
        ASSERT_TRUE(f->InicializarGrilla());
        const ui::Grid& g = f->FSPRFacturaRenglon;
        EXPECT_EQ(numero(g, 1, RenColPrecioPedido), 100);
        EXPECT_EQ(std::atof(g.value(1, RenColTasaIva).c_str()), 21);
        EXPECT_EQ(g.text(1, RenColImputacion), "4.01.01.01.01");
        EXPECT_EQ(g.formula(1, RenColImporte), f->LOC_FormulaImporte);
        EXPECT_EQ(numero(g, 1, RenColCantidad), 4);
    }
    {
        SCOPED_TRACE("iva incluido");
        Seleccion sel(host_);
        sel.agregar({1, 1, "4", "100.0000"});
        auto f = nuevo(sel, "FV", false);
        ASSERT_TRUE(f->InicializarGrilla());
        EXPECT_EQ(numero(f->FSPRFacturaRenglon, 1, RenColPrecioPedido), 121);
    }
    {
        SCOPED_TRACE("precio de lista");
        Seleccion sel(host_);
        sel.agregar({1, 1, "4", "0"});
        auto f = nuevo(sel, "FV");
        ASSERT_TRUE(f->InicializarGrilla());
        EXPECT_EQ(numero(f->FSPRFacturaRenglon, 1, RenColPrecioPedido), 80);
    }
    {
        SCOPED_TRACE("remito");
        Seleccion sel(host_);
        sel.agregar({1, 9, "-4"});
        s().GLO_ClaseMovimiento = 9;
        auto f = nuevo(sel, "RP");
        ASSERT_TRUE(f->InicializarGrilla());
        EXPECT_EQ(f->FSPRFacturaRenglon.maxRows(), 1);
        EXPECT_EQ(f->FSPRFacturaAplicacion.value(1, AplColPendiente), "4");
        EXPECT_EQ(f->FSPRFacturaAplicacion.value(1, AplColCantidad), "4");
        s().GLO_ClaseMovimiento = 1;
    }
    {
        SCOPED_TRACE("lista de costo ausente");
        Seleccion sel(host_);
        sel.agregar({1, 3, "4"});
        auto f = nuevo(sel, "FV");
        host_.expectMessage(" Articulo no presente en Lista de Costo: AG-000003", ui::MsgResult::OK,
                            "Atención");
        EXPECT_TRUE(f->InicializarGrilla());
        EXPECT_EQ(f->FSPRFacturaRenglon.maxRows(), 1);
    }
}

// The keys of the ledger account: a voucher of the company's own inputs supplied by the customer
// takes the installation's side "E" when the group is in the article dictionary of other suppliers
// only; option 143 gives a settlement "LIQFL" the code "FLINS" and the selection's item.
TEST_P(LineasPedido, TheImputationKeys) {
    // Only the keys built can find these rows: the article's own account would answer otherwise.
    admin->execute("UPDATE ARTICULOS SET ART_IMPUTACIONVENTA = NULL WHERE ART_ARTICULO = 1");
    prueba::fila(*admin, "DICARTICULOS",
                 {{"DAR_CODIGOUENPROV", Value(i16(2))},
                  {"DAR_CODIGOPROV", Value(7)},
                  {"DAR_RUBRO", Value("AG")},
                  {"DAR_SUBRUBRO", Value("AG")},
                  {"DAR_ARTICULO", Value(0)}});
    for (const auto& [tipo, codigo, item, cuenta] :
         {std::tuple{"E", "*****", "AG000001", "00004000010000100001000020000000000"},
          {"V", "FLINS", "000007", "00004000010000100001000030000000000"}})
        prueba::fila(*admin, "ASIENTOSLIQUIDACIONES",
                     {{"ASL_TIPOCOMPROBANTE", Value(tipo)},
                      {"ASL_CODIGOCOMPROBANTE", Value(codigo)},
                      {"ASL_ITEM", Value(item)},
                      {"ASL_IMPUTACION", Value(cuenta)}});
    {
        SCOPED_TRACE("insumo del cliente");
        Seleccion sel(host_);
        sel.agregar({.insumo = "A"});
        auto f = nuevo(sel, "FV");
        f->FacturaInterno = true;
        f->LOC_Comportamiento99 = "S";
        EXPECT_TRUE(f->InicializarGrilla());
        EXPECT_EQ(f->FSPRFacturaRenglon.text(1, RenColImputacion), "4.01.01.01.02");
    }
    {
        SCOPED_TRACE("FLINS");
        Seleccion sel(host_);
        sel.agregar({});
        auto f = nuevo(sel, "LIQFL");
        f->LOC_Comportamiento143 = "S";
        EXPECT_TRUE(f->InicializarGrilla());
        EXPECT_EQ(f->FSPRFacturaRenglon.text(1, RenColImputacion), "4.01.01.01.03");
    }
    {
        SCOPED_TRACE("sin la clave");
        Seleccion sel(host_);
        sel.agregar({});
        auto f = nuevo(sel, "FV");
        host_.expectMessage("Imputación Pendiente de Cargar: (DA FV - AG000001)", ui::MsgResult::OK);
        EXPECT_FALSE(f->InicializarGrilla());
    }
}

// A grain centre's voucher "FL" adds the fee concept after every marked row, with its own row of
// applications; "FS" adds the bonus concept and takes the stamp tax's account of its concept.
TEST_P(LineasPedido, TheGrainCentreConcepts) {
    prueba::fila(*admin, "PARAMETROSCENTROACOPIADORES",
                 {{"PAR_CODIGO", Value(i16(1))},
                  {"PAR_CONCFACTARANCELONCCA", Value(50)},
                  {"PAR_PORCENTAJEBONIFICACION", Value(70)},
                  {"PAR_CONCFACTSELLADO", Value(60)}});
    {
        SCOPED_TRACE("FL");
        Seleccion sel(host_);
        sel.agregar({1, 1, "4"});
        sel.agregar({2, 1, "3"});
        auto f = nuevo(sel, "FL", true, "C");
        ASSERT_TRUE(f->InicializarGrilla());
        const ui::Grid& g = f->FSPRFacturaRenglon;
        EXPECT_EQ(columna(g, RenColArticulo), (std::vector<std::string>{"1", "50", "1", "50"}));
        EXPECT_EQ(g.value(2, RenColRubro), "AG");
        EXPECT_EQ(g.value(2, RenColDescripcion), "AG 50");
        EXPECT_EQ(numero(g, 2, RenColPrecioPedido), 80);
        EXPECT_EQ(f->FSPRFacturaAplicacion.maxRows(), 4);
    }
    {
        SCOPED_TRACE("FS");
        Seleccion sel(host_);
        sel.agregar({1, 1, "4"});
        auto f = nuevo(sel, "FS", true, "C");
        ASSERT_TRUE(f->InicializarGrilla());
        const ui::Grid& g = f->FSPRFacturaRenglon;
        ASSERT_EQ(g.maxRows(), 2);
        EXPECT_EQ(g.value(1, RenColImpuestoInterno), "7");
        EXPECT_EQ(g.text(1, RenColImputacionImpuestoInterno), "4.01.01.01.01");
        EXPECT_EQ(g.value(2, RenColRubro), "VS");
        EXPECT_EQ(g.value(2, RenColArticulo), "70");
        EXPECT_EQ(g.activeRow(), 2);
    }
}

// The first due date: the first line's estimated date unless it is before the voucher's; a later
// line with another date clears it; a batch takes the voucher's date.
TEST_P(LineasPedido, TheFirstDueDate) {
    struct Caso {
        const char* nombre;
        const char* primera;
        const char* segunda;
        bool lote;
        db::DateTime esperado;
    };
    const Caso casos[] = {
        {"posterior", "20/03/2024", "20/03/2024", false, db::DateTime::date(2024, 3, 20)},
        {"anterior a la fecha", "01/03/2024", "", false, db::DateTime()},
        {"otra fecha despues", "20/03/2024", "25/03/2024", false, db::DateTime()},
        {"lote", "01/03/2024", "", true, db::DateTime::date(2024, 3, 5)},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Seleccion sel(host_);
        sel.agregar({.renglon = 1, .vencimiento = c.primera});
        if (*c.segunda) sel.agregar({.renglon = 2, .vencimiento = c.segunda});
        auto f = nuevo(sel, "FV");
        f->FacturaBatch = c.lote;
        ASSERT_TRUE(f->InicializarGrilla());
        EXPECT_EQ(f->VencimientoEstimado, c.esperado);
    }
}

// A credit note applied to remitos must name its associated vouchers unless one of the remitos'
// books is of an invoice kind AFIP knows.
TEST_P(LineasPedido, TheAssociatedVouchers) {
    for (const auto& [sucursal, afip] : {std::pair{1, "91"}, {2, "1"}})
        prueba::fila(*admin, "IETCOMPROBSUC",
                     {{"TCO_TIPO", Value("RA")},
                      {"TCO_SUCURSAL", Value(i16(sucursal))},
                      {"TCO_LETRA", Value("A")},
                      {"TCO_DOCCONTABLE", Value(afip)}});
    s().GLO_AfectacionComprobante = "H";
    s().GLO_SubdiarioIva = "V";
    for (const auto& [sucursal, requiere] : {std::pair{"1", true}, {"2", false}}) {
        SCOPED_TRACE(sucursal);
        Seleccion sel(host_);
        sel.agregar({.remito = 11});
        sel.FSPRPedidosRenglon.setText(1, ColSucursalRM, sucursal);
        auto f = nuevo(sel, "TA");
        f->Stabsolapas.setTabVisible(1, true);
        ASSERT_TRUE(f->InicializarGrilla());
        EXPECT_EQ(f->LOC_MostrarAplicacionComprobantes, requiere);
    }
    s().GLO_AfectacionComprobante.clear();
    s().GLO_SubdiarioIva.clear();
}

ORV_ON_BOTH_ENGINES(LineasPedido);

}  // namespace
