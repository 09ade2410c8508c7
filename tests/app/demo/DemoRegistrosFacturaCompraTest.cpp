// The supplier's voucher of the order lines saved from a record a test builds, with no form, against the
// same voucher saved through the order-line selection's "&Generar" and its form on the demo company
// (DemoRegistros.h): the rows of every table the save writes compared one by one, the audit's moment as
// set; the same for its deletion.
#include "business/journal/Comprobantes.h"
#include "documents/due_dates/MFRMNovedadesVencimientos.h"
#include "documents/order_lines/ColumnasRenglonPedido.h"
#include "documents/posting/CuentaComprobante.h"
#include "forms/Libreria.h"
#include "platform/db/Connection.h"
#include "tests/app/demo/DemoRegistros.h"
#include "tests/app/demo/RegistrosDemo.h"
#include "treasury/library/Monedas.h"
#include "treasury/library/Parametros.h"
#include "vouchers/order_lines/MFRMSeleccionRenglonPedido.h"
#include "vouchers/purchase_invoicing/MFRMComprasFacturacionRenglonPedido.h"
#include "vouchers/purchase_invoicing/posting/GrabarFacturaCompra.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {

using db::Value;
using namespace pruebademo;
namespace cp = documents::colpedido;

// The tables the voucher's save writes, its numerators and the order-line applications included.
const std::vector<std::string> kTablasFacturaCompra = {
    "FACTURACOMPRACABEZA", "FACTURACOMPRARENGLON", "FACTURAVENTACABEZA", "FACTURAVENTARENGLON",
    "APLIFACVTAREMITO",    "PEDIDOSRENGLON",       "IECTASCTES",         "IECTASCTESIM",
    "IETIPOSENTRETEN",     "IECTBASIENTO",         "IECTBASIENTODET",    "AUDITORIA",
    "IESUCURSALESNUM",     "IETCOMPROBSUC"};

// The selection of the purchase orders of Semillería del Sur (1-950) for a "FCPED", as the purchases'
// "Novedades de Facturación" opens it.
void sesionSeleccion(data::Session& s) {
    treasury::IECargarParametros(s);
    s.GLO_Modo = "A";
    s.GLO_CodigoComprobanteEmitir = "FCPED";
    s.GLO_TipoComprobante = "PE";
    s.GLO_CodigoComprobante = "NP";
    s.GLO_LetraComprobante = "X";
    s.GLO_SucursalComprobante = 0;
    s.GLO_NumeroComprobante = 0;
    s.GLO_FechaComprobante = s.GLO_FechaResto;
    s.GLO_UenCuentaComprobante = 1;
    s.GLO_CodigoCuentaComprobante = 950;
}

// The demo's pending purchase order NP X-1-000201 (500 kg of wheat seed at 12.50) marked in the
// selection and "&Generar": the supplier's invoice A 0004-00001234 typed with its CAI, one instalment
// for its total, "&Grabar".
void facturaConForm(ui::TestHost& host, data::Session& s) {
    forms::Libreria libreria(host);
    forms::InicializarLibreria(libreria, s.GLO_Usuario, s.GLO_Conexion);
    sesionSeleccion(s);
    vouchers::MFRMSeleccionRenglonPedido d(s);
    d.PrimeraActivacion = true;
    d.show();
    d.FSPRPedidosRenglon.setFocus();
    ui::Grid& g = d.FSPRPedidosRenglon;
    int marcadas = 0;
    for (int r = 1; r <= g.maxRows(); ++r)
        if (g.value(r, cp::ColPedidoNumero) == "201") {
            g.userClickCell(r, cp::ColMarca);
            ++marcadas;
        }
    ASSERT_EQ(marcadas, 1);
    host.onModal("MFRMNovedadesVencimientos", [](ui::Form& f) {
        auto& e = static_cast<documents::MFRMNovedadesVencimientos&>(f);
        e.FTXTDescripcion.setText("Semilla de trigo");
        e.requestFocus(e.FSPRVencimientos);
        e.clickControl(e.SCMDGrabar);
    });
    bool visto = false;
    host.onModal("MFRMComprasFacturacionRenglonPedido", [&](ui::Form& f) {
        auto& c = static_cast<vouchers::MFRMComprasFacturacionRenglonPedido&>(f);
        visto = true;
        auto tipear = [&c](ui::Control& campo, const char* texto, ui::Control& siguiente) {
            c.requestFocus(campo);
            static_cast<ui::Edit&>(campo).setText(texto);
            c.requestFocus(siguiente);
        };
        tipear(c.FTXTLetracomprobante, "A", c.FPLISucursalComprobante);
        tipear(c.FPLISucursalComprobante, "4", c.FPLINumeroComprobante);
        tipear(c.FPLINumeroComprobante, "1234", c.FTXTCAI);
        tipear(c.FTXTCAI, "12345678901234", c.FPDTVtoCAI);
        tipear(c.FPDTVtoCAI, "31/12/2030", c.FTXTCompFiscal);
        tipear(c.FTXTCompFiscal, "N", c.MDBCAgrupacion);
        EXPECT_EQ(c.FPDSTotal.text(), "7562.50");
        c.clickControl(c.SCMDVencimientos);
        c.clickControl(c.SCMDGrabar);
        EXPECT_FALSE(c.isVisible());
        if (c.isVisible()) f.hide();
    });
    d.SCMDGrabar_Click();
    EXPECT_TRUE(visto);
}

// The same invoice as a test writes it down: the code's book loaded into the session as the form loads
// it, the supplier's row and postal code as stored, then the record with its line, application row and
// one instalment.
vouchers::purchase_invoicing::FacturaCompraAGrabar facturaDeRegistros(data::Session& s) {
    sesionSeleccion(s);
    s.GLO_TipoComprobante = "CA";
    s.GLO_CodigoComprobante = "FCPED";
    business::DatosComprobante d;
    d.Letra = "A";
    CargarLibroComprobante(s, "CA", "FCPED", 0, d);
    const auto [cuenta, postal] = LeerCuentaGuardada(s, 950);
    const db::DateTime hoy = s.GLO_FechaResto.dateOnly();
    namespace pi = vouchers::purchase_invoicing;
    pi::FacturaCompraAGrabar f;
    f.modo = "A";
    f.clave = {"CA", "FCPED", "A", 4, 1234, 1, 950, hoy};
    f.fecha = hoy.ddmmyyyy();
    f.denominacion = "Factura de Compra de Pedidos";
    f.nombre = "Semillería del Sur S.A.";
    f.documentoMostrado = "30-71122334-3";
    f.puntoVenta = "4";
    f.subdiarioIva = "C";
    f.afectacion = "H";
    f.docContable = "FCPED";
    f.conCuentaCorriente = true;
    f.cuenta = documents::LeerCuentaComprobante(cuenta, postal);
    f.subtotal = "6250";
    f.iva = "1312.5";
    f.acrecIva = f.percIva = f.percIibb = f.impuestosInternos = "0";
    f.total = "7562.5";
    f.agrupacion = 1;
    f.moneda = 1;
    f.cotizacion = "1";
    f.cai = "12345678901234";
    f.vencimientoCai = "31/12/2030";
    f.comprobanteFiscal = "N";
    const std::string pedido = "NP-01-000201/1";
    pi::RenglonFacturaCompraAGrabar r;
    vouchers::RenglonFacturacionAGrabar& l = r.renglon;
    l.pedido = pedido;
    l.rubro = "IN";
    l.articulo = 1;
    l.cantidad = 500;
    l.precio = 12.5;
    l.cambioCosto = 1;
    l.tasaIva = 21;
    l.pedidoTipo = "PE";
    l.pedidoCodigo = "NP";
    l.pedidoLetra = "X";
    l.pedidoSucursal = 1;
    l.pedidoNumero = 201;
    l.pedidoRenglon = 1;
    l.fechaPedido = "20/02/2024";
    l.fechaImplementacion = "01/01/2020";
    r.asiento.Rubro = "IN";
    r.asiento.Articulo = 1;
    r.asiento.Cantidad = 500;
    r.asiento.Importe = 6250;
    r.asiento.Imputacion = "5.1.01.03.001";
    r.asiento.TasaIva = 21;
    r.asiento.Iva = 1312.5;
    r.asiento.CambioCosto = 1;
    f.renglones = {r};
    vouchers::AplicacionPedidoAGrabar a;
    a.pedido = pedido;
    a.tipoInsumo = "A";
    a.cantidad = a.pendiente = 500;
    a.fila.PedidoTipo = "PE";
    a.fila.PedidoCodigo = "NP";
    a.fila.PedidoLetra = "X";
    a.fila.PedidoSucursal = 1;
    a.fila.PedidoNumero = 201;
    a.fila.PedidoRenglon = 1;
    a.fila.FechaPedido = "20/02/2024";
    a.fila.Rubro = "IN";
    a.fila.Articulo = 1;
    f.aplicaciones = {a};
    f.percepciones = {{"IB_PERCEPCION", 0}};
    vouchers::DatosAsientoFacturacion& e = f.asiento;
    e.Afectacion = "H";
    e.DocContable = "FCPED";
    e.SubdiarioIva = "C";
    e.Sucursal = 1;
    e.Total = 7562.5;
    e.Moneda = 1;
    e.Cotizacion = 1;
    e.Agrupacion = 1;
    e.UenCuenta = 1;
    e.Cuenta = 950;
    e.DiscriminaIva = true;
    e.TotalIva = 1312.5;
    e.Fecha = e.FechaAsiento = hoy;
    const db::Currency total = *db::Currency::parse("7562.5");
    f.plan.Cargado = true;
    f.plan.Descripcion = "Semilla de trigo";
    f.plan.Cuotas = {{hoy.ddmmyyyy(), total, total}};
    return f;
}

// The invoice saved from its record, then opened for deletion ("B") as the purchases' list opens a stored
// one, and deleted with "&Borrar".
void bajaFacturaConForm(ui::TestHost& host, data::Session& s) {
    vouchers::purchase_invoicing::NumerosFacturaCompra n;
    ASSERT_TRUE(vouchers::purchase_invoicing::GrabarFacturaCompra(s, facturaDeRegistros(s), n));
    forms::Libreria libreria(host);
    forms::InicializarLibreria(libreria, s.GLO_Usuario, s.GLO_Conexion);
    s.GLO_Modo = "B";
    business::ClaveASesion(s, {"CA", "FCPED", "A", 4, 1234, 1, 950, s.GLO_FechaResto.dateOnly()});
    bool visto = false;
    host.onModal("MFRMComprasFacturacionRenglonPedido", [&](ui::Form& f) {
        auto& c = static_cast<vouchers::MFRMComprasFacturacionRenglonPedido&>(f);
        visto = true;
        EXPECT_EQ(c.FSPRFacturaRenglon.maxRows(), 1);
        EXPECT_EQ(c.FSPRFacturaAplicacion.maxRows(), 1);
        EXPECT_TRUE(c.SCMDGrabar.enabled());
        c.clickControl(c.SCMDGrabar);
        EXPECT_FALSE(c.isVisible());
        if (f.isVisible()) f.hide();
    });
    forms::Apertura a{s, "MFRMComprasFacturacionRenglonPedido"};
    a.propiedades = {{"PrimeraActivacion", Value(true)}};
    ASSERT_TRUE(forms::AbrirFormulario(a));
    EXPECT_TRUE(visto);
    EXPECT_TRUE(s.GLO_Respuesta.toBoolOr(false));
}

// The same deletion from the record: the stored invoice's key, entry and application row.
void bajaFacturaDeRegistros(data::Session& s) {
    namespace pi = vouchers::purchase_invoicing;
    pi::NumerosFacturaCompra n;
    pi::FacturaCompraAGrabar f = facturaDeRegistros(s);
    ASSERT_TRUE(pi::GrabarFacturaCompra(s, f, n));
    s.GLO_Modo = f.modo = "B";
    f.asientoSucursal = n.asientoSucursal;
    f.asientoNumero = n.asientoNumero;
    f.aplicaciones[0].identificacion =
        s.conexion->scalar("SELECT MAX(ARF_IDENTIFICACION) FROM APLIFACVTAREMITO").toInt32Or(0);
    ASSERT_TRUE(pi::GrabarFacturaCompra(s, f, n));
}

}  // namespace

// The invoice typed into its form on one demo and saved with "&Grabar", the same invoice saved from its
// record on another: the same numbers drawn and the same rows written.
TEST_F(DemoRegistros, FromRecordsAPurchaseInvoicePostsTheRowsItsFormPostsOnTheDemo) {
    const std::vector<std::string> conForm = filasNuevas(kTablasFacturaCompra, facturaConForm);
    ASSERT_FALSE(conForm.empty());
    vouchers::purchase_invoicing::NumerosFacturaCompra n;
    const std::vector<std::string> deRegistros =
        filasNuevas(kTablasFacturaCompra, [&](ui::TestHost&, data::Session& s) {
            ASSERT_TRUE(vouchers::purchase_invoicing::GrabarFacturaCompra(s, facturaDeRegistros(s), n));
        });
    EXPECT_EQ(deRegistros, conForm);
    EXPECT_NE(n.asientoNumero, 0);
    EXPECT_EQ(n.numeroComprobante, 1234);
}

// The same invoice deleted through its form on one demo and from its record on another: the same rows
// left behind (the entry marked deleted, both audit rows), nothing of the invoice nor its application row.
TEST_F(DemoRegistros, FromRecordsAPurchaseInvoicesDeletionLeavesTheRowsItsFormLeavesOnTheDemo) {
    const std::vector<std::string> conForm = filasNuevas(kTablasFacturaCompra, bajaFacturaConForm);
    ASSERT_FALSE(conForm.empty());
    const std::vector<std::string> deRegistros =
        filasNuevas(kTablasFacturaCompra, [](ui::TestHost&, data::Session& s) { bajaFacturaDeRegistros(s); });
    EXPECT_EQ(deRegistros, conForm);
    int bajas = 0;
    for (const std::string& f : conForm) {
        for (const char* tabla : {"FACTURACOMPRA", "APLIFACVTAREMITO", "IECTASCTES"})
            EXPECT_NE(f.rfind(tabla, 0), 0u) << f;
        // PostgreSQL names the columns in lower case.
        if (f.find("AUD_OPERACION=B") != std::string::npos || f.find("aud_operacion=B") != std::string::npos)
            ++bajas;
    }
    EXPECT_EQ(bajas, 1);
}

// The records above for the tests of the postings' shared rules (RegistrosDemo.h).
vouchers::purchase_invoicing::FacturaCompraAGrabar pruebademo::FacturaCompraDeRegistros(data::Session& s) {
    return facturaDeRegistros(s);
}
