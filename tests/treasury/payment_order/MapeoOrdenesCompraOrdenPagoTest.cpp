// Each field of a new payment order's links to its payee's purchase orders traced to the columns it
// stores, on both engines (MapeoGrabacion.h): the order of MapeoOrdenPago.h under options 90 and 128
// (a tolerance of 5%), settling the last instalment of the received voucher CT FAC A 3-456 of the
// account 51-2051, which two quality purchase orders of the payee 55-2055 are linked to (the payee and
// the row's account apart, to show which one each read takes). Through it the
// document kit's writer of voucher applications. A second table changes the stored orders and their
// links instead: what each of them gives the links written.
#include "tests/treasury/payment_order/MapeoOrdenPago.h"
#include "tests/treasury/payment_order/OrdenesCompraVinculadas.h"

#include <string>
#include <tuple>
#include <vector>

namespace {

using namespace mapeoordenpago;
using namespace ordenescompratest;

class MapeoOrdenesCompraOrdenPago : public MapeoOrdenPago {
  protected:
    void SetUp() override {
        MapeoOrdenPago::SetUp();
        if (IsSkipped()) return;
        prueba::opcion(*admin, 1, 90, "1");
        prueba::opcion(*admin, 1, 128, "5");
        // The received voucher 1-77 of 51-2051 in two instalments.
        ComprobanteEnCuotas(*admin, {77, 51, 2051, 7, 456, 2});
        // The supplier's orders 52-10 of 01/10/2024 and 53-11 of 20/09/2024, linked to the voucher.
        for (auto [uen, numero, fecha] : {std::tuple{52, 10, db::DateTime::date(2024, 10, 1)},
                                          std::tuple{53, 11, db::DateTime::date(2024, 9, 20)}}) {
            OrdenCompra(*admin, static_cast<std::int16_t>(uen), numero, fecha, 55, 2055);
            Vinculo(*admin, numero, 2, "CT", 77, 55, 2055, static_cast<std::int16_t>(uen), numero);
        }
    }
};
ORV_ON_BOTH_ENGINES(MapeoOrdenesCompraOrdenPago);

R RegistroOrdenesCompra() {
    R o = Registro();
    po::VinculosOrdenPago& v = o.vinculos;
    v.uenCuenta = 55;
    v.cuenta = 2055;
    v.tipo = Value("OB");
    v.codigo = Value("PB");
    v.fecha = "06/12/2024";
    po::VinculosOrdenPago::Fila f;
    f.clave.TipoEntidad = 1;
    f.clave.UenCuenta = 51;
    f.clave.CodigoCuenta = 2051;
    f.clave.CodigoCtaCte = 7;
    f.clave.TipoConcepto = "CT";
    f.clave.Concepto = "FAC";
    f.clave.Letra = "A";
    f.clave.PuntoVenta = 3;
    f.clave.Numero = 456;
    f.clave.Fecha = "15/10/2024";
    f.clave.Cuota = 2;
    f.lado = "H";
    f.deuda = "1500.25";
    f.pago = "1510.35";
    v.filas = {f};
    return o;
}

TEST_P(MapeoOrdenesCompraOrdenPago, EachFieldOfThePurchaseOrderLinksFeedsItsColumns) {
    const auto fila = [](R& r) -> po::VinculosOrdenPago::Fila& { return r.vinculos.filas[0]; };
    const std::string acp = "APLICACIONCOMPROBANTES.ACP_";
    // A field that decides whether the row links the order at all: changed, no link is written (the
    // payee's orders are read by the payee, the voucher and its last instalment by the row's key).
    const std::vector<std::string> ninguno = {"APLICACIONCOMPROBANTES.*"};
    using C = Clase;
    const std::vector<prueba::CampoGrabado<R>> tabla = {
        {"the payee's UEN", C::Codigo, "55", [](R& r) { r.vinculos.uenCuenta = 54; }, ninguno},
        {"the payee's account", C::Codigo, "2055", [](R& r) { r.vinculos.cuenta = 2054; }, ninguno},
        {"the order's voucher type",
         C::Codigo,
         "OB",
         [](R& r) { r.vinculos.tipo = Value("OC"); },
         {acp + "COMPROBANTE1TIPO"}},
        {"the order's voucher code",
         C::Codigo,
         "PB",
         [](R& r) { r.vinculos.codigo = Value("PC"); },
         {acp + "COMPROBANTE1CODIGO"}},
        {"the order's date",
         C::Fecha,
         "2024-12-06",
         [](R& r) { r.vinculos.fecha = "07/12/2024"; },
         {acp + "COMPROBANTE1FECHA"}},
        {"the row's entity type", C::Opcion, "1", [fila](R& r) { fila(r).clave.TipoEntidad = 2; }, ninguno},
        {"the row's account UEN", C::Codigo, "51", [fila](R& r) { fila(r).clave.UenCuenta = 54; }, ninguno},
        {"the row's account", C::Codigo, "2051", [fila](R& r) { fila(r).clave.CodigoCuenta = 2054; },
         ninguno},
        // No part of the received voucher's key nor of its instalments'.
        {"the row's current account", C::Codigo, "7", [fila](R& r) { fila(r).clave.CodigoCtaCte = 8; }, {}},
        // Only a received voucher links.
        {"the row's voucher type", C::Codigo, "CT", [fila](R& r) { fila(r).clave.TipoConcepto = "FC"; },
         ninguno},
        {"the row's voucher code", C::Codigo, "FAC", [fila](R& r) { fila(r).clave.Concepto = "FAD"; },
         ninguno},
        {"the row's letter", C::Codigo, "A", [fila](R& r) { fila(r).clave.Letra = "B"; }, ninguno},
        {"the row's point of sale", C::Codigo, "3", [fila](R& r) { fila(r).clave.PuntoVenta = 4; }, ninguno},
        {"the row's voucher number", C::Codigo, "456", [fila](R& r) { fila(r).clave.Numero = 457; }, ninguno},
        {"the row's voucher date", C::Fecha, "2024-10-15",
         [fila](R& r) { fila(r).clave.Fecha = "16/10/2024"; }, ninguno},
        // Not the voucher's last instalment.
        {"the row's instalment", C::Codigo, "2", [fila](R& r) { fila(r).clave.Cuota = 1; }, ninguno},
        {"the row's side", C::Opcion, "H", [fila](R& r) { fila(r).lado = "D"; }, ninguno},
        // Beyond the tolerance of 5% between debt and payment; a payment changed within it links the same.
        {"the row's debt", C::Importe, "1500.25", [fila](R& r) { fila(r).deuda = "1700.45"; }, ninguno},
        {"the row's payment", C::Importe, "1510.35", [fila](R& r) { fila(r).pago = "1490.15"; }, {}},
    };
    prueba::VerificarMapeo<R>(RegistroOrdenesCompra(), tabla,
                              [&](const R& r) -> db::Connection& { return grabar(r); });
}

// The stored purchase orders the links are read from, each with its link to the received voucher: the
// rows a save finds, not the order's record. A record of its own that carries them, so that each of
// their fields can change alone: the payment order of RegistroOrdenesCompra() and the supplier's orders
// 52-10 of 01/10/2024 and 53-11 of 20/09/2024 (links 21 and 22 of application type 2), each field its own
// value, so that a link written from another order's field, or from the other of its own UEN and number,
// shows.
struct OrdenGuardada {
    std::int16_t uen;
    std::int32_t numero;
    db::DateTime fecha;
    std::int16_t uenProveedor;
    std::int32_t proveedor;
    std::int32_t vinculo;         // the link's TRA_IDENTIFICACION
    std::int16_t tipoAplicacion;  // the link's application type
    std::int32_t comprobante;     // the received voucher's id the link names
};
struct ConOrdenesGuardadas {
    R orden;
    std::vector<OrdenGuardada> ordenes;
};

class MapeoOrdenesCompraGuardadas : public MapeoOrdenPago {
  protected:
    void SetUp() override {
        MapeoOrdenPago::SetUp();
        if (IsSkipped()) return;
        prueba::opcion(*admin, 1, 90, "1");
        prueba::opcion(*admin, 1, 128, "5");
        ComprobanteEnCuotas(*admin, {77, 51, 2051, 7, 456, 2});
    }
    db::Connection& grabarConOrdenes(const ConOrdenesGuardadas& c) {
        empresaNueva();
        for (const OrdenGuardada& g : c.ordenes) {
            OrdenCompra(*admin, g.uen, g.numero, g.fecha, g.uenProveedor, g.proveedor);
            Vinculo(*admin, g.vinculo, g.tipoAplicacion, "CT", g.comprobante, g.uenProveedor, g.proveedor,
                    g.uen, g.numero);
        }
        R o = c.orden;
        documents::NumerosCaratula n;
        std::uint8_t estado = 0;
        GrabarNombrandoPaso([&] { return po::GrabarOrdenPago(s(), o, n, estado); });
        return *admin;
    }
};
ORV_ON_BOTH_ENGINES(MapeoOrdenesCompraGuardadas);

TEST_P(MapeoOrdenesCompraGuardadas, EachFieldOfAStoredPurchaseOrderFeedsTheLinks) {
    using K = ConOrdenesGuardadas;
    const ConOrdenesGuardadas registro{RegistroOrdenesCompra(),
                                       {{52, 10, db::DateTime::date(2024, 10, 1), 55, 2055, 21, 2, 77},
                                        {53, 11, db::DateTime::date(2024, 9, 20), 55, 2055, 22, 3, 77}}};
    const auto orden = [](std::size_t i) { return [i](K& k) -> OrdenGuardada& { return k.ordenes[i]; }; };
    const auto primera = orden(0), segunda = orden(1);
    const std::string occ = "ORDENCOMPRACALIDADCABEZA.OCC_", acp = "APLICACIONCOMPROBANTES.ACP_";
    using C = Clase;
    const std::vector<prueba::CampoGrabado<K>> tabla = {
        // The order's key, in the stored order, its stored link and the payment order's new link.
        {"the first order's UEN",
         C::Codigo,
         "52",
         [primera](K& k) { primera(k).uen = 54; },
         {occ + "UENORDEN", acp + "COMPROBANTE2SUCURSAL"},
         {{acp + "COMPROBANTE2SUCURSAL", "54"}, {acp + "COMPROBANTE2SUCURSAL", "54"}}},
        {"the first order's number",
         C::Codigo,
         "10",
         [primera](K& k) { primera(k).numero = 12; },
         {occ + "NUMEROORDEN", acp + "COMPROBANTE2NUMERO"},
         {{acp + "COMPROBANTE2NUMERO", "12"}, {acp + "COMPROBANTE2NUMERO", "12"}}},
        {"the second order's UEN",
         C::Codigo,
         "53",
         [segunda](K& k) { segunda(k).uen = 57; },
         {occ + "UENORDEN", acp + "COMPROBANTE2SUCURSAL"},
         {{acp + "COMPROBANTE2SUCURSAL", "57"}, {acp + "COMPROBANTE2SUCURSAL", "57"}}},
        {"the second order's number",
         C::Codigo,
         "11",
         [segunda](K& k) { segunda(k).numero = 13; },
         {occ + "NUMEROORDEN", acp + "COMPROBANTE2NUMERO"},
         {{acp + "COMPROBANTE2NUMERO", "13"}, {acp + "COMPROBANTE2NUMERO", "13"}}},
        // The order's date is its new link's; the stored link keeps none.
        {"the first order's date",
         C::Fecha,
         "2024-10-01",
         [primera](K& k) { primera(k).fecha = db::DateTime::date(2024, 10, 2); },
         {occ + "FECHAORDEN", acp + "COMPROBANTE2FECHA"},
         // What the new link holds besides: application type 4, the payment order as voucher 1 ("P"),
         // the purchase order as voucher 2 ("OC" "OC" "X"), quantity 1.
         {{acp + "TIPOAPLICACION", "4"},
          {acp + "COMPROBANTE1LETRA", "P"},
          {acp + "COMPROBANTE1SUCURSAL", "1"},
          {acp + "COMPROBANTE1NUMERO", "40152"},
          {acp + "COMPROBANTE2TIPO", "OC"},
          {acp + "COMPROBANTE2CODIGO", "OC"},
          {acp + "COMPROBANTE2LETRA", "X"},
          {acp + "CANTIDAD", "1"}}},
        // Dated after the first, the second order is linked second: the two new links take each other's
        // ids, so each id's row holds the other order's key.
        {"the second order's date",
         C::Fecha,
         "2024-09-20",
         [segunda](K& k) { segunda(k).fecha = db::DateTime::date(2024, 10, 3); },
         {occ + "FECHAORDEN", acp + "COMPROBANTE2FECHA", acp + "COMPROBANTE2SUCURSAL",
          acp + "COMPROBANTE2NUMERO"}},
        // An order of another supplier than the payee, or linked to another voucher, is not linked.
        {"the first order's supplier UEN",
         C::Codigo,
         "55",
         [primera](K& k) { primera(k).uenProveedor = 58; },
         {occ + "UENPROVEEDOR", acp + "COMPROBANTE1UENCUENTA", "APLICACIONCOMPROBANTES.*"}},
        {"the first order's supplier",
         C::Codigo,
         "2055",
         [primera](K& k) { primera(k).proveedor = 2058; },
         {occ + "CODIGOPROVEEDOR", acp + "COMPROBANTE1CODIGOCUENTA", "APLICACIONCOMPROBANTES.*"}},
        {"the first link's voucher",
         C::Codigo,
         "77",
         [primera](K& k) { primera(k).comprobante = 78; },
         {acp + "COMPROBANTE1NUMERO", "APLICACIONCOMPROBANTES.*"}},
        // An order without its voucher type links as "OP", the type payment orders are numbered under.
        {"the order's voucher type",
         C::Codigo,
         "OB",
         [](K& k) { k.orden.vinculos.tipo = Value(); },
         {acp + "COMPROBANTE1TIPO"},
         {{acp + "COMPROBANTE1TIPO", "OP"}, {acp + "COMPROBANTE1TIPO", "OP"}}},
        // A link of any application type is read.
        {"the first link's application type",
         C::Opcion,
         "2",
         [primera](K& k) { primera(k).tipoAplicacion = 5; },
         {acp + "TIPOAPLICACION"}},
        {"the first link's id",
         C::Codigo,
         "21",
         [primera](K& k) { primera(k).vinculo = 25; },
         {"APLICACIONCOMPROBANTES.TRA_IDENTIFICACION"}},
    };
    prueba::VerificarMapeo<K>(registro, tabla,
                              [&](const K& k) -> db::Connection& { return grabarConOrdenes(k); });
}

}  // namespace
