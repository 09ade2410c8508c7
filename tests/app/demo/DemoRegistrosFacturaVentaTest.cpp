// The sales invoicing's saves on the demo company: an invoice from the demo's order lines saved and
// deleted through its form, and each deletion the form offers made from a record the test writes down
// (no form) against the same deletion through the form, on demos copied from one model
// (DemoRegistros.h): every row of every table it writes compared; and the invoice from the order lines
// saved through its form against the same invoice saved from a record.
#include "business/journal/Comprobantes.h"
#include "documents/due_dates/MFRMNovedadesVencimientos.h"
#include "documents/order_lines/ColumnasRenglonPedido.h"
#include "documents/posting/CuentaComprobante.h"
#include "forms/Libreria.h"
#include "platform/db/Connection.h"
#include "tests/app/demo/DemoRegistros.h"
#include "tests/app/demo/FacturaDesdePedidos.h"
#include "tests/app/demo/RegistrosDemo.h"
#include "treasury/library/Monedas.h"
#include "treasury/library/Parametros.h"
#include "vouchers/order_lines/MFRMSeleccionRenglonPedido.h"
#include "vouchers/sales_invoicing/MFRMVentasFacturacionRenglonPedido.h"
#include "vouchers/sales_invoicing/posting/GrabarFacturaVenta.h"

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using db::Value;
using namespace pruebademo;
namespace si = vouchers::sales_invoicing;

constexpr const char* kNombre = "Agropecuaria Los Aromos S.R.L.";

// The tables a sales voucher's save and deletion write.
const std::vector<std::string> kTablasFactura = {
    "FACTURAVENTACABEZA",     "FACTURAVENTARENGLON", "FACTURAVENTAQR",
    "REMITOSCABEZA",          "REMITOSRENGLON",      "IECTASCTES",
    "IECTASCTESIM",           "IETIPOSENTRETEN",     "APLIFACVTAREMITO",
    "APLICACIONCOMPROBANTES", "NODEBCREPENDIENTES",  "PEDIDOSRENGLON",
    "IECTBASIENTO",           "IECTBASIENTODET",     "AUDITORIA"};

// What a new voucher writes, its numerators included.
const std::vector<std::string> kTablasAlta = [] {
    std::vector<std::string> t = kTablasFactura;
    t.insert(t.end(), {"IESUCURSALESNUM", "IETCOMPROBSUC", "FACTURACOMPRACABEZA", "FACTURACOMPRARENGLON"});
    return t;
}();

// The demo voucher a test deletes: its key and the entry its header keeps.
struct FacturaDemo {
    std::int16_t sucursal = 1;
    std::int32_t numero = 1;
    db::DateTime fecha;
};

// The invoice "FV" of the demo's order NV X-1-000102 for Los Aromos, typed as a user types it: the
// order line marked in the selection, "&Generar", point of sale 1, the instalments confirmed, Grabar
// without printing. The number the form shows once it has closed.
std::string facturaDesdePedidoConForm(ui::TestHost& host, data::Session& s) {
    forms::Libreria libreria(host);
    forms::InicializarLibreria(libreria, s.GLO_Usuario, s.GLO_Conexion);
    treasury::IECargarParametros(s);
    prueba::sesionFacturaDesdePedidos(s);
    vouchers::MFRMSeleccionRenglonPedido d(s);
    prueba::abrirSeleccionPedidos(d);
    ui::Grid& g = d.FSPRPedidosRenglon;
    const int fila = prueba::filaPedido(g, "102");
    EXPECT_GT(fila, 0);
    if (fila == 0) return "";
    g.userClickCell(fila, documents::colpedido::ColMarca);
    host.onModal("MFRMNovedadesVencimientos", [](ui::Form& f) {
        auto& e = static_cast<documents::MFRMNovedadesVencimientos&>(f);
        e.requestFocus(e.FSPRVencimientos);
        e.clickControl(e.SCMDGrabar);
    });
    std::string mostrado;
    host.onModal("MFRMVentasFacturacionRenglonPedido", [&](ui::Form& f) {
        auto& v = dynamic_cast<vouchers::MFRMVentasFacturacionRenglonPedido&>(f);
        v.requestFocus(v.FPLISucursal);
        v.FPLISucursal.setText("1");
        v.requestFocus(v.FPDTFecha);
        if (v.SCMDVencimientos.enabled()) v.clickControl(v.SCMDVencimientos);
        host.expectMessage("Se va a imprimir: Factura de Venta", ui::MsgResult::No, "Atención");
        v.clickControl(v.SCMDGrabar);
        mostrado = v.FPLINumeroComprobante.value();
        if (v.isVisible()) f.hide();
    });
    d.SCMDGrabar_Click();
    return mostrado;
}

// The stored invoice FV A of Los Aromos opened from its list to delete it, its question answered Yes.
void borrarConForm(ui::TestHost& host, data::Session& s, const FacturaDemo& k) {
    forms::Libreria libreria(host);
    forms::InicializarLibreria(libreria, s.GLO_Usuario, s.GLO_Conexion);
    s.GLO_Modo = "B";
    s.GLO_TipoComprobante = "FC";
    s.GLO_CodigoComprobante = s.GLO_CodigoComprobanteAlta = "FV";
    s.GLO_LetraComprobante = "A";
    s.GLO_SucursalComprobante = k.sucursal;
    s.GLO_NumeroComprobante = k.numero;
    s.GLO_FechaComprobante = k.fecha;
    s.GLO_UenCuentaComprobante = 1;
    s.GLO_CodigoCuentaComprobante = 1001;
    host.onModal("MFRMVentasFacturacionRenglonPedido", [&](ui::Form& f) {
        auto& v = dynamic_cast<vouchers::MFRMVentasFacturacionRenglonPedido&>(f);
        host.expectMessage("Está seguro que desea borrar el comprobante..?", ui::MsgResult::Yes);
        v.clickControl(v.SCMDGrabar);
        if (v.isVisible()) f.hide();
    });
    forms::Apertura a{s, "MFRMVentasFacturacionRenglonPedido"};
    a.propiedades = {{"PrimeraActivacion", Value(true)},
                     {"FacturaInterno", Value(false)},
                     {"FacturaDirecto", Value(true)}};
    EXPECT_TRUE(forms::AbrirFormulario(a));
    EXPECT_EQ(host.pendingAnswers(), 0u);
}

// The same deletion as a test writes it down: the key, the names the audit row takes, the entry its
// header keeps, its lines (`renglones`) and the application rows stored for it.
si::FacturaVentaAGrabar borradoDeRegistros(data::Session& s, const FacturaDemo& k,
                                           std::vector<si::RenglonFacturaVentaAGrabar> renglones) {
    si::FacturaVentaAGrabar f;
    f.modo = "B";
    f.clave = {"FC", "FV", "A", k.sucursal, k.numero, 1, 1001, k.fecha};
    f.nombre = kNombre;
    f.denominacion = "Factura de Venta";
    const db::RecordSet cabeza = s.conexion->query(
        "SELECT FVE_SUCURSAL, FVE_ASIENTO FROM FACTURAVENTACABEZA WHERE FVE_CODIGOCOMPROBANTE = 'FV' AND "
        "FVE_SUCURSALCOMPROBANTE = ? AND FVE_NUMEROCOMPROBANTE = ?",
        {Value(k.sucursal), Value(k.numero)});
    EXPECT_FALSE(cabeza.eof());
    if (!cabeza.eof()) {
        f.asientoSucursal = static_cast<std::int16_t>(cabeza["FVE_SUCURSAL"].toInt32Or(0));
        f.asientoNumero = cabeza["FVE_ASIENTO"].toInt32Or(0);
    }
    f.renglones = std::move(renglones);
    // The order-line application rows it settled, as its list of applications holds them.
    for (db::RecordSet a = s.conexion->query(
             "SELECT ARF_IDENTIFICACION, ARF_REMITOTIPO FROM APLIFACVTAREMITO WHERE ARF_FACTURACODIGO = 'FV' "
             "AND "
             "ARF_FACTURASUCURSAL = ? AND ARF_FACTURANUMERO = ? ORDER BY ARF_IDENTIFICACION",
             {Value(k.sucursal), Value(k.numero)});
         !a.eof(); a.moveNext())
        f.aplicaciones.push_back({a["ARF_REMITOTIPO"].isNull() ? std::string() : a["ARF_REMITOTIPO"].toText(),
                                  a["ARF_IDENTIFICACION"].toInt32Or(0)});
    return f;
}

// The line of the invoice from the order NV X-1-000102: 20 of its first line, the order dated after
// the application rows came in.
si::RenglonFacturaVentaAGrabar renglonPedido() {
    si::RenglonFacturaVentaAGrabar r;
    r.pedidoTipo = "PE";
    r.pedidoCodigo = "NV";
    r.pedidoLetra = "X";
    r.pedidoSucursal = 1;
    r.pedidoNumero = 102;
    r.pedidoRenglon = 1;
    r.fechaPedido = "16/02/2024";
    r.fechaImplementacion = "01/01/2020";
    r.cantidad = 20;
    return r;
}

// The same invoice as a test writes it down: the code's book loaded into the session as the form loads
// it, the customer's row and postal code as stored, then the record: its line of 20 at 420 (10.5% VAT),
// its application row, the Buenos Aires perception of 546 and one instalment of the total.
si::FacturaVentaAGrabar altaDeRegistros(data::Session& s) {
    treasury::IECargarParametros(s);
    s.GLO_Modo = "A";
    business::DatosComprobante d;
    d.Letra = "A";
    CargarLibroComprobante(s, "FC", "FV", 1, d);
    const auto [cuenta, postal] = LeerCuentaGuardada(s, 1001);
    const db::DateTime hoy = s.GLO_FechaResto.dateOnly();
    si::FacturaVentaAGrabar f;
    f.modo = "A";
    f.clave = {"FC", "FV", "A", 1, 0, 1, 1001, hoy};
    f.nombre = kNombre;
    f.denominacion = "Factura de Venta";
    f.prenumerado = true;
    f.conDocContable = true;
    f.afectacion = "D";
    f.fecha = hoy.ddmmyyyy();
    f.cuenta = documents::LeerCuentaComprobante(cuenta, postal);
    f.formaPago = f.cuenta.conceptoGcias;
    f.subtotal = "8400";
    f.iva = "882";
    f.acrecIva = f.percIva = f.impuestosInternos = "0";
    f.percIibb = "546";
    f.total = "9828";
    f.cotizacion = "1";
    f.cotizacionNota = 1;
    f.agrupacion = f.moneda = 1;
    f.monedaPesos = 1;
    f.conCuentaCorriente = true;
    const db::Currency total = *db::Currency::parse("9828");
    f.plan.Cargado = true;
    f.plan.Descripcion = "Factura de Venta";
    f.plan.Cuotas = {{hoy.ddmmyyyy(), total, total}};
    f.percepciones = {{"IB_PERCEPCION_002_0000_B1900", "546", "6.5", "8400", "1000"}};
    const std::string pedido = "NV-01-000102/1";
    si::RenglonFacturaVentaAGrabar r = renglonPedido();
    r.pedido = pedido;
    r.rubro = "VS";
    r.articulo = 3;
    r.precio = 420;
    r.cambioCosto = 1;
    r.tasaIva = 10.5;
    r.tipoInsumo = "C";
    r.descripcion = "(VS-000003) FLETE CORTO";
    f.renglones = {r};
    vouchers::AplicacionPedidoAGrabar a;
    a.pedido = pedido;
    a.tipoInsumo = "C";
    a.cantidad = a.pendiente = 20;
    a.fila.PedidoTipo = "PE";
    a.fila.PedidoCodigo = "NV";
    a.fila.PedidoLetra = "X";
    a.fila.PedidoSucursal = 1;
    a.fila.PedidoNumero = 102;
    a.fila.PedidoRenglon = 1;
    a.fila.FechaPedido = "16/02/2024";
    a.fila.Rubro = "VS";
    a.fila.Articulo = 3;
    f.aplicacionesPedido = {a};
    f.documentoMostrado = "30-70011225-6";
    f.puntoVenta = "1";
    vouchers::DatosAsientoFacturacion& e = f.asiento;
    e.Afectacion = "D";
    e.DocContable = "FACVT";
    e.SubdiarioIva = "V";
    e.Sucursal = 1;
    e.Total = 9828;
    e.Moneda = 1;
    e.Cotizacion = 1;
    e.Agrupacion = 1;
    e.UenCuenta = 1;
    e.Cuenta = 1001;
    e.CodigoTasaIVA = 2;
    e.DiscriminaIva = true;
    e.TotalIva = 882;
    e.PercepcionIIBB = 546;
    e.Fecha = e.FechaAsiento = hoy;
    vouchers::RenglonAsientoFacturacion l;
    l.Rubro = "VS";
    l.Articulo = 3;
    l.Cantidad = 20;
    l.Importe = 8400;
    l.Imputacion = "4.1.01.04.001";
    l.TasaIva = 10.5;
    l.Iva = 882;
    l.CambioCosto = 1;
    e.Renglones = {l};
    e.Percepciones = {{546, "IB_PERCEPCION_002_0000_B1900"}};
    f.fechaLibro = hoy;
    return f;
}

// The invoice from the order lines saved through its form: stored under the book's next number, which
// the form shows once committed; then deleted through the form: its header, lines and current account
// gone.
TEST_F(DemoRegistros, AnInvoiceFromTheDemoOrderLinesIsSavedAndDeletedThroughItsForm) {
    enSesion([&](ui::TestHost& host, data::Session& s) {
        const std::unique_ptr<db::Connection> c = abrirEmpresa();
        const auto contar = [&](const std::string& sql) { return c->scalar(sql).toInt32Or(0); };
        const std::string deLosAromos =
            "SELECT COUNT(*) FROM FACTURAVENTACABEZA WHERE FVE_CODIGOCOMPROBANTE = 'FV' AND FVE_CODIGOMAE = "
            "1001";
        const std::int32_t antes = contar(deLosAromos);
        const std::string mostrado = facturaDesdePedidoConForm(host, s);
        ASSERT_EQ(contar(deLosAromos), antes + 1);
        const std::int32_t numero = contar(
            "SELECT MAX(FVE_NUMEROCOMPROBANTE) FROM FACTURAVENTACABEZA WHERE FVE_CODIGOCOMPROBANTE = "
            "'FV' AND FVE_CODIGOMAE = 1001 AND FVE_SUCURSALCOMPROBANTE = 1");
        EXPECT_EQ(mostrado, std::to_string(numero));
        const std::string lineas =
            "SELECT COUNT(*) FROM FACTURAVENTARENGLON WHERE RVE_CODIGOCOMPROBANTE = 'FV' "
            "AND RVE_SUCURSALCOMPROBANTE = 1 AND RVE_NUMEROCOMPROBANTE = " +
            std::to_string(numero);
        const std::string cuenta =
            "SELECT COUNT(*) FROM IECTASCTES WHERE DEU_CONCEPTOCTACTE = 'FV' AND "
            "DEU_PUNTOVENTACBANTE = 1 AND DEU_NUMEROCBANTE = " +
            std::to_string(numero);
        EXPECT_EQ(contar(lineas), 1);
        EXPECT_EQ(contar(cuenta), 1);

        borrarConForm(host, s, {1, numero, s.GLO_FechaResto.dateOnly()});
        EXPECT_EQ(contar(deLosAromos), antes);
        EXPECT_EQ(contar(lineas), 0);
        EXPECT_EQ(contar(cuenta), 0);
    });
}

// The demo's own invoice FV A 0001-00000001 (a billing concept's line, no entry) deleted from a record
// leaves every table as its form's deletion leaves it.
TEST_F(DemoRegistros, FromARecordTheDemoInvoicesDeletionLeavesTheRowsItsFormLeaves) {
    const auto guardada = [] {
        return FacturaDemo{
            1, 1, db::DateTime::fromSerial(db::DateTime::now().dateOnly().toSerial() - 5).dateOnly()};
    };
    const std::vector<std::string> conForm = filasDespues(
        kTablasFactura, [&](ui::TestHost& host, data::Session& s) { borrarConForm(host, s, guardada()); });
    const std::vector<std::string> deRegistros =
        filasDespues(kTablasFactura, [&](ui::TestHost&, data::Session& s) {
            si::NumerosFacturaVenta n;
            si::FacturaVentaAGrabar f = borradoDeRegistros(s, guardada(), {si::RenglonFacturaVentaAGrabar{}});
            ASSERT_TRUE(si::GrabarFacturaVenta(s, f, n));
        });
    EXPECT_EQ(deRegistros, conForm);
    EXPECT_FALSE(conForm.empty());
}

// The invoice from the order lines, saved through its form on both demos, then deleted through its
// form on one and from a record on the other: every table left alike, its entry marked deleted alike.
TEST_F(DemoRegistros, FromARecordAnInvoiceFromTheOrderLinesIsDeletedAsItsFormDeletesIt) {
    const std::vector<std::string> conForm =
        filasDespues(kTablasFactura, [&](ui::TestHost& host, data::Session& s) {
            const std::string numero = facturaDesdePedidoConForm(host, s);
            borrarConForm(host, s, {1, std::atoi(numero.c_str()), s.GLO_FechaResto.dateOnly()});
        });
    const std::vector<std::string> deRegistros =
        filasDespues(kTablasFactura, [&](ui::TestHost& host, data::Session& s) {
            const std::string numero = facturaDesdePedidoConForm(host, s);
            const FacturaDemo k{1, std::atoi(numero.c_str()), s.GLO_FechaResto.dateOnly()};
            si::NumerosFacturaVenta n;
            ASSERT_TRUE(si::GrabarFacturaVenta(s, borradoDeRegistros(s, k, {renglonPedido()}), n));
        });
    EXPECT_EQ(deRegistros, conForm);
}

// The invoice from the order lines saved through its form on one demo and from its record on another:
// the same numbers drawn (the book's next voucher number, the entry's) and the same rows written.
TEST_F(DemoRegistros, FromARecordAnInvoiceFromTheOrderLinesPostsTheRowsItsFormPosts) {
    std::string mostrado;
    const std::vector<std::string> conForm = filasNuevas(
        kTablasAlta,
        [&](ui::TestHost& host, data::Session& s) { mostrado = facturaDesdePedidoConForm(host, s); },
        "Se va a imprimir: Factura de Venta");
    ASSERT_FALSE(conForm.empty());
    si::NumerosFacturaVenta n;
    const std::vector<std::string> deRegistros =
        filasNuevas(kTablasAlta, [&](ui::TestHost&, data::Session& s) {
            ASSERT_TRUE(si::GrabarFacturaVenta(s, altaDeRegistros(s), n));
        });
    EXPECT_EQ(deRegistros, conForm);
    EXPECT_EQ(std::to_string(n.numero), mostrado);
    EXPECT_NE(n.asientoNumero, 0);
    // The perception's base and minimum as typed (the grid shows them with thousands separators).
    int bases = 0;
    for (std::string fila : conForm) {
        for (char& c : fila) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        if (fila.find("DIM_BASEIMPONIBLE=8400 ") != std::string::npos ||
            (fila.find("PRR_BASERETENCION=8400 ") != std::string::npos &&
             fila.find("PRR_MINIMONOIMPONIBLE=1000 ") != std::string::npos))
            ++bases;
    }
    EXPECT_EQ(bases, 2);
}

// The same record refused inside the save (an electronic voucher of a book that draws no number, passed
// without the number AFIP gives): the save box once, nothing written, no number handed back.
TEST_F(DemoRegistros, FromARecordARefusedNewInvoiceWritesNothing) {
    si::NumerosFacturaVenta n;
    const std::vector<std::string> filas = filasNuevas(
        kTablasAlta,
        [&](ui::TestHost& host, data::Session& s) {
            si::FacturaVentaAGrabar f = altaDeRegistros(s);
            f.prenumerado = false;
            f.electronico = true;
            host.expectMessage("Ha Ocurrido un Error al Intentar Grabar en:  GrabarAltaCabeza",
                               ui::MsgResult::OK);
            EXPECT_FALSE(si::GrabarFacturaVenta(s, f, n));
            EXPECT_EQ(s.ProcesoGrabacion, "GrabarAltaCabeza");
            EXPECT_EQ(host.pendingAnswers(), 0u);
        },
        "Ha Ocurrido un Error al Intentar Grabar en:  GrabarAltaCabeza");
    EXPECT_TRUE(filas.empty());
    EXPECT_EQ(n.numero, 0);
}

}  // namespace

// The records above for the tests of the postings' shared rules (RegistrosDemo.h).
vouchers::sales_invoicing::FacturaVentaAGrabar pruebademo::FacturaVentaDeRegistros(data::Session& s) {
    return altaDeRegistros(s);
}
