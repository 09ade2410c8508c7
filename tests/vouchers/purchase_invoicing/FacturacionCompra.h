/*
 * Sets up the database, the session and the form under test for a purchase voucher, together with
 * a selection form to feed it. Rows put in the selection with marcar are read through the caller
 * pointer that nuevo hands the form, and lineas turns them into voucher lines, so marking comes
 * first. SetUp writes the rows and the session values before it builds the form, because nuevo
 * queries the supplier and postal code at once. A test that changes the movement class or the VAT
 * treatment afterwards replaces f_ with a fresh nuevo before calling lineas.
 */
#pragma once
// The purchase voucher of the order lines on the withholding fixture's company: supplier 1-100 with a
// CUIT and VAT condition, article 01-15 at VAT 21 % with its purchase account, the numerators of the
// head office, the order-line selection as the form reads it (its grid of marked rows), and the form
// as a new voucher of "CA" "FC" A 0003-00000077 finds itself before its lines are built.
#include "data/Grabacion.h"
#include "documents/GrabacionComprobante.h"
#include "documents/due_dates/MFRMNovedadesVencimientos.h"
#include "documents/order_lines/ColumnasRenglonPedido.h"
#include "tests/vouchers/withholding/Retenciones.h"
#include "vouchers/purchase_invoicing/MFRMComprasFacturacionRenglonPedido.h"
#include "vouchers/sales_invoicing/GrillasFacturacion.h"

#include <memory>
#include <string>
#include <vector>

namespace compras {

using namespace retenciones;
using namespace vouchers;
using namespace documents::colpedido;
using F = MFRMComprasFacturacionRenglonPedido;

// The same day as the "05/03/2024" typed in nuevo; the two must move together, as the tests on the
// CAI expiry and the duplicate number are written around it.
const db::DateTime kFecha = db::DateTime::date(2024, 3, 5);
// Each level takes five digits here, 5-1-1-1-1 followed by two zero levels; the widths 1, 2, 2, 2,
// 2 set in SetUp give the dotted text the tests expect in the grid.
constexpr const char* kCompras = "00005000010000100001000010000000000";  // 5.01.01.01.01

// The order-line selection as the purchase form reads it: its grid of marked rows.
class Seleccion : public ui::Form {
  public:
    explicit Seleccion(ui::Host& h) : ui::Form(h, "MFRMSeleccionRenglonPedido") {
        FSPRPedidosRenglon.setMaxCols(ColumnasRenglonPedido);
    }
    // The initialiser runs after the Form base is built and before the constructor body, so the
    // grid exists when its columns are set.
    ui::Grid& FSPRPedidosRenglon = add<ui::Grid>("FSPRPedidosRenglon");
    // A copy's grid reference would still point at the original's grid.
    Seleccion(const Seleccion&) = delete;
    // A marked row of line `renglon` of purchase order NP X 0001-00000009 with its pending quantity
    // and order price; `remito` the remittance it came with (0 none).
    void marcar(int renglon, const char* pendiente, const char* precio = "100", int remito = 0) {
        // Rows are appended and counted from 1, so the last row number is the new count. Marking
        // the same order line twice gives two rows: marcar(1, "4") and marcar(1, "6") later become
        // one voucher line of 10.
        ui::Grid& g = FSPRPedidosRenglon;
        g.setMaxRows(g.maxRows() + 1);
        const int r = g.maxRows();
        const std::string n = std::to_string(renglon);
        // The pending quantity fills both ColCantidad and ColPendiente. With remito 0 the
        // remittance type and code stay blank and its number is "0".
        for (const auto& [c, v] :
             std::vector<std::pair<int, std::string>>{{ColMarca, "1"},
                                                      {ColRubro, "01"},
                                                      {ColArticulo, "15"},
                                                      {ColDescripcion, "Semilla"},
                                                      {ColCantidad, pendiente},
                                                      {ColUnidad, "KG"},
                                                      {ColPrecio, precio},
                                                      {ColMoneda, "1"},
                                                      {ColPedidoTipo, "PE"},
                                                      {ColPedidoCodigo, "NP"},
                                                      {ColPedidoLetra, "X"},
                                                      {ColPedidoSucursal, "1"},
                                                      {ColPedidoNumero, "9"},
                                                      {ColPedidoRenglon, n},
                                                      {ColEntradaSalida, "E"},
                                                      {ColTipoRM, remito ? "RG" : ""},
                                                      {ColCodigoRM, remito ? "RM" : ""},
                                                      {ColNumeroRM, std::to_string(remito)},
                                                      {ColPendiente, pendiente},
                                                      {ColFechaImplementacion, "01/01/2020"},
                                                      {ColPedido, "NP X 0001-00000009/" + n},
                                                      {ColFechaPedido, "01/02/2024"},
                                                      {ColIdentificacion, "0"},
                                                      {ColTipoInsumo, "A"}})
            g.setText(r, c, v);
    }
};

class FacturacionCompra : public Retenciones {
  protected:
    void SetUp() override {
        Retenciones::SetUp();
        // A skip in the base SetUp returns only from that function, so it has to be tested again
        // here; f_ then stays null.
        if (IsSkipped()) return;
        admin->execute(
            "UPDATE IEPARAMETROS SET PAR_CTB_NIVELCODCTA = 5, PAR_CTB_DIGITOSNIVEL1 = 1, "
            "PAR_CTB_DIGITOSNIVEL2 = 2, PAR_CTB_DIGITOSNIVEL3 = 2, PAR_CTB_DIGITOSNIVEL4 = 2, "
            "PAR_CTB_DIGITOSNIVEL5 = 2, PAR_GEN_ANIOMESIVAVENTAS = '202312', PAR_GEN_ANIOMESIVACOMPRAS = "
            "'202312'");
        // Queried after the UPDATE, so that the session's parameters carry the new level widths
        // and VAT months.
        s().GLO_ParametrosIE = admin->query("SELECT * FROM IEPARAMETROS");
        prueba::fila(*admin, "IESUCURSALES", {{"SUC_CODIGO", Value(i16(1))}});
        for (const char* n : {"NUMERADOR_ASIENTOS", "NUMERADOR_CERTIFICADOS"})
            prueba::fila(
                *admin, "IESUCURSALESNUM",
                {{"SUN_CODIGO", Value(i16(1))}, {"SUN_NUMERADOR", Value(n)}, {"SUN_VALOR", Value(500)}});
        // Naming std::pair in the first element fixes the type for the whole list. The supplier
        // uses 1900, which nuevo also looks up.
        for (const auto& [codigo, oficial] : {std::pair{1900, "1900"}, {2000, "2000"}})
            prueba::fila(*admin, "CODIGOPOSTAL",
                         {{"CPT_CODIGO", Value(codigo)},
                          {"CPT_CODIGOOFICIAL", Value(oficial)},
                          {"CPT_DESCRIPCION", Value(std::string("Ciudad ") + oficial)}});
        // The VAT rate code 1 leads to the 21 % row below, so a net 1000 carries 210 of VAT. No
        // purchase price or cost list is set; tests that need them add them with an UPDATE.
        prueba::fila(*admin, "ARTICULOS",
                     {{"ART_RUBRO", Value("01")},
                      {"ART_SUBRUBRO", Value("01")},
                      {"ART_ARTICULO", Value(15)},
                      {"ART_DESCRIPCION", Value("Semilla de soja")},
                      {"ART_TASAIVA", Value(i16(1))},
                      {"ART_IMPUTACIONCOMPRA", Value(kCompras)}});
        prueba::fila(*admin, "IMPUESTOS",
                     {{"ITO_CODIGOIMPUESTO", Value(i16(1))},
                      {"ITO_CODIGO", Value(i16(1))},
                      {"ITO_PORCENTAJE", Value(db::Currency::fromDouble(21))}});
        // An UPDATE, not an insert: account 100 has to exist already from the base SetUp.
        admin->execute(
            "UPDATE MAESTROCUENTAS SET MAE_CALLE = 'Mitre', MAE_NUMERO = '120', MAE_CODIGOPOSTAL = 1900, "
            "MAE_DNICUIT = '20123456786', MAE_CODIGOIDENTIFICACION = 80, MAE_SITUACIONIVA = 1 WHERE "
            "MAE_CODIGO = 100");
        // The voucher's identity is held twice, in these session values and in the text boxes
        // filled by nuevo; a change of number, date or account belongs in both.
        s().GLO_CodigoUEN = 1;
        s().GLO_UenProceso = 1;
        s().GLO_TipoComprobante = "CA";
        s().GLO_CodigoComprobante = "FC";
        s().GLO_LetraComprobante = "A";
        s().GLO_SucursalComprobante = 3;
        s().GLO_NumeroComprobante = 77;
        s().GLO_FechaComprobante = kFecha;
        s().GLO_UenCuentaComprobante = 1;
        s().GLO_CodigoCuentaComprobante = 100;
        s().GLO_CodigoCtaCteComprobante = 1;
        s().GLO_AfectacionComprobante = "H";
        // Class 1 is the ordinary invoice; the credit note case sets 2 and builds a new form, and
        // its pending -5 becomes a quantity of 5.
        s().GLO_ClaseMovimiento = 1;
        s().GLO_SubdiarioIva = "C";
        s().GLO_DocContable = "";
        s().GLO_Prenumerado = false;
        f_ = nuevo();
    }
    void TearDown() override {
        // The form was built on the session and holds query results, so it is released before the
        // base fixture is torn down.
        f_.reset();
        Retenciones::TearDown();
    }
    // The form of a new voucher as its set-up leaves it, before the lines.
    std::unique_ptr<F> nuevo(bool discrimina = true) {
        auto f = std::make_unique<F>(s());
        f->LOC_Modo = "A";
        // A borrowed pointer: the selection must outlive the form.
        f->ObjetoLlamador = &seleccion_;
        // When false, the order price of 100 enters the line as 121 and the VAT total is 0.
        f->DiscriminaIVA = discrimina;
        f->FTXTCodigoComprobante.setText("FC");
        f->FTXTComprobante.setText("Factura de compra");
        f->FTXTLetracomprobante.setText("A");
        f->FPLISucursalComprobante.setText("3");
        f->FPLINumeroComprobante.setText("77");
        f->FPDTFecha.setText("05/03/2024");
        f->FPDSCotizacionDolar.setText("1");
        f->FPLICodigoUENCta.setText("1");
        f->FPLICodigoCuenta.setText("100");
        f->FTXTNombre.setText("Cuenta 100");
        f->FTXTCAI.setText("12345678901234");
        // Later than the voucher date, so the expiry check passes unless a test types another
        // date.
        f->FPDTVtoCAI.setText("30/06/2024");
        f->FTXTCompFiscal.setText("N");
        // Taken at this moment; a test that alters the account row afterwards needs a new form to
        // see it.
        f->RsCuenta =
            admin->query("SELECT * FROM MAESTROCUENTAS WHERE MAE_CODIGOUEN = 1 AND MAE_CODIGO = 100");
        f->RsCodigoPostal = admin->query("SELECT * FROM CODIGOPOSTAL WHERE CPT_CODIGO = 1900");
        // ValidarNumeroComprobante looks for duplicates only while this button is enabled.
        f->SCMDVencimientos.setEnabled(true);
        f->SCMDVencimientos.setVisible(true);
        f->ControlCeldaActivo = true;
        return f;
    }
    // The reference lasts until f_ is assigned again, so tests fetch the form's grids after
    // replacing it.
    F& f() { return *f_; }
    // Lines built from the selection and the totals of `total` with one instalment for it.
    void lineas(bool recalcular = true) {
        // A failed ASSERT leaves only this helper, and the calling test carries on unless it
        // checks for itself.
        ASSERT_TRUE(f().InicializarGrilla());
        if (recalcular) f().ActualizarCambiosRenglones(0);
    }
    void cuotas(const char* total) {
        documents::MFRMNovedadesVencimientos& e = documents::EditorVencimientos(s());
        ui::Grid& g = e.FSPRVencimientos;
        g.setMaxRows(1);
        g.setText(1, e.ColVencimiento, "05/04/2024");
        // The amount is the same in both columns, in keeping with the exchange rate of 1 given to
        // the form.
        g.setText(1, e.ColImporteMoneda, total);
        g.setText(1, e.ColImporte, total);
        e.FTXTDescripcion.setText("Factura compra");
    }
    // atof yields 0 for empty or non-numeric text, so an expected 0 does not prove that the box
    // was filled.
    static double importe(const ui::DecimalBox& d) { return std::atof(d.value().c_str()); }
    static double numero(const ui::Grid& g, int fila, int col) {
        return std::atof(g.value(fila, col).c_str());
    }
    // A null result counts as 0.
    std::int32_t contar(const std::string& sql) { return admin->scalar(sql).toInt32Or(0); }
    std::int32_t filas(const char* tabla) { return contar(std::string("SELECT COUNT(*) FROM ") + tabla); }

    // Declared before f_ so that it is destroyed after the form that points to it.
    Seleccion seleccion_{host_};
    std::unique_ptr<F> f_;
};

}  // namespace compras
