// Each field of a new sales invoice's record traced to the columns it stores, on both engines
// (MapeoGrabacion.h): an invoice "FV" in dollars at 4.25 to account 3-125 on a pre-numbered book, one
// line and one instalment, no journal entry (the entry's fields are the entry tests'), each value of
// one kind its own, saved into a fresh company and then once per field with only that field changed.
#include "documents/posting/CuentaComprobante.h"
#include "tests/business/journal/Contabilidad.h"
#include "tests/support/CatalogoConFalla.h"
#include "tests/support/EsperasEstacion.h"
#include "tests/support/Estacion.h"
#include "tests/support/MapeoDiaTrabajo.h"
#include "tests/support/MapeoGrabacion.h"
#include "tests/vouchers/AsientoFacturacion.h"
#include "tests/vouchers/MapeoBajaComprobante.h"
#include "tests/vouchers/MapeoCuentaComprobante.h"
#include "tests/vouchers/sales_invoicing/GrabacionFacturacion.h"
#include "tests/vouchers/sales_invoicing/LineasPedidoGemelas.h"
#include "vouchers/sales_invoicing/posting/GrabarFacturaVenta.h"

#include <map>
#include <optional>

namespace {

using namespace facturacion;
namespace si = vouchers::sales_invoicing;
using R = si::FacturaVentaAGrabar;
using prueba::Clase;

class MapeoFacturaVenta : public GrabacionFacturacion {
  protected:
    void SetUp() override {
        GrabacionFacturacion::SetUp();
        if (IsSkipped()) return;
        prueba::uen(*admin, 3, "NORTE");
        prueba::cuenta(*admin, 3, 125, "30712345671");
        // The books the type, the letter and the point of sale change to, each from a number of its own.
        for (auto [tipo, letra, sucursal, siguiente] :
             {std::tuple{"DB", "A", 1, 61}, std::tuple{"DA", "B", 1, 71}, std::tuple{"DA", "A", 2, 81}})
            prueba::fila(*admin, "IETCOMPROBSUC",
                         {{"TCO_TIPO", Value(tipo)},
                          {"TCO_SUCURSAL", Value(i16(sucursal))},
                          {"TCO_LETRA", Value(letra)},
                          {"TCO_NUMEROINICIO", Value(siguiente)},
                          {"TCO_ULTIMAGENERACION", Value(db::DateTime::date(2024, 2, 20))}});
    }
    // Saved on the fixture's working day, or on `dia` where a row changes it.
    db::Connection& grabar(const R& r, const std::optional<db::DateTime>& dia = std::nullopt) {
        empresaNueva();
        if (dia) s().GLO_FechaResto = *dia;
        si::NumerosFacturaVenta n;
        if (!si::GrabarFacturaVenta(s(), r, n)) throw std::runtime_error("nothing saved");
        return *admin;
    }
};
ORV_ON_BOTH_ENGINES(MapeoFacturaVenta);

const Value kNulo;

R registro() {
    R r;
    mapeocuentacomprobante::Llenar(r);
    r.modo = "A";
    r.clave = {"DA", "FV", "A", 1, 17, 3, 125, db::DateTime::date(2024, 3, 6)};
    r.denominacion = "Factura de venta";
    r.prenumerado = true;
    r.afectacion = "D";
    r.fecha = "07/03/2024";
    r.formaPago = Value(std::int16_t{205});
    r.subtotal = "2100.10";
    r.iva = "1200.30";
    r.acrecIva = "1300.40";
    r.percIva = "1400.50";
    r.percIibb = "1500.60";
    r.impuestosInternos = "1600.70";
    r.total = "9105.20";
    r.cotizacion = "4.25";
    r.cotizacionNota = 4.5;
    r.monedaPesos = 1;
    r.conCuentaCorriente = true;
    r.plan.Cargado = true;
    r.plan.Descripcion = "Factura";
    r.plan.Cuotas = {{"05/04/2024", *db::Currency::parse("2142.40"), *db::Currency::parse("9105.20")}};
    r.observaciones = "Entrega en planta";
    r.tasaPercepcionIva = 3;
    r.puntoVenta = "0001";
    si::RenglonFacturaVentaAGrabar l;
    l.rubro = "VS";
    l.articulo = 7;
    l.cantidad = 1200.25;
    l.precio = 1300.35;
    l.costo = 150000.45;
    l.cambioCosto = 1500.55;
    l.impuestoInterno = 1600.65;
    l.tasaIva = 21;
    l.tasaAcrecentamiento = 10.5;
    l.tasaPercepcionIva = 3.5;
    l.tasaCosto = 2.5;
    l.listaCosto = 6;
    l.uenVendedor = 8;
    l.vendedor = 40000;
    l.costoMoneda = 1700.75;
    l.importeImpuestoInterno = 1800.85;
    l.precioInteres = 1900.95;
    l.precioFlete = 1010.15;
    l.tipoBien = 12;
    l.tipoInsumo = "X";
    l.descripcion = "Semilla de soja";
    r.renglones = {l};
    return r;
}

si::RenglonFacturaVentaAGrabar& linea(R& r) {
    return r.renglones[0];
}

TEST_P(MapeoFacturaVenta, EachFieldOfANewInvoiceFeedsItsColumns) {
    // Saved on a working day of its own, after the voucher's date.
    prueba::VerificarConDiaDeTrabajo<R>(
        registro(),
        mapeocuentacomprobante::Con<R>("FACTURAVENTACABEZA.FVE_", {
            {"the type",
             Clase::Codigo,
             "DA",
             [](R& r) { r.clave.Tipo = "DB"; },
             {"AUDITORIA.AUD_INFORMACION", "FACTURAVENTACABEZA.FVE_NUMEROCOMPROBANTE",
              "FACTURAVENTACABEZA.FVE_TIPOCOMPROBANTE", "FACTURAVENTARENGLON.RVE_NUMEROCOMPROBANTE",
              "FACTURAVENTARENGLON.RVE_TIPOCOMPROBANTE", "IECTASCTES.DEU_NUMEROCBANTE",
              "IECTASCTES.DEU_TIPOCONCTACTE", "IECTASCTESIM.DIM_NUMEROCBANTE",
              "IECTASCTESIM.DIM_TIPOCONCTACTE", "IETCOMPROBSUC.TCO_NUMEROINICIO",
              "IETCOMPROBSUC.TCO_ULTIMAGENERACION", "IETIPOSENTRETEN.PRR_CARATULA",
              "IETIPOSENTRETEN.PRR_CLAVEMOVIMIENTO", "IETIPOSENTRETEN.PRR_TIPOCONCTACTE"}},
            {"the code",
             Clase::Codigo,
             "FV",
             [](R& r) { r.clave.Codigo = "FX"; },
             {"AUDITORIA.AUD_INFORMACION", "FACTURAVENTACABEZA.FVE_CODIGOCOMPROBANTE",
              "FACTURAVENTARENGLON.RVE_CODIGOCOMPROBANTE", "IECTASCTES.DEU_CONCEPTOCTACTE",
              "IECTASCTESIM.DIM_CONCEPTOCTACTE", "IETIPOSENTRETEN.PRR_CLAVEMOVIMIENTO",
              "IETIPOSENTRETEN.PRR_CONCEPTOCTACTE"}},
            {"the letter",
             Clase::Codigo,
             "A",
             [](R& r) { r.clave.Letra = "B"; },
             {"AUDITORIA.AUD_INFORMACION", "FACTURAVENTACABEZA.FVE_LETRACOMPROBANTE",
              "FACTURAVENTACABEZA.FVE_NUMEROCOMPROBANTE", "FACTURAVENTARENGLON.RVE_LETRACOMPROBANTE",
              "FACTURAVENTARENGLON.RVE_NUMEROCOMPROBANTE", "IECTASCTES.DEU_LETRACBANTE",
              "IECTASCTES.DEU_NUMEROCBANTE", "IECTASCTESIM.DIM_LETRACBANTE", "IECTASCTESIM.DIM_NUMEROCBANTE",
              "IETCOMPROBSUC.TCO_NUMEROINICIO", "IETCOMPROBSUC.TCO_ULTIMAGENERACION",
              "IETIPOSENTRETEN.PRR_CARATULA", "IETIPOSENTRETEN.PRR_CLAVEMOVIMIENTO"}},
            {"the point of sale",
             Clase::Codigo,
             "1",
             [](R& r) { r.clave.Sucursal = 2; },
             {"AUDITORIA.AUD_INFORMACION", "FACTURAVENTACABEZA.FVE_NUMEROCOMPROBANTE",
              "FACTURAVENTACABEZA.FVE_SUCURSALCOMPROBANTE", "FACTURAVENTARENGLON.RVE_NUMEROCOMPROBANTE",
              "FACTURAVENTARENGLON.RVE_SUCURSALCOMPROBANTE", "IECTASCTES.DEU_NUMEROCBANTE",
              "IECTASCTES.DEU_PUNTOVENTACBANTE", "IECTASCTESIM.DIM_NUMEROCBANTE",
              "IECTASCTESIM.DIM_PUNTOVENTACBANTE", "IETCOMPROBSUC.TCO_NUMEROINICIO",
              "IETCOMPROBSUC.TCO_ULTIMAGENERACION", "IETIPOSENTRETEN.PRR_CARATULA",
              "IETIPOSENTRETEN.PRR_CLAVEMOVIMIENTO"}},
            // A pre-numbered book gives the number: the one typed reaches nothing.
            {"the number typed (the book draws it)",
             Clase::Codigo,
             "17",
             [](R& r) { r.clave.Numero = 18; },
             {}},
            {"the account's UEN",
             Clase::Codigo,
             "3",
             [](R& r) { r.clave.UenCuenta = 13; },
             {"AUDITORIA.AUD_INFORMACION", "FACTURAVENTACABEZA.FVE_CODIGOUENCTA",
              "FACTURAVENTARENGLON.RVE_CODIGOUENCTA", "IECTASCTES.DEU_CODIGOUEN",
              "IECTASCTESIM.DIM_CODIGOUEN", "IETIPOSENTRETEN.PRR_CLAVEMOVIMIENTO",
              "IETIPOSENTRETEN.PRR_CODIGOUEN"}},
            {"the account",
             Clase::Codigo,
             "125",
             [](R& r) { r.clave.CodigoCuenta = 135; },
             {"AUDITORIA.AUD_INFORMACION", "FACTURAVENTACABEZA.FVE_CODIGOMAE",
              "FACTURAVENTARENGLON.RVE_CODIGOMAE", "IECTASCTES.DEU_CODIGOMAE", "IECTASCTESIM.DIM_CODIGOMAE",
              "IETIPOSENTRETEN.PRR_CLAVEMOVIMIENTO", "IETIPOSENTRETEN.PRR_CODIGOMAE"}},
            {"the date",
             Clase::Fecha,
             "2024-03-06",
             [](R& r) { r.clave.Fecha = db::DateTime::date(2024, 3, 8); },
             {"FACTURAVENTACABEZA.FVE_FECHA", "FACTURAVENTARENGLON.RVE_FECHA", "IECTASCTES.DEU_FECHACBANTE",
              "IECTASCTESIM.DIM_FECHACBANTE", "IETCOMPROBSUC.TCO_ULTIMAGENERACION",
              "IETIPOSENTRETEN.PRR_CLAVEMOVIMIENTO", "IETIPOSENTRETEN.PRR_FECHACERTIFICADO",
              "IETIPOSENTRETEN.PRR_FECHAVENCIMIENTO"}},
            // The date's text dates a line only without an instalment plan.
            {"the date's text", Clase::Fecha, "2024-03-07", [](R& r) { r.fecha = "09/03/2024"; }, {}},
            {"the voucher's name",
             Clase::Texto,
             "Factura de venta",
             [](R& r) { r.denominacion = "Factura B"; },
             {"AUDITORIA.AUD_TABLA"}},
            {"the producers' register",
             Clase::Codigo,
             "RP123",
             [](R& r) { r.cuenta.regProductores = Value("RP124"); },
             {"FACTURAVENTACABEZA.FVE_REGPRODUCTORESMAE"}},
            // The header's income-tax kind comes from the way of payment, which carries the account's
            // concept where the combo is not shown.
            {"the income-tax concept",
             Clase::Codigo,
             "19",
             [](R& r) { r.cuenta.conceptoGcias = Value(std::int16_t{29}); },
             {}},
            {"the way of payment",
             Clase::Codigo,
             "205",
             [](R& r) { r.formaPago = Value(std::int16_t{206}); },
             {"FACTURAVENTACABEZA.FVE_CONCEPTOGCIASMAE", "FACTURAVENTACABEZA.FVE_TIPORETGCIAS"}},
            // The sales header keeps no subtotal: it reaches the tax base and the perception record.
            {"the subtotal",
             Clase::Importe,
             "2100.10",
             [](R& r) { r.subtotal = "2110.15"; },
             {"IECTASCTESIM.DIM_BASEIMPONIBLE", "IETIPOSENTRETEN.PRR_BASERETENCION"}},
            {"the VAT",
             Clase::Importe,
             "1200.30",
             [](R& r) { r.iva = "1220.35"; },
             {"FACTURAVENTACABEZA.FVE_IMPORTEIVA"}},
            {"the VAT surcharge",
             Clase::Importe,
             "1300.40",
             [](R& r) { r.acrecIva = "1330.45"; },
             {"FACTURAVENTACABEZA.FVE_IMPORTEACRIVA"}},
            {"the VAT perception",
             Clase::Importe,
             "1400.50",
             [](R& r) { r.percIva = "1440.55"; },
             {"FACTURAVENTACABEZA.FVE_IMPORTEPERIVA", "IECTASCTESIM.DIM_IMPORTE",
              "IECTASCTESIM.DIM_TOTALIMPUESTO", "IETIPOSENTRETEN.PRR_TOTALRETENCION"}},
            {"the gross income perception",
             Clase::Importe,
             "1500.60",
             [](R& r) { r.percIibb = "1550.65"; },
             {"FACTURAVENTACABEZA.FVE_IMPORTEPERIIBB"}},
            {"the internal taxes",
             Clase::Importe,
             "1600.70",
             [](R& r) { r.impuestosInternos = "1660.75"; },
             {"FACTURAVENTACABEZA.FVE_IMPORTEADICIONAL02", "FACTURAVENTACABEZA.FVE_IMPUESTOIMPORTE01"}},
            // The instalments add up to the total in currency too: theirs follows the rate.
            {"the rate",
             Clase::Cambio,
             "4.25",
             [](R& r) {
                 r.cotizacion = "3.75";
                 r.plan.Cuotas[0].ImporteMoneda = *db::Currency::parse("2428.05");
             },
             {"FACTURAVENTACABEZA.FVE_CAMBIO", "IECTASCTES.DEU_CAMBIO", "IECTASCTES.DEU_IMPORTEMONEDA"}},
            // The tax detail's base is the subtotal in the voucher's currency, at this rate.
            {"the tax detail's rate",
             Clase::Cambio,
             "4.5",
             [](R& r) { r.cotizacionNota = 4.75; },
             {"IECTASCTESIM.DIM_BASEIMPONIBLE"}},
            // The instalments add up to the total: the instalment follows it.
            {"the total",
             Clase::Importe,
             "9105.20",
             [](R& r) {
                 r.total = "9117.95";
                 r.plan.Cuotas[0] = {"05/04/2024", *db::Currency::parse("2145.40"),
                                     *db::Currency::parse("9117.95")};
             },
             {"FACTURAVENTACABEZA.FVE_IMPORTETOTAL", "IECTASCTES.DEU_IMPORTELOCAL",
              "IECTASCTES.DEU_IMPORTEMONEDA"}},
            {"the observations",
             Clase::Texto,
             "Entrega en planta",
             [](R& r) { r.observaciones = "Entrega en puerto"; },
             {"FACTURAVENTACABEZA.FVE_OBSERVACIONES"}},
            {"the VAT perception's rate",
             Clase::Cambio,
             "3",
             [](R& r) { r.tasaPercepcionIva = 3.5; },
             {"IETIPOSENTRETEN.PRR_TASA"}},
            {"the side",
             Clase::Opcion,
             "D",
             [](R& r) { r.afectacion = "H"; },
             {"IECTASCTES.DEU_AFECTACION", "IETIPOSENTRETEN.PRR_CODCOMRETENCION"}},
            {"the QR image", Clase::Opcion, "0", [](R& r) { r.conQR = true; }, {"FACTURAVENTAQR.*"}},
            {"an internal voucher",
             Clase::Opcion,
             "0",
             [](R& r) { r.facturaInterno = true; },
             {"IECTASCTESIM.*", "IESUCURSALESNUM.SUN_VALOR", "IETIPOSENTRETEN.*"}},
            {"a barter invoice",
             Clase::Opcion,
             "0",
             [](R& r) { r.altaCanje = true; },
             {"NODEBCREPENDIENTES.*"}},
            // No accounting document: the entry's fields reach nothing.
            {"the entry's point of sale", Clase::Codigo, "0001", [](R& r) { r.puntoVenta = "0002"; }, {}},
            {"the instalment's date",
             Clase::Fecha,
             "2024-04-05",
             [](R& r) { r.plan.Cuotas[0].Vencimiento = "08/04/2024"; },
             {"FACTURAVENTARENGLON.RVE_FECHAMODIFICACION", "IECTASCTES.DEU_FECHADEUDA"}},
            {"the instalments' description",
             Clase::Texto,
             "Factura",
             [](R& r) { r.plan.Descripcion = "Factura en cuotas"; },
             {"IECTASCTES.DEU_DETALLE", "IETIPOSENTRETEN.PRR_REFERENCIA"}},
            {"the line's sub-group",
             Clase::Codigo,
             "VS",
             [](R& r) { linea(r).rubro = "VX"; },
             {"FACTURAVENTARENGLON.RVE_RUBRO", "FACTURAVENTARENGLON.RVE_SUBRUBRO"}},
            {"the line's article",
             Clase::Codigo,
             "7",
             [](R& r) { linea(r).articulo = 27; },
             {"FACTURAVENTARENGLON.RVE_ARTICULO"}},
            {"the line's quantity",
             Clase::Importe,
             "1200.25",
             [](R& r) { linea(r).cantidad = 1210.5; },
             {"FACTURAVENTARENGLON.RVE_CANTIDAD"}},
            {"the line's price",
             Clase::Importe,
             "1300.35",
             [](R& r) { linea(r).precio = 1310.5; },
             {"FACTURAVENTARENGLON.RVE_PRECIOVENTA"}},
            // The line's cost list and kind of good are kept in columns of the line writer's own; the
            // cost, its rate and percentage, the seller and its UEN, the cost entry's and the freight and
            // interest parts are sent and not kept.
            {"the line's cost", Clase::Importe, "150000.45", [](R& r) { linea(r).costo = 150010.45; }, {}},
            {"the line's cost rate",
             Clase::Importe,
             "1500.55",
             [](R& r) { linea(r).cambioCosto = 1510.5; },
             {}},
            {"the line's internal tax",
             Clase::Importe,
             "1600.65",
             [](R& r) { linea(r).impuestoInterno = 1610.5; },
             {"FACTURAVENTARENGLON.RVE_VALORIMPUESTO1"}},
            {"the line's VAT rate",
             Clase::Cambio,
             "21",
             [](R& r) { linea(r).tasaIva = 27; },
             {"FACTURAVENTARENGLON.RVE_PORCENTAJEIVA"}},
            {"the line's surcharge rate",
             Clase::Cambio,
             "10.5",
             [](R& r) { linea(r).tasaAcrecentamiento = 11.5; },
             {"FACTURAVENTARENGLON.RVE_PORCENTAJEACRIVA"}},
            {"the line's VAT perception rate",
             Clase::Cambio,
             "3.5",
             [](R& r) { linea(r).tasaPercepcionIva = 4.5; },
             {"FACTURAVENTARENGLON.RVE_PORCENTAJEPERIVA"}},
            {"the line's cost percentage", Clase::Cambio, "2.5", [](R& r) { linea(r).tasaCosto = 5.5; }, {}},
            {"the line's cost list",
             Clase::Codigo,
             "6",
             [](R& r) { linea(r).listaCosto = 16; },
             {"FACTURAVENTARENGLON.RVE_UENORDEN"}},
            {"the line's seller's UEN", Clase::Codigo, "8", [](R& r) { linea(r).uenVendedor = 18; }, {}},
            {"the line's seller", Clase::Codigo, "40000", [](R& r) { linea(r).vendedor = 40010; }, {}},
            {"the line's cost in currency",
             Clase::Importe,
             "1700.75",
             [](R& r) { linea(r).costoMoneda = 1710.5; },
             {}},
            {"the line's internal tax amount",
             Clase::Importe,
             "1800.85",
             [](R& r) { linea(r).importeImpuestoInterno = 1810.5; },
             {}},
            {"the line's interest price",
             Clase::Importe,
             "1900.95",
             [](R& r) { linea(r).precioInteres = 1910.5; },
             {}},
            {"the line's freight price",
             Clase::Importe,
             "1010.15",
             [](R& r) { linea(r).precioFlete = 1020.5; },
             {}},
            {"the line's kind of good",
             Clase::Codigo,
             "12",
             [](R& r) { linea(r).tipoBien = 22; },
             {"FACTURAVENTARENGLON.RVE_ITEMREMITO"}},
            {"the line's input mark", Clase::Codigo, "X", [](R& r) { linea(r).tipoInsumo = "Y"; }, {}},
            {"the line's description",
             Clase::Texto,
             "Semilla de soja",
             [](R& r) { linea(r).descripcion = "Semilla de maiz"; },
             {}},
        }),
        {"2024-03-20", "2024-03-22"},
        [&](const R& r, const db::DateTime& dia) -> db::Connection& { return grabar(r, dia); });
}

}  // namespace

namespace {

class MapeoFacturaVentaBaja : public mapeobaja::BajaComprobante<MapeoFacturaVenta, R, si::NumerosFacturaVenta,
                                                                si::GrabarFacturaVenta> {
  protected:
    // The pre-numbered book gave the stored invoice its number.
    std::int32_t numeroGuardado(const si::NumerosFacturaVenta& n) const override { return n.numero; }
    // The invoice's cost entry 5-8 and its twins, 5-9 and 6-8, and the application rows of its lines.
    void junto(std::int32_t) override {
        for (auto [sucursal, numero] : {std::pair{5, 8}, std::pair{5, 9}, std::pair{6, 8}})
            mapeobaja::AsientoGuardado(*admin, sucursal, numero);
        mapeobaja::AplicacionesGuardadas(*admin);
    }
    // The deletion with its cost entry and the application row 71 of an order line's own row.
    R bajaConCosto() {
        R b = baja(registro());
        b.asientoCostoSucursal = 5;
        b.asientoCostoNumero = 8;
        b.aplicaciones = {{"", 71}};
        return b;
    }
};
ORV_ON_BOTH_ENGINES(MapeoFacturaVentaBaja);

// Each field of the invoice's deletion ("B") traced to what it takes away (MapeoBajaComprobante.h:
// the name and the sale's entry): the invoice's own name reaches the audit row's table; the cost
// entry's branch and number find the cost entry the deletion marks deleted too (the audit row names
// only the sale's); an application row's id finds the row whose invoice part is let go, and a row
// linked to a remito ("RC") gives up its remito part instead (an order line's own row, "" or "RG",
// its invoice part).
TEST_P(MapeoFacturaVentaBaja, EachFieldOfADeletionFeedsItsColumns) {
    const std::vector<std::string> marca = {"IECTBASIENTO.ASE_FECHABAJA", "IECTBASIENTO.TRA_OPERACION"};
    prueba::VerificarMapeo<R>(
        bajaConCosto(),
        mapeobaja::FilasBaja<R>({
            {"the voucher's name (audit)",
             Clase::Texto,
             "Factura de venta",
             [](R& r) { r.denominacion = "Factura B"; },
             {"AUDITORIA.AUD_TABLA"}},
            {"the cost entry's branch", Clase::Codigo, "5", [](R& r) { r.asientoCostoSucursal = 6; }, marca},
            {"the cost entry's number", Clase::Codigo, "8", [](R& r) { r.asientoCostoNumero = 9; }, marca},
            {"the application's id", Clase::Codigo, "71", [](R& r) { r.aplicaciones[0].identificacion = 72; },
             mapeobaja::ParteAplicacion(false)},
            {"the application's link", Clase::Opcion, "",
             [](R& r) { r.aplicaciones[0].tipoVinculado = "RC"; },
             mapeobaja::ParteAplicacion(false, mapeobaja::ParteAplicacion(true))},
            {"the application's link",
             Clase::Opcion,
             "",
             [](R& r) { r.aplicaciones[0].tipoVinculado = "RG"; },
             {}},
        }),
        borrar(registro()));
}

// A deletion by another type, letter, point of sale, number, date or account finds no header; a
// refused or failed marking of its entries stops it too: the save's error box, nothing written, the
// invoice whole.
TEST_P(MapeoFacturaVentaBaja, ADeletionThatCannotBeDoneRefusesAndKeepsTheInvoice) {
    const std::string cabeza = "Ha Ocurrido un Error al Intentar Grabar en:  {?=CALL BAJA_FACTURAVENTA";
    Rechazos(registro(), bajaConCosto(),
             mapeobaja::RechazosBaja<R>({
                 {"the type", [](R& r) { r.clave.Tipo = "DB"; }, {}, cabeza},
                 {"the letter", [](R& r) { r.clave.Letra = "B"; }, {}, cabeza},
                 {"the point of sale", [](R& r) { r.clave.Sucursal = 2; }, {}, cabeza},
                 {"the number", [](R& r) { r.clave.Numero += 10; }, {}, cabeza},
                 {"the date", [](R& r) { r.clave.Fecha = db::DateTime::date(2024, 3, 9); }, {}, cabeza},
                 {"the account's UEN", [](R& r) { r.clave.UenCuenta = 13; }, {}, cabeza},
                 {"the account", [](R& r) { r.clave.CodigoCuenta = 135; }, {}, cabeza},
                 {"a cost entry line without its side",
                  {},
                  [](db::Connection& c) {
                      c.execute(
                          "UPDATE IECTBASIENTODET SET ASD_COLUMNA = NULL WHERE ASD_SUCURSAL = 5 AND "
                          "ASD_NUMEROASIENTOINT = 8 AND ASD_NROSECUENCIA = 2");
                  },
                  "Ha Ocurrido un Error al Intentar Grabar en:"},
             }));
}

// A barter invoice ("FK", or its credit note "NCFK") waits for its VAT adjustment note in a pending
// row its add wrote; its deletion takes that row by the whole key (type, code, letter, point of sale,
// number, date, account) and leaves a row that differs in any one part of it. Another code keeps the
// row: only a barter voucher has one to take.
TEST_P(MapeoFacturaVentaBaja, ABarterInvoicesDeletionTakesItsPendingNoteRow) {
    for (auto [codigo, toma] : {std::pair{"FK", true}, std::pair{"NCFK", true}, std::pair{"FV", false}}) {
        SCOPED_TRACE(codigo);
        R alta = registro();
        alta.clave.Codigo = codigo;
        alta.altaCanje = true;
        R b = baja(alta);
        const business::ClaveDocumento k = b.clave;
        // The twins, each one part of the key apart.
        const std::vector<std::function<void(prueba::Columnas&)>> gemelos = {
            [](prueba::Columnas& c) { c[0].second = Value("DB"); },
            [](prueba::Columnas& c) { c[1].second = Value("FKX"); },
            [](prueba::Columnas& c) { c[2].second = Value("B"); },
            [](prueba::Columnas& c) { c[3].second = Value(i16(2)); },
            [](prueba::Columnas& c) { c[4].second = Value(c[4].second.toInt32() + 1); },
            [](prueba::Columnas& c) { c[5].second = Value(db::DateTime::date(2024, 3, 7)); },
            [](prueba::Columnas& c) { c[6].second = Value(i16(13)); },
            [](prueba::Columnas& c) { c[7].second = Value(135); },
        };
        for (const auto& gemelo : gemelos) {
            prueba::Columnas c = {{"DCP_TIPOCOMPROBANTE", Value(k.Tipo)},
                                  {"DCP_CODIGOCOMPROBANTE", Value(k.Codigo)},
                                  {"DCP_LETRACOMPROBANTE", Value(k.Letra)},
                                  {"DCP_SUCURSALCOMPROBANTE", Value(i16(k.Sucursal))},
                                  {"DCP_NUMEROCOMPROBANTE", Value(k.Numero)},
                                  {"DCP_FECHA", Value(k.Fecha)},
                                  {"DCP_CODIGOUENCTA", Value(i16(k.UenCuenta))},
                                  {"DCP_CODIGOMAE", Value(k.CodigoCuenta)}};
            gemelo(c);
            prueba::fila(*admin, "NODEBCREPENDIENTES", c);
        }
        ASSERT_EQ(contar("SELECT COUNT(*) FROM NODEBCREPENDIENTES"), 9);
        si::NumerosFacturaVenta n;
        ASSERT_TRUE(si::GrabarFacturaVenta(s(), b, n));
        EXPECT_EQ(contar("SELECT COUNT(*) FROM NODEBCREPENDIENTES"), toma ? 8 : 9);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM NODEBCREPENDIENTES WHERE DCP_RAZONSOCIALMAE IS NOT NULL"),
                  toma ? 0 : 1);
    }
}

// Unhooking through the invoice's own lines (a freight settlement's code, master table
// "FACTURAVENTACABEZA") marks each line "*" in its order letter, lets go of nothing else (the
// exchange differences stay settled, the invoice stays) and writes the audit row "M". What finds
// nothing to let go is refused with the save's box and writes nothing: another key part, lines
// already let go, a withholding voucher's master table (no withholding has the invoice's key) and a
// table no unhooking knows.
TEST_P(MapeoFacturaVentaBaja, AnUnhookingThroughOtherMasterTables) {
    R base = bajaConCosto();
    base.soloDesenganchar = true;
    const auto desenganchar = [&](const char* tabla, const std::function<void(R&)>& cambiar,
                                  const std::function<void()>& preparar, const std::string& caja) {
        guardada(registro());
        if (!caja.empty()) host_.expectMessage(caja, ui::MsgResult::OK);
        codigo("DA", "FV", "Factura de venta", 1, tabla);
        if (preparar) preparar();
        const prueba::mapeo::Tablas antes = prueba::mapeo::LeerTodas(*admin, {});
        R r = base;
        if (cambiar) cambiar(r);
        si::NumerosFacturaVenta n;
        const bool hecho = si::GrabarFacturaVenta(s(), r, n);
        return std::pair{hecho, prueba::mapeo::Lista(prueba::mapeo::ColumnasDistintas(
                                    antes, prueba::mapeo::LeerTodas(*admin, {})))};
    };
    {
        const auto [hecho, columnas] = desenganchar("FACTURAVENTACABEZA", {}, {}, "");
        EXPECT_TRUE(hecho);
        EXPECT_EQ(columnas, "AUDITORIA.*, FACTURAVENTARENGLON.RVE_PEDIDOLETRA");
        EXPECT_EQ(admin->scalar("SELECT RVE_PEDIDOLETRA FROM FACTURAVENTARENGLON").toText(), "*");
        EXPECT_EQ(contar("SELECT COUNT(*) FROM AUDITORIA WHERE AUD_OPERACION = 'M'"), 1);
    }
    const std::string caja =
        "Ha Ocurrido un Error al Intentar Grabar en:  "
        "{?=CALL MODI_DESENGANCHACOMPROBANTEASOCIADO";
    struct Rechazo {
        const char* caso;
        const char* tabla;
        std::function<void(R&)> cambiar;
        std::function<void()> preparar;
    };
    for (const Rechazo& c : std::vector<Rechazo>{
             {"the letter", "FACTURAVENTACABEZA", [](R& r) { r.clave.Letra = "B"; }, {}},
             {"the point of sale", "FACTURAVENTACABEZA", [](R& r) { r.clave.Sucursal = 2; }, {}},
             {"the number", "FACTURAVENTACABEZA", [](R& r) { r.clave.Numero += 10; }, {}},
             {"the date",
              "FACTURAVENTACABEZA",
              [](R& r) { r.clave.Fecha = db::DateTime::date(2024, 3, 9); },
              {}},
             {"the account's UEN", "FACTURAVENTACABEZA", [](R& r) { r.clave.UenCuenta = 13; }, {}},
             {"the account", "FACTURAVENTACABEZA", [](R& r) { r.clave.CodigoCuenta = 135; }, {}},
             {"lines already let go",
              "FACTURAVENTACABEZA",
              {},
              [&] { admin->execute("UPDATE FACTURAVENTARENGLON SET RVE_PEDIDOLETRA = '*'"); }},
             {"a withholding voucher's table", "RETENCIONESCABEZA", {}, {}},
             {"a table no unhooking knows", "FACTURACOMPRACABEZA", {}, {}},
         }) {
        SCOPED_TRACE(c.caso);
        const auto [hecho, columnas] = desenganchar(c.tabla, c.cambiar, c.preparar, caja);
        EXPECT_FALSE(hecho);
        EXPECT_EQ(columnas, "");
        EXPECT_EQ(host_.pendingAnswers(), 0u);
    }
}

// Two stations deleting one invoice: the second waits for the first's rows and, once they are gone,
// its header's deletion finds nothing and refuses; the invoice goes once, with one audit row "B".
TEST_P(MapeoFacturaVentaBaja, TwoStationsDeletingOneInvoiceDeleteItOnce) {
    const R b = baja(registro());
    auto luis = otraEstacionComo(s());
    data::Session& otra = **luis;
    std::optional<bool> suya;
    luis->host.expectMessage("Ha Ocurrido un Error al Intentar Grabar en:  {?=CALL BAJA_FACTURAVENTA",
                             ui::MsgResult::OK);
    // The other station starts once this one has taken the invoice's rows away, before its commit.
    carreraEnPaso(
        s(), "BAJA_RETENCIONESMENSUALES_TOT",
        [&] {
            si::NumerosFacturaVenta n;
            suya = si::GrabarFacturaVenta(otra, b, n);
        },
        [&] {
            si::NumerosFacturaVenta n;
            EXPECT_TRUE(si::GrabarFacturaVenta(s(), b, n));
        });
    EXPECT_EQ(suya, std::optional<bool>(false));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM FACTURAVENTACABEZA"), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM AUDITORIA WHERE AUD_OPERACION = 'B'"), 1);
}

// Only unhooking ("soloDesenganchar") lets go of what the invoice's code links (here the exchange
// differences it settled) and keeps the invoice: its key finds them (a part of it changed alone finds
// none, and they stay settled), the audit row "M" names the invoice by its key with its own text,
// whatever the name, and its sale's entry; the cost entry reaches nothing. The type and the code pick
// the link from the code's master table: another has none, and the save fails.
TEST_P(MapeoFacturaVentaBaja, EachFieldOfAnUnhookingFeedsItsColumns) {
    R base = bajaConCosto();
    base.soloDesenganchar = true;
    // Another entry number than the invoice's point of sale, so that one is not taken for the other.
    base.asientoNumero = 501;
    const std::int32_t numero = base.clave.Numero;
    const auto yAuditoria = [] { return mapeobaja::Soltada({"AUDITORIA.AUD_INFORMACION"}); };
    prueba::VerificarMapeo<R>(
        base,
        {
            {"the letter", Clase::Codigo, "A", [](R& r) { r.clave.Letra = "B"; }, yAuditoria()},
            {"the point of sale", Clase::Codigo, "1", [](R& r) { r.clave.Sucursal = 2; }, yAuditoria()},
            {"the number", Clase::Codigo, std::to_string(numero), [](R& r) { r.clave.Numero += 10; },
             yAuditoria()},
            {"the date", Clase::Fecha, "2024-03-06",
             [](R& r) { r.clave.Fecha = db::DateTime::date(2024, 3, 9); }, mapeobaja::Soltada()},
            {"the account's UEN", Clase::Codigo, "3", [](R& r) { r.clave.UenCuenta = 13; }, yAuditoria()},
            {"the account", Clase::Codigo, "125", [](R& r) { r.clave.CodigoCuenta = 135; }, yAuditoria()},
            {"the name", Clase::Texto, "Agro Norte SA", [](R& r) { r.nombre = "Agro Sur SA"; }, {}},
            {"the voucher's name (audit)",
             Clase::Texto,
             "Factura de venta",
             [](R& r) { r.denominacion = "Factura B"; },
             {"AUDITORIA.AUD_TABLA"}},
            {"the entry's branch",
             Clase::Codigo,
             "2",
             [](R& r) { r.asientoSucursal = 4; },
             {"AUDITORIA.AUD_SUCURSAL"}},
            {"the entry's number",
             Clase::Codigo,
             "501",
             [](R& r) { r.asientoNumero = 502; },
             {"AUDITORIA.AUD_ASIENTO"}},
            {"the cost entry's branch", Clase::Codigo, "5", [](R& r) { r.asientoCostoSucursal = 6; }, {}},
            {"the cost entry's number", Clase::Codigo, "8", [](R& r) { r.asientoCostoNumero = 9; }, {}},
        },
        [&](const R& r) -> db::Connection& {
            guardada(registro());
            codigo("DA", "FV", "Factura de venta", 1, "DIFCAMBIO");
            si::NumerosFacturaVenta n;
            if (!si::GrabarFacturaVenta(s(), r, n)) throw std::runtime_error("nothing unhooked");
            return *admin;
        });
}

}  // namespace

namespace {

// The invoice with its journal entry: the accounting document "FACVE" of branch 1 (sub-journal 3),
// the customer's line on grouping 41's account, the sale on the line's ledger account, the taxes on
// the model's, each value its own and apart from the invoice's header (the form fills the entry's
// input from the same boxes: here each apart, so that one taken for the other shows).
class MapeoAsientoFacturaVenta : public MapeoFacturaVenta {
  protected:
    void SetUp() override {
        MapeoFacturaVenta::SetUp();
        if (IsSkipped()) return;
        asientostest::cargarModelos(*admin);
        admin->execute(
            "INSERT INTO IECTBDOCCONTABLESMOD (CTM_SUCURSAL, CTM_CODIGO, CTM_COLUMNA, CTM_NROSECUENCIA, "
            "CTM_CLAVELOGICA, CTM_TIPOENTRADA, CTM_CUENTAFISICA) VALUES "
            "(1, 'FACVE', 'D', 5, 'DEUDORES_POR_VENTAS', 0, NULL), "
            "(1, 'FACVE', 'H', 6, 'IVA_ACRECENTAMIENTO', 0, '00002000010000200000000000000000000'), "
            "(1, 'FACVE', 'H', 7, 'IVA_PERCEPCION', 0, '00002000010000300000000000000000000'), "
            "(1, 'FACVE', 'H', 8, 'IB_PERCEPCION_002_0000_B1900', 0, '00002000010000400000000000000000000'), "
            "(1, 'FACVE', 'H', 9, 'IMPUESTOS_INTERNOS', 0, NULL)");
        asientofacturacion::agrupaciones(
            *admin, "Deudores",
            {"00001000010000300000000000000000000", "00001000010000400000000000000000000"});
        // The sale on the line's own ledger account (the shared model spreads it by a concept), and
        // an untaxed sale's account of its own.
        admin->execute(
            "DELETE FROM IECTBDOCCONTABLESMOD WHERE CTM_CODIGO = 'FACVE' AND CTM_CLAVELOGICA = 'VENTAS'");
        admin->execute(
            "INSERT INTO IECTBDOCCONTABLESMOD (CTM_SUCURSAL, CTM_CODIGO, CTM_COLUMNA, CTM_NROSECUENCIA, "
            "CTM_CLAVELOGICA, CTM_TIPOENTRADA, CTM_CUENTAFISICA) VALUES "
            "(1, 'FACVE', 'H', 1, 'VENTAS', 0, NULL), "
            "(1, 'FACVE', 'H', 10, 'VENTAS_NOGRAVADOS', 0, '00004000020000100000000000000000000')");
        // The typed ledger accounts read in five levels, 1-2-2-2-2.
        admin->execute(
            "UPDATE IEPARAMETROS SET PAR_CTB_NIVELCODCTA = 5, PAR_CTB_DIGITOSNIVEL1 = 1, "
            "PAR_CTB_DIGITOSNIVEL2 = 2, PAR_CTB_DIGITOSNIVEL3 = 2, PAR_CTB_DIGITOSNIVEL4 = 2, "
            "PAR_CTB_DIGITOSNIVEL5 = 2");
        s().GLO_ParametrosIE = admin->query("SELECT * FROM IEPARAMETROS");
        s().GLO_DocContable = "FACVE";
    }
};
ORV_ON_BOTH_ENGINES(MapeoAsientoFacturaVenta);

R registroConAsiento() {
    R r = registro();
    r.conDocContable = true;
    vouchers::DatosAsientoFacturacion& e = r.asiento;
    asientofacturacion::entrada(e, "D", "FACVE", "V");
    e.DiscriminaIva = true;
    vouchers::RenglonAsientoFacturacion l = asientofacturacion::renglon("4.01.01.01.01", "2.01.01.05.01");
    e.Renglones = {l};
    e.Percepciones = {{1510.55, "IB_PERCEPCION_002_0000_B1900"}};
    // The customer's line carries what the other lines add up to: the entry balances.
    e.Total = 9252.50;
    return r;
}

// Each field of the invoice that reaches its journal entry, and each field of the entry's input. An
// amount changed alone unbalances the entry: the engine carries the difference to the first line of
// the other side and the header's amount (the debit lines' sum, whatever the invoice's total) moves
// with it. The company posts in pesos: the entry's currency and rate reach nothing. The entry's
// branch reads only the model's result account, its account and dates, the lines' sub-group,
// article and quantity only an internal invoice's own-farm account and costs (this invoice is not
// one); the perceptions' and internal taxes' totals only gate their lines, whose amounts the rows
// carry; a line's VAT is taken off its amount only where the account does not discriminate it. The
// side picks the model's column: this model's lines on the other side are refused by the engine.
TEST_P(MapeoAsientoFacturaVenta, EachFieldOfTheEntryFeedsItsColumns) {
    const std::string cabecera = "IECTBASIENTO.ASE_", linea = "IECTBASIENTODET.ASD_";
    const std::vector<std::string> montos = {cabecera + "IMPORTE", linea + "TOTAL", linea + "TOTALMONEDA"};
    const auto entrada = [](R& r) -> vouchers::DatosAsientoFacturacion& { return r.asiento; };
    const auto renglon = [](R& r) -> vouchers::RenglonAsientoFacturacion& { return r.asiento.Renglones[0]; };
    prueba::VerificarMapeo<R>(
        registroConAsiento(),
        {
            {"the type",
             Clase::Codigo,
             "DA",
             [](R& r) { r.clave.Tipo = "DB"; },
             {"AUDITORIA.AUD_INFORMACION", "FACTURAVENTACABEZA.FVE_NUMEROCOMPROBANTE",
              "FACTURAVENTACABEZA.FVE_TIPOCOMPROBANTE", "FACTURAVENTARENGLON.RVE_NUMEROCOMPROBANTE",
              "FACTURAVENTARENGLON.RVE_TIPOCOMPROBANTE", "IECTASCTES.DEU_NUMEROCBANTE",
              "IECTASCTES.DEU_TIPOCONCTACTE", "IECTASCTESIM.DIM_NUMEROCBANTE",
              "IECTASCTESIM.DIM_TIPOCONCTACTE", "IETCOMPROBSUC.TCO_NUMEROINICIO",
              "IETCOMPROBSUC.TCO_ULTIMAGENERACION", "IETIPOSENTRETEN.PRR_CARATULA",
              "IETIPOSENTRETEN.PRR_CLAVEMOVIMIENTO", "IETIPOSENTRETEN.PRR_TIPOCONCTACTE",
              cabecera + "CLAVEMOVIMIENTO", cabecera + "IVACOMPROBANTE", cabecera + "REFERENCIA",
              cabecera + "TIPOCONCTACTE"}},
            {"the code",
             Clase::Codigo,
             "FV",
             [](R& r) { r.clave.Codigo = "FX"; },
             {"AUDITORIA.AUD_INFORMACION", "FACTURAVENTACABEZA.FVE_CODIGOCOMPROBANTE",
              "FACTURAVENTARENGLON.RVE_CODIGOCOMPROBANTE", "IECTASCTES.DEU_CONCEPTOCTACTE",
              "IECTASCTESIM.DIM_CONCEPTOCTACTE", "IETIPOSENTRETEN.PRR_CLAVEMOVIMIENTO",
              "IETIPOSENTRETEN.PRR_CONCEPTOCTACTE", cabecera + "CLAVEMOVIMIENTO", cabecera + "CONCEPTOCTACTE",
              cabecera + "REFERENCIA"}},
            {"the letter",
             Clase::Codigo,
             "A",
             [](R& r) { r.clave.Letra = "B"; },
             {"AUDITORIA.AUD_INFORMACION", "FACTURAVENTACABEZA.FVE_LETRACOMPROBANTE",
              "FACTURAVENTACABEZA.FVE_NUMEROCOMPROBANTE", "FACTURAVENTARENGLON.RVE_LETRACOMPROBANTE",
              "FACTURAVENTARENGLON.RVE_NUMEROCOMPROBANTE", "IECTASCTES.DEU_LETRACBANTE",
              "IECTASCTES.DEU_NUMEROCBANTE", "IECTASCTESIM.DIM_LETRACBANTE", "IECTASCTESIM.DIM_NUMEROCBANTE",
              "IETCOMPROBSUC.TCO_NUMEROINICIO", "IETCOMPROBSUC.TCO_ULTIMAGENERACION",
              "IETIPOSENTRETEN.PRR_CARATULA", "IETIPOSENTRETEN.PRR_CLAVEMOVIMIENTO",
              cabecera + "CLAVEMOVIMIENTO", cabecera + "IVACOMPROBANTE", cabecera + "REFERENCIA"}},
            {"the point of sale",
             Clase::Codigo,
             "1",
             [](R& r) { r.clave.Sucursal = 2; },
             {"AUDITORIA.AUD_INFORMACION", "FACTURAVENTACABEZA.FVE_NUMEROCOMPROBANTE",
              "FACTURAVENTACABEZA.FVE_SUCURSALCOMPROBANTE", "FACTURAVENTARENGLON.RVE_NUMEROCOMPROBANTE",
              "FACTURAVENTARENGLON.RVE_SUCURSALCOMPROBANTE", "IECTASCTES.DEU_NUMEROCBANTE",
              "IECTASCTES.DEU_PUNTOVENTACBANTE", "IECTASCTESIM.DIM_NUMEROCBANTE",
              "IECTASCTESIM.DIM_PUNTOVENTACBANTE", "IETCOMPROBSUC.TCO_NUMEROINICIO",
              "IETCOMPROBSUC.TCO_ULTIMAGENERACION", "IETIPOSENTRETEN.PRR_CARATULA",
              "IETIPOSENTRETEN.PRR_CLAVEMOVIMIENTO", cabecera + "CLAVEMOVIMIENTO",
              cabecera + "IVACOMPROBANTE", cabecera + "REFERENCIA"}},
            {"the account's UEN",
             Clase::Codigo,
             "3",
             [](R& r) { r.clave.UenCuenta = 13; },
             {"AUDITORIA.AUD_INFORMACION", "FACTURAVENTACABEZA.FVE_CODIGOUENCTA",
              "FACTURAVENTARENGLON.RVE_CODIGOUENCTA", "IECTASCTES.DEU_CODIGOUEN",
              "IECTASCTESIM.DIM_CODIGOUEN", "IETIPOSENTRETEN.PRR_CLAVEMOVIMIENTO",
              "IETIPOSENTRETEN.PRR_CODIGOUEN", cabecera + "CLAVEMOVIMIENTO", cabecera + "CODIGOENTIDAD",
              cabecera + "REFERENCIA"}},
            {"the account",
             Clase::Codigo,
             "125",
             [](R& r) { r.clave.CodigoCuenta = 135; },
             {"AUDITORIA.AUD_INFORMACION", "FACTURAVENTACABEZA.FVE_CODIGOMAE",
              "FACTURAVENTARENGLON.RVE_CODIGOMAE", "IECTASCTES.DEU_CODIGOMAE", "IECTASCTESIM.DIM_CODIGOMAE",
              "IETIPOSENTRETEN.PRR_CLAVEMOVIMIENTO", "IETIPOSENTRETEN.PRR_CODIGOMAE",
              cabecera + "CLAVEMOVIMIENTO", cabecera + "CODIGOENTIDAD", cabecera + "REFERENCIA"}},
            {"the date",
             Clase::Fecha,
             "2024-03-06",
             [](R& r) { r.clave.Fecha = db::DateTime::date(2024, 3, 8); },
             {"FACTURAVENTACABEZA.FVE_FECHA", "FACTURAVENTARENGLON.RVE_FECHA", "IECTASCTES.DEU_FECHACBANTE",
              "IECTASCTESIM.DIM_FECHACBANTE", "IETCOMPROBSUC.TCO_ULTIMAGENERACION",
              "IETIPOSENTRETEN.PRR_CLAVEMOVIMIENTO", "IETIPOSENTRETEN.PRR_FECHACERTIFICADO",
              "IETIPOSENTRETEN.PRR_FECHAVENCIMIENTO", cabecera + "CLAVEMOVIMIENTO", cabecera + "FECHA"}},
            {"the name",
             Clase::Texto,
             "Agro Norte SA",
             [](R& r) { r.nombre = "Agro Norte SRL"; },
             {"AUDITORIA.AUD_INFORMACION", "FACTURAVENTACABEZA.FVE_RAZONSOCIALMAE",
              cabecera + "IVARAZONSOCIAL", cabecera + "REFERENCIA"}},
            {"the voucher's name",
             Clase::Texto,
             "Factura de venta",
             [](R& r) { r.denominacion = "Factura B"; },
             {"AUDITORIA.AUD_TABLA", cabecera + "REFERENCIA"}},
            {"the entry's taxpayer document",
             Clase::Codigo,
             "30-71234567-1",
             [](R& r) { r.documentoMostrado = "30-71234567-9"; },
             {cabecera + "IVACUIT"}},
            {"the entry's point of sale",
             Clase::Codigo,
             "0001",
             [](R& r) { r.puntoVenta = "0002"; },
             {cabecera + "IVACOMPROBANTE"}},
            {"the total",
             Clase::Importe,
             "9105.20",
             [](R& r) {
                 r.total = "9117.95";
                 r.plan.Cuotas[0] = {"05/04/2024", *db::Currency::parse("2145.40"),
                                     *db::Currency::parse("9117.95")};
             },
             {"FACTURAVENTACABEZA.FVE_IMPORTETOTAL", "IECTASCTES.DEU_IMPORTELOCAL",
              "IECTASCTES.DEU_IMPORTEMONEDA"}},
            // The line builder converts its lines itself: the tax detail's rate stays with the detail.
            {"the tax detail's rate",
             Clase::Cambio,
             "4.5",
             [](R& r) { r.cotizacionNota = 4.75; },
             {"IECTASCTESIM.DIM_BASEIMPONIBLE"}},
            {"the entry's grouping",
             Clase::Codigo,
             "41",
             [entrada](R& r) { entrada(r).Agrupacion = 42; },
             {linea + "CUENTAFISICA"}},
            {"the entry's total", Clase::Importe, "9252.50", [entrada](R& r) { entrada(r).Total = 9262.60; },
             montos},
            {"the entry's VAT", Clase::Importe, "1210.25", [entrada](R& r) { entrada(r).TotalIva = 1220.35; },
             montos},
            {"the entry's VAT surcharge", Clase::Importe, "1310.35",
             [entrada](R& r) { entrada(r).TotalAcrecentamiento = 1320.45; }, montos},
            {"the entry's VAT perception", Clase::Importe, "1410.45",
             [entrada](R& r) { entrada(r).PercepcionIva = 1420.55; }, montos},
            {"the entry's gross income perception",
             Clase::Importe,
             "1520.65",
             [entrada](R& r) { entrada(r).PercepcionIIBB = 1530.75; },
             {}},
            {"the entry's internal taxes",
             Clase::Importe,
             "1620.85",
             [entrada](R& r) { entrada(r).ImpuestosInternos = 1630.95; },
             {}},
            {"the perception row's amount", Clase::Importe, "1510.55",
             [entrada](R& r) { entrada(r).Percepciones[0].Importe = 1540.65; }, montos},
            {"the perception row's key",
             Clase::Codigo,
             "IB_PERCEPCION_002_0000_B1900",
             [entrada](R& r) { entrada(r).Percepciones[0].Clave = "IVA_PERCEPCION"; },
             {linea + "CLAVELOGICAMODELO", linea + "CUENTAFISICA"}},
            {"the entry's branch", Clase::Codigo, "7", [entrada](R& r) { entrada(r).Sucursal = 8; }, {}},
            {"the entry's currency", Clase::Codigo, "5", [entrada](R& r) { entrada(r).Moneda = 6; }, {}},
            {"the entry's rate",
             Clase::Cambio,
             "3.15",
             [entrada](R& r) { entrada(r).Cotizacion = 3.35; },
             {}},
            {"the entry's account UEN",
             Clase::Codigo,
             "23",
             [entrada](R& r) { entrada(r).UenCuenta = 24; },
             {}},
            {"the entry's account", Clase::Codigo, "225", [entrada](R& r) { entrada(r).Cuenta = 226; }, {}},
            {"the entry's voucher date",
             Clase::Fecha,
             "2024-03-11",
             [entrada](R& r) { entrada(r).Fecha = db::DateTime::date(2024, 3, 13); },
             {}},
            // The entry's header, once written, dates the lines' conversion.
            {"the entry's date",
             Clase::Fecha,
             "2024-03-12",
             [entrada](R& r) { entrada(r).FechaAsiento = db::DateTime::date(2024, 3, 14); },
             {}},
            // The VAT off the sale's line leaves the credit side short: the engine puts the pesos back on
            // that same line (the first of its side), its amount in currency stays as built.
            {"VAT discriminated",
             Clase::Opcion,
             "1",
             [entrada](R& r) { entrada(r).DiscriminaIva = false; },
             {linea + "TOTALMONEDA"}},
            {"the entry line's amount", Clase::Importe, "2200.15",
             [renglon](R& r) { renglon(r).Importe = 2210.25; }, montos},
            {"the entry line's VAT",
             Clase::Importe,
             "1240.55",
             [renglon](R& r) { renglon(r).Iva = 1250.65; },
             {}},
            {"the entry line's internal tax", Clase::Importe, "1610.75",
             [renglon](R& r) { renglon(r).ImpuestoInterno = 1650.85; }, montos},
            {"the entry line's ledger account",
             Clase::Codigo,
             "4.01.01.01.01",
             [renglon](R& r) { renglon(r).Imputacion = "4.01.01.01.02"; },
             {linea + "CUENTAFISICA"}},
            {"the entry line's internal-tax account",
             Clase::Codigo,
             "2.01.01.05.01",
             [renglon](R& r) { renglon(r).ImputacionImpuestoInterno = "2.01.01.05.02"; },
             {linea + "CUENTAFISICA"}},
            // An untaxed line keeps its own ledger account under the untaxed sales key.
            {"the entry line's VAT rate",
             Clase::Cambio,
             "21",
             [renglon](R& r) { renglon(r).TasaIva = 0; },
             {linea + "CLAVELOGICAMODELO"}},
            {"the entry line's sub-group",
             Clase::Codigo,
             "VS",
             [renglon](R& r) { renglon(r).Rubro = "VX"; },
             {}},
            {"the entry line's article",
             Clase::Codigo,
             "37",
             [renglon](R& r) { renglon(r).Articulo = 38; },
             {}},
            {"the entry line's quantity",
             Clase::Importe,
             "1230.45",
             [renglon](R& r) { renglon(r).Cantidad = 1260.45; },
             {}},
        },
        [&](const R& r) -> db::Connection& { return grabar(r); });
}

// The same invoice where the branch posts in dollars (option 140 = 2): the dollar's rate of the day
// is 4.05 from 2024-03-06 and 4.45 from 2024-03-10.
class MapeoAsientoDolaresFacturaVenta : public MapeoAsientoFacturaVenta {
  protected:
    void SetUp() override {
        MapeoAsientoFacturaVenta::SetUp();
        if (IsSkipped()) return;
        asientofacturacion::enDolares(*admin, s());
    }
};
ORV_ON_BOTH_ENGINES(MapeoAsientoDolaresFacturaVenta);

// Each line in dollars at the rate of the entry's currency: a currency other than the dollar (5) takes
// the dollar's rate of the entry's header date (the voucher's date), never the entry's own date; the
// dollar takes the entry's rate. What the currency and rate reach beyond the table above.
TEST_P(MapeoAsientoDolaresFacturaVenta, EachFieldOfTheEntryInDollarsFeedsItsColumns) {
    const std::string linea = "IECTBASIENTODET.ASD_";
    const std::vector<std::string> dolares = {linea + "CAMBIOMONEDA", linea + "TOTALMONEDA"};
    const auto entrada = [](R& r) -> vouchers::DatosAsientoFacturacion& { return r.asiento; };
    prueba::VerificarMapeo<R>(
        registroConAsiento(),
        {
            {"the entry's currency", Clase::Codigo, "5", [entrada](R& r) { entrada(r).Moneda = 2; }, dolares},
            {"the entry's rate",
             Clase::Cambio,
             "3.15",
             [entrada](R& r) { entrada(r).Cotizacion = 3.35; },
             {}},
            {"the entry's date",
             Clase::Fecha,
             "2024-03-12",
             [entrada](R& r) { entrada(r).FechaAsiento = db::DateTime::date(2024, 3, 9); },
             {}},
            {"the date",
             Clase::Fecha,
             "2024-03-06",
             [](R& r) { r.clave.Fecha = db::DateTime::date(2024, 3, 10); },
             {"FACTURAVENTACABEZA.FVE_FECHA", "FACTURAVENTARENGLON.RVE_FECHA", "IECTASCTES.DEU_FECHACBANTE",
              "IECTASCTESIM.DIM_FECHACBANTE", "IETCOMPROBSUC.TCO_ULTIMAGENERACION",
              "IETIPOSENTRETEN.PRR_CLAVEMOVIMIENTO", "IETIPOSENTRETEN.PRR_FECHACERTIFICADO",
              "IETIPOSENTRETEN.PRR_FECHAVENCIMIENTO", "IECTBASIENTO.ASE_CLAVEMOVIMIENTO",
              "IECTBASIENTO.ASE_FECHA", linea + "CAMBIOMONEDA", linea + "TOTALMONEDA"}},
        },
        [&](const R& r) -> db::Connection& { return grabar(r); });
}

// The company keeps a summary entry per day and sub-journal (the model "ADIAR", itself in sub-journal
// 0): every entry of a summarised sub-journal adds its lines to it, and a deleted invoice's entry takes
// them out again. Two invoices of one day, the first deleted: the summary's balance on every account
// is the second's entry alone, and the deleted entry is marked deleted. An entry in sub-journal 0, or
// a company that keeps no summaries, writes none and its deletion touches none.
TEST_P(MapeoAsientoFacturaVenta, TheDeletionTakesItsEntryOutOfTheDaysSummary) {
    struct Caso {
        const char* caso;
        int subdiario, regenera;
        bool resumen;
    };
    for (const Caso& c : {Caso{"a summarised sub-journal", 3, 1, true}, Caso{"sub-journal 0", 0, 1, false},
                          Caso{"no summaries kept", 3, 0, false}}) {
        SCOPED_TRACE(c.caso);
        empresaNueva();
        admin->execute("UPDATE IEPARAMETROS SET PAR_CTB_REGENERADIARIO = ?", {Value(i16(c.regenera))});
        s().GLO_ParametrosIE = admin->query("SELECT * FROM IEPARAMETROS");
        admin->execute("UPDATE IECTBDOCCONTABLES SET CTD_SUBDIARIO = ? WHERE CTD_DOCCONTABLE = 'FACVE'",
                       {Value(i16(c.subdiario))});
        prueba::fila(*admin, "IEEMPRESA",
                     {{"EMP_NOMBRE", Value("Acopio del Sur")}, {"EMP_CODSUCURSAL", Value(i16(1))}});
        s().GLO_RsEmpresa = admin->query("SELECT * FROM IEEMPRESA");
        // Each account's balance (debit less credit) in an entry, the accounts that balance left out.
        const auto saldos = [&](const Value& sucursal, const Value& numero) {
            std::map<std::string, std::int64_t> t;
            db::RecordSet d = admin->query(
                "SELECT ASD_CUENTAFISICA, ASD_COLUMNA, ASD_TOTAL FROM IECTBASIENTODET WHERE ASD_SUCURSAL = ? "
                "AND ASD_NUMEROASIENTOINT = ?",
                {sucursal, numero});
            for (; !d.eof(); d.moveNext()) {
                const std::int64_t centavos = d["ASD_TOTAL"].toCurrencyOr(db::Currency{}).units;
                t[d["ASD_CUENTAFISICA"].toText()] += d["ASD_COLUMNA"].toText() == "D" ? centavos : -centavos;
            }
            std::erase_if(t, [](const auto& e) { return e.second == 0; });
            return t;
        };
        const std::string resumen =
            "SELECT ASE_SUCURSAL, ASE_NUMEROASIENTOINT FROM IECTBASIENTO WHERE ASE_DOCCONTABLE = 'ADIAR'";
        si::NumerosFacturaVenta a, b;
        ASSERT_TRUE(si::GrabarFacturaVenta(s(), registroConAsiento(), a));
        R otra = registroConAsiento();
        otra.asiento.Renglones[0].Importe = 3200.15;
        otra.asiento.Total = 10252.50;
        ASSERT_TRUE(si::GrabarFacturaVenta(s(), otra, b));
        R baja = registroConAsiento();
        baja.modo = "B";
        baja.clave.Numero = a.numero;
        baja.asientoSucursal = a.asientoSucursal;
        baja.asientoNumero = a.asientoNumero;
        s().GLO_FechaResto = db::DateTime::date(2024, 3, 20);
        si::NumerosFacturaVenta n;
        ASSERT_TRUE(si::GrabarFacturaVenta(s(), baja, n));
        EXPECT_EQ(admin
                      ->scalar("SELECT ASE_FECHABAJA FROM IECTBASIENTO WHERE ASE_SUCURSAL = ? AND "
                               "ASE_NUMEROASIENTOINT = ?",
                               {Value(a.asientoSucursal), Value(a.asientoNumero)})
                      .toDate()
                      .yyyymmdd(),
                  "20240320");
        db::RecordSet r = admin->query(resumen);
        ASSERT_EQ(r.eof(), !c.resumen);
        if (!c.resumen) continue;
        EXPECT_EQ(saldos(r[0], r[1]), saldos(Value(b.asientoSucursal), Value(b.asientoNumero)));
        EXPECT_EQ(saldos(r[0], r[1]).size(), 7u);
    }
}

// The same two invoices in the day's summary, the first's deletion traced field by field: its entry's
// number finds the entry it marks deleted and takes out of the summary (the second's, changed alone:
// the summary then keeps the first's balance), and names it in the audit row.
TEST_P(MapeoAsientoFacturaVenta, EachFieldOfADeletionFeedsTheSummary) {
    const auto empresa = [&] {
        empresaNueva();
        admin->execute("UPDATE IEPARAMETROS SET PAR_CTB_REGENERADIARIO = 1");
        s().GLO_ParametrosIE = admin->query("SELECT * FROM IEPARAMETROS");
        prueba::fila(*admin, "IEEMPRESA",
                     {{"EMP_NOMBRE", Value("Acopio del Sur")}, {"EMP_CODSUCURSAL", Value(i16(1))}});
        s().GLO_RsEmpresa = admin->query("SELECT * FROM IEEMPRESA");
        si::NumerosFacturaVenta a, b;
        if (!si::GrabarFacturaVenta(s(), registroConAsiento(), a))
            throw std::runtime_error("first not saved");
        R otra = registroConAsiento();
        otra.asiento.Renglones[0].Importe = 3200.15;
        otra.asiento.Total = 10252.50;
        if (!si::GrabarFacturaVenta(s(), otra, b)) throw std::runtime_error("second not saved");
        s().GLO_FechaResto = db::DateTime::date(2024, 3, 20);
        return a;
    };
    const si::NumerosFacturaVenta a = empresa();
    R baja = registroConAsiento();
    baja.modo = "B";
    baja.clave.Numero = a.numero;
    baja.asientoSucursal = a.asientoSucursal;
    baja.asientoNumero = a.asientoNumero;
    prueba::VerificarMapeo<R>(
        baja,
        {
            {"the entry's number",
             Clase::Codigo,
             std::to_string(a.asientoNumero),
             [](R& r) { r.asientoNumero += 1; },
             {"AUDITORIA.AUD_ASIENTO", "IECTBASIENTO.ASE_FECHABAJA", "IECTBASIENTO.TRA_OPERACION",
              "IECTBASIENTO.ASE_IMPORTE", "IECTBASIENTODET.ASD_TOTAL", "IECTBASIENTODET.ASD_TOTALMONEDA"}},
            // A branch holding no such entry marks nothing: the stored entry stays live and in the
            // summary as the adds left it (the form reads both numbers from the stored header).
            {"the entry's branch",
             Clase::Codigo,
             std::to_string(a.asientoSucursal),
             [](R& r) { r.asientoSucursal = 2; },
             {"AUDITORIA.AUD_SUCURSAL", "IECTBASIENTO.ASE_FECHABAJA", "IECTBASIENTO.ASE_IMPORTE",
              "IECTBASIENTO.TRA_OPERACION", "IECTBASIENTODET.ASD_CAMBIOMONEDA",
              "IECTBASIENTODET.ASD_CLAVELOGICAMODELO", "IECTBASIENTODET.ASD_COLUMNA",
              "IECTBASIENTODET.ASD_CUENTAFISICA", "IECTBASIENTODET.ASD_TOTAL",
              "IECTBASIENTODET.ASD_TOTALMONEDA"}},
        },
        [&](const R& r) -> db::Connection& {
            empresa();
            si::NumerosFacturaVenta n;
            if (!si::GrabarFacturaVenta(s(), r, n)) throw std::runtime_error("nothing deleted");
            return *admin;
        });
}

}  // namespace

namespace {

// The invoice's company with the order lines its line may consume (LineasPedidoGemelas.h).
class MapeoFacturaVentaPedidos : public MapeoFacturaVenta {
  protected:
    void SetUp() override {
        MapeoFacturaVenta::SetUp();
        if (IsSkipped()) return;
        lineaspedido::Guardadas(*admin, 3, 125);
    }
};

class MapeoFacturaVentaPedidosBaja
    : public mapeobaja::BajaComprobante<MapeoFacturaVentaPedidos, R, si::NumerosFacturaVenta,
                                        si::GrabarFacturaVenta> {
  protected:
    std::int32_t numeroGuardado(const si::NumerosFacturaVenta& n) const override { return n.numero; }
};
ORV_ON_BOTH_ENGINES(MapeoFacturaVentaPedidosBaja);

// The invoice's line on an order line older than the application rows: the add counted its quantity
// as invoiced (a negative quantity, a credit, as credited), and the deletion takes it back from the
// order line its order fields name.
TEST_P(MapeoFacturaVentaPedidosBaja, EachOrderFieldOfADeletedLineFeedsItsOrderLine) {
    const auto linea = [](R& r) -> vouchers::RenglonFacturacionAGrabar& { return r.renglones[0]; };
    for (auto [columna, cantidad] :
         {std::pair{"RPE_CANTIDADFACTURADA", 1200.25}, std::pair{"RPE_CANTIDADNC", -1200.25}}) {
        SCOPED_TRACE(columna);
        R alta = registro();
        lineaspedido::EnPedido(alta.renglones[0], 0);
        alta.renglones[0].cantidad = cantidad;
        // The deletion gives back what the add counted: every order line at nothing again.
        const R b = baja(alta);
        borrar(alta)(b);
        EXPECT_EQ(admin->scalar(std::string("SELECT COUNT(*) FROM PEDIDOSRENGLON WHERE ") + columna + " <> 0")
                      .toInt32(),
                  0);
        prueba::VerificarMapeo<R>(b, lineaspedido::Filas<R>(linea, columna), borrar(alta));
    }
}

}  // namespace
